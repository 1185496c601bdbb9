// The contest log window in the newer contest look: the entry line in fixed columns, Enter walking the numbered
// edits and saving after the last, the multiplier grid at the right, and the window on a small screen.
#include "browse/BrowDBListeCtrl.h"
#include "browse/hpBrow.h"
#include "contest/ContestFkt.h"
#include "contest/contlog_fixture.h"
#include "contestlog/ContLogSetup.h"
#include "contestlog/ContestLogListe.h"
#include "contestlog/contestlog_fenster_fixture.h"
#include "contestlog_fenster/ContestLogBrowCtrl.h"
#include "contestlog_fenster/ContestLogStd.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "refdata/ToLocator.h"
#include "support/BrowListe.h"
#include "support/ScopedGlobal.h"
#include "ui/hpDatum.h"
#include "ui/hpEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// ---- the columns and the grid as numbers -----------------------------------------------------------------------

TEST(ContLogNeuerLook, SentColumnsCloseUpWithoutTheQthField)
{
    struct Fall
    {
        bool qth, f2, f3, f4;
        int x6;
    };
    // x1 150, x2 278, x3 326, x4 422, x5 518.
    const Fall faelle[] = {
        {true, true, false, false, 638},   // the QTH field keeps every column
        {false, true, true, true, 638},    // all received fields in use
        {false, true, true, false, 542},   // fields 2 and 3: behind x4
        {false, true, false, false, 446},  // only field 2: behind x3
        {false, false, false, false, 398}, // no further field: behind x2
    };
    for (const Fall& f : faelle) {
        const Pv7Spalten s = pv7Spalten(f.qth, f.f2, f.f3, f.f4);
        EXPECT_EQ(s.x[6], f.x6) << f.qth << f.f2 << f.f3 << f.f4;
        EXPECT_EQ(s.x[7], s.x[6] + 48);
        EXPECT_EQ(s.x[9], s.x[6] + 48 + 96 + 96);
    }
    const Pv7Spalten s = pv7Spalten(true, true, true, true);
    EXPECT_EQ(s.x[1], 150);
    EXPECT_EQ(s.x[2], 278);
    EXPECT_EQ(s.x[3], 326);
    EXPECT_EQ(s.x[5], 518);
}

TEST(ContLogNeuerLook, CellWidthByContestTypeWithinTheScaleBounds)
{
    // Three, four or five grid columns of 8, kept between half and the whole of 100 at the scale, plus 4.
    EXPECT_EQ(multiZellBreite(QLatin1Char('o'), false, 1.0), 54);
    EXPECT_EQ(multiZellBreite(QLatin1Char('o'), false, 0.4), 28);
    EXPECT_EQ(multiZellBreite(QLatin1Char('H'), false, 0.4), 36);
    EXPECT_EQ(multiZellBreite(QLatin1Char('o'), true, 0.4), 44);
    EXPECT_EQ(multiZellBreite(QLatin1Char('o'), true, 0.3), 34);
}

TEST(ContLogNeuerLook, GridColumnsNeverReachBeyondTheClientWidth)
{
    // Three cells: three columns, the last 3 pixels narrower than the space left.
    MultiGitter g = multiGitter(3 * 54, 54);
    EXPECT_EQ(g.spalten, 3);
    EXPECT_EQ(g.letzteBreite, 54 - 3);
    EXPECT_EQ(g.zeilen, 1000 / 3 + 1);
    // Any width: every cell of 1000 has a place, and the columns with their grid lines fit the width.
    for (int breite : {20, 54, 100, 163, 400, 541, 1000}) {
        g = multiGitter(breite, 54);
        EXPECT_GE(g.spalten, 1);
        EXPECT_GE(g.spalten * g.zeilen, 1000);
        if (breite >= 54) {
            EXPECT_LE((g.spalten - 1) * 54 + g.letzteBreite + g.spalten, breite) << breite;
            EXPECT_GE(g.letzteBreite, 1) << breite;
        }
    }
}

// ---- the window ------------------------------------------------------------------------------------------------

class ContestLogNeuerLook : public ContestLogFensterTest
{
protected:
    void SetUp() override
    {
        ContestLogFensterTest::SetUp();
        setups.pv7erlaubt = true;
        setups.contestpv7erlaubt = true;
    }
    void oeffne(QChar code = QLatin1Char('o'), int art = 1)
    {
        kopfUndRegeln(code, art, rec, QDate(2024, 6, 1));
        if (kopfAendern) {
            TContestKopf k = kopfDb->getRecKopf();
            kopfAendern(k);
            kopfDb->setRec(k);
            ASSERT_TRUE(kopfDb->Change());
        }
        ContestLogUmgebung umg{&rec, kopfDb.get(), zusDb.get(), {}, {}};
        umg.uhrUTC = [this] { return uhr; };
        umg.regelnEinrichten = [](TContLogAlle& r) { testRegelnEinrichten(r); };
        fenster_ = std::make_unique<TContestLogStd>(umg, startModus);
        fenster_->preeingabe(0, false);
        fenster_->resize(1366, 740);
        fenster_->show();
        QApplication::processEvents();
    }
    const ContestLogControls& c() const { return fenster_->controls(); }
    QString fokus() const
    {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }
    // Types text into the edit holding the focus (replacing what it holds) and presses Enter.
    void tippe(const QString& t)
    {
        auto* e = qobject_cast<ThpEdit*>(QApplication::focusWidget());
        ASSERT_NE(e, nullptr) << fokus().toStdString();
        e->clear();
        QTest::keyClicks(e, t);
        if (e->objectName() == QLatin1String("eCall")) fenster_->callTick();
        QTest::keyClick(e, Qt::Key_Return);
    }
    // Types a QSO from the call edit through every numbered edit; Enter in the last one saves it.
    void speichereQSO(const QString& call, const QString& dok)
    {
        ed(EntryFeld::eCall)->setFocus();
        QApplication::processEvents();
        for (int i = 0; i < 20 && browliste::zeilen(fenster_->controls().BrowLogbuch) == anzahlVorher; ++i) {
            const QString n = fokus();
            if (n == QLatin1String("eCall") && i == 0)
                tippe(call);
            else if (n == QLatin1String("eRSTr2"))
                tippe(dok);
            else if (n == QLatin1String("eDatumD"))
                tippe(uhr.date().toString(QStringLiteral("dd.MM.yyyy")));
            else if (n == QLatin1String("eZeitD"))
                tippe(uhr.time().toString(QStringLiteral("hh:mm")));
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // keeps the preset value
        }
        anzahlVorher = browliste::zeilen(fenster_->controls().BrowLogbuch);
    }
    // The right-hand score table: the row of the band named, or 0.
    int zeileRechts(const QString& band) const
    {
        for (int n = 1; n <= 7; ++n)
            if (QLabel* l = c().zeilenRechts[size_t(n - 1)].name; !l->isHidden() && text(l) == band) return n;
        return 0;
    }
    int anzahlVorher = 0;
    // The entry mode the configuration dialog hands the window, and a change of the log's header before it opens.
    uint8_t startModus = 0;
    std::function<void(TContestKopf&)> kopfAendern;
    // One tick of the entry clock.
    void uhrTick() { QMetaObject::invokeMethod(fenster_->timer().uhr, "timeout"); }
};

