/*
 * TPrinterSS forwards nearly every call to the process-wide vcl::Printer() object, so all
 * instances share one printer selection, font, pen, brush and job. On top of that forwarding it
 * adds a two-pass printer-name lookup and line wrapping for textoutbreite. It also runs the print
 * and setup dialogs, which tests can replace through hooks, and builds a device-mode block from
 * individual settings. Finally, it renders a range of a rich text into a page rectangle and
 * reports the first character that did not fit. Traces go through druckTrace to the program's SQL
 * monitor.
 */
#include "output/PrinterSS.h"

#include "core/Messages.h"
#include "core/ProgrammFkt.h"
#include "core/ToStrings.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <cmath>
#include <cstdlib>

using namespace vcl;

// Empty unless assigned; when set, the dialog methods call the hook instead of showing a dialog
// and still take over the printer settings when it returns true.
std::function<bool(QPrinter*)> TPrinterSS::druckDialogHook;
std::function<bool(QPrinter*)> TPrinterSS::druckEinrichtungHook;

void druckTrace(const QString& s)
{
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s);
}

namespace {

// Integer multiply-divide, the nearest integer with halves away from zero.
int mulDiv(int a, int b, int c)
{
    // A zero divisor yields -1 instead of a division.
    if (c == 0) return -1;
    // The product is formed in 64 bits, so a times b cannot overflow before the division.
    const long long q = static_cast<long long>(a) * b;
    const long long aq = std::llabs(q), ac = std::llabs(static_cast<long long>(c));
    // Rounds the magnitude, then restores the sign: a=7, b=1, c=2 gives q=7 and r=(14+2)/4=4, so
    // 3.5 becomes 4 and -3.5 becomes -4.
    const long long r = (2 * aq + ac) / (2 * ac);
    return int(((q < 0) != (c < 0)) ? -r : r);
}

// Two decimals with a decimal comma, right-aligned to width 6, so 3.5 gives "  3,50"; uses
// oStrings when it exists.
QString zahl62(double d)
{
    if (oStrings) return oStrings->Str(static_cast<long double>(d), 6, 2, QLatin1Char(','));
    return QString::number(d, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')).rightJustified(6);
}

} // namespace

QString TPrinterSS::getName() const
{
    // QList::value returns an empty string for an out-of-range index such as -1.
    return Printer().Printers().value(Printer().PrinterIndex());
}

void TPrinterSS::setName(const QString& s)
{
    const QStringList liste = Printer().Printers();
    // An exact name wins whatever its length; only then a printer whose name begins with the text.
    for (int i = 0; i < liste.size(); ++i)
        if (liste[i] == s) {
            Printer().setPrinterIndex(i);
            return;
        }
    // When neither pass matches, the current selection stays unchanged.
    for (int i = 0; i < liste.size(); ++i)
        if (liste[i].startsWith(s)) {
            Printer().setPrinterIndex(i);
            return;
        }
}

void TPrinterSS::setNr(int i)
{
    // Indexes at or above the printer count are ignored.
    if (i < getAnzPrinter()) Printer().setPrinterIndex(i);
}

int TPrinterSS::getNr() const
{
    return Printer().PrinterIndex();
}
int TPrinterSS::getAnzPrinter() const
{
    return int(Printer().Printers().size());
}
void TPrinterSS::setHochQuer(bool h)
{
    Printer().setPortrait(h);
}
bool TPrinterSS::getHochQuer() const
{
    return Printer().Portrait();
}
int TPrinterSS::getKopien() const
{
    return Printer().Copies();
}
void TPrinterSS::setKopien(int i)
{
    Printer().setCopies(i);
}

int TPrinterSS::getLogpixelsX() const
{
    return Printer().LogPixelsX();
}
int TPrinterSS::getLogpixelsY() const
{
    return Printer().LogPixelsY();
}
int TPrinterSS::getPhysicalOffsetX() const
{
    return Printer().PhysicalOffsetX();
}
int TPrinterSS::getPhysicalOffsetY() const
{
    return Printer().PhysicalOffsetY();
}
int TPrinterSS::getPhysicalWidth() const
{
    return Printer().PhysicalWidth();
}
int TPrinterSS::getPhysicalHeight() const
{
    return Printer().PhysicalHeight();
}
int TPrinterSS::getHorzRes() const
{
    // Reads the same page width as getPageWidth; getVertRes likewise equals getPageHeight.
    return Printer().PageWidth();
}
int TPrinterSS::getVertRes() const
{
    return Printer().PageHeight();
}
int TPrinterSS::getPageWidth() const
{
    return Printer().PageWidth();
}
int TPrinterSS::getPageHeight() const
{
    return Printer().PageHeight();
}

bool TPrinterSS::BegindocPrim(const QString& titel)
{
    if (!titel.isEmpty()) Printer().setTitle(titel);
    return Printer().BeginDoc();
}

void TPrinterSS::setTitel(const QString& s)
{
    Printer().setTitle(s);
}
bool TPrinterSS::Enddoc()
{
    const bool ok = Printer().EndDoc();
    const QString pdf = Printer().nimmLetztePdf();
    if (!ok) {
        // Nothing is said to be printed or saved: the operator learns what failed and that an earlier PDF file of
        // that name is unchanged.
        meldeFehler(Printer().fehlerText());
        return false;
    }
    // A job the operator sent to a PDF file: said where the file is.
    if (!pdf.isEmpty() && oMessages)
        oMessages->hpHinweis(QStringLiteral("Drucken"), QStringLiteral("Druck als PDF-Datei"),
                             QStringLiteral("Der Druck wurde gespeichert in der Datei ") +
                                 QDir::toNativeSeparators(QFileInfo(pdf).absoluteFilePath()),
                             false);
    return true;
}

bool TPrinterSS::abgebrochen() const
{
    return Printer().abgebrochen();
}
void TPrinterSS::newpage()
{
    Printer().NewPage();
}
bool TPrinterSS::Printing() const
{
    return Printer().Printing();
}
int TPrinterSS::getPageNumber() const
{
    return Printer().PageNumber();
}
QPainter* TPrinterSS::getCanvas() const
{
    return Printer().Canvas();
}
QStringList TPrinterSS::getFonts() const
{
    return Printer().Fonts();
}
int TPrinterSS::textheight(const QString& s) const
{
    return Printer().TextHeight(s);
}
int TPrinterSS::textwidth(const QString& s) const
{
    return Printer().TextWidth(s);
}

void TPrinterSS::setFontParam(const QString& FontName, int FontSize, TFontStyles FontStyle, TColor FontColor)
{
    // Starts from the current font, so family and size stay as they are when their arguments are
    // empty or not positive.
    QFont f = Printer().Font();
    if (!FontName.isEmpty()) f.setFamily(FontName);
    if (FontSize > 0) f.setPointSize(FontSize);
    f.setBold(FontStyle & fsBold);
    f.setItalic(FontStyle & fsItalic);
    f.setUnderline(FontStyle & fsUnderline);
    f.setStrikeOut(FontStyle & fsStrikeOut);
    Printer().setFont(f);
    Printer().FontColor = FontColor;
}

void TPrinterSS::setPenParam(TColor PColor, int PStyle, int PWidth)
{
    Printer().PenColor = PColor;
    Printer().PenWidth = PWidth;
    Printer().PenStyle = PStyle;
}

void TPrinterSS::setBrushParam(TColor BColor, int BStyle)
{
    Printer().BrushColor = BColor;
    Printer().BrushStyle = BStyle;
}

void TPrinterSS::textout(int x, int y, const QString& s)
{
    Printer().TextOut(x, y, s);
}

void TPrinterSS::textrect(const QRect& tr, int x, int y, const QString& s)
{
    // The rectangle is passed as the clip for the text drawn at x, y.
    Printer().TextOut(x, y, s, &tr);
}

QStringList TPrinterSS::umbrechen(const QString& s, int breite, const std::function<int(const QString&)>& weite)
{
    // Break characters stay at the end of their piece: with one width unit per character and
    // breite 3, "ab cd" gives "ab " and "cd".
    QStringList zeilen;
    QString r = s;
    while (!r.isEmpty()) {
        const int n = int(r.size());
        int stueck = 0;
        // The rightmost break point whose prefix fits (1-based position i, prefix r[1..i]).
        for (int i = n; i >= 1 && stueck == 0; --i) {
            const QChar c = r[i - 1];
            // A full stop counts as a break only before a blank and a hyphen only when it is not
            // last, while the whole remaining text is always a candidate.
            const bool bruch = c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char(';') || i == n ||
                               (c == QLatin1Char('.') && i < n && r[i] == QLatin1Char(' ')) ||
                               (c == QLatin1Char('-') && i < n);
            if (bruch && weite(r.left(i)) <= breite) stueck = i;
        }
        if (stueck == 0) {
            // No break point fits: the longest prefix that fits, and at least one character so the loop ends.
            stueck = 1;
            // For example, "abcdef" at width 3 with no fitting break point yields "abc" here and
            // then "def" as a whole-rest piece.
            while (stueck < n && weite(r.left(stueck + 1)) <= breite)
                ++stueck;
        }
        zeilen << r.left(stueck);
        r = r.mid(stueck);
    }
    return zeilen;
}

int TPrinterSS::textoutbreite(int x, int y, const QString& s, int breite, bool flexibel, int flexzeilenabstand)
{
    // Every line gets the same height: the height of "X" plus the extra spacing.
    const int h = textheight(QStringLiteral("X")) + flexzeilenabstand;
    // Without wrapping, text beyond breite is clipped rather than wrapped, and exactly one line
    // height is returned.
    if (!flexibel) {
        const QRect clip(x, y, breite, h);
        Printer().TextOut(x, y, s, &clip);
        return h;
    }
    int ergebnis = 0;
    // An empty s gives no lines and a height of 0.
    const QStringList zeilen = umbrechen(s, breite, [this](const QString& t) { return textwidth(t); });
    for (const QString& z : zeilen) {
        textout(x, y + ergebnis, z);
        ergebnis += h;
    }
    return ergebnis;
}

void TPrinterSS::MoveTo(int x, int y)
{
    Printer().MoveTo(x, y);
}
void TPrinterSS::LineTo(int x, int y)
{
    Printer().LineTo(x, y);
}
void TPrinterSS::rectangle(int x1, int y1, int x2, int y2)
{
    Printer().Rectangle(x1, y1, x2, y2);
}
void TPrinterSS::Fillrect(const TRect& r)
{
    Printer().FillRect(r);
}
void TPrinterSS::Draw(int x, int y, const QImage& tb)
{
    Printer().Draw(x, y, tb);
}
void TPrinterSS::StretchDraw(const TRect& T, const QImage& tb)
{
    Printer().StretchDraw(T, tb);
}

bool TPrinterSS::DoPrintSetupDialog()
{
    // The dialog edits the wrapper's QPrinter, and uebernimmDialog takes those settings over only
    // when the dialog was confirmed.
    QPrinter* p = Printer().qprinter();
    bool ok;
    if (druckEinrichtungHook) {
        ok = druckEinrichtungHook(p);
    } else {
        QPageSetupDialog dlg(p);
        ok = dlg.exec() == QDialog::Accepted;
    }
    if (ok) Printer().uebernimmDialog();
    return ok;
}

bool TPrinterSS::DoPrintDialog()
{
    QPrinter* p = Printer().qprinter();
    bool ok;
    if (druckDialogHook) {
        ok = druckDialogHook(p);
    } else {
        QPrintDialog dlg(p);
        ok = dlg.exec() == QDialog::Accepted;
    }
    if (ok) Printer().uebernimmDialog();
    return ok;
}

void TPrinterSS::SetPrinterSettings(int PrintQuality, int YResolution, int Papersize, int Schacht, bool Benutzerformat,
                                    double Breite, double Hoehe)
{
    using namespace devmode;
    const QString name = getName().toUpper();
    druckTrace(QStringLiteral("TPrinterSS.SetPrinterSettings in (Name:") + name + QStringLiteral(",PrintQuality:") +
               QString::number(PrintQuality) + QStringLiteral(",YResolution:") + QString::number(YResolution) +
               QStringLiteral(",Papersize:") + QString::number(Papersize) + QStringLiteral(",Schacht:") +
               QString::number(Schacht) + QStringLiteral(",Benutzerformat:") +
               (Benutzerformat ? QStringLiteral("ja") : QStringLiteral("nein")) + QStringLiteral(",Breite:") +
               zahl62(Breite) + QStringLiteral(",Hoehe:") + zahl62(Hoehe));
    druckTrace(QStringLiteral("TPrinterSS.SetPrinterSettings DoChange"));
    // Every call starts from the driver defaults.
    QByteArray dm = Printer().DefaultDevMode();
    schreibe16(dm, dmPrintQuality, std::int16_t(PrintQuality));
    // An explicit YResolution wins; otherwise a PrintQuality above 100 is also written as the Y
    // resolution, so 300 with 0 writes 300 to both fields.
    if (YResolution != 0)
        schreibe16(dm, dmYResolution, std::int16_t(YResolution));
    else if (PrintQuality > 100)
        schreibe16(dm, dmYResolution, std::int16_t(PrintQuality));
    // Field flags already set in the defaults are kept, and the three flags for the values written
    // here are added.
    std::uint32_t felder = lese32(dm, dmFields) | DM_PRINTQUALITY | DM_YRESOLUTION | DM_PAPERSIZE;
    schreibe16(dm, dmPaperSize, std::int16_t(Papersize));
    // Printers whose upper-cased name contains DYMO keep the paper size code written above but get
    // neither a custom size nor a paper source.
    if (!name.contains(QLatin1String("DYMO"))) {
        if (Benutzerformat && Breite > 0) {
            // Sizes are stored times ten and rounded, so 62.5 becomes 625; the paper size code is
            // then overwritten with 0. Hoehe itself is not checked.
            schreibe16(dm, dmPaperWidth, std::int16_t(std::nearbyint(Breite * 10)));
            schreibe16(dm, dmPaperLength, std::int16_t(std::nearbyint(Hoehe * 10)));
            schreibe16(dm, dmPaperSize, 0);
            felder |= DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
        }
        schreibe16(dm, dmDefaultSource, std::int16_t(Schacht));
        felder |= DM_DEFAULTSOURCE;
    }
    schreibe32(dm, dmFields, felder);
    Printer().setDevMode(dm);
    druckTrace(QStringLiteral("TPrinterSS.SetPrinterSettings out (Name:") + name + QStringLiteral(")"));
}

void TPrinterSS::SetPrinterSettingsPrim(const QByteArray& DevMode)
{
    druckTrace(QStringLiteral("TPrintSS.SetPrinterSettingsPrim in"));
    // The block is cut or zero-padded to exactly devmode::Groesse bytes and handed to the printer
    // only when it differs from the current one.
    QByteArray neu = DevMode.left(devmode::Groesse);
    neu.resize(devmode::Groesse, '\0');
    if (Printer().DevMode() != neu) {
        druckTrace(QStringLiteral("TPrintSS.SetPrinterSettingsPrim DoChange"));
        Printer().setDevMode(neu);
    }
    druckTrace(QStringLiteral("TPrintSS.SetPrinterSettingsPrim out"));
}

bool TPrinterSS::GetPrinterSettings(QByteArray& DeviceMode) const
{
    druckTrace(QStringLiteral("TPrinterSS.GetPrinterSettings in"));
    // A negative printer index means no printer is selected; in that case DeviceMode keeps its
    // previous content.
    const bool ok = getNr() >= 0;
    if (ok) DeviceMode = Printer().DevMode();
    druckTrace(QStringLiteral("TPrinterSS.GetPrinterSettings out (result:") +
               (ok ? QStringLiteral("ja") : QStringLiteral("nein")) + QStringLiteral(")"));
    return ok;
}

int TPrinterSS::PrintRichEditIntoRect(QTextDocument* doc, const TRect& PageRect, int RectScaling, int StartPos,
                                      int EndPos)
{
    if (!doc) return 0;
    // characterCount includes the final paragraph separator, hence the minus one.
    const int laenge = doc->characterCount() - 1;
    TRect r = PageRect;
    if (RectScaling != 0) {
        // Left and top lose the printable offset; with negative scaling, right and bottom are
        // measured back from the physical width and height.
        const int dx = getLogpixelsX(), dy = getLogpixelsY(), s = std::abs(RectScaling);
        r.Left = mulDiv(r.Left, 100 * dx, s) - getPhysicalOffsetX();
        r.Top = mulDiv(r.Top, 100 * dy, s) - getPhysicalOffsetY();
        if (RectScaling > 0) {
            r.Right = mulDiv(r.Right, 100 * dx, s) - getPhysicalOffsetX();
            r.Bottom = mulDiv(r.Bottom, 100 * dy, s) - getPhysicalOffsetY();
        } else {
            r.Right = getPhysicalWidth() - mulDiv(r.Right, 100 * dx, s);
            r.Bottom = getPhysicalHeight() - mulDiv(r.Bottom, 100 * dy, s);
        }
    }
    // StartPos is clamped into 0..laenge, and an EndPos below 0 or past the end means the end; an
    // empty or reversed range returns laenge without drawing.
    const int start = qBound(0, StartPos, laenge);
    const int ende = (EndPos < 0 || EndPos > laenge) ? laenge : EndPos;
    if (start >= ende) return laenge;

    // The range as a document of its own, laid out for the printer at the rectangle's width.
    QTextCursor c(doc);
    c.setPosition(start);
    c.setPosition(ende, QTextCursor::KeepAnchor);
    QTextDocument teil;
    teil.setDefaultFont(doc->defaultFont());
    teil.setDocumentMargin(0);
    // Laying out against the printer device makes the line breaks follow the printer's font
    // metrics.
    teil.documentLayout()->setPaintDevice(Printer().qprinter());
    QTextCursor(&teil).insertFragment(c.selection());
    // The width is at least 1 so setTextWidth receives a positive value; the height never drops
    // below 0.
    const int breite = qMax(1, r.Right - r.Left), hoehe = qMax(0, r.Bottom - r.Top);
    teil.setTextWidth(breite);

    // The lines that fit into the height; the first line always goes on the page so printing progresses.
    int passt = 0;
    int naechste = -1;
    for (QTextBlock b = teil.begin(); b.isValid() && naechste < 0; b = b.next()) {
        const QRectF br = teil.documentLayout()->blockBoundingRect(b);
        QTextLayout* tl = b.layout();
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine zeile = tl->lineAt(i);
            const double unten = br.top() + zeile.y() + zeile.height();
            // naechste becomes the position within teil of the first overflowing line, and passt
            // holds the rounded-up bottom of the last line that fits, which becomes the painted
            // height.
            if (unten > hoehe && passt > 0) {
                naechste = b.position() + zeile.textStart();
                break;
            }
            passt = int(std::ceil(unten));
        }
    }
    // Without a canvas nothing is drawn, but the return value is computed just the same.
    if (QPainter* p = getCanvas()) {
        p->save();
        p->translate(r.Left, r.Top);
        teil.drawContents(p, QRectF(0, 0, breite, passt));
        p->restore();
    }
    // When the printer records its output, the text that fit is logged together with the page
    // number and the rectangle's top-left corner.
    if (Printer().protokolliere) {
        const int bis = naechste < 0 ? teil.characterCount() - 1 : naechste;
        QTextCursor t(&teil);
        t.setPosition(0);
        t.setPosition(bis, QTextCursor::KeepAnchor);
        Printer().protokoll.push_back({getPageNumber(), r.Left, r.Top, t.selectedText()});
    }
    // naechste counts from the start of teil, so start is added to map it back into doc.
    return naechste < 0 ? laenge : start + naechste;
}
