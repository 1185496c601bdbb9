// The conversion of old data files at the first open of a table, run against an in-memory legacy engine:
// fixed and variable records copied field by field, nothing converted twice, damaged files skipped and named,
// old files archived only after their table is complete, no record lost to an index that does not fit.
#include "altdaten_fixture.h"
#include "core/Cp1252.h"
#include "core/Messages.h"
#include "storage/Altdaten.h"
#include "storage/DBFkt.h"
#include "storage/DbBase.h"
#include "storage/IndexReb.h"
#include "storage/Sqlite.h"
#include "storage_fixture.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"

#include <QDir>
#include <QFile>
#include <optional>
#include <sqlite3.h>

using namespace altdatentest;

namespace {

// Fixed table: autore int32 at 0, Call string[10] at 4, Nr int32 at 15 (32 bytes).
// Variable table: autore int32 at 0, length int16 at 4, Call string[10] at 6, a text from 24 up to the length
// (at most 160 bytes in all); the first 24 bytes are the fixed part.
constexpr int kVarSize = 160;
constexpr int kVarFest = 24;

void varZuordnen(ByteRecord& b, TSqliteFelder& f, bool inBuffer, TSqLiteDriver*)
{
    if (inBuffer) return;
    const int len = qBound(kVarFest, int(b.i16(4)), kVarSize);
    f.SetWert(QStringLiteral("autore"), QString::number(b.i32(0)));
    f.SetWert(QStringLiteral("Call"), b.shortString(6, 10));
    f.SetWert(QStringLiteral("Text"), cp1252::decode(b.data() + kVarFest, len - kVarFest));
    f.SetWert(QStringLiteral("RecSize"), QString::number(len));
}

class ToDatAlt : public ToDatBase
{
public:
    QString ordner;
    TdbTreiber* isam = nullptr;
    uint8_t oeffneFest(const QString& name, TdbTreiber*& local)
    {
        ToKeys keys;
        keys.add(5, false, QStringLiteral("autore"));
        keys.add(15, true, QStringLiteral("Call,Nr"));
        return initTreiber(eTreiberSQLite, isam, kProbeSize, kProbeSize, name, ordner + name, 2, nullptr, false,
                           eTreiberTabUserDaten, eTreiberKonvertStd,
                           {QStringLiteral("autore:longint:KEY"), QStringLiteral("Call:string[10]:KEY"),
                            QStringLiteral("Nr:longint:KEY"), QStringLiteral("Rec:BLOB:")},
                           probeZuordnen, local, nullptr, &keys, nullptr);
    }
    // The fixed table with a column that takes every number only once.
    uint8_t oeffneEindeutig(const QString& name, TdbTreiber*& local)
    {
        ToKeys keys;
        keys.add(5, false, QStringLiteral("autore"));
        return initTreiber(eTreiberSQLite, isam, kProbeSize, kProbeSize, name, ordner + name, 1, nullptr, false,
                           eTreiberTabUserDaten, eTreiberKonvertStd,
                           {QStringLiteral("autore:longint:KEY"), QStringLiteral("Call:string[10]:KEY"),
                            QStringLiteral("Nr:longint:UNIQUE"), QStringLiteral("Rec:BLOB:")},
                           probeZuordnen, local, nullptr, &keys, nullptr);
    }
    uint8_t oeffneVar(const QString& name, TdbTreiber*& local)
    {
        ToKeys keys;
        keys.add(5, false, QStringLiteral("autore"));
        return initTreiber(eTreiberSQLite, isam, kVarSize, kVarFest, name, ordner + name, 1, nullptr, false,
                           eTreiberTabUserDaten, eTreiberKonvertStd,
                           {QStringLiteral("autore:longint:KEY"), QStringLiteral("Call:string[10]:KEY"),
                            QStringLiteral("Text:string"), QStringLiteral("Rec:BLOB:")},
                           varZuordnen, local, nullptr, &keys, nullptr);
    }
    void schliesse(TdbTreiber*& local)
    {
        CloseTreiber(eTreiberSQLite, isam, true, local);
        delete local;
        local = nullptr;
    }
};

QString call(int i)
{
    return QStringLiteral("DÖ%1Ä").arg(i);
}

QByteArray festerSatz(int i)
{
    ByteRecord b(kProbeSize);
    b.setI32(0, i);
    b.setShortString(4, 10, call(i));
    b.setI32(15, i * 3);
    return b.bytes();
}

QString text(int i)
{
    // Lengths vary so that a short record follows a long one.
    return QStringLiteral("Grüße aus Köln, Straße %1 ").repeated(1 + (i * 7) % 5).left(kVarSize - kVarFest);
}

QByteArray varSatz(int i)
{
    const QByteArray t = cp1252::encode(text(i));
    ByteRecord b(kVarFest + int(t.size()));
    b.setI32(0, i);
    b.setI16(4, int16_t(b.size()));
    b.setShortString(6, 10, call(i));
    std::memcpy(b.data() + kVarFest, t.constData(), size_t(t.size()));
    return b.bytes();
}

struct Zeile
{
    qint64 autore = 0;
    QString call, text;
    qint64 nr = 0, recSize = 0;
    QByteArray rec;
};

class Altdaten : public StorageFixture
{
protected:
    // The report as the program tells it: through the message service (here the recorder).
    static void melden(const altdaten::Meldung& m)
    {
        if (m.achtung)
            oMessages->hpAchtung(m.ueberschrift, m.text);
        else
            oMessages->hpFertig(m.ueberschrift, m.text);
    }
    void SetUp() override
    {
        StorageFixture::SetUp();
        listeGlobal.emplace(oSQLiteDriverListe, liste.get());
        def.ordner = dir.path() + QLatin1Char('/');
        altdaten::installiere(&melden);
        altdaten::sammle(true);
    }
    void TearDown() override
    {
        for (auto& [name, tr] : offen)
            def.schliesse(tr);
        offen.clear();
        altdaten::entferne();
        altdaten::berichte(); // nothing left for the next test
        listeGlobal.reset();  // before the storage fixture removes the list
        StorageFixture::TearDown();
    }
    // The files of an old table on disk, and its records in the engine. The data file is laid out as the engine
    // writes it (header, one slot of satzLaenge bytes per record, a record in use beginning with 4 zero bytes, a
    // free slot with the link of the free chain); index and dialog file only have to be there.
    void alteDateien(const QString& name, const QList<QByteArray>& saetze, const QString& endungen = "DAT IX DIA",
                     int satzLaenge = kProbeSize)
    {
        for (const QString& e : endungen.split(QLatin1Char(' '))) {
            QFile f(pfad(name + QLatin1Char('.') + e));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            if (e.compare(QLatin1String("DAT"), Qt::CaseInsensitive) == 0)
                f.write(alteDatei(saetze, satzLaenge));
            else
                f.write((QByteArray("alt ") + name.toLatin1() + e.toLatin1()).leftJustified(64, '.'));
        }
        engine.tabellen[name.toUpper()].saetze = saetze;
    }
    static QByteArray alteDatei(const QList<QByteArray>& saetze, int satzLaenge)
    {
        const int n = int(saetze.size());
        ByteRecord b(satzLaenge * (n + 1));
        int32_t frei = -1, anzahlFrei = 0;
        for (int i = n; i >= 1; --i) {
            if (!saetze[i - 1].isEmpty()) continue;
            b.setI32(i * satzLaenge, frei);
            frei = i;
            ++anzahlFrei;
        }
        b.setI32(0, frei);
        b.setI32(4, anzahlFrei);
        b.setI32(8, n);
        b.setI32(12, satzLaenge);
        return b.bytes();
    }
    QByteArray inhalt(const QString& datei) const
    {
        QFile f(pfad(datei));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    TdbTreiber*& tabelle(const QString& name) { return offen[name]; }
    // A new start: the tables are closed and opened again on new connections, and the conversion begins anew
    // (as the end of the program takes it out and the start puts it in).
    void neuerStart()
    {
        for (auto& [name, tr] : offen)
            def.schliesse(tr);
        offen.clear();
        altdaten::entferne();
        altdaten::berichte();
        liste = std::make_unique<ToSQLiteDriverListe>();
        oSQLiteDriverListe = liste.get(); // listeGlobal gives the earlier value back
        altdaten::installiere(&melden);
        altdaten::sammle(true);
    }
    std::vector<Zeile> zeilen(const QString& name, bool var)
    {
        SqlConnectionPtr con;
        liste->InitConnection(eTreiberTabUserDaten, pfad(name), con);
        std::vector<Zeile> r;
        if (!con) return r;
        const QString sql = var ? QStringLiteral("SELECT autore, Call, Text, RecSize, Rec FROM %1 ORDER BY autore")
                                : QStringLiteral("SELECT autore, Call, Nr, 0, Rec FROM %1 ORDER BY autore");
        sqlite3_stmt* st = con->prepare(sql.arg(name));
        while (sqlite3_step(st) == SQLITE_ROW) {
            Zeile z;
            z.autore = sqlite3_column_int64(st, 0);
            z.call = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            if (var)
                z.text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
            else
                z.nr = sqlite3_column_int64(st, 2);
            z.recSize = sqlite3_column_int64(st, 3);
            z.rec = QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 4)), sqlite3_column_bytes(st, 4));
            r.push_back(z);
        }
        sqlite3_reset(st);
        return r;
    }
    bool archiviert(const QString& datei) const
    {
        return QFile::exists(pfad(QStringLiteral("PVOLD/") + datei)) && !QFile::exists(pfad(datei));
    }

    std::optional<ScopedGlobal<ToSQLiteDriverListe*>> listeGlobal;
    AltEngine engine;
    ScopedGlobal<IsamEngine*> engineGlobal{oIsamEngine, &engine};
    ToDatAlt def;
    std::map<QString, TdbTreiber*> offen;
    ToMessagesRecorder& meldungen = rec.meldungen;
    ToFortschrittRecorder& fortschritt = rec.meldungen.fortschrittAufrufe;
};

} // namespace

