// Form layout by look, the per-control look pass, title bar and subtitle strip, bottom panel and list-window
// layout. Set TAVREL_SCREENSHOT_DIR to keep pictures of a demo form in both looks.
#include "core/ToSetups.h"
#include "platform/AlignLayout.h"
#include "platform/VclControls.h"
#include "support/ScopedGlobal.h"
#include "ui/Bildressourcen.h"
#include "ui/BrowPanel.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/SRGrad.h"
#include "ui/UiHooks.h"
#include "ui/Winskal.h"
#include "ui/hpBitBtn.h"
#include "ui/hpForm.h"
#include "ui/hpPanel.h"

#include <QDir>
#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Installs real settings, layout, scaling and graphics objects as the globals for each test, with
// the UI hooks reset before and after.
struct LayoutTest : ::testing::Test
{
    ToSetups setups;
    ToLayout layout;
    ToWinskal winskal;
    ToGrafik grafik;
    // Declared after the objects they point at, so they are destroyed first and restore the
    // globals while those objects still exist.
    ScopedGlobal<ToSetups*> setupsGlobal{oSetups, &setups};
    ScopedGlobal<ToLayout*> layoutGlobal{oLayout, &layout};
    ScopedGlobal<ToWinskal*> winskalGlobal{oWinskal, &winskal};
    ScopedGlobal<ToGrafik*> grafikGlobal{oGrafik, &grafik};
    // The screenSize hook reads this at each call, so a test can change the monitor height between
    // layouts.
    int screenHoehe = 1080;
    bool pv5 = false;
    void SetUp() override
    {
        uihooks::resetDefaults();
        // Captures this, so each test switches the look just by setting pv5.
        uihooks::layoutPv5 = [this] { return pv5; };
        uihooks::screenSize = [this](const QWidget*) { return QSize(1920, screenHoehe); };
        uihooks::desktopSize = [] { return QSize(3840, 2160); };
    }
    // Resets the hooks so that no lambda capturing this outlives the fixture.
    void TearDown() override { uihooks::resetDefaults(); }
    // Sets the dpi the scaling object reads through dpiQuelle and clears Bildschirmaufloesung.
    // BottomPanelHeights uses 96 and 144.
    void dpi(int d)
    {
        winskal.dpiQuelle = [d] { return d; };
        winskal.Bildschirmaufloesung = 0;
    }
    // Creates a named panel through the form at (0,0) with width 400 and height h. A tag of 0
    // leaves the panel untagged, while NamedPanelsInBothLooks passes 10010 and 10004.
    static ThpPanel* panel(ThpForm& f, QWidget* parent, const char* name, int h, int tag = 0)
    {
        auto* p = f.Create<ThpPanel>(parent);
        p->setObjectName(name);
        p->setGeometry(0, 0, 400, h);
        if (tag) vcl::setTag(p, tag);
        return p;
    }
};

} // namespace

// Any nonzero settings byte (1, 2 or 255) selects the newer look, and 0 selects the classic one.
// layoutTK5 stays false throughout.
TEST_F(LayoutTest, LookSwitchFollowsTheSettingsByteAndTheSiblingLookNever)
{
    uihooks::layoutPv5 = [this] { return setups.Layout.Layoutpv5_intern != 0; };
    for (int b : {0, 1, 2, 255}) {
        setups.Layout.Layoutpv5_intern = std::uint8_t(b);
        EXPECT_EQ(layout.layoutPv5(), b != 0) << b;
        EXPECT_FALSE(layout.layoutTK5());
    }
}

TEST_F(LayoutTest, ButtonBarsByLook)
{
    struct Fall
    {
        bool pv5;
        int hoehe, erwartet;
    };
    // The classic look keeps a bar height of 40. The newer look raises 40 to 57 but keeps 70.
    for (const Fall& c : {Fall{false, 40, 40}, Fall{true, 40, 57}, Fall{true, 70, 70}}) {
        pv5 = c.pv5;
        ThpForm f;
        f.resize(400, 300);
        ThpPanel* pv4 = panel(f, &f, "PanelButtonsPv4", c.hoehe);
        // Hidden beforehand, so the check below shows the layout shows this bar. The old-style bar
        // is hidden instead.
        pv4->hide();
        ThpPanel* pv3 = panel(f, &f, "panelbuttonsPV3", 30);
        layout.FormLayout(&f, true);
        EXPECT_EQ(pv4->height(), c.erwartet) << c.pv5 << " " << c.hoehe;
        EXPECT_EQ(vcl::Align(pv4), vcl::TAlign::alBottom);
        EXPECT_FALSE(pv4->isHidden());
        EXPECT_EQ(pv4->y() + pv4->height(), f.height()); // sits at the bottom
        EXPECT_TRUE(pv3->isHidden());
    }
}

