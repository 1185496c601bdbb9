// The table frame: a sample table definition and record class on SQLite, the holders and the start-up.
#include "storage/DBFkt.h"
#include "storage/DbBase.h"
#include "storage_fixture.h"
#include "support/ScopedGlobal.h"

#include <optional>

namespace {

// Sample table: autore int32 at 0, Call string[10] at 4, Nr int32 at 15.
class ToDatProbe : public ToDatBase
{
public:
    // The definition's own driver pointer. It is passed by reference to initTreiber on open and to
    // CloseTreiber on close, beside the caller's handle TreiberLocal.
    TdbTreiber* trProbe = nullptr;
    // Folder prefix with a trailing slash, set by the fixture; the table file goes to ordner +
    // "PROBE".
    QString ordner;
    // Sets up the PROBE table with two keys and four described columns. OpenResults shows the
    // answers: 0 on the first SQLite open, 1 on a repeated open, and 2 for the string driver type.
    uint8_t Open(TdbTreiber*& TreiberLocal, enumTreiberTyp typ)
    {
        ToKeys keys;
        // Key 1 is the automatic number, key 2 the pair Call,Nr; for the row with Call DL1ABC and
        // Nr 3, key 2 reads "DL1ABC||3" in the round-trip test.
        keys.add(5, false, QStringLiteral("autore AUTOKEY"));
        keys.add(15, true, QStringLiteral("Call,Nr"));
        // Both record sizes are kProbeSize. The column descriptions use the name:type:extra form
        // that the Spalten test splits; Rec is the only one without KEY.
        return initTreiber(typ, trProbe, kProbeSize, kProbeSize, QStringLiteral("PROBE"),
                           ordner + QStringLiteral("PROBE"), 2, nullptr, false, eTreiberTabUserDaten,
                           eTreiberKonvertStd,
                           {QStringLiteral("autore:longint:KEY"), QStringLiteral("Call:string[10]:KEY"),
                            QStringLiteral("Nr:longint:KEY"), QStringLiteral("Rec:BLOB:")},
                           probeZuordnen, TreiberLocal, nullptr, &keys, nullptr);
    }
    // komplett is passed through; OpenResults shows that after a close with false the caller's
    // handle no longer reports an SQLite driver.
    void Close(TdbTreiber*& TreiberLocal, bool komplett)
    {
        CloseTreiber(eTreiberSQLite, trProbe, komplett, TreiberLocal);
    }
};

// Record class over the probe table: iRec holds the last record read and neuRec the one being
// built. reload_ copies the driver's current record into them, and the main key is the automatic
// number at offset 0.
class TdbProbe : public TdbBase
{
public:
    TdbProbe(ToDatProbe& def) : TdbBase(eTreiberSQLite), m_def(def)
    {
        // Opening happens in the constructor and its outcome is kept in mitopendb, so the
        // destructor closes only what was opened. Both 0 and 1 count as open; only 2 does not.
        mitopendb = m_def.Open(TreiberLocal, eTreiberSQLite) != 2;
    }
    ~TdbProbe() override
    {
        if (mitopendb) m_def.Close(TreiberLocal, false);
    }
    // Hands out the handle only while it holds an SQLite driver, else null.
    TdbTreiber* getDB() override
    {
        return TreiberLocal && TreiberLocal->trCheckTreiberTyp(eTreiberSQLite) ? TreiberLocal : nullptr;
    }
    // When the driver has no current record, iRec and neuRec keep their old contents; erzwingen
    // goes on to getPRec.
    void reload_(bool updateNeuRec, bool, bool erzwingen) override
    {
        if (ByteRecord* b = getPRec(erzwingen)) {
            iRec = *b;
            if (updateNeuRec) neuRec = *b;
        }
    }
    // For autore 3 this gives "3", the text that FindWithHauptKeyStr("3") matches in the
    // round-trip test.
    QString getHauptKeyStr() override { return QString::number(iRec.i32(0)); }
    // Builds a fresh record with only Call and Nr set, leaving autore at 0, copies it into the
    // driver's record and adds it. The final FindByRef reads the stored row back; the round-trip
    // test checks that iRec then holds the automatic number (4 after the fourth add).
    bool Add(const QString& call, int nr)
    {
        ClearPrim();
        neuRec = ByteRecord(kProbeSize);
        neuRec.setShortString(4, 10, call);
        neuRec.setI32(15, nr);
        *getPRec(false) = neuRec;
        if (!AddPrim(eDBAddStd, 0)) return false;
        return FindByRef(getWorkRefNr());
    }
    bool mitopendb = false;
    ByteRecord iRec{kProbeSize}, neuRec{kProbeSize};

private:
    ToDatProbe& m_def;
};

class Tabellen : public StorageFixture
{
protected:
    // Makes the fixture's SQLite driver list the global one for the test. The folder gets a
    // trailing slash because Open appends "PROBE" to it directly.
    void SetUp() override
    {
        StorageFixture::SetUp();
        listeGlobal.emplace(oSQLiteDriverListe, liste.get());
        def.ordner = dir.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        listeGlobal.reset(); // before the storage fixture removes the list
        StorageFixture::TearDown();
    }
    // Kept in an optional so TearDown can end the scope guard before the base teardown runs.
    std::optional<ScopedGlobal<ToSQLiteDriverListe*>> listeGlobal;
    ToDatProbe def;
};

// An engine that only starts (or fails to start) and holds no files.
class StartEngine : public IsamEngine
{
public:
    // stackOk decides SpecialDebugStackInit and startFehler becomes the error at start. The other
    // fields record what the start and close code did to the engine.
    bool stackOk = true;
    int32_t startFehler = 0, fehler = 0;
    bool init = false, forced = false;
    QStringList fehlerDateien;
    FuncUserYesNo frage;
    bool SpecialDebugStackInit() override { return stackOk; }
    void SetErrorFileName(const QString& n) override { fehlerDateien << n; }
    // A non-zero startFehler (7 in the failing case) leaves the engine uninitialised with that
    // error.
    void IFDInitIsam(int, int, int) override
    {
        fehler = startFehler;
        init = fehler == 0;
    }
    // Reports OFFEN.DAT as the file still open; Schliesse_Datenbanken passes this name back to its
    // caller.
    void IFDExitIsam(QString& name) override
    {
        name = QStringLiteral("OFFEN.DAT");
        init = false;
    }
    bool IsamInitialized() const override { return init; }
    std::unique_ptr<IFDriver>* IFDFindDriver(const QString&) override { return nullptr; }
    void SetYesNoRequest(FuncUserYesNo cb) override { frage = std::move(cb); }
    std::unique_ptr<IFDriver> neuerTreiber() override { return nullptr; }
    int32_t IFDError() const override { return fehler; }
    void setIFDError(int32_t e) override { fehler = e; }
    int32_t IFDLowError() const override { return 0; }
    int IFDErrorKind() const override { return 0; }
    bool IFDFunctionActive() const override { return false; }
    void setIFDForcedExit(bool on) override { forced = on; }
    // Any non-zero error is class 1 and zero is class 0.
    int IFDErrorClass() const override { return fehler == 0 ? 0 : 1; }
};

} // namespace

