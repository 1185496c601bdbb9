// Contest definitions, third block: 'e' 'g' 'h' 'i' 'j' 'k' 'n' 'p' 'r' #6 'W' 'u' 'X' 't' #8 'z' #16 'v' '.'.
#include "contest/ContestDefinitionen.h"

namespace contestdef {

using namespace dsl;
using A = Ausdruck;
using F = Feld;
using CB = enumCallBegrenzung;

namespace {

// Builds one ContestDefinition from a code, a display title and a block of steps, and every entry
// in definitionenBlock4 goes through it. The block is taken by value, so the braced step lists at
// the call sites arrive as the function's own parameter and no caller's object is emptied when its
// steps are moved out.
ContestDefinition def(char16_t code, const QString& titel, Block b)
{
    // Starts from a default ContestDefinition. Only code, titel and schritte are set below, so
    // every other member keeps the default the type gives it.
    ContestDefinition d;
    // code is a char16_t, so the plain numbers 6, 8 and 16 passed by three entries convert to it
    // implicitly, just as the u'' letters do.
    d.code = code;
    d.titel = titel;
    // Only the steps of the block are kept. b is not used after this line, so moving from it
    // leaves nothing behind that is read later.
    d.schritte = std::move(b.schritte);
    return d;
}

// Cabrillo power, operator and mode of one category.
Block cab(const QString& power, const QString& op, const QString& mode)
{
    // Bundles the three Cabrillo category fields in a fixed order: power, operator, mode. For
    // example, cab("LOW", "SINGLE-OP", "CW") inside fuer({1}, ...) of the WAG entry yields
    // CabPower=LOW, CabOperator=SINGLE-OP and CabMode=CW for category 1 only. WAG and Helvetia use
    // it, while XMAS, Ostercontest and USKA Weihnacht spell the same fields out with feld.
    return {feld(F::CabPower, power), feld(F::CabOperator, op), feld(F::CabMode, mode)};
}

// Hint text for multi-operator categories, placed in CabHinweis by WAG categories 8 and 9 and by
// Helvetia categories 5, 6 and 7. It is joined from two literals at namespace scope and carries a
// CRLF line break inside, so it spans more than one line when shown.
const QString kHinweisMultiOp = QStringLiteral("Operator eintragen\r\nCATEGORY-TRANSMITTER festlegen, falls nicht ONE  >> ")
                                + QStringLiteral(" (ONE,TWO,UNLIMITED)");

// Five short-wave bands without 160 m, shared by WAG and COVID through baender. Changing this list
// changes both contests at once.
const QStringList kKw5 = {"80 m", "40 m", "20 m", "15 m", "10 m"};
// The same bands as kKw5 with 160 m in front. Only Helvetia uses it.
const QStringList kKw6 = {"160 m", "80 m", "40 m", "20 m", "15 m", "10 m"};

// The exchange of the DARC Christmas and Easter contests: a DOK, or a serial number for a call that is not
// German.
Block darcAustausch()
{
    // Field 2 is received and sent as a DOK, with the caption "DOK / lfd.Nr." and a DOK-or-serial
    // preset. The wenn step then switches only the sent kind to a serial number under
    // CallNichtDeutsch, leaving the received kind and the caption as they are. XMAS and
    // Ostercontest both insert this block, so an edit here alters both contests.
    return {beide(2, rstart::DOK, "DOK / lfd.Nr."), preset(2, A::KopfDokOderNM),
            wenn(Wenn::CallNichtDeutsch, send(2, rstart::LfdNr))};
}

} // namespace

// Returns the nineteen definitions of this block, one push_back per contest, and builds a new
// vector on every call. Each entry is a def call whose braced list of DSL steps reads top to
// bottom. Inside it, fuer ties steps to the listed category numbers and wenn ties them to a named
// condition, while steps outside both carry no such restriction.
std::vector<ContestDefinition> definitionenBlock4()
{
    std::vector<ContestDefinition> v;

    // Each of the two sections is tied to one band and one time window. Window 1 covers
    // 12:00–14:30 on 2 m for Sektion A, window 2 covers 14:30–16:00 on 70 cm for Sektion B, and
    // periode spans exactly both. Field 2 is a serial number, field 3 uses kind Loc4 with preset
    // EigLoc4, and field 4 is a DOK. MultiSet {4, 5} comes with the two names Loc and DOK. Drucken
    // includes 13, which elsewhere in this block only the 2 m category of FUNK.TAG lists.
    v.push_back(def(u'e', "Zorin Nord", {
        modul("Zorin Nord Version 2023-3.0", 2023),
        periode("22.04.2023", "22.04.2023", "12:00", "16:00"),
        feld(F::Druckcaption, A::TextJahr, "Nord-Contest "),
        fenster(1, "22.04.2023", "12:00:00", "14:30:00", {"2 m"}),
        fenster(2, "22.04.2023", "14:30:00", "16:00:00", {"70 cm"}),
        schalter(F::ZeitBandAuto),
        kategorie(1, "Sektion A - 144MHz", "Sektion A"),
        kategorie(2, "Sektion B - 432MHz", "Sektion B"),
        beide(2, rstart::LfdNr), beide(3, rstart::Loc4), preset(3, A::EigLoc4),
        beide(4, rstart::DOK, "DOK"), preset(4, A::KopfDok),
        fuer({1}, {modes({"CW", "SSB"}), baender({"2 m"})}),
        fuer({2}, {modes({"CW", "SSB"}), baender({"70 cm"})}),
        menge(F::MultiSet, {4, 5}), feld(F::MultiName1, "Loc"), feld(F::MultiName2, "DOK"),
        dupe(CB::CallBandMode),
        liste(F::DistriktMulti, {"E", "H", "I", "M", "V"}),
        zahl(F::KopiereDistriktMultiNachPunkte, 1),
        // The twentieth place of the list stays empty; the places after it still count.
        liste(F::DOKPunkte, {"Z01",   "Z02",   "Z07",   "Z08",   "Z10",  "Z24",   "Z27",    "Z28",  "Z31",  "Z35",
                             "Z36",   "Z43",   "Z47",   "Z50",   "Z53",  "Z65",   "Z70",    "Z71",  "Z72",  "",
                             "Z78",   "Z79",   "Z84",   "Z87",   "Z89",  "AFM",   "AIS",    "CW",   "DCW",  "DI",
                             "DN",    "DOK",   "DSW",   "DVE",   "DVH",  "DVI",   "DVM",    "DVV",  "DVZ",  "EUDXF",
                             "FIH",   "FTG",   "FUBZ",  "FZH",   "GDM",  "GDXF",  "HFC",    "HHC",  "HMB",  "IBF",
                             "IPA",   "JR",    "JUH",   "MCM",   "MF",   "MFP",   "MVP",    "ND",   "NOTH", "QCWA",
                             "QRP",   "RDP",   "SH",    "SKCC",  "SWL",  "U995",  "Marevo", "MarevoHQ", "VO", "WFFDL",
                             "WWFF",  "YL",    "YLE",   "YLH",   "YLI",  "YLM",   "YLV",    "YLZ",  "40H57", "40M32",
                             "50H37", "50H39", "60I21", "75H01", "75H15", "75H44", "DOK23", "NB775", "OWD30"}),
        schalter(F::KopiereDOKPunkteNachMulti),
        menge(F::Drucken, {1, 2, 4, 5, 6, 7, 10, 13}),
    }));

    // Three windows on two dates put 2 m on the first afternoon and 70 cm and 23 cm on the second
    // morning, with a gap from 10:30 to 11:00. periode runs from 08:30 on the first date to 17:00
    // on the second, which encloses all three windows. There is no fuer, so both sections share
    // the two modes and all three bands and differ only in their kategorie titles. The district
    // list holds just "I", with KopiereDistriktMultiNachPunkte set to 1 as in 'e'.
    v.push_back(def(u'g', "Zorin UKW Nordsee", {
        modul("Zorin UKW Nordsee Version 2008-2.0", 2008),
        periode("15.11.2008", "16.11.2008", "08:30", "17:00"),
        feld(F::Druckcaption, A::TextJahr, "UKW Nordsee-Contest "),
        fenster(1, "15.11.2008", "14:00:00", "17:00:00", {"2 m"}),
        fenster(2, "16.11.2008", "08:30:00", "10:30:00", {"70 cm"}),
        fenster(3, "16.11.2008", "11:00:00", "12:00:00", {"23 cm"}),
        schalter(F::ZeitBandAuto),
        kategorie(1, "Sektion A - Stationen aus dem DARC-Distrikt I", "Sektion A"),
        kategorie(2, "Sektion B - Stationen außerhalb DARC-Distrikt I", "Sektion B"),
        beide(2, rstart::LfdNr), beide(3, rstart::Loc4, "LOC"), preset(3, A::EigLoc4),
        beide(4, rstart::DOK, "DOK"), preset(4, A::KopfDok),
        modes({"CW", "SSB"}), baender({"2 m", "70 cm", "23 cm"}),
        menge(F::MultiSet, {4, 5}), feld(F::MultiName1, "Loc"), feld(F::MultiName2, "DOK"),
        dupe(CB::CallBandMode),
        liste(F::DistriktMulti, {"I"}),
        liste(F::DOKPunkte, {"Z02", "Z31", "Z36", "Z43", "Z53", "Z65", "40I23", "DVI", "IPAHB", "DOK", "33I28",
                             "DKTOS", "OL900", "60I15", "60VEGESACK", "75I04", "QCWA08", "30I37", "60I08", "50I19",
                             "60BHVI05", "QCWA", "YLI", "AWG", "YL", "RDP", "ND", "JR", "HFC", "FZH", "DSW", "CW",
                             "VO"}),
        zahl(F::KopiereDistriktMultiNachPunkte, 1), schalter(F::KopiereDOKPunkteNachMulti),
        menge(F::Drucken, {1, 2, 4, 5, 6, 7, 10}),
    }));

    // A week-long activity: periode covers seven dates from 00:00:00 to 23:59:59. The Cabrillo
    // fields are first set once for the entry. The fuer blocks for categories 2, 3 and 4, each of
    // which lists a single band, then set CabBand from A::CabBandErstesBand, and category 2, the
    // only one with a single mode, also sets CabMode from the first mode. Categories 0 and 1 share
    // one band list, and category 6 lists 23 bands with SSB and CW only. kategorie 1 takes
    // A::ProjektCallDok and an empty short title. Both Kopiere…NachMulti switches are on, and
    // MultiPro is 1.
    v.push_back(def(u'h', "Zorin RLP-Woche", {
        modul("Zorin RLP-Woche Version 2023-4.0", 2022),
        feld(F::CabName, "Aktivitätswoche Rheinland-Pfalz"), feld(F::CabAssi, "NON-ASSISTED"),
        feld(F::CabPower, "HIGH"), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "MIXED"),
        feld(F::CabBand, "ALL"),
        periode("01.01.2023", "07.01.2023", "00:00:00", "23:59:59"),
        feld(F::Druckcaption, "Rheinland-Pfalz - Aktivitätswoche"),
        kategorie(1, "alle Klassen", A::ProjektCallDok, ""),
        beide(2, rstart::DOK, "DOK"), preset(2, A::KopfDok),
        fuer({0, 1}, {baender({"160 m", "80 m", "40 m", "20 m", "15 m", "10 m", "2 m", "70 cm", "23 cm", "13 cm"}),
                      modes({"SSB", "CW", "FM"})}),
        fuer({2}, {baender({"80 m"}), feld(F::CabBand, A::CabBandErstesBand), modes({"CW"}),
                   feld(F::CabMode, A::CabModeErsterMode)}),
        fuer({3}, {baender({"10 m"}), feld(F::CabBand, A::CabBandErstesBand), modes({"SSB", "CW", "FM"})}),
        fuer({4}, {baender({"2 m"}), feld(F::CabBand, A::CabBandErstesBand), modes({"SSB", "CW", "FM"})}),
        fuer({5}, {baender({"70 cm", "23 cm", "13 cm", "9 cm", "6 cm", "3 cm", "1.2cm", "0.6cm"}),
                   modes({"SSB", "CW", "FM"})}),
        fuer({6}, {baender({"160 m", "80 m", "40 m", "30 m", "20 m", "17 m", "15 m", "12 m", "10 m", "6 m", "2 m",
                            "70 cm", "23 cm", "13 cm", "9 cm", "6 cm", "3 cm", "2190m", "1.2cm", "0.6cm", "4 m",
                            "60 m", "630 m"}),
                   modes({"SSB", "CW"})}),
        menge(F::MultiSet, {4, 10}), feld(F::MultiName1, "DOK"), feld(F::MultiName2, "Callmulti"),
        zahl(F::MultiPro, 1),
        dupe(CB::CallModeTagNurMeldung),
        liste(F::DOKPunkte, {"Z11", "Z22", "Z74", "Z77", "Z82", "DVK", "YLK", "AJWK", "EMVK", "RP"}),
        liste(F::DistriktPunkte, {"K"}),
        liste(F::CallMulti, {"DA0RP", "DF0RLP", "DF0RPJ", "DK0RLP", "DL0RP", "DM0K", "DL0K", "DK0YLK", "DL0YLK",
                             "DA0EMV"}),
        schalter(F::KopiereDOKPunkteNachMulti), schalter(F::KopiereDistriktPunkteNachMulti),
        menge(F::Drucken, {1, 2, 3, 4, 5, 6, 9}),
        schalter(F::NutzeZus),
    }));

