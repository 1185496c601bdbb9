// The form layout of the layout service: tidying, the look by named panels, the per-control pass, the title bar
// and subtitle strip, the bottom panel and the arrangement of list windows.
#include "core/Cp1252.h"
#include "core/ToSetups.h"
#include "platform/AlignLayout.h"
#include "platform/VclControls.h"
#include "ui/BrowPanel.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/SRGrad.h"
#include "ui/TitelBilder.h"
#include "ui/UiHooks.h"
#include "ui/Winskal.h"
#include "ui/hpBitBtn.h"
#include "ui/hpForm.h"
#include "ui/hpPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <cmath>
#include <functional>

namespace {

// The settings the look reads; the defaults of a fresh settings object while none exists.
ToSetups& einstellungen()
{
    // While no settings object exists, one default object is created on first use and returned by
    // every later call. Changes written into it persist.
    if (oSetups) return *oSetups;
    static ToSetups vorgaben;
    return vorgaben;
}
const ToSetupLayout& lay()
{
    return einstellungen().Layout;
}

const ToGrafik& grafik()
{
    static ToGrafik g;
    // The same fallback applies to the graphics helper: a static default is used whenever oGrafik
    // is null.
    return oGrafik ? *oGrafik : g;
}
TColor prozent(TColor c, float p)
{
    return grafik().GetColorProzent_gc(c, p);
}
TColor kontrast(TColor c)
{
    return grafik().GetColorSchwarzWeiss_gc(c);
}

// n design units in screen pixels (and as a font size).
int einh(ThpForm* f, int n)
{
    // einh scales as a plain value and schrift as a font value. Both return n unchanged without a
    // form.
    return f ? f->Wert2ScreenX(n, false, enumFontFaktor::eFontFaktorUndef) : n;
}
int schrift(ThpForm* f, int n)
{
    return f ? f->Wert2ScreenX(n, true, enumFontFaktor::eFontFaktorUndef) : n;
}
// n plain units: the window scaling of the form without font factor.
int schlicht(ThpForm* f, int n)
{
    // Without the window scaling object the value stays unscaled.
    return oWinskal ? oWinskal->Wert2ScreenX(n, f, false, enumFontFaktor::eFontFaktorNo) : n;
}

int rundeGerade(double x)
{
    // std::nearbyint follows the current rounding mode. In the default mode 2.5 gives 2 and 3.5
    // gives 4.
    return int(std::nearbyint(x)); // halves to the even neighbour
}

void setzeSchriftname(QWidget* w, const QString& name)
{
    QFont fo = w->font();
    fo.setFamily(name);
    w->setFont(fo);
}

int schriftgroesse(const QWidget* w)
{
    const QFont& fo = w->font();
    if (fo.pointSize() > 0) return fo.pointSize();
    // A pixel size is converted to points at 96 dpi with integer division: 16 px gives 12 and 13
    // px gives 9. With neither size set, the value is 9.
    return fo.pixelSize() > 0 ? fo.pixelSize() * 72 / 96 : 9;
}

bool istLabel(const QObject* o)
{
    // Static texts are left out here and handled by istSchriftKlasseB.
    return qobject_cast<const QLabel*>(o) && !qobject_cast<const vcl::TStaticText*>(o);
}

bool istKnopf(const QObject* o)
{
    return qobject_cast<const vcl::TVclButton*>(o) || qobject_cast<const QPushButton*>(o);
}

bool istDefault(const QObject* o)
{
    if (auto* b = qobject_cast<const vcl::TVclButton*>(o)) return b->Default();
    if (auto* b = qobject_cast<const QPushButton*>(o)) return b->isDefault();
    return false;
}

// Controls whose "Arial" becomes the layout font and whose plain bold "Arial" becomes the semibold face.
bool istSchriftKlasseA(const QObject* o)
{
    // Combo boxes and text edits are not in this class, so their "Arial" is kept.
    return istLabel(o) || qobject_cast<const QRadioButton*>(o) || qobject_cast<const QLineEdit*>(o) ||
           qobject_cast<const QGroupBox*>(o) || qobject_cast<const QListView*>(o) || qobject_cast<const ThpPanel*>(o) ||
           istKnopf(o) || qobject_cast<const QToolButton*>(o) || qobject_cast<const QCheckBox*>(o);
}
// Controls whose bold font becomes the semibold face whatever its name (static texts).
bool istSchriftKlasseB(const QObject* o)
{
    return qobject_cast<const vcl::TStaticText*>(o);
}
// Controls whose font grows with the font factor.
bool istSchriftFaktorKlasse(const QObject* o)
{
    // Any QLabel counts here, static texts included, and so do combo boxes and text edits, which
    // class A leaves out.
    return qobject_cast<const QRadioButton*>(o) || qobject_cast<const QToolButton*>(o) || istKnopf(o) ||
           qobject_cast<const QLabel*>(o) || qobject_cast<const QLineEdit*>(o) || qobject_cast<const QGroupBox*>(o) ||
           qobject_cast<const QListView*>(o) || qobject_cast<const QComboBox*>(o) ||
           qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QTextEdit*>(o) ||
           qobject_cast<const QCheckBox*>(o) || qobject_cast<const ThpPanel*>(o);
}

bool nurFett(const QFont& fo)
{
    // Only a bold font without italic, underline or strike-out counts.
    return fo.bold() && !fo.italic() && !fo.underline() && !fo.strikeOut();
}

void versteckeDirekteKinder(QWidget* t, QString* ersterText)
{
    // Only direct children are handled. Windows are skipped, and only labels, panels and gradients
    // are hidden. Repeated title passes therefore hide the labels and gradients an earlier pass
    // left directly on the panel.
    for (QObject* o : t->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // The first non-empty label text is kept, and only while the caller's string is still
            // empty.
            if (ersterText && ersterText->isEmpty() && !l->text().isEmpty())
                *ersterText = cp1252::decode(cp1252::encode(l->text())); // through the 8-bit code page
            l->hide();
        } else if (qobject_cast<ThpPanel*>(w) || qobject_cast<TSRGradient*>(w)) {
            w->hide();
        }
    }
}

