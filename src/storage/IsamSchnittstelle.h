#pragma once
// What the table layer needs of the legacy ISAM engine: the engine's global calls and one driver per open
// old data file. The engine itself lives in its own subsystem, which sets oIsamEngine at start; tests put
// an in-memory engine there.
#include "core/ByteRecord.h"
#include "isamcodes/codes.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// The engine's result codes, its key limit and the enums of its driver interface are the engine's own values,
// named once in isamcodes/codes.h; the storage layer uses them from there without linking the engine. The
// codes the storage layer tests for: isamerr::NoFurtherSequRec (no further record in record-number order),
// isamerr::NoSequRecPosition (the driver cannot read in record-number order), isamerr::ShortRead (a read past
// the end of a file cut short) and isamerr::ChainDamaged (a variable-length record whose chain is damaged).
namespace isamerr = tavrel::isam::err;

// Key texts of the engine are raw bytes (at most 50), never passed through a code page.
using IFDKeyStr = QByteArray;
constexpr int kIFDKeyMax = tavrel::isam::MaxKeyLength;
constexpr int kIFDriverNameMax = 40;

using IFDUserMsgType = tavrel::isam::IFDUserMsgType;
using enum tavrel::isam::IFDUserMsgType;
using IFDPositions = tavrel::isam::IFDPositions;
using enum tavrel::isam::IFDPositions;
using IFDStatusRestoreOption = tavrel::isam::IFDStatusRestoreOption;
using enum tavrel::isam::IFDStatusRestoreOption;

using FuncUserYesNo = std::function<bool(const QString& DrName, IFDUserMsgType Msg)>;
using FuncBuildKey = std::function<IFDKeyStr(const ByteRecord& rec, uint16_t KeyNr)>;
using ReXUserProc = std::function<void(const QString& DrName, int CallType, int KeyNr, int DatSNrR, int DatSNrW,
                                       const QByteArray& DatS)>;

class IFDriver;

struct DStat
{
    uint16_t SaveSKeyNr = 0;
    int32_t SaveSRefNr = 0;
    IFDKeyStr SaveSKey;
    IFDriver* SaveSDriverPtr = nullptr;
};

// One open ISAM file. Every call sets the engine's error state (IsamEngine::IFDError).
class IFDriver
{
public:
    virtual ~IFDriver() = default;
    // The number of further holders sharing this driver.
    int ifdAnzahl = 0;

