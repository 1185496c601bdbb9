// The contest log window: per-contest set-up (fields, captions, cursor order, band and mode buttons), the QSO
// list (header, footer, rows, call search), scale steps, closing once, and the entry-line helpers.
#include "contest/ContestFkt.h"
#include "contest/contlog_fixture.h"
#include "contestlog/ContLogSetup.h"
#include "contestlog/ContestLogListe.h"
#include "contestlog/EingabeHilfen.h"
#include "contestlog/contestlog_fenster_fixture.h"
#include "contestlog_fenster/ContestLogStd.h"
#include "contestlog_fenster/EingabeHilfenFenster.h"
#include "contestlog_fenster/FontScaleCtrl.h"
#include "contestlog_fenster/LogFkt.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "support/BrowListe.h"
#include "ui/hpEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

const ToDates kDaten;
int tag(const char* s)
{
    return kDaten.DateStringToDate(QString::fromLatin1(s), QStringLiteral("dd.mm.yyyy"));
}
int zeit(const char* s)
{
    return kDaten.TimeStringToTime(QString::fromLatin1(s), QStringLiteral("hh:mm:ss"));
}

// ---- periods -------------------------------------------------------------------------------------------------

TEST(ContLogPeriode, CurrentOnlyBetweenItsDaysAndWithinItsTime)
{
    TBandBisZeit p;
    p.Datumvon = QStringLiteral("10.06.2023");
    p.zeitvon = QStringLiteral("14:00:00");
    p.zeitbis = QStringLiteral("15:00:00");
    struct Fall
    {
        const char* bis;
        const char* heute;
        const char* jetzt;
        bool aktuell;
    };
    const Fall faelle[] = {
        {"", "10.06.2023", "14:30:00", true},
        {"", "10.06.2023", "14:00:00", true},
        {"", "10.06.2023", "15:00:00", false},
        {"", "10.06.2023", "13:59:59", false},
        {"", "11.06.2023", "14:30:00", false},
        // A period over several days: only on those days and within its time, never at any date and time.
        {"11.06.2023", "11.06.2023", "14:30:00", true},
        {"11.06.2023", "12.06.2023", "14:30:00", false},
        {"11.06.2023", "01.01.2030", "14:30:00", false},
        {"11.06.2023", "11.06.2023", "16:00:00", false},
        {"10.06.2023", "10.06.2023", "14:30:00", true},
    };
    for (const Fall& f : faelle) {
        p.Datumbis = QString::fromLatin1(f.bis);
        EXPECT_EQ(periodeAktuell(p, tag(f.heute), zeit(f.jetzt)), f.aktuell)
            << f.bis << " " << f.heute << " " << f.jetzt;
    }
    TBandBisZeit leer;
    EXPECT_FALSE(periodeAktuell(leer, tag("10.06.2023"), zeit("14:30:00")));
}

TContestRec zweiBaender()
{
    TContestRec r;
    r.BandArray[0] = QLatin1Char('a');
    r.BandArray[1] = QLatin1Char('b');
    r.BandArray[2] = QLatin1Char('a');
    r.ModeArray[0] = QStringLiteral("SSB");
    r.ModeArray[1] = QStringLiteral("CW");
    return r;
}

TEST(ContLogSetup, BandByPeriodAndLastIndex)
{
    TContestRec r = zweiBaender();
    r.BandBisZeit[0] = {
        QStringLiteral("10.06.2023"), QString(), QStringLiteral("14:00:00"), QStringLiteral("15:00:00"), {}};
    r.BandBisZeit[0].band[0] = QLatin1Char('b');
    ContLogSetupEingaben e;
    e.lastBand = 1;
    e.bandAuto = true;
    e.heuteUTC = tag("10.06.2023");
    e.jetztUTC = zeit("14:30:00");
    EXPECT_EQ(berechneContLogSetup(r, e).aktBand, QLatin1Char('b'));
    e.jetztUTC = zeit("15:30:00"); // no period current: the last band stays
    EXPECT_EQ(berechneContLogSetup(r, e).aktBand, QLatin1Char('a'));
    e.bandAuto = false;
    e.lastBand = 2;
    EXPECT_EQ(berechneContLogSetup(r, e).aktBand, QLatin1Char('b'));
    e.lastBand = 50; // points at an empty entry: the first band
    EXPECT_EQ(berechneContLogSetup(r, e).aktBand, QLatin1Char('a'));
}

TEST(ContLogSetup, ButtonsModesAndDigital)
{
    TContestRec r;
    r.BandArray[0] = QLatin1Char('a');
    r.ModeArray[0] = QStringLiteral("DIGITAL");
    ContLogSetupEingaben e;
    ContLogSetup s = berechneContLogSetup(r, e);
    EXPECT_FALSE(s.bandButton);
    EXPECT_FALSE(s.modeButton);
    EXPECT_EQ(s.aktMode, QStringLiteral("DIGI"));
    EXPECT_TRUE(s.emodeSichtbar);
    r.Digimode = QStringLiteral("FT8");
    EXPECT_EQ(berechneContLogSetup(r, e).aktMode, QStringLiteral("FT8"));

    r = zweiBaender();
    s = berechneContLogSetup(r, e);
    EXPECT_TRUE(s.bandButton);
    EXPECT_EQ(s.bandNamen.size(), 3);
    EXPECT_EQ(s.modeButtonCaption, QStringLiteral("Modewechsel"));
    EXPECT_TRUE(s.modeButtonBreit);
    r.ModeArray[2] = QStringLiteral("FM");
    s = berechneContLogSetup(r, e);
    EXPECT_EQ(s.modeButtonCaption, QStringLiteral("Mode"));
    EXPECT_FALSE(s.modeButtonBreit);
    e.contestpv7 = true;
    r.ModeArray[2].clear();
    EXPECT_FALSE(berechneContLogSetup(r, e).modeButtonBreit);
}

TEST(ContLogSetup, CaptionsByKindAndOwnCaption)
{
    TContestRec r = zweiBaender();
    r.ZweitRSTr = rstart::Name;
    r.DrittRSTr = rstart::LfdNr;
    ContLogSetupEingaben e;
    e.typ = QLatin1Char('x');
    ContLogSetup s = berechneContLogSetup(r, e);
    EXPECT_EQ(s.caption(EntryFeld::eRSTr2), QStringLiteral("&1 : Multi "));
    EXPECT_EQ(s.caption(EntryFeld::eRSTr3), QStringLiteral("&2 : lfd.Nr. "));
    EXPECT_EQ(s.caption(EntryFeld::eRSTr4), QString());
    EXPECT_EQ(s.sendeCaption, QStringLiteral("Multi / lfd.Nr. "));
    r.RST3caption = QStringLiteral("Serial");
    EXPECT_EQ(berechneContLogSetup(r, e).caption(EntryFeld::eRSTr3), QStringLiteral("&2 : Serial "));
    // Kind 16: control code 2 is the CQ zone, the character '2' the DIG number.
    r = zweiBaender();
    r.ZweitRSTr = rstart::ClubNr;
    e.typ = QChar(2);
    EXPECT_EQ(berechneContLogSetup(r, e).caption(EntryFeld::eRSTr2), QStringLiteral("&1 : CQ-Zone "));
    e.typ = QLatin1Char('2');
    EXPECT_EQ(berechneContLogSetup(r, e).caption(EntryFeld::eRSTr2), QStringLiteral("&1 : DIG "));
    // Kind 19 in a contest without a club caption: the labels hold one blank and get no accelerator.
    r.ZweitRSTr = rstart::MitgliedNr;
    s = berechneContLogSetup(r, e);
    EXPECT_EQ(s.caption(EntryFeld::eRSTr2), QStringLiteral(" "));
    EXPECT_TRUE(s.feld(EntryFeld::eRSTr2).caption);
}

