#pragma once
// The message service: the one channel through which logic reaches the operator. Every question, notice,
// warning and error, the open and save file dialogs and the progress displays of long operations go through it.
// Logic of every subsystem calls it through oMessages and knows only this interface; the forms subsystem
// provides the dialogs (ToMessagesDialoge) and the start-up installs them. Tests install a ToMessagesRecorder
// (tests/support/MessagesRecorder.h), which answers from queues and never shows a window. While oMessages is
// empty, callers show nothing: errors go to the diagnostic output, questions answer their default and file
// dialogs answer "cancelled".
#include "core/Fortschritt.h"

#include <QString>
#include <functional>
#include <memory>

// What an open or save file dialog is asked for.
struct FileDialogRequest
{
    bool open = true;   // open dialog (file must exist) or save dialog (asks before overwriting)
    QString title;      // empty: the system's default title
    QString startDir;   // empty: no start folder
    QString fileName;   // proposed file name (may hold a folder)
    QString filter;     // pairs "description|pattern|description|pattern|", patterns separated by ';'
    QString defaultExt; // without the point
};

// "ADIF-Dateien (*.adi)|*.adi|Alle|*.adi;*.cbr|" -> "ADIF-Dateien (*.adi) (*.adi);;Alle (*.adi *.cbr)"
QString qtFilter(const QString& filter);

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
    // The plain message box of database errors: the program's name as its caption, one OK button.
    virtual void hpFehlerBox(const QString& text) = 0;
    // The open or save file dialog: the chosen path, or an empty text when the operator cancelled.
    virtual QString hpDateiDialog(const FileDialogRequest& request) = 0;
    // Opens a progress display with a title, one line and a bar; null when none can be shown.
    virtual std::unique_ptr<TFortschrittAnzeige> hpFortschrittOeffnen(const QString& caption, const QString& zeile,
                                                                      int progressmax, bool mitAbbruch,
                                                                      bool mitGrafik) = 0;
    // The progress display of an operation the operator may cancel (a download, a conversion).
    virtual ToFortschritt& fortschritt() = 0;
};

extern ToMessages* oMessages;

// Null-safe doors to oMessages for the lower subsystems: without a service an error goes to the diagnostic
// output, a notice to the information output, a question answers vorgabe, a file dialog answers "cancelled"
// and no progress is shown.
void meldeFehler(const QString& text);
void meldeFehlerBox(const QString& text);
void meldeHinweis(const QString& caption, const QString& text);
bool frageJaNein(const QString& caption, const QString& ueberschrift, const QString& frage, bool vorgabe);
QString dateiDialog(const FileDialogRequest& request);
// Opens a display through the message service; null when there is none.
std::unique_ptr<TFortschrittAnzeige> hpFortschritt(const QString& caption, const QString& zeile, int progressmax,
                                                   bool mitAbbruch = false, bool mitGrafik = false);
// The progress display of the message service; null when there is none.
ToFortschritt* fortschrittsAnzeige();

// Opens a web or mail address (the web service hooks in here). Default: the desktop's handler.
extern std::function<void(const QString&)> hpGo2Internet;
