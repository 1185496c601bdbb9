/*
 * Helpers on the contest rules record. They build byte sets, map print bits to output kinds and
 * read the multiplier settings. They also match DOK and district lists, caption the exchange
 * kinds, and combine per-band points and multipliers into the final score.
 */
#include "contest/ContestRec.h"

// Members outside 0 to 255 are dropped silently.
TByteSet byteSet(std::initializer_list<int> members)
{
    TByteSet s;
    for (int m : members)
        if (m >= 0 && m < 256) s.set(size_t(m));
    return s;
}

// On an unknown bit it returns false and leaves art as it was.
bool druckbit::ausgabeArt(int bit, enumDruckContest& art)
{
    switch (bit) {
    case ELogDeckblatt:
        art = enumDruckContest::eDruckContest_ELogDeckblatt;
        return true;
    case EListe:
        art = enumDruckContest::eDruckContest_EListe;
        return true;
    case STF:
        art = enumDruckContest::eDruckContest_STF;
        return true;
    case ADIF:
        art = enumDruckContest::eDruckContest_ADIF;
        return true;
    case PapierDeckblatt:
        art = enumDruckContest::eDruckContest_PapierDeckblatt;
        return true;
    case PapierListe:
        art = enumDruckContest::eDruckContest_PapierListe;
        return true;
    case PapierBandliste:
        art = enumDruckContest::eDruckContest_PapierBandliste;
        return true;
    case PapierMultiListe:
        art = enumDruckContest::eDruckContest_PapierMultiListe;
        return true;
    case Cabrillo:
        art = enumDruckContest::eDruckContest_Cabrillo;
        return true;
    case EBandliste:
        art = enumDruckContest::eDruckContest_EBandliste;
        return true;
    case EMultiListe:
        art = enumDruckContest::eDruckContest_EMultiListe;
        return true;
    case EDI:
        art = enumDruckContest::eDruckContest_EDI;
        return true;
    default:
        return false;
    }
}

bool multiProBandweise(uint8_t multiPro)
{
    return multiPro == 0 || multiPro == 2;
}

uint8_t multiProDerArt(const TContestRec& r, uint8_t art)
{
    // Only multiplier kind 16 may use its own setting, and only when that setting is not 4.
    return art == 16 && r.MultiProAbweichendMulti4 != 4 ? r.MultiProAbweichendMulti4 : r.MultiPro;
}

bool artGezaehlt(const TContestRec& r, uint8_t art)
{
    // Kind 4 also counts when area or LDK multipliers are on.
    return r.MultiSet.test(art) || (art == 4 && (r.MultiSet.test(eMultiArea) || r.MultiSet.test(eMultiLDK)));
}

uint8_t multiProWirksam(uint8_t multiPro)
{
    // Setting 3 counts as 1.
    return multiPro == 3 ? 1 : multiPro;
}

bool inListe(const TDOKArray& a, const QString& s)
{
    // A list not in force, or an empty text, never matches. Empty entries are skipped so they
    // cannot match.
    if (!listeInKraft(a) || s.isEmpty()) return false;
    for (const QString& e : a)
        if (!e.isEmpty() && e == s) return true;
    return false;
}

bool inListe(const TDistriktArray& a, QChar c)
{
    if (!listeInKraft(a) || c.isNull()) return false;
    for (QChar e : a)
        if (!e.isNull() && e == c) return true;
    return false;
}

// For club and member numbers the contest code chooses the caption; for example, code 'k' gives
// QCWA for both. An unknown code gives DIG for club numbers and nothing for member numbers.
QString rstCaptionAusArt(int art, QChar code)
{
    const char16_t c = code.unicode();
    switch (art) {
    case rstart::Prefix:
    case rstart::PrefixDL:
        return QString::fromUtf8("Präfix");
    case rstart::DOK:
        return QStringLiteral("DOK");
    case rstart::Loc4:
    case rstart::Loc6:
        return QStringLiteral("LOC");
    case rstart::LfdNr:
    case rstart::LfdNrMode:
    case rstart::LfdNrBand:
        return QStringLiteral("lfd.Nr.");
    case rstart::Area:
        return QStringLiteral("Area");
    case rstart::USStaat:
        return QStringLiteral("US-Staat");
    case rstart::PLZ:
        return QStringLiteral("PLZ");
    case rstart::ClubNr:
        if (c == u'f' || c == u'w') return QStringLiteral("AGCW");
        if (c == u'k') return QStringLiteral("QCWA");
        if (c == u'n') return QStringLiteral("IBFD");
        if (c == u'p') return QStringLiteral("DSW/Paddel");
        if (c == 2) return QStringLiteral("CQ-Zone");
        return QStringLiteral("DIG");
    case rstart::LDK:
        return QStringLiteral("LDK");
    case rstart::MitgliedNr:
        if (c == u'i') return QStringLiteral("Naval");
        if (c == u'k') return QStringLiteral("QCWA");
        if (c == u'p') return QStringLiteral("DSW/Paddel");
        if (c == 7) return QStringLiteral("ITU/HQ");
        if (c == 4) return QStringLiteral("EUR");
        return {};
    default:
        return {};
    }
}

long long multiplikatorenGesamt(uint8_t typ, const std::vector<long long>& proPosition)
{
    // Missing positions count as 0. Type 3 weights only the first five positions, by 4, 3, 2, 2,
    // 2, so {1,1,1} gives 9. Other types sum every position.
    auto an = [&](size_t i) { return i < proPosition.size() ? proPosition[i] : 0; };
    if (typ == 3) return 4 * an(0) + 3 * an(1) + 2 * (an(2) + an(3) + an(4));
    long long summe = 0;
    for (long long m : proPosition)
        summe += m;
    return summe;
}

long long contestEndergebnis(const TContestRec& r, const std::vector<BandErgebnis>& baender)
{
    long long punkte = 0, multis = 0;
    for (const BandErgebnis& b : baender) {
        punkte += b.punkte;
        multis += b.multis;
    }
    // Without multipliers, or with nMultiMal set, the score is the points alone; with
    // MultiSindPunkte it is the multipliers.
    if (r.MultiSet.none() || r.nMultiMal) return punkte;
    if (r.MultiSindPunkte) return multis;
    if (r.MultiMalPunkteProBand) {
        long long summe = 0;
        for (const BandErgebnis& b : baender)
            summe += b.multis > 0 ? b.punkte * b.multis : b.punkte;
        return summe;
    }
    // A log with points but no multipliers is scored as if it had one multiplier. For example,
    // bands (10, 2) and (5, 0) give 15 × 2 = 30, and 15 points with no multipliers give 15.
    if (multis == 0 && punkte > 0) multis = 1;
    return punkte * multis;
}
