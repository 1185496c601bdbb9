// Colour arithmetic, readable text colour, gradient tables and drawing helpers.
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/UiHooks.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace vcl;

// Positive percentages move each channel towards white and negative ones towards black. From
// black, 50 gives 127 per channel (0x7F7F7F); from white, -10 gives 230 (0xE6E6E6).
TEST(GrafikProzent, MovesTowardsWhiteOrBlack)
{
    ToGrafik g;
    struct Fall
    {
        TColor c;
        float p;
        TColor erwartet;
    };
    // 0 returns the colour unchanged, while 100, 150 and -100 land exactly on white or black, so
    // percentages past the ends are clamped.
    const Fall faelle[] = {
        {0x000000, 50, 0x7F7F7F},  {0xFFFFFF, -10, 0xE6E6E6},  {0x123456, 0, 0x123456},  {0x123456, 150, 0xFFFFFF},
        {0x123456, 100, 0xFFFFFF}, {0x123456, -100, 0x000000}, {0x000000, 10, 0x191919}, {0x000000, 70, 0xB2B2B2},
        {0x000000, 90, 0xE5E5E5},  {0x000000, 60, 0x999999},   {0x000000, 20, 0x333333}, {0x808080, -50, 0x404040},
    };
    // The streamed colour and percentage name the failing case in the report.
    for (const Fall& f : faelle)
        EXPECT_EQ(g.GetColorProzent_gc(f.c, f.p), f.erwartet) << std::hex << f.c << " " << f.p;
    // system colours work on their current value
    EXPECT_EQ(g.GetColorProzent_gc(clBtnFace, 0), ColorToRGB(clBtnFace));
    EXPECT_EQ(g.GetColorProzent_tc(0x000000, 50), 0x7F7F7F);
}

// Text colour follows the sum of the three channels: 0x7F7F7F sums 381 and gets white, 0x808080
// sums 384 and gets black, and the 382/383 pair below pins the boundary between them.
TEST(GrafikSchwarzWeiss, ThresholdAndExceptions)
{
    ToGrafik g;
    EXPECT_EQ(g.GetColorSchwarzWeiss_gc(0x7F7F7F), clWhite);
    EXPECT_EQ(g.GetColorSchwarzWeiss_gc(0x808080), clBlack);
    EXPECT_EQ(g.GetColorSchwarzWeiss_gc(0x7F7F80), clWhite); // sum 382
    EXPECT_EQ(g.GetColorSchwarzWeiss_gc(0x7F8080), clBlack); // sum 383
    // All four get white text; 0xFE7B43 sums 444 and 0x0094F2 sums 390, both above the boundary,
    // so these colours are exceptions to the sum rule.
    for (TColor c : {0xFE7B43, 0xA97313, 0x40AE53, 0x0094F2})
        EXPECT_EQ(g.GetColorSchwarzWeiss_gc(c), clWhite);
}

// The factor weights the second colour: 0 returns the first colour, 1 the second.
TEST(GrafikMix, BlendsPerChannel)
{
    ToGrafik g;
    EXPECT_EQ(g.Mixcolor_gc(0x000000, 0xFFFFFF, 0), 0x000000);
    EXPECT_EQ(g.Mixcolor_gc(0x000000, 0xFFFFFF, 1), 0xFFFFFF);
    EXPECT_EQ(g.Mixcolor_gc(0x000000, 0x0000FF, 0.5f), 0x000080); // 127.5 to even
    // a grey shade keeps grey and scales lightness
    EXPECT_EQ(g.GetSchattenHSL(0x808080, 1.0f), 0x808080);
    // Half the factor halves every channel of a grey: 128 becomes 64.
    EXPECT_EQ(g.GetSchattenHSL(0x808080, 0.5f), 0x404040);
}

// The table has 256 entries. Top-down, it starts with two copies of the start colour and ends one
// step short of black; the up-left table is the same run reversed.
TEST(GrafikVerlauf, TablesInBothDirections)
{
    const auto T = ToGrafik::VerlaufTabelle(0x0000FF, 0x000000, TGradDirection::gdDownRight);
    EXPECT_EQ(T[0], 0x0000FF);
    EXPECT_EQ(T[1], 0x0000FF);
    EXPECT_EQ(T[255], 0x000001);
    const auto U = ToGrafik::VerlaufTabelle(0x0000FF, 0x000000, TGradDirection::gdUpLeft);
    EXPECT_EQ(U[255], 0x0000FF);
    EXPECT_EQ(U[254], 0x0000FF);
    EXPECT_EQ(U[0], 0x000001);
    // GetRValue reads the low byte, the one that is 0xFF in the start colour, and it must never
    // rise from one entry to the next.
    for (int i = 1; i < 256; ++i)
        EXPECT_LE(GetRValue(T[i]), GetRValue(T[i - 1]));
}

