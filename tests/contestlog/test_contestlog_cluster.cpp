// The contest log window's cluster and map switches and its frequency-scan switch, driven by the mouse and the
// keys in both looks: the check marks of the cluster menu, the cluster text line with its Esc rule, the compact
// bar of the newer layout, the map's spot setting and the two notices of the frequency scan.
#include "browse/hpBrow.h"
#include "contest/contlog_fixture.h"
#include "contestlog/ClusterSchalter.h"
#include "contestlog/contestlog_fenster_fixture.h"
#include "contestlog_fenster/ContestLogStd.h"
#include "core/Messages.h"
#include "core/ToSetups.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"
#include "ui/hpDatum.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class ContestLogCluster : public ContestLogFensterTest
{
protected:
    void oeffne(bool pv7 = false, int breite = 1366, int hoehe = 768 - 70)
    {
        setups.pv7erlaubt = pv7;
        setups.contestpv7erlaubt = pv7;
        kopfUndRegeln(QLatin1Char('o'), 1, rec, QDate(2024, 6, 1));
        ContestLogUmgebung umg{&rec, kopfDb.get(), zusDb.get(), {}, {}};
        umg.uhrUTC = [this] { return uhr; };
        umg.regelnEinrichten = [](TContLogAlle& r) { testRegelnEinrichten(r); };
        fenster_ = std::make_unique<TContestLogStd>(umg, 0);
        fenster_->preeingabe(0, false);
        fenster_->resize(breite, hoehe);
        fenster_->move(0, 0);
        fenster_->show();
        QApplication::processEvents();
        ed(EntryFeld::eCall)->setFocus();
    }
    TContestLogStd& f() const { return *fenster_; }
    void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }
    std::vector<ToMessagesRecorder::Aufruf> von(const char* art) const
    {
        std::vector<ToMessagesRecorder::Aufruf> r;
        for (const auto& a : meldungen.aufrufe)
            if (a.art == QLatin1String(art)) r.push_back(a);
        return r;
    }
    // The check marks of "Monitor", "DX-Spots", "Alarm-Spots" as one text ("-x-").
    QString haken() const
    {
        QString s;
        for (QAction* a :
             {f().controls().menClusterMonitor, f().controls().menClusterDXSpots, f().controls().menClusterAlarmSpots})
            s += a->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
        return s;
    }
    // The height the QSO list has now, with the room below its buttons that its table leaves free to show
    // whole rows only.
    int listenHoehe() const
    {
        return f().controls().BrowLogbuch->height() + f().controls().panellogbuch->layout()->contentsMargins().bottom();
    }
};

} // namespace

