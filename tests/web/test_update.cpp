// Update runs against a local update server: the info list, the prefix archive and the call delta are
// installed through the update buttons' entry points; every kind of bad server answer leaves the tables
// and the stored dates exactly as they were and shows an error.
#include "http_server.h"
#include "web_fixture.h"
#include "zip_helfer.h"

#include "core/Messages.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"
#include "web/Update.h"
#include "web/UpdateDienst.h"
#include "web/WebEinstellungen.h"
#include "web/WebSS.h"

#include <QUrl>
#include <functional>
#include <sys/stat.h>

namespace {

// A prefix row with bare fields. The test reads its longitude "10,00" (decimal comma) and latitude
// "51.00" (decimal point) as 10.0 and 51.0, and its field 300 comes back as 44 from a one-byte
// slot (300 − 256).
const QString kPrefixZeile1 =
    QStringLiteral("DL;DL;;14;28;EU;Deutschland;;JO61AA;300;0;0;0;0;10,00;;51.00;;230;;+;-60;Bem;0;;DL;H;");
// The same column layout with every field in double quotes; the test finds OE through it with ADIF
// number 206, so the quoting must not change what is imported.
const QString kPrefixZeile2 = QStringLiteral(
    "\"OE\";\"OE\";\"\";\"15\";\"28\";\"EU\";\"Oesterreich\";\"\";\"JN78\";\"0\";\"0\";\"0\";\"0\";\"0\";"
    "\"14\";\"\";\"47\";\"\";\"206\";\"\";\"\";\"-60\";\"\";\"0\";\"\";\"OE\";\"H\";\"\"");
// Between the two rows sit a line starting with ';' and an empty line; the prefix table must end
// with exactly 2 rows, so neither of them is taken as a prefix.
const QByteArray kPrefixCsvUpdate =
    (kPrefixZeile1 + QStringLiteral("\r\n;kommentar\r\n\r\n") + kPrefixZeile2 + "\r\n").toLatin1();
// One special-prefix row; the archive test expects exactly 1 special row and finds its remark
// "Leuchtturm".
const QByteArray kSpecialCsvUpdate = "DA0BHV/LGT;DL;14;28;EU;Deutschland;JO61AA;alt;;Leuchtturm;DL\r\n";

// Each test gets a fresh local HTTP server, its own web and update-function objects hooked into
// the globals oWebSS and oUpdateFkt, and an update service whose settings save only counts.
class UpdateLauf : public WebUmgebung
{
protected:
    TestHttpServer server;
    TWebSS web;
    // Members are built in declaration order and destroyed in reverse, so web exists before this
    // hook is made and outlives it; the same holds for fkt and fktGlobal below.
    ScopedGlobal<TWebSS*> webGlobal{oWebSS, &web};
    TUpdateFkt fkt;
    ScopedGlobal<TUpdateFkt*> fktGlobal{oUpdateFkt, &fkt};
    TUpdateDienst dienst;
    // Counts calls of the service's settings-save hook; a successful update is expected to save
    // exactly once.
    int gespeichert = 0;

