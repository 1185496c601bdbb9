/*
 * Reads and writes logbook fields for projects whose records come in several file types, and turns
 * stored text into display values through format strings. Logbuch_GetGlobCNr maps a global column
 * number to a field index, fetches it through Logbuch_GetFeld and fills gaps from related columns
 * or DBBlock fields. Logbuch_GetFeld picks the source by the layout's DateiTyp: foreign layouts go
 * through Logbuch_LeseFremd and Logbuch_FremdWandeln, type 5 through the A2000 record, and type 9
 * through the record's numbered entries or the call database. Logbuch_SetFeld writes back for
 * types 9, 1 and 6 and hands the changed record to the QSO object. Dates and times pass through
 * wandeln and dates().
 */
#include "logdb/Logbuch.h"
#include "core/Kurz.h"

#include "core/Cp1252.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "logdb/dbQSOBase.h"
#include "refdata/Prefixe.h"
#include "refdata/ToBaender.h"
#include "refdata/ToLocator.h"
#include "refdata/ToModi.h"
#include "refdata/dbCall.h"
#include "storage/dbProject.h"

#include <cmath>
#include <exception>
#include <memory>

namespace {

using kurz::dates;
using kurz::strings;

// The standard date pattern, used to read stored date entries and as the default output format.
const QString kDatum = QStringLiteral("dd.mm.yyyy");

QString basisCall(const QString& call)
{
    // Without the prefix table the call is only trimmed and upper-cased.
    return oPrefix ? oPrefix->CallAusCall(call) : call.trimmed().toUpper();
}

// The call-database field behind a derived column (empty for a column that has none).
QString callDBFeld(int spalte)
{
    // Columns 23 to 27 map to named fields; 51 to 56 give M1 to M6 and 79 to 82 give M7 to M10,
    // e.g. 53 gives M3 and 80 gives M8.
    switch (spalte) {
    case 23:
        return QStringLiteral("ExCall");
    case 24:
        return QStringLiteral("DIG");
    case 25:
        return QStringLiteral("AGCW");
    case 26:
        return QStringLiteral("MF");
    case 27:
        return QStringLiteral("CallBem");
    default:
        break;
    }
    if (spalte >= 51 && spalte <= 56) return QStringLiteral("M") + QString::number(spalte - 50);
    if (spalte >= 79 && spalte <= 82) return QStringLiteral("M") + QString::number(spalte - 72);
    return QString();
}

// Positions a call database on a base call: its current record when it already holds the call, else a search.
bool aufCall(TdbCall& db, const QString& basis, bool cache)
{
    // A match on the current record skips the search; an empty base call never matches here and
    // goes on to FindeCall.
    if (db.Call().compare(basis, Qt::CaseInsensitive) == 0 && !basis.isEmpty()) return true;
    return db.FindeCall(basis, cache);
}

enumTreiberTyp treiber(TdbQSOBase* qso)
{
    // Without a QSO object SQLite is assumed.
    return qso ? qso->getTreiberTyp() : eTreiberSQLite;
}

// Columns 57 and 58 come from the call note database: 57 is the note text and 58 a "C" flag when a
// note exists. Other columns read the mapped callbook field, through the caller's object when
// given or a temporary one, and apply the format F.
QString Logbuch_CallDBFeld(const TLogbuchHl& rec, int spalte, const QString& F, TdbCall* dbCall, TdbCall* dbCallNotiz,
                           TdbQSOBase* qso)
{
    // Entry 2 holds the call; it is reduced to its base call for the lookups.
    const QString basis = basisCall(rec.eintragWert(2));
    if (spalte == 57 || spalte == 58) {
        QString notiz;
        // A caller's note object is read as it stands, without checking which call it is on.
        if (dbCallNotiz) {
            notiz = dbCallNotiz->Notiz();
        } else if (!basis.isEmpty()) {
            TdbCall n(eCallCBNotiz, treiber(qso), eDBFlushNein);
            if (n.FindeCall(basis, true)) notiz = n.Notiz();
        }
        if (spalte == 57) return notiz;
        return notiz.isEmpty() ? QString() : QStringLiteral("C");
    }
    const QString feld = callDBFeld(spalte);
    if (feld.isEmpty() || basis.isEmpty()) return QString();
    std::unique_ptr<TdbCall> eigen;
    TdbCall* db = dbCall;
    if (!db) {
        // The temporary object lives only for this call and is created with eDBFlushNein.
        eigen = std::make_unique<TdbCall>(eCallCB, treiber(qso), eDBFlushNein);
        db = eigen.get();
    }
    // A call that is not found gives an empty value.
    if (!aufCall(*db, basis, true)) return QString();
    return Logbuch_FormatAnwenden(db->feld(feld), F);
}

// Writes a derived column into the callbook record of the block's base call. A caller's object is used
// only when its current record belongs to that call (else it is searched first), so the field never lands
// in another call's record.
bool Logbuch_CallDBSchreiben(const TLogbuchHl& rec, int spalte, TdbCall* dbCall, const QString& wert)
{
    const QString feld = callDBFeld(spalte);
    const QString basis = basisCall(rec.eintragWert(2));
    if (feld.isEmpty() || basis.isEmpty()) return false;
    if (dbCall) {
        if (!aufCall(*dbCall, basis, false)) return false;
        dbCall->setFeld(feld, wert);
        return true;
    }
    // Without a caller's object a temporary SQLite callbook object is searched and changed
    // directly, and its Change result is returned; with a caller's object the change is left to
    // the caller to store.
    TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
    if (!db.FindeCall(basis, false)) return false;
    db.setFeld(feld, wert);
    return db.Change(eDBChangeFast);
}

const TLogbuchHl* satz(TdbQSOBase* qso, const TLogbuchHl* rec)
{
    // An explicit record wins, then the QSO object's working record; null when neither is given.
    return rec ? rec : qso ? &qso->arbeitsSatz() : nullptr;
}

// The value of the last DBBlock field of the given names (empty when the layout has none).
QString fremdNachName(const TLogbuchHl& rec, TLLogbuchRef ll, std::initializer_list<const char*> namen)
{
    // All 52 field slots are scanned, so the last matching slot wins; 0 means none matched.
    int treffer = 0;
    for (int i = 1; i <= 52; ++i) {
        DBFeldRef f = Logbuch_DBFeld(ll, i);
        for (const char* n : namen)
            if (f.s() == QLatin1String(n)) treffer = i;
    }
    return treffer ? Logbuch_LeseFremd(rec, ll, treffer).trimmed() : QString();
}

QString zweiStellig(QString s)
{
    s = s.trimmed();
    // A single character gains a leading zero, e.g. "7" gives "07"; empty stays empty.
    return s.size() == 1 ? QLatin1Char('0') + s : s;
}

} // namespace

