#pragma once
// A drawing surface with the end-point rules the program's painting relies on:
//  - LineTo draws from the pen position up to, but not including, the end point;
//  - Rectangle puts its outline inside the rectangle (last drawn column x2-1, last row y2-1) and fills the inside;
//  - FillRect and FrameRect exclude the right and bottom edge.
// Colours are TColor values; system colours resolve through the palette when used.
#include "platform/VclTypes.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPolygon>
#include <memory>

namespace vcl {

enum class TPenStyle { psSolid, psDash, psDot, psClear };
enum class TBrushStyle { bsSolid, bsClear };

struct TPenState
{
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
};
struct TBrushState
{
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

// Text layout flags of DrawText.
enum : unsigned {
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800
};

class TCanvas
{
public:
    // Draws through an existing painter (not owned).
    explicit TCanvas(QPainter* painter);
    // Draws onto an image; the canvas owns its painter. Pixels() reads from the image.
    explicit TCanvas(QImage* image);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPenState Pen;
    TBrushState Brush;
    QFont Font;
    TColor FontColor = clBlack;
    QPoint PenPos;

    void MoveTo(int x, int y) { PenPos = QPoint(x, y); }
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    void Ellipse(int x1, int y1, int x2, int y2);
    void RoundRect(int x1, int y1, int x2, int y2, int w, int h);
    void Polygon(const QPolygon& points);
    void Polyline(const QPolygon& points);
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor c);
    void TextOut(int x, int y, const QString& s);
    int TextWidth(const QString& s) const;
    int TextHeight(const QString& s) const;
    // Draws (or with DT_CALCRECT measures, widening/heightening r) text in r; answers the text height.
    int DrawText(const QString& s, TRect& r, unsigned flags);
    void Draw(int x, int y, const QImage& img);
    void StretchDraw(const TRect& r, const QImage& img);

    // Saved pen, brush and font state for helpers that must leave the canvas as they found it.
    struct State
    {
        TPenState pen;
        TBrushState brush;
        QFont font;
        TColor fontColor;
    };
    State saveState() const { return {Pen, Brush, Font, FontColor}; }
    void restoreState(const State& s)
    {
        Pen = s.pen;
        Brush = s.brush;
        Font = s.font;
        FontColor = s.fontColor;
    }

    QPainter* painter() const { return m_painter; }

private:
    void applyPen();
    void applyBrush();
    void plotLineExclusive(QPoint a, QPoint b);

    QPainter* m_painter = nullptr;
    std::unique_ptr<QPainter> m_own;
    QImage* m_image = nullptr;
};

} // namespace vcl
