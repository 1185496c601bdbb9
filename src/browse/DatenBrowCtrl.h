#pragma once
// The base of every browse controller: binds one browse panel to one database object and the form that
// scales it, and supplies what is specific to a list (row text, header and footer, sort list and key range,
// search key) and the hooks before and after New, Change, Delete and Search. The hosting window forwards
// the panel's events to these hooks (ConnectEvents does that for it); a missing controller gives the
// defaults (no row text, key number 1).
#include "browse/BrowTypes.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class ThpBrow;
class ThpBrowDBListeCtrl;
class ThpSuchPanel;
class QPainter;
class TBrowZeilenZugriff;
struct TDBListeZelle;
class ThpForm;
class TdbBase;

class TDatenBrowCtrl
{
public:
    TDatenBrowCtrl(ThpBrow* Brow, bool Uebernahme, TdbBase* dbFeld, ThpForm* SkalForm,
                   enumbrLayoutInhalt ebrLayout = ebrLayoutLang);
    virtual ~TDatenBrowCtrl();
    TDatenBrowCtrl(const TDatenBrowCtrl&) = delete;
    TDatenBrowCtrl& operator=(const TDatenBrowCtrl&) = delete;
    // Detaches the list's row, header, sort, search-key and calculated-field events from this controller (a
    // controller going calls it before it frees what they use).
    void listenEreignisseLoesen();

    // What a search from the search panel does (the panel's term is in panelsuchetop->suchbegriff).
    virtual void DoOnBtnSuche() {}
    // The owner-drawn list of the newer look (installed by the constructor there): the column list of the first
    // list view for the current key (the panel's brLayoutListe1Ueberschrift), and the painting of one cell
    // (the base paints it as the list does without a controller).
    virtual void DoDBListeUeberschrift() {}
    virtual void DoDBListePaintPanel(QPainter& p, const TBrowZeilenZugriff& zeile, const TDBListeZelle& zelle);
    // The owner-drawn list's colour sets (installed by the constructor in the newer look): the look's row colours
    // for the normal rows 1 and 2, the current and the marked row; the cell under the mouse in the mark colour
    // moved 60 % towards white (towards black when that colour is dark or under a night scheme); no lines; the
    // sort column's band by the layout setting.
    virtual void DoDBListeColors();
    virtual void DoBrowBuildRow(RowRec&) {}
    virtual void DoBrowSetHeaderFooter() {}
    virtual void DoBrowInitSortList() {}
    // The key number of sort entry i; the base sorts by key 1 and leaves the range empty.
    virtual int DoBrowSortList2Key(int i, QString& LKey, QString& HKey) { return 1; }
    // The print command of the list: the list print of the panel (its rows as shown, or its marked rows), run by
    // the handler the program registers at start; nothing while none is registered.
    virtual void Zeilendruck();
    static std::function<void(TDatenBrowCtrl&)> listenDruckHook;
    // The search field's text, upper-cased, as the search key; empty without a search field.
    virtual QString DoBrowSuchFeld2KeyStr();
    virtual void DoBrowTextausZelle(int, int, const QString&) {}
    virtual bool DoBrowTextSelectCell(int, int, const QString&) { return false; }

    virtual bool GetRef(qint64& aref);
    // Collects the references to delete: the marked rows, else the current row. False on an empty list.
    virtual bool VorLoeschen(QStringList& TS);
    virtual void NachLoeschen(bool ok);
    virtual bool VorAendern(qint64& aref);
    virtual void NachAendern(bool ok, qint64 aref);
    virtual bool VorNeu() { return true; }
    virtual void NachNeu(bool ok, qint64 aref) { NachAendern(ok, aref); }
    virtual bool VorSuche() { return true; }
    virtual void NachSuche(bool ok, qint64 aref) { NachAendern(ok, aref); }
    virtual void SchreibeSpalten();

    // Keeps the chosen sort entry, rebuilds the sort list, chooses the entry again and re-sorts.
    void UpdateBrow();
    void AktualisiereListenVonRechts(bool MitSpalten, bool Update);
    // Connects the panel's list events to this controller's hooks (what a hosting window does).
    void ConnectEvents();
    // Gives the list a search panel above the browse panel in place of the panel's own search field: created
    // on the first call (owned by the browse panel's parent), set up again on later calls.
    void InitSuche(const QString& text, int id, int anzfrueher, int heightprozent);
    ThpSuchPanel* panelsuchetop = nullptr;

    TdbBase* browdbFeld = nullptr;
    ThpBrow* brow = nullptr;
    ThpForm* SkalForm = nullptr;

private:
    // The owner-drawn list whose handlers this controller installed (they are removed again with it).
    QPointer<ThpBrowDBListeCtrl> m_liste;
};