namespace {
// Applies one output format F to v. The cases are tried in order and the first that applies
// returns: BAND, a pure ",.9" mask, QRB distance, "-n" tail, dash counts, blank-spread masks, then
// the time formats and a final cut to F's length. alt selects the older reading of a single-dash
// count.
QString formatAnwenden(const QString& v, const QString& F, bool alt)
{
    // A single character keeps its blank; longer values are trimmed.
    QString r = v.size() > 1 ? v.trimmed() : v;
    if (F.isEmpty()) return r;
    if (F == QLatin1String("BAND"))
        return oBaender ? oBaender->Freq2BandName(v, enumBandname::eBandnameMitFrageZeichen) : QString();
    // A mask such as "999.99" becomes "###,##" for __Form; no later case applies to it, so the
    // result ends in the final cut to F's length.
    bool nurMaske = true;
    for (QChar c : F)
        nurMaske = nurMaske && (c == QLatin1Char(',') || c == QLatin1Char('.') || c == QLatin1Char('9'));
    if (nurMaske) {
        QString m = F;
        m.replace(QLatin1Char('9'), QLatin1Char('#')).replace(QLatin1Char('.'), QLatin1Char(','));
        r = strings().__Form(m, static_cast<long double>(strings().Str2Double(v))).trimmed();
    }
    // "QRB" followed by a 6-character locator gives the whole-number distance from it to a
    // 6-character v; every other QRB case gives an empty value.
    const int qrb = F.indexOf(QLatin1String("QRB"));
    if (qrb >= 0) {
        const QString L = F.mid(qrb + 3).trimmed();
        double entf = 0, beam = 0;
        if (oLocator && L.size() == 6 && v.trimmed().size() == 6 && oLocator->LocLoc2Entf(L, v.trimmed(), entf, beam))
            return strings().Str(static_cast<long double>(entf), 5, 0, QLatin1Char(','));
        return QString();
    }
    // Counts are valid only from 1 to 255.
    auto zahl = [](const QString& s, int& n) {
        bool ok = false;
        n = s.toInt(&ok);
        return ok && n > 0 && n < 256;
    };
    // "-n" returns r from character n on, e.g. "-3" on "ABCDE" gives "CDE".
    if (F.startsWith(QLatin1Char('-'))) {
        const QString rest = F.mid(1);
        int n;
        if (!rest.contains(QLatin1Char('-')) && zahl(rest, n)) return r.mid(n - 1);
    }
    // Two dashes pick one character: "x-2-" on "ABCDE" gives "B". With one dash the new form takes
    // the count before it ("3-" gives "ABC"), the older form the count after it ("x-3" gives
    // "ABC").
    const int m1 = F.indexOf(QLatin1Char('-'));
    if (m1 >= 0) {
        const int m2 = F.indexOf(QLatin1Char('-'), m1 + 1);
        int n;
        if (m2 >= 0) {
            if (zahl(F.mid(m1 + 1, m2 - m1 - 1), n)) return r.mid(n - 1, 1);
        } else if (zahl(alt ? F.mid(m1 + 1) : F.left(m1), n)) {
            // The older generation takes the count from behind the "-".
            return r.left(n);
        }
    }
    // Blanks in F are copied and every other character of F takes the next character of r, so "99
    // 99" on "1234" gives "12 34"; output stops when r runs out.
    if (F.contains(QLatin1Char(' '))) {
        const QString alt = r;
        QString neu;
        int k = 0;
        for (QChar c : F) {
            if (c == QLatin1Char(' ')) {
                neu += QLatin1Char(' ');
            } else {
                if (k >= alt.size()) break;
                neu += alt[k++];
            }
        }
        return neu;
    }
    // hhmm drops the first colon, and hhmmss drops up to two but only in the new form; the cut to
    // F's length follows, so "12:34" with hhmm gives "1234".
    if (F == QLatin1String("hhmm")) {
        r.remove(r.indexOf(QLatin1Char(':')) >= 0 ? r.indexOf(QLatin1Char(':')) : r.size(), 1);
    } else if (F == QLatin1String("hhmmss") && !alt) {
        for (int i = 0; i < 2; ++i) {
            const int k = r.indexOf(QLatin1Char(':'));
            if (k >= 0) r.remove(k, 1);
        }
    }
    return r.left(F.size());
}
} // namespace

QString Logbuch_FormatAnwenden(const QString& v, const QString& F)
{
    return formatAnwenden(v, F, false);
}
// The older form reads a single-dash count after the dash and leaves colons in place for hhmmss.
QString A2000_FormatAnwenden(const QString& v, const QString& F)
{
    return formatAnwenden(v, F, true);
}

