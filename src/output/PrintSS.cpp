/*
 * Prints pages through the owned TPrinterSS, converting millimetres and screen pixels into printer
 * pixels by the printer's logical resolution and placing output relative to the left and top
 * margins. A current line position (aktypix) and a line height drive the line-oriented calls. The
 * textoutx methods write one line height below that position; newln advances by the fixed height
 * or by a taller height that a width-limited text reported. TestNeueSeite starts a new page and
 * calls the head callback when the next lines would not fit. Line output needs setlnParam or
 * setlnParammm first, and resetPageParam sets the default margins, font and callback.
 */
#include "output/PrintSS.h"

#include <QWidget>
#include <cfenv>
#include <cmath>

// The pointer starts empty; this file never sets it.
TPrintSS* oPrintSS = nullptr;

namespace {
// Nearest integer, halves to even (the processor's default rounding).
int rundeGerade(double v)
{
    // nearbyint follows the current rounding mode, which by default rounds halves to even: 2.5
    // gives 2 and 3.5 gives 4.
    return int(std::nearbyint(v));
}
} // namespace

TPrintSS::TPrintSS() : drucker(std::make_unique<TPrinterSS>())
{
    // The page parameters start at their defaults, so margins and font are set before any output.
    resetPageParam(true);
}

TPrintSS::~TPrintSS() = default;

int TPrintSS::konvmm2Pix(double e, bool horiz, bool absolut) const
{
    const int d = horiz ? drucker->getLogpixelsX() : drucker->getLogpixelsY();
    const double m = absolut ? 0.0 : (horiz ? DruckLRandmm : DruckORandmm);
    // Example: 10 mm with absolut on a 600 dpi axis gives 10 × 600 / 25.4 = 236.2, rounded to 236.
    // Without absolut the left or top margin is added first, so the result is measured from the
    // page edge.
    return rundeGerade((e + m) * d / 25.4);
}

double TPrintSS::konvPix2mm(int i, bool horiz) const
{
    const int d = horiz ? drucker->getLogpixelsX() : drucker->getLogpixelsY();
    // A resolution of 0 yields 0 mm instead of a division by zero.
    return d == 0 ? 0.0 : i * 25.4 / d;
}

int TPrintSS::Screen2PrinterX(int screenx, const QWidget* f) const
{
    // Without a widget the screen is taken as 96 dpi; for example, 100 screen pixels on a 600 dpi
    // printer give 625.
    const int dpi = f ? f->logicalDpiX() : 96;
    return rundeGerade(double(screenx) * drucker->getLogpixelsX() / dpi);
}

int TPrintSS::Screen2PrinterY(int screeny, const QWidget* f) const
{
    const int dpi = f ? f->logicalDpiY() : 96;
    return rundeGerade(double(screeny) * drucker->getLogpixelsY() / dpi);
}

void TPrintSS::resetPageParam(bool)
{
    // Defaults in mm: 20 left, right and bottom, 25 top. The head callback is also cleared, so
    // TestNeueSeite calls none until one is set again.
    DruckLRandmm = 20;
    DruckRRandmm = 20;
    DruckORandmm = 25;
    DruckURandmm = 20;
    DruckFName = QStringLiteral("Arial");
    DruckFSize = 10;
    DruckFColor = 0;
    DruckFStyle = 0;
    onPrintKopf = nullptr;
}

void TPrintSS::setPageParamPrim(double lrand, double orand, double rrand, double urand, double)
{
    DruckLRandmm = lrand;
    DruckORandmm = orand;
    DruckRRandmm = rrand;
    DruckURandmm = urand;
}

void TPrintSS::setPageParam(double lrand, double orand, double rrand, double urand, double zeilenabstand,
                            double pagewidthcm_, double pageheightcm_)
{
    setPageParamPrim(lrand, orand, rrand, urand, zeilenabstand);
    setPageWidthcm(pagewidthcm_);
    setPageHeightcm(pageheightcm_);
}

double TPrintSS::getZeilenhoehe(double zeilenabstand) const
{
    // A line is as high as the letter "X" times the spacing factor.
    return getTextHeight(QStringLiteral("X")) * zeilenabstand;
}

void TPrintSS::setFontParam(const QString& FontName, int FontSize, vcl::TFontStyles FontStyle, TColor FontColor)
{
    drucker->setFontParam(FontName.isEmpty() ? DruckFName : FontName, FontSize == 0 ? DruckFSize : FontSize, FontStyle,
                          FontColor);
}

