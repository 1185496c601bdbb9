// The browse controller base.
#include "browse/DatenBrowCtrl.h"
#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowDBListeCtrl.h"
#include "browse/hpBrow.h"
#include "browse/hpSuchPanel.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "platform/VclCanvas.h"
#include "storage/DbBase.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"

#include <QBoxLayout>
#include <QLineEdit>

TDatenBrowCtrl::TDatenBrowCtrl(ThpBrow* Brow, bool, TdbBase* dbFeld, ThpForm* aSkalForm, enumbrLayoutInhalt)
    : browdbFeld(dbFeld), brow(Brow), SkalForm(aSkalForm)
{
    // Default drawing is switched off on the browse panel.
    if (brow) brow->GridSetDefaultdrawing(false);
    // The newer look: the owner-drawn list asks this controller for its columns and rows; its first list view
    // is the bar view, one full-width bar a record.
    if (brow && brow->listeCtrl() && brow->pv7) {
        // The list is kept so the destructor can detach the callbacks, which capture this.
        m_liste = brow->listeCtrl();
        m_liste->OnGetueberschrift = [this] { DoDBListeUeberschrift(); };
        m_liste->OnPaintZelle = [this](QPainter& p, const TBrowZeilenZugriff& z, const TDBListeZelle& c) {
            DoDBListePaintPanel(p, z, c);
        };
        m_liste->OnGetColors = [this] { DoDBListeColors(); };
        brow->brLayoutListe1Name = QStringLiteral("Balken");
        // Item width 0 with height 50 for the bar view.
        brow->brLayoutListe1ItemWidth = 0;
        brow->brLayoutListe1ItemHeight = 50;
    }
}

TDatenBrowCtrl::~TDatenBrowCtrl()
{
    // The list may outlive the controller; the lambdas hold this, so they are removed here.
    if (m_liste) {
        m_liste->OnGetueberschrift = nullptr;
        m_liste->OnPaintZelle = nullptr;
        m_liste->OnGetColors = nullptr;
    }
}

void TDatenBrowCtrl::listenEreignisseLoesen()
{
    if (!brow) return;
    brow->OnBuildRow = nullptr;
    brow->OnSetHeaderFooter = nullptr;
    brow->OnInitSortList = nullptr;
    brow->OnSortList2Key = nullptr;
    brow->OnSuchFeld2KeyStr = nullptr;
    // OnCalcFields is cleared as well, though ConnectEvents never sets it.
    brow->OnCalcFields = nullptr;
}

void TDatenBrowCtrl::DoDBListePaintPanel(QPainter& p, const TBrowZeilenZugriff& zeile, const TDBListeZelle& zelle)
{
    if (brow && brow->listeCtrl()) brow->listeCtrl()->standardZeichnen(p, zeile, zelle);
}

void TDatenBrowCtrl::DoDBListeColors()
{
    ThpBrowDBListeCtrl* l = brow ? brow->listeCtrl() : nullptr;
    // Both the list and the look service are needed; otherwise no colours are set.
    if (!l || !oLayout) return; // without the look service the list keeps its own colours
    TColor b[4] = {}, pe[4] = {}, li[4] = {}, fo[4] = {};
    vcl::TPenStyle st = vcl::TPenStyle::psSolid;
    // Normal rows 1 and 2, the current row and the marked row (both as row 1).
    const struct
    {
        bool current, marked;
        int row;
    } arten[4] = {{false, false, 1}, {false, false, 2}, {true, false, 1}, {false, true, 1}};
    // Each call fills background, pen, line and font colour for one row kind into b, pe, li and fo
    // at index i.
    for (int i = 0; i < 4; ++i)
        oLayout->GetColorsGridRowDB(arten[i].current, false, arten[i].marked, arten[i].row, b[i], pe[i], li[i], fo[i],
                                    st, false, false, 0, 0, 0);
    const ToGrafik g;
    const enumFarbschema schema = oLayout->Farbschema();
    // The scheme counts as dark when the marked row's background turns white in the
    // black-and-white test, or under either night scheme.
    const bool dunkel = g.GetColorSchwarzWeiss_gc(b[3]) == clWhite || schema == enumFarbschema::eFarbschemaNachtPV5 ||
                        schema == enumFarbschema::eFarbschemaNachtPV7;
    // The current row's background is derived from the marked row's background, shifted by -60
    // percent when dark and by 60 otherwise, replacing what the look service gave.
    b[2] = g.GetColorProzent_gc(b[3], dunkel ? -60.0f : 60.0f);
    l->SetDBListeColor(b[0], pe[0], li[0], fo[0], b[1], pe[1], li[1], fo[1], b[2], pe[2], li[2], fo[2], b[3], pe[3],
                       li[3], fo[3], false, false, oSetups && oSetups->Layout.MitSpaltenColorAllg);
}

// Empty by default, so Zeilendruck does nothing until a hook is set.
std::function<void(TDatenBrowCtrl&)> TDatenBrowCtrl::listenDruckHook;

