// The points of every contest rule as one table (contest code, category, QSO and header fields -> points),
// the shared predicates, the fixed-station data file and the points callback on a real log.
#include "contest/ContestFkt.h"
#include "contest/ContestPunkte.h"
#include "contlog_fixture.h"
#include "support/KopfImSpeicher.h"

#include <QSet>

namespace {

// One row of the points table. Only typ and soll must be given; every other member has a default,
// so a row names only what differs from a plain DL1ABC SSB QSO. Designated initializers must
// follow declaration order, so moving a member here breaks every row that names it out of that
// order.
struct PunkteFall
{
    // The contest code, written into the header by kopfVon. Besides printable characters the table
    // uses small values such as 2, 5 or 17, and 0, for which no rule applies and which therefore
    // scores 0.
    uint8_t typ;
    // The points BerechnePunkte must return for this row.
    int soll;
    // The worked call. The length-byte test appends a suffix to it, so the rows' calls must leave
    // room in the field.
    const char* call = "DL1ABC";
    // Written as the header's Teilnahmeart and narrowed to uint8_t there.
    int kat = 0;
    const char* mode = "SSB";
    // A band code character, stored as a byte by qsoVon.
    char band = 'e';
    int km = 0;
    const char* dxcc = "DL";
    const char* cont = "EU";
    // The received report. It is written through TContestFkt::SetRSTr, and the table test asserts
    // it reads back unchanged before any points are judged.
    const char* rstr = "599";
    // qsoVon puts the first six characters in DOK1 and any rest in DOK2. Every DOK in the table
    // has at most five characters, so DOK2 stays empty.
    const char* dok = "";
    const char* loc = "";
    bool wae = false;
    // Own DOK, own call, own country and own continent all go into the header, not the QSO.
    const char* eigDok = "";
    const char* eigCall = "DL9ZZZ";
    // Stored through setANT. Most rows leave it empty; the rows for codes 2, 4 and 5 set it.
    const char* eigDxcc = "";
    // Stored through setODXLoc. Rows for code 5 set it to NA to score from a North American
    // station.
    const char* eigCont = "EU";
    // Marks the QSO as a duplicate. Every duplicate row expects 0, and the length-byte test skips
    // these rows.
    bool doppelt = false;
    // umgebung() treats any number above 1 as "DOK already logged". So with code 'U' and DOK U05,
    // number 1 scores 1 and number 2 scores 0.
    int nummer = 1;
};

// clang-format off
const PunkteFall kFaelle[] = {
    // Every QSO: a call of 2 characters and a duplicate score 0, a call of 3 characters is judged; code 0 has no rule.
    {.typ = 'D', .soll = 0, .call = "DL"}, {.typ = 'D', .soll = 2, .call = "W1A"}, {.typ = 'D', .soll = 0, .doppelt = true}, {.typ = 0, .soll = 0},
    {.typ = 'V', .soll = 3, .dok = "A01"}, {.typ = 'V', .soll = 1}, {.typ = 'V', .soll = 1, .kat = 8, .dok = "B12"}, {.typ = 'V', .soll = 0, .kat = 9},
    {.typ = 'B', .soll = 120, .kat = 2, .km = 120}, {.typ = 'B', .soll = 1, .kat = 1}, {.typ = 'B', .soll = 2, .kat = 4}, {.typ = 'B', .soll = 1, .kat = 4, .dok = "K01", .eigDok = "K01"},
    {.typ = 'B', .soll = 0, .kat = 2, .km = 50, .dok = "K01", .eigDok = "K01"},
    {.typ = 'q', .soll = 9, .kat = 1, .rstr = "599X/A"}, {.typ = 'q', .soll = 7, .kat = 1, .rstr = "5991/B"}, {.typ = 'q', .soll = 0, .kat = 1, .rstr = "5991/X"},
    {.typ = 'q', .soll = 0, .kat = 4, .rstr = "5991/B"}, {.typ = 'q', .soll = 4, .kat = 2, .rstr = "5991/B"}, {.typ = 'q', .soll = 2, .kat = 7, .rstr = "5991/C"},
    {.typ = 'H', .soll = 2, .band = 'b', .dxcc = "4X", .dok = "F15TA"}, {.typ = 'H', .soll = 1, .dxcc = "4X", .dok = "F15TA"}, {.typ = 'H', .soll = 0, .dxcc = "4X", .dok = "F15XX"},
    {.typ = 'H', .soll = 0, .dok = "F15TA"},
    {.typ = 'E', .soll = 300, .km = 300}, {.typ = 'E', .soll = 0, .km = 300, .cont = "NA"},
    {.typ = 'F', .soll = 0, .dok = "B01", .eigDok = "B01"}, {.typ = 'F', .soll = 80, .kat = 3, .km = 80}, {.typ = 'F', .soll = 1, .kat = 1, .km = 80},
    {.typ = 'J', .soll = 77, .band = 'k', .km = 77}, {.typ = 'J', .soll = 1, .km = 77},
    {.typ = 'R', .soll = 3, .mode = "CW"}, {.typ = 'R', .soll = 2}, {.typ = 'R', .soll = 0, .dok = "K01", .eigDok = "K01"},
    {.typ = '5', .soll = 5, .call = "DN1ABC"}, {.typ = '5', .soll = 3},
    {.typ = 'P', .soll = 25, .rstr = "599 25"}, {.typ = 'P', .soll = 20, .rstr = "599 XX"}, {.typ = 'P', .soll = 100, .rstr = "59900"}, {.typ = 'P', .soll = 100, .call = "DN3XY", .rstr = "599 12"},
    {.typ = 'P', .soll = 12, .rstr = "59912AB"}, {.typ = 'P', .soll = 0, .rstr = "599AB"},
    {.typ = 'G', .soll = 60, .kat = 5, .km = 60}, {.typ = 'G', .soll = 1, .km = 60},
    {.typ = 'N', .soll = 3, .call = "LA1AB/MM"}, {.typ = 'N', .soll = 2, .call = "LA1AB/M"}, {.typ = 'N', .soll = 2, .call = "LA1AB/P"}, {.typ = 'N', .soll = 1, .call = "LA1AB"},
    {.typ = 'S', .soll = 1}, {.typ = 'T', .soll = 1}, {.typ = 'L', .soll = 1},
    {.typ = 'U', .soll = 1, .dok = "U05", .eigDok = "U05", .nummer = 1}, {.typ = 'U', .soll = 0, .dok = "U05", .eigDok = "U05", .nummer = 2},
    {.typ = 'U', .soll = 1, .dok = "U06", .eigDok = "U05", .nummer = 2}, {.typ = 'K', .soll = 0, .dok = "U05", .eigDok = "U05", .nummer = 2},
    {.typ = 'I', .soll = 2, .call = "DL0NS", .dok = "I01"}, {.typ = 'I', .soll = 1, .call = "DL1NS", .dok = "I01"}, {.typ = 'I', .soll = 1, .call = "DL0NS", .dok = "K01"},
    {.typ = 'l', .soll = 2, .call = "DR4X", .dok = "I12"},
    {.typ = 'Z', .soll = 5, .rstr = "599IPARC"}, {.typ = 'Z', .soll = 1, .rstr = "599DARC"},
    {.typ = 'C', .soll = 3, .kat = 1, .dok = "A01"}, {.typ = 'C', .soll = 1, .kat = 1, .dok = "C01"}, {.typ = 'C', .soll = 3, .kat = 2},
    {.typ = 'A', .soll = 2, .call = "DL0AG"}, {.typ = 'A', .soll = 1},
    {.typ = 10, .soll = 1}, {.typ = 'f', .soll = 1}, {.typ = '!', .soll = 1},
    {.typ = 'Y', .soll = 10, .call = "DK0YYY"}, {.typ = 'Y', .soll = 5, .call = "DM0SON"}, {.typ = 'Y', .soll = 0, .dok = "B01", .eigDok = "B01"}, {.typ = 'Y', .soll = 5, .dok = "B01"},
    {.typ = 'Y', .soll = 5, .dok = "C05"}, {.typ = 'Y', .soll = 1, .dok = "C06"},
    {.typ = 'o', .soll = 2, .call = "DL0AAA"}, {.typ = 'o', .soll = 1},
    {.typ = 'O', .soll = 90, .band = 'l', .km = 90}, {.typ = 'O', .soll = 1, .km = 90},
    {.typ = 'Q', .soll = 1}, {.typ = 'Q', .soll = 5, .dok = "A01"}, {.typ = 'Q', .soll = 10, .call = "DN1ABC", .dok = "A01"}, {.typ = 'Q', .soll = 10, .dok = "Z30"},
    {.typ = 'Q', .soll = 10, .call = "OK1QQ", .dok = "A01"}, {.typ = 'Q', .soll = 10, .call = "DL0XX", .dok = "A01"},
    {.typ = '1', .soll = 1},
    {.typ = '2', .soll = 1}, {.typ = '2', .soll = 2, .call = "DL0XY"}, {.typ = '2', .soll = 3, .call = "DL0XY", .dok = "5N"}, {.typ = '2', .soll = 6, .call = "OE2WN", .dok = "5N"},
    {.typ = '3', .soll = 1}, {.typ = '3', .soll = 5, .call = "DQ5X"}, {.typ = '3', .soll = 10, .call = "OE3WN"},
    {.typ = 'c', .soll = 2, .mode = "FM"}, {.typ = 'c', .soll = 4}, {.typ = 'c', .soll = 6, .mode = "CW"}, {.typ = 'c', .soll = 1, .mode = "RTTY"}, {.typ = 'y', .soll = 6, .mode = "CW"},
    {.typ = '6', .soll = 5, .rstr = "599123"}, {.typ = '6', .soll = 1, .rstr = "599NM"}, {.typ = '6', .soll = 1, .rstr = "599"},
    {.typ = '7', .soll = 10, .rstr = "5991234"}, {.typ = '7', .soll = 1, .rstr = "5990"}, {.typ = '7', .soll = 1, .rstr = "599"}, {.typ = '7', .soll = 1, .rstr = "599NM"},
    {.typ = '7', .soll = 150, .kat = 3, .km = 150, .rstr = "5991234"},
    {.typ = '8', .soll = 42, .km = 42}, {.typ = 12, .soll = 42, .km = 42}, {.typ = 'm', .soll = 42, .km = 42}, {.typ = 14, .soll = 42, .km = 42}, {.typ = 'j', .soll = 42, .km = 42}, {.typ = 18, .soll = 42, .km = 42},
    {.typ = 's', .soll = 2, .rstr = "5991/A"}, {.typ = 's', .soll = 1, .rstr = "5991/B"},
    {.typ = 'w', .soll = 3, .kat = 1, .rstr = "599/QRP"}, {.typ = 'w', .soll = 2, .kat = 1, .rstr = "599/MP5"}, {.typ = 'w', .soll = 1, .kat = 1, .rstr = "599/ABC"},
    {.typ = 'w', .soll = 2, .kat = 3, .rstr = "599/QRO"}, {.typ = 'w', .soll = 0, .kat = 4, .rstr = "599/QRO"}, {.typ = 'w', .soll = 2, .kat = 4, .rstr = "599/VLP"},
    {.typ = 'w', .soll = 1, .kat = 5, .rstr = "599/QRP"}, {.typ = 'w', .soll = 3, .kat = 0, .rstr = "QRP"},
    {.typ = '9', .soll = 2}, {.typ = '9', .soll = 3, .cont = "NA"}, {.typ = '9', .soll = 4, .call = "DL1ABC/P"}, {.typ = '9', .soll = 6, .call = "W1AW/M", .cont = "NA"}, {.typ = '9', .soll = 0, .kat = 6},
    {.typ = '9', .soll = 4, .call = "DL1ABC/P", .kat = 6},
    {.typ = 'a', .soll = 1}, {.typ = '4', .soll = 2, .rstr = "599/AB"}, {.typ = '4', .soll = 1, .rstr = "599/"}, {.typ = '4', .soll = 1, .rstr = "59912"}, {.typ = 'b', .soll = 1},
    {.typ = 'd', .soll = 0, .dok = "A01", .eigDok = "A01"}, {.typ = 'd', .soll = 2, .dok = "A01"}, {.typ = 'd', .soll = 3, .call = "DL0AB", .dok = "A01"}, {.typ = 'd', .soll = 1},
    {.typ = 'e', .soll = 1, .loc = "JO31CD"}, {.typ = 'e', .soll = 2, .loc = "JO42AA"}, {.typ = 'e', .soll = 3, .loc = "JO53AA"}, {.typ = 'e', .soll = 0, .loc = "JO3"},
    {.typ = 'e', .soll = 11, .dok = "DX", .loc = "JO31CD"}, {.typ = 'e', .soll = 1, .dok = "BN", .loc = "JO31CD"}, {.typ = 'e', .soll = 1, .dok = "Z30", .loc = "JO31CD"},
    {.typ = 'g', .soll = 0, .dok = "A01", .loc = "JO31CD", .eigDok = "A01"}, {.typ = 'g', .soll = 2, .loc = "JO42AA"},
    {.typ = 'h', .soll = 2, .mode = "FM"}, {.typ = 'h', .soll = 6, .mode = "CW", .band = 'm'}, {.typ = 'h', .soll = 4, .band = 'n'}, {.typ = 'h', .soll = 0, .dok = "K01", .eigDok = "K01"},
    {.typ = 'h', .soll = 1, .mode = "RTTY"},
    {.typ = 'i', .soll = 10, .rstr = "599MF123"}, {.typ = 'i', .soll = 1, .rstr = "599NM"}, {.typ = 'i', .soll = 1, .rstr = "599123"}, {.typ = 'i', .soll = 1, .rstr = "599"},
    {.typ = 'k', .soll = 1, .rstr = "59912"}, {.typ = 'k', .soll = 10, .rstr = "59912345"}, {.typ = 'k', .soll = 10, .call = "W1QCW"},
    {.typ = 'n', .soll = 1}, {.typ = 'p', .soll = 33, .kat = 3, .km = 33}, {.typ = 'p', .soll = 1, .km = 33}, {.typ = 'r', .soll = 1},
    {.typ = 6, .soll = 3, .kat = 1, .rstr = "5991/YL"}, {.typ = 6, .soll = 1, .kat = 1, .rstr = "5991/OM"}, {.typ = 6, .soll = 1, .kat = 2, .rstr = "5991/YL"},
    {.typ = 6, .soll = 0, .kat = 2, .rstr = "5991/OM"}, {.typ = 6, .soll = 0, .kat = 3, .rstr = "5991/YL"},
    {.typ = 'W', .soll = 1}, {.typ = 'W', .soll = 3, .dxcc = "OE", .wae = true}, {.typ = 'W', .soll = 5, .dxcc = "K", .cont = "NA"}, {.typ = 'W', .soll = 0, .dxcc = ""},
    {.typ = 'W', .soll = 3, .eigCall = "OK1ZZZ"}, {.typ = 'W', .soll = 0, .dxcc = "OE", .eigCall = "OK1ZZZ"}, {.typ = 'W', .soll = 1, .eigDok = "A01", .eigCall = "OK1ZZZ"},
    {.typ = 'W', .soll = 3, .kat = 9, .mode = "CW"}, {.typ = 'W', .soll = 1, .kat = 9}, {.typ = 'W', .soll = 0, .kat = 9, .dxcc = "OE"},
    {.typ = 'u', .soll = 2, .call = "DO1AB"}, {.typ = 'u', .soll = 1}, {.typ = 'X', .soll = 1}, {.typ = 't', .soll = 1},
    {.typ = 8, .soll = 1}, {.typ = 8, .soll = 70, .kat = 5, .km = 70}, {.typ = 8, .soll = 3, .kat = 4, .mode = "CW"}, {.typ = 8, .soll = 0, .call = "OK1ABC", .eigCall = "OK1ZZZ"},
    {.typ = 8, .soll = 1, .eigCall = "OK1ZZZ"},
    {.typ = 'z', .soll = 10, .dxcc = "HB9"}, {.typ = 'z', .soll = 3, .cont = "AS"}, {.typ = 'z', .soll = 1}, {.typ = 16, .soll = 1},
    {.typ = 'v', .soll = 5, .mode = "FM", .band = 'i'}, {.typ = 'v', .soll = 3, .mode = "CW"}, {.typ = 'v', .soll = 0, .band = 'i'}, {.typ = 'v', .soll = 1}, {.typ = '.', .soll = 1},
    {.typ = 7, .soll = 1, .rstr = "59 28", .eigDok = "28"}, {.typ = 7, .soll = 1, .rstr = "59 DARC", .eigDok = "28"}, {.typ = 7, .soll = 3, .rstr = "59 14", .eigDok = "28"},
    {.typ = 7, .soll = 5, .cont = "NA", .rstr = "59 14", .eigDok = "28"},
    {.typ = 17, .soll = 321, .km = 321, .loc = "JO31XX"}, {.typ = 17, .soll = 50, .kat = 4, .km = 321, .loc = "JO31XX"}, {.typ = 17, .soll = 321, .kat = 4, .km = 321, .loc = "JO32XX"},
    {.typ = 2, .soll = 0, .eigDxcc = "DL"}, {.typ = 2, .soll = 1, .dxcc = "OK", .eigDxcc = "DL"}, {.typ = 2, .soll = 3, .dxcc = "K", .cont = "NA", .eigDxcc = "DL"},
    {.typ = 15, .soll = 2}, {.typ = 15, .soll = 4, .mode = "CW"}, {.typ = 15, .soll = 0, .mode = "FM"},
    {.typ = 5, .soll = 4, .call = "K1ABC", .band = 'b', .dxcc = "K", .cont = "NA", .eigDxcc = "VE", .eigCont = "NA"},
    {.typ = 5, .soll = 2, .call = "K1ABC", .band = 'e', .dxcc = "K", .cont = "NA", .eigDxcc = "VE", .eigCont = "NA"},
    {.typ = 5, .soll = 6, .band = 'c', .eigDxcc = "VE", .eigCont = "NA"}, {.typ = 5, .soll = 3, .band = 'g', .eigDxcc = "VE", .eigCont = "NA"},
    {.typ = 5, .soll = 1, .call = "VE3AB", .cont = "NA", .eigDxcc = "VE", .eigCont = "NA"}, {.typ = 5, .soll = 2, .call = "OK1ABC", .band = 'b', .eigDxcc = "DL"},
    {.typ = 3, .soll = 1},
    {.typ = 4, .soll = 1, .eigDxcc = "DL"}, {.typ = 4, .soll = 10, .dxcc = "F", .eigDxcc = "DL"}, {.typ = 4, .soll = 3, .dxcc = "UA", .eigDxcc = "DL"},
    {.typ = 4, .soll = 5, .dxcc = "JA", .cont = "AS", .eigDxcc = "DL"},
    {.typ = 11, .soll = 13, .rstr = "59 11"}, {.typ = 11, .soll = 12, .rstr = "59 15"}, {.typ = 11, .soll = 11, .rstr = "59 20"}, {.typ = 11, .soll = 10, .rstr = "59 24"}, {.typ = 11, .soll = 1, .rstr = "59 30"},
    {.typ = 11, .soll = 3, .cont = "NA", .rstr = "59 30"}, {.typ = 11, .soll = 1, .rstr = "59 1.5"},
};
// clang-format on

TContestRec regeln()
{
    // The rule record shared by all rows. Only the arrays set here differ from a default record,
    // and rows such as the 'Q', 'Y' and 'e' ones with these DOKs expect points that rest on them.
    TContestRec r;
    r.DOKPunkteArray[0] = "A01";
    r.DOKPunkteArray[1] = "DX";
    r.DOKPunkteArray[2] = "Z30";
    // The district list holds 'B'. The 'Y' row with DOK "B01" expects 5 while "C06" expects 1, so
    // changing this entry changes those rows.
    r.DistriktPunkteArray[0] = 'B';
    r.DOKMultiErlaubtArray[0] = "C05";
    // With this keyword, the 'Z' row whose report holds "IPARC" expects 5, while "DARC" gets 1.
    r.KennwortInRSTrPunkte = "IPARC";
    return r;
}

// Builds the fixed-station data from lines. The list includes a comment line, a line without a
// separator ("kaputt") and one with an empty list name. SharedPredicates shows that calls are kept
// in capitals in file order and that the empty list name holds nothing.
std::shared_ptr<const FesteStationen> stationen()
{
    // Made const and shared, so several environments and the fixture tests read one parsed copy.
    return std::make_shared<const FesteStationen>(FesteStationen::ausZeilen(
        {"# test calls", "o;DL0AAA", "Y;DL0AAA", "Y;dk0yyy", "Y-Sonder;DM0SON", "A;DL0AG", "Q;OK1QQ", "2;OE2WN",
         "3;OE3WN", "k;W1QCW", "Sonderstation;XX9SPC", "kaputt", ";DL1X"}));
}

// The header and the QSO of a case of the table.
TContestKopf kopfVon(const PunkteFall& f)
{
    // Copies the own-station fields of a row into a header. Rows with no own DXCC leave the ANT
    // field empty.
    TContestKopf k;
    k.settyp(f.typ);
    k.setTeilnahmeart(uint8_t(f.kat));
    k.setDOK(f.eigDok);
    k.setCall(f.eigCall);
    k.setANT(f.eigDxcc);
    k.setODXLoc(f.eigCont);
    return k;
}

// Builds the QSO record of a row, with the same field mapping for every rule.
TContLog qsoVon(const PunkteFall& f)
{
    TContLog q;
    q.setNummer(f.nummer);
    q.setCALL(f.call);
    q.setMode(f.mode);
    q.setBandcode(uint8_t(f.band));
    q.setkm(f.km);
    q.setDXCC(f.dxcc);
    q.setCont(f.cont);
    // The report is written through TContestFkt rather than a record setter. TableOfEveryRule
    // checks the round trip, so a report the record cannot hold fails there first.
    TContestFkt::SetRSTr(f.rstr, q);
    // Splits the DOK at six characters: left(6) goes to DOK1, and mid(6) of a shorter string gives
    // an empty DOK2.
    q.setDOK1(QString(f.dok).left(6));
    q.setDOK2(QString(f.dok).mid(6));
    q.setLOC_(f.loc);
    q.setWAE(f.wae);
    q.setistdoppelt(f.doppelt);
    return q;
}

// Gives the environment every rule reads: own locator, station lists, whether the DOK was logged
// before, and today's DXCC of a call.
PunkteUmgebung umgebung()
{
    PunkteUmgebung u;
    // The own locator. With it, the 'e' rows expect 1 for JO31CD, 2 for JO42AA and 3 for JO53AA,
    // which agrees with the LocatorRing values in SharedPredicates.
    u.eigLoc = "JO31AB";
    u.stationen = stationen();
    // Replaces a log look-up, so no database is needed. QSO number 1 counts as the first with its
    // DOK, and any higher number counts as a later one.
    u.dokSchonGeloggt = [](const TContLog& q) { return q.Nummer() > 1; };
    // A fixed map serves as today's DXCC of a call. QMap::value returns an empty QString for calls
    // not in the map. The code 5 and code 8 rows use calls from this map.
    u.dxccHeute = [](const QString& call) {
        static const QMap<QString, QString> m{{"K1ABC", "K"}, {"VE3AB", "VE"}, {"DL1ABC", "DL"}, {"OK1ABC", "OK"}};
        return m.value(call);
    };
    return u;
}

// Runs every row through BerechnePunkte with one rule record and one environment.
TEST(Punkte, TableOfEveryRule)
{
    const TContestRec r = regeln();
    const PunkteUmgebung u = umgebung();
    for (const PunkteFall& f : kFaelle) {
        const TContestKopf k = kopfVon(f);
        const TContLog q = qsoVon(f);
        // ASSERT rather than EXPECT: if the report did not round-trip, the points would be judged
        // on another string, so the loop stops.
        ASSERT_EQ(TContestFkt::GetRSTr(q), QString(f.rstr));
        // The message prints the code both as a number and as a character, since codes like 2 or
        // 10 are not printable.
        EXPECT_EQ(BerechnePunkte(r, k, q, u), f.soll)
            << "code " << int(f.typ) << " (" << char(f.typ) << ") call " << f.call << " cat " << f.kat << " rst "
            << f.rstr << " dok " << f.dok;
    }
}

// Every rule judges the call its length byte gives: the bytes behind it do not count, a call of less than 3
// characters scores nothing, and a length byte past the field reads the whole field, noted once as every clamped
// read of a record is.
TEST(Punkte, EveryRuleReadsTheCallItsLengthByteGives)
{
    // Checks that the call is read through its length byte, for every non-duplicate row and for
    // every length from 0 to the full field.
    const TContestRec r = regeln();
    const PunkteUmgebung u = umgebung();
    // The offset of the CALL field's length byte. The Kappungen entry below is expected to report
    // this same offset.
    const int laengeByte = TContLog::Off::CALL;
    // The characters the field can hold: its width minus the length byte.
    const int feld = TContLog::Feld::CALL::width_ - 1;
    for (const PunkteFall& f : kFaelle) {
        if (f.doppelt) continue;
        const TContestKopf k = kopfVon(f);
        // Appends "/QRPABCDEFGH". For example, "DL1ABC" becomes 18 characters, so the bytes behind
        // every shorter length hold text that must be ignored.
        const QString call = QString(f.call) + QStringLiteral("/QRPABCDEFGH");
        SCOPED_TRACE(std::string("code ") + std::to_string(int(f.typ)) + " call " + f.call);
        for (int n = 0; n <= feld; ++n) {
            // The field holds the long call; its length byte says n.
            TContLog q = qsoVon(f);
            q.setCALL(call);
            // Overwrites only the length byte, so the stored characters beyond n stay in place.
            q.layoutBytes().setU8(laengeByte, uint8_t(n));
            TContLog soll = qsoVon(f);
            soll.setCALL(call.left(n));
            // Reading the call back must give exactly the first n characters, the same as a record
            // set with call.left(n).
            ASSERT_EQ(q.CALL(), soll.CALL());
            const int p = BerechnePunkte(r, k, q, u);
            // Below 3 characters every rule scores 0, and the second check shows this matches
            // scoring the truncated call directly.
            if (n < 3) EXPECT_EQ(p, 0) << n;
            EXPECT_EQ(p, BerechnePunkte(r, k, soll, u)) << n;
        }
        TContLog voll = qsoVon(f);
        voll.setCALL(call);
        // A copy whose length byte claims feld + 7, past the field's end.
        TContLog gekappt = voll;
        gekappt.layoutBytes().setU8(laengeByte, uint8_t(feld + 7));
        int p = 0;
        {
            // A Kappungen object records clamped reads while it exists. The block ends its scope
            // before the unclamped run, and exactly one entry is expected for the whole points
            // call.
            const Kappungen kappungen;
            p = BerechnePunkte(r, k, gekappt, u);
            ASSERT_EQ(kappungen.eintraege.size(), size_t(1));
            EXPECT_EQ(kappungen.eintraege[0].offset, laengeByte);
            EXPECT_EQ(kappungen.eintraege[0].angegeben, feld + 7);
            // A clamped read yields the whole field: call.left(feld).
            EXPECT_EQ(kappungen.eintraege[0].text, call.left(feld));
        }
        // The clamped record scores like the full call.
        EXPECT_EQ(p, BerechnePunkte(r, k, voll, u));
        // A second collector around the unclamped record must stay empty, so only out-of-range
        // lengths are noted.
        const Kappungen keine;
        BerechnePunkte(r, k, voll, u);
        EXPECT_TRUE(keine.eintraege.empty());
    }
}

// A club call scores as one only where its list holds it: a list the file does not have, or an empty one, holds
// no call, as no file at all.
TEST(Punkte, AClubListWithoutCallsHoldsNoCall)
{
    // Code 'o' scores DL0AAA 2 only when the 'o' list holds it; otherwise it scores 1.
    const TContestRec r = regeln();
    TContestKopf k;
    k.settyp('o');
    TContLog q;
    q.setNummer(1);
    q.setCALL("DL0AAA");
    struct Fall
    {
        std::shared_ptr<const FesteStationen> stationen;
        int soll;
    };
    const Fall faelle[] = {
        {stationen(), 2},
        {std::make_shared<const FesteStationen>(FesteStationen::ausZeilen({"Y;DL0AAA"})), 1},
        {std::make_shared<const FesteStationen>(FesteStationen::ausZeilen({"o;", "Y;DL0AAA"})), 1},
        {std::make_shared<const FesteStationen>(FesteStationen::ausZeilen({"o;dl0aaa"})), 2},
        {nullptr, 1},
    };
    for (const Fall& f : faelle) {
        PunkteUmgebung u;
        // Only the station data is set; the other environment members keep their defaults.
        u.stationen = f.stationen;
        EXPECT_EQ(BerechnePunkte(r, k, q, u), f.soll)
            << (f.stationen ? f.stationen->liste("o").join(',') : "none").toStdString();
        // leer(name) must agree with liste(name).isEmpty() for each of these files.
        if (f.stationen) EXPECT_EQ(f.stationen->leer("o"), f.stationen->liste("o").isEmpty());
    }
}

// Every code in contestListenTabelle except '0' needs at least one row. The count of 76 pins the
// list's size, so a new code fails here until both the table and this number are updated.
TEST(Punkte, EveryContestCodeHasRowsInTheTable)
{
    QSet<int> codes;
    for (const PunkteFall& f : kFaelle)
        codes.insert(f.typ);
    int n = 0;
    for (const ContestListenZeile& z : contestListenTabelle()) {
        // The character '0' is skipped. It is a different value from the code 0 row of the table.
        if (z.code == u'0') continue;
        ++n;
        EXPECT_TRUE(codes.contains(int(z.code))) << "code " << int(z.code);
    }
    EXPECT_EQ(n, 76);
}

TEST(Punkte, SharedPredicates)
{
    // Worked values: the same square gives 1; JO31AB against JO42 gives 2, with lower case and six
    // characters accepted; JO30 against JN39 gives 2 across the field boundary; JO53 gives 3; IO91
    // gives 5.
    EXPECT_EQ(punkte::LocatorRing("JO31", "JO31"), 1);
    EXPECT_EQ(punkte::LocatorRing("jo31ab", "JO42"), 2);
    EXPECT_EQ(punkte::LocatorRing("JO30", "JN39"), 2);
    EXPECT_EQ(punkte::LocatorRing("JO31", "JO53"), 3);
    EXPECT_EQ(punkte::LocatorRing("JO31", "IO91"), 5);

    const auto st = stationen();
    // Calls counted as special stations. XX9SPC counts only through the "Sonderstation" list of
    // the data.
    for (const char* c : {"DA0X", "DL0ABC", "DQ123", "DR1ABC", "DM2X", "XX9SPC"})
        EXPECT_TRUE(punkte::IstSonderstation(c, st.get())) << c;
    // Of these, only "DL0" counts as special; the others, "DL" included, do not.
    for (const char* c : {"DL1ABC", "DM0ABC", "DS4X", "OK0ABC", "DL", "DL0"})
        EXPECT_EQ(punkte::IstSonderstation(c, st.get()), QString(c) == "DL0") << c;
    // Without station data, a call known only from the list is not special.
    EXPECT_FALSE(punkte::IstSonderstation("XX9SPC", nullptr));

    EXPECT_TRUE(punkte::IstEULand("FO/F"));
    EXPECT_TRUE(punkte::IstEULand("PJ4"));
    EXPECT_FALSE(punkte::IstEULand("HB9"));

    // "Y-Sonder" is a separate list, and the lower-case file entry comes back in capitals in file
    // order.
    EXPECT_EQ(st->liste("Y"), QStringList({"DL0AAA", "DK0YYY"}));
    EXPECT_TRUE(st->liste("").isEmpty());
}

namespace {
using StationsKopf = KopfImSpeicher;

// The calls a contest definition names in its call list.
QStringList benannteCalls(QChar code)
{
    // Reads the call list a contest definition names: it initialises a rule record for the code,
    // then keeps the trimmed, non-blank entries of CallMultiErlaubtArray, sorted.
    TContestFkt fkt;
    // The callbacks are filled with an empty environment and a language setter that does nothing.
    fkt.umgebung = [] { return ContestUmgebung{}; };
    fkt.setzeSprache = [](uint8_t) {};
    StationsKopf t;
    TContestRec r;
    fkt.InitContestRec(r, &t, code, false, 1);
    QStringList l;
    for (const QString& c : r.CallMultiErlaubtArray)
        if (!c.trimmed().isEmpty()) l << c.trimmed();
    l.sort();
    return l;
}
} // namespace

// The installed file ships the calls the contest rules name: the QCWA party ('k') names its three club stations;
// the rules of the other lists name none, so they stay empty. A file that is there (the operator's) stays as it is.
TEST(Punkte, ShippedStationFileIsInstalledWhenMissingAndKeptOtherwise)
{
    // On an empty temporary folder, ausOrdner writes the shipped lines into feststationen.txt, and
    // the test reads them back from disk.
    QTemporaryDir dir;
    const QString d = dir.path() + QLatin1Char('/');
    const QStringList geliefert = FesteStationen::mitgelieferteZeilen();
    ASSERT_FALSE(geliefert.isEmpty());
    auto st = FesteStationen::ausOrdner(d);
    EXPECT_EQ(contestdienste::ladeTextDatei(d + "feststationen.txt"), geliefert);
    const QStringList qcwa = benannteCalls(QLatin1Char('k'));
    // The sorted list compares the QCWA calls without regard to the order of the definition.
    EXPECT_EQ(qcwa, QStringList({"DA0QC", "DK0QCW", "DL0QCW"}));
    struct Liste
    {
        const char* name;
        QStringList calls;
    };
    // Every list except 'k' must be empty in the shipped file, so only code 'k' gains points from
    // it.
    const Liste listen[] = {{"A", {}},   {"Y", {}}, {"Y-Sonder", {}},      {"o", {}}, {"Q", {}}, {"2", {}}, {"3", {}},
                            {"k", qcwa}, {"p", {}}, {"Sonderstation", {}}, {".", {}}};
    for (const Liste& l : listen) {
        QStringList ist = st->liste(l.name);
        ist.sort();
        EXPECT_EQ(ist, l.calls) << l.name;
    }
    // The club stations score as the rule says: 10 points in the QCWA party.
    for (const QString& c : qcwa)
        EXPECT_TRUE(st->enthaelt("k", c.toLower())) << c.toStdString();

    // The operator's own file is read, never replaced by the shipped one.
    const QStringList eigene{"# meine Stationen", "o;DL0MAR", "k;DL0ABC"};
    // Writes the operator's own file. The next ausOrdner must read it and leave its lines as they
    // are.
    ASSERT_TRUE(contestdienste::speichereTextDatei(d + "feststationen.txt", eigene));
    st = FesteStationen::ausOrdner(d);
    EXPECT_TRUE(st->enthaelt("o", "dl0mar"));
    EXPECT_EQ(st->liste("k"), QStringList{"DL0ABC"});
    EXPECT_EQ(contestdienste::ladeTextDatei(d + "feststationen.txt"), eigene);
}

// Reuses ContLogTest unchanged, under a name of its own for these tests.
class PunkteLog : public ContLogTest
{
};

// Scores stored QSOs through the callback, which reads the window's current record and the log
// rather than a QSO argument.
TEST_F(PunkteLog, CallbackReadsTheCurrentRecordsAndTheLog)
{
    // Bayern-Ost: the first QSO with the own DOK scores 1, the later one 0 (in DOK order the first one comes first).
    kopfDb->neuRecContestKopf.settyp('U');
    kopfDb->neuRecContestKopf.setDOK("U05");
    // The header is stored with Change before QSOs are added, so the log belongs to a 'U' contest
    // with own DOK U05.
    ASSERT_TRUE(kopfDb->Change());
    // Clears the input record, sets call and DOK1, adds it, and returns the number the log
    // assigned.
    auto qso = [&](const char* call, const char* dok) {
        log->Clear();
        log->neuRecContestQSO.setCALL(call);
        log->neuRecContestQSO.setDOK1(dok);
        EXPECT_TRUE(log->Add());
        return log->neuRecContestQSO.Nummer();
    };
    const int32_t n1 = qso("DL1AAA", "U05"), n2 = qso("DL2BBB", "U05"), n3 = qso("DL3CCC", "U06");
    const TBerechnePunkteFunc f = punkteFunktion("JO31", stationen());
    TContestRec r;
    QList<int> p;
    for (int32_t n : {n1, n2, n3}) {
        // Positions the window on the QSO the callback must score.
        ASSERT_TRUE(fenster->FindByRef(n));
        p << f(r, *kopfDb, *fenster, nullptr, nullptr, nullptr);
    }
    // The second U05 QSO scores 0 because the first one is already logged; U06 is another DOK and
    // scores 1.
    EXPECT_EQ(p, QList<int>({1, 0, 1}));
}

} // namespace

