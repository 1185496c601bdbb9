// The read lock a connection holds for the look-ups of one check: while a hold lives another connection cannot
// write, the holding one writes as ever (and its writes are there for others at once), plain SQL text runs; the
// last hold gives the lock back.
#include "storage_fixture.h"

#include <functional>
#include <sqlite3.h>
#include <vector>

namespace {

class SqliteLeseSperre : public StorageFixture
{
protected:
    TSqLiteDriver* d = nullptr;
    sqlite3* andere = nullptr;
    void SetUp() override
    {
        StorageFixture::SetUp();
        d = probe();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(addProbe(d, QStringLiteral("A1"), 1));
        ASSERT_EQ(sqlite3_open(d->connection()->fileName().toUtf8().constData(), &andere), SQLITE_OK);
    }
    void TearDown() override
    {
        sqlite3_close(andere);
        StorageFixture::TearDown();
    }
    // A write of the other connection, without waiting for a lock.
    int schreibeAndere()
    {
        return sqlite3_exec(andere, "UPDATE PROBE SET Nr = Nr + 1 WHERE Call = 'A1';", nullptr, nullptr, nullptr);
    }
    int anzahlAndere()
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(andere, "SELECT count(*) FROM PROBE;", -1, &st, nullptr);
        const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        return n;
    }
};

} // namespace

TEST_F(SqliteLeseSperre, HeldFromTheFirstHoldToTheLast)
{
    const SqlConnectionPtr con = d->connection();
    // The file of the connection: the other one opened the same.
    ASSERT_EQ(anzahlAndere(), 1);
    EXPECT_EQ(schreibeAndere(), SQLITE_OK);
    EXPECT_EQ(con->leseSperreEpoche(), 0u);
    {
        const SqlConnection::LeseSperre aussen(con);
        const quint64 epoche = con->leseSperreEpoche();
        EXPECT_NE(epoche, 0u);
        EXPECT_EQ(schreibeAndere(), SQLITE_BUSY);
        {
            const SqlConnection::LeseSperre innen(con);
            EXPECT_EQ(con->leseSperreEpoche(), epoche);
        }
        // The inner hold's end leaves the lock with the outer one.
        EXPECT_EQ(schreibeAndere(), SQLITE_BUSY);
        EXPECT_EQ(con->leseSperreEpoche(), epoche);
        // The holding connection writes, and the row is there for the other one at once.
        ASSERT_TRUE(addProbe(d, QStringLiteral("B2"), 2));
        EXPECT_EQ(anzahlAndere(), 2);
        ASSERT_TRUE(d->Erste(2, false, false, QString(), QString()));
        EXPECT_EQ(d->RecordCount(), 2);
        // Plain SQL text, a transaction and a change of the schema run; the lock is taken anew after them.
        con->exec(QStringLiteral("CREATE TABLE NEBEN (a INTEGER);"));
        con->begin();
        con->exec(QStringLiteral("INSERT INTO NEBEN VALUES (1);"));
        con->commit();
        EXPECT_NE(con->leseSperreEpoche(), epoche);
        EXPECT_NE(con->leseSperreEpoche(), 0u);
        EXPECT_EQ(schreibeAndere(), SQLITE_BUSY);
    }
    // The last hold gave the lock back.
    EXPECT_EQ(con->leseSperreEpoche(), 0u);
    EXPECT_EQ(schreibeAndere(), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(andere, "SELECT count(*) FROM NEBEN;", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 1);
    sqlite3_finalize(st);
}

// Under a hold the stand is answered without asking SQLite for the data version while nothing was committed: it
// must still be the stand an unheld connection gives, and move with every commit, the other connection's and its
// own, made between two holds.
TEST_F(SqliteLeseSperre, StandUnderAHoldIsTheStandWithoutOne)
{
    const SqlConnectionPtr con = d->connection();
    const SqlConnection::Stand ohne = con->stand();
    {
        const SqlConnection::LeseSperre sperre(con);
        EXPECT_EQ(con->stand(), ohne);
        EXPECT_EQ(con->stand(), ohne);
    }
    SqlConnection::Stand vorher;
    {
        const SqlConnection::LeseSperre sperre(con);
        vorher = con->stand();
    }
    struct Fall
    {
        const char* was;
        std::function<void()> schreibe;
        bool fremd; // the other connection's data version moves with it
    };
    const std::vector<Fall> faelle{
        {"a commit of the other connection", [&] { ASSERT_EQ(schreibeAndere(), SQLITE_OK); }, true},
        {"a row written here", [&] { ASSERT_TRUE(addProbe(d, QStringLiteral("C3"), 3)); }, false},
        {"another commit of the other connection", [&] { ASSERT_EQ(schreibeAndere(), SQLITE_OK); }, true},
    };
    for (const Fall& f : faelle) {
        f.schreibe();
        SqlConnection::Stand unter;
        {
            const SqlConnection::LeseSperre sperre(con);
            unter = con->stand();
            EXPECT_EQ(con->stand(), unter) << f.was;
        }
        EXPECT_NE(unter, vorher) << f.was;
        EXPECT_EQ(unter.fremde != vorher.fremde, f.fremd) << f.was;
        // Without a hold SQLite is asked: the same answer.
        EXPECT_EQ(con->stand(), unter) << f.was;
        vorher = unter;
    }
}

// A statement is found again by the storage of its text, and only while that text cannot have changed: a text
// written to after it was asked for is another text, and a statement let go with the cache is never handed out.
TEST_F(SqliteLeseSperre, StatementFoundByItsTextsStorageOnlyWhileThatTextStands)
{
    const SqlConnectionPtr con = d->connection();
    const auto zahl = [&](const QString& sql) {
        sqlite3_stmt* st = con->prepare(sql);
        const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_reset(st);
        return n;
    };
    QString text = QString::fromLatin1("SELECT 1;");
    EXPECT_EQ(zahl(text), 1);
    EXPECT_EQ(con->prepare(text), con->prepare(QString::fromLatin1("SELECT 1;")));
    text[7] = QLatin1Char('2');
    EXPECT_EQ(zahl(text), 2) << "the text was changed after it was asked for";
    // More texts than the cache keeps: it lets every statement go, also those of the texts asked for last.
    const QString gezaehlt = QString::fromLatin1("SELECT count(*) FROM PROBE;");
    EXPECT_EQ(zahl(gezaehlt), 1);
    for (int i = 0; i < 250; ++i) {
        ASSERT_EQ(zahl(QString::fromLatin1("SELECT %1;").arg(i + 100)), i + 100);
        ASSERT_EQ(zahl(gezaehlt), 1) << "after " << i + 1 << " other texts";
    }
    EXPECT_EQ(zahl(text), 2);
}
