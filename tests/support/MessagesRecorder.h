#pragma once
// The message service of the tests: it records every notice, question, file dialog and progress call and answers
// from queues, so that a test can replace the operator.
#include "core/Fortschritt.h"
#include "core/Messages.h"

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

// Records every progress call; zeige answers abbrechen.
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

    std::vector<Aufruf> aufrufe;
    // The answer zeige gives: true asks the operation to cancel.
    bool abbrechen = false;
    // Called at every zeige (a test may act there, e.g. ask to cancel after some steps).
    std::function<void(const Aufruf&)> beiZeige;

    void beginne(const QString& caption, const QString& zeile, qint64 max, bool mitAbbruch) override;
    bool zeige(const QString& zeile, qint64 pos, qint64 max) override;
    void ende() override;
    int anzahl(const QString& art) const;
};

// Records every message and answers from queues; installs itself as oMessages and puts the previous service
// back when it is destroyed.
class ToMessagesRecorder : public ToMessages
{
public:
    struct Aufruf
    {
        // "frage", "hinweis", "weiter", "fertig", "achtung", "fehler", "fehlerinfo", "fehlerbox", "datei"
        QString art;
        QString caption, ueberschrift, text, extra;
        bool flag = false;
        FileDialogRequest request; // of a file dialog
    };
    ToMessagesRecorder();
    ~ToMessagesRecorder() override;
    ToMessagesRecorder(const ToMessagesRecorder&) = delete;
    ToMessagesRecorder& operator=(const ToMessagesRecorder&) = delete;

    std::vector<Aufruf> aufrufe;
    std::deque<bool> antworten;         // answers to questions and check boxes; empty: the default (vorgabe / false)
    std::deque<QString> dateiAntworten; // answers to file dialogs; empty: cancelled
    // Called at every call, after it is recorded and before it is answered (a test may queue an answer there).
    std::function<void(const Aufruf&)> beiAufruf;
    // The progress calls of operations the operator may cancel.
    ToFortschrittRecorder fortschrittAufrufe;
    // Opens the progress displays asked for; empty: none is shown.
    std::function<std::unique_ptr<TFortschrittAnzeige>(const QString& caption, const QString& zeile, int progressmax,
                                                       bool mitAbbruch, bool mitGrafik)>
        anzeigeOeffnen;

    bool hpJaNeinFrage(const QString& caption, const QString& ueberschrift, const QString& frage,
                       bool vorgabe) override;
    bool hpHinweis(const QString& caption, const QString& ueberschrift, const QString& hinweis, bool check) override;
    bool hpWeiter(const QString& caption, const QString& ueberschrift, const QString& hinweis, bool check) override;
    void hpFertig(const QString& ueberschrift, const QString& hinweis) override;
    void hpAchtung(const QString& ueberschrift, const QString& hinweis) override;
    void hpFehler(const QString& fehler) override;
    void hpFehlerInfo(const QString& fehler, const QString& titelinfo, const QString& infoort) override;
    void hpFehlerBox(const QString& text) override;
    QString hpDateiDialog(const FileDialogRequest& request) override;
    std::unique_ptr<TFortschrittAnzeige> hpFortschrittOeffnen(const QString& caption, const QString& zeile,
                                                              int progressmax, bool mitAbbruch,
                                                              bool mitGrafik) override;
    ToFortschritt& fortschritt() override { return fortschrittAufrufe; }

private:
    void aufruf(Aufruf a);
    bool antwort(bool vorgabe);
    ToMessages* m_vorher;
};
