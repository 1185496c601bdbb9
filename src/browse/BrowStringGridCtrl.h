#pragma once
// The string-grid display of a browse panel: a page of row texts copied into the cells of a string grid. The
// page is the panel's key browser's (or, without one, comes from a row source: a count, the text and reference
// of the n-th row in key order); the display sizes the page to the grid, moves it by pages and lines, maps the
// vertical scroll bar onto the rows (at most 248 positions however large the table) and writes the row texts
// into the cells of the three layouts: one row per record (Lang), records down the columns (Kurz) or along the
// rows (Icons). KeyToCommand turns a key into the panel's command code.
#include "browse/BrowTasten.h"
#include "browse/BrowTypes.h"
#include "platform/VirtualKeys.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QScrollBar;
class ThpBrow;
class ThpMouseGrid;
class TKBrowser;

// The command code of a key (0 for keys without one, for Alt and for other combinations of shift keys).
void KeyToCommand(int& Comm, vcl::TShiftState Shift, vcl::TKeyCode Key);

// The rows a string grid shows, in key order.
class TStringGridQuelle
{
public:
    virtual ~TStringGridQuelle() = default;
    virtual int anzahl() = 0;
    virtual QString zeile(int index) = 0;
    virtual qint64 ref(int index) = 0;
};

// What the size calculation needs of the grid.
struct TStringGridMasse
{
    enumbrLayoutInhalt layout = ebrLayoutLang;
    int clientHoehe = 0, clientBreite = 0;
    int hoeheZeile0 = 0, defaultZeile = 0;
    int breiteSpalte0 = 0, breiteDatenspalte = 0;
    int fixedRows = 1, fixedCols = 0;
    bool hLinien = true, vLinien = true;
};
struct TStringGridSeite
{
    int FullPage = 0, RowProPage = 0, ColProPage = 0;
    int mehrHoehe = 0, mehrBreite = 0; // what the panel grows by when not one row or column fitted
};

class ThpBrowStringGridCtrl : public QObject, public TBrowBlaettern
{
    Q_OBJECT
public:
    explicit ThpBrowStringGridCtrl(QWidget* parent);
    ~ThpBrowStringGridCtrl() override;

    static TStringGridSeite BerechneAnzRows(const TStringGridMasse& m, int FullPageVorher);
    // Scale of the vertical scroll bar: 0 for an empty table, 247 from 3000 rows on, else rows - 1.
    static int vertScale(int anzahl);

    // The browse panel the display belongs to: its events (Enter, double click, delete, the row marks) and the
    // focus of its sort list and search field decide what a key does. None: the display on its own.
    void setOwner(ThpBrow* b) { m_owner = b; }
    // The panel's key handling: the grid's keys go there (and from there back to iProcessPostCommand) when it
    // is set.
    std::function<bool(vcl::TShiftState, vcl::TKeyCode)> OnKeyDown;

    // Cell of a page slot (1-based) and back; -1 when the cell holds no slot.
    void DSRow2RowCol(int slot, int& row, int& col) const;
    int RowCol2DSRow(int row, int col) const;
    // Whether a cell is the current one (Kurz and Icons: the cell; the other layouts: the row).
    bool isCurRowCol(int row, int col) const;

