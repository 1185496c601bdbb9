#pragma once
// Where the data updates come from: the address of the update server and the country file of the
// hamradio-files package. Both are user settings (registry key "Software\Quenmark\Tavrel\Update").
#include <QString>

namespace webeinstellungen {

inline constexpr const char* RegistryKey = "Software\\Quenmark\\Tavrel\\Update";
inline constexpr const char* StandardLaenderdatei = "/usr/share/hamradio-files/cty.csv";

// Scheme and host of the update server, without a trailing slash. Unset: the suite's server address.
QString updateServer();
bool setUpdateServer(const QString& basis);
// The country file the prefix table is filled from. Unset: the file of the hamradio-files package.
QString laenderdatei();
bool setLaenderdatei(const QString& pfad);
// The host name of the update server (for the operator's messages).
QString updateServerHost();

} // namespace webeinstellungen
