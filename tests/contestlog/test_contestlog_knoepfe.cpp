// The contest log window's further controls driven by keys and the mouse: the charts (F11, "Auswertung"), the
// name/QTH switch (F9), help and the web pages, the captions under the mouse, the multiplier labels, a club
// station's points and the "DOK" column of the list.
#include "contest/ContestFkt.h"
#include "contest/contlog_fixture.h"
#include "contestlog/ContestLogListe.h"
#include "contestlog/EingabeHilfen.h"
#include "contestlog/contestlog_fenster_fixture.h"
#include "contestlog_fenster/AuswertungFenster.h"
#include "contestlog_fenster/ContestLogStd.h"
#include "contestlog_fenster/MultiTafel.h"
#include "core/Messages.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "support/BrowListe.h"
#include "ui/UiHooks.h"
#include "ui/hpBitBtn.h"
#include "ui/hpEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Restores the help and web hooks that a test may replace, so a replacement never reaches the next
// test; the chart hook and the titles it records live per test.
class ContestLogKnoepfe : public ContestLogFensterTest
{
protected:
    void TearDown() override
    {
        // The hooks are put back before the base tear-down, while the window may still exist.
        hpHilfeZeigen = vorherHilfe;
        hpGo2Internet = vorherWeb;
        ContestLogFensterTest::TearDown();
    }
    // Sets up a window for contest code with the given art on 2024-06-01, with charts shown
    // through the dialog hook instead of on screen; tests reset fenster_ before calling it a
    // second time.
    void oeffne(QChar code, int art = 1, bool mitStart = true)
    {
        kopfUndRegeln(code, art, rec, QDate(2024, 6, 1));
        TContestKopf k = kopfDb->getRecKopf();
        // A start of 0 means no start day; F11 then warns "Der Beginn des Contestes wurde nicht
        // angegeben." and shows no chart.
        k.setDatumVon(mitStart ? start : 0);
        kopfDb->setRec(k);
        // The header must be written before the window is built, because the window reads the
        // start day from it.
        ASSERT_TRUE(kopfDb->Change());
        ContestLogUmgebung umg{&rec, kopfDb.get(), zusDb.get(), {}, {}};
        // The window's clock is the test's uhr, so times typed without a date follow the test and
        // not the machine.
        umg.uhrUTC = [this] { return uhr; };
        umg.regelnEinrichten = [this](TContLogAlle& r) { testRegelnEinrichten(r, [this] { ++beeps; }); };
        fenster_ = std::make_unique<TContestLogStd>(umg, 0);
        // Records each chart's title, then lets the test act on the form through imChart while the
        // form exists; gezeigt's size tells whether a key opened a chart at all.
        fenster_->dialoge().zeigeAuswertung = [this](TAuswertungForm& f) {
            gezeigt << f.windowTitle();
            if (imChart) imChart(f);
        };
        fenster_->preeingabe(0, false);
        fenster_->resize(1000, 640);
        fenster_->show();
        // Key clicks go to the focused call field; the caption test relies on this field being
        // active.
        ed(EntryFeld::eCall)->setFocus();
    }
    // A stored QSO with its received exchange and points.
    void qso(const char* call, int tag, int zeit, const char* rstr, int pkt, const char* multi = "")
    {
        // The day is start + tag, so tag 1 is 2024-06-02; zeit is seconds of the day, for example
        // 10 * 3600 + 60 for 10:01.
        speichere(QString::fromLatin1(call), start + tag, zeit, 'b', QStringLiteral("SSB"));
        // Takes the log's neuRecContestQSO after saving, sets the received exchange, points and
        // multiplier on it and writes it back, so the charts see them.
        TContLog q = log->neuRecContestQSO;
        TContestFkt::SetRSTr(QString::fromLatin1(rstr), q);
        q.setPkt(uint16_t(pkt));
        q.setCMulti(QString::fromLatin1(multi));
        log->setRec(q);
        ASSERT_TRUE(log->Change());
    }
    // The captions' colour is read from the WindowText role, which is what the mouse-over tests
    // compare.
    static QColor farbe(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
    void maus(QWidget* w)
    {
        // A move with no button at local (2, 2); sendEvent delivers it at once, so the colour can
        // be checked on the next line.
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    // The day count from 1600-01-01 that setDatumVon and speichere take; 2024-06-01 is day start.
    const int32_t start = int32_t(QDate(2024, 6, 1).toJulianDay() - QDate(1600, 1, 1).toJulianDay());
    // The title of each chart shown, in the order shown.
    QStringList gezeigt;
    // Runs inside the chart hook; empty means the chart is only recorded.
    std::function<void(TAuswertungForm&)> imChart;
    // Taken when the test object is built, before any test replaces the hook.
    decltype(hpHilfeZeigen) vorherHilfe = hpHilfeZeigen;
    decltype(hpGo2Internet) vorherWeb = hpGo2Internet;
};

TEST_F(ContestLogKnoepfe, F11ShowsThePartyChartOfScoringQsosPerMembershipAge)
{
    // The received exchange is "599" followed by the membership age: "59905" is age 5, "59907" age
    // 7.
    qso("DL1AAA", 0, 10 * 3600, "59905", 1);
    qso("DL2BBB", 0, 10 * 3600 + 60, "59907", 2);
    qso("DL", 0, 10 * 3600 + 120, "59912", 0); // too short a call scores nothing: not counted
    qso("DL4DDD", 0, 10 * 3600 + 180, "599XX", 1);
    oeffne(QLatin1Char('P'));
    // A bar whose left is at x 67 goes to slot (67 - 42) / 5 = 5; 91 slots cover every x the bars
    // can take.
    std::array<int, 91> zaehler5{};
    auswertung::Bild bild1;
    imChart = [&](TAuswertungForm& f) {
        // The 1-year step is the one chosen when the chart opens.
        ASSERT_TRUE(f.r1 && f.r1->isChecked());
        // Copied before the 5-year click, because the redraw replaces the picture's elements.
        bild1 = f.panelausw->bild();
        // The 5-year switch redraws: ages 5 and 7 share the bar at 5.
        f.r5->click();
        // Blue rectangles are the bars; other elements are skipped.
        const auto& e = f.panelausw->bild().elemente;
        for (const auto& el : e)
            if (el.art == auswertung::Element::Art::Rechteck && el.farbe == QColor(0, 0, 255))
                ++zaehler5[size_t((el.r.x() - 42) / 5)];
        // Escape closes the chart with ModalResult 2.
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_EQ(f.ModalResult(), 2);
    };
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F11);
    // F11 in the party contest opens exactly one chart, titled "Übersicht".
    ASSERT_EQ(gezeigt, QStringList{QStringLiteral("Übersicht")});
    // Ages 5, 7 and "XX" (1): three bars in 1-year steps, two in 5-year steps (one of height 2).
    const auto balken = std::count_if(bild1.elemente.begin(), bild1.elemente.end(), [](const auswertung::Element& e) {
        return e.art == auswertung::Element::Art::Rechteck && e.farbe == QColor(0, 0, 255);
    });
    // The 0-point QSO of "DL" has no bar, so ages 5, 7 and "XX" give three.
    EXPECT_EQ(balken, 3);
    // Ages 5 and 7 both fall in the step from 5 to 9, so only one bar stands at slot 5.
    EXPECT_EQ(zaehler5[5], 1);
    EXPECT_EQ(zaehler5[1], 1); // "XX" counts for 1 in every step
    // Alt+F11 too; the evaluation button is not shown in this contest.
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F11, Qt::AltModifier);
    // Alt+F11 opens the chart as well, so two titles are now recorded.
    EXPECT_EQ(gezeigt.size(), 2);
    // isVisibleTo checks against the window, so a hidden button counts even if the window were not
    // on screen.
    EXPECT_FALSE(fenster_->controls().btnauswertunga->isVisibleTo(fenster_.get()));
}