    // Opens (or creates) the files and registers the driver under its name in the given cell.
    virtual bool InitEMS(std::unique_ptr<IFDriver>* aIFDAdresse, const QString& IDDriverName, const QString& IDFileName,
                         bool IDSave, bool IDNet, bool IDVarRec, bool IDCreateOnFail, uint16_t IDDatSLen,
                         uint16_t IDNrOfKeys, int IDBufferSize, FuncBuildKey IDProcKeyBuild, uint16_t IDRetries) = 0;
    virtual void IFDDefineKey(uint16_t PKeyNr, uint16_t PKeyLen, bool PAllowDupKey) = 0;
    virtual void IFDSetReXUserProc(ReXUserProc proc) = 0;
    // The driver's one record buffer.
    virtual ByteRecord& IFDGetWorkBufferAddress() = 0;
    // The automatic number of key AutoKeyNr lies at byte offset AutoKeyOffset of the work buffer.
    virtual void IFDSetAutoKey(uint16_t AutoKeyNr, int AutoKeyOffset) = 0;
    virtual void IFDSetFlushAfterWrite(bool on) = 0;
    virtual bool IFDGetFlushAfterWrite() const = 0;
    virtual void IFDOpenFile() = 0;
    virtual void IFDFirstRec(uint16_t KeyNr) = 0;
    virtual void IFDLastRec(uint16_t KeyNr) = 0;
    virtual void IFDNextRec(uint16_t KeyNr) = 0;
    virtual void IFDPrevRec(uint16_t KeyNr) = 0;
    virtual void IFDFindRec(uint16_t KeyNr, const IFDKeyStr& UserKey) = 0;
    virtual void IFDSearchRec(uint16_t KeyNr, const IFDKeyStr& UserKey) = 0;
    virtual void IFDGetRecByRefNr(int32_t RefNr) = 0;
    // Records in record-number order, without the index: the first valid record, and the next one after the
    // current record; when there is none, the call fails with isamerr::NoFurtherSequRec as its first failure
    // (IFDLowError). The conversion of old files reads this way. An engine without sequential reading answers
    // isamerr::NoSequRecPosition (the conversion then leaves the file alone).
    virtual void IFDGetFirstSequRec();
    virtual void IFDGetNextSequRec();
    virtual void IFDSetReadWorkLen(uint16_t Len) = 0;
    virtual void IFDSetWriteWorkLen(uint16_t Len) = 0;
    virtual void IFDChangeRec() = 0;
    virtual void IFDAddRec() = 0;
    virtual void IFDDeleteRec(IFDPositions Position) = 0;
    virtual void IFDClearWorkBuffer() = 0;
    virtual void IFDDeleteFile() = 0;
    virtual int32_t IFDUsedRecs() = 0;
    virtual int32_t IFDUsedKeys(uint16_t KeyNr) = 0;
    virtual int32_t IFDGetWorkRefNr() = 0;
    virtual void IFDNextKey(uint16_t KeyNr, int32_t& UserDatRef, IFDKeyStr& UserKey) = 0;
    virtual void IFDPrevKey(uint16_t KeyNr, int32_t& UserDatRef, IFDKeyStr& UserKey) = 0;
    virtual void IFDFindKeyandRef(uint16_t KeyNr, int32_t& UserDatRef, IFDKeyStr& UserKey,
                                  int NotFoundSearchDirection) = 0;
    virtual IFDKeyStr IFDBuildKeyWithNumber(uint16_t KeyNr) = 0;
    virtual void IFDLockFileBlock() = 0;
    virtual void IFDReadLockFileBlock() = 0;
    virtual void IFDUnLockFileBlock() = 0;
    virtual void IFDGetLockRetries(uint16_t& IDNrRetries, FuncUserYesNo& IDUserAnswer) = 0;
    virtual void IFDSetLockRetries(uint16_t IDNrRetries, FuncUserYesNo IDUserAnswer) = 0;
    virtual void IFDSaveDriverStatus(uint16_t KeyNr, DStat& DS) = 0;
    virtual void IFDRestoreDriverStatus(DStat& DS, IFDStatusRestoreOption SR) = 0;
    virtual void IFDGetApprKeyAndRef(uint16_t KeyNr, uint16_t RelPos, uint16_t Scale, IFDKeyStr& UserKey,
                                     int32_t& UserDatRef) = 0;
    virtual void IFDGetApprRelPos(uint16_t KeyNr, uint16_t& RelPos, uint16_t Scale, const IFDKeyStr& UserKey,
                                  int32_t UserDatRef) = 0;
    virtual bool IsNet() const = 0;
    virtual int biSearchKey(uint16_t KeyNr, int32_t& UserDatRef, IFDKeyStr& UserKey) = 0;
    virtual int biNextKey(uint16_t KeyNr, int32_t& UserDatRef, IFDKeyStr& UserKey) = 0;
    virtual bool biFileBlockIsReadLocked(bool Peek) = 0;
    virtual bool biFileBlockIsLocked(bool Peek) = 0;
    virtual bool VarRec() const = 0;
};

// The engine's global calls.
class IsamEngine
{
public:
    virtual ~IsamEngine() = default;
    // Creates the engine's error stack and makes it the global one; false when that fails.
    virtual bool SpecialDebugStackInit() = 0;
    virtual void SetErrorFileName(const QString& name) = 0;
    virtual void IFDInitIsam(int netzModus, int seitenPuffer, int dateiHandles) = 0;
    virtual void IFDExitIsam(QString& name) = 0;
    virtual bool IsamInitialized() const = 0;
    // The cell of the driver registered under that name (compared upper-cased), or null.
    virtual std::unique_ptr<IFDriver>* IFDFindDriver(const QString& name) = 0;
    virtual void SetYesNoRequest(FuncUserYesNo callback) = 0;
    // A new, unopened driver object.
    virtual std::unique_ptr<IFDriver> neuerTreiber() = 0;
    virtual int32_t IFDError() const = 0;
    virtual void setIFDError(int32_t e) = 0;
    virtual int32_t IFDLowError() const = 0;
    virtual int IFDErrorKind() const = 0;
    virtual bool IFDFunctionActive() const = 0;
    virtual void setIFDForcedExit(bool on) = 0;
    // Error class of the last call: 0 success, 1 ordinary failure, 2 lock conflict, above 2 fatal.
    virtual int IFDErrorClass() const = 0;
};

// The running engine; null until the engine's subsystem (or a test) sets it.
extern IsamEngine* oIsamEngine;
