// The legacy file engine behind the storage layer's interface.
#include "app/IsamAnbindung.h"
#include "core/Messages.h"
#include "isam/driver.h"
#include "storage/DBFkt.h"
#include "storage/DbTreiber.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing file fails
// the content checks below instead of throwing.
QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(IsamAnbindung, AStartThatCannotWorkIsReportedOnceAndLeavesTheEngineStopped)
{
    QTemporaryDir dir;
    ToMessagesRecorder meldungen;
    TIsamAnbindung a;
    ASSERT_TRUE(a.SpecialDebugStackInit());
    // The engine's error file is looked for in this temporary folder, so the data folder points
    // there and ends in a separator.
    a.shell().DataFolder = (dir.path() + QLatin1Char('/')).toStdString();
    a.SetErrorFileName(QStringLiteral("HP.ERR"));
    // With 6 as the last argument the start fails with error 5. The user sees code 26, and the
    // same code is appended to HP.ERR.
    a.IFDInitIsam(2, 160, 6);
    EXPECT_EQ(a.IFDError(), 5);
    EXPECT_FALSE(a.IsamInitialized());
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].art, QStringLiteral("fehler"));
    EXPECT_TRUE(meldungen.aufrufe[0].text.startsWith(QStringLiteral("Fehlercode: 26\rDas Programm wird abgebrochen.")))
        << meldungen.aufrufe[0].text.toStdString();
    EXPECT_TRUE(lies(dir.filePath(QStringLiteral("HP.ERR"))).endsWith("\r\n     - Err: 26\r\n"));

    // A second start with 32 on the same object succeeds, so a failed start leaves nothing that
    // blocks a retry.
    a.IFDInitIsam(2, 160, 32);
    EXPECT_EQ(a.IFDError(), 0);
    EXPECT_TRUE(a.IsamInitialized());
    QString offen;
    // The forced exit closes the engine even though it was started. The string receives whatever
    // was still open, which is nothing here.
    a.setIFDForcedExit(true);
    a.IFDExitIsam(offen);
    EXPECT_TRUE(offen.isEmpty());
    EXPECT_FALSE(a.IsamInitialized());
    // Still the single message from the failed start: the good start and the exit report nothing.
    EXPECT_EQ(meldungen.aufrufe.size(), 1u);
}

// The databases are closed when the main window closes and again at the program's end: the second close finds the
// engine stopped and must neither report an error nor write an error file.
TEST(IsamAnbindung, ClosingTheDatabasesTwiceStopsTheEngineOnceAndReportsNothing)
{
    QTemporaryDir dir;
    ToMessagesRecorder meldungen;
    TIsamAnbindung a;
    a.shell().DataFolder = (dir.path() + QLatin1Char('/')).toStdString();
    // Points the global engine at this object for the test's scope, so the database functions
    // below drive it. The old value comes back at the end.
    ScopedGlobal<IsamEngine*> engine(oIsamEngine, &a);
    ToDBFkt db;
    ASSERT_TRUE(db.Initialisiere_Datenbanken());
    ASSERT_TRUE(a.IsamInitialized());
    QString offen;
    db.Schliesse_Datenbanken(offen);
    EXPECT_FALSE(a.IsamInitialized());
    // The engine is already stopped here, so this call must be a no-op: no message, no open names,
    // and neither IFD.ERR nor HP.ERR is created.
    db.Schliesse_Datenbanken(offen);
    EXPECT_TRUE(offen.isEmpty());
    EXPECT_TRUE(meldungen.aufrufe.empty())
        << (meldungen.aufrufe.empty() ? std::string() : meldungen.aufrufe[0].text.toStdString());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("IFD.ERR"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("HP.ERR"))));
}

