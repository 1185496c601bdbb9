#pragma once
// The legacy ISAM file engine: fixed-slot data files (.DAT), B-tree index files (.IX) and dialog files (.DIA),
// read and written exactly in the format of the earlier program generations.
//
// One IsamEngine object holds everything that is program-wide in the engine: the result state, the lock mode
// and the range-lock registry, the open-fileblock list and the page buffer pool. Tests create their own engine
// (or call reset()) and hand it doubles of the file primitives, the clock and the random source.
//
// Nothing here raises or shows a message: every operation leaves its outcome in IsamSuccess / IsamErrorNr, and
// every value read from a file is checked before it is used.

#include "isam/errors.h"
#include "isam/fileops.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tavrel::isam {

constexpr int MaxPageItems = 62;
constexpr int MaxKeys = 110;
constexpr int MaxPathDepth = 8;
constexpr int32_t FileBlockSign = 0x11195851;
constexpr int DataHeaderSize = 21;
constexpr int KeyHeaderSize = 28;
constexpr int32_t NoSlotLink = -2;

// Function codes recorded with an operating-system error.
namespace osfn {
constexpr uint16_t Close = 0x3E00;
constexpr uint16_t Read = 0x3F00;
constexpr uint16_t Write = 0x4000;
constexpr uint16_t Delete = 0x4100;
constexpr uint16_t Seek = 0x4200;
constexpr uint16_t Position = 0x4201;
constexpr uint16_t Size = 0x4202;
constexpr uint16_t Exists = 0x4300;
constexpr uint16_t Rename = 0x5600;
constexpr uint16_t Lock = 0x5C00;
constexpr uint16_t Unlock = 0x5C01;
constexpr uint16_t Flush = 0x6800;
constexpr uint16_t Open = 0x6C00;
} // namespace osfn

// One engine file. The position is kept here; every transfer goes to an absolute offset.
struct IsamFile
{
    int Handle_ = -1;
    std::string Name;
    int64_t Pos = 0;
    bool mitmem_ = false; // memory mode was asked for at open
    // Memory mode: the file's content as it was when the copy was taken. Reads come from it; writes are
    // refused (err::ReadOnlyWrite), since nothing written here would ever reach the file.
    std::shared_ptr<const std::vector<uint8_t>> mem;
    // Read-ahead for walks in slot order, on files that only this handle writes (the data file of a fileblock
    // opened without network support): after two reads in a row that move forward through the file, a miss
    // reads a whole window of the file at once and the next reads are served from it. Every write, truncation,
    // open and close through this file drops the window.
    bool readAhead = false;
    std::vector<uint8_t> ahead; // the window: the file's bytes from aheadPos on (fewer at the end of the file)
    int64_t aheadPos = 0;
    int64_t lastPos = -1; // the last read: its position and end, and how many reads in a row moved forward
    int64_t lastEnd = -1;
    int forwardReads = 0;
};

// A page of one key in memory: the item places hold the key in the full 50-byte form.
struct PageItem
{
    int32_t Ref = 0;
    int32_t Right = 0;
    uint8_t Len = 0;
    std::array<uint8_t, MaxKeyLength> Key{};
};

struct IsamPage
{
    uint16_t Count = 0;
    int32_t Left = 0;
    std::array<PageItem, MaxPageItems> Items{}; // Items[0] is item 1
};

struct PathEntry
{
    int32_t Page = 0;
    uint8_t Index = 0;
};

// Descriptor of the data file (entry 0) or of one key.
struct IsamDIDRec
{
    int32_t KeyCount = 0;
    int32_t FreeHead = -1;
    int32_t FreeCount = 0;
    int32_t HighestSlot = 0;
    int32_t SlotLength = 0;
    int32_t RootPage = 0;
    uint16_t PageItems = MaxPageItems;
    bool DupKeys = false;
    bool HeaderModified = false;
    bool HeaderWritten = false;
    bool SlotReused = false;
    bool ResearchAllowed = true;
    bool PathValid = false;
    uint8_t KeyLength = 0;
    int32_t KeyOffset = 0;
    std::array<PathEntry, MaxPathDepth> Path{};
    uint8_t PathDepth = 0;
};

