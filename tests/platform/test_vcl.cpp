// The desktop-toolkit layer: colours, canvas end-point rules, docking layout, scaling, forms and buttons.
#include "platform/AlignLayout.h"
#include "platform/VclCanvas.h"
#include "platform/VclForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vcl;

// System colour constants must give the RGB of the application palette entry.
TEST(VclColor, SystemColoursResolveThroughThePalette)
{
    const QPalette pal = QApplication::palette();
    EXPECT_EQ(ColorToRGB(clBtnFace), fromQColor(pal.color(QPalette::Button)));
    EXPECT_EQ(ColorToRGB(clHighlight), fromQColor(pal.color(QPalette::Highlight)));
    // palette-relative colours keep their RGB part, plain colours stay
    EXPECT_EQ(ColorToRGB(0x02EEEEEE), 0xEEEEEE);
    EXPECT_EQ(ColorToRGB(0x123456), 0x123456);
    EXPECT_EQ(toQColor(0x0000FF), QColor(255, 0, 0)); // red lowest
    // TColor keeps red in the lowest byte: QColor(1, 2, 3) becomes 0x030201, with blue highest.
    EXPECT_EQ(fromQColor(QColor(1, 2, 3)), 0x030201);
}

TEST(VclHelpers, MulDivRoundsHalfAwayFromZeroAndCaptionsFollowTheConventions)
{
    // The exact quotients are 1.5 and -1.5, which must round to 2 and -2. A divisor of 0 gives -1
    // instead of a division.
    EXPECT_EQ(MulDiv(3, 1, 2), 2);
    EXPECT_EQ(MulDiv(-3, 1, 2), -2);
    EXPECT_EQ(MulDiv(10, 150, 100), 15);
    EXPECT_EQ(MulDiv(5, 1, 0), -1);
    // A "|" in a caption becomes a line break. A single "&" is dropped, and "&&" becomes one "&".
    EXPECT_EQ(captionLines("&Zusatz-|funktionen"), "&Zusatz-\nfunktionen");
    EXPECT_EQ(stripMnemonic("&Schließen"), "Schließen");
    EXPECT_EQ(stripMnemonic("A&&B"), "A&B");
    QObject o;
    // An object that was never given a tag reads 0.
    EXPECT_EQ(Tag(&o), 0);
    setTag(&o, 10010);
    EXPECT_EQ(Tag(&o), 10010);
}

// Every test gets a fresh 20x20 white image. px reads a pixel as a TColor, so black is 0 and white
// is 0xFFFFFF.
class CanvasProbe : public ::testing::Test
{
protected:
    QImage img{20, 20, QImage::Format_RGB32};
    void SetUp() override { img.fill(Qt::white); }
    TColor px(int x, int y) const { return fromQColor(img.pixelColor(x, y)); }
};

TEST_F(CanvasProbe, LineToLeavesOutItsEndPoint)
{
    {
        // The canvas lives only in this block, so it is gone before any pixel is read.
        TCanvas c(&img);
        c.Pen.Color = clBlack;
        c.MoveTo(2, 5);
        c.LineTo(10, 5);
        c.MoveTo(3, 8);
        c.LineTo(6, 11); // diagonal
    }
    EXPECT_EQ(px(2, 5), 0u);
    EXPECT_EQ(px(9, 5), 0u);
    EXPECT_EQ(px(10, 5), 0xFFFFFF);
    // The diagonal from 3,8 to 6,11 covers 5,10 but not its end point 6,11.
    EXPECT_EQ(px(5, 10), 0u);
    EXPECT_EQ(px(6, 11), 0xFFFFFF);
}

TEST_F(CanvasProbe, RectangleDrawsInsideAndFillRectExcludesRightAndBottom)
{
    {
        TCanvas c(&img);
        c.Pen.Color = clBlack;
        c.Brush.Color = clRed;
        // The outline covers 2..7 on both axes with the inside filled red. FillRect(10, 10, 15,
        // 15) paints 10..14.
        c.Rectangle(2, 2, 8, 8);
        c.Brush.Color = clBlue;
        c.FillRect(Rect(10, 10, 15, 15));
    }
    EXPECT_EQ(px(2, 2), 0u);
    EXPECT_EQ(px(7, 7), 0u); // outline ends at x2-1, y2-1
    EXPECT_EQ(px(8, 8), 0xFFFFFF);
    EXPECT_EQ(px(4, 4), clRed); // filled inside
    EXPECT_EQ(px(10, 10), clBlue);
    EXPECT_EQ(px(14, 14), clBlue);
    EXPECT_EQ(px(15, 14), 0xFFFFFF);
    EXPECT_EQ(px(14, 15), 0xFFFFFF);
}

