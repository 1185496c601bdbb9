/*
 * Implements the push button. Setting a kind sets the Default/Cancel roles, caption and modal
 * result, and queues the kind's classic glyph, which is loaded only when first needed from a
 * per-kind cache that all buttons share. A paint draws the background, then the edges, an optional
 * round face, then the picture or glyph with the caption through the glyph holder, and then the
 * edges again. It stores the caption width in hpTextWidth, which sethpautoWidth reads. The mouse
 * handlers keep m_state, the hover flags and whether a press landed in the menu zone; Click reads
 * that flag to open the menu in place of the click handler. Help and Close kinds are handled in
 * Click before the menu.
 */
#include "ui/hpBitBtn.h"

#include "ui/Bildressourcen.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <array>
#include <functional>
#include <utility>

using namespace vcl;

// Default does nothing, so a help click with a context shows nothing until a viewer is assigned.
std::function<void(int)> hpHilfeZeigen = [](int) {};

namespace {

// One slot per kind. geladen marks a kind as attempted even when it has no glyph, so an empty kind
// is not looked up again.
struct KlassischeGlyphen
{
    std::array<QImage, hpBitBtnKindCount> bild;
    std::array<bool, hpBitBtnKindCount> geladen{};
};

KlassischeGlyphen& klassischeGlyphen()
{
    // Created on first use and shared by every button.
    static KlassischeGlyphen g;
    return g;
}

} // namespace

QImage hpBitBtnKlassischeGlyphe(ThpBitBtnKind k)
{
    KlassischeGlyphen& g = klassischeGlyphen();
    const int i = int(k);
    if (i < 0 || i >= hpBitBtnKindCount) return {};
    // Marked before loading, so a kind whose resource yields no image is not retried.
    if (!g.geladen[i]) {
        g.geladen[i] = true;
        const QString res = QString::fromLatin1(hpBitBtnKindInfo(k).glyph);
        if (!res.isEmpty()) g.bild[i] = TFormBildressourcen::KlassischeGlyphe(res, hpBitBtnGlyphZellgroesse(k));
    }
    return g.bild[i];
}

QSize hpBitBtnKlassischeGlyphenGroesse(ThpBitBtnKind k)
{
    const KlassischeGlyphen& g = klassischeGlyphen();
    const int i = int(k);
    if (i < 0 || i >= hpBitBtnKindCount) return {};
    // A loaded kind answers from its bitmap; otherwise the size is asked from the resources
    // without building the bitmap.
    if (g.geladen[i]) return g.bild[i].size();
    const QString res = QString::fromLatin1(hpBitBtnKindInfo(k).glyph);
    if (res.isEmpty()) return {};
    return TFormBildressourcen::KlassischeGlypheGroesse(res, hpBitBtnGlyphZellgroesse(k));
}

ThpBitBtn::ThpBitBtn(QWidget* parent) : TVclButton(parent), m_glyph(this)
{
    // Default size 75x35. sizeHint answers the current size, so layouts keep whatever size was
    // set.
    resize(75, 35);
    setAttribute(Qt::WA_Hover, true);
    setMouseTracking(true);
    // Every glyph change repaints the button. The destructor clears this callback so the holder
    // cannot call back into a button being destroyed.
    m_glyph.OnChange = [this] { update(); };
}

ThpBitBtn::~ThpBitBtn()
{
    m_glyph.OnChange = nullptr;
}

QSize ThpBitBtn::sizeHint() const
{
    return size();
}

ThpBitBtnKind ThpBitBtn::hpKind()
{
    // Once a glyph was assigned directly, reading the kind turns it into bkCustom for good, until
    // the next sethpKind.
    if (m_modifiedGlyph) m_kind = bkCustom;
    return m_kind;
}

void ThpBitBtn::sethpKind(ThpBitBtnKind k)
{
    // Setting the current kind again does nothing, so it does not restore a caption that was
    // edited since. bkCustom only records the kind and keeps roles, caption and glyph.
    if (k == m_kind) return;
    if (k != bkCustom) {
        setDefault(k == bkOK || k == bkYes || k == bkUebernahme);
        setCancel(k == bkCancel || k == bkNo);
        const ThpBitBtnKindInfo& info = hpBitBtnKindInfo(k);
        // While loading, a caption the button already has wins over the kind's caption.
        if (!(m_loading && !Caption().isEmpty()) && info.hatCaption) setCaption(hpBitBtnKindCaption(k));
        if (hpKindPv5 == bkCustom) hpKindPv5 = k;
        setModalResult(info.modalResult);
        // The glyph is only queued here; glyphNachholen loads it.
        m_glyphOffen = k;
        m_modifiedGlyph = false;
    }
    m_kind = k;
    update();
}

