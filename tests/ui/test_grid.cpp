// Grids and grid painting: the row-colour rules in both looks, the segment layout of the short list layout,
// right-aligned numbers, mouse-to-cell, the hot row, and the data grid that never edits in place.
#include "ui/BrowPanel.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/UiHooks.h"
#include "ui/hpGrid.h"
#include "ui_fixture.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace vcl;

namespace {

struct GridTest : UiUmgebung
{
    void SetUp() override
    {
        UiUmgebung::SetUp();
        setups.Layout.HGColorEingFenster_gc = tcolor(0xC08040);
        GlobListenColor = tcolor(0xF0F0F0);
        GlobListenColor2 = tcolor(0xE0FFFF);
        GlobListenSchriftColor = tcolor(0x202020);
        GlobMarkierColor = grafik.GetColorProzent_gc(tcolor(0xC08040), 30);
    }
    TColor P(TColor c, float p) const { return grafik.GetColorProzent_gc(c, p); }
};

struct KurzBrow : LeereBrow
{
    bool LayoutKurzOderIcons() override { return true; }
};

// Columns of an image that hold a dark (text) pixel.
QList<int> dunkleSpalten(const QImage& img)
{
    QList<int> s;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (qGray(img.pixel(x, y)) < 100) {
                s << x;
                break;
            }
    return s;
}

// Paints one data cell of a string grid on a white picture, black text.
QImage zelle(ThpMouseGrid& g, int col, int row, int breite, bool rechts)
{
    GlobListenColor = GlobListenColor2 = clWhite;
    GlobListenSchriftColor = clBlack;
    QImage img(breite, 20, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        TCanvas c(&img);
        TRect r{0, 0, breite, 20};
        oLayout->ZeichneStringGridRow(&g, c, r, row, col, nullptr, nullptr, false, false, rechts);
    }
    return img;
}

} // namespace

TEST_F(GridTest, RowColourRules)
{
    const TColor c = GlobMarkierColor;
    TZeilenZustand plainUngerade, plainGerade, maus, aktuell;
    plainGerade.nummer = 2;
    maus.mouseover = true;
    aktuell.current = true;
    // Classic: the mouse row looks plain; the current row takes the highlight colour.
    EXPECT_EQ(ZeilenFarben(false, maus).B, ZeilenFarben(false, plainUngerade).B);
    EXPECT_EQ(ZeilenFarben(false, maus).F, GlobListenSchriftColor);
    EXPECT_EQ(ZeilenFarben(false, plainUngerade).B, GlobListenColor);
    EXPECT_EQ(ZeilenFarben(false, plainGerade).B, GlobListenColor2);
    EXPECT_EQ(ZeilenFarben(false, aktuell).B, c);
    EXPECT_EQ(ZeilenFarben(false, aktuell).F, grafik.GetColorSchwarzWeiss_gc(c));
    // Pv5: the mouse row is lightened by 50 %, navy by 90 %; data rows get a frame.
    EXPECT_EQ(ZeilenFarben(true, maus).c, P(c, 50));
    EXPECT_TRUE(ZeilenFarben(true, maus).verlauf);
    EXPECT_EQ(ZeilenFarben(true, plainGerade).B, GlobListenColor2);
    GlobMarkierColor = clNavy;
    EXPECT_EQ(ZeilenFarben(true, maus).c, P(clNavy, 90));
    TZeilenZustand db = aktuell;
    db.datenbank = true;
    const TZeilenFarben f = ZeilenFarben(true, db);
    EXPECT_TRUE(f.mitRahmen);
    EXPECT_EQ(f.B, P(clNavy, 15));
    EXPECT_EQ(f.P, P(clNavy, -5));
    // An empty mouse row in the Pv5 look stays plain.
    TZeilenZustand leer = maus;
    leer.empty = true;
    EXPECT_EQ(ZeilenFarben(true, leer).B, GlobListenColor);
    // Contest-log colours: even rows white when the row and grid colours match, else lightened by 40 %.
    TZeilenZustand le;
    le.datenbank = le.LE = le.LEGridmuster = true;
    le.nummer = 4;
    le.LEColor = le.LEGridColor = tcolor(0x80FF80);
    EXPECT_EQ(ZeilenFarben(false, le).B, clWhite);
    le.LEGridColor = 0;
    EXPECT_EQ(ZeilenFarben(true, le).B, P(tcolor(0x80FF80), 40));
    // Black text in the Pv5 look becomes 0x111111.
    GlobListenSchriftColor = 0;
    EXPECT_EQ(ZeilenFarben(true, plainUngerade).F, tcolor(0x111111));
}

