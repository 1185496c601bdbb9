/*
 * Implements the engine's file, clock and random seams over POSIX and the C++ standard library,
 * plus a table from errno values to the Windows codes the engine keeps. Every file primitive hands
 * back 0 or a positive errno, taken through lastError, and repeats calls that a signal
 * interrupted. Reads and writes are positional and leave the descriptor's file offset untouched.
 * Locks are open-file-description locks, held per descriptor. StdRandom's output depends only on
 * its last reseed, which the engine feeds from SystemClock::seed.
 */
#include "isam/fileops.h"

#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace tavrel::isam {

namespace {
int lastError()
{
    // A failed call that left errno at 0 is still reported as a failure, as EIO, so callers never
    // mistake it for success.
    return errno != 0 ? errno : EIO;
}
} // namespace

int PosixFileSystem::open(const std::string& path, bool write, bool create, int& fd)
{
    // Creating needs write access, so create alone also opens read-write; O_CLOEXEC keeps the
    // descriptor out of child processes.
    int flags = O_CLOEXEC | (write || create ? O_RDWR : O_RDONLY);
    // O_TRUNC empties an existing file, so create true always starts from zero bytes.
    if (create) flags |= O_CREAT | O_TRUNC;
    int r;
    // An open interrupted by a signal (EINTR) runs again instead of failing.
    do {
        r = ::open(path.c_str(), flags, 0666);
    } while (r < 0 && errno == EINTR);
    if (r < 0) return lastError();
    struct stat st
    {
    };
    // Opening a folder read-only succeeds on POSIX, so it is closed again and rejected with
    // EISDIR; a failed fstat lets the descriptor through.
    if (::fstat(r, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(r);
        return EISDIR;
    }
    fd = r;
    return 0;
}

int PosixFileSystem::close(int fd)
{
    return ::close(fd) == 0 ? 0 : lastError();
}

int PosixFileSystem::read(int fd, int64_t pos, void* buf, int32_t count, int32_t& done)
{
    done = 0;
    auto* p = static_cast<char*>(buf);
    // pread may move fewer bytes than asked, so the loop continues from where it stopped. It ends
    // when count bytes have arrived or when the end of the file returns 0; in the second case it
    // returns success with done below count.
    while (done < count) {
        ssize_t r = ::pread(fd, p + done, size_t(count - done), off_t(pos + done));
        if (r < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        if (r == 0) break;
        done += int32_t(r);
    }
    return 0;
}

int PosixFileSystem::write(int fd, int64_t pos, const void* buf, int32_t count, int32_t& done)
{
    done = 0;
    auto* p = static_cast<const char*>(buf);
    while (done < count) {
        ssize_t r = ::pwrite(fd, p + done, size_t(count - done), off_t(pos + done));
        if (r < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        // A write that moves nothing ends the loop; done then tells the caller how far it got.
        if (r == 0) break;
        done += int32_t(r);
    }
    return 0;
}

int PosixFileSystem::size(int fd, int64_t& size)
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0) return lastError();
    size = st.st_size;
    return 0;
}

int PosixFileSystem::truncate(int fd, int64_t length)
{
    return ::ftruncate(fd, off_t(length)) == 0 ? 0 : lastError();
}

int PosixFileSystem::flush(int fd)
{
    return ::fsync(fd) == 0 ? 0 : lastError();
}

int PosixFileSystem::lockRange(int fd, int64_t start, int64_t length, bool lock)
{
    struct flock fl
    {
    };
    fl.l_type = lock ? F_WRLCK : F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = off_t(start);
    // A length of 0 covers from start to the end of the file and beyond, as fcntl defines it.
    fl.l_len = off_t(length);
    // Open-file-description locks require l_pid to be 0.
    fl.l_pid = 0;
    // F_OFD_SETLK never waits: a conflicting lock makes it fail at once.
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return 0;
    int e = lastError();
    // A range held through another descriptor fails with EAGAIN or EACCES, depending on the
    // system. Both come back as EACCES, which windowsErrorCode turns into 5.
    return e == EAGAIN ? EACCES : e;
}

int PosixFileSystem::testRange(int fd, int64_t start, int64_t length, bool& lockedByOther)
{
    struct flock fl
    {
    };
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = off_t(start);
    fl.l_len = off_t(length);
    fl.l_pid = 0;
    lockedByOther = false;
    // F_OFD_GETLK rewrites fl: l_type becomes F_UNLCK when no lock of another open file
    // description would conflict with a write lock on the range. Locks held through fd itself are
    // not reported.
    if (::fcntl(fd, F_OFD_GETLK, &fl) != 0) return lastError();
    lockedByOther = fl.l_type != F_UNLCK;
    return 0;
}

int PosixFileSystem::remove(const std::string& path)
{
    return ::unlink(path.c_str()) == 0 ? 0 : lastError();
}

int PosixFileSystem::rename(const std::string& from, const std::string& to)
{
    // RENAME_NOREPLACE makes the kernel refuse an existing target with EEXIST instead of replacing
    // it.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    int e = lastError();
    // EINVAL means the file system does not support the flag, and ENOSYS that the call itself is
    // missing. Only these two fall back to link and unlink.
    if (e != EINVAL && e != ENOSYS) return e;
    // File systems without RENAME_NOREPLACE: a hard link refuses an existing target just as well.
    if (::link(from.c_str(), to.c_str()) != 0) return lastError();
    // If the source cannot be removed, the new link is taken away again, so the file keeps only
    // its old name, and the unlink error is returned.
    if (::unlink(from.c_str()) != 0) {
        int u = lastError();
        ::unlink(to.c_str());
        return u;
    }
    return 0;
}

int PosixFileSystem::copy(const std::string& from, const std::string& to)
{
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return lastError();
    // O_EXCL makes an existing target fail with EEXIST, so copy never overwrites a file.
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        int e = lastError();
        ::close(in);
        return e;
    }
    char buf[65536];
    int err = 0;
    for (;;) {
        ssize_t r = ::read(in, buf, sizeof buf);
        if (r < 0) {
            if (errno == EINTR) continue;
            err = lastError();
            break;
        }
        if (r == 0) break;
        ssize_t off = 0;
        // write may take only part of the chunk; the rest is written from off onward before the
        // next read.
        while (off < r) {
            ssize_t w = ::write(out, buf + off, size_t(r - off));
            if (w < 0) {
                if (errno == EINTR) continue;
                err = lastError();
                break;
            }
            off += w;
        }
        if (err != 0) break;
    }
    // The copy is forced to disk before it counts as done. A close failure is reported only when
    // nothing failed earlier.
    if (err == 0 && ::fsync(out) != 0) err = lastError();
    if (::close(out) != 0 && err == 0) err = lastError();
    ::close(in);
    // Any failure removes the partial target, which this call itself created because of O_EXCL.
    if (err != 0) ::unlink(to.c_str());
    return err;
}

