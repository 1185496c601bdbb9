// Owner-drawn popup menus: caption conventions, sizes, colours, icons by caption, QSL marker boxes, the column
// rule of choice menus, and a real menu with headings and a radio group opened and used with mouse and keys.
#include "support/ScopedGlobal.h"
#include "ui/Bildressourcen.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/UiHooks.h"
#include "ui/hpMenue.h"
#include "ui_fixture.h"

#include <QActionGroup>
#include <QMenu>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace vcl;

namespace {

// Fixture shared by the menu tests. It points the global image resources at a local object so that
// icons can be drawn. It also fixes the highlight colour and the menu tint, because the colour
// tests below compute their expectations from these two values.
struct MenueTest : UiUmgebung
{
    TFormBildressourcen res;
    // Declared after res, because members are built in declaration order and res must exist before
    // the global is pointed at it.
    ScopedGlobal<TFormBildressourcen*> bilder{oBildressourcen, &res};
    void SetUp() override
    {
        UiUmgebung::SetUp();
        // The selected, ticked and border colours are all derived from this colour by percentage.
        setups.Layout.EingCaptionPanelColor_gc = tcolor(0xA05020);
        GlobMenueTintColor = tcolor(0xD0C0B0);
    }
};

} // namespace

TEST_F(MenueTest, CaptionConventions)
{
    // A plain caption gets a space and one trailing symbol. A caption ending in " Esc" loses that
    // word and gets a different symbol. Passing false leaves out the symbol, "<h>" marks a heading
    // and is stripped, and a single trailing " >" marks a submenu and is dropped. A caption with a
    // further ">" is neither and is shown unchanged.
    EXPECT_EQ(MenueAnzeigeText("Datum"), QString("Datum ") + QChar(0x25B3));
    EXPECT_EQ(MenueAnzeigeText("Datum Esc"), QString("Datum ") + QChar(0x25BD));
    EXPECT_EQ(MenueAnzeigeText("Datum", false), "Datum");
    EXPECT_EQ(MenueAnzeigeText("<h>Ansicht"), "Ansicht");
    EXPECT_TRUE(MenueIstKopf("<h>Ansicht"));
    EXPECT_TRUE(MenueIstUntermenue("Export >"));
    EXPECT_EQ(MenueAnzeigeText("Export >"), "Export ");
    EXPECT_FALSE(MenueIstUntermenue("a > b >"));
    EXPECT_EQ(MenueAnzeigeText("a > b >"), "a > b >");
}

TEST_F(MenueTest, SizesOfBothPairs)
{
    setups.Layout.FontName = "DejaVu Sans";
    setups.Layout.FontSize = 9;
    QFont schrift;
    schrift.setFamily("DejaVu Sans");
    schrift.setPointSize(9);
    const QFontMetrics fm(schrift);
    TMenueEintrag kurz{"Hallo"};
    // Row height is 1.3 font heights, rounded to the nearest pixel: a font height of 16 gives
    // 20.8, so 21.
    const int x13 = int(std::nearbyint(1.3 * fm.height()));
    // The popup measure pads the text by 20 on the left and 40 on the right, with a minimum of
    // 120. "Hallo" is narrow, so the minimum wins here, while the long caption below exceeds it
    // and gets the exact padded width.
    EXPECT_EQ(GlobPopupMeasureItem(kurz, nullptr), QSize(std::max(120, 20 + fm.horizontalAdvance("Hallo") + 40), x13));
    TMenueEintrag lang{"Eintrag für nächste QSO behalten"};
    EXPECT_EQ(GlobPopupMeasureItem(lang, nullptr).width(), 20 + fm.horizontalAdvance(lang.caption) + 40);
    // The general measure pads by 20 only and has no minimum width.
    EXPECT_EQ(GlobPopupMeasureItemallg(kurz, nullptr).width(), 20 + fm.horizontalAdvance("Hallo"));
    TMenueEintrag strich{"-"};
    // A "-" caption is a 5-pixel separator in the popup measure, but a full-height row in the
    // general one.
    EXPECT_EQ(GlobPopupMeasureItem(strich, nullptr).height(), 5);
    EXPECT_EQ(GlobPopupMeasureItemallg(strich, nullptr).height(), x13);
}

