// A program start in a data folder that holds the settings file of an earlier generation: the settings are
// taken over into the new database, the old files move into PVOLD, and the start says so once.
#include "app/Programmstart.h"
#include "core/ToSetups.h"
#include "programm_fixture.h"
#include "storage/SetupRecords.h"
#include "storage/altdaten_fixture.h"

#include <QFile>

TEST_F(ProgrammUmgebung, AStartTakesOverTheOldSettingsFileAndReportsItOnce)
{
    altdatentest::AltEngine engine;
    oIsamEngine = &engine;
    ByteRecord pv(TSetupPv::Size);
    pv.setI32(4, 1); // the record's own number
    pv.setShortString(2205, 50, QStringLiteral("Köln-Mülheim"));
    engine.tabellen[QStringLiteral("PVSETUP")].saetze = {pv.bytes()};
    for (const char* e : {"PVSETUP.DAT", "PVSETUP.IX"}) {
        QFile f(dir.filePath(QLatin1String(e)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(64, '\0'));
    }
    ASSERT_EQ(Programmstart(optionen), 0);
    EXPECT_EQ(oSetups->getEigDaten()->VOrt, QStringLiteral("Köln-Mülheim"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("PVOLD/PVSETUP.DAT"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("PVOLD/PVSETUP.IX"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("PVSETUP.DAT"))));
    int berichte = 0;
    for (const auto& a : meldungen.aufrufe)
        if (a.ueberschrift == QStringLiteral("Alte Datendateien")) {
            ++berichte;
            EXPECT_TRUE(a.text.contains(QStringLiteral("PVSETUP.DAT: 1 Satz"))) << a.text.toStdString();
        }
    EXPECT_EQ(berichte, 1);
    Programmende();
    oIsamEngine = nullptr;
}
