// Contest definitions, second block (first part): 'I' 'l' 'Z' 'C' 'K' 'A' #10 'f' 'Y' 'o' '!' 'O' 'Q' '1' '2' '3'.
#include "contest/ContestDefinitionen.h"

namespace contestdef {

using namespace dsl;
using A = Ausdruck;
using F = Feld;
using CB = enumCallBegrenzung;

namespace {

// Wraps a block of steps as one contest definition with the given code and title. The englisch
// flag keeps its default of false for each definition built in this file.
ContestDefinition def(char16_t code, const QString& titel, Block b)
{
    ContestDefinition d;
    d.code = code;
    d.titel = titel;
    // The block was taken by value, so its steps can be moved out instead of copied; b must not be
    // used after this line.
    d.schritte = std::move(b.schritte);
    return d;
}

// Shared Cabrillo header for non-assisted single-operator entries, where only the name and the
// power vary. The four steps apply to all participation kinds. A definition that calls this and
// later adds a kind-limited CabPower or CabOperator step therefore overrides these values for that
// kind only, because steps run in order.
Block cabStd(const QString& name, const QString& power)
{
    return {feld(F::CabName, name), feld(F::CabAssi, "NON-ASSISTED"), feld(F::CabOperator, "SINGLE-OP"),
            feld(F::CabPower, power)};
}

// Cabrillo hint text for the multi-operator kinds of 'Z', asking for the operators and the
// transmitter category. It is joined from two literals once, when the program starts.
const QString kHinweisMultiOp = QStringLiteral("Operator eintragen\r\nCATEGORY-TRANSMITTER festlegen, falls nicht ONE  >> ")
                                + QStringLiteral(" (ONE,TWO,UNLIMITED)");

// Fourteen DOKs, "1N" to "13N" and "WN". '2' uses them as its DOK multiplier list, and '3' uses
// them extended by four more.
const QStringList kWnDoks = {"1N", "2N", "3N", "4N", "5N", "6N", "7N", "8N", "9N", "10N", "11N", "12N", "13N", "WN"};

} // namespace

// Builds this block's definitions in a fresh vector on each call; the sixteen codes pushed here
// are all distinct. Within each definition the steps run in the written order. The usual pattern
// is general steps first and fuer(...) steps after, so a kind-limited step overrides the general
// one for its kinds only.
std::vector<ContestDefinition> definitionenBlock2()
{
    std::vector<ContestDefinition> v;

    // 'I': two windows split the morning into 80 m and 40 m. Kinds 0 and 1 get the same steps, so
    // kind 0 behaves like category 1 (80 m) and kind 2 like category 2 (40 m). The categories
    // carry no window reference. District "I" is given as points, and the
    // KopiereDistriktPunkteNachMulti switch right after it carries it over to the multipliers.
    v.push_back(def(u'I', "Zorin KW Nordsee", {
        modul("Zorin KW Nordsee Version 2008-1.0", 2008),
        periode("03.10.2008", "03.10.2008", "08:00:00", "11:30:00"),
        feld(F::Druckcaption, "Kurzwellenaktivitätstag des Distriktes Nordsee"),
        fenster(1, "03.10.2008", "08:00:00", "10:00:00", {"80 m"}),
        fenster(2, "03.10.2008", "10:00:00", "11:30:00", {"40 m"}),
        kategorie(1, "A: 80 m", "Klasse A"),
        kategorie(2, "B: 40 m", "Klasse B"),
        beide(2, rstart::DOK, "DOK"), preset(2, A::KopfDok),
        fuer({0, 1}, {baender({"80 m"}), modes({"SSB", "CW", "DIGITAL"})}),
        fuer({2}, {baender({"40 m"}), modes({"SSB", "CW", "DIGITAL"})}),
        menge(F::MultiSet, {4}),
        dupe(CB::CallBandMode),
        liste(F::DistriktPunkte, {"I"}), schalter(F::KopiereDistriktPunkteNachMulti),
        menge(F::Drucken, {1, 2, 3, 4, 5, 6}),
        schalter(F::NutzeZus),
    }));

    // 'l': each category names its own time window through the last kategorie argument. For
    // example, category 3 refers to window 3 (11:00 to 13:00 on 2 m), and kind 3 gets the band
    // list {"2 m"}. The CabBand step is placed last, after every kind's band list has been
    // replaced, so CabBandErstesBand works from the kind's own band; for kind 3 that is the
    // Cabrillo name of "2 m". Placed before the fuer steps, it would see the band list as it stood
    // before them.
    v.push_back(def(u'l', "Zorin Nordsee", {
        modul("Zorin Nordsee Version 2023-1.0", 2023),
        feld(F::Druckcaption, "Aktivitätstag des Distriktes Nordsee"),
        cabStd("Aktivitätstag des Distriktes Nordsee", "HIGH"), feld(F::CabMode, "MIXED"),
        periode("03.10.2023", "03.10.2023", "08:00:00", "14:00:00"),
        fenster(1, "03.10.2023", "08:00:00", "10:00:00", {"80 m"}),
        fenster(2, "03.10.2023", "10:00:00", "11:00:00", {"10 m"}),
        fenster(3, "03.10.2023", "11:00:00", "13:00:00", {"2 m"}),
        fenster(4, "03.10.2023", "13:00:00", "14:00:00", {"70 cm"}),
        kategorie(1, "Sektion A: 80 m CW+SSB", "Sektion A", 1),
        kategorie(2, "Sektion B: 10 m ALL", "Sektion B", 2),
        kategorie(3, "Sektion C: 2 m CW+SSB", "Sektion C", 3),
        kategorie(4, "Sektion D: 70 cm CW+SSB", "Sektion D", 4),
        beide(2, rstart::DOK, "DOK"), preset(2, A::KopfDok),
        // The sent third field has no kind, but its preset carries first name and town.
        preset(3, A::EigNameUndOrt),
        fuer({0, 1}, {baender({"80 m"}), modes({"CW", "SSB"})}),
        fuer({2}, {baender({"10 m"}), modes({"SSB", "CW"})}),
        fuer({3}, {baender({"2 m"}), modes({"CW", "SSB"})}),
        fuer({4}, {baender({"70 cm"}), modes({"CW", "SSB"})}),
        menge(F::MultiSet, {4}), feld(F::MultiName1, "DOK"),
        dupe(CB::CallBand),
        liste(F::DistriktPunkte, {"I"}),
        liste(F::DOKPunkte, {"Z02", "Z31", "Z36", "Z43", "Z53", "Z65", "ND", "DVI", "VO", "125BV2"}),
        schalter(F::KopiereDistriktPunkteNachMulti), schalter(F::KopiereDOKPunkteNachMulti),
        menge(F::Drucken, {1, 2, 3, 4, 5, 6}),
        schalter(F::NutzeZus),
        feld(F::CabBand, A::CabBandErstesBand),
    }));

    // 'Z': periode leaves both dates empty and only sets 05:00 to 12:00. Exchange part 4 is
    // received only: a US state with caption "US-State", matching MultiName2. The "IPA" preset for
    // sent part 3 applies only when the header's stdeigenbau_ukwrstsnichtsperren is set. Kinds 0
    // to 2 are multi-operator and get the hint text; kinds 3 and 4 are single-operator, and kinds
    // 5 and 6 are single-operator with SWLMode. All kinds 0 to 6 share one band list, and the
    // KennwortMulti and KennwortPunkte values equal that preset.
    v.push_back(def(u'Z', "Zorin IPARC", {
        modul("Zorin IPARC Version 2023-1.0", 2023),
        feld(F::Druckcaption, "IPARC-Contest"), feld(F::CabName, "IPARC-Contest"),
        feld(F::CabAssi, "NON-ASSISTED"), feld(F::CabBand, "ALL"),
        periode("", "", "05:00:00", "12:00:00"),
        kategorie(1, "A-CW: Multi /Multi  Multi/Single, sowie Klub- und Sonderstationen ", "Klasse A-CW"),
        kategorie(2, "A-SSB: Multi /Multi  Multi/Single, sowie Klub- und Sonderstationen ", "Klasse A-SSB"),
        kategorie(3, "B-CW: Single Op./ Single TRX", "Klasse B-CW"),
        kategorie(4, "B-SSB: Single Op./ Single TRX", "Klasse B-SSB"),
        kategorie(5, "C-CW: SWL", "Klasse C-CW"),
        kategorie(6, "C-SSB: SWL", "Klasse C-SSB"),
        beide(2, rstart::LfdNr), beide(3, rstart::Frei), empf(4, rstart::USStaat), caption(4, "US-State"),
        wenn(Wenn::StdEigenbau, preset(3, "IPA")),
        fuer({0, 1, 2, 3, 4, 5, 6}, baender({"80 m", "40 m", "20 m", "15 m", "10 m"})),
        fuer({0, 1}, {modes({"CW"}), feld(F::CabOperator, "MULTI-OP"), feld(F::CabMode, "CW"),
                      feld(F::CabHinweis, kHinweisMultiOp)}),
        fuer({2}, {modes({"SSB"}), feld(F::CabOperator, "MULTI-OP"), feld(F::CabMode, "SSB"),
                   feld(F::CabHinweis, kHinweisMultiOp)}),
        fuer({3}, {modes({"CW"}), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "CW")}),
        fuer({4}, {modes({"SSB"}), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "SSB")}),
        fuer({5}, {modes({"CW"}), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "CW"), schalter(F::SWLMode)}),
        fuer({6}, {modes({"SSB"}), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "SSB"), schalter(F::SWLMode)}),
        menge(F::MultiSet, {2, 3, 12}), feld(F::MultiName1, "DXCC"), feld(F::MultiName2, "US-State"),
        schalter(F::MultiMalPunkteProBand), feld(F::KennwortMulti, "IPA"), feld(F::KennwortPunkte, "IPA"),
        dupe(CB::CallBandModeNurMeldung),
        menge(F::Drucken, {1, 2, 4, 5, 6, 9}),
        schalter(F::NutzeZus),
    }));

    // 'C': the Druckcaption text ends with a blank so that TextJahr appends the contest year. A
    // header DatumVon of 04.12.2022 gives "Brandenburg-Berlin-Contest 2022", and a header without
    // a date gives today's year. When the header's DOK is empty, the wenn step after the DOK setup
    // turns sent part 2 into a serial number with caption "Nr" and an empty preset, while received
    // part 2 stays a DOK. The SWL kinds 4 and 5 add a sent serial number as part 3.
    v.push_back(def(u'C', "Zorin BB", {
        modul("Zorin BB Version 2022-1.0", 2022),
        cabStd("Brandenburg-Berlin-Contest", "HIGH"), feld(F::CabMode, "MIXED"), feld(F::CabBand, "ALL"),
        periode("04.12.2022", "04.12.2022", "07:00:00", "15:00:00"),
        feld(F::Druckcaption, A::TextJahr, "Brandenburg-Berlin-Contest "),
        fenster(1, "04.12.2022", "07:00:00", "08:00:00", {"80 m"}),
        fenster(2, "04.12.2022", "08:00:00", "09:00:00", {"80 m"}),
        fenster(3, "04.12.2022", "09:00:00", "10:00:00", {"40 m"}),
        fenster(4, "04.12.2022", "10:00:00", "11:00:00", {"40 m"}),
        fenster(5, "04.12.2022", "13:00:00", "15:00:00", {"2 m", "70 cm"}),
        kategorie(1, "1: KW-Stationen", "Klasse 1"),
        kategorie(2, "2: UKW-Stationen", "Klasse 2"),
        kategorie(3, "3: KW-Stationen, nur Zeugnisklasse E", "Klasse 3"),
        kategorie(4, "4: SWL KW", "Klasse 4"),
        kategorie(5, "5: SWL UKW", "Klasse 5"),
        beide(2, rstart::DOK, "DOK"), preset(2, A::KopfDok),
        wenn(Wenn::KopfDokLeer, {send(2, rstart::LfdNr), caption(2, "Nr"), preset(2, "")}),
        fuer({0, 1}, {modes({"SSB", "CW"}), baender({"80 m", "40 m"}), schalter(F::ZeitBandAuto)}),
        fuer({2}, {modes({"SSB", "CW", "FM"}), baender({"2 m", "70 cm"})}),
        fuer({3}, {modes({"SSB", "CW"}), baender({"80 m", "40 m"})}),
        fuer({4}, {modes({"SSB", "CW"}), baender({"80 m", "40 m"}), send(3, rstart::LfdNr), caption(3, "Nr"),
                   schalter(F::ZeitBandAuto), schalter(F::SWLMode)}),
        fuer({5}, {modes({"SSB", "CW", "FM"}), baender({"2 m", "70 cm"}), send(3, rstart::LfdNr), caption(3, "Nr"),
                   schalter(F::SWLMode)}),
        menge(F::MultiSet, {4}), feld(F::MultiName1, "DOK"),
        dupe(CB::CallBandMode),
        liste(F::DOKPunkte, {"Z20", "Z86", "Z94", "BLN", "BRA", "DVD", "DVY", "YLY", "NOTY", "NOTD", "YLD", "VO"}),
        liste(F::DistriktPunkte, {"D", "Y"}),
        schalter(F::KopiereDOKPunkteNachMulti), schalter(F::KopiereDistriktPunkteNachMulti),
        menge(F::Drucken, {1, 2, 4, 5, 6, 7, 8, 9, 10}),
        schalter(F::NutzeZus),
    }));

    // 'K': eight windows over two days, two per band, with each category pointing at one window of
    // its band. For example, category 1 (80 m SSB) refers to window 7 (20.11., 14:00 to 15:00),
    // and category 5 (80 m CW) refers to window 8. Kinds 3 and 4 allow SSB and FM and so get
    // Cabrillo mode MIXED. The CabBand step for kinds 0 to 8 comes after their band steps. The DOK
    // and district multipliers are listed directly, with no copy switch.
    v.push_back(def(u'K', "Zorin Köln-Aachen", {
        modul("Zorin Köln-Aachen Version 2022-1.0", 2022),
        cabStd("HERBSTCONTEST KOELN-AACHEN", "HIGH"),
        periode("19.11.2022", "20.11.2022", "08:30:00", "20:30:00"),
        feld(F::Druckcaption, A::TextJahr, "Herbst-Contest Köln-Aachen "),
        fenster(1, "19.11.2022", "15:30:00", "17:00:00", {"2 m"}),
        fenster(2, "19.11.2022", "17:00:00", "18:00:00", {"2 m"}),
        fenster(3, "19.11.2022", "18:00:00", "19:30:00", {"70 cm"}),
        fenster(4, "19.11.2022", "19:30:00", "20:30:00", {"70 cm"}),
        fenster(5, "20.11.2022", "08:30:00", "10:00:00", {"10 m"}),
        fenster(6, "20.11.2022", "10:00:00", "11:00:00", {"10 m"}),
        fenster(7, "20.11.2022", "14:00:00", "15:00:00", {"80 m"}),
        fenster(8, "20.11.2022", "15:00:00", "16:30:00", {"80 m"}),
        kategorie(1, "A: 80m  SSB", "Klasse A", 7),
        kategorie(2, "B: 10m  SSB", "Klasse B", 5),
        kategorie(3, "C:  2m (Fonie)SSB/FM", "Klasse C", 1),
        kategorie(4, "D: 70cm (Fonie)SSB/FM", "Klasse D", 3),
        kategorie(5, "E: 80m  CW", "Klasse E", 8),
        kategorie(6, "F: 10m  CW", "Klasse F", 6),
        kategorie(7, "G:  2m  CW", "Klasse G", 2),
        kategorie(8, "H: 70cm CW", "Klasse H", 4),
        beide(2, rstart::LfdNrBand), beide(3, rstart::DOK, "DOK"), preset(3, A::KopfDok),
        fuer({0, 1}, {modes({"SSB"}), baender({"80 m"}), feld(F::CabMode, "SSB")}),
        fuer({2}, {modes({"SSB"}), baender({"10 m"}), feld(F::CabMode, "SSB")}),
        fuer({3}, {modes({"SSB", "FM"}), baender({"2 m"}), feld(F::CabMode, "MIXED")}),
        fuer({4}, {modes({"SSB", "FM"}), baender({"70 cm"}), feld(F::CabMode, "MIXED")}),
        fuer({5}, {modes({"CW"}), baender({"80 m"}), feld(F::CabMode, "CW")}),
        fuer({6}, {modes({"CW"}), baender({"10 m"}), feld(F::CabMode, "CW")}),
        fuer({7}, {modes({"CW"}), baender({"2 m"}), feld(F::CabMode, "CW")}),
        fuer({8}, {modes({"CW"}), baender({"70 cm"}), feld(F::CabMode, "CW")}),
        fuer({0, 1, 2, 3, 4, 5, 6, 7, 8}, feld(F::CabBand, A::CabBandErstesBand)),
        menge(F::MultiSet, {4}), feld(F::MultiName1, "DOK"),
        dupe(CB::CallBandModeNurMeldung),
        liste(F::DOKMulti, {"Z12", "Z32", "Z37", "KA", "DVG", "VO", "YLG"}),
        liste(F::DistriktMulti, {"G"}),
        menge(F::Drucken, {1, 2, 4, 5, 6, 9}),
        schalter(F::NutzeZus),
    }));

    // 'A': CabPower follows the kind: QRP for kinds 0 and 1, LOW for 2 and HIGH for 3, while kind
    // 4 (SWL) gets no CabPower step. The KurzJahrCall short name is "DTC", today's year, "-" and
    // the own call, so it follows the year of the run and not the header date. No MultiSet or
    // NutzeZus step appears here, so the header copy's NutzeZus is left as it was. Exchange part 2
    // is received only, with the header's LDK as preset.
    v.push_back(def(u'A', "Zorin CW", {
        modul("Zorin CW Version 2023-1.0", 2023),
        feld(F::CabName, "DTC"), feld(F::CabAssi, "NON-ASSISTED"), feld(F::CabOperator, "SINGLE-OP"),
        feld(F::CabMode, "CW"), feld(F::CabBand, "ALL"),
        fuer({0, 1}, feld(F::CabPower, "QRP")),
        fuer({2}, feld(F::CabPower, "LOW")),
        fuer({3}, feld(F::CabPower, "HIGH")),
        periode("03.10.2023", "03.10.2023", "07:00:00", "10:00:00"),
        feld(F::Druckcaption, A::TextJahr, "Deutscher Telegraphie-Contest "),
        kategorie(1, "1. QRP = bis 5 W Output", A::KurzJahrCall, "DTC"),
        kategorie(2, "2. LP = 5 bis 100 W Output (low Power)", A::KurzJahrCall, "DTC"),
        kategorie(3, "3. HP = mehr als 100 W Output (high Power)", A::KurzJahrCall, "DTC"),
        kategorie(4, "4. SWL", A::KurzJahrCall, "DTC"),
        fuer({0, 1, 2, 3, 4}, {modes({"CW"}), baender({"80 m", "40 m"}), empf(2, rstart::LDK), caption(2, "LDK"),
                               preset(2, A::KopfLdk)}),
        fuer({4}, schalter(F::SWLMode)),
        dupe(CB::CallBand),
        menge(F::Drucken, {1, 2, 4, 5, 6, 7, 9}),
    }));

    // Code 10: a single category for everyone, CW on 80 m only. Part 3, captioned "Jahr", is free
    // text preset from the header's ODX, giving "XX" when ODX is -1. The CabBand step comes after
    // baender, so it takes the Cabrillo name of 80 m.
    v.push_back(def(10, "Zorin BUG", {
        modul("Zorin BUG Version 2023-1.0", 2023),
        feld(F::CabName, "BUG"), feld(F::CabAssi, "NON-ASSISTED"), feld(F::CabOperator, "SINGLE-OP"),
        feld(F::CabMode, "CW"),
        periode("15.02.2023", "15.02.2023", "19:00:00", "20:30:00"),
        feld(F::Druckcaption, A::TextJahr, "Schlackertastenabend "),
        kategorie(1, "alle", A::KurzJahrCall, "BUG"),
        modes({"CW"}), baender({"80 m"}), feld(F::CabBand, A::CabBandErstesBand),
        beide(2, rstart::LfdNr, "lfd.Nr"), beide(3, rstart::Frei, "Jahr"), preset(3, A::OdxZweiOderXX),
        dupe(CB::CallBand),
        menge(F::Drucken, {1, 2, 4, 5, 6, 7, 9}),
    }));

    // 'f': CabPower starts as "1" for every kind, then kinds 2, 3 and 4 override it. Kind 3 thus
    // ends with "3", while kinds 0 and 1 keep "1". Only three categories exist, yet kind 4 gets
    // SWLMode and power "4". The short name uses the contest year and the file-name form of the
    // own call. Sent part 3 holds ODX in decimal only when it is above 0 and stays empty
    // otherwise.
    v.push_back(def(u'f', "Zorin HappyNewYear", {
        modul("Zorin HappyNewYear Version 2023-1.0", 2023),
        feld(F::CabName, "AGCW HNY"), feld(F::CabAssi, "NON-ASSISTED"), feld(F::CabOperator, "SINGLE-OP"),
        feld(F::CabMode, "CW"), feld(F::CabBand, "ALL"), feld(F::CabPower, "1"),
        fuer({2}, feld(F::CabPower, "2")),
        fuer({3}, feld(F::CabPower, "3")),
        fuer({4}, feld(F::CabPower, "4")),
        periode("01.01.2023", "01.01.2023", "09:00:00", "12:00:00"),
        feld(F::Druckcaption, A::TextJahr, "Happy New Year-Contest "),
        kategorie(1, "1: über 150W Output (300W Input)", A::KurzJahrCallDatei, "HNYC"),
        kategorie(2, "2: max. 150W Output (300W Input)", A::KurzJahrCallDatei, "HNYC"),
        kategorie(3, "3: max. 5W Output (10W Input)", A::KurzJahrCallDatei, "HNYC"),
        modes({"CW"}), baender({"80 m", "40 m", "20 m"}),
        beide(2, rstart::LfdNr), beide(3, rstart::ClubNr), preset(3, A::OdxDezWennPositiv),
        fuer({4}, schalter(F::SWLMode)),
        menge(F::MultiSet, {16}), feld(F::MultiName1, "AGCW"),
        dupe(CB::CallBand),
        menge(F::Drucken, {1, 2, 4, 5, 6, 7, 9}),
        schalter(F::NutzeZus),
    }));

    // 'Y': the contest period covers only 14.10.2023, while the six windows lie on three different
    // days. Each category refers to the window with its own number. SWLMode is set when the
    // header's ODX equals 2. Kinds 3 and 4 first get their own band, then a shared step replaces
    // MultiSet with {4, 5}, adds a four-character locator as part 3 and names the second
    // multiplier "Loc". Kinds 0 to 2, 5 and 6 get MultiSet {4}.
    v.push_back(def(u'Y', "Zorin Marevo", {
        modul("Zorin Marevo Version 2023-3.0", 2023),
        periode("14.10.2023", "14.10.2023", "12:00:00", "15:00:00"),
        feld(F::Druckcaption, "Marevo-Contest"),
        fenster(1, "11.02.2023", "07:00:00", "09:00:00", {"80 m"}),
        fenster(2, "11.02.2023", "10:00:00", "12:00:00", {"40 m"}),
        fenster(3, "10.06.2023", "12:00:00", "14:00:00", {"2 m"}),
        fenster(4, "10.06.2023", "14:00:00", "15:00:00", {"70 cm"}),
        fenster(5, "14.10.2023", "06:00:00", "08:00:00", {"80 m"}),
        fenster(6, "14.10.2023", "09:00:00", "11:00:00", {"40 m"}),
        kategorie(1, "1: 11.02. 07.00-09.00 80 m SSB", "Klasse 1", 1),
        kategorie(2, "2: 11.02. 10.00-12.00 40 m SSB", "Klasse 2", 2),
        kategorie(3, "3: 10.06. 12.00-14.00 2 m SSB/CW", "Klasse 3", 3),
        kategorie(4, "4: 10.06. 14.00-15.00 70 cm SSB/CW", "Klasse 4", 4),
        kategorie(5, "5: 14.10. 06.00-08.00 80 m CW", "Klasse 5", 5),
        kategorie(6, "6: 14.10. 09.00-11.00 40 m CW", "Klasse 6", 6),
        beide(2, rstart::DOK, "DOK"), preset(2, A::KopfDok),
        wenn(Wenn::OdxGleich, schalter(F::SWLMode), 2),
        fuer({0, 1}, {menge(F::MultiSet, {4}), baender({"80 m"}), modes({"SSB"})}),
        fuer({2}, {menge(F::MultiSet, {4}), baender({"40 m"}), modes({"SSB"})}),
        fuer({3}, baender({"2 m"})),
        fuer({4}, baender({"70 cm"})),
        fuer({3, 4}, {menge(F::MultiSet, {4, 5}), modes({"SSB", "CW"}), beide(3, rstart::Loc4, "LOC"),
                      preset(3, A::EigLoc4), feld(F::MultiName2, "Loc")}),
        fuer({5}, {menge(F::MultiSet, {4}), baender({"80 m"}), modes({"CW"})}),
        fuer({6}, {menge(F::MultiSet, {4}), baender({"40 m"}), modes({"CW"})}),
        feld(F::MultiName1, "DOK"),
        dupe(CB::CallBandMode),
        liste(F::DistriktPunkte, {"Z"}), schalter(F::KopiereDistriktPunkteNachMulti),
        liste(F::DOKMulti, {"Marevo", "CPU", "VO", "MORSE", "YLZ", "0POLIO", "MarevoHV", "FUBZ", "WWFF",
                            "MarevoHQ", "GDM", "VHV21", "JSZ21", "EM24", "40WAMU", "785OZ", "JSZ22", "160FFO"}),
        menge(F::Drucken, {1, 2, 3, 4, 5, 6}),
        schalter(F::NutzeZus),
    }));

    // 'o': the period spans 06.11. to 12.11., with times 00:00:00 and 23:59:59. Kinds 0, 1 and 3
    // get the seven bands from 2 m to 3 cm, and kinds 2 and 4 get 80 m and 40 m; kinds 3 and 4 are
    // the SWL kinds. The district multiplier list holds every letter from A to Z except J, 25
    // entries, and district "Z" also scores points.
    v.push_back(def(u'o', "Tavrel", {
        modul("Tavrel Version 2023-1.0", 2023),
        periode("06.11.2023", "12.11.2023", "00:00:00", "23:59:59"),
        feld(F::Druckcaption, "Marevo-Aktivitätstage"),
        kategorie(1, "---", "UKW"),
        kategorie(2, "KW \"Lizensierte\"", "KW"),
        kategorie(3, "--", "UKW SWL"),
        kategorie(4, "KW SWL", "KW SWL"),
        modes({"SSB", "CW", "FM", "DIGITAL"}),
        beide(2, rstart::DOK, "DOK"), preset(2, A::KopfDok),
        fuer({0, 1, 3}, baender({"2 m", "70 cm", "23 cm", "13 cm", "9 cm", "6 cm", "3 cm"})),
        fuer({2, 4}, baender({"80 m", "40 m"})),
        fuer({3, 4}, schalter(F::SWLMode)),
        menge(F::MultiSet, {4, 18}), feld(F::MultiName1, "DOK"), zahl(F::MultiPro, 1),
        dupe(CB::CallSpecial),
        liste(F::DistriktPunkte, {"Z"}),
        liste(F::DistriktMulti, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "K", "L", "M", "N", "O", "P", "Q",
                                 "R", "S", "T", "U", "V", "W", "X", "Y", "Z"}),
        menge(F::Drucken, {1, 2, 3, 4, 5, 6}),
        schalter(F::NutzeZus),
    }));

    // '!': one band for all. Kinds 0, 1 and 3 are SSB and kinds 2 and 4 are CW, which matches
    // categories 1 to 4, with kind 0 taking category 1's mode. Sent part 3 is the header's DOK, or
    // "NM" when that is empty. The two multipliers are prefixes and a fixed list of nine calls
    // given by the CallMulti step.
    v.push_back(def(u'!', "Zorin DLPX", {
        modul("Zorin DLPX Version 2023-1.0", 2023),
        periode("15.01.2023", "15.01.2023", "13:00:00", "16:00:00"),
        feld(F::Druckcaption, "DLPX-Contest"),
        kategorie(1, "Marevo SSB", "Marevo SSB"),
        kategorie(2, "Marevo CW", "Marevo CW"),
        kategorie(3, "Gäste SSB", "Gaeste SSB"),
        kategorie(4, "Gäste CW", "Gaeste CW"),
        baender({"80 m"}),
        beide(2, rstart::LfdNr, "lfd.Nr"), beide(3, rstart::DOK, "DOK"), preset(3, A::KopfDokOderNM),
        fuer({0, 1, 3}, modes({"SSB"})),
        fuer({2, 4}, modes({"CW"})),
        menge(F::MultiSet, {10, 22}), feld(F::MultiName1, "Prefix"), feld(F::MultiName2, "Callmulti"),
        zahl(F::MultiPro, 1),
        dupe(CB::CallBandMode),
        liste(F::CallMulti, {"DB0DBP", "DF0DBP", "DK0DBP", "DL0DBP", "DL0Z", "DQ0Z", "DF0FTP", "DL0FTP", "DL0YLZ"}),
        menge(F::Drucken, {1, 2, 4, 5, 6}),
        schalter(F::NutzeZus),
    }));

    // 'O': fourteen categories, 1 to 7 prefixed "Sa" and 8 to 14 prefixed "So", in the same order.
    // Sent part 2 is the own first name cut by EigNameKurzSH, with "16" by default and "9" for
    // kinds 3, 5, 7, 10, 12 and 14. Those same kinds also log a six-character locator as part 4.
    // The header gives the cut as 16 - |DOK|, or 9 - |DOK| for some kinds, so a three-character
    // DOK leaves 13 or 6 characters. Kind 0 is grouped with the CW kinds 1 and 8.
    v.push_back(def(u'O', "Zorin SH", {
        modul("Zorin SH Version 2022-1.0", 2022),
        periode("12.11.2022", "13.11.2022", "07:00:00", "19:00:00"),
        feld(F::Druckcaption, "Aktivitätswochenende SH"),
        kategorie(1, "Sa A: KW CW", "Sa_A"),
        kategorie(2, "Sa B: KW SSB", "Sa_B"),
        kategorie(3, "Sa C: UKW (CW/SSB/FM)", "Sa_C"),
        kategorie(4, "Sa D: KW (Lizenzklasse E)", "Sa_D"),
        kategorie(5, "Sa E: UKW (Lizenzklasse E)", "Sa_E"),
        kategorie(6, "Sa F: SWL KW", "Sa_F"),
        kategorie(7, "Sa G: SWL UKW", "Sa_G"),
        kategorie(8, "So A: KW CW", "So_A"),
        kategorie(9, "So B: KW SSB", "So_B"),
        kategorie(10, "So C: UKW (CW/SSB/FM)", "So_C"),
        kategorie(11, "So D: KW (Lizenzklasse E)", "So_D"),
        kategorie(12, "So E: UKW (Lizenzklasse E)", "So_E"),
        kategorie(13, "So F: SWL KW", "So_F"),
        kategorie(14, "So G: SWL UKW", "So_G"),
        beide(2, rstart::Name, "Name"), beide(3, rstart::DOK, "DOK"), preset(3, A::KopfDok),
        preset(2, A::EigNameKurzSH, "16"),
        fuer({3, 5, 7, 10, 12, 14}, preset(2, A::EigNameKurzSH, "9")),
        fuer({0, 1, 8}, {baender({"40 m", "80 m"}), modes({"CW"})}),
        fuer({2, 9}, {baender({"40 m", "80 m"}), modes({"SSB"})}),
        fuer({4, 11, 6, 13}, {baender({"40 m", "80 m"}), modes({"SSB", "CW", "FM"})}),
        fuer({3, 5, 10, 12, 7, 14}, {baender({"2 m", "70 cm"}), modes({"SSB", "CW", "FM"}), beide(4, rstart::Loc6, "LOC"),
                                    preset(4, A::EigLoc)}),
        fuer({6, 13, 7, 14}, schalter(F::SWLMode)),
        menge(F::MultiSet, {2, 3, 4, 14}), feld(F::MultiName1, "DOK"), feld(F::MultiName2, "DXCC"),
        zahl(F::MultiPro, 1),
        dupe(CB::CallBand),
        liste(F::DistriktMulti, {"M"}),
        liste(F::DOKMulti, {"Z10", "Z71", "Z79", "DVM", "ITU", "MF", "SH", "SHF", "YLM", "DSW", "IPA", "VO",
                            "OSTSEE", "40YLM", "60M12", "MFS"}),
        menge(F::Drucken, {1, 2, 4, 5, 6}),
        schalter(F::NutzeZus),
    }));

    // 'Q': the short category name is the category text itself, and the print caption carries a
    // fixed year instead of using TextJahr. With an empty header DOK, sent part 2 becomes a serial
    // number. Kind 4 is set up last: it receives a DOK and a six-character locator, and its sent
    // part 3 is set to Keine. Because its send(2, DOK) follows the KopfDokLeer step, it applies
    // whether or not the header has a DOK.
    v.push_back(def(u'Q', "Zorin Schwaben", {
        modul("Zorin Schwaben Version 2023-1.0", 2023),
        periode("07.01.2023", "07.01.2023", "07:00:00", "16:00:00"),
        feld(F::Druckcaption, "Schwaben-Contest 2023"),
        fenster(1, "07.01.2023", "07:00:00", "12:00:00", {"80 m", "40 m"}),
        fenster(2, "07.01.2023", "12:00:00", "16:00:00", {"2 m", "70 cm"}),
        kategorie(1, "A: KW SSB", A::KategorieText, "A: KW SSB"),
        kategorie(2, "B: KW CW", A::KategorieText, "B: KW CW"),
        kategorie(3, "C: KW Mixed (SSB/CW)", A::KategorieText, "C: KW Mixed (SSB/CW)"),
        kategorie(4, "D: UKW", A::KategorieText, "D: UKW"),
        beide(2, rstart::DOK, "DOK"), preset(2, A::KopfDok),
        wenn(Wenn::KopfDokLeer, {send(2, rstart::LfdNr), preset(2, "")}),
        fuer({0, 1}, {modes({"SSB"}), baender({"80 m", "40 m"})}),
        fuer({2}, {modes({"CW"}), baender({"80 m", "40 m"})}),
        fuer({3}, {modes({"SSB", "CW"}), baender({"80 m", "40 m"})}),
        fuer({4}, {modes({"CW", "SSB", "FM"}), baender({"2 m", "70 cm"}), empf(2, rstart::DOK), empf(3, rstart::Loc6),
                   caption(3, "LOC"), send(2, rstart::DOK), preset(2, A::EigLoc), send(3, rstart::Keine)}),
        zahl(F::MultiPro, 1),
        dupe(CB::CallBandMode),
        liste(F::DOKPunkte, {"Z30", "DVT", "VO", "YLT", "SQ"}),
        liste(F::DistriktPunkte, {"T"}),
        menge(F::Drucken, {1, 2, 3, 4, 5, 6, 7, 8, 10}),
        schalter(F::NutzeZus),
    }));

    // '1': when the header's DOK is empty, sent part 3 is set to Keine with an empty preset,
    // leaving the serial number as the only sent part. Kinds 1 to 6 pair each mode setting with
    // LOW and HIGH power, while kinds 7 to 9 use HIGH for every mode. The multipliers are DOK and
    // DXCC.
    v.push_back(def(u'1', "Zorin DARC10", {
        modul("Zorin DARC10 Version 2023-1.0", 2023),
        feld(F::CabName, "10M"),
        periode("08.01.2023", "08.01.2023", "09:00:00", "11:00:00"),
        feld(F::Druckcaption, A::TextJahr, "DARC 10-m-Contest "),
        kategorie(1, "Single operator, mixed, low power", "DL_mixed_low"),
        kategorie(2, "Single operator, mixed, high power", "DL_mixed_high"),
        kategorie(3, "Single operator, CW, low power", "DL_CW_low"),
        kategorie(4, "Single operator, CW, high power", "DL_CW_high"),
        kategorie(5, "Single operator, SSB, low power", "DL_SSB_low"),
        kategorie(6, "Single operator, SSB, high power", "DL_SSB_high"),
        kategorie(7, "Ausland Single operator, mixed", "Ausland_mixed"),
        kategorie(8, "Ausland Single operator, CW", "Ausland_CW"),
        kategorie(9, "Ausland Single operator, SSB", "Ausland_SSB"),
        baender({"10 m"}),
        beide(2, rstart::LfdNr), beide(3, rstart::DOK, "DOK"), preset(3, A::KopfDok),
        wenn(Wenn::KopfDokLeer, {send(3, rstart::Keine), preset(3, "")}),
        // Participation kind 0 sets no mode and no Cabrillo category here.
        fuer({1, 2, 3, 4, 5, 6, 7, 8, 9}, {feld(F::CabAssi, "NON-ASSISTED"), feld(F::CabOperator, "SINGLE-OP")}),
        fuer({1}, {modes({"SSB", "CW"}), feld(F::CabPower, "LOW"), feld(F::CabMode, "MIXED")}),
        fuer({2}, {modes({"SSB", "CW"}), feld(F::CabPower, "HIGH"), feld(F::CabMode, "MIXED")}),
        fuer({3}, {modes({"CW"}), feld(F::CabPower, "LOW"), feld(F::CabMode, "CW")}),
        fuer({4}, {modes({"CW"}), feld(F::CabPower, "HIGH"), feld(F::CabMode, "CW")}),
        fuer({5}, {modes({"SSB"}), feld(F::CabPower, "LOW"), feld(F::CabMode, "SSB")}),
        fuer({6}, {modes({"SSB"}), feld(F::CabPower, "HIGH"), feld(F::CabMode, "SSB")}),
        fuer({7}, {modes({"SSB", "CW"}), feld(F::CabPower, "HIGH"), feld(F::CabMode, "MIXED")}),
        fuer({8}, {modes({"CW"}), feld(F::CabPower, "HIGH"), feld(F::CabMode, "CW")}),
        fuer({9}, {modes({"SSB"}), feld(F::CabPower, "HIGH"), feld(F::CabMode, "SSB")}),
        menge(F::MultiSet, {2, 3, 4, 14}), feld(F::MultiName1, "DOK"), feld(F::MultiName2, "DXCC"),
        dupe(CB::CallBandNurMeldung),
        menge(F::Drucken, {1, 2, 4, 5, 6, 7, 8, 9, 10}),
        schalter(F::NutzeZus),
    }));

    // '2': the period has no dates, only 19:00 to 21:00, with one category and 2 m only. Sent part
    // 2 is the header's DOK and part 3 is the first four characters of the own locator. Both are
    // multipliers, and the DOK multipliers are the fourteen shared DOKs.
    v.push_back(def(u'2', "Zorin WNQAC", {
        modul("Zorin WNQAC Version 2006-1.0", 2006),
        periode("", "", "19:00:00", "21:00:00"),
        feld(F::Druckcaption, "WNQAC"),
        kategorie(1, "alle"),
        modes({"SSB", "CW", "FM"}), baender({"2 m"}),
        beide(2, rstart::DOK, "DOK"), preset(2, A::KopfDok), beide(3, rstart::Loc4, "LOC"), preset(3, A::EigLoc4),
        menge(F::MultiSet, {4, 5}), feld(F::MultiName1, "DOK"), feld(F::MultiName2, "Loc"),
        dupe(CB::CallBand),
        liste(F::DOKMulti, kWnDoks),
        menge(F::Drucken, {1, 2, 3, 4, 5, 6}),
        schalter(F::NutzeZus),
    }));

    // '3': the period is left entirely empty. Kind 2, category "SWL", gets SWLMode. The DOK
    // multiplier list is the shared fourteen plus four, eighteen entries, and district "N" is also
    // a multiplier.
    v.push_back(def(u'3', "Zorin WNC", {
        modul("Zorin WNC Version 2006-1.0", 2006),
        periode("", "", "", ""),
        feld(F::Druckcaption, "WNC"),
        kategorie(1, "SSB/CW"),
        kategorie(2, "SWL"),
        modes({"SSB", "CW"}), baender({"80 m", "40 m", "10 m"}),
        beide(2, rstart::DOK, "DOK"), preset(2, A::KopfDok),
        fuer({2}, schalter(F::SWLMode)),
        menge(F::MultiSet, {4}), feld(F::MultiName1, "DOK"),
        dupe(CB::CallBand),
        liste(F::DOKMulti, kWnDoks + QStringList{"Z14", "Z41", "Z60", "Z80"}),
        liste(F::DistriktMulti, {"N"}),
        menge(F::Drucken, {1, 2, 3, 4, 5, 6}),
        schalter(F::NutzeZus),
    }));

    // The vector is returned by value. The order of the push_back calls above carries no meaning,
    // since alleDefinitionen promises no particular order.
    return v;
}

} // namespace contestdef
