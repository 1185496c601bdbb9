// The operating-system file layer: one IsamFile per engine file, every failure mapped to an engine error number
// with the Windows error code and the function code of the failing call kept for the dumps.

#include "isam/engine.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace tavrel::isam {

namespace {

constexpr int32_t WinNegativeSeek = 131;
constexpr int32_t WinInvalidParameter = 87;
constexpr int32_t WinDiskFull = 112;

// Returns the part before the last '/': "data/cust.dat" gives "data", "cust.dat" gives "." and
// "/cust.dat" gives "/", so the result can always be handed to stat or list.
std::string folderOf(const std::string& path)
{
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Only 'A' to 'Z' are folded, so bytes outside ASCII must match exactly when names are compared.
char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

// Maps the Windows code from windowsErrorCode for a failed open to an engine error number; every
// code not listed here becomes IoError.
int32_t openErrorNr(int32_t code)
{
    switch (code) {
    case 2:
        return err::FileNotFound;
    case 3:
        return err::PathNotFound;
    case 4:
        return err::TooManyOpenFiles;
    case 12:
        return err::AccessNotAllowed;
    default:
        return err::IoError;
    }
}

// Creation maps fewer codes than open, so a code that open would turn into FileNotFound or
// AccessNotAllowed becomes IoError here.
int32_t createErrorNr(int32_t code)
{
    switch (code) {
    case 3:
        return err::PathNotFound;
    case 4:
        return err::TooManyOpenFiles;
    default:
        return err::IoError;
    }
}

// Shared by delete and rename, which tell only a missing file from a missing path.
int32_t nameErrorNr(int32_t code)
{
    switch (code) {
    case 2:
        return err::FileNotFound;
    case 3:
        return err::PathNotFound;
    default:
        return err::IoError;
    }
}

// Used for close, read, write, size and flush, where only an invalid handle gets its own error
// number.
int32_t transferErrorNr(int32_t code)
{
    return code == 6 ? err::InvalidHandle : err::IoError;
}

// Forgets the read-ahead window and the reads before it; release also gives the window's memory back.
void dropAhead(IsamFile& f, bool release = false)
{
    if (release)
        std::vector<uint8_t>().swap(f.ahead);
    else
        f.ahead.clear();
    f.aheadPos = 0;
    f.lastPos = -1;
    f.lastEnd = -1;
    f.forwardReads = 0;
}

} // namespace

// A name that exists is used as given; otherwise the folder is listed and the first entry, in
// sorted order, that equals the last component apart from ASCII case replaces it. For example,
// "db/CUST.DAT" becomes "db/cust.dat" when the folder holds "cust.dat". The folder part itself is
// not searched, and any failure returns the name unchanged.
std::string IsamEngine::IsamResolveName(const std::string& name)
{
    bool isDir = false;
    if (fs_->stat(name, isDir) == 0) return name;
    std::string folder = folderOf(name);
    std::string base = name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1);
    // A name ending in '/' has no component to match.
    if (base.empty()) return name;
    std::vector<std::string> names;
    if (fs_->list(folder, names) != 0) return name;
    // Sorting makes the choice fixed when several entries differ only in case.
    std::sort(names.begin(), names.end());
    for (const auto& n : names)
        if (equalsIgnoringCase(n, base)) return name.substr(0, name.size() - base.size()) + n;
    return name;
}

// Handle_ -1 marks a closed file for every other call here; the name is kept to at most 2000
// characters and the read-ahead memory is released.
void IsamEngine::IsamFileInit(IsamFile& f, const std::string& name)
{
    f.Handle_ = -1;
    f.Name = name.substr(0, 2000);
    f.Pos = 0;
    f.mitmem_ = false;
    f.mem.reset();
    f.readAhead = false;
    dropAhead(f, true);
}

// On failure the handle, the name and the position stay as they were. On success Name becomes the
// resolved spelling, so later calls use the name actually found.
void IsamEngine::IsamFileOpen(IsamFile& f, bool net, bool readOnly, bool inMemory)
{
    f.mitmem_ = inMemory;
    std::string name = IsamResolveName(f.Name);
    int fd = -1;
    int e = fs_->open(name, !readOnly, false, fd);
    if (e != 0) {
        bool folderExists = true;
        // For a missing entry, stat on the folder decides whether windowsErrorCode reports a
        // missing file or a missing path.
        if (e == ENOENT) {
            bool isDir = false;
            folderExists = fs_->stat(folderOf(name), isDir) == 0 && isDir;
        }
        int32_t code = windowsErrorCode(e, folderExists);
        failOS(openErrorNr(code), osfn::Open, code);
        return;
    }
    f.Name = name;
    f.Handle_ = fd;
    f.Pos = 0;
    dropAhead(f);
}

