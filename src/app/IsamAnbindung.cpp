/*
 * Puts the file engine (an IsamShell over an IsamEngine) behind the storage layer's engine
 * interface. TIsamAnbindung owns the engine and the shell, gives the shell its clock, language,
 * program path and error display, and forwards start, exit, driver lookup and error queries to it;
 * an IsamProgramEnd thrown by those calls runs the shell's exit procedure. Each driver the storage
 * layer asks for is an IsamTreiber over an isam::IFDriver of the shared shell, converting names,
 * keys and callbacks between Qt types and CP1252 byte strings. Most driver operations go through
 * call(), which copies the storage layer's record into the driver's work buffer before the engine
 * call and back after it. isamEngineErzeugen and isamEngineFreigeben make and release the one
 * instance behind oIsamEngine.
 */
#include "app/IsamAnbindung.h"

#include "core/Cp1252.h"
#include "core/Messages.h"
#include "core/ProgrammFkt.h"
#include "core/ToSetups.h"
#include "isam/driver.h"
#include "isam/engine.h"
#include "storage/IndexReb.h"

#include <QDateTime>
#include <QDir>
#include <algorithm>
#include <cstring>

namespace isam = tavrel::isam;

namespace {

// Names go to the engine as CP1252 bytes, not UTF-8.
std::string bytes(const QString& s)
{
    return cp1252::encode(s).toStdString();
}

QString text(const std::string& s)
{
    return cp1252::decode(s.data(), qsizetype(s.size()));
}

// Longer keys are cut to kIFDKeyMax bytes, so a key three bytes too long loses its last three.
std::string key(const IFDKeyStr& k)
{
    return std::string(k.constData(), size_t(std::min<qsizetype>(k.size(), kIFDKeyMax)));
}

IFDKeyStr keyStr(const std::string& k)
{
    return QByteArray(k.data(), qsizetype(k.size()));
}

// One driver: the storage layer's record buffer is copied into the driver's work buffer before every call and
// back after it, so both always hold the same record.
class IsamTreiber : public IFDriver
{
public:
    explicit IsamTreiber(isam::IsamShell& sh) : d_(sh) {}
    // Destroy is skipped when the driver is not valid or the shell is gone, and any exception from
    // it is swallowed so the destructor never throws.
    ~IsamTreiber() override
    {
        if (!d_.IFDValid() || !d_.ShellAlive) return;
        try {
            d_.Destroy();
        } catch (const std::exception&) {
            // A driver that cannot be released cleanly is dropped from the registry by its destructor.
        }
    }

    isam::IFDriver& drv() { return d_; }

