// The browse panel on a test form: a controller over the test table, sorted by sort list and header click,
// paged and positioned exactly, column state kept across a restart, and what it shows of awkward tables.
#include "browpanel_fixture.h"
#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowTimer.h"
#include "browse/DatenBrowCtrl.h"
#include "browse/hpBrow.h"
#include "core/Messages.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"
#include "ui/Bildressourcen.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

TEST_F(BrowPanel, ListsTheTableSortsBySortListAndHeaderClick)
{
    fuelle(500);
    neuesPanel();
    form->show();
    TBrowModel* m = panel->gridCtrl()->model();
    ASSERT_EQ(m->rowCount(), 500);
    ASSERT_EQ(m->columnCount(), 5);
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Länge"));
    EXPECT_EQ(zelle(0, 0), QStringLiteral("DL00001"));
    EXPECT_EQ(zelle(0, 3), QStringLiteral("6")); // "müller"
    EXPECT_EQ(m->data(m->index(0, 2), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(panel->footerText(), QStringLiteral("Testliste"));
    EXPECT_EQ(panel->GetCurrentDatRef(), 1);
    // The sort list: entry Nummer sorts by key 4 (Nr descending).
    panel->comboboxSortList->setCurrentIndex(2);
    panel->SortListChange();
    EXPECT_EQ(panel->GetCurrentKeyNr(), 4);
    EXPECT_EQ(zelle(0, 0), QStringLiteral("DL00500"));
    // A click on the title of the Name column, in its middle: sorted by key 3.
    QHeaderView* h = panel->gridCtrl()->grid()->horizontalHeader();
    const int mitte = h->sectionViewportPosition(1) + h->sectionSize(1) / 2;
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(mitte, h->height() / 2));
    EXPECT_EQ(panel->GetCurrentKeyNr(), 3);
    EXPECT_EQ(panel->GetSortlistItemIndex(), 1);
    EXPECT_EQ(zelle(0, 1), QStringLiteral("Abel"));
    // Within 5 pixels of a column border nothing is re-sorted.
    const int rand = h->sectionViewportPosition(2) + 2;
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(rand, h->height() / 2));
    EXPECT_EQ(panel->GetCurrentKeyNr(), 3);
    QImage bild = form->grab().toImage();
    bild.save(QStringLiteral("/tmp/h19_brow.png"));
}

