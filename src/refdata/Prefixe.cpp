/*
 * Call-sign analysis for the logbook: splitting a typed call into its home call and the prefix
 * that decides the entity, recognising call suffixes, mapping DXCC codes to ADIF numbers, turning
 * English country words into German and building the DXCC and WAE selection lists. zerlegeCall is
 * the centre: it normalises and splits the text, then uses SpecialCall, sonderTeil, isCallSuffix
 * and entscheideCallPrefix to keep parts together or apart, and falls back on ortskennerFrage,
 * which may ask the operator and stores the answer in the special-calls file. The object keeps the
 * suffix slots, the special-call lines (loaded on first use) and two sorted list caches between
 * calls. GetCallA98 is a separate, simpler split.
 */
#include "refdata/Prefixe.h"

#include "core/Cp1252.h"
#include "core/Messages.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "refdata/PrefixDates.h"
#include "refdata/dbPrefix.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <stdexcept>

// Set and cleared by createPrefixServices and destroyPrefixServices; null before and after.
ToPrefix* oPrefix = nullptr;

namespace {

// Entry n sits at index n-1, so the index plus one is the ADIF number, e.g. "VE   " is 1 and "A1
// " is 2. A blank entry marks a number with no entity. Entries are compared after trimming, so the
// padding does not matter.
const char16_t* const kAdifTable[ToPrefix::AnzAdif] = {
    // Entries 1 to 522.
    u"VE   ", u"A1   ", u"YA   ",   u"3B6  ", u"OH0  ", u"KL7  ", u"ZA   ", u"VQ9A ", u"KH8  ", u"FT5Z ", u"VU4  ",
    u"VP2E ", u"CE9  ", u"EK   ",   u"RA-AS", u"ZL9  ", u"YV0  ", u"4K   ", u"HK0B ", u"KH1  ", u"EA6  ", u"T8   ",
    u"1B   ", u"3Y/B ", u"ZC5  ",   u"VQ6  ", u"EU   ", u"KZ5  ", u"EA8  ", u"PK6  ", u"T31  ", u"EA9  ", u"VQ9  ",
    u"ZL7  ", u"VK9X ", u"FO/C ",   u"TI9  ", u"VK9C ", u"FHC  ", u"SV9  ", u"FT5W ", u"CR8D ", u"KP5  ", u"VQ9D ",
    u"SV5  ", u"9M6  ", u"CE0Y ",   u"T32  ", u"3C   ", u"XE   ", u"E3   ", u"ES   ", u"ET   ", u"RA-EU", u"VQ9F ",
    u"PY0F ", u"FQ8  ", u"FI8  ",   u"FF   ", u"C6   ", u"R1FJ ", u"8P   ", u"FY   ", u"VP9  ", u"VP2V ", u"V3   ",
    u"FN8  ", u"8Z5  ", u"ZF   ",   u"CM   ", u"HC8  ", u"HI   ", u"     ", u"YS   ", u"4L   ", u"TG   ", u"J3   ",
    u"HH   ", u"FG   ", u"HR   ",   u"DLDM ", u"6Y   ", u"     ", u"FM   ", u"PJ2- ", u"YN   ", u"     ", u"HP   ",
    u"VP5  ", u"9Y   ", u"P4   ",   u"     ", u"1G   ", u"V2   ", u"J7   ", u"VP2M ", u"J6   ", u"J8   ", u"FR/G ",
    u"LU   ", u"CR8G ", u"ZD4  ",   u"KH2  ", u"CP   ", u"KG4  ", u"GU   ", u"3X   ", u"PY   ", u"J5   ", u"KH6  ",
    u"VK0H ", u"CE   ", u"EA9I ",   u"GD   ", u"I5   ", u"HK   ", u"4U1I ", u"JX   ", u"PK   ", u"HC   ", u"     ",
    u"GJ   ", u"KH3  ", u"FR/J ",   u"CE0Z ", u"RA2  ", u"VS9K ", u"UN1  ", u"8R   ", u"UN   ", u"FT5X ", u"ZP   ",
    u"ZL8  ", u"KH5K ", u"EX   ",   u"OA   ", u"HL   ", u"KH7K ", u"VS9H ", u"PZ   ", u"VP8  ", u"VU7  ", u"XW   ",
    u"CX   ", u"YL   ", u"LY   ",   u"VK9L ", u"YV   ", u"CU   ", u"VK   ", u"R1MV ", u"XX9  ", u"VK0M ", u"4W   ",
    u"VS2  ", u"     ", u"C2   ",   u"YJ   ", u"8Q   ", u"A3   ", u"HK0M ", u"FK   ", u"P2   ", u"C9M  ", u"3B8  ",
    u"KH0  ", u"OJ0  ", u"V7   ",   u"FH   ", u"ZL   ", u"VK9M ", u"VP6  ", u"V6   ", u"KH4  ", u"FO/F ", u"3D2  ",
    u"JD1M ", u"1M   ", u"ER   ",   u"SV/A ", u"C9   ", u"KP1  ", u"PK5  ", u"JZ0  ", u"H4   ", u"VO   ", u"5U   ",
    u"E6   ", u"VK9N ", u"5W   ",   u"E5/N ", u"JD1O ", u"KR6  ", u"7J1  ", u"3C0  ", u"ZC6  ", u"KH5  ", u"P2P  ",
    u"3Y/P ", u"CR10 ", u"ZS8  ",   u"KP4  ", u"C3   ", u"XF4  ", u"ZD8  ", u"OE   ", u"3B9  ", u"9U5  ", u"ON   ",
    u"9S4  ", u"CY0  ", u"LZ   ",   u"FS   ", u"TK   ", u"5B   ", u"HK0S ", u"CE0X ", u"OKOM ", u"S9   ", u"VS4  ",
    u"OZ   ", u"OY   ", u"G    ",   u"OH   ", u"IS0  ", u"8Z4  ", u"F    ", u"HK0SB", u"DMY2 ", u"DL   ", u"AC3  ",
    u"T5   ", u"ZB2  ", u"E5/S ",   u"VP8G ", u"SV   ", u"OX   ", u"VP8O ", u"HA   ", u"VP8W ", u"VP8S ", u"TF   ",
    u"VS9A ", u"ST0- ", u"EI   ",   u"1A   ", u"1S   ", u"I    ", u"V4   ", u"ZD7  ", u"HB0  ", u"CY9  ", u"PY0S ",
    u"LX   ", u"PJ7- ", u"CT3  ",   u"9H   ", u"PK4  ", u"JW   ", u"3A   ", u"KS4  ", u"EY   ", u"PA   ", u"CN2  ",
    u"GI   ", u"LA   ", u"P2T  ",   u"AC4  ", u"SP   ", u"ZK3  ", u"I1   ", u"CT   ", u"PY0T ", u"ZD9  ", u"YO   ",
    u"FR/T ", u"FP   ", u"T7   ",   u"GM   ", u"EZ   ", u"EA   ", u"T2   ", u"ZC4  ", u"SM   ", u"KP2  ", u"5X   ",
    u"HB9  ", u"UR   ", u"4U1U ",   u"     ", u"K    ", u"UK   ", u"3W   ", u"GW   ", u"HV   ", u"YU   ", u"KH9  ",
    u"FW   ", u"9M2  ", u"     ",   u"T30  ", u"S0   ", u"VK9W ", u"A9   ", u"S2   ", u"A5   ", u"VQ1  ", u"TI   ",
    u"XZ   ", u"     ", u"     ",   u"XU   ", u"     ", u"     ", u"4S   ", u"     ", u"     ", u"BY   ", u"     ",
    u"     ", u"VR2  ", u"     ",   u"     ", u"VU   ", u"     ", u"     ", u"YB   ", u"     ", u"     ", u"EP   ",
    u"     ", u"     ", u"YI   ",   u"     ", u"     ", u"4X   ", u"     ", u"     ", u"JA   ", u"     ", u"     ",
    u"JY   ", u"     ", u"P5     ", u"V8   ", u"     ", u"     ", u"9K   ", u"     ", u"     ", u"     ", u"     ",
    u"     ", u"OD   ", u"     ",   u"     ", u"     ", u"     ", u"     ", u"     ", u"     ", u"     ", u"JT   ",
    u"     ", u"     ", u"     ",   u"     ", u"     ", u"9N   ", u"A4   ", u"     ", u"AP   ", u"     ", u"     ",
    u"DU   ", u"A7   ", u"     ",   u"HZ   ", u"S7   ", u"     ", u"9V   ", u"J2   ", u"     ", u"YK   ", u"     ",
    u"BV   ", u"HS   ", u"     ",   u"     ", u"TA   ", u"A6   ", u"     ", u"     ", u"     ", u"     ", u"     ",
    u"     ", u"     ", u"     ",   u"7X   ", u"D2   ", u"A2   ", u"     ", u"9U   ", u"     ", u"TJ   ", u"     ",
    u"TL   ", u"D4   ", u"TT   ",   u"D6   ", u"TN   ", u"     ", u"9Q   ", u"     ", u"TY   ", u"     ", u"     ",
    u"     ", u"TR   ", u"     ",   u"C5   ", u"     ", u"9G   ", u"     ", u"     ", u"     ", u"TU   ", u"     ",
    u"5Z   ", u"     ", u"7P   ",   u"     ", u"EL   ", u"     ", u"5A   ", u"     ", u"5R   ", u"     ", u"7Q   ",
    u"     ", u"TZ   ", u"     ",   u"5T   ", u"     ", u"CN   ", u"     ", u"     ", u"     ", u"5N   ", u"     ",
    u"Z2   ", u"FR   ", u"9X   ",   u"     ", u"6W   ", u"     ", u"9L   ", u"     ", u"3D2/R", u"     ", u"ZS   ",
    u"     ", u"V5   ", u"     ",   u"ST   ", u"     ", u"3DA  ", u"     ", u"5H   ", u"     ", u"     ", u"     ",
    u"3V   ", u"     ", u"     ",   u"     ", u"SU   ", u"     ", u"XT   ", u"     ", u"9J   ", u"5V   ", u"     ",
    u"     ", u"     ", u"     ",   u"ZS9  ", u"3D2/C", u"T33  ", u"     ", u"7O   ", u"ZS0  ", u"     ", u"     ",
    u"     ", u"9A   ", u"     ",   u"S5   ", u"     ", u"E7   ", u"Z3   ", u"OK   ", u"OM   ", u"BV9P ", u"BS7  ",
    u"H40  ", u"FO/A ", u"FO/M ",   u"E4   ", u"4W6  ", u"FK/C ", u"VP6D ", u"4O   ", u"KH8S ", u"FJ   ", u"PJ2  ",
    u"PJ7  ", u"PJ6  ", u"PJ4  ",   u"Z8   ", u"Z6   "};

// One English word or phrase of a country name and the German text that replaces it.
struct CountryWord
{
    const char16_t* en;
    const char16_t* de;
};
// PrefixDeutsch works through these in this order, and once a word is replaced the text is German,
// so an entry listed earlier wins over a later one that contains it ("Northern Ireland" is handled
// before "Ireland" can take part of it).
const CountryWord kCountryWords[] = {{u"Albania", u"Albanien"},
                                     {u"Algeria", u"Algerien"},
                                     {u"American Samoa", u"amerikanisch Samoa"},
                                     {u"Antarctica", u"Antarktis (Südpolargebiet)"},
                                     {u"Antarctic", u"Antarktis (Südpolargebiet)"},
                                     {u"Argent.", u"Argentinien"},
                                     {u"Argentinia", u"Argentinien"},
                                     {u"Argentina", u"Argentinien"},
                                     {u"Armenia", u"Armenien"},
                                     {u"Australia", u"Australien"},
                                     {u"Capital Terr.", u"Hauptterritorium"},
                                     {u"External Terr.", u"extern.Terr."},
                                     {u"Austria", u"Österreich"},
                                     {u"Azerbaijan", u"Aserbaidschan"},
                                     {u"Azores", u"Azoren"},
                                     {u"Balearic", u"Balearische"},
                                     {u"Bangladesh", u"Bangladesch"},
                                     {u"Belarus", u"Weißrussland"},
                                     {u"Belgium", u"Belgien"},
                                     {u"Bolivia", u"Bolivien"},
                                     {u"Bosnia-Herzegovina", u"Bosnien und Herzegowina"},
                                     {u"Brasil", u"Brasilien"},
                                     {u"Britisch Vergin", u"Britische Jungfern"},
                                     {u"Bulgaria", u"Bulgarien"},
                                     {u"Cambodia", u"Kambodscha"},
                                     {u"Cameroon", u"Kamerun"},
                                     {u"Canada", u"Kanada"},
                                     {u"Canary", u"Kanarische"},
                                     {u"Cape Verde", u"Kapverdische Inseln"},
                                     {u"Central Africa", u"Zentralafrika"},
                                     {u"Central Kiribati", u"Zentralkiribati"},
                                     {u"Chad", u"Tschad"},
                                     {u"Christmas", u"Weihnachts"},
                                     {u"Colombia", u"Kolumbien"},
                                     {u"Columbia", u"Kolumbien"},
                                     {u"Comoros", u"Komoren"},
                                     {u"Congo", u"Kongo"},
                                     {u"Corsica", u"Korsika"},
                                     {u"Costa Rica", u"Costa Rica"},
                                     {u"Crete", u"Kreta"},
                                     {u"Croatia", u"Kroatien"},
                                     {u"Cuba", u"Kuba"},
                                     {u"Cyprus", u"Zypern"},
                                     {u"Czech Rep.", u"Tschechische Republik"},
                                     {u"Czechoslovakia", u"Tschechoslowakei"},
                                     {u"Dem.Rep.of Congo", u"Dem.Republik Kongo"},
                                     {u"Denmark", u"Dänemark"},
                                     {u"Dominican Rep.:", u"Dominikanische Republik:"},
                                     {u"Dominican Republic", u"Dominikanische Republik:"},
                                     {u"East Kiribati", u"Ostkiribati"},
                                     {u"East Malaysia", u"Ost Malaysia"},
                                     {u"East Timor", u"Ost-Timor"},
                                     {u"Easter I.", u"Osterinsel"},
                                     {u"Egypt", u"Ägypten"},
                                     {u"Equatorial Guinea", u"Äquatorial Guinea"},
                                     {u"Estonia", u"Estland"},
                                     {u"Ethiopia", u"Äthiopien"},
                                     {u"Faroe Is.", u"Färöer Inseln"},
                                     {u"Fiji", u"Fidschi"},
                                     {u"Finland", u"Finnland"},
                                     {u"France", u"Frankreich"},
                                     {u"French Guiana", u"Franz.Guyana"},
                                     {u"French Polynesia", u"Franz.Polynesien"},
                                     {u"Gabon", u"Gabun"},
                                     {u"GDR", u"DDR"},
                                     {u"Georgia", u"Georgien"},
                                     {u"Germany", u"Deutschland"},
                                     {u"Greece", u"Griechenland"},
                                     {u"Greenland", u"Grönland"},
                                     {u"Hong Kong", u"Hongkong"},
                                     {u"Hungary", u"Ungarn"},
                                     {u"Iceland", u"Island"},
                                     {u"India", u"Indien"},
                                     {u"Indonesia", u"Indonesien"},
                                     {u"Iraq", u"Irak"},
                                     {u"Northern Ireland", u"Nordirland"},
                                     {u"Ireland", u"Irland"},
                                     {u"Italy", u"Italien"},
                                     {u"Ivory Coast", u"Elfenbeinküste"},
                                     {u"Jordan", u"Jordanien"},
                                     {u"Kasakhzstan", u"Kasachstan"},
                                     {u"Kenya", u"Kenia"},
                                     {u"Kyrgyzstan", u"Kirgisien"},
                                     {u"Latvia", u"Lettland"},
                                     {u"Lebanon", u"Libanon"},
                                     {u"Libya", u"Libyen"},
                                     {u"Lithuania", u"Litauen"},
                                     {u"Luxembourg", u"Luxemburg"},
                                     {u"Macao", u"Macau"},
                                     {u"Macedonia", u"Mazedonien"},
                                     {u"North Macedonia", u"Nordmazedonien"},
                                     {u"Madagascar", u"Madagaskar"},
                                     {u"Maldives", u"Maldiven"},
                                     {u"Mariana Is.", u"Marianen Inseln"},
                                     {u"Mauritania", u"Mauretanien"},
                                     {u"Mexico", u"Mexiko"},
                                     {u"Micronesia", u"Mikronesien"},
                                     {u"Moldova", u"Moldawien"},
                                     {u"Mongolia", u"Mongolei"},
                                     {u"Morocco", u"Marokko"},
                                     {u"Mozambique", u"Mosambik"},
                                     {u"Myanmar", u"Myanmar (Burma)"},
                                     {u"Netherlands", u"Niederlande"},
                                     {u"New Caledonia", u"Neukaledonien"},
                                     {u"New Zealand", u"Neuseeland"},
                                     {u"Nicaragua", u"Nikaragua"},
                                     {u"North Korea", u"Nordkorea"},
                                     {u"Norway", u"Norwegen"},
                                     {u"Palestine", u"Palästina"},
                                     {u"Papua New Guinea", u"Papua Neu-Guinea"},
                                     {u"Philippines", u"Philippinen"},
                                     {u"Poland", u"Polen"},
                                     {u"Romania", u"Rumänien"},
                                     {u"Russia", u"Russland"},
                                     {u"Sardinia", u"Sardinien"},
                                     {u"Saudi Arabia", u"Saudi Arabien"},
                                     {u"Scotland", u"Schottland"},
                                     {u"Serbian Republic", u"Serbien"},
                                     {u"Serbia", u"Serbien"},
                                     {u"Seychelles", u"Seychellen"},
                                     {u"Singapore", u"Singapur"},
                                     {u"Slovak.Rep.", u"Slowakei"},
                                     {u"Slovenia", u"Slowenien"},
                                     {u"South Africa", u"Südafrika"},
                                     {u"South Cook", u"Süd Cook"},
                                     {u"South Corea", u"Südkorea"},
                                     {u"South Korea", u"Südkorea"},
                                     {u"Spain", u"Spanien"},
                                     {u"Suriname", u"Surinam"},
                                     {u"Svalbard", u"Spitzbergen"},
                                     {u"Swaziland", u"Swasiland"},
                                     {u"Sweden", u"Schweden"},
                                     {u"Switzerland", u"Schweiz"},
                                     {u"Syria", u"Syrien"},
                                     {u"Tajikistan", u"Tadschikistan"},
                                     {u"Tanzania", u"Tansania"},
                                     {u"Tchetchnia", u"Tschetschenien"},
                                     {u"Tunisia", u"Tunesien"},
                                     {u"Turkey", u"Türkei"},
                                     {u"Turkmenistan", u"Turkmenien"},
                                     {u"United Arab.Emirates", u"Vereinigte Arabische Emirate"},
                                     {u"United Nations", u"Vereinte Nationen (UN)"},
                                     {u"Uzbekistan", u"Usbekistan"},
                                     {u"Vatican", u"Vatikanstaat"},
                                     {u"Walvis Bay", u"Walfischbucht"},
                                     {u"Western Sahara", u"Sahara Republik"},
                                     {u"Yemen", u"Jemen"},
                                     {u"Yugoslavia", u"Serbien und Montenegro"},
                                     {u"Zambia", u"Sambia"},
                                     {u"Zanzibar", u"ShpAnsibar"},
                                     {u"Zimbabwe", u"Simbabwe"},
                                     {u"Foreigners", u"Ausländer"},
                                     // The country names write a special station as its abbreviation and
                                     // "Station" without a blank between them.
                                     {u"Spec.Station", u"Spezialstation"},
                                     {u"I.", u"Insel"},
                                     {u"Is.", u"Inseln"},
                                     {u"City", u"Stadt"}};

// Every character except '#', '-', ASCII digits and A-Z splits a call, so a blank, tab, "/" or any
// lower-case letter is a separator; zerlegeCall upper-cases the call before this test.
bool isSepChar(QChar c)
{
    const ushort u = c.unicode();
    return !(u == '#' || u == '-' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z'));
}

bool isDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}
// ASCII A-Z only; letters of the code page's upper half do not count.
bool isLetterAZ(QChar c)
{
    return c.unicode() >= 'A' && c.unicode() <= 'Z';
}

// Digits, blanks, "$", "," and "." only (the lenient number test of the string helpers).
bool istZahlLenient(const QString& s)
{
    return ToStrings::current().IstZahl(s, false);
}

QString trimmed(const QString& s)
{
    return ToStrings::current().trim(s);
}

// Normalises a typed call: slashed zeros become "0", letters upper case one character at a time.
QString normaliseCall(const QString& s)
{
    // Slashed zeros (Ø and ø) turn into "0" before upper-casing, which would otherwise leave them
    // as letters the separator test would split on.
    QString t = s;
    t.replace(QChar(0x00D8), QLatin1Char('0'));
    t.replace(QChar(0x00F8), QLatin1Char('0'));
    return cp1252::upper(t);
}

// Counts the run of digits or A-Z letters at the end of s, e.g. "DL1ABC" ends in three letters, so
// minLen 3 passes for letters and fails for digits; an empty string has a run of 0.
bool endsInRun(const QString& s, bool letters, int minLen)
{
    int n = 0;
    for (int i = int(s.size()) - 1; i >= 0; --i) {
        const QChar c = s.at(i);
        if (letters ? isLetterAZ(c) : isDigit(c))
            ++n;
        else
            break;
    }
    return n >= minLen;
}

bool oneOf(const QString& s, std::initializer_list<const char*> list)
{
    for (const char* x : list)
        if (s == QLatin1String(x)) return true;
    return false;
}

// Only non-null ASCII characters are looked up: strchr would find a null at the end of every set.
bool inSet(QChar c, const char* set)
{
    const ushort u = c.unicode();
    return u != 0 && u < 128 && std::strchr(set, char(u)) != nullptr;
}

} // namespace

