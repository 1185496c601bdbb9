/*
 * A panel that sits against the top or bottom edge of its parent and switches between an opened
 * height and a closed height, which is 0 with the collapse style and the compact height with the
 * compact style. Every height change goes through setzeHoehe, which keeps the bottom edge fixed
 * for a bottom panel without alignment and then realigns the parent. In overlay mode the panel
 * drops its alignment and floats above a padding widget that stays aligned at the closed height,
 * so siblings keep their layout while the panel opens over them. ApplyState changes the state at
 * once and raises the opening or closing signal before the resize and the opened or closed signal
 * after it. A label subclass reports the mouse entering and leaving while it is enabled.
 */
#include "ui/hpHorizSplitView.h"

#include <QEvent>
#include <cmath>

using namespace vcl;

TCustomHorizSplitView::TCustomHorizSplitView(QWidget* parent) : ThpPanel(parent)
{
    setCaption(QString());
    setParentBackground(false);
    setBevelOuter(TPanelBevel::bvNone);
    // 50 matches the default opened height, because the panel starts in the opened state.
    resize(width(), 50);
    setAlign(this, TAlign::alTop);
    FAnimationTimer = new QTimer(this);
    FAnimationTimer->setInterval(AnimationDelay);
    FStartTimer = new QTimer(this);
    FStartTimer->setInterval(500);
    FStartTimer->setSingleShot(true);
    // Single shot after 500 ms: a "tag" property of 1 opens the panel, and any other value closes
    // it.
    connect(FStartTimer, &QTimer::timeout, this, [this] {
        ApplyState(FStartTimer->property("tag").toInt() == 1 ? THorizSplitViewState::hsvsOpened
                                                             : THorizSplitViewState::hsvsClosed);
    });
}

int TCustomHorizSplitView::geschlosseneHoehe() const
{
    // The collapse style closes the panel to nothing.
    return FCloseStyle == THorizSplitViewCloseStyle::hsvcCompact ? FCompactHeight : 0;
}

void TCustomHorizSplitView::setzeHoehe(int h)
{
    // A bottom panel without alignment (overlay) grows and shrinks upward: with y 300 and height
    // 50, h 20 gives y 330 and height 20, so the bottom stays at 350.
    if (FPlacement == THorizSplitViewPlacement::hsvpBottom && Align(this) == TAlign::alNone) {
        const int unten = y() + height();
        setGeometry(x(), unten - h, width(), h);
    } else {
        resize(width(), h);
    }
    // Realigning makes aligned siblings follow the new height.
    if (parentWidget()) realign(parentWidget());
}

void TCustomHorizSplitView::setCompactHeight(int v)
{
    if (v == FCompactHeight) return;
    FCompactHeight = v;
    // The minimum constraint applies first and the opened height last, so the compact height never
    // exceeds the opened height, even when the minimum constraint is larger.
    if (MinHeightConstraint > 0 && FCompactHeight < MinHeightConstraint) FCompactHeight = MinHeightConstraint;
    if (FCompactHeight > FOpenedHeight) FCompactHeight = FOpenedHeight;
    if (FCloseStyle == THorizSplitViewCloseStyle::hsvcCompact) {
        // In overlay mode the padding holds the closed height, so the docked layout keeps the
        // compact strip's space.
        if (FDisplayMode == THorizSplitViewDisplayMode::hsvmOverlay && FOverlayPadding)
            FOverlayPadding->resize(FOverlayPadding->width(), FCompactHeight);
        if (FState == THorizSplitViewState::hsvsClosed || FState == THorizSplitViewState::hsvsClosing)
            setzeHoehe(FCompactHeight);
    }
}

void TCustomHorizSplitView::setOpenedHeight(int v)
{
    if (v == FOpenedHeight) return;
    FOpenedHeight = v;
    // The maximum constraint applies after the compact floor, so it wins when the compact height
    // exceeds it.
    if (FOpenedHeight < FCompactHeight) FOpenedHeight = FCompactHeight;
    if (MaxHeightConstraint > 0 && FOpenedHeight > MaxHeightConstraint) FOpenedHeight = MaxHeightConstraint;
    if (FState == THorizSplitViewState::hsvsOpened) setzeHoehe(FOpenedHeight);
}