TEST(ContLogSetup, ListenerLogOrderAndPresetReports)
{
    TContestRec r = zweiBaender();
    r.SWLMode = true;
    r.ZweitRSTr = rstart::DOK;
    r.ZweitRSTs = rstart::DOK;
    ContLogSetupEingaben e;
    e.rstsVorgeben = false;
    const ContLogSetup s = berechneContLogSetup(r, e);
    EXPECT_FALSE(s.zeigt(EntryFeld::eRSTs1));
    EXPECT_FALSE(s.zeigt(EntryFeld::eRSTr1));
    EXPECT_TRUE(s.feld(EntryFeld::eRSTs1).wert);
    EXPECT_TRUE(s.feld(EntryFeld::eRSTr1).wert);
    EXPECT_TRUE(s.zeigt(EntryFeld::eCall2));
    using F = EntryFeld;
    EXPECT_EQ(s.tabFolge.mid(0, 7),
              (QList<F>{F::eCall, F::eRSTs1, F::eRSTs2, F::eRSTs3, F::eRSTs4, F::eCall2, F::eRSTr1}));
    EXPECT_EQ(s.caption(EntryFeld::eRSTr1), QStringLiteral("RSTs2"));
}

TEST(ContLogSetup, NameQthSwitchTogglesTheFieldsAndTheCallName)
{
    TContestRec r = zweiBaender();
    ContLogSetupEingaben e;
    e.typ = QLatin1Char('I'); // a type that logs frequency, name and QTH
    ContLogSetup s = berechneContLogSetup(r, e);
    using F = EntryFeld;
    for (F f : {F::eFreq, F::eName, F::eQTH})
        EXPECT_TRUE(s.zeigt(f) && s.feld(f).caption);
    EXPECT_FALSE(s.callnameSichtbar);
    s.nameQthUmschalten();
    for (F f : {F::eFreq, F::eName, F::eQTH})
        EXPECT_FALSE(s.zeigt(f) || s.feld(f).caption);
    EXPECT_TRUE(s.callnameSichtbar);
    EXPECT_TRUE(s.zeigt(F::eCall)); // the rest stays
    s.nameQthUmschalten();
    for (F f : {F::eFreq, F::eName, F::eQTH})
        EXPECT_TRUE(s.zeigt(f) && s.feld(f).caption);
    EXPECT_FALSE(s.callnameSichtbar);
}

TEST(ContLogSetup, LastIndicesOnClose)
{
    TContestRec r = zweiBaender();
    uint8_t b = 7, m = 9;
    letzteBandModeIndizes(r, QLatin1Char('a'), QStringLiteral("CW"), b, m);
    EXPECT_EQ(b, 3); // the band occurs twice: the higher index
    EXPECT_EQ(m, 2);
    letzteBandModeIndizes(r, QLatin1Char('z'), QStringLiteral("RTTY"), b, m);
    EXPECT_EQ(b, 3); // not in the lists: unchanged
    EXPECT_EQ(m, 2);
}

// ---- scaling ---------------------------------------------------------------------------------------------------

TEST(FontScale, StepsAndSwitches)
{
    int s = 100;
    QList<int> auf, ab;
    for (int i = 0; i < 4; ++i)
        auf << (s = fontscale::naechsteSkala(s, true));
    s = 100;
    for (int i = 0; i < 4; ++i)
        ab << (s = fontscale::naechsteSkala(s, false));
    EXPECT_EQ(auf, (QList<int>{120, 144, 173, 208}));
    EXPECT_EQ(ab, (QList<int>{83, 69, 58, 48}));
    EXPECT_EQ(fontscale::naechsteSkala(0, true), 120);
    ToSetupLayout l;
    l.ContScalei = 144;
    fontscale::skaliereLayout(l, true); // no switch set: starts at 100 and switches the fields on
    EXPECT_EQ(l.ContScalei, 120);
    EXPECT_TRUE(l.ContScaleFelder);
    fontscale::skaliereLayout(l, true);
    EXPECT_EQ(l.ContScalei, 144);
    EXPECT_EQ(fontscale::getFSize(125), 12);
    EXPECT_EQ(fontscale::getFSize(135), 14);
    EXPECT_EQ(fontscale::getFSize(100), 10);
    EXPECT_DOUBLE_EQ(fontscale::getAfaktor(15), 0.4);
    EXPECT_DOUBLE_EQ(fontscale::getAfaktor(10), 0.0);
}

TEST(FontScale, RecorderRestoresAndScales)
{
    QWidget panel;
    auto* l = new QLabel(QStringLiteral("x"), &panel);
    l->setObjectName(QStringLiteral("lA"));
    l->setGeometry(8, 17, 40, 20);
    QFont f = l->font();
    f.setPointSize(10);
    l->setFont(f);
    auto* p = new QWidget(&panel);
    p->setObjectName(QStringLiteral("pB"));
    p->setGeometry(0, 50, 200, 30);
    auto* e = new QLineEdit(p);
    e->setObjectName(QStringLiteral("eC"));
    e->setGeometry(10, 5, 80, 20);
    e->setFont(f);
    TFontScaleCtrl c(nullptr);
    c.NotiereEinWC(&panel);
    EXPECT_EQ(c.eintraege(), (QStringList{"-eC;5;20;10;80;10", "-lA;17;20;8;40;10", "-pB;50;30;0;200;"}));
    FontScaleAusnahmen a;
    a.topausser << l;
    c.SetEinWC(&panel, 0.4, 0, true, false, a);
    EXPECT_EQ(l->geometry(), QRect(8, 17, 40, 28));
    EXPECT_EQ(l->font().pointSize(), 14);
    EXPECT_EQ(p->geometry(), QRect(0, 70, 200, 42));
    EXPECT_EQ(e->geometry(), QRect(10, 7, 80, 28));
    EXPECT_TRUE(c.getGeaendert(e));
    c.ResetEinWC(&panel, true, true);
    EXPECT_EQ(e->geometry(), QRect(10, 5, 80, 20));
    EXPECT_EQ(l->font().pointSize(), 10);
    EXPECT_FALSE(c.getGeaendert(e));
    c.reinit();
    EXPECT_FALSE(c.notiert());
}

