// Window scaling math and the base form.
#include "ui/Layout.h"
#include "ui/UiHooks.h"
#include "ui/Winskal.h"
#include "ui/hpForm.h"

#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {
struct Skal : ::testing::Test
{
    ToWinskal w;
    ThpForm f;
    void SetUp() override { uihooks::resetDefaults(); }
    void TearDown() override { uihooks::resetDefaults(); }
    void dpi(int d)
    {
        w.dpiQuelle = [d] { return d; };
        w.Bildschirmaufloesung = 0;
    }
};
} // namespace

// With no DPI override the scaler reports 96 DPI and mode none, so every conversion returns its
// input unchanged. This also holds for a null form asking for the font factor.
TEST_F(Skal, ProgramAnswersModeNoneAt96Dpi)
{
    EXPECT_EQ(w.SkalMode, enumSkalMode::eSkalModeNone);
    EXPECT_EQ(w.GlobFontScaleVonWindows, 1);
    EXPECT_EQ(w.getBildschirmAufloesung(), 96);
    EXPECT_FALSE(w.vergroessert());
    for (int i : {0, 1, 15, 333}) {
        EXPECT_EQ(w.Wert2Screenalt(true, i), i);
        EXPECT_EQ(w.Wert2ScreenX(i, &f, false, enumFontFaktor::eFontFaktorNo), i);
        EXPECT_EQ(f.Wert2ScreenX(i), i);
    }
    EXPECT_EQ(w.Wert2ScreenX(17, nullptr, false, enumFontFaktor::eFontFaktorFont), 17);
}

// At 144 DPI the ratio to 96 is 1.5, so 10 becomes 15 and 15 converts back to 10. Wert2Screenalt
// converts only outside Win10 mode and Wert2Screenalt2 only inside it; a false first argument
// leaves the value as it is.
TEST_F(Skal, ConversionsAt144Dpi)
{
    dpi(144);
    EXPECT_EQ(w.Wert2Screenalt(true, 10), 15);
    EXPECT_EQ(w.Screen2Wertalt(true, 15), 10);
    EXPECT_EQ(w.Wert2Screenalt(false, 10), 10);
    EXPECT_EQ(w.Wert2Screenalt2(true, 10), 10);
    // 3 × 1.5 = 4.5 becomes 4 because halves round to the even neighbour.
    EXPECT_EQ(w.Wert2Screenalt(true, 3), 4); // 4.5 to even
    w.SkalMode = enumSkalMode::eSkalModeWin10;
    EXPECT_EQ(w.Wert2Screenalt(true, 10), 10);
    EXPECT_EQ(w.Screen2Wertalt(true, 15), 15);
    EXPECT_EQ(w.Wert2Screenalt2(true, 10), 15);
    EXPECT_EQ(w.Screen2Wertalt2(true, 15), 10);
    w.SkalMode = enumSkalMode::eSkalModeNone;
    // font sizes on a form the platform scales stay; other values convert
    f.Scaled = true;
    // Passing true as the third argument keeps the value at 10 on a Scaled form, while false still
    // converts 10 to 15.
    EXPECT_EQ(w.Wert2ScreenX(10, &f, true, enumFontFaktor::eFontFaktorUndef), 10);
    EXPECT_EQ(w.Wert2ScreenX(10, &f, false, enumFontFaktor::eFontFaktorUndef), 15);
    EXPECT_EQ(w.Screen2WertX(15, &f, false, enumFontFaktor::eFontFaktorUndef), 10);
}

TEST_F(Skal, PercentFactorsTruncate)
{
    EXPECT_EQ(ToWinskal::ProzentFaktor(120), 125);
    EXPECT_EQ(ToWinskal::ProzentFaktor(144), 150);
    EXPECT_EQ(ToWinskal::ProzentFaktor(110), 114);
    EXPECT_EQ(ToWinskal::ProzentFaktor(96), 100);
}

// In the default mode a Scaled form makes Skal10 answer true and records Form_origscaled. In Win10
// mode the same form gives false.
TEST_F(Skal, Skal10RemembersScaled)
{
    f.Scaled = true;
    EXPECT_TRUE(w.Skal10(&f));
    EXPECT_TRUE(f.Form_origscaled);
    w.SkalMode = enumSkalMode::eSkalModeWin10;
    EXPECT_FALSE(w.Skal10(&f));
}

