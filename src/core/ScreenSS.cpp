/*
 * Answers screen sizes from Qt's primary screen and font questions from the font database. Every
 * size is 0 when there is no GUI application or no primary screen.
 */
#include "core/ScreenSS.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

TScreenSS* oScreenSS = nullptr;

namespace {

QScreen* primary()
{
    // With only a QCoreApplication the cast fails, so no screen is asked for.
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

int TScreenSS::currentwidth(QWindow* win) const
{
    (void)win;
    QScreen* s = primary();
    return s ? s->geometry().width() : 0;
}

int TScreenSS::currentheight(QWindow* win) const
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
    // An empty name answers false whatever fonts are installed.
    if (s.isEmpty()) return false;
    const QStringList families = QFontDatabase::families();
    return families.contains(s, Qt::CaseInsensitive);
}
