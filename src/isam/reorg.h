#pragma once
// Reorganisation of a fileblock from its data file alone (fixed- or variable-length records): restructure (copy every
// kept record into a new data file, the old one waiting as .SAV until the copy is safe), reindex (a new index file, key
// by key, duplicates reported in .MSG and optionally deleted) and rebuild (both).

#include "isam/bufrecio.h"
#include "isam/engine.h"

#include <functional>
#include <string>
#include <vector>

namespace tavrel::isam {

// Fills newRec from oldRec (len may change) and answers whether newRec is written.
using ReorgConvert = std::function<bool(const uint8_t* oldRec, uint8_t* newRec, int32_t& len)>;
// Progress: key number (0 for a restructure), records read, records written or keys added, the record.
using ReorgProgress = std::function<void(int keyNr, int32_t read, int32_t done, const uint8_t* rec, int32_t len)>;
// The key of a record for key keyNr.
using ReorgBuildKey = std::function<std::string(const uint8_t* rec, int keyNr)>;

class IsamReorg
{
public:
    explicit IsamReorg(IsamEngine& engine) : e_(engine), io_(engine) {}

    ReorgProgress progress; // may stay empty
    // The key builder of a reindex reads this many bytes of every record (a driver's whole record buffer): the
    // record buffer is never smaller, and its bytes past a variable-length record are zero.
    int32_t keyRecordSize = 0;

    // Variable-length records: the new record buffer holds |sizeDelta| bytes when sizeDelta is negative, else
    // the old record's length + sizeDelta; convert may change len. Fixed records always write newRecLen bytes.
    void CopyRecords(const std::string& fileName, int32_t newRecLen, int32_t oldRecLen, const ReorgConvert& convert,
                     int32_t sizeDelta = 0, bool varRec = false);
    void RebuildKeys(const std::string& fileName, int nrOfKeys, const std::vector<IsamKeyDef>& keyTable,
                     bool& reportOpen, bool deleteDuplicates, const ReorgBuildKey& buildKey, bool varRec = false);
    void RebuildFile(const std::string& fileName, int32_t datSLen, int nrOfKeys, const ReorgBuildKey& buildKey,
                     const std::vector<IsamKeyDef>& keyTable);
    void RebuildVarFile(const std::string& fileName, int32_t datSLen, int nrOfKeys, const ReorgBuildKey& buildKey,
                        const std::vector<IsamKeyDef>& keyTable);

    static void SplitNames(const std::string& fileName, std::string& dat, std::string& ix, std::string& sav);

private:
    void rebuild(const std::string& fileName, int32_t datSLen, int nrOfKeys, const ReorgBuildKey& buildKey,
                 const std::vector<IsamKeyDef>& keyTable, bool varRec);
    // Record buffers are asked for while the caches give memory back; false when nothing is left to give.
    bool reserve(std::vector<uint8_t>& buffer, int64_t size);

    IsamEngine& e_;
    IsamBufRecIO io_;
};

} // namespace tavrel::isam