// Each description is split at the colons into name, type and extra, then the type goes through
// sqlTyp. Note that longint gives INTEGER but integer gives BLOB, and an empty type also gives
// BLOB.
TEST(Spalten, DescriptionsGiveTheirSqlTypes)
{
    struct
    {
        const char* beschreibung;
        const char* name;
        const char* typ;
        const char* extra;
    } faelle[] = {
        {"autore:longint:KEY", "autore", "INTEGER", "KEY"},
        {"DatumS:string[10]", "DatumS", "VARCHAR(10) COLLATE NOCASE", ""},
        {"x:String", "x", "VARCHAR COLLATE NOCASE", ""},
        {"x:ansichar", "x", "VARCHAR(1)", ""},
        {"x:ansistring", "x", "VARCHAR", ""},
        {"x:single", "x", "REAL", ""},
        {"x:ByteBool", "x", "INTEGER", ""},
        {"x:integer", "x", "BLOB", ""},
        {"x:", "x", "BLOB", ""},
        {"Rec:BLOB:", "Rec", "BLOB", ""},
        {"Prefix:shortstring:KEY", "Prefix", "VARCHAR COLLATE NOCASE", "KEY"},
    };
    for (const auto& f : faelle) {
        QString n, t, e;
        storage::spalteZerlegen(QString::fromLatin1(f.beschreibung), n, t, e);
        EXPECT_EQ(n, QString::fromLatin1(f.name)) << f.beschreibung;
        EXPECT_EQ(storage::sqlTyp(t), QString::fromLatin1(f.typ)) << f.beschreibung;
        EXPECT_EQ(e, QString::fromLatin1(f.extra)) << f.beschreibung;
    }
    ToKeys k;
    // Keys are added with numbers 0 to 24 and read back by position from 1. get(25) is the 25th
    // key added, "K24", and get(0) answers an empty key.
    for (int i = 0; i < 25; ++i)
        k.add(uint8_t(i), i % 2 == 0, QStringLiteral("K%1").arg(i));
    EXPECT_EQ(k.getLen(), 25);
    EXPECT_EQ(k.get(25).sql, QStringLiteral("K24"));
    EXPECT_EQ(k.get(0).sql, QString());
}

