#include "core/Messages.h"

#include <QDesktopServices>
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

// ---- recorder -----------------------------------------------------------------------------------------------------

ToMessagesRecorder::ToMessagesRecorder() : m_vorher(oMessages)
{
    oMessages = this;
}

ToMessagesRecorder::~ToMessagesRecorder()
{
    if (oMessages == this) oMessages = m_vorher;
}

bool ToMessagesRecorder::hpJaNeinFrage(const QString& caption, const QString& ueberschrift, const QString& frage,
                                       bool vorgabe)
{
    aufrufe.push_back({"frage", caption, ueberschrift, frage, {}, vorgabe});
    if (antworten.empty()) return vorgabe;
    const bool a = antworten.front();
    antworten.pop_front();
    return a;
}

bool ToMessagesRecorder::hpHinweis(const QString& caption, const QString& ueberschrift, const QString& hinweis,
                                   bool check)
{
    aufrufe.push_back({"hinweis", caption, ueberschrift, hinweis, {}, check});
    if (!check || antworten.empty()) return false;
    const bool a = antworten.front();
    antworten.pop_front();
    return a;
}

bool ToMessagesRecorder::hpWeiter(const QString& caption, const QString& ueberschrift, const QString& hinweis,
                                  bool check)
{
    aufrufe.push_back({"weiter", caption, ueberschrift, hinweis, {}, check});
    if (!check || antworten.empty()) return false;
    const bool a = antworten.front();
    antworten.pop_front();
    return a;
}

void ToMessagesRecorder::hpFertig(const QString& ueberschrift, const QString& hinweis)
{
    aufrufe.push_back({"fertig", {}, ueberschrift, hinweis, {}, false});
}

void ToMessagesRecorder::hpAchtung(const QString& ueberschrift, const QString& hinweis)
{
    aufrufe.push_back({"achtung", {}, ueberschrift, hinweis, {}, false});
}

void ToMessagesRecorder::hpFehler(const QString& fehler)
{
    aufrufe.push_back({"fehler", {}, {}, fehler, {}, false});
}

void ToMessagesRecorder::hpFehlerInfo(const QString& fehler, const QString& titelinfo, const QString& infoort)
{
    aufrufe.push_back({"fehlerinfo", {}, titelinfo, fehler, infoort, false});
}
