// Contest definitions, third block (continued): the international contests #7 #17 #18 #2 #15 #5 #3 #4 #11.
#include "contest/ContestDefsGemeinsam.h"

namespace contestdef {

using namespace dsl;
using namespace gemeinsam;
using A = Ausdruck;
using F = Feld;
using CB = enumCallBegrenzung;

namespace {

// The hint texts shown after a Cabrillo file has been written.
const QString kCrLf = QStringLiteral("\r\n");
// Hint for categories whose power class the user must still set. It asks for CATEGORY-POWER unless
// it is HIGH and offers HIGH, LOW and QRP. The combined hints below join their instructions with
// kCrLf, so each instruction stands on its own line of the hint.
const QString kPower =
    QStringLiteral("CATEGORY-POWER festlegen, falls nicht HIGH  >> ") + QStringLiteral(" (HIGH,LOW,QRP)");
const QString kPowerBand =
    kPower + kCrLf + QStringLiteral("CATEGORY-BAND festlegen") + QStringLiteral(" (160M, 80M, 40M, 20M, 15M, 10M)");
// Hint asking for the operator list. It is used alone by IARU HF category 7, WWDX and WPX two- and
// multi-transmitter kinds, and EUDX categories 9 and 10.
const QString kOperator = QStringLiteral("Operator eintragen");
// This is the operator hint followed by a power line that offers only HIGH and LOW, without QRP.
// The multi-op single-TX kinds of WWDX and WPX use it.
const QString kOperatorPower = kOperator + kCrLf + QStringLiteral("CATEGORY-POWER festlegen, falls nicht HIGH  >> ") +
                               QStringLiteral(" (HIGH,LOW)");
// This is the operator hint plus a CATEGORY-TRANSMITTER line offering ONE, TWO and UNLIMITED.
// WAEDC uses it for its three multi-op categories, which set neither power nor transmitter
// themselves.
const QString kOperatorTransmitter = kOperator + kCrLf +
                                     QStringLiteral("CATEGORY-TRANSMITTER festlegen, falls nicht ONE  >> ") +
                                     QStringLiteral(" (ONE,TWO,UNLIMITED)");

// One kind of a Cabrillo contest: modes, operator, Cabrillo mode and hint.
Block art(int a, const QStringList& m, const QString& op, const QString& cabMode, const QString& hinweis)
{
    // Starts the block with the three steps every kind has: the mode list from m, the Cabrillo
    // operator and the Cabrillo mode.
    Block b{modes(m), feld(F::CabOperator, op), feld(F::CabMode, cabMode)};
    // An empty hint adds no CabHinweis step at all, rather than an empty one. IARU HF category 8
    // passes {} and so gets no hint.
    if (!hinweis.isEmpty()) b.schritte.push_back(feld(F::CabHinweis, hinweis));
    // Kind 1 is also placed under index 0, just as the explicit fuer({0, 1}, ...) lists of the
    // other contests do. Index 0 therefore carries the same settings as the first category, while
    // every other kind goes only to its own number. For example, art(3, ...) yields fuer({3}, b).
    return a == 1 ? fuer({0, 1}, b) : fuer({a}, b);
}

} // namespace

// Returns this block's definitions in a fixed order: 7, 17, 18, 2, 15, 5, 3, 4, 11. With nur == 0
// all nine are built, with a code of this block only that one, and with any other code the vector
// comes back empty. The shared pieces mgm, wwdx, wpx and alle3 are assembled before their nimm
// test, so they are built whatever nur is.
std::vector<ContestDefinition> definitionenBlock5(char16_t nur)
{
    // Starts empty and only grows by push_back, one definition per contest that passes nimm.
    std::vector<ContestDefinition> v;
    // Filter for each contest: 0 acts as a wildcard, and any other value must equal the contest
    // code exactly.
    const auto nimm = [nur](char16_t code) { return nur == 0 || nur == code; };

    // IARU HF has eight categories. The art steps for kinds 1–3 and 4–6 are identical (SSB, CW,
    // mixed, all SINGLE-OP with the power hint), so these pairs differ only in their category
    // names. Only kind 7 is MULTI-OP with the operator hint, and kind 8 is SINGLE-OP MIXED with no
    // hint. Column 2 is received as rstart::MitgliedNr, sent free and preset from A::KopfDok, and
    // its caption "ITU/HQ" matches MultiName1. Duplicates are checked with CB::CallBandMode.
    if (nimm(7))
        v.push_back(def(7, "Zorin IARU",
                        {
                            modul("Zorin IARU Version 2023-1.0", 2023),
                            feld(F::CabName, "IARU HF World Championship"),
                            feld(F::CabBand, "ALL"),
                            feld(F::CabAssi, "NON-ASSISTED"),
                            periode("08.07.2023", "09.07.2023", "12:00:00", "11:59:00"),
                            feld(F::Druckcaption, A::TextJahr, "IARU-Contest "),
                            kategorie(1, "Single operator, Phone", "SingleOP_Phone"),
                            kategorie(2, "Single operator, CW", "SingleOP_CW"),
                            kategorie(3, "Single operator, Mixed", "SingleOP_Mixed"),
                            kategorie(4, "Single OP unlimeted, Phone", "SingleOP_unlimeted_Phone"),
                            kategorie(5, "Single OP unlimeted, CW", "SingleOP_unlimeted_CW"),
                            kategorie(6, "Single OP unlimeted, Mixed", "SingleOP_unlimeted_Mixed"),
                            kategorie(7, "Multi Operator", "Multi Operator"),
                            kategorie(8, "IARU Member Society HQ Station", "IARU Member Society HQ Station"),
                            empf(2, rstart::MitgliedNr),
                            send(2, rstart::Frei),
                            caption(2, "ITU/HQ"),
                            preset(2, A::KopfDok),
                            baender(kKw6),
                            art(1, {"SSB"}, "SINGLE-OP", "SSB", kPower),
                            art(2, {"CW"}, "SINGLE-OP", "CW", kPower),
                            art(3, {"CW", "SSB"}, "SINGLE-OP", "MIXED", kPower),
                            art(4, {"SSB"}, "SINGLE-OP", "SSB", kPower),
                            art(5, {"CW"}, "SINGLE-OP", "CW", kPower),
                            art(6, {"CW", "SSB"}, "SINGLE-OP", "MIXED", kPower),
                            art(7, {"CW", "SSB"}, "MULTI-OP", "MIXED", kOperator),
                            art(8, {"CW", "SSB"}, "SINGLE-OP", "MIXED", {}),
                            menge(F::MultiSet, {19}),
                            feld(F::MultiName1, "ITU/HQ"),
                            dupe(CB::CallBandMode),
                            menge(F::Drucken, {1, 2, 4, 5, 6, 7, 8, 9, 10}),
                            schalter(F::NutzeZus),
                        }));

    // The MGM categories of the 50/70 MHz contest log a four-character locator and only the ADIF file.
    const Block mgm{beide(2, rstart::Loc4),  caption(2, ""), preset(2, A::EigLoc4),
                    beide(3, rstart::Keine), preset(3, ""),  menge(F::Drucken, {4})};
    // In the IARU 50/70 MHz contest, categories 1–6 are on 6 m, 7–10 on 4 m, and index 0 goes with
    // the 6 m group. Each category collects its settings from several overlapping fuer lists
    // instead of one block. For example, category 6 ("50MHz 6H-MGM") is in the mgm list, the 50
    // MHz list, the MGM mode list, the SINGLE-OP list and the 6-HOURS list. The 6H categories 3
    // and 6 are single-op, and the 4 m group has no 6H class. Power LOW and Cabrillo mode MIXED
    // are set once for all categories.
    if (nimm(17))
        v.push_back(def(17, "Zorin IARU 50/70 MHz",
                        {
                            modul("Zorin IARU 5070 Version 2023-3.0", 2023),
                            feld(F::CabPower, "LOW"),
                            feld(F::CabAssi, "NON-ASSISTED"),
                            feld(F::CabMode, "MIXED"),
                            periode("17.06.2023", "18.06.2023", "14:00:00", "14:00:00"),
                            feld(F::Druckcaption, A::TextJahr, "IARU-Contest "),
                            kategorie(1, "50MHz SO CW/SSB", "SO_CWSSB"),
                            kategorie(2, "50MHz MO CW/SSB", "MO_CWSSB"),
                            kategorie(3, "50MHz 6H CW/SSB", "6H_CWSSB"),
                            kategorie(4, "50MHz SO-MGM", "SO_MGM"),
                            kategorie(5, "50MHz MO-MGM", "MO_MGM"),
                            kategorie(6, "50MHz 6H-MGM", "6H_MGM"),
                            kategorie(7, "70MHz SO CW/SSB", "SO_CWSSB"),
                            kategorie(8, "70MHz MO CW/SSB", "MO_CWSSB"),
                            kategorie(9, "70MHz SO-MGM", "SO_MGM"),
                            kategorie(10, "70MHz MO-MGM", "MO_MGM"),
                            menge(F::MultiSet, {}),
                            feld(F::MultiName1, ""),
                            menge(F::Drucken, {1, 2, 4, 5, 6, 7, 8, 10, 13}),
                            beide(2, rstart::LfdNr, "lfd.Nr"),
                            beide(3, rstart::Loc6, "LOC"),
                            preset(3, A::EigLoc),
                            fuer({4, 5, 6, 9, 10}, mgm),
                            fuer({0, 1, 2, 3, 4, 5, 6}, {feld(F::CabName, "IARU-Region-1 50 MHz"), baender({"6 m"})}),
                            fuer({7, 8, 9, 10}, {feld(F::CabName, "IARU-Region-1 70 MHz"), baender({"4 m"})}),
                            fuer({0, 1, 2, 3, 7, 8}, modes({"CW", "SSB"})),
                            fuer({4, 5, 6, 9, 10}, modes({"MGM"})),
                            fuer({0, 1, 3, 4, 6, 7, 9}, feld(F::CabOperator, "SINGLE-OP")),
                            fuer({2, 5, 8, 10}, feld(F::CabOperator, "MULTI-OP")),
                            fuer({3, 6}, feld(F::CabTime, "6-HOURS")),
                            dupe(CB::CallBandNurMeldung),
                            schalter(F::NutzeZus),
                            // Taken from the first band at the very end, also when no band was set.
                            feld(F::CabBand, A::CabBandErstesBand),
                        }));

    // IARU 2 m is a single band with three modes and has no fuer blocks or Cabrillo fields at all,
    // so all three categories share one setup. Column 2 uses rstart::LfdNr, and column 3 uses
    // rstart::Loc6 with caption "LOC", preset from A::EigLoc. Multipliers are switched off by an
    // empty MultiSet and blank names 1–3.
    if (nimm(18))
        v.push_back(def(18, "Zorin IARU 2m",
                        {
                            modul("Zorin IARU 2m Version 2023-2.0", 2023),
                            periode("02.09.2023", "03.09.2023", "14:00", "14:00"),
                            feld(F::Druckcaption, A::TextJahr, "IARU-Contest "),
                            kategorie(1, "Single Operator", "SO"),
                            kategorie(2, "Multi Operator", "MO"),
                            kategorie(3, "Checklog", "Checklog"),
                            modes({"SSB", "CW", "FM"}),
                            baender({"2 m"}),
                            beide(2, rstart::LfdNr),
                            beide(3, rstart::Loc6, "LOC"),
                            preset(3, A::EigLoc),
                            menge(F::MultiSet, {}),
                            feld(F::MultiName1, ""),
                            feld(F::MultiName2, ""),
                            feld(F::MultiName3, ""),
                            dupe(CB::CallBandNurMeldung),
                            menge(F::Drucken, {1, 2, 4, 5, 6, 7, 10, 13}),
                        }));

    // Shared CQ-WWDX base. Categories 1–7 are SSB and 8–14 repeat the same seven classes in CW, so
    // each CW category number is its SSB counterpart plus 7. The loop below appends the per-kind
    // Cabrillo settings, and the multiplier, dupe and print settings are added only in the def
    // call.
    Block wwdx{
        modul("Zorin WWDX Version 2023-1.0", 2023),
        feld(F::CabName, "CQ-WWDX"),
        feld(F::CabBand, "ALL"),
        periode("28.10.2023", "29.10.2023", "00:00:00", "23:59:59"),
        feld(F::Druckcaption, A::TextJahr, "WWDX-Contest "),
        kategorie(1, "SingleOP, All band, SSB", "SingleOP_All_band_SSB"),
        kategorie(2, "SingleOP, Single band, SSB", "SingleOP_Single_band_SSB"),
        kategorie(3, "SingleOP Assisted, All band, SSB", "SingleOP_Assisted_All_band_SSB"),
        kategorie(4, "SingleOP Assisted, Single band, SSB", "SingleOP_Assisted_Single_band_SSB"),
        kategorie(5, "MultiOP Single TX, SSB", "MultiOP_Single_TX_SSB"),
        kategorie(6, "MultiOP Two TX, SSB", "MultiOP_Two_TX_SSB"),
        kategorie(7, "MultiOP Multi TX, SSB", "MultiOP_Multi_TX_SSB"),
        kategorie(8, "SingleOP, All band, CW", "SingleOP_All_band_CW"),
        kategorie(9, "SingleOP, Single band, CW", "SingleOP_Single_band_CW"),
        kategorie(10, "SingleOP Assisted, All band, CW", "SingleOP_Assisted_All_band_CW"),
        kategorie(11, "SingleOP Assisted, Single band, CW", "SingleOP_Assisted_Single_band_CW"),
        kategorie(12, "MultiOP Single TX, CW", "MultiOP_Single_TX_CW"),
        kategorie(13, "MultiOP Two TX, CW", "MultiOP_Two_TX_CW"),
        kategorie(14, "MultiOP Multi TX, CW", "MultiOP_Multi_TX_CW"),
        empf(2, rstart::ClubNr),
        send(2, rstart::Frei),
        caption(2, "CQ-Zone"),
        preset(2, A::KopfDok),
        baender(kKw6),
    };
    // Runs twice, with cw = 0 for SSB and cw = 7 for CW. The step of 7 is the gap between the two
    // halves of the category list and must change with it.
    for (int cw = 0; cw <= 7; cw += 7) {
        // Mode text for this pass, used both as the mode list and as the Cabrillo mode.
        const QString m = cw ? QStringLiteral("CW") : QStringLiteral("SSB");
        // Maps a kind 1–7 to its category number in the current pass. For example, kind 3 in the
        // CW pass becomes 10, "SingleOP Assisted, All band, CW".
        const auto k = [cw](int a) { return a + cw; };
        const auto fuerArt = [&](int a, Block b) { return a == 1 && cw == 0 ? fuer({0, 1}, b) : fuer({k(a)}, b); };
        wwdx = Block{
            wwdx,
            fuerArt(1, {modes({m}), feld(F::CabMode, m), feld(F::CabAssi, "NON-ASSISTED"),
                        feld(F::CabOperator, "SINGLE-OP"), feld(F::CabHinweis, kPower)}),
            fuerArt(2, {modes({m}), feld(F::CabMode, m), feld(F::CabAssi, "NON-ASSISTED"),
                        feld(F::CabOperator, "SINGLE-OP"), feld(F::CabBand, "???"), feld(F::CabHinweis, kPowerBand)}),
            fuerArt(3, {modes({m}), feld(F::CabMode, m), feld(F::CabAssi, "ASSISTED"),
                        feld(F::CabOperator, "SINGLE-OP"), feld(F::CabHinweis, kPower)}),
            fuerArt(4, {modes({m}), feld(F::CabMode, m), feld(F::CabAssi, "ASSISTED"),
                        feld(F::CabOperator, "SINGLE-OP"), feld(F::CabBand, "???"), feld(F::CabHinweis, kPowerBand)}),
            fuerArt(5, {modes({m}), feld(F::CabMode, m), feld(F::CabAssi, "NON-ASSISTED"),
                        feld(F::CabOperator, "MULTI-OP"), feld(F::CabHinweis, kOperatorPower)}),
            fuerArt(6,
                    {modes({m}), feld(F::CabMode, m), feld(F::CabAssi, "NON-ASSISTED"),
                     feld(F::CabOperator, "MULTI-OP"), feld(F::CabTransmitter, "TWO"), feld(F::CabHinweis, kOperator)}),
            fuerArt(7, {modes({m}), feld(F::CabMode, m), feld(F::CabAssi, "NON-ASSISTED"),
                        feld(F::CabOperator, "MULTI-OP"), feld(F::CabTransmitter, "UNLIMITED"),
                        feld(F::CabHinweis, kOperator)})};
    }
    // The WWDX definition is the accumulated wwdx block plus CQ-zone and DXCC multipliers.
    // Duplicates are checked with CB::CallBand, not the CallBandMode that IARU HF and EUDX use.
    if (nimm(2))
        v.push_back(def(2, "Zorin WWDX",
                        {
                            wwdx,
                            menge(F::MultiSet, {2, 3, 14, 16}),
                            feld(F::MultiName1, "CQ-Zone"),
                            feld(F::MultiName2, "DXCC"),
                            dupe(CB::CallBand),
                            menge(F::Drucken, {1, 2, 4, 5, 6, 7, 8, 9, 10}),
                            schalter(F::NutzeZus),
                        }));

    // ARRL 10 m has one band, so CabBand comes from A::CabBandErstesBand and no category needs a
    // band hint. One hint covers operator, transmitter and power for every category. Column 2 is
    // sent free and preset from A::KopfDok, and the wenn step adds send(2, rstart::LfdNr) only
    // under Wenn::KopfDokLeer. Category 1 (with index 0) logs SSB and CW as MIXED, 2 only SSB and
    // 3 only CW. MultiPro is 2 here, against 1 for WPX.
    if (nimm(15))
        v.push_back(
            def(15, "Zorin ARRL 10m",
                {
                    modul("Zorin ARRL10m ARRL 10m Contest Version 2.0", 2022),
                    feld(F::CabName, "ARRL-10"),
                    feld(F::CabAssi, "NON-ASSISTED"),
                    feld(F::CabOperator, "SINGLE-OP"),
                    feld(F::CabPower, "HIGH"),
                    feld(F::CabHinweis, QStringLiteral("Operator eintragen, falls Multi-OP") + kCrLf +
                                            QStringLiteral("CATEGORY-TRANSMITTER festlegen, falls nicht ONE  >> ") +
                                            QStringLiteral(" (ONE,TWO,UNLIMITED)") + kCrLf + kPower),
                    periode("10.12.2022", "11.12.2022", "00:00:00", "23:59:00"),
                    feld(F::Druckcaption, A::TextJahr, "ARRL 10m "),
                    kategorie(1, "Mixed"),
                    kategorie(2, "Fone"),
                    kategorie(3, "CW"),
                    baender({"10 m"}),
                    feld(F::CabBand, A::CabBandErstesBand),
                    empf(2, rstart::ClubNr),
                    caption(2, "State,ITU,Nr"),
                    send(2, rstart::Frei),
                    preset(2, A::KopfDok),
                    wenn(Wenn::KopfDokLeer, send(2, rstart::LfdNr)),
                    fuer({0, 1}, {modes({"SSB", "CW"}), feld(F::CabMode, "MIXED")}),
                    fuer({2}, {modes({"SSB"}), feld(F::CabMode, "SSB")}),
                    fuer({3}, {modes({"CW"}), feld(F::CabMode, "CW")}),
                    menge(F::MultiSet, {2, 3, 16}),
                    feld(F::MultiName1, "State-Multi"),
                    zahl(F::MultiPro, 2),
                    dupe(CB::CallBandMode),
                    menge(F::Drucken, {4, 5, 6, 9}),
                    schalter(F::NutzeZus),
                }));

    // Shared CQ-WPX base. Categories 1–5 are SSB and 6–10 repeat the same five classes in CW, an
    // offset of 5. Column 2 is one rstart::LfdNr field captioned "Nr", preset from A::KopfDok.
    // There are no assisted classes, so the base writes NON-ASSISTED once.
    Block wpx{
        modul("Zorin WPX Version 2023-1.0", 2023),
        feld(F::CabName, "CQ-WPX"),
        feld(F::CabBand, "ALL"),
        feld(F::CabAssi, "NON-ASSISTED"),
        periode("25.03.2023", "26.03.2023", "00:00:00", "23:59:59"),
        feld(F::Druckcaption, A::TextJahr, "WPX-Contest "),
        kategorie(1, "SingleOP, All band, SSB", "SingleOP_All_band_SSB"),
        kategorie(2, "SingleOP, Single band, SSB", "SingleOP_Single_band_SSB"),
        kategorie(3, "MultiOP Single TX, SSB", "MultiOP_Single_TX_SSB"),
        kategorie(4, "MultiOP Two TX, SSB", "MultiOP_Two_TX_SSB"),
        kategorie(5, "MultiOP Multi TX, SSB", "MultiOP_Multi_TX_SSB"),
        kategorie(6, "SingleOP, All band, CW", "SingleOP_All_band_CW"),
        kategorie(7, "SingleOP, Single band, CW", "SingleOP_Single_band_CW"),
        kategorie(8, "MultiOP Single TX, CW", "MultiOP_Single_TX_CW"),
        kategorie(9, "MultiOP Two TX, CW", "MultiOP_Two_TX_CW"),
        kategorie(10, "MultiOP Multi TX, CW", "MultiOP_Multi_TX_CW"),
        beide(2, rstart::LfdNr, "Nr"),
        preset(2, A::KopfDok),
        baender(kKw6),
    };
    // Two passes again, cw = 0 and cw = 5, the step matching the five SSB categories.
    for (int cw = 0; cw <= 5; cw += 5) {
        const QString m = cw ? QStringLiteral("CW") : QStringLiteral("SSB");
        // The WPX Cabrillo name carries the mode, so each pass writes it after the base's plain
        // "CQ-WPX".
        const QString name = cw ? QStringLiteral("CQ-WPX CW") : QStringLiteral("CQ-WPX SSB");
        // Same mapping as in WWDX, with the shift written inline. For example, fuerArt(4, ...) in
        // the CW pass gives fuer({9}, ...), "MultiOP Two TX, CW".
        const auto fuerArt = [&](int a, Block b) { return a == 1 && cw == 0 ? fuer({0, 1}, b) : fuer({a + cw}, b); };
        // Name, mode list and Cabrillo mode shared by every kind in this pass, nested into each of
        // the five blocks.
        const Block basis{feld(F::CabName, name), modes({m}), feld(F::CabMode, m)};
        wpx = Block{wpx,
                    fuerArt(1, {basis, feld(F::CabOperator, "SINGLE-OP"), feld(F::CabHinweis, kPower)}),
                    fuerArt(2, {basis, feld(F::CabOperator, "SINGLE-OP"), feld(F::CabBand, "???"),
                                feld(F::CabHinweis, kPowerBand)}),
                    fuerArt(3, {basis, feld(F::CabOperator, "MULTI-OP"), feld(F::CabHinweis, kOperatorPower)}),
                    fuerArt(4, {basis, feld(F::CabOperator, "MULTI-OP"), feld(F::CabTransmitter, "TWO"),
                                feld(F::CabHinweis, kOperator)}),
                    fuerArt(5, {basis, feld(F::CabOperator, "MULTI-OP"), feld(F::CabTransmitter, "UNLIMITED"),
                                feld(F::CabHinweis, kOperator)})};
    }
    // The WPX definition is the accumulated wpx block, followed by the fuer({9, 10}) column-2
    // step, which comes after the base's beide(2, rstart::LfdNr, "Nr"). The prefix multiplier uses
    // MultiSet {1} with MultiPro 1.
    if (nimm(5))
        v.push_back(def(5, "Zorin WPX",
                        {
                            wpx,
                            // The CW multi-transmitter categories count their serial numbers per band.
                            fuer({9, 10}, beide(2, rstart::LfdNrBand)),
                            menge(F::MultiSet, {1}),
                            feld(F::MultiName1, "Prefix"),
                            zahl(F::MultiPro, 1),
                            dupe(CB::CallBand),
                            menge(F::Drucken, {1, 2, 4, 5, 6, 7, 8, 9, 10}),
                            schalter(F::NutzeZus),
                        }));

    // WAEDC leaves both dates empty, so only the start and end times are given. Categories come in
    // threes (low, high, multi) for CW 1–3, SSB 4–6 and RTTY 7–9, on kKw5. The RTTY categories use
    // the mode list "DIGITAL" but write Cabrillo mode RTTY. Single-op categories fix the power,
    // while multi-op categories set none and show the operator-and-transmitter hint instead.
    if (nimm(3))
        v.push_back(
            def(3, "Zorin WAEDC",
                {
                    modul("Zorin WAEDC Version 2023-2.0", 2023),
                    feld(F::CabName, "WAEDC"),
                    feld(F::CabBand, "ALL"),
                    feld(F::CabAssi, "NON-ASSISTED"),
                    periode("", "", "00:00:00", "23:59:59"),
                    feld(F::Druckcaption, A::TextJahr, "WAEDC-Contest "),
                    kategorie(1, "Single-OP LOW, CW", "SingleOP_Low_CW"),
                    kategorie(2, "Single-OP HIGH, CW", "SingleOP_High_CW"),
                    kategorie(3, "Multi-OP, CW", "MultiOP_CW"),
                    kategorie(4, "Single-OP LOW, SSB", "SingleOP_Low_SSB"),
                    kategorie(5, "Single-OP HIGH, SSB", "SingleOP_High_SSB"),
                    kategorie(6, "Multi-OP, SSB", "MultiOP_SSB"),
                    kategorie(7, "Single-OP LOW, RTTY", "SingleOP_Low_RTTY"),
                    kategorie(8, "Single-OP HIGH, RTTY", "SingleOP_High_RTTY"),
                    kategorie(9, "Multi-OP, RTTY", "MultiOP_RTTY"),
                    // A station inside Europe counts the countries outside it, every other station the WAE countries.
                    wenn(Wenn::OdxLocEU, {menge(F::MultiSet, {2, 23}), feld(F::MultiName1, "DXCC")}),
                    wenn(Wenn::OdxLocNichtEU, {menge(F::MultiSet, {2, 3, 9, 14}), feld(F::MultiName1, "WAE")}),
                    beide(2, rstart::LfdNr, "Nr"),
                    baender(kKw5),
                    fuer({0, 1}, {modes({"CW"}), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "CW"),
                                  feld(F::CabPower, "LOW")}),
                    fuer({2}, {modes({"CW"}), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "CW"),
                               feld(F::CabPower, "HIGH")}),
                    fuer({3}, {modes({"CW"}), feld(F::CabOperator, "MULTI-OP"), feld(F::CabMode, "CW"),
                               feld(F::CabHinweis, kOperatorTransmitter)}),
                    fuer({4}, {modes({"SSB"}), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "SSB"),
                               feld(F::CabPower, "LOW")}),
                    fuer({5}, {modes({"SSB"}), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "SSB"),
                               feld(F::CabPower, "HIGH")}),
                    fuer({6}, {modes({"SSB"}), feld(F::CabOperator, "MULTI-OP"), feld(F::CabMode, "SSB"),
                               feld(F::CabHinweis, kOperatorTransmitter)}),
                    fuer({7}, {modes({"DIGITAL"}), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "RTTY"),
                               feld(F::CabPower, "LOW")}),
                    fuer({8}, {modes({"DIGITAL"}), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "RTTY"),
                               feld(F::CabPower, "HIGH")}),
                    fuer({9}, {modes({"DIGITAL"}), feld(F::CabOperator, "MULTI-OP"), feld(F::CabMode, "RTTY"),
                               feld(F::CabHinweis, kOperatorTransmitter)}),
                    dupe(CB::CallBand),
                    menge(F::Drucken, {1, 2, 4, 5, 6, 7, 8, 9, 10}),
                    schalter(F::NutzeZus),
                }));

    // Mode list shared by the EUDX categories that allow every mode.
    const QStringList alle3 = {"CW", "SSB", "FM"};
    if (nimm(4))
        v.push_back(def(4, "Zorin EUDX",
                        {
                            modul("Zorin EUDX Version 2021-1.0", 2021),
                            feld(F::CabName, "EUDX"),
                            feld(F::CabBand, "ALL"),
                            feld(F::CabAssi, "NON-ASSISTED"),
                            periode("06.02.2021", "07.02.2021", "18:00:00", "18:00:00"),
                            feld(F::Druckcaption, A::TextJahr, "EUDX-Contest "),
                            kategorie(1, "SingleOP, All band, Mixed, HP", "SingleOP_All_band_Mixed_HP"),
                            kategorie(2, "SingleOP, All band, Mixed, LP", "SingleOP_All_band_Mixed_LP"),
                            kategorie(3, "SingleOP, All band, Mixed, QRP", "SingleOP_All_band_Mixed_QRP"),
                            kategorie(4, "SingleOP, All band, CW", "SingleOP_All_band_CW"),
                            kategorie(5, "SingleOP, All band, CW, LP", "SingleOP_All_band_CW_LP"),
                            kategorie(6, "SingleOP, All band, SSB", "SingleOP_All_band_SSB"),
                            kategorie(7, "SingleOP, All band, SSB, LP", "SingleOP_All_band_SSB_LP"),
                            kategorie(8, "SingleOP, Single band, Mixed", "SingleOP_Single_band_Mixed"),
                            kategorie(9, "MOST - MultiOP", "MOST_MultiOP"),
                            kategorie(10, "M/M - MultiOP", "M_M_MultiOP"),
                            empf(2, rstart::MitgliedNr),
                            send(2, rstart::Frei),
                            caption(2, "EUR"),
                            preset(2, A::KopfDok),
                            baender(kKw6),
                            fuer({0, 1}, {modes(alle3), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "MIXED"),
                                          feld(F::CabPower, "HIGH")}),
                            fuer({2}, {modes(alle3), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "MIXED"),
                                       feld(F::CabPower, "LOW")}),
                            fuer({3}, {modes(alle3), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "MIXED"),
                                       feld(F::CabPower, "QRP")}),
                            fuer({4}, {modes({"CW"}), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "CW"),
                                       feld(F::CabPower, "HIGH")}),
                            fuer({5}, {modes({"CW"}), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "CW"),
                                       feld(F::CabPower, "LOW")}),
                            fuer({6}, {modes({"SSB"}), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "SSB"),
                                       feld(F::CabPower, "HIGH")}),
                            fuer({7}, {modes({"SSB"}), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "SSB"),
                                       feld(F::CabPower, "LOW")}),
                            fuer({8}, {modes(alle3), feld(F::CabOperator, "SINGLE-OP"), feld(F::CabMode, "MIXED"),
                                       feld(F::CabPower, "HIGH"), feld(F::CabBand, "???"),
                                       feld(F::CabHinweis, QStringLiteral("CATEGORY-BAND festlegen") +
                                                               QStringLiteral(" (160M, 80M, 40M, 20M)"))}),
                            fuer({9}, {modes(alle3), feld(F::CabOperator, "MULTI-OP"), feld(F::CabMode, "MIXED"),
                                       feld(F::CabPower, "HIGH"), feld(F::CabHinweis, kOperator)}),
                            fuer({10}, {modes(alle3), feld(F::CabOperator, "MULTI-OP"), feld(F::CabMode, "MIXED"),
                                        feld(F::CabPower, "HIGH"), feld(F::CabTransmitter, "UNLIMITED"),
                                        feld(F::CabHinweis, kOperator)}),
                            menge(F::MultiSet, {2, 3, 19}),
                            feld(F::MultiName1, "EUR"),
                            feld(F::MultiName2, "DXCC"),
                            dupe(CB::CallBandMode),
                            menge(F::Drucken, {1, 2, 4, 5, 6, 7, 8, 9, 10}),
                            schalter(F::NutzeZus),
                        }));

    // YOTA sets defaults for all categories first: SINGLE-OP, HIGH, MIXED, band ALL and an empty
    // CabTime. After that, category 5 gets "6-HOURS" and category 6 MULTI-OP, and category 7
    // switches on F::SWLMode. Column 2, captioned "Alter", uses rstart::PLZ with preset
    // A::Odx99OderDez and shares its name with the only multiplier set {15}. No category has its
    // own modes or bands, so all log SSB and CW on kKw5.
    if (nimm(11))
        v.push_back(def(11, "Zorin YOTA",
                        {
                            modul("Zorin YOTA Youngsters On The Air 2023 Version 2.0", 2023),
                            feld(F::CabName, "YOTA"),
                            feld(F::CabAssi, "NON-ASSISTED"),
                            feld(F::CabOperator, "SINGLE-OP"),
                            feld(F::CabPower, "HIGH"),
                            feld(F::CabMode, "MIXED"),
                            feld(F::CabBand, "ALL"),
                            feld(F::CabTime, ""),
                            fuer({5}, feld(F::CabTime, "6-HOURS")),
                            fuer({6}, feld(F::CabOperator, "MULTI-OP")),
                            periode("22.07.2023", "22.07.2023", "08:00:00", "20:00:00"),
                            feld(F::Druckcaption, A::TextJahr, "Youngsters On The Air "),
                            kategorie(1, " a.Single OP 3 Bands (open)", "Klasse A"),
                            kategorie(2, "b.Single OP 3 Bands (YOTA)", "Klasse B"),
                            kategorie(3, "c.Single OP All Bands (open)", "Klasse C"),
                            kategorie(4, "d.Single OP All Bands (YOTA)", "Klasse D"),
                            kategorie(5, "e.Single OP All Bands 6 hours", "Klasse E"),
                            kategorie(6, "f.Multi OP Single Transmitter", "Klasse F"),
                            kategorie(7, "g.SWL All Bands Mixed", "Klasse G"),
                            kategorie(8, "h.Station sponsors", "Klasse H"),
                            modes({"SSB", "CW"}),
                            baender(kKw5),
                            beide(2, rstart::PLZ, "Alter"),
                            preset(2, A::Odx99OderDez),
                            fuer({7}, schalter(F::SWLMode)),
                            menge(F::MultiSet, {15}),
                            feld(F::MultiName1, "Alter"),
                            dupe(CB::CallBandMode),
                            menge(F::Drucken, {4, 5, 6, 9}),
                        }));

    // Definitions appear in the order of the code above, not sorted by contest code.
    return v;
}

} // namespace contestdef