// The aligns are set in mixed order on purpose: the layout places tops first, in the order they
// were aligned, then bottom, then left, and client takes the rest. The numbers: top 30 high, top2
// at 30 and 5 high, bottom at 200-20 = 180, left 200-35-20 = 145 high, client 300-40 = 260 wide.
TEST(AlignLayoutTest, DocksInAlignOrderAndAnchorsFollowTheParent)
{
    QWidget p;
    p.resize(300, 200);
    auto* top = new QWidget(&p);
    top->resize(10, 30);
    auto* bottom = new QWidget(&p);
    bottom->resize(10, 20);
    auto* left = new QWidget(&p);
    left->resize(40, 10);
    auto* client = new QWidget(&p);
    auto* top2 = new QWidget(&p);
    top2->resize(10, 5);
    setAlign(client, TAlign::alClient);
    setAlign(left, TAlign::alLeft);
    setAlign(bottom, TAlign::alBottom);
    setAlign(top, TAlign::alTop);
    setAlign(top2, TAlign::alTop);
    auto* knopf = new QWidget(&p);
    knopf->setGeometry(250, 170, 40, 20);
    setAnchors(knopf, akRight | akBottom);
    realign(&p);
    EXPECT_EQ(top->geometry(), QRect(0, 0, 300, 30));
    EXPECT_EQ(top2->geometry(), QRect(0, 30, 300, 5)); // tops in the order they were aligned
    EXPECT_EQ(bottom->geometry(), QRect(0, 180, 300, 20));
    EXPECT_EQ(left->geometry(), QRect(0, 35, 40, 145));
    EXPECT_EQ(client->geometry(), QRect(40, 35, 260, 145));

    p.resize(400, 260);
    realign(&p);
    EXPECT_EQ(client->geometry(), QRect(40, 35, 360, 205));
    // The anchored widget keeps its 10-pixel gap to the right and bottom: 400-10-40 = 350 and
    // 260-10-20 = 230.
    EXPECT_EQ(knopf->geometry(), QRect(350, 230, 40, 20));
    top->hide();
    realign(&p);
    EXPECT_EQ(top2->geometry().top(), 0);
}

TEST(ScaleByTest, ScalesSizesPositionsAndExplicitFonts)
{
    QWidget p;
    p.resize(200, 100);
    auto* c = new QWidget(&p);
    c->setGeometry(10, 20, 31, 41);
    QFont f = c->font();
    f.setPointSize(9);
    c->setFont(f);
    auto* cc = new QWidget(c);
    cc->setGeometry(1, 1, 10, 10);
    // Scales by 3/2. The child's position 10,20 becomes 15,30. Its inner child's position goes 1 →
    // 1.5 → 2 and its right edge 11 → 16.5 → 17, which gives a width of 15.
    ScaleBy(&p, 3, 2);
    EXPECT_EQ(p.size(), QSize(300, 150));
    EXPECT_EQ(c->geometry(), QRect(15, 30, 47, 62)); // edges: 41*1.5 = 61.5 -> 62, 61*1.5 = 91.5 -> 92
    EXPECT_EQ(c->font().pointSize(), 14);            // 13.5 half away from zero
    EXPECT_EQ(cc->geometry(), QRect(2, 2, 15, 15));
}

namespace {
// ok is the default button (mrYes) and cancel the cancel button (mrNo); other has mrRetry but is
// neither. form is declared first, so it exists before the buttons that take it as parent.
struct FormFixture : ::testing::Test
{
    TVclForm form;
    TVclButton* ok = new TVclButton(&form);
    TVclButton* cancel = new TVclButton(&form);
    TVclButton* other = new TVclButton(&form);
    QLineEdit* edit = new QLineEdit(&form);
    void SetUp() override
    {
        ok->setModalResult(mrYes);
        ok->setDefault(true);
        cancel->setModalResult(mrNo);
        cancel->setCancel(true);
        other->setModalResult(mrRetry);
        form.resize(200, 100);
    }
    int runWithKey(int key, QWidget* focus)
    {
        // The zero-delay timer fires only once ShowModal runs its loop. It then focuses the widget
        // and sends the key press there, or to the form when focus is null.
        QTimer::singleShot(0, &form, [=, this] {
            if (focus) focus->setFocus();
            QWidget* target = focus ? focus : &form;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
        });
        QTimer guard; // ends the test instead of hanging when no key ends the form
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &form, [this] { form.done(-99); });
        guard.start(3000);
        return form.ShowModal();
    }
};
} // namespace

TEST_F(FormFixture, EnterClicksTheDefaultButtonFromAnEdit)
{
    EXPECT_EQ(runWithKey(Qt::Key_Return, edit), mrYes);
}

TEST_F(FormFixture, EnterClicksTheFocusedButton)
{
    EXPECT_EQ(runWithKey(Qt::Key_Return, other), mrRetry);
}

TEST_F(FormFixture, EscClicksTheCancelButton)
{
    EXPECT_EQ(runWithKey(Qt::Key_Escape, edit), mrNo);
}

TEST_F(FormFixture, EscWithoutCancelButtonDoesNothingAndClosingAnswersCancel)
{
    cancel->setCancel(false);
    QTimer::singleShot(0, &form, [this] {
        edit->setFocus();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(edit, &esc);
        EXPECT_TRUE(form.isVisible());
        form.close();
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST_F(FormFixture, AHandlerCanKeepTheFormOpen)
{
    int klicks = 0;
    QObject::connect(ok, &TVclButton::OnClick, &form, [&] {
        // The first click resets the result to mrNone, which keeps the form open. The nested
        // timers let the second click come after the first one was handled, and that click ends
        // the form with mrYes.
        if (++klicks == 1) form.setModalResult(mrNone);
    });
    QTimer::singleShot(0, &form, [this] { ok->Click(); });
    QTimer::singleShot(0, &form, [this] {
        QTimer::singleShot(0, &form, [this] {
            EXPECT_TRUE(form.isVisible());
            ok->Click();
        });
    });
    EXPECT_EQ(form.ShowModal(), mrYes);
    EXPECT_EQ(klicks, 2);
}

TEST(VclFormOwner, OwnedComponentsKeepTheirOrderAndDropWhenDeleted)
{
    TVclForm form;
    QWidget panel(&form);
    // Create lists components in creation order, whatever their parent widget. Deleting one drops
    // it from the list.
    auto* a = form.Create<QWidget>(&panel);
    auto* b = form.Create<QLineEdit>(&form);
    auto* c = form.Create<QWidget>(&panel);
    EXPECT_EQ(form.Components(), (QList<QObject*>{a, b, c}));
    EXPECT_EQ(ownerForm(a), &form);
    delete b;
    EXPECT_EQ(form.Components(), (QList<QObject*>{a, c}));
}