TEST_F(LayoutTest, NamedPanelsInBothLooks)
{
    for (bool look : {false, true}) {
        pv5 = look;
        ThpForm f;
        f.setWindowTitle("Einstellungen");
        f.resize(500, 400);
        ThpPanel* caption = panel(f, &f, "panelCaption", 30);
        auto* lc = f.Create<QLabel>(caption);
        lc->setObjectName("lCaption1");
        lc->setText("Eigene Daten");
        ThpPanel* caption1 = panel(f, &f, "panelCaption1", 30);
        // Tag 10010 marks the panel that fills the client area in the newer look. Tag 10004 marks
        // a subtitle strip, whose label is moved to x 0 and recoloured.
        ThpPanel* allg = panel(f, &f, "irgendwas", 100, 10010);
        ThpPanel* sub = panel(f, &f, "unter", 20, 10004);
        sub->move(40, 200);
        auto* subLabel = f.Create<QLabel>(sub);
        subLabel->setText("Bereich");
        subLabel->move(30, 2);
        layout.FormLayout(&f, true);

        // These colours are the same in both looks.
        EXPECT_EQ(allg->Color(), setups.Layout.EingPanelColor_gc);
        EXPECT_EQ(vcl::FontColor(allg), setups.Layout.EingSchriftColor_gc);
        EXPECT_EQ(vcl::Color(&f), setups.Layout.HGColorEingFenster_gc);
        EXPECT_EQ(caption1->Color(), setups.Layout.EingCaptionPanelColor_gc);
        if (!look) {
            EXPECT_EQ(vcl::Align(allg), vcl::TAlign::alNone);
            EXPECT_FALSE(caption1->isHidden());
            EXPECT_EQ(caption->height(), 30);
            EXPECT_EQ(f.windowTitle(), "Einstellungen");
            EXPECT_EQ(subLabel->x(), 30);
        } else {
            EXPECT_EQ(vcl::Align(allg), vcl::TAlign::alClient);
            EXPECT_TRUE(caption1->isHidden());
            // In the newer look the caption grows from 30 to 40, the title comes from lCaption1
            // and the window title is cleared.
            EXPECT_EQ(caption->height(), 40);
            EXPECT_EQ(vcl::Align(caption), vcl::TAlign::alTop);
            EXPECT_EQ(layout.LastGradientLabel->text(), "Eigene Daten");
            EXPECT_TRUE(f.windowTitle().isEmpty());
            // the panel with tag 10010 fills what the title leaves
            EXPECT_EQ(allg->y(), caption->y() + caption->height());
            EXPECT_EQ(subLabel->x(), 0);
            EXPECT_EQ(vcl::FontColor(subLabel), grafik.GetColorProzent_gc(setups.Layout.HGColorEingFenster_gc, -60));
        }
    }
}

// Default buttons come first in the tab order: d, created last, gets 0, and b gets 1. The
// non-default buttons come after both.
TEST_F(LayoutTest, DefaultButtonsComeFirstInTabOrder)
{
    ThpForm f;
    auto* a = f.Create<ThpBitBtn>(&f);
    auto* b = f.Create<ThpBitBtn>(&f);
    auto* c = f.Create<ThpBitBtn>(&f);
    auto* d = f.Create<ThpBitBtn>(&f);
    b->setDefault(true);
    d->setDefault(true);
    layout.FormLayout(&f, false);
    EXPECT_EQ(vcl::TabOrder(d), 0);
    EXPECT_EQ(vcl::TabOrder(b), 1);
    EXPECT_GT(vcl::TabOrder(a), 1);
    EXPECT_GT(vcl::TabOrder(c), 1);
}