TEST_F(Altdaten, FixedAndVariableRecordsAreCopiedFieldByFieldAndTheOldFilesArchived)
{
    QList<QByteArray> fest, var;
    for (int i = 1; i <= 450; ++i)
        fest << (i % 37 == 0 ? QByteArray() : festerSatz(i)); // some free slots
    for (int i = 1; i <= 300; ++i)
        var << varSatz(i);
    alteDateien(QStringLiteral("PROBE"), fest);
    alteDateien(QStringLiteral("VPROBE"), var, QStringLiteral("DAT IX"), kVarFest);

    ASSERT_EQ(def.oeffneFest(QStringLiteral("PROBE"), tabelle(QStringLiteral("PROBE"))), 0);
    ASSERT_EQ(def.oeffneVar(QStringLiteral("VPROBE"), tabelle(QStringLiteral("VPROBE"))), 0);
    EXPECT_EQ(tabelle(QStringLiteral("PROBE"))->wurdekonvertiert, 1);
    EXPECT_EQ(tabelle(QStringLiteral("VPROBE"))->wurdekonvertiert, 1);

    const std::vector<Zeile> f = zeilen(QStringLiteral("PROBE"), false);
    ASSERT_EQ(f.size(), 450u - 450 / 37);
    size_t n = 0;
    for (int i = 1; i <= 450; ++i) {
        if (i % 37 == 0) continue;
        const Zeile& z = f[n++];
        EXPECT_EQ(z.autore, i);
        EXPECT_EQ(z.call, call(i));
        EXPECT_EQ(z.nr, i * 3);
        EXPECT_EQ(z.rec, festerSatz(i)) << i;
    }
    const std::vector<Zeile> v = zeilen(QStringLiteral("VPROBE"), true);
    ASSERT_EQ(v.size(), 300u);
    for (int i = 1; i <= 300; ++i) {
        const Zeile& z = v[size_t(i - 1)];
        EXPECT_EQ(z.autore, i);
        EXPECT_EQ(z.call, call(i));
        EXPECT_EQ(z.text, text(i)) << i;
        EXPECT_EQ(z.recSize, varSatz(i).size());
        EXPECT_EQ(z.rec, varSatz(i)) << i; // no byte of a longer record before it
    }
    for (const char* d : {"PROBE.DAT", "PROBE.IX", "PROBE.DIA", "VPROBE.DAT", "VPROBE.IX"})
        EXPECT_TRUE(archiviert(QLatin1String(d))) << d;
    EXPECT_EQ(engine.schreibVersuche, 0);

    // Progress for each table above 100 records, every 100th record.
    ASSERT_GE(fortschritt.aufrufe.size(), 2u);
    EXPECT_EQ(fortschritt.aufrufe[0].art, QStringLiteral("beginne"));
    EXPECT_EQ(fortschritt.aufrufe[0].text, QStringLiteral("Konvertiere PROBE|PROBE"));
    EXPECT_EQ(fortschritt.aufrufe[1].text, QStringLiteral("PROBE (100)"));
    EXPECT_EQ(fortschritt.aufrufe[1].pos, 100);
    EXPECT_EQ(fortschritt.anzahl(QStringLiteral("beginne")), 2);
    EXPECT_EQ(fortschritt.anzahl(QStringLiteral("ende")), 2);

    // One message at the end of the start, naming both.
    EXPECT_TRUE(meldungen.aufrufe.empty());
    altdaten::berichte();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].art, QStringLiteral("fertig"));
    EXPECT_TRUE(meldungen.aufrufe[0].text.contains(QStringLiteral("PROBE.DAT: 438 Sätze")));
    EXPECT_TRUE(meldungen.aufrufe[0].text.contains(QStringLiteral("VPROBE.DAT: 300 Sätze")));

    // A second start converts nothing again, even with an old file back in the folder.
    neuerStart();
    alteDateien(QStringLiteral("PROBE"), fest);
    ASSERT_EQ(def.oeffneFest(QStringLiteral("PROBE"), tabelle(QStringLiteral("PROBE"))), 0);
    EXPECT_EQ(tabelle(QStringLiteral("PROBE"))->wurdekonvertiert, 0);
    EXPECT_EQ(zeilen(QStringLiteral("PROBE"), false).size(), 450u - 450 / 37);
    EXPECT_EQ(engine.tabellen[QStringLiteral("PROBE")].oeffnungen, 1);
    altdaten::berichte();
    EXPECT_EQ(meldungen.aufrufe.size(), 1u);
}

