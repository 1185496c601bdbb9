/*
 * Column descriptions are turned into SQLite types, and key texts are converted to engine key
 * bytes and back. A TdbTreiber holds up to two drivers. Each tr method first asks the ISAM driver,
 * judging success by the engine error, and then lets the SQLite driver's answer, if one is set,
 * replace that result. ToDatBase opens and closes these drivers. An ISAM engine driver is shared
 * between holders through the use count ifdAnzahl, which FindeIsamTreiber raises and
 * CloseIsamTreiber lowers. When a SQLite table is opened, the registered conversion check may run,
 * which can use Konvertiere to copy every ISAM record into the SQLite table within one
 * transaction.
 */
#include "storage/DbTreiber.h"

#include "core/Messages.h"
#include "storage/IndexReb.h"
#include "storage/SqliteConnections.h"
#include "storage/StorageHooks.h"

#include <QHash>
#include <QSet>
#include <cstring>
#include <stdexcept>

// ---------------------------------------------------------------------------------------------------------
// Column descriptions and key bytes

namespace storage {

void spalteZerlegen(const QString& beschreibung, QString& name, QString& typ, QString& extra)
{
    // The text is split at its first two colons. "Nr:int:PRIMARY KEY" gives "Nr", "int", "PRIMARY
    // KEY"; "Nr" alone leaves type and extra empty; "a:b:c:d" keeps "c:d" as extra.
    const int p = int(beschreibung.indexOf(QLatin1Char(':')));
    if (p < 0) {
        name = beschreibung;
        typ.clear();
        extra.clear();
        return;
    }
    name = beschreibung.left(p);
    const QString rest = beschreibung.mid(p + 1);
    const int q = int(rest.indexOf(QLatin1Char(':')));
    typ = q < 0 ? rest : rest.left(q);
    extra = q < 0 ? QString() : rest.mid(q + 1);
}

QString sqlTyp(const QString& typText)
{
    // The type is matched without regard to case, and any type not listed stays BLOB.
    const QString t = typText.toLower();
    QString r = QStringLiteral("BLOB");
    if (t == QLatin1String("bytebool") || t == QLatin1String("int") || t == QLatin1String("byte") ||
        t == QLatin1String("longint") || t == QLatin1String("smallint"))
        r = QStringLiteral("INTEGER");
    else if (t == QLatin1String("double") || t == QLatin1String("real") || t == QLatin1String("single"))
        r = QStringLiteral("REAL");
    else if (t == QLatin1String("ansistring"))
        r = QStringLiteral("VARCHAR");
    else if (t == QLatin1String("ansichar"))
        r = QStringLiteral("VARCHAR(1)");
    else if (t == QLatin1String("shortstring") || t == QLatin1String("string"))
        r = QStringLiteral("VARCHAR COLLATE NOCASE");
    // A "string[n]" anywhere in the text overrides the earlier choice. "String[30]" becomes
    // VARCHAR(30) COLLATE NOCASE, and "shortstring[10]" also matches. Without a closing bracket,
    // the rest of the text is taken as the length.
    const int a = int(t.indexOf(QLatin1String("string[")));
    if (a >= 0) {
        const int e = int(t.indexOf(QLatin1Char(']'), a));
        const QString n = e < 0 ? t.mid(a + 7) : t.mid(a + 7, e - a - 7);
        r = QStringLiteral("VARCHAR(") + n + QStringLiteral(") COLLATE NOCASE");
    }
    return r;
}

IFDKeyStr keyBytes(const QString& s)
{
    IFDKeyStr b;
    b.reserve(s.size());
    // Only the low 8 bits of each UTF-16 unit are kept: U+00E4 gives 0xE4, and U+20AC gives 0xAC.
    // keyText maps bytes back to U+0000 to U+00FF, so a round trip returns the text unchanged only
    // for Latin-1 text.
    for (QChar c : s)
        b.append(char(c.unicode() & 0xFF));
    return b;
}

QString keyText(const IFDKeyStr& b)
{
    QString s;
    s.reserve(b.size());
    for (char c : b)
        s.append(QChar(uchar(c)));
    return s;
}

} // namespace storage

// ---------------------------------------------------------------------------------------------------------
// TdbTreiber

TdbTreiber::~TdbTreiber() = default;

bool TdbTreiber::isamOk() const
{
    // Without an engine this is false, so every ISAM branch reports failure.
    return oIsamEngine && oIsamEngine->IFDError() == 0;
}

bool TdbTreiber::trErste(int index, enumDBLimitTyp dbLimit, const QString& SQLZusatz)
{
    // Each ISAM branch sets r from the engine error. The SQLite branch then replaces r, so when
    // both drivers are present the SQLite answer is the one returned.
    bool r = false;
    if (IFDriver* d = isam()) {
        d->IFDFirstRec(uint16_t(index));
        r = isamOk();
    }
    if (SqLiteTreiber)
        r = SqLiteTreiber->Erste(index, dbLimit == eDBLimit1, dbLimit == eDBLimitCache, SQLZusatz, QString());
    return r;
}

bool TdbTreiber::trLetzte(int index, enumDBLimitTyp dbLimit)
{
    bool r = false;
    if (IFDriver* d = isam()) {
        d->IFDLastRec(uint16_t(index));
        r = isamOk();
    }
    if (SqLiteTreiber) r = SqLiteTreiber->Letzte(index, dbLimit == eDBLimit1, dbLimit == eDBLimitCache);
    return r;
}