// The window opens ready for typing: the call takes the keys, not the list below it.
TEST_F(ContestLogNeuerLook, AtOpeningTheCallTakesTheKeys)
{
    oeffne();
    QApplication::setActiveWindow(fenster_.get());
    QApplication::processEvents();
    EXPECT_EQ(fokus(), QStringLiteral("eCall"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("DL2XYZ"));
    EXPECT_EQ(ed(EntryFeld::eCall)->text(), QStringLiteral("DL2XYZ"));
}

TEST_F(ContestLogNeuerLook, EnterWalksTheNumberedEditsAndSavesAfterTheLast)
{
    oeffne();
    ASSERT_NE(fenster_->model(), nullptr);
    // The edits shown, in the order of their numbers.
    QList<QPair<int, QString>> folge;
    for (ThpEdit* e : fenster_->controls().panelEingabe->findChildren<ThpEdit*>())
        if (!e->isHidden() && e->property("tag").toInt() > 0)
            folge.append({e->property("tag").toInt(), e->objectName()});
    std::sort(folge.begin(), folge.end());
    ASSERT_GE(folge.size(), 3);
    EXPECT_EQ(folge.first().second, QStringLiteral("eCall"));

    ed(EntryFeld::eCall)->setFocus();
    QApplication::processEvents();
    const QString datum = uhr.date().toString(QStringLiteral("dd.MM.yyyy"));
    const QString zeitText = uhr.time().toString(QStringLiteral("hh:mm"));
    for (int i = 0; i < folge.size(); ++i) {
        ASSERT_EQ(fokus(), folge[i].second) << i;
        const QString n = folge[i].second;
        if (n == QLatin1String("eCall"))
            tippe(QStringLiteral("DL1AAA"));
        else if (n == QLatin1String("eRSTr2"))
            tippe(QStringLiteral("Z01"));
        else if (n == QLatin1String("eDatumT") || n == QLatin1String("eDatumD"))
            tippe(datum);
        else if (n == QLatin1String("ezeitT") || n == QLatin1String("eZeitD"))
            tippe(zeitText);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // keeps the preset value
        if (i + 1 < folge.size()) EXPECT_EQ(browliste::zeilen(fenster_->controls().BrowLogbuch), 0) << n.toStdString();
    }
    // Enter in the last edit saved the QSO; the cursor is back in the call edit of a fresh entry.
    ASSERT_EQ(browliste::zeilen(fenster_->controls().BrowLogbuch), 1)
        << text(fenster_->controls().lhinweis).toStdString();
    EXPECT_EQ(fokus(), QStringLiteral("eCall"));
    EXPECT_TRUE(ed(EntryFeld::eCall)->text().isEmpty());
    QList<TContLog> qsos;
    ladeLogQSOs(nummer, QString(), qsos);
    ASSERT_EQ(qsos.size(), 1);
    EXPECT_EQ(qsos[0].CALL(), QStringLiteral("DL1AAA"));
    EXPECT_EQ(qsos[0].DOK1().trimmed(), QStringLiteral("Z01"));
}

TEST_F(ContestLogNeuerLook, EnterInTheLastEditOfAnIncompleteEntryGoesBackToTheCall)
{
    oeffne();
    ed(EntryFeld::eCall)->setFocus();
    QApplication::processEvents();
    // The last numbered edit shown, reached without a call: nothing is stored, the cursor starts again.
    ThpEdit* letztes = nullptr;
    for (ThpEdit* e : fenster_->controls().panelEingabe->findChildren<ThpEdit*>())
        if (!e->isHidden() && (!letztes || e->property("tag").toInt() > letztes->property("tag").toInt())) letztes = e;
    ASSERT_NE(letztes, nullptr);
    ASSERT_NE(letztes->objectName(), QStringLiteral("eCall"));
    letztes->setFocus();
    QApplication::processEvents();
    QTest::keyClick(letztes, Qt::Key_Return);
    EXPECT_EQ(browliste::zeilen(fenster_->controls().BrowLogbuch), 0);
    EXPECT_EQ(fokus(), QStringLiteral("eCall"));
}

TEST_F(ContestLogNeuerLook, FieldsStandInTheirColumnsAndTheGridAtTheRight)
{
    oeffne();
    const Pv7Spalten sp =
        pv7Spalten(!fenster_->feld(EntryFeld::eQTH)->isHidden(), !fenster_->feld(EntryFeld::eRSTr2)->isHidden(),
                   !fenster_->feld(EntryFeld::eRSTr3)->isHidden(), !fenster_->feld(EntryFeld::eRSTr4)->isHidden());
    EXPECT_EQ(fenster_->feld(EntryFeld::eCall)->pos(), QPoint(sp.x[1], 40));
    EXPECT_EQ(fenster_->feld(EntryFeld::eCall)->width(), 112);
    EXPECT_EQ(fenster_->controls().leCall->pos(), QPoint(sp.x[1], 20));
    EXPECT_EQ(fenster_->feld(EntryFeld::eRSTr2)->pos(), QPoint(sp.x[3], 40));
    EXPECT_EQ(fenster_->controls().lRSTr2Name->pos(), QPoint(sp.x[3], 20));
    EXPECT_EQ(fenster_->controls().lersts->pos(), QPoint(sp.x[6], 20));
    EXPECT_EQ(fenster_->controls().leDatum->pos(), QPoint(sp.x[6], 70));
    EXPECT_EQ(fenster_->feld(EntryFeld::eDatum)->pos(), QPoint(sp.x[6], 90));
    EXPECT_EQ(fenster_->controls().leNummer->pos(), QPoint(20, 20));
    EXPECT_EQ(text(fenster_->controls().leNummer), QStringLiteral("QSO / lfd.Nr"));
    EXPECT_EQ(text(fenster_->controls().lenter), QStringLiteral("<Enter> = weiter & speichern"));
    // Every caption in the contrast colour of the white entry panel (the focused field's in red).
    ed(EntryFeld::eCall)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(fenster_->controls().leCall->palette().color(QPalette::WindowText), QColor(Qt::red));
    for (QLabel* l : {c().lerstr, c().lersts, c().leDatum, c().lezeit})
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::black)) << l->objectName().toStdString();
    QWidget* p = fenster_->controls().panelEingabe;
    EXPECT_GE(p->height(), 165);
    // The key hint at the bottom right corner, the grid beside the fields, the labels of the classic look hidden.
    EXPECT_EQ(fenster_->controls().lenter->geometry().right() + 1, p->width() - 20);
    EXPECT_EQ(fenster_->controls().lenter->geometry().bottom() + 1, p->height() - 10);
    QWidget* rechts = fenster_->controls().panelrechtsmulties;
    ASSERT_FALSE(rechts->isHidden());
    EXPECT_TRUE(fenster_->controls().panelmulties->isHidden());
    for (EntryFeld f : {EntryFeld::eCall, EntryFeld::eRSTr2, EntryFeld::eDatum, EntryFeld::eZeit})
        if (!ed(f)->isHidden()) EXPECT_LT(ed(f)->geometry().right(), rechts->x()) << feldName(f).toStdString();
    EXPECT_LE(rechts->geometry().right(), p->width());
    EXPECT_LT(rechts->geometry().bottom(), fenster_->controls().lQSLs->y());
    // The classic table of the multipliers never comes into being.
    EXPECT_EQ(fenster_->multiTafel(), nullptr);
}

