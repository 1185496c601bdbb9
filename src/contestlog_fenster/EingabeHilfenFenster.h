#pragma once
// The helpers of the contest log window's entry line that work on its controls: the clock fill of date and
// time and the highlighting of the captions. The rest of the entry line's helpers are in
// contestlog/EingabeHilfen.h.
#include <QColor>

class QLabel;
class QLineEdit;
class QWidget;

namespace eingabehilfen {

// Date and time of the entry from the clock: with datumAuto the date ("dd.mm.yyyy") in the edit and the
// label; with zeitAuto the time ("hh:mm" in the edit, "hh:mm:ss" in the label). Null controls are skipped.
void uhrFuellen(int heute, int jetzt, bool datumAuto, bool zeitAuto, QLineEdit* eDatum, QLabel* lDatum,
                QLineEdit* eZeit, QLabel* lZeit);

// Caption highlighting: every label of the panel with a buddy field turns red when its field is aktiv, and
// teal (black in the newer contest look) otherwise.
void SetRedAktControl(QWidget* panel, QWidget* aktiv, bool contestpv7 = false);

// Mouse-over highlighting of the captions. Reseteffekte: every red or maroon caption whose field is not the
// active control goes back to the rest colour. SetMaroonMouseControl: the mouse over a field turns its captions
// maroon (not when the field is the active control). SetMaroonMouseLabel: the mouse over a caption turns it
// maroon (not when its field is the active control).
void Reseteffekte(QWidget* panel, QWidget* aktiv, bool contestpv7 = false);
void SetMaroonMouseControl(QWidget* panel, QWidget* aktiv, QWidget* feld, bool contestpv7 = false);
void SetMaroonMouseLabel(QWidget* panel, QWidget* aktiv, QLabel* label, bool contestpv7 = false);
// The newer contest look: the mouse enters a field or a caption (the caption turns maroon unless red, every
// other maroon caption gets the contrast colour) or leaves it (the caption, unless red, gets the contrast colour).
void SetLabelColorMouseEnter(QWidget* panel, QLabel* label, const QColor& kontrast);
void SetLabelColorMouseLeave(QLabel* label, const QColor& kontrast);

} // namespace eingabehilfen