// --- TCallSuffix ----------------------------------------------------------------------------------------

QByteArray TCallSuffix::toBytes() const
{
    // Five bytes: a length byte, the first three code-page characters of C, and D in byte 4;
    // unused text bytes stay zero.
    QByteArray b(Size, '\0');
    const QByteArray t = cp1252::encodeLeft(C, 3);
    b[0] = char(t.size());
    for (int i = 0; i < t.size(); ++i)
        b[1 + i] = t[i];
    b[4] = char(D);
    return b;
}

TCallSuffix TCallSuffix::fromBytes(const QByteArray& b)
{
    TCallSuffix cs;
    // Input shorter than five bytes gives a default suffix (empty text).
    if (b.size() < Size) return cs;
    // The length byte is capped at 3, so a damaged byte cannot read past the text area into the
    // code byte.
    const int len = qMin(3, int(uint8_t(b[0])));
    cs.C = cp1252::decode(b.constData() + 1, len);
    cs.D = uint8_t(b[4]);
    return cs;
}

// --- ToPrefix --------------------------------------------------------------------------------------------

ToPrefix::ToPrefix()
    : PrefixDL(prefixrec::SizePrefix), PrefixDLDM(prefixrec::SizePrefix), PrefixDMY2(prefixrec::SizePrefix)
{
    for (int i = 0; i < AnzAdif; ++i)
        AdifNr[size_t(i)] = QString::fromUtf16(kAdifTable[i]);
    resetCallSuffix();
    // Both hooks read the settings object at every call, so they follow later changes and still
    // work without settings (false and an empty folder).
    pv7erlaubt = [] { return oSetups ? oSetups->pv7erlaubt : false; };
    dirDaten = [] { return oSetups ? oSetups->DirDaten() : QString(); };
}

