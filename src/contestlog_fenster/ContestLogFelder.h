#pragma once
// The entry line of the contest log window as tables: its edits, its captions and the values beside them, with
// the units its rows and columns are laid out in. The window's construction makes its controls from them; the
// set-up passes place, colour and scale them by the same tables.
#include "contestlog/EntryFeld.h"
#include "contestlog_fenster/ContestLogStd.h"

#include <QLabel>
#include <QString>
#include <iterator>

namespace contestlogfenster {

inline constexpr int kSpalte = 8; // column unit of the entry line
inline constexpr int kZeile = 17; // row unit

// A label's text, set only when it changed.
inline void setzeText(QLabel* l, const QString& t)
{
    if (l && l->text() != t) l->setText(t);
}

using C = ContestLogControls;

// The entry edits: the field, the name the set-up data gives the edit, its length and whether it takes
// capitals only.
struct EditDef
{
    EntryFeld feld;
    const char* name;
    int maxLen;
    bool gross;
};
inline const EditDef kEdits[] = {{EntryFeld::eCall, "eCall", 14, true},   {EntryFeld::eCall2, "eCall2", 14, true},
                                 {EntryFeld::eRSTs1, "eRSTs1", 3, true},  {EntryFeld::eRSTs2, "eRSTs2", 10, true},
                                 {EntryFeld::eRSTs3, "eRSTs3", 10, true}, {EntryFeld::eRSTs4, "eRSTs4", 10, true},
                                 {EntryFeld::eRSTr1, "eRSTr1", 3, true},  {EntryFeld::eRSTr2, "eRSTr2", 21, true},
                                 {EntryFeld::eRSTr3, "eRSTr3", 21, true}, {EntryFeld::eRSTr4, "eRSTr4", 21, true},
                                 {EntryFeld::eFreq, "eFreq", 10, true},   {EntryFeld::eName, "eName", 25, false},
                                 {EntryFeld::eQTH, "eQTH", 25, false},    {EntryFeld::eDatum, "eDatumT", 10, true},
                                 {EntryFeld::eZeit, "ezeitT", 14, true},  {EntryFeld::emode, "emode", 6, true}};
static_assert(std::size(kEdits) == kEntryFelder);

// Caption labels and the edit each one leads to (Alt + its underlined character; Anzahl: none).
inline constexpr EntryFeld kKeinFeld = EntryFeld::Anzahl;
struct LabelDef
{
    QLabel* C::*label;
    const char* name;
    const char* text;
    EntryFeld feld;
};
inline const LabelDef kLabels[] = {{&C::leCall, "leCall", "&Call", EntryFeld::eCall},
                                   {&C::leCall2, "leCall2", "Call&2", EntryFeld::eCall2},
                                   {&C::lersts, "lersts", "RSTs", EntryFeld::eRSTs1},
                                   {&C::lerstr, "lerstr", "RSTr", EntryFeld::eRSTr1},
                                   {&C::leFreq, "leFreq", "&Freq.", EntryFeld::eFreq},
                                   {&C::leName, "leName", "&Name", EntryFeld::eName},
                                   {&C::leQTH, "leQTH", "&QTH", EntryFeld::eQTH},
                                   {&C::leMode1, "leMode1", "Mode", EntryFeld::emode},
                                   {&C::leBand1, "leBand1", "Band", kKeinFeld},
                                   {&C::leDatum, "leDatum", "&Datum", EntryFeld::eDatum},
                                   {&C::lezeit, "lezeit", "&UTC", EntryFeld::eZeit},
                                   {&C::leNummer, "leNummer", "Nr.", kKeinFeld},
                                   {&C::lRSTr2Name, "lRSTr2Name", "", EntryFeld::eRSTr2},
                                   {&C::lRSTr3Name, "lRSTr3Name", "", EntryFeld::eRSTr3},
                                   {&C::lRSTr4Name, "lRSTr4Name", "", EntryFeld::eRSTr4},
                                   {&C::lRSTs2Name_, "lRSTs2Name_", "", EntryFeld::eRSTs2},
                                   {&C::lrsts3Name_, "lrsts3Name_", "", EntryFeld::eRSTs3},
                                   {&C::lRSTs4Name_, "lRSTs4Name_", "", EntryFeld::eRSTs4},
                                   {&C::lRSTsName, "lRSTsName", "", kKeinFeld},
                                   {&C::lqsopartner, "lqsopartner", "QSO-Partner", kKeinFeld}};
// The values of the entry line: the read-only twins of the fields whose values are not typed (with the field
// they stand in for), and the values of the call check.
struct WertDef
{
    QLabel* C::*label;
    const char* name;
    EntryFeld feld;
};
inline const WertDef kWerte[] = {{&C::lRSTs1, "lRSTs1", EntryFeld::eRSTs1}, {&C::lRSTs2_, "lRSTs2_", EntryFeld::eRSTs2},
                                 {&C::lRSTr1, "lRSTr1", EntryFeld::eRSTr1}, {&C::lRSTr2_, "lRSTr2_", EntryFeld::eRSTr2},
                                 {&C::lrstr3, "lrstr3", EntryFeld::eRSTr3}, {&C::lrstr4, "lrstr4", EntryFeld::eRSTr4},
                                 {&C::lDatum, "lDatum", EntryFeld::eDatum}, {&C::lZeit, "lZeit", EntryFeld::eZeit},
                                 {&C::lMode, "lMode", kKeinFeld},           {&C::lband, "lband", kKeinFeld},
                                 {&C::lNummer, "lNummer", kKeinFeld},       {&C::lQSLs, "lQSLs", kKeinFeld},
                                 {&C::lbeam, "lbeam", kKeinFeld},           {&C::lqrb, "lqrb", kKeinFeld},
                                 {&C::leinmulti, "leinmulti", kKeinFeld},   {&C::lcallname, "lcallname", kKeinFeld},
                                 {&C::lDXCCLand, "lDXCCLand", kKeinFeld}};

// The exchange captions and the edits they stand above.
struct UeberDef
{
    QLabel* C::*cap;
    EntryFeld feld;
};
inline const UeberDef kUeber[] = {{&C::lRSTr2Name, EntryFeld::eRSTr2},  {&C::lRSTr3Name, EntryFeld::eRSTr3},
                                  {&C::lRSTr4Name, EntryFeld::eRSTr4},  {&C::lRSTs2Name_, EntryFeld::eRSTs2},
                                  {&C::lrsts3Name_, EntryFeld::eRSTs3}, {&C::lRSTs4Name_, EntryFeld::eRSTs4}};

} // namespace contestlogfenster
