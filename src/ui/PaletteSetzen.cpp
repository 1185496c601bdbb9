/*
 * Skips setPalette when the widget already holds p as its own palette, resolve mask included.
 */
#include "ui/PaletteSetzen.h"

#include <QWidget>

namespace palette {

void setze(QWidget* w, const QPalette& p)
{
    const QPalette& jetzt = w->palette();
    if (w->testAttribute(Qt::WA_SetPalette) && p == jetzt && p.resolveMask() == jetzt.resolveMask()) return;
    w->setPalette(p);
}

} // namespace palette
