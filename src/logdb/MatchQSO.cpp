/*
 * Tests logbook QSO fields against user conditions: a column number, an operator and a list of
 * values. ExecuteVergleich works in memory. It normalises the list and the field value, splits the
 * list into items and applies VergleicheEinzeln to each item, where the operator decides whether
 * one item, the first item or every item must pass. ErstelleSQL walks the same list but builds one
 * parenthesised fragment per item with ErstelleSQLEinzeln. It joins them into a TSqlBedingung
 * whose "?" marks match its bound values in order. A separate n-gram score backs the "similar"
 * operator.
 */
#include "logdb/MatchQSO.h"
#include "core/Kurz.h"

#include "core/ToDates.h"
#include "core/ToStrings.h"
#include "refdata/ToBaender.h"
#include "storage/dbProject.h"

#include <cmath>

// Shared instance: createMatchQSO and destroyMatchQSO manage it, and it stays null until the first
// create.
ToMatchQSO* oMatchQSO = nullptr;

// A second call keeps the existing instance.
void createMatchQSO()
{
    if (!oMatchQSO) oMatchQSO = new ToMatchQSO;
}

// Resetting to null lets a later createMatchQSO build a fresh instance.
void destroyMatchQSO()
{
    delete oMatchQSO;
    oMatchQSO = nullptr;
}

// The joining word is only written between two non-empty texts, so appending to an empty condition
// yields b unchanged. The values are appended in the same order as the text, which keeps each "?"
// paired with its value.
void TSqlBedingung::anhaengen(const TSqlBedingung& b, const QString& verbinder)
{
    if (b.leer()) return;
    if (!leer()) sql += verbinder;
    sql += b.sql;
    werte += b.werte;
}

// An empty condition stays empty rather than becoming "()", so callers can test leer() after
// wrapping.
TSqlBedingung TSqlBedingung::geklammert() const
{
    if (leer()) return *this;
    return {QLatin1Char('(') + sql + QLatin1Char(')'), werte};
}

