#pragma once
// The dialogs that core services need: an error or notice message, a yes/no question and the open and save
// file dialogs. Core sits below the forms subsystem, which owns the real dialogs and registers them here at
// start. While nothing is registered, messages go to the diagnostic output, questions answer their default and
// file dialogs answer "cancelled", so no core operation ever blocks or acts on an answer nobody gave.
//
// Tests install a CoreDialogRecorder, which records every call and answers from queued replies.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace corehooks {

struct FileDialogRequest
{
    bool open = true;   // open dialog (file must exist) or save dialog (asks before overwriting)
    QString title;      // empty: the system's default title
    QString startDir;   // empty: no start folder
    QString fileName;   // proposed file name (may hold a folder)
    QString filter;     // pairs "description|pattern|description|pattern|", patterns separated by ';'
    QString defaultExt; // without the point
};

struct Dialogs
{
    std::function<void(const QString& caption, const QString& text)> fehler;  // error message
    std::function<void(const QString& caption, const QString& text)> hinweis; // notice
    std::function<bool(const QString& caption, const QString& text, bool vorgabe)> jaNeinFrage;
    // Returns the chosen path, or an empty text when the user cancelled.
    std::function<QString(const FileDialogRequest& request)> dateiDialog;
};

// The registered dialogs (the forms subsystem fills them at start).
Dialogs& dialogs();

void fehler(const QString& caption, const QString& text);
void hinweis(const QString& caption, const QString& text);
bool jaNeinFrage(const QString& caption, const QString& text, bool vorgabe);
QString dateiDialog(const FileDialogRequest& request);

// "ADIF-Dateien (*.adi)|*.adi|Alle|*.adi;*.cbr|" -> "ADIF-Dateien (*.adi) (*.adi);;Alle (*.adi *.cbr)"
QString qtFilter(const QString& filter);

// Records every dialog call and answers from queued replies; restores the previous dialogs when destroyed.
class CoreDialogRecorder
{
public:
    struct Call
    {
        QString kind; // "fehler", "hinweis", "frage", "datei"
        QString caption;
        QString text;
        FileDialogRequest request;
    };

    CoreDialogRecorder();
    ~CoreDialogRecorder();
    CoreDialogRecorder(const CoreDialogRecorder&) = delete;
    CoreDialogRecorder& operator=(const CoreDialogRecorder&) = delete;

    std::vector<Call> calls;
    std::deque<bool> antworten;         // answers to questions; empty: the question's default
    std::deque<QString> dateiAntworten; // answers to file dialogs; empty: cancelled

private:
    Dialogs m_previous;
};

} // namespace corehooks
