/*
 * Routes each core dialog call to the function registered in the single Dialogs object, or to a
 * fallback when none is set, and turns the suite's pipe-separated file filters into Qt's filter
 * syntax. CoreDialogRecorder swaps its own recording lambdas into that object and puts the earlier
 * set back when it is destroyed.
 */
#include "core/CoreHooks.h"

#include <QDebug>

namespace corehooks {

Dialogs& dialogs()
{
    // A function-local static is built on its first call, so registering the dialogs does not
    // depend on the start order of other statics.
    static Dialogs d;
    return d;
}

void fehler(const QString& caption, const QString& text)
{
    if (dialogs().fehler)
        dialogs().fehler(caption, text);
    else
        qWarning().noquote() << "Fehler:" << caption << text;
}

void hinweis(const QString& caption, const QString& text)
{
    if (dialogs().hinweis)
        dialogs().hinweis(caption, text);
    else
        qInfo().noquote() << "Hinweis:" << caption << text;
}

bool jaNeinFrage(const QString& caption, const QString& text, bool vorgabe)
{
    if (dialogs().jaNeinFrage) return dialogs().jaNeinFrage(caption, text, vorgabe);
    return vorgabe;
}

QString dateiDialog(const FileDialogRequest& request)
{
    if (dialogs().dateiDialog) return dialogs().dateiDialog(request);
    return {};
}

QString qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Walks the description/pattern pairs; an odd last part, such as the empty one after a
    // trailing '|', has no partner and is skipped: "A|*.a|" splits into "A", "*.a" and "" and
    // gives "A (*.a)".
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

// The previous dialogs are copied before the lambdas overwrite them, and each destructor restores
// the set it found, so nested recorders destroyed in reverse order bring back the original set.
CoreDialogRecorder::CoreDialogRecorder() : m_previous(dialogs())
{
    Dialogs& d = dialogs();
    d.fehler = [this](const QString& c, const QString& t) { calls.push_back({QStringLiteral("fehler"), c, t, {}}); };
    d.hinweis = [this](const QString& c, const QString& t) { calls.push_back({QStringLiteral("hinweis"), c, t, {}}); };
    d.jaNeinFrage = [this](const QString& c, const QString& t, bool vorgabe) {
        calls.push_back({QStringLiteral("frage"), c, t, {}});
        if (antworten.empty()) return vorgabe;
        const bool a = antworten.front();
        antworten.pop_front();
        return a;
    };
    d.dateiDialog = [this](const FileDialogRequest& r) {
        calls.push_back({QStringLiteral("datei"), r.title, {}, r});
        if (dateiAntworten.empty()) return QString();
        const QString a = dateiAntworten.front();
        dateiAntworten.pop_front();
        return a;
    };
}

CoreDialogRecorder::~CoreDialogRecorder()
{
    dialogs() = m_previous;
}

} // namespace corehooks
