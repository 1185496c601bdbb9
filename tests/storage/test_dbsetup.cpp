// The setup tables on real database files: first start, loading a stored image, saving back read-modify-write.
#include "core/ProgrammFkt.h"
#include "core/Registry.h"
#include "core/ToDates.h"
#include "storage/DBFkt.h"
#include "storage/dbSetup.h"
#include "storage_fixture.h"
#include "support/Aenderungszaehler.h"
#include "support/ScopedGlobal.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <utility>

namespace {

// The stored images of a table, read past the storage layer.
QList<QByteArray> gespeicherteSaetze(const QString& datei, const QString& tabelle)
{
    QList<QByteArray> r;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(datei.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return r;
    }
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = "SELECT Rec FROM " + tabelle.toLatin1() + " ORDER BY hrowID";
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            r << QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return r;
}

QStringList tabellen(const QString& datei)
{
    QStringList r;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(datei.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(
            db, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name", -1, &st,
            nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW)
            r << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return r;
}

class SetupTabellen : public StorageFixture
{
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        listeGlobal.emplace(oSQLiteDriverListe, liste.get());
        oSetups->Dirs.DirEinstellungen = dir.path() + QStringLiteral("/");
        oSetups->Dirs.DirDaten = dir.path() + QStringLiteral("/");
        createDatSetup();
    }
    void TearDown() override
    {
        destroyDatSetup();
        setupUmfeld::hooks() = setupUmfeld::Hooks{};
        GlobListenColor = GlobListenColor2 = GlobListenSchriftColor = GlobMarkierColor = GlobMenueTintColor = 0;
        GlobSprache = 1;
        liste->SchliesseConnections(false);
        listeGlobal.reset(); // before the storage fixture removes the list
        StorageFixture::TearDown();
    }
    QString datei() const { return pfad(QStringLiteral("usereinstellungen.db")); }

    // Stores an image as the table's record, through the record class.
    template <class R> void speichere(enumSetup art, const R& image)
    {
        TdbSetup db(art, eTreiberSQLite);
        ASSERT_TRUE(db.mitopendb);
        db.Clear();
        db.setRec(image);
        ASSERT_TRUE(db.Add());
    }

    std::optional<ScopedGlobal<ToSQLiteDriverListe*>> listeGlobal;
    // The services the settings tables use, made for each test.
    std::unique_ptr<ToSetups> setups = std::make_unique<ToSetups>();
    ScopedGlobal<ToSetups*> setupsGlobal{oSetups, setups.get()};
    std::unique_ptr<ToDates> dates = std::make_unique<ToDates>();
    ScopedGlobal<ToDates*> datesGlobal{oDates, dates.get()};
    std::unique_ptr<ToDBFkt> dbFkt = std::make_unique<ToDBFkt>();
    ScopedGlobal<ToDBFkt*> dbFktGlobal{oDBFkt, dbFkt.get()};
    // Loading the settings sets the UTC offsets: they get their values back.
    ScopedGlobal<int> utc{UTCStundenVersatz, UTCStundenVersatz};
    ScopedGlobal<int> lokal{LokalStundenVersatz, LokalStundenVersatz};
    ScopedGlobal<bool> utcAuto{UTCAutomatisch, UTCAutomatisch};
};

} // namespace

