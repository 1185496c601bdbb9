// Walks over a whole table: every key order with long runs of equal key values, all rows at once and page by
// page; what a walk costs by the query slot's counters (rows read, SQLite's steps, rows held at one time); and
// the rows of a walk over all rows, which stay those of its start while the table changes under it.
#include "storage_fixture.h"

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

class SqliteDurchlauf : public StorageFixture
{
protected:
    TSqLiteDriver* d = nullptr;
    void SetUp() override
    {
        StorageFixture::SetUp();
        d = probe(QStringLiteral("PROBE"), eTreiberTabUserDaten,
                  {QStringLiteral("autore AUTOKEY"), QStringLiteral("Call,Nr"), QStringLiteral("Call,Nr DESC"),
                   QStringLiteral("Nr"), QStringLiteral("Call")});
        ASSERT_NE(d, nullptr);
    }
    // Rows ab+1 .. bis: calls calls and nummern numbers in turn, so that every key has long runs of equal values.
    void fuelle(TSqLiteDriver* t, int ab, int bis, int calls = 4, int nummern = 7)
    {
        t->StartCache(true);
        for (int i = ab + 1; i <= bis; ++i)
            ASSERT_TRUE(addProbe(t, QStringLiteral("C%1").arg(i % calls), i % nummern));
        t->EndCache();
    }
    void sql(const QString& s) { d->connection()->exec(s); }
    std::vector<qint64> referenz(const QString& order) { return referenzReihe(d, order); }
    std::vector<qint64> vorwaerts(TSqLiteDriver* t, int key, bool seiten) { return walkVorwaerts(t, key, seiten); }
    std::vector<qint64> rueckwaerts(int key) { return walkRueckwaerts(d, key); }
};

struct Ordnung
{
    int key;
    const char* order;
};

const Ordnung kOrdnungen[] = {
    {1, "hrowID"}, {2, "Call,Nr,hrowID"}, {3, "Call,Nr DESC,hrowID"}, {4, "Nr,hrowID"}, {5, "Call,hrowID"},
};

} // namespace

TEST_F(SqliteDurchlauf, EveryKeyOrderWithLongRunsOfEqualValuesAndNulls)
{
    fuelle(d, 0, 700);
    for (const char* vorher : {"", "UPDATE PROBE SET Call = NULL WHERE hrowID % 9 = 0; "
                                   "UPDATE PROBE SET Nr = NULL WHERE hrowID % 11 = 0;"}) {
        if (*vorher) sql(QString::fromLatin1(vorher));
        for (const Ordnung& o : kOrdnungen) {
            const std::vector<qint64> soll = referenz(QString::fromLatin1(o.order));
            ASSERT_EQ(soll.size(), 700u);
            EXPECT_EQ(vorwaerts(d, o.key, false), soll) << o.order << " all rows " << vorher;
            EXPECT_EQ(vorwaerts(d, o.key, true), soll) << o.order << " pages " << vorher;
            EXPECT_EQ(rueckwaerts(o.key), soll) << o.order << " backwards " << vorher;
        }
    }
}

TEST_F(SqliteDurchlauf, AWalkReadsEachRowOnceAndHoldsOnePieceOfAllRows)
{
    fuelle(d, 0, 1200);
    for (const Ordnung& o : kOrdnungen)
        for (bool seiten : {false, true}) {
            d->query().zaehlerNullen();
            ASSERT_EQ(vorwaerts(d, o.key, seiten).size(), 1200u) << o.order;
            const QuerySlot::Zaehler& z = d->query().zaehler();
            // Rows read per row handed out: one.
            EXPECT_EQ(z.zeilen, 1200) << o.order << (seiten ? " pages" : " all rows");
            // All rows at once are read a piece at a time: the walk never holds the whole table.
            EXPECT_LE(z.gehaltenMax, seiten ? 50 : 256) << o.order << (seiten ? " pages" : " all rows");
        }
}

TEST_F(SqliteDurchlauf, TheStepsOfAWalkPerRowStayTheSameWhenTheTableGrows)
{
    // SQLite's steps count the rows it reads and passes over too: a page that had to pass over the rows of a run
    // before it would cost more per row the longer the runs grow. Two calls and three numbers: every key but the
    // autokey has runs of more than a page at either size.
    std::map<std::pair<int, bool>, double> proZeile;
    for (int n : {600, 3000}) {
        fuelle(d, n == 600 ? 0 : 600, n, 2, 3);
        for (const Ordnung& o : kOrdnungen)
            for (bool seiten : {false, true}) {
                d->query().zaehlerNullen();
                ASSERT_EQ(vorwaerts(d, o.key, seiten).size(), size_t(n));
                const double jeZeile = double(d->query().zaehler().schritte) / n;
                auto [it, neu] = proZeile.try_emplace({o.key, seiten}, jeZeile);
                if (!neu)
                    EXPECT_LE(jeZeile, it->second * 1.3)
                        << o.order << (seiten ? " pages" : " all rows") << ": " << it->second << " steps a row at 600";
            }
    }
}

