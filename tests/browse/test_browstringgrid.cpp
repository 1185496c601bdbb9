// The string-grid display: the key-to-command table, the page size, the cell geometry of the three layouts,
// the scroll scale, and paging over a row source.
#include "browse/BrowStringGridCtrl.h"
#include "ui/hpGrid.h"

#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
class TZahlenQuelle : public TStringGridQuelle
{
public:
    explicit TZahlenQuelle(int n) : m_n(n) {}
    int anzahl() override { return m_n; }
    QString zeile(int i) override { return QStringLiteral("DL%1;Name %1").arg(i + 1); }
    qint64 ref(int i) override { return i + 1; }
    int m_n;
};
} // namespace

TEST(BrowStringGrid, KeyToCommandTable)
{
    using namespace vcl;
    const struct
    {
        TShiftState s;
        TKeyCode k;
        int erwartet;
    } faelle[] = {
        {ssCtrl, VK_F1, 169},
        {ssShift, TKeyCode(VK_F1 + 3), 140},
        {0, TKeyCode(VK_F1 + 1), 150},
        {0, 'A', 1001},
        {ssCtrl, 'A', 183},
        {0, 'C', 0},
        {0, 'J', 0},
        {ssCtrl, 'X', 0},
        {0, 'Y', 0},
        {ssAlt, 'A', 0},
        {ssAlt, VK_RETURN, 0},
        {ssCtrl | ssShift, 'A', 0},
        {0, VK_TAB, 179},
        {0, VK_RETURN, 3},
        {ssShift, VK_RETURN, 0},
        {0, VK_F1, 0},
        {ssShift, VK_F1, 141},
        {0, VK_F10, 158},
        {ssCtrl, VK_F10, 178},
        {ssShift, TKeyCode(VK_F1 + 4), 0},
        {0, 'Z', 1025},
        {ssCtrl, 'Z', 185},
        {0, VK_ADD, 197},
        {0, VK_DELETE, 188},
        {ssCtrl, 'Q', 199},
        {0, 'W', 1022},
        {0, VK_F11, 0},
    };
    for (const auto& f : faelle) {
        int comm = -1;
        KeyToCommand(comm, f.s, f.k);
        EXPECT_EQ(comm, f.erwartet) << "shift " << f.s << " key " << f.k;
    }
}

TEST(BrowStringGrid, PageSizeAndScrollScale)
{
    TStringGridMasse m;
    m.clientHoehe = 221;
    m.clientBreite = 400;
    m.hoeheZeile0 = 20;
    m.defaultZeile = 19; // (221 - 1 - 20) div 20 = 10 rows
    m.breiteSpalte0 = 99;
    m.breiteDatenspalte = 99;
    TStringGridSeite s = ThpBrowStringGridCtrl::BerechneAnzRows(m, 7);
    EXPECT_EQ(s.RowProPage, 10);
    EXPECT_EQ(s.FullPage, 10);
    m.layout = ebrLayoutKurz; // (400 - 1) div 100 = 3 columns, and a fourth that starts inside
    s = ThpBrowStringGridCtrl::BerechneAnzRows(m, 7);
    EXPECT_EQ(s.ColProPage, 4);
    EXPECT_EQ(s.FullPage, 40);
    m.layout = ebrLayoutIcons;
    EXPECT_EQ(ThpBrowStringGridCtrl::BerechneAnzRows(m, 7).FullPage, 30);
    m.layout = ebrLayoutListe1; // other layouts keep their page
    EXPECT_EQ(ThpBrowStringGridCtrl::BerechneAnzRows(m, 7).FullPage, 7);
    // Too small for one row or column: one of each, and the panel grows by a row and a column.
    m.layout = ebrLayoutLang;
    m.clientHoehe = 10;
    m.clientBreite = 50;
    s = ThpBrowStringGridCtrl::BerechneAnzRows(m, 7);
    EXPECT_EQ(s.RowProPage, 1);
    EXPECT_EQ(s.ColProPage, 1);
    EXPECT_EQ(s.mehrHoehe, 19);
    EXPECT_EQ(s.mehrBreite, 99);
    // Scale: 0 / 2998 / 247.
    EXPECT_EQ(ThpBrowStringGridCtrl::vertScale(0), 0);
    EXPECT_EQ(ThpBrowStringGridCtrl::vertScale(2999), 2998);
    EXPECT_EQ(ThpBrowStringGridCtrl::vertScale(3000), 247);
}

