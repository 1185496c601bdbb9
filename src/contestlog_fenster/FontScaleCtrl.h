#pragma once
// Scaling of the contest log window: the content scale in percent stepped by the font-size buttons, and the
// font size and size factor the entry line takes from it.
#include <cstdint>

struct ToSetupLayout;

namespace fontscale {

// One press of the enlarge (groesser) or reduce button: x 1.2 or / 1.2, rounded to nearest with halves to
// even; a scale of 0 counts as 100. From 100: 120, 144, 173, 208 and 83, 69, 58, 48.
int naechsteSkala(int contScalei, bool groesser);
// The press applied to the layout settings: with none of the three scale switches set the scale starts at
// 100 and the switch for the entry fields is turned on.
void skaliereLayout(ToSetupLayout& l, bool groesser);
// The font size of the entry line at a content scale (base size 10).
int getFSize(int contScalei, int basis = 10);
// The size factor of a font size: 0.08 per point above 10.
double getAfaktor(int fsize);
// The frame colours of the enlarge and reduce buttons (65280 green when the scale is above / below 100).
uint32_t rahmenGroesser(int contScalei);
uint32_t rahmenKleiner(int contScalei);

} // namespace fontscale

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class ThpForm;

// Controls the restore and scale walks leave out: skipped ones (and their children), ones whose top stays.
struct FontScaleAusnahmen
{
    QList<const QWidget*> ausser;
    QList<const QWidget*> topausser;
    bool ausserohnename = false;
};

// Moves controls of one panel to the right where a grown neighbour reaches into them: controls side by side (their
// heights overlap) keep at least abstand pixels between them. Controls that stood at the same left stay in one
// column (they move together), and a control never moves left of where it was laid out. A shift of an earlier call
// is taken back first, so that a smaller scale brings the controls back. For the look whose scaling keeps the lefts:
// the fonts grow, the captions and values beside them move apart.
// The shifts of the earlier calls are kept in marken, which the caller keeps with the controls: per control the
// shift and the left it was put at (a control that was destroyed since has no shift, also where a new one takes its
// address).
struct RueckMarke
{
    QPointer<QWidget> control;
    int verschoben = 0;
    int gesetzt = 0;
};
using RueckMarken = QHash<const QWidget*, RueckMarke>;
void rueckeAuseinander(const QList<QWidget*>& controls, int abstand, RueckMarken& marken);

// Records the geometry and font sizes of the controls inside a panel once, in design units, and later restores
// that state or multiplies the current state. One entry per control: "-name;top;height;left;width;font size"
// for labels and edits, "-name;top;height;left;width;" for the others; the list is sorted.
class TFontScaleCtrl
{
public:
    explicit TFontScaleCtrl(ThpForm* LEContestForm) : form(LEContestForm) {}
    bool notiert() const { return !tsorigpos.isEmpty(); }
    void reinit() { tsorigpos.clear(); }
    const QStringList& eintraege() const { return tsorigpos; }

    // Notes the unscaled place, size and font size of every control in c, but for the exceptions' controls and
    // what they hold (the reset and the scaling pass them by).
    void NotiereEinWC(QWidget* c, const FontScaleAusnahmen& a = {});
    void ResetEinWC(QWidget* c, bool MitFontSize, bool MitLeftWidth, const FontScaleAusnahmen& a = {});
    // a = 1 + afaktor scales tops, heights and (with MitFontSize) font sizes; w = 1 + wfaktor lefts and widths.
    void SetEinWC(QWidget* c, double afaktor, double wfaktor, bool MitFontSize, bool MitLeftWidth,
                  const FontScaleAusnahmen& a = {});
    // True unless the control's recorded height equals its current one.
    bool getGeaendert(const QWidget* c) const;

private:
    QStringList eintrag(const QWidget* w) const;
    void notiere(QWidget* c, const FontScaleAusnahmen& a);
    template <class F> void gehe(QWidget* c, const FontScaleAusnahmen& a, F f);
    int wert(int px, bool schrift) const;
    int screen(int wert, bool schrift) const;

    ThpForm* form = nullptr;
    QStringList tsorigpos;
};