TEST_F(ContestLogNeuerLook, GridShowsTheMultipliersOfTheLogAndFindsOneByItsFirstEightCharacters)
{
    oeffne();
    QTableWidget* g = fenster_->controls().GridMulties;
    fenster_->multisNeuAnordnen();
    ASSERT_GT(g->columnCount(), 1);
    EXPECT_GE(g->columnCount() * g->rowCount(), 1000);
    // The columns fit the grid: no horizontal scrolling.
    int summe = 0;
    for (int c = 0; c < g->columnCount(); ++c)
        summe += g->columnWidth(c);
    EXPECT_LE(summe, g->viewport()->width());
    ASSERT_NE(g->item(0, 0), nullptr);
    EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("."));

    // A new DOK of the entry: the grid shows it in the look of a new multiplier, underlined while
    // "unterstrichen" is ticked, in the contrast colour of the grid, and brings it into view.
    ed(EntryFeld::eCall)->setFocus();
    QApplication::processEvents();
    tippe(QStringLiteral("DL1AAA"));
    ed(EntryFeld::eRSTr2)->clear();
    QTest::keyClicks(ed(EntryFeld::eRSTr2), QStringLiteral("Z01"));
    QFocusEvent raus(QEvent::FocusOut); // leaving the exchange edit checks it without saving
    QApplication::sendEvent(ed(EntryFeld::eRSTr2), &raus);
    QTableWidgetItem* z01 = nullptr;
    for (int i = 0; i < g->columnCount() * 3 && !z01; ++i)
        if (QTableWidgetItem* it = g->item(i / g->columnCount(), i % g->columnCount());
            it && it->text().trimmed() == QLatin1String("Z01"))
            z01 = it;
    ASSERT_NE(z01, nullptr);
    EXPECT_TRUE(z01->font().underline());
    EXPECT_TRUE(z01->font().bold());
    EXPECT_EQ(z01->foreground().color(), QColor(Qt::black));
    EXPECT_EQ(fenster_->letzterMulti().trimmed(), QStringLiteral("Z01"));
    EXPECT_TRUE(fenster_->timer().multiInSicht->isActive());
    // Without the underline: white on red.
    qobject_cast<QCheckBox*>(fenster_->controls().checkboxmulti)->setChecked(false);
    fenster_->multiUnterstreichungGeaendert();
    EXPECT_EQ(z01->foreground().color(), QColor(Qt::white));
    EXPECT_EQ(z01->background().color(), QColor(0xff, 0x5e, 0x5e));

    // Bringing a multiplier into view: the first cell equal to the first 8 characters becomes the current row.
    const int zeile = g->rowCount() - 2;
    g->item(zeile, 1)->setText(QStringLiteral("ABCDEFGH"));
    fenster_->multiBaldInSicht(QStringLiteral("ABCDEFGHIJ"));
    fenster_->multiInSichtBringen();
    EXPECT_EQ(g->currentRow(), zeile);
}

TEST_F(ContestLogNeuerLook, ScoreTableAtTheRightFollowsTheLogAndHighlightsTheCurrentBand)
{
    oeffne();
    QWidget* rechts = fenster_->controls().panelrechtsauswertung;
    ASSERT_FALSE(rechts->isHidden());
    EXPECT_TRUE(fenster_->controls().panelBandauswertung->isHidden());
    EXPECT_EQ(text(fenster_->controls().lrechtsauswertungueberschrift), QStringLiteral("Contest-Auswertung"));
    EXPECT_EQ(text(fenster_->controls().kopfPunkteRechts), QStringLiteral("Punkte      "));
    // The table stands beside the list, inside the window.
    EXPECT_LE(rechts->mapTo(fenster_.get(), QPoint(rechts->width(), 0)).x(), fenster_->width());

    speichereQSO(QStringLiteral("DL1AAA"), QStringLiteral("Z01"));
    ASSERT_EQ(browliste::zeilen(fenster_->controls().BrowLogbuch), 1)
        << text(fenster_->controls().lhinweis).toStdString();
    const QString band = text(fenster_->controls().lband);
    const int aktuell = zeileRechts(band);
    ASSERT_GT(aktuell, 0) << band.toStdString();
    int zeilen = 0;
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const ContestLogControls::ZeileRechts& r = c().zeilenRechts[size_t(n - 1)];
        const auto& links = c().bloecke;
        const size_t i = size_t(n - 1);
        // Each label copies its twin at the left.
        EXPECT_EQ(r.name->isHidden(), links[0].name[i]->isHidden());
        if (r.name->isHidden()) continue;
        ++zeilen;
        EXPECT_EQ(text(r.name), text(links[0].name[i]));
        EXPECT_EQ(text(r.qso), text(links[0].wert[i]));
        EXPECT_EQ(text(r.multi), text(links[1].wert[i]));
        EXPECT_EQ(text(r.punkte), text(links[2].wert[i]) + QStringLiteral("      "));
        // Only the current band's row is on light orange, in black.
        for (QLabel* l : {r.name, r.qso, r.multi, r.punkte}) {
            const std::string f = l->objectName().toStdString();
            EXPECT_EQ(l->autoFillBackground(), n == aktuell) << f;
            if (n == aktuell) {
                EXPECT_EQ(l->palette().color(QPalette::Window), QColor(255, 184, 113)) << f;
                EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::black)) << f;
            }
        }
    }
    EXPECT_EQ(text(c().zeilenRechts[size_t(aktuell - 1)].qso), QStringLiteral("    1"));
    EXPECT_EQ(fenster_->controls().GridPanelBandauswertung->height(), 25 + 20 * zeilen);
    // The totals; the score without its unit.
    EXPECT_EQ(text(fenster_->controls().ltotalqsob), QStringLiteral("1 QSO"));
    EXPECT_EQ(text(fenster_->controls().ltotalmultib), text(fenster_->controls().ltotalmulti));
    EXPECT_EQ(text(fenster_->controls().ltotalpunkteb), text(fenster_->controls().ltotalpunkte));
    ASSERT_TRUE(text(fenster_->controls().ltotal).endsWith(QStringLiteral(" Pkt.")));
    EXPECT_EQ(text(fenster_->controls().ltotalb), text(fenster_->controls().ltotal).chopped(5));

    // Another band by the keys (F8, the list): the highlight moves along.
    ASSERT_GE(zeilen, 2);
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F8);
    ASSERT_TRUE(fenster_->controls().listband->isVisible());
    fenster_->controls().listband->setCurrentRow(0);
    if (fenster_->controls().listband->currentItem()->text() == band)
        QTest::keyClick(fenster_->controls().listband, Qt::Key_Down);
    QTest::keyClick(fenster_->controls().listband, Qt::Key_Return);
    ASSERT_NE(text(fenster_->controls().lband), band);
    const int neu = zeileRechts(text(fenster_->controls().lband));
    ASSERT_GT(neu, 0);
    EXPECT_TRUE(c().zeilenRechts[size_t(neu - 1)].name->autoFillBackground());
    EXPECT_FALSE(c().zeilenRechts[size_t(aktuell - 1)].name->autoFillBackground());
}

