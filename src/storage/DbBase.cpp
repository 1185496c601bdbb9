/*
 * TdbBase turns each navigation, search, write, count and cache request into a call on the driver
 * holder that getDB returns, and answers false, 0, nullptr or an empty value when there is none.
 * After a call that moves the current record, reload_ lets the record class refresh its copy. The
 * positioning calls whose engine error matters afterwards use reloadFehlerBehalten so that the
 * reload cannot overwrite it. Write and delete wrappers hand a failed TSpeicherErgebnis to
 * storage::fehlerAbgeben and return only success. A copy between two SQLite files runs
 * VorbereitungCopyAddSQL, then CopyAddSQLPrim, then NachbereitungCopyAddSQL, with CopyVorbereitet
 * marking the attached state in between.
 */
#include "storage/DbBase.h"
#include "storage/StorageHooks.h"

// Only TreiberLocal is deleted here; the holder that getDB returns in a record class is not
// touched by this destructor.
TdbBase::~TdbBase()
{
    delete TreiberLocal;
    TreiberLocal = nullptr;
}

void TdbBase::reloadFehlerBehalten(bool updateNeuRec, bool updateIRec, bool erzwingen)
{
    // reload_ may make engine calls that change IFDError. The code of the positioning is saved
    // first and set back afterwards, so a caller that checks the engine error after Finde or
    // Search sees the positioning's result. Without an engine there is nothing to save or restore.
    const int32_t fehler = oIsamEngine ? oIsamEngine->IFDError() : 0;
    reload_(updateNeuRec, updateIRec, erzwingen);
    if (oIsamEngine) oIsamEngine->setIFDError(fehler);
}

bool TdbBase::Finde(const QString& was, int index, bool updateNeuRec, enumDBLimitTyp dbLimit, const QString& SQLZusatz)
{
    // The index is stored even when there is no driver, so a later Naechste or Vorige steps along
    // the key the caller chose.
    laufindex = index;
    TdbTreiber* db = getDB();
    if (!db) return false;
    const bool r = db->trFinde(index, was, dbLimit, SQLZusatz);
    reloadFehlerBehalten(updateNeuRec, true, false);
    return r;
}

bool TdbBase::Erste(int index, enumDBLimitTyp dbLimit, const QString& SQLZusatz)
{
    // Index 0 is taken as key 1. For example, Erste(0, ...) reads along key 1 and stores 1 in
    // laufindex, so the following Naechste uses the same key.
    laufindex = index == 0 ? 1 : index;
    TdbTreiber* db = getDB();
    const bool r = db ? db->trErste(laufindex, dbLimit, SQLZusatz) : false;
    // Unlike Finde, this reload does not keep the engine error, and it runs even when there is no
    // driver.
    reload_(true, true, false);
    return r;
}

bool TdbBase::Letzte(int index, enumDBLimitTyp dbLimit)
{
    laufindex = index;
    TdbTreiber* db = getDB();
    if (!db) return false;
    const bool r = db->trLetzte(index, dbLimit);
    reload_(true, true, false);
    return r;
}

bool TdbBase::Loesche()
{
    // The same pattern is used by ChangePrim: loeschenPrim returns the error silently, and only
    // this wrapper reports it.
    const TSpeicherErgebnis e = loeschenPrim();
    storage::fehlerAbgeben(e);
    return e.ok();
}

TSpeicherErgebnis TdbBase::loeschenPrim()
{
    TdbTreiber* db = getDB();
    // For ISAM, FindeAktuell first sets the engine position again from the main key. A missing
    // driver or a failed re-find gives NichtGeschrieben with an empty text.
    if (!db || !FindeAktuell(true)) return {TSpeicherErgebnis::Code::NichtGeschrieben, QString()};
    // naechste is false, so the engine is not asked to move to the following record after the
    // delete.
    const TSpeicherErgebnis r = db->trLoeschen(false, laufindex);
    reloadFehlerBehalten(true, true, false);
    return r;
}

