// The pages of a database file's mapping are touched a step at a time; between steps nothing is held.
#include "storage/SeitenVorwaermen.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Builds a database file in a temporary folder, holding 2000 rows of 1000 random bytes each; the
// connection's lock wait is set to 0 for the test and restored in TearDown.
class SeitenVorwaermenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        datei = dir.filePath(QStringLiteral("probe.db"));
        // The previous wait is kept so that TearDown can restore it.
        warteVorher = SqlConnection::setzeWartezeit(0);
        con = std::make_shared<SqlConnection>();
        con->open(datei);
        // About 600 pages of 4 KiB: several steps.
        con->exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, b BLOB)"));
        // All inserts go into one transaction.
        con->begin();
        for (int i = 0; i < 2000; ++i)
            con->exec(QStringLiteral("INSERT INTO t (b) VALUES (randomblob(1000))"));
        con->commit();
    }
    void TearDown() override { SqlConnection::setzeWartezeit(warteVorher); }

    static std::size_t seite() { return std::size_t(::sysconf(_SC_PAGESIZE)); }
    // Pages of [p, p+n) the process has in its page tables (bit 63 of /proc/self/pagemap); -1 where that
    // cannot be read.
    static long vorhanden(const void* p, std::size_t n)
    {
        const int fd = ::open("/proc/self/pagemap", O_RDONLY);
        if (fd < 0) return -1;
        long zahl = 0;
        const auto a = reinterpret_cast<std::uintptr_t>(p);
        // The page count rounds up, so 4097 bytes with 4096-byte pages read 2 entries; each
        // pagemap entry is 8 bytes, indexed by virtual page number, so page k of the range sits at
        // (a / page + k) * 8.
        for (std::size_t k = 0; k < (n + seite() - 1) / seite(); ++k) {
            uint64_t e = 0;
            // A short read counts as unreadable and returns -1, and the descriptor is closed
            // first.
            if (::pread(fd, &e, sizeof e, off_t((a / seite() + k) * sizeof e)) != sizeof e) {
                ::close(fd);
                return -1;
            }
            if (e >> 63) ++zahl;
        }
        ::close(fd);
        return zahl;
    }

    QTemporaryDir dir;
    QString datei;
    int warteVorher = 0;
    SqlConnectionPtr con;
};

} // namespace

TEST_F(SeitenVorwaermenTest, StepsTouchEveryPageOfTheMapping)
{
    SeitenVorwaermen w(con);
    // schritte counts every call to schritt, including the final one that returns false.
    int schritte = 1;
    while (w.schritt())
        ++schritte;
    ASSERT_TRUE(w.fertig());
    const std::size_t seiten = (w.laenge() + seite() - 1) / seite();
    // More than three steps' worth of pages, so the stepping itself is exercised.
    ASSERT_GT(seiten, 3 * SeitenVorwaermen::kSeitenProSchritt);
    EXPECT_EQ(w.beruehrt(), seiten);
    // One call for each kSeitenProSchritt pages, rounded up.
    EXPECT_EQ(std::size_t(schritte),
              (seiten + SeitenVorwaermen::kSeitenProSchritt - 1) / SeitenVorwaermen::kSeitenProSchritt);
    const long da = vorhanden(w.abbild(), w.laenge());
    // Where pagemap cannot be read, the residency check is skipped rather than failed.
    if (da < 0) GTEST_SKIP() << "/proc/self/pagemap cannot be read here";
    EXPECT_EQ(std::size_t(da), seiten) << "every page of the mapping is in the process's page tables";
    EXPECT_FALSE(w.schritt()) << "a finished warm-up does nothing more";
}

TEST_F(SeitenVorwaermenTest, BetweenStepsAnotherConnectionWritesAndTheStepsGoOnOverTheGrownFile)
{
    SeitenVorwaermen w(con);
    ASSERT_TRUE(w.schritt());
    const std::size_t vorher = w.laenge();
    {
        // No wait for a lock: a read transaction left open by the step would make the commit fail.
        SqlConnection zweite;
        zweite.open(datei);
        zweite.begin();
        for (int i = 0; i < 500; ++i)
            zweite.exec(QStringLiteral("INSERT INTO t (b) VALUES (randomblob(1000))"));
        EXPECT_NO_THROW(zweite.commit());
    }
    // Runs the remaining steps over the file as it is now.
    while (w.schritt()) {
    }
    EXPECT_GT(w.laenge(), vorher) << "the steps after the write map the grown file";
    // The touched count follows the grown length, rounded up to whole pages.
    EXPECT_EQ(w.beruehrt(), (w.laenge() + seite() - 1) / seite());
    // The connection reads every row, old and new, as before.
    sqlite3_stmt* s = con->prepare(QStringLiteral("SELECT count(*), sum(length(b)) FROM t"));
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int64(s, 0), 2500);
    EXPECT_EQ(sqlite3_column_int64(s, 1), 2500 * 1000);
    sqlite3_reset(s);
}

TEST_F(SeitenVorwaermenTest, NothingToTouchWithoutAConnectionOrAMapping)
{
    // Without a connection there is nothing to step over, and the warm-up counts as finished at
    // once.
    SeitenVorwaermen ohne(nullptr);
    EXPECT_FALSE(ohne.schritt());
    EXPECT_TRUE(ohne.fertig());

    // mmap_size 0 turns off the connection's memory mapping in SQLite, so there is no mapping to
    // touch.
    con->exec(QStringLiteral("PRAGMA mmap_size=0"));
    SeitenVorwaermen ungemappt(con);
    EXPECT_FALSE(ungemappt.schritt());
    EXPECT_EQ(ungemappt.beruehrt(), 0u);
}

TEST_F(SeitenVorwaermenTest, PagesTheSystemDoesNotHoldAreNotReadFromTheDisk)
{
    // Closed so that the file's cached pages can be dropped.
    con->close();
    const int fd = ::open(datei.toLocal8Bit().constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    const std::size_t bytes = std::size_t(::lseek(fd, 0, SEEK_END));
    const std::size_t seiten = (bytes + seite() - 1) / seite();
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    // Which pages of the file the system holds, seen through a mapping of its own.
    void* eigen = ::mmap(nullptr, bytes, PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    ASSERT_NE(eigen, MAP_FAILED);
    auto gehalten = [&] {
        std::vector<unsigned char> da(seiten, 0);
        // mincore gives one byte per page, and its low bit is set for a page the system holds in
        // memory.
        if (::mincore(eigen, bytes, da.data()) != 0) return -1L;
        long zahl = 0;
        for (unsigned char c : da)
            zahl += c & 1;
        return zahl;
    };
    const long vorher = gehalten();
    // If more than a quarter of the pages are still held, reads from the disk could not be told
    // apart, so the test is skipped.
    if (vorher < 0 || std::size_t(vorher) > seiten / 4) {
        ::munmap(eigen, bytes);
        GTEST_SKIP() << "the system keeps the file's pages here";
    }
    con->open(datei);
    SeitenVorwaermen w(con);
    while (w.schritt()) {
    }
    EXPECT_EQ(w.beruehrt(), seiten);
    // Fewer than half of the pages held after all steps shows that the steps did not pull the file
    // in from the disk.
    EXPECT_LT(gehalten(), long(seiten / 2)) << "the steps read no page from the disk";
    const long da = vorhanden(w.abbild(), w.laenge());
    if (da >= 0) EXPECT_LT(da, long(seiten / 2)) << "only pages the system held are in the page tables";
    ::munmap(eigen, bytes);
}