// Adds four rows through the record class, then finds rows by both keys, walks key 2, searches by
// prefix and deletes, all on the same table.
TEST_F(Tabellen, SampleRecordClassRoundTrip)
{
    TdbProbe p(def);
    ASSERT_TRUE(p.mitopendb);
    EXPECT_EQ(p.sqlTrenner(), QStringLiteral("||"));
    const char* calls[] = {"DL5XY", "DK1AA", "DL1ABC", "DA0XX"};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(p.Add(QString::fromLatin1(calls[i]), i + 1));
    // This was the fourth add, so iRec holds the fourth automatic number.
    EXPECT_EQ(p.iRec.i32(0), 4); // the automatic number comes back in the record
    EXPECT_EQ(p.UsedRecs(), 4);
    // Find by the main key (the automatic number as text).
    ASSERT_TRUE(p.FindWithHauptKeyStr(QStringLiteral("3")));
    EXPECT_EQ(p.iRec.shortString(4, 10), QStringLiteral("DL1ABC"));
    // Key 2 joins Call and Nr with the separator: DL1ABC and 3.
    EXPECT_EQ(p.getCurrentKeyStr(2), QStringLiteral("DL1ABC||3"));
    // Walk key 2 both ways.
    QStringList vor, zurueck;
    // Key 2 orders by Call first, so the walk is alphabetic, not in the order of adding.
    for (bool ok = p.Erste(2, eDBLimitCache, QString()); ok; ok = p.Naechste(false, true))
        vor << p.iRec.shortString(4, 10);
    EXPECT_EQ(vor, (QStringList{"DA0XX", "DK1AA", "DL1ABC", "DL5XY"}));
    for (bool ok = p.Letzte(2, eDBLimitCache); ok; ok = p.Vorige())
        zurueck << p.iRec.shortString(4, 10);
    EXPECT_EQ(zurueck, (QStringList{"DL5XY", "DL1ABC", "DK1AA", "DA0XX"}));
    // Search with a key prefix joined by the separator.
    ASSERT_TRUE(p.Search(QStringLiteral("DL"), 2, eDBLimitCache, eDBSearchAlle, QString()));
    EXPECT_EQ(p.iRec.shortString(4, 10), QStringLiteral("DL1ABC"));
    // An exact key 2 value, Call DK1AA and Nr 2, built with the same separator.
    ASSERT_TRUE(p.Finde(QStringLiteral("DK1AA") + p.sqlTrenner() + QStringLiteral("2"), 2, true, eDBLimit1, QString()));
    // Delete through the main key; a missing key deletes nothing.
    EXPECT_FALSE(p.FindeLoesche(QStringLiteral("99")));
    EXPECT_TRUE(p.FindeLoesche(QStringLiteral("2")));
    // Four rows minus the one with autore 2.
    EXPECT_EQ(p.Zaehle(QString(), QStringLiteral("*")), 3);
    EXPECT_TRUE(p.reloadRef(-1));
    EXPECT_TRUE(rec.fehler.isEmpty()) << rec.fehler.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Tabellen, FirstWithKeyZeroUsesKeyOne)
{
    TdbProbe p(def);
    p.Add(QStringLiteral("B"), 1);
    p.Add(QStringLiteral("A"), 2);
    // Key 0 walks key 1, the automatic number. B was added first, so it comes first, where key 2
    // would give A.
    ASSERT_TRUE(p.Erste(0, eDBLimitCache, QString()));
    EXPECT_EQ(p.laufindex, 1);
    EXPECT_EQ(p.iRec.shortString(4, 10), QStringLiteral("B"));
}