namespace {

// The reading pattern and padding rule of a date field whose format is given by an example.
struct DatumsBeispiel
{
    // Two example spellings of a date format as stored in a layout; either one selects the pattern
    // and the padding.
    const char* beispiel1;
    const char* beispiel2;
    const char* muster;
    int polster; // 0 none; 1 "d.m.y" with ".", 2 the same with "/", 3 the same with "/" from 8 characters, 4 "y/m/d", 5
                 // "yyyy/m/d"
};
// Looked up by the layout field's Format text; the first entry whose examples match wins.
const DatumsBeispiel kBeispiele[] = {
    {"1.2.99", "1.2.21", "dd.mm.yy", 1},       {"01.02.99", "01.02.21", "DD.MM.yy", 0},
    {"01.02.19", "01.02.20", "DD.MM.yyyy", 0}, {"1/2/99", "1/2/21", "d/m/yy", 2},
    {"1/2/1999", "1/2/2021", "dd/mm/yyyy", 3}, {"01/02/99", "01/02/21", "DD/MM/yy", 0},
    {"01/02/19", "01/02/20", "DD/MM/yyyy", 0}, {"99/2/1", "21/2/1", "yy/mm/dd", 4},
    {"1999/2/1", "2021/2/1", "yyyy/mm/dd", 5}, {"99/02/01", "21/02/01", "yy/MM/DD", 0},
    {"99-02-01", "21-02-01", "yy-MM-DD", 0},   {"1999/02/", "2021/02/", "yyyy/MM/DD", 0},
    {"1999-02-", "2021-02-", "yyyy-MM-DD", 0}, {"010299", "010221", "MMDDyy", 0},
    {"310199", "310121", "DDMMyy", 0},         {"01021999", "01022021", "MMDDyyyy", 0},
    {"31011999", "31012021", "DDMMyyyy", 0},   {"19990201", "20210201", "yyyyMMDD", 0},
    {"990201", "990201", "yyMMDD", 0},
};

// A blank before character n (1-based) when character n + 1 is the separator.
void polsterVor(QString& v, int n, QChar trenner)
{
    // E.g. n = 1 on "1.2.99" finds "." at index 1 and inserts a blank at index 0, giving "
    // 1.2.99".
    if (v.size() > n && v[n] == trenner) v.insert(n - 1, QLatin1Char(' '));
}

// Pads one-digit parts so they sit where the pattern expects two digits. Type 1 on "1.2.99": a
// blank before the day gives " 1.2.99"; index 4 then holds ".", so a blank goes before the month,
// giving " 1. 2.99". Inputs shorter than the minimum length stay unchanged.
QString gepolstert(QString v, int art)
{
    switch (art) {
    case 1:
    case 2:
    case 3: {
        const QChar t = art == 1 ? QLatin1Char('.') : QLatin1Char('/');
        if (v.size() < (art == 3 ? 8 : 6)) return v;
        polsterVor(v, 1, t);
        polsterVor(v, 4, t);
        return v;
    }
    case 4:
        // E.g. "99/2/1": a blank before the month gives "99/ 2/1", whose 7 characters add one
        // before the day, giving "99/ 2/ 1".
        if (v.size() >= 6) {
            polsterVor(v, 4, QLatin1Char('/'));
            if (v.size() == 7) v.insert(6, QLatin1Char(' '));
        }
        return v;
    case 5:
        // The same for a four-digit year: "1999/2/1" becomes "1999/ 2/ 1".
        if (v.size() >= 8) {
            polsterVor(v, 6, QLatin1Char('/'));
            if (v.size() == 9) v.insert(8, QLatin1Char(' '));
        }
        return v;
    default:
        return v;
    }
}

// The conversion of a stored text by its field kind (art), stored format (eingabe) and width, then by the
// output format F.
QString wandeln(QString v, QChar art, QString eingabe, int breite, QString F, bool& IstDatum, int& IstDatumWert)
{
    // r starts as the plain formatted value, which stays the result for kinds that convert
    // nothing.
    QString r = Logbuch_FormatAnwenden(v, F);
    if (art == QLatin1Char('D')) {
        // The pattern is YYMMDD only for a field width of 6, else YYYYMMDD. Values that match
        // neither keep the formatted text and leave IstDatumWert unchanged, but still set
        // IstDatum.
        if (breite == 6 || v.size() == 6 || v.size() == 8) {
            const int d =
                dates().DateStringToDate(v, breite == 6 ? QStringLiteral("YYMMDD") : QStringLiteral("YYYYMMDD"));
            r = dates().DateToDateString(d, F.isEmpty() ? kDatum : F);
            IstDatumWert = d;
        }
        IstDatum = true;
        return r;
    }
    if (art == QLatin1Char('d')) {
        // An unknown Format text is used as the pattern itself, with no padding.
        QString muster = eingabe;
        for (const DatumsBeispiel& b : kBeispiele)
            if (eingabe == QLatin1String(b.beispiel1) || eingabe == QLatin1String(b.beispiel2)) {
                muster = QString::fromLatin1(b.muster);
                v = gepolstert(v, b.polster);
                break;
            }
        // The padding lines the digits up with the pattern's positions: only trailing blanks are dropped, so
        // that the padding before the day survives.
        while (v.endsWith(QLatin1Char(' ')))
            v.chop(1);
        const int d = dates().DateStringToDate(v, muster);
        IstDatum = true;
        IstDatumWert = d;
        return dates().DateToDateString(d, F.isEmpty() ? kDatum : F);
    }
    // A time with no output format defaults to hh:mm.
    if ((art == QLatin1Char('T') || art == QLatin1Char('t')) && F.isEmpty()) F = QStringLiteral("hh:mm");
    if (F.isEmpty() && eingabe.isEmpty()) return r;
    // A value like "12:34" is read as hh:mm, whatever the stored format says.
    if (v.size() == 5 && v[2] == QLatin1Char(':')) eingabe = QStringLiteral("hh:mm");
    if (eingabe.isEmpty()) return r;
    const QString aus = F.isEmpty() ? QStringLiteral("hh:mm") : F;
    QString t = v.trimmed();
    if (eingabe.contains(QLatin1Char('h')) || eingabe.contains(QLatin1Char('H'))) {
        // A colon pattern with a colon-less value gets one after the hour: "934" becomes "0934"
        // and then "09:34".
        if (eingabe.contains(QLatin1Char(':')) && !t.contains(QLatin1Char(':'))) {
            if (t.size() == 3) t.prepend(QLatin1Char('0'));
            t = t.left(2) + QLatin1Char(':') + t.mid(2, 2);
        }
        // When the value's length fits the other precision, the pattern is swapped, e.g. a
        // 4-character value under hhmmss is read as hhmm.
        QString muster = eingabe;
        if (t.size() == 4 && eingabe == QLatin1String("hhmmss"))
            muster = QStringLiteral("hhmm");
        else if (t.size() == 5 && eingabe == QLatin1String("hh:mm:ss"))
            muster = QStringLiteral("hh:mm");
        else if (t.size() == 6 && eingabe == QLatin1String("hhmm"))
            muster = QStringLiteral("hhmmss");
        else if (t.size() == 8 && eingabe == QLatin1String("hh:mm"))
            muster = QStringLiteral("hh:mm:ss");
        return dates().TimeToTimeString(dates().TimeStringToTime(t, muster), aus);
    }
    // Example spellings of time formats: "01:23" is two-digit hours, "1:23" one or two digits by
    // length, "0123" no colon.
    if (eingabe == QLatin1String("01:23"))
        return dates().TimeToTimeString(dates().TimeStringToTime(t, QStringLiteral("hh:mm")), aus);
    if (eingabe == QLatin1String("1:23")) {
        const QString m = t.size() == 4 ? QStringLiteral("H:mm") : QStringLiteral("HH:mm");
        return dates().TimeToTimeString(dates().TimeStringToTime(t, m), aus);
    }
    if (eingabe == QLatin1String("0123"))
        return dates().TimeToTimeString(dates().TimeStringToTime(t, QStringLiteral("hhmm")), aus);
    // Any other stored format is taken as a date pattern.
    const int d = dates().DateStringToDate(t, eingabe);
    IstDatum = true;
    IstDatumWert = d;
    return dates().DateToDateString(d, aus);
}

} // namespace

