/*
 * Tests TFensterSS: a redraw lock turns off updates of a widget and, through Qt, of its children,
 * and locks do not nest, since one unlock after two locks turns updates on again; a null widget is
 * refused. SetCBounds is checked with an event filter that counts move and resize events, so only
 * the part of the bounds that differs may cause an event.
 */
#include "ui/FensterSS.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Counts the move and resize events a widget receives.
class Zaehler : public QObject
{
public:
    int moves = 0;
    int resizes = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Move)
            ++moves;
        else if (e->type() == QEvent::Resize)
            ++resizes;
        // Only counts: the event goes on unfiltered, so the widget still moves and resizes as
        // usual.
        return QObject::eventFilter(o, e);
    }
};

TEST(Screen, RedrawLocksAreNotCounted)
{
    TFensterSS s;
    QWidget w;
    QWidget kind(&w);
    EXPECT_FALSE(s.Lockwindow(nullptr, "test"));
    s.Unlockwindow(nullptr); // nothing happens
    EXPECT_TRUE(s.Lockwindow(&w, "test"));
    EXPECT_TRUE(s.Lockwindow(&w, "test"));
    EXPECT_FALSE(w.updatesEnabled());
    EXPECT_FALSE(kind.updatesEnabled());
    s.Unlockwindow(&w, "test");
    EXPECT_TRUE(w.updatesEnabled());
    EXPECT_TRUE(kind.updatesEnabled());
}

TEST(Screen, SetBoundsChangesOnlyWhatDiffers)
{
    TFensterSS s;
    QWidget fenster;
    fenster.resize(400, 300);
    QWidget c(&fenster);
    c.setGeometry(10, 20, 100, 50);
    fenster.show();
    QCoreApplication::processEvents();
    Zaehler z;
    c.installEventFilter(&z);

    // Bounds equal to the current geometry must cause no event at all.
    s.SetCBounds(&c, {10, 20, 100, 50});
    EXPECT_EQ(z.moves + z.resizes, 0);

    s.SetCBounds(&c, {10, 20, 120, 50}); // only the width
    EXPECT_EQ(c.geometry(), QRect(10, 20, 120, 50));
    EXPECT_EQ(z.moves, 0);
    EXPECT_EQ(z.resizes, 1);

    s.SetCBounds(&c, {15, 20, 120, 50}); // only the left edge
    EXPECT_EQ(c.geometry(), QRect(15, 20, 120, 50));
    EXPECT_EQ(z.moves, 1);
    EXPECT_EQ(z.resizes, 1);

    s.SetCBounds(&c, {1, 2, 3, 4}, true); // all at once
    EXPECT_EQ(c.geometry(), QRect(1, 2, 3, 4));
    s.SetCBounds(nullptr, {1, 2, 3, 4});
}

} // namespace
