// Browse timers on the message loop or on the manual clock.
#include "browse/BrowTimer.h"

#include <QTimer>
#include <algorithm>

namespace {
// The active clock; clocks nest, each remembering in m_vorher the one it replaced.
TBrowUhr* g_uhr = nullptr;
}

TBrowUhr::TBrowUhr() : m_vorher(g_uhr)
{
    g_uhr = this;
}

TBrowUhr::~TBrowUhr()
{
    // Timers still on this clock become inactive and unbound, so their next start falls back to a
    // QTimer or a newer clock.
    for (TBrowTimer* t : m_timer) {
        t->m_uhr = nullptr;
        t->m_faellig = -1;
    }
    // Restoring the previous clock assumes nested clocks are destroyed in the reverse order of
    // their construction.
    g_uhr = m_vorher;
}

TBrowUhr* TBrowUhr::aktiv()
{
    return g_uhr;
}

void TBrowUhr::anmelden(TBrowTimer* t)
{
    // A timer already registered is not added twice.
    if (std::find(m_timer.begin(), m_timer.end(), t) == m_timer.end()) m_timer.push_back(t);
}

void TBrowUhr::abmelden(TBrowTimer* t)
{
    m_timer.erase(std::remove(m_timer.begin(), m_timer.end(), t), m_timer.end());
}

void TBrowUhr::vergehen(int ms)
{
    const long long ziel = m_jetzt + std::max(0, ms);
    for (;;) {
        TBrowTimer* naechster = nullptr;
        // Rescanning after each firing lets a timer restarted in OnTimer fire again within the
        // same advance if it falls due by ziel. Example: jetzt 0, timers due at 30 and 10,
        // vergehen(50) fires the 10 at jetzt 10, then the 30 at 30, then sets jetzt to 50.
        for (TBrowTimer* t : m_timer)
            if (t->m_faellig >= 0 && t->m_faellig <= ziel && (!naechster || t->m_faellig < naechster->m_faellig))
                naechster = t;
        if (!naechster) break;
        m_jetzt = naechster->m_faellig;
        // The due time is cleared before firing, so OnTimer may restart the timer.
        naechster->m_faellig = -1;
        naechster->feuern();
    }
    m_jetzt = ziel;
}

TBrowTimer::TBrowTimer(QObject* parent, int intervalMs) : QObject(parent), m_interval(intervalMs) {}

TBrowTimer::~TBrowTimer()
{
    if (m_uhr) m_uhr->abmelden(this);
}

void TBrowTimer::start()
{
    if (TBrowUhr* u = TBrowUhr::aktiv()) {
        // A pending QTimer is stopped, so the timer fires only on the clock.
        if (m_qt) m_qt->stop();
        if (m_uhr && m_uhr != u) m_uhr->abmelden(this);
        m_uhr = u;
        u->anmelden(this);
        m_faellig = u->jetzt() + std::max(0, m_interval);
        return;
    }
    // The QTimer is made once, single-shot and owned by this object.
    if (!m_qt) {
        m_qt = new QTimer(this);
        m_qt->setSingleShot(true);
        connect(m_qt, &QTimer::timeout, this, &TBrowTimer::feuern);
    }
    m_qt->start(m_interval);
}

void TBrowTimer::stop()
{
    if (m_qt) m_qt->stop();
    m_faellig = -1;
}

bool TBrowTimer::isActive() const
{
    return m_faellig >= 0 || (m_qt && m_qt->isActive());
}

void TBrowTimer::feuern()
{
    if (OnTimer) OnTimer();
}
