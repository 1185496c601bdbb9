// Unpacking of update archives: names that leave the target folder, archives that claim or inflate to
// too much, damaged archives; the target folder stays as it was whenever an archive is refused.
#include "zip_helfer.h"

#include "support/Dateien.h"
#include "web/ZipEntpacken.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace zipentpacken;

// Each name is checked on its own. Plain relative paths with folders pass, and so do names that
// only contain two dots. Parent steps with either slash are refused, as are leading slashes or
// backslashes, drive prefixes with or without a separator, and the empty name.
TEST(ZipEntpacken, EntryNamesThatLeaveTheTarget)
{
    const struct
    {
        const char* name;
        bool ok;
    } faelle[] = {{"a.csv", true},
                  {"sub/dir/a.csv", true},
                  {"a..b.csv", true},
                  {"../a.csv", false},
                  {"sub/../../a", false},
                  {"sub\\..\\a", false},
                  {"/etc/passwd", false},
                  {"\\x\\a", false},
                  {"C:a.csv", false},
                  {"c:\\a.csv", false},
                  {"", false}};
    for (const auto& f : faelle)
        EXPECT_EQ(sichererName(QString::fromLatin1(f.name)), f.ok) << f.name;
}

// Every test gets a fresh temporary folder whose "ziel" subfolder already holds pv6prefix.csv with
// the text "alt". A refused archive then shows as that file being unchanged and alone.
class ZipFaelle : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString ziel() const { return dir.filePath(QStringLiteral("ziel")); }
    // Always writes the same a.zip, so each call replaces the archive of the case before.
    QString archiv(const QByteArray& daten)
    {
        const QString p = dir.filePath(QStringLiteral("a.zip"));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(daten);
        return p;
    }
    void SetUp() override
    {
        QDir().mkpath(ziel());
        QFile f(ziel() + QStringLiteral("/pv6prefix.csv"));
        f.open(QIODevice::WriteOnly);
        f.write("alt");
    }
};

