/*
 * Translates operating-mode texts to one-letter codes 'a'..'m' and back, assigns each code a group
 * (CW, phone, FM, digital, other), and derives award, group-name and signal-report forms from
 * these. The constructor fills m_modi from a fixed 13-row table. Rows 5..10 also have
 * user-editable name texts. Each code can carry a user alias list (arrModiZus), and a separate
 * list of up to 20 table names (arrModiZusTab) is kept alongside. GetModeCode is the central
 * lookup, and most other methods go through it or through GetModeGruppe. Frequency-based guesses
 * take band data from oBaender, or from a default ToBaender when that pointer is null.
 */
#include "refdata/ToModi.h"
#include "core/Kurz.h"

#include "core/Cp1252.h"
#include "core/ToStrings.h"
#include "refdata/RefdataText.h"
#include "refdata/ToBaender.h"

ToModi* oModi = nullptr;

namespace {

using refdata::text::roundEven;

using kurz::str;

using G = enumModeGruppe;

// One row of the built-in mode table, copied into m_modi by the constructor. wNamen holds up to
// eight alias names; unused slots are null pointers, which the constructor skips.
struct ModeZeile
{
    char code;
    const char* name;
    G gruppe;
    std::array<const char*, 8> wNamen;
    std::uint8_t gruppe_;
};

// Row i (0-based) belongs to code 'a'+i, so the order here fixes every code: for example, row 4 is
// 'e' RTTY. ModeCode2Index and Index2ModeCode rely on exactly 13 rows in this order.
const ModeZeile kModi[13] = {
    {'a', "CW", G::eModeGruppeCW, {"A1A", "A1"}, 1},
    {'b', "SSB", G::eModeGruppePhone, {"USB", "J3E", "LSB"}, 2},
    {'c', "AM", G::eModeGruppePhone, {"A3E", "A3"}, 2},
    {'d', "FM", G::eModeGruppeFM, {"F3E", "F3"}, 3},
    {'e', "RTTY", G::eModeGruppeDigi, {"MFSK", "FSK", "WSJT", "FSK441", "MT63", "RY", "OLIVIA", "JT65"}, 4},
    {'f', "AMTOR", G::eModeGruppeDigi, {}, 4},
    {'g', "PACTOR", G::eModeGruppeDigi, {"TOR"}, 0},
    {'h', "FAX", G::eModeGruppeDigi, {"HELL"}, 0},
    {'i', "ATV", G::eModeGruppeDigi, {}, 0},
    {'j', "SSTV", G::eModeGruppePhone, {}, 0},
    {'k', "sonstige", G::eModeGruppeSonst, {}, 5},
    {'l', "PSK", G::eModeGruppeDigi, {"PSK31", "PSK-31"}, 0},
    {'m', "PKT", G::eModeGruppeDigi, {"PACKET", "PR"}, 0},
};

// Default text of sModeRTTY. Its commas matter: GetModeCode2string and ModeHinzufuegen treat a
// comma in sModeRTTY as the default list and use the plain name RTTY instead.
const char* const kStandardRTTY = "RTTY, HELL, MFSK, FSK, WSJT, FSK441, MT63, RY";

// Fallback table names, used by ModeHinzufuegen when arrModiZusTab holds no entry at all.
const char* const kStandardTab[13] = {"CW",  "SSB", "AM",   "FM",       "RTTY", "AMTOR", "PACTOR",
                                      "FAX", "ATV", "SSTV", "sonstige", "PSK",  "PACKET"};

using kurz::blank;

// Exact, case-sensitive match against each entry; callers trim or upper-case first where they need
// to.
bool inListe(const QString& s, std::initializer_list<const char*> liste)
{
    for (const char* l : liste)
        if (s == QLatin1String(l)) return true;
    return false;
}

// True when s begins with any entry, with no trimming or case folding, so " FT8" does not match
// "FT8".
bool beginntMit(const QString& s, std::initializer_list<const char*> liste)
{
    for (const char* l : liste)
        if (s.startsWith(QLatin1String(l))) return true;
    return false;
}

// Band lookups use the global ToBaender when it is set, and otherwise one default-constructed
// instance kept for the program's lifetime. This lets the frequency methods run without the
// global.
const ToBaender& baender()
{
    static const ToBaender ersatz;
    return oBaender ? *oBaender : ersatz;
}

} // namespace

