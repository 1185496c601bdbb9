#pragma once
// The single-shot timers of the browse lists (quick-search delay, search-panel delays, preload). Each runs in
// the message loop through a QTimer, unless a manual clock is installed: then the clock keeps the timers and
// fires them when it is advanced, so that tests step through the delays without waiting.
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class QTimer;
class TBrowTimer;

// The manual clock. While one exists every browse timer runs on it; it fires the due timers in the order of
// their due time when advanced.
class TBrowUhr
{
public:
    TBrowUhr();
    ~TBrowUhr();
    TBrowUhr(const TBrowUhr&) = delete;
    TBrowUhr& operator=(const TBrowUhr&) = delete;
    static TBrowUhr* aktiv();
    // Advances the clock by ms milliseconds, firing every timer that becomes due on the way.
    void vergehen(int ms);
    long long jetzt() const { return m_jetzt; }

private:
    friend class TBrowTimer;
    void anmelden(TBrowTimer* t);
    void abmelden(TBrowTimer* t);
    long long m_jetzt = 0;
    std::vector<TBrowTimer*> m_timer;
    TBrowUhr* m_vorher;
};

class TBrowTimer : public QObject
{
    Q_OBJECT
public:
    explicit TBrowTimer(QObject* parent = nullptr, int intervalMs = 0);
    ~TBrowTimer() override;
    void setInterval(int ms) { m_interval = ms; }
    int interval() const { return m_interval; }
    // (Re)starts the timer with its interval: it fires once, interval ms from now.
    void start();
    void start(int ms)
    {
        m_interval = ms;
        start();
    }
    void stop();
    bool isActive() const;
    std::function<void()> OnTimer;

private:
    friend class TBrowUhr;
    void feuern();
    int m_interval = 0;
    QTimer* m_qt = nullptr;
    TBrowUhr* m_uhr = nullptr;
    long long m_faellig = -1;
};
