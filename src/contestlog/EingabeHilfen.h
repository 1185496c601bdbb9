#pragma once
// Helpers of the contest log window's entry line: the call key filter, the QSL-send toggle, the clock fill
// of date and time, and the highlighting of the caption of the field that has the focus.
#include <QChar>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace eingabehilfen {

// The call edits' key filter. Normal: the key is typed as it is. Ersetzt: text holds what is typed instead
// ("0" becomes "Ø" when the edit and the settings ask for the slashed zero). Enter: "#" in the call edit,
// text is the call with "/p" appended (unless it carries a portable suffix already) and the entry goes on as
// after Enter.
enum class CallTaste { Normal, Ersetzt, Enter };
CallTaste CallKeyPress(QString& text, QChar key, bool mitNull, bool istECall);

// The QSL-send toggle: "J", "S", "Y" (either case) become "N", anything else "Y"; the caption of the label.
QString lQSLsClick(QChar& aktqsls);
// The caption of the QSL-send label for a flag (#0, blank, "N" or "n": no).
QString qslCaption(QChar qsls);

// Date and time of the entry from the clock: with datumAuto the date ("dd.mm.yyyy") in the edit and the
// label; with zeitAuto the time ("hh:mm" in the edit, "hh:mm:ss" in the label). Null controls are skipped.
void uhrFuellen(int heute, int jetzt, bool datumAuto, bool zeitAuto, QLineEdit* eDatum, QLabel* lDatum, QLineEdit* eZeit, QLabel* lZeit);

// Caption highlighting: every label of the panel with a buddy field turns red when its field is aktiv, and
// teal (black in the newer contest look) otherwise.
void SetRedAktControl(QWidget* panel, QWidget* aktiv, bool contestpv7 = false);

} // namespace eingabehilfen
