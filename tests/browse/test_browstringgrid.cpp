// The string-grid display: the key-to-command table, the page size, the cell geometry of the three layouts,
// the scroll scale, paging over a row source, the keys over a key browser's page, and a list on the string grid
// through the browse panel (its key browser, views, keys, mouse, marks and deletion).
#include "browpanel_fixture.h"
#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowDBListeCtrl.h"
#include "browse/BrowStringGridCtrl.h"
#include "browse/KBrowser.h"
#include "browse/hpBrow.h"
#include "browse_fixture.h"
#include "core/Messages.h"
#include "storage/altdaten_fixture.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"
#include "ui/hpGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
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
    g.LineDown();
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
    g.LineDown();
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

// ---- a list on the string grid through the browse panel ------------------------------------------------------

namespace {
// The test list with a row text of its own ("call;name;nr") and, in the short view, a header of one wide title.
class TZeilenCtrl : public TTestBrowCtrl
{
public:
    using TTestBrowCtrl::TTestBrowCtrl;
    void DoBrowBuildRow(RowRec& rr) override
    {
        ++gebaut;
        if (!browdbFeld->FindByRef(rr.Ref)) return;
        TdbTreiber* t = browdbFeld->getDB();
        rr.Row = t->trBuildkeywithnumber(2).section(QStringLiteral("||"), 0, 0) + QLatin1Char(';') +
                 t->trBuildkeywithnumber(3) + QLatin1Char(';') + QString::number(rr.Ref);
    }
    void DoBrowSetHeaderFooter() override
    {
        if (brow->brLayout == ebrLayoutKurz)
            brow->SetHeaderFooter(QStringLiteral("Call[8]                   Name"), QStringLiteral("Kurz"));
        else
            TTestBrowCtrl::DoBrowSetHeaderFooter();
    }
    int gebaut = 0;
};
} // namespace

class BrowPanelStringGrid : public BrowPanel
{
protected:
    // A list of the classic layout that offers the table, short and thumbnail views, with its own row texts
    // (stringGridBeiBedarf: a panel that makes its string grid only when it is needed).
    ThpBrow* liste(int browID = 78, bool stringGridBeiBedarf = false)
    {
        ctrl.reset();
        delete panel;
        panel = stringGridBeiBedarf ? new ThpBrow(form.get(), true) : new ThpBrow(form.get());
        panel->setGeometry(0, 0, 640, 400);
        zctrl = new TZeilenCtrl(panel, false, db.get(), nullptr);
        ctrl.reset(zctrl);
        ctrl->ConnectEvents();
        panel->InitBrowser(browID, db.get(), 2, QString(), QString(), true, nullptr);
        ctrl->UpdateBrow();
        panel->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutIcons),
                                 ebrLayoutLang);
        form->show();
        QApplication::processEvents();
        return panel;
    }
    ThpBrowStringGridCtrl* sg() const { return panel->stringGridCtrl(); }
    ThpMouseGrid* zellen() const { return sg()->grid(); }
    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(zellen(), k, m); }
    // The reference in the first field of a row text "call;name;ref" (short view: the cell's text).
    static qint64 refIn(const QString& zelle) { return zelle.section(QLatin1Char(';'), 2, 2).toLongLong(); }
    TZeilenCtrl* zctrl = nullptr;
};