TEST_F(SetupTabellen, FirstStartCreatesBothRecords)
{
    ASSERT_FALSE(QFileInfo::exists(datei()));
    dbSetup::LeseSetups();
    ASSERT_TRUE(QFileInfo::exists(datei()));
    // Only the suite's two records are made; the sibling programs' tables are not touched.
    EXPECT_EQ(tabellen(datei()), (QStringList{"PVSETUP", "PVSETUP2"}));
    const QList<QByteArray> pv = gespeicherteSaetze(datei(), QStringLiteral("PVSETUP"));
    const QList<QByteArray> zus = gespeicherteSaetze(datei(), QStringLiteral("PVSETUP2"));
    ASSERT_EQ(pv.size(), 1);
    ASSERT_EQ(zus.size(), 1);
    EXPECT_EQ(pv[0].size(), TSetupPv::Size);
    EXPECT_EQ(zus[0].size(), TSetupPvZus::Size);
    // Zero fields after the record's head.
    EXPECT_EQ(pv[0].mid(8).count('\0'), TSetupPv::Size - 8);
    EXPECT_EQ(zus[0].mid(8).count('\0'), TSetupPvZus::Size - 8);
    // The zeroed records give a usable look and number format.
    EXPECT_EQ(oSetups->getLayout()->Hintergrund_gc, 0x02CF9F7F);
    EXPECT_EQ(oSetups->getWeitere()->AnzNachkomma, 4);
    EXPECT_EQ(GlobListenColor, 0xFFFFFF);
    EXPECT_NE(GlobListenColor, GlobListenSchriftColor);

    // A second load finds the records and adds none; the record objects carry the automatic number.
    dbSetup::LeseSetups();
    EXPECT_EQ(gespeicherteSaetze(datei(), QStringLiteral("PVSETUP")).size(), 1);
    EXPECT_EQ(gespeicherteSaetze(datei(), QStringLiteral("PVSETUP2")).size(), 1);
    TdbSetup db(enumSetup::eSetupPv, eTreiberSQLite);
    ASSERT_TRUE(db.Erste(0, eDBLimit1, QString()));
    EXPECT_EQ(db.getRecPV().autore(), 1);
    EXPECT_EQ(db.getHauptKeyStr(), QStringLiteral("1"));
    EXPECT_TRUE(rec.fehler.isEmpty()) << rec.fehler.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SetupTabellen, StoredImageLoadsIntoTheSettings)
{
    TSetupPv pv;
    pv.setAutore(1);
    pv.setVOrt(QStringLiteral("Köln"));
    pv.setEigCallContestfreeware(QStringLiteral("OE3ABC"));
    pv.setLastQSLsentExport(QLatin1Char(' '));
    pv.setQSLsentAutoQSL(QChar(0));
    pv.setUtcauto(true);
    pv.setUTCDiff(7);
    pv.setLocalDiff(3);
    speichere(enumSetup::eSetupPv, pv);

    TSetupPvZus zus;
    zus.setAutore(1);
    zus.setBlinde(true);
    zus.setNContScaleFelder(true);
    zus.setContScaleI(0);
    zus.setAllFontName(QStringLiteral("Verdana"));
    zus.setFontscalevonwindows(0);
    zus.setAllFontSize(10);
    zus.setShortString(TSetupPvZus::Off::QSLart, 20, QStringLiteral("Papier"));
    zus.setU8(TSetupPvZus::Off::QSLb, 'J');
    zus.setU8(TSetupPvZus::Off::QSLb + 1, 'X');
    zus.setShortString(TSetupPvZus::Off::ModiZus + 101, 100, QStringLiteral("USB,LSB"));
    zus.setShortString(TSetupPvZus::Off::EinzelModi + 13, 12, QStringLiteral("JT65"));
    zus.setShortString(TSetupPvZus::Off::Modertty, 10, QStringLiteral("RTTY45"));
    speichere(enumSetup::eSetupPvZus, zus);

    QString gefragt;
    SetupsUmfeld geladen;
    setupUmfeld::hooks().vorLaden = [&](SetupsUmfeld& u) {
        u.dxccFuerCall = [&](const QString& call) {
            gefragt = call;
            return QStringLiteral("OE");
        };
    };
    setupUmfeld::hooks().nachLaden = [&](const SetupsUmfeld& u) { geladen = u; };

    dbSetup::LeseSetups();
    const ToSetupLayout& l = *oSetups->getLayout();
    EXPECT_EQ(oSetups->getEigDaten()->VOrt, QStringLiteral("Köln"));
    EXPECT_TRUE(l.Blinde);
    EXPECT_FALSE(l.ContScaleFelder);
    EXPECT_EQ(l.ContScalei, 100);
    EXPECT_EQ(l.FontName, QStringLiteral("Verdana"));
    EXPECT_EQ(oSetups->getQSL()->LastQSLsentExport, QChar('S'));
    EXPECT_EQ(oSetups->getQSL()->QSLsentAutoQSL, QChar('A'));
    EXPECT_EQ(oSetups->getQSL()->BestaetigtZeichen, QStringLiteral("JjYyVX"));
    // The own call's country through the look-up hook, and its region labels.
    EXPECT_EQ(gefragt, QStringLiteral("OE3ABC"));
    EXPECT_EQ(oSetups->_GlobDOKDXCC, QStringLiteral("OE"));
    EXPECT_EQ(oSetups->getWeitere()->DOK, QStringLiteral("ADL"));
    EXPECT_EQ(oSetups->getWeitere()->LDKLang, QStringLiteral("Gebiet2"));
    // Clock offsets into the date globals: the time zone wins over the stored offset.
    EXPECT_TRUE(UTCAutomatisch);
    EXPECT_EQ(UTCStundenVersatz, oDates->getZeitZoneVersatz() / 60);
    EXPECT_EQ(LokalStundenVersatz, 3);
    // A stored font size without the scale switch leaves the switch off (for the look, through the hook).
    EXPECT_EQ(geladen.GlobFontScaleVonWindows, 0);
    // The mode lists reach the services above through the hook.
    EXPECT_EQ(geladen.modiZus[1], QStringLiteral("USB,LSB"));
    EXPECT_EQ(geladen.einzelModi, QStringList{QStringLiteral("JT65")});
    EXPECT_EQ(geladen.modusNamen[0], QStringLiteral("RTTY45"));
    EXPECT_TRUE(rec.fehler.isEmpty()) << rec.fehler.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SetupTabellen, SaveChangesOnlyMappedBytes)
{
    // Records as another program of the suite may have left them: every byte random.
    QRandomGenerator rng(4711);
    QByteArray a(TSetupPv::Size, '\0'), b(TSetupPvZus::Size, '\0');
    for (char& c : a)
        c = char(rng.bounded(256));
    for (char& c : b)
        c = char(rng.bounded(256));
    TSetupPv pv(a);
    TSetupPvZus zus(b);
    pv.setAutore(1);
    zus.setAutore(1);
    speichere(enumSetup::eSetupPv, pv);
    speichere(enumSetup::eSetupPvZus, zus);
    ASSERT_EQ(gespeicherteSaetze(datei(), QStringLiteral("PVSETUP")).value(0), pv.bytes());
    ASSERT_EQ(gespeicherteSaetze(datei(), QStringLiteral("PVSETUP2")).value(0), zus.bytes());
    // The look keeps the font scale switch between load and save, as the program's forms do.
    std::uint8_t fontScale = 1;
    setupUmfeld::hooks().nachLaden = [&](const SetupsUmfeld& g) { fontScale = g.GlobFontScaleVonWindows; };
    setupUmfeld::hooks().vorSpeichern = [&](SetupsUmfeld& g) { g.GlobFontScaleVonWindows = fontScale; };

    dbSetup::LeseSetups();
    oSetups->getEigDaten()->VOrt = QStringLiteral("Düsseldorf");
    oSetups->getLayout()->ContScalei = 130;
    dbSetup::SchreibeSetups();

    const QByteArray pvNeu = gespeicherteSaetze(datei(), QStringLiteral("PVSETUP")).value(0);
    const QByteArray zusNeu = gespeicherteSaetze(datei(), QStringLiteral("PVSETUP2")).value(0);
    ASSERT_EQ(pvNeu.size(), TSetupPv::Size);
    ASSERT_EQ(zusNeu.size(), TSetupPvZus::Size);

    // What was stored is exactly the read records with the mapped fields written over them.
    SetupsUmfeld u;
    u.UTCStundenVersatz = UTCStundenVersatz;
    u.UTCAutomatisch = UTCAutomatisch;
    u.LokalStundenVersatz = LokalStundenVersatz;
    u.GlobFontScaleVonWindows = fontScale;
    TSetupPv pvErwartet = pv;
    TSetupPvZus zusErwartet = zus;
    SetupsNachRecords(*oSetups, u, pvErwartet, zusErwartet);
    EXPECT_EQ(pvNeu, pvErwartet.bytes());
    EXPECT_EQ(zusNeu, zusErwartet.bytes());
    EXPECT_EQ(TSetupPv(pvNeu).VOrt(), QStringLiteral("Düsseldorf"));
    EXPECT_EQ(TSetupPvZus(zusNeu).ContScaleI(), 130);

    // Bytes no field of this program maps are those of the other programs: untouched.
    auto gleich = [](const QByteArray& x, const QByteArray& y, int off, int len) {
        return x.mid(off, len) == y.mid(off, len);
    };
    EXPECT_TRUE(gleich(pvNeu, pv.bytes(), TSetupPv::Off::reserved, 50));
    EXPECT_TRUE(gleich(pvNeu, pv.bytes(), TSetupPv::Off::LogbuchDateiN, 256));
    EXPECT_TRUE(gleich(zusNeu, zus.bytes(), TSetupPvZus::Off::dummy__, TSetupPvZus::Size - TSetupPvZus::Off::dummy__));
    EXPECT_TRUE(gleich(zusNeu, zus.bytes(), TSetupPvZus::Off::FeldListeWidth, 36));
    // The bytes behind a shortened text stay as they were.
    const int vort = TSetupPv::Off::VOrt;
    EXPECT_TRUE(gleich(pvNeu, pv.bytes(), vort + 1 + 11, 50 - 11));

    // Loading and saving again changes nothing more.
    dbSetup::LeseSetups();
    dbSetup::SchreibeSetups();
    EXPECT_EQ(gespeicherteSaetze(datei(), QStringLiteral("PVSETUP")).value(0), pvNeu);
    EXPECT_EQ(gespeicherteSaetze(datei(), QStringLiteral("PVSETUP2")).value(0), zusNeu);
    EXPECT_TRUE(rec.fehler.isEmpty()) << rec.fehler.join(QLatin1Char('\n')).toStdString();
}

