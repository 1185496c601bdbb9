#include "core/Messages.h"

#include <QDebug>
#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

ToMessages* oMessages = nullptr;
std::function<void(const QString&)> hpGo2Internet = [](const QString& s) {
    QString t = s;
    t.replace(QChar(0x00D8), QLatin1Char('0')); // slashed zero back to a digit
    if (t.contains('@') && !t.contains("http://") && !t.contains("https://") &&
        !t.contains("mailto", Qt::CaseInsensitive))
        t = "mailto:" + t;
    QDesktopServices::openUrl(QUrl::fromUserInput(t));
};

ToMessages::ToMessages()
    : caEingabe(QString::fromUtf8("Eingabedaten unvollständig!")), caUngueltig(QString::fromUtf8("Ungültige Daten!"))
{
}

QString qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = p.trimmed();
        if (desc.isEmpty() && patterns.isEmpty()) continue;
        out << desc + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

// ---- null-safe doors ----------------------------------------------------------------------------------------------

void meldeFehler(const QString& text)
{
    if (oMessages)
        oMessages->hpFehler(text);
    else
        qWarning().noquote() << "Fehler:" << text;
}

void meldeFehlerBox(const QString& text)
{
    // Without a service the error still reaches the log instead of vanishing.
    if (oMessages)
        oMessages->hpFehlerBox(text);
    else
        qWarning().noquote() << "Tavrel storage:" << text;
}

void meldeHinweis(const QString& caption, const QString& text)
{
    if (oMessages)
        oMessages->hpHinweis(caption, QString(), text, false);
    else
        qInfo().noquote() << "Hinweis:" << caption << text;
}

bool frageJaNein(const QString& caption, const QString& ueberschrift, const QString& frage, bool vorgabe)
{
    return oMessages ? oMessages->hpJaNeinFrage(caption, ueberschrift, frage, vorgabe) : vorgabe;
}

QString dateiDialog(const FileDialogRequest& request)
{
    return oMessages ? oMessages->hpDateiDialog(request) : QString();
}

std::unique_ptr<TFortschrittAnzeige> hpFortschritt(const QString& caption, const QString& zeile, int progressmax,
                                                   bool mitAbbruch, bool mitGrafik)
{
    if (!oMessages) return nullptr;
    return oMessages->hpFortschrittOeffnen(caption, zeile, progressmax, mitAbbruch, mitGrafik);
}

ToFortschritt* fortschrittsAnzeige()
{
    return oMessages ? &oMessages->fortschritt() : nullptr;
}

// ---- recorders ----------------------------------------------------------------------------------------------------

void ToFortschrittRecorder::beginne(const QString& caption, const QString& zeile, qint64 max, bool mitAbbruch)
{
    aufrufe.push_back({QStringLiteral("beginne"), caption + QLatin1Char('|') + zeile, 0, max, mitAbbruch});
}

bool ToFortschrittRecorder::zeige(const QString& zeile, qint64 pos, qint64 max)
{
    aufrufe.push_back({QStringLiteral("zeige"), zeile, pos, max, false});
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

ToMessagesRecorder::ToMessagesRecorder() : m_vorher(oMessages)
{
    oMessages = this;
}

ToMessagesRecorder::~ToMessagesRecorder()
{
    if (oMessages == this) oMessages = m_vorher;
}

void ToMessagesRecorder::aufruf(Aufruf a)
{
    aufrufe.push_back(std::move(a));
    if (beiAufruf) beiAufruf(aufrufe.back());
}

bool ToMessagesRecorder::antwort(bool vorgabe)
{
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
    aufruf({"datei", request.title, {}, {}, {}, request.open, request});
    if (dateiAntworten.empty()) return QString();
    const QString a = dateiAntworten.front();
    dateiAntworten.pop_front();
    return a;
}

std::unique_ptr<TFortschrittAnzeige> ToMessagesRecorder::hpFortschrittOeffnen(const QString& caption,
                                                                              const QString& zeile, int progressmax,
                                                                              bool mitAbbruch, bool mitGrafik)
{
    return anzeigeOeffnen ? anzeigeOeffnen(caption, zeile, progressmax, mitAbbruch, mitGrafik) : nullptr;
}
