// Paging walks and the held rows of a query slot: one prepared page statement per walk, values that stay
// right while the slot reuses its storage, parameters, column layouts and the append that fails.
#include "storage_fixture.h"

#include <sqlite3.h>

using SqlitePaging = StorageFixture;

namespace {

QString callVon(int i)
{
    // Texts of changing length, some not plain ASCII, one empty: the held texts are rewritten in place.
    switch (i % 5) {
    case 0:
        return QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0'));
    case 1:
        return QStringLiteral("Köln%1").arg(i, 4, 10, QLatin1Char('0'));
    case 2:
        return QStringLiteral("L%1XYZW").arg(i, 4, 10, QLatin1Char('0'));
    case 3:
        return QStringLiteral("M%1").arg(i, 4, 10, QLatin1Char('0'));
    default:
        return QStringLiteral("N%1ß").arg(i, 4, 10, QLatin1Char('0'));
    }
}

void fuelleMitCalls(TSqLiteDriver* d, int n)
{
    d->StartCache(true);
    for (int i = 1; i <= n; ++i)
        ASSERT_TRUE(StorageFixture::addProbeStatic(d, callVon(i), i));
    d->EndCache();
}

int anzahlAnweisungen(TSqLiteDriver* d)
{
    int n = 0;
    for (sqlite3_stmt* st = sqlite3_next_stmt(d->connection()->handle(), nullptr); st;
         st = sqlite3_next_stmt(d->connection()->handle(), st))
        ++n;
    return n;
}

} // namespace

TEST_F(SqlitePaging, WalkRunsOnePreparedPageStatementAndReadsEveryRowRight)
{
    TSqLiteDriver* d = probe();
    fuelleMitCalls(d, 260);
    // Key 1 (the autokey) walks in the order of the numbers.
    ASSERT_TRUE(d->Erste(1, false, true, QString(), QString()));
    const int vorher = anzahlAnweisungen(d);
    int n = 0;
    QString vorigerCall;
    QVariant vorigerWert;
    do {
        ++n;
        ASSERT_EQ(d->getPRec(false)->i32(15), n);
        EXPECT_EQ(d->workBuffer().shortString(4, 10), callVon(n));
        EXPECT_EQ(d->felder().getWert(QStringLiteral("Call")), callVon(n));
        EXPECT_EQ(d->felder().getWert(QStringLiteral("Nr")), QString::number(n));
        EXPECT_EQ(d->felder().getWert(QStringLiteral("hrowID")), QString::number(n));
        // Copies taken from the row before keep their values when the slot reads the next row or page.
        if (n > 1) {
            EXPECT_EQ(vorigerCall, callVon(n - 1));
            EXPECT_EQ(vorigerWert.toString(), callVon(n - 1));
        }
        vorigerCall = d->felder().getWert(QStringLiteral("Call"));
        vorigerWert = d->query().fieldValue(QStringLiteral("Call"));
    } while (d->Naechste(1));
    EXPECT_EQ(n, 260);
    // Five further pages, one statement: the page window is bound, not written into the text.
    EXPECT_EQ(anzahlAnweisungen(d) - vorher, 1);
}