// The name texts for rows 5..10 start at their defaults; sModeRTTY starts as the comma list rather
// than a single name.
ToModi::ToModi()
    : sModeRTTY(QString::fromLatin1(kStandardRTTY)), sModeAMTOR(QStringLiteral("AMTOR")),
      sModePactor(QStringLiteral("PACTOR")), sModeSSTV(QStringLiteral("SSTV")), sModeATV(QStringLiteral("ATV")),
      sModeFAX(QStringLiteral("FAX"))
{
    for (int i = 0; i < 13; ++i) {
        const ModeZeile& z = kModi[i];
        PV3Mode& m = m_modi[i];
        m.code = QLatin1Char(z.code);
        m.Name = QString::fromLatin1(z.name);
        m.Gruppe = z.gruppe;
        for (int k = 0; k < 8; ++k)
            if (z.wNamen[k]) m.wNamen[k] = QString::fromLatin1(z.wNamen[k]);
        m.Gruppe_ = z.gruppe_;
    }
}

int ToModi::ModeCode2Index(QChar mc) const
{
    // Only lower-case 'a'..'m' are codes: 'c' gives 3, while 'C' or a blank gives 0, which callers
    // treat as no mode.
    if (mc >= QLatin1Char('a') && mc <= QLatin1Char('m')) return mc.unicode() - 'a' + 1;
    return 0;
}

QChar ToModi::Index2ModeCode(int i) const
{
    if (i < 1 || i > 13) return blank();
    return QChar(static_cast<char16_t>('a' + i - 1));
}

enumModeGruppe ToModi::GetModeGruppe(QChar c) const
{
    const int i = ModeCode2Index(c);
    // Index 0 maps to NotDef without touching m_modi, so an unknown code never indexes out of
    // range.
    return i == 0 ? G::eModeGruppeNotDef : m_modi[i - 1].Gruppe;
}

void ToModi::SetModeGruppe(QChar c, enumModeGruppe e)
{
    const int i = ModeCode2Index(c);
    // Unknown codes are ignored. A change here alters GetModeGruppe and everything built on it,
    // such as alleModiDigital, GetModeCode2Cab and GetModeCodeAward.
    if (i != 0) m_modi[i - 1].Gruppe = e;
}

QString ToModi::alleModiDigital() const
{
    QString s;
    // Codes are appended in table order. With the table's default groups the result is "efghilm",
    // because SSTV counts as phone.
    for (const PV3Mode& m : m_modi)
        if (m.Gruppe == G::eModeGruppeDigi) s += m.code;
    return s;
}

QString ToModi::GetModiZus(int i) const
{
    return (i >= 0 && i < 13) ? arrModiZus[i] : QString();
}

void ToModi::AddModiZus(const QString& s, int i)
{
    if (i >= 0 && i < 13) arrModiZus[i] = s;
}

void ToModi::ClearModiZus()
{
    for (QString& s : arrModiZus)
        s.clear();
}

QString ToModi::GetModiZusTab(int i) const
{
    return (i >= 0 && i < 20) ? arrModiZusTab[i] : QString();
}

void ToModi::ClearModiZusTab()
{
    for (QString& s : arrModiZusTab)
        s.clear();
}

void ToModi::AddModiZusTab(const QString& s)
{
    // Fills the first empty slot unless s already sits in a slot before it; the first empty slot
    // ends the search. An empty s matches that slot and is not stored. Once all 20 slots are
    // taken, new names are dropped silently.
    for (QString& e : arrModiZusTab) {
        if (e == s) return;
        if (e.isEmpty()) {
            e = s;
            return;
        }
    }
}

QString ToModi::GetEinzelModiAlt(int i) const
{
    return (i >= 0 && i < tsEinzelModi.size()) ? tsEinzelModi.at(i) : QString();
}

void ToModi::AddEinzelModiAlt(const QString& s)
{
    if (!tsEinzelModi.contains(s)) tsEinzelModi << s;
}

