// The owner-drawn list's columns, header and colours: the columns of the first list view fitted into a cell (and
// the column list they write), the header's normal and compact heights with the compact rows, the four colour sets
// of the cells by view and state, the band behind the sort column, and the cells under the rubber band.
#include "browpanel_fixture.h"
#include "browse/BrowDBListeCtrl.h"
#include "browse/BrowSelect.h"
#include "core/ToSetups.h"
#include "support/ScopedGlobal.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <map>

namespace {

TBrowDBListeFelderRec feld(const QString& name, int nr, int minZ, int optZ, const QString& kurz = QString(),
                           const QString& key = QString())
{
    TBrowDBListeFelderRec f;
    f.Feldname = f.OptAnzeigeName = name;
    f.MinAnzeigeName = kurz;
    f.globcindex = nr;
    f.minZeichen = minZ;
    f.optzeichen = optZ;
    f.key = key;
    return f;
}

// The colour of a pixel as the list paints it.
QColor pixel(const QImage& b, int x, int y)
{
    return b.pixelColor(x, y);
}

} // namespace

class BrowListeSpalten : public BrowPanel
{
protected:
    // The list in its first list view (one full-width cell a row), the cell width p pixels.
    ThpBrowDBListeCtrl* liste(int p)
    {
        neuesPanel();
        panel->pv7 = true;
        panel->brLayoutListe1ItemWidth = 0;
        panel->brLayoutListe1ItemHeight = 40;
        panel->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutListe1), ebrLayoutListe1);
        form->show();
        QApplication::processEvents();
        ThpBrowDBListeCtrl* l = panel->listeCtrl();
        l->control()->resize(p, l->control()->height());
        l->ResizeBrow();
        return l;
    }
    QImage bild(ThpBrowDBListeCtrl* l)
    {
        QImage b(l->control()->size(), QImage::Format_ARGB32);
        b.fill(Qt::gray);
        QPainter p(&b);
        l->paint(p, b.rect());
        return b;
    }
};

// Five columns fitted into cells of several widths: their optimal widths with the widest gap that fits, else
// shrunk column by column (the last first) down to their minimum, the gap then what is left (at least a character).
TEST_F(BrowListeSpalten, ColumnsFitIntoTheCell)
{
    struct Fall
    {
        int minZ, optZ, platz; // P - F
        std::vector<int> breiten;
        int abstand;
        std::vector<int> durchgang;
    };
    const Fall faelle[] = {
        {10, 10, 450, {70, 70, 70, 70, 70}, 14, {0, 0, 0, 0, 0}}, // they fit with a gap of 2 characters
        {10, 10, 700, {70, 70, 70, 70, 70}, 70, {0, 0, 0, 0, 0}}, // room for the widest gap, 10 characters
        {6, 10, 340, {55, 55, 55, 52, 52}, 14, {5, 5, 5, 6, 6}},  // shrunk, found in the sixth pass
        {10, 10, 300, {70, 70, 70, 70, 70}, 7, {1, 1, 1, 1, 1}},  // wider than the cell at their minimum
        {10, 10, 20, {70, 70, 70, 70, 70}, 7, {1, 1, 1, 1, 1}},   // a cell narrower than one column
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.platz);
        ThpBrowDBListeCtrl* l = liste(f.platz + 10);
        ASSERT_EQ(l->panelBreite(), f.platz + 10);
        l->DBListeFelder = {};
        for (int i = 0; i < 5; ++i)
            l->DBListeFelder[size_t(i)] = feld(QStringLiteral("S%1").arg(i + 1), 21 + i, f.minZ, f.optZ);
        int abstand = -1;
        l->BerechneDBListeFeldBreiten(10, abstand, false); // character width 7 (no scaling form)
        EXPECT_EQ(abstand, f.abstand);
        EXPECT_EQ(l->DBListeFelderAbstand, f.abstand);
        QString soll = QStringLiteral(" ,100,10;");
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(l->DBListeFelder[size_t(i)].aktwidth, f.breiten[size_t(i)]) << i;
            EXPECT_EQ(l->DBListeFelder[size_t(i)].durchgang, f.durchgang[size_t(i)]) << i;
            soll += QStringLiteral("S%1,100,%2;").arg(i + 1).arg(f.breiten[size_t(i)] + f.abstand);
        }
        EXPECT_EQ(panel->brLayoutListe1Ueberschrift, soll);
        // The columns of the list follow the column list: a margin column, then the five.
        const auto sp = l->spalten();
        ASSERT_EQ(sp.size(), 6u);
        EXPECT_EQ(sp[0].breite, 10);
        EXPECT_EQ(sp[5].breite, f.breiten[4] + f.abstand);
    }
}

