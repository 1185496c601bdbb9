// The contest log window's QSO entry driven by key events: typing a call, leaving the call edit, the exchange
// and Enter in the last field store the QSO; the list and the score panel follow the stored log.
#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowDataSet.h"
#include "browse/hpBrow.h"
#include "contest/ContestFkt.h"
#include "contest/contlog_fixture.h"
#include "contestlog/ContestLogListe.h"
#include "contestlog/contestlog_fenster_fixture.h"
#include "contestlog_fenster/ContestLogStd.h"
#include "core/Kurz.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "refdata/ToModi.h"
#include "support/BrowListe.h"
#include "ui/hpEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class ContestLogEingabe : public ContestLogFensterTest
{
protected:
    // A log of contest 'o' opened in the window; the clock and the prefix look-up are the test's.
    void oeffne()
    {
        kopfUndRegeln(QLatin1Char('o'), 1, rec, QDate(2024, 6, 1));
        ContestLogUmgebung umg{&rec, kopfDb.get(), zusDb.get(), {}, {}};
        umg.uhrUTC = [this] { return uhr; };
        umg.regelnEinrichten = [this](TContLogAlle& r) { testRegelnEinrichten(r, [this] { ++beeps; }); };
        fenster_ = std::make_unique<TContestLogStd>(umg, 0);
        fenster_->preeingabe(0, false);
        fenster_->resize(1000, 640);
        fenster_->show();
    }

    // Types the call (the typing tick runs the light check), Enter leaves the call edit, then the exchange and
    // Enter in the last field.
    void tippeCall(const QString& call)
    {
        uhr = uhr.addSecs(60);
        ed(EntryFeld::eCall)->setFocus();
        QTest::keyClicks(ed(EntryFeld::eCall), call);
        ASSERT_TRUE(fenster_->timer().callAenderung->isActive()); // typing restarts the tick
        fenster_->callTick();
        QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_Return);
    }
    void tippeRest(const QString& dok)
    {
        ed(EntryFeld::eRSTr2)->clear();
        QTest::keyClicks(ed(EntryFeld::eRSTr2), dok);
        QTest::keyClick(ed(EntryFeld::eRSTr2), Qt::Key_Return);
        // Entered afterwards: Enter goes on to the time, then to the date, where it saves.
        ASSERT_EQ(fenster_->focusWidget(), ed(EntryFeld::eZeit));
        ed(EntryFeld::eZeit)->clear();
        QTest::keyClicks(ed(EntryFeld::eZeit), uhr.time().toString(QStringLiteral("hh:mm")));
        QTest::keyClick(ed(EntryFeld::eZeit), Qt::Key_Return);
        ASSERT_EQ(fenster_->focusWidget(), ed(EntryFeld::eDatum));
        ed(EntryFeld::eDatum)->clear();
        QTest::keyClicks(ed(EntryFeld::eDatum), uhr.date().toString(QStringLiteral("dd.MM.yyyy")));
        QTest::keyClick(ed(EntryFeld::eDatum), Qt::Key_Return);
    }
};