void TPrintSS::setlnParam(int start, int step)
{
    aktypix = start;
    aktzeilenhoehe = step;
}

void TPrintSS::setlnParammm(double start, double step, bool flexibel, double zeilenabstand)
{
    // Start and step are converted without the top margin, because line output adds getORandPix
    // itself.
    aktypix = konvmm2Pix(start, false, true);
    aktzeilenhoehe = konvmm2Pix(step, false, true);
    zeilenhoeheflexibel = flexibel;
    flexzeilenabstand = zeilenabstand;
}

void TPrintSS::newln()
{
    // A wrapped width-limited text may have set flexzeilenhoehe; the line advances by the taller
    // height, and the flexible height resets for the next line.
    aktypix += std::max(aktzeilenhoehe, flexzeilenhoehe);
    flexzeilenhoehe = 0;
}

bool TPrintSS::TestNeueSeite(int AnzZeilen, bool NewPage)
{
    // u is the printable height between the top and bottom margins. Example: with 2000 usable
    // pixels, aktypix 1900 and line height 60, two more lines need 2020 and cause a break, while
    // one line still fits.
    const int u = getPageHeightPix() - getORandPix() - getURandPix();
    if (u >= aktypix + AnzZeilen * aktzeilenhoehe) return false;
    // With NewPage false no page is started; only the line position returns to the top and the
    // head callback runs.
    if (NewPage) newpage();
    aktypix = 0;
    if (onPrintKopf) onPrintKopf();
    return true;
}

void TPrintSS::textoutxypix(int x, int y, const QString& s)
{
    drucker->textout(getLRandPix() + x, getORandPix() + y, s);
}

void TPrintSS::textoutxpix(int x, const QString& s)
{
    // The text is placed one line height below aktypix, so the first line after setlnParam lands
    // at start plus one step.
    drucker->textout(getLRandPix() + x, getORandPix() + aktypix + aktzeilenhoehe, s);
}

void TPrintSS::textoutxpixln(int x, const QString& s)
{
    textoutxpix(x, s);
    newln();
}

void TPrintSS::textrectxpix(const QRect& tr, int x, int y, const QString& s)
{
    // The clipping rectangle is moved by the margins and the current line, just like the text
    // position.
    const QRect r = tr.translated(getLRandPix(), getORandPix() + aktypix);
    drucker->textrect(r, getLRandPix() + x, getORandPix() + aktypix + y, s);
}

void TPrintSS::textoutxymm(double x, double y, const QString& s)
{
    // Here the margins enter through konvmm2Pix (absolut false) rather than through getLRandPix
    // and getORandPix.
    drucker->textout(konvmm2Pix(x, true, false), konvmm2Pix(y, false, false), s);
}

void TPrintSS::textoutxmm(double x, const QString& s, double breite)
{
    // x is converted without a margin, and the left margin in pixels is added afterwards.
    const int px = konvmm2Pix(x, true, true) + getLRandPix();
    const int py = getORandPix() + aktypix + aktzeilenhoehe;
    if (breite > 0) {
        const int h = drucker->textoutbreite(px, py, s, konvmm2Pix(breite, true, true), zeilenhoeheflexibel,
                                             konvmm2Pix(flexzeilenabstand, false, true));
        // Only a height above both the fixed height and an earlier flexible height is kept, so the
        // tallest text of the line decides how far newln advances.
        if (h > aktzeilenhoehe && h > flexzeilenhoehe) flexzeilenhoehe = h;
    } else {
        drucker->textout(px, py, s);
    }
}

void TPrintSS::textoutxmmln(double x, const QString& s, double breite)
{
    textoutxmm(x, s, breite);
    newln();
}

void TPrintSS::linepix(int x1, int y1, int x2, int y2)
{
    drucker->MoveTo(getLRandPix() + x1, getORandPix() + y1);
    drucker->LineTo(getLRandPix() + x2, getORandPix() + y2);
}

void TPrintSS::linemm(double x1, double y1, double x2, double y2)
{
    // Both end points include the margins, as in textoutxymm.
    drucker->MoveTo(konvmm2Pix(x1, true, false), konvmm2Pix(y1, false, false));
    drucker->LineTo(konvmm2Pix(x2, true, false), konvmm2Pix(y2, false, false));
}

void TPrintSS::rectangle(int x1, int y1, int x2, int y2)
{
    drucker->rectangle(getLRandPix() + x1, getORandPix() + y1, getLRandPix() + x2, getORandPix() + y2);
}

