/*
 * Implements the panel family: ThpPanel paints its own frame, bevels, fill and caption, takes its
 * colour from itself or its parent, and can own two drop-shadow windows along its right and bottom
 * edges. Bevel and border setters store their value and call randNeu, which resets the content
 * margins and schedules a repaint; zeichne then draws everything in one pass from that stored
 * state. Shadow windows are created lazily by ShowShadows and follow the panel's show and hide
 * events. ThpShadowWindow captures the screen area it will cover, darkens it through an HLS round
 * trip and paints that image. The scroll box and control grid only store a pattern choice and
 * repaint on change.
 */
#include "ui/hpPanel.h"

#include "platform/AlignLayout.h"
#include "ui/Grafik.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <cstdlib>

// Starts null; nothing in this file assigns it.
ThpPaintFkt* oPaintFkt = nullptr;

// Default query answers false, so ShowShadows turns the shadow flag off unless this is replaced.
std::function<std::optional<bool>()> ThpPanel::systemSchattenAbfrage = [] { return std::optional<bool>(false); };
// Replaceable so the grid's hit test can run without a real cursor.
std::function<QPoint()> ThpPaintDBCtrlGrid::cursorPos = [] { return QCursor::pos(); };
// Grabs the part of the screen under r; a point on no screen gives a null image, which SetBounds
// replaces with white.
std::function<QImage(const QRect&)> ThpShadowWindow::bildschirmAusschnitt = [](const QRect& r) {
    QScreen* s = QGuiApplication::screenAt(r.topLeft());
    if (!s) return QImage();
    return s->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
};

// ---- ThpPanel -----------------------------------------------------------------------------------------------------

ThpPanel::ThpPanel(QWidget* parent) : QWidget(parent)
{
    // The panel paints its own colour over its whole area.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

ThpPanel::~ThpPanel()
{
    // The shadow windows are top-level widgets with no Qt parent, so the panel deletes them
    // itself; a QPointer already cleared by an earlier deletion yields nullptr, and deleting
    // nullptr does nothing.
    delete m_bShadow.data();
    delete m_rShadow.data();
}

TColor ThpPanel::Color() const
{
    // With ParentColor, a ThpPanel parent is asked in turn, so a chain of parent-coloured panels
    // resolves to the first one with its own colour.
    if (m_parentColor && parentWidget()) {
        if (auto* p = qobject_cast<ThpPanel*>(parentWidget())) return p->Color();
        return vcl::Color(parentWidget());
    }
    return m_color;
}

void ThpPanel::setColor(TColor c)
{
    m_color = c;
    m_parentColor = false;
    // The colour is kept as a dynamic property and in the palette too, besides m_color.
    setProperty("vclColor", int(c));
    setzePalettenFarbe(c);
    update();
}

// The panel's colour goes into its palette too, so that children that read their parent's background (the own
// buttons, labels) show the panel's colour.
void ThpPanel::setzePalettenFarbe(TColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vcl::toQColor(c));
    setPalette(pal);
    m_paletteGesetzt = true;
}

void ThpPanel::setParentColor(bool b)
{
    m_parentColor = b;
    if (b) {
        // The property is cleared so the panel no longer reports a colour of its own.
        setProperty("vclColor", QVariant());
        // Back to the parent's colour (a palette of our own would otherwise keep the old one).
        if (m_paletteGesetzt && parentWidget()) setzePalettenFarbe(Color());
    } else {
        setProperty("vclColor", int(m_color));
        setzePalettenFarbe(m_color);
    }
    update();
}

void ThpPanel::setParentBackground(bool b)
{
    m_parentBackground = b;
    update();
}

void ThpPanel::setBevelOuter(TPanelBevel b)
{
    m_bevelOuter = b;
    randNeu();
}

void ThpPanel::setBevelInner(TPanelBevel b)
{
    m_bevelInner = b;
    randNeu();
}

void ThpPanel::setBevelWidth(int w)
{
    // Negative widths are clamped to zero.
    m_bevelWidth = std::max(0, w);
    randNeu();
}

void ThpPanel::setBorderWidth(int w)
{
    m_borderWidth = std::max(0, w);
    randNeu();
}

void ThpPanel::setBorderSingle(bool b)
{
    m_borderSingle = b;
    randNeu();
}

// The client area shrinks by the frame (the border counts as the window's frame, not its client area).
void ThpPanel::randNeu()
{
    // Only the single border changes the margins; bevel and border widths are painted inside the
    // unchanged client area.
    const int r = m_borderSingle ? 1 : 0;
    setContentsMargins(r, r, r, r);
    update();
}

