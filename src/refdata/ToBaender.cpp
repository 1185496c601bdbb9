/*
 * Holds a fixed table of 25 amateur bands, from 0.6 cm down to 2190 m, plus the FT8 and FT4 dial
 * frequencies, and converts between band codes, names, wavelengths and frequencies. The
 * constructor copies the static rows into m_baender and the FT arrays, and every look-up then
 * scans m_baender from the highest band down, so the first matching row wins. SetBandgrenzenIARU
 * chooses which of the three limit pairs the frequency-to-band tests use. Frequencies are handled
 * in MHz, and FreqGrenzen turns typed wavelengths and kHz values into MHz.
 */
#include "refdata/ToBaender.h"
#include "core/Kurz.h"

#include "core/ProgrammFkt.h"
#include "core/ToStrings.h"
#include "refdata/RefdataText.h"

#include <cmath>

ToBaender* oBaender = nullptr;

namespace {

using refdata::text::splitCommaText;

using kurz::str;

// Two wavelengths or typed frequencies are equal when they agree rounded to five decimal places.
bool gleich5(double a, double b)
{
    return hpbrow::VergleicheGerundet(5, 5, QLatin1Char('='), a, b);
}

// One static band row holds the code letter, the display, group and ADIF names, a wavelength with
// up to two alternative values (-1 means none), the frequency name and value in MHz, the Cabrillo
// names, three min/max limit pairs in MHz chosen by SetBandgrenzenIARU, and up to 20 upper-case
// spellings.
struct BandZeile
{
    char code;
    const char* name;
    const char* gruppe;
    const char* adif;
    double wert, alt1, alt2;
    const char* freqName; // UTF-8
    double freqWert;
    const char* cab;
    const char* freqCab;
    double min1, max1, min2, max2, min3, max3;
    // Slots left out of an initialiser are null; the constructor turns them into empty strings,
    // and every look-up skips empty spellings.
    std::array<const char*, 20> alt;
};

// Highest frequency first. The lower limits lie just below the band edge because the
// frequency-to-band test excludes the lower limit.
const BandZeile kBaender[25] = {
    {'t',
     "0.6cm",
     "",
     "6mm",
     0.006,
     -1,
     -1,
     "47 GHz",
     47088,
     "47G",
     "47G",
     47087.9999,
     47200,
     47000,
     47200,
     47000,
     47200,
     {"0,6", "0.6", "0.6 CM", "0,6 CM", "0.6CM", "0,6CM", "0.6 C", "0,6 C", "0.6C", "0,6C", "6MM", "6 MM"}},
    {'s',
     "1.2cm",
     "SHF",
     "1.25cm",
     0.012,
     1.2,
     -1,
     "24 GHz",
     24000,
     "24G",
     "24G",
     23999.9999,
     24250,
     23999.9999,
     24250,
     23999.9999,
     24250,
     {"1,2",  "1.2",  "1.2 CM",  "1,2 CM",  "1.2CM",  "1,2CM",  "1.2 C",  "1,2 C",  "1.2C",  "1,2C",
      "1,25", "1.25", "1.25 CM", "1,25 CM", "1.25CM", "1,25CM", "1.25 C", "1,25 C", "1.25C", "1,25C"}},
    {'q',
     "3 cm",
     "SHF",
     "3cm",
     0.03,
     3,
     -1,
     "10 GHz",
     10000,
     "10G",
     "10G",
     9999.9999,
     10500,
     9999.9999,
     10500,
     9999.9999,
     10500,
     {"3", "3 CM", "3CM", "3 C", "3C"}},
    {'p',
     "6 cm",
     "SHF",
     "6cm",
     0.06,
     -1,
     -1,
     "5,7 GHz",
     5650,
     "5.7G",
     "5.7G",
     5649.9999,
     5850,
     5649.9999,
     5850,
     5649.9999,
     5850,
     {"6 CM", "6CM", "6 C", "6C"}},
    {'o',
     "9 cm",
     "SHF",
     "9cm",
     0.09,
     9,
     -1,
     "3,4 GHz",
     3400,
     "3.4G",
     "3.4G",
     3399.9999,
     3475,
     3299.9999,
     3500,
     3299.9999,
     3500,
     {"9", "9 CM", "9CM", "9 C", "9C"}},
    {'n',
     "13 cm",
     "SHF",
     "13cm",
     0.13,
     0.12,
     13,
     "2,3 GHz",
     2400,
     "2.3G",
     "2.3G",
     2319.9999,
     2450,
     2299.9999,
     2450,
     2299.9999,
     2450,
     {"13", "13 CM", "13CM", "13 C", "13C"}},
    {'m',
     "23 cm",
     "SHF",
     "23cm",
     0.23,
     23,
     -1,
     "1,3 GHz",
     1240,
     "1.2G",
     "1.2G",
     1239.9999,
     1300,
     1239.9999,
     1300,
     1239.9999,
     1300,
     {"23", "23 CM", "23CM", "23 C", "23C"}},
    {'x',
     "33 cm",
     "SHF",
     "33cm",
     0.33,
     33,
     -1,
     "920 MHz",
     902,
     "902",
     "902",
     901.9999,
     928,
     901.9999,
     928,
     901.9999,
     928,
     {"902", "902MHZ"}},
    {'l',
     "70 cm",
     "UKW",
     "70cm",
     0.7,
     -1,
     -1,
     "435 MHz",
     430,
     "432",
     "432",
     429.9999,
     440,
     419.9999,
     450,
     429.9999,
     440,
     {"70 CM", "70CM", "70 C", "70C", "435MHZ", "435M"}},
    {'y',
     "1.25 m",
     "UKW",
     "1.25m",
     1.25,
     -1,
     -1,
     "222 MHz",
     222,
     "222",
     "222",
     221.9999,
     225,
     221.9999,
     225,
     221.9999,
     225,
     {"222 M", "222M", "222MHZ"}},
    {'k',
     "2 m",
     "UKW",
     "2m",
     2,
     -1,
     -1,
     "145 MHz",
     144,
     "2M",
     "144",
     143.9999,
     146,
     143.9999,
     148,
     143.9999,
     148,
     {"2", "2 M", "2M", "145MHZ", "145M", "144M", "144MHZ"}},
    {'u',
     "4 m",
     "UKW",
     "4m",
     4,
     -1,
     -1,
     "70 MHz",
     70.01,
     "4M",
     "70",
     69.7999,
     71,
     69.7999,
     71,
     69.7999,
     71,
     {"4", "4 M", "4M", "70M"}},
    {'j',
     "6 m",
     "UKW",
     "6m",
     6,
     -1,
     -1,
     "50 MHz",
     50,
     "6M",
     "50",
     49.9999,
     54,
     49.9999,
     54,
     49.9999,
     54,
     {"6", "6 M", "6M", "50M"}},
    {'i',
     "10 m",
     "KW",
     "10m",
     10,
     -1,
     -1,
     "28 MHz",
     28,
     "10M",
     "28000",
     27.9999,
     29.7,
     27.9999,
     29.7,
     27.9999,
     29.7,
     {"10", "10 M", "10M", "28M"}},
    {'h',
     "12 m",
     "KW",
     "12m",
     12,
     -1,
     -1,
     "25 MHz",
     24.89,
     "12M",
     "25000",
     24.889,
     25,
     24.889,
     25,
     24.889,
     25,
     {"12", "12 M", "12M", "25M"}},
    {'g',
     "15 m",
     "KW",
     "15m",
     15,
     -1,
     -1,
     "21 MHz",
     21,
     "15M",
     "21000",
     20.9999,
     21.45,
     20.9999,
     21.45,
     20.9999,
     21.45,
     {"15", "15 M", "15M", "21M"}},
    {'f',
     "17 m",
     "KW",
     "17m",
     17,
     -1,
     -1,
     "18 MHz",
     18.1,
     "17M",
     "18000",
     18.0679,
     18.1681,
     18.0679,
     18.1681,
     18.0679,
     18.1681,
     {"17", "17 M", "17M", "18M"}},
    {'e',
     "20 m",
     "KW",
     "20m",
     20,
     -1,
     -1,
     "14 MHz",
     14,
     "20M",
     "14000",
     13.9999,
     14.35,
     13.9999,
     14.35,
     13.9999,
     14.35,
     {"20", "20 M", "20M", "14M"}},
    {'d',
     "30 m",
     "KW",
     "30m",
     30,
     -1,
     -1,
     "10 MHz",
     10.1,
     "30M",
     "10000",
     10.099,
     10.2,
     10.099,
     10.2,
     10.099,
     10.2,
     {"30", "30 M", "30M"}},
    {'c',
     "40 m",
     "KW",
     "40m",
     40,
     -1,
     -1,
     "7 MHz",
     7,
     "40M",
     "7000",
     6.9999,
     7.2,
     6.9999,
     7.3,
     6.9999,
     7.2,
     {"40", "40 M", "40M", "7M"}},
    {'v',
     "60 m",
     "KW",
     "60m",
     60,
     -1,
     -1,
     "5 MHz",
     5.352,
     "60M",
     "5000",
     5.35149,
     5.3665,
     5.35149,
     5.3665,
     5.35149,
     5.3665,
     {"60", "60 M", "60M"}},
    {'b',
     "80 m",
     "KW",
     "80m",
     80,
     -1,
     -1,
     "3,5 MHz",
     3.5,
     "80M",
     "3500",
     3.4999,
     3.9,
     3.4999,
     4,
     3.4999,
     3.9,
     {"80", "80 M", "80M"}},
    {'a',
     "160 m",
     "KW",
     "160m",
     160,
     -1,
     -1,
     "1,8 MHz",
     1.815,
     "160M",
     "1800",
     1.809,
     2,
     1.7999,
     2,
     1.7999,
     2,
     {"160", "160 M", "160M"}},
    {'w',
     "630 m",
     "",
     "630m",
     630,
     -1,
     -1,
     "",
     0.472,
     "630M",
     "630M",
     0.472,
     0.479,
     0.472,
     0.479,
     0.472,
     0.479,
     {"630", "630 M", "630M"}},
    {'r',
     "2190m",
     "",
     "2190m",
     2190,
     2189,
     -1,
     "",
     0.137,
     "2190M",
     "2190M",
     0.1356999,
     0.1378,
     0.1356999,
     0.1378,
     0.1356999,
     0.1378,
     {"2189", "2189 M", "2189M", "2190", "2190 M", "2190M"}},
};

// One FT8 or FT4 dial frequency in MHz together with the code of the band it lies in.
struct FTSlot
{
    double freq;
    char code;
};

// A band may list several slots, and each slot is tested and rounded on its own.
const FTSlot kFT8[] = {{1.84, 'a'},   {3.573, 'b'},  {5.357, 'v'},   {7.071, 'c'},  {7.074, 'c'},  {10.133, 'd'},
                       {10.136, 'd'}, {14.071, 'e'}, {14.074, 'e'},  {18.1, 'f'},   {21.074, 'g'}, {21.076, 'g'},
                       {24.915, 'h'}, {28.074, 'i'}, {50.303, 'j'},  {50.31, 'j'},  {50.313, 'j'}, {50.323, 'j'},
                       {50.33, 'j'},  {70.154, 'u'}, {144.174, 'k'}, {432.174, 'l'}};

const FTSlot kFT4[] = {{3.575, 'b'}, {7.047, 'c'},  {10.14, 'd'}, {14.08, 'e'},  {18.104, 'f'},
                       {21.14, 'g'}, {24.919, 'h'}, {28.18, 'i'}, {50.318, 'j'}, {144.17, 'k'}};

// Frequencies typed in kHz, recognised by range (lower bound excluded, upper bound included) and
// divided by 1000. Each band range spans the widest limits the band has in any IARU region, so a
// frequency that is inside the band in one region is read the same way whichever region is active.
// The wide ranges 10500..23999 and 24250..47000 stop at the 3 cm and 1.2 cm band edges, so those
// microwave frequencies typed in MHz stay untouched.
struct KHzBereich
{
    // Both bounds are in kHz; a value matches when it is above von and at most bis.
    double von, bis;
};
const KHzBereich kKHzBereiche[] = {
    {1799.9, 2000},   // 160 m (Region 2/3 from 1.8 MHz, all regions up to 2 MHz)
    {3499.9, 4000},   // 80 m (Region 2 up to 4 MHz)
    {5250, 5450},     // 60 m
    {6999.9, 7300},   // 40 m
    {10099, 10200},   // 30 m
    {10500, 23999},   // 20 m to 15 m
    {24250, 47000},   // 12 m and 10 m
    {49999, 54000},   // 6 m
    {69799, 71000},   // 4 m
    {143999, 148000}, // 2 m (Region 2/3 up to 148 MHz)
};

using kurz::blank;

} // namespace