QChar ToModi::GetModeCode(const QString& Mode) const
{
    QString M = str().FastUpperCase(str().trim(Mode));
    if (M.isEmpty()) return blank();
    // A leading "2X" is dropped after upper-casing, so "2xcw" is looked up as "CW"; mid also caps
    // the rest at 255 characters.
    if (M.startsWith(QLatin1String("2X"))) M = M.mid(2, 255);

    // The user's alias lists come first.
    for (int i = 0; i < 13; ++i) {
        // The lowest index whose alias list names M wins, and its code is 'a'+index.
        if (arrModiZus[i].isEmpty()) continue;
        const QString L = cp1252::upper(arrModiZus[i]);
        const qsizetype erst = L.indexOf(M);
        // Entries may be separated by ',' or ';', with an optional blank after a comma. For the
        // list "J3E,USB", M "USB" matches by the end test (found at 4 = 7 - 3), and M "J3E"
        // matches by the start test.
        const bool passt = L.contains(M + QLatin1Char(';')) || (erst >= 0 && erst == L.size() - M.size()) ||
                           L.startsWith(M + QLatin1Char(',')) || L.contains(QLatin1Char(',') + M + QLatin1Char(',')) ||
                           L.contains(QLatin1Char(' ') + M + QLatin1Char(','));
        if (passt) return QChar(static_cast<char16_t>('a' + i));
    }

    // Table names; rows 5..10 by the user's current name texts. A later row overrides an earlier one.
    QChar code = blank();
    // Every row is compared, so when two rows carry the same name the higher code wins. Rows 5..10
    // compare against the whole user text: with the default RTTY list, only the complete text
    // matches row 5, and a plain "RTTY" falls through to the fixed synonyms below.
    for (int i = 1; i <= 13; ++i) {
        QString name;
        switch (i) {
        case 5:
            name = sModeRTTY;
            break;
        case 6:
            name = sModeAMTOR;
            break;
        case 7:
            name = sModePactor;
            break;
        case 8:
            name = sModeFAX;
            break;
        case 9:
            name = sModeATV;
            break;
        case 10:
            name = sModeSSTV;
            break;
        default:
            name = m_modi[i - 1].Name;
            break;
        }
        if (M == cp1252::upper(name)) code = m_modi[i - 1].code;
    }
    // A table hit ends the lookup; the synonym chain and the name checks below run only when
    // nothing matched.
    if (code != blank()) return code;

    // Built-in synonyms, where the first match wins: "USB" gives 'b'. "FT8" and "HELL" are in no
    // list, so with no alias lists set they return blank. AMTOR appears in the 'l' list and is
    // reached only when it matched no name text above.
    if (inListe(M, {"CW", "A1A", "A1"}))
        code = QLatin1Char('a');
    else if (inListe(M, {"SSB", "PHONE", "VOICE", "USB", "J3E", "LSB"}))
        code = QLatin1Char('b');
    else if (inListe(M, {"AM", "A3E", "A3"}))
        code = QLatin1Char('c');
    else if (inListe(M, {"FM", "F3E", "F3"}))
        code = QLatin1Char('d');
    else if (M == QLatin1String(kStandardRTTY) ||
             inListe(M, {"RTTY", "RY", "CLOVER", "G-TOR", "WINMOR", "ROS", "WSPR"}))
        code = QLatin1Char('e');
    else if (M == QLatin1String("TOR"))
        code = QLatin1Char('g');
    else if (M == QLatin1String("SAT"))
        code = QLatin1Char('k');
    else if (inListe(M, {"PSK",    "PSK31", "PSK-31", "PSK63", "PSK125", "BPSK31", "BPSK63", "BPSK125",  "DSTAR",
                         "DMR",    "JT6M",  "QPSK",   "AGSM",  "AMTOR",  "APCO25", "C4FM",   "DIGITALV", "DIGITALVOICE",
                         "FREEDV", "D4C",   "FSK31",  "JT4",   "JT65",   "JT9",    "MSK",    "THROB"}))
        code = QLatin1Char('l');
    else if (inListe(M, {"PACKET", "PKT", "PR"}))
        code = QLatin1Char('m');

    // Whatever the fixed names gave, the user's name texts (compared exactly) have the last word.
    if (M == sModeAMTOR) code = QLatin1Char('f');
    if (M == sModePactor) code = QLatin1Char('g');
    if (M == sModeFAX) code = QLatin1Char('h');
    if (M == sModeATV) code = QLatin1Char('i');
    if (M == sModeSSTV) code = QLatin1Char('j');
    return code;
}

