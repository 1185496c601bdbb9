/*
 * Gives TFileBaseSS its file and folder operations on Qt and std::filesystem, after turning
 * backslashes in names into forward slashes, along with its path-splitting helpers and its file
 * dialogs. Each dialog helper builds a FileDialogRequest and passes it to the registered dialog
 * hook. The dateien part writes files through a side file next to the target, and only a complete
 * side file is renamed over the target. A TNebenDatei is used as oeffnen, schreibe, uebernehmen,
 * or as fuerSchreiber for an outside writer followed by uebernehmen; on failure or destruction
 * verwerfen removes the side file.
 */
#include "core/FileFkt.h"
#include "core/FileSS.h"
#include "core/Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

TFileBaseSS* oFileBaseSS = nullptr;

namespace {

bool isDelim(QChar c) // folder separators of either form
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

// 1-based position of the last character of the set, 0 when none.
int lastOf(const QString& s, bool withDrive, bool withNul)
{
    // Scans from the end and returns a 1-based position, so 0 means none: in "C:\a\b.txt" the last
    // separator is the fifth character, so ExtractFileName gives "b.txt" and ExtractFilePath gives
    // "C:\a\".
    for (int i = s.size(); i >= 1; --i) {
        const QChar c = s[i - 1];
        if (isDelim(c) || (withDrive && c == QLatin1Char(':')) || (withNul && c.unicode() == 0)) return i;
    }
    return 0;
}

} // namespace

// Qt accepts '/' on every platform, so stored Windows-style names work unchanged.
QString TFileBaseSS::NativeName(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return n;
}

bool TFileBaseSS::fileexists(const QString& name) const
{
    if (name.isEmpty()) return false;
    const QFileInfo fi(NativeName(name));
    // A folder of that name does not count as a file.
    return fi.exists() && !fi.isDir();
}

bool TFileBaseSS::directoryexists(const QString& name) const
{
    if (name.isEmpty()) return false;
    return QFileInfo(NativeName(name)).isDir();
}

bool TFileBaseSS::RenameDat(const QString& altname, const QString& neuname)
{
    TFileSS f(altname, eFileFile, false, false, 1);
    return f.renameTo(neuname);
}

bool TFileBaseSS::EraseDat(const QString& name)
{
    // A file that is not there counts as erased.
    if (!fileexists(name)) return true;
    return QFile::remove(NativeName(name));
}

qint64 TFileBaseSS::SizeDat(const QString& name) const
{
    return TFileSS(name, eFileFile, false, true, 1).size();
}

bool TFileBaseSS::CopyFile(const QString& source, const QString& dest)
{
    if (!fileexists(source) || dest.isEmpty()) return false;
    // The copy goes through a side file, so a failed copy leaves dest as it was.
    return dateien::kopiereUeberTemp(dateien::fsPfad(source), dateien::fsPfad(dest));
}

