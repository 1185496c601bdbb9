/*
 * Guards the program's start in two ways. A lock file in the data folder keeps a second copy off
 * the same data; it is held in a file-scope pointer from `nimmProgrammSperre` until
 * `gibProgrammSperreFrei`. Two database checks ask the storage layer for damaged or empty files
 * and report them in one message each. Every failing path reports through `fehler` and returns
 * false, and false means the caller must end the start.
 */
#include "app/Startpruefungen.h"

#include "core/Messages.h"
#include "core/ProgrammFkt.h"
#include "storage/DatenbankPruefung.h"
#include "ui/Messages.h"

#include <QDir>
#include <QLockFile>
#include <QStringList>
#include <memory>
#include <vector>

namespace {

// Holds the taken lock; non-null means this copy holds the folder. Destroying the `QLockFile`
// releases the lock and removes its file.
std::unique_ptr<QLockFile> g_sperre;

// Without a message service the text is dropped, but the callers still return false, so the start
// ends silently.
void fehler(const QString& text)
{
    if (oMessages) oMessages->hpFehler(text);
}

} // namespace

QString programmSperreDatei(const QString& datenordner)
{
    // Only builds the path; the folder is neither checked nor created here.
    return QDir(datenordner).filePath(QStringLiteral("tavrel.lock"));
}

bool nimmProgrammSperre(const QString& datenordner)
{
    // A repeated call while the lock is held returns at once and leaves the file as it is.
    if (g_sperre) return true;
    auto sperre = std::make_unique<QLockFile>(programmSperreDatei(datenordner));
    // The program holds its folder for as long as it runs: the lock is never taken for stale by its age, only
    // when the copy that wrote it runs no more.
    sperre->setStaleLockTime(0);
    // With a timeout of 0 `tryLock` does not wait. A lock file whose writing process no longer
    // runs is still taken over, since `QLockFile` checks the recorded process.
    if (sperre->tryLock(0)) {
        g_sperre = std::move(sperre);
        return true;
    }
    // Other errors, such as missing write permission, let the start go on without a lock.
    // `g_sperre` stays empty, so a later call tries again.
    if (sperre->error() != QLockFile::LockFailedError) {
        // A folder where no lock file can be written: the databases report what they cannot do themselves.
        return true;
    }
    qint64 pid = 0;
    QString rechner, programm;
    // If the info cannot be read, `pid` stays 0 and `rechner` empty, and the message shows those
    // values.
    sperre->getLockInfo(&pid, &rechner, &programm);
    const QString ordner = QDir::toNativeSeparators(QDir(datenordner).absolutePath());
    fehler(hpbrow::TextDE_EN(
        QStringLiteral("Das Programm läuft bereits mit diesem Datenordner:\n%1\n(Prozess %2 auf %3)\n\n"
                       "Zwei Programme auf denselben Daten würden sich gegenseitig die Einträge und die "
                       "Seriennummern überschreiben. Dieses zweite Programm wird deshalb beendet; arbeiten Sie im "
                       "bereits laufenden Programm weiter.")
            .arg(ordner)
            .arg(pid)
            .arg(rechner),
        QStringLiteral("The program is already running with this data folder:\n%1\n(process %2 on %3)\n\n"
                       "Two programs on the same data would overwrite each other's entries and serial numbers. "
                       "This second program therefore ends; go on working in the program already running.")
            .arg(ordner)
            .arg(pid)
            .arg(rechner)));
    // The lock object is discarded here, so the other copy's lock file stays untouched.
    return false;
}

void gibProgrammSperreFrei()
{
    // With nothing held, the reset does nothing.
    g_sperre.reset();
}

bool datenbankenUnbeschaedigt()
{
    const std::vector<storage::DatenbankBefund> befunde = storage::pruefeDatenbanken();
    // No findings means every file passed the check.
    if (befunde.empty()) return true;
    QStringList dateien;
    for (const storage::DatenbankBefund& b : befunde)
        dateien << b.datei + QStringLiteral("\n(") + b.grund + QLatin1Char(')');
    // This flag picks singular or plural wording: two findings give "Diese Datenbankdateien sind
    // …" and "These database files are …".
    const bool eine = befunde.size() == 1;
    const QString de =
        (eine ? QStringLiteral("Diese Datenbankdatei ist beschädigt und kann nicht benutzt werden:")
              : QStringLiteral("Diese Datenbankdateien sind beschädigt und können nicht benutzt werden:")) +
        QStringLiteral("\n\n") + dateien.join(QStringLiteral("\n\n")) +
        QStringLiteral("\n\nDas Programm wird beendet. Es hat nichts in %1 geschrieben; %2 unverändert erhalten.\n"
                       "Spielen Sie eine Datensicherung zurück, oder benennen Sie %3 um bzw. verschieben Sie %3 in "
                       "einen anderen Ordner: beim nächsten Start legt das Programm dann %4 an.")
            .arg(eine ? QStringLiteral("die Datei") : QStringLiteral("die Dateien"),
                 eine ? QStringLiteral("sie bleibt") : QStringLiteral("sie bleiben"),
                 eine ? QStringLiteral("die beschädigte Datei") : QStringLiteral("die beschädigten Dateien"),
                 eine ? QStringLiteral("eine neue, leere Datei") : QStringLiteral("neue, leere Dateien"));
    // The English text needs five placeholders where the German one needs four, because German
    // `%3` appears twice.
    const QString en =
        (eine ? QStringLiteral("This database file is damaged and cannot be used:")
              : QStringLiteral("These database files are damaged and cannot be used:")) +
        QStringLiteral("\n\n") + dateien.join(QStringLiteral("\n\n")) +
        QStringLiteral("\n\nThe program ends. It has written nothing to %1; %2 kept unchanged.\n"
                       "Restore a backup, or rename the damaged %3 or move %4 to another folder: at the next start "
                       "the program then creates %5.")
            .arg(eine ? QStringLiteral("the file") : QStringLiteral("the files"),
                 eine ? QStringLiteral("it is") : QStringLiteral("they are"),
                 eine ? QStringLiteral("file") : QStringLiteral("files"),
                 eine ? QStringLiteral("it") : QStringLiteral("them"),
                 eine ? QStringLiteral("a new, empty file") : QStringLiteral("new, empty files"));
    fehler(hpbrow::TextDE_EN(de, en));
    // Reaching this point always means at least one damaged file, so the start must end.
    return false;
}