TEST_F(ContestLogNeuerLook, CountryOfTheCallShowsBelowTheCallAndPlacesAGermanStation)
{
    ToLocator locator;
    ScopedGlobal<ToLocator*> mitLocator(oLocator, &locator);
    oeffne();
    ASSERT_FALSE(fenster_->controls().lDXCCLand->isHidden());
    ed(EntryFeld::eCall)->setFocus();
    QApplication::processEvents();
    tippe(QStringLiteral("DL1AAA"));
    EXPECT_EQ(text(fenster_->controls().lDXCCLand), QStringLiteral(" DL (Deutschland)"));
    // No locator of the station's own: the prefix's locator gives bearing and distance.
    EXPECT_FALSE(text(fenster_->controls().lqrb).isEmpty());
    EXPECT_GT(fenster_->controls().lDXCCLand->y(), fenster_->controls().lqrb->y());
    EXPECT_LT(fenster_->controls().lDXCCLand->geometry().right(), fenster_->controls().panelrechtsmulties->x());
    // A call of no known country: the line is empty; so after Esc.
    ed(EntryFeld::eCall)->setFocus();
    tippe(QStringLiteral("XX1AAA"));
    EXPECT_TRUE(text(fenster_->controls().lDXCCLand).isEmpty());
    ed(EntryFeld::eCall)->setFocus();
    tippe(QStringLiteral("DL2BBB"));
    ASSERT_FALSE(text(fenster_->controls().lDXCCLand).isEmpty());
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_Escape);
    EXPECT_TRUE(text(fenster_->controls().lDXCCLand).isEmpty());
}