TEST_F(BrowPanel, PagesAndPositionsExactly)
{
    fuelle(300);
    neuesPanel();
    form->show();
    ThpBrowDBGridCtrl* g = panel->gridCtrl();
    const int schritt = g->seitenSchritt();
    ASSERT_EQ(schritt, g->sichtbareZeilen() - 1);
    panel->PageDown();
    EXPECT_EQ(panel->GetCurrentDatRef(), 1 + schritt);
    panel->LastPage();
    EXPECT_EQ(panel->GetCurrentDatRef(), 300);
    panel->PageDown();
    EXPECT_EQ(panel->GetCurrentDatRef(), 300);
    EXPECT_TRUE(panel->iProcessPostCommand(Qt::ControlModifier, 36)); // Ctrl+Home
    EXPECT_EQ(panel->GetCurrentDatRef(), 1);
    // The same through the keyboard of the grid.
    QTest::keyClick(g->grid(), Qt::Key_PageDown);
    EXPECT_EQ(panel->GetCurrentDatRef(), 1 + schritt);
    QTest::keyClick(g->grid(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(panel->GetCurrentDatRef(), 300);
    QTest::keyClick(g->grid(), Qt::Key_Up);
    EXPECT_EQ(panel->GetCurrentDatRef(), 299);
    // The positioning modes: exact reference, first, last, the next after a key, keep.
    panel->SetAndUpdateBrowser(123, eBrowRefExakt, true);
    EXPECT_EQ(panel->GetCurrentDatRef(), 123);
    panel->SetAndUpdateBrowser(0, eBrowRefLetzte, true);
    EXPECT_EQ(panel->GetCurrentDatRef(), 300);
    panel->SetAndUpdateBrowser(0, eBrowRefErste, true);
    EXPECT_EQ(panel->GetCurrentDatRef(), 1);
    panel->SetAndUpdateBrowserEx(QStringLiteral("DL00199A"), 0, eBrowRefExakt, true);
    EXPECT_EQ(panel->GetCurrentDatRef(), 200);
    panel->SetAndUpdateBrowser(77, eBrowRefNone, true);
    EXPECT_EQ(panel->GetCurrentDatRef(), 200);
    // A record added outside: the forced update shows it and stays on the row at its height.
    const int hoehe = panel->gridCtrl()->dataSet().pos() - g->grid()->rowAt(0);
    sql(QStringLiteral("INSERT INTO LISTE (Call, Nr) VALUES ('DL00000', 0);"));
    ASSERT_TRUE(drv->getrecbyrefnr(200)); // the database object stands on the record the owner changed
    panel->SetAndUpdateBrowser(0, eBrowRefExakt, true);
    EXPECT_EQ(panel->GetCurrentDatRef(), 200);
    EXPECT_EQ(g->model()->rowCount(), 301);
    g->refresh_Position();
    EXPECT_EQ(panel->gridCtrl()->dataSet().pos() - g->grid()->rowAt(0), hoehe);
    // A new filter opens the list anew; without a position asked for, the row stays at its height.
    panel->FDFilter = QStringLiteral("Nr <> 5");
    panel->SetAndUpdateBrowserEx(QString(), 0, eBrowRefNone, false);
    EXPECT_EQ(g->model()->rowCount(), 300);
    EXPECT_EQ(panel->GetCurrentDatRef(), 200);
    EXPECT_EQ(panel->gridCtrl()->dataSet().pos() - g->grid()->rowAt(0), hoehe);
    panel->FDFilter.clear();
    // A reference no longer in the list leaves the row where it was.
    panel->SetAndUpdateBrowser(9999, eBrowRefExakt, true);
    EXPECT_EQ(panel->GetCurrentDatRef(), 200);
    // Reference 0 in exact mode: the database object's current record (here the new one, first in key order).
    ASSERT_TRUE(drv->getrecbyrefnr(301));
    panel->SetAndUpdateBrowser(0, eBrowRefExakt, false);
    EXPECT_EQ(panel->GetCurrentDatRef(), 301);
    // A negative reference: no key, the first row.
    panel->SetAndUpdateBrowser(-1, eBrowRefExakt, false);
    EXPECT_EQ(g->dataSet().RecNo(), 1);
    // A grid lower than one row still pages by one row.
    panel->resize(640, 30);
    EXPECT_GE(g->sichtbareZeilen(), 1);
    EXPECT_EQ(g->seitenSchritt(), 1);
}

TEST_F(BrowPanel, ColumnStateSurvivesARestart)
{
    fuelle(20);
    neuesPanel(91);
    panel->GridSetColwidths(1, 173, false, false);
    ctrl->SchreibeSpalten();
    delete panel;
    panel = nullptr;
    neuesPanel(91);
    EXPECT_EQ(panel->GridColWidths(1, false, false), 173);
    EXPECT_EQ(panel->RegArr.Spalten[1][1], 173);
    // Another list keeps its own state.
    neuesPanel(92);
    EXPECT_NE(panel->GridColWidths(1, false, false), 173);
}

TEST_F(BrowPanel, AwkwardTablesShowWhatThereIs)
{
    neuesPanel();
    EXPECT_EQ(panel->gridCtrl()->model()->rowCount(), 0);
    EXPECT_EQ(panel->GetCurrentDatRef(), 0);
    panel->PageDown();
    panel->LastPage();
    panel->SetAndUpdateBrowser(5, eBrowRefExakt, true);
    qint64 ref = 0;
    EXPECT_FALSE(panel->GetRef(ref));
    QStringList ts;
    EXPECT_FALSE(ctrl->VorLoeschen(ts));
    EXPECT_TRUE(ts.isEmpty());
    // Control characters, a text of 10,000 characters, a number with a thousands point.
    sql(QStringLiteral("INSERT INTO LISTE (Call, Name, Nr, Info) VALUES ('A' || char(9) || 'B' || char(0) || 'C', "
                       "printf('%.*c', 10000, 'x'), 1, '12.500');"));
    panel->SetAndUpdateBrowser(0, eBrowRefErste, true);
    ASSERT_EQ(panel->gridCtrl()->model()->rowCount(), 1);
    EXPECT_EQ(zelle(0, 0), QStringLiteral("A B C"));
    EXPECT_EQ(zelle(0, 1).size(), 10000);
    EXPECT_EQ(zelle(0, 4), QStringLiteral("12.500"));
    form->show();
    form->grab();
    // A key range with no match: an empty list.
    panel->ResetBrow(0, 2, QStringLiteral("ZZ"), QStringLiteral("ZZzzzzzzz"), true, false);
    EXPECT_EQ(panel->gridCtrl()->model()->rowCount(), 0);
}

TEST_F(BrowPanel, ControllerDefaultsAndDeleteHooks)
{
    fuelle(5);
    ThpBrow p(form.get());
    TDatenBrowCtrl basis(&p, false, db.get(), nullptr);
    basis.ConnectEvents();
    QString l, h;
    EXPECT_EQ(p.OnSortList2Key(0, l, h), 1);
    p.suchFeld->setText(QStringLiteral("dl1ö"));
    EXPECT_EQ(basis.DoBrowSuchFeld2KeyStr(), QStringLiteral("DL1Ö"));
    p.InitBrowser(0, db.get(), 1, QString(), QString(), true, nullptr);
    basis.UpdateBrow(); // no header: an empty list
    EXPECT_EQ(p.gridCtrl()->model()->columnCount(), 0);
    // Delete: the marked rows in their order, else the current row; the marks are gone afterwards.
    neuesPanel();
    panel->internselect = eInternSelectIntern;
    for (qint64 r : {3, 1, 4})
        panel->Browinternselect->markiere_Current(r, 1);
    QStringList ts;
    ASSERT_TRUE(ctrl->VorLoeschen(ts));
    EXPECT_EQ(ts, (QStringList{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("4")}));
    EXPECT_EQ(panel->internselect_anzmarkiert(), 0);
    panel->SetAndUpdateBrowser(2, eBrowRefExakt, true);
    ts.clear();
    ASSERT_TRUE(ctrl->VorLoeschen(ts));
    EXPECT_EQ(ts, QStringList{QStringLiteral("2")});
    sql(QStringLiteral("DELETE FROM LISTE WHERE hrowID = 2;"));
    ctrl->NachLoeschen(true);
    EXPECT_EQ(panel->GetCurrentDatRef(), 3);
    ctrl->NachAendern(true, 5);
    EXPECT_EQ(panel->GetCurrentDatRef(), 5);
    ctrl->NachNeu(false, 1);
    EXPECT_EQ(panel->GetCurrentDatRef(), 5);
}

TEST(EConstructorInvalidTest, InitBrowserNamesTheStepThatFailed)
{
    ThpBrow p;
    try {
        p.InitBrowser(0, nullptr, 1, QString(), QString(), true, nullptr);
        FAIL();
    } catch (const EConstructorInvalid& e) {
        EXPECT_EQ(e.message, QStringLiteral("Fehler beim Erstellen der Liste! (FNr 1)"));
    }
    TdbTestListe ohne(nullptr);
    try {
        p.InitBrowser(0, &ohne, 1, QString(), QString(), true, nullptr);
        FAIL();
    } catch (const EConstructorInvalid& e) {
        EXPECT_EQ(e.message, QStringLiteral("Fehler beim Erstellen der Liste! (FNr 2)"));
    }
}

TEST_F(BrowPanel, ScrollBarMapsOntoTheRows)
{
    fuelle(300);
    neuesPanel();
    form->show();
    ThpBrowDBGridCtrl* g = panel->gridCtrl();
    using C = ThpBrowDBGridCtrl;
    const int max = ThpBrow::lwVertScale;
    ASSERT_EQ(g->FilterCount, 300);
    const struct
    {
        qint64 von;
        C::TScrollCode code;
        int pos;
        qint64 soll;
    } faelle[] = {
        {150, C::scTrack, 0, 1},       // the top: first row
        {150, C::scTrack, max, 300},   // the bottom: last row
        {200, C::scTrack, 3, 1},       // from further down into the top 4 positions: first row
        {1, C::scTrack, 30, 144},      // 300 x 30 / 63 rows further
        {1, C::scTrack, max - 2, 300}, // near the bottom from far above: last row
        {10, C::scLineDown, 0, 11},    {10, C::scLineUp, 0, 9},
    };
    for (const auto& f : faelle) {
        panel->SetAndUpdateBrowser(f.von, eBrowRefExakt, false);
        int pos = f.pos;
        g->OnScroll(f.code, pos, max);
        EXPECT_EQ(panel->GetCurrentDatRef(), f.soll) << f.von << " " << f.pos;
    }
    // The bar follows the current row.
    panel->LastPage();
    EXPECT_EQ(panel->VertScrollBar->value(), max);
    panel->FirstPage();
    EXPECT_EQ(panel->VertScrollBar->value(), 0);
    // A move of the bar reaches the grid when its timer fires, not before.
    panel->VertScrollBar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(panel->GetCurrentDatRef(), 1);
    EXPECT_TRUE(panel->scrollvtimer->isActive());
    panel->scrollTimerAbgelaufen();
    EXPECT_EQ(panel->GetCurrentDatRef(), 300);
}

TEST_F(BrowPanel, NewerFooterSortsThroughTheMenuButton)
{
    fuelle(50);
    panel = new ThpBrow(form.get());
    panel->pv5layout = true;
    panel->setGeometry(0, 0, 640, 400);
    ctrl = std::make_unique<TTestBrowCtrl>(panel, false, db.get(), nullptr);
    ctrl->ConnectEvents();
    panel->InitBrowser(0, db.get(), 2, QString(), QString(), true, nullptr);
    ctrl->UpdateBrow();
    form->show();
    EXPECT_TRUE(panel->btnSortListNeu->isVisible());
    EXPECT_FALSE(panel->comboboxSortList->isVisible());
    QList<QAction*> eintraege;
    for (QAction* a : panel->SortlistMenu->actions())
        if (a->isCheckable()) eintraege << a;
    ASSERT_EQ(eintraege.size(), 3);
    eintraege[2]->trigger();
    EXPECT_EQ(panel->GetCurrentKeyNr(), 4);
    EXPECT_EQ(panel->btnSortListNeu->text(), QStringLiteral("Nummer"));
    EXPECT_EQ(panel->getSortListCaption(), QStringLiteral("Nummer"));
    EXPECT_EQ(zelle(0, 2), QStringLiteral("50"));
    form->grab().save(QStringLiteral("/tmp/h19_brow_neu.png"));
    // A narrow panel still lays out its footer (every width at least 1).
    panel->resize(120, 80);
    EXPECT_GE(panel->gridCtrl()->sichtbareZeilen(), 1);
}

TEST(BrowClose, AsksOnceWhenToldTo)
{
    ToMessagesRecorder rec;
    ThpBrow p;
    p.setCaption(QStringLiteral("Präfixliste"));
    bool kann = false;
    p.CloseBrow(kann);
    EXPECT_TRUE(kann);
    EXPECT_TRUE(rec.aufrufe.empty());
    p.CloseFrage = true;
    rec.antworten = {false};
    p.CloseBrow(kann);
    EXPECT_FALSE(kann);
    ASSERT_EQ(rec.aufrufe.size(), 1u);
    EXPECT_EQ(rec.aufrufe[0].text, QStringLiteral("Modul \"Präfixliste\" beenden"));
    EXPECT_FALSE(p.CloseFrage);
    int geklickt = 0;
    p.OnBrowCloseBtnKlick = [&] { ++geklickt; };
    p.Closebutton->click();
    EXPECT_EQ(geklickt, 1);
}

// A panel made with the font it gets next for its footer: the footer's controls are made in it, so that its combo
// boxes make no pop-up list for a font change, and they end up as those of a panel made without it. Once the panel
// has its font the footer follows every later change of the panel's font again.
TEST(BrowFussSchrift, TheFooterIsMadeInTheFontThePanelGetsAndThenFollowsThePanel)
{
    QWidget form;
    QFont gross = form.font();
    gross.setPointSize(form.font().pointSize() + 3);
    ThpBrow mit(&form, true, gross);
    ThpBrow ohne(&form, true);
    mit.setFont(gross);
    mit.fussSchriftErben();
    ohne.setFont(gross);
    const auto listen = [](const ThpBrow& b) {
        qsizetype n = 0;
        for (const QComboBox* c : b.findChildren<QComboBox*>())
            n += c->findChildren<QAbstractItemView*>().size();
        return n;
    };
    EXPECT_EQ(listen(mit), 0) << "a combo box of the footer took a new font";
    EXPECT_GT(listen(ohne), 0); // the font change built them in the panel made without the footer's font
    QFont klein = gross;
    klein.setPointSize(gross.pointSize() - 5);
    for (const QFont& f : {gross, klein}) {
        mit.setFont(f);
        ohne.setFont(f);
        const QList<QComboBox*> a = mit.findChildren<QComboBox*>(), b = ohne.findChildren<QComboBox*>();
        ASSERT_EQ(a.size(), b.size());
        ASSERT_FALSE(a.isEmpty());
        for (qsizetype i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i]->font(), f) << i;
            EXPECT_EQ(a[i]->font(), b[i]->font()) << i;
            EXPECT_EQ(a[i]->sizeHint(), b[i]->sizeHint()) << i;
        }
        EXPECT_EQ(mit.footerLabel->font(), f);
    }
}