// Normal rows use the tint at 70 per cent. Selected rows use the highlight at 30 per cent with a
// border at -20. Ticked rows use the highlight at 50 per cent and have no icon strip. Disabled
// headings use clHighlight, other disabled items clGray, and with the third argument set the
// background is white.
TEST_F(MenueTest, ColoursOfSelectedTickedAndDisabledItems)
{
    const TColor h = setups.Layout.EingCaptionPanelColor_gc;
    TMenueEintrag e{"Neu"};
    TMenueFarben f = MenueFarben(e, false, false);
    EXPECT_EQ(f.hintergrund, grafik.GetColorProzent_gc(GlobMenueTintColor, 70));
    EXPECT_EQ(f.schrift, clBlack);
    f = MenueFarben(e, true, false);
    EXPECT_EQ(f.hintergrund, grafik.GetColorProzent_gc(h, 30));
    EXPECT_TRUE(f.rahmen);
    EXPECT_EQ(f.rahmenFarbe, grafik.GetColorProzent_gc(h, -20));
    // Ticked but not selected: the ticked colour replaces the plain tint.
    e.checked = true;
    f = MenueFarben(e, false, false);
    EXPECT_EQ(f.hintergrund, grafik.GetColorProzent_gc(h, 50));
    EXPECT_FALSE(f.iconStreifen);
    TMenueEintrag kopf{"<h>Sortierung"};
    kopf.enabled = false;
    EXPECT_EQ(MenueFarben(kopf, false, false).schrift, clHighlight);
    TMenueEintrag aus{"Drucken"};
    aus.enabled = false;
    EXPECT_EQ(MenueFarben(aus, false, false).schrift, clGray);
    EXPECT_EQ(MenueFarben(aus, false, true).hintergrund, clWhite);
}

TEST_F(MenueTest, IconsByCaption)
{
    // The icon index is picked from the caption text; a caption with no match gives -1.
    EXPECT_EQ(MenueIconIndex("Suche"), 45);
    EXPECT_EQ(MenueIconIndex("erweiterte Suche"), 3);
    EXPECT_EQ(MenueIconIndex("Fenster \"Optionen\" öffnen"), 13);
    EXPECT_EQ(MenueIconIndex("Webbrowser 2"), 36);
    EXPECT_EQ(MenueIconIndex("Irgendwas"), -1);
    EXPECT_TRUE(MenueIconHatBild(2));   // "Löschen": its own picture in the Pv5 look
    EXPECT_FALSE(MenueIconHatBild(27)); // "Einfügen": the image list's image
    // Both looks are tried through the global pv5. A known caption must paint into the icon strip
    // and return true; an unknown one returns false.
    for (bool look : {false, true}) {
        pv5 = look;
        QImage img(200, 22, QImage::Format_ARGB32);
        img.fill(Qt::white);
        TCanvas c(&img);
        EXPECT_TRUE(ZeichneMenueIcon(TMenueEintrag{"Löschen"}, TRect{0, 0, 200, 22}, nullptr, c));
        EXPECT_FALSE(ZeichneMenueIcon(TMenueEintrag{"Irgendwas"}, TRect{0, 0, 200, 22}, nullptr, c));
        // Counts non-white pixels in the 22x22 area starting at x 18. More than 10 shows that an
        // icon was really painted, not only reported.
        int farbig = 0;
        for (int y = 0; y < 22; ++y)
            for (int x = 18; x < 40; ++x)
                farbig += img.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(farbig, 10);
    }
    // With no image resources, even a known caption is not drawn and the call returns false.
    oBildressourcen = nullptr; // without the image resources nothing is drawn
    QImage img(200, 22, QImage::Format_ARGB32);
    TCanvas c(&img);
    EXPECT_FALSE(ZeichneMenueIcon(TMenueEintrag{"Löschen"}, TRect{0, 0, 200, 22}, nullptr, c));
}

TEST_F(MenueTest, QslMarkerBoxes)
{
    // The first configured confirmed and sent letters and the first QSL colour decide how the
    // marker boxes below are drawn.
    setups.QSL.QSLbestaetigt[0] = QChar('B');
    setups.QSL.QSLgesendet[0] = QChar('S');
    setups.QSL.QSLfarbe_gc[0] = clRed;
    QImage img(60, 22, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        TCanvas c(&img);
        // A received marker whose letter matches the confirmed letter fills a box with the first
        // QSL colour inside a black border.
        EXPECT_TRUE(ZeichneMenueIcon(TMenueEintrag{"QSLr = \" B \""}, TRect{0, 0, 60, 22}, nullptr, c));
    }
    EXPECT_EQ(img.pixel(27, 9), qRgb(255, 0, 0)); // filled with the first QSL colour
    EXPECT_EQ(img.pixel(20, 2), qRgb(0, 0, 0));   // black border
    img.fill(Qt::white);
    {
        TCanvas c(&img);
        // A sent marker draws only an inner square, so the area between border and square stays
        // white.
        EXPECT_TRUE(ZeichneMenueIcon(TMenueEintrag{"QSLs = \" S \""}, TRect{0, 0, 60, 22}, nullptr, c));
    }
    EXPECT_EQ(img.pixel(27, 9), qRgb(255, 0, 0)); // inner square
    EXPECT_EQ(img.pixel(22, 4), qRgb(255, 255, 255));
    img.fill(Qt::white);
    {
        TCanvas c(&img);
        // A letter that matches neither configured letter is filled with grey instead of the QSL
        // colour.
        EXPECT_TRUE(ZeichneMenueIcon(TMenueEintrag{"QSLs = \" N \""}, TRect{0, 0, 60, 22}, nullptr, c));
    }
    EXPECT_EQ(img.pixel(27, 9), qRgb(0x80, 0x80, 0x80));
}

