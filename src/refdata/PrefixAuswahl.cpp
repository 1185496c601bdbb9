/*
 * Decides which DXCC entity a prefix row stands for when one prefix has several candidate rows.
 * AuswahlDXCC first tries a DXCC given by the caller, then collects the candidates with
 * dxccKandidaten and decides by how many really differ. With none the prefix is cleared, one is
 * taken silently, and several are put to the dialog set through setDxccAuswahlForm. nimmKandidat
 * walks the rows in the same order as dxccKandidaten, so a list number leads back to the same row.
 */
#include "refdata/PrefixAuswahl.h"

#include "refdata/PrefixDates.h"
#include "refdata/Prefixe.h"
#include "refdata/dbPrefix.h"

namespace {

DxccAuswahlForm& formSlot()
{
    // Holds the dialog callback, which stays empty until setDxccAuswahlForm sets it; an empty
    // callback means no question can be asked.
    static DxccAuswahlForm f;
    return f;
}

QString pad6(const QString& s)
{
    // Cuts or pads to six characters, so 'DL' and 'DL    ' compare equal.
    return s.left(6).leftJustified(6, QLatin1Char(' '));
}

// Puts dbPrefix on the row at place nr (1-based, menu mark "1" on) resolved for the date.
bool nimmKandidat(TdbPrefix& dbPrefix, const QString& p, int nr, int datum)
{
    // Uses the same search and the same 30-row limit as dxccKandidaten, so place nr reaches the
    // row listed under that number. Returns false when the prefix has fewer rows.
    TdbPrefix walk(dbPrefix.GetTyp() == ePrefixAll ? ePrefixAll : ePrefix);
    int i = 0;
    for (bool ok = walk.SearchPrefixMenue(p, QStringLiteral("1"), eDBLimitAll); ok && walk.Prefix() == p && i < 30;
         ok = walk.Naechste()) {
        if (++i == nr) {
            // The row is resolved for the date in a copy, and only its record is put into
            // dbPrefix.
            TdbPrefix row(ePrefix);
            row.SetRecPrefix(walk.GetRecPrefix());
            row.GetPref(datum);
            dbPrefix.SetRecPrefix(row.GetRecPrefix());
            return true;
        }
    }
    return false;
}

} // namespace

void setDxccAuswahlForm(DxccAuswahlForm form)
{
    formSlot() = std::move(form);
}

std::vector<PrefArrayEl> dxccKandidaten(const QString& pref, int datumIn)
{
    // A date of 0 stands for today in UTC.
    const int datum = datumIn == 0 ? prefixdates::todayUTC() : datumIn;
    std::vector<PrefArrayEl> pa;
    TdbPrefix walk(ePrefix);
    int i = 0;
    for (bool ok = walk.SearchPrefixMenue(pref, QStringLiteral("1"), eDBLimitAll);
         ok && walk.Prefix() == pref && i < 30; ok = walk.Naechste()) {
        ++i;
        TdbPrefix row(ePrefix);
        row.SetRecPrefix(walk.GetRecPrefix());
        row.GetPref(datum);
        PrefArrayEl el;
        el.Nr = i;
        el.dxcc = row.DXCC().left(50);
        el.Country = row.Country().left(50);
        el.Bemerk = row.Bemerk().left(50);
        el.waz = row.WAZ().left(50);
        el.itu = row.ITU().left(50);
        // A row counts as deleted when its end lies before the date or its start after it, for
        // example seit 1000 with date 900. It stays in the list, marked as deleted.
        if ((walk.bis() > 0 && walk.bis() < datum) || (datum > 0 && datum < walk.seit()))
            el.Bemerk = (el.Bemerk + QStringLiteral("  (deleted)")).left(50);
        pa.push_back(el);
    }
    return pa;
}

