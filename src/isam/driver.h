#pragma once
// The object driver over the legacy file engine: one IFDriver per table (data file, index file), the error
// stack every driver call reports to, and the program-wide driver state (registry, open list, call frame).
//
// Below the call frame nothing raises: engine calls leave their outcome in the engine's result state, driver
// operations push failures onto the error stack, and only a driver call that ends with an error class above 2
// raises EDBError. An engine-level call (start, stop, close all, find) that ends so raises IsamProgramEnd:
// the program is to end after the exit dump (IsamShell::ExitProc).

#include "isam/engine.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavrel::isam {

class IFDriver;
class IsamShell;

// ---- Result classes and error numbers

// Class of an engine or driver error number: 0 success, 1 miss, 2 lock or busy, 3 repaired, 4 and 5 errors,
// 99 unknown.
int ResultClass(int32_t err);
// The number as shown to users: driver numbers (from err::DriverNumbersFirst up) keep their low 12 bits.
int32_t ShortErrorNr(int32_t err);
int32_t LowErrorNr(int32_t err);
extern const char* const EngineVersion;

// The result codes and the enums IFDUserMsgType, IFDPositions, IFDStatusRestoreOption and ReXCallType are in
// isamcodes/codes.h (through isam/errors.h).
enum LastLinkResult : uint8_t {
    LinkUnDef,
    LinkOk,
    LinkNotReq,
    LinkSecondaryLockError,
    LinkLockError,
    LinkSecondaryFailed,
    LinkFailed,
    LinkSecondaryHardError,
    LinkHardError
};

// Names and keys are raw bytes (keys at most 50, names at most 40); nothing here passes a code page.
using FuncUserYesNo = std::function<bool(const std::string& drName, IFDUserMsgType msg)>;
using FuncBuildKey = std::function<std::string(const uint8_t* rec, uint16_t keyNr)>;
using ReXUserProc = std::function<void(const std::string& drName, ReXCallType callType, int keyNr, int32_t read,
                                       int32_t written, const uint8_t* rec, uint16_t len)>;
using BufferCompareFunc = std::function<bool(const uint8_t* a, const uint8_t* b, uint16_t n)>;

struct DStat
{
    uint16_t SaveSKeyNr = 0;
    int32_t SaveSRefNr = 0;
    std::string SaveSKey;
    IFDriver* SaveSDriverPtr = nullptr;
};

// ---- Exceptions

class EDBError : public std::runtime_error
{
public:
    EDBError(int errorClass, const std::string& err, const std::string& dbName);
    int ErrorClass;
    std::string DBName;
};

// An engine-level call ended with a hard error: the program ends (after IsamShell::ExitProc).
class IsamProgramEnd : public std::runtime_error
{
public:
    explicit IsamProgramEnd(int32_t err);
    int32_t Error;
};

// ---- Error stack

struct ErrorEntry
{
    int32_t ErrorClass = 0;
    int32_t Error = 0;
    uint16_t UsedKeyNr = 0;
    int32_t UsedRefNr = 0;
    uint16_t MainProc = 0;
    uint16_t SubProc = 0;
    int32_t SubNr = 0;
    uint8_t UTNumber = 0;
    uint16_t DOSError = 0;
    uint16_t DOSFunc = 0;
    IFDriver* ErrorDriverPtr = nullptr;
};

class DebugStack
{
public:
    explicit DebugStack(IsamShell& shell) : shell_(shell) {}
    virtual ~DebugStack() = default;

    uint8_t ErrorStackPointer = 0;
    std::array<ErrorEntry, 4> ErrorStack{};
    bool PosErrorDelKey = false;
    IFDriver* InitialDriver = nullptr;
    std::string ErrorFileName = "IFDErr.Dmp";
    uint16_t ActiveFunction = 0;
    uint16_t ActiveSubFunction = 0;

