// The own button, its glyph holder and the button pictures of the newer looks.
#include "support/ScopedGlobal.h"
#include "ui/Bildressourcen.h"
#include "ui/ButtonGlyph.h"
#include "ui/Layout.h"
#include "ui/UiHooks.h"
#include "ui/hpBitBtn.h"
#include "ui/hpBitBtnBilder.h"
#include "ui/hpForm.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vcl;

namespace {
// Text measurement for the layout tests: every caption, whatever its text, measures 40 by 13, so
// the expected positions below can be worked out by hand.
QSize fest40(const QString&, int)
{
    return QSize(40, 13);
}

// Builds a strip of two square cells of side zelle on a transparent background; each cell is
// filled with its colour only inside a 2-pixel transparent frame, so (10,10) shows the colour and
// (0,23) stays transparent.
QImage zweiZellen(int zelle, QColor a, QColor b)
{
    QImage img(zelle * 2, zelle, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 2; y < zelle - 2; ++y)
        for (int x = 2; x < zelle - 2; ++x) {
            img.setPixelColor(x, y, a);
            img.setPixelColor(zelle + x, y, b);
        }
    return img;
}
} // namespace

TEST(GlyphLayout, MarginAndSpacingRules)
{
    QPoint gp;
    TRect tb;
    // margin -1, spacing 4, glyph 24, caption 40, width 100
    TButtonGlyph::CalcButtonLayout(Rect(0, 0, 100, 35), QSize(24, 24), "Text", fest40, TButtonLayout::blGlyphLeft, -1,
                                   4, false, 0, gp, tb);
    // With margin -1 the glyph, the spacing and the caption are centred as one block:
    // (100-24-4-40)/2 = 16, caption left 16+24+4 = 44, glyph y (35-24+1)/2 = 6, caption top
    // (35-13+1)/2 = 11.
    EXPECT_EQ(gp, QPoint(16, 6));
    EXPECT_EQ(tb.Left, 44);
    EXPECT_EQ(tb.Top, 11);
    // both -1: (100 - 24 - 40) div 3 = 12
    TButtonGlyph::CalcButtonLayout(Rect(0, 0, 100, 35), QSize(24, 24), "Text", fest40, TButtonLayout::blGlyphLeft, -1,
                                   -1, false, 0, gp, tb);
    // Caption left is 12+24+12 = 48, since the free space is also used as the spacing.
    EXPECT_EQ(gp.x(), 12);
    EXPECT_EQ(tb.Left, 48);
    // margin set, spacing -1: (100 - 5 - 24 - 40) div 2 = 15
    TButtonGlyph::CalcButtonLayout(Rect(0, 0, 100, 35), QSize(24, 24), "Text", fest40, TButtonLayout::blGlyphLeft, 5,
                                   -1, false, 0, gp, tb);
    // The margin of 5 is kept, and the spacing absorbs the rest: 5+24+15 = 44.
    EXPECT_EQ(tb.Left, 5 + 24 + 15);
    // glyph right, and right-to-left swaps it back to the left
    TButtonGlyph::CalcButtonLayout(Rect(0, 0, 100, 35), QSize(24, 24), "Text", fest40, TButtonLayout::blGlyphRight, -1,
                                   4, false, 0, gp, tb);
    // Glyph right uses the same margin of 16 from the right edge: 100-16-24 = 60, and the caption
    // ends 4 pixels before it, at 60-4-40 = 16.
    EXPECT_EQ(gp.x(), 100 - 16 - 24);
    EXPECT_EQ(tb.Left, 60 - 4 - 40);
    TButtonGlyph::CalcButtonLayout(Rect(0, 0, 100, 35), QSize(24, 24), "Text", fest40, TButtonLayout::blGlyphRight, -1,
                                   4, true, 0, gp, tb);
    // The right-to-left flag mirrors blGlyphRight, so the glyph lands where the glyph-left case
    // put it.
    EXPECT_EQ(gp.x(), 16);
    // glyph on top, offset by the client origin
    TButtonGlyph::CalcButtonLayout(Rect(10, 20, 110, 100), QSize(24, 24), "Text", fest40, TButtonLayout::blGlyphTop, -1,
                                   4, false, 0, gp, tb);
    EXPECT_EQ(gp, QPoint(10 + 38, 20 + 20)); // x (100-24+1) div 2, y (80-24-4-13+1) div 2
    // The caption sits below the glyph: its y of 40, plus the glyph height 24, plus the spacing 4.
    EXPECT_EQ(tb.Top, 20 + 20 + 24 + 4);
    // a split-button arrow takes 17 pixels off the width
    TButtonGlyph::CalcButtonLayout(Rect(0, 0, 100, 35), QSize(24, 24), "Text", fest40, TButtonLayout::blGlyphLeft, -1,
                                   4, false, 17, gp, tb);
    // The usable width is 83, so the centred block starts at (83-24-4-40+1)/2 = 8.
    EXPECT_EQ(gp.x(), (83 - 24 - 4 - 40 + 1) / 2);
    // no caption: no spacing, empty caption rectangle
    TButtonGlyph::CalcButtonLayout(Rect(0, 0, 100, 35), QSize(24, 24), "", fest40, TButtonLayout::blGlyphLeft, -1, 4,
                                   false, 0, gp, tb);
    // Without a caption only the glyph is centred, at (100-24+1)/2 = 38.
    EXPECT_EQ(gp.x(), (100 - 24 + 1) / 2);
    EXPECT_EQ(tb.Width(), 0);
}