// Moving apart: per case the controls of one line (left, top, width; all 20 high), what happens between a first
// and a second call, and the lefts after each call.
struct RueckFall
{
    const char* name;
    std::vector<std::array<int, 3>> controls;
    std::function<void(std::vector<QWidget*>&, RueckMarken&)> dazwischen;
    std::vector<int> nachErstem, nachZweitem;
};

TEST(FontScale, ControlsMoveApartAndBackAsTheirNeighboursGrowAndShrink)
{
    const auto breite = [](int i, int w) {
        return [i, w](std::vector<QWidget*>& c, RueckMarken&) { c[size_t(i)]->resize(w, c[size_t(i)]->height()); };
    };
    const std::vector<RueckFall> faelle = {
        {"apart already: nothing moves", {{0, 0, 30}, {40, 0, 30}}, nullptr, {0, 40}, {0, 40}},
        // 0..49 reaches into 40: the second goes to 54 (4 pixels apart), the third keeps its distance to it.
        {"a grown caption pushes the rest of the line",
         {{0, 0, 50}, {40, 0, 30}, {80, 0, 10}},
         nullptr,
         {0, 54, 94},
         {0, 54, 94}},
        // Controls of one left move as one column, also one that overlaps nothing; one lower down the line
        // that stands apart keeps its place.
        {"one left is one column",
         {{0, 0, 50}, {40, 0, 30}, {40, 40, 30}, {20, 40, 10}},
         nullptr,
         {0, 54, 54, 20},
         {0, 54, 54, 20}},
        {"a shrunk caption lets the line come back", {{0, 0, 50}, {40, 0, 30}}, breite(0, 30), {0, 54}, {0, 40}},
        {"a grown one pushes further", {{0, 0, 50}, {40, 0, 30}}, breite(0, 70), {0, 54}, {0, 74}},
        // Laid out anew since the first call (moved by another hand): that place is the laid-out one.
        {"a control laid out anew keeps its new place",
         {{0, 0, 50}, {40, 0, 30}},
         [](std::vector<QWidget*>& c, RueckMarken&) { c[1]->move(60, 0); },
         {0, 54},
         {0, 60}},
        // A mark of a control destroyed since is no shift of one that now stands at its address.
        {"the mark of a destroyed control is no shift",
         {{0, 0, 50}, {40, 0, 30}},
         [](std::vector<QWidget*>& c, RueckMarken& m) {
             m[c[1]].control = nullptr;
             c[0]->resize(30, 20);
         },
         {0, 54},
         {0, 54}},
    };
    for (const RueckFall& f : faelle) {
        SCOPED_TRACE(f.name);
        QWidget panel;
        std::vector<QWidget*> c;
        QList<QWidget*> zeile;
        for (const auto& [x, y, w] : f.controls) {
            c.push_back(new QWidget(&panel));
            c.back()->setGeometry(x, y, w, 20);
            zeile << c.back();
        }
        const auto lefts = [&] {
            std::vector<int> r;
            for (const QWidget* w : c)
                r.push_back(w->x());
            return r;
        };
        RueckMarken marken;
        rueckeAuseinander(zeile, 4, marken);
        EXPECT_EQ(lefts(), f.nachErstem);
        if (f.dazwischen) f.dazwischen(c, marken);
        rueckeAuseinander(zeile, 4, marken);
        EXPECT_EQ(lefts(), f.nachZweitem);
    }
}

TEST(FontScale, QuickScalingDialogStoresOnOkAndRemove)
{
    struct Fall
    {
        int ergebnis;
        bool gespeichert;
        int skala;
        bool speichern;
    };
    for (const Fall f : {Fall{1, true, 144, true}, Fall{2, false, 144, true}, Fall{6, true, 100, false}}) {
        ToSetupLayout l;
        l.ContScalei = 144;
        l.ContScaleSpeichern = true;
        const bool r = ZeigeFontScaleEinstellung(l, [&](TLEFontscaleForm& form) {
            EXPECT_TRUE(form.cSpeichern->isChecked());
            EXPECT_FALSE(form.cListe->isChecked());
            form.cListe->setChecked(true);
            return f.ergebnis;
        });
        EXPECT_EQ(r, f.gespeichert);
        EXPECT_EQ(l.ContScaleListe, f.gespeichert);
        EXPECT_EQ(l.ContScalei, f.skala);
        EXPECT_EQ(l.ContScaleSpeichern, f.speichern);
    }
}

TEST(LogFkt, BandPickListEndsWithOneOrTwo)
{
    for (const auto& [taste, ergebnis] : {std::pair{Qt::Key_Return, 1}, std::pair{Qt::Key_Escape, 2}}) {
        Tstdband b;
        b.listband->addItems({QStringLiteral("80 m"), QStringLiteral("40 m")});
        QKeyEvent e(QEvent::KeyPress, taste, Qt::NoModifier);
        QCoreApplication::sendEvent(b.listband, &e);
        EXPECT_EQ(b.result(), ergebnis);
    }
}

// ---- entry-line helpers ----------------------------------------------------------------------------------------

TEST(EingabeHilfen, CallKeysAndQslToggle)
{
    QString t = QStringLiteral("DL1ABC");
    EXPECT_EQ(eingabehilfen::CallKeyPress(t, QLatin1Char('#'), false, true), eingabehilfen::CallTaste::Enter);
    EXPECT_EQ(t, QStringLiteral("DL1ABC/p"));
    t = QStringLiteral("DL1ABC/P");
    EXPECT_EQ(eingabehilfen::CallKeyPress(t, QLatin1Char('#'), false, true), eingabehilfen::CallTaste::Enter);
    EXPECT_EQ(t, QStringLiteral("DL1ABC/P"));
    t = QStringLiteral("DL1");
    EXPECT_EQ(eingabehilfen::CallKeyPress(t, QLatin1Char('#'), false, false), eingabehilfen::CallTaste::Normal);
    EXPECT_EQ(eingabehilfen::CallKeyPress(t, QLatin1Char('0'), true, true), eingabehilfen::CallTaste::Ersetzt);
    EXPECT_EQ(t, QString(QChar(0xD8)));
    t.clear();
    EXPECT_EQ(eingabehilfen::CallKeyPress(t, QLatin1Char('0'), false, true), eingabehilfen::CallTaste::Normal);
    QChar q = QLatin1Char('j');
    EXPECT_EQ(eingabehilfen::lQSLsClick(q), QStringLiteral("&QSL senden: nein"));
    EXPECT_EQ(q, QLatin1Char('N'));
    EXPECT_EQ(eingabehilfen::lQSLsClick(q), QStringLiteral("&QSL senden: ja"));
    EXPECT_EQ(q, QLatin1Char('Y'));
}