// The footer of the newer layout: what shows at a width.
TEST(BrowPv7Footer, ControlsByWidthAndOfferedViews)
{
    const enumsetbrLayoutInhalt drei =
        brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutListe1);
    Pv7Footer f = pv7Footer(800, drei, true, true, true, true);
    EXPECT_TRUE(f.suchBild);
    EXPECT_TRUE(f.hochRunter);
    EXPECT_TRUE(f.max);
    EXPECT_FALSE(f.mehr);
    EXPECT_FALSE(f.ansicht[0]); // icons not offered
    EXPECT_TRUE(f.ansicht[1]);
    EXPECT_TRUE(f.ansicht[2]);
    EXPECT_TRUE(f.ansicht[3]);
    // Without the search and the moves: no search image, no up and down.
    f = pv7Footer(800, drei, false, true, false, false);
    EXPECT_FALSE(f.suchBild);
    EXPECT_FALSE(f.hochRunter);
    EXPECT_FALSE(f.max);
    // One view only: no layout buttons, and no "more" however narrow.
    f = pv7Footer(150, brLayoutBit(ebrLayoutListe1), true, true, true, false);
    for (bool a : f.ansicht)
        EXPECT_FALSE(a);
    EXPECT_FALSE(f.mehr);
    EXPECT_TRUE(f.hochRunter);
    // Narrow: "more" takes the place of the views and the moves.
    const struct
    {
        int breite;
        bool suche, sort;
        bool mehr;
    } faelle[] = {{499, true, false, true},  {500, true, false, false}, {399, false, true, true},
                  {400, false, true, false}, {199, false, false, true}, {200, false, false, false}};
    for (const auto& c : faelle) {
        f = pv7Footer(c.breite, drei, c.suche, c.sort, true, false);
        EXPECT_EQ(f.mehr, c.mehr) << c.breite;
        EXPECT_EQ(f.hochRunter, !c.mehr) << c.breite;
        EXPECT_EQ(f.ansicht[3], !c.mehr) << c.breite;
    }
}

