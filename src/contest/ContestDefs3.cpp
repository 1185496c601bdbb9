// Contest definitions, second block (continued): 'c' 'y' '6' '7' '8' #12 's' 'w' 'm' '9' #14 'a' '4' 'b' 'd'.
#include "contest/ContestDefsGemeinsam.h"

namespace contestdef {

using namespace dsl;
using namespace gemeinsam;
using A = Ausdruck;
using F = Feld;
using CB = enumCallBegrenzung;

namespace {

// Cabrillo assistance, power and operator of one category.
Block cabAssiPowerOp(const QString& assi, const QString& power, const QString& op)
{
    // Returns a three-entry Block in the fixed order assistance, power, operator, so callers
    // cannot swap the power and operator strings. The y, 6 and 7 definitions use it at top level.
    // Fieldday ('9') uses it inside fuer entries and, for categories 3 to 6, nests it in a larger
    // brace list beside an extra feld entry.
    return {feld(F::CabAssi, assi), feld(F::CabPower, power), feld(F::CabOperator, op)};
}

} // namespace

// Builds the contest definitions of this block and returns them in one vector. Passing 0 for nur
// returns every definition; any other value returns only the definition whose code equals it. With
// nur == u'7', only the DIG entry is pushed and the vector has size 1. Codes 12 and 14 are plain
// numbers, not character literals, but they are compared as char16_t values just like the others.
std::vector<ContestDefinition> definitionenBlock3(char16_t nur)
{
    // Definitions are appended in the order of the checks below, so the order of the result is
    // fixed by this function's source. With nur == 0 the vector holds fifteen entries: c, y, 6, 7,
    // 8, 12, s, w, m, 9, 14, a, 4, b, d. Every code in this function is distinct, so any single
    // filter yields at most one entry.
    std::vector<ContestDefinition> v;
    // Captures nur by value. The zero test comes first, so a zero filter matches every code,
    // including the numeric codes 12 and 14.
    const auto nimm = [nur](char16_t code) { return nur == 0 || nur == code; };

    // WNA and WSA ('y') share their whole layout: one category, three modes, 2 m and 70 cm, a DOK
    // column 2 preset from the header DOK, multiplier set {4} named "DOK", and call-only dupe
    // checking. They differ only in the DOK and district lists, the print set and the Cabrillo
    // fields, which WNA does not set.
    if (nimm(u'c'))
        v.push_back(def(u'c', "Zorin WNA",
                        {
                            modul("Zorin WNA Version 2023-1.0", 2023),
                            periode("", "", "19:00", "21:00"),
                            feld(F::Druckcaption, "Westfalen Nord Aktivitätstag"),
                            kategorie(1, "alle"),
                            modes({"SSB", "CW", "FM"}),
                            baender({"2 m", "70 cm"}),
                            beide(2, rstart::DOK, "DOK"),
                            preset(2, A::KopfDok),
                            menge(F::MultiSet, {4}),
                            feld(F::MultiName1, "DOK"),
                            dupe(CB::CallNichtDoppelt),
                            liste(F::DOKMulti, {"WN", "Z14", "Z34", "Z41", "Z60", "Z80", "DVN", "YLN"}),
                            liste(F::DistriktMulti, {"N"}),
                            menge(F::Drucken, {1, 2, 3, 4, 5, 6}),
                            schalter(F::NutzeZus),
                        }));

    // Same as WNA apart from the Cabrillo name, assistance, power, operator, mode and band fields.
    // Other differences are the DOK list, district "O" instead of "N", and print set {1, 2, 4, 5,
    // 6, 9} instead of {1, 2, 3, 4, 5, 6}. The periode leaves both dates empty and gives only the
    // 19:00 to 21:00 times.
    if (nimm(u'y'))
        v.push_back(def(u'y', "Zorin WSA",
                        {
                            modul("Zorin WSA Version 2023-2.0", 2023),
                            feld(F::CabName, "Westfalen Süd Aktivitätstag"),
                            cabAssiPowerOp("NON-ASSISTED", "HIGH", "SINGLE-OP"),
                            feld(F::CabMode, "MIXED"),
                            feld(F::CabBand, "ALL"),
                            periode("", "", "19:00", "21:00"),
                            feld(F::Druckcaption, "Westfalen Süd Aktivitätstag"),
                            kategorie(1, "alle"),
                            modes({"SSB", "CW", "FM"}),
                            baender({"2 m", "70 cm"}),
                            beide(2, rstart::DOK, "DOK"),
                            preset(2, A::KopfDok),
                            menge(F::MultiSet, {4}),
                            feld(F::MultiName1, "DOK"),
                            dupe(CB::CallNichtDoppelt),
                            liste(F::DOKMulti, {"DWS", "Z03", "Z38", "Z92", "Z93", "DVO", "YLO", "NOTO"}),
                            liste(F::DistriktMulti, {"O"}),
                            menge(F::Drucken, {1, 2, 4, 5, 6, 9}),
                            schalter(F::NutzeZus),
                        }));

    // The six categories fall into two groups through kategorie's fourth argument: 1 to 3 carry 1
    // and match fenster 1 (the February date), while 4 to 6 carry 2 and match fenster 2 (the
    // November date, which the periode also names). The base power is LOW, but every category 1 to
    // 6 also gets a fuer power: HIGH for member and non-member classes 1, 2, 4 and 5, and QRP for
    // classes 3 and 6.
    if (nimm(u'6'))
        v.push_back(def(u'6', "Zorin HSC",
                        {
                            modul("Zorin HSC Version 2023-2.0", 2023),
                            feld(F::Druckcaption, "HSC-CW-Contest"),
                            feld(F::CabName, "HSC-CONTEST"),
                            cabAssiPowerOp("NON-ASSISTED", "LOW", "SINGLE-OP"),
                            feld(F::CabMode, "CW"),
                            fuer({1, 2, 4, 5}, feld(F::CabPower, "HIGH")),
                            fuer({3, 6}, feld(F::CabPower, "QRP")),
                            periode("05.11.2023", "05.11.2023", "14:00:00", "17:00:00"),
                            fenster(1, "26.02.2023", "14:00:00", "17:00:00", {"80 m", "40 m", "15 m", "20 m", "10 m"}),
                            fenster(2, "05.11.2023", "14:00:00", "17:00:00", {"80 m", "40 m", "15 m", "20 m", "10 m"}),
                            kategorie(1, "Febr. 1- HSC-Mitglieder (max. 150W Output)", "", 1),
                            kategorie(2, "Febr. 2- Nichtmitglieder (max. 150W Output)", "", 1),
                            kategorie(3, "Febr. 3- QRP Stationen (max. 5W Output)", "", 1),
                            kategorie(4, "Nov. 1- HSC-Mitglieder (max. 150W Output)", "", 2),
                            kategorie(5, "Nov. 2- Nichtmitglieder (max. 150W Output)", "", 2),
                            kategorie(6, "Nov. 3- QRP Stationen (max. 5W Output)", "", 2),
                            modes({"CW"}),
                            baender(kKw5),
                            beide(2, rstart::Frei),
                            preset(2, A::OdxDezOderNM),
                            menge(F::MultiSet, {2, 3}),
                            dupe(CB::CallBand),
                            menge(F::Drucken, {1, 2, 4, 5, 6, 9}),
                            schalter(F::NutzeZus),
                        }));

    // Periode is left fully empty; the eight fenster entries give the dates, times and bands
    // instead, with ZeitBandAuto on as in the RTC-Party definition. The top-level MultiSet {2, 3,
    // 14, 16} and Drucken set act as the defaults. The fuer blocks then give each category its own
    // modes, bands, multiplier names and Cabrillo mode or band. Categories 3 (VHF) and 4 (UHF)
    // also replace MultiSet with {16}, add a Loc6 column 3 preset from the own locator, and use a
    // print set containing 13.
    if (nimm(u'7'))
        v.push_back(
            def(u'7', "Zorin DIG",
                {
                    modul("Zorin DIG Version 2023-4.0", 2023),
                    feld(F::Druckcaption, "DIG-QSO-Party"),
                    feld(F::CabName, "DIG QSO-PARTY"),
                    cabAssiPowerOp("NON-ASSISTED", "HIGH", "SINGLE-OP"),
                    feld(F::CabMode, "MIXED"),
                    periode("", "", "", ""),
                    fenster(1, "11.03.2023", "12:00:00", "17:00:00", {"20 m", "15 m", "10 m"}),
                    fenster(2, "12.03.2023", "07:00:00", "09:00:00", {"80 m"}),
                    fenster(3, "12.03.2023", "09:00:00", "11:00:00", {"40 m"}),
                    fenster(4, "08.04.2023", "12:00:00", "17:00:00", {"20 m", "15 m", "10 m"}),
                    fenster(5, "09.04.2023", "07:00:00", "09:00:00", {"80 m"}),
                    fenster(6, "09.04.2023", "09:00:00", "11:00:00", {"40 m"}),
                    fenster(7, "13.05.2023", "13:00:00", "16:00:00", {"2 m"}),
                    fenster(8, "13.05.2023", "13:00:00", "16:00:00", {"70 cm"}),
                    schalter(F::ZeitBandAuto),
                    kategorie(1, "KW Sendeamateure SSB", "KW-SSB"),
                    kategorie(2, "KW Sendeamateure CW", "KW-CW"),
                    kategorie(3, "VHF Sendeamateure", "VHF"),
                    kategorie(4, "UHF Sendeamateure ", "UHF"),
                    kategorie(5, "FRÜHJAHRS-CONTEST"),
                    kategorie(6, "GEBURTSTAGS-CONTEST"),
                    beide(2, rstart::ClubNr),
                    preset(2, A::OdxDezWennPositiv),
                    menge(F::MultiSet, {2, 3, 14, 16}),
                    zahl(F::MultiProAbweichendMulti4, 1),
                    menge(F::Drucken, {1, 2, 4, 5, 6, 9}),
                    fuer({0, 1}, {modes({"SSB"}), baender(kKw5), feld(F::MultiName1, "DXCC"),
                                  feld(F::MultiName2, "DIG"), feld(F::CabMode, "SSB"), feld(F::CabBand, "ALL")}),
                    fuer({2}, {modes({"CW"}), baender(kKw5), feld(F::MultiName1, "DXCC"), feld(F::MultiName2, "DIG"),
                               feld(F::CabMode, "CW"), feld(F::CabBand, "ALL")}),
                    fuer({3}, {baender({"2 m"}), modes({"SSB", "CW", "FM"}), menge(F::MultiSet, {16}),
                               feld(F::MultiName1, "DIG"), beide(3, rstart::Loc6), preset(3, A::EigLoc),
                               menge(F::Drucken, {1, 2, 5, 6, 9, 13})}),
                    fuer({4}, {baender({"70 cm"}), modes({"SSB", "CW", "FM"}), menge(F::MultiSet, {16}),
                               feld(F::MultiName1, "DIG"), beide(3, rstart::Loc6, "LOC"), preset(3, A::EigLoc),
                               menge(F::Drucken, {1, 2, 5, 6, 9, 13})}),
                    fuer({5}, {modes({"CW", "SSB"}), baender({"80 m"}), feld(F::MultiName1, "DXCC"),
                               feld(F::MultiName2, "DIG"), feld(F::CabName, "FRÜHJAHRS-CONTEST"),
                               feld(F::CabBand, A::CabBandErstesBand)}),
                    fuer({6}, {modes({"CW", "SSB"}), baender({"80 m"}), feld(F::MultiName1, "DXCC"),
                               feld(F::MultiName2, "DIG"), feld(F::CabName, "GEBURTSTAGS-CONTEST"),
                               feld(F::CabBand, A::CabBandErstesBand)}),
                    dupe(CB::CallBandMode),
                    // The header extension is switched on after the part that depends on the kind, for every kind.
                    schalter(F::NutzeZus),
                }));

    // The six categories pair a power class with a band. Odd categories are 2 m and even ones are
    // 70 cm, and the file suffix string ends in _VHF or _UHF to match. Column 3 is a free field
    // whose preset is the class letter A, B or C read from the category title; category 4 ("B:
    // 5-50W Output UHF 70cm"), for example, gets "B" and 70 cm. There is no MultiSet, and dupe
    // checking only reports.
    if (nimm(u'8'))
        v.push_back(def(u'8', "Zorin AGCW",
                        {
                            modul("Zorin AGCW Version 2023-4.0", 2023),
                            feld(F::Druckcaption, "AGCW - VHF/UHF-Contest 2023"),
                            periode("", "", "", ""),
                            kategorie(1, "A: bis 5 Watt Output VHF 2m", A::KurzMonatCallDatei, "VHFUHF|_VHF"),
                            kategorie(2, "A: bis 5 Watt Output UHF 70cm", A::KurzMonatCallDatei, "VHFUHF|_UHF"),
                            kategorie(3, "B: 5-50W Output VHF 2m", A::KurzMonatCallDatei, "VHFUHF|_VHF"),
                            kategorie(4, "B: 5-50W Output UHF 70cm", A::KurzMonatCallDatei, "VHFUHF|_UHF"),
                            kategorie(5, "C: mehr als 50W Output VHF 2m", A::KurzMonatCallDatei, "VHFUHF|_VHF"),
                            kategorie(6, "C: mehr als 50W Output UHF 70cm", A::KurzMonatCallDatei, "VHFUHF|_UHF"),
                            modes({"CW"}),
                            beide(2, rstart::LfdNr),
                            beide(3, rstart::Frei),
                            beide(4, rstart::Loc6, "LOC"),
                            preset(4, A::EigLoc),
                            fuer({0, 1}, {preset(3, "A"), baender({"2 m"})}),
                            fuer({2}, {preset(3, "A"), baender({"70 cm"})}),
                            fuer({3}, {preset(3, "B"), baender({"2 m"})}),
                            fuer({4}, {preset(3, "B"), baender({"70 cm"})}),
                            fuer({5}, {preset(3, "C"), baender({"2 m"})}),
                            fuer({6}, {preset(3, "C"), baender({"70 cm"})}),
                            dupe(CB::CallBandNurMeldung),
                            menge(F::Drucken, {1, 2, 4, 5, 6, 7, 10, 13}),
                        }));

    // The code is the integer 12, not a character literal, so the filter passed to this function
    // must be the value 12 to select it. The layout follows AGCW VHF/UHF: serial number in column
    // 2, a six-character locator in column 3 preset from the own locator, report-only dupe
    // checking, and the same print set. The only band is 2 m, with SSB and FM.
    if (nimm(12))
        v.push_back(def(12, "Zorin FUN",
                        {
                            modul("Zorin FUN Version 2023-3.0", 2023),
                            feld(F::Druckcaption, "Ausbildungscontest SSB,FM/2m"),
                            periode("", "", "", ""),
                            kategorie(1, "Stationen mit Ausbildungsrufzeichen (DN)", A::KurzMonatCallDatei, "DN-|_VHF"),
                            kategorie(2, "Einsteiger < Jahr", A::KurzMonatCallDatei, "Einsteiger-|_UHF"),
                            kategorie(3, "Fortgeschrittene", A::KurzMonatCallDatei, "Fortgeschrittene-|_VHF"),
                            modes({"SSB", "FM"}),
                            baender({"2 m"}),
                            beide(2, rstart::LfdNr),
                            beide(3, rstart::Loc6, "LOC"),
                            preset(3, A::EigLoc),
                            dupe(CB::CallBandNurMeldung),
                            menge(F::Drucken, {1, 2, 4, 5, 6, 7, 10, 13}),
                        }));

    // The two power classes are echoed into free column 3 as "A" or "B", chosen per category by
    // the fuer entries. DXCC is the first multiplier name under set {2, 3}, MultiMalPunkteProBand
    // is switched on, and a call may be worked again on another band because dupes are checked per
    // call and band.
    if (nimm(u's'))
        v.push_back(def(u's', "Zorin QRP-Party",
                        {
                            modul("Zorin QRP-Party Version 2023-1.0", 2023),
                            periode("01.05.2023", "01.05.2023", "13:00", "19:00"),
                            feld(F::Druckcaption, "QRP/QRP-Party der AGCW"),
                            kategorie(1, "A: max 5 Watt Output", "Klasse A 5W"),
                            kategorie(2, "B: max 20 Watt Output", "Klasse B 20W"),
                            modes({"CW"}),
                            baender(kKw5),
                            beide(2, rstart::LfdNr),
                            beide(3, rstart::Frei),
                            fuer({0, 1}, preset(3, "A")),
                            fuer({2}, preset(3, "B")),
                            menge(F::MultiSet, {2, 3}),
                            feld(F::MultiName1, "DXCC"),
                            schalter(F::MultiMalPunkteProBand),
                            dupe(CB::CallBand),
                            menge(F::Drucken, {1, 2, 3, 4, 5, 6, 7, 10}),
                            schalter(F::NutzeZus),
                        }));

    // The fuer entry for {1, 2, 3, 4} sets the shared Cabrillo assistance, operator and mode for
    // all four categories. Each category then sets its own power and column 3 preset to the same
    // class string; category 2, for example, gets preset "QRP" and CabPower "QRP". Column 4 holds
    // the club number with the "AGCW" label, and its value is also the multiplier named "AGCW"
    // under set {16}.
    if (nimm(u'w'))
        v.push_back(def(u'w', "Zorin AGCW-QRP",
                        {
                            modul("Zorin AGCW-QRP Version 2023-1.0", 2023),
                            feld(F::CabName, "AGCW-QRP"),
                            periode("11.03.2023", "11.03.2023", "14:00", "20:00"),
                            feld(F::Druckcaption, "AGCW-DL QRP Contest 2023"),
                            kategorie(1, "VLP  (1W out / 2W in)", "VLP"),
                            kategorie(2, "QRP  (5W out / 10W in)", "QRP"),
                            kategorie(3, "MP    (25W out / 50W in)", "MP"),
                            kategorie(4, "QRO  (> 25W out / 50W in)", "QRO"),
                            modes({"CW"}),
                            baender(kKw5),
                            beide(2, rstart::LfdNr),
                            beide(3, rstart::Frei, "Klasse"),
                            beide(4, rstart::ClubNr, "AGCW"),
                            preset(4, A::OdxDezOderNM),
                            fuer({1, 2, 3, 4}, {feld(F::CabAssi, "NON-ASSISTED"), feld(F::CabOperator, "SINGLE-OP"),
                                                feld(F::CabMode, "CW")}),
                            fuer({1}, {preset(3, "VLP"), feld(F::CabPower, "VLP")}),
                            fuer({2}, {preset(3, "QRP"), feld(F::CabPower, "QRP")}),
                            fuer({3}, {preset(3, "MP"), feld(F::CabPower, "MP")}),
                            fuer({4}, {preset(3, "QRO"), feld(F::CabPower, "QRO")}),
                            menge(F::MultiSet, {16}),
                            feld(F::MultiName1, "AGCW"),
                            dupe(CB::CallBand),
                            menge(F::Drucken, {1, 2, 4, 5, 6, 7, 8, 9, 10}),
                        }));

    // Only the start and end times are given; both dates are empty. The print caption is built
    // from A::TextJahr plus the fixed text, as in the later Fieldday, UKW Fieldday, RTC-Party,
    // O-QRP and SAAR entries. Column 2 is a free participant number preset by
    // A::OdxFuenfWennPositiv, and column 3 a six-character locator preset from the own locator.
    if (nimm(u'm'))
        v.push_back(def(u'm', "Zorin Großraum 80m",
                        {
                            modul("Zorin Großraum 80m Version 2010-1.0", 2010),
                            periode("", "", "05:30", "07:30"),
                            feld(F::Druckcaption, A::TextJahr, "Großraum-Mobilwettbewerb 80m "),
                            kategorie(1, "alle"),
                            modes({"CW", "SSB", "FM"}),
                            baender({"80 m", "2 m", "70 cm"}),
                            beide(2, rstart::Frei, "Teiln.Nr."),
                            preset(2, A::OdxFuenfWennPositiv),
                            beide(3, rstart::Loc6, "LOC"),
                            preset(3, A::EigLoc),
                            dupe(CB::CallBand),
                            menge(F::Drucken, {1, 2, 4, 5, 6, 7, 10}),
                        }));

    // Each of the seven categories gets the Cabrillo assistance, power and operator triple that
    // its title spells out. Category 1 ("Portable, single op, QRP, assisted"), for example, gets
    // ASSISTED, QRP and SINGLE-OP. The four multi-op categories, 3 to 6, also get the
    // kHinweisMultiOp Cabrillo note, and category 7 ("Fixed") uses the non-assisted, high-power,
    // single-op triple. The periode is fully empty, and no fenster entries are given.
    if (nimm(u'9'))
        v.push_back(def(
            u'9', "Zorin Fieldday",
            {
                modul("Zorin Fieldday Version 2023-2.0", 2023),
                feld(F::CabName, "IARU-FD-R1-DARC"),
                periode("", "", "", ""),
                feld(F::Druckcaption, A::TextJahr, "IARU-Region-1-Fieldday "),
                kategorie(1, "Portable, single op, QRP, assisted", "Portable-single operator-QRP-assisted"),
                kategorie(2, "Portable, single op, low power, non-assisted",
                          "Portable-single operator-low power-non-assisted"),
                kategorie(3, "Portable, multi op, low power, non-assisted",
                          "Portable-multi operator-low power-non-assisted"),
                kategorie(4, "Portable, multi op, low power, assisted", "Portable-multi operator-low power-assisted"),
                kategorie(5, "Portable, multi op, QRP, assisted", "Portable-multi operator-QRP-assisted"),
                kategorie(6, "Portable, multi op, high power, assisted", "Portable-multi operator-high power-assisted"),
                kategorie(7, "Fixed", "Fixed"),
                modes({"CW", "SSB"}),
                baender({"160 m", "80 m", "40 m", "20 m", "15 m", "10 m"}),
                beide(2, rstart::LfdNr),
                fuer({1}, cabAssiPowerOp("ASSISTED", "QRP", "SINGLE-OP")),
                fuer({2}, cabAssiPowerOp("NON-ASSISTED", "LOW", "SINGLE-OP")),
                fuer({3}, {cabAssiPowerOp("NON-ASSISTED", "LOW", "MULTI-OP"), feld(F::CabHinweis, kHinweisMultiOp)}),
                fuer({4}, {cabAssiPowerOp("ASSISTED", "LOW", "MULTI-OP"), feld(F::CabHinweis, kHinweisMultiOp)}),
                fuer({5}, {cabAssiPowerOp("ASSISTED", "QRP", "MULTI-OP"), feld(F::CabHinweis, kHinweisMultiOp)}),
                fuer({6}, {cabAssiPowerOp("ASSISTED", "HIGH", "MULTI-OP"), feld(F::CabHinweis, kHinweisMultiOp)}),
                fuer({7}, cabAssiPowerOp("NON-ASSISTED", "HIGH", "SINGLE-OP")),
                menge(F::MultiSet, {2, 3, 14}),
                feld(F::MultiName1, "DXCC"),
                dupe(CB::CallBand),
                menge(F::Drucken, {1, 2, 4, 5, 6, 7, 9, 10}),
            }));

    // The code is the integer 14. The periode spans two dates with both times empty. There is one
    // category and six bands from 2 m to 6 cm, with a serial number in column 2 and the own
    // six-character locator as the column 3 preset. No MultiSet is set, and dupes are checked per
    // call and band.
    if (nimm(14))
        v.push_back(def(14, "Zorin UKW Fieldday",
                        {
                            modul("Zorin UKW Fieldday Version 2023-1.0", 2023),
                            periode("05.08.2023", "06.08.2023", "", ""),
                            feld(F::Druckcaption, A::TextJahr, "UKW Sommer Fieldday "),
                            kategorie(1, "UKW Sommer: Single OP, /p, max. 15W", "UKW"),
                            modes({"SSB", "CW", "FM"}),
                            baender({"2 m", "70 cm", "23 cm", "13 cm", "9 cm", "6 cm"}),
                            beide(2, rstart::LfdNr),
                            beide(3, rstart::Loc6, "LOC"),
                            preset(3, A::EigLoc),
                            dupe(CB::CallBand),
                            menge(F::Drucken, {1, 2, 4, 5, 6, 7, 10, 13}),
                        }));

    // Each of the eight classes is tied to exactly one band by its fuer block. The Cabrillo mode
    // is CW or SSB for the single-mode classes and MIXED where two modes are allowed, as in class
    // E (2 m, SSB and CW). The last fuer applies A::CabBandErstesBand to all eight categories at
    // once. The Cabrillo assistance, operator and power are fixed for every class, and the DOK
    // column and lists follow the same pattern as WNA and WSA.
    if (nimm(u'a'))
        v.push_back(
            def(u'a', "Zorin Nordrhein",
                {
                    modul("Zorin Nordrhein Version 2023-1.0", 2023),
                    feld(F::CabName, "Nordrhein-Contest"),
                    feld(F::CabAssi, "NON-ASSISTED"),
                    feld(F::CabOperator, "SINGLE-OP"),
                    feld(F::CabPower, "HIGH"),
                    periode("14.01.2023", "14.01.2023", "08:00", "13:00"),
                    feld(F::Druckcaption, "Nordrhein-Aktivität 2023"),
                    kategorie(1, "Klasse A:80m  CW", "Klasse A"),
                    kategorie(2, "Klasse B:80m  SSB", "Klasse B"),
                    kategorie(3, "Klasse C:40m  CW", "Klasse C"),
                    kategorie(4, "Klasse D:40m  SSB", "Klasse D"),
                    kategorie(5, "Klasse E:2m   SSB/CW", "Klasse E"),
                    kategorie(6, "Klasse F:70cm SSB/CW", "Klasse F"),
                    kategorie(7, "Klasse G:23cm SSB/CW", "Klasse G"),
                    kategorie(8, "Klasse H:10m SSB/CW", "Klasse H"),
                    beide(2, rstart::DOK, "DOK"),
                    preset(2, A::KopfDok),
                    fuer({1}, {modes({"CW"}), baender({"80 m"}), feld(F::CabMode, "CW")}),
                    fuer({2}, {modes({"SSB"}), baender({"80 m"}), feld(F::CabMode, "SSB")}),
                    fuer({3}, {modes({"CW"}), baender({"40 m"}), feld(F::CabMode, "CW")}),
                    fuer({4}, {modes({"SSB"}), baender({"40 m"}), feld(F::CabMode, "SSB")}),
                    fuer({5}, {modes({"SSB", "CW"}), baender({"2 m"}), feld(F::CabMode, "MIXED")}),
                    fuer({6}, {modes({"SSB", "CW"}), baender({"70 cm"}), feld(F::CabMode, "MIXED")}),
                    fuer({7}, {modes({"SSB", "CW"}), baender({"23 cm"}), feld(F::CabMode, "MIXED")}),
                    fuer({8}, {modes({"SSB", "CW"}), baender({"10 m"}), feld(F::CabMode, "MIXED")}),
                    fuer({1, 2, 3, 4, 5, 6, 7, 8}, feld(F::CabBand, A::CabBandErstesBand)),
                    menge(F::MultiSet, {4}),
                    feld(F::MultiName1, "DOK"),
                    dupe(CB::CallBand),
                    liste(F::DOKMulti, {"BY", "DIG", "DVR", "XRAY", "XX", "YL", "YLR", "CM86", "RDP", "VO", "ARDFR"}),
                    liste(F::DistriktMulti, {"R"}),
                    menge(F::Drucken, {1, 2, 4, 5, 6, 7, 9, 10}),
                }));

    // The two-hour periode 08:00 to 10:00 is split by the fenster entries into one hour on 80 m
    // followed by one hour on 40 m, with ZeitBandAuto on. These two bands are the whole band list.
    // Column 2 is the free RTC number and column 3 a four-character locator preset from
    // A::EigLoc4. MultiSet {5} is used with the two names "Nr" and "Loc" and MultiPro set to 1.
    if (nimm(u'4'))
        v.push_back(def(u'4', "Zorin RTC-Party",
                        {
                            modul("Zorin RTC-Party Version 2015-2.0", 2015),
                            feld(F::CabName, "RTC-PARTY"),
                            periode("20.12.2015", "20.12.2015", "08:00:00", "10:00:00"),
                            feld(F::Druckcaption, A::TextJahr, "RTC-Party "),
                            fenster(1, "20.12.2015", "08:00:00", "09:00:00", {"80 m"}),
                            fenster(2, "20.12.2015", "09:00:00", "10:00:00", {"40 m"}),
                            schalter(F::ZeitBandAuto),
                            kategorie(1, "alle"),
                            modes({"CW"}),
                            baender({"80 m", "40 m"}),
                            beide(2, rstart::Frei, "RTC-Nr"),
                            preset(2, A::OdxDezWennPositiv),
                            beide(3, rstart::Loc4, "Loc"),
                            preset(3, A::EigLoc4),
                            menge(F::MultiSet, {5}),
                            feld(F::MultiName1, "Nr"),
                            feld(F::MultiName2, "Loc"),
                            zahl(F::MultiPro, 1),
                            dupe(CB::CallBand),
                            menge(F::Drucken, {1, 2, 4, 5, 6, 7, 9}),
                        }));

    // The periode runs from 15:00 on the first date to the same time on the next day. Free column
    // 3 ("Klasse") is preset per category with the class text: VLP, QRP or MP for categories 1 to
    // 3, and its own value for category 4. Dupe checking is per call, band and mode, report only,
    // with DXCC as the first multiplier name under set {2, 3}.
    if (nimm(u'b'))
        v.push_back(def(u'b', "Zorin O-QRP",
                        {
                            modul("Zorin O-QRP Version 2023-2.0", 2023),
                            periode("01.07.2023", "02.07.2023", "15:00", "15:00"),
                            feld(F::Druckcaption, A::TextJahr, "Original-QRP-Contest "),
                            kategorie(1, "V L P  (1W out / 2W in)", "VLP"),
                            kategorie(2, "Q R P  (5W out / 10W in)", "QRP"),
                            kategorie(3, "M P    (20W out / 40W in)", "MP"),
                            kategorie(4, "Keine QRO-Klasse", "keine QRO-Klasse"),
                            modes({"CW", "SSB"}),
                            baender({"80 m", "40 m", "20 m"}),
                            beide(2, rstart::LfdNr),
                            beide(3, rstart::Frei, "Klasse"),
                            fuer({1}, preset(3, "VLP")),
                            fuer({2}, preset(3, "QRP")),
                            fuer({3}, preset(3, "MP")),
                            fuer({4}, preset(3, "")),
                            menge(F::MultiSet, {2, 3}),
                            feld(F::MultiName1, "DXCC"),
                            dupe(CB::CallBandModeNurMeldung),
                            menge(F::Drucken, {1, 2, 3, 4, 5, 6, 7, 10}),
                        }));

    // Each class fixes its modes and band through fuer. Class G (category 7) is the only one that
    // uses the "DIGITAL" mode. DOK "Z19" and district "Q" appear in both the multiplier lists and
    // the points lists, so the same values feed both. Dupes are checked per call, band and mode,
    // and column 2 is the DOK preset from the header DOK, as in WNA.
    if (nimm(u'd'))
        v.push_back(def(u'd', "Zorin SAAR",
                        {
                            modul("Zorin SAAR Version 2016-1.0", 2016),
                            periode("16.07.2016", "17.07.2016", "06:00", "10:00"),
                            feld(F::Druckcaption, A::TextJahr, "SAAR-Contest "),
                            kategorie(1, "Klasse A: 80m SSB", "Klasse A"),
                            kategorie(2, "Klasse B: 80m CW", "Klasse B"),
                            kategorie(3, "Klasse C: 40m SSB", "Klasse C"),
                            kategorie(4, "Klasse D: 40m CW", "Klasse D"),
                            kategorie(5, "Klasse E: 10m  Phonie und CW", "Klasse E"),
                            kategorie(6, "Klasse F: 2m SSB und CW", "Klasse F"),
                            kategorie(7, "Klasse G: 80m DIGITAL", "Klasse G"),
                            beide(2, rstart::DOK, "DOK"),
                            preset(2, A::KopfDok),
                            fuer({1}, {modes({"SSB"}), baender({"80 m"})}),
                            fuer({2}, {modes({"CW"}), baender({"80 m"})}),
                            fuer({3}, {modes({"SSB"}), baender({"40 m"})}),
                            fuer({4}, {modes({"CW"}), baender({"40 m"})}),
                            fuer({5}, {modes({"SSB", "CW", "FM"}), baender({"10 m"})}),
                            fuer({6}, {modes({"SSB", "CW"}), baender({"2 m"})}),
                            fuer({7}, {modes({"DIGITAL"}), baender({"80 m"})}),
                            menge(F::MultiSet, {4}),
                            feld(F::MultiName1, "DOK"),
                            dupe(CB::CallBandMode),
                            liste(F::DOKMulti, {"Z19", "YLQ"}),
                            liste(F::DistriktMulti, {"Q"}),
                            liste(F::DOKPunkte, {"Z19"}),
                            liste(F::DistriktPunkte, {"Q"}),
                            menge(F::Drucken, {1, 2, 3, 4, 5, 6, 7, 10}),
                        }));

    // The result is empty when nur is non-zero and matches none of the fifteen codes above.
    return v;
}

} // namespace contestdef
