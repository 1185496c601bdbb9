#pragma once
// Buffered record I/O for the reorganisation utilities: a forward-only read cache over consecutive slots of the
// file being read, and an append-only write cache for a new, empty data file. One object serves one utility run
// (from InitBuffers to DoneBuffers); at most one cache of each kind exists.

#include "isam/engine.h"

#include <cstdint>
#include <vector>

namespace tavrel::isam {

class IsamBufRecIO
{
public:
    explicit IsamBufRecIO(IsamEngine& engine) : e_(engine) {}

    // Slots of a new cache for records of this length (0: no cache); allocations the engine refuses lower it.
    int32_t CacheCapacity(int32_t recordLength) const;

    void InitBuffers(int32_t readRecLen, IsamFileBlock* fb);
    void DoneBuffers();
    void ReadBlock(IsamFile& f, int64_t pos, int32_t len, void* dest);
    void WriteRecord(IsamFileBlock* fb, const void* data);
    int32_t NextWriteRef(IsamFileBlock* fb);
    int32_t RecordLength(IsamFileBlock* fb);
    // Writes a variable-length record as consecutive slots: a first section of up to S - 6 bytes, continuation
    // sections of up to S - 7, each naming the slot written right after it.
    void WriteVarRec(IsamFileBlock* fb, const void* data, int32_t len);
    // Reads the next variable-length record after slot ref of file f (slots of s bytes) into dest (maxLen bytes).
    // No record left: len 0. A record longer than maxLen: fits false, len its length and ref unchanged, so the
    // caller can read it again with a larger buffer. A damaged chain is err::ChainDamaged and a chain leaving the file
    // err::ShortRead; ref then lies on the record, so the next call goes on after it.
    void ReadVarRecSeq(IsamFile& f, int32_t s, int32_t& ref, int32_t& len, bool& fits, int32_t maxLen, void* dest);
    void MarkRecordDeleted(int32_t ref);
    void RestartReading();
    bool ShrinkBuffers();
    void FlushWriteCache();
    // Drops both caches without writing (the run is abandoned).
    void DiscardBuffers()
    {
        read_ = ReadCache{};
        write_ = WriteCache{};
    }

    // State of the caches (for tests and diagnostics).
    bool hasReadCache() const { return read_.capacity > 0; }
    bool hasWriteCache() const { return write_.capacity > 0; }
    int32_t readCapacity() const { return read_.capacity; }
    int32_t readFirst() const { return read_.first; }
    int32_t readCount() const { return read_.count; }
    int32_t writeCapacity() const { return write_.capacity; }
    int readLoads() const { return loads_; }

private:
    struct ReadCache
    {
        int32_t recLen = 0;
        std::vector<uint8_t> buffer;
        int32_t capacity = 0;
        int32_t first = 1;
        int32_t count = 0;
    };
    struct WriteCache
    {
        IsamFileBlock* fb = nullptr;
        int32_t recLen = 0;
        std::vector<uint8_t> buffer;
        int32_t capacity = 0;
        int32_t next = 1;
        int32_t count = 0;
    };
    int32_t shrunkCapacity(int32_t capacity, int32_t recLen) const;

    IsamEngine& e_;
    ReadCache read_;
    WriteCache write_;
    int loads_ = 0;
};

} // namespace tavrel::isam
