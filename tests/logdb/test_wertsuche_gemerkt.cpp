// The look-up of one value in a log while the contest database's read lock is held for a check: the same
// look-up again gives the rows kept from the first (as many as they reach, the rest read on), and a write or
// the end of the lock makes the next one read the table again.
#include "contest_db_fixture.h"
#include "logdb/ContestQSOTabelle.h"
#include "logdb/dbContest.h"

#include <map>

namespace {

class WertSucheGemerkt : public ContestDb
{
protected:
    // Key 18 of the QSO table is DOK1,DOK2.
    static constexpr int kDokKey = 18;
    void SetUp() override
    {
        ContestDb::SetUp();
        log = std::make_unique<TdbContest>(enumContest::eContestQSO, 1);
        for (int i = 0; i < 30; ++i)
            dok(QStringLiteral("DL%1X").arg(i), i % 3 ? QStringLiteral("A01") : QStringLiteral("B02"), "abc"[i % 3]);
    }
    void TearDown() override
    {
        log.reset();
        ContestDb::TearDown();
    }
    void dok(const QString& call, const QString& d, char band)
    {
        log->Clear();
        TContLog& q = log->neuRecContestQSO;
        q.setCALL(call);
        q.setDatum(tagNr(2024, 6, 1));
        q.setBandcode(uint8_t(band));
        q.setMode(QStringLiteral("CW"));
        q.setDOK1(d);
        ASSERT_TRUE(log->Add());
    }
    // The numbers and bands of the QSOs of a DOK, at most bis of them.
    std::vector<std::pair<int, int>> suche(const QString& d, int bis = 1000)
    {
        ContestQSOTabelle tab(1);
        ContestQSOTabelle::Werte w(tab, kDokKey, {{QStringLiteral("DOK1"), d}, {QStringLiteral("DOK2"), QString()}});
        EXPECT_FALSE(w.fehler());
        std::vector<std::pair<int, int>> r;
        TContLog q;
        while (int(r.size()) < bis && w.naechste(q))
            r.emplace_back(q.Nummer(), q.Bandcode());
        return r;
    }
    std::unique_ptr<TdbContest> log;
};

} // namespace

TEST_F(WertSucheGemerkt, TheSameLookUpUnderTheLockGivesTheRowsKept)
{
    // Without the lock every look-up reads the table.
    const std::map<QString, std::vector<std::pair<int, int>>> soll{
        {QStringLiteral("A01"), suche(QStringLiteral("A01"))}, {QStringLiteral("B02"), suche(QStringLiteral("B02"))}};
    ASSERT_EQ(soll.at(QStringLiteral("A01")).size(), 20u);
    ASSERT_EQ(soll.at(QStringLiteral("B02")).size(), 10u);
    const contestdb::LeseSperre sperre;
    struct Fall
    {
        const char* dok;
        int bis;           // rows read by this look-up
        bool ausGemerkten; // answered from the rows kept by the look-up before
    };
    const Fall faelle[] = {
        {"A01", 1, false},                        // the first one keeps the one row it read
        {"A01", 1, true},    {"A01", 1000, true}, // past the kept row the table is read on, and kept
        {"A01", 1000, true}, {"B02", 1000, false}, {"B02", 3, true}, {"A01", 1000, false},
    };
    for (const Fall& f : faelle) {
        const QString d = QString::fromLatin1(f.dok);
        const qint64 vorher = ContestQSOTabelle::Werte::gemerkteAntworten();
        const auto r = suche(d, f.bis);
        const auto& alle = soll.at(d);
        const std::vector<std::pair<int, int>> erwartet(alle.begin(), alle.begin() + std::min(f.bis, int(alle.size())));
        EXPECT_EQ(r, erwartet) << f.dok << " " << f.bis;
        EXPECT_EQ(ContestQSOTabelle::Werte::gemerkteAntworten() - vorher, f.ausGemerkten ? 1 : 0)
            << f.dok << " " << f.bis;
    }
}

TEST_F(WertSucheGemerkt, AWriteOrTheEndOfTheLockReadsTheTableAgain)
{
    {
        const contestdb::LeseSperre sperre;
        ASSERT_EQ(suche(QStringLiteral("A01")).size(), 20u);
        // A QSO of the DOK added: the next look-up reads the table and finds it.
        dok(QStringLiteral("OE1X"), QStringLiteral("A01"), 'a');
        qint64 vorher = ContestQSOTabelle::Werte::gemerkteAntworten();
        EXPECT_EQ(suche(QStringLiteral("A01")).size(), 21u);
        EXPECT_EQ(ContestQSOTabelle::Werte::gemerkteAntworten(), vorher);
        // A change through plain SQL on the connection (and the lock taken again after it).
        liste->connection(eTreiberTabUserContest)
            ->exec(QStringLiteral("UPDATE %1 SET DOK1 = 'C03' WHERE Call = 'OE1X'")
                       .arg(contestdb::tabellenName(enumContest::eContestQSO, 1)));
        vorher = ContestQSOTabelle::Werte::gemerkteAntworten();
        EXPECT_EQ(suche(QStringLiteral("A01")).size(), 20u);
        EXPECT_EQ(ContestQSOTabelle::Werte::gemerkteAntworten(), vorher);
    }
    // Without the lock nothing is kept: another program may have written in between.
    const qint64 vorher = ContestQSOTabelle::Werte::gemerkteAntworten();
    EXPECT_EQ(suche(QStringLiteral("A01")).size(), 20u);
    EXPECT_EQ(suche(QStringLiteral("A01")).size(), 20u);
    EXPECT_EQ(ContestQSOTabelle::Werte::gemerkteAntworten(), vorher);
}