TEST(EingabeHilfen, ClockFillAndCaptionHighlight)
{
    QWidget panel;
    auto* e1 = new QLineEdit(&panel);
    auto* e2 = new QLineEdit(&panel);
    auto* l1 = new QLabel(QStringLiteral("&Call"), &panel);
    auto* l2 = new QLabel(QStringLiteral("&Name"), &panel);
    l1->setBuddy(e1);
    l2->setBuddy(e2);
    eingabehilfen::SetRedAktControl(&panel, e2);
    EXPECT_EQ(l1->palette().color(QPalette::WindowText), QColor(0, 128, 128));
    EXPECT_EQ(l2->palette().color(QPalette::WindowText), QColor(Qt::red));
    eingabehilfen::SetRedAktControl(&panel, e1, true);
    EXPECT_EQ(l2->palette().color(QPalette::WindowText), QColor(Qt::black));
    QLabel lZeit, lDatum;
    eingabehilfen::uhrFuellen(tag("10.06.2023"), 0, true, false, e1, &lDatum, e2, &lZeit);
    EXPECT_EQ(e1->text(), QStringLiteral("10.06.2023"));
    EXPECT_EQ(lDatum.text(), QStringLiteral("10.06.2023"));
    EXPECT_TRUE(lZeit.text().isEmpty()); // the time is typed
    eingabehilfen::uhrFuellen(tag("10.06.2023"), 0, false, true, e1, &lDatum, e2, &lZeit);
    EXPECT_EQ(e2->text(), QStringLiteral("00:00"));
    EXPECT_EQ(lZeit.text(), QStringLiteral("00:00:00"));
}

// The text colour is set where the label does not have it set already: a colour it only inherits is set on the
// label (the parent's later change leaves it), a colour set already is not set again (no palette change reaches
// the label), another colour is set.
TEST(EingabeHilfen, TextColourIsSetWhereTheLabelHasItNotSetAlready)
{
    const QColor teal(0, 128, 128), rot(Qt::red);
    const struct
    {
        const char* name;
        bool eigeneFarbe; // the label has teal set itself; else it inherits teal from its panel
        QColor ziel;
        int paletteAenderungen;
    } faelle[] = {{"inherited, the same colour", false, teal, 1},
                  {"own, the same colour", true, teal, 0},
                  {"own, another colour", true, rot, 1},
                  {"inherited, another colour", false, rot, 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QWidget panel;
        QPalette pp = panel.palette();
        pp.setColor(QPalette::WindowText, teal);
        panel.setPalette(pp);
        auto* l = new QLabel(QStringLiteral("&Call"), &panel);
        if (f.eigeneFarbe) {
            QPalette pl = l->palette();
            pl.setColor(QPalette::WindowText, teal);
            l->setPalette(pl);
        }
        ASSERT_EQ(l->palette().color(QPalette::WindowText), teal);
        struct Zaehler : QObject
        {
            int n = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::PaletteChange) ++n;
                return false;
            }
        } zaehler;
        l->installEventFilter(&zaehler);
        eingabehilfen::setzeTextFarbe(l, f.ziel);
        EXPECT_EQ(l->palette().color(QPalette::WindowText), f.ziel);
        EXPECT_EQ(zaehler.n, f.paletteAenderungen);
        // The colour is the label's own now: the panel's new colour does not reach it.
        pp.setColor(QPalette::WindowText, Qt::black);
        panel.setPalette(pp);
        EXPECT_EQ(l->palette().color(QPalette::WindowText), f.ziel);
        l->removeEventFilter(&zaehler);
    }
}

// ---- QSO list ----------------------------------------------------------------------------------------------------

TEST(ContestLogListe, CellsOfTimeDateAndMarks)
{
    EXPECT_EQ(logZeitZelle(0), QStringLiteral("00:00")); // a QSO at midnight shows its time
    EXPECT_EQ(logZeitZelle(-1), QStringLiteral("     "));
    EXPECT_EQ(logDatumZelle(0), QStringLiteral("        "));
    TContLog q;
    LogListeKontext k;
    TContestRec r;
    k.rec = &r;
    k.bandName = [](QChar c) { return QString(c); };
    EXPECT_EQ(logAnzeigeWert("sQr", q, k), QStringLiteral("   "));
    q.setqsls('Y');
    q.setQSLr('N');
    EXPECT_EQ(logAnzeigeWert("sQr", q, k), QStringLiteral("Y N"));
    q.setNameQTH(QStringLiteral("Köln"));
    EXPECT_EQ(logAnzeigeWert("Name", q, k), QString());
    EXPECT_EQ(logAnzeigeWert("QTH", q, k), QStringLiteral("Köln"));
    q.setNameQTH(QStringLiteral("Hans;Köln"));
    EXPECT_EQ(logAnzeigeWert("Name", q, k), QStringLiteral("Hans"));
    q.setNummer(12);
    EXPECT_EQ(logAnzeigeWert("Nr", q, k), QStringLiteral("    12"));
    q.setfreq(3.5f);
    EXPECT_EQ(logAnzeigeWert("Freq", q, k), QStringLiteral("3,500"));
    EXPECT_EQ(logAnzeigeWert("Multi1", q, k), QString()); // no multiplier named
    EXPECT_EQ(callSuchMuster(QStringLiteral("D_1%\\")), QStringLiteral("%D\\_1\\%\\\\%"));
}

TEST(ContestLogListe, HeaderFooterAndRowsPlainAndListener)
{
    TContestRec r;
    r.cMultiName = QStringLiteral("DOK");
    LogListeKontext k;
    k.rec = &r;
    k.bandName = [](QChar) { return QStringLiteral("2 m"); };
    const QStringList kopf = logKopfzeile(k).split(QLatin1Char(';'));
    EXPECT_EQ(kopf.mid(0, 9), (QStringList{"Nr ", " Datum    ", " UTC ", " Call    ", "Band ", "Mode ",
                                           " RSTsent      ", " RSTrcvd      ", "DOK   "}));
    EXPECT_EQ(kopf.mid(9, 4), (QStringList{"Pkt", "sQr", "Name      ", "QTH       "}));
    EXPECT_TRUE(kopf.last().startsWith(QStringLiteral("Freq.")));
    EXPECT_EQ(logFusszeile(), QStringLiteral("alle -Nr"));

    TContLog q;
    q.setNummer(3);
    q.setCALL(QStringLiteral("dl1abc"));
    q.setDatum(tag("10.06.2023"));
    q.setZeit(0);
    q.setMode(QStringLiteral("SSB"));
    q.setCMulti(QStringLiteral("G01"));
    q.setPkt(2);
    q.setNameQTH(QStringLiteral("hans;köln"));
    const QString z = logZeilenText(q, k);
    EXPECT_TRUE(z.startsWith(QStringLiteral("     3; 10.06.23; 00:00; DL1ABC; 2 M; SSB; "))) << z.toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("; G01; 2;    ; HANS; KÖLN;"))) << z.toStdString();

    r.SWLMode = true;
    q.setCall2(QStringLiteral("dk2xy"));
    const QString kopfSwl = logKopfzeile(k);
    EXPECT_TRUE(kopfSwl.contains(QStringLiteral("Call2  ;RSTsent2 ")));
    EXPECT_FALSE(kopfSwl.contains(QStringLiteral("Freq.")));
    const QString zs = logZeilenText(q, k);
    EXPECT_TRUE(zs.contains(QStringLiteral("dl1abc"))) << zs.toStdString(); // no upper-casing
    EXPECT_TRUE(zs.contains(QStringLiteral("dk2xy; "))) << zs.toStdString();
    EXPECT_FALSE(zs.contains(QStringLiteral("hans")));
    q.setselektiert(1);
    EXPECT_EQ(logZeilenText(q, k).at(0), QChar(1));
}

