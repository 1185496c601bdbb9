// Walks in key order page by page: every walk gives the rows of the whole order in the same order as one
// ORDER BY over the key and hrowID, forwards and backwards, from the first, the last and a row found by
// reference; with equal key values, NULL key values and keys with a descending column.
#include "storage_fixture.h"

#include <sqlite3.h>

namespace {

class SqliteKeyset : public StorageFixture
{
protected:
    TSqLiteDriver* d = nullptr;
    void SetUp() override
    {
        StorageFixture::SetUp();
        d = probe(QStringLiteral("PROBE"), eTreiberTabUserDaten,
                  {QStringLiteral("autore AUTOKEY"), QStringLiteral("Call,Nr"), QStringLiteral("Call,Nr DESC"),
                   QStringLiteral("Nr")});
        ASSERT_NE(d, nullptr);
        d->StartCache(true);
        // 260 rows, 13 calls of 20 rows each and every Nr twice: long runs of equal key values.
        for (int i = 1; i <= 260; ++i)
            ASSERT_TRUE(addProbe(d, QStringLiteral("C%1").arg(i % 13, 2, 10, QLatin1Char('0')), (i * 7) % 130));
        d->EndCache();
    }
    void sql(const QString& s) { d->connection()->exec(s); }
    // The whole order of a key as one statement gives it.
    std::vector<qint64> referenz(const char* order) { return referenzReihe(d, QString::fromLatin1(order)); }
    std::vector<qint64> vorwaerts(int key) { return walkVorwaerts(d, key, true); }
    std::vector<qint64> rueckwaerts(int key) { return walkRueckwaerts(d, key); }
};

struct KeysetFall
{
    int key;
    const char* order;
    const char* vorher; // SQL run on the filled table first
};

} // namespace

TEST_F(SqliteKeyset, WalksGiveTheWholeOrderInBothDirections)
{
    const KeysetFall faelle[] = {
        {2, "Call,Nr,hrowID", ""},
        {3, "Call,Nr DESC,hrowID", ""},
        {4, "Nr,hrowID", ""},
        // NULL key values sort first in ascending order and last in descending order.
        {2, "Call,Nr,hrowID",
         "UPDATE PROBE SET Call = NULL WHERE hrowID % 9 = 0; UPDATE PROBE SET Nr = NULL WHERE hrowID % 11 = 0;"},
        {3, "Call,Nr DESC,hrowID", ""},
        {4, "Nr,hrowID", ""},
    };
    for (const KeysetFall& f : faelle) {
        if (*f.vorher) sql(QString::fromLatin1(f.vorher));
        const std::vector<qint64> soll = referenz(f.order);
        ASSERT_EQ(soll.size(), 260u);
        EXPECT_EQ(vorwaerts(f.key), soll) << f.order << " forwards";
        EXPECT_EQ(rueckwaerts(f.key), soll) << f.order << " backwards";
    }
}

TEST_F(SqliteKeyset, TurningRoundMidWalkAndWalkingOnFromAReference)
{
    sql(QStringLiteral("UPDATE PROBE SET Call = NULL WHERE hrowID % 17 = 0;"));
    for (const KeysetFall& f : {KeysetFall{2, "Call,Nr,hrowID", ""}, KeysetFall{3, "Call,Nr DESC,hrowID", ""}}) {
        const std::vector<qint64> soll = referenz(f.order);
        // 120 rows forwards, then back to the first one: each step lands on the row before in key order.
        ASSERT_TRUE(d->Erste(f.key, false, true, QString(), QString()));
        for (int i = 1; i < 120; ++i)
            ASSERT_TRUE(d->Naechste(f.key));
        EXPECT_EQ(d->GetWorkRefNr(), soll[119]);
        for (int i = 118; i >= 0; --i) {
            ASSERT_TRUE(d->Vorige(f.key)) << i;
            ASSERT_EQ(d->GetWorkRefNr(), soll[size_t(i)]) << f.order << " at " << i;
        }
        EXPECT_FALSE(d->Vorige(f.key));
        // From a row found by reference, the rows after it and before it in key order.
        const size_t mitte = 137;
        ASSERT_TRUE(d->getrecbyrefnr(soll[mitte]));
        for (size_t i = mitte + 1; i < soll.size(); ++i) {
            ASSERT_TRUE(d->Naechste(f.key));
            ASSERT_EQ(d->GetWorkRefNr(), soll[i]) << f.order << " at " << i;
        }
        EXPECT_FALSE(d->Naechste(f.key));
        ASSERT_TRUE(d->getrecbyrefnr(soll[mitte]));
        for (size_t i = mitte; i-- > 0;) {
            ASSERT_TRUE(d->Vorige(f.key));
            ASSERT_EQ(d->GetWorkRefNr(), soll[i]) << f.order << " at " << i;
        }
    }
}

TEST_F(SqliteKeyset, PagesKeepTheSelectionsConditionAndCountTheRowsFetched)
{
    // Rows at or after "C05" in key 2, and a caller's own condition on another column.
    const std::vector<qint64> soll = referenz("Call,Nr,hrowID");
    std::vector<qint64> ist;
    for (bool ok = d->Search(2, QStringLiteral("C05"), false, false, QString()); ok; ok = d->Naechste(2)) {
        ist.push_back(d->GetWorkRefNr());
    }
    const std::vector<qint64> abC05(soll.end() - 160, soll.end()); // C05 to C12: 8 calls of 20 rows
    EXPECT_EQ(ist, abC05);
    rec.trace.clear();
    std::vector<qint64> gerade;
    for (bool ok = d->Erste(4, false, true, QStringLiteral("Nr % 2 = 0 OR Nr = 1"), QString()); ok;
         ok = d->Naechste(4)) {
        gerade.push_back(d->GetWorkRefNr());
        const int nr = d->getPRec(false)->i32(15);
        EXPECT_TRUE(nr % 2 == 0 || nr == 1) << nr;
    }
    EXPECT_EQ(gerade.size(), 132u); // Nr 0..128 even (65 values) and 1, twice each
    // Each page is bound by the key values of the row before it; the trace shows them and the rows so far.
    const QStringList seiten = rec.zeilen(QStringLiteral("naechste")).filter(QStringLiteral("SELECT"));
    ASSERT_EQ(seiten.size(), 3);
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("  -  100/")));
    EXPECT_TRUE(seiten[0].contains(
        QStringLiteral("WHERE (Nr % 2 = 0 OR Nr = 1) AND (Nr,hrowID) > (?,?) ORDER BY Nr,hrowID LIMIT 50 [")));
}

TEST_F(SqliteKeyset, PagesOfAKeyWhoseLastColumnRunsTheOtherWayAreFull)
{
    // Call ascending, Nr descending, one call and every Nr three times: a page of 50 rows ends inside a run of
    // equal key values as often as not. The next page goes on with the rest of that run and the rows after it in
    // one piece of 50 rows, where a page of the run's rest alone (one or two rows) would double the pages.
    sql(QStringLiteral("UPDATE PROBE SET Call = 'C00', Nr = hrowID / 3;"));
    const std::vector<qint64> soll = referenz("Call,Nr DESC,hrowID");
    ASSERT_EQ(soll.size(), 260u);
    rec.trace.clear();
    EXPECT_EQ(vorwaerts(3), soll);
    // After the first page (50 rows): four full pages, the last ten rows and the look past the end.
    EXPECT_EQ(rec.zeilen(QStringLiteral("naechste")).filter(QStringLiteral("SELECT")).size(), 6);
    EXPECT_EQ(rueckwaerts(3), soll);
}
