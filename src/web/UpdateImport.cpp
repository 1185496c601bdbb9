// The imports of the update: the prefix tables from "pv6prefix.csv" / "pv6prefixs.csv" and the call data
// delta from "pv6callupd.csv". Every line is read and checked before a table is touched, and the writes of
// one table run in one transaction that is rolled back when a write fails, so a bad file never leaves a
// half-filled table behind.
#include "core/ByteRecord.h"
#include "core/Kurz.h"
#include "core/Messages.h"
#include "core/ToStrings.h"
#include "refdata/PrefixRecords.h"
#include "refdata/Prefixe.h"
#include "refdata/dbCall.h"
#include "refdata/dbPrefix.h"
#include "web/Update.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <vector>

using namespace updatedateien;

namespace {

using kurz::str;

QChar ersterBuchstabe(const QString& s)
{
    return s.isEmpty() ? QChar() : s.at(0);
}

// The fields of one line, read with the CSV reader (trimmed, quotes removed); missing fields are empty.
QStringList felder(const QString& zeile, int anzahl)
{
    QStringList f;
    f.reserve(anzahl);
    for (int i = 1; i <= anzahl; ++i)
        f << str().FindeWertCSV(i, zeile, true);
    return f;
}

QString zeilenFehler(const char* datei, int nr, const QString& grund)
{
    return QStringLiteral("Die Datei %1 ist fehlerhaft (Zeile %2: %3). Die bisherigen Daten bleiben erhalten.")
        .arg(QLatin1String(datei))
        .arg(nr)
        .arg(grund);
}

// One prefix row (28 fields) into the record object's edit row.
void fuellePrefix(TdbPrefix& db, const QStringList& f)
{
    using namespace prefixrec;
    db.Clear();
    ByteRecord r = db.GetRecPrefix();
    r.setU8(OffGlobusX, uint8_t(str().StrToInt(f[9]) & 0xFF));
    r.setU8(OffGlobusY, uint8_t(str().StrToInt(f[10]) & 0xFF));
    r.setF32(OffGLaenge, float(str().StrToFloat(f[14])));
    r.setF32(OffBreite, float(str().StrToFloat(f[16])));
    r.setI16(OffZeitZ, int16_t(str().StrToInt(f[21]) & 0xFFFF));
    db.SetRecPrefix(r);
    db.SetPrefix(f[0]);
    db.SetDXCC(f[1].left(CapDXCC));
    db.SetMenue(f[2].left(CapMenue));
    db.SetWAZ(f[3].left(CapWAZ));
    db.SetITU(f[4].left(CapITU));
    db.SetContinent(f[5].left(CapContinent));
    db.SetCountry(f[6].left(CapCountry));
    db.SetQSLBureau(f[7].left(CapQSLBureau));
    db.SetLoc(f[8].left(CapLOC));
    db.SetSeit(str().StrToInt(f[11]));
    db.SetBis(str().StrToInt(f[12]));
    db.SetDXCC2Bis(str().StrToInt(f[13]));
    db.SetDXCC2(f[15].left(CapDXCC2));
    if (!f[17].isEmpty()) db.SetVonChar(f[17].at(0));
    db.SetADIFNr(str().StrToInt(f[18]));
    db.SetwiePref(f[19].left(CapWiePref));
    db.SetInOff(f[20] == QLatin1String("+"));
    db.SetBemerk(f[22].left(CapBemerk));
    db.SetDXCC3Bis(str().StrToInt(f[23]));
    db.SetDXCC3(f[24].left(CapDXCC3));
    db.SetWAE(f[25].left(CapWAE));
    if (!f[26].isEmpty()) db.SetSel(ersterBuchstabe(f[26]));
    if (!f[27].isEmpty()) db.SetIstPref(ersterBuchstabe(f[27]));
}

// One special-prefix row (11 fields); field 10 is the remark that is kept.
void fuelleSpecial(TdbPrefix& db, const QStringList& f)
{
    using namespace prefixrec;
    db.Clear();
    db.SetPrefix(f[0].left(CapPrefix + CapQSLBureau));
    db.SetDXCC(f[1].left(CapDXCC));
    db.SetWAZ(f[2].left(CapWAZ));
    db.SetITU(f[3].left(CapITU));
    db.SetContinent(f[4].left(CapContinent));
    db.SetCountry(f[5].left(CapCountry));
    db.SetLoc(f[6].left(CapLOC));
    db.SetBemerk(f[7].left(CapBemerk));
    if (!f[8].isEmpty()) db.SetIstPref(ersterBuchstabe(f[8]));
    db.SetBemerk(f[9].left(CapBemerk));
    db.SetWAE(f[10].left(CapWAE));
}

// Reads every line into a row image first. False with the message when a line cannot be read.
bool leseRows(TdbPrefix& db, const QStringList& zeilen, int anzahlFelder, const char* datei,
              void (*fuelle)(TdbPrefix&, const QStringList&), std::vector<ByteRecord>& rows, QString& fehler)
{
    int nr = 0;
    for (const QString& zeile : zeilen) {
        ++nr;
        if (zeile.size() > TUpdateFkt::MaxZeilenLaenge) {
            fehler = zeilenFehler(datei, nr, QStringLiteral("Zeile zu lang"));
            return false;
        }
        const QStringList f = felder(zeile, anzahlFelder);
        if (f[0].isEmpty()) continue;
        try {
            fuelle(db, f);
        } catch (const EConvertError& e) {
            fehler = zeilenFehler(datei, nr, e.message());
            return false;
        }
        rows.push_back(db.GetRecPrefix());
    }
    return true;
}

// Replaces the table's rows in one transaction; a failed write rolls back.
bool ersetzeTabelle(TdbPrefix& db, const std::vector<ByteRecord>& rows, const char* datei, QString& fehler)
{
    PrefixStore* st = db.store();
    if (!st) {
        fehler = QStringLiteral("Die Präfixtabelle kann nicht geöffnet werden (%1).").arg(QLatin1String(datei));
        return false;
    }
    st->startCache();
    try {
        st->leereTabelle();
        for (const ByteRecord& r : rows) {
            db.Clear();
            db.SetRecPrefix(r);
            if (!db.Add(eDBAddFast)) throw std::runtime_error("add");
        }
    } catch (...) {
        st->rollbackCache();
        fehler = QStringLiteral("Die Präfixtabelle konnte nicht geschrieben werden (%1). Die bisherigen Daten "
                                "bleiben erhalten.")
                     .arg(QLatin1String(datei));
        return false;
    }
    st->endCache(true);
    return true;
}

} // namespace

