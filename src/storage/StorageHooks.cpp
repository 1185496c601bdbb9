#include "storage/StorageHooks.h"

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
