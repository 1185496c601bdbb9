// Own panels (bevel colours, border colour, placement beside a dock control, shadows), the shadow darkening,
// the pattern painter, the control grid's hot panel and the gradient strip.
#include "support/ScopedGlobal.h"
#include "ui/Grafik.h"
#include "ui/SRGrad.h"
#include "ui/hpPanel.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
QImage bildVon(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
TColor px(const QImage& img, int x, int y)
{
    return vcl::fromQColor(img.pixelColor(x, y));
}
} // namespace

TEST(HpPanel, BevelColoursAndBorderColour)
{
    QWidget host;
    host.resize(200, 100);
    ThpPanel p(&host);
    p.setGeometry(10, 10, 80, 40);
    p.setColor(tcolor(0x00FF00));
    host.show();
    QImage b = bildVon(&p);
    // standard panel: raised bevel in the system colours around the panel colour
    EXPECT_EQ(px(b, 0, 0), vcl::ColorToRGB(clBtnHighlight));
    EXPECT_EQ(px(b, 79, 39), vcl::ColorToRGB(clBtnShadow));
    EXPECT_EQ(px(b, 40, 20), tcolor(0x00FF00));
    p.setLightColor(clRed);
    b = bildVon(&p);
    EXPECT_EQ(px(b, 0, 0), clRed);
    p.setBevelOuter(TPanelBevel::bvLowered);
    b = bildVon(&p);
    EXPECT_EQ(px(b, 79, 39), clRed); // lowered: light colour at the bottom right
    // a border colour removes the bevels and frames the panel with one pixel
    p.setBorderColor(clBlue);
    EXPECT_EQ(p.BevelOuter(), TPanelBevel::bvNone);
    EXPECT_EQ(p.BevelInner(), TPanelBevel::bvNone);
    b = bildVon(&p);
    EXPECT_EQ(px(b, 0, 0), clBlue);
    EXPECT_EQ(px(b, 79, 39), clBlue);
    EXPECT_EQ(px(b, 1, 1), tcolor(0x00FF00));
    p.setBorderColor(0);
    EXPECT_EQ(p.BevelOuter(), TPanelBevel::bvNone);
    b = bildVon(&p);
    EXPECT_NE(px(b, 0, 0), clBlue);
}

TEST(HpPanel, AnimOpenPlacement)
{
    QWidget host;
    host.resize(400, 300);
    QWidget dock(&host);
    dock.setGeometry(250, 250, 100, 20);
    host.show();
    struct Fall
    {
        enumAnimRichtung richtung, ausdehnung;
        QRect start;
        enumAnimRichtung erwartet;
        QRect ziel;
    };
    using R = enumAnimRichtung;
    const Fall faelle[] = {
        // no room below, room above: opens upwards, right edge on the dock's right edge, one pixel above it
        {R::eAnimRichtungNachUnten, R::eAnimRichtungNachLinks, QRect(250, 250, 120, 100), R::eAnimRichtungNachOben,
         QRect(230, 149, 120, 100)},
        // neither below nor above: shrinks to parent height - top - 50 and opens downwards
        {R::eAnimRichtungNachUnten, R::eAnimRichtungNachRechts, QRect(0, 200, 120, 250), R::eAnimRichtungNachUnten,
         QRect(250, 271, 120, 50)},
        // wider than the room right of the dock's left edge: moved left to the dock's right edge, never below 0
        {R::eAnimRichtungNachOben, R::eAnimRichtungNachRechts, QRect(0, 200, 180, 50), R::eAnimRichtungNachOben,
         QRect(170, 199, 180, 50)},
        {R::eAnimRichtungNachOben, R::eAnimRichtungNachRechts, QRect(0, 200, 450, 50), R::eAnimRichtungNachOben,
         QRect(0, 199, 400, 50)},
        // to the left of the dock, extending downwards from its top
        {R::eAnimRichtungNachLinks, R::eAnimRichtungNachUnten, QRect(200, 0, 100, 30), R::eAnimRichtungNachLinks,
         QRect(149, 250, 100, 30)},
    };
    for (const Fall& c : faelle) {
        ThpPanel p(&host);
        p.setGeometry(c.start);
        p.hide();
        p.AnimOpen(c.richtung, &dock, c.ausdehnung);
        EXPECT_EQ(p.animRichtung, c.erwartet);
        EXPECT_EQ(p.geometry(), c.ziel) << c.start.x() << "," << c.start.y() << " " << c.start.width();
        EXPECT_TRUE(p.isVisible());
        p.AnimClose();
        EXPECT_FALSE(p.isVisible());
    }
}

