/*
 * Keeps the global registry of open drivers for every logbook table kind and builds what each
 * driver needs: table names, folders, key definitions, ISAM key builders, SQL column lists and
 * mappers between the record buffer and the SQL columns. The four logbook and QSO-table kinds
 * share slot arrays of AnzSlots drivers per kind. A slot is claimed per project, or per label key
 * for projects in L, and the project remembers it in its item index. Each other kind has a single
 * fixed driver. Open walks the requested kinds in a fixed order and stops at the first failure.
 * Close frees a slot once its driver is gone, and getDB hands the driver to table objects.
 */
#include "logdb/dbQSODat.h"
#include "core/Kurz.h"

#include "core/Cp1252.h"
#include "core/Messages.h"
#include "core/OOPShell.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "logdb/Logbuch.h"
#include "logdb/dbQSO.h"
#include "refdata/Prefixe.h"
#include "refdata/ToModi.h"
#include "storage/Projecte.h"
#include "storage/dbProject.h"

#include <QDir>

// The registry is null until createDatQSO runs. Table objects check for null before they use it.
ToDatQSO* oDatQSO = nullptr;

void createDatQSO()
{
    // A second call keeps the existing registry.
    if (!oDatQSO) oDatQSO = new ToDatQSO;
}

void destroyDatQSO()
{
    delete oDatQSO;
    oDatQSO = nullptr;
}

namespace {

using kurz::dates;
using kurz::strings;

// Open and Close walk the kinds in this order: the logbook kinds and side lists first, then the
// QSO tables, then the older-generation files.
const enumQSO kQsoReihenfolge[] = {eQSOLPV3,     eQSOLPv3_2, eQSOLDXAW,  eQSOLUndo,  eQSOQSLviaPv2,
                                   eQSOLogNotiz, eQSOQPV3,   eQSOQPv3_2, eQSOLA2000, eQSOQA2000};

bool istSlotArt(enumQSO was)
{
    // These four kinds are held in slot arrays. All other kinds use a fixed holder.
    return was == eQSOLPV3 || was == eQSOLPv3_2 || was == eQSOQPV3 || was == eQSOQPv3_2;
}
bool istQSOTabelle(enumQSO was)
{
    return was == eQSOQPV3 || was == eQSOQPv3_2;
}

QString sqlName(TdbProject* p, int g)
{
    return p->GlobCNr2Feldname(g, true, {eProjectFeldSQL}, false, true);
}

ToSetupDirs dirs()
{
    // Without setups, every folder is empty, so the file paths are the bare table names.
    return oSetups ? oSetups->getDirs() : ToSetupDirs{};
}

QString qsoOrdner(enumQSO was)
{
    const ToSetupDirs d = dirs();
    switch (was) {
    case eQSOLPV3:
    case eQSOLPv3_2:
    case eQSOLogNotiz:
        return d.DirLogbuch;
    case eQSOLA2000:
    case eQSOQSLviaPv2:
        return d.DirImport;
    case eQSOQA2000:
        // The older-generation QSO table has no folder, so its path is its name alone.
        return QString();
    default:
        return d.DirTemp;
    }
}

enumTreiberTabelleGruppe gruppe(enumQSO was)
{
    switch (was) {
    case eQSOLPV3:
    case eQSOLPv3_2:
    case eQSOLogNotiz:
        return eTreiberTabUserLogbuch;
    case eQSOLA2000:
    case eQSOQSLviaPv2:
        return eTreiberTabUserImport;
    default:
        return eTreiberTabUserTempMem;
    }
}

// The mode character of the award lists.
QString awardMode(const QString& mode, bool dld)
{
    // Without a mode table, the mode character is an empty string.
    if (!oModi) return QString();
    return QString(ToModi::DXAwMode2Char(oModi->GetModeCodeAward(mode, dld)));
}

// The column mapper of the award and undo lists.
FelderZuordnenProc dxawZuordnung(TdbProject* p, enumLbWas variante)
{
    // In the buffer direction, only autore is copied from the row into the buffer. In the other
    // direction, the award columns are filled from the record decoded from the buffer.
    return [p, variante](ByteRecord& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver*) {
        TLogbuchHl rec(buf.bytes());
        if (InBuffer) {
            buf.setI32(TLogbuchHl::Off::autore, F.getWert(QStringLiteral("autore")).toInt());
            return;
        }
        auto get = [&](int g) {
            return Logbuch_GetGlobCNr(p, nullptr, uint8_t(g), variante, &rec, nullptr, nullptr, false);
        };
        const QString qslr = get(12);
        const QString zeichen = p ? p->DXCCSetupQSLr() : QString();
        // QSLc becomes "J" when any character of the received-QSL field (column 12) is among the
        // project's DXCC QSL characters. For example, a field "B" with the characters "BE" gives
        // "J", and an empty field gives an empty string.
        bool j = false;
        for (QChar c : qslr)
            j = j || zeichen.contains(c);
        F.SetWert(QStringLiteral("QSLc"), j ? QStringLiteral("J") : QString());
        F.SetWert(QStringLiteral("QSL_RCVD"), qslr);
        F.SetWert(QStringLiteral("QSO_DATE"), get(1));
        F.SetWert(QStringLiteral("DXCC_PFX"), get(3));
        F.SetWert(QStringLiteral("DOK"), get(7));
        F.SetWert(QStringLiteral("MODEc"), awardMode(get(16), true));
        F.SetWert(QStringLiteral("BC"), get(15));
        F.SetWert(QStringLiteral("MODE"), get(16));
        // RecSize is the stored length of the logbook record, not the full buffer size.
        F.SetWert(QStringLiteral("RecSize"), QString::number(rec.gespeicherteLaenge()));
        F.SetWert(QStringLiteral("autore"), QString::number(rec.autore()));
    };
}

FelderZuordnenProc a2000Zuordnung()
{
    return [](ByteRecord& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver*) {
        if (InBuffer) {
            // Coming back from a row, only the two key fields are written into the buffer.
            buf.setI32(TLogBuchA2000::Off::amUTCf, F.getWert(QStringLiteral("amUTCf")).toInt());
            buf.setI32(TLogBuchA2000::Off::amDatum, F.getWert(QStringLiteral("amDatum")).toInt());
            return;
        }
        F.SetWert(QStringLiteral("amUTCf"), QString::number(buf.i32(TLogBuchA2000::Off::amUTCf)));
        F.SetWert(QStringLiteral("amDatum"), QString::number(buf.i32(TLogBuchA2000::Off::amDatum)));
    };
}

FelderZuordnenProc qslViaZuordnung()
{
    return [](ByteRecord& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver*) {
        TQSLvia r(buf.bytes());
        if (InBuffer) {
            r.setQvDatum(F.getWert(QStringLiteral("qvDatum")).toInt());
            r.setQvZeit(F.getWert(QStringLiteral("qvZeit")).toInt());
            // The call is cut to 14 characters, the same width the ISAM key gives it.
            r.setQvCall(F.getWert(QStringLiteral("qvCall")).left(14));
            buf.assign(r.bytes());
            return;
        }
        F.SetWert(QStringLiteral("qvDatum"), QString::number(r.qvDatum()));
        F.SetWert(QStringLiteral("qvZeit"), QString::number(r.qvZeit()));
        F.SetWert(QStringLiteral("qvCall"), r.qvCall());
    };
}

FelderZuordnenProc logNotizZuordnung()
{
    return [](ByteRecord& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver*) {
        TLogNotiz r(buf.bytes());
        if (InBuffer) {
            r.setLnDate(F.getWert(QStringLiteral("lnDate")).toInt());
            r.setLnTime(F.getWert(QStringLiteral("lnTime")).toInt());
            r.setLnLogB(F.getWert(QStringLiteral("lnLogB")).toInt());
            // Cut to 14 characters like the QSL-via call, which matches the 14-byte call part of
            // the log-note keys.
            r.setLnCall(F.getWert(QStringLiteral("lnCall")).left(14));
            buf.assign(r.bytes());
            return;
        }
        F.SetWert(QStringLiteral("lnDate"), QString::number(r.lnDate()));
        F.SetWert(QStringLiteral("lnTime"), QString::number(r.lnTime()));
        F.SetWert(QStringLiteral("lnLogB"), QString::number(r.lnLogB()));
        F.SetWert(QStringLiteral("lnCall"), r.lnCall());
    };
}

} // namespace