    void InitErrorEnv();
    void PushError(IFDriver* drv, int32_t errClass, int32_t err, int32_t keyNr, int32_t refNr, int32_t subNumber);
    void SetActiveFunction(uint16_t f) { ActiveFunction = f; }
    uint16_t SetSubFunction(uint16_t sf)
    {
        const uint16_t old = ActiveSubFunction;
        ActiveSubFunction = sf;
        return old;
    }
    void ResetSubFunction(uint16_t sf) { ActiveSubFunction = sf; }
    void SetInitialDriver(IFDriver* d)
    {
        if (!InitialDriver) InitialDriver = d;
    }
    uint8_t NrOfErrorsPending() const { return ErrorStackPointer; }
    ErrorEntry GetErrorEntry(uint8_t n) const;
    uint16_t GetFirstError() const;
    uint8_t GetMaxErrorIndex() const;
    uint16_t GetMaxError() const;
    void SetErrorFileName(const std::string& n) { ErrorFileName = n; }
    void MakeErrorFileName() { ErrorFileName = "IFDErr.Dmp"; }

    // Writes the report of a call that ended with a class above 2 (and the mark of a missing index entry).
    virtual void ErrorDump(bool screenOut, bool fileOut);

protected:
    IsamShell& shell_;
    // Appends lines to a file (CR LF each); false when the file cannot be opened or a write fails.
    static bool appendLines(const std::string& path, const std::vector<std::string>& lines);
    std::vector<std::string> entryLines(bool full) const;
};

// The program's own stack: a short dump into the data folder, a message for the user and the removal of a
// damaged index file.
class SpecialDebugStack : public DebugStack
{
public:
    using DebugStack::DebugStack;
    void ErrorDump(bool screenOut, bool fileOut) override;
};

// The six lines explaining an error number to the user, joined with CR.
std::string ShowIsamErrorText(int32_t n, bool english);

// ---- Program-wide driver state

class IsamShell
{
public:
    explicit IsamShell(IsamEngine& engine);
    ~IsamShell();
    IsamShell(const IsamShell&) = delete;
    IsamShell& operator=(const IsamShell&) = delete;

    IsamEngine& engine() { return e_; }

    // Services from outside: the suite's data folder (dump files), the local time, the user's message, the
    // language, the program folder and the settings folder (the help link of an access error).
    std::string DataFolder;
    std::function<std::tm()> Now;
    std::function<void(const std::string& text, bool withInstallHint, const std::string& hintTarget)> ShowError;
    std::function<bool()> English;
    std::string ProgramPath;
    std::string DirEtc;

    // The error stack in use; SpecialDebugStackInit replaces the built-in one.
    DebugStack* ActiveDebugStack = nullptr;
    bool SpecialDebugStackInit();

    int IFDErrorClass = 0;
    bool IFDCallActive = false;
    bool IFDAutoLink = true;
    uint8_t MaxLinkResult = 0;
    bool IsamInitDone = false;
    bool IFDForceExit = false;
    FuncUserYesNo YesNoRequestProc;
    static bool DefaultYesNoRequest(const std::string&, IFDUserMsgType) { return false; }
    // Nested calls refused since the start (they change nothing else).
    int NestedCallsRefused = 0;

    uint16_t RetryCount = 0;
    int LockDelayBase = 30;
    bool SecondaryLinkFetch = false;
    std::string VersionText = "05.53";

    // Registered drivers in registration order.
    std::vector<IFDriver*> Drivers;
    bool isRegistered(const IFDriver* d) const;

    void IFDInitIsam(uint8_t netMode, int pageBuffers, uint16_t handles);
    void IFDExitIsam(std::string& fileName);
    void IFDCloseAllFiles();
    IFDriver* IFDFindDriver(const std::string& name);
    void SetYesNoRequest(FuncUserYesNo cb) { YesNoRequestProc = std::move(cb); }
    bool IFDFunctionActive() const { return IFDCallActive; }
    bool IsamInitialized() const { return IsamInitDone; }
    uint8_t IFDErrorKind() const;
    // At program end: the dump of the last call's errors, then every registered driver's fileblock closed.
    void ExitProc();

    static std::string NormalizeDriverName(const std::string& name);
    int32_t ClassOfError(int32_t err) const { return ResultClass(err); }
    void RandomDelay(int percent);