// The short view of the classic layout shows the list in the string grid, a record a cell, paged through the key
// browser; the record the list stands on stays the current one across the change of view, both ways.
TEST_F(BrowPanelStringGrid, ClassicShortViewPagesTheTableThroughTheKeyBrowser)
{
    fuelle(300);
    liste();
    ASSERT_NE(panel->PBrowser, nullptr);
    EXPECT_TRUE(panel->CanCallLowBrowser());
    EXPECT_EQ(panel->getBrowTyp(), eBrowTypDBGrid);
    EXPECT_FALSE(zellen()->isVisible());
    panel->SetAndUpdateBrowser(40, eBrowRefExakt, true);
    ASSERT_EQ(panel->GetCurrentDatRef(), 40);

    panel->ChangebrLayout(ebrLayoutKurz);
    QApplication::processEvents();
    ASSERT_EQ(panel->getBrowTyp(), eBrowTypStringgrid);
    EXPECT_TRUE(zellen()->isVisible());
    EXPECT_FALSE(panel->gridCtrl()->grid()->isVisible());
    EXPECT_FALSE(panel->listeCtrl()->control()->isVisible());
    EXPECT_EQ(panel->datenControl(), zellen());
    EXPECT_EQ(panel->GetCurrentDatRef(), 40);
    EXPECT_EQ(panel->footerText(), QStringLiteral("Kurz"));
    // The short view's header loses its sizes; the title is one wide column, and records fill columns of cells.
    EXPECT_EQ(zellen()->Cells(0, 0), QStringLiteral("Call                   Name"));
    const int h = sg()->RowProPage, w = sg()->ColProPage;
    ASSERT_GE(h, 3);
    ASSERT_GE(w, 1);
    EXPECT_EQ(sg()->_lwFullPage, h * w);
    EXPECT_EQ(panel->PBrowser->NrOfDSRows(), h * w);
    int r, c;
    sg()->DSRow2RowCol(sg()->aktSlot, r, c);
    EXPECT_EQ(refIn(zellen()->Cells(c, r)), 40);
    EXPECT_EQ(zellen()->Cells(c, r), QStringLiteral("DL00040;Abel;40"));

    // Keys: down one record, a page, to the end and back to the start.
    zellen()->setFocus();
    taste(Qt::Key_Down);
    EXPECT_EQ(panel->GetCurrentDatRef(), 41);
    const int slot = sg()->aktSlot;
    taste(Qt::Key_PageDown);
    EXPECT_EQ(panel->GetCurrentDatRef(), 41 + h * w);
    EXPECT_EQ(sg()->aktSlot, slot); // the cursor keeps its place on the page
    taste(Qt::Key_PageUp);
    EXPECT_EQ(panel->GetCurrentDatRef(), 41);
    taste(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(panel->GetCurrentDatRef(), 300);
    taste(Qt::Key_Down); // nothing further
    EXPECT_EQ(panel->GetCurrentDatRef(), 300);
    taste(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(panel->GetCurrentDatRef(), 1);
    // Right moves a column of records, Left back.
    if (w > 1) {
        taste(Qt::Key_Right);
        EXPECT_EQ(panel->GetCurrentDatRef(), 1 + h);
        taste(Qt::Key_Left);
        EXPECT_EQ(panel->GetCurrentDatRef(), 1);
    }
    // The panel's own paging.
    panel->LastPage();
    EXPECT_EQ(panel->GetCurrentDatRef(), 300);
    panel->FirstPage();
    panel->LineDown();
    EXPECT_EQ(panel->GetCurrentDatRef(), 2);
    // A click on a cell makes its record the current one; a double click tells the owner.
    int dk = 0;
    panel->OnBrowDoppelKlick = [&dk] { ++dk; };
    sg()->DSRow2RowCol(5, r, c);
    const QRect zelle(zellen()->columnViewportPosition(c), zellen()->rowViewportPosition(r), zellen()->columnWidth(c),
                      zellen()->rowHeight(r));
    QTest::mouseClick(zellen()->viewport(), Qt::LeftButton, {}, zelle.center());
    EXPECT_EQ(panel->GetCurrentDatRef(), 5);
    QTest::mouseDClick(zellen()->viewport(), Qt::LeftButton, {}, zelle.center());
    EXPECT_EQ(dk, 1);
    // The vertical scroll bar is the string grid's: 300 records, position by the key browser's estimate.
    EXPECT_TRUE(panel->VertScrollBar->isVisible());
    EXPECT_EQ(panel->VertScrollBar->maximum(), 299);
    EXPECT_EQ(panel->VertScrollBar->value(), 4);

    // Back to the table view: the grid display stands on the string grid's record.
    taste(Qt::Key_PageDown);
    const qint64 ref = panel->GetCurrentDatRef();
    ASSERT_GT(ref, 5);
    panel->ChangebrLayout(ebrLayoutLang);
    EXPECT_EQ(panel->getBrowTyp(), eBrowTypDBGrid);
    EXPECT_FALSE(zellen()->isVisible());
    EXPECT_TRUE(panel->gridCtrl()->grid()->isVisible());
    EXPECT_EQ(panel->GetCurrentDatRef(), ref);
    EXPECT_EQ(panel->VertScrollBar->maximum(), ThpBrow::lwVertScale);
    if (qEnvironmentVariableIsSet("TAVREL_SCREENSHOTS")) {
        panel->ChangebrLayout(ebrLayoutKurz);
        form->grab().save(QStringLiteral("/tmp/stringgrid-kurz.png"));
    }
}

// A panel that makes its string grid only when it is needed has none while the list shows the table grid; the
// short view makes it, and it shows in the same place, font, rows and cells as the one made with the panel, and
// the thumbnail view and the way back to the table behave alike.
TEST_F(BrowPanelStringGrid, AStringGridMadeWhenNeededShowsWhatOneMadeWithThePanelShows)
{
    fuelle(300);
    struct Stand
    {
        bool sichtbar = false;
        QRect ort;
        QString schrift;
        int zeilenHoehe = 0, seite = 0;
        qint64 ref = 0;
        QStringList zellen;
    };
    const auto stand = [&] {
        Stand s;
        ThpMouseGrid* g = zellen();
        s.sichtbar = g->isVisible();
        s.ort = g->geometry();
        s.schrift = g->font().toString();
        s.zeilenHoehe = g->verticalHeader()->defaultSectionSize();
        s.seite = sg()->_lwFullPage;
        s.ref = panel->GetCurrentDatRef();
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                s.zellen << zellen()->Cells(c, r);
        return s;
    };
    std::vector<Stand> staende[2];
    for (const bool beiBedarf : {false, true}) {
        SCOPED_TRACE(beiBedarf);
        liste(78, beiBedarf);
        panel->show(); // the second panel comes to a form already shown
        QApplication::processEvents();
        EXPECT_EQ(panel->findChildren<ThpMouseGrid*>().isEmpty(), beiBedarf);
        panel->SetAndUpdateBrowser(40, eBrowRefExakt, true);
        EXPECT_EQ(panel->GetCurrentDatRef(), 40);
        // The list's font settings: the string grid takes them, made or not.
        panel->GridSetFontSettingsX(QStringLiteral("-"), 14, 0);
        EXPECT_EQ(panel->findChildren<ThpMouseGrid*>().isEmpty(), beiBedarf);
        for (const enumbrLayoutInhalt ansicht : {ebrLayoutKurz, ebrLayoutIcons, ebrLayoutLang}) {
            panel->ChangebrLayout(ansicht);
            QApplication::processEvents();
            EXPECT_EQ(panel->getBrowTyp(), ansicht == ebrLayoutLang ? eBrowTypDBGrid : eBrowTypStringgrid);
            staende[beiBedarf].push_back(stand());
        }
    }
    ASSERT_EQ(staende[0].size(), 3u);
    EXPECT_TRUE(staende[0][0].sichtbar);
    EXPECT_FALSE(staende[0][0].zellen.isEmpty());
    EXPECT_FALSE(staende[0][2].sichtbar);
    EXPECT_NE(QFont(staende[0][0].schrift).pointSize(), QApplication::font().pointSize());
    for (size_t i = 0; i < staende[0].size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(staende[0][i].ort, staende[1][i].ort);
        EXPECT_EQ(staende[0][i].zeilenHoehe, staende[1][i].zeilenHoehe);
        EXPECT_EQ(staende[0][i].zellen, staende[1][i].zellen);
        EXPECT_EQ(staende[0][i].sichtbar, staende[1][i].sichtbar);
        EXPECT_EQ(staende[0][i].schrift, staende[1][i].schrift);
        EXPECT_EQ(staende[0][i].seite, staende[1][i].seite);
        EXPECT_EQ(staende[0][i].ref, staende[1][i].ref);
    }
}

// The key number and range live in the key browser: without one (before InitBrowser) the list has key 0 and
// nothing moves; with one they choose what both the string grid and the grid display show.
TEST_F(BrowPanelStringGrid, KeyNumberAndRangeGoThroughTheKeyBrowser)
{
    fuelle(60);
    {
        ThpBrow leer(form.get());
        EXPECT_EQ(leer.GetCurrentKeyNr(), 0);
        EXPECT_FALSE(leer.CanCallLowBrowser());
        leer.SetKeyNr(3);
        leer.SetLowHighKey(QStringLiteral("A"), QStringLiteral("B"));
        EXPECT_EQ(leer.GetCurrentKeyNr(), 0);
        EXPECT_EQ(leer.LowKey(), QString());
        leer.SetAndUpdateBrowser(5, eBrowRefExakt, true);
        leer.PageDown();
        EXPECT_EQ(leer.GetCurrentDatRef(), 0);
        EXPECT_FALSE(leer.iProcessPostCommand(Qt::NoModifier, vcl::VK_DOWN));
        EXPECT_EQ(leer.GetCurrentRec(), 5);
    }
    liste();
    EXPECT_EQ(panel->GetCurrentKeyNr(), 2);
    EXPECT_EQ(panel->PBrowser->KeyNr, 2);
    panel->SetLowHighKey(QStringLiteral("DL0001"), QStringLiteral("DL0001zzz"));
    EXPECT_EQ(panel->PBrowser->LowKey_, QStringLiteral("DL0001"));
    panel->SetAndUpdateBrowser(0, eBrowRefErste, true);
    EXPECT_EQ(panel->gridCtrl()->dataSet().RecordCount(), 10); // DL00010 .. DL00019
    EXPECT_EQ(panel->GetCurrentDatRef(), 10);
    panel->ChangebrLayout(ebrLayoutKurz);
    EXPECT_EQ(sg()->LastDSRow, 10);
    EXPECT_EQ(panel->GetCurrentDatRef(), 10);
    panel->SetAndUpdateBrowser(0, eBrowRefLetzte, true);
    EXPECT_EQ(panel->GetCurrentDatRef(), 19);
    // Another key: the string grid in name order, within no range; the key's text is the current record's.
    panel->SetKeyNr(3);
    panel->SetLowHighKey(QString(), QString());
    panel->SetAndUpdateBrowser(0, eBrowRefErste, true);
    EXPECT_EQ(panel->GetCurrentKeyNr(), 3);
    EXPECT_EQ(zellen()->Cells(0, 1).section(QLatin1Char(';'), 1, 1), QStringLiteral("Abel"));
    EXPECT_TRUE(panel->GetCurrentKeyStr().startsWith(QStringLiteral("Abel")));
    EXPECT_EQ(panel->GetCurrentRec(), 0);
    qint64 ref = 0;
    EXPECT_TRUE(panel->GetRef(ref));
    EXPECT_EQ(ref, panel->GetCurrentDatRef());
    EXPECT_EQ(panel->LowKey(), QString());
}

// A list handed another key browser: it shows that one's key and range at once; none is refused.
TEST_F(BrowPanelStringGrid, ConnectLowBrowserReplacesTheKeyBrowser)
{
    fuelle(30);
    liste();
    panel->ChangebrLayout(ebrLayoutKurz);
    EXPECT_FALSE(panel->ConnectLowBrowser(nullptr, QString(), QString()));
    EXPECT_EQ(panel->GetCurrentKeyNr(), 2);
    auto neu = std::make_unique<TKBrowser>(&treiber, 250, 4, QString(), QString()); // Nr descending
    TKBrowser* roh = neu.get();
    ASSERT_TRUE(panel->ConnectLowBrowser(std::move(neu), QStringLiteral("Nummer"), QStringLiteral("absteigend")));
    EXPECT_EQ(panel->PBrowser.get(), roh);
    EXPECT_TRUE(panel->CanCallLowBrowser());
    EXPECT_EQ(panel->GetCurrentKeyNr(), 4);
    EXPECT_EQ(panel->lwHeader, QStringLiteral("Nummer"));
    EXPECT_EQ(panel->footerText(), QStringLiteral("absteigend"));
    EXPECT_EQ(zellen()->Cells(0, 0), QStringLiteral("Nummer"));
    panel->FirstPage();
    EXPECT_EQ(panel->GetCurrentDatRef(), 30);
    EXPECT_EQ(refIn(zellen()->Cells(0, 1)), 30);
    EXPECT_EQ(refIn(zellen()->Cells(0, 2)), 29);
}

// An empty table and an empty key range: an empty page, no current record, keys and deletion do nothing.
TEST_F(BrowPanelStringGrid, AnEmptyTableShowsAnEmptyPage)
{
    liste();
    panel->ChangebrLayout(ebrLayoutKurz);
    ToMessagesRecorder meldungen;
    EXPECT_EQ(sg()->LastDSRow, 0);
    EXPECT_EQ(panel->GetCurrentDatRef(), 0);
    EXPECT_FALSE(panel->iAktueller());
    EXPECT_EQ(panel->VertScrollBar->maximum(), 0);
    zellen()->setFocus();
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_Delete})
        taste(k);
    taste(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(panel->GetCurrentDatRef(), 0);
    EXPECT_TRUE(meldungen.aufrufe.empty()); // no question for a deletion
    EXPECT_EQ(zellen()->Cells(0, 1), QString());
    // Records stored later are there once the page is built again.
    fuelle(3);
    panel->UpdateBrowserScreen();
    EXPECT_EQ(sg()->LastDSRow, 3);
    panel->SetLowHighKey(QStringLiteral("XX"), QStringLiteral("XX"));
    panel->SetAndUpdateBrowser(0, eBrowRefErste, true);
    EXPECT_EQ(sg()->LastDSRow, 0);
    EXPECT_EQ(zellen()->Cells(0, 1), QString());
}

// Marks in the string grid: a click marks, Ctrl+click toggles, Shift+Down widens along the key; a page move
// without Shift clears them; Delete asks and deletes the current record.
TEST_F(BrowPanelStringGrid, MarksAndDeletionInTheStringGrid)
{
    fuelle(40);
    liste();
    panel->internselect = eInternSelectIntern;
    panel->ChangebrLayout(ebrLayoutKurz);
    zellen()->setFocus();
    panel->FirstPage();
    taste(Qt::Key_Down, Qt::ShiftModifier);
    taste(Qt::Key_Down, Qt::ShiftModifier);
    taste(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(panel->GetCurrentDatRef(), 4);
    EXPECT_EQ(panel->Browinternselect->marken(), (std::vector<qint64>{2, 3, 4}));
    int r, c;
    sg()->DSRow2RowCol(3, r, c);
    EXPECT_EQ(zellen()->Objects(c, r), 1); // the mark on the cell
    sg()->DSRow2RowCol(1, r, c);
    EXPECT_EQ(zellen()->Objects(c, r), 0);
    taste(Qt::Key_Down);
    EXPECT_EQ(panel->Browinternselect->marken(), (std::vector<qint64>{5}));
    const auto klick = [&](int slot, Qt::KeyboardModifiers m) {
        sg()->DSRow2RowCol(slot, r, c);
        const QRect z(zellen()->columnViewportPosition(c), zellen()->rowViewportPosition(r), zellen()->columnWidth(c),
                      zellen()->rowHeight(r));
        QTest::mouseClick(zellen()->viewport(), Qt::LeftButton, m, z.center());
    };
    klick(8, Qt::ControlModifier);
    EXPECT_EQ(panel->Browinternselect->marken(), (std::vector<qint64>{5, 8}));
    klick(8, Qt::ControlModifier);
    EXPECT_EQ(panel->Browinternselect->marken(), (std::vector<qint64>{5}));
    // Delete: the question, then the record goes and the page stands on the next one.
    ToMessagesRecorder meldungen;
    meldungen.antworten = {true};
    klick(10, Qt::NoModifier);
    ASSERT_EQ(panel->GetCurrentDatRef(), 10);
    taste(Qt::Key_Delete);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].text, QStringLiteral("Löschen \"Datensatz\""));
    EXPECT_EQ(referenz(QStringLiteral("Call")).size(), 39u);
    EXPECT_EQ(panel->GetCurrentDatRef(), 11);
    sg()->DSRow2RowCol(sg()->aktSlot, r, c);
    EXPECT_EQ(zellen()->Cells(c, r), QStringLiteral("DL00011;zorn;11"));
    for (int slot = 1; slot <= sg()->LastDSRow; ++slot)
        EXPECT_NE(panel->PBrowser->row(slot).Ref, 10) << slot;
}