// A save of the settings writes its two records in one commit, and nothing when neither changed: the dialog that
// opens a log saves them each time, and every commit costs the disk syncs of the journal and the file.
TEST_F(SetupTabellen, ASaveIsOneCommitAndAnUnchangedOneNone)
{
    dbSetup::LeseSetups();
    dbSetup::SchreibeSetups();
    struct Fall
    {
        const char* name;
        std::function<void(ToSetups&)> aendern;
        quint32 commits;
    };
    const Fall faelle[] = {
        {"Unchanged", [](ToSetups&) {}, 0},
        {"BothRecords",
         [](ToSetups& s) {
             s.getEigDaten()->VOrt = QStringLiteral("Düsseldorf");
             s.getLayout()->ContScalei = 130;
         },
         1},
        {"OneRecord", [](ToSetups& s) { s.getEigDaten()->VOrt = QStringLiteral("Köln"); }, 1},
        {"UnchangedAgain", [](ToSetups&) {}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.aendern(*oSetups);
        const quint32 vorher = aenderungsZaehler(datei());
        dbSetup::SchreibeSetups();
        EXPECT_EQ(aenderungsZaehler(datei()) - vorher, f.commits);
    }
    const TSetupPv pv(gespeicherteSaetze(datei(), QStringLiteral("PVSETUP")).value(0));
    const TSetupPvZus zus(gespeicherteSaetze(datei(), QStringLiteral("PVSETUP2")).value(0));
    EXPECT_EQ(pv.VOrt(), QStringLiteral("Köln"));
    EXPECT_EQ(zus.ContScaleI(), 130);
    EXPECT_TRUE(rec.fehler.isEmpty()) << rec.fehler.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SetupTabellen, SaveHandsTheServicesValuesToTheRecords)
{
    setupUmfeld::hooks().vorSpeichern = [](SetupsUmfeld& u) {
        u.modiZus[0] = QStringLiteral("CW,A1A");
        u.einzelModi = {QStringLiteral("FT8"), QStringLiteral("FT4")};
        u.callSuffixe[0] = QByteArray("\x01P\0\0\x05\0\0", 7);
    };
    UTCAutomatisch = false;
    UTCStundenVersatz = -1;
    dbSetup::SchreibeSetups();
    const TSetupPv pv(gespeicherteSaetze(datei(), QStringLiteral("PVSETUP")).value(0));
    const TSetupPvZus zus(gespeicherteSaetze(datei(), QStringLiteral("PVSETUP2")).value(0));
    EXPECT_EQ(pv.UTCDiff(), -1);
    EXPECT_FALSE(pv.utcauto());
    EXPECT_EQ(pv.raw(TSetupPv::Off::CallSuffixe, 7), QByteArray("\x01P\0\0\x05\0\0", 7));
    EXPECT_EQ(zus.shortString(TSetupPvZus::Off::ModiZus, 100), QStringLiteral("CW,A1A"));
    EXPECT_EQ(zus.shortString(TSetupPvZus::Off::EinzelModi + 13, 12), QStringLiteral("FT4"));
    EXPECT_EQ(zus.u8(TSetupPvZus::Off::EinzelModi + 26), 0);
}

TEST_F(SetupTabellen, UnopenableSettingsFolderLoadsDefaultsAndSavesNothing)
{
    // A settings folder below a plain file can never be created.
    QFile sperre(pfad(QStringLiteral("datei")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    oSetups->Dirs.DirEinstellungen = pfad(QStringLiteral("datei/unter/"));
    oSetups->getWeitere()->AnzNachkomma = 0;
    dbSetup::LeseSetups();
    EXPECT_EQ(oSetups->getWeitere()->AnzNachkomma, 4);
    EXPECT_EQ(oSetups->getLayout()->Hintergrund_gc, 0x02CF9F7F);
    ASSERT_FALSE(rec.fehler.isEmpty());
    EXPECT_TRUE(rec.fehler.first().startsWith(QStringLiteral("Datei kann nicht geöffnet werden.")));
    dbSetup::SchreibeSetups();
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("datei/unter/usereinstellungen.db"))));
}