bool TdbTreiber::trFinde(int index, const QString& was, enumDBLimitTyp dbLimit, const QString& SQLZusatz)
{
    bool r = false;
    if (IFDriver* d = isam()) {
        // For the engine, the key is cut to 255 bytes here, where the key-walk methods cut to
        // kIFDKeyMax.
        d->IFDFindRec(uint16_t(index), storage::keyBytes(was).left(255));
        r = isamOk();
    }
    // For Finde the second flag means eDBLimitAll, while trSearch maps eDBLimitAllErzwingen to
    // that position. The same enum gives different flags per call.
    if (SqLiteTreiber) r = SqLiteTreiber->Finde(index, was, dbLimit == eDBLimit1, dbLimit == eDBLimitAll, SQLZusatz);
    return r;
}

// The search mode parameter is passed to neither driver.
bool TdbTreiber::trSearch(int index, const QString& was, enumDBLimitTyp dbLimit, enumDBSearch, const QString& SQLZusatz)
{
    bool r = false;
    if (IFDriver* d = isam()) {
        d->IFDSearchRec(uint16_t(index), storage::keyBytes(was).left(255));
        r = isamOk();
    }
    if (SqLiteTreiber)
        r = SqLiteTreiber->Search(index, was, dbLimit == eDBLimit1, dbLimit == eDBLimitAllErzwingen, SQLZusatz);
    return r;
}

bool TdbTreiber::trGroupBy(int index, const QString& SQLZusatz, const QString& GroupByZusatz)
{
    if (!SqLiteTreiber) return false;
    // The group-by state is set on the driver before the first read; TdbBase::ResetGroupBy clears
    // it again.
    SqLiteTreiber->istgroupby = true;
    SqLiteTreiber->groupbyZusatz = GroupByZusatz;
    return SqLiteTreiber->Erste(index, false, false, SQLZusatz, QString());
}

bool TdbTreiber::trNaechste(int index)
{
    bool r = false;
    if (IFDriver* d = isam()) {
        d->IFDNextRec(uint16_t(index));
        r = isamOk();
    }
    if (SqLiteTreiber) r = SqLiteTreiber->Naechste(index);
    return r;
}

bool TdbTreiber::trVorige(int index)
{
    bool r = false;
    if (IFDriver* d = isam()) {
        d->IFDPrevRec(uint16_t(index));
        r = isamOk();
    }
    if (SqLiteTreiber) r = SqLiteTreiber->Vorige(index);
    return r;
}

bool TdbTreiber::trChange(enumDBChangeTyp Fast, int worklen)
{
    const TSpeicherErgebnis e = trAendern(Fast, worklen);
    storage::fehlerAbgeben(e);
    return e.ok();
}

TSpeicherErgebnis TdbTreiber::trAendern(enumDBChangeTyp Fast, int worklen)
{
    TSpeicherErgebnis r{TSpeicherErgebnis::Code::NichtGeschrieben, QString()};
    if (IFDriver* d = isam()) {
        // A worklen of 0 or less leaves the engine's current write length as it is.
        if (worklen > 0) d->IFDSetWriteWorkLen(uint16_t(worklen));
        d->IFDChangeRec();
        // The ISAM path yields only Ok or NichtGeschrieben, without a text. A SQLite result
        // replaces it with its own.
        if (isamOk()) r.code = TSpeicherErgebnis::Code::Ok;
    }
    // Only eDBChangeFastChecked sets the SQLite driver's second flag.
    if (SqLiteTreiber) r = SqLiteTreiber->aendern(worklen, Fast == eDBChangeFastChecked);
    return r;
}

// The add mode is passed to neither driver, and the SQLite Add always gets false.
bool TdbTreiber::trAdd(enumDBAddTyp, int worklen)
{
    bool r = false;
    if (IFDriver* d = isam()) {
        if (worklen > 0) d->IFDSetWriteWorkLen(uint16_t(worklen));
        d->IFDAddRec();
        r = isamOk();
    }
    if (SqLiteTreiber) r = SqLiteTreiber->Add(worklen, false);
    return r;
}

TSpeicherErgebnis TdbTreiber::trHinzufuegen(int worklen)
{
    TSpeicherErgebnis r{TSpeicherErgebnis::Code::NichtGeschrieben, QString()};
    if (IFDriver* d = isam()) {
        if (worklen > 0) d->IFDSetWriteWorkLen(uint16_t(worklen));
        d->IFDAddRec();
        if (isamOk()) r.code = TSpeicherErgebnis::Code::Ok;
    }
    if (SqLiteTreiber) r = SqLiteTreiber->hinzufuegen(worklen, false);
    return r;
}

void TdbTreiber::trClear()
{
    if (IFDriver* d = isam()) d->IFDClearWorkBuffer();
    if (SqLiteTreiber) SqLiteTreiber->Clear();
}

bool TdbTreiber::trLoesche(bool naechste, int index, const QString& SQLZusatz)
{
    // With no SQL text, the delete uses trLoeschen and reports its error. The SQL path below
    // reports nothing.
    if (SQLZusatz.isEmpty()) {
        const TSpeicherErgebnis e = trLoeschen(naechste, index);
        storage::fehlerAbgeben(e);
        return e.ok();
    }
    bool r = false;
    if (IFDriver* d = isam()) {
        // The ISAM engine deletes its current record and ignores the SQL text; only the SQLite
        // driver uses it.
        d->IFDDeleteRec(naechste ? IPNextRec : IPNone);
        r = isamOk();
    }
    if (SqLiteTreiber) r = SqLiteTreiber->LoescheSQL(SQLZusatz);
    return r;
}

