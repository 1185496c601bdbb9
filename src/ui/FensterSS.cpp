/*
 * Suppresses and restores redrawing of a widget and sets a widget's bounds. Lockwindow turns
 * updates off; Unlockwindow turns them on and queues a repaint of the widget and all its
 * descendants. SetCBounds touches only what differs.
 */
#include "ui/FensterSS.h"

#include <QWidget>

bool TFensterSS::Lockwindow(QWidget* handle, const QString& wo)
{
    (void)wo;
    if (!handle) return false;
    handle->setUpdatesEnabled(false);
    return true;
}

void TFensterSS::Unlockwindow(QWidget* handle, const QString& wo)
{
    (void)wo;
    if (!handle) return;
    handle->setUpdatesEnabled(true);
    // The whole window with every child is drawn anew.
    handle->update();
    // findChildren searches recursively, so grandchildren are repainted too.
    const auto children = handle->findChildren<QWidget*>();
    for (QWidget* c : children)
        c->update();
}

void TFensterSS::SetCBounds(QWidget* Control, const TCBounds& Bounds, bool schnell)
{
    (void)schnell;
    if (!Control) return;
    const QPoint p = Control->pos();
    const QSize sz = Control->size();
    const bool dl = p.x() != Bounds.left;
    const bool dt = p.y() != Bounds.top;
    const bool dw = sz.width() != Bounds.width;
    const bool dh = sz.height() != Bounds.height;
    // The count of changed fields picks the call: with only the width changed, a single resize
    // passes both size values.
    const int changed = int(dl) + int(dt) + int(dw) + int(dh);
    if (changed == 0) return;
    if (changed == 1) {
        if (dl || dt)
            Control->move(Bounds.left, Bounds.top);
        else
            Control->resize(Bounds.width, Bounds.height);
        return;
    }
    if (Control->isWindow()) {
        // A window's position is that of its frame; its size that of its client area.
        Control->move(Bounds.left, Bounds.top);
        Control->resize(Bounds.width, Bounds.height);
    } else {
        Control->setGeometry(Bounds.left, Bounds.top, Bounds.width, Bounds.height);
    }
}
