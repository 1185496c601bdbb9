// The remaining own controls: splitter, horizontal split view, statistics panel, joining line, gradient strip.
#include "platform/AlignLayout.h"
#include "ui/ButtonGlyph.h"
#include "ui/SAPLinie.h"
#include "ui/SRGrad.h"
#include "ui/hpBitBtn.h"
#include "ui/hpHorizSplitView.h"
#include "ui/hpSplitter.h"
#include "ui/hpStatTabelle.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace vcl;

TEST(hpSplitter, DraggingResizesTheNeighbourWithinMinimumSizes)
{
    QWidget form;
    form.resize(400, 200);
    auto* links = new QWidget(&form);
    links->resize(100, 200);
    setAlign(links, TAlign::alLeft);
    auto* s = new ThpSplitter(&form, TAlign::alLeft);
    auto* rest = new QWidget(&form);
    setAlign(rest, TAlign::alClient);
    form.show();
    // Aligned children get their places only on realign, so positions are checked after it.
    realign(&form);
    ASSERT_EQ(s->x(), 100);
    EXPECT_EQ(s->Nachbar(), links);
    // The drag moves 40 pixels, from x 1 to x 41; the left neighbour grows from 100 to 140, and
    // the client control starts at 143, 3 pixels after the splitter.
    QTest::mousePress(s, Qt::LeftButton, {}, QPoint(1, 50));
    QTest::mouseMove(s, QPoint(41, 50));
    QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(41, 50));
    EXPECT_EQ(links->width(), 140);
    EXPECT_EQ(s->x(), 140);
    EXPECT_EQ(rest->x(), 143);
    s->Verschiebe(-500); // never below MinSize
    EXPECT_EQ(links->width(), 30);
    s->Verschiebe(1000); // the client control keeps MinSize too
    EXPECT_EQ(rest->width(), 30);
}

TEST(hpHorizSplitView, DefaultsScaleAndUnclampedHeight)
{
    QWidget p;
    p.resize(300, 200);
    ThpHorizSplitView v(&p);
    EXPECT_TRUE(v.Opened());
    EXPECT_EQ(v.CompactHeight(), 20);
    EXPECT_EQ(v.OpenedHeight(), 50);
    EXPECT_EQ(v.height(), 50);
    EXPECT_EQ(Align(&v), TAlign::alTop);
    // Scaling by 3 gives an opened height of 150, and the compact height of 60 is cut to 50.
    v.ChangeScale(3, 1);
    EXPECT_EQ(v.CompactHeight(), 50); // 60 cut to the old opened height
    EXPECT_EQ(v.OpenedHeight(), 150);
    v.setHeight(10); // below the compact height: stored as it is
    EXPECT_EQ(v.OpenedHeight(), 10);
    EXPECT_EQ(v.height(), 10);
    // Unlike setHeight, setOpenedHeight raises 5 to the compact height of 50.
    v.setOpenedHeight(5); // the writer clamps
    EXPECT_EQ(v.OpenedHeight(), 50);
    // Closing in the compact style keeps the compact height; events in order.
    QStringList ereignisse;
    QObject::connect(&v, &ThpHorizSplitView::OnClosing, [&] { ereignisse << "closing"; });
    QObject::connect(&v, &ThpHorizSplitView::OnClosed, [&] { ereignisse << "closed"; });
    // Closing in the compact style keeps the compact height of 50; switching to collapse while
    // closed drops the height to 0.
    v.setCloseStyle(THorizSplitViewCloseStyle::hsvcCompact);
    v.Close();
    EXPECT_EQ(ereignisse, QStringList({"closing", "closed"}));
    EXPECT_EQ(v.height(), 50);
    v.setCloseStyle(THorizSplitViewCloseStyle::hsvcCollapse);
    EXPECT_EQ(v.height(), 0);
    // Overlay mode: a spacer takes the edge in the layout.
    v.setDisplayMode(THorizSplitViewDisplayMode::hsvmOverlay);
    ASSERT_NE(v.OverlayPadding(), nullptr);
    EXPECT_EQ(Align(&v), TAlign::alNone);
    v.setDisplayMode(THorizSplitViewDisplayMode::hsvmDocked);
    EXPECT_EQ(v.OverlayPadding(), nullptr);
    // A maximum of 40 clamps the opened height from 50 to 40 only when KlemmeHoehen runs.
    v.MaxHeightConstraint = 40;
    v.KlemmeHoehen();
    EXPECT_EQ(v.OpenedHeight(), 40);
}