bool TdbBase::Naechste(bool mitFindeIntern, bool mitFuelleRec)
{
    TdbTreiber* db = getDB();
    if (!db) return false;
    // With mitFindeIntern the ISAM position is first set again from the main key of the held
    // record, so the step starts from that record.
    if (mitFindeIntern && !FindeAktuell(true)) return false;
    // laufindex is narrowed to uint8_t. Only key numbers 0 to 255 pass unchanged; for example, 256
    // arrives as 0.
    const bool r = NaechstePrim(uint8_t(laufindex));
    // With mitFuelleRec false, reload_ gets false for both update flags and the record copy is not
    // refilled.
    reloadFehlerBehalten(mitFuelleRec, mitFuelleRec, false);
    return r;
}

int TdbBase::Zaehle(const QString& sqlzusatz, const QString& distinct)
{
    TdbTreiber* db = getDB();
    // The count runs along the main key number. How it counts depends on the driver (see
    // TdbTreiber::trZaehle).
    return db ? db->trZaehle(getHauptKeyNr(), sqlzusatz, distinct) : 0;
}

void TdbBase::StartCache(bool schluesselsicher)
{
    if (TdbTreiber* db = getDB()) {
        db->trStartCache(schluesselsicher);
        // The cached flag changes only when a driver exists. EndCache clears it the same way.
        cached = true;
    }
}

void TdbBase::EndCache(bool MitSpeichern)
{
    if (TdbTreiber* db = getDB()) {
        db->trEndcache(MitSpeichern);
        cached = false;
    }
}

void TdbBase::LeereTabelle(bool loeschen)
{
    if (TdbTreiber* db = getDB()) db->trLeereTabelle(loeschen);
}

uint8_t TdbBase::wurdeKonvertiert()
{
    // This reads the flag of TreiberLocal, not of the holder that getDB returns.
    return TreiberLocal ? TreiberLocal->wurdekonvertiert : 0;
}

ByteRecord* TdbBase::getPRec(bool erzwingen)
{
    TdbTreiber* db = getDB();
    return db ? db->trGetPRec(erzwingen) : nullptr;
}

qint64 TdbBase::getWorkRefNr()
{
    TdbTreiber* db = getDB();
    return db ? db->trGetWorkRefNr() : 0;
}

bool TdbBase::Search(const QString& s, int index, enumDBLimitTyp dbLimit, enumDBSearch gleich, const QString& SQLZusatz)
{
    laufindex = index;
    TdbTreiber* db = getDB();
    if (!db) return false;
    const bool r = db->trSearch(index, s, dbLimit, gleich, SQLZusatz);
    reloadFehlerBehalten(true, true, false);
    return r;
}

bool TdbBase::FindByRef(qint64 ref)
{
    TdbTreiber* db = getDB();
    if (!db) return false;
    const bool r = db->trFindByRef(ref);
    reload_(true, true, false);
    return r;
}

bool TdbBase::reloadRef(qint64 ref)
{
    reload_(true, true, false);
    // A negative ref, or the ref of the record already current, needs no search and counts as
    // found. For example, ref 42 while getWorkRefNr is 42 gives true after the reload alone.
    if (ref < 0 || ref == getWorkRefNr()) return true;
    return FindByRef(ref);
}

bool TdbBase::Vorige()
{
    TdbTreiber* db = getDB();
    if (!db || !FindeAktuell(true)) return false;
    const bool r = VorigePrim(uint8_t(laufindex));
    // Only the ISAM path keeps the engine error of the step; other drivers reload plainly.
    if (TreiberTyp == eTreiberIsam)
        reloadFehlerBehalten(true, true, false);
    else
        reload_(true, true, false);
    return r;
}

bool TdbBase::NaechstePrim(uint8_t key)
{
    TdbTreiber* db = getDB();
    return db ? db->trNaechste(key) : false;
}

bool TdbBase::VorigePrim(uint8_t key)
{
    TdbTreiber* db = getDB();
    return db ? db->trVorige(key) : false;
}

bool TdbBase::FindeAktuell(bool updateNeuRec)
{
    // Only the ISAM engine position needs restoring here; for other drivers this counts as success
    // without a call.
    if (TreiberTyp != eTreiberIsam) return true;
    // Finde overwrites laufindex with the main key number. Restoring the old value keeps later
    // steps on the caller's key: with laufindex 3 and main key 1, Finde sets 1 and this method
    // puts back 3.
    const int alt = laufindex;
    const bool r = Finde(getHauptKeyStr(), getHauptKeyNr(), updateNeuRec, eDBLimit1, QString());
    laufindex = alt;
    return r;
}

