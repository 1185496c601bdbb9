// A program start in a data folder that holds the data files of an earlier generation for the settings, the
// prefix table, the contest headers, a contest log and a project's logbook, each written by the legacy engine
// itself with the table's record layout and its keys. After the start (and the first open of the contest and
// logbook tables) every row of the new tables is compared field by field with what was written; the old files
// are in PVOLD, and a second start converts nothing twice.
#include "app/Programmstart.h"
#include "core/Cp1252.h"
#include "core/ToSetups.h"
#include "isam/engine.h"
#include "isam/linkkey.h"
#include "logdb/ContestRecords.h"
#include "logdb/DatContest.h"
#include "logdb/dbQSODat.h"
#include "programm_fixture.h"
#include "refdata/CallRecords.h"
#include "refdata/PrefixRecords.h"
#include "refdata/dbCall.h"
#include "refdata/dbPrefix.h"
#include "storage/SetupRecords.h"
#include "storage/dbProject.h"
#include "web/UpdateDienst.h"

#include <QDate>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <functional>
#include <sqlite3.h>

namespace {

namespace isam = tavrel::isam;

// An old table as the engine wrote it: records in record-number order, and its keys with a key function.
struct AlteTabelle
{
    QString pfad;       // folder and table name, without extension
    int satzLaenge = 0; // the record length; for variable records the length of the fixed section
    bool variabel = false;
    std::vector<isam::IsamKeyDef> keys;
    std::function<QByteArray(const QByteArray& satz, int key)> key;
    QList<QByteArray> saetze;
};

void schreibeAlteTabelle(const AlteTabelle& t)
{
    isam::IsamEngine e;
    ASSERT_GT(e.IsamInitEngine(0, 16), 0);
    const std::string name = QFile::encodeName(t.pfad).toStdString();
    e.IsamCreateFileBlock(name, t.satzLaenge, int(t.keys.size()), t.keys);
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    isam::IsamFileBlock* fb = nullptr;
    e.IsamOpenFileBlock(fb, name, false, false, false, false, false);
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    if (t.variabel) ASSERT_TRUE(e.CreateSectionBuffer(t.satzLaenge));
    for (const QByteArray& s : t.saetze) {
        int32_t ref = 0;
        if (t.variabel)
            e.AddVariableRec(fb, ref, s.constData(), int32_t(s.size()));
        else
            e.IsamAddRec(fb, ref, s.constData());
        ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
        for (size_t k = 1; k <= t.keys.size(); ++k) {
            const QByteArray v = t.key(s, int(k)).left(t.keys[k - 1].Length);
            e.IsamAddKey(fb, int(k), ref, v.toStdString());
            ASSERT_TRUE(e.IsamSuccess) << t.pfad.toStdString() << " key " << k << ": " << e.IsamErrorNr;
        }
    }
    e.IsamCloseFileBlock(fb);
    e.IsamExitEngine();
}

// The rows of a table in row-id order, read on a connection of their own from whichever database of the
// folder holds it: column name -> value (texts as UTF-8, numbers as decimal text, blobs as they are).
using Zeile = QMap<QString, QByteArray>;
QList<Zeile> zeilen(const QString& ordner, const QString& tabelle)
{
    QList<Zeile> r;
    QDirIterator it(ordner, {QStringLiteral("*.db")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(datei).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            continue;
        }
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = "SELECT * FROM \"" + tabelle.toUtf8() + "\" ORDER BY hrowID";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                Zeile z;
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    const char* daten = sqlite3_column_type(st, c) == SQLITE_BLOB
                                            ? static_cast<const char*>(sqlite3_column_blob(st, c))
                                            : reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                    z.insert(QString::fromUtf8(sqlite3_column_name(st, c)),
                             QByteArray(daten, daten ? sqlite3_column_bytes(st, c) : 0));
                }
                r << z;
            }
            sqlite3_finalize(st);
            sqlite3_close(db);
            return r;
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    return r;
}

QByteArray utf8(const QString& s)
{
    return s.toUtf8();
}
QByteArray zahl(qint64 n)
{
    return QByteArray::number(n);
}

// A key text cut or padded with blanks to its length.
QByteArray auffuellen(QByteArray b, int n)
{
    return b.size() >= n ? b.left(n) : b + QByteArray(n - b.size(), ' ');
}

// ---- The settings: one record, its number as the link key.

QByteArray einstellungen()
{
    ByteRecord pv(TSetupPv::Size);
    pv.setI32(4, 1);
    pv.setShortString(2205, 50, QStringLiteral("Köln-Mülheim"));
    return pv.bytes();
}

// ---- The prefix table: 15 keys of the table's lengths, all with duplicates.

constexpr int kPrefixe = 300;
QString prefixLand(int i)
{
    return QStringLiteral("Württemberg-Süd %1").arg(i);
}
QByteArray prefixSatz(int i)
{
    using namespace prefixrec;
    ByteRecord b(SizePrefix);
    b.setShortString(OffPrefix, CapPrefix, QStringLiteral("Ö%1").arg(i));
    b.setShortString(OffDXCC, CapDXCC, QStringLiteral("DL"));
    b.setShortString(OffMenue, CapMenue, QString::number(i % 1000));
    b.setShortString(OffWAZ, CapWAZ, QStringLiteral("14"));
    b.setShortString(OffContinent, CapContinent, QStringLiteral("EU"));
    b.setShortString(OffCountry, CapCountry, prefixLand(i));
    b.setShortString(OffBemerk, CapBemerk, QStringLiteral("Straße %1").arg(i));
    b.setI32(OffAutore, i);
    return b.bytes();
}

// ---- The contest headers (their numbers stay the row ids) and one contest's QSOs.

const int kKopfNummern[] = {3, 4, 9, 12, 40};
QByteArray kopfSatz(int nr)
{
    TContestKopf k;
    k.setNummer(nr);
    k.setName(QStringLiteral("Fieldday Süd %1").arg(nr));
    k.setDatumVon(150000 + nr);
    return k.bytes();
}

constexpr int kQsos = 400;
QString qsoCall(int i)
{
    return QStringLiteral("DL%1ÄÖ").arg(i);
}
QByteArray qsoSatz(int i)
{
    TContLog q;
    q.setNummer(i);
    q.setCALL(qsoCall(i));
    q.setDatum(150000 + i / 100);
    q.setZeit((i * 37) % 86400);
    q.setMode(i % 2 ? QStringLiteral("CW") : QStringLiteral("SSB"));
    q.setNameQTH(QStringLiteral("Jürgen aus Gießen %1").arg(i));
    return q.bytes();
}

