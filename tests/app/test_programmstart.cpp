// The whole start and end of the program in a temporary data folder, with the dialogs replaced by recorders.
#include "app/InfoProgramme.h"
#include "app/ModulContestFkt.h"
#include "app/Programmstart.h"
#include "contest/ContestDienste.h"
#include "contest/ContestFkt.h"
#include "core/ProgrammFkt.h"
#include "core/Registry.h"
#include "core/Services.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "logdb/DatContest.h"
#include "logdb/MatchQSO.h"
#include "logdb/dbQSODat.h"
#include "output/AlleRout.h"
#include "output/ToolsFkt.h"
#include "output/ToolsMemo.h"
#include "programm_fixture.h"
#include "refdata/Prefixe.h"
#include "refdata/ToModi.h"
#include "refdata/dbPrefix.h"
#include "storage/DBFkt.h"
#include "storage/Projecte.h"
#include "storage/SetupRecords.h"
#include "storage/SqliteConnections.h"
#include "storage/StorageHooks.h"
#include "storage/dbSetup.h"
#include "support/ScopedGlobal.h"
#include "ui/Messages.h"
#include "ui/Winskal.h"
#include "web/WebEinstellungen.h"
#include "web/WebSS.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Reads the Rec column of every row of one table straight from the file with SQLite, bypassing the
// program's storage layer, so it shows what actually reached the disk after an end. If the file
// cannot be opened or the table cannot be prepared, it returns an empty list. The table name is
// pasted into the SQL, so only fixed names are passed.
QList<QByteArray> gespeicherteSaetze(const QString& datei, const char* tabelle)
{
    QList<QByteArray> r;
    sqlite3* db = nullptr;
    // A read-only open does not create a missing file; it fails, and the result stays empty.
    if (sqlite3_open_v2(datei.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = QByteArray("SELECT Rec FROM ") + tabelle;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                r << QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
        // Runs even when prepare failed; SQLite's finalize accepts a null statement as a no-op.
        sqlite3_finalize(st);
    }
    // Closes the handle in every case, since SQLite may hand back a handle even when the open
    // fails.
    sqlite3_close(db);
    return r;
}

// An engine whose start fails.
class KaputteEngine : public IsamEngine
{
public:
    // The error code the start queries. It stays 0 until the init call sets a nonzero code, which
    // IFDErrorClass then reports as class 1.
    int32_t fehler = 0;
    bool SpecialDebugStackInit() override { return true; }
    void SetErrorFileName(const QString&) override {}
    // The init call only records the error, so the program's file management counts as failed from
    // its first step.
    void IFDInitIsam(int, int, int) override { fehler = 10100; }
    void IFDExitIsam(QString&) override {}
    bool IsamInitialized() const override { return false; }
    std::unique_ptr<IFDriver>* IFDFindDriver(const QString&) override { return nullptr; }
    void SetYesNoRequest(FuncUserYesNo) override {}
    std::unique_ptr<IFDriver> neuerTreiber() override { return nullptr; }
    int32_t IFDError() const override { return fehler; }
    void setIFDError(int32_t e) override { fehler = e; }
    int32_t IFDLowError() const override { return 0; }
    int IFDErrorKind() const override { return 0; }
    bool IFDFunctionActive() const override { return false; }
    void setIFDForcedExit(bool) override {}
    int IFDErrorClass() const override { return fehler == 0 ? 0 : 1; }
};

// Adds a record of the service log to the shared program environment; each test reads it to check
// the order of creation and release.
class ProgrammstartTest : public ProgrammUmgebung
{
protected:
    void SetUp() override
    {
        ProgrammUmgebung::SetUp();
        // Each created instance is logged with a leading '+' and each freed one with a leading
        // '-'; the test splits the list on that sign.
        optionen.dienstProtokoll = [this](const QString& e) { dienste << e; };
    }
    void TearDown() override
    {
        ProgrammUmgebung::TearDown();
        // The global engine pointer is cleared after the base teardown, so no test inherits an
        // engine set by an earlier one.
        oIsamEngine = nullptr;
    }
    // The settings database the program keeps in the temporary data folder.
    QString datei() const { return dir.path() + QStringLiteral("/usereinstellungen.db"); }

    QStringList dienste;
};

} // namespace

