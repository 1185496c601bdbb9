/*
 * Routes the output's dialogs and notices through one replaceable object. ausgabeUI returns an
 * installed override or a static standard object. The standard object forwards to oMessages and
 * oFileBaseSS or to two hooks, and where these are absent it returns a default answer or does
 * nothing. The recorder installs itself when built and puts back the previous override when
 * destroyed. It stores each call as a kind with its texts and answers from queues filled
 * beforehand.
 */
#include "output/AusgabeUI.h"

#include "core/FileFkt.h"
#include "ui/Messages.h"

#include <QPrintDialog>
#include <QPrinter>

// Both hooks are empty until set; stationsDialog then returns false and zeigeDatei does nothing.
std::function<bool(TUhfTeilnehmerDaten&)> TAusgabeUI::stationsDialogHook;
std::function<void(const QString&, const QString&)> TAusgabeUI::zeigeDateiHook;

namespace {
TAusgabeUI& standard()
{
    static TAusgabeUI ui;
    return ui;
}
TAusgabeUI* g_ui = nullptr;
} // namespace

TAusgabeUI& ausgabeUI()
{
    return g_ui ? *g_ui : standard();
}

TAusgabeUI* setAusgabeUI(TAusgabeUI* ui)
{
    // Returns the previous override so it can be restored; passing nullptr brings back the
    // standard object.
    TAusgabeUI* alt = g_ui;
    g_ui = ui;
    return alt;
}

void TAusgabeUI::hinweis(const QString& caption, const QString& ueberschrift, const QString& text)
{
    if (oMessages) oMessages->hpHinweis(caption, ueberschrift, text, false);
}

void TAusgabeUI::fehler(const QString& text)
{
    if (oMessages) oMessages->hpFehler(text);
}

QString TAusgabeUI::speichernUnter(const QString& frage, const QString& startordner, const QString& vorgabeName,
                                   const QString& filter, const QString& ext)
{
    if (!oFileBaseSS) return QString();
    return oFileBaseSS->SaveDateinameDlg(frage, startordner, vorgabeName, filter, ext);
}

bool TAusgabeUI::jaNein(const QString& caption, const QString& ueberschrift, const QString& frage, bool vorgabe)
{
    // Without oMessages, the default answer is returned without asking.
    if (!oMessages) return vorgabe;
    return oMessages->hpJaNeinFrage(caption, ueberschrift, frage, vorgabe);
}

bool TAusgabeUI::stationsDialog(TUhfTeilnehmerDaten& daten)
{
    return stationsDialogHook ? stationsDialogHook(daten) : false;
}

void TAusgabeUI::zeigeDatei(const QString& pfad, const QString& cabrilloHinweis)
{
    if (zeigeDateiHook) zeigeDateiHook(pfad, cabrilloHinweis);
}

bool TAusgabeUI::druckDialog(QPrinter& printer)
{
    // The dialog is modal; the result is true only when the user accepts it.
    QPrintDialog dlg(&printer);
    return dlg.exec() == QDialog::Accepted;
}

// ---- recorder ------------------------------------------------------------------------------------------------

TAusgabeUIRecorder::TAusgabeUIRecorder() : m_vorher(setAusgabeUI(this)) {}

TAusgabeUIRecorder::~TAusgabeUIRecorder()
{
    // Restores the override that was active at construction, so nested recorders must end in
    // reverse order.
    setAusgabeUI(m_vorher);
}

// Counts the recorded calls of one kind, e.g. "janein" for yes/no questions.
int TAusgabeUIRecorder::anzahl(const QString& art) const
{
    int n = 0;
    for (const Aufruf& a : aufrufe)
        n += a.art == art ? 1 : 0;
    return n;
}

void TAusgabeUIRecorder::hinweis(const QString& caption, const QString& ueberschrift, const QString& text)
{
    aufrufe.push_back({QStringLiteral("hinweis"), {caption, ueberschrift, text}});
}

void TAusgabeUIRecorder::fehler(const QString& text)
{
    aufrufe.push_back({QStringLiteral("fehler"), {text}});
}

QString TAusgabeUIRecorder::speichernUnter(const QString& frage, const QString& startordner, const QString& vorgabeName,
                                           const QString& filter, const QString& ext)
{
    aufrufe.push_back({QStringLiteral("speichern"), {frage, startordner, vorgabeName, filter, ext}});
    // Answers come from dateiAntworten in order, and an empty queue gives an empty path. An answer
    // without "."+ext (case ignored) gets it appended: "log" with ext "edi" gives "log.edi", while
    // "LOG.EDI" stays as it is.
    if (dateiAntworten.empty()) return QString();
    QString pfad = dateiAntworten.front();
    dateiAntworten.pop_front();
    if (!pfad.isEmpty() && !pfad.endsWith(QLatin1Char('.') + ext, Qt::CaseInsensitive)) pfad += QLatin1Char('.') + ext;
    return pfad;
}

bool TAusgabeUIRecorder::jaNein(const QString& caption, const QString& ueberschrift, const QString& frage, bool vorgabe)
{
    aufrufe.push_back({QStringLiteral("janein"), {caption, ueberschrift, frage}});
    // An empty queue gives the caller's default.
    if (jaNeinAntworten.empty()) return vorgabe;
    const bool a = jaNeinAntworten.front();
    jaNeinAntworten.pop_front();
    return a;
}

bool TAusgabeUIRecorder::stationsDialog(TUhfTeilnehmerDaten&)
{
    aufrufe.push_back({QStringLiteral("station"), {}});
    return stationAntwort;
}

void TAusgabeUIRecorder::zeigeDatei(const QString& pfad, const QString& cabrilloHinweis)
{
    aufrufe.push_back({QStringLiteral("zeige"), {pfad, cabrilloHinweis}});
}

bool TAusgabeUIRecorder::druckDialog(QPrinter& printer)
{
    aufrufe.push_back({QStringLiteral("druck"), {}});
    // druckerEinrichten runs only on an accepted dialog.
    if (druckAntwort && druckerEinrichten) druckerEinrichten(printer);
    return druckAntwort;
}
