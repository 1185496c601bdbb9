// Fileblocks: the data file (.DAT) with its header and free-slot chain, the key headers of the index file, the
// dialog file at open, and the record operations.

#include "isam/bytes.h"
#include "isam/engine.h"

#include <algorithm>
#include <climits>

namespace tavrel::isam {

namespace {

// Data file header values as read, before they are trusted.
struct DataHeader
{
    // -1 marks an empty free chain; any other value must name a slot from 1 to HighestSlot.
    int32_t FreeHead = -1;
    int32_t FreeCount = 0;
    int32_t HighestSlot = 0;
    int32_t SlotLength = 0;
    int NrOfKeys = 0;
    uint8_t Dirty = 0;
};

// The header sits at the start of slot 0: free head at offset 0, free count at 4, highest slot at
// 8, slot length at 12, key count in one byte at 16, and the dirty byte at 20.
DataHeader decodeDataHeader(const uint8_t* b)
{
    DataHeader h;
    h.FreeHead = getI32(b + 0);
    h.FreeCount = getI32(b + 4);
    h.HighestSlot = getI32(b + 8);
    h.SlotLength = getI32(b + 12);
    h.NrOfKeys = b[16];
    h.Dirty = b[20];
    return h;
}

// A data header whose counts cannot describe any data file.
bool dataHeaderSound(const DataHeader& h)
{
    // Slot 0 holds the header itself, so a slot shorter than the header cannot exist.
    if (h.SlotLength < DataHeaderSize) return false;
    if (h.HighestSlot < 0 || h.FreeCount < 0 || h.FreeCount > h.HighestSlot) return false;
    // A head of 0 is rejected as well, because slot 0 is the header and never lies on the chain.
    if (h.FreeHead != -1 && (h.FreeHead < 1 || h.FreeHead > h.HighestSlot)) return false;
    // The last slot's end must fit a 32-bit offset. For example, 1,000,000 slots of 4096 bytes
    // reach 4,097,004,096 and are rejected.
    if ((int64_t(h.HighestSlot) + 1) * h.SlotLength > INT32_MAX) return false;
    return true;
}

void decodeKeyHeader(const uint8_t* b, IsamDIDRec& d)
{
    d.FreeHead = getI32(b + 0);
    d.FreeCount = getI32(b + 4);
    d.HighestSlot = getI32(b + 8);
    d.SlotLength = getI32(b + 12);
    d.RootPage = getI32(b + 16);
    d.DupKeys = b[20] != 0;
    d.KeyCount = getI32(b + 22);
    d.PageItems = getU16(b + 26);
    // A stored 0 reads as a full page. This also keeps the later divide by PageItems off zero.
    if (d.PageItems == 0) d.PageItems = MaxPageItems;
}

} // namespace

// Data slot nr lies at nr times SlotLength. Index pages are interleaved: block nr holds page nr of
// every key, each at its KeyOffset. With key slots of 100 and 200 bytes, BlockLen is 300, and page
// 3 of key 2 lies at 3*300+100 = 1000.
int64_t IsamEngine::slotPosition(const IsamFileBlock* fb, int k, int32_t nr) const
{
    if (k == 0) return int64_t(nr) * fb->DID[0].SlotLength;
    return int64_t(nr) * fb->BlockLen + fb->DID[size_t(k)].KeyOffset;
}

// ---- Headers

void IsamEngine::IsamReadHeader(IsamFileBlock* fb, int k, uint8_t* dirtyMark)
{
    uint8_t b[KeyHeaderSize] = {};
    if (k == 0) {
        IsamReadAt(fb->DatF, 0, DataHeaderSize, b);
        if (!IsamSuccess) return;
        DataHeader h = decodeDataHeader(b);
        // Beyond being sound, the header must still agree with the open fileblock's key count and
        // slot length. Otherwise a change by someone else is reported as DataHeaderInconsistent.
        if (!dataHeaderSound(h) || h.NrOfKeys != fb->NrOfKeys || h.SlotLength != fb->DID[0].SlotLength) {
            fail(err::DataHeaderInconsistent);
            return;
        }
        IsamDIDRec& d = fb->DID[0];
        d.FreeHead = h.FreeHead;
        d.FreeCount = h.FreeCount;
        d.HighestSlot = h.HighestSlot;
        // The dirty byte is handed out only on request; the caller's block keeps no copy of it.
        if (dirtyMark) *dirtyMark = h.Dirty;
        return;
    }
    IsamDIDRec& d = fb->DID[size_t(k)];
    IsamReadAt(fb->IndF, d.KeyOffset, KeyHeaderSize, b);
    if (!IsamSuccess) return;
    decodeKeyHeader(b, d);
}

// Mirrors the decode layout. The data image carries the key count in four bytes at 16 and a
// cleared dirty byte. A key image carries its root page, the duplicate flag, the key count and the
// page size.
std::array<uint8_t, KeyHeaderSize> IsamEngine::IsamHeaderImage(IsamFileBlock* fb, int k) const
{
    std::array<uint8_t, KeyHeaderSize> b{};
    const IsamDIDRec& d = fb->DID[size_t(k)];
    putI32(b.data() + 0, d.FreeHead);
    putI32(b.data() + 4, d.FreeCount);
    putI32(b.data() + 8, d.HighestSlot);
    putI32(b.data() + 12, d.SlotLength);
    if (k == 0) {
        putI32(b.data() + 16, fb->NrOfKeys);
        b[20] = 0;
    } else {
        putI32(b.data() + 16, d.RootPage);
        b[20] = d.DupKeys ? 1 : 0;
        b[21] = 0;
        putI32(b.data() + 22, d.KeyCount);
        putU16(b.data() + 26, d.PageItems);
    }
    return b;
}

void IsamEngine::IsamWriteHeader(IsamFileBlock* fb, int k, uint8_t dirtyMark)
{
    auto b = IsamHeaderImage(fb, k);
    if (k == 0) {
        // Only the data header carries the dirty byte, at offset 20. Key headers live at their
        // KeyOffset in block 0 of the index.
        b[20] = dirtyMark;
        IsamWriteAt(fb->DatF, 0, DataHeaderSize, b.data());
    } else {
        IsamWriteAt(fb->IndF, fb->DID[size_t(k)].KeyOffset, KeyHeaderSize, b.data());
    }
}

// Only the first change after a flush acts. Without a save log, a 1 goes straight into the on-disk
// dirty byte, so a crash before the next header write shows up at open as a defective index. A
// header write with 0 clears it again.
void IsamEngine::IsamMarkDirty(IsamFileBlock* fb)
{
    if (fb->DataBuffered) return;
    fb->DataBuffered = true;
    if (!fb->SaveFB) {
        const uint8_t one = 1;
        IsamWriteAt(fb->DatF, 20, 1, &one);
    }
}

// ---- Free-slot chains (records of the data file, pages of a key)

void IsamEngine::IsamAllocSlot(IsamFileBlock* fb, int k, int32_t& nr)
{
    IsamDIDRec& d = fb->DID[size_t(k)];
    IsamFile& f = k == 0 ? fb->DatF : fb->IndF;
    d.HeaderModified = true;
    if (d.FreeHead == -1) {
        // A full slot range is reported as a write I/O error.
        if (d.HighestSlot == INT32_MAX) {
            failOS(err::IoError, osfn::Write, 112);
            return;
        }
        d.SlotReused = false;
        d.HighestSlot += 1;
        nr = d.HighestSlot;
        // MaxPages counts the blocks present for all keys together. Only the first key to reach a
        // new page number zero-fills that block: with MaxPages 5, key 2 taking page 6 adds block
        // 6, and key 1 taking page 6 later finds it already there.
        if (k > 0 && d.HighestSlot > fb->MaxPages) {
            IsamZeroFill(f, int64_t(fb->MaxPages + 1) * fb->BlockLen, fb->BlockLen);
            if (IsamSuccess)
                fb->MaxPages += 1;
            else
                d.HighestSlot -= 1;
        }
        return;
    }
    // A head outside the slots, or a count of zero with a head present, counts as a damaged chain.
    if (d.FreeHead > 0 && d.FreeHead <= d.HighestSlot && d.FreeCount > 0) {
        nr = d.FreeHead;
        uint8_t b[4];
        // A free slot's first 4 bytes hold the next link.
        IsamReadAt(f, slotPosition(fb, k, nr), 4, b);
        if (!IsamSuccess) return;
        int32_t next = getI32(b);
        // The slot taken must not be its own successor, or it would be handed out again.
        if (next != 0 && next != nr && next <= d.HighestSlot && next >= -1) {
            d.FreeHead = next;
            d.SlotReused = true;
            d.FreeCount -= 1;
            return;
        }
    }
    fail(err::FreeChainDamaged);
}

// Pushes the slot onto the head of the chain, with its link holding the old head. The link is
// written before the header fields change, so a failed write leaves the chain as it was. The slot
// number is not range-checked here.
void IsamEngine::IsamFreeSlot(IsamFileBlock* fb, int32_t nr, int k)
{
    IsamDIDRec& d = fb->DID[size_t(k)];
    IsamFile& f = k == 0 ? fb->DatF : fb->IndF;
    d.HeaderModified = true;
    uint8_t b[4];
    putI32(b, d.FreeHead);
    IsamWriteAt(f, slotPosition(fb, k, nr), 4, b);
    if (!IsamSuccess) return;
    d.FreeHead = nr;
    d.FreeCount += 1;
}

// ---- Flushing

void IsamEngine::IsamFlushData(IsamFileBlock* fb)
{
    IsamDIDRec& d = fb->DID[0];
    // Without a save log the header is rewritten on every flush, and always with a cleared dirty
    // byte.
    if (d.HeaderModified || !fb->SaveFB) {
        d.HeaderModified = false;
        d.HeaderWritten = true;
        IsamWriteHeader(fb, 0, 0);
        if (!IsamSuccess) return;
    }
    bool flushed = false;
    IsamFlushFile(fb->DatF, flushed, false);
}

void IsamEngine::IsamFlushIndex(IsamFileBlock* fb)
{
    bool flushed = false;
    if (fb->NrOfKeys > 0) IsamFlushFile(fb->IndF, flushed, false);
}

void IsamEngine::IsamFlushDialog(IsamFileBlock* fb, bool positionAtEnd)
{
    bool flushed = false;
    IsamFlushFile(fb->DiaF, flushed, false);
    // Seeking to the end places the next log entry after what is already there.
    if (!IsamSuccess || !positionAtEnd) return;
    int32_t size = 0;
    IsamFileSize(fb->DiaF, size);
    if (IsamSuccess) IsamFileSeek(fb->DiaF, size);
}

// ---- Create and delete

void IsamEngine::IsamCreateFileBlock(const std::string& fbName, int32_t recordLength, int nrOfKeys,
                                     const std::vector<IsamKeyDef>& keyDefs)
{
    if (!IsamEnter(nullptr, 0, true)) return;
    int32_t error = 0;
    if (recordLength < DataHeaderSize) error = err::RecordTooShort;
    // When both checks fail, the key-count error is the one reported.
    if (nrOfKeys > MaxKeys || nrOfKeys < 0) error = err::TooManyKeys;
    if (error != 0) {
        fail(error);
        return;
    }
    // Whatever existed under the name is removed first. Any errors from that, such as files that
    // do not exist, are discarded.
    IsamDeleteFileBlock(fbName);
    IsamResetError();

    std::string datName, ixName;
    IsamSplitNames(fbName, datName, ixName);
    IsamFileBlock fb;
    fb.NrOfKeys = static_cast<uint8_t>(nrOfKeys);
    // Entry 0 describes the data file and entries 1 to n describe the keys.
    fb.DID.assign(size_t(nrOfKeys) + 1, IsamDIDRec{});
    IsamFileInit(fb.DatF, IsamForceExtension(datName, DataExtension));
    IsamFileInit(fb.IndF, IsamForceExtension(ixName, "IX"));

    IsamFileCreate(fb.DatF, false);
    if (!IsamSuccess) return;
    IsamDIDRec& d0 = fb.DID[0];
    d0.FreeHead = -1;
    d0.FreeCount = 0;
    d0.HighestSlot = 0;
    d0.SlotLength = recordLength;
    d0.HeaderModified = true;
    // The whole slot 0 is zeroed, then the header is written over its start.
    IsamZeroFill(fb.DatF, 0, recordLength);
    if (IsamSuccess) IsamWriteHeader(&fb, 0, 0);
    bool indexCreated = false;
    if (IsamSuccess && nrOfKeys > 0) {
        IsamFileCreate(fb.IndF, false);
        indexCreated = IsamSuccess;
        for (int k = 1; IsamSuccess && k <= nrOfKeys; ++k) {
            IsamDIDRec& d = fb.DID[size_t(k)];
            IsamKeyDef def = size_t(k - 1) < keyDefs.size() ? keyDefs[size_t(k - 1)] : IsamKeyDef{};
            if (def.Length < 1 || def.Length > MaxKeyLength) {
                fail(err::BadKeyLength);
                break;
            }
            d.KeyLength = def.Length;
            // A page holds PageItems entries of key length plus 9 bytes, plus 6 bytes.
            // checkedKeyHeader inverts exactly this at open.
            d.SlotLength = MaxPageItems * (d.KeyLength + 9) + 6;
            // The keys' page regions follow one another inside each block, in key order.
            d.KeyOffset = fb.BlockLen;
            fb.BlockLen += d.SlotLength;
            d.KeyCount = 0;
            d.PageItems = MaxPageItems;
            d.FreeHead = -1;
            d.FreeCount = 0;
            d.HighestSlot = 0;
            d.RootPage = 0;
            d.DupKeys = def.Dup;
            d.HeaderModified = true;
        }
        // Block 0 is zeroed and becomes the header block, holding each key's header at its offset.
        if (IsamSuccess) IsamZeroFill(fb.IndF, 0, fb.BlockLen);
        for (int k = 1; IsamSuccess && k <= nrOfKeys; ++k)
            IsamWriteHeader(&fb, k, 0);
    }
    // Close what was created; on failure remove it again, keeping the first error.
    IsamErrorSnapshot result = IsamSaveError();
    // The OS error is kept apart from the snapshot and restored by hand.
    int32_t firstOSError = IsamOSError;
    if (indexCreated) IsamFileClose(fb.IndF);
    IsamFileClose(fb.DatF);
    // When creating succeeded but a close failed, the close's error stands as the result.
    if (result.Success && !IsamSuccess) return; // a failed close is the result
    IsamRestoreError(result);
    IsamOSError = firstOSError;
    // On failure the new files are deleted. Errors from the deletions are dropped and the first
    // error comes back.
    if (!result.Success) {
        IsamFileDelete(fb.DatF);
        if (indexCreated) IsamFileDelete(fb.IndF);
        IsamRestoreError(result);
        IsamOSError = firstOSError;
    }
}

void IsamEngine::IsamDeleteFileBlock(const std::string& fbName)
{
    std::string datName, ixName;
    IsamSplitNames(fbName, datName, ixName);
    IsamFile f;
    IsamFileInit(f, IsamForceExtension(ixName, "IX"));
    // Missing index and dialog files are not errors; only the data file's deletion sets the
    // result.
    IsamFileDelete(f);
    IsamResetError();
    IsamFileInit(f, IsamForceExtension(datName, "DIA"));
    IsamFileDelete(f);
    IsamResetError();
    IsamFileInit(f, IsamForceExtension(datName, DataExtension));
    IsamFileDelete(f);
}

// ---- Open and close

bool IsamEngine::checkedKeyHeader(IsamFileBlock* fb, int k)
{
    IsamDIDRec& d = fb->DID[size_t(k)];
    if (d.PageItems > MaxPageItems) {
        fail(err::TooManyPageItems);
        return false;
    }
    // Scaling by 10000 turns the page size back into the key length. Ten items of 20-byte keys
    // make a 296-byte page: (2,960,000 - 60,000)/10 - 90,000 = 200,000, so the length is 20. A
    // 297-byte page leaves 201,000 and fails as not a multiple.
    int64_t g = (int64_t(d.SlotLength) * 10000 - 60000) / d.PageItems - 90000;
    if (g % 10000 != 0) {
        fail(err::PageSizeNotMultiple);
        return false;
    }
    // Only key lengths from 1 to 50 pass.
    if (g > 500000 || g < 10000) {
        fail(err::KeyLengthOutOfRange);
        return false;
    }
    d.KeyLength = static_cast<uint8_t>(g / 10000);
    // Counts and page numbers that no tree can have make the index defective (it is rebuilt).
    if (int64_t(d.PageItems) * (d.KeyLength + 9) + 6 != d.SlotLength || d.PageItems < 2 || d.HighestSlot < 0 ||
        d.FreeCount < 0 || d.FreeCount > d.HighestSlot || d.RootPage < 0 || d.RootPage > d.HighestSlot ||
        d.KeyCount < 0 || (d.FreeHead != -1 && (d.FreeHead < 1 || d.FreeHead > d.HighestSlot))) {
        fail(err::IndexDefective);
        return false;
    }
    return true;
}

void IsamEngine::openDataAndIndex(IsamFileBlock*& result, const std::string& datName, const std::string& ixName,
                                  bool net, bool readOnly, bool inMemory)
{
    // The result stays null until success. The unique_ptr frees the block on every early return
    // and is moved into owned_ only at the end.
    result = nullptr;
    auto owner = std::make_unique<IsamFileBlock>();
    IsamFileBlock* fb = owner.get();
    IsamFileInit(fb->DatF, IsamForceExtension(datName, DataExtension));
    IsamFileInit(fb->IndF, IsamForceExtension(ixName, "IX"));
    IsamFileInit(fb->DiaF, "");
    IsamFileOpen(fb->DatF, net, readOnly, inMemory);
    if (!IsamSuccess) return;
    // Without network support no other station writes the data file: a walk in slot order may read ahead.
    fb->DatF.readAhead = !net;

    // Closes whatever is open without losing the error that caused the abort.
    auto closeAll = [&] {
        IsamErrorSnapshot s = IsamSaveError();
        int32_t os = IsamOSError;
        if (fb->IndF.Handle_ >= 0) IsamFileClose(fb->IndF);
        if (fb->DatF.Handle_ >= 0) IsamFileClose(fb->DatF);
        IsamRestoreError(s);
        IsamOSError = os;
    };

    uint8_t b[KeyHeaderSize] = {};
    IsamReadAt(fb->DatF, 0, DataHeaderSize, b);
    if (!IsamSuccess) {
        closeAll();
        return;
    }
    DataHeader h = decodeDataHeader(b);
    // Too many keys is tested before soundness, so it is reported in preference to an inconsistent
    // header.
    if (h.NrOfKeys > MaxKeys) {
        fail(err::HeaderTooManyKeys);
        closeAll();
        return;
    }
    if (!dataHeaderSound(h)) {
        fail(err::DataHeaderInconsistent);
        closeAll();
        return;
    }
    fb->NrOfKeys = static_cast<uint8_t>(h.NrOfKeys);
    fb->DID.assign(size_t(fb->NrOfKeys) + 1, IsamDIDRec{});
    IsamDIDRec& d0 = fb->DID[0];
    d0.FreeHead = h.FreeHead;
    d0.FreeCount = h.FreeCount;
    d0.HighestSlot = h.HighestSlot;
    d0.SlotLength = h.SlotLength;
    d0.KeyOffset = 0;

    if (fb->NrOfKeys > 0) {
        IsamFileOpen(fb->IndF, net, readOnly, inMemory);
        if (!IsamSuccess) {
            // A failed index open is reported as a defective index, except when handles ran out,
            // which is a resource shortage rather than damage.
            if (IsamErrorNr != err::TooManyOpenFiles) IsamErrorNr = err::IndexDefective;
            closeAll();
            return;
        }
    }
    fb->MaxPages = 0;
    fb->BlockLen = 0;
    for (int k = 1; k <= fb->NrOfKeys; ++k) {
        IsamDIDRec& d = fb->DID[size_t(k)];
        // Each key's header lies in block 0 where the previous key's region ends, so the offsets
        // come from the running BlockLen.
        d.KeyOffset = fb->BlockLen;
        IsamReadAt(fb->IndF, d.KeyOffset, KeyHeaderSize, b);
        if (!IsamSuccess) {
            // An index file too short for its key headers is defective.
            if (IsamErrorNr == err::ShortRead) IsamErrorNr = err::IndexDefective;
            closeAll();
            return;
        }
        decodeKeyHeader(b, d);
        if (!checkedKeyHeader(fb, k)) {
            closeAll();
            return;
        }
        // BlockLen is kept below half the 32-bit range.
        if (int64_t(fb->BlockLen) + d.SlotLength > INT32_MAX / 2) {
            fail(err::IndexDefective);
            closeAll();
            return;
        }
        fb->BlockLen += d.SlotLength;
        // MaxPages is the highest page of any key, because every key shares the same block
        // numbers.
        fb->MaxPages = std::max(fb->MaxPages, d.HighestSlot);
        d.PathDepth = 0;
        d.HeaderModified = false;
        d.SlotReused = false;
        d.PathValid = false;
        d.ResearchAllowed = true;
    }
    if (fb->NrOfKeys > 0) {
        // Every page a header names must lie inside the file.
        int32_t size = 0;
        IsamFileSize(fb->IndF, size);
        if (!IsamSuccess) {
            closeAll();
            return;
        }
        // The file must hold blocks 0 to MaxPages: with MaxPages 4 and BlockLen 300, at least 1500
        // bytes.
        if ((int64_t(fb->MaxPages) + 1) * fb->BlockLen > size) {
            fail(err::IndexDefective);
            closeAll();
            return;
        }
    }
    // A dirty byte of 1 means data changed without a closing header write, so the index may not
    // match the data.
    if (h.Dirty == 1) {
        fail(err::IndexDefective);
        closeAll();
        return;
    }
    fb->DataBuffered = false;
    openList_.push_back(fb);
    owned_.push_back(std::move(owner));
    result = fb;
}

void IsamEngine::destroyFileBlock(IsamFileBlock* fb)
{
    IsamDropPages(fb);
    fb->ValidSign = 0;
    // Clearing ValidSign first marks the block dead. Erasing its owner then frees it, so the
    // pointer must not be used afterwards.
    openList_.erase(std::remove(openList_.begin(), openList_.end(), fb), openList_.end());
    owned_.erase(std::remove_if(owned_.begin(), owned_.end(), [&](const auto& p) { return p.get() == fb; }),
                 owned_.end());
}

void IsamEngine::IsamOpenFileBlock(IsamFileBlock*& fb, const std::string& fbName, bool readOnly,
                                   bool allStationsReadOnly, bool save, bool net, bool inMemory)
{
    // The caller's pointer is cleared up front and is set only by a full success.
    fb = nullptr;
    if (!IsamEnter(nullptr, 0, true)) return;
    openFileBlockPrim(fb, fbName, readOnly, allStationsReadOnly, save, net, inMemory);
    IsamLeave(nullptr, true);
}

void IsamEngine::openFileBlockPrim(IsamFileBlock*& result, const std::string& fbName, bool readOnly,
                                   bool allStationsReadOnly, bool save, bool net, bool inMemory)
{
    // All-stations read-only implies read-only, and read-only turns off the save log. A dialog
    // file is needed in network use unless every station only reads; otherwise it is needed only
    // for the save log.
    if (allStationsReadOnly) readOnly = true;
    if (readOnly) save = false;
    const bool netmode = netMode_ && net;
    const bool stationLocking = netmode && !allStationsReadOnly;
    const bool diaNeeded = net ? !allStationsReadOnly : save;
    std::string datName, ixName;
    IsamSplitNames(fbName, datName, ixName);

    IsamFile dia;
    IsamFileInit(dia, IsamForceExtension(datName, "DIA"));
    bool diaExisted = true;
    bool diaCreated = false;
    IsamFileOpen(dia, netmode, readOnly, false);
    if (!IsamSuccess) {
        // Only a missing dialog file is tolerated; any other open error aborts.
        if (IsamErrorNr != err::FileNotFound) return;
        diaExisted = false;
        IsamResetError();
        if (diaNeeded) {
            if (readOnly) {
                fail(err::ReadOnlyDialog);
                return;
            }
            IsamFileCreate(dia, false);
            if (!IsamSuccess) return;
            diaCreated = true;
            const uint8_t zero = 0;
            // A new dialog file starts as a single zero byte, which later counts as a fresh file
            // (state 1). It is reopened in the station's mode.
            IsamWriteAt(dia, 0, 1, &zero);
            if (IsamSuccess) IsamFileClose(dia);
            if (IsamSuccess) IsamFileOpen(dia, netmode, false, false);
            if (!IsamSuccess) {
                IsamErrorSnapshot s = IsamSaveError();
                if (dia.Handle_ >= 0) IsamFileClose(dia);
                IsamFileDelete(dia);
                IsamRestoreError(s);
                return;
            }
        }
    }
    auto undoDialog = [&] {
        IsamErrorSnapshot s = IsamSaveError();
        int32_t os = IsamOSError;
        // Closing the dialog file gives back the open lock and the station number with it.
        if (dia.Handle_ >= 0) IsamFileClose(dia);
        if (diaCreated) IsamFileDelete(dia);
        IsamRestoreError(s);
        IsamOSError = os;
        // An I/O error while opening a shared fileblock is most often another station at work.
        if (netmode && IsamErrorNr == err::IoError) IsamErrorNr = err::OpenLockBusy;
    };
    // Opening and initialising are done one station at a time.
    if (dia.Handle_ >= 0 && stationLocking && !IsamLockRange(dia.Handle_, 3, 1, 64, 3072)) {
        fail(err::OpenLockBusy);
        undoDialog();
        return;
    }

    IsamFileBlock* fb = nullptr;
    openDataAndIndex(fb, datName, ixName, netmode, readOnly, inMemory);
    if (!IsamSuccess) {
        undoDialog();
        return;
    }
    auto undoAll = [&] {
        IsamErrorSnapshot s = IsamSaveError();
        int32_t os = IsamOSError;
        if (fb->NrOfKeys > 0 && fb->IndF.Handle_ >= 0) IsamFileClose(fb->IndF);
        if (fb->DatF.Handle_ >= 0) IsamFileClose(fb->DatF);
        fb->DiaF = IsamFile{};
        fb->NSP.reset();
        destroyFileBlock(fb);
        IsamRestoreError(s);
        IsamOSError = os;
        undoDialog();
    };

    // One bit for the data file and each key, rounded up to bytes. Three keys need 1 byte. Seven
    // keys need 8 bits and get 2 bytes; eight keys also get 2.
    const int32_t setLen = ((fb->NrOfKeys + 1) / 8) + 1;
    // Three leading bytes, then six slots in network mode or one otherwise. With 1-byte sets in
    // network mode this gives 9 bytes.
    int32_t diaLen = setLen * ((netMode_ ? 5 : 0) + 1) + 3;
    int diaState = 0;
    int32_t diaSize = 0;
    if (diaExisted) {
        IsamFileSize(dia, diaSize);
        if (!IsamSuccess) {
            undoAll();
            return;
        }
        bool valid = false;
        if (diaSize >= 3) {
            uint8_t m[3];
            IsamReadAt(dia, 0, 3, m);
            if (!IsamSuccess) {
                undoAll();
                return;
            }
            // A valid slot file: several slots in network mode, one otherwise.
            const int32_t slots = (diaSize - 3) / setLen;
            // With 1-byte sets, a 9-byte file holds 6 slots and is valid in network mode, but not
            // otherwise.
            valid = getU16(m + 1) == 2000 && (diaSize - 3) % setLen == 0 && (netmode ? slots > 1 : slots == 1);
        }
        // The states are: 0 valid, 1 a fresh single byte, 2 anything else, which leads to recovery
        // below. A valid file keeps its own length.
        diaState = valid ? 0 : (diaSize == 1 ? 1 : 2);
        if (valid) diaLen = diaSize;
        // A dialog file that must be rewritten cannot be when opening read-only.
        if (diaState != 0 && readOnly && (diaNeeded || diaSize != 1)) {
            fail(err::ReadOnlyDialog);
            undoAll();
            return;
        }
    } else {
        diaState = diaNeeded ? 1 : 0;
    }

    // A dialog file set up anew needs every other station gone.
    if (diaState != 0 && stationLocking && !IsamStationsFree(dia.Handle_)) {
        fail(err::StationsPresent);
        undoAll();
        return;
    }

    fb->DiaF = dia;
    fb->ReadOnlyFB = readOnly;
    fb->SaveFB = save;
    fb->NSP = nullptr;
    fb->ValidSign = FileBlockSign;
    if (net) {
        fb->NSP = std::make_unique<IsamNetSupport>();
        IsamNetSupport& n = *fb->NSP;
        n.AllStationsReadOnly = allStationsReadOnly;
        n.DiaLenM3 = diaLen - 3;
        n.SetLen = static_cast<uint16_t>(setLen);
        // One slot is not counted as a station: 6 slots give 5 stations.
        n.SupNrOfWS = static_cast<uint16_t>(n.DiaLenM3 / setLen - 1);
        n.LocalWSNr = 0;
        if (netmode && !allStationsReadOnly) {
            n.LocalWSNr = IsamGetStationNr(dia.Handle_, n.SupNrOfWS);
            if (!IsamSuccess) {
                undoAll();
                return;
            }
        }
    }

    if (diaState == 2) {
        // Recovery may replace DiaF, so the local copy is synced for the undo steps.
        IsamRecoverFileBlock(fb);
        if (!IsamSuccess) {
            dia = fb->DiaF;
            undoAll();
            return;
        }
        dia = fb->DiaF;
        diaState = 1;
    }
    if (diaState == 1 && net) {
        // Writes a set of setLen bytes with all bits on.
        IsamPostChangeSet(fb, std::vector<uint8_t>(size_t(setLen), 0xFF)); // the slot area and its marker
        bool flushed = false;
        // The log is flushed to disk here only for save-logged blocks in single-user use.
        if (IsamSuccess && save && singleUser_) IsamFlushFile(fb->DiaF, flushed, false);
        if (!IsamSuccess) {
            undoAll();
            return;
        }
    }
    // Releases the one-station-at-a-time open lock taken above.
    if (stationLocking && !IsamUnlockRange(dia.Handle_, 3, 1)) {
        fail(err::OpenLockRelease);
        undoAll();
        return;
    }

    // No dialog file is needed: it is closed and, when writable, a file left from before is
    // deleted.
    if (!diaNeeded) {
        if (dia.Handle_ >= 0) {
            IsamFileClose(dia);
            if (!IsamSuccess) {
                undoAll();
                return;
            }
            if (!readOnly && diaExisted) {
                IsamFileDelete(dia);
                if (!IsamSuccess) {
                    undoAll();
                    return;
                }
            }
        }
        fb->DiaF = IsamFile{};
        fb->DiaOpen = false;
    } else if (net) {
        fb->DiaOpen = true; // the station slots
    } else {
        // The save log is appended to: position at its end.
        int32_t size = 0;
        IsamFileSize(fb->DiaF, size);
        if (IsamSuccess) IsamFileSeek(fb->DiaF, size);
        if (!IsamSuccess) {
            dia = fb->DiaF;
            undoAll();
            return;
        }
        fb->DiaOpen = true;
    }
    if (inMemory) {
        // The memory copies are taken once a replayed log has been written back to the files.
        IsamFileToMemory(fb->DatF);
        if (IsamSuccess && fb->NrOfKeys > 0) IsamFileToMemory(fb->IndF);
        if (!IsamSuccess) {
            dia = fb->DiaF;
            undoAll();
            return;
        }
    }
    result = fb;
}

void IsamEngine::IsamCloseFileBlock(IsamFileBlock*& fb)
{
    if (!IsamEnter(fb, 0)) {
        IsamLeave(fb);
        return;
    }
    closeFileBlockPrim(fb);
    IsamLeave(nullptr, true);
}

void IsamEngine::closeFileBlockPrim(IsamFileBlock*& fb)
{
    // A block that is no longer registered and live fails as not open.
    if (!isLive(fb)) {
        fail(err::NotOpen);
        return;
    }
    if (fb->NSP) {
        // A failure to release a lock aborts the close and leaves the block open.
        IsamUnLockAllRecs(fb);
        if (!IsamSuccess) {
            fail(err::CloseRecordLocks);
            return;
        }
        if (fb->NSP->Locked || fb->NSP->ReadLocked) {
            IsamUnLockFileBlock(fb);
            if (!IsamSuccess) {
                fail(err::CloseFileBlockLock);
                return;
            }
        }
    }
    // Nothing can have been written while the files were held in memory, so they are given up first and the
    // closing header goes to the file.
    IsamFileFromMemory(fb->DatF);
    IsamFileFromMemory(fb->IndF);
    // The final header with a cleared dirty byte is written only for writable blocks without a
    // save log, and not while the engine is in network mode with net support. Pending index
    // changes go out first.
    if ((!fb->NSP || !netMode_) && !fb->SaveFB && !fb->ReadOnlyFB) {
        if (fb->NrOfKeys > 0) {
            IsamWriteAllChanges(fb, true);
            if (!IsamSuccess) return;
        }
        IsamWriteHeader(fb, 0, 0);
        if (!IsamSuccess) return;
    }
    // From here every step runs even after a failure. Each error is cleared, and one
    // CloseIncomplete is reported after the block is gone.
    bool failed = false;
    if (fb->NSP && fb->NSP->LocalWSNr != 0) {
        IsamReleaseStationNr(fb->DiaF.Handle_, fb->NSP->LocalWSNr);
        failed |= !IsamSuccess;
        IsamResetError();
    }
    fb->NSP.reset();
    if (fb->DiaOpen && fb->DiaF.Handle_ >= 0) {
        IsamFileClose(fb->DiaF);
        failed |= !IsamSuccess;
        IsamResetError();
    }
    IsamDropPages(fb);
    if (fb->NrOfKeys > 0 && fb->IndF.Handle_ >= 0) {
        IsamFileClose(fb->IndF);
        failed |= !IsamSuccess;
        IsamResetError();
    }
    if (fb->DatF.Handle_ >= 0) {
        IsamFileClose(fb->DatF);
        failed |= !IsamSuccess;
        IsamResetError();
    }
    destroyFileBlock(fb);
    fb = nullptr;
    if (failed) fail(err::CloseIncomplete);
}

void IsamEngine::IsamCloseAllFileBlocks()
{
    bool ok = true;
    int32_t first = 0;
    // Iterates over a copy, since each close removes its block from openList_.
    std::vector<IsamFileBlock*> blocks = openList_;
    for (IsamFileBlock* fb : blocks) {
        IsamFileBlock* p = fb;
        IsamResetError();
        closeFileBlockPrim(p);
        // The first failure is kept as the result, while the remaining blocks are still closed.
        if (!IsamSuccess && ok) {
            ok = false;
            first = IsamErrorNr;
        }
    }
    IsamResetError();
    if (!ok) fail(first);
}

void IsamEngine::IsamFlushFileBlock(IsamFileBlock* fb)
{
    // Only writable blocks that are not save-logged and not held in memory are flushed.
    if (IsamEnter(fb, 0) && !fb->SaveFB && !fb->ReadOnlyFB && !fb->DatF.mem) {
        if (fb->DataBuffered) IsamWriteAllChanges(fb, false);
        if (IsamSuccess) IsamFlushData(fb);
        if (IsamSuccess && fb->NrOfKeys > 0 && fb->DataBuffered) IsamFlushIndex(fb);
        if (IsamSuccess) fb->DataBuffered = false;
    }
    IsamLeave(fb);
}

// ---- Records

void IsamEngine::IsamGetRec(IsamFileBlock* fb, int32_t refNr, void* buffer, bool noReadLock)
{
    if (IsamEnter(fb, noReadLock ? 0 : frame::ReadLock)) {
        const int32_t r = fb->DID[0].SlotLength;
        // Record refNr lies at refNr times SlotLength; the number is not range-checked here.
        IsamReadAt(fb->DatF, int64_t(refNr) * r, r, buffer);
    }
    IsamLeave(fb);
}

void IsamEngine::IsamGetRecLocked(IsamFileBlock* fb, int32_t refNr, void* buffer)
{
    if (IsamEnter(fb, 0)) {
        const int32_t r = fb->DID[0].SlotLength;
        // A lock does not stop a read here, so another station's record lock is looked for first: its first 4
        // bytes are left out as the read of them would fail.
        if (fb->NSP && IsamRangeLockedByOther(fb->DatF.Handle_, int64_t(refNr) * r, 4)) {
            IsamSuccess = false;
            IsamErrorNr = err::IoError;
        } else {
            IsamReadAt(fb->DatF, int64_t(refNr) * r, r, buffer);
        }
        if (!IsamSuccess && IsamErrorNr == err::IoError) {
            // Another station locks the first 4 bytes: the rest of the record can still be read.
            IsamResetError();
            IsamReadAt(fb->DatF, int64_t(refNr) * r + 4, r - 4, static_cast<uint8_t*>(buffer) + 4);
            // The buffer's first 4 bytes are left untouched, and the read counts as failed with
            // RecordLocked.
            if (IsamSuccess) fail(err::RecordLocked);
        }
    }
    IsamLeave(fb);
}

void IsamEngine::IsamGetRecStart(IsamFileBlock* fb, int32_t refNr, int32_t& first4)
{
    // Stays 0 on failure; records in use also begin with 0.
    first4 = 0;
    if (IsamEnter(fb, 0)) {
        uint8_t b[4];
        IsamReadAt(fb->DatF, int64_t(refNr) * fb->DID[0].SlotLength, 4, b);
        if (IsamSuccess) first4 = getI32(b);
    }
    IsamLeave(fb);
}

void IsamEngine::IsamPutRec(IsamFileBlock* fb, int32_t refNr, const void* buffer, bool noLockCheck)
{
    if (IsamEnter(fb, noLockCheck ? frame::Writes : frame::Writes | frame::WriteLock)) {
        // Slot 0 is the header and must not be overwritten as a record.
        if (refNr == 0) {
            fail(err::PutRecordZero);
        } else {
            const int32_t r = fb->DID[0].SlotLength;
            IsamWriteAt(fb->DatF, int64_t(refNr) * r, r, buffer);
            bool flushed = false;
            // With a save log each record write reaches disk at once.
            if (IsamSuccess && fb->SaveFB) IsamFlushFile(fb->DatF, flushed, false);
        }
    }
    IsamLeave(fb);
}

void IsamEngine::IsamAddRec(IsamFileBlock* fb, int32_t& refNr, const void* buffer)
{
    if (IsamEnter(fb, frame::Writes | frame::WriteLock)) addRecPrim(fb, refNr, buffer);
    IsamLeave(fb);
}

void IsamEngine::addRecPrim(IsamFileBlock* fb, int32_t& refNr, const void* buffer)
{
    IsamResetError();
    IsamMarkDirty(fb);
    if (!IsamSuccess) return;
    IsamDIDRec& d = fb->DID[0];
    // The header is imaged before allocation, so the log holds the state the replay restores.
    const auto image = IsamHeaderImage(fb, 0);
    const int32_t oldFreeHead = d.FreeHead;
    int32_t nr = 0;
    IsamAllocSlot(fb, 0, nr);
    bool logged = true;
    if (IsamSuccess && fb->SaveFB) {
        // The logged link is the chain's new head after a reused slot was taken, or NoSlotLink for
        // an appended slot.
        IsamLogHeader(fb, 0, image, d.SlotReused ? d.FreeHead : NoSlotLink);
        if (!IsamSuccess) {
            // An unlogged append gives its slot back.
            if (!d.SlotReused) d.HighestSlot -= 1;
            logged = false;
        } else {
            IsamFlushDialog(fb, true);
            logged = IsamSuccess;
        }
    }
    if (IsamSuccess && logged) {
        const int32_t r = d.SlotLength;
        IsamWriteAt(fb->DatF, int64_t(nr) * r, r, buffer);
        if (!IsamSuccess) {
            IsamErrorSnapshot s = IsamSaveError();
            int32_t os = IsamOSError;
            // A failed record write is undone: a reused slot returns to the head of the chain with
            // its count, and an appended slot is dropped.
            if (d.SlotReused) {
                // The slot goes back onto the chain; its link is written again in case the failed write
                // reached it.
                uint8_t b[4];
                putI32(b, d.FreeHead);
                d.FreeHead = oldFreeHead;
                d.FreeCount += 1;
                IsamResetError();
                IsamWriteAt(fb->DatF, int64_t(nr) * r, 4, b);
            } else {
                d.HighestSlot -= 1;
            }
            IsamRestoreError(s);
            IsamOSError = os;
        } else if (fb->SaveFB) {
            IsamFlushData(fb);
        }
    }
    if (fb->SaveFB) {
        if (IsamSuccess) {
            IsamStartNewLog(fb);
        } else {
            // On any failure the log puts the fileblock back. A successful repair is still
            // reported as AddRepaired, so the caller knows the add failed.
            IsamRecoverFileBlock(fb);
            if (IsamSuccess) fail(err::AddRepaired);
        }
    }
    // refNr changes only on success.
    if (IsamSuccess) refNr = nr;
}

// A slot of the data file is free when it is on the free chain. A record in use begins with 4 zero bytes, and
// no link of the chain is 0, so only slots that start otherwise need the walk.
bool IsamEngine::slotIsFree(IsamFileBlock* fb, int32_t refNr)
{
    IsamDIDRec& d = fb->DID[0];
    uint8_t b[4];
    IsamReadAt(fb->DatF, int64_t(refNr) * d.SlotLength, 4, b);
    if (!IsamSuccess) return false;
    // Zero first bytes mean a record in use, so no walk is needed.
    if (getI32(b) == 0) return false;
    int32_t s = d.FreeHead;
    for (int32_t steps = 0; s != -1; ++steps) {
        if (s == refNr) return true;
        // Following more links than FreeCount allows means the chain loops or is longer than
        // counted, so it is reported as damaged instead of walked forever.
        if (s < 1 || s > d.HighestSlot || steps > d.FreeCount) {
            fail(err::FreeChainDamaged);
            return false;
        }
        IsamReadAt(fb->DatF, int64_t(s) * d.SlotLength, 4, b);
        if (!IsamSuccess) return false;
        s = getI32(b);
    }
    return false;
}

void IsamEngine::IsamDeleteRec(IsamFileBlock* fb, int32_t refNr)
{
    if (IsamEnter(fb, frame::Writes | frame::WriteLock)) deleteRecPrim(fb, refNr);
    IsamLeave(fb);
}

void IsamEngine::deleteRecPrim(IsamFileBlock* fb, int32_t refNr)
{
    IsamResetError();
    IsamDIDRec& d = fb->DID[0];
    // Slot 0, the header, and slots beyond the highest are refused.
    if (refNr < 1 || refNr > d.HighestSlot) {
        fail(err::DeleteOutOfRange);
        return;
    }
    // A slot already on the free chain is not freed again (that would link it to itself).
    if (slotIsFree(fb, refNr)) {
        fail(err::DeleteOutOfRange);
        return;
    }
    // A failed read or a damaged chain in slotIsFree arrives here.
    if (!IsamSuccess) return;
    IsamMarkDirty(fb);
    if (!IsamSuccess) return;
    if (fb->SaveFB) {
        // Freeing the slot overwrites the record's first 4 bytes (its in-use mark) with a link of the free
        // chain, so the log keeps them too: a first entry names the slot as the chain's head with those bytes
        // as its link (the replay writes them back), the second puts the header back as it was. Both go in
        // one write, so a log cut short never holds the first without the second.
        uint8_t mark[4];
        IsamReadAt(fb->DatF, int64_t(refNr) * d.SlotLength, 4, mark);
        if (!IsamSuccess) return;
        const auto image = IsamHeaderImage(fb, 0);
        auto slotImage = image;
        // The first entry's image names refNr as the chain's head in the FreeHead field.
        putI32(slotImage.data(), refNr);
        IsamLogHeaderPair(fb, 0, slotImage, getI32(mark), image, NoSlotLink);
        if (!IsamSuccess) return;
        IsamFlushDialog(fb, true);
    }
    if (IsamSuccess) IsamFreeSlot(fb, refNr, 0);
    if (IsamSuccess && fb->SaveFB) IsamFlushData(fb);
    if (fb->SaveFB) {
        if (IsamSuccess) {
            IsamStartNewLog(fb);
        } else {
            IsamRecoverFileBlock(fb);
            // As with adding, a repaired failure is still reported, as DeleteRepaired.
            if (IsamSuccess) fail(err::DeleteRepaired);
        }
    }
}

int32_t IsamEngine::IsamUsedRecs(IsamFileBlock* fb)
{
    int32_t n = 0;
    // Slots minus free ones: 10 slots with 3 free give 7. Every size query returns 0 on failure.
    if (IsamEnter(fb, frame::ReadLock)) n = fb->DID[0].HighestSlot - fb->DID[0].FreeCount;
    IsamLeave(fb);
    return IsamSuccess ? n : 0;
}

int32_t IsamEngine::IsamFreeRecs(IsamFileBlock* fb)
{
    int32_t n = 0;
    if (IsamEnter(fb, frame::ReadLock)) n = fb->DID[0].FreeCount;
    IsamLeave(fb);
    return IsamSuccess ? n : 0;
}

int32_t IsamEngine::IsamFileLen(IsamFileBlock* fb)
{
    int32_t n = 0;
    // The count includes slot 0, the header.
    if (IsamEnter(fb, frame::ReadLock)) n = fb->DID[0].HighestSlot + 1;
    IsamLeave(fb);
    return IsamSuccess ? n : 0;
}

int32_t IsamEngine::IsamDatRecordSize(IsamFileBlock* fb)
{
    int32_t n = 0;
    if (IsamEnter(fb, 0)) n = fb->DID[0].SlotLength;
    IsamLeave(fb);
    return IsamSuccess ? n : 0;
}

int32_t IsamEngine::IsamKeyRecordSize(IsamFileBlock* fb)
{
    int32_t n = 0;
    if (IsamEnter(fb, 0)) n = fb->BlockLen;
    IsamLeave(fb);
    return IsamSuccess ? n : 0;
}

int32_t IsamEngine::IsamMinimumDatKeys(IsamFileBlock* fb, int32_t space)
{
    int64_t n = 0;
    if (IsamEnter(fb, 0)) {
        const int64_t r = fb->DID[0].SlotLength;
        const int64_t p = fb->NrOfKeys > 0 ? fb->DID[1].PageItems : MaxPageItems;
        const int64_t half = std::max<int64_t>(1, p / 2);
        // Reserves two index blocks and one data slot. Each record then costs its slot plus a
        // share of a block for every half-full page. With 100,000 bytes, 100-byte records,
        // BlockLen 300 and 10 items per page: (100,000 - 600 - 100)/(100 + 60) = 620.
        n = (int64_t(space) - 2 * int64_t(fb->BlockLen) - r) / (r + fb->BlockLen / half);
        if (n < 0) n = 0;
    }
    IsamLeave(fb);
    return IsamSuccess ? static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX)) : 0;
}

int32_t* IsamEngine::IsamDatHighestSlotRef(IsamFileBlock* fb)
{
    int32_t* p = nullptr;
    // Points into the live block, so it is valid only until the fileblock is closed.
    if (IsamEnter(fb, 0)) p = &fb->DID[0].HighestSlot;
    IsamLeave(fb);
    return IsamSuccess ? p : nullptr;
}

} // namespace tavrel::isam
