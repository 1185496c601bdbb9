#pragma once
// The DXCC choice for a prefix that stands for several entities: by the QSO's DXCC, automatically when the
// candidates do not really differ, or by asking the user in the choice dialog.
#include <QString>
#include <functional>
#include <vector>

class TdbPrefix;

// One candidate as the dialog lists it (its place 1..30 among the rows of the prefix).
struct PrefArrayEl
{
    int Nr = 0;
    QString dxcc, Country, waz, itu, Bemerk;
};

// The dialog: lists the candidates and returns the Nr of the candidate the user took; 0 when the user
// cancelled or took no candidate (the list's header row is no candidate).
using DxccAuswahlForm = std::function<int(const QString& pref, const QString& call, const QString& name,
                                          const QString& qth, int datum, const std::vector<PrefArrayEl>& kandidaten)>;
void setDxccAuswahlForm(DxccAuswahlForm form);

// The candidates of a prefix at a date (at most 30), as the dialog shows them.
std::vector<PrefArrayEl> dxccKandidaten(const QString& pref, int datum);

// Decides the entity for dbPrefix's ambiguous prefix. True when a DXCC was assigned (dbPrefix holds the
// row); false when not (dbPrefix cleared, or left on the prefix's default row when no question may be asked).
bool AuswahlDXCC(TdbPrefix& dbPrefix, const QString& aCall, const QString& aName, bool alleKandidaten, int aDatum,
                 const QString& aDXCC, const QString& aQTH);