// A list of the newer layout offering the list views: the footer is 40 high, the view buttons switch the
// view, on a narrow panel the more menu holds them.
TEST_F(BrowPanel, NewerLayoutFooterOfAListWithListViews)
{
    TBrowUhr uhr; // the newer layout lays a size change out after 100 ms
    fuelle(30);
    panel = new ThpBrow(form.get());
    panel->pv7 = true;
    panel->pv5layout = true;
    panel->setGeometry(0, 0, 640, 400);
    ctrl = std::make_unique<TTestBrowCtrl>(panel, false, db.get(), nullptr);
    ctrl->ConnectEvents();
    panel->InitBrowser(0, db.get(), 2, QString(), QString(), true, nullptr, false, true);
    ctrl->UpdateBrow();
    panel->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutListe1),
                             ebrLayoutLang);
    form->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->FooterPanel()->height(), 40);
    ASSERT_NE(panel->imgSuche, nullptr);
    EXPECT_TRUE(panel->imgSuche->isVisible());
    EXPECT_TRUE(panel->suchFeld->isVisible());
    EXPECT_TRUE(panel->shapesucheklein->isVisible());
    EXPECT_FALSE(panel->comboboxSortList->isVisible());
    EXPECT_FALSE(panel->ansichtKnopf[0]->isVisible()); // icons not offered
    EXPECT_TRUE(panel->ansichtKnopf[2]->isVisible());
    EXPECT_TRUE(panel->ansichtKnopf[2]->isChecked()); // the table view
    EXPECT_TRUE(panel->btnHoch->isVisible());
    EXPECT_FALSE(panel->btnMax->isVisible()); // not in the table view
    EXPECT_FALSE(panel->btnMehr->isVisible());
    // Every footer control inside the footer, none overlapping the next.
    QList<QWidget*> teile;
    for (QWidget* w : panel->FooterPanel()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && w != panel->shapesucheklein) teile << w;
    for (QWidget* w : teile)
        EXPECT_TRUE(panel->FooterPanel()->rect().contains(w->geometry())) << w->objectName().toStdString();
    // The short view by its button: the list display; maximising is offered there.
    QTest::mouseClick(panel->ansichtKnopf[1], Qt::LeftButton);
    EXPECT_EQ(panel->brLayout, ebrLayoutKurz);
    EXPECT_TRUE(panel->ansichtKnopf[1]->isChecked());
    EXPECT_TRUE(panel->btnMax->isVisible());
    // Narrow: the more button instead of the view buttons and the moves; its menu switches the view back.
    panel->resize(300, 300);
    QCoreApplication::processEvents();
    uhr.vergehen(100);
    EXPECT_TRUE(panel->btnMehr->isVisible());
    EXPECT_FALSE(panel->ansichtKnopf[1]->isVisible());
    EXPECT_FALSE(panel->btnHoch->isVisible());
    QMenu* m = panel->btnMehr->menu();
    ASSERT_NE(m, nullptr);
    emit m->aboutToShow();
    QAction* tabelle = nullptr;
    for (QAction* a : m->actions())
        if (a->text() == QStringLiteral("Details")) tabelle = a;
    ASSERT_NE(tabelle, nullptr);
    tabelle->trigger();
    EXPECT_EQ(panel->brLayout, ebrLayoutLang);
    if (const QString ziel = qEnvironmentVariable("TAVREL_SCREENSHOTS"); !ziel.isEmpty()) {
        panel->resize(640, 400);
        QCoreApplication::processEvents();
        uhr.vergehen(100);
        form->grab().save(ziel + QStringLiteral("/brow_pv7.png"));
    }
}

