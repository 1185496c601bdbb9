/*
 * Defines the hooks and installs a default in each during static initialisation; resetDefaults
 * restores them later.
 */
#include "ui/UiHooks.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace uihooks {

std::function<bool()> layoutPv5;
std::function<TColor()> eingPanelColor;
std::function<void(const QString&)> protokollZeile;
std::function<QSize(const QWidget*)> screenSize;
std::function<bool(const QString&)> fontExists;
std::function<QSize()> desktopSize;

void resetDefaults()
{
    layoutPv5 = [] { return false; };
    eingPanelColor = [] { return TColor(0xFFFFFF); };
    protokollZeile = [](const QString&) {};
    screenSize = [](const QWidget* w) {
        // A null widget falls back to the primary screen. With no screen, 1920x1080 is returned.
        QScreen* s = w ? w->screen() : QGuiApplication::primaryScreen();
        return s ? s->size() : QSize(1920, 1080);
    };
    // Uses the primary screen's virtual size across its monitors, with the same fallback.
    desktopSize = [] {
        QScreen* s = QGuiApplication::primaryScreen();
        return s ? s->virtualSize() : QSize(1920, 1080);
    };
    fontExists = [](const QString& family) { return QFontDatabase::hasFamily(family); };
}

namespace {
// This file-scope object runs resetDefaults while the program's statics are initialised.
struct Init
{
    Init() { resetDefaults(); }
} init;
} // namespace

} // namespace uihooks
