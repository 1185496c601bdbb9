#pragma once
// The browse panel: the list panel of every list window. It shows a table of its database object through
// one of its displays (the grid display over the keyset data set for SQLite tables in the table view, the
// owner-drawn list for their list views, the string grid over the key browser's pages for the tables of the
// legacy engine, the classic short and thumbnail views and the editor mode), with the head panel, the footer
// (sort list, search field, navigation buttons) and the sort list, views and column state.
// The owner connects the panel's events to its browse controller; the panel never calls a controller.
#include "browse/BrowSelect.h"
#include "browse/BrowSortList.h"
#include "browse/BrowTypes.h"
#include "ui/BrowPanel.h"
#include "ui/hpPanel.h"

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The settings key under which the browse panels and data lists keep their state.
inline const QString kBrowRegistryKey = QStringLiteral("Software\\Quenmark\\Polvane\\6");

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class QMenu;
class QScrollBar;
class QCheckBox;
class TBrowTimer;
class ThpBrowSelect;
class ThpSuchPanel;
class QTimer;
class TdbBase;
class TSqLiteDriver;
class TdbTreiber;
class TKBrowser;
class TBrowZeilenZugriff;
class ThpBrowDBGridCtrl;
class ThpBrowDBListeCtrl;
class ThpBrowStringGridCtrl;

class ThpBrow : public ThpPaintPanel, public ThpBrowSchnittstelle
{
    Q_OBJECT
public:
    // stringGridBeiBedarf: the string grid is made when it is first needed, not with the panel (for a window
    // whose list is never a string grid, such as an SQLite table's). fussSchrift: the font the panel is given right
    // after it is made (its list's font). The footer's controls are made in it, so that they need not take it
    // anew: a combo box builds its pop-up list on every change of its font. The footer holds it as its own until
    // fussSchriftErben().
    explicit ThpBrow(QWidget* parent = nullptr, bool stringGridBeiBedarf = false,
                     const std::optional<QFont>& fussSchrift = std::nullopt);
    // The footer follows the panel's font again (call it once the panel has its font).
    void fussSchriftErben();
    ~ThpBrow() override;

    // Events (a missing handler gives the documented default).
    std::function<void(RowRec&)> OnBuildRow;
    std::function<void()> OnSetHeaderFooter;
    std::function<void()> OnInitSortList;
    std::function<void()> OnInitAnsicht;
    std::function<int(int i, QString& LKey, QString& HKey)> OnSortList2Key;
    std::function<QString()> OnSuchFeld2KeyStr;
    std::function<void()> OnBrowEnter;
    std::function<void()> OnBrowSuchfeldEnter;
    std::function<void()> OnBrowDoppelKlick;
    std::function<void()> OnBrowScroll;
    std::function<int(int col)> OnBrowColWidths;
    std::function<int(int col, const QString& caption)> OnBrowColWidthsEx;
    std::function<QVariant(const TBrowZeilenZugriff& zeile, const QString& feld)> OnCalcFields;
    std::function<void()> OnBrowCloseBtnKlick;
    // Deletion: may the current record be deleted (true when unset), the word the question names
    // ("Datensatz" when unset), and a handler that does the whole deletion itself (question included).
    std::function<bool()> OnBefore_Loesch;
    std::function<QString()> OnLoesch_Feld;
    std::function<bool()> OnDatensatz_Loeschen;
    // The filter-mode search of a typed text (key form); true when the handler took it over.
    std::function<bool(const QString& ss)> OnSuchFeldChange;
    // Replaces the row selection's operation on the current record (mode 0-4).
    std::function<void(int mode)> OnAddSelectRow;
    // Told after every change of the row marks.
    std::function<void()> OnInternselect;

