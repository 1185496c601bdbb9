// The QSOs per band code of a log, found by seeks over the band's index, against a GROUP BY over every row.
#include "contest_db_fixture.h"
#include "core/Cp1252.h"
#include "logdb/ContestQSOTabelle.h"
#include "logdb/dbContest.h"

namespace {

// Adds nothing to ContestDb; the fixture's temporary database and helpers serve the test as they
// are.
class BandZahlenTest : public ContestDb
{
};

// For each list of stored band codes, the table is emptied and refilled with raw SQL. It is then
// counted once by GROUP BY into soll and once by zaehleBaender into ist, and the two must match.
TEST_F(BandZahlenTest, TheSeeksCountWhatAGroupByOverEveryRowCounts)
{
    // Band codes as stored: NULL, empty, ordinary codes, a code above 127, texts no code stands for.
    const QList<QStringList> faelle = {
        {},
        {QStringLiteral("k")},
        {QStringLiteral("k"), QStringLiteral("k"), QStringLiteral("a"), QStringLiteral("d")},
        {QStringLiteral("<null>"), QStringLiteral(""), QStringLiteral("k")},
        {QStringLiteral("ab"), QStringLiteral("k"), QStringLiteral("\u20ac"), QStringLiteral("\u03a9")},
        {QStringLiteral("<null>"), QStringLiteral("<null>")},
        {QStringLiteral("Z"), QStringLiteral("z"), QStringLiteral("0"), QStringLiteral("z")},
    };
    TdbContest log(enumContest::eContestQSO, 1);
    // This QSO is added before the loop, and each case's DELETE removes it again, so only that
    // case's rows are counted.
    qso(log, QStringLiteral("DL1A"), tagNr(2026, 6, 6), 100, 'd', QStringLiteral("CW"));
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, 1);
    for (const QStringList& f : faelle) {
        SCOPED_TRACE(f.join(u',').toStdString());
        ASSERT_TRUE(ausfuehren(QStringLiteral("DELETE FROM %1").arg(tab)));
        for (const QString& b : f)
            ASSERT_TRUE(
                ausfuehren(b == QLatin1String("<null>")
                               ? QStringLiteral("INSERT INTO %1 (Call) VALUES ('X')").arg(tab)
                               : QStringLiteral("INSERT INTO %1 (Call, Bandcode) VALUES ('X', '%2')").arg(tab, b)));
        // What the pass over every row gives.
        ContestQSOTabelle::BandZahlen soll;
        const QStringList codes = sql(QStringLiteral("SELECT Bandcode FROM %1 GROUP BY Bandcode").arg(tab));
        const QStringList zahlen = sql(QStringLiteral("SELECT count(*) FROM %1 GROUP BY Bandcode").arg(tab));
        ASSERT_EQ(codes.size(), zahlen.size());
        for (qsizetype i = 0; i < codes.size(); ++i) {
            // A NULL band code is counted like an empty one, under code 0.
            const QString b = codes[i] == QLatin1String("<null>") ? QString() : codes[i];
            // Texts longer than one character, such as "ab", count as foreign. A single character
            // counts under its cp1252 code unless fromChar clears ok.
            bool ok = b.size() <= 1;
            const uint8_t code = b.isEmpty() ? uint8_t(0) : cp1252::fromChar(b[0], &ok);
            (ok ? soll.qsos[code] : soll.fremd) += zahlen[i].toInt();
            soll.gesamt += zahlen[i].toInt();
        }
        ContestQSOTabelle t(1);
        ContestQSOTabelle::BandZahlen ist;
        ASSERT_TRUE(t.zaehleBaender(ist));
        // gesamt must equal the number of rows inserted, NULL rows included.
        EXPECT_EQ(ist.gesamt, f.size());
        EXPECT_EQ(ist.gesamt, soll.gesamt);
        EXPECT_EQ(ist.fremd, soll.fremd);
        EXPECT_EQ(ist.qsos, soll.qsos);
    }
}

} // namespace
