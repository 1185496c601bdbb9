/*
 * Reads and writes the update settings in the registry. Each value is looked up first for the
 * current user, then for the whole machine, and written only for the current user, trimmed. The
 * getters fall back to defaults when nothing usable is set.
 */
#include "web/WebEinstellungen.h"

#include "core/Registry.h"
#include "core/ToSetups.h"

#include <QUrl>

namespace webeinstellungen {

namespace {
QString lese(const char* name)
{
    // A current-user value counts only when it is not blank. A machine-wide value is returned even
    // when blank, and the getters then fall back to their defaults.
    QString v;
    if (Registry::readString(Registry::Root::CurrentUser, QLatin1String(RegistryKey), QLatin1String(name), v) &&
        !v.trimmed().isEmpty())
        return v.trimmed();
    if (Registry::readString(Registry::Root::LocalMachine, QLatin1String(RegistryKey), QLatin1String(name), v))
        return v.trimmed();
    return QString();
}
bool schreibe(const char* name, const QString& wert)
{
    return Registry::writeString(Registry::Root::CurrentUser, QLatin1String(RegistryKey), QLatin1String(name),
                                 wert.trimmed());
}
} // namespace

QString updateServer()
{
    QString s = lese("Server");
    if (s.isEmpty()) {
        const bool https = oSetups && oSetups->getExtern()->Web.https_alle;
        s = ToSetups::DomainHTTPS(https);
    }
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

bool setUpdateServer(const QString& basis)
{
    return schreibe("Server", basis);
}

QString laenderdatei()
{
    const QString s = lese("Laenderdatei");
    return s.isEmpty() ? QString::fromLatin1(StandardLaenderdatei) : s;
}

bool setLaenderdatei(const QString& pfad)
{
    return schreibe("Laenderdatei", pfad);
}

QString updateServerHost()
{
    const QUrl u(updateServer());
    // A string without a scheme, such as "x.org", parses as a path with an empty host, so the
    // whole setting is returned.
    return u.host().isEmpty() ? updateServer() : u.host();
}

} // namespace webeinstellungen