bool TUpdateFkt::importierePrefixZeilen(const QStringList& prefixZeilen, const QStringList* specialZeilen)
{
    letzterFehler.clear();
    QString grund;
    TdbPrefix db(ePrefix, eTreiberSQLite);
    std::vector<ByteRecord> rows, specialRows;
    std::unique_ptr<TdbPrefix> dbs;
    bool ok = leseRows(db, prefixZeilen, 28, PrefixCSV, &fuellePrefix, rows, grund);
    // A file without a single prefix row would empty the table: it is refused like a bad line.
    if (ok && rows.empty()) {
        grund = QStringLiteral("Die Datei %1 enthält keine Präfixe. Die bisherigen Daten bleiben erhalten.")
                    .arg(QLatin1String(PrefixCSV));
        ok = false;
    }
    if (ok && specialZeilen) {
        dbs = std::make_unique<TdbPrefix>(ePrefixSpecial, eTreiberSQLite);
        ok = leseRows(*dbs, *specialZeilen, 11, PrefixSpecialCSV, &fuelleSpecial, specialRows, grund);
    }
    ok = ok && ersetzeTabelle(db, rows, PrefixCSV, grund);
    ok = ok && (!dbs || ersetzeTabelle(*dbs, specialRows, PrefixSpecialCSV, grund));
    if (!ok) {
        fehler(grund);
        return false;
    }
    // Country and ADIF answers cached from the old rows are stale now.
    if (oPrefix) {
        oPrefix->TSCacheAdifCountry.clear();
        oPrefix->DictDXCC.clear();
    }
    return true;
}

bool TUpdateFkt::ImportierePrefixe(const QString& DatenDir)
{
    letzterFehler.clear();
    const QString datei = DatenDir + QLatin1String(PrefixCSV);
    if (!QFileInfo::exists(datei)) return true;
    QStringList zeilen, special;
    const QString specialDatei = DatenDir + QLatin1String(PrefixSpecialCSV);
    const bool mitSpecial = QFileInfo::exists(specialDatei);
    try {
        str().LoadIntoStringsReadOnly(datei, zeilen);
        if (mitSpecial) str().LoadIntoStringsReadOnly(specialDatei, special);
    } catch (const EFOpenError& e) {
        fehler(e.message());
        return false;
    }
    if (zeilen.isEmpty()) {
        fehler(QStringLiteral("Die Datei %1 ist leer. Die bisherigen Daten bleiben erhalten.")
                   .arg(QLatin1String(PrefixCSV)));
        return false;
    }
    return importierePrefixZeilen(zeilen, mitSpecial ? &special : nullptr);
}

// ---- call data delta ---------------------------------------------------------------------------------------