bool TdbBase::DoGroupBy(int index, const QString& SQLZusatz, const QString& GroupByZusatz)
{
    laufindex = index;
    TdbTreiber* db = getDB();
    if (!db || TreiberTyp != eTreiberSQLite) return false;
    // The flag is set before the query and stays true even if the query fails, until ResetGroupBy
    // clears it.
    groupby = true;
    const bool r = db->trGroupBy(index, SQLZusatz, GroupByZusatz);
    reload_(true, true, false);
    return r;
}

void TdbBase::ResetGroupBy(bool mitDSlesen)
{
    groupby = false;
    TdbTreiber* db = getDB();
    // The group-by state is cleared directly on the SQLite driver. With mitDSlesen the current
    // record is read again by its ref, now without grouping.
    if (db && db->SqLiteTreiber) {
        db->SqLiteTreiber->istgroupby = false;
        db->SqLiteTreiber->groupbyZusatz.clear();
        if (mitDSlesen) FindByRef(getWorkRefNr());
    }
}

bool TdbBase::DoSQL(const QString& SQLZusatz)
{
    TdbTreiber* db = getDB();
    if (!db || !db->SqLiteTreiber) return false;
    // DoSQL and NaechsteSQL go straight to the SQLite driver, not through a tr method of the
    // holder.
    const bool r = db->SqLiteTreiber->DoSQL(SQLZusatz);
    reload_(true, true, false);
    return r;
}

bool TdbBase::NaechsteSQL()
{
    TdbTreiber* db = getDB();
    if (!db || !db->SqLiteTreiber) return false;
    const bool r = db->SqLiteTreiber->NaechsteSQL();
    reload_(true, true, false);
    return r;
}

QString TdbBase::getCurrentKeyStr(uint8_t key)
{
    TdbTreiber* db = getDB();
    return db ? db->trBuildkeywithnumber(key) : QString();
}

void TdbBase::ClearPrim()
{
    if (TdbTreiber* db = getDB()) db->trClear();
}

bool TdbBase::ChangePrim(enumDBChangeTyp Fast, int worklen)
{
    const TSpeicherErgebnis e = aendernPrim(Fast, worklen);
    storage::fehlerAbgeben(e);
    return e.ok();
}

TSpeicherErgebnis TdbBase::aendernPrim(enumDBChangeTyp Fast, int worklen)
{
    TdbTreiber* db = getDB();
    return db ? db->trAendern(Fast, worklen) : TSpeicherErgebnis{TSpeicherErgebnis::Code::NichtGeschrieben, QString()};
}

bool TdbBase::AddPrim(enumDBAddTyp Fast, int worklen)
{
    TdbTreiber* db = getDB();
    return db ? db->trAdd(Fast, worklen) : false;
}

TSpeicherErgebnis TdbBase::hinzufuegenPrim(int worklen)
{
    TdbTreiber* db = getDB();
    return db ? db->trHinzufuegen(worklen) : TSpeicherErgebnis{TSpeicherErgebnis::Code::NichtGeschrieben, QString()};
}

bool TdbBase::FindeLoesche(const QString& s)
{
    // The search runs on key 1 with eDBLimit1. Only a found record is deleted, and for ISAM,
    // Loesche finds it once more by its main key first.
    if (!Finde(s, 1, true, eDBLimit1, QString())) return false;
    return Loesche();
}

bool TdbBase::LoescheSQL(const QString& sqlzusatz)
{
    TdbTreiber* db = getDB();
    // Only for SQLite. A non-empty sqlzusatz deletes by SQL, and that path reports no error; an
    // empty one falls back to deleting the current row.
    return db && TreiberTyp == eTreiberSQLite ? db->trLoesche(false, 0, sqlzusatz) : false;
}

int TdbBase::UsedRecs()
{
    TdbTreiber* db = getDB();
    return db ? db->trUsedRecs() : 0;
}

int TdbBase::RecordCount()
{
    TdbTreiber* db = getDB();
    return db ? db->trRecordCount() : 0;
}

