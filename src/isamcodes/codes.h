#pragma once
// The legacy file engine's result codes, its key limit and the enums of its driver interface: the one place
// where these values are named. The engine includes it, and so does the storage layer's interface to the
// engine, which does not link the engine itself. Plain C++ without any other header of the program.
//
// The values are those of the earlier program generations: they appear in the error file, in the messages
// the operator sees (the number shown is the code, or its low 12 bits from 12288 up) and in the calls of the
// storage layer. None of them may change.
//
// Ranges and their classes (the class says what the caller does with a failure):
//   below 10000          operating-system failures of a file call, mapped to the engine's numbers
//   10000 .. 12287       engine numbers; the class is the engine's own (IsamErrorClassOf)
//   12288 .. 16383       driver numbers, class 1: not found, refused, changed by another station
//   16384 .. 20479       driver numbers, class 2: the driver cannot do it now
//   24576 .. 28671       driver numbers, class 4: an error
//   28672 .. 32767       driver numbers, class 5: a fault of the program's set-up or call order
//                        (28770, a call made while another runs, is class 1)

#include <cstdint>

namespace tavrel::isam {

// The longest key, in bytes.
constexpr int MaxKeyLength = 50;

namespace err {

// ---- Operating system (a failed file call)
constexpr int32_t PathNotFound = 9900; // also: the drive is not ready (worth retrying)
constexpr int32_t TooManyOpenFiles = 9901;
constexpr int32_t FileNotFound = 9903;
constexpr int32_t InvalidHandle = 9904;
constexpr int32_t AccessNotAllowed = 9908;

// ---- Engine: start, buffers, descriptors
constexpr int32_t FewBuffers = 10000;     // fewer than 8 page buffers could be allocated
constexpr int32_t IndexDefective = 10010; // index file cannot be opened, or its dirty mark is set
constexpr int32_t RecordTooShort = 10020; // record length below 21
constexpr int32_t NoDescriptorMemory = 10030;
constexpr int32_t NoSectionBuffer = 10040;   // the section buffer of variable-length records cannot be enlarged
constexpr int32_t TooManyKeys = 10050;       // more than 110 keys
constexpr int32_t BadKeyLength = 10055;      // key length 0 or above 50
constexpr int32_t HeaderTooManyKeys = 10060; // the data header names more than 110 keys
constexpr int32_t CreateNoMemory = 10090;    // no memory for a new fileblock
constexpr int32_t OpenNoMemory = 10100;      // no memory for the fileblock or its list node
constexpr int32_t UnknownLockMode = 10310;   // unknown lock mode at start
constexpr int32_t AlreadyStarted = 10450;
constexpr int32_t TooFewPages = 10451; // fewer than 8 page buffers requested
constexpr int32_t NotStarted = 10455;
constexpr int32_t NoFileBlock = 10445; // no valid fileblock

// ---- Engine: failed, and the save log restored the fileblock (class 3; the whole range 10001 .. 10009)
constexpr int32_t RepairedFirst = 10001;
constexpr int32_t AddRepaired = 10001;    // adding a record
constexpr int32_t DeleteRepaired = 10002; // deleting a record
constexpr int32_t AddKeyRepaired = 10003;
constexpr int32_t DeleteKeyRepaired = 10004;
constexpr int32_t DeleteAllKeysRepaired = 10005;
constexpr int32_t RepairedLast = 10009;

// ---- Engine: file access
constexpr int32_t ReadOnlyWrite = 10065; // write on a read-only fileblock, or in memory mode
constexpr int32_t ShortRead = 10070;     // a read past the end of the file: the file was cut short
constexpr int32_t ShortWrite = 10075;    // not all bytes written: the disk is full
constexpr int32_t NotOpen = 10080;       // close of a fileblock that is not open
constexpr int32_t DriveNotReady = 10110; // worth retrying
constexpr int32_t IoError = 10140;       // shown as "no data access"
// A second number of a refused access, shown with the same hint as IoError. This engine does not produce it;
// it is kept for the texts of numbers the earlier generations reported.
constexpr int32_t IoErrorRefused = 10141;
constexpr int32_t FlushNoReopen = 10150;
constexpr int32_t CloseIncomplete = 10160; // close could not release or close everything
constexpr int32_t IoOnShared = 10397;      // I/O error on a read-only or network fileblock (worth retrying)

// ---- Engine: damaged or inconsistent files
constexpr int32_t PageSizeNotMultiple = 10120; // key header: page size not a whole multiple
constexpr int32_t KeyLengthOutOfRange = 10121; // key header: key length outside 1 .. 50
constexpr int32_t TooManyPageItems = 10122;    // key header: more than 62 items per page
constexpr int32_t FreeChainDamaged = 10170;
constexpr int32_t LogNotReplayable = 10180;       // the save log could not be replayed
constexpr int32_t DataHeaderInconsistent = 10215; // class 1, as the whole range 10200 .. 10299
constexpr int32_t ChainDamaged = 10415;           // a variable-length record's chain of sections is damaged
constexpr int32_t ReadOnlyRepair = 10430;         // a read-only fileblock cannot be repaired from its save log
constexpr int32_t ReadOnlyDialog = 10440;         // read-only open, but the dialog file needs creating or replaying

// ---- Engine: records and keys
constexpr int32_t KeyTooLong = 10125;        // key longer than the key's length
constexpr int32_t PutRecordZero = 10130;     // put of record 0
constexpr int32_t DeleteOutOfRange = 10135;  // delete of a record number outside 1 .. highest slot
constexpr int32_t BadKeyNumber = 10164;      // key number 0 or above the fileblock's number of keys
constexpr int32_t ApprPosOutOfScale = 10420; // approximate key: scale 0 or position above the scale
constexpr int32_t ApprScaleZero = 10425;     // approximate position: scale 0

// ---- Engine: nothing found in an index (class 1; the whole range 10200 .. 10299)
constexpr int32_t NotFoundFirst = 10200;
constexpr int32_t KeyNotFound = 10200;       // no entry with exactly this key
constexpr int32_t RecordLocked = 10205;      // record read while another station locks its first 4 bytes
constexpr int32_t NoKeyAtOrAfter = 10210;    // no entry with a key at or after the one searched
constexpr int32_t DeleteKeyNotFound = 10220; // the entry to delete is not there
constexpr int32_t KeyExists = 10230;         // same key (or same key and record number, with duplicates)
constexpr int32_t NoNextDiffKey = 10240;     // no entry with a greater key
constexpr int32_t NoPrevDiffKey = 10245;     // no entry with a smaller key
constexpr int32_t NoNextKey = 10250;         // no entry after the current position
constexpr int32_t NoPrevKey = 10260;         // no entry before the current position
constexpr int32_t KeyAndRefGone = 10270;     // the exact (key, record number) entry is not there
constexpr int32_t ApprKeyEmpty = 10280;      // approximate key of an empty key
constexpr int32_t ApprPosEmpty = 10285;      // approximate position in an empty key
constexpr int32_t NotFoundLast = 10299;

// ---- Engine: network mode, stations and locks (mostly class 2: worth retrying)
constexpr int32_t NoStationNr = 10306;        // no free station number
constexpr int32_t CloseFileBlockLock = 10322; // close: the fileblock lock could not be released
constexpr int32_t CloseRecordLocks = 10323;   // close: the record locks could not be released
constexpr int32_t WriteLockBusy = 10330;      // fileblock write lock (or the other-slots check) not taken
constexpr int32_t ReadLockBusy = 10332;       // fileblock read lock not taken
constexpr int32_t RecordLockBusy = 10335;     // record lock not taken
constexpr int32_t NoRecordLockMemory = 10337;
constexpr int32_t FileBlockUnlock = 10340; // a fileblock lock could not be released
constexpr int32_t StationRelease = 10341;  // a station number or temporary read lock could not be released
constexpr int32_t OpenLockRelease = 10342;
constexpr int32_t RecordUnlock = 10345;
constexpr int32_t OpenLockBusy = 10355; // the open lock could not be taken
constexpr int32_t NoNetSupportMemory = 10356;
constexpr int32_t StationsPresent = 10360; // the dialog file must be initialised while other stations are present
// A shared-access failure of the earlier generations, classed as worth retrying; this engine does not produce it.
constexpr int32_t NetAccessBusy = 10390;
constexpr int32_t NeedsWriteLock = 10398; // the operation needs the fileblock write lock
constexpr int32_t TempReadLock = 10399;   // the temporary read lock could not be taken

// ---- Engine: restructuring a file (reorganisation, rebuild)
constexpr int32_t NoSaveName = 10410;           // the data file cannot get the save file's name
constexpr int32_t NoReorgMemory = 10411;        // no memory for the section buffer or the record buffers
constexpr int32_t RecordLengthTooLarge = 10412; // above 65520 (variable) or 65535 (fixed)
constexpr int32_t ReorgProgressFailed = 10460;  // the engine failed after the progress hook
constexpr int32_t ReorgUnfinished = 10465;      // save file and data file both exist: an earlier restructure broke off
constexpr int32_t ReorgKeyBuildFailed = 10470;  // the engine failed after the key builder
constexpr int32_t ReorgConvertFailed = 10475;   // the engine failed after the conversion callback

// ---- Driver, class 1: not found, refused, changed by another station
constexpr int32_t DriverNumbersFirst = 12288; // from here on the number shown keeps its low 12 bits
constexpr int32_t RecordDeleted = 12289;      // the slot read holds no valid record (also: deleted by another station)
constexpr int32_t NoSubKey = 12292;           // no entry of the key begins with the value
constexpr int32_t RecordChanged = 12309;      // changed by another station since it was read
constexpr int32_t DataFileMissing = 12323;    // the driver is not set up to create it
constexpr int32_t CreateRefused = 12328;      // the data file is missing and the yes/no question refused creating it
constexpr int32_t NoSuchRelation = 12338;     // the driver has no relation to the driver named
constexpr int32_t SavedPositionLost = 12351;  // a saved position cannot be found again
constexpr int32_t DependentRecordsExist = 12353; // delete refused: records of dependent drivers point to it
constexpr int32_t NoFurtherSequRec = 12357;      // no further record in record-number order
constexpr int32_t DriverNotFound = 12364;        // no driver registered under that name
constexpr int32_t LinkedRecordMissing = 12372;   // the record the new record links to does not exist
constexpr int32_t LinkedRecordLocked = 12373;    // the record the new record links to is locked
constexpr int32_t CallWhileActive = 28770;       // a call made while another one runs (class 1 despite its range)

// ---- Driver, class 2: not now
constexpr int32_t IndexDefectiveReadOnly = 16478; // the index must be rebuilt, but the driver is read-only

// ---- Driver, class 4: errors
constexpr int32_t LayoutCloseFailed = 24590;    // closing again after a layout mismatch failed
constexpr int32_t RecordLengthDiffers = 24591;  // the data file's record length is not the driver's
constexpr int32_t NoNextAutoNumber = 24592;     // no valid next automatic number
constexpr int32_t StartRefusedLockMode = 24603; // start: the engine refused with UnknownLockMode
constexpr int32_t StartRefused = 24604;         // start: the engine refused otherwise
constexpr int32_t StartNoOpenList = 24605;      // start: no memory for the open list
constexpr int32_t NoHandlesFree = 24606;        // not enough file handles can be freed to open the driver
constexpr int32_t DriverInvalid = 24607;        // no address or wrong signature
constexpr int32_t NoSectionMemory = 24610;      // the section buffer cannot be enlarged for the record length
constexpr int32_t KeyChangeNotUndone = 24642;   // a key change cannot be undone after a failed change
constexpr int32_t KeyLayoutDiffers = 24653;     // key count, length or duplicates differ: treated as a defective index

// ---- Driver, class 5: set-up and call-order faults
constexpr int32_t EngineNotStarted = 28675;
constexpr int32_t NoFileName = 28677;
constexpr int32_t NoWorkBuffer = 28679;
constexpr int32_t NoTempBuffer = 28680;
constexpr int32_t NoSaveBuffer = 28681;
constexpr int32_t RecordLengthTooSmall = 28682; // the record length leaves no room after the record header
constexpr int32_t TooManyDriverKeys = 28683;    // more than 110 keys
constexpr int32_t KeyLengthTooLarge = 28685;    // above MaxKeyLength
constexpr int32_t AddBufferNotClear = 28689;    // add with a work buffer whose first four bytes are not 0
constexpr int32_t ChangeUndoIncomplete = 28690; // fewer changed keys found than expected while undoing
constexpr int32_t ChangeWithoutRecord = 28691;
constexpr int32_t ChangeBufferNotClear = 28692; // change with a work buffer whose first four bytes are not 0
constexpr int32_t DeleteWithoutRecord = 28694;
constexpr int32_t NoRelationAutoKey = 28695;        // the relation has no automatic key number (this driver)
constexpr int32_t NoRelationAutoKeyRelated = 28696; // the same, reported on the related driver
constexpr int32_t StartFewHandles = 28698;          // start: fewer than 7 handles
constexpr int32_t BadDriverKeyNr = 28709;           // key number outside 1 .. number of keys, or not defined
constexpr int32_t KeyNotDefined = 28710;            // files opened, created, deleted or rebuilt with a key undefined
constexpr int32_t FieldOutsideBuffer = 28711;       // an automatic or link field does not lie in the work buffer
constexpr int32_t DeletePositionKey = 28714;        // delete asked to position on a key number out of range
constexpr int32_t NoCurrentRecord = 28715;          // key-order step or relation fetch without a current record
constexpr int32_t WriteLengthTooLarge = 28716;      // above the buffer size
constexpr int32_t KeyLengthZero = 28717;
constexpr int32_t FixedLengthMismatch = 28718; // fixed records: record length differs from the buffer size
constexpr int32_t RelationExists = 28719;      // a relation to this master exists already
constexpr int32_t DoubleLinkRefused = 28720;   // automatic link refused: some driver would be reached twice
constexpr int32_t AutoKeyNotDefined = 28721;   // the automatic key is not defined
constexpr int32_t DriverStillRelated = 28723;  // destroy while another driver has a relation to this one
constexpr int32_t StopWithDrivers = 28724;     // stop while drivers are registered and no forced exit is set
constexpr int32_t VersionDiffers = 28725;      // start: version text differs
constexpr int32_t NoKeyFunction = 28727;       // keys but no key-building function
constexpr int32_t DriverNameTaken = 28728;     // the name is already registered
constexpr int32_t DerivedKeyNotLink = 28729;   // the derived key does not begin with the link form of the field
constexpr int32_t NoDerivedKeyNr = 28731;      // fetch through a relation without a derived key number
constexpr int32_t NoSecDerivedKeyNr = 28732;   // fetch through a secondary link without its derived key number
constexpr int32_t RelationToSelf = 28734;
constexpr int32_t RestoreDriverInvalid = 28736; // restore from a saved status whose driver is not valid
constexpr int32_t ReadLengthTooSmall = 28739;   // below 4
constexpr int32_t WriteLengthTooSmall = 28740;  // 4 or less
constexpr int32_t NoSequRecPosition = 28742;    // step in record-number order without a current record
constexpr int32_t NoWriteLength = 28743;        // variable-length record written without a write length
constexpr int32_t AlreadyStartedDriver = 28744; // start: the engine is already started
constexpr int32_t NotAutoKey = 28745;           // automatic values for a key that is not automatic
constexpr int32_t AutoInitialNotPositive = 28746;
constexpr int32_t AutoIncrementNotPositive = 28747;
// Relation without a derived key number; also: the master refuses deleting records with dependents.
constexpr int32_t NoRelationDerivedKey = 28750;
// The same on the related driver; also: the check of dependents switched on without derived keys.
constexpr int32_t NoRelationDerivedKeyRelated = 28751;
constexpr int32_t DeleteChangedRecord = 28752;    // delete of a changed record, or of one not last read
constexpr int32_t MasterKeyNotLink = 28753;       // the master's automatic key is not nothing but a link
constexpr int32_t VariableLengthTooLarge = 28754; // variable records: record length not below the buffer size
constexpr int32_t MasterKeyDuplicates = 28758;    // the master's automatic key allows duplicates
constexpr int32_t MasterKeyNotDefined = 28759;
constexpr int32_t NoDriverName = 28761;
constexpr int32_t NoSecondaryLink = 28762;        // fetch through a secondary link that the relation does not have
constexpr int32_t ModeChangeWhileLocked = 28765;  // read-only mode changed while a lock is held
constexpr int32_t RebuildReadOnly = 28767;        // rebuild of a read-only driver
constexpr int32_t RelationFieldUsed = 28768;      // another relation of this driver uses the same field
constexpr int32_t RelationDerivedKeyUsed = 28769; // another relation has the same derived key number

} // namespace err

// What a driver's yes/no question is about (the kind of a failure worth retrying).
enum IFDUserMsgType : uint8_t {
    IUNone,
    IULockViolation,
    IULockRec,
    IULockFile,
    IURecDeleted,
    IUIndexDefect,
    IUFileNotExist,
    IUDriveNotReady,
    IUNoPathOrDriveNotReady
};
// Where a driver stands after a delete.
enum IFDPositions : uint8_t { IPNone, IPEOF, IPBOF, IPNextRec, IPPrevRec };
// What restoring a saved position does when the saved record is gone.
enum IFDStatusRestoreOption : uint8_t {
    ISNoAlternativ,
    ISPreferForward,
    ISOnlyForward,
    ISPreferBackward,
    ISOnlyBackward
};
// The calls of a rebuild's progress callback: start, one record, end.
enum ReXCallType : uint8_t { ReXFirst, ReXPerform, ReXFinal };

} // namespace tavrel::isam