// ---- the window over a real log ------------------------------------------------------------------------------

class ContestLogFenster : public ContestLogFensterTest
{
protected:
    // The header becomes a log of type code, participation art; the rules record is filled from its definition.
    void oeffne(QChar code, int art)
    {
        kopfUndRegeln(code, art, rec, QDate(2023, 6, 10));
        fenster_ = std::make_unique<TContestLogStd>(ContestLogUmgebung{&rec, kopfDb.get(), zusDb.get(), {}, {}}, 0);
        fenster_->preeingabe(0, false);
    }
    static bool sichtbar(const QWidget* w) { return !w->isHidden(); }
    // The visible entry edits in the order Tab visits them from the call edit.
    QStringList tabFolge() const
    {
        QStringList r;
        QWidget* w = fenster_->feld(EntryFeld::eCall);
        for (int i = 0; i < 30 && w; ++i) {
            if (qobject_cast<ThpEdit*>(w) && !w->isHidden() && !r.contains(w->objectName())) r << w->objectName();
            w = w->nextInFocusChain();
        }
        return r;
    }
};

struct FensterFall
{
    char16_t code;
    int art;
    const char* caption2;
    const char* caption3;
    int baender;
    const char* bandKnopf; // "" = no button
    const char* modeKnopf;
    bool call2;
};

TEST_F(ContestLogFenster, FiveContestTypesShowTheirFields)
{
    const FensterFall faelle[] = {
        {u'o', 1, "&1 : DOK ", "", 7, "Band", "Mode", false},             // the program's own contest, VHF bands
        {u'o', 4, "&1 : DOK ", "", 2, "Bandwechsel", "Mode", true},       // its listener category on HF
        {14, 1, "&1 : lfd.Nr. ", "&2 : LOC ", 6, "Band", "Mode", false},  // VHF field day
        {u'Y', 1, "&1 : DOK ", "", 1, "", "", false},                     // several categories: one band, one mode
        {u'Y', 3, "&1 : DOK ", "&2 : LOC ", 1, "", "Modewechsel", false}, // another category: two modes
        {u'!', 1, "&1 : lfd.Nr ", "&2 : DOK ", 1, "", "", false},         // own caption of field 2
    };
    for (const FensterFall& f : faelle) {
        SCOPED_TRACE(QStringLiteral("code %1 art %2").arg(int(f.code)).arg(f.art).toStdString());
        oeffne(QChar(f.code), f.art);
        EXPECT_EQ(text(fenster_->controls().lRSTr2Name), QString::fromUtf8(f.caption2));
        EXPECT_EQ(sichtbar(fenster_->feld(EntryFeld::eRSTr2)), true);
        EXPECT_EQ(sichtbar(fenster_->feld(EntryFeld::eRSTr3)), *f.caption3 != 0);
        if (*f.caption3) {
            EXPECT_EQ(text(fenster_->controls().lRSTr3Name), QString::fromUtf8(f.caption3));
        }
        EXPECT_EQ(fenster_->controls().listband->count(), f.baender);
        EXPECT_EQ(sichtbar(fenster_->controls().btnBanda1), *f.bandKnopf != 0);
        if (*f.bandKnopf) {
            EXPECT_EQ(text(fenster_->controls().btnBanda1), QString::fromUtf8(f.bandKnopf));
        }
        EXPECT_EQ(sichtbar(fenster_->controls().btnModea1), *f.modeKnopf != 0);
        if (*f.modeKnopf) {
            EXPECT_EQ(text(fenster_->controls().btnModea1), QString::fromUtf8(f.modeKnopf));
        }
        EXPECT_EQ(sichtbar(fenster_->feld(EntryFeld::eCall2)), f.call2);
        EXPECT_FALSE(sichtbar(fenster_->controls().btnBanda2)); // classic look
        const QStringList folge = tabFolge();
        ASSERT_FALSE(folge.isEmpty());
        EXPECT_EQ(folge.first(), QStringLiteral("eCall"));
        // Listener logs visit the second station before the received fields.
        EXPECT_GT(folge.indexOf("eRSTr2"), 0);
        if (f.call2) {
            EXPECT_LT(folge.indexOf("eCall2"), folge.indexOf("eRSTr2"));
        }
        EXPECT_TRUE(fenster_->windowTitle().endsWith(QStringLiteral("Contest-Logbuch : Marevo Juni")));
        EXPECT_EQ(browliste::titel(fenster_->controls().BrowLogbuch, 0), QStringLiteral("Nr"));
        EXPECT_EQ(fenster_->controls().lBrowFooter->text(), QStringLiteral("alle -Nr"));
        fenster_.reset();
    }
}

TEST_F(ContestLogFenster, ListShowsRowsAndSearchesWithAnEscapedTerm)
{
    speichere(QStringLiteral("DL1ABC"), tag("10.06.2023"), 0, 'a', QStringLiteral("SSB"));
    speichere(QStringLiteral("D_1XY"), tag("10.06.2023"), zeit("12:01:00"), 'a', QStringLiteral("CW"));
    speichere(QStringLiteral("DK5ZZ"), tag("10.06.2023"), zeit("12:02:00"), 'a', QStringLiteral("CW"));
    oeffne(QLatin1Char('o'), 1);
    ThpBrow* t = fenster_->controls().BrowLogbuch;
    ASSERT_EQ(browliste::zeilen(t), 3);
    EXPECT_EQ(browliste::zelle(t, 0, 2), QStringLiteral("00:00"));
    EXPECT_EQ(browliste::zelle(t, 0, 3), QStringLiteral("DL1ABC"));
    fenster_->ZeigeLog(QStringLiteral("_1"));
    ASSERT_EQ(browliste::zeilen(t), 1); // "_" is a plain character, not a wildcard
    EXPECT_EQ(browliste::zelle(t, 0, 3), QStringLiteral("D_1XY"));
    fenster_->ZeigeLog(QStringLiteral("' OR 1=1 --"));
    EXPECT_EQ(browliste::zeilen(t), 0);
    fenster_->ZeigeLog(QStringLiteral("D")); // one character: ignored
    EXPECT_EQ(browliste::zeilen(t), 3);
    fenster_->ZeigeLog(QStringLiteral("dk"));
    EXPECT_EQ(browliste::zeilen(t), 1);
}