namespace {

using kurz::dates;
using kurz::strings;

// Backspace (#8), the third list separator after "," and ";".
const QChar kBS(8);

// Columns read as plain numbers: zahl() in memory, alsZahl() in SQL.
bool istZahlenSpalte(int c)
{
    return c == 18 || c == 41 || c == 68;
}
// Columns whose decimal commas become dots, both in the condition list and in the field value.
// Column 32 is a decimal column but not a number column, so it is compared by leistung() and text
// rather than as a number.
bool istDezimalSpalte(int c)
{
    return c == 18 || c == 32 || c == 41 || c == 68;
}
// Columns parsed with the "hh:mm" time format.
bool istZeitSpalte(int c)
{
    return c == 28 || c == 37 || c == 44;
}
// Columns holding a band name. Comparisons map them to a band code, and in memory columns 17 and
// 40 are handled as column 15.
bool istBandSpalte(int c)
{
    return c == 15 || c == 17 || c == 40;
}

// Operators whose items must all pass, and those where the first item decides.
bool jedesElement(enumMatchOperator o)
{
    return o == eMatchUngleich || o == eMatchBeginntNichtMit || o == eMatchEndetNichtMit || o == eMatchEnthaeltNicht ||
           o == eMatchNichtInDatei;
}
// For these, ExecuteVergleich stops at the first item whether it passes or fails.
bool erstesElement(enumMatchOperator o)
{
    return o == eMatchGroesserAls || o == eMatchKleinerAls;
}
// Operators that need no value; an empty remainder of the list is still tested with them.
bool leerOperator(enumMatchOperator o)
{
    return o == eMatchLeer || o == eMatchNichtLeer;
}
// Operators whose SQL fragments are joined with AND.
bool undVerknuepft(enumMatchOperator o)
{
    return o == eMatchUngleich || o == eMatchGroesserAls || o == eMatchKleinerAls || o == eMatchNichtLeer ||
           o == eMatchBeginntNichtMit || o == eMatchEndetNichtMit || o == eMatchEnthaeltNicht ||
           o == eMatchNichtInDatei;
}

// Splits the items off the front of a list: first at ",", then ";", then #8. Calls f for each item; f answers
// true to stop. Answers the remainder after the last separator in rest.
template <class F> bool elementeAbtrennen(QString L, F f, QString& rest)
{
    // The separators are tried in turn, each one exhausting the remainder. For "A,B;C", "A" is
    // split off first; "B;C" holds no more commas, so ";" then gives "B" and leaves "C" in rest.
    // Each item and the remainder are trimmed.
    for (QChar sep : {QChar(u','), QChar(u';'), kBS}) {
        int i;
        while ((i = L.indexOf(sep)) >= 0) {
            const QString item = L.left(i).trimmed();
            L = L.mid(i + 1).trimmed();
            if (f(item)) return true;
        }
    }
    rest = L;
    return false;
}

// A text that vals1000000e cannot read counts as 0, so for the empty operators an unreadable
// number is treated as empty.
long double zahl(const QString& s)
{
    long double r = 0;
    if (!strings().vals1000000e(s, r)) return 0;
    return r;
}

// The file-list operators compare each item for equality or inequality. Operators without an order
// (begins, contains, similar, empty) answer false here, so callers route them elsewhere.
template <class T> bool vergleiche(T v, T b, enumMatchOperator o)
{
    switch (o) {
    case eMatchGleich:
    case eMatchInDatei:
        return v == b;
    case eMatchUngleich:
    case eMatchNichtInDatei:
        return v != b;
    case eMatchGroesserAls:
        return v > b;
    case eMatchKleinerAls:
        return v < b;
    case eMatchGroesserGleich:
        return v >= b;
    case eMatchKleinerGleich:
        return v <= b;
    default:
        return false;
    }
}

// The ordered comparisons use QString::compare, which compares by character code. Callers
// uppercase both sides first.
bool textVergleich(const QString& v, const QString& b, enumMatchOperator o)
{
    switch (o) {
    case eMatchGleich:
    case eMatchInDatei:
        return v == b;
    case eMatchUngleich:
    case eMatchNichtInDatei:
        return v != b;
    case eMatchGroesserAls:
        return QString::compare(v, b) > 0;
    case eMatchKleinerAls:
        return QString::compare(v, b) < 0;
    case eMatchGroesserGleich:
        return QString::compare(v, b) >= 0;
    case eMatchKleinerGleich:
        return QString::compare(v, b) <= 0;
    case eMatchLeer:
        return v.isEmpty();
    case eMatchNichtLeer:
        return !v.isEmpty();
    case eMatchBeginntMit:
        return v.startsWith(b);
    case eMatchEndetMit:
        return v.endsWith(b);
    case eMatchBeginntNichtMit:
        return !v.startsWith(b);
    case eMatchEndetNichtMit:
        return !v.endsWith(b);
    case eMatchEnthaelt:
        return v.contains(b);
    case eMatchEnthaeltNicht:
        return !v.contains(b);
    case eMatchAehnlich:
        // The item goes first and the field value second, matching IstAehnlich's
        // item-against-value order.
        return logbuch::IstAehnlich(b, v);
    }
    return false;
}

// Power: "KW" values become watts, then a "W" unit and anything after a blank are dropped.
QString leistung(QString s)
{
    // Example: "1,5 KW" is cut to "1,5"; if IstZahl accepts it, it is multiplied by 1000 and
    // written back. A value such as "100 W" is cut before the "W" to "100". Text after a remaining
    // blank is dropped either way.
    int i = s.indexOf(QLatin1String("KW"));
    if (i >= 0) {
        s = s.left(i).trimmed();
        const int bl = s.indexOf(QLatin1Char(' '));
        if (bl >= 0) s = s.left(bl);
        if (strings().IstZahl(s, false))
            s = strings().Str(static_cast<long double>(strings().Str2Double(s) * 1000.0), 0, 0, QLatin1Char(','));
    }
    i = s.indexOf(QLatin1Char('W'));
    if (i >= 0) s = s.left(i).trimmed();
    const int bl = s.indexOf(QLatin1Char(' '));
    if (bl >= 0) s = s.left(bl);
    return s;
}

// Answers 0 when no band table is loaded, so every band then compares as equal in frequency.
double bandFrequenz(QChar code)
{
    return oBaender ? oBaender->Code2Freq(code.toLower(), QChar(' ')) : 0.0;
}
// Without a band table, every name maps to a blank code, which callers treat as empty.
QChar bandCode(const QString& s)
{
    return oBaender ? oBaender->BandName2Code(s).toUpper() : QChar(' ');
}

// A date item "dd.mm.yyyy" as "yyyymmdd"; "dd.mm." as "mmdd"; "dd." as "dd".
QString datumSql(const QString& b, bool voll)
{
    // A text that does not parse as "dd.mm.yyyy" is passed on unchanged.
    auto ymd = [](const QString& s) {
        const int d = dates().DateStringToDate(s, QStringLiteral("dd.mm.yyyy"));
        return d < 0 ? s : dates().DateToDateString(d, QStringLiteral("yyyymmdd"));
    };
    if (voll) return ymd(b);
    // Length picks the form: "24.12.2023" becomes "20231224", "24.12." becomes "1224", "24."
    // becomes "24". Any other length is passed unchanged.
    if (b.size() == 10) return ymd(b);
    if (b.size() == 6) return b.mid(3, 2) + b.left(2);
    if (b.size() == 3) return b.left(2);
    return b;
}

QString zeitSql(const QString& b)
{
    // "09:05" becomes "0905"; a text that is not a valid "hh:mm" time stays as it was.
    const int t = dates().TimeStringToTime(b, QStringLiteral("hh:mm"));
    return t < 0 ? b : dates().TimeToTimeString(t, QStringLiteral("hhmm"));
}

bool istVergleichsOp(enumMatchOperator o)
{
    // Relies on the enum order: the six single-value comparisons are the first six enumerators, so
    // "<= eMatchKleinerGleich" covers them all.
    return o <= eMatchKleinerGleich || o == eMatchInDatei || o == eMatchNichtInDatei;
}

// The SQL comparison of an operator that compares with one value (" = ", " <> ", ...); a file list compares
// each of its items for equality. Empty for the other operators.
QString vergleichSql(enumMatchOperator o)
{
    switch (o) {
    case eMatchGleich:
    case eMatchInDatei:
        return QStringLiteral(" = ");
    case eMatchUngleich:
    case eMatchNichtInDatei:
        return QStringLiteral(" <> ");
    case eMatchGroesserAls:
        return QStringLiteral(" > ");
    case eMatchKleinerAls:
        return QStringLiteral(" < ");
    case eMatchGroesserGleich:
        return QStringLiteral(" >= ");
    case eMatchKleinerGleich:
        return QStringLiteral(" <= ");
    default:
        return {};
    }
}

// The begins/ends operators as a LIKE: op is " like " or " NOT like ", muster the pattern made of b. False for
// the other operators.
bool musterSql(enumMatchOperator o, const QString& b, QString& op, QString& muster)
{
    // Example: "begins with" DL gives " like " and "DL%"; "does not end with" /P gives " NOT like
    // " and "%/P".
    const bool beginnt = o == eMatchBeginntMit || o == eMatchBeginntNichtMit;
    const bool endet = o == eMatchEndetMit || o == eMatchEndetNichtMit;
    if (!beginnt && !endet) return false;
    op = o == eMatchBeginntMit || o == eMatchEndetMit ? QStringLiteral(" like ") : QStringLiteral(" NOT like ");
    muster = beginnt ? b + QLatin1Char('%') : QLatin1Char('%') + b;
    return true;
}

// A number column as a number: blanks (the distance is stored right-aligned) and decimal commas do not
// disturb the comparison, so SQL orders numbers as the in-memory test does.
QString alsZahl(const QString& N)
{
    // Example: a stored "  14,07" is trimmed, its comma turned into a dot and cast to 14.07. NULL
    // becomes '' and casts to 0.
    return QStringLiteral("CAST(REPLACE(TRIM(ifnull(%1,'')),',','.') AS REAL)").arg(N);
}

} // namespace