TEST(GlyphHolder, CellsPerStateAndNumberOfGlyphs)
{
    QWidget w;
    TButtonGlyph g(&w);
    g.setGlyph(zweiZellen(24, Qt::red, Qt::blue));
    // A 48-by-24 strip divides into two square cells, so two glyphs.
    EXPECT_EQ(g.NumGlyphs(), 2);
    const QImage up = g.StateImage(g.CreateButtonGlyph(TButtonState::bsUp, false, false));
    const QImage dis = g.StateImage(g.CreateButtonGlyph(TButtonState::bsDisabled, false, false));
    const QImage down = g.StateImage(g.CreateButtonGlyph(TButtonState::bsDown, false, false));
    EXPECT_EQ(up.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(dis.pixelColor(10, 10), QColor(Qt::blue));
    // Down has no third cell of its own, so the test expects the up cell.
    EXPECT_EQ(down.pixelColor(10, 10), QColor(Qt::red)); // fewer than 3 cells
    EXPECT_EQ(up.pixelColor(0, 23).alpha(), 0);          // transparent colour masked
    // inactive: the disabled cell, but the normal cell while the mouse is inside
    TButtonGlyph h(&w);
    h.setGlyph(zweiZellen(24, Qt::red, Qt::blue));
    // In the inactive look the disabled cell is drawn; the third argument true, as the mouse is
    // inside, brings back the normal cell.
    EXPECT_EQ(h.StateImage(h.CreateButtonGlyph(TButtonState::bsUp, true, false)).pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_EQ(h.StateImage(h.CreateButtonGlyph(TButtonState::bsUp, true, true)).pixelColor(10, 10), QColor(Qt::red));

    TButtonGlyph v(&w);
    v.setGlyph(QImage(64, 16, QImage::Format_ARGB32));
    // 64 by 16 splits into four square cells; a width of 100 is no whole multiple of 16, so the
    // earlier count stays.
    EXPECT_EQ(v.NumGlyphs(), 4);
    v.setGlyph(QImage(100, 16, QImage::Format_ARGB32));
    EXPECT_EQ(v.NumGlyphs(), 4); // not a whole multiple: unchanged
}

TEST(GlyphHolder, ListsAreSharedByCellSizeAndFreed)
{
    QWidget w;
    auto a = std::make_unique<TButtonGlyph>(&w);
    auto b = std::make_unique<TButtonGlyph>(&w);
    auto c = std::make_unique<TButtonGlyph>(&w);
    a->setGlyph(zweiZellen(24, Qt::red, Qt::blue));
    b->setGlyph(zweiZellen(24, Qt::green, Qt::blue));
    c->setGlyph(zweiZellen(32, Qt::red, Qt::blue));
    for (auto* g : {a.get(), b.get(), c.get()})
        g->CreateButtonGlyph(TButtonState::bsUp, false, false);
    // glyphCache is global: cells of equal size share one list, so the two 24-pixel holders fill
    // one list of 2 and the 32-pixel holder fills a second list.
    ASSERT_NE(glyphCache(), nullptr);
    EXPECT_EQ(glyphCache()->ListCount(), 2);
    EXPECT_EQ(glyphCache()->GetList(24, 24)->Count(), 2);
    // Freeing the only 32-pixel holder removes its list, and the list of the other cell size
    // stays.
    c.reset();
    EXPECT_EQ(glyphCache()->ListCount(), 1);
    a.reset();
    b.reset();
    EXPECT_EQ(glyphCache(), nullptr); // the last holder frees the empty cache
}

TEST(OwnButton, KindSetsCaptionRolesAndGlyph)
{
    ThpBitBtn b;
    // A kind sets the caption, the modal result, the Default and Cancel roles, and the glyph;
    // hpKindPv5 keeps the first kind given, as the bkNo check shows.
    b.sethpKind(bkOK);
    EXPECT_EQ(b.Caption(), "OK");
    EXPECT_EQ(b.ModalResult(), mrOk);
    EXPECT_TRUE(b.Default());
    EXPECT_FALSE(b.Cancel());
    EXPECT_EQ(b.hpKindPv5, bkOK);
    EXPECT_EQ(b.NumGlyphs(), 2);
    EXPECT_FALSE(b.Glyph().isNull());
    b.sethpKind(bkNo);
    EXPECT_EQ(b.Caption(), "&Nein");
    EXPECT_TRUE(b.Cancel());
    EXPECT_EQ(b.ModalResult(), mrNo);
    EXPECT_EQ(b.hpKindPv5, bkOK); // set only by the first kind
    b.sethpKind(bkKOption);
    EXPECT_EQ(b.Caption(), "");
    b.sethpKind(bkZusatz);
    // The bkZusatz caption holds a '|' that captionLines shows as a line break, as the raw caption
    // checked after bkCustom shows.
    EXPECT_EQ(captionLines(b.Caption()), "&Zusatz-\nfunktionen");
    b.sethpKind(bkCustom); // keeps everything but the kind
    EXPECT_EQ(b.hpKind(), bkCustom);
    EXPECT_EQ(b.Caption(), "&Zusatz-|funktionen");

    struct Fall
    {
        ThpBitBtnKind k;
        const char* caption;
        int mr;
    };
    // The expected modal results are compared as plain ints against ModalResult().
    const Fall faelle[] = {{bkCancel, "Abbrechen", 2},
                           {bkHelp, "&Hilfe", 0},
                           {bkYes, "&Ja", 6},
                           {bkAbort, "Abbruch", 3},
                           {bkRetry, "&Wiederholen", 4},
                           {bkIgnore, "&Ignorieren", 5},
                           {bkAll, "&Alles", 12},
                           {bkWeiter, "&Weiter", 15},
                           {bkZurueck, "&Zurück", 16},
                           {bkEdit, "&Eigenschaften", 17},
                           {bkUebernahme, "&Übernehmen", 1},
                           {bkGSuche, "&erweiterte Suche", 0},
                           {bkGLabel, "&QSL-Label", 0}};
    for (const Fall& f : faelle) {
        ThpBitBtn x;
        x.sethpKind(f.k);
        EXPECT_EQ(x.Caption(), QString::fromUtf8(f.caption));
        EXPECT_EQ(x.ModalResult(), f.mr);
    }
}

TEST(OwnButton, LoadedCaptionStaysAndDirectGlyphMakesItCustom)
{
    ThpBitBtn b;
    // Between BeginLoad and EndLoad a caption set before the kind is kept, while the Cancel role
    // still comes from the kind.
    b.BeginLoad();
    b.setCaption("Verwerfen");
    b.sethpKind(bkCancel);
    b.EndLoad();
    EXPECT_EQ(b.Caption(), "Verwerfen");
    EXPECT_TRUE(b.Cancel());

    ThpBitBtn c;
    c.sethpKind(bkOK);
    // Setting a glyph directly turns the kind into bkCustom; the next checks expect a glyph count
    // of 9 to become 4 and a margin of -5 to become -1.
    c.setGlyph(QImage(16, 16, QImage::Format_ARGB32));
    EXPECT_EQ(c.hpKind(), bkCustom);
    c.setNumGlyphs(9);
    EXPECT_EQ(c.NumGlyphs(), 4);
    c.setMargin(-5);
    EXPECT_EQ(c.Margin(), -1);
}

TEST(OwnButton, AutoWidthAndDisabledPicture)
{
    ThpForm f;
    auto* b = new ThpBitBtn(&f);
    b->hpTextWidth = 40;
    b->sethpautoWidth(10);
    // The expected auto width is 78, the sum of 10, the text width 40, 4 and 24.
    EXPECT_EQ(b->width(), 10 + 40 + 4 + 24);
    b->setLayout(TButtonLayout::blGlyphTop);
    b->sethpautoWidth(10);
    // With the glyph on top the expected width is 50, that is 10 plus the text width 40.
    EXPECT_EQ(b->width(), 50);

    QImage voll(4, 4, QImage::Format_ARGB32);
    voll.fill(QColor(10, 20, 30, 255));
    b->setImageNormal(voll);
    // A fully opaque picture yields a disabled picture of alpha 85 with the colour channels
    // unchanged.
    EXPECT_EQ(b->ImageDisabled().pixelColor(1, 1).alpha(), 85);
    EXPECT_EQ(b->ImageDisabled().pixelColor(1, 1).red(), 10);
}

TEST(OwnButton, MenuZoneCloseAndHelp)
{
    ThpForm f;
    auto* b = new ThpBitBtn(&f);
    b->resize(100, 35);
    QMenu menu;
    b->sethpMenue(&menu);
    int handler = 0;
    QObject::connect(b, &vcl::TVclButton::OnClick, &f, [&] { ++handler; });
    QMouseEvent links(QEvent::MouseButtonPress, QPointF(20, 10), QPointF(20, 10), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(b, &links);
    EXPECT_FALSE(b->menuPressed());
    QMouseEvent rechts(QEvent::MouseButtonPress, QPointF(90, 10), QPointF(90, 10), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(b, &rechts);
    // The press at x 90 of a 100-wide button falls in the rightmost 13 pixels, while x 20 did not
    // set menuPressed.
    EXPECT_TRUE(menu.isVisible()); // the rightmost 13 pixels open the menu
    menu.hide();
    b->Click();
    EXPECT_EQ(handler, 1); // elsewhere the handler runs

    // bkHelp without a help context is an ordinary click; with one the help shows instead
    auto* hilfe = new ThpBitBtn(&f);
    hilfe->sethpKind(bkHelp);
    int hilfeKlicks = 0, gezeigt = 0;
    QObject::connect(hilfe, &vcl::TVclButton::OnClick, &f, [&] { ++hilfeKlicks; });
    // The hook captures this test's locals by reference; it is put back to an empty lambda below
    // so that no later test calls into them.
    hpHilfeZeigen = [&](int ctx) { gezeigt = ctx; };
    hilfe->Click();
    EXPECT_EQ(hilfeKlicks, 1);
    // The help context is looked up on the form as the property HelpContext; once it is set, Click
    // shows help 4711 and the handler is not run.
    f.setProperty("HelpContext", 4711);
    hilfe->Click();
    EXPECT_EQ(hilfeKlicks, 1);
    EXPECT_EQ(gezeigt, 4711);
    hpHilfeZeigen = [](int) {};

    // bkClose closes its form without its handler
    auto* zu = new ThpBitBtn(&f);
    zu->sethpKind(bkClose);
    int zuKlicks = 0;
    QObject::connect(zu, &vcl::TVclButton::OnClick, &f, [&] { ++zuKlicks; });
    // ShowTransparentModal blocks in its own loop, so the click is queued to run inside it; the
    // form then ends with mrCancel and the handler is never called.
    QTimer::singleShot(0, &f, [zu] { zu->Click(); });
    EXPECT_EQ(f.ShowTransparentModal(), mrCancel);
    EXPECT_EQ(zuKlicks, 0);
}

TEST(OwnButton, InactiveButtonStillClicksAndEnterEscGiveTheKindsResults)
{
    ThpForm f;
    f.resize(300, 80);
    auto* ja = new ThpBitBtn(&f);
    ja->sethpKind(bkYes);
    auto* nein = new ThpBitBtn(&f);
    nein->sethpKind(bkNo);
    nein->move(100, 0);
    nein->sethpDeaktiviert(true);
    // The key is sent from inside the modal loop; Return reaches the Default button, Yes, and
    // Escape reaches the Cancel button, No.
    QTimer::singleShot(0, &f, [&] {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&f, &enter);
    });
    EXPECT_EQ(f.ShowTransparentModal(), mrYes);
    QTimer::singleShot(0, &f, [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&f, &esc);
    });
    EXPECT_EQ(f.ShowTransparentModal(), mrNo); // the inactive-looking No button still answers
}

namespace {
// The fixture installs res as oBildressourcen for each test and restores the previous pointer
// afterwards, even after a test sets it to null; the UI hooks are reset both before and after, so
// changed hooks do not leak between tests.
struct Bilder : ::testing::Test
{
    TFormBildressourcen res;
    ScopedGlobal<TFormBildressourcen*> bilder{oBildressourcen, &res};
    void SetUp() override { uihooks::resetDefaults(); }
    void TearDown() override { uihooks::resetDefaults(); }
};
} // namespace

TEST_F(Bilder, EveryNamedPictureAndGlyphExists)
{
    // Every table picture must exist, and its width must equal the size read from its name, as
    // "imgbtnF824" gives 24.
    for (const ThpBitBtnBild& e : hpBitBtnBildTabelle) {
        const QImage img = res.Bild(e.bild);
        ASSERT_FALSE(img.isNull()) << e.bild;
        EXPECT_EQ(img.width(), TFormBildressourcen::GroesseAusName(e.bild)) << e.bild;
    }
    // Every kind from 1 to 61, cast from int, must have a classic glyph.
    for (int k = 1; k <= 61; ++k)
        EXPECT_FALSE(hpBitBtnKlassischeGlyphe(ThpBitBtnKind(k)).isNull()) << hpBitBtnKindInfo(ThpBitBtnKind(k)).name;
    EXPECT_EQ(hpBitBtnKlassischeGlyphe(bkGOption).size(), QSize(64, 32));
    EXPECT_EQ(hpBitBtnKlassischeGlyphe(bkKReset).size(), QSize(30, 15));
    EXPECT_TRUE(hpBitBtnKlassischeGlyphe(bkGAuswahlKeine).isNull());
    EXPECT_EQ(TFormBildressourcen::GroesseAusName("imgbtnF824"), 24);
    EXPECT_EQ(TFormBildressourcen::GroesseAusName("imgbtnhakenblau1_32"), 32);
    EXPECT_EQ(TFormBildressourcen::GroesseAusName("imgleuchtpunktgraupng15"), 15);
}

TEST_F(Bilder, KindDecidesThePicture)
{
    ToLayout l;
    ThpBitBtn a;
    // sethpKind records bkOK as hpKindPv5, and the test then overrides it with bkCustom; the plain
    // kind still leads to the 24-pixel OK picture.
    a.sethpKind(bkOK);
    a.hpKindPv5 = bkCustom;
    l.AnpassungEinButtonPv5(&a);
    EXPECT_EQ(a.ImageNormal(), res.Bild("imgbtnok24"));
    ThpBitBtn b;
    // hpKindPv5 is set before the first kind, so it stays bkGOK, which selects the 32-pixel
    // picture while the kind itself stays bkOK.
    b.hpKindPv5 = bkGOK;
    b.sethpKind(bkOK);
    l.AnpassungEinButtonPv5(&b);
    EXPECT_EQ(b.ImageNormal(), res.Bild("imgbtnok32"));
    EXPECT_EQ(b.hpKind(), bkOK);
    ThpBitBtn ja, nein;
    ja.sethpKind(bkYes);
    nein.sethpKind(bkNo);
    l.AnpassungEinButtonPv5(&ja);
    l.AnpassungEinButtonPv5(&nein);
    EXPECT_EQ(ja.ImageNormal(), res.Bild("imgbtnok24"));
    EXPECT_EQ(nein.ImageNormal(), res.Bild("imgbtnabbrechen24"));

    ThpBitBtn home;
    home.setCaption("Ende");
    home.hpKindPv5 = bkHome;
    l.AnpassungEinButtonPv5(&home);
    EXPECT_EQ(home.ImageNormal(), res.Bild("imgbtnclose24"));
    EXPECT_EQ(home.Caption(), "Ende");
    // Only with layoutPv5 answering true does bkHome take the home picture and its own caption;
    // before that it got the close picture and kept "Ende".
    uihooks::layoutPv5 = [] { return true; };
    l.AnpassungEinButtonPv5(&home);
    EXPECT_EQ(home.ImageNormal(), res.Bild("imgbtnhome24"));
    EXPECT_EQ(home.Caption(), "&Startseite");

    // without the picture resources nothing happens
    oBildressourcen = nullptr;
    ThpBitBtn leer;
    leer.sethpKind(bkOK);
    l.AnpassungEinButtonPv5(&leer);
    EXPECT_TRUE(leer.ImageNormal().isNull());
}

TEST_F(Bilder, SymbolButtons)
{
    ToLayout l;
    ThpBitBtn z;
    z.sethpKind(bkKZurueck);
    // Without hpVirtSchrift the symbol kind gets its 15-pixel picture and keeps its kind.
    l.AnpassungEinButtonPv5(&z);
    EXPECT_EQ(z.ImageNormal(), res.Bild("imgbtnzurueck15"));
    EXPECT_EQ(z.hpKind(), bkKZurueck);

    uihooks::fontExists = [](const QString& f) { return f == "Segoe MDL2 Assets"; };
    ThpBitBtn s;
    s.sethpKind(bkKZurueck);
    s.hpVirtSchrift = true;
    // With hpVirtSchrift and the symbol font present, the caption becomes the one character the
    // test expects in that font; both kinds turn into bkCustom and the glyph is cleared.
    l.AnpassungEinButtonPv5(&s);
    EXPECT_EQ(s.Caption(), QString(QChar(0xE0A6)));
    EXPECT_EQ(s.font().family(), "Segoe MDL2 Assets");
    EXPECT_EQ(s.hpKind(), bkCustom);
    EXPECT_EQ(s.hpKindPv5, bkCustom);
    EXPECT_TRUE(s.Glyph().isNull());

    // no symbol font: bkLupe has no fallback code point and takes the image list (a real one here)
    uihooks::fontExists = [](const QString&) { return false; };
    ThpBitBtn lupe;
    lupe.sethpKind(bkLupe);
    lupe.hpVirtSchrift = true;
    // The white font colour decides which image name is chosen; with no font colour set, the reset
    // button gets a different name.
    lupe.FontColor = 0xFFFFFF;
    l.AnpassungEinButtonPv5(&lupe);
    EXPECT_EQ(lupe.property("hpImageName").toString(), "lupe_rechts_weiss");
    EXPECT_FALSE(lupe.glyphHolder().ListImage().isNull());
    EXPECT_EQ(lupe.Caption(), "");
    ThpBitBtn reset;
    reset.sethpKind(bkKReset);
    reset.hpVirtSchrift = true;
    l.AnpassungEinButtonPv5(&reset);
    EXPECT_EQ(reset.property("hpImageName").toString(), "webbrow-reset_schwarz");
}

TEST_F(Bilder, FormWalkStylesOwnedButtons)
{
    ToLayout l;
    ThpForm f;
    QWidget panel(&f);
    auto* a = f.Create<ThpBitBtn>(&panel);
    a->sethpKind(bkDruck);
    // Made with plain new, b is not owned through f.Create, so walking the form skips it.
    auto* b = new ThpBitBtn(&f); // not owned by the form
    b->sethpKind(bkNeu);
    l.AnpassungButtonsPv5(&f, &f);
    EXPECT_EQ(a->ImageNormal(), res.Bild("imgbtndrucken24"));
    EXPECT_TRUE(b->ImageNormal().isNull());
    // c is made with plain new as well, but walking the panel reaches it as a direct child.
    auto* c = new ThpBitBtn(&panel);
    c->sethpKind(bkLoeschen);
    l.AnpassungButtonsPv5(&panel, &f); // a container walks its direct children
    EXPECT_EQ(c->ImageNormal(), res.Bild("imgbtnpapierkorb24"));
}
