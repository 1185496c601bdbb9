/*
 * Paints and tracks the mouse for the two grids. Both install ThpGridDelegate, which hands each
 * cell to the grid's zeichneZelle; there OnDrawCell wins, otherwise the layout service draws the
 * header or the row. Each grid keeps MouseRow current from mouse moves and clears it on leave,
 * repainting the rows involved, so the row under the mouse can be flagged gdHotTrack. The data
 * grid can bypass QTableView's painting and call OnDrawCell itself per cell when zellenDirekt is
 * set. It also restores its default row height to defaultrowheight_ whenever a column is resized.
 */
#include "ui/hpGrid.h"

#include "platform/VirtualKeys.h"
#include "ui/Layout.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <vector>

using namespace vcl;

// ---- cell painting ---------------------------------------------------------------------------------------------

void ThpGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    TCanvas c(p);
    c.Font = o.font;
    TRect r = TRect::fromQRect(o.rect);
    // The delegate's parent is the grid that created it, so the cast picks the grid type.
    if (auto* g = qobject_cast<ThpMouseGrid*>(parent())) {
        g->zeichneZelle(c, r, i.column(), i.row());
        return;
    }
    if (auto* g = qobject_cast<ThpMouseDBGrid*>(parent())) {
        // A cell painter of the owner reads the cell's value itself.
        g->zeichneZelle(c, r, i.column(), i.row(), g->OnDrawCell ? QString() : i.data(Qt::DisplayRole).toString());
        return;
    }
    // Under any other parent the cell is painted the standard way.
    QStyledItemDelegate::paint(p, o, i);
}

// ---- string grid -----------------------------------------------------------------------------------------------

ThpMouseGrid::ThpMouseGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // No in-place editing and no selection; the current row alone gives the gdSelected state in
    // zeichneZelle.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setMouseTracking(true);
    setItemDelegate(new ThpGridDelegate(this));
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(m_defaultRowHeight);
    // A minimum of 1 lets the row height go below the style's default minimum.
    verticalHeader()->setMinimumSectionSize(1);
    setColumnCount(5);
    setRowCount(5);
}

void ThpMouseGrid::setRowCount(int n)
{
    QTableWidget::setRowCount(n);
}

void ThpMouseGrid::setDefaultRowHeight(int h)
{
    m_defaultRowHeight = h;
    verticalHeader()->setDefaultSectionSize(h);
    // Every existing row is set to h explicitly, not only rows added later.
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, h);
}

