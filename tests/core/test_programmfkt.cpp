#include "core/ProgrammFkt.h"
#include "core/ToSetups.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs each test in its own empty current folder with a settings object, and restores everything afterwards.
struct ProtokollFixture : ::testing::Test
{
    QTemporaryDir dir;
    QString oldCwd = QDir::currentPath();
    std::unique_ptr<ToSetups> setups;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        setups = std::make_unique<ToSetups>();
        oSetups = setups.get();
        hpbrow::ProtokollNeuEntscheiden();
    }
    void TearDown() override
    {
        oSetups = nullptr;
        hpbrow::ProtokollNeuEntscheiden();
        QDir::setCurrent(oldCwd);
    }
    static QByteArray readAll()
    {
        QFile f("protokoll.dat");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void touch(const QByteArray& content = {})
    {
        QFile f("protokoll.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
};

TEST_F(ProtokollFixture, WithoutFileAtFirstLineNothingIsEverWritten)
{
    hpbrow::ProtokollZeile("erste Zeile");
    EXPECT_FALSE(QFile::exists("protokoll.dat"));
    // Created later in the run: the decision stands, the file stays as the user left it.
    touch();
    hpbrow::ProtokollZeile("zweite Zeile");
    EXPECT_TRUE(readAll().isEmpty());
}

TEST_F(ProtokollFixture, ExistingFileIsReplacedByThisRunsLines)
{
    touch("alter Inhalt vom letzten Lauf\r\n");
    hpbrow::ProtokollZeile("IC 1 Datenbank");
    hpbrow::ProtokollZeile(QString::fromUtf8("Zeile mit Umlaut ä"));
    const QByteArray content = readAll();
    EXPECT_FALSE(content.contains("alter Inhalt"));
    const QList<QByteArray> lines = content.split('\n');
    ASSERT_EQ(lines.size(), 3); // two lines and the empty rest after the last line break
    const QRegularExpression re(QStringLiteral("^ \\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d (.*)\r$"));
    auto m1 = re.match(QString::fromLatin1(lines[0]));
    ASSERT_TRUE(m1.hasMatch()) << lines[0].constData();
    EXPECT_EQ(m1.captured(1), "IC 1 Datenbank");
    // 8-bit text: the umlaut is one byte.
    EXPECT_TRUE(lines[1].endsWith(QByteArray("Umlaut \xE4\r")));
    EXPECT_TRUE(lines[2].isEmpty());
}

TEST_F(ProtokollFixture, NothingHappensWithoutSettingsObject)
{
    touch("bleibt");
    oSetups = nullptr;
    hpbrow::ProtokollZeile("vor dem Start");
    EXPECT_EQ(readAll(), "bleibt");
    // The decision is taken at the first line that runs with the settings object.
    oSetups = setups.get();
    hpbrow::ProtokollZeile("jetzt");
    EXPECT_FALSE(readAll().contains("bleibt"));
    EXPECT_TRUE(readAll().contains("jetzt"));
}

TEST_F(ProtokollFixture, FileRemovedDuringRunIsCreatedAgain)
{
    touch();
    hpbrow::ProtokollZeile("a");
    QFile::remove("protokoll.dat");
    hpbrow::ProtokollZeile("b");
    EXPECT_TRUE(readAll().endsWith(" b\r\n"));
    hpbrow::ProtokollLeer("Kategorie", "nichts"); // writes nothing
    EXPECT_FALSE(readAll().contains("nichts"));
}

TEST(Sprache, TextDE_ENFollowsGlobSprache)
{
    const uint8_t saved = GlobSprache;
    EXPECT_EQ(GlobSprache, 1);
    EXPECT_EQ(hpbrow::TextDE_EN("Datei", "File"), "Datei");
    GlobSprache = 0;
    EXPECT_EQ(hpbrow::TextDE_EN("Datei", "File"), "File");
    EXPECT_EQ(hpbrow::TextDE("nur deutsch"), "nur deutsch");
    GlobSprache = 2; // only 1 means German
    EXPECT_EQ(hpbrow::TextDE_EN("Datei", "File"), "File");
    GlobSprache = saved;
}

TEST(ProgrammFkt, TraceFacadeDoesNothing)
{
    TProgrammFkt f;
    f.SQLMonitor("SELECT 1");
    EXPECT_FALSE(f.SQLMonitorGetSetAnzeige(true));
    EXPECT_FALSE(f.SQLMonitorGetSetAnzeige(false));
    EXPECT_EQ(f.imagecollectionrechts(), nullptr);
    EXPECT_EQ(f.virtualimagelistrechts_20(), nullptr);
    EXPECT_EQ(f.GetHauptSkalForm(), nullptr);
}

TEST(VergleicheGerundet, ComparesFormattedTexts)
{
    // A stand-in picture formatter for '@' masks: zero-filled integer places, ',' and rounded decimals.
    auto saved = hpbrow::BildFormat;
    QStringList masks;
    hpbrow::BildFormat = [&](const QString& mask, double v) {
        masks << mask;
        const int komma = int(mask.indexOf(','));
        const int nach = komma < 0 ? 0 : int(mask.size()) - komma - 1;
        const int vor = komma < 0 ? int(mask.size()) : komma;
        QString t = QString::number(v, 'f', nach);
        QString ganz = t.section('.', 0, 0).rightJustified(vor, '0');
        return nach ? ganz + ',' + t.section('.', 1) : ganz;
    };
    EXPECT_TRUE(hpbrow::VergleicheGerundet(5, 5, '=', 144.300001, 144.3000012));
    ASSERT_FALSE(masks.isEmpty());
    EXPECT_EQ(masks.first(), "@@@@@,@@@@@");
    EXPECT_FALSE(hpbrow::VergleicheGerundet(5, 5, '!', 144.300001, 144.3000012));
    EXPECT_TRUE(hpbrow::VergleicheGerundet(5, 5, '<', 7.0, 144.3));
    EXPECT_TRUE(hpbrow::VergleicheGerundet(5, 5, '>', 144.3, 7.0));
    EXPECT_FALSE(hpbrow::VergleicheGerundet(5, 5, '?', 1.0, 1.0));
    masks.clear();
    EXPECT_TRUE(hpbrow::VergleicheGerundet(3, 0, '=', 12.2, 12.4));
    EXPECT_EQ(masks.first(), "@@@");
    hpbrow::BildFormat = saved;
}

} // namespace