ToBaender::ToBaender()
{
    for (int i = 0; i < 25; ++i) {
        const BandZeile& z = kBaender[i];
        TPv5Band& b = m_baender[i];
        b.cCode = QLatin1Char(z.code);
        b.sName = QString::fromUtf8(z.name);
        b.Gruppe = QString::fromUtf8(z.gruppe);
        b.sNameADIF = QString::fromUtf8(z.adif);
        b.dWert = z.wert;
        b.dWertAlt1 = z.alt1;
        b.dWertAlt2 = z.alt2;
        b.sFreqName = QString::fromUtf8(z.freqName);
        b.dFreqWert = z.freqWert;
        b.sNameCAB = QString::fromUtf8(z.cab);
        b.sFreqCAB = QString::fromUtf8(z.freqCab);
        b.dFreqMin1 = z.min1;
        b.dFreqMax1 = z.max1;
        b.dFreqMin2 = z.min2;
        b.dFreqMax2 = z.max2;
        b.dFreqMin3 = z.min3;
        b.dFreqMax3 = z.max3;
        // The active limits start as the first pair and keep it until SetBandgrenzenIARU picks
        // another.
        b.dFreqMin = z.min1;
        b.dFreqMax = z.max1;
        for (int k = 0; k < 20; ++k)
            b.sNameAlt[k] = z.alt[k] ? QString::fromUtf8(z.alt[k]) : QString();
    }
    // The copy goes by position, so m_ft8 and m_ft4 need at least as many slots as kFT8 (22) and
    // kFT4 (10).
    int i = 0;
    for (const FTSlot& s : kFT8) {
        m_ft8[i].dFreq = s.freq;
        m_ft8[i].cCode = QLatin1Char(s.code);
        ++i;
    }
    i = 0;
    for (const FTSlot& s : kFT4) {
        m_ft4[i].dFreq = s.freq;
        m_ft4[i].cCode = QLatin1Char(s.code);
        ++i;
    }
}

