// The contest log window in the newer contest look: the entry line in fixed columns, Enter walking the numbered
// edits and saving after the last, the multiplier grid at the right, and the window on a small screen.
#include "contest/contlog_fixture.h"
#include "contestlog/ContLogSetup.h"
#include "contestlog/ContestLogListe.h"
#include "contestlog/ContestLogStd.h"
#include "contestlog/contestlog_fenster_fixture.h"
#include "core/ToSetups.h"
#include "support/BrowListe.h"
#include "ui/hpEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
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
        ContestLogUmgebung umg{&rec, kopfDb.get(), zusDb.get(), {}, {}};
        umg.uhrUTC = [this] { return uhr; };
        umg.regelnEinrichten = [](TContLogAlle& r) { testRegelnEinrichten(r); };
        fenster_ = std::make_unique<TContestLogStd>(umg, 0);
        fenster_->preeingabe(0, false);
        fenster_->resize(1366, 740);
        fenster_->show();
        QApplication::processEvents();
    }
    QWidget* w(const char* n) const { return fenster_->control(QLatin1String(n)); }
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
        if (e->objectName() == QLatin1String("eCall")) fenster_->TimerCallChangeTimer();
        QTest::keyClick(e, Qt::Key_Return);
    }
};

TEST_F(ContestLogNeuerLook, EnterWalksTheNumberedEditsAndSavesAfterTheLast)
{
    oeffne();
    ASSERT_NE(fenster_->model(), nullptr);
    // The edits shown, in the order of their numbers.
    QList<QPair<int, QString>> folge;
    for (ThpEdit* e : w("panelEingabe")->findChildren<ThpEdit*>())
        if (!e->isHidden() && e->property("tag").toInt() > 0)
            folge.append({e->property("tag").toInt(), e->objectName()});
    std::sort(folge.begin(), folge.end());
    ASSERT_GE(folge.size(), 3);
    EXPECT_EQ(folge.first().second, QStringLiteral("eCall"));

    ed("eCall")->setFocus();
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
        else if (n == QLatin1String("eDatumT"))
            tippe(datum);
        else if (n == QLatin1String("ezeitT"))
            tippe(zeitText);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // keeps the preset value
        if (i + 1 < folge.size()) EXPECT_EQ(browliste::zeilen(fenster_->BrowLogbuch), 0) << n.toStdString();
    }
    // Enter in the last edit saved the QSO; the cursor is back in the call edit of a fresh entry.
    ASSERT_EQ(browliste::zeilen(fenster_->BrowLogbuch), 1) << text("lhinweis").toStdString();
    EXPECT_EQ(fokus(), QStringLiteral("eCall"));
    EXPECT_TRUE(ed("eCall")->text().isEmpty());
    QList<TContLog> qsos;
    ladeLogQSOs(nummer, QString(), qsos);
    ASSERT_EQ(qsos.size(), 1);
    EXPECT_EQ(qsos[0].CALL(), QStringLiteral("DL1AAA"));
    EXPECT_EQ(qsos[0].DOK1().trimmed(), QStringLiteral("Z01"));
}

TEST_F(ContestLogNeuerLook, EnterInTheLastEditOfAnIncompleteEntryGoesBackToTheCall)
{
    oeffne();
    ed("eCall")->setFocus();
    QApplication::processEvents();
    // The last numbered edit shown, reached without a call: nothing is stored, the cursor starts again.
    ThpEdit* letztes = nullptr;
    for (ThpEdit* e : w("panelEingabe")->findChildren<ThpEdit*>())
        if (!e->isHidden() && (!letztes || e->property("tag").toInt() > letztes->property("tag").toInt())) letztes = e;
    ASSERT_NE(letztes, nullptr);
    ASSERT_NE(letztes->objectName(), QStringLiteral("eCall"));
    letztes->setFocus();
    QApplication::processEvents();
    QTest::keyClick(letztes, Qt::Key_Return);
    EXPECT_EQ(browliste::zeilen(fenster_->BrowLogbuch), 0);
    EXPECT_EQ(fokus(), QStringLiteral("eCall"));
}

