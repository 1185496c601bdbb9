/*
 * Implements TCanvas on a QPainter, either a borrowed one or one made for an image. Before each
 * drawing call it turns the VCL-style pen, brush, font and text flags into painter state. Thin
 * solid lines go through a Bresenham plot of its own so the end point stays unpainted. Rectangle
 * outlines and frames are built from one-pixel fillRect strips so they lie exactly inside the
 * given bounds. Pen, Brush and Font are plain fields read at each call, and the painter keeps
 * whatever the last call set.
 */
#include "platform/VclCanvas.h"

#include <QFontMetrics>
#include <cstdlib>

namespace vcl {

// Starts with the painter's font so text keeps it until Font changes. m_image stays null, so Pixel
// answers clNone on this canvas.
TCanvas::TCanvas(QPainter* painter) : m_painter(painter)
{
    if (m_painter) Font = m_painter->font();
}

// The owned painter begins on the image at once. Antialiasing off keeps shapes on whole pixels.
TCanvas::TCanvas(QImage* image) : m_own(std::make_unique<QPainter>(image)), m_image(image)
{
    m_painter = m_own.get();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
}

TCanvas::~TCanvas()
{
    // Ends painting on an owned painter so the image holds the finished result.
    if (m_own) m_own->end();
}

void TCanvas::applyPen()
{
    if (Pen.Style == TPenStyle::psClear) {
        m_painter->setPen(Qt::NoPen);
        return;
    }
    QPen p(toQColor(Pen.Color));
    // A width of 1 or less becomes a cosmetic pen (0), one device pixel wide under any transform.
    p.setWidth(Pen.Width <= 1 ? 0 : Pen.Width);
    // Flat caps keep wide lines from reaching past their end points.
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    if (Pen.Style == TPenStyle::psDash)
        p.setStyle(Qt::DashLine);
    else if (Pen.Style == TPenStyle::psDot)
        p.setStyle(Qt::DotLine);
    m_painter->setPen(p);
}

void TCanvas::applyBrush()
{
    if (Brush.Style == TBrushStyle::bsClear)
        m_painter->setBrush(Qt::NoBrush);
    else
        m_painter->setBrush(toQColor(Brush.Color));
}

// Bresenham from a towards b; every point except b itself.
void TCanvas::plotLineExclusive(QPoint a, QPoint b)
{
    // Uses the all-octant error form, with dy negative and err starting at dx + dy. The loop stops
    // on reaching b, so b is never plotted. For example, (0,0) to (3,1) gives dx 3, dy -1, err 2
    // and plots (0,0), (1,0), (2,1).
    int x0 = a.x(), y0 = a.y();
    const int x1 = b.x(), y1 = b.y();
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    QPolygon pts;
    while (!(x0 == x1 && y0 == y1)) {
        pts << QPoint(x0, y0);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    // A zero-length line (a == b) plots nothing.
    if (!pts.isEmpty()) m_painter->drawPoints(pts);
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (Pen.Style != TPenStyle::psClear) {
        // Thin solid lines use the exclusive plot. Wider, dashed or dotted lines go through the
        // painter's own drawLine.
        if (Pen.Width <= 1 && Pen.Style == TPenStyle::psSolid) {
            m_painter->setPen(QPen(toQColor(Pen.Color), 0));
            plotLineExclusive(PenPos, to);
        } else {
            applyPen();
            m_painter->drawLine(PenPos, to);
        }
    }
    // The pen moves to the end point even with psClear, so the next LineTo starts there.
    PenPos = to;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    // Corners may come in either order. A rectangle that is empty after sorting draws nothing.
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 - x1 <= 0 || y2 - y1 <= 0) return;
    if (Brush.Style != TBrushStyle::bsClear)
        m_painter->fillRect(QRect(x1, y1, x2 - x1, y2 - y1), toQColor(Brush.Color));
    if (Pen.Style == TPenStyle::psClear) return;
    const QColor pc = toQColor(Pen.Color);
    // Draws Pen.Width one-pixel rings inward, stopping when they meet. For example, (0,0,10,6)
    // with width 2 draws the rings 0..9 x 0..5 and 1..8 x 1..4, leaving column 10 and row 6
    // untouched.
    const int w = std::max(1, Pen.Width);
    for (int k = 0; k < w; ++k) {
        const int l = x1 + k, t = y1 + k, r = x2 - 1 - k, b = y2 - 1 - k;
        if (l > r || t > b) break;
        m_painter->fillRect(QRect(l, t, r - l + 1, 1), pc);
        m_painter->fillRect(QRect(l, b, r - l + 1, 1), pc);
        m_painter->fillRect(QRect(l, t, 1, b - t + 1), pc);
        m_painter->fillRect(QRect(r, t, 1, b - t + 1), pc);
    }
}

void TCanvas::FillRect(const TRect& r)
{
    // Draws nothing with a clear brush or with an empty or inverted rectangle.
    if (Brush.Style == TBrushStyle::bsClear || r.Width() <= 0 || r.Height() <= 0) return;
    m_painter->fillRect(r.toQRect(), toQColor(Brush.Color));
}

void TCanvas::FrameRect(const TRect& r)
{
    // The frame uses the brush colour, not the pen, and lies on the first and last column and row
    // inside r.
    if (r.Width() <= 0 || r.Height() <= 0) return;
    const QColor c = toQColor(Brush.Color);
    m_painter->fillRect(QRect(r.Left, r.Top, r.Width(), 1), c);
    m_painter->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), c);
    m_painter->fillRect(QRect(r.Left, r.Top, 1, r.Height()), c);
    m_painter->fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), c);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    applyPen();
    applyBrush();
    // Width and height are reduced by one so the right and bottom bounds stay outside the shape,
    // as with the other shapes.
    m_painter->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int w, int h)
{
    applyPen();
    applyBrush();
    // The corner radii are half the given ellipse width and height.
    m_painter->drawRoundedRect(QRectF(x1, y1, x2 - x1 - 1, y2 - y1 - 1), w / 2.0, h / 2.0);
}

