// A file written beside its target takes the target's place only complete: a write cut short (a full disk, here a
// file size limit of the test process) leaves an earlier file byte for byte as it was, leaves nothing beside it,
// and its message names the file and says whether an earlier one is unchanged.
#include "core/FileFkt.h"
#include "support/Dateien.h"
#include "support/Dateigrenze.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void lege(const QString& name, const QByteArray& inhalt)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(inhalt), inhalt.size());
}

// The names in the folder (the target and whatever was left beside it).
QStringList namen(const QTemporaryDir& d)
{
    return QDir(d.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QByteArray zeilen(int n, char z)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += QByteArray(60, z) + "\r\n";
    return b;
}

TEST(NebenDatei, ReplacesTheTargetOnlyWhenComplete)
{
    struct Fall
    {
        const char* name;
        bool frueher;     // an earlier file of that name exists
        rlim_t grenze;    // bytes a file may reach (0: no limit)
        bool ersetzt;     // the target is the new file afterwards
        const char* satz; // the message's second sentence after a failure
    };
    const QByteArray alt = zeilen(100, 'a'), neu = zeilen(120, 'n');
    const Fall faelle[] = {
        {"complete over an earlier file", true, 0, true, ""},
        {"complete, no earlier file", false, 0, true, ""},
        {"cut over an earlier file", true, rlim_t(alt.size() / 3), false,
         "Die bisherige Datei dieses Namens ist unverändert."},
        {"cut in the first buffer", true, 100, false, "Die bisherige Datei dieses Namens ist unverändert."},
        {"cut, no earlier file", false, 4096, false, "Es wurde keine Datei angelegt."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir d;
        ASSERT_TRUE(d.isValid());
        const QString ziel = d.filePath(QStringLiteral("LOG.CBR"));
        if (f.frueher) lege(ziel, alt);
        bool ok = false;
        QString text;
        {
            dateien::TNebenDatei n(ziel);
            ASSERT_TRUE(n.oeffnen());
            // The earlier file is untouched while the new one is written.
            EXPECT_EQ(dateiInhalt(ziel), f.frueher ? alt : QByteArray("<fehlt>"));
            {
                std::unique_ptr<Dateigrenze> g;
                if (f.grenze) g = std::make_unique<Dateigrenze>(f.grenze);
                for (int i = 0; i < 120; ++i)
                    n.schreibe(QByteArray(60, 'n') + "\r\n");
                ok = n.uebernehmen();
            }
            text = n.fehlerText();
        }
        EXPECT_EQ(ok, f.ersetzt);
        EXPECT_EQ(dateiInhalt(ziel), f.ersetzt ? neu : f.frueher ? alt : QByteArray("<fehlt>"));
        // Nothing is left beside the target.
        EXPECT_EQ(namen(d), f.ersetzt || f.frueher ? QStringList{QStringLiteral("LOG.CBR")} : QStringList{});
        if (!f.ersetzt) {
            EXPECT_TRUE(text.contains(ziel)) << text.toStdString();
            EXPECT_TRUE(text.endsWith(QString::fromUtf8(f.satz))) << text.toStdString();
        }
    }
}

TEST(NebenDatei, AFileWrittenByItsOwnWriterIsCheckedBeforeItReplacesTheTarget)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString ziel = d.filePath(QStringLiteral("druck.pdf"));
    lege(ziel, "alt");
    for (bool ganz : {false, true}) {
        SCOPED_TRACE(ganz);
        dateien::TNebenDatei n(ziel);
        const QString neben = n.fuerSchreiber();
        EXPECT_EQ(QFileInfo(neben).absolutePath(), QFileInfo(ziel).absolutePath());
        lege(neben, ganz ? "ganz" : "halb");
        const bool ok = n.uebernehmen([](const QString& name) { return dateiInhalt(name) == "ganz"; });
        EXPECT_EQ(ok, ganz);
        EXPECT_EQ(dateiInhalt(ziel), ganz ? QByteArray("ganz") : QByteArray("alt"));
        EXPECT_FALSE(QFileInfo::exists(neben));
    }
}

// A set of files closed one by one and put in place together: a closed file does not touch its target yet, and a
// file cut short is refused at its close and again when it should take the target's place.
TEST(NebenDatei, AFileClosedFirstReplacesTheTargetOnlyWhenTakenOverAndWhole)
{
    for (bool ganz : {true, false}) {
        SCOPED_TRACE(ganz ? "complete" : "cut");
        QTemporaryDir d;
        ASSERT_TRUE(d.isValid());
        const QString ziel = d.filePath(QStringLiteral("pv6prefix.csv"));
        lege(ziel, "alt");
        dateien::TNebenDatei n(ziel);
        ASSERT_TRUE(n.oeffnen());
        bool geschlossen = false;
        {
            std::unique_ptr<Dateigrenze> g;
            if (!ganz) g = std::make_unique<Dateigrenze>(100);
            n.schreibe(zeilen(10, 'n'));
            geschlossen = n.abschliessen();
        }
        EXPECT_EQ(geschlossen, ganz);
        EXPECT_FALSE(n.offen());
        EXPECT_EQ(dateiInhalt(ziel), "alt");
        EXPECT_EQ(n.uebernehmen(), ganz);
        EXPECT_EQ(dateiInhalt(ziel), ganz ? zeilen(10, 'n') : QByteArray("alt"));
        EXPECT_EQ(namen(d), QStringList{QStringLiteral("pv6prefix.csv")});
    }
}

TEST(NebenDatei, AbandonedFileLeavesTheTargetAlone)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString ziel = d.filePath(QStringLiteral("LOG.SUM"));
    lege(ziel, "alt");
    {
        dateien::TNebenDatei n(ziel);
        ASSERT_TRUE(n.oeffnen());
        n.schreibe("halb");
    }
    EXPECT_EQ(dateiInhalt(ziel), "alt");
    EXPECT_EQ(namen(d), QStringList{QStringLiteral("LOG.SUM")});
}

TEST(NebenDatei, ALinkStaysALinkAndItsFileIsReplaced)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString echt = d.filePath(QStringLiteral("echt.adi"));
    const QString link = d.filePath(QStringLiteral("link.adi"));
    lege(echt, "alt");
    ASSERT_TRUE(QFile::link(echt, link));
    dateien::TNebenDatei n(link);
    ASSERT_TRUE(n.oeffnen());
    n.schreibe("neu");
    ASSERT_TRUE(n.uebernehmen());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(dateiInhalt(echt), "neu");
}

TEST(NebenDatei, AFolderThatTakesNoFileIsAFailedOpen)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    dateien::TNebenDatei n(d.filePath(QStringLiteral("fehlt/LOG.CBR")));
    EXPECT_FALSE(n.oeffnen());
    EXPECT_FALSE(n.schreibe("x"));
    EXPECT_FALSE(n.uebernehmen());
}

} // namespace