// ---- The contest call list (the locator of a call), and the older call table, written and then cut short.

constexpr int kRufe = 350;
QString ruf(int i)
{
    return QStringLiteral("DF%1ß").arg(i);
}
QByteArray rufSatz(int i)
{
    ByteRecord b(callrec::SizeContLoc);
    b.setShortString(callrec::ContLocCall, 14, ruf(i));
    b.setShortString(callrec::ContLocLoc, 6, QStringLiteral("JO%1AB").arg(i % 100, 2, 10, QLatin1Char('0')));
    return b.bytes();
}
QByteArray alterRufSatz(int i)
{
    ByteRecord b(callrec::SizePv2);
    b.setShortString(callrec::Pv2Call, 10, QStringLiteral("DJ%1").arg(i));
    b.setShortString(callrec::Pv2Name, 20, QStringLiteral("Bärbel %1").arg(i));
    return b.bytes();
}

// ---- A logbook of the label layout: a run of fields, each a length byte and its text; variable length.

constexpr int kLogbuchQsos = 250;
QStringList logbuchFelder(int i)
{
    return {QStringLiteral("DK%1ÜÖ").arg(i), QDate(2001, 1, 1).addDays(i).toString(QStringLiteral("dd.MM.yyyy")),
            QStringLiteral("Grüße aus Düsseldorf").repeated(1 + i % 4), QStringLiteral("Nr. %1").arg(i)};
}
QByteArray logbuchSatz(int i)
{
    QByteArray lb;
    for (const QString& f : logbuchFelder(i)) {
        const QByteArray b = cp1252::encode(f);
        lb += char(b.size());
        lb += b;
    }
    ByteRecord kopf(TLogbuchHl::KopfLaenge);
    kopf.setI32(4, i);
    kopf.setI32(8, int32_t(lb.size()));
    return kopf.bytes() + lb;
}

QString pfadIn(const QString& ordner, const QString& name)
{
    return QDir(ordner).filePath(name);
}

