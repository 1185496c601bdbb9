// Network mode: stations sharing a fileblock keep out of each other's way with byte-range locks on the dialog
// file (a write lock over every station slot, a read lock on the own slot, a presence byte per station) and on
// the data file (record locks), and tell each other through their slots which headers and keys they changed.
//
// The locks are open-file-description locks: they conflict between processes and between two descriptors of
// one process, fail at once when taken, and may lie beyond the end of a file. They do not stop reads or writes;
// the engine reaches shared data only under the locks of the protocol, and where a read of a locked range would
// have to fail, the lock is looked at first.
#include "isam/bytes.h"
#include "isam/engine.h"

#include <algorithm>

namespace tavrel::isam {

namespace {
constexpr uint16_t SlotMarker = 2000;

// A change set is a bitmap: element i is bit i % 8 of byte i / 8. An element past the end of the
// set reads as absent.
bool hasElement(const std::vector<uint8_t>& set, int i)
{
    const size_t byte = size_t(i) / 8;
    return byte < set.size() && (set[byte] >> (i % 8) & 1) != 0;
}

void addElement(std::vector<uint8_t>& set, int i)
{
    const size_t byte = size_t(i) / 8;
    // Elements beyond the set's length are dropped silently, so the set never grows.
    if (byte < set.size()) set[byte] = static_cast<uint8_t>(set[byte] | 1 << (i % 8));
}

int32_t ownSlot(const IsamNetSupport& n)
{
    // Station slots start at offset 3 of the dialog file, one SetLen-byte slot per station number.
    // With SetLen 4, station 2's slot lies at bytes 11 to 14, and slot 0 at bytes 3 to 6.
    return 3 + int32_t(n.LocalWSNr) * n.SetLen;
}
} // namespace

bool IsamEngine::IsamRangeLockedByOther(int handle, int64_t start, int64_t length)
{
    // Only lock mode 2 with a valid handle asks the file system; a failed test counts as not
    // locked.
    if (lockMode_ != 2 || handle < 0) return false;
    bool other = false;
    return fs_->testRange(handle, start, length, other) == 0 && other;
}

// ---- Record locks

void IsamEngine::IsamLockRec(IsamFileBlock* fb, int32_t refNr)
{
    if (IsamEnter(fb, 0) && fb->NSP) {
        auto& l = fb->NSP->LockedRecs;
        if (std::find(l.begin(), l.end(), refNr) == l.end()) {
            // A record's lock covers the first 4 bytes of its slot in the data file: record 5 with
            // slot length 100 locks bytes 500 to 503.
            const int64_t pos = int64_t(refNr) * fb->DID[0].SlotLength;
            // The number is listed before the lock is tried. It is removed again when the lock
            // fails, and also when the position does not fit in 32 bits.
            l.push_back(refNr);
            if (pos < 0 || pos > INT32_MAX || !IsamLockRange(fb->DatF.Handle_, static_cast<int32_t>(pos), 4, 64, 768)) {
                l.pop_back();
                fail(err::RecordLockBusy);
            }
        }
    }
    IsamLeave(fb);
}

void IsamEngine::IsamUnLockRec(IsamFileBlock* fb, int32_t refNr)
{
    if (IsamEnter(fb, 0) && fb->NSP) {
        auto& l = fb->NSP->LockedRecs;
        auto it = std::find(l.begin(), l.end(), refNr);
        if (it != l.end()) {
            // The last entry takes the place of the one removed.
            *it = l.back();
            l.pop_back();
            const int64_t pos = int64_t(refNr) * fb->DID[0].SlotLength;
            // The entry is already gone from the list even when the unlock fails.
            if (!IsamUnlockRange(fb->DatF.Handle_, static_cast<int32_t>(pos), 4)) fail(err::RecordUnlock);
        }
    }
    IsamLeave(fb);
}

void IsamEngine::IsamUnLockAllRecs(IsamFileBlock* fb)
{
    if (IsamEnter(fb, 0) && fb->NSP) {
        // Each call removes the front entry, so the loop ends when the list is empty or after the
        // first failed unlock.
        while (IsamSuccess && !fb->NSP->LockedRecs.empty())
            IsamUnLockRec(fb, fb->NSP->LockedRecs.front());
    }
    IsamLeave(fb);
}

bool IsamEngine::IsamRecIsLocked(IsamFileBlock* fb, int32_t refNr)
{
    bool locked = false;
    if (IsamEnter(fb, 0) && fb->NSP) {
        const auto& l = fb->NSP->LockedRecs;
        locked = std::find(l.begin(), l.end(), refNr) != l.end();
    }
    IsamLeave(fb);
    return locked;
}

bool IsamEngine::IsamAnyRecIsLocked(IsamFileBlock* fb)
{
    bool locked = false;
    if (IsamEnter(fb, 0) && fb->NSP) locked = !fb->NSP->LockedRecs.empty();
    IsamLeave(fb);
    return locked;
}

// ---- Fileblock locks

bool IsamEngine::IsamFileBlockIsLocked(IsamFileBlock* fb) const
{
    // These queries read only the state kept by the lock calls and touch no file.
    return isLive(fb) && fb->NSP && fb->NSP->Locked;
}

bool IsamEngine::IsamFileBlockIsReadLocked(IsamFileBlock* fb) const
{
    return isLive(fb) && fb->NSP && fb->NSP->ReadLocked;
}

uint16_t IsamEngine::IsamDialogID(IsamFileBlock* fb) const
{
    return isLive(fb) && fb->NSP ? fb->NSP->LocalWSNr : 0;
}

void IsamEngine::IsamLockFileBlock(IsamFileBlock* fb)
{
    // Nothing happens when the fileblock is already write locked or when every station opened it
    // read-only.
    if (IsamEnter(fb, 0) && fb->NSP && !fb->NSP->AllStationsReadOnly && !fb->NSP->Locked) {
        IsamNetSupport& n = *fb->NSP;
        const int h = fb->DiaF.Handle_;
        bool ok = true;
        // The station's own read lock lies inside the range about to be write locked, so it is
        // released first; a failure there ends the attempt.
        if (n.ReadLocked) {
            ok = IsamUnlockRange(h, ownSlot(n), n.SetLen);
            if (ok)
                n.ReadLocked = false;
            else
                fail(err::FileBlockUnlock);
        }
        // The write lock covers every station's slot, from offset 3 for DiaLenM3 bytes. No other
        // station can then take its own slot to sync, or post a change set.
        if (ok && !IsamLockRange(h, 3, n.DiaLenM3, 64, 3072)) {
            fail(err::WriteLockBusy);
            ok = false;
        }
        if (ok) {
            // With the write lock held, the sync reads the own slot without taking it separately.
            // A save fileblock then begins a fresh log.
            IsamSyncFileBlock(fb, true);
            if (IsamSuccess && fb->SaveFB) IsamStartNewLog(fb);
            // On failure the write lock is given back while the error that caused the failure is
            // kept.
            if (!IsamSuccess) {
                IsamErrorSnapshot s = IsamSaveError();
                IsamUnlockRange(h, 3, n.DiaLenM3);
                IsamRestoreError(s);
            } else {
                n.Locked = true;
                // HeaderWritten is cleared, so the next change set names only headers written
                // under this lock.
                for (auto& d : fb->DID)
                    d.HeaderWritten = false;
            }
        }
    }
    IsamLeave(fb);
}

void IsamEngine::IsamReadLockFileBlock(IsamFileBlock* fb)
{
    if (IsamEnter(fb, 0) && fb->NSP && !fb->NSP->AllStationsReadOnly) {
        IsamNetSupport& n = *fb->NSP;
        // A held write lock is turned back first: the change set is posted for the other stations
        // and the write lock is released. The read lock is then taken through a sync.
        if (n.Locked) {
            if (!fb->ReadOnlyFB) IsamWriteChangeSet(fb);
            if (IsamSuccess) {
                if (IsamUnlockRange(fb->DiaF.Handle_, 3, n.DiaLenM3)) {
                    n.Locked = false;
                    // Clearing DataBuffered in network mode makes the next change set empty until
                    // data is buffered again.
                    if (netMode_) fb->DataBuffered = false;
                } else {
                    fail(err::FileBlockUnlock);
                }
            }
        }
        // The read lock is the lock on the own slot, which IsamSyncFileBlock takes and keeps when
        // it succeeds.
        if (IsamSuccess && !n.Locked && !n.ReadLocked) {
            IsamSyncFileBlock(fb, false);
            // IoError from the sync, which includes a busy own slot, is reported as ReadLockBusy.
            if (IsamSuccess)
                n.ReadLocked = true;
            else if (IsamErrorNr == err::IoError)
                fail(err::ReadLockBusy);
        }
    }
    IsamLeave(fb);
}

void IsamEngine::IsamUnLockFileBlock(IsamFileBlock* fb)
{
    if (IsamEnter(fb, 0) && fb->NSP && !fb->NSP->AllStationsReadOnly) {
        IsamNetSupport& n = *fb->NSP;
        if (n.Locked) {
            if (!fb->ReadOnlyFB) IsamWriteChangeSet(fb);
            if (IsamSuccess) {
                if (IsamUnlockRange(fb->DiaF.Handle_, 3, n.DiaLenM3)) {
                    n.Locked = false;
                    if (netMode_) fb->DataBuffered = false;
                } else {
                    fail(err::FileBlockUnlock);
                }
            }
        } else if (n.ReadLocked) {
            if (IsamUnlockRange(fb->DiaF.Handle_, ownSlot(n), n.SetLen))
                n.ReadLocked = false;
            else
                fail(err::FileBlockUnlock);
        }
    }
    IsamLeave(fb);
}

// ---- Station numbers

uint16_t IsamEngine::IsamGetStationNr(int diaHandle, uint16_t supNrOfWS)
{
    // With no station numbers to hand out, the search cannot start.
    if (supNrOfWS == 0) {
        fail(err::NoStationNr);
        return 0;
    }
    random_->reseed(clock_->seed());
    // Example with supNrOfWS 5 and a start of 3: the numbers tried are 3, 2, 1, 5 and 4.
    const int s = 1 + int(random_->next(supNrOfWS));
    // From the random start downwards, then from the top down to just above the start.
    for (int i = 0; i < supNrOfWS; ++i) {
        int n = s - i;
        if (n < 1) n += supNrOfWS;
        // Station n is the single byte StationByte - n. The first such byte that can be locked
        // stays locked until IsamReleaseStationNr frees it.
        if (IsamLockRange(diaHandle, StationByte - n, 1, 0, 0)) return static_cast<uint16_t>(n);
    }
    fail(err::NoStationNr);
    return 0;
}

bool IsamEngine::IsamStationsFree(int diaHandle)
{
    // The probe lock succeeds only when no other descriptor holds a lock in the 65535 bytes from
    // StationProbe; it is dropped at once.
    if (!IsamLockRange(diaHandle, StationProbe, 65535, 0, 0)) return false;
    IsamUnlockRange(diaHandle, StationProbe, 65535);
    return true;
}

void IsamEngine::IsamReleaseStationNr(int diaHandle, uint16_t n)
{
    if (!IsamUnlockRange(diaHandle, StationByte - n, 1)) fail(err::StationRelease);
}

// ---- Change sets

std::vector<uint8_t> IsamEngine::IsamBuildChangeSet(IsamFileBlock* fb)
{
    IsamNetSupport& n = *fb->NSP;
    std::vector<uint8_t> set(n.SetLen, 0);
    // After a repair under a write lock, every element is posted once and the flag is cleared.
    if (n.SaveFileBlockRepaired) {
        n.SaveFileBlockRepaired = false;
        return std::vector<uint8_t>(n.SetLen, 0xFF);
    }
    if (!fb->DataBuffered) return set;
    // Element NrOfKeys + 1 marks the set as carrying changes. With 3 keys it is element 4, and
    // elements 0 to 3 name the headers to reload.
    addElement(set, fb->NrOfKeys + 1);
    for (int i = 0; i <= fb->NrOfKeys; ++i)
        if (fb->DID[size_t(i)].HeaderModified || fb->DID[size_t(i)].HeaderWritten) addElement(set, i);
    return set;
}

void IsamEngine::IsamPostChangeSet(IsamFileBlock* fb, const std::vector<uint8_t>& set)
{
    IsamNetSupport& n = *fb->NSP;
    bool allSet = true;
    // When every header is named, the old slots need not be read: each other station's slot
    // becomes exactly the new set.
    for (int i = 0; i <= fb->NrOfKeys && allSet; ++i)
        allSet = hasElement(set, i);
    // Marker and slot area in one piece: the marker at offset 1, the slots from offset 3.
    std::vector<uint8_t> area(size_t(2 + n.DiaLenM3), 0);
    if (!allSet) {
        // Otherwise the current slots are read, so changes still pending for other stations are
        // kept and the new set is merged into them.
        IsamReadAt(fb->DiaF, 3, n.DiaLenM3, area.data() + 2);
        if (!IsamSuccess) return;
    }
    putU16(area.data(), SlotMarker);
    // Slot 0 belongs to no station and stays as it is.
    for (int station = 1; station <= n.SupNrOfWS; ++station) {
        // Each other station's slot gains the set's elements, while the local slot is zeroed.
        uint8_t* slot = area.data() + 2 + size_t(station) * n.SetLen;
        for (size_t b = 0; b < n.SetLen; ++b)
            slot[b] = station == n.LocalWSNr ? 0 : static_cast<uint8_t>(slot[b] | (b < set.size() ? set[b] : 0));
    }
    // The marker written at offset 1 has the same value as the tag that ends a save log, so a
    // posted slot area also reads as a finished log.
    IsamWriteAt(fb->DiaF, 1, static_cast<int32_t>(area.size()), area.data());
}

void IsamEngine::IsamWriteChangeSet(IsamFileBlock* fb)
{
    IsamNetSupport& n = *fb->NSP;
    std::vector<uint8_t> set;
    // A save fileblock posts every element, so other stations reload all headers.
    if (fb->SaveFB) {
        set.assign(n.SetLen, 0xFF);
    } else {
        if (!fb->DataBuffered) return;
        // The set is built before IsamWriteAllChanges moves key headers from HeaderModified to
        // HeaderWritten. Because both flags count, no header is left out.
        set = IsamBuildChangeSet(fb);
        IsamWriteAllChanges(fb, false);
        if (!IsamSuccess) return;
        IsamDIDRec& d0 = fb->DID[0];
        if (!d0.HeaderModified && !d0.HeaderWritten) {
            const uint8_t zero = 0; // only the dirty mark changes
            // With an unchanged key-0 header, only a single byte at offset 20 of the data file is
            // written instead of the whole header.
            IsamWriteAt(fb->DatF, 20, 1, &zero);
            if (IsamSuccess) IsamPostChangeSet(fb, set);
            return;
        }
        IsamWriteHeader(fb, 0, 0);
        if (!IsamSuccess) return;
    }
    fb->DID[0].HeaderModified = false;
    IsamPostChangeSet(fb, set);
}

void IsamEngine::IsamApplyChangeSet(IsamFileBlock* fb, const std::vector<uint8_t>& set)
{
    IsamNetSupport& n = *fb->NSP;
    // Without element NrOfKeys + 1 the set carries no changes, and nothing is read.
    if (!hasElement(set, fb->NrOfKeys + 1)) return;
    if (!fb->ReadOnlyFB) {
        const std::vector<uint8_t> zeros(n.SetLen, 0);
        // The own slot is emptied before reloading, so a later sync does not apply the same
        // changes again. Read-only fileblocks leave it alone.
        IsamWriteAt(fb->DiaF, ownSlot(n), n.SetLen, zeros.data());
    }
    for (int i = 0; IsamSuccess && i <= fb->NrOfKeys; ++i) {
        if (!hasElement(set, i)) continue;
        IsamReadHeader(fb, i);
        // Key 0 needs only its header. The other keys also lose their cached search path and their
        // pages.
        if (!IsamSuccess || i == 0) continue;
        IsamDIDRec& d = fb->DID[size_t(i)];
        if (!checkedKeyHeader(fb, i)) break;
        d.PathValid = false;
        d.PathDepth = 0;
        // MaxPages grows to the key's highest slot, so IsamGetPage accepts pages another station
        // added.
        fb->MaxPages = std::max(fb->MaxPages, d.HighestSlot);
        IsamDropKeyPages(fb, i);
    }
    // After a failure, ReloadAll makes the next sync treat every header as changed.
    if (!IsamSuccess) n.ReloadAll = true;
}

void IsamEngine::IsamSyncFileBlock(IsamFileBlock* fb, bool writeLocked)
{
    IsamNetSupport& n = *fb->NSP;
    const int h = fb->DiaF.Handle_;
    std::vector<int32_t> othersTaken;
    // Releases the other stations' slots that were taken for a rebuild.
    auto releaseOthers = [&] {
        for (int32_t at : othersTaken)
            IsamUnlockRange(h, at, n.SetLen);
        othersTaken.clear();
    };
    // Under a write lock the locks belong to the caller and stay. Otherwise the own slot and any
    // borrowed slots are released, keeping the error number and the OS error.
    auto failed = [&] {
        if (writeLocked) return;
        IsamErrorSnapshot s = IsamSaveError();
        int32_t os = IsamOSError;
        IsamUnlockRange(h, ownSlot(n), n.SetLen);
        releaseOthers();
        IsamRestoreError(s);
        IsamOSError = os;
    };
    // Without the write lock, the own slot is locked first; on success that lock stays held as the
    // fileblock's read lock.
    if (!writeLocked && !IsamLockRange(h, ownSlot(n), n.SetLen, 64, 768)) {
        fail(err::IoError);
        failed();
        return;
    }
    uint8_t head[3] = {};
    IsamReadAt(fb->DiaF, 0, 3, head);
    // The slot area is valid only when the marker has been written at offset 1.
    bool valid = IsamSuccess && getU16(head + 1) == SlotMarker;
    std::vector<uint8_t> slot(n.SetLen, 0);
    if (valid) {
        IsamReadAt(fb->DiaF, ownSlot(n), n.SetLen, slot.data());
        valid = IsamSuccess;
    }
    // An IoError aborts. A read that fails with any other error leaves valid false and falls
    // through to the rebuild below.
    if (!IsamSuccess && IsamErrorNr == err::IoError) {
        failed();
        return;
    }
    if (valid) {
        // ReloadAll, left behind by a failed apply, turns the slot into the full set once.
        if (n.ReloadAll) {
            slot.assign(n.SetLen, 0xFF);
            n.ReloadAll = false;
        }
        IsamApplyChangeSet(fb, slot);
        if (!IsamSuccess) failed();
        return;
    }
    // No valid slot area (new, emptied, or a save log left behind): it is set up again, which needs every
    // other station's slot.
    IsamResetError();
    if (!writeLocked) {
        // Slot 0 and every other station's slot are locked, so no station syncs or posts while the
        // area is rebuilt; under the write lock they are already covered.
        for (int st = 0; st <= n.SupNrOfWS; ++st) {
            if (st == n.LocalWSNr) continue;
            const int32_t at = 3 + st * int32_t(n.SetLen);
            if (!IsamLockRange(h, at, n.SetLen, 0, 0)) {
                fail(err::WriteLockBusy);
                failed();
                return;
            }
            othersTaken.push_back(at);
        }
    }
    IsamRecoverFileBlock(fb);
    const std::vector<uint8_t> all(n.SetLen, 0xFF);
    if (IsamSuccess) IsamApplyChangeSet(fb, all);
    if (IsamSuccess) {
        // A save fileblock under the write lock defers the posting: SaveFileBlockRepaired makes
        // the next built change set the full set.
        if (writeLocked && fb->SaveFB)
            n.SaveFileBlockRepaired = true;
        else
            IsamPostChangeSet(fb, all);
    }
    if (!IsamSuccess) {
        failed();
        return;
    }
    // On success the own slot lock stays as the read lock, and only the borrowed slots are given
    // back.
    releaseOthers();
}

} // namespace tavrel::isam