    // Binding and state
    TdbBase* dbFeld = nullptr;
    // The driver of the table as InitBrowser found it (the display's kind follows it, also when the database
    // object is gone before the panel).
    enumTreiberTyp BrowTreiberTyp = eTreiberSQLite;
    enumTreiberTyp getBrowTreiberTyp() const { return BrowTreiberTyp; }
    int BrowID = 0;
    ThpForm* SkalForm = nullptr;
    QString FDFilter; // a further filter condition of the list (literal SQL of the program, never user text)
    // The values bound to the "?" of FDFilter, in order (user text goes in here, never into the condition).
    std::vector<QVariant> FDFilterWerte;
    bool FilterNoCase = true;
    QString FDHeader, FDFelder, lwHeader, lwFooter;
    TCol2key brCol2Key{};
    TbrFormat brFormat{};
    enumbrLayoutInhalt brLayout = ebrLayoutLang;
    enumsetbrLayoutInhalt brLayoutSet = brLayoutBit(ebrLayoutLang);
    QString brLayoutListe1Name, brLayoutListe2Name, brLayoutListe3Name;
    int brLayoutListe1ItemWidth = 0, brLayoutListe1ItemHeight = 0;
    // The column list of the first list view a controller writes ("caption,percent,width[,keys];" per column,
    // led by a blank); the owner-drawn list's header and columns follow it.
    QString brLayoutListe1Ueberschrift;
    int brLayoutListe2ItemWidth = 0, brLayoutListe2ItemHeight = 0;
    int brLayoutListe3ItemWidth = 0, brLayoutListe3ItemHeight = 0;
    // Width breakpoints of the list views with one full-width column: below each the rows grow.
    std::array<std::array<int, 3>, 3> brLayoutListeBreakpoints{};
    bool browmax = false;
    TRegArr RegArr;
    double FScale = 1.0;
    int sortlistitemindexmanuell = -1;
    bool MitSuche = true, MitMax = false, MitHochrunter = true;
    bool StartOhneAktualisierung = false;
    bool Datenzugriff_gesperrt = false;
    bool keineAktualisierung_bei_wechslesortierung = false;
    bool Suchfelddontchange = false;
    bool inInitBrowser = false;
    bool blinde = false; // screen-reader mode: no short or thumbnail view
    bool pv7 = false;

    // The key browser: it holds the list's key number and key range, and the page of the string-grid display.
    // InitBrowser makes it over the table's driver (whichever driver the table has); ConnectLowBrowser puts
    // another one in its place. Without one (before InitBrowser) the list has key number 0 and every row
    // operation does nothing.
    std::unique_ptr<TKBrowser> PBrowser;
    // The display was set up again since the key browser was connected.
    bool lwFInitDone = false;
    // Whether the key browser may be called: one is connected and the display was set up since.
    bool CanCallLowBrowser() const;
    // Puts ABrowser in place of the key browser (false for none), keeps header and footer and sets the
    // display up again once.
    bool ConnectLowBrowser(std::unique_ptr<TKBrowser> ABrowser, const QString& AHeader, const QString& AFooter);
    // The key browser uses this driver holder from now on.
    void ChangeTreiber(TdbTreiber* iTreiber);
    // The current sort key (0 without key browser), and the key range.
    int GetCurrentKeyNr() const;
    void SetKeyNr(int Value);
    void SetLowHighKey(const QString& ALowKey_, const QString& AHighKey_);
    QString LowKey() const;
    QString HighKey() const;
    // The current row's key text (string grid: the key browser's; else the current record's key in the
    // current key); empty when the key browser may not be called.
    QString GetCurrentKeyStr();
    // The current record read into the driver's work record: 0 on success (5 when the key browser may not
    // be called).
    int GetCurrentRec() const;
    // String grid only: the page built again around its current row, and repainted.
    void UpdateBrowserScreen();
    void InvalidateBrowserScreen(bool komplett);
    // The string grid's screen, and the database displays' rows read again at their position.
    void RefreshBrow();

    // Binds the panel to a database object's table and builds the display. Raises EConstructorInvalid with
    // "Fehler beim Erstellen der Liste! (FNr n)" naming the step that failed.
    void InitBrowser(int aBrowID, TdbBase* db, int aKeyNr, const QString& LKey, const QString& HKey, bool aMitSuche,
                     ThpForm* aSkalForm, bool reinitfields = false, bool aMitMax = false, bool aMitHochrunter = true,
                     bool KeinTestbrlayout = false);
    TSqLiteDriver* sqliteTreiber() const;
    // Which display is active: by the table's driver, the view and the layout generation, and the string
    // grid while the editor mode is on (the display that shows then).
    enumBrowTyp getBrowTyp() const;