namespace dateien {

std::filesystem::path fsPfad(const QString& name)
{
    return std::filesystem::path(TFileBaseSS::NativeName(name).toStdU16String());
}

std::filesystem::path nebenPfad(const std::filesystem::path& ziel)
{
    std::filesystem::path neben = ziel;
    // The suffix is appended to the whole path, so the side file lies in the target's folder:
    // "x/log.adi" gives "x/log.adi.tavrel-tmp".
    neben += ".tavrel-tmp";
    return neben;
}

bool kopiereUeberTemp(const std::filesystem::path& from, const std::filesystem::path& to)
{
    const std::filesystem::path tmp = nebenPfad(to);
    std::error_code ec;
    // overwrite_existing replaces a side file left by an earlier failed run; the rename runs only
    // after a full copy and replaces an existing target.
    std::filesystem::copy_file(from, tmp, std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec) std::filesystem::rename(tmp, to, ec);
    if (ec) {
        std::error_code ignore;
        // Any failure removes the side file; an error from that removal is ignored, so the copy's
        // failure is what is reported.
        std::filesystem::remove(tmp, ignore);
        return false;
    }
    return true;
}

namespace {

QString ausPfad(const std::filesystem::path& p)
{
    return QString::fromStdU16String(p.u16string());
}

// Puts the written bytes of an open file on the disk.
bool aufPlatte(QFile& f)
{
#if defined(Q_OS_WIN)
    // QFile keeps its own buffer, so it must be flushed before this call, as abschliessen does.
    return _commit(f.handle()) == 0;
#else
    return ::fsync(f.handle()) == 0;
#endif
}

} // namespace

TNebenDatei::TNebenDatei(const QString& ziel) : m_ziel(ziel)
{
    // A link stays a link: the file it points to is the one replaced.
    const QFileInfo fi(TFileBaseSS::NativeName(ziel));
    // The side file's name comes from the resolved path, so it lies next to the file that is
    // replaced.
    m_echt = fi.isSymLink() ? fi.symLinkTarget() : TFileBaseSS::NativeName(ziel);
    m_neben = ausPfad(nebenPfad(fsPfad(m_echt)));
}

TNebenDatei::~TNebenDatei()
{
    // Removes an unfinished side file, so a TNebenDatei dropped without uebernehmen leaves the
    // target as it was.
    verwerfen();
}

bool TNebenDatei::oeffnen()
{
    // Resets the state and removes any earlier side file before a new one is opened truncated; on
    // failure m_datei is dropped, so offen is false and schreibe refuses.
    fuerSchreiber();
    m_datei = std::make_unique<QFile>(m_neben);
    if (!m_datei->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_datei.reset();
        return false;
    }
    return true;
}

bool TNebenDatei::offen() const
{
    return m_datei && m_datei->isOpen();
}

bool TNebenDatei::schreibe(const QByteArray& bytes)
{
    if (!offen() || m_fehler) return false;
    // A short write marks the whole file as failed; each later schreibe then returns false without
    // writing, until fuerSchreiber resets the state.
    if (m_datei->write(bytes) != bytes.size()) m_fehler = true;
    return !m_fehler;
}

QString TNebenDatei::fuerSchreiber()
{
    verwerfen();
    m_fehler = false;
    m_fertig = false;
    // Whether the target exists now decides the wording of fehlerText and whether uebernehmen
    // copies access rights. The returned path is where an outside writer puts the whole file
    // before uebernehmen.
    m_frueher = QFileInfo::exists(m_echt);
    return m_neben;
}

bool TNebenDatei::abschliessen()
{
    if (!m_datei) return false;
    // The order matters: QFile's buffer is flushed, its error state is checked, and the data is
    // forced to disk while the handle is still open; close can still report an error, so it is
    // checked again.
    bool ok = !m_fehler && m_datei->flush() && m_datei->error() == QFileDevice::NoError && aufPlatte(*m_datei);
    m_datei->close();
    ok = ok && m_datei->error() == QFileDevice::NoError;
    m_datei.reset();
    if (!ok) m_fehler = true;
    return ok;
}

bool TNebenDatei::uebernehmen(const std::function<bool(const QString&)>& pruefe)
{
    bool ok = !m_fehler;
    if (m_datei) {
        ok = abschliessen();
    } else {
        // Closed already, or written by its own writer: put it on the disk all the same.
        QFile f(m_neben);
        ok = ok && f.open(QIODevice::ReadOnly) && aufPlatte(f);
    }
    // pruefe sees the complete side file before it replaces anything; a false answer discards it
    // and keeps the target.
    if (ok && pruefe) ok = pruefe(m_neben);
    if (ok && m_frueher) {
        // The new file keeps the access rights of the one it replaces.
        const QFileDevice::Permissions rechte = QFile::permissions(m_echt);
        // An empty permission set is not applied.
        if (rechte) QFile::setPermissions(m_neben, rechte);
    }
    std::error_code ec;
    // Until this rename succeeds, the old target stays untouched.
    if (ok) std::filesystem::rename(fsPfad(m_neben), fsPfad(m_echt), ec);
    ok = ok && !ec;
    // On failure the side file is removed; after success m_fertig keeps later verwerfen calls, the
    // destructor's among them, from removing anything.
    if (!ok) verwerfen();
    m_fertig = ok;
    return ok;
}

void TNebenDatei::verwerfen()
{
    if (m_datei) {
        m_datei->close();
        m_datei.reset();
    }
    if (m_fertig) return; // it is the target now
    std::error_code ec;
    std::filesystem::remove(fsPfad(m_neben), ec);
}

QString TNebenDatei::fehlerText() const
{
    return fehlerText(m_ziel, m_frueher);
}

QString TNebenDatei::fehlerText(const QString& ziel, bool fruehereDatei)
{
    // The second sentence follows m_frueher: a failed write never touches an existing target and
    // creates none when there was none.
    return QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden: ") + ziel + QLatin1Char('\n') +
           (fruehereDatei ? QStringLiteral("Die bisherige Datei dieses Namens ist unverändert.")
                          : QStringLiteral("Es wurde keine Datei angelegt."));
}

} // namespace dateien