// Differs from IsamFileOpen only in the flags it passes to fs_->open and in the narrower error
// mapping from createErrorNr.
void IsamEngine::IsamFileCreate(IsamFile& f, bool inMemory)
{
    f.mitmem_ = inMemory;
    std::string name = IsamResolveName(f.Name);
    int fd = -1;
    int e = fs_->open(name, true, true, fd);
    if (e != 0) {
        bool folderExists = true;
        if (e == ENOENT) {
            bool isDir = false;
            folderExists = fs_->stat(folderOf(name), isDir) == 0 && isDir;
        }
        int32_t code = windowsErrorCode(e, folderExists);
        failOS(createErrorNr(code), osfn::Open, code);
        return;
    }
    f.Name = name;
    f.Handle_ = fd;
    f.Pos = 0;
    dropAhead(f);
}

// The memory copy and read-ahead window are freed before the close, so they are gone even if the
// close fails, while Handle_ is cleared only after a close that succeeds.
void IsamEngine::IsamFileClose(IsamFile& f)
{
    if (f.Handle_ < 0) {
        failOS(err::InvalidHandle, osfn::Close, 6);
        return;
    }
    f.mem.reset();
    dropAhead(f, true);
    IsamReleaseHandleLocks(f.Handle_); // its failure is ignored here
    int e = fs_->close(f.Handle_);
    if (e != 0) {
        int32_t code = windowsErrorCode(e);
        failOS(transferErrorNr(code), osfn::Close, code);
        return;
    }
    f.Handle_ = -1;
}

// Reads the whole file from offset 0 into a new buffer and installs it only after the read
// succeeds, so a failure leaves the file read from disk. From then on reads come from the copy,
// and writes and truncation fail with ReadOnlyWrite.
void IsamEngine::IsamFileToMemory(IsamFile& f)
{
    if (f.mem) return;
    int32_t size = 0;
    IsamFileSize(f, size);
    if (!IsamSuccess) return;
    auto copy = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(size));
    int32_t done = 0;
    // An empty file skips the read and gets an empty copy.
    int e = size > 0 ? fs_->read(f.Handle_, 0, copy->data(), size, done) : 0;
    if (e != 0) {
        int32_t code = windowsErrorCode(e);
        failOS(transferErrorNr(code), osfn::Read, code);
        return;
    }
    // The read may return fewer bytes than the size reported, so the copy is cut to what arrived.
    copy->resize(static_cast<size_t>(done));
    f.mem = std::move(copy);
    dropAhead(f, true);
}

// Pos is kept, so reading continues from the file at the same offset.
void IsamEngine::IsamFileFromMemory(IsamFile& f)
{
    f.mem.reset();
    dropAhead(f);
}

void IsamEngine::IsamFileDelete(IsamFile& f)
{
    std::string name = IsamResolveName(f.Name);
    int e = fs_->remove(name);
    if (e != 0) {
        bool folderExists = true;
        if (e == ENOENT) {
            bool isDir = false;
            folderExists = fs_->stat(folderOf(name), isDir) == 0 && isDir;
        }
        int32_t code = windowsErrorCode(e, folderExists);
        failOS(nameErrorNr(code), osfn::Delete, code);
    }
}

void IsamEngine::IsamFileRename(IsamFile& f, const std::string& newName)
{
    std::string name = IsamResolveName(f.Name);
    // Only the old name is resolved by case; the new one is used as given, cut to 2000 characters.
    int e = fs_->rename(name, newName.substr(0, 2000));
    if (e != 0) {
        bool folderExists = true;
        if (e == ENOENT) {
            bool isDir = false;
            folderExists = fs_->stat(folderOf(name), isDir) == 0 && isDir;
        }
        int32_t code = windowsErrorCode(e, folderExists);
        failOS(nameErrorNr(code), osfn::Rename, code);
    }
}

