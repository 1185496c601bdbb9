#include "storage/DatenbankPruefung.h"
#include "core/FileFkt.h"

#include "storage/Sqlite.h"
#include "storage/SqliteConnections.h"
#include "storage/StorageHooks.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <filesystem>
#include <sqlite3.h>
#include <system_error>

namespace storage {

namespace {

// Answers that say nothing about the file itself: another program holds it, or a journal is left behind
// that only a writing connection may roll back. The normal open deals with both.
bool nichtZuBeurteilen(int rc)
{
    const int primaer = rc & 0xff;
    return primaer == SQLITE_BUSY || primaer == SQLITE_LOCKED || rc == SQLITE_READONLY_ROLLBACK ||
           rc == SQLITE_READONLY_RECOVERY || rc == SQLITE_READONLY_CANTINIT;
}

QString fehlerText(sqlite3* db, int rc)
{
    return QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}

} // namespace

QString pruefeDatenbankDatei(const QString& datei)
{
    const QFileInfo fi(datei);
    if (!fi.exists()) return QString();
    if (fi.isDir())
        return textDeEn(QStringLiteral("ein Ordner statt einer Datei"), QStringLiteral("a folder, not a file"));
    if (!fi.isFile()) return textDeEn(QStringLiteral("keine gewöhnliche Datei"), QStringLiteral("not a regular file"));
    // An empty file is an empty database: the program creates its database files so.
    if (fi.size() == 0) return QString();

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(datei).constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_PRIVATECACHE,
                             nullptr);
    if (rc != SQLITE_OK) {
        const QString grund = fehlerText(db, rc);
        sqlite3_close_v2(db);
        return nichtZuBeurteilen(rc) ? QString() : grund;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, SqlConnection::wartezeit());

    QStringList befunde;
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            befunde << QString::fromUtf8(t ? t : "");
        }
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    QString grund;
    if (rc != SQLITE_OK) {
        if (!nichtZuBeurteilen(rc)) grund = fehlerText(db, rc);
    } else if (befunde != QStringList{QStringLiteral("ok")}) {
        // The first findings are enough to name the damage; the rest of the list says the same again.
        grund = befunde.mid(0, 3).join(QStringLiteral("; "));
        if (grund.isEmpty()) grund = QStringLiteral("quick_check");
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return grund;
}

namespace {

// The database files of the data groups with a folder, each once, absolute.
QStringList eigeneDatenbankDateien()
{
    QStringList r;
    QSet<QString> gesehen;
    for (int i = 0; i < kAnzTreiberTabelleGruppen; ++i) {
        const auto tab = enumTreiberTabelleGruppe(i);
        if (!ToSQLiteDriverListe::EigeneDatei(tab)) continue;
        // The folder as the connection finds it: the folder part of the group's folder text and a name.
        const QString name = ToSQLiteDriverListe::GetDateiName(tab);
        const QString datei = ordnerTeil(ToSQLiteDriverListe::GetDateiPfad(tab) + name) + name;
        const QString absolut = QFileInfo(datei).absoluteFilePath();
        if (gesehen.contains(absolut)) continue;
        gesehen.insert(absolut);
        r << absolut;
    }
    return r;
}

} // namespace

