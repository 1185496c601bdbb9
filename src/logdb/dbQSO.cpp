/*
 * Wraps a QSO or logbook table of a project and keeps the project's stored record counters in step
 * with adds, deletes, clears, recounts and copies. Each write runs through mitFlush, which lends
 * this object's flush mode to the driver for that one operation. Counted changes are then written
 * back through projektSchreiben. Fields are read and written by global field number through the
 * Logbuch_ helpers, and LbSet adds rewrites that depend on the file type plus a derived field 68.
 * Searches first turn an enumSchluessel into a driver key number, then either call the base search
 * with padded ISAM keys or build a bound SQLite query in sucheGebunden.
 */
#include "logdb/dbQSO.h"
#include "core/Kurz.h"

#include "core/Messages.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "logdb/Logbuch.h"
#include "refdata/ToBaender.h"
#include "refdata/ToLocator.h"
#include "storage/SqliteDriver.h"
#include "storage/dbProject.h"

#include <sqlite3.h>

#include <cmath>
#include <vector>

namespace {

using kurz::dates;
using kurz::strings;
// Picture used with the dates() helpers wherever a date text is turned into a day number or built
// from one.
const QString kDatumsBild = QStringLiteral("dd.mm.yyyy");

// "dd.mm.yyyy" as "yyyymmdd", character by character.
QString ymd(const QString& d)
{
    return dates().DMY2YMD(d);
}
// Day arithmetic such as tag - 1 or tag + 1 is done on the number before this call, so the text
// always names a real calendar day in the eight-digit form the SQLite keys use.
QString ymdTag(int tag)
{
    return dates().DateToDateString(tag, QStringLiteral("yyyymmdd"));
}
// A time text without ":" cut to four characters.
QString hhmm(const QString& t)
{
    // Example: "12:34:56" loses its colons to "123456" and is cut to "1234".
    return QString(t).remove(QLatin1Char(':')).left(4);
}
QString minutenText(int m)
{
    // Minutes since midnight back to a zero-padded hhmm text, e.g. 545 gives 545 / 60 = 9 and 545
    // % 60 = 5, so "0905".
    return QStringLiteral("%1%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

// Binds parameter i, which is 1-based as SQLite requires. Floating values go in as double and
// integer kinds as int64. Every other type, including null or invalid variants, goes in as its
// string form.
void binde(sqlite3_stmt* st, int i, const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(st, i, v.toDouble());
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(st, i, v.toLongLong());
        break;
    default: {
        const QByteArray u = v.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because u is destroyed at
        // the end of this block, before the statement runs.
        sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

} // namespace

// Chooses the table kind from what the logbook is. For a temporary project, e is overwritten with
// eLbQSO through the reference, so the caller sees the changed value.
enumQSO TdbQSO::dateiArt(TdbProject* p, enumLbWas& e)
{
    if (p && p->GetTyp() == eProjectProjectTemp) e = eLbQSO;
    // A null project counts as not matching, so it gets the PV3 kinds rather than the A2000 kinds.
    const bool alt = p && p->LogbuchProgramm() == QLatin1String("Polvane");
    switch (e) {
    case eLbLog:
    case eLbExpLog:
    case eLbLog2:
    case eLbQsoEing:
    case eLbLabelLog:
        return alt ? eQSOLA2000 : eQSOLPV3;
    case eLbQSO2:
    case eLbExpQSO2:
        return eQSOQPv3_2;
    case eLbDXAW:
        return eQSOLDXAW;
    case eLbUndo:
        return eQSOLUndo;
    default:
        return alt ? eQSOQA2000 : eQSOQPV3;
    }
}

TdbQSO::TdbQSO(TdbProject* p, enumQSO aTyp, enumDBFlushMode flush_, const QString& DName, enumTreiberTyp TreiberTyp_,
               bool keinTest)
    : TdbQSOBase(p, aTyp, DName, TreiberTyp_, keinTest), flush(flush_)
{
    // This constructor receives no enumLbWas, so it sets eLbLog for eQSOLPv3_2. That makes
    // zaehlArt charge this table to the project's logbook counter.
    if (aTyp == eQSOLPv3_2) eLbWas = eLbLog;
}

// The base is built first, so dateiArt has already replaced e with eLbQSO for a temporary project
// by the time eLbWas(e) stores it.
TdbQSO::TdbQSO(TdbProject* p, enumLbWas e, enumDBFlushMode flush_, const QString& DName, enumTreiberTyp TreiberTyp_,
               bool keinTest)
    : TdbQSOBase(p, dateiArt(p, e), DName, TreiberTyp_, keinTest), flush(flush_), eLbWas(e)
{
}

enumProject TdbQSO::getProjectTyp() const
{
    // Without a fixed project the object behaves as an ordinary project.
    return dbProjectFest ? dbProjectFest->GetTyp() : eProjectProject;
}

bool TdbQSO::istGezaehlt() const
{
    // Only these kinds, and only with a fixed project, keep a stored counter. The A2000 kinds are
    // absent and are counted from the table itself in getAnzQSO.
    return dbProjectFest && (Typ == eQSOLPV3 || Typ == eQSOQPV3 || Typ == eQSOLPv3_2 || Typ == eQSOLDXAW ||
                             Typ == eQSOLUndo || Typ == eQSOLB6 || Typ == eQSOQPv3_2);
}

// Tells which project counter the table feeds: 1 for the logbook counter, 2 for the QSO counter, 0
// for none. eLbQSO falls under default and gets 2, while DXAW, Undo and the QSO2 kinds feed
// nothing even when istGezaehlt is true.
int TdbQSO::zaehlArt() const
{
    switch (eLbWas) {
    case eLbLog:
    case eLbExpLog:
    case eLbLog2:
    case eLbQsoEing:
    case eLbLabelLog:
        return 1;
    case eLbQSO2:
    case eLbExpQSO2:
    case eLbDXAW:
    case eLbUndo:
        return 0;
    default:
        return 2;
    }
}

// Changes only the in-memory project value; the caller decides whether to write it. The counter is
// clamped at zero, so a count of 0 with delta -1 stays 0.
void TdbQSO::zaehlerAendern(int delta)
{
    if (!istGezaehlt()) return;
    if (zaehlArt() == 1)
        dbProjectFest->setLogbuchAnzahl(qMax(0, dbProjectFest->LogbuchAnzahl() + delta));
    else if (zaehlArt() == 2)
        dbProjectFest->setQSOAnzahl(qMax(0, dbProjectFest->QSOAnzahl() + delta));
}

// The project is written with this table's flush mode, and its own mode is put back afterwards so
// later project writes are not affected.
void TdbQSO::projektSchreiben(enumDBChangeTyp fast, const QString& vonwo)
{
    if (!dbProjectFest) return;
    const enumDBFlushMode alt = dbProjectFest->getFlush();
    dbProjectFest->setFlush(flush);
    dbProjectFest->Change(fast, vonwo);
    dbProjectFest->setFlush(alt);
}

// Without a driver the operation is not run and false is returned. Otherwise the driver's previous
// flush mode is restored after op, whatever op returned.
template <class F> bool TdbQSO::mitFlush(F op)
{
    TdbTreiber* t = getDB();
    if (!t) return false;
    const enumDBFlushMode alt = getFlushPrim(t);
    setFlushPrim(t, flush);
    const bool ok = op();
    setFlushPrim(t, alt);
    return ok;
}

// The PV3 kinds answer from the project's stored counters without touching the table. A2000, DXAW
// and Undo count the used records of the open table. Any other kind gives 0.
int TdbQSO::getAnzQSO()
{
    switch (Typ) {
    case eQSOLPV3:
    case eQSOLPv3_2:
        return dbProjectFest ? dbProjectFest->LogbuchAnzahl() : 0;
    case eQSOQPV3:
    case eQSOQPv3_2:
        return dbProjectFest ? dbProjectFest->QSOAnzahl() : 0;
    case eQSOLA2000:
    case eQSOLDXAW:
    case eQSOLUndo:
    case eQSOQA2000:
        return getDB() ? UsedRecs() : 0;
    default:
        return 0;
    }
}

// The counter grows only after a successful add of a counted kind. The project is written only
// when MitProjectChange is set, so bulk adds can leave the in-memory counter to be written once by
// the caller.
bool TdbQSO::Add(enumDBAddTyp Fast, bool MitProjectChange)
{
    const bool ok = mitFlush([&] { return TdbQSOBase::Add(Fast); });
    if (ok && istGezaehlt() && zaehlArt() != 0) {
        zaehlerAendern(1);
        if (MitProjectChange) projektSchreiben(eDBChangeFast, QString());
    }
    return ok;
}

bool TdbQSO::Change(enumDBChangeTyp Fast)
{
    return mitFlush([&] { return TdbQSOBase::Change(Fast); });
}

// Unlike LoescheSchnell, this writes the project after every successful counted delete.
bool TdbQSO::Loesche()
{
    const bool ok = mitFlush([&] { return TdbBase::Loesche(); });
    if (ok && istGezaehlt() && zaehlArt() != 0) {
        zaehlerAendern(-1);
        projektSchreiben(eDBChangeFast, QString());
    }
    return ok;
}

// Leaves the project write to the caller. A zaehlArt of 0 needs no check here because
// zaehlerAendern changes nothing for it.
bool TdbQSO::LoescheSchnell()
{
    const bool ok = mitFlush([&] { return TdbBase::Loesche(); });
    if (ok && istGezaehlt()) zaehlerAendern(-1);
    return ok;
}

// After the base empties the table, the matching counter is set to 0 and the project is written
// with a standard change, not a fast one.
void TdbQSO::LeereTabelle(bool loeschen)
{
    if (!getDB()) return;
    TdbBase::LeereTabelle(loeschen);
    Clear();
    if (!istGezaehlt()) return;
    if (zaehlArt() == 1)
        dbProjectFest->setLogbuchAnzahl(0);
    else if (zaehlArt() == 2)
        dbProjectFest->setQSOAnzahl(0);
    dbProjectFest->Change(eDBChangeStd, QStringLiteral("TdbQSO.LeereTabelle"));
}

// Only an unfiltered count is the table's true total, so only an empty sqlzusatz corrects the
// stored counter. A filtered count is returned without touching the project.
int TdbQSO::Zaehle(const QString& sqlzusatz, const QString& distinct)
{
    if (!getDB()) return 0;
    const int n = TdbBase::Zaehle(sqlzusatz, distinct);
    if (sqlzusatz.isEmpty() && istGezaehlt()) {
        if (zaehlArt() == 1)
            dbProjectFest->setLogbuchAnzahl(n);
        else if (zaehlArt() == 2)
            dbProjectFest->setQSOAnzahl(n);
        dbProjectFest->Change(eDBChangeFast, QStringLiteral("TdbQSO.Zaehle"));
    }
    return n;
}

// ---- Field access

QString TdbQSO::LbGet(uint8_t Wert, TdbCall* dbCall, TdbCall* dbCallNotiz)
{
    // Reads the field with the given global number from the working record, using this table's
    // logbook kind to find where it lives.
    return Logbuch_GetGlobCNr(dbProjectFest, this, Wert, eLbWas, &arbeitsSatz(), dbCall, dbCallNotiz, false);
}

QString TdbQSO::Logbuch_GetQSOStr(int index, const QString& FormatString, bool& IstDatum, int& IstDatumWert,
                                  TdbCall* dbCall, TdbCall* dbCallNotiz)
{
    return Logbuch_GetFeld(dbProjectFest, this, index, FormatString, eLbWas, IstDatum, IstDatumWert, nullptr, dbCall,
                           dbCallNotiz, false);
}

bool TdbQSO::Logbuch_SetQSOStr(int index, const QString& qsostr, TdbCall* dbCall)
{
    return Logbuch_SetFeld(dbProjectFest, this, index, dbCall, eLbWas, qsostr);
}

// A missing locator service or a failed calculation gives distance 0. When field 29 contains
// LONGPATH in any case, the distance is taken from 40000. For example 1234.6 becomes 38765.4,
// which rounds to 38765 and is passed to Str with width 6.
QString TdbQSO::entfernungsText(const QString& a, const QString& b)
{
    double d = 0, beam = 0;
    if (!oLocator || !oLocator->LocLoc2Entf(a, b, d, beam)) d = 0;
    if (LbGet(29).toUpper().contains(QLatin1String("LONGPATH"))) d = 40000.0 - d;
    return strings().Str(qint64(std::nearbyint(d)), 6);
}

// Writes one field by global number and returns whether that write succeeded. The writes of
// derived field 68 further down do not change the result. Without a fixed project nothing is
// written.
bool TdbQSO::LbSet(uint8_t Wert, const QString& s0, TdbCall* dbCall)
{
    if (!dbProjectFest) return false;
    QString s = s0;
    const int D = dbProjectFest->DateiTyp();
    // Numbers 44 and 28 swap by text length: "12:34" given as 44 goes to 28, and "12:34:56" given
    // as 28 goes to 44.
    if (Wert == 44 && s.size() == 5)
        Wert = 28;
    else if (Wert == 28 && s.size() == 8)
        Wert = 44;
    // For file type 9, field 28 always becomes 44. Even "12:34" moved to 28 by the swap above
    // comes back here as 44 with the text "12:34:00".
    if (D == 9 && Wert == 28) {
        Wert = 44;
        if (s.size() == 5) s += QStringLiteral(":00");
    }
    int idx = dbProjectFest->GlobCNr2Feldindex(Wert);
    if (D == 9) {
        // Under file type 9, a value for field 17 is stored in field 18's column after the band
        // name is turned into a frequency text.
        if (Wert == 17) {
            idx = dbProjectFest->GlobCNr2Feldindex(18);
            s = oBaender ? oBaender->BandName2FreqS(s) : s;
        } else if (Wert == 18) {
            // The decimal point becomes a comma before the number test. Text that is still not a
            // number is looked up as a frequency name and replaced only when the lookup gives a
            // frequency above 0.
            s.replace(QLatin1Char('.'), QLatin1Char(','));
            if (!s.isEmpty() && !strings().IstZahl(s, false) && oBaender) {
                const double f = oBaender->FreqName2Freq(s);
                if (f > 0) s = strings().FloatToStr(static_cast<long double>(f));
            }
        } else if (Wert == 66) {
            // Field 66 is cut to 250 characters only when the setups allow it or the global call
            // equals one configured value; otherwise it is kept whole.
            if ((oSetups && oSetups->pv7erlaubt) || (oSetups && oSetups->GetGlobCall() == QLatin1String("DO9VA")))
                s = s.left(250);
        }
    }
    bool ergebnis;
    bool d = false;
    int dw = 0;
    // An unchanged value is not written again and counts as success. Type 5 field 36 is the one
    // case written whether or not it differs.
    if (D == 5 && Wert == 36) {
        ergebnis = Logbuch_SetQSOStr(idx, s, dbCall);
    } else if (Logbuch_GetQSOStr(idx, QString(), d, dw) != s) {
        ergebnis = Logbuch_SetQSOStr(idx, s, dbCall);
    } else {
        ergebnis = true;
    }
    // Under file type 9, a write of field 6, 49 or 42 recomputes field 68 from field 42 and the
    // other locator. A blank value, or the one fixed four-character value, clears field 68
    // instead.
    if (D == 9) {
        const QString t = s.trimmed();
        const bool ohne = t.isEmpty() || t == QLatin1String("JO51");
        if (Wert == 6) {
            if (ohne)
                Logbuch_SetQSOStr(68, QString());
            else if (const QString eig = LbGet(42); !eig.isEmpty())
                Logbuch_SetQSOStr(68, entfernungsText(eig, s));
        } else if (Wert == 49 && LbGet(6).isEmpty()) {
            if (ohne)
                Logbuch_SetQSOStr(68, QString());
            else if (const QString eig = LbGet(42); LbGet(3) != QLatin1String("DL") && !eig.isEmpty())
                Logbuch_SetQSOStr(68, entfernungsText(eig, s));
        } else if (Wert == 42) {
            // Here only a blank value clears field 68. Field 6 is preferred as the second locator,
            // and field 49 is used when field 6 is empty.
            if (t.isEmpty()) {
                Logbuch_SetQSOStr(68, QString());
            } else {
                QString loc = LbGet(6);
                if (loc.isEmpty()) loc = LbGet(49);
                if (!loc.isEmpty() && LbGet(3) != QLatin1String("DL")) Logbuch_SetQSOStr(68, entfernungsText(s, loc));
            }
        }
    }
    return ergebnis;
}

// Finds the first of fields 1 to 52 whose database name equals wert without regard to case. With
// no match, index 0 is still passed on to the field reader.
QString TdbQSO::getADIFPrim(const QString& wert)
{
    if (!dbProjectFest) return QString();
    TLLogbuchRef ll = dbProjectFest->getLLP();
    int idx = 0;
    const QString w = strings().AnsiUpperCase(wert);
    for (int i = 1; i <= 52 && idx == 0; ++i) {
        DBFeldRef f = Logbuch_DBFeld(ll, i);
        if (strings().AnsiUpperCase(f.s()) == w) idx = i;
    }
    bool d = false;
    int dw = 0;
    return Logbuch_GetQSOStr(idx, QString(), d, dw);
}

QString TdbQSO::getQSOA2000(int index, const QString& FormatString, bool& istdatum, int& IstDatumWert)
{
    return Logbuch_GetQSOA2000(getRecA2000(), index, FormatString, istdatum, IstDatumWert);
}

// ---- QSL marks

namespace {
// Removes only the first occurrence, e.g. 'N' taken from "NY" leaves "Y".
void ersteEntfernen(QString& T, QChar c)
{
    const int i = T.indexOf(c);
    if (i >= 0) T.remove(i, 1);
}
} // namespace

QChar TdbQSO::getQSLRS(uint8_t Wert, QChar check)
{
    return Logbuch_QSLZeichen(strings().FastUpperCase(LbGet(Wert)), Wert, check.toUpper());
}

// Same test as getQSLRS, but read from the record pc instead of the working record.
QChar TdbQSO::getQSLRS_Prim(uint8_t Wert, QChar check, const TLogbuchHl* pc)
{
    if (!dbProjectFest) return QChar(0);
    const QString T =
        strings().FastUpperCase(Logbuch_GetGlobCNr(dbProjectFest, this, Wert, eLbWas, pc, nullptr, nullptr, false));
    return Logbuch_QSLZeichen(T, Wert, check.toUpper());
}

// Sets mark c in field Wert, and afterwards removes mark d if one is given. If c is already
// present, nothing is written at all, so d is not removed either.
void TdbQSO::setQSLRS(uint8_t Wert, QChar c, QChar d)
{
    c = c.toUpper();
    d = d.toUpper();
    QString T = strings().FastUpperCase(LbGet(Wert));
    if (c != QChar(0) && T.contains(c)) return;
    const QChar N = QLatin1Char('N');
    const ToSetupQSL* q = oSetups ? oSetups->getQSL() : nullptr;
    // Puts c in place of the first mark found, trying the candidates in the order given. A zero
    // candidate, as given when no setups exist, is skipped. If none is found, c is put in front.
    auto ersetze = [&](std::initializer_list<QChar> reihe) {
        for (QChar x : reihe) {
            const int i = x == QChar(0) ? -1 : T.indexOf(x);
            if (i >= 0) {
                T[i] = c;
                return;
            }
        }
        T.prepend(c);
    };
    // Removes only the first mark found, taking the candidates in order, and does nothing if none
    // is present.
    auto loesche = [&](std::initializer_list<QChar> reihe) {
        for (QChar x : reihe) {
            const int i = x == QChar(0) ? -1 : T.indexOf(x);
            if (i >= 0) {
                T.remove(i, 1);
                return;
            }
        }
    };
    // A zero or a space as c means the mark is to be cleared rather than set.
    const bool leer = c == QChar(0) || c == QLatin1Char(' ');
    if (Wert == 12) {
        // Example, with B configured as 'Y': T "N" and c 'Y' first drops the N, leaving an empty
        // T. That T equals neither B nor N, and ersetze finds neither, so c is prepended and gives
        // "Y". T "NX" would become "YX" the same way.
        const QChar B = q ? q->QSLbestaetigt[0].toUpper() : QChar(0);
        if (c != N && c == B && T.contains(N)) ersteEntfernen(T, N);
        if (leer) {
            if (T == QString(B) || T == QString(N))
                T.clear();
            else
                loesche({B, N});
        } else if (c == N || c == B) {
            if (T == QString(B) || T == QString(N))
                T = QString(c);
            else
                ersetze({B, N});
        } else {
            T += c;
        }
    } else if (Wert == 13) {
        const QChar V = q ? q->QSLversenden[0].toUpper() : QChar(0);
        const QChar G = q ? q->QSLgesendet[0].toUpper() : QChar(0);
        const QChar A = q ? q->QSLsentAutoQSL.toUpper() : QChar(0);
        if (c != N && (c == V || c == G) && T.contains(N)) ersteEntfernen(T, N);
        // A field holding exactly one of these marks is replaced whole or emptied whole; otherwise
        // only the first matching mark is touched.
        const bool einzeln = T == QString(V) || T == QString(G) || T == QString(A) || T == QString(N);
        if (leer) {
            if (einzeln)
                T.clear();
            else
                loesche({V, G, A, N});
        } else if (c == N || c == A || c == V || c == G) {
            if (einzeln)
                T = QString(c);
            else
                ersetze({V, G, A, N});
        } else {
            T += c;
        }
    }
    // Fields other than 12 and 13 come here unchanged, so for them only the removal of d is
    // applied.
    if (d != QChar(0)) ersteEntfernen(T, d);
    LbSet(Wert, T);
    LbGet(Wert);
}

// ---- Copies

int TdbQSO::zeilenZahl()
{
    // Counts the rows straight through the SQLite handle, bypassing the base class. It gives 0
    // without a SQLite driver or when the query fails, and finalizing a null statement is
    // harmless.
    TdbTreiber* t = getDB();
    if (!t || !t->SqLiteTreiber) return 0;
    sqlite3* db = t->SqLiteTreiber->connection()->handle();
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = "SELECT COUNT(*) FROM " + t->SqLiteTreiber->tabelleName().toUtf8();
    int n = 0;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return n;
}

// a is this table's logbook kind and b that of db2. Later assignments override earlier ones, and
// when no rule matches an empty wer is passed on.
bool TdbQSO::CopyAddSQL(TdbQSO* db2, const QString& zusatz)
{
    if (TreiberTyp != eTreiberSQLite || !db2) return false;
    const enumLbWas a = eLbWas, b = db2->getLbWas();
    const bool ebg = a == eLbFiEingereicht || a == eLbFiBestaetigt || a == eLbFiGesperrt;
    const bool dip = a == eLbFiVorauswahl || a == eLbFiAuswahl;
    const bool bEbg = b == eLbFiEingereicht || b == eLbFiBestaetigt || b == eLbFiGesperrt;
    QString wer;
    if (a == eLbQSO || a == eLbQSO2) wer = QStringLiteral("QSO");
    if (ebg && b == eLbFiGesamt) wer = QStringLiteral("LOG2DIPEBG");
    if (ebg && (b == eLbFiVorauswahl || b == eLbFiAuswahl)) wer = QStringLiteral("DIP2DIPEBG");
    if (dip && b == eLbFiGesamt) wer = QStringLiteral("LOG2DIP");
    if (dip && bEbg) wer = QStringLiteral("DIPEBG2DIP");
    return CopyAddSQLPrim(db2, wer, zusatz);
}

// The fast path needs SQLite on both sides, a TdbQSO source, an add and schnell. Everything else
// copies one record through the record buffer and then adds, changes or only loads it as wie says.
bool TdbQSO::CopyFrom(TdbBase* d, enumDBcopyWie wie, bool schnell, const QString& Zusatz, bool MitProjectChange)
{
    if (!dbProjectFest || !d) return false;
    auto* q = dynamic_cast<TdbQSO*>(d);
    if (wie == eDBcopyAdd && TreiberTyp == eTreiberSQLite && d->getTreiberTyp() == eTreiberSQLite && q && schnell) {
        const int vorher = zeilenZahl();
        const bool ok = CopyAddSQL(q, Zusatz);
        // The count grows by the rows the copy added, however many they were.
        if (istGezaehlt() && zaehlArt() != 0) {
            // The counter follows the real row difference and not ok: 100 rows before and 130
            // after adds 30, and a failed copy that added nothing adds 0.
            zaehlerAendern(zeilenZahl() - vorher);
            if (MitProjectChange) projektSchreiben(eDBChangeFast, QString());
        }
        return ok;
    }
    auto* qb = dynamic_cast<TdbQSOBase*>(d);
    if (!qb) return false;
    // For file type 5 the A2000 record is taken over whole.
    if (dbProjectFest->DateiTyp() == 5) {
        Clear();
        setRec(qb->getRecA2000());
    } else {
        // The target's value is read before Clear and is put onto the copied record below, except
        // for the QSO and DXAW kinds under file type 9.
        const int autore = getAutore();
        if (wie == eDBcopyAdd) Clear();
        // The source's raw bytes go straight into the driver's record and are added there. The
        // function returns at that point, so neither the counter nor the wie switch below is
        // reached.
        if (TreiberTyp == eTreiberSQLite && d->getTreiberTyp() == eTreiberIsam) {
            TdbTreiber* t = getDB();
            ByteRecord* b = t ? t->trGetPRec(false) : nullptr;
            if (!b) return false;
            b->assign(qb->getRecPv3().bytes());
            return t->trAdd(eDBAddStd, 0);
        }
        TLogbuchHl r = qb->getRecPv3();
        const int typ = dbProjectFest->DateiTyp();
        if (!(typ == 9 && (Typ == eQSOQPV3 || Typ == eQSOQPv3_2 || Typ == eQSOLDXAW))) r.setAutore(autore);
        TLLogbuchRef ll = dbProjectFest->getLLP();
        // The record length depends on the file type. Type 1 takes the project's record length.
        // Types 2 and 3 take block byte 1 plus one, so a byte of 40 gives 41.
        if (typ == 1)
            r.setLBLaenge(ll.Satzlaenge());
        else if (typ == 2 || typ == 3)
            r.setLBLaenge(r.blockByte(1) + 1);
        else if (typ == 6) {
            int p = 1;
            // Example: a zero at byte 5 leaves p at 5, so the length is 5.
            while (p <= TLogbuchHl::BlockLaenge && r.blockByte(p) != 0)
                ++p;
            // A label block without a zero byte is used whole.
            r.setLBLaenge(qMin(p, TLogbuchHl::BlockLaenge));
        }
        setRec(r);
    }
    // eDBcopyAdd with schnell adds fast and leaves the project unwritten; without schnell it adds
    // normally and writes the project. eDBcopyPrim only leaves the record loaded in the buffer.
    switch (wie) {
    case eDBcopyAdd:
        return schnell ? Add(eDBAddFast, false) : Add(eDBAddStd, true);
    case eDBcopyAddFastChecked:
        return Add(eDBAddFastChecked, false);
    case eDBcopyChange:
        return Change(schnell ? eDBChangeFast : eDBChangeStd);
    case eDBcopyPrim:
        return true;
    }
    return false;
}

// ---- Keys and searches

uint8_t TdbQSO::Schluessel2key(enumSchluessel e)
{
    // Turns a search kind into a driver key number, with 0 meaning there is no key. The rule
    // depends on the project's logbook program name: one value indexes kAlt by e; four further
    // values go through the project's column-to-key map; every other value is looked up by field
    // name.
    if (!dbProjectFest) return 0;
    const QString prog = dbProjectFest->LogbuchProgramm();
    static const int kAlt[] = {1, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 16, 12, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    static const int kSpalte[] = {0,  1,  2,  7,  3,  11, 8,  6,  9,  4,  5,  10, 0,  0,
                                  38, 69, 21, 60, 61, 62, 63, 64, 65, 75, 76, 77, 78, 83};
    static const char* const kName[] = {nullptr,      "QSO_DATE", "CALL",  "DARC_DOK", "DXCC_PFX", "WAE",   "STATE",
                                        "GRIDSQUARE", "CNTY",     "CQZ",   "CONT",     "IOTA",     nullptr, nullptr,
                                        nullptr,      nullptr,    nullptr, nullptr,    nullptr,    nullptr, nullptr,
                                        nullptr,      nullptr,    nullptr, nullptr,    nullptr,    nullptr, nullptr};
    if (prog == QLatin1String("Polvane")) return uint8_t(kAlt[e]);
    if (prog == QLatin1String("Polvane3") || prog == QLatin1String("Polvane4") || prog == QLatin1String("Polvane5") ||
        prog == QLatin1String("Polvane6")) {
        // These three kinds have fixed key numbers; every other kind maps its column from kSpalte.
        if (e == eKAll) return 1;
        if (e == eKDxccQSLrBCMCDatum) return 2;
        if (e == eKDxccQSLrMCBCDatum) return 3;
        const bool egb = eLbWas == eLbFiEingereicht || eLbWas == eLbFiBestaetigt || eLbWas == eLbFiGesperrt;
        const int k = dbProjectFest->GlobCNr2KeyNr_neu(kSpalte[e], egb);
        // A column the project keeps no key on has no key number.
        return k > 0 && k < 256 ? uint8_t(k) : 0;
    }
    if (e == eKAll) return 1;
    // Kinds without a field name in kName have no key under this rule.
    if (!kName[e]) return 0;
    TLLogbuchRef ll = dbProjectFest->getLLP();
    int p = 0;
    // The loop does not stop, so when two fields share the name, the last of them is the one used.
    for (int i = 1; i <= 52; ++i) {
        DBFeldRef f = Logbuch_DBFeld(ll, i);
        if (f.s() == QLatin1String(kName[e])) p = i;
    }
    if (p == 0) return 0;
    const bool lb = zaehlArt() == 1;
    const int off = lb ? TLLogbuch::Off::_LBSchluessel : TLLogbuch::Off::_QSOSchluessel;
    // The logbook or QSO key table is scanned in order. A slot holding p gives key i + 1, so slot
    // 3 gives key 4. The first empty slot is claimed for p. If all 52 slots hold other fields, the
    // result is 0.
    for (int i = 1; i <= 52; ++i) {
        const int eintrag = ll.u8(off + i - 1);
        if (eintrag == p) return uint8_t(i + 1);
        if (eintrag == 0) {
            // A new key for the field: the table is opened again with the changed definition.
            TdbTreiber* dummy = nullptr;
            oDatQSO->Close(dbProjectFest, {Typ}, true, TreiberLocal, eTreiberSQLite);
            ll.setU8(off + i - 1, uint8_t(p));
            if (lb)
                ll.setLBIndexe(ll.LBIndexe() + 1);
            else
                ll.setQSOIndexe(ll.QSOIndexe() + 1);
            // The project is written between Close and Open so that the reopened table is built
            // from the changed key table.
            dbProjectFest->Change(eDBChangeFast, QString());
            oDatQSO->Open(dbProjectFest, {Typ}, TreiberLocal, eTreiberSQLite);
            Q_UNUSED(dummy);
            return uint8_t(i + 1);
        }
    }
    return 0;
}

// An unknown key gives false without the driver being asked.
bool TdbQSO::Erste(enumSchluessel e, enumDBLimitTyp dbLimit, const QString& SQLZusatz)
{
    const uint8_t k = Schluessel2key(e);
    return k != 0 && TdbBase::Erste(k, dbLimit, SQLZusatz);
}

bool TdbQSO::Letzte(enumSchluessel e, enumDBLimitTyp dbLimit)
{
    const uint8_t k = Schluessel2key(e);
    return k != 0 && TdbBase::Letzte(k, dbLimit);
}

// Builds a query of the form SELECT hrowID ... WHERE ... ORDER BY sort key LIMIT 1 and loads the
// one row found with FindByRef. Key parts split at "||" are matched against the sort key's columns
// in order. Every part but the last is compared with =. The last uses = when exakt, LIKE when it
// contains %, and >= otherwise. For example, "X||Y" over columns Call and Datum gives "Call = ?
// AND Datum >= ?".
bool TdbQSO::sucheGebunden(int keyNr, const QString& key, const TSqlBedingung& bedingung, bool exakt)
{
    TdbTreiber* t = getDB();
    if (!t || !t->SqLiteTreiber) return false;
    TSqLiteDriver* drv = t->SqLiteTreiber;
    QStringList spalten;
    for (QString c : drv->sortKey(keyNr).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        c = c.trimmed();
        // The DESC marker is cut off so the bare column name can be used in WHERE; ORDER BY still
        // gets the full sort key.
        if (c.endsWith(QLatin1String(" DESC"))) c.chop(5);
        spalten << c;
    }
    if (spalten.isEmpty()) return false;
    // An empty key adds no key conditions, so only the extra condition, if there is one, limits
    // the first row in sort order. Parts beyond the number of columns are ignored.
    const QStringList teile = key.isEmpty() ? QStringList() : key.split(QStringLiteral("||"));
    QStringList wo;
    QVariantList werte;
    for (int i = 0; i < teile.size() && i < spalten.size(); ++i) {
        const bool letzter = i == teile.size() - 1 || i == spalten.size() - 1;
        const QString op = !letzter || exakt                     ? QStringLiteral(" = ?")
                           : teile[i].contains(QLatin1Char('%')) ? QStringLiteral(" LIKE ?")
                                                                 : QStringLiteral(" >= ?");
        wo << spalten[i] + op;
        werte << teile[i];
    }
    // The extra condition is bracketed so that an OR inside it cannot loosen the key conditions,
    // and its values are bound after the key values.
    if (!bedingung.leer()) {
        wo << QLatin1Char('(') + bedingung.sql + QLatin1Char(')');
        werte += bedingung.werte;
    }
    QString sql = QStringLiteral("SELECT hrowID FROM ") + drv->tabelleName();
    if (!wo.isEmpty()) sql += QStringLiteral(" WHERE ") + wo.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY ") + drv->sortKey(keyNr) + QStringLiteral(" LIMIT 1");
    sqlite3* db = drv->connection()->handle();
    sqlite3_stmt* st = nullptr;
    qint64 id = -1;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
        for (int i = 0; i < werte.size(); ++i)
            binde(st, i + 1, werte[i]);
        if (sqlite3_step(st) == SQLITE_ROW) id = sqlite3_column_int64(st, 0);
    }
    sqlite3_finalize(st);
    // No row, or a query that failed to prepare, gives false and leaves the current record alone.
    if (id < 0) return false;
    return FindByRef(id);
}

bool TdbQSO::Search_(enumSchluessel e, const QString& Wert, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                     const TSqlBedingung& b)
{
    const uint8_t k = Schluessel2key(e);
    if (k == 0) return false;
    // A search with a bound condition only works on SQLite and returns false on ISAM. It is exact
    // only when dbLimit is eDBLimitAll.
    if (!b.leer()) return TreiberTyp == eTreiberSQLite && sucheGebunden(k, Wert, b, dbLimit == eDBLimitAll);
    return TdbBase::Search(Wert, k, dbLimit, gleich, QString());
}

bool TdbQSO::Search2_(enumSchluessel e, const QString& Wert, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                      const TSqlBedingung& b)
{
    const uint8_t k = Schluessel2key(e);
    if (k == 0) return false;
    // Unlike Search_, the last key part is never compared exactly here, so a bound search starts
    // at the first row at or after Wert.
    if (!b.leer()) return TreiberTyp == eTreiberSQLite && sucheGebunden(k, Wert, b, false);
    return TdbBase::Search(Wert, k, dbLimit, gleich, QString());
}

QString TdbQSO::callTeil(const QString& call) const
{
    // ISAM keys are fixed-width, so the call part is passed through PadCut with width 14 there.
    const QString h = oPrefix ? oPrefix->CallAusCall(call) : call.trimmed().toUpper();
    return TreiberTyp == eTreiberIsam ? strings().PadCut(h, 14, true) : h;
}

bool TdbQSO::searchFeld(enumSchluessel e, const QString& wert, int isamBreite, enumDBLimitTyp dbLimit,
                        enumDBSearch gleich, const TSqlBedingung& b)
{
    const QString w = TreiberTyp == eTreiberIsam ? strings().PadCut(wert, isamBreite, true) : wert;
    return Search_(e, w, dbLimit, gleich, b);
}

bool TdbQSO::SearchCall_(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const TSqlBedingung& b)
{
    // eQSOLB6 searches key 2. On SQLite the condition Fe1 = s is put in front of the caller's
    // condition; on ISAM the caller's condition is not used.
    if (Typ == eQSOLB6) {
        TSqlBedingung fe{QStringLiteral("(Fe1 = ?)"), {s}};
        fe.anhaengen(b, QStringLiteral(" AND "));
        if (TreiberTyp == eTreiberSQLite) return sucheGebunden(2, s, fe, false);
        return TdbBase::Search(strings().PadCut(s.toUpper(), 20, true), 2, dbLimit, gleich, QString());
    }
    const int typ = dbProjectFest ? dbProjectFest->DateiTyp() : 9;
    const QString h = oPrefix ? oPrefix->CallAusCall(s) : s.trimmed().toUpper();
    // The ISAM width depends on the file type: 14 for type 9, 20 for type 6, and otherwise the
    // call's own length held between 1 and 36, so a five-character call gives 5 and an empty one
    // gives 1.
    const int breite = typ == 9 ? 14 : typ == 6 ? 20 : qBound(1, int(h.size()), 36);
    return searchFeld(eKCall, h, breite, dbLimit, gleich, b);
}

bool TdbQSO::SearchCall2(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const TSqlBedingung& b)
{
    // Here the caller's condition is not used for eQSOLB6, and padding is applied only on ISAM.
    if (Typ == eQSOLB6)
        return TdbBase::Search(TreiberTyp == eTreiberIsam ? strings().PadCut(s.toUpper(), 20, true) : s, 2, dbLimit,
                               gleich, QString());
    const int typ = dbProjectFest ? dbProjectFest->DateiTyp() : 9;
    const QString h = oPrefix ? oPrefix->CallAusCall(s) : s.trimmed().toUpper();
    const int breite = typ == 9 ? 14 : typ == 6 ? 20 : qBound(1, int(h.size()), 36);
    const QString w = TreiberTyp == eTreiberIsam ? strings().PadCut(h, breite, true) : h;
    return Search2_(eKCall, w, dbLimit, gleich, b);
}

bool TdbQSO::SearchDXCC(const QString& s, enumDBLimitTyp l, enumDBSearch g, const TSqlBedingung& b)
{
    const int typ = dbProjectFest ? dbProjectFest->DateiTyp() : 9;
    return searchFeld(eKDXCC, s, typ == 9 ? 6 : typ == 6 ? 20 : 4, l, g, b);
}
bool TdbQSO::SearchDOK(const QString& s, enumDBLimitTyp l, enumDBSearch g, const TSqlBedingung& b)
{
    return searchFeld(eKDOK, s, 8, l, g, b);
}
bool TdbQSO::SearchLDK(const QString& s, enumDBLimitTyp l, enumDBSearch g, const TSqlBedingung& b)
{
    return searchFeld(eKLDK, s, 6, l, g, b);
}
bool TdbQSO::SearchIOTA(const QString& s, enumDBLimitTyp l, enumDBSearch g, const TSqlBedingung& b)
{
    return searchFeld(eKIOTA, s, 6, l, g, b);
}
bool TdbQSO::SearchMLoc(const QString& s, enumDBLimitTyp l, enumDBSearch g, const TSqlBedingung& b)
{
    return searchFeld(eKLoc, s, 4, l, g, b);
}
bool TdbQSO::SearchLoc(const QString& s, enumDBLimitTyp l, enumDBSearch g, const TSqlBedingung& b)
{
    return Search_(eKLoc, s, l, g, b);
}
bool TdbQSO::SearchState(const QString& s, enumDBLimitTyp l, enumDBSearch g, const TSqlBedingung& b)
{
    return searchFeld(eKState, s, 2, l, g, b);
}
bool TdbQSO::SearchCounty(const QString& s, enumDBLimitTyp l, enumDBSearch g, const TSqlBedingung& b)
{
    return searchFeld(eKCounty, s, 6, l, g, b);
}

bool TdbQSO::SearchDatum(int von, int bis, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    // ISAM uses only the start day. SQLite starts at von through the key, and when bis is above 0
    // it also adds the condition that field 1 is at most bis.
    if (TreiberTyp == eTreiberIsam) return Search_(eKDatum, dates().DateToSortString(von, true), dbLimit, gleich);
    TSqlBedingung b;
    if (bis > 0 && oMatchQSO) b = oMatchQSO->ErstelleSQL(1, eMatchKleinerGleich, ymdTag(bis), dbProjectFest, true);
    return Search2_(eKDatum, ymdTag(von), dbLimit, gleich, b);
}

bool TdbQSO::SearchCallDatum(const QString& call, const QString& datum, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    // The date text is turned into the driver's key form: a sort string on ISAM, eight digits on
    // SQLite.
    const QString d = TreiberTyp == eTreiberIsam
                          ? dates().DateToSortString(dates().DateStringToDate(datum, kDatumsBild), true)
                          : ymd(datum);
    return TdbBase::Search(callTeil(call) + sqlTrenner() + d, 5, dbLimit, gleich, QString());
}

bool TdbQSO::SearchCallDatumUTC(const QString& call, int datum, int utc, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    const bool isam = TreiberTyp == eTreiberIsam;
    const QString d = isam ? dates().DateToSortString(datum, true) : ymdTag(datum);
    const QString t =
        isam ? dates().TimeToSortString(utc, true) : dates().TimeToTimeString(utc, QStringLiteral("hhmm"));
    return TdbBase::Search(callTeil(call) + sqlTrenner() + d + sqlTrenner() + t, 5, dbLimit, gleich, QString());
}

bool TdbQSO::istSuchArt() const
{
    return Typ == eQSOLPV3 || Typ == eQSOQPV3 || Typ == eQSOLPv3_2 || Typ == eQSOLDXAW || Typ == eQSOLUndo ||
           Typ == eQSOQPv3_2;
}

bool TdbQSO::FindeCallDatumUTC(const QString& call, const QString& datum, const QString& utc)
{
    if (!istSuchArt()) return false;
    if (TreiberTyp == eTreiberIsam) {
        // The time picture is chosen by length, so "12:34" is read with hh:mm and anything else
        // with hh:mm:ss.
        const QString pic = utc.size() == 5 ? QStringLiteral("hh:mm") : QStringLiteral("hh:mm:ss");
        const QString key = callTeil(call) +
                            dates().DateToSortString(dates().DateStringToDate(datum, kDatumsBild), true) +
                            dates().TimeToSortString(dates().TimeStringToTime(utc, pic), true);
        return Finde(key, 5, true, eDBLimit1, QString());
    }
    const QString t = hhmm(utc);
    // On SQLite the parts are joined with "||" and compared exactly, so the time must match its
    // first four digits.
    const QString basis = callTeil(call) + QStringLiteral("||") + ymd(datum) + QStringLiteral("||");
    if (Finde(basis + t, 5, true, eDBLimit1, QString())) return true;
    // A QSO stored without a time is found by the time 00:00.
    return t == QLatin1String("0000") && Finde(basis, 5, true, eDBLimit1, QString());
}

bool TdbQSO::FindeCallDatumUTC(const QString& call, int datum, int utc)
{
    // The time is passed as hh:mm, so seconds in utc play no part in the search.
    return FindeCallDatumUTC(call, dates().DateToDateString(datum, kDatumsBild),
                             dates().TimeToTimeString(utc, QStringLiteral("hh:mm")));
}

bool TdbQSO::SearchCallDatumUTCminuteModeBand(const QString& call, const QString& datum, const QString& utc,
                                              const QString& mode, const QString& band, enumDBLimitTyp dbLimit,
                                              int mindiff)
{
    // Looks for a QSO with this call, date, band and, if given, mode, first at the exact minute
    // and then, when mindiff is not 0, within mindiff minutes either side. A call ending in "/"
    // plus one digit is then tried again without that suffix.
    if (!istSuchArt()) return false;
    if (TreiberTyp == eTreiberIsam) return SearchCallDatumUTCminuteModeBand_alt(call, datum, utc, mode, band, dbLimit);
    if (!oMatchQSO) return false;
    const QString d = ymd(datum);
    const QString t = hhmm(utc);
    const int T = t.toInt();
    // Minutes since midnight: the window is measured in minutes, not in hhmm numbers.
    const int M = (T / 100) * 60 + T % 100;
    auto versuch = [&](int m, const QString& c) {
        const QString h = callTeil(c);
        TSqlBedingung b;
        if (!mode.isEmpty())
            b.anhaengen(oMatchQSO->ErstelleSQL(16, eMatchGleich, mode, dbProjectFest, true), QStringLiteral(" AND "));
        b.anhaengen(oMatchQSO->ErstelleSQL(17, eMatchGleich, band, dbProjectFest, true), QStringLiteral(" AND "));
        QString key;
        if (m == 0) {
            // For time 0000 the key stops at the date, and an empty time field is also accepted,
            // so rows stored without a time still match.
            key = t == QLatin1String("0000") ? h + QStringLiteral("||") + d
                                             : h + QStringLiteral("||") + d + QStringLiteral("||") + t;
            TSqlBedingung z = oMatchQSO->ErstelleSQL(28, eMatchGroesserGleich, t, dbProjectFest, true);
            if (t == QLatin1String("0000")) {
                TSqlBedingung leer = oMatchQSO->ErstelleSQL(28, eMatchLeer, QString(), dbProjectFest, true);
                z.anhaengen(leer, QStringLiteral(" OR "));
                z = z.geklammert();
            }
            // At 23:59 no upper bound is added, since the next minute would be past the end of the
            // day.
            if (M < 23 * 60 + 59)
                z.anhaengen(oMatchQSO->ErstelleSQL(28, eMatchKleinerAls, minutenText(M + 1), dbProjectFest, true),
                            QStringLiteral(" AND "));
            b.anhaengen(z, QStringLiteral(" AND "));
        } else if (M - m >= 0 && M + m <= 23 * 60 + 59) {
            key = h + QStringLiteral("||") + d;
            b.anhaengen(oMatchQSO->ErstelleSQL(28, eMatchGroesserGleich, minutenText(M - m), dbProjectFest, true),
                        QStringLiteral(" AND "));
            b.anhaengen(oMatchQSO->ErstelleSQL(28, eMatchKleinerGleich, minutenText(M + m), dbProjectFest, true),
                        QStringLiteral(" AND "));
        } else {
            // The window crosses midnight: the end of one day and the start of the next.
            key = h;
            const int tag = dates().DateStringToDate(datum, kDatumsBild);
            const bool spaet = M + m > 23 * 60 + 59;
            // Example: M 10 and m 30 gives spaet false, so the search runs from "2340" on the day
            // before, from (10 - 30 + 1440) % 1440 = 1420, to "0040" on the QSO's day. The key
            // keeps only the call because the date sits in the condition.
            const QString d1 = spaet ? d : ymdTag(tag - 1);
            const QString d2 = spaet ? ymdTag(tag + 1) : d;
            TSqlBedingung a = oMatchQSO->ErstelleSQL(1, eMatchGleich, d1, dbProjectFest, true);
            a.anhaengen(oMatchQSO->ErstelleSQL(28, eMatchGroesserGleich, minutenText((M - m + 1440) % 1440),
                                               dbProjectFest, true),
                        QStringLiteral(" AND "));
            TSqlBedingung z = oMatchQSO->ErstelleSQL(1, eMatchGleich, d2, dbProjectFest, true);
            z.anhaengen(
                oMatchQSO->ErstelleSQL(28, eMatchKleinerGleich, minutenText((M + m) % 1440), dbProjectFest, true),
                QStringLiteral(" AND "));
            TSqlBedingung beide = a.geklammert();
            beide.anhaengen(z.geklammert(), QStringLiteral(" or "));
            b.anhaengen(beide.geklammert(), QStringLiteral(" AND "));
        }
        // The date part of the key is compared exactly: a later day is never "at or after" the QSO's day.
        Q_UNUSED(dbLimit);
        return sucheGebunden(5, key, b, true);
    };
    // The sign of mindiff is dropped, so -5 and 5 search the same window.
    auto beideVersuche = [&](const QString& c) { return versuch(0, c) || (mindiff != 0 && versuch(qAbs(mindiff), c)); };
    if (beideVersuche(call)) return true;
    const int sl = call.indexOf(QLatin1Char('/'));
    // Example: "CALL/3" is tried again as "CALL"; a suffix longer than one digit gets no second
    // try.
    if (sl >= 0 && sl == call.size() - 2 && call.back().isDigit()) return beideVersuche(call.left(sl));
    return false;
}

// After finding a starting record it walks forward through the records with the same base call,
// date and first five time characters. It returns true at the first record whose call matches
// exactly and whose mode and band match without regard to case.
bool TdbQSO::SearchCallDatumUTCminuteModeBand_alt(const QString& call, const QString& datum, const QString& utc,
                                                  const QString& mode, const QString& band, enumDBLimitTyp dbLimit)
{
    if (!istSuchArt()) return false;
    bool gefunden;
    if (TreiberTyp == eTreiberIsam) {
        const QString key =
            callTeil(call) + dates().DateToSortString(dates().DateStringToDate(datum, kDatumsBild), true) +
            dates().TimeToSortString(dates().TimeStringToTime(utc.left(5), QStringLiteral("hh:mm")), true);
        gefunden = TdbBase::Search(key, 5, dbLimit, eDBSearchCheckedAlle, QString());
    } else {
        if (!oMatchQSO) return false;
        TSqlBedingung b = oMatchQSO->ErstelleSQL(16, eMatchGleich, mode, dbProjectFest, true);
        b.anhaengen(oMatchQSO->ErstelleSQL(17, eMatchGleich, band, dbProjectFest, true), QStringLiteral(" AND "));
        gefunden = sucheGebunden(
            5, callTeil(call) + QStringLiteral("||") + ymd(datum) + QStringLiteral("||") + hhmm(utc), b, false);
    }
    // trimmed removes the ISAM padding so that heim can be compared with the unpadded base call of
    // each record.
    const QString heim = callTeil(call).trimmed();
    const ToStrings& s = strings();
    while (gefunden) {
        if (LbGet(2) == call && LbGet(1) == datum && s.AnsiUpperCase(LbGet(16)) == s.AnsiUpperCase(mode) &&
            s.AnsiUpperCase(LbGet(17)) == s.AnsiUpperCase(band) && LbGet(28).left(5) == utc.left(5))
            return true;
        const QString h = oPrefix ? oPrefix->CallAusCall(LbGet(2)) : LbGet(2).toUpper();
        // The walk stops at the first record outside the group, since no later one in key order
        // can belong to it.
        if (h != heim || LbGet(1) != datum || LbGet(28).left(5) != utc.left(5)) return false;
        gefunden = Naechste(false, true);
    }
    return false;
}

bool TdbQSO::FindeNr(int i)
{
    if (!(istSuchArt() || Typ == eQSOLB6)) return false;
    // Looks up the record number on key 1, formatted for the driver type.
    return Finde(strings().link2KeyStr(i, TreiberTyp == eTreiberIsam), 1, true, eDBLimit1, QString());
}

bool TdbQSO::SearchAbNr(int nr, enumDBLimitTyp dbLimit)
{
    // The number is a whole number, so it can stand in the condition as it is.
    return TdbBase::Erste(1, dbLimit, QStringLiteral("hRowID >= ") + QString::number(nr));
}

void TdbQSO::Korrektur()
{
    if (Typ != eQSOLPV3) return;
    // Fixed cut-off day: only records dated before it are changed.
    const int grenze = dates().DateStringToDate(QStringLiteral("21.01.2018"), kDatumsBild);
    int geaendert = 0;
    // The search starts again from the top after every rewrite, because the cleared record no
    // longer carries the value. The loop ends at the first record found that is dated on or after
    // the cut-off, or whose field 3 is not Z6.
    bool gefunden = SearchDXCC(QStringLiteral("Z6"), eDBLimit1, eDBSearchCheckedGleich);
    while (gefunden && LbGet(3) == QLatin1String("Z6")) {
        if (dates().DateStringToDate(LbGet(1), kDatumsBild) >= grenze) break;
        LbSet(3, QString());
        // A record that cannot be written would be found again and again: the run stops there.
        if (!Change(eDBChangeFast)) break;
        ++geaendert;
        gefunden = SearchDXCC(QStringLiteral("Z6"), eDBLimit1, eDBSearchCheckedGleich);
    }
    // The user is told to rebuild the statistics only when at least one record was changed.
    if (geaendert > 0 && oMessages)
        oMessages->hpHinweis(
            QStringLiteral("Polvane"), QStringLiteral("Logbuch ") + (dbProjectFest ? dbProjectFest->Name() : QString()),
            QStringLiteral("Z6: Die DXCC-Zuordnung wurde im aktuellen Log geändert. Bauen Sie über den Menüpunkt "
                           "\"Statistik\" die Statistik neu auf."),
            false);
}

// Loads every row of the SQLite table by its row id and writes it back with a fast change, between
// StartCache and EndCache. A row that FindByRef cannot load is skipped.
void TdbQSO::PostNeueFelder()
{
    TdbTreiber* t = getDB();
    if (!t || !t->SqLiteTreiber) return;
    // The row numbers are taken first, so that rewriting a row never moves the walk.
    std::vector<qint64> ids;
    sqlite3* db = t->SqLiteTreiber->connection()->handle();
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = "SELECT hrowID FROM " + t->SqLiteTreiber->tabelleName().toUtf8() + " ORDER BY hrowID";
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            ids.push_back(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);
    StartCache(true);
    for (qint64 id : ids)
        if (FindByRef(id)) Change(eDBChangeFast);
    EndCache(true);
}
