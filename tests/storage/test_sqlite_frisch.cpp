// Held rows never outlive a write: a query slot answers a repeated statement from the rows it holds only
// while the database stands where it stood when they were read.
#include "storage_fixture.h"

#include <sqlite3.h>

namespace {

class SqliteFrisch : public StorageFixture
{
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        a = probe();
        b = probe(); // a second table object on the same table and connection
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->connection(), b->connection());
        ASSERT_TRUE(addProbe(a, QStringLiteral("DL5MMM"), 5));
    }
    static int nr(TSqLiteDriver* d) { return d->getPRec(true)->i32(15); }
    // The duplicate look of a call the contest log runs: the same text each time.
    static bool gibtEs(TSqLiteDriver* d, const QString& call)
    {
        return d->DoSQL(QStringLiteral("SELECT * FROM PROBE WHERE Call='") + call + QStringLiteral("' LIMIT 1"));
    }
    // The first row in the order of Call,Nr.
    static int ersteNr(TSqLiteDriver* d) { return d->Erste(2, true, false, QString(), QString()) ? nr(d) : -1; }

    TSqLiteDriver* a = nullptr;
    TSqLiteDriver* b = nullptr;
};

} // namespace

TEST_F(SqliteFrisch, RepeatedLookSeesRowsWrittenDeletedAndChangedThroughAnotherTableObject)
{
    ASSERT_FALSE(gibtEs(a, QStringLiteral("DL1ABC")));
    ASSERT_TRUE(addProbe(b, QStringLiteral("DL1ABC"), 1));
    EXPECT_TRUE(gibtEs(a, QStringLiteral("DL1ABC"))) << "a duplicate added through another table object";

    ASSERT_TRUE(b->Finde(2, QStringLiteral("DL1ABC"), true, false, QString()));
    ASSERT_TRUE(b->Loesche(false, 2));
    EXPECT_FALSE(gibtEs(a, QStringLiteral("DL1ABC"))) << "its QSO was deleted";

    ASSERT_TRUE(addProbe(b, QStringLiteral("DL1ABC"), 1));
    ASSERT_TRUE(gibtEs(a, QStringLiteral("DL1ABC")));
    EXPECT_EQ(b->DoExecuteSQL(QStringLiteral("UPDATE PROBE SET Call='DL1ABD' WHERE Call='DL1ABC'")), 1);
    EXPECT_FALSE(gibtEs(a, QStringLiteral("DL1ABC"))) << "its QSO's call was changed";
    EXPECT_TRUE(gibtEs(a, QStringLiteral("DL1ABD")));
    EXPECT_TRUE(rec.fehler.isEmpty()) << rec.fehler.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SqliteFrisch, FirstRowAndCountsFollowWritesThroughAnotherTableObject)
{
    EXPECT_EQ(ersteNr(a), 5);
    EXPECT_EQ(a->zaehle(QString(), QStringLiteral("*")), 1);
    EXPECT_EQ(a->UsedKeys(2), 1);
    ASSERT_TRUE(addProbe(b, QStringLiteral("AA1AA"), 9));
    EXPECT_EQ(ersteNr(a), 9);
    EXPECT_EQ(a->zaehle(QString(), QStringLiteral("*")), 2);
    EXPECT_EQ(a->UsedKeys(2), 2);
    // A positioning by reference inside the held rows finds the row as it is now.
    ASSERT_TRUE(a->Erste(2, false, false, QString(), QString()));
    const qint64 ref = a->GetWorkRefNr();
    EXPECT_EQ(b->DoExecuteSQL(QStringLiteral("UPDATE PROBE SET Nr=77 WHERE hrowID=%1").arg(ref)), 1);
    a->Locatestattselect = true;
    ASSERT_TRUE(a->getrecbyrefnr(ref));
    EXPECT_EQ(a->query().fieldValue(a->query().fieldIndex(QStringLiteral("Nr"))).toInt(), 77);
}

TEST_F(SqliteFrisch, UnchangedDatabaseStillAnswersFromTheHeldRows)
{
    ASSERT_TRUE(gibtEs(a, QStringLiteral("DL5MMM")));
    const auto stand = a->connection()->stand();
    EXPECT_TRUE(gibtEs(a, QStringLiteral("DL5MMM")));
    EXPECT_TRUE(gibtEs(a, QStringLiteral("DL5MMM")));
    EXPECT_EQ(a->connection()->stand(), stand);
}

TEST_F(SqliteFrisch, RolledBackWriteIsNotSeenAgain)
{
    a->StartCache(true);
    ASSERT_TRUE(addProbe(a, QStringLiteral("DL9ZZZ"), 9));
    ASSERT_TRUE(gibtEs(b, QStringLiteral("DL9ZZZ")));
    a->RollbackCache();
    EXPECT_FALSE(gibtEs(b, QStringLiteral("DL9ZZZ")));
}

TEST_F(SqliteFrisch, CommitOfAnotherConnectionToTheSameFileIsSeen)
{
    ASSERT_FALSE(gibtEs(a, QStringLiteral("OK1XYZ")));
    EXPECT_EQ(ersteNr(a), 5);
    sqlite3* andere = nullptr;
    ASSERT_EQ(sqlite3_open(a->connection()->fileName().toUtf8().constData(), &andere), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(andere, "INSERT INTO PROBE (Call, Nr) VALUES ('OK1XYZ', 2), ('AA0AA', 3);", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(andere);
    EXPECT_TRUE(gibtEs(a, QStringLiteral("OK1XYZ")));
    ASSERT_TRUE(a->Erste(2, true, false, QString(), QString()));
    EXPECT_EQ(a->query().fieldValue(a->query().fieldIndex(QStringLiteral("Call"))).toString(), QStringLiteral("AA0AA"));
}
