/*
 * Steps the content scale of the contest log window and records, restores and multiplies the
 * geometry of a panel's controls. The fontscale functions turn a button press into a new
 * percentage and derive a font size and a size factor from it. TFontScaleCtrl first records every
 * control once through NotiereEinWC, as a sorted list of text entries in design units. ResetEinWC
 * looks those entries up by object name and converts them back to screen pixels, while SetEinWC
 * multiplies the current state. rueckeAuseinander moves columns of controls apart after their
 * fonts grew, and keeps its shifts in the caller's marks so that a later call can take them back.
 */
#include "contestlog_fenster/FontScaleCtrl.h"

#include "core/ToSetups.h"

#include <cmath>

namespace {
// Round to nearest, halves to even.
int rundeGerade(double x)
{
    // std::nearbyint rounds in the current rounding mode, by default to nearest with ties to even:
    // 172.8 gives 173 and 2.5 gives 2.
    return int(std::nearbyint(x));
}
} // namespace

namespace fontscale {

int naechsteSkala(int contScalei, bool groesser)
{
    // Example: from 144 the enlarge press gives 144 * 1.2 = 172.8, which rounds to 173; the reduce
    // press from 100 gives 83.33, which rounds to 83.
    const int s = contScalei == 0 ? 100 : contScalei;
    return groesser ? rundeGerade(s * 1.2) : rundeGerade(s / 1.2);
}

void skaliereLayout(ToSetupLayout& l, bool groesser)
{
    // With no scale switch on, the stored percentage is reset to 100 before the step, so the first
    // press always gives 120 or 83, whatever was stored before.
    if (!l.ContScaleFelder && !l.ContScaleListe && !l.ContScaleAndere) {
        l.ContScalei = 100;
        l.ContScaleFelder = true;
    }
    l.ContScalei = naechsteSkala(l.ContScalei, groesser);
}

int getFSize(int contScalei, int basis)
{
    // Zero or a negative scale means unscaled. Example: scale 144 with base 10 gives 14.4, which
    // rounds to 14.
    if (contScalei <= 0) return basis;
    return rundeGerade(basis * contScalei / 100.0);
}

double getAfaktor(int fsize)
{
    // Example: size 14 gives (14 - 10) * 0.08 = 0.32; any size up to 10 gives 0.
    return fsize <= 10 ? 0.0 : (fsize - 10) * 0.08;
}

uint32_t rahmenGroesser(int contScalei)
{
    return contScalei > 100 ? 65280u : 0u;
}
uint32_t rahmenKleiner(int contScalei)
{
    // A scale of 0 counts as 100, so it gets no frame.
    return contScalei != 0 && contScalei < 100 ? 65280u : 0u;
}

} // namespace fontscale

#include "ui/hpForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVariant>
#include <algorithm>
#include <map>

namespace {
bool mitSchrift(const QWidget* w)
{
    // Only these kinds get a font size in their entry and in the scaling.
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}
bool ohneKinder(const QWidget* w)
{
    // The walks do not enter edits, so their internal child widgets are neither recorded nor
    // moved.
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}
// A control of fixed size takes the new size as its fixed size.
void setzeGeometrie(QWidget* w, int x, int y, int breite, int hoehe)
{
    // setGeometry keeps a size inside the minimum and maximum, so a control whose minimum equals
    // its maximum would stay at its old size; its fixed size is moved to the new one first.
    if (w->minimumHeight() == w->maximumHeight()) w->setFixedHeight(hoehe);
    if (w->minimumWidth() == w->maximumWidth()) w->setFixedWidth(breite);
    w->setGeometry(x, y, breite, hoehe);
}
} // namespace

int TFontScaleCtrl::wert(int px, bool schrift) const
{
    // Without a form, the values pass through unchanged.
    return form ? form->Screen2WertX(px, schrift, enumFontFaktor::eFontFaktorUndef) : px;
}
int TFontScaleCtrl::screen(int w, bool schrift) const
{
    return form ? form->Wert2ScreenX(w, schrift, enumFontFaktor::eFontFaktorUndef) : w;
}

QStringList TFontScaleCtrl::eintrag(const QWidget* w) const
{
    // Each entry starts with "-name;", so a lower_bound for that prefix finds the control's entry
    // in the sorted list; the closing semicolon keeps a name "ab" from matching "-abc;". This
    // needs the sort done in NotiereEinWC. A name with no entry yields an empty list.
    const QString such = QLatin1Char('-') + w->objectName() + QLatin1Char(';');
    auto it = std::lower_bound(tsorigpos.begin(), tsorigpos.end(), such);
    if (it == tsorigpos.end() || !it->startsWith(such)) return {};
    return it->split(QLatin1Char(';'));
}

void TFontScaleCtrl::NotiereEinWC(QWidget* c, const FontScaleAusnahmen& a)
{
    notiere(c, a);
    // The sort follows the whole recursive walk, and eintrag's binary search relies on it; without
    // reinit, a second call adds its entries to those already there.
    tsorigpos.sort();
}

void TFontScaleCtrl::notiere(QWidget* c, const FontScaleAusnahmen& a)
{
    for (QWidget* w : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A control in the exceptions is skipped together with everything it contains.
        if (a.ausser.contains(w)) continue;
        QString z = QStringLiteral("-%1;%2;%3;%4;%5;")
                        .arg(w->objectName())
                        .arg(wert(w->y(), false))
                        .arg(wert(w->height(), false))
                        .arg(wert(w->x(), false))
                        .arg(wert(w->width(), false));
        if (mitSchrift(w)) z += QString::number(wert(w->font().pointSize(), true));
        tsorigpos << z;
        if (!ohneKinder(w)) notiere(w, a);
    }
}