// True for the empty text and for texts made only of zeros, commas and dots such as "0,00". Column
// 59 uses this to treat a zero value as empty.
bool ToMatchQSO::IstNullWert(const QString& s)
{
    for (QChar c : s)
        if (c != QLatin1Char(',') && c != QLatin1Char('.') && c != QLatin1Char('0')) return false;
    return true;
}

// Column 12 gets a special case: a list without commas, longer than two characters, containing
// "j", "J" and "Y" is split into one item per character, so "jJY" becomes "j,J,Y".
QString ToMatchQSO::NormalisiereBedingungen(const QString& L0, int c)
{
    QString L = L0;
    if (c == 12 && L.size() > 2 && !L.contains(QLatin1Char(',')) && L.contains(QLatin1Char('j')) &&
        L.contains(QLatin1Char('J')) && L.contains(QLatin1Char('Y'))) {
        QStringList z;
        for (QChar ch : L)
            z << QString(ch);
        L = z.join(QLatin1Char(','));
    }
    // Line breaks become list separators, so a value list pasted one per line splits like a comma
    // list.
    L.replace(QChar(10), QLatin1Char(','));
    L.replace(QChar(13), QLatin1Char(','));
    // Ø (U+00D8) counts as the digit zero.
    L.replace(QChar(0x00D8), QLatin1Char('0'));
    // Doubled separators are collapsed until none remain, so ",,," becomes ",". An empty item is
    // therefore never produced between two separators.
    for (const QString& d : {QStringLiteral(",,"), QStringLiteral(";;"), QString(2, kBS)})
        while (L.contains(d))
            L.replace(d, d.left(1));
    // Only one trailing separator remains after collapsing, and it is removed here. Without this,
    // a final empty item would be tested.
    if (!L.isEmpty() && (L.back() == QLatin1Char(',') || L.back() == QLatin1Char(';') || L.back() == kBS)) L.chop(1);
    // This runs after splitting setup but before any item is split off. In decimal columns every
    // comma becomes a decimal dot, so only ";" and #8 still separate items there: "1,5;2" gives
    // the items "1.5" and "2".
    if (istDezimalSpalte(c)) L.replace(QLatin1Char(','), QLatin1Char('.'));
    return L;
}