// The conversion tells nobody itself: its report is a value handed to the receiver the caller installed.
TEST_F(Altdaten, TheReportIsAValueForTheCallerToTell)
{
    std::vector<altdaten::Meldung> berichte;
    altdaten::installiere([&](const altdaten::Meldung& m) { berichte.push_back(m); });
    QList<QByteArray> saetze;
    for (int i = 1; i <= 3; ++i)
        saetze << festerSatz(i);
    alteDateien(QStringLiteral("GUT"), saetze);
    alteDateien(QStringLiteral("KURZ"), saetze);
    engine.tabellen[QStringLiteral("KURZ")].oeffnenFehler = 10215;
    for (const char* t : {"GUT", "KURZ"})
        ASSERT_EQ(def.oeffneFest(QLatin1String(t), tabelle(QLatin1String(t))), 0) << t;
    altdaten::berichte();
    EXPECT_TRUE(meldungen.aufrufe.empty());
    ASSERT_EQ(berichte.size(), 1u);
    EXPECT_EQ(berichte[0].ueberschrift, QStringLiteral("Alte Datendateien"));
    EXPECT_TRUE(berichte[0].achtung);
    EXPECT_TRUE(berichte[0].text.startsWith(QStringLiteral("Übernommen:\nGUT.DAT: 3 Sätze")))
        << berichte[0].text.toStdString();
    EXPECT_TRUE(berichte[0].text.contains(QDir::toNativeSeparators(pfad(QStringLiteral("KURZ.DAT")))));
    // Nothing new: no report.
    altdaten::berichte();
    EXPECT_EQ(berichte.size(), 1u);
}

TEST_F(Altdaten, DamagedFilesAreSkippedAndNamedOnceAndTheRestGoesOn)
{
    QList<QByteArray> saetze;
    for (int i = 1; i <= 300; ++i)
        saetze << festerSatz(i);
    for (const char* t : {"GUT", "WIRFT", "KURZ", "LESEFEHLER"})
        alteDateien(QLatin1String(t), saetze);
    engine.tabellen[QStringLiteral("WIRFT")].oeffnenWirft = true;      // record length differs
    engine.tabellen[QStringLiteral("KURZ")].oeffnenFehler = 10215;     // a header the engine refuses
    engine.tabellen[QStringLiteral("LESEFEHLER")].lesefehlerBei = 150; // fails in the middle of the copy

    for (const char* t : {"WIRFT", "KURZ", "LESEFEHLER", "GUT"})
        ASSERT_EQ(def.oeffneFest(QLatin1String(t), tabelle(QLatin1String(t))), 0) << t;
    EXPECT_EQ(zeilen(QStringLiteral("GUT"), false).size(), 300u);
    EXPECT_TRUE(archiviert(QStringLiteral("GUT.DAT")));
    for (const char* t : {"WIRFT", "KURZ", "LESEFEHLER"}) {
        // Nothing half-copied, nothing archived: the next start tries again.
        EXPECT_TRUE(zeilen(QLatin1String(t), false).empty()) << t;
        EXPECT_EQ(tabelle(QLatin1String(t))->wurdekonvertiert, 0) << t;
        for (const char* e : {".DAT", ".IX", ".DIA"})
            EXPECT_TRUE(QFile::exists(pfad(QLatin1String(t) + QLatin1String(e)))) << t << e;
    }
    altdaten::berichte();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    const QString m = meldungen.aufrufe[0].text;
    EXPECT_EQ(meldungen.aufrufe[0].art, QStringLiteral("achtung"));
    EXPECT_TRUE(m.contains(QStringLiteral("GUT.DAT: 300 Sätze")));
    for (const char* t : {"WIRFT", "KURZ", "LESEFEHLER"})
        EXPECT_EQ(m.count(QDir::toNativeSeparators(pfad(QLatin1String(t) + QStringLiteral(".DAT")))), 1) << t;

    // Mended, the file is converted at the next start.
    neuerStart();
    engine.tabellen[QStringLiteral("LESEFEHLER")].lesefehlerBei = 0;
    ASSERT_EQ(def.oeffneFest(QStringLiteral("LESEFEHLER"), tabelle(QStringLiteral("LESEFEHLER"))), 0);
    EXPECT_EQ(zeilen(QStringLiteral("LESEFEHLER"), false).size(), 300u);
    EXPECT_TRUE(archiviert(QStringLiteral("LESEFEHLER.DAT")));
}