// A 500 × 900 dialog on a 1024 × 768 screen gets factor 79, so 900 × 0.79 = 711 and 500 × 0.79 =
// 395. The protocol hook receives the size before and after as "wsrf1" and "wsrf2".
TEST_F(Skal, RescaleShrinksATallFreeFormOnce)
{
    uihooks::screenSize = [](const QWidget*) { return QSize(1024, 768); };
    QStringList prot;
    uihooks::protokollZeile = [&](const QString& s) { prot << s; };
    f.BorderStyle = TFormBorderStyle::bsDialog;
    f.resize(500, 900);
    w.RescaleForm(&f);
    EXPECT_EQ(f.Form_SkalFaktorRescale, 79);
    EXPECT_EQ(f.height(), 711);
    EXPECT_EQ(f.width(), 395);
    EXPECT_EQ(prot.value(0), "wsrf1:500 900");
    EXPECT_EQ(prot.value(1), "wsrf2:395 711");
    // After the form is set back to its old size, a second RescaleForm leaves it at 900 high.
    f.resize(500, 900);
    w.RescaleForm(&f);
    EXPECT_EQ(f.height(), 900); // shrunk only once
    // a sizeable form is not fitted
    ThpForm g;
    g.BorderStyle = TFormBorderStyle::bsSizeable;
    g.resize(500, 900);
    w.RescaleForm(&g);
    EXPECT_EQ(g.height(), 900);
}

// On a 1920 × 1080 screen a form grows only while layoutPv5 answers true. Its factor 115 turns 300
// into 345.
TEST_F(Skal, RescaleEnlargesInThePv5LookOnly)
{
    uihooks::screenSize = [](const QWidget*) { return QSize(1920, 1080); };
    f.BorderStyle = TFormBorderStyle::bsDialog;
    f.resize(400, 300);
    w.RescaleForm(&f);
    EXPECT_EQ(f.height(), 300);
    uihooks::layoutPv5 = [] { return true; };
    w.RescaleForm(&f);
    EXPECT_EQ(f.Form_SkalFaktorRescale, 115);
    EXPECT_EQ(f.height(), 345);
    ThpForm klein;
    klein.BorderStyle = TFormBorderStyle::bsDialog;
    // At 115 % a 100-pixel form would gain only 15 pixels. It keeps its size and its factor stays
    // 0.
    klein.resize(100, 100); // gains only 15 pixels: unchanged
    w.RescaleForm(&klein);
    EXPECT_EQ(klein.height(), 100);
    EXPECT_EQ(klein.Form_SkalFaktorRescale, 0);
}

// At 96 DPI ScaleForm never changes the size. It returns false for an unscaled form, and true with
// Form_neuscaled set for a Scaled one.
TEST_F(Skal, ScaleFormAt96DpiOnlyFits)
{
    uihooks::screenSize = [](const QWidget*) { return QSize(1920, 1080); };
    f.Scaled = false;
    f.Form_warscaled = false;
    f.resize(300, 200);
    EXPECT_FALSE(w.ScaleForm(&f));
    EXPECT_EQ(f.size(), QSize(300, 200));
    f.Scaled = true;
    EXPECT_TRUE(w.ScaleForm(&f));
    EXPECT_TRUE(f.Form_neuscaled);
}

// At 120 DPI the factor 125 applies to the form and its child widgets. The form goes from 400 ×
// 200 to 500 × 250, and the child from (8, 8, 100, 20) to (10, 10, 125, 25).
TEST_F(Skal, ScaleFormAt120DpiScalesAFixedFormBy125)
{
    uihooks::screenSize = [](const QWidget*) { return QSize(1920, 1080); };
    dpi(120);
    f.Scaled = false;
    f.Form_warscaled = false;
    f.BorderStyle = TFormBorderStyle::bsDialog;
    f.resize(400, 200);
    auto* c = new QWidget(&f);
    c->setGeometry(8, 8, 100, 20);
    EXPECT_TRUE(w.ScaleForm(&f));
    EXPECT_EQ(f.size(), QSize(500, 250));
    EXPECT_EQ(c->geometry(), QRect(10, 10, 125, 25));
}