TSpeicherErgebnis TdbTreiber::trLoeschen(bool naechste, int index)
{
    TSpeicherErgebnis r{TSpeicherErgebnis::Code::NichtGeschrieben, QString()};
    if (IFDriver* d = isam()) {
        d->IFDDeleteRec(naechste ? IPNextRec : IPNone);
        if (isamOk()) r.code = TSpeicherErgebnis::Code::Ok;
    }
    if (SqLiteTreiber) r = SqLiteTreiber->loeschen(naechste, index);
    return r;
}

ByteRecord* TdbTreiber::trGetPRec(bool erzwingen)
{
    ByteRecord* r = nullptr;
    // For ISAM this is the work-buffer address stored when the driver was set up. erzwingen
    // matters only to SQLite.
    if (isam()) r = IsamRec;
    if (SqLiteTreiber) r = SqLiteTreiber->getPRec(erzwingen);
    return r;
}

void TdbTreiber::trLeereTabelle(bool loeschen)
{
    // The ISAM engine always deletes its file; loeschen is passed to the SQLite driver only.
    if (IFDriver* d = isam()) d->IFDDeleteFile();
    if (SqLiteTreiber) SqLiteTreiber->Leeretabelle(loeschen);
}

int TdbTreiber::trZaehle(int eindeutigerindex, const QString& sqlzusatz, const QString& distinct)
{
    int r = 0;
    if (IFDriver* d = isam()) {
        // ISAM counting walks every record along the given index until the first engine error.
        // With three records, First and two Next calls succeed and the third Next fails, which
        // gives 3.
        d->IFDFirstRec(uint16_t(eindeutigerindex));
        while (isamOk()) {
            ++r;
            d->IFDNextRec(uint16_t(eindeutigerindex));
        }
    }
    if (SqLiteTreiber) r = SqLiteTreiber->zaehle(sqlzusatz, distinct);
    return r;
}

int TdbTreiber::trUsedRecs()
{
    int r = 0;
    if (IFDriver* d = isam()) r = d->IFDUsedRecs();
    // UsedRecs on SQLite counts with distinct "*", while trRecordCount below asks the driver's
    // RecordCount.
    if (SqLiteTreiber) r = SqLiteTreiber->zaehle(QString(), QStringLiteral("*"));
    return r;
}

int TdbTreiber::trRecordCount()
{
    int r = 0;
    if (IFDriver* d = isam()) r = d->IFDUsedRecs();
    if (SqLiteTreiber) r = SqLiteTreiber->RecordCount();
    return r;
}

bool TdbTreiber::trFindByRef(qint64 Ref)
{
    bool r = false;
    if (IFDriver* d = isam()) {
        // The engine takes a 32-bit ref, so only values in int32 range reach it unchanged; SQLite
        // gets the full 64 bits.
        d->IFDGetRecByRefNr(int32_t(Ref));
        r = isamOk();
    }
    if (SqLiteTreiber) r = SqLiteTreiber->getrecbyrefnr(Ref);
    return r;
}

bool TdbTreiber::trCheckTreiberTyp(enumTreiberTyp TreiberTyp) const
{
    switch (TreiberTyp) {
    case eTreiberIsam:
        return isam() != nullptr;
    case eTreiberSQLite:
        return SqLiteTreiber != nullptr;
    // Any other driver type counts as not present.
    default:
        return false;
    }
}

bool TdbTreiber::trNextKey(int Keynr, qint64& Ref, QString& KS)
{
    bool r = false;
    if (IFDriver* d = isam()) {
        // Ref and KS carry the start in and the result out. With both drivers present, the SQLite
        // driver starts from the values the ISAM branch has just written.
        int32_t ref = int32_t(Ref);
        IFDKeyStr k = storage::keyBytes(KS).left(kIFDKeyMax);
        d->IFDNextKey(uint16_t(Keynr), ref, k);
        Ref = ref;
        KS = storage::keyText(k);
        r = isamOk();
    }
    if (SqLiteTreiber) r = SqLiteTreiber->NextKey(Keynr, Ref, KS);
    return r;
}

bool TdbTreiber::trPrevKey(int Keynr, qint64& Ref, QString& KS)
{
    bool r = false;
    if (IFDriver* d = isam()) {
        int32_t ref = int32_t(Ref);
        IFDKeyStr k = storage::keyBytes(KS).left(kIFDKeyMax);
        d->IFDPrevKey(uint16_t(Keynr), ref, k);
        Ref = ref;
        KS = storage::keyText(k);
        r = isamOk();
    }
    if (SqLiteTreiber) r = SqLiteTreiber->PrevKey(Keynr, Ref, KS);
    return r;
}

bool TdbTreiber::trFindKeyAndRef(int Keynr, qint64& Ref, QString& KS, int NFSD)
{
    bool r = false;
    if (IFDriver* d = isam()) {
        int32_t ref = int32_t(Ref);
        IFDKeyStr k = storage::keyBytes(KS).left(kIFDKeyMax);
        d->IFDFindKeyandRef(uint16_t(Keynr), ref, k, NFSD);
        Ref = ref;
        KS = storage::keyText(k);
        r = isamOk();
    }
    if (SqLiteTreiber) r = SqLiteTreiber->FindKeyAndRef(Keynr, Ref, KS, NFSD);
    return r;
}