void TDatenBrowCtrl::Zeilendruck()
{
    if (brow && listenDruckHook) listenDruckHook(*this);
}

QString TDatenBrowCtrl::DoBrowSuchFeld2KeyStr()
{
    if (!brow || !brow->suchFeld) return QString();
    const QString t = brow->suchFeld->text();
    // Uppercased through the string service when present, else with QString::toUpper.
    return oStrings ? oStrings->AnsiUpperCase(t) : t.toUpper();
}

bool TDatenBrowCtrl::GetRef(qint64& aref)
{
    return brow && brow->GetRef(aref);
}

bool TDatenBrowCtrl::VorLoeschen(QStringList& TS)
{
    // Without a current row nothing is collected and the delete is refused.
    if (!brow || !brow->iAktueller()) return false;
    if (brow->internselect_markiert()) {
        // The marked rows in the order the selection walks them, each only when it can still be read.
        for (bool weiter = brow->internselect_erste(); weiter; weiter = brow->internselect_naechste())
            if (brow->internselect_getDBFeld()) TS << QString::number(browdbFeld->getWorkRefNr());
        // The marks are cleared once their references are collected.
        brow->internselect_LoescheAlleMarker();
    } else {
        TS << QString::number(brow->GetCurrentDatRef());
    }
    // TS is appended to, not cleared, so entries it held before also count.
    return !TS.isEmpty();
}

void TDatenBrowCtrl::NachLoeschen(bool ok)
{
    if (!ok || !brow) return;
    // After a delete the grid refreshes its position.
    brow->gridCtrl()->refresh_Position2();
}

bool TDatenBrowCtrl::VorAendern(qint64& aref)
{
    return GetRef(aref);
}

void TDatenBrowCtrl::NachAendern(bool ok, qint64 aref)
{
    if (ok && brow) brow->SetAndUpdateBrowser(aref, eBrowRefExakt, true);
}

void TDatenBrowCtrl::SchreibeSpalten()
{
    if (brow) brow->speicher_in_registry();
}

void TDatenBrowCtrl::UpdateBrow()
{
    if (!brow) return;
    // The sort entry is kept across InitSortList and set again only when one was selected (index
    // not -1).
    const int i = brow->GetSortlistItemIndex();
    brow->InitSortList();
    if (i >= 0) brow->SetSortlistItemIndex(i);
    brow->Wechsle_Sortierung(true);
}

void TDatenBrowCtrl::AktualisiereListenVonRechts(bool MitSpalten, bool Update)
{
    if (!brow) return;
    // MitSpalten wins over Update: a full re-sort covers both.
    if (MitSpalten)
        brow->Wechsle_Sortierung(true);
    else if (Update)
        brow->SetAndUpdateBrowser(0, eBrowRefExakt, true);
}

void TDatenBrowCtrl::ConnectEvents()
{
    if (!brow) return;
    // Each lambda holds this; listenEreignisseLoesen clears them again.
    brow->OnBuildRow = [this](RowRec& rr) { DoBrowBuildRow(rr); };
    brow->OnSetHeaderFooter = [this] { DoBrowSetHeaderFooter(); };
    brow->OnInitSortList = [this] { DoBrowInitSortList(); };
    brow->OnSortList2Key = [this](int i, QString& l, QString& h) { return DoBrowSortList2Key(i, l, h); };
    brow->OnSuchFeld2KeyStr = [this] { return DoBrowSuchFeld2KeyStr(); };
}

void TDatenBrowCtrl::InitSuche(const QString& text, int id, int anzfrueher, int heightprozent)
{
    if (!brow) return;
    QWidget* eltern = brow->parentWidget();
    // The search panel is made once; later calls only set it up again.
    if (!panelsuchetop) {
        panelsuchetop = new ThpSuchPanel(eltern);
        panelsuchetop->Muster = enumPaintPanelMuster::ePaintPSeiten;
        // Below the other top-aligned controls of the parent: right above the browse panel.
        if (auto* lay = eltern ? qobject_cast<QBoxLayout*>(eltern->layout()) : nullptr) {
            const int i = lay->indexOf(brow);
            // It goes in right before the browse panel, or first when the browse panel is not in
            // the layout; without a box layout it is not placed.
            lay->insertWidget(i < 0 ? 0 : i, panelsuchetop);
        }
    }
    // The grandparent when there is one, else the parent.
    QWidget* haupt = eltern && eltern->parentWidget() ? eltern->parentWidget() : eltern;
    panelsuchetop->InitSuche(
        text, haupt, heightprozent, [this](QObject*) { DoOnBtnSuche(); }, anzfrueher, id, false, brow);
    panelsuchetop->show();
    brow->MitSuche = false;
    // The search panel takes over searching, so the browse panel's own search field is hidden and
    // the panels are laid out again.
    brow->suchFeld->hide();
    brow->AnpassungPanels();
}