TEST(HpPanel, ShadowsFollowTheSystemSetting)
{
    QWidget host;
    host.resize(300, 200);
    host.show();
    {
        // the system reports drop shadows off: no shadow windows, and Shadow reads false afterwards
        ThpPanel p(&host);
        p.hide();
        p.setShadow(true);
        p.show();
        EXPECT_FALSE(p.Shadow());
        EXPECT_EQ(p.RShadow(), nullptr);
        EXPECT_EQ(p.BShadow(), nullptr);
    }
    ScopedGlobal<decltype(ThpPanel::systemSchattenAbfrage)> schatten(ThpPanel::systemSchattenAbfrage,
                                                                     [] { return std::optional<bool>(true); });
    for (int hoehe : {4, 5}) {
        ThpPanel p(&host);
        p.setGeometry(10, 10, 50, hoehe);
        p.hide();
        p.setShadow(true);
        p.show();
        ASSERT_NE(p.RShadow(), nullptr);
        EXPECT_EQ(p.RShadow()->isVisible(), hoehe > 4);
        if (hoehe > 4) {
            EXPECT_EQ(p.RShadow()->height(), 1);
            EXPECT_EQ(p.RShadow()->width(), 4);
        }
        EXPECT_TRUE(p.BShadow()->isVisible());
        EXPECT_EQ(p.BShadow()->geometry().size(), QSize(50, 4));
        p.hide();
        EXPECT_FALSE(p.BShadow()->isVisible());
    }
}

TEST(HpPanel, ShadowDarkensOnlyPixelsAboveLuminance57)
{
    int h, l, s;
    ColorRGBToHLS(vcl::RGB(61, 61, 61), h, l, s);
    EXPECT_EQ(l, 57);
    ColorRGBToHLS(vcl::RGB(62, 62, 62), h, l, s);
    EXPECT_EQ(l, 58);
    EXPECT_EQ(ColorHLSToRGB(160, 240, 0), clWhite);
    for (int grau : {61, 62}) {
        QImage img(4, 20, QImage::Format_RGB32);
        img.fill(QColor(grau, grau, grau));
        ThpShadowWindow::Abdunkeln(img, TControlSide::csRight);
        // row 1, column 0: amount (4 - 1) * 10 - 58 = -28
        const QColor c = img.pixelColor(0, 1);
        if (grau == 61) {
            EXPECT_EQ(c, QColor(61, 61, 61));
        } else {
            EXPECT_LT(c.red(), 62);
        }
        EXPECT_EQ(img.pixelColor(3, 0), QColor(grau, grau, grau)); // above the diagonal: untouched
    }
}

TEST(HpPanel, PainterDrawsNothingAndGridRepaintsOnlyForANewPanel)
{
    ThpPaintFkt fkt;
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int m = 0; m <= int(enumPaintPanelMuster::ePaintPSeitenAbgerundetHell); ++m)
        EXPECT_FALSE(fkt.Paint(enumPaintPanelMuster(m), enumThemaMusterID::eThemaMusterIDNone, nullptr, &img, nullptr,
                               nullptr, 0, 0));
    EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::white));

    ThpPaintDBCtrlGrid g;
    g.ColCount = 1;
    g.RowCount = 3;
    g.resize(100, 300);
    g.move(0, 0);
    QPoint cursor;
    ScopedGlobal<decltype(ThpPaintDBCtrlGrid::cursorPos)> maus(ThpPaintDBCtrlGrid::cursorPos,
                                                               [&] { return g.mapToGlobal(cursor); });
    cursor = QPoint(50, 50); // over panel 0, the focus panel
    g.DrawZeileUnterMouse(0, 0);
    EXPECT_EQ(g.invalidiert, 0);
    cursor = QPoint(50, 150); // over panel 1
    g.DrawZeileUnterMouse(0, 0);
    EXPECT_EQ(g.invalidiert, 1);
    EXPECT_EQ(g.GetPanelBounds(1), vcl::Rect(0, 100, 100, 200));
}

TEST(SRGradient, DefaultsStepWidthAndBuffering)
{
    QWidget host;
    host.resize(200, 200);
    TSRGradient g(&host);
    EXPECT_EQ(g.size(), QSize(100, 80));
    EXPECT_EQ(g.StartColor(), tcolor(0xFF0000));
    EXPECT_EQ(g.EndColor(), 0);
    host.show();
    const QImage b = bildVon(&g);
    EXPECT_GT(vcl::GetBValue(px(b, 50, 0)), 0xF0); // blue at the top
    EXPECT_EQ(px(b, 50, 0) & 0xFFFF, 0);
    EXPECT_LT(vcl::GetBValue(px(b, 50, 79)), 8); // nearly black at the bottom
    for (int s : {0, 11}) {
        g.setStepWidth(s);
        EXPECT_EQ(g.StepWidth(), 1);
    }
    g.setStepWidth(10);
    EXPECT_EQ(g.StepWidth(), 10);
    // a repaint at the same size copies; a new size renders once
    const int n = g.renderungen();
    bildVon(&g);
    EXPECT_EQ(g.renderungen(), n + 1); // the step width change renders anew once
    bildVon(&g);
    EXPECT_EQ(g.renderungen(), n + 1);
    g.resize(120, 40);
    bildVon(&g);
    bildVon(&g);
    EXPECT_EQ(g.renderungen(), n + 2);
    const auto tabelle = g.Farbtabelle();
    g.setStartColor(tcolor(0xFF0000)); // same value: nothing changes
    bildVon(&g);
    EXPECT_EQ(g.renderungen(), n + 2);
    EXPECT_EQ(g.Farbtabelle(), tabelle);
}