// The captions, keys and alignments in the column list; nothing is computed again while the inputs stay; no
// columns, and the character width of the list's font.
TEST_F(BrowListeSpalten, ColumnListCaptionsKeysAndRecomputation)
{
    ThpBrowDBListeCtrl* l = liste(400);
    l->DBListeFelder = {};
    l->DBListeFelder[0] = feld(QStringLiteral("Rufzeichen"), 24, 4, 14, QStringLiteral("Call"), QStringLiteral("3-5"));
    l->DBListeFelder[1] = feld(QStringLiteral("Punkte"), 39, 3, 6, QStringLiteral("Pkt"));
    l->DBListeFelder[1].mittig = true;
    l->DBListeFelder[1].rechtsbuendig_ = true;
    l->DBListeFelder[2] = feld(QStringLiteral("Nr"), 21, 3, 4);
    l->DBListeFelder[2].rechtsbuendig_ = true;
    l->DBListeFelder[3] = feld(QStringLiteral("Name"), 36, 9, 20, QStringLiteral("Name"));
    l->DBListeFelder[5] = feld(QStringLiteral("hinter der Lücke"), 37, 9, 20);
    EXPECT_EQ(ThpBrowDBListeCtrl::anzahlFelder(l->DBListeFelder), 4);
    int abstand = 0;
    l->BerechneDBListeFeldBreiten(5, abstand, false);
    // Optimal widths 98+42+28+140 = 308 and a gap of 2 characters fit 395 (not 4 characters).
    EXPECT_EQ(abstand, 14);
    EXPECT_EQ(panel->brLayoutListe1Ueberschrift,
              QStringLiteral(" ,100,5;Rufzeichen,100,112,3-5;Punkte,100,56,-m;Nr,100,42,-r;Name,100,154;"));
    // Narrower: the columns shrink; a column narrower than its caption shows the short one.
    l->control()->resize(250, l->control()->height());
    l->ResizeBrow();
    l->BerechneDBListeFeldBreiten(5, abstand, false);
    const QStringList teile = panel->brLayoutListe1Ueberschrift.split(QLatin1Char(';'));
    EXPECT_TRUE(teile[1].startsWith(QStringLiteral("Call,100,"))) << teile[1].toStdString();
    EXPECT_TRUE(teile[2].startsWith(QStringLiteral("Pkt,100,"))) << teile[2].toStdString();
    EXPECT_TRUE(teile[4].startsWith(QStringLiteral("Name,100,"))) << teile[4].toStdString();
    // The same inputs again: nothing is computed or written.
    panel->brLayoutListe1Ueberschrift = QStringLiteral("unverändert");
    l->BerechneDBListeFeldBreiten(5, abstand, false);
    EXPECT_EQ(panel->brLayoutListe1Ueberschrift, QStringLiteral("unverändert"));
    // A header click on the column of keys "3-5" sorts by key 3 (the sort entry Name).
    l->control()->resize(400, l->control()->height());
    l->ResizeBrow();
    l->BerechneDBListeFeldBreiten(5, abstand, false);
    ASSERT_EQ(panel->GetCurrentKeyNr(), 2);
    QTest::mouseClick(l->control(), Qt::LeftButton, {}, QPoint(5 + 40, l->kopfHoehe() / 2));
    EXPECT_EQ(panel->GetCurrentKeyNr(), 3);
    // No columns: the margin alone (nothing to share the room: the widest gap).
    l->DBListeFelder = {};
    l->BerechneDBListeFeldBreiten(5, abstand, false);
    EXPECT_EQ(abstand, 70);
    EXPECT_EQ(panel->brLayoutListe1Ueberschrift, QStringLiteral(" ,100,5;"));
    // With the list's font: its X is the character width.
    l->DBListeFelder[0] = feld(QStringLiteral("A"), 1, 2, 2);
    l->BerechneDBListeFeldBreiten(5, abstand, true);
    EXPECT_EQ(l->DBListeFelder[0].minwidth, 2 * QFontMetrics(l->control()->font()).horizontalAdvance(QLatin1Char('X')));
}