TEST_F(ProgrammstartTest, StartAndEndInOrderKeepTheSettings)
{
    ASSERT_EQ(Programmstart(optionen), 0);
    EXPECT_TRUE(ProgrammLaeuft());
    // Every instance exists, and the dialogs go to the recorder.
    EXPECT_TRUE(oSetups && oStrings && oDates && oProgrammFkt && oSQLiteDriverListe && oDBFkt && oDatSetup);
    EXPECT_TRUE(oModi && oPrefix && oDatContest && oContestFkt && oDatProject && oProjecte && oModulContestFkt &&
                oDatQSO && oMatchQSO && oAlleRout && oToolsFkt);
    EXPECT_EQ(oMessages, &meldungen);
    // The program path is the working directory with a trailing slash.
    EXPECT_EQ(ProgrammPfad, QDir::currentPath() + QLatin1Char('/'));
    // The hooks the lower subsystems left open are wired.
    EXPECT_TRUE(setupsHooks::leseSetups && setupsHooks::schreibeSetups);
    EXPECT_EQ(storage::ordner(QStringLiteral("Programm")), ProgrammPfad);
    // With the storage hooks wired, the German text is chosen, so the program runs in German here.
    EXPECT_EQ(storage::textDeEn(QStringLiteral("de"), QStringLiteral("en")), QStringLiteral("de"));
    meldeFehler(QStringLiteral("Probe"));
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].text, QStringLiteral("Probe"));
    meldeFehlerBox(QStringLiteral("T Fehler"));
    EXPECT_EQ(fehlerBoxen, QStringList{QStringLiteral("T Fehler")});
    // Setting the flag through the settings instance switches ToStrings at once, so ToStrings
    // reads the live settings rather than a copy.
    oSetups->getWeitere()->MitNull = true;
    EXPECT_TRUE(ToStrings::mitNullOn());

    // The settings were loaded at start: a first start gives the zeroed records' look.
    EXPECT_EQ(oSetups->getLayout()->Hintergrund_gc, 0x02CF9F7F);
    EXPECT_EQ(oSetups->getWeitere()->AnzNachkomma, 4);
    oSetups->getEigDaten()->VOrt = QStringLiteral("Bonn");
    oModi->AddModiZus(QStringLiteral("AM,A3E"), 2);
    oModi->AddEinzelModiAlt(QStringLiteral("MFSK"));
    TCallSuffix suffix;
    suffix.C = QStringLiteral("MM");
    suffix.D = 7;
    oPrefix->setCallSuffix(12, suffix);
    oSetups->GlobCall_ = QStringLiteral("DL1ABC");
    // The look's font scale switch is saved with the settings.
    ASSERT_NE(oWinskal, nullptr);
    oWinskal->GlobFontScaleVonWindows = 0;

    // Ends the run, writes the settings and frees every instance and hook.
    Programmende();
    EXPECT_FALSE(ProgrammLaeuft());
    EXPECT_TRUE(!oSetups && !oStrings && !oMessages && !oSQLiteDriverListe && !oDBFkt && !oDatSetup);
    EXPECT_TRUE(!oModi && !oPrefix && !oDatContest && !oContestFkt && !oDatProject && !oProjecte && !oModulContestFkt &&
                !oDatQSO && !oMatchQSO && !oAlleRout && !oToolsFkt);
    EXPECT_FALSE(setupsHooks::leseSetups);

    // Created in their order, freed in the reverse.
    const QStringList erzeugt = dienste.filter(QRegularExpression(QStringLiteral("^\\+")));
    // The core and forms instances in their fixed order, then the instances of the storage layer, the reference
    // data and the contest subsystems.
    QStringList erwartet;
    erwartet << "+oDates"
             << "+oPaintFkt"
             << "+oGrafik"
             << "+oFileBaseSS"
             << "+oProtSS"
             << "+oScreenSS"
             << "+oProgrammFkt"
             << "+oLayout"
             << "+oVerzeichnisse"
             << "+oSetups"
             << "+oWinskal"
             << "+oMessages"
             << "+oStrings";
    erwartet << "+oSQLiteDriverListe"
             << "+oIsamEngine"
             << "+oDBFkt"
             << "+altdaten"
             << "+oDatSetup"
             << "+oBaender, oModi, oLocator"
             << "+oDatProject, oProjecte"
             << "+oPrefix, oDatPrefix, oDatCall"
             << "+oDatContest"
             << "+oDatQSO, oMatchQSO"
             << "+oContestFkt"
             << "+oInetSS, oWebSS, oUpdateFkt"
             << "+oAlleRout, oPrintSS, oToolsFkt"
             << "+oDatenPrefixFkt"
             << "+oModulContestFkt";
    EXPECT_EQ(erzeugt.join(QLatin1Char(' ')).toStdString(), erwartet.join(QLatin1Char(' ')).toStdString());
    // Releases must mirror creation. For example, if A and then B are created, the log shows -B
    // and then -A; reversing gives -A -B, and swapping the sign gives +A +B, which equals the
    // creation list.
    QStringList freigegeben = dienste.filter(QRegularExpression(QStringLiteral("^-")));
    std::reverse(freigegeben.begin(), freigegeben.end());
    for (QString& s : freigegeben)
        s[0] = QLatin1Char('+');
    EXPECT_EQ(freigegeben.join(QLatin1Char(' ')).toStdString(), erwartet.join(QLatin1Char(' ')).toStdString());

    // The settings database lies in the data folder and holds one record in each of the two tables.
    ASSERT_TRUE(QFileInfo::exists(datei()));
    // Read after the end, so the check covers what Programmende flushed to disk.
    const QList<QByteArray> pv = gespeicherteSaetze(datei(), "PVSETUP");
    const QList<QByteArray> zus = gespeicherteSaetze(datei(), "PVSETUP2");
    ASSERT_EQ(pv.size(), 1);
    ASSERT_EQ(zus.size(), 1);
    EXPECT_EQ(TSetupPv(pv[0]).VOrt(), QStringLiteral("Bonn"));
    // Slot 2 matches the AddModiZus call above; slots are read at a stride of 101 bytes, each up
    // to 100 characters.
    EXPECT_EQ(TSetupPvZus(zus[0]).shortString(TSetupPvZus::Off::ModiZus + 2 * 101, 100), QStringLiteral("AM,A3E"));
    EXPECT_EQ(TSetupPvZus(zus[0]).fontscalevonwindows(), 0);

    // The next start brings the saved values back into the settings and the mode table.
    dienste.clear();
    // A second start on the same folder must restore every value changed before the end.
    ASSERT_EQ(Programmstart(optionen), 0);
    EXPECT_EQ(oSetups->getEigDaten()->VOrt, QStringLiteral("Bonn"));
    EXPECT_EQ(oModi->GetModiZus(2), QStringLiteral("AM,A3E"));
    EXPECT_EQ(oModi->GetEinzelModiAlt(oModi->AnzEinzelModiAlt() - 1), QStringLiteral("MFSK"));
    EXPECT_EQ(oPrefix->getCallSuffix(12), suffix);
    EXPECT_EQ(oSetups->GetGlobCall(), QStringLiteral("DL1ABC"));
    // The own call was looked up without the prefix menu, which is switched on again afterwards.
    EXPECT_TRUE(oPrefix->GlobPrefixMenue);
    Programmende();
    EXPECT_EQ(gespeicherteSaetze(datei(), "PVSETUP").size(), 1);
    // Neither the second start nor its end produced a message; both entries came from the probes.
    EXPECT_EQ(meldungen.aufrufe.size(), 2u); // only the probe and the box above
    EXPECT_EQ(fehlerBoxen.size(), 1);
}

