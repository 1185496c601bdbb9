#pragma once
// Engine error numbers (below 12288) and their classes.

#include <cstdint>

namespace tavrel::isam {

namespace err {
constexpr int32_t AddRepaired = 10001;
constexpr int32_t DeleteRepaired = 10002;
constexpr int32_t FewBuffers = 10000;
constexpr int32_t IndexDefective = 10010;
constexpr int32_t RecordTooShort = 10020;
constexpr int32_t NoDescriptorMemory = 10030;
constexpr int32_t TooManyKeys = 10050;
constexpr int32_t BadKeyLength = 10055;
constexpr int32_t HeaderTooManyKeys = 10060;
constexpr int32_t ReadOnlyWrite = 10065;
constexpr int32_t ShortRead = 10070;
constexpr int32_t ShortWrite = 10075;
constexpr int32_t NotOpen = 10080;
constexpr int32_t CreateNoMemory = 10090;
constexpr int32_t OpenNoMemory = 10100;
constexpr int32_t PageSizeNotMultiple = 10120;
constexpr int32_t KeyLengthOutOfRange = 10121;
constexpr int32_t TooManyPageItems = 10122;
constexpr int32_t KeyTooLong = 10125;
constexpr int32_t PutRecordZero = 10130;
constexpr int32_t DeleteOutOfRange = 10135;
constexpr int32_t IoError = 10140;
constexpr int32_t FlushNoReopen = 10150;
constexpr int32_t CloseIncomplete = 10160;
constexpr int32_t BadKeyNumber = 10164;
constexpr int32_t FreeChainDamaged = 10170;
constexpr int32_t LogNotReplayable = 10180;
constexpr int32_t RecordLocked = 10205;
constexpr int32_t DataHeaderInconsistent = 10215;
constexpr int32_t NoStationNr = 10306;
constexpr int32_t UnknownLockMode = 10310;
constexpr int32_t CloseFileBlockLock = 10322;
constexpr int32_t CloseRecordLocks = 10323;
constexpr int32_t WriteLockBusy = 10330;
constexpr int32_t ReadLockBusy = 10332;
constexpr int32_t RecordLockBusy = 10335;
constexpr int32_t NoRecordLockMemory = 10337;
constexpr int32_t FileBlockUnlock = 10340;
constexpr int32_t StationRelease = 10341;
constexpr int32_t OpenLockRelease = 10342;
constexpr int32_t RecordUnlock = 10345;
constexpr int32_t OpenLockBusy = 10355;
constexpr int32_t StationsPresent = 10360;
constexpr int32_t NoNetSupportMemory = 10356;
constexpr int32_t IoOnShared = 10397;
constexpr int32_t NeedsWriteLock = 10398;
constexpr int32_t TempReadLock = 10399;
constexpr int32_t ChainDamaged = 10415;
constexpr int32_t ReadOnlyRepair = 10430;
constexpr int32_t ReadOnlyDialog = 10440;
constexpr int32_t NoFileBlock = 10445;
constexpr int32_t AlreadyStarted = 10450;
constexpr int32_t TooFewPages = 10451;
constexpr int32_t NotStarted = 10455;
constexpr int32_t PathNotFound = 9900;
constexpr int32_t TooManyOpenFiles = 9901;
constexpr int32_t FileNotFound = 9903;
constexpr int32_t InvalidHandle = 9904;
constexpr int32_t AccessNotAllowed = 9908;
} // namespace err

// The class of an engine error number: 0 success; 1 not found / end of key / file missing; 2 lock conflict or
// shared-access problem (worth retrying); 3 failed, repaired by the save log; 4 error.
int IsamErrorClassOf(int32_t errorNr);

} // namespace tavrel::isam
