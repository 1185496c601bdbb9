#pragma once
// The small registry the suite keeps its list options in, on QSettings.
//
// A key path such as "Software\Quenmark\Polvane\6" is one settings file: the leading "Software" is dropped, the
// next part is the organisation and the rest is the application ("Quenmark", "Polvane/6"), so the file is
// <root>/Quenmark/Polvane/6.conf. There are two roots: the current user's (the user's configuration folder) and
// the machine's (/etc/xdg), read in that order. A key "exists" when its file exists.
#include <QString>

namespace Registry {

enum class Root { CurrentUser, LocalMachine };

// Points the two roots at other folders (tests use temporary folders); empty texts restore the defaults.
void setRootPaths(const QString& currentUser, const QString& localMachine);
QString rootPath(Root root);

// The settings file of a key, or empty text for a key that names no organisation.
QString keyFile(Root root, const QString& key);
bool keyExists(Root root, const QString& key);

// Opens the key read-only and reads the value `name` as text (a number stored as an integer reads as its
// decimal digits). False when the key cannot be opened; value is then untouched. A missing value reads as empty.
bool readString(Root root, const QString& key, const QString& name, QString& value);

// Opens the key for writing, creating it when missing, and writes the value. False when the key cannot be
// opened or created, or the value could not be stored.
bool writeString(Root root, const QString& key, const QString& name, const QString& value);
bool writeInteger(Root root, const QString& key, const QString& name, int value);

} // namespace Registry