    // ---- Open list (file-handle budget)
    struct OpenEntry
    {
        IFDriver* DPtr_ = nullptr;
        uint16_t UsedHandles = 0;
        int Prev = 0;
        int Next = 0;
    };
    std::vector<OpenEntry> OpenList; // ring; empty while the engine is stopped
    int OpenListHead = -1;
    uint16_t IFDMaxHandles = 0;
    uint16_t IFDUsedHandles = 0;
    IFDriver* LastRoomDriver = nullptr;
    bool RoomSearchBackward = false;
    bool CreateOpenList();
    void FreeOpenList();
    void MarkOpenEntryUsed(int entry);
    void ReleaseOpenEntry(int entry);
    void CloseAllOpenFiles();
    // Drivers in the open list from the least to the most recently used.
    std::vector<IFDriver*> openOrder() const;

    // Engine-level call frame; the entry answers false for a call refused because another one runs (the
    // refused call changes nothing: not the stack, not the class, not the running mark).
    bool InitUnitFunction(int actFunc);
    void ExitUnitFunction(bool entered);

private:
    IsamEngine& e_;
    std::unique_ptr<DebugStack> ownStack_;
    std::unique_ptr<DebugStack> specialStack_;
};

// ---- The driver

// One relation of a dependent driver to a master driver: the 32-bit number at DerivedKey in the dependent's work
// buffer names the master record whose key RelationAutoKeyNr is the link form of that number.
struct RelationDescRec
{
    IFDriver* RelationDPtr = nullptr;
    uint16_t RelationAutoKeyNr = 0;
    int DerivedKey = -1;       // offset of the number in the dependent's work buffer
    uint16_t DerivedKeyNr = 0; // the dependent's key that begins with the link form of that number (0: none)
    int SecondaryLink = -1;    // offset of a second number naming a master record (-1: none)
    uint16_t SecDerivedKeyNr = 0;
    bool AutomaticLink = false; // the master record is fetched after every record operation of the dependent
    uint8_t LinkOptionByte = 0;
};

class IFDriver
{
public:
    explicit IFDriver(IsamShell& shell);
    virtual ~IFDriver();
    IFDriver(const IFDriver&) = delete;
    IFDriver& operator=(const IFDriver&) = delete;

    static constexpr int32_t ValidSignature = 0x11915158;

    // Further owners sharing this driver; the owners keep it.
    uint16_t ifdAnzahl = 0;
    // The owner's tag for this driver (the adapter's cell); the driver only keeps it.
    void* Owner = nullptr;
    // Cleared when the driver state goes before the driver (the driver then touches nothing of it).
    bool ShellAlive = true;

    // ---- Set-up
    bool Init(const std::string& driverName, const std::string& fileName, bool save, bool net, bool varRec,
              bool createOnFail, uint16_t datSLen, uint16_t nrOfKeys, uint16_t bufferSize, FuncBuildKey keyBuild,
              uint16_t retries);
    bool InitEMS(const std::string& driverName, const std::string& fileName, bool save, bool net, bool varRec,
                 bool createOnFail, uint16_t datSLen, uint16_t nrOfKeys, uint16_t bufferSize, FuncBuildKey keyBuild,
                 uint16_t retries);
    // Closes the files and leaves the registry; false when refused (the driver then stays registered).
    bool Destroy();
    bool IFDValid() const { return Signature == ValidSignature; }

    // ---- Settings, buffers
    void IFDDefineKey(uint16_t keyNr, uint16_t keyLen, bool allowDup);
    void IFDSetKeyName(uint16_t keyNr, const std::string& name); // at most 255 characters are kept
    std::string IFDGetKeyName(uint16_t keyNr);
    void IFDSetUserCompare(BufferCompareFunc compare);
    void IFDResetUserCompare();
    // Closes the files; the mode holds from the next opening. Refused (err::ModeChangeWhileLocked) while this station
    // holds a lock of the fileblock or of a record.
    void IFDSetReadOnlyMode(bool readOnly, bool allReadOnly);
    void IFDSetActBuffersOnDataChange(bool act);
    bool IFDGetActBuffersOnDataChange();
    void IFDSetAutoKey(uint16_t keyNr, int offset);
    void IFDSetAutoValues(uint16_t keyNr, int32_t initValue, int32_t incValue);
    void IFDSetRetries(uint16_t n);
    void IFDSetLockRetries(uint16_t n, FuncUserYesNo answer);
    void IFDGetLockRetries(uint16_t& n, FuncUserYesNo& answer);
    void IFDSetFlushAfterWrite_(bool on);
    bool IFDGetFlushAfterWrite_();
    void IFDSetReXUserProc(ReXUserProc proc);
    void IFDNoReXUserProc();
    void IFDSetActiveKeyNr(uint16_t keyNr);
    uint16_t IFDGetActiveKeyNr();
    void IFDSetWriteWorkLen(uint16_t len);
    void IFDSetReadWorkLen(uint16_t len);
    uint16_t IFDGetWorkLen();
    int32_t IFDGetWorkRefNr();
    uint8_t* IFDGetWorkBufferAddress();
    uint8_t* IFDGetTempBufferAddress();
    uint8_t* IFDGetSaveBufferAddress();
    uint16_t IFDGetTempLen();
    uint16_t IFDGetSaveLen();
    std::string IFDGetDriverName();
    std::string IFDGetLastUserKey();
    int32_t IFDGetLastKeyRef();
    std::string IFDBuildKeyWithNumber(uint16_t keyNr);
    void IFDRestoreWorkBuffer();
    void IFDClearWorkBuffer();
    void IFDClearWorkBufferUnused();

