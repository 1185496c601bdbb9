#include "core/Tssobject.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

TProtSS* oProtSS = nullptr;

TssMeldungEvent::TssMeldungEvent(int meldung, quintptr wp, qintptr lp, const QString& text, bool hatText)
    : QEvent(eventType()), m_meldung(meldung), m_wp(wp), m_lp(lp), m_text(text), m_hatText(hatText)
{
}

QEvent::Type TssMeldungEvent::eventType()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void Tssobject::ssProt(const QString& s, bool erzwingen)
{
    // A protocol build of the program ("prot.exe") would force every line; the base keeps no protocol, so the
    // line is dropped either way.
    if (QCoreApplication::instance() &&
        QCoreApplication::applicationFilePath().contains(QLatin1String("prot.exe"), Qt::CaseInsensitive))
        erzwingen = true;
    (void)s;
    (void)erzwingen;
}

int Tssobject::ssMeldunganAlle(int Meldung, quintptr wp, qintptr lp, const QString& s)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
    const bool hatText = !s.isEmpty();
    int n = 0;
    // A top-level widget with a native window has its own QWindow, which hands the posted message on to the
    // widget.
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow* w : windows) {
        if (!w->handle()) continue;
        QCoreApplication::postEvent(w, new TssMeldungEvent(Meldung, wp, hatText ? 0 : lp, s, hatText));
        ++n;
    }
    return n;
}