ToPrefix::~ToPrefix() = default;

void ToPrefix::resetCallSuffix()
{
    // The first nine slots get these texts and codes, every later slot up to AnzSuffix is cleared.
    static const struct
    {
        const char* c;
        uint8_t d;
    } defaults[9] = {{"A", 255},  {"AM", 0},    {"M", 255},  {"MM", 0}, {"P", 255},
                     {"LH", 255}, {"LGT", 255}, {"LT", 255}, {"R", 255}};
    for (int i = 0; i < AnzSuffix; ++i) {
        CallSuffixe[size_t(i)] = TCallSuffix{};
        if (i < 9) {
            CallSuffixe[size_t(i)].C = QLatin1String(defaults[i].c);
            CallSuffixe[size_t(i)].D = defaults[i].d;
        }
    }
}

void ToPrefix::setCallSuffix(int i, const TCallSuffix& cs)
{
    // Slots are numbered from 1; any other number is ignored.
    if (i < 1 || i > AnzSuffix) return;
    // Held as the settings store it (three characters of the code page), so that a suffix acts the same
    // before and after the settings are saved and read again.
    CallSuffixe[size_t(i - 1)] = TCallSuffix::fromBytes(cs.toBytes());
}

TCallSuffix ToPrefix::getCallSuffix(int i) const
{
    // An out-of-range number reads the last slot instead of failing.
    if (i < 1 || i > AnzSuffix) i = AnzSuffix;
    return CallSuffixe[size_t(i - 1)];
}