namespace {

// Checks that the score comes from the extension record only while NutzeZus is set, whatever the
// per-band flag says.
TEST(Punkte, ScoreReadsTheExtensionOnlyWhenTheLogUsesIt)
{
    TContestRec r;
    r.MultiSet = byteSet({2});
    r.MultiMalPunkteProBand = true;
    TContestKopf k;
    // Header rows: band 1 with 3 multipliers and 100 points, band 2 without multipliers and 20 points.
    ByteRecord k1(30), k2(20);
    k1.setU16(0, 10);
    k1.setU16(10, 3);
    k2.setI32(0, 100);
    k2.setI32(4, 20);
    k.setwagKopf1(k1.bytes());
    k.setwagKopf2(k2.bytes());
    // These two values appear in the last expectation as an extra 5 points and 2 multipliers.
    k.setwagKopf2_7(5);
    k.setwagKopf1_7_2(2);
    TContestKopfZus z;
    // Extension row 1: 999 points and 9 multipliers.
    z.setdatzusPunkte(1, 999);
    z.setdatzusMulti(1, 9);
    // Per band: 3 times 100 plus 20 plus 10 gives 330.
    EXPECT_EQ(logErgebnis(r, k, z), 300 + 20 + 10);
    k.setNutzeZus(true);
    // With the extension in use, the result is its points times its multipliers, and the header
    // rows are ignored.
    EXPECT_EQ(logErgebnis(r, k, z), 999 * 9);
    r.MultiMalPunkteProBand = false;
    EXPECT_EQ(logErgebnis(r, k, z), 999 * 9);
    k.setNutzeZus(false);
    // Without the per-band flag, points and multipliers are summed first: 125 times 5 gives 625.
    EXPECT_EQ(logErgebnis(r, k, z), (100 + 20 + 5) * (3 + 2));
}

} // namespace