int TdbBase::ZaehleKeys(int keynr, const QString& lowkey, const QString&)
{
    TdbTreiber* db = getDB();
    if (!db) return 0;
    // For non-ISAM drivers, keynr and lowkey are not used; the count is the row count that Zaehle
    // gives with distinct "*".
    if (TreiberTyp != eTreiberIsam) return Zaehle(QString(), QStringLiteral("*"));
    IFDriver* d = db->isam();
    if (!d || !oIsamEngine) return 0;
    int n = 0;
    // The file block stays locked through the search and the walk, and is unlocked at the end
    // whatever the result.
    d->IFDLockFileBlock();
    // Each character gives its low byte, and the key is cut to kIFDKeyMax bytes.
    const IFDKeyStr such = storage::keyBytes(lowkey).left(kIFDKeyMax);
    int32_t ref = 0;
    IFDKeyStr k = such;
    d->IFDSearchRec(uint16_t(keynr), such);
    if (oIsamEngine->IFDError() == 0) {
        k = d->IFDBuildKeyWithNumber(uint16_t(keynr));
        ref = d->IFDGetWorkRefNr();
        // Counting starts only when the first key found begins with lowkey. For lowkey "AB", a
        // first key "ABC" counts, but a first key "AC" gives 0. From there, the walk counts each
        // following key until the engine reports an error.
        if (k == such || k.startsWith(such)) {
            while (oIsamEngine->IFDError() == 0) {
                ++n;
                d->IFDNextKey(uint16_t(keynr), ref, k);
            }
        }
    }
    d->IFDUnLockFileBlock();
    return n;
}

bool TdbBase::ErsteKey(int keynr, int32_t& UserDatRef, QString& UserKey)
{
    TdbTreiber* db = getDB();
    IFDriver* d = db ? db->isam() : nullptr;
    if (!d || !oIsamEngine) return false;
    // The ref is reset before the search, and the key found comes back in UserKey.
    UserDatRef = 0;
    IFDKeyStr k;
    d->IFDFindKeyandRef(uint16_t(keynr), UserDatRef, k, 1);
    // The engine answers a larger key with success; 10210 means there is no entry at or after the key.
    if (oIsamEngine->IFDError() != 0) return false;
    UserKey = storage::keyText(k);
    return true;
}

bool TdbBase::NaechsteKey(int keynr, int32_t& UserDatRef, QString& UserKey)
{
    TdbTreiber* db = getDB();
    IFDriver* d = db ? db->isam() : nullptr;
    if (!d || !oIsamEngine) return false;
    // UserKey and UserDatRef are the starting point; the following key and its ref come back in
    // the same parameters.
    IFDKeyStr k = storage::keyBytes(UserKey).left(kIFDKeyMax);
    d->IFDNextKey(uint16_t(keynr), UserDatRef, k);
    if (oIsamEngine->IFDError() != 0) return false;
    UserKey = storage::keyText(k);
    return true;
}

void TdbBase::LockFileBlock()
{
    TdbTreiber* db = getDB();
    if (db && db->isam()) db->isam()->IFDLockFileBlock();
}

void TdbBase::ReadLockFileBlock()
{
    TdbTreiber* db = getDB();
    if (db && db->isam()) db->isam()->IFDReadLockFileBlock();
}

void TdbBase::UnLockFileBlock()
{
    TdbTreiber* db = getDB();
    if (db && db->isam()) db->isam()->IFDUnLockFileBlock();
}

enumDBFlushMode TdbBase::getFlushPrim(TdbTreiber* atreiber)
{
    TdbTreiber* t = atreiber ? atreiber : getDB();
    // Without an ISAM driver the answer is eDBFlushJa.
    if (t && t->isam() && !t->isam()->IFDGetFlushAfterWrite()) return eDBFlushNein;
    return eDBFlushJa;
}

bool TdbBase::setFlushPrim(TdbTreiber* atreiber, enumDBFlushMode e)
{
    TdbTreiber* t = atreiber ? atreiber : getDB();
    // The return value says whether the setting changed. For example, asking for eDBFlushJa while
    // flushing is already on gives false, so a caller can tell whether there is a state to
    // restore.
    if (!t || !t->isam()) return false;
    const bool an = t->isam()->IFDGetFlushAfterWrite();
    if (e == eDBFlushJa && !an) {
        t->isam()->IFDSetFlushAfterWrite(true);
        return true;
    }
    if (e == eDBFlushNein && an) {
        t->isam()->IFDSetFlushAfterWrite(false);
        return true;
    }
    return false;
}

void TdbBase::SetCacheLimit(int i)
{
    if (TdbTreiber* db = getDB()) db->trSetCacheLimit(i);
}

