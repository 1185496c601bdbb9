#pragma once
// The logbook QSO object: one logbook table of one project (the logbook, the QSO work tables, the award
// and undo lists, the QSL-via list, the log notes). Beside the record copies of its base it keeps the
// project's record counts in step, reads and writes single fields by global column number, keeps the QSL
// marks, copies records between logbook tables, and finds QSOs by call, date, time, band, mode and the other
// keys. Every value a search compares with is bound to its statement, never written into the SQL text.
#include "logdb/MatchQSO.h"
#include "logdb/dbQSOBase.h"
#include "refdata/Prefixe.h"

class TdbCall;

enum enumSchluessel : uint8_t {
    eKAll,
    eKDatum,
    eKCall,
    eKDOK,
    eKDXCC,
    eKWAE,
    eKState,
    eKLoc,
    eKCounty,
    eKCQZ,
    eKCont,
    eKIOTA,
    eKDxccQSLrBCMCDatum,
    eKDxccQSLrMCBCDatum,
    eKSpecial,
    eKLDK,
    eKITU,
    eKLog1,
    eKLog2,
    eKLog3,
    eKLog4,
    eKLog5,
    eKLog6,
    eKLog7,
    eKLog8,
    eKLog9,
    eKLog10,
    eKDatumESC,
};

class TdbQSO : public TdbQSOBase, public QsoFieldSource
{
public:
    TdbQSO(TdbProject* dbProjectFest, enumQSO aTyp, enumDBFlushMode flush, const QString& DName = QString(),
           enumTreiberTyp TreiberTyp = eTreiberSQLite, bool keinTest = false);
    TdbQSO(TdbProject* dbProjectFest, enumLbWas eLbWas, enumDBFlushMode flush, const QString& DName = QString(),
           enumTreiberTyp TreiberTyp = eTreiberSQLite, bool keinTest = false);
    ~TdbQSO() override = default;

    // The file kind a logbook kind means for a project (the older generation for the program "Polvane").
    static enumQSO dateiArt(TdbProject* p, enumLbWas& eLbWas);

    enumProject getProjectTyp() const;
    enumLbWas getLbWas() const { return eLbWas; }
    enumDBFlushMode getFlush() const { return flush; }
    void setFlush(enumDBFlushMode e) { flush = e; }
    // The project's stored count of this table (logbook or QSO table), or the table's rows.
    int getAnzQSO();

    // Writing with the object's flush mode; the counts follow successful writes.
    bool Add(enumDBAddTyp Fast, bool MitProjectChange);
    bool Add(enumDBAddTyp Fast) override { return Add(Fast, false); }
    bool Change(enumDBChangeTyp Fast) override;
    bool Loesche() override;
    bool LoescheSchnell();
    void LeereTabelle(bool loeschen) override;
    int Zaehle(const QString& sqlzusatz, const QString& distinct) override;

    // Field access by global column number and by field index of the layout.
    QString LbGet(uint8_t Wert, TdbCall* dbCall = nullptr, TdbCall* dbCallNotiz = nullptr);
    QString lbGet(int globCol) const override { return const_cast<TdbQSO*>(this)->LbGet(uint8_t(globCol)); }
    // Writes a column into the working record (the table is written by Change or Add). True when the value
    // is stored, also when it was stored already; false when it was dropped.
    bool LbSet(uint8_t Wert, const QString& s, TdbCall* dbCall = nullptr);
    QString Logbuch_GetQSOStr(int index, const QString& FormatString, bool& IstDatum, int& IstDatumWert,
                              TdbCall* dbCall = nullptr, TdbCall* dbCallNotiz = nullptr);
    bool Logbuch_SetQSOStr(int index, const QString& qsostr, TdbCall* dbCall = nullptr);
    QString getADIFPrim(const QString& wert);
    // One field of the current older-generation record by its field number.
    QString getQSOA2000(int index, const QString& FormatString, bool& istdatum, int& IstDatumWert);

    // QSL marks of columns 12 (received) and 13 (sent).
    QChar getQSLRS(uint8_t Wert, QChar check);
    QChar getQSLRS_Prim(uint8_t Wert, QChar check, const TLogbuchHl* pc);
    void setQSLRS(uint8_t Wert, QChar csetzen, QChar cloeschen);