namespace logbuchdb {

void wendeSchluesselRegelnAn(TLLogbuchRef ll, enumQSO was)
{
    // Changes the project's layout record in place before any key definitions are read from it.
    // For example, a logbook table of file type 0 becomes type 6 with 50 logbook indexes.
    if (!ll.valid()) return;
    const bool qso = istQSOTabelle(was);
    // The second logbook kind keeps its file type.
    if (was != eQSOLPv3_2 && (ll.DateiTyp() == 0 || ll.DateiTyp() == 6)) {
        ll.setDateiTyp(6);
        ll.setLBIndexe(50);
    }
    if (qso) {
        // A QSO index count outside 1 to 100 falls back to 1.
        if (ll.QSOIndexe() < 1 || ll.QSOIndexe() > 100) ll.setQSOIndexe(1);
        // Layout type 9 always gets 36 indexes, whatever was set before.
        if (ll.DateiTyp() == 9) ll.setQSOIndexe(36);
    } else {
        if (ll.LBIndexe() < 1) ll.setLBIndexe(1);
        if (ll.DateiTyp() == 9) ll.setLBIndexe(36);
    }
}

// Builds the key list of a table. Key 1 is always the record number: AUTOKEY for logbook tables,
// and a plain column for the QSO tables.
QList<Schluessel> logbuchSchluessel(TdbProject* p, enumQSO was)
{
    QList<Schluessel> r;
    TLLogbuchRef ll = p->getLLP();
    const int typ = ll.DateiTyp();
    const bool qso = istQSOTabelle(was);
    const int anzahl = qso ? ll.QSOIndexe() : ll.LBIndexe();
    // Layout type 9 has the record number, three award keys, and then one key for each keyed field
    // of the field list, until the index count is reached.
    if (typ == 9) {
        auto liste = [&](std::initializer_list<int> g) {
            QStringList s;
            for (int x : g)
                s << sqlName(p, x);
            return s.join(QLatin1Char(','));
        };
        r << Schluessel{5, false, qso ? QStringLiteral("autore") : QStringLiteral("autore AUTOKEY")};
        // A length of 13 is the 6-byte prefix, the QSL, band and mode bytes, and 4 date bytes
        // built in eigenerSchluessel. Key 4 is 15 because the DOK part is 8 bytes.
        r << Schluessel{13, true, liste({3, 12, 15, 16, 1})};
        r << Schluessel{13, true, liste({7, 12, 16, 15, 1})};
        r << Schluessel{15, true, liste({7, 12, 15, 16, 1})};
        const TLBFelderPV3_100* l = p->getLBFelderP(false);
        // The limit counts all keys, including the first four, so an index count of 36 leaves room
        // for 32 field keys.
        for (int i = 1; l && i <= kLBFelderPV3_100 && r.size() < anzahl; ++i) {
            const TLBFeldRef f = l->feld(i);
            if (f.keylen() == 0) continue;
            const int g = f.Wert();
            // The date field is keyed with time column 44, and field 83 with time as well. Every
            // other field carries date and time after its own column.
            QString sql = g == 1 ? liste({1, 44}) : g == 83 ? liste({83, 44}) : liste({g, 1, 44});
            // The extra 8 bytes are the date and time added by eigenerSchluessel. For example, a
            // field with key length 6 gives a 14-byte key.
            const int len = g == 1 || g == 83 ? 8 : f.keylen() + 8;
            // The award fields keep their key number but have no SQL index.
            if (i >= 48 && i <= 50) sql.clear();
            r << Schluessel{len, true, sql};
        }
        return r;
    }
    r << Schluessel{5, false, QStringLiteral("autore AUTOKEY")};
    // Type 6 keys its label fields Fe1 to FeN, each 20 bytes long.
    if (typ == 6) {
        for (int k = 1; k <= anzahl; ++k)
            r << Schluessel{20, true, QStringLiteral("Fe") + QString::number(k)};
        return r;
    }
    const QByteArray ordnung = qso ? ll._QSOSchluessel() : ll._LBSchluessel();
    // From key 2 on, each byte of the key order table names a field position. The list stops at
    // the end of the table or at the first position outside 1 to 52.
    for (int k = 2; k <= anzahl && k - 2 < ordnung.size(); ++k) {
        const int pos = uint8_t(ordnung[k - 2]);
        if (pos < 1 || pos > 52) break;
        DBFeldRef f = Logbuch_DBFeld(ll, pos);
        // The key length comes from the field's width, bounded to 1 to 36.
        r << Schluessel{qBound(1, int(f.anz()), 36), true, f.s()};
    }
    return r;
}

namespace {

// Key texts of the legacy engine: bytes in the legacy code page, padded with blanks or cut to n.
QByteArray auffuellen(const QString& v, int n)
{
    // For example, "DL1" with n of 6 becomes "DL1" and three blanks, and a longer text is cut to 6
    // bytes.
    QByteArray b = cp1252::encode(v);
    if (b.size() >= n) return b.left(n);
    return b + QByteArray(n - b.size(), ' ');
}

// Date, time and day keys: the four bytes of the value, most significant first.
QByteArray sortierBytes(int32_t v)
{
    // The most significant byte comes first, so a byte comparison follows numeric order for values
    // at or above 0. For example, 1 gives 00 00 00 01.
    const uint32_t u = uint32_t(v);
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((u >> (24 - 8 * i)) & 0xFF);
    return b;
}

int laengeVon(const QList<logbuchdb::Schluessel>& keys, int k)
{
    // A key number outside the list gives length 0, and any other length is bounded by kIFDKeyMax.
    return k >= 1 && k <= keys.size() ? qBound(0, keys[k - 1].laenge, kIFDKeyMax) : 0;
}

// An own-layout record: the award keys 2 to 4 and a key per keyed field of the project's field list.
IFDKeyStr eigenerSchluessel(TdbProject* p, enumLbWas variante, const TLogbuchHl& rec, int k,
                            const QList<logbuchdb::Schluessel>& keys)
{
    auto get = [&](int g) {
        return Logbuch_GetGlobCNr(p, nullptr, uint8_t(g), variante, &rec, nullptr, nullptr, false);
    };
    // The date becomes a day number and the time becomes seconds, both in the 4-byte sortable
    // form.
    const int tag = dates().DateStringToDate(get(1), QStringLiteral("dd.mm.yyyy"));
    const int sek = dates().TimeStringToTime(get(44), QStringLiteral("hh:mm:ss"));
    const QByteArray datum = sortierBytes(tag), zeit = sortierBytes(sek);
    const QChar qsl = Logbuch_QSLStatus(p, nullptr, 12, &rec, QChar(0), variante);
    const QByteArray qslZ(1, char(cp1252::fromChar(qsl)));
    const QString b = get(15);
    // The band contributes one byte: its first character, or a blank when the band is empty.
    const QByteArray band(1, b.isEmpty() ? ' ' : char(cp1252::fromChar(b[0])));
    auto award = [&](bool dxcc) {
        const QChar c = oModi ? ToModi::DXAwMode2Char(oModi->GetModeCodeAward(get(16), dxcc)) : QChar(QLatin1Char(' '));
        return QByteArray(1, char(cp1252::fromChar(c)));
    };
    switch (k) {
    case 2:
        // Key 2 is prefix (6), QSL, band, mode and date, which makes 13 bytes. Key 3 swaps band
        // and mode. Key 4 uses the 8-byte DOK, which makes 15 bytes.
        return auffuellen(get(3), 6) + qslZ + band + award(true) + datum;
    case 3:
        return auffuellen(get(3), 6) + qslZ + award(true) + band + datum;
    case 4:
        return auffuellen(get(7), 8) + qslZ + band + award(false) + datum;
    default:
        break;
    }
    // Keys 5 and on follow the keyed fields of the field list in order.
    const TLBFelderPV3_100* l = p->getLBFelderP(false);
    // Key numbering continues after the three award keys, so the first keyed field is key 5.
    int n = 4;
    for (int i = 1; l && i <= kLBFelderPV3_100; ++i) {
        const TLBFeldRef f = l->feld(i);
        // The counter rises only for fields with a key length, because the increment is skipped
        // for the others. Key k is therefore the (k - 4)th keyed field.
        if (f.keylen() == 0 || ++n != k) continue;
        const int g = f.Wert();
        if (g == 1) return datum + zeit;
        // Subtracting the day and the second from fixed upper values reverses their order, so
        // newer QSOs sort first under this key.
        if (g == 83) return sortierBytes(876581 - tag) + sortierBytes(86399 - sek);
        // The call field is reduced to its call part before it is keyed.
        const QString v = g == 2 && oPrefix ? oPrefix->CallAusCall(get(2)) : get(g);
        // The text is padded to the key length minus the 8 date and time bytes, so the whole key
        // has the length declared in logbuchSchluessel.
        return auffuellen(v, qMax(0, laengeVon(keys, k) - 8)) + datum + zeit;
    }
    return {};
}

} // namespace

FuncBuildKey logbuchIsamSchluessel(TdbProject* p, enumQSO was, const QList<Schluessel>& keys)
{
    const enumLbWas variante = was == eQSOQPV3 ? eLbQSO : was == eQSOQPv3_2 ? eLbQSO2 : eLbLog;
    const bool qso = istQSOTabelle(was);
    // keys is captured by value, so the key builder keeps the definitions it was opened with.
    return [p, variante, qso, keys](const ByteRecord& r, uint16_t k) -> IFDKeyStr {
        TLogbuchHl rec(r.bytes());
        // Key 1 is the link form of the record number for every layout.
        if (k == 1) return OOPShell::LinkToKey(rec.autore());
        // A key number beyond the defined keys gives an empty key.
        if (!p || k > keys.size()) return {};
        TLLogbuchRef ll = p->getLLP();
        const int typ = ll.DateiTyp();
        if (typ == 9) return eigenerSchluessel(p, variante, rec, k, keys);
        // Label layouts key their fields in order; the other layouts by the key order table.
        int feld = k - 1;
        if (typ != 6) {
            const QByteArray ordnung = qso ? ll._QSOSchluessel() : ll._LBSchluessel();
            feld = k - 2 < ordnung.size() ? uint8_t(ordnung[k - 2]) : 0;
        }
        // A key without a valid field position is all blanks of the key's length.
        if (feld < 1 || feld > 52) return QByteArray(laengeVon(keys, k), ' ');
        // The field text is upper-cased, so these keys order calls and other text regardless of
        // case.
        return auffuellen(Logbuch_LeseFremd(rec, ll, feld).toUpper(), laengeVon(keys, k));
    };
}

IFDKeyStr qslViaIsamSchluessel(const ByteRecord& r, uint16_t keyNr)
{
    const TQSLvia q(r.bytes());
    // The 22 bytes are a 14-byte call, 4 date bytes and 4 time bytes. This matches the single
    // 22-byte key declared for the QSL-via list, and other key numbers are empty.
    return keyNr == 1 ? auffuellen(q.qvCall(), 14) + sortierBytes(q.qvDatum()) + sortierBytes(q.qvZeit()) : IFDKeyStr();
}

IFDKeyStr logNotizIsamSchluessel(const ByteRecord& r, uint16_t keyNr)
{
    const TLogNotiz n(r.bytes());
    const QByteArray rest = auffuellen(n.lnCall(), 14) + sortierBytes(n.lnDate()) + sortierBytes(n.lnTime());
    // Key 1 puts the logbook number's link before call, date and time. Key 2 is the same 22 bytes
    // without it.
    if (keyNr == 1) return OOPShell::LinkToKey(n.lnLogB()) + rest;
    return keyNr == 2 ? rest : IFDKeyStr();
}

QStringList logbuchSpalten(TdbProject* p)
{
    // Each entry has the form name:type:KEY. Names repeated in any letter case are dropped, and
    // the number and record blob columns always come last.
    QStringList r;
    QStringList namen;
    TLLogbuchRef ll = p->getLLP();
    auto spalte = [&](const QString& n) {
        if (n.isEmpty()) return;
        for (const QString& x : namen)
            if (x.compare(n, Qt::CaseInsensitive) == 0) return;
        namen << n;
        r << n + QStringLiteral(":string:KEY");
    };
    if (ll.DateiTyp() == 6) {
        for (int k = 1; k <= ll.LBIndexe(); ++k)
            spalte(QStringLiteral("Fe") + QString::number(k));
    } else if (ll.DateiTyp() == 9) {
        if (const TLBFelderPV3_100* l = p->getLBFelderP(false))
            for (int i = 1; i <= kLBFelderPV3_100; ++i)
                if (l->feld(i).keylen() != 0) spalte(sqlName(p, l->feld(i).Wert()));
        // Type 9 adds fixed columns after the keyed fields. Any of these that are already keyed
        // are skipped by the duplicate check.
        for (int g : {44, 12, 19, 18, 16, 13, 29, 15, 14})
            spalte(sqlName(p, g));
    } else {
        for (int i = 1; i <= 52; ++i) {
            DBFeldRef f = Logbuch_DBFeld(ll, i);
            if (!f.s().trimmed().isEmpty()) spalte(f.s().trimmed());
        }
    }
    r << QStringLiteral("autore:longint:KEY") << QStringLiteral("Rec:BLOB:");
    return r;
}

FelderZuordnenProc logbuchZuordnung(TdbProject* p, enumLbWas variante)
{
    return [p, variante](ByteRecord& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver*) {
        if (InBuffer) {
            // Reading back, only the record number goes into the buffer.
            buf.setI32(TLogbuchHl::Off::autore, F.getWert(QStringLiteral("autore")).toInt());
            return;
        }
        TLogbuchHl rec(buf.bytes());
        TLLogbuchRef ll = p->getLLP();
        const int typ = ll.DateiTyp();
        auto get = [&](int g) {
            return Logbuch_GetGlobCNr(p, nullptr, uint8_t(g), variante, &rec, nullptr, nullptr, false);
        };
        // A stored length of 0 in a type-6 record is replaced by the counted length of its label
        // fields.
        int laenge = rec.LBLaenge();
        if (typ == 9) {
            if (const TLBFelderPV3_100* l = p->getLBFelderP(false))
                for (int i = 1; i <= kLBFelderPV3_100; ++i) {
                    const TLBFeldRef f = l->feld(i);
                    if (f.keylen() == 0) continue;
                    const int g = f.Wert();
                    QString v = get(g);
                    if (g == 1)
                        v = dates().DMY2YMD(v);
                    else if (g == 2)
                        v = oPrefix ? oPrefix->CallAusCall(v) : v.toUpper();
                    else if (g == 28 || g == 44)
                        v.remove(QLatin1Char(':'));
                    F.SetWert(sqlName(p, g), v);
                }
            QString t = get(28).remove(QLatin1Char(':'));
            // A time with nothing but "00" left after the colons are removed is written as empty.
            if (t == QLatin1String("00")) t.clear();
            F.SetWert(sqlName(p, 28), t);
            for (int g : {12, 19, 18, 16, 13, 29, 15, 14, 47}) {
                const QString n = sqlName(p, g);
                // These columns are written only when the project gives them a SQL name.
                if (!n.isEmpty()) F.SetWert(n, get(g));
            }
            const QString esc = sqlName(p, 83);
            if (!esc.isEmpty()) {
                QString zeit = get(28);
                // A time of "::00" is treated as empty for the derived column 83.
                if (zeit == QLatin1String("::00")) zeit.clear();
                F.SetWert(esc, dates().GetDatumESC(get(1), zeit));
            }
        } else if (typ == 6) {
            int gezaehlt = 0;
            for (int k = 1; k <= ll.LBIndexe(); ++k) {
                bool istDatum = false;
                int wert = 0;
                QString v =
                    Logbuch_GetFeld(p, nullptr, k, QString(), variante, istDatum, wert, &rec, nullptr, nullptr, false);
                // Each label value counts its length plus one. For example, "DL1ABC", "20m" and ""
                // give 7 + 4 + 1 = 12.
                gezaehlt += int(v.size()) + 1;
                // Values in the form dd.mm.yyyy are turned year first, like the type-9 date
                // column.
                if (v.size() == 10 && v[2] == QLatin1Char('.') && v[5] == QLatin1Char('.')) v = dates().DMY2YMD(v);
                F.SetWert(QStringLiteral("Fe") + QString::number(k), v);
            }
            if (laenge == 0) laenge = gezaehlt;
        } else if (typ == 7 || (typ >= 14 && typ <= 16)) {
            for (int g = 1; g <= 52; ++g) {
                const QString n = sqlName(p, g);
                if (!n.isEmpty()) F.SetWert(n, get(g));
            }
        }
        // RecSize adds the header length to the field block length.
        F.SetWert(QStringLiteral("RecSize"), QString::number(laenge + TLogbuchHl::KopfLaenge));
        F.SetWert(QStringLiteral("autore"), QString::number(rec.autore()));
    };
}

} // namespace logbuchdb