// Converts the program's own entries: index 1 is the date and index 44 the time. The date sets
// IstDatumWert even without F; with F both pass through wandeln as kinds d and t. Other indexes
// pass with no kind and no stored format.
QString Logbuch_DatumZeitWandeln(const QString& v0, int index, const QString& F, bool& IstDatum, int& IstDatumWert)
{
    QString v = v0;
    QChar art;
    QString eingabe;
    if (index == 1) {
        IstDatum = true;
        IstDatumWert = dates().DateStringToDate(v, kDatum);
        if (!F.isEmpty()) {
            art = QLatin1Char('d');
            eingabe = kDatum;
        }
    } else if (index == 44) {
        // Without F a 4-digit time gains its colon, e.g. "1234" gives "12:34".
        if (F.isEmpty() && !v.contains(QLatin1Char(':')) && v.size() == 4)
            v = v.left(2) + QLatin1Char(':') + v.right(2);
        if (!F.isEmpty()) {
            art = QLatin1Char('t');
            eingabe = QStringLiteral("hh:mm:ss");
        }
    }
    return wandeln(v, art, eingabe, 0, F, IstDatum, IstDatumWert);
}

QString Logbuch_FremdWandeln(const QString& v, TLLogbuchRef ll, int k, const QString& F, bool& IstDatum,
                             int& IstDatumWert)
{
    // Field numbers outside 1 to 52 or an invalid layout get only the output format.
    if (k < 1 || k > 52 || !ll.valid()) return Logbuch_FormatAnwenden(v, F);
    DBFeldRef f = Logbuch_DBFeld(ll, k);
    return wandeln(v, f.typ(), f.Format(), f.anz(), F, IstDatum, IstDatumWert);
}

// Extracts field k's raw text by the layout's file type: fixed widths (1), a length-prefixed line
// split by separator (2) or by widths (3), length-prefixed lines (6), or the whole used block
// split by separator (7, 14 to 16).
QString Logbuch_LeseFremd(const TLogbuchHl& rec, TLLogbuchRef ll, int k)
{
    if (k < 1 || k > 52 || !ll.valid()) return QString();
    auto feld = [&](int i) { return Logbuch_DBFeld(ll, i); };
    const int typ = ll.DateiTyp();
    const int used = rec.LBLaenge();
    // leererLetzter false applies type 2's rule below; true returns an empty last field as it is.
    auto getrennt = [&](const QByteArray& zeile, bool leererLetzter) {
        const char tr = char(cp1252::fromChar(ll.Trennz()));
        const QList<QByteArray> teile = zeile.split(tr);
        if (k <= teile.size()) {
            // A separator at the end of a line of type 2 repeats the field before it.
            if (!leererLetzter && k == teile.size() && k > 1 && teile.last().isEmpty())
                return cp1252::decode(teile[k - 2]);
            return cp1252::decode(teile[k - 1]);
        }
        return QString();
    };
    switch (typ) {
    case 1: {
        // Field 1 starts one byte into the block and each later field follows the widths before
        // it, e.g. widths 6 and 4 put field 3 at block offset 11.
        int pos = 2;
        for (int i = 1; i < k; ++i)
            pos += feld(i).anz();
        QByteArray b = rec.raw(TLogbuchHl::KopfLaenge + pos - 1, feld(k).anz());
        // NUL bytes read as blanks, so unwritten space trims away.
        b.replace('\0', ' ');
        return cp1252::decode(b).trimmed();
    }
    case 2:
    case 3: {
        // The first block byte gives the line's length, capped to the block.
        const int n = rec.blockByte(1);
        const QByteArray zeile = rec.raw(TLogbuchHl::KopfLaenge + 1, qMin(n, TLogbuchHl::BlockLaenge - 1));
        if (typ == 2) return getrennt(zeile, false);
        int pos = 0;
        for (int i = 1; i < k; ++i)
            pos += feld(i).anz();
        return cp1252::decode(zeile.mid(pos, feld(k).anz()));
    }
    case 6: {
        int p = 1;
        for (int i = 1; i < k; ++i) {
            p += rec.blockByte(p) + 1;
            if (p > TLogbuchHl::BlockLaenge) return QString();
        }
        const int l = rec.blockByte(p);
        return cp1252::decode(rec.raw(TLogbuchHl::KopfLaenge + p, qMin(l, TLogbuchHl::BlockLaenge - p))).trimmed();
    }
    case 7:
    case 14:
    case 15:
    case 16:
        // These types treat the whole used length as one separated line, starting at the block's
        // first byte.
        return getrennt(rec.raw(TLogbuchHl::KopfLaenge, used), true);
    default:
        return QString();
    }
}

