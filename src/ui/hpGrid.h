#pragma once
// The grids of the list windows: ThpMouseGrid (a string grid whose row 0 is the title row) and ThpMouseDBGrid (a
// data grid that highlights the row under the mouse and never edits in place), plus the row-colour rules both
// share with the owner-drawn lists. Cells are painted through the layout service's painting operations.
#include "platform/VclCanvas.h"
#include "platform/VclTypes.h"

#include <QImage>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <functional>

class ThpBrowSchnittstelle;

// Draw state of a cell.
enum TGridDrawStateFlag : unsigned {
    gdSelected = 1,
    gdFocused = 2,
    gdFixed = 4,
    gdRowSelected = 8,
    gdHotTrack = 16,
    gdPressed = 32
};
using TGridDrawState = unsigned;

// The 2-pixel-wide gradient of a row or title cell, kept between paints and rendered again only when its colour
// or height changes.
struct TVerlaufPuffer
{
    QImage bild;
    TColor farbe = -1;
    int renderungen = 0; // how often the gradient was rendered
};

// What a row is, for the colour rules.
struct TZeilenZustand
{
    bool current = false;
    bool mouseover = false;
    bool marked = false;
    bool empty = false;     // Pv5 look: a string-grid row all of whose cells are empty
    int nummer = 1;         // row number for the parity (even rows take the second list colour)
    bool datenbank = false; // a data-grid (or owner-drawn list) row
    bool LE = false, LEGridmuster = false;
    TColor LEColor = 0, LEColor2 = 0, LEGridColor = 0;
};

// The colours the rules give a row.
struct TZeilenFarben
{
    TColor c = 0;           // the highlight colour after the mouse-row step
    TColor B = 0;           // background
    bool mitRahmen = false; // data rows highlighted in the Pv5 look get a frame in P
    TColor P = 0;
    bool verlauf = false; // string-grid rows highlighted in the Pv5 look get a gradient instead
    bool plain = false;
    bool hervorgehoben = false;
    TColor F = 0; // font colour
};
TZeilenFarben ZeilenFarben(bool pv5, const TZeilenZustand& z);

class ThpMouseGrid;

// Paints each cell through the grid's OnDrawCell, or by the layout service's painters when none is set.
class ThpGridDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

class ThpMouseGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit ThpMouseGrid(QWidget* parent = nullptr);

    // The string grid's cells; row 0 is the title row.
    QString Cells(int col, int row) const;
    void setCells(int col, int row, const QString& s);
    // The object reference of a cell; 1 marks a row.
    int Objects(int col, int row) const;
    void setObjects(int col, int row, int v);
    int ColCount() const { return columnCount(); }
    void setColCount(int n) { setColumnCount(n); }
    int RowCount() const { return rowCount(); }
    void setRowCount(int n);
    int FixedCols = 0;
    int FixedRows = 1;
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultRowHeight(int h);
    int Row() const { return currentRow(); }
    void setRow(int r) { setCurrentCell(r, std::max(0, currentColumn())); }
    // Grid lines (the four line options of the string grid).
    bool horizontaleLinien = true;
    // The browse panel the grid belongs to (for the short layouts and the row marks), or none.
    ThpBrowSchnittstelle* brow = nullptr;

    // The cell (column, row) under a client point of the viewport; -1 where there is none.
    void MouseToCell(int x, int y, int& col, int& row) const;
    // The row under the mouse (kept up to date while the mouse moves; -1 outside).
    int MouseRow = -1;

    // Cell painting; without it the layout service's painters draw the cell.
    std::function<void(vcl::TCanvas&, vcl::TRect&, int col, int row, TGridDrawState)> OnDrawCell;
    // Right alignment of numbers in the default painting.
    bool mitrechtsbuendig = false;
    QImage FBitmap;
    TVerlaufPuffer VBitmapHeader, VBitmapZeile;
    void zeichneZelle(vcl::TCanvas& c, vcl::TRect& r, int col, int row);

signals:
    void OnMouseEnter(QObject* sender);
    void OnMouseLeave(QObject* sender);
    void OnCellClick(int col, int row);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int m_defaultRowHeight = 24;
};

struct THotTrackCellInfo
{
    bool Pressed = false;
    Qt::MouseButton Button = Qt::NoButton;
    QRect Rect;
};

class ThpMouseDBGrid : public QTableView
{
    Q_OBJECT
public:
    explicit ThpMouseDBGrid(QWidget* parent = nullptr);

    int defaultrowheight_ = 0;
    THotTrackCellInfo FHotTrackCell;
    int LastMouseX = -1, LastMouseY = -1;
    int MouseRow = -1;
    bool nAnpassungDefaultrowheight = false;
    ThpBrowSchnittstelle* brow = nullptr;

    void InvalidateRowGrid(int ARow);
    void MouseToCell(int mx, int my, int& col, int& row) const;
    void SetDefaultRowheightalt(int i);
    int DefaultRowHeight() const;
    void setDefaultRowHeight(int h);
    bool CanEditShow() const { return false; }
    // Marked rows (the selection of the grid).
    bool istMarkiert(int row) const;

    // Called first on a mouse press (button, shift state, x, y); the grid's own handling follows.
    std::function<void(Qt::MouseButton, unsigned, int, int)> OnMouseDown;
    // Cell painting; without it the layout service's painters draw the background and the text is drawn plain.
    std::function<void(vcl::TCanvas&, vcl::TRect&, int col, int row, TGridDrawState)> OnDrawCell;
    // Set by an owner whose OnDrawCell paints every cell whole and that gives the grid neither spans nor
    // delegates of its own: the cells are then painted straight through OnDrawCell, without the style's item
    // panels under them, and solid grid lines are filled; what is painted stays the same.
    bool zellenDirekt = false;
    // The grid's palette as it stands for the paint pass under way (asked once a pass), else as it stands now.
    const QPalette& malPalette() const { return m_malt ? m_malPalette : palette(); }
    bool fett = false;
    bool mitrechtsbuendig = false;
    bool LE = false, LEGridmuster = false;
    TColor LEColor = 0, LEColor2 = 0, LEGridColor = 0;
    void zeichneZelle(vcl::TCanvas& c, vcl::TRect& r, int col, int row, const QString& text);

signals:
    void OnMouseEnter(QObject* sender);
    void OnMouseLeave(QObject* sender);
    void OnCellClick(int col);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void spaltenbreiteGeaendert();
    // The draw state of the cells of a row.
    TGridDrawState zustand(int row) const;
    void zeichneZelle(vcl::TCanvas& c, vcl::TRect& r, int col, int row, const QString& text, TGridDrawState st);
    bool m_ziehtSpalte = false;
    bool m_malt = false;
    QPalette m_malPalette;
};