qint64 TdbTreiber::trGetWorkRefNr()
{
    qint64 r = 0;
    if (IFDriver* d = isam()) r = d->IFDGetWorkRefNr();
    if (SqLiteTreiber) r = SqLiteTreiber->GetWorkRefNr();
    return r;
}

int TdbTreiber::trUsedKeys(int keynr)
{
    int r = 0;
    if (IFDriver* d = isam()) r = d->IFDUsedKeys(uint16_t(keynr));
    if (SqLiteTreiber) r = SqLiteTreiber->UsedKeys(keynr);
    return r;
}

QString TdbTreiber::trBuildkeywithnumber(int KeyNr)
{
    QString r;
    if (IFDriver* d = isam()) r = storage::keyText(d->IFDBuildKeyWithNumber(uint16_t(KeyNr)));
    if (SqLiteTreiber) r = SqLiteTreiber->BuildKeyWithNumber(KeyNr);
    return r;
}

void TdbTreiber::trStartCache(bool schluesselsicher)
{
    // Starting the cache takes the ISAM read lock of the file block, and trEndcache releases it,
    // so the two calls must come in pairs. The save flag of trEndcache is not used.
    if (IFDriver* d = isam()) d->IFDReadLockFileBlock();
    if (SqLiteTreiber) SqLiteTreiber->StartCache(schluesselsicher);
}

void TdbTreiber::trEndcache(bool)
{
    if (IFDriver* d = isam()) d->IFDUnLockFileBlock();
    if (SqLiteTreiber) SqLiteTreiber->EndCache();
}

void TdbTreiber::trVerwerfeCache()
{
    if (SqLiteTreiber) SqLiteTreiber->VerwerfeCache();
}

void TdbTreiber::trSetCacheLimit(int i)
{
    if (SqLiteTreiber) SqLiteTreiber->setCacheLimit(i, 0);
}

void TdbTreiber::trUnterdrueckeSQLMonitor(bool b)
{
    if (SqLiteTreiber) SqLiteTreiber->keinSQLMonitor = b;
}

bool TdbTreiber::trFeldVorhanden(IRowSource* DataSet, const QString& Feldname)
{
    return SqLiteTreiber ? SqLiteTreiber->FeldVorhanden(DataSet, Feldname) : false;
}

void TdbTreiber::trLinkTable(IRowSource* DataSet)
{
    if (SqLiteTreiber) SqLiteTreiber->LinkTable(DataSet);
}

void TdbTreiber::trUnLinkTable()
{
    if (SqLiteTreiber) SqLiteTreiber->UnLinkTable();
}

void TdbTreiber::trResetDatenbank()
{
    if (SqLiteTreiber) SqLiteTreiber->ResetDatenbank();
}

void TdbTreiber::trErstelleIndexe()
{
    if (SqLiteTreiber) SqLiteTreiber->ResetIndexeFuerTabelle(QString(), QString(), QString());
}

void TdbTreiber::trLoescheIndexe()
{
    if (SqLiteTreiber) SqLiteTreiber->LoescheIndexeVonTabelle(QString(), QString(), QString());
}

// ---------------------------------------------------------------------------------------------------------
// ToDatBase

ToDatBase::KonvertierungsPruefung& ToDatBase::konvertierung()
{
    // One check function serves the whole program: it is created empty on first use and is set
    // through this reference.
    static KonvertierungsPruefung k;
    return k;
}

uint8_t ToDatBase::initTreiber(enumTreiberTyp TreiberTyp, TdbTreiber*& Tr, int SizeRec, int SizeVarRec,
                               const QString& DatName, const QString& DateiName, int AnzKey, FuncBuildKey KeyFunc,
                               bool Netz, enumTreiberTabelleGruppe TreiberTab, enumDBKonvertTyp Konverttyp,
                               const QStringList& sarray, FelderZuordnenProc PZuordnen, TdbTreiber*& TrLocal,
                               void* Zusatzobject, const ToKeys* arrKey, const ToKeys* arrKeyIsam)
{
    // 0 means opened, 1 means already open or a dummy holder, and 2 means failed; an unknown
    // driver type keeps 2.
    uint8_t r = 2;
    if (TreiberTyp == eTreiberIsam) {
        // The ISAM holder is made here, while initTreiberSQLite makes the SQLite holder in
        // TrLocal.
        if (!Tr) Tr = new TdbTreiber();
        r = initTreiberIsam(Tr, SizeRec, SizeVarRec, DatName, DateiName, AnzKey, KeyFunc, Netz, arrKey);
    } else if (TreiberTyp == eTreiberSQLite) {
        r = initTreiberSQLite(TrLocal, TreiberTab, DatName, DateiName, SizeRec, sarray, std::move(PZuordnen), arrKey,
                              SizeRec != SizeVarRec, Zusatzobject);
        if (r == 0 && TrLocal->SqLiteTreiber) {
            // Whether the table is empty is taken before any conversion and passed on to the
            // check.
            const bool leer = TrLocal->trUsedRecs() == 0;
            // The conversion is skipped when nichtkonvertieren is set, when the type asks for no
            // conversion, or when no check function has been set.
            if (!nichtkonvertieren && Konverttyp != eTreiberKonvertNo && konvertierung())
                konvertierung()(*this, Tr, TrLocal, SizeRec, SizeVarRec, DateiName, AnzKey, KeyFunc, Netz, Konverttyp,
                                Zusatzobject, arrKey, arrKeyIsam, leer);
        }
    }
    return r;
}