ToDatQSO::ToDatQSO() = default;

ToDatQSO::~ToDatQSO()
{
    // The registry owns the slot holders and the fixed drivers and deletes them all.
    for (Slot* a : {arrTreiberLogbuchHl, arrTreiberQSOHl, arrTreiberQSO2Hl, arrTreiberLogbuchHl_2})
        for (int i = 0; i < AnzSlots; ++i)
            delete a[i].holder;
    for (TdbTreiber* t : {dbTreiberLogbuchHldxaw, dbTreiberLogbuchHlUndo, dbTreiberLogbuchA2000Pv, dbTreiberQSOA2000Pv,
                          dbTreiberQSLviaPv2, dbTreiberLogNotiz})
        delete t;
}

ToDatQSO::Slot* ToDatQSO::slotArray(enumQSO was)
{
    switch (was) {
    case eQSOLPV3:
        return arrTreiberLogbuchHl;
    case eQSOQPV3:
        return arrTreiberQSOHl;
    case eQSOQPv3_2:
        return arrTreiberQSO2Hl;
    case eQSOLPv3_2:
        return arrTreiberLogbuchHl_2;
    default:
        return nullptr;
    }
}

TdbTreiber** ToDatQSO::festerHolder(enumQSO was)
{
    switch (was) {
    case eQSOLDXAW:
        return &dbTreiberLogbuchHldxaw;
    case eQSOLUndo:
        return &dbTreiberLogbuchHlUndo;
    case eQSOLA2000:
        return &dbTreiberLogbuchA2000Pv;
    case eQSOQA2000:
        return &dbTreiberQSOA2000Pv;
    case eQSOQSLviaPv2:
        return &dbTreiberQSLviaPv2;
    case eQSOLogNotiz:
        return &dbTreiberLogNotiz;
    default:
        return nullptr;
    }
}

