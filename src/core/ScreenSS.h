#pragma once
// The screen service: sizes of the virtual desktop and of the screen, pixels per inch, a font test, redraw
// locking of single windows and setting a control's bounds.
#include "core/Tssobject.h"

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

class TScreenSS : public Tssobject
{
public:
    TScreenSS() = default;

    // Width and height of the desktop spanning all monitors.
    int alldesktopwidth() const;
    int alldesktopheight() const;
    // Width and height of the primary screen; win has no effect.
    int currentwidth(QWidget* win = nullptr) const;
    int currentheight(QWidget* win = nullptr) const;
    // The screen's logical pixels per inch. The platform scales windows itself, so the program works at 96.
    int pixelsperinch() const;
    // True when a font family of that name is installed (any letter case).
    bool fontexists(const QString& s) const;
    // Stops redrawing of the window; False for no window. Locks are not counted.
    bool Lockwindow(QWidget* handle, const QString& wo = QString());
    // Switches redrawing on again and redraws the window with all its children.
    void Unlockwindow(QWidget* handle, const QString& wo = QString());
    // Sets the control's bounds: nothing when all four are equal, only the one property when one differs,
    // otherwise all four.
    void SetCBounds(QWidget* Control, const TCBounds& Bounds, bool schnell = false);

    bool hauptwinlocked = false;
};

extern TScreenSS* oScreenSS;
