/*
 * Helpers for the contest definition blocks: def turns a block of steps into a definition, cabStd
 * gives the usual Cabrillo fields, and the constants hold a multi-operator hint and the five- and
 * six-band short-wave lists.
 */
#pragma once
// Building blocks shared by the blocks of contest definitions (ContestDefs1..5.cpp).
#include "contest/ContestDefinitionen.h"

namespace contestdef::gemeinsam {

using namespace dsl;

inline ContestDefinition def(char16_t code, const QString& titel, Block b, bool englisch = false)
{
    ContestDefinition d;
    d.code = code;
    d.titel = titel;
    d.englisch = englisch;
    // The block's steps are moved out, so b is left without them.
    d.schritte = std::move(b.schritte);
    return d;
}

// Cabrillo defaults most contests share.
inline Block cabStd(const QString& name, const QString& power)
{
    return {feld(Feld::CabName, name), feld(Feld::CabAssi, "NON-ASSISTED"), feld(Feld::CabOperator, "SINGLE-OP"),
            feld(Feld::CabPower, power)};
}

inline const QString kHinweisMultiOp =
    QStringLiteral("Operator eintragen\r\nCATEGORY-TRANSMITTER festlegen, falls nicht ONE  >> ") +
    QStringLiteral(" (ONE,TWO,UNLIMITED)");

inline const QStringList kKw5 = {"80 m", "40 m", "20 m", "15 m", "10 m"};
inline const QStringList kKw6 = {"160 m", "80 m", "40 m", "20 m", "15 m", "10 m"};

} // namespace contestdef::gemeinsam