bool leereDatenbankenGeklaert()
{
    const std::vector<QString> leere = storage::leereDatenbanken();
    // With no empty files there is nothing to ask.
    if (leere.empty()) return true;
    QStringList dateien;
    for (const QString& d : leere)
        dateien << d;
    // Unlike the damaged-file message, the names are separated by single newlines only.
    const QString liste = dateien.join(QLatin1Char('\n'));
    const bool eine = leere.size() == 1;
    const QString de =
        eine ? QStringLiteral("Diese Datenbankdatei ist leer (0 Bytes):\n\n%1\n\n"
                              "Sie hat alles verloren, was sie hielt, etwa durch einen Absturz des Systems, einen "
                              "vollen Datenträger oder eine abgebrochene Kopie. Das Programm hat nichts in die Datei "
                              "geschrieben.\n\n"
                              "Nein: Das Programm wird beendet, und die Datei bleibt, wie sie ist. Spielen Sie dann "
                              "eine Datensicherung der Datei zurück.\n"
                              "Ja: Das Programm beginnt neu, mit einer neuen, leeren Datenbank an der Stelle der "
                              "Datei.\n\n"
                              "Mit einer neuen, leeren Datenbank beginnen?")
                   .arg(liste)
             : QStringLiteral("Diese Datenbankdateien sind leer (0 Bytes):\n\n%1\n\n"
                              "Sie haben alles verloren, was sie hielten, etwa durch einen Absturz des Systems, einen "
                              "vollen Datenträger oder eine abgebrochene Kopie. Das Programm hat nichts in die "
                              "Dateien geschrieben.\n\n"
                              "Nein: Das Programm wird beendet, und die Dateien bleiben, wie sie sind. Spielen Sie "
                              "dann eine Datensicherung der Dateien zurück.\n"
                              "Ja: Das Programm beginnt neu, mit neuen, leeren Datenbanken an der Stelle der "
                              "Dateien.\n\n"
                              "Mit neuen, leeren Datenbanken beginnen?")
                   .arg(liste);
    const QString en =
        eine ? QStringLiteral("This database file is empty (0 bytes):\n\n%1\n\n"
                              "It has lost everything it held, for instance through a crash of the system, a full "
                              "disk or a copy broken off. The program has written nothing to the file.\n\n"
                              "No: The program ends, and the file stays as it is. Then restore a backup of the "
                              "file.\n"
                              "Yes: The program begins anew, with a new, empty database in the file's place.\n\n"
                              "Begin anew with a new, empty database?")
                   .arg(liste)
             : QStringLiteral("These database files are empty (0 bytes):\n\n%1\n\n"
                              "They have lost everything they held, for instance through a crash of the system, a "
                              "full disk or a copy broken off. The program has written nothing to the files.\n\n"
                              "No: The program ends, and the files stay as they are. Then restore a backup of the "
                              "files.\n"
                              "Yes: The program begins anew, with new, empty databases in the files' place.\n\n"
                              "Begin anew with new, empty databases?")
                   .arg(liste);
    // Ending, which leaves the files as they are, is the answer offered first.
    if (!frageJaNein(hpbrow::TextDE_EN(QStringLiteral("Leere Datenbankdatei"), QStringLiteral("Empty database file")),
                     QString(), hpbrow::TextDE_EN(de, en), false))
        return false;
    // Files are made anew one after another. The first failure stops the loop, so files already
    // recreated stay new and later ones stay empty.
    for (const QString& d : leere) {
        const QString grund = storage::legeDatenbankNeuAn(d);
        if (grund.isEmpty()) continue;
        fehler(hpbrow::TextDE_EN(
            QStringLiteral("Die neue Datenbank kann nicht angelegt werden:\n%1\n(%2)\n\nDas Programm wird beendet.")
                .arg(d, grund),
            QStringLiteral("The new database cannot be created:\n%1\n(%2)\n\nThe program ends.").arg(d, grund)));
        // The message names the failing file and the reason `legeDatenbankNeuAn` returned; a
        // non-empty reason is the only failure signal.
        return false;
    }
    // Reached only after the operator said yes and every file was made anew.
    return true;
}
