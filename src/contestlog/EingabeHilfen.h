#pragma once
// Helpers of the contest log window's entry line: the call key filter, the QSL-send toggle, the band-plan check
// of the frequency, the look of a multiplier by its state, and the geometry rules of the window's layout. The
// helpers that work on the window's controls (the clock fill of date and time, the highlighting of captions)
// are in contestlog_fenster/EingabeHilfenFenster.h.
#include <QChar>
#include <QColor>
#include <QString>
#include <functional>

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

// The band-plan check of the entry's frequency (text of the frequency edit in MHz; not a number counts as 0):
// false when the frequency lies in a segment the contest's rules keep free for the mode, or, in an ordinary
// contest, outside the contest segment of 160 m, 80 m and 20 m in CW and of 80 m and 20 m in SSB.
bool FreqImBandplan(QChar typ, const QString& freqText, const QString& aktMode, QChar aktBand);

// How a multiplier of the entry line looks: by its state (2 the log has it, 1 new with this entry, 0 none),
// by the underline switch "unterstrichen" and by the contest type (types H, k and p draw nothing bold). A
// transparent look has no background colour of its own.
struct MultiStil
{
    QColor schrift;
    QColor hintergrund;
    bool transparent = true;
    bool fett = false;
    bool unterstrichen = false;
};
// leer: the empty cell ".". kontrast (the newer contest look): the grey and the underlined looks take this
// colour for their text.
MultiStil multiStil(int zustand, bool unterstreichen, QChar typ, bool leer = false, const QColor& kontrast = QColor());

// The vertical layout of the window's main panel for a height: the menu entry's and the score panel's tops
// and the top and height of the log panel. h(x) converts design units into screen units.
struct HauptLayout
{
    int menueTop = 0, auswertungTop = 0, logTop = 0, logHoehe = 0, menueHoehe = 0;
};
HauptLayout hauptLayout(int panelHoehe, int clientHoehe, const std::function<int(int)>& h);

// The bar of the list's buttons in the newer layout: when the delete button would end beyond the bar, the
// change button stands alone as "Aktion" with a pop-up menu of both actions.
struct LogKnopfLeiste
{
    bool kompakt = false;
    QString aendernText;
    int aendernLinks = 0, aendernBreite = 0;
    bool loeschenSichtbar = true;
};
// x(v) converts design units; loeschenRechts is the right edge of the delete button in the normal arrangement.
LogKnopfLeiste logKnopfLeiste(int leistenBreite, int loeschenRechts, const std::function<int(int)>& x);

} // namespace eingabehilfen

// A one- or two-digit serial number part is written with three digits (as when a QSO is saved); anything
// else stays as typed.
QString nummerDreistellig(const QString& teil);
// Report kinds that carry a serial number part (sent or received number, number on band).
bool istNummerArt(int k);
