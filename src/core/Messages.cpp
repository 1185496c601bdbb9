/*
 * Holds the global message service pointer oMessages and the door functions through which logic
 * reaches it. Each door checks the pointer and, without a service, logs the text or returns a
 * fallback: the given default answer, an empty name or nullptr. hpGo2Internet opens a text as a
 * web or mail address, and qtFilter turns a "description|pattern|" filter into the form of Qt's
 * file dialogs.
 */
#include "core/Messages.h"

#include <QDebug>
#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

ToMessages* oMessages = nullptr;
std::function<void(const QString&)> hpGo2Internet = [](const QString& s) {
    QString t = s;
    t.replace(QChar(0x00D8), QLatin1Char('0')); // slashed zero back to a digit
    // A text with '@' and none of http, https or mailto gets the mailto: prefix, so it opens as a
    // mail address.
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
    // Pairs are read two at a time and a trailing odd part is ignored:
    // "Text|*.txt;*.csv|Alle|*.*|" gives "Text (*.txt *.csv);;Alle (*.*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = p.trimmed();
        // A pair with neither a description nor a pattern is dropped.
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
    // Without a service the question is answered with vorgabe.
    return oMessages ? oMessages->hpJaNeinFrage(caption, ueberschrift, frage, vorgabe) : vorgabe;
}

QString dateiDialog(const FileDialogRequest& request)
{
    return oMessages ? oMessages->hpDateiDialog(request) : QString();
}

std::unique_ptr<TFortschrittAnzeige> hpFortschritt(const QString& caption, const QString& zeile, int progressmax,
                                                   bool mitAbbruch, bool mitGrafik)
{
    // Without a service no display opens and the operation runs without one.
    if (!oMessages) return nullptr;
    return oMessages->hpFortschrittOeffnen(caption, zeile, progressmax, mitAbbruch, mitGrafik);
}

ToFortschritt* fortschrittsAnzeige()
{
    return oMessages ? &oMessages->fortschritt() : nullptr;
}