// Moves only the engine's own position; nothing goes to the OS until the next read or write uses
// Pos as its offset. Both negative and too large positions report WinNegativeSeek.
void IsamEngine::IsamFileSeek(IsamFile& f, int64_t pos)
{
    if (f.Handle_ < 0) {
        failOS(err::InvalidHandle, osfn::Seek, 6);
        return;
    }
    if (pos < 0 || pos > INT32_MAX) {
        failOS(err::IoError, osfn::Seek, WinNegativeSeek);
        return;
    }
    f.Pos = pos;
}

// Returns -1 for a closed file, which IsamReadHere and IsamWriteHere test before going on.
int64_t IsamEngine::IsamFilePos(IsamFile& f)
{
    if (f.Handle_ < 0) {
        failOS(err::InvalidHandle, osfn::Position, 6);
        return -1;
    }
    return f.Pos;
}

void IsamEngine::IsamFileSize(IsamFile& f, int32_t& size)
{
    size = 0;
    if (f.Handle_ < 0) {
        failOS(err::InvalidHandle, osfn::Size, 6);
        return;
    }
    // With a memory copy the size is that of the copy, not of the file on disk.
    if (f.mem) {
        size = static_cast<int32_t>(f.mem->size());
        return;
    }
    int64_t s = 0;
    int e = fs_->size(f.Handle_, s);
    if (e != 0) {
        int32_t code = windowsErrorCode(e);
        failOS(transferErrorNr(code), osfn::Size, code);
        return;
    }
    // Files beyond INT32_MAX bytes cannot be addressed by the int32_t size.
    if (s > INT32_MAX) {
        failOS(err::IoError, osfn::Size, WinInvalidParameter);
        return;
    }
    size = static_cast<int32_t>(s);
}

// A read that ends early is not an error here: bytesRead tells how much arrived, and IsamReadExact
// turns a short count into ShortRead.
void IsamEngine::IsamFileRead(IsamFile& f, void* buffer, int32_t count, int32_t& bytesRead)
{
    bytesRead = 0;
    if (f.Handle_ < 0) {
        failOS(err::InvalidHandle, osfn::Read, 6);
        return;
    }
    if (count < 0) {
        failOS(err::IoError, osfn::Read, WinInvalidParameter);
        return;
    }
    int32_t done = 0;
    if (f.mem) {
        const int64_t have = static_cast<int64_t>(f.mem->size());
        // From memory, a position at or past the end gives 0 bytes. With 100 bytes held, Pos 90
        // and count 20 give done 10 and Pos 100.
        if (f.Pos < have) {
            done = static_cast<int32_t>(std::min<int64_t>(count, have - f.Pos));
            std::memcpy(buffer, f.mem->data() + f.Pos, static_cast<size_t>(done));
        }
        bytesRead = done;
        f.Pos += done;
        return;
    }
    int e = f.readAhead ? readAhead(f, buffer, count, done) : fs_->read(f.Handle_, f.Pos, buffer, count, done);
    if (e != 0) {
        int32_t code = windowsErrorCode(e);
        failOS(transferErrorNr(code), osfn::Read, code);
        return;
    }
    bytesRead = done;
    f.Pos += done;
}

// Serves reads from a window of up to readAheadBytes once reads move forward. With count 100,
// reads at 0, 100 and 200 give forwardReads 0, 1 and 2, so the read at 200 loads the window and a
// read at 300 is copied from it.
int IsamEngine::readAhead(IsamFile& f, void* buffer, int32_t count, int32_t& done)
{
    const int64_t pos = f.Pos;
    // A read that starts at or after the one before and not far past its end moves forward through the file.
    const bool forward = f.lastEnd >= 0 && pos >= f.lastPos && pos <= f.lastEnd + std::max<int64_t>(count, 512);
    // Any read that is not forward restarts the count, so a window is loaded only after two
    // forward reads in a row.
    f.forwardReads = forward ? f.forwardReads + 1 : 0;
    f.lastPos = pos;
    f.lastEnd = pos + count;
    auto fromWindow = [&] {
        if (pos < f.aheadPos || pos + count > f.aheadPos + int64_t(f.ahead.size())) return false;
        std::memcpy(buffer, f.ahead.data() + (pos - f.aheadPos), static_cast<size_t>(count));
        done = count;
        return true;
    };
    // The window is tried first, whatever the count, so a read backwards inside it is still served
    // from memory.
    if (count > 0 && fromWindow()) return 0;
    // Reads larger than the window, and reads before forward motion is seen, go straight to the
    // file.
    if (f.forwardReads < 2 || count <= 0 || count > readAheadBytes)
        return fs_->read(f.Handle_, pos, buffer, count, done);
    // A new window from here on. It holds what a read of the file at this position gives: the bytes up to the
    // end of the file when that comes first, so a read past the end is short just as the file's own.
    f.ahead.resize(static_cast<size_t>(readAheadBytes));
    int32_t got = 0;
    const int e = fs_->read(f.Handle_, pos, f.ahead.data(), readAheadBytes, got);
    if (e != 0) {
        // After a failed read the window and the read history are empty, so forward motion must be
        // seen again.
        dropAhead(f);
        done = 0;
        return e;
    }
    f.ahead.resize(static_cast<size_t>(got));
    f.aheadPos = pos;
    // Near the end of the file got may be smaller than count, and the caller gets the short count.
    done = std::min(count, got);
    std::memcpy(buffer, f.ahead.data(), static_cast<size_t>(done));
    return 0;
}

