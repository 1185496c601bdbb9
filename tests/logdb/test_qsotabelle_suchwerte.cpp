// The look-ups of the duplicate rules bind the searched call, mode and band as the table stores them: a call of
// plain ASCII characters, one with a character beyond ASCII (stored as its UTF-8), and a text longer than any
// stored value find exactly the rows they name.
#include "contest_db_fixture.h"
#include "logdb/ContestQSOTabelle.h"
#include "logdb/dbContest.h"

#include <vector>

namespace {

class QsoTabelleSuchwerte : public ContestDb
{
protected:
    void SetUp() override
    {
        ContestDb::SetUp();
        log = std::make_unique<TdbContest>(enumContest::eContestQSO, 1);
        for (const auto& [call, band] : std::vector<std::pair<QString, char>>{{QStringLiteral("DL1ABC"), 'a'},
                                                                              {QStringLiteral("DL1\u00C4B"), 'a'},
                                                                              {QStringLiteral("DL1ABC"), 'b'},
                                                                              {QStringLiteral("OK/DL1ABC"), 'a'}}) {
            log->Clear();
            TContLog& q = log->neuRecContestQSO;
            q.setCALL(call);
            q.setDatum(tagNr(2024, 6, 1));
            q.setBandcode(uint8_t(band));
            q.setMode(QStringLiteral("CW"));
            ASSERT_TRUE(log->Add());
        }
    }
    void TearDown() override
    {
        log.reset();
        ContestDb::TearDown();
    }
    std::unique_ptr<TdbContest> log;
};

} // namespace

TEST_F(QsoTabelleSuchwerte, EachLookUpFindsTheRowsOfTheValuesBound)
{
    ContestQSOTabelle tab(1);
    struct Fall
    {
        QString call;
        char band;
        int bandCallMode; // rows of the band with that call and mode "CW" (at most one: LIMIT 1)
        int call_;        // rows of that call on every band
        QString abCall;   // the first call of the band from that call on ("" none)
    };
    const QString lang = QStringLiteral("DL1ABC") + QString(70, QLatin1Char('X'));
    const Fall faelle[] = {
        {QStringLiteral("DL1ABC"), 'a', 1, 2, QStringLiteral("DL1ABC")},
        {QStringLiteral("DL1ABC"), 'b', 1, 2, QStringLiteral("DL1ABC")},
        {QStringLiteral("DL1\u00C4B"), 'a', 1, 1, QStringLiteral("DL1\u00C4B")},
        {QStringLiteral("DL1\u00C4B"), 'b', 0, 1, QString()},
        {QStringLiteral("DL1AB"), 'a', 0, 0, QStringLiteral("DL1ABC")},
        {lang, 'a', 0, 0, QStringLiteral("DL1\u00C4B")},
        {QStringLiteral("DL1ABC") + QString(58, QLatin1Char('X')), 'a', 0, 0, QStringLiteral("DL1\u00C4B")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.call.toStdString() + " " + f.band);
        int n = 0;
        tab.bandCallMode(uint8_t(f.band), f.call, QStringLiteral("CW"), [&](const ContestQSOTabelle::Zeile& z) {
            EXPECT_EQ(z.call, f.call);
            ++n;
            return false;
        });
        EXPECT_EQ(n, f.bandCallMode);
        n = 0;
        tab.call(f.call, [&](const ContestQSOTabelle::Zeile& z) {
            EXPECT_EQ(z.call, f.call);
            ++n;
            return false;
        });
        EXPECT_EQ(n, f.call_);
        QString erster;
        tab.bandAbCall(uint8_t(f.band), f.call, [&](const ContestQSOTabelle::Zeile& z) {
            erster = z.call;
            return true;
        });
        EXPECT_EQ(erster, f.abCall);
    }
    // The portable forms by the part after their "/": the base call finds "OK/DL1ABC" on its band only.
    for (const auto& [band, soll] : std::vector<std::pair<char, int>>{{'a', 1}, {'b', 0}}) {
        int n = 0;
        tab.bandNachPrefix(uint8_t(band), QStringLiteral("DL1ABC"), QStringLiteral("DL1ABC0"),
                           [&](const ContestQSOTabelle::Zeile& z) {
                               EXPECT_EQ(z.call, QStringLiteral("OK/DL1ABC"));
                               ++n;
                               return false;
                           });
        EXPECT_EQ(n, soll) << band;
    }
}
