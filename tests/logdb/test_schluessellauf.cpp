// The walk of the QSO table that its caller steps: the rows, their order and their images as the walk by callback
// gives them, in every key order; several at once, each on its own statement; a key or a table that cannot be
// walked tells so instead of answering an empty log.
#include "contest_db_fixture.h"
#include "logdb/ContestQSOTabelle.h"
#include "logdb/dbContest.h"

namespace {

class SchluessellaufTest : public ContestDb
{
protected:
    // The images of a stepped walk, with the number of each.
    static std::vector<QByteArray> gestuft(ContestQSOTabelle& t, int key)
    {
        std::vector<QByteArray> v;
        ContestQSOTabelle::Schluessellauf lauf(t, key);
        TContLog q;
        while (lauf.naechste(q))
            v.push_back(q.bytes());
        EXPECT_FALSE(lauf.fehler()) << "key " << key;
        return v;
    }
};

TEST_F(SchluessellaufTest, StepsTheRowsTheCallbackWalkGivesInEveryKeyOrder)
{
    TdbContest log(enumContest::eContestQSO, 2);
    // Equal dates and times and calls of different case: the record numbers order them.
    const char* calls[] = {"DL1AB", "dl1ab", "OK2XY", "DL1AB", "HB9Z", "ok2xy"};
    for (int i = 0; i < 18; ++i)
        qso(log, QString::fromLatin1(calls[i % 6]), tagNr(2026, 12, 5 + (i * 5) % 3), 3600 * ((i * 7) % 4),
            i % 2 ? 'b' : 'c', QStringLiteral("CW"));
    ContestQSOTabelle t(2);
    ASSERT_TRUE(t.offen());
    for (int key = 1; key <= int(contestdb::schluessel(enumContest::eContestQSO).size()); ++key) {
        std::vector<QByteArray> rueckruf;
        const bool geht = t.alleNachSchluessel(key, [&](TContLog& q) {
            rueckruf.push_back(q.bytes());
            return true;
        });
        ASSERT_TRUE(geht) << "key " << key;
        ASSERT_EQ(rueckruf.size(), 18u) << "key " << key;
        EXPECT_EQ(gestuft(t, key), rueckruf) << "key " << key;
    }

    // Two walks at once, the second one started after the first has stepped.
    ContestQSOTabelle::Schluessellauf a(t, 1), b(t, 6);
    TContLog qa, qb;
    int n = 0;
    while (a.naechste(qa)) {
        ASSERT_TRUE(b.naechste(qb));
        ++n;
    }
    EXPECT_FALSE(b.naechste(qb));
    EXPECT_EQ(n, 18);
    EXPECT_FALSE(a.fehler());
    EXPECT_FALSE(b.fehler());
}

TEST_F(SchluessellaufTest, AKeyOrATableThatCannotBeWalkedIsAnError)
{
    TdbContest log(enumContest::eContestQSO, 2);
    ContestQSOTabelle t(2);
    ContestQSOTabelle ohneTabelle(77);
    const auto fehlt = [](ContestQSOTabelle& tabelle, int key) {
        ContestQSOTabelle::Schluessellauf lauf(tabelle, key);
        TContLog q;
        EXPECT_TRUE(lauf.fehler()) << "key " << key;
        EXPECT_FALSE(lauf.naechste(q)) << "key " << key;
    };
    fehlt(t, 0);
    fehlt(t, 999);
    fehlt(ohneTabelle, 1);
    // An empty log is no error.
    ContestQSOTabelle::Schluessellauf leer(t, 1);
    TContLog q;
    EXPECT_FALSE(leer.naechste(q));
    EXPECT_FALSE(leer.fehler());
}

} // namespace