TEST_F(Tabellen, OpenResults)
{
    TdbTreiber* lokal = nullptr;
    // Gives 0 on the first open, 1 on the second while the driver is still open, and 2 for the
    // string driver type.
    EXPECT_EQ(def.Open(lokal, eTreiberSQLite), 0);
    EXPECT_EQ(def.Open(lokal, eTreiberSQLite), 1);
    EXPECT_EQ(def.Open(lokal, eTreiberStr), 2);
    def.Close(lokal, false);
    EXPECT_FALSE(lokal->trCheckTreiberTyp(eTreiberSQLite));
    // The caller owns the handle that Open filled in and deletes it.
    delete lokal;
    ToDBFkt fkt;
    // Opening into the DummyTreiber of a ToDBFkt answers 1 and sets no SQLite driver there.
    EXPECT_EQ(def.Open(fkt.DummyTreiber, eTreiberSQLite), 1);
    EXPECT_FALSE(fkt.DummyTreiber->SqLiteTreiber);
    // Without a driver every operation answers empty.
    TdbTreiber leer;
    EXPECT_FALSE(leer.trErste(1, eDBLimit1, QString()));
    EXPECT_EQ(leer.trZaehle(1, QString(), QStringLiteral("*")), 0);
    EXPECT_EQ(leer.trGetPRec(false), nullptr);
    EXPECT_EQ(leer.trBuildkeywithnumber(1), QString());
}

TEST_F(Tabellen, FailedSetUpLeavesNoDriver)
{
    // A key over a column the table does not have: the index, and with it the set-up, fails.
    class Kaputt : public ToDatBase
    {
    public:
        TdbTreiber* tr = nullptr;
        uint8_t Open(TdbTreiber*& lokal, const QString& ordner)
        {
            ToKeys keys;
            // Fehlt names no column; Rec is the table's only column.
            keys.add(5, false, QStringLiteral("Fehlt"));
            return initTreiber(eTreiberSQLite, tr, 8, 8, QStringLiteral("KAPUTT"), ordner + QStringLiteral("KAPUTT"), 1,
                               nullptr, false, eTreiberTabUserDaten, eTreiberKonvertNo, {QStringLiteral("Rec:BLOB:")},
                               nullptr, lokal, nullptr, &keys, nullptr);
        }
    } k;
    TdbTreiber* lokal = nullptr;
    EXPECT_EQ(k.Open(lokal, def.ordner), 2);
    EXPECT_FALSE(rec.fehler.isEmpty());
    // After the failure the caller's handle holds no SQLite driver. A second try fails the same
    // way instead of answering that the table is already open.
    EXPECT_FALSE(lokal->trCheckTreiberTyp(eTreiberSQLite));
    EXPECT_EQ(k.Open(lokal, def.ordner), 2);
    delete lokal;
}