TEST(BrowStringGrid, CellsOfTheThreeLayoutsAndPaging)
{
    QWidget w;
    w.resize(420, 260);
    ThpBrowStringGridCtrl g(&w);
    g.grid()->setGeometry(0, 0, 400, 241);
    QScrollBar bar(Qt::Vertical, &w);
    bar.setGeometry(400, 0, 20, 241);
    g.VertScrollBar = &bar;
    w.show();
    g.SetHeaderFooterPrim(QStringLiteral("Call;Name"), QString(QChar(254)), true);
    EXPECT_EQ(g.grid()->ColCount(), 2);
    EXPECT_EQ(g.lwFooter, QString());
    g.Reinit();
    const int seite = g._lwFullPage;
    ASSERT_GT(seite, 2);
    // An empty source: scale 0, an empty grid.
    TZahlenQuelle leer(0);
    g.setQuelle(&leer);
    EXPECT_EQ(bar.maximum(), 0);
    EXPECT_EQ(g.aktuelleRef(), 0);
    EXPECT_EQ(g.grid()->Cells(0, 1), QString());
    // 5000 rows: pages move by the page height, the bar has 248 positions.
    TZahlenQuelle q(5000);
    g.setQuelle(&q);
    EXPECT_EQ(g.grid()->Cells(0, 1), QStringLiteral("DL1"));
    EXPECT_EQ(g.grid()->Cells(1, 2), QStringLiteral("Name 2"));
    EXPECT_EQ(bar.maximum(), 247);
    g.PageDown();
    EXPECT_EQ(g.aktuelleRef(), 1 + seite);
    g.Linedown();
    EXPECT_EQ(g.aktuelleRef(), 2 + seite);
    g.LastPage();
    EXPECT_EQ(g.aktuelleRef(), 5000);
    EXPECT_EQ(bar.value(), 247);
    g.PageDown(); // nothing further: the cursor on the last filled slot
    EXPECT_EQ(g.aktuelleRef(), 5000);
    g.MoveToVertPos(0);
    EXPECT_EQ(g.aktuelleRef(), 1);
    g.MoveToVertPos(124); // the middle of the scale
    EXPECT_NEAR(double(g.aktuelleRef()), 2500.0, 25.0);
    EXPECT_TRUE(g.iProcessPostCommand(vcl::ssCtrl, vcl::VK_HOME));
    EXPECT_EQ(g.aktuelleRef(), 1);
    EXPECT_TRUE(g.iProcessPostCommand(0, vcl::VK_NEXT));
    EXPECT_EQ(g.brLastComm, 15);
    // A page that is not full takes the further row below instead of scrolling.
    TZahlenQuelle kurz(3);
    g.setQuelle(&kurz);
    kurz.m_n = 4;
    g.aktSlot = 3;
    g.Linedown();
    EXPECT_EQ(g.aktuelleRef(), 4);
    EXPECT_EQ(g.ersteZeile, 0);
    // Geometry: slot <-> cell in each layout.
    for (enumbrLayoutInhalt l : {ebrLayoutLang, ebrLayoutKurz, ebrLayoutIcons}) {
        g.setLayout(l);
        for (int s = 1; s <= g._lwFullPage; ++s) {
            int r, c;
            g.DSRow2RowCol(s, r, c);
            EXPECT_EQ(g.RowCol2DSRow(r, c), s) << int(l) << " slot " << s;
        }
    }
    g.setLayout(ebrLayoutKurz);
    int r, c;
    g.DSRow2RowCol(g.RowProPage + 1, r, c); // the first slot of the second column
    EXPECT_EQ(r, 1);
    EXPECT_EQ(c, 1);
    g.setLayout(ebrLayoutIcons);
    g.DSRow2RowCol(g.ColProPage + 1, r, c); // the first slot of the second row
    EXPECT_EQ(r, 2);
    EXPECT_EQ(c, 0);
    g.setLayout(ebrLayoutLang);
    g.SetHeaderFooterPrim(QStringLiteral("Call;Name"), QString(), true);
    g.setQuelle(&q);
    g.PageDown();
    w.grab().save(QStringLiteral("/tmp/h20_stringgrid.png"));
    // A header without ";" gives one data column, an empty header too.
    g.SetHeaderFooterPrim(QStringLiteral("Call"), QStringLiteral("Fuß"), true);
    EXPECT_EQ(g.grid()->ColCount(), 1);
    EXPECT_EQ(g.lwFooter, QStringLiteral("Fuß"));
    g.SetHeaderFooterPrim(QString(), QString(), true);
    EXPECT_EQ(g.grid()->ColCount(), 1);
}
