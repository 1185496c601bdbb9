#include "storage/DatenbankPruefung.h"
#include "core/FileFkt.h"

#include "storage/SchreibWache.h"
#include "storage/Sqlite.h"
#include "storage/SqliteConnections.h"
#include "storage/StorageHooks.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <filesystem>
#include <mutex>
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

namespace {

// The check of one file; heil: SQLite judged the file and found it sound (not merely "cannot be judged now").
QString pruefeDatei(const QString& datei, bool& heil)
{
    heil = false;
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
    } else
        heil = true;
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return grund;
}

} // namespace

QString pruefeDatenbankDatei(const QString& datei)
{
    bool heil = false;
    return pruefeDatei(datei, heil);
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

// One line per file: size, modification time in milliseconds and the absolute name, separated by tabs.
QString standZeile(const QFileInfo& fi)
{
    return QString::number(fi.size()) + QLatin1Char('\t') + QString::number(fi.lastModified().toMSecsSinceEpoch()) +
           QLatin1Char('\t') + fi.absoluteFilePath();
}

// How much older than the notes a file's modification time must be: a file system keeps that time in steps (some
// in steps of two seconds), and a write in the same step as the last one noted would leave it unchanged.
constexpr qint64 kZeitschrittMs = 2000;

bool mitJournal(const QString& datei)
{
    return QFileInfo::exists(datei + QStringLiteral("-journal")) || QFileInfo::exists(datei + QStringLiteral("-wal"));
}

QString standDateiName()
{
    return QDir::current().absoluteFilePath(QLatin1String(kStandDatei));
}

// The notes as they were read: their time, every line, and the lines of the files they vouch for (listed with the
// size and the time they have now, that time well before the notes were written, and no journal beside them), by
// the file's absolute name.
struct GeleseneNotizen
{
    bool da = false;
    qint64 zeit = 0;
    QStringList zeilen;
    QHash<QString, QString> vertraut;
};

GeleseneNotizen liesNotizen(const QString& name)
{
    GeleseneNotizen r;
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) return r;
    QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    f.close();
    bool ok = false;
    r.zeit = zeilen.isEmpty() ? 0 : zeilen.takeFirst().toLongLong(&ok);
    if (!ok) return r;
    r.da = true;
    r.zeilen = zeilen;
    for (const QString& z : std::as_const(zeilen)) {
        const QString datei = z.section(QLatin1Char('\t'), 2);
        if (datei.isEmpty()) continue;
        const QFileInfo fi(datei);
        if (!fi.isFile() || standZeile(fi) != z) continue;
        if (fi.lastModified().toMSecsSinceEpoch() > r.zeit - kZeitschrittMs) continue;
        if (mitJournal(datei)) continue;
        r.vertraut.insert(datei, z);
    }
    return r;
}

bool schreibeNotizen(const QString& name, qint64 zeit, const QStringList& zeilen)
{
    // Notes that could not be written whole are not put in place.
    dateien::TNebenDatei f(name);
    return f.oeffnen() && f.schreibe((QStringList{QString::number(zeit)} + zeilen).join(QLatin1Char('\n')).toUtf8()) &&
           f.uebernehmen();
}

// What the notes in the data folder vouch for while the program runs: their file, their time and their lines by the
// file's canonical name (SQLite names a file with its links resolved). Empty while there are none to keep true.
struct Notizen
{
    std::mutex m;
    QString datei;
    qint64 zeit = 0;
    QHash<QString, QString> zeilen;
};

Notizen& notizen()
{
    static Notizen n;
    return n;
}

// Under the lock: the notes now stand so in their file.
void uebernimm(Notizen& n, const QString& datei, qint64 zeit, const QStringList& zeilen)
{
    n.datei = datei;
    n.zeit = zeit;
    n.zeilen.clear();
    for (const QString& z : zeilen) {
        const QString kanonisch = QFileInfo(z.section(QLatin1Char('\t'), 2)).canonicalFilePath();
        if (!kanonisch.isEmpty()) n.zeilen.insert(kanonisch, z);
    }
    // Every open file asks again before its next write.
    schreibWacheNeuerStand();
}