int ToDatQSO::projektNummer(TdbProject* p) const
{
    // The number in a table name: 0 without a project, the referenced logbook project for an
    // evaluation project, and the current project's number for projects in L.
    if (!p) return 0;
    if (p->GetTyp() == eProjectAuswertung) return p->RefLBProject();
    if (p->inL()) {
        TdbProject* akt = oProjecte ? oProjecte->getAktProject() : nullptr;
        return akt ? akt->autore() : 0;
    }
    return p->autore();
}

QString ToDatQSO::labelKey(TdbProject* p) const
{
    const ToStrings& s = strings();
    // The label key is the group padded or cut to 10 characters, followed by the name padded or
    // cut to 20.
    return s.PadCut(p->Gruppe(), 10, true) + s.PadCut(p->Name(), 20, true);
}

int ToDatQSO::merkeSlot(TdbProject* p, enumQSO was) const
{
    if (!p) return 0;
    switch (was) {
    case eQSOLPV3:
        return p->getLogitemindex();
    case eQSOQPV3:
        return p->getQsoitemindex();
    case eQSOQPv3_2:
        return p->getQso2itemindex();
    case eQSOLPv3_2:
        return p->getLog2itemindex();
    default:
        return 0;
    }
}

void ToDatQSO::setzeSlot(TdbProject* p, enumQSO was, int i)
{
    switch (was) {
    case eQSOLPV3:
        p->setLogitemindex(i);
        break;
    case eQSOQPV3:
        p->setQsoitemindex(i);
        break;
    case eQSOQPv3_2:
        p->setQso2itemindex(i);
        break;
    case eQSOLPv3_2:
        p->setLog2itemindex(i);
        break;
    default:
        break;
    }
}