// Covers three engines in turn: one that starts, one that fails to start (with German, then
// English messages), and one whose stack set-up fails.
TEST_F(Tabellen, StartAndCloseOfTheEngine)
{
    ToDBFkt fkt;
    StartEngine e;
    ScopedGlobal<IsamEngine*> engineGlobal(oIsamEngine, &e);
    ASSERT_TRUE(fkt.Initialisiere_Datenbanken());
    // Both error file names are passed, HP.ERR before IFD.ERR, and a yes/no callback is installed.
    EXPECT_EQ(e.fehlerDateien, (QStringList{"HP.ERR", "IFD.ERR"}));
    ASSERT_TRUE(e.frage);
    EXPECT_TRUE(ToDatBase::DBIstInitialisiert(eTreiberIsam));
    QString offen;
    // Closing forces the engine's exit and passes back the file name the engine reports; the log
    // ends with "SC".
    fkt.Schliesse_Datenbanken(offen);
    EXPECT_TRUE(e.forced);
    EXPECT_EQ(offen, QStringLiteral("OFFEN.DAT"));
    EXPECT_EQ(rec.protokoll.last(), QStringLiteral("SC"));

    StartEngine kaputt;
    kaputt.startFehler = 7;
    // The engine is swapped by direct assignment for the failing cases.
    oIsamEngine = &kaputt;
    EXPECT_FALSE(fkt.Initialisiere_Datenbanken());
    EXPECT_EQ(rec.fehler.last(), QStringLiteral("Dateiverwaltung konnte nicht initialisiert werden"));
    rec.deutsch = false;
    EXPECT_FALSE(fkt.Initialisiere_Datenbanken());
    EXPECT_EQ(rec.fehler.last(), QStringLiteral("Error initializing file manager"));

    StartEngine ohneStapel;
    ohneStapel.stackOk = false;
    oIsamEngine = &ohneStapel;
    const int vorher = int(rec.fehler.size());
    EXPECT_FALSE(fkt.Initialisiere_Datenbanken());
    // A failed stack set-up makes the start fail without adding an error text.
    EXPECT_EQ(rec.fehler.size(), vorher);
}

// Questions are logged as "||", title, colon, two spaces, message, "|ja". UserYesNo answers what
// the user answered, which rec.antwort sets.
TEST_F(Tabellen, UserYesNoTexts)
{
    rec.deutsch = false;
    rec.antwort = false;
    EXPECT_FALSE(ToDBFkt::UserYesNo(QStringLiteral("PVSETUP"), IULockRec));
    // The English text for a failed record lock, answered no.
    EXPECT_EQ(rec.fragen.last(), QStringLiteral("||PVSETUP:  LockRec failed. Retry ? |ja"));
    rec.deutsch = true;
    struct
    {
        IFDUserMsgType m;
        const char* text;
    } faelle[] = {
        {IULockViolation, "T:  Record oder Datei gelockt. Noch einmal versuchen? "},
        {IULockFile, "T:  LockFileBlock gescheitert. Noch einmal versuchen? "},
        {IURecDeleted, "T:  Satz bereits gelöscht. Neuanlegen? "},
        {IUDriveNotReady, "T:  Laufwerk nicht bereit. Noch einmal versuchen? "},
        {IUNone, "T:  undefinierter Fehler. Noch einmal versuchen? "},
        {IUNoPathOrDriveNotReady, "T:  undefinierter Fehler. Noch einmal versuchen? "},
    };
    // Both IUNone and IUNoPathOrDriveNotReady give the undefined-error text.
    rec.antwort = true;
    for (const auto& f : faelle) {
        EXPECT_TRUE(ToDBFkt::UserYesNo(QStringLiteral("T"), f.m));
        EXPECT_EQ(rec.fragen.last(), QStringLiteral("||") + QString::fromUtf8(f.text) + QStringLiteral("|ja"));
    }
    const int n = int(rec.fragen.size());
    // An index defect and a missing file answer yes without asking, so no question is logged.
    EXPECT_TRUE(ToDBFkt::UserYesNo(QStringLiteral("T"), IUIndexDefect));
    EXPECT_TRUE(ToDBFkt::UserYesNo(QStringLiteral("T"), IUFileNotExist));
    EXPECT_EQ(rec.fragen.size(), n);
    // A 45-character title is cut to 40 characters before the colon.
    ToDBFkt::UserYesNo(QString(45, QLatin1Char('X')), IULockRec);
    EXPECT_TRUE(
        rec.fragen.last().startsWith(QStringLiteral("||") + QString(40, QLatin1Char('X')) + QStringLiteral(": ")));
}