TEST(hpStatTabelle, ConstructsOpenAndClearsTheDrawnFlag)
{
    QWidget owner;
    owner.resize(600, 400);
    auto* st = new ThpStatTabelle(&owner);
    setAlign(st, TAlign::alClient);
    owner.show();
    realign(&owner);
    // The panel is expected to build 22 tabs, with the close button taking its caption and
    // mrCancel from its kind.
    EXPECT_EQ(st->pcStat->count(), 22);
    EXPECT_EQ(st->pcStat->tabText(2), "DOK/Gebiet1");
    EXPECT_EQ(st->tabs[21]->objectName(), "ptabLog10");
    EXPECT_TRUE(st->panelStatUnten_->Opened());
    EXPECT_TRUE(st->panelbuttonsStatPv4->isVisible());
    EXPECT_FALSE(st->panelstatuntenmin_->isVisible());
    EXPECT_FALSE(st->panellegendeP->isVisible());
    EXPECT_EQ(st->btnaktbandmode->objectName(), "btnAktBandMode");
    EXPECT_EQ(st->btnEndepv4->ModalResult(), mrCancel);
    EXPECT_FALSE(st->btnEndepv4->Caption().isEmpty()); // the close kind's caption
    EXPECT_TRUE(st->btnStatObenschliessen->Caption().isEmpty());
    EXPECT_EQ(st->panelStatUnten_->height(), 55);
    // The bottom panel, 55 high, ends exactly at the bottom of the table.
    EXPECT_EQ(st->panelStatUnten_->y() + 55, st->height());
    st->statgezeichnet = true;
    // The drawn flag is cleared both by a tab change and by a resize followed by realign.
    st->pcStat->setCurrentIndex(3);
    EXPECT_FALSE(st->statgezeichnet);
    st->statgezeichnet = true;
    owner.resize(700, 450);
    realign(&owner);
    EXPECT_FALSE(st->statgezeichnet);
    int zu = 0, max = 0;
    QObject::connect(st, &ThpStatTabelle::onbtnStatObenschliessenClick, [&] { ++zu; });
    QObject::connect(st, &ThpStatTabelle::onbtnStatBtnMaxClick, [&] { ++max; });
    // Clicks on these two buttons are passed on as the table's own signals.
    st->btnStatObenschliessen->Click();
    st->btnStatBtnMax->Click();
    EXPECT_EQ(zu, 1);
    EXPECT_EQ(max, 1);
    EXPECT_TRUE(st->btnEndepv4->Cancel());
}

TEST(SAPLinie, CentresTheLabelAndUnderlinesTheGap)
{
    QWidget p;
    auto* l = new QLabel("Rand", &p);
    l->setGeometry(10, 90, 40, 13);
    auto* e = new QLineEdit(&p);
    e->setGeometry(120, 100, 80, 21);
    TSAPLinie linie(&p);
    linie.setOwnerLeft(l);
    linie.setOwnerRight(e);
    // The label is moved so that its middle matches the edit's: 104 + 13/2 = 100 + 21/2.
    EXPECT_EQ(l->y(), 104);
    // The line lies on the edit's last pixel row, y 120, and runs from the label's left edge to 6
    // pixels before the edit: width 104.
    EXPECT_EQ(linie.geometry(), QRect(10, 120, 120 - 10 - 6, 1));
    EXPECT_EQ(linie.PenColor(), tcolor(0x02EFEFEF));
    TSAPLinie nurRechts(&p);
    nurRechts.setOwnerRight(e);
    // With only a right owner, the line starts 10 pixels left of the edit and is 90 long, the
    // edit's 80 plus those 10.
    EXPECT_EQ(nurRechts.geometry(), QRect(110, 120, 90, 1));
    ThpPanel weiss;
    weiss.setColor(clWhite);
    TSAPLinie aufWeiss(&weiss);
    aufWeiss.Update();
    // On a white panel the line takes clSilver instead of its usual colour.
    EXPECT_EQ(aufWeiss.PenColor(), clSilver);
}