QChar ToModi::GetModeCodeA98(const QString& mode) const
{
    // Unlike GetModeCode, the text is only trimmed, not upper-cased, and no alias lists or user
    // texts are consulted. Codes 'l' and 'm' are never returned, and "cw" gives blank.
    const QString m = str().trim(mode);
    if (inListe(m, {"CW", "A1A", "A1"})) return QLatin1Char('a');
    if (inListe(m, {"SSB", "USB", "J3E", "LSB"})) return QLatin1Char('b');
    if (inListe(m, {"AM", "A3E", "A3"})) return QLatin1Char('c');
    if (inListe(m, {"FM", "F3E", "F3"})) return QLatin1Char('d');
    if (m == QLatin1String("RTTY")) return QLatin1Char('e');
    if (m == QLatin1String("AMTOR")) return QLatin1Char('f');
    if (m == QLatin1String("PACTOR")) return QLatin1Char('g');
    if (m == QLatin1String("FAX")) return QLatin1Char('h');
    if (m == QLatin1String("ATV")) return QLatin1Char('i');
    if (m == QLatin1String("SSTV")) return QLatin1Char('j');
    if (m == QLatin1String("SAT")) return QLatin1Char('k');
    return blank();
}

QString ToModi::GetModeCode2Cab(QChar c) const
{
    // Works by group, not by code: SSTV ('j', phone by default) gives "PH" and every digital code
    // gives "RY". The other group and unknown codes give an empty text.
    switch (GetModeGruppe(c)) {
    case G::eModeGruppeCW:
        return QStringLiteral("CW");
    case G::eModeGruppeFM:
        return QStringLiteral("FM");
    case G::eModeGruppePhone:
        return QStringLiteral("PH");
    case G::eModeGruppeDigi:
        return QStringLiteral("RY");
    default:
        return {};
    }
}

// The second parameter is not read. Codes 'f'..'j' return the user name texts; 'e' returns "RTTY"
// while sModeRTTY is still a comma list, and the user text otherwise.
QString ToModi::GetModeCode2string(QChar mode, const QString&) const
{
    switch (mode.unicode()) {
    case 'a':
        return QStringLiteral("CW");
    case 'b':
        return QStringLiteral("SSB");
    case 'c':
        return QStringLiteral("AM");
    case 'd':
        return QStringLiteral("FM");
    case 'e':
        return sModeRTTY.contains(QLatin1Char(',')) ? QStringLiteral("RTTY") : sModeRTTY;
    case 'f':
        return sModeAMTOR;
    case 'g':
        return sModePactor;
    case 'h':
        return sModeFAX;
    case 'i':
        return sModeATV;
    case 'j':
        return sModeSSTV;
    case 'k':
        return QStringLiteral("sonstige");
    case 'l':
        return QStringLiteral("PSK");
    case 'm':
        return QStringLiteral("PKT");
    default:
        return {};
    }
}

enumDXAwMode ToModi::GetModeCodeAward(const QString& mode, bool DXCC_DLD) const
{
    enumDXAwMode e;
    // The text goes through GetModeCode and then its group, so alias lists and user names count; a
    // text with no code lands in the default branch.
    switch (GetModeGruppe(GetModeCode(mode))) {
    case G::eModeGruppeCW:
        e = enumDXAwMode::eDXAWModeCW;
        break;
    case G::eModeGruppePhone:
        e = enumDXAwMode::eDXAWModePhone;
        break;
    case G::eModeGruppeDigi:
        e = enumDXAwMode::eDXawModeDigital;
        break;
    case G::eModeGruppeFM:
        e = DXCC_DLD ? enumDXAwMode::eDXAWModePhone : enumDXAwMode::eDXAWModeAndere;
        break;
    default:
        e = enumDXAwMode::eDXAWModeAndere;
        break;
    }
    // With DXCC_DLD, further names count as digital whatever the group gave. For example, "FT8"
    // has no code, so it is first other and then digital by its prefix. The list test compares the
    // trimmed text and the prefix test the untrimmed one, both case-sensitively.
    if (DXCC_DLD) {
        const QString t = str().trim(mode);
        if (inListe(t, {"HELL", "MFSK", "FSK", "WSJT", "FSK441", "MT63", "THROB", "RTTYM", "OLIVIA", "CONTESTIA",
                        "ISCAT"}) ||
            beginntMit(mode, {"VARA", "FT4", "FT8", "PSK", "BPSK", "QPSK", "FSK", "MFSK", "JT"}))
            e = enumDXAwMode::eDXawModeDigital;
    }
    return e;
}