// Returns a slot number counted from 1. Projects in L look for a slot marked -2 with their label
// key. An evaluation project reuses its remembered logbook slot. Other projects look for their own
// number. After that, the first slot marked -1 is taken, and 0 means every slot is in use.
int ToDatQSO::sucheItemIndex(TdbProject* p, enumQSO was)
{
    Slot* a = slotArray(was);
    if (!a) return 0;
    if (p->inL()) {
        const QString k = labelKey(p);
        for (int i = 0; i < AnzSlots; ++i)
            if (a[i].projekt == -2 && a[i].labelKey == k) return i + 1;
    } else if (p->GetTyp() == eProjectAuswertung && was == eQSOLPV3 && merkeSlot(p, was) > 0) {
        return merkeSlot(p, was);
    } else {
        const int nr = p->autore();
        for (int i = 0; i < AnzSlots; ++i)
            if (a[i].projekt == nr) return i + 1;
    }
    for (int i = 0; i < AnzSlots; ++i)
        if (a[i].projekt == -1) return i + 1;
    return 0;
}

QString ToDatQSO::GetDatName(enumQSO was)
{
    switch (was) {
    case eQSOLPV3:
        return QStringLiteral("LB6");
    case eQSOQPV3:
        return QStringLiteral("QSO");
    case eQSOLA2000:
        return QStringLiteral("LB99");
    case eQSOLDXAW:
        return QStringLiteral("LBDXCCAW");
    case eQSOLUndo:
        return QStringLiteral("LBUNDO");
    case eQSOQA2000:
        return QStringLiteral("HQSO2000");
    case eQSOQSLviaPv2:
        return QStringLiteral("PVQSLVIA");
    case eQSOLogNotiz:
        return QStringLiteral("PVLNOTE");
    case eQSOQPv3_2:
        return QStringLiteral("QO2");
    default:
        return QString();
    }
}

