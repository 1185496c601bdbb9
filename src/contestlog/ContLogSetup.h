#pragma once
// The per-contest set-up of the contest log window as data: which entry fields a contest shows, how they are
// captioned, in which order the cursor visits them, the band and mode lists with their buttons, the current
// band and mode, and the score captions. The window applies it to its controls; the entry logic reads the same
// data without a window.
#include "contest/ContestRec.h"
#include "contestlog/EntryFeld.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class TContestKopf;

// A period of the contest is current when today's date lies between its first and its last day (an empty last
// day means the first day) and the time lies within [zeitvon, zeitbis). heute is a day number, jetzt seconds
// since midnight (both UTC).
bool periodeAktuell(const TBandBisZeit& p, int heute, int jetzt);

// What a pass of the set-up reads besides the rules record.
struct ContLogSetupEingaben
{
    QChar typ;        // contest type code of the header
    QString kopfName; // header name
    QString eigCall;  // own call of the current project
    bool datumAuto = false, zeitAuto = false;
    int lastBand = 0, lastMode = 0; // 1-based indices into BandArray and ModeArray of the last band and mode
    bool bandAuto = false;          // choose the band by contest period
    bool rstsVorgeben = true, rstrVorgeben = true, showRSTs = false;
    bool pv7 = false, contestpv7 = false;
    int heuteUTC = 0, jetztUTC = 0;         // day number and seconds since midnight
    std::function<QString(QChar)> bandName; // band code -> band name
    // Fills the inputs from a header (and the header extension's stdshowRSTs).
    void ausKopf(const TContestKopf& k, bool stdshowRSTs);
    // The entry mode of the newer look (pv7): 1 live entry (reports and further sent fields fixed, date and
    // time from the clock), 2 entering QSOs afterwards (all of them typed, the clock stays out); 0 and other
    // values keep the header's own settings, as does the classic look.
    void eingabeModusAnwenden(int modus);
};

// What the set-up says about one entry field: its edit, its caption, and the read-only value that stands in the
// edit's place where the value is not typed (the reports, the exchange, the date and the time; the other fields
// have none and keep false).
struct ContLogFeld
{
    bool edit = false;
    bool caption = false;
    bool wert = false;
    // The caption's text where the set-up writes one (the reports and the exchange fields); nullopt: the window's
    // own caption stays.
    std::optional<QString> captionText;
    // The field's number in the cursor order (0: not numbered).
    int tag = 0;
};

struct ContLogSetup
{
    QString fensterCaption;
    QString enterStr;
    // Band and mode lists in array order; the band codes beside their names.
    QList<QChar> bandCodes;
    QStringList bandNamen;
    QStringList modes;
    bool bandButton = false, modeButton = false;           // buttons shown (2 or more entries)
    QString bandButtonCaption, modeButtonCaption;          // "Band"/"Mode", or "Bandwechsel"/"Modewechsel"
    bool bandButtonBreit = false, modeButtonBreit = false; // exactly two entries: 2.5 times as wide
    QChar aktBand;
    QString aktMode;
    bool emodeSichtbar = false;
    bool zeitauto = false, datumauto = false;
    // The entry fields: edit, caption and read-only value shown, caption texts, numbers in the cursor order.
    std::array<ContLogFeld, kEntryFelder> felder{};
    // The caption over the sent exchange fields while they are not typed ("DOK / lfd.Nr. ") and whether it shows.
    QString sendeCaption;
    bool sendeCaptionSichtbar = false;
    // The partner's name from the call data, shown while the name and QTH fields are switched off.
    bool callnameSichtbar = false;
    // The entry edits in the order the cursor visits them.
    QList<EntryFeld> tabFolge;
    QString leqso, lemulti, lePunkte;

    ContLogFeld& feld(EntryFeld f) { return felder[size_t(f)]; }
    const ContLogFeld& feld(EntryFeld f) const { return felder[size_t(f)]; }
    // Whether the edit of a field shows.
    bool zeigt(EntryFeld f) const { return feld(f).edit; }
    // The caption text the set-up writes for a field (empty when it writes none).
    QString caption(EntryFeld f) const { return feld(f).captionText.value_or(QString()); }
    // The name/QTH switch of the operator: the QTH edit toggles; the name, QTH and frequency edits and their
    // captions follow it; the partner's name from the call data shows the opposite.
    void nameQthUmschalten();
};

// The caption the exchange field kind art gets in a contest of type code (empty text: the labels hold one
// blank); false for kinds that the caption table does not name.
bool feldCaptionAusArt(int art, QChar code, QString& text);

// The set-up pass over a rules record.
ContLogSetup berechneContLogSetup(const TContestRec& r, const ContLogSetupEingaben& e);

// The last band and mode indices a closing window stores: the last index whose entry equals the current band
// (mode); without a match the old value stays.
void letzteBandModeIndizes(const TContestRec& r, QChar aktBand, const QString& aktMode, uint8_t& bandIndex,
                           uint8_t& modeIndex);

// The columns of the entry line in the newer contest look, left edges in design units: x[1] the call, x[2] to
// x[5] the received report and fields 2 to 4, x[6] to x[9] the sent report and fields 2 to 4. Without the QTH
// field the sent columns move left behind the last received field in use.
struct Pv7Spalten
{
    int x[10] = {};
};
Pv7Spalten pv7Spalten(bool qthSichtbar, bool feld2, bool feld3, bool feld4);

// The multiplier grid of the newer contest look. The cell width of a contest: 3 columns of the character grid
// (4 for the types H, k and p, 5 with multiplier kind 10), kept between half and the whole of 100 design units
// at the content scale, plus 4.
int multiZellBreite(QChar typ, bool mitArt10, double scale);
// Columns over a client width: as many whole cells as fit (at least one); the last column takes the rest of the
// width less one pixel per column for the grid lines; rows enough for 1000 cells.
struct MultiGitter
{
    int spalten = 1, letzteBreite = 0, zeilen = 0;
};
MultiGitter multiGitter(int clientBreite, int zelle);
