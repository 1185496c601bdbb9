#pragma once
// The prefix list window: the rows of the prefix table in the generic list window, sorted by the table's keys,
// searched from the search bar or the list's own search field, with calculated columns (German country name,
// range, beam and distance from the own locator), deletion of marked rows and the pick of one row whose prefix
// and DXCC go back to the caller. A few columns and sort entries exist only for the maintainer station.
#include "browse/DatenBrowCtrl.h"
#include "browse/DatenListe.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>

class TdbPrefix;
class TBrowZeilenZugriff;
struct TSuchBedingung;
class QPainter;
class QRect;

class TDatenPrefixBrowCtrl : public TDatenBrowCtrl
{
public:
    TDatenPrefixBrowCtrl(ThpBrow* Brow, bool Uebernahme, const QString& VonLoc, int Keynr, bool Karte, TdbBase* dbFeld,
                         ThpForm* SkalForm);
    ~TDatenPrefixBrowCtrl() override;
    TDatenPrefixBrowCtrl(const TDatenPrefixBrowCtrl&) = delete;
    TDatenPrefixBrowCtrl& operator=(const TDatenPrefixBrowCtrl&) = delete;

    void reinit(int Keynr);
    void DoOnBtnSuche() override;
    void DoBrowSetHeaderFooter() override;
    // The row text of the string grid's short and thumbnail views (the classic look): the record's pieces by the
    // current key, with "[n]" giving each piece's width; the flag number ahead with the flag list on (its first
    // character "-" for a row no longer valid). Empty in the other views and displays (the table shows the grid's
    // columns, the newer look paints its cells).
    void DoBrowBuildRow(RowRec& RR) override;
    void DoBrowInitSortList() override;
    int DoBrowSortList2Key(int i, QString& LKey, QString& HKey) override;
    QString DoBrowSuchFeld2KeyStr() override;
    // The newer look's list view: its column list by map mode and maximised list, and the painting of its rows
    // (the other views are painted as the list paints them, with the flag column on top).
    void DoDBListeUeberschrift() override;
    void DoDBListePaintPanel(QPainter& p, const TBrowZeilenZugriff& zeile, const TDBListeZelle& zelle) override;
    void DoBrowListePaint(QPainter& p, const TBrowZeilenZugriff& zeile, const TDBListeZelle& zelle);
    static QString listenUeberschrift(bool karte, bool maximiert);
    // The flag cell of a row (only with the flag list on): the cell (in the short view its first 30 pixels)
    // in the grid's cell colour, a red cross when the text begins with "-", the focus frame on a focused cell.
    static void PrefixBrowOnDrawColumnCell(QPainter& p, const QRect& rect, const QString& text, bool fokus, bool kurz);
    // The text of a row's flag cell: the ADIF number in four places, its first character "-" when the row is
    // not valid today.
    static QString flaggenText(const TdbPrefix& db);

    // The value of a calculated column for the row dbPrefix holds ("Land, deutsch", "Loc", "bis", "Richtung",
    // "Entfernung"); empty for any other name.
    QString DoBrowGetCalcField(const QString& Fieldname, const TdbPrefix& dbPrefix) const;
    // The calculated columns of a row of the list.
    QVariant DoBrowCalcFields(const TBrowZeilenZugriff& zeile, const QString& feld);
    // The own call is one of the maintainer calls.
    static bool IstPflegestation();
    // The filter of a search term: what DoOnBtnSuche sets (also for a term given without a search bar);
    // the term may be replaced by the entity found for a country word.
    QString suchFilter(QString& term, bool nur);
    // Limits the list to a search term as the search bar does (nur: only the sorted column); empty: all rows.
    // Answers the term searched for (a country word becomes its entity).
    QString sucheNach(QString term, bool nur);

    QString VonLoc;
    bool AufKarteWin = false;
    int ID = 51;

private:
    TdbPrefix& buildrow();
    int aktKey() const;
    std::unique_ptr<TdbPrefix> dbPrefixBuildrow;
    // The browse panel while it lives (the window may free it before its controller).
    QPointer<ThpBrow> m_brow;
};

class TDatenPrefixListeCtrl : public TDatenListeCtrl
{
public:
    TDatenPrefixListeCtrl(QWidget* AOwner, bool MitUebernahme, const QString& VonLoc, int Keynr, bool Karte,
                          ThpPanel* Aufpanel);
    ~TDatenPrefixListeCtrl() override;
    void ErstelleBrowCtrl() override;

    QString VonLoc;
    int KeyNr = 14;
    bool Karte = false;
};

class TDatenPrefixFkt : public TDatenFkt
{
public:
    using TDatenFkt::Aendern;
    using TDatenFkt::Loeschen;
    using TDatenFkt::Neu;
    bool Open() override { return true; }
    void Close() override {}
    // New and Change change no prefix row: the operator is told that prefixes come with the prefix update.
    bool Aendern(qint64, QWidget*) override;
    bool Neu(qint64&, QWidget*) override;
    // "erweiterte Suche": asks for a search term (the last one offered again) and limits the list to it as the
    // search bar does; an empty term shows the whole list again.
    void Suche(TDatenBrowCtrl* BrowCtrl) override;
    // The question for the term (true when confirmed); tests give their own.
    static std::function<bool(QString& term)> suchbegriffFragen;
    // Deletes the listed rows after one question ("yes" as default); false without rows or on "no".
    bool Loeschen(const QStringList& TS) override;

    // Lets the operator pick a prefix: modal without a panel; in a visible panel the call closes it instead.
    void HolePrefixPrefix(const QString& vloc, ThpPanel* AufPanel, std::function<void(QObject*)> FktUebernahme);
    // The prefix of the last pick and its DXCC; both empty when none was made.
    QString HolePrefixPrefixErgebnis(QString& dxcc);
    void BeendeHolePrefixPrefix();

    std::unique_ptr<TDatenPrefixListeCtrl> DatenPrefixListeCtrl;
    qint64 HoleRef = 0;

private:
    QString m_letzterSuchbegriff;
};

extern TDatenPrefixFkt* oDatenPrefixFkt;

namespace prefixliste {
// The second maintainer call (the first is not set in this program).
inline constexpr const char* kPflegeCall2 = "ZO5DUD";
// A condition with bound values written out as SQL text: each "?" outside quotes becomes the value as a
// quoted literal (quotes doubled), so the text is safe whatever the term holds.
QString alsSql(const TSuchBedingung& b);
} // namespace prefixliste
