/*
 * Keeps one read cache and at most one write cache of fixed-size record slots in front of the
 * engine `e_`, and stores variable-length records as chains of such slots. Reads of whole slots go
 * through ReadBlock, which serves hits from the buffered window or moves the window forward.
 * Writes are appended to the write cache only for the file block chosen in InitBuffers, and
 * FlushWriteCache writes them in one call at slot `next` and then raises the file's highest slot
 * ref. InitBuffers comes first and DoneBuffers last; ShrinkBuffers can give memory back in
 * between.
 */
#include "isam/bufrecio.h"

#include "isam/bytes.h"

#include <algorithm>
#include <cstring>

namespace tavrel::isam {

// Returns the most slots (at least 2) whose bytes fit in 32768 and in `allocLimit` when that is
// not negative; for example, recLen 100 gives 327, or 100 under an allocLimit of 10000.
int32_t IsamBufRecIO::CacheCapacity(int32_t recordLength) const
{
    if (recordLength < 1 || recordLength > 16384) return 0;
    for (int32_t n = 32768 / recordLength; n >= 2; --n)
        if (e_.allocLimit < 0 || int64_t(n) * recordLength <= e_.allocLimit) return n;
    return 0;
}

// A write cache is set up only when a file block is given and its record size and reported file
// length of 1 are acceptable. The error state is reset afterwards, so a failed probe leaves no
// error behind.
void IsamBufRecIO::InitBuffers(int32_t readRecLen, IsamFileBlock* fb)
{
    if (fb != nullptr) {
        const int32_t r = e_.IsamDatRecordSize(fb);
        if (e_.IsamSuccess && r >= 1 && r <= 16384 && e_.IsamFileLen(fb) == 1) {
            const int32_t n = CacheCapacity(r);
            if (n > 0) {
                write_ = WriteCache{};
                write_.fb = fb;
                write_.recLen = r;
                write_.capacity = n;
                write_.buffer.assign(size_t(n) * size_t(r), 0);
            }
        }
        e_.IsamResetError();
    }
    const int32_t n = CacheCapacity(readRecLen);
    if (n > 0) {
        read_ = ReadCache{};
        read_.recLen = readRecLen;
        read_.capacity = n;
        read_.buffer.assign(size_t(n) * size_t(readRecLen), 0);
    }
}

void IsamBufRecIO::DoneBuffers()
{
    e_.IsamResetError();
    read_ = ReadCache{};
    // Flushing runs after the error reset, so a failure stays visible to the caller.
    if (write_.capacity > 0) FlushWriteCache(); // the flush result stays in the engine's state
    write_ = WriteCache{};
}

void IsamBufRecIO::ReadBlock(IsamFile& f, int64_t pos, int32_t len, void* dest)
{
    if (read_.capacity == 0) {
        e_.IsamReadAt(f, pos, len, dest);
        return;
    }
    // The window holds slots first..first+count-1, which are bytes first*r up to but not including
    // (first+count)*r.
    const int64_t r = read_.recLen;
    const int64_t start = int64_t(read_.first) * r;
    const int64_t end = int64_t(read_.first + read_.count) * r;
    if (pos >= start && pos < end) {
        // A read that ends exactly at the cache's end is served from the buffer as well.
        if (pos + len <= end) {
            std::memcpy(dest, read_.buffer.data() + (pos - start), size_t(len));
            return;
        }
        // The read starts in the window but runs past its end, so it goes straight to the file.
        e_.IsamReadAt(f, pos, len, dest);
        return;
    }
    // Positions within one full buffer past the window trigger a sequential load starting at the
    // old end, not at pos. With r=100, first=1 and count=0, a read at 500 loads from byte 100 and
    // then copies from offset 400.
    if (pos >= end && pos < end + int64_t(read_.capacity) * r) {
        e_.IsamFileSeek(f, end);
        if (!e_.IsamSuccess) return;
        int32_t got = 0;
        e_.IsamFileRead(f, read_.buffer.data(), read_.capacity * read_.recLen, got);
        if (!e_.IsamSuccess) return;
        ++loads_;
        read_.first += read_.count;
        read_.count = got / read_.recLen;
        const int64_t newStart = int64_t(read_.first) * r;
        if (int64_t(read_.first + read_.count) * r >= pos + len) {
            std::memcpy(dest, read_.buffer.data() + (pos - newStart), size_t(len));
            return;
        }
        e_.IsamReadAt(f, pos, len, dest);
        return;
    }
    // Positions before the window or far beyond it bypass the cache and leave the window
    // unchanged.
    e_.IsamReadAt(f, pos, len, dest);
}

void IsamBufRecIO::WriteRecord(IsamFileBlock* fb, const void* data)
{
    // Records for any other file block go directly to the engine, one at a time.
    if (write_.capacity == 0 || write_.fb != fb) {
        int32_t ref = 0;
        e_.IsamAddRec(fb, ref, data);
        return;
    }
    if (write_.count == write_.capacity) {
        FlushWriteCache();
        if (!e_.IsamSuccess) return;
    }
    std::memcpy(write_.buffer.data() + size_t(write_.count) * size_t(write_.recLen), data, size_t(write_.recLen));
    ++write_.count;
}

// Gives the slot ref the next written record will take: the flushed end plus the records still
// pending.
int32_t IsamBufRecIO::NextWriteRef(IsamFileBlock* fb)
{
    if (write_.capacity > 0 && write_.fb == fb) return write_.next + write_.count;
    return e_.IsamFileLen(fb);
}

int32_t IsamBufRecIO::RecordLength(IsamFileBlock* fb)
{
    if (write_.capacity > 0 && write_.fb == fb) return write_.recLen;
    return e_.IsamDatRecordSize(fb);
}

void IsamBufRecIO::FlushWriteCache()
{
    if (write_.count == 0) return;
    IsamFileBlock* fb = write_.fb;
    // All pending records are written in one call at their slot offset, and the file length is
    // updated only after that write succeeds.
    e_.IsamWriteAt(fb->DatF, int64_t(write_.next) * write_.recLen, write_.count * write_.recLen, write_.buffer.data());
    if (!e_.IsamSuccess) return;
    int32_t* highest = e_.IsamDatHighestSlotRef(fb);
    if (!highest) return;
    *highest += write_.count;
    fb->DID[0].HeaderModified = true;
    write_.next += write_.count;
    write_.count = 0;
}

void IsamBufRecIO::WriteVarRec(IsamFileBlock* fb, const void* data, int32_t len)
{
    const int32_t s = RecordLength(fb);
    if (!e_.IsamSuccess) return;
    // A slot needs room for the 6-byte trailer plus data, so slots under 21 bytes are refused.
    if (s < 21 || len < 0) {
        e_.IsamSuccess = false;
        e_.IsamErrorNr = err::IoError;
        return;
    }
    std::vector<uint8_t> section(size_t(s), 0);
    const auto* in = static_cast<const uint8_t*>(data);
    int32_t off = 0;
    bool first = true;
    do {
        // Each slot ends with a 16-bit byte count at s-6 and a 32-bit link at s-4. A continuation
        // loses one more byte to its leading 1. With s=21 and 30 bytes, the sections carry 15, 14
        // and 1 bytes.
        const int32_t room = first ? s - 6 : s - 7;
        const int32_t count = std::min(room, len - off);
        std::fill(section.begin(), section.end(), 0);
        uint8_t* to = section.data();
        if (!first) *to++ = 1;
        if (count > 0) std::memcpy(to, in + off, size_t(count));
        off += count;
        const bool last = off >= len;
        putU16(section.data() + s - 6, static_cast<uint16_t>(count));
        // This section takes NextWriteRef, so the next section's ref is one higher; 0 ends the
        // chain.
        putI32(section.data() + s - 4, last ? 0 : NextWriteRef(fb) + 1);
        WriteRecord(fb, section.data());
        if (!e_.IsamSuccess) return;
        first = false;
        // The do-while writes one section even for empty data.
        if (last) break;
    } while (true);
}

void IsamBufRecIO::ReadVarRecSeq(IsamFile& f, int32_t s, int32_t& ref, int32_t& len, bool& fits, int32_t maxLen,
                                 void* dest)
{
    e_.IsamResetError();
    fits = false;
    len = 0;
    if (s < 21) {
        e_.IsamSuccess = false;
        e_.IsamErrorNr = err::ChainDamaged;
        return;
    }
    // The next record start: a slot whose first 4 bytes are 0.
    int32_t r = ref;
    for (;;) {
        ++r;
        uint8_t head[4];
        ReadBlock(f, int64_t(r) * s, 4, head);
        if (!e_.IsamSuccess) {
            // A short read while scanning means the file has ended: no record, no error, fits
            // false and len 0.
            if (e_.IsamErrorNr == err::ShortRead) e_.IsamResetError();
            return;
        }
        if (getI32(head) == 0) break;
    }
    fits = true;
    // ref is set to the slot before the start, so a call that cannot fit the record finds the same
    // record again on the next scan.
    ref = r - 1;
    auto damaged = [&](int32_t nr) {
        e_.IsamSuccess = false;
        e_.IsamErrorNr = nr;
        // On damage, ref points at the bad start, so the next scan skips past it.
        ref = r;
        len = 0;
    };
    std::vector<uint8_t> section(size_t(s), 0);
    auto* out = static_cast<uint8_t*>(dest);
    // This bounds the chain length so that a cyclic link cannot loop forever; with s=21 it is
    // 65504/15+2 = 4368 sections.
    const int32_t limit = (65525 - s) / (s - 6) + 2;
    int64_t total = 0;
    int32_t slot = r;
    for (int32_t n = 0; slot != 0; ++n) {
        if (n >= limit || slot < 0) {
            damaged(err::ChainDamaged);
            return;
        }
        ReadBlock(f, int64_t(slot) * s, s, section.data());
        if (!e_.IsamSuccess) {
            if (e_.IsamErrorNr == err::ShortRead) damaged(err::ShortRead);
            return;
        }
        const int32_t count = getU16(section.data() + s - 6);
        const bool firstSection = n == 0;
        // Every section holds at most its room, and a continuation starts with the byte 1.
        if (count > (firstSection ? s - 6 : s - 7) || (!firstSection && section[0] != 1)) {
            damaged(err::ChainDamaged);
            return;
        }
        // Once the data exceeds maxLen, copying stops, but the walk goes on so that len still
        // reports the full size.
        if (fits && total + count <= maxLen) {
            if (count > 0) std::memcpy(out + total, section.data() + (firstSection ? 0 : 1), size_t(count));
        } else {
            fits = false;
        }
        total += count;
        slot = getI32(section.data() + s - 4);
    }
    if (total == 0 || total > 65535) {
        damaged(err::ChainDamaged);
        return;
    }
    len = int32_t(total);
    if (fits) ref = r;
}

void IsamBufRecIO::MarkRecordDeleted(int32_t ref)
{
    if (read_.capacity == 0) return;
    if (ref >= read_.first && ref < read_.first + read_.count)
        read_.buffer[size_t(ref - read_.first) * size_t(read_.recLen)] = 1;
}

void IsamBufRecIO::RestartReading()
{
    // An empty window at slot 1 makes the next ReadBlock load from the start of slot 1 onwards.
    if (read_.capacity > 0 && read_.first != 1) {
        read_.first = 1;
        read_.count = 0;
    }
}

int32_t IsamBufRecIO::shrunkCapacity(int32_t capacity, int32_t recLen) const
{
    // Drops about 1 KB worth of slots; with recLen 100 that is 11, so 327 becomes 316. Fewer than
    // 2 slots means no cache.
    const int32_t c = 1023 / recLen + 1;
    const int32_t n = capacity - c;
    return n < 2 ? 0 : n;
}

// Shrinks the read cache if one exists, otherwise the write cache. It returns false only when
// neither exists, and true even if the flush fails, in which case the write cache is left as it
// was.
bool IsamBufRecIO::ShrinkBuffers()
{
    e_.IsamResetError();
    if (read_.capacity > 0) {
        const int32_t n = shrunkCapacity(read_.capacity, read_.recLen);
        if (n == 0 || (e_.allocLimit >= 0 && int64_t(n) * read_.recLen > e_.allocLimit)) {
            read_ = ReadCache{};
        } else {
            read_.capacity = n;
            read_.buffer.assign(size_t(n) * size_t(read_.recLen), 0);
            read_.buffer.shrink_to_fit();
            read_.first += read_.count; // the cached slots are dropped; reading goes on where it was
            read_.count = 0;
        }
        return true;
    }
    if (write_.capacity > 0) {
        FlushWriteCache();
        if (!e_.IsamSuccess) return true;
        const int32_t n = shrunkCapacity(write_.capacity, write_.recLen);
        if (n == 0 || (e_.allocLimit >= 0 && int64_t(n) * write_.recLen > e_.allocLimit)) {
            write_ = WriteCache{};
        } else {
            write_.capacity = n;
            write_.buffer.assign(size_t(n) * size_t(write_.recLen), 0);
            write_.buffer.shrink_to_fit();
        }
        return true;
    }
    return false;
}

} // namespace tavrel::isam