QChar ToModi::DXAwMode2Char(enumDXAwMode e)
{
    // The other mode is always written as '9'; '4' is only accepted when reading.
    switch (e) {
    case enumDXAwMode::eDXAWModeCW:
        return QLatin1Char('2');
    case enumDXAwMode::eDXAWModePhone:
        return QLatin1Char('1');
    case enumDXAwMode::eDXAWModeAndere:
        return QLatin1Char('9');
    case enumDXAwMode::eDXawModeDigital:
        return QLatin1Char('3');
    default:
        return QLatin1Char('0');
    }
}

enumDXAwMode ToModi::Char2DXAwMode(QChar c)
{
    // Reverse of DXAwMode2Char: '4' and '9' both read as other, and any other character, including
    // '0', reads as none.
    switch (c.unicode()) {
    case '1':
        return enumDXAwMode::eDXAWModePhone;
    case '2':
        return enumDXAwMode::eDXAWModeCW;
    case '3':
        return enumDXAwMode::eDXawModeDigital;
    case '4':
    case '9':
        return enumDXAwMode::eDXAWModeAndere;
    default:
        return enumDXAwMode::eDXAwModeKeiner;
    }
}

bool ToModi::InMode(const QString& m1in, const QString& m2in) const
{
    // An empty second mode acts as a wildcard and matches everything.
    if (m2in.isEmpty()) return true;
    QString m1 = cp1252::upper(str().trim(m1in));
    const QString m2 = cp1252::upper(str().trim(m2in));
    const qsizetype slash = m1.indexOf(QLatin1Char('/'));
    // Only m1 is cut at a slash, so "SSB/USB" is compared as "SSB"; m2 is taken whole.
    if (slash >= 0) m1 = m1.left(slash);
    if (m1 == m2) return true;
    // A plain substring test: m2 counts when it appears anywhere in that row's alias text, not
    // only as a whole entry.
    auto inAlias = [&](int i) { return cp1252::upper(arrModiZus[i]).contains(m2); };
    // Only these four names consult alias lists. So InMode("SSB", x) can be true through an alias
    // while InMode(x, "SSB") is false for the same x.
    if (m1 == QLatin1String("CW")) return inListe(m2, {"A1A", "A1"}) || inAlias(0);
    if (m1 == QLatin1String("AM")) return inListe(m2, {"A3E", "A3"}) || inAlias(2);
    if (m1 == QLatin1String("FM")) return inListe(m2, {"F3E", "F3"}) || inAlias(3);
    if (m1 == QLatin1String("SSB")) return inListe(m2, {"USB", "LSB", "J3E"}) || inAlias(1);
    if (m1 == QLatin1String("A1A")) return inListe(m2, {"CW", "A1"});
    if (m1 == QLatin1String("A3E")) return inListe(m2, {"AM", "A3"});
    if (m1 == QLatin1String("F3E")) return inListe(m2, {"FM", "F3"});
    if (m1 == QLatin1String("A1")) return inListe(m2, {"A1A", "CW"});
    if (m1 == QLatin1String("A3")) return inListe(m2, {"A3E", "AM"});
    if (m1 == QLatin1String("F3")) return inListe(m2, {"F3E", "FM"});
    if (m1 == QLatin1String("USB")) return inListe(m2, {"SSB", "LSB", "J3E"});
    if (m1 == QLatin1String("LSB")) return inListe(m2, {"USB", "SSB", "J3E"});
    if (m1 == QLatin1String("J3E")) return inListe(m2, {"USB", "SSB", "LSB"});
    return false;
}