// For decimal columns, trailing zeros after the first "," and after the first "." are blanked,
// then commas become dots. Example: "3,500" becomes "3.5  ", and the blanks fall away when
// VergleicheEinzeln trims. Other columns pass unchanged.
QString ToMatchQSO::NormalisiereFeldwert(const QString& v0, int c)
{
    if (!istDezimalSpalte(c)) return v0;
    QString v = v0;
    for (QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        const int k = v.indexOf(sep);
        if (k < 0) continue;
        int e = v.size() - 1;
        // The loop stops at the separator itself, so "14," keeps its comma, which then becomes
        // "14.".
        while (e > k && v[e] == QLatin1Char('0')) {
            v[e] = QLatin1Char(' ');
            --e;
        }
    }
    v.replace(QLatin1Char(','), QLatin1Char('.'));
    return v;
}

// Both sides are trimmed and uppercased before any column rule applies, so text comparisons ignore
// case and surrounding blanks.
bool ToMatchQSO::VergleicheEinzeln(int c, const QString& v0, const QString& b0, enumMatchOperator o) const
{
    QString v = strings().AnsiUpperCase(v0.trimmed());
    QString b = strings().AnsiUpperCase(b0.trimmed());
    // Only column 59 with the empty operators treats zero-like values as empty.
    if (c == 59 && leerOperator(o) && IstNullWert(v)) v.clear();
    if (c == 32) {
        v = leistung(v);
        b = leistung(b);
    }
    // After this mapping, column 15's band rule also serves columns 17 and 40.
    if (c == 17 || c == 40) c = 15;
    if (c == 15) {
        const QChar cv = bandCode(v), cb = bandCode(b);
        v = cv == QLatin1Char(' ') ? QString() : QString(cv);
        b = cb == QLatin1Char(' ') ? QString() : QString(cb);
        // Example: with "> 20m", a field on 40m has the lower frequency and passes, while 15m
        // fails. The switch relies on the enum order of the four ordered comparisons.
        if (o >= eMatchGroesserAls && o <= eMatchKleinerGleich) {
            // A longer wavelength counts as the greater band.
            const double fv = v.isEmpty() ? 0.0 : bandFrequenz(v[0]);
            const double fb = b.isEmpty() ? 0.0 : bandFrequenz(b[0]);
            switch (o) {
            case eMatchGroesserAls:
                return fv < fb;
            case eMatchKleinerAls:
                return fv > fb;
            case eMatchGroesserGleich:
                return fv <= fb;
            default:
                return fv >= fb;
            }
        }
        return textVergleich(v, b, o);
    }
    // Column 1 is parsed as a date "dd.mm.yyyy", the time columns as "hh:mm". The text operators
    // from "begins with" to "similar" skip parsing and compare the uppercased texts.
    if (c == 1 || istZeitSpalte(c)) {
        if (o >= eMatchBeginntMit && o <= eMatchAehnlich) return textVergleich(v, b, o);
        const bool datum = c == 1;
        const int dv = datum ? dates().DateStringToDate(v, QStringLiteral("dd.mm.yyyy"))
                             : dates().TimeStringToTime(v, QStringLiteral("hh:mm"));
        const int db = datum ? dates().DateStringToDate(b, QStringLiteral("dd.mm.yyyy"))
                             : dates().TimeStringToTime(b, QStringLiteral("hh:mm"));
        // Any parse failure becomes -1, so an empty or unreadable value equals an empty item.
        const int nv = dv < 0 ? -1 : dv, nb = db < 0 ? -1 : db;
        // The empty operators compare against the item, normally the empty rest, which parses to
        // -1. "Empty" is thus true for an unparsable field value, and "not empty" for a valid one.
        if (o == eMatchLeer || o == eMatchInDatei) return nv == nb;
        if (o == eMatchNichtLeer || o == eMatchNichtInDatei) return nv != nb;
        return vergleiche(nv, nb, o);
    }
    // Number columns compare as long double via zahl(); text operators still compare the texts.
    if (istZahlenSpalte(c)) {
        if (o >= eMatchBeginntMit && o <= eMatchAehnlich) return textVergleich(v, b, o);
        const long double nv = zahl(v), nb = zahl(b);
        // An unreadable or empty number is 0, so "empty" means a value of zero.
        if (o == eMatchLeer) return nv == 0;
        if (o == eMatchNichtLeer) return nv != 0;
        return vergleiche(nv, nb, o);
    }
    // Column 32 compares numerically only when both sides are numbers after leistung(). Mixed or
    // non-numeric values fall back to the text comparison below.
    if (c == 32 && o <= eMatchKleinerGleich && strings().IstZahl(v, false) && strings().IstZahl(b, false))
        return vergleiche(strings().Str2Double(v), strings().Str2Double(b), o);
    return textVergleich(v, b, o);
}