void ThpPanel::setBorderColor(TColor c)
{
    // Setting the same colour again changes nothing, so bevels turned back on afterwards are not
    // cleared by a repeated call.
    if (c == m_borderColor) return;
    // A border colour means a flat look: both bevels and Ctl3D are switched off and the single
    // border is forced on so the colour is visible.
    m_bevelInner = TPanelBevel::bvNone;
    m_bevelOuter = TPanelBevel::bvNone;
    Ctl3D = false;
    m_borderSingle = true;
    m_borderColor = c;
    randNeu();
}

void ThpPanel::setLightColor(TColor c)
{
    if (c == m_lightColor) return;
    m_lightColor = c;
    // Repaints at once rather than scheduling an update.
    repaint();
}

void ThpPanel::setShadowColor(TColor c)
{
    if (c == m_shadowColor) return;
    m_shadowColor = c;
    repaint();
}

void ThpPanel::zeichne(QPainter& p)
{
    // ParentBackground asks the parent widget directly, skipping this panel's ParentColor chain.
    const TColor farbe = vcl::ColorToRGB(m_parentBackground && parentWidget() ? vcl::Color(parentWidget()) : Color());
    QRect r = rect();
    if (m_borderSingle) {
        // the one-pixel frame: in BorderColor, or the window frame colour without one
        const QColor rc = vcl::toQColor(vcl::ColorToRGB(m_borderColor != 0 ? m_borderColor : clWindowFrame));
        p.setPen(rc);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // Everything after the frame is drawn one pixel inside it.
        r.adjust(1, 1, -1, -1);
    }
    const QColor hell = vcl::toQColor(vcl::ColorToRGB(m_lightColor));
    const QColor dunkel = vcl::toQColor(vcl::ColorToRGB(m_shadowColor));
    // Draws breite nested one-pixel rings, shrinking r by one on each side per ring, so r ends up
    // inside the bevel for the steps that follow.
    auto rahmen3D = [&](TPanelBevel b, int breite) {
        // Lowered puts the dark colour top-left and the light one bottom-right; raised and space
        // use the reverse.
        const QColor tl = b == TPanelBevel::bvLowered ? dunkel : hell;
        const QColor br = b == TPanelBevel::bvLowered ? hell : dunkel;
        // Stops early once the rectangle has no area left, so a wide bevel on a small panel cannot
        // run past its centre.
        for (int k = 0; k < breite && r.width() > 0 && r.height() > 0; ++k) {
            // bvSpace draws nothing but still takes up its width through the adjust below.
            if (b != TPanelBevel::bvSpace) {
                p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), tl);
                p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), tl);
                p.fillRect(QRect(r.right(), r.top(), 1, r.height()), br);
                p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), br);
            }
            r.adjust(1, 1, -1, -1);
        }
    };
    // A bevel width of 0 still gives the outer bevel one ring, while the inner bevel then draws
    // none.
    if (m_bevelOuter != TPanelBevel::bvNone) rahmen3D(m_bevelOuter, m_bevelWidth == 0 ? 1 : m_bevelWidth);
    // This first fill covers the border-width band between the two bevels; the second fill covers
    // the area inside the inner bevel.
    p.fillRect(QRect(r.left(), r.top(), r.width(), r.height()), vcl::toQColor(farbe));
    r.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    if (m_bevelInner != TPanelBevel::bvNone) rahmen3D(m_bevelInner, m_bevelWidth);
    p.fillRect(r, vcl::toQColor(farbe));
    if (!m_caption.isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        const int h = QFontMetrics(font()).height();
        // Centres the text line vertically: with r.top() 2, r.bottom() 27 and a height of 16, the
        // top is (2 + 27 + 1 − 16) / 2 = 7, so the line spans 7 to 22.
        QRect t(r.left(), (r.top() + r.bottom() + 1 - h) / 2, r.width(), h);
        Qt::Alignment a = Qt::AlignVCenter;
        a |= Alignment == TAlignment::taLeftJustify    ? Qt::AlignLeft
             : Alignment == TAlignment::taRightJustify ? Qt::AlignRight
                                                       : Qt::AlignHCenter;
        // AlignAbsolute keeps left and right from being swapped in a right-to-left layout.
        if (layoutDirection() == Qt::RightToLeft) a |= Qt::AlignAbsolute;
        p.drawText(t, int(a) | Qt::TextExpandTabs, vcl::stripMnemonic(m_caption));
    }
}

void ThpPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    zeichne(p);
}

void ThpPanel::setShadow(bool b)
{
    if (b == m_shadow) return;
    m_shadow = b;
    // The shadow windows exist only after a first ShowShadows, so this tells whether there is
    // anything to hide or move.
    const bool fenster = m_bShadow || m_rShadow;
    if (!b && fenster)
        HideShadows();
    else if (b && fenster)
        ShowShadows();
    // otherwise the shadows appear at the next visibility change
}

void ThpPanel::ShowShadows()
{
    // A query result overrides m_shadow; nullopt keeps the current setting.
    if (systemSchattenAbfrage)
        if (const std::optional<bool> s = systemSchattenAbfrage()) m_shadow = *s;
    if (!m_shadow) return;
    // Windows are created once and reused; later calls only reposition them through SetControl.
    if (!m_rShadow) m_rShadow = ThpShadowWindow::CreateShadow(this, TControlSide::csRight);
    if (!m_bShadow) m_bShadow = ThpShadowWindow::CreateShadow(this, TControlSide::csBottom);
    m_rShadow->SetControl(this);
    m_bShadow->SetControl(this);
}

void ThpPanel::HideShadows()
{
    // Hiding keeps the windows for the next show.
    if (m_rShadow) m_rShadow->hide();
    if (m_bShadow) m_bShadow->hide();
}

void ThpPanel::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Showing the panel places the shadows, including those asked for while no shadow window
    // existed yet.
    if (m_shadow) ShowShadows();
}

void ThpPanel::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (m_shadow) HideShadows();
}

void ThpPanel::moveEvent(QMoveEvent* e)
{
    // Only forwards; the shadow windows keep the place SetControl gave them until ShowShadows runs
    // again.
    QWidget::moveEvent(e);
}

void ThpPanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
}

void ThpPanel::AnimOpen(enumAnimRichtung eRichtung, QWidget* DockControl, enumAnimRichtung eAusdehnung)
{
    using R = enumAnimRichtung;
    QWidget* P = parentWidget();
    if (!P || !DockControl) return;
    const int W = width();
    int H = height();
    R state = eRichtung;
    // Flips to the opposite side when the panel would leave the parent; downwards with no room
    // above either keeps the direction and shortens the panel instead.
    switch (eRichtung) {
    case R::eAnimRichtungNachLinks:
        if (x() - W < 0) state = R::eAnimRichtungNachRechts;
        break;
    case R::eAnimRichtungNachOben:
        if (y() - H < 0) state = R::eAnimRichtungNachUnten;
        break;
    case R::eAnimRichtungNachRechts:
        if (x() + W > P->width()) state = R::eAnimRichtungNachLinks;
        break;
    case R::eAnimRichtungNachUnten:
        if (y() + H > P->height()) {
            if (y() - H > 0) {
                state = R::eAnimRichtungNachOben;
            } else {
                // Leaves 50 pixels below: parent height 400, y 250 and H 300 give 250 + 300 > 400
                // and 250 − 300 ≤ 0, so H becomes 400 − 250 − 50 = 100.
                H = P->height() - y() - 50;
                resize(W, H);
            }
        }
        break;
    }
    animRichtung = state;
    // Maps a corner given in DockControl's own coordinates into the parent's coordinates, where
    // move() works.
    auto ecke = [&](int ex, int ey) { return P->mapFromGlobal(DockControl->mapToGlobal(QPoint(ex, ey))); };
    const int dw = DockControl->width(), dh = DockControl->height();
    int X = x();
    bool vertikal = false;
    // Left and right placements move at once; up and down placements fix y now and leave x in X
    // for the clamping below. An eAusdehnung that does not run across the chosen side leaves the
    // position unchanged.
    switch (state) {
    case R::eAnimRichtungNachLinks:
        if (eAusdehnung == R::eAnimRichtungNachOben) {
            const QPoint c = ecke(0, dh);
            move(c.x() - W - 1, c.y() - H);
        } else if (eAusdehnung == R::eAnimRichtungNachUnten) {
            const QPoint c = ecke(0, 0);
            move(c.x() - W - 1, c.y());
        }
        break;
    case R::eAnimRichtungNachRechts:
        if (eAusdehnung == R::eAnimRichtungNachOben) {
            const QPoint c = ecke(dw, dh);
            move(c.x(), c.y() - H);
        } else if (eAusdehnung == R::eAnimRichtungNachUnten) {
            const QPoint c = ecke(dw, 0);
            move(c.x(), c.y());
        }
        break;
    case R::eAnimRichtungNachUnten:
        if (eAusdehnung == R::eAnimRichtungNachLinks) {
            const QPoint c = ecke(dw, dh);
            X = c.x() - W;
            move(x(), c.y() + 1);
            vertikal = true;
        } else if (eAusdehnung == R::eAnimRichtungNachRechts) {
            const QPoint c = ecke(0, dh);
            X = c.x();
            move(x(), c.y() + 1);
            vertikal = true;
        }
        break;
    case R::eAnimRichtungNachOben:
        if (eAusdehnung == R::eAnimRichtungNachLinks) {
            const QPoint c = ecke(dw, 0);
            X = c.x() - W;
            move(x(), c.y() - H - 1);
            vertikal = true;
        } else if (eAusdehnung == R::eAnimRichtungNachRechts) {
            const QPoint c = ecke(0, 0);
            X = c.x();
            move(x(), c.y() - H - 1);
            vertikal = true;
        }
        break;
    }
    if (vertikal) {
        // When the panel would overhang the parent's right edge, its right edge is aligned with
        // DockControl's right edge instead, then x is kept at 0 or more and the width is cut to
        // what is left.
        if (X + W > P->width()) X = ecke(dw, dh).x() - W;
        if (X < 0) X = 0;
        move(X, y());
        if (x() + W > P->width()) resize(P->width() - x(), height());
    }
    // Raised so the panel lies above its siblings.
    raise();
    // The slide itself is not animated here: the panel appears at its place at once.
    setShadow(true);
    show();
}