QString ThpMouseGrid::Cells(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void ThpMouseGrid::setCells(int col, int row, const QString& s)
{
    // Negative indexes are ignored, and the grid grows to hold the cell. Example: setCells(3, 10,
    // "x") on the 5 × 5 start grid gives 11 rows and keeps 5 columns.
    if (row < 0 || col < 0) return;
    if (row >= rowCount()) setRowCount(row + 1);
    if (col >= columnCount()) setColumnCount(col + 1);
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    it->setText(s);
}

int ThpMouseGrid::Objects(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    // The reference sits in the cell's Qt::UserRole data; a cell with no item answers 0.
    return it ? it->data(Qt::UserRole).toInt() : 0;
}

void ThpMouseGrid::setObjects(int col, int row, int v)
{
    // An empty cell is created first (growing the grid if needed) so the data has an item to live
    // on.
    if (!item(row, col)) setCells(col, row, QString());
    if (QTableWidgetItem* it = item(row, col)) it->setData(Qt::UserRole, v);
}

void ThpMouseGrid::MouseToCell(int x, int y, int& col, int& row) const
{
    col = columnAt(x);
    row = rowAt(y);
}

void ThpMouseGrid::zeichneZelle(TCanvas& c, TRect& r, int col, int row)
{
    TGridDrawState st = 0;
    // With the defaults (FixedRows 1, FixedCols 0) only row 0 is fixed.
    if (row < FixedRows || col < FixedCols) st |= gdFixed;
    if (row == currentRow()) st |= gdSelected;
    // MouseRow -1 matches no row, so nothing is hot-tracked outside the grid.
    if (row == MouseRow) st |= gdHotTrack;
    if (OnDrawCell) {
        OnDrawCell(c, r, col, row, st);
        return;
    }
    if (!oLayout) return;
    // Only fixed rows get the header painting; cells of fixed columns in other rows are painted as
    // row cells.
    if (row < FixedRows)
        oLayout->ZeichneStringGridHeader(this, c, r, col, 1.0, false, &FBitmap, &VBitmapHeader, true);
    else
        oLayout->ZeichneStringGridRow(this, c, r, row, col, &FBitmap, &VBitmapZeile, row == currentRow(),
                                      row == MouseRow, mitrechtsbuendig);
}

void ThpMouseGrid::enterEvent(QEnterEvent* e)
{
    QTableWidget::enterEvent(e);
    if (isEnabled()) emit OnMouseEnter(this);
}

void ThpMouseGrid::leaveEvent(QEvent* e)
{
    QTableWidget::leaveEvent(e);
    // The viewport is repainted only when a row was highlighted.
    if (MouseRow >= 0) {
        MouseRow = -1;
        viewport()->update();
    }
    if (isEnabled()) emit OnMouseLeave(this);
}

void ThpMouseGrid::mouseMoveEvent(QMouseEvent* e)
{
    QTableWidget::mouseMoveEvent(e);
    const int r = rowAt(int(e->position().y()));
    // A change of row, such as from row 2 to row 3, repaints the whole viewport.
    if (r != MouseRow) {
        MouseRow = r;
        viewport()->update();
    }
}

void ThpMouseGrid::mousePressEvent(QMouseEvent* e)
{
    QTableWidget::mousePressEvent(e);
    int c = -1, r = -1;
    MouseToCell(int(e->position().x()), int(e->position().y()), c, r);
    // A press on the title row or outside any cell neither moves the current cell nor emits
    // OnCellClick.
    if (r >= FixedRows && c >= 0) {
        setCurrentCell(r, c);
        emit OnCellClick(c, r);
    }
}

// ---- data grid -------------------------------------------------------------------------------------------------

ThpMouseDBGrid::ThpMouseDBGrid(QWidget* parent) : QTableView(parent)
{
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows are marked, and in MultiSelection each click toggles a row's mark; these marks
    // give gdSelected.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::MultiSelection);
    setMouseTracking(true);
    setItemDelegate(new ThpGridDelegate(this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->setMinimumSectionSize(1);
    // A resize while a mouse button is held counts as a column drag; mouseReleaseEvent reads
    // m_ziehtSpalte.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        m_ziehtSpalte = QGuiApplication::mouseButtons() != Qt::NoButton;
        spaltenbreiteGeaendert();
    });
}

bool ThpMouseDBGrid::edit(const QModelIndex&, EditTrigger, QEvent*)
{
    return false; // the in-place editor is never shown
}

int ThpMouseDBGrid::DefaultRowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void ThpMouseDBGrid::setDefaultRowHeight(int h)
{
    verticalHeader()->setDefaultSectionSize(h);
}

void ThpMouseDBGrid::InvalidateRowGrid(int ARow)
{
    if (!model() || ARow < 0 || ARow >= model()->rowCount()) return;
    const int y = rowViewportPosition(ARow);
    // Only the strip of that row across the viewport is repainted; rows out of the model's range,
    // including -1, are ignored.
    viewport()->update(QRect(0, y, viewport()->width(), rowHeight(ARow)));
}

void ThpMouseDBGrid::MouseToCell(int mx, int my, int& col, int& row) const
{
    col = columnAt(mx);
    row = rowAt(my);
}

void ThpMouseDBGrid::SetDefaultRowheightalt(int i)
{
    setDefaultRowHeight(i);
    defaultrowheight_ = i;
    // Narrowing and restoring the width by one pixel passes through two resize events and ends at
    // the same size.
    resize(width() - 1, height());
    resize(width() + 1, height());
}

void ThpMouseDBGrid::spaltenbreiteGeaendert()
{
    // The default height snaps back to defaultrowheight_ after a column resize, unless
    // nAnpassungDefaultrowheight is set or no height (below 1) was recorded.
    if (model() && !nAnpassungDefaultrowheight && defaultrowheight_ >= 1 && DefaultRowHeight() != defaultrowheight_)
        setDefaultRowHeight(defaultrowheight_);
}

bool ThpMouseDBGrid::istMarkiert(int row) const
{
    return selectionModel() && model() && selectionModel()->isRowSelected(row, QModelIndex());
}

TGridDrawState ThpMouseDBGrid::zustand(int row) const
{
    TGridDrawState st = 0;
    if (istMarkiert(row)) st |= gdSelected;
    // gdFocused follows the current index, gdSelected follows the row marks.
    if (row == currentIndex().row()) st |= gdFocused;
    if (row == MouseRow) st |= gdHotTrack;
    return st;
}

void ThpMouseDBGrid::zeichneZelle(TCanvas& c, TRect& r, int col, int row, const QString& text)
{
    zeichneZelle(c, r, col, row, text, zustand(row));
}

void ThpMouseDBGrid::zeichneZelle(TCanvas& c, TRect& r, int col, int row, const QString& text, TGridDrawState st)
{
    if (OnDrawCell) {
        OnDrawCell(c, r, col, row, st);
        return;
    }
    if (!oLayout) return;
    // The layout service paints the row background; the text follows, inset 2 pixels and clipped 2
    // pixels short of the right edge.
    oLayout->ZeichneDBGridRow(this, c, r, nullptr, nullptr, row == currentIndex().row(), row == MouseRow, st,
                              mitrechtsbuendig, fett, LE, LEGridmuster, LEColor, LEColor2, LEGridColor);
    // A clear brush so the text gets no background box over the layout's painting.
    c.Brush.Style = TBrushStyle::bsClear;
    QPainter* p = c.painter();
    p->save();
    p->setClipRect(QRect(r.Left, r.Top, r.Width() - 2, r.Height()));
    c.TextOut(r.Left + 2, r.Top + 2, text);
    p->restore();
}

void ThpMouseDBGrid::paintEvent(QPaintEvent* e)
{
    // The palette is the same for every cell of a pass (asking it finds out anew whether the window is active).
    m_malPalette = palette();
    m_malt = true;
    // Resets m_malt on every return path, so malPalette answers the live palette outside a paint
    // pass.
    struct Ende
    {
        bool& malt;
        ~Ende() { malt = false; }
    } ende{m_malt};
    QHeaderView* hh = horizontalHeader();
    QHeaderView* vh = verticalHeader();
    // The direct path is used only when every condition holds; any other case, such as
    // right-to-left or dashed grid lines, takes the table's own painting.
    if (!zellenDirekt || !OnDrawCell || !model() || isRightToLeft() || alternatingRowColors() ||
        (showGrid() && gridStyle() != Qt::SolidLine) || !dynamic_cast<ThpGridDelegate*>(itemDelegate())) {
        QTableView::paintEvent(e);
        return;
    }
    // The table's own painting, cell by cell and row by row over the dirty rectangles, with the cells
    // handed to OnDrawCell directly (it paints each cell whole: the style's item panel would not show).
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const bool gitter = showGrid();
    const int gitterBreite = gitter ? 1 : 0;
    const QColor gitterFarbe =
        QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    QPainter painter(viewport());
    // An empty header in either direction paints nothing.
    if (hh->count() == 0 || vh->count() == 0) return;
    // The last content pixel in viewport coordinates; dirty rectangles are cut to it.
    const int xMax = hh->length() - hh->offset() - 1;
    const int yMax = vh->length() - vh->offset() - 1;
    const int ersteZeile = qMax(vh->visualIndexAt(0), 0);
    int letzteZeile = vh->visualIndexAt(vh->height());
    // When the rows end above the viewport bottom, visualIndexAt answers -1 and the last model row
    // is taken.
    if (letzteZeile == -1) letzteZeile = model()->rowCount(rootIndex()) - 1;
    int ersteSpalte = hh->visualIndexAt(0);
    int letzteSpalte = hh->visualIndexAt(hh->width());
    if (ersteSpalte == -1) ersteSpalte = 0;
    if (letzteSpalte == -1) letzteSpalte = hh->count() - 1;
    const int spalten = letzteSpalte - ersteSpalte + 1;
    // One flag per visible cell, so a cell under two overlapping dirty rectangles is painted once.
    // Example: visual rows 10 to 29 and columns 0 to 4 give 100 flags; visual row 12, column 3
    // uses flag (12 - 10) × 5 + 3 = 13.
    std::vector<bool> gemalt(size_t(qMax(0, (letzteZeile - ersteZeile + 1) * spalten)));
    for (QRect bereich : e->region()) {
        bereich.setBottom(qMin(bereich.bottom(), yMax));
        bereich.setRight(qMin(bereich.right(), xMax));
        if (!bereich.isValid()) continue;
        int links = hh->visualIndexAt(bereich.left());
        int rechts = hh->visualIndexAt(bereich.right());
        if (links == -1) links = 0;
        if (rechts == -1) rechts = hh->count() - 1;
        int unten = vh->visualIndexAt(bereich.bottom());
        if (unten == -1) unten = vh->count() - 1;
        const int oben = vh->visualIndexAt(bereich.top());
        // A rectangle starting below the last row paints no cells.
        if (oben == -1 || oben > unten) continue;
        for (int vz = oben; vz <= unten; ++vz) {
            const int row = vh->logicalIndex(vz);
            if (vh->isSectionHidden(row)) continue;
            const int y = rowViewportPosition(row);
            // The cell leaves its bottom and right pixel for the grid line.
            const int h = rowHeight(row) - gitterBreite;
            const TGridDrawState st = zustand(row); // the same for every cell of the row
            for (int vs = links; vs <= rechts; ++vs) {
                const int bit = (vz - ersteZeile) * spalten + vs - ersteSpalte;
                if (bit < 0 || size_t(bit) >= gemalt.size() || gemalt[size_t(bit)]) continue;
                gemalt[size_t(bit)] = true;
                const int col = hh->logicalIndex(vs);
                // Hidden columns and invalid indexes are skipped but stay flagged.
                if (hh->isSectionHidden(col) || !model()->index(row, col, rootIndex()).isValid()) continue;
                TCanvas c(&painter);
                c.Font = option.font;
                TRect r = TRect::fromQRect(QRect(columnViewportPosition(col), y, columnWidth(col) - gitterBreite, h));
                zeichneZelle(c, r, col, row, QString(), st);
            }
        }
        if (!gitter) continue;
        // The grid lines, one pixel wide: under each row and right of each column.
        while (unten > 0 && vh->isSectionHidden(vh->logicalIndex(unten)))
            --unten;
        for (int vz = oben; vz <= unten; ++vz) {
            const int row = vh->logicalIndex(vz);
            if (vh->isSectionHidden(row)) continue;
            const int y = rowViewportPosition(row) + rowHeight(row) - gitterBreite;
            painter.fillRect(QRect(bereich.left(), y, bereich.width(), 1), gitterFarbe);
        }
        for (int vs = links; vs <= rechts; ++vs) {
            const int col = hh->logicalIndex(vs);
            if (hh->isSectionHidden(col)) continue;
            const int x = columnViewportPosition(col) + columnWidth(col) - gitterBreite;
            painter.fillRect(QRect(x, bereich.top(), 1, bereich.height()), gitterFarbe);
        }
        const bool auchLinksOben = style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &option, this);
        // The top line is drawn only with the header hidden and only where the first row starts
        // exactly at the rectangle's top.
        if (auchLinksOben && hh->isHidden()) {
            const int row = vh->logicalIndex(oben);
            if (!vh->isSectionHidden(row) && rowViewportPosition(row) == bereich.top())
                painter.fillRect(QRect(bereich.left(), bereich.top(), bereich.width(), 1), gitterFarbe);
        }
        if (auchLinksOben && vh->isHidden()) {
            const int col = hh->logicalIndex(links);
            if (!hh->isSectionHidden(col) && columnViewportPosition(col) == bereich.left())
                painter.fillRect(QRect(bereich.left(), bereich.top(), 1, bereich.height()), gitterFarbe);
        }
    }
}