    // Copying the current record of another table object into this table.
    bool CopyFrom(TdbBase* d, enumDBcopyWie wie, bool schnell, const QString& Zusatz, bool MitProjectChange);
    bool CopyAddSQL(TdbQSO* db2, const QString& zusatz);

    // ---- Keys and searches
    uint8_t Schluessel2key(enumSchluessel e);
    using TdbBase::Erste;
    using TdbBase::Letzte;
    bool Erste(enumSchluessel e, enumDBLimitTyp dbLimit, const QString& SQLZusatz = QString());
    bool Letzte(enumSchluessel e, enumDBLimitTyp dbLimit);
    bool Search_(enumSchluessel e, const QString& Wert, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                 const TSqlBedingung& bedingung = {});
    bool Search2_(enumSchluessel e, const QString& Wert, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                  const TSqlBedingung& bedingung = {});
    bool SearchCall_(const QString& s, enumDBLimitTyp dbLimit = eDBLimit1, enumDBSearch gleich = eDBSearchAlle,
                     const TSqlBedingung& b = {});
    bool SearchCall2(const QString& s, enumDBLimitTyp dbLimit = eDBLimit1, enumDBSearch gleich = eDBSearchAlle,
                     const TSqlBedingung& b = {});
    bool SearchDXCC(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const TSqlBedingung& b = {});
    bool SearchDOK(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const TSqlBedingung& b = {});
    bool SearchLDK(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const TSqlBedingung& b = {});
    bool SearchIOTA(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const TSqlBedingung& b = {});
    bool SearchMLoc(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const TSqlBedingung& b = {});
    bool SearchLoc(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const TSqlBedingung& b = {});
    bool SearchState(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const TSqlBedingung& b = {});
    bool SearchCounty(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const TSqlBedingung& b = {});
    // The first QSO on or after day von (and on or before bis when it is above 0).
    bool SearchDatum(int von, int bis, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchCallDatum(const QString& call, const QString& datum, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchCallDatumUTC(const QString& call, int datum, int utc, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    // The QSO with exactly this call, date ("dd.mm.yyyy") and start time ("hh:mm").
    bool FindeCallDatumUTC(const QString& call, const QString& datum, const QString& utc);
    bool FindeCallDatumUTC(const QString& call, int datum, int utc);
    // The QSO of a call on a date, with mode (when given) and band, at the time or, failing that, within
    // mindiff minutes of it (across midnight as well).
    bool SearchCallDatumUTCminuteModeBand(const QString& call, const QString& datum, const QString& utc,
                                          const QString& mode, const QString& band, enumDBLimitTyp dbLimit,
                                          int mindiff);
    bool SearchCallDatumUTCminuteModeBand_alt(const QString& call, const QString& datum, const QString& utc,
                                              const QString& mode, const QString& band, enumDBLimitTyp dbLimit);
    bool FindeNr(int i);
    bool SearchAbNr(int nr, enumDBLimitTyp dbLimit);
    // Removes the DXCC prefix "Z6" from the QSOs dated before 21.01.2018.
    void Korrektur();
    // Writes every record back once, so that new SQL columns are filled.
    void PostNeueFelder();

    // The first row in the order of key keyNr whose leading key columns match the parts of key (joined by
    // "||"; the last part compared with ">=", or "=" when exakt) and which meets the condition; the record
    // copies then hold it.
    bool sucheGebunden(int keyNr, const QString& key, const TSqlBedingung& bedingung, bool exakt);

private:
    enumDBFlushMode flush;
    enumLbWas eLbWas = eLbLog;

    bool istGezaehlt() const;
    // Which count this object keeps: 1 LogbuchAnzahl, 2 QSOAnzahl, 0 none.
    int zaehlArt() const;
    void zaehlerAendern(int delta);
    void projektSchreiben(enumDBChangeTyp fast, const QString& vonwo);
    template <class F> bool mitFlush(F op);
    bool istSuchArt() const;
    QString callTeil(const QString& call) const;
    QString entfernungsText(const QString& a, const QString& b);
    bool searchFeld(enumSchluessel e, const QString& wert, int isamBreite, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                    const TSqlBedingung& b);
    int zeilenZahl();
};