QWidget* ersteKindControl(QWidget* p)
{
    for (QObject* o : p->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && o->objectName() != "__vclOwned") return w;
    return nullptr;
}

} // namespace

// ---- styleweg and FormLayout ---------------------------------------------------------------------------------------

void ToLayoutBasis::styleweg(QObject* t) const
{
    // The visited set stops the walk from handling an object twice when it is reachable more than
    // once through ownership.
    QSet<QObject*> besucht;
    std::function<void(QObject*)> geh = [&](QObject* o) {
        if (!o || besucht.contains(o)) return;
        besucht.insert(o);
        if (auto* p = qobject_cast<ThpPanel*>(o)) p->setParentBackground(false);
        if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o))
            o->setProperty("AutoHotkeys", QStringLiteral("maManual")); // no automatic accelerator letters
        // The walk follows owned components, not Qt children, so widgets that are only children
        // are not reached.
        for (QObject* k : vcl::OwnedComponents(o))
            geh(k);
    };
    geh(t);
}

bool ToLayoutBasis::FormLayout(ThpForm* f, bool mitscaleall)
{
    if (!f) return false;
    const ToSetupLayout& L = lay();
    const bool pv5 = layoutPv5();
    styleweg(f);
    vcl::setColor(f, L.HGColorEingFenster_gc);
    setzeSchriftname(f, L.FontName);
    vcl::setFontColor(f, kontrast(L.HGColorEingFenster_gc));

    // One component can match several of the branches below. For example, a panel named
    // "panelCaption2" with tag 10004 is styled once by name, and the subtitle step runs once.
    for (QObject* o : f->Components()) {
        if (auto* p = qobject_cast<ThpPanel*>(o)) {
            const QString name = p->objectName();
            const QString klein = name.toLower();
            // Only panels whose family is exactly "Arial" take the layout font. An empty layout
            // font name leaves them alone.
            if (p->font().family() == "Arial" && !L.FontName.isEmpty()) setzeSchriftname(p, L.FontName);
            if (name == "panelAllgemein" || vcl::Tag(p) == 10010) {
                p->setColor(L.EingPanelColor_gc);
                vcl::setFontColor(p, L.EingSchriftColor_gc);
                vcl::setParentFont(p, false);
                if (pv5) vcl::setAlign(p, vcl::TAlign::alClient);
                p->repaint();
            }
            if (name == "panelCaption2" || (vcl::Tag(p) == 10004 && pv5)) {
                // The subtitle panel is 10 percent off the panel colour, and its font colour is
                // the contrast of that shade.
                const TColor c = prozent(L.EingPanelColor_gc, -10);
                p->setColor(c);
                vcl::setFontColor(p, kontrast(c));
                if (pv5) ErstelleUntertitelPv5(f, p, true);
                p->repaint();
            }
            if (name == "panelCaptions") {
                p->setColor(L.EingPanelColor_gc);
                if (pv5) vcl::setAlign(p, vcl::TAlign::alTop);
            }
            if (name == "panelCaption" && pv5) ErstelleTitelGradientenPv5(f, p, false, false, true, false);
            if (name == "panelCaption1") {
                p->setColor(L.EingCaptionPanelColor_gc);
                if (pv5) p->hide();
            }
            // Lower-case comparison lets any capitalisation of the buttons-panel names match.
            if (klein == "panelbuttonspv3") p->hide();
            if (klein == "panelbuttonspv4") {
                p->setVisible(true);
                vcl::setAlign(p, vcl::TAlign::alBottom);
                vcl::setParentFont(p, false);
                // In the new layout the buttons panel is at least 57 units high. The parent is
                // realigned so bottom-aligned siblings move for the new height.
                if (pv5 && p->height() < einh(f, 57)) {
                    p->resize(p->width(), einh(f, 57));
                    vcl::realign(p->parentWidget());
                }
            }
        }
        if (istLabel(o)) {
            auto* l = static_cast<QLabel*>(o);
            if (l->font().family() == "Arial" && !L.FontName.isEmpty()) setzeSchriftname(l, L.FontName);
            if (l->objectName() == "lCaption1") vcl::setFontColor(l, kontrast(L.EingCaptionPanelColor_gc));
            auto* eltern = qobject_cast<ThpPanel*>(l->parentWidget());
            // Labels on a tag-10004 panel are moved to the panel's left edge, keeping their
            // vertical position.
            if (eltern && vcl::Tag(eltern) == 10004 && pv5) {
                vcl::setFontColor(l, prozent(L.HGColorEingFenster_gc, -60));
                l->move(0, l->y());
            }
        }
        // Default buttons are put first in the tab order.
        if (istKnopf(o) && istDefault(o)) vcl::setTabOrder(static_cast<QWidget*>(o), 0);
    }
    // The per-control pass always runs with autosize and automatic scaling. Only full scaling
    // follows the caller, and its result is returned.
    return FormPv4(f, true, mitscaleall, true, nullptr);
}