// The header of the list views: normal 40, compact 30 or one and a half compact rows; the compact rows follow the
// default row height, its factor and scale; a maximised list has rows of 24.
TEST_F(BrowListeSpalten, HeaderHeightsAndCompactRows)
{
    fuelle(30);
    ThpBrowDBListeCtrl* l = liste(500);
    EXPECT_EQ(l->kopfHoehe(), 40);
    const int normal = l->panelHoehe();
    bool geaendert = false;
    l->SetDBListeHeaderPanelGroesse(true, geaendert);
    EXPECT_FALSE(geaendert);
    // Compact rows are not asked for yet: the inputs are kept, nothing changes.
    l->SetDefaultRowHeightFaktor(20, 1.0, 1.25);
    EXPECT_EQ(l->panelHoehe(), normal);
    l->SetDBListeHeaderPanelGroesse(false, geaendert);
    EXPECT_TRUE(geaendert);
    EXPECT_EQ(l->kopfHoehe(), 38); // 20 x 1.5 x 1.25 = 37.5, rounded to the even
    l->Reinit_();
    EXPECT_EQ(l->panelHoehe(), 25); // 20 x 1.25
    const int zeilen = l->RowCount();
    EXPECT_EQ(zeilen, (l->control()->height() - 38) / 25);
    l->SetDefaultRowHeightFaktor(20, 1.2, 1.25);
    EXPECT_EQ(l->kopfHoehe(), 45);
    l->Reinit_();
    EXPECT_EQ(l->panelHoehe(), 30);
    // Without a default height: the compact header is 30, the rows the list view's design height.
    l->SetDefaultRowHeightFaktor(0, 0, 0);
    l->SetDBListeHeaderPanelGroesse(false, geaendert);
    EXPECT_EQ(l->kopfHoehe(), 30);
    l->Reinit_();
    EXPECT_EQ(l->panelHoehe(), int(std::nearbyint(40 * 0.85 * 0.75)));
    panel->browmax = true;
    l->Reinit_();
    EXPECT_EQ(l->panelHoehe(), 24);
    panel->browmax = false;
    // The short view: compact rows by the factor; its cells keep no header.
    panel->ChangebrLayout(ebrLayoutKurz);
    l->SetDefaultRowHeightFaktor(16, 1.0, 1.4);
    l->Reinit_();
    EXPECT_EQ(l->kopfHoehe(), 0);
    EXPECT_EQ(l->panelHoehe(), 22); // 16 x 1.4 = 22.4
}