// The newer layout lays out a run of size changes once, 100 ms after the last one, and not at all while
// resizing is off; forced, or in the older layouts, a size change is laid out at once.
TEST_F(BrowPanel, NewerLayoutLaysOutASizeChangeWhenItHasComeToRest)
{
    TBrowUhr uhr;
    fuelle(10);
    neuesPanel();
    panel->pv7 = true;
    panel->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutListe1),
                             ebrLayoutLang);
    form->show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(panel->btnMehr->isVisible());

    panel->resize(500, 300);
    panel->resize(300, 300);
    EXPECT_TRUE(panel->TimerResizeEnabled());
    uhr.vergehen(99);
    EXPECT_FALSE(panel->btnMehr->isVisible()); // not yet laid out
    uhr.vergehen(1);
    EXPECT_FALSE(panel->TimerResizeEnabled());
    EXPECT_TRUE(panel->btnMehr->isVisible());
    EXPECT_EQ(panel->FooterPanel()->width(), 300);

    panel->keinresize = true;
    panel->resize(640, 300);
    uhr.vergehen(100);
    EXPECT_TRUE(panel->btnMehr->isVisible());
    panel->keinresize = false;

    panel->resizeerzwingen = true;
    panel->resize(640, 320);
    EXPECT_FALSE(panel->TimerResizeEnabled());
    EXPECT_FALSE(panel->btnMehr->isVisible());
    panel->resizeerzwingen = false;

    panel->pv7 = false;
    panel->resize(600, 320);
    EXPECT_FALSE(panel->TimerResizeEnabled());
    EXPECT_EQ(panel->FooterPanel()->width(), 600);
}