// Reads column index for the project's layout from rec0 or the QSO object. Foreign layouts read
// and convert through DBBlock field index, type 5 uses the A2000 record for one logbook program
// only, and type 9 reads its own entry or, for a column with no internal index, the call database.
// IstDatum is reset first and set by the date conversions.
QString Logbuch_GetFeld(TdbProject* p, TdbQSOBase* qso, int index, const QString& F, enumLbWas was, bool& IstDatum,
                        int& IstDatumWert, const TLogbuchHl* rec0, TdbCall* dbCall, TdbCall* dbCallNotiz, bool sortKey)
{
    IstDatum = false;
    const TLogbuchHl* rec = satz(qso, rec0);
    if (!p || !rec) return QString();
    // This format marker yields an empty value before any lookup.
    if (F == QLatin1String("__QSLManager__")) return QString();
    TLLogbuchRef ll = p->getLLP();
    const int typ = ll.DateiTyp();
    Q_UNUSED(was);
    if (typ == 1 || typ == 2 || typ == 3 || typ == 6 || typ == 7 || (typ >= 14 && typ <= 16)) {
        if (index == 0) return QString();
        const QString r =
            Logbuch_FremdWandeln(Logbuch_LeseFremd(*rec, ll, index), ll, index, F, IstDatum, IstDatumWert);
        // Texts of fixed-width DOS records carry the DOS letters.
        return typ == 1 ? strings().Konv2MW(r) : r;
    }
    if (typ == 5) {
        if (ll.Logbuchprogramm() != QLatin1String("Polvane") || !qso) return QString();
        return Logbuch_GetQSOA2000(qso->getRecA2000(), index, F, IstDatum, IstDatumWert);
    }
    if (typ != 9) return QString();
    // An empty record (LBLaenge 0) gives empty for every type-9 column.
    if (index <= 0 || index > 255 || rec->LBLaenge() == 0) return QString();
    if (p->GlobCNr2Internindex(uint8_t(index)) == 0)
        return Logbuch_CallDBFeld(*rec, index, F, dbCall, dbCallNotiz, qso);
    int pos, len;
    // A column absent from the record gives empty.
    if (!rec->findeEintrag(uint8_t(index), pos, len)) return QString();
    QString r = Logbuch_DatumZeitWandeln(rec->eintragWert(uint8_t(index)), index, F, IstDatum, IstDatumWert);
    // For sorting, the QSO's date and time are appended after "::" as sort strings, so equal
    // values order by time.
    if (sortKey) {
        if (rec->hatEintrag(1) && rec->hatEintrag(44)) {
            const int d = dates().DateStringToDate(rec->eintragWert(1), kDatum);
            const int t = dates().TimeStringToTime(rec->eintragWert(44), QStringLiteral("hh:mm:ss"));
            r += QStringLiteral("::") + dates().DateToSortString(d, true) + dates().TimeToSortString(t, true);
        }
    }
    return r;
}

// Reads a global column with no format, no call database objects and no sort suffix.
QString Logbuch_GetGlobCNrFeld(TdbProject* p, TdbQSOBase* qso, uint8_t GlobCNr, const TLogbuchHl* rec, enumLbWas was)
{
    if (!p) return QString();
    bool d = false;
    int w = 0;
    return Logbuch_GetFeld(p, qso, p->GlobCNr2Feldindex(GlobCNr), QString(), was, d, w, rec, nullptr, nullptr, false);
}

