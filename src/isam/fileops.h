#pragma once
// The seams of the engine: the operating-system file primitives, the clock and the random source. The engine
// reaches the operating system only through these, so tests can replace them (fault injection, a clock that
// does not wait, a fixed random sequence).
//
// Every primitive returns 0 on success or a positive errno value on failure.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tavrel::isam {

class FileSystem
{
public:
    virtual ~FileSystem() = default;

    // Opens an existing file (create false) or creates/truncates one (create true).
    virtual int open(const std::string& path, bool write, bool create, int& fd) = 0;
    virtual int close(int fd) = 0;
    // Transfers at an absolute position; done receives the bytes moved (fewer at the end of a file).
    virtual int read(int fd, int64_t pos, void* buf, int32_t count, int32_t& done) = 0;
    virtual int write(int fd, int64_t pos, const void* buf, int32_t count, int32_t& done) = 0;
    virtual int size(int fd, int64_t& size) = 0;
    virtual int truncate(int fd, int64_t length) = 0;
    virtual int flush(int fd) = 0;
    // Non-blocking exclusive byte-range lock or unlock between processes; positions beyond the end are allowed.
    virtual int lockRange(int fd, int64_t start, int64_t length, bool lock) = 0;
    // Whether a lock held through another descriptor (of this or another process) overlaps the range.
    virtual int testRange(int fd, int64_t start, int64_t length, bool& lockedByOther)
    {
        (void)fd, (void)start, (void)length;
        lockedByOther = false;
        return 0;
    }
    virtual int remove(const std::string& path) = 0;
    // Moves a file; an existing target is never replaced (EEXIST).
    virtual int rename(const std::string& from, const std::string& to) = 0;
    // Copies a file; an existing target is never replaced (EEXIST).
    virtual int copy(const std::string& from, const std::string& to) = 0;
    // 0 when the path exists (isDir tells whether it is a folder).
    virtual int stat(const std::string& path, bool& isDir) = 0;
    // The names in a folder (without "." and "..").
    virtual int list(const std::string& dir, std::vector<std::string>& names) = 0;
};

// The real primitives over POSIX: open/pread/pwrite/fsync, renameat2 with RENAME_NOREPLACE, O_EXCL copies and
// open-file-description locks (F_OFD_SETLK), which belong to the descriptor and do not vanish when another
// descriptor of the same file is closed.
class PosixFileSystem : public FileSystem
{
public:
    int open(const std::string& path, bool write, bool create, int& fd) override;
    int close(int fd) override;
    int read(int fd, int64_t pos, void* buf, int32_t count, int32_t& done) override;
    int write(int fd, int64_t pos, const void* buf, int32_t count, int32_t& done) override;
    int size(int fd, int64_t& size) override;
    int truncate(int fd, int64_t length) override;
    int flush(int fd) override;
    int lockRange(int fd, int64_t start, int64_t length, bool lock) override;
    int testRange(int fd, int64_t start, int64_t length, bool& lockedByOther) override;
    int remove(const std::string& path) override;
    int rename(const std::string& from, const std::string& to) override;
    int copy(const std::string& from, const std::string& to) override;
    int stat(const std::string& path, bool& isDir) override;
    int list(const std::string& dir, std::vector<std::string>& names) override;
};

class Clock
{
public:
    virtual ~Clock() = default;
    virtual void delay(int milliseconds) = 0;
    virtual uint32_t seed() = 0; // a value taken from the time of day, for reseeding the random source
};

class SystemClock : public Clock
{
public:
    void delay(int milliseconds) override;
    uint32_t seed() override;
};

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseed(uint32_t seed) = 0;
    // A number in 0 .. range - 1 (0 when range is 0).
    virtual uint32_t next(uint32_t range) = 0;
};

class StdRandom : public RandomSource
{
public:
    void reseed(uint32_t seed) override;
    uint32_t next(uint32_t range) override;

private:
    uint64_t state_ = 0x853c49e6748fea9bULL;
};

// The Windows error code that the engine keeps for an errno value (dumps print these). ENOENT needs to know
// whether the folder exists: 2 (file not found) when it does, 3 (path not found) when it does not.
int32_t windowsErrorCode(int err, bool folderExists = true);

} // namespace tavrel::isam
