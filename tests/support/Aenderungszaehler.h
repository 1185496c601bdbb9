#pragma once
// The change counter in the header of an SQLite database file (bytes 24..27, big-endian): it goes one up with
// every transaction that wrote to the file (in the rollback-journal mode the program uses), and stays where a
// transaction wrote nothing. The difference over a step is the number of its commits that reached the disk.
#include <QFile>
#include <QString>

inline quint32 aenderungsZaehler(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray k = f.read(28);
    if (k.size() < 28) return 0;
    return quint32(uchar(k[24])) << 24 | quint32(uchar(k[25])) << 16 | quint32(uchar(k[26])) << 8 | uchar(k[27]);
}