class AltdatenTabellen : public ProgrammUmgebung
{
protected:
    // The folders of the tables as the settings of a fresh start name them; the new databases of that first
    // look are removed again, so that the next start finds a fresh data folder.
    ToSetupDirs ordnerDerTabellen()
    {
        ToSetupDirs d;
        EXPECT_EQ(Programmstart(optionen), 0);
        if (oSetups) d = oSetups->getDirs();
        // A folder the settings leave empty is the data folder itself.
        for (QString* o : {&d.DirDaten, &d.DirContest, &d.DirLogbuch, &d.DirImport})
            if (o->isEmpty()) *o = dir.path();
        Programmende();
        QDirIterator it(dir.path(), {QStringLiteral("*.db")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            QFile::remove(it.next());
        meldungen.aufrufe.clear();
        return d;
    }

    // A project of the label layout and its old logbook file in folder, written with the logbook's keys and key
    // function.
    void altesLogbuch(TdbProject& p, const QString& ordner, QString& name)
    {
        p.Clear();
        p.setName(QStringLiteral("Altes Logbuch"));
        p.getLLP().setDateiTyp(6);
        ASSERT_TRUE(p.Add(QStringLiteral("test")));
        ASSERT_TRUE(p.FindeNr(p.autore()));
        logbuchdb::wendeSchluesselRegelnAn(p.getLLP(), eQSOLPV3);
        const QList<logbuchdb::Schluessel> defs = logbuchdb::logbuchSchluessel(&p, eQSOLPV3);
        name = oDatQSO->tabellenName(&p, eQSOLPV3);
        QDir().mkpath(ordner);
        AlteTabelle lb{pfadIn(ordner, name), TLogbuchHl::KopfLaenge, true, {}, {}, {}};
        for (const auto& k : defs)
            lb.keys.push_back({uint8_t(k.laenge), k.dup});
        const FuncBuildKey lbKey = logbuchdb::logbuchIsamSchluessel(&p, eQSOLPV3, defs);
        lb.key = [lbKey](const QByteArray& s, int k) {
            ByteRecord r(TLogbuchHl::Size);
            std::memcpy(r.data(), s.constData(), size_t(s.size()));
            return lbKey(r, uint16_t(k));
        };
        for (int i = 1; i <= kLogbuchQsos; ++i)
            lb.saetze << logbuchSatz(i);
        schreibeAlteTabelle(lb);
    }

    QStringList berichte() const
    {
        QStringList r;
        for (const auto& a : meldungen.aufrufe)
            if (a.ueberschrift == QStringLiteral("Alte Datendateien")) r << a.text;
        return r;
    }
};

TEST_F(AltdatenTabellen, AStartConvertsTheOldFilesOfEveryTableFieldByField)
{
    const ToSetupDirs d = ordnerDerTabellen();
    const auto linkKey = [](const QByteArray& s, int off) {
        return isam::LinkToKey(ByteRecord(s, int(s.size())).i32(off));
    };

    AlteTabelle setup{dir.filePath(QStringLiteral("PVSETUP")),
                      TSetupPv::Size,
                      false,
                      {{5, false}},
                      [&](const QByteArray& s, int) { return QByteArray::fromStdString(linkKey(s, 4)); },
                      {einstellungen()}};
    ASSERT_NO_FATAL_FAILURE(schreibeAlteTabelle(setup));

    AlteTabelle prefix{pfadIn(d.DirDaten, QStringLiteral("PVPREFIX")), prefixrec::SizePrefix, false, {}, {}, {}};
    for (int len : {6, 12, 9, 8, 8, 8, 36, 14, 13, 7, 6, 6, 5, 7, 5})
        prefix.keys.push_back({uint8_t(len), true});
    // Key 1 is the prefix, the others carry the record's number.
    prefix.key = [&](const QByteArray& s, int k) {
        return k == 1 ? auffuellen(ByteRecord(s, int(s.size())).raw(prefixrec::OffPrefix + 1, 6), 6)
                      : QByteArray::fromStdString(linkKey(s, prefixrec::OffAutore));
    };
    for (int i = 1; i <= kPrefixe; ++i)
        prefix.saetze << prefixSatz(i);
    ASSERT_NO_FATAL_FAILURE(schreibeAlteTabelle(prefix));

    // The contest tables with their own keys and key functions.
    auto contestTabelle = [&](enumContest art, int nr) {
        AlteTabelle t{
            pfadIn(d.DirContest, contestdb::tabellenName(art, nr)), contestdb::satzGroesse(art), false, {}, {}, {}};
        for (const contestdb::KeyDef& k : contestdb::schluessel(art))
            t.keys.push_back({uint8_t(k.isamLaenge), k.duplikate});
        const FuncBuildKey f = contestdb::isamSchluessel(art);
        t.key = [f](const QByteArray& s, int k) { return f(ByteRecord(s, int(s.size())), uint16_t(k)); };
        return t;
    };
    QDir().mkpath(d.DirContest);
    AlteTabelle koepfe = contestTabelle(enumContest::eContestKopf, 0);
    for (int nr : kKopfNummern)
        koepfe.saetze << kopfSatz(nr);
    ASSERT_NO_FATAL_FAILURE(schreibeAlteTabelle(koepfe));
    AlteTabelle log = contestTabelle(enumContest::eContestQSO, 7);
    for (int i = 1; i <= kQsos; ++i)
        log.saetze << qsoSatz(i);
    ASSERT_NO_FATAL_FAILURE(schreibeAlteTabelle(log));

    AlteTabelle rufe{pfadIn(d.DirContest, QStringLiteral("PVCCL")), callrec::SizeContLoc, false, {{14, true}}, {}, {}};
    rufe.key = [](const QByteArray& s, int) {
        return auffuellen(s.mid(callrec::ContLocCall + 1, s[callrec::ContLocCall]), 14);
    };
    for (int i = 1; i <= kRufe; ++i)
        rufe.saetze << rufSatz(i);
    ASSERT_NO_FATAL_FAILURE(schreibeAlteTabelle(rufe));
    // The older call table is cut off in the middle of its records.
    QDir().mkpath(d.DirImport);
    AlteTabelle alteRufe{pfadIn(d.DirImport, QStringLiteral("PVCALL")), callrec::SizePv2, false, {{10, false}}, {}, {}};
    for (int len : {5, 5, 10, 1, 5, 3})
        alteRufe.keys.push_back({uint8_t(len), true});
    alteRufe.key = [&](const QByteArray& s, int k) {
        return k == 1 ? auffuellen(s.mid(callrec::Pv2Call + 1, s[callrec::Pv2Call]), 10)
                      : QByteArray::fromStdString(isam::LinkToKey(s.mid(callrec::Pv2Call + 3, 3).toInt()));
    };
    for (int i = 100; i < 300; ++i)
        alteRufe.saetze << alterRufSatz(i);
    ASSERT_NO_FATAL_FAILURE(schreibeAlteTabelle(alteRufe));
    const QString alteRufeDat = pfadIn(d.DirImport, QStringLiteral("PVCALL.DAT"));
    QByteArray abgeschnitten;
    {
        QFile f(alteRufeDat);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(callrec::SizePv2 * 120 + 30));
        f.seek(0);
        abgeschnitten = f.readAll();
    }

    // The start converts the settings and the prefix table.
    ASSERT_EQ(Programmstart(optionen), 0);
    EXPECT_EQ(oSetups->getEigDaten()->VOrt, QStringLiteral("Köln-Mülheim"));
    {
        const QList<Zeile> z = zeilen(dir.path(), QStringLiteral("PVSETUP"));
        ASSERT_EQ(z.size(), 1);
        EXPECT_EQ(z[0].value(QStringLiteral("Rec")).mid(2205, 14),
                  ByteRecord(einstellungen(), TSetupPv::Size).raw(2205, 14));
    }
    {
        const QList<Zeile> z = zeilen(dir.path(), QStringLiteral("PVPREFIX"));
        ASSERT_EQ(z.size(), kPrefixe);
        for (int i = 1; i <= kPrefixe; ++i) {
            const Zeile& r = z[i - 1];
            SCOPED_TRACE(i);
            EXPECT_EQ(r.value(QStringLiteral("Prefix")), utf8(QStringLiteral("Ö%1").arg(i)));
            EXPECT_EQ(r.value(QStringLiteral("DXCC")), "DL");
            EXPECT_EQ(r.value(QStringLiteral("Menue")), zahl(i % 1000));
            EXPECT_EQ(r.value(QStringLiteral("WAZ")), "14");
            EXPECT_EQ(r.value(QStringLiteral("Continent")), "EU");
            EXPECT_EQ(r.value(QStringLiteral("Country")), utf8(prefixLand(i)));
            EXPECT_EQ(r.value(QStringLiteral("hrowID")), zahl(i));
            EXPECT_EQ(r.value(QStringLiteral("Rec")), prefixSatz(i));
        }
    }

    // The contest tables convert when they are first opened.
    {
        TdbTreiber* lokal = nullptr;
        ASSERT_TRUE(oDatContest->Open({enumContest::eContestKopf}, 0, lokal, eTreiberSQLite));
        oDatContest->Close({enumContest::eContestKopf}, false, lokal, eTreiberSQLite);
        delete lokal;
        lokal = nullptr;
        ASSERT_TRUE(oDatContest->Open({enumContest::eContestQSO}, 7, lokal, eTreiberSQLite));
        oDatContest->Close({enumContest::eContestQSO}, false, lokal, eTreiberSQLite);
        delete lokal;
    }
    {
        const QList<Zeile> z = zeilen(dir.path(), QStringLiteral("PVKK"));
        ASSERT_EQ(z.size(), int(std::size(kKopfNummern)));
        for (int j = 0; j < z.size(); ++j) {
            const int nr = kKopfNummern[j];
            SCOPED_TRACE(nr);
            // The old numbers stay the row ids.
            EXPECT_EQ(z[j].value(QStringLiteral("hrowID")), zahl(nr));
            EXPECT_EQ(z[j].value(QStringLiteral("Name")), utf8(QStringLiteral("Fieldday Süd %1").arg(nr)));
            EXPECT_EQ(z[j].value(QStringLiteral("DatumVon")), zahl(150000 + nr));
            EXPECT_EQ(z[j].value(QStringLiteral("Rec")), kopfSatz(nr));
        }
    }
    {
        const QList<Zeile> z = zeilen(dir.path(), contestdb::tabellenName(enumContest::eContestQSO, 7));
        ASSERT_EQ(z.size(), kQsos);
        for (int i = 1; i <= kQsos; ++i) {
            const Zeile& r = z[i - 1];
            SCOPED_TRACE(i);
            // The QSO number is the table's automatic number: the row id.
            EXPECT_EQ(r.value(QStringLiteral("hrowID")), zahl(i));
            EXPECT_EQ(r.value(QStringLiteral("Call")), utf8(qsoCall(i)));
            EXPECT_EQ(r.value(QStringLiteral("Datum")), zahl(150000 + i / 100));
            EXPECT_EQ(r.value(QStringLiteral("Zeit")), zahl((i * 37) % 86400));
            EXPECT_EQ(r.value(QStringLiteral("Mode")), i % 2 ? "CW" : "SSB");
            EXPECT_EQ(r.value(QStringLiteral("Rec")), qsoSatz(i));
        }
    }

    // The call tables convert when they are first opened; the cut-off one stays empty and in its place.
    ASSERT_NE(oDatCall, nullptr);
    oDatCall->Open(eCallContLoc, eTreiberSQLite).reset();
    oDatCall->Open(eCallHGPv2, eTreiberSQLite).reset();
    {
        const QList<Zeile> z = zeilen(dir.path(), QStringLiteral("PVCCL"));
        ASSERT_EQ(z.size(), kRufe);
        for (int i = 1; i <= kRufe; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(z[i - 1].value(QStringLiteral("Call")), utf8(ruf(i)));
            EXPECT_EQ(z[i - 1].value(QStringLiteral("Rec")), rufSatz(i));
        }
    }
    EXPECT_TRUE(zeilen(dir.path(), QStringLiteral("PVCALL")).isEmpty());
    {
        QFile f(alteRufeDat);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), abgeschnitten);
    }

    // A project's logbook of the label layout, written with the logbook's own keys and key function.
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    QString lbName;
    ASSERT_NO_FATAL_FAILURE(altesLogbuch(p, d.DirLogbuch, lbName));
    {
        TdbTreiber* lokal = nullptr;
        ASSERT_TRUE(oDatQSO->Open(&p, {eQSOLPV3}, lokal, eTreiberSQLite));
        oDatQSO->Close(&p, {eQSOLPV3}, false, lokal, eTreiberSQLite);
        delete lokal;
    }
    {
        const QList<Zeile> z = zeilen(dir.path(), lbName);
        ASSERT_EQ(z.size(), kLogbuchQsos);
        for (int i = 1; i <= kLogbuchQsos; ++i) {
            const Zeile& r = z[i - 1];
            SCOPED_TRACE(i);
            const QStringList f = logbuchFelder(i);
            EXPECT_EQ(r.value(QStringLiteral("Fe1")), utf8(f[0]));
            EXPECT_EQ(r.value(QStringLiteral("Fe2")),
                      utf8(QDate(2001, 1, 1).addDays(i).toString(QStringLiteral("yyyyMMdd"))));
            EXPECT_EQ(r.value(QStringLiteral("Fe3")), utf8(f[2]));
            EXPECT_EQ(r.value(QStringLiteral("Fe4")), utf8(f[3]));
            EXPECT_EQ(r.value(QStringLiteral("hrowID")), zahl(i));
            EXPECT_EQ(r.value(QStringLiteral("RecSize")), zahl(logbuchSatz(i).size()));
            EXPECT_EQ(r.value(QStringLiteral("Rec")), logbuchSatz(i));
        }
    }

    // Every old file moved into PVOLD; the report names each table once.
    const std::pair<QString, QString> alt[] = {
        {dir.path(), QStringLiteral("PVSETUP")}, {d.DirDaten, QStringLiteral("PVPREFIX")},
        {d.DirContest, QStringLiteral("PVKK")},  {d.DirContest, contestdb::tabellenName(enumContest::eContestQSO, 7)},
        {d.DirContest, QStringLiteral("PVCCL")}, {d.DirLogbuch, lbName}};
    QString alleBerichte = berichte().join(QLatin1Char('\n'));
    for (const auto& [ordner, name] : alt) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(QFile::exists(pfadIn(ordner, name + QStringLiteral(".DAT"))));
        EXPECT_TRUE(QFile::exists(pfadIn(ordner, QStringLiteral("PVOLD/") + name + QStringLiteral(".DAT"))));
        EXPECT_TRUE(QFile::exists(pfadIn(ordner, QStringLiteral("PVOLD/") + name + QStringLiteral(".IX"))));
        EXPECT_EQ(alleBerichte.count(name + QStringLiteral(".DAT: ")), 1) << alleBerichte.toStdString();
    }
    // The cut-off file is named once, as not readable, and nothing else is.
    const int nichtLesbar = int(alleBerichte.indexOf(QStringLiteral("Nicht lesbar")));
    ASSERT_GE(nichtLesbar, 0) << alleBerichte.toStdString();
    EXPECT_EQ(alleBerichte.count(QStringLiteral("PVCALL.DAT")), 1) << alleBerichte.toStdString();
    EXPECT_GT(alleBerichte.indexOf(QStringLiteral("PVCALL.DAT")), nichtLesbar) << alleBerichte.toStdString();
    EXPECT_TRUE(QFile::exists(alteRufeDat));
    Programmende();

    // A second start converts nothing twice and reports nothing.
    meldungen.aufrufe.clear();
    ASSERT_EQ(Programmstart(optionen), 0);
    EXPECT_TRUE(berichte().isEmpty());
    EXPECT_EQ(zeilen(dir.path(), QStringLiteral("PVPREFIX")).size(), kPrefixe);
    EXPECT_EQ(zeilen(dir.path(), QStringLiteral("PVSETUP")).size(), 1);
}