// Each switch checks only its own item of the cluster menu (the buttons show the same choice); "TX" shows the
// text line just below the list's buttons, the spot switches and "Monitor" take it away again, and the list
// gives the line its height and takes it back.
TEST_F(ContestLogCluster, SwitchesCheckOneItemAndTheTextLineTakesItsRowBelowTheButtons)
{
    oeffne();
    ASSERT_TRUE(f().controls().btnMonitor->isVisible());
    ASSERT_TRUE(f().controls().btnTX->isVisible());
    EXPECT_EQ(haken(), QStringLiteral("---"));
    EXPECT_FALSE(f().controls().panelclustertext->isVisible());
    EXPECT_FALSE(f().controls().radioDXAlarm->isVisible());
    EXPECT_TRUE(f().controls().radioDXAlarmLog->isChecked());
    EXPECT_EQ(f().controls().radioDXAlarmLog->text(), QStringLiteral("Log"));
    EXPECT_EQ(f().controls().radioDXAlarmCluster->text(), QStringLiteral("DX-Cluster"));
    EXPECT_FALSE(f().controls().menClusterEinstellungen->isEnabled());
    const int hoeheOhne = listenHoehe();

    enum Wie { Knopf, Menue };
    const struct
    {
        const char* was;
        Wie wie;
        QString haken;
        bool zeile;
    } schritte[] = {
        {"TX", Knopf, QStringLiteral("---"), true},           {"DX-Spots", Knopf, QStringLiteral("-x-"), false},
        {"Alarm-Spots", Menue, QStringLiteral("--x"), false}, {"TX", Knopf, QStringLiteral("--x"), true},
        {"Monitor", Knopf, QStringLiteral("x--"), false},     {"Alarm-Spots", Knopf, QStringLiteral("--x"), false},
        {"DX-Spots", Menue, QStringLiteral("-x-"), false},    {"Monitor", Menue, QStringLiteral("x--"), false},
        {"TX", Knopf, QStringLiteral("x--"), true},           {"TX", Knopf, QStringLiteral("x--"), true},
        {"DX-Spots", Knopf, QStringLiteral("-x-"), false},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.was);
        const QString was = QLatin1String(s.was);
        if (was == QLatin1String("TX")) {
            klick(f().controls().btnTX);
        } else if (s.wie == Knopf) {
            klick(was == QLatin1String("Monitor")    ? f().controls().btnMonitor
                  : was == QLatin1String("DX-Spots") ? f().controls().btnDXSpot
                                                     : f().controls().btndxalarm);
        } else {
            (was == QLatin1String("Monitor")    ? f().controls().menClusterMonitor
             : was == QLatin1String("DX-Spots") ? f().controls().menClusterDXSpots
                                                : f().controls().menClusterAlarmSpots)
                ->trigger();
        }
        QApplication::processEvents();
        EXPECT_EQ(haken(), s.haken);
        EXPECT_EQ(f().controls().btnMonitor->isChecked(), s.haken[0] == QLatin1Char('x'));
        EXPECT_EQ(f().controls().btnDXSpot->isChecked(), s.haken[1] == QLatin1Char('x'));
        EXPECT_EQ(f().controls().btndxalarm->isChecked(), s.haken[2] == QLatin1Char('x'));
        ASSERT_EQ(f().controls().panelclustertext->isVisible(), s.zeile);
        if (s.zeile) {
            // Directly below the list's buttons, and the list is shorter by the line.
            QWidget* unten = f().controls().PanelUnten;
            EXPECT_EQ(f().controls().panelclustertext->y(), unten->geometry().bottom() + 1);
            EXPECT_EQ(listenHoehe(), hoeheOhne - f().controls().panelclustertext->height());
            EXPECT_EQ(f().focusWidget(), f().controls().eclustertext);
        } else {
            EXPECT_EQ(listenHoehe(), hoeheOhne);
        }
    }
    // The line's "absenden" has no cluster to send to.
    EXPECT_FALSE(f().controls().btnClustertextsenden->isEnabled());
    EXPECT_TRUE(von("frage").empty());
}

// Esc in the cluster text line puts "ESC " into it with the caret behind, whatever it held, and leaves the
// entry alone; anywhere else Esc still clears the entry.
TEST_F(ContestLogCluster, EscInTheTextLineWritesEscAndLeavesTheEntry)
{
    oeffne();
    klick(f().controls().btnTX);
    ASSERT_EQ(f().focusWidget(), f().controls().eclustertext);
    for (const char* vorher : {"", "SH/DX 20", "ESC "}) {
        SCOPED_TRACE(vorher);
        f().controls().eclustertext->setText(QLatin1String(vorher));
        f().controls().eclustertext->setCursorPosition(0);
        QTest::keyClick(f().controls().eclustertext, Qt::Key_Escape);
        EXPECT_EQ(f().controls().eclustertext->text(), QStringLiteral("ESC "));
        EXPECT_EQ(f().controls().eclustertext->cursorPosition(), 4);
        EXPECT_EQ(f().focusWidget(), f().controls().eclustertext);
    }
    // Typing goes on behind it.
    QTest::keyClicks(f().controls().eclustertext, QStringLiteral("x"));
    EXPECT_EQ(f().controls().eclustertext->text(), QStringLiteral("ESC x"));
    // In the call edit Esc clears the entry as before.
    ed(EntryFeld::eCall)->setFocus();
    QTest::keyClicks(ed(EntryFeld::eCall), QStringLiteral("DL1ABC"));
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_Escape);
    EXPECT_TRUE(ed(EntryFeld::eCall)->text().isEmpty());
    EXPECT_EQ(f().controls().eclustertext->text(), QStringLiteral("ESC x"));
}