// A walk that reads rows for their record alone (the mapper asks for one column) leaves the other field values
// owed. Whenever they are asked for they are those of the row read last: also after the walk stepped on
// without reading, within the page and onto the next page, and when that row is written.
TEST_F(SqlitePaging, OwedFieldValuesAreThoseOfTheRowReadLast)
{
    const FelderZuordnenProc nurNummer = [](ByteRecord& b, TSqliteFelder& f, bool inBuffer, TSqLiteDriver* drv) {
        if (inBuffer)
            b.setI32(0, drv->feldWert(f.indexOf(QStringLiteral("autore"))).toInt());
        else
            probeZuordnen(b, f, false, drv);
    };
    TSqLiteDriver* d = probe(QStringLiteral("PROBE"), eTreiberTabUserDaten,
                             {QStringLiteral("autore AUTOKEY"), QStringLiteral("Call,Nr")}, nurNummer);
    fuelleMitCalls(d, 130);
    auto call = [&] { return d->felder().getWert(QStringLiteral("Call")); };
    ASSERT_TRUE(d->Erste(1, false, true, QString(), QString()));
    for (int n = 1; n <= 130; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(d->getPRec(false)->i32(0), n);
        EXPECT_TRUE(d->felder().schuldet());
        // Rows 20 (within the first page) and 50 (its last row): the walk steps on, then the values are asked.
        if (n == 20 || n == 50) {
            ASSERT_TRUE(d->Naechste(1));
            EXPECT_EQ(call(), callVon(n));
            EXPECT_EQ(d->felder().getWert(QStringLiteral("Nr")), QString::number(n));
            ASSERT_EQ(d->getPRec(false)->i32(0), ++n);
        }
        if (n % 9 == 0) {
            EXPECT_EQ(call(), callVon(n));
            EXPECT_EQ(d->felder().getWert(QStringLiteral("hrowID")), QString::number(n));
            EXPECT_FALSE(d->felder().schuldet());
        }
        if (n == 90) {
            // The row read last is the row written.
            d->getPRec(false)->setShortString(4, 10, QStringLiteral("DL0NEU"));
            ASSERT_TRUE(d->Change(0, false));
        }
        if (n < 130) ASSERT_TRUE(d->Naechste(1));
    }
    ASSERT_TRUE(d->getrecbyrefnr(90));
    EXPECT_EQ(d->getPRec(false)->shortString(4, 10), QStringLiteral("DL0NEU"));
    EXPECT_EQ(d->felder().getWert(QStringLiteral("Nr")), QStringLiteral("90"));
    for (int n : {89, 91}) {
        ASSERT_TRUE(d->getrecbyrefnr(n));
        EXPECT_EQ(d->getPRec(false)->shortString(4, 10), callVon(n));
    }
    EXPECT_TRUE(rec.fehler.isEmpty()) << rec.fehler.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SqlitePaging, PagesOfAKeyConditionKeepItsParameters)
{
    TSqLiteDriver* d = probe();
    fuelleMitCalls(d, 200);
    // The rows at or after "L" in key 2: every page repeats the condition with its bound value.
    ASSERT_TRUE(d->Search(2, QStringLiteral("L"), false, false, QString()));
    int n = 1;
    QString vorher = d->felder().getWert(QStringLiteral("Call"));
    d->getPRec(false);
    vorher = d->felder().getWert(QStringLiteral("Call"));
    EXPECT_TRUE(vorher.startsWith(QLatin1Char('L')));
    while (d->Naechste(2)) {
        d->getPRec(false);
        const QString c = d->felder().getWert(QStringLiteral("Call"));
        EXPECT_GE(c.compare(vorher, Qt::CaseInsensitive), 0) << c.toStdString();
        EXPECT_GE(c.compare(QStringLiteral("L"), Qt::CaseInsensitive), 0) << c.toStdString();
        vorher = c;
        ++n;
    }
    EXPECT_EQ(n, 120); // the calls beginning with L, M and N
}

TEST_F(SqlitePaging, ChangedColumnLayoutIsReadByName)
{
    TSqLiteDriver* d = probe();
    fuelleMitCalls(d, 3);
    // Columns in another order than the table's: each column value still comes from its own field.
    ASSERT_TRUE(d->Erste(1, false, false, QString(), QStringLiteral("Rec,Nr,Call,hrowID")));
    ASSERT_TRUE(d->Naechste(1));
    d->getPRec(true);
    EXPECT_EQ(d->felder().getWert(QStringLiteral("Nr")), QStringLiteral("2"));
    EXPECT_EQ(d->felder().getWert(QStringLiteral("Call")), callVon(2));
    // Back to all columns in table order.
    ASSERT_TRUE(d->Erste(1, false, true, QString(), QString()));
    d->getPRec(true);
    EXPECT_EQ(d->felder().getWert(QStringLiteral("Nr")), QStringLiteral("1"));
    EXPECT_EQ(d->felder().getWert(QStringLiteral("Call")), callVon(1));
    EXPECT_EQ(d->workBuffer().i32(15), 1);
}