bool ToPrefix::isCallSuffix(const QString& part, uint8_t& code) const
{
    // Compares the trimmed part with the trimmed text of every non-empty slot, first match wins
    // and its code goes to code. "QRP" also counts as a suffix but leaves code as the caller set
    // it (255 in zerlegeCall).
    if (part.isEmpty()) return false;
    const QString t = trimmed(part);
    for (const TCallSuffix& cs : CallSuffixe) {
        if (cs.C.isEmpty()) continue;
        if (t == trimmed(cs.C)) {
            code = cs.D;
            return true;
        }
    }
    return t == QLatin1String("QRP");
}

bool ToPrefix::isAdifEntity(const QString& s) const
{
    // s is compared as given, only the table entries are trimmed.
    for (const QString& e : AdifNr)
        if (trimmed(e) == s) return true;
    return false;
}

namespace {
// "GM" with "SH" or "SC": the Shetland Islands and Scotland.
bool shetlandOderSchottland(const QString& c1, const QString& c2)
{
    return c1.startsWith(QLatin1String("GM")) && (c2 == QLatin1String("SH") || c2 == QLatin1String("SC"));
}
} // namespace

// True when the letter after a slash forms its own named area with the first two or three
// characters of the call, e.g. "FR" with "T" or "VK9" with "X". Laenge gets the length of the
// matching prefix (2 or 3) and is left as it was when nothing matches.
bool ToPrefix::benanntesGebiet(const QString& c1, QChar ch, int& Laenge) const
{
    const QString f2 = c1.left(2), f3 = c1.left(3);
    auto in = [ch](const char* set) { return inSet(ch, set); };
    if ((f2 == QLatin1String("SV") && in("A")) || (f2 == QLatin1String("JW") && in("BS")) ||
        (f2 == QLatin1String("3Y") && in("BP")) || (f2 == QLatin1String("FR") && in("BEGJT")) ||
        (f2 == QLatin1String("FT") && in("GJTWXZ")) || (f2 == QLatin1String("FK") && in("C")) ||
        (f2 == QLatin1String("FO") && in("ACFM")) || (f2 == QLatin1String("E5") && in("NS")) ||
        (f2 == QLatin1String("JD") && in("MO"))) {
        Laenge = 2;
        return true;
    }
    if ((f3 == QLatin1String("3D2") && in("CR")) || (f3 == QLatin1String("VQ9") && in("ADF")) ||
        (f3 == QLatin1String("ZK1") && in("NS")) || (f3 == QLatin1String("KH8") && in("S")) ||
        (f3 == QLatin1String("VK9") && in("CLMNWX"))) {
        Laenge = 3;
        return true;
    }
    return false;
}

// Decides whether c2, following c1, belongs to the call as a special part. Laenge starts as the
// length of c1, becomes 2 or 3 for a named area and 0 when the result is false. Example: "DL1ABC"
// with "M" is true because 'M' is in the second set and vorne is false; "DL1ABC" with "P" is
// false, since 'P' is in neither set and is no number.
bool ToPrefix::SpecialCall(const QString& c1, const QString& c2, int& Laenge, bool vorne) const
{
    Laenge = int(c1.size());
    if (c2.size() == 1) {
        const QChar ch = c2.at(0);
        auto in = [ch](const char* set) { return inSet(ch, set); };
        if (benanntesGebiet(c1, ch, Laenge)) return true;
        // With vorne (the four-part case) only the first set counts, so "F", "G", "I", "K", "M",
        // "N", "R" and "W" alone are no longer special.
        if (in("BCDEHJLNOQSTUVXYZ") || (!vorne && in("FGIKMNRW"))) return true;
    } else if (c2.size() == 2) {
        if (shetlandOderSchottland(c1, c2)) {
            Laenge = 2;
            return true;
        }
        if (oneOf(c2, {"F1", "FD", "FF", "LS", "ND", "RD", "RP", "SA", "SD", "SQ", "XA", "XB", "XC", "XP", "XL"}))
            return true;
    }
    // These two tests apply to any length of c2: a number such as "2" or "123", or a part that
    // starts with two digits.
    if (istZahlLenient(c2)) return true;
    if (c2.size() >= 3 && isDigit(c2.at(0)) && isDigit(c2.at(1))) return true;
    Laenge = 0;
    return false;
}