// The text line is outside the entry, like the list: with a call typed, "TX" asks whether the entry is to be
// discarded; No keeps the call with the focus in it, Yes clears the entry and stays in the text line.
TEST_F(ContestLogCluster, TxWithACallTypedAsksBeforeLeavingTheEntry)
{
    for (bool ja : {false, true}) {
        SCOPED_TRACE(ja ? "Ja" : "Nein");
        oeffne();
        meldungen.aufrufe.clear();
        QTest::keyClicks(ed(EntryFeld::eCall), QStringLiteral("DL1ABC"));
        meldungen.antworten = {ja};
        klick(f().controls().btnTX);
        QApplication::processEvents();
        const auto fragen = von("frage");
        ASSERT_EQ(fragen.size(), 1u);
        EXPECT_EQ(fragen[0].ueberschrift, QStringLiteral("Eingabe beenden?"));
        EXPECT_EQ(fragen[0].text, QStringLiteral("Eingabe verwerfen und in die QSO-Liste wechseln?"));
        EXPECT_TRUE(f().controls().panelclustertext->isVisible());
        if (ja) {
            EXPECT_TRUE(ed(EntryFeld::eCall)->text().isEmpty());
            EXPECT_FALSE(f().eingabeModus());
            EXPECT_EQ(f().focusWidget(), f().controls().eclustertext);
        } else {
            EXPECT_EQ(ed(EntryFeld::eCall)->text(), QStringLiteral("DL1ABC"));
            EXPECT_EQ(f().focusWidget(), ed(EntryFeld::eCall));
        }
        fenster_.reset();
    }
}

// The bar's arrangement by its width: below 400 units one "Liste" button, from 400 on the three switches.
TEST(ClusterKnopfLeiste, CompactBelow400Units)
{
    const auto x = [](int v) { return v; };
    const struct
    {
        int breite;
        bool kompakt;
    } faelle[] = {{0, true}, {50, true}, {399, true}, {400, false}, {1000, false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.breite);
        const ClusterKnopfLeiste l = clusterKnopfLeiste(fall.breite, x);
        EXPECT_EQ(l.kompakt, fall.kompakt);
        EXPECT_EQ(l.monitorText, fall.kompakt ? QStringLiteral("Liste") : QStringLiteral("Monitor"));
        EXPECT_EQ(l.monitorLinks, fall.kompakt ? 5 : 20);
        EXPECT_EQ(l.monitorBreite, fall.kompakt ? 50 : 80);
        EXPECT_EQ(l.spotsSichtbar, !fall.kompakt);
    }
    // Scaled units: the threshold and the monitor button scale, the spot buttons' places do not.
    const ClusterKnopfLeiste l = clusterKnopfLeiste(700, [](int v) { return v * 2; });
    EXPECT_TRUE(l.kompakt);
    EXPECT_EQ(l.monitorLinks, 10);
    EXPECT_EQ(l.dxSpotLinks, 100);
    EXPECT_EQ(l.dxAlarmLinks, 200);
}

