// The button lock around click handlers, and the list styling of a browse panel (against a small fake panel).
#include "ui/BrowPanel.h"
#include "ui/Layout.h"
#include "ui/UiHooks.h"
#include "ui/hpBitBtn.h"
#include "ui/hpForm.h"
#include "ui/hpGrid.h"
#include "ui/hpPanel.h"
#include "ui_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using KnopfSperre = UiUmgebung;

// A browse panel with the parts the styling touches.
struct SperrBrow : LeereBrow
{
    ThpPanel panel;
    ThpPaintPanel* caption = new ThpPaintPanel(&panel);
    ThpPaintPanel* untergrund = new ThpPaintPanel(&panel);
    ThpPaintPanel* footer = new ThpPaintPanel(&panel);
    QLabel* sortLabel = new QLabel(&panel);
    QLineEdit* suche = new QLineEdit(&panel);
    QComboBox* sortList = new QComboBox(&panel);
    QComboBox* ansicht = new QComboBox(&panel);
    QLabel* imgSort = new QLabel(&panel);
    ThpMouseGrid* grid = new ThpMouseGrid(&panel);
    QStringList sortEintraege, gruppen;
    QList<int> keys;
    int currentKey = -1, sortIndex = -1, resizes = 0, sortKlicks = 0;
    bool ansichtSichtbar = true, editor = true;

    ThpPanel* BrowPanel() override { return &panel; }
    ThpPaintPanel* CaptionPanel() override { return caption; }
    ThpPaintPanel* GridUntergrund() override { return untergrund; }
    ThpPaintPanel* FooterPanel() override { return footer; }
    QLabel* SortLabel() override { return sortLabel; }
    QWidget* eSuchFeld() override { return suche; }
    void setEditorModus(bool b) override { editor = b; }
    ThpMouseGrid* BrowStringGrid() override { return grid; }
    QComboBox* SortListBox() override { return sortList; }
    QComboBox* AnsichtBox() override { return ansicht; }
    QLabel* SortierungBild() override { return imgSort; }
    void SortlistItemsadd2(const QString& c, const QString& g) override
    {
        sortEintraege << c;
        gruppen << g;
        SortMenue->addAction(c);
    }
    int SortListKeyNr(int i) override { return i < keys.size() ? keys[i] : -1; }
    int GetCurrentKeyNr() override { return currentKey; }
    void setSortlistItemIndex(int i) override { sortIndex = i; }
    void setAnsichtVisible(bool b) override { ansichtSichtbar = b; }
    void SortListNeuOnClick() override { ++sortKlicks; }
    void BrowResize() override { ++resizes; }
};

} // namespace

// Checks that AusForm on a panel locks the buttons lying directly on it and those inside a direct
// child panel, but not those two panels deep. It also checks that InForm unlocks only the buttons
// it can reach.
TEST_F(KnopfSperre, LockOnAPanelReachesOneLevelOnly)
{
    ThpPanel p;
    auto* direkt = new ThpBitBtn(&p);
    auto* unter = new ThpPanel(&p);
    auto* eineEbene = new ThpBitBtn(unter);
    auto* tiefer = new ThpPanel(unter);
    auto* zweiEbenen = new ThpBitBtn(tiefer);
    layout.AusForm(&p, nullptr);
    EXPECT_TRUE(direkt->hpDeaktiviert());
    EXPECT_TRUE(eineEbene->hpDeaktiviert());
    EXPECT_FALSE(zweiEbenen->hpDeaktiviert());
    // Locked by hand, so the check after InForm shows that InForm leaves buttons at this depth as
    // they are.
    zweiEbenen->sethpDeaktiviert(true);
    layout.InForm(&p, nullptr);
    EXPECT_FALSE(direkt->hpDeaktiviert());
    EXPECT_FALSE(eineEbene->hpDeaktiviert());
    EXPECT_TRUE(zweiEbenen->hpDeaktiviert()); // two panels deep: stays locked
}

