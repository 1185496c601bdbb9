#pragma once
// An in-memory legacy engine for the conversion tests: old tables are lists of records in record-number order,
// found by the upper-cased file name of the driver (the data file itself must exist on disk, as the engine
// would open it). Faults a table can carry: an index that does not fit the driver's keys (a rebuild with keys
// would delete the records marked as duplicates), a failing open that raises the engine's database error, a
// read error at some record.
#include "storage/IsamSchnittstelle.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <stdexcept>

namespace altdatentest {

struct AltTabelle
{
    QList<QByteArray> saetze; // record n at n - 1; an empty entry is a free slot
    bool indexPasstNicht = false;
    QList<int> duplikate;      // record numbers a rebuild with keys would delete
    bool oeffnenWirft = false; // the engine's database error at open (a record length that differs)
    int32_t oeffnenFehler = 0; // the open fails with this engine number (a truncated or damaged file)
    int lesefehlerBei = 0;     // reading this record number fails
    int endeNach = 0;          // the reading says "no further record" after this many records (a file cut short)
    int oeffnungen = 0;        // how often a driver opened it
    int oeffnungenOhneSchluessel = 0;
};

class AltEngine;

class AltTreiber : public IFDriver
{
public:
    explicit AltTreiber(AltEngine& e) : m_e(e) {}
    bool InitEMS(std::unique_ptr<IFDriver>*, const QString& name, const QString& datei, bool, bool, bool varRec, bool,
                 uint16_t, uint16_t nrOfKeys, int bufferSize, FuncBuildKey, uint16_t) override;
    void IFDDefineKey(uint16_t, uint16_t, bool) override { ++m_keys; }
    void IFDSetReXUserProc(ReXUserProc) override {}
    ByteRecord& IFDGetWorkBufferAddress() override { return m_work; }
    void IFDSetAutoKey(uint16_t, int) override {}
    void IFDSetFlushAfterWrite(bool) override {}
    bool IFDGetFlushAfterWrite() const override { return false; }
    void IFDOpenFile() override;
    void IFDFirstRec(uint16_t) override { nichtDa(); }
    void IFDLastRec(uint16_t) override { nichtDa(); }
    void IFDNextRec(uint16_t) override { nichtDa(); }
    void IFDPrevRec(uint16_t) override { nichtDa(); }
    void IFDFindRec(uint16_t, const IFDKeyStr&) override { nichtDa(); }
    void IFDSearchRec(uint16_t, const IFDKeyStr&) override { nichtDa(); }
    void IFDGetRecByRefNr(int32_t) override { nichtDa(); }
    void IFDGetFirstSequRec() override;
    void IFDGetNextSequRec() override;
    void IFDSetReadWorkLen(uint16_t) override {}
    void IFDSetWriteWorkLen(uint16_t) override {}
    void IFDChangeRec() override { schreibt(); }
    void IFDAddRec() override { schreibt(); }
    void IFDDeleteRec(IFDPositions) override { schreibt(); }
    void IFDClearWorkBuffer() override { m_work.clear(); }
    void IFDDeleteFile() override { schreibt(); }
    int32_t IFDUsedRecs() override;
    int32_t IFDUsedKeys(uint16_t) override { return 0; }
    int32_t IFDGetWorkRefNr() override { return m_ref; }
    void IFDNextKey(uint16_t, int32_t&, IFDKeyStr&) override { nichtDa(); }
    void IFDPrevKey(uint16_t, int32_t&, IFDKeyStr&) override { nichtDa(); }
    // The index holds no entry at or after any key.
    void IFDFindKeyandRef(uint16_t, int32_t&, IFDKeyStr&, int) override;
    IFDKeyStr IFDBuildKeyWithNumber(uint16_t) override { return {}; }
    void IFDLockFileBlock() override {}
    void IFDReadLockFileBlock() override {}
    void IFDUnLockFileBlock() override {}
    void IFDGetLockRetries(uint16_t&, FuncUserYesNo&) override {}
    void IFDSetLockRetries(uint16_t, FuncUserYesNo) override {}
    void IFDSaveDriverStatus(uint16_t, DStat&) override {}
    void IFDRestoreDriverStatus(DStat&, IFDStatusRestoreOption) override {}
    void IFDGetApprKeyAndRef(uint16_t, uint16_t, uint16_t, IFDKeyStr&, int32_t&) override { nichtDa(); }
    void IFDGetApprRelPos(uint16_t, uint16_t&, uint16_t, const IFDKeyStr&, int32_t) override { nichtDa(); }
    bool IsNet() const override { return false; }
    int biSearchKey(uint16_t, int32_t&, IFDKeyStr&) override { return 1; }
    int biNextKey(uint16_t, int32_t&, IFDKeyStr&) override { return 1; }
    bool biFileBlockIsReadLocked(bool) override { return false; }
    bool biFileBlockIsLocked(bool) override { return false; }
    bool VarRec() const override { return m_varRec; }

private:
    void nichtDa();
    void schreibt();
    void lies(int ab);
    AltTabelle* tabelle();

    AltEngine& m_e;
    QString m_datei;
    ByteRecord m_work{0};
    int m_keys = 0;
    bool m_varRec = false;
    bool m_offen = false;
    int32_t m_ref = 0;
};

class AltEngine : public IsamEngine
{
public:
    QMap<QString, AltTabelle> tabellen; // by upper-cased file name without folder and extension
    int32_t fehler = 0;
    bool laeuft = true;
    FuncUserYesNo frage;
    int schreibVersuche = 0; // the conversion never writes to an old file