void ThpPanel::AnimClose()
{
    // Hiding triggers hideEvent, which also hides the shadows.
    hide();
}

// ---- ThpMousePanel ------------------------------------------------------------------------------------------------

void ThpMousePanel::enterEvent(QEnterEvent* e)
{
    ThpPanel::enterEvent(e);
    // Disabled panels emit neither signal.
    if (isEnabled()) emit OnMouseEnter(this);
}

void ThpMousePanel::leaveEvent(QEvent* e)
{
    ThpPanel::leaveEvent(e);
    if (isEnabled()) emit OnMouseLeave(this);
}

// ---- ThpPaintScrollBox ----------------------------------------------------------------------------------------------

namespace {
class WheelRepaint : public QObject
{
public:
    WheelRepaint(QAbstractScrollArea* box) : QObject(box), m_box(box) {}
    // Returns false so the wheel event still reaches the scroll area after the repaint is
    // requested.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Wheel) m_box->viewport()->update(); // then the standard wheel handling scrolls
        return false;
    }

private:
    QAbstractScrollArea* m_box;
};
} // namespace

ThpPaintScrollBox::ThpPaintScrollBox(QWidget* parent) : QScrollArea(parent)
{
    // The filter has the box as its Qt parent, so it is freed with the box.
    viewport()->installEventFilter(new WheelRepaint(this));
    // valueChanged fires for programmatic scrolling too, not only for user input.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit OnScrollVert(this); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit OnScrollHorz(this); });
}

void ThpPaintScrollBox::SetMuster(enumPaintPanelMuster m)
{
    m_muster = m;
    viewport()->update();
}

// ---- ThpPaintDBCtrlGrid ---------------------------------------------------------------------------------------------

ThpPaintDBCtrlGrid::ThpPaintDBCtrlGrid(QWidget* parent) : QWidget(parent) {}

void ThpPaintDBCtrlGrid::setMuster(enumPaintPanelMuster m)
{
    m_muster = m;
    update();
}

vcl::TRect ThpPaintDBCtrlGrid::GetPanelBounds(int i) const
{
    // Counts below 1 are treated as 1, so there is never a division by zero.
    const int cols = std::max(1, ColCount), rows = std::max(1, RowCount);
    const int pw = width() / cols, ph = height() / rows;
    const int c = i % cols, r = i / cols;
    // Integer division drops the remainder: a 300 × 90 grid with 1 column and 3 rows gives
    // 30-pixel rows, and panel 2 spans (0, 60) to (300, 90).
    return vcl::Rect(c * pw, r * ph, c * pw + pw, r * ph + ph);
}

void ThpPaintDBCtrlGrid::DrawZeileUnterMouse(int, int)
{
    const QPoint p = mapFromGlobal(cursorPos());
    for (int i = 0; i < PanelCount(); ++i) {
        const vcl::TRect r = GetPanelBounds(i);
        // Right and Bottom are inclusive here, so a cursor on the line shared by two panels
        // matches both and counts two repaints.
        if (p.x() >= r.Left && p.x() <= r.Right && p.y() >= r.Top && p.y() <= r.Bottom && i != altFocusPanel) {
            ++invalidiert;
            update();
        }
    }
}