void IsamEngine::IsamReadExact(IsamFile& f, void* buffer, int32_t count)
{
    int32_t done = 0;
    IsamFileRead(f, buffer, count, done);
    // ShortRead is raised only when the read itself succeeded, so the OS error of a failed read is
    // not overwritten.
    if (IsamSuccess && done < count) fail(err::ShortRead);
}

void IsamEngine::IsamReadAt(IsamFile& f, int64_t pos, int32_t count, void* buffer)
{
    IsamFileSeek(f, pos);
    if (IsamSuccess) IsamReadExact(f, buffer, count);
}

void IsamEngine::IsamReadHere(IsamFile& f, void* buffer, int32_t count)
{
    int64_t pos = IsamFilePos(f);
    if (pos >= 0) IsamReadAt(f, pos, count, buffer);
}

// Checks run in order: handle, range, then memory copy. With Pos 2147483000 and count 1000 the end
// passes INT32_MAX and WinDiskFull is reported.
void IsamEngine::IsamWriteExact(IsamFile& f, const void* buffer, int32_t count)
{
    if (f.Handle_ < 0) {
        failOS(err::InvalidHandle, osfn::Write, 6);
        return;
    }
    if (count < 0 || f.Pos + count > INT32_MAX) {
        // Files are limited to 2 GiB.
        failOS(err::IoError, osfn::Write, count < 0 ? WinInvalidParameter : WinDiskFull);
        return;
    }
    if (f.mem) {
        fail(err::ReadOnlyWrite); // a write into the memory copy would be lost
        return;
    }
    // The window is dropped before writing so that no later read returns bytes the write has
    // replaced.
    dropAhead(f);
    int32_t done = 0;
    int e = fs_->write(f.Handle_, f.Pos, buffer, count, done);
    if (e != 0) {
        int32_t code = windowsErrorCode(e);
        failOS(transferErrorNr(code), osfn::Write, code);
        return;
    }
    // Pos moves by what was written even when it is short, before ShortWrite is raised.
    f.Pos += done;
    if (done < count) fail(err::ShortWrite);
}

void IsamEngine::IsamWriteAt(IsamFile& f, int64_t pos, int32_t count, const void* buffer)
{
    IsamFileSeek(f, pos);
    if (!IsamSuccess) return;
    // A count of 0 cuts the file at pos rather than writing nothing.
    if (count > 0)
        IsamWriteExact(f, buffer, count);
    else if (count == 0)
        IsamTruncate(f);
    else
        failOS(err::IoError, osfn::Write, WinInvalidParameter);
}

void IsamEngine::IsamWriteHere(IsamFile& f, const void* buffer, int32_t count)
{
    int64_t pos = IsamFilePos(f);
    if (pos >= 0) IsamWriteAt(f, pos, count, buffer);
}

void IsamEngine::IsamTruncate(IsamFile& f)
{
    if (f.Handle_ < 0) {
        failOS(err::InvalidHandle, osfn::Write, 6);
        return;
    }
    if (f.mem) {
        fail(err::ReadOnlyWrite);
        return;
    }
    dropAhead(f);
    // The file is cut at the current position, not at a position passed in.
    int e = fs_->truncate(f.Handle_, f.Pos);
    if (e != 0) {
        int32_t code = windowsErrorCode(e);
        failOS(transferErrorNr(code), osfn::Write, code);
    }
}

