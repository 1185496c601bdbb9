#pragma once
// The process-wide printer the program's print services draw on: a list of installed printers with a current
// one, orientation, copies and job title, a device-mode byte image per selected printer (the 220-byte settings
// block the print settings are stored in), the device capabilities (pixels per inch, physical offsets, printable
// size), a print job with its own page counter, and text measuring in the printer's font at the printer's
// resolution. Jobs go to the selected system printer, or into a PDF file when one is set (tests and "print to
// file"). Every text drawn through the printer services can be recorded with its page and position.
#include "platform/VclTypes.h"

#include <QByteArray>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPrinter;
namespace dateien {
class TNebenDatei;
}

namespace vcl {

// Font styles as a set of bits.
enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// Offsets and bits in the 220-byte device-mode image (16-bit little-endian fields unless said otherwise).
namespace devmode {
constexpr int Groesse = 220;
constexpr int dmDeviceName = 0; // 32 UTF-16 characters
constexpr int dmSize = 68;
constexpr int dmFields = 72; // 32 bit
constexpr int dmOrientation = 76;
constexpr int dmPaperSize = 78;
constexpr int dmPaperLength = 80;
constexpr int dmPaperWidth = 82;
constexpr int dmCopies = 86;
constexpr int dmDefaultSource = 88;
constexpr int dmPrintQuality = 90;
constexpr int dmYResolution = 96;
constexpr std::uint32_t DM_ORIENTATION = 0x0001, DM_PAPERSIZE = 0x0002, DM_PAPERLENGTH = 0x0004, DM_PAPERWIDTH = 0x0008,
                        DM_COPIES = 0x0100, DM_DEFAULTSOURCE = 0x0200, DM_PRINTQUALITY = 0x0400,
                        DM_YRESOLUTION = 0x2000;
std::int16_t lese16(const QByteArray& dm, int off);
void schreibe16(QByteArray& dm, int off, std::int16_t v);
std::uint32_t lese32(const QByteArray& dm, int off);
void schreibe32(QByteArray& dm, int off, std::uint32_t v);
} // namespace devmode

// One text drawn on a printed page, in printer pixels of the printable area.
struct TGedruckterText
{
    int seite = 0;
    int x = 0, y = 0;
    QString text;
};

class TPrinter
{
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // ---- printers ----
    QStringList Printers() const { return m_printers; }
    int PrinterIndex() const { return m_index; }
    // Selects printer i of the list and loads its driver defaults; out of range: unchanged.
    void setPrinterIndex(int i);
    // Replaces the printer list (tests; a program without system printers). The first entry becomes current.
    void setPrinters(const QStringList& namen);

    // ---- page set-up ----
    bool Portrait() const;
    void setPortrait(bool hoch);
    int Copies() const;
    void setCopies(int n);
    QString Title() const { return m_titel; }
    void setTitle(const QString& s) { m_titel = s; }

    // ---- device mode ----
    // The current device mode (always present for a selected printer) and replacing it; the orientation, copies,
    // paper and resolution of the printer follow the image.
    QByteArray DevMode() const { return m_devmode; }
    void setDevMode(const QByteArray& dm);
    // The driver's default device mode of the current printer (portrait, one copy, A4, 600 dpi, automatic source).
    QByteArray DefaultDevMode() const;
    // Sets the printer again with no device mode: the driver defaults are reloaded.
    void resetToDriverDefaults() { setDevMode(DefaultDevMode()); }

