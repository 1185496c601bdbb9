/*
 * Holds the engine's program-wide machinery: error classes, construction over real or borrowed
 * primitives, engine start and stop, the call frame each operation runs inside, and the
 * reference-counted registry of byte-range locks. IsamEnter clears the result, then checks the
 * started flag, the fileblock, the write rules and the key number, and may take the station read
 * lock through IsamSyncFileBlock. IsamLeave maps I/O errors and gives that read lock back while
 * keeping the call's own result. Range locks reach the operating system only on the first take and
 * last release of a range, and only in lock mode 2.
 */
#include "isam/engine.h"

#include <algorithm>

namespace tavrel::isam {

// Maps an error number to 0 success, 1 not found, 2 the lock, access and drive conditions listed
// in the switch, 3 repaired, 4 anything else.
int IsamErrorClassOf(int32_t n)
{
    if (n == 0) return 0;
    if (n == err::FileNotFound || (n >= err::NotFoundFirst && n <= err::NotFoundLast) || n == err::NoSaveName) return 1;
    switch (n) {
    case err::PathNotFound:
    case err::ReadOnlyWrite:
    case err::DriveNotReady:
    case err::NoStationNr:
    case err::WriteLockBusy:
    case err::ReadLockBusy:
    case err::RecordLockBusy:
    case err::OpenLockBusy:
    case err::StationsPresent:
    case err::NetAccessBusy:
    case err::IoOnShared:
    case err::TempReadLock:
        return 2;
    default:
        break;
    }
    if (n >= err::RepairedFirst && n <= err::RepairedLast) return 3;
    return 4;
}

// The raw pointers point into the owned objects, which works only because the owning members are
// declared, and so initialised, before them.
IsamEngine::IsamEngine()
    : ownFs_(std::make_unique<PosixFileSystem>()), ownClock_(std::make_unique<SystemClock>()),
      ownRandom_(std::make_unique<StdRandom>()), fs_(ownFs_.get()), clock_(ownClock_.get()), random_(ownRandom_.get())
{
}

// Borrowed primitives: the caller must keep them alive for the engine's whole life.
IsamEngine::IsamEngine(FileSystem& fs, Clock& clock, RandomSource& random) : fs_(&fs), clock_(&clock), random_(&random)
{
}

IsamEngine::~IsamEngine()
{
    // Program exit: the fileblocks of a started engine are closed, errors ignored.
    if (started_) IsamCloseAllFileBlocks();
    // After the close attempt, reset closes without writing any handle still left open, whatever
    // the close reported.
    reset();
}

void IsamEngine::reset()
{
    // Files still open are closed without writing anything.
    for (IsamFileBlock* fb : openList_) {
        for (IsamFile* f : {&fb->DatF, &fb->IndF, &fb->DiaF})
            if (f->Handle_ >= 0) {
                fs_->close(f->Handle_);
                f->Handle_ = -1;
            }
        // A cleared sign makes any pointer a caller still holds fail IsamEnter's sign check.
        fb->ValidSign = 0;
    }
    openList_.clear();
    // Destroys the fileblocks, so it must come after the loop that still reads them.
    owned_.clear();
    lockRegistry_.clear();
    buffers_.clear();
    head_ = 0;
    pageReads_ = 0;
    started_ = false;
    singleUser_ = false;
    netMode_ = false;
    lockMode_ = 0;
    curOSError_ = 0;
    curOSFunction_ = 0;
    IsamResetError();
}

// ---- Result state

void IsamEngine::IsamResetError()
{
    IsamSuccess = true;
    IsamErrorNr = 0;
    IsamOSError = 0;
    IsamOSFunction = 0;
}

void IsamEngine::IsamRecordOSError()
{
    // Only the first OS error since IsamResetError is kept; later failures do not overwrite it.
    if (IsamOSError == 0) {
        IsamOSError = curOSError_;
        IsamOSFunction = curOSFunction_;
    }
}

IsamErrorSnapshot IsamEngine::IsamSaveError() const
{
    // The snapshot keeps only the low 16 bits of IsamOSError, so a restore can lose the high bits.
    return {IsamSuccess, IsamErrorNr, static_cast<uint16_t>(IsamOSError & 0xFFFF), IsamOSFunction};
}

void IsamEngine::IsamRestoreError(const IsamErrorSnapshot& s)
{
    IsamSuccess = s.Success;
    IsamErrorNr = s.ErrorNr;
    IsamOSError = s.OSError;
    IsamOSFunction = s.OSFunction;
}

void IsamEngine::fail(int32_t nr)
{
    IsamSuccess = false;
    IsamErrorNr = nr;
}

void IsamEngine::failOS(int32_t nr, uint16_t function, int32_t osError)
{
    // The current pair is set first because IsamRecordOSError copies it.
    curOSFunction_ = function;
    curOSError_ = osError;
    fail(nr);
    IsamRecordOSError();
}

// ---- Engine start and stop

int IsamEngine::IsamInitEngine(int mode, int pages)
{
    if (started_) {
        fail(err::AlreadyStarted);
        return 0;
    }
    // Checked before anything is cleared, so this refusal leaves the engine untouched.
    if (pages < 8) {
        fail(err::TooFewPages);
        return 0;
    }
    IsamResetError();
    openList_.clear();
    owned_.clear();
    if (mode != 0 && mode != 2) {
        fail(err::UnknownLockMode);
        return 0;
    }
    lockMode_ = mode;
    // Mode 0 is single-user; mode 2 is network mode, the only mode in which osLock and osUnlock
    // reach the file system.
    singleUser_ = mode == 0;
    netMode_ = mode != 0;
    // The pool may give fewer buffers than asked (see bufferLimit); fewer than 8 fails and frees
    // them, otherwise the count is returned.
    int n = IsamAllocBuffers(pages);
    if (n < 8) {
        IsamFreeBuffers();
        fail(err::FewBuffers);
        return 0;
    }
    started_ = true;
    return n;
}

void IsamEngine::IsamExitEngine()
{
    if (!started_) {
        fail(err::NotStarted);
        return;
    }
    IsamResetError();
    IsamCloseAllFileBlocks();
    // If a close fails, the engine stays started with its buffers, so the exit can be called
    // again.
    if (!IsamSuccess) return;
    started_ = false;
    IsamFreeBuffers();
}

bool IsamEngine::isLive(const IsamFileBlock* fb) const
{
    return std::find(openList_.begin(), openList_.end(), fb) != openList_.end();
}

bool IsamEngine::IsamEnter(IsamFileBlock* fb, uint16_t flags, bool noFileBlock)
{
    IsamResetError();
    if (!started_) {
        fail(err::NotStarted);
        return false;
    }
    if (noFileBlock) return true;
    // A pointer the engine does not hold (never opened, or closed and freed) is refused without touching it.
    if (fb == nullptr || !isLive(fb) || fb->ValidSign != FileBlockSign) {
        fail(err::NoFileBlock);
        return false;
    }
    // A fileblock held in memory is read-only as well: what was written would never reach the files.
    if ((flags & frame::Writes) && (fb->ReadOnlyFB || fb->DatF.mem)) {
        fail(err::ReadOnlyWrite);
        return false;
    }
    const bool inMemory = fb->DatF.mem != nullptr;
    if (!inMemory && (flags & frame::WriteLock) && fb->NSP && !fb->NSP->Locked) {
        fail(err::NeedsWriteLock);
        return false;
    }
    if (flags & frame::KeyOp) {
        // The low byte of the flags is the key number, 1 .. NrOfKeys: KeyOp | 3 (0x403) gives key
        // 3.
        int k = flags & 0xFF;
        if (k == 0 || k > fb->NrOfKeys) {
            fail(err::BadKeyNumber);
            return false;
        }
    }
    if (inMemory || !fb->NSP) return true;
    // A call that reads takes the read lock of this station for its duration, and with it the changes
    // other stations announced.
    IsamNetSupport& n = *fb->NSP;
    n.FlagSetReadLocked = false;
    // No read lock is taken when the station already holds the write or read lock, or when all
    // stations open read-only.
    if ((flags & frame::ReadLock) && !n.Locked && !n.ReadLocked && !n.AllStationsReadOnly) {
        IsamSyncFileBlock(fb, false);
        if (!IsamSuccess) {
            // An I/O error while syncing becomes TempReadLock, which is error class 2.
            if (IsamErrorNr == err::IoError) fail(err::TempReadLock);
            return false;
        }
        // Tells IsamLeave that this call took the lock and must release it.
        n.FlagSetReadLocked = true;
    }
    return true;
}

void IsamEngine::IsamLeave(IsamFileBlock* fb, bool noFileBlock)
{
    // Nothing to undo when IsamEnter refused the fileblock or none was used.
    if (!started_ || IsamErrorNr == err::NoFileBlock || noFileBlock) return;
    if (fb == nullptr || !isLive(fb)) return;
    if (IsamErrorNr == err::IoError && fb->ReadOnlyFB) fail(err::IoOnShared);
    if (!fb->NSP) return;
    // An I/O error on a shared file is most often another station at work: worth a retry.
    if (IsamErrorNr == err::IoError) fail(err::IoOnShared);
    IsamNetSupport& n = *fb->NSP;
    if (n.FlagSetReadLocked) {
        const IsamErrorSnapshot s = IsamSaveError();
        const int32_t os = IsamOSError;
        // Station n's slot in the dialog file starts at 3 + n * SetLen: station 2 with SetLen 10
        // covers bytes 23 .. 32.
        if (IsamUnlockRange(fb->DiaF.Handle_, 3 + int32_t(n.LocalWSNr) * n.SetLen, n.SetLen)) {
            n.FlagSetReadLocked = false;
            IsamRestoreError(s);
            // Restored separately because the snapshot truncates the OS error to 16 bits.
            IsamOSError = os;
        } else {
            // A failed release replaces whatever result the call had.
            fail(err::StationRelease);
        }
    }
}

// ---- Range-lock registry

bool IsamEngine::osLock(int handle, int32_t start, int32_t length, uint16_t step, uint16_t total)
{
    if (lockMode_ != 2) return true;
    int sum = 0;
    // The step is added before each try, and the loop gives up once the sum reaches total: step
    // 100 and total 300 try three times with two delays.
    for (;;) {
        sum += step;
        int e = fs_->lockRange(handle, start, length, true);
        if (e == 0) return true;
        curOSFunction_ = osfn::Lock;
        curOSError_ = windowsErrorCode(e);
        IsamRecordOSError();
        if (sum >= total) return false;
        clock_->delay(step);
    }
}

bool IsamEngine::osUnlock(int handle, int32_t start, int32_t length)
{
    if (lockMode_ != 2) return true;
    int e = fs_->lockRange(handle, start, length, false);
    if (e == 0) return true;
    curOSFunction_ = osfn::Unlock;
    curOSError_ = windowsErrorCode(e);
    IsamRecordOSError();
    return false;
}

bool IsamEngine::IsamLockRange(int handle, int32_t start, int32_t length, uint16_t step, uint16_t total)
{
    // At most 4000 handles, and 4000 ranges per handle, are registered; past that the lock is
    // refused.
    constexpr size_t limit = 4000;
    auto h = lockRegistry_.find(handle);
    if (h != lockRegistry_.end()) {
        auto r = h->second.find(start);
        if (r != h->second.end()) {
            // The same start with another length is refused without asking the operating system.
            if (r->second.Length != length) return false;
            ++r->second.Uses;
            return true;
        }
        if (h->second.size() >= limit) return false;
    } else if (lockRegistry_.size() >= limit) {
        return false;
    }
    if (!osLock(handle, start, length, step, total)) return false;
    // Registered only after the operating-system lock succeeded, with one use.
    lockRegistry_[handle][start] = RangeEntry{length, 1};
    return true;
}

bool IsamEngine::IsamUnlockRange(int handle, int32_t start, int32_t length)
{
    auto h = lockRegistry_.find(handle);
    if (h == lockRegistry_.end()) return false;
    auto r = h->second.find(start);
    if (r == h->second.end() || r->second.Length != length) return false;
    // Nested takes only count down; only the last release unlocks in the operating system.
    if (r->second.Uses > 1) {
        --r->second.Uses;
        return true;
    }
    // If the unlock fails, the entry stays registered with one use.
    if (!osUnlock(handle, start, length)) return false;
    h->second.erase(r);
    return true;
}

bool IsamEngine::IsamReleaseHandleLocks(int handle)
{
    auto h = lockRegistry_.find(handle);
    if (h == lockRegistry_.end()) return true;
    auto& ranges = h->second;
    // Unlocks from the highest start down, ignoring use counts; on a failure the remaining ranges
    // stay registered.
    while (!ranges.empty()) {
        auto last = std::prev(ranges.end());
        if (!osUnlock(handle, last->first, last->second.Length)) return false;
        ranges.erase(last);
    }
    lockRegistry_.erase(h);
    return true;
}

void IsamEngine::IsamFreeLockRegistry()
{
    // Forgets every range without unlocking anything in the operating system.
    lockRegistry_.clear();
}

int32_t IsamEngine::IsamRegisteredUseCount(int handle, int32_t start) const
{
    auto h = lockRegistry_.find(handle);
    if (h == lockRegistry_.end()) return 0;
    auto r = h->second.find(start);
    return r == h->second.end() ? 0 : r->second.Uses;
}

} // namespace tavrel::isam