TEST_F(SetupTabellen, LockedLoadLeavesTheStoredSettingsAlone)
{
    TSetupPv pv;
    pv.setAutore(1);
    pv.setVOrt(QStringLiteral("Köln"));
    speichere(enumSetup::eSetupPv, pv);
    TSetupPvZus zus;
    zus.setAutore(1);
    zus.setAllFontName(QStringLiteral("Verdana"));
    speichere(enumSetup::eSetupPvZus, zus);
    const QByteArray pvVorher = gespeicherteSaetze(datei(), QStringLiteral("PVSETUP")).value(0);
    const QByteArray zusVorher = gespeicherteSaetze(datei(), QStringLiteral("PVSETUP2")).value(0);
    ASSERT_FALSE(pvVorher.isEmpty());

    // Another process holds the file locked while the settings are read.
    SqlConnectionPtr con = liste->connection(eTreiberTabUserEinstellungen);
    ASSERT_TRUE(con);
    sqlite3_busy_timeout(con->handle(), 0);
    sqlite3* fremd = nullptr;
    ASSERT_EQ(sqlite3_open_v2(datei().toUtf8().constData(), &fremd, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(fremd, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    rec.fehler.clear();
    dbSetup::LeseSetups();
    // The error is shown, and no record is added for a table that merely could not be read.
    ASSERT_FALSE(rec.fehler.isEmpty());
    EXPECT_TRUE(rec.fehler.first().contains(QStringLiteral("locked"))) << rec.fehler.first().toStdString();
    EXPECT_NE(oSetups->getEigDaten()->VOrt, QStringLiteral("Köln"));
    EXPECT_TRUE(oSetups->pvSatzNichtGelesen);
    EXPECT_TRUE(oSetups->pvZusSatzNichtGelesen);
    ASSERT_EQ(sqlite3_exec(fremd, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close_v2(fremd);

    // The save at program end skips the settings that were never loaded.
    oSetups->getWeitere()->AnzNachkomma = 2;
    dbSetup::SchreibeSetups();
    EXPECT_EQ(gespeicherteSaetze(datei(), QStringLiteral("PVSETUP")), QList<QByteArray>{pvVorher});
    EXPECT_EQ(gespeicherteSaetze(datei(), QStringLiteral("PVSETUP2")), QList<QByteArray>{zusVorher});

    // Once read, the settings load and save as usual again.
    dbSetup::LeseSetups();
    EXPECT_EQ(oSetups->getEigDaten()->VOrt, QStringLiteral("Köln"));
    EXPECT_FALSE(oSetups->pvSatzNichtGelesen);
    oSetups->getEigDaten()->VOrt = QStringLiteral("Bonn");
    dbSetup::SchreibeSetups();
    EXPECT_EQ(TSetupPv(gespeicherteSaetze(datei(), QStringLiteral("PVSETUP")).value(0)).VOrt(), QStringLiteral("Bonn"));
}

TEST_F(SetupTabellen, SiblingTablesOpenAndKeepTheirRecords)
{
    // The dummy holder answers at once and opens nothing.
    EXPECT_TRUE(oDatSetup->TestOpen({enumSetup::eSetupPv, enumSetup::eSetupSd}));
    EXPECT_FALSE(QFileInfo::exists(datei()));

    // Each record object opens its own kind's table.
    for (enumSetup art : {enumSetup::eSetupPv, enumSetup::eSetupPvZus, enumSetup::eSetupTk, enumSetup::eSetupSd}) {
        TdbSetup db(art, eTreiberSQLite);
        EXPECT_TRUE(db.mitopendb) << ToDatSetup::GetDatName(art).toStdString();
        EXPECT_FALSE(db.Erste(0, eDBLimit1, QString()));
    }
    EXPECT_EQ(tabellen(datei()), (QStringList{"KXSETUP", "PVSETUP", "PVSETUP2", "ZORINPSETP"}));
    EXPECT_EQ(ToDatSetup::GetDatName(enumSetup::eSetupTk), QStringLiteral("ZORINPSETP"));

    TSetupSd sd;
    sd.setRaw(100, QByteArray("KX-Daten"));
    speichere(enumSetup::eSetupSd, sd);
    TdbSetup db(enumSetup::eSetupSd, eTreiberSQLite);
    ASSERT_TRUE(db.Erste(0, eDBLimit1, QString()));
    EXPECT_EQ(db.getRecSD().raw(100, 8), QByteArray("KX-Daten"));
    EXPECT_EQ(db.getRecSD().size(), TSetupSd::Size);
    // A record of another kind is not taken.
    db.setRec(TSetupTk());
    EXPECT_EQ(db.getRecSD().raw(100, 8), QByteArray("KX-Daten"));
    // Change writes the edit copy back.
    TSetupSd geaendert = db.getRecSD();
    geaendert.setRaw(100, QByteArray("geaendert"));
    db.setRec(geaendert);
    ASSERT_TRUE(db.Change(eDBChangeStd));
    EXPECT_EQ(TSetupSd(gespeicherteSaetze(datei(), QStringLiteral("KXSETUP")).value(0)).raw(100, 9),
              QByteArray("geaendert"));
}

TEST_F(SetupTabellen, SettingsObjectLoadsThroughItsHook)
{
    dbSetup::setupsHooksSetzen();
    // The sibling kinds never load; the suite's own kind runs the load, which creates the records.
    oSetups->InitSetupAllg(true, enumSetup::eSetupTk);
    EXPECT_FALSE(QFileInfo::exists(datei()));
    oSetups->InitSetupAllg(false, enumSetup::eSetupPv);
    EXPECT_EQ(gespeicherteSaetze(datei(), QStringLiteral("PVSETUP")).size(), 1);
    oSetups->getEigDaten()->VOrt = QStringLiteral("Aachen");
    setupsHooks::schreibeSetups();
    EXPECT_EQ(TSetupPv(gespeicherteSaetze(datei(), QStringLiteral("PVSETUP")).value(0)).VOrt(),
              QStringLiteral("Aachen"));
    setupsHooks::leseSetups = nullptr;
    setupsHooks::schreibeSetups = nullptr;
}

// The look switches in the program's settings file: the user's values before the machine's, the contest
// windows' newer look only together with the newer look, and what is written reads back.
TEST(LayoutSchalter, ReadTheUsersChoiceBeforeTheMachinesAndWriteItBack)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    Registry::setRootPaths(d.filePath(QStringLiteral("user")), d.filePath(QStringLiteral("machine")));
    ToSetups s;
    ScopedGlobal<ToSetups*> setupsGlobal(oSetups, &s);
    const QString key = dbSetup::LayoutSchluessel();
    auto schreibe = [&key](Registry::Root root, const char* pv7, const char* contest) {
        EXPECT_TRUE(Registry::writeString(root, key, QStringLiteral("pv7erlaubt"), QString::fromLatin1(pv7)));
        EXPECT_TRUE(
            Registry::writeString(root, key, QStringLiteral("contestpv7erlaubt"), QString::fromLatin1(contest)));
    };
    dbSetup::LeseLayoutSchalter(); // nothing stored: classic
    EXPECT_FALSE(s.pv7erlaubt || s.contestpv7erlaubt);
    schreibe(Registry::Root::LocalMachine, "1", "1");
    dbSetup::LeseLayoutSchalter();
    EXPECT_TRUE(s.pv7erlaubt && s.contestpv7erlaubt);
    schreibe(Registry::Root::CurrentUser, "0", "1"); // the contest windows alone are no look of their own
    dbSetup::LeseLayoutSchalter();
    EXPECT_FALSE(s.pv7erlaubt || s.contestpv7erlaubt);
    EXPECT_EQ(dbSetup::LayoutwahlAus(s), dbSetup::Layoutwahl::Klassisch);
    dbSetup::SetzeLayoutwahl(s, dbSetup::Layoutwahl::Neu);
    ASSERT_TRUE(dbSetup::SchreibeLayoutSchalter());
    s.pv7erlaubt = false;
    dbSetup::LeseLayoutSchalter();
    EXPECT_TRUE(s.pv7erlaubt);
    EXPECT_FALSE(s.contestpv7erlaubt);
    Registry::setRootPaths(QString(), QString());
}