void TCanvas::Polygon(const QPolygon& points)
{
    applyPen();
    applyBrush();
    m_painter->drawPolygon(points);
}

void TCanvas::Polyline(const QPolygon& points)
{
    // Each segment is its own LineTo, so every inner vertex is drawn by the segment that starts
    // there and the last point stays unpainted. Fewer than two points draw nothing.
    for (int i = 0; i + 1 < points.size(); ++i) {
        MoveTo(points[i].x(), points[i].y());
        LineTo(points[i + 1].x(), points[i + 1].y());
    }
}

TColor TCanvas::Pixel(int x, int y) const
{
    // Only an image canvas can be read. Outside the image, or on a painter canvas, the answer is
    // clNone.
    if (!m_image || !m_image->rect().contains(x, y)) return clNone;
    return fromQColor(m_image->pixelColor(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor c)
{
    m_painter->fillRect(QRect(x, y, 1, 1), toQColor(c));
}

void TCanvas::TextOut(int x, int y, const QString& s)
{
    m_painter->setFont(Font);
    const QFontMetrics fm(Font);
    // The text box is the advance width by the font height. With a solid brush it is filled first
    // as the text background.
    const QRect r(x, y, fm.horizontalAdvance(s), fm.height());
    if (Brush.Style != TBrushStyle::bsClear) m_painter->fillRect(r, toQColor(Brush.Color));
    m_painter->setPen(toQColor(FontColor));
    m_painter->drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
    // PenPos moves to the end of the text, on the same top line.
    PenPos = QPoint(x + r.width(), y);
}

int TCanvas::TextWidth(const QString& s) const
{
    return QFontMetrics(Font).horizontalAdvance(s);
}

int TCanvas::TextHeight(const QString& s) const
{
    return QFontMetrics(Font).height();
}

int TCanvas::DrawText(const QString& s, TRect& r, unsigned flags)
{
    // Horizontally, centre wins over right, and left is the fallback.
    int qf = 0;
    if (flags & DT_CENTER)
        qf |= Qt::AlignHCenter;
    else if (flags & DT_RIGHT)
        qf |= Qt::AlignRight;
    else
        qf |= Qt::AlignLeft;
    if (flags & DT_SINGLELINE) {
        qf |= Qt::TextSingleLine;
        if (flags & DT_VCENTER)
            qf |= Qt::AlignVCenter;
        else if (flags & DT_BOTTOM)
            qf |= Qt::AlignBottom;
        else
            qf |= Qt::AlignTop;
    } else {
        // Multi-line text is either centred vertically or top-aligned; DT_BOTTOM has no effect
        // here.
        qf |= (flags & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
    }
    if (flags & DT_WORDBREAK) qf |= Qt::TextWordWrap;
    // Unless DT_NOPREFIX is set, '&' marks the next character as a mnemonic and is not shown.
    qf |= (flags & DT_NOPREFIX) ? 0 : Qt::TextShowMnemonic;

    const QFontMetrics fm(Font);
    if (flags & DT_CALCRECT) {
        // With word break, measuring wraps at r's width (at least 1). Otherwise a
        // 100000-pixel-wide box keeps the text on one line. Vertical alignment is dropped so the
        // measured box starts at the top.
        const int w = (flags & DT_WORDBREAK) ? std::max(1, r.Width()) : 100000;
        const QRect br = fm.boundingRect(QRect(0, 0, w, 100000), qf & ~(Qt::AlignVCenter | Qt::AlignBottom), s);
        // r widens to the text only without word break, or when a word is wider than r. Its height
        // always becomes the text height. For example, r of 0..50 holding wrapped text 40 wide
        // keeps Right at 50.
        if (!(flags & DT_WORDBREAK) || br.width() > r.Width()) r.Right = r.Left + br.width();
        r.Bottom = r.Top + br.height();
        return br.height();
    }
    m_painter->setFont(Font);
    m_painter->setPen(toQColor(FontColor));
    QRect out;
    // The answer is the height the drawn text actually took.
    m_painter->drawText(r.toQRect(), qf, s, &out);
    return out.height();
}

void TCanvas::Draw(int x, int y, const QImage& img)
{
    // Draws the image at its natural size with its top-left corner at (x, y).
    m_painter->drawImage(QPoint(x, y), img);
}

void TCanvas::StretchDraw(const TRect& r, const QImage& img)
{
    // Scales the image to fill r.
    m_painter->drawImage(r.toQRect(), img);
}

} // namespace vcl
