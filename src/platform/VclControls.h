#pragma once
// Control properties the forms are designed around and Qt lacks as such: a control's own colour (kept as the
// exact TColor value it was given), its font colour, ParentFont, the place in the tab order among its siblings,
// components owned by a control other than a form, the bevel line and the focusable static text.
#include "platform/VclTypes.h"

#include <QFrame>
#include <QLabel>
#include <QList>

namespace vcl {

// The colour a control was given (property), else the palette's window colour.
TColor Color(const QWidget* w);
// Gives the control its own colour: stored as given, painted as its RGB value (system colours resolved).
void setColor(QWidget* w, TColor c);
// Font colour: the palette's window text (and button text and text) colour.
TColor FontColor(const QWidget* w);
void setFontColor(QWidget* w, TColor c);
// ParentFont: true while the control takes its parent's font (no font of its own was set).
bool ParentFont(const QWidget* w);
void setParentFont(QWidget* w, bool b);

// The control's place in the tab order among the children of its parent (0 = first).
int TabOrder(const QWidget* w);
void setTabOrder(QWidget* w, int pos);

// Components owned by a control (for a form: its Components()); o is added last.
void InsertOwned(QObject* owner, QObject* o);
QList<QObject*> OwnedComponents(const QObject* owner);

// A bevel: a sunken line or frame drawn in the two system 3D colours.
enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
class TBevel : public QWidget
{
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent = nullptr);
    TBevelShape Shape = TBevelShape::bsTopLine;
    bool Lowered = true;

protected:
    void paintEvent(QPaintEvent*) override;
};

// A static text: a label with a window of its own that can take the focus, so screen readers read it.
class TStaticText : public QLabel
{
    Q_OBJECT
public:
    explicit TStaticText(QWidget* parent = nullptr);
};

} // namespace vcl
