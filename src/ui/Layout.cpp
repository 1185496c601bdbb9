/*
 * Implements the base layout service: theme colour answers that fall back to fixed colours,
 * picture or symbol styling of own buttons, a wheel handler for scroll areas, and the font dialog
 * round trip. AnpassungButtonsPv5 collects buttons, including those inside ThpKnopfTraeger
 * controls. It hands each one to AnpassungEinButtonPv5, which picks a symbol font, a list image or
 * a plain image via oBildressourcen. SchriftDialog wraps the replaceable hpSchriftDialogAnzeigen
 * with scaling and style bits.
 */
#include "ui/Layout.h"

#include "platform/VclForm.h"
#include "ui/Bildressourcen.h"
#include "ui/Grafik.h"
#include "ui/UiHooks.h"
#include "ui/hpBitBtn.h"
#include "ui/hpBitBtnBilder.h"
#include "ui/hpForm.h"

#include <QAbstractScrollArea>
#include <QColorDialog>
#include <QFontDialog>
#include <QScrollBar>
#include <QWheelEvent>

ToLayout* oLayout = nullptr;

// Cancelling the font dialog returns false with font and colour unchanged. Cancelling only the
// colour dialog keeps the old colour but still takes the font.
std::function<bool(QFont&, TColor&, bool, QWidget*)> hpSchriftDialogAnzeigen = [](QFont& font, TColor& color,
                                                                                  bool mitFarbe, QWidget* parent) {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, font, parent, QString(), QFontDialog::DontUseNativeDialog);
    if (!ok) return false;
    if (mitFarbe) {
        const QColor c = QColorDialog::getColor(vcl::toQColor(color), parent);
        if (c.isValid()) color = vcl::fromQColor(c);
    }
    font = f;
    return true;
};

bool ToLayoutBasis::layoutPv5() const
{
    // An unset hook counts as not Pv5.
    return uihooks::layoutPv5 && uihooks::layoutPv5();
}

bool ToLayoutBasis::UseEditThemes() const
{
    // UseThemes is always false, so only a white panel colour answers true.
    return UseThemes() || uihooks::eingPanelColor() == 0xFFFFFF;
}

TColor ToLayoutBasis::ColorSwitch_gc(TColor Color, const QString&, const QString&) const
{
    return Color; // without an active style every element keeps the colour it is given
}

TColor ToLayoutBasis::PV7GridFooterpanelColor() const
{
    return ColorSwitch_gc(0x565657, "Panel", "Hintergrund");
}

TColor ToLayoutBasis::PV7GridCaptionpanelColor() const
{
    const TColor c = ColorSwitch_gc(0xC9780C, "Panel", "Hintergrund");
    ToGrafik g;
    // When the black/white test picks black text for this colour, the caption panel is darkened 15
    // percent instead.
    if (g.GetColorSchwarzWeiss_gc(0xC9780C) == 0) return g.GetColorProzent_tc(0xC9780C, -15);
    return c;
}

namespace {

// Each row holds a symbol-font code point, a fallback code point (0 skips that font), a list-image
// base name and a plain image name.
struct SymbolRegel
{
    ThpBitBtnKind kind;
    char32_t mdl2;
    char32_t fallback;
    const char* bildname;
    const char* bild;
};
const SymbolRegel kSymbolRegeln[] = {
    {bkKZurueck, 0xE0A6, 0x2B60, "webbrow-zurueck", "imgbtnzurueck15"},
    {bkKVorwaerts, 0xE0AB, 0x2B62, "webbrow-vorwaerts", "imgbtnweiter15"},
    {bkKReset, 0xE149, 0x2B6E, "webbrow-reset", "imgbtnreseto15"},
    {bkKOption, 0xE700, 0x2261, "webbrow-setup", "imgbtnoptionen15"},
    {bkKEditUp, 0xE71E, 0x1675, "lupe_rechts_dgrau", "imgbtnaendern15"},
    {bkKZoom, 0xE2B4, 0xE2B4, "webbrow-zoom", "imgbtnzoom15"},
    {bkLupe, 0xE094, 0, "lupe_rechts_dgrau", "imgLupe24"},
};

const char* bildFuerKind(ThpBitBtnKind k)
{
    for (const ThpBitBtnBild& e : hpBitBtnBildTabelle)
        if (e.kind == k) return e.bild;
    return nullptr;
}

} // namespace

