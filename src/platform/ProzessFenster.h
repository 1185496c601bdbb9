#pragma once
// Placing the window of another program: a started process gets its window at a given place and size, where
// the desktop allows it. On an X11 desktop the window that carries the process's id (_NET_WM_PID) is looked for
// among the top-level windows until it appears and is then moved and sized; other desktops (Wayland, none)
// place the window themselves.
#include <QRect>
#include <QString>
#include <functional>

namespace prozessfenster {

// Looks for the window of pid every 100 ms, at most wartezeitMs, and places it at platz once it is there;
// returns at once. False when the desktop offers no way to place it (no X11 display). fertig, when given, is
// told at the end whether the window was placed. anzeige names the X11 display (empty: $DISPLAY).
bool platziere(qint64 pid, const QRect& platz, int wartezeitMs = 15000, std::function<void(bool)> fertig = {},
               const QString& anzeige = QString());

} // namespace prozessfenster