// The look-ups over the real prefix tables: the district-code caption and the WPX and FUNK.TAG rules.
#include "core/ToSetups.h"
#include "refdata/dbPrefixSql.h"
#include "refdata/prefix_fixture.h"
#include "support/ScopedGlobal.h"

namespace {

// Points on real prefix tables. The data folder is the fixture's temporary folder, the prefix
// tables hold five countries, and the globals point at fixture-owned setups and prefix data.
class PunktePrefixDb : public ContLogTest
{
protected:
    void SetUp() override
    {
        ContLogTest::SetUp();
        // The data folder is set before the tables are connected.
        setups.Dirs.DirDaten = dir.path() + QLatin1Char('/');
        verbindePrefixTabellen();
        // Every row must be added. A missing country would change the captions and DXCC answers
        // below.
        for (RowSpec r :
             {RowSpec{"DL", "DL", "Germany"}, RowSpec{"HB9", "HB9", "Switzerland"}, RowSpec{"OE", "OE", "Austria"},
              RowSpec{"K", "K", "United States"}, RowSpec{"VE", "VE", "Canada"}}) {
            TdbPrefix db(ePrefix);
            ASSERT_TRUE(db.hatTabelle());
            db.SetRecPrefix(makeRow(ePrefix, r));
            ASSERT_TRUE(db.Add(eDBAddStd));
        }
        // Takes the dxccHeute look-up kept in dienste.vorher() into the global contest services.
        contestdienste::umgebung().dxccHeute = dienste.vorher().dxccHeute;
    }
    ToSetups setups;
    // Points oSetups at the member above for the fixture's lifetime. The member is declared first,
    // so it is constructed before its address is used here.
    ScopedGlobal<ToSetups*> setupsGlobal{oSetups, &setups};
    ToDatPrefix dat;
    ScopedGlobal<ToDatPrefix*> datGlobal{oDatPrefix, &dat};
};

TEST_F(PunktePrefixDb, DokCaptionAndPrefixRulesReadTheTables)
{
    // The caption of the district code depends on the call's country; a call outside the tables
    // gets "Gebiet".
    EXPECT_EQ(contestdienste::getDOKBezeichnung("HB9ABC/P"), QStringLiteral("Kanton"));
    EXPECT_EQ(contestdienste::getDOKBezeichnung("OE1ABC"), QStringLiteral("ADL"));
    EXPECT_EQ(contestdienste::getDOKBezeichnung("DL1ABC"), QStringLiteral("DOK"));
    EXPECT_EQ(contestdienste::getDOKBezeichnung("ZZ9ZZ"), QStringLiteral("Gebiet"));
    EXPECT_TRUE(prefix.GlobPrefixMenue);

    // With null arguments the country comes from the prefix tables: K1ABC gives K.
    EXPECT_EQ(punkte::dxccHeute("K1ABC", nullptr, nullptr, nullptr), QStringLiteral("K"));
    // WPX on 80 m from a Canadian station: a US station scores 4; FUNK.TAG abroad counts German stations only.
    kopfDb->neuRecContestKopf.settyp(5);
    kopfDb->neuRecContestKopf.setANT("VE");
    kopfDb->neuRecContestKopf.setODXLoc("NA");
    kopfDb->neuRecContestKopf.setCall("VE3ZZ");
    ASSERT_TRUE(kopfDb->Change());
    // No locator and no station data: the WPX and code 8 rules here need neither.
    const TBerechnePunkteFunc f = punkteFunktion(QString(), nullptr);
    TContestRec r;
    fenster->Clear();
    fenster->neuRecContestQSO.setCALL("K1ABC");
    fenster->neuRecContestQSO.setCont("NA");
    fenster->neuRecContestQSO.setBandcode('b');
    // The same 4 points the table expects for code 5, band 'b', K1ABC from a VE station.
    EXPECT_EQ(f(r, *kopfDb, *fenster, nullptr, nullptr, nullptr), 4);
    // The type changes only in the in-memory header, without Change, and the callback reads it
    // from there. K1ABC now scores 0 and DL1ABC scores 1.
    kopfDb->neuRecContestKopf.settyp(8);
    EXPECT_EQ(f(r, *kopfDb, *fenster, nullptr, nullptr, nullptr), 0);
    fenster->neuRecContestQSO.setCALL("DL1ABC");
    EXPECT_EQ(f(r, *kopfDb, *fenster, nullptr, nullptr, nullptr), 1);
}

} // namespace