TEST_F(MenueTest, ColumnBreakEveryTenthItem)
{
    // For n items, a break is placed at every multiple of 10 that is below n: 10 items give none,
    // 11 give {10} and 25 give {10, 20}.
    EXPECT_EQ(MenueSpaltenUmbrueche(25), QList<int>({10, 20})); // before items 11 and 21
    EXPECT_TRUE(MenueSpaltenUmbrueche(1).isEmpty());
    EXPECT_EQ(MenueSpaltenUmbrueche(10), QList<int>());
    EXPECT_EQ(MenueSpaltenUmbrueche(11), QList<int>({10}));
}

TEST_F(MenueTest, MenuWithHeadingsAndARadioGroupOpensAndChooses)
{
    // The same menu is built and used once in each look.
    for (bool look : {false, true}) {
        pv5 = look;
        QWidget w;
        w.resize(400, 300);
        w.show();
        QMenu m(&w);
        m.addSection("Sortierung");
        // The group is exclusive, so ticking one sort entry unticks the others.
        auto* gruppe = new QActionGroup(&m);
        gruppe->setExclusive(true);
        QList<QAction*> sort;
        for (const char* t : {"Call", "Datum", "Datum Esc"}) {
            QAction* a = m.addAction(t);
            a->setCheckable(true);
            gruppe->addAction(a);
            sort << a;
        }
        sort[0]->setChecked(true);
        m.addSeparator();
        m.addSection("Aktionen");
        QAction* suche = m.addAction("Suche");
        QAction* drucken = m.addAction("Drucken");
        drucken->setEnabled(false);
        // Applied after all actions are added. The geometry checks below expect each row to be
        // measured by GlobPopupMeasureItem.
        hpMenueEigenGezeichnet(&m, nullptr);
        int gewaehlt = 0;
        QObject::connect(suche, &QAction::triggered, [&] { ++gewaehlt; });
        m.popup(QPoint(10, 10));
        ASSERT_TRUE(m.isVisible());
        const QSize soll = GlobPopupMeasureItem(TMenueEintrag{"Datum Esc"}, nullptr);
        // The row height must match the measure, which shows that the owner-drawn sizing is in
        // use.
        EXPECT_EQ(m.actionGeometry(sort[2]).height(), soll.height());
        EXPECT_GE(m.width(), 120);
        // The mouse chooses the second sort entry; the group keeps one ticked.
        QTest::mouseClick(&m, Qt::LeftButton, {}, m.actionGeometry(sort[1]).center());
        EXPECT_TRUE(sort[1]->isChecked());
        EXPECT_FALSE(sort[0]->isChecked());
        // Keys: open again, move to "Suche" and press Enter.
        m.popup(QPoint(10, 10));
        // Setting the active action selects "Suche" without moving the mouse, so Return triggers
        // it; the counter shows it fired exactly once.
        m.setActiveAction(suche);
        QTest::keyClick(&m, Qt::Key_Return);
        EXPECT_EQ(gewaehlt, 1);
        // The ticked entry is drawn on the ticked background.
        m.popup(QPoint(10, 10));
        // "Suche" is made active so that it is drawn as selected, next to sort[1], which is ticked
        // after the click.
        m.setActiveAction(suche);
        const QImage bild = m.grab().toImage();
        const QRect g = m.actionGeometry(sort[1]);
        const TColor tick = grafik.GetColorProzent_gc(setups.Layout.EingCaptionPanelColor_gc, 50);
        // Sampled 4 pixels inside the right edge, away from the text and the icon strip.
        EXPECT_EQ(fromQColor(bild.pixelColor(g.right() - 4, g.center().y())), tick);
        const QRect gs = m.actionGeometry(suche);
        EXPECT_EQ(fromQColor(bild.pixelColor(gs.right() - 4, gs.center().y())),
                  grafik.GetColorProzent_gc(setups.Layout.EingCaptionPanelColor_gc, 30));
        // Hidden before the next look, because w and m are destroyed at the end of each iteration.
        m.hide();
    }
}
