#pragma once
// The screen service: sizes of the virtual desktop and of the screen, pixels per inch and a font test. The
// redraw locking of single windows and the setting of a control's bounds work on widgets and live with the
// forms (ui/FensterSS.h).
#include "core/Tssobject.h"

#include <QString>

class QWindow;

class TScreenSS : public Tssobject
{
public:
    TScreenSS() = default;

    // Width and height of the desktop spanning all monitors.
    int alldesktopwidth() const;
    int alldesktopheight() const;
    // Width and height of the primary screen; win has no effect.
    int currentwidth(QWindow* win = nullptr) const;
    int currentheight(QWindow* win = nullptr) const;
    // The screen's logical pixels per inch. The platform scales windows itself, so the program works at 96.
    int pixelsperinch() const;
    // True when a font family of that name is installed (any letter case).
    bool fontexists(const QString& s) const;

    bool hauptwinlocked = false;
};

extern TScreenSS* oScreenSS;
