#pragma once
// The joining line: a one-pixel line that centres a caption label vertically on the input control it describes
// and underlines the gap between them.
#include "platform/VclTypes.h"

#include <QPointer>
#include <QWidget>

class TSAPLinie : public QWidget
{
    Q_OBJECT
public:
    explicit TSAPLinie(QWidget* parent = nullptr);

    QWidget* OwnerLeft() const { return FOwnerLeft; }
    void setOwnerLeft(QWidget* w);
    QWidget* OwnerRight() const { return FOwnerRight; }
    void setOwnerRight(QWidget* w);
    TColor PenColor() const { return m_pen; }
    // Places label and line (see the class comment) and repaints.
    void Update();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPointer<QWidget> FOwnerLeft, FOwnerRight;
    TColor m_pen = tcolor(0x02EFEFEF);
};