// ---- FormPv4 ------------------------------------------------------------------------------------------------------

bool ToLayoutBasis::FormPv4(ThpForm* f, bool autosize, bool mitscaleall, bool mitscaleauto, QWidget* testobject)
{
    if (!f) return false;
    const ToSetupLayout& L = lay();
    if (L.FontSize > 0) f->setFontSize(L.FontSize);
    // When BerechneFontFaktor returns false, no geometry or font size is scaled. Only font
    // families change and the shared steps below still run.
    const bool schalter = f->BerechneFontFaktor(false);
    const double wf = f->Form_SkalFaktorFontWidth, hf = f->Form_SkalFaktorFontHeight, ff = f->Form_SkalFaktorFontFont;
    setzeSchriftname(f, L.FontName);

    if (autosize) {
        // Each dimension is scaled on its own. With a width factor of 1.25, a width of 800 becomes
        // 1000.
        if (schalter) f->resize(rundeGerade(f->width() * wf), rundeGerade(f->height() * hf));
        const bool segoe = L.FontName == "Segoe UI";
        for (QObject* o : f->Components()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w) continue;
            // This only runs when the layout font is exactly "Segoe UI". For example, bold Arial 9
            // on a label becomes non-bold "Segoe UI Semibold" 9, while italic bold Arial only gets
            // the family "Segoe UI".
            if (segoe && (istSchriftKlasseA(w) || istSchriftKlasseB(w))) {
                QFont fo = w->font();
                const bool arial = fo.family() == "Arial";
                if (arial) fo.setFamily(L.FontName);
                if ((arial || istSchriftKlasseB(w)) && nurFett(fo)) {
                    fo.setBold(false);
                    fo.setFamily("Segoe UI Semibold");
                }
                // setFont is called only when the font changed, so unchanged widgets get no font
                // change.
                if (fo != w->font()) w->setFont(fo);
            }
            if (schalter)
                w->setGeometry(rundeGerade(w->x() * wf), rundeGerade(w->y() * hf), rundeGerade(w->width() * wf),
                               rundeGerade(w->height() * hf));
            // Only widgets with their own font are scaled. Parent-font widgets follow their
            // parent. At a factor of 1.2, 9 pt gives 10.8, rounded to 11. The size never drops
            // below 1.
            if (schalter && !vcl::ParentFont(w) && istSchriftFaktorKlasse(w)) {
                QFont fo = w->font();
                if (fo.pointSize() > 0)
                    fo.setPointSize(std::max(1, rundeGerade(fo.pointSize() * ff)));
                else if (fo.pixelSize() > 0)
                    fo.setPixelSize(std::max(1, rundeGerade(fo.pixelSize() * ff)));
                w->setFont(fo);
            }
            // For buttons with a margin on forms scaled wider than 1.2, the margin is recomputed
            // from the font size: 12 pt gives (12 - 9) * 3 = 9, and 9 pt gives 0.
            if (auto* b = qobject_cast<ThpBitBtn*>(w); b && b->Margin() > 0 && wf > 1.2)
                b->setMargin((schriftgroesse(b) - 9) * 3);
            // Widgets marked SAPLinie stay one pixel high after scaling.
            if (w->property("SAPLinie").toBool()) w->resize(w->width(), 1);
            if (auto* g = qobject_cast<QTableWidget*>(w)) {
                if (schalter)
                    for (int c = 0; c < g->columnCount(); ++c)
                        g->setColumnWidth(c, rundeGerade(g->columnWidth(c) * wf));
                g->verticalHeader()->setMinimumSectionSize(1);
                // Rows are 1.2 times the font line height: a 15-pixel line gives 18-pixel rows.
                g->verticalHeader()->setDefaultSectionSize(rundeGerade(QFontMetrics(g->font()).height() * 1.2));
            }
        }
        // Without a desktop hook, 1920 by 1080 is assumed.
        const QSize desk = uihooks::desktopSize ? uihooks::desktopSize() : QSize(1920, 1080);
        const bool sizeable =
            f->BorderStyle == TFormBorderStyle::bsSizeable || f->BorderStyle == TFormBorderStyle::bsSizeToolWin;
        // Resizable windows that are not maximized are kept at least 50 pixels smaller than the
        // desktop in each direction.
        if (sizeable && !f->isMaximized()) {
            if (f->width() > desk.width() - 50) f->resize(desk.width() - 50, f->height());
            if (f->height() > desk.height() - 50) f->resize(f->width(), desk.height() - 50);
        }
    } else {
        // Without autosize, the only change is the automatic width of image buttons, at 16 width
        // units.
        for (QObject* o : f->Components())
            if (auto* b = qobject_cast<ThpBitBtn*>(o))
                b->sethpautoWidth(f->Wert2ScreenX(16, false, enumFontFaktor::eFontFaktorWidth));
    }
    AnpassungButtonsPv5(f, f);
    // The style walk runs again after the control pass, in both branches.
    styleweg(f);
    // Without full scaling or a scaling object, the result is false.
    if (mitscaleall && oWinskal) return oWinskal->ScaleForm(f, mitscaleauto, testobject);
    return false;
}