TEST(GrafikVerlauf, VerticalGradientPaintsBandsAndRestoresTheCanvas)
{
    QImage img(10, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    ToGrafik g;
    {
        TCanvas c(&img);
        c.Pen = {0x123456, 1, TPenStyle::psDash};
        c.Brush.Color = 0x654321;
        c.FontColor = 0x111111;
        // The right and bottom coordinates 9 and 255 are inclusive, so the 256 painted rows match
        // the 256 table entries.
        g.ZeichneVerlauf(c, 0x0000FF, 0x000000, 0, 0, 9, 255, TGradStyle::gsVertical, TGradDirection::gdDownRight, 1);
        // Pen, brush and font colour set before the call must read the same afterwards.
        EXPECT_EQ(c.Pen.Color, 0x123456);
        EXPECT_EQ(c.Pen.Style, TPenStyle::psDash);
        EXPECT_EQ(c.Brush.Color, 0x654321);
        EXPECT_EQ(c.FontColor, 0x111111);
    }
    const auto T = ToGrafik::VerlaufTabelle(0x0000FF, 0x000000, TGradDirection::gdDownRight);
    EXPECT_EQ(fromQColor(img.pixelColor(0, 0)), T[1]);
    EXPECT_EQ(fromQColor(img.pixelColor(9, 255)), T[255]);
    EXPECT_EQ(fromQColor(img.pixelColor(5, 256)), 0xFFFFFF); // nothing below the area
}

TEST(GrafikRectTransparent, IntensityZeroAndFull)
{
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::white);
    ToGrafik g;
    {
        TCanvas c(&img);
        // Intensity 0 leaves the white background; 255 paints the full colour.
        g.RectTransparent(c, Rect(1, 1, 3, 3), 0x0000FF, 0);
        g.RectTransparent(c, Rect(5, 5, 7, 7), 0x0000FF, 255);
    }
    EXPECT_EQ(fromQColor(img.pixelColor(2, 2)), 0xFFFFFF);
    EXPECT_EQ(fromQColor(img.pixelColor(7, 7)), 0x0000FF); // right and bottom edge included
    EXPECT_EQ(fromQColor(img.pixelColor(8, 8)), 0xFFFFFF);
}

TEST(GrafikHelpers, PolygonFilledWithoutOutline)
{
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::white);
    ToGrafik g;
    {
        TCanvas c(&img);
        // Fill 0x00FF00 with pen 0x000000: the corner pixel coming out in the fill colour shows
        // that no outline is drawn.
        g.Polygon_gc(c, QPolygon({QPoint(0, 0), QPoint(10, 0), QPoint(10, 10), QPoint(0, 10)}), 0x000000, 0x00FF00,
                     false, true);
    }
    {
        TCanvas c(&img);
        // A line from x 0 to 5 colours pixel 4 but leaves pixel 5 in the fill colour, so the end
        // point is not drawn.
        g.Line_gc(c, 0, 5, 5, 5, 0xFF0000);
    }
    EXPECT_EQ(fromQColor(img.pixelColor(0, 0)), 0x00FF00);
    EXPECT_EQ(fromQColor(img.pixelColor(4, 5)), 0xFF0000);
    EXPECT_EQ(fromQColor(img.pixelColor(5, 5)), 0x00FF00);
}

// With no style active, the colour switch returns the colour it is given and the panel colours are
// fixed values.
TEST(Themes, AnswersWithoutAnActiveStyle)
{
    ToLayout l;
    EXPECT_FALSE(l.UseThemes());
    EXPECT_EQ(l.ColorSwitch_gc(0x123456, "Grid", "Zelle"), 0x123456);
    EXPECT_EQ(l.Farbschema(), enumFarbschema::eFarbschemaStd);
    EXPECT_EQ(l.PV7GridFooterpanelColor(), 0x565657);
    EXPECT_EQ(l.PV7GridCaptionpanelColor(), 0xC9780C); // readable on white text, so unchanged
    // UseEditThemes is true only for a panel colour of exactly 0xFFFFFF; one step off gives false.
    uihooks::eingPanelColor = [] { return TColor(0xFFFFFF); };
    EXPECT_TRUE(l.UseEditThemes());
    uihooks::eingPanelColor = [] { return TColor(0xFFFFFE); };
    EXPECT_FALSE(l.UseEditThemes());
    // Puts the default hooks back so later tests do not see the replaced panel colour.
    uihooks::resetDefaults();
}

#include "core/Cp1252.h"
#include "support/ScopedGlobal.h"
#include "ui/Bildressourcen.h"
#include "ui/TitelBilder.h"

#include <QLabel>

// Titles are uppercased before the lookup. When several rules match, the last one wins, and no
// match gives an empty name.
TEST(TitelBilder, LastMatchingRuleWins)
{
    auto gross = [](const char* s) { return cp1252::upper(QString::fromUtf8(s)); };
    struct Fall
    {
        const char* titel;
        const char* bild;
    };
    const Fall faelle[] = {
        {"Satelliten", "imghauptsatwgross"},
        {"Logbuch: alle Einträge", "imghauptdiplomwgross"}, // rules 4 and 8: 8 wins
        {"Liste der Logbücher", "imghauptlistewgross"},
        {"DOK-Liste", "imghauptlistewgross"},
        {"Contest-Logs", "imghauptdiplomwgross"},
        {"Online-Update", "imghauptupdatewgross"},
        {"LogCheck für ausgewählte QSOs", "imghauptlogcheckwgross"},
        {"Label-Liste", "imghauptdruckenwgross"},
        {"Übersicht", "imghauptstatwgross"},
        {"Irgendwas", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TitelBildName(gross(f.titel)), QString::fromLatin1(f.bild)) << f.titel;

    TFormBildressourcen res;
    // oBildressourcen points at the local res while TitelBildZuCaption loads pixmaps from it.
    ScopedGlobal<TFormBildressourcen*> bilder(oBildressourcen, &res);
    QLabel img;
    TitelBildZuCaption(&img, nullptr, gross("Satelliten"));
    EXPECT_FALSE(img.pixmap().isNull());
    // The cache key tells whether the label's pixmap was replaced.
    const qint64 key = img.pixmap().cacheKey();
    TitelBildZuCaption(&img, nullptr, gross("Irgendwas")); // unchanged
    EXPECT_EQ(img.pixmap().cacheKey(), key);
}