    void setQuelle(TStringGridQuelle* q);
    // The page from a key browser, as a panel shows its table in the string grid: every move is a move of the
    // key browser's page (first and last page, forward and back, a new page around an entry), the cells show its
    // built rows and the page is as high as the grid. With ersteSeite the first page is built at once (else the
    // caller positions). Null: the row source again. Not owned.
    void setKBrowser(TKBrowser* kb, bool ersteSeite = true);
    TKBrowser* kbrowser() const { return m_kb; }
    void setLayout(enumbrLayoutInhalt l);
    enumbrLayoutInhalt layout() const { return m_layout; }
    // Page size from the grid's size; the page is rebuilt around the current row.
    void Reinit();
    void UpdateBrowserScreen();
    // The cells written again from the page (all of them repainted when komplett).
    void InvalidateBrowserScreen(bool komplett);
    void FirstPage() override;
    void LastPage() override;
    void PageDown() override;
    void PageUp() override;
    void LineDown() override;
    void LineUp() override;
    // Kurz: one column of records to the right / left; Icons: one record; Lang: the grid's left column.
    void LineRight();
    void LineLeft();
    void PageRight() override { LineRight(); }
    void PageLeft() override { LineLeft(); }
    // Icons: the first / last page; the other layouts: the first / last column in view.
    void LeftHome();
    void RightHome();
    void MoveToVertPos(int Pos);
    // A new page around an entry (key text, reference), the current row keeping its place in the page. With
    // neither, the mode decides: eBrowRefLetzte the last page, else the first.
    void SetAndUpdateBrowserEx(const QString& NewKeyStr, qint64 NewRef, enumBrowRefMode mode = eBrowRefExakt);
    // Reads the current record again into the driver's work record: 0 when it could be read, 1 when not (or
    // there is none), 5 without key browser.
    int GetCurrentRec();
    void UpdateVertScrollBar();
    bool iProcessPostCommand(vcl::TShiftState BS, vcl::TKeyCode BK);
    // Header titles separated by ";" (at least one data column), widths (title length + 1) x character
    // width, the last column widened in Lang to fill the grid; footer 254 (or empty) empties the footer.
    void SetHeaderFooterPrim(const QString& AHeader, const QString& AFooter, bool start);
    // Writes a row text into the cells of slot LineNr (Lang: split at ";").
    int WriteStringOut(const QString& S, int LineNr);
    // The row marks of the panel on the cells of the page (a marked record's cells carry the object 1).
    void markenZeigen();
    // In the editor mode: a cell still being typed into hands its text over and closes.
    void offenenEditorUebernehmen();

    ThpMouseGrid* grid() const { return DBControl; }
    QScrollBar* VertScrollBar = nullptr;
    int lwVertScale = 63;
    int _lwFullPage = 1;
    int RowProPage = 1, ColProPage = 1;
    int ersteZeile = 0; // row index of slot 1
    int aktSlot = 1;    // current slot (1-based)
    int LastDSRow = 0;  // last filled slot
    int brLastComm = 0;
    QString lwHeader, lwFooter;
    // In the editor mode the grid keeps the keys that move between cells and type into them; the keys that move
    // the page (up, down, page up and down) still move it.
    bool editorModus = false;
    // The current row (index in the source; the slot with a key browser), -1 when the page is empty.
    int aktuelleZeile() const { return LastDSRow ? ersteZeile + aktSlot - 1 : -1; }
    qint64 aktuelleRef() const;

protected:
    // The grid's keys go to the panel's key handling (or iProcessPostCommand); a handled key is consumed. Mouse
    // clicks and the double click go to the panel.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void seiteAb(int erste, int slot);
    // Shows the key browser's page: its rows in the cells, its current slot as the grid's current cell.
    void zeigeKBSeite();
    // The grid's current cell followed by the page's current slot (a click, or the cursor moved in the grid).
    void zelleGewechselt(int row, int col);
    // Clears the row marks, when a move without Shift starts.
    void markenLoeschen();
    void auswahl(int mode);
    ThpBrow* blaetternPanel() const override { return m_owner; }
    void markieren(int art) override { auswahl(art); }
    bool listeHatFokus() const;
    bool sortHatFokus() const;
    bool suchHatFokus() const;
    TKBrowser* m_kb = nullptr;
    ThpMouseGrid* DBControl = nullptr;
    TStringGridQuelle* m_quelle = nullptr;
    enumbrLayoutInhalt m_layout = ebrLayoutLang;
    ThpBrow* m_owner = nullptr;
    bool m_zeigt = false; // the page is being written into the grid (its cursor moves are not the user's)
};