    void SetUp() override
    {
        WebUmgebung::SetUp();
        // Points the update service at the base address of the local server.
        webeinstellungen::setUpdateServer(server.basis());
        dienst.einstellungenSpeichern = [this] { ++gespeichert; };
        // The info list offers the prefix archive dated 01.02.2024 with size 35, one day after the
        // stored date set below, so the prefix item counts as new.
        server.setze(QStringLiteral("/download/updinfopv6-.txt"),
                     "PV6PREFIX-;01.02.2024;35;Release\r\nPV6CALLUPD;01.02.2024;1\r\nPROGHILFEPV6;01.01.2024;0\r\n");
        server.setze(QStringLiteral("/download/pv6prefix-.zip"),
                     machZip({{QStringLiteral("pv6prefix.csv"), kPrefixCsvUpdate},
                              {QStringLiteral("pv6prefixs.csv"), kSpecialCsvUpdate}}));
        // To get this body, the query must equal what the service builds from
        // UpdLetztCallAendDatum below, with the blank written as %20. The answer carries the
        // newest change date inside HTML lines.
        server.setze(QStringLiteral("/getCalldaten.htm?f=d&lDatum=2024-01-01%2012:00:00"),
                     "<html>\r\n3;2024-02-03 10:00:00\r\n</html>\r\n");
        // The delta mixes cases the import must handle: a call with blanks and small letters (it
        // becomes DL1ABC), a name-only line, an HTML line, a new call, and a row with a date only.
        // The call test expects 3 calls afterwards, so the name-only and HTML lines add nothing.
        server.setze(QStringLiteral("/getCalldaten.htm?f=ac&reg=Contest&lDatum=2024-01-01%2012:00:00"),
                     " dl1 abc ;Hans;b 01;jo61aa;;;;x;;dl9xx;;;;;Berlin;2024-02-02 08:00:00\r\n"
                     "Der  Vorstand ;\r\n"
                     "<tr><td>DL0HTML</td></tr>;\r\n"
                     "DK2XY;Eva;;;;;;;;;;;;;Ulm;2024-02-03 10:00:00\r\n"
                     "oe1zz;;;;;;;;;;;;;;;2024-01-20\r\n");
        // Stored dates one day before the server's, plus the change date from which the delta
        // queries above are built.
        setups.Weitere.Upd.UpdLetztPrefix = ToDates::current().DMYtoDate(31, 1, 2024);
        setups.Weitere.Upd.UpdLetztCall = ToDates::current().DMYtoDate(31, 1, 2024);
        setups.Weitere.Upd.UpdLetztCallAendDatum = QStringLiteral("2024-01-01 12:00:00");
        // A known old state to compare against: prefixes K and W, special N2NL/MM, and call DL1ABC
        // named Alt with DOK C01.
        altePrefixe();
        alteCalls();
    }
    // Kept as a member because its address is handed to the import.
    const QStringList alteSpecial{QStringLiteral("N2NL/MM;K;7;8;NA;USA;;;;;")};
    void altePrefixe()
    {
        // ASSERT_TRUE in a void helper only leaves the helper; the failure still marks the test as
        // failed.
        ASSERT_TRUE(fkt.importierePrefixZeilen({QStringLiteral("K;K;;5;8;NA;USA;;;0;0;0;0;0;0;;0;;291;;;300;;0;;;H;"),
                                                QStringLiteral("W;K;;5;8;NA;USA;;;0;0;0;0;0;0;;0;;291;;;300;;0;;;;")},
                                               &alteSpecial));
    }
    void alteCalls()
    {
        TdbCall db(eCallHG);
        db.Clear();
        db.SetCall(QStringLiteral("DL1ABC"));
        db.SetName(QStringLiteral("Alt"));
        db.SetDOK(QStringLiteral("C01"));
        ASSERT_TRUE(db.Add(eDBAddStd));
    }
    // Snapshot of everything an update may change: the row counts of the prefix, special and call
    // tables, the two stored last-update dates, and the call change date. The failure tests take
    // one before and require an equal one after.
    struct Stand
    {
        int prefixe, special, calls;
        int letztPrefix, letztCall;
        QString aendDatum;
        bool operator==(const Stand& o) const
        {
            return prefixe == o.prefixe && special == o.special && calls == o.calls && letztPrefix == o.letztPrefix &&
                   letztCall == o.letztCall && aendDatum == o.aendDatum;
        }
    };
    // zeilen and calls come from the fixture base; the three stored values are read straight from
    // setups.
    Stand stand() const
    {
        return {zeilen(ePrefix),
                zeilen(ePrefixSpecial),
                calls(),
                setups.Weitere.Upd.UpdLetztPrefix,
                setups.Weitere.Upd.UpdLetztCall,
                setups.Weitere.Upd.UpdLetztCallAendDatum};
    }
};

TEST_F(UpdateLauf, PrefixButtonInstallsTheArchive)
{
    QStringList texte;
    // Records every text the update button is given, so the final one can be checked.
    dienst.knopfText = [&](const QString& s) { texte << s; };
    ASSERT_TRUE(dienst.PrefixUpdate()) << alleFehler().toStdString();
    EXPECT_EQ(fehlerAnzahl(), 0);
    EXPECT_EQ(zeilen(ePrefix), 2);
    EXPECT_EQ(zeilen(ePrefixSpecial), 1);
    EXPECT_EQ(setups.Weitere.Upd.UpdLetztPrefix, ToDates::current().Today());
    EXPECT_EQ(setups.Weitere.Upd.UpdLetztCall, ToDates::current().DMYtoDate(31, 1, 2024)); // call item unchecked
    EXPECT_EQ(gespeichert, 1);
    EXPECT_EQ(texte.last(), QStringLiteral("Präfixdatei ist aktuell"));
    EXPECT_EQ(meldungen->aufrufe.back().text, QStringLiteral("Update beendet."));

    // The import is checked through lookups as well as row counts.
    TdbPrefix db(ePrefix);
    ASSERT_TRUE(db.FindeHauptDXCC(QStringLiteral("OE"))); // the quoted line
    EXPECT_EQ(db.ADIFNr(), 206);
    ASSERT_TRUE(db.FindeHauptDXCC(QStringLiteral("DL")));
    EXPECT_TRUE(db.InOff());
    EXPECT_EQ(db.GetRecPrefix().u8(prefixrec::OffGlobusX), 44);           // 300 in one byte
    EXPECT_FLOAT_EQ(db.GetRecPrefix().f32(prefixrec::OffGLaenge), 10.0f); // "10,00"
    EXPECT_FLOAT_EQ(db.GetRecPrefix().f32(prefixrec::OffBreite), 51.0f);  // "51.00"
    TdbPrefix s(ePrefixSpecial);
    ASSERT_TRUE(s.FindePrefixPrim(QStringLiteral("DA0BHV/LGT")));
    EXPECT_EQ(s.Bemerk(), QStringLiteral("Leuchtturm"));

    // The same server date again: nothing new.
    web.resetLastURL();
    // UpdLetztPrefix is now today's date, later than the server's 01.02.2024, so the run reports
    // no new update and returns false.
    EXPECT_FALSE(dienst.PrefixUpdate());
    EXPECT_EQ(meldungen->aufrufe.back().text, QStringLiteral("Kein neues Update vorhanden."));
}

TEST_F(UpdateLauf, PrefixButtonTakesANewerCountryFileFirst)
{
    // A local country file takes part in the prefix update; with UpdLetztPrefix at 0 it is newer
    // than anything stored.
    webeinstellungen::setLaenderdatei(QStringLiteral(TAVREL_TESTDATA "/web/cty_klein.csv"));
    setups.Weitere.Upd.UpdLetztPrefix = 0;
    ASSERT_TRUE(dienst.PrefixUpdate()) << alleFehler().toStdString();
    // The country file alone is enough: the update server gets no request at all.
    EXPECT_TRUE(server.anfragen().isEmpty());
    EXPECT_GT(zeilen(ePrefix), 25);
    EXPECT_EQ(zeilen(ePrefixSpecial), 7);
    // The stored date becomes the file's date, not today, which is what makes the second run below
    // turn to the server.
    EXPECT_EQ(setups.Weitere.Upd.UpdLetztPrefix, webupdate::laenderdateiDatum());
    EXPECT_EQ(meldungen->aufrufe.back().text, QStringLiteral("Update beendet."));
    EXPECT_EQ(gespeichert, 1);
    // The file is not newer any more: the button asks the update server, whose data is older.
    const int n = zeilen(ePrefix);
    EXPECT_FALSE(dienst.PrefixUpdate());
    ASSERT_FALSE(server.anfragen().isEmpty());
    EXPECT_EQ(server.anfragen().first(), QStringLiteral("/download/updinfopv6-.txt"));
    EXPECT_EQ(meldungen->aufrufe.back().text, QStringLiteral("Kein neues Update vorhanden."));
    // The failed second run keeps the rows from the country file.
    EXPECT_EQ(zeilen(ePrefix), n);
}

TEST_F(UpdateLauf, ARelativeUpdateFolderIsResolvedOnceAgainstTheDataFolder)
{
    // PolvanePfadDaten is the base against which the relative DirUpdate "upd/" is taken.
    setups.Extern.Programme.PolvanePfadDaten = dir.filePath(QStringLiteral("daten"));
    setups.Dirs.DirUpdate = QStringLiteral("upd/");
    ASSERT_TRUE(dienst.PrefixUpdate()) << alleFehler().toStdString();
    // Both the info list and the unpacked table land in daten/upd.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("daten/upd/updinfopv6-.txt"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("daten/upd/pv6prefix.csv"))));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("upd"))).exists()); // nothing below the current folder
    EXPECT_EQ(zeilen(ePrefix), 2);
}

TEST_F(UpdateLauf, CallButtonMergesTheDelta)
{
    ASSERT_TRUE(dienst.CallUpdate()) << alleFehler().toStdString();
    EXPECT_EQ(calls(), 3); // DL1ABC changed, DK2XY and OE1ZZ added
    // A successful call update sets the call date to today and takes the change date from the
    // server's f=d answer, not from the delta rows.
    EXPECT_EQ(setups.Weitere.Upd.UpdLetztCall, ToDates::current().Today());
    EXPECT_EQ(setups.Weitere.Upd.UpdLetztCallAendDatum, QStringLiteral("2024-02-03 10:00:00"));
    // The prefix side stays untouched by the call button.
    EXPECT_EQ(setups.Weitere.Upd.UpdLetztPrefix, ToDates::current().DMYtoDate(31, 1, 2024));
    EXPECT_EQ(zeilen(ePrefix), 2); // the old prefix rows

    TdbCall db(eCallHG);
    ASSERT_TRUE(db.FindeCall(QStringLiteral("DL1ABC"), false));
    EXPECT_EQ(db.Name(), QStringLiteral("Hans"));
    // "b 01" from the delta arrives in capitals without the blank, and the locator in capitals.
    EXPECT_EQ(db.DOK(), QStringLiteral("B01"));
    EXPECT_EQ(db.Loc(), QStringLiteral("JO61AA"));
    // ExCall comes from the tenth field of the delta row.
    EXPECT_EQ(db.feld(QStringLiteral("ExCall")), QStringLiteral("DL9XX"));
    ASSERT_TRUE(db.FindeCall(QStringLiteral("DK2XY"), false));
    // An empty DOK field stays empty.
    EXPECT_TRUE(db.DOK().isEmpty());
    EXPECT_EQ(db.QTH(), QStringLiteral("Ulm"));
    EXPECT_TRUE(db.FindeCall(QStringLiteral("OE1ZZ"), false));
}

TEST_F(UpdateLauf, MalformedInfoLinesAreSkippedAndReported)
{
    server.setze(QStringLiteral("/download/updinfopv6-.txt"),
                 "PV6PREFIX-;01.02.2024\r\n" + QByteArray(10000, '9') +
                     "\r\npv6prefix-;05.02.2024;10\r\n"
                     "PV6PREFIX-;01.02.2024;viel\r\nPV6PREFIX-;02.02.2024;35\r\n");
    TUpdateCtrl ctrl;
    TUpdateCtrlRec R;
    // InfoLaden loads and parses the list into R; nothing is downloaded.
    ASSERT_TRUE(ctrl.InfoLaden(R));
    EXPECT_TRUE(R.U.UPrefix.checked);
    // Only the valid fifth line is taken; the third line's later date 05.02.2024 is not, so the
    // small-letter name does not match the prefix item.
    EXPECT_EQ(R.U.UPrefix.aktuellesDatum, QStringLiteral("02.02.2024"));
    EXPECT_EQ(R.U.UPrefix.size, 35);
    ASSERT_EQ(fehlerAnzahl(), 1);
    // All bad lines go into one error; the third line is not in the list, so a name that matches
    // no item is passed over without an error.
    EXPECT_TRUE(alleFehler().contains(QStringLiteral("Zeile 1, 2, 4"))) << alleFehler().toStdString();
}

TEST_F(UpdateLauf, BadPrefixAnswersKeepTablesAndDates)
{
    // A sound archive holding only the prefix table, from which the broken variants are made.
    const QByteArray gut = machZip({{QStringLiteral("pv6prefix.csv"), kPrefixCsvUpdate}});
    QByteArray langeZeile = kPrefixCsvUpdate;
    // Valid rows followed by one 10000-character line; the snapshot check means the rows before it
    // must not be kept either.
    langeZeile.append(QByteArray(10000, 'X') + ";DL\r\n");
    const struct
    {
        const char* fall;
        // Status, body and a third value; only the short-body case sets the third value, to 500
        // more than the body's size.
        TestHttpServer::Antwort antwort;
    } faelle[] = {
        {"status 404", {404, "<html>Not found</html>", -1}},
        {"short body", {200, gut, gut.size() + 500}},
        {"empty file", {200, QByteArray(), -1}},
        {"html page", {200, "<!DOCTYPE html><html><body>Wartung</body></html>", -1}},
        {"truncated zip", {200, gut.left(gut.size() - 30), -1}},
        {"zip bomb claim", {200, setzeAngabeGroesse(gut, 150u << 20), -1}},
        {"zip bomb inflate",
         {200, setzeAngabeGroesse(machZip({{QStringLiteral("pv6prefix.csv"), QByteArray(1 << 20, ';')}}), 100), -1}},
        {"dot-dot entry",
         {200, machZip({{QStringLiteral("pv6prefix.csv"), kPrefixCsvUpdate}, {QStringLiteral("../x.csv"), "x"}}), -1}},
        {"absolute entry", {200, machZip({{QStringLiteral("/tmp/h31-x.csv"), "x"}}), -1}},
        {"10000-character line", {200, machZip({{QStringLiteral("pv6prefix.csv"), langeZeile}}), -1}},
        {"not a number",
         {200,
          machZip({{QStringLiteral("pv6prefix.csv"),
                    kPrefixCsvUpdate + "DM;DL;;14;28;EU;X;;;zehn;0;0;0;0;0;;0;;230;;;0;;0;;;;\r\n"}}),
          -1}},
        {"empty csv", {200, machZip({{QStringLiteral("pv6prefix.csv"), ""}}), -1}},
        {"symbolic link beside the table",
         {200,
          machZipMitArten(
              {{QStringLiteral("pv6prefix.csv"), kPrefixCsvUpdate, ZIP_OPSYS_UNIX, unixModus(S_IFREG | 0644)},
               {QStringLiteral("pv6prefixs.csv"), "/etc/passwd", ZIP_OPSYS_UNIX, unixModus(S_IFLNK | 0777)}}),
          -1}},
        {"the table as a symbolic link",
         {200,
          machZipMitArten(
              {{QStringLiteral("pv6prefix.csv"), "../../pv6prefix.csv", ZIP_OPSYS_UNIX, unixModus(S_IFLNK | 0777)}}),
          -1}},
        {"no prefix table in the archive", {200, machZip({{QStringLiteral("liesmich.txt"), "Hallo"}}), -1}},
    };
    // One snapshot serves all cases, so a case that changed something would also show in every
    // later one.
    const Stand vorher = stand();
    for (const auto& f : faelle) {
        // Messages are cleared per case, so each case's messages stand alone.
        meldungen->aufrufe.clear();
        web.resetLastURL();
        // Only the archive answer changes; the info list stays valid, so each case reaches the
        // download.
        server.setze(QStringLiteral("/download/pv6prefix-.zip"), f.antwort);
        EXPECT_FALSE(dienst.PrefixUpdate()) << f.fall;
        EXPECT_TRUE(stand() == vorher) << f.fall;
        EXPECT_GE(fehlerAnzahl(), 1) << f.fall;
        // The dot-dot and absolute entries must not have been written outside the update folder.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.csv")))) << f.fall;
        EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/h31-x.csv"))) << f.fall;
        TdbPrefix db(ePrefix);
        // The old K row is still found, so the table was not emptied.
        EXPECT_TRUE(db.FindeHauptDXCC(QStringLiteral("K"))) << f.fall;
    }
}

TEST_F(UpdateLauf, BadCallAnswersKeepTablesAndDates)
{
    const QString delta = QStringLiteral("/getCalldaten.htm?f=ac&reg=Contest&lDatum=2024-01-01%2012:00:00");
    const struct
    {
        const char* fall;
        TestHttpServer::Antwort antwort;
    } faelle[] = {
        {"status 500", {500, "<html>Error</html>", -1}},
        {"short body", {200, "DK2XY;Eva;;;;;;;;;;;;;Ulm;2024-02-03\r\n", 4000}},
        {"empty file", {200, QByteArray(), -1}},
        {"html page", {200, "<html><body>Fehler</body></html>", -1}},
        {"10000-character line", {200, "DK2XY;" + QByteArray(10000, 'E') + ";2024-02-03\r\n", -1}},
    };
    // A delta of an earlier run must not be imported when the download fails.
    QDir().mkpath(setups.Dirs.DirUpdate);
    // Placed in DirUpdate with DF9ALT as its only call.
    QFile alt(setups.Dirs.DirUpdate + QStringLiteral("pv6callupd.csv"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("DF9ALT;Alt;;;;;;;;;;;;;;2023-05-05\r\n");
    alt.close();
    const Stand vorher = stand();
    for (const auto& f : faelle) {
        meldungen->aufrufe.clear();
        web.resetLastURL();
        server.setze(delta, f.antwort);
        EXPECT_FALSE(dienst.CallUpdate()) << f.fall;
        EXPECT_TRUE(stand() == vorher) << f.fall;
        EXPECT_GE(fehlerAnzahl(), 1) << f.fall;
        TdbCall db(eCallHG);
        EXPECT_FALSE(db.FindeCall(QStringLiteral("DF9ALT"), false)) << f.fall;
        ASSERT_TRUE(db.FindeCall(QStringLiteral("DL1ABC"), false)) << f.fall;
        // DL1ABC keeps its old name, so no row of a broken answer was merged.
        EXPECT_EQ(db.Name(), QStringLiteral("Alt")) << f.fall;
    }
}

// A download that fails (no server answers, the server refuses, the call data is broken) never has the button
// say the data is current, and changes nothing the program knows about its data.
TEST_F(UpdateLauf, FailedDownloadNeverCallsTheDataCurrent)
{
    const QString delta = QStringLiteral("/getCalldaten.htm?f=ac&reg=Contest&lDatum=2024-01-01%2012:00:00");
    struct Fall
    {
        const char* fall;
        bool prefix;
        // Sets up the case's failure; it runs after the messages are cleared.
        std::function<void()> vorbereiten;
    };
    const Fall faelle[] = {
        {"call update, no server answers", false,
         [] { webeinstellungen::setUpdateServer(QStringLiteral("http://127.0.0.1:1")); }},
        {"prefix update, no server answers", true,
         [] { webeinstellungen::setUpdateServer(QStringLiteral("http://127.0.0.1:1")); }},
        {"call update, info refused", false,
         [this] {
             // The info list itself fails, so the call part is never reached.
             server.setze(QStringLiteral("/download/updinfopv6-.txt"), {500, "<html>Error</html>", -1});
         }},
        {"call update, broken call data", false,
         [this, delta] {
             server.setze(QStringLiteral("/download/updinfopv6-.txt"),
                          "PV6PREFIX-;01.02.2024;35;Release\r\nPV6CALLUPD;01.02.2024;1\r\n");
             // The info list is sound, but the delta answers 500 with the body "x".
             server.setze(delta, {500, "x", -1});
         }},
    };
    const Stand vorher = stand();
    for (const Fall& f : faelle) {
        // Labels every failure in the loop with its case.
        SCOPED_TRACE(f.fall);
        meldungen->aufrufe.clear();
        web.resetLastURL();
        f.vorbereiten();
        QStringList texte;
        // Rebound each round so that this round's texte is filled.
        dienst.knopfText = [&](const QString& s) { texte << s; };
        EXPECT_FALSE(f.prefix ? dienst.PrefixUpdate() : dienst.CallUpdate());
        EXPECT_TRUE(stand() == vorher);
        EXPECT_GE(fehlerAnzahl(), 1); // the failure is said
        ASSERT_FALSE(texte.isEmpty());
        // After a failure, the button shows its standard text for this kind of update again.
        EXPECT_EQ(texte.last(), TUpdateDienst::knopfStandard(f.prefix));
        EXPECT_FALSE(texte.contains(QStringLiteral("Calldatei ist aktuell")));
        EXPECT_FALSE(texte.contains(QStringLiteral("Präfixdatei ist aktuell")));
        // Restores the local server for the next case, since the first two cases replace it.
        webeinstellungen::setUpdateServer(server.basis());
    }
}

// The update server's placeholder is a reserved name: it can never be somebody's real server.
TEST(UpdateServerName, PlaceholderIsAReservedName)
{
    // Both the plain and the HTTPS form of the placeholder are checked.
    for (const bool https : {false, true}) {
        const QUrl u(ToSetups::DomainHTTPS(https));
        EXPECT_TRUE(u.host().endsWith(QLatin1String(".example")) || u.host().endsWith(QLatin1String(".invalid")))
            << u.host().toStdString();
    }
}

TEST_F(UpdateLauf, CancelStopsArchiveDownloads)
{
    TUpdateCtrl ctrl;
    TUpdateCtrlRec R;
    ASSERT_TRUE(ctrl.InfoLaden(R));
    // Only the prefix archive is to be loaded.
    R.U.UCall.checked = false;
    QStringList codes;
    // The callback asks to cancel at every progress report it gets.
    ctrl.LadeDateien(R, [&](enumUpdateFormFortschritt m, const QString& s, bool& abbruch) {
        codes << QStringLiteral("%1:%2").arg(int(m)).arg(s);
        abbruch = true;
    });
    // Asked to cancel during the prefix download: the archive arrives but is neither unpacked nor imported.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("3:pv6prefix-.zip"), QStringLiteral("4:pv6prefix-.zip")}));
    // A cancel here counts as no error.
    EXPECT_EQ(fehlerAnzahl(), 0);
    // Still the two old rows, K and W.
    EXPECT_EQ(zeilen(ePrefix), 2);
}

// A server that stalls in the middle of the archive: the operator cancels through the progress display; the pass
// ends with a message, no half archive is left and no table or date changes.
TEST_F(UpdateLauf, ACancelledDownloadEndsThePassAndChangesNothing)
{
    const QByteArray zip = machZip(
        {{QStringLiteral("pv6prefix.csv"), kPrefixCsvUpdate}, {QStringLiteral("pv6prefixs.csv"), kSpecialCsvUpdate}});
    // The archive is sent slowly, so its download is still running when the display reports
    // progress.
    server.setzeTropfend(QStringLiteral("/download/pv6prefix-.zip"), zip, 20);
    ToFortschrittRecorder& fortschritt = meldungen->fortschrittAufrufe;
    // Cancels only once the archive's display shows a position above 0, that is, during its
    // transfer rather than during the info list.
    fortschritt.beiZeige = [&](const ToFortschrittRecorder::Aufruf& a) {
        if (a.text.startsWith(QStringLiteral("pv6prefix-.zip")) && a.pos > 0) fortschritt.abbrechen = true;
    };
    const Stand vorher = stand();
    EXPECT_FALSE(dienst.PrefixUpdate());
    EXPECT_TRUE(stand() == vorher);
    // Exactly one error, and it names the cancel.
    EXPECT_EQ(fehlerAnzahl(), 1);
    EXPECT_TRUE(alleFehler().contains(QStringLiteral("abgebrochen"))) << alleFehler().toStdString();
    for (const auto& a : meldungen->aufrufe)
        EXPECT_NE(a.text, QStringLiteral("Update beendet."));
    // No partly received archive stays in the update folder.
    EXPECT_FALSE(QFile::exists(setups.Dirs.DirUpdate + QStringLiteral("pv6prefix-.zip")));
    // Every transfer offered the cancel and closed its display.
    EXPECT_GE(fortschritt.anzahl(QStringLiteral("beginne")), 2);
    EXPECT_EQ(fortschritt.anzahl(QStringLiteral("beginne")), fortschritt.anzahl(QStringLiteral("ende")));
    for (const auto& a : fortschritt.aufrufe)
        if (a.art == QLatin1String("beginne")) {
            EXPECT_TRUE(a.mitAbbruch);
        }
}

} // namespace
