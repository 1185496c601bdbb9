/*
 * Provides a thin drag bar that sits against an edge of its parent in the parent's edge layout and
 * resizes the neighbouring control as it is dragged. The neighbour is panel2 when set, or else the
 * visible sibling with the same alignment that touches the bar. Each drag step grows or shrinks
 * that neighbour, takes the room from the client-aligned sibling while leaving it MinSize, relays
 * out the parent and emits OnMoved. m_startGroesse is 0 during a left-button drag and −1 after
 * release.
 */
#include "ui/hpSplitter.h"

#include "ui/hpPanel.h"

#include <QMouseEvent>
#include <QPainter>

using namespace vcl;

ThpSplitter::ThpSplitter(QWidget* parent, TAlign align) : QWidget(parent)
{
    setAlign(this, align);
    if (waagerecht()) {
        // The bar is 3 pixels thick across its edge.
        resize(width(), 3);
        setCursor(Qt::SizeVerCursor);
    } else {
        resize(3, height());
        setCursor(Qt::SizeHorCursor);
    }
}

bool ThpSplitter::waagerecht() const
{
    const TAlign a = Align(this);
    return a == TAlign::alTop || a == TAlign::alBottom;
}

QWidget* ThpSplitter::Nachbar() const
{
    QWidget* p = parentWidget();
    if (!p) return nullptr;
    const TAlign a = Align(this);
    QWidget* best = nullptr;
    for (QObject* o : p->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Only visible siblings aligned to the same edge qualify; when several touch the bar, the
        // last one in child order wins.
        if (!w || w == this || w->isHidden() || Align(w) != a) continue;
        // The neighbour touches the splitter on the side away from its edge.
        bool beruehrt = false;
        switch (a) {
        case TAlign::alLeft:
            beruehrt = w->geometry().right() + 1 == x();
            break;
        case TAlign::alRight:
            beruehrt = w->x() == geometry().right() + 1;
            break;
        case TAlign::alTop:
            beruehrt = w->geometry().bottom() + 1 == y();
            break;
        case TAlign::alBottom:
            beruehrt = w->y() == geometry().bottom() + 1;
            break;
        default:
            break;
        }
        if (beruehrt) best = w;
    }
    return best;
}

int ThpSplitter::Verschiebe(int delta)
{
    QWidget* n = panel2 ? panel2.data() : Nachbar();
    QWidget* p = parentWidget();
    // Returns −1 when there is no neighbour or parent, so the caller keeps its drag start.
    if (!n || !p) return -1;
    const TAlign a = Align(this);
    const bool hor = waagerecht();
    const int alt = hor ? n->height() : n->width();
    // Growing the neighbour takes room from the client-aligned control; it keeps at least MinSize.
    int client = -1;
    // If several visible client-aligned children exist, the last one's size sets the limit.
    for (QObject* o : p->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden() && Align(w) == TAlign::alClient)
            client = hor ? w->height() : w->width();
    // For left or top bars, dragging towards the parent's far side grows the neighbour; for right
    // or bottom bars it shrinks it.
    const int vorzeichen = (a == TAlign::alLeft || a == TAlign::alTop) ? 1 : -1;
    int neu = alt + vorzeichen * delta;
    // Left bar, neighbour 100 wide, client 200, MinSize 30, delta 250: 350 is cut to 100 + 200 −
    // 30 = 270, then kept at 30 or more.
    if (client >= 0) neu = std::min(neu, alt + client - MinSize);
    neu = std::max(neu, MinSize);
    // An unchanged size skips relayout and the OnMoved signal.
    if (neu == alt) return alt;
    if (hor)
        n->resize(n->width(), neu);
    else
        n->resize(neu, n->height());
    realign(p);
    emit OnMoved(this);
    return neu;
}

void ThpSplitter::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), palette().color(QPalette::Window));
}

void ThpSplitter::mousePressEvent(QMouseEvent* e)
{
    // Only the left button starts a drag.
    if (e->button() != Qt::LeftButton) return;
    m_start = e->globalPosition().toPoint();
    m_startGroesse = 0;
}

void ThpSplitter::mouseMoveEvent(QMouseEvent* e)
{
    if (m_startGroesse < 0 || !(e->buttons() & Qt::LeftButton)) return;
    const QPoint g = e->globalPosition().toPoint();
    const int delta = waagerecht() ? g.y() - m_start.y() : g.x() - m_start.x();
    if (delta == 0) return;
    // The start point moves only after a successful step, so a drag with no neighbour adds up its
    // delta from the press.
    if (Verschiebe(delta) >= 0) m_start = g;
}

void ThpSplitter::mouseReleaseEvent(QMouseEvent* e)
{
    mouseMoveEvent(e);
    // Ends the drag so later moves are ignored until the next press.
    m_startGroesse = -1;
}
