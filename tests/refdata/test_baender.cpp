// Band table: codes, names, frequencies, regions, typed-frequency normalisation, FT8/FT4, band lists.
#include "core/ToStrings.h"
#include "refdata/ToBaender.h"
#include "support/Zeichen.h"

#include <gtest/gtest.h>

namespace {

using kurz::c;
// The band functions return a blank when no band matches.
const QChar kBlank = QLatin1Char(' ');

class BaenderTest : public ::testing::Test
{
protected:
    // Each test gets a fresh ToBaender, so a region set in one test does not carry over into
    // another.
    ToBaender b;
};

struct FreqCodeFall
{
    int region;
    double mhz;
    char code;
};

// The limits depend on the region: 3.95 MHz is in band 'b' only in region 2, 7.25 only in region
// 2, and 1.809 only in regions 2 and 3. The lower edge 3.5 counts, 3.4999 does not; region 0
// leaves 3.95 outside, and 0 MHz never has a band.
TEST_F(BaenderTest, Freq2CodeFollowsTheActiveRegionLimits)
{
    const FreqCodeFall faelle[] = {
        {1, 3.5, 'b'},   {1, 3.4999, ' '}, {1, 3.9, 'b'},    {1, 3.95, ' '},  {2, 3.95, 'b'},  {3, 3.95, ' '},
        {1, 5.3, 'v'},   {1, 5.46, ' '},   {1, 5.36, 'v'},   {1, 1.809, ' '}, {2, 1.809, 'a'}, {3, 1.809, 'a'},
        {1, 7.25, ' '},  {2, 7.25, 'c'},   {1, 147, ' '},    {2, 147, 'k'},   {3, 147, 'k'},   {1, 425, ' '},
        {2, 425, 'l'},   {1, 3450, 'o'},   {2, 3350, 'o'},   {1, 3350, ' '},  {1, 47088, 't'}, {1, 47050, ' '},
        {2, 47050, 't'}, {1, 144.3, 'k'},  {1, 0.1370, 'r'}, {1, 0.475, 'w'}, {1, 0, ' '},     {0, 3.95, ' '},
    };
    for (const auto& f : faelle) {
        // The region stays active inside the object, so it is set anew for every case.
        b.SetBandgrenzenIARU(f.region);
        EXPECT_EQ(b.Freq2Code(f.mhz), c(f.code)) << "region " << f.region << " f " << f.mhz;
    }
}

// An unknown number such as 7 leaves region 2 in force, so 3.95 still gives 'b'. Region 0 is
// accepted and leaves 3.95 without a band.
TEST_F(BaenderTest, UnknownRegionChangesNothing)
{
    b.SetBandgrenzenIARU(2);
    b.SetBandgrenzenIARU(7);
    EXPECT_EQ(b.Freq2Code(3.95), c('b'));
    b.SetBandgrenzenIARU(0);
    EXPECT_EQ(b.Freq2Code(3.95), kBlank);
}

// Under the default region 1.809 has no code, yet Freq2Band still reports 160, so the metre
// look-up ignores the region limits. Values outside every band, such as 0 and 100, give 0.
// FreqS2Code reads a comma decimal, and unreadable text gives a blank.
TEST_F(BaenderTest, Freq2BandIncludesTheLowerLimit)
{
    EXPECT_EQ(b.Freq2Code(1.809), kBlank);
    EXPECT_DOUBLE_EQ(b.Freq2Band(1.809), 160);
    EXPECT_DOUBLE_EQ(b.Freq2Band(5.3), 60);
    EXPECT_DOUBLE_EQ(b.Freq2Band(0), 0);
    EXPECT_DOUBLE_EQ(b.Freq2Band(100), 0);
    EXPECT_EQ(b.FreqS2Code(QStringLiteral("14,074")), c('e'));
    EXPECT_EQ(b.FreqS2Code(QStringLiteral("abc")), kBlank);
}

TEST_F(BaenderTest, Freq2BandNameStyles)
{
    using E = enumBandname;
    EXPECT_EQ(b.Freq2BandName(144.3, E::eBandName4Zeichen), QStringLiteral("  2m"));
    EXPECT_EQ(b.Freq2BandName(144.3, E::eBandname5Zeichen), QStringLiteral("  2 m"));
    EXPECT_EQ(b.Freq2BandName(144.3, E::eBandnameADIF), QStringLiteral("2m"));
    EXPECT_EQ(b.Freq2BandName(144.3, E::eBandnameOhneLZ), QStringLiteral("2m"));
    EXPECT_EQ(b.Freq2BandName(144.3, E::eBandnameNormal), QStringLiteral("2 m"));
    EXPECT_EQ(b.Freq2BandName(1.85, E::eBandName4Zeichen), QStringLiteral("160m"));
    EXPECT_EQ(b.Freq2BandName(223, E::eBandName4Zeichen), QStringLiteral("1.25"));
    EXPECT_EQ(b.Freq2BandName(432, E::eBandname5Zeichen), QStringLiteral("70 cm"));
    EXPECT_EQ(b.Freq2BandName(5.3, E::eBandnameNormal), QStringLiteral("60 m"));
    EXPECT_EQ(b.Freq2BandName(100, E::eBandnameMitFrageZeichen), QStringLiteral("???"));
    EXPECT_EQ(b.Freq2BandName(100, E::eBandname5Zeichen), QStringLiteral("     "));
    EXPECT_EQ(b.Freq2BandName(100, E::eBandName4Zeichen), QStringLiteral("    "));
    EXPECT_EQ(b.Freq2BandName(100, E::eBandnameNormal), QString());
    // The text overload reads the frequency from the string and then gives the same names as the
    // number overload.
    EXPECT_EQ(b.Freq2BandName(QStringLiteral("144.3"), E::eBandnameADIF), QStringLiteral("2m"));
}

// alleBaender lists 25 codes from the highest band down, and indices count into that text: 10 is
// 'k' and 'r' is last at 24, while 25 and -1 give a blank. Min names cut the unit short, as "70c".
TEST_F(BaenderTest, CodeAndIndexConversions)
{
    EXPECT_EQ(b.alleBaender(), QStringLiteral("tsqponmxlykujihgfedcvbawr"));
    EXPECT_EQ(b.Index2BandCode(10), c('k'));
    EXPECT_EQ(b.Index2BandCode(25), kBlank);
    EXPECT_EQ(b.Index2BandCode(-1), kBlank);
    EXPECT_EQ(b.BandCode2Index(c('r')), 24);
    EXPECT_EQ(b.BandC2Index(c('z')), -1);
    EXPECT_EQ(b.Index2Bandname(10, enumBandname::eBandnameMin), QStringLiteral("2"));
    EXPECT_EQ(b.Index2Bandname(8, enumBandname::eBandnameMin), QStringLiteral("70c"));
    EXPECT_EQ(b.Index2Bandname(8, enumBandname::eBandnameOhneLZ), QStringLiteral("70cm"));
    EXPECT_EQ(b.Index2Bandname(1, enumBandname::eBandnameADIF), QStringLiteral("1.25cm"));
    EXPECT_EQ(b.Index2Bandname(30, enumBandname::eBandnameNormal), QString());
    EXPECT_TRUE(b.Mitband(c('x')));
}

// Code '0' stands for all bands. The bool of Code2BandName drops the blank, and the bool of
// Code2CabName picks the numeric name "144" over "2M". CabName2Code accepts kHz numbers, metre
// names and GHz names.
TEST_F(BaenderTest, CodeToNames)
{
    EXPECT_EQ(b.Code2BandName(c('0'), false), QStringLiteral("all"));
    EXPECT_EQ(b.Code2BandName(c('z'), false), QStringLiteral("???"));
    EXPECT_EQ(b.Code2BandName(c('l'), false), QStringLiteral("70 cm"));
    EXPECT_EQ(b.Code2BandName(c('l'), true), QStringLiteral("70cm"));
    EXPECT_EQ(b.Code2CabName(c('0'), false), QStringLiteral("ALL"));
    EXPECT_EQ(b.Code2CabName(c('k'), true), QStringLiteral("144"));
    EXPECT_EQ(b.Code2CabName(c('k'), false), QStringLiteral("2M"));
    EXPECT_EQ(b.Code2CabName(c('z'), true), QStringLiteral("-"));
    EXPECT_EQ(b.BandCode2Freqname(c('n')), QStringLiteral("2,3 GHz"));
    EXPECT_EQ(b.BandCode2Freqname(c('z')), QString());
    EXPECT_EQ(b.CabName2Code(QStringLiteral("all")), c('0'));
    EXPECT_EQ(b.CabName2Code(QStringLiteral("14000")), c('e'));
    EXPECT_EQ(b.CabName2Code(QStringLiteral("2m")), c('k'));
    EXPECT_EQ(b.CabName2Code(QStringLiteral("5.7G")), c('p'));
    EXPECT_EQ(b.CabName2Code(QStringLiteral("xyz")), kBlank);
}

// The second code picks between two values within a band: 'b' moves from 3.52 to 3.61, and 'e'
// from 14 to 14.126. An unknown band gives 0. GetFreqWert counts in alleBaender order, so 11 ('u')
// gives 70.01, and 99 gives 0.
TEST_F(BaenderTest, Code2FreqSpecialDefaults)
{
    EXPECT_DOUBLE_EQ(b.Code2Freq(c('b'), c('a')), 3.52);
    EXPECT_DOUBLE_EQ(b.Code2Freq(c('b'), c('b')), 3.61);
    EXPECT_DOUBLE_EQ(b.Code2Freq(c('e'), c('b')), 14.126);
    EXPECT_DOUBLE_EQ(b.Code2Freq(c('e'), c('a')), 14);
    EXPECT_DOUBLE_EQ(b.Code2Freq(c('z'), c('a')), 0);
    EXPECT_DOUBLE_EQ(b.GetFreqWert(11), 70.01);
    EXPECT_DOUBLE_EQ(b.GetFreqWert(99), 0);
}

struct NameFall
{
    const char* name;
    char code;
};

// Names are trimmed and matched without regard to case, with or without a blank before the unit. A
// bare number is read as a band: "2" gives 'k', "3" gives 'q', "6" gives 'j'. "1,25 c" still
// reaches 's', yet "1.25 M" matches nothing while "222M" gives 'y'.
TEST_F(BaenderTest, BandName2CodeByTypedSpellings)
{
    const NameFall faelle[] = {{" 2m ", 'k'},   {"1.25", 's'},  {"222M", 'y'}, {"", ' '},
                               {"2", 'k'},      {"3", 'q'},     {"6", 'j'},    {"6 cm", 'p'},
                               {"6mm", 't'},    {"70 cm", 'l'}, {"2190", 'r'}, {"160 m", 'a'},
                               {"1,25 c", 's'}, {"2 M", 'k'},   {"xyz", ' '},  {"1.25 M", ' '}};
    // The failing spelling is printed so that one broken row is easy to find.
    for (const auto& f : faelle)
        EXPECT_EQ(b.BandName2Code(QString::fromUtf8(f.name)), c(f.code)) << f.name;
    // Only bands that belong to a group get a group name; 6 mm and unknown text give an empty
    // string.
    EXPECT_EQ(b.BandName2Gruppe(QStringLiteral("2m")), QStringLiteral("UKW"));
    EXPECT_EQ(b.BandName2Gruppe(QStringLiteral("160M")), QStringLiteral("KW"));
    EXPECT_EQ(b.BandName2Gruppe(QStringLiteral("6MM")), QString());
    EXPECT_EQ(b.BandName2Gruppe(QStringLiteral("?")), QString());
}

// A frequency inside a band gives that band's reference value, so 435 MHz gives 430.
// BandName2FreqS writes the value as text with a comma, and 6 mm keeps its whole number "47088".
TEST_F(BaenderTest, BandNameToFrequency)
{
    EXPECT_DOUBLE_EQ(b.BandName2Freq(QStringLiteral("70 cm")), 430);
    EXPECT_DOUBLE_EQ(b.BandName2Freq(QStringLiteral("435MHZ")), 430);
    EXPECT_DOUBLE_EQ(b.BandName2Freq(QStringLiteral("33cm")), 902);
    EXPECT_DOUBLE_EQ(b.BandName2Freq(QStringLiteral("1.25 m")), 222);
    EXPECT_DOUBLE_EQ(b.BandName2Freq(QString()), 0);
    EXPECT_DOUBLE_EQ(b.BandName2Freq(QStringLiteral("foo")), 0);
    EXPECT_EQ(b.BandName2FreqS(QStringLiteral("4m")), QStringLiteral("70,01"));
    EXPECT_EQ(b.BandName2FreqS(QStringLiteral("160m")), QStringLiteral("1,815"));
    EXPECT_EQ(b.BandName2FreqS(QStringLiteral("6mm")), QStringLiteral("47088"));
    EXPECT_EQ(b.BandName2FreqS(QStringLiteral("foo")), QString());
    EXPECT_EQ(b.BandName2FreqS(QString()), QString());
    // The text keeps "," even when the system's decimal separator is the point.
    const QChar vorher = ToStrings::decimalSeparator();
    ToStrings::setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(b.BandName2FreqS(QStringLiteral("4m")), QStringLiteral("70,01"));
    ToStrings::setDecimalSeparator(vorher);
}

// Frequency names are read with or without a blank, in any case, and with a comma decimal for GHz.
// Text that is not a frequency gives 0.
TEST_F(BaenderTest, FrequencyNames)
{
    EXPECT_EQ(b.FreqName2BandName(QStringLiteral("145 MHz")), QStringLiteral("2m"));
    EXPECT_EQ(b.FreqName2BandName(QStringLiteral("145MHZ")), QStringLiteral("2m"));
    EXPECT_EQ(b.FreqName2BandName(QStringLiteral("1,3 GHZ")), QStringLiteral("23cm"));
    EXPECT_EQ(b.FreqName2BandName(QString()), QString());
    EXPECT_DOUBLE_EQ(b.FreqName2Freq(QStringLiteral("920MHZ")), 902);
    EXPECT_DOUBLE_EQ(b.FreqName2Freq(QStringLiteral("nix")), 0);
    QStringList ts{QStringLiteral("alt")};
    // The list's contents are replaced, not extended: "alt" is gone and 13 names remain, from 50
    // MHz to 47 GHz.
    b.getListeFreqnamen(ts);
    ASSERT_EQ(ts.size(), 13);
    EXPECT_EQ(ts.first(), QStringLiteral("50 MHz"));
    EXPECT_EQ(ts.last(), QStringLiteral("47 GHz"));
}

// Band2Freq takes a wavelength in metres, and 0.12 is accepted as another name for 13 cm. The
// input is rounded to five places before matching, so 2.000001 counts as 2, while 7 and 0 match no
// band.
TEST_F(BaenderTest, WavelengthConversions)
{
    EXPECT_DOUBLE_EQ(b.Band2Freq(2), 144);
    EXPECT_DOUBLE_EQ(b.Band2Freq(0.12), 2400); // alternative of 13 cm
    EXPECT_DOUBLE_EQ(b.Band2Freq(13), 2400);
    EXPECT_DOUBLE_EQ(b.Band2Freq(0), 0);
    EXPECT_DOUBLE_EQ(b.Band2Freq(7), 0);
    EXPECT_DOUBLE_EQ(b.Band2Freq(2.000001), 144); // equal after rounding to five places
    // Band2Code looks only at the main wavelength, so 13 gives a blank even though Band2Freq
    // accepts it.
    EXPECT_EQ(b.Band2Code(0.7), c('l'));
    EXPECT_EQ(b.Band2Code(13), kBlank); // alternatives are not used here
    EXPECT_EQ(b.Band2Name(160, false), QStringLiteral("160 m"));
    EXPECT_EQ(b.Band2Name(160, true), QStringLiteral("160m"));
    EXPECT_EQ(b.Band2Name(7, true), QString());
}

struct GrenzFall
{
    double eingabe;
    bool zehn;
    double mhz;
};

TEST_F(BaenderTest, FreqGrenzenNormalisesTypedFrequencies)
{
    const GrenzFall faelle[] = {
        {10, true, 10.1},        {10, false, 28},        {2, false, 144},         {3, false, 10000},
        {14074, false, 14.074},  {21289, false, 21.289}, {2189, false, 0.137},    {432000, false, 432},
        {145.5, false, 145.5},   {0, false, 0},          {18, false, 18.1},       {1.8, false, 1.815},
        {24.8, false, 24.89},    {24, false, 24.89},     {5300, false, 5.3},      {10500, false, 10500},
        {24250, false, 24250},   {24890, false, 24.89},  {50100, false, 50.1},    {7300, false, 7.3},
        {320000, false, 320000}, {3500, false, 3.5},     {3499.9, false, 3499.9},
    };
    // The typed value is printed with a failure to name the case.
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(b.FreqGrenzen(f.eingabe, f.zehn), f.mhz) << f.eingabe;
}

// Every kHz range spans the band's widest limits over the three regions, so a band frequency typed in
// kHz is read as kHz whatever region is active; just outside the range the value stays as typed.
TEST_F(BaenderTest, FreqGrenzenKHzRangesMatchTheBandLimits)
{
    const GrenzFall faelle[] = {
        // 160 m: 1.7999 (Region 2/3) .. 2 MHz
        {1799.9, false, 1799.9},
        {1800, false, 1.8},
        {1805, false, 1.805},
        {2000, false, 2},
        {2000.5, false, 2000.5},
        // 80 m: up to 4 MHz in Region 2
        {3950, false, 3.95},
        {4000, false, 4},
        {4000.5, false, 4000.5},
        // 4 m: 69.7999 .. 71 MHz
        {69799, false, 69799},
        {69800, false, 69.8},
        {70150, false, 70.15},
        {71000, false, 71},
        {71001, false, 71001},
        // 2 m: 143.9999 .. 148 MHz (Region 2/3)
        {143999, false, 143999},
        {144000, false, 144},
        {147000, false, 147},
        {148000, false, 148},
        {148001, false, 148001},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(b.FreqGrenzen(f.eingabe, f.zehn), f.mhz) << f.eingabe;

    // The normalised values land in their band.
    EXPECT_EQ(b.Freq2Code(b.FreqGrenzen(70150, false)), c('u'));
    b.SetBandgrenzenIARU(2);
    EXPECT_EQ(b.Freq2Code(b.FreqGrenzen(147000, false)), c('k'));
    EXPECT_EQ(b.Freq2Code(b.FreqGrenzen(1805, false)), c('a'));
    EXPECT_EQ(b.Freq2Code(b.FreqGrenzen(3950, false)), c('b'));
}

// The result is MHz with a point and five decimals, whatever separator was typed. Text that does
// not read as one number, such as "1..2", comes back unchanged, and empty text stays empty.
TEST_F(BaenderTest, FreqGrenzenStrFormatsOrKeepsTheText)
{
    EXPECT_EQ(b.FreqGrenzenStr(QStringLiteral("14074"), false), QStringLiteral("14.07400"));
    EXPECT_EQ(b.FreqGrenzenStr(QStringLiteral("10"), true), QStringLiteral("10.10000"));
    EXPECT_EQ(b.FreqGrenzenStr(QStringLiteral("145,5"), false), QStringLiteral("145.50000"));
    EXPECT_EQ(b.FreqGrenzenStr(QStringLiteral("1..2"), false), QStringLiteral("1..2"));
    EXPECT_EQ(b.FreqGrenzenStr(QStringLiteral(""), false), QString());
    // Foreign characters: the reader gives 0, which stays 0.
    EXPECT_EQ(b.FreqGrenzenStr(QStringLiteral("abc"), false), QStringLiteral("0.00000"));
}

// The Test functions want the exact slot value. RoundFT8Freq moves to the nearest slot: 14073 goes
// to 14074, and 14072.5, halfway between 14071 and 14074, goes to 14071. 100 moves to 1840, the
// nearest slot, while 600000 has no slot close enough and stays.
TEST_F(BaenderTest, FT8AndFT4DialFrequencies)
{
    EXPECT_TRUE(b.TestFT8Freq(14074));
    EXPECT_FALSE(b.TestFT8Freq(14075));
    EXPECT_TRUE(b.TestFT8Freq(432174));
    EXPECT_TRUE(b.TestFT4Freq(7047));
    EXPECT_FALSE(b.TestFT4Freq(7074));
    // Unused slots take no part: 0 kHz is no dial frequency.
    EXPECT_FALSE(b.TestFT8Freq(0));
    EXPECT_FALSE(b.TestFT4Freq(0));
    EXPECT_DOUBLE_EQ(b.RoundFT8Freq(14073), 14074);
    EXPECT_DOUBLE_EQ(b.RoundFT8Freq(14072.5), 14071); // a tie keeps the lower slot
    EXPECT_DOUBLE_EQ(b.RoundFT4Freq(7050), 7047);
    EXPECT_DOUBLE_EQ(b.RoundFT8Freq(100), 1840);
    EXPECT_DOUBLE_EQ(b.RoundFT8Freq(600000), 600000); // nothing within 100000 kHz
    // Slot 22 has frequency 0, which marks it unused. For every used slot, Freq2Code of its
    // frequency must return the slot's own code, so the slot tables agree with the default band
    // limits.
    EXPECT_EQ(b.FT8Freqs()[21].cCode, c('l'));
    EXPECT_EQ(b.FT8Freqs()[22].dFreq, 0);
    EXPECT_EQ(b.FT4Freqs()[9].cCode, c('k'));
    for (const auto& s : b.FT8Freqs())
        if (s.dFreq != 0) {
            EXPECT_EQ(b.Freq2Code(s.dFreq), s.cCode) << s.dFreq;
        }
    for (const auto& s : b.FT4Freqs())
        if (s.dFreq != 0) {
            EXPECT_EQ(b.Freq2Code(s.dFreq), s.cCode) << s.dFreq;
        }
}

// With the bool set, the full short-wave list collapses to "KW", even with 60M added, and any
// other bands follow by name; every band together gives "alle". In the mixed list, 6M through
// 1.25M collapse to "UKW", while 2190M, 80M, 60M, 3CM and 6MM stay single.
TEST_F(BaenderTest, VerkuerzeBandlisteCompleteGroups)
{
    const QString kw = QStringLiteral("160M,80M,40M,30M,20M,17M,15M,12M,10M");
    EXPECT_EQ(b.VerkuerzeBandliste(kw, true), QStringLiteral("KW"));
    EXPECT_EQ(b.VerkuerzeBandliste(kw + QStringLiteral(",60M"), true), QStringLiteral("KW"));
    EXPECT_EQ(b.VerkuerzeBandliste(kw + QStringLiteral(",2M"), true), QStringLiteral("KW, 2 m"));
    EXPECT_EQ(b.VerkuerzeBandliste(QStringLiteral("2190M,80M,60M,6M,4M,2M,70CM,1.25M,3CM,6MM"), true),
              QStringLiteral("2190m, 80 m, 60 m, UKW, 3 cm, 0.6cm"));
    EXPECT_EQ(b.VerkuerzeBandliste(kw + QStringLiteral(",6M,4M,2M,70CM,13CM,9CM,6CM,3CM,23CM"), true),
              QStringLiteral("alle"));
    EXPECT_EQ(b.VerkuerzeBandliste(QString(), true), QString());
    // A comma text splits at blanks too: "70 CM" becomes "70" and "CM" (neither a band name);
    // quotes keep it whole.
    EXPECT_EQ(b.VerkuerzeBandliste(QStringLiteral("70 CM"), true), QString());
    EXPECT_EQ(b.VerkuerzeBandliste(QStringLiteral("70 CM, 2M"), true), QStringLiteral("2 m"));
    EXPECT_EQ(b.VerkuerzeBandliste(QStringLiteral("\"70 CM\""), true), QStringLiteral("70 cm"));
}

// With the bool false, each item carries + or -, and only + items count, so "2M-,70CM-" gives an
// empty text. 2M+ and 70CM+ together give "UKW", with the remaining chosen bands after it.
TEST_F(BaenderTest, VerkuerzeBandlisteChosenItems)
{
    EXPECT_EQ(b.VerkuerzeBandliste(QStringLiteral("2M+,70CM-,160M+"), false), QStringLiteral("KW, 2M"));
    EXPECT_EQ(b.VerkuerzeBandliste(QStringLiteral("2M+,70CM+,160M-,80M+"), false), QStringLiteral("UKW, 80M"));
    EXPECT_EQ(b.VerkuerzeBandliste(QStringLiteral("2M-,70CM-"), false), QString());
    EXPECT_EQ(b.VerkuerzeBandliste(QStringLiteral("6MM+,2M+"), false), QStringLiteral("UKW, 6MM"));
    // An item without a marker says nothing about its band.
    EXPECT_EQ(b.VerkuerzeBandliste(QStringLiteral("2M+,70CM"), false), QStringLiteral("UKW"));
}

} // namespace