// Maps global column c to a field and post-processes it: type 9 uses c itself except 14 to 16 and
// 28 to 44, other layouts ask the project. Empty values are filled from related fields, foreign
// calls get prefix and suffix from DBBlock, and mode (14) and band (15) end as one-character
// codes. Any std::exception gives an empty result.
QString Logbuch_GetGlobCNr(TdbProject* p, TdbQSOBase* qso, uint8_t c, enumLbWas was, const TLogbuchHl* rec,
                           TdbCall* dbCall, TdbCall* dbCallNotiz, bool sortKey)
{
    if (!p) return QString();
    try {
        TLLogbuchRef ll = p->getLLP();
        const int typ = ll.DateiTyp();
        const bool eigen = typ == 9;
        bool d = false;
        int w = 0;
        auto feld = [&](int idx, bool sk = false) {
            return Logbuch_GetFeld(p, qso, idx, QString(), was, d, w, rec, dbCall, dbCallNotiz, sk);
        };
        const int idx = eigen ? (c == 14 ? 16 : c == 28 ? 44 : c) : p->GlobCNr2Feldindex(c);
        QString r = feld(idx, sortKey);
        // Column 3 from foreign layouts is taken as an ADIF number and replaced by its DXCC text
        // when the table knows it.
        if (c == 3 && typ != 5 && !eigen && oPrefix) {
            const QString dx = oPrefix->ADIFNr2DXCC(r);
            if (!dx.isEmpty()) r = dx.trimmed();
        }
        if (r.trimmed().isEmpty()) {
            switch (c) {
            case 15:
            case 17: {
                // Band columns 15 and 17 fall back to the band of the frequency field (field 18 in
                // own records).
                const QString f = feld(eigen ? 18 : ll.FreqNr()).trimmed();
                if (!f.isEmpty() && oBaender) r = oBaender->Freq2BandName(f, enumBandname::eBandnameMitFrageZeichen);
                break;
            }
            case 18: {
                // Column 18 falls back to the band's frequency, with field 16 passed along.
                r = feld(ll.BandNr()).trimmed();
                if (!r.isEmpty() && oBaender) r = oBaender->BandName2FreqS(r, feld(16));
                break;
            }
            case 28:
            case 44:
            case 37:
                // Foreign layouts may split times into hour and minute fields; "9" and "5" give
                // "09:05", and column 44 adds ":00".
                if (typ != 5 && !eigen) {
                    const bool ende = c == 37;
                    const QString h =
                        zweiStellig(fremdNachName(*(satz(qso, rec)), ll, {ende ? "TIME_OFF_H" : "TIME_ON_H"}));
                    const QString m =
                        zweiStellig(fremdNachName(*(satz(qso, rec)), ll, {ende ? "TIME_OFF_M" : "TIME_ON_M"}));
                    if (!h.isEmpty() || !m.isEmpty())
                        r = h + QLatin1Char(':') + m + (c == 44 ? QStringLiteral(":00") : QString());
                }
                break;
            case 40:
                if (eigen) {
                    const QString f = feld(41).trimmed();
                    if (!f.isEmpty() && oBaender)
                        r = oBaender->Freq2BandName(f, enumBandname::eBandnameMitFrageZeichen);
                }
                break;
            case 50:
                r = feld(ll.CountyNr());
                break;
            default:
                break;
            }
        }
        // Foreign calls are rebuilt from DBBlock parts: prefix P, call C and suffix S give
        // "P/C/S".
        if (c == 2 && typ != 5 && !eigen && satz(qso, rec)) {
            const QString pre = fremdNachName(*satz(qso, rec), ll, {"CALLPREFIX"});
            const QString suf = fremdNachName(*satz(qso, rec), ll, {"SUFFIX", "CALLSUFFIX", "BESONDERES"});
            if (!pre.isEmpty()) r = pre + QLatin1Char('/') + r;
            if (!suf.isEmpty()) r = r + QLatin1Char('/') + suf;
        }
        // Column 22 and sort keys keep their blanks.
        if (c != 22 && !sortKey) r = r.trimmed();
        if (eigen) {
            switch (c) {
            // Column 28 is built from field 44: a one-digit hour gets a leading zero and seconds
            // are cut, so "9:05:00" gives "09:05"; midnight gives empty.
            case 28: {
                QString t = feld(44);
                if (t.size() >= 2 && t[1] == QLatin1Char(':')) t.prepend(QLatin1Char('0'));
                t = t.left(5);
                r = t == QLatin1String("00:00") ? QString() : t;
                break;
            }
            case 44:
                if (r == QLatin1String("00:00") || r == QLatin1String(":")) r.clear();
                break;
            case 37:
                if (r == QLatin1String("00:00") || r == QLatin1String(":")) r.clear();
                r = r.left(5);
                if (r == QLatin1String("00:00")) r.clear();
                break;
            // Column 68: zero reads as empty, then the value is left-padded to 6.
            case 68:
                if (r == QLatin1String("0")) r.clear();
                r = strings().LeftPad(r, 6);
                break;
            case 59: {
                // Column 59 is the autore of the record, else of the QSO object, else 0, as a
                // 6-wide number.
                const int n = rec ? rec->autore() : qso ? qso->getAutore() : 0;
                r = strings().Str(n, 6);
                break;
            }
            default:
                break;
            }
        }
        // Mode and band columns end as one-character codes; without the tables they are empty.
        if (c == 14) r = oModi ? strings().char2str(oModi->GetModeCode(r)) : QString();
        if (c == 15) r = oBaender ? strings().char2str(oBaender->BandName2Code(r)) : QString();
        return r;
    } catch (const std::exception&) {
        return QString();
    }
}

// Turns a display value into field k's stored format. D fields store YYMMDD or YYYYMMDD by width,
// times convert only when their format has an hour letter, and other formatted fields are read as
// dates.
QString Logbuch_DateiFormatWandeln(const QString& v, TLLogbuchRef ll, int k)
{
    if (k < 1 || k > 52 || !ll.valid()) return v;
    DBFeldRef f = Logbuch_DBFeld(ll, k);
    const QChar typ = f.typ();
    if (typ == QLatin1Char('D'))
        return dates().DateToDateString(dates().DateStringToDate(v, kDatum),
                                        f.anz() == 6 ? QStringLiteral("YYMMDD") : QStringLiteral("YYYYMMDD"));
    const QString format = f.Format();
    if (format.isEmpty()) return v;
    if (typ == QLatin1Char('T') || typ == QLatin1Char('t')) {
        if (!format.contains(QLatin1Char('h')) && !format.contains(QLatin1Char('H'))) return v;
        return dates().TimeToTimeString(dates().TimeStringToTime(v, QStringLiteral("hh:mm")), format);
    }
    return dates().DateToDateString(dates().DateStringToDate(v, kDatum), format);
}

