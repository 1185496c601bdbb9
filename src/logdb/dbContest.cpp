/*
 * Looks up rows of the contest tables: headers, header extensions and QSOs. Each Find or Search
 * method builds the key text of one numbered key, and often an SQL condition as well, then passes
 * both through finde or suche to the base class's Finde or Search. Key texts depend on istIsam():
 * the old files use padded fixed-width keys, while SQLite joins key parts with trenner(). m_letzte
 * records each request before the key is checked.
 */
#include "logdb/dbContest.h"
#include "core/Kurz.h"

#include "core/Cp1252.h"
#include "core/ToDates.h"
#include "core/ToStrings.h"
#include "refdata/ToModi.h"
#include "storage/DbTreiber.h"
#include "storage/SqliteDriver.h"
#include "storage/StorageHooks.h"

namespace {

using kurz::dates;
using kurz::strings;

// The opening of the band-code condition. Callers append the quoted code and ")", and
// SearchCallTag puts "AND " in front.
const QString kBandcodeIst = QStringLiteral("(Bandcode=");

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Key texts and conditions

QString TdbContest::text(const QString& s, int breite) const
{
    // Pads or cuts s to the given width, with istIsam() passed to PadCut so the old files and
    // SQLite can differ.
    return strings().PadCut(s, breite, istIsam());
}

QString TdbContest::nummer(int n) const
{
    // A number as a key part, written through link2KeyStr with istIsam() passed along.
    return strings().link2KeyStr(n, istIsam());
}

QString TdbContest::datum(int d) const
{
    // A date as a sortable key part, with istIsam() passed to DateToSortString.
    return dates().DateToSortString(d, istIsam());
}

QString TdbContest::zeichen(uint8_t c)
{
    // A code byte as one character of the 8-bit code page; byte 0 gives the null character.
    return QString(c == 0 ? QChar() : cp1252::toChar(c));
}

QString TdbContest::quoted(const QString& s)
{
    return strings().QuotedStr(s);
}

// The DOK is stored in two columns: its first 6 characters in DOK1 and the rest (2 at most) in DOK2. The old
// files keyed both together, padded to 8; with SQLite the two parts are separate key values, so that a DOK
// longer than 6 characters compares DOK1 with its first 6 characters and DOK2 with the rest.
QString TdbContest::dokKey(const QString& dok) const
{
    // The old files key the whole DOK padded to 8. Example for SQLite: a DOK of six or fewer
    // characters is the key as it is, while "ABCDEFGH" becomes "ABCDEF", the separator and "GH".
    if (istIsam()) return text(dok, 8);
    const QString d = dok.left(8);
    return d.size() <= 6 ? d : d.left(6) + trenner() + d.mid(6);
}

QString TdbContest::dokBedingung(const QString& dok)
{
    // Characters beyond 8 are dropped. A DOK of six or fewer characters compares DOK2 with an
    // empty text.
    const QString d = dok.left(8);
    return QStringLiteral("(DOK1=") + quoted(d.left(6)) + QStringLiteral(") and (DOK2=") + quoted(d.mid(6)) +
           QLatin1Char(')');
}

// The same condition for the SQLite table with the two parts as bound values of the table's query: every DOK
// runs the one statement text, where a text per DOK would be prepared anew for each one and crowd the
// connection's kept statements out. The values stay bound for the walk that goes on from the row found.
QString TdbContest::dokBedingungGebunden(const QString& dok)
{
    // The old files and connections without the SQLite driver fall back to the text condition.
    TdbTreiber* t = istIsam() ? nullptr : getDB();
    if (!t || !t->SqLiteTreiber) return dokBedingung(dok);
    const QString d = dok.left(8);
    // The parameters are set on the driver's query slot at once. This call must therefore come
    // right before the search that runs that query, or the bound values would be lost or replaced.
    QuerySlot& q = t->SqLiteTreiber->query();
    q.setParam(QStringLiteral("dokTeil1"), d.left(6));
    q.setParam(QStringLiteral("dokTeil2"), d.size() > 6 ? d.mid(6) : QStringLiteral(""));
    return QStringLiteral("(DOK1=:dokTeil1) and (DOK2=:dokTeil2)");
}

bool TdbContest::keyErlaubt(int key) const
{
    // Key numbers are 1-based and limited to the number of keys this table type has; any other
    // number makes finde and suche answer false.
    return key >= 1 && key <= int(contestdb::schluessel(Typ).size());
}

bool TdbContest::finde(int key, const QString& ks)
{
    // Recorded before the key check, so even a rejected request is the last one.
    m_letzte = {true, key, ks, QString(), eDBLimit1};
    if (!keyErlaubt(key)) return false;
    return Finde(ks, key, true, eDBLimit1, QString());
}

bool TdbContest::suche(int key, const QString& ks, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                       const QString& bedingung, const QString& gebunden)
{
    // m_letzte keeps the text condition even when a bound one is used for the search itself.
    m_letzte = {false, key, ks, bedingung, dbLimit};
    if (!keyErlaubt(key)) return false;
    // A bound condition, when given, replaces the text condition in the search.
    return Search(ks, key, dbLimit, gleich, gebunden.isEmpty() ? bedingung : gebunden);
}

bool TdbContest::sucheBand(int key, uint8_t bc, const QString& v, const QString& vKey, enumDBLimitTyp dbLimit,
                           enumDBSearch gleich, const QString& bedingung, const QString& gebunden)
{
    // Without a value, the search walks the whole band by its code alone, limited by the band-code
    // condition.
    if (v.isEmpty())
        return suche(key, zeichen(bc), dbLimit, gleich, kBandcodeIst + quoted(zeichen(bc)) + QLatin1Char(')'));
    // The value's condition only applies to the checked-equal mode; the other modes search by key
    // alone.
    const bool mit = gleich == eDBSearchCheckedGleich;
    return suche(key, zeichen(bc) + trenner() + vKey, dbLimit, gleich, mit ? bedingung : QString(),
                 mit ? gebunden : QString());
}

// ---------------------------------------------------------------------------------------------------------
// Headers and extensions

bool TdbContest::FindeNr(int Nr)
{
    // Headers are found by key 3 and extensions by key 1; any other table type answers false.
    if (Typ == enumContest::eContestKopf) return finde(3, nummer(Nr));
    if (Typ == enumContest::eContestKopfZus) return finde(1, nummer(Nr));
    return false;
}

bool TdbContest::SearchContestTyp(const QString& contesttyp)
{
    if (Typ != enumContest::eContestKopf) return false;
    // Every header of the given contest type, with the type as an SQL condition.
    return suche(2, contesttyp, eDBLimitAll, eDBSearchGleich,
                 QStringLiteral("(Typ=") + quoted(contesttyp) + QLatin1Char(')'));
}

bool TdbContest::SearchContestTyp(uint8_t contesttyp)
{
    return SearchContestTyp(zeichen(contesttyp));
}

// ---------------------------------------------------------------------------------------------------------
// QSOs: finds

bool TdbContest::FindeCall(const QString& Call)
{
    // Each QSO lookup first checks that the table holds QSOs. Calls are keyed padded to 14
    // characters.
    return istQSOArt() && finde(6, text(Call, 14));
}

bool TdbContest::FindeDOK(const QString& dok)
{
    return istQSOArt() && finde(18, dokKey(dok));
}

bool TdbContest::FindeBCNr(uint8_t bc, int Nr)
{
    // Band code and number form one composite key.
    return istQSOArt() && finde(8, zeichen(bc) + trenner() + nummer(Nr));
}

bool TdbContest::FindeBCCallMode(uint8_t bc, const QString& call, const QString& mode)
{
    return istQSOArt() && finde(9, zeichen(bc) + trenner() + text(call, 14) + trenner() + text(mode, 6));
}

// ---------------------------------------------------------------------------------------------------------
// QSOs: searches over the whole log

namespace {
QString nurBeiGleich(enumDBSearch gleich, const QString& b)
{
    // Only the checked-equal mode gets the value's SQL condition; the other modes rely on the key
    // alone.
    return gleich == eDBSearchCheckedGleich ? b : QString();
}
} // namespace

bool TdbContest::SearchCall(const QString& Call, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    return istQSOArt() && suche(2, text(Call, 14), dbLimit, gleich,
                                nurBeiGleich(gleich, QStringLiteral("(Call=") + quoted(Call) + QLatin1Char(')')));
}

bool TdbContest::SearchLoc(const QString& Loc, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    // A locator matches by its beginning, so "JO" takes every locator starting with it.
    return istQSOArt() && suche(3, text(Loc, 6), dbLimit, gleich,
                                nurBeiGleich(gleich, QStringLiteral("(Loc like ") + quoted(Loc + QLatin1Char('%')) +
                                                         QLatin1Char(')')));
}

bool TdbContest::SearchDXCC(const QString& DXCC, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    return istQSOArt() && suche(5, text(DXCC, 6), dbLimit, gleich,
                                nurBeiGleich(gleich, QStringLiteral("(DXCC=") + quoted(DXCC) + QLatin1Char(')')));
}

bool TdbContest::SearchWAZ_USStaat(const QString& WAZ_USStaat, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    return istQSOArt() &&
           suche(26, text(WAZ_USStaat, 2), dbLimit, gleich,
                 nurBeiGleich(gleich, QStringLiteral("(WAZ_USStaat=") + quoted(WAZ_USStaat) + QLatin1Char(')')));
}

bool TdbContest::SearchCall2(const QString& Call2, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    // Every match mode but the exact one leaves out the QSOs whose second call is "NM".
    const QString b = gleich == eDBSearchCheckedGleich
                          ? QStringLiteral("(Call2=") + quoted(Call2) + QLatin1Char(')')
                          : QStringLiteral("(Call2 <> ") + quoted(QStringLiteral("NM")) + QLatin1Char(')');
    return istQSOArt() && suche(20, text(Call2, 6), dbLimit, gleich, b);
}

bool TdbContest::SearchPrefix(const QString& Prefix, enumDBLimitTyp dbLimit, enumDBSearch gleich, bool nurDL)
{
    QStringList teile;
    // The prefix and the country conditions are joined with AND. With neither, the condition is
    // empty.
    if (gleich == eDBSearchCheckedGleich) teile << QStringLiteral("(Prefix=") + quoted(Prefix) + QLatin1Char(')');
    if (nurDL) teile << QStringLiteral("(DXCC=") + quoted(QStringLiteral("DL")) + QLatin1Char(')');
    return istQSOArt() && suche(28, text(Prefix, 6), dbLimit, gleich, teile.join(QStringLiteral(" AND ")));
}

bool TdbContest::SearchDOK(const QString& dok, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    if (!istQSOArt()) return false;
    // The text condition decides whether a bound form is built at all. dokBedingungGebunden runs
    // as an argument, before suche starts the search.
    const QString b = nurBeiGleich(gleich, dokBedingung(dok));
    return suche(18, dokKey(dok), dbLimit, gleich, b, b.isEmpty() ? QString() : dokBedingungGebunden(dok));
}

bool TdbContest::SearchDistrikt(const QString& distrikt, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    return istQSOArt() &&
           suche(16, distrikt, dbLimit, gleich,
                 nurBeiGleich(gleich, QStringLiteral("(District=") + quoted(distrikt) + QLatin1Char(')')));
}

bool TdbContest::SearchModeNr_ESC(const QString& Mode, int Nr, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    if (!istQSOArt()) return false;
    if (istIsam()) {
        // The old files key the mode by its one-character code from the mode table, or a blank
        // without one. SQLite keys the mode text and the plain decimal number.
        const QChar code = oModi ? oModi->GetModeCode(Mode) : QChar(QLatin1Char(' '));
        return suche(24, QString(code) + nummer(Nr), dbLimit, gleich, QString());
    }
    return suche(24, Mode + trenner() + QString::number(Nr), dbLimit, gleich, QString());
}

bool TdbContest::SearchBCNr_ESC(uint8_t bc, int Nr, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    // Keys 11 and 12 take the same band-code-and-number key text but with no SQL condition.
    return istQSOArt() && suche(11, zeichen(bc) + trenner() + nummer(Nr), dbLimit, gleich, QString());
}

bool TdbContest::SearchBCINr_ESC(uint8_t bc, int Nr, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    return istQSOArt() && suche(12, zeichen(bc) + trenner() + nummer(Nr), dbLimit, gleich, QString());
}

bool TdbContest::SearchBCNr(uint8_t bc, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    // Every QSO on the band, ordered by key 8.
    return istQSOArt() && suche(8, zeichen(bc), dbLimit, gleich, kBandcodeIst + quoted(zeichen(bc)) + QLatin1Char(')'));
}

bool TdbContest::SearchCallTag(const QString& call, int datum_, uint8_t bc, const QString& mode)
{
    if (!istQSOArt()) return false;
    QString extra;
    // Band and mode narrow the search only when a band code is given; a mode without a band is
    // ignored.
    if (bc != 0) {
        extra = QStringLiteral("AND ") + kBandcodeIst + quoted(zeichen(bc)) + QLatin1Char(')');
        if (!mode.isEmpty()) extra += QStringLiteral("AND (Mode=") + quoted(mode) + QLatin1Char(')');
    }
    const QString bedingung = QStringLiteral("(Datum = ") + quoted(datum(datum_)) + QLatin1Char(')') + extra;
    // Call and date form the key; the date is also an SQL condition, so only an exact match on
    // that day is found.
    if (!suche(2, text(call, 14) + trenner() + datum(datum_), eDBLimit1, eDBSearchGleich, bedingung)) return false;
    // The old files apply no SQL condition: the row found must match by itself.
    if (istIsam()) {
        const TContLog& q = iRecContestQSO;
        // On the old files, the row the key reached is checked field by field: a different call,
        // date or band answers false.
        if (q.CALL() != call || q.Datum() != datum_) return false;
        if (bc != 0 && q.Bandcode() != bc) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// QSOs: searches on one band

bool TdbContest::SearchBCCall(uint8_t bc, const QString& Call, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    return istQSOArt() && sucheBand(9, bc, Call, text(Call, 14), dbLimit, gleich,
                                    QStringLiteral("(Call=") + quoted(Call) + QLatin1Char(')'));
}

bool TdbContest::SearchBCDXCC(uint8_t bc, const QString& DXCC, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    return istQSOArt() && sucheBand(10, bc, DXCC, text(DXCC, 6), dbLimit, gleich,
                                    QStringLiteral("(DXCC=") + quoted(DXCC) + QLatin1Char(')'));
}

bool TdbContest::SearchBCWAZ_USStaat(uint8_t bc, const QString& WAZ_USStaat, enumDBLimitTyp dbLimit,
                                     enumDBSearch gleich)
{
    return istQSOArt() && sucheBand(25, bc, WAZ_USStaat, text(WAZ_USStaat, 2), dbLimit, gleich,
                                    QStringLiteral("(WAZ_USStaat=") + quoted(WAZ_USStaat) + QLatin1Char(')'));
}

bool TdbContest::SearchBCCall2(uint8_t bc, const QString& Call2, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    return istQSOArt() && sucheBand(27, bc, Call2, text(Call2, 6), dbLimit, gleich,
                                    QStringLiteral("(Call2=") + quoted(Call2) + QLatin1Char(')'));
}

bool TdbContest::SearchBCPrefix(uint8_t bc, const QString& Prefix, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                                bool nurDL)
{
    if (!istQSOArt()) return false;
    const QString dl = QStringLiteral("(DXCC=") + quoted(QStringLiteral("DL")) + QLatin1Char(')');
    // An empty prefix walks the whole band, optionally limited to DL. A given prefix becomes part
    // of the key.
    if (Prefix.isEmpty()) {
        QString b = kBandcodeIst + quoted(zeichen(bc)) + QLatin1Char(')');
        if (nurDL) b += QStringLiteral(" AND ") + dl;
        return suche(22, zeichen(bc), dbLimit, gleich, b);
    }
    QStringList teile;
    if (gleich == eDBSearchCheckedGleich) teile << QStringLiteral("(Prefix=") + quoted(Prefix) + QLatin1Char(')');
    if (nurDL) teile << dl;
    return suche(22, zeichen(bc) + trenner() + text(Prefix, 6), dbLimit, gleich, teile.join(QStringLiteral(" AND ")));
}

bool TdbContest::SearchBCDOK(uint8_t bc, const QString& DOK, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    // A DOK of one character finds every DOK that begins with it.
    if (!istQSOArt()) return false;
    const bool einzeln = DOK.size() == 1;
    const QString b =
        einzeln ? QStringLiteral("(DOK1 like ") + quoted(DOK + QLatin1Char('%')) + QLatin1Char(')') : dokBedingung(DOK);
    // Only a full DOK in the checked-equal mode gets the bound form. A single character keeps its
    // like condition.
    const bool gebunden = !einzeln && !DOK.isEmpty() && gleich == eDBSearchCheckedGleich;
    return sucheBand(21, bc, DOK, dokKey(DOK), dbLimit, gleich, b, gebunden ? dokBedingungGebunden(DOK) : QString());
}

bool TdbContest::SearchBCDistrikt(uint8_t bc, const QString& Distrikt, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    return istQSOArt() && sucheBand(14, bc, Distrikt, Distrikt, dbLimit, gleich,
                                    QStringLiteral("(District=") + quoted(Distrikt) + QLatin1Char(')'));
}

bool TdbContest::SearchBCDistrict(uint8_t bc, uint8_t district, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    // District #0 means none: the band's QSOs.
    const QString d = district == 0 ? QString() : zeichen(district);
    // Column 14 serves both district forms; an empty district searches the band alone.
    return istQSOArt() &&
           sucheBand(14, bc, d, d, dbLimit, gleich, QStringLiteral("(District=") + quoted(d) + QLatin1Char(')'));
}

bool TdbContest::SearchBCSDOK(uint8_t bc, const QString& sdok, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    return istQSOArt() &&
           sucheBand(15, bc, sdok, sdok, dbLimit, gleich, QStringLiteral("(SDOK=") + quoted(sdok) + QLatin1Char(')'));
}

bool TdbContest::SearchBCLoc(uint8_t bc, const QString& Loc, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    return istQSOArt() && sucheBand(23, bc, Loc, text(Loc, 6), dbLimit, gleich,
                                    QStringLiteral("(Loc like ") + quoted(Loc + QLatin1Char('%')) + QLatin1Char(')'));
}

// ---------------------------------------------------------------------------------------------------------
// Copying and header helpers

bool TdbContest::copyFrom(TdbBase* d, enumDBcopyWie wie, enumDBAddTyp Fast)
{
    auto* quelle = dynamic_cast<TdbContestBase*>(d);
    if (!quelle) return false;
    // Copying only works between QSO tables, including the temporary QSO table.
    auto passt = [](enumContest t) { return t == enumContest::eContestQSO || t == enumContest::eContestQSOTemp; };
    if (!passt(Typ) || !passt(quelle->GetTyp())) return false;
    // Adding starts from a cleared object, so nothing of a previous row remains outside the copied
    // record.
    if (wie == eDBcopyAdd) Clear();
    // A change writes over this object's own QSO: it keeps that QSO's number (the number decides the row).
    const int32_t eigeneNummer = neuRecContestQSO.Nummer();
    // The whole QSO record is taken over; for a change, its number is put back below.
    neuRecContestQSO = quelle->neuRecContestQSO;
    if (wie == eDBcopyAdd) {
        // A bool answer carries no error: it goes to the error slot, as the change's does.
        const TSpeicherErgebnis e = Add(Fast);
        storage::fehlerAbgeben(e);
        return e.ok();
    }
    if (wie == eDBcopyChange) {
        neuRecContestQSO.setNummer(eigeneNummer);
        return Change(eDBChangeStd);
    }
    // Any other copy mode only takes over the record, without storing it.
    return true;
}

bool TdbContest::CopyAddSQL(TdbContest* db2, const QString& zusatz)
{
    // Without a target table nothing is copied.
    if (!db2) return false;
    return CopyAddSQLPrim(db2, QString(), zusatz);
}

QString TdbContest::GetKopfBand(bool mitLeerzeichen) const
{
    return GetKopfBand(neuRecContestKopf, mitLeerzeichen);
}

QString TdbContest::GetKopfBand(const TContestKopf& kopf, bool mitLeerzeichen)
{
    QString s = kopf.BandS();
    s.remove(QLatin1Char(' '));
    // The stored text holds 6 characters at most: "432 MHz" arrives as "432MH", "1296 MHz" as "1296MH".
    const bool kurz =
        s.size() == 5 || (s.size() == 6 && (s.endsWith(QLatin1String("MH")) || s.endsWith(QLatin1String("GH"))));
    // Example: "432MH" gets its "z" and becomes "432MHz"; "1296GH" becomes "1296GHz". With
    // mitLeerzeichen, it then reads "432 MHz".
    if (kurz) {
        if (s.contains(QLatin1String("MH")) && !s.contains(QLatin1String("MHz"))) s += QLatin1Char('z');
        if (s.contains(QLatin1String("GH")) && !s.contains(QLatin1String("GHz"))) s += QLatin1Char('z');
    }
    if (mitLeerzeichen) {
        s.replace(QLatin1String("MHz"), QLatin1String(" MHz"));
        s.replace(QLatin1String("GHz"), QLatin1String(" GHz"));
    }
    return s;
}

void TdbContest::SetKopfBand(TContestKopf& akopf, const QString& s)
{
    // Blanks are removed before cutting to 6 characters: "1296 MHz" is stored as "1296MH", which
    // GetKopfBand turns back into "1296MHz".
    QString t = s;
    t.remove(QLatin1Char(' '));
    akopf.setBandS(t.left(6));
}
