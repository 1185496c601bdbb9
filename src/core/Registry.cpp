/*
 * Maps registry-style key paths to INI-format QSettings files under one of two roots, and reads or
 * writes single values there. keyFile turns a key into a path, and keyExists, readString and
 * writeValue all go through it. A key it rejects is therefore absent when read and fails when
 * written. The roots live in two file-local strings set by setRootPaths; an empty string falls
 * back to the user's generic configuration location or to /etc/xdg.
 */
#include "core/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace Registry {

namespace {

QString g_userRoot;
QString g_machineRoot;

// The write counts only if the settings object is writable, sync leaves no error and the file then
// exists on disk.
bool writeValue(Root root, const QString& key, const QString& name, const QVariant& value)
{
    const QString file = keyFile(root, key);
    if (file.isEmpty()) return false;
    const QFileInfo fi(file);
    if (!QDir().mkpath(fi.absolutePath())) return false;
    QSettings s(file, QSettings::IniFormat);
    if (!s.isWritable()) return false;
    s.setValue(name, value);
    s.sync();
    return s.status() == QSettings::NoError && QFileInfo::exists(file);
}

} // namespace

void setRootPaths(const QString& currentUser, const QString& localMachine)
{
    g_userRoot = currentUser;
    g_machineRoot = localMachine;
}

QString rootPath(Root root)
{
    if (root == Root::CurrentUser)
        return g_userRoot.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                    : g_userRoot;
    return g_machineRoot.isEmpty() ? QStringLiteral("/etc/xdg") : g_machineRoot;
}

QString keyFile(Root root, const QString& key)
{
    // Slashes and backslashes both split the key, and doubled separators give no empty parts. For
    // example, "Software/Quenmark\Polvane\6" gives Quenmark, Polvane, 6, which becomes
    // <root>/Quenmark/Polvane/6.conf.
    QStringList parts =
        QString(key).replace(QLatin1Char('/'), QLatin1Char('\\')).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString& p : parts)
        if (p == QLatin1String(".") || p == QLatin1String("..")) return QString(); // stay inside the root
    if (!parts.isEmpty() && parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    // A key made only of "Software" or of separators names no organisation.
    if (parts.isEmpty()) return QString();
    const QString base = rootPath(root);
    if (base.isEmpty()) return QString();
    const QString organisation = parts.takeFirst();
    // "Software\Quenmark" alone gives <root>/Quenmark.conf.
    if (parts.isEmpty()) return base + QLatin1Char('/') + organisation + QStringLiteral(".conf");
    return base + QLatin1Char('/') + organisation + QLatin1Char('/') + parts.join(QLatin1Char('/')) +
           QStringLiteral(".conf");
}

bool keyExists(Root root, const QString& key)
{
    const QString file = keyFile(root, key);
    return !file.isEmpty() && QFileInfo(file).isFile();
}

bool readString(Root root, const QString& key, const QString& name, QString& value)
{
    // Checking first means a missing key answers false and leaves value untouched, rather than
    // reading as an empty file.
    if (!keyExists(root, key)) return false;
    const QString file = keyFile(root, key);
    QSettings s(file, QSettings::IniFormat);
    if (s.status() != QSettings::NoError) return false;
    const QVariant v = s.value(name);
    // A value missing from an existing key clears value but still answers true.
    if (!v.isValid()) {
        value.clear();
    } else if (v.typeId() == QMetaType::QStringList) {
        // An unquoted comma in a hand-edited file makes a list; give the text back as it stood.
        value = v.toStringList().join(QStringLiteral(", "));
    } else {
        value = v.toString();
    }
    return true;
}

bool writeString(Root root, const QString& key, const QString& name, const QString& value)
{
    return writeValue(root, key, name, QVariant(value));
}

bool writeInteger(Root root, const QString& key, const QString& name, int value)
{
    return writeValue(root, key, name, QVariant(value));
}

} // namespace Registry