bool ToMatchQSO::ExecuteVergleich(const QString& Feldwert, const QString& Bedingungen, int FeldNr,
                                  enumMatchOperator Op) const
{
    // The list and the field value are normalised with the same column rules, so decimal commas
    // and trailing zeros match on both sides.
    const QString L = NormalisiereBedingungen(Bedingungen, FeldNr);
    const QString v = NormalisiereFeldwert(Feldwert, FeldNr);
    bool ergebnis = false;
    QString rest;
    // One rule decides per operator. For the negative and file-exclusion operators, every item
    // must pass: the first failure answers false. For ">" and "<", the first item decides. For all
    // others, the first passing item answers true and failing items are skipped.
    const bool beendet = elementeAbtrennen(
        L,
        [&](const QString& item) {
            const bool r = VergleicheEinzeln(FeldNr, v, item, Op);
            if (!r && (jedesElement(Op) || erstesElement(Op))) {
                ergebnis = false;
                return true;
            }
            if (r && !jedesElement(Op)) {
                ergebnis = true;
                return true;
            }
            return false;
        },
        rest);
    // The walk was stopped by the callback, so ergebnis already holds the answer.
    if (beendet) return ergebnis;
    // The remainder after the last separator decides when no item settled the result. A
    // single-value list has no separators and reaches this with its only value.
    if (!rest.isEmpty() || leerOperator(Op)) return VergleicheEinzeln(FeldNr, v, rest, Op);
    // An empty condition list, with an operator that needs a value, passes every field.
    return true;
}