// While the newer layout re-sorts, the panel does not draw (once, also for the nested refresh) and draws again
// afterwards; the keys then go to the list, not to the sort control. The older layout locks nothing.
TEST_F(BrowPanel, NewerLayoutLocksDrawingWhileItSortsAndFocusesTheList)
{
    fuelle(10);
    for (const bool pv7 : {true, false}) {
        SCOPED_TRACE(pv7);
        neuesPanel();
        panel->pv7 = pv7;
        form->show();
        QCoreApplication::processEvents();
        std::vector<bool> zeichnet, gesperrt;
        panel->OnSetHeaderFooter = [&] {
            zeichnet.push_back(panel->updatesEnabled());
            gesperrt.push_back(panel->BrowWindowLocked);
            ctrl->DoBrowSetHeaderFooter();
        };
        form->activateWindow();
        panel->comboboxSortList->setFocus();
        panel->SetSortlistItemIndex(1);
        panel->SortListChange();
        ASSERT_FALSE(zeichnet.empty());
        for (size_t i = 0; i < zeichnet.size(); ++i) {
            EXPECT_EQ(zeichnet[i], !pv7);
            EXPECT_EQ(gesperrt[i], pv7);
        }
        EXPECT_TRUE(panel->updatesEnabled());
        EXPECT_FALSE(panel->BrowWindowLocked);
        if (pv7) {
            EXPECT_EQ(QApplication::focusWidget(), panel->datenControl());
        }
    }
}