    // periode gives no dates and runs from 16:00:00 to 15:59:00, one minute short of a full day.
    // The Cabrillo defaults are single-op and mixed. Categories 2 and 3 narrow the modes to CW or
    // SSB and take CabMode from the first mode, category 4 only switches CabOperator to MULTI-OP,
    // and categories 1 and 5 keep the defaults. Field 2 is a member number preset by
    // A::KopfOdxLoc. The single multiplier 19 is named Naval, and KennwortMulti is Naval as well.
    v.push_back(def(u'i', "Zorin NAVAL", {
        modul("Zorin NAVAL Version 2022-1.0", 2022),
        feld(F::CabName, "International Naval Contest"), feld(F::CabAssi, "NON-ASSISTED"),
        feld(F::CabOperator, "SINGLE-OP"), feld(F::CabPower, "HIGH"), feld(F::CabMode, "MIXED"),
        feld(F::CabBand, "ALL"),
        periode("", "", "16:00:00", "15:59:00"),
        feld(F::Druckcaption, "Naval-Contest"),
        kategorie(1, "A = Naval Station All Band mixed mode (Single OP)", "Klasse A"),
        kategorie(2, "B = Naval Station All Band CW (Single OP)", "Klasse B"),
        kategorie(3, "C = Naval Station All Band SSB (Single OP)", "Klasse C"),
        kategorie(4, "E =  Naval Clubstation (Multi OP)", "Klasse E"),
        kategorie(5, "F = Non Naval Station", "Klasse F"),
        modes({"CW", "SSB"}), baender({"80 m", "40 m", "15 m", "20 m", "10 m"}),
        beide(2, rstart::MitgliedNr), preset(2, A::KopfOdxLoc),
        fuer({2}, {modes({"CW"}), feld(F::CabMode, A::CabModeErsterMode)}),
        fuer({3}, {modes({"SSB"}), feld(F::CabMode, A::CabModeErsterMode)}),
        fuer({4}, feld(F::CabOperator, "MULTI-OP")),
        menge(F::MultiSet, {19}), feld(F::MultiName1, "Naval"), feld(F::KennwortMulti, "Naval"),
        zahl(F::MultiPro, 1),
        dupe(CB::CallBand),
        menge(F::Drucken, {1, 2, 4, 5, 6, 9, 10}),
        schalter(F::NutzeZus),
    }));