TEST_F(Altdaten, AnIndexThatDoesNotFitIsNeitherRebuiltNorCostsARecord)
{
    QList<QByteArray> saetze;
    for (int i = 1; i <= 120; ++i)
        saetze << festerSatz(i);
    alteDateien(QStringLiteral("PROBE"), saetze);
    AltTabelle& t = engine.tabellen[QStringLiteral("PROBE")];
    t.indexPasstNicht = true;
    t.duplikate = {3, 5, 77}; // a rebuild with keys would delete these
    const QByteArray vorher = [&] {
        QFile f(pfad(QStringLiteral("PROBE.DAT")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    ASSERT_EQ(def.oeffneFest(QStringLiteral("PROBE"), tabelle(QStringLiteral("PROBE"))), 0);
    EXPECT_EQ(zeilen(QStringLiteral("PROBE"), false).size(), 120u);
    EXPECT_EQ(t.saetze.count(QByteArray()), 0);
    EXPECT_EQ(t.oeffnungenOhneSchluessel, 1);
    EXPECT_EQ(engine.schreibVersuche, 0);
    // The old data file itself is archived as it was.
    QFile f(pfad(QStringLiteral("PVOLD/PROBE.DAT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
}

TEST_F(Altdaten, FilesAreFoundWhateverTheCaseOfTheirNamesAndAbsentOnesLeaveTheTableAlone)
{
    alteDateien(QStringLiteral("probe"), {festerSatz(1), festerSatz(2)}, QStringLiteral("dat ix"));
    ASSERT_EQ(def.oeffneFest(QStringLiteral("PROBE"), tabelle(QStringLiteral("PROBE"))), 0);
    EXPECT_EQ(zeilen(QStringLiteral("PROBE"), false).size(), 2u);
    EXPECT_TRUE(archiviert(QStringLiteral("probe.dat")));
    EXPECT_TRUE(archiviert(QStringLiteral("probe.ix")));
    // 100 records or fewer: no progress display.
    EXPECT_EQ(fortschritt.anzahl(QStringLiteral("beginne")), 0);

    ASSERT_EQ(def.oeffneFest(QStringLiteral("NEU"), tabelle(QStringLiteral("NEU"))), 0);
    EXPECT_EQ(tabelle(QStringLiteral("NEU"))->wurdekonvertiert, 2);
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("PVOLD/NEU.DAT"))));
}

TEST(IndexReb, ARebuildTellsTheWindowsOfTheFirst499RecordsAndEveryThousandthOfEachPass)
{
    std::vector<std::array<qintptr, 3>> gesendet;
    indexreb::sendeAnAlleFormulare() = [&](int msg, qintptr w, qintptr l) { gesendet.push_back({msg, w, l}); };
    // A rebuild of 2500 records with two keys: the copy and one pass per key.
    indexreb::ReXAnzeige(QStringLiteral("PVKK"), indexreb::ReXFirst, 0, 0, 0, {});
    ASSERT_EQ(gesendet.size(), 1u);
    EXPECT_EQ(gesendet[0][1], 1);
    const QByteArray t = indexreb::text();
    EXPECT_EQ(t, QByteArray("\x19 Indexaufbau Datei: PVKK "));
    EXPECT_EQ(reinterpret_cast<const char*>(gesendet[0][2]), t.constData());
    for (int pass = 0; pass <= 2; ++pass)
        for (int r = 1; r <= 2500; ++r)
            indexreb::ReXAnzeige(QStringLiteral("PVKK"), indexreb::ReXPerform, pass, r, r, {});
    indexreb::ReXAnzeige(QStringLiteral("PVKK"), indexreb::ReXFinal, 0, 0, 0, {});
    indexreb::sendeAnAlleFormulare() = nullptr;
    std::vector<qintptr> erwartet;
    for (int pass = 0; pass <= 2; ++pass) {
        for (int r = 1; r < 500; ++r)
            erwartet.push_back(r);
        erwartet.push_back(1000);
        erwartet.push_back(2000);
    }
    std::vector<qintptr> schritte;
    for (size_t i = 1; i + 1 < gesendet.size(); ++i) {
        EXPECT_EQ(gesendet[i][0], 0x81D0);
        EXPECT_EQ(gesendet[i][1], 2);
        schritte.push_back(gesendet[i][2]);
    }
    EXPECT_EQ(schritte, erwartet);
    EXPECT_EQ(gesendet.back()[1], 3);
    EXPECT_TRUE(indexreb::text().isEmpty());
}

TEST(AlteTabelle, TheFirstKeyOfAnIndexWithNoEntryAtOrAfterItIsNoKey)
{
    AltEngine engine;
    ScopedGlobal<IsamEngine*> engineGlobal(oIsamEngine, &engine);
    struct Tabelle : TdbBase
    {
        TdbTreiber h;
        Tabelle() : TdbBase(eTreiberIsam) {}
        TdbTreiber* getDB() override { return &h; }
    } t;
    t.h.IsamDrv = engine.neuerTreiber();
    t.h.IsamTreiber = &t.h.IsamDrv;
    int32_t ref = 0;
    QString key = QStringLiteral("unverändert");
    EXPECT_FALSE(t.ErsteKey(1, ref, key));
    EXPECT_EQ(key, QStringLiteral("unverändert"));
}

// The copy does not trace its rows one by one in the SQL monitor; afterwards the table traces its writes again,
// each with its values.
TEST_F(Altdaten, TheCopyLeavesTheSqlMonitorAsItWas)
{
    QStringList zeilenImMonitor;
    storage::Hooks& h = storage::hooks();
    const auto vorher = h.sqlMonitor;
    h.sqlMonitor = [&](const QString& z, bool) { zeilenImMonitor << z; };
    QList<QByteArray> fest;
    for (int i = 1; i <= 150; ++i)
        fest << festerSatz(i);
    alteDateien(QStringLiteral("PROBE"), fest);
    ASSERT_EQ(def.oeffneFest(QStringLiteral("PROBE"), tabelle(QStringLiteral("PROBE"))), 0);
    EXPECT_EQ(zeilen(QStringLiteral("PROBE"), false).size(), 150u);
    EXPECT_EQ(zeilenImMonitor.filter(QStringLiteral("add fast")).size(), 0) << zeilenImMonitor.join('\n').toStdString();

    TdbTreiber* t = tabelle(QStringLiteral("PROBE"));
    t->trClear();
    ByteRecord* r = t->trGetPRec(false);
    ASSERT_NE(r, nullptr);
    *r = ByteRecord(festerSatz(151), kProbeSize);
    EXPECT_TRUE(t->SqLiteTreiber->Add(0, true));
    const QStringList add = zeilenImMonitor.filter(QStringLiteral("add fast"));
    ASSERT_EQ(add.size(), 1) << zeilenImMonitor.join('\n').toStdString();
    EXPECT_TRUE(add[0].contains(call(151))) << add[0].toStdString();
    EXPECT_TRUE(add[0].contains(QStringLiteral(",453"))) << add[0].toStdString();
    h.sqlMonitor = vorher;
}

// A copy that does not reach every record of the old file converts nothing: not when the engine's reading ends
// before the count of the file's header, nor when the file holds fewer slots than its header counts. The file
// stays in its place and is named once, with its full path and the reason, also when the table is opened again
// in the same run or under a relative folder.
TEST_F(Altdaten, ACopyThatDoesNotReachEveryRecordIsNoConversionAndTheFileStays)
{
    QList<QByteArray> fest, var;
    for (int i = 1; i <= 290; ++i)
        fest << festerSatz(i);
    for (int i = 1; i <= 120; ++i)
        var << varSatz(i);
    struct Fall
    {
        const char* name;
        bool variabel;
        int endeNach;   // the engine's reading ends after this many records
        qint64 kuerzen; // the data file is cut to this many bytes (0: whole)
        const char* grund;
    };
    const Fall faelle[] = {
        {"ENDETFRUEH", false, 34, 0, "34 von 290 Sätzen"},
        {"ABGESCHNITTEN", false, 0, kProbeSize * 35 + 10, "die Datei ist abgeschnitten: 34 von 290 Sätzen lesbar"},
        {"VARFRUEH", true, 50, 0, "50 von 120 Sätzen"},
    };
    struct Zurueck
    {
        QString ordner = QDir::currentPath();
        ~Zurueck() { QDir::setCurrent(ordner); }
    } zurueck;
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (const Fall& f : faelle) {
        const QString name = QLatin1String(f.name);
        alteDateien(name, f.variabel ? var : fest, QStringLiteral("DAT IX DIA"), f.variabel ? kVarFest : kProbeSize);
        engine.tabellen[name].endeNach = f.endeNach;
        if (f.kuerzen > 0) ASSERT_TRUE(QFile::resize(pfad(name + QStringLiteral(".DAT")), f.kuerzen));
    }
    QMap<QString, QByteArray> vorher;
    for (const Fall& f : faelle)
        for (const char* e : {".DAT", ".IX", ".DIA"})
            vorher[QLatin1String(f.name) + QLatin1String(e)] = inhalt(QLatin1String(f.name) + QLatin1String(e));

    // Opened twice in the same run, under a folder given relative to the current one.
    def.ordner = QStringLiteral("./");
    for (int runde = 0; runde < 2; ++runde)
        for (const Fall& f : faelle) {
            const QString name = QLatin1String(f.name);
            TdbTreiber*& t = tabelle(name);
            ASSERT_EQ(f.variabel ? def.oeffneVar(name, t) : def.oeffneFest(name, t), 0) << f.name;
            EXPECT_EQ(t->wurdekonvertiert, 0) << f.name;
            EXPECT_EQ(t->trUsedRecs(), 0) << f.name;
            def.schliesse(t);
            offen.erase(name);
        }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(zeilen(QLatin1String(f.name), f.variabel).empty());
        for (const char* e : {".DAT", ".IX", ".DIA"}) {
            const QString datei = QLatin1String(f.name) + QLatin1String(e);
            EXPECT_EQ(inhalt(datei), vorher[datei]) << e;
            EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("PVOLD/") + datei))) << e;
        }
    }
    altdaten::berichte();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].art, QStringLiteral("achtung"));
    const QString m = meldungen.aufrufe[0].text;
    EXPECT_FALSE(m.contains(QStringLiteral("Übernommen:"))) << m.toStdString();
    for (const Fall& f : faelle) {
        const QString voll =
            QDir::toNativeSeparators(QDir(dir.path()).absoluteFilePath(QLatin1String(f.name) + QStringLiteral(".DAT")));
        EXPECT_EQ(m.count(QLatin1String(f.name) + QStringLiteral(".DAT")), 1) << m.toStdString();
        const qsizetype zeile = m.indexOf(voll + QStringLiteral(": "));
        ASSERT_GE(zeile, 0) << f.name << "\n" << m.toStdString();
        EXPECT_EQ(m.mid(zeile + voll.size() + 2).section(QLatin1Char('\n'), 0, 0).contains(QString::fromUtf8(f.grund)),
                  true)
            << f.name << "\n"
            << m.toStdString();
    }
    // What the operator can do.
    EXPECT_TRUE(m.contains(QStringLiteral("beim nächsten Start übernommen"))) << m.toStdString();
}

