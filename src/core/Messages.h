#pragma once
// The message service: every question, notice, warning and error the program puts before the user. Logic of
// every subsystem calls it through oMessages and knows only this interface; the forms subsystem provides the
// dialogs (ToMessagesDialoge) and the start-up installs them. Tests install a ToMessagesRecorder, which answers
// from a queue and never shows a window. While oMessages is empty, callers show nothing.
#include <QString>
#include <deque>
#include <functional>
#include <vector>

class ToMessages
{
public:
    ToMessages();
    virtual ~ToMessages() = default;

    QString caEingabe;   // "Eingabedaten unvollständig!"
    QString caUngueltig; // "Ungültige Daten!"

    // A yes/no question; answers yes or no (vorgabe is the button that has the focus).
    virtual bool hpJaNeinFrage(const QString& caption, const QString& ueberschrift, const QString& frage,
                               bool vorgabe) = 0;
    // A notice; with check a "do not show again" box, whose state is the answer.
    virtual bool hpHinweis(const QString& caption, const QString& ueberschrift, const QString& hinweis, bool check) = 0;
    // A notice with a "continue" button.
    virtual bool hpWeiter(const QString& caption, const QString& ueberschrift, const QString& hinweis, bool check) = 0;
    virtual void hpFertig(const QString& ueberschrift, const QString& hinweis) = 0;
    virtual void hpAchtung(const QString& ueberschrift, const QString& hinweis) = 0;
    virtual void hpFehler(const QString& fehler) = 0;
    // An error with a second button that opens infoort.
    virtual void hpFehlerInfo(const QString& fehler, const QString& titelinfo, const QString& infoort) = 0;
};

extern ToMessages* oMessages;

// Opens a web or mail address (the web service hooks in here). Default: the desktop's handler.
extern std::function<void(const QString&)> hpGo2Internet;

// Records every message and answers from a queue; installs itself as oMessages and puts the previous service
// back when it is destroyed.
class ToMessagesRecorder : public ToMessages
{
public:
    struct Aufruf
    {
        QString art; // "frage", "hinweis", "weiter", "fertig", "achtung", "fehler", "fehlerinfo"
        QString caption, ueberschrift, text, extra;
        bool flag = false;
    };
    ToMessagesRecorder();
    ~ToMessagesRecorder() override;
    ToMessagesRecorder(const ToMessagesRecorder&) = delete;
    ToMessagesRecorder& operator=(const ToMessagesRecorder&) = delete;

    std::vector<Aufruf> aufrufe;
    std::deque<bool> antworten; // answers to questions and check boxes; empty: the default (vorgabe / false)

    bool hpJaNeinFrage(const QString& caption, const QString& ueberschrift, const QString& frage,
                       bool vorgabe) override;
    bool hpHinweis(const QString& caption, const QString& ueberschrift, const QString& hinweis, bool check) override;
    bool hpWeiter(const QString& caption, const QString& ueberschrift, const QString& hinweis, bool check) override;
    void hpFertig(const QString& ueberschrift, const QString& hinweis) override;
    void hpAchtung(const QString& ueberschrift, const QString& hinweis) override;
    void hpFehler(const QString& fehler) override;
    void hpFehlerInfo(const QString& fehler, const QString& titelinfo, const QString& infoort) override;

private:
    ToMessages* m_vorher;
};
