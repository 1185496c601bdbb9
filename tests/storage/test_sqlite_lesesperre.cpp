// The read lock a connection holds for the look-ups of one check: while a hold lives another connection cannot
// write, the holding one writes as ever (and its writes are there for others at once), plain SQL text runs; the
// last hold gives the lock back.
#include "storage_fixture.h"

#include <sqlite3.h>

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