TEST_F(ContestLogKnoepfe, ChartsNeedTheStartDayAndOnlyThePartyContestsHaveF11)
{
    // No start day: the chart is refused with one warning.
    oeffne(QLatin1Char('P'), 1, false);
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F11);
    EXPECT_TRUE(gezeigt.isEmpty());
    ASSERT_EQ(achtungen().size(), 1u);
    EXPECT_EQ(achtungen()[0].ueberschrift, QStringLiteral("Eingabedaten unvollständig!"));
    EXPECT_EQ(achtungen()[0].text, QStringLiteral("Der Beginn des Contestes wurde nicht angegeben."));
    // The first window is dropped before a second one is built on the same log.
    fenster_.reset();
    // Contest 'o' has a start day but no F11 chart.
    oeffne(QLatin1Char('o'));
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F11);
    EXPECT_TRUE(gezeigt.isEmpty());
}

TEST_F(ContestLogKnoepfe, TheEvaluationButtonShowsTheHourChartAndWarnsOfQsosOutsideTheHours)
{
    // The contest counts from 15:00 on the start day, so 14:59 is before it and goes into the
    // warning.
    qso("DL1AAA", 0, 14 * 3600 + 59 * 60, "599001", 1); // before the start
    qso("DL2BBB", 0, 15 * 3600 + 10 * 60, "599002", 1, "DL");
    qso("DL3CCC", 1, 30 * 60, "599003", 1);
    // Day 2 at 01:00 is past the 24 hours, which end at 15:00 on day 1.
    qso("DL4DDD", 2, 3600, "599004", 1); // after the end
    // Contest 'W' shows the evaluation button that opens the hour chart.
    oeffne(QLatin1Char('W'));
    auto* knopf = qobject_cast<QPushButton*>(fenster_->controls().btnauswertunga);
    ASSERT_TRUE(knopf->isVisible());
    auswertung::StundenZaehlung z;
    imChart = [&](TAuswertungForm& f) {
        // The counts are copied while the form exists; OK then closes it.
        z = f.stunden();
        f.btnOK->click();
    };
    // Text in the call field before the click, to show that the entry line is cleared when the
    // chart closes.
    ed(EntryFeld::eCall)->setText(QStringLiteral("DL9ZZZ"));
    knopf->click();
    ASSERT_EQ(gezeigt, QStringList{QStringLiteral("Auswertung / Contest-Strategie")});
    // Hour 1 runs from 15:00 to 15:59, so 15:10 counts there, together with its "DL" multiplier.
    EXPECT_EQ(z.qso[1], 1);
    EXPECT_EQ(z.multi[1], 1);
    // Day 1 at 00:30 is 9 h 30 after 15:00, so it falls in hour 10.
    EXPECT_EQ(z.qso[10], 1);
    const auto w = achtungen();
    ASSERT_EQ(w.size(), 2u);
    // The warning before the start gives the number of QSOs; the one after the end only says that
    // there are some.
    EXPECT_TRUE(w[0].text.startsWith(QStringLiteral("1 QSO wurden vor Beginn")));
    EXPECT_TRUE(w[1].text.startsWith(QStringLiteral("Ein oder mehrere QSO wurden nach Ende")));
    EXPECT_TRUE(ed(EntryFeld::eCall)->text().isEmpty()); // the entry line is cleared afterwards
}