// Network state of a fileblock opened with network support: the station's slot in the dialog file and the
// locks this station holds on the fileblock and on records.
struct IsamNetSupport
{
    bool Locked = false;            // this station holds the fileblock write lock
    bool ReadLocked = false;        // this station holds a fileblock read lock
    bool FlagSetReadLocked = false; // the call frame took a read lock for the running call
    bool AllStationsReadOnly = false;
    bool ReloadAll = false;             // applying a change set failed: the next one counts as a change of all
    bool SaveFileBlockRepaired = false; // the save log repaired the fileblock while write-locked
    int32_t DiaLenM3 = 0;               // length of the slot area
    uint16_t SetLen = 0;                // bytes of one station slot
    uint16_t LocalWSNr = 0;             // this station's number
    uint16_t SupNrOfWS = 0;             // highest station number
    std::vector<int32_t> LockedRecs;    // records this station has locked
};

struct IsamFileBlock
{
    int32_t ValidSign = 0;
    IsamFile DatF;
    IsamFile IndF;
    IsamFile DiaF;
    uint8_t NrOfKeys = 0;
    int32_t BlockLen = 0;
    int32_t MaxPages = 0;
    std::vector<IsamDIDRec> DID; // NrOfKeys + 1 entries
    bool DataBuffered = false;
    bool ReadOnlyFB = false;
    bool SaveFB = false;
    bool DiaOpen = false;                // the dialog file stays open (save log)
    std::unique_ptr<IsamNetSupport> NSP; // nil without network support
};

// Key definition for a new fileblock: key length 1 .. 50 and whether duplicates are allowed.
struct IsamKeyDef
{
    uint8_t Length = 0;
    bool Dup = false;
};

// One node of the page buffer pool.
struct PageBuffer
{
    int Prev = 0;
    int Next = 0;
    IsamFileBlock* FB = nullptr; // nil: the node is free
    int32_t PageNr = 0;
    uint16_t KeyNr = 0;
    bool Changed = false;
    bool Logged = false;
    IsamPage Page;
};

// Snapshot of the result state, for queries that must not disturb it.
struct IsamErrorSnapshot
{
    bool Success = true;
    int32_t ErrorNr = 0;
    uint16_t OSError = 0;
    uint16_t OSFunction = 0;
};

// Call-frame flags.
namespace frame {
constexpr uint16_t WriteLock = 0x100;
constexpr uint16_t ReadLock = 0x200;
constexpr uint16_t KeyOp = 0x400;
constexpr uint16_t Writes = 0x800;
} // namespace frame

class IsamEngine
{
public:
    IsamEngine(); // the real POSIX primitives, the system clock and a standard random source
    IsamEngine(FileSystem& fs, Clock& clock, RandomSource& random);
    ~IsamEngine();
    IsamEngine(const IsamEngine&) = delete;
    IsamEngine& operator=(const IsamEngine&) = delete;

    // Back to a stopped engine with no open fileblock, no buffers, no registered locks and a clean result.
    void reset();

    // ---- Result state
    bool IsamSuccess = true;
    int32_t IsamErrorNr = 0;
    int32_t IsamOSError = 0;
    uint16_t IsamOSFunction = 0;

    void IsamResetError();
    void IsamRecordOSError();
    IsamErrorSnapshot IsamSaveError() const;
    void IsamRestoreError(const IsamErrorSnapshot& s);
    int IsamErrorClass() const { return IsamErrorClassOf(IsamErrorNr); }

    // ---- Engine start and stop, call frame
    int IsamInitEngine(int mode, int pages);
    void IsamExitEngine();
    bool IsamEngineStarted() const { return started_; }
    bool IsamSingleUser() const { return singleUser_; }
    bool IsamNetMode() const { return netMode_; }
    bool IsamNetUnavailable() const { return false; }
    bool IsamEnter(IsamFileBlock* fb, uint16_t flags, bool noFileBlock = false);
    void IsamLeave(IsamFileBlock* fb, bool noFileBlock = false);