TEST(IsamAnbindung, ATableIsWrittenAndReadThroughTheStorageInterface)
{
    QTemporaryDir dir;
    ToMessagesRecorder meldungen;
    TIsamAnbindung a;
    a.IFDInitIsam(2, 160, 32);
    std::vector<IFDUserMsgType> fragen;
    // Records each question and answers yes. The check below shows exactly one question (file does
    // not exist), asked when the first record creates the file.
    a.SetYesNoRequest([&](const QString&, IFDUserMsgType m) {
        fragen.push_back(m);
        return true;
    });
    std::unique_ptr<IFDriver> drv = a.neuerTreiber();
    // The key is the six raw bytes at offset 4, where the call sign is written.
    const FuncBuildKey key = [](const ByteRecord& r, uint16_t) { return r.raw(4, 6); };
    const QString datei = dir.filePath(QStringLiteral("RUF"));
    ASSERT_TRUE(drv->InitEMS(&drv, QStringLiteral("Rufzeichen"), datei, false, false, false, true, 40, 1, 40, key, 32));
    drv->IFDDefineKey(1, 6, false);
    // The lookup ignores case and returns the address of the holder pointer. The failed lookup
    // leaves error kind 2.
    EXPECT_EQ(a.IFDFindDriver(QStringLiteral("rufzeichen")), &drv);
    EXPECT_EQ(a.IFDFindDriver(QStringLiteral("andere")), nullptr);
    EXPECT_EQ(a.IFDErrorKind(), 2);

    ByteRecord& rec = drv->IFDGetWorkBufferAddress();
    const std::pair<const char*, QString> zeilen[] = {
        {"DL2XYZ", QStringLiteral("Müller")}, {"DK1ABC", QStringLiteral("Größe")}, {"DM3QRS", QStringLiteral("Weiß")}};
    for (const auto& [ruf, name] : zeilen) {
        rec.clear();
        rec.setRaw(4, QByteArray(ruf));
        rec.setShortString(10, 20, name);
        drv->IFDAddRec();
        EXPECT_EQ(a.IFDError(), 0);
    }
    EXPECT_EQ(fragen, std::vector<IFDUserMsgType>{IUFileNotExist});
    EXPECT_EQ(drv->IFDUsedRecs(), 3);
    QStringList gelesen;
    // Walks key 1 until the engine reports an error. The rows come back in key order (DK1ABC,
    // DL2XYZ, DM3QRS), not in the order they were added.
    for (drv->IFDFirstRec(1); a.IFDError() == 0; drv->IFDNextRec(1))
        gelesen << QString::fromLatin1(rec.raw(4, 6)) + QLatin1Char(' ') + rec.shortString(10, 20);
    EXPECT_EQ(gelesen, (QStringList{QStringLiteral("DK1ABC Größe"), QStringLiteral("DL2XYZ Müller"),
                                    QStringLiteral("DM3QRS Weiß")}));
    // The low-level code left by running past the last record.
    EXPECT_EQ(a.IFDLowError(), 10250);
    // The texts are stored in the legacy code page.
    EXPECT_TRUE(lies(datei + QStringLiteral(".DAT")).contains(QByteArray("M\xFCller")));

    // A change goes through the record buffer too; the key follows it.
    IFDKeyStr k("DL2XYZ");
    // The change works on the record found in the buffer. The new key DA0AAA sorts before DK1ABC,
    // so the first record is now the one with "Müller".
    drv->IFDFindRec(1, k);
    ASSERT_EQ(a.IFDError(), 0);
    rec.setRaw(4, QByteArray("DA0AAA"));
    drv->IFDChangeRec();
    EXPECT_EQ(a.IFDError(), 0);
    drv->IFDFirstRec(1);
    EXPECT_EQ(rec.shortString(10, 20), QStringLiteral("Müller"));

    QString offen;
    a.setIFDForcedExit(true);
    a.IFDExitIsam(offen);
    // With the forced exit, the table's file was still open and is named in the result.
    EXPECT_EQ(offen, datei);
    drv.reset();
    EXPECT_TRUE(meldungen.aufrufe.empty());
}

// The engine refuses a set-up with its database error (class 5): the table does not open, the holder keeps no
// half-made driver, the name stays free, and the same table opens once the set-up is right.
TEST(IsamAnbindung, ASetUpTheEngineRefusesLeavesTheTableClosedAndTheHolderClean)
{
    QTemporaryDir dir;
    ToMessagesRecorder meldungen;
    TIsamAnbindung a;
    a.IFDInitIsam(2, 160, 32);
    a.SetYesNoRequest([](const QString&, IFDUserMsgType) { return true; });
    // Held in an optional so the global can be restored at 812, before the engine is stopped.
    std::optional<ScopedGlobal<IsamEngine*>> engineGlobal(std::in_place, oIsamEngine, &a);
    ToDatBase def;
    TdbTreiber h;
    ToKeys keys;
    keys.add(5, false, QStringLiteral("autore"));
    const QString datei = dir.filePath(QStringLiteral("LB600001"));
    const struct
    {
        const char* fall;
        int keyLaenge;
        FuncBuildKey key;
    } faelle[] = {
        {"keys without a key function", 5, FuncBuildKey()},
        {"a key longer than 50", 51, [](const ByteRecord&, uint16_t) { return IFDKeyStr("00000"); }},
    };
    for (const auto& f : faelle) {
        ToKeys k;
        k.add(uint8_t(f.keyLaenge), false, QStringLiteral("autore"));
        uint8_t r = 0;
        // Both faulty set-ups return 2 without throwing. The holder keeps no engine, driver or
        // record, and the name stays unregistered.
        EXPECT_NO_THROW(r = def.initTreiberIsam(&h, 40, 40, QStringLiteral("LB600001"), datei, 1, f.key, false, &k))
            << f.fall;
        EXPECT_EQ(r, 2) << f.fall;
        EXPECT_EQ(h.isam(), nullptr) << f.fall;
        EXPECT_FALSE(h.IsamDrv) << f.fall;
        EXPECT_EQ(h.IsamRec, nullptr) << f.fall;
        EXPECT_EQ(a.IFDFindDriver(QStringLiteral("LB600001")), nullptr) << f.fall;
    }
    const FuncBuildKey key = [](const ByteRecord& r, uint16_t) { return IFDKeyStr(r.raw(0, 5)); };
    // A five-byte key with its function opens the same file, and the table starts empty.
    EXPECT_EQ(def.initTreiberIsam(&h, 40, 40, QStringLiteral("LB600001"), datei, 1, key, false, &keys), 0);
    ASSERT_NE(h.isam(), nullptr);
    EXPECT_EQ(h.isam()->IFDUsedRecs(), 0);
    EXPECT_EQ(a.IFDError(), 0);
    // The table is closed before the exit, so the exit finds nothing open.
    def.CloseIsamTreiber(&h);
    engineGlobal.reset();
    QString offen;
    a.setIFDForcedExit(true);
    a.IFDExitIsam(offen);
    EXPECT_TRUE(offen.isEmpty());
}

} // namespace