TEST_F(ContestLogKnoepfe, TheChartsOpenWhereTheLastOneWas)
{
    oeffne(QLatin1Char('P'));
    // The first chart is moved; the second opening must take over that place.
    imChart = [](TAuswertungForm& f) { f.move(123, 77); };
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F11);
    QPoint zweites;
    imChart = [&](TAuswertungForm& f) { zweites = f.pos(); };
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F11);
    EXPECT_EQ(zweites, QPoint(123, 77));
}

// A log of 300 QSOs over the contest's hours: every QSO inside the 24 hours is in one bar, and the chart windows
// are drawn (saved as pictures when TAVREL_SCREENSHOTS names a folder).
TEST_F(ContestLogKnoepfe, ThreeHundredQsosInTheChartsAndTheBestHour)
{
    const QString bilder = qEnvironmentVariable("TAVREL_SCREENSHOTS");
    for (int i = 0; i < 300; ++i) {
        // From 15:00 on the start day, one QSO about every 4.5 minutes; ages 0..40 and "XX".
        const int sek = 15 * 3600 + i * 271 + (i % 7) * 13;
        // Every eleventh QSO has "XX"; the others have age i % 41 in two digits, for example i = 5
        // gives "59905".
        const QByteArray rstr =
            i % 11 == 0 ? QByteArray("599XX") : "599" + QByteArray::number(i % 41).rightJustified(2, '0');
        // Day and time come from sek; points cycle 1, 2, 3, and every ninth QSO carries the
        // multiplier "M".
        qso(QStringLiteral("DL%1A").arg(i).toLatin1().constData(), sek / 86400, sek % 86400, rstr.constData(),
            1 + i % 3, i % 9 == 0 ? "M" : "");
    }
    oeffne(QLatin1Char('W'));
    imChart = [&](TAuswertungForm& f) {
        int summe = 0;
        for (int s = 1; s <= 24; ++s)
            summe += f.stunden().qso[size_t(s)];
        // The slots 1 to 24 together hold all 300 QSOs, and none lies outside the hours.
        EXPECT_EQ(summe, 300);
        EXPECT_EQ(f.stunden().vorBeginn, 0);
        EXPECT_FALSE(f.stunden().nachEnde);
        if (!bilder.isEmpty()) f.grab().save(bilder + QStringLiteral("/auswertung_stunden.png"));
    };
    qobject_cast<QPushButton*>(fenster_->controls().btnauswertunga)->click();
    // With nothing outside the hours, no warning is raised.
    EXPECT_TRUE(achtungen().empty());
    fenster_.reset();
    // The same log opened in the party contest for the age chart.
    oeffne(QLatin1Char('P'));
    imChart = [&](TAuswertungForm& f) {
        f.r5->click();
        if (!bilder.isEmpty()) f.grab().save(bilder + QStringLiteral("/auswertung_party.png"));
    };
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F11);
    // One hour chart and one age chart have been shown.
    ASSERT_EQ(gezeigt.size(), 2);

    // The best hour of the same log: the window with the most points, proposed in both fields.
    TzeitraumeutagCtrl c(nummer);
    QList<auswertung::QSOKurz> l = ladeAuswertungsQSOs(nummer);
    ASSERT_EQ(l.size(), 300);
    // The dialog is compared with sucheBesteStunde on the same 300 QSOs.
    const auswertung::BesteStunde erwartet = auswertung::sucheBesteStunde(l);
    c.zeige = [&](TzeitraumeutagForm& f) {
        f.sucheAusfuehren();
        EXPECT_EQ(f.Memo1->toPlainText().split(QLatin1Char('\n')).size(), 541);
        EXPECT_EQ(f.evon->text(), auswertung::zeitText(erwartet.bestStart));
        // The proposed window is one hour long, so it ends 3599 seconds after its start.
        EXPECT_EQ(f.ebis->text(), auswertung::zeitText(erwartet.bestStart + 3599));
        if (!bilder.isEmpty()) f.grab().save(bilder + QStringLiteral("/beste_stunde.png"));
        // A time that is none keeps the dialog open; "hh:mm" is taken with its seconds.
        f.evon->setText(QStringLiteral("25:00"));
        f.Button1->click();
        EXPECT_EQ(f.ModalResult(), 0);
        EXPECT_EQ(achtungen().size(), 1u);
        f.evon->setText(QStringLiteral("16:00"));
        // Both fields take "hh:mm"; the end gets :59 as its seconds, the start :00.
        f.ebis->setText(QStringLiteral("16:59"));
        f.Button1->click();
        return f.ModalResult();
    };
    ASSERT_TRUE(c.Execute());
    EXPECT_EQ(c.ErgebnisVon, QStringLiteral("16:00:00"));
    EXPECT_EQ(c.ErgebnisBis, QStringLiteral("16:59:59"));
    // A modal result of 2 makes Execute return false.
    c.zeige = [](TzeitraumeutagForm&) { return 2; };
    EXPECT_FALSE(c.Execute());

    // The rest only saves pictures and runs only when a screenshot folder is named.
    if (bilder.isEmpty()) return;
    // The log window of this log in both looks.
    const auto vorher = uihooks::layoutPv5;
    for (bool pv5 : {false, true}) {
        uihooks::layoutPv5 = [pv5] { return pv5; };
        setups.pv7erlaubt = pv5; // the newer bar and colours
        fenster_.reset();
        oeffne(QLatin1Char('W'));
        fenster_->resize(1366, 768 - 70);
        QApplication::processEvents();
        // The places are laid out again for the new size before the picture is taken.
        fenster_->multisNeuAnordnen();
        fenster_->grab().save(bilder +
                              (pv5 ? QStringLiteral("/logfenster_pv5.png") : QStringLiteral("/logfenster.png")));
    }
    uihooks::layoutPv5 = vorher;
    setups.pv7erlaubt = false;
}