    // ---- Locks and sizes
    void IFDOpenFile();
    void IFDLockFileBlock();
    void IFDReadLockFileBlock();
    void IFDUnLockFileBlock();
    void IFDLockRec(int32_t rec);
    void IFDUnlockRec(int32_t rec);
    void IFDUnLockAllRecs();
    uint16_t IFDGetInternalDialogID();
    // The engine's sizes, passed through as the engine gives them.
    int32_t IFDMinimumDatKeys(int32_t space);
    int32_t IFDKeyRecordSize();
    int32_t IFDDatRecordSize();
    // This station holds the write lock, a read lock or a record lock of this driver's open files.
    bool LockIsLeft() const;

    // ---- Key-only operations
    int32_t IFDCountKeys(uint16_t keyNr, const std::string& lowKey, const std::string& highKey, int32_t maxCount);
    void IFDClearKey(uint16_t keyNr);
    void IFDNextKey(uint16_t keyNr, int32_t& ref, std::string& key);
    void IFDPrevKey(uint16_t keyNr, int32_t& ref, std::string& key);
    void IFDSearchKey(uint16_t keyNr, int32_t& ref, std::string& key);
    void IFDFindKey(uint16_t keyNr, int32_t& ref, const std::string& key);
    void IFDFindKeyandRef(uint16_t keyNr, int32_t& ref, std::string& key, int notFoundDirection);
    void IFDSearchKeyandRef(uint16_t keyNr, int32_t& ref, std::string& key);
    void IFDNextDiffKey(uint16_t keyNr, int32_t& ref, std::string& key);
    void IFDPrevDiffKey(uint16_t keyNr, int32_t& ref, std::string& key);
    void IFDAddKey(uint16_t keyNr, int32_t ref, const std::string& key);
    void IFDDeleteKey(uint16_t keyNr, int32_t ref, const std::string& key);
    void IFDDeleteAllKeys(uint16_t keyNr);
    void IFDChangeKey(uint16_t keyNr, int32_t ref, const std::string& oldKey, const std::string& newKey);
    void IFDCreateAutoKey(uint16_t keyNr, const std::string& mainLink, int32_t& autoKey, int32_t initValue,
                          int32_t incValue);
    bool IFDKeyExists(uint16_t keyNr, int32_t ref, const std::string& key);
    bool IFDSubKeyExists(uint16_t keyNr, const std::string& key);
    void IFDGetApprRelPos(uint16_t keyNr, uint16_t& relPos, uint16_t scale, const std::string& key, int32_t ref);
    void IFDGetApprKeyAndRef(uint16_t keyNr, uint16_t relPos, uint16_t scale, std::string& key, int32_t& ref);
    int32_t IFDFileLen();
    int32_t IFDUsedRecs();
    int32_t IFDFreeRecs();
    int32_t IFDUsedKeys(uint16_t keyNr);

