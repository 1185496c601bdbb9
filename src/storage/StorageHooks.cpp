/*
 * Passes each storage-layer call to the one process-wide hook set; when the program has not filled
 * that slot, the call falls back to a fixed default instead.
 */
#include "storage/StorageHooks.h"

#include <QDebug>

namespace storage {

Hooks& hooks()
{
    // A function-local static, so the hook set is built on first use and every caller reaches the
    // same instance.
    static Hooks h;
    return h;
}

void sqlMonitor(const QString& line, bool flag)
{
    if (hooks().sqlMonitor) hooks().sqlMonitor(line, flag);
}

void fehlerAbgeben(const TSpeicherErgebnis& fehler)
{
    if (fehler.text.isEmpty()) return; // no error: a write that found nothing to write
    if (hooks().fehler)
        hooks().fehler(fehler);
    else
        qWarning().noquote() << "Tavrel storage:" << fehler.text;
}

void protokollZeile(const QString& line)
{
    if (hooks().protokollZeile) hooks().protokollZeile(line);
}

QString textDeEn(const QString& de, const QString& en)
{
    // With no language slot filled, German is assumed, so de is returned.
    const bool german = hooks().deutsch ? hooks().deutsch() : true;
    return german ? de : en;
}

QString ordner(const QString& field)
{
    return hooks().ordner ? hooks().ordner(field) : QString();
}

bool jaNein(const QString& frage, bool vorgabe)
{
    return hooks().jaNein ? hooks().jaNein(frage, vorgabe) : vorgabe;
}

} // namespace storage
