/*
 * TPrintSS owns a TPrinterSS in drucker and adds millimetre-based page layout on top of that
 * wrapper's pixel interface. Margins and font are plain public fields, and the pixel margin
 * getters convert them through konvmm2Pix on every call, so the result follows whichever printer
 * is selected at that moment. The vertical cursor aktypix is kept in printer pixels and is moved
 * only by the cursor setters, the incrementers and the line methods. Printer, job, pen, brush and
 * rich-text methods forward directly to drucker, and every inline accessor dereferences it, so
 * drucker must be set before any of them is called.
 */
#pragma once
// The page-layout print service: page margins and print font in millimetres and points, a line cursor, the
// conversion between millimetres and printer pixels, text placed relative to the margins and the current line,
// the page-end test with the next page, the page number, and the printer, job and device-mode calls of its
// printer wrapper. The print dialog writes margins and font into it; the tool dialogs print through it.
#include "core/Tssobject.h"
#include "output/PrinterSS.h"

#include <functional>
#include <memory>

class QWidget;

class TPrintSS : public Tssobject
{
public:
    TPrintSS();
    ~TPrintSS() override;

    // Owned printer wrapper; the inline accessors use it without checking it for null.
    std::unique_ptr<TPrinterSS> drucker;
    // Margins in millimetres; left and right are converted with horiz true, top and bottom with
    // horiz false, and each is converted anew on every getter call.
    double DruckLRandmm = 20, DruckRRandmm = 20, DruckORandmm = 25, DruckURandmm = 20;
    QString DruckFName = QStringLiteral("Arial");
    int DruckFSize = 10;
    TColor DruckFColor = 0;
    vcl::TFontStyles DruckFStyle = 0;
    std::function<void()> onPrintKopf;

    // ---- conversions and page geometry ----
    int konvmm2Pix(double e, bool horiz, bool absolut) const;
    double konvPix2mm(int i, bool horiz) const;
    int getLRandPix() const { return konvmm2Pix(DruckLRandmm, true, true); }
    int getRRandPix() const { return konvmm2Pix(DruckRRandmm, true, true); }
    int getORandPix() const { return konvmm2Pix(DruckORandmm, false, true); }
    int getURandPix() const { return konvmm2Pix(DruckURandmm, false, true); }
    int getPageWidthPix() const { return drucker->getPageWidth(); }
    int getPageHeightPix() const { return drucker->getPageHeight(); }
    // Space between the margins in pixels: the page width less both side margins; it drops below
    // zero when the margins together exceed the page.
    int getPageWidthInnerPix() const { return getPageWidthPix() - getRRandPix() - getLRandPix(); }
    int getPageHeightInnerPix() const { return getPageHeightPix() - getORandPix() - getURandPix(); }
    double getPaperWidthmm() const { return konvPix2mm(drucker->getPhysicalWidth(), true); }
    double getPaperHeightmm() const { return konvPix2mm(drucker->getPhysicalHeight(), false); }
    // The printable size reads the wrapper's page width and height, the same values as
    // getPageWidthPix and getPageHeightPix, only converted to millimetres.
    double getPrintableWidthmm() const { return konvPix2mm(drucker->getHorzRes(), true); }
    double getPrintableHeightmm() const { return konvPix2mm(drucker->getVertRes(), false); }
    double getLeftMarginmm() const { return konvPix2mm(drucker->getPhysicalOffsetX(), true); }
    double getTopMarginmm() const { return konvPix2mm(drucker->getPhysicalOffsetY(), false); }
    // Pixel variants return the driver offset unconverted.
    int getLeftMarginpix() const { return drucker->getPhysicalOffsetX(); }
    int getTopMarginpix() const { return drucker->getPhysicalOffsetY(); }
    // Derived rather than read from the driver: paper width less printable width less left offset;
    // for example, 210 mm paper, 200 mm printable width and a 4 mm left offset give 6 mm.
    double getRightMarginmm() const { return getPaperWidthmm() - getPrintableWidthmm() - getLeftMarginmm(); }
    double getBottomMarginmm() const { return getPaperHeightmm() - getPrintableHeightmm() - getTopMarginmm(); }
    int Screen2PrinterX(int screenx, const QWidget* f) const;
    int Screen2PrinterY(int screeny, const QWidget* f) const;
    // These return the stored page size in centimetres, independent of the selected printer.
    double getPageWidthcm() const { return pagewidthcm; }
    double getPageHeightcm() const { return pageheightcm; }
    // Measured through drucker in the printer's current font, so a setFontParam call made
    // beforehand changes the result.
    int getTextHeight(const QString& s) const { return drucker->textheight(s); }
    int getTextWidth(const QString& s) const { return drucker->textwidth(s); }
    double getTextHeightmm(const QString& s) const { return konvPix2mm(getTextHeight(s), false); }
    double getTextWidthmm(const QString& s) const { return konvPix2mm(getTextWidth(s), true); }