    bool InitEMS(std::unique_ptr<IFDriver>* adresse, const QString& name, const QString& datei, bool save, bool net,
                 bool varRec, bool createOnFail, uint16_t datSLen, uint16_t nrOfKeys, int bufferSize,
                 FuncBuildKey keyBuild, uint16_t retries) override
    {
        // Owner keeps the address of the storage layer's unique_ptr; IFDFindDriver casts it back,
        // so that pointer must stay at that address while the driver is open.
        d_.Owner = adresse;
        keyBuild_ = std::move(keyBuild);
        isam::FuncBuildKey bk;
        if (keyBuild_)
            bk = [this](const uint8_t* rec, uint16_t k) {
                // The builder sees a copy of BufferSize bytes of the engine's record, and its key
                // is cut to kIFDKeyMax by key().
                ByteRecord r(QByteArray(reinterpret_cast<const char*>(rec), d_.BufferSize), d_.BufferSize);
                return key(keyBuild_(r, k));
            };
        // The file name goes as a cleaned path in UTF-8, unlike the driver name, which goes as
        // CP1252.
        const bool ok = d_.InitEMS(bytes(name), QDir::cleanPath(datei).toStdString(), save, net, varRec, createOnFail,
                                   datSLen, nrOfKeys, uint16_t(bufferSize), std::move(bk), retries);
        // The record buffer gets its size only when the engine accepted the driver.
        if (ok) work_ = ByteRecord(bufferSize);
        return ok;
    }
    void IFDDefineKey(uint16_t k, uint16_t len, bool dup) override
    {
        call([&] { d_.IFDDefineKey(k, len, dup); });
    }
    void IFDSetReXUserProc(ReXUserProc proc) override
    {
        isam::ReXUserProc p;
        if (proc)
            p = [proc](const std::string& dr, isam::ReXCallType t, int k, int32_t r, int32_t w, const uint8_t* rec,
                       uint16_t len) {
                proc(text(dr), int(t), k, r, w, QByteArray(reinterpret_cast<const char*>(rec), len));
            };
        call([&] { d_.IFDSetReXUserProc(std::move(p)); });
    }
    ByteRecord& IFDGetWorkBufferAddress() override { return work_; }
    void IFDSetAutoKey(uint16_t k, int off) override
    {
        call([&] { d_.IFDSetAutoKey(k, off); });
    }
    void IFDSetFlushAfterWrite(bool on) override
    {
        call([&] { d_.IFDSetFlushAfterWrite_(on); });
    }
    bool IFDGetFlushAfterWrite() const override { return d_.FlushAfterWrite; }
    void IFDOpenFile() override
    {
        call([&] { d_.IFDOpenFile(); });
    }
    void IFDFirstRec(uint16_t k) override
    {
        call([&] { d_.IFDFirstRec(k); });
    }
    void IFDLastRec(uint16_t k) override
    {
        call([&] { d_.IFDLastRec(k); });
    }
    void IFDNextRec(uint16_t k) override
    {
        call([&] { d_.IFDNextRec(k); });
    }
    void IFDPrevRec(uint16_t k) override
    {
        call([&] { d_.IFDPrevRec(k); });
    }
    void IFDFindRec(uint16_t k, const IFDKeyStr& uk) override
    {
        call([&] { d_.IFDFindRec(k, key(uk)); });
    }
    void IFDSearchRec(uint16_t k, const IFDKeyStr& uk) override
    {
        call([&] { d_.IFDSearchRec(k, key(uk)); });
    }
    void IFDGetRecByRefNr(int32_t ref) override
    {
        call([&] { d_.IFDGetRecByRefNr(ref); });
    }
    void IFDGetFirstSequRec() override
    {
        call([&] { d_.IFDGetFirstSequRec(); });
    }
    void IFDGetNextSequRec() override
    {
        call([&] { d_.IFDGetNextSequRec(); });
    }
    void IFDSetReadWorkLen(uint16_t len) override
    {
        call([&] { d_.IFDSetReadWorkLen(len); });
    }
    void IFDSetWriteWorkLen(uint16_t len) override
    {
        call([&] { d_.IFDSetWriteWorkLen(len); });
    }
    void IFDChangeRec() override
    {
        call([&] { d_.IFDChangeRec(); });
    }
    void IFDAddRec() override
    {
        call([&] { d_.IFDAddRec(); });
    }
    void IFDDeleteRec(IFDPositions pos) override
    {
        call([&] { d_.IFDDeleteRec(pos); });
    }
    void IFDClearWorkBuffer() override
    {
        call([&] { d_.IFDClearWorkBuffer(); });
    }
    void IFDDeleteFile() override
    {
        call([&] { d_.IFDDeleteFile(); });
    }
    int32_t IFDUsedRecs() override
    {
        int32_t n = -1;
        call([&] { n = d_.IFDUsedRecs(); });
        return n;
    }
    int32_t IFDUsedKeys(uint16_t k) override
    {
        int32_t n = -1;
        call([&] { n = d_.IFDUsedKeys(k); });
        return n;
    }
    int32_t IFDGetWorkRefNr() override
    {
        int32_t n = -1;
        call([&] { n = d_.IFDGetWorkRefNr(); });
        return n;
    }
    void IFDNextKey(uint16_t k, int32_t& ref, IFDKeyStr& uk) override
    {
        keyCall(uk, [&](std::string& s) { d_.IFDNextKey(k, ref, s); });
    }
    void IFDPrevKey(uint16_t k, int32_t& ref, IFDKeyStr& uk) override
    {
        keyCall(uk, [&](std::string& s) { d_.IFDPrevKey(k, ref, s); });
    }
    void IFDFindKeyandRef(uint16_t k, int32_t& ref, IFDKeyStr& uk, int dir) override
    {
        keyCall(uk, [&](std::string& s) { d_.IFDFindKeyandRef(k, ref, s, dir); });
    }
    IFDKeyStr IFDBuildKeyWithNumber(uint16_t k) override
    {
        std::string s;
        call([&] { s = d_.IFDBuildKeyWithNumber(k); });
        return keyStr(s);
    }
    void IFDLockFileBlock() override
    {
        call([&] { d_.IFDLockFileBlock(); });
    }
    void IFDReadLockFileBlock() override
    {
        call([&] { d_.IFDReadLockFileBlock(); });
    }
    void IFDUnLockFileBlock() override
    {
        call([&] { d_.IFDUnLockFileBlock(); });
    }
    void IFDGetLockRetries(uint16_t& n, FuncUserYesNo& answer) override
    {
        // The answer handed back is the callback stored here, not the wrapped one the engine
        // holds.
        n = d_.Retries;
        answer = yesNo_;
    }
    void IFDSetLockRetries(uint16_t n, FuncUserYesNo answer) override
    {
        yesNo_ = answer;
        isam::FuncUserYesNo f;
        if (answer) f = [answer](const std::string& dr, isam::IFDUserMsgType m) { return answer(text(dr), m); };
        call([&] { d_.IFDSetLockRetries(n, std::move(f)); });
    }
    void IFDSaveDriverStatus(uint16_t k, DStat& ds) override
    {
        isam::DStat s;
        call([&] { d_.IFDSaveDriverStatus(k, s); });
        ds.SaveSKeyNr = s.SaveSKeyNr;
        ds.SaveSRefNr = s.SaveSRefNr;
        ds.SaveSKey = keyStr(s.SaveSKey);
        // The engine's driver pointer is not mapped back: any non-null one becomes this adapter.
        ds.SaveSDriverPtr = s.SaveSDriverPtr ? this : nullptr;
    }
    void IFDRestoreDriverStatus(DStat& ds, IFDStatusRestoreOption sr) override
    {
        isam::DStat s;
        s.SaveSKeyNr = ds.SaveSKeyNr;
        s.SaveSRefNr = ds.SaveSRefNr;
        s.SaveSKey = key(ds.SaveSKey);
        // Only an IsamTreiber maps to its engine driver; any other driver gives the engine a null
        // pointer.
        auto* other = dynamic_cast<IsamTreiber*>(ds.SaveSDriverPtr);
        s.SaveSDriverPtr = other ? &other->drv() : nullptr;
        call([&] { d_.IFDRestoreDriverStatus(s, sr); });
        // Only the reference number and the key come back; the key number stays as the caller set
        // it.
        ds.SaveSRefNr = s.SaveSRefNr;
        ds.SaveSKey = keyStr(s.SaveSKey);
    }
    void IFDGetApprKeyAndRef(uint16_t k, uint16_t relPos, uint16_t scale, IFDKeyStr& uk, int32_t& ref) override
    {
        keyCall(uk, [&](std::string& s) { d_.IFDGetApprKeyAndRef(k, relPos, scale, s, ref); });
    }
    void IFDGetApprRelPos(uint16_t k, uint16_t& relPos, uint16_t scale, const IFDKeyStr& uk, int32_t ref) override
    {
        call([&] { d_.IFDGetApprRelPos(k, relPos, scale, key(uk), ref); });
    }
    bool IsNet() const override { return d_.Net; }
    int biSearchKey(uint16_t k, int32_t& ref, IFDKeyStr& uk) override
    {
        keyCall(uk, [&](std::string& s) { d_.IFDSearchKey(k, ref, s); });
        // The result is the error class capped at 99, 0 without oIsamEngine, and 4 when the driver
        // is no longer valid; a class of 150 gives 99.
        return d_.IFDValid() ? std::min(oIsamEngine ? oIsamEngine->IFDErrorClass() : 0, 99) : 4;
    }
    int biNextKey(uint16_t k, int32_t& ref, IFDKeyStr& uk) override
    {
        keyCall(uk, [&](std::string& s) { d_.IFDNextKey(k, ref, s); });
        return d_.IFDValid() ? std::min(oIsamEngine ? oIsamEngine->IFDErrorClass() : 0, 99) : 4;
    }
    // These answers do not depend on the engine's lock state.
    bool biFileBlockIsReadLocked(bool) override { return false; }
    bool biFileBlockIsLocked(bool) override { return false; }
    bool VarRec() const override { return d_.VarRec; }

private:
    void in()
    {
        if (d_.WorkBuffer.empty()) return;
        // Only the shorter length is copied: with a record of 100 bytes and a work buffer of 120,
        // bytes 100 to 119 keep what the engine had.
        const size_t n = std::min(d_.WorkBuffer.size(), size_t(work_.size()));
        std::memcpy(d_.WorkBuffer.data(), work_.data(), n);
    }
    void out()
    {
        if (d_.WorkBuffer.empty()) return;
        // The record takes the engine buffer's size, so after each call both hold the same bytes
        // at the same length.
        if (work_.size() != int(d_.WorkBuffer.size())) work_.resize(int(d_.WorkBuffer.size()));
        std::memcpy(work_.data(), d_.WorkBuffer.data(), d_.WorkBuffer.size());
    }
    template <class F> void call(F&& f)
    {
        in();
        try {
            f();
        } catch (...) {
            // Changes the engine made before it threw still reach the storage layer's record
            // before the exception goes on.
            out();
            throw;
        }
        out();
    }
    template <class F> void keyCall(IFDKeyStr& uk, F&& f)
    {
        std::string s = key(uk);
        call([&] { f(s); });
        // The caller's key changes only when the call returned; after an exception it keeps what
        // it was.
        uk = keyStr(s);
    }