// The factors are the font size over 9 points, so a 12-point font gives 12/9. A false argument
// keeps a factor above 1. True recomputes it, and at 9 points that yields 1.0 and a false result.
// MultFontFaktor still returns 7 for 7 here.
TEST(BaseForm, FontFactor)
{
    ThpForm f;
    f.setFontSize(12);
    EXPECT_TRUE(f.BerechneFontFaktor(false));
    EXPECT_NEAR(f.Form_SkalFaktorFontFont, 12.0 / 9.0, 1e-12);
    EXPECT_NEAR(f.Form_SkalFaktorFontHeight, 12.0 / 9.0, 1e-12);
    f.setFontSize(9);
    EXPECT_TRUE(f.BerechneFontFaktor(false)); // already computed: unchanged
    EXPECT_NEAR(f.Form_SkalFaktorFontWidth, 12.0 / 9.0, 1e-12);
    EXPECT_FALSE(f.BerechneFontFaktor(true));
    EXPECT_EQ(f.Form_SkalFaktorFontFont, 1.0);
    f.setFontSize(12);
    EXPECT_TRUE(f.BerechneFontFaktor(false)); // a factor of 1 counts as not computed
    EXPECT_NEAR(f.Form_SkalFaktorFontFont, 12.0 / 9.0, 1e-12);
    EXPECT_EQ(f.MultFontFaktor(7, enumFontFaktor::eFontFaktorFont), 7);
}

// A delta of 360, three notches of 120, moves the bar one single step of 8 (100 to 92), not three
// steps. A delta of −120 moves it back by one step.
TEST(SmallHelpers, WheelScrollsOneIncrementPerMessage)
{
    QScrollArea box;
    auto* inhalt = new QWidget;
    inhalt->resize(100, 1000);
    box.setWidget(inhalt);
    box.resize(100, 100);
    box.verticalScrollBar()->setRange(0, 900);
    box.verticalScrollBar()->setSingleStep(8);
    box.verticalScrollBar()->setValue(100);
    bool handled = false;
    ToLayoutBasis::ScrollBoxMouseWheel(&box, 360, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(box.verticalScrollBar()->value(), 92);
    ToLayoutBasis::ScrollBoxMouseWheel(&box, -120, handled);
    EXPECT_EQ(box.verticalScrollBar()->value(), 100);
}

// The dialog hook is replaced, so no real dialog opens. On cancel the dialog was seeded with Arial
// 9, the colour was not offered, and all outputs keep their values.
TEST(SmallHelpers, FontDialogDefaultsAndCancel)
{
    ToLayout l;
    ThpForm f;
    QFont gesehen;
    bool farbeGefragt = true;
    hpSchriftDialogAnzeigen = [&](QFont& font, TColor&, bool mitFarbe, QWidget*) {
        gesehen = font;
        farbeGefragt = mitFarbe;
        return false;
    };
    QString name;
    int groesse = 0;
    TFontStyles stil = 0;
    TColor farbe = 0x123456;
    EXPECT_FALSE(l.SchriftDialog(name, groesse, stil, farbe, &f, false));
    EXPECT_EQ(gesehen.family(), "Arial");
    EXPECT_EQ(gesehen.pointSize(), 9);
    EXPECT_FALSE(farbeGefragt);
    EXPECT_TRUE(name.isEmpty());
    EXPECT_EQ(groesse, 0);
    EXPECT_EQ(farbe, 0x123456);

    // On acceptance the family, point size, bold style and colour chosen in the dialog are copied
    // into the four outputs.
    hpSchriftDialogAnzeigen = [&](QFont& font, TColor& c, bool, QWidget*) {
        font.setFamily("DejaVu Sans");
        font.setPointSize(14);
        font.setBold(true);
        c = 0x0000FF;
        return true;
    };
    EXPECT_TRUE(l.SchriftDialog(name, groesse, stil, farbe, &f, true));
    EXPECT_EQ(name, "DejaVu Sans");
    EXPECT_EQ(groesse, 14);
    EXPECT_EQ(stil, unsigned(TFontStyle::fsBold));
    EXPECT_EQ(farbe, 0x0000FF);
}