QString ToDatQSO::tabellenName(TdbProject* p, enumQSO was) const
{
    const QString nr = strings().NullStr(projektNummer(p), 5);
    switch (was) {
    case eQSOLPV3:
    case eQSOLPv3_2:
        return QStringLiteral("LB6") + nr;
    case eQSOQPV3:
        return QStringLiteral("QSO") + nr;
    case eQSOQPv3_2:
        return QStringLiteral("QO2") + nr;
    case eQSOLA2000:
        // The older-generation logbook is named after the project's import file, and without a
        // project the name is empty.
        return p ? QFileInfo(p->ImportDatei()).fileName() : QString();
    case eQSOQA2000:
        return QStringLiteral("HQSO20000001");
    case eQSOImportA98:
    case eQSOLB6:
        return QString();
    default:
        return GetDatName(was);
    }
}

enumQSO ToDatQSO::getEnumQSO(TdbProject* p, enumLbWas e) const
{
    // True when the project's logbook program names the older generation, which picks the A2000
    // kinds for the logbook and for the default.
    const bool alt = p && p->LogbuchProgramm() == QLatin1String("Polvane");
    switch (e) {
    case eLbLog:
        return alt ? eQSOLA2000 : eQSOLPV3;
    case eLbQSO2:
        return eQSOQPv3_2;
    case eLbDXAW:
        return eQSOLDXAW;
    case eLbUndo:
        return eQSOLUndo;
    // eLbQSO and any other kind fall here.
    default:
        return alt ? eQSOQA2000 : eQSOQPV3;
    }
}