    // ---- File layer
    void IsamFileInit(IsamFile& f, const std::string& name);
    void IsamFileOpen(IsamFile& f, bool net, bool readOnly, bool inMemory);
    void IsamFileCreate(IsamFile& f, bool inMemory);
    void IsamFileClose(IsamFile& f);
    void IsamFileDelete(IsamFile& f);
    void IsamFileRename(IsamFile& f, const std::string& newName);
    void IsamFileSeek(IsamFile& f, int64_t pos);
    int64_t IsamFilePos(IsamFile& f);
    void IsamFileSize(IsamFile& f, int32_t& size);
    void IsamFileRead(IsamFile& f, void* buffer, int32_t count, int32_t& bytesRead);
    void IsamReadExact(IsamFile& f, void* buffer, int32_t count);
    void IsamReadAt(IsamFile& f, int64_t pos, int32_t count, void* buffer);
    void IsamReadHere(IsamFile& f, void* buffer, int32_t count);
    void IsamWriteExact(IsamFile& f, const void* buffer, int32_t count);
    void IsamWriteAt(IsamFile& f, int64_t pos, int32_t count, const void* buffer);
    void IsamWriteHere(IsamFile& f, const void* buffer, int32_t count);
    void IsamTruncate(IsamFile& f);
    void IsamFlushFile(IsamFile& f, bool& flushed, bool noReopen);
    void IsamZeroFill(IsamFile& f, int64_t pos, int32_t count);
    bool IsamFileExists(const std::string& name);
    void IsamCopyFile(const std::string& source, const std::string& dest, bool deleteSource);
    // Memory mode of one open file: take the memory copy of the whole file, and give it up again.
    void IsamFileToMemory(IsamFile& f);
    void IsamFileFromMemory(IsamFile& f);
    static void IsamSplitNames(const std::string& fbName, std::string& datName, std::string& ixName);
    static std::string IsamForceExtension(const std::string& name, const std::string& ext);
    // The name under which an existing file is found: the name itself, or a file in the same folder whose name
    // differs only in the case of ASCII letters (files copied from Windows: PVKK.DAT or pvkk.dat).
    std::string IsamResolveName(const std::string& name);

    // ---- Locking (lock mode and range-lock registry)
    int IsamLockMode() const { return lockMode_; }
    bool IsamLockRange(int handle, int32_t start, int32_t length, uint16_t step, uint16_t total);
    bool IsamUnlockRange(int handle, int32_t start, int32_t length);
    bool IsamReleaseHandleLocks(int handle);
    void IsamFreeLockRegistry();
    int32_t IsamRegisteredUseCount(int handle, int32_t start) const; // 0 when not registered

    // ---- Network mode: record locks, fileblock locks, station numbers and change sets
    void IsamLockRec(IsamFileBlock* fb, int32_t refNr);
    void IsamUnLockRec(IsamFileBlock* fb, int32_t refNr);
    void IsamUnLockAllRecs(IsamFileBlock* fb);
    bool IsamRecIsLocked(IsamFileBlock* fb, int32_t refNr);
    bool IsamAnyRecIsLocked(IsamFileBlock* fb);
    void IsamLockFileBlock(IsamFileBlock* fb);
    void IsamReadLockFileBlock(IsamFileBlock* fb);
    void IsamUnLockFileBlock(IsamFileBlock* fb);
    bool IsamFileBlockIsLocked(IsamFileBlock* fb) const;
    bool IsamFileBlockIsReadLocked(IsamFileBlock* fb) const;
    uint16_t IsamDialogID(IsamFileBlock* fb) const;
    uint16_t IsamGetStationNr(int diaHandle, uint16_t supNrOfWS);
    bool IsamStationsFree(int diaHandle);
    void IsamReleaseStationNr(int diaHandle, uint16_t n);
    std::vector<uint8_t> IsamBuildChangeSet(IsamFileBlock* fb);
    void IsamPostChangeSet(IsamFileBlock* fb, const std::vector<uint8_t>& set);
    void IsamWriteChangeSet(IsamFileBlock* fb);
    void IsamApplyChangeSet(IsamFileBlock* fb, const std::vector<uint8_t>& set);
    void IsamSyncFileBlock(IsamFileBlock* fb, bool writeLocked);
    // Whether another station (process or descriptor) holds a lock that overlaps the range. Byte-range locks
    // do not stop reads on this system, so the paths that expect a read of a locked range to fail ask first.
    bool IsamRangeLockedByOther(int handle, int64_t start, int64_t length);
    static constexpr int32_t StationByte = 2147483647;  // presence of station n: StationByte - n
    static constexpr int32_t StationProbe = 2147418113; // 65535 bytes: the presence bytes of all stations