void ThpBitBtn::setMargin(int m)
{
    // Values below -1 are ignored.
    if (m >= -1) {
        m_margin = m;
        update();
    }
}

void ThpBitBtn::glyphNachholen() const
{
    if (m_glyphOffen == bkCustom) return;
    // The pending kind is taken out before loading, so a nested call finds nothing left to load.
    const ThpBitBtnKind k = std::exchange(m_glyphOffen, bkCustom);
    // The button asked for its repaint when the kind was set: drawing the glyph later (in the paint itself) asks
    // for none.
    std::function<void()> onChange = std::exchange(m_glyph.OnChange, nullptr);
    m_glyph.setGlyph(hpBitBtnKlassischeGlyphe(k));
    m_glyph.setNumGlyphs(2);
    m_glyph.OnChange = std::move(onChange);
}

void ThpBitBtn::setGlyph(const QImage& bmp)
{
    glyphNachholen();
    m_glyph.setGlyph(bmp);
    m_modifiedGlyph = true;
    update();
}

void ThpBitBtn::setNumGlyphs(int n)
{
    n = std::min(n, 4);
    glyphNachholen();
    if (n != m_glyph.NumGlyphs()) {
        m_glyph.setNumGlyphs(n);
        update();
    }
}

void ThpBitBtn::setImageNormal(const QImage& img)
{
    m_imageNormal = img;
    leiteDeaktiviertesBildAb();
    update();
}

void ThpBitBtn::leiteDeaktiviertesBildAb()
{
    // Palette images are copied as they are. Every other pixel keeps its colour and gets a third
    // of its alpha; for example, alpha 255 becomes 85.
    if (m_imageNormal.isNull()) return;
    if (m_imageNormal.format() == QImage::Format_Indexed8 || m_imageNormal.format() == QImage::Format_Mono) {
        m_imageDisabled = m_imageNormal; // palette pictures are copied as they are
        return;
    }
    QImage d = m_imageNormal.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x) {
            const QRgb p = d.pixel(x, y);
            d.setPixel(x, y, qRgba(qRed(p), qGreen(p), qBlue(p), qAlpha(p) / 3));
        }
    m_imageDisabled = d;
}

void ThpBitBtn::sethpautoWidth(int n)
{
    m_autoWidth = n;
    QString text = Caption();
    // Single '&' accelerator marks are removed before measuring; a caption containing "&&" is kept
    // whole.
    if (text.contains(QLatin1Char('&')) && !text.contains(QLatin1String("&&"))) text.remove(QLatin1Char('&'));
    int w = 0;
    // The text width from the last paint is used once it is at least 2; before that, the caption
    // is measured in the owner form's font. Example: n 10, text width 50, spacing 4, glyph left
    // gives 10 + 50 + 4 + 24 = 88.
    if (n >= 1 && hpTextWidth >= 2) {
        w = n + hpTextWidth;
    } else if (n >= 1) {
        const QWidget* f = ownerForm(this);
        if (f) w = n + QFontMetrics(f->font()).horizontalAdvance(text);
    }
    if (m_layout == TButtonLayout::blGlyphLeft) w += m_spacing + 24;
    if (w != width()) {
        resize(w, height());
        update();
    }
}

bool ThpBitBtn::IsFocused() const
{
    // A Default button also counts as focused while focus is not on another button of its form.
    if (hasFocus()) return true;
    const TVclForm* f = parentForm(this);
    return Default() && !(f && qobject_cast<TVclButton*>(f->focusWidget()));
}