// The old logbook opens on the engine with its keys: it is read in the order of its automatic numbers and found
// by its first field, and nothing is converted or moved.
TEST_F(AltdatenTabellen, AnOldLogbookOpensOnTheEngineWithItsKeys)
{
    ASSERT_EQ(Programmstart(optionen), 0);
    QString ordner = oSetups->getDirs().DirLogbuch;
    if (ordner.isEmpty()) ordner = dir.path();
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    QString name;
    ASSERT_NO_FATAL_FAILURE(altesLogbuch(p, ordner, name));
    TdbTreiber* lokal = nullptr;
    ASSERT_TRUE(oDatQSO->Open(&p, {eQSOLPV3}, lokal, eTreiberIsam));
    TdbTreiber* h = oDatQSO->getDB(&p, eQSOLPV3, eTreiberIsam, lokal);
    ASSERT_NE(h, nullptr);
    IFDriver* drv = h->isam();
    ASSERT_NE(drv, nullptr);
    // Variable records: the engine counts the slots in use, several per record.
    EXPECT_GE(drv->IFDUsedRecs(), kLogbuchQsos);
    const ByteRecord& rec = drv->IFDGetWorkBufferAddress();
    int n = 0;
    for (drv->IFDFirstRec(1); oIsamEngine->IFDError() == 0; drv->IFDNextRec(1)) {
        ++n;
        ASSERT_EQ(rec.i32(4), n);
        ASSERT_EQ(rec.raw(0, int(logbuchSatz(n).size())), logbuchSatz(n));
    }
    EXPECT_EQ(n, kLogbuchQsos);
    // Key 2 is the first field of the label layout, upper-cased and padded to its length.
    drv->IFDFindRec(2, auffuellen(cp1252::encode(QStringLiteral("DK77üö").toUpper()), 20));
    EXPECT_EQ(oIsamEngine->IFDError(), 0);
    EXPECT_EQ(rec.i32(4), 77);
    oDatQSO->Close(&p, {eQSOLPV3}, true, lokal, eTreiberIsam);
    delete lokal;
    EXPECT_TRUE(QFile::exists(pfadIn(ordner, name + QStringLiteral(".DAT"))));
    EXPECT_TRUE(berichte().isEmpty());
}