TEST_F(ContestLogFenster, ClosesOnceAndStoresLastBandAndMode)
{
    oeffne(QLatin1Char('o'), 1);
    fenster_->show();
    ASSERT_TRUE(fenster_->aktiv());
    fenster_->setzeBand(rec.BandArray[2]);
    fenster_->setzeMode(QStringLiteral("CW"));
    fenster_->close();
    EXPECT_EQ(fenster_->schliessArbeiten(), 1);
    EXPECT_FALSE(fenster_->aktiv());
    TdbContest* kopf = kopfDb.get();
    fenster_.reset(); // destroying after the close does the work no second time
    TContestKopf k = kopf->getRecKopf();
    EXPECT_EQ(k.stdlastcontestband_ukwmodesperren(), 3);
    EXPECT_EQ(k.stdlastcontestmode_ukwdoksperren(), 2);
    // A window destroyed without a close request does the work itself.
    oeffne(QLatin1Char('o'), 1);
    fenster_->show();
    fenster_->setzeMode(QStringLiteral("FM"));
    fenster_.reset();
    EXPECT_EQ(kopfDb->getRecKopf().stdlastcontestmode_ukwdoksperren(), 3);
}

TEST_F(ContestLogFenster, FontButtonsStepTheScale)
{
    ToSetupLayout l = *setups.getLayout();
    l.ContScaleSpeichern = true;
    l.ContScalei = 100;
    l.ContScaleFelder = true;
    setups.setLayout(l);
    oeffne(QLatin1Char('o'), 1);
    ThpEdit* call = fenster_->feld(EntryFeld::eCall);
    const int hoehe = call->height(), breite = call->width(), oben = fenster_->feld(EntryFeld::eDatum)->y();
    fenster_->schriftGroesser();
    EXPECT_EQ(setups.getLayout()->ContScalei, 120);
    fenster_->schriftGroesser();
    EXPECT_EQ(setups.getLayout()->ContScalei, 144);
    // Font size 14 at 144 %: tops, heights and fonts grow by 32 %, the classic look keeps lefts and widths.
    EXPECT_EQ(call->font().pointSize(), 13);
    EXPECT_EQ(call->height(), int(hoehe * 1.32));
    EXPECT_EQ(call->width(), breite);
    EXPECT_EQ(fenster_->feld(EntryFeld::eDatum)->y(), int(oben * 1.32));
    EXPECT_FALSE(fenster_->controls().btnSchriftGroessera->styleSheet().isEmpty());
    fenster_->schriftKleiner();
    fenster_->schriftKleiner();
    fenster_->schriftKleiner();
    EXPECT_EQ(setups.getLayout()->ContScalei, 83);
    EXPECT_EQ(call->height(), hoehe); // back to the recorded layout
    EXPECT_EQ(call->font().pointSize(), 10);
    EXPECT_TRUE(fenster_->controls().btnSchriftGroessera->styleSheet().isEmpty());
    EXPECT_FALSE(fenster_->controls().btnSchriftKleinera->styleSheet().isEmpty());
    // Without keeping the scale between sessions a new window starts at 100.
    l = *setups.getLayout();
    l.ContScaleSpeichern = false;
    setups.setLayout(l);
    fenster_.reset();
    oeffne(QLatin1Char('o'), 1);
    EXPECT_EQ(setups.getLayout()->ContScalei, 100);
}

// The entry line's visible edits and labels (not inside the multiplier box), with their geometry.
struct Zeilenteil
{
    QString name;
    QRect g;
    bool edit = false;
};
std::vector<Zeilenteil> zeilenteile(const QWidget* panel)
{
    std::vector<Zeilenteil> r;
    for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && (qobject_cast<ThpEdit*>(w) || qobject_cast<QLabel*>(w)))
            r.push_back({w->objectName(), w->geometry(), qobject_cast<ThpEdit*>(w) != nullptr});
    return r;
}
// The names of the visible edits by their rows (top) and from left to right.
QStringList feldFolge(const std::vector<Zeilenteil>& teile)
{
    std::vector<Zeilenteil> e;
    for (const Zeilenteil& t : teile)
        if (t.edit) e.push_back(t);
    std::sort(e.begin(), e.end(), [](const Zeilenteil& a, const Zeilenteil& b) {
        return std::pair(a.g.y(), a.g.x()) < std::pair(b.g.y(), b.g.x());
    });
    QStringList r;
    for (const Zeilenteil& t : e)
        r << t.name;
    return r;
}
// Pairs of visible captions and values (labels) that lie over each other.
QStringList ueberlappungen(const std::vector<Zeilenteil>& teile)
{
    QStringList r;
    for (size_t i = 0; i < teile.size(); ++i)
        for (size_t j = i + 1; j < teile.size(); ++j)
            if (!teile[i].edit && !teile[j].edit && teile[i].g.intersects(teile[j].g))
                r << teile[i].name + QLatin1Char('/') + teile[j].name;
    return r;
}