// What the bytes of an old data file say before any record is read: the exact reason of a file that is empty,
// too short, of another record length, with a damaged header or cut short (the readable records counted up to
// the cut, for fixed and variable records); and, for a file that was not closed (whose header may lag behind),
// the count of records a complete copy must reach, from the slots that begin a record.
TEST_F(Altdaten, TheBytesOfTheOldFileGiveTheExactReasonAndTheCountACopyMustReach)
{
    const auto schreibe = [&](const QString& datei, const QByteArray& b) {
        QFile f(pfad(datei));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(b), b.size());
    };
    QList<QByteArray> fest, mitLuecken, var;
    for (int i = 1; i <= 10; ++i)
        fest << festerSatz(i);
    for (int i = 1; i <= 20; ++i)
        mitLuecken << (i == 3 || i == 7 ? QByteArray() : festerSatz(i));
    for (int i = 1; i <= 30; ++i)
        var << varSatz(i);
    struct Fall
    {
        const char* name;
        bool variabel;
        std::function<void(const QString& dat)> bytes;
        int engineLiest; // records the engine hands out (-1: all)
        const char* zeile;
    };
    const Fall faelle[] = {
        {"LEER", false, [&](const QString& d) { schreibe(d, {}); }, -1, "die Datei ist leer (0 Bytes)"},
        {"KURZ", false, [&](const QString& d) { schreibe(d, QByteArray(12, '\0')); }, -1,
         "die Datei ist zu kurz (12 Bytes)"},
        {"LAENGE", false, [&](const QString& d) { schreibe(d, alteDatei(fest, kProbeSize + 1)); }, -1,
         "Satzlänge 33 statt 32"},
        {"KOPF", false,
         [&](const QString& d) {
             ByteRecord b(alteDatei(fest, kProbeSize), 11 * kProbeSize);
             b.setI32(4, 11); // more free slots than slots
             schreibe(d, b.bytes());
         },
         -1, "der Dateikopf ist beschädigt"},
        {"SCHNITT", false,
         [&](const QString& d) { schreibe(d, alteDatei(mitLuecken, kProbeSize).left(12 * kProbeSize + 5)); }, -1,
         "die Datei ist abgeschnitten: 9 von 18 Sätzen lesbar"},
        {"VSCHNITT", true,
         [&](const QString& d) {
             ByteRecord b(alteDatei(var, kVarFest), 31 * kVarFest);
             b.setI32(2 * kVarFest, 1); // slots 2 and 5 go on a record before them
             b.setI32(5 * kVarFest, 1);
             schreibe(d, b.bytes().left(11 * kVarFest + 3));
         },
         -1, "die Datei ist abgeschnitten: sie endet nach 10 von 30 Blöcken, 8 Sätze davor"},
        // Not closed, its header counting 8 of its 10 records: a copy must reach all 10.
        {"OFFEN", false,
         [&](const QString& d) {
             ByteRecord b(alteDatei(fest, kProbeSize), 11 * kProbeSize);
             b.setI32(8, 8);
             b.data()[20] = 1;
             schreibe(d, b.bytes());
         },
         -1, "OFFEN.DAT: 10 Sätze"},
        {"OFFENKURZ", false,
         [&](const QString& d) {
             ByteRecord b(alteDatei(fest, kProbeSize), 11 * kProbeSize);
             b.setI32(8, 8);
             b.data()[20] = 1;
             schreibe(d, b.bytes());
         },
         8, "nur 8 von 10 Sätzen lesbar"},
    };
    for (const Fall& f : faelle) {
        const QString name = QLatin1String(f.name);
        alteDateien(name,
                    f.variabel                         ? var
                    : f.name == std::string("SCHNITT") ? mitLuecken
                                                       : fest,
                    QStringLiteral("DAT IX DIA"), f.variabel ? kVarFest : kProbeSize);
        ASSERT_NO_FATAL_FAILURE(f.bytes(name + QStringLiteral(".DAT")));
        if (f.engineLiest >= 0) engine.tabellen[name].saetze = fest.mid(0, f.engineLiest);
    }
    for (const Fall& f : faelle) {
        const QString name = QLatin1String(f.name);
        TdbTreiber*& t = tabelle(name);
        ASSERT_EQ(f.variabel ? def.oeffneVar(name, t) : def.oeffneFest(name, t), 0) << f.name;
    }
    altdaten::berichte();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    const QString m = meldungen.aufrufe[0].text;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const bool uebernommen = f.name == std::string("OFFEN");
        EXPECT_EQ(zeilen(QLatin1String(f.name), f.variabel).size(), uebernommen ? 10u : 0u);
        if (uebernommen) {
            EXPECT_TRUE(m.contains(QString::fromUtf8(f.zeile))) << m.toStdString();
            continue;
        }
        const QString voll = QDir::toNativeSeparators(pfad(QLatin1String(f.name) + QStringLiteral(".DAT")));
        EXPECT_TRUE(m.contains(voll + QStringLiteral(": ") + QString::fromUtf8(f.zeile) + QLatin1Char('\n')))
            << m.toStdString();
    }
}