    isam::IFDriver d_;
    ByteRecord work_;
    FuncBuildKey keyBuild_;
    FuncUserYesNo yesNo_;
};

} // namespace

// A fresh engine with the real file primitives.
TIsamAnbindung::TIsamAnbindung() : TIsamAnbindung(std::make_unique<isam::IsamEngine>()) {}

// engine_ is declared before shell_, so the engine exists when the shell is built on it and
// outlives it on destruction.
TIsamAnbindung::TIsamAnbindung(std::unique_ptr<isam::IsamEngine> engine)
    : engine_(std::move(engine)), shell_(std::make_unique<isam::IsamShell>(*engine_))
{
    isam::IsamShell& sh = *shell_;
    // std::tm counts years from 1900 and months from 0, so March is tm_mon 2; seconds and the DST
    // flag stay 0.
    sh.Now = [] {
        const QDateTime t = QDateTime::currentDateTime();
        std::tm out{};
        out.tm_year = t.date().year() - 1900;
        out.tm_mon = t.date().month() - 1;
        out.tm_mday = t.date().day();
        out.tm_hour = t.time().hour();
        out.tm_min = t.time().minute();
        return out;
    };
    // Every language setting other than 1 counts as English.
    sh.English = [] { return GlobSprache != 1; };
    sh.ProgramPath = (QDir::currentPath() + QLatin1Char('/')).toStdString();
    // The text arrives as UTF-8; hinweis picks the info form with a fixed title and the target,
    // and nothing is shown without oMessages.
    sh.ShowError = [](const std::string& t, bool hinweis, const std::string& ziel) {
        if (!oMessages) return;
        const QString s = QString::fromUtf8(t.data(), qsizetype(t.size()));
        if (hinweis)
            oMessages->hpFehlerInfo(s, QStringLiteral("wichtiger Installationshinweis bei Vista"),
                                    QString::fromStdString(ziel));
        else
            oMessages->hpFehler(s);
    };
}