// ---- a table of the legacy engine on the browse panel ---------------------------------------------------------

namespace {

// A table on the legacy engine held in memory: one key (the call, "DL0001" ...), its entries in key order.
class TIsamListe : public altdatentest::AltTreiber
{
public:
    TIsamListe(altdatentest::AltEngine& e, int n) : AltTreiber(e), m_e(e)
    {
        for (int i = 1; i <= n; ++i)
            eintraege.push_back({QByteArray("DL") + QByteArray::number(i).rightJustified(4, '0'), i});
    }
    struct TEintrag
    {
        IFDKeyStr key;
        int32_t ref;
    };
    std::vector<TEintrag> eintraege;

    void IFDFindKeyandRef(uint16_t, int32_t& ref, IFDKeyStr& key, int NFSD) override
    {
        const size_t i = ab(key, ref);
        if (i < eintraege.size() && eintraege[i].key == key && eintraege[i].ref == ref) return nimm(i, ref, key);
        if (NFSD > 0 && i < eintraege.size()) return nimm(i, ref, key);
        if (NFSD < 0 && i > 0) return nimm(i - 1, ref, key);
        m_e.fehler = 10;
    }
    void IFDNextKey(uint16_t, int32_t& ref, IFDKeyStr& key) override
    {
        size_t i = ab(key, ref);
        if (i < eintraege.size() && eintraege[i].key == key && eintraege[i].ref == ref) ++i;
        if (i < eintraege.size()) return nimm(i, ref, key);
        m_e.fehler = 10;
    }
    void IFDPrevKey(uint16_t, int32_t& ref, IFDKeyStr& key) override
    {
        const size_t i = ab(key, ref);
        if (i > 0) return nimm(i - 1, ref, key);
        m_e.fehler = 10;
    }
    void IFDGetRecByRefNr(int32_t ref) override
    {
        const bool da =
            std::any_of(eintraege.begin(), eintraege.end(), [ref](const TEintrag& e) { return e.ref == ref; });
        if (da) akt = ref;
        m_e.fehler = da ? 0 : 10;
    }
    void IFDSearchRec(uint16_t, const IFDKeyStr& key) override
    {
        const size_t i = ab(key, 0);
        if (i < eintraege.size()) akt = eintraege[i].ref;
        m_e.fehler = i < eintraege.size() ? 0 : 10;
    }
    void IFDPrevRec(uint16_t) override
    {
        const size_t i = platz();
        if (i > 0 && i < eintraege.size()) akt = eintraege[i - 1].ref;
        m_e.fehler = i > 0 && i < eintraege.size() ? 0 : 10;
    }
    void IFDFirstRec(uint16_t) override
    {
        if (!eintraege.empty()) akt = eintraege.front().ref;
        m_e.fehler = eintraege.empty() ? 10 : 0;
    }
    void IFDLastRec(uint16_t) override
    {
        if (!eintraege.empty()) akt = eintraege.back().ref;
        m_e.fehler = eintraege.empty() ? 10 : 0;
    }
    int32_t IFDUsedRecs() override { return int32_t(eintraege.size()); }
    int32_t IFDGetWorkRefNr() override { return akt; }
    IFDKeyStr IFDBuildKeyWithNumber(uint16_t) override
    {
        const size_t i = platz();
        return i < eintraege.size() ? eintraege[i].key : IFDKeyStr();
    }
    void IFDGetApprRelPos(uint16_t, uint16_t& pos, uint16_t scale, const IFDKeyStr& key, int32_t ref) override
    {
        const size_t n = eintraege.size();
        pos = n > 1 ? uint16_t(ab(key, ref) * scale / (n - 1)) : 0;
        m_e.fehler = 0;
    }
    void IFDGetApprKeyAndRef(uint16_t, uint16_t pos, uint16_t scale, IFDKeyStr& key, int32_t& ref) override
    {
        const size_t n = eintraege.size();
        const size_t i = scale > 0 ? std::min(n - 1, size_t(pos) * (n - 1) / scale) : 0;
        key = eintraege[i].key;
        ref = eintraege[i].ref;
        m_e.fehler = 0;
    }

private:
    // The first entry at or after (key, ref).
    size_t ab(const IFDKeyStr& key, int32_t ref) const
    {
        size_t i = 0;
        while (i < eintraege.size() && (eintraege[i].key < key || (eintraege[i].key == key && eintraege[i].ref < ref)))
            ++i;
        return i;
    }
    size_t platz() const
    {
        for (size_t i = 0; i < eintraege.size(); ++i)
            if (eintraege[i].ref == akt) return i;
        return eintraege.size();
    }
    void nimm(size_t i, int32_t& ref, IFDKeyStr& key)
    {
        ref = eintraege[i].ref;
        key = eintraege[i].key;
        akt = ref;
        m_e.fehler = 0;
    }
    altdatentest::AltEngine& m_e;
    int32_t akt = 0;
};

class TdbIsamListe : public TdbBase
{
public:
    explicit TdbIsamListe(TdbTreiber* t) : TdbBase(eTreiberIsam), m_t(t) {}
    TdbTreiber* getDB() override { return m_t; }

private:
    TdbTreiber* m_t;
};

} // namespace