void TPrintSS::Drawxypix(int x, int y, const QImage& tb)
{
    drucker->Draw(getLRandPix() + x, getORandPix() + y, tb);
}

void TPrintSS::DruckeBildInRechteckPix(const vcl::TRect& tr, const QImage& tb)
{
    // An empty image draws nothing, which also avoids dividing by a zero width or height.
    if (tb.isNull() || tb.width() == 0 || tb.height() == 0) return;
    const int W = tr.Right - tr.Left, H = tr.Bottom - tr.Top;
    // The image is scaled by the smaller ratio, which keeps its shape, and is centred. Example: a
    // 200×100 image in a 400×400 rectangle scales by 2 to 400×200 and is moved 100 down.
    const double s = std::min(double(W) / tb.width(), double(H) / tb.height());
    const int w = int(std::trunc(tb.width() * s)), h = int(std::trunc(tb.height() * s));
    const int dx = (W - w) / 2, dy = (H - h) / 2;
    drucker->StretchDraw(vcl::TRect{tr.Left + dx, tr.Top + dy, tr.Left + dx + w, tr.Top + dy + h}, tb);
}

void TPrintSS::printPageNumber(bool obenunten)
{
    // With obenunten the number goes at the top inner edge; otherwise it goes one text height
    // above the inner bottom, right-aligned with a 0.5 mm gap.
    const int y = obenunten ? 0 : getPageHeightInnerPix() - getTextHeight(QStringLiteral("S"));
    const QString s = QStringLiteral(" Seite :") + QString::number(getPageNumber());
    const int x = getPageWidthInnerPix() - getTextWidth(s) - konvmm2Pix(0.5, true, true);
    textoutxypix(x, y, s);
}

void TPrintSS::getFontsTS(QStringList* ts) const
{
    // A null list is ignored.
    if (ts) *ts << drucker->getFonts();
}

void TPrintSS::SetPrinterSettings_(int PrintQuality, int YResolution, int Papersize, int Schacht, bool Benutzerformat,
                                   double Breite, double Hoehe)
{
    druckTrace(QStringLiteral("TPrintSS.SetPrinterSettings_ in"));
    drucker->SetPrinterSettings(PrintQuality, YResolution, Papersize, Schacht, Benutzerformat, Breite, Hoehe);
    druckTrace(QStringLiteral("TPrintSS.SetPrinterSettings_ out"));
}

void TPrintSS::SetPrinterSettingsPrim(const QByteArray& DevMode)
{
    druckTrace(QStringLiteral("TPrintSS.SetPrinterSettingsprim in"));
    drucker->SetPrinterSettingsPrim(DevMode);
    druckTrace(QStringLiteral("TPrintSS.SetPrinterSettingsprim out"));
}

bool TPrintSS::GetPrinterSettingsPrim(QByteArray& DevMode)
{
    druckTrace(QStringLiteral("TPrintSS.GetPrinterSettingsprim in"));
    const bool ok = drucker->GetPrinterSettings(DevMode);
    druckTrace(QStringLiteral("TPrintSS.GetPrinterSettingsprim out"));
    return ok;
}

bool TPrintSS::GetPrinterSettings_(int& PrintQuality, int& YResolution, int& Papersize, int& Schacht)
{
    druckTrace(QStringLiteral("TPrintSS.GetPrinterSettings_ in"));
    QByteArray dm;
    const bool ok = drucker->GetPrinterSettings(dm);
    if (ok) {
        using namespace vcl::devmode;
        // The four values are read as 16-bit fields from the settings block at their fixed
        // offsets. On failure the outputs keep the caller's values, and the trace line below still
        // prints them.
        PrintQuality = lese16(dm, dmPrintQuality);
        YResolution = lese16(dm, dmYResolution);
        Papersize = lese16(dm, dmPaperSize);
        Schacht = lese16(dm, dmDefaultSource);
    }
    druckTrace(QStringLiteral("TPrintSS.GetPrinterSettings_ out (result:") +
               (ok ? QStringLiteral("ja") : QStringLiteral("nein")) + QStringLiteral(",PrintQuality:") +
               QString::number(PrintQuality) + QStringLiteral(",YResolution:") + QString::number(YResolution) +
               QStringLiteral(",Papersize:") + QString::number(Papersize) + QStringLiteral(",Schacht:") +
               QString::number(Schacht));
    return ok;
}