// The four colour sets: the list views alternate from the first row, the current record in the mark colours, the
// cell under the mouse in the current colours; the short view like a chessboard; the thumbnails show the current
// record in the current colours. A set of zeros still shows its text; lines only when asked for.
TEST_F(BrowListeSpalten, CellsTakeTheirColourSetsByViewAndState)
{
    fuelle(40);
    ThpBrowDBListeCtrl* l = liste(500);
    const QColor a1(250, 240, 230), a2(200, 220, 240), cur(255, 255, 150), mark(40, 60, 120);
    const auto tc = [](const QColor& c) { return TColor(c.red() | (c.green() << 8) | (c.blue() << 16)); };
    int gefragt = 0;
    l->OnGetColors = [&] {
        ++gefragt;
        l->SetDBListeColor(tc(a1), 0, tc(Qt::red), tc(Qt::black), tc(a2), 0, tc(Qt::green), tc(Qt::black), tc(cur), 0,
                           tc(Qt::blue), tc(Qt::black), tc(mark), 0, tc(Qt::yellow), tc(Qt::white), false, false,
                           false);
    };
    panel->SetAndUpdateBrowser(2, eBrowRefExakt, true); // the current record in the list's second row
    l->LastIndexMouseover = 3;
    QImage b = bild(l);
    EXPECT_GE(gefragt, 1);
    EXPECT_TRUE(l->colorsuebergeben);
    const auto mitte = [&](int i) { return l->zellRect(i).center(); };
    EXPECT_EQ(pixel(b, 2, mitte(0).y()), a2);   // row 0: set 2
    EXPECT_EQ(pixel(b, 2, mitte(1).y()), mark); // the current record
    EXPECT_EQ(pixel(b, 2, mitte(2).y()), a2);   // row 2: set 2
    EXPECT_EQ(pixel(b, 2, mitte(3).y()), cur);  // under the mouse
    EXPECT_EQ(pixel(b, 2, mitte(4).y()), a2);
    EXPECT_EQ(pixel(b, 2, mitte(5).y()), a1); // row 5: set 1
    // The last pixel row of a cell is left to the list's ground; a line only with linienw, in the set's line colour.
    EXPECT_EQ(pixel(b, 2, l->zellRect(5).bottom()), QColor(Qt::white));
    l->OnGetColors = [&] {
        l->SetDBListeColor(tc(a1), 0, tc(Qt::red), tc(Qt::black), tc(a2), 0, tc(Qt::green), tc(Qt::black), tc(cur), 0,
                           tc(Qt::blue), tc(Qt::black), tc(mark), 0, tc(Qt::yellow), tc(Qt::white), false, true, false);
    };
    b = bild(l);
    EXPECT_EQ(pixel(b, 2, l->zellRect(5).bottom()), QColor(Qt::red));
    EXPECT_EQ(pixel(b, 2, l->zellRect(4).bottom()), QColor(Qt::green));

    // The short view: a chessboard of sets 1 and 2.
    l->OnGetColors = nullptr;
    panel->ChangebrLayout(ebrLayoutKurz);
    l->control()->resize(3 * 350 + 10, l->control()->height());
    l->ResizeBrow();
    ASSERT_GE(l->ColCount(), 2);
    ASSERT_GE(l->RowCount(), 2);
    panel->SetAndUpdateBrowser(40, eBrowRefExakt, true); // the current record off the first cells
    l->LastIndexMouseover = -1;
    const int cols = l->ColCount();
    b = bild(l);
    const auto farbeVon = [&](int i) { return pixel(b, l->zellRect(i).left() + 2, l->zellRect(i).top() + 2); };
    EXPECT_EQ(farbeVon(0), a1);        // row 0, column 0
    EXPECT_EQ(farbeVon(1), a2);        // row 0, column 1
    EXPECT_EQ(farbeVon(cols), a2);     // row 1, column 0
    EXPECT_EQ(farbeVon(cols + 1), a1); // row 1, column 1

    // The thumbnails: the current record in the current colours.
    panel->ChangebrLayout(ebrLayoutIcons);
    l->control()->resize(2 * 310 + 10, 2 * 220 + 10);
    l->ResizeBrow();
    panel->FirstPage();
    b = bild(l);
    EXPECT_EQ(farbeVon(0), cur);
    EXPECT_EQ(farbeVon(1), a1);

    // A colour set of zeros: black cells whose text is white, not lost.
    l->SetDBListeColor(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, false, false);
    panel->ChangebrLayout(ebrLayoutKurz);
    l->ResizeBrow();
    panel->FirstPage();
    b = bild(l);
    const QRect z = l->zellRect(1);
    int weiss = 0, schwarz = 0;
    for (int y = z.top(); y < z.bottom(); ++y)
        for (int x = z.left(); x < z.right(); ++x) {
            const QColor c = b.pixelColor(x, y);
            weiss += c.lightness() > 200 ? 1 : 0;
            schwarz += c == QColor(Qt::black) ? 1 : 0;
        }
    EXPECT_GT(schwarz, z.width() * z.height() / 2);
    EXPECT_GT(weiss, 10); // the text
}