namespace {

// One line per file: size, modification time in milliseconds and the absolute name, separated by tabs.
QString standZeile(const QFileInfo& fi)
{
    return QString::number(fi.size()) + QLatin1Char('\t') + QString::number(fi.lastModified().toMSecsSinceEpoch()) +
           QLatin1Char('\t') + fi.absoluteFilePath();
}

// How much older than the notes a file's modification time must be: a file system keeps that time in steps (some
// in steps of two seconds), and a write in the same step as the last one noted would leave it unchanged.
constexpr qint64 kZeitschrittMs = 2000;

// The files the notes of the last clean end vouch for: listed with the size and the time they have now, that time
// well before the notes were written, and no journal beside them. The notes are removed.
QSet<QString> unberuehrteDateien()
{
    QSet<QString> r;
    const QString name = QDir::current().absoluteFilePath(QLatin1String(kStandDatei));
    QFile f(name);
    if (!f.exists()) return r;
    QStringList zeilen;
    if (f.open(QIODevice::ReadOnly)) zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    f.close();
    QFile::remove(name);
    bool ok = false;
    const qint64 notiert = zeilen.isEmpty() ? 0 : zeilen.takeFirst().toLongLong(&ok);
    if (!ok) return r;
    for (const QString& z : std::as_const(zeilen)) {
        const QString datei = z.section(QLatin1Char('\t'), 2);
        if (datei.isEmpty()) continue;
        const QFileInfo fi(datei);
        if (!fi.isFile() || standZeile(fi) != z) continue;
        if (fi.lastModified().toMSecsSinceEpoch() > notiert - kZeitschrittMs) continue;
        if (QFileInfo::exists(datei + QStringLiteral("-journal")) || QFileInfo::exists(datei + QStringLiteral("-wal")))
            continue;
        r.insert(datei);
    }
    return r;
}

} // namespace

void merkeGeschlosseneDatenbanken()
{
    // First the time of the notes, then one line per file.
    QStringList zeilen{QString::number(QDateTime::currentMSecsSinceEpoch())};
    for (const QString& datei : eigeneDatenbankDateien()) {
        const QFileInfo fi(datei);
        if (fi.isFile() && fi.size() > 0) zeilen << standZeile(fi);
    }
    // Notes that could not be written whole are not put in place: the next start then checks every file.
    dateien::TNebenDatei f(QDir::current().absoluteFilePath(QLatin1String(kStandDatei)));
    if (f.oeffnen() && f.schreibe(zeilen.join(QLatin1Char('\n')).toUtf8())) f.uebernehmen();
}

std::vector<DatenbankBefund> pruefeDatenbanken()
{
    std::vector<DatenbankBefund> r;
    const QSet<QString> unberuehrt = unberuehrteDateien();
    for (const QString& datei : eigeneDatenbankDateien()) {
        if (unberuehrt.contains(datei)) continue;
        const QString grund = pruefeDatenbankDatei(datei);
        if (!grund.isEmpty()) r.push_back({QDir::toNativeSeparators(datei), grund});
    }
    return r;
}

std::vector<QString> leereDatenbanken()
{
    std::vector<QString> r;
    for (const QString& datei : eigeneDatenbankDateien()) {
        const QFileInfo fi(datei);
        if (fi.isFile() && fi.size() == 0) r.push_back(QDir::toNativeSeparators(datei));
    }
    return r;
}

QString legeDatenbankNeuAn(const QString& datei)
{
    const QString ziel = QDir::fromNativeSeparators(datei);
    const QString neu = ziel + QStringLiteral(".neu");
    QFile::remove(neu);
    QFile::remove(neu + QStringLiteral("-journal"));
    // A database without tables: SQLite writes its first page (the header) when the empty database is vacuumed.
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(neu).constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_PRIVATECACHE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "VACUUM;", nullptr, nullptr, nullptr);
    QString grund = rc == SQLITE_OK ? QString() : fehlerText(db, rc);
    sqlite3_close_v2(db);
    if (grund.isEmpty() && QFileInfo(neu).size() == 0)
        grund =
            textDeEn(QStringLiteral("die neue Datenbank blieb leer"), QStringLiteral("the new database stayed empty"));
    if (grund.isEmpty()) {
        std::error_code ec;
        std::filesystem::rename(std::filesystem::path(QFile::encodeName(neu).toStdString()),
                                std::filesystem::path(QFile::encodeName(ziel).toStdString()), ec);
        if (ec) grund = QString::fromLocal8Bit(ec.message());
    }
    if (!grund.isEmpty()) QFile::remove(neu);
    return grund;
}

} // namespace storage