// Returns null for any code outside the table, such as '0' or blank, so callers test the pointer
// before use.
const TPv5Band* ToBaender::row(QChar c) const
{
    const int i = BandCode2Index(c);
    return i < 0 ? nullptr : &m_baender[i];
}

// An index outside 0..24 gives the blank character, the same value the look-ups return for "not
// found".
QChar ToBaender::Index2BandCode(int i) const
{
    if (i < 0 || i > 24) return blank();
    return m_baender[i].cCode;
}

// The index follows table order: 0 is the 0.6 cm band 't' and 24 the 2190 m band 'r'; an unknown
// code gives -1.
int ToBaender::BandCode2Index(QChar c) const
{
    for (int i = 0; i < 25; ++i)
        if (m_baender[i].cCode == c) return i;
    return -1;
}

QString ToBaender::Index2Bandname(int i, enumBandname e) const
{
    if (i < 0 || i > 24) return {};
    const TPv5Band& b = m_baender[i];
    switch (e) {
    case enumBandname::eBandnameADIF:
        return b.sNameADIF;
    case enumBandname::eBandnameOhneLZ: {
        QString s = b.sName;
        s.remove(QLatin1Char(' '));
        return s;
    }
    // Only the first blank and the first lower-case 'm' are removed: "70 cm" becomes "70c", "160
    // m" becomes "160" and "0.6cm" becomes "0.6c".
    case enumBandname::eBandnameMin: {
        QString s = b.sName;
        qsizetype p = s.indexOf(QLatin1Char(' '));
        if (p >= 0) s.remove(p, 1);
        p = s.indexOf(QLatin1Char('m'));
        if (p >= 0) s.remove(p, 1);
        return s;
    }
    default:
        return b.sName;
    }
}

