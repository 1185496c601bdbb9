// Result classes, the error stack with its dumps, the database error and the user's explanation texts.
#include "isam/driver.h"

#include <algorithm>
#include <cstdio>

namespace tavrel::isam {

const char* const EngineVersion = "05.53";

// The engine's own numbers keep the engine's classes. Numbers from DriverNumbersFirst up are
// classed by their 0x1000 range, so 0x4123 gives class 2 and anything from 0x8000 up gives 99.
int ResultClass(int32_t err)
{
    if (err == 0) return 0;
    // The engine's own numbers (below 0x3000) have the engine's classes; every negative number is class 4.
    if (err < err::DriverNumbersFirst) return IsamErrorClassOf(err);
    // CallWhileActive is tested before the range checks, so it is class 1 whatever range its
    // number lies in.
    if (err == err::CallWhileActive) return 1;
    if (err < 0x4000) return 1;
    if (err < 0x5000) return 2;
    if (err < 0x6000) return 3;
    if (err < 0x7000) return 4;
    if (err < 0x8000) return 5;
    return 99;
}

// Driver numbers keep only their low 12 bits (0x5123 becomes 0x123), while engine numbers pass
// through unchanged.
int32_t ShortErrorNr(int32_t err)
{
    return err >= err::DriverNumbersFirst ? (err & 0xFFF) : err;
}

int32_t LowErrorNr(int32_t err)
{
    // Unlike ShortErrorNr, this masks every number, the engine's own included.
    return err & 0xFFF;
}

EDBError::EDBError(int errorClass, const std::string& err, const std::string& dbName)
    : std::runtime_error("Datenbankfehler " + std::to_string(errorClass) + "(" + err + ") " + dbName),
      ErrorClass(errorClass), DBName(dbName)
{
}

// The "\r" splits the message into the code line and the abort line.
IsamProgramEnd::IsamProgramEnd(int32_t err)
    : std::runtime_error("Fehlercode: " + std::to_string(err) + "\rDas Programm wird abgebrochen."), Error(err)
{
}

// ---- DebugStack

void DebugStack::InitErrorEnv()
{
    // Clears every slot and not just the used ones, so entries left from an earlier report never
    // show up again.
    ErrorStack.fill(ErrorEntry{});
    ErrorStackPointer = 0;
    shell_.IFDErrorClass = 0;
    shell_.engine().IsamResetError();
}

void DebugStack::PushError(IFDriver* drv, int32_t errClass, int32_t err, int32_t keyNr, int32_t refNr,
                           int32_t subNumber)
{
    // The stack holds at most four entries. Once it is full, each further push overwrites the
    // fourth, so the first three errors are kept and the newest takes the last slot.
    if (ErrorStackPointer < 4) ++ErrorStackPointer;
    ErrorEntry& e = ErrorStack[ErrorStackPointer - 1];
    // A negative class asks the shell to derive the class from the error number.
    e.ErrorClass = errClass < 0 ? shell_.ClassOfError(err) : errClass;
    e.Error = err;
    e.UsedKeyNr = static_cast<uint16_t>(keyNr);
    e.UsedRefNr = refNr;
    e.MainProc = ActiveFunction;
    e.SubProc = ActiveSubFunction;
    e.SubNr = subNumber;
    e.UTNumber = 0;
    e.DOSError = static_cast<uint16_t>(shell_.engine().IsamOSError);
    e.DOSFunc = shell_.engine().IsamOSFunction;
    e.ErrorDriverPtr = drv;
    // The shell's class only ever rises here. It drops again only through InitErrorEnv or the
    // restore in SpecialDebugStack::ErrorDump.
    shell_.IFDErrorClass = std::max(shell_.IFDErrorClass, e.ErrorClass);
}

ErrorEntry DebugStack::GetErrorEntry(uint8_t n) const
{
    // Indexes are 1-based. Zero, or anything above the stack pointer, returns a default entry
    // instead of stale data.
    if (n >= 1 && n <= ErrorStackPointer) return ErrorStack[n - 1];
    return ErrorEntry{};
}

uint16_t DebugStack::GetFirstError() const
{
    // Reads the bottom slot whatever the stack pointer is, and returns only the low 16 bits of its
    // number.
    return static_cast<uint16_t>(ErrorStack[0].Error & 0xFFFF);
}

uint8_t DebugStack::GetMaxErrorIndex() const
{
    // Returns the 1-based index of the first entry with the highest class. With classes 3, 4, 4 it
    // returns 2, since a tie keeps the earlier entry. It returns 0 when no entry has a class above
    // 0.
    uint8_t best = 0;
    int32_t cls = 0;
    for (uint8_t i = 1; i <= ErrorStackPointer; ++i)
        if (ErrorStack[i - 1].ErrorClass > cls) {
            cls = ErrorStack[i - 1].ErrorClass;
            best = i;
        }
    return best;
}

uint16_t DebugStack::GetMaxError() const
{
    const uint8_t i = GetMaxErrorIndex();
    // Zero when no entry has a class above 0.
    return i ? static_cast<uint16_t>(ErrorStack[i - 1].Error & 0xFFFF) : 0;
}

bool DebugStack::appendLines(const std::string& path, const std::vector<std::string>& lines)
{
    // Appends in binary mode and writes CRLF endings itself. The result is false if the open, any
    // write or the close fails; writing stops at the first short write, but the file is still
    // closed.
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    bool ok = true;
    for (const std::string& l : lines) {
        const std::string out = l + "\r\n";
        if (std::fwrite(out.data(), 1, out.size(), f) != out.size()) {
            ok = false;
            break;
        }
    }
    if (std::fclose(f) != 0) ok = false;
    return ok;
}

namespace {
std::string rightAligned(int v, int width)
{
    std::string s = std::to_string(v);
    // Pads on the left to the width and never truncates: 7 at width 2 becomes " 7", and 123 stays
    // "123".
    if (int(s.size()) < width) s.insert(0, size_t(width) - s.size(), ' ');
    return s;
}

std::string twoDigits(int v)
{
    char b[12];
    // Zero-pads to two digits, so 7 becomes "07".
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

std::tm nowOf(const IsamShell& sh)
{
    // A Now hook on the shell supplies the time when set; otherwise the local time comes from
    // POSIX localtime_r.
    if (sh.Now) return sh.Now();
    std::time_t t = std::time(nullptr);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}
} // namespace

std::vector<std::string> DebugStack::entryLines(bool full) const
{
    std::vector<std::string> lines;
    const IsamShell& sh = shell_;
    // The initial fileblock is named only when some entry came from another driver and that driver
    // is still registered.
    bool other = false;
    for (uint8_t i = 0; i < ErrorStackPointer; ++i)
        if (ErrorStack[i].ErrorDriverPtr != InitialDriver) other = true;
    if (other && InitialDriver && shell_.isRegistered(InitialDriver))
        lines.push_back("     InitialFileblock  " + InitialDriver->FileName);
    for (uint8_t i = 0; i < ErrorStackPointer; ++i) {
        const ErrorEntry& e = ErrorStack[i];
        // Driver pointers are dereferenced only while the shell still has them registered. An
        // entry whose driver is gone is printed without its name.
        if (e.ErrorDriverPtr && sh.isRegistered(e.ErrorDriverPtr))
            lines.push_back("     Fileblock  " + e.ErrorDriverPtr->FileName);
        std::string l = "     - Err: " + std::to_string(ShortErrorNr(e.Error));
        if (full) {
            char hex[8];
            // The OS function is printed as four hex digits: the first two appear as DF and the
            // last two as DS, so 0x3F02 shows "DF: $3F  DS: $02".
            std::snprintf(hex, sizeof hex, "%04X", unsigned(e.DOSFunc));
            l += " (" + std::to_string(e.ErrorClass) + ")  MP: " + std::to_string(e.UTNumber) + "/" +
                 std::to_string(e.MainProc & 0xFFF) + "  [SP: " + std::to_string(e.SubProc) +
                 "  SN: " + std::to_string(e.SubNr) + "]  KN: " + std::to_string(e.UsedKeyNr) +
                 "  RN: " + std::to_string(e.UsedRefNr);
            lines.push_back(l);
            lines.push_back(std::string("     - DF: $") + hex[0] + hex[1] + "  DS: $" + hex[2] + hex[3] +
                            "  DE: " + std::to_string(e.DOSError));
        } else {
            lines.push_back(l);
        }
    }
    return lines;
}

void DebugStack::ErrorDump(bool screenOut, bool fileOut)
{
    const std::tm t = nowOf(shell_);
    // The header gives year, month and day, then hour and minute, each padded with spaces rather
    // than zeros.
    const std::string header = "*->  " + rightAligned(t.tm_year + 1900, 4) + ":" + rightAligned(t.tm_mon + 1, 2) + ":" +
                               rightAligned(t.tm_mday, 2) + "  " + rightAligned(t.tm_hour, 2) + ":" +
                               rightAligned(t.tm_min, 2);
    // Only a report whose highest class is above 2 is dumped. The failed-and-repaired class and
    // worse qualify; not-found and lock conflicts do not.
    if (shell_.IFDErrorClass > 2) {
        std::vector<std::string> body = entryLines(true);
        body.push_back("     - AA: $");
        if (screenOut) {
            std::fputs("\n", stderr);
            for (const std::string& l : body)
                std::fprintf(stderr, "%s\n", l.c_str());
        }
        if (fileOut) {
            std::vector<std::string> lines{"", header};
            lines.insert(lines.end(), body.begin(), body.end());
            appendLines(ErrorFileName, lines);
        }
    }
    // This marker is written whatever the class, and only to the file.
    if (fileOut && PosErrorDelKey) appendLines(ErrorFileName, {"", header, "PosErrorDeleteKey"});
}

void SpecialDebugStack::ErrorDump(bool /*screenOut*/, bool fileOut)
{
    // The screen flag is ignored. The file lies in the data folder, and its lines carry a
    // zero-padded day/month/year stamp and no details.
    if (shell_.IFDErrorClass > 2 && fileOut) {
        const std::tm t = nowOf(shell_);
        const std::string header = "*->  " + twoDigits(t.tm_mday) + "/" + twoDigits(t.tm_mon + 1) + "/" +
                                   std::to_string(t.tm_year + 1900) + "  " + twoDigits(t.tm_hour) + ":" +
                                   twoDigits(t.tm_min);
        std::vector<std::string> lines{"", header};
        const std::vector<std::string> body = entryLines(false);
        lines.insert(lines.end(), body.begin(), body.end());
        appendLines(shell_.DataFolder + ErrorFileName, lines);
    }
    const uint8_t i = GetMaxErrorIndex();
    // The message, the index removal and the closing all happen only when the worst entry is above
    // class 2.
    if (i == 0 || ErrorStack[i - 1].ErrorClass <= 2) return;
    const int32_t n = ShortErrorNr(ErrorStack[i - 1].Error);
    if (shell_.ShowError) {
        const bool english = shell_.English && shell_.English();
        // The flag is set for the two access-refused numbers, and the page path points into the
        // program's etc folder.
        shell_.ShowError(ShowIsamErrorText(n, english), n == err::IoError || n == err::IoErrorRefused,
                         shell_.ProgramPath + shell_.DirEtc + "pv4v.htm");
    }
    // After a short read, the index file of the bottom entry's fileblock is removed. It is removed
    // only when it exists as a regular file, and only when that driver is still registered. The
    // message text tells the user such files are built again on restart.
    if (n == err::ShortRead) {
        IFDriver* d = ErrorStack[0].ErrorDriverPtr;
        if (d && shell_.isRegistered(d)) {
            IsamEngine& e = shell_.engine();
            const std::string ix = e.IsamResolveName(d->FileName + ".IX");
            bool isDir = false;
            if (e.fs().stat(ix, isDir) == 0 && !isDir) e.fs().remove(ix);
        }
    }
    // Every open driver is closed. That call has a frame of its own, which must not take this report's
    // entries and class away from whoever reads them after the dump.
    if (shell_.IsamInitDone && !shell_.IFDCallActive) {
        // The whole array is copied, so the dump's entries survive whatever the close frame
        // pushes.
        const auto saved = ErrorStack;
        const uint8_t savedPointer = ErrorStackPointer;
        const int savedClass = shell_.IFDErrorClass;
        try {
            shell_.IFDCloseAllFiles();
        } catch (const IsamProgramEnd&) {
            // A close that fails this badly leaves nothing more to do here.
        }
        ErrorStack = saved;
        ErrorStackPointer = savedPointer;
        shell_.IFDErrorClass = savedClass;
    }
}

std::string ShowIsamErrorText(int32_t n, bool en)
{
    std::string l[6];
    // An IoError gets a fixed headline without its number; every other number is shown as "code:
    // n".
    l[0] = n == err::IoError ? (en ? "No data access!" : "Datenbankzugriff verweigert!")
                             : (en ? "errorcode: " : "Fehlercode: ") + std::to_string(n);
    l[1] = en ? "The program will be cancled. " : "Das Programm wird abgebrochen. ";
    switch (n) {
    case 91:
        l[2] = en ? "Possible error cause: not enough filehandle" : "Mögliche Fehlerursache: zu wenig Filehandle";
        l[3] = en ? "Possible error correction:Increase FILES in " : "Mögliche Fehlerbehebung: Erhöhen Sie den Wert";
        l[4] = en ? "the file CONFIG.SYS to 100." : "in der Datei CONFIG.SYS auf 100.";
        break;
    case err::IoError:
    case err::IoErrorRefused:
        l[2] = en ? "Possible causes: program path too long (>250), access protection, write-protected files or "
                    "another Zorin program running."
                  : "Mögliche Ursachen: Programmpfad zu lang (>250) oder Vista-Zugriffsschutz oder Schreibschutz "
                    "auf Datei oder anderes Zorin-Programm aktiv.";
        // In German this line holds a space, so its line break still carries a visible line.
        l[3] = en ? "" : " ";
        l[4] = en ? ""
                  : "Mögliche Behebung: Programm in Ordner \"Programme\" installieren oder bei Vista Programm als "
                    "Administrator starten (siehe Schalter unten) oder Schreibschutz auf Dateien des Programms "
                    "entfernen oder anderes Zorin-Programm beenden!";
        break;
    case err::ShortWrite:
        l[2] =
            en ? "Possible error cause: Not enough disk space." : "Mögliche Fehlerursache: Zu wenig Plattenspeicher.";
        l[3] =
            en ? "Possible error correction: Increase free space" : "Mögliche Fehlerbehebung: Erhöhen Sie den freien";
        l[4] = en ? "on hard disk." : "Festplattenspeicher.";
        break;
    case err::ShortRead:
        l[2] = en ? "Possible error cause: incorrect index file." : "Mögliche Fehlerursache: Indexdatei defekt.";
        l[3] = en ? "Possible error correction: Restart the program."
                  : "Mögliche Fehlerbehebung: Tritt dieser Fehler nach";
        l[4] = en ? "If error continues: Inform the hotline."
                  : "Neustart wieder auf: Löschen Sie alle Dateien mit der Endung .IX im Programmordner.";
        l[5] = " Beim Neustart des Programms bauen diese sich wieder auf. Es gehen keine Daten verloren.\rTritt der "
               "Fehler dann immer noch auf, nehmen Sie bitte mit der Hotline Kontakt auf.";
        break;
    case err::ReorgUnfinished:
        l[2] = en ? "Possible error cause: Reorganisation failure." : "Mögliche Fehlerursache: Reorg. fehlgeschlagen.";
        l[3] =
            en ? "Possible error correction: Restart the program." : "Mögliche Fehlerbehebung: Tritt gleicher Fehler";
        l[4] = en ? "If error continues: Rename .SAV-files" : "nach Neustart wieder auf: Benennen Sie .SAV-";
        l[5] = en ? "to .DAT-files." : "Dateien in .DAT-Dateien um.";
        break;
    default:
        break;
    }
    return l[0] + "\r" + l[1] + "\r" + l[2] + "\r" + l[3] + "\r" + l[4] + "\r" + l[5];
}

} // namespace tavrel::isam
