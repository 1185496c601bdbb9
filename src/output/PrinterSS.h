#pragma once
// The printer wrapper: the only class of the print service that touches the platform printer. It selects the
// printer, reads its capabilities, runs jobs and pages, draws text, lines, rectangles and pictures, writes a text
// wrapped into a width, changes the device-mode settings (print quality, resolution, paper size and source,
// custom paper size; DYMO label printers keep their paper) and renders a range of a rich text into a rectangle.
// Every TPrinterSS acts on the one process-wide printer (vcl::Printer()).
#include "platform/VclPrinter.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;
class QTextDocument;

class TPrinterSS
{
public:
    TPrinterSS() = default;

    QString getName() const;
    void setName(const QString& s);
    void setNr(int i);
    int getNr() const;
    int getAnzPrinter() const;
    void setHochQuer(bool h);
    bool getHochQuer() const;
    int getKopien() const;
    void setKopien(int i);

    int getLogpixelsX() const;
    int getLogpixelsY() const;
    int getPhysicalOffsetX() const;
    int getPhysicalOffsetY() const;
    int getPhysicalWidth() const;
    int getPhysicalHeight() const;
    int getHorzRes() const;
    int getVertRes() const;
    int getPageWidth() const;
    int getPageHeight() const;

    // Sets the job title when titel is not empty, then starts the job. False when the printer cannot be opened.
    bool BegindocPrim(const QString& titel);
    // The last BegindocPrim did not start because the operator gave no PDF file (no printer set up): nothing to
    // report as an error.
    bool abgebrochen() const;
    void setTitel(const QString& s);
    // Ends the job. False (and the operator told) when it could not be finished, e.g. a PDF file on a full disk.
    bool Enddoc();
    void newpage();
    bool Printing() const;
    int getPageNumber() const;
    QPainter* getCanvas() const;
    QStringList getFonts() const;

    int textheight(const QString& s) const;
    int textwidth(const QString& s) const;
    // Name only when not empty, size only when above 0, style and colour always.
    void setFontParam(const QString& FontName, int FontSize, vcl::TFontStyles FontStyle, TColor FontColor);
    void setPenParam(TColor PColor, int PStyle, int PWidth);
    void setBrushParam(TColor BColor, int BStyle);

    void textout(int x, int y, const QString& s);
    void textrect(const QRect& tr, int x, int y, const QString& s);
    // Writes s into the width breite: clipped to one line, or (flexibel) wrapped at blanks, commas, semicolons,
    // full stops before a blank and hyphens; returns the height used. Every line takes at least one character,
    // so the wrapping always ends.
    int textoutbreite(int x, int y, const QString& s, int breite, bool flexibel, int flexzeilenabstand);
    // The pieces textoutbreite puts on its lines, measured with the given width function (no drawing).
    static QStringList umbrechen(const QString& s, int breite, const std::function<int(const QString&)>& weite);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void rectangle(int x1, int y1, int x2, int y2);
    void Fillrect(const vcl::TRect& r);
    void Draw(int x, int y, const QImage& tb);
    void StretchDraw(const vcl::TRect& T, const QImage& tb);

    // The platform printer-setup and print dialogs; true when confirmed. Tests replace them through the hooks.
    bool DoPrintSetupDialog();
    bool DoPrintDialog();
    static std::function<bool(QPrinter*)> druckDialogHook;
    static std::function<bool(QPrinter*)> druckEinrichtungHook;

    void SetPrinterSettings(int PrintQuality, int YResolution, int Papersize, int Schacht, bool Benutzerformat,
                            double Breite, double Hoehe);
    void SetPrinterSettingsPrim(const QByteArray& DevMode);
    bool GetPrinterSettings(QByteArray& DeviceMode) const;

    // Renders characters StartPos..EndPos (EndPos -1: to the end) of doc into PageRect on the current page and
    // returns the position of the first character that did not fit (the text length when all fitted).
    // RectScaling 0: PageRect in printer pixels; otherwise in 1/(100/|RectScaling|) inch units, measured from the
    // paper's corner; negative: right and bottom are distances from the paper's right and bottom edge.
    int PrintRichEditIntoRect(QTextDocument* doc, const vcl::TRect& PageRect, int RectScaling, int StartPos,
                              int EndPos);
};

// Writes a trace line through the program's trace entry point (nothing while none exists).
void druckTrace(const QString& s);
