#pragma once
// Test support for the legacy file engine: an in-memory double of the file primitives with fault injection, a
// clock that only counts, a fixed random source, and an independent writer of engine files built from the byte
// layouts (it shares no code with the engine).

#include "isam/fileops.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace isamtest {

using Bytes = std::vector<uint8_t>;

// ---- In-memory file system with faults

class MemFileSystem : public tavrel::isam::FileSystem
{
public:
    std::map<std::string, std::shared_ptr<Bytes>> files;
    std::set<std::string> dirs{".", "/", "/d"};

    // Faults: the write with this number (1-based, counted over all writes) fails with failErrno; or is short.
    int writes = 0;
    int failWriteNr = 0;
    int failErrno = ENOSPC;
    int shortWriteNr = 0;
    int64_t failWritePos = -1; // the next write at this byte position fails with failErrno
    int openFailErrno = 0;     // the next open fails with this
    int flushFailErrno = 0;
    int flushFailCount = 0; // how many flushes fail
    int lockFailErrno = 0;  // every lock attempt fails with this
    int lockAttempts = 0;
    int opens = 0;
    int reads = 0; // read calls that reached the file system

    void put(const std::string& path, const Bytes& b) { files[path] = std::make_shared<Bytes>(b); }
    bool has(const std::string& path) const { return files.count(path) != 0; }
    Bytes get(const std::string& path) const
    {
        auto it = files.find(path);
        return it == files.end() ? Bytes{} : *it->second;
    }

    int open(const std::string& path, bool write, bool create, int& fd) override
    {
        (void)write;
        ++opens;
        if (openFailErrno) {
            int e = openFailErrno;
            openFailErrno = 0;
            return e;
        }
        if (!dirs.count(folder(path))) return ENOENT;
        auto it = files.find(path);
        if (it == files.end()) {
            if (!create) return ENOENT;
            it = files.emplace(path, std::make_shared<Bytes>()).first;
        } else if (create) {
            it->second->clear();
        }
        fd = nextFd_++;
        open_[fd] = it->second;
        return 0;
    }
    int close(int fd) override { return open_.erase(fd) ? 0 : EBADF; }
    int read(int fd, int64_t pos, void* buf, int32_t count, int32_t& done) override
    {
        done = 0;
        auto it = open_.find(fd);
        if (it == open_.end()) return EBADF;
        ++reads;
        const Bytes& b = *it->second;
        if (pos < int64_t(b.size())) {
            done = int32_t(std::min<int64_t>(count, int64_t(b.size()) - pos));
            std::memcpy(buf, b.data() + pos, size_t(done));
        }
        return 0;
    }
    int write(int fd, int64_t pos, const void* buf, int32_t count, int32_t& done) override
    {
        done = 0;
        auto it = open_.find(fd);
        if (it == open_.end()) return EBADF;
        ++writes;
        if (writes == failWriteNr) return failErrno;
        if (pos == failWritePos) {
            failWritePos = -1;
            return failErrno;
        }
        int32_t n = writes == shortWriteNr ? count / 2 : count;
        Bytes& b = *it->second;
        if (int64_t(b.size()) < pos + n) b.resize(size_t(pos + n), 0);
        if (n > 0) std::memcpy(b.data() + pos, buf, size_t(n));
        done = n;
        return 0;
    }
    int size(int fd, int64_t& size) override
    {
        auto it = open_.find(fd);
        if (it == open_.end()) return EBADF;
        size = int64_t(it->second->size());
        return 0;
    }
    int truncate(int fd, int64_t length) override
    {
        auto it = open_.find(fd);
        if (it == open_.end()) return EBADF;
        it->second->resize(size_t(length), 0);
        return 0;
    }
    int flush(int fd) override
    {
        if (!open_.count(fd)) return EBADF;
        if (flushFailCount > 0) {
            --flushFailCount;
            return flushFailErrno;
        }
        return 0;
    }
    int lockRange(int fd, int64_t, int64_t, bool lock) override
    {
        if (!open_.count(fd)) return EBADF;
        if (lock) ++lockAttempts;
        return lock ? lockFailErrno : 0;
    }
    int remove(const std::string& path) override
    {
        if (!dirs.count(folder(path))) return ENOENT;
        return files.erase(path) ? 0 : ENOENT;
    }
    int rename(const std::string& from, const std::string& to) override
    {
        if (!files.count(from)) return ENOENT;
        if (files.count(to)) return EEXIST;
        files[to] = files[from];
        files.erase(from);
        return 0;
    }
    int copy(const std::string& from, const std::string& to) override
    {
        if (!files.count(from)) return ENOENT;
        if (files.count(to)) return EEXIST;
        files[to] = std::make_shared<Bytes>(*files[from]);
        return 0;
    }
    int stat(const std::string& path, bool& isDir) override
    {
        if (dirs.count(path)) {
            isDir = true;
            return 0;
        }
        if (files.count(path)) {
            isDir = false;
            return 0;
        }
        return ENOENT;
    }
    int list(const std::string& dir, std::vector<std::string>& names) override
    {
        names.clear();
        if (!dirs.count(dir)) return ENOENT;
        for (const auto& [p, b] : files)
            if (folder(p) == dir) names.push_back(p.substr(p.rfind('/') + 1));
        return 0;
    }
    size_t openCount() const { return open_.size(); }

protected:
    static std::string folder(const std::string& p)
    {
        auto s = p.rfind('/');
        if (s == std::string::npos) return ".";
        return s == 0 ? "/" : p.substr(0, s);
    }
    int nextFd_ = 3;
    std::map<int, std::shared_ptr<Bytes>> open_;
};