TEST_F(ProgrammstartTest, TheNotesEditorMailsItsFileThroughTheWebService)
{
    ASSERT_EQ(Programmstart(optionen), 0);
    ASSERT_TRUE(oWebSS && TToolsMemoFkt::sendMailHook);
    // The buttons for the other programs show the information pages.
    auto* info = contestdienste::umgebung().infoFenster.target<void (*)()>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(*info, &zeigeInfoProgramme);
    QString programm;
    QStringList argumente;
    // Replaces the program launch with a recorder that reports success, so no real mail client is
    // started.
    oWebSS->starteProgramm = [&](const QString& p, const QStringList& a) {
        programm = p;
        argumente = a;
        return true;
    };
    // An empty file is enough as the attachment; only its path is checked.
    const QString datei = dir.filePath(QStringLiteral("DL1ABC.CFD"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(TToolsMemoFkt::sendMailHook(QStringLiteral("SMTP:a@b.de"), QStringLiteral("Datei DL1ABC"),
                                            QStringLiteral("Text"), datei));
    EXPECT_EQ(programm, QStringLiteral("xdg-email"));
    // Arguments 1 and 2 are the recipient option and the address, with the "SMTP:" prefix removed.
    EXPECT_EQ(argumente.mid(1, 2), (QStringList{QStringLiteral("--to"), QStringLiteral("a@b.de")}));
    // The attachment comes last, given as an absolute path.
    EXPECT_EQ(argumente.mid(argumente.size() - 2),
              (QStringList{QStringLiteral("--attach"), QFileInfo(datei).absoluteFilePath()}));
    Programmende();
    // The end clears the hook again.
    EXPECT_FALSE(TToolsMemoFkt::sendMailHook);
}

TEST_F(ProgrammstartTest, FileManagementFailureEndsWithExitCodeOne)
{
    KaputteEngine engine;
    // Swaps the global engine for the broken one only for this test's scope; the engine must
    // outlive the start and end that use it.
    ScopedGlobal<IsamEngine*> engineGlobal(oIsamEngine, &engine);
    // A failed file management ends the start with exit code 1, not 0.
    EXPECT_EQ(Programmstart(optionen), 1);
    EXPECT_FALSE(ProgrammLaeuft());
    // The operator is told, and everything started is freed again; no settings were touched.
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].art, QStringLiteral("fehlerbox"));
    EXPECT_EQ(meldungen.aufrufe[0].text, QStringLiteral("Dateiverwaltung konnte nicht initialisiert werden"));
    EXPECT_TRUE(!oSetups && !oDBFkt && !oSQLiteDriverListe && !oMessages);
    // The start stopped before the settings database was created.
    EXPECT_FALSE(QFileInfo::exists(datei()));
    // Shows the release ran back to the first instance created.
    EXPECT_TRUE(dienste.contains(QStringLiteral("-oDates")));
}