TSqlBedingung ToMatchQSO::ErstelleSQL(int FeldNr, enumMatchOperator Op, const QString& Bedingungen, TdbProject* p,
                                      bool querytable) const
{
    // Without a project there are no column names, so no condition is built.
    if (!p) return {};
    const bool eigen = p->DateiTyp() == 9;
    // In a project of file type 9, column 17 maps to column 15's SQL name and rules.
    if (FeldNr == 17 && eigen) FeldNr = 15;
    // Column 59 maps to the row id column rather than a project field name. An empty name from
    // GlobCNr2Feldname yields no condition.
    const QString N =
        FeldNr == 59 ? QStringLiteral("hrowID") : p->GlobCNr2Feldname(FeldNr, true, {eProjectFeldSQL}, true, true);
    if (N.isEmpty()) return {};
    const QString L = NormalisiereBedingungen(Bedingungen, FeldNr);
    // The negative operators and ">"/"<" join their item fragments with AND, so every item must
    // hold. The others use OR, so any one item suffices.
    const QString verbinder = undVerknuepft(Op) ? QStringLiteral(" AND ") : QStringLiteral(" OR  ");
    TSqlBedingung r;
    // Without a separator, the whole normalised list is one item, and an empty list still gives
    // one fragment (for example for "empty").
    const bool mitTrenner = L.contains(QLatin1Char(',')) || L.contains(QLatin1Char(';')) || L.contains(kBS);
    if (mitTrenner) {
        QString rest;
        elementeAbtrennen(
            L,
            [&](const QString& item) {
                r.anhaengen(ErstelleSQLEinzeln(FeldNr, N, querytable, p, Op, item), verbinder);
                return false;
            },
            rest);
        // The trailing remainder becomes the last fragment, as in ExecuteVergleich. An empty
        // remainder is only added for the empty operators.
        if (!rest.isEmpty() || leerOperator(Op))
            r.anhaengen(ErstelleSQLEinzeln(FeldNr, N, querytable, p, Op, rest), verbinder);
    } else {
        r = ErstelleSQLEinzeln(FeldNr, N, querytable, p, Op, L);
    }
    // The outer parentheses keep the AND/OR chain grouped when the caller joins this condition
    // with others.
    r = r.geklammert();
    if (Op == eMatchEnthaeltNicht && !r.leer()) {
        // An empty field does not contain the value either.
        r.sql = QLatin1Char('(') + r.sql + QStringLiteral(" OR (ifnull(") + N + QStringLiteral(",'') = ''))");
    }
    return r;
}