// The progress callback records the file count, then each entry name in archive order, then the
// end of the batch. The second callback only counts ticks.
TEST_F(ZipFaelle, ExtractsWithFoldersAndReportsProgress)
{
    const QByteArray gross(200000, 'g');
    const QString a = archiv(machZip({{QStringLiteral("pv6prefix.csv"), "neu"}, {QStringLiteral("sub/b.txt"), gross}}));
    QStringList kinds;
    int ticks = 0;
    QString fehler;
    ASSERT_TRUE(entpacke(
        a, ziel(), fehler,
        [&](const ZipProgressDetails& d) {
            if (d.typ == ZipProgressTyp::TotalFiles2Process) kinds << QString::number(d.anzahl);
            if (d.typ == ZipProgressTyp::NewFile) kinds << d.name;
            if (d.typ == ZipProgressTyp::EndOfBatch) kinds << QStringLiteral("ende");
        },
        [&] { ++ticks; }))
        << fehler.toStdString();
    // On success the existing pv6prefix.csv is replaced by the archive's copy, not kept.
    EXPECT_EQ(dateiInhalt(ziel() + QStringLiteral("/pv6prefix.csv")), QByteArray("neu"));
    EXPECT_EQ(dateiInhalt(ziel() + QStringLiteral("/sub/b.txt")), gross);
    EXPECT_EQ(kinds, (QStringList{QStringLiteral("2"), QStringLiteral("pv6prefix.csv"), QStringLiteral("sub/b.txt"),
                                  QStringLiteral("ende")}));
    // Only a lower bound on ticks is fixed here, not an exact count.
    EXPECT_GE(ticks, 2);
    // No staging folder is left behind.
    EXPECT_EQ(QDir(ziel()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
}

// Every case must fail with a message and leave ziel holding only the old pv6prefix.csv. This
// holds even where the archive's first entry is a valid replacement for that file.
TEST_F(ZipFaelle, RefusedArchivesLeaveTheTargetAsItWas)
{
    const QByteArray gut = machZip({{QStringLiteral("pv6prefix.csv"), "neu"}, {QStringLiteral("b.txt"), "b"}});
    // One MiB of zeros whose claimed size is patched down to 1000 bytes, so the data inflates well
    // past its claim; 200u << 20 in the case above is 200 MiB.
    const QByteArray nullen(1 << 20, '\0');
    const struct
    {
        const char* fall;
        QByteArray daten;
    } faelle[] = {
        {"dot-dot entry", machZip({{QStringLiteral("pv6prefix.csv"), "neu"}, {QStringLiteral("../boese.txt"), "x"}})},
        {"absolute entry",
         machZip({{QStringLiteral("pv6prefix.csv"), "neu"}, {QStringLiteral("/tmp/boese.txt"), "x"}})},
        {"drive letter", machZip({{QStringLiteral("pv6prefix.csv"), "neu"}, {QStringLiteral("C:boese.txt"), "x"}})},
        {"claims more than 100 MB",
         setzeAngabeGroesse(machZip({{QStringLiteral("pv6prefix.csv"), "neu"}}), 200u << 20)},
        {"inflates beyond its claim", setzeAngabeGroesse(machZip({{QStringLiteral("pv6prefix.csv"), nullen}}), 1000)},
        {"truncated", gut.left(gut.size() / 2)},
        {"html page", "<html><body>Fehler 404</body></html>"},
        {"empty", QByteArray()},
    };
    for (const auto& f : faelle) {
        QString fehler;
        // Each case is unpacked into the same ziel, so a case that left anything behind would also
        // show in the checks of the cases after it.
        EXPECT_FALSE(entpacke(archiv(f.daten), ziel(), fehler)) << f.fall;
        EXPECT_FALSE(fehler.isEmpty()) << f.fall;
        EXPECT_EQ(dateiInhalt(ziel() + QStringLiteral("/pv6prefix.csv")), QByteArray("alt")) << f.fall;
        // Exactly one entry means no staging folder and no partly written file remains beside the
        // old table.
        EXPECT_EQ(QDir(ziel()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1) << f.fall;
        // "../boese.txt" unpacked relative to ziel would land in the temporary folder itself,
        // which must stay free of it.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("boese.txt")))) << f.fall;
    }
}

// Each case pairs a valid regular pv6prefix.csv with one entry of another kind. The whole archive
// must be refused, and the message must name the offending entry.
TEST_F(ZipFaelle, EntriesThatAreNoPlainFileRefuseTheArchive)
{
    const QByteArray prefix = "neu";
    const struct
    {
        const char* fall;
        // Name, data, origin system and external attributes of the entry; for a Unix origin,
        // unixModus moves the mode into the upper 16 bits.
        ZipArt eintrag;
    } faelle[] = {
        {"symbolic link", {QStringLiteral("link.csv"), "/etc/passwd", ZIP_OPSYS_UNIX, unixModus(S_IFLNK | 0777)}},
        {"link named like the table",
         {QStringLiteral("pv6prefixs.csv"), "../../x", ZIP_OPSYS_UNIX, unixModus(S_IFLNK | 0777)}},
        {"pipe", {QStringLiteral("fifo"), QByteArray(), ZIP_OPSYS_UNIX, unixModus(S_IFIFO | 0644)}},
        {"character device", {QStringLiteral("dev"), QByteArray(), ZIP_OPSYS_UNIX, unixModus(S_IFCHR | 0644)}},
        {"socket", {QStringLiteral("sock"), QByteArray(), ZIP_OPSYS_UNIX, unixModus(S_IFSOCK | 0644)}},
        {"windows link (reparse point)", {QStringLiteral("link.lnk"), "C:\\x", ZIP_OPSYS_DOS, 0x400 | 0x20}},
        {"folder holding data", {QStringLiteral("ordner/"), "x", ZIP_OPSYS_UNIX, unixModus(S_IFDIR | 0755)}},
    };
    for (const auto& f : faelle) {
        const QByteArray zip = machZipMitArten(
            {{QStringLiteral("pv6prefix.csv"), prefix, ZIP_OPSYS_UNIX, unixModus(S_IFREG | 0644)}, f.eintrag});
        QString fehler;
        EXPECT_FALSE(entpacke(archiv(zip), ziel(), fehler)) << f.fall;
        EXPECT_TRUE(fehler.contains(f.eintrag.name)) << f.fall << ": " << fehler.toStdString();
        EXPECT_EQ(dateiInhalt(ziel() + QStringLiteral("/pv6prefix.csv")), QByteArray("alt")) << f.fall;
        EXPECT_EQ(QDir(ziel()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1) << f.fall;
    }
}

// Entries count as plain files when their Unix mode says regular file, when it carries no type
// bits at all, or when they come from DOS. Folders of both origins are created.
TEST_F(ZipFaelle, PlainFilesAndFoldersOfEveryOriginAreUnpacked)
{
    const QByteArray zip = machZipMitArten({
        {QStringLiteral("pv6prefix.csv"), "unix", ZIP_OPSYS_UNIX, unixModus(S_IFREG | 0644)},
        {QStringLiteral("ohne-art.txt"), "ohne", ZIP_OPSYS_UNIX, unixModus(0644)},
        {QStringLiteral("dos.txt"), "dos", ZIP_OPSYS_DOS, 0x20},
        {QStringLiteral("ordner/"), QByteArray(), ZIP_OPSYS_UNIX, unixModus(S_IFDIR | 0755)},
        {QStringLiteral("dosordner/"), QByteArray(), ZIP_OPSYS_DOS, 0x10},
        {QStringLiteral("ordner/b.txt"), "b", ZIP_OPSYS_UNIX, unixModus(S_IFREG | 0600)},
    });
    QString fehler;
    ASSERT_TRUE(entpacke(archiv(zip), ziel(), fehler)) << fehler.toStdString();
    EXPECT_EQ(dateiInhalt(ziel() + QStringLiteral("/pv6prefix.csv")), QByteArray("unix"));
    EXPECT_EQ(dateiInhalt(ziel() + QStringLiteral("/ohne-art.txt")), QByteArray("ohne"));
    EXPECT_EQ(dateiInhalt(ziel() + QStringLiteral("/dos.txt")), QByteArray("dos"));
    EXPECT_EQ(dateiInhalt(ziel() + QStringLiteral("/ordner/b.txt")), QByteArray("b"));
    // A folder entry with nothing in it must still exist as a folder after unpacking.
    EXPECT_TRUE(QFileInfo(ziel() + QStringLiteral("/dosordner")).isDir());
}

} // namespace

#include "web/ZipMsgForm.h"

namespace {

// Drives the form through one batch of progress events and checks what each visible field shows.
TEST(ZipMsgFormTest, ShowsTheExtractionInProgress)
{
    TZipMsgform f;
    f.show();
    ZipProgressDetails d;
    d.typ = ZipProgressTyp::TotalFiles2Process;
    d.anzahl = 3;
    f.ZipProgress(d);
    d.typ = ZipProgressTyp::TotalSize2Process;
    // 204800 bytes divided by 1024 gives the "200 Kb" checked below.
    d.groesse = 204800;
    f.ZipProgress(d);
    d.typ = ZipProgressTyp::NewFile;
    d.name = QStringLiteral("pv6prefix.csv");
    f.ZipProgress(d);
    d.typ = ZipProgressTyp::ProgressUpdate;
    // The item percentage is expected on ProgressBar1 and the overall percentage on ProgressBar2.
    d.itemProzent = 40;
    d.gesamtProzent = 20;
    f.ZipProgress(d);
    EXPECT_EQ(f.StatusPanel[1]->text(), QStringLiteral("3 files"));
    EXPECT_EQ(f.StatusPanel[0]->text(), QStringLiteral("Total size: 200 Kb"));
    EXPECT_EQ(f.FileBeingZipped->text(), QStringLiteral("pv6prefix.csv"));
    EXPECT_EQ(f.ProgressBar1->value(), 40);
    EXPECT_EQ(f.ProgressBar2->value(), 20);
    // The tick count shows every eighth tick, modulo 128.
    int n = 0;
    // With n counting ticks, eight calls bring it to 8, which the panel shows as "8".
    for (int i = 0; i < 8; ++i)
        f.ZipTick(n);
    EXPECT_EQ(f.StatusPanel[0]->text(), QStringLiteral("8"));
    // 120 more calls bring n to 128, and 128 modulo 128 shows as "0".
    for (int i = 0; i < 120; ++i)
        f.ZipTick(n);
    EXPECT_EQ(f.StatusPanel[0]->text(), QStringLiteral("0"));
    f.grab().save(QStringLiteral("/tmp/h31_zipmsg.png"));
    // Ending the batch is expected to clear the file count panel and set the overall bar to 1.
    d.typ = ZipProgressTyp::EndOfBatch;
    f.ZipProgress(d);
    EXPECT_TRUE(f.StatusPanel[1]->text().isEmpty());
    EXPECT_EQ(f.ProgressBar2->value(), 1);
}

} // namespace