    // ---- margins, font and line cursor ----
    void resetPageParam(bool start);
    void setPageParamPrim(double lrand, double orand, double rrand, double urand, double zeilenabstand);
    void setPageParam(double lrand, double orand, double rrand, double urand, double zeilenabstand, double pagewidthcm_,
                      double pageheightcm_);
    // Zero falls back to A4, 21 by 29.7 cm; any other value, negative included, is stored as
    // given.
    void setPageWidthcm(double d) { pagewidthcm = d == 0 ? 21 : d; }
    void setPageHeightcm(double d) { pageheightcm = d == 0 ? 29.7 : d; }
    double getZeilenhoehe(double zeilenabstand) const;
    void setFontParam(const QString& FontName, int FontSize, vcl::TFontStyles FontStyle, TColor FontColor);
    // Takes width before style and swaps them into the wrapper's colour, style, width order.
    void setPenParam(TColor PColor, int PWidth, int PStyle) { drucker->setPenParam(PColor, PStyle, PWidth); }
    void setBrushParam(TColor BColor, int BStyle) { drucker->setBrushParam(BColor, BStyle); }
    void setlnParam(int start, int step);
    void setlnParammm(double start, double step, bool flexibel, double zeilenabstand);
    int getAktYPix() const { return aktypix; }
    // Moves the cursor by raw printer pixels, with no margin or page-end check.
    void incAktYPix(int p) { aktypix += p; }
    double getAktYmm() const { return konvPix2mm(aktypix, false); }
    // setAktYmm places the cursor absolutely and incAktYmm moves it relatively; both convert the
    // millimetres vertically with absolut true.
    void setAktYmm(double mm) { aktypix = konvmm2Pix(mm, false, true); }
    void incAktYmm(double mm) { aktypix += konvmm2Pix(mm, false, true); }
    int getAktZeilenhoehe() const { return aktzeilenhoehe; }
    void newln();
    bool TestNeueSeite(int AnzZeilen, bool NewPage);

    // ---- output ----
    void textoutxypix(int x, int y, const QString& s);
    void textoutxpix(int x, const QString& s);
    void textoutxpixln(int x, const QString& s);
    void textrectxpix(const QRect& tr, int x, int y, const QString& s);
    void textoutxymm(double x, double y, const QString& s);
    void textoutxmm(double x, const QString& s, double breite);
    void textoutxmmln(double x, const QString& s, double breite);
    void linepix(int x1, int y1, int x2, int y2);
    void linemm(double x1, double y1, double x2, double y2);
    void rectangle(int x1, int y1, int x2, int y2);
    void Fillrectpix(const vcl::TRect& r) { drucker->Fillrect(r); }
    void Drawxypix(int x, int y, const QImage& tb);
    void StretchDrawpix(const vcl::TRect& T, const QImage& tb) { drucker->StretchDraw(T, tb); }
    void DruckeBildInRechteckPix(const vcl::TRect& tr, const QImage& tb);
    // The label " Seite :" and the page number, right-aligned 0.5 mm inside the right margin, at the top margin
    // (obenunten) or on the last text line above the bottom margin.
    void printPageNumber(bool obenunten);
    // Forwards unchanged; when the text did not fit, the returned position is where the next call
    // on a new page should start.
    int PrintRichEditIntoRect(QTextDocument* doc, const vcl::TRect& PageRect, int RectScaling, int StartPos, int EndPos)
    {
        return drucker->PrintRichEditIntoRect(doc, PageRect, RectScaling, StartPos, EndPos);
    }

    // ---- printer and job ----
    QString getAktPrinterName() const { return drucker->getName(); }
    void setAktPrinterName(const QString& s) { drucker->setName(s); }
    int getAktPrinterNr() const { return drucker->getNr(); }
    void setAktPrinterNr(int i) { drucker->setNr(i); }
    bool getAktPrinterHochQuer() const { return drucker->getHochQuer(); }
    void setAktPrinterHochQuer(bool h) { drucker->setHochQuer(h); }
    int getAktPrinterKopien() const { return drucker->getKopien(); }
    void setAktPrinterKopien(int i) { drucker->setKopien(i); }
    int getAktPrinterLogpixelsX() const { return drucker->getLogpixelsX(); }
    int getAktPrinterLogpixelsY() const { return drucker->getLogpixelsY(); }
    int getAnzPrinter() const { return drucker->getAnzPrinter(); }
    void getFontsTS(QStringList* ts) const;
    bool BegindocPrim(const QString& titel) { return drucker->BegindocPrim(titel); }
    bool abgebrochen() const { return drucker->abgebrochen(); }
    void setTitel(const QString& s) { drucker->setTitel(s); }
    bool Enddoc() { return drucker->Enddoc(); }
    void newpage() { drucker->newpage(); }
    bool IsPrinting() const { return drucker->Printing(); }
    int getPageNumber() const { return drucker->getPageNumber(); }
    QPainter* getCanvas() const { return drucker->getCanvas(); }
    bool DoPrintSetupDialog() { return drucker->DoPrintSetupDialog(); }
    bool DoPrintDialog() { return drucker->DoPrintDialog(); }

    // ---- device mode ----
    void SetPrinterSettings_(int PrintQuality, int YResolution, int Papersize, int Schacht, bool Benutzerformat,
                             double Breite, double Hoehe);
    void SetPrinterSettingsPrim(const QByteArray& DevMode);
    bool GetPrinterSettingsPrim(QByteArray& DevMode);
    bool GetPrinterSettings_(int& PrintQuality, int& YResolution, int& Papersize, int& Schacht);

private:
    // Vertical cursor in printer pixels, 0 until something moves it.
    int aktypix = 0;
    int aktzeilenhoehe = 0;
    int flexzeilenhoehe = 0;
    double flexzeilenabstand = 0;
    bool zeilenhoeheflexibel = false;
    // Default page size in centimetres, matching the fallback the setters use for zero.
    double pagewidthcm = 21, pageheightcm = 29.7;
};

// The one print service; created at start, nullptr before. Tests may create their own.
extern TPrintSS* oPrintSS;
