#pragma once
// A panel docked to the top or bottom edge of its parent with an opened and a compact height (the settings strip
// of the statistics panel), and a picture control that reports the mouse entering and leaving it.
#include "ui/hpPanel.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

enum class THorizSplitViewDisplayMode : std::uint8_t { hsvmDocked, hsvmOverlay };
enum class THorizSplitViewCloseStyle : std::uint8_t { hsvcCollapse, hsvcCompact };
enum class THorizSplitViewPlacement : std::uint8_t { hsvpTop, hsvpBottom };
enum class THorizSplitViewState : std::uint8_t { hsvsOpened, hsvsOpening, hsvsClosed, hsvsClosing };

class TCustomHorizSplitView : public ThpPanel
{
    Q_OBJECT
public:
    explicit TCustomHorizSplitView(QWidget* parent = nullptr);

    THorizSplitViewCloseStyle CloseStyle() const { return FCloseStyle; }
    void setCloseStyle(THorizSplitViewCloseStyle v);
    int CompactHeight() const { return FCompactHeight; }
    void setCompactHeight(int v);
    THorizSplitViewDisplayMode DisplayMode() const { return FDisplayMode; }
    void setDisplayMode(THorizSplitViewDisplayMode v);
    int OpenedHeight() const { return FOpenedHeight; }
    void setOpenedHeight(int v);
    THorizSplitViewPlacement Placement() const { return FPlacement; }
    void setPlacement(THorizSplitViewPlacement v);
    THorizSplitViewState State() const { return FState; }
    bool Opened() const { return FState == THorizSplitViewState::hsvsOpened; }
    // Height (published): reads the current height, writes the opened height without any clamping.
    int Height() const { return height(); }
    void setHeight(int v);
    // Height constraints (0: none).
    int MinHeightConstraint = 0;
    int MaxHeightConstraint = 0;

    quint16 AnimationStep = 20;
    quint16 AnimationDelay = 15;
    bool UseAnimation = true;
    QTimer* FAnimationTimer = nullptr;
    QTimer* FStartTimer = nullptr;
    QWidget* OverlayPadding() const { return FOverlayPadding; }

    // The state changes at once; opening and closing raise their events before and after.
    virtual void ApplyState(THorizSplitViewState s);
    void Open();
    void Close();
    // VCL's change of scale: position and size, then the compact and the opened height through their writers.
    void ChangeScale(int M, int D);
    // The constrained-resize step: both heights clamped into the height constraints, without side effects.
    void KlemmeHoehen();

signals:
    void OnOpening(QObject* sender);
    void OnOpened(QObject* sender);
    void OnClosing(QObject* sender);
    void OnClosed(QObject* sender);

protected:
    bool event(QEvent* e) override;

private:
    void setzeHoehe(int h);
    int geschlosseneHoehe() const;
    THorizSplitViewCloseStyle FCloseStyle = THorizSplitViewCloseStyle::hsvcCollapse;
    int FCompactHeight = 20;
    THorizSplitViewDisplayMode FDisplayMode = THorizSplitViewDisplayMode::hsvmDocked;
    int FOpenedHeight = 50;
    THorizSplitViewPlacement FPlacement = THorizSplitViewPlacement::hsvpTop;
    QPointer<QWidget> FOverlayPadding;
    THorizSplitViewState FState = THorizSplitViewState::hsvsOpened;
};

class ThpHorizSplitView : public TCustomHorizSplitView
{
    Q_OBJECT
public:
    using TCustomHorizSplitView::TCustomHorizSplitView;
};

class ThpMouseImage : public QLabel
{
    Q_OBJECT
public:
    explicit ThpMouseImage(QWidget* parent = nullptr);
    bool Stretch = false;
    bool Transparent = false;

signals:
    void OnMouseEnter(QObject* sender);
    void OnMouseLeave(QObject* sender);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};
