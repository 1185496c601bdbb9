/*
 * Implements the process-wide printer. It keeps a list of printer names with a current index, a
 * 220-byte device-mode image holding orientation, paper, copies, source and resolution, and one
 * QPrinter that wendeDevModeAn brings in line with that image whenever no job runs. BeginDoc picks
 * the output (the system printer, the fixed PDF file, or a file asked of the operator), opens a
 * QPainter on the printer and routes a PDF through a side file. The drawing calls paint through
 * that painter, and EndDoc closes it, checks the PDF and hands the side file over to replace its
 * target. Settings changed during a job are stored in the image but reach the QPrinter only when
 * it is next applied.
 */
#include "platform/VclPrinter.h"

#include "core/FileFkt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <exception>

namespace vcl {

namespace devmode {
std::int16_t lese16(const QByteArray& dm, int off)
{
    // Reads one little-endian 16-bit field. An offset whose two bytes do not fit inside the image
    // reads as 0. Example: bytes 0x58, 0x02 give 0x0258 = 600.
    if (off + 2 > dm.size()) return 0;
    return std::int16_t(quint16(quint8(dm[off])) | quint16(quint8(dm[off + 1])) << 8);
}
void schreibe16(QByteArray& dm, int off, std::int16_t v)
{
    // Out-of-range writes are dropped, so a short image is never grown here.
    if (off + 2 > dm.size()) return;
    dm[off] = char(quint16(v) & 0xFF);
    dm[off + 1] = char(quint16(v) >> 8);
}
std::uint32_t lese32(const QByteArray& dm, int off)
{
    // Each half passes through quint16 first, so a negative 16-bit value does not sign-extend into
    // the upper half. The low half comes first, as the image is little-endian.
    return std::uint32_t(quint16(lese16(dm, off))) | std::uint32_t(quint16(lese16(dm, off + 2))) << 16;
}
void schreibe32(QByteArray& dm, int off, std::uint32_t v)
{
    schreibe16(dm, off, std::int16_t(v & 0xFFFF));
    schreibe16(dm, off + 2, std::int16_t(v >> 16));
}
} // namespace devmode

namespace {

constexpr int StandardDpi = 600;

// Windows paper codes of the common sizes, in millimetres as the printer drivers measure them (the named sizes
// of the page-size table are whole points, a fraction of a millimetre off).
QPageSize seitenFormat(int code)
{
    // Builds an exact-match page size from millimetres, so the driver's measure is kept instead of
    // being snapped to a point-based standard size.
    const auto mm = [](double b, double h, const QString& name) {
        return QPageSize(QSizeF(b, h), QPageSize::Millimeter, name, QPageSize::ExactMatch);
    };
    switch (code) {
    case 1:
        return mm(215.9, 279.4, QStringLiteral("Letter"));
    case 5:
        return mm(215.9, 355.6, QStringLiteral("Legal"));
    case 8:
        return mm(297, 420, QStringLiteral("A3"));
    case 11:
        return mm(148, 210, QStringLiteral("A5"));
    case 13:
        return mm(176, 250, QStringLiteral("B5"));
    // Any other code, including the 9 written by DefaultDevMode, falls to A4.
    default:
        return mm(210, 297, QStringLiteral("A4"));
    }
}

// Windows bin codes to the paper sources of the printer object.
QPrinter::PaperSource schacht(int code)
{
    // Codes 1 to 11 map by position onto the enum, one lower: code 7, written by DefaultDevMode,
    // becomes value 6. Unknown codes give Auto.
    if (code >= 1 && code <= 11) return QPrinter::PaperSource(code - 1);
    if (code == 14) return QPrinter::Cassette;
    if (code == 15) return QPrinter::FormSource;
    return QPrinter::Auto;
}

QColor farbe(TColor c)
{
    // TColor keeps red in the lowest byte and blue in the third, and the top byte is masked off.
    // Example: 0x0000FF gives pure red.
    const auto v = std::uint32_t(c) & 0xFFFFFF;
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

} // namespace

TPrinter::TPrinter() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_font = QFont(QStringLiteral("Arial"));
    m_font.setPointSize(10);
    QStringList namen = QPrinterInfo::availablePrinterNames();
    // Without installed printers the list holds one name that druckerVorhanden cannot find, so
    // BeginDoc will ask for a PDF file.
    if (namen.isEmpty()) namen << QStringLiteral("PDF");
    setPrinters(namen);
}

TPrinter::~TPrinter()
{
    // The painter must end before the QPrinter it paints on is destroyed with this object.
    if (m_painter) m_painter->end();
    m_painter.reset();
    m_neben.reset(); // an unfinished PDF file does not replace its target
}

void TPrinter::setPrinters(const QStringList& namen)
{
    m_printers = namen;
    // Cleared first so that an empty list leaves no printer selected. Otherwise, selecting entry 0
    // also loads its default device mode.
    m_index = -1;
    if (!namen.isEmpty()) setPrinterIndex(0);
}

void TPrinter::setPrinterIndex(int i)
{
    if (i < 0 || i >= m_printers.size()) return;
    m_index = i;
    // Only a valid index reaches here. The image of the previous printer is replaced, not merged.
    resetToDriverDefaults();
}

QByteArray TPrinter::DefaultDevMode() const
{
    using namespace devmode;
    QByteArray dm(Groesse, '\0');
    // At most 31 characters fit the 32-character name field, leaving the zero-filled last one as a
    // terminator.
    const QString name = m_index >= 0 ? m_printers.value(m_index).left(31) : QString();
    for (int i = 0; i < name.size(); ++i)
        schreibe16(dm, dmDeviceName + 2 * i, std::int16_t(name[i].unicode()));
    schreibe16(dm, dmSize, Groesse);
    // The field bits announce which of the following values the image carries.
    schreibe32(dm, dmFields,
               DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_YRESOLUTION);
    schreibe16(dm, dmOrientation, 1);
    schreibe16(dm, dmPaperSize, 9);
    schreibe16(dm, dmCopies, 1);
    schreibe16(dm, dmDefaultSource, 7);
    schreibe16(dm, dmPrintQuality, StandardDpi);
    schreibe16(dm, dmYResolution, StandardDpi);
    return dm;
}

void TPrinter::setDevMode(const QByteArray& dm)
{
    // Longer images are cut and shorter ones zero-padded to exactly 220 bytes, so every field
    // offset reads inside it.
    m_devmode = dm.left(devmode::Groesse);
    m_devmode.resize(devmode::Groesse, '\0');
    // During a job the new image is kept but not applied, so the page set-up of the running job
    // stays as it began.
    if (!m_painter) wendeDevModeAn();
}

void TPrinter::wendeDevModeAn()
{
    using namespace devmode;
    QPrinter& p = *m_printer;
    // The operator's file for the job takes precedence over the fixed PDF output.
    const QString pdf = !m_jobPdf.isEmpty() ? m_jobPdf : m_pdf;
    if (!pdf.isEmpty()) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    } else if (p.outputFormat() == QPrinter::NativeFormat) {
        p.setOutputFormat(QPrinter::NativeFormat);
        const QString name = m_printers.value(m_index);
        if (QPrinterInfo::availablePrinterNames().contains(name)) p.setPrinterName(name);
    }
    const int qualitaet = lese16(m_devmode, dmPrintQuality);
    // A quality of 0 or below (a missing field reads 0) falls back to 600 dpi. This resolution is
    // also what LogPixelsX and LogPixelsY report.
    p.setResolution(qualitaet > 0 ? qualitaet : StandardDpi);
    const int breite = lese16(m_devmode, dmPaperWidth), laenge = lese16(m_devmode, dmPaperLength);
    const int code = lese16(m_devmode, dmPaperSize);
    // Code 0 with a custom size takes width and length in tenths of a millimetre: 2100 by 2970
    // gives 210 by 297 mm.
    if (code == 0 && breite > 0 && laenge > 0)
        p.setPageSize(QPageSize(QSizeF(breite / 10.0, laenge / 10.0), QPageSize::Millimeter));
    else
        p.setPageSize(seitenFormat(code));
    p.setPageOrientation(lese16(m_devmode, dmOrientation) == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // A copy count of 0 or less is raised to 1.
    p.setCopyCount(qMax<int>(1, lese16(m_devmode, dmCopies)));
    p.setPaperSource(schacht(lese16(m_devmode, dmDefaultSource)));
    // A PDF page is printable to its edges.
    if (p.outputFormat() == QPrinter::PdfFormat) p.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QPrinter* TPrinter::qprinter()
{
    // Applied on every hand-out, except during a job, so a dialog sees the current image.
    if (!m_painter) wendeDevModeAn();
    return m_printer.get();
}

void TPrinter::uebernimmDialog()
{
    using namespace devmode;
    // The dialog's printer name is looked up in the list. A name that is not in it keeps the
    // current index.
    const int i = m_printers.indexOf(m_printer->printerName());
    if (i >= 0) m_index = i;
    // Only orientation and copies are written back into the image; paper and source stay as they
    // were.
    schreibe16(m_devmode, dmOrientation, m_printer->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1);
    schreibe16(m_devmode, dmCopies, std::int16_t(m_printer->copyCount()));
    // The dialog's file becomes the job's file, so BeginDoc does not ask again.
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty())
        m_jobPdf = m_printer->outputFileName();
}

bool TPrinter::druckerVorhanden() const
{
    // A printer counts as present only when its name is among the printers installed now, not
    // merely in the list.
    return m_index >= 0 && QPrinterInfo::availablePrinterNames().contains(m_printers.value(m_index));
}

std::function<QString(const QString&)> TPrinter::pdfDateiFragen;

QString TPrinter::pdfOrdner()
{
    return dateien::ablageOrdner();
}

QString TPrinter::pdfName(const QString& titel)
{
    QString name = titel.trimmed();
    // Example: "Liste 3/4" becomes "Liste_3_4", and a blank title becomes "Druck".
    for (QChar& c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_')) c = QLatin1Char('_');
    return name.isEmpty() ? QStringLiteral("Druck") : name;
}

void TPrinter::pdfOrdnerMerken(const QString& datei)
{
    dateien::ablageOrdnerMerken(datei);
}

void TPrinter::neuerDrucker()
{
    // The old QPrinter, with its error state or its job's output file name, is replaced. The
    // device-mode image survives and is applied to the new one.
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    wendeDevModeAn();
}

bool TPrinter::Portrait() const
{
    // Any value but 2, including 0 from an empty image, counts as portrait.
    return devmode::lese16(m_devmode, devmode::dmOrientation) != 2;
}

void TPrinter::setPortrait(bool hoch)
{
    devmode::schreibe16(m_devmode, devmode::dmOrientation, hoch ? 1 : 2);
    if (!m_painter) wendeDevModeAn();
}

int TPrinter::Copies() const
{
    return qMax<int>(1, devmode::lese16(m_devmode, devmode::dmCopies));
}

void TPrinter::setCopies(int n)
{
    // Stored unclamped. Reading back through Copies and applying the image both raise 0 or less to
    // 1.
    devmode::schreibe16(m_devmode, devmode::dmCopies, std::int16_t(n));
    if (!m_painter) wendeDevModeAn();
}

int TPrinter::LogPixelsX() const
{
    return m_printer->logicalDpiX();
}
int TPrinter::LogPixelsY() const
{
    return m_printer->logicalDpiY();
}

// Capabilities from the page layout in millimetres, converted at the printer's resolution (the page-size table
// keeps the named sizes in whole points, which would put A4 a pixel off at 600 dpi).
namespace {
int mmZuPixel(double mm, int dpi)
{
    // Rounded to the nearest pixel: 210 mm at 600 dpi is 4960.6, giving 4961.
    return int(std::nearbyint(mm * dpi / 25.4));
}
} // namespace

int TPrinter::PhysicalOffsetX() const
{
    // The offset is the paint rectangle's corner, that is, the margin inside the full page. For a
    // PDF it is 0, because its margins are set to 0.
    return mmZuPixel(m_printer->pageLayout().paintRect(QPageLayout::Millimeter).left(), LogPixelsX());
}
int TPrinter::PhysicalOffsetY() const
{
    return mmZuPixel(m_printer->pageLayout().paintRect(QPageLayout::Millimeter).top(), LogPixelsY());
}
int TPrinter::PhysicalWidth() const
{
    return mmZuPixel(m_printer->pageLayout().fullRect(QPageLayout::Millimeter).width(), LogPixelsX());
}
int TPrinter::PhysicalHeight() const
{
    return mmZuPixel(m_printer->pageLayout().fullRect(QPageLayout::Millimeter).height(), LogPixelsY());
}
int TPrinter::PageWidth() const
{
    return mmZuPixel(m_printer->pageLayout().paintRect(QPageLayout::Millimeter).width(), LogPixelsX());
}
int TPrinter::PageHeight() const
{
    return mmZuPixel(m_printer->pageLayout().paintRect(QPageLayout::Millimeter).height(), LogPixelsY());
}

bool TPrinter::BeginDoc()
{
    // A second BeginDoc while a job runs keeps that job and reports success.
    if (m_painter) return true;
    m_abgebrochen = false;
    // The question is asked only when there is no fixed PDF, no file from a dialog and no
    // installed printer.
    if (m_pdf.isEmpty() && m_jobPdf.isEmpty() && !druckerVorhanden()) {
        // No printer is set up: the job goes to a PDF file that the operator names (the question also asks
        // before an existing file is replaced).
        m_jobPdf = pdfDateiFragen ? pdfDateiFragen(pdfName(m_titel) + QStringLiteral(".pdf")) : QString();
        if (m_jobPdf.isEmpty()) {
            m_abgebrochen = true;
            return false;
        }
    }
    wendeDevModeAn();
    m_printer->setDocName(m_titel);
    m_fehlerText.clear();
    // The number of exceptions in flight and whether a handler is active are noted, so that EndDoc
    // can tell a job ended by an exception from one ended normally.
    m_ausnahmen = std::uncaught_exceptions();
    m_inFehlerbehandlung = bool(std::current_exception());
    const QString pdf = !m_jobPdf.isEmpty() ? m_jobPdf : m_pdf;
    // The target file is left untouched during the job, because the printer writes under the side
    // file's name instead.
    if (!pdf.isEmpty() && m_printer->outputFormat() == QPrinter::PdfFormat) {
        // The job writes beside the PDF file; the file takes its place when the job ended complete.
        m_neben = std::make_unique<dateien::TNebenDatei>(pdf);
        m_printer->setOutputFileName(m_neben->fuerSchreiber());
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(m_printer.get())) {
        // A printer object whose start failed stays in its error state: the next job gets a fresh one.
        m_neben.reset();
        m_jobPdf.clear();
        neuerDrucker();
        return false;
    }
    m_painter = std::move(painter);
    // Pages are counted from 1, and the text record starts empty for each job.
    m_seite = 1;
    protokoll.clear();
    return true;
}

bool TPrinter::EndDoc()
{
    if (!m_painter) return true;
    // The painter is ended and dropped before any check, so Printing() is false from here on even
    // when the job fails.
    bool ok = m_painter->end();
    m_painter.reset();
    m_fehlerText.clear();
    if (m_neben) {
        // A job ended by an exception (while it unwinds, or from its handler) is unfinished. The end of a PDF job
        // says nothing of the writes before it: the file itself is checked.
        ok = ok && std::uncaught_exceptions() <= m_ausnahmen && (m_inFehlerbehandlung || !std::current_exception());
        // Example: a job begun outside any handler but ended inside a catch block fails the
        // current_exception test. uebernehmen is reached only while ok holds, and it is given
        // pdfGanz over the side file's bytes as its check.
        ok = ok && m_neben->uebernehmen([](const QString& neben) {
            QFile f(neben);
            return f.open(QIODevice::ReadOnly) && pdfGanz(f.readAll());
        });
        // For a failed PDF job, the side file's own error text explains what went wrong.
        if (!ok) m_fehlerText = m_neben->fehlerText();
        m_neben.reset();
    } else if (!ok) {
        m_fehlerText =
            QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden: ") + m_printers.value(m_index);
    }
    // The title named this job only: a later job without one does not take it over (nor its file name).
    m_titel.clear();
    if (!m_jobPdf.isEmpty()) {
        // The operator's file served this job only; the next job asks again (or goes to the printer), in the
        // folder of this file.
        const QString pdf = std::exchange(m_jobPdf, QString());
        pdfOrdnerMerken(pdf);
        // Only a complete job hands its file to nimmLetztePdf; the folder is remembered either
        // way.
        if (ok) m_letztePdf = pdf;
        // A fresh printer drops the job's output file name, so the next job asks again or goes to
        // the printer.
        neuerDrucker();
    }
    return ok;
}

bool TPrinter::pdfGanz(const QByteArray& pdf)
{
    // The tail: "startxref", the offset of the table, "%%EOF".
    QByteArray ende = pdf.right(64).trimmed();
    // The document must begin with the PDF header and must end, within its last 64 bytes and after
    // trailing whitespace, with the end marker.
    if (!pdf.startsWith("%PDF-") || !ende.endsWith("%%EOF")) return false;
    const qsizetype sx = pdf.lastIndexOf("startxref");
    if (sx < 0) return false;
    const QByteArray hinten = pdf.mid(sx + 9).trimmed();
    bool zahl = false;
    // The offset is the text between startxref and the %%EOF, which the check above guarantees is
    // present. It must point before startxref, at the word xref.
    const qint64 tabelle = hinten.left(hinten.indexOf('%')).trimmed().toLongLong(&zahl);
    if (!zahl || tabelle <= 0 || tabelle >= sx || pdf.mid(tabelle, 4) != "xref") return false;
    // The table: sections "first count", then per object "offset generation n|f".
    const QList<QByteArray> zeilen = pdf.mid(tabelle + 4, sx - tabelle - 4).split('\n');
    qint64 nummer = 0, rest = 0;
    bool gesehen = false;
    // Example table: "0 2", "0000000000 65535 f", "0000000017 00000 n". The first line opens a
    // section of two objects starting at 0, the free entry 0 is skipped, and object 1 must start
    // at byte 17 with "1 0 obj".
    for (QByteArray z : zeilen) {
        z = z.trimmed();
        if (z.isEmpty()) continue;
        if (z.startsWith("trailer")) break;
        const QList<QByteArray> teile = z.split(' ');
        // rest counts the entries left in the current section. When it reaches 0, the next line
        // must be a new section header.
        if (rest == 0) {
            if (teile.size() != 2) return false;
            nummer = teile[0].toLongLong(&zahl);
            if (!zahl) return false;
            rest = teile[1].toLongLong(&zahl);
            if (!zahl) return false;
            continue;
        }
        if (teile.size() != 3) return false;
        if (teile[2] == "n") {
            const qint64 ort = teile[0].toLongLong(&zahl);
            if (!zahl || ort <= 0 || ort >= tabelle) return false;
            if (!pdf.mid(ort).startsWith(QByteArray::number(nummer) + ' ' + QByteArray::number(teile[1].toLongLong()) +
                                         " obj"))
                return false;
            gesehen = true;
        }
        ++nummer;
        --rest;
    }
    // At least one in-use object must have been found, and the last section must be complete.
    return gesehen && rest == 0;
}

void TPrinter::NewPage()
{
    // Without a job there is no page to end, and the page count is not advanced.
    if (!m_painter) return;
    m_printer->newPage();
    ++m_seite;
}

QFont TPrinter::druckFont() const
{
    return m_font;
}

int TPrinter::TextWidth(const QString& s) const
{
    return QFontMetrics(druckFont(), m_printer.get()).horizontalAdvance(s);
}

int TPrinter::TextHeight(const QString&) const
{
    // The argument is not used: the result is the font's line height at the printer's resolution,
    // for any text.
    return QFontMetrics(druckFont(), m_printer.get()).height();
}

QStringList TPrinter::Fonts() const
{
    return QFontDatabase::families();
}

void TPrinter::TextOut(int x, int y, const QString& s, const QRect* clip)
{
    // Texts are recorded even when no job runs, tagged with the current page number.
    if (protokolliere) protokoll.push_back({m_seite, x, y, s});
    if (!m_painter) return;
    QPainter& p = *m_painter;
    p.save();
    p.setFont(druckFont());
    p.setPen(farbe(FontColor));
    const QFontMetrics fm(druckFont(), m_printer.get());
    if (clip) p.setClipRect(*clip);
    // y is the top of the text; adding the ascent gives the baseline that drawText expects.
    p.drawText(QPoint(x, y + fm.ascent()), s);
    p.restore();
}

void TPrinter::setzeStift()
{
    QPen pen(farbe(PenColor));
    pen.setWidth(PenWidth);
    // Style values other than 1 to 3 draw solid lines.
    pen.setStyle(PenStyle == 1   ? Qt::DashLine
                 : PenStyle == 2 ? Qt::DotLine
                 : PenStyle == 3 ? Qt::NoPen
                                 : Qt::SolidLine);
    m_painter->setPen(pen);
    // Brush style 1 leaves shapes unfilled; any other value fills them with BrushColor.
    m_painter->setBrush(BrushStyle == 1 ? QBrush(Qt::NoBrush) : QBrush(farbe(BrushColor)));
}

void TPrinter::LineTo(int x, int y)
{
    if (m_painter) {
        m_painter->save();
        setzeStift();
        m_painter->drawLine(m_stift, QPoint(x, y));
        m_painter->restore();
    }
    // The pen position moves even without a job, so MoveTo and LineTo sequences stay consistent.
    m_stift = QPoint(x, y);
}

void TPrinter::Rectangle(int x1, int y1, int x2, int y2)
{
    if (!m_painter) return;
    m_painter->save();
    setzeStift();
    // The right and bottom edges are exclusive: (0,0,10,10) draws the rectangle from pixel 0 to
    // pixel 9 on each side.
    m_painter->drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
    m_painter->restore();
}

void TPrinter::FillRect(const TRect& r)
{
    // Width and height come from the exclusive right and bottom edges. A clear brush fills
    // nothing.
    if (m_painter && BrushStyle != 1)
        m_painter->fillRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), farbe(BrushColor));
}

void TPrinter::Draw(int x, int y, const QImage& img)
{
    if (m_painter) m_painter->drawImage(QPoint(x, y), img);
}

void TPrinter::StretchDraw(const TRect& r, const QImage& img)
{
    // The image is scaled to fill the rectangle.
    if (m_painter) m_painter->drawImage(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), img);
}

TPrinter& Printer()
{
    // Kept until the process ends: the printer object must not outlive the application object's destruction.
    static TPrinter* drucker = new TPrinter;
    return *drucker;
}

} // namespace vcl