TEST_F(SqliteDurchlauf, AllRowsKeepTheRowsOfTheWalksStartWhileTheTableChanges)
{
    fuelle(d, 0, 1000);
    TSqLiteDriver* d2 = probe(QStringLiteral("PROBE"), eTreiberTabUserDaten,
                              {QStringLiteral("autore AUTOKEY"), QStringLiteral("Call,Nr")});
    ASSERT_NE(d2, nullptr);
    struct Fall
    {
        const char* was;
        int nach; // rows walked before the change (the first piece holds 256 rows at most)
        std::function<void()> aendern;
    };
    const Fall faelle[] = {
        {"a row added by another table object", 400, [&] { ASSERT_TRUE(addProbe(d2, QStringLiteral("A0"), 0)); }},
        {"rows deleted through the connection", 400, [&] { sql(QStringLiteral("DELETE FROM PROBE WHERE Nr = 3;")); }},
        {"rows changed in the first piece", 10,
         [&] { sql(QStringLiteral("UPDATE PROBE SET Call = 'A' WHERE hrowID % 2 = 0;")); }},
        {"a write in a transaction rolled back", 700,
         [&] {
             d2->StartCache(true);
             ASSERT_TRUE(addProbe(d2, QStringLiteral("A1"), 1));
             d2->VerwerfeCache();
         }},
    };
    for (const Fall& f : faelle) {
        const std::vector<qint64> soll = referenz(QStringLiteral("Call,Nr"));
        QHash<qint64, QString> calls;
        sqlite3_stmt* st = d->connection()->prepare(QStringLiteral("SELECT hrowID, Call FROM PROBE;"));
        while (sqlite3_step(st) == SQLITE_ROW)
            calls.insert(sqlite3_column_int64(st, 0),
                         QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
        sqlite3_reset(st);
        std::vector<qint64> ist;
        for (bool ok = d->Erste(2, false, false, QString(), QString()); ok; ok = d->Naechste(2)) {
            ist.push_back(d->GetWorkRefNr());
            // The row's values are those it had when the walk began.
            d->getPRec(false);
            EXPECT_EQ(d->felder().getWert(QStringLiteral("Call")), calls.value(ist.back())) << f.was;
            if (int(ist.size()) == f.nach) f.aendern();
        }
        EXPECT_EQ(ist, soll) << f.was;
    }
}

TEST_F(SqliteDurchlauf, TwoWalksOfTheSameStatementSideBySide)
{
    fuelle(d, 0, 900);
    TSqLiteDriver* d2 = probe(QStringLiteral("PROBE"), eTreiberTabUserDaten,
                              {QStringLiteral("autore AUTOKEY"), QStringLiteral("Call,Nr")});
    ASSERT_NE(d2, nullptr);
    const std::vector<qint64> soll = referenz(QStringLiteral("Call,Nr"));
    // Step by step in turn, and a whole inner walk now and then: each goes on where it stood.
    d->InitQuery(1);
    std::vector<qint64> a, b;
    bool okA = d->Erste(2, false, false, QString(), QString());
    bool okB = d2->Erste(2, false, false, QString(), QString());
    while (okA || okB) {
        if (okA) {
            a.push_back(d->GetWorkRefNr());
            okA = d->Naechste(2);
        }
        if (okB) {
            b.push_back(d2->GetWorkRefNr());
            if (b.size() % 300 == 0) {
                // Another slot of the same table object, the same statement once more.
                d->setAktFDQuery(1);
                EXPECT_EQ(vorwaerts(d, 2, false), soll);
                d->setAktFDQuery(0);
            }
            okB = d2->Naechste(2);
        }
    }
    EXPECT_EQ(a, soll);
    EXPECT_EQ(b, soll);
}

TEST_F(SqliteDurchlauf, StepsBackCountsAndStartsAgainOverTheWholeResult)
{
    fuelle(d, 0, 1000);
    const std::vector<qint64> soll = referenz(QStringLiteral("Call,Nr"));
    ASSERT_TRUE(d->Erste(2, false, false, QString(), QString()));
    for (int i = 1; i < 600; ++i)
        ASSERT_TRUE(d->Naechste(2));
    EXPECT_EQ(d->GetWorkRefNr(), soll[599]);
    // Back across the start of the piece held now.
    for (int i = 598; i >= 400; --i) {
        ASSERT_TRUE(d->Vorige(2));
        ASSERT_EQ(d->GetWorkRefNr(), soll[size_t(i)]);
    }
    // The count of the fetched rows is that of the whole selection; the walk goes on where it stood.
    EXPECT_EQ(d->RecordCount(), 1000);
    ASSERT_TRUE(d->Naechste(2));
    EXPECT_EQ(d->GetWorkRefNr(), soll[401]);
    // The same selection again stands on its first row.
    ASSERT_TRUE(d->Erste(2, false, false, QString(), QString()));
    EXPECT_EQ(d->GetWorkRefNr(), soll[0]);
    for (int i = 1; i < 700; ++i)
        ASSERT_TRUE(d->Naechste(2));
    EXPECT_EQ(d->GetWorkRefNr(), soll[699]);
    ASSERT_TRUE(d->Erste(2, false, false, QString(), QString()));
    EXPECT_EQ(d->GetWorkRefNr(), soll[0]);
    // A row found by its number among all rows, and the walk on from it.
    qint64 ref = soll[800];
    QString ks;
    ASSERT_TRUE(d->FindKeyAndRef(2, ref, ks, 0));
    EXPECT_EQ(d->GetWorkRefNr(), soll[800]);
    ASSERT_TRUE(d->Naechste(2));
    EXPECT_EQ(d->GetWorkRefNr(), soll[801]);
    EXPECT_TRUE(d->felder().getWert(QStringLiteral("Call")).startsWith(QLatin1Char('C')));
}
