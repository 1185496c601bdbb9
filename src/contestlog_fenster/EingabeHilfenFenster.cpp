/*
 * Provides helpers for an entry form: filling date and time fields, colouring labels by their
 * buddy control, and widening a form horizontally by a factor. The colour helpers mark the label
 * of the active control red and a hovered one maroon, then reset only those two colours to a rest
 * colour. The widening walks each container's direct children, moving the x position, and for some
 * kinds also the width, then recurses into group boxes, panels and the multiplier scroll box.
 * EntwurfsBreiten records positions and widths with the same filter and recursion, so zurueck can
 * undo exactly what the widening changed.
 */
#include "contestlog_fenster/EingabeHilfenFenster.h"

#include "core/ToDates.h"
#include "ui/PaletteSetzen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <cmath>

namespace eingabehilfen {

namespace {

// What the widening does to a control.
enum class Aufgross { Nichts, Links, LinksUndBreite };

bool istScrollBoxMulties(const QWidget* w)
{
    // Only the scroll area with this object name counts; any other scroll area gets
    // Aufgross::Nichts and is not entered.
    return qobject_cast<const QScrollArea*>(w) && w->objectName() == QLatin1String("ScrollBoxMulties");
}

// A panel: a plain frame or container holding controls (not a label, not a separator line).
bool istPanel(const QWidget* w)
{
    // The exact metaObject comparison excludes subclasses: a QLabel derives from QFrame but fails
    // here, and only ThpPanel subclasses are let through.
    if (w->metaObject() == &QWidget::staticMetaObject || w->inherits("ThpPanel")) return true;
    if (w->metaObject() != &QFrame::staticMetaObject) return false;
    const auto* f = static_cast<const QFrame*>(w);
    return f->frameShape() != QFrame::VLine && f->frameShape() != QFrame::HLine;
}

Aufgross aufgross(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QGroupBox*>(w) || istScrollBoxMulties(w) || istPanel(w))
        return Aufgross::LinksUndBreite;
    // Buttons (the check boxes and option buttons are none), images and labels.
    if ((qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QCheckBox*>(w) &&
         !qobject_cast<const QRadioButton*>(w)) ||
        qobject_cast<const QLabel*>(w))
        return Aufgross::Links;
    return Aufgross::Nichts;
}

// The controls inside a group box, a panel or the multiplier scroll box (its content), else none.
QWidget* innen(QWidget* w)
{
    // The recursion goes into the content widget, which holds the multipliers; this is null if
    // none is set.
    if (istScrollBoxMulties(w)) return static_cast<QScrollArea*>(w)->widget();
    if (qobject_cast<QGroupBox*>(w) || istPanel(w)) return w;
    return nullptr;
}

// A control its container's layout places (the scroll box in the multiplier panel) follows the container: the
// widening leaves its place to that layout and only works inside it.
bool vomLayoutPlatziert(const QWidget* c, QWidget* w)
{
    // indexOf gives -1 when w is not managed by c's layout.
    return c->layout() && c->layout()->indexOf(w) >= 0;
}

// For a fixed-width control, resize would be clamped to the old width, so setFixedWidth moves both
// bounds together.
void setzeBreite(QWidget* w, int breite)
{
    // A control of fixed width keeps it fixed.
    if (w->minimumWidth() == w->maximumWidth())
        w->setFixedWidth(breite);
    else
        w->resize(breite, w->height());
}

} // namespace

// Each target may be null and is then skipped. The edit field shows the time to minutes, while the
// label shows it to seconds.
void uhrFuellen(int heute, int jetzt, bool datumAuto, bool zeitAuto, QLineEdit* eDatum, QLabel* lDatum,
                QLineEdit* eZeit, QLabel* lZeit)
{
    const ToDates d;
    if (datumAuto) {
        const QString s = d.DateToDateString(heute, QStringLiteral("dd.mm.yyyy"));
        if (eDatum) eDatum->setText(s);
        if (lDatum) lDatum->setText(s);
    }
    if (zeitAuto) {
        if (eZeit) eZeit->setText(d.TimeToTimeString(jetzt, QStringLiteral("hh:mm")));
        if (lZeit) lZeit->setText(d.TimeToTimeString(jetzt, QStringLiteral("hh:mm:ss")));
    }
}

void setzeTextFarbe(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    palette::setze(w, p);
}

// Every buddy label in the panel, found at any depth, is recoloured. A label turns red if its
// buddy is aktiv, and otherwise takes the rest colour (teal, or black under contestpv7).
void SetRedAktControl(QWidget* panel, QWidget* aktiv, bool contestpv7)
{
    if (!panel) return;
    const QColor ruhe = contestpv7 ? QColor(Qt::black) : QColor(0, 128, 128);
    for (QLabel* l : panel->findChildren<QLabel*>())
        if (l->buddy()) setzeTextFarbe(l, l->buddy() == aktiv ? QColor(Qt::red) : ruhe);
}

