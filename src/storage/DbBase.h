#pragma once
// The base of every record class: navigation in key order, search, the current record, writes, counts,
// transactions and copies between database files, whichever driver serves the table.
#include "storage/DbTreiber.h"
#include "storage/SpeicherErgebnis.h"

class TdbBase
{
public:
    explicit TdbBase(enumTreiberTyp TreiberTyp_) : TreiberTyp(TreiberTyp_) {}
    virtual ~TdbBase();
    TdbBase(const TdbBase&) = delete;
    TdbBase& operator=(const TdbBase&) = delete;

    int laufindex = 0;
    enumTreiberTyp TreiberTyp;
    TdbTreiber* TreiberLocal = nullptr;
    bool groupby = false;
    bool cached = false;
    bool CopyVorbereitet = false;

    // Virtual operations in their fixed order
    virtual bool Finde(const QString& was, int index, bool updateNeuRec, enumDBLimitTyp dbLimit,
                       const QString& SQLZusatz);
    virtual TdbTreiber* getDB() { return nullptr; }
    virtual void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen)
    {
        Q_UNUSED(updateNeuRec);
        Q_UNUSED(updateIRec);
        Q_UNUSED(erzwingen);
    }
    virtual bool Erste(int index, enumDBLimitTyp dbLimit, const QString& SQLZusatz);
    virtual bool Letzte(int index, enumDBLimitTyp dbLimit);
    virtual bool Loesche();
    virtual bool Naechste(bool mitFindeIntern, bool mitFuelleRec);
    virtual int Zaehle(const QString& sqlzusatz, const QString& distinct);
    virtual QString getHauptKeyStr() { return QString(); }
    virtual uint8_t getHauptKeyNr() { return 1; }
    virtual void StartCache(bool schluesselsicher);
    virtual void EndCache(bool MitSpeichern);
    virtual void LeereTabelle(bool loeschen);

    enumTreiberTyp getTreiberTyp() const { return TreiberTyp; }
    QString sqlTrenner() const { return TreiberTyp == eTreiberIsam ? QString() : QStringLiteral("||"); }
    uint8_t wurdeKonvertiert();
    ByteRecord* getPRec(bool erzwingen);
    qint64 getWorkRefNr();

    bool Search(const QString& s, int index, enumDBLimitTyp dbLimit, enumDBSearch gleich, const QString& SQLZusatz);
    bool SearchPrim(const QString& s, int index, enumDBLimitTyp dbLimit, enumDBSearch gleich, const QString& SQLZusatz)
    {
        return Search(s, index, dbLimit, gleich, SQLZusatz);
    }
    bool FindWithHauptKeyStr(const QString& keystr)
    {
        return Finde(keystr, getHauptKeyNr(), true, eDBLimit1, QString());
    }
    bool FindByRef(qint64 ref);
    bool reloadRef(qint64 ref);
    bool Vorige();
    bool NaechstePrim(uint8_t key);
    bool VorigePrim(uint8_t key);
    bool FindeAktuell(bool updateNeuRec);
    bool DoGroupBy(int index, const QString& SQLZusatz, const QString& GroupByZusatz);
    void ResetGroupBy(bool mitDSlesen);
    bool DoSQL(const QString& SQLZusatz);
    bool NaechsteSQL();
    QString getCurrentKeyStr(uint8_t key);

    void ClearPrim();
    bool ChangePrim(enumDBChangeTyp Fast, int worklen);
    // ChangePrim that tells nobody of an error: the error comes back as the value.
    TSpeicherErgebnis aendernPrim(enumDBChangeTyp Fast, int worklen);
    bool AddPrim(enumDBAddTyp Fast, int worklen);
    // AddPrim that tells nobody of an error: the error comes back as the value.
    TSpeicherErgebnis hinzufuegenPrim(int worklen);
    bool FindeLoesche(const QString& s);
    bool LoescheSQL(const QString& sqlzusatz);
    // The delete of the current row (TdbBase::Loesche) that tells nobody of an error: the error comes back as the
    // value.
    TSpeicherErgebnis loeschenPrim();

    int UsedRecs();
    int RecordCount();
    int ZaehleKeys(int keynr, const QString& lowkey, const QString& highkey);
    bool ErsteKey(int keynr, int32_t& UserDatRef, QString& UserKey);
    bool NaechsteKey(int keynr, int32_t& UserDatRef, QString& UserKey);

    void LockFileBlock();
    void ReadLockFileBlock();
    void UnLockFileBlock();
    enumDBFlushMode getFlushPrim(TdbTreiber* atreiber);
    bool setFlushPrim(TdbTreiber* atreiber, enumDBFlushMode e);
    void SetCacheLimit(int i);
    void UnterdrueckeSQLMonitor(bool b);
    void ResetDatenbank();

    void LinkTable(IRowSource* DataSet);
    void UnLinkTable();
    bool FeldVorhanden(IRowSource* DataSet, const QString& Feldname);

    void VorbereitungCopyAddSQL(TdbBase* db2);
    bool CopyAddSQLPrim(TdbBase* db2, const QString& wer, const QString& zusatz);
    void NachbereitungCopyAddSQL(TdbBase* db2);

protected:
    // Runs reload_ keeping the engine's error code of the positioning.
    void reloadFehlerBehalten(bool updateNeuRec, bool updateIRec, bool erzwingen);
};
