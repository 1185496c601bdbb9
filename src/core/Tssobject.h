#pragma once
// Base of the program's system-service objects (files, screen, protocol, web, internet and print services):
// a protocol hook that subclasses may override, and posting a message to every open window.
#include <QEvent>
#include <QString>
#include <cstdint>

// A message posted to a window by Tssobject::ssMeldunganAlle. The event owns its own copy of the text, so the
// sender's text may go away before the windows handle the message.
class TssMeldungEvent : public QEvent
{
public:
    TssMeldungEvent(int meldung, quintptr wp, qintptr lp, const QString& text, bool hatText);

    // The event type of every posted service message (registered once).
    static QEvent::Type eventType();

    int meldung() const { return m_meldung; }
    quintptr wp() const { return m_wp; }
    // The second parameter as given; meaningless when the message carries a text (then read text()).
    qintptr lp() const { return m_lp; }
    bool hatText() const { return m_hatText; }
    const QString& text() const { return m_text; }

private:
    int m_meldung;
    quintptr m_wp;
    qintptr m_lp;
    QString m_text;
    bool m_hatText;
};

class Tssobject
{
public:
    Tssobject() = default;
    virtual ~Tssobject() = default;

    // Protocol hook. The base version writes nothing; services that keep a protocol override it.
    virtual void ssProt(const QString& s, bool erzwingen);

    // Posts the message to every top-level window that has a native window. With a non-empty text the message
    // carries its own copy of the text in place of lp. Does nothing while no application object exists.
    // Returns the number of windows the message was posted to.
    int ssMeldunganAlle(int Meldung, quintptr wp, qintptr lp, const QString& s = QString());

    bool sstest = false;
    std::uint8_t commerror = 0;
};

// The protocol service: a plain service object.
class TProtSS : public Tssobject
{
};

extern TProtSS* oProtSS;