class CountingClock : public tavrel::isam::Clock
{
public:
    std::vector<int> delays;
    void delay(int ms) override { delays.push_back(ms); }
    uint32_t seed() override { return 42; }
};

class FixedRandom : public tavrel::isam::RandomSource
{
public:
    void reseed(uint32_t) override {}
    uint32_t next(uint32_t range) override { return range ? 0 : 0; }
};

// ---- Independent writer of engine files

inline void le16(Bytes& b, size_t at, uint16_t v)
{
    if (b.size() < at + 2) b.resize(at + 2, 0);
    b[at] = uint8_t(v & 0xFF);
    b[at + 1] = uint8_t(v >> 8);
}

inline void le32(Bytes& b, size_t at, int32_t value)
{
    if (b.size() < at + 4) b.resize(at + 4, 0);
    uint32_t v = uint32_t(value);
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

inline int32_t rd32(const Bytes& b, size_t at)
{
    return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
}

inline uint16_t rd16(const Bytes& b, size_t at)
{
    return uint16_t(b[at] | b[at + 1] << 8);
}

// A data file: header slot and the given slots (each cut or zero-padded to the record length).
struct DatFixture
{
    int32_t recLen = 32;
    int32_t freeHead = -1;
    int32_t freeCount = 0;
    int32_t highestSlot = -1; // -1: the number of slots given
    int nrOfKeys = 0;
    uint8_t dirty = 0;
    std::vector<Bytes> slots; // slot 1, 2, ...

    Bytes bytes() const
    {
        Bytes b(size_t(recLen) * (slots.size() + 1), 0);
        le32(b, 0, freeHead);
        le32(b, 4, freeCount);
        le32(b, 8, highestSlot == -1 ? int32_t(slots.size()) : highestSlot);
        le32(b, 12, recLen);
        le32(b, 16, nrOfKeys);
        b[20] = dirty;
        for (size_t i = 0; i < slots.size(); ++i)
            for (size_t j = 0; j < slots[i].size() && j < size_t(recLen); ++j)
                b[size_t(recLen) * (i + 1) + j] = slots[i][j];
        return b;
    }
};

// A record in use: 4 zero bytes, then the text, padded with zeros.
inline Bytes record(const std::string& text, size_t len)
{
    Bytes r(len, 0);
    for (size_t i = 0; i < text.size() && 4 + i < len; ++i)
        r[4 + i] = uint8_t(text[i]);
    return r;
}

// A free slot: the link to the next free slot.
inline Bytes freeSlot(int32_t next)
{
    Bytes r;
    le32(r, 0, next);
    return r;
}

struct IxItem
{
    int32_t ref = 0;
    int32_t right = 0;
    std::string key;
};

struct IxPage
{
    int32_t left = 0;
    std::vector<IxItem> items;
};

struct IxKey
{
    int keyLength = 5;
    bool dup = false;
    int32_t freeHead = -1;
    int32_t freeCount = 0;
    int32_t rootPage = 0;
    int32_t keyCount = 0;
    int32_t highestSlot = -1;  // -1: the number of pages given
    int32_t pageSizeDelta = 0; // added to the page size written in the header
    uint16_t pageItems = 62;
    std::map<int32_t, IxPage> pages;      // page number -> page
    std::map<int32_t, int32_t> freeLinks; // free page -> next free page
    int32_t pageSize() const { return 62 * (keyLength + 9) + 6; }
};

// An index file: block 0 with the key headers, then one block per page number up to the highest of any key.
inline Bytes ixBytes(const std::vector<IxKey>& keys)
{
    int32_t blockLen = 0;
    std::vector<int32_t> offsets;
    int32_t maxPages = 0;
    for (const auto& k : keys) {
        offsets.push_back(blockLen);
        blockLen += k.pageSize();
        int32_t hs = k.highestSlot;
        if (hs < 0) hs = k.pages.empty() ? 0 : k.pages.rbegin()->first;
        maxPages = std::max(maxPages, hs);
        for (const auto& [f, n] : k.freeLinks)
            maxPages = std::max(maxPages, f);
    }
    Bytes b(size_t(blockLen) * size_t(maxPages + 1), 0);
    for (size_t i = 0; i < keys.size(); ++i) {
        const IxKey& k = keys[i];
        size_t o = size_t(offsets[i]);
        int32_t hs = k.highestSlot;
        if (hs < 0) hs = k.pages.empty() ? 0 : k.pages.rbegin()->first;
        le32(b, o + 0, k.freeHead);
        le32(b, o + 4, k.freeCount);
        le32(b, o + 8, hs);
        le32(b, o + 12, k.pageSize() + k.pageSizeDelta);
        le32(b, o + 16, k.rootPage);
        b[o + 20] = k.dup ? 1 : 0;
        le32(b, o + 22, k.keyCount);
        le16(b, o + 26, k.pageItems);
        for (const auto& [nr, p] : k.pages) {
            size_t at = size_t(nr) * size_t(blockLen) + o;
            le16(b, at, uint16_t(p.items.size()));
            le32(b, at + 2, p.left);
            for (size_t j = 0; j < p.items.size(); ++j) {
                size_t it = at + 6 + j * size_t(k.keyLength + 9);
                le32(b, it, p.items[j].ref);
                le32(b, it + 4, p.items[j].right);
                b[it + 8] = uint8_t(p.items[j].key.size());
                for (size_t c = 0; c < p.items[j].key.size() && c < size_t(k.keyLength); ++c)
                    b[it + 9 + c] = uint8_t(p.items[j].key[c]);
            }
        }
        for (const auto& [f, n] : k.freeLinks)
            le32(b, size_t(f) * size_t(blockLen) + o, n);
    }
    return b;
}

// Save-log entries.
inline void logPage(Bytes& log, int keyNr, int keyLength, int32_t pageNr, const IxPage& p)
{
    size_t at = log.size();
    le16(log, at, uint16_t(p.items.size()));
    le16(log, at + 2, uint16_t(keyNr));
    le16(log, at + 4, uint16_t(uint32_t(p.left) >> 16));
    size_t it = at + 6;
    for (const auto& item : p.items) {
        le32(log, it, item.ref);
        le32(log, it + 4, item.right);
        log.resize(it + size_t(keyLength) + 9, 0);
        log[it + 8] = uint8_t(item.key.size());
        for (size_t c = 0; c < item.key.size(); ++c)
            log[it + 9 + c] = uint8_t(item.key[c]);
        it += size_t(keyLength) + 9;
    }
    le32(log, it, pageNr);
    le32(log, it + 4, p.left);
}

inline void logHeader(Bytes& log, int keyNr, const Bytes& image28, int32_t link)
{
    size_t at = log.size();
    le16(log, at, 1000);
    le16(log, at + 2, uint16_t(keyNr));
    log.resize(at + 4 + 28, 0);
    for (size_t i = 0; i < image28.size() && i < 28; ++i)
        log[at + 4 + i] = image28[i];
    le32(log, at + 32, link);
}

// The slots of a variable-length record written forward from slot first (slot length s): a first section of
// up to s - 6 bytes, continuations (byte 1, then up to s - 7 bytes), each ending in its count and next slot.
inline std::vector<Bytes> varSections(const Bytes& rec, int s, int32_t first)
{
    std::vector<Bytes> out;
    size_t off = 0;
    do {
        const bool head = out.empty();
        const size_t room = size_t(head ? s - 6 : s - 7);
        const size_t n = std::min(room, rec.size() - off);
        Bytes slot(size_t(s), 0);
        size_t at = 0;
        if (!head) slot[at++] = 1;
        for (size_t i = 0; i < n; ++i)
            slot[at + i] = rec[off + i];
        off += n;
        le16(slot, size_t(s - 6), uint16_t(n));
        le32(slot, size_t(s - 4), off < rec.size() ? first + int32_t(out.size()) + 1 : 0);
        out.push_back(slot);
    } while (off < rec.size());
    return out;
}

// ---- Real temporary folder

struct TempDir
{
    std::filesystem::path path;
    TempDir()
    {
        char tmpl[] = "/tmp/isamtestXXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

Bytes readFile(const std::string& path);
void writeFile(const std::string& path, const Bytes& b);

} // namespace isamtest