TEST_F(LayoutTest, TitleOnAGivenPanelAndOnANewOne)
{
    pv5 = true;
    ThpForm f;
    f.setWindowTitle("Fenster");
    f.resize(500, 300);
    ThpPanel* p = panel(f, &f, "panelCaption", 25);
    auto* alt = f.Create<QLabel>(p);
    alt->setText("alt");
    auto* lc = f.Create<QLabel>(&f);
    lc->setObjectName("lCaption1");
    lc->setText("Titel aus lCaption1");
    // The given panel becomes a top-aligned title bar 40 high. Its old label is hidden, and the
    // new title label is placed at (16,8).
    layout.ErstelleTitelGradientenPv5(&f, p, false, false, true, false);
    EXPECT_EQ(layout.LastGradientPanel, p);
    EXPECT_EQ(p->height(), 40);
    EXPECT_EQ(vcl::Align(p), vcl::TAlign::alTop);
    EXPECT_TRUE(alt->isHidden());
    QList<TSRGradient*> strips = p->findChildren<TSRGradient*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(strips.size(), 2);
    // The child order is not relied on; the client-aligned strip is the lower one.
    if (vcl::Align(strips[0]) == vcl::TAlign::alClient) std::swap(strips[0], strips[1]); // upper strip first
    // The upper strip is 13 high at y 10, so it covers y 10 to 22 of the 40-high bar.
    EXPECT_EQ(strips[0]->height(), 13);
    EXPECT_EQ(strips[0]->y(), 10);
    const TColor H = setups.Layout.EingCaptionPanelColor_gc;
    // Both strips are the caption colour lightened: the upper runs from 80 % to 25 %, and the
    // lower starts at 40 %.
    EXPECT_EQ(strips[0]->StartColor(), grafik.GetColorProzent_gc(H, 80));
    EXPECT_EQ(strips[0]->EndColor(), grafik.GetColorProzent_gc(H, 25));
    EXPECT_EQ(strips[1]->StartColor(), grafik.GetColorProzent_gc(H, 40));
    QLabel* l = layout.LastGradientLabel;
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->text(), "Titel aus lCaption1");
    EXPECT_EQ(l->pos(), QPoint(16, 8));
    EXPECT_EQ(l->font().family(), "Segoe UI");
    EXPECT_EQ(l->font().pointSize(), 14);
    EXPECT_TRUE(f.windowTitle().isEmpty());

    ThpForm g;
    g.setWindowTitle("Ohne Panel");
    g.resize(500, 300);
    // Without a panel, a new top-aligned panel the full 500 width of the form is made. With no
    // lCaption1 label, its label takes the window title and sits at x 20.
    layout.ErstelleTitelGradientenPv5(&g, nullptr, false, false, true, false);
    ThpPanel* neu = layout.LastGradientPanel;
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->parentWidget(), &g);
    EXPECT_EQ(vcl::Align(neu), vcl::TAlign::alTop);
    EXPECT_EQ(neu->width(), 500);
    EXPECT_EQ(layout.LastGradientLabel->x(), 20);
    EXPECT_EQ(layout.LastGradientLabel->text(), "Ohne Panel");
}