    // ---- Record operations
    void IFDAddRec();
    void IFDChangeRec();
    void IFDDeleteRec(IFDPositions position);
    void IFDGetRecByRefNr(int32_t refNr);
    void IFDNextRec(uint16_t keyNr);
    void IFDPrevRec(uint16_t keyNr);
    void IFDSearchRec(uint16_t keyNr, const std::string& key);
    void IFDFindRec(uint16_t keyNr, const std::string& key);
    void IFDFindKeyAndRefRec(uint16_t keyNr, int32_t ref, const std::string& key, int notFoundDirection);
    void IFDSearchKeyAndRefRec(uint16_t keyNr, int32_t ref, const std::string& key);
    void IFDNextDiffRec(uint16_t keyNr, const std::string& key);
    void IFDPrevDiffRec(uint16_t keyNr, const std::string& key);
    void IFDFirstRec(uint16_t keyNr);
    void IFDLastRec(uint16_t keyNr);
    void IFDGetFirstSequRec();
    void IFDGetLastSequRec();
    void IFDGetNextSequRec();
    void IFDGetPrevSequRec();
    void IFDGetSequRec(int32_t refNr, int nfsd);
    void IFDSaveDriverStatus(uint16_t keyNr, DStat& ds);
    void IFDRestoreDriverStatus(DStat& ds, IFDStatusRestoreOption sr);

    // ---- File operations
    void IFDCreateFile();
    void IFDDeleteFile();
    void IFDCloseFile();
    void IFDRebuildIndex();

    // ---- Memory mode: the data and index file are read from copies taken at the switch, and every write is
    // refused (err::ReadOnlyWrite) until the driver switches back. WechselZuMem returns the network mode to hand back.
    bool WechselZuMem();
    void WechselZuFile(bool altnet, bool mitspeichern);

    // ---- Relations between a dependent driver (this one) and its master drivers
    void IFDSetRelationDriver(IFDriver* related, uint16_t relationAutoKeyNr, int derivedKey, uint16_t derivedKeyNr,
                              bool automaticLink);
    void IFDRemoveRelationDriver(IFDriver* related);
    void IFDSetSecondaryRelation(IFDriver* related, int secondaryLink, uint16_t secDerivedKeyNr);
    void IFDSetRelationDriverLinkOption(IFDriver* related, bool doLink);
    bool IFDGetRelationDriverLinkOption(IFDriver* related);
    void IFDSetLinkOptionByte(IFDriver* related, uint8_t option);
    uint8_t IFDGetLinkOptionByte(IFDriver* related);
    void IFDGetRelationDescrRec(IFDriver* related, RelationDescRec& rec);
    void IFDSetCheckRelations(bool check);
    bool IFDGetCheckRelations();
    void IFDSetCheckDepExOnDelete(bool check);
    bool IFDGetCheckDepExOnDelete();
    void IFDGetRelations();
    void IFDGetRelationTo(IFDriver* related, bool useSecond);
    IFDriver* IFDGetNextRelationDriver(IFDriver* related);
    IFDriver* IFDGetNextDependentDriver(IFDriver* dependent);
    IFDriver* IFDDependentExist();
    IFDriver* IFDCutAutoRelation(IFDriver* related);
    bool IFDIsRelated(IFDriver* related);
    bool IFDIsRootDriver();
    bool IFDCheckLinkOk(IFDriver* related, bool useSecond);
    uint16_t IFDGetRelationKeyNr(IFDriver* related);
    uint16_t IFDGetDerivedKeyNr(IFDriver* related);
    // The master's automatic-number key of its current record and this driver's key that begins with it.
    void IFDGetDerivedKeyAndNr(IFDriver* related, std::string& keyStr, uint16_t& keyNr);
    uint16_t IFDGetSecondaryLinkLen();
    // The master record last fetched through a secondary link (nil before the first).
    const uint8_t* IFDGetSecondaryLinkBuffer();
    // Master records fetched through a secondary link are copied into the caller's buffer of size bytes as
    // well (at most size bytes of each); the reset goes back to the driver's own buffer alone. A null buffer or
    // a size of 0 counts as the reset.
    void IFDSetSecondaryLinkBuffer(uint8_t* buffer, size_t size);
    void IFDResetSecondaryLinkBuffer();
    LastLinkResult IFDGetLastLinkOp();