void ToLayoutBasis::AnpassungEinButtonPv5(ThpBitBtn* t, bool, ThpForm*) const
{
    if (!t || !oBildressourcen) return;
    // hpKindPv5 wins over hpKind; if both are bkCustom the button keeps its look.
    ThpBitBtnKind kind = t->hpKindPv5;
    if (kind == bkCustom) kind = t->hpKind();
    if (kind == bkCustom) return;

    auto bildSchritt = [&](const char* name) {
        const QImage img = oBildressourcen->Bild(QString::fromLatin1(name));
        if (!img.isNull()) t->setImageNormal(img);
    };

    for (const SymbolRegel& r : kSymbolRegeln) {
        if (r.kind != kind) continue;
        if (!t->hpVirtSchrift) {
            bildSchritt(r.bild);
            return;
        }
        // Symbol step.
        t->sethpKind(bkCustom);
        t->hpKindPv5 = bkCustom;
        if (!t->Glyph().isNull()) t->setGlyph(QImage());
        auto zeichen = [](char32_t cp) { return QString::fromUcs4(&cp, 1); };
        if (uihooks::fontExists("Segoe MDL2 Assets") && r.mdl2 != 0) {
            QFont f = t->font();
            f.setFamily("Segoe MDL2 Assets");
            t->setFont(f);
            t->setCaption(zeichen(r.mdl2));
            return;
        }
        if (uihooks::fontExists("Segoe UI Symbol") && r.fallback != 0) {
            QFont f = t->font();
            f.setFamily("Segoe UI Symbol");
            t->setFont(f);
            t->setCaption(zeichen(r.fallback));
            return;
        }
        // A white font turns lupe_rechts_dgrau into lupe_rechts_weiss. webbrow-reset becomes
        // webbrow-reset_weiss with a white font, or webbrow-reset_schwarz with any other colour.
        const bool weiss = vcl::ColorToRGB(t->FontColor) == 0xFFFFFF;
        QString n = QString::fromLatin1(r.bildname);
        if (n.contains("_dgrau")) {
            if (weiss) n.replace("_dgrau", "_weiss");
        } else {
            n += weiss ? "_weiss" : "_schwarz";
        }
        t->setProperty("hpImageName", n);
        // The image list of the right-hand panel: here a real list, so the button is never empty.
        t->setListImage(oBildressourcen->ListenBild15(n));
        t->setCaption(QString());
        return;
    }
    switch (kind) {
    case bkKDatum:
        bildSchritt("imgbtnkalender15");
        return;
    case bkKUhrzeit:
        bildSchritt("imgbtnuhr15");
        return;
    case bkHome:
    case bkGHome:
        if (layoutPv5() || layoutTK5()) {
            bildSchritt("imgbtnhome24");
            t->setCaption("&Startseite");
        } else {
            bildSchritt(kind == bkHome ? "imgbtnclose24" : "imgbtnclose32");
        }
        return;
    default:
        break;
    }
    // Any other kind takes the first match in hpBitBtnBildTabelle; unlisted kinds keep their look.
    if (const char* name = bildFuerKind(kind)) bildSchritt(name);
}

void ToLayoutBasis::AnpassungButtonsPv5(QWidget* f, ThpForm* ff) const
{
    if (!f) return;
    auto* form = qobject_cast<vcl::TVclForm*>(f);
    QList<QObject*> items;
    // Without a form only direct widget children are visited, so deeper buttons are not reached.
    if (form) {
        items = form->Components();
    } else {
        for (QObject* o : f->children())
            if (qobject_cast<QWidget*>(o)) items << o;
    }
    for (QObject* o : items) {
        if (auto* b = qobject_cast<ThpBitBtn*>(o)) {
            AnpassungEinButtonPv5(b, false, ff);
            continue;
        }
        auto* tr = dynamic_cast<ThpKnopfTraeger*>(o);
        if (!tr) continue;
        if (!tr->istHpEdit()) {
            AnpassungEinButtonPv5(tr->btn(), false, ff);
            continue;
        }
        // Missing sub-buttons arrive as null and are ignored. The execute button is fully styled
        // only on a form with kind bkKUebernahme; otherwise it gets a document or internet image.
        AnpassungEinButtonPv5(tr->btndoc(), false, ff);
        if (ThpBitBtn* ex = tr->btnexecute()) {
            if (form && ex->hpKindPv5 == bkKUebernahme) {
                AnpassungEinButtonPv5(ex, false, ff);
            } else if (oBildressourcen) {
                const QImage img = oBildressourcen->Bild(tr->btndoc() ? "imgbtndoc14" : "imgbtninternet14");
                if (!img.isNull()) ex->setImageNormal(img);
            }
        }
        AnpassungEinButtonPv5(tr->btnauswahlbox(), false, ff);
    }
}

