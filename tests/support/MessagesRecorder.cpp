/*
 * Implements the recording message service and the progress recorder it hands out. Each notice,
 * question or file dialog becomes one Aufruf record through aufruf, which stores it and then runs
 * beiAufruf. Only after that is the answer taken, from antworten for questions and check boxes or
 * from dateiAntworten for file dialogs, with a default when the queue is empty. The constructor
 * installs the object as oMessages, and the destructor puts the previous service back. The
 * progress recorder logs beginne, zeige and ende, and anzahl counts them by kind.
 */
#include "support/MessagesRecorder.h"

#include <utility>

void ToFortschrittRecorder::beginne(const QString& caption, const QString& zeile, qint64 max, bool mitAbbruch)
{
    // Caption and line are stored as one text joined by '|', so caption "Import" and line "Datei"
    // give "Import|Datei"; pos stays 0.
    aufrufe.push_back({QStringLiteral("beginne"), caption + QLatin1Char('|') + zeile, 0, max, mitAbbruch});
}

bool ToFortschrittRecorder::zeige(const QString& zeile, qint64 pos, qint64 max)
{
    aufrufe.push_back({QStringLiteral("zeige"), zeile, pos, max, false});
    // The hook runs after the record is stored, so a test can set abbrechen inside it and this
    // same zeige already returns the new value.
    if (beiZeige) beiZeige(aufrufe.back());
    return abbrechen;
}

void ToFortschrittRecorder::ende()
{
    aufrufe.push_back({QStringLiteral("ende"), QString(), 0, 0, false});
}

int ToFortschrittRecorder::anzahl(const QString& art) const
{
    int n = 0;
    for (const Aufruf& a : aufrufe)
        n += a.art == art;
    return n;
}

// The previous service is taken before oMessages is overwritten, so the destructor can restore it.
ToMessagesRecorder::ToMessagesRecorder() : m_vorher(oMessages)
{
    oMessages = this;
}

ToMessagesRecorder::~ToMessagesRecorder()
{
    // If a later service replaced this one as oMessages, it is left in place rather than
    // overwritten.
    if (oMessages == this) oMessages = m_vorher;
}

void ToMessagesRecorder::aufruf(Aufruf a)
{
    aufrufe.push_back(std::move(a));
    // The hook runs before antwort or the file queue is read, so it can still queue the answer for
    // this very call.
    if (beiAufruf) beiAufruf(aufrufe.back());
}

bool ToMessagesRecorder::antwort(bool vorgabe)
{
    // With an empty queue a question gets the caller's vorgabe, for example hpJaNeinFrage(...,
    // true) answers true.
    if (antworten.empty()) return vorgabe;
    const bool a = antworten.front();
    antworten.pop_front();
    return a;
}

bool ToMessagesRecorder::hpJaNeinFrage(const QString& caption, const QString& ueberschrift, const QString& frage,
                                       bool vorgabe)
{
    aufruf({"frage", caption, ueberschrift, frage, {}, vorgabe, {}});
    return antwort(vorgabe);
}

bool ToMessagesRecorder::hpHinweis(const QString& caption, const QString& ueberschrift, const QString& hinweis,
                                   bool check)
{
    aufruf({"hinweis", caption, ueberschrift, hinweis, {}, check, {}});
    // With check false, short-circuiting returns false and leaves the answer queue untouched; only
    // a shown check box consumes a queued answer.
    return check && antwort(false);
}

bool ToMessagesRecorder::hpWeiter(const QString& caption, const QString& ueberschrift, const QString& hinweis,
                                  bool check)
{
    aufruf({"weiter", caption, ueberschrift, hinweis, {}, check, {}});
    return check && antwort(false);
}

void ToMessagesRecorder::hpFertig(const QString& ueberschrift, const QString& hinweis)
{
    aufruf({"fertig", {}, ueberschrift, hinweis, {}, false, {}});
}

void ToMessagesRecorder::hpAchtung(const QString& ueberschrift, const QString& hinweis)
{
    aufruf({"achtung", {}, ueberschrift, hinweis, {}, false, {}});
}

void ToMessagesRecorder::hpFehler(const QString& fehler)
{
    aufruf({"fehler", {}, {}, fehler, {}, false, {}});
}

void ToMessagesRecorder::hpFehlerInfo(const QString& fehler, const QString& titelinfo, const QString& infoort)
{
    aufruf({"fehlerinfo", {}, titelinfo, fehler, infoort, false, {}});
}

void ToMessagesRecorder::hpFehlerBox(const QString& text)
{
    aufruf({"fehlerbox", {}, {}, text, {}, false, {}});
}

QString ToMessagesRecorder::hpDateiDialog(const FileDialogRequest& request)
{
    // flag records request.open, and the whole request is kept so a test can inspect the dialog
    // settings.
    aufruf({"datei", request.title, {}, {}, {}, request.open, request});
    // An empty queue answers an empty string, which the caller sees as a cancelled dialog.
    if (dateiAntworten.empty()) return QString();
    const QString a = dateiAntworten.front();
    dateiAntworten.pop_front();
    return a;
}

std::unique_ptr<TFortschrittAnzeige> ToMessagesRecorder::hpFortschrittOeffnen(const QString& caption,
                                                                              const QString& zeile, int progressmax,
                                                                              bool mitAbbruch, bool mitGrafik)
{
    // Without anzeigeOeffnen no display is opened and nullptr is returned; the call is not
    // recorded in aufrufe.
    return anzeigeOeffnen ? anzeigeOeffnen(caption, zeile, progressmax, mitAbbruch, mitGrafik) : nullptr;
}
