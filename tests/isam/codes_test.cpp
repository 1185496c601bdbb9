// The named result codes: every name has a value of its own, and each group of the header has the class the
// engine gives its numbers (a code typed into the wrong range would be treated as a different kind of failure).
#include "isam/driver.h"
#include "isam/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

using namespace tavrel::isam;

namespace {

// One group of named codes: a label for failure messages, the class ResultClass must return for
// them, and the codes themselves.
struct Group
{
    const char* what;
    int cls;
    std::vector<int32_t> codes;
};

// Engine groups come first and driver groups follow. Classes 1, 2 and 4 occur on both sides, so
// the class alone does not tell an engine code from a driver code.
std::vector<Group> groups()
{
    using namespace err;
    // The eight groups hold 15, 12, 5, 54, 13, 1, 11 and 58 codes, 169 in all, which is the total
    // the second test expects.
    return {
        {"not found, file missing",
         1,
         {FileNotFound, KeyNotFound, RecordLocked, NoKeyAtOrAfter, DeleteKeyNotFound, KeyExists, NoNextDiffKey,
          NoPrevDiffKey, NoNextKey, NoPrevKey, KeyAndRefGone, ApprKeyEmpty, ApprPosEmpty, DataHeaderInconsistent,
          NoSaveName}},
        {"worth retrying",
         2,
         {PathNotFound, ReadOnlyWrite, DriveNotReady, NoStationNr, WriteLockBusy, ReadLockBusy, RecordLockBusy,
          OpenLockBusy, StationsPresent, NetAccessBusy, IoOnShared, TempReadLock}},
        {"repaired by the save log",
         3,
         {AddRepaired, DeleteRepaired, AddKeyRepaired, DeleteKeyRepaired, DeleteAllKeysRepaired}},
        {"engine errors",
         4,
         {TooManyOpenFiles,
          InvalidHandle,
          AccessNotAllowed,
          FewBuffers,
          IndexDefective,
          RecordTooShort,
          NoDescriptorMemory,
          NoSectionBuffer,
          TooManyKeys,
          BadKeyLength,
          HeaderTooManyKeys,
          CreateNoMemory,
          OpenNoMemory,
          UnknownLockMode,
          AlreadyStarted,
          TooFewPages,
          NotStarted,
          NoFileBlock,
          ShortRead,
          ShortWrite,
          NotOpen,
          IoError,
          IoErrorRefused,
          FlushNoReopen,
          CloseIncomplete,
          PageSizeNotMultiple,
          KeyLengthOutOfRange,
          TooManyPageItems,
          FreeChainDamaged,
          LogNotReplayable,
          ChainDamaged,
          ReadOnlyRepair,
          ReadOnlyDialog,
          KeyTooLong,
          PutRecordZero,
          DeleteOutOfRange,
          BadKeyNumber,
          ApprPosOutOfScale,
          ApprScaleZero,
          CloseFileBlockLock,
          CloseRecordLocks,
          NoRecordLockMemory,
          FileBlockUnlock,
          StationRelease,
          OpenLockRelease,
          RecordUnlock,
          NoNetSupportMemory,
          NeedsWriteLock,
          NoReorgMemory,
          RecordLengthTooLarge,
          ReorgProgressFailed,
          ReorgUnfinished,
          ReorgKeyBuildFailed,
          ReorgConvertFailed}},
        {"driver: not found, refused",
         1,
         {RecordDeleted, NoSubKey, RecordChanged, DataFileMissing, CreateRefused, NoSuchRelation, SavedPositionLost,
          DependentRecordsExist, NoFurtherSequRec, DriverNotFound, LinkedRecordMissing, LinkedRecordLocked,
          CallWhileActive}},
        {"driver: not now", 2, {IndexDefectiveReadOnly}},
        {"driver: errors",
         4,
         {LayoutCloseFailed, RecordLengthDiffers, NoNextAutoNumber, StartRefusedLockMode, StartRefused, StartNoOpenList,
          NoHandlesFree, DriverInvalid, NoSectionMemory, KeyChangeNotUndone, KeyLayoutDiffers}},
        {"driver: set-up and call order",
         5,
         {EngineNotStarted,
          NoFileName,
          NoWorkBuffer,
          NoTempBuffer,
          NoSaveBuffer,
          RecordLengthTooSmall,
          TooManyDriverKeys,
          KeyLengthTooLarge,
          AddBufferNotClear,
          ChangeUndoIncomplete,
          ChangeWithoutRecord,
          ChangeBufferNotClear,
          DeleteWithoutRecord,
          NoRelationAutoKey,
          NoRelationAutoKeyRelated,
          StartFewHandles,
          BadDriverKeyNr,
          KeyNotDefined,
          FieldOutsideBuffer,
          DeletePositionKey,
          NoCurrentRecord,
          WriteLengthTooLarge,
          KeyLengthZero,
          FixedLengthMismatch,
          RelationExists,
          DoubleLinkRefused,
          AutoKeyNotDefined,
          DriverStillRelated,
          StopWithDrivers,
          VersionDiffers,
          NoKeyFunction,
          DriverNameTaken,
          DerivedKeyNotLink,
          NoDerivedKeyNr,
          NoSecDerivedKeyNr,
          RelationToSelf,
          RestoreDriverInvalid,
          ReadLengthTooSmall,
          WriteLengthTooSmall,
          NoSequRecPosition,
          NoWriteLength,
          AlreadyStartedDriver,
          NotAutoKey,
          AutoInitialNotPositive,
          AutoIncrementNotPositive,
          NoRelationDerivedKey,
          NoRelationDerivedKeyRelated,
          DeleteChangedRecord,
          MasterKeyNotLink,
          VariableLengthTooLarge,
          MasterKeyDuplicates,
          MasterKeyNotDefined,
          NoDriverName,
          NoSecondaryLink,
          ModeChangeWhileLocked,
          RebuildReadOnly,
          RelationFieldUsed,
          RelationDerivedKeyUsed}},
    };
}

} // namespace