TEST_F(ContestLogNeuerLook, DateAndTimeAreTypedIntoTheDateFields)
{
    oeffne();
    // The date fields take the place of the plain edits, in their columns.
    auto* datum = qobject_cast<ThpDatum*>(ed(EntryFeld::eDatum));
    auto* zeit = qobject_cast<ThpDatum*>(ed(EntryFeld::eZeit));
    ASSERT_NE(datum, nullptr);
    ASSERT_NE(zeit, nullptr);
    EXPECT_EQ(datum->objectName(), QStringLiteral("eDatumD"));
    EXPECT_EQ(zeit->objectName(), QStringLiteral("eZeitD"));
    ASSERT_FALSE(datum->isHidden());
    ASSERT_FALSE(zeit->isHidden());
    for (const char* alt : {"eDatumT", "ezeitT"})
        EXPECT_TRUE(fenster_->findChild<ThpEdit*>(QLatin1String(alt))->isHidden()) << alt;
    const Pv7Spalten sp =
        pv7Spalten(!fenster_->feld(EntryFeld::eQTH)->isHidden(), !fenster_->feld(EntryFeld::eRSTr2)->isHidden(),
                   !fenster_->feld(EntryFeld::eRSTr3)->isHidden(), !fenster_->feld(EntryFeld::eRSTr4)->isHidden());
    EXPECT_EQ(datum->pos(), QPoint(sp.x[6], 90));
    EXPECT_EQ(zeit->x(), fenster_->controls().lezeit->x());

    // The Enter walk reaches both; what is typed there is saved.
    ed(EntryFeld::eCall)->setFocus();
    QApplication::processEvents();
    bool zeitGesehen = false;
    for (int i = 0; i < 20 && browliste::zeilen(fenster_->controls().BrowLogbuch) == 0; ++i) {
        const QString n = fokus();
        if (n == QLatin1String("eCall") && i == 0) {
            tippe(QStringLiteral("DL1AAA"));
        } else if (n == QLatin1String("eRSTr2")) {
            tippe(QStringLiteral("Z01"));
        } else if (n == QLatin1String("eDatumD")) {
            tippe(QStringLiteral("01.06.2024"));
        } else if (n == QLatin1String("eZeitD")) {
            zeitGesehen = true;
            tippe(QStringLiteral("09:47"));
            // Leaving the time field keeps the time as typed.
            if (fokus() != QLatin1String("eZeitD")) EXPECT_EQ(zeit->text(), QStringLiteral("09:47"));
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
    }
    EXPECT_TRUE(zeitGesehen);
    ASSERT_EQ(browliste::zeilen(fenster_->controls().BrowLogbuch), 1)
        << text(fenster_->controls().lhinweis).toStdString();
    QList<TContLog> qsos;
    ladeLogQSOs(nummer, QString(), qsos);
    ASSERT_EQ(qsos.size(), 1);
    EXPECT_EQ(ToDates().TimeToTimeString(qsos[0].Zeit(), QStringLiteral("hh:mm")), QStringLiteral("09:47"));
    EXPECT_EQ(ToDates().DateToDateString(qsos[0].Datum(), QStringLiteral("dd.mm.yyyy")), QStringLiteral("01.06.2024"));
}

TEST_F(ContestLogNeuerLook, TimeFieldKeepsItsTextWhenLeft)
{
    oeffne();
    auto* zeit = qobject_cast<ThpDatum*>(ed(EntryFeld::eZeit));
    ASSERT_NE(zeit, nullptr);
    zeit->setFocus();
    QApplication::processEvents();
    zeit->clear();
    QTest::keyClicks(zeit, QStringLiteral("23:59"));
    ed(EntryFeld::eCall)->setFocus(); // leaves the field without Enter
    QApplication::processEvents();
    EXPECT_EQ(zeit->text(), QStringLiteral("23:59"));
    // Its up-down control steps days, which a time has not: it is not offered.
    EXPECT_TRUE(zeit->UpDown->isHidden());
}

TEST_F(ContestLogNeuerLook, SeparatorsStandBetweenTheColumnsAndTheQsoPartnerCaptionTakesTheContrastColour)
{
    oeffne();
    QWidget* p = fenster_->controls().panelEingabe;
    QWidget* t1 = fenster_->controls().shTrenner1;
    QWidget* t2 = fenster_->controls().shTrenner2;
    ASSERT_FALSE(t1->isHidden());
    ASSERT_FALSE(t2->isHidden());
    const Pv7Spalten sp =
        pv7Spalten(!fenster_->feld(EntryFeld::eQTH)->isHidden(), !fenster_->feld(EntryFeld::eRSTr2)->isHidden(),
                   !fenster_->feld(EntryFeld::eRSTr3)->isHidden(), !fenster_->feld(EntryFeld::eRSTr4)->isHidden());
    EXPECT_EQ(t1->x(), fenster_->feld(EntryFeld::emode)->geometry().right() + 1 + 12);
    EXPECT_EQ(t2->x(), sp.x[6] - 20);
    for (QWidget* t : {t1, t2}) {
        EXPECT_EQ(t->y(), 0);
        EXPECT_EQ(t->height(), p->height());
    }
    // The separators part mode and band from the call, the received fields from the sent ones.
    EXPECT_LT(t1->x(), fenster_->feld(EntryFeld::eCall)->x());
    EXPECT_LT(fenster_->feld(EntryFeld::eRSTr2)->geometry().right(), t2->x());
    EXPECT_GT(fenster_->feld(EntryFeld::eRSTs1)->x(), t2->x());

    // "QSO-Partner" in the colour of the other captions, while the cursor is elsewhere and after typing a call.
    ed(EntryFeld::eCall2)->isHidden() ? ed(EntryFeld::eRSTr2)->setFocus() : ed(EntryFeld::eCall2)->setFocus();
    QApplication::processEvents();
    const QColor caption = fenster_->controls().lersts->palette().color(QPalette::WindowText);
    EXPECT_EQ(text(fenster_->controls().lqsopartner), QStringLiteral("QSO-Partner"));
    EXPECT_EQ(fenster_->controls().lqsopartner->palette().color(QPalette::WindowText), caption);
    ed(EntryFeld::eCall)->setFocus();
    tippe(QStringLiteral("DL1AAA"));
    EXPECT_EQ(fenster_->controls().lqsopartner->palette().color(QPalette::WindowText), caption);
    EXPECT_NE(caption, QColor(0, 128, 128));
}

TEST_F(ContestLogNeuerLook, ClassicLookKeepsTheScoreAtTheLeft)
{
    setups.pv7erlaubt = false;
    setups.contestpv7erlaubt = false;
    oeffne();
    EXPECT_TRUE(fenster_->controls().panelrechtsauswertung->isHidden());
    EXPECT_FALSE(fenster_->controls().panelBandauswertung->isHidden());
    EXPECT_TRUE(fenster_->controls().lDXCCLand->isHidden());
    EXPECT_TRUE(fenster_->controls().shTrenner1->isHidden());
    EXPECT_TRUE(fenster_->controls().shTrenner2->isHidden());
    // The plain date and time edits.
    EXPECT_EQ(ed(EntryFeld::eDatum)->objectName(), QStringLiteral("eDatumT"));
    EXPECT_TRUE(fenster_->findChild<ThpEdit*>(QStringLiteral("eDatumD"))->isHidden());
    EXPECT_TRUE(fenster_->findChild<ThpEdit*>(QStringLiteral("eZeitD"))->isHidden());
}

TEST_F(ContestLogNeuerLook, BothLooksFitASmallScreenWithTheButtonsInView)
{
    for (bool neu : {false, true}) {
        SCOPED_TRACE(neu ? "newer look" : "classic look");
        setups.pv7erlaubt = neu;
        setups.contestpv7erlaubt = neu;
        oeffne();
        fenster_->resize(1366, 740);
        QApplication::processEvents();
        EXPECT_LE(fenster_->minimumSizeHint().height(), 740);
        EXPECT_LE(fenster_->minimumSizeHint().width(), 1366);
        for (QPushButton* b : fenster_->controls().panelButtonsa->findChildren<QPushButton*>()) {
            if (!b->isVisibleTo(fenster_.get())) continue;
            const QRect r(b->mapTo(fenster_.get(), QPoint(0, 0)), b->size());
            EXPECT_TRUE(fenster_->rect().contains(r)) << b->objectName().toStdString();
        }
        fenster_.reset();
    }
}

TEST_F(ContestLogNeuerLook, Screenshots)
{
    const QString ziel = qEnvironmentVariable("TAVREL_SCREENSHOTS");
    if (ziel.isEmpty()) GTEST_SKIP() << "TAVREL_SCREENSHOTS not set";
    for (bool neu : {false, true}) {
        setups.pv7erlaubt = neu;
        setups.contestpv7erlaubt = neu;
        oeffne();
        fenster_->resize(1366, 740);
        QApplication::processEvents();
        fenster_->multisNeuAnordnen();
        fenster_->grab().save(ziel +
                              (neu ? QStringLiteral("/contestlog_neu.png") : QStringLiteral("/contestlog_alt.png")));
        fenster_.reset();
    }
}

// ---- the QSO list of the newer look ----------------------------------------------------------------------------

QList<int> listenNummern(const QList<LogListenFeld>& f)
{
    QList<int> r;
    for (const LogListenFeld& x : f)
        r << x.nummer;
    return r;
}

TEST(ContLogListe1, FieldTableFollowsMultipliersAndListenerMode)
{
    TContestRec ohne;
    TContestRec mit;
    mit.cMultiName = QStringLiteral("DXCC");
    mit.cmulti3name = QStringLiteral("WPX");
    TContestRec swl = mit;
    swl.SWLMode = true;
    struct Fall
    {
        const TContestRec* rec;
        QList<int> nummern;
    };
    const Fall faelle[] = {
        {&ohne, {21, 22, 23, 24, 25, 26, 40, 30, 39, 36, 37}},
        {&mit, {21, 22, 23, 24, 25, 26, 40, 30, 31, 33, 39, 36, 37}},
        {&swl, {21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 33, 39}},
    };
    for (const Fall& f : faelle) {
        LogListeKontext k;
        k.rec = f.rec;
        EXPECT_EQ(listenNummern(logListenFelder(k)), f.nummern);
    }
    LogListeKontext k;
    k.rec = &swl;
    QStringList captions;
    for (const LogListenFeld& x : logListenFelder(k))
        captions << x.caption;
    EXPECT_EQ(captions, (QStringList{"Nr", "Datum", "UTC", "Call", "Band", "Mode", "RSTsent", "Call2", "RSTsent2",
                                     "Multi 1", "Multi 3", "Punkte"}));
    k.rec = &mit;
    EXPECT_EQ(logListenFelder(k).at(6).caption, QStringLiteral("RSTsent"));
    EXPECT_EQ(logListenFelder(k).at(7).caption, QStringLiteral("RSTrcvd"));
}

TEST(ContLogListe1, ExchangeColumnsWidenByTheReceivedParts)
{
    TContestRec a; // a long second part
    a.ZweitRSTr = 10;
    TContestRec b; // three parts, the last of an unknown kind
    b.ZweitRSTr = 5;
    b.DrittRSTr = 18;
    b.ViertRSTr = 42;
    TContestRec c;
    c.ZweitRSTr = 20;
    c.DrittRSTr = 19;
    c.ViertRSTr = 12;
    struct Fall
    {
        const TContestRec* rec;
        int minimum, optimal;
    };
    const Fall faelle[] = {{nullptr, 5, 6}, {&a, 11, 20}, {&b, 10, 13}, {&c, 17, 31}};
    for (const Fall& f : faelle)
        for (int nr : {30, 40}) {
            const LogListenBreite w = logListenBreite(nr, f.rec);
            EXPECT_EQ(w.minimum, f.minimum) << nr;
            EXPECT_EQ(w.optimal, f.optimal) << nr;
        }
    // The other columns keep their widths whatever the exchange.
    EXPECT_EQ(logListenBreite(24, &a).minimum, 8);
    EXPECT_EQ(logListenBreite(24, &a).optimal, 14);
    EXPECT_TRUE(logListenBreite(21, &a).rechts);
    EXPECT_TRUE(logListenBreite(39, &a).mitte);
    EXPECT_EQ(logListenBreite(39, &a).kurz, QStringLiteral("Pkt"));
    EXPECT_EQ(logListenBreite(23, &a).optimal, 5);
}

TEST_F(ContestLogNeuerLook, QsoListShowsOwnerDrawnRowsFromTheDisplayValues)
{
    const int32_t tag = ToDates().DMYtoDate(1, 6, 2024);
    speichere(QStringLiteral("DL1AAA"), tag, ToDates().HMStoTime(12, 34, 0), '8', QStringLiteral("CW"));
    oeffne();
    ThpBrow* b = fenster_->controls().BrowLogbuch;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->brLayoutSet, brLayoutBit(ebrLayoutListe1));
    EXPECT_EQ(b->brLayout, ebrLayoutListe1);
    EXPECT_EQ(b->brLayoutListe1ItemHeight, 30);
    ThpBrowDBListeCtrl* l = b->listeCtrl();
    ASSERT_NE(l, nullptr);
    const LogListeKontext& k = fenster_->browCtrl()->kontext;
    const QList<LogListenFeld> felder = logListenFelder(k);

    // The header: a margin, then one column a field, in the field table's order.
    QStringList captions;
    for (const auto& s : l->spalten())
        captions << s.caption;
    ASSERT_EQ(captions.size(), felder.size() + 1);
    for (qsizetype i = 0; i < felder.size(); ++i) {
        const LogListenBreite w = logListenBreite(felder[i].nummer, k.rec);
        EXPECT_TRUE(captions[i + 1] == felder[i].caption || captions[i + 1] == w.kurz) << captions[i + 1].toStdString();
    }

    // The painted row: every column's display value of the stored QSO.
    l->control()->grab();
    ASSERT_FALSE(l->gezeichneteTexte.empty());
    const QStringList gemalt = l->gezeichneteTexte[0];
    ASSERT_EQ(gemalt.size(), felder.size());
    QList<TContLog> qsos;
    ASSERT_TRUE(ladeLogQSOs(nummer, QString(), qsos));
    ASSERT_EQ(qsos.size(), 1);
    // A date too wide for its column is drawn without the century (the list's own rule).
    for (qsizetype i = 0; i < felder.size(); ++i) {
        const QString wert = logListenWert(felder[i].nummer, qsos[0], k).trimmed();
        if (felder[i].nummer == 22 && gemalt[i].size() == 8)
            EXPECT_EQ(gemalt[i], wert.left(6) + wert.mid(8));
        else
            EXPECT_EQ(gemalt[i], wert) << felder[i].caption.toStdString();
    }
    const auto spalte = [&](int nr) {
        for (qsizetype i = 0; i < felder.size(); ++i)
            if (felder[i].nummer == nr) return gemalt[i];
        return QString();
    };
    EXPECT_EQ(spalte(24), QStringLiteral("DL1AAA"));
    EXPECT_TRUE(spalte(22) == QStringLiteral("01.06.2024") || spalte(22) == QStringLiteral("01.06.24"));
    EXPECT_EQ(spalte(23), QStringLiteral("12:34"));
    EXPECT_EQ(spalte(26), QStringLiteral("CW"));
    EXPECT_EQ(spalte(21), QString::number(qsos[0].Nummer()));
    // "Nr" stands right-aligned in its column's text room (the gap to the next column follows it): its dark pixels
    // lie in the room's right half.
    {
        const QImage bild = l->control()->grab().toImage();
        const QRect zelle = l->zellRect(0);
        const int x0 = zelle.left() + l->GetTextLinks(100, 5);
        const int breite = fenster_->browCtrl()->listenSpalten().front().text;
        int links = -1;
        for (int y = zelle.top(); y <= zelle.bottom() && y < bild.height(); ++y)
            for (int x = x0; x < x0 + breite && x < bild.width(); ++x)
                if (qGray(bild.pixel(x, y)) < 100 && (links < 0 || x < links)) links = x;
        ASSERT_GE(links, 0);
        EXPECT_GT(links, x0 + breite / 2) << "from " << x0 << " width " << breite;
    }
    if (const QString ziel = qEnvironmentVariable("TAVREL_SCREENSHOTS"); !ziel.isEmpty())
        fenster_->grab().save(ziel + QStringLiteral("/contestlog_neu_liste.png"));

    // A narrower window: the columns share the narrower row, and the header follows the painted columns.
    const auto summe = [](const std::vector<TContestLogBrowCtrl::ListenSpalte>& sp) {
        int n = 0;
        for (const auto& s : sp)
            n += s.pixel;
        return n;
    };
    const int breitVorher = summe(fenster_->browCtrl()->listenSpalten());
    fenster_->resize(900, 740);
    QApplication::processEvents();
    l->control()->grab();
    QApplication::processEvents();
    const std::vector<TContestLogBrowCtrl::ListenSpalte> sp = fenster_->browCtrl()->listenSpalten();
    EXPECT_LT(summe(sp), breitVorher);
    const auto kopf = l->spalten();
    ASSERT_EQ(kopf.size(), sp.size() + 1);
    for (size_t i = 0; i < sp.size(); ++i)
        EXPECT_EQ(kopf[i + 1].breite, sp[i].pixel) << i;
}