uint8_t ToDatBase::initTreiberIsam(TdbTreiber* Tr, int SizeRec, int SizeVarRec, const QString& DatName,
                                   const QString& DateiName, int AnzKey, FuncBuildKey KeyFunc, bool Netz,
                                   const ToKeys* arrKey)
{
    // A dummy holder counts as already open and gets no driver.
    if (Tr && Tr->istDummy) return 1;
    if (!Tr || !oIsamEngine) return 2;
    // A driver the engine already knows under DatName is shared: FindeIsamTreiber raises its use
    // count, and the result is 1.
    if (FindeIsamTreiber(Tr, DatName)) return 1;
    Tr->IsamSize = SizeRec;
    // aufgeben empties all three members, so no part of a driver that failed to set up stays in
    // the holder.
    auto aufgeben = [Tr] {
        Tr->IsamDrv.reset();
        Tr->IsamTreiber = nullptr;
        Tr->IsamRec = nullptr;
        return uint8_t(2);
    };
    try {
        Tr->IsamDrv = oIsamEngine->neuerTreiber();
        // The name is cut to kIFDriverNameMax, and the record counts as variable when SizeRec and
        // SizeVarRec differ.
        if (!Tr->IsamDrv || !Tr->IsamDrv->InitEMS(&Tr->IsamDrv, DatName.left(kIFDriverNameMax), DateiName, false, Netz,
                                                  SizeRec != SizeVarRec, true, uint16_t(SizeVarRec), uint16_t(AnzKey),
                                                  SizeRec, KeyFunc, 32))
            return aufgeben();
        // IsamTreiber points at the owning cell, the same form FindeIsamTreiber stores for a
        // shared driver.
        Tr->IsamTreiber = &Tr->IsamDrv;
        Tr->IsamRec = &Tr->IsamDrv->IFDGetWorkBufferAddress();
        // Keys 1 to getLen are defined in order, and definitions stop after the first engine
        // error.
        if (arrKey)
            for (int k = 1; k <= arrKey->getLen(); ++k)
                if (oIsamEngine->IFDError() == 0)
                    Tr->IsamDrv->IFDDefineKey(uint16_t(k), arrKey->get(k).len, arrKey->get(k).dup);
        // The rebuild display callback is set only when the set-up had no error.
        if (oIsamEngine->IFDError() == 0) Tr->IsamDrv->IFDSetReXUserProc(&indexreb::ReXAnzeige);
    } catch (const std::exception&) {
        // The engine's database error (a set-up it refuses, such as keys without a key function, or a key
        // definition it cannot take): the table does not open, and no half-made driver stays in the holder.
        // The engine keeps the error on its stack for its own report.
        return aufgeben();
    }
    return 0;
}

uint8_t ToDatBase::initTreiberSQLite(TdbTreiber*& Tr, enumTreiberTabelleGruppe TreiberTab, const QString& DatName,
                                     const QString& DateiPfad, int sizerec, const QStringList& sarray,
                                     FelderZuordnenProc PZuordnen, const ToKeys* arrKey, bool varrec,
                                     void* Zusatzobject)
{
    if (!Tr) Tr = new TdbTreiber();
    // A holder is made even on this path. A dummy holder, or one that already has a SQLite driver,
    // returns 1 without a new connection.
    if (Tr->istDummy || Tr->SqLiteTreiber) return 1;
    if (!oSQLiteDriverListe) return 2;
    SqlConnectionPtr con;
    oSQLiteDriverListe->InitConnection(TreiberTab, DateiPfad, con);
    if (!con) return 2;
    TSqliteFelder felder;
    for (const QString& b : sarray) {
        QString name, typ, extra;
        storage::spalteZerlegen(b, name, typ, extra);
        felder.add(name, storage::sqlTyp(typ), extra);
    }
    // Variable records get an extra INTEGER column RecSize after the described columns.
    if (varrec) felder.add(QStringLiteral("RecSize"), QStringLiteral("INTEGER"), QString());
    Tr->SqLiteDrv =
        std::make_unique<TSqLiteDriver>(sizerec, con, DatName, felder, std::move(PZuordnen), varrec, Zusatzobject);
    Tr->SqLiteTreiber = Tr->SqLiteDrv.get();
    if (arrKey)
        for (int k = 1; k <= arrKey->getLen(); ++k) {
            const QString expr = arrKey->get(k).sql;
            // A key expression ending in " AUTOKEY" is used without that suffix as a sort key and
            // as the autokey. For example, "Nr AUTOKEY" gives sort key and autokey "Nr".
            const int p = int(expr.indexOf(QLatin1String(" AUTOKEY")));
            Tr->SqLiteTreiber->addSortKey(p >= 0 ? expr.left(p) : expr);
            if (p >= 0) Tr->SqLiteTreiber->setAutokey(expr.left(p));
        }
    // Keys are initialised after every sort key is added and before the table is set up.
    Tr->SqLiteTreiber->InitKeys();
    if (!Tr->SqLiteTreiber->InitTable(true)) {
        // A table that could not be set up leaves no driver behind, so a later open does not count as open.
        Tr->SqLiteTreiber = nullptr;
        Tr->SqLiteDrv.reset();
        return 2;
    }
    return 0;
}