TEST(ResultCodes, EachGroupHasTheClassOfItsMeaning)
{
    // Checks every code against its group's class. The streamed label and value name any code
    // whose value falls into another class's range.
    for (const Group& g : groups())
        for (int32_t c : g.codes)
            EXPECT_EQ(ResultClass(c), g.cls) << g.what << ": " << c;
}

TEST(ResultCodes, EveryCodeHasAValueOfItsOwn)
{
    // All groups go into one list, so a value shared between two groups is found as well as one
    // repeated within a group.
    std::vector<int32_t> all;
    for (const Group& g : groups())
        all.insert(all.end(), g.codes.begin(), g.codes.end());
    // After sorting, equal values sit side by side, so adjacent_find returns end exactly when no
    // value occurs twice.
    std::sort(all.begin(), all.end());
    // The message is only built when the expectation fails, that is when adjacent_find has found a
    // pair, so dereferencing its result is then valid.
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end())
        << "two names share " << *std::adjacent_find(all.begin(), all.end());
    // The range bounds are the ends of the class ranges the engine tests against.
    EXPECT_EQ(err::RepairedFirst, err::AddRepaired);
    EXPECT_EQ(err::NotFoundFirst, err::KeyNotFound);
    // The last code of each range still has its range's class, so both upper bounds are inclusive.
    EXPECT_EQ(ResultClass(err::RepairedLast), 3);
    EXPECT_EQ(ResultClass(err::NotFoundLast), 1);
    // Class 4 ends one below DriverNumbersFirst, and from there on the driver numbers take class
    // 1.
    EXPECT_EQ(ResultClass(err::DriverNumbersFirst - 1), 4);
    EXPECT_EQ(ResultClass(err::DriverNumbersFirst), 1);
    // Every named code is in the table above (the header names 169 codes and 5 range bounds).
    EXPECT_EQ(all.size(), 169u);
}
