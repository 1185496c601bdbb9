/*
 * Lays a one-pixel line under the gap between a left and a right widget, moving the left one to
 * the right one's vertical centre. The pen colour comes from the parent's background.
 */
#include "ui/SAPLinie.h"

#include "platform/VclControls.h"

#include <QGroupBox>
#include <QPainter>

TSAPLinie::TSAPLinie(QWidget* parent) : QWidget(parent)
{
    // Clicks pass through to the widgets underneath, so the line never takes mouse input.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(width(), 1);
}

void TSAPLinie::setOwnerLeft(QWidget* w)
{
    FOwnerLeft = w;
    Update();
}

void TSAPLinie::setOwnerRight(QWidget* w)
{
    FOwnerRight = w;
    Update();
}

void TSAPLinie::Update()
{
    m_pen = tcolor(0x02EFEFEF);
    QWidget* p = parentWidget();
    // On a white panel or group box the light grey would vanish: silver there.
    if (p && (p->inherits("ThpPanel") || qobject_cast<QGroupBox*>(p) || p->inherits("QFrame")) &&
        vcl::ColorToRGB(vcl::Color(p)) == clWhite)
        m_pen = clSilver;
    QWidget* l = FOwnerLeft;
    QWidget* r = FOwnerRight;
    if (l && r) {
        // Example: right at y 10, height 24, left height 14 gives top 10 + (24 - 14) / 2 = 15.
        const int top = r->y() + (r->height() - l->height()) / 2;
        if (l->y() != top) l->move(l->x(), top);
        // The line lies on the right widget's bottom row and ends 6 pixels before it. It is
        // clamped to width 0 when right stands left of left.
        setGeometry(l->x(), r->y() + r->height() - 1, std::max(0, r->x() - l->x() - 6), 1);
    } else if (l) {
        setGeometry(l->x(), y(), l->width() + 10, 1);
    } else if (r) {
        setGeometry(r->x() - 10, r->y() + r->height() - 1, r->width() + 10, 1);
    } else {
        resize(width(), 1);
    }
    repaint();
}

void TSAPLinie::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), vcl::toQColor(m_pen));
}