TEST_F(ContestLogFenster, ClassicEntryLineWidensWithTheWindow)
{
    // Per look: the window at its design width, then as wide as the two usual screens.
    for (int look = 0; look < 3; ++look) {
        SCOPED_TRACE(look);
        setups.pv7erlaubt = look > 0;
        setups.contestpv7erlaubt = look == 2;
        oeffne(QLatin1Char('o'), 1);
        TContestLogStd& f = *fenster_;
        const ContestLogControls& c = f.controls();
        f.resize(700, 600);
        f.show();
        QCoreApplication::processEvents();
        const std::vector<Zeilenteil> entwurf = zeilenteile(c.panelEingabe);
        const QStringList folge = feldFolge(entwurf);
        ASSERT_GE(folge.size(), 3) << folge.join(QLatin1Char(' ')).toStdString();
        if (look < 2) EXPECT_EQ(ueberlappungen(entwurf), QStringList());
        const QWidget* call = f.feld(EntryFeld::eCall);
        const QRect callEntwurf = call->geometry();
        for (int breite : {1366, 1920, 1366, 1920}) {
            SCOPED_TRACE(breite);
            f.resize(breite, 700);
            QCoreApplication::processEvents();
            const std::vector<Zeilenteil> teile = zeilenteile(c.panelEingabe);
            EXPECT_EQ(feldFolge(teile), folge);
            if (look == 2) {
                // The newer contest look keeps its columns.
                EXPECT_EQ(call->geometry(), callEntwurf);
                continue;
            }
            EXPECT_EQ(ueberlappungen(teile), QStringList());
            // The line with its 20 units of margin after the multiplier box fills the panel: every left, the
            // edits' widths and the box grew by that factor, the tops stayed; the check box keeps to the box's
            // left edge.
            const QWidget* pm = c.panelmulties;
            const double faktor = double(c.panelEingabe->width()) / (f.Wert2ScreenX(20) + 19 * 8 + 57 * 8);
            EXPECT_GT(faktor, 2.0);
            EXPECT_NEAR(pm->x() + pm->width(), c.panelEingabe->width() - f.Wert2ScreenX(20) * faktor, 1);
            EXPECT_NEAR(call->x(), 7 * 8 * faktor, 1);
            EXPECT_NEAR(call->width(), 10 * 8 * faktor, 1);
            EXPECT_EQ(call->y(), callEntwurf.y());
            EXPECT_EQ(c.checkboxmulti->x(), pm->x());
            // The scroll box of the multipliers stays inside its box, which places it.
            EXPECT_TRUE(pm->rect().contains(f.controls().ScrollBoxMulties->geometry()));
            EXPECT_LT(c.lNummer->geometry().right(), c.panelEingabe->width());
        }
        if (look < 2) {
            // A larger font on the widened line: the captions grow, the lefts stay widened.
            const int callLinks = call->x();
            f.schriftGroesser();
            f.schriftGroesser();
            QCoreApplication::processEvents();
            const std::vector<Zeilenteil> teile = zeilenteile(c.panelEingabe);
            EXPECT_EQ(feldFolge(teile), folge);
            EXPECT_EQ(ueberlappungen(teile), QStringList());
            EXPECT_EQ(call->x(), callLinks);
        }
        fenster_.reset();
    }
    setups.pv7erlaubt = setups.contestpv7erlaubt = false;
}

TEST(EingabeHilfen, WideningScalesLeftsAndWidthsByKind)
{
    // Edits, group boxes, panels and the multiplier scroll box: left and width, inside too; buttons and labels:
    // left; check boxes, separator lines and what a layout places stay. The newer contest look is left alone.
    QWidget panel;
    auto* edit = new QLineEdit(&panel);
    auto* label = new QLabel(QStringLiteral("Call"), &panel);
    auto* knopf = new QPushButton(QStringLiteral("Band"), &panel);
    auto* box = new QCheckBox(QStringLiteral("unterstrichen"), &panel);
    auto* linie = new QFrame(&panel);
    linie->setFrameShape(QFrame::VLine);
    auto* innen = new QFrame(&panel);
    auto* innenEdit = new QLineEdit(innen);
    auto* scroll = new QScrollArea(&panel);
    scroll->setObjectName(QStringLiteral("ScrollBoxMulties"));
    auto* inhalt = new QWidget;
    scroll->setWidget(inhalt);
    auto* multi = new QLabel(QStringLiteral("G01"), inhalt);
    auto* mitLayout = new QFrame(&panel);
    auto* platziert = new QLineEdit;
    (new QVBoxLayout(mitLayout))->addWidget(platziert);
    const struct
    {
        QWidget* w;
        QRect vorher, nachher;
    } faelle[] = {
        {edit, {10, 5, 41, 20}, {15, 5, 62, 20}},      {label, {21, 5, 30, 15}, {32, 5, 30, 15}},
        {knopf, {100, 30, 60, 25}, {150, 30, 60, 25}}, {box, {40, 60, 80, 15}, {40, 60, 80, 15}},
        {linie, {50, 0, 3, 40}, {50, 0, 3, 40}},       {innen, {200, 0, 100, 40}, {300, 0, 150, 40}},
        {innenEdit, {10, 2, 40, 20}, {15, 2, 60, 20}}, {scroll, {300, 50, 200, 80}, {450, 50, 300, 80}},
        {multi, {8, 0, 30, 15}, {12, 0, 30, 15}},      {mitLayout, {0, 200, 100, 40}, {0, 200, 150, 40}},
        {platziert, {4, 4, 60, 20}, {4, 4, 60, 20}},
    };
    for (const auto& fall : faelle)
        fall.w->setGeometry(fall.vorher);
    edit->setFixedWidth(41);
    eingabehilfen::setzeumaufgross(&panel, 1.5, true);
    for (const auto& fall : faelle)
        EXPECT_EQ(fall.w->geometry(), fall.vorher) << fall.w->metaObject()->className();
    eingabehilfen::setzeumaufgross(&panel, 1.5);
    for (const auto& fall : faelle)
        EXPECT_EQ(fall.w->geometry(), fall.nachher) << fall.w->metaObject()->className();
    EXPECT_EQ(edit->minimumWidth(), 62); // a fixed width stays fixed
    EXPECT_EQ(edit->maximumWidth(), 62);
    // The recorded design comes back before the next widening, so widening twice does not add up.
    eingabehilfen::EntwurfsBreiten e;
    for (const auto& fall : faelle)
        fall.w->setGeometry(fall.vorher);
    edit->setFixedWidth(41);
    e.notiere(&panel);
    eingabehilfen::setzeumaufgross(&panel, 1.5);
    e.zurueck();
    eingabehilfen::setzeumaufgross(&panel, 1.5);
    for (const auto& fall : faelle)
        EXPECT_EQ(fall.w->geometry(), fall.nachher) << fall.w->metaObject()->className();
}