// Gives one character per band in table order, highest frequency first, 25 characters in all.
QString ToBaender::alleBaender() const
{
    QString s;
    for (const TPv5Band& b : m_baender)
        s += b.cCode;
    return s;
}

QString ToBaender::Code2BandName(QChar c, bool adif) const
{
    if (c == QLatin1Char('0')) return QStringLiteral("all");
    const TPv5Band* b = row(c);
    if (!b) return QStringLiteral("???");
    return adif ? b->sNameADIF : b->sName;
}

QString ToBaender::Code2CabName(QChar c, bool Freq) const
{
    if (c == QLatin1Char('0')) return QStringLiteral("ALL");
    const TPv5Band* b = row(c);
    if (!b) return QStringLiteral("-");
    return Freq ? b->sFreqCAB : b->sNameCAB;
}

QString ToBaender::BandCode2Freqname(QChar c) const
{
    const TPv5Band* b = row(c);
    return b ? b->sFreqName : QString();
}

double ToBaender::Code2Freq(QChar c, QChar modecode) const
{
    // A few band and mode pairs get a fixed frequency in place of the row value: mode 'a' on 80 m
    // gives 3.52, mode 'b' on 80 m gives 3.61 and mode 'b' on 20 m gives 14.126. An unknown band
    // code gives 0.
    if (modecode == QLatin1Char('a') && c == QLatin1Char('b')) return 3.52;
    if (modecode == QLatin1Char('b') && c == QLatin1Char('b')) return 3.61;
    if (modecode == QLatin1Char('b') && c == QLatin1Char('e')) return 14.126;
    const TPv5Band* b = row(c);
    return b ? b->dFreqWert : 0.0;
}