// Builds one bound fragment for one item b. In a type-9 project, band, date and time items are
// first rewritten into the stored form. Number columns get a numeric cast, and everything else is
// compared uppercase. An operator not handled for the column leaves the fragment empty.
TSqlBedingung ToMatchQSO::ErstelleSQLEinzeln(int c, const QString& N, bool querytable, TdbProject* p,
                                             enumMatchOperator o, const QString& b0) const
{
    QString b = b0.trimmed();
    const bool eigen = p && p->DateiTyp() == 9;
    TSqlBedingung r;
    auto frag = [&](const QString& sql, QVariantList w) { r = {sql, std::move(w)}; };

    // Example: "20" becomes "20m", and for column 15 it is then replaced by its band code. A
    // single non-digit character such as "B" is taken as a code already and stays unchanged.
    if (istBandSpalte(c) && eigen && !b.isEmpty()) {
        const bool einzelnesZeichen = b.size() == 1 && !b[0].isDigit();
        if (!b.toUpper().contains(QLatin1Char('M')) && !einzelnesZeichen) b += QLatin1Char('m');
        if (c == 15 && (b.size() > 1 || b[0].isDigit()) && oBaender) b = QString(oBaender->BandName2Code(b));
    }
    // Date columns are stored as "yyyymmdd". Full dates are converted for the comparison
    // operators; all other operators convert by the item's length through datumSql.
    if ((c == 1 || c == 70 || c == 71 || c == 72) && eigen) {
        if (istVergleichsOp(o)) {
            // A comparison item without "." or "-" stays as typed, so an already stored-form value
            // such as "20231224" is compared directly.
            if (b.contains(QLatin1Char('.')) || b.contains(QLatin1Char('-'))) b = datumSql(b, true);
        } else {
            // Partial dates are turned around for the pattern operators: "24.12." becomes "1224".
            b = datumSql(b, false);
        }
        // The stored form puts the year first: "begins" and "ends" change places.
        if (o == eMatchBeginntMit)
            o = eMatchEndetMit;
        else if (o == eMatchEndetMit)
            o = eMatchBeginntMit;
        else if (o == eMatchBeginntNichtMit)
            o = eMatchEndetNichtMit;
        else if (o == eMatchEndetNichtMit)
            o = eMatchBeginntNichtMit;
    } else if (istZeitSpalte(c) && eigen) {
        // Comparisons convert any item with ":". Other operators convert only a complete
        // five-character "hh:mm".
        if (istVergleichsOp(o)) {
            if (b.contains(QLatin1Char(':'))) b = zeitSql(b);
        } else if (b.size() == 5) {
            b = zeitSql(b);
        }
    } else if (c == 15 && eigen) {
        // An ordered band comparison cannot compare codes directly. Instead it collects every band
        // code from the band table whose frequency passes against the item's band, then tests
        // whether the stored code is one of them.
        if ((o >= eMatchGroesserAls && o <= eMatchKleinerGleich) && !b.isEmpty()) {
            const double f = bandFrequenz(b[0]);
            QString C;
            if (oBaender)
                for (int i = oBaender->MinIndex(); i <= oBaender->MaxIndex(); ++i) {
                    const QChar code = oBaender->Index2BandCode(i);
                    const double g = oBaender->Code2Freq(code, QChar(' '));
                    const bool ja = o == eMatchKleinerAls      ? g > f
                                    : o == eMatchKleinerGleich ? g >= f
                                    : o == eMatchGroesserAls   ? g < f
                                                               : g <= f;
                    if (ja) C += code;
                }
            // instr(?, N) > 0 holds when the column's code occurs in the bound list of codes. If
            // no band qualifies, the fragment stays empty and adds no condition.
            if (!C.isEmpty()) frag(QStringLiteral("instr(?,") + N + QStringLiteral(")>0"), {C});
            return r.geklammert();
        }
        if (o == eMatchLeer) {
            // A band column counts as empty when it is NULL, an empty text or a single blank; both
            // texts are bound values.
            frag(QStringLiteral("(ifnull(%1,'')=?) OR (%1=?)").arg(N), {QString(), QStringLiteral(" ")});
            return r.geklammert();
        }
        if (o == eMatchNichtLeer) {
            frag(QStringLiteral("(%1<>?) AND (%1<>?)").arg(N), {QString(), QStringLiteral(" ")});
            return r.geklammert();
        }
    } else if (istZahlenSpalte(c)) {
        // Number columns are compared through the numeric cast, so padding blanks and decimal
        // commas do not disturb ordering.
        const QString Z = alsZahl(N);
        const double x = strings().Str2Double(b);
        QString op, muster;
        // Equality allows a tolerance of one millionth: for 14.074 the bound range is 14.073999 to
        // 14.074001, which absorbs rounding of stored decimals. Empty and not empty compare the
        // cast with 0. Patterns and "contains" test the raw text.
        if (o == eMatchGleich)
            frag(Z + QStringLiteral(" <= ? AND ") + Z + QStringLiteral(" >= ?"),
                 {(x * 1e6 + 1) / 1e6, (x * 1e6 - 1) / 1e6});
        else if (o != eMatchInDatei && o != eMatchNichtInDatei && !(op = vergleichSql(o)).isEmpty())
            frag(Z + op + QLatin1Char('?'), {x});
        else if (o == eMatchLeer)
            frag(Z + QStringLiteral(" = 0"), {});
        else if (o == eMatchNichtLeer)
            frag(Z + QStringLiteral(" <> 0"), {});
        else if (musterSql(o, b, op, muster))
            frag(N + op + QLatin1Char('?'), {muster});
        else if (o == eMatchEnthaelt)
            frag(QStringLiteral("instr(") + N + QStringLiteral(",?)<>0"), {b});
        else if (o == eMatchEnthaeltNicht)
            frag(QStringLiteral("instr(") + N + QStringLiteral(",?)=0"), {b});
        return r.geklammert();
    }

    // Text columns compare UPPER(column) against the uppercased item, matching the in-memory rule
    // that ignores case.
    const QString U = QStringLiteral("UPPER(") + N + QLatin1Char(')');
    b = b.toUpper();
    QString op, muster;
    // The range form for "begins with" binds b and b + "zzzz". Lowercase "z" sorts above the
    // uppercase letters, so for "DL" every uppercased value from "DL" to "DLzzzz" is taken.
    if (!(op = vergleichSql(o)).isEmpty())
        frag(U + op + QLatin1Char('?'), {b});
    else if (o == eMatchLeer)
        frag(QStringLiteral("ifnull (") + U + QStringLiteral(",'') = ''"), {});
    else if (o == eMatchNichtLeer)
        frag(U + QStringLiteral(" <> ''"), {});
    else if (o == eMatchBeginntMit && !querytable && !strings().IstZahl(b, false) && !b.contains(QLatin1Char('%')))
        // A range instead of a pattern, so that the column's index serves.
        frag(QStringLiteral("(") + U + QStringLiteral(" >= ?) and (") + U + QStringLiteral(" <= ?)"),
             {b, b + QStringLiteral("zzzz")});
    else if (musterSql(o, b, op, muster))
        frag(U + op + QLatin1Char('?'), {muster});
    else if (o == eMatchEnthaelt)
        frag(QStringLiteral("instr(") + U + QStringLiteral(",?)>0"), {b});
    else if (o == eMatchEnthaeltNicht) {
        // A pattern with "%" selects the rows that do not match it, as the other negative operators do.
        if (b.contains(QLatin1Char('%')))
            frag(U + QStringLiteral(" NOT like ?"), {b});
        else
            frag(QStringLiteral("instr(") + U + QStringLiteral(",?)=0"), {b});
    }
    // An operator not handled above leaves r empty, and wrapping it keeps it empty.
    return r.geklammert();
}