// ---- colour conversion ----------------------------------------------------------------------------------------------

namespace {
constexpr int HLSMAX = 240, RGBMAX = 255;

int hueToRGB(int n1, int n2, int hue)
{
    // Wraps the hue back into 0..240 after the ±80 offsets the caller adds.
    if (hue < 0) hue += HLSMAX;
    if (hue > HLSMAX) hue -= HLSMAX;
    if (hue < HLSMAX / 6) return n1 + (((n2 - n1) * hue + HLSMAX / 12) / (HLSMAX / 6));
    if (hue < HLSMAX / 2) return n2;
    if (hue < (HLSMAX * 2) / 3) return n1 + (((n2 - n1) * (((HLSMAX * 2) / 3) - hue) + HLSMAX / 12) / (HLSMAX / 6));
    return n1;
}
} // namespace

void ColorRGBToHLS(TColor rgb, int& H, int& L, int& S)
{
    const int R = vcl::GetRValue(rgb), G = vcl::GetGValue(rgb), B = vcl::GetBValue(rgb);
    const int cMax = std::max({R, G, B}), cMin = std::min({R, G, B});
    // Luminance is the rounded mean of the largest and smallest channel on the 0..240 scale: pure
    // red (255, 0, 0) gives (255 × 240 + 255) / 510 = 120.
    L = (((cMax + cMin) * HLSMAX) + RGBMAX) / (2 * RGBMAX);
    // Greys have no saturation and get the fixed hue 160.
    if (cMax == cMin) {
        S = 0;
        H = (HLSMAX * 2) / 3;
        return;
    }
    if (L <= HLSMAX / 2)
        S = (((cMax - cMin) * HLSMAX) + ((cMax + cMin) / 2)) / (cMax + cMin);
    else
        S = (((cMax - cMin) * HLSMAX) + ((2 * RGBMAX - cMax - cMin) / 2)) / (2 * RGBMAX - cMax - cMin);
    const int d = cMax - cMin;
    // Each channel's distance from the maximum, scaled to a sixth of the hue circle; for pure red
    // Gd and Bd are 40 and Rd is 0, so H = 40 − 40 = 0 and S = 240.
    const int Rd = (((cMax - R) * (HLSMAX / 6)) + (d / 2)) / d;
    const int Gd = (((cMax - G) * (HLSMAX / 6)) + (d / 2)) / d;
    const int Bd = (((cMax - B) * (HLSMAX / 6)) + (d / 2)) / d;
    if (R == cMax)
        H = Bd - Gd;
    else if (G == cMax)
        H = (HLSMAX / 3) + Rd - Bd;
    else
        H = ((2 * HLSMAX) / 3) + Gd - Rd;
    if (H < 0) H += HLSMAX;
    if (H > HLSMAX) H -= HLSMAX;
}

TColor ColorHLSToRGB(int H, int L, int S)
{
    int R, G, B;
    if (S == 0) {
        // Grey: L 120 gives 120 × 255 / 240 = 127 for every channel.
        R = G = B = (L * RGBMAX) / HLSMAX;
    } else {
        const int m2 =
            L <= HLSMAX / 2 ? (L * (HLSMAX + S) + (HLSMAX / 2)) / HLSMAX : L + S - ((L * S) + (HLSMAX / 2)) / HLSMAX;
        const int m1 = 2 * L - m2;
        R = (hueToRGB(m1, m2, H + (HLSMAX / 3)) * RGBMAX + (HLSMAX / 2)) / HLSMAX;
        G = (hueToRGB(m1, m2, H) * RGBMAX + (HLSMAX / 2)) / HLSMAX;
        B = (hueToRGB(m1, m2, H - (HLSMAX / 3)) * RGBMAX + (HLSMAX / 2)) / HLSMAX;
    }
    // Each channel is clamped to 0..255 so out-of-range input still yields a valid colour.
    return vcl::RGB(std::clamp(R, 0, 255), std::clamp(G, 0, 255), std::clamp(B, 0, 255));
}

// ---- ThpShadowWindow ------------------------------------------------------------------------------------------------