    // ---- Fields (read by the owner and by tests)
    IsamFileBlock* FileBlockPtr = nullptr;
    std::string FileName;
    std::string DriverName;
    bool Save = false;
    bool Net = false;
    bool MitMem = false;
    bool ReadOnly = false;
    bool AllReadOnly = false;
    bool VarRec = false;
    bool CreateOnFail = false;
    uint16_t DatSLen = 0;
    uint16_t NrOfKeys = 0;
    uint16_t BufferSize = 0;
    uint16_t Retries = 0;
    int32_t WorkRefNr = -1;
    int32_t TempRefNr = -1;
    int32_t SaveRefNr = -1;
    int32_t ScanError = 0; // the engine number that ended the last forward scan for a valid record
    uint16_t ReadWorkLen = 65520;
    uint16_t WriteWorkLen = 0;
    uint16_t WorkLen = 0;
    uint16_t TempLen = 0;
    uint16_t SaveLen = 0;
    uint16_t ActiveKeyNr = 0;
    std::string LastUserKey;
    int32_t LastKeyRef = 0;
    bool FlushAfterWrite = false;
    bool ActBuffersOnDataChange = true;
    bool ExternLock = false;
    bool ExternReadLock = false;
    LastLinkResult LastLinkOp = LinkUnDef;
    std::vector<RelationDescRec> RelationList; // in the order the relations were set
    bool CheckRelations = false;
    bool CheckDepExOnDelete = false;
    bool LinkFlag = false;                    // visit mark of the double-link check
    std::vector<uint8_t> SecondaryLinkBuffer; // the master record last fetched through a secondary link
    uint16_t SecondaryLinkLen = 0;
    uint8_t* SecondaryLinkTarget = nullptr; // the caller's buffer for secondary-link records (null: none)
    size_t SecondaryLinkTargetSize = 0;
    int32_t Signature = 0;
    FuncUserYesNo FuncYesNoRequest;
    FuncBuildKey UserBuildKey;
    ReXUserProc ProcReXUser;
    BufferCompareFunc ProcCompBuffers;

    struct KeyDescriptorDef
    {
        bool Initialized = false;
        uint8_t KeyLen = 0;
        bool AllowDupKey = false;
        int AutoKey = -1; // offset of the automatic number in the work buffer, -1 for none
        int32_t Initial = 1;
        int32_t Increment = 1;
        std::string Name;
    };
    std::vector<KeyDescriptorDef> KeyDescr; // KeyDescr[k - 1] is key k
    std::vector<uint8_t> WorkBuffer;
    std::vector<uint8_t> SaveBuffer;
    std::vector<uint8_t> TempBuffer;

    // Decides after every engine attempt whether it is tried again (waiting and asking as the retries say).
    virtual bool IsLockError();
    // The set-up test before open, create, delete and rebuild; 0 when it passes.
    int32_t CheckIFDriver() const;

    // Number of file handles this driver holds while open.
    uint16_t HandlesNeeded() const;

    // The caller's own locks on the fileblock, noted when a call begins (false while the files are closed or
    // outside network mode) and cleared when it ends.
    void SetExternLockData();
    void ResetExternLockData() { ExternLock = ExternReadLock = false; }

protected:
    friend class IsamShell;
    IsamShell& sh_;
    IsamEngine& e_;

    // ---- Call frame
    struct Frame
    {
        Frame(IFDriver& d, int actFunc);
        ~Frame();
        bool run() const { return !nested_ && d_.sh_.IFDErrorClass == 0; }
        bool nested() const { return nested_; }
        void exit(bool linkReq);
        IFDriver& d_;
        bool nested_ = false;
        bool exited_ = false;
    };
    void push(int32_t err, int32_t subNr, int32_t keyNr = 0, int32_t refNr = 0, int32_t cls = -1);
    void pushEngine(int32_t subNr, int32_t keyNr = 0, int32_t refNr = 0, int32_t cls = -1);
    bool CheckIFD(int32_t subNr);
    void OpenIFD(bool relink);
    int IsInOpenList() const;
    void OpenFilePrim();
    void CloseFilePrim(int entry);
    void CreateFilePrim();
    void DeleteFilePrim();
    void RebuildPrim();