// The list controllers of the newer look give the list the look's colour sets; the cell under the mouse takes the
// mark colour moved 60 % (to white on a light mark colour).
TEST_F(BrowListeSpalten, ControllersOfTheNewerLookGiveTheLooksColours)
{
    fuelle(20);
    ToSetups setups;
    setups.pv7erlaubt = true;
    ToLayout look;
    ToGrafik grafik;
    ScopedGlobal<ToSetups*> s(oSetups, &setups);
    ScopedGlobal<ToLayout*> lk(oLayout, &look);
    ScopedGlobal<ToGrafik*> gr(oGrafik, &grafik);
    neuesPanel();
    ASSERT_TRUE(panel->pv7);
    ThpBrowDBListeCtrl* l = panel->listeCtrl();
    ASSERT_TRUE(l->OnGetColors);
    panel->brLayoutListe1ItemWidth = 0;
    panel->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutListe1), ebrLayoutListe1);
    form->show();
    QApplication::processEvents();
    l->control()->grab();
    ASSERT_TRUE(l->colorsuebergeben);
    TColor b[4], p[4], li[4], f[4];
    vcl::TPenStyle st = vcl::TPenStyle::psSolid;
    const bool cur[4] = {false, false, true, false}, mk[4] = {false, false, false, true};
    const int nr[4] = {1, 2, 1, 1};
    for (int i = 0; i < 4; ++i) {
        b[i] = p[i] = li[i] = f[i] = 0;
        look.GetColorsGridRowDB(cur[i], false, mk[i], nr[i], b[i], p[i], li[i], f[i], st, false, false, 0, 0, 0);
    }
    EXPECT_EQ(l->farbeAllg1.brush, b[0]);
    EXPECT_EQ(l->farbeAllg2.brush, b[1]);
    EXPECT_EQ(l->farbeMark.brush, b[3]);
    EXPECT_EQ(l->farbeAllg1.font, f[0]);
    const bool dunkel = grafik.GetColorSchwarzWeiss_gc(b[3]) == clWhite;
    EXPECT_EQ(l->farbeCurrent.brush, grafik.GetColorProzent_gc(b[3], dunkel ? -60.0f : 60.0f));
    EXPECT_FALSE(l->linienw);
    EXPECT_FALSE(l->MitColorSpalte);
    // The painted rows: the first row in set 2, the current record (the first) in the mark colour.
    panel->SetAndUpdateBrowser(3, eBrowRefExakt, true);
    const QImage bild = l->control()->grab().toImage();
    EXPECT_EQ(bild.pixelColor(2, l->zellRect(0).center().y()), vcl::toQColor(b[1]));
    EXPECT_EQ(bild.pixelColor(2, l->zellRect(1).center().y()), vcl::toQColor(b[0]));
    EXPECT_EQ(bild.pixelColor(2, l->zellRect(2).center().y()), vcl::toQColor(b[3]));
}