bool AuswahlDXCC(TdbPrefix& dbPrefix, const QString& aCall, const QString& aName, bool alleKandidaten, int aDatum,
                 const QString& aDXCC, const QString& aQTH)
{
    const QString p = dbPrefix.Prefix();
    // A known DXCC decides without asking: first by the direct lookup, then by resolving each row
    // of the prefix for the date, whatever its menu mark.
    if (!aDXCC.isEmpty()) {
        if (dbPrefix.FindeDXCCPrefix(aDXCC, p)) return true;
        TdbPrefix walk(ePrefix);
        for (bool ok = walk.SearchPrefixMenue(p, QString(), eDBLimitAll); ok && pad6(walk.Prefix()) == pad6(p);
             ok = walk.Naechste()) {
            TdbPrefix row(ePrefix);
            row.SetRecPrefix(walk.GetRecPrefix());
            if (row.GetPrefDXCC(aDatum) == aDXCC) {
                dbPrefix.SetRecPrefix(walk.GetRecPrefix());
                return true;
            }
        }
    }
    // Asking needs both the global menu switch, which counts as on when there is no prefix object,
    // and a dialog callback.
    const bool fragen = (oPrefix ? oPrefix->GlobPrefixMenue : true) && formSlot();
    if (!fragen) {
        // No question may be asked: the prefix's default row stands.
        if (!dbPrefix.FindePrefixMenue(p, QStringLiteral("-")) && !dbPrefix.FindePrefixMenue(p, QStringLiteral("1")))
            dbPrefix.SearchPrefixMenue(p, QString(), eDBLimitAll);
        return false;
    }
    std::vector<PrefArrayEl> pa;
    {
        const bool vorher = oPrefix->GlobPrefixMenue;
        // The global switch is off while the candidates are collected and is restored right after.
        oPrefix->GlobPrefixMenue = false;
        pa = dxccKandidaten(p, aDatum);
        oPrefix->GlobPrefixMenue = vorher;
    }
    int k = 0, n = 0, ersterGueltig = 0;
    QString referenz;
    // k counts candidates that have a DXCC. n counts the first valid candidate plus each later
    // valid one whose text differs from it, and deleted rows count only in k. For example, rows A,
    // A, B give k = 3 and n = 2.
    for (const PrefArrayEl& el : pa) {
        if (el.dxcc.isEmpty()) continue;
        ++k;
        if (el.Bemerk.contains(QLatin1String("(deleted)"))) continue;
        const QString text = el.dxcc + el.Country + el.waz + el.itu;
        if (ersterGueltig == 0) {
            ersterGueltig = el.Nr;
            referenz = text;
            n = 1;
        } else if (text != referenz) {
            ++n;
        }
    }
    // With alleKandidaten every candidate with a DXCC counts, so two identical rows still lead to
    // the dialog.
    if (alleKandidaten && n < k) n = k;
    bool beantwortet = false, vomBenutzer = false;
    if (n >= 2) {
        const int nr = formSlot()(p, aCall, aName, aQTH, aDatum == 0 ? prefixdates::todayUTC() : aDatum, pa);
        // Only a real candidate counts as an answer; the list's header row or a cancel assigns nothing.
        if (nr > 0 && nr <= int(pa.size()) && nimmKandidat(dbPrefix, p, nr, aDatum)) beantwortet = vomBenutzer = true;
    } else if (n == 1) {
        beantwortet = nimmKandidat(dbPrefix, p, ersterGueltig, aDatum);
    }
    if (!beantwortet) {
        dbPrefix.Clear();
        return false;
    }
    const QString call = aCall.trimmed();
    // A choice made by the user for a call longer than three characters is stored as an own-prefix
    // entry under that call, unless one already exists.
    if (vomBenutzer && call.size() > 3) {
        TdbPrefix eig(ePrefixEig);
        if (!eig.FindePrefixPrim(call)) {
            dbPrefix.CopyToEig(eig);
            eig.SetPrefix(call);
            eig.Add(eDBAddStd);
        }
    }
    return true;
}
