/*
 * Restructures an ISAM data file and rebuilds its index, reporting failures through the shared
 * error state in e_ (IsamSuccess, IsamErrorNr), which is checked after nearly every call.
 * CopyRecords renames the data file to a save file and creates an empty file block under the old
 * name. It then streams each record through a convert callback into the new block and deletes the
 * save file only after everything closed cleanly. RebuildKeys checks the data header, creates an
 * empty index and adds keys in one full pass per key number, logging duplicates to a report file.
 * rebuild chains the two; io_ supplies the buffered reads and writes, and the optional progress
 * callback is called once per record.
 */
#include "isam/reorg.h"

#include "isam/bytes.h"

#include <algorithm>
#include <cstring>

namespace tavrel::isam {

// Derives data, index and save names from one file name. sav is the text after the second ';' when
// there is one, else the data name: "A;B;C" gives sav "C", while "A;B" leaves sav equal to dat.
void IsamReorg::SplitNames(const std::string& fileName, std::string& dat, std::string& ix, std::string& sav)
{
    IsamEngine::IsamSplitNames(fileName, dat, ix);
    // This default still differs from the data file by its SAV extension, but CopyRecords refuses
    // its copy fallback when sav equals dat.
    sav = dat;
    auto first = fileName.find(';');
    if (first == std::string::npos) return;
    auto second = fileName.find(';', first + 1);
    if (second != std::string::npos) sav = fileName.substr(second + 1);
}

// Fills buffer with size zero bytes once size fits under allocLimit (negative means unlimited),
// calling io_.ShrinkBuffers between tries. It returns false, leaving buffer untouched, once
// shrinking fails or sets an error.
bool IsamReorg::reserve(std::vector<uint8_t>& buffer, int64_t size)
{
    for (;;) {
        if (e_.allocLimit < 0 || size <= e_.allocLimit) {
            buffer.assign(size_t(size), 0);
            return true;
        }
        if (!io_.ShrinkBuffers() || !e_.IsamSuccess) return false;
    }
}

// Copies every record into a new data file of newRecLen. Each record passes through convert, which
// returns whether to keep it and, for variable records, may change len. On any failure after the
// rename, cleanup puts the original data file back.
void IsamReorg::CopyRecords(const std::string& fileName, int32_t newRecLen, int32_t oldRecLen,
                            const ReorgConvert& convert, int32_t sizeDelta, bool varRec)
{
    e_.IsamResetError();
    std::string dat, ix, sav;
    SplitNames(fileName, dat, ix, sav);
    // Variable records get the lower cap, so 65535 is accepted for fixed records but rejected with
    // varRec.
    const int32_t maxLen = varRec ? 65520 : 65535;
    if (newRecLen > maxLen || oldRecLen > maxLen || oldRecLen < 1 || newRecLen < 1) {
        e_.IsamSuccess = false;
        e_.IsamErrorNr = err::RecordLengthTooLarge;
        return;
    }
    // Fixed records always take newRecLen bytes, so a delta would only distort newSize.
    if (!varRec) sizeDelta = 0;
    const std::string datFile = IsamEngine::IsamForceExtension(dat, e_.DataExtension);
    const std::string savFile = IsamEngine::IsamForceExtension(sav, "SAV");
    auto failWith = [&](int32_t nr) {
        e_.IsamSuccess = false;
        e_.IsamErrorNr = nr;
    };
    if (e_.IsamFileExists(savFile) && e_.IsamFileExists(datFile)) {
        failWith(err::ReorgUnfinished); // an earlier restructure did not finish: nothing is touched
        return;
    }
    e_.IsamResetError();
    // The section buffer must hold the longer of the old and the new record.
    if (varRec && !e_.SetSectionBufferSize(std::max(newRecLen, oldRecLen))) {
        failWith(err::NoReorgMemory);
        return;
    }
    e_.IsamResetError();
    bool savFoundAlready = false;
    {
        IsamFile f;
        e_.IsamFileInit(f, datFile);
        // The rename keeps the original bytes as the save file, which is the copy source, and
        // frees the data name for the new file.
        e_.IsamFileRename(f, savFile);
        if (!e_.IsamSuccess) {
            // An I/O error while the data file still exists is treated as the file being locked.
            if (e_.IsamErrorNr == err::IoError && e_.IsamFileExists(datFile)) {
                failWith(err::TempReadLock);
                return;
            }
            // The data file is gone but a save file exists, so an earlier run already renamed it.
            // This run reads from it, and cleanup will not move it back.
            if (e_.IsamFileExists(savFile)) {
                savFoundAlready = true;
                e_.IsamResetError();
            } else if (sav == dat) {
                failWith(err::NoSaveName);
                return;
            } else {
                // Fallback: the stale index is deleted and the data copied into the save file,
                // leaving the data file in place for IsamCreateFileBlock.
                e_.IsamResetError();
                IsamFile x;
                e_.IsamFileInit(x, IsamEngine::IsamForceExtension(ix, "IX"));
                e_.IsamFileDelete(x);
                e_.IsamResetError();
                e_.IsamCopyFile(datFile, savFile, true);
                if (!e_.IsamSuccess) return;
            }
        }
    }
    // The new block has zero keys: only data is copied here, and keys come from RebuildKeys.
    e_.IsamCreateFileBlock(dat + ";" + ix, newRecLen, 0, {});
    if (!e_.IsamSuccess) return;

    IsamFileBlock* fb = nullptr;
    IsamFile sf;
    e_.IsamFileInit(sf, savFile);
    // Undoes setup as far as level says it got: 4 means the save file is open, 3 buffers
    // initialised, 2 block open, 1 block only created. It then deletes the new block and, unless
    // the save file predates this run, renames it back (copying if that fails). error is passed in
    // because the resets wipe e_.
    auto cleanup = [&](int level, int32_t error) {
        if (level >= 4 && sf.Handle_ >= 0) e_.IsamFileClose(sf);
        if (level >= 3) io_.DiscardBuffers();
        if (level >= 2 && fb) e_.IsamCloseFileBlock(fb);
        e_.IsamResetError();
        e_.IsamDeleteFileBlock(dat + ";" + ix);
        e_.IsamResetError();
        if (!savFoundAlready) {
            IsamFile s;
            e_.IsamFileInit(s, savFile);
            e_.IsamFileRename(s, datFile);
            if (!e_.IsamSuccess) {
                e_.IsamResetError();
                e_.IsamCopyFile(savFile, datFile, true);
            }
        }
        failWith(error);
    };

    e_.IsamOpenFileBlock(fb, dat + ";" + ix, false, false, false, false, false);
    if (!e_.IsamSuccess) {
        cleanup(1, e_.IsamErrorNr);
        return;
    }
    io_.InitBuffers(oldRecLen, fb);
    // The new record: fixed records newRecLen bytes; variable ones as long as the old record + sizeDelta, or
    // |sizeDelta| bytes when it is negative.
    auto newSize = [&](int32_t oldLen) {
        // For example, oldLen 100 gives 120 with sizeDelta 20 and 50 with sizeDelta -50.
        if (!varRec) return int64_t(std::max(newRecLen, oldRecLen));
        return sizeDelta < 0 ? int64_t(-sizeDelta) : int64_t(oldLen) + sizeDelta;
    };
    std::vector<uint8_t> oldRec, newRec;
    // Buffers start at the declared old length; longer variable records grow them inside the loop.
    if (!reserve(oldRec, oldRecLen) || !reserve(newRec, std::max<int64_t>(newSize(oldRecLen), 1))) {
        cleanup(3, err::NoReorgMemory);
        return;
    }
    e_.IsamFileOpen(sf, false, true, false);
    if (!e_.IsamSuccess) {
        cleanup(3, e_.IsamErrorNr);
        return;
    }
    int32_t read = 0, written = 0;
    int32_t ref = 0;
    // For fixed records r is the slot number and slot 0 is the header, so the first record starts
    // at offset oldRecLen. Variable records are read sequentially through ref, and r goes unused.
    for (int32_t r = 1;; ++r) {
        int32_t len = oldRecLen;
        if (varRec) {
            bool fits = false;
            // ref carries the read position between calls; len returns the record length, or 0 at
            // end of file.
            io_.ReadVarRecSeq(sf, oldRecLen, ref, len, fits, int32_t(oldRec.size()), oldRec.data());
            if (!e_.IsamSuccess) {
                // Skipped records are not counted in read.
                if (e_.IsamErrorNr == err::ChainDamaged || e_.IsamErrorNr == err::ShortRead) {
                    e_.IsamResetError(); // a damaged record is left behind
                    continue;
                }
                cleanup(4, e_.IsamErrorNr);
                return;
            }
            if (len == 0) break;
            if (!fits) {
                // Too long for the buffers: both grow and the same record is read again.
                if (!reserve(oldRec, len) || !reserve(newRec, std::max<int64_t>(newSize(len), 1))) {
                    cleanup(4, err::NoReorgMemory);
                    return;
                }
                continue;
            }
            // Guarantees room for the converted record before convert writes into newRec.
            if (int64_t(newRec.size()) < newSize(len) && !reserve(newRec, newSize(len))) {
                cleanup(4, err::NoReorgMemory);
                return;
            }
        } else {
            // A short read means the slot lies past the end, which ends the copy; that error is
            // cleared after the loop.
            io_.ReadBlock(sf, int64_t(r) * oldRecLen, oldRecLen, oldRec.data());
            if (!e_.IsamSuccess) {
                if (e_.IsamErrorNr == err::ShortRead) break;
                cleanup(4, e_.IsamErrorNr);
                return;
            }
        }
        ++read;
        // Saved because convert may change len, and progress reports the length as read.
        const int32_t lenRead = len;
        // Bytes that convert does not set stay zero.
        std::fill(newRec.begin(), newRec.end(), 0);
        const bool keep = convert(oldRec.data(), newRec.data(), len);
        // convert reports failure through e_; any error becomes ReorgConvertFailed.
        if (!e_.IsamSuccess) {
            cleanup(4, err::ReorgConvertFailed);
            return;
        }
        if (keep) {
            if (varRec) {
                if (len < 0 || int64_t(len) > int64_t(newRec.size())) {
                    cleanup(4, err::ReorgConvertFailed); // the callback claims more bytes than its buffer holds
                    return;
                }
                io_.WriteVarRec(fb, newRec.data(), len);
            } else {
                io_.WriteRecord(fb, newRec.data());
            }
            if (!e_.IsamSuccess) {
                cleanup(4, e_.IsamErrorNr);
                return;
            }
            ++written;
        }
        // Phase 0 marks copying; RebuildKeys passes key numbers instead.
        if (progress) {
            progress(0, read, written, oldRec.data(), lenRead);
            if (!e_.IsamSuccess) {
                cleanup(4, err::ReorgProgressFailed);
                return;
            }
        }
    }
    // Clears the ShortRead left by the fixed-record end of file.
    e_.IsamResetError();
    // The copy is safe only when the last records reached the disk and the new file closed cleanly; otherwise
    // the save file stays and the restructure fails with the first error.
    io_.DoneBuffers();
    // Snapshots keep the flush error while the closes run with a reset state.
    IsamErrorSnapshot flush = e_.IsamSaveError();
    e_.IsamResetError();
    e_.IsamCloseFileBlock(fb);
    IsamErrorSnapshot close = e_.IsamSaveError();
    e_.IsamResetError();
    e_.IsamFileClose(sf);
    // The save file is kept, so the original data can still be recovered.
    if (!flush.Success || !close.Success) {
        e_.IsamRestoreError(!flush.Success ? flush : close);
        return;
    }
    if (!e_.IsamSuccess) return;
    // Only now, with the copy complete, is the original removed.
    e_.IsamFileDelete(sf);
}

// Builds a fresh index for nrOfKeys keys on an existing data file. Duplicate keys are logged to a
// report file with the MSG extension; reportOpen tells the caller whether it was created. With
// deleteDuplicates, the record carrying the duplicate is removed too.
void IsamReorg::RebuildKeys(const std::string& fileName, int nrOfKeys, const std::vector<IsamKeyDef>& keyTable,
                            bool& reportOpen, bool deleteDuplicates, const ReorgBuildKey& buildKey, bool varRec)
{
    e_.IsamResetError();
    reportOpen = false;
    std::string dat, ix, sav;
    SplitNames(fileName, dat, ix, sav);
    const std::string datFile = IsamEngine::IsamForceExtension(dat, e_.DataExtension);
    auto failWith = [&](int32_t nr) {
        e_.IsamSuccess = false;
        e_.IsamErrorNr = nr;
    };

    // The data file must be consistent before an index is built on it.
    int32_t slotLen = 0;
    {
        IsamFile f;
        e_.IsamFileInit(f, datFile);
        e_.IsamFileOpen(f, false, true, false);
        if (!e_.IsamSuccess) return;
        int32_t size = 0;
        uint8_t h[21] = {};
        e_.IsamFileSize(f, size);
        if (e_.IsamSuccess) e_.IsamReadAt(f, 0, 21, h);
        // The file is closed whatever happened, so the first error is set aside.
        int32_t error = e_.IsamSuccess ? 0 : e_.IsamErrorNr;
        if (error == 0) {
            // The header holds the free-list head at byte 0, the highest slot at 8 and the slot
            // length at 12. The file must hold exactly the header slot plus highest slots: slotLen
            // 64 and highest 9 require 640 bytes.
            slotLen = getI32(h + 12);
            const int32_t freeHead = getI32(h + 0), highest = getI32(h + 8);
            if (slotLen <= 0 || size % slotLen != 0 || size / slotLen != int64_t(highest) + 1 || highest < 0) {
                error = err::DataHeaderInconsistent;
            } else if (freeHead != -1) {
                uint8_t b[4];
                if (freeHead < 1) {
                    error = err::DataHeaderInconsistent;
                } else {
                    e_.IsamReadAt(f, int64_t(freeHead) * slotLen, 4, b);
                    if (!e_.IsamSuccess)
                        error = e_.IsamErrorNr;
                    else if (getI32(b) == 0)
                        error = err::DataHeaderInconsistent;
                }
            }
        }
        e_.IsamResetError();
        e_.IsamFileClose(f);
        if (error != 0) {
            failWith(error);
            return;
        }
    }
    if (slotLen > (varRec ? 65520 : 65535)) {
        failWith(err::RecordLengthTooLarge);
        return;
    }
    if (varRec && !e_.SetSectionBufferSize(slotLen)) {
        failWith(err::NoReorgMemory);
        return;
    }
    // A new, empty index: created together with a throw-away data file of another extension.
    const std::string oldExt = e_.DataExtension;
    // The extension is restored before the success check, so a failed create leaves DataExtension
    // unchanged.
    e_.DataExtension = "MSG";
    e_.IsamCreateFileBlock(dat + ";" + ix, slotLen, nrOfKeys, keyTable);
    e_.DataExtension = oldExt;
    if (!e_.IsamSuccess) return;
    {
        IsamFile x;
        // Deleting the throw-away file also means the duplicate report, which uses this same name,
        // starts empty.
        e_.IsamFileInit(x, IsamEngine::IsamForceExtension(dat, "MSG"));
        e_.IsamFileDelete(x);
        e_.IsamResetError();
    }
    auto markDirty = [&] {
        // The index is incomplete: the dirty mark makes the next open find it defective and rebuild it.
        IsamErrorSnapshot s = e_.IsamSaveError();
        IsamFile f;
        e_.IsamFileInit(f, datFile);
        e_.IsamResetError();
        e_.IsamFileOpen(f, false, false, false);
        const uint8_t one = 1;
        if (e_.IsamSuccess) e_.IsamWriteAt(f, 20, 1, &one);
        if (f.Handle_ >= 0) e_.IsamFileClose(f);
        e_.IsamRestoreError(s);
    };
    {
        IsamFile f;
        e_.IsamFileInit(f, datFile);
        e_.IsamFileOpen(f, false, false, false);
        if (!e_.IsamSuccess) return;
        uint8_t h[21] = {};
        e_.IsamReadAt(f, 0, 21, h);
        if (e_.IsamSuccess) {
            // Stores the key count at byte 16 and clears the dirty byte at 20, which markDirty
            // sets again if the rebuild fails.
            putI32(h + 16, nrOfKeys);
            h[20] = 0;
            e_.IsamWriteAt(f, 0, 21, h);
        }
        // An error from reading or writing the header wins over one from closing.
        IsamErrorSnapshot s = e_.IsamSaveError();
        e_.IsamResetError();
        e_.IsamFileClose(f);
        if (!s.Success) {
            e_.IsamRestoreError(s);
            return;
        }
        if (!e_.IsamSuccess) return;
    }
    IsamFileBlock* fb = nullptr;
    e_.IsamOpenFileBlock(fb, dat + ";" + ix, false, false, false, false, false);
    if (!e_.IsamSuccess) return;
    // No output block is given: these passes only read through io_.
    io_.InitBuffers(slotLen, nullptr);
    std::vector<uint8_t> rec;
    if (!reserve(rec, std::max(slotLen, keyRecordSize))) {
        io_.DiscardBuffers();
        e_.IsamResetError();
        e_.IsamCloseFileBlock(fb);
        failWith(err::NoReorgMemory);
        markDirty();
        return;
    }
    IsamFile report;
    e_.IsamFileInit(report, IsamEngine::IsamForceExtension(dat, "MSG"));
    int64_t reportPos = 0;
    // Creates the report on the first duplicate and appends at reportPos; returns false on any
    // error.
    auto writeReport = [&](const std::string& text) {
        if (!reportOpen) {
            e_.IsamFileCreate(report, false);
            if (!e_.IsamSuccess) return false;
            reportOpen = true;
        }
        e_.IsamWriteAt(report, reportPos, int32_t(text.size()), text.data());
        reportPos += int64_t(text.size());
        return e_.IsamSuccess;
    };
    // The shared exit for every path. The closes reset e_, so on failure the saved error is put
    // back and the index marked dirty; on success the error state is left as the close left it.
    auto finish = [&](bool failed) {
        IsamErrorSnapshot s = e_.IsamSaveError();
        e_.IsamResetError();
        if (reportOpen) e_.IsamFileClose(report);
        io_.DiscardBuffers();
        e_.IsamResetError();
        e_.IsamCloseFileBlock(fb);
        if (failed) {
            e_.IsamRestoreError(s);
            markDirty();
        }
    };

    // One full pass over the data per key number; RestartReading rewinds io_ before each pass.
    for (int k = 1; k <= nrOfKeys; ++k) {
        io_.RestartReading();
        int32_t read = 0, added = 0;
        int32_t ref = 0;
        for (int32_t r = 1;; ++r) {
            int32_t len = slotLen;
            if (varRec) {
                bool fits = false;
                io_.ReadVarRecSeq(fb->DatF, slotLen, ref, len, fits, int32_t(rec.size()), rec.data());
                if (!e_.IsamSuccess) {
                    if (e_.IsamErrorNr == err::ChainDamaged || e_.IsamErrorNr == err::ShortRead) {
                        e_.IsamResetError(); // a damaged record gets no key
                        continue;
                    }
                    finish(true);
                    return;
                }
                if (len == 0) break;
                if (!fits) {
                    if (!reserve(rec, std::max(len, keyRecordSize))) {
                        failWith(err::NoReorgMemory);
                        finish(true);
                        return;
                    }
                    continue;
                }
                // ref holds the record's slot number, which becomes the key's reference.
                r = ref;
                // The key builder sees no bytes of a longer record read before this one.
                std::fill(rec.begin() + len, rec.end(), uint8_t(0));
            } else {
                io_.ReadBlock(fb->DatF, int64_t(r) * slotLen, slotLen, rec.data());
                if (!e_.IsamSuccess) {
                    if (e_.IsamErrorNr == err::ShortRead) {
                        e_.IsamResetError();
                        break;
                    }
                    finish(true);
                    return;
                }
                if (getI32(rec.data()) != 0) continue; // a free slot
            }
            ++read;
            std::string key = buildKey(rec.data(), k);
            // Keys longer than MaxKeyLength are cut to that length.
            if (key.size() > size_t(MaxKeyLength)) key.resize(MaxKeyLength);
            // buildKey reports failure through e_.
            if (!e_.IsamSuccess) {
                failWith(err::ReorgKeyBuildFailed);
                finish(true);
                return;
            }
            e_.IsamAddKey(fb, k, r, key);
            if (e_.IsamSuccess) {
                ++added;
            } else if (e_.IsamErrorNr == err::KeyExists) {
                e_.IsamResetError();
                std::string entry =
                    "Key:<" + key + "> KeyNr: " + std::to_string(k) + " Ref: " + std::to_string(r) + " not added\r\n";
                if (deleteDuplicates) {
                    // The record's slot exactly as stored.
                    std::vector<uint8_t> slot(size_t(slotLen), 0);
                    // For variable records rec holds the assembled record, so the raw slot is
                    // reread from the data file; a fixed record already is that slot.
                    if (varRec)
                        io_.ReadBlock(fb->DatF, int64_t(r) * slotLen, slotLen, slot.data());
                    else
                        std::memcpy(slot.data(), rec.data(), size_t(slotLen));
                    if (!e_.IsamSuccess) {
                        finish(true);
                        return;
                    }
                    entry += "Data record deleted - Dump follows\r\n" +
                             std::string(reinterpret_cast<const char*>(slot.data()), slot.size()) + "\r\n\r\n";
                }
                if (!writeReport(entry)) {
                    // Report failures carry 9500 plus the OS error, or plus 1 when there is none:
                    // OS error 5 gives 9505.
                    failWith(9500 + (e_.IsamOSError != 0 ? e_.IsamOSError : 1));
                    finish(true);
                    return;
                }
                // Only key numbers below k can hold this record so far, so their entries are
                // deleted. Failures there and in the record delete are ignored.
                if (deleteDuplicates) {
                    for (int k2 = 1; k2 < k; ++k2) {
                        int32_t ref = r;
                        e_.IsamDeleteKey(fb, k2, ref, buildKey(rec.data(), k2));
                        e_.IsamResetError();
                    }
                    if (varRec)
                        e_.DeleteVariableRec(fb, r);
                    else
                        e_.IsamDeleteRec(fb, r);
                    e_.IsamResetError();
                    // Tells io_ the slot is gone, since later passes read the data again through
                    // it.
                    io_.MarkRecordDeleted(r);
                }
            } else {
                finish(true);
                return;
            }
            if (progress) {
                progress(k, read, added, rec.data(), len);
                if (!e_.IsamSuccess) {
                    failWith(err::ReorgProgressFailed);
                    finish(true);
                    return;
                }
            }
        }
    }
    // On success the dirty byte stays clear.
    finish(false);
}

void IsamReorg::RebuildFile(const std::string& fileName, int32_t datSLen, int nrOfKeys, const ReorgBuildKey& buildKey,
                            const std::vector<IsamKeyDef>& keyTable)
{
    // Rebuilds a file with fixed-length records.
    rebuild(fileName, datSLen, nrOfKeys, buildKey, keyTable, false);
}

void IsamReorg::RebuildVarFile(const std::string& fileName, int32_t datSLen, int nrOfKeys,
                               const ReorgBuildKey& buildKey, const std::vector<IsamKeyDef>& keyTable)
{
    // Rebuilds a file with variable-length records.
    rebuild(fileName, datSLen, nrOfKeys, buildKey, keyTable, true);
}

// Compacts the data through CopyRecords at unchanged length, then rebuilds the keys with
// duplicates deleted. It stops if the copy failed or there are no keys, and the report flag is
// discarded.
void IsamReorg::rebuild(const std::string& fileName, int32_t datSLen, int nrOfKeys, const ReorgBuildKey& buildKey,
                        const std::vector<IsamKeyDef>& keyTable, bool varRec)
{
    // Records in use start with 4 zero bytes; free slots (and continuation sections) are dropped, the rest
    // renumbered in their old order.
    CopyRecords(
        fileName, datSLen, datSLen,
        [](const uint8_t* oldRec, uint8_t* newRec, int32_t& len) {
            if (getI32(oldRec) != 0) return false;
            // A kept record is copied unchanged, and len stays as read.
            std::memcpy(newRec, oldRec, size_t(len));
            return true;
        },
        0, varRec);
    if (!e_.IsamSuccess || nrOfKeys == 0) return;
    bool reportOpen = false;
    RebuildKeys(fileName, nrOfKeys, keyTable, reportOpen, true, buildKey, varRec);
}

} // namespace tavrel::isam