// Normalises a mode text to a main mode name. The rules run in order on the changing R, so later
// rules see earlier results. submode starts as the upper-cased input and is replaced only by rules
// with mitSub true. Example: "PACTOR II" becomes PAC2 with submode PAC2, then the PAC2 rule turns
// R into PAC, so PAC is returned with submode PAC2.
QString ToModi::ModeErsetzung(const QString& wert, QString& submode) const
{
    QString R = cp1252::upper(wert);
    submode = R;
    auto setze = [&](const char* neu, bool mitSub) {
        R = QString::fromLatin1(neu);
        if (mitSub) submode = R;
    };
    auto beginnt = [&](const char* s) { return R.startsWith(QLatin1String(s)); };
    auto ist = [&](std::initializer_list<const char*> l) { return inListe(R, l); };

    if (beginnt("CHIP")) setze("CHIP", false);
    if (ist({"CLOVER"})) setze("CLO", true);
    if (ist({"PCW"})) setze("CW", false);
    if (beginnt("DOMINO")) setze("DOMINO", false);
    if (ist({"HFSK"})) setze("HELL", false);
    if (ist({"HELLSCHREIBER"})) setze("HELL", true);
    if (R.contains(QLatin1String("HELL"))) setze("HELL", false);
    if (beginnt("ISCAT")) setze("ISCAT", false);
    if (beginnt("JT4") && R != QLatin1String("JT44")) setze("JT4", false);
    if (beginnt("JT65")) setze("JT65", false);
    if (beginnt("JT9")) setze("JT9", false);
    if (beginnt("MFSK")) setze("MFSK", false);
    if (ist({"JSO"})) setze("MFSK", false);
    if (beginnt("OLIVIA")) setze("OLIVIA", false);
    if (beginnt("OPERA")) setze("OPERA", false);
    if (ist({"PACKET"})) setze("PKT", false);
    if (ist({"A3J", "J3E", "PHONE", "VOICE"})) setze("SSB", true);
    if (ist({"USB", "LSB"})) setze("SSB", false);
    if (ist({"A1"})) setze("CW", false);
    // ASCII sets its own submode, "ASCI", and the following ASCI rule leaves R at RTTY.
    if (ist({"ASCII"})) {
        setze("RTTY", false);
        submode = QStringLiteral("ASCI");
    }
    if (ist({"ASCI"})) setze("RTTY", false);
    if (ist({"PACTOR"})) setze("PAC", true);
    if (ist({"PACTOR II"})) setze("PAC2", true);
    if (ist({"PACTOR III"})) setze("PAC3", true);
    if (ist({"PAC2", "PAC3", "PAC4"})) setze("PAC", false);
    if (ist({"PAX2"})) setze("PAX", false);
    if (ist({"PSK", "BPSK", "BPSK31", "QPSK"})) setze("PSK31", false);
    if (ist({"BPSK63"})) setze("PSK63", true);
    if (ist({"PSK125F"})) setze("PSK125", true);
    if (ist({"Q15X25"})) setze("Q15", false);
    if (ist({"THROB"})) setze("THRB", true);
    if (ist({"THRBX"})) setze("THRB", false);
    if (ist({"AMTOR"})) setze("TOR", true);
    if (ist({"AMTORFEC", "GTOR"})) setze("TOR", false);
    if (beginnt("ROS-")) setze("ROS", false);
    {
        // Only the first hyphen is removed, after all rules above have seen the text. submode
        // keeps the hyphen, so "PSK-31" ends as "PSK" with submode "PSK-31".
        const qsizetype p = R.indexOf(QLatin1Char('-'));
        if (p >= 0) R.remove(p, 1);
    }
    if (ist({"FSK"})) setze("FSK31", false);
    if (ist({"PSK"})) setze("PSK31", false);
    // Every name starting with PSK except PSK2K collapses to PSK, including PSK31 and PSK63 set
    // above. For example, "BPSK63" becomes PSK63 with submode PSK63 and then PSK here, so PSK is
    // returned while the submode stays PSK63.
    if (beginnt("PSK") && R != QLatin1String("PSK2K")) setze("PSK", false);
    if (ist({"SIM31"})) setze("PSK", false);
    if (beginnt("QRA")) setze("QRA", false);
    return cp1252::upper(R);
}