void TdbBase::UnterdrueckeSQLMonitor(bool b)
{
    if (TdbTreiber* db = getDB()) db->trUnterdrueckeSQLMonitor(b);
}

void TdbBase::ResetDatenbank()
{
    if (TdbTreiber* db = getDB()) db->trResetDatenbank();
}

void TdbBase::LinkTable(IRowSource* DataSet)
{
    TdbTreiber* db = getDB();
    if (!db || TreiberTyp != eTreiberSQLite) return;
    db->trLinkTable(DataSet);
    // The reload after linking is forced (erzwingen true).
    reload_(true, true, true);
}

void TdbBase::UnLinkTable()
{
    if (TdbTreiber* db = getDB()) db->trUnLinkTable();
}

bool TdbBase::FeldVorhanden(IRowSource* DataSet, const QString& Feldname)
{
    TdbTreiber* db = getDB();
    return db && TreiberTyp == eTreiberSQLite ? db->trFeldVorhanden(DataSet, Feldname) : false;
}

void TdbBase::VorbereitungCopyAddSQL(TdbBase* db2)
{
    // Once prepared, further calls do nothing until NachbereitungCopyAddSQL clears
    // CopyVorbereitet.
    if (CopyVorbereitet || !db2) return;
    // Both caches end with saving before the ATTACH. They are started again at the end, even if
    // the ATTACH failed or the driver is not SQLite.
    EndCache(true);
    db2->EndCache(true);
    TdbTreiber* a = getDB();
    TdbTreiber* b = db2->getDB();
    if (TreiberTyp == eTreiberSQLite && a && a->SqLiteTreiber && b && b->SqLiteTreiber) {
        // ATTACH runs outside every transaction of this connection.
        SqlConnectionPtr ca = a->SqLiteTreiber->connection();
        SqlConnectionPtr cb = b->SqLiteTreiber->connection();
        try {
            // Every open nesting level of both connections is committed, as depth() counts them,
            // until none is left.
            while (ca->depth() > 0)
                ca->commit();
            while (cb->depth() > 0)
                cb->commit();
            QString f = cb->fileName();
            // Single quotes in the file name are doubled, so the name stays one SQL string
            // literal: O'Neil.db becomes 'O''Neil.db'.
            ca->exec(QStringLiteral("ATTACH '") + f.replace(QLatin1Char('\''), QLatin1String("''")) +
                     QStringLiteral("' AS SecondaryDB;"));
            // The flag is set only after a successful ATTACH. On an SqlError it stays false, so
            // NachbereitungCopyAddSQL later does nothing.
            CopyVorbereitet = true;
        } catch (const SqlError& e) {
            storage::fehlerAbgeben(
                {TSpeicherErgebnis::ausSqlite(e.code), a->SqLiteTreiber->tabelleName() + QLatin1Char(' ') + e.message});
        }
    }
    StartCache(true);
    db2->StartCache(true);
}

bool TdbBase::CopyAddSQLPrim(TdbBase* db2, const QString& wer, const QString& zusatz)
{
    TdbTreiber* a = getDB();
    TdbTreiber* b = db2 ? db2->getDB() : nullptr;
    if (TreiberTyp != eTreiberSQLite || !a || !a->SqLiteTreiber || !b || !b->SqLiteTreiber) return false;
    // This call does not check CopyVorbereitet; it relies on the caller having prepared the copy.
    return a->SqLiteTreiber->Copy(b->SqLiteTreiber, wer, zusatz);
}

void TdbBase::NachbereitungCopyAddSQL(TdbBase* db2)
{
    // The method does nothing unless the copy was prepared. It ends both caches but starts neither
    // again. CopyVorbereitet is cleared even when the DETACH fails.
    if (!CopyVorbereitet) return;
    EndCache(true);
    if (db2) db2->EndCache(true);
    TdbTreiber* a = getDB();
    if (TreiberTyp == eTreiberSQLite && a && a->SqLiteTreiber) {
        try {
            a->SqLiteTreiber->connection()->exec(QStringLiteral("DETACH DATABASE SecondaryDB;"));
        } catch (const SqlError& e) {
            storage::fehlerAbgeben(
                {TSpeicherErgebnis::ausSqlite(e.code), a->SqLiteTreiber->tabelleName() + QLatin1Char(' ') + e.message});
        }
    }
    CopyVorbereitet = false;
}
