#pragma once
// The contest table object with the look-ups the contest log relies on: headers by number and contest
// type; QSOs by call, locator, DXCC, zone, second call, prefix, DOK and district over the whole log or on
// one band; the duplicate check of a call on one day (optionally on one band and mode); the highest serial
// numbers per band and per mode; copying QSOs between tables; and the band text of a header.
#include "logdb/dbContestBase.h"

// What the last find or search asked of the table: key number, key text and the SQL condition added.
struct TContestSuche
{
    bool finde = false;
    int key = 0;
    QString keyStr;
    QString bedingung;
    enumDBLimitTyp limit = eDBLimit1;
};

class TdbContest : public TdbContestBase
{
public:
    using TdbContestBase::TdbContestBase;

    // Headers and extensions
    bool FindeNr(int Nr);
    bool SearchContestTyp(const QString& contesttyp);
    // The type code as its byte (some codes are control characters; compared case-sensitively).
    bool SearchContestTyp(uint8_t contesttyp);

    // QSOs: finds
    bool FindeCall(const QString& Call);
    bool FindeDOK(const QString& dok);
    bool FindeBCNr(uint8_t bc, int Nr);
    bool FindeBCCallMode(uint8_t bc, const QString& call, const QString& mode);

    // QSOs: searches over the whole log
    bool SearchCall(const QString& Call, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchLoc(const QString& Loc, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchDXCC(const QString& DXCC, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchWAZ_USStaat(const QString& WAZ_USStaat, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchCall2(const QString& Call2, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchPrefix(const QString& Prefix, enumDBLimitTyp dbLimit, enumDBSearch gleich, bool nurDL);
    bool SearchDOK(const QString& dok, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchDistrikt(const QString& distrikt, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    // Serial numbers: with Nr 0 these land on the highest number of the mode or band; the caller checks the
    // mode or band of the row found.
    bool SearchModeNr_ESC(const QString& Mode, int Nr, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchBCNr_ESC(uint8_t bc, int Nr, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchBCINr_ESC(uint8_t bc, int Nr, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchBCNr(uint8_t bc, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    // The duplicate check: the same call on the same day; with a band code also on that band, and with a
    // mode on that mode too. Band code #0 checks call and day alone.
    bool SearchCallTag(const QString& call, int datum, uint8_t bc, const QString& mode);

    // QSOs: searches on one band (an empty value gives the band's QSOs in the key's order)
    bool SearchBCCall(uint8_t bc, const QString& Call, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchBCDXCC(uint8_t bc, const QString& DXCC, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchBCWAZ_USStaat(uint8_t bc, const QString& WAZ_USStaat, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchBCCall2(uint8_t bc, const QString& Call2, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchBCPrefix(uint8_t bc, const QString& Prefix, enumDBLimitTyp dbLimit, enumDBSearch gleich, bool nurDL);
    bool SearchBCDOK(uint8_t bc, const QString& DOK, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchBCDistrikt(uint8_t bc, const QString& Distrikt, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchBCDistrict(uint8_t bc, uint8_t district, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchBCSDOK(uint8_t bc, const QString& sdok, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchBCLoc(uint8_t bc, const QString& Loc, enumDBLimitTyp dbLimit, enumDBSearch gleich);

    // Copies the new QSO copy of d (a contest QSO or temporary QSO object) into this one: eDBcopyAdd adds
    // it, eDBcopyChange writes it over this object's current QSO, any other value only copies.
    bool copyFrom(TdbBase* d, enumDBcopyWie wie, enumDBAddTyp Fast);
    // Copies rows of db2's table into this table with SQL (SQLite only).
    bool CopyAddSQL(TdbContest* db2, const QString& zusatz);

    // The band text of the new header copy without blanks; 5-character texts and 6-character texts ending
    // in "MH" or "GH" are completed to "MHz"/"GHz". With mitLeerzeichen a blank goes before the unit.
    QString GetKopfBand(bool mitLeerzeichen) const;
    // The same for a given header.
    static QString GetKopfBand(const TContestKopf& kopf, bool mitLeerzeichen);
    // Stores s without blanks, cut to 6 characters, as the band text of akopf.
    static void SetKopfBand(TContestKopf& akopf, const QString& s);

    const TContestSuche& letzteSuche() const { return m_letzte; }

private:
    QString trenner() const { return sqlTrenner(); }
    QString text(const QString& s, int breite) const;
    QString nummer(int n) const;
    QString datum(int d) const;
    static QString zeichen(uint8_t c);
    static QString quoted(const QString& s);
    QString dokKey(const QString& dok) const;
    static QString dokBedingung(const QString& dok);
    QString dokBedingungGebunden(const QString& dok);
    bool keyErlaubt(int key) const;
    bool finde(int key, const QString& ks);
    // bedingung is what the search asks (kept as letzteSuche()); gebunden, when given, is the same condition
    // with bound values, sent in its place.
    bool suche(int key, const QString& ks, enumDBLimitTyp dbLimit, enumDBSearch gleich, const QString& bedingung,
               const QString& gebunden = QString());
    // The searches on one band: band alone when the value is empty, else band and value with the condition
    // for eDBSearchCheckedGleich.
    bool sucheBand(int key, uint8_t bc, const QString& v, const QString& vKey, enumDBLimitTyp dbLimit,
                   enumDBSearch gleich, const QString& bedingung, const QString& gebunden = QString());

    TContestSuche m_letzte;
};