double ToBaender::GetFreqWert(int index, const QString&) const
{
    // Callers pass valid indexes; an index outside the table gives 0 instead of reading past it.
    if (index < 0 || index > 24) return 0.0;
    return m_baender[index].dFreqWert;
}

QChar ToBaender::BandName2Code(const QString& s) const
{
    // The input is trimmed and upper-cased, then compared exactly with the alternative spellings
    // only, not with sName; for example " 2m " becomes "2M", which is found in the 2 m row and
    // gives 'k'.
    const QString t = str().FastUpperCase(str().trim(s));
    if (t.isEmpty()) return blank();
    for (const TPv5Band& b : m_baender)
        for (const QString& a : b.sNameAlt)
            if (!a.isEmpty() && a == t) return b.cCode;
    return blank();
}

// Matches the same way as BandName2Code but returns "KW", "UKW" or "SHF"; the 0.6 cm, 630 m and
// 2190 m rows have an empty group.
QString ToBaender::BandName2Gruppe(const QString& s) const
{
    const QString t = str().FastUpperCase(str().trim(s));
    if (t.isEmpty()) return {};
    for (const TPv5Band& b : m_baender)
        for (const QString& a : b.sNameAlt)
            if (!a.isEmpty() && a == t) return b.Gruppe;
    return {};
}

QChar ToBaender::CabName2Code(const QString& s) const
{
    // The input is not trimmed; after upper-casing it must equal one of the two Cabrillo columns,
    // so "144" and "2M" both give 'k'.
    const QString t = str().FastUpperCase(s);
    if (t == QLatin1String("ALL")) return QLatin1Char('0');
    if (t.isEmpty()) return blank();
    for (const TPv5Band& b : m_baender)
        if (b.sFreqCAB == t || b.sNameCAB == t) return b.cCode;
    return blank();
}

QString ToBaender::FreqName2BandName(const QString& s) const
{
    // Compares the upper-cased input with the frequency name both with and without blanks, so
    // "145mhz" matches "145 MHz" and gives "2m". Rows without a frequency name (630 m and 2190 m)
    // are skipped.
    const QString t = str().FastUpperCase(s);
    if (t.isEmpty()) return {};
    for (const TPv5Band& b : m_baender) {
        if (b.sFreqName.isEmpty()) continue;
        const QString f = str().FastUpperCase(b.sFreqName);
        QString ohne = f;
        ohne.remove(QLatin1Char(' '));
        if (t == f || t == ohne) return b.sNameADIF;
    }
    return {};
}

double ToBaender::FreqName2Freq(const QString& s) const
{
    const QString t = str().FastUpperCase(s);
    if (t.isEmpty()) return 0.0;
    for (const TPv5Band& b : m_baender) {
        if (b.sFreqName.isEmpty()) continue;
        const QString f = str().FastUpperCase(b.sFreqName);
        QString ohne = f;
        ohne.remove(QLatin1Char(' '));
        if (t == f || t == ohne) return b.dFreqWert;
    }
    return 0.0;
}

void ToBaender::getListeFreqnamen(QStringList& ts) const
{
    ts.clear();
    // Walks the table backwards, so the names come lowest frequency first, and keeps only bands
    // from 50 MHz up, that is "50 MHz" to "47 GHz".
    for (int i = 24; i >= 0; --i)
        if (m_baender[i].dFreqWert >= 50) ts << m_baender[i].sFreqName;
}

double ToBaender::BandName2Freq(const QString& band, const QString&) const
{
    // Unlike BandName2Code, this also accepts the display and ADIF names in any letter case; the
    // mode argument is ignored.
    const QString t = str().FastUpperCase(str().trim(band));
    if (t.isEmpty()) return 0.0;
    for (const TPv5Band& b : m_baender) {
        if (t == str().FastUpperCase(b.sName) || t == str().FastUpperCase(b.sNameADIF)) return b.dFreqWert;
        for (const QString& a : b.sNameAlt)
            if (!a.isEmpty() && a == t) return b.dFreqWert;
    }
    return 0.0;
}