// Line limit of label layouts by project name; unknown names get 50.
int Logbuch_LabelZeilen(const QString& projektName)
{
    static const char16_t* const neun[] = {u"Disketten", u"Sirdal", u"Polvane"};
    static const char16_t* const sechs[] = {u"Adresse doppelt", u"Adresse-doppelt"};
    static const char16_t* const zwei[] = {u"Einsch\u00fcbe", u"Ordner", u"H\u00e4ngeordner"};
    for (const char16_t* n : neun)
        if (projektName == QString::fromUtf16(n)) return 9;
    for (const char16_t* n : sechs)
        if (projektName == QString::fromUtf16(n)) return 6;
    for (const char16_t* n : zwei)
        if (projektName == QString::fromUtf16(n)) return 2;
    return 50;
}

namespace {

// File type 1: the field's bytes, blank-padded and cut to its width. Reports false, as the layout does.
bool schreibeFest(TLogbuchHl& rec, TLLogbuchRef ll, int k, const QString& v)
{
    if (k < 1 || k > 52) return false;
    int pos = 2;
    for (int i = 1; i < k; ++i)
        pos += Logbuch_DBFeld(ll, i).anz();
    const int anz = Logbuch_DBFeld(ll, k).anz();
    // A field that would end past the block is not written.
    if (pos - 1 + anz > TLogbuchHl::BlockLaenge) return false;
    // encodeLeft cuts to anz and the append pads back up, e.g. "AB" in a width of 4 becomes "AB
    // ".
    QByteArray b = cp1252::encodeLeft(Logbuch_DateiFormatWandeln(v, ll, k), anz);
    b.append(QByteArray(anz - b.size(), ' '));
    rec.setRaw(TLogbuchHl::KopfLaenge + pos - 1, b);
    return false;
}

// File type 6: line k replaced, the block rebuilt from lines 1 on up to the label's line limit. A line keeps
// at most 255 characters; lines that no longer fit into the block are left out.
bool schreibeLabel(TLogbuchHl& rec, TLLogbuchRef ll, int k, const QString& v, int grenze)
{
    if (k < 1 || k > 50) return false;
    QStringList zeilen;
    // All 50 lines are read first, so rewriting one line keeps the others.
    for (int i = 1; i <= 50; ++i)
        zeilen << Logbuch_LeseFremd(rec, ll, i).trimmed();
    zeilen[k - 1] = v;
    QByteArray block;
    for (int i = 0; i < qMin(grenze, 50); ++i) {
        const QByteArray z = cp1252::encodeLeft(zeilen[i], 255);
        // Each line costs one length byte plus its text.
        if (block.size() + 1 + z.size() > TLogbuchHl::BlockLaenge) break;
        block.append(char(z.size()));
        block.append(z);
    }
    // The rest of the block is zeroed, and LBLaenge is set to the bytes used.
    rec.setRaw(TLogbuchHl::KopfLaenge, block + QByteArray(TLogbuchHl::BlockLaenge - block.size(), '\0'));
    rec.setLBLaenge(int(block.size()));
    return true;
}

} // namespace

// Writes a value into the QSO's record for layouts 9, 1 and 6 and hands the record back through
// setRec whatever the write reports; other types return false and leave the record alone.
// Semicolons become commas first.
bool Logbuch_SetFeld(TdbProject* p, TdbQSOBase* qso, int index, TdbCall* dbCall, enumLbWas was, const QString& value)
{
    Q_UNUSED(was);
    if (!p || !qso) return false;
    QString v = value;
    v.replace(QLatin1Char(';'), QLatin1Char(','));
    TLLogbuchRef ll = p->getLLP();
    const int typ = ll.DateiTyp();
    TLogbuchHl rec = qso->getRecPv3();
    bool ok = false;
    if (typ == 9) {
        if (index <= 0 || index > 255) return false;
        // Columns with an internal index go into the record, cut to MaxWertLaenge; the others are
        // callbook fields.
        if (p->GlobCNr2Internindex(uint8_t(index)) > 0) {
            ok = rec.setzeEintrag(uint8_t(index), v.left(TLogbuchHl::MaxWertLaenge));
        } else {
            ok = Logbuch_CallDBSchreiben(rec, index, dbCall, v);
        }
    } else if (typ == 1) {
        ok = schreibeFest(rec, ll, index, v);
    } else if (typ == 6) {
        ok = schreibeLabel(rec, ll, index, v, Logbuch_LabelZeilen(p->Name()));
    } else {
        return false;
    }
    qso->setRec(rec);
    return ok;
}

// Tells whether text t carries a QSL mark. With a test character only that character counts.
// Column 12 gives 'J' for any confirmed character from the setup, column 13 for the send-request
// or any sent character; otherwise the null character.
QChar Logbuch_QSLZeichen(const QString& t, uint8_t c, QChar test)
{
    if (test != QChar(0)) return t.contains(test) ? test : QChar(0);
    if (!oSetups) return QChar(0);
    const ToSetupQSL* q = oSetups->getQSL();
    if (c == 12) {
        for (QChar ch : t)
            if (q->BestaetigtZeichen.contains(ch)) return QLatin1Char('J');
        return QChar(0);
    }
    if (c == 13) {
        if (q->QSLversenden[0] != QChar(0) && t.contains(q->QSLversenden[0])) return QLatin1Char('J');
        for (QChar g : q->QSLgesendet)
            if (g != QChar(0) && t.contains(g)) return QLatin1Char('J');
    }
    return QChar(0);
}

QChar Logbuch_QSLStatus(TdbProject* p, TdbQSOBase* qso, uint8_t c, const TLogbuchHl* rec, QChar test, enumLbWas was)
{
    // The column is read unformatted and with no sort suffix before the test.
    return Logbuch_QSLZeichen(Logbuch_GetGlobCNr(p, qso, c, was, rec, nullptr, nullptr, false), c, test);
}