void IsamEngine::IsamFlushFile(IsamFile& f, bool& flushed, bool noReopen)
{
    // flushed is false only when the flush was refused with code 4; every other outcome leaves it
    // true.
    flushed = true;
    if (f.Handle_ < 0) {
        failOS(err::InvalidHandle, osfn::Flush, 6);
        return;
    }
    if (f.mem) return; // nothing of the memory copy goes to the file
    int e = fs_->flush(f.Handle_);
    if (e == 0) return;
    int32_t code = windowsErrorCode(e);
    if (code == 4) {
        flushed = false;
        if (noReopen) {
            failOS(err::FlushNoReopen, osfn::Flush, code);
            return;
        }
        // Closing and opening again writes the buffers out.
        int64_t pos = f.Pos;
        IsamFileClose(f);
        if (!IsamSuccess) return;
        // The file is opened again writable with its earlier memory flag, and the position is put
        // back only if the open succeeded.
        IsamFileOpen(f, false, false, f.mitmem_);
        if (IsamSuccess) f.Pos = pos;
        return;
    }
    failOS(transferErrorNr(code), osfn::Flush, code);
}

// Blocks over 1024 bytes and within allocLimit (a negative limit means none) are written from one
// zeroed buffer; others go in 2048-byte pieces. With allocLimit 4096, count 5000 is written as
// 2048, 2048 and 904. A count of 0 writes nothing and, unlike IsamWriteAt, does not truncate.
void IsamEngine::IsamZeroFill(IsamFile& f, int64_t pos, int32_t count)
{
    if (count > 1024 && (allocLimit < 0 || count <= allocLimit)) {
        std::vector<uint8_t> zeros(static_cast<size_t>(count), 0);
        IsamWriteAt(f, pos, count, zeros.data());
        return;
    }
    static const std::array<uint8_t, 2048> zeros{};
    IsamFileSeek(f, pos);
    if (!IsamSuccess) return;
    int32_t left = count;
    while (left > 2048) {
        IsamWriteExact(f, zeros.data(), 2048);
        if (!IsamSuccess) return;
        left -= 2048;
    }
    if (left > 0) IsamWriteExact(f, zeros.data(), left);
}

bool IsamEngine::IsamFileExists(const std::string& name)
{
    bool isDir = false;
    std::string resolved = IsamResolveName(name);
    int e = fs_->stat(resolved, isDir);
    if (e == 0) return true;
    // Only the first OS error is kept, and no engine error number is set, so a missing file is a
    // plain false for the caller.
    if (IsamOSError == 0) {
        bool folderExists = true;
        if (e == ENOENT) folderExists = fs_->stat(folderOf(resolved), isDir) == 0 && isDir;
        IsamOSFunction = osfn::Exists;
        IsamOSError = windowsErrorCode(e, folderExists);
    }
    return false;
}

void IsamEngine::IsamCopyFile(const std::string& source, const std::string& dest, bool deleteSource)
{
    std::string from = IsamResolveName(source);
    int e = fs_->copy(from, dest);
    if (e != 0) {
        int32_t code = windowsErrorCode(e);
        // A destination that already exists is reported as ShortWrite.
        failOS(e == EEXIST ? err::ShortWrite : nameErrorNr(code), osfn::Open, code);
        return;
    }
    // The source is deleted by its resolved name, and a failure is reported by IsamFileDelete.
    if (deleteSource) {
        IsamFile f;
        IsamFileInit(f, from);
        IsamFileDelete(f);
    }
}

// "a.dat;a.idx" gives "a.dat" and "a.idx", "x;y;z" gives "x" and "y", and a name without ';' is
// used for both files.
void IsamEngine::IsamSplitNames(const std::string& fbName, std::string& datName, std::string& ixName)
{
    auto semi = fbName.find(';');
    if (semi == std::string::npos) {
        datName = fbName;
        ixName = fbName;
        return;
    }
    datName = fbName.substr(0, semi);
    auto second = fbName.find(';', semi + 1);
    ixName = fbName.substr(semi + 1, second == std::string::npos ? std::string::npos : second - semi - 1);
}

// "cust.dat" with "idx" gives "cust.idx", "cust." gives "cust.idx", and "db.v1/cust" gives
// "db.v1/cust.idx".
std::string IsamEngine::IsamForceExtension(const std::string& name, const std::string& ext)
{
    auto dot = name.rfind('.');
    // A dot counts only in the last path component ("/" and "\" both separate folders).
    if (dot != std::string::npos && name.find_first_of("/\\", dot) == std::string::npos)
        return name.substr(0, dot + 1) + ext;
    return name + "." + ext;
}

} // namespace tavrel::isam