QString ToBaender::BandName2FreqS(const QString& band, const QString& mode) const
{
    if (band.isEmpty()) return {};
    const double f = BandName2Freq(band, mode);
    if (f == 0.0) return {};
    // Any '.' in the number text becomes ','; an empty or unknown band gives an empty string.
    return str().FloatToStr(f).replace(QLatin1Char('.'), QLatin1Char(','));
}

double ToBaender::Band2Freq(double B, const QString&) const
{
    // B is a wavelength. It is compared, rounded to five decimals, with the main value and any
    // positive alternatives; for example 1.2 matches the first alternative of the 1.2 cm row and
    // gives 24000. An input of 0 returns 0 at once.
    if (B == 0.0) return 0.0;
    for (const TPv5Band& b : m_baender) {
        if (gleich5(B, b.dWert)) return b.dFreqWert;
        if (b.dWertAlt1 > 0 && gleich5(B, b.dWertAlt1)) return b.dFreqWert;
        if (b.dWertAlt2 > 0 && gleich5(B, b.dWertAlt2)) return b.dFreqWert;
    }
    return 0.0;
}

QChar ToBaender::Band2Code(double B) const
{
    // Only the main wavelength is compared here, so 1.2 finds no band, unlike in Band2Freq.
    for (const TPv5Band& b : m_baender)
        if (gleich5(B, b.dWert)) return b.cCode;
    return blank();
}

QString ToBaender::Band2Name(double B, bool adif) const
{
    for (const TPv5Band& b : m_baender)
        if (gleich5(B, b.dWert)) return adif ? b.sNameADIF : b.sName;
    return {};
}

// Returns the first row whose active limits contain r, or -1 when none do; the lower limit counts
// only when unterGrenzeInklusive is set.
int ToBaender::matchFreq(double r, bool unterGrenzeInklusive) const
{
    for (int i = 0; i < 25; ++i) {
        const TPv5Band& b = m_baender[i];
        const bool unten = unterGrenzeInklusive ? b.dFreqMin <= r : b.dFreqMin < r;
        if (unten && r <= b.dFreqMax) return i;
    }
    return -1;
}

QChar ToBaender::Freq2Code(double r) const
{
    // The lower limit is excluded, so 14.0 (above 13.9999) gives 'e', while 0.472 MHz, which
    // equals the 630 m lower limit, finds no row here.
    const int i = matchFreq(r, false);
    if (i >= 0) return m_baender[i].cCode;
    // The 60 m row's limits are only 5.35149 to 5.3665 MHz, so any frequency from 5.25 to 5.45 MHz
    // is also taken as 60 m.
    if (r >= 5.25 && r <= 5.45) return QLatin1Char('v');
    return blank();
}

QChar ToBaender::FreqS2Code(const QString& s) const
{
    return Freq2Code(str().Str2Double(s));
}

double ToBaender::Freq2Band(double f) const
{
    if (f == 0.0) return 0.0;
    // Here the lower limit is included, so 0.472 MHz gives 630, and 60 m again falls back to the
    // 5.25 to 5.45 MHz range.
    const int i = matchFreq(f, true);
    if (i >= 0) return m_baender[i].dWert;
    if (f >= 5.25 && f <= 5.45) return 60.0;
    return 0.0;
}

// The 4-character form drops the first blank and right-aligns the first four characters, so "2 m"
// becomes "  2m". The 5-character form keeps the blank and cuts the name, so "1.25 m" becomes
// "1.25 ".
QString ToBaender::shapeName(const TPv5Band& b, enumBandname Mode) const
{
    if (Mode == enumBandname::eBandnameADIF) return b.sNameADIF;
    QString s = str().trim(b.sName);
    switch (Mode) {
    case enumBandname::eBandName4Zeichen: {
        const qsizetype p = s.indexOf(QLatin1Char(' '));
        if (p >= 0) s.remove(p, 1);
        s = s.left(4);
        return s.rightJustified(4, QLatin1Char(' '));
    }
    case enumBandname::eBandname5Zeichen:
        s = s.left(5);
        return s.rightJustified(5, QLatin1Char(' '));
    case enumBandname::eBandnameOhneLZ:
        s.remove(QLatin1Char(' '));
        return s;
    default:
        return s;
    }
}