void ToDatBase::CloseTreiber(enumTreiberTyp TreiberTyp, TdbTreiber*& Tr, bool closekomplett, TdbTreiber*& TrLocal)
{
    // There is nothing to close without a holder. TrLocal alone counts only for the SQLite type.
    if (!Tr && !(TreiberTyp == eTreiberSQLite && TrLocal)) return;
    if (Tr) {
        if (closekomplett) {
            // Each CloseIsamTreiber call drops one share, so a complete close repeats it until the
            // driver is gone. With ifdAnzahl 2, this takes three calls.
            while (Tr->isam())
                CloseIsamTreiber(Tr);
        } else if (TreiberTyp == eTreiberIsam) {
            CloseIsamTreiber(Tr);
        }
    }
    // The SQLite driver closes on a complete close or for the SQLite type. A dummy holder keeps
    // its state, and TrLocal itself is not deleted.
    if ((closekomplett || TreiberTyp == eTreiberSQLite) && TrLocal && !TrLocal->istDummy) CloseSQLiteTreiber(TrLocal);
    // The ISAM holder is deleted only on a complete close, once it holds no ISAM driver and is not
    // a dummy.
    if (closekomplett && Tr && !Tr->isam() && !Tr->istDummy) {
        delete Tr;
        Tr = nullptr;
    }
}

void ToDatBase::CloseIsamTreiber(TdbTreiber* Tr)
{
    if (!Tr || !Tr->isam()) return;
    IFDriver* d = Tr->isam();
    // ifdAnzahl counts the extra holders that FindeIsamTreiber added. While it is above zero,
    // closing only lowers it and leaves the driver for the others.
    if (d->ifdAnzahl > 0) {
        --d->ifdAnzahl;
        return;
    }
    // Resetting the shared cell destroys the engine driver for every holder that points at that
    // cell.
    Tr->IsamTreiber->reset();
    Tr->IsamTreiber = nullptr;
    Tr->IsamRec = nullptr;
}

void ToDatBase::CloseSQLiteTreiber(TdbTreiber* Tr)
{
    if (!Tr) return;
    // The plain pointer is cleared before the owning pointer frees the driver.
    Tr->SqLiteTreiber = nullptr;
    Tr->SqLiteDrv.reset();
}

bool ToDatBase::FindeIsamTreiber(TdbTreiber* Tr, const QString& DatName)
{
    std::unique_ptr<IFDriver>* cell = oIsamEngine ? oIsamEngine->IFDFindDriver(DatName) : nullptr;
    if (cell && *cell) {
        // The holder stores the engine's own cell, so a reset through any holder affects them all.
        ++(*cell)->ifdAnzahl;
        Tr->IsamTreiber = cell;
        Tr->IsamRec = &(*cell)->IFDGetWorkBufferAddress();
        return true;
    }
    Tr->IsamTreiber = nullptr;
    Tr->IsamRec = nullptr;
    return false;
}

void ToDatBase::SetAutoKey_(TdbTreiber* Treiber, uint8_t KeyNr, int WertOffset, enumTreiberTyp TreiberTyp)
{
    if (TreiberTyp == eTreiberIsam && Treiber && Treiber->isam()) Treiber->isam()->IFDSetAutoKey(KeyNr, WertOffset);
}

void ToDatBase::InitFlush(TdbTreiber* Treiber, bool an, enumTreiberTyp TreiberTyp)
{
    if (TreiberTyp == eTreiberIsam && Treiber && Treiber->isam()) Treiber->isam()->IFDSetFlushAfterWrite(an);
}

bool ToDatBase::DBIstInitialisiert(enumTreiberTyp TreiberTyp)
{
    // Drivers other than ISAM count as initialised without a check.
    if (TreiberTyp != eTreiberIsam) return true;
    return oIsamEngine && oIsamEngine->IsamInitialized();
}