// A table of the legacy engine is shown in the string grid whatever the view: paged by its key browser through the
// engine's key calls, searched row by row.
TEST(BrowPanelIsam, ATableOfTheLegacyEngineShowsInTheStringGridWhateverTheView)
{
    altdatentest::AltEngine engine;
    ScopedGlobal<IsamEngine*> e(oIsamEngine, &engine);
    std::unique_ptr<IFDriver> zelle = std::make_unique<TIsamListe>(engine, 120);
    TdbTreiber treiber;
    treiber.IsamTreiber = &zelle;
    TdbIsamListe db(&treiber);
    QWidget form;
    form.resize(640, 400);
    auto* panel = new ThpBrow(&form);
    panel->setGeometry(0, 0, 640, 400);
    panel->OnBuildRow = [&treiber](RowRec& rr) {
        if (treiber.trFindByRef(rr.Ref))
            rr.Row = treiber.trBuildkeywithnumber(1) + QLatin1Char(';') + QString::number(rr.Ref);
    };
    panel->InitBrowser(0, &db, 1, QString(), QString(), true, nullptr);
    panel->SetHeaderFooter(QStringLiteral("Call;Ref"), QStringLiteral("Isam"));
    form.show();
    QApplication::processEvents();
    ThpBrowStringGridCtrl* sg = panel->stringGridCtrl();
    ThpMouseGrid* g = sg->grid();
    ASSERT_NE(panel->PBrowser, nullptr);
    EXPECT_EQ(panel->getBrowTreiberTyp(), eTreiberIsam);
    EXPECT_EQ(panel->getBrowTyp(), eBrowTypStringgrid);
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(panel->gridCtrl()->grid()->isVisible());
    EXPECT_EQ(g->Cells(0, 0), QStringLiteral("Call"));
    EXPECT_EQ(panel->footerText(), QStringLiteral("Isam"));
    panel->FirstPage();
    EXPECT_EQ(g->Cells(0, 1), QStringLiteral("DL0001"));
    EXPECT_EQ(g->Cells(1, 2), QStringLiteral("2"));
    EXPECT_EQ(panel->GetCurrentDatRef(), 1);
    const int seite = sg->_lwFullPage;
    ASSERT_GT(seite, 3);
    QTest::keyClick(g, Qt::Key_Down);
    QTest::keyClick(g, Qt::Key_PageDown);
    EXPECT_EQ(panel->GetCurrentDatRef(), 2 + seite);
    QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(panel->GetCurrentDatRef(), 120);
    EXPECT_TRUE(panel->iAktueller());
    qint64 ref = 0;
    EXPECT_TRUE(panel->GetRef(ref));
    EXPECT_EQ(ref, 120);
    // Another view: still the string grid.
    panel->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutListe1), ebrLayoutLang);
    panel->ChangebrLayout(ebrLayoutListe1);
    EXPECT_EQ(panel->getBrowTyp(), eBrowTypStringgrid);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(panel->GetCurrentDatRef(), 120);
    panel->ChangebrLayout(ebrLayoutLang);
    // The search goes row by row: a key's start, a text between two keys (the record before the next greater key),
    // and a text after every key (the list stays).
    panel->SuchfeldChangePrim(QStringLiteral("DL005"));
    EXPECT_EQ(panel->GetCurrentDatRef(), 50);
    panel->SuchfeldChangePrim(QStringLiteral("DL0070A"));
    EXPECT_EQ(panel->GetCurrentDatRef(), 70);
    panel->SuchfeldChangePrim(QStringLiteral("ZZ"));
    EXPECT_EQ(panel->GetCurrentDatRef(), 70);
    delete panel;
    treiber.IsamTreiber = nullptr;
}