QString ToBaender::Freq2BandName(double d, enumBandname Mode) const
{
    QString s;
    const int i = matchFreq(d, false);
    if (i >= 0) s = shapeName(m_baender[i], Mode);
    if (str().trim(s).isEmpty() && d >= 5.25 && d <= 5.45)
        s = shapeName(m_baender[BandCode2Index(QLatin1Char('v'))], Mode);
    if (str().trim(s).isEmpty()) {
        switch (Mode) {
        case enumBandname::eBandname5Zeichen:
            return QStringLiteral("     ");
        case enumBandname::eBandName4Zeichen:
            return QStringLiteral("    ");
        case enumBandname::eBandnameMitFrageZeichen:
            return QStringLiteral("???");
        default:
            return {};
        }
    }
    return s;
}

QString ToBaender::Freq2BandName(const QString& s, enumBandname Mode) const
{
    return Freq2BandName(str().Str2Double(s), Mode);
}

// The checks run in this order. With zehn set, 10 means 30 m (10.1) before it could match the 10 m
// wavelength. Next, a wavelength gives its band frequency (20 gives 14). Then 18, 1.8 and 24.8 or
// 24 are widened. Then kHz values inside a range are divided by 1000 (7074 gives 7.074). Anything
// else, such as 145.5, is returned as MHz.
double ToBaender::FreqGrenzen(double f, bool zehn, const QString& Mode) const
{
    if (f == 0.0) return 0.0;
    if (zehn && gleich5(f, 10)) return 10.1;
    const double w = Band2Freq(f, Mode);
    if (w != 0.0) return w;
    if (gleich5(f, 18)) return 18.1;
    if (gleich5(f, 1.8)) return 1.815;
    if (gleich5(f, 24.8) || gleich5(f, 24)) return 24.89;
    for (const KHzBereich& b : kKHzBereiche)
        if (f > b.von && f <= b.bis) return f / 1000.0;
    // Values above 320000 are taken as kHz as well, so 432200 gives 432.2.
    if (f > 320000) return f / 1000.0;
    return f;
}

QString ToBaender::FreqGrenzenStr(const QString& fs, bool zehn, const QString& Mode) const
{
    double r = 0.0;
    // Text that does not parse as a number is returned unchanged; otherwise the result goes
    // through str().Str with width 10 and 5 decimals and is then trimmed.
    if (!str().vals(fs, r)) return fs;
    return str().trim(str().Str(FreqGrenzen(r, zehn, Mode), 10, 5, QLatin1Char('.')));
}

void ToBaender::SetBandgrenzenIARU(int region)
{
    // A region outside 0..3 leaves the active limits unchanged, and 0 and 1 both select the first
    // pair; the choice affects matchFreq and therefore every frequency-to-band look-up.
    if (region < 0 || region > 3) return;
    for (TPv5Band& b : m_baender) {
        switch (region) {
        case 2:
            b.dFreqMin = b.dFreqMin2;
            b.dFreqMax = b.dFreqMax2;
            break;
        case 3:
            b.dFreqMin = b.dFreqMin3;
            b.dFreqMax = b.dFreqMax3;
            break;
        default:
            b.dFreqMin = b.dFreqMin1;
            b.dFreqMax = b.dFreqMax1;
            break;
        }
    }
}

namespace {

// Scales each slot from MHz to kHz and compares exactly, so only a value equal to that product
// matches; slots with frequency 0 are skipped.
template <std::size_t N> bool testFT(const std::array<TFTFreq, N>& felder, double KHz)
{
    for (const TFTFreq& s : felder)
        if (s.dFreq != 0.0 && KHz == s.dFreq * 1000.0) return true;
    return false;
}

// Returns the nearest slot in kHz, and on equal distance the earlier slot wins because of the
// strict comparison. For example 14073 gives the 14.074 MHz slot (distance 1, against 2 for
// 14.071). A value 100000 kHz or more away from every slot comes back unchanged.
template <std::size_t N> double roundFT(const std::array<TFTFreq, N>& felder, double KHz)
{
    double best = 100000.0;
    double result = KHz;
    for (const TFTFreq& s : felder) {
        if (s.dFreq == 0.0) continue;
        const double kandidat = s.dFreq * 1000.0;
        const double abstand = std::fabs(KHz - kandidat);
        if (abstand < best) {
            best = abstand;
            result = kandidat;
        }
    }
    return result;
}

} // namespace