    bool SpecialDebugStackInit() override { return true; }
    void SetErrorFileName(const QString&) override {}
    void IFDInitIsam(int, int, int) override { laeuft = true; }
    void IFDExitIsam(QString&) override { laeuft = false; }
    bool IsamInitialized() const override { return laeuft; }
    std::unique_ptr<IFDriver>* IFDFindDriver(const QString&) override { return nullptr; }
    void SetYesNoRequest(FuncUserYesNo cb) override { frage = std::move(cb); }
    std::unique_ptr<IFDriver> neuerTreiber() override { return std::make_unique<AltTreiber>(*this); }
    int32_t IFDError() const override { return fehler; }
    void setIFDError(int32_t e) override { fehler = e; }
    int32_t IFDLowError() const override { return fehler; }
    int IFDErrorKind() const override { return fehler == 0 ? 0 : 1; }
    bool IFDFunctionActive() const override { return false; }
    void setIFDForcedExit(bool) override {}
    int IFDErrorClass() const override { return fehler == 0 ? 0 : 1; }
};

inline bool AltTreiber::InitEMS(std::unique_ptr<IFDriver>*, const QString&, const QString& datei, bool, bool,
                                bool varRec, bool, uint16_t, uint16_t, int bufferSize, FuncBuildKey, uint16_t)
{
    m_datei = datei;
    m_varRec = varRec;
    m_work = ByteRecord(bufferSize);
    m_e.fehler = 0;
    return true;
}

inline AltTabelle* AltTreiber::tabelle()
{
    auto it = m_e.tabellen.find(QFileInfo(m_datei).fileName().toUpper());
    return it == m_e.tabellen.end() ? nullptr : &it.value();
}

inline void AltTreiber::IFDFindKeyandRef(uint16_t, int32_t&, IFDKeyStr&, int)
{
    m_e.fehler = isamerr::NoKeyAtOrAfter;
}

inline void AltTreiber::nichtDa()
{
    m_e.fehler = isamerr::NoFurtherSequRec;
}

inline void AltTreiber::schreibt()
{
    ++m_e.schreibVersuche;
    m_e.fehler = isamerr::IoError;
}

inline void AltTreiber::IFDOpenFile()
{
    m_e.fehler = 0;
    AltTabelle* t = tabelle();
    // The engine finds its files whatever the case of their names.
    const QFileInfo info(m_datei);
    const bool da = !QDir(info.path()).entryList({info.fileName() + QStringLiteral(".DAT")}, QDir::Files).isEmpty();
    if (!t || !da) {
        m_e.fehler = isamerr::FileNotFound;
        return;
    }
    if (t->oeffnenWirft) throw std::runtime_error("24591");
    if (t->oeffnenFehler != 0) {
        m_e.fehler = t->oeffnenFehler;
        return;
    }
    if (t->indexPasstNicht && m_keys > 0) {
        // A rebuild with the driver's keys deletes the records whose keys collide.
        if (!m_e.frage || !m_e.frage(QFileInfo(m_datei).fileName(), IUIndexDefect)) {
            m_e.fehler = isamerr::KeyLayoutDiffers;
            return;
        }
        for (int r : t->duplikate)
            t->saetze[r - 1].clear();
        t->indexPasstNicht = false;
    }
    ++t->oeffnungen;
    if (m_keys == 0) ++t->oeffnungenOhneSchluessel;
    m_offen = true;
}

inline int32_t AltTreiber::IFDUsedRecs()
{
    AltTabelle* t = m_offen ? tabelle() : nullptr;
    if (!t) {
        m_e.fehler = isamerr::FileNotFound;
        return 0;
    }
    m_e.fehler = 0;
    int n = 0;
    for (const QByteArray& s : t->saetze)
        n += s.isEmpty() ? 0 : 1;
    return n;
}

inline void AltTreiber::lies(int ab)
{
    AltTabelle* t = m_offen ? tabelle() : nullptr;
    if (!t) {
        m_e.fehler = isamerr::FileNotFound;
        return;
    }
    int gelesen = 0;
    for (int r = 1; r < ab && r <= t->saetze.size(); ++r)
        gelesen += t->saetze[r - 1].isEmpty() ? 0 : 1;
    for (int r = ab; r <= t->saetze.size(); ++r) {
        if (t->endeNach > 0 && gelesen >= t->endeNach) break;
        if (r == t->lesefehlerBei) {
            m_e.fehler = isamerr::IoError;
            return;
        }
        const QByteArray& s = t->saetze[r - 1];
        if (s.isEmpty()) continue;
        // Only the record's own bytes arrive; the rest of the work buffer is as it was.
        std::memcpy(m_work.data(), s.constData(), size_t(qMin(s.size(), qsizetype(m_work.size()))));
        m_ref = r;
        m_e.fehler = 0;
        return;
    }
    m_e.fehler = isamerr::NoFurtherSequRec;
}

inline void AltTreiber::IFDGetFirstSequRec()
{
    lies(1);
}

inline void AltTreiber::IFDGetNextSequRec()
{
    lies(m_ref + 1);
}

} // namespace altdatentest