// A QSO number of six digits and the date stand whole in their columns, in a wide and a narrow window: a number
// cut at its left edge would read as another number.
TEST_F(ContestLogNeuerLook, NumberAndDateColumnsHoldTheirTextsWhole)
{
    speichere(QStringLiteral("DL1AAA"), ToDates().DMYtoDate(1, 6, 2024), ToDates().HMStoTime(12, 34, 0), '8',
              QStringLiteral("CW"));
    ASSERT_TRUE(ausfuehren(QStringLiteral("UPDATE %1 SET hrowID = 123456")
                               .arg(contestdb::tabellenName(enumContest::eContestQSO, nummer))));
    oeffne();
    ThpBrowDBListeCtrl* l = fenster_->controls().BrowLogbuch->listeCtrl();
    ASSERT_NE(l, nullptr);
    const QFontMetrics fm(l->control()->font());
    for (int breite : {1366, 900}) {
        fenster_->resize(breite, 740);
        QApplication::processEvents();
        l->control()->grab();
        const std::vector<TContestLogBrowCtrl::ListenSpalte> sp = fenster_->browCtrl()->listenSpalten();
        for (const auto& s : sp) {
            if (s.feld.nummer == 21) EXPECT_GE(s.pixel, fm.horizontalAdvance(QStringLiteral("123456"))) << breite;
            if (s.feld.nummer == 22) EXPECT_GE(s.pixel, fm.horizontalAdvance(QStringLiteral("01.06.24"))) << breite;
        }
        ASSERT_FALSE(l->gezeichneteTexte.empty());
        EXPECT_EQ(l->gezeichneteTexte[0].value(0), QStringLiteral("123456"));
    }
}