void TCustomHorizSplitView::setHeight(int v)
{
    // Unlike setOpenedHeight, nothing is clamped against the compact height or the constraints.
    if (v == FOpenedHeight) return;
    FOpenedHeight = v;
    if (FState == THorizSplitViewState::hsvsOpened) setzeHoehe(v);
}

void TCustomHorizSplitView::setCloseStyle(THorizSplitViewCloseStyle v)
{
    if (v == FCloseStyle) return;
    FCloseStyle = v;
    // Only a fully closed panel is resized; while opened, only the overlay padding follows the new
    // closed height.
    if (FState == THorizSplitViewState::hsvsClosed) {
        setzeHoehe(geschlosseneHoehe());
        if (FOverlayPadding) FOverlayPadding->resize(FOverlayPadding->width(), geschlosseneHoehe());
    } else if (FState == THorizSplitViewState::hsvsOpened && FDisplayMode == THorizSplitViewDisplayMode::hsvmOverlay &&
               FOverlayPadding) {
        FOverlayPadding->resize(FOverlayPadding->width(), geschlosseneHoehe());
    }
}

void TCustomHorizSplitView::setDisplayMode(THorizSplitViewDisplayMode v)
{
    if (v == FDisplayMode) return;
    FDisplayMode = v;
    const bool unten = FPlacement == THorizSplitViewPlacement::hsvpBottom;
    if (v == THorizSplitViewDisplayMode::hsvmDocked) {
        // FOverlayPadding is a QPointer, so it reads null after the delete.
        delete FOverlayPadding;
        setAlign(this, unten ? TAlign::alBottom : TAlign::alTop);
    } else {
        // The geometry is taken before any alignment change, so the overlay panel keeps its place
        // on screen.
        const QRect gemerkt = geometry();
        if (parentWidget()) {
            // The padding takes over the panel's aligned slot at the closed height, so siblings
            // are laid out as if the panel were closed.
            auto* abstand = new QWidget(parentWidget());
            abstand->resize(width(), geschlosseneHoehe());
            setAlign(abstand, unten ? TAlign::alBottom : TAlign::alTop);
            // Lowered here and the panel raised at the end, so the panel is drawn over its padding
            // and its siblings.
            abstand->lower();
            abstand->show();
            FOverlayPadding = abstand;
        }
        setAlign(this, TAlign::alNone);
        if (parentWidget()) realign(parentWidget());
        if (unten) {
            // A closed bottom panel is moved to the padding's top, which is where the closed strip
            // sits after the realign.
            if (FState == THorizSplitViewState::hsvsClosed && FOverlayPadding)
                setGeometry(gemerkt.x(), FOverlayPadding->y(), gemerkt.width(), gemerkt.height());
            else
                setGeometry(gemerkt);
            setAnchors(this, akLeft | akRight | akBottom);
        } else {
            setGeometry(gemerkt);
            setAnchors(this, akLeft | akTop | akRight);
        }
        raise();
    }
}

void TCustomHorizSplitView::setPlacement(THorizSplitViewPlacement v)
{
    if (v == FPlacement) return;
    FPlacement = v;
    const bool overlay = FDisplayMode == THorizSplitViewDisplayMode::hsvmOverlay;
    if (v == THorizSplitViewPlacement::hsvpBottom) {
        setAlign(this, TAlign::alBottom);
        if (overlay) {
            // Aligning first moves the panel to its new edge; the resulting geometry is then kept
            // while the alignment is dropped again for overlay.
            const QRect g = geometry();
            setAlign(this, TAlign::alNone);
            setGeometry(g);
            setAnchors(this, akLeft | akRight | akBottom);
        }
    } else {
        setAlign(this, TAlign::alTop);
        // Puts the left edge back at 0 after the panel leaves the bottom edge.
        move(0, y());
        if (overlay) {
            const QRect g = geometry();
            setAlign(this, TAlign::alNone);
            setGeometry(g);
            setAnchors(this, akLeft | akTop | akRight);
        }
    }
    // The padding follows the panel to the same edge.
    if (FOverlayPadding)
        setAlign(FOverlayPadding, v == THorizSplitViewPlacement::hsvpBottom ? TAlign::alBottom : TAlign::alTop);
    if (parentWidget()) realign(parentWidget());
}