TEST_F(ContestLogKnoepfe, F9SwitchesFrequencyNameAndQthFields)
{
    // Contest 'o' has the name/QTH button and starts with both fields hidden.
    oeffne(QLatin1Char('o'));
    auto* knopf = fenster_->controls().btnNameqtha;
    ASSERT_TRUE(knopf->isVisible());
    EXPECT_FALSE(ed(EntryFeld::eQTH)->isVisible());
    EXPECT_FALSE(ed(EntryFeld::eName)->isVisible());
    // F9 shows frequency, name and QTH with their captions and hides the call/name caption.
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F9);
    for (QWidget* w : std::initializer_list<QWidget*>{ed(EntryFeld::eQTH), ed(EntryFeld::eName), ed(EntryFeld::eFreq),
                                                      fenster_->controls().leQTH, fenster_->controls().leName,
                                                      fenster_->controls().leFreq})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_FALSE(fenster_->controls().lcallname->isVisible());
    // The switch is kept in the model's list of visible fields as well as on screen.
    EXPECT_TRUE(fenster_->model()->einrichtung().sichtbar.enthaelt(EntryFeld::eName));
    // A second F9 hides them again and takes the name out of the list.
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F9);
    EXPECT_FALSE(ed(EntryFeld::eQTH)->isVisible());
    EXPECT_FALSE(ed(EntryFeld::eName)->isVisible());
    EXPECT_TRUE(fenster_->controls().lcallname->isVisible());
    EXPECT_FALSE(fenster_->model()->einrichtung().sichtbar.enthaelt(EntryFeld::eName));
    // A pass of the set-up keeps what the operator switched.
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F9);
    // A new pass of the set-up reads the list, so the fields switched on stay visible.
    fenster_->InitContLogPrim(false);
    EXPECT_TRUE(ed(EntryFeld::eQTH)->isVisible());
}

