#pragma once
// Everything a log writer puts before the user during an output run goes through this one service: the
// notice and error boxes, the save dialog, the yes/no question, the EDI station dialog, showing a written
// file and the print dialog. The program uses the default implementation; tests install a recorder (below),
// which answers from prepared values and never opens a window.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class QPrinter;
// The station texts the EDI station dialog edits; declared with the EDI writer.
struct TUhfTeilnehmerDaten;

class TAusgabeUI
{
public:
    virtual ~TAusgabeUI() = default;

    // Notice with caption, heading and text (the message service's notice).
    virtual void hinweis(const QString& caption, const QString& ueberschrift, const QString& text);
    // Error box.
    virtual void fehler(const QString& text);
    // Save dialog: the chosen path with "." + ext appended when the name lacks it, or empty when cancelled.
    // filter is "description|pattern".
    virtual QString speichernUnter(const QString& frage, const QString& startordner, const QString& vorgabeName,
                                   const QString& filter, const QString& ext);
    // Yes/no question; vorgabe is the default answer.
    virtual bool jaNein(const QString& caption, const QString& ueberschrift, const QString& frage, bool vorgabe);
    // The EDI station dialog on the given texts; false when cancelled. The default shows nothing and
    // returns false until the EDI writer registers its dialog through stationsDialogHook.
    virtual bool stationsDialog(TUhfTeilnehmerDaten& daten);
    // Shows a written file to the user (the notes display of written log files) with the contest's
    // submission hint (the rules record's CabrilloHinweis, may be empty).
    virtual void zeigeDatei(const QString& pfad, const QString& cabrilloHinweis = QString());
    // Shows the print dialog for printer; false when cancelled.
    virtual bool druckDialog(QPrinter& printer);

    // Hooks of the default implementation for dialogs that live in higher code.
    static std::function<bool(TUhfTeilnehmerDaten&)> stationsDialogHook;
    static std::function<void(const QString&, const QString&)> zeigeDateiHook;
};

// The service in force (never null: the default instance unless a recorder or another service is set).
TAusgabeUI& ausgabeUI();
// Installs a service (nullptr: back to the default); returns the one it replaces.
TAusgabeUI* setAusgabeUI(TAusgabeUI* ui);

// Test recorder: records every call and answers from its queues. Installs itself while it lives.
class TAusgabeUIRecorder : public TAusgabeUI
{
public:
    struct Aufruf
    {
        QString art; // "hinweis", "fehler", "speichern", "janein", "station", "zeige", "druck"
        QStringList werte;
    };
    TAusgabeUIRecorder();
    ~TAusgabeUIRecorder() override;
    TAusgabeUIRecorder(const TAusgabeUIRecorder&) = delete;
    TAusgabeUIRecorder& operator=(const TAusgabeUIRecorder&) = delete;

    std::vector<Aufruf> aufrufe;
    std::deque<QString> dateiAntworten; // answers of the save dialog; empty queue: cancelled
    std::deque<bool> jaNeinAntworten;   // answers of the question; empty queue: the default answer
    bool stationAntwort = true;         // the station dialog's answer (the texts stay as passed)
    bool druckAntwort = true;           // the print dialog's answer
    // Called with the printer when the print dialog is confirmed (tests set a PDF file here).
    std::function<void(QPrinter&)> druckerEinrichten;

    int anzahl(const QString& art) const;

    void hinweis(const QString& caption, const QString& ueberschrift, const QString& text) override;
    void fehler(const QString& text) override;
    QString speichernUnter(const QString& frage, const QString& startordner, const QString& vorgabeName,
                           const QString& filter, const QString& ext) override;
    bool jaNein(const QString& caption, const QString& ueberschrift, const QString& frage, bool vorgabe) override;
    bool stationsDialog(TUhfTeilnehmerDaten& daten) override;
    void zeigeDatei(const QString& pfad, const QString& cabrilloHinweis = QString()) override;
    bool druckDialog(QPrinter& printer) override;

private:
    TAusgabeUI* m_vorher;
};