    // ---- output ----
    // PDF file that jobs are written to instead of the system printer; empty: the system printer.
    void setPdfAusgabe(const QString& datei) { m_pdf = datei; }
    QString PdfAusgabe() const { return m_pdf; }
    // The underlying printer object (print dialogs act on it). The device mode is applied before it is handed out.
    QPrinter* qprinter();
    // Takes over printer, orientation and copies after a platform dialog changed the printer object. A PDF file
    // chosen there is the file of the next job only.
    void uebernimmDialog();
    // A system printer is selected (otherwise a job goes to a PDF file).
    bool druckerVorhanden() const;
    // Asks the operator for the PDF file of a job when no system printer is set up and no PDF output is set
    // (argument: a suggested file name); an empty answer leaves the job unstarted. Set by the forms at start.
    static std::function<QString(const QString& vorschlag)> pdfDateiFragen;
    // The folder a PDF file of a print is proposed in: the folder the operator last chose a file in
    // (dateien::ablageOrdner, shared with the other files the operator saves). An empty file name forgets it.
    static QString pdfOrdner();
    static void pdfOrdnerMerken(const QString& datei);
    // The name a job's PDF file is proposed under: its title with every character but letters, digits, "-" and
    // "_" made "_" ("Druck" when it has none), without the ".pdf".
    static QString pdfName(const QString& titel);
    // The last BeginDoc did not start because the operator gave no file.
    bool abgebrochen() const { return m_abgebrochen; }
    // The PDF file the last finished job went to when the operator chose it (print dialog or question); empty
    // otherwise. Taken (and cleared) by whoever tells the operator where the file is.
    QString nimmLetztePdf() { return std::exchange(m_letztePdf, QString()); }

    // ---- capabilities (printer pixels) ----
    int LogPixelsX() const;
    int LogPixelsY() const;
    int PhysicalOffsetX() const;
    int PhysicalOffsetY() const;
    int PhysicalWidth() const;
    int PhysicalHeight() const;
    int PageWidth() const;  // printable width
    int PageHeight() const; // printable height

    // ---- job ----
    // Starts a job; false when the printer cannot be opened (for example an unwritable PDF file) or the operator
    // gave no PDF file. A failed start leaves the printer object fresh, so the next job can start. A PDF file is
    // written beside its target and replaces an earlier file of that name only when the job ended complete.
    bool BeginDoc();
    // Ends the job. False when it could not be finished: the printer refused the end of the job, or a PDF file is
    // not complete (a full disk); then an earlier PDF file of that name stays as it was and fehlerText() says so.
    bool EndDoc();
    // What went wrong at the last EndDoc (empty after a job that ended well).
    QString fehlerText() const { return m_fehlerText; }
    // True when a PDF file holds a whole document: it ends with its cross-reference table, which stands where the
    // file says and gives each object at the place it is written.
    static bool pdfGanz(const QByteArray& pdf);
    void NewPage();
    bool Printing() const { return m_painter != nullptr; }
    int PageNumber() const { return m_seite; }
    QPainter* Canvas() const { return m_painter.get(); }

    // ---- font, pen, brush and drawing ----
    QFont Font() const { return m_font; }
    void setFont(const QFont& f) { m_font = f; }
    TColor FontColor = clBlack;
    TColor PenColor = clBlack;
    int PenWidth = 1;
    int PenStyle = 0; // 0 solid, 1 dash, 2 dot, 3 clear
    TColor BrushColor = clWhite;
    int BrushStyle = 0; // 0 solid, 1 clear
    int TextWidth(const QString& s) const;
    int TextHeight(const QString& s) const;
    QStringList Fonts() const;
    // Text with its top-left corner at (x, y); with a clip rectangle only the part inside it is drawn.
    void TextOut(int x, int y, const QString& s, const QRect* clip = nullptr);
    void MoveTo(int x, int y) { m_stift = QPoint(x, y); }
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(const TRect& r);
    void Draw(int x, int y, const QImage& img);
    void StretchDraw(const TRect& r, const QImage& img);

    // Recording of drawn texts (off by default).
    bool protokolliere = false;
    std::vector<TGedruckterText> protokoll;

private:
    void wendeDevModeAn();
    // A new printer object with the current device mode (after a failed start, and after a job that went to a
    // file of its own).
    void neuerDrucker();
    QFont druckFont() const;
    void setzeStift();

    QStringList m_printers;
    int m_index = -1;
    QByteArray m_devmode;
    QString m_titel;
    QString m_pdf;
    QString m_jobPdf;    // the PDF file of the current (or next) job only
    QString m_letztePdf; // the operator's PDF file of the last finished job
    QString m_fehlerText;
    std::unique_ptr<dateien::TNebenDatei> m_neben; // the PDF file of the running job, beside its target
    bool m_abgebrochen = false;
    int m_ausnahmen = 0;               // exceptions in flight when the job began
    bool m_inFehlerbehandlung = false; // the job began in the handler of an exception
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    int m_seite = 0;
    QFont m_font;
    QPoint m_stift;
};

// The one printer of the process (created on first use).
TPrinter& Printer();

} // namespace vcl
