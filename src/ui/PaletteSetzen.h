#pragma once
// Setting a widget's palette only where it changes.
#include <QPalette>

class QWidget;

namespace palette {

// The widget's palette set to p, unless the widget has p already as a palette of its own, its set roles included:
// Qt would find such a palette unchanged, after working out the palette the widget inherits. A palette the widget
// only inherits is set on it (a later change of its parent's palette then leaves the set roles as they are).
void setze(QWidget* w, const QPalette& p);

} // namespace palette