TEST_F(ContestLogEingabe, ThreeQsosWithADuplicateAreStoredListedAndScored)
{
    oeffne();
    ASSERT_NE(fenster_->model(), nullptr);
    EXPECT_EQ(text(fenster_->controls().lNummer), QStringLiteral("001"));

    // 1: typing normalises the call; the new DOK is marked as a new multiplier before the save.
    tippeCall(QStringLiteral("dl1aaa"));
    EXPECT_EQ(ed(EntryFeld::eCall)->text(), QStringLiteral("DL1AAA"));
    EXPECT_EQ(text(fenster_->controls().lqsopartner), QStringLiteral("QSO-Partner"));
    ed(EntryFeld::eRSTr2)->clear();
    QTest::keyClicks(ed(EntryFeld::eRSTr2), QStringLiteral("Z01"));
    QFocusEvent raus(QEvent::FocusOut); // leaving the exchange edit checks it without saving
    QApplication::sendEvent(ed(EntryFeld::eRSTr2), &raus);
    EXPECT_EQ(text(fenster_->controls().leinmulti), QStringLiteral("neuer Multi:  Z01"));
    tippeRest(QStringLiteral("Z01"));
    ASSERT_EQ(browliste::zeilen(fenster_->controls().BrowLogbuch), 1);
    EXPECT_TRUE(ed(EntryFeld::eCall)->text().isEmpty());
    EXPECT_EQ(text(fenster_->controls().lNummer), QStringLiteral("002"));

    // 2: another station with a known DOK.
    tippeCall(QStringLiteral("DK2BBB"));
    tippeRest(QStringLiteral("Z02"));
    ASSERT_EQ(browliste::zeilen(fenster_->controls().BrowLogbuch), 2);

    // 3: the first call again: the duplicate warning, or the rule refuses it and nothing is stored.
    tippeCall(QStringLiteral("DL1AAA"));
    const bool markiert = text(fenster_->controls().lqsopartner) == QStringLiteral("SCHON GEARBEITET");
    if (markiert)
        tippeRest(QStringLiteral("Z01"));
    else {
        // Refused: the rule's warning shows in the entry line (no box takes the keys) and the entry line is
        // empty again.
        EXPECT_TRUE(ed(EntryFeld::eCall)->text().isEmpty());
        EXPECT_TRUE(text(fenster_->controls().lhinweis).contains(QStringLiteral("Call bereits")))
            << text(fenster_->controls().lhinweis).toStdString();
    }
    EXPECT_TRUE(achtungen().empty());
    EXPECT_GE(beeps, 1);

    // The stored log.
    QList<TContLog> qsos;
    ladeLogQSOs(nummer, QString(), qsos);
    const int erwartet = markiert ? 3 : 2;
    ASSERT_EQ(qsos.size(), erwartet);
    EXPECT_EQ(qsos[0].CALL(), QStringLiteral("DL1AAA"));
    EXPECT_EQ(qsos[0].DOK1().trimmed(), QStringLiteral("Z01"));
    EXPECT_EQ(TContestFkt::GetRSTs(qsos[0]).left(3), QStringLiteral("59 "));
    EXPECT_EQ(TContestFkt::GetRSTr(qsos[0]).left(3), QStringLiteral("59 "));
    EXPECT_EQ(qsos[1].CALL(), QStringLiteral("DK2BBB"));
    EXPECT_EQ(qsos[1].lfdNummer(), 2);
    if (markiert) {
        EXPECT_EQ(qsos[2].CALL(), QStringLiteral("DL1AAA"));
        EXPECT_TRUE(qsos[2].istdoppelt());
    }
    ASSERT_EQ(browliste::zeilen(fenster_->controls().BrowLogbuch), erwartet);
    QStringList zellen;
    for (int c = 0; c < browliste::spalten(fenster_->controls().BrowLogbuch); ++c)
        zellen << browliste::zelle(fenster_->controls().BrowLogbuch, 1, c);
    EXPECT_TRUE(zellen.join(QLatin1Char('|')).contains(QStringLiteral("DK2BBB")))
        << zellen.join(QLatin1Char('|')).toStdString();
    // Each save added its row below the list: the list is the one a full refill shows, the newest row current.
    auto zeilen = [this] {
        QStringList l;
        for (int i = 0; i < browliste::zeilen(fenster_->controls().BrowLogbuch); ++i) {
            QStringList z{QString::number(browliste::ref(fenster_->controls().BrowLogbuch, i))};
            for (int c = 0; c < browliste::spalten(fenster_->controls().BrowLogbuch); ++c)
                z << browliste::zelle(fenster_->controls().BrowLogbuch, i, c);
            l << z.join(QLatin1Char('|'));
        }
        return l;
    };
    const QStringList angefuegt = zeilen();
    EXPECT_EQ(browliste::aktuelleZeile(fenster_->controls().BrowLogbuch), erwartet - 1);
    fenster_->ZeigeLog();
    EXPECT_EQ(zeilen(), angefuegt);

    // The score: a point per valid QSO, the two DOKs of the Z district as multipliers.
    const ScorePanel p = fenster_->model()->ZeigeBandauswertung();
    EXPECT_EQ(p.Q, erwartet);
    EXPECT_EQ(p.M, 2);
    EXPECT_EQ(text(fenster_->controls().ltotalqso), p.ltotalqso);
    EXPECT_EQ(text(fenster_->controls().ltotalqso), QString::number(erwartet) + QStringLiteral(" QSO"));
    EXPECT_EQ(text(fenster_->controls().ltotalmulti), QStringLiteral("2 Multi x"));
    EXPECT_EQ(text(fenster_->controls().ltotal), p.ltotal);
    EXPECT_EQ(text(fenster_->controls().ltotal), QString::number(p.S) + QStringLiteral(" Pkt."));
    EXPECT_EQ(text(fenster_->controls().bloecke[0].wert[0]).trimmed(), QString::number(erwartet));
    EXPECT_EQ(text(fenster_->controls().lNummer), QString::number(erwartet + 1).rightJustified(3, QLatin1Char('0')));

    const QString ziel = qEnvironmentVariable("TAVREL_SCREENSHOTS");
    if (!ziel.isEmpty()) fenster_->grab().save(ziel + QStringLiteral("/contestlog_eingabe.png"));
}

// A call the duplicate rule refuses discards the entry, also when the operator leaves the call edit with Tab or a
// click into the exchange: the cursor goes back to the call edit of the new entry, so a DOK typed next does not
// stay in the exchange field of the next QSO.
TEST_F(ContestLogEingabe, ARefusedDuplicateLeftWithTabPutsTheCursorBackIntoTheCall)
{
    oeffne();
    fenster_->activateWindow();
    QApplication::setActiveWindow(fenster_.get());
    tippeCall(QStringLiteral("DL1AAA"));
    tippeRest(QStringLiteral("Z01"));
    ASSERT_EQ(browliste::zeilen(fenster_->controls().BrowLogbuch), 1);

    uhr = uhr.addSecs(60);
    ed(EntryFeld::eCall)->setFocus();
    QTest::keyClicks(ed(EntryFeld::eCall), QStringLiteral("DL1AAA"));
    fenster_->callTick();
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(ed(EntryFeld::eCall)->text().isEmpty()) << "the rule of this contest refuses the duplicate";
    EXPECT_EQ(QApplication::focusWidget(), ed(EntryFeld::eCall))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    // The notice says why the call went: the way back into the call edit is no step of its own that clears it.
    EXPECT_TRUE(text(fenster_->controls().lhinweis).contains(QStringLiteral("Call bereits")))
        << text(fenster_->controls().lhinweis).toStdString();
    // The operator goes on typing: the characters go into the call of the new entry.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("DK2BBB"));
    EXPECT_EQ(ed(EntryFeld::eCall)->text(), QStringLiteral("DK2BBB"));
    EXPECT_TRUE(ed(EntryFeld::eRSTr2)->text().isEmpty());
}