    // A sprint on 2 m only, running from noon to noon over two dates. The general mode list
    // includes FSK441, but the fuer for category 3 (TEAM) lists just CW and SSB. MultiSet is empty
    // and both multiplier name fields are empty strings, so the entry declares no multipliers.
    // Field 2 is of kind Loc6 with preset A::EigLoc.
    v.push_back(def(u'j', "Zorin MSSPRINT", {
        modul("Zorin MSSprint Version 2012-1.0", 2012),
        periode("12.08.2012", "13.08.2012", "12:00:00", "12:00:00"),
        feld(F::Druckcaption, "MSSprint-Contest"),
        kategorie(1, "QRP (max. 1,5 KW ERP/2.5KW EIRP)"),
        kategorie(2, "QRO (> 1,5 KW ERP/12KW EIRP)"),
        kategorie(3, "TEAM (no power limitation)"),
        modes({"CW", "SSB", "FSK441"}),
        fuer({3}, modes({"CW", "SSB"})),
        baender({"2 m"}),
        beide(2, rstart::Loc6, "LOC"), preset(2, A::EigLoc),
        menge(F::MultiSet, {}), zahl(F::MultiPro, 1), feld(F::MultiName1, ""), feld(F::KennwortMulti, ""),
        dupe(CB::CallBand),
        menge(F::Drucken, {1, 2, 4, 5, 6, 10}),
        schalter(F::NutzeZus),
    }));

    // One hour on 80 m SSB with a single category. Field 2 is a member number in both directions.
    // Five multiplier numbers come with three names (DXCC, QCWA, Callmulti), and the CallMulti
    // list holds three club calls.
    v.push_back(def(u'k', "Zorin QCWA", {
        modul("Zorin QCWA Version 2023-1.0", 2023),
        periode("04.09.2023", "04.09.2023", "15:00:00", "16:00:00"),
        feld(F::Druckcaption, "QCWA-Party"),
        kategorie(1, "alle"),
        modes({"SSB"}), baender({"80 m"}),
        beide(2, rstart::MitgliedNr),
        // The sent third field has no kind, but carries the year of the licence as its preset.
        preset(3, A::OdxDezWennPositiv),
        menge(F::MultiSet, {2, 3, 10, 14, 19}), feld(F::MultiName1, "DXCC"), feld(F::MultiName2, "QCWA"),
        feld(F::MultiName3, "Callmulti"), zahl(F::MultiPro, 1),
        dupe(CB::CallBandMode),
        liste(F::CallMulti, {"DA0QC", "DK0QCW", "DL0QCW"}),
        menge(F::Drucken, {1, 2, 3, 4, 5, 6, 7}),
        schalter(F::NutzeZus),
    }));