// The list's keys belong to the list shown: Del on the owner-drawn rows deletes the current QSO.
TEST_F(ContestLogNeuerLook, TheShownListTakesTheListKeys)
{
    speichere(QStringLiteral("DL1AAA"), ToDates().DMYtoDate(1, 6, 2024), ToDates().HMStoTime(12, 34, 0), '8',
              QStringLiteral("CW"));
    oeffne();
    ThpBrowDBListeCtrl* l = fenster_->controls().BrowLogbuch->listeCtrl();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(fenster_->listeFokus(), l->control());
    EXPECT_TRUE(l->control()->isVisibleTo(fenster_.get()));
    meldungen.antworten = {true, true};
    QTest::keyClick(l->control(), Qt::Key_Delete);
    QList<TContLog> qsos;
    ASSERT_TRUE(ladeLogQSOs(nummer, QString(), qsos));
    EXPECT_TRUE(qsos.isEmpty());
}

// An empty log: no row is painted, yet the header shares the list's width after a resize.
TEST_F(ContestLogNeuerLook, HeaderOfAnEmptyListFollowsTheWidth)
{
    oeffne();
    ThpBrowDBListeCtrl* l = fenster_->controls().BrowLogbuch->listeCtrl();
    ASSERT_NE(l, nullptr);
    for (int breite : {1366, 900}) {
        fenster_->resize(breite, 740);
        QApplication::processEvents();
        const std::vector<TContestLogBrowCtrl::ListenSpalte> sp = fenster_->browCtrl()->listenSpalten();
        const auto kopf = l->spalten();
        ASSERT_EQ(kopf.size(), sp.size() + 1);
        int summe = 0;
        for (size_t i = 0; i < sp.size(); ++i) {
            EXPECT_EQ(kopf[i + 1].breite, sp[i].pixel) << breite << " " << i;
            summe += sp[i].pixel;
        }
        // The columns take the row up to their optimal widths.
        EXPECT_GE(summe + l->GetTextLinks(100, 5), std::min(l->control()->width(), 600) - 30) << breite;
    }
}

TEST_F(ContestLogNeuerLook, ScreenReaderAndClassicLookKeepTheTable)
{
    for (int fall = 0; fall < 2; ++fall) {
        SCOPED_TRACE(fall == 0 ? "classic look" : "screen reader");
        setups.pv7erlaubt = fall == 1;
        setups.contestpv7erlaubt = fall == 1;
        setups.getLayout()->Blinde = fall == 1;
        oeffne();
        ThpBrow* b = fenster_->controls().BrowLogbuch;
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->brLayoutSet, brLayoutBit(ebrLayoutLang));
        EXPECT_EQ(b->brLayout, ebrLayoutLang);
        EXPECT_FALSE(fenster_->browCtrl()->zeigtListe());
        fenster_.reset();
    }
    setups.getLayout()->Blinde = false;
}