bool TFileBaseSS::ChDir(const QString& s, bool erstellen)
{
    if (s.isEmpty()) return false;
    const QString n = NativeName(s);
    // With erstellen, every missing level is made; mkpath's answer is not used, and the folder's
    // existence decides. Without erstellen, a missing folder just gives false.
    if (erstellen && !QFileInfo(n).isDir()) {
        QDir().mkpath(n);
        if (!QFileInfo(n).isDir()) {
            meldeFehler(QStringLiteral("Fehler beim Erstellen des Ordners") + QChar(13) + s);
            return false;
        }
    }
    if (!QFileInfo(n).isDir()) return false;
    return QDir::setCurrent(n);
}

QString TFileBaseSS::GetDir() const
{
    return QDir::currentPath();
}

bool TFileBaseSS::MkDir(const QString& s)
{
    if (s.isEmpty()) return false;
    const QString n = NativeName(s);
    // An existing folder counts as success, with no message.
    if (QFileInfo(n).isDir()) return true;
    // One level, as a plain folder creation does; a missing parent is a failure.
    const bool ok = QDir().mkdir(n) && QFileInfo(n).isDir();
    if (!ok) meldeFehler(QStringLiteral("Fehler beim Erstellen des Ordners") + QChar(13) + s);
    return ok;
}

void TFileBaseSS::ForceDirectories(const QString& Dir)
{
    QString d = Dir;
    // One trailing separator is dropped unless the name is that character alone: "C:\a\" becomes
    // "C:\a".
    if (d.size() > 1 && isDelim(d.back())) d.chop(1);
    const QString n = NativeName(d);
    if (d.isEmpty() || !QDir().mkpath(n) || !QFileInfo(n).isDir())
        meldeFehler(QStringLiteral("Verzeichnis konnte nicht erstellt werden.") + QStringLiteral("\r\n") + d);
}

bool TFileBaseSS::MoveFileXP(const QString& fromFile, const QString& toFile, const QString& title,
                             std::uint8_t overwrite, QWindow* whandle)
{
    (void)title;
    (void)whandle;
    if (fromFile.isEmpty() || toFile.isEmpty()) return false;
    const QFileInfo src(NativeName(fromFile));
    if (!src.exists()) return false;
    QString target = NativeName(toFile);
    // A file moved onto an existing folder goes into that folder, as the shell's move does.
    if (!src.isDir() && QFileInfo(target).isDir()) target = AddBackSlash(target) + src.fileName();
    // Moving a file onto itself, checked after the folder case is resolved, succeeds without doing
    // anything.
    if (QFileInfo(target).absoluteFilePath() == src.absoluteFilePath()) return true;
    // A nonzero overwrite asks before an existing target is replaced, with no as the default
    // answer; with 0 nothing is asked and the move goes ahead.
    if (QFileInfo::exists(target) && overwrite != 0) {
        const bool ersetzen = frageJaNein(QStringLiteral("Datei ersetzen"), QString(),
                                          QStringLiteral("Die Datei ist bereits vorhanden:") + QChar(13) + target +
                                              QChar(13) + QStringLiteral("Soll sie ersetzt werden?"),
                                          false);
        if (!ersetzen) return false;
    }
    const QString parent = QFileInfo(target).absolutePath();
    // Missing parent folders of the target are created first.
    if (!QFileInfo(parent).isDir() && !QDir().mkpath(parent)) return false;
    if (!src.isDir()) return TFileSS(src.filePath(), eFileFile, false, false, 1).renameTo(target);

    std::error_code ec;
    std::filesystem::rename(dateien::fsPfad(src.filePath()), dateien::fsPfad(target), ec);
    // A folder that rename cannot move across devices is copied recursively, and then the source
    // is removed.
    if (ec == std::errc::cross_device_link) {
        ec.clear();
        std::filesystem::copy(dateien::fsPfad(src.filePath()), dateien::fsPfad(target),
                              std::filesystem::copy_options::recursive, ec);
        if (ec) return false;
        std::filesystem::remove_all(dateien::fsPfad(src.filePath()), ec);
        return true;
    }
    return !ec;
}