// The band behind the sort column: in the columns that stand for the current key, in every cell of the list view;
// shaded on the current record; it follows the key; none without the setting or without a colour.
TEST_F(BrowListeSpalten, TheSortColumnsBandFollowsTheKey)
{
    fuelle(20);
    ToSetups setups;
    setups.Layout.MitSpaltenColorAllg = true;
    setups.Layout.SpaltenColor_ = 0x30C0F0; // a yellow
    ScopedGlobal<ToSetups*> s(oSetups, &setups);
    ThpBrowDBListeCtrl* l = liste(600);
    ASSERT_TRUE(l->MitColorSpalte); // from the layout setting
    panel->brLayoutListe1Ueberschrift = QStringLiteral(" ,100,10;Call,100,100,2;Name,100,120,3-12;Info,100,100;");
    panel->SetAndUpdateBrowser(1, eBrowRefExakt, true);
    const QColor band = vcl::toQColor(0x30C0F0);
    const QColor schatten = vcl::toQColor(ToGrafik().GetSchattenHSL(0x30C0F0, 0.8f));
    const auto zeile = [&](const QImage& b, int i, int x) { return b.pixelColor(x, l->zellRect(i).center().y()); };
    // Key 2: the band over the Call column (from 5 before it to 5 before its end), not over Name.
    QImage b = bild(l);
    EXPECT_EQ(zeile(b, 1, 10 - 5 + 1), band);
    EXPECT_EQ(zeile(b, 1, 10 + 100 - 5 - 1), band);
    EXPECT_NE(zeile(b, 1, 10 + 100 + 20), band);
    EXPECT_EQ(zeile(b, 0, 10), schatten); // the current record
    // The band's last row is lighter.
    EXPECT_EQ(b.pixelColor(20, l->zellRect(1).bottom() - 1),
              vcl::toQColor(ToGrafik().GetColorProzent_gc(0x30C0F0, 30)));
    // Key 3 (the Name column stands for keys 3 and 12): the band moves; key 12 as well; key 1 shows none.
    panel->SetKeyNr(3);
    b = bild(l);
    EXPECT_NE(zeile(b, 1, 20), band);
    EXPECT_EQ(zeile(b, 1, 10 + 100 + 20), band);
    panel->SetKeyNr(12);
    b = bild(l);
    EXPECT_EQ(zeile(b, 1, 10 + 100 + 20), band);
    panel->SetKeyNr(1);
    b = bild(l);
    EXPECT_NE(zeile(b, 1, 20), band);
    EXPECT_NE(zeile(b, 1, 10 + 100 + 20), band);
    // Without a colour or without the setting: none.
    panel->SetKeyNr(2);
    setups.Layout.SpaltenColor_ = 0;
    b = bild(l);
    EXPECT_NE(zeile(b, 1, 20), QColor(Qt::black));
    setups.Layout.SpaltenColor_ = 0x30C0F0;
    l->MitColorSpalte = false;
    b = bild(l);
    EXPECT_NE(zeile(b, 1, 20), band);
}

// The cells under the rubber band: those overlapping the current band marked, those overlapping only the enclosing
// band unmarked; a list narrower than a cell still has its one column of cells.
TEST_F(BrowListeSpalten, CellsUnderTheRubberBand)
{
    fuelle(60);
    ThpBrowDBListeCtrl* l = liste(600);
    panel->ChangebrLayout(ebrLayoutKurz);
    l->control()->resize(3 * 350 + 10, 400);
    l->ResizeBrow();
    panel->FirstPage();
    const int cols = l->ColCount();
    ASSERT_EQ(cols, 3);
    const QRect z0 = l->zellRect(0), z1 = l->zellRect(1), z4 = l->zellRect(cols + 1);
    // The current band over cells 0 and 1, the enclosing one reaching into the second row.
    l->ErstelleArrMarkierungImBereich(z0.left() + 5, z0.top() + 5, z4.left() + 5, z4.top() + 5, z0.left() + 5,
                                      z0.top() + 5, z1.left() + 5, z1.top() + 5);
    std::map<int, bool> soll{{0, true}, {1, true}, {cols, false}, {cols + 1, false}};
    std::map<int, bool> ist;
    for (const TZellenArrayCtrl& c : l->arrMarkierung) {
        ist[c.index] = c.mark;
        EXPECT_EQ(c.hrowID, panel->gridCtrl()->dataSet().idAt(l->oben() + c.index));
    }
    EXPECT_EQ(ist, soll);
    // Narrower than a cell: one column of cells, no division by nothing.
    l->control()->resize(100, 400);
    l->ResizeBrow();
    ASSERT_EQ(l->ColCount(), 1);
    l->ErstelleArrMarkierungImBereich(0, 0, 99, 399, 0, 0, 50, l->zellRect(0).bottom());
    ASSERT_FALSE(l->arrMarkierung.empty());
    EXPECT_TRUE(l->arrMarkierung[0].mark);
    EXPECT_EQ(l->arrMarkierung[0].index, 0);
    // An empty table: nothing.
    sql(QStringLiteral("DELETE FROM LISTE"));
    panel->SetAndUpdateBrowser(0, eBrowRefErste, true);
    l->ErstelleArrMarkierungImBereich(0, 0, 99, 399, 0, 0, 99, 399);
    EXPECT_TRUE(l->arrMarkierung.empty());
}