namespace {

// The texts of one copied record that were not taken as they stood: each clamped short string, named by the column
// that shows it (its value is the text read, without NUL bytes), and each column that lost NUL bytes otherwise.
void notiereTexte(ToDatBase::KonvertStand& st, int satz, const std::vector<Kappung>& kappungen, TSqLiteDriver& drv)
{
    using Text = ToDatBase::KonvertStand::Text;
    TSqliteFelder& felder = drv.felder();
    QStringList genannt;
    QSet<int> gesehen;
    // A column matches when its value equals the text, or the trimmed text when that is not blank.
    // For example, "Meier  " matches the value "Meier".
    auto passt = [](const TSqLiteFeld* f, const QString& text) {
        return f && (f->Wert == text || (!text.trimmed().isEmpty() && f->Wert == text.trimmed()));
    };
    for (const Kappung& k : kappungen) {
        // Each byte offset is noted once, and later clamps of the same offset are skipped.
        if (gesehen.contains(k.offset)) continue; // the same field read twice
        gesehen.insert(k.offset);
        QString text = k.text;
        // NUL bytes are removed before matching, so the text compares with what the column holds.
        text.remove(QChar(0));
        QString feld;
        // First the columns that lost NUL bytes, then any text column showing what was read.
        if (k.text.contains(QChar(0)))
            for (const QString& spalte : drv.nulEntfernt)
                if (feld.isEmpty() && !genannt.contains(spalte) && passt(felder.get(felder.indexOf(spalte)), text))
                    feld = spalte;
        for (int i = 1; i <= felder.getLen() && feld.isEmpty() && !text.isEmpty(); ++i) {
            const TSqLiteFeld* f = felder.get(i);
            // BLOB columns and columns already named are skipped, so two clamped fields of one
            // record name two different columns.
            if (f->Feldtyp != QLatin1String("BLOB") && !genannt.contains(f->Name) && passt(f, text)) feld = f->Name;
        }
        if (feld.isEmpty()) {
            // With no matching column, the place is named by its byte offset, for example "an Byte
            // 40", and it is not added to the named list.
            feld = QStringLiteral("an Byte %1").arg(k.offset);
        } else {
            genannt << feld;
        }
        st.texte.push_back(Text{satz, feld, k.angegeben, k.kapazitaet});
    }
    // Columns that lost NUL bytes without a clamp are noted with 0 for both lengths.
    for (const QString& spalte : drv.nulEntfernt)
        if (!genannt.contains(spalte)) st.texte.push_back(Text{satz, spalte, 0, 0});
}

} // namespace

