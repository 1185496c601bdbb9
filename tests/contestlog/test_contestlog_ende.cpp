// Closing the contest log window ends the contest work: the log's summary goes into the header extension,
// where the configuration dialog and the outputs read the claimed score.
#include "contest/ContestPunkte.h"
#include "contestlog_fenster_fixture.h"

#include <gtest/gtest.h>

namespace {

class ContestLogEnde : public ContestLogFensterTest
{
protected:
    // Saves a QSO through the window's entry model, as the entry line hands it over.
    bool speichereQSO(const QString& call, const QString& dok)
    {
        uhr = uhr.addSecs(60);
        EntryModel& m = *fenster_->model();
        m.SchalteInLiveModus(1); // live entry: date and time from the clock
        m.timerzeitTimer();
        m.setzeFeld(EntryFeld::eCall, call);
        m.setzeFokus(EntryFeld::eCall);
        m.CallChangePrim();
        m.eCallExit(false);
        m.setzeFokus(EntryFeld::eRSTr2);
        m.setzeFeld(EntryFeld::eRSTr2, dok);
        m.feldExit(EntryFeld::eRSTr2, false);
        const bool ok = m.speichernF12();
        m.preeingabe();
        return ok;
    }
    // A log of contest 'o' whose header has its extension (where the summary lives).
    bool logMitErweiterung()
    {
        kopfUndRegeln(QLatin1Char('o'), 1, rec, QDate(2024, 6, 1));
        zusDb->Clear();
        zusDb->neuRecContestKopfZus.setNummer(nummer);
        return zusDb->Add().ok();
    }
    // What the window is opened with: this log, the test clock and the test rules.
    ContestLogUmgebung umgebung()
    {
        ContestLogUmgebung umg{&rec, kopfDb.get(), zusDb.get(), {}, {}};
        umg.uhrUTC = [this] { return uhr; };
        umg.regelnEinrichten = [](TContLogAlle& r) { testRegelnEinrichten(r); };
        return umg;
    }
};

// QSOs saved after an earlier summary (a delete or a change writes one) are in the summary after the close.
TEST_F(ContestLogEnde, ClosingStoresTheSummaryTheOutputsClaim)
{
    ASSERT_TRUE(logMitErweiterung());
    ContestLogUmgebung umg = umgebung();
    fenster_ = std::make_unique<TContestLogStd>(umg, 0);
    fenster_->preeingabe(0, false);
    fenster_->show();
    ASSERT_TRUE(speichereQSO(QStringLiteral("DL1AAA"), QStringLiteral("Z01")));
    fenster_->model()->BerechneAlleMultiesUndAnzQSO(); // the earlier summary: one QSO
    fenster_->preeingabe(0, false);
    ASSERT_TRUE(speichereQSO(QStringLiteral("DK2BBB"), QStringLiteral("Z02")));
    ASSERT_TRUE(speichereQSO(QStringLiteral("DL3CCC"), QStringLiteral("A07")));
    const ScorePanel p = fenster_->model()->ZeigeBandauswertung();
    ASSERT_EQ(p.Q, 3);
    ASSERT_EQ(p.S, 9); // 3 points x (Z01, Z02 and district A)

    fenster_->close();
    TdbContest zus(enumContest::eContestKopfZus, 0);
    ASSERT_TRUE(zus.FindeNr(nummer));
    int qsos = 0, punkte = 0;
    for (int i = 1; i <= 100; ++i) {
        qsos += zus.neuRecContestKopfZus.datzusQSO(i);
        punkte += zus.neuRecContestKopfZus.datzusPunkte(i);
    }
    EXPECT_EQ(qsos, 3);
    EXPECT_EQ(punkte, 3);
    EXPECT_EQ(logErgebnis(rec, kopfDb->getRecKopf(), zus.neuRecContestKopfZus), p.S);
}

// A program killed with the log open leaves the summary of the session before and the header's work mark set.
// The next opening makes the summary again from the log before the window shows; the clean close clears the mark.
TEST_F(ContestLogEnde, AKilledSessionsStaleSummaryIsMadeAgainAtTheNextOpening)
{
    ASSERT_TRUE(logMitErweiterung());
    ContestLogUmgebung umg = umgebung();
    auto gespeichert = [this](int& qsos, int& marke) {
        TdbContest zus(enumContest::eContestKopfZus, 0);
        TdbContest kopf(enumContest::eContestKopf, 0);
        ASSERT_TRUE(zus.FindeNr(nummer));
        ASSERT_TRUE(kopf.FindeNr(nummer));
        qsos = 0;
        for (int i = 1; i <= 100; ++i)
            qsos += zus.neuRecContestKopfZus.datzusQSO(i);
        marke = kopf.neuRecContestKopf._InArbeit();
    };
    int qsos = -1, marke = -1;

    fenster_ = std::make_unique<TContestLogStd>(umg, 0);
    fenster_->preeingabe(0, false);
    fenster_->show();
    gespeichert(qsos, marke);
    EXPECT_EQ(marke, 1); // open
    ASSERT_TRUE(speichereQSO(QStringLiteral("DL1AAA"), QStringLiteral("Z01")));
    fenster_->close();
    fenster_.reset();
    gespeichert(qsos, marke);
    EXPECT_EQ(qsos, 1);
    EXPECT_EQ(marke, 0);

    // What a killed session leaves: two more QSOs in the log, the summary of one, the mark set.
    for (const char* call : {"DK2BBB", "DL3CCC"}) {
        log->Clear();
        log->neuRecContestQSO.setCALL(QString::fromLatin1(call));
        log->neuRecContestQSO.setBandcode(uint8_t(rec.BandArray[0].unicode()));
        log->neuRecContestQSO.setMode(QStringLiteral("SSB"));
        log->neuRecContestQSO.setDatum(tagNr(2024, 6, 1));
        ASSERT_TRUE(log->Add());
    }
    TContestKopf k = kopfDb->getRecKopf();
    k.set_InArbeit(1);
    kopfDb->setRec(k);
    ASSERT_TRUE(kopfDb->Change());

    fenster_ = std::make_unique<TContestLogStd>(umg, 0);
    gespeichert(qsos, marke);
    EXPECT_EQ(qsos, 3);
    EXPECT_EQ(marke, 1);
    fenster_->preeingabe(0, false);
    fenster_->show();
    EXPECT_EQ(fenster_->model()->ZeigeBandauswertung().Q, 3);
    fenster_->close();
    gespeichert(qsos, marke);
    EXPECT_EQ(qsos, 3);
    EXPECT_EQ(marke, 0);
}

} // namespace