TIsamAnbindung::~TIsamAnbindung() = default;

void TIsamAnbindung::programmEnde()
{
    shell_->ExitProc();
}

bool TIsamAnbindung::SpecialDebugStackInit()
{
    // The data folder comes from the setups and falls back to the current directory; either way it
    // ends with one slash.
    const QString daten = oSetups ? oSetups->getExtern()->Programme.PolvanePfadDaten : QString();
    QString ordner = daten.isEmpty() ? QDir::currentPath() : daten;
    if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
    shell_->DataFolder = ordner.toStdString();
    const QString prog = QDir::currentPath() + QLatin1Char('/');
    shell_->ProgramPath = prog.toStdString();
    return shell_->SpecialDebugStackInit();
}

void TIsamAnbindung::SetErrorFileName(const QString& name)
{
    shell_->ActiveDebugStack->SetErrorFileName(name.toStdString());
}

void TIsamAnbindung::IFDInitIsam(int netzModus, int seitenPuffer, int dateiHandles)
{
    try {
        // The mode and handle count are narrowed to the engine's types: 300 handles as uint16_t
        // stay 300, but a mode of 256 becomes 0.
        shell_->IFDInitIsam(uint8_t(netzModus), seitenPuffer, uint16_t(dateiHandles));
    } catch (const isam::IsamProgramEnd&) {
        programmEnde();
    }
}