bool ToDatQSO::oeffneLogbuch(TdbProject* p, enumQSO was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp)
{
    const int i = sucheItemIndex(p, was);
    // Every slot of the kind is taken: the table cannot be registered.
    if (i < 1) return false;
    Slot& s = slotArray(was)[i - 1];
    // A changed slot is written back to the project, but only when the project has a number.
    if (i != merkeSlot(p, was) && p->autore() != 0) {
        setzeSlot(p, was, i);
        p->Change(eDBChangeFast, was == eQSOLPV3 || was == eQSOLPv3_2 ? QStringLiteral("_Init_hpLogbuchHl1")
                                                                      : QStringLiteral("_Init_hpQSOHl"));
    }
    // Projects in L claim the slot by label key with the mark -2. Other projects claim it by their
    // number.
    if (p->inL()) {
        s.projekt = -2;
        s.labelKey = labelKey(p);
    } else {
        s.projekt = p->autore();
    }
    TLLogbuchRef ll = p->getLLP();
    // The key rules may rewrite the project's layout before the key definitions are built from it.
    logbuchdb::wendeSchluesselRegelnAn(ll, was);
    const QList<logbuchdb::Schluessel> defs = logbuchdb::logbuchSchluessel(p, was);
    ToKeys keys;
    for (const auto& k : defs)
        keys.add(uint8_t(qBound(0, k.laenge, 255)), k.dup, k.sql);
    if (!s.holder) s.holder = new TdbTreiber();
    const QString name = tabellenName(p, was);
    // Only the QSO tables get their folder created here.
    if (was == eQSOQPV3 || was == eQSOQPv3_2) QDir().mkpath(qsoOrdner(was));
    const enumLbWas variante = was == eQSOQPV3 ? eLbQSO : was == eQSOQPv3_2 ? eLbQSO2 : eLbLog;
    // Only a type-6 logbook table is converted when it is opened.
    const enumDBKonvertTyp konv = was == eQSOLPV3 && ll.DateiTyp() == 6 ? eTreiberKonvertStd : eTreiberKonvertNo;
    // This is taken before initTreiber, so it tells whether a matching driver already existed.
    const bool warOffen = TreiberLocal && TreiberLocal->trCheckTreiberTyp(TreiberTyp);
    const uint8_t r = initTreiber(TreiberTyp, s.holder, 8023, TLogbuchHl::KopfLaenge, name, qsoOrdner(was) + name,
                                  int(defs.size()), logbuchdb::logbuchIsamSchluessel(p, was, defs), false, gruppe(was),
                                  konv, logbuchdb::logbuchSpalten(p), logbuchdb::logbuchZuordnung(p, variante),
                                  TreiberLocal, p, &keys, &keys);
    // A result of 2 is a failed open. The slot stays claimed by the project.
    if (r == 2) return false;
    // The first fresh type-9 logbook open in this registry runs the start correction once.
    // ersteOeffnung prevents it from running again.
    if (r == 0 && !warOffen && was == eQSOLPV3 && ll.DateiTyp() == 9 && ersteOeffnung) {
        ersteOeffnung = false;
        Korrektur(eDBKorrekturStartImmer, {eQSOLPV3}, p, TreiberTyp);
    }
    return true;
}

bool ToDatQSO::oeffneFest(TdbProject* p, enumQSO was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp)
{
    TdbTreiber** h = festerHolder(was);
    if (!h) return false;
    ToKeys keys;
    QStringList spalten;
    FelderZuordnenProc map;
    int size = 8023, varSize = 8023;
    enumDBKonvertTyp konv = eTreiberKonvertNo;
    FuncBuildKey schluessel;
    auto adif = [p](int g) { return p ? p->GlobCNr2Feldname(g, true, {eProjectFeldADIF}, false, true) : QString(); };
    switch (was) {
    case eQSOLDXAW:
    case eQSOLUndo: {
        // The award and undo lists give only the header length as their variable size.
        varSize = TLogbuchHl::KopfLaenge;
        // Keys 2 and 3 share one SQL index over prefix, QSL mark, band, mode mark and date.
        const QString k = QStringList{adif(3), QStringLiteral("QSLc"), adif(15), QStringLiteral("MODEc"), adif(1)}.join(
            QLatin1Char(','));
        keys.add(5, false, QStringLiteral("autore"));
        keys.add(13, true, k);
        keys.add(13, true, k);
        spalten = {QStringLiteral("QSLc:string[1]:KEY"),  QStringLiteral("QSO_DATE:string:KEY"),
                   QStringLiteral("DXCC_PFX:string:KEY"), QStringLiteral("DOK:string:KEY"),
                   QStringLiteral("MODEc:string[1]:KEY"), QStringLiteral("BC:string:KEY"),
                   QStringLiteral("autore:longint:KEY"),  QStringLiteral("QSL_RCVD:string"),
                   QStringLiteral("MODE:string"),         QStringLiteral("Rec:BLOB:")};
        map = dxawZuordnung(p, was == eQSOLDXAW ? eLbDXAW : eLbUndo);
        break;
    }
    case eQSOLA2000:
    case eQSOQA2000: {
        size = varSize = TLogBuchA2000::Size;
        keys.add(8, true, QStringLiteral("amDatum,amUTCf"));
        keys.add(22, false, QString());
        // The older-generation keys after the first have lengths but no SQL index.
        for (int l : {18, 16, 1, 16, 4, 8, 8, 4, 4, 13, 13, 18, 15, 8})
            keys.add(uint8_t(l), true, QString());
        // The QSO file adds three more keys. Only the logbook file is converted.
        if (was == eQSOQA2000) {
            keys.add(28, true, QString());
            keys.add(22, false, QString());
            keys.add(22, false, QString());
        } else {
            konv = eTreiberKonvertStd;
        }
        spalten = {QStringLiteral("amDatum:longint:KEY"), QStringLiteral("amUTCf:longint:KEY"),
                   QStringLiteral("Rec:BLOB:")};
        map = a2000Zuordnung();
        break;
    }
    case eQSOQSLviaPv2:
        size = varSize = TQSLvia::Size;
        konv = eTreiberKonvertStd;
        keys.add(22, false, QStringLiteral("qvCall,qvDatum,qvZeit"));
        spalten = {QStringLiteral("qvCall:string:KEY"), QStringLiteral("qvDatum:longint:KEY"),
                   QStringLiteral("qvZeit:longint:KEY"), QStringLiteral("Rec:BLOB:")};
        map = qslViaZuordnung();
        // Only the QSL-via list and the log notes give a key builder of their own. The other fixed
        // kinds pass an empty one.
        schluessel = logbuchdb::qslViaIsamSchluessel;
        break;
    case eQSOLogNotiz:
        size = varSize = TLogNotiz::Size;
        keys.add(27, false, QStringLiteral("lnLogB,lnDate,lnTime"));
        keys.add(22, false, QStringLiteral("lnCall,lnDate,lnTime"));
        spalten = {QStringLiteral("lnCall:string:KEY"), QStringLiteral("lnDate:longint:KEY"),
                   QStringLiteral("lnTime:longint:KEY"), QStringLiteral("lnLogB:string:KEY"),
                   QStringLiteral("Rec:BLOB:")};
        map = logNotizZuordnung();
        schluessel = logbuchdb::logNotizIsamSchluessel;
        break;
    default:
        return false;
    }
    if (!*h) *h = new TdbTreiber();
    const QString name = tabellenName(p, was);
    // The older-generation logbook without a project has no name, so the open fails after the
    // holder has been made.
    if (name.isEmpty()) return false;
    if (gruppe(was) == eTreiberTabUserTempMem && !qsoOrdner(was).isEmpty()) QDir().mkpath(qsoOrdner(was));
    const uint8_t r = initTreiber(TreiberTyp, *h, size, varSize, name, qsoOrdner(was) + name, keys.getLen(), schluessel,
                                  false, gruppe(was), konv, spalten, map, TreiberLocal, p, &keys, &keys);
    return r != 2;
}