// The write guard's watcher: before the program first changes a file the notes vouch for, the file's line leaves
// the notes, so that a crash from now on leaves the file to be checked.
bool vorSchreiben(const QString& datei)
{
    Notizen& n = notizen();
    const std::lock_guard<std::mutex> sperre(n.m);
    if (n.zeilen.isEmpty()) return true;
    const QString kanonisch = QFileInfo(datei).canonicalFilePath();
    const auto it = n.zeilen.constFind(kanonisch);
    if (it == n.zeilen.constEnd()) return true;
    QHash<QString, QString> rest = n.zeilen;
    rest.remove(kanonisch);
    if (!rest.isEmpty() && schreibeNotizen(n.datei, n.zeit, rest.values())) {
        n.zeilen = rest;
        return true;
    }
    // Without that line the notes are removed whole; while they cannot be, the file they vouch for is not written.
    if (!QFile::remove(n.datei) && QFileInfo::exists(n.datei)) return false;
    n.zeilen.clear();
    return true;
}

} // namespace

void merkeGeschlosseneDatenbanken()
{
    const qint64 zeit = QDateTime::currentMSecsSinceEpoch();
    QStringList zeilen;
    for (const QString& datei : eigeneDatenbankDateien()) {
        const QFileInfo fi(datei);
        if (fi.isFile() && fi.size() > 0) zeilen << standZeile(fi);
    }
    // Every database is closed now: a write after the notes gives its file a newer time than they allow. Notes that
    // could not be written leave those of the start, which name only files the program has not written since.
    Notizen& n = notizen();
    const std::lock_guard<std::mutex> sperre(n.m);
    schreibeNotizen(standDateiName(), zeit, zeilen);
    n.zeilen.clear();
    schreibWacheNeuerStand();
}

std::vector<DatenbankBefund> pruefeDatenbanken()
{
    std::vector<DatenbankBefund> r;
    Notizen& n = notizen();
    {
        // Notes of an earlier run in this process are not this folder's now; the check itself writes nothing.
        const std::lock_guard<std::mutex> sperre(n.m);
        n.zeilen.clear();
    }
    const QString name = standDateiName();
    const GeleseneNotizen alt = liesNotizen(name);
    const qint64 jetzt = QDateTime::currentMSecsSinceEpoch();
    // The notes after this check: the files they vouched for, and each file found sound now and last written well
    // before now (noted as it stood before its check).
    QStringList zeilen;
    for (const QString& datei : eigeneDatenbankDateien()) {
        if (const auto it = alt.vertraut.constFind(datei); it != alt.vertraut.constEnd()) {
            zeilen << *it;
            continue;
        }
        const QFileInfo fi(datei);
        const QString zeile = fi.isFile() ? standZeile(fi) : QString();
        bool heil = false;
        const QString grund = pruefeDatei(datei, heil);
        if (!grund.isEmpty()) {
            r.push_back({QDir::toNativeSeparators(datei), grund});
            continue;
        }
        if (heil && fi.lastModified().toMSecsSinceEpoch() <= jetzt - kZeitschrittMs && !mitJournal(datei))
            zeilen << zeile;
    }
    // The notes stay until the program writes a file they name (see vorSchreiben) or ends cleanly: a crash leaves
    // to be checked only what was written since. Notes that would name the same files are not written again (with
    // their own time, a file they did not vouch for stays to be checked at the next start).
    const std::lock_guard<std::mutex> sperre(n.m);
    const bool gleich =
        alt.da && QSet<QString>(zeilen.begin(), zeilen.end()) == QSet<QString>(alt.zeilen.begin(), alt.zeilen.end());
    if (gleich)
        uebernimm(n, name, alt.zeit, zeilen);
    else if (!zeilen.isEmpty() && schreibeNotizen(name, jetzt, zeilen))
        uebernimm(n, name, jetzt, zeilen);
    else {
        QFile::remove(name);
        uebernimm(n, name, jetzt, {});
    }
    setzeVorSchreiben(&vorSchreiben);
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
