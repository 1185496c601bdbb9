/*
 * Reduces each QSO to the few fields the evaluation reads, then counts and draws them.
 * partyZaehler uses partyIndex to put scoring QSOs into age bars, and stundenZaehler uses
 * stundenSlot to put QSOs into the 24 hour slots. partyBild and stundenBild turn those counts into
 * element lists, scaled by skala, balkenTop and yMarken. sucheBesteStunde builds running sums of
 * points per second of the day to rate the one-hour windows. zeitText, zeitEingabe and
 * fensterZeile format and check the times the decision aid shows and takes.
 */
#include "contestlog/Auswertung.h"

#include "contest/ContestFkt.h"
#include "core/ToDates.h"

#include <algorithm>

namespace auswertung {

QSOKurz kurz(const TContLog& q)
{
    QSOKurz k;
    k.datum = q.Datum();
    k.zeit = q.Zeit();
    k.pkt = q.Pkt();
    // The received exchange comes as one text, which partyIndex reads at its fourth and fifth
    // characters.
    k.rstr = TContestFkt::GetRSTr(q);
    k.cmulti = q.CMulti();
    return k;
}

// ---- party chart ---------------------------------------------------------------------------------------------

int partyIndex(const QString& rstr, Schritt s)
{
    // mid(3, 2) yields characters 4 and 5 of the text; a shorter text yields fewer or none, which
    // parse as age 0. For example, "59912" gives "12".
    const QString teil = rstr.mid(3, 2);
    if (teil == QLatin1String("XX")) return 1;
    // A whole number: blanks before it, an optional sign, then digits up to the first other character.
    int i = 0;
    while (i < teil.size() && teil.at(i) == QLatin1Char(' '))
        ++i;
    bool negativ = false;
    if (i < teil.size() && (teil.at(i) == QLatin1Char('-') || teil.at(i) == QLatin1Char('+'))) {
        negativ = teil.at(i) == QLatin1Char('-');
        ++i;
    }
    int alter = 0;
    bool ziffern = false;
    // QChar::isDigit accepts digits of other scripts too; the unicode() < 128 check keeps it to
    // '0'..'9', so subtracting '0' gives the digit's value.
    for (; i < teil.size() && teil.at(i).isDigit() && teil.at(i).unicode() < 128; ++i) {
        alter = alter * 10 + (teil.at(i).unicode() - '0');
        ziffern = true;
    }
    // Only a sign followed by a positive number gives -1; "-0" or a lone "-" falls through and
    // counts as age 0.
    if (negativ && ziffern && alter > 0) return -1;
    // Ages of 90 and above return 90 itself rather than a multiple of the step, so every step size
    // shares one last bar. For example, 95 with step 10 gives 90.
    if (alter >= 90) return 90;
    const int schritt = int(s);
    // Rounds down to the start of the step's bar: age 37 with step 5 gives (37 / 5) * 5 = 35; with
    // step 10 it gives 30.
    return (alter / schritt) * schritt;
}

std::array<int, 91> partyZaehler(const QList<QSOKurz>& qsos, Schritt s)
{
    std::array<int, 91> z{};
    for (const QSOKurz& q : qsos) {
        if (q.pkt <= 0) continue;
        const int i = partyIndex(q.rstr, s);
        // A negative age (-1) has no bar and is skipped.
        if (i >= 0) ++z[size_t(i)];
    }
    return z;
}

// ---- hour chart ----------------------------------------------------------------------------------------------

int stundenSlot(int32_t datum, int32_t zeit, int32_t datumVon)
{
    // Counted from the date and the hour, so a QSO a day later in the same hour never falls into an earlier slot.
    const int stunde = zeit >= 0 ? zeit / 3600 : 0;
    // 15:00 on the start day gives 0 * 24 + 15 - 15 + 1 = 1. 14:30 on the next day (zeit 52200,
    // hour 14) gives 24 + 14 - 15 + 1 = 24. A negative time is taken as hour 0.
    return (datum - datumVon) * 24 + stunde - 15 + 1;
}

StundenZaehlung stundenZaehler(const QList<QSOKurz>& qsos, int32_t datumVon)
{
    StundenZaehlung z;
    for (const QSOKurz& q : qsos) {
        const int slot = stundenSlot(q.datum, q.zeit, datumVon);
        // QSOs before the start are counted for the warning; those after the end only set a flag.
        if (slot < 1) {
            ++z.vorBeginn;
        } else if (slot > 24) {
            z.nachEnde = true;
        } else {
            ++z.qso[size_t(slot)];
            // A multiplier counts only alongside its QSO in the same slot, so multi[s] never
            // exceeds qso[s]. This is why stundenBild can scale from the QSO counts alone.
            if (!q.cmulti.isEmpty()) ++z.multi[size_t(slot)];
        }
    }
    return z;
}

QStringList stundenWarnungen(const StundenZaehlung& z)
{
    QStringList w;
    if (z.vorBeginn > 0)
        w << QString::number(z.vorBeginn) + QLatin1Char(' ') +
                 QStringLiteral("QSO wurden vor Beginn des Contestes geführt und werden deshalb nicht angezeigt!");
    if (z.nachEnde)
        w << QStringLiteral("Ein oder mehrere QSO wurden nach Ende des Contestes geführt und werden deshalb nicht "
                            "angezeigt!");
    return w;
}

// ---- common chart parts --------------------------------------------------------------------------------------

int skala(int m)
{
    if (m <= 0) return 0;
    if (m < 10) return 10;
    // For example, 7 gives 10, 23 gives 30, and 40 stays 40.
    return m % 10 == 0 ? m : (m / 10 + 1) * 10;
}

int balkenTop(int s, int n)
{
    // n = s reaches the top at y 50 and n = 0 stays on the axis at 250. With s = 30 and n = 12 the
    // top is 50 + 18 * 200 / 30 = 170. s must be above 0; both callers return before this when the
    // scale is 0.
    return 50 + int(qint64(s - n) * 200 / s);
}

std::vector<YMarke> yMarken(int s)
{
    std::vector<YMarke> r;
    int letzter = 10000;
    for (int i = 10; i >= 1; --i) {
        // Each mark is i tenths of the scale, rounded. A value not below the previous mark is left
        // out, so no label repeats. The y runs from 45 for i = 10 down to 225 for i = 1.
        const int v = int(std::nearbyint(double(s) * i / 10.0));
        if (v < letzter) {
            r.push_back({v, 245 - 20 * i});
            letzter = v;
        }
    }
    return r;
}

namespace {

const QColor kBlau(0, 0, 255);
const QColor kRot(255, 0, 0);

// A rectangle from (x1, y1) to (x2, y2), both corners inside.
void rechteck(Bild& b, int x1, int y1, int x2, int y2, const QColor& c = Qt::black)
{
    // QRect built from two points includes both corners, so the rectangle covers x1..x2 and
    // y1..y2.
    b.elemente.push_back({Element::Art::Rechteck, QRect(QPoint(x1, y1), QPoint(x2, y2)), c, {}, false, false});
}
void text(Bild& b, int x, int y, const QString& t, bool fett = false, const QColor& c = Qt::black)
{
    b.elemente.push_back({Element::Art::Text, QRect(x, y, 0, 0), c, t, fett, false});
}
// A number right-aligned in three places (the y labels) or two (the hours).
void zahl(Bild& b, int x, int y, int wert, int stellen)
{
    // Seven pixels per digit place and rechts set, so the number's right edge lines up within its
    // box.
    b.elemente.push_back(
        {Element::Art::Text, QRect(x, y, 7 * stellen, 14), Qt::black, QString::number(wert), false, true});
}
void yAchse(Bild& b)
{
    rechteck(b, 40, 50, 42, 260);
    // Ten ticks at 20-pixel steps, level with the label positions from yMarken.
    for (int i = 1; i <= 10; ++i)
        rechteck(b, 30, 250 - 20 * i, 40, 253 - 20 * i);
}
void balken(Bild& b, int s, int n, int links, int breite, const QColor& c)
{
    if (n <= 0) return;
    const int top = balkenTop(s, n);
    // A bar runs from its top down to the axis at y 250; an empty counter draws nothing.
    b.elemente.push_back({Element::Art::Rechteck, QRect(links, top, breite, 250 - top), c, {}, false, false});
}
void yBeschriftung(Bild& b, int s)
{
    for (const YMarke& m : yMarken(s))
        zahl(b, 0, m.y, m.wert, 3);
}

} // namespace

Bild partyBild(const std::array<int, 91>& zaehler, Schritt s)
{
    Bild b;
    b.titel = QStringLiteral("Übersicht");
    const QString titel = QStringLiteral("Anzahl QSO pro Alter der DARC-Mitgliedschaft");
    text(b, 0, 0,
         s == Schritt::Eins    ? titel
         : s == Schritt::Fuenf ? titel + QStringLiteral(" (5-Jahres-Schritte)")
                               : titel + QStringLiteral(" (10-Jahresschritte)"),
         true, kBlau);
    text(b, 300, 290, QStringLiteral("Lizenzalter"), true);
    yAchse(b);
    rechteck(b, 40, 250, 600, 252);
    // Five pixels per year along the axis. Every tenth year gets the longest tick, every fifth a
    // middle one (not with steps of 10), and single years a short one only with steps of 1.
    for (int p = 0; p <= 90; ++p) {
        int y = 0;
        if (p % 10 == 0)
            y = 263;
        else if (p % 5 == 0 && s != Schritt::Zehn)
            y = 260;
        else if (s == Schritt::Eins)
            y = 257;
        if (y) rechteck(b, 5 * p + 42, 250, 5 * p + 44, y);
    }
    for (int p = 0; p <= 90; p += 5) {
        if (s == Schritt::Zehn && p % 10 != 0) continue;
        QString t;
        if (p == 90)
            t = QStringLiteral("90 und mehr");
        else if (s == Schritt::Eins)
            t = QString::number(p);
        else
            t = QStringLiteral("%1-%2").arg(p).arg(p + (s == Schritt::Fuenf ? 4 : 9));
        // With steps of 1 or 5 the decade labels sit lower (275) than the five-year labels (265)
        // so neighbouring labels do not overlap.
        text(b, 5 * p + 35, s != Schritt::Zehn && p % 10 == 0 ? 275 : 265, t);
    }
    const int m = *std::max_element(zaehler.begin(), zaehler.end());
    const int sk = skala(m);
    if (sk == 0) {
        text(b, 200, 170, QStringLiteral("keine gültigen QSO im Log"), true);
        return b;
    }
    // All 91 indices are walked, and indices without QSOs draw nothing.
    const int breite = s == Schritt::Eins ? 3 : s == Schritt::Fuenf ? 15 : 30;
    for (int p = 0; p <= 90; ++p)
        balken(b, sk, zaehler[size_t(p)], 5 * p + 42, breite, kBlau);
    yBeschriftung(b, sk);
    return b;
}

Bild stundenBild(const StundenZaehlung& z, int32_t datumVon)
{
    Bild b;
    b.titel = QStringLiteral("Auswertung / Contest-Strategie");
    const ToDates& d = ToDates::current();
    text(b, 0, 0, QStringLiteral("QSO pro Stunde"), true, kBlau);
    text(b, 0, 20, QStringLiteral("Multi pro Stunde"), true, kRot);
    text(b, 300, 290, QStringLiteral("UTC"), true);
    text(b, 40, 285, d.DateToDateString(datumVon, VDefDatum), true);
    // The axis spans the start day and the next day; these two labels name them.
    text(b, 495, 285, d.DateToDateString(datumVon + 1, VDefDatum), true);
    yAchse(b);
    rechteck(b, 40, 250, 570, 252);
    for (int s = 1; s <= 24; ++s) {
        rechteck(b, 22 * s + 40, 250, 22 * s + 42, 260);
        // Slots 1..9 are labelled with hours 15..23 and slots 10..24 with hours 0..14; for
        // example, slot 10 shows 0.
        zahl(b, 22 * s + 35, 265, s <= 9 ? s + 14 : s - 10, 2);
    }
    const int m = *std::max_element(z.qso.begin(), z.qso.end());
    const int sk = skala(m);
    if (sk == 0) {
        text(b, 200, 170, QStringLiteral("keine QSO im Contestzeitraum"), true);
        return b;
    }
    for (int s = 1; s <= 24; ++s) {
        // The blue QSO bar and the red multiplier bar of one hour stand side by side, 6 pixels
        // each.
        balken(b, sk, z.qso[size_t(s)], 22 * s + 34, 6, kBlau);
        balken(b, sk, z.multi[size_t(s)], 22 * s + 40, 6, kRot);
    }
    yBeschriftung(b, sk);
    return b;
}

// ---- best hour -----------------------------------------------------------------------------------------------

BesteStunde sucheBesteStunde(const QList<QSOKurz>& qsos)
{
    // Points per second of the day, summed up: each window's points are one difference of the sums, so the
    // search reads the log once whatever its size.
    constexpr int kTag = 86400;
    // After the running sum, summe[t] holds the points of all seconds before t. A window von..bis
    // then has summe[bis + 1] - summe[von]. Times outside the day and QSOs without points add
    // nothing.
    std::vector<qint64> summe(kTag + 1, 0);
    for (const QSOKurz& q : qsos)
        if (q.zeit >= 0 && q.zeit < kTag && q.pkt > 0) summe[size_t(q.zeit) + 1] += q.pkt;
    for (int i = 1; i <= kTag; ++i)
        summe[size_t(i)] += summe[size_t(i - 1)];
    BesteStunde b;
    b.fensterPunkte.resize(BesteStunde::kFenster);
    for (int i = 0; i < BesteStunde::kFenster; ++i) {
        // Window 0 is 28800..32399 (08:00:00-08:59:59). Window 540 starts at 28800 + 540 * 60 =
        // 61200 (17:00:00).
        const int von = BesteStunde::fensterStart(i), bis = von + 3599;
        const int p = int(summe[size_t(bis) + 1] - summe[size_t(von)]);
        b.fensterPunkte[size_t(i)] = p;
        // The strict comparison keeps the earliest of equal windows. With no points at all
        // bestStart stays 0, which is 00:00:00.
        if (p > b.bestPunkte) {
            b.bestPunkte = p;
            b.bestStart = von;
        }
    }
    return b;
}

QString zeitText(int sekunden)
{
    // The hours do not wrap, so 86399 gives "23:59:59".
    return QStringLiteral("%1:%2:%3")
        .arg(sekunden / 3600, 2, 10, QLatin1Char('0'))
        .arg(sekunden / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(sekunden % 60, 2, 10, QLatin1Char('0'));
}

QString zeitEingabe(const QString& text, bool ende)
{
    const QStringList t = text.trimmed().split(QLatin1Char(':'));
    if (t.size() < 2 || t.size() > 3) return {};
    // Seconds default to 59 for an end typed without them, so "8:05" as an end gives 08:05:59.
    // Typed seconds are kept either way.
    int teile[3] = {0, 0, ende ? 59 : 0};
    for (int i = 0; i < int(t.size()); ++i) {
        const QString& s = t[i];
        // Each part must be one or two ASCII digits. "8:5" passes as 08:05, while "8:" or "8:005"
        // are refused.
        if (s.isEmpty() || s.size() > 2 ||
            !std::all_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
            return {};
        teile[i] = s.toInt();
    }
    // "24:00" or "12:60" gives an empty result.
    if (teile[0] > 23 || teile[1] > 59 || teile[2] > 59) return {};
    return zeitText(teile[0] * 3600 + teile[1] * 60 + teile[2]);
}

QString fensterZeile(int start, int punkte)
{
    return zeitText(start) + QStringLiteral(" -> ") + zeitText(start + 3599) + QStringLiteral(" = ") +
           QString::number(punkte);
}

} // namespace auswertung