void ThpBitBtn::Click()
{
    // Blocks re-entry; the guard clears the flag on every return path.
    if (m_inClick) return;
    m_inClick = true;
    struct Guard
    {
        bool& b;
        ~Guard() { b = false; }
    } guard{m_inClick};
    if (m_state == TButtonState::bsDown) m_state = TButtonState::bsUp;

    // A Help button walks up its parents to the first nonzero HelpContext. If none has one, it
    // goes on to the menu or the ordinary click.
    if (m_kind == bkHelp) {
        for (const QWidget* w = this; w; w = w->parentWidget()) {
            const int ctx = w->property("HelpContext").toInt();
            if (ctx != 0) {
                hpHilfeZeigen(ctx);
                return;
            }
        }
    }
    if (m_kind == bkClose) {
        // A Close button closes its top window, unless the button is itself that window.
        if (QWidget* f = window(); f && f != this) {
            f->close();
            return;
        }
    }
    // The menu opens below the button when the press hit the menu zone or when there is no click
    // handler.
    if (m_menu && (m_mouseDownInMenue || !hasClickHandler())) {
        m_mouseDownInMenue = false;
        setDown(false);
        m_menu->popup(mapToGlobal(QPoint(0, height())));
        return;
    }
    inheritedClick();
}

void ThpBitBtn::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && m_state == TButtonState::bsUp) m_state = TButtonState::bsDown;
    const int x = int(e->position().x());
    m_mouseDownInMenue =
        e->button() == Qt::LeftButton && m_menu && (!hasClickHandler() || (width() - 13 < x && x < width()));
    if (m_mouseDownInMenue) {
        setFocus(Qt::MouseFocusReason);
        Click();
        m_state = TButtonState::bsUp;
        e->accept();
        return;
    }
    TVclButton::mousePressEvent(e);
}

void ThpBitBtn::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_state == TButtonState::bsDown) m_state = TButtonState::bsUp;
    TVclButton::mouseReleaseEvent(e);
}

void ThpBitBtn::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A double click is handled as another press, so a quick second click is not lost.
    mousePressEvent(e);
}

void ThpBitBtn::mouseMoveEvent(QMouseEvent* e)
{
    const int x = int(e->position().x()), y = int(e->position().y());
    // Hover is set once on the first move inside, and not while the button is held down.
    if (x >= 0 && x < width() && y >= 0 && y <= height() && !m_mouseOverControl && m_state != TButtonState::bsDown) {
        m_mouseOverControl = true;
        update();
    }
    TVclButton::mouseMoveEvent(e);
}

void ThpBitBtn::enterEvent(QEnterEvent* e)
{
    m_mouse = true;
    update();
    // A disabled button repaints but emits no enter or leave signal and leaves the hover flag
    // alone.
    if (isEnabled()) {
        emit OnMouseEnter();
        m_mouseOverControl = true;
        update();
    }
    TVclButton::enterEvent(e);
}

void ThpBitBtn::leaveEvent(QEvent* e)
{
    m_mouse = false;
    update();
    if (isEnabled()) {
        emit OnMouseLeave();
        m_mouseOverControl = false;
        update();
    }
    TVclButton::leaveEvent(e);
}

void ThpBitBtn::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) {
        // The disabled picture is rebuilt when the button is disabled, and m_state follows the
        // enabled state.
        if (!isEnabled()) leiteDeaktiviertesBildAb();
        m_state = isEnabled() ? TButtonState::bsUp : TButtonState::bsDisabled;
        update();
    } else if (e->type() == QEvent::FontChange) {
        update();
    }
    TVclButton::changeEvent(e);
}

void ThpBitBtn::zeichneKante(TCanvas& c, const TRect& r, bool gedrueckt)
{
    // raised-inner for up, sunken-outer for down: four sides, the middle is not filled
    const TColor oben = gedrueckt ? clBtnShadow : clBtnHighlight;
    const TColor unten = gedrueckt ? clBtnHighlight : clBtnShadow;
    QPainter* p = c.painter();
    // An empty rectangle draws nothing. Otherwise four one-pixel lines are drawn, light on top and
    // left for raised, swapped for pressed.
    if (r.Width() <= 0 || r.Height() <= 0) return;
    p->fillRect(QRect(r.Left, r.Top, r.Width(), 1), toQColor(oben));
    p->fillRect(QRect(r.Left, r.Top, 1, r.Height()), toQColor(oben));
    p->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), toQColor(unten));
    p->fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), toQColor(unten));
}