TEST_F(GridTest, ColoursOfADataRowLeaveLinesAsPassedWithoutSecondListColour)
{
    GlobListenColor2 = 0;
    TColor brush = 1, pen = 2, line = 3, font = 4;
    TPenStyle stil = TPenStyle::psDot;
    layout.GetColorsGridRowDB(false, false, false, 1, brush, pen, line, font, stil, false, false, 0, 0, 0);
    EXPECT_EQ(brush, GlobListenColor);
    EXPECT_EQ(pen, 2);
    EXPECT_EQ(line, 3);
    EXPECT_EQ(stil, TPenStyle::psDot);
    pv5 = true;
    layout.GetColorsGridRowDB(true, false, false, 1, brush, pen, line, font, stil, false, false, 0, 0, 0);
    EXPECT_EQ(pen, P(GlobMarkierColor, -5));
    EXPECT_EQ(line, GlobMarkierColor);
    EXPECT_EQ(stil, TPenStyle::psSolid);
}

TEST_F(GridTest, ShortLayoutSegmentsAndRightAlignedNumbers)
{
    ThpMouseGrid g;
    KurzBrow brow;
    g.brow = &brow;
    g.setCells(0, 1, "I[12]I[8]");
    const int w8 = QFontMetrics(g.font()).horizontalAdvance("8");
    const QList<int> s = dunkleSpalten(zelle(g, 0, 1, 300, false));
    ASSERT_FALSE(s.isEmpty());
    EXPECT_NEAR(s.first(), 2, 2);
    EXPECT_NEAR(s.last(), 12 * w8 + 1 + 2, 2); // second slot one pixel after the first one's right edge
    // A width that is no number: the text is drawn as it stands.
    g.setCells(0, 1, "I[x]");
    EXPECT_FALSE(dunkleSpalten(zelle(g, 0, 1, 300, false)).isEmpty());

    ThpMouseGrid n;
    n.setCells(0, 1, "12,5");
    const QList<int> r = dunkleSpalten(zelle(n, 0, 1, 200, true));
    ASSERT_FALSE(r.isEmpty());
    EXPECT_LE(r.last(), 200 - 10);
    EXPECT_GE(r.last(), 200 - 13);
    n.setCells(0, 1, "12a");
    EXPECT_NEAR(dunkleSpalten(zelle(n, 0, 1, 200, true)).first(), 2, 2);
}