// Checks that a scoped ThpKnopfSperre on a form locks buttons at any depth and turns editor mode
// off. When its scope is left by an exception, the buttons unlock and the given field gets the
// focus.
TEST_F(KnopfSperre, LockOnAFormReachesEveryButtonAndAFailingActionUnlocks)
{
    ThpForm f;
    auto* p1 = new ThpPanel(&f);
    auto* p2 = new ThpPanel(p1);
    // Three panels deep, farther than AusForm on a panel reaches, so locking it is the form lock's
    // doing.
    auto* tief = new ThpBitBtn(new ThpPanel(p2));
    auto* oben = f.Create<ThpBitBtn>(&f);
    auto* feld = new QLineEdit(&f);
    // Shown so that the field can receive the focus that the lock gives back.
    f.show();
    SperrBrow brow;
    try {
        // Construction locks. Stack unwinding from the throw below runs the destructor, and the
        // destructor does the unlocking.
        ThpKnopfSperre sperre(&f, &brow, feld);
        EXPECT_TRUE(tief->hpDeaktiviert());
        EXPECT_TRUE(oben->hpDeaktiviert());
        EXPECT_FALSE(brow.editor);
        // The catch is empty, so only the lock's destructor can explain the unlocked buttons
        // checked after it.
        throw std::runtime_error("Druck fehlgeschlagen");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(tief->hpDeaktiviert());
    EXPECT_FALSE(oben->hpDeaktiviert());
    // Either focus record is accepted, since the form's own focus widget is set even while its
    // window is not the active one.
    EXPECT_EQ(QApplication::focusWidget() == feld || f.focusWidget() == feld, true);
}

// Runs the same styling in the classic look and in the newer look, checking the sort entries, the
// view menu, the footer, the grid lines and that a second styling changes nothing.
TEST_F(KnopfSperre, BrowserStylingMakesMenusOnceAndBreaksViewColumns)
{
    for (bool look : {false, true}) {
        pv5 = look;
        SperrBrow brow;
        // Grouped entries carry their group in parentheses: "Datum (2)" is split into caption
        // "Datum" and group "2", and "Call" gets the empty group.
        brow.SortListIstGruppiert = true;
        brow.sortList->addItems({"Call", "Datum (2)", "Band (3)"});
        // Current key 7 is at list position 1, so setSortlistItemIndex must receive 1.
        brow.keys = {5, 7, 9};
        brow.currentKey = 7;
        // Twenty-five views force the view menu to break into columns. The breaks fall before
        // entries 11 and 21, so each column holds ten.
        for (int i = 0; i < 25; ++i)
            brow.ansicht->addItem(QString("Ansicht %1").arg(i + 1));
        // Index 4 is the fifth view, so the fifth menu action must be the checked one.
        brow.ansicht->setCurrentIndex(4);
        layout.BrowserPv4(&brow);
        EXPECT_EQ(brow.pv5layout, look);
        EXPECT_EQ(brow.sortEintraege, QStringList({"Call", "Datum", "Band"}));
        EXPECT_EQ(brow.gruppen, QStringList({"", "2", "3"}));
        EXPECT_EQ(brow.sortIndex, 1);
        EXPECT_FALSE(brow.SortList2KeyOhneAction);
        EXPECT_EQ(brow.sortLabel->text(), "S&ortierung:");
        EXPECT_EQ(brow.sortLabel->buddy(), brow.SortKnopf);
        ASSERT_TRUE(brow.AnsichtMenue);
        const QList<QAction*> a = brow.AnsichtMenue->actions();
        ASSERT_EQ(a.size(), 25);
        QList<int> brueche;
        for (int i = 0; i < a.size(); ++i)
            if (a[i]->property("Spaltenumbruch").toBool()) brueche << i + 1;
        EXPECT_EQ(brueche, QList<int>({11, 21}));
        EXPECT_TRUE(a[4]->isChecked());
        EXPECT_TRUE(brow.ansichtSichtbar);
        EXPECT_EQ(brow.AnsichtKnopf->Caption(), "Ansicht");
        EXPECT_EQ(brow.footerpanelheight, 38);
        EXPECT_EQ(brow.footerpanelobrand, 6);
        EXPECT_TRUE(brow.sortList->isHidden());
        EXPECT_EQ(brow.untergrund->BevelOuter(), TPanelBevel::bvLowered);
        // Horizontal grid lines appear only in the classic look.
        EXPECT_EQ(brow.grid->horizontaleLinien, !look);
        // A second styling duplicates nothing.
        QMenu* sortMenu = brow.SortMenue;
        layout.BrowserPv4(&brow);
        EXPECT_EQ(brow.SortMenue, sortMenu);
        EXPECT_EQ(brow.SortMenue->actions().size(), 3);
        // The footer still holds two buttons, not four, so the styling creates its buttons only
        // once.
        EXPECT_EQ(brow.footer->findChildren<ThpBitBtn*>().size(), 2);
        // BrowResize runs once for each of the two stylings.
        EXPECT_EQ(brow.resizes, 2);
        // The sort picture and label open the sort choice.
        brow.panel.show();
        QTest::mouseClick(brow.sortLabel, Qt::LeftButton);
        EXPECT_EQ(brow.sortKlicks, 1);
    }
    // With a single view entry there is nothing to choose, so the view box is reported invisible.
    SperrBrow eine;
    eine.ansicht->addItem("Liste");
    layout.BrowserPv4(&eine);
    EXPECT_FALSE(eine.ansichtSichtbar);
}

namespace {
// A browse panel like the program's: it keeps no sort menu entries of its own.
struct OhneMenueEintraege : SperrBrow
{
    // Adds nothing to SortMenue, so the menu can only get its entries from the sort list itself.
    void SortlistItemsadd2(const QString&, const QString&) override {}
};
} // namespace

// The newer look's sort button opens a menu of the list's sort entries, also when they came after the styling;
// choosing one changes the sort as the sort list does.
TEST_F(KnopfSperre, SortButtonMenuOffersTheSortEntriesAndChoosesOne)
{
    pv5 = true;
    OhneMenueEintraege brow;
    layout.BrowserPv4(&brow);
    ASSERT_TRUE(brow.SortMenue);
    // The entries are added after the styling, so the menu must read them when it opens.
    brow.sortList->addItems({"Call", "Datum", "Band"});
    brow.sortList->setCurrentIndex(0);
    int gewaehlt = -1;
    // Records the index delivered through activated, the signal a user's choice in the list would
    // send.
    QObject::connect(brow.sortList, &QComboBox::activated, [&](int i) { gewaehlt = i; });
    // A click on the sort button opens the menu with the entries.
    brow.panel.resize(600, 300);
    brow.panel.show();
    ASSERT_TRUE(brow.SortKnopf);
    QTest::mouseClick(brow.SortKnopf, Qt::LeftButton);
    EXPECT_TRUE(brow.SortMenue->isVisible());
    EXPECT_EQ(brow.SortMenue->actions().size(), 3);
    // Closed and events processed, so each round below starts from a closed menu.
    brow.SortMenue->hide();
    QCoreApplication::processEvents();
    // In round 0 entry 0 is current and checked. Choosing entry 2 there makes entry 2 the checked
    // one in round 1.
    for (int runde = 0; runde < 2; ++runde) {
        SCOPED_TRACE(runde);
        // Emitted directly, so the menu builds its entries without popping up.
        emit brow.SortMenue->aboutToShow();
        const QList<QAction*> a = brow.SortMenue->actions();
        ASSERT_EQ(a.size(), 3);
        EXPECT_EQ(a[2]->text(), QStringLiteral("Band"));
        EXPECT_TRUE(a[runde == 0 ? 0 : 2]->isChecked());
        // Hidden before the trigger. The actions must still exist until the chosen one is handled,
        // and they are gone only after the event loop runs.
        emit brow.SortMenue->aboutToHide();
        a[2]->trigger();
        EXPECT_EQ(gewaehlt, 2);
        EXPECT_EQ(brow.sortList->currentIndex(), 2);
        QCoreApplication::processEvents(); // the entries are made anew at the next opening
        EXPECT_TRUE(brow.SortMenue->actions().isEmpty());
    }
}