// The newer footer's buttons show their named pictures in the footer's contrast colour (the inactive picture
// for a disabled move), and the search image its picture; without pictures they keep their text symbols.
TEST_F(BrowPanel, NewerLayoutFooterShowsNamedPictures)
{
    fuelle(10);
    neuesPanel();
    panel->pv7 = true;
    panel->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutListe1), ebrLayoutListe1);
    form->show();
    QCoreApplication::processEvents();
    ASSERT_NE(panel->btnHoch, nullptr);
    EXPECT_TRUE(panel->btnHoch->icon().isNull());
    EXPECT_FALSE(panel->btnHoch->text().isEmpty());

    TFormBildressourcen bilder;
    ScopedGlobal<TFormBildressourcen*> g(oBildressourcen, &bilder);
    panel->AnpassungPanels();
    // The footer's writing is in its contrast colour.
    const bool weiss = panel->FooterPanel()->palette().color(QPalette::WindowText) == QColor(Qt::white);
    const QString farbe = weiss ? QStringLiteral("_weiss") : QStringLiteral("_grau");
    struct Fall
    {
        QToolButton* knopf;
        QString name;
    };
    for (const Fall& f : {Fall{panel->btnHoch, QStringLiteral("brow_top") + farbe},
                          Fall{panel->btnRunter, QStringLiteral("brow_bottom") + farbe},
                          Fall{panel->btnMax, QStringLiteral("brow_max") + farbe},
                          Fall{panel->ansichtKnopf[2], QStringLiteral("brow_layout_tabelle") + farbe + "_weisserUG"},
                          Fall{panel->ansichtKnopf[3], QStringLiteral("brow_layout_balken") + farbe + "_weisserUG"}}) {
        SCOPED_TRACE(f.name.toStdString());
        EXPECT_EQ(f.knopf->property("bildname").toString(), f.name);
        EXPECT_FALSE(TFormBildressourcen::QuelleFuerName(f.name).isEmpty());
        EXPECT_FALSE(f.knopf->icon().isNull());
        EXPECT_EQ(f.knopf->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }
    EXPECT_FALSE(panel->btnHoch->icon().pixmap(20, QIcon::Disabled).isNull());
    EXPECT_EQ(panel->imgSuche->property("bildname").toString(), QStringLiteral("brow_suche_grau"));
    EXPECT_FALSE(panel->imgSuche->pixmap().isNull());
    // The same picture for every colour and state variant of a name.
    EXPECT_EQ(TFormBildressourcen::QuelleFuerName(QStringLiteral("brow_top_grau_inaktiv")),
              TFormBildressourcen::QuelleFuerName(QStringLiteral("brow_top_weiss")));
}

// A legend the controller supplies stands in the newer footer between the search field and the buttons at the
// right.
TEST_F(BrowPanel, NewerLayoutFooterPlacesTheLegendBetweenSearchAndButtons)
{
    fuelle(10);
    neuesPanel();
    panel->pv7 = true;
    panel->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutListe1), ebrLayoutListe1);
    auto* legende = new QLabel(QStringLiteral("rot = Dupe"));
    panel->brLayoutListeLegende = legende;
    form->show();
    panel->AnpassungPanels();
    QCoreApplication::processEvents();
    EXPECT_EQ(legende->parentWidget(), panel->FooterPanel());
    ASSERT_TRUE(legende->isVisible());
    ASSERT_TRUE(panel->shapesucheklein->isVisible());
    EXPECT_GT(legende->x(), panel->shapesucheklein->geometry().right());
    int rechts = panel->FooterPanel()->width();
    for (QWidget* w : {static_cast<QWidget*>(panel->btnHoch), static_cast<QWidget*>(panel->btnRunter),
                       static_cast<QWidget*>(panel->ansichtKnopf[2]), static_cast<QWidget*>(panel->ansichtKnopf[3]),
                       static_cast<QWidget*>(panel->btnMax), static_cast<QWidget*>(panel->btnMehr)})
        if (w->isVisible()) rechts = qMin(rechts, w->x());
    EXPECT_LT(legende->geometry().right(), rechts);
}
