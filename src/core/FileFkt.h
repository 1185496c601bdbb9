#pragma once
// The file and folder service: existence tests, rename, delete, size and copy of files, moving files, the
// current folder, folder creation, path and file-name helpers and the open and save dialogs.
//
// Names may be written with '\' (as the suite's data and settings hold them) or '/': every operation that
// touches the file system reads '\' as the folder separator. The helpers that build paths append '/'.
// Failures are results (False, an empty text or 0) plus, where stated, an error message; nothing throws.
#include "core/Tssobject.h"

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

class QFile;
class QWindow;

// What an open or save dialog component holds: the file name (written back after a confirmed choice), the
// filter ("description|pattern|" pairs), the start folder, the default extension and the title.
struct TFileDialogComponent
{
    QString FileName;
    QString Filter;
    QString InitialDir;
    QString DefaultExt;
    QString Title;
};

class TFileBaseSS : public Tssobject
{
public:
    TFileBaseSS() = default;

    // The separator that the path helpers append.
    static constexpr char PathDelim = '/';
    // The name as the file system reads it: every '\' becomes '/'.
    static QString NativeName(const QString& name);

    bool IsWindowsNT() const { return true; }

    bool fileexists(const QString& name) const;
    bool directoryexists(const QString& name) const;
    // Renames a file; an existing target is replaced in one step. False when the source is missing or the
    // move fails.
    bool RenameDat(const QString& altname, const QString& neuname);
    // Deletes the file when it exists; True also when it did not exist.
    bool EraseDat(const QString& name);
    qint64 SizeDat(const QString& name) const;
    // Copies source over dest; the old dest stays intact until the complete copy takes its place.
    bool CopyFile(const QString& source, const QString& dest);
    // Makes s the current folder; with erstellen a missing folder is created first.
    bool ChDir(const QString& s, bool erstellen);
    QString GetDir() const;
    // Creates the folder unless it exists. False (with an error message) when it could not be created.
    bool MkDir(const QString& s);
    // Creates the folder with all missing parents; shows an error message when that fails.
    void ForceDirectories(const QString& Dir);
    // Moves a file or folder. overwrite 0: an existing target is replaced without asking; otherwise the user
    // is asked first. The title and the owner window have no use here.
    bool MoveFileXP(const QString& fromFile, const QString& toFile, const QString& title, std::uint8_t overwrite,
                    QWindow* whandle = nullptr);

    // Path and file-name helpers
    QString AddBackSlash(const QString& DirName) const;
    QString JustPathname(const QString& PathName) const;
    QString ExtractFileName(const QString& FileName) const;
    QString ExtractFileDir(const QString& FileName) const;
    QString ExtractFilePath(const QString& FileName) const;
    QString GetNurDateiname(const QString& Dateiname) const;
    // True for an absolute path: a drive letter with ':', a network path "\\..." or a path starting at '/'.
    bool IstRootDir(const QString& adir) const;

    // Open dialog. Filter: pairs "description|pattern|". Returns the chosen path with its folder and name, or
    // an empty text when cancelled. With Testname, a chosen file whose name does not contain it (in any letter
    // case) is refused with "Datei nicht gefunden: Testname" and the result is empty.
    QString HoleDateinameDlg(const QString& Frage, const QString& VorgabeDir, const QString& Filter,
                             const QString& Testname, QString& ErgebnisNurDir, QString& ErgebnisNurName);
    // Save dialog. Returns the chosen path, with "." + Ext appended when it does not hold it (in any letter
    // case); empty when cancelled.
    QString SaveDateinameDlg(const QString& Frage, const QString& VorgabeDir, const QString& VorgabeName,
                             const QString& Filter, const QString& Ext);
    // Open (save) dialog built from the component; frage replaces its title and dateiendung its default
    // extension when given. The chosen name is written back into the component; True when confirmed.
    bool OpenFileOrOpenDialog(QWindow* Parenthandle, TFileDialogComponent& dialog, const QString& frage,
                              const QString& dateiendung);
    bool SaveFileOrSaveDialog(QWindow* Parenthandle, TFileDialogComponent& dialog, const QString& frage,
                              const QString& dateiendung);
    // Open or save dialog; True and FileName set when the user confirmed.
    bool OpenSaveFileDialog(QWindow* ParentHandle, const QString& DefExt, const QString& Filter,
                            const QString& InitialDir, const QString& Title, QString& FileName, bool IsOpenDialog);
};

