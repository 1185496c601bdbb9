// The gap test of the record numbers in one query, against the walk it replaces: upwards from 0, a gap is a
// number more than one above the number before it.
#include "contest_db_fixture.h"
#include "logdb/ContestQSOTabelle.h"
#include "logdb/dbContest.h"

namespace {

class QsoNummernTest : public ContestDb
{
};

TEST_F(QsoNummernTest, AGapIsFoundExactlyWhereTheWalkFromZeroFindsOne)
{
    struct Fall
    {
        QList<int> nummern;
        bool ohneLuecke;
    };
    const Fall faelle[] = {
        {{}, true},         {{1}, true},         {{1, 2, 3}, true},     {{2}, false},
        {{2, 3, 4}, false}, {{1, 3}, false},     {{1, 2, 4}, false},    {{0, 1, 2}, true},
        {{-1, 0, 1}, true}, {{-2, 0, 1}, false}, {{1, 2, 3, 5}, false},
    };
    TdbContest log(enumContest::eContestQSO, 1);
    qso(log, QStringLiteral("DL1A"), tagNr(2026, 6, 6), 100, 'd', QStringLiteral("CW"));
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, 1);
    for (const Fall& f : faelle) {
        ASSERT_TRUE(ausfuehren(QStringLiteral("DELETE FROM %1").arg(tab)));
        for (int n : f.nummern)
            ASSERT_TRUE(ausfuehren(QStringLiteral("INSERT INTO %1 (hrowID, Call) VALUES (%2, 'X')").arg(tab).arg(n)));
        ContestQSOTabelle t(1);
        bool ohne = !f.ohneLuecke;
        EXPECT_TRUE(t.ohneLuecke(ohne));
        QStringList text;
        for (int n : f.nummern)
            text << QString::number(n);
        EXPECT_EQ(ohne, f.ohneLuecke) << text.join(u',').toStdString();
    }
}

} // namespace