TEST_F(GridTest, ClickingACellGivesThatCellAndTheMouseRowIsHot)
{
    for (bool look : {false, true}) {
        pv5 = look;
        ThpMouseGrid g;
        g.setColCount(3);
        g.setRowCount(6);
        for (int c = 0; c < 3; ++c) {
            g.setColumnWidth(c, 80);
            g.setCells(c, 0, QString("Spalte %1").arg(c));
            for (int r = 1; r < 6; ++r)
                g.setCells(c, r, QString("%1/%2").arg(c).arg(r));
        }
        g.setDefaultRowHeight(20);
        g.resize(260, 140);
        g.show();
        int gc = -1, gr = -1;
        QObject::connect(&g, &ThpMouseGrid::OnCellClick, [&](int c, int r) { gc = c, gr = r; });
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(2 * 80 + 5, 3 * 20 + 5));
        EXPECT_EQ(gc, 2);
        EXPECT_EQ(gr, 3);
        EXPECT_EQ(g.Row(), 3);
        int c = -1, r = -1;
        g.MouseToCell(85, 25, c, r);
        EXPECT_EQ(c, 1);
        EXPECT_EQ(r, 1);
        QTest::mouseMove(g.viewport(), QPoint(12, 1 * 20 + 5));
        QTest::mouseMove(g.viewport(), QPoint(10, 2 * 20 + 5));
        EXPECT_EQ(g.MouseRow, 2);
        // The picture: plain row 1 (odd) and row 4 (even) in the list colours, the current row highlighted.
        const QImage img = g.viewport()->grab().toImage();
        const QColor ungerade = img.pixelColor(60, 1 * 20 + 10), gerade = img.pixelColor(60, 4 * 20 + 10);
        EXPECT_EQ(fromQColor(ungerade), GlobListenColor);
        EXPECT_EQ(fromQColor(gerade), GlobListenColor2);
        const TColor aktuell = fromQColor(img.pixelColor(60, 3 * 20 + 10));
        EXPECT_NE(aktuell, GlobListenColor);
        EXPECT_NE(aktuell, GlobListenColor2);
        const TColor maus = fromQColor(img.pixelColor(60, 2 * 20 + 10));
        if (look) {
            EXPECT_NE(maus, GlobListenColor2) << "the mouse row is highlighted in the Pv5 look";
        } else {
            EXPECT_EQ(maus, GlobListenColor2) << "the mouse row looks plain in the classic look";
        }
    }
}

TEST_F(GridTest, DataGridNeverEditsHidesItsScrollBarAndKeepsItsRowHeight)
{
    QStandardItemModel m(30, 3);
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 3; ++c)
            m.setItem(r, c, new QStandardItem(QString("%1.%2").arg(r).arg(c)));
    ThpMouseDBGrid g;
    g.setModel(&m);
    g.resize(300, 200);
    g.show();
    EXPECT_FALSE(g.CanEditShow());
    const QRect zelle = g.visualRect(m.index(2, 1));
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, zelle.center());
    QTest::keyClick(g.viewport(), Qt::Key_F2);
    EXPECT_TRUE(g.findChildren<QLineEdit*>().isEmpty());
    int c = -1, r = -1;
    g.MouseToCell(zelle.center().x(), zelle.center().y(), c, r);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(r, 2);
    g.move(10, 10);
    g.resize(320, 220);
    EXPECT_FALSE(g.verticalScrollBar()->isVisible());
    g.SetDefaultRowheightalt(17);
    EXPECT_EQ(g.defaultrowheight_, 17);
    g.setDefaultRowHeight(30);
    g.horizontalHeader()->resizeSection(0, 120); // a column width change restores the remembered height
    EXPECT_EQ(g.DefaultRowHeight(), 17);
    g.nAnpassungDefaultrowheight = true;
    g.setDefaultRowHeight(30);
    g.horizontalHeader()->resizeSection(0, 90);
    EXPECT_EQ(g.DefaultRowHeight(), 30);
    // Mouse press: the handler runs first.
    int gedrueckt = 0;
    g.OnMouseDown = [&](Qt::MouseButton, unsigned, int, int) { ++gedrueckt; };
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, zelle.center());
    EXPECT_EQ(gedrueckt, 1);
    QTest::mouseMove(g.viewport(), g.visualRect(m.index(4, 0)).center());
    EXPECT_EQ(g.MouseRow, g.rowAt(g.visualRect(m.index(4, 0)).center().y()));
}

TEST_F(GridTest, MarkedDataRowIsPaintedMarked)
{
    QStandardItemModel m(5, 2);
    ThpMouseDBGrid g;
    g.setModel(&m);
    g.resize(200, 150);
    g.setDefaultRowHeight(20);
    g.show();
    g.selectionModel()->select(m.index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QImage img(200, 20, QImage::Format_ARGB32);
    img.fill(Qt::white);
    TCanvas c(&img);
    TRect r = TRect::fromQRect(g.visualRect(m.index(3, 0)));
    r.Offset(0, 0);
    layout.ZeichneDBGridRow(&g, c, r, nullptr, nullptr, false, false, 0, false, false, false, false, 0, 0, 0);
    EXPECT_EQ(c.Brush.Color, GlobMarkierColor); // classic: a marked row takes the highlight colour
}