QString Logbuch_QSLvia(const QString& call, int datum, int zeit, bool mitCallDB)
{
    Q_UNUSED(datum);
    Q_UNUSED(zeit);
    // datum and zeit are not used; without the call database nothing is looked up.
    if (!mitCallDB) return QString();
    TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
    return db.FindeCall(basisCall(call), true) ? db.feld(QStringLiteral("QSLvia")) : QString();
}

// Maps A2000 column numbers to the record's accessors, formatting text by the older rules;
// call-database columns search a temporary callbook object on each call.
QString Logbuch_GetQSOA2000(const TLogBuchA2000& a, int index, const QString& F, bool& istdatum, int& IstDatumWert)
{
    istdatum = false;
    const ToStrings& st = strings();
    auto text = [&](const QString& t) { return A2000_FormatAnwenden(t, F); };
    auto freq = [&](double f) {
        const int nk = oSetups ? oSetups->getWeitere()->AnzNachkomma : 0;
        // An empty frequency gives blanks of width 6 plus the decimals.
        if (f <= 0) return st.PadCut(QString(), 6 + nk, false);
        if (F == QLatin1String("BAND"))
            return oBaender ? oBaender->Freq2BandName(f, enumBandname::eBandnameNormal) : QString();
        // The default mask has five integer places, a comma and the configured decimals, e.g. 3
        // decimals give "#####,###".
        QString maske = F.isEmpty() ? QStringLiteral("#####,") + QString(nk, QLatin1Char('#'))
                                    : QString(F).replace(QLatin1Char('9'), QLatin1Char('#'));
        // Masks without a separator print the rounded whole number.
        const QString r = maske.contains(QLatin1Char(',')) || maske.contains(QLatin1Char('.'))
                              ? st.__Form(maske, static_cast<long double>(f))
                              : st.__LongIntForm(maske, int(std::lround(f)));
        // A given F trims the result; the default keeps its width.
        return F.isEmpty() ? r : r.trimmed();
    };
    auto callbuch = [&](const QString& feld) {
        TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
        return db.FindeCall(basisCall(a.amCall()), true) ? db.feld(feld) : QString();
    };
    auto notiz = [&] {
        TdbCall db(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
        return db.FindeCall(basisCall(a.amCall()), true) ? db.Notiz() : QString();
    };
    switch (index) {
    case 1:
        return text(a.amCall());
    case 2:
        istdatum = true;
        IstDatumWert = a.amDatum();
        return dates().DateToDateString(a.amDatum(), F.isEmpty() ? kDatum : F.left(40));
    case 3:
        return dates().TimeToTimeString(a.amUTCf(), F.isEmpty() ? QStringLiteral("hh:mm") : F);
    case 11: {
        const QString t = dates().TimeToTimeString(a.amUTCt(), F.isEmpty() ? QStringLiteral("hh:mm") : F);
        const bool nullZeit = oSetups && oSetups->getWeitere()->NullZeit;
        // An end time of 00:00 reads as empty unless the setup's NullZeit is on.
        return t == QLatin1String("00:00") && !nullZeit ? QString() : t;
    }
    case 4:
        return freq(logbuch::amFreq1(a));
    case 12:
        return freq(logbuch::amFreq2(a));
    case 47:
        return oBaender ? oBaender->Freq2BandName(logbuch::amFreq1(a), enumBandname::eBandnameNormal) : QString();
    case 5:
        return text(a.amMode());
    case 6:
        return text(a.amRSTs());
    case 7:
        return text(a.amRSTr());
    case 8:
        return text(a.amName());
    case 9:
        return text(Logbuch_QSLvia(a.amCall(), a.amDatum(), a.amUTCf(), true));
    case 10:
        return text(a.amRemarks_alt());
    case 13:
        return text(a.amSat());
    case 14:
        return text(a.amMyPwr_alt());
    case 15:
        return text(a.amLOC());
    case 16:
        return text(a.amMyAnt_alt());
    case 17:
        return text(a.amMyTRX_alt());
    case 18:
        return text(a.amDOK8());
    case 19:
        return text(a.amSpecial_alt());
    case 20:
        return text(a.amEigLoc());
    case 21:
        return text(a.amQTH());
    case 22:
        return st.char2str(a.amQSL_r());
    case 23:
        return st.char2str(a.amQSL_w());
    case 24:
        return a.amDXCC();
    case 26:
        return text(a.amState());
    case 27:
        return text(a.amIOTANr());
    case 28:
        return text(a._amRSTWKD());
    case 29:
        return text(a.amWAZ());
    case 30:
        return text(a.amITU());
    case 31:
        return text(a.amContinent());
    case 32:
        return text(a.amWAE());
    case 33:
        return text(callbuch(QStringLiteral("AGCW")));
    case 34:
        return text(callbuch(QStringLiteral("DIG")));
    case 35:
        return text(callbuch(QStringLiteral("ExCall")));
    case 36:
        return text(callbuch(QStringLiteral("MF")));
    case 37:
        return text(callbuch(QStringLiteral("CallBem")));
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
    case 43:
        // Columns 38 to 43 give M1 to M6.
        return text(callbuch(QStringLiteral("M") + QString::number(index - 37)));
    case 45:
        return notiz();
    case 46:
        return text(a.lcZus());
    case 49:
        // Column 49 flags with "C" that a note exists.
        return notiz().isEmpty() ? QString() : QStringLiteral("C");
    case 50:
        return a.amLocPref();
    case 51:
        return QString(QChar(a.selektiert()));
    case 52:
        return st.char2str(a.amFestDXCC());
    case 53:
        return a.amCountyKZ();
    default:
        return QString();
    }
}
