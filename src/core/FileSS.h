#pragma once
// One file behind one small set of operations: open, open for appending, close, block output, line output,
// size and rename. Failures are results (False or 0), never exceptions.
#include "core/FileFkt.h"
#include "core/Tssobject.h"

#include <QString>
#include <memory>

class QFile;

enum enumFileTyp {
    eFileText = 0,   // text file, line output (Windows-1252, CR LF)
    eFileFile = 1,   // record or byte file with a record size
    eFileListe = 2,  // string list (no caller uses it; open fails)
    eFileStream = 3, // file stream (no caller uses it; open fails)
};

class TFileSS : public Tssobject
{
public:
    TFileSS(const QString& fname, enumFileTyp filetyp, bool neuerstellen, bool readonly, int recordsize);
    ~TFileSS() override;
    TFileSS(const TFileSS&) = delete;
    TFileSS& operator=(const TFileSS&) = delete;

    // Opens by mode: a text file is created anew (neuerstellen) or opened for reading; a record file is opened
    // for reading only (readonly), created anew, or opened for reading and writing (it must exist).
    // True at once when already open.
    bool open();
    // Text mode only: opens for appending, creating the file when it does not exist.
    bool open_append();
    void close(bool save = false);
    // Record file: writes count records of recordsize bytes, opening the file first when needed.
    // False when read-only, not a record file, count is negative or not every byte was written.
    bool SetBuf(const void* buf, qint64 count);
    // Text file: writes s and a line break (nobreak: no line break). False when not open or not a text file.
    bool SetLn(const QString& s, int lineindex = 0, bool nobreak = false);
    // Size of the file named fname (open or not); 0 when it does not exist.
    qint64 size() const;
    // Moves the file to fname_neu, replacing an existing file of that name in one step: the old target stays
    // intact until the new file takes its place. True at once when fname_neu equals fname.
    bool renameTo(const QString& fname_neu);

    QString fname;
    enumFileTyp filetyp;
    bool readonly;
    bool neuerstellen;
    bool isopen = false;
    int recordsize;
    int listeindex = 0;

private:
    std::unique_ptr<QFile> m_file;
};
