#pragma once
// What the look needs from the settings and the program services. Each answer is a hook with a sound default, so
// the forms work before the settings object exists; the start-up wires them to the settings object and the
// protocol file.
#include "platform/VclTypes.h"

#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace uihooks {

// The Pv5 look is on (layout setting Layoutpv5_intern not 0); read on every call. Default: classic look.
extern std::function<bool()> layoutPv5;
// Colour of the input panels (layout setting EingPanelColor_gc). Default white.
extern std::function<TColor()> eingPanelColor;
// Writes one line to the protocol file. Default: nothing.
extern std::function<void(const QString&)> protokollZeile;
// Width and height of the screen a widget is on. Default: that screen's available size.
extern std::function<QSize(const QWidget*)> screenSize;
// Width and height of the desktop spanning all monitors.
extern std::function<QSize()> desktopSize;
// True when a font family of that name is installed.
extern std::function<bool(const QString&)> fontExists;

// Resets every hook to its default (tests).
void resetDefaults();

} // namespace uihooks