int PosixFileSystem::stat(const std::string& path, bool& isDir)
{
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0) return lastError();
    isDir = S_ISDIR(st.st_mode);
    return 0;
}

int PosixFileSystem::list(const std::string& dir, std::vector<std::string>& names)
{
    names.clear();
    // An empty folder name stands for the current directory.
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return lastError();
    // Names come in readdir order, which is not sorted.
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(n);
    }
    ::closedir(d);
    return 0;
}

void SystemClock::delay(int milliseconds)
{
    // Zero or negative durations return at once.
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

uint32_t SystemClock::seed()
{
    // The steady clock's tick count is cut to its low 32 bits.
    return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void StdRandom::reseed(uint32_t seed)
{
    // The state is replaced entirely from seed, so equal seeds give equal sequences from next.
    state_ = 0x853c49e6748fea9bULL ^ (uint64_t(seed) * 0x9E3779B97F4A7C15ULL);
}

uint32_t StdRandom::next(uint32_t range)
{
    // A zero range returns 0 without advancing the state, so it uses up nothing of the sequence.
    if (range == 0) return 0;
    // splitmix64 step
    state_ += 0x9E3779B97F4A7C15ULL;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The mixed 64-bit value is reduced by remainder, so next(5) returns a number from 0 to 4.
    return static_cast<uint32_t>(z % range);
}

int32_t windowsErrorCode(int err, bool folderExists)
{
    switch (err) {
    case 0:
        return 0;
    case ENOENT:
        // ENOENT does not tell a missing file from a missing folder, so the caller supplies
        // whether the folder exists.
        return folderExists ? 2 : 3; // file not found / path not found
    case ENOTDIR:
        return 3;
    case EMFILE:
    case ENFILE:
        return 4; // too many open files
    case EACCES:
    case EPERM:
    case EISDIR:
        return 5; // access denied
    case EBADF:
        return 6; // invalid handle
    case ENOMEM:
        return 8;
    case EROFS:
        return 19; // write protected
    case EAGAIN:
        return 33; // lock violation
    case EEXIST:
        return 80; // file exists
    case EINVAL:
        return 87; // invalid parameter
    case ENOSPC:
        return 112; // disk full
    case ENAMETOOLONG:
        return 206;
    // Every errno not listed here maps to 31, including the EIO that lastError substitutes for a
    // zero errno.
    default:
        return 31; // general failure
    }
}

} // namespace tavrel::isam