QByteArray dateiInhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool schreibeDatei(const QString& pfad, const QByteArray& b)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b) == b.size();
}

// A fresh data folder for the next start: the databases, the archive and the old files of the tables named are
// removed.
void leereOrdner(const QString& ordner, const QStringList& tabellen)
{
    QDirIterator it(ordner, {QStringLiteral("*.db")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::remove(it.next());
    QDir(QDir(ordner).filePath(QStringLiteral("PVOLD"))).removeRecursively();
    for (const QString& t : tabellen)
        for (const char* e : {".DAT", ".IX", ".DIA"})
            QFile::remove(QDir(ordner).filePath(t + QLatin1String(e)));
}

// The prefix table of the earlier generation, written by the engine with the table's keys.
void altePrefixe(const QString& ordner)
{
    AlteTabelle prefix{pfadIn(ordner, QStringLiteral("PVPREFIX")), prefixrec::SizePrefix, false, {}, {}, {}};
    for (int len : {6, 12, 9, 8, 8, 8, 36, 14, 13, 7, 6, 6, 5, 7, 5})
        prefix.keys.push_back({uint8_t(len), true});
    prefix.key = [](const QByteArray& s, int k) {
        return k == 1
                   ? auffuellen(ByteRecord(s, int(s.size())).raw(prefixrec::OffPrefix + 1, 6), 6)
                   : QByteArray::fromStdString(isam::LinkToKey(ByteRecord(s, int(s.size())).i32(prefixrec::OffAutore)));
    };
    for (int i = 1; i <= kPrefixe; ++i)
        prefix.saetze << prefixSatz(i);
    schreibeAlteTabelle(prefix);
}

// The rows of the prefix table with their prefix texts, for comparing what a start left in it.
QStringList prefixTexte(const QList<Zeile>& z)
{
    QStringList r;
    for (const Zeile& zeile : z)
        r << QString::fromUtf8(zeile.value(QStringLiteral("Prefix")));
    return r;
}

class WartendePrefixe : public AltdatenTabellen
{
protected:
    void SetUp() override
    {
        AltdatenTabellen::SetUp();
        d = ordnerDerTabellen();
        webeinstellungen::setLaenderdatei(QStringLiteral(TAVREL_TESTDATA "/web/cty_klein.csv"));
        dat = pfadIn(d.DirDaten, QStringLiteral("PVPREFIX.DAT"));
        ix = pfadIn(d.DirDaten, QStringLiteral("PVPREFIX.IX"));
        voll = QDir::toNativeSeparators(QFileInfo(dat).absoluteFilePath());
        leereOrdner(d.DirDaten, {QStringLiteral("PVPREFIX")});
        ASSERT_NO_FATAL_FAILURE(altePrefixe(d.DirDaten));
        heil = dateiInhalt(dat);
        heilIx = dateiInhalt(ix);
        ASSERT_EQ(heil.size(), qsizetype(prefixrec::SizePrefix) * (kPrefixe + 1));
        kurz = heil.left(prefixrec::SizePrefix * 35 + 10); // 34 whole records
        ASSERT_TRUE(schreibeDatei(dat, kurz));
    }

    // One start and its end: the report of the start, the prefix table after it.
    QString start(const std::function<void()>& waehrendDesLaufs = {})
    {
        meldungen.aufrufe.clear();
        EXPECT_EQ(Programmstart(optionen), 0);
        if (waehrendDesLaufs) waehrendDesLaufs();
        Programmende();
        return berichte().join(QLatin1Char('\n'));
    }
    QList<Zeile> prefixe() { return zeilen(dir.path(), QStringLiteral("PVPREFIX")); }

    // The start after the mended file was put in place: the old table replaces whatever stood in for it.
    void erwarteUebernommen(const QString& b)
    {
        const QList<Zeile> z = prefixe();
        ASSERT_EQ(z.size(), kPrefixe) << b.toStdString();
        for (int i = 1; i <= kPrefixe; ++i)
            EXPECT_EQ(z[i - 1].value(QStringLiteral("Rec")), prefixSatz(i)) << i;
        EXPECT_TRUE(b.contains(QStringLiteral("PVPREFIX.DAT: 300 Sätze"))) << b.toStdString();
        EXPECT_FALSE(b.contains(QStringLiteral("Nicht"))) << b.toStdString();
        EXPECT_EQ(dateiInhalt(pfadIn(d.DirDaten, QStringLiteral("PVOLD/PVPREFIX.DAT"))), heil);
        EXPECT_FALSE(QFile::exists(dat));
    }

    ToSetupDirs d;
    QString dat, ix, voll;
    QByteArray heil, heilIx, kurz;
};

// An old prefix file cut short converts nothing: it stays in its place and every start names it with its full
// path, the reason and what the operator can do. Meanwhile the country file stands in for it, so that calls find
// their countries; the file mended and put in place (also after it was moved away for a while) replaces the
// country file's rows at the next start. Moved away for good, the country file's rows stay without a word.
TEST_F(WartendePrefixe, ACutOldPrefixFileWaitsWhileTheCountryFileStandsInAndReplacesItOnceMended)
{
    // Twice: the file waits, and each start says so once, in a report whose parts stand apart.
    QStringList land;
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const QString b = start();
        const QStringList jetzt = prefixTexte(prefixe());
        EXPECT_TRUE(jetzt.contains(QStringLiteral("DL"))) << jetzt.join(' ').toStdString();
        EXPECT_NE(jetzt.size(), kPrefixe);
        if (n == 1) land = jetzt;
        EXPECT_EQ(jetzt, land); // the second start neither refills nor half-replaces it
        EXPECT_EQ(b.count(QStringLiteral("PVPREFIX.DAT")), 2) << b.toStdString(); // its line and the hint
        EXPECT_TRUE(b.contains(voll + QStringLiteral(": die Datei ist abgeschnitten: 34 von 300 Sätzen lesbar")))
            << b.toStdString();
        EXPECT_FALSE(b.contains(QStringLiteral("Übernommen"))) << b.toStdString();
        EXPECT_TRUE(b.contains(QStringLiteral("beim nächsten Start übernommen"))) << b.toStdString();
        // The hint on the country file is a paragraph of its own.
        EXPECT_TRUE(b.contains(QStringLiteral("aus dem Ordner: dann bleibt es bei der neuen Tabelle.\n\nDie "
                                              "Präfixtabelle hält bis dahin die Präfixe der Länderdatei")))
            << b.toStdString();
        EXPECT_EQ(dateiInhalt(dat), kurz);
        EXPECT_EQ(dateiInhalt(ix), heilIx);
        EXPECT_FALSE(QFile::exists(pfadIn(d.DirDaten, QStringLiteral("PVOLD/PVPREFIX.DAT"))));
    }

    // Moved away: the country file's rows stay, and nothing is said.
    for (const QString& f : {dat, ix})
        ASSERT_TRUE(QFile::remove(f));
    QString b = start();
    EXPECT_EQ(prefixTexte(prefixe()), land);
    EXPECT_TRUE(b.isEmpty()) << b.toStdString();

    // Mended and put in place again: it replaces them.
    ASSERT_TRUE(schreibeDatei(dat, heil));
    ASSERT_TRUE(schreibeDatei(ix, heilIx));
    b = start();
    erwarteUebernommen(b);
    EXPECT_TRUE(b.contains(QStringLiteral("(ersetzt die Einträge aus der Länderdatei)"))) << b.toStdString();

    // Converted once: another old file in its place is left alone.
    ASSERT_TRUE(schreibeDatei(dat, heil));
    b = start();
    EXPECT_TRUE(b.isEmpty()) << b.toStdString();
    EXPECT_EQ(prefixe().size(), kPrefixe);
    EXPECT_TRUE(QFile::exists(dat));
}

// What the operator entered or changed in the prefix table is his: a waiting old file never replaces it. The
// file stays, and every start names it with the reason.
TEST_F(WartendePrefixe, TheOperatorsOwnPrefixesAreNeverReplacedByTheWaitingFile)
{
    start();
    const QList<Zeile> land = prefixe();
    ASSERT_FALSE(land.isEmpty());
    // The operator changes one row's country.
    start([] {
        TdbPrefix db(ePrefix, eTreiberSQLite);
        ASSERT_TRUE(db.FindePrefixPrim(QStringLiteral("DL")));
        db.SetCountry(QStringLiteral("Meine Änderung"));
        ASSERT_TRUE(db.Change(eDBChangeStd));
    });
    const QList<Zeile> eigen = prefixe();
    ASSERT_EQ(eigen.size(), land.size());
    ASSERT_NE(eigen, land);

    ASSERT_TRUE(schreibeDatei(dat, heil));
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const QString b = start();
        EXPECT_EQ(prefixe(), eigen);
        EXPECT_EQ(dateiInhalt(dat), heil);
        EXPECT_FALSE(QFile::exists(pfadIn(d.DirDaten, QStringLiteral("PVOLD/PVPREFIX.DAT"))));
        EXPECT_FALSE(b.contains(QStringLiteral("Übernommen"))) << b.toStdString();
        EXPECT_EQ(b.count(QStringLiteral("PVPREFIX.DAT")), 1) << b.toStdString();
        EXPECT_TRUE(b.contains(voll + QStringLiteral(": die Tabelle PVPREFIX wurde geändert, seit sie aus der "
                                                     "Länderdatei gefüllt wurde")))
            << b.toStdString();
        EXPECT_TRUE(b.contains(QStringLiteral("Ihre Änderungen werden nicht überschrieben"))) << b.toStdString();
    }
}

