/*
 * Implements TFileSS over a QFile that it owns only while open. open and open_append build the
 * QFile, keep it only when opening succeeded and set isopen to match, and close drops it. SetBuf
 * opens the file itself when needed, while SetLn needs an earlier open or open_append. size and
 * renameTo work on the name fname rather than on the open handle; renameTo closes the file first
 * and updates fname only after a successful move.
 */
#include "core/FileSS.h"
#include "core/Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

using dateien::fsPfad;

TFileSS::TFileSS(const QString& fname_, enumFileTyp filetyp_, bool neuerstellen_, bool readonly_, int recordsize_)
    : fname(fname_), filetyp(filetyp_), readonly(readonly_), neuerstellen(neuerstellen_), recordsize(recordsize_)
{
}

TFileSS::~TFileSS()
{
    close();
}

bool TFileSS::open()
{
    // A second open keeps the existing handle and its mode, even when the mode fields have changed
    // since.
    if (isopen) return true;
    const QString name = TFileBaseSS::NativeName(fname);
    auto file = std::make_unique<QFile>(name);
    bool ok = false;
    switch (filetyp) {
    case eFileText:
        ok = neuerstellen ? file->open(QIODevice::WriteOnly | QIODevice::Truncate) : file->open(QIODevice::ReadOnly);
        break;
    // ReadWrite alone would create a missing file, so the existence test below limits this mode to
    // files already there.
    case eFileFile:
        if (readonly)
            ok = file->open(QIODevice::ReadOnly);
        else if (neuerstellen)
            ok = file->open(QIODevice::ReadWrite | QIODevice::Truncate);
        else
            ok = QFileInfo(name).isFile() && file->open(QIODevice::ReadWrite); // an existing file only
        break;
    case eFileListe:
    case eFileStream:
        ok = false;
        break;
    }
    // On failure the QFile goes with the local pointer, so m_file never holds a file that failed
    // to open.
    if (ok) m_file = std::move(file);
    isopen = ok;
    return ok;
}

bool TFileSS::open_append()
{
    if (isopen) return true;
    // Only text files append; Append mode creates a missing file and keeps what an existing one
    // holds.
    if (filetyp != eFileText) return false;
    auto file = std::make_unique<QFile>(TFileBaseSS::NativeName(fname));
    const bool ok = file->open(QIODevice::WriteOnly | QIODevice::Append);
    if (ok) m_file = std::move(file);
    isopen = ok;
    return ok;
}

void TFileSS::close(bool save)
{
    (void)save;
    if (!isopen) return;
    if (m_file) {
        m_file->close();
        m_file.reset();
    }
    isopen = false;
}

bool TFileSS::SetBuf(const void* buf, qint64 count)
{
    if (!isopen && !open()) return false;
    if (readonly || filetyp != eFileFile || count < 0 || recordsize < 0 || (count > 0 && !buf)) return false;
    // Records times their size: 3 records of 128 bytes write 384 bytes, and a count or record size
    // of 0 writes nothing and succeeds.
    const qint64 bytes = count * recordsize;
    if (bytes == 0) return true;
    return m_file->write(static_cast<const char*>(buf), bytes) == bytes;
}

bool TFileSS::SetLn(const QString& s, int lineindex, bool nobreak)
{
    (void)lineindex;
    if (!isopen || filetyp != eFileText || !m_file || !m_file->isWritable()) return false;
    // The text is encoded as Windows-1252 and ends with CR LF unless nobreak is set; lineindex has
    // no effect.
    QByteArray data = cp1252::encode(s);
    if (!nobreak) data += "\r\n";
    const bool ok = m_file->write(data) == data.size();
    // Lines reach the disk at once, so a protocol survives a crash of the program.
    return m_file->flush() && ok;
}

qint64 TFileSS::size() const
{
    const QFileInfo fi(TFileBaseSS::NativeName(fname));
    return (fi.exists() && fi.isFile()) ? fi.size() : 0;
}

bool TFileSS::renameTo(const QString& fname_neu)
{
    if (fname_neu == fname) return true;
    if (fname_neu.isEmpty()) return false;
    // Closing first means no handle of this object still refers to the old name during the move.
    close();
    const std::filesystem::path from = fsPfad(fname);
    const std::filesystem::path to = fsPfad(fname_neu);
    std::error_code ec;
    // Only a regular file is moved; a missing source or a folder gives False.
    if (!std::filesystem::is_regular_file(from, ec)) return false;
    // rename() replaces an existing target atomically; the target is never deleted beforehand, so a failed
    // move leaves both files as they were.
    std::filesystem::rename(from, to, ec);
    if (ec == std::errc::cross_device_link) {
        // Another file system: copy beside the target, swap it in atomically, then remove the source.
        ec.clear();
        if (!dateien::kopiereUeberTemp(from, to)) return false;
        // The copy already holds the target's place, so a source that cannot be removed does not
        // turn the result into False.
        std::filesystem::remove(from, ec);
        ec.clear();
    }
    if (ec) return false;
    // fname follows the file only after a successful move, so after a failure the object still
    // names the old file.
    fname = fname_neu;
    return true;
}
