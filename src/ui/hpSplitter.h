#pragma once
// The splitter of the forms: a thin bar in the docking layout that resizes the control aligned to the same edge
// just before it, keeping that control and the client-aligned one at least MinSize wide (or high).
#include "platform/AlignLayout.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class ThpPanel;

class ThpSplitter : public QWidget
{
    Q_OBJECT
public:
    // align: the edge the splitter and its neighbour are aligned to (left, right, top or bottom).
    explicit ThpSplitter(QWidget* parent = nullptr, vcl::TAlign align = vcl::TAlign::alLeft);

    int MinSize = 30;
    // Grip panels and the hover mode: never created or switched on in this program.
    QPointer<QWidget> p1, p2;
    QPointer<QWidget> panel1; // the client-aligned control beside the splitter
    QPointer<QWidget> panel2; // the control aligned to the splitter's edge that it resizes
    QTimer* Timer = nullptr;
    bool MitMuster_b = false;
    bool Aktiv = false;

    // The control the splitter resizes (aligned to the same edge, directly before it), or none.
    QWidget* Nachbar() const;
    // Moves the splitter by delta pixels along its axis (as a drag does); answers the size given to the neighbour.
    int Verschiebe(int delta);

signals:
    void OnMoved(QObject* sender);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool waagerecht() const; // top or bottom: the splitter moves up and down
    QPoint m_start;
    int m_startGroesse = -1;
};