// The entry mode chosen in the configuration dialog: "QSOs nachtragen" frees date, time and reports even where
// the header lets the clock fill them; "QSOs live eintragen" has the clock fill them and fixes the reports.
TEST_F(ContestLogNeuerLook, EntryModeFromTheDialogDecidesDateTimeAndReports)
{
    struct Fall
    {
        const char* name;
        uint8_t modus;
        bool kopfUhr; // the header's own setting: date and time from the clock
        bool getippt; // date and time are typed (edits shown, the clock stays out)
    };
    const Fall faelle[] = {{"afterwards, header with clock", 2, true, true},
                           {"afterwards, header without clock", 2, false, true},
                           {"live, header without clock", 1, false, false},
                           {"own settings, header with clock", 0, true, false},
                           {"own settings, header without clock", 0, false, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fenster_.reset();
        startModus = f.modus;
        kopfAendern = [&f](TContestKopf& k) {
            k.setDatumAuto(f.kopfUhr);
            k.setZeitAuto(f.kopfUhr);
        };
        oeffne();
        auto* datum = ed(EntryFeld::eDatum);
        auto* zeit = ed(EntryFeld::eZeit);
        EXPECT_EQ(!datum->isHidden(), f.getippt);
        EXPECT_EQ(!zeit->isHidden(), f.getippt);
        EXPECT_EQ(!fenster_->controls().lZeit->isHidden(), !f.getippt);
        if (f.modus == 1) EXPECT_TRUE(fenster_->feld(EntryFeld::eRSTs1)->isHidden()); // the report is fixed while live
        if (f.modus == 2) EXPECT_FALSE(fenster_->feld(EntryFeld::eRSTs1)->isHidden());
        if (!f.getippt) continue;
        EXPECT_FALSE(zeit->isReadOnly());
        EXPECT_TRUE(zeit->isEnabled());
        // A QSO of an earlier day: what is typed is kept through the clock's ticks and saved.
        zeit->setFocus();
        zeit->clear();
        QTest::keyClicks(zeit, QStringLiteral("07:15"));
        datum->setFocus();
        datum->clear();
        QTest::keyClicks(datum, QStringLiteral("30.05.2024"));
        ed(EntryFeld::eCall)->setFocus();
        uhrTick();
        uhrTick();
        EXPECT_EQ(zeit->text(), QStringLiteral("07:15"));
        EXPECT_EQ(datum->text(), QStringLiteral("30.05.2024"));
    }
}

// A time typed without its colon is taken as in the classic look; an unreadable one is said so.
TEST_F(ContestLogNeuerLook, TimeTypedWithoutColonIsTakenAndAnUnreadableOneIsSaid)
{
    struct Fall
    {
        const char* getippt;
        const char* danach;
        bool hinweis;
    };
    const Fall faelle[] = {
        {"0805", "08:05", false}, {"805", "08:05", false}, {"08:05", "08:05", false}, {"2361", "", true}};
    oeffne();
    auto* zeit = ed(EntryFeld::eZeit);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        fenster_->eingabeVerwerfen();
        ed(EntryFeld::eCall)->setFocus();
        QTest::keyClicks(ed(EntryFeld::eCall), QStringLiteral("DL1AAA"));
        zeit->setFocus();
        zeit->clear();
        QTest::keyClicks(zeit, QLatin1String(f.getippt));
        ed(EntryFeld::eCall)->setFocus(); // leaves the field
        QApplication::processEvents();
        EXPECT_EQ(zeit->text(), QLatin1String(f.danach));
        EXPECT_EQ(text(fenster_->controls().lhinweis).contains(QStringLiteral("Keine gültige Uhrzeit")), f.hinweis)
            << text(fenster_->controls().lhinweis).toStdString();
        if (f.hinweis) EXPECT_TRUE(text(fenster_->controls().lhinweis).contains(QLatin1String(f.getippt)));
    }
    // Saved with the time typed without its colon.
    fenster_->eingabeVerwerfen();
    ed(EntryFeld::eCall)->setFocus();
    for (int i = 0; i < 20 && browliste::zeilen(fenster_->controls().BrowLogbuch) == 0; ++i) {
        const QString n = fokus();
        if (n == QLatin1String("eCall") && i == 0)
            tippe(QStringLiteral("DL1AAA"));
        else if (n == QLatin1String("eRSTr2"))
            tippe(QStringLiteral("Z01"));
        else if (n == QLatin1String("eDatumD"))
            tippe(QStringLiteral("01.06.2024"));
        else if (n == QLatin1String("eZeitD"))
            tippe(QStringLiteral("0805"));
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QList<TContLog> qsos;
    ladeLogQSOs(nummer, QString(), qsos);
    ASSERT_EQ(qsos.size(), 1);
    EXPECT_EQ(ToDates().TimeToTimeString(qsos[0].Zeit(), QStringLiteral("hh:mm")), QStringLiteral("08:05"));
}

// The first QSO after F7 and "DIGITAL" carries 599 in both reports in the newer look too.
TEST_F(ContestLogNeuerLook, FirstQsoAfterSwitchingToDigitalCarries599)
{
    oeffne();
    ed(EntryFeld::eCall)->setFocus();
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F7);
    const auto treffer = fenster_->controls().listmode->findItems(QStringLiteral("DIGITAL"), Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1);
    fenster_->controls().listmode->setCurrentItem(treffer[0]);
    QTest::keyClick(fenster_->controls().listmode, Qt::Key_Return);
    speichereQSO(QStringLiteral("DL1AAA"), QStringLiteral("Z01"));
    QList<TContLog> qsos;
    ladeLogQSOs(nummer, QString(), qsos);
    ASSERT_EQ(qsos.size(), 1);
    EXPECT_EQ(TContestFkt::GetRSTs(qsos[0]).left(3), QStringLiteral("599"));
    EXPECT_EQ(TContestFkt::GetRSTr(qsos[0]).left(3), QStringLiteral("599"));
}

// F12 and Alt+W, the correction list's keys, lead into the window's own QSO list in the newer look.
TEST_F(ContestLogNeuerLook, CorrectionKeysLeadIntoTheQsoList)
{
    oeffne();
    speichereQSO(QStringLiteral("DL1AAA"), QStringLiteral("Z01"));
    for (const auto& [key, mods] : {std::pair{Qt::Key_F12, Qt::KeyboardModifiers(Qt::NoModifier)},
                                    std::pair{Qt::Key_W, Qt::KeyboardModifiers(Qt::AltModifier)}}) {
        SCOPED_TRACE(QKeySequence(key | mods).toString().toStdString());
        fenster_->eingabeVerwerfen();
        ed(EntryFeld::eCall)->setFocus();
        ASSERT_TRUE(fenster_->eingabeModus());
        QTest::keyClick(ed(EntryFeld::eCall), key, mods);
        EXPECT_FALSE(fenster_->eingabeModus());
        EXPECT_EQ(QApplication::focusWidget(), fenster_->listeFokus());
    }
}

// The QSO list has no sort entries: no sort button stands in its footer that would open nothing.
TEST_F(ContestLogNeuerLook, QsoListShowsNoSortButtonWithoutSortEntries)
{
    oeffne();
    QApplication::processEvents();
    for (QAbstractButton* b : fenster_->controls().BrowLogbuch->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(fenster_.get())) continue;
        EXPECT_NE(b->text(), QStringLiteral("Sortierung"));
        if (auto* t = qobject_cast<QToolButton*>(b)) EXPECT_EQ(t->menu() == nullptr || !t->menu()->isEmpty(), true);
    }
}

} // namespace
