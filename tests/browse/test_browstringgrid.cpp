// The string-grid display: the key-to-command table, the page size, the cell geometry of the three layouts,
// the scroll scale, paging over a row source, and the keys over a key browser's page.
#include "browse/BrowStringGridCtrl.h"
#include "browse/KBrowser.h"
#include "browse_fixture.h"
#include "ui/hpGrid.h"

#include <QScrollBar>
#include <QTest>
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

// ---- the string grid over a key browser, driven by keys -------------------------------------------------------

class StringGridKBrowser : public BrowseFixture
{
protected:
    // The grid over key 2 (Call,Nr) of the test table; a row is "call;ref".
    void SetUp() override
    {
        BrowseFixture::SetUp();
        fuelle(300);
        w.resize(420, 260);
        g = std::make_unique<ThpBrowStringGridCtrl>(&w);
        g->grid()->setGeometry(0, 0, 400, 241);
        bar.setParent(&w);
        bar.setGeometry(400, 0, 20, 241);
        g->VertScrollBar = &bar;
        w.show();
        g->SetHeaderFooterPrim(QStringLiteral("Call;Ref"), QString(), true);
        g->Reinit();
        kb = std::make_unique<TKBrowser>(&treiber, 255, 2, QString(), QString());
        kb->BuildRow = [this](RowRec& r) {
            ++gebaut;
            r.Row = QStringLiteral("DL%1;%2").arg(r.Ref, 5, 10, QLatin1Char('0')).arg(r.Ref);
        };
        g->setKBrowser(kb.get());
        seite = g->_lwFullPage;
    }
    void TearDown() override
    {
        g.reset();
        kb.reset();
        BrowseFixture::TearDown();
    }
    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(g->grid(), k, m); }
    // The call the grid shows in its current row, and in the first data row.
    QString aktuell() const { return g->grid()->Cells(0, g->grid()->currentRow()); }
    QString oben() const { return g->grid()->Cells(0, 1); }

    QWidget w;
    QScrollBar bar{Qt::Vertical};
    std::unique_ptr<ThpBrowStringGridCtrl> g;
    std::unique_ptr<TKBrowser> kb;
    int seite = 0;
    int gebaut = 0;
};

TEST_F(StringGridKBrowser, KeysMoveTheKeyBrowsersPage)
{
    ASSERT_GT(seite, 3);
    EXPECT_EQ(kb->NrOfDSRows(), seite); // the key browser's page is as high as the grid
    EXPECT_EQ(oben(), QStringLiteral("DL00001"));
    EXPECT_EQ(g->grid()->Cells(1, 2), QStringLiteral("2"));
    EXPECT_EQ(aktuell(), QStringLiteral("DL00001"));
    EXPECT_EQ(bar.maximum(), 299);
    // Down within the page, then past its last row: the page moves by one entry, only that row is built.
    taste(Qt::Key_Down);
    EXPECT_EQ(g->aktuelleRef(), 2);
    for (int i = 2; i < seite; ++i)
        taste(Qt::Key_Down);
    EXPECT_EQ(g->aktuelleRef(), seite);
    gebaut = 0;
    taste(Qt::Key_Down);
    EXPECT_EQ(g->aktuelleRef(), seite + 1);
    EXPECT_EQ(aktuell(), QStringLiteral("DL%1").arg(seite + 1, 5, 10, QLatin1Char('0')));
    EXPECT_EQ(oben(), QStringLiteral("DL00002"));
    EXPECT_EQ(gebaut, 1);
    // Page Down keeps the cursor's slot, Page Up back.
    taste(Qt::Key_PageDown);
    EXPECT_EQ(g->aktuelleRef(), 2 * seite + 1);
    EXPECT_EQ(oben(), QStringLiteral("DL%1").arg(seite + 2, 5, 10, QLatin1Char('0')));
    taste(Qt::Key_PageUp);
    EXPECT_EQ(g->aktuelleRef(), seite + 1);
    // Ctrl+End: the last page, the cursor on the last entry, the bar at its end.
    taste(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(g->aktuelleRef(), 300);
    EXPECT_EQ(aktuell(), QStringLiteral("DL00300"));
    EXPECT_EQ(bar.value(), 299);
    taste(Qt::Key_PageDown); // nothing further
    EXPECT_EQ(g->aktuelleRef(), 300);
    taste(Qt::Key_Down);
    EXPECT_EQ(g->aktuelleRef(), 300);
    // Up on the first row of the page moves the page back by one entry.
    const qint64 obenRef = 300 - seite + 1;
    for (int i = 1; i < seite; ++i)
        taste(Qt::Key_Up);
    EXPECT_EQ(g->aktuelleRef(), obenRef);
    taste(Qt::Key_Up);
    EXPECT_EQ(g->aktuelleRef(), obenRef - 1);
    EXPECT_EQ(oben(), QStringLiteral("DL%1").arg(obenRef - 1, 5, 10, QLatin1Char('0')));
    // Ctrl+Home: the first page again; keys without a command are left to the grid.
    taste(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(g->aktuelleRef(), 1);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_TRUE(g->iProcessPostCommand(0, vcl::VK_NEXT));
    EXPECT_EQ(g->brLastComm, 15);
    // A position of the scroll bar: a new page around the entry there.
    g->MoveToVertPos(150);
    EXPECT_NEAR(double(g->aktuelleRef()), 151.0, 2.0);
}

// A page that is not full (a key range of a few entries) takes a further entry below; an empty range shows an
// empty grid.
TEST_F(StringGridKBrowser, ShortRangeAndEmptyRange)
{
    TKBrowser kurz(&treiber, 255, 2, QStringLiteral("DL0000"), QStringLiteral("DL0000zzz"));
    kurz.BuildRow = kb->BuildRow;
    g->setKBrowser(&kurz);
    EXPECT_EQ(g->LastDSRow, 9); // DL00001 .. DL00009
    for (int i = 0; i < 20; ++i)
        taste(Qt::Key_Down);
    EXPECT_EQ(g->aktuelleRef(), 9);
    EXPECT_EQ(g->grid()->Cells(0, 10), QString());
    TKBrowser leer(&treiber, 255, 2, QStringLiteral("XX"), QStringLiteral("XX"));
    g->setKBrowser(&leer);
    EXPECT_EQ(g->LastDSRow, 0);
    EXPECT_EQ(g->aktuelleRef(), 0);
    EXPECT_EQ(oben(), QString());
    taste(Qt::Key_Down);
    taste(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(g->aktuelleRef(), 0);
    g->setKBrowser(nullptr);
}