namespace {

void fuelle(TdbTreiber* t, const QList<int>& nummern)
{
    for (int i : nummern) {
        t->trClear();
        ByteRecord* r = t->trGetPRec(false);
        ASSERT_NE(r, nullptr);
        *r = ByteRecord(festerSatz(i), kProbeSize);
        ASSERT_TRUE(t->SqLiteTreiber->Add(0, true));
    }
}

QList<qint64> nummern(const std::vector<Zeile>& z)
{
    QList<qint64> r;
    for (const Zeile& zeile : z)
        r << zeile.autore;
    return r;
}

} // namespace

// A table that the program filled from another source in place of its old file gives way to the old file once it
// can be read: the rows of the fill are replaced in one transaction, so that a copy failing half-way leaves them
// as they were, and the file is then named again. Rows changed since the fill are the operator's own: the old file
// never replaces them and is named with the reason. Each table is checked once per run.
TEST_F(Altdaten, AFillThatStandsInForAnOldFileGivesWayToItUnlessItWasChanged)
{
    QList<QByteArray> saetze;
    for (int i = 1; i <= 300; ++i)
        saetze << festerSatz(i);
    for (const char* t : {"ERSATZ", "GEAENDERT"})
        alteDateien(QLatin1String(t), saetze);
    engine.tabellen[QStringLiteral("ERSATZ")].lesefehlerBei = 150;
    engine.tabellen[QStringLiteral("GEAENDERT")].lesefehlerBei = 150;
    const QList<qint64> ersatz = {1001, 1002, 1003};
    const QString ersatzDat = QDir::toNativeSeparators(pfad(QStringLiteral("ERSATZ.DAT")));
    const QString geaendertDat = QDir::toNativeSeparators(pfad(QStringLiteral("GEAENDERT.DAT")));

    // The first start: the files cannot be read, and the program fills both tables from another source.
    for (const char* t : {"ERSATZ", "GEAENDERT"}) {
        TdbTreiber*& tr = tabelle(QLatin1String(t));
        ASSERT_EQ(def.oeffneFest(QLatin1String(t), tr), 0);
        ASSERT_EQ(tr->trUsedRecs(), 0);
        ASSERT_NO_FATAL_FAILURE(fuelle(tr, {1001, 1002, 1003}));
        EXPECT_TRUE(altdaten::merkeErsatz(tr, QStringLiteral("der Probequelle")));
        EXPECT_TRUE(altdaten::wartet(QLatin1String(t)));
        EXPECT_TRUE(altdaten::vertreten(QLatin1String(t)));
    }
    // The operator adds a row of his own to one of them.
    ASSERT_NO_FATAL_FAILURE(fuelle(tabelle(QStringLiteral("GEAENDERT")), {77}));

    // Still unreadable: the replacement fails half-way and the fill stays; opened again in the same run, the
    // file is not read again.
    neuerStart();
    meldungen.aufrufe.clear();
    for (int runde = 0; runde < 2; ++runde)
        for (const char* t : {"ERSATZ", "GEAENDERT"}) {
            TdbTreiber*& tr = tabelle(QLatin1String(t));
            if (tr) def.schliesse(tr);
            ASSERT_EQ(def.oeffneFest(QLatin1String(t), tr), 0);
            EXPECT_EQ(tr->wurdekonvertiert, 0);
        }
    EXPECT_EQ(nummern(zeilen(QStringLiteral("ERSATZ"), false)), ersatz);
    EXPECT_EQ(nummern(zeilen(QStringLiteral("GEAENDERT"), false)), QList<qint64>({77, 1001, 1002, 1003}));
    EXPECT_EQ(engine.tabellen[QStringLiteral("ERSATZ")].oeffnungen, 2);
    EXPECT_EQ(engine.tabellen[QStringLiteral("GEAENDERT")].oeffnungen, 1);
    EXPECT_TRUE(altdaten::wartet(QStringLiteral("ERSATZ")));
    EXPECT_TRUE(altdaten::vertreten(QStringLiteral("ERSATZ")));
    EXPECT_TRUE(altdaten::wartet(QStringLiteral("GEAENDERT")));
    EXPECT_FALSE(altdaten::vertreten(QStringLiteral("GEAENDERT")));
    altdaten::berichte();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    QString m = meldungen.aufrufe[0].text;
    EXPECT_EQ(meldungen.aufrufe[0].art, QStringLiteral("achtung"));
    EXPECT_EQ(m.count(ersatzDat), 1) << m.toStdString();
    EXPECT_TRUE(m.contains(ersatzDat + QStringLiteral(": Lesefehler"))) << m.toStdString();
    EXPECT_TRUE(m.contains(geaendertDat + QStringLiteral(": die Tabelle GEAENDERT wurde geändert, seit sie aus der "
                                                         "Probequelle gefüllt wurde")))
        << m.toStdString();
    EXPECT_EQ(m.count(geaendertDat), 1) << m.toStdString();
    for (const char* d : {"ERSATZ.DAT", "ERSATZ.IX", "GEAENDERT.DAT"})
        EXPECT_TRUE(QFile::exists(pfad(QLatin1String(d)))) << d;

    // Mended: the old file replaces the fill, and only the fill.
    neuerStart();
    meldungen.aufrufe.clear();
    engine.tabellen[QStringLiteral("ERSATZ")].lesefehlerBei = 0;
    engine.tabellen[QStringLiteral("GEAENDERT")].lesefehlerBei = 0;
    for (const char* t : {"ERSATZ", "GEAENDERT"})
        ASSERT_EQ(def.oeffneFest(QLatin1String(t), tabelle(QLatin1String(t))), 0);
    const std::vector<Zeile> z = zeilen(QStringLiteral("ERSATZ"), false);
    ASSERT_EQ(z.size(), 300u);
    for (int i = 1; i <= 300; ++i)
        EXPECT_EQ(z[size_t(i - 1)].rec, festerSatz(i)) << i;
    EXPECT_EQ(tabelle(QStringLiteral("ERSATZ"))->wurdekonvertiert, 1);
    EXPECT_TRUE(archiviert(QStringLiteral("ERSATZ.DAT")));
    EXPECT_TRUE(altdaten::ersetzt(QStringLiteral("ERSATZ")));
    EXPECT_FALSE(altdaten::vertreten(QStringLiteral("ERSATZ")));
    EXPECT_FALSE(altdaten::wartet(QStringLiteral("ERSATZ")));
    EXPECT_EQ(nummern(zeilen(QStringLiteral("GEAENDERT"), false)), QList<qint64>({77, 1001, 1002, 1003}));
    EXPECT_EQ(engine.tabellen[QStringLiteral("GEAENDERT")].oeffnungen, 1);
    altdaten::berichte();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    m = meldungen.aufrufe[0].text;
    EXPECT_TRUE(m.contains(QStringLiteral("ERSATZ.DAT: 300 Sätze (ersetzt die Einträge aus der Probequelle)")))
        << m.toStdString();
    EXPECT_EQ(m.count(geaendertDat), 1) << m.toStdString();

    // Converted once, the table holds rows of its own: an old file put in its place again is left alone.
    neuerStart();
    meldungen.aufrufe.clear();
    alteDateien(QStringLiteral("ERSATZ"), saetze);
    ASSERT_EQ(def.oeffneFest(QStringLiteral("ERSATZ"), tabelle(QStringLiteral("ERSATZ"))), 0);
    EXPECT_EQ(tabelle(QStringLiteral("ERSATZ"))->wurdekonvertiert, 0);
    EXPECT_EQ(zeilen(QStringLiteral("ERSATZ"), false).size(), 300u);
    EXPECT_FALSE(altdaten::wartet(QStringLiteral("ERSATZ")));
    altdaten::berichte();
    EXPECT_TRUE(meldungen.aufrufe.empty());
}

