// The driver's record and key primitives and its public operations, each inside the call frame.
#include "isam/driver.h"
#include "isam/linkkey.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

namespace tavrel::isam {

namespace {
// Keys handed to the engine are limited to their first 50 characters. A 60-character key is cut to
// 50, and a 10-character key passes through unchanged.
std::string cut50(const std::string& k)
{
    return k.size() > 50 ? k.substr(0, 50) : k;
}

// Reads four bytes as a little-endian 32-bit integer, whatever the host byte order. Bytes 01 00 00
// 00 give 1, and FF FF FF FF give -1 after the signed conversion.
int32_t first4(const uint8_t* b)
{
    return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}

// Writes v as four little-endian bytes, the inverse of first4, so first4 on the same place returns
// v again. The caller must provide four writable bytes.
void put32(uint8_t* b, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<uint8_t>(uint32_t(v) >> (8 * i));
}

// A sub-function entered for the duration of one primitive.
struct Sub
{
    // The constructor installs sf as the debug stack's sub-function and keeps the value
    // SetSubFunction returned. The destructor hands that value back, so nested Sub objects unwind
    // in reverse order as their scopes close, early returns included.
    Sub(DebugStack& s, uint16_t sf) : st(s), old(s.SetSubFunction(sf)) {}
    ~Sub() { st.ResetSubFunction(old); }
    // Held by reference, so the debug stack must outlive the Sub. Every use here passes
    // *sh_.ActiveDebugStack.
    DebugStack& st;
    uint16_t old;
};
} // namespace

// Accepts key numbers 1 through NrOfKeys. For 0 or anything above, it pushes BadDriverKeyNr with
// the caller's place and the number and returns false, so callers chain it after f.run() with &&.
bool IFDriver::keyNrValid(uint16_t keyNr, int32_t place)
{
    if (keyNr >= 1 && keyNr <= NrOfKeys) return true;
    push(err::BadDriverKeyNr, place, keyNr);
    return false;
}

// Closing step of the record primitives. The engine error is cleared first, so the IsamSuccess
// test below reflects only the flush. The flush itself runs only when FlushAfterWrite is on and a
// file block is open.
void IFDriver::endStep(int32_t place)
{
    e_.IsamResetError();
    if (FlushAfterWrite && FileBlockPtr) {
        retry([&] { e_.IsamFlushFileBlock(FileBlockPtr); });
        if (!e_.IsamSuccess) pushEngine(place);
    }
}

// ---- Key primitives

void IFDriver::AddKeyPrim(uint16_t keyNr, int32_t ref, const std::string& key)
{
    // The key is cut to 50 characters before it reaches the engine. Any nonzero retry result is
    // reported with the key number and reference, and nothing is undone here.
    Sub s(*sh_.ActiveDebugStack, 216);
    if (retry([&] { e_.IsamAddKey(FileBlockPtr, keyNr, ref, cut50(key)); }) > 0) pushEngine(1, keyNr, ref);
}

void IFDriver::DeleteKeyPrim(uint16_t keyNr, int32_t ref, const std::string& key)
{
    Sub s(*sh_.ActiveDebugStack, 215);
    // The engine gets the reference through the copy r, so the error report below uses the
    // caller's unchanged ref.
    int32_t r = ref;
    if (retry([&] { e_.IsamDeleteKey(FileBlockPtr, keyNr, r, cut50(key)); }) > 0) {
        // A DeleteKeyNotFound result is not treated as an error. It only sets PosErrorDelKey and
        // clears the engine error, so deleting a key that is already gone leaves the error class
        // untouched; any other failure is pushed.
        if (e_.IsamErrorNr == err::DeleteKeyNotFound) {
            sh_.ActiveDebugStack->PosErrorDelKey = true;
            e_.IsamResetError();
        } else {
            pushEngine(1, keyNr, ref);
        }
    }
}

void IFDriver::ChangeKeyPrim(uint16_t keyNr, int32_t ref, const std::string& oldKey, const std::string& newKey)
{
    // Equal old and new keys need no engine work, so the call returns before entering its
    // sub-function.
    if (oldKey == newKey) return;
    Sub s(*sh_.ActiveDebugStack, 150);
    // The new key is added before the old one is removed, and the removal runs only when the add
    // left IFDErrorClass at 0. A failed add therefore keeps the old key in place.
    AddKeyPrim(keyNr, ref, newKey);
    if (sh_.IFDErrorClass == 0) DeleteKeyPrim(keyNr, ref, oldKey);
}

// Finds the next automatic number below the link prefix mainLink. It looks up a key carrying that
// prefix and adds incValue to the number held in the characters after it, never going below
// initValue.
void IFDriver::CreateAKPrim(uint16_t keyNr, const std::string& mainLink, int32_t& autoKey, int32_t initValue,
                            int32_t incValue)
{
    const std::string link = cut50(mainLink);
    std::string probe = link;
    // The probe is the prefix padded to 50 characters with 0xFF bytes, paired with the largest
    // int32 reference and searched with direction -1. Whatever key comes back is checked below for
    // the prefix.
    probe.resize(50, '\xFF');
    int32_t ref = 2147483647;
    const int r = retry([&] { e_.IsamFindKeyAndRef(FileBlockPtr, keyNr, ref, probe, -1); });
    // A retry result of 2 or more is reported as an error. A result of 1 falls through and is
    // handled like a found key without the prefix.
    if (r >= 2) {
        pushEngine(1, keyNr, ref);
        return;
    }
    // The start value is used when the search found nothing or landed on a key that does not begin
    // with the prefix, such as the key of another main link. So the first number under a new
    // prefix is initValue.
    if (r == 1 || probe.size() < link.size() || probe.compare(0, link.size(), link) != 0) {
        e_.IsamResetError();
        autoKey = initValue;
        return;
    }
    // The characters after the prefix are turned back into a number. A value that does not
    // convert, or one where adding incValue would pass 2147483647, gives NoNextAutoNumber and
    // leaves autoKey unchanged. Example: last 2147483640 with increment 10 exceeds 2147483637 and
    // is refused.
    const std::optional<int32_t> last = KeyToLink(probe.substr(link.size()));
    if (!last || int64_t(*last) > 2147483647LL - incValue) {
        push(err::NoNextAutoNumber, 2, keyNr, ref);
        return;
    }
    // Example: last 41, increment 1 and start 100 give max(42, 100) = 100; last 140 gives 141.
    autoKey = std::max<int32_t>(*last + incValue, initValue);
}

// ---- Record primitives

void IFDriver::AddPrim()
{
    Sub s(*sh_.ActiveDebugStack, 164);
    // The first four bytes of the work buffer must be zero before an add. Otherwise
    // AddBufferNotClear is pushed and nothing is written.
    if (first4(WorkBuffer.data()) != 0) {
        push(err::AddBufferNotClear, 1);
        endStep(1);
        return;
    }
    // Each key with an automatic field gets a fresh number, and the loop stops once an error class
    // is set. A negative AutoKey offset marks keys without such a field, as IFDDefineKey leaves
    // them.
    for (uint16_t i = 1; i <= NrOfKeys && sh_.IFDErrorClass == 0; ++i) {
        const KeyDescriptorDef& k = KeyDescr[i - 1];
        if (k.AutoKey < 0) continue;
        const std::string v = BuildKey(WorkBuffer.data(), i);
        // The key minus its last five characters is the main link prefix; a key of five characters
        // or fewer gives an empty prefix. The new number is written back into the buffer, so the
        // keys built later for the engine contain it.
        const std::string mainLink = v.size() > 5 ? v.substr(0, v.size() - 5) : std::string();
        int32_t n = first4(WorkBuffer.data() + k.AutoKey);
        CreateAKPrim(i, mainLink, n, k.Initial, k.Increment);
        put32(WorkBuffer.data() + k.AutoKey, n);
    }
    // Automatic numbers are assigned before the relation check, which runs only with
    // CheckRelations on. An error class from numbering or a missing linked record ends the add
    // before the data record is written.
    if (sh_.IFDErrorClass != 0 || (CheckRelations && !CheckRelationKeyExistance())) {
        endStep(1);
        return;
    }
    // The data record is written first, so the keys have a reference number to point at. If this
    // write fails, no key has been touched yet.
    if (biAddRec() > 0) {
        pushEngine(3, 0, WorkRefNr);
        endStep(1);
        return;
    }
    {
        Sub ks(*sh_.ActiveDebugStack, 163);
        for (uint16_t i = 1; i <= NrOfKeys; ++i) {
            const std::string key = BuildKey(WorkBuffer.data(), i);
            // Keys are added in key order. When key i fails, keys 1 to i-1 are deleted again, the
            // data record is removed and WorkRefNr becomes -1, so a failed add leaves no partly
            // indexed record. Failures during this undo are pushed as well.
            if (retry([&] { e_.IsamAddKey(FileBlockPtr, i, WorkRefNr, key); }) == 0) continue;
            pushEngine(1, i, WorkRefNr);
            Sub us(*sh_.ActiveDebugStack, 162);
            for (uint16_t j = 1; j < i; ++j) {
                int32_t ref = WorkRefNr;
                const std::string kj = BuildKey(WorkBuffer.data(), j);
                if (retry([&] { e_.IsamDeleteKey(FileBlockPtr, j, ref, kj); }) > 0) pushEngine(1, j, WorkRefNr, 4);
            }
            if (biDeleteRec() > 0) pushEngine(2, 0, WorkRefNr, 4);
            WorkRefNr = -1;
            break;
        }
    }
    // SaveWorkBuffer runs only when no error class is set. ChangePrim and DeletePrim later compare
    // the work buffer and WorkRefNr against SaveBuffer and SaveRefNr.
    if (sh_.IFDErrorClass == 0) SaveWorkBuffer();
    Sub es(*sh_.ActiveDebugStack, 161);
    endStep(1);
}

// Reverts up to n key changes in key order, the same order ChangePrim applies them. Each key that
// differs between the work and save buffers is turned back to its saved form until n are done.
void IFDriver::keyUndo(int n)
{
    Sub s(*sh_.ActiveDebugStack, 168);
    int done = 0;
    for (uint16_t i = 1; i <= NrOfKeys && done < n; ++i) {
        const std::string w = BuildKey(WorkBuffer.data(), i);
        const std::string v = BuildKey(SaveBuffer.data(), i);
        if (w == v) continue;
        // The error class is cleared before each revert, so ChangeKeyPrim's own test sees only
        // this revert's outcome. It is then set to the larger of the old and new values, so the
        // error that caused the undo is not lost.
        const int before = sh_.IFDErrorClass;
        sh_.IFDErrorClass = 0;
        ChangeKeyPrim(i, WorkRefNr, w, v);
        const bool failed = sh_.IFDErrorClass != 0;
        sh_.IFDErrorClass = std::max(before, sh_.IFDErrorClass);
        // A revert that fails stops at once with KeyChangeNotUndone for that key. Finishing with
        // fewer than n reverts, because fewer keys differ, gives ChangeUndoIncomplete.
        if (failed) {
            push(err::KeyChangeNotUndone, 1, i, WorkRefNr);
            return;
        }
        ++done;
    }
    if (done < n) push(err::ChangeUndoIncomplete, 2);
}

void IFDriver::ChangePrim()
{
    Sub s(*sh_.ActiveDebugStack, 170);
    // A change needs a current record, meaning a positive WorkRefNr, and a work buffer whose first
    // four bytes are zero.
    if (WorkRefNr <= 0) {
        push(err::ChangeWithoutRecord, 1);
        endStep(1);
        return;
    }
    if (first4(WorkBuffer.data()) != 0) {
        push(err::ChangeBufferNotClear, 2);
        endStep(1);
        return;
    }
    // For variable-length records a set WriteWorkLen is the length compared; otherwise WorkLen is
    // used.
    const uint16_t workLen = VarRec && WriteWorkLen ? WriteWorkLen : WorkLen;
    // An unchanged record on the same reference is not written at all. Only ResetUserWorkLen and
    // endStep still run.
    if (WorkRefNr == SaveRefNr && buffersEqual(WorkBuffer, workLen, SaveBuffer, SaveLen)) {
        ResetUserWorkLen();
        endStep(1);
        return;
    }
    // Only whether any key differs is noted here, and the loop stops at the first difference. The
    // per-key work waits until after the shared-mode checks, so a refused change touches no key.
    bool keysChanged = false;
    for (uint16_t i = 1; i <= NrOfKeys && !keysChanged; ++i)
        keysChanged = BuildKey(WorkBuffer.data(), i) != BuildKey(SaveBuffer.data(), i);
    // In shared mode the stored record is read again and compared through TempBuffer before
    // anything is written.
    if (shared()) {
        // Another station may have changed or deleted the record since it was read here.
        if (biGetRec(WorkRefNr) > 0) {
            // A record deleted meanwhile can be stored again as a new one. This happens only when
            // no external lock or read lock is held and the yes/no callback agrees. Both
            // references are cleared first so the stale reference is not kept.
            if (e_.IsamErrorNr == err::RecordDeleted && !ExternLock && !ExternReadLock) {
                if (FuncYesNoRequest && FuncYesNoRequest(DriverName, IURecDeleted)) {
                    WorkRefNr = SaveRefNr = -1;
                    // AddPrim runs its own endStep, so this path returns without another.
                    AddPrim(); // stored again as a new record
                    return;
                }
                push(err::RecordDeleted, 4, 0, WorkRefNr);
            } else {
                pushEngine(3, 0, TempRefNr);
            }
            ResetUserWorkLen();
            endStep(1);
            return;
        }
        // A stored record that no longer equals SaveBuffer refuses the change with RecordChanged.
        // With ActBuffersOnDataChange on, CopyTempBuffer is called first.
        if (!buffersEqual(TempBuffer, TempLen, SaveBuffer, SaveLen)) {
            if (ActBuffersOnDataChange) CopyTempBuffer();
            push(err::RecordChanged, 5, 0, WorkRefNr);
            ResetUserWorkLen();
            endStep(1);
            return;
        }
        // If the stored record already equals the work buffer, nothing is written.
        if (buffersEqual(TempBuffer, TempLen, WorkBuffer, workLen)) {
            ResetUserWorkLen();
            endStep(1);
            return;
        }
    }
    if (CheckRelations && !CheckRelationKeyExistance()) {
        ResetUserWorkLen();
        endStep(1);
        return;
    }
    // count is the number of keys changed so far, which is how many keyUndo must revert if a later
    // step fails.
    int count = 0;
    if (keysChanged) {
        Sub ks(*sh_.ActiveDebugStack, 169);
        for (uint16_t i = 1; i <= NrOfKeys; ++i) {
            const std::string nw = BuildKey(WorkBuffer.data(), i);
            const std::string ol = BuildKey(SaveBuffer.data(), i);
            if (nw == ol) continue;
            ChangeKeyPrim(i, WorkRefNr, ol, nw);
            // Error class 1 on a key change reverts the keys already changed; class 2 or higher
            // returns without reverting. Example: keys 2 and 4 differ, key 2 changes, key 4 fails
            // with class 1, so keyUndo(1) reverts key 2.
            if (sh_.IFDErrorClass == 1) {
                keyUndo(count);
                ResetUserWorkLen();
                endStep(1);
                return;
            }
            if (sh_.IFDErrorClass >= 2) {
                ResetUserWorkLen();
                endStep(1);
                return;
            }
            ++count;
        }
    }
    // If writing the data record fails after its keys were changed, all count key changes are
    // reverted.
    if (biPutRec() > 0) {
        pushEngine(6, 0, WorkRefNr);
        keyUndo(count);
    } else if (sh_.IFDErrorClass == 0) {
        SaveWorkBuffer();
    }
    Sub es(*sh_.ActiveDebugStack, 167);
    endStep(1);
}

void IFDriver::DeletePrim(IFDPositions position)
{
    Sub s(*sh_.ActiveDebugStack, 186);
    // Only an unmodified current record can be deleted. The work reference and buffer must equal
    // the saved ones before anything else is checked.
    if (WorkRefNr != SaveRefNr || !buffersEqual(WorkBuffer, WorkLen, SaveBuffer, SaveLen)) {
        push(err::DeleteChangedRecord, 1, 0, WorkRefNr);
        endStep(1);
        return;
    }
    if (WorkRefNr <= 0) {
        push(err::DeleteWithoutRecord, 2);
        endStep(1);
        return;
    }
    // In shared mode the stored record is read again. If it is already gone, RecordDeleted is not
    // reported as an error and the call just ends.
    if (shared()) {
        if (biGetRec(WorkRefNr) > 0) {
            // Deleted by another station already: nothing more to do.
            if (e_.IsamErrorNr != err::RecordDeleted) pushEngine(3, 0, TempRefNr);
            endStep(1);
            return;
        }
        // A stored record that no longer equals SaveBuffer blocks the delete with RecordChanged.
        if (!buffersEqual(TempBuffer, TempLen, SaveBuffer, SaveLen)) {
            push(err::RecordChanged, 4, 0, WorkRefNr);
            endStep(1);
            return;
        }
    }
    // With CheckDepExOnDelete on, a dependent driver found by DependentExistPrim blocks the
    // delete. If that search already set an error class, no second error is pushed.
    if (CheckDepExOnDelete && DependentExistPrim()) {
        if (sh_.IFDErrorClass == 0) push(err::DependentRecordsExist, 5, 0, WorkRefNr);
        endStep(1);
        return;
    }
    // The reference is kept in ref, because a successful delete sets WorkRefNr to -1 before
    // repositioning needs it.
    const int32_t ref = WorkRefNr;
    bool failed = false;
    {
        Sub ks(*sh_.ActiveDebugStack, 184);
        for (uint16_t i = 1; i <= NrOfKeys && !failed; ++i) {
            int32_t r = WorkRefNr;
            const std::string k = BuildKey(WorkBuffer.data(), i);
            const int c = retry([&] { e_.IsamDeleteKey(FileBlockPtr, i, r, k); });
            // A key result of 1 only marks PosErrorDelKey and the loop goes on. A result of 2 or
            // more stops the loop, and the data record is then kept.
            if (c == 1) {
                sh_.ActiveDebugStack->PosErrorDelKey = true;
            } else if (c >= 2) {
                pushEngine(1, i, WorkRefNr);
                failed = true;
            }
        }
    }
    if (!failed) {
        Sub rs(*sh_.ActiveDebugStack, 185);
        if (biDeleteRec() > 0) {
            pushEngine(1, 0, WorkRefNr);
        } else {
            // After a successful delete, all three references become -1.
            WorkRefNr = SaveRefNr = TempRefNr = -1;
        }
    }
    if (sh_.IFDErrorClass == 0) {
        // For repositioning, the deleted record's reference is restored as the starting point of
        // the next and previous primitives, while SaveBuffer still holds its contents.
        WorkRefNr = SaveRefNr = ref;
        if (position != IPNone) {
            // Active key 0 means physical order, so positioning walks the data file. A key number
            // above NrOfKeys pushes DeletePositionKey with a place chosen by the position.
            if (ActiveKeyNr == 0) {
                switch (position) {
                case IPEOF:
                    GetLastSequRecPrim();
                    break;
                case IPBOF:
                    GetFirstSequRecPrim();
                    break;
                case IPNextRec:
                    GetNextSequRecPrim();
                    break;
                default:
                    GetPrevSequRecPrim();
                    break;
                }
            } else if (ActiveKeyNr > NrOfKeys) {
                push(err::DeletePositionKey, position == IPEOF       ? 8
                                             : position == IPBOF     ? 9
                                             : position == IPNextRec ? 6
                                                                     : 7);
            } else if (position == IPEOF) {
                // For a key order, IPEOF and IPBOF go to the last and first key. Any other
                // position goes through NextPrevPrim, moving forward only for IPNextRec.
                LastRecPrim(ActiveKeyNr);
            } else if (position == IPBOF) {
                FirstRecPrim(ActiveKeyNr);
            } else {
                NextPrevPrim(ActiveKeyNr, position == IPNextRec);
            }
        }
        // With no repositioning asked for, or when it failed, both references end as -1, so the
        // deleted record never stays current.
        if (sh_.IFDErrorClass > 0 || position == IPNone) WorkRefNr = SaveRefNr = -1;
    }
    Sub es(*sh_.ActiveDebugStack, 183);
    endStep(1);
}

// ---- Positioning

void IFDriver::GetRecAndSetKeyInfo(uint16_t keyNr, int32_t ref, const std::string& key)
{
    // During a secondary link fetch the key position is not recorded and the active key becomes 0.
    // Otherwise the key cut to 50 characters, its reference and the key number are remembered;
    // ActiveKeyNr then tells NextPrevPrim whether it must re-find its position.
    Sub s(*sh_.ActiveDebugStack, 166);
    if (sh_.SecondaryLinkFetch) {
        ActiveKeyNr = 0;
    } else {
        LastUserKey = cut50(key);
        LastKeyRef = ref;
        ActiveKeyNr = keyNr;
    }
    // The record is read even when the position bookkeeping was skipped. A failed read is reported
    // with the key and reference.
    if (hbiGetRec(ref) > 0) pushEngine(1, keyNr, ref);
}

void IFDriver::NextPrevPrim(uint16_t keyNr, bool next)
{
    Sub s(*sh_.ActiveDebugStack, next ? 172 : 173);
    if (WorkRefNr <= 0) {
        push(err::NoCurrentRecord, 1);
        return;
    }
    // The step starts from the key built from SaveBuffer and from SaveRefNr, not from the work
    // buffer, so unsaved edits do not move the position.
    std::string key = BuildKey(SaveBuffer.data(), keyNr);
    int32_t ref = SaveRefNr;
    // When the active key is a different one, the engine is first set to this record's key and
    // reference with direction 0. A result of 1 from that is cleared and the step goes ahead; 2 or
    // more is reported.
    if (ActiveKeyNr != keyNr) {
        if (retry([&] { e_.IsamFindKeyAndRef(FileBlockPtr, keyNr, ref, key, 0); }) >= 2) {
            pushEngine(3, keyNr);
            return;
        }
        e_.IsamResetError();
    }
    // A failed step is pushed and no record is read, so the current record stays as it was.
    if (retry([&] {
            if (next)
                e_.IsamNextKey(FileBlockPtr, keyNr, ref, key);
            else
                e_.IsamPrevKey(FileBlockPtr, keyNr, ref, key);
        }) > 0) {
        pushEngine(4, keyNr);
        return;
    }
    GetRecAndSetKeyInfo(keyNr, ref, key);
}

void IFDriver::FirstRecPrim(uint16_t keyNr)
{
    Sub s(*sh_.ActiveDebugStack, 181);
    // The search starts from an empty key with reference 0, and whatever it returns becomes the
    // current record through GetRecAndSetKeyInfo.
    int32_t ref = 0;
    std::string key;
    if (retry([&] { e_.IsamSearchKeyAndRef(FileBlockPtr, keyNr, ref, key); }) > 0) {
        pushEngine(2, keyNr);
        return;
    }
    GetRecAndSetKeyInfo(keyNr, ref, key);
}

void IFDriver::LastRecPrim(uint16_t keyNr)
{
    Sub s(*sh_.ActiveDebugStack, 182);
    int32_t ref = 0;
    std::string key;
    // The last record is reached by clearing the key's position and then stepping backwards. The
    // backward step runs only when the clear succeeded, and the IsamSuccess test covers whichever
    // call ran last.
    if (retry([&] { e_.IsamClearKey(FileBlockPtr, keyNr); }) == 0)
        retry([&] { e_.IsamPrevKey(FileBlockPtr, keyNr, ref, key); });
    if (!e_.IsamSuccess) {
        pushEngine(2, keyNr);
        return;
    }
    GetRecAndSetKeyInfo(keyNr, ref, key);
}

int32_t IFDriver::FileLenPrim()
{
    // -1 is both the start value and the failure result, so callers test fl < 0.
    int32_t fl = -1;
    if (retry([&] { fl = e_.IsamFileLen(FileBlockPtr); }) > 0) {
        pushEngine(1);
        return -1;
    }
    return fl;
}

void IFDriver::GetFirstSequRecPrim()
{
    Sub s(*sh_.ActiveDebugStack, 205);
    int32_t n = 0;
    // The search starts from 0. When it finds nothing, pushSequStop reports it with n as left by
    // the search.
    if (!iFindNextValidRec(n)) {
        pushSequStop(n, 1);
        return;
    }
    if (hbiGetRec(n) > 0) pushEngine(2, 0, n);
}

void IFDriver::GetLastSequRecPrim()
{
    Sub s(*sh_.ActiveDebugStack, 206);
    const int32_t fl = FileLenPrim();
    if (fl < 0) return;
    // The backward search for the last record starts at the file length minus one. Example: length
    // 10 starts at 9.
    int32_t p = fl - 1;
    if (!iFindPrevValidRec(p)) {
        push(err::NoFurtherSequRec, 2);
        return;
    }
    if (hbiGetRec(p) > 0) pushEngine(3, 0, p);
}

void IFDriver::GetPrevSequRecPrim()
{
    Sub s(*sh_.ActiveDebugStack, 207);
    if (WorkRefNr <= 0) {
        push(err::NoSequRecPosition, 1);
        return;
    }
    const int32_t fl = FileLenPrim();
    if (fl < 0) return;
    // The backward search starts one below the smaller of the file length and the current
    // reference. Example: length 10 with WorkRefNr 12 starts at 9; WorkRefNr 5 starts at 4.
    int32_t p = std::min(fl, WorkRefNr) - 1;
    if (!iFindPrevValidRec(p)) {
        push(err::NoFurtherSequRec, 3);
        return;
    }
    if (hbiGetRec(p) > 0) pushEngine(4, 0, p);
}

void IFDriver::GetNextSequRecPrim()
{
    Sub s(*sh_.ActiveDebugStack, 208);
    if (WorkRefNr <= 0) {
        push(err::NoSequRecPosition, 1);
        return;
    }
    // The forward search is given the current reference itself.
    int32_t n = WorkRefNr;
    if (!iFindNextValidRec(n)) {
        pushSequStop(n, 2);
        return;
    }
    if (hbiGetRec(n) > 0) pushEngine(4, 0, n);
}

// Looks for a valid record near found and leaves it in found. nfsd 0 accepts only found itself, a
// positive nfsd searches forward and a negative one backwards; tryOtherDir allows the opposite
// direction when the first one fails.
bool IFDriver::FindSequRecStartPrim(int32_t& found, int nfsd, bool tryOtherDir)
{
    Sub s(*sh_.ActiveDebugStack, 218);
    // A non-positive reference can never be a record position, whatever the direction.
    if (found <= 0) {
        push(err::NoFurtherSequRec, 1);
        return false;
    }
    if (nfsd == 0) {
        if (iThisRecIsValid(found)) return true;
        push(err::NoFurtherSequRec, 1);
        return false;
    }
    const int32_t fl = FileLenPrim();
    if (fl < 0) return false;
    // A start beyond the file is clamped to the last position. Example: found 25 with file length
    // 20 becomes 19.
    if (found >= fl) found = fl - 1;
    const int32_t start = found;
    bool ok = false;
    if (nfsd > 0) {
        // The forward search is handed start - 1, and at the last position (fl - 1) it is not run
        // at all. A forward request there therefore fails, or turns backwards when tryOtherDir is
        // set.
        if (start != fl - 1) found = start - 1;
        ok = start != fl - 1 && iFindNextValidRec(found);
        if (!ok && tryOtherDir) {
            found = start;
            ok = iFindPrevValidRec(found);
        }
    } else {
        found = start;
        ok = iFindPrevValidRec(found);
        if (!ok && tryOtherDir) {
            found = start;
            if (start != fl - 1) {
                found = start - 1;
                ok = iFindNextValidRec(found);
            }
        }
    }
    if (ok) return true;
    push(err::NoFurtherSequRec, 3);
    return false;
}

// ---- Public operations: settings and buffers (no files needed)

void IFDriver::IFDDefineKey(uint16_t keyNr, uint16_t keyLen, bool allowDup)
{
    Frame f(*this, 0x1029);
    if (f.run() && keyNrValid(keyNr, 1)) {
        // Key length must be 1 to 50, the same limit cut50 puts on engine keys. The descriptor is
        // replaced as a whole, so earlier settings such as an automatic field or a name do not
        // survive a redefinition.
        if (keyLen > 50)
            push(err::KeyLengthTooLarge, 2, keyNr);
        else if (keyLen == 0)
            push(err::KeyLengthZero, 3, keyNr);
        else
            KeyDescr[keyNr - 1] = KeyDescriptorDef{true, static_cast<uint8_t>(keyLen), allowDup, -1, 1, 1, {}};
    }
    f.exit(false);
}

void IFDriver::IFDSetKeyName(uint16_t keyNr, const std::string& name)
{
    Frame f(*this, 0x1087);
    // Names longer than 255 characters are cut.
    if (f.run() && keyNrValid(keyNr, 1)) KeyDescr[keyNr - 1].Name = name.substr(0, 255);
    f.exit(false);
}

std::string IFDriver::IFDGetKeyName(uint16_t keyNr)
{
    Frame f(*this, 0x1088);
    std::string r;
    // An invalid key number pushes the error and returns an empty name.
    if (f.run() && keyNrValid(keyNr, 1)) r = KeyDescr[keyNr - 1].Name;
    f.exit(false);
    return r;
}

void IFDriver::IFDSetUserCompare(BufferCompareFunc compare)
{
    Frame f(*this, 0x102D);
    // The compare function is moved in; IFDResetUserCompare sets it back to empty.
    if (f.run()) ProcCompBuffers = std::move(compare);
    f.exit(false);
}

void IFDriver::IFDResetUserCompare()
{
    Frame f(*this, 0x102E);
    if (f.run()) ProcCompBuffers = nullptr;
    f.exit(false);
}

void IFDriver::IFDSetReadOnlyMode(bool readOnly, bool allReadOnly)
{
    Frame f(*this, 0x107F);
    if (f.run()) {
        // The mode cannot change while the file block still shows a file lock, a read lock or
        // locked records. An open file is closed first, and the flags change only if closing
        // raised no error. AllReadOnly also sets ReadOnly.
        if (LockIsLeft()) {
            push(err::ModeChangeWhileLocked, 1);
        } else {
            if (FileBlockPtr) CloseFilePrim(-1);
            if (sh_.IFDErrorClass == 0) {
                AllReadOnly = allReadOnly;
                ReadOnly = readOnly || allReadOnly;
            }
        }
    }
    f.exit(false);
}

void IFDriver::IFDSetActBuffersOnDataChange(bool act)
{
    Frame f(*this, 0x1069);
    if (f.run()) ActBuffersOnDataChange = act;
    f.exit(false);
}

bool IFDriver::IFDGetActBuffersOnDataChange()
{
    Frame f(*this, 0x106A);
    // When run() refuses, the getter returns false rather than the stored flag.
    const bool r = f.run() && ActBuffersOnDataChange;
    f.exit(false);
    return r;
}

void IFDriver::IFDSetAutoKey(uint16_t keyNr, int offset)
{
    Frame f(*this, 0x102A);
    if (f.run()) {
        // An automatic field needs a defined key and four bytes inside the buffer, so the offset
        // must be 0 to BufferSize - 4. Example: BufferSize 100 allows offsets 0 to 96.
        if (keyNr < 1 || keyNr > NrOfKeys || !KeyDescr[keyNr - 1].Initialized)
            push(err::AutoKeyNotDefined, 1, keyNr);
        else if (offset < 0 || offset + 4 > BufferSize)
            push(err::FieldOutsideBuffer, 2, keyNr);
        else
            KeyDescr[keyNr - 1].AutoKey = offset;
    }
    f.exit(false);
}

void IFDriver::IFDSetAutoValues(uint16_t keyNr, int32_t initValue, int32_t incValue)
{
    Frame f(*this, 0x105B);
    if (f.run()) {
        // The key must already have an automatic field, and start and increment must both be
        // positive. With both positive, numbers from CreateAKPrim only grow.
        if (keyNr < 1 || keyNr > NrOfKeys || !KeyDescr[keyNr - 1].Initialized)
            push(err::BadDriverKeyNr, 1, keyNr);
        else if (KeyDescr[keyNr - 1].AutoKey < 0)
            push(err::NotAutoKey, 2, keyNr);
        else if (initValue <= 0)
            push(err::AutoInitialNotPositive, 3, keyNr);
        else if (incValue <= 0)
            push(err::AutoIncrementNotPositive, 4, keyNr);
        else {
            KeyDescr[keyNr - 1].Initial = initValue;
            KeyDescr[keyNr - 1].Increment = incValue;
        }
    }
    f.exit(false);
}

void IFDriver::IFDSetRetries(uint16_t n)
{
    Frame f(*this, 0x102F);
    // IFDSetRetries and IFDSetLockRetries share Retries. The latter also sets the yes/no callback
    // that ChangePrim asks about deleted records.
    if (f.run()) Retries = n;
    f.exit(false);
}

void IFDriver::IFDSetLockRetries(uint16_t n, FuncUserYesNo answer)
{
    Frame f(*this, 0x1049);
    if (f.run()) {
        Retries = n;
        FuncYesNoRequest = std::move(answer);
    }
    f.exit(false);
}

void IFDriver::IFDGetLockRetries(uint16_t& n, FuncUserYesNo& answer)
{
    Frame f(*this, 0x104A);
    if (f.run()) {
        n = Retries;
        // The callback is copied out, so the caller gets its own std::function.
        answer = FuncYesNoRequest;
    }
    f.exit(false);
}

void IFDriver::IFDSetFlushAfterWrite_(bool on)
{
    Frame f(*this, 0x106C);
    if (f.run()) FlushAfterWrite = on;
    f.exit(false);
}

bool IFDriver::IFDGetFlushAfterWrite_()
{
    Frame f(*this, 0x106D);
    const bool r = f.run() && FlushAfterWrite;
    f.exit(false);
    return r;
}

void IFDriver::IFDSetReXUserProc(ReXUserProc proc)
{
    Frame f(*this, 0x1066);
    if (f.run()) ProcReXUser = std::move(proc);
    f.exit(false);
}

void IFDriver::IFDNoReXUserProc()
{
    Frame f(*this, 0x1067);
    if (f.run()) ProcReXUser = nullptr;
    f.exit(false);
}

void IFDriver::IFDSetActiveKeyNr(uint16_t keyNr)
{
    Frame f(*this, 0x1068);
    // Key 0 means physical order and skips the range check. Any change of active key forgets the
    // last user key and its reference.
    if (f.run() && (keyNr == 0 || keyNrValid(keyNr, 1))) {
        ActiveKeyNr = keyNr;
        LastUserKey.clear();
        LastKeyRef = 0;
    }
    f.exit(false);
}

uint16_t IFDriver::IFDGetActiveKeyNr()
{
    Frame f(*this, 0x1076);
    const uint16_t r = f.run() ? ActiveKeyNr : 0;
    f.exit(false);
    return r;
}

void IFDriver::IFDSetWriteWorkLen(uint16_t len)
{
    Frame f(*this, 0x1033);
    if (f.run() && VarRec) {
        // Write lengths apply only to variable-length records and must lie in 5 to BufferSize; a
        // valid one also becomes WorkLen. For fixed-length records the call does nothing and
        // pushes nothing.
        if (len > BufferSize)
            push(err::WriteLengthTooLarge, 1);
        else if (len <= 4)
            push(err::WriteLengthTooSmall, 2);
        else
            WriteWorkLen = WorkLen = len;
    }
    f.exit(false);
}

void IFDriver::IFDSetReadWorkLen(uint16_t len)
{
    Frame f(*this, 0x104B);
    if (f.run() && VarRec) {
        // The read length needs at least 4 bytes; no upper bound is checked here.
        if (len < 4)
            push(err::ReadLengthTooSmall, 1);
        else
            ReadWorkLen = len;
    }
    f.exit(false);
}

uint16_t IFDriver::IFDGetWorkLen()
{
    Frame f(*this, 0x1032);
    const uint16_t r = f.run() ? WorkLen : 0;
    f.exit(false);
    return r;
}

int32_t IFDriver::IFDGetWorkRefNr()
{
    Frame f(*this, 0x103E);
    const int32_t r = f.run() ? WorkRefNr : -1;
    f.exit(false);
    return r;
}

uint8_t* IFDriver::IFDGetWorkBufferAddress()
{
    Frame f(*this, 0x105A);
    uint8_t* r = f.run() ? WorkBuffer.data() : nullptr;
    f.exit(false);
    return r;
}

uint8_t* IFDriver::IFDGetTempBufferAddress()
{
    Frame f(*this, 0x103D);
    uint8_t* r = f.run() ? TempBuffer.data() : nullptr;
    f.exit(false);
    return r;
}

uint8_t* IFDriver::IFDGetSaveBufferAddress()
{
    Frame f(*this, 0x105C);
    uint8_t* r = f.run() ? SaveBuffer.data() : nullptr;
    f.exit(false);
    return r;
}

uint16_t IFDriver::IFDGetTempLen()
{
    Frame f(*this, 0x104D);
    const uint16_t r = f.run() ? TempLen : 0;
    f.exit(false);
    return r;
}

uint16_t IFDriver::IFDGetSaveLen()
{
    Frame f(*this, 0x105D);
    const uint16_t r = f.run() ? SaveLen : 0;
    f.exit(false);
    return r;
}

std::string IFDriver::IFDGetDriverName()
{
    Frame f(*this, 0x1064);
    std::string r = f.run() ? DriverName : std::string();
    f.exit(false);
    return r;
}

std::string IFDriver::IFDGetLastUserKey()
{
    Frame f(*this, 0x1030);
    // The last user key is returned only while LastKeyRef is positive. IFDSetActiveKeyNr resets
    // LastKeyRef to 0.
    std::string r = f.run() && LastKeyRef > 0 ? LastUserKey : std::string();
    f.exit(false);
    return r;
}

int32_t IFDriver::IFDGetLastKeyRef()
{
    Frame f(*this, 0x1031);
    const int32_t r = f.run() ? LastKeyRef : 0;
    f.exit(false);
    return r;
}

std::string IFDriver::IFDBuildKeyWithNumber(uint16_t keyNr)
{
    Frame f(*this, 0x103F);
    std::string r;
    if (f.run() && keyNrValid(keyNr, 1)) r = BuildKey(WorkBuffer.data(), keyNr);
    f.exit(false);
    return r;
}

void IFDriver::IFDRestoreWorkBuffer()
{
    Frame f(*this, 0x1038);
    if (f.run()) {
        // The whole save buffer and its reference come back into the work side. WorkLen is
        // restored only for variable-length records.
        WorkBuffer = SaveBuffer;
        WorkRefNr = SaveRefNr;
        if (VarRec) WorkLen = SaveLen;
    }
    f.exit(false);
}

void IFDriver::IFDClearWorkBuffer()
{
    Frame f(*this, 0x1034);
    if (f.run()) std::fill(WorkBuffer.begin(), WorkBuffer.end(), 0);
    f.exit(false);
}

void IFDriver::IFDClearWorkBufferUnused()
{
    Frame f(*this, 0x1035);
    // Clears only the bytes after WorkLen, keeping the record part. A WorkLen at or past the
    // buffer size clears nothing.
    if (f.run() && WorkLen < WorkBuffer.size()) std::fill(WorkBuffer.begin() + WorkLen, WorkBuffer.end(), 0);
    f.exit(false);
}

// ---- Locks and sizes: outside network mode there is nothing to lock.

void IFDriver::IFDOpenFile()
{
    Frame f(*this, 0x2019);
    f.exit(false);
}

bool IFDriver::LockIsLeft() const
{
    IsamFileBlock* fb = FileBlockPtr;
    // A lock is left when the file block has network state showing a file lock, a read lock or any
    // locked record. Without a block or network state there is none.
    return fb && fb->NSP && (fb->NSP->Locked || fb->NSP->ReadLocked || !fb->NSP->LockedRecs.empty());
}

void IFDriver::IFDLockFileBlock()
{
    Frame f(*this, 0x2003);
    if (f.run() && retry([&] { e_.IsamLockFileBlock(FileBlockPtr); }, true) > 0) pushEngine(1);
    f.exit(false);
}

void IFDriver::IFDReadLockFileBlock()
{
    Frame f(*this, 0x2004);
    if (f.run() && retry([&] { e_.IsamReadLockFileBlock(FileBlockPtr); }, true) > 0) pushEngine(1);
    f.exit(false);
}

void IFDriver::IFDUnLockFileBlock()
{
    Frame f(*this, 0x2005);
    if (f.run() && retry([&] { e_.IsamUnLockFileBlock(FileBlockPtr); }) > 0) pushEngine(1);
    f.exit(false);
}

void IFDriver::IFDLockRec(int32_t rec)
{
    Frame f(*this, 0x2001);
    if (f.run() && retry([&] { e_.IsamLockRec(FileBlockPtr, rec); }, true) > 0) pushEngine(1, 0, rec);
    f.exit(false);
}

void IFDriver::IFDUnlockRec(int32_t rec)
{
    Frame f(*this, 0x2002);
    if (f.run() && retry([&] { e_.IsamUnLockRec(FileBlockPtr, rec); }) > 0) pushEngine(1, 0, rec);
    f.exit(false);
}

void IFDriver::IFDUnLockAllRecs()
{
    Frame f(*this, 0x2085);
    if (f.run() && retry([&] { e_.IsamUnLockAllRecs(FileBlockPtr); }) > 0) pushEngine(1);
    f.exit(false);
}

uint16_t IFDriver::IFDGetInternalDialogID()
{
    Frame f(*this, 0x2086);
    // Engine values are passed straight through. A refused frame gives 0 here and -1 for the size
    // queries below.
    const uint16_t n = f.run() ? e_.IsamDialogID(FileBlockPtr) : 0;
    f.exit(false);
    return n;
}

int32_t IFDriver::IFDMinimumDatKeys(int32_t space)
{
    Frame f(*this, 0x2061);
    const int32_t r = f.run() ? e_.IsamMinimumDatKeys(FileBlockPtr, space) : -1;
    f.exit(false);
    return r;
}

int32_t IFDriver::IFDKeyRecordSize()
{
    Frame f(*this, 0x2062);
    const int32_t r = f.run() ? e_.IsamKeyRecordSize(FileBlockPtr) : -1;
    f.exit(false);
    return r;
}

int32_t IFDriver::IFDDatRecordSize()
{
    Frame f(*this, 0x2063);
    const int32_t r = f.run() ? e_.IsamDatRecordSize(FileBlockPtr) : -1;
    f.exit(false);
    return r;
}

bool IFDriver::shared() const
{
    // Shared mode needs the driver's Net flag, an open file block, its network state and the
    // engine's net mode. Only then do ChangePrim and DeletePrim reread records, and only then do
    // the lock helpers take locks.
    return Net && FileBlockPtr && FileBlockPtr->NSP && e_.IsamNetMode();
}

void IFDriver::SetExternLockData()
{
    // Both flags are reset first and read from the engine only when network state exists. Outside
    // network mode they stay as ResetExternLockData left them.
    ResetExternLockData();
    if (Net && FileBlockPtr && FileBlockPtr->NSP) {
        ExternLock = e_.IsamFileBlockIsLocked(FileBlockPtr);
        ExternReadLock = e_.IsamFileBlockIsReadLocked(FileBlockPtr);
    }
}

void IFDriver::ResetLockStatus()
{
    // Returns the file block to the lock recorded in ExternReadLock and ExternLock: a read lock if
    // one was recorded, otherwise a write lock, otherwise no lock.
    if (ExternReadLock)
        retry([&] { e_.IsamReadLockFileBlock(FileBlockPtr); }, true);
    else if (ExternLock)
        retry([&] { e_.IsamLockFileBlock(FileBlockPtr); }, true);
    else
        retry([&] { e_.IsamUnLockFileBlock(FileBlockPtr); });
}

void IFDriver::underReadLock(const std::function<void()>& read)
{
    // No read lock is taken outside shared mode, or when a file or read lock is already in force,
    // whether recorded as external or held on the block. In those cases the read simply runs.
    if (!shared() || ExternLock || ExternReadLock || FileBlockPtr->NSP->Locked || FileBlockPtr->NSP->ReadLocked) {
        read();
        return;
    }
    if (retry([&] { e_.IsamReadLockFileBlock(FileBlockPtr); }, true) > 0) {
        pushEngine(1);
        return;
    }
    // After the read, the lock is given back through ResetLockStatus, skipped if the read closed
    // the file block. The engine error from the read is saved and restored, so a successful unlock
    // does not hide it; only a failed unlock replaces it.
    read();
    if (!FileBlockPtr) return;
    Sub s(*sh_.ActiveDebugStack, 171); // back to the caller's lock
    const IsamErrorSnapshot keep = e_.IsamSaveError();
    ResetLockStatus();
    if (!e_.IsamSuccess)
        pushEngine(1, 0, 0, 4);
    else
        e_.IsamRestoreError(keep);
}

void IFDriver::underWriteLock(int32_t givingBackPlace, const std::function<void()>& write)
{
    // A write lock is taken only in shared mode when the block is not already write-locked, and
    // only a lock taken here is given back. givingBackPlace is the place reported if giving it
    // back fails.
    const bool take = shared() && !FileBlockPtr->NSP->Locked;
    if (take && retry([&] { e_.IsamLockFileBlock(FileBlockPtr); }, true) > 0) {
        pushEngine(1);
        return;
    }
    write();
    if (!take || !FileBlockPtr) return;
    const IsamErrorSnapshot keep = e_.IsamSaveError();
    ResetLockStatus();
    if (!e_.IsamSuccess)
        pushEngine(givingBackPlace, 0, 0, 4);
    else
        e_.IsamRestoreError(keep);
}

// Together with giveBackWriteLock, splits underWriteLock into two calls around the record
// primitives. taken tells the second call whether anything was locked; a false return means the
// lock could not be had and nothing should run.
bool IFDriver::takeWriteLock(bool& taken)
{
    taken = false;
    if (!shared() || FileBlockPtr->NSP->Locked) return true;
    Sub s(*sh_.ActiveDebugStack, 220);
    if (retry([&] { e_.IsamLockFileBlock(FileBlockPtr); }, true) > 0) {
        pushEngine(1);
        return false;
    }
    taken = true;
    return true;
}

void IFDriver::giveBackWriteLock(bool& taken)
{
    if (!taken) return;
    Sub s(*sh_.ActiveDebugStack, 221);
    // taken is cleared before the lock goes back, so a second call does nothing.
    taken = false;
    const IsamErrorSnapshot keep = e_.IsamSaveError();
    // A caller that held a read lock keeps it: the write lock goes back to a read lock.
    ResetLockStatus();
    if (!e_.IsamSuccess) {
        pushEngine(1, 0, 0, 4);
        return;
    }
    e_.IsamRestoreError(keep);
}

// ---- Key-only operations

int32_t IFDriver::IFDCountKeys(uint16_t keyNr, const std::string& lowKey, const std::string& highKey, int32_t maxCount)
{
    // Counts keys of keyNr from lowKey to highKey inclusive, stopping at maxCount. It returns -1
    // on an engine error, and also when highKey sorts below lowKey, though no error is pushed in
    // that case.
    Frame f(*this, 0x304C);
    int32_t result = -1;
    if (f.run() && keyNrValid(keyNr, 1)) {
        Sub s(*sh_.ActiveDebugStack, 202);
        const std::string lo = cut50(lowKey), hi = cut50(highKey);
        if (IsamEngine::IsamCompareKeys(hi, lo) >= 0) {
            std::string key = lo;
            int32_t ref = 0;
            int32_t count = 0;
            retry([&] { e_.IsamSearchKey(FileBlockPtr, keyNr, ref, key); });
            // Finding no key at or after lowKey is not an error. The loop below sees IsamSuccess
            // false and the count stays 0.
            if (!e_.IsamSuccess && e_.IsamErrorNr != err::NoKeyAtOrAfter) {
                pushEngine(2, keyNr);
            } else {
                bool failed = false;
                // Each key still within highKey is counted before the next step, and NoNextKey
                // ends the loop as a normal finish. Example: keys A, B, C with range A to B count
                // A and B, then stop at C.
                while (e_.IsamSuccess && IsamEngine::IsamCompareKeys(key, hi) <= 0 && count < maxCount) {
                    ++count;
                    retry([&] { e_.IsamNextKey(FileBlockPtr, keyNr, ref, key); });
                    if (!e_.IsamSuccess && e_.IsamErrorNr != err::NoNextKey) {
                        pushEngine(5, keyNr);
                        failed = true;
                    }
                }
                if (!failed) result = count;
                // The engine error left by the last step is cleared, so a normal end of range does
                // not look like a failure.
                e_.IsamResetError();
            }
        }
    }
    f.exit(false);
    return result;
}

// Defines the key-only stepping and search operations. The key is cut to 50 characters and the
// engine works on copies, so ref and key are written back only on success and keep the caller's
// values after a failure.
#define KEYOP(NAME, FN, SUB, CALL)                                                                                     \
    void IFDriver::NAME(uint16_t keyNr, int32_t& ref, std::string& key)                                                \
    {                                                                                                                  \
        Frame f(*this, FN);                                                                                            \
        if (f.run() && keyNrValid(keyNr, 1)) {                                                                         \
            Sub s(*sh_.ActiveDebugStack, SUB);                                                                         \
            std::string k = cut50(key);                                                                                \
            int32_t r = ref;                                                                                           \
            if (retry([&] { CALL; }) > 0)                                                                              \
                pushEngine(1, keyNr);                                                                                  \
            else {                                                                                                     \
                ref = r;                                                                                               \
                key = k;                                                                                               \
            }                                                                                                          \
        }                                                                                                              \
        f.exit(false);                                                                                                 \
    }

KEYOP(IFDNextKey, 0x301E, 152, e_.IsamNextKey(FileBlockPtr, keyNr, r, k))
KEYOP(IFDPrevKey, 0x301F, 153, e_.IsamPrevKey(FileBlockPtr, keyNr, r, k))
KEYOP(IFDSearchKey, 0x3020, 154, e_.IsamSearchKey(FileBlockPtr, keyNr, r, k))
KEYOP(IFDSearchKeyandRef, 0x3023, 157, e_.IsamSearchKeyAndRef(FileBlockPtr, keyNr, r, k))
KEYOP(IFDNextDiffKey, 0x3024, 158, e_.IsamNextDiffKey(FileBlockPtr, keyNr, r, k))
KEYOP(IFDPrevDiffKey, 0x3025, 159, e_.IsamPrevDiffKey(FileBlockPtr, keyNr, r, k))
#undef KEYOP

void IFDriver::IFDFindKey(uint16_t keyNr, int32_t& ref, const std::string& key)
{
    Frame f(*this, 0x3021);
    if (f.run() && keyNrValid(keyNr, 1)) {
        Sub s(*sh_.ActiveDebugStack, 155);
        int32_t r = 0;
        // Finds by key alone: the reference starts at 0 rather than the caller's value, and only
        // ref is returned.
        if (retry([&] { e_.IsamFindKey(FileBlockPtr, keyNr, r, cut50(key)); }) > 0)
            pushEngine(1, keyNr);
        else
            ref = r;
    }
    f.exit(false);
}

void IFDriver::IFDFindKeyandRef(uint16_t keyNr, int32_t& ref, std::string& key, int notFoundDirection)
{
    Frame f(*this, 0x3022);
    if (f.run() && keyNrValid(keyNr, 1)) {
        Sub s(*sh_.ActiveDebugStack, 156);
        std::string k = cut50(key);
        int32_t r = ref;
        if (retry([&] { e_.IsamFindKeyAndRef(FileBlockPtr, keyNr, r, k, notFoundDirection); }) > 0) {
            pushEngine(1, keyNr);
        } else {
            ref = r;
            key = k;
        }
    }
    f.exit(false);
}

void IFDriver::IFDClearKey(uint16_t keyNr)
{
    Frame f(*this, 0x301D);
    if (f.run() && keyNrValid(keyNr, 1)) {
        Sub s(*sh_.ActiveDebugStack, 151);
        if (retry([&] { e_.IsamClearKey(FileBlockPtr, keyNr); }) > 0) pushEngine(1, keyNr);
    }
    f.exit(false);
}

void IFDriver::IFDAddKey(uint16_t keyNr, int32_t ref, const std::string& key)
{
    Frame f(*this, 0x300B);
    if (f.run() && keyNrValid(keyNr, 1)) {
        Sub s(*sh_.ActiveDebugStack, 214);
        // The primitive runs under a write lock taken only when needed and reports its own errors.
        // Place 2 is used if giving the lock back fails.
        underWriteLock(2, [&] { AddKeyPrim(keyNr, ref, key); });
    }
    f.exit(false);
}

void IFDriver::IFDDeleteKey(uint16_t keyNr, int32_t ref, const std::string& key)
{
    Frame f(*this, 0x300F);
    if (f.run() && keyNrValid(keyNr, 1)) {
        Sub s(*sh_.ActiveDebugStack, 213);
        underWriteLock(2, [&] { DeleteKeyPrim(keyNr, ref, key); });
    }
    f.exit(false);
}

void IFDriver::IFDDeleteAllKeys(uint16_t keyNr)
{
    Frame f(*this, 0x306B);
    if (f.run() && keyNrValid(keyNr, 1)) {
        Sub s(*sh_.ActiveDebugStack, 217);
        underWriteLock(3, [&] {
            if (retry([&] { e_.IsamDeleteAllKeys(FileBlockPtr, keyNr); }) > 0) pushEngine(2, keyNr);
        });
    }
    f.exit(false);
}

void IFDriver::IFDChangeKey(uint16_t keyNr, int32_t ref, const std::string& oldKey, const std::string& newKey)
{
    Frame f(*this, 0x3006);
    if (f.run() && keyNrValid(keyNr, 1)) {
        Sub s(*sh_.ActiveDebugStack, 212);
        // Both keys are cut to 50 characters before ChangeKeyPrim compares them. Keys that differ
        // only past character 50 therefore count as equal, and nothing changes.
        underWriteLock(2, [&] { ChangeKeyPrim(keyNr, ref, cut50(oldKey), cut50(newKey)); });
    }
    f.exit(false);
}

void IFDriver::IFDCreateAutoKey(uint16_t keyNr, const std::string& mainLink, int32_t& autoKey, int32_t initValue,
                                int32_t incValue)
{
    Frame f(*this, 0x300C);
    if (f.run() && keyNrValid(keyNr, 1)) {
        Sub s(*sh_.ActiveDebugStack, 160);
        // Start and increment are checked here because CreateAKPrim takes them as given; both
        // failures share place 1.
        if (initValue <= 0)
            push(err::AutoInitialNotPositive, 1, keyNr);
        else if (incValue <= 0)
            push(err::AutoIncrementNotPositive, 1, keyNr);
        else
            CreateAKPrim(keyNr, mainLink, autoKey, initValue, incValue);
    }
    f.exit(false);
}

bool IFDriver::IFDKeyExists(uint16_t keyNr, int32_t ref, const std::string& key)
{
    Frame f(*this, 0x3011);
    bool found = false;
    if (f.run() && keyNrValid(keyNr, 1)) {
        Sub s(*sh_.ActiveDebugStack, 180);
        // On an engine failure the result is forced to false, whatever the call had set.
        if (retry([&] { found = e_.IsamKeyExists(FileBlockPtr, keyNr, ref, cut50(key)); }) > 0) {
            pushEngine(1, keyNr, ref);
            found = false;
        }
    }
    f.exit(false);
    return found;
}

bool IFDriver::IFDSubKeyExists(uint16_t keyNr, const std::string& key)
{
    Frame f(*this, 0x3048);
    bool found = false;
    if (f.run() && keyNrValid(keyNr, 1)) {
        Sub s(*sh_.ActiveDebugStack, 201);
        const std::string want = cut50(key);
        std::string k = want;
        int32_t ref = 0;
        // The search runs with direction 1, and the key it returns must begin with the wanted
        // characters; otherwise the result becomes a NoSubKey error. Example: wanting AB, landing
        // on AC1 fails while AB7 succeeds.
        int r = retry([&] { e_.IsamFindKeyAndRef(FileBlockPtr, keyNr, ref, k, 1); });
        if (r == 0 && k.compare(0, want.size(), want) != 0) {
            e_.IsamSuccess = false;
            e_.IsamErrorNr = err::NoSubKey;
            r = 1;
        }
        if (r > 0)
            pushEngine(1, keyNr);
        else
            found = true;
    }
    f.exit(false);
    return found;
}

void IFDriver::IFDGetApprRelPos(uint16_t keyNr, uint16_t& relPos, uint16_t scale, const std::string& key, int32_t ref)
{
    Frame f(*this, 0x306F);
    if (f.run() && keyNrValid(keyNr, 1)) {
        int32_t rp = 0;
        if (retry([&] { e_.IsamGetApprRelPos(FileBlockPtr, keyNr, rp, ref, cut50(key), scale); }) > 0)
            pushEngine(1, keyNr);
        else
            relPos = static_cast<uint16_t>(rp);
    }
    f.exit(false);
}

void IFDriver::IFDGetApprKeyAndRef(uint16_t keyNr, uint16_t relPos, uint16_t scale, std::string& key, int32_t& ref)
{
    Frame f(*this, 0x3070);
    if (f.run() && keyNrValid(keyNr, 1)) {
        std::string k;
        int32_t r = 0;
        if (retry([&] { e_.IsamGetApprKeyAndRef(FileBlockPtr, keyNr, relPos, r, k, scale); }) > 0) {
            pushEngine(1, keyNr);
        } else {
            key = k;
            ref = r;
        }
    }
    f.exit(false);
}

int32_t IFDriver::IFDFileLen()
{
    Frame f(*this, 0x3054);
    int32_t r = -1;
    if (f.run()) {
        Sub s(*sh_.ActiveDebugStack, 204);
        r = FileLenPrim();
    }
    f.exit(false);
    return r;
}

int32_t IFDriver::IFDUsedRecs()
{
    Frame f(*this, 0x3036);
    int32_t n = -1;
    if (f.run()) {
        Sub s(*sh_.ActiveDebugStack, 194);
        if (retry([&] { n = e_.IsamUsedRecs(FileBlockPtr); }) > 0) {
            pushEngine(1);
            n = -1;
        }
    }
    f.exit(false);
    return n;
}

int32_t IFDriver::IFDFreeRecs()
{
    Frame f(*this, 0x3037);
    int32_t n = -1;
    if (f.run()) {
        Sub s(*sh_.ActiveDebugStack, 195);
        if (retry([&] { n = e_.IsamFreeRecs(FileBlockPtr); }) > 0) {
            pushEngine(1);
            n = -1;
        }
    }
    f.exit(false);
    return n;
}

int32_t IFDriver::IFDUsedKeys(uint16_t keyNr)
{
    Frame f(*this, 0x307B);
    int32_t n = -1;
    if (f.run() && keyNrValid(keyNr, 1)) {
        Sub s(*sh_.ActiveDebugStack, 219);
        if (retry([&] { n = e_.IsamUsedKeys(FileBlockPtr, keyNr); }) > 0) {
            pushEngine(1, keyNr);
            n = -1;
        }
    }
    f.exit(false);
    return n;
}

// ---- Record operations

void IFDriver::IFDAddRec()
{
    Frame f(*this, 0x400E);
    bool taken = false;
    // The write lock is given back after every AddPrim call, whether the add succeeded or not.
    if (f.run() && takeWriteLock(taken)) {
        AddPrim();
        giveBackWriteLock(taken);
    }
    f.exit(false);
}

void IFDriver::IFDChangeRec()
{
    Frame f(*this, 0x4007);
    bool taken = false;
    if (f.run() && takeWriteLock(taken)) {
        ChangePrim();
        giveBackWriteLock(taken);
    }
    f.exit(false);
}

void IFDriver::IFDDeleteRec(IFDPositions position)
{
    Frame f(*this, 0x400D);
    bool taken = false;
    if (f.run() && takeWriteLock(taken)) {
        DeletePrim(position);
        giveBackWriteLock(taken);
    }
    f.exit(position != IPNone);
}

void IFDriver::IFDGetRecByRefNr(int32_t refNr)
{
    Frame f(*this, 0x4008);
    if (f.run())
        underReadLock([&] {
            if (hbiGetRec(refNr) > 0) pushEngine(1, 0, refNr);
        });
    f.exit(true);
}

void IFDriver::IFDNextRec(uint16_t keyNr)
{
    Frame f(*this, 0x4009);
    if (f.run() && keyNrValid(keyNr, 1)) underReadLock([&] { NextPrevPrim(keyNr, true); });
    f.exit(true);
}

void IFDriver::IFDPrevRec(uint16_t keyNr)
{
    Frame f(*this, 0x400A);
    if (f.run() && keyNrValid(keyNr, 1)) underReadLock([&] { NextPrevPrim(keyNr, false); });
    f.exit(true);
}

// Defines the record searches. Each runs under a read lock when needed and searches with a
// 50-character copy of the key; on success GetRecAndSetKeyInfo reads the record and remembers the
// position. Variants with a ref parameter seed the reference from it, the others start at 0.
#define RECOP(NAME, FN, SUB, CALL, PARAMS)                                                                             \
    void IFDriver::NAME PARAMS                                                                                         \
    {                                                                                                                  \
        Frame f(*this, FN);                                                                                            \
        if (f.run() && keyNrValid(keyNr, 1)) {                                                                         \
            underReadLock([&] {                                                                                        \
                Sub s(*sh_.ActiveDebugStack, SUB);                                                                     \
                std::string k = cut50(key);                                                                            \
                int32_t r = 0;                                                                                         \
                if (retry([&] { CALL; }) > 0)                                                                          \
                    pushEngine(2, keyNr);                                                                              \
                else                                                                                                   \
                    GetRecAndSetKeyInfo(keyNr, r, k);                                                                  \
            });                                                                                                        \
        }                                                                                                              \
        f.exit(true);                                                                                                  \
    }

RECOP(IFDSearchRec, 0x4010, 174, e_.IsamSearchKey(FileBlockPtr, keyNr, r, k), (uint16_t keyNr, const std::string& key))
RECOP(IFDFindRec, 0x4012, 175, e_.IsamFindKey(FileBlockPtr, keyNr, r, k), (uint16_t keyNr, const std::string& key))
RECOP(IFDFindKeyAndRefRec, 0x4013, 176, (r = ref, e_.IsamFindKeyAndRef(FileBlockPtr, keyNr, r, k, notFoundDirection)),
      (uint16_t keyNr, int32_t ref, const std::string& key, int notFoundDirection))
RECOP(IFDSearchKeyAndRefRec, 0x4014, 177, (r = ref, e_.IsamSearchKeyAndRef(FileBlockPtr, keyNr, r, k)),
      (uint16_t keyNr, int32_t ref, const std::string& key))
RECOP(IFDNextDiffRec, 0x4015, 178, e_.IsamNextDiffKey(FileBlockPtr, keyNr, r, k),
      (uint16_t keyNr, const std::string& key))
RECOP(IFDPrevDiffRec, 0x4016, 179, e_.IsamPrevDiffKey(FileBlockPtr, keyNr, r, k),
      (uint16_t keyNr, const std::string& key))
#undef RECOP

void IFDriver::IFDFirstRec(uint16_t keyNr)
{
    Frame f(*this, 0x401B);
    if (f.run() && keyNrValid(keyNr, 1)) underReadLock([&] { FirstRecPrim(keyNr); });
    f.exit(true);
}

void IFDriver::IFDLastRec(uint16_t keyNr)
{
    Frame f(*this, 0x401C);
    if (f.run() && keyNrValid(keyNr, 1)) underReadLock([&] { LastRecPrim(keyNr); });
    f.exit(true);
}

void IFDriver::IFDGetFirstSequRec()
{
    Frame f(*this, 0x4055);
    if (f.run()) underReadLock([&] { GetFirstSequRecPrim(); });
    f.exit(true);
}

void IFDriver::IFDGetLastSequRec()
{
    Frame f(*this, 0x4056);
    if (f.run()) underReadLock([&] { GetLastSequRecPrim(); });
    f.exit(true);
}

void IFDriver::IFDGetNextSequRec()
{
    Frame f(*this, 0x4058);
    if (f.run()) underReadLock([&] { GetNextSequRecPrim(); });
    f.exit(true);
}

void IFDriver::IFDGetPrevSequRec()
{
    Frame f(*this, 0x4057);
    if (f.run()) underReadLock([&] { GetPrevSequRecPrim(); });
    f.exit(true);
}

void IFDriver::IFDGetSequRec(int32_t refNr, int nfsd)
{
    Frame f(*this, 0x4059);
    if (f.run()) {
        Sub s(*sh_.ActiveDebugStack, 209);
        int32_t n = refNr;
        // The record is read only when a start position was found. No other direction is tried
        // here.
        if (FindSequRecStartPrim(n, nfsd, false) && hbiGetRec(n) > 0) pushEngine(2, 0, n);
    }
    f.exit(true);
}

void IFDriver::IFDSaveDriverStatus(uint16_t keyNr, DStat& ds)
{
    Frame f(*this, 0x1046);
    if (f.run()) {
        Sub s(*sh_.ActiveDebugStack, 199);
        // Key 0 is allowed and saves a physical position; only numbers above NrOfKeys are refused.
        // The key is built only when there is a saved record and a key number.
        if (keyNr > NrOfKeys) {
            push(err::BadDriverKeyNr, 1, keyNr);
        } else {
            ds.SaveSKeyNr = keyNr;
            ds.SaveSRefNr = SaveRefNr;
            ds.SaveSKey = keyNr > 0 && SaveRefNr > 0 ? BuildKey(SaveBuffer.data(), keyNr) : std::string();
            ds.SaveSDriverPtr = this;
        }
    }
    f.exit(false);
}

void IFDriver::IFDRestoreDriverStatus(DStat& ds, IFDStatusRestoreOption sr)
{
    Frame f(*this, 0x4047);
    if (f.run()) {
        Sub s(*sh_.ActiveDebugStack, 200);
        // A status whose driver is no longer registered is rejected.
        if (!sh_.isRegistered(ds.SaveSDriverPtr)) {
            push(err::RestoreDriverInvalid, 1);
        } else if (ds.SaveSRefNr <= 0) {
            // A status saved without a current record restores to no record.
            WorkRefNr = TempRefNr = SaveRefNr = -1;
        } else {
            // first is the search direction: 0 for ISNoAlternativ, 1 for the forward options, -1
            // for the backward ones. second allows the opposite direction, but only for the two
            // prefer options.
            const int first = sr == ISNoAlternativ ? 0 : (sr == ISPreferForward || sr == ISOnlyForward) ? 1 : -1;
            const bool second = sr == ISPreferForward || sr == ISPreferBackward;
            if (ds.SaveSKeyNr > 0) {
                int32_t ref = ds.SaveSRefNr;
                std::string key = cut50(ds.SaveSKey);
                int r = retry([&] { e_.IsamFindKeyAndRef(FileBlockPtr, ds.SaveSKeyNr, ref, key, first); });
                // With an alternative allowed, a result of 1 repeats the search from the saved key
                // and reference in the opposite direction. Example: ISPreferForward searches with
                // 1, then with -1.
                if (r == 1 && second) {
                    ref = ds.SaveSRefNr;
                    key = cut50(ds.SaveSKey);
                    r = retry([&] { e_.IsamFindKeyAndRef(FileBlockPtr, ds.SaveSKeyNr, ref, key, -first); });
                }
                if (r > 0) {
                    push(err::SavedPositionLost, 3, ds.SaveSKeyNr, ds.SaveSRefNr);
                } else {
                    // The found key and reference are written back into ds, so a later restore
                    // starts from where this one landed.
                    GetRecAndSetKeyInfo(ds.SaveSKeyNr, ref, key);
                    ds.SaveSRefNr = ref;
                    ds.SaveSKey = key;
                }
            } else {
                int32_t n = ds.SaveSRefNr;
                // Without a saved key, the saved reference is a physical position, searched with
                // FindSequRecStartPrim in the same directions.
                if (FindSequRecStartPrim(n, first, second)) {
                    if (hbiGetRec(n) > 0)
                        pushEngine(4, 0, n);
                    else
                        ds.SaveSRefNr = n;
                }
            }
        }
    }
    f.exit(true);
}

// ---- File operations

void IFDriver::IFDCreateFile()
{
    Frame f(*this, 0x1017);
    if (f.run()) CreateFilePrim();
    f.exit(false);
}

void IFDriver::IFDDeleteFile()
{
    Frame f(*this, 0x1052);
    if (f.run()) DeleteFilePrim();
    f.exit(false);
}

void IFDriver::IFDCloseFile()
{
    Frame f(*this, 0x101A);
    if (f.run()) CloseFilePrim(-1);
    f.exit(false);
}

void IFDriver::IFDRebuildIndex()
{
    Frame f(*this, 0x1018);
    if (f.run()) {
        // Rebuilding is refused in read-only mode.
        if (ReadOnly)
            push(err::RebuildReadOnly, 1);
        else
            RebuildPrim();
    }
    f.exit(false);
}

// ---- Memory mode

bool IFDriver::WechselZuMem()
{
    // Switches the driver to in-memory copies of its files and returns the Net flag it had before;
    // Net is off while memory mode lasts. A repeated call changes nothing and returns the current
    // Net, which is false after a successful switch.
    if (MitMem) return Net;
    const bool result = Net;
    MitMem = true;
    Net = false;
    if (FileBlockPtr) {
        // Pages and headers still waiting go to the files first, so the copies hold everything written so far.
        e_.IsamFlushFileBlock(FileBlockPtr);
        // The index file is copied only when the file block has keys; the data file is always
        // copied.
        if (e_.IsamSuccess && FileBlockPtr->NrOfKeys > 0) e_.IsamFileToMemory(FileBlockPtr->IndF);
        if (e_.IsamSuccess) e_.IsamFileToMemory(FileBlockPtr->DatF);
        if (!e_.IsamSuccess) {
            // Without its copies the driver stays with the files.
            e_.IsamFileFromMemory(FileBlockPtr->IndF);
            e_.IsamFileFromMemory(FileBlockPtr->DatF);
            // On failure, both flags return to their earlier values.
            MitMem = false;
            Net = result;
        }
    }
    return result;
}

void IFDriver::WechselZuFile(bool altnet, bool mitspeichern)
{
    // Does nothing unless memory mode is on. Net becomes altnet rather than the value from before
    // the switch, and mitspeichern only decides whether a flush runs first.
    if (!MitMem) return;
    if (mitspeichern && FileBlockPtr) e_.IsamFlushFileBlock(FileBlockPtr); // nothing is waiting: writes were refused
    MitMem = false;
    Net = altnet;
    if (FileBlockPtr) {
        e_.IsamFileFromMemory(FileBlockPtr->IndF);
        e_.IsamFileFromMemory(FileBlockPtr->DatF);
    }
}

// ---- Relations

int32_t IFDriver::linkAt(int offset) const
{
    // Offsets that are negative or leave fewer than four bytes read as 0, which callers treat as
    // no link. Example: a 100-byte buffer accepts offsets 0 to 96.
    if (offset < 0 || size_t(offset) + 4 > WorkBuffer.size()) return 0;
    return first4(WorkBuffer.data() + offset);
}

RelationDescRec* IFDriver::FindRelationDescrInList(IFDriver* related)
{
    for (auto& r : RelationList)
        if (r.RelationDPtr == related) return &r;
    return nullptr;
}

RelationDescRec* IFDriver::CheckAndFindRelationDescrInList(IFDriver* related)
{
    // A null or invalid driver gives null without a lookup. A valid but unrelated driver also
    // pushes NoSuchRelation.
    if (!related || !related->CheckIFD(1)) return nullptr;
    RelationDescRec* r = FindRelationDescrInList(related);
    if (!r) push(err::NoSuchRelation, 2);
    return r;
}

bool IFDriver::IsRelatedPrim(IFDriver* related, int depth)
{
    // Relations may form a cycle: a walk deeper than there are drivers has been round it.
    if (depth > int(sh_.Drivers.size())) return false;
    // The search is depth-first over direct relations, descending only into registered drivers.
    for (const auto& r : RelationList) {
        if (r.RelationDPtr == related) return true;
        if (sh_.isRegistered(r.RelationDPtr) && r.RelationDPtr->IsRelatedPrim(related, depth + 1)) return true;
    }
    return false;
}

// Walks the registered drivers that hold a relation to this one, in list order. A null argument
// starts at the first; otherwise the walk continues after dependent, and an unregistered dependent
// runs its check and ends the walk.
IFDriver* IFDriver::GetNextDependentDriverPrim(IFDriver* dependent)
{
    const auto& v = sh_.Drivers;
    size_t i = 0;
    if (dependent) {
        auto it = std::find(v.begin(), v.end(), dependent);
        if (it == v.end()) {
            dependent->CheckIFD(1);
            return nullptr;
        }
        i = size_t(it - v.begin()) + 1;
    }
    for (; i < v.size(); ++i)
        if (v[i] != this && v[i]->FindRelationDescrInList(this)) return v[i];
    return nullptr;
}

// Returns true when any other driver names this one in its relation list.
bool IFDriver::DriverIsRelationDriver() const
{
    for (IFDriver* d : sh_.Drivers)
        if (d != this)
            for (const auto& r : d->RelationList)
                if (r.RelationDPtr == this) return true;
    return false;
}

// Returns true when each relation to this driver names a derived key, including when no relation
// points here.
bool IFDriver::DerivedKeyExForAllDep() const
{
    for (IFDriver* d : sh_.Drivers)
        for (const auto& r : d->RelationList)
            if (r.RelationDPtr == this && r.DerivedKeyNr == 0) return false;
    return true;
}

// Depth-first over automatic relations only. The first one pointing at related is switched off and
// its owner returned; the depth limit works as in IsRelatedPrim.
IFDriver* IFDriver::CutAutoRelationPrim(IFDriver* related, int depth)
{
    if (depth > int(sh_.Drivers.size())) return nullptr;
    for (auto& r : RelationList) {
        if (!r.AutomaticLink) continue;
        if (r.RelationDPtr == related) {
            r.AutomaticLink = false;
            return this;
        }
        if (sh_.isRegistered(r.RelationDPtr))
            if (IFDriver* d = r.RelationDPtr->CutAutoRelationPrim(related, depth + 1)) return d;
    }
    return nullptr;
}

// Whether some driver reaches a driver twice when the automatic relations are followed from this one.
bool IFDriver::CheckDoubleLink()
{
    // All flags are cleared first, and the walk marks each driver it reaches. Reaching a marked
    // driver means two automatic paths meet, and a cycle back to this driver shows up on its
    // second arrival, since the start is not marked.
    for (IFDriver* d : sh_.Drivers)
        d->LinkFlag = false;
    std::function<bool(IFDriver*)> walk = [&](IFDriver* d) {
        for (const auto& r : d->RelationList) {
            if (!r.AutomaticLink || !sh_.isRegistered(r.RelationDPtr)) continue;
            if (r.RelationDPtr->LinkFlag) return true;
            r.RelationDPtr->LinkFlag = true;
            if (walk(r.RelationDPtr)) return true;
        }
        return false;
    };
    return walk(this);
}

// Compares the master's key with the link form of the number in this driver's link field. The
// derived field is checked against the master's current work record, the secondary field against
// its secondary link buffer; any missing part gives false.
bool IFDriver::CheckLinkOkPrim(IFDriver* related, bool useSecond)
{
    const RelationDescRec* r = CheckAndFindRelationDescrInList(related);
    if (!r) return false;
    const int field = useSecond ? r->SecondaryLink : r->DerivedKey;
    if (field < 0) return false;
    const uint8_t* master = nullptr;
    if (useSecond) {
        if (related->SecondaryLinkLen == 0) return false;
        master = related->SecondaryLinkBuffer.data();
    } else {
        if (related->WorkRefNr <= 0) return false;
        master = related->WorkBuffer.data();
    }
    return related->BuildKey(master, r->RelationAutoKeyNr) == LinkToKey(linkAt(field));
}

// For each relation and each of its two link fields holding a nonzero number, makes sure the
// master has a key for that number. The first problem stops the walk, and errors go on the
// master's stack.
bool IFDriver::CheckRelationKeyExistance()
{
    Sub s(*sh_.ActiveDebugStack, 210);
    bool ok = true;
    for (const auto& r : RelationList) {
        for (int field : {r.DerivedKey, r.SecondaryLink}) {
            const int32_t n = linkAt(field);
            // A zero number means no link is required. After a failure the remaining fields are
            // skipped until the outer break.
            if (field < 0 || n == 0 || !ok) continue;
            IFDriver* m = r.RelationDPtr;
            if (!m->CheckIFD(1)) {
                ok = false;
                break;
            }
            m->OpenIFD(false);
            if (sh_.IFDErrorClass > 0) {
                ok = false;
                break;
            }
            // No question while the master is asked: its lock conflicts count as such at once.
            FuncUserYesNo saved = std::move(m->FuncYesNoRequest);
            m->FuncYesNoRequest = IsamShell::DefaultYesNoRequest;
            bool found = false;
            const int c =
                m->retry([&] { found = e_.IsamKeyExists(m->FileBlockPtr, r.RelationAutoKeyNr, 0, LinkToKey(n)); });
            // The master's callback is restored before the result is examined, on every path.
            m->FuncYesNoRequest = std::move(saved);
            // Here result 2 is read as a lock conflict, and any other nonzero result as an engine
            // failure.
            if (c == 0 && !found) {
                m->push(err::LinkedRecordMissing, 2, r.RelationAutoKeyNr);
                ok = false;
            } else if (c == 2) {
                m->push(err::LinkedRecordLocked, 3, r.RelationAutoKeyNr);
                ok = false;
            } else if (c > 0) {
                m->pushEngine(4, r.RelationAutoKeyNr);
                ok = false;
            }
        }
        if (!ok) break;
    }
    // Opening a master may have closed this driver's files to free handles.
    if (sh_.IFDErrorClass == 0) OpenIFD(false);
    return ok && sh_.IFDErrorClass == 0;
}

// Looks for another driver whose relation to this one has a key beginning with this record's saved
// master key, and returns it, or null. A relation without a derived key number, or a driver that
// fails to check or open, also returns that driver and ends the search.
IFDriver* IFDriver::DependentExistPrim()
{
    Sub s(*sh_.ActiveDebugStack, 196);
    IFDriver* found = nullptr;
    // Returns 0 when a key beginning with value exists and 1 when none does, with that engine
    // error cleared. Anything higher is an engine failure left in place.
    auto subKeyExists = [&](IFDriver* d, uint16_t keyNr, const std::string& value) {
        std::string k = value;
        int32_t ref = 0;
        int r = d->retry([&] { e_.IsamFindKeyAndRef(d->FileBlockPtr, keyNr, ref, k, 1); });
        if (r == 0 && k.compare(0, value.size(), value) != 0) r = 1;
        if (r == 1) e_.IsamResetError();
        return r;
    };
    // The loop runs over a copy, so changes to sh_.Drivers during it do not affect the iteration.
    for (IFDriver* d : std::vector<IFDriver*>(sh_.Drivers)) {
        if (d == this) continue;
        bool done = false;
        for (const auto& r : d->RelationList) {
            if (r.RelationDPtr != this) continue;
            found = d;
            if (r.DerivedKeyNr == 0) {
                push(err::NoDerivedKeyNr, 1, 0, WorkRefNr);
                done = true;
                break;
            }
            const std::string value = BuildKey(SaveBuffer.data(), r.RelationAutoKeyNr);
            if (!d->CheckIFD(3)) {
                done = true;
                break;
            }
            d->OpenIFD(false);
            if (sh_.IFDErrorClass > 0) {
                done = true;
                break;
            }
            int c = subKeyExists(d, r.DerivedKeyNr, value);
            // Without a match on the derived key, the secondary derived key is tried when the
            // relation has a secondary link.
            if (c == 1 && r.SecondaryLink >= 0) {
                if (r.SecDerivedKeyNr == 0) {
                    push(err::NoSecDerivedKeyNr, 1);
                    done = true;
                    break;
                }
                c = subKeyExists(d, r.SecDerivedKeyNr, value);
            }
            if (c == 1) {
                found = nullptr;
                continue;
            }
            if (c > 1) pushEngine(1);
            done = true;
            break;
        }
        if (done) break;
    }
    // This driver is reopened at the end on every path.
    OpenIFD(false);
    return found;
}

void IFDriver::FindPrim(uint16_t keyNr, const std::string& key)
{
    Sub s(*sh_.ActiveDebugStack, 175);
    std::string k = cut50(key);
    int32_t r = 0;
    if (retry([&] { e_.IsamFindKey(FileBlockPtr, keyNr, r, k); }) > 0)
        pushEngine(2, keyNr);
    else
        GetRecAndSetKeyInfo(keyNr, r, k);
}

// Reads the master record for one relation. The derived link is used unless useSecond; then the
// secondary link when one exists and useSecond or follow asks for it; with follow, the walk
// continues from the master.
void IFDriver::fetchRelation(const RelationDescRec& rel, bool useSecond, bool follow, int depth)
{
    IFDriver* R = rel.RelationDPtr;
    bool cont = true;
    // Stores the outcome in the master's LastLinkOp and keeps the worst one in MaxLinkResult. Any
    // outcome other than ok or a secondary failure stops the fetch. Error classes up to 2 are
    // cleared, so only class 3 and up survive a failed link.
    auto record = [&](LastLinkResult res) {
        R->LastLinkOp = res;
        sh_.MaxLinkResult = std::max<uint8_t>(sh_.MaxLinkResult, res);
        if (res != LinkOk && res != LinkSecondaryFailed && res != LinkSecondaryLockError &&
            res != LinkSecondaryHardError)
            cont = false;
        if (sh_.IFDErrorClass <= 2) sh_.IFDErrorClass = 0;
    };
    // Maps error class 0, 1, 2 and higher to ok, failed, lock error and hard error. The secondary
    // form has no ok value because it is used only after a failure.
    auto byClass = [&](bool secondary) {
        const int c = sh_.IFDErrorClass;
        if (!secondary) return c == 0 ? LinkOk : c == 1 ? LinkFailed : c == 2 ? LinkLockError : LinkHardError;
        return c == 1 ? LinkSecondaryFailed : c == 2 ? LinkSecondaryLockError : LinkSecondaryHardError;
    };
    if (R->CheckIFD(1) && sh_.IFDErrorClass == 0) R->OpenIFD(true);
    if (sh_.IFDErrorClass == 0) R->SetExternLockData();
    // If checking or opening the master failed, LinkUnDef is recorded. A class above 2 survives
    // record, and LinkHardError is then recorded too. Example: class 2 gives LinkUnDef and is
    // cleared; class 3 adds LinkHardError.
    if (sh_.IFDErrorClass > 0) {
        record(LinkUnDef);
        if (sh_.IFDErrorClass > 0) record(LinkHardError);
    }
    if (cont && !useSecond) {
        const int32_t n = linkAt(rel.DerivedKey);
        // A link number of 0 records LinkNotReq, which also stops the secondary fetch and the
        // follow-up.
        if (n == 0) {
            record(LinkNotReq);
        } else {
            R->FindPrim(rel.RelationAutoKeyNr, LinkToKey(n));
            record(byClass(false));
        }
    }
    if (cont && rel.SecondaryLink >= 0 && (useSecond || follow)) {
        // SecondaryLinkFetch makes GetRecAndSetKeyInfo leave the master's key position alone. A
        // found record is copied into the master's secondary link buffer.
        sh_.SecondaryLinkFetch = true;
        R->FindPrim(rel.RelationAutoKeyNr, LinkToKey(linkAt(rel.SecondaryLink)));
        sh_.SecondaryLinkFetch = false;
        if (sh_.IFDErrorClass == 0) {
            R->CopyTempToSecBuffer();
        } else {
            record(byClass(true));
        }
    }
    if (R->IFDValid()) R->ResetExternLockData();
    // An error class above 2 here ends the program through IsamProgramEnd. It carries the short
    // number of the stack entry at GetMaxErrorIndex, or 0 when that index is 0.
    if (sh_.IFDErrorClass > 2) {
        const uint8_t i = sh_.ActiveDebugStack->GetMaxErrorIndex();
        throw IsamProgramEnd(i ? ShortErrorNr(sh_.ActiveDebugStack->ErrorStack[i - 1].Error) : 0);
    }
    // Following recurses through the master's GetRelationData with the depth raised by one.
    if (follow && cont && sh_.IFDErrorClass == 0) R->GetRelationData(depth + 1);
}

void IFDriver::GetRelationData(int depth)
{
    // A depth beyond the driver count stops the recursion on cyclic relations. The list is copied,
    // and the loop stops once MaxLinkResult reaches LinkSecondaryHardError.
    if (depth > int(sh_.Drivers.size())) return;
    const std::vector<RelationDescRec> relations = RelationList;
    for (const auto& r : relations) {
        if (sh_.MaxLinkResult >= LinkSecondaryHardError) break;
        if (r.AutomaticLink) fetchRelation(r, false, true, depth);
    }
}

void IFDriver::IFDSetRelationDriver(IFDriver* related, uint16_t relationAutoKeyNr, int derivedKey,
                                    uint16_t derivedKeyNr, bool automaticLink)
{
    Frame f(*this, 0x102B);
    if (f.run() && related && related->CheckIFD(1)) {
        // A link field needs four bytes inside the work buffer.
        auto fieldInBuffer = [&](int off) { return off >= 0 && size_t(off) + 4 <= WorkBuffer.size(); };
        int32_t err = 0, place = 0;
        if (related == this) {
            err = err::RelationToSelf, place = 2;
        } else if (FindRelationDescrInList(related)) {
            err = err::RelationExists, place = 3;
        } else if (relationAutoKeyNr < 1 || relationAutoKeyNr > related->NrOfKeys ||
                   !related->KeyDescr[relationAutoKeyNr - 1].Initialized) {
            err = err::MasterKeyNotDefined, place = 4;
        } else if (related->KeyDescr[relationAutoKeyNr - 1].AllowDupKey) {
            err = err::MasterKeyDuplicates, place = 5;
        } else if (related->CheckDepExOnDelete && derivedKeyNr == 0) {
            err = err::NoRelationDerivedKey, place = 6;
        } else if (std::any_of(RelationList.begin(), RelationList.end(),
                               [&](const RelationDescRec& r) { return r.DerivedKey == derivedKey; })) {
            err = err::RelationFieldUsed, place = 8;
        } else if (derivedKeyNr != 0 &&
                   std::any_of(RelationList.begin(), RelationList.end(),
                               [&](const RelationDescRec& r) { return r.DerivedKeyNr == derivedKeyNr; })) {
            err = err::RelationDerivedKeyUsed, place = 9;
        } else if (!fieldInBuffer(derivedKey)) {
            err = derivedKeyNr != 0 ? err::DerivedKeyNotLink : err::FieldOutsideBuffer,
            place = derivedKeyNr != 0 ? 10 : 11;
        } else if (derivedKeyNr != 0) {
            // The derived key must begin with the link form of the field.
            bool begins = derivedKeyNr <= NrOfKeys && KeyDescr[derivedKeyNr - 1].Initialized;
            // Fills the work buffer with 1s, writes 0 and then INT32_MAX into the field, and
            // requires the key's first five characters to convert back to each. WorkBuffer is then
            // replaced by SaveBuffer.
            for (int32_t probe : {0, INT32_MAX}) {
                if (!begins) break;
                std::fill(WorkBuffer.begin(), WorkBuffer.end(), uint8_t(1));
                put32(WorkBuffer.data() + derivedKey, probe);
                const std::string k = BuildKey(WorkBuffer.data(), derivedKeyNr);
                const auto v = k.size() >= 5 ? KeyToLink(k.substr(0, 5)) : std::nullopt;
                begins = v && *v == probe;
            }
            WorkBuffer = SaveBuffer;
            if (!begins) err = err::DerivedKeyNotLink, place = 10;
        }
        if (err == 0) {
            // The master's key must be nothing but the link form of its number.
            bool pure = true;
            // Fills the master's work buffer with 1s and then 127s, and requires its key to equal
            // the link form of the number those bytes make: 16843009 and 2139062143. The master's
            // work buffer then comes back from its save buffer.
            for (uint8_t fill : {uint8_t(1), uint8_t(127)}) {
                std::fill(related->WorkBuffer.begin(), related->WorkBuffer.end(), fill);
                const int32_t n = int32_t(uint32_t(fill) * 0x01010101u);
                pure = pure && related->BuildKey(related->WorkBuffer.data(), relationAutoKeyNr) == LinkToKey(n);
            }
            related->WorkBuffer = related->SaveBuffer;
            if (!pure) err = err::MasterKeyNotLink, place = 12;
        }
        if (err != 0) {
            push(err, place);
        } else {
            RelationDescRec r;
            r.RelationDPtr = related;
            r.RelationAutoKeyNr = relationAutoKeyNr;
            r.DerivedKey = derivedKey;
            r.DerivedKeyNr = derivedKeyNr;
            r.AutomaticLink = automaticLink;
            RelationList.push_back(r);
            // An automatic relation is added first and then every driver is checked for double
            // links. A hit removes the relation again with DoubleLinkRefused.
            if (automaticLink &&
                std::any_of(sh_.Drivers.begin(), sh_.Drivers.end(), [](IFDriver* d) { return d->CheckDoubleLink(); })) {
                RelationList.pop_back();
                push(err::DoubleLinkRefused, 13);
            }
        }
    }
    f.exit(false);
}

void IFDriver::IFDRemoveRelationDriver(IFDriver* related)
{
    Frame f(*this, 0x103B);
    if (f.run() && CheckAndFindRelationDescrInList(related)) {
        RelationList.erase(std::remove_if(RelationList.begin(), RelationList.end(),
                                          [&](const RelationDescRec& r) { return r.RelationDPtr == related; }),
                           RelationList.end());
    }
    f.exit(false);
}

void IFDriver::IFDSetSecondaryRelation(IFDriver* related, int secondaryLink, uint16_t secDerivedKeyNr)
{
    Frame f(*this, 0x103C);
    if (f.run()) {
        if (RelationDescRec* r = CheckAndFindRelationDescrInList(related)) {
            // The secondary field needs four bytes inside the work buffer.
            if (secondaryLink < 0 || size_t(secondaryLink) + 4 > WorkBuffer.size()) {
                push(err::FieldOutsideBuffer, 3);
            } else {
                r->SecondaryLink = secondaryLink;
                r->SecDerivedKeyNr = secDerivedKeyNr;
            }
        }
    }
    f.exit(false);
}

void IFDriver::IFDSetRelationDriverLinkOption(IFDriver* related, bool doLink)
{
    Frame f(*this, 0x102C);
    if (f.run()) {
        if (RelationDescRec* r = CheckAndFindRelationDescrInList(related)) {
            r->AutomaticLink = doLink;
            // Switched on first, then switched off again if any driver now finds a double link.
            if (doLink &&
                std::any_of(sh_.Drivers.begin(), sh_.Drivers.end(), [](IFDriver* d) { return d->CheckDoubleLink(); })) {
                FindRelationDescrInList(related)->AutomaticLink = false;
                push(err::DoubleLinkRefused, 3);
            }
        }
    }
    f.exit(false);
}

bool IFDriver::IFDGetRelationDriverLinkOption(IFDriver* related)
{
    Frame f(*this, 0x1043);
    bool on = false;
    if (f.run())
        if (const RelationDescRec* r = CheckAndFindRelationDescrInList(related)) on = r->AutomaticLink;
    f.exit(false);
    return on;
}

void IFDriver::IFDSetLinkOptionByte(IFDriver* related, uint8_t option)
{
    Frame f(*this, 0x1071);
    if (f.run())
        if (RelationDescRec* r = CheckAndFindRelationDescrInList(related)) r->LinkOptionByte = option;
    f.exit(false);
}

uint8_t IFDriver::IFDGetLinkOptionByte(IFDriver* related)
{
    Frame f(*this, 0x1072);
    uint8_t b = 0;
    if (f.run())
        if (const RelationDescRec* r = CheckAndFindRelationDescrInList(related)) b = r->LinkOptionByte;
    f.exit(false);
    return b;
}

void IFDriver::IFDGetRelationDescrRec(IFDriver* related, RelationDescRec& rec)
{
    Frame f(*this, 0x1075);
    if (f.run())
        if (const RelationDescRec* r = CheckAndFindRelationDescrInList(related)) rec = *r;
    f.exit(false);
}

void IFDriver::IFDSetCheckRelations(bool check)
{
    Frame f(*this, 0x1078);
    if (f.run()) CheckRelations = check;
    f.exit(false);
}

bool IFDriver::IFDGetCheckRelations()
{
    Frame f(*this, 0x1079);
    const bool r = f.run() && CheckRelations;
    f.exit(false);
    return r;
}

void IFDriver::IFDSetCheckDepExOnDelete(bool check)
{
    Frame f(*this, 0x107C);
    if (f.run()) {
        // Switching dependency checks on needs each relation to this driver to name a derived key;
        // switching them off needs nothing.
        if (check && !DerivedKeyExForAllDep())
            push(err::NoRelationDerivedKeyRelated, 1);
        else
            CheckDepExOnDelete = check;
    }
    f.exit(false);
}

bool IFDriver::IFDGetCheckDepExOnDelete()
{
    Frame f(*this, 0x107D);
    const bool r = f.run() && CheckDepExOnDelete;
    f.exit(false);
    return r;
}

void IFDriver::IFDGetRelations()
{
    Frame f(*this, 0x4053);
    if (f.run()) {
        if (WorkRefNr <= 0)
            push(err::NoCurrentRecord, 1);
        else
            GetRelationData();
    }
    f.exit(false);
}

void IFDriver::IFDGetRelationTo(IFDriver* related, bool useSecond)
{
    Frame f(*this, 0x4077);
    if (f.run()) {
        if (WorkRefNr <= 0) {
            push(err::NoCurrentRecord, 1);
        } else if (const RelationDescRec* r = CheckAndFindRelationDescrInList(related)) {
            if (useSecond && r->SecondaryLink < 0) {
                push(err::NoSecondaryLink, 3);
            } else {
                // A copy is passed, so the fetch does not hold a pointer into RelationList.
                const RelationDescRec rel = *r;
                fetchRelation(rel, useSecond, false, 0);
            }
        }
    }
    f.exit(false);
}

IFDriver* IFDriver::IFDGetNextRelationDriver(IFDriver* related)
{
    Frame f(*this, 94);
    IFDriver* next = nullptr;
    if (f.run()) {
        if (!related) {
            if (!RelationList.empty()) next = RelationList.front().RelationDPtr;
        } else {
            // Returns the driver of the relation after the given one in list order. The last
            // driver, or one not in the list, gives null.
            for (size_t i = 0; i + 1 < RelationList.size(); ++i)
                if (RelationList[i].RelationDPtr == related) next = RelationList[i + 1].RelationDPtr;
        }
    }
    f.exit(false);
    return next;
}

IFDriver* IFDriver::IFDGetNextDependentDriver(IFDriver* dependent)
{
    Frame f(*this, 0x1073);
    IFDriver* next = f.run() ? GetNextDependentDriverPrim(dependent) : nullptr;
    f.exit(false);
    return next;
}

IFDriver* IFDriver::IFDDependentExist()
{
    Frame f(*this, 0x1045);
    IFDriver* d = f.run() ? DependentExistPrim() : nullptr;
    f.exit(false);
    // Any error class set during the call turns the result into null.
    return sh_.IFDErrorClass == 0 ? d : nullptr;
}

IFDriver* IFDriver::IFDCutAutoRelation(IFDriver* related)
{
    Frame f(*this, 0x1042);
    IFDriver* d = f.run() && related && related->CheckIFD(1) ? CutAutoRelationPrim(related) : nullptr;
    f.exit(false);
    return d;
}

bool IFDriver::IFDIsRelated(IFDriver* related)
{
    Frame f(*this, 0x106E);
    const bool r = f.run() && related && related->CheckIFD(1) && IsRelatedPrim(related);
    f.exit(false);
    return r;
}

bool IFDriver::IFDIsRootDriver()
{
    Frame f(*this, 0x108B);
    const bool r = f.run() && DriverIsRelationDriver();
    f.exit(false);
    return r;
}

bool IFDriver::IFDCheckLinkOk(IFDriver* related, bool useSecond)
{
    Frame f(*this, 0x1039);
    const bool r = f.run() && CheckLinkOkPrim(related, useSecond);
    f.exit(false);
    return r;
}

uint16_t IFDriver::IFDGetRelationKeyNr(IFDriver* related)
{
    Frame f(*this, 0x1040);
    uint16_t n = 0;
    if (f.run())
        if (const RelationDescRec* r = CheckAndFindRelationDescrInList(related)) n = r->RelationAutoKeyNr;
    f.exit(false);
    return n;
}

uint16_t IFDriver::IFDGetDerivedKeyNr(IFDriver* related)
{
    Frame f(*this, 0x1041);
    uint16_t n = 0;
    if (f.run())
        if (const RelationDescRec* r = CheckAndFindRelationDescrInList(related)) n = r->DerivedKeyNr;
    f.exit(false);
    return n;
}

void IFDriver::IFDGetDerivedKeyAndNr(IFDriver* related, std::string& keyStr, uint16_t& keyNr)
{
    Frame f(*this, 0x1074);
    if (f.run()) {
        if (const RelationDescRec* r = CheckAndFindRelationDescrInList(related)) {
            if (r->RelationAutoKeyNr == 0) {
                push(err::NoRelationAutoKey, 1);
                related->push(err::NoRelationAutoKeyRelated, 1);
            } else if (r->DerivedKeyNr == 0) {
                push(err::NoRelationDerivedKey, 2);
                related->push(err::NoRelationDerivedKeyRelated, 2);
            } else {
                keyStr = related->BuildKey(related->WorkBuffer.data(), r->RelationAutoKeyNr);
                keyNr = r->DerivedKeyNr;
            }
        }
    }
    f.exit(false);
}

void IFDriver::CopyTempToSecBuffer()
{
    // Variable records take the temp length, fixed ones DatSLen. With a user target set, the temp
    // buffer is also copied there, never more than the target's size or TempBuffer's size.
    SecondaryLinkLen = VarRec ? TempLen : DatSLen;
    SecondaryLinkBuffer = TempBuffer;
    if (SecondaryLinkTarget) {
        const size_t n = std::min<size_t>(SecondaryLinkTargetSize, TempBuffer.size());
        std::memcpy(SecondaryLinkTarget, TempBuffer.data(), n);
    }
}

const uint8_t* IFDriver::IFDGetSecondaryLinkBuffer()
{
    Frame f(*this, 0x104E);
    const uint8_t* p = nullptr;
    if (f.run()) {
        // A user target takes precedence. Otherwise the internal buffer is returned only once a
        // fetch has filled it.
        if (SecondaryLinkTarget)
            p = SecondaryLinkTarget;
        else if (SecondaryLinkLen > 0)
            p = SecondaryLinkBuffer.data();
    }
    f.exit(false);
    return p;
}

void IFDriver::IFDSetSecondaryLinkBuffer(uint8_t* buffer, size_t size)
{
    Frame f(*this, 0x104F);
    if (f.run()) {
        // A zero size is treated the same as no target.
        SecondaryLinkTarget = size ? buffer : nullptr;
        SecondaryLinkTargetSize = SecondaryLinkTarget ? size : 0;
    }
    f.exit(false);
}

void IFDriver::IFDResetSecondaryLinkBuffer()
{
    Frame f(*this, 0x1050);
    if (f.run()) {
        SecondaryLinkTarget = nullptr;
        SecondaryLinkTargetSize = 0;
    }
    f.exit(false);
}

uint16_t IFDriver::IFDGetSecondaryLinkLen()
{
    Frame f(*this, 0x1051);
    const uint16_t n = f.run() ? SecondaryLinkLen : 0;
    f.exit(false);
    return n;
}

LastLinkResult IFDriver::IFDGetLastLinkOp()
{
    Frame f(*this, 0x103A);
    // A refused frame reports LinkHardError.
    const LastLinkResult r = f.run() ? LastLinkOp : LinkHardError;
    f.exit(false);
    return r;
}

} // namespace tavrel::isam