void TCustomHorizSplitView::ApplyState(THorizSplitViewState s)
{
    // Opening is handled like opened, and any other value closes. FState holds the transitional
    // value while OnOpening or OnClosing handlers run, so State() reports it to them.
    if (s == THorizSplitViewState::hsvsOpened || s == THorizSplitViewState::hsvsOpening) {
        FState = THorizSplitViewState::hsvsOpening;
        emit OnOpening(this);
        FState = THorizSplitViewState::hsvsOpened;
        setzeHoehe(FOpenedHeight);
        emit OnOpened(this);
    } else {
        FState = THorizSplitViewState::hsvsClosing;
        emit OnClosing(this);
        FState = THorizSplitViewState::hsvsClosed;
        setzeHoehe(geschlosseneHoehe());
        emit OnClosed(this);
    }
}

void TCustomHorizSplitView::Open()
{
    // A panel in the opening or closing state still counts as not opened and is driven through
    // ApplyState.
    if (FState != THorizSplitViewState::hsvsOpened) ApplyState(THorizSplitViewState::hsvsOpened);
}

void TCustomHorizSplitView::Close()
{
    if (FState != THorizSplitViewState::hsvsClosed) ApplyState(THorizSplitViewState::hsvsClosed);
}

void TCustomHorizSplitView::ChangeScale(int M, int D)
{
    // A zero divisor leaves everything unchanged.
    if (D == 0) return;
    vcl::ChangeScale(this, M, D);
    // The product is computed in 64 bits and rounded to the nearest integer: M 3, D 2 turns a
    // compact height of 20 into 30 and an opened height of 50 into 75. The compact height is
    // scaled first and clamped to the still unscaled opened height.
    setCompactHeight(int(std::llround(double(qint64(M) * FCompactHeight) / D)));
    setOpenedHeight(int(std::llround(double(qint64(M) * FOpenedHeight) / D)));
}

void TCustomHorizSplitView::KlemmeHoehen()
{
    auto klemme = [this](int& h) {
        // The maximum is checked first, so a value above it is never compared with the minimum.
        if (MaxHeightConstraint > 0 && h > MaxHeightConstraint)
            h = MaxHeightConstraint;
        else if (MinHeightConstraint > 0 && h < MinHeightConstraint)
            h = MinHeightConstraint;
    };
    klemme(FOpenedHeight);
    klemme(FCompactHeight);
}

bool TCustomHorizSplitView::event(QEvent* e)
{
    // When the panel moves to a new parent, its padding moves with it and goes back to the bottom
    // of the z-order.
    if (e->type() == QEvent::ParentChange && FOverlayPadding && parentWidget()) {
        FOverlayPadding->setParent(parentWidget());
        FOverlayPadding->lower();
        FOverlayPadding->show();
    }
    return ThpPanel::event(e);
}

// ---- picture with mouse events ----------------------------------------------------------------------------------

ThpMouseImage::ThpMouseImage(QWidget* parent) : QLabel(parent)
{
    setAutoFillBackground(true);
}

void ThpMouseImage::enterEvent(QEnterEvent* e)
{
    QLabel::enterEvent(e);
    // Disabled pictures report nothing.
    if (isEnabled()) emit OnMouseEnter(this);
}

void ThpMouseImage::leaveEvent(QEvent* e)
{
    QLabel::leaveEvent(e);
    if (isEnabled()) emit OnMouseLeave(this);
}