TEST_F(SqlitePaging, LargeResultThenPage)
{
    TSqLiteDriver* d = probe();
    fuelleMitCalls(d, 1200);
    // All rows at once, then a page: the held storage is given back and built again without stale values.
    ASSERT_TRUE(d->Erste(1, false, false, QString(), QString()));
    EXPECT_EQ(d->RecordCount(), 1200);
    ASSERT_TRUE(d->Search(2, QStringLiteral("M"), false, false, QString()));
    EXPECT_EQ(d->RecordCount(), 50);
    d->getPRec(false);
    EXPECT_TRUE(d->felder().getWert(QStringLiteral("Call")).startsWith(QLatin1Char('M')));
    EXPECT_EQ(d->workBuffer().shortString(4, 10), d->felder().getWert(QStringLiteral("Call")));
}

TEST(QuerySlotParams, PositionalValuesGoToTheLastNamelessParameters)
{
    auto con = std::make_shared<SqlConnection>();
    con->open(QStringLiteral(":memory:"));
    QuerySlot q(con);
    q.setSql(QStringLiteral("SELECT ?, :a, ?, ?;"));
    q.setParam(QStringLiteral("a"), 5);
    q.setPositional({QVariant(7), QVariant(8)});
    q.open();
    ASSERT_TRUE(q.hasRow());
    EXPECT_TRUE(q.fieldValue(0).isNull()); // a "?" before them stays NULL
    EXPECT_EQ(q.fieldValue(1).toInt(), 5);
    EXPECT_EQ(q.fieldValue(2).toInt(), 7);
    EXPECT_EQ(q.fieldValue(3).toInt(), 8);
    // The same text keeps them; another text forgets them.
    q.setSql(QStringLiteral("SELECT ?, :a, ?, ?;"));
    q.open();
    EXPECT_EQ(q.fieldValue(3).toInt(), 8);
    q.setSql(QStringLiteral("SELECT ?, :a;"));
    q.open();
    EXPECT_TRUE(q.fieldValue(0).isNull());
    EXPECT_EQ(q.fieldValue(1).toInt(), 5);
}

TEST(QuerySlotRows, FailedAppendLeavesTheHeldRowsAsTheyWere)
{
    auto con = std::make_shared<SqlConnection>();
    con->open(QStringLiteral(":memory:"));
    con->exec(QStringLiteral("CREATE TABLE t (hrowID INTEGER PRIMARY KEY, k TEXT UNIQUE, x REAL, b BLOB);"
                             "INSERT INTO t (k, x, b) VALUES ('a', 1.5, x'0102'), ('b', NULL, x''), ('c', -2, NULL);"));
    QuerySlot q(con);
    q.setSql(QStringLiteral("SELECT * FROM t ORDER BY k;"));
    q.open();
    ASSERT_EQ(q.rowCount(), 3);
    q.append();
    q.setFieldValue(QStringLiteral("k"), QStringLiteral("b"));
    EXPECT_THROW(q.post(QStringLiteral("t")), SqlError);
    ASSERT_EQ(q.rowCount(), 3);
    const char* ks[] = {"a", "b", "c"};
    for (int r = 0; r < 3; ++r) {
        q.moveTo(r);
        EXPECT_EQ(q.fieldValue(QStringLiteral("k")).toString(), QString::fromLatin1(ks[r]));
        EXPECT_EQ(q.fieldValue(QStringLiteral("hrowID")).toLongLong(), r + 1);
    }
    q.moveTo(0);
    EXPECT_EQ(q.fieldValue(QStringLiteral("x")).typeId(), QMetaType::Double);
    EXPECT_EQ(q.fieldValue(QStringLiteral("b")).toByteArray(), QByteArray("\x01\x02", 2));
    q.moveTo(1);
    EXPECT_TRUE(q.fieldValue(QStringLiteral("x")).isNull());
    EXPECT_EQ(q.fieldValue(QStringLiteral("b")).typeId(), QMetaType::QByteArray);
    // A good append takes its new hrowID, and the set value reads back as it was given.
    q.append();
    q.setFieldValue(QStringLiteral("k"), QStringLiteral("d"));
    q.post(QStringLiteral("t"));
    EXPECT_EQ(q.rowCount(), 4);
    EXPECT_EQ(q.fieldValue(QStringLiteral("hrowID")).toLongLong(), 4);
    EXPECT_EQ(q.fieldValue(QStringLiteral("k")).toString(), QStringLiteral("d"));
    EXPECT_TRUE(q.locate(2));
    EXPECT_EQ(q.fieldValue(QStringLiteral("k")).toString(), QStringLiteral("b"));
}