bool ToDatBase::Konvertiere(TdbTreiber* IsamTreiber, TdbTreiber* SQLiteTreiber, enumDBKonvertTyp Konverttyp,
                            int SizeRec, KonvertStand* stand)
{
    KonvertStand eigener;
    // Without a caller's KonvertStand, a local one takes the results. The reset covers this run's
    // outputs, while erwartet and ersetzen stay as the caller set them.
    KonvertStand& st = stand ? *stand : eigener;
    st.gelesen = 0;
    st.fehler = 0;
    st.schreibfehler = false;
    st.schritt = KonvertStand::Schritt::Satz;
    st.ergebnis = {};
    st.doppelteNummer = 0;
    st.nummerSchonIn = 0;
    st.texte.clear();
    IFDriver* d = IsamTreiber ? IsamTreiber->isam() : nullptr;
    // Missing drivers end the method before any driver state is changed.
    if (!d || !oIsamEngine || !SQLiteTreiber || !SQLiteTreiber->SqLiteTreiber) return false;
    TSqLiteDriver& neu = *SQLiteTreiber->SqLiteTreiber;
    const QString name = neu.tabelleName();
    const bool mitNummern = Konverttyp == eTreiberKonvertAutokey;
    // The rows of the copy are not traced one by one in the SQL monitor.
    const bool monitorWarAus = neu.keinSQLMonitor;
    SQLiteTreiber->trUnterdrueckeSQLMonitor(true);
    // NUL-free text is switched on for the copy and restored at the end, whatever the outcome.
    const bool ohneNulVorher = neu.textOhneNul;
    neu.textOhneNul = true;
    // Everything the copy does to the table, the rebuilds around a copy that keeps the old numbers included, is
    // one transaction: kept whole or not at all.
    bool ok = true;
    // Records whether the table had its index row-id column before, so formVerworfen can restore
    // that form after a failed copy.
    const bool mitIndexVorher = neu.felder().FeldIndexrowID != -1;
    int anzahl = 0;
    bool fortschritt = false;
    ToFortschritt* anzeige = nullptr;
    // The helper records the step and the result, then throws so that the shared catch and cleanup
    // below handle it. The exception's text is not read.
    auto schreibfehler = [&](KonvertStand::Schritt schritt, const TSpeicherErgebnis& e) {
        st.schreibfehler = true;
        st.schritt = schritt;
        st.ergebnis = e;
        throw std::runtime_error("write");
    };
    // The transaction starts before the try block. If it fails, the step is marked Beginn, and the
    // throw below sends control into the same cleanup.
    st.ergebnis = neu.beginneCache();
    if (!st.ergebnis.ok()) {
        st.schreibfehler = true;
        st.schritt = KonvertStand::Schritt::Beginn;
        ok = false;
    }
    try {
        if (!ok) throw std::runtime_error("begin");
        // When old automatic numbers are kept, the indexes are dropped before the rows go in, and
        // rebuilt inside the same transaction after the last row.
        if (mitNummern) {
            const TSpeicherErgebnis e = neu.indexeLoeschen();
            if (!e.ok()) schreibfehler(KonvertStand::Schritt::Umbau, e);
        }
        // To replace the rows, the table is emptied first; if any row remains, the copy stops.
        if (st.ersetzen) {
            SQLiteTreiber->trLeereTabelle(false);
            if (SQLiteTreiber->trUsedRecs() != 0) {
                st.schreibfehler = true;
                throw std::runtime_error("rows to replace");
            }
        }
        const int32_t vorhanden = d->IFDUsedRecs();
        if (oIsamEngine->IFDError() != 0) throw std::runtime_error("used records");
        // Fixed records: every slot in use is a record. Variable ones count their sections.
        if (!d->VarRec()) st.erwartet = qMax(st.erwartet, int(vorhanden));
        // A progress display appears only above 100 records, and only when one is available. It
        // updates every 100 records, within steps of 5000: record 12300 shows as 2300 of 5000.
        if (vorhanden > 100 && (anzeige = fortschrittsAnzeige())) {
            anzeige->beginne(QStringLiteral("Konvertiere ") + name, name, 5000, false);
            fortschritt = true;
        }
        // alt is the ISAM work buffer, which each sequential read fills.
        ByteRecord& alt = *IsamTreiber->IsamRec;
        // The old numbers by the record that carried each first.
        QHash<qint64, int> nummern;
        // In record-number order: no index is needed, and every record is read exactly once. The work buffer
        // is emptied before each read, so a short variable-length record carries no bytes of the one before.
        d->IFDClearWorkBuffer();
        d->IFDGetFirstSequRec();
        while (oIsamEngine->IFDError() == 0) {
            ++anzahl;
            st.gelesen = anzahl;
            SQLiteTreiber->trClear();
            ByteRecord* satz = SQLiteTreiber->trGetPRec(false);
            if (!satz) {
                st.schreibfehler = true;
                throw std::runtime_error("record buffer");
            }
            // The smallest of SizeRec and both buffer sizes is copied. With SizeRec 200, an ISAM
            // buffer of 256 and a SQLite buffer of 180, 180 bytes are copied.
            const int n = qMin(SizeRec, qMin(alt.size(), satz->size()));
            std::memcpy(satz->data(), alt.data(), size_t(n));
            // A plain INSERT per record; the row-append path keeps every row it appended in its query slot and
            // is only needed where the old automatic numbers become the row ids.
            Kappungen kappungen;
            const TSpeicherErgebnis e = neu.hinzufuegen(0, !mitNummern);
            if (!e.ok()) schreibfehler(KonvertStand::Schritt::Satz, e);
            if (!kappungen.eintraege.empty() || !neu.nulEntfernt.isEmpty())
                notiereTexte(st, anzahl, kappungen.eintraege, neu);
            if (mitNummern) {
                // Without the constraint the table would take a number twice: two records would be one.
                bool zahl = false;
                // The autokey value is read as an integer after trimming. A value of zero or one
                // that is not a number is not checked for duplicates. If "17" comes back on a
                // later record, doppelteNummer is 17 and nummerSchonIn is the number of the record
                // that carried 17 first.
                const qint64 nr = neu.autoKeyWert().trimmed().toLongLong(&zahl);
                if (zahl && nr != 0) {
                    const auto frueher = nummern.constFind(nr);
                    if (frueher != nummern.cend()) {
                        st.doppelteNummer = nr;
                        st.nummerSchonIn = *frueher;
                        schreibfehler(KonvertStand::Schritt::Satz, {});
                    }
                    nummern.insert(nr, anzahl);
                }
            }
            if (fortschritt && anzahl % 100 == 0)
                anzeige->zeige(name + QStringLiteral(" (") + QString::number(anzahl) + QLatin1Char(')'), anzahl % 5000,
                               5000);
            // Reading stops after ten million records, which counts as a failed copy.
            if (anzahl >= 10000000) throw std::runtime_error("too many records");
            // The buffer is emptied before every read, for the same reason as before the first
            // one.
            d->IFDClearWorkBuffer();
            d->IFDGetNextSequRec();
        }
        // The regular end: no further record (the first failure of the last call). Anything else ended the
        // reading early: a damaged file, a read error.
        const int32_t ende = oIsamEngine->IFDLowError();
        // st.fehler keeps the engine's low error only when the reading did not end regularly.
        if (ende != isamerr::NoFurtherSequRec) st.fehler = ende;
        ok = ende == isamerr::NoFurtherSequRec;
        // A count that the reading does not reach means records it could not find.
        st.gelesen = anzahl;
        // Fewer records read than expected fails the copy even after a regular end. For example,
        // 498 of 500 fails, with st.fehler 0 and no write error.
        if (ok && anzahl < st.erwartet) ok = false;
        if (ok && mitNummern) {
            const TSpeicherErgebnis e = neu.indexeAufbauen();
            if (!e.ok()) schreibfehler(KonvertStand::Schritt::Umbau, e);
        }
        if (ok) {
            // The commit happens only when everything before it succeeded; a failed commit is
            // marked Speichern.
            const TSpeicherErgebnis e = neu.beendeCache();
            if (!e.ok()) schreibfehler(KonvertStand::Schritt::Speichern, e);
        }
    } catch (...) {
        // The engine raises its database error as an exception; the copy is then incomplete.
        ok = false;
        // On a write failure the engine's error is not taken. Otherwise any low error other than
        // the regular end is kept.
        if (!st.schreibfehler && oIsamEngine->IFDLowError() != isamerr::NoFurtherSequRec)
            st.fehler = oIsamEngine->IFDLowError();
    }
    if (!ok) {
        // Nothing of the copy stays; a commit that failed has rolled back already.
        if (neu.inTransaktion()) neu.VerwerfeCache();
        st.texte.clear();
        // After a failed copy with old numbers, the table is put back in its earlier form, with or
        // without the index row-id column as before.
        if (mitNummern) neu.formVerworfen(mitIndexVorher);
    }
    // The text mode, the list of columns that lost NUL bytes, the monitor setting and the progress
    // display are restored or closed on every path out of the try block.
    neu.textOhneNul = ohneNulVorher;
    neu.nulEntfernt.clear();
    SQLiteTreiber->trUnterdrueckeSQLMonitor(monitorWarAus);
    if (fortschritt) anzeige->ende();
    return ok;
}