TEST_F(ContestLogKnoepfe, HelpAndTheWebPages)
{
    QList<int> hilfe;
    QStringList seiten;
    // Help and the web pages go to these hooks, which the fixture puts back after the test.
    hpHilfeZeigen = [&](int n) { hilfe << n; };
    hpGo2Internet = [&](const QString& u) { seiten << u; };
    oeffne(QLatin1Char('A'));
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F1);
    qobject_cast<QPushButton*>(fenster_->controls().btnHilfea)->click();
    // F1 and the help button both ask for the same help number.
    EXPECT_EQ(hilfe, (QList<int>{TContestLogStd::kHilfeNummer, TContestLogStd::kHilfeNummer}));
    // The award page of contest 'A'; MUF and VOCAP only in the newer layout.
    auto* ldk = qobject_cast<QPushButton*>(fenster_->controls().btnLDKDiplom);
    // Contest 'A' shows the award button, which opens the page ending in "/ldk/ldk.htm".
    ASSERT_TRUE(ldk->isVisible());
    ldk->click();
    ASSERT_EQ(seiten.size(), 1);
    EXPECT_TRUE(seiten[0].endsWith(QStringLiteral("/ldk/ldk.htm"))) << seiten[0].toStdString();
    // Without pv7erlaubt the MUF button is hidden.
    EXPECT_FALSE(fenster_->controls().btnmuf->isVisible());
    fenster_.reset();
    // With pv7erlaubt the 'o' window hides the award and help buttons and shows MUF and VOCAP.
    setups.pv7erlaubt = true;
    oeffne(QLatin1Char('o'));
    EXPECT_FALSE(fenster_->controls().btnLDKDiplom->isVisible());
    EXPECT_FALSE(fenster_->controls().btnHilfea->isVisible());
    qobject_cast<QPushButton*>(fenster_->controls().btnmuf)->click();
    qobject_cast<QPushButton*>(fenster_->controls().btnvocap)->click();
    ASSERT_EQ(seiten.size(), 3);
    // MUF opens the page ending in "/muf/", VOCAP the one ending in "/hf/".
    EXPECT_TRUE(seiten[1].endsWith(QStringLiteral("/muf/")));
    EXPECT_TRUE(seiten[2].endsWith(QStringLiteral("/hf/")));
    setups.pv7erlaubt = false;
}