template <class F> void TFontScaleCtrl::gehe(QWidget* c, const FontScaleAusnahmen& a, F f)
{
    for (QWidget* w : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Unnamed controls are left out only when ausserohnename is set.
        if (a.ausserohnename && w->objectName().isEmpty()) continue;
        if (a.ausser.contains(w)) continue;
        f(w);
        if (!ohneKinder(w)) gehe(w, a, f);
    }
}

void TFontScaleCtrl::ResetEinWC(QWidget* c, bool MitFontSize, bool MitLeftWidth, const FontScaleAusnahmen& a)
{
    gehe(c, a, [&](QWidget* w) {
        const QStringList e = eintrag(w);
        // Splitting "-name;top;height;left;width;" gives six fields, the last one empty; a control
        // without such an entry stays as it is.
        if (e.size() < 6) return;
        // topausser keeps the current top, but the recorded height is still restored.
        const int top = a.topausser.contains(w) ? w->y() : screen(e[1].toInt(), false);
        const int left = MitLeftWidth ? screen(e[3].toInt(), false) : w->x();
        const int width = MitLeftWidth ? screen(e[4].toInt(), false) : w->width();
        setzeGeometrie(w, left, top, width, screen(e[2].toInt(), false));
        // A text edit gets its font restored even without MitFontSize; an empty sixth field means
        // no font size was recorded.
        if ((MitFontSize || qobject_cast<QTextEdit*>(w)) && mitSchrift(w) && !e[5].isEmpty()) {
            QFont f = w->font();
            f.setPointSize(screen(e[5].toInt(), true));
            w->setFont(f);
        }
    });
}

void TFontScaleCtrl::SetEinWC(QWidget* c, double afaktor, double wfaktor, bool MitFontSize, bool MitLeftWidth,
                              const FontScaleAusnahmen& a)
{
    // The factors multiply the current geometry, not the recorded one, so two calls compound.
    // Example: afaktor 0.32 turns a top of 50 into 66, a height of 21 into trunc(27.72) = 27, and
    // a font size of 10 into 13.2, which rounds to 13.
    const double fa = 1 + afaktor, fw = 1 + wfaktor;
    gehe(c, a, [&](QWidget* w) {
        const int top = a.topausser.contains(w) ? w->y() : int(std::trunc(w->y() * fa));
        const int height = int(std::trunc(w->height() * fa));
        const int left = MitLeftWidth ? int(std::trunc(w->x() * fw)) : w->x();
        const int width = MitLeftWidth ? int(std::trunc(w->width() * fw)) : w->width();
        setzeGeometrie(w, left, top, width, height);
        if ((MitFontSize || qobject_cast<QTextEdit*>(w)) && mitSchrift(w)) {
            QFont f = w->font();
            f.setPointSize(rundeGerade(f.pointSize() * fa));
            w->setFont(f);
        }
    });
}

bool TFontScaleCtrl::getGeaendert(const QWidget* c) const
{
    const QStringList e = eintrag(c);
    // An entry that is missing or too short also counts as changed.
    return e.size() < 3 || screen(e[2].toInt(), false) != c->height();
}

void rueckeAuseinander(const QList<QWidget*>& controls, int abstand, RueckMarken& marken)
{
    // A shift of an earlier call is taken back first: the columns are those of the line as it was laid out. A
    // control that no longer stands where that call put it was laid out anew since (the widening of the line, a
    // new set-up): its place now is the laid-out one.
    for (QWidget* c : controls) {
        const auto it = marken.constFind(c);
        if (it == marken.constEnd()) continue;
        const RueckMarke m = *it;
        marken.erase(it);
        // The QPointer is null once the control was destroyed, so a new widget that takes the same
        // address is not moved back.
        if (m.control != c || m.verschoben == 0) continue;
        if (m.gesetzt == c->x()) c->move(c->x() - m.verschoben, c->y());
    }
    // The columns: the controls of one left, from left to right.
    std::map<int, QList<QWidget*>> spalten;
    // std::map orders the columns by their left, ascending.
    for (QWidget* c : controls)
        spalten[c->x()] << c;
    // The shift of a column is taken over by every column further right, so that the line keeps its order.
    int verschiebung = 0;
    QList<QRect> gesetzt;
    for (const auto& [links, spalte] : spalten) {
        // s starts at the shift of the column to its left, so a column never moves less than its
        // neighbour. It then grows until the column clears every placed control whose height
        // overlaps. Example: abstand 4, a placed right edge at 99 and a column left at 100 with s
        // 0: 99 + 4 >= 100, so s = 99 + 1 + 4 - 100 = 4.
        int s = verschiebung;
        for (const QWidget* c : spalte) {
            const QRect r = c->geometry();
            for (const QRect& g : gesetzt)
                if (g.top() <= r.bottom() && r.top() <= g.bottom() && g.right() + abstand >= links + s)
                    s = std::max(s, g.right() + 1 + abstand - links);
        }
        for (QWidget* c : spalte) {
            if (s != 0) {
                c->move(c->x() + s, c->y());
                // The mark keeps the shift and the new left, which the next call compares with the
                // control's place.
                marken.insert(c, RueckMarke{c, s, c->x()});
            }
            // Every placed rectangle, shifted or not, is one that later columns must clear.
            gesetzt << c->geometry();
        }
        verschiebung = s;
    }
}