bool ToBaender::TestFT8Freq(double KHz) const
{
    return testFT(m_ft8, KHz);
}
bool ToBaender::TestFT4Freq(double KHz) const
{
    return testFT(m_ft4, KHz);
}
double ToBaender::RoundFT8Freq(double KHz) const
{
    return roundFT(m_ft8, KHz);
}
double ToBaender::RoundFT4Freq(double KHz) const
{
    return roundFT(m_ft4, KHz);
}

QString ToBaender::VerkuerzeBandliste(const QString& Baender, bool testkomplett) const
{
    const QStringList items = splitCommaText(Baender);
    QStringList teile;

    // Collects the distinct band codes named in the list. 2190 m and 630 m are listed first, then
    // "KW" or each HF band, "UKW" or each VHF band, and "SHF" or each microwave band. For example
    // "80m,40m,2m" gives "80 m, 40 m, 2 m".
    if (testkomplett) {
        QString vorhanden;
        for (const QString& it : items) {
            const QChar c = BandName2Code(it);
            if (c != blank() && !vorhanden.contains(c)) vorhanden += c;
        }
        auto alle = [&](const char* codes) {
            for (const char* p = codes; *p; ++p)
                if (!vorhanden.contains(QLatin1Char(*p))) return false;
            return true;
        };
        auto einzeln = [&](const char* codes) {
            for (const char* p = codes; *p; ++p)
                if (vorhanden.contains(QLatin1Char(*p))) teile << Code2BandName(QLatin1Char(*p), false);
        };
        // "alle" needs every HF band except 60 m, plus 6 m, 4 m, 2 m, 70 cm, 23 cm, 13 cm, 9 cm, 6
        // cm and 3 cm. The group tests below also leave out 60 m, 1.25 m, 33 cm, 1.2 cm and 0.6
        // cm; such a band is listed on its own only when its group is incomplete.
        if (alle("abcdefghijuklmnopq")) return QStringLiteral("alle");
        einzeln("r");
        einzeln("w");
        if (alle("abcdefghi"))
            teile << QStringLiteral("KW");
        else
            einzeln("abvcdefghi");
        if (alle("jukl"))
            teile << QStringLiteral("UKW");
        else
            einzeln("jukylxm");
        if (alle("nopq"))
            teile << QStringLiteral("SHF");
        else
            einzeln("nopqst");
        return teile.join(QStringLiteral(", "));
    }

    // Items are band names followed by "+" (chosen) or "-" (not chosen). An item without a marker
    // says nothing about any band and is left out.
    enum class Zustand { keiner, komplett, gemischt };
    const QStringList gruppen = {QStringLiteral("KW"), QStringLiteral("UKW"), QStringLiteral("SHF")};
    // For each group the state is keiner until one of its items appears, then komplett while every
    // listed item is "+", and it turns gemischt for good as soon as one item is "-".
    Zustand zustand[3] = {Zustand::keiner, Zustand::keiner, Zustand::keiner};
    struct Eintrag
    {
        QString name;
        bool gewaehlt;
        int gruppe;
    };
    QList<Eintrag> eintraege;
    for (const QString& it : items) {
        if (!it.endsWith(QLatin1Char('+')) && !it.endsWith(QLatin1Char('-'))) continue;
        const QString name = it.left(it.size() - 1);
        // The group index is -1 for a band whose group is empty or unknown, such as 630 m, and
        // such an item is never folded into a group word.
        eintraege.append(
            {name, it.endsWith(QLatin1Char('+')), static_cast<int>(gruppen.indexOf(BandName2Gruppe(name)))});
    }
    for (const Eintrag& e : eintraege) {
        if (e.gruppe < 0) continue;
        if (!e.gewaehlt)
            zustand[e.gruppe] = Zustand::gemischt;
        else if (zustand[e.gruppe] != Zustand::gemischt)
            zustand[e.gruppe] = Zustand::komplett;
    }
    QStringList namen;
    // A group counts as komplett when all of its listed items are "+", even if other bands of the
    // group are not listed. Its chosen bands are replaced by the group word, which comes first:
    // "10m+,20m+,2m+,70cm-" gives "KW, 2m".
    for (const Eintrag& e : eintraege)
        if (e.gewaehlt && !(e.gruppe >= 0 && zustand[e.gruppe] == Zustand::komplett)) namen << e.name;
    for (int g = 0; g < 3; ++g)
        if (zustand[g] == Zustand::komplett) teile << gruppen[g];
    teile << namen;
    return teile.join(QStringLiteral(", "));
}