void ThpMouseDBGrid::enterEvent(QEnterEvent* e)
{
    QTableView::enterEvent(e);
    if (isEnabled()) emit OnMouseEnter(this);
}

void ThpMouseDBGrid::leaveEvent(QEvent* e)
{
    QTableView::leaveEvent(e);
    if (MouseRow >= 0) {
        const int alt = MouseRow;
        MouseRow = -1;
        InvalidateRowGrid(alt);
    }
    if (isEnabled()) emit OnMouseLeave(this);
}

void ThpMouseDBGrid::mouseMoveEvent(QMouseEvent* e)
{
    QTableView::mouseMoveEvent(e);
    const int x = int(e->position().x()), y = int(e->position().y());
    // A move event at the same position changes nothing.
    if (x == LastMouseX && y == LastMouseY) return;
    LastMouseX = x;
    LastMouseY = y;
    const int r = rowAt(y);
    if (r != MouseRow) {
        const int alt = MouseRow;
        MouseRow = r;
        // Only the old and the new row are repainted.
        InvalidateRowGrid(alt);
        InvalidateRowGrid(r);
    }
}

void ThpMouseDBGrid::mousePressEvent(QMouseEvent* e)
{
    // OnMouseDown runs before the base handling, so it runs even when that handling fails.
    if (OnMouseDown)
        OnMouseDown(e->button(), ShiftState(e->modifiers(), e->buttons()), int(e->position().x()),
                    int(e->position().y()));
    // Cleared here so only a column resize during this press counts as a drag.
    m_ziehtSpalte = false;
    try {
        QTableView::mousePressEvent(e);
    } catch (const std::exception&) {
        // the grid's own processing may fail on a closed data set: the press is then ignored
    }
}

void ThpMouseDBGrid::mouseReleaseEvent(QMouseEvent* e)
{
    // Read before the base release.
    const bool zog = m_ziehtSpalte;
    QTableView::mouseReleaseEvent(e);
    m_ziehtSpalte = false;
    if (zog && e->button() == Qt::LeftButton) {
        int c = -1, r = -1;
        MouseToCell(int(e->position().x()), int(e->position().y()), c, r);
        // After a column drag, OnCellClick reports the column under the release point; a plain
        // click emits nothing here.
        if (c >= 0 && r >= 0) emit OnCellClick(c);
    }
}

void ThpMouseDBGrid::moveEvent(QMoveEvent* e)
{
    QTableView::moveEvent(e);
    // The vertical scroll bar is hidden again after each move, besides its ScrollBarAlwaysOff
    // policy.
    verticalScrollBar()->hide();
}

void ThpMouseDBGrid::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    verticalScrollBar()->hide();
}