// ---- title bar and subtitle strip ---------------------------------------------------------------------------------

namespace {

// Runs its step once, when the watched widget is first shown (before it is painted), and goes then.
class BeimErstenZeigen : public QObject
{
public:
    // The watched widget is the parent, so a helper whose widget is never shown is destroyed
    // together with it.
    BeimErstenZeigen(QWidget* w, std::function<void()> schritt) : QObject(w), m_schritt(std::move(schritt))
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o == parent()) {
            // The filter is removed before the step runs, so a show event caused by the step
            // cannot run it again. deleteLater is used because this object is still inside its own
            // event filter.
            o->removeEventFilter(this);
            m_schritt();
            deleteLater();
        }
        // Returning false lets the show event continue as usual.
        return false;
    }

private:
    std::function<void()> m_schritt;
};

} // namespace

void ToLayoutBasis::ErstelleTitelGradientenPv5(ThpForm* f, ThpPanel* p, bool, bool vollseite, bool mitPv5Logo, bool)
{
    // Without a panel, a new one is created on the form. Each call records the panel and the label
    // it styles as the last gradient panel and label.
    if (!f) return;
    const ToSetupLayout& L = lay();
    ThpPanel* T = p;
    if (!T) {
        T = f->Create<ThpPanel>(f);
        T->setParentBackground(false);
    }
    LastGradientPanel = T;

    QString titelVoll;
    // Only the full-page variant collects the first label text, to use as its title.
    versteckeDirekteKinder(T, vollseite ? &titelVoll : nullptr);

    if (!vollseite) vcl::setAlign(T, vcl::TAlign::alTop);
    T->resize(T->width(), einh(f, 40));
    T->setBevelOuter(TPanelBevel::bvNone);
    T->setBevelInner(TPanelBevel::bvNone);
    T->setBorderSingle(false);

    int D = 0;
    ThpPaintPanel* malflaeche = nullptr;
    if (vollseite) {
        // The full page is 80 units high with the logo and 60 without. The 40 set above applies
        // only to the strip variant.
        D = mitPv5Logo ? 80 : 60;
        T->resize(T->width(), einh(f, D));
        malflaeche = new ThpPaintPanel(T);
        // The paint surface is owned by the form and fills the whole panel, showing the page
        // pattern.
        vcl::InsertOwned(f, malflaeche);
        malflaeche->setParentColor(true);
        malflaeche->setBevelOuter(TPanelBevel::bvNone);
        malflaeche->setBevelInner(TPanelBevel::bvNone);
        malflaeche->Muster = enumPaintPanelMuster::ePaintPSeiten;
        vcl::setAlign(malflaeche, vcl::TAlign::alClient);
        malflaeche->show();
    }

    // Every call adds two new gradients. Older ones are direct children and were hidden above.
    auto* oben = new TSRGradient(T);
    auto* unten = new TSRGradient(T);
    for (TSRGradient* g : {oben, unten}) {
        g->setBuffered(true);
        g->setDirection(TGradDirection::gdDownRight);
        g->setStepWidth(1);
        g->setStyle(TGradStyle::gsVertical);
    }
    // In the full-page variant both gradients are hidden, and the paint surface's pattern shows
    // instead.
    if (vollseite) {
        oben->resize(T->width(), T->height() / 2);
        vcl::setAlign(oben, vcl::TAlign::alTop);
        oben->setStartColor(prozent(L.Hintergrund_gc, 40));
        oben->setEndColor(prozent(L.Hintergrund_gc, 10));
        oben->hide();
        unten->resize(T->width(), T->height() / 2);
        vcl::setAlign(unten, vcl::TAlign::alClient);
        unten->setStartColor(L.Hintergrund_gc);
        unten->setEndColor(prozent(L.Hintergrund_gc, 10));
        unten->hide();
    } else {
        const TColor H = L.EingCaptionPanelColor_gc;
        unten->resize(T->width(), einh(f, 26));
        vcl::setAlign(unten, vcl::TAlign::alClient);
        unten->setStartColor(prozent(H, 40));
        unten->setEndColor(prozent(H, 40));
        unten->show();
        // The upper strip lies 10 units below the top edge over the lower one, across the whole width.
        oben->setStartColor(prozent(H, 80));
        oben->setEndColor(prozent(H, 25));
        oben->setGeometry(0, einh(f, 10), T->width(), einh(f, 13));
        // The anchors keep the upper strip spanning the panel's width when the panel is resized.
        // raise puts it over the lower strip.
        vcl::setAnchors(oben, vcl::akLeft | vcl::akTop | vcl::akRight);
        oben->show();
        oben->raise();
    }

    QWidget* labelEltern = malflaeche ? static_cast<QWidget*>(malflaeche) : T;
    auto* Lb = new QLabel(labelEltern);
    f->InsertComponent(Lb);
    Lb->setAttribute(Qt::WA_TranslucentBackground);
    Lb->setAutoFillBackground(false);
    LastGradientLabel = Lb;

    QString text;
    if (vollseite) {
        text = titelVoll;
    } else {
        // For the title text, a form label named "lCaption1" is taken first. The first child
        // control of a sub-panel of this panel replaces it when that control is a label with text.
        // The window title is the last fallback.
        for (QObject* o : f->Components())
            if (auto* l = qobject_cast<QLabel*>(o); l && l->objectName() == "lCaption1") {
                text = l->text();
                break;
            }
        for (QObject* o : T->children()) {
            auto* pk = qobject_cast<ThpPanel*>(o);
            if (!pk) continue;
            if (auto* l = qobject_cast<QLabel*>(ersteKindControl(pk)); l && !l->text().isEmpty()) {
                text = l->text();
                break;
            }
        }
    }
    if (text.isEmpty()) text = f->windowTitle();
    // In the strip variant the title moves from the window's caption bar into the label.
    if (!vollseite) f->setWindowTitle(QString());
    Lb->setText(text);
    // The label starts 16 units in on a given panel and 20 units in on a created one.
    Lb->move(einh(f, p ? 16 : 20), einh(f, 8));
    if (!vollseite) {
        // (The full page's title gets its larger font below and is sized for that one.)
        QFont fo("Segoe UI");
        fo.setPointSize(std::max(1, schrift(f, 14)));
        Lb->setFont(fo);
        Lb->adjustSize();
    }

    if (vollseite) {
        auto* bild = new QLabel(malflaeche);
        f->InsertComponent(bild);
        TitelBildZuCaption(bild, nullptr, cp1252::upper(text));
        // Without a title image, the image has zero size at the top, and the title starts 16 units
        // right of x = 30 units.
        const bool geladen = bild->pixmap().isNull() == false;
        if (geladen)
            bild->resize(bild->pixmap().size());
        else
            bild->resize(0, 0);
        bild->move(einh(f, 30), geladen ? einh(f, D - bild->height()) : 0);
        bild->show();
        QFont gross("Segoe UI");
        // The full-page title uses 16 points when the form is enlarged and 20 otherwise, both
        // scaled as font values.
        gross.setPointSize(std::max(1, schrift(f, oWinskal && oWinskal->vergroessert(f) ? 16 : 20)));
        Lb->setFont(gross);
        // The label's bottom edge sits 2 units above the panel's bottom, 16 units right of the
        // image.
        const int x = bild->x() + bild->width() + einh(f, 16), unten = T->height() - einh(f, 2);
        const auto setze = [Lb, x, unten] {
            Lb->adjustSize();
            Lb->move(x, unten - Lb->height());
        };
        // A bar the window keeps hidden (the classic look's title bar) gets its title measured when it is first
        // shown: measuring it now would load the large font for a title nobody sees.
        // (A size given now keeps show() below from measuring it either.)
        if (T->testAttribute(Qt::WA_WState_ExplicitShowHide) && T->testAttribute(Qt::WA_WState_Hidden)) {
            Lb->resize(Lb->size());
            new BeimErstenZeigen(Lb, setze);
        } else
            setze();
    }
    TColor elternFarbe = T->Color();
    if (malflaeche) elternFarbe = malflaeche->Color();
    TColor schriftFarbe = kontrast(elternFarbe);
    // A font colour whose RGB value is 0 is replaced.
    if (vcl::ColorToRGB(schriftFarbe) == 0) schriftFarbe = prozent(clBlack, 10); // a dark grey rather than black
    vcl::setFontColor(Lb, schriftFarbe);
    Lb->show();
    Lb->raise();
    // The panel is realigned first and then its parent, so the panel's new height reaches the
    // surrounding layout.
    vcl::realign(T);
    if (T->parentWidget()) vcl::realign(T->parentWidget());
}