void ThpBitBtn::zeichnePfeil(TCanvas& c, const TRect& r, bool split, bool hervorgehoben)
{
    TColor farbe = FontColor;
    if (hervorgehoben) {
        const TColor f = ColorToRGB(FontColor);
        // A highlighted arrow turns black into red and white into grey; any other colour stays.
        farbe = f == 0 ? TColor(0xFF0000) : (f == 0xFFFFFF ? TColor(0xC0C0C0) : FontColor);
    }
    const TColor alt = c.Pen.Color;
    c.Pen.Color = farbe;
    c.Pen.Style = TPenStyle::psSolid;
    c.Pen.Width = 1;
    const int x0 = r.Right - 12;
    // The split arrow is centred vertically. The plain arrow sits near the top, 2 pixels further
    // left. Each is five rows that narrow toward the tip.
    if (split) {
        const int y0 = r.Top + r.Height() / 2 - 2;
        for (int i = 0; i <= 4; ++i) {
            c.MoveTo(x0 + i, y0 + i);
            c.LineTo(x0 + 9 - i, y0 + i);
        }
    } else {
        const int y0 = r.Top + 2 + 4;
        for (int i = 0; i <= 4; ++i) {
            c.MoveTo(x0 - 2 + i, y0 + i);
            c.LineTo(x0 + 7 - i, y0 + i);
        }
    }
    c.Pen.Color = alt;
}

void ThpBitBtn::zeichneKanten(TCanvas& c, const TRect& r, bool selected, bool zweiter)
{
    const bool mitHandler = hasClickHandler();
    const bool menue = m_menu && true;
    // In the second pass, OhnePfeil alone also splits the edges as for a menu. With a click
    // handler the edges are split 17 pixels from the right. m_warDown remembers a pressed paint,
    // so the next unpressed paint draws raised edges even without hover.
    const bool menueFuerKanten = menue || (zweiter && OhnePfeil);
    const bool pfeil = menue && !OhnePfeil;
    const bool hover = m_mouse;
    if (!selected && (hover || m_nFlat || m_warDown)) {
        m_warDown = false;
        if (!hpFlatBeiMouseover) {
            if (menueFuerKanten && mitHandler) {
                zeichneKante(c, Rect(r.Left, r.Top, r.Right - 17, r.Bottom), false);
                zeichneKante(c, Rect(r.Right - 17, r.Top, r.Right, r.Bottom), false);
            } else {
                zeichneKante(c, r, false);
            }
        }
        if (pfeil) zeichnePfeil(c, r, mitHandler, true);
    } else if (selected) {
        if (!hpFlatBeiMouseover) {
            if (menueFuerKanten && mitHandler) {
                zeichneKante(c, Rect(r.Left, r.Top, r.Right - 17, r.Bottom), true);
                zeichneKante(c, Rect(r.Right - 17, r.Top, r.Right, r.Bottom), true);
            } else {
                zeichneKante(c, r, true);
            }
        }
        if (pfeil) zeichnePfeil(c, r, mitHandler, true);
        m_warDown = true;
    } else if (pfeil) {
        zeichnePfeil(c, r, mitHandler, false);
    }
}