// The prefix update button fills the table from the country file while the old file waits: the operator gets
// the update he asked for, is told that the old file still waits, and the mended file still replaces the country
// file's rows at the next start.
TEST_F(WartendePrefixe, ThePrefixButtonFillsTheTableAndTheWaitingFileIsStillTakenOverLater)
{
    start();
    start([&] {
        // The country file is newer than the table.
        ToSetupWeitere w = *oSetups->getWeitere();
        w.Upd.UpdLetztPrefix = 0;
        oSetups->setWeitere(w);
        meldungen.aufrufe.clear();
        TUpdateDienst dienst;
        dienst.einstellungenSpeichern = [] {};
        ASSERT_TRUE(dienst.PrefixUpdate());
        EXPECT_EQ(oSetups->getWeitere()->Upd.UpdLetztPrefix, webupdate::laenderdateiDatum());
        EXPECT_FALSE(prefixe().isEmpty());
        QString hinweis;
        for (const auto& a : meldungen.aufrufe)
            if (a.ueberschrift == QStringLiteral("Update Präfix-Datei")) hinweis += a.text;
        EXPECT_TRUE(hinweis.contains(QStringLiteral("Update beendet."))) << hinweis.toStdString();
        EXPECT_TRUE(hinweis.contains(QStringLiteral("PVPREFIX.DAT wartet weiter"))) << hinweis.toStdString();
    });
    ASSERT_TRUE(schreibeDatei(dat, heil));
    const QString b = start();
    erwarteUebernommen(b);
}