void ToLayoutBasis::ErstelleUntertitelPv5(ThpForm* f, ThpPanel* p, bool) const
{
    if (!p) return;
    const ToSetupLayout& L = lay();
    // The subtitle panel takes its parent's colour with no border. Its text is drawn 60 percent
    // off the window background.
    p->setParentColor(true);
    p->setBorderSingle(false);
    p->setBorderWidth(0);
    vcl::setFontColor(p, prozent(L.HGColorEingFenster_gc, -60));
    const int r15 = schlicht(f, 15);
    // The left edge is moved to at least 15 plain units while the right edge stays put. For
    // example, x 5 and width 200 give x 15 and width 190.
    if (p->x() < r15) p->setGeometry(r15, p->y(), p->width() + p->x() - r15, p->height());
    // Only the first label child is styled: left-aligned, 13 plain units, no bold, italic,
    // underline or strike-out. The panel then grows by 10 plain units.
    for (QObject* o : p->children())
        if (auto* l = qobject_cast<QLabel*>(o)) {
            vcl::setAlign(l, vcl::TAlign::alLeft);
            QFont fo = l->font();
            fo.setPointSize(std::max(1, schlicht(f, 13)));
            fo.setBold(false);
            fo.setItalic(false);
            fo.setUnderline(false);
            fo.setStrikeOut(false);
            l->setFont(fo);
            p->resize(p->width(), p->height() + schlicht(f, 10));
            break;
        }
}

