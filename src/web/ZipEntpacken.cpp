#include "web/ZipEntpacken.h"

#include "core/FileFkt.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <memory>
#include <sys/stat.h>
#include <vector>
#include <zip.h>

namespace zipentpacken {

namespace {

struct Eintrag
{
    zip_uint64_t index;
    QString name;
    qint64 groesse;
    bool ordner;
};

QString zipFehler(zip_t* z)
{
    return QString::fromUtf8(zip_error_strerror(zip_get_error(z)));
}

// What kind of entry the archive says an entry is.
enum class Art { Datei, Ordner, Anderes };

Art eintragsArt(zip_t* z, zip_uint64_t index, const QString& name)
{
    const bool ordnerName = name.endsWith(QLatin1Char('/'));
    zip_uint8_t system = 0;
    zip_uint32_t attribute = 0;
    if (zip_file_get_external_attributes(z, index, 0, &system, &attribute) != 0)
        return ordnerName ? Art::Ordner : Art::Datei;
    switch (system) {
    case ZIP_OPSYS_UNIX: {
        // The upper half holds the file mode; an archiver that leaves the type out made a plain entry.
        const mode_t modus = mode_t(attribute >> 16);
        const mode_t typ = modus & S_IFMT;
        if (typ == 0) return ordnerName ? Art::Ordner : Art::Datei;
        if (S_ISDIR(modus)) return Art::Ordner;
        if (S_ISREG(modus)) return ordnerName ? Art::Ordner : Art::Datei;
        return Art::Anderes; // links, devices, pipes, sockets
    }
    case ZIP_OPSYS_DOS:
    case ZIP_OPSYS_WINDOWS_NTFS:
    case ZIP_OPSYS_VFAT: {
        constexpr zip_uint32_t verzeichnis = 0x10, analysepunkt = 0x400; // directory, reparse point (link)
        if (attribute & analysepunkt) return Art::Anderes;
        if ((attribute & verzeichnis) || ordnerName) return Art::Ordner;
        return Art::Datei;
    }
    default:
        return ordnerName ? Art::Ordner : Art::Datei;
    }
}

// Creates the folder with its missing parents and notes each folder it made, the outermost first.
bool ordnerAnlegen(const QString& ordner, std::vector<QString>& angelegt)
{
    const QString pfad = QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
    const QFileInfo fi(pfad);
    if (fi.isDir()) return true;
    if (fi.exists() || fi.isSymLink()) return false; // a file (or a dangling link) of that name
    const QString oben = fi.absolutePath();
    if (oben != pfad && !ordnerAnlegen(oben, angelegt)) return false;
    if (!QDir().mkdir(pfad)) return false;
    angelegt.push_back(pfad);
    return true;
}

} // namespace

bool sichererName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'))) return false;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':')) return false; // drive letter
    if (name.contains(QChar(0))) return false;
    const QStringList teile = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    for (const QString& t : teile)
        if (t == QLatin1String("..")) return false;
    return true;
}