TEST_F(ContestLogKnoepfe, CaptionsTurnMaroonUnderTheMouse)
{
    oeffne(QLatin1Char('o'));
    // Red marks the active field's caption, maroon the one under the mouse, teal the rest.
    const QColor rot(Qt::red), maroon(128, 0, 0), teal(0, 128, 128);
    ASSERT_EQ(fenster_->focusWidget(), ed(EntryFeld::eCall));
    EXPECT_EQ(farbe(fenster_->controls().leCall), rot);
    // Over the exchange field: its caption turns maroon; over the call field (the active one) nothing changes.
    maus(ed(EntryFeld::eRSTr1));
    EXPECT_EQ(farbe(fenster_->controls().lerstr), maroon);
    EXPECT_EQ(farbe(fenster_->controls().leCall), rot);
    // Moving on puts the exchange caption back to teal.
    maus(ed(EntryFeld::eCall));
    EXPECT_EQ(farbe(fenster_->controls().lerstr), teal);
    EXPECT_EQ(farbe(fenster_->controls().leCall), rot);
    // Over a caption: that caption, and the last one goes back.
    maus(fenster_->controls().lersts);
    EXPECT_EQ(farbe(fenster_->controls().lersts), maroon);
    maus(fenster_->controls().leCall);
    EXPECT_EQ(farbe(fenster_->controls().lersts), teal);
    EXPECT_EQ(farbe(fenster_->controls().leCall), rot);
}

