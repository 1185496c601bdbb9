// The evaluation of a contest log: the membership-age chart, the hour chart, their scale and geometry, and the
// best-hour search.
#include "contestlog/Auswertung.h"

#include <gtest/gtest.h>

using namespace auswertung;

namespace {

// Every QSO from qso() falls on this day unless another is given, and the hour tests count days as
// kStart plus or minus whole days.
constexpr int kStart = 155000; // the start day's number
// Seconds since midnight, with no range check: hms(8, 59, 59) is 32399 and hms(15, 0) is 54000.
int hms(int h, int m, int s = 0)
{
    return h * 3600 + m * 60 + s;
}
// Builds the short QSO record the evaluation reads: pkt is the points, rstr the received text
// (taken as Latin-1), datum the day number, zeit the seconds of the day and cmulti the multiplier.
// The defaults are the start day at 16:00 with no multiplier.
QSOKurz qso(int pkt, const char* rstr, int datum = kStart, int zeit = hms(16, 0), const char* multi = "")
{
    QSOKurz q;
    q.pkt = pkt;
    q.rstr = QString::fromLatin1(rstr);
    q.datum = datum;
    q.zeit = zeit;
    q.cmulti = QString::fromLatin1(multi);
    return q;
}

// The expected index is the age read from the two characters after "599", rounded down to the
// step: "59937" gives 37 with Eins and 30 with Zehn. The odd inputs are pinned case by case:
// "599XX" gives 1, "599AB" and "599" give 0, and "599-5" gives -1.
TEST(AuswertungParty, AgeBarsByStep)
{
    const struct
    {
        const char* rstr;
        Schritt s;
        int index;
    } faelle[] = {
        {"59905", Schritt::Fuenf, 5},  {"59907", Schritt::Fuenf, 5},  {"59909", Schritt::Fuenf, 5},
        {"59989", Schritt::Fuenf, 85}, {"59993", Schritt::Fuenf, 90}, {"59937", Schritt::Eins, 37},
        {"59937", Schritt::Zehn, 30},  {"599XX", Schritt::Zehn, 1},   {"599XX", Schritt::Eins, 1},
        {"5997A", Schritt::Eins, 7},   {"599AB", Schritt::Eins, 0},   {"599", Schritt::Eins, 0},
        {"599 4", Schritt::Eins, 4},   {"59999", Schritt::Eins, 90},  {"599-5", Schritt::Eins, -1},
        {"599-0", Schritt::Eins, 0},   {"59990", Schritt::Zehn, 90},  {"59989", Schritt::Zehn, 80},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(partyIndex(QString::fromLatin1(f.rstr), f.s), f.index) << f.rstr << " " << int(f.s);
}

// Only QSOs with points above zero and an index of zero or more are counted. "599XX" with 3 points
// still lands in bar 1.
TEST(AuswertungParty, OnlyScoringQSOsWithAnAgeCount)
{
    const QList<QSOKurz> qsos = {qso(1, "59905"), qso(2, "59907"), qso(0, "59905"),
                                 qso(3, "599XX"), qso(1, "599-5"), qso(1, "59993")};
    const auto z = partyZaehler(qsos, Schritt::Fuenf);
    EXPECT_EQ(z[5], 2);
    EXPECT_EQ(z[1], 1);
    EXPECT_EQ(z[90], 1);
    int summe = 0;
    for (int n : z)
        summe += n;
    EXPECT_EQ(summe, 4); // the 0-point QSO and the negative age are not counted
}

// skala rounds the maximum up to the next multiple of ten (23 to 30, 41 to 50), and 0 stays 0.
// yMarken then gives ten labels from the scale down in tenths.
TEST(AuswertungSkala, ScaleAndLabels)
{
    const struct
    {
        int m, s;
        std::vector<int> werte;
    } faelle[] = {
        {0, 0, {}},
        {7, 10, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {10, 10, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {23, 30, {30, 27, 24, 21, 18, 15, 12, 9, 6, 3}},
        {40, 40, {40, 36, 32, 28, 24, 20, 16, 12, 8, 4}},
        {41, 50, {50, 45, 40, 35, 30, 25, 20, 15, 10, 5}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(skala(f.m), f.s) << f.m;
        // A scale of 0 has no labels to check.
        if (f.s == 0) continue;
        std::vector<int> werte;
        for (const YMarke& y : yMarken(f.s))
            werte.push_back(y.wert);
        EXPECT_EQ(werte, f.werte) << f.m;
        EXPECT_EQ(yMarken(f.s).front().y, 45); // the top label at 245 - 200
    }
    EXPECT_EQ(balkenTop(10, 10), 50);
    EXPECT_EQ(balkenTop(10, 0), 250);
    // The bar top is 50 plus the unused part of the scale over 200 pixels. For a value of 23 on a
    // scale of 30, (30 - 23) * 200 / 30 is 46, so the top is at 96, and an empty bar sits at the
    // baseline of 250.
    EXPECT_EQ(balkenTop(30, 23), 50 + 7 * 200 / 30);
}

// A slot is the number of whole hours since 14:00 on the start day. Slot 0 is before the contest,
// 1 to 24 are inside it, 25 and up are after it, and the day before gives negative slots (23:00
// gives -15).
TEST(AuswertungStunden, SlotsFromTheStartDayAndHour)
{
    const struct
    {
        int tag, zeit, slot;
    } faelle[] = {
        {0, hms(14, 59, 59), 0},                                            // before the start
        {0, hms(15, 0), 1},       {0, hms(23, 10), 9}, {1, hms(0, 30), 10}, // label 0
        {1, hms(14, 59, 59), 24}, {1, hms(15, 0), 25},                      // after the end
        {-1, hms(23, 0), -15},    {2, hms(0, 0), 34},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(stundenSlot(kStart + f.tag, f.zeit, kStart), f.slot) << f.tag << " " << f.zeit;
}

// The 14:59:59 QSO counts only in vorBeginn, and the one two days later falls in slot 35, which
// sets nachEnde. A multiplier is counted in its hour only when cmulti is not empty.
TEST(AuswertungStunden, CountsAndWarnings)
{
    const QList<QSOKurz> qsos = {qso(1, "", kStart, hms(14, 59, 59)), qso(1, "", kStart, hms(15, 10), "M1"),
                                 qso(1, "", kStart, hms(15, 20)),     qso(1, "", kStart, hms(23, 10), "M2"),
                                 qso(1, "", kStart + 1, hms(0, 30)),  qso(1, "", kStart + 2, hms(1, 0))};
    const StundenZaehlung z = stundenZaehler(qsos, kStart);
    EXPECT_EQ(z.qso[1], 2);
    EXPECT_EQ(z.multi[1], 1);
    EXPECT_EQ(z.qso[9], 1);
    EXPECT_EQ(z.multi[9], 1);
    EXPECT_EQ(z.qso[10], 1);
    EXPECT_EQ(z.vorBeginn, 1);
    EXPECT_TRUE(z.nachEnde);
    // The before-start warning comes first and carries the count; the after-end warning follows.
    const QStringList w = stundenWarnungen(z);
    ASSERT_EQ(w.size(), 2);
    EXPECT_EQ(w[0],
              QStringLiteral("1 QSO wurden vor Beginn des Contestes geführt und werden deshalb nicht angezeigt!"));
    EXPECT_TRUE(w[1].startsWith(QStringLiteral("Ein oder mehrere QSO wurden nach Ende")));
}

TEST(AuswertungStunden, SameHourNextDayIsAfterTheEnd)
{
    // 16:10 on the start day and 16:30 on the next day: the second is 24 hours later, after the contest, and
    // does not fall into the first one's slot.
    const StundenZaehlung z =
        stundenZaehler({qso(1, "", kStart, hms(16, 10)), qso(1, "", kStart + 1, hms(16, 30))}, kStart);
    // 16:10 on the start day is slot 2.
    EXPECT_EQ(z.qso[2], 1);
    EXPECT_TRUE(z.nachEnde);
    // A QSO inside the contest hours gives no warning at all.
    EXPECT_TRUE(stundenWarnungen(stundenZaehler({qso(1, "", kStart, hms(16, 10))}, kStart)).isEmpty());
}

// Counts the elements of one kind and colour, so a test can tell bars apart by colour.
int anzahl(const Bild& b, Element::Art art, const QColor& c)
{
    return int(std::count_if(b.elemente.begin(), b.elemente.end(),
                             [&](const Element& e) { return e.art == art && e.farbe == c; }));
}
// Returns the first text element with exactly this text, or nullptr. The ASSERT_TRUE checks that
// precede the dereferences rely on this.
const Element* textMit(const Bild& b, const QString& t)
{
    for (const Element& e : b.elemente)
        if (e.art == Element::Art::Text && e.text == t) return &e;
    return nullptr;
}

TEST(AuswertungBild, PartyChartGeometry)
{
    // Indices 0 to 90: 90 is the "90 und mehr" bar.
    std::array<int, 91> z{};
    z[5] = 7;
    z[90] = 2;
    const Bild b = partyBild(z, Schritt::Fuenf);
    EXPECT_EQ(b.titel, QStringLiteral("Übersicht"));
    ASSERT_TRUE(textMit(b, QStringLiteral("Anzahl QSO pro Alter der DARC-Mitgliedschaft (5-Jahres-Schritte)")));
    ASSERT_TRUE(textMit(b, QStringLiteral("85-89")));
    ASSERT_TRUE(textMit(b, QStringLiteral("90 und mehr")));
    // Label positions alternate in height: bin 5 starts at (60, 265) and bin 10 at (85, 275).
    EXPECT_EQ(textMit(b, QStringLiteral("10-14"))->r.topLeft(), QPoint(85, 275));
    EXPECT_EQ(textMit(b, QStringLiteral("5-9"))->r.topLeft(), QPoint(60, 265));
    // Two blue bars: the one of 7 reaches the top of the scale 10 minus 3 tenths, 15 wide at 5 * 5 + 42.
    ASSERT_EQ(anzahl(b, Element::Art::Rechteck, QColor(0, 0, 255)), 2);
    const auto bar = std::find_if(b.elemente.begin(), b.elemente.end(),
                                  [](const Element& e) { return e.farbe == QColor(0, 0, 255) && e.r.x() == 67; });
    ASSERT_NE(bar, b.elemente.end());
    // The height is 7 * 200 / 10 = 140 and the top is 50 + 3 * 200 / 10 = 110; x 67 is 5 * 5 + 42.
    EXPECT_EQ(bar->r, QRect(67, 110, 15, 140));
    EXPECT_FALSE(textMit(b, QStringLiteral("keine gültigen QSO im Log")));

    // All-zero counts draw only the notice: no bars and no right-aligned scale labels.
    const Bild leer = partyBild({}, Schritt::Eins);
    EXPECT_TRUE(textMit(leer, QStringLiteral("keine gültigen QSO im Log")));
    EXPECT_EQ(anzahl(leer, Element::Art::Rechteck, QColor(0, 0, 255)), 0);
    EXPECT_TRUE(std::none_of(leer.elemente.begin(), leer.elemente.end(),
                             [](const Element& e) { return e.rechts; })); // no y labels without bars
}

TEST(AuswertungBild, HourChartGeometry)
{
    StundenZaehlung z;
    // A maximum of 23 QSOs gives a scale of 30, and the multiplier bar uses that same scale.
    z.qso[1] = 23;
    z.multi[1] = 4;
    z.qso[10] = 3;
    const Bild b = stundenBild(z, kStart);
    EXPECT_EQ(b.titel, QStringLiteral("Auswertung / Contest-Strategie"));
    EXPECT_EQ(anzahl(b, Element::Art::Rechteck, QColor(0, 0, 255)), 2);
    EXPECT_EQ(anzahl(b, Element::Art::Rechteck, QColor(255, 0, 0)), 1);
    for (const Element& e : b.elemente)
        if (e.farbe == QColor(255, 0, 0) && e.art == Element::Art::Rechteck) {
            // The multiplier bar stands right of the QSO bar of its hour, on the QSO scale 30.
            EXPECT_EQ(e.r, QRect(62, balkenTop(30, 4), 6, 250 - balkenTop(30, 4)));
        }
    ASSERT_TRUE(textMit(b, QStringLiteral("30")));
    // Hour labels are the hour of the day: slot 10 is 00:00 and slot 1 is 15:00.
    ASSERT_TRUE(textMit(b, QStringLiteral("0")));  // the hour label of slot 10
    ASSERT_TRUE(textMit(b, QStringLiteral("15"))); // slot 1
    EXPECT_TRUE(textMit(stundenBild({}, kStart), QStringLiteral("keine QSO im Contestzeitraum")));
}

// The windows are one hour long and start each minute from 08:00 to 17:00, which makes 541 of
// them. Points from different days add up by time of day, and a tie keeps the earliest window. In
// "the most points", 13:20 minus 59 minutes gives 12:21, the first start that still holds 12:30.
// With no points, bestStart stays 0 and not 08:00.
TEST(AuswertungBesteStunde, Windows)
{
    const struct
    {
        const char* name;
        QList<QSOKurz> qsos;
        int start, punkte;
    } faelle[] = {
        {"none", {}, 0, 0},
        {"only zero points", {qso(0, "", kStart, hms(9, 0))}, 0, 0},
        {"before 08:00 and at 18:00", {qso(5, "", kStart, hms(7, 59, 59)), qso(5, "", kStart, hms(18, 0))}, 0, 0},
        {"08:59:59 counts from the first window", {qso(3, "", kStart, hms(8, 59, 59))}, hms(8, 0), 3},
        {"ties: the earlier window", {qso(2, "", kStart, hms(9, 0)), qso(2, "", kStart, hms(12, 0))}, hms(8, 1), 2},
        {"the most points",
         {qso(1, "", kStart, hms(9, 0)), qso(4, "", kStart, hms(12, 30)), qso(4, "", kStart, hms(13, 20))},
         hms(12, 21),
         8},
        {"two days add up by time of day",
         {qso(3, "", kStart, hms(10, 0)), qso(3, "", kStart + 1, hms(10, 30)), qso(5, "", kStart, hms(15, 0))},
         hms(9, 31),
         6},
        {"17:59:59 only in the last window", {qso(2, "", kStart, hms(17, 59, 59))}, hms(17, 0), 2},
    };
    for (const auto& f : faelle) {
        const BesteStunde b = sucheBesteStunde(f.qsos);
        EXPECT_EQ(b.bestStart, f.start) << f.name;
        EXPECT_EQ(b.bestPunkte, f.punkte) << f.name;
        // The window list always has all 541 entries, even with no QSOs.
        EXPECT_EQ(b.fensterPunkte.size(), size_t(541)) << f.name;
    }
    // 08:59:59 counts for the windows starting 08:00 to 08:59, not for the one starting 09:00.
    const BesteStunde b = sucheBesteStunde({qso(3, "", kStart, hms(8, 59, 59))});
    // Index 59 is the window starting 08:59, which still holds 08:59:59; index 60 starts 09:00.
    EXPECT_EQ(b.fensterPunkte[59], 3);
    EXPECT_EQ(b.fensterPunkte[60], 0);
    // The end is the start plus 3599 seconds, and times print as hh:mm:ss.
    EXPECT_EQ(fensterZeile(hms(8, 0), 3), QStringLiteral("08:00:00 -> 08:59:59 = 3"));
    // Window 540 starts 540 minutes after 08:00.
    EXPECT_EQ(zeitText(BesteStunde::fensterStart(540)), QStringLiteral("17:00:00"));
}

} // namespace