// Checks the full-page title: the first, empty label is passed over and l2's text is used. The bar
// becomes 60 high with its strips hidden, and the window title is kept.
TEST_F(LayoutTest, FullPageTitleTakesTheFirstCaptionAndThePicture)
{
    TFormBildressourcen res;
    ScopedGlobal<TFormBildressourcen*> bilder(oBildressourcen, &res);
    ThpForm f;
    f.setWindowTitle("Hauptfenster");
    f.resize(700, 400);
    ThpPanel* p = panel(f, &f, "panelCalllIstoben", 50);
    f.Create<QLabel>(p);
    auto* l2 = f.Create<QLabel>(p);
    l2->setText("Contest-Logs");
    layout.ErstelleTitelGradientenPv5(&f, p, false, true, false, false);
    EXPECT_EQ(p->height(), 60);
    EXPECT_EQ(f.windowTitle(), "Hauptfenster");
    for (TSRGradient* g : p->findChildren<TSRGradient*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(g->isHidden());
    QLabel* l = layout.LastGradientLabel;
    EXPECT_EQ(l->text(), "Contest-Logs");
    EXPECT_EQ(l->font().pointSize(), 20);
    // The title label sits on a paint panel with the side pattern, next to the picture label.
    auto* malflaeche = qobject_cast<ThpPaintPanel*>(l->parentWidget());
    ASSERT_NE(malflaeche, nullptr);
    EXPECT_EQ(malflaeche->Muster, enumPaintPanelMuster::ePaintPSeiten);
    QLabel* bild = nullptr;
    for (QLabel* k : malflaeche->findChildren<QLabel*>())
        if (k != l) bild = k;
    ASSERT_NE(bild, nullptr);
    ASSERT_FALSE(bild->pixmap().isNull());
    // The picture is at x 30 with its bottom on the bar's 60. The title starts 16 to the right of
    // the picture and ends 2 above the bar's bottom.
    EXPECT_EQ(bild->x(), 30);
    EXPECT_EQ(bild->y(), 60 - bild->height());
    EXPECT_EQ(l->x(), bild->x() + bild->width() + 16);
    EXPECT_EQ(l->y(), p->height() - l->height() - 2);
}

TEST_F(LayoutTest, FullPageTitleInAHiddenBarIsSizedWhenTheBarShows)
{
    TFormBildressourcen res;
    ScopedGlobal<TFormBildressourcen*> bilder(oBildressourcen, &res);
    // The same title on a shown bar and on a bar the window hides: once both show, they stand alike.
    QLabel* titel[2] = {};
    int unten[2] = {};
    // Both forms stay alive until the end, so the two titles can be compared once both are shown.
    std::unique_ptr<ThpForm> fenster[2];
    for (int versteckt : {0, 1}) {
        fenster[versteckt] = std::make_unique<ThpForm>();
        ThpForm& f = *fenster[versteckt];
        f.resize(700, 400);
        ThpPanel* p = panel(f, &f, "panelCalllIstoben", 50);
        auto* l = f.Create<QLabel>(p);
        l->setText("Contest-Logs");
        if (versteckt) p->hide();
        layout.ErstelleTitelGradientenPv5(&f, p, false, true, false, false);
        titel[versteckt] = layout.LastGradientLabel;
        // Taken right after styling: the title's expected bottom edge, 2 above the bar's bottom.
        unten[versteckt] = p->height() - 2;
        if (versteckt) {
            // Not measured while hidden: the large font is not needed yet.
            EXPECT_NE(titel[1]->size(), titel[1]->sizeHint());
            p->show();
        }
        f.show();
    }
    for (QLabel* l : titel) {
        EXPECT_EQ(l->size(), l->sizeHint());
        EXPECT_EQ(l->font().pointSize(), 20);
    }
    EXPECT_EQ(titel[1]->geometry(), titel[0]->geometry());
    // The label that was hidden during styling still ends at the bottom edge computed for it.
    EXPECT_EQ(titel[1]->y() + titel[1]->height(), unten[1]);
}

TEST_F(LayoutTest, TitleLabelOnWhiteIsDarkGreyAndSubtitleStrip)
{
    // On a white caption the title label gets black lightened by 10 %. The next check makes sure
    // that colour differs from plain black, so the comparison proves something.
    setups.Layout.EingCaptionPanelColor_gc = clWhite;
    ThpForm f;
    f.resize(400, 200);
    ThpPanel* p = panel(f, &f, "t", 30);
    p->setColor(clWhite);
    layout.ErstelleTitelGradientenPv5(&f, p, false, false, true, false);
    EXPECT_EQ(vcl::FontColor(layout.LastGradientLabel), grafik.GetColorProzent_gc(clBlack, 10));
    EXPECT_NE(grafik.GetColorProzent_gc(clBlack, 10), clBlack);

    // A subtitle strip at x 5 with width 300 moves to x 15 with width 290, so its right edge stays
    // at 305. It is 30 high with a label and 20 without one, and it takes its parent's colour.
    for (bool mitLabel : {false, true}) {
        ThpPanel* s = panel(f, &f, "s", 20);
        s->setGeometry(5, 50, 300, 20);
        if (mitLabel) f.Create<QLabel>(s)->setText("Unter");
        layout.ErstelleUntertitelPv5(&f, s, true);
        EXPECT_EQ(s->x(), 15);
        EXPECT_EQ(s->width(), 290);
        EXPECT_EQ(s->height(), mitLabel ? 30 : 20);
        EXPECT_TRUE(s->ParentColor());
    }
}

// With the layout font Segoe UI, bold Arial becomes the unbolded Semibold face. Bold italic Arial
// becomes bold italic Segoe UI. Bold Tahoma is left alone unless it is static text. Plain Arial
// takes Segoe UI.
TEST_F(LayoutTest, LookPassFontRules)
{
    setups.Layout.FontName = "Segoe UI";
    ThpForm f;
    auto mk = [&](QLabel* l, const char* family, bool bold, bool italic) {
        QFont fo(family);
        fo.setPointSize(9);
        fo.setBold(bold);
        fo.setItalic(italic);
        l->setFont(fo);
        return l;
    };
    QLabel* boldArial = mk(f.Create<QLabel>(&f), "Arial", true, false);
    QLabel* boldItalicArial = mk(f.Create<QLabel>(&f), "Arial", true, true);
    QLabel* boldOther = mk(f.Create<QLabel>(&f), "Tahoma", true, false);
    QLabel* boldStatic = mk(f.Create<vcl::TStaticText>(&f), "Tahoma", true, false);
    QLabel* plainArial = mk(f.Create<QLabel>(&f), "Arial", false, false);
    layout.FormPv4(&f, true, false, true, nullptr);
    EXPECT_EQ(boldArial->font().family(), "Segoe UI Semibold");
    EXPECT_FALSE(boldArial->font().bold());
    EXPECT_EQ(boldItalicArial->font().family(), "Segoe UI");
    EXPECT_TRUE(boldItalicArial->font().bold());
    EXPECT_TRUE(boldItalicArial->font().italic());
    EXPECT_EQ(boldOther->font().family(), "Tahoma");
    EXPECT_TRUE(boldOther->font().bold());
    EXPECT_EQ(boldStatic->font().family(), "Segoe UI Semibold");
    EXPECT_FALSE(boldStatic->font().bold());
    EXPECT_EQ(plainArial->font().family(), "Segoe UI");
    EXPECT_EQ(f.font().family(), "Segoe UI");

    // another layout font: the controls keep "Arial", only the form takes the layout font
    setups.Layout.FontName = "Verdana";
    ThpForm g;
    QLabel* a = mk(g.Create<QLabel>(&g), "Arial", true, false);
    layout.FormPv4(&g, true, false, true, nullptr);
    EXPECT_EQ(a->font().family(), "Arial");
    EXPECT_TRUE(a->font().bold());
    EXPECT_EQ(g.font().family(), "Verdana");
}

// A width factor of 1.2 keeps the button margin at 4, while 1.25 raises it to 6. Widths and x
// scale by the factor, heights and y by 1.5, and row height is 1.2 times the font's line height.
TEST_F(LayoutTest, LookPassFactorsMarginsAndGrids)
{
    struct Fall
    {
        double wf;
        int erwarteteMarge;
    };
    setups.Layout.FontSize = 11;
    for (const Fall& c : {Fall{1.2, 4}, Fall{1.25, 6}}) {
        ThpForm f;
        f.resize(200, 100);
        f.Form_SkalFaktorFontFont = c.wf;
        f.Form_SkalFaktorFontWidth = c.wf;
        f.Form_SkalFaktorFontHeight = 1.5;
        auto* b = f.Create<ThpBitBtn>(&f);
        b->setGeometry(10, 10, 80, 30);
        b->setMargin(4);
        auto* t = f.Create<QTableWidget>(&f);
        t->setColumnCount(2);
        t->setColumnWidth(0, 100);
        layout.FormPv4(&f, true, false, true, nullptr);
        EXPECT_EQ(b->Margin(), c.erwarteteMarge) << c.wf;
        // nearbyint rounds to nearest, so 200 × 1.25 gives 250 and 200 × 1.2 gives 240.
        EXPECT_EQ(f.width(), int(std::nearbyint(200 * c.wf)));
        EXPECT_EQ(f.height(), 150);
        EXPECT_EQ(b->geometry(), QRect(int(std::nearbyint(10 * c.wf)), 15, int(std::nearbyint(80 * c.wf)), 45));
        EXPECT_EQ(t->columnWidth(0), int(std::nearbyint(100 * c.wf)));
        EXPECT_EQ(t->verticalHeader()->defaultSectionSize(),
                  int(std::nearbyint(QFontMetrics(t->font()).height() * 1.2)));
    }
}

TEST_F(LayoutTest, LookPassFitsSizeableFormsIntoTheDesktop)
{
    uihooks::desktopSize = [] { return QSize(1000, 800); };
    struct Fall
    {
        int breite;
        TFormBorderStyle rand;
        int erwartet;
    };
    // On a 1000-wide desktop a sizeable form of 960 is cut to 950, one of 940 is kept, and a
    // dialog keeps 960.
    for (const Fall& c : {Fall{960, TFormBorderStyle::bsSizeable, 950}, Fall{940, TFormBorderStyle::bsSizeable, 940},
                          Fall{960, TFormBorderStyle::bsDialog, 960}}) {
        ThpForm f;
        f.BorderStyle = c.rand;
        f.resize(c.breite, 300);
        layout.FormPv4(&f, true, false, true, nullptr);
        EXPECT_EQ(f.width(), c.erwartet) << c.breite;
    }
    // without autosize no control changes; own buttons get their automatic width
    setups.Layout.FontName = "Segoe UI";
    ThpForm g;
    auto* l = g.Create<QLabel>(&g);
    QFont fo("Arial");
    fo.setBold(true);
    l->setFont(fo);
    l->setGeometry(1, 2, 30, 40);
    auto* b = g.Create<ThpBitBtn>(&g);
    // With autosize off, the bold Arial label keeps its font and geometry, and the button still
    // gets an automatic width of 16.
    layout.FormPv4(&g, false, false, true, nullptr);
    EXPECT_EQ(l->font().family(), "Arial");
    EXPECT_EQ(l->geometry(), QRect(1, 2, 30, 40));
    EXPECT_EQ(b->hpautoWidth(), 16);
}

TEST_F(LayoutTest, BottomPanelHeights)
{
    struct Fall
    {
        int dpi, monitor, v;
        int hoehe, knopfTop, knopfHoehe;
    };
    // Each case gives dpi, monitor height, requested height, then the expected panel height,
    // button-panel top and button-panel height. At 144 dpi the top of 48 is 32 × 1.5.
    const Fall faelle[] = {
        {96, 1080, 120, 120, 32, 75},  // roomy monitor: unchanged
        {96, 768, 120, 80, 10, 70},    // low monitor: compact
        {96, 768, 170, 140, 32, 108},  // 170 on a compact form
        {96, 768, 180, 150, 10, 140},  // 180 on a compact form
        {96, 1080, 160, 160, 10, 115}, // 160 puts the buttons at 10 in any case
        {96, 1080, 130, 130, 10, 120}, // 130: at 10 and the height follows
        {96, 1080, 121, 121, 32, 89},  // 121 on an unscaled form stays at 32
        {144, 1080, 255, 210, 48, 162} // scaled form: s(170) becomes s(140)
    };
    for (const Fall& c : faelle) {
        // Set before the form is made, so the scaling and screen hooks report these values during
        // the layout.
        dpi(c.dpi);
        screenHoehe = c.monitor;
        ThpForm f;
        f.resize(600, 500);
        auto* unten = f.Create<ThpPaintPanel>(&f);
        auto* knoepfe = f.Create<ThpPaintPanel>(unten);
        layout.AnpassungPanelUnten(&f, c.v, unten, knoepfe);
        EXPECT_EQ(unten->height(), c.hoehe) << c.v << " " << c.monitor << " " << c.dpi;
        EXPECT_EQ(knoepfe->y(), c.knopfTop) << c.v << " " << c.monitor << " " << c.dpi;
        EXPECT_EQ(knoepfe->height(), c.knopfHoehe) << c.v << " " << c.monitor << " " << c.dpi;
    }
}

namespace {
// A browse panel as the look sees it.
class FakeBrow : public ThpBrowSchnittstelle
{
public:
    // A browse panel whose header, caption and footer lie on its own panel, with the sort label in
    // the header. The grid calls are empty except the border style, which is recorded.
    explicit FakeBrow(QWidget* parent)
        : panel(new ThpPanel(parent)), head(new ThpPanel(panel)), caption(new ThpPaintPanel(panel)),
          footer(new ThpPaintPanel(panel)), sort(new QLabel(head))
    {
    }
    ThpPanel* panel;
    ThpPanel* head;
    ThpPaintPanel* caption;
    ThpPaintPanel* footer;
    QLabel* sort;
    // Starts at bsSingle, so the layout's switch to bsNone is visible.
    TGridBorderStyle rand = TGridBorderStyle::bsSingle;
    ThpPanel* BrowPanel() override { return panel; }
    ThpPanel* HeadPanel() override { return head; }
    ThpPaintPanel* CaptionPanel() override { return caption; }
    // No grid background, search field or scaling form is offered, so the list-window layout must
    // run with these null.
    ThpPaintPanel* GridUntergrund() override { return nullptr; }
    ThpPaintPanel* FooterPanel() override { return footer; }
    QLabel* SortLabel() override { return sort; }
    QWidget* eSuchFeld() override { return nullptr; }
    void setEditorModus(bool) override {}
    void GridSetDefaultdrawing(bool) override {}
    void GridSetFontSettingsX(const QString&, int, unsigned) override {}
    void GridSetBorderstyle(TGridBorderStyle bs) override { rand = bs; }
    int GridColCount() override { return 0; }
    int GridColWidths(int, bool, bool) override { return 0; }
    void GridSetColwidths(int, int, bool, bool) override {}
    ThpForm* GetSkalForm() override { return nullptr; }
};
} // namespace

TEST_F(LayoutTest, ListWindowLayoutAroundABrowsePanel)
{
    ThpForm f;
    f.setWindowTitle("Contest-Logs");
    f.resize(800, 600);
    auto* alle = f.Create<ThpPanel>(&f);
    alle->setGeometry(0, 0, 800, 600);
    auto* oben = f.Create<ThpPanel>(alle);
    oben->setGeometry(0, 0, 800, 60);
    auto* lcap = f.Create<QLabel>(oben);
    lcap->setText("Contest-Logs");
    auto* unten = f.Create<ThpPaintPanel>(alle);
    unten->setGeometry(0, 480, 800, 120);
    auto* knoepfe = f.Create<ThpPaintPanel>(unten);
    auto* ok = f.Create<ThpBitBtn>(knoepfe);
    ok->sethpKind(bkOK);
    FakeBrow brow(alle);
    auto* go = f.Create<TSRGradient>(oben);
    auto* gu = f.Create<TSRGradient>(oben);
    auto* abstand = f.Create<QWidget>(alle);
    auto* b1 = f.Create<vcl::TBevel>(unten);
    auto* b2 = f.Create<vcl::TBevel>(unten);
    auto* rand = f.Create<ThpPaintPanel>(alle);
    rand->hide();
    layout.AnpassungLayoutBrow(&f, nullptr, alle, oben, unten, &brow, go, gu, b1, b2, lcap, abstand, knoepfe, 35, rand,
                               nullptr, nullptr, nullptr, true, false, 120);
    const TColor hg = setups.HintergrundColor_gc();
    EXPECT_EQ(alle->Color(), hg);
    EXPECT_EQ(alle->BevelOuter(), TPanelBevel::bvNone);
    // The grid is left without columns, its border removed, and the header and footer take the
    // browse colour of the newer look.
    EXPECT_TRUE(brow.freeohnespalten);
    EXPECT_EQ(brow.rand, TGridBorderStyle::bsNone);
    EXPECT_EQ(brow.head->Color(), setups.globBrowColorpv5_gc);
    EXPECT_EQ(brow.footer->Color(), setups.globBrowColorpv5_gc);
    EXPECT_EQ(brow.head->height(), 20);
    EXPECT_EQ(vcl::FontColor(brow.sort), grafik.GetColorSchwarzWeiss_gc(setups.globBrowColorpv5_gc));
    EXPECT_EQ(vcl::Align(brow.caption), vcl::TAlign::alClient);
    EXPECT_EQ(brow.caption->Muster, enumPaintPanelMuster::ePaintPSeiten);
    EXPECT_EQ(go->StartColor(), grafik.GetColorProzent_gc(hg, 50));
    EXPECT_EQ(gu->EndColor(), grafik.GetColorProzent_gc(hg, 50));
    EXPECT_EQ(vcl::FontColor(lcap), setups.Layout.UeberschriftColorKlassisch_gc);
    EXPECT_TRUE(abstand->isHidden());
    EXPECT_FALSE(rand->isHidden());
    EXPECT_EQ(rand->Muster, enumPaintPanelMuster::ePaintPSeitenHell);
    // the bottom area: its own height rules, the patterns and the button font against the panel colour
    EXPECT_EQ(unten->height(), 120);
    EXPECT_EQ(knoepfe->y(), 32);
    EXPECT_EQ(unten->Muster, enumPaintPanelMuster::ePaintPSeitenHell);
    // The OK button gets start-page background mode 2, and its font colour is black or white
    // against the button panel's colour.
    EXPECT_EQ(ok->zeigehauptuntergrund_startseiten, 2);
    EXPECT_EQ(ok->FontColor, grafik.GetColorSchwarzWeiss_gc(knoepfe->Color()));
    EXPECT_TRUE(b1->isHidden());
    // One strip stays on the bottom panel, and the first bevel is hidden.
    EXPECT_EQ(unten->findChildren<TSRGradient*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    // a full-page title on the top panel, which keeps the window title
    EXPECT_EQ(layout.LastGradientPanel, oben);
    EXPECT_EQ(layout.LastGradientLabel->text(), "Contest-Logs");
    EXPECT_EQ(f.windowTitle(), "Contest-Logs");
}

TEST_F(LayoutTest, ScreenshotsOfADemoFormInBothLooks)
{
    TFormBildressourcen res;
    ScopedGlobal<TFormBildressourcen*> bilder(oBildressourcen, &res);
    // An empty or unset variable means the pictures are only checked, not saved.
    const QString dir = qEnvironmentVariable("TAVREL_SCREENSHOT_DIR");
    for (bool look : {false, true}) {
        pv5 = look;
        ThpForm f;
        f.setWindowTitle("Eigene Daten");
        f.resize(480, 300);
        ThpPanel* caption = panel(f, &f, "panelCaption", 30);
        caption->setColor(setups.Layout.EingCaptionPanelColor_gc);
        vcl::setAlign(caption, vcl::TAlign::alTop);
        auto* lc = f.Create<QLabel>(caption);
        lc->setObjectName("lCaption1");
        lc->setText("Eigene Stationsdaten");
        lc->move(10, 6);
        ThpPanel* pv4 = panel(f, &f, "panelbuttonspv4", 40);
        pv4->setBevelOuter(TPanelBevel::bvNone);
        auto* ok = f.Create<ThpBitBtn>(pv4);
        ok->sethpKind(bkOK);
        ok->setGeometry(250, 5, 100, 30);
        auto* ab = f.Create<ThpBitBtn>(pv4);
        ab->sethpKind(bkCancel);
        ab->setGeometry(360, 5, 100, 30);
        ThpPanel* allg = panel(f, &f, "panelAllgemein", 200);
        allg->move(0, 30);
        auto* l = f.Create<QLabel>(allg);
        l->setText("Rufzeichen:");
        l->move(20, 70);
        layout.FormLayout(&f, true);
        f.show();
        const QImage bild = f.grab().toImage();
        // classic: the caption panel keeps its own colour; Pv5: the title bar's lower strip (caption colour
        // lightened by 40 %) shows at its left edge
        const TColor erwartet = look ? grafik.GetColorProzent_gc(setups.Layout.EingCaptionPanelColor_gc, 40)
                                     : vcl::ColorToRGB(setups.Layout.EingCaptionPanelColor_gc);
        // In the newer look y 35 lies below the upper strip (y 10 to 22) inside the 40-high bar,
        // so the pixel shows the lower strip.
        EXPECT_EQ(vcl::fromQColor(bild.pixelColor(2, look ? 35 : 2)), erwartet) << look;
        if (!dir.isEmpty()) bild.save(QDir(dir).filePath(look ? "formlayout_pv5.png" : "formlayout_klassisch.png"));
    }
}