// In the newer layout a narrow bar (below 400 units) shows "Liste", which pops the cluster menu up at the
// button's top right corner; a wide one the three switches. "TX" does nothing there and is not shown.
TEST_F(ContestLogCluster, NewerLayoutCompactsTheBarAndHasNoTextLine)
{
    const struct
    {
        int fensterBreite, fensterHoehe;
        bool kompakt;
    } faelle[] = {{2200, 698, false}, {1366, 698, false}, {1240, 698, true}, {640, 480, true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fensterBreite);
        oeffne(true, fall.fensterBreite, fall.fensterHoehe);
        QWidget* bar = f().controls().panelbuttonsdxalarm;
        ASSERT_EQ(bar->width() < 400, fall.kompakt) << bar->width();
        EXPECT_EQ(f().controls().btnMonitor->text(),
                  fall.kompakt ? QStringLiteral("Liste") : QStringLiteral("Monitor"));
        EXPECT_EQ(f().controls().btnDXSpot->isVisible(), !fall.kompakt);
        EXPECT_EQ(f().controls().btndxalarm->isVisible(), !fall.kompakt);
        EXPECT_FALSE(f().controls().btnTX->isVisible());
        // Every switch shown lies inside the bar.
        for (QPushButton* b : {f().controls().btnMonitor, f().controls().btnDXSpot, f().controls().btndxalarm})
            if (b->isVisible()) EXPECT_TRUE(bar->rect().contains(b->geometry())) << b->objectName().toStdString();
        klick(f().controls().btnMonitor);
        if (fall.kompakt) {
            ASSERT_TRUE(f().controls().PopupClusterschalter->isVisible());
            // Where the (800x600) test screen leaves it room.
            if (fall.fensterBreite < 800)
                EXPECT_EQ(f().controls().PopupClusterschalter->pos(),
                          f().controls().btnMonitor->mapToGlobal(QPoint(f().controls().btnMonitor->width(), 0)));
            EXPECT_EQ(haken(), QStringLiteral("---"));
            f().controls().menClusterAlarmSpots->trigger();
            f().controls().PopupClusterschalter->hide();
            EXPECT_EQ(haken(), QStringLiteral("--x"));
        } else {
            EXPECT_FALSE(f().controls().PopupClusterschalter->isVisible());
            EXPECT_EQ(haken(), QStringLiteral("x--"));
            EXPECT_EQ(f().controls().btnDXSpot->x(), 100);
            EXPECT_EQ(f().controls().btndxalarm->x(), 200);
        }
        f().clusterTextzeileZeigen();
        EXPECT_FALSE(f().controls().panelclustertext->isVisible());
        fenster_.reset();
    }
}

// "Spots für 15min stehenlassen" toggles the map setting and its check mark and stores the settings; "Spots
// löschen" leaves both as they were, whichever the setting was.
TEST_F(ContestLogCluster, MapSpotSettingTogglesAndSpotsDeleteKeepsIt)
{
    for (bool start : {false, true}) {
        SCOPED_TRACE(start);
        setups.getContest()->KarteSpots = start;
        oeffne();
        QAction* spots = f().controls().menContestKarteSpots;
        EXPECT_EQ(spots->text(), QStringLiteral("Spots für 15min stehenlassen"));
        EXPECT_EQ(spots->isChecked(), start);
        f().controls().menContestKarteSpotsloeschen->trigger();
        EXPECT_EQ(setups.getContest()->KarteSpots, start);
        EXPECT_EQ(spots->isChecked(), start);
        spots->trigger();
        EXPECT_EQ(setups.getContest()->KarteSpots, !start);
        EXPECT_EQ(spots->isChecked(), !start);
        f().controls().menContestKarteSpotsloeschen->trigger();
        EXPECT_EQ(setups.getContest()->KarteSpots, !start);
        spots->trigger();
        EXPECT_EQ(setups.getContest()->KarteSpots, start);
        EXPECT_EQ(spots->isChecked(), start);
        fenster_.reset();
    }
    // The map button opens the menu; without a map its other items cannot be chosen.
    oeffne();
    ASSERT_EQ(f().controls().btnKarteMenue_->menu(), f().controls().PopupContestKarte);
    QStringList texte, aktiv;
    for (QAction* a : f().controls().PopupContestKarte->actions()) {
        texte << a->text();
        if (a->isEnabled()) aktiv << a->text();
    }
    EXPECT_EQ(texte, (QStringList{"Welt", "Umkreis 10000 km", "Umkreis 6000 km", "Umkreis 3000 km", "Umkreis 1000 km",
                                  "Umkreis 500 km", "Spots für 15min stehenlassen", "Spots löschen", "Einstellungen"}));
    EXPECT_EQ(aktiv, (QStringList{"Spots für 15min stehenlassen", "Spots löschen"}));
}

