// Totals of a contest log, the scoring windows, the cover-sheet statistics and the score.
#include "contest/ContestPunkte.h"
#include "core/ProgrammFkt.h"
#include "output/AlleRout.h"
#include "output/AusgabeHilfen.h"

#include <QSet>

using namespace ausgabe;

namespace {
// Adds the entries von..bis (1-based) of breite bytes each, little-endian. Entry i starts at byte
// (i-1)*breite, so entries 6..10 of width 2 are bytes 10..19. The loop stops at the first entry
// that would reach past the block, so a short block gives the sum of the entries it holds and an
// empty block gives 0.
int32_t summe(const QByteArray& block, int von, int bis, int breite)
{
    // Little-endian unsigned counts of the older header layout, 1-based entries.
    int32_t s = 0;
    for (int i = von; i <= bis; ++i) {
        const int off = (i - 1) * breite;
        if (off + breite > block.size()) break;
        uint32_t v = 0;
        // Builds the value from the highest byte down: the bytes 0x2C 0x01 give 0x012C = 300.
        for (int b = breite - 1; b >= 0; --b)
            v = (v << 8) | uint8_t(block[off + b]);
        // Two-byte entries are read as signed, so 0xFF 0xFF counts as -1, not 65535; four-byte
        // entries are taken as int32_t as they stand.
        s += breite == 2 ? int32_t(int16_t(v)) : int32_t(v);
    }
    return s;
}

// The type 17 categories that multiply by the number of worked large locator squares.
bool grossfeldKategorie(const TContestKopf& kopf)
{
    const int t = kopf.Teilnahmeart();
    return kopf.typ() == 17 && (t == 4 || t == 5 || t == 6 || t == 9 || t == 10);
}

// Whether time t on day d lies in one scoring window (times zv..zb, days dv..db). A start time of
// 0 means no window and lets everything in. A start day of 0 checks the time alone, on any day.
// Otherwise the times bound only the first and the last day. Example with dv 10, zv 43200, db 11,
// zb 43200: day 10 at 50000 is in, day 11 at 50000 is out, and any time on a day in between is in.
bool imFenster(int32_t zv, int32_t zb, int32_t dv, int32_t db, int32_t t, int32_t d)
{
    if (zv == 0) return true;
    if (dv == 0) return zv <= t && t <= zb;
    if (d < dv || (d == dv && t < zv) || d > db || (d == db && t > zb)) return false;
    return true;
}
} // namespace

// Handles two header layouts. Without the additional record, the totals come from the older byte
// blocks of bands 1..5 plus the separate fields of bands 6 and 7. With it, they are the sums over
// every slot of zus. All totals are members of the writer, which Score and the final-score line
// read later.
void TAlleRout::Deckblatt_ZaehleGesamt(const TContestRec&, const TContestKopf& kopf, const TContestKopfZus& zus)
{
    if (!kopf.NutzeZus()) {
        // wagKopf1: 10 words (QSOs of bands 1..5, multipliers of bands 1..5); wagKopf2: 5 longs of points.
        qsoges = summe(kopf.wagKopf1(), 1, 5, 2) + kopf.wagKopf1_6_1() + kopf.wagKopf1_7_1();
        multges = summe(kopf.wagKopf1(), 6, 10, 2) + kopf.wagKopf1_6_2() + kopf.wagKopf1_7_2();
        pktges = summe(kopf.wagKopf2(), 1, 5, 4) + kopf.wagKopf2_6() + kopf.wagKopf2_7();
        zcmultiges = summe(kopf.zcmultiKopf1(), 1, 5, 2) + kopf.zcmultiKopf1_6() + kopf.zcmultiKopf1_7();
        zcmulti2ges = summe(kopf.zcmultiKopf2(), 1, 5, 2) + kopf.zcmultiKopf2_6() + kopf.zcmultiKopf2_7();
        zcmulti3ges = 0;
        // For type '0' the points are the total distance times the points per kilometre, replacing
        // the sum of the band blocks.
        if (kopf.typ() == '0') pktges = kopf.GesKm() * kopf.PunktepKm();
        return;
    }
    // Reset first: the totals are members and still hold the values of an earlier run.
    qsoges = multges = pktges = zcmultiges = zcmulti2ges = zcmulti3ges = 0;
    std::vector<long long> multis;
    for (int i = 1; i <= TContestKopfZus::Slots; ++i) {
        multis.push_back(zus.datzusMulti(i));
        pktges += zus.datzusPunkte(i);
        qsoges += zus.datzusQSO(i);
        zcmultiges += zus.datzuscmulti1(i);
        zcmulti2ges += zus.datzuscmulti2(i);
        zcmulti3ges += zus.datzuscmulti3(i);
    }
    // The WAEDC contest weights its multipliers by band (as the log window does).
    multges = int32_t(multiplikatorenGesamt(kopf.typ(), multis));
}