TEST_F(ProgrammstartTest, AnEmptyPrefixTableIsFilledFromTheCountryFile)
{
    // The small country file is set before the start so the empty prefix table is filled from it.
    webeinstellungen::setLaenderdatei(QStringLiteral(TAVREL_TESTDATA "/web/cty_klein.csv"));
    ASSERT_EQ(Programmstart(optionen), 0);
    {
        // The block bounds the table handle's lifetime, closing it before the later checks.
        TdbPrefix db(ePrefix);
        // More than 25 entries means the file was imported, not merely opened.
        EXPECT_GT(db.Zaehle(), 25);
        bool mm = false;
        // A return of 0 means the call was found in the filled table.
        ASSERT_EQ(db.FindePrefix(QStringLiteral("DL1ABC"), 0, nullptr, mm, nullptr, nullptr, true), 0);
        EXPECT_EQ(db.ADIFNr(), 230);
    }
    // The import records its time, so the update entry becomes nonzero.
    EXPECT_GT(oSetups->getWeitere()->Upd.UpdLetztPrefix, 0);
    EXPECT_TRUE(meldungen.aufrufe.empty());
}

// Qt's own dialogs follow the program's language: German loads Qt's German texts where the translation package
// is installed; English, and a folder without them, leave Qt's English texts (and say so).
TEST(QtUebersetzung, GermanProgramLoadsQtsGermanTexts)
{
    // The expectation depends on whether Qt's German translation package is installed on this
    // machine.
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const bool paket = QFileInfo::exists(ordner + QStringLiteral("/qtbase_de.qm"));
    const QString englisch = QStringLiteral("&Yes");
    // Returns whether the German texts were loaded.
    EXPECT_EQ(ladeQtUebersetzung(true), paket);
    const QString ja = QCoreApplication::translate("QPlatformTheme", "&Yes");
    if (paket)
        EXPECT_EQ(ja, QStringLiteral("&Ja"));
    else
        EXPECT_EQ(ja, englisch);
    // English: the translation goes again.
    EXPECT_FALSE(ladeQtUebersetzung(false));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), englisch);
    QTemporaryDir leer;
    // A folder without the translation files loads nothing, even for German.
    EXPECT_FALSE(ladeQtUebersetzung(true, leer.path()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), englisch);
}
