/*
 * A QLayout that places child widgets by two widget properties, "vclAlign" and "vclAnchors".
 * setGeometry docks aligned children in the order top, bottom, left, right, client, and each cuts
 * its strip from the client rectangle that is left. Children without alignment are then moved or
 * stretched by how far the parent's size has changed since their reference geometry was captured.
 * setAlign and setAnchors store the property and put the widget under its parent's AlignLayout,
 * which is created on demand unless the parent already has another layout. ChangeScale and ScaleBy
 * scale geometry and explicitly set fonts down the widget tree, then recapture the anchors.
 */
#include "platform/AlignLayout.h"

#include <QVariant>
#include <QWidgetItem>

namespace vcl {

AlignLayout::AlignLayout(QWidget* parent) : QLayout(parent)
{
    // No margins and no spacing, so docked children touch each other and the parent's edges.
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    // SetNoConstraint keeps the layout from resizing the parent to its hints.
    setSizeConstraint(QLayout::SetNoConstraint);
}

AlignLayout::~AlignLayout()
{
    while (QLayoutItem* it = takeAt(0))
        delete it;
}

void AlignLayout::addItem(QLayoutItem* item)
{
    // A new entry has no reference; the first setGeometry pass captures it.
    m_items.append({item, {}, {}, false});
}

QLayoutItem* AlignLayout::itemAt(int index) const
{
    return (index >= 0 && index < m_items.size()) ? m_items[index].item : nullptr;
}

QLayoutItem* AlignLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size()) return nullptr;
    return m_items.takeAt(index).item;
}

int AlignLayout::count() const
{
    return int(m_items.size());
}

QSize AlignLayout::sizeHint() const
{
    // Asking for the parent's current size requests no change.
    return parentWidget() ? parentWidget()->size() : QSize();
}

QSize AlignLayout::minimumSize() const
{
    return QSize(0, 0);
}

void AlignLayout::captureAnchors()
{
    const QWidget* p = parentWidget();
    if (!p) return;
    // Every widget child's present geometry and the parent's size become the base for anchoring;
    // callers run this again after moving children.
    for (Entry& e : m_items) {
        if (QWidget* w = e.item->widget()) {
            e.ref = w->geometry();
            e.parentRef = p->size();
            e.captured = true;
        }
    }
    m_lastSize = p->size();
}

void AlignLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    QRect client = rect;
    auto place = [&](TAlign which) {
        for (Entry& e : m_items) {
            QWidget* w = e.item->widget();
            if (!w || w->isHidden() || Align(w) != which) continue;
            QRect g = w->geometry();
            switch (which) {
            case TAlign::alTop:
                g = QRect(client.left(), client.top(), client.width(), g.height());
                client.setTop(client.top() + g.height());
                break;
            case TAlign::alBottom:
                // QRect::bottom() is top+height-1, hence +1: with the client at rows 0..99 and a
                // height of 20, the strip starts at 80 and the client ends at 79.
                g = QRect(client.left(), client.bottom() + 1 - g.height(), client.width(), g.height());
                client.setBottom(client.bottom() - g.height());
                break;
            case TAlign::alLeft:
                g = QRect(client.left(), client.top(), g.width(), client.height());
                client.setLeft(client.left() + g.width());
                break;
            case TAlign::alRight:
                g = QRect(client.right() + 1 - g.width(), client.top(), g.width(), client.height());
                client.setRight(client.right() - g.width());
                break;
            // alClient takes whatever is left, so several client children overlap.
            case TAlign::alClient:
                g = client;
                break;
            default:
                break;
            }
            // Strips larger than the parent drive the client size negative; such children get size
            // 0.
            if (g.width() < 0) g.setWidth(0);
            if (g.height() < 0) g.setHeight(0);
            w->setGeometry(g);
        }
    };
    // Top and bottom strips span the full width, and left and right strips span only the height
    // left between them.
    place(TAlign::alTop);
    place(TAlign::alBottom);
    place(TAlign::alLeft);
    place(TAlign::alRight);
    place(TAlign::alClient);

    // Anchored children follow the parent's size change relative to their captured reference.
    const QSize now = rect.size();
    for (Entry& e : m_items) {
        QWidget* w = e.item->widget();
        if (!w || Align(w) != TAlign::alNone) continue;
        // On its first visit a child's current geometry becomes its reference, and it is not
        // moved.
        if (!e.captured) {
            e.ref = w->geometry();
            e.parentRef = now;
            e.captured = true;
            continue;
        }
        const TAnchors a = Anchors(w);
        const int dx = now.width() - e.parentRef.width();
        const int dy = now.height() - e.parentRef.height();
        QRect g = e.ref;
        // Anchored left and right with a reference width of 100, a parent growing from 400 to 450
        // makes the child 150 wide; anchored right only, its left edge moves by 50.
        if ((a & akRight) && (a & akLeft))
            g.setWidth(std::max(0, e.ref.width() + dx));
        else if (a & akRight)
            g.moveLeft(e.ref.left() + dx);
        if ((a & akBottom) && (a & akTop))
            g.setHeight(std::max(0, e.ref.height() + dy));
        else if (a & akBottom)
            g.moveTop(e.ref.top() + dy);
        // Geometry is set only when it changes.
        if (g != w->geometry()) w->setGeometry(g);
    }
    m_lastSize = now;
}

