#pragma once
// The evaluation of a contest log: the party contests' chart of scoring QSOs per length of membership, the
// 'W' contest's chart of QSOs and multipliers per hour over its 24 hours, and the search for the hour with the
// most points. Pure functions over the QSOs' few fields; the drawing is a list of rectangles and texts in the
// chart's pixel coordinates that a window paints as it stands.
#include "logdb/ContestRecords.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace auswertung {

// What the charts and the search read of one QSO.
struct QSOKurz
{
    int32_t datum = -1; // day number
    int32_t zeit = -1;  // seconds since midnight, UTC
    int pkt = 0;
    QString rstr;   // the received exchange as one text
    QString cmulti; // the multiplier text (empty: no multiplier)
};
QSOKurz kurz(const TContLog& q);

// ---- party chart ---------------------------------------------------------------------------------------------

// Steps of the membership ages: 1, 5 or 10 years per bar.
enum class Schritt { Eins = 1, Fuenf = 5, Zehn = 10 };
// The bar of one received exchange: characters 4 and 5 are the age ("XX" counts 1; leading digits are read,
// none give 0); 90 and more share the last bar. -1: a negative age, which has no bar and is not counted.
int partyIndex(const QString& rstr, Schritt s);
// Scoring QSOs (points above 0) per bar 0..90.
std::array<int, 91> partyZaehler(const QList<QSOKurz>& qsos, Schritt s);

// ---- hour chart ----------------------------------------------------------------------------------------------

// Slot 1 is 15:00-15:59 UTC of the start day, slot 24 14:00-14:59 UTC of the next day (index 0 unused).
struct StundenZaehlung
{
    std::array<int, 25> qso{};
    std::array<int, 25> multi{};
    int vorBeginn = 0;     // QSOs before 15:00 of the start day
    bool nachEnde = false; // one or more QSOs after the 24 hours
};
// The slot of a QSO by its date and hour against the start day; below 1: before the start, above 24: after.
int stundenSlot(int32_t datum, int32_t zeit, int32_t datumVon);
StundenZaehlung stundenZaehler(const QList<QSOKurz>& qsos, int32_t datumVon);

// ---- common chart parts --------------------------------------------------------------------------------------

// The y scale of a largest counter: 0 for none, else at least 10 and a multiple of 10.
int skala(int groessterZaehler);
// Top edge of a bar of value n on scale s (the axis is at y = 250, the plot area starts at y = 50).
int balkenTop(int s, int n);
// The values of the y axis labels from the top (i = 10) down, each with its y position.
struct YMarke
{
    int wert = 0;
    int y = 0;
};
std::vector<YMarke> yMarken(int s);

// One element of a chart: a filled rectangle or a text (left-aligned at its rectangle's top left, or right-aligned
// in its rectangle when rechts is set).
struct Element
{
    enum class Art { Rechteck, Text };
    Art art = Art::Rechteck;
    QRect r;
    QColor farbe;
    QString text;
    bool fett = false;
    bool rechts = false;
};
struct Bild
{
    QString titel; // the window caption
    std::vector<Element> elemente;
};
Bild partyBild(const std::array<int, 91>& zaehler, Schritt s);
// start: the start day's number (the date labels under the axis).
Bild stundenBild(const StundenZaehlung& z, int32_t datumVon);
// The warnings after counting the hours, in this order; empty when every QSO lies within the 24 hours.
QStringList stundenWarnungen(const StundenZaehlung& z);

// ---- best hour -----------------------------------------------------------------------------------------------

// The 541 one-hour windows from 08:00:00-08:59:59 to 17:00:00-17:59:59 in steps of one minute; the points of
// a window are those of every QSO whose time (of any day) lies within it. The best is the earliest window with
// the most points; with no points at all the proposal is 00:00:00-00:59:59.
struct BesteStunde
{
    int bestStart = 0;
    int bestPunkte = 0;
    std::vector<int> fensterPunkte; // 541 windows
    static constexpr int kFenster = 541;
    static int fensterStart(int i) { return 8 * 3600 + i * 60; }
};
BesteStunde sucheBesteStunde(const QList<QSOKurz>& qsos);
// "hh:mm:ss"
QString zeitText(int sekunden);
// A typed time "hh:mm" or "hh:mm:ss" as "hh:mm:ss" (an end typed without seconds ends at :59); empty when the
// text is no time of day.
QString zeitEingabe(const QString& text, bool ende);
// One line of the decision aid: "hh:mm:ss -> hh:mm:ss = points".
QString fensterZeile(int start, int punkte);

} // namespace auswertung