// ---- bottom panel and list windows ----------------------------------------------------------------------------------

void ToLayoutBasis::FormLayoutPv5(vcl::TBevel* bevelunten, vcl::TBevel* bevelunten2, ThpPaintPanel* panelunten,
                                  ThpPaintPanel* panelbuttonspv4, int paneluntenheight, ThpPaintPanel* pForm,
                                  ThpPanel* panelCalllIstoben, ThpForm* f, bool mitPv5Logo, bool mitMuster)
{
    if (!f) return;
    // A height of 0 stands for 120 units.
    if (paneluntenheight == 0) paneluntenheight = einh(f, 120);
    styleweg(f);
    if (pForm && mitMuster) pForm->Muster = enumPaintPanelMuster::ePaintPSeiten;
    if (bevelunten) bevelunten->hide();
    if (bevelunten2) bevelunten2->hide();
    // b equals 100 only when the form does not scale. The spacer is 8 units high when the form
    // scales or the screen is under 900 units high, and 30 units otherwise.
    const int b = einh(f, 100);
    if (panelunten) {
        // Runs only while the bottom panel has no direct gradient child, so repeated calls do not
        // stack gradients and spacers.
        if (!panelunten->findChild<TSRGradient*>(QString(), Qt::FindDirectChildrenOnly)) {
            auto* g = new TSRGradient(panelunten);
            vcl::InsertOwned(panelunten, g);
            g->setBuffered(true);
            g->setDirection(TGradDirection::gdDownRight);
            g->setStepWidth(1);
            g->resize(panelunten->width(), einh(f, 2));
            g->setStyle(TGradStyle::gsHorizontal);
            g->setStartColor(clWhite);
            g->setEndColor(vcl::Color(f));
            auto* abstand = new ThpPaintPanel(panelunten);
            // The spacer is owned by the object stored in the bottom panel's "vclOwner" property,
            // not by the panel.
            vcl::InsertOwned(panelunten->property("vclOwner").value<QObject*>(), abstand);
            const bool klein = b != 100 || uihooks::screenSize(f).height() < einh(f, 900);
            abstand->resize(panelunten->width(), klein ? einh(f, 8) : einh(f, 30));
            if (mitMuster) abstand->Muster = enumPaintPanelMuster::ePaintPSeiten;
            abstand->setParentColor(true);
            abstand->setBevelOuter(TPanelBevel::bvNone);
            abstand->setBevelInner(TPanelBevel::bvNone);
            abstand->move(0, 0);
            vcl::setAlign(abstand, vcl::TAlign::alTop);
            // the gradient goes below the spacer panel
            g->move(0, 1000);
            vcl::setAlign(g, vcl::TAlign::alTop);
            abstand->show();
            g->show();
        }
        // The bottom height is adjusted after the gradient and spacer exist, so the realign
        // includes them.
        AnpassungPanelUnten(f, paneluntenheight, panelunten, panelbuttonspv4);
        if (mitMuster) {
            panelunten->Muster = enumPaintPanelMuster::ePaintPSeitenHell;
            if (panelbuttonspv4) panelbuttonspv4->Muster = enumPaintPanelMuster::ePaintPSeitenHell;
        }
        if (panelbuttonspv4) {
            QList<ThpBitBtn*> knoepfe = panelbuttonspv4->findChildren<ThpBitBtn*>();
            for (ThpBitBtn* k : knoepfe) {
                if (mitMuster) k->zeigehauptuntergrund_startseiten = 2;
                if (auto* pp = qobject_cast<ThpPanel*>(k->parentWidget())) {
                    // Each button's font colour is the contrast of the panel it sits on. Buttons
                    // whose parent is not a panel keep theirs.
                    k->FontColor = kontrast(pp->Color());
                    k->update();
                }
            }
        }
    }
    // The title always uses the full-page variant on the given panel. A null panel makes a new
    // one.
    ErstelleTitelGradientenPv5(f, panelCalllIstoben, false, true, mitPv5Logo, false);
}