void ThpBitBtn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TCanvas c(&painter);
    // Both branches reduce to isDown().
    const bool selected = isDown() && m_state == TButtonState::bsDown ? true : isDown();
    if (!isEnabled()) m_mouse = false;
    TButtonState state;
    if (!isEnabled())
        state = TButtonState::bsDisabled;
    else if (selected)
        state = TButtonState::bsDown;
    else if (m_deaktiviert)
        state = TButtonState::bsDisabled;
    else
        state = TButtonState::bsUp;

    // Background.
    const QWidget* par = parentWidget();
    const TColor parentColor = par ? fromQColor(par->palette().color(par->backgroundRole())) : clBtnFace;
    // Pen and fill take the parent's background unless the opaque flag is set. A nonzero frame
    // colour draws a 2-pixel frame plus an inner outline.
    c.Pen.Color = (!m_nTransparent && par) ? parentColor : clBtnFace;
    c.Pen.Width = 1;
    c.Pen.Style = TPenStyle::psSolid;
    if (m_nTransparentRahmenColor != 0) {
        c.Pen.Color = m_nTransparentRahmenColor;
        c.Pen.Width = 2;
    }
    c.Brush.Color = clBtnFace;
    if (m_nTransparent && m_nTransparentColor != 0)
        c.Brush.Color = m_nTransparentColor;
    else if (!m_nTransparent && par)
        c.Brush.Color = parentColor;
    // A nonzero value leaves the interior unfilled.
    c.Brush.Style = zeigehauptuntergrund_startseiten ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
    TRect r = Rect(0, 0, width(), height());
    c.Rectangle(r);
    if (m_nTransparentRahmenColor != 0) {
        c.Brush.Style = TBrushStyle::bsClear;
        c.Polygon(QPolygon(
            {QPoint(2, 2), QPoint(width() - 3, 2), QPoint(width() - 3, height() - 3), QPoint(2, height() - 3)}));
    }
    c.Pen.Width = 1;

    zeichneKanten(c, r, selected, false);

    if (m_flatRound) {
        c.Brush = {isEnabled() ? sapcolor : TColor(0x02EEEEEE), TBrushStyle::bsSolid};
        c.Pen.Color = isEnabled() ? sapcolorRahmen : TColor(0xC0C0C0);
        c.Pen.Style = TPenStyle::psSolid;
        painter.setRenderHint(QPainter::Antialiasing, true);
        c.RoundRect(1, 1, width() - 1, height() - 1, 6, 6);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    TRect inner = r;
    // A focused button draws its content one pixel inside; a pressed one draws it one pixel down
    // and right.
    if (IsFocused()) inner.Inflate(-1, -1);
    c.Font = font();
    c.FontColor = FontColor;
    if (selected) inner.Offset(1, 1);

    QImage bild;
    // Picture order: pressed image, then hover image, then the normal image on hover, then the
    // disabled image (falling back to the normal one), then the normal image. hpVirtSchrift shows
    // no picture at all.
    if (!hpVirtSchrift) {
        const bool over = m_mouse && isEnabled();
        if (selected && !m_imageDown.isNull())
            bild = m_imageDown;
        else if (over && !m_imageOver.isNull())
            bild = m_imageOver;
        else if (over)
            bild = m_imageNormal;
        else if (state == TButtonState::bsDisabled)
            bild = m_imageDisabled.isNull() ? m_imageNormal : m_imageDisabled;
        else
            bild = m_imageNormal;
    }

    TButtonGlyph::DrawArgs a;
    a.caption = Caption();
    a.layout = m_layout;
    a.margin = m_margin;
    a.spacing = m_spacing;
    a.state = state;
    a.transparent = true;
    a.rtl = layoutDirection() == Qt::RightToLeft;
    a.bold = Default();
    a.hasArrow = m_menu && !OhnePfeil;
    a.noClickHandler = !hasClickHandler();
    a.inactive = m_deaktiviert;
    a.mouseInside = m_mouse;
    a.noWordWrap = hpKeinWordbreak;
    a.picture = bild;
    // Without a picture, or when the holder already has glyph images, the classic glyph is loaded.
    // Otherwise the picture is drawn at the size of one of the glyph's two cells, half its width.
    if (bild.isNull() || !m_glyph.Images().isEmpty()) {
        glyphNachholen();
    } else if (m_glyphOffen != bkCustom) {
        // The picture takes the glyph's place at the glyph's size (one of its two cells).
        const QSize g = hpBitBtnKlassischeGlyphenGroesse(m_glyphOffen);
        a.glyphGroesse = g.isEmpty() ? QSize(0, 0) : QSize(g.width() / 2, g.height());
    }
    const TRect tb = m_glyph.Draw(c, inner, a);

    zeichneKanten(c, r, selected, true);
    // Stored for sethpautoWidth.
    hpTextWidth = tb.Width();

    // The dotted focus frame sits 4 pixels inside the border and leaves out the 17-pixel split
    // zone.
    if (IsFocused() && hasFocus()) {
        TRect fr = r;
        fr.Inflate(-4, -4);
        if (m_menu && hasClickHandler()) fr.Right -= 17;
        QPen pen(toQColor(clWindowFrame), 0, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(fr.Left, fr.Top, fr.Width() - 1, fr.Height() - 1));
    }
}
