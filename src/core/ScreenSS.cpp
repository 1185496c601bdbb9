#include "core/ScreenSS.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

TScreenSS* oScreenSS = nullptr;

namespace {

QScreen* primary()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

} // namespace

int TScreenSS::alldesktopwidth() const
{
    QScreen* s = primary();
    return s ? s->virtualGeometry().width() : 0;
}

int TScreenSS::alldesktopheight() const
{
    QScreen* s = primary();
    return s ? s->virtualGeometry().height() : 0;
}

int TScreenSS::currentwidth(QWidget* win) const
{
    (void)win;
    QScreen* s = primary();
    return s ? s->geometry().width() : 0;
}

int TScreenSS::currentheight(QWidget* win) const
{
    (void)win;
    QScreen* s = primary();
    return s ? s->geometry().height() : 0;
}

int TScreenSS::pixelsperinch() const
{
    return 96;
}

bool TScreenSS::fontexists(const QString& s) const
{
    if (s.isEmpty()) return false;
    const QStringList families = QFontDatabase::families();
    return families.contains(s, Qt::CaseInsensitive);
}

bool TScreenSS::Lockwindow(QWidget* handle, const QString& wo)
{
    (void)wo;
    if (!handle) return false;
    handle->setUpdatesEnabled(false);
    return true;
}

void TScreenSS::Unlockwindow(QWidget* handle, const QString& wo)
{
    (void)wo;
    if (!handle) return;
    handle->setUpdatesEnabled(true);
    // The whole window with every child is drawn anew.
    handle->update();
    const auto children = handle->findChildren<QWidget*>();
    for (QWidget* c : children)
        c->update();
}

void TScreenSS::SetCBounds(QWidget* Control, const TCBounds& Bounds, bool schnell)
{
    (void)schnell;
    if (!Control) return;
    const QPoint p = Control->pos();
    const QSize sz = Control->size();
    const bool dl = p.x() != Bounds.left;
    const bool dt = p.y() != Bounds.top;
    const bool dw = sz.width() != Bounds.width;
    const bool dh = sz.height() != Bounds.height;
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