    // ---- Base operations (engine call with lock retries; the result class)
    int resultClass() const;
    int retry(const std::function<void()>& call, bool lockOp = false);
    int biGetRec(int32_t refNr);
    int biAddRec();
    int biPutRec();
    int biDeleteRec();
    int biOpenFileBlock();
    int biCreateFileBlock();
    void biRebuild();
    int biCloseFileBlock();
    int hbiGetRec(int32_t refNr);
    std::string BuildKey(const uint8_t* rec, uint16_t keyNr) const;
    void CopyTempBuffer();
    void SaveWorkBuffer();
    void CopyTempToSecBuffer();
    void ResetUserWorkLen()
    {
        WriteWorkLen = 0;
        ReadWorkLen = 65520;
    }
    int32_t iGetStartingLongInt(int32_t refNr, int32_t& buf);
    bool iThisRecIsValid(int32_t ref);
    bool iFindNextValidRec(int32_t& ref);
    // After iFindNextValidRec failed at ref: pushes the regular end of a forward scan in record-number order
    // (err::NoFurtherSequRec), or why the scan could not go on.
    void pushSequStop(int32_t ref, int32_t subNr);
    bool iFindPrevValidRec(int32_t& ref);
    bool buffersEqual(const std::vector<uint8_t>& a, uint16_t lenA, const std::vector<uint8_t>& b, uint16_t lenB) const;

    // ---- Primitives
    void AddKeyPrim(uint16_t keyNr, int32_t ref, const std::string& key);
    void DeleteKeyPrim(uint16_t keyNr, int32_t ref, const std::string& key);
    void ChangeKeyPrim(uint16_t keyNr, int32_t ref, const std::string& oldKey, const std::string& newKey);
    void CreateAKPrim(uint16_t keyNr, const std::string& mainLink, int32_t& autoKey, int32_t initValue,
                      int32_t incValue);
    void AddPrim();
    void ChangePrim();
    void DeletePrim(IFDPositions position);
    void keyUndo(int n);
    void GetRecAndSetKeyInfo(uint16_t keyNr, int32_t ref, const std::string& key);
    void NextPrevPrim(uint16_t keyNr, bool next);
    void FirstRecPrim(uint16_t keyNr);
    void LastRecPrim(uint16_t keyNr);
    int32_t FileLenPrim();
    void GetFirstSequRecPrim();
    void GetLastSequRecPrim();
    void GetNextSequRecPrim();
    void GetPrevSequRecPrim();
    bool FindSequRecStartPrim(int32_t& found, int nfsd, bool tryOtherDir);
    void endStep(int32_t place);
    // A write in network mode takes the fileblock write lock for its duration when the caller does not hold it.
    bool takeWriteLock(bool& taken);
    bool shared() const; // the files are open as a shared fileblock in network mode
    // A read of several engine calls runs under one read lock when the caller holds no lock of its own.
    void underReadLock(const std::function<void()>& read);
    void giveBackWriteLock(bool& taken);
    // A key write in network mode runs under the fileblock write lock, taken for it when the caller does not
    // hold it; a failure to go back to the caller's lock afterwards is pushed at givingBackPlace.
    void underWriteLock(int32_t givingBackPlace, const std::function<void()>& write);
    // Back to the lock the caller held when the call began: its read lock, its write lock, or none.
    void ResetLockStatus();

    // ---- Relation primitives
    RelationDescRec* FindRelationDescrInList(IFDriver* related);
    RelationDescRec* CheckAndFindRelationDescrInList(IFDriver* related);
    bool IsRelatedPrim(IFDriver* related, int depth = 0);
    IFDriver* GetNextDependentDriverPrim(IFDriver* dependent);
    bool DriverIsRelationDriver() const;
    bool DerivedKeyExForAllDep() const;
    IFDriver* CutAutoRelationPrim(IFDriver* related, int depth = 0);
    bool CheckDoubleLink();
    bool CheckLinkOkPrim(IFDriver* related, bool useSecond);
    bool CheckRelationKeyExistance();
    IFDriver* DependentExistPrim();
    void FindPrim(uint16_t keyNr, const std::string& key);
    // Fetches the master records of the current record along the automatic relations, depth first.
    void GetRelationData(int depth = 0);
    void fetchRelation(const RelationDescRec& rel, bool useSecond, bool follow, int depth);
    int32_t linkAt(int offset) const;
    bool keyNrValid(uint16_t keyNr, int32_t place);
};

} // namespace tavrel::isam
