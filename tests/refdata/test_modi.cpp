// Mode table: parsing, alias lists, mappings, report defaults, ADIF mode/submode, mode from frequency.
#include "refdata/ToBaender.h"
#include "refdata/ToModi.h"
#include "support/ScopedGlobal.h"
#include "support/Zeichen.h"

#include <gtest/gtest.h>

namespace {

using kurz::c;

// ToModi fixture: gtest builds a new fixture for each test, so alias lists, name texts and group
// changes made in one test do not reach the next.
class ModiTest : public ::testing::Test
{
protected:
    ToModi m;
};

// One input text for GetModeCode with the single-character code expected back.
struct CodeFall
{
    const char* text;
    char code;
};

TEST_F(ModiTest, GetModeCodeWithDefaultSettings)
{
    // With default settings, spaces and case are ignored (" usb " gives 'b', "rtty" gives 'e'); an
    // empty or unlisted text such as "FT8" gives the blank code; and the whole default RTTY list
    // text also resolves to 'e'.
    const CodeFall faelle[] = {
        {" usb ", 'b'},    {"2XCW", 'a'},   {"", ' '},     {"FT8", ' '},
        {"FT4", ' '},      {"HELL", ' '},   {"JT65", 'l'}, {"DMR", 'l'},
        {"PKT", 'm'},      {"PACKET", 'm'}, {"SAT", 'k'},  {"TOR", 'g'},
        {"sonstige", 'k'}, {"2xSSB", 'b'},  {"rtty", 'e'}, {"AMTOR", 'f'},
        {"phone", 'b'},    {"f3e", 'd'},    {"A3", 'c'},   {"WSPR", 'e'},
        {"SSTV", 'j'},     {"fax", 'h'},    {"PSK", 'l'},  {"RTTY, HELL, MFSK, FSK, WSJT, FSK441, MT63, RY", 'e'},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(m.GetModeCode(QString::fromUtf8(f.text)), c(f.code)) << f.text;
}

TEST_F(ModiTest, AliasListsComeFirst)
{
    // AddModiZus attaches a comma list of extra names to a slot; slot n belongs to code 'a'+n, so
    // slot 1 gives 'b', slot 0 gives 'a' and slot 4 gives 'e'.
    m.AddModiZus(QStringLiteral("USB,LSB,DIGU"), 1);
    EXPECT_EQ(m.GetModeCode(QStringLiteral("DIGU")), c('b'));
    EXPECT_EQ(m.GetModeCode(QStringLiteral("USB")), c('b'));
    EXPECT_EQ(m.GetModeCode(QStringLiteral("IGU")), c('b')); // its first occurrence ends the list
    EXPECT_EQ(m.GetModeCode(QStringLiteral("SB")), c(' '));

    // "SSB" then resolves to 'a' through this list, although the table rows give 'b' for SSB texts
    // such as "2xSSB".
    m.AddModiZus(QStringLiteral("XSSB;"), 0);
    EXPECT_EQ(m.GetModeCode(QStringLiteral("SSB")), c('a'));

    // ClearModiZus empties every slot, so the lists added above stop affecting look-ups.
    m.ClearModiZus();
    m.AddModiZus(QStringLiteral("ft8, ft4,"), 4);
    EXPECT_EQ(m.GetModeCode(QStringLiteral("ft4")), c('e')); // " FT4," inside the list
    EXPECT_EQ(m.GetModeCode(QStringLiteral("FT8")), c('e')); // list begins with "FT8,"
    m.ClearModiZus();
    // A cleared slot reads as an empty string, and FT8 falls back to the default blank code.
    EXPECT_EQ(m.GetModiZus(4), QString());
    EXPECT_EQ(m.GetModeCode(QStringLiteral("FT8")), c(' '));
}

TEST_F(ModiTest, UserNameTextsOverrideTableRows)
{
    m.setModeFAX(QStringLiteral("PSK"));
    EXPECT_EQ(m.GetModeCode(QStringLiteral("PSK")), c('l')); // row 12 comes after row 8
    // The FAX text is restored so that only the SSTV row carries an override next.
    m.setModeFAX(QStringLiteral("FAX"));
    m.setModeSSTV(QStringLiteral("HELL"));
    EXPECT_EQ(m.GetModeCode(QStringLiteral("hell")), c('j'));
    // After renaming, the RTTY row shows the plain new text instead of the first name of the
    // default list.
    m.setModeRTTY(QStringLiteral("FSK"));
    EXPECT_EQ(m.GetModeCode(QStringLiteral("fsk")), c('e'));
    EXPECT_EQ(m.GetModeCode2string(c('e')), QStringLiteral("FSK"));
    EXPECT_EQ(m.getModeRTTY(), QStringLiteral("FSK"));
}

TEST_F(ModiTest, TableAccessAndGroups)
{
    // ModeCode2Index maps 'a'..'m' to 1..13 and any other code to 0; Index2ModeCode reverses it,
    // with 0 giving the blank code, so 'm' is the highest code.
    EXPECT_EQ(m.ModeCode2Index(c('a')), 1);
    EXPECT_EQ(m.ModeCode2Index(c('m')), 13);
    EXPECT_EQ(m.ModeCode2Index(c('n')), 0);
    EXPECT_EQ(m.Index2ModeCode(13), c('m'));
    EXPECT_EQ(m.Index2ModeCode(0), c(' '));
    EXPECT_EQ(m.GetMaxModeCode(), c('m'));
    // alleModiDigital joins the codes whose group counts as digital, in code order.
    EXPECT_EQ(m.alleModiDigital(), QStringLiteral("efghilm"));
    EXPECT_EQ(m.GetModeGruppe(c('z')), enumModeGruppe::eModeGruppeNotDef);
    // 'k' moved to the FT8/FT4 group is still absent from the digital list checked below.
    m.SetModeGruppe(c('k'), enumModeGruppe::eModeGruppeFT8FT4);
    EXPECT_EQ(m.GetModeGruppe(c('k')), enumModeGruppe::eModeGruppeFT8FT4);
    m.SetModeGruppe(c('z'), enumModeGruppe::eModeGruppeCW); // unknown: nothing changes
    // GetModeCode2Cab gives the contest mode text of a code's group: empty for 'k' in the FT8/FT4
    // group and for the unknown 'z'.
    EXPECT_EQ(m.GetModeCode2Cab(c('k')), QString());
    EXPECT_EQ(m.GetModeCode2Cab(c('j')), QStringLiteral("PH"));
    EXPECT_EQ(m.GetModeCode2Cab(c('a')), QStringLiteral("CW"));
    EXPECT_EQ(m.GetModeCode2Cab(c('d')), QStringLiteral("FM"));
    EXPECT_EQ(m.GetModeCode2Cab(c('m')), QStringLiteral("RY"));
    EXPECT_EQ(m.GetModeCode2Cab(c('z')), QString());
    // With 'l' moved into the CW group, the digital list loses its 'l'.
    m.SetModeGruppe(c('l'), enumModeGruppe::eModeGruppeCW);
    EXPECT_EQ(m.alleModiDigital(), QStringLiteral("efghim"));
}

TEST_F(ModiTest, DisplayAndA98Names)
{
    EXPECT_EQ(m.GetModeCode2string(c('e')), QStringLiteral("RTTY")); // the default text is a list
    // An unknown code gives an empty name.
    EXPECT_EQ(m.GetModeCode2string(c('k')), QStringLiteral("sonstige"));
    EXPECT_EQ(m.GetModeCode2string(c('m')), QStringLiteral("PKT"));
    EXPECT_EQ(m.GetModeCode2string(c('z')), QString());
    // GetModeCodeA98 reads emission designators and a few names after trimming, while plain names
    // such as "cw" or "PSK" give the blank code.
    EXPECT_EQ(m.GetModeCodeA98(QStringLiteral(" J3E ")), c('b'));
    EXPECT_EQ(m.GetModeCodeA98(QStringLiteral("SAT")), c('k'));
    EXPECT_EQ(m.GetModeCodeA98(QStringLiteral("cw")), c(' '));
    EXPECT_EQ(m.GetModeCodeA98(QStringLiteral("PSK")), c(' '));
}

TEST_F(ModiTest, AwardModes)
{
    using A = enumDXAwMode;
    // The bool decides whether FM and FT8 count as phone and digital or fall into "other"; SSTV
    // counts as phone and PSK31 as digital either way, and an unknown character converts to the
    // "none" value.
    EXPECT_EQ(m.GetModeCodeAward(QStringLiteral("FM"), false), A::eDXAWModeAndere);
    EXPECT_EQ(m.GetModeCodeAward(QStringLiteral("FM"), true), A::eDXAWModePhone);
    EXPECT_EQ(m.GetModeCodeAward(QStringLiteral("FT8"), false), A::eDXAWModeAndere);
    EXPECT_EQ(m.GetModeCodeAward(QStringLiteral("FT8"), true), A::eDXawModeDigital);
    EXPECT_EQ(m.GetModeCodeAward(QStringLiteral("CW"), true), A::eDXAWModeCW);
    EXPECT_EQ(m.GetModeCodeAward(QStringLiteral("SSTV"), false), A::eDXAWModePhone);
    EXPECT_EQ(m.GetModeCodeAward(QStringLiteral("PSK31"), false), A::eDXawModeDigital);
    EXPECT_EQ(m.GetModeCodeAward(QStringLiteral("sat"), false), A::eDXAWModeAndere);
    EXPECT_EQ(m.GetModeCodeAward(QStringLiteral(" HELL "), true), A::eDXawModeDigital);
    EXPECT_EQ(ToModi::DXAwMode2Char(A::eDXAWModeCW), c('2'));
    EXPECT_EQ(ToModi::DXAwMode2Char(A::eDXAWModeMixed), c('0'));
    EXPECT_EQ(ToModi::Char2DXAwMode(c('4')), A::eDXAWModeAndere);
    EXPECT_EQ(ToModi::Char2DXAwMode(c('x')), A::eDXAwModeKeiner);
}

TEST_F(ModiTest, InMode)
{
    // InMode(group, mode) accepts a "/P" suffix on the group, emission designators, case and
    // spaces, and an empty mode; RTTY does not cover FSK, and XCW counts as CW only after it is
    // added to slot 0.
    EXPECT_TRUE(m.InMode(QStringLiteral("CW/P"), QStringLiteral("A1A")));
    EXPECT_TRUE(m.InMode(QStringLiteral("SSB"), QStringLiteral("usb")));
    EXPECT_FALSE(m.InMode(QStringLiteral("FM"), QStringLiteral("AM")));
    EXPECT_TRUE(m.InMode(QStringLiteral("FM"), QString()));
    EXPECT_TRUE(m.InMode(QStringLiteral(" fm "), QStringLiteral("FM")));
    EXPECT_TRUE(m.InMode(QStringLiteral("J3E"), QStringLiteral("LSB")));
    EXPECT_FALSE(m.InMode(QStringLiteral("RTTY"), QStringLiteral("FSK")));
    EXPECT_FALSE(m.InMode(QStringLiteral("CW"), QStringLiteral("XCW")));
    m.AddModiZus(QStringLiteral("XCW"), 0);
    EXPECT_TRUE(m.InMode(QStringLiteral("CW"), QStringLiteral("XCW")));
}

// One ModeErsetzung input, with the ADIF mode returned and the submode written to the out
// parameter.
struct ErsetzFall
{
    const char* wert;
    const char* mode;
    const char* submode;
};

TEST_F(ModiTest, ModeErsetzungSplitsModeAndSubmode)
{
    // "BPSK63" splits into PSK and PSK63, and "usb" into SSB and USB; names that are modes
    // already, such as "FT8" or "PSK", come back as both mode and submode, while "FSK" gives mode
    // FSK31 with submode FSK.
    const ErsetzFall faelle[] = {
        {"BPSK63", "PSK", "PSK63"},  {"PACTOR II", "PAC", "PAC2"}, {"usb", "SSB", "USB"},
        {"ASCII", "RTTY", "ASCI"},   {"FT8", "FT8", "FT8"},        {"Hellschreiber", "HELL", "HELL"},
        {"CLOVER", "CLO", "CLO"},    {"PSK", "PSK", "PSK"},        {"JT65B", "JT65", "JT65B"},
        {"JT44", "JT44", "JT44"},    {"ROS-4", "ROS", "ROS-4"},    {"DOMINO-EX", "DOMINO", "DOMINO-EX"},
        {"AMTOR", "TOR", "TOR"},     {"PSK2K", "PSK2K", "PSK2K"},  {"voice", "SSB", "SSB"},
        {"FSK", "FSK31", "FSK"},     {"C-4FM", "C4FM", "C-4FM"},   {"THROB", "THRB", "THRB"},
        {"PACKET", "PKT", "PACKET"},
    };
    for (const auto& f : faelle) {
        // A fresh sub for each case keeps a submode left from the row before from passing the
        // check.
        QString sub;
        EXPECT_EQ(m.ModeErsetzung(QString::fromUtf8(f.wert), sub), QString::fromUtf8(f.mode)) << f.wert;
        EXPECT_EQ(sub, QString::fromUtf8(f.submode)) << f.wert;
    }
}

// Report before the call, target mode, contest flag and report expected after it.
struct ReportFall
{
    const char* vorher;
    const char* mode;
    bool contest;
    const char* nachher;
};

TEST_F(ModiTest, Mode59AdaptsTheReport)
{
    // Mode59 rewrites the report in place: 599 becomes 59 for FM, 59 becomes 599 for RTTY, and 599
    // becomes -01 for FT8, while lower-case "fm" leaves 599 as it is; outside contests a report
    // followed by a serial number is left unchanged.
    const ReportFall faelle[] = {
        {"599", "FM", false, "59"},
        {"59", "RTTY", false, "599"},
        {"599", "FT8", false, "-01"},
        {"-01", "CW", false, "599"},
        {"599", "fm", false, "599"},
        {"-1", "SSB", false, "59"},
        {"59", "SSB", false, "59"},
        {"599 005", "SSB", false, "599 005"},
        // With a serial number after the report, only the report changes.
        {"599 005", "SSB", true, "59 005"},
        {"-01 005", "CW", true, "599 005"},
        {"599001", "FT8", true, "-01001"},
        {"-1 012", "FM", true, "59 012"},
        {"59 012", "CW", true, "599 012"},
        {"-1 007", "RTTY", true, "599 007"},
        {"599", "FT8", true, "-01"},
        {"599 005", "CW", true, "599 005"},
        {"-01 005", "FT4", true, "-01 005"},
    };
    for (const auto& f : faelle) {
        // A copy for each case, because Mode59 changes its argument.
        QString s = QString::fromUtf8(f.vorher);
        m.Mode59(s, QString::fromUtf8(f.mode), f.contest);
        EXPECT_EQ(s, QString::fromUtf8(f.nachher)) << f.vorher << " " << f.mode << " " << f.contest;
    }
}

TEST_F(ModiTest, ModeHinzufuegenAddsToTheGroupListAndTheChoice)
{
    // ModeHinzufuegen adds the name to the slot of the row whose text matches the second argument
    // and to the choice list; a repeated DIGU is stored once.
    m.ModeHinzufuegen(QStringLiteral("DIGU"), QStringLiteral("SSB"));
    EXPECT_EQ(m.GetModiZus(1), QStringLiteral("DIGU"));
    EXPECT_EQ(m.GetModeCode(QStringLiteral("digu")), c('b'));
    m.ModeHinzufuegen(QStringLiteral("DIGL"), QStringLiteral("SSB"));
    m.ModeHinzufuegen(QStringLiteral("DIGU"), QStringLiteral("SSB"));
    EXPECT_EQ(m.GetModiZus(1), QStringLiteral("DIGU,DIGL"));
    // The choice starts from the 13 default names and gets the new names once each.
    EXPECT_EQ(m.GetModiZusTab(0), QStringLiteral("CW"));
    EXPECT_EQ(m.GetModiZusTab(12), QStringLiteral("PACKET"));
    EXPECT_EQ(m.GetModiZusTab(13), QStringLiteral("DIGU"));
    EXPECT_EQ(m.GetModiZusTab(14), QStringLiteral("DIGL"));
    EXPECT_EQ(m.GetModiZusTab(15), QString());

    m.ModeHinzufuegen(QStringLiteral("MFSK16"), QStringLiteral("RTTY")); // default RTTY text is a list
    EXPECT_EQ(m.GetModiZus(4), QStringLiteral("MFSK16"));
    // The FAX row is code 'h', slot 7.
    m.ModeHinzufuegen(QStringLiteral("WEFAX"), QStringLiteral("FAX"));
    EXPECT_EQ(m.GetModiZus(7), QStringLiteral("WEFAX"));
    m.ModeHinzufuegen(QStringLiteral("X"), QStringLiteral("unbekannt")); // no list, still in the choice
    // The choice now runs 0..12 with the defaults, then DIGU 13, DIGL 14, MFSK16 15, WEFAX 16 and
    // X 17.
    EXPECT_EQ(m.GetModiZusTab(17), QStringLiteral("X"));
    // An empty name adds nothing, so the CW slot stays empty.
    m.ModeHinzufuegen(QString(), QStringLiteral("CW"));
    EXPECT_EQ(m.GetModiZus(0), QString());
}

TEST_F(ModiTest, ChoiceAndSingleNameLists)
{
    // The choice holds 20 names; after the repeated M3 and the extra "neu", index 20 stays empty.
    for (int i = 0; i < 20; ++i)
        m.AddModiZusTab(QStringLiteral("M%1").arg(i));
    m.AddModiZusTab(QStringLiteral("M3"));
    m.AddModiZusTab(QStringLiteral("neu"));
    EXPECT_EQ(m.GetModiZusTab(19), QStringLiteral("M19"));
    EXPECT_EQ(m.GetModiZusTab(20), QString());
    m.ClearModiZusTab();
    m.AddModiZusTab(QStringLiteral("neu"));
    EXPECT_EQ(m.GetModiZusTab(0), QStringLiteral("neu"));

    EXPECT_EQ(m.AnzEinzelModiAlt(), 0);
    // An exact repeat is ignored but "ft8" counts apart from "FT8", giving 2 entries; reading past
    // the end gives an empty string.
    m.AddEinzelModiAlt(QStringLiteral("FT8"));
    m.AddEinzelModiAlt(QStringLiteral("FT8"));
    m.AddEinzelModiAlt(QStringLiteral("ft8"));
    EXPECT_EQ(m.AnzEinzelModiAlt(), 2);
    EXPECT_EQ(m.GetEinzelModiAlt(1), QStringLiteral("ft8"));
    EXPECT_EQ(m.GetEinzelModiAlt(2), QString());
    m.ClearEinzelModiAlt();
    EXPECT_EQ(m.AnzEinzelModiAlt(), 0);
}

struct FreqModeFall
{
    const char* freq;
    const char* mode;
};

TEST_F(ModiTest, ModeFromFrequency)
{
    // ModeAusFreq reads the band plan through the global oBaender, which is pointed at a local
    // table for this test. Frequencies are in MHz with either separator ("3,59"), and 145.5 or
    // "abc" give no mode.
    ToBaender baender;
    ScopedGlobal<ToBaender*> baenderGlobal(oBaender, &baender);
    const FreqModeFall faelle[] = {
        {"14.1", "RTTY"}, {"14.2", "SSB"}, {"14.05", "CW"}, {"10.145", "RTTY"}, {"10.12", "CW"}, {"29.25", "RTTY"},
        {"28.5", "SSB"},  {"28.2", "SSB"}, {"28.05", "CW"}, {"145.5", ""},      {"21.13", "CW"}, {"21.2", "SSB"},
        {"3,59", "RTTY"}, {"1.85", "SSB"}, {"29.6", "SSB"}, {"abc", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(m.ModeAusFreq(QString::fromUtf8(f.freq)), QString::fromUtf8(f.mode)) << f.freq;

    // SpecialFreq2Modestring takes kHz and rounds half to even before the slot test, so 14074
    // gives FT8 and 7047 FT4; leading text or an empty string give an empty result.
    EXPECT_EQ(m.SpecialFreq2Modestring(QStringLiteral("14074")), QStringLiteral("FT8"));
    EXPECT_EQ(m.SpecialFreq2Modestring(QStringLiteral("7047")), QStringLiteral("FT4"));
    EXPECT_EQ(m.SpecialFreq2Modestring(QStringLiteral("14100")), QString());
    EXPECT_EQ(m.SpecialFreq2Modestring(QStringLiteral("14074,4")), QStringLiteral("FT8"));
    EXPECT_EQ(m.SpecialFreq2Modestring(QStringLiteral("7047.5")), QString());              // half to even gives 7048
    EXPECT_EQ(m.SpecialFreq2Modestring(QStringLiteral("14074.5")), QStringLiteral("FT8")); // 14074 is even
    EXPECT_EQ(m.SpecialFreq2Modestring(QStringLiteral("x14074")), QString());
    EXPECT_EQ(m.SpecialFreq2Modestring(QString()), QString());
}

} // namespace

// The dial frequency in kHz is read with either separator and rounded half to even before the slot test.
TEST(ModiDialFrequency, SpecialFreq2Modestring)
{
    // A const ToModi is enough, so the look-up needs no writable state. "14073,5" rounds to the
    // even 14074 and gives FT8, while "14075" and "14 074" give no mode.
    const ToModi m;
    struct
    {
        const char* text;
        const char* mode;
    } const faelle[] = {
        {"14074", "FT8"}, {"14074,4", "FT8"}, {"14074.5", "FT8"}, {"14073,5", "FT8"},
        {"7047", "FT4"},  {"14075", ""},      {"14 074", ""},     {"abc", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(m.SpecialFreq2Modestring(QString::fromUtf8(f.text)), QString::fromUtf8(f.mode)) << f.text;
}