TEST_F(ContestLogKnoepfe, MultipliersArePlacesThatFlowAndScrollToTheNewest)
{
    oeffne(QLatin1Char('o'));
    TMultiTafel* tafel = fenster_->multiTafel();
    ASSERT_NE(tafel, nullptr);
    // Throws if the place does not exist; the tests only ask for 0 to 999.
    auto platz = [tafel](int i) { return tafel->platz(i).value(); };
    auto mitText = [&](const QString& t) -> int {
        for (int i = 0; i < 10; ++i)
            if (platz(i).text.trimmed() == t) return i;
        return -1;
    };
    // There are 1000 places, numbered 0 to 999.
    ASSERT_TRUE(tafel->platz(999).has_value());
    EXPECT_FALSE(tafel->platz(1000).has_value());
    EXPECT_EQ(platz(999).name, QStringLiteral("TE1000"));
    EXPECT_EQ(platz(0).text, QStringLiteral("."));
    // An empty place: a grey dot in the box's small font.
    EXPECT_EQ(platz(0).schrift, QColor(128, 128, 128));
    EXPECT_EQ(platz(999).font.pointSize(), 8);
    // A new DOK shows in the first place in the look of a new multiplier and is brought into view.
    QTest::keyClicks(ed(EntryFeld::eCall), QStringLiteral("DL1AAA"));
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_Return);
    ed(EntryFeld::eRSTr2)->clear();
    QTest::keyClicks(ed(EntryFeld::eRSTr2), QStringLiteral("Z01"));
    // The focus-out is sent directly, and it is what enters the typed DOK among the multipliers.
    QFocusEvent raus(QEvent::FocusOut);
    QApplication::sendEvent(ed(EntryFeld::eRSTr2), &raus);
    const int z01 = mitText(QStringLiteral("Z01"));
    ASSERT_GE(z01, 0);
    // Red type marks a new multiplier.
    EXPECT_EQ(platz(z01).schrift, QColor(255, 0, 0));
    // The first new multiplier of the entry is the one the window brings into view.
    EXPECT_EQ(fenster_->letzterMulti().trimmed(), platz(0).text.trimmed()); // the first new one of the entry
    // Scrolling waits for a timer; the test later calls the scroll directly.
    EXPECT_TRUE(fenster_->timer().multiInSicht->isActive());
    // Places the entry did not fill stay empty.
    EXPECT_EQ(platz(20).text, QStringLiteral("."));
    // The places flow left to right in lines no wider than the box.
    fenster_->multisNeuAnordnen();
    const QRect te1 = platz(0).geometrie, te2 = platz(1).geometrie;
    EXPECT_EQ(te2.y(), te1.y());
    // Places on one line are 4 pixels apart.
    EXPECT_EQ(te2.x(), te1.x() + te1.width() + 4);
    const int breite = fenster_->controls().ScrollBoxMulties->viewport()->width();
    int zeilen = 1;
    for (int i = 1; i < 1000; ++i) {
        const QRect l = platz(i).geometrie;
        // No place ends past the box's width less 20, unless the box is narrower than a single
        // place with its gap.
        EXPECT_LE(l.right(), qMax(breite - 20, te1.width() + 4)) << i;
        if (l.y() > platz(i - 1).geometrie.y()) {
            ++zeilen;
            // Each new line starts again at x 4.
            EXPECT_EQ(l.x(), 4);
        }
    }
    EXPECT_GT(zeilen, 1);
    // The table is as high as its lines: the last place is the last thing in it.
    EXPECT_EQ(tafel->height(), platz(999).geometrie.bottom() + 1);
    // A multiplier far down is scrolled into view by its first 8 characters.
    tafel->setze(990, QStringLiteral("LANGERMU"), eingabehilfen::multiStil(0, true, QLatin1Char('o'), true));
    // Only the first 8 characters are compared, so "LANGERMULTI" finds "LANGERMU" at place 990.
    fenster_->multiBaldInSicht(QStringLiteral("LANGERMULTI"));
    fenster_->multiInSichtBringen();
    QScrollBar* sb = fenster_->controls().ScrollBoxMulties->verticalScrollBar();
    EXPECT_GT(sb->value(), 0);
    // After scrolling, place 990 lies fully within the visible part of the box.
    const int y = platz(990).geometrie.y() - sb->value();
    EXPECT_GE(y, 0);
    EXPECT_LE(y + platz(990).geometrie.height(), fenster_->controls().ScrollBoxMulties->viewport()->height());
}

// The widening of the entry line moves the places' lefts with the line's other controls (from where they flowed);
// the next flowing lays them out for the wider box.
TEST_F(ContestLogKnoepfe, WideningMovesTheMultiplierPlacesUntilTheyFlowAgain)
{
    oeffne(QLatin1Char('o'));
    TMultiTafel* tafel = fenster_->multiTafel();
    ASSERT_NE(tafel, nullptr);
    fenster_->multisNeuAnordnen();
    // The place's geometry after a fresh layout, before the window is widened.
    const QRect vorher = tafel->platz(1)->geometrie;
    const int breite = fenster_->controls().panelEingabe->width();
    fenster_->resize(fenster_->width() + 300, fenster_->height());
    // Runs the posted resize and layout events so the entry line has its new width.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    ASSERT_GT(fenster_->controls().panelEingabe->width(), breite);
    const QRect gestreckt = tafel->platz(1)->geometrie;
    // Widening only shifts the place to the right; its line and size stay.
    EXPECT_GT(gestreckt.x(), vorher.x());
    EXPECT_EQ(gestreckt.y(), vorher.y());
    EXPECT_EQ(gestreckt.size(), vorher.size());
    fenster_->multisNeuAnordnen();
    // A new layout puts the places back at x 4, 4 pixels apart.
    EXPECT_EQ(tafel->platz(0)->geometrie.x(), 4);
    EXPECT_EQ(tafel->platz(1)->geometrie.x(), 4 + vorher.width() + 4);
}