ThpShadowWindow::ThpShadowWindow(QWidget* owner) : QWidget(nullptr)
{
    // A top-most pop-up of the application, freed with the panel that owns it.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput |
                   Qt::WindowDoesNotAcceptFocus);
    // The shadow never takes focus from the window it belongs to.
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (owner) vcl::InsertOwned(owner, this);
    // A 1 × 1 placeholder gives paintEvent an image before the first SetBounds.
    FDesktop = QImage(1, 1, QImage::Format_RGB32);
    hide();
}

ThpShadowWindow* ThpShadowWindow::CreateShadow(QWidget* owner, TControlSide side)
{
    auto* w = new ThpShadowWindow(owner);
    w->FSide = side;
    return w;
}

void ThpShadowWindow::SetControl(QWidget* c)
{
    // Drops the destroyed-connection of the previous control so its deletion no longer hides this
    // window.
    if (m_control) disconnect(m_control, &QObject::destroyed, this, nullptr);
    m_control = c;
    if (!c) return;
    connect(c, &QObject::destroyed, this, [this] {
        m_control = nullptr;
        hide();
    });
    // A top-level control's pos() is already in screen coordinates; a child is mapped to them.
    const QPoint P = c->parentWidget() ? c->mapToGlobal(QPoint(0, 0)) : c->pos();
    // Hidden first so SetBounds sees the window as invisible and captures a fresh screen area.
    hide();
    bool gesetzt = false;
    if (FSide == TControlSide::csRight) {
        // A right shadow is 4 pixels wide and starts 4 pixels below the control's top, so controls
        // of height 4 or less get none and the window stays hidden.
        if (c->height() > 4) {
            SetBounds(P.x() + c->width(), P.y() + 4, 4, c->height() - 4);
            gesetzt = true;
        }
    } else if (c->width() > 4) {
        SetBounds(P.x() + 4, P.y() + c->height(), c->width(), 4);
        gesetzt = true;
    }
    if (gesetzt) show();
}

void ThpShadowWindow::SetBounds(int l, int t, int w, int h)
{
    setGeometry(l, t, w, h);
    if (isVisible()) return;
    // The capture is taken only while hidden, so the window never grabs its own image.
    QImage bild = bildschirmAusschnitt ? bildschirmAusschnitt(QRect(l, t, w, h)) : QImage();
    // A failed or wrongly sized capture is replaced by a white image of at least 1 × 1 pixels.
    if (bild.isNull() || bild.size() != QSize(w, h)) {
        bild = QImage(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
        bild.fill(Qt::white);
    }
    FDesktop = bild.convertToFormat(QImage::Format_RGB32);
    Abdunkeln(FDesktop, FSide);
}

void ThpShadowWindow::Abdunkeln(QImage& img, TControlSide side)
{
    const int W = img.width(), H = img.height();
    ToGrafik g;
    // Caches the HLS values of the last colour, so runs of equal pixels are converted once.
    TColor letzte = -1;
    int h = 0, l = 0, s = 0;
    for (int i = 0; i < H; ++i) {
        int von, bis;
        // The right shadow darkens a triangle widening downwards (row i up to column i); the
        // bottom shadow darkens row i from column i to W − 1 − i.
        if (side == TControlSide::csRight) {
            von = 0;
            bis = std::min(i, W - 1);
        } else {
            von = i;
            bis = W - 1 - i;
        }
        for (int j = von; j <= bis; ++j) {
            const TColor c = vcl::fromQColor(img.pixelColor(j, i));
            if (c != letzte) {
                ColorRGBToHLS(c, h, l, s);
                letzte = c;
            }
            // Pixels with luminance 57 or less on the 0..240 scale are left as they are.
            if (l <= 57) continue;
            int a;
            if (side == TControlSide::csRight)
                a = i <= W ? j * 15 + (W - i) * 10 - 58 : j * 15 - 58;
            else if (j <= H)
                a = i * 15 + (H - j) * 10 - 58;
            else if (j < W - H)
                a = i * 15 - 58;
            else
                a = (j + i - H - W) * 15 + 62;
            // The mix fraction is |a| / 150, capped at 1: on a 4-pixel-wide right shadow, row 0
            // column 0 gives a = 0 + 4 × 10 − 58 = −18 and a fraction of 0.12.
            const TColor neu =
                g.Mixcolor_gc(ColorHLSToRGB(h, l, s), clBlack, std::min(1.0f, float(std::abs(a)) / 150.0f));
            img.setPixelColor(j, i, vcl::toQColor(neu));
        }
    }
}

void ThpShadowWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The captured image is stretched to the window's rectangle.
    p.drawImage(rect(), FDesktop);
}