    // ---- Fileblock and data file
    void IsamCreateFileBlock(const std::string& fbName, int32_t recordLength, int nrOfKeys,
                             const std::vector<IsamKeyDef>& keyDefs);
    void IsamOpenFileBlock(IsamFileBlock*& fb, const std::string& fbName, bool readOnly, bool allStationsReadOnly,
                           bool save, bool net, bool inMemory);
    void IsamCloseFileBlock(IsamFileBlock*& fb);
    void IsamCloseAllFileBlocks();
    void IsamDeleteFileBlock(const std::string& fbName);
    void IsamFlushFileBlock(IsamFileBlock* fb);
    void IsamAddRec(IsamFileBlock* fb, int32_t& refNr, const void* buffer);
    void IsamPutRec(IsamFileBlock* fb, int32_t refNr, const void* buffer, bool noLockCheck);
    void IsamDeleteRec(IsamFileBlock* fb, int32_t refNr);
    void IsamGetRec(IsamFileBlock* fb, int32_t refNr, void* buffer, bool noReadLock);
    void IsamGetRecLocked(IsamFileBlock* fb, int32_t refNr, void* buffer);
    void IsamGetRecStart(IsamFileBlock* fb, int32_t refNr, int32_t& first4);
    int32_t IsamUsedRecs(IsamFileBlock* fb);
    int32_t IsamFreeRecs(IsamFileBlock* fb);
    int32_t IsamFileLen(IsamFileBlock* fb);
    int32_t IsamDatRecordSize(IsamFileBlock* fb);
    int32_t IsamKeyRecordSize(IsamFileBlock* fb);
    int32_t IsamMinimumDatKeys(IsamFileBlock* fb, int32_t space);
    int32_t* IsamDatHighestSlotRef(IsamFileBlock* fb);
    const std::vector<IsamFileBlock*>& openFileBlocks() const { return openList_; }

    // Internal operations shared by the engine's parts.
    void IsamReadHeader(IsamFileBlock* fb, int k, uint8_t* dirtyMark = nullptr);
    void IsamWriteHeader(IsamFileBlock* fb, int k, uint8_t dirtyMark);
    std::array<uint8_t, KeyHeaderSize> IsamHeaderImage(IsamFileBlock* fb, int k) const;
    void IsamMarkDirty(IsamFileBlock* fb);
    void IsamAllocSlot(IsamFileBlock* fb, int k, int32_t& nr);
    void IsamFreeSlot(IsamFileBlock* fb, int32_t nr, int k);
    void IsamFlushData(IsamFileBlock* fb);
    void IsamFlushIndex(IsamFileBlock* fb);
    void IsamFlushDialog(IsamFileBlock* fb, bool positionAtEnd);
    int64_t slotPosition(const IsamFileBlock* fb, int k, int32_t nr) const;

    // ---- Page buffer pool
    int IsamAllocBuffers(int count);
    void IsamFreeBuffers();
    int bufferCount() const { return static_cast<int>(buffers_.size()); }
    PageBuffer* IsamGetPage(IsamFileBlock* fb, int32_t pageNr, int keyNr);
    PageBuffer* IsamNewPage(IsamFileBlock* fb, int keyNr, int32_t& pageNr);
    void IsamPageChanged(PageBuffer* page) { page->Changed = true; }
    void IsamFreePage(PageBuffer* page);
    void IsamWritePage(PageBuffer* page, bool keepCompressed);
    void IsamFlushPages(IsamFileBlock* fb, bool drop);
    void IsamWriteAllChanges(IsamFileBlock* fb, bool drop);
    void IsamDropPages(IsamFileBlock* fb);
    void IsamDropKeyPages(IsamFileBlock* fb, int keyNr);
    void IsamClearLogMarks();
    void IsamReorderBuffers();
    // Node indices from the least to the most recently used (for tests and diagnostics).
    std::vector<int> bufferOrder() const;
    const PageBuffer& buffer(int i) const { return buffers_[static_cast<size_t>(i)]; }
    int32_t pageReads() const { return pageReads_; }       // pages read from the index file
    int64_t pageAccesses() const { return pageAccesses_; } // pages asked of the pool

    // Disk form of a page: (count, left page, count items of KeyLength + 9 bytes).
    bool IsamExpandPage(const IsamFileBlock* fb, int keyNr, const uint8_t* disk, IsamPage& page) const;
    int32_t IsamCompressPage(const IsamFileBlock* fb, int keyNr, const IsamPage& page, uint8_t* disk) const;