// A string whose length byte claims more than its field holds is read only as far as the field goes. What the
// field holds past its text (the zero bytes of a shorter text) never reaches the text column, the record itself
// is copied as it was, and the report names the file, the record and the field with the length it claimed.
TEST_F(Altdaten, AStringLongerThanItsFieldIsCutToItWithoutNulAndNamed)
{
    QList<QByteArray> saetze;
    for (int i = 1; i <= 4; ++i)
        saetze << festerSatz(i);
    // Record 2 claims 200 characters for its call sign of at most 10, record 4 claims 11.
    saetze[1][4] = char(200);
    saetze[3][4] = char(11);
    alteDateien(QStringLiteral("LANG"), saetze);

    ASSERT_EQ(def.oeffneFest(QStringLiteral("LANG"), tabelle(QStringLiteral("LANG"))), 0);
    EXPECT_EQ(tabelle(QStringLiteral("LANG"))->wurdekonvertiert, 1);
    SqlConnectionPtr con;
    liste->InitConnection(eTreiberTabUserDaten, pfad(QStringLiteral("LANG")), con);
    ASSERT_TRUE(con);
    sqlite3_stmt* st = con->prepare(QStringLiteral("SELECT autore, CAST(Call AS BLOB), Rec FROM LANG ORDER BY autore"));
    int n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++n;
        SCOPED_TRACE(n);
        const QByteArray callBytes(static_cast<const char*>(sqlite3_column_blob(st, 1)), sqlite3_column_bytes(st, 1));
        EXPECT_FALSE(callBytes.contains('\0')) << callBytes.toHex().toStdString();
        EXPECT_EQ(QString::fromUtf8(callBytes), call(n));
        EXPECT_EQ(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 2)), sqlite3_column_bytes(st, 2)),
                  saetze[n - 1]);
    }
    sqlite3_reset(st);
    EXPECT_EQ(n, 4);
    EXPECT_TRUE(archiviert(QStringLiteral("LANG.DAT")));

    altdaten::berichte();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].art, QStringLiteral("achtung"));
    const QString m = meldungen.aufrufe[0].text;
    EXPECT_TRUE(m.contains(QStringLiteral("LANG.DAT: 4 Sätze"))) << m.toStdString();
    const QString voll = QDir::toNativeSeparators(pfad(QStringLiteral("LANG.DAT")));
    EXPECT_TRUE(m.contains(voll + QStringLiteral(", Satz 2, Feld Call: 200 Zeichen angegeben, das Feld fasst 10")))
        << m.toStdString();
    EXPECT_TRUE(m.contains(voll + QStringLiteral(", Satz 4, Feld Call: 11 Zeichen angegeben, das Feld fasst 10")))
        << m.toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("Satz 1,"))) << m.toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("Satz 3,"))) << m.toStdString();
}

