#pragma once
// Builds ZIP archives for the tests (libzip), and patches the sizes an archive claims for its entries.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QTemporaryDir>
#include <cstring>
#include <zip.h>

inline QByteArray machZip(const QList<QPair<QString, QByteArray>>& eintraege)
{
    QTemporaryDir d;
    const QByteArray pfad = QFile::encodeName(d.filePath(QStringLiteral("a.zip")));
    int err = 0;
    zip_t* z = zip_open(pfad.constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (const auto& [name, daten] : eintraege) {
        void* kopie = daten.isEmpty() ? nullptr : std::malloc(size_t(daten.size()));
        if (kopie) std::memcpy(kopie, daten.constData(), size_t(daten.size()));
        zip_source_t* s = zip_source_buffer(z, kopie, zip_uint64_t(daten.size()), kopie ? 1 : 0);
        zip_file_add(z, name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    }
    zip_close(z);
    QFile f(QString::fromLocal8Bit(pfad));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// An archive whose entries carry the given kind: the operating system that made them and their external
// attributes (for Unix the file mode in the upper half).
struct ZipArt
{
    QString name;
    QByteArray daten;
    zip_uint8_t system;
    zip_uint32_t attribute;
};
inline QByteArray machZipMitArten(const QList<ZipArt>& eintraege)
{
    QTemporaryDir d;
    const QByteArray pfad = QFile::encodeName(d.filePath(QStringLiteral("a.zip")));
    int err = 0;
    zip_t* z = zip_open(pfad.constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (const ZipArt& e : eintraege) {
        void* kopie = e.daten.isEmpty() ? nullptr : std::malloc(size_t(e.daten.size()));
        if (kopie) std::memcpy(kopie, e.daten.constData(), size_t(e.daten.size()));
        zip_source_t* s = zip_source_buffer(z, kopie, zip_uint64_t(e.daten.size()), kopie ? 1 : 0);
        const zip_int64_t i = zip_file_add(z, e.name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        zip_file_set_external_attributes(z, zip_uint64_t(i), 0, e.system, e.attribute);
    }
    zip_close(z);
    QFile f(QString::fromLocal8Bit(pfad));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
inline zip_uint32_t unixModus(unsigned modus)
{
    return zip_uint32_t(modus) << 16;
}

// Sets the uncompressed size every header of the archive claims (local and central headers alike).
inline QByteArray setzeAngabeGroesse(QByteArray zip, quint32 groesse)
{
    auto setze = [&](qsizetype off) {
        for (int i = 0; i < 4; ++i)
            zip[off + i] = char((groesse >> (8 * i)) & 0xFF);
    };
    for (qsizetype p = zip.indexOf("PK\x03\x04"); p >= 0; p = zip.indexOf("PK\x03\x04", p + 4))
        setze(p + 22);
    for (qsizetype p = zip.indexOf("PK\x01\x02"); p >= 0; p = zip.indexOf("PK\x01\x02", p + 4))
        setze(p + 24);
    return zip;
}