bool entpacke(const QString& archiv, const QString& zielOrdner, QString& fehler, const ZipProgress& progress,
              const ZipTick& tick)
{
    fehler.clear();
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(archiv).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, err);
        fehler = QStringLiteral("Das Archiv %1 ist beschädigt oder kein ZIP-Archiv (%2)")
                     .arg(QFileInfo(archiv).fileName(), QString::fromUtf8(zip_error_strerror(&e)));
        zip_error_fini(&e);
        return false;
    }
    struct Schliesser
    {
        zip_t* z;
        ~Schliesser() { zip_discard(z); }
    } schliesser{z};

    // Check every entry before anything is written.
    std::vector<Eintrag> eintraege;
    qint64 gesamt = 0;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            fehler = QStringLiteral("Das Archiv ist beschädigt: %1").arg(zipFehler(z));
            return false;
        }
        const QString name = QString::fromUtf8(st.name);
        if (!sichererName(name)) {
            fehler = QStringLiteral("Das Archiv enthält den unzulässigen Dateinamen \"%1\"").arg(name);
            return false;
        }
        // Only plain files and folders are unpacked: a link would be written as a file holding its target, or
        // point outside the folder.
        const Art art = eintragsArt(z, zip_uint64_t(i), name);
        if (art == Art::Anderes) {
            fehler = QStringLiteral("Das Archiv enthält mit \"%1\" einen Eintrag, der keine gewöhnliche Datei ist "
                                    "(z. B. eine symbolische Verknüpfung)")
                         .arg(name);
            return false;
        }
        const qint64 groesse = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
        if (groesse > MaxEintragBytes || gesamt + groesse > MaxEintragBytes) {
            fehler = QStringLiteral("Das Archiv ist zu groß (\"%1\": %2 Byte)").arg(name).arg(groesse);
            return false;
        }
        gesamt += groesse;
        if (art == Art::Ordner && groesse > 0) {
            fehler = QStringLiteral("Das Archiv ist beschädigt: der Ordner \"%1\" enthält Daten").arg(name);
            return false;
        }
        eintraege.push_back({zip_uint64_t(i), name, groesse, art == Art::Ordner});
    }
    auto melde = [&](ZipProgressDetails d) {
        if (progress) progress(d);
    };
    ZipProgressDetails d;
    d.typ = ZipProgressTyp::TotalFiles2Process;
    d.anzahl = qint64(eintraege.size());
    melde(d);
    d = {};
    d.typ = ZipProgressTyp::TotalSize2Process;
    d.groesse = gesamt;
    melde(d);

    // Folders made for this archive; removed again (when still empty) if the archive is refused.
    std::vector<QString> angelegt;
    bool fertig = false;
    struct Aufraeumer
    {
        std::vector<QString>& angelegt;
        bool& fertig;
        ~Aufraeumer()
        {
            if (fertig) return;
            for (auto i = angelegt.rbegin(); i != angelegt.rend(); ++i)
                QDir().rmdir(*i);
        }
    } aufraeumer{angelegt, fertig};
    if (!ordnerAnlegen(zielOrdner, angelegt)) {
        fehler = QStringLiteral("Der Ordner %1 konnte nicht erstellt werden").arg(zielOrdner);
        return false;
    }
    // Every file is written beside its target and takes the target's place only after the last entry was read
    // and written whole, so a damaged archive or a full disk leaves the target folder as it was.
    std::vector<std::unique_ptr<dateien::TNebenDatei>> neu;
    QHash<QString, size_t> nachZiel; // an entry that comes twice: the later one is kept
    qint64 gelesenGesamt = 0;
    std::vector<char> puffer(64 * 1024);
    for (const Eintrag& e : eintraege) {
        const QString ziel = QDir(zielOrdner).filePath(e.name);
        if (e.ordner) {
            if (!ordnerAnlegen(ziel, angelegt)) {
                fehler = QStringLiteral("Der Ordner %1 konnte nicht erstellt werden").arg(ziel);
                return false;
            }
            continue;
        }
        if (!ordnerAnlegen(QFileInfo(ziel).absolutePath(), angelegt)) {
            fehler = QStringLiteral("Der Ordner %1 konnte nicht erstellt werden").arg(QFileInfo(ziel).absolutePath());
            return false;
        }
        d = {};
        d.typ = ZipProgressTyp::NewFile;
        d.name = e.name;
        melde(d);
        zip_file_t* f = zip_fopen_index(z, e.index, 0);
        if (!f) {
            fehler = QStringLiteral("\"%1\" kann nicht gelesen werden: %2").arg(e.name, zipFehler(z));
            return false;
        }
        const QString schluessel = QDir::cleanPath(QFileInfo(ziel).absoluteFilePath());
        if (const auto i = nachZiel.constFind(schluessel); i != nachZiel.cend()) neu[*i].reset();
        nachZiel.insert(schluessel, neu.size());
        neu.push_back(std::make_unique<dateien::TNebenDatei>(ziel));
        dateien::TNebenDatei& aus = *neu.back();
        if (!aus.oeffnen()) {
            zip_fclose(f);
            fehler = aus.fehlerText();
            return false;
        }
        qint64 gelesen = 0;
        for (;;) {
            const zip_int64_t r = zip_fread(f, puffer.data(), puffer.size());
            if (r < 0) {
                fehler = QStringLiteral("\"%1\" ist beschädigt: %2")
                             .arg(e.name, QString::fromUtf8(zip_error_strerror(zip_file_get_error(f))));
                zip_fclose(f);
                return false;
            }
            if (r == 0) break;
            gelesen += r;
            gelesenGesamt += r;
            // An entry may not inflate beyond what it claims, nor beyond the limit.
            if (gelesen > e.groesse || gelesen > MaxEintragBytes) {
                zip_fclose(f);
                fehler = QStringLiteral("\"%1\" entpackt zu mehr Daten als angegeben").arg(e.name);
                return false;
            }
            if (!aus.schreibe(QByteArray::fromRawData(puffer.data(), qsizetype(r)))) {
                zip_fclose(f);
                fehler = aus.fehlerText();
                return false;
            }
            if (tick) tick();
            d = {};
            d.typ = ZipProgressTyp::ProgressUpdate;
            d.name = e.name;
            d.itemProzent = e.groesse > 0 ? int(gelesen * 100 / e.groesse) : 100;
            d.gesamtProzent = gesamt > 0 ? int(gelesenGesamt * 100 / gesamt) : 100;
            melde(d);
        }
        zip_fclose(f);
        if (gelesen != e.groesse) {
            fehler = QStringLiteral("\"%1\" ist unvollständig").arg(e.name);
            return false;
        }
        // On the disk and closed now: an archive of many files does not hold them all open.
        if (!aus.abschliessen()) {
            fehler = aus.fehlerText();
            return false;
        }
        d = {};
        d.typ = ZipProgressTyp::EndOfItem;
        d.name = e.name;
        melde(d);
    }
    // Everything read and written whole: the new files take their targets' places.
    fertig = true;
    for (const auto& n : neu) {
        if (n && !n->uebernehmen()) {
            fehler = QStringLiteral("%1 konnte nicht ersetzt werden").arg(n->ziel());
            return false;
        }
    }
    d = {};
    d.typ = ZipProgressTyp::EndOfBatch;
    melde(d);
    return true;
}

} // namespace zipentpacken