TEST(SRGradient, RendersOncePerSizeAndIgnoresUnchangedValues)
{
    TSRGradient g;
    g.grab();
    // renderungen counts the renders: the first paint renders once, and a repaint or setting an
    // unchanged colour only copies the picture.
    const int n = g.renderungen();
    EXPECT_EQ(n, 1);
    g.grab();
    EXPECT_EQ(g.renderungen(), n); // a second paint copies the picture
    g.setStartColor(g.StartColor());
    g.grab();
    EXPECT_EQ(g.renderungen(), n);
    g.resize(120, 40);
    g.grab();
    // A new size forces one new render.
    EXPECT_EQ(g.renderungen(), n + 1);
    g.setDirection(TGradDirection::gdUpLeft);
    // For gdUpLeft the colour table ends with the start colour, and the bottom row, y 39 of 40,
    // shows it.
    EXPECT_EQ(g.Farbtabelle()[255], g.StartColor());
    const QImage img = g.grab().toImage();
    EXPECT_EQ(fromQColor(img.pixelColor(60, 39)), g.StartColor()); // start colour at the bottom
}

TEST(GlyphHolderImageList, EachStateDrawsItsOwnImage)
{
    QWidget w;
    TButtonGlyph g(&w);
    QImage bmp(32, 16, QImage::Format_ARGB32);
    bmp.fill(Qt::blue);
    g.setGlyph(bmp);
    QList<QImage> liste;
    for (QColor c : {Qt::red, Qt::green, Qt::yellow, Qt::cyan}) {
        QImage i(12, 12, QImage::Format_ARGB32);
        i.fill(c);
        liste << i;
    }
    g.ImageIndex = 0;
    // The image list replaces the bitmap, and the glyph size becomes that of the list images, 12
    // by 12.
    g.setImages(liste);
    EXPECT_TRUE(g.Glyph().isNull()); // the list replaces the bitmap
    EXPECT_EQ(g.glyphSize(), QSize(12, 12));
    g.HotImageIndex = 1;
    g.PressedImageIndex = 2;
    bool grau = false;
    EXPECT_EQ(g.ListenBildFuer(TButtonState::bsUp, false, grau).pixelColor(0, 0), QColor(Qt::red));
    // The hot index applies when the second argument is true, and the pressed index applies to
    // bsDown.
    EXPECT_EQ(g.ListenBildFuer(TButtonState::bsUp, true, grau).pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(g.ListenBildFuer(TButtonState::bsDown, false, grau).pixelColor(0, 0), QColor(Qt::yellow));
    EXPECT_FALSE(grau);
    // Disabled without an image of its own: the normal image, greyed.
    EXPECT_EQ(g.ListenBildFuer(TButtonState::bsDisabled, false, grau).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(grau);
    g.DisabledImageIndex = 3;
    EXPECT_EQ(g.ListenBildFuer(TButtonState::bsDisabled, false, grau).pixelColor(0, 0), QColor(Qt::cyan));
    EXPECT_FALSE(grau);
    // An index outside the four images gives a null image, so Draw leaves the white picture
    // untouched, as the pixel check below shows.
    g.ImageIndex = 9; // outside the list: nothing is drawn
    EXPECT_TRUE(g.ListenBildFuer(TButtonState::bsUp, false, grau).isNull());
    QImage bild(40, 20, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    {
        TCanvas c(&bild);
        g.Draw(c, TRect{0, 0, 40, 20}, TButtonGlyph::DrawArgs{});
    }
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(bild.pixel(x, y), qRgb(255, 255, 255));
}