bool ToPrefix::sonderTeil(const QString& c1, const QString& c2, int& Laenge, bool vorne) const
{
    if (!SpecialCall(c1, c2, Laenge, vorne)) return false;
    // A portable suffix of the table ("M", "R", a number the operator added) gives the home call; only where the
    // call's prefix makes the letter an entity of its own (SV../A, FO../M, VK9../M) does the pair stay together.
    uint8_t code = 255;
    // A special part that is not a table suffix stays with the call. Example: "DL1ABC" with "M"
    // passes SpecialCall, but "M" is a table suffix and "DL" with 'M' names no area, so the result
    // is false and the caller treats "M" as a suffix.
    if (!isCallSuffix(c2, code)) return true;
    int l = 0;
    // l only receives the prefix length and is discarded; just the match counts.
    return (c2.size() == 1 && benanntesGebiet(c1, c2.at(0), l)) || shetlandOderSchottland(c1, c2);
}

namespace {
// A part that ends in at least three letters, or (when it does not end in a letter) three digits.
bool endsInLongRun(const QString& s)
{
    // Examples: "ABC" and "1234" pass; "W1A" fails (one letter at the end); "EA8" fails (one digit
    // at the end).
    return endsInRun(s, true, 3) || (!endsInRun(s, true, 1) && endsInRun(s, false, 3));
}
} // namespace

// Decides which of two parts is the call (A) and which the prefix (B). An empty A takes B. A
// number or a part starting with two digits in B joins A as "A/B". A shorter B joins A when it
// ends in a long run, otherwise the two swap when A is an ADIF entity. Example: A "DL", B
// "DL1ABC": B is not shorter and "DL" has no long run, so A becomes "DL1ABC" and B "DL".
void ToPrefix::entscheideCallPrefix(QString& A, QString& B) const
{
    const QString a = trimmed(A), b = trimmed(B);
    if (a.isEmpty()) {
        A = b;
        B.clear();
        return;
    }
    if (b.isEmpty()) return;
    if (istZahlLenient(b) || (b.size() >= 3 && isDigit(b.at(0)) && isDigit(b.at(1)))) {
        A = A + QLatin1Char('/') + B;
        B.clear();
        return;
    }
    if (b.size() < a.size()) {
        if (endsInLongRun(b)) {
            A = A + QLatin1Char('/') + B;
            B.clear();
        } else if (isAdifEntity(A)) {
            std::swap(A, B);
        }
        return;
    }
    QString aa = a;
    // A first part ending in three letters or three digits looks like a call itself, so it is
    // dropped as prefix and B ends up empty, which klassifiziereTeile reads as "keep together".
    if (endsInLongRun(a)) aa.clear();
    B = aa;
    A = b;
    // When the longer part is itself an ADIF entity, the order is turned back so that the entity
    // stays as prefix.
    if (isAdifEntity(A)) {
        A = aa;
        B = b;
    }
}

// Tells whether suffix B of this call is used as a location marker for the DXCC. Without pv7
// permission the answer is yes. Stored answers are lines "whole-B+" or "whole-B-" compared
// case-insensitively, first match wins; e.g. "DL1ABC/EA8" with "EA8" looks for "DL1ABC/EA8-EA8+".
// Without GlobPrefixMenue or when asking is not allowed the answer is no and nothing is stored.
bool ToPrefix::ortskennerFrage(const QString& B, const QString& whole, bool abfrage, const QsoFieldSource* dbQSO)
{
    if (!pv7erlaubt()) return true;
    // The special-call list must be loaded before it is read below.
    InitSpecialCalls();
    const QString key = whole + QLatin1Char('-') + B;
    const QString plus = key + QLatin1Char('+'), minus = key + QLatin1Char('-');
    for (const QString& line : *TSSpecialCalls) {
        if (line.compare(plus, Qt::CaseInsensitive) == 0) return true;
        if (line.compare(minus, Qt::CaseInsensitive) == 0) return false;
    }
    if (!GlobPrefixMenue || !abfrage) return false;

    TdbPrefix db(ePrefix);
    int datum = 0;
    // QSO field 1 is read as its date; a date that does not parse searches with 0.
    if (dbQSO) {
        const int d = prefixdates::fromString(dbQSO->lbGet(1));
        datum = d < 0 ? 0 : d;
    }
    bool mm = false;
    // A suffix that is no known prefix on that date is stored as "no" without asking.
    if (db.FindePrefix(B, datum, nullptr, mm, nullptr, nullptr, true) != 0) {
        TSSpecialCalls->append(minus);
        saveSpecialCalls();
        return false;
    }
    QString frage = QStringLiteral("Der Suffix \"xx\" im Rufzeichen \"xxx\" könnte ein Ortskenner für \"xxxx\" sein.");
    frage.replace(QStringLiteral("\"xxxx\""),
                  QLatin1Char('"') + db.DXCC() + QLatin1Char('/') + db.Country() + QLatin1Char('"'));
    frage.replace(QStringLiteral("\"xxx\""), QLatin1Char('"') + whole + QLatin1Char('"'));
    frage.replace(QStringLiteral("\"xx\""), QLatin1Char('"') + B + QLatin1Char('"'));
    frage += QStringLiteral(" Soll er für dieses Rufzeichen zur DXCC-Ermittlung genutzt werden?");
    if (dbQSO) {
        QString land;
        // Field 3 is the QSO's DXCC so far and field 20 its QTH, shown only to help the operator
        // answer.
        const QString bisher = dbQSO->lbGet(3);
        if (db.FindeDXCC(bisher, true) == 0) land = db.Country();
        frage += QStringLiteral("\r\nWeitere Infos zum QSO: Datum:") + dbQSO->lbGet(1) + QStringLiteral(" QTH:") +
                 dbQSO->lbGet(20) + QStringLiteral(" DXCC (bisher):") + bisher + QLatin1Char('/') + land;
    }
    const bool ja = frageJaNein(QString(), QStringLiteral("Suffix als Ortskenner?"), frage, false);
    // The answer is stored either way, so the same call and suffix are not asked again; a write
    // error of the save is thrown to the caller.
    TSSpecialCalls->append(ja ? plus : minus);
    saveSpecialCalls();
    return ja;
}

void ToPrefix::InitSpecialCalls()
{
    // Loads once per object. The list is created before the file is opened, so a missing file
    // leaves an empty list and is not tried again.
    if (TSSpecialCalls) return;
    TSSpecialCalls = std::make_unique<QStringList>();
    QFile f(QDir(dirDaten()).filePath(QLatin1String(SpecialCallsFile)));
    if (!f.open(QIODevice::ReadOnly)) return;
    // Accepts LF and CR LF line ends; the empty piece after a final line end is dropped.
    QStringList lines = cp1252::decode(f.readAll()).split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    *TSSpecialCalls = lines;
}

void ToPrefix::saveSpecialCalls()
{
    // Rewrites the whole file from the list, each line closed by CR LF in the code page; an open
    // failure or a short write throws std::runtime_error.
    QByteArray out;
    for (const QString& l : *TSSpecialCalls)
        out += cp1252::encode(l) + "\r\n";
    QFile f(QDir(dirDaten()).filePath(QLatin1String(SpecialCallsFile)));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(out) != out.size())
        throw std::runtime_error("specialcalls.txt: " + f.errorString().toStdString());
}

