#pragma once
// The file and folder service: existence tests, rename, delete, size and copy of files, moving files, the
// current folder, folder creation, path and file-name helpers and the open and save dialogs.
//
// Names may be written with '\' (as the suite's data and settings hold them) or '/': every operation that
// touches the file system reads '\' as the folder separator. The helpers that build paths append '/'.
// Failures are results (False, an empty text or 0) plus, where stated, an error message; nothing throws.
#include "core/Tssobject.h"

#include <QString>
#include <filesystem>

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
// A file name of the program (either separator) as a path of the file system.
std::filesystem::path fsPfad(const QString& name);
// Copies from to a temporary file beside to and renames that over to in one step, so to is either the old
// or the complete new file. False on failure, with no temporary file left behind.
bool kopiereUeberTemp(const std::filesystem::path& from, const std::filesystem::path& to);
} // namespace dateien