extern TFileBaseSS* oFileBaseSS;

namespace dateien {
// The folder a file the operator saves or prints to is proposed in: the one the operator last chose such a file
// in, else the user's documents folder (the home folder when there is none), never the program's data folder.
QString ablageOrdner();
// Notes the folder of a file the operator chose; an empty name forgets the chosen folder.
void ablageOrdnerMerken(const QString& datei);
// A file name of the program (either separator) as a path of the file system.
std::filesystem::path fsPfad(const QString& name);
// The name of the temporary file beside a target, which takes the target's place when it is complete.
std::filesystem::path nebenPfad(const std::filesystem::path& ziel);
// Copies from to a temporary file beside to and renames that over to in one step, so to is either the old
// or the complete new file. False on failure, with no temporary file left behind.
bool kopiereUeberTemp(const std::filesystem::path& from, const std::filesystem::path& to);

// Every file the program writes for the operator (exports, lists, printouts to a PDF file, text files) is
// written through this one path: the bytes go to a file beside the target, which replaces the target in one
// step only when it is complete, that is written, on the disk and closed without an error. A failure at any
// point (a full disk, a file size limit, a vanished folder) removes the file beside it and leaves an earlier
// target byte for byte as it was; a new file does not appear at all.
class TNebenDatei
{
public:
    explicit TNebenDatei(const QString& ziel);
    // A file not taken over is removed; the target stays as it was.
    ~TNebenDatei();
    TNebenDatei(const TNebenDatei&) = delete;
    TNebenDatei& operator=(const TNebenDatei&) = delete;

    // Creates the (empty) file beside the target. False when it cannot be created there.
    bool oeffnen();
    bool offen() const;
    // Appends the bytes. A write that does not take all of them marks the file as failed: nothing more is
    // written and uebernehmen refuses it.
    bool schreibe(const QByteArray& bytes);
    // For a writer that opens the file by name itself (the printer's PDF file): the name of the file beside the
    // target, to be written there and then handed to uebernehmen.
    QString fuerSchreiber();
    // Flushes the written bytes to the disk and closes the file beside the target, which does not take the
    // target's place yet: for a set of files that replace their targets together after the last one was
    // written whole, without holding every file open. False when a write or this step failed; the file is then
    // marked as failed and uebernehmen refuses it.
    bool abschliessen();
    // Puts the new file in place of the target. The file is flushed to the disk and closed; only when every
    // step and every write succeeded, and pruefe (if given) finds the file whole, it is renamed over the target.
    // True when the target is now the new file; otherwise the file beside it is gone and the target unchanged.
    bool uebernehmen(const std::function<bool(const QString& neben)>& pruefe = {});
    // Removes the file beside the target; the target is not touched.
    void verwerfen();

    const QString& ziel() const { return m_ziel; }
    // The operator's message after a failed write: which file, and that an earlier file of that name is unchanged
    // (or that none was made).
    QString fehlerText() const;
    // The same for a writer that is not (or no longer) holding the object.
    static QString fehlerText(const QString& ziel, bool fruehereDatei);

private:
    QString m_ziel;  // the target as the caller named it
    QString m_echt;  // the file it names (a link's target)
    QString m_neben; // the file beside it
    std::unique_ptr<QFile> m_datei;
    bool m_fehler = false;
    bool m_frueher = false; // a file of that name was there when the new one was begun
    bool m_fertig = false;  // the new file has taken the target's place
};
} // namespace dateien