TEST_F(ContestLogNeuerLook, FieldsStandInTheirColumnsAndTheGridAtTheRight)
{
    oeffne();
    const Pv7Spalten sp = pv7Spalten(!w("eQTH")->isHidden(), !w("eRSTr2")->isHidden(), !w("eRSTr3")->isHidden(),
                                     !w("eRSTr4")->isHidden());
    EXPECT_EQ(w("eCall")->pos(), QPoint(sp.x[1], 40));
    EXPECT_EQ(w("eCall")->width(), 112);
    EXPECT_EQ(w("leCall")->pos(), QPoint(sp.x[1], 20));
    EXPECT_EQ(w("eRSTr2")->pos(), QPoint(sp.x[3], 40));
    EXPECT_EQ(w("lRSTr2Name")->pos(), QPoint(sp.x[3], 20));
    EXPECT_EQ(w("lersts")->pos(), QPoint(sp.x[6], 20));
    EXPECT_EQ(w("leDatum")->pos(), QPoint(sp.x[6], 70));
    EXPECT_EQ(w("eDatumT")->pos(), QPoint(sp.x[6], 90));
    EXPECT_EQ(w("leNummer")->pos(), QPoint(20, 20));
    EXPECT_EQ(text("leNummer"), QStringLiteral("QSO / lfd.Nr"));
    EXPECT_EQ(text("lenter"), QStringLiteral("<Enter> = weiter & speichern"));
    // Every caption in the contrast colour of the white entry panel (the focused field's in red).
    ed("eCall")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(fenster_->control(QStringLiteral("leCall"))->palette().color(QPalette::WindowText), QColor(Qt::red));
    for (const char* n : {"lerstr", "lersts", "leDatum", "lezeit"})
        EXPECT_EQ(fenster_->control(QLatin1String(n))->palette().color(QPalette::WindowText), QColor(Qt::black)) << n;
    QWidget* p = w("panelEingabe");
    EXPECT_GE(p->height(), 165);
    // The key hint at the bottom right corner, the grid beside the fields, the labels of the classic look hidden.
    EXPECT_EQ(w("lenter")->geometry().right() + 1, p->width() - 20);
    EXPECT_EQ(w("lenter")->geometry().bottom() + 1, p->height() - 10);
    QWidget* rechts = w("panelrechtsmulties");
    ASSERT_FALSE(rechts->isHidden());
    EXPECT_TRUE(w("panelmulties")->isHidden());
    for (const char* n : {"eCall", "eRSTr2", "eDatumT", "ezeitT"})
        if (!w(n)->isHidden()) EXPECT_LT(w(n)->geometry().right(), rechts->x()) << n;
    EXPECT_LE(rechts->geometry().right(), p->width());
    EXPECT_LT(rechts->geometry().bottom(), w("lQSLs")->y());
    // The classic labels never come into being.
    EXPECT_EQ(fenster_->multiLabel(0), nullptr);
}

TEST_F(ContestLogNeuerLook, GridShowsTheMultipliersOfTheLogAndFindsOneByItsFirstEightCharacters)
{
    oeffne();
    QTableWidget* g = fenster_->GridMulties;
    fenster_->MultiesAnordnen();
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
    ed("eCall")->setFocus();
    QApplication::processEvents();
    tippe(QStringLiteral("DL1AAA"));
    ed("eRSTr2")->clear();
    QTest::keyClicks(ed("eRSTr2"), QStringLiteral("Z01"));
    QFocusEvent raus(QEvent::FocusOut); // leaving the exchange edit checks it without saving
    QApplication::sendEvent(ed("eRSTr2"), &raus);
    QTableWidgetItem* z01 = nullptr;
    for (int i = 0; i < g->columnCount() * 3 && !z01; ++i)
        if (QTableWidgetItem* it = g->item(i / g->columnCount(), i % g->columnCount());
            it && it->text().trimmed() == QLatin1String("Z01"))
            z01 = it;
    ASSERT_NE(z01, nullptr);
    EXPECT_TRUE(z01->font().underline());
    EXPECT_TRUE(z01->font().bold());
    EXPECT_EQ(z01->foreground().color(), QColor(Qt::black));
    EXPECT_EQ(fenster_->lastmulti.trimmed(), QStringLiteral("Z01"));
    EXPECT_TRUE(fenster_->TimerMultiInScrollboxsichtbar->isActive());
    // Without the underline: white on red.
    qobject_cast<QCheckBox*>(w("checkboxmulti"))->setChecked(false);
    fenster_->checkboxmultiClick();
    EXPECT_EQ(z01->foreground().color(), QColor(Qt::white));
    EXPECT_EQ(z01->background().color(), QColor(0xff, 0x5e, 0x5e));

    // Bringing a multiplier into view: the first cell equal to the first 8 characters becomes the current row.
    const int zeile = g->rowCount() - 2;
    g->item(zeile, 1)->setText(QStringLiteral("ABCDEFGH"));
    fenster_->lastmulti = QStringLiteral("ABCDEFGHIJ");
    fenster_->MultiInScrollboxSichtbar();
    EXPECT_EQ(g->currentRow(), zeile);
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
        for (QPushButton* b : w("panelButtonsa")->findChildren<QPushButton*>()) {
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
        fenster_->MultiesAnordnen();
        fenster_->grab().save(ziel +
                              (neu ? QStringLiteral("/contestlog_neu.png") : QStringLiteral("/contestlog_alt.png")));
        fenster_.reset();
    }
}

} // namespace