// The old files are only ever read: whatever the engine would write to open, repair or close them happens on
// copies, so that the files in their place, or in the archive after a conversion, are byte for byte as they
// were.
TEST_F(AltdatenTabellen, TheOldFilesAreOnlyReadWhateverTheyHold)
{
    const auto setupDatei = [&](const char* e) { return dir.filePath(QStringLiteral("PVSETUP") + QLatin1String(e)); };
    const auto linkKey = [](const QByteArray& s, int) {
        return QByteArray::fromStdString(isam::LinkToKey(ByteRecord(s, int(s.size())).i32(4)));
    };
    const struct
    {
        const char* was;
        std::function<void()> beschaedige;
        bool uebernommen;
    } faelle[] = {
        {"an empty data file beside its index", [&] { schreibeDatei(setupDatei(".DAT"), {}); }, false},
        {"a data file cut inside its header",
         [&] { schreibeDatei(setupDatei(".DAT"), dateiInhalt(setupDatei(".DAT")).left(12)); }, false},
        {"a dialog file of garbage", [&] { schreibeDatei(setupDatei(".DIA"), QByteArray("\x07\x00kaputt!!", 10)); },
         true},
        {"a dialog file that looks like a log",
         [&] { schreibeDatei(setupDatei(".DIA"), QByteArray("\x00\xe8\x03\x00\x00", 5) + QByteArray(40, '\x11')); },
         true},
        {"a dirty mark of 2",
         [&] {
             QByteArray b = dateiInhalt(setupDatei(".DAT"));
             b[20] = 2;
             schreibeDatei(setupDatei(".DAT"), b);
         },
         true},
        {"a dirty mark of 1",
         [&] {
             QByteArray b = dateiInhalt(setupDatei(".DAT"));
             b[20] = 1;
             schreibeDatei(setupDatei(".DAT"), b);
         },
         true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        leereOrdner(dir.path(), {QStringLiteral("PVSETUP")});
        ASSERT_NO_FATAL_FAILURE(schreibeAlteTabelle({dir.filePath(QStringLiteral("PVSETUP")),
                                                     TSetupPv::Size,
                                                     false,
                                                     {{5, false}},
                                                     linkKey,
                                                     {einstellungen()}}));
        f.beschaedige();
        QMap<QString, QByteArray> vorher;
        for (const char* e : {".DAT", ".IX", ".DIA"})
            if (QFile::exists(setupDatei(e))) vorher[QLatin1String(e)] = dateiInhalt(setupDatei(e));

        meldungen.aufrufe.clear();
        ASSERT_EQ(Programmstart(optionen), 0);
        EXPECT_EQ(oSetups->getEigDaten()->VOrt == QStringLiteral("Köln-Mülheim"), f.uebernommen);
        Programmende();
        const QString b = berichte().join(QLatin1Char('\n'));
        EXPECT_EQ(b.count(QStringLiteral("PVSETUP.DAT")), 1) << b.toStdString();
        EXPECT_EQ(b.contains(QStringLiteral("PVSETUP.DAT: 1 Satz")), f.uebernommen) << b.toStdString();
        for (const char* e : {".DAT", ".IX", ".DIA"}) {
            const QString ort =
                f.uebernommen ? dir.filePath(QStringLiteral("PVOLD/PVSETUP") + QLatin1String(e)) : setupDatei(e);
            EXPECT_EQ(QFile::exists(ort), vorher.contains(QLatin1String(e))) << e;
            EXPECT_EQ(dateiInhalt(ort), vorher.value(QLatin1String(e))) << e;
        }
    }
}

// Old logbooks (variable-length records) convert when their index is missing or the program that wrote them did
// not close them (the working copy is rebuilt); a record whose chain of sections comes back to its first section
// is damaged, and the logbook is not converted rather than converted with that record's bytes made up.
TEST_F(AltdatenTabellen, ALogbookWithoutIndexOrNotClosedConvertsAndOneWithALoopingRecordDoesNot)
{
    ASSERT_EQ(Programmstart(optionen), 0);
    QString ordner = oSetups->getDirs().DirLogbuch;
    if (ordner.isEmpty()) ordner = dir.path();
    const struct
    {
        const char* was;
        std::function<void(const QString& stamm)> beschaedige;
        bool uebernommen;
    } faelle[] = {
        {"without its index", [](const QString& stamm) { QFile::remove(stamm + QStringLiteral(".IX")); }, true},
        {"not closed",
         [](const QString& stamm) {
             QByteArray b = dateiInhalt(stamm + QStringLiteral(".DAT"));
             b[20] = 1;
             schreibeDatei(stamm + QStringLiteral(".DAT"), b);
         },
         true},
        {"a record whose last section links back to its first",
         [](const QString& stamm) {
             QByteArray b = dateiInhalt(stamm + QStringLiteral(".DAT"));
             const int s = TLogbuchHl::KopfLaenge;
             const auto i32 = [&](qsizetype at) { return ByteRecord(b.mid(at, 4), 4).i32(0); };
             // The 100th record: the 100th slot that begins with 4 zero bytes.
             int32_t erster = 0;
             for (int32_t slot = 1, n = 0; n < 100; ++slot)
                 if (i32(qsizetype(slot) * s) == 0 && ++n == 100) erster = slot;
             int32_t letzter = erster;
             while (i32(qsizetype(letzter) * s + s - 4) != 0)
                 letzter = i32(qsizetype(letzter) * s + s - 4);
             ASSERT_NE(letzter, erster);
             ByteRecord link(4);
             link.setI32(0, erster);
             b.replace(qsizetype(letzter) * s + s - 4, 4, link.bytes());
             schreibeDatei(stamm + QStringLiteral(".DAT"), b);
         },
         false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        meldungen.aufrufe.clear();
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        QString name;
        ASSERT_NO_FATAL_FAILURE(altesLogbuch(p, ordner, name));
        const QString stamm = pfadIn(ordner, name);
        ASSERT_NO_FATAL_FAILURE(f.beschaedige(stamm));
        const QByteArray vorher = dateiInhalt(stamm + QStringLiteral(".DAT"));
        TdbTreiber* lokal = nullptr;
        ASSERT_TRUE(oDatQSO->Open(&p, {eQSOLPV3}, lokal, eTreiberSQLite));
        oDatQSO->Close(&p, {eQSOLPV3}, false, lokal, eTreiberSQLite);
        delete lokal;
        const QList<Zeile> z = zeilen(dir.path(), name);
        const QString b = berichte().join(QLatin1Char('\n'));
        if (f.uebernommen) {
            ASSERT_EQ(z.size(), kLogbuchQsos) << b.toStdString();
            for (int i = 1; i <= kLogbuchQsos; ++i)
                EXPECT_EQ(z[i - 1].value(QStringLiteral("Rec")), logbuchSatz(i)) << i;
            EXPECT_EQ(dateiInhalt(pfadIn(ordner, QStringLiteral("PVOLD/") + name + QStringLiteral(".DAT"))), vorher);
        } else {
            EXPECT_TRUE(z.isEmpty());
            EXPECT_EQ(dateiInhalt(stamm + QStringLiteral(".DAT")), vorher);
            EXPECT_TRUE(
                b.contains(QStringLiteral("die Abschnitte eines Satzes sind beschädigt (nach 99 von 250 Sätzen)")))
                << b.toStdString();
        }
        // The engine's damaged record is the report's, not a box of its own.
        for (const auto& a : meldungen.aufrufe)
            EXPECT_FALSE(a.text.contains(QStringLiteral("Programm wird abgebrochen"))) << a.text.toStdString();
        EXPECT_TRUE(fehlerBoxen.isEmpty()) << fehlerBoxen.join('\n').toStdString();
    }
}

} // namespace

namespace {

// The contest headers as the engine wrote them into folder, with every key allowing duplicates, so that a number can
// stand twice; old files of the table there before are removed.
void schreibeAlteKoepfe(const QString& ordner, const QList<QByteArray>& saetze)
{
    for (const char* e : {".DAT", ".IX", ".DIA"})
        QFile::remove(pfadIn(ordner, QStringLiteral("PVKK") + QLatin1String(e)));
    AlteTabelle t{
        pfadIn(ordner, QStringLiteral("PVKK")), contestdb::satzGroesse(enumContest::eContestKopf), false, {}, {}, {}};
    for (const contestdb::KeyDef& k : contestdb::schluessel(enumContest::eContestKopf))
        t.keys.push_back({uint8_t(k.isamLaenge), true});
    const FuncBuildKey f = contestdb::isamSchluessel(enumContest::eContestKopf);
    t.key = [f](const QByteArray& s, int k) { return f(ByteRecord(s, int(s.size())), uint16_t(k)); };
    t.saetze = saetze;
    schreibeAlteTabelle(t);
}

// Opens the contest header table once, as the contest list does, and closes it again.
void oeffneKoepfe()
{
    TdbTreiber* lokal = nullptr;
    EXPECT_TRUE(oDatContest->Open({enumContest::eContestKopf}, 0, lokal, eTreiberSQLite));
    oDatContest->Close({enumContest::eContestKopf}, false, lokal, eTreiberSQLite);
    delete lokal;
}

} // namespace

// An old contest header file in which two contests carry the same number: the header of a contest is found by its
// number, and so are its QSOs, so no header of the file is taken over. The file stays in its place, the report names
// it with the record and the reason, no database error box is shown, and once the file is mended the next start
// takes it over.
TEST_F(AltdatenTabellen, AContestHeaderFileWithANumberTwiceIsTakenOverOnlyOnceMended)
{
    const ToSetupDirs d = ordnerDerTabellen();
    QDir().mkpath(d.DirContest);
    const QString dat = pfadIn(d.DirContest, QStringLiteral("PVKK.DAT"));
    auto koepfe = [&](std::initializer_list<int> nummern) {
        QList<QByteArray> saetze;
        for (int nr : nummern)
            saetze << kopfSatz(nr);
        schreibeAlteKoepfe(d.DirContest, saetze);
    };
    ASSERT_NO_FATAL_FAILURE(koepfe({1, 2, 2, 3}));
    const QByteArray doppelt = dateiInhalt(dat);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        meldungen.aufrufe.clear();
        fehlerBoxen.clear();
        ASSERT_EQ(Programmstart(optionen), 0);
        oeffneKoepfe();
        EXPECT_TRUE(zeilen(dir.path(), QStringLiteral("PVKK")).isEmpty());
        EXPECT_TRUE(fehlerBoxen.isEmpty()) << fehlerBoxen.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(dateiInhalt(dat), doppelt);
        EXPECT_FALSE(QFile::exists(pfadIn(d.DirContest, QStringLiteral("PVOLD/PVKK.DAT"))));
        const QString b = berichte().join(QLatin1Char('\n'));
        const QString zeile = QDir::toNativeSeparators(QFileInfo(dat).absoluteFilePath()) + QStringLiteral(": ");
        ASSERT_TRUE(b.contains(zeile)) << b.toStdString();
        EXPECT_TRUE(b.mid(b.indexOf(zeile))
                        .section(QLatin1Char('\n'), 0, 0)
                        .contains(QStringLiteral("Satz 3 von 4 hat die Nummer 2, die schon Satz 2 hat")))
            << b.toStdString();
        EXPECT_FALSE(b.contains(QStringLiteral("Übernommen"))) << b.toStdString();
        Programmende();
    }

    // Mended: every number once.
    ASSERT_NO_FATAL_FAILURE(koepfe({1, 2, 3}));
    meldungen.aufrufe.clear();
    ASSERT_EQ(Programmstart(optionen), 0);
    oeffneKoepfe();
    const QList<Zeile> z = zeilen(dir.path(), QStringLiteral("PVKK"));
    ASSERT_EQ(z.size(), 3);
    for (int nr = 1; nr <= 3; ++nr) {
        EXPECT_EQ(z[nr - 1].value(QStringLiteral("hrowID")), zahl(nr));
        EXPECT_EQ(z[nr - 1].value(QStringLiteral("Rec")), kopfSatz(nr));
    }
    EXPECT_TRUE(QFile::exists(pfadIn(d.DirContest, QStringLiteral("PVOLD/PVKK.DAT"))));
    EXPECT_FALSE(QFile::exists(dat));
    EXPECT_TRUE(berichte().join(QLatin1Char('\n')).contains(QStringLiteral("PVKK.DAT: 3 Sätze")));
    EXPECT_TRUE(fehlerBoxen.isEmpty()) << fehlerBoxen.join(QLatin1Char('|')).toStdString();
}