    // Header ("Call;Datum;Zeit"), footer, column-to-key and format maps, caption-to-field map
    // ("Datum:DATUM;Call:CALL").
    void SetHeaderFooter(const QString& AHeader, const QString& AFooter, const TCol2key& col2key = {},
                         const TbrFormat& format = {}, const QString& sFelder = QString(),
                         bool updateerzwingen = false);
    // Positions after a change: reference 0 with eBrowRefLetzte / eBrowRefErste at the end / start of the
    // key range, a positive reference on that record.
    void SetAndUpdateBrowser(qint64 ref, enumBrowRefMode mode, bool force);
    void SetAndUpdateBrowserEx(const QString& key, qint64 ref, enumBrowRefMode mode, bool force);

    void FirstPage();
    void LastPage();
    void PageDown();
    void PageUp();
    void LineDown();
    void LineUp();
    // Keys of the list (virtual-key codes); true when handled.
    bool iProcessPostCommand(Qt::KeyboardModifiers mods, int vk);
    qint64 GetCurrentDatRef() const;
    bool GetRef(qint64& aref) const;
    bool iAktueller() const;
    ThpBrowDBGridCtrl* gridCtrl() const { return BrowDBGridCtrl; }
    // The owner-drawn list display (the short, thumbnail and list views).
    ThpBrowDBListeCtrl* listeCtrl() const { return BrowDBListeCtrl; }
    // Whether the owner-drawn list shows (the list views; the short and thumbnail views in the newer layout).
    bool listeAktiv() const { return getBrowTyp() == eBrowTypDBliste; }
    // Whether the string grid shows (every table of the legacy engine; the short and thumbnail views of the
    // classic layout; the editor mode).
    bool stringGridAktiv() const { return getBrowTyp() == eBrowTypStringgrid; }
    // The widget the active display paints its rows on (mouse coordinates and the rubber band).
    QWidget* anzeigeViewport() const;
    // Size changes: in the newer layout laid out 100 ms after the last one (unless resizeerzwingen), else at once.
    bool keinresize = false;
    bool resizeerzwingen = false;
    bool TimerResizeEnabled() const;
    void ResizePrim();
    // The panel does not redraw while a change runs (newer layout; a nested change does not lock again).
    bool BrowWindowLocked = false;
    class FensterSperre
    {
    public:
        explicit FensterSperre(ThpBrow& b);
        ~FensterSperre();
        FensterSperre(const FensterSperre&) = delete;
        FensterSperre& operator=(const FensterSperre&) = delete;

    private:
        ThpBrow& brow;
        bool gesperrt = false;
    };

    // The control that shows the rows and takes the keys: the owner-drawn list or the grid.
    QWidget* datenControl() const;

    // Sort list
    void Sortlistitemsclear();
    void SortlistItemsadd(const QString& s, const QString& i = QString());
    int SortListItemsCount() const { return sortList.count(); }
    QString SortListItems(int i) const { return sortList.item(i); }
    int ChangeSortlistItems(const QString& sorig, const QString& sneu);
    int GetSortlistItemIndex() const;
    void SetSortlistItemIndex(int Value);
    void SortListChange();
    void SortListChangePrim(bool updatebrowser, bool resetkeys, bool aktualisierebrowser);
    void ResetBrow(int sortlistindex, int aKeyNr, const QString& Lkey, const QString& HKey, bool aktualisierebrowser,
                   bool resetkeys);
    int GetCol2KeyVis(int acol);
    bool GetCol2CurKeyVis(int acol) const;
    void Wechsle_Sortierung(bool aktualisierebrowser);
    void InitSortList();
    int SortList2Key(int i, QString& LKey, QString& HKey);
    QString getSortListCaption() const;
    const TBrowSortList& sortListe() const { return sortList; }
    bool SortList2KeyOhneAction_() const { return SortList2KeyOhneAction; }

    // Views: the table view in the grid display, the short, thumbnail and list views in the owner-drawn list.
    // The offered views are chosen in the footer's view box (or, in the styled footer, the view button and
    // its menu); the chosen view is kept with the column state.
    void InitAnsichtDirekt(enumsetbrLayoutInhalt aset, enumbrLayoutInhalt t);
    QStringList AnsichtNamen() const;
    // The view of a name of the view list (ebrLayoutLang for an unknown name).
    enumbrLayoutInhalt ansichtVonName(const QString& name) const;
    void ChangebrLayout(enumbrLayoutInhalt neu);
    QComboBox* comboBoxAnsicht = nullptr;