bool ToDatQSO::Open(TdbProject* p, enumsetQSO was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp)
{
    // Kinds are opened in the fixed order. The first failure returns false and leaves the kinds
    // opened before it open.
    for (enumQSO e : kQsoReihenfolge) {
        if (!was.contains(e)) continue;
        if (istSlotArt(e)) {
            // Slot kinds need a project to find or claim their slot.
            if (!p || !oeffneLogbuch(p, e, TreiberLocal, TreiberTyp)) return false;
        } else if (!oeffneFest(p, e, TreiberLocal, TreiberTyp)) {
            return false;
        }
    }
    return true;
}

bool ToDatQSO::Open(TdbProject* p, enumLbWas e, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp)
{
    return p && Open(p, {getEnumQSO(p, e)}, TreiberLocal, TreiberTyp);
}

void ToDatQSO::Close(TdbProject* p, enumsetQSO was, bool closekomplett, TdbTreiber*& TreiberLocal,
                     enumTreiberTyp TreiberTyp)
{
    if (!p || !DBIstInitialisiert(TreiberTyp)) return;
    for (enumQSO e : kQsoReihenfolge) {
        if (!was.contains(e)) continue;
        if (istSlotArt(e)) {
            const int i = merkeSlot(p, e);
            // Without a valid remembered slot, CloseTreiber is still called, with an empty holder.
            if (i < 1 || i > AnzSlots) {
                TdbTreiber* leer = nullptr;
                CloseTreiber(TreiberTyp, leer, closekomplett, TreiberLocal);
                continue;
            }
            Slot& s = slotArray(e)[i - 1];
            CloseTreiber(TreiberTyp, s.holder, closekomplett, TreiberLocal);
            // The slot is marked free only when CloseTreiber has reset its holder to null.
            if (!s.holder) {
                s.projekt = -1;
                s.labelKey.clear();
            }
        } else if (TdbTreiber** h = festerHolder(e)) {
            CloseTreiber(TreiberTyp, *h, closekomplett, TreiberLocal);
        }
    }
}

void ToDatQSO::Close(TdbProject* p, enumLbWas e, bool closekomplett, TdbTreiber*& TreiberLocal,
                     enumTreiberTyp TreiberTyp)
{
    if (p) Close(p, {getEnumQSO(p, e)}, closekomplett, TreiberLocal, TreiberTyp);
}

TdbTreiber* ToDatQSO::getDat(TdbProject* p, enumQSO was, TdbTreiber*& TreiberLocal)
{
    // A local driver that is not a dummy takes precedence over the registry.
    if (TreiberLocal && !TreiberLocal->istDummy) return TreiberLocal;
    if (istSlotArt(was)) {
        const int i = merkeSlot(p, was);
        // A slot kind's driver is the one in the slot its project remembers.
        return p && i >= 1 && i <= AnzSlots ? slotArray(was)[i - 1].holder : nullptr;
    }
    TdbTreiber** h = festerHolder(was);
    return h ? *h : nullptr;
}

TdbTreiber* ToDatQSO::getDB(TdbProject* p, enumQSO was, enumTreiberTyp TreiberTyp, TdbTreiber*& TreiberLocal)
{
    TdbTreiber* t = getDat(p, was, TreiberLocal);
    // A driver of another driver type counts as no driver.
    return t && t->trCheckTreiberTyp(TreiberTyp) ? t : nullptr;
}

void ToDatQSO::Korrektur(enumDBKorrektur eK, enumsetQSO was, TdbProject* p, enumTreiberTyp TreiberTyp)
{
    // The table object made below opens the table itself, so this flag blocks a nested correction
    // while one is running.
    if (inKorrektur) return;
    inKorrektur = true;
    if (was.contains(eQSOLPV3) && p &&
        (eK == eDBKorrekturStartImmer || eK == eDBKorrekturClose || eK == eDBKorrekturUpdate)) {
        // The correction runs on its own logbook object with flush mode eDBFlushNein.
        TdbQSO q(p, eQSOLPV3, eDBFlushNein, QString(), TreiberTyp, false);
        q.Korrektur();
    }
    inKorrektur = false;
}