namespace {

struct CallZeile
{
    QString call;       // capitals, no blanks
    QStringList felder; // fields 2 to 15 after their treatment
    QString aendDatum;  // field 16
};

// The header and footer lines of the source list. Field 1 is trimmed, so the texts are compared trimmed
// as well; a header line never becomes a call record.
bool ueberspringen(const QString& feld1)
{
    static const QStringList kopfzeilen{QStringLiteral("Der  Vorstand"), QStringLiteral("Diese  Liste"),
                                        QStringLiteral("Nachdruck  ode"), QStringLiteral("Offizielle  Mi")};
    return feld1.isEmpty() || feld1.contains(QLatin1Char('<')) || kopfzeilen.contains(feld1);
}

QString ohneBlanks(const QString& s)
{
    return QString(s).remove(QLatin1Char(' '));
}

// Field names of fields 2 to 15 (field 8 is not used).
const char* const kCallFelder[14] = {"Name", "DOK",    "Loc",     "GebDatum", "AGCW",     "DIG",      nullptr,
                                     "MF",   "ExCall", "ExCall2", "ExCall3",  "EMailwww", "Mitglied", "QTH"};

CallZeile leseCallZeile(const QString& zeile, const QString& feld1)
{
    CallZeile z;
    z.call = ohneBlanks(str().FastUpperCase(feld1));
    // Fields 2 to 15 by plain splitting; a field not followed by ';' reads as empty, and so does every later one.
    const int p = int(zeile.indexOf(QLatin1Char(';')));
    QStringList teile = p < 0 ? QStringList() : zeile.mid(p + 1).split(QLatin1Char(';'));
    if (!teile.isEmpty()) teile.removeLast();
    for (int i = 0; i < 14; ++i) {
        QString v = i < teile.size() ? teile[i] : QString();
        switch (i + 2) {
        case 3:
            v = ohneBlanks(str().FastUpperCase(v));
            break; // DOK
        case 4:
        case 10:
        case 11:
        case 12:
            v = str().FastUpperCase(v);
            break; // locator and former calls
        default:
            break;
        }
        z.felder << v;
    }
    z.aendDatum = str().FindeWertCSV(16, zeile, true);
    return z;
}

void fuelleCall(TdbCall& db, const CallZeile& z)
{
    db.SetCall(z.call);
    for (int i = 0; i < 14; ++i)
        if (kCallFelder[i] && !z.felder[i].isEmpty()) db.setFeld(QLatin1String(kCallFelder[i]), z.felder[i]);
    db.setFeld(QStringLiteral("Kennung"), QString());
}

void zeigeStand(QLabel* label, QProgressBar* bar, int zaehler, int total)
{
    if (!bar) return;
    bar->setValue(zaehler);
    if (label) label->setText(QStringLiteral("%1 von %2").arg(zaehler).arg(total));
    QCoreApplication::processEvents();
}

} // namespace

bool TUpdateFkt::ImportiereCalls(const QString& DatenDir, QLabel* lAnzByte, QString& lCallaendDatum_s, int total,
                                 QProgressBar* progress)
{
    letzterFehler.clear();
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein, QString());
    const QString datei = DatenDir + QLatin1String(CallUpdateCSV);
    if (!QFileInfo::exists(datei)) return true;
    QStringList zeilen;
    try {
        str().LoadIntoStringsReadOnly(datei, zeilen);
    } catch (const EFOpenError& e) {
        fehler(e.message());
        return false;
    }
    // Every line is read before the table is touched.
    std::vector<std::pair<int, CallZeile>> daten; // line number, data; a skipped line has an empty call
    QString neuestes;
    int nr = 0;
    for (const QString& zeile : zeilen) {
        ++nr;
        if (zeile.size() > MaxZeilenLaenge) {
            fehler(zeilenFehler(CallUpdateCSV, nr, QStringLiteral("Zeile zu lang")));
            return false;
        }
        const QString feld1 = str().FindeWertCSV(1, zeile, true);
        if (ueberspringen(feld1)) {
            daten.push_back({nr, CallZeile{}});
            continue;
        }
        CallZeile z = leseCallZeile(zeile, feld1);
        if (z.call.isEmpty()) {
            daten.push_back({nr, CallZeile{}});
            continue;
        }
        if (z.aendDatum > neuestes) neuestes = z.aendDatum;
        daten.push_back({nr, std::move(z)});
    }

    CallStore* st = db.store();
    if (!st) {
        fehler(QStringLiteral("Die Calldatei kann nicht geöffnet werden."));
        return false;
    }
    if (progress) progress->setValue(0);
    if (lAnzByte) lAnzByte->setText(QStringLiteral("Initialisiere Datenbank ..."));
    QCoreApplication::processEvents();
    st->startCache();
    int zaehler = 0;
    for (const auto& [zeilenNr, z] : daten) {
        if (!z.call.isEmpty()) {
            // Looked up in the form the record is stored under, so a known call is changed, never added twice.
            bool ok;
            if (db.FindeCall(z.call, false)) {
                fuelleCall(db, z);
                ok = db.Change(eDBChangeFastChecked);
            } else {
                db.Clear();
                fuelleCall(db, z);
                ok = db.Add(eDBAddFastChecked);
            }
            if (!ok) {
                st->rollbackCache();
                fehler(QStringLiteral("Die Calldatei konnte nicht geschrieben werden (Zeile %1: %2). Die "
                                      "bisherigen Daten bleiben erhalten.")
                           .arg(zeilenNr)
                           .arg(z.call));
                return false;
            }
            ++zaehler;
        }
        if (zaehler % 100 == 0) zeigeStand(lAnzByte, progress, zaehler, total);
    }
    if (progress) {
        progress->setValue(zaehler);
        if (lAnzByte)
            lAnzByte->setText(zaehler < total ? QStringLiteral("%1 von %1").arg(total)
                                              : QStringLiteral("%1 von %2").arg(zaehler).arg(total));
    }
    st->endCache();
    if (neuestes > lCallaendDatum_s) lCallaendDatum_s = neuestes;
    return true;
}