namespace {

const QColor kMaroon(128, 0, 0);

void faerbe(QLabel* l, const QColor& c)
{
    // Skips setPalette when the colour is already set, so no palette change is triggered.
    if (l->palette().color(QPalette::WindowText) == c) return;
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

} // namespace

void Reseteffekte(QWidget* panel, QWidget* aktiv, bool contestpv7)
{
    if (!panel) return;
    const QColor ruhe = contestpv7 ? QColor(Qt::black) : QColor(0, 128, 128);
    for (QLabel* l : panel->findChildren<QLabel*>()) {
        // The active control's label stays red. Labels in any colour other than red or maroon,
        // such as a contrast colour, are left unchanged.
        if (!l->buddy() || l->buddy() == aktiv) continue;
        const QColor c = l->palette().color(QPalette::WindowText);
        if (c == QColor(Qt::red) || c == kMaroon) faerbe(l, ruhe);
    }
}

void SetMaroonMouseControl(QWidget* panel, QWidget* aktiv, QWidget* feld, bool contestpv7)
{
    Reseteffekte(panel, aktiv, contestpv7);
    // Returning when feld is aktiv keeps the active label red instead of turning it maroon.
    if (!panel || !feld || feld == aktiv) return;
    for (QLabel* l : panel->findChildren<QLabel*>())
        if (l->buddy() == feld) faerbe(l, kMaroon);
}

void SetMaroonMouseLabel(QWidget* panel, QWidget* aktiv, QLabel* label, bool contestpv7)
{
    Reseteffekte(panel, aktiv, contestpv7);
    if (label && label->buddy() && label->buddy() != aktiv) faerbe(label, kMaroon);
}

void SetLabelColorMouseEnter(QWidget* panel, QLabel* label, const QColor& kontrast)
{
    if (!panel) return;
    for (QLabel* l : panel->findChildren<QLabel*>())
        if (l->buddy() && l->palette().color(QPalette::WindowText) == kMaroon) faerbe(l, kontrast);
    // Earlier maroon labels were first given the contrast colour. Reseteffekte will not reset
    // these later, because it only resets red and maroon.
    if (label && label->buddy() && label->buddy()->isVisible() &&
        label->palette().color(QPalette::WindowText) != QColor(Qt::red))
        faerbe(label, kMaroon);
}

void SetLabelColorMouseLeave(QLabel* label, const QColor& kontrast)
{
    if (label && label->buddy() && label->palette().color(QPalette::WindowText) != QColor(Qt::red))
        faerbe(label, kontrast);
}

void setzeumaufgross(QWidget* c, double faktor, bool contestpv7)
{
    // Under contestpv7 nothing is widened, but notiere does not check this flag.
    if (!c || contestpv7) return;
    // Rounds half away from zero; for example, x=10 with faktor 1.25 gives 12.5, which becomes 13.
    const auto mal = [faktor](int v) { return int(std::lround(v * faktor)); };
    for (QWidget* w : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const Aufgross a = aufgross(w);
        if (a == Aufgross::Nichts) continue;
        // A layout-placed control keeps its geometry, but its contents are still scaled. The y
        // position never changes.
        if (!vomLayoutPlatziert(c, w)) {
            w->move(mal(w->x()), w->y());
            if (a == Aufgross::LinksUndBreite) setzeBreite(w, mal(w->width()));
        }
        if (QWidget* i = innen(w)) setzeumaufgross(i, faktor, contestpv7);
    }
}

void EntwurfsBreiten::notiere(QWidget* c)
{
    // Clearing first keeps repeated calls from piling up entries.
    m_eintraege.clear();
    if (c) notiereIn(c);
}

void EntwurfsBreiten::notiereIn(QWidget* c)
{
    for (QWidget* w : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const Aufgross a = aufgross(w);
        if (a == Aufgross::Nichts) continue;
        // Uses the same filter as setzeumaufgross, so only controls that the widening moves are
        // recorded.
        if (!vomLayoutPlatziert(c, w)) m_eintraege.append({w, w->x(), w->width(), a == Aufgross::LinksUndBreite});
        if (QWidget* i = innen(w)) notiereIn(i);
    }
}

// Restores x, and the width where it was widened, while keeping the current y; null entries are
// skipped.
void EntwurfsBreiten::zurueck() const
{
    for (const Eintrag& e : m_eintraege) {
        if (!e.w) continue;
        e.w->move(e.links, e.w->y());
        if (e.mitBreite) setzeBreite(e.w, e.breite);
    }
}

} // namespace eingabehilfen
