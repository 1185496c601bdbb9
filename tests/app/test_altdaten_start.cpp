// A program start in a fresh data folder that holds the settings files of an earlier generation, written by the
// legacy engine itself: the settings are taken over into the new database, the old files move into PVOLD, a
// damaged file stays where it is, and the start says so once.
#include "app/Programmstart.h"
#include "core/ToSetups.h"
#include "isam/engine.h"
#include "isam/linkkey.h"
#include "programm_fixture.h"
#include "storage/SetupRecords.h"

#include <QFile>

namespace {

// The settings table of the earlier generation: one record (its number at 4, the own location at 2205) and
// its key, the record's number as a link key.
void alteEinstellungen(const QString& pfad, const QString& ort)
{
    namespace isam = tavrel::isam;
    isam::IsamEngine e;
    ASSERT_GT(e.IsamInitEngine(0, 16), 0);
    const std::string name = QFile::encodeName(pfad).toStdString();
    e.IsamCreateFileBlock(name, TSetupPv::Size, 1, {{5, false}});
    isam::IsamFileBlock* fb = nullptr;
    e.IsamOpenFileBlock(fb, name, false, false, false, false, false);
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    ByteRecord pv(TSetupPv::Size);
    pv.setI32(4, 1);
    pv.setShortString(2205, 50, ort);
    int32_t ref = 0;
    e.IsamAddRec(fb, ref, pv.data());
    e.IsamAddKey(fb, 1, ref, isam::LinkToKey(1));
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    e.IsamCloseFileBlock(fb);
    e.IsamExitEngine();
}

} // namespace

TEST_F(ProgrammUmgebung, AStartTakesOverTheOldSettingsFileAndReportsItOnce)
{
    alteEinstellungen(dir.filePath(QStringLiteral("PVSETUP")), QStringLiteral("Köln-Mülheim"));
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("PVSETUP.DAT"))));
    {
        QFile kaputt(dir.filePath(QStringLiteral("PVSETUP2.DAT"))); // cut off inside its header
        ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
        kaputt.write("\xff\xff\xff\xff\x00\x00", 6);
    }
    ASSERT_EQ(Programmstart(optionen), 0);
    EXPECT_EQ(oSetups->getEigDaten()->VOrt, QStringLiteral("Köln-Mülheim"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("PVOLD/PVSETUP.DAT"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("PVOLD/PVSETUP.IX"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("PVSETUP.DAT"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("PVSETUP2.DAT"))));
    int berichte = 0;
    for (const auto& a : meldungen.aufrufe)
        if (a.ueberschrift == QStringLiteral("Alte Datendateien")) {
            ++berichte;
            EXPECT_TRUE(a.text.contains(QStringLiteral("PVSETUP.DAT: 1 Satz"))) << a.text.toStdString();
            EXPECT_EQ(a.text.count(QStringLiteral("PVSETUP2.DAT")), 1) << a.text.toStdString();
        }
    EXPECT_EQ(berichte, 1);
    Programmende();

    // The next start finds nothing to convert and says nothing about old files.
    meldungen.aufrufe.clear();
    QFile::remove(dir.filePath(QStringLiteral("PVSETUP2.DAT")));
    ASSERT_EQ(Programmstart(optionen), 0);
    EXPECT_EQ(oSetups->getEigDaten()->VOrt, QStringLiteral("Köln-Mülheim"));
    for (const auto& a : meldungen.aufrufe)
        EXPECT_NE(a.ueberschrift, QStringLiteral("Alte Datendateien"));
}
