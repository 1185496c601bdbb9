#pragma once
// The progress display of long operations: a title, one line of text and a bar. Logic opens it through
// hpFortschrittOeffnen and knows only this interface; the forms subsystem installs its progress window at start.
// While nothing is installed (tests, no windows) no display is opened and the operation runs without one.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TFortschrittAnzeige
{
public:
    virtual ~TFortschrittAnzeige() = default;
    // Shows a new line and position (Neuprogressmax > 0 sets a new maximum); Abbruch turns true when the user
    // asked to cancel.
    virtual void UpdateAnzeige(const QString& zeile, int Progresspos, bool& Abbruch, int Neuprogressmax) = 0;
};

using TFortschrittOeffnen = std::function<std::unique_ptr<TFortschrittAnzeige>(
    const QString& caption, const QString& zeile, int progressmax, bool mitAbbruch, bool mitGrafik)>;

// The installed opener; empty: no display.
extern TFortschrittOeffnen hpFortschrittOeffnen;

// Opens a display through the installed opener; null when none is installed or it opened none.
std::unique_ptr<TFortschrittAnzeige> hpFortschritt(const QString& caption, const QString& zeile, int progressmax,
                                                   bool mitAbbruch = false, bool mitGrafik = false);

// How logic shows the progress of a long operation that the operator may cancel (a download). Logic calls it
// through oFortschritt (nothing is shown while it is empty); the forms subsystem installs its window at start,
// tests install a ToFortschrittRecorder, which never shows a window. The caller lets the event loop run between
// its steps, so the window stays responsive.
class ToFortschritt
{
public:
    ToFortschritt() = default;
    virtual ~ToFortschritt() = default;
    ToFortschritt(const ToFortschritt&) = delete;
    ToFortschritt& operator=(const ToFortschritt&) = delete;

    // Opens the progress display, with a cancel button when mitAbbruch is set.
    virtual void beginne(const QString& caption, const QString& zeile, qint64 max, bool mitAbbruch) = 0;
    // Shows the line (when not empty) and the position; true when the operator asked to cancel.
    virtual bool zeige(const QString& zeile, qint64 pos, qint64 max) = 0;
    // Closes the progress display.
    virtual void ende() = 0;
};

extern ToFortschritt* oFortschritt;

class ToFortschrittRecorder : public ToFortschritt
{
public:
    struct Aufruf
    {
        QString art; // "beginne", "zeige", "ende"
        QString text;
        qint64 pos = 0, max = 0;
        bool mitAbbruch = false;
    };
    // Installs itself as oFortschritt; the previous service comes back when it is destroyed.
    ToFortschrittRecorder();
    ~ToFortschrittRecorder() override;

    std::vector<Aufruf> aufrufe;
    // The answer zeige gives: true asks the operation to cancel.
    bool abbrechen = false;
    // Called at every zeige (a test may act there, e.g. ask to cancel after some steps).
    std::function<void(const Aufruf&)> beiZeige;

    void beginne(const QString& caption, const QString& zeile, qint64 max, bool mitAbbruch) override;
    bool zeige(const QString& zeile, qint64 pos, qint64 max) override;
    void ende() override;
    int anzahl(const QString& art) const;

private:
    ToFortschritt* m_vorher;
};
