/*
 * Draws a gradient through ToGrafik, either fresh on every paint or into a kept image that is
 * redrawn only after a size or setting change. Each setter zeroes m_oldWidth so the next buffered
 * paint renders again. Colour and direction setters also rebuild the colour table.
 */
#include "ui/SRGrad.h"

#include <QPainter>

TSRGradient::TSRGradient(QWidget* parent) : QWidget(parent)
{
    resize(100, 80);
    berechneFarben();
}

void TSRGradient::berechneFarben()
{
    m_bc = ToGrafik::VerlaufTabelle(vcl::ColorToRGB(m_start), vcl::ColorToRGB(m_end), m_direction);
}

void TSRGradient::setStartColor(TColor c)
{
    if (c == m_start) return;
    m_start = c;
    m_oldWidth = 0;
    berechneFarben();
    update();
}

void TSRGradient::setEndColor(TColor c)
{
    if (c == m_end) return;
    m_end = c;
    m_oldWidth = 0;
    berechneFarben();
    update();
}

void TSRGradient::setDirection(TGradDirection d)
{
    if (d == m_direction) return;
    m_direction = d;
    m_oldWidth = 0;
    berechneFarben();
    update();
}

void TSRGradient::setStyle(TGradStyle s)
{
    if (s == m_style) return;
    m_style = s;
    m_oldWidth = 0;
    update();
}

void TSRGradient::setStepWidth(TStepWidth s)
{
    // Repeats of the current value and values outside 1..10 change nothing.
    if (s == m_step || s < 1 || s > 10) return;
    m_step = s;
    m_oldWidth = 0;
    update();
}

void TSRGradient::setBuffered(bool b)
{
    if (b == m_buffered) return;
    m_buffered = b;
    // Dropping the image frees it when unbuffered and forces a fresh rendering when buffering
    // returns.
    m_bitmap = QImage();
    m_oldWidth = 0;
    update();
}

void TSRGradient::zeichneVerlauf(QImage& ziel)
{
    ++m_renderungen;
    vcl::TCanvas c(&ziel);
    // The buffered ellipse starts on silver because its RGB32 image has no alpha; paintEvent later
    // turns silver pixels transparent.
    if (m_buffered && m_style == TGradStyle::gsEllipse) ziel.fill(vcl::toQColor(0xC0C0C0));
    ToGrafik g;
    g.ZeichneVerlauf(c, m_start, m_end, 0, 0, width() - 1, height() - 1, m_style, m_direction, m_step);
}

void TSRGradient::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0) return;
    if (!m_buffered) {
        // Unbuffered paints render into a new image cleared to transparent, each counted in
        // renderungen.
        QImage direkt(size(), QImage::Format_ARGB32_Premultiplied);
        direkt.fill(Qt::transparent);
        zeichneVerlauf(direkt);
        QPainter(this).drawImage(0, 0, direkt);
        return;
    }
    // Renders only when there is no buffer or the size differs from the last rendering; otherwise
    // a paint is one image copy.
    if (m_bitmap.isNull() || width() != m_oldWidth || height() != m_oldHeight) {
        m_oldWidth = width();
        m_oldHeight = height();
        m_bitmap = QImage(size(), QImage::Format_RGB32);
        zeichneVerlauf(m_bitmap);
    }
    QPainter p(this);
    if (m_style == TGradStyle::gsEllipse) {
        // silver is the transparent colour of the ellipse's corners
        QImage maske = m_bitmap.convertToFormat(QImage::Format_ARGB32);
        const QRgb silber = qRgb(0xC0, 0xC0, 0xC0);
        // Every pixel whose RGB equals silver becomes 0, fully transparent. This scan over the
        // whole image runs on every buffered ellipse paint, not only after a rendering.
        for (int y = 0; y < maske.height(); ++y)
            for (int x = 0; x < maske.width(); ++x)
                if ((maske.pixel(x, y) & 0xFFFFFF) == (silber & 0xFFFFFF)) maske.setPixel(x, y, 0);
        p.drawImage(0, 0, maske);
    } else {
        p.drawImage(0, 0, m_bitmap);
    }
}
