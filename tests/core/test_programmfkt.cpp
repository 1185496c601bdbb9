#include "core/ProgrammFkt.h"
#include "core/ToSetups.h"
#include "support/ScopedGlobal.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Runs each test in its own empty current folder with a settings object, and restores everything afterwards.
struct ProtokollFixture : ::testing::Test
{
    QTemporaryDir dir;
    QString oldCwd = QDir::currentPath();
    std::unique_ptr<ToSetups> setups;
    std::optional<ScopedGlobal<ToSetups*>> setupsGlobal;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        setups = std::make_unique<ToSetups>();
        setupsGlobal.emplace(oSetups, setups.get());
        hpbrow::ProtokollNeuEntscheiden();
    }
    void TearDown() override
    {
        setupsGlobal.reset(); // the decision below is taken without the settings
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
    struct
    {
        uint8_t vor, nach;
        char op;
        double a, b;
        bool want;
    } cases[] = {
        // Frequencies as the band table compares them: equal in the shown places counts as equal.
        {5, 5, '=', 144.300001, 144.3000012, true},
        {5, 5, '!', 144.300001, 144.3000012, false},
        {5, 5, '=', 144.3, 144.30001, false},
        {5, 5, '!', 144.3, 144.30001, true},
        // The texts are compared, zero-filled: "00007,00000" < "00144,30000".
        {5, 5, '<', 7.0, 144.3, true},
        {5, 5, '>', 7.0, 144.3, false},
        {5, 5, '>', 144.3, 7.0, true},
        // Zero-filled pictures show no minus sign, so -5 and 5 look alike.
        {3, 0, '=', -5.0, 5.0, true},
        {3, 0, '<', -5.0, 5.0, false},
        // Rounded to whole numbers: 12.2 and 12.4 are both "012".
        {3, 0, '=', 12.2, 12.4, true},
        // Too large for the picture: both become "***".
        {3, 0, '=', 123456.0, 999999.0, true},
        // Unknown operator.
        {5, 5, '?', 1.0, 1.0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hpbrow::VergleicheGerundet(c.vor, c.nach, QChar(c.op), c.a, c.b), c.want)
            << int(c.vor) << "," << int(c.nach) << " " << c.op << " " << c.a << " " << c.b;
}

} // namespace