void ToLayoutBasis::AnpassungPanelUnten(ThpForm* f, int paneluntenheight, QWidget* panelunten,
                                        QWidget* panelbuttonspv4) const
{
    if (!f || !panelunten) return;
    auto s = [f](int n) { return einh(f, n); };
    // Compact means the form scales or the screen is under 900 units high.
    const bool kompakt = s(100) != 100 || uihooks::screenSize(f).height() < s(900);
    int v = paneluntenheight;
    bool geaendert = false;
    auto setzeHoehe = [&](int h) {
        panelunten->resize(panelunten->width(), h);
        if (panelunten->parentWidget()) vcl::realign(panelunten->parentWidget());
    };
    // Compact heights: 120 units become 80, and 170 or 180 (raw or in units) become 140 or 150
    // units. At a scale of 1.5, v = 180 equals 120 units, so the first branch sets 120 pixels.
    if (v == s(120) && kompakt) {
        setzeHoehe(s(80));
        v = s(80);
        geaendert = true;
    } else if ((v == 170 || v == s(170)) && kompakt) {
        setzeHoehe(s(140));
        v = s(140);
        geaendert = true;
    } else if ((v == 180 || v == s(180)) && kompakt) {
        setzeHoehe(s(150));
        v = s(150);
        geaendert = true;
    } else {
        setzeHoehe(v);
    }
    if (!panelbuttonspv4) return;
    // By default the buttons panel starts 32 units down and is 45 units shorter than the bottom
    // panel.
    int top = s(32), d = s(32);
    const int hoehe = v - s(45);
    auto eins = [v](std::initializer_list<int> l) {
        for (int x : l)
            if (x == v) return true;
        return false;
    };
    // Heights are compared both raw and scaled. The listed ones get the tight spacing of 10 units,
    // except 121 on an unscaled form, which keeps 32.
    if (eins({160, 130, 121, f->Screen2WertX(130), f->Screen2WertX(121)}) ||
        (eins({120, 170, 150, 80, s(120), s(170), s(150), s(80)}) && kompakt)) {
        top = s(10);
        d = s(10);
        if (s(100) == 100 && eins({121, s(121)})) {
            top = s(32);
            d = s(32);
        }
    }
    if (eins({130, s(130), 121, s(121)})) geaendert = true;
    // Unscaled and compact, 120 becomes 80, and the buttons panel starts at 10 with height 80 - 10
    // = 70.
    panelbuttonspv4->setGeometry(panelbuttonspv4->x(), top, panelbuttonspv4->width(), geaendert ? v - d : hoehe);
}