    // Six categories pair a band with an optional listener mode. SWLMode is switched on for 2, 5
    // and 6, whose titles name SWL, while 1, 3 and 4 are station categories. Category 0 gets the
    // 80 m setting of category 1. The single window covers the whole periode, 15:00 to 19:00.
    // Field 2 is a club number preset with A::OdxDezWennPositiv, the same preset QCWA gives its
    // third field.
    v.push_back(def(u'n', "Zorin IBFD", {
        modul("Zorin IBFD Version 2010-1.0", 2010),
        periode("15.10.2010", "15.10.2010", "15:00", "19:00"),
        feld(F::Druckcaption, "IBFD-Aktivitätstag"),
        fenster(1, "15.10.2010", "15:00:00", "19:00:00", {"20 m", "15 m", "10 m"}),
        kategorie(1, "1. Kurzwelle", "Kurzwelle"),
        kategorie(2, "2.Kurzwelle SWL", "Kurzwelle SWL"),
        kategorie(3, "3. UHF/VHF 2m", "UHFVHF 2m"),
        kategorie(4, "3. UHF/VHF 70cm", "UHFVHF 70cm"),
        kategorie(5, "4. UHF/VHF SWL 2m", "UHFVHF SWL 2m"),
        kategorie(6, "4. UHF/VHF SWL 70m", "UHFVHF SWL 70m"),
        beide(2, rstart::ClubNr), preset(2, A::OdxDezWennPositiv),
        modes({"SSB", "CW", "FM"}),
        fuer({0, 1}, baender({"80 m"})),
        fuer({2}, {baender({"80 m"}), schalter(F::SWLMode)}),
        fuer({3}, baender({"2 m"})),
        fuer({4}, baender({"70 cm"})),
        fuer({5}, {baender({"2 m"}), schalter(F::SWLMode)}),
        fuer({6}, {baender({"70 cm"}), schalter(F::SWLMode)}),
        // The multiplier is the member number although the exchange carries a club number; kept as it is.
        menge(F::MultiSet, {19}), feld(F::MultiName1, "IBFD"),
        dupe(CB::CallBand),
        menge(F::Drucken, {1, 2, 4, 5, 6}),
        schalter(F::NutzeZus),
    }));

    // Only the received side of field 2 is declared up front. A send step for the member number is
    // added under OdxLocNichtLeer and for category 4, which also switches SWLMode on. Category 3
    // (2 m) adds a third field of kind Loc6 preset with A::EigLoc, the multiplier name Loc, and
    // MultiSet {5, 19} next to the general {19}. Windows 2 and 3 are both on 80 m and meet at
    // 17:00. Categories 1 and 2 split 80 m into SSB and CW, as the A and B titles say.
    v.push_back(def(u'p', "Zorin DSW", {
        modul("Zorin DSW Version 2022-1.0", 2022),
        periode("30.12.2022", "30.12.2022", "13:00:00", "18:00:00"),
        feld(F::Druckcaption, "DSW-Kurzcontest"),
        fenster(1, "30.12.2022", "13:00:00", "14:00:00", {"2 m"}),
        fenster(2, "30.12.2022", "15:00:00", "17:00:00", {"80 m"}),
        fenster(3, "30.12.2022", "17:00:00", "18:00:00", {"80 m"}),
        kategorie(1, "A - 80m (SSB)", "80m SSB", 2),
        kategorie(2, "B - 80m (CW)", "80m CW", 3),
        kategorie(3, "C - 2 m (SSB/CW/FM)", "2m", 1),
        empf(2, rstart::MitgliedNr), caption(2, "DSW/Paddel"), preset(2, A::KopfOdxLoc),
        wenn(Wenn::OdxLocNichtLeer, send(2, rstart::MitgliedNr)),
        menge(F::MultiSet, {19}),
        fuer({0, 1}, {baender({"80 m"}), modes({"SSB"})}),
        fuer({2}, {baender({"80 m"}), modes({"CW"})}),
        fuer({3}, {baender({"2 m"}), modes({"SSB", "CW", "FM"}), beide(3, rstart::Loc6, " Loc"),
                   preset(3, A::EigLoc), feld(F::MultiName2, "Loc"), menge(F::MultiSet, {5, 19})}),
        fuer({4}, {baender({"80 m", "2 m"}), modes({"SSB", "CW", "FM"}), send(2, rstart::MitgliedNr),
                   schalter(F::SWLMode)}),
        feld(F::MultiName1, "DSW"), zahl(F::MultiPro, 1),
        dupe(CB::CallBandMode),
        menge(F::Drucken, {1, 2, 3, 4, 5, 6}),
        schalter(F::NutzeZus),
    }));

    // The dates are built at run time. DatumVon and DatumBis combine A::TextJahr with a day and
    // month, and fensterJahr takes dates written without a year, unlike fenster. Each category is
    // one evening: category 1 is the 14 March window on 80 m and category 2 the 15 March window on
    // 2 m, with matching fuer band and mode lists, and category 0 follows category 1. The fields
    // are name (preset A::EigNameVorBlank), serial number and DOK.
    v.push_back(def(u'r', "Zorin YL-Party", {
        modul("Zorin YL-Party Version 2023-1.0", 2023),
        feld(F::DatumVon, A::TextJahr, "14.03."), feld(F::DatumBis, A::TextJahr, "15.03."),
        feld(F::ZeitVon, "19:00:00"), feld(F::ZeitBis, "21:00:00"),
        feld(F::Druckcaption, A::TextJahr, "YL-Party "),
        fensterJahr(1, "14.03.", "19:00:00", "20:59:00", {"80 m"}),
        fensterJahr(2, "15.03.", "19:30:00", "20:29:00", {"2 m"}),
        kategorie(1, "14.3. - 80m (SSB)", "80m", 1),
        kategorie(2, "15.3. - 2m (SSB,FM)", "2m", 2),
        beide(2, rstart::Name, "Name"), preset(2, A::EigNameVorBlank),
        beide(3, rstart::LfdNr, "Nr"),
        beide(4, rstart::DOK, "DOK"), preset(4, A::KopfDok),
        fuer({0, 1}, {baender({"80 m"}), modes({"SSB"})}),
        fuer({2}, {baender({"2 m"}), modes({"SSB", "FM"})}),
        menge(F::MultiSet, {2, 3, 4}), feld(F::MultiName1, "DXCC"), feld(F::MultiName2, "DOK"),
        dupe(CB::CallBand),
        menge(F::Drucken, {1, 2, 4, 5, 6, 7}),
    }));