    // ---- B-tree index (keys are raw bytes, at most 50)
    static int IsamCompareKeys(const std::string& a, const std::string& b);
    void IsamAddKey(IsamFileBlock* fb, int keyNr, int32_t refNr, const std::string& key);
    void IsamDeleteKey(IsamFileBlock* fb, int keyNr, int32_t& refNr, const std::string& key);
    void IsamDeleteAllKeys(IsamFileBlock* fb, int keyNr);
    void IsamFindKey(IsamFileBlock* fb, int keyNr, int32_t& refNr, const std::string& key);
    void IsamSearchKey(IsamFileBlock* fb, int keyNr, int32_t& refNr, std::string& key);
    void IsamFindKeyAndRef(IsamFileBlock* fb, int keyNr, int32_t& refNr, std::string& key, int notFoundDirection);
    void IsamSearchKeyAndRef(IsamFileBlock* fb, int keyNr, int32_t& refNr, std::string& key);
    void IsamNextKey(IsamFileBlock* fb, int keyNr, int32_t& refNr, std::string& key);
    void IsamPrevKey(IsamFileBlock* fb, int keyNr, int32_t& refNr, std::string& key);
    void IsamNextDiffKey(IsamFileBlock* fb, int keyNr, int32_t& refNr, std::string& key);
    void IsamPrevDiffKey(IsamFileBlock* fb, int keyNr, int32_t& refNr, std::string& key);
    void IsamClearKey(IsamFileBlock* fb, int keyNr);
    bool IsamKeyExists(IsamFileBlock* fb, int keyNr, int32_t refNr, const std::string& key);
    int32_t IsamUsedKeys(IsamFileBlock* fb, int keyNr);
    // Approximate positions for scroll bars: where an entry lies in 0 .. scale, and the entry near a position.
    void IsamGetApprRelPos(IsamFileBlock* fb, int keyNr, int32_t& relPos, int32_t refNr, const std::string& key,
                           int32_t scale);
    void IsamGetApprKeyAndRef(IsamFileBlock* fb, int keyNr, int32_t relPos, int32_t& refNr, std::string& key,
                              int32_t scale);

    // ---- Variable-length records: a record is a chain of slots (first section S - 6 record bytes, every
    // continuation S - 7), each ending in a byte count and the number of the next section.
    bool CreateSectionBuffer(int32_t size);
    void ReleaseSectionBuffer();
    bool SetSectionBufferSize(int32_t size);
    int32_t sectionBufferSize() const { return static_cast<int32_t>(sectionBuffer_.size()); }
    void AddVariableRec(IsamFileBlock* fb, int32_t& refNr, const void* data, int32_t len);
    void PutVariableRec(IsamFileBlock* fb, int32_t refNr, const void* data, int32_t len);
    void DeleteVariableRec(IsamFileBlock* fb, int32_t refNr);
    void GetVariableRec(IsamFileBlock* fb, int32_t refNr, void* data, int32_t& len);
    void GetVariableRecLocked(IsamFileBlock* fb, int32_t refNr, void* data, int32_t& len);

    // ---- Save log
    void IsamLogPage(PageBuffer* page);
    void IsamLogHeader(IsamFileBlock* fb, int keyNr, const std::array<uint8_t, KeyHeaderSize>& image, int32_t slotLink);
    // Two header entries in one write (a further page taken from the free chain in one operation).
    void IsamLogHeaderPair(IsamFileBlock* fb, int keyNr, const std::array<uint8_t, KeyHeaderSize>& first,
                           int32_t firstLink, const std::array<uint8_t, KeyHeaderSize>& second, int32_t secondLink);
    void IsamStartNewLog(IsamFileBlock* fb);
    void IsamRecoverFileBlock(IsamFileBlock* fb);

    // Extension of data files; the reindex switches it for a moment to create an index without a data file.
    std::string DataExtension = "DAT";

    // ---- Test seams
    // Largest single allocation that succeeds (the engine asks before big zero-fill buffers); -1: no limit.
    int64_t allocLimit = -1;
    // Number of page buffers that can be allocated; -1: as many as asked for.
    int bufferLimit = -1;
    // Bytes of the read-ahead window of a walk in slot order (0: every read goes to the file).
    int32_t readAheadBytes = 65536;

