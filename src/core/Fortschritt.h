#pragma once
// The progress display of long operations: a title, one line of text and a bar. Logic opens it through
// hpFortschrittOeffnen and knows only this interface; the forms subsystem installs its progress window at start.
// While nothing is installed (tests, no windows) no display is opened and the operation runs without one.
#include <QString>
#include <functional>
#include <memory>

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