void ToLayoutBasis::AnpassungLayoutBrow(ThpForm* tf, ThpPaintPanel* pForm, ThpPanel* panelalle, ThpPanel* paneloben,
                                        ThpPaintPanel* panelunten, ThpBrowSchnittstelle* brow,
                                        TSRGradient* gradientoben, TSRGradient* gradientunten, vcl::TBevel* bevelunten,
                                        vcl::TBevel* bevelunten2, QLabel* lcaption, QWidget* panelabstand,
                                        ThpPaintPanel* panelbuttonspv4, int btnheight, ThpPaintPanel* btnRandrechts,
                                        ThpPaintPanel* btnRandlinks, ThpPaintPanel* browrandrechts,
                                        ThpPaintPanel* browrandlinks, bool mitMuster, bool hgcolor, int untenheight)
{
    if (!tf) return;
    ToSetups& S = einstellungen();
    const ToSetupLayout& L = S.Layout;
    auto s = [tf](int n) { return einh(tf, n); };
    auto h = [tf](int n) { return tf->Wert2ScreenX(n, false, enumFontFaktor::eFontFaktorHeight); };
    const TColor hg = S.HintergrundColor_gc();
    // Browse and outer panels take the input-window colour when hgcolor is set, and the background
    // colour otherwise.
    const TColor c = hgcolor ? L.HGColorEingFenster_gc : hg;
    if (panelalle) {
        panelalle->setBevelOuter(TPanelBevel::bvNone);
        panelalle->setColor(c);
    }
    if (panelunten) {
        panelunten->setBevelOuter(TPanelBevel::bvNone);
        panelunten->setColor(hg);
        vcl::setFontColor(panelunten, kontrast(hg));
        // The bottom panel is 6 height units taller than the buttons.
        panelunten->resize(panelunten->width(), btnheight + h(6));
    }
    if (brow) {
        brow->freeohnespalten = true;
        if (ThpPanel* bp = brow->BrowPanel()) {
            bp->setColor(c);
            bp->setBevelOuter(TPanelBevel::bvNone);
        }
        brow->GridSetBorderstyle(TGridBorderStyle::bsNone);
        if (QLabel* sl = brow->SortLabel()) vcl::setFontColor(sl, kontrast(hg));
        if (ThpPanel* hp = brow->HeadPanel()) {
            hp->setColor(c);
            hp->resize(hp->width(), h(20));
        }
        for (ThpPanel* pp : {static_cast<ThpPanel*>(brow->CaptionPanel()), static_cast<ThpPanel*>(brow->FooterPanel())})
            if (pp) {
                pp->setColor(c);
                pp->setBevelOuter(TPanelBevel::bvNone);
            }
    }
    if (panelunten) {
        if (bevelunten) {
            bevelunten->setGeometry(0, 0, panelunten->width(), bevelunten->height());
            bevelunten->show();
        }
        if (bevelunten2) {
            // The second bevel sits 2 units above the bottom panel's lower edge.
            bevelunten2->setGeometry(0, panelunten->height() - s(2), panelunten->width(), bevelunten2->height());
            bevelunten2->show();
        }
    }
    const TColor g = hg;
    if (gradientoben) {
        gradientoben->setStartColor(prozent(g, 50));
        gradientoben->setEndColor(g);
    }
    if (gradientunten) {
        gradientunten->setStartColor(g);
        gradientunten->setEndColor(prozent(g, 50));
    }
    if (paneloben) paneloben->setColor(g);
    if (lcaption) vcl::setFontColor(lcaption, L.UeberschriftColorKlassisch_gc);
    if (panelbuttonspv4 && panelunten) {
        panelbuttonspv4->setGeometry(0, s(5), panelunten->width(), panelbuttonspv4->height());
        panelbuttonspv4->setColor(panelunten->Color());
    }
    if (brow) {
        // The footer and head panels are recoloured here with the browse colour, replacing the
        // colour set above. The sort label's contrast colour is recomputed to match.
        for (ThpPanel* pp : {static_cast<ThpPanel*>(brow->FooterPanel()), brow->HeadPanel()})
            if (pp) pp->setColor(S.globBrowColorpv5_gc);
        if (QLabel* sl = brow->SortLabel()) vcl::setFontColor(sl, kontrast(S.globBrowColorpv5_gc));
        if (ThpPaintPanel* cp = brow->CaptionPanel()) {
            vcl::setAlign(cp, vcl::TAlign::alClient);
            cp->Muster = enumPaintPanelMuster::ePaintPSeiten;
        }
    }
    if (panelabstand) panelabstand->hide();
    for (ThpPaintPanel* r : {btnRandrechts, btnRandlinks})
        if (r) {
            r->show();
            r->Muster = enumPaintPanelMuster::ePaintPSeitenHell;
        }
    for (ThpPaintPanel* r : {browrandrechts, browrandlinks})
        if (r) {
            r->show();
            r->Muster = enumPaintPanelMuster::ePaintPSeiten;
        }
    if (panelbuttonspv4) {
        // FormLayoutPv5 runs only when there is a buttons panel. mitMuster is passed as the logo
        // flag, and the pattern flag is always true.
        FormLayoutPv5(bevelunten, bevelunten2, panelunten, panelbuttonspv4, untenheight, pForm, paneloben, tf,
                      mitMuster, true);
        Win10Schalterleiste(panelbuttonspv4, 10, true);
        panelbuttonspv4->show();
    }
}