void ToLayoutBasis::ScrollBoxMouseWheel(QAbstractScrollArea* sender, int WheelDelta, bool& Handled)
{
    if (sender) {
        QScrollBar* bar = sender->verticalScrollBar();
        // Only the sign counts: 120 and 240 both scroll up one singleStep. Handled is set even
        // without a sender, so the event is consumed.
        const int sign = WheelDelta > 0 ? 1 : (WheelDelta < 0 ? -1 : 0);
        bar->setValue(bar->value() - sign * bar->singleStep());
    }
    Handled = true;
}

namespace {
class WheelFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel) return false;
        QObject* o = watched;
        QAbstractScrollArea* area = nullptr;
        // The nearest scroll area among the watched object and its parents gets the wheel; with
        // none, the event is still swallowed.
        while (o && !(area = qobject_cast<QAbstractScrollArea*>(o)))
            o = o->parent();
        bool handled = false;
        ToLayoutBasis::ScrollBoxMouseWheel(area, static_cast<QWheelEvent*>(e)->angleDelta().y(), handled);
        return handled;
    }
};
} // namespace

void ToLayoutBasis::installiereScrollBoxMouseWheel(QAbstractScrollArea* box)
{
    if (!box) return;
    // A child of the box, so deleted with it; installed on the viewport, where content wheel
    // events arrive.
    auto* filter = new WheelFilter(box);
    box->viewport()->installEventFilter(filter);
}

bool ToLayoutBasis::SchriftDialog(QString& fontname, int& fontsize, TFontStyles& fontstyle, TColor& fontcolor,
                                  ThpForm* skalform, bool MitFarbe) const
{
    // Empty name becomes Arial and size 0 becomes 9. With skalform, the size is scaled to the
    // screen and back, at least 1 point. Style 5 means bold plus underline. On cancel nothing
    // changes; fontcolor changes only with MitFarbe.
    QFont font(fontname.isEmpty() ? QStringLiteral("Arial") : fontname);
    const int groesse = fontsize == 0 ? 9 : fontsize;
    font.setPointSize(
        std::max(1, skalform ? skalform->Wert2ScreenX(groesse, true, enumFontFaktor::eFontFaktorUndef) : groesse));
    font.setBold(fontstyle & unsigned(TFontStyle::fsBold));
    font.setItalic(fontstyle & unsigned(TFontStyle::fsItalic));
    font.setUnderline(fontstyle & unsigned(TFontStyle::fsUnderline));
    font.setStrikeOut(fontstyle & unsigned(TFontStyle::fsStrikeOut));
    TColor farbe = fontcolor;
    if (!hpSchriftDialogAnzeigen(font, farbe, MitFarbe, skalform)) return false;
    fontname = font.family();
    fontsize =
        skalform ? skalform->Screen2WertX(font.pointSize(), true, enumFontFaktor::eFontFaktorUndef) : font.pointSize();
    TFontStyles st = 0;
    if (font.bold()) st |= unsigned(TFontStyle::fsBold);
    if (font.italic()) st |= unsigned(TFontStyle::fsItalic);
    if (font.underline()) st |= unsigned(TFontStyle::fsUnderline);
    if (font.strikeOut()) st |= unsigned(TFontStyle::fsStrikeOut);
    fontstyle = st;
    if (MitFarbe) fontcolor = farbe;
    return true;
}