// An old contest header whose name claims more characters than its field holds: the name is taken as far as the
// field goes, without the zero bytes behind it, the record itself as it stood, and the report names file, record
// and field.
TEST_F(AltdatenTabellen, AContestNameLongerThanItsFieldIsTakenWithoutNulAndNamed)
{
    const ToSetupDirs d = ordnerDerTabellen();
    QDir().mkpath(d.DirContest);
    QList<QByteArray> saetze{kopfSatz(1), kopfSatz(2), kopfSatz(3)};
    saetze[1][TContestKopf::Off::Name] = char(200);
    ASSERT_NO_FATAL_FAILURE(schreibeAlteKoepfe(d.DirContest, saetze));

    ASSERT_EQ(Programmstart(optionen), 0);
    oeffneKoepfe();
    const QList<Zeile> z = zeilen(dir.path(), QStringLiteral("PVKK"));
    ASSERT_EQ(z.size(), 3);
    for (int nr = 1; nr <= 3; ++nr) {
        SCOPED_TRACE(nr);
        EXPECT_FALSE(z[nr - 1].value(QStringLiteral("Name")).contains('\0'));
        EXPECT_EQ(z[nr - 1].value(QStringLiteral("Name")), utf8(QStringLiteral("Fieldday Süd %1").arg(nr)));
        EXPECT_EQ(z[nr - 1].value(QStringLiteral("Rec")), saetze[nr - 1]);
    }
    const QString b = berichte().join(QLatin1Char('\n'));
    const QString voll =
        QDir::toNativeSeparators(QFileInfo(pfadIn(d.DirContest, QStringLiteral("PVKK.DAT"))).absoluteFilePath());
    EXPECT_TRUE(b.contains(voll + QStringLiteral(", Satz 2, Feld Name: 200 Zeichen angegeben, das Feld fasst 25")))
        << b.toStdString();
    EXPECT_EQ(b.count(QStringLiteral(", Satz ")), 1) << b.toStdString();
    EXPECT_TRUE(fehlerBoxen.isEmpty()) << fehlerBoxen.join(QLatin1Char('|')).toStdString();
}