QString TFileBaseSS::AddBackSlash(const QString& DirName) const
{
    if (DirName.isEmpty()) return DirName;
    const QChar last = DirName.back();
    // Names ending in a separator, a drive colon or NUL are kept: "C:" stays "C:", while "C:\a"
    // gains PathDelim.
    if (isDelim(last) || last == QLatin1Char(':') || last.unicode() == 0) return DirName;
    return DirName + QLatin1Char(PathDelim);
}

QString TFileBaseSS::JustPathname(const QString& PathName) const
{
    // The drive colon and NUL also end the path here. For "C:\a\b", i is 5 and the separator
    // follows 'a', so "C:\a" is returned; "\x" gives "\".
    const int i = lastOf(PathName, true, true);
    if (i == 0) return {};
    if (i == 1) return PathName.left(1);
    // A separator directly after the drive stays ("C:\"); any other separator is dropped.
    if (isDelim(PathName[i - 1]) && PathName[i - 2] != QLatin1Char(':')) return PathName.left(i - 1);
    return PathName.left(i);
}

QString TFileBaseSS::ExtractFileName(const QString& FileName) const
{
    return FileName.mid(lastOf(FileName, true, false));
}

QString TFileBaseSS::ExtractFilePath(const QString& FileName) const
{
    return FileName.left(lastOf(FileName, true, false));
}

QString TFileBaseSS::ExtractFileDir(const QString& FileName) const
{
    int i = lastOf(FileName, true, false);
    // A trailing separator is dropped unless it follows the drive or another separator:
    // "C:\a\b.txt" gives "C:\a", while "C:\b.txt" gives "C:\".
    if (i > 1 && isDelim(FileName[i - 1]) && !isDelim(FileName[i - 2]) && FileName[i - 2] != QLatin1Char(':')) --i;
    return FileName.left(i);
}

QString TFileBaseSS::GetNurDateiname(const QString& Dateiname) const
{
    const QString name = ExtractFileName(Dateiname);
    // Cuts at the last dot of the name only: "a.tar.gz" gives "a.tar", and ".profile" gives an
    // empty text.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? name.left(dot) : name;
}

bool TFileBaseSS::IstRootDir(const QString& adir) const
{
    // Judged from the text alone: a drive colon anywhere, a leading "\\" or a leading '/'.
    return adir.contains(QLatin1Char(':')) || adir.startsWith(QLatin1String("\\\\")) ||
           adir.startsWith(QLatin1Char('/'));
}

QString TFileBaseSS::HoleDateinameDlg(const QString& Frage, const QString& VorgabeDir, const QString& Filter,
                                      const QString& Testname, QString& ErgebnisNurDir, QString& ErgebnisNurName)
{
    // Both outputs stay empty whenever no usable path is returned.
    ErgebnisNurDir.clear();
    ErgebnisNurName.clear();
    FileDialogRequest r;
    r.open = true;
    r.title = Frage;
    r.startDir = NativeName(VorgabeDir);
    r.filter = Filter;
    const QString path = ::dateiDialog(r);
    if (path.isEmpty()) return {};
    const QString name = ExtractFileName(path);
    // Testname is matched as a part of the file name, without regard to case.
    if (!Testname.isEmpty() && !name.contains(Testname, Qt::CaseInsensitive)) {
        // The wrong file was chosen: say so and hand back nothing, so no caller goes on with it.
        meldeFehler(QStringLiteral("Datei nicht gefunden:") + QLatin1Char(' ') + Testname);
        return {};
    }
    ErgebnisNurDir = ExtractFileDir(path);
    ErgebnisNurName = name;
    return path;
}