void ToModi::Mode59(QString& ersttext, const QString& mode, bool contest) const
{
    // Both lists are compared exactly and case-sensitively; a mode in neither list is treated as a
    // 599-type mode.
    const bool P = inListe(mode, {"SSB", "USB", "LSB", "FM", "AM", "DV", "C4FM"});
    const bool D = inListe(mode, {"JT65", "FT8", "FT4", "MGM", "FSK441", "ISCAT", "PSK"});

    // The conditions exclude each other, so at most one rewrite applies: "599" with SSB becomes
    // "59", "59" with CW becomes "599", and "59" with FT8 becomes "-01".
    if (inListe(ersttext, {"599", "-01", "-1"}) && P) ersttext = QStringLiteral("59");
    if (inListe(ersttext, {"59", "-01", "-1"}) && !P && !D) ersttext = QStringLiteral("599");
    if (inListe(ersttext, {"599", "59"}) && D) ersttext = QStringLiteral("-01");
    if (!contest) return;

    // A report followed by a serial number: the report is replaced and everything after the report
    // (blank and serial number) is kept as it stands.
    const QString erst3 = ersttext.left(3);
    const QString erst2 = ersttext.left(2);
    // Takes what follows the report, counted from the start of ersttext because feld is its
    // prefix. For " -1 7", "-1" sits at 1 in feld, so the rest starts at 3 and the result is "59
    // 7", without the leading blank.
    auto rest = [&](const QString& feld, const QString& bericht) {
        return ersttext.mid(feld.indexOf(bericht) + bericht.size());
    };
    // For SSB, "599 001" becomes "59 001". For CW, "59 001" (first three characters "59 ") becomes
    // "599 001".
    if (P) {
        if (erst3 == QLatin1String("599") || erst3 == QLatin1String("-01"))
            ersttext = QStringLiteral("59") + ersttext.mid(3);
        else if (erst2 == QLatin1String("-1"))
            ersttext = QStringLiteral("59") + ersttext.mid(2);
        else if (str().trim(erst3) == QLatin1String("-1"))
            ersttext = QStringLiteral("59") + rest(erst3, QStringLiteral("-1"));
    } else if (!D) {
        if (str().trim(erst3) == QLatin1String("59"))
            ersttext = QStringLiteral("599") + rest(erst3, QStringLiteral("59"));
        else if (str().trim(erst3) == QLatin1String("-01"))
            ersttext = QStringLiteral("599") + rest(erst3, QStringLiteral("-01"));
        else if (str().trim(erst2) == QLatin1String("-1"))
            ersttext = QStringLiteral("599") + rest(erst2, QStringLiteral("-1"));
    } else {
        // For digital modes a leading "599" is replaced and the rest kept, so "599 12" becomes
        // "-01 12".
        if (erst3 == QLatin1String("599"))
            ersttext = QStringLiteral("-01") + ersttext.mid(3);
        else if (erst3 == QLatin1String("59"))
            ersttext = QStringLiteral("-01") + ersttext.mid(2);
    }
}