// A typed save in a log of some thousand QSOs: the new QSO joins the list at its place in date and time order
// and becomes the current row; the log's keyset is not read again, only the rows on the screen are fetched.
TEST_F(ContestLogEingabe, SaveInALongLogAddsTheRowWithoutReadingTheLogAgain)
{
    constexpr int kFrueher = 1200, kSpaeter = 800; // QSOs dated before and after the typed one
    const int32_t heute =
        kurz::D().DateStringToDate(uhr.date().toString(QStringLiteral("dd.MM.yyyy")), QStringLiteral("dd.mm.yyyy"));
    for (int i = 0; i < kFrueher; ++i)
        speichere(QStringLiteral("DL%1AA").arg(i), heute - 1, 3600 + i * 20, 'k', QStringLiteral("SSB"), i + 1);
    for (int i = 0; i < kSpaeter; ++i)
        speichere(QStringLiteral("DK%1ZZ").arg(i), heute + 1, 3600 + i * 20, 'k', QStringLiteral("SSB"),
                  kFrueher + i + 1);
    oeffne();
    ThpBrow* b = fenster_->controls().BrowLogbuch;
    TBrowDataSet& ds = b->gridCtrl()->dataSet();
    ASSERT_EQ(browliste::zeilen(b), kFrueher + kSpaeter);
    (void)fenster_->listeAnzeige()->grab();
    const int keysets = ds.gelesenKeysets(), bloecke = ds.gelesenBloecke();
    const qint64 ids = ds.gelesenIds();

    tippeCall(QStringLiteral("DL1NEU"));
    tippeRest(QStringLiteral("Z01"));
    (void)fenster_->listeAnzeige()->grab();

    ASSERT_EQ(browliste::zeilen(b), kFrueher + kSpaeter + 1);
    EXPECT_EQ(ds.gelesenKeysets() - keysets, 0) << "the whole keyset was read again";
    // Only the ids of the rows around the new one, not the log's.
    EXPECT_LE(ds.gelesenIds() - ids, 2 * TBrowDataSet::kStueck);
    EXPECT_LE(ds.gelesenBloecke() - bloecke, 3);
    // Current: the new QSO, between the earlier and the later ones.
    EXPECT_EQ(browliste::aktuelleZeile(b), kFrueher);
    EXPECT_EQ(fenster_->aktuelleRef(), ds.hoechsteId());
    QStringList zellen;
    for (int c = 0; c < browliste::spalten(b); ++c)
        zellen << browliste::zelle(b, kFrueher, c);
    EXPECT_TRUE(zellen.contains(QStringLiteral("DL1NEU"))) << zellen.join(QLatin1Char('|')).toStdString();
    // The same list a full refill shows.
    std::vector<qint64> eingefuegt;
    for (int p = 0; p < ds.RecordCount(); ++p)
        eingefuegt.push_back(ds.idAt(p));
    ds.Refresh();
    std::vector<qint64> neuGelesen;
    for (int p = 0; p < ds.RecordCount(); ++p)
        neuGelesen.push_back(ds.idAt(p));
    EXPECT_EQ(eingefuegt, neuGelesen);
}

TEST_F(ContestLogEingabe, ModeChangeSetsTheReportsAndEscDiscardsTheEntry)
{
    oeffne();
    fenster_->controls().listmode->setCurrentRow(-1);
    for (int i = 0; i < fenster_->controls().listmode->count(); ++i)
        if (fenster_->controls().listmode->item(i)->text() == QLatin1String("CW"))
            fenster_->controls().listmode->setCurrentRow(i);
    if (!fenster_->controls().listmode->currentItem()) GTEST_SKIP() << "contest 'o' has no CW mode";
    fenster_->controls().listmode->show();
    QTest::keyClick(fenster_->controls().listmode, Qt::Key_Return);
    EXPECT_EQ(fenster_->model()->stand().aktMode, QStringLiteral("CW"));
    EXPECT_EQ(ed(EntryFeld::eRSTr1)->text().left(3), QStringLiteral("599"));
    tippeCall(QStringLiteral("DL1AAA"));
    QTest::keyClick(ed(EntryFeld::eRSTr2), Qt::Key_Escape);
    EXPECT_TRUE(ed(EntryFeld::eCall)->text().isEmpty());
    EXPECT_EQ(browliste::zeilen(fenster_->controls().BrowLogbuch), 0);
}

} // namespace