// Without a settings object the spot setting reads off and toggles to nothing.
TEST(ClusterSchalter, MapSettingWithoutSettingsStaysOff)
{
    ScopedGlobal<ToSetups*> ohne(oSetups, nullptr);
    EXPECT_FALSE(ClusterSchalter::KarteSpots());
    EXPECT_FALSE(ClusterSchalter::KarteSpotsUmschalten());
    ClusterSchalter::KarteSpotsLoeschen();
    EXPECT_FALSE(ClusterSchalter::KarteSpots());
}

// The frequency-scan switch at the right edge of the frequency edit: on, with the notice of the keys, and off
// again, each time with the focus in the frequency; it is shown only with the frequency edit.
TEST_F(ContestLogCluster, FrequencyScanSwitchShowsItsTwoNotices)
{
    for (bool pv7 : {false, true}) {
        SCOPED_TRACE(pv7 ? "Pv7" : "classic");
        oeffne(pv7);
        meldungen.aufrufe.clear();
        ThpEdit* freq = ed(EntryFeld::eFreq);
        ASSERT_FALSE(freq->isVisible());
        QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F9);
        ASSERT_TRUE(freq->isVisible());
        // The switch is the edit's trailing symbol.
        QToolButton* schalter = nullptr;
        for (QToolButton* b : freq->findChildren<QToolButton*>())
            if (b->defaultAction() == f().controls().imgfreqscan) schalter = b;
        ASSERT_NE(schalter, nullptr);
        ASSERT_TRUE(schalter->isVisible());
        EXPECT_GE(schalter->x(), freq->width() / 2);
        const QString ein[] = {QStringLiteral("Die Frequenz-Scan-Funktion wurde eingeschaltet."),
                               QStringLiteral("Tasten Pfeil hoch/runter: Frequenzänderung um 100 Hz"),
                               QStringLiteral("Tasten Ctrl + Pfeil hoch/runter: Frequenzänderung um 1 kHz"),
                               QStringLiteral("Ausschalten über gleiches Symbol. Zurück zur Ursprungs-Freq. mit ESC.")};
        for (bool an : {true, false, true}) {
            ed(EntryFeld::eCall)->setFocus();
            klick(schalter);
            EXPECT_EQ(f().clusterSchalter().freqscan, an);
            const auto w = von("weiter");
            ASSERT_FALSE(w.empty());
            EXPECT_EQ(w.back().caption, QStringLiteral("Frequenz-Scan"));
            EXPECT_EQ(w.back().ueberschrift, QStringLiteral("TRX-Frequenz ändern"));
            EXPECT_EQ(w.back().text, an ? QStringList(std::begin(ein), std::end(ein)).join(QStringLiteral("\r\n"))
                                        : QStringLiteral("Die Frequenz-Scan-Funktion wurde ausgeschaltet."));
            EXPECT_EQ(f().focusWidget(), freq);
        }
        EXPECT_EQ(von("weiter").size(), 3u);
        // Hidden with the frequency edit.
        QTest::keyClick(freq, Qt::Key_F9);
        EXPECT_FALSE(schalter->isVisible());
        fenster_.reset();
    }
}

