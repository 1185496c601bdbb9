// The number of QSOs of a log and the band of its last QSO, as the opening reads them without a pass over the
// rows, against what a plain count and a read of the last row give.
#include "contest_db_fixture.h"
#include "logdb/ContestQSOTabelle.h"
#include "logdb/dbContest.h"

namespace {

class LogStandTest : public ContestDb
{
};

TEST_F(LogStandTest, TheCountAndTheLastBandAreThoseOfTheLog)
{
    struct Fall
    {
        const char* baender; // the bands of the QSOs added, in order ('-': a row without a band)
        int geloescht;       // QSOs deleted afterwards, from the end
        char letztes;        // the band of the last QSO then (0: none)
    };
    const Fall faelle[] = {
        {"", 0, 0}, {"k", 0, 'k'}, {"kkad", 0, 'd'}, {"kkad", 1, 'a'}, {"ad-", 0, 0}, {"-a", 0, 'a'}, {"ab", 2, 0},
    };
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, 1);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.baender) + " minus " + std::to_string(f.geloescht));
        TdbContest log(enumContest::eContestQSO, 1);
        ASSERT_TRUE(ausfuehren(QStringLiteral("DELETE FROM %1").arg(tab)));
        QList<int32_t> nummern;
        for (int i = 0; f.baender[i]; ++i) {
            const char b = f.baender[i] == '-' ? char(0) : f.baender[i];
            nummern << qso(log, QStringLiteral("DL%1A").arg(i), tagNr(2026, 6, 6), 100 + i, b, QStringLiteral("CW"));
        }
        for (int i = 0; i < f.geloescht; ++i)
            ASSERT_TRUE(
                ausfuehren(QStringLiteral("DELETE FROM %1 WHERE hrowID = %2").arg(tab).arg(nummern.takeLast())));
        ContestQSOTabelle t(1);
        ContestQSOTabelle::LogStand ist;
        ASSERT_TRUE(t.stand(ist));
        EXPECT_EQ(QString::number(ist.gesamt), sql(QStringLiteral("SELECT count(*) FROM %1").arg(tab)).value(0));
        EXPECT_EQ(ist.gesamt, nummern.size());
        EXPECT_EQ(ist.letztesBand, uint8_t(f.letztes));
    }
}

} // namespace
