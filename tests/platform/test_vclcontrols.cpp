// Control properties of the forms: colours kept as given, tab order among siblings, owned components.
#include "platform/VclControls.h"
#include "platform/VclForm.h"

#include <QPushButton>
#include <gtest/gtest.h>

// The getter returns the full value given, high byte 0x02 included, while the window palette
// receives only the low 24 bits, 0xF7D2C0. ParentFont starts out true on a fresh widget.
TEST(VclControls, ColourKeptAsGivenAndPaintedResolved)
{
    QWidget w;
    vcl::setColor(&w, tcolor(0x02F7D2C0));
    EXPECT_EQ(vcl::Color(&w), tcolor(0x02F7D2C0));
    EXPECT_EQ(vcl::fromQColor(w.palette().color(QPalette::Window)), tcolor(0xF7D2C0));
    vcl::setFontColor(&w, clRed);
    EXPECT_EQ(vcl::FontColor(&w), clRed);
    EXPECT_TRUE(vcl::ParentFont(&w));
    vcl::setParentFont(&w, false);
    EXPECT_FALSE(vcl::ParentFont(&w));
}

// Without any call, each button's tab order equals its creation index, 0 to 3. Moving b3 to 0
// shifts b0 to 1, then moving b1 to 0 pushes b3 down to 1. With four siblings, 3 is the last slot.
TEST(VclControls, TabOrderAmongSiblings)
{
    QWidget p;
    QList<QPushButton*> b;
    for (int i = 0; i < 4; ++i)
        b << new QPushButton(&p);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(vcl::TabOrder(b[i]), i);
    vcl::setTabOrder(b[3], 0); // the last one first
    EXPECT_EQ(vcl::TabOrder(b[3]), 0);
    EXPECT_EQ(vcl::TabOrder(b[0]), 1);
    vcl::setTabOrder(b[1], 0);
    EXPECT_EQ(vcl::TabOrder(b[1]), 0);
    EXPECT_EQ(vcl::TabOrder(b[3]), 1);
    vcl::setTabOrder(b[1], 3);
    EXPECT_EQ(vcl::TabOrder(b[1]), 3);
}

// A second insert of the same widget adds no duplicate, and a deleted widget drops out of the
// list. The form lists panel from Create and also c, even though c's parent is panel.
TEST(VclControls, OwnedComponentsOfFormsAndPlainControls)
{
    vcl::TVclForm f;
    QWidget* panel = f.Create<QWidget>(&f);
    auto* a = new QWidget(panel);
    auto* b = new QWidget(panel);
    vcl::InsertOwned(panel, a);
    vcl::InsertOwned(panel, b);
    vcl::InsertOwned(panel, a); // once only
    EXPECT_EQ(vcl::OwnedComponents(panel), (QList<QObject*>{a, b}));
    delete a;
    EXPECT_EQ(vcl::OwnedComponents(panel), (QList<QObject*>{b}));
    auto* c = new QWidget(panel);
    vcl::InsertOwned(&f, c);
    EXPECT_EQ(vcl::OwnedComponents(&f), (QList<QObject*>{panel, c}));
}