void TIsamAnbindung::IFDExitIsam(QString& name)
{
    // The errors of the last call are reported when that call ended the work with a hard error.
    shell_->ExitProc();
    // The exit procedure runs before the engine's own exit.
    std::string n;
    try {
        shell_->IFDExitIsam(n);
    } catch (const isam::IsamProgramEnd&) {
        programmEnde();
    }
    name = QString::fromStdString(n);
}

bool TIsamAnbindung::IsamInitialized() const
{
    return shell_->IsamInitialized();
}

std::unique_ptr<IFDriver>* TIsamAnbindung::IFDFindDriver(const QString& name)
{
    isam::IFDriver* d = nullptr;
    try {
        d = shell_->IFDFindDriver(bytes(name));
    } catch (const isam::IsamProgramEnd&) {
        programmEnde();
        return nullptr;
    }
    // Null both when no driver has that name and when the lookup ended the program.
    return d ? static_cast<std::unique_ptr<IFDriver>*>(d->Owner) : nullptr;
}

void TIsamAnbindung::SetYesNoRequest(FuncUserYesNo callback)
{
    if (!callback) {
        // An empty callback brings back the shell's default question.
        shell_->SetYesNoRequest(&isam::IsamShell::DefaultYesNoRequest);
        return;
    }
    shell_->SetYesNoRequest(
        [callback](const std::string& dr, isam::IFDUserMsgType m) { return callback(text(dr), m); });
}

std::unique_ptr<IFDriver> TIsamAnbindung::neuerTreiber()
{
    return std::make_unique<IsamTreiber>(*shell_);
}

int32_t TIsamAnbindung::IFDError() const
{
    // Reads the same field as IFDErrorClass.
    return shell_->IFDErrorClass;
}

void TIsamAnbindung::setIFDError(int32_t e)
{
    shell_->IFDErrorClass = e;
}

int32_t TIsamAnbindung::IFDLowError() const
{
    // The engine's number of the call's first failure: isam::err::NoKeyAtOrAfter is a search that found no entry at or
    // after the key, which the engine counts as a miss.
    const isam::ErrorEntry e = shell_->ActiveDebugStack->GetErrorEntry(1);
    return e.Error;
}

int TIsamAnbindung::IFDErrorKind() const
{
    return shell_->IFDErrorKind();
}

bool TIsamAnbindung::IFDFunctionActive() const
{
    return shell_->IFDFunctionActive();
}

void TIsamAnbindung::setIFDForcedExit(bool on)
{
    shell_->IFDForceExit = on;
}

int TIsamAnbindung::IFDErrorClass() const
{
    return shell_->IFDErrorClass;
}

namespace {
// Only the instance made here, which may differ from oIsamEngine when a test set its own.
TIsamAnbindung* g_anbindung = nullptr;
}

void isamEngineErzeugen()
{
    // An engine set before the start (a test's) stays in place.
    if (g_anbindung || oIsamEngine) return;
    g_anbindung = new TIsamAnbindung;
    oIsamEngine = g_anbindung;
}

void isamEngineFreigeben()
{
    // oIsamEngine is cleared only while it still points at the instance made here; deleting a null
    // one does nothing.
    if (oIsamEngine == g_anbindung) oIsamEngine = nullptr;
    delete g_anbindung;
    g_anbindung = nullptr;
}