// Replaces the points total of Deckblatt_ZaehleGesamt with the sum over the QSOs inside the
// scoring windows, so it must follow that call. The other totals stay as they are, and an empty
// sequence gives 0.
void TAlleRout::Deckblatt_ZaehlePunkte_im_Wertungszeitraum(const TZeitraumVonBis& zvb, const TQsoFolge& qsos)
{
    pktges = 0;
    for (const TContLog& q : qsos)
        if (inzeit(q.Zeit(), q.Datum(), zvb)) pktges += q.Pkt();
}

// Window 1 is always tested; windows 2 to 4 only where their start time is above 0. Since
// imFenster lets everything in when the start time is 0, a zero start time in window 1 counts
// every QSO.
bool TAlleRout::inzeit(int32_t t, int32_t d, const TZeitraumVonBis& z)
{
    if (imFenster(z.zv1, z.zb1, z.dv1, z.db1, t, d)) return true;
    if (z.zv2 > 0 && imFenster(z.zv2, z.zb2, z.dv2, z.db2, t, d)) return true;
    if (z.zv3 > 0 && imFenster(z.zv3, z.zb3, z.dv3, z.db3, t, d)) return true;
    if (z.zv4 > 0 && imFenster(z.zv4, z.zb4, z.dv4, z.db4, t, d)) return true;
    return false;
}

// Walks the QSOs once. gesodx is the highest Pkt, and gesodxs is "CALL;LOC;points" of the first
// QSO reaching it; the test is strict, so a later tie does not replace it. With no QSO above 0
// points, both stay 0 and empty. Squares are the first four locator characters, trimmed and
// upper-cased, so "jo62qm" and "JO62AB" are one square.
void TAlleRout::Deckblatt_Get_GesODX_Loc_DXCC(int32_t& gesodx, int32_t& gesloc, int32_t& gesdxcc, QString& gesodxs,
                                              const TQsoFolge& qsos)
{
    gesodx = 0;
    gesodxs.clear();
    // Texts compared without regard to case; an empty locator or DXCC is no worked square or entity.
    QSet<QString> dxcc, loc;
    for (const TContLog& q : qsos) {
        const QString d = trim(q.DXCC());
        if (!d.isEmpty()) dxcc.insert(d.toUpper());
        const QString l = trim(q.LOC_().left(4));
        if (!l.isEmpty()) loc.insert(l.toUpper());
        if (q.Pkt() > gesodx) {
            gesodx = q.Pkt();
            gesodxs = q.CALL() + QLatin1Char(';') + q.LOC_() + QLatin1Char(';') + QString::number(q.Pkt());
        }
    }
    gesloc = int32_t(loc.size());
    gesdxcc = int32_t(dxcc.size());
}

// Only for type 'o': every non-empty CMulti followed by a blank, in the order of qsos. For any
// other type, sdokk is left untouched.
void TAlleRout::Deckblatt_Vorbereitung_Tavrel(QString& sdokk, const TContestKopf& kopf, const TQsoFolge& qsos)
{
    if (kopf.typ() != 'o') return;
    sdokk.clear();
    for (const TContLog& q : qsos)
        if (!q.CMulti().isEmpty()) sdokk += q.CMulti() + QLatin1Char(' ');
}

// Only for type 'i': per band code, the QSO count, the point sum and the number of QSOs with a
// CMulti. Other types leave the arrays untouched.
void TAlleRout::Deckblatt_Vorbereitung_Naval(TArrLongint255& arrqsoanz, TArrLongint255& arrmulti,
                                             TArrLongint255& arrpts, const TContestKopf& kopf, const TQsoFolge& qsos)
{
    if (kopf.typ() != 'i') return;
    arrqsoanz.fill(0);
    arrmulti.fill(0);
    arrpts.fill(0);
    for (const TContLog& q : qsos) {
        // Band code #0 has its own entry 0, which no band row reads.
        const int c = q.Bandcode();
        arrqsoanz[c] += 1;
        arrpts[c] += q.Pkt();
        if (!q.CMulti().isEmpty()) arrmulti[c] += 1;
    }
}

// Writes one line per window that has any part above 0, leaving out each part that is 0. Only
// window 1's line carries the label; the lines of windows 2 to 4 start with 18 blanks in its
// place.
void TAlleRout::Deckblatt_DruckeWertungszeitraum(const TZeitraumVonBis& z)
{
    const int32_t zv[4] = {z.zv1, z.zv2, z.zv3, z.zv4}, zb[4] = {z.zb1, z.zb2, z.zb3, z.zb4};
    const int32_t dv[4] = {z.dv1, z.dv2, z.dv3, z.dv4}, db[4] = {z.db1, z.db2, z.db3, z.db4};
    for (int i = 0; i < 4; ++i) {
        QString t;
        if (dv[i] > 0) t += datum(dv[i], QStringLiteral("dd.mm.yyyy")) + QLatin1Char(' ');
        if (zv[i] > 0) t += zeit(zv[i], QStringLiteral("hh:mm:ss")) + QStringLiteral(" - ");
        if (db[i] > 0) t += datum(db[i], QStringLiteral("dd.mm.yyyy")) + QLatin1Char(' ');
        if (zb[i] > 0) t += zeit(zb[i], QStringLiteral("hh:mm:ss"));
        if (t.isEmpty()) continue;
        const QString kopfText =
            i == 0 ? padCut(QStringLiteral("Wertungszeitraum:"), 18) : QString(18, QLatin1Char(' '));
        StrOut(kopfText + t);
    }
}

