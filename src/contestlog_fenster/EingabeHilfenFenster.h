#pragma once
// The helpers of the contest log window's entry line that work on its controls: the clock fill of date and
// time and the highlighting of the captions. The rest of the entry line's helpers are in
// contestlog/EingabeHilfen.h.
#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace eingabehilfen {

// Date and time of the entry from the clock: with datumAuto the date ("dd.mm.yyyy") in the edit and the
// label; with zeitAuto the time ("hh:mm" in the edit, "hh:mm:ss" in the label). Null controls are skipped.
void uhrFuellen(int heute, int jetzt, bool datumAuto, bool zeitAuto, QLineEdit* eDatum, QLabel* lDatum,
                QLineEdit* eZeit, QLabel* lZeit);

// Caption highlighting: every label of the panel with a buddy field turns red when its field is aktiv, and
// teal (black in the newer contest look) otherwise.
void SetRedAktControl(QWidget* panel, QWidget* aktiv, bool contestpv7 = false);

// The widget's palette with the text colour (the window text of every colour group) c, set where it changes (see
// palette::setze).
void setzeTextFarbe(QWidget* w, const QColor& c);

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

// The entry line widened to a panel wider than its design, in the classic contest looks only (nothing with
// contestpv7): for each child of c, edits, group boxes, panels and the multiplier scroll box ("ScrollBoxMulties")
// get their left and width multiplied by faktor (rounded), buttons, images and labels only their left; group
// boxes, panels and that scroll box are treated the same way inside. Check boxes and separator lines stay, and
// so does a control that its container's layout places.
void setzeumaufgross(QWidget* c, double faktor, bool contestpv7 = false);

// The lefts and widths setzeumaufgross changes, recorded from the laid-out line and put back before the line is
// widened again: each widening starts from the design, so resizing the window again and again never adds up the
// rounding of the widths and lefts.
class EntwurfsBreiten
{
public:
    void notiere(QWidget* c);
    void zurueck() const;
    bool leer() const { return m_eintraege.isEmpty(); }

private:
    void notiereIn(QWidget* c);
    struct Eintrag
    {
        QPointer<QWidget> w;
        int links = 0, breite = 0;
        bool mitBreite = false;
    };
    QList<Eintrag> m_eintraege;
};

} // namespace eingabehilfen
