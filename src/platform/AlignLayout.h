#pragma once
// The docking layout the program's forms are designed with: children aligned top, bottom, left, right or client
// take their place in that order (each group in the order the children were aligned), and the rest keep their
// position, following their anchors when the parent is resized. Scaling a widget tree (ScaleBy) multiplies
// positions, sizes and explicitly set font sizes by M/D.
#include "platform/VclTypes.h"

#include <QLayout>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace vcl {

class AlignLayout : public QLayout
{
    Q_OBJECT
public:
    explicit AlignLayout(QWidget* parent);
    ~AlignLayout() override;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& r) override;

    // Takes the current geometry of every anchored child as the reference of its anchors.
    void captureAnchors();

private:
    struct Entry
    {
        QLayoutItem* item;
        QRect ref;       // geometry when the anchors were captured
        QSize parentRef; // parent size at the same time
        bool captured = false;
    };
    QList<Entry> m_items;
    QSize m_lastSize;
};

// The alignment of a child; setting it other than alNone puts the child under the parent's align layout.
TAlign Align(const QWidget* w);
void setAlign(QWidget* w, TAlign a);
TAnchors Anchors(const QWidget* w);
void setAnchors(QWidget* w, TAnchors a);
// The align layout of a container, made on first use.
AlignLayout* alignLayoutOf(QWidget* parent);
// Lays out a container now (after children changed their size or visibility).
void realign(QWidget* parent);

// VCL's ScaleBy: w's own width and height and the position, size and explicitly set font of every descendant
// are multiplied by M/D (rounded half away from zero).
void ScaleBy(QWidget* w, int M, int D);
// VCL's ChangeScale of one control: its position and size (and font when set explicitly), then its children.
void ChangeScale(QWidget* w, int M, int D);

} // namespace vcl