    // Column state: taken when the panel is destroyed (and by windows that keep their columns) and kept
    // under the list's identity in the program's registry file, read again when a panel of that identity
    // is set up.
    void speicher_in_registry();
    void lese_aus_registry();
    static QString registryName(int browID) { return QStringLiteral("ListeSpalten%1").arg(browID); }

    // Asks "Modul "<text>" beenden" when CloseFrage is set (once); CanClose takes the answer, else true.
    void CloseBrow(bool& CanClose);
    bool CloseFrage = false;
    // The close button of the caption panel (hidden unless shown by the owner); fires OnBrowCloseBtnKlick.
    QToolButton* Closebutton = nullptr;

    // ---- search field, selection and deletion
    // The search text as key: the field's text upper-cased, or what OnSuchFeld2KeyStr gives.
    QString SuchFeld2KeyStr();
    // The change of the search field's text: starts the search timer (10 ms for an empty text or one of more
    // than 4 characters, else 700 ms); the timer runs SuchfeldChangePrim on the last text.
    void SuchfeldChange();
    // Runs the search for ss (key form): row mode positions on the first record whose key starts with ss
    // (or the one before the next greater key), filter mode narrows the list to the keys starting with ss.
    void SuchfeldChangePrim(const QString& ss);
    // Row mode: the "Zeile" box is checked and shown.
    bool zeilenModus() const;
    // Where the "Zeile" box is offered: with the search field, in the table view and the list views 4 and 5,
    // never in the newest layout.
    bool zeileSichtbar() const;
    // A click on the "Zeile" box: the pending search stops, row mode empties the key range, then searches.
    void checkboxSuchfeldSQLKlick();
    void SetFDFilter(const QString& Filter, bool NoCase, std::vector<QVariant> werte = {})
    {
        FDFilter = Filter;
        FilterNoCase = NoCase;
        FDFilterWerte = std::move(werte);
    }
    QString GetFDFilter() const { return FDFilter; }
    bool Before_Loesch();
    QString Loesch_Feld();
    bool Datensatz_Loeschen();
    // The delete command: asks "Löschen "Datensatz"" and deletes the current record on yes.
    void iLoeschen_Datensatz();
    // ---- editor mode: typing straight into the cells of the string grid
    // The cell events (grid column and row; row 0 is the title row): the text a cell's editor starts with, the
    // text typed into a cell (the edit button is offered only while this one is set), the input mask of a cell,
    // and whether a cell may be entered (false keeps the cursor where it was; the column's title is given).
    std::function<QString(int col, int row)> OnBrowTextinZelle;
    std::function<void(int col, int row, const QString& value)> OnBrowTextausZelle;
    std::function<QString(int col, int row)> OnBrowTextEditmask;
    std::function<bool(int col, int row, const QString& header)> OnBrowTextSelectCell;
    // A save of the edited values by column title (for lists that keep them elsewhere).
    std::function<void(const QString& header, const QString& value)> OnBrowEditorModusSave;
    // The edit button of the footer ("direktes Editieren in der Liste"): down while the mode is on.
    QToolButton* EditButton = nullptr;
    // Whether the edit button is offered: with OnBrowTextausZelle, and only in the table view.
    bool EditButtonSichtbar() const;
    // A click on the edit button: switches the mode on (the notice "Direkteingabe" the first time in a program
    // run, then the list is rebuilt in the string grid over its whole table) or off again (the list as before).
    void EditButtonClick();
    bool GetEditorModus() const { return forceeditormodus; }
    // On: the edit button is clicked when the mode is off; off: only when it is on.
    void SetEditorModus(bool an);
    bool forceeditormodus = false;
    bool TextausZelleChanged = false;
    // Whether the notice of the editor mode was shown in this program run.
    static bool& direkteingabeGezeigt();
    // The string grid, made now when it is made only when needed.
    ThpBrowStringGridCtrl* stringGridCtrl() { return stringGrid(); }
    void AddSelectRow_Current(int mode);
    int internselect_anzmarkiert() const;
    bool internselect_markiert();
    bool internselect_erste();
    bool internselect_naechste();
    bool internselect_getDBFeld();
    bool internselect_istmarkiert_FindRef(qint64 aref);
    bool internselect_istmarkiert_ColRow(int acol, int arow);
    void internselect_LoescheAlleMarker();
    // The record of a cell (the string grid's grid row and column; the data row of the grid display), -1 for none.
    qint64 refAnZelle(int acol, int arow) const;
    // The cell under a point of the display (the grid display: 0-based data row; the string grid: its cell, row 0
    // the title row; -1 where there is none).
    void GridMouseToCell(int x, int y, int& acol, int& arow) const;
    // Mouse on the grid display: a click marks (Shift range, Ctrl toggle), a drag draws the rubber band,
    // the release ends it.
    void BrowGridMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y, bool doppelklick);
    void BrowGridMouseMove(Qt::MouseButtons buttons, int x, int y);
    void BrowGridMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y);
    void BrowGridOnDoubleClick();

    enumInternSelectType internselect = eInternSelectNone;
    std::unique_ptr<ThpBrowSelect> Browinternselect;
    QCheckBox* checkboxSuchfeldSQL = nullptr;
    TBrowTimer* suchfeldtimer = nullptr; // created on first use
    QString suchfelds;
    // The search bar above the panel when the list has one (its own search field is then switched off).
    ThpSuchPanel* ExternSuchpanel = nullptr;

    // Footer
    void AnpassungPanels();
    // The footer of the newer layout for a list offering the first list view: the sort button at the left, the
    // search image and field in a rounded frame, at the right the up and down buttons, one button per offered
    // view, maximise and "more" (whose menu holds the views and the moves on a narrow footer).
    QLabel* imgSuche = nullptr;
    QToolButton* ansichtKnopf[4] = {}; // icons, short, table, bars
    QToolButton* btnMax = nullptr;
    QToolButton* btnMehr = nullptr;
    QToolButton* btnHoch = nullptr;
    QToolButton* btnRunter = nullptr;
    QFrame* shapesucheklein = nullptr;
    // The shift of the first list view's columns when they are wider than the list: the panel at the right of
    // the footer with the left and the right button (shown only while there is something to shift).
    QWidget* pimgnachlinksrechts = nullptr;
    QToolButton* btnnachlinks = nullptr;
    QToolButton* btnnachrechts = nullptr;
    // The picture of a shift button on a footer of that colour: white on a footer whose contrast colour is
    // white, dark grey otherwise and whenever the button cannot shift.
    static QString pfeilBild(bool rechts, TColor footerfarbe, bool aktiv);
    // Maximising is offered in the short view and the list views when the list allows it.
    bool MaxErlaubt() const;
    std::function<void()> OnDoBrowMax;
    QString footerText() const;
    // Whether the footer arrangement with the sort menu button is used (the newer layouts).
    bool mitSortMenue() const { return pv5layout; }
    double GetRowHeightFaktor(int zeilenabstand, bool grossAllg) const;
    bool BrowHatEngeZeilen() const;
    int brzBreite() const;

    // ThpBrowSchnittstelle
    ThpPanel* BrowPanel() override { return this; }
    ThpPanel* HeadPanel() override;
    ThpPaintPanel* CaptionPanel() override { return m_caption; }
    ThpPaintPanel* GridUntergrund() override { return m_gridUntergrund; }
    ThpPaintPanel* FooterPanel() override { return m_footer; }
    QLabel* SortLabel() override { return m_sortLabel; }
    QWidget* eSuchFeld() override;
    void setEditorModus(bool b) override { SetEditorModus(b); }
    QWidget* BrowListeCtrl() override;
    QComboBox* AnsichtBox() override { return comboBoxAnsicht; }
    void AnsichtChange(int index) override;
    void setAnsichtVisible(bool b) override;
    void BrowResize() override { AnpassungPanels(); }
    void GridSetDefaultdrawing(bool b) override { defaultDrawing = b; }
    void GridSetFontSettingsX(const QString& fname, int fsize, unsigned fstyle) override;
    void GridSetBorderstyle(TGridBorderStyle bs) override;
    int GridColCount() override;
    int GridColWidths(int index, bool fuerSpeichern, bool formskaliert) override;
    void GridSetColwidths(int index, int width, bool ausLaden, bool formskaliert) override;
    ThpForm* GetSkalForm() override { return SkalForm; }
    // The string grid for the look's painters: its cells hold a record each in the short and thumbnail views
    // (pieces of "[n]" widths), the rubber band lies over them.
    ThpMouseGrid* BrowStringGrid() override;
    bool LayoutKurzOderIcons() override
    {
        return stringGridAktiv() && (brLayout == ebrLayoutKurz || brLayout == ebrLayoutIcons);
    }
    bool istStringGridAnsicht() override { return stringGridAktiv(); }
    // What the look's styling needs of the sort list: the key number of entry i (-1 without that entry), the
    // current key, choosing an entry without sorting, and the click on the sort label or picture.
    int SortListKeyNr(int i) override;
    int GetCurrentKeyNr() override { return std::as_const(*this).GetCurrentKeyNr(); }
    void setSortlistItemIndex(int i) override { SetSortlistItemIndex(i); }
    void SortListNeuOnClick() override;
    void internselect_ZeichneImg(vcl::TCanvas& canvas, const vcl::TRect& rect, int row) override;

    QComboBox* comboboxSortList = nullptr;
    QToolButton* btnSortListNeu = nullptr;
    QMenu* SortlistMenu = nullptr;
    QLineEdit* suchFeld = nullptr;
    QLabel* footerLabel = nullptr;
    std::vector<QToolButton*> navButtons; // last page, page down, line down, line up, page up, first page
    // The vertical scroll bar of the grid display (positions 0 to 63); its moves reach the grid after 100 ms.
    QScrollBar* VertScrollBar = nullptr;
    QTimer* scrollvtimer = nullptr;
    TBrowTimer* TimerResize = nullptr;
    // A legend of the list views a controller may supply; the newer footer places it (it becomes the footer's
    // child).
    QPointer<QWidget> brLayoutListeLegende;
    static constexpr int lwVertScale = 63;
    // What the scroll timer passes on when it fires (tests call it instead of waiting).
    void scrollTimerAbgelaufen();
    bool defaultDrawing = true;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void initSuchfeld();
    void platziereFlaechen(int W, int H, int footerH);
    void pv7FooterAnordnen(int W, int H);
    void erzeugePv7Footer();
    QList<QWidget*> pv7FooterTeile() const;
    void sortMenueNeu();
    void sortButtonText(const QString& text);

    TBrowSortList sortList;
    int ScrollVScrollCode = 0;
    int ScrollVScrollPos = 0;
    bool SortList2KeyOhneAction = false;
    bool inAnpassung = false;
    ThpBrowDBGridCtrl* BrowDBGridCtrl = nullptr;
    ThpBrowDBListeCtrl* BrowDBListeCtrl = nullptr;
    // The string-grid display (made with the panel, or when first needed, shown while it is the active display).
    ThpBrowStringGridCtrl* BrowStringGridCtrl = nullptr;
    ThpBrowStringGridCtrl* stringGrid();
    void erzeugeStringGrid(bool einpassen);
    void stringGridEinpassen();
    // The font and the row height the list's font settings gave while the string grid was not made yet.
    std::optional<std::pair<QFont, int>> m_stringGridSchrift;
    QString m_editorLowKey, m_editorHighKey; // the key range before the editor mode
    bool m_editorDelegate = false;           // the string grid's cells have the editor mode's editors
    // The row builder of the key browser: the owner's row text, else the list's column values.
    void kbEinrichten();
    QString spaltenZeile(qint64 ref);
    // Sets the active display up once for the connected key browser.
    void anzeigeEinrichten();
    // Row mode of the search through the key browser's driver (the string grid; every table of the legacy
    // engine).
    void zeilenSucheTreiber(const QString& ss);
    bool m_inZellwechsel = false;
    void erzeugeEditButton();
    void editorModusAn();
    void editorModusAus();
    void ansichtListeNeu();
    void zeigeAnzeige();
    bool m_ansichtSichtbar = false;
    int m_regAnsicht = -1; // the view of the column state read at set-up, -1 without one
    QRect m_altBand;       // the rubber band at its last move (owner-drawn list)
    ThpMousePanel* m_head = nullptr;
    ThpPaintPanel* m_caption = nullptr;
    ThpPaintPanel* m_gridUntergrund = nullptr;
    ThpPaintPanel* m_footer = nullptr;
    QLabel* m_sortLabel = nullptr;
};