TEST_F(ContestLogKnoepfe, AListedClubStationScoresItsPointsWhenTyped)
{
    // One line in the format "code;call": DL0ZMV is listed for contest 'o'.
    ASSERT_TRUE(contestdienste::speichereTextDatei(dir.path() + QStringLiteral("/feststationen.txt"),
                                                   {QStringLiteral("o;DL0ZMV")}));
    oeffne(QLatin1Char('o'));
    for (const char* call : {"DL0ZMV", "DL1AAA"}) {
        ed(EntryFeld::eCall)->setFocus();
        QTest::keyClicks(ed(EntryFeld::eCall), QLatin1String(call));
        QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_Return);
        ed(EntryFeld::eRSTr2)->clear();
        QTest::keyClicks(ed(EntryFeld::eRSTr2), QStringLiteral("Z01"));
        QTest::keyClick(ed(EntryFeld::eRSTr2), Qt::Key_Return);
        // The time and date are typed only when the entry asks for them, so the loop works either
        // way.
        if (fenster_->focusWidget() == ed(EntryFeld::eZeit)) {
            ed(EntryFeld::eZeit)->clear();
            QTest::keyClicks(ed(EntryFeld::eZeit), QStringLiteral("10:00"));
            QTest::keyClick(ed(EntryFeld::eZeit), Qt::Key_Return);
            ed(EntryFeld::eDatum)->clear();
            QTest::keyClicks(ed(EntryFeld::eDatum), QStringLiteral("01.06.2024"));
            QTest::keyClick(ed(EntryFeld::eDatum), Qt::Key_Return);
        }
    }
    QList<TContLog> qsos;
    ASSERT_TRUE(ladeLogQSOs(nummer, QString(), qsos));
    ASSERT_EQ(qsos.size(), 2);
    EXPECT_EQ(qsos[0].CALL(), QStringLiteral("DL0ZMV"));
    // The listed club station scores 2 points, the other QSO 1, and the band sums them to 3.
    EXPECT_EQ(qsos[0].Pkt(), 2);
    EXPECT_EQ(qsos[1].Pkt(), 1);
    EXPECT_EQ(fenster_->model()->ZeigeBandauswertung().P, 3);
}

TEST_F(ContestLogKnoepfe, TheDokColumnShowsTheMultiplierValueOfTheQsoThatBroughtIt)
{
    oeffne(QLatin1Char('o'));
    // Both QSOs give the same DOK; only the first brings it as a multiplier.
    for (const auto& [call, dok] : {std::pair{"DL1AAA", "Z01"}, std::pair{"DL2BBB", "Z01"}}) {
        ed(EntryFeld::eCall)->setFocus();
        QTest::keyClicks(ed(EntryFeld::eCall), QLatin1String(call));
        QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_Return);
        ed(EntryFeld::eRSTr2)->clear();
        QTest::keyClicks(ed(EntryFeld::eRSTr2), QLatin1String(dok));
        QTest::keyClick(ed(EntryFeld::eRSTr2), Qt::Key_Return);
        if (fenster_->focusWidget() == ed(EntryFeld::eZeit)) {
            ed(EntryFeld::eZeit)->clear();
            QTest::keyClicks(ed(EntryFeld::eZeit), QStringLiteral("10:00"));
            QTest::keyClick(ed(EntryFeld::eZeit), Qt::Key_Return);
            ed(EntryFeld::eDatum)->clear();
            QTest::keyClicks(ed(EntryFeld::eDatum), QStringLiteral("01.06.2024"));
            QTest::keyClick(ed(EntryFeld::eDatum), Qt::Key_Return);
        }
    }
    ThpBrow* l = fenster_->controls().BrowLogbuch;
    ASSERT_EQ(browliste::zeilen(l), 2);
    int spalte = -1;
    // The column is looked up by its title, not by a fixed position.
    for (int c = 0; c < browliste::spalten(l); ++c)
        if (browliste::titel(l, c).trimmed() == QLatin1String("DOK")) spalte = c;
    ASSERT_GE(spalte, 0);
    EXPECT_EQ(browliste::zelle(l, 0, spalte).trimmed(), QStringLiteral("Z01"));
    // The second QSO's DOK is no new multiplier, so its cell stays empty.
    EXPECT_EQ(browliste::zelle(l, 1, spalte).trimmed(), QString());
}

} // namespace
