#pragma once
// The bytes of a file as a test compares them: "<fehlt>" when it cannot be read, so that a missing file never
// equals an expected content, not even an empty one.
#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray dateiInhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}