    FileSystem& fs() { return *fs_; }
    Clock& clock() { return *clock_; }
    RandomSource& random() { return *random_; }

private:
    // A read at f.Pos through the read-ahead window; the result of the file system's read.
    int readAhead(IsamFile& f, void* buffer, int32_t count, int32_t& done);
    void fail(int32_t nr);
    void failOS(int32_t nr, uint16_t function, int32_t osError);
    bool isLive(const IsamFileBlock* fb) const;
    bool osLock(int handle, int32_t start, int32_t length, uint16_t step, uint16_t total);
    bool osUnlock(int handle, int32_t start, int32_t length);
    void openDataAndIndex(IsamFileBlock*& fb, const std::string& datName, const std::string& ixName, bool net,
                          bool readOnly, bool inMemory);
    void closeFiles(IsamFileBlock* fb);
    void destroyFileBlock(IsamFileBlock* fb);
    void openFileBlockPrim(IsamFileBlock*& fb, const std::string& fbName, bool readOnly, bool allStationsReadOnly,
                           bool save, bool net, bool inMemory);
    void closeFileBlockPrim(IsamFileBlock*& fb);
    void addRecPrim(IsamFileBlock* fb, int32_t& refNr, const void* buffer);
    void deleteRecPrim(IsamFileBlock* fb, int32_t refNr);
    bool slotIsFree(IsamFileBlock* fb, int32_t refNr);
    int takeLruNode();
    void makeMru(int i);
    void freeNode(int i);
    void unlinkNode(int i);
    void insertBeforeHead(int i);
    bool checkedKeyHeader(IsamFileBlock* fb, int k);
    struct KeyOp;
    bool loadPage(KeyOp& op, int32_t nr, IsamPage& out);
    bool storePage(KeyOp& op, int32_t nr, const IsamPage& in);
    bool newPage(KeyOp& op, int32_t& nr);
    bool freePage(KeyOp& op, int32_t nr);
    bool searchPath(IsamFileBlock* fb, int k, int32_t& refNr, const std::string& key);
    void nextKeyPrim(IsamFileBlock* fb, int k, int32_t& refNr, std::string& key);
    void prevKeyPrim(IsamFileBlock* fb, int k, int32_t& refNr, std::string& key);
    void findKeyAndRefPrim(IsamFileBlock* fb, int k, int32_t& refNr, std::string& key, int dir);
    void searchKeyPrim(IsamFileBlock* fb, int k, int32_t& refNr, std::string& key);
    void insertInto(KeyOp& op, int32_t page, int32_t parent, int descent, int level);
    bool deleteFrom(KeyOp& op, int32_t page, int level);
    bool deletePredecessor(KeyOp& op, int32_t page, int32_t target, int targetIndex, int level);
    bool balance(KeyOp& op, int32_t parent, int s);
    bool ensureSectionBuffer(int32_t size);
    void writeSections(IsamFileBlock* fb, int32_t& firstRef, const uint8_t* data, int32_t len);
    void deleteSectionChain(IsamFileBlock* fb, int32_t refNr);
    bool buildFirstSection(IsamFileBlock* fb, const uint8_t* data, int32_t len, int32_t& chain);
    void getVariable(IsamFileBlock* fb, int32_t refNr, void* data, int32_t& len, bool locked);
    void keyOpBegin(KeyOp& op);
    void keyOpEnd(KeyOp& op, bool changed, int32_t repairedError);

    std::unique_ptr<FileSystem> ownFs_;
    std::unique_ptr<Clock> ownClock_;
    std::unique_ptr<RandomSource> ownRandom_;
    FileSystem* fs_;
    Clock* clock_;
    RandomSource* random_;

    // current failure pair of the primitives
    int32_t curOSError_ = 0;
    uint16_t curOSFunction_ = 0;

    bool started_ = false;
    bool singleUser_ = false;
    bool netMode_ = false;
    int lockMode_ = 0;

    struct RangeEntry
    {
        int32_t Length = 0;
        int32_t Uses = 0;
    };
    std::map<int, std::map<int32_t, RangeEntry>> lockRegistry_;

    std::vector<IsamFileBlock*> openList_;
    std::vector<std::unique_ptr<IsamFileBlock>> owned_;

    std::vector<uint8_t> sectionBuffer_;
    std::vector<PageBuffer> buffers_;
    int head_ = 0; // least recently used node
    int32_t pageReads_ = 0;
    int64_t pageAccesses_ = 0;
};

} // namespace tavrel::isam
