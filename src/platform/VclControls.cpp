/*
 * Keeps VCL-style control properties on plain QWidgets. Colours are stored as dynamic properties
 * holding the exact TColor and are mirrored into the palette, and ParentFont is read from the
 * WA_SetFont attribute. Tab order is read from the window's focus chain and rearranged through it.
 * Owned components go either to a TVclForm's list or to a hidden OwnedList child. TBevel paints
 * two-tone lines in the button highlight and shadow colours, and TStaticText is a label that takes
 * keyboard focus.
 */
#include "platform/VclControls.h"

#include "platform/VclForm.h"

#include <QPainter>
#include <QPointer>
#include <QVariant>

namespace vcl {

TColor Color(const QWidget* w)
{
    if (!w) return clBtnFace;
    const QVariant v = w->property("vclColor");
    // A colour set through setColor comes back as given, so system colours survive. Otherwise the
    // palette's RGB is converted back.
    if (v.isValid()) return TColor(v.toInt());
    return fromQColor(w->palette().color(QPalette::Window));
}

void setColor(QWidget* w, TColor c)
{
    if (!w) return;
    w->setProperty("vclColor", int(c));
    QPalette pal = w->palette();
    // The palette gets the resolved RGB, and auto-fill makes the control paint its background with
    // it.
    pal.setColor(QPalette::Window, toQColor(ColorToRGB(c)));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    w->update();
}

TColor FontColor(const QWidget* w)
{
    if (!w) return clBlack;
    const QVariant v = w->property("vclFontColor");
    if (v.isValid()) return TColor(v.toInt());
    return fromQColor(w->palette().color(QPalette::WindowText));
}

void setFontColor(QWidget* w, TColor c)
{
    if (!w) return;
    w->setProperty("vclFontColor", int(c));
    const QColor q = toQColor(ColorToRGB(c));
    QPalette pal = w->palette();
    // All three text roles get the colour, so labels, buttons and text fields all show it.
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(r, q);
    w->setPalette(pal);
    w->update();
}

bool ParentFont(const QWidget* w)
{
    // Null answers false.
    return w && !w->testAttribute(Qt::WA_SetFont);
}

void setParentFont(QWidget* w, bool b)
{
    if (!w) return;
    if (b) {
        // With b true, the control's own font is cleared and WA_SetFont reset, so it takes its
        // parent's font again.
        w->setFont(QFont());
        w->setAttribute(Qt::WA_SetFont, false);
    } else if (!w->testAttribute(Qt::WA_SetFont)) {
        QFont f = w->font();
        f.setFamily(f.family()); // the inherited font becomes the control's own
        w->setFont(f);
    }
}

namespace {

// Walks the focus chain once around from the parent, keeping the parent's direct children in the
// order met and each only once. Null w or a missing parent gives an empty list. The counter stops
// the walk after 100000 steps if the chain does not lead back to the parent.
QList<QWidget*> geschwisterInTabFolge(const QWidget* w)
{
    QList<QWidget*> out;
    QWidget* p = w ? w->parentWidget() : nullptr;
    if (!p) return out;
    QWidget* x = p->nextInFocusChain();
    int schutz = 0;
    while (x && x != p && schutz++ < 100000) {
        if (x->parentWidget() == p && !out.contains(x)) out << x;
        x = x->nextInFocusChain();
    }
    return out;
}

} // namespace

int TabOrder(const QWidget* w)
{
    // The answer is -1 when w is not among the siblings found.
    return int(geschwisterInTabFolge(w).indexOf(const_cast<QWidget*>(w)));
}

namespace {
// Moves w in front of its first sibling: w goes behind the first sibling, then that one behind w (the toolkit
// does not move a widget in front of another directly when the widget ends the window's chain).
void nachVorn(QWidget* w)
{
    const QList<QWidget*> l = geschwisterInTabFolge(w);
    if (l.isEmpty() || l.first() == w) return;
    QWidget* erster = l.first();
    // setTabOrder(a, b) puts b right after a. The second call then puts the former first sibling
    // right after w.
    QWidget::setTabOrder(erster, w);
    QWidget::setTabOrder(w, erster);
}
} // namespace

void setTabOrder(QWidget* w, int pos)
{
    QList<QWidget*> l = geschwisterInTabFolge(w);
    // Fewer than two siblings, or w not among them, leaves everything as it is. pos is clamped
    // into range. For example, siblings A B C with setTabOrder(C, 0) become C A B.
    if (l.size() < 2 || !l.contains(w)) return;
    pos = std::clamp(pos, 0, int(l.size()) - 1);
    if (l.indexOf(w) == pos) return;
    l.removeAll(w);
    l.insert(pos, w);
    // bring the siblings to the front from the last to the first, which leaves them in the wanted order
    for (int i = int(l.size()) - 1; i >= 0; --i)
        nachVorn(l[i]);
}

namespace {
// The list of components a plain control owns, kept in a hidden child object.
class OwnedList : public QObject
{
public:
    using QObject::QObject;
    // Guarded pointers turn null when a component is deleted, and OwnedComponents skips them.
    QList<QPointer<QObject>> items;
};
// Searches only the owner's direct children by object name. With anlegen, the list is created as a
// child of the owner and is deleted with it.
OwnedList* ownedListOf(const QObject* owner, bool anlegen)
{
    auto* l = owner->findChild<OwnedList*>(QStringLiteral("__vclOwned"), Qt::FindDirectChildrenOnly);
    if (!l && anlegen) {
        l = new OwnedList(const_cast<QObject*>(owner));
        l->setObjectName(QStringLiteral("__vclOwned"));
    }
    return l;
}
} // namespace

void InsertOwned(QObject* owner, QObject* o)
{
    if (!owner || !o) return;
    // Forms keep their own component list; other owners use the hidden list.
    if (auto* f = qobject_cast<TVclForm*>(owner)) {
        f->InsertComponent(o);
        return;
    }
    OwnedList* l = ownedListOf(owner, true);
    // Inserting the same object twice is ignored.
    for (const auto& p : l->items)
        if (p == o) return;
    l->items.append(o);
    // For a non-form owner, ownerForm finds no form in this property and falls back to the
    // widget's window.
    o->setProperty("vclOwner", QVariant::fromValue<QObject*>(owner));
}

QList<QObject*> OwnedComponents(const QObject* owner)
{
    if (!owner) return {};
    if (auto* f = qobject_cast<const TVclForm*>(owner)) return f->Components();
    QList<QObject*> out;
    // Reading never creates a list, so an owner that never got a component answers an empty list.
    if (OwnedList* l = ownedListOf(owner, false))
        for (const auto& p : l->items)
            if (p) out << p.data();
    return out;
}

TBevel::TBevel(QWidget* parent) : QWidget(parent)
{
    // Mouse events pass through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor hell = toQColor(ColorToRGB(clBtnHighlight));
    const QColor dunkel = toQColor(ColorToRGB(clBtnShadow));
    // Lowered puts the dark colour first (top or left), which makes the line look sunken. Raised
    // swaps the two colours.
    const QColor c1 = Lowered ? dunkel : hell, c2 = Lowered ? hell : dunkel;
    const int w = width(), h = height();
    switch (Shape) {
    case TBevelShape::bsTopLine:
        p.fillRect(0, 0, w, 1, c1);
        p.fillRect(0, 1, w, 1, c2);
        break;
    case TBevelShape::bsBottomLine:
        p.fillRect(0, h - 2, w, 1, c1);
        p.fillRect(0, h - 1, w, 1, c2);
        break;
    case TBevelShape::bsLeftLine:
        p.fillRect(0, 0, 1, h, c1);
        p.fillRect(1, 0, 1, h, c2);
        break;
    case TBevelShape::bsRightLine:
        p.fillRect(w - 2, 0, 1, h, c1);
        p.fillRect(w - 1, 0, 1, h, c2);
        break;
    case TBevelShape::bsBox:
    case TBevelShape::bsFrame:
        p.setPen(c1);
        // With a one-pixel pen, drawRect(0, 0, w-2, h-2) covers w-1 by h-1 pixels. The first
        // outline stops one short of the right and bottom edges and the second starts one pixel
        // in, giving the etched look. Box and frame are drawn alike.
        p.drawRect(0, 0, w - 2, h - 2);
        p.setPen(c2);
        p.drawRect(1, 1, w - 2, h - 2);
        break;
    // A spacer takes up room but paints nothing.
    case TBevelShape::bsSpacer:
        break;
    }
}

TStaticText::TStaticText(QWidget* parent) : QLabel(parent)
{
    // Tab focus and keyboard selection let the text be reached from the keyboard; mouse selection
    // stays off.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::TabFocus);
}

} // namespace vcl