// The classic look keeps the lefts while "A+" grows the fonts: at every step up to 208 %, the captions and values
// of the entry line that stand side by side keep apart, and the enlarge button keeps its size with its green frame.
// Back at 100 % everything stands where it was laid out.
TEST_F(ContestLogFenster, EveryScaleStepKeepsTheEntryLineApart)
{
    ToSetupLayout l = *setups.getLayout();
    l.ContScalei = 100;
    l.ContScaleFelder = true;
    setups.setLayout(l);
    oeffne(QLatin1Char('o'), 1);
    fenster_->resize(1320, 680);
    fenster_->show();
    QApplication::processEvents();
    QWidget* panel = fenster_->controls().panelEingabe;
    auto zeile = [&] {
        QList<QWidget*> r;
        for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden() && w != fenster_->controls().ScrollBoxMulties &&
                w != fenster_->controls().panelrechtsmulties)
                r << w;
        return r;
    };
    QMap<QWidget*, QPoint> vorher;
    for (QWidget* w : zeile())
        vorher[w] = w->pos();
    QPushButton* groesser = fenster_->controls().btnSchriftGroessera;
    const QSize knopf = groesser->size();
    for (int skala : {120, 144, 173, 208}) {
        QTest::mouseClick(groesser, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(setups.getLayout()->ContScalei, skala);
        const QList<QWidget*> w = zeile();
        for (QWidget* a : w)
            for (QWidget* b : w) {
                // Side by side: a stands left of b (a caption above its edit shares the edit's left).
                if (a->x() >= b->x() || !a->geometry().intersects(b->geometry())) continue;
                ADD_FAILURE() << skala << " %: " << a->objectName().toStdString() << " "
                              << (qobject_cast<QLabel*>(a) ? qobject_cast<QLabel*>(a)->text().toStdString() : "")
                              << " runs into " << b->objectName().toStdString() << " "
                              << (qobject_cast<QLabel*>(b) ? qobject_cast<QLabel*>(b)->text().toStdString() : "");
            }
        EXPECT_FALSE(groesser->styleSheet().isEmpty());
        EXPECT_GE(groesser->width(), knopf.width()) << skala;
        EXPECT_GE(groesser->height(), knopf.height()) << skala;
    }
    QPushButton* kleiner = fenster_->controls().btnSchriftKleinera;
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(kleiner, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(setups.getLayout()->ContScalei, 100);
    for (QWidget* w : zeile())
        if (vorher.contains(w)) EXPECT_EQ(w->pos(), vorher[w]) << w->objectName().toStdString();
}

TEST_F(ContestLogFenster, EveryScaleStepShowsTheListsRowsWhole)
{
    for (int i = 0; i < 12; ++i)
        speichere(QStringLiteral("DL%1ABC").arg(i), tag("10.06.2023"), zeit("12:00:00") + 60 * i, 'a',
                  QStringLiteral("SSB"));
    ToSetupLayout l = *setups.getLayout();
    l.ContScalei = 100;
    l.ContScaleFelder = true;
    l.ContScaleListe = true;
    setups.setLayout(l);
    oeffne(QLatin1Char('o'), 1);
    // A window filling a small screen; the list stands on its newest QSO, as after typing it.
    fenster_->resize(1366, 740);
    fenster_->show();
    QApplication::processEvents();
    QTableView* g = fenster_->listeAnzeige();
    ASSERT_TRUE(g);
    g->setCurrentIndex(g->model()->index(11, 0));
    QApplication::processEvents();
    QWidget* eingabe = fenster_->controls().panelEingabe;
    // The window's layout passes that a click leaves pending (each pass may post the next).
    auto ruhe = [] {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    };
    auto pruefe = [&](int skala) {
        SCOPED_TRACE(skala);
        ASSERT_EQ(setups.getLayout()->ContScalei, skala);
        // The window keeps the size the operator gave it: the list is not pushed past the screen's bottom.
        EXPECT_EQ(fenster_->height(), 740);
        const int h = g->verticalHeader()->defaultSectionSize();
        const int sicht = g->viewport()->height();
        EXPECT_EQ(sicht % h, 0) << "a row of " << h << " cut in " << sicht;
        EXPECT_GE(sicht / h, 3); // even at the largest step on a small screen
        // The rows area lies whole inside the window, below the entry line.
        const QRect liste(g->viewport()->mapTo(fenster_.get(), QPoint()), g->viewport()->size());
        const QRect zeile(eingabe->mapTo(fenster_.get(), QPoint()), eingabe->size());
        EXPECT_LE(liste.bottom(), fenster_->height() - 1);
        EXPECT_LT(zeile.bottom(), liste.top());
        // The current QSO is in view, whole.
        EXPECT_TRUE(g->viewport()->rect().contains(g->visualRect(g->currentIndex())))
            << g->visualRect(g->currentIndex()).y() << " in " << sicht;
    };
    pruefe(100);
    QPushButton* groesser = fenster_->controls().btnSchriftGroessera;
    for (int skala : {120, 144, 173, 208}) {
        QTest::mouseClick(groesser, Qt::LeftButton);
        ruhe();
        pruefe(skala);
    }
    QPushButton* kleiner = fenster_->controls().btnSchriftKleinera;
    for (int skala : {173, 144, 120, 100}) {
        QTest::mouseClick(kleiner, Qt::LeftButton);
        ruhe();
        pruefe(skala);
    }
}

TEST_F(ContestLogFenster, BandAndModePickLists)
{
    oeffne(QLatin1Char('o'), 1);
    fenster_->show();
    auto* knopf = qobject_cast<QPushButton*>(fenster_->controls().btnBanda1);
    knopf->click();
    ASSERT_TRUE(fenster_->controls().listband->isVisible());
    fenster_->controls().listband->setCurrentRow(1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(fenster_->controls().listband, &enter);
    EXPECT_FALSE(fenster_->controls().listband->isVisible());
    EXPECT_EQ(fenster_->aktuellesBand(), rec.BandArray[1]);
    qobject_cast<QPushButton*>(fenster_->controls().btnModea1)->click();
    fenster_->controls().listmode->setCurrentRow(1);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(fenster_->controls().listmode, &esc);
    EXPECT_FALSE(fenster_->controls().listmode->isVisible());
    EXPECT_EQ(fenster_->aktuellerMode(), QStringLiteral("SSB")); // Esc picks nothing
}

TEST_F(ContestLogFenster, SmallCallSearchPlan)
{
    SucheKleinPlan p = planeSucheKlein(QStringLiteral("dl1abc"), true, prefix);
    EXPECT_EQ(p.key, 6);
    EXPECT_EQ(p.von, QStringLiteral("DL1ABC"));
    EXPECT_EQ(p.bis, QStringLiteral("DL1ABCZZZZZZ"));
    EXPECT_FALSE(p.logbuchSuche);
    p = planeSucheKlein(QStringLiteral("OE/DL1ABC"), false, prefix);
    EXPECT_EQ(p.key, 5);
    EXPECT_EQ(p.von, QStringLiteral("DL1ABC"));
    EXPECT_TRUE(p.logbuchSuche);
}

TEST_F(ContestLogFenster, Screenshots)
{
    speichere(QStringLiteral("DL1ABC"), tag("10.06.2023"), zeit("12:00:00"), 'a', QStringLiteral("SSB"));
    speichere(QStringLiteral("DK5ZZ"), tag("10.06.2023"), zeit("12:02:00"), 'a', QStringLiteral("CW"));
    for (bool mitte : {false, true}) {
        setups.pv7erlaubt = mitte;
        oeffne(QLatin1Char('o'), 1);
        fenster_->resize(1000, 600);
        fenster_->show();
        EXPECT_EQ(!fenster_->controls().btnBanda2->isHidden(), mitte);
        const QString ziel = qEnvironmentVariable("TAVREL_SCREENSHOTS");
        if (!ziel.isEmpty() && mitte) {
            fenster_->schriftGroesser();
            fenster_->schriftGroesser();
            fenster_->grab().save(ziel + QStringLiteral("/contestlog_144.png"));
            fenster_->schriftKleiner();
            fenster_->schriftKleiner();
        }
        if (!ziel.isEmpty())
            fenster_->grab().save(
                ziel + (mitte ? QStringLiteral("/contestlog_mitte.png") : QStringLiteral("/contestlog_klassisch.png")));
        fenster_.reset();
    }
    setups.pv7erlaubt = false;
}

} // namespace
