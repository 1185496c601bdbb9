#pragma once
// What the look of the forms needs of a browse panel (the list panel of every list window). The browse lists
// implement this interface; the layout service only talks to it.
#include "platform/VclTypes.h"
#include "ui/hpBitBtn.h"

#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;
class ThpForm;
class ThpPanel;
class ThpPaintPanel;
class ThpMouseGrid;
class ThpMouseDBGrid;
namespace vcl {
class TCanvas;
struct TRect;
} // namespace vcl

enum class TGridBorderStyle { bsNone, bsSingle };

class ThpBrowSchnittstelle
{
public:
    virtual ~ThpBrowSchnittstelle() = default;

    bool pv5layout = false;
    bool freeohnespalten = false;
    bool SortListIstGruppiert = false;
    bool SortList2KeyOhneAction = false;
    int footerpanelheight = 0;
    int footerpanelobrand = 0;

    // The browse panel itself (colour, bevels).
    virtual ThpPanel* BrowPanel() = 0;
    // Its parts; each may be missing (nullptr).
    virtual ThpPanel* HeadPanel() = 0;
    virtual ThpPaintPanel* CaptionPanel() = 0;
    virtual ThpPaintPanel* GridUntergrund() = 0;
    virtual ThpPaintPanel* FooterPanel() = 0;
    virtual QLabel* SortLabel() = 0;
    virtual QWidget* eSuchFeld() = 0;

    virtual void setEditorModus(bool b) = 0;
    virtual void GridSetDefaultdrawing(bool b) = 0;
    virtual void GridSetFontSettingsX(const QString& fname, int fsize, unsigned fstyle) = 0;
    virtual void GridSetBorderstyle(TGridBorderStyle bs) = 0;
    virtual int GridColCount() = 0;
    virtual int GridColWidths(int index, bool fuerSpeichern, bool formskaliert) = 0;
    virtual void GridSetColwidths(int index, int width, bool ausLaden, bool formskaliert) = 0;
    virtual ThpForm* GetSkalForm() = 0;

    // The short and the icon layout of the list: the string grid's cells hold "text[n]" segments.
    virtual bool LayoutKurzOderIcons() { return false; }
    // Draws the mark image of a row into a cell.
    virtual void internselect_ZeichneImg(vcl::TCanvas&, const vcl::TRect&, int /*row*/) {}

    // What the list styling (BrowserPv4) reads and calls; each part may be missing.
    virtual ThpMouseGrid* BrowStringGrid() { return nullptr; }
    virtual ThpMouseDBGrid* BrowDBGrid() { return nullptr; }
    virtual QWidget* BrowListeCtrl() { return nullptr; }   // the owner-drawn list's control
    virtual QComboBox* SortListBox() { return nullptr; }   // the panel's comboboxSortList
    virtual QComboBox* AnsichtBox() { return nullptr; }    // comboBoxAnsicht
    virtual QLabel* SortierungBild() { return nullptr; }   // ImageSortierung_alt
    virtual QLabel* SchnellsucheBild() { return nullptr; } // ImageSchnellsuche_alt
    // Adds an entry to the sort menu (with its group, empty when none).
    virtual void SortlistItemsadd2(const QString& /*caption*/, const QString& /*gruppe*/) {}
    // Key number of sort entry i (-1 when there is none) and of the current sort order.
    virtual int SortListKeyNr(int /*i*/) { return -1; }
    virtual int GetCurrentKeyNr() { return -1; }
    virtual void setSortlistItemIndex(int /*i*/) {}
    virtual void AnsichtChange(int /*index*/) {}
    virtual void setAnsichtVisible(bool) {}
    virtual void setSortlistVisible(bool) {}
    virtual void SortListNeuOnClick() {}
    virtual bool istStringGridAnsicht() { return false; }
    virtual void Wechsle_Sortierung(bool /*browserUpdate*/) {}
    // Re-arranges the panel (its resize handling).
    virtual void BrowResize() {}

    // Made once by BrowserPv4 and owned by the panel: its SortlistMenu and AnsichtMenu, btnSortListNeu and
    // btnAnsichtNeu.
    QPointer<QMenu> SortMenue, AnsichtMenue;
    QPointer<ThpBitBtn> SortKnopf, AnsichtKnopf;
};