QString TFileBaseSS::SaveDateinameDlg(const QString& Frage, const QString& VorgabeDir, const QString& VorgabeName,
                                      const QString& Filter, const QString& Ext)
{
    (void)Frage; // the save dialog shows the system's own title
    FileDialogRequest r;
    r.open = false;
    // A start folder is given only when it exists; the proposed name joins that folder and
    // VorgabeName.
    if (directoryexists(VorgabeDir)) r.startDir = NativeName(VorgabeDir);
    if (!VorgabeName.isEmpty()) r.fileName = NativeName(AddBackSlash(VorgabeDir) + VorgabeName);
    r.filter = Filter;
    r.defaultExt = Ext;
    QString path = ::dateiDialog(r);
    if (path.isEmpty()) return {};
    // Ext is added only when ".Ext" appears nowhere in the path: with Ext "adi", "log" becomes
    // "log.adi", while "log.adi" and "log.adif" stay as they are.
    if (!Ext.isEmpty() && !path.contains(QLatin1Char('.') + Ext, Qt::CaseInsensitive)) path += QLatin1Char('.') + Ext;
    return path;
}

namespace {

bool componentDialog(TFileDialogComponent& dialog, bool open, const QString& frage, const QString& dateiendung)
{
    FileDialogRequest r;
    r.open = open;
    // An empty frage or dateiendung falls back to the component's own title or default extension;
    // a cancel leaves dialog.FileName unchanged.
    r.title = frage.isEmpty() ? dialog.Title : frage;
    r.startDir = TFileBaseSS::NativeName(dialog.InitialDir);
    r.fileName = TFileBaseSS::NativeName(dialog.FileName);
    r.filter = dialog.Filter;
    r.defaultExt = dateiendung.isEmpty() ? dialog.DefaultExt : dateiendung;
    const QString path = ::dateiDialog(r);
    if (path.isEmpty()) return false;
    dialog.FileName = path;
    return true;
}

} // namespace

bool TFileBaseSS::OpenFileOrOpenDialog(QWindow* Parenthandle, TFileDialogComponent& dialog, const QString& frage,
                                       const QString& dateiendung)
{
    (void)Parenthandle;
    return componentDialog(dialog, true, frage, dateiendung);
}

bool TFileBaseSS::SaveFileOrSaveDialog(QWindow* Parenthandle, TFileDialogComponent& dialog, const QString& frage,
                                       const QString& dateiendung)
{
    (void)Parenthandle;
    return componentDialog(dialog, false, frage, dateiendung);
}

bool TFileBaseSS::OpenSaveFileDialog(QWindow* ParentHandle, const QString& DefExt, const QString& Filter,
                                     const QString& InitialDir, const QString& Title, QString& FileName,
                                     bool IsOpenDialog)
{
    (void)ParentHandle;
    FileDialogRequest r;
    r.open = IsOpenDialog;
    r.title = Title;
    r.startDir = NativeName(InitialDir);
    r.fileName = NativeName(FileName);
    r.filter = Filter;
    r.defaultExt = DefExt;
    const QString path = ::dateiDialog(r);
    // FileName changes only when a path was chosen.
    if (path.isEmpty()) return false;
    FileName = path;
    return true;
}

namespace dateien {

namespace {
QString& gewaehlterAblageordner()
{
    // There is one per process, and it stays empty until ablageOrdnerMerken stores a folder.
    static QString ordner;
    return ordner;
}
} // namespace

QString ablageOrdner()
{
    const QString& gewaehlt = gewaehlterAblageordner();
    // Falls back from the remembered folder to the documents folder and then to the home folder;
    // each of the first two is used only if it exists.
    if (!gewaehlt.isEmpty() && QDir(gewaehlt).exists()) return gewaehlt;
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !dokumente.isEmpty() && QDir(dokumente).exists() ? dokumente : QDir::homePath();
}

void ablageOrdnerMerken(const QString& datei)
{
    // Stores the folder of the given file as an absolute path; an empty name clears the choice.
    gewaehlterAblageordner() = datei.isEmpty() ? QString() : QFileInfo(datei).absolutePath();
}

} // namespace dateien