TAlign Align(const QWidget* w)
{
    const QVariant v = w ? w->property("vclAlign") : QVariant();
    // Without the property a widget counts as alNone, so it is anchored.
    return v.isValid() ? TAlign(v.toInt()) : TAlign::alNone;
}

AlignLayout* alignLayoutOf(QWidget* parent)
{
    if (!parent) return nullptr;
    if (auto* al = qobject_cast<AlignLayout*>(parent->layout())) return al;
    // A parent laid out otherwise gets no AlignLayout, and its children are left alone.
    if (parent->layout()) return nullptr; // the container is laid out otherwise
    // The new layout installs itself on the parent through the QLayout(parent) constructor.
    return new AlignLayout(parent);
}

static void ensureManaged(QWidget* w)
{
    AlignLayout* al = alignLayoutOf(w->parentWidget());
    if (!al) return;
    // indexOf keeps a widget from being added twice.
    if (al->indexOf(w) < 0) al->addWidget(w);
}

void setAlign(QWidget* w, TAlign a)
{
    if (!w) return;
    w->setProperty("vclAlign", int(a));
    ensureManaged(w);
    realign(w->parentWidget());
}

TAnchors Anchors(const QWidget* w)
{
    const QVariant v = w ? w->property("vclAnchors") : QVariant();
    // The default left|top keeps a widget's position and size.
    return v.isValid() ? TAnchors(v.toUInt()) : TAnchors(akLeft | akTop);
}

void setAnchors(QWidget* w, TAnchors a)
{
    if (!w) return;
    w->setProperty("vclAnchors", a);
    ensureManaged(w);
    if (auto* al = qobject_cast<AlignLayout*>(w->parentWidget() ? w->parentWidget()->layout() : nullptr))
        al->captureAnchors();
}

void realign(QWidget* parent)
{
    if (!parent) return;
    if (auto* al = qobject_cast<AlignLayout*>(parent->layout())) al->setGeometry(parent->rect());
}

static void scaleFont(QWidget* w, int M, int D)
{
    // Only a font set on the widget itself is scaled; an inherited font follows its scaled parent.
    if (!w->testAttribute(Qt::WA_SetFont)) return;
    QFont f = w->font();
    if (f.pointSize() > 0)
        f.setPointSize(std::max(1, MulDiv(f.pointSize(), M, D)));
    else if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, MulDiv(f.pixelSize(), M, D)));
    w->setFont(f);
}

static void scaleChildren(QWidget* w, int M, int D)
{
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        // Child windows are skipped.
        if (c && !c->isWindow()) ChangeScale(c, M, D);
    }
}

void ChangeScale(QWidget* w, int M, int D)
{
    if (!w || M == D) return;
    const QRect g = w->geometry();
    const int x = MulDiv(g.left(), M, D);
    const int y = MulDiv(g.top(), M, D);
    // Width and height come from the scaled edges, so neighbours stay adjacent: left 10 and width
    // 10 with M 3, D 2 give x 15 and width 15.
    const int wd = MulDiv(g.left() + g.width(), M, D) - x;
    const int ht = MulDiv(g.top() + g.height(), M, D) - y;
    scaleFont(w, M, D);
    scaleChildren(w, M, D);
    // Children are scaled before the widget's own geometry is set.
    w->setGeometry(x, y, wd, ht);
    if (auto* al = qobject_cast<AlignLayout*>(w->layout())) al->captureAnchors();
}

void ScaleBy(QWidget* w, int M, int D)
{
    if (!w || M == D) return;
    scaleFont(w, M, D);
    scaleChildren(w, M, D);
    // ScaleBy keeps the widget's position, scales only its size, then docks its children anew.
    w->resize(MulDiv(w->width(), M, D), MulDiv(w->height(), M, D));
    if (auto* al = qobject_cast<AlignLayout*>(w->layout())) al->captureAnchors();
    realign(w);
}

} // namespace vcl
