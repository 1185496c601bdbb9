#pragma once
// The progress displays of long operations. Logic reaches them through the message service (core/Messages.h):
// hpFortschritt opens a display with a title, one line and a bar; fortschrittsAnzeige gives the display of an
// operation the operator may cancel. The forms subsystem provides the windows; while no service is installed
// (tests, no windows) nothing is shown and the operation runs without a display.
#include <QString>

class TFortschrittAnzeige
{
public:
    virtual ~TFortschrittAnzeige() = default;
    // Shows a new line and position (Neuprogressmax > 0 sets a new maximum); Abbruch turns true when the user
    // asked to cancel.
    virtual void UpdateAnzeige(const QString& zeile, int Progresspos, bool& Abbruch, int Neuprogressmax) = 0;
};

// How logic shows the progress of a long operation that the operator may cancel (a download). The caller lets
// the event loop run between its steps, so the window stays responsive.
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