namespace logbuch {

// Uppercases ASCII letters and turns characters below "0" and the listed punctuation into blanks,
// so words are compared without punctuation. Ä, Ö and Ü map to ä, ö and ü. Answers the length of
// the result.
int Aehnlich_Normalisiere(const QString& s, QString& n)
{
    n = s;
    for (QChar& c : n) {
        const char16_t u = c.unicode();
        if (u >= 'a' && u <= 'z')
            c = QChar(u - 32);
        else if (u < '0' || u == ':' || u == ';' || u == '<' || u == '=' || u == '>' || u == '[' || u == ']')
            c = QLatin1Char(' ');
        else if (u == 0x00C4)
            c = QChar(0x00E4);
        else if (u == 0x00D6)
            c = QChar(0x00F6);
        else if (u == 0x00DC)
            c = QChar(0x00FC);
        else if (u == 0x008E)
            c = QChar(0x0084);
    }
    return int(n.size());
}

// Scores how many n-character groups of A occur in H. Positions are 1-based and run from 1 to L -
// n.
int Aehnlich_NGramme(const QString& H, const QString& A, int L, int& getestet, int n)
{
    int treffer = 0;
    getestet = 0;
    int p = 1;
    while (p <= L - n) {
        const QString g = A.mid(p - 1, n);
        // A group whose second-to-last character is a blank, while its first is not, would span a
        // word end. It is skipped, and the walk jumps ahead by max(1, n - 2) positions.
        if (n >= 2 && g.size() >= n - 1 && g[n - 2] == QLatin1Char(' ') && g[0] != QLatin1Char(' ')) {
            p += qMax(1, n - 2);
            continue;
        }
        // Each tested group adds n to the weight tested and, when found in H, n to the result. The
        // two therefore share a scale, and their ratio is the share of groups found.
        getestet += n;
        if (H.contains(g)) ++treffer;
        ++p;
    }
    return treffer * n;
}

// Combines a 3-gram pass with a pass of 5-grams (for texts longer than 6 characters) or 2-grams.
// The percentage is the found weight over the tested weight of both passes.
bool Aehnlich_Prozent(const QString& s1, const QString& s2, uint8_t& prozent, QString& prozentText)
{
    prozent = 0;
    // The outputs are set to zero before any early return, so a refused comparison still leaves
    // them defined.
    prozentText = ToStrings::current().Str(0, 3);
    QString A, B;
    const int L = Aehnlich_Normalisiere(s1, A);
    Aehnlich_Normalisiere(s2, B);
    const int n = L > 6 ? 5 : 2;
    // The leading blank lets a group starting with a blank match at the start of B.
    const QString H = QLatin1Char(' ') + B;
    // A value with 252 or more characters after normalising is not scored and counts as not
    // similar.
    if (H.size() >= 253) return false;
    int t3 = 0, tn = 0;
    const int f3 = Aehnlich_NGramme(H, A, L, t3, 3);
    const int fn = Aehnlich_NGramme(H, A, L, tn, n);
    // Example: 6 of 10 tested 3-grams and 4 of 10 tested 2-grams found give (18 + 8) * 100 / (30 +
    // 20) = 52%. Nothing tested gives 0.
    const double p = (t3 + tn) > 0 ? double(f3 + fn) * 100.0 / double(t3 + tn) : 0.0;
    // Rounded and bounded to 0..255 so it fits the byte.
    prozent = uint8_t(qBound(0L, std::lround(p), 255L));
    prozentText = ToStrings::current().Str(int(prozent), 3);
    // 14% is the threshold for "similar".
    return p >= 14.0;
}

// The percentage and its text are computed but discarded; only the threshold answer is kept.
bool IstAehnlich(const QString& s1, const QString& s2)
{
    uint8_t p;
    QString t;
    return Aehnlich_Prozent(s1, s2, p, t);
}

} // namespace logbuch