    // A numeric code rather than a letter. The dates again come from A::TextJahr with a day and
    // month, giving one three-hour evening with no time window. The third field is of kind Frei
    // captioned "YL / OM", matching the two categories. MultiSet is empty, so no multipliers are
    // declared.
    v.push_back(def(6, "Zorin Women’s Day", {
        modul("Zorin Women’s Day Version 2023-1.0", 2023),
        feld(F::CabName, "Women’s Day"), feld(F::CabAssi, "NON-ASSISTED"), feld(F::CabPower, "HIGH"),
        feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "MIXED"), feld(F::CabBand, "ALL"),
        feld(F::DatumVon, A::TextJahr, "08.03."), feld(F::DatumBis, A::TextJahr, "08.03."),
        feld(F::ZeitVon, "18:00:00"), feld(F::ZeitBis, "21:00:00"),
        feld(F::Druckcaption, A::TextJahr, "YL-Party "),
        kategorie(1, "YL", "YL"),
        kategorie(2, "OM", "OM"),
        modes({"SSB", "CW"}), baender({"80 m", "40 m"}),
        beide(2, rstart::Name, "Name"), preset(2, A::EigNameVorBlank),
        beide(3, rstart::Frei, "YL / OM"),
        menge(F::MultiSet, {}),
        dupe(CB::CallBand),
        menge(F::Drucken, {1, 2, 4, 5, 6, 7, 9}),
        schalter(F::NutzeZus),
    }));

    // The exchange of field 2 depends on the participant. By default it is received as a serial
    // number, captioned "lfd.Nr. / DOK", with DXCC multipliers {2, 3, 14}. Under NichtDLTeilnehmer
    // it is received as a DOK and sent as a serial number, with district multipliers {18, 21}. The
    // preset follows the same split: A::KopfDokOderNM first, then a later wenn clears it for
    // non-DL participants. Categories 0–4 send a DOK and fix CW or SSB. Category 9, the listener
    // class, repeats the non-DL exchange but uses only multiplier 18. Cabrillo fields come per
    // category from cab.
    v.push_back(def(u'W', "Zorin WAG", {
        modul("Zorin WAG Version 2023-1.0", 2023),
        feld(F::CabName, "WAG"),
        fuer({1, 2, 3, 4, 5, 6, 7, 8, 9}, feld(F::CabAssi, "NON-ASSISTED")),
        fuer({1}, cab("LOW", "SINGLE-OP", "CW")),
        fuer({2}, cab("HIGH", "SINGLE-OP", "CW")),
        fuer({3}, cab("LOW", "SINGLE-OP", "SSB")),
        fuer({4}, cab("HIGH", "SINGLE-OP", "SSB")),
        fuer({5}, cab("LOW", "SINGLE-OP", "MIXED")),
        fuer({6}, cab("HIGH", "SINGLE-OP", "MIXED")),
        fuer({7}, cab("QRP", "SINGLE-OP", "MIXED")),
        fuer({8}, {cab("HIGH", "MULTI-OP", "MIXED"), feld(F::CabHinweis, kHinweisMultiOp)}),
        fuer({9}, {cab("LOW", "SINGLE-OP", "MIXED"), feld(F::CabHinweis, kHinweisMultiOp)}),
        periode("21.10.2023", "22.10.2023", "15:00:00", "14:59:59"),
        feld(F::Druckcaption, "Worked All Germany (WAG) Contest"),
        kategorie(1, "Single operator, CW, low power", "Single-CW-low"),
        kategorie(2, "Single operator, CW, high power", "Single-CW-high"),
        kategorie(3, "Single operator, SSB, low power", "Single-SSB-low"),
        kategorie(4, "Single operator, SSB, high power", "Single-SSB-high"),
        kategorie(5, "Single operator, mixed, low power", "Single-mixed-low"),
        kategorie(6, "Single operator, mixed, high power", "Single-mixed-high"),
        kategorie(7, "Single operator, mixed, QRP", "Single-mixed-qrp"),
        kategorie(8, "Multi operator", "multiOp"),
        kategorie(9, "SWL, single operator", "SWL"),
        empf(2, rstart::LfdNr), caption(2, "lfd.Nr. / DOK"), feld(F::MultiName1, "DXCC"),
        menge(F::MultiSet, {2, 3, 14}),
        wenn(Wenn::NichtDLTeilnehmer, {empf(2, rstart::DOK), send(2, rstart::LfdNr), caption(2, "DOK"),
                                        feld(F::MultiName1, "Distrikt"), menge(F::MultiSet, {18, 21})}),
        preset(2, A::KopfDokOderNM),
        wenn(Wenn::NichtDLTeilnehmer, preset(2, "")),
        schalter(F::SchalterAuswertung),
        baender(kKw5), modes({"SSB", "CW"}),
        fuer({0, 1, 2}, {modes({"CW"}), send(2, rstart::DOK)}),
        fuer({3, 4}, {modes({"SSB"}), send(2, rstart::DOK)}),
        fuer({9}, {schalter(F::SWLMode), empf(2, rstart::DOK), send(2, rstart::LfdNr), caption(2, "DOK"),
                   feld(F::MultiName1, "Distrikt"), menge(F::MultiSet, {18})}),
        dupe(CB::CallBandModeNurMeldung),
        menge(F::Drucken, {1, 2, 4, 5, 6, 9}),
        schalter(F::NutzeZus),
    }));

    // For the two German classes, field 2 carries a DOK with a DOK-or-serial preset. Category 3,
    // stations abroad, sends a serial number instead and has its preset cleared. ZeitBandAuto is
    // switched on, as in 'e' and 'g'. Four multiplier numbers come with two names, Distrikt and
    // DXCC.
    v.push_back(def(u'u', "Zorin Starter", {
        modul("Zorin Starter Version 2023-1.0", 2023),
        feld(F::CabName, "AC"),
        periode("21.10.2023", "21.10.2023", "12:00:00", "14:30:00"),
        feld(F::Druckcaption, "DARC-Ausbildungscontest"),
        schalter(F::ZeitBandAuto),
        kategorie(1, "Einsteiger: Stationen mit DN- oder DO-Rufzeichen", "Einsteiger"),
        kategorie(2, "Fortgeschrittene: Alle anderen DL-Stationen", "Fortgeschrittene"),
        kategorie(3, "Stationen aus dem Ausland", "Ausland"),
        beide(2, rstart::DOK, "DOK / lfd.Nr."), preset(2, A::KopfDokOderNM),
        fuer({3}, {send(2, rstart::LfdNr), preset(2, "")}),
        modes({"SSB", "CW"}), baender({"80 m", "40 m"}),
        menge(F::MultiSet, {2, 3, 14, 18}), feld(F::MultiName1, "Distrikt"), feld(F::MultiName2, "DXCC"),
        dupe(CB::CallBandMode),
        menge(F::Drucken, {1, 2, 4, 5, 6, 9}),
        schalter(F::NutzeZus),
    }));

    // Shares its exchange with Ostercontest through darcAustausch, but the category numbers
    // differ: here 3 and 4 are CW and 5 and 6 are SSB, the reverse of Ostercontest. Each category
    // fixes its modes together with the matching CabPower and CabMode. Categories 1 and 2 allow
    // both modes and report MIXED. Multipliers are {1, 4}, named DOK and Prefix.
    v.push_back(def(u'X', "Zorin XMAS", {
        modul("Zorin XMAS Version 2022-1.0", 2022),
        feld(F::CabName, "DARC-XMAS"),
        periode("26.12.2022", "26.12.2022", "08:30:00", "10:59:00"),
        feld(F::Druckcaption, "DARC-Weihnachtscontest"),
        kategorie(1, "Single operator, mixed, low power", "Single-mixed-low"),
        kategorie(2, "Single operator, mixed, high power", "Single-mixed-high"),
        kategorie(3, "Single operator, CW, low power", "Single-CW-low"),
        kategorie(4, "Single operator, CW, high power", "Single-CW-high"),
        kategorie(5, "Single operator, SSB, low power", "Single-SSB-low"),
        kategorie(6, "Single operator, SSB, high power", "Single-SSB-high"),
        darcAustausch(),
        baender({"80 m", "40 m"}),
        fuer({1, 2, 3, 4, 5, 6}, {feld(F::CabAssi, "NON-ASSISTED"), feld(F::CabOperator, "SINGLE-OP")}),
        fuer({1}, {modes({"SSB", "CW"}), feld(F::CabPower, "LOW"), feld(F::CabMode, "MIXED")}),
        fuer({2}, {modes({"SSB", "CW"}), feld(F::CabPower, "HIGH"), feld(F::CabMode, "MIXED")}),
        fuer({3}, {modes({"CW"}), feld(F::CabPower, "LOW"), feld(F::CabMode, "CW")}),
        fuer({4}, {modes({"CW"}), feld(F::CabPower, "HIGH"), feld(F::CabMode, "CW")}),
        fuer({5}, {modes({"SSB"}), feld(F::CabPower, "LOW"), feld(F::CabMode, "SSB")}),
        fuer({6}, {modes({"SSB"}), feld(F::CabPower, "HIGH"), feld(F::CabMode, "SSB")}),
        menge(F::MultiSet, {1, 4}), feld(F::MultiName1, "DOK"), feld(F::MultiName2, "Prefix"),
        dupe(CB::CallBand),
        menge(F::Drucken, {1, 2, 4, 5, 6, 9}),
        schalter(F::NutzeZus),
    }));

    // Same layout as XMAS, but with SSB in categories 3 and 4 and CW in 5 and 6. When settings are
    // copied between the two entries, the fuer numbers have to follow the kategorie titles, not
    // the position in the other entry. periode is one afternoon, 15:00:00 to 17:30:00.
    v.push_back(def(u't', "Zorin Ostercontest", {
        modul("Zorin Ostercontest Version 2023-1.0", 2023),
        feld(F::CabName, "EASTER"),
        periode("10.04.2023", "10.04.2023", "15:00:00", "17:30:00"),
        feld(F::Druckcaption, "DARC-Ostercontest"),
        kategorie(1, "Single operator, mixed, low power", "Single-mixed-low"),
        kategorie(2, "Single operator, mixed, high power", "Single-mixed-high"),
        kategorie(3, "Single operator, SSB, low power", "Single-SSB-low"),
        kategorie(4, "Single operator, SSB, high power", "Single-SSB-high"),
        kategorie(5, "Single operator, CW, low power", "Single-CW-low"),
        kategorie(6, "Single operator, CW, high power", "Single-CW-high"),
        darcAustausch(),
        baender({"80 m", "40 m"}),
        fuer({1, 2, 3, 4, 5, 6}, {feld(F::CabAssi, "NON-ASSISTED"), feld(F::CabOperator, "SINGLE-OP")}),
        fuer({1}, {modes({"SSB", "CW"}), feld(F::CabPower, "LOW"), feld(F::CabMode, "MIXED")}),
        fuer({2}, {modes({"SSB", "CW"}), feld(F::CabPower, "HIGH"), feld(F::CabMode, "MIXED")}),
        fuer({3}, {modes({"SSB"}), feld(F::CabPower, "LOW"), feld(F::CabMode, "SSB")}),
        fuer({4}, {modes({"SSB"}), feld(F::CabPower, "HIGH"), feld(F::CabMode, "SSB")}),
        fuer({5}, {modes({"CW"}), feld(F::CabPower, "LOW"), feld(F::CabMode, "CW")}),
        fuer({6}, {modes({"CW"}), feld(F::CabPower, "HIGH"), feld(F::CabMode, "CW")}),
        menge(F::MultiSet, {1, 4}), feld(F::MultiName1, "DOK"), feld(F::MultiName2, "Prefix"),
        dupe(CB::CallBand),
        menge(F::Drucken, {1, 2, 4, 5, 6, 9}),
        schalter(F::NutzeZus),
    }));

    // A numeric code. The multiplier set depends on the participant: {1, 18, 21} under
    // DLTeilnehmer and {18, 21, 22} under NichtDLTeilnehmer. Field 2 is a DOK with a DOK-or-serial
    // preset. Under KopfDokLeerUndNichtDL the preset is cleared and a serial number is sent, with
    // LfdNr000 switched on. Categories 0–4 are short-wave on 80 m and 40 m, and category 4 is the
    // listener class. Category 5 on 2 m lists its own exchange: call/band dupes, a serial number
    // in field 2 with an empty preset, a Loc6 field 3 preset with A::KopfMloc, an empty MultiSet
    // and its own print set. Cabrillo fields are given for categories 1–4.
    v.push_back(def(8, "Zorin FUNK.TAG", {
        modul("Zorin FUNK.TAG Version 2022-2.0", 2022),
        feld(F::CabName, "FUNK.TAG"),
        fuer({1, 2, 3, 4}, {feld(F::CabAssi, "NON-ASSISTED"), feld(F::CabPower, "LOW"),
                            feld(F::CabOperator, "SINGLE-OP"), feld(F::CabBand, "ALL")}),
        fuer({1}, feld(F::CabMode, "SSB")),
        fuer({2}, feld(F::CabMode, "CW")),
        fuer({3, 4}, feld(F::CabMode, "MIXED")),
        periode("28.08.2022", "28.08.2022", "13:00:00", "18:00:00"),
        feld(F::Druckcaption, "FUNK.TAG Kassel Contest"),
        kategorie(1, "SOP AB SSB LP", "SOP_AB_SSB_LP"),
        kategorie(2, "SOP AB CW LP", "SOP_AB_CW_LP"),
        kategorie(3, "SOP AB Mixed LP", "SOP_AB_Mixed_LP"),
        kategorie(4, "SWL KW", "SWL_KW"),
        kategorie(5, "SOP 2m Mixed, LP", "SOP_2m_Mixed_LP"),
        wenn(Wenn::DLTeilnehmer, menge(F::MultiSet, {1, 18, 21})),
        wenn(Wenn::NichtDLTeilnehmer, menge(F::MultiSet, {18, 21, 22})),
        feld(F::MultiName1, "Distrikt"), feld(F::MultiName2, "Prefix"),
        beide(2, rstart::DOK, "DOK / lfd.Nr"), preset(2, A::KopfDokOderNM),
        wenn(Wenn::KopfDokLeerUndNichtDL, {preset(2, ""), send(2, rstart::LfdNr)}),
        schalter(F::LfdNr000),
        dupe(CB::CallBandModeNurMeldung),
        menge(F::Drucken, {1, 2, 4, 5, 6, 9}),
        fuer({0, 1}, {baender({"80 m", "40 m"}), modes({"SSB"})}),
        fuer({2}, {baender({"80 m", "40 m"}), modes({"CW"})}),
        fuer({3}, {baender({"80 m", "40 m"}), modes({"CW", "SSB"})}),
        fuer({4}, {baender({"80 m", "40 m"}), modes({"CW", "SSB"}), schalter(F::SWLMode)}),
        fuer({5}, {baender({"2 m"}), modes({"CW", "SSB", "FM"}), dupe(CB::CallBand),
                   beide(2, rstart::LfdNr, "lfd.Nr."), preset(2, ""), beide(3, rstart::Loc6, "LOC"),
                   preset(3, A::KopfMloc), feld(F::MultiName1, ""), feld(F::MultiName2, ""),
                   menge(F::MultiSet, {}), menge(F::Drucken, {1, 2, 4, 5, 6, 13})}),
        schalter(F::NutzeZus),
    }));

    // Field 2 is captioned Kanton but uses the DOK kind and the A::KopfDok preset. When OdxPositiv
    // holds, a serial number is sent instead and the preset is cleared. Field 3 is declared only
    // as received, as a serial number. Categories 3, 4 and 7 allow CW, SSB and DIGITAL and report
    // MIXED. Categories 5, 6 and 7 are multi-op and get the hint text from a separate fuer. The
    // six bands come from kKw6.
    v.push_back(def(u'z', "Zorin Helvetia", {
        modul("Zorin Helvetia Version 2023-1.0", 2023),
        feld(F::CabName, "HELVETIA"),
        periode("29.04.2023", "30.04.2023", "13:00:00", "12:59:00"),
        feld(F::Druckcaption, A::TextJahr, "Helvetia-Contest "),
        kategorie(1, "Single operator, CW, high power  (SOAB-CW-HP)"),
        kategorie(2, "Single operator, SSB, high power  (SOAB-SSB-HP)"),
        kategorie(3, "Single operator, mixed, QRP  (SOAB-CW + SSB + Digital-QRP)"),
        kategorie(4, "Single operator, mixed, high power  (SOAB-CW + SSB + Digital-HP)"),
        kategorie(5, "Multi operator, CW, high power  (MOAB-CW-HP)"),
        kategorie(6, "Multi operator, SSB, high power  (MOAB-SSB-HP)"),
        kategorie(7, "Multi operator, mixed, high power  (MOAB-CW + SSB + Digital-HP)"),
        kategorie(8, "Single operator, CW, low power  (SOAB-CW-LP)"),
        kategorie(9, "Single operator, SSB, low power  (SOAB-SSB-LP)"),
        beide(2, rstart::DOK, "Kanton"), preset(2, A::KopfDok),
        wenn(Wenn::OdxPositiv, {send(2, rstart::LfdNr), preset(2, "")}),
        empf(3, rstart::LfdNr), caption(3, "lfd.Nr"),
        baender(kKw6),
        fuer({1, 2, 3, 4, 5, 6, 7, 8, 9}, feld(F::CabAssi, "NON-ASSISTED")),
        fuer({1}, {modes({"CW"}), cab("HIGH", "SINGLE-OP", "CW")}),
        fuer({2}, {modes({"SSB"}), cab("HIGH", "SINGLE-OP", "SSB")}),
        fuer({3}, {modes({"CW", "SSB", "DIGITAL"}), cab("QRP", "SINGLE-OP", "MIXED")}),
        fuer({4}, {modes({"CW", "SSB", "DIGITAL"}), cab("HIGH", "SINGLE-OP", "MIXED")}),
        fuer({5}, {modes({"CW"}), cab("HIGH", "MULTI-OP", "CW")}),
        fuer({6}, {modes({"SSB"}), cab("HIGH", "MULTI-OP", "SSB")}),
        fuer({7}, {modes({"CW", "SSB", "DIGITAL"}), cab("HIGH", "MULTI-OP", "MIXED")}),
        fuer({5, 6, 7}, feld(F::CabHinweis, kHinweisMultiOp)),
        fuer({8}, {modes({"CW"}), cab("LOW", "SINGLE-OP", "CW")}),
        fuer({9}, {modes({"SSB"}), cab("LOW", "SINGLE-OP", "SSB")}),
        menge(F::MultiSet, {2, 3, 4}), feld(F::MultiName1, "Kanton"), feld(F::MultiName2, "DXCC"),
        dupe(CB::CallBandModeNurMeldung),
        menge(F::Drucken, {1, 2, 4, 5, 6, 7, 8, 9, 10}),
        schalter(F::NutzeZus),
    }));

    // A numeric code. periode is given as four empty strings, so the entry fixes no dates or times
    // itself. The exchange uses the same Kanton steps as Helvetia but has no received third field.
    // Categories 0 and 1 are SSB high power. Category 3 uses mode DIGITAL but reports CabMode
    // MIXED, and categories 4 and 5 report power QRP. MultiSet holds only 4, named Kanton.
    v.push_back(def(16, "Zorin USKA Weihnacht", {
        modul("Zorin USKA Weihnacht Version 2022-1.0", 2022),
        feld(F::CabName, "WEIHNACHTSWETTBEWERB"),
        periode("", "", "", ""),
        feld(F::Druckcaption, A::TextJahr, "Weihnachtswettbewerb "),
        kategorie(1, "Single operator, SSB, high power  (SOAB-SSB-HP)"),
        kategorie(2, "Single operator, CW, high power  (SOAB-CW-HP)"),
        kategorie(3, "Single operator, Digital, high power (SOAB-Digital-HP)"),
        kategorie(4, "Single operator, SSB, QRP max.10W  (SOAB-SSB-QRP)"),
        kategorie(5, "Single operator, CW, QRP max.5 W  (SOAB-CW-QRP)"),
        beide(2, rstart::DOK, "Kanton"), preset(2, A::KopfDok),
        wenn(Wenn::OdxPositiv, {send(2, rstart::LfdNr), preset(2, "")}),
        baender({"80 m", "40 m"}),
        fuer({0, 1, 2, 3, 4, 5}, {feld(F::CabAssi, "NON-ASSISTED"), feld(F::CabOperator, "SINGLE-OP")}),
        fuer({0, 1}, {modes({"SSB"}), feld(F::CabPower, "HIGH"), feld(F::CabMode, "SSB")}),
        fuer({2}, {modes({"CW"}), feld(F::CabPower, "HIGH"), feld(F::CabMode, "CW")}),
        fuer({3}, {modes({"DIGITAL"}), feld(F::CabPower, "HIGH"), feld(F::CabMode, "MIXED")}),
        fuer({4}, {modes({"SSB"}), feld(F::CabPower, "QRP"), feld(F::CabMode, "SSB")}),
        fuer({5}, {modes({"CW"}), feld(F::CabPower, "QRP"), feld(F::CabMode, "CW")}),
        menge(F::MultiSet, {4}), feld(F::MultiName1, "Kanton"),
        dupe(CB::CallBandModeNurMeldung),
        menge(F::Drucken, {1, 2, 4, 5, 6, 7, 8, 9, 10}),
        schalter(F::NutzeZus),
    }));

    // The two categories stand for the two dates named in their titles. periode leaves the dates
    // empty and sets only 17:00:00 to 20:00:00. It is the only entry here whose dupe check uses
    // CallBegrenzungKeine. Field 2 is a member number preset by A::KopfOdxLoc, as in NAVAL. Field
    // 3 is free text captioned RIG, with A::StationsDatei as its preset.
    v.push_back(def(u'v', "Zorin MRR", {
        modul("Zorin MRR Version 2023-1.0", 2023),
        feld(F::CabName, "MRR"), feld(F::CabBand, "ALL"), feld(F::CabMode, "MIXED"),
        periode("", "", "17:00:00", "20:00:00"),
        feld(F::Druckcaption, "Military on the Air Aktivität der MRR"),
        kategorie(1, "01.März (1956: Gründung der NVA)"),
        kategorie(2, "12.November (1955: Gründung der Bundeswehr)"),
        modes({"SSB", "CW", "FM"}), baender({"10 m", "80 m", "160 m"}),
        beide(2, rstart::MitgliedNr, "MRR"), preset(2, A::KopfOdxLoc),
        beide(3, rstart::Frei, "RIG"), preset(3, A::StationsDatei),
        menge(F::MultiSet, {19}), feld(F::MultiName1, "MRR"), zahl(F::MultiPro, 1),
        dupe(CB::CallBegrenzungKeine),
        menge(F::Drucken, {1, 2, 4, 5, 6, 9}),
        schalter(F::NutzeZus),
    }));

    // Eight categories in two groups of four, STAYHOME and other stations, each ordered CW, SSB,
    // Digital, Mixed. The fuer blocks pair 1 with 5, 2 with 6, 3 with 7 and 4 with 8, and category
    // 0 follows the CW setting. Only categories 5–8 get multipliers ({2, 3, 10}, named DXCC and
    // Callmulti); the STAYHOME group has no MultiSet step. The mixed categories 4 and 8 keep the
    // default CabMode MIXED. Field 2 is free text captioned Alter, preset by A::OdxNullZwei.
    // NutzeZus is not switched on here.
    v.push_back(def(u'.', "Zorin COVID", {
        modul("Zorin COVID Version 2020-2.0", 2020),
        feld(F::CabName, "COVID-19 RADIO COMMUNICATION EVENT"), feld(F::CabAssi, "NON-ASSISTED"),
        feld(F::CabOperator, "SINGLE-OP"), feld(F::CabPower, "HIGH"), feld(F::CabMode, "MIXED"),
        feld(F::CabBand, "ALL"),
        periode("06.06.2020", "07.06.2020", "10:00:00", "09:59:00"),
        feld(F::Druckcaption, "STAYHOME Contest (COVID-19 RC-EVENT)"),
        kategorie(1, "STAYHOME-Station CW"),
        kategorie(2, "STAYHOME-Station SSB"),
        kategorie(3, "STAYHOME-Station Digital"),
        kategorie(4, "STAYHOME-Station Mixed"),
        kategorie(5, "andere Station CW"),
        kategorie(6, "andere Station SSB"),
        kategorie(7, "andere Station Digital"),
        kategorie(8, "andere Station Mixed"),
        baender(kKw5),
        beide(2, rstart::Frei, "Alter"), preset(2, A::OdxNullZwei),
        fuer({5, 6, 7, 8}, {feld(F::MultiName2, "DXCC"), feld(F::MultiName3, "Callmulti"), zahl(F::MultiPro, 1),
                            menge(F::MultiSet, {2, 3, 10})}),
        fuer({0, 1, 5}, {modes({"CW"}), feld(F::CabMode, "CW")}),
        fuer({2, 6}, {modes({"SSB"}), feld(F::CabMode, "SSB")}),
        fuer({3, 7}, {modes({"DIGITAL"}), feld(F::CabMode, "DIGITAL")}),
        fuer({4, 8}, modes({"CW", "SSB", "DIGITAL"})),
        dupe(CB::CallBandMode),
        menge(F::Drucken, {1, 2, 4, 5, 6, 7, 8, 9, 12}),
    }));

    // The vector holds the entries in push_back order, from 'e' at the front to '.' at the back.
    return v;
}

} // namespace contestdef
