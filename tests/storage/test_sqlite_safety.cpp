// Writes that must not get lost: a COMMIT that fails on a lock, a transaction that has to wait for another
// writer, and texts holding a NUL character in conditions written as literals.
#include "storage_fixture.h"

#include <sqlite3.h>

using SqliteSafety = StorageFixture;

namespace {

// A second connection to the same file, past our layer, as another process would hold it.
struct Fremd
{
    sqlite3* db = nullptr;
    explicit Fremd(const QString& datei)
    {
        sqlite3_open_v2(datei.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~Fremd() { sqlite3_close_v2(db); }
    int exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    int zahl(const char* sql)
    {
        sqlite3_stmt* st = nullptr;
        int r = -1;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            r = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return r;
    }
};

} // namespace

TEST_F(SqliteSafety, FailedCommitRollsBackAndLaterWritesReachTheFile)
{
    TSqLiteDriver* d = probe();
    ASSERT_NE(d, nullptr);
    SqlConnectionPtr con = d->connection();
    sqlite3_busy_timeout(con->handle(), 0);
    Fremd leser(con->fileName());

    d->StartCache(true);
    ASSERT_TRUE(addProbe(d, QStringLiteral("A1"), 1));
    // Another connection holds a read transaction: the COMMIT cannot take its lock.
    ASSERT_EQ(leser.exec("BEGIN; SELECT COUNT(*) FROM PROBE;"), SQLITE_OK);
    ASSERT_EQ(leser.zahl("SELECT COUNT(*) FROM PROBE"), 0);
    rec.fehler.clear();
    d->EndCache();
    // The failure is reported, and the connection is left without a transaction.
    ASSERT_EQ(rec.fehler.size(), 1);
    EXPECT_TRUE(rec.fehler[0].contains(QStringLiteral("locked"))) << rec.fehler[0].toStdString();
    EXPECT_EQ(con->depth(), 0);
    EXPECT_FALSE(con->inTransaction());
    ASSERT_EQ(leser.exec("COMMIT;"), SQLITE_OK);

    // Every later write that answers true is in the file once its outermost level commits.
    d->StartCache(true);
    ASSERT_TRUE(addProbe(d, QStringLiteral("B1"), 2));
    d->EndCache();
    ASSERT_TRUE(addProbe(d, QStringLiteral("B2"), 3));
    EXPECT_EQ(leser.zahl("SELECT COUNT(*) FROM PROBE"), 2);
    EXPECT_EQ(leser.zahl("SELECT COUNT(*) FROM PROBE WHERE Call='A1'"), 0);
    EXPECT_EQ(rec.fehler.size(), 1);
}

TEST_F(SqliteSafety, ConnectionLevelCommitFailureEndsEveryLevel)
{
    SqlConnection con;
    con.open(pfad(QStringLiteral("t.db")));
    con.exec(QStringLiteral("CREATE TABLE t(x);"));
    sqlite3_busy_timeout(con.handle(), 0);
    Fremd leser(pfad(QStringLiteral("t.db")));
    con.begin();
    con.exec(QStringLiteral("INSERT INTO t VALUES(1);"));
    ASSERT_EQ(leser.exec("BEGIN; SELECT COUNT(*) FROM t;"), SQLITE_OK);
    EXPECT_THROW(con.commit(), SqlError);
    EXPECT_EQ(con.depth(), 0);
    EXPECT_FALSE(con.inTransaction());
    ASSERT_EQ(leser.exec("COMMIT;"), SQLITE_OK);
    con.begin();
    con.exec(QStringLiteral("INSERT INTO t VALUES(2);"));
    con.commit();
    EXPECT_EQ(leser.zahl("SELECT COUNT(*) FROM t"), 1);
    EXPECT_EQ(leser.zahl("SELECT SUM(x) FROM t"), 2);
}

namespace {
// Called while our connection waits for a lock: the other writer finishes, and the wait goes on.
int fremdBeendet(void* p, int versuch)
{
    auto* f = static_cast<Fremd*>(p);
    if (versuch > 5) return 0;
    f->exec("COMMIT;");
    return 1;
}
} // namespace

TEST_F(SqliteSafety, TransactionThatReadsThenWritesWaitsForAnotherWriter)
{
    SqlConnection con;
    con.open(pfad(QStringLiteral("w.db")));
    con.exec(QStringLiteral("CREATE TABLE t(x);"));
    Fremd schreiber(pfad(QStringLiteral("w.db")));
    ASSERT_EQ(schreiber.exec("BEGIN IMMEDIATE; INSERT INTO t VALUES(1);"), SQLITE_OK);
    sqlite3_busy_handler(con.handle(), fremdBeendet, &schreiber);

    // Our transaction reads, then writes, while the other connection commits.
    con.begin();
    QuerySlot q(std::shared_ptr<SqlConnection>(&con, [](SqlConnection*) {}));
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM t;"));
    q.open();
    ASSERT_NO_THROW(con.exec(QStringLiteral("INSERT INTO t VALUES(2);")));
    ASSERT_NO_THROW(con.commit());
    sqlite3_busy_handler(con.handle(), nullptr, nullptr);
    EXPECT_EQ(schreiber.zahl("SELECT COUNT(*) FROM t"), 2);
}

TEST_F(SqliteSafety, TextsWithNulAreFoundThroughLiteralConditions)
{
    const QString nul = QStringLiteral("A") + QChar(0) + QStringLiteral("B");
    for (const QString& tabelle : {QStringLiteral("PVLABELS"), QStringLiteral("PROBE")}) {
        SCOPED_TRACE(tabelle.toStdString());
        TSqLiteDriver* d = probe(tabelle);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(addProbe(d, QStringLiteral("A"), 1));
        ASSERT_TRUE(addProbe(d, nul, 2));
        ASSERT_TRUE(addProbe(d, QStringLiteral("C"), 3));
        rec.fehler.clear();
        // The label tables' finds and searches write the value as a literal.
        ASSERT_TRUE(d->Finde(2, nul, true, false, QString()));
        EXPECT_EQ(d->getPRec(true)->i32(15), 2);
        ASSERT_TRUE(d->Search(2, nul, false, false, QString()));
        EXPECT_EQ(d->getPRec(true)->i32(15), 2);
        // The key search.
        ASSERT_TRUE(d->SearchKey(2, nul, QStringLiteral(">=")));
        EXPECT_EQ(d->getPRec(true)->i32(15), 2);
        // The range form: exactly the row with the NUL.
        const QString W = d->AufbauWhere(2, nul, nul, true);
        ASSERT_TRUE(d->Erste(2, false, false, W.mid(QStringLiteral(" WHERE ").size()), QString()));
        EXPECT_EQ(d->getPRec(true)->i32(15), 2);
        EXPECT_EQ(d->query().rowCount(), 1);
        EXPECT_TRUE(rec.fehler.isEmpty()) << rec.fehler.join(QLatin1Char('\n')).toStdString();
    }
}

// Our connection reads the file through a memory mapping and without the library's own locking (the program
// uses each connection from one thread). What another connection writes, also past the end of the file as it
// was when mapped, and rows it rewrites, must still be read as they are in the file.
TEST_F(SqliteSafety, AMappedConnectionReadsWhatAnotherConnectionWrote)
{
    TSqLiteDriver* d = probe();
    ASSERT_NE(d, nullptr);
    SqlConnectionPtr con = d->connection();
    EXPECT_EQ(sqlite3_db_mutex(con->handle()), nullptr);
    auto zahl = [&](const QString& sql) {
        sqlite3_stmt* st = con->prepare(sql);
        qint64 r = -1;
        if (st && sqlite3_step(st) == SQLITE_ROW) r = sqlite3_column_int64(st, 0);
        if (st) sqlite3_reset(st);
        return r;
    };
    EXPECT_GT(zahl(QStringLiteral("PRAGMA mmap_size;")), 0);
    ASSERT_TRUE(addProbe(d, QStringLiteral("A1"), 1));
    ASSERT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM PROBE")), 1);

    Fremd fremd(con->fileName());
    ASSERT_EQ(fremd.exec("CREATE TABLE GROSS (n INTEGER, b BLOB);"), SQLITE_OK);
    ASSERT_EQ(fremd.exec("WITH RECURSIVE z(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM z WHERE n < 3000) "
                         "INSERT INTO GROSS SELECT n, zeroblob(1000) FROM z;"),
              SQLITE_OK);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM GROSS")), 3000);
    EXPECT_EQ(zahl(QStringLiteral("SELECT SUM(length(b)) FROM GROSS")), 3000000);
    ASSERT_EQ(fremd.exec("UPDATE GROSS SET n = n * 2; DELETE FROM GROSS WHERE n > 4000;"), SQLITE_OK);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM GROSS")), 2000);
    EXPECT_EQ(zahl(QStringLiteral("SELECT SUM(n) FROM GROSS")), 2001000 * 2);
    ASSERT_TRUE(addProbe(d, QStringLiteral("A2"), 2));
    EXPECT_EQ(fremd.zahl("SELECT COUNT(*) FROM PROBE"), 2);
}

TEST(SqlLiteral, QuotesAndNul)
{
    EXPECT_EQ(sqlLiteral(QString()), QStringLiteral("''"));
    EXPECT_EQ(sqlLiteral(QStringLiteral("O'B")), QStringLiteral("'O''B'"));
    EXPECT_EQ(sqlLiteral(QStringLiteral("A") + QChar(0) + QStringLiteral("'")), QStringLiteral("('A'||char(0)||'''')"));
}