// An empty mode changes nothing. An unknown group changes no alias list, but the mode is still
// added to the table names.
void ToModi::ModeHinzufuegen(const QString& NeuerMode, const QString& Gruppe)
{
    if (NeuerMode.isEmpty()) return;
    // Works on a copy and writes all 13 lists back through ClearModiZus and AddModiZus.
    std::array<QString, 13> listen = arrModiZus;
    auto hinzu = [&](int i) {
        QString& l = listen[i];
        // Substring test: a list holding "PSK31" already counts as containing "PSK", so "PSK" is
        // not added.
        if (l.contains(NeuerMode)) return;
        l = l.isEmpty() ? NeuerMode : l + QLatin1Char(',') + NeuerMode;
    };
    if (Gruppe == QLatin1String("CW"))
        hinzu(0);
    else if (Gruppe == QLatin1String("SSB"))
        hinzu(1);
    else if (Gruppe == QLatin1String("AM"))
        hinzu(2);
    else if (Gruppe == QLatin1String("FM"))
        hinzu(3);
    // RTTY is matched by the plain name while sModeRTTY is still a comma list, or else by the
    // user's text; rows 6..10 are matched only by the user texts. These checks are independent, so
    // a group equal to several texts adds the mode to each of those lists.
    if ((Gruppe == QLatin1String("RTTY") && sModeRTTY.contains(QLatin1Char(','))) || Gruppe == sModeRTTY) hinzu(4);
    if (Gruppe == sModeAMTOR) hinzu(5);
    if (Gruppe == sModePactor) hinzu(6);
    if (Gruppe == sModeFAX) hinzu(7);
    if (Gruppe == sModeATV) hinzu(8);
    if (Gruppe == sModeSSTV) hinzu(9);
    ClearModiZus();
    for (int i = 0; i < 13; ++i)
        AddModiZus(listen[i], i);

    QStringList namen;
    for (const QString& e : arrModiZusTab)
        if (!e.isEmpty()) namen << e;
    // With no table names stored yet, the 13 standard names come first, so the first added mode
    // yields 14 entries.
    if (namen.isEmpty())
        for (const char* s : kStandardTab)
            namen << QString::fromLatin1(s);
    namen << NeuerMode;
    // Rebuilt through AddModiZusTab, which drops duplicates; names beyond 20 entries are lost.
    ClearModiZusTab();
    for (const QString& n : namen)
        AddModiZusTab(n);
}

QString ToModi::ModeAusFreq(const QString& Freq) const
{
    const QChar band = baender().FreqS2Code(Freq);
    const double f = str().Str2Double(Freq);
    struct Tripel
    {
        double c, d, s; // CW top, digital top, SSB top; 0 = none
    };
    QList<Tripel> tripel;
    switch (band.unicode()) {
    case 'a':
        tripel = {{1.8379, 1.84, 2.0}};
        break;
    case 'b':
        tripel = {{3.5799, 3.6, 3.8}};
        break;
    case 'c':
        tripel = {{7.0349, 7.045, 7.2}};
        break;
    case 'd':
        tripel = {{10.1399, 10.15, 0}};
        break;
    case 'e':
        tripel = {{14.069, 14.112, 14.35}};
        break;
    case 'f':
        tripel = {{18.1009, 18.11, 18.168}};
        break;
    case 'g':
        tripel = {{21.079, 21.12, 0}, {0, 21.149, 21.45}};
        break;
    case 'h':
        tripel = {{24.919, 24.929, 24.99}};
        break;
    case 'i':
        tripel = {{29.199, 29.3, 0}, {0, 28.2249, 29.3}, {0, 29.509, 29.7}, {0, 28.189, 28.225}};
        break;
    default:
        return {};
    }
    QChar code = QLatin1Char('a');
    // Within each triple, values up to c are CW, (c, d] is digital and (d, s] is SSB; a 0 removes
    // that range. The first triple that places f in a digital or SSB range decides, and otherwise
    // the result is CW. With band 'e': 14.08 gives the RTTY name, 14.2 gives SSB and 14.4 gives
    // CW.
    for (const Tripel& t : tripel) {
        if (t.c != 0 && t.c < f && f <= t.d) {
            code = QLatin1Char('e');
            break;
        }
        if (t.s != 0 && t.d < f && f <= t.s) {
            code = QLatin1Char('b');
            break;
        }
        code = QLatin1Char('a');
    }
    // Digital resolves through GetModeCode2string, so it yields "RTTY" or the user's RTTY text. A
    // band code without a row has already returned an empty text.
    return GetModeCode2string(code);
}

QString ToModi::SpecialFreq2Modestring(const QString& sfreq) const
{
    double k = 0;
    try {
        // StrToFloat throws on text that is not a number, and the value is rounded before the band
        // checks.
        k = roundEven(double(str().StrToFloat(sfreq)));
    } catch (const EConvertError&) {
        return {}; // not a number: no dial frequency
    }
    QString s;
    // FT4 is tested last, so a value both checks accept returns FT4; if neither accepts it, the
    // text stays empty.
    if (baender().TestFT8Freq(k)) s = QStringLiteral("FT8");
    if (baender().TestFT4Freq(k)) s = QStringLiteral("FT4");
    return s;
}