void ToPrefix::klassifiziereTeile(const QString& A, const QString& B, QString& home, QString& pref,
                                  const QString& whole, bool abfrage, const QsoFieldSource* dbQSO)
{
    // entscheideCallPrefix works on copies; its result only chooses the verdict, and home and pref
    // are then built from the original texts.
    QString a2 = A, b2 = B;
    entscheideCallPrefix(a2, b2);
    enum { Together, ApartCallB, ApartCallA } verdict;
    // B changed means the parts were rearranged: an emptied B keeps everything together, any other
    // change makes B the call and A the prefix. An unchanged B leaves the choice to
    // ortskennerFrage. Example: "EA8" and "DL1ABC" give home "DL1ABC" and pref "EA8".
    if (b2 != B)
        verdict = b2.isEmpty() ? Together : ApartCallB;
    else
        verdict = ortskennerFrage(B, whole, abfrage, dbQSO) ? ApartCallA : Together;
    switch (verdict) {
    case Together:
        home = pref = A + QLatin1Char('/') + B;
        break;
    case ApartCallB:
        home = B;
        pref = A;
        break;
    case ApartCallA:
        home = A;
        pref = B;
        break;
    }
}

// Splits a call into the home call (Home) or the prefix part that decides the entity (Pref). code
// gets the code of the last table suffix the checks met, 255 when none. Example "EA8/DL1ABC/P":
// "P" is a suffix, "DL1ABC" is not, so the first two parts are classified and give home "DL1ABC"
// and prefix "EA8".
QString ToPrefix::zerlegeCall(const QString& input, Side side, bool abfrage, const QsoFieldSource* dbQSO, uint8_t& code)
{
    code = 255;
    QString s = normaliseCall(input);
    // Leading separators (a blank, tab or "/" typed before the call) go first: left standing they would make
    // an empty first part and a prefix such as "/DL1ABC" that no look-up finds.
    int vorne = 0;
    while (vorne < s.size() && isSepChar(s.at(vorne)))
        ++vorne;
    s.remove(0, vorne);
    // whole is the call as the special-call file keys it: normalised, without leading separators,
    // inner separators not yet collapsed.
    const QString whole = s;
    // Trailing separators go and a run of separators shrinks to its last one.
    for (;;) {
        int del = -1;
        for (int i = 0; i < s.size(); ++i) {
            if (isSepChar(s.at(i)) && (i == s.size() - 1 || isSepChar(s.at(i + 1)))) {
                del = i;
                break;
            }
        }
        if (del < 0) break;
        s.remove(del, 1);
    }
    // After the cleanup every separator sits between two non-empty parts, so no part is empty
    // unless s is.
    QStringList p;
    QString cur;
    for (QChar c : s) {
        if (isSepChar(c)) {
            p << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    p << cur;

    QString home, pref;
    int L = 0;
    auto both = [&](const QString& v) { home = pref = v; };
    // A single part is both home call and prefix.
    if (p.size() == 1) {
        both(s);
    } else if (p.size() == 2) {
        // Two parts: a special second part stays joined; a table suffix is dropped and its code
        // reported; anything else goes to the classification, which may ask the operator.
        if (sonderTeil(p[0], p[1], L, false))
            both(p[0] + QLatin1Char('/') + p[1]);
        else if (isCallSuffix(p[1], code))
            both(p[0]);
        else
            klassifiziereTeile(p[0], p[1], home, pref, whole, abfrage, dbQSO);
    } else if (p.size() == 3) {
        // Three parts: the first pair is joined when special, then the third part is handled like
        // a second part; otherwise the suffix tests on the second and third parts decide which
        // pair is classified.
        if (sonderTeil(p[0], p[1], L, false)) {
            const QString t = p[0] + QLatin1Char('/') + p[1];
            if (isCallSuffix(p[2], code))
                both(t);
            else
                klassifiziereTeile(t, p[2], home, pref, whole, abfrage, dbQSO);
        } else if (isCallSuffix(p[2], code)) {
            if (isCallSuffix(p[1], code))
                both(p[0]);
            else
                klassifiziereTeile(p[0], p[1], home, pref, whole, abfrage, dbQSO);
        } else if (!isCallSuffix(p[1], code)) {
            klassifiziereTeile(p[0], p[1], home, pref, whole, abfrage, dbQSO);
        } else if (sonderTeil(p[0], p[2], L, false)) {
            both(p[0] + QLatin1Char('/') + p[2]);
        } else {
            klassifiziereTeile(p[0], p[2], home, pref, whole, abfrage, dbQSO);
        }
    } else if (p.size() == 4 && SpecialCall(p[0], p[1], L, true)) {
        QString q = p[0] + p[1];
        QString other;
        if (isCallSuffix(p[3], code))
            other = p[2];
        else if (isCallSuffix(p[2], code))
            other = p[3];
        else
            other = p[2];
        entscheideCallPrefix(q, other);
        home = q;
        pref = other;
    } else {
        // Any other count: only the first two parts are weighed, the rest is ignored.
        QString a = p[0], b = p[1];
        entscheideCallPrefix(a, b);
        home = a;
        pref = b;
    }
    return side == Home ? home : pref;
}

QString ToPrefix::CallAusCall(const QString& s, bool abfrageerlaubt, const QsoFieldSource* dbQSO)
{
    uint8_t code = 255;
    return zerlegeCall(s, Home, abfrageerlaubt, dbQSO, code);
}

QString ToPrefix::PrefAusCall(const QString& s, bool abfrageerlaubt, const QsoFieldSource* dbQSO)
{
    uint8_t code = 255;
    return zerlegeCall(s, Pref, abfrageerlaubt, dbQSO, code);
}

bool ToPrefix::CallhatPrefix(const QString& s)
{
    // True when the prefix part differs from the home call, which happens only when the call was
    // split apart.
    const QString p = PrefAusCall(s, false, nullptr);
    return !p.isEmpty() && p != CallAusCall(s, false, nullptr);
}

uint8_t ToPrefix::GetCallSuffixNoStat(const QString& c)
{
    uint8_t code = 255;
    // The prefix side is used because both sides set code the same way; the result text is not
    // needed.
    zerlegeCall(c, Pref, false, nullptr, code);
    return code;
}

// Copies up to and including the first digit after the first character; a call without such a
// digit comes back whole. Unless wpxkonform, three characters at that point are the result;
// otherwise the following digits are added. Examples: "DL1ABC" gives "DL1", "2E0ABC" "2E0", "W1AW"
// "W1"; "DL12AB" gives "DL1", or "DL12" when wpxkonform.
QString ToPrefix::HolePrefixAusCall(const QString& Call, bool wpxkonform) const
{
    if (Call.isEmpty()) return QString();
    QString r = Call.left(1);
    int i = 1;
    bool digit = false;
    for (; i < Call.size(); ++i) {
        r += Call.at(i);
        if (isDigit(Call.at(i))) {
            digit = true;
            ++i;
            break;
        }
    }
    if (!digit) return Call;
    if (!wpxkonform && r.size() == 3) return r;
    for (; i < Call.size() && isDigit(Call.at(i)); ++i)
        r += Call.at(i);
    return r;
}

namespace {

// True when U, after T, names its own area (e.g. "A" after "SV..", "SH" after "GM.."); such a part
// is kept with the call instead of being taken as prefix.
bool isA98SpecialSuffix(const QString& U, const QString& T)
{
    if (U.isEmpty()) return false;
    const QChar u0 = U.at(0);
    if (inSet(u0, "ABCEGJMRT")) {
        auto starts = [&](const char* x) { return T.startsWith(QLatin1String(x)); };
        return (starts("SV") && U == QLatin1String("A")) || (starts("FO") && U == QLatin1String("M")) ||
               (starts("JW") && U == QLatin1String("B")) || (starts("FR") && inSet(u0, "BEGJT")) ||
               (starts("3D2") && inSet(u0, "CR")) || (starts("FO0") && U == QLatin1String("A"));
    }
    return U.size() == 2 && T.startsWith(QLatin1String("GM")) && U == QLatin1String("SH");
}

// Patterns: '#' stands for a leading digit, '*' in second place for any letter A-Z, '~' in second
// place for any character. Examples: "C6" matches itself, "CE" matches "C*", "3D" becomes "#D" and
// matches "#*", "DL" matches only "D~". "A" or "M" alone never match, nor does "MM"; U must not be
// empty.
bool a98PatternMatch(const QString& U)
{
    static const QStringList table = {"#*", "A",  "B",  "C2", "C3", "C4", "C5", "C6", "C8", "C9", "C*", "D~",
                                      "E2", "E3", "E9", "E*", "F",  "G",  "H~", "I",  "J2", "J3", "J4", "J5",
                                      "J6", "J7", "J8", "J*", "K",  "L~", "M",  "N",  "O*", "P~", "R",  "S~",
                                      "T~", "U~", "V~", "W",  "X5", "X*", "Y~", "Z2", "Z3", "Z*"};
    if (U == QLatin1String("MM")) return false;
    QString x = U;
    if (isDigit(x.at(0))) x[0] = QLatin1Char('#');
    const QString one = x.left(1);
    const bool oneCounts = !(one == QLatin1String("M") || one == QLatin1String("A")) || U.size() >= 2;
    if (oneCounts && table.contains(one)) return true;
    if (x.size() >= 2) {
        QString two = x.left(2);
        if (table.contains(two)) return true;
        if (isLetterAZ(two.at(1))) {
            two[1] = QLatin1Char('*');
            if (table.contains(two)) return true;
        }
        two[1] = QLatin1Char('~');
        if (table.contains(two)) return true;
    }
    return false;
}

bool a98IsPrefixFor(const QString& U, const QString& T)
{
    return !U.isEmpty() && !isA98SpecialSuffix(U, T) && a98PatternMatch(U);
}

} // namespace

// Splits at the first two characters that are neither digits nor A-Z into up to three parts; empty
// leading parts move up twice. T is the longer of the first two parts (the second on a tie), U the
// other. Haupt returns T, otherwise U when it stays a prefix. Example "EA8/DL1ABC": T "DL1ABC", U
// "EA8" matches "E*", giving "EA8"; "SV1ABC/A" gives "SV1ABC/A" for both.
QString ToPrefix::GetCallA98(const QString& cIn, bool Haupt) const
{
    const QString c = cp1252::upper(cIn);
    auto sep = [](QChar ch) { return !(isDigit(ch) || isLetterAZ(ch)); };
    QString p1, p2, p3;
    int s1 = -1;
    for (int i = 0; i < c.size() && s1 < 0; ++i)
        if (sep(c.at(i))) s1 = i;
    if (s1 < 0) {
        p1 = c;
    } else {
        p1 = c.left(s1);
        int s2 = -1;
        for (int i = s1 + 1; i < c.size() && s2 < 0; ++i)
            if (sep(c.at(i))) s2 = i;
        if (s2 < 0) {
            p2 = c.mid(s1 + 1);
        } else {
            p2 = c.mid(s1 + 1, s2 - s1 - 1);
            p3 = c.mid(s2 + 1);
        }
    }
    for (int k = 0; k < 2; ++k)
        if (p1.isEmpty()) {
            p1 = p2;
            p2 = p3;
            p3.clear();
        }
    if (p2.isEmpty()) return p1;
    QString T, U, V = p3;
    const bool uIsP2 = p1.size() > p2.size();
    T = uIsP2 ? p1 : p2;
    U = uIsP2 ? p2 : p1;
    // A U that is no prefix pattern, or a shorter part after the call with nothing following, is
    // moved to V (or swapped with a V that is a prefix); so "DL1ABC/EA8" yields no prefix and
    // returns "DL1ABC" either way.
    if (!U.isEmpty() && (!a98IsPrefixFor(U, T) || (V.isEmpty() && uIsP2))) {
        if (V.isEmpty()) {
            V = U;
            U.clear();
        } else if (a98IsPrefixFor(V, T)) {
            std::swap(U, V);
        }
    }
    // A named-area letter or "SH" left in V joins T, as in "SV1ABC/A".
    if (V.size() == 1 && inSet(V.at(0), "ABCEGJMRT")) {
        const QString t2 = T.left(2), t3 = T.left(3);
        const QChar v = V.at(0);
        if ((t2 == QLatin1String("SV") && v == QLatin1Char('A')) ||
            (t2 == QLatin1String("FO") && v == QLatin1Char('M')) ||
            (t2 == QLatin1String("JW") && v == QLatin1Char('B')) || (t2 == QLatin1String("FR") && inSet(v, "BEGJT")) ||
            (t3 == QLatin1String("3D2") && inSet(v, "CR")) || (t3 == QLatin1String("FO0") && v == QLatin1Char('A'))) {
            T = T + QLatin1Char('/') + V;
            V.clear();
        }
    } else if (V.size() == 2 && T.startsWith(QLatin1String("GM")) && V == QLatin1String("SH")) {
        T = T + QLatin1Char('/') + V;
        V.clear();
    }
    if (Haupt) return T;
    return U.isEmpty() ? T : U;
}

int ToPrefix::DXCC2ADIFNr(const QString& dxcc) const
{
    // An empty code meets the first unused number (73); callers rely on that value.
    const QString d = trimmed(dxcc);
    // Linear search, first match wins; the number is 1-based (e.g. "VE" gives 1), 0 means no
    // entry.
    for (int n = 1; n <= AnzAdif; ++n)
        if (trimmed(AdifNr[size_t(n - 1)]) == d) return n;
    return 0;
}

QString ToPrefix::ADIFNr2DXCC(const QString& Nr) const
{
    bool ok = false;
    // Text that is not an integer gives the empty string, as does a number outside 1 to AnzAdif.
    const int n = Nr.toInt(&ok);
    return ok ? ADIFNrInt2DXCC(n) : QString();
}

QString ToPrefix::ADIFNrInt2DXCC(int b) const
{
    if (b < 1 || b > AnzAdif) return QString();
    return AdifNr[size_t(b - 1)];
}

QString ToPrefix::PrefixDeutsch(const QString& PrefName) const
{
    QString s = PrefName;
    auto boundary = [](QChar c) { return inSet(c, " ()-.:"); };
    // Each entry replaces only its first occurrence and only when it stands as a whole word,
    // bounded by the text's start or end or one of " ()-.:". When that first occurrence is inside
    // a word, the entry is skipped even if a later one stands alone. Matching is case-sensitive.
    // Example: "Canary Is." becomes "Kanarische Is." and then "Kanarische Inseln".
    for (const CountryWord& w : kCountryWords) {
        const QString en = QString::fromUtf16(w.en);
        const int p = int(s.indexOf(en));
        if (p < 0) continue;
        const int e = p + int(en.size());
        if (p > 0 && !boundary(s.at(p - 1))) continue;
        if (e < s.size() && !boundary(s.at(e))) continue;
        s.replace(p, en.size(), QString::fromUtf16(w.de));
    }
    return s;
}

int ToPrefix::anzahlLandWoerter()
{
    return int(std::size(kCountryWords));
}

// i must lie between 0 and anzahlLandWoerter() - 1; it is not checked.
QString ToPrefix::landWortEnglisch(int i)
{
    return QString::fromUtf16(kCountryWords[size_t(i)].en);
}

QString ToPrefix::landWortDeutsch(int i)
{
    return QString::fromUtf16(kCountryWords[size_t(i)].de);
}

bool ToPrefix::HatStateCounty(const QString& dxcc) const
{
    // Exact comparison, so the code must come trimmed and in upper case.
    return oneOf(dxcc, {"K", "KL7", "KH6", "KP5", "KP2", "KP4"});
}

// Compares the code-page bytes with only ASCII A-Z folded to lower case, so "DL;" equals "dl;",
// while letters of the upper half compare by byte value. When one text is the start of the other,
// the shorter sorts first. The sorted list caches and the binary search in FindeInPrefixListe both
// use this order, so they must stay alike.
int ToPrefix::compareListText(const QString& a, const QString& b)
{
    const QByteArray x = cp1252::encode(a), y = cp1252::encode(b);
    const int n = int(qMin(x.size(), y.size()));
    for (int i = 0; i < n; ++i) {
        uint8_t cx = uint8_t(x[i]), cy = uint8_t(y[i]);
        if (cx >= 'A' && cx <= 'Z') cx = uint8_t(cx + 32);
        if (cy >= 'A' && cy <= 'Z') cy = uint8_t(cy + 32);
        if (cx != cy) return cx < cy ? -1 : 1;
    }
    if (x.size() == y.size()) return 0;
    return x.size() < y.size() ? -1 : 1;
}

// ts must be sorted by compareListText. Searches the lower bound of "name;" and checks that the
// line's text up to its first ";" equals it; prefindex gets that position, also when nothing is
// found. With mitDel one further line is tried when the first does not match. Example:
// ["DL;Germany;", "EA;Spain;"] with "DL" finds index 0.
bool ToPrefix::FindeInPrefixListe(const QString& name, const QStringList& ts, bool mitDel, int& prefindex) const
{
    const QString key = trimmed(name) + QLatin1Char(';');
    int lo = 0, hi = int(ts.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (compareListText(ts.at(mid), key) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    prefindex = lo;
    auto beginsWithKey = [&](int i) {
        const QString& line = ts.at(i);
        const int semi = int(line.indexOf(QLatin1Char(';')));
        return semi >= 0 && compareListText(line.left(semi + 1), key) == 0;
    };
    if (prefindex >= ts.size()) return false;
    if (mitDel && !beginsWithKey(prefindex)) {
        ++prefindex;
        if (prefindex >= ts.size()) return false;
    }
    return beginsWithKey(prefindex);
}

void ToPrefix::getPrefixListe(QStringList& ts, bool mitDel, bool dxcc_wae, bool mitLand, bool mitDelKennung)
{
    // An empty hook counts as no permission.
    const bool pv7 = pv7erlaubt && pv7erlaubt();
    // Only the plain DXCC lists are cached: without deleted rows (when the land and deleted-mark
    // flags are off, or with pv7) and with deleted rows (pv7 only). A cache hit replaces ts with
    // the sorted copy.
    const bool ohneDelNutzbar = dxcc_wae && !mitDel && ((!mitLand && !mitDelKennung) || pv7);
    const bool mitDelNutzbar = pv7 && dxcc_wae && mitDel;
    if (ohneDelNutzbar && PrefixListeOhneDel) {
        ts = *PrefixListeOhneDel;
        return;
    }
    if (mitDelNutzbar && PrefixListeMitDel) {
        ts = *PrefixListeMitDel;
        return;
    }
    // No list gets more than 10001 rows; every walk stops there.
    constexpr int maxZeilen = 10001;
    int zeilen = 0;
    TdbPrefix db(ePrefix, eTreiberSQLite);
    auto zeile = [&](bool dxccListe) {
        QString mark;
        const QChar sel = db.Sel();
        // 'D' rows are always marked "(-)"; in DXCC lists every row but the main 'H' row is marked
        // too, except the rows renamed to "GM" and "JW".
        if (sel == QLatin1Char('D') || (dxccListe && sel != QLatin1Char('H') && db.Prefix() != QLatin1String("GM") &&
                                        db.Prefix() != QLatin1String("JW")))
            mark = QStringLiteral("(-)");
        // Rows are appended to ts as given; each reads "code;country;mark".
        ts << (dxccListe ? db.DXCC() : db.WAE()) + QLatin1Char(';') + db.Country() + QLatin1Char(';') + mark;
        ++zeilen;
    };
    // The special "/" rows of Scotland and Svalbard stand for their main entities in the lists.
    auto sonderzeile = [&]() {
        const QString p = db.Prefix();
        // The Shetland and the second Svalbard row are left out; the Scotland and Bear Island rows
        // appear as the plain "GM" and "JW" entities.
        if (p == QLatin1String("GM/SH") || p == QLatin1String("JW/S")) return false;
        if (p == QLatin1String("GM/SC")) {
            db.SetPrefix(QStringLiteral("GM"));
            db.SetCountry(QStringLiteral("Scotland"));
        } else if (p == QLatin1String("JW/B")) {
            db.SetPrefix(QStringLiteral("JW"));
        }
        return true;
    };
    if (!dxcc_wae) {
        QString letzte;
        // WAE list: one row per WAE code in index order, repeats of the previous code skipped,
        // deleted rows only with mitDel.
        for (bool ok = db.SearchWAEPrim(QStringLiteral("1"), eDBLimitAll); ok && zeilen < maxZeilen;
             ok = db.Naechste()) {
            const QString wae = db.WAE();
            if (wae == letzte) continue;
            if (!mitDel && db.IstDeleted()) continue;
            zeile(false);
            letzte = wae;
        }
    } else if (mitDel) {
        QString letzte;
        for (bool ok = db.SearchDXCC(QStringLiteral("1"), eDBLimitAll); ok && zeilen < maxZeilen; ok = db.Naechste()) {
            const QString d = db.DXCC(), p = db.Prefix();
            // DXCC list with deleted rows: only a main row of each code (prefix equal to the code,
            // the code with "-", or mark 'H'), and only the first of a run with the same code.
            if (!(p == d || p == d + QLatin1Char('-') || db.Sel() == QLatin1Char('H')) || d == letzte) continue;
            if (!sonderzeile()) continue;
            zeile(true);
            letzte = d;
        }
    } else {
        // DXCC list without deleted rows: the walk stops at the first row whose mark is not 'H'.
        for (bool ok = db.SearchHauptDXCC(QString(), eDBLimitAll);
             ok && zeilen < maxZeilen && db.Sel() == QLatin1Char('H'); ok = db.Naechste()) {
            if (!sonderzeile()) continue;
            zeile(true);
        }
    }
    // The list handed back from a fresh build keeps the walk order; only the copy kept in the
    // cache is sorted.
    auto sortiert = [&ts]() {
        auto l = std::make_unique<QStringList>(ts);
        std::sort(l->begin(), l->end(), [](const QString& a, const QString& b) { return compareListText(a, b) < 0; });
        return l;
    };
    if (ohneDelNutzbar && !PrefixListeOhneDel) PrefixListeOhneDel = sortiert();
    if (mitDelNutzbar && !PrefixListeMitDel) PrefixListeMitDel = sortiert();
}

void ToPrefix::KorrekturPrefixDateiPV()
{
    TdbPrefix db(ePrefix, eTreiberSQLite);
    // Marks the FK/C row as a main row ('H'), so the lists built above treat it as its own entity;
    // nothing changes when the row is not found.
    if (db.FindeDXCCPrefix(QStringLiteral("FK/C"), QStringLiteral("FK/C"))) {
        db.SetSel(QLatin1Char('H'));
        db.Change(eDBChangeFast);
    }
}