long long TAlleRout::Score(const TContestRec& r, const TContestKopf& kopf, const TContestKopfZus& zus,
                           const TQsoFolge& qsos)
{
    // ohneMulti covers the rule sets where the score is not points times multipliers: no
    // multiplier set, nMultiMal, or multipliers counted as points.
    const bool ohneMulti = r.MultiSet.none() || r.nMultiMal || r.MultiSindPunkte;
    // The rules' score function over the log's band rows where the score goes band by band, otherwise over
    // the totals of this run (which follow the scoring windows and the WAEDC multiplier weights).
    const std::vector<BandErgebnis> b = !ohneMulti && r.MultiMalPunkteProBand
                                            ? bandErgebnisse(kopf, zus)
                                            : std::vector<BandErgebnis>{{pktges, multges}};
    long long s = contestEndergebnis(r, b);
    // The score line counts a log with points and no multipliers yet as one multiplier.
    if (!ohneMulti && !r.MultiMalPunkteProBand && multges == 0 && pktges > 0) multges = 1;
    // For the large-square categories, the locator count replaces the multiplier and multiplies
    // the score: a result of 5000 with 12 squares gives 60000.
    if (grossfeldKategorie(kopf)) {
        int32_t odx = 0, loc = 0, dxcc = 0;
        QString odxs;
        Deckblatt_Get_GesODX_Loc_DXCC(odx, loc, dxcc, odxs, qsos);
        multges = loc;
        s *= loc;
    }
    return s;
}

void TAlleRout::Deckblatt_DruckeEndergebnis(const TContestRec& r, const TContestKopf& kopf, const TContestKopfZus& zus,
                                            const TQsoFolge& qsos)
{
    // Type '0' gets no final-score line.
    if (kopf.typ() == '0') return;
    // Score runs before the texts are built because it can change multges, which the texts print.
    const long long score = Score(r, kopf, zus, qsos);
    StrOut(QStringLiteral(" "));
    const QString label = englisch ? QStringLiteral("Final Score:") : QStringLiteral("Endergebnis:");
    auto paar = [](const char* de, const char* en) {
        return hpbrow::TextDE_EN(QString::fromUtf8(de), QString::fromUtf8(en));
    };
    const QString P = QString::number(pktges), M = QString::number(multges), Sc = QString::number(score);
    QString t;
    // Band-by-band scoring prints only the score, padded on the left to six places.
    if (r.MultiMalPunkteProBand && !r.MultiSet.none() && !r.nMultiMal && !r.MultiSindPunkte) {
        t = S().LeftPad(Sc, 6);
    } else if (!r.MultiSet.none() && r.nMultiMal && kopf.typ() == '5') {
        t = P + paar(" Punkte /  ", " Points /  ") + M + QStringLiteral(" PLZ-Bereiche");
    } else if (!r.MultiSet.none() && r.nMultiMal && kopf.typ() == 'P') {
        t = P + paar(" Punkte   ", " Points   ") + M + QStringLiteral(" Präfixe");
    } else if (!r.MultiSet.none() && r.nMultiMal) {
        // Any other nMultiMal rule prints pktges divided by ten with one decimal, then the
        // multiplier count and the points.
        t = S().Str((long double)(pktges) / 10, 5, 1, QLatin1Char(',')) + paar(" Punkte (", " Points (") + M +
            QStringLiteral(" Multi) = ") + P + paar(" Punkte", "  Points");
    } else if (!r.MultiSet.none() && r.MultiSindPunkte) {
        t = M + paar(" Punkte", "  Points");
    } else if (!r.MultiSet.none()) {
        t = P + paar(" Punkte x ", " Points x ") + M + QStringLiteral(" Multi = ") + Sc + paar(" Punkte", "  Points");
    } else if (grossfeldKategorie(kopf)) {
        t = P + paar(" Punkte x ", " Points x ") + M + QStringLiteral(" Large Loc Square = ") + Sc +
            paar(" Punkte", "  Points");
    } else {
        t = P + paar(" Punkte", "  Points");
    }
    StrOut(QString(10, QLatin1Char(' ')) + label + QStringLiteral("  ") + t);
}
