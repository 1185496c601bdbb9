#pragma once
// The window half of the screen service (core/ScreenSS.h): redraw locking of single windows and setting a
// control's bounds.
#include <QString>

class QWidget;

// A control's bounds in pixels, in this order.
struct TCBounds
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class TFensterSS
{
public:
    // Stops redrawing of the window; False for no window. Locks are not counted.
    bool Lockwindow(QWidget* handle, const QString& wo = QString());
    // Switches redrawing on again and redraws the window with all its children.
    void Unlockwindow(QWidget* handle, const QString& wo = QString());
    // Sets the control's bounds: nothing when all four are equal, only the one property when one differs,
    // otherwise all four.
    void SetCBounds(QWidget* Control, const TCBounds& Bounds, bool schnell = false);
};
