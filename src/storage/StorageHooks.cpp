#include "storage/StorageHooks.h"

#include <QDebug>

namespace storage {

Hooks& hooks()
{
    static Hooks h;
    return h;
}

void sqlMonitor(const QString& line, bool flag)
{
    if (hooks().sqlMonitor) hooks().sqlMonitor(line, flag);
}

void protokollZeile(const QString& line)
{
    if (hooks().protokollZeile) hooks().protokollZeile(line);
}

void errorBox(const QString& text)
{
    // Without a wired box the error still reaches the log instead of vanishing.
    if (hooks().errorBox)
        hooks().errorBox(text);
    else
        qWarning().noquote() << "Tavrel storage:" << text;
}

void hpFehler(const QString& text)
{
    if (hooks().hpFehler)
        hooks().hpFehler(text);
    else
        qWarning().noquote() << "Tavrel storage:" << text;
}

bool hpJaNeinFrage(const QString& caption, const QString& heading, const QString& text, bool defaultYes)
{
    if (hooks().hpJaNeinFrage) return hooks().hpJaNeinFrage(caption, heading, text, defaultYes);
    return defaultYes;
}

QString textDeEn(const QString& de, const QString& en)
{
    const bool german = hooks().deutsch ? hooks().deutsch() : true;
    return german ? de : en;
}

QString ordner(const QString& field)
{
    return hooks().ordner ? hooks().ordner(field) : QString();
}

} // namespace storage