// A record the new table refuses (here a number its column takes only once): nothing of the file is kept, no
// database error box is shown, the file stays, and the report names the file, the record and why, in German. Put
// back mended, the file is taken over at the next start.
TEST_F(Altdaten, ARecordTheNewTableRefusesKeepsNothingOfTheFileUntilItIsMended)
{
    QList<QByteArray> saetze;
    for (int i = 1; i <= 5; ++i)
        saetze << festerSatz(i);
    ByteRecord vierter(saetze[3], kProbeSize);
    vierter.setI32(15, 2 * 3); // the number of record 2
    saetze[3] = vierter.bytes();
    alteDateien(QStringLiteral("EINDEUTIG"), saetze);
    QMap<QString, QByteArray> vorher;
    for (const char* e : {".DAT", ".IX", ".DIA"})
        vorher[QLatin1String(e)] = inhalt(QStringLiteral("EINDEUTIG") + QLatin1String(e));

    TdbTreiber*& t = tabelle(QStringLiteral("EINDEUTIG"));
    ASSERT_EQ(def.oeffneEindeutig(QStringLiteral("EINDEUTIG"), t), 0);
    EXPECT_EQ(t->wurdekonvertiert, 0);
    EXPECT_EQ(t->trUsedRecs(), 0);
    EXPECT_TRUE(rec.fehler.isEmpty()) << rec.fehler.join(QLatin1Char('|')).toStdString();
    for (const char* e : {".DAT", ".IX", ".DIA"}) {
        EXPECT_EQ(inhalt(QStringLiteral("EINDEUTIG") + QLatin1String(e)), vorher[QLatin1String(e)]) << e;
        EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("PVOLD/EINDEUTIG") + QLatin1String(e)))) << e;
    }
    altdaten::berichte();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].art, QStringLiteral("achtung"));
    const QString m = meldungen.aufrufe[0].text;
    EXPECT_TRUE(m.contains(QDir::toNativeSeparators(pfad(QStringLiteral("EINDEUTIG.DAT"))) +
                           QStringLiteral(": die neue Tabelle nahm Satz 4 von 5 nicht an: ein Schlüssel der neuen "
                                          "Tabelle lässt ihn nicht zu")))
        << m.toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("UNIQUE"))) << m.toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("Übernommen"))) << m.toStdString();

    // Mended, at the next start.
    neuerStart();
    meldungen.aufrufe.clear();
    saetze[3] = festerSatz(4);
    alteDateien(QStringLiteral("EINDEUTIG"), saetze);
    TdbTreiber*& t2 = tabelle(QStringLiteral("EINDEUTIG"));
    ASSERT_EQ(def.oeffneEindeutig(QStringLiteral("EINDEUTIG"), t2), 0);
    EXPECT_EQ(t2->wurdekonvertiert, 1);
    EXPECT_EQ(t2->trUsedRecs(), 5);
    EXPECT_TRUE(archiviert(QStringLiteral("EINDEUTIG.DAT")));
    altdaten::berichte();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_TRUE(meldungen.aufrufe[0].text.contains(QStringLiteral("EINDEUTIG.DAT: 5 Sätze")))
        << meldungen.aufrufe[0].text.toStdString();
}