// The frequency row (F9) in both looks: a frequency of up to ten characters stays whole beside the scan switch at
// the edit's right edge, and the row's fields and captions cover neither each other nor the date and time.
TEST_F(ContestLogCluster, TheFrequencyRowShowsItsTextsWhole)
{
    for (bool pv7 : {false, true}) {
        SCOPED_TRACE(pv7 ? "Pv7" : "classic");
        oeffne(pv7);
        QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F9);
        QApplication::processEvents();
        ThpEdit* freq = ed(EntryFeld::eFreq);
        ASSERT_TRUE(freq->isVisible());
        QToolButton* schalter = nullptr;
        for (QToolButton* b : freq->findChildren<QToolButton*>())
            if (b->defaultAction() == f().controls().imgfreqscan) schalter = b;
        ASSERT_NE(schalter, nullptr);
        for (const QString& t : {QStringLiteral("144.000"), QStringLiteral("10368.100")}) {
            freq->setText(t);
            freq->setCursorPosition(int(t.size()));
            // With the caret behind the text, the text starts inside the edit (not scrolled out at the left) and
            // ends before the switch.
            const int ende = freq->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            EXPECT_GE(ende - freq->fontMetrics().horizontalAdvance(t), 0) << t.toStdString();
            EXPECT_LE(ende, schalter->x()) << t.toStdString();
        }
        QWidget* panel = freq->parentWidget();
        std::vector<QWidget*> teile;
        const ContestLogControls& c = f().controls();
        for (QWidget* w :
             std::initializer_list<QWidget*>{c.leFreq, ed(EntryFeld::eFreq), c.leName, ed(EntryFeld::eName), c.leQTH,
                                             ed(EntryFeld::eQTH), c.leDatum, c.lDatum, c.eDatumD, c.lezeit, c.lZeit,
                                             c.eZeitD, ed(EntryFeld::eCall), ed(EntryFeld::eRSTr2)}) {
            if (w && w->isVisible() && w->parentWidget() == panel) teile.push_back(w);
        }
        ASSERT_GE(teile.size(), 8u);
        for (size_t i = 0; i < teile.size(); ++i)
            for (size_t j = i + 1; j < teile.size(); ++j)
                EXPECT_FALSE(teile[i]->geometry().intersects(teile[j]->geometry()))
                    << teile[i]->objectName().toStdString() << " " << teile[j]->objectName().toStdString();
        fenster_.reset();
    }
}

// The cluster switches and the map button stay inside a 1366x768 screen in both looks, also with the text line.
TEST_F(ContestLogCluster, SwitchesFitASmallScreenInBothLooks)
{
    for (bool pv7 : {false, true}) {
        SCOPED_TRACE(pv7 ? "Pv7" : "classic");
        oeffne(pv7);
        EXPECT_LE(fenster_->minimumSizeHint().expandedTo(fenster_->minimumSize()).width(), 1366);
        if (!pv7) klick(f().controls().btnTX);
        QApplication::processEvents();
        std::vector<QWidget*> knoepfe{f().controls().btnMonitor, f().controls().btnKarteMenue_,
                                      f().controls().btnAendern, f().controls().btnBandliste,
                                      f().controls().lCopyright, f().controls().btnweitere};
        // The classic bar has room for all three switches; the newer one shows them while its bar is 400 wide,
        // else "Liste".
        const bool alle = !pv7 || f().controls().panelbuttonsdxalarm->width() >= 400;
        EXPECT_EQ(f().controls().btnDXSpot->isVisible(), alle);
        if (alle) knoepfe.insert(knoepfe.end(), {f().controls().btnDXSpot, f().controls().btndxalarm});
        if (!pv7) knoepfe.push_back(f().controls().btnTX);
        if (!pv7) knoepfe.push_back(f().controls().eclustertext);
        for (QWidget* b : knoepfe) {
            ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
            const QRect r(b->mapTo(fenster_.get(), QPoint(0, 0)), b->size());
            EXPECT_TRUE(fenster_->rect().contains(r)) << b->objectName().toStdString();
        }
        // No two buttons of the bottom row overlap.
        for (size_t i = 0; i < knoepfe.size(); ++i)
            for (size_t j = i + 1; j < knoepfe.size(); ++j) {
                const QRect a(knoepfe[i]->mapTo(fenster_.get(), QPoint(0, 0)), knoepfe[i]->size());
                const QRect b(knoepfe[j]->mapTo(fenster_.get(), QPoint(0, 0)), knoepfe[j]->size());
                EXPECT_FALSE(a.intersects(b))
                    << knoepfe[i]->objectName().toStdString() << " " << knoepfe[j]->objectName().toStdString();
            }
        fenster_.reset();
    }
}
