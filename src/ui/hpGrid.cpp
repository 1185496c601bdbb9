#include "ui/hpGrid.h"

#include "platform/VirtualKeys.h"
#include "ui/Layout.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

using namespace vcl;

// ---- cell painting ---------------------------------------------------------------------------------------------

void ThpGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    TCanvas c(p);
    c.Font = o.font;
    TRect r = TRect::fromQRect(o.rect);
    if (auto* g = qobject_cast<ThpMouseGrid*>(parent())) {
        g->zeichneZelle(c, r, i.column(), i.row());
        return;
    }
    if (auto* g = qobject_cast<ThpMouseDBGrid*>(parent())) {
        // A cell painter of the owner reads the cell's value itself.
        g->zeichneZelle(c, r, i.column(), i.row(), g->OnDrawCell ? QString() : i.data(Qt::DisplayRole).toString());
        return;
    }
    QStyledItemDelegate::paint(p, o, i);
}

// ---- string grid -----------------------------------------------------------------------------------------------

ThpMouseGrid::ThpMouseGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setMouseTracking(true);
    setItemDelegate(new ThpGridDelegate(this));
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(m_defaultRowHeight);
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
    return it ? it->data(Qt::UserRole).toInt() : 0;
}

void ThpMouseGrid::setObjects(int col, int row, int v)
{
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
    if (row < FixedRows || col < FixedCols) st |= gdFixed;
    if (row == currentRow()) st |= gdSelected;
    if (row == MouseRow) st |= gdHotTrack;
    if (OnDrawCell) {
        OnDrawCell(c, r, col, row, st);
        return;
    }
    if (!oLayout) return;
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
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::MultiSelection);
    setMouseTracking(true);
    setItemDelegate(new ThpGridDelegate(this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->setMinimumSectionSize(1);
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
    resize(width() - 1, height());
    resize(width() + 1, height());
}

void ThpMouseDBGrid::spaltenbreiteGeaendert()
{
    if (model() && !nAnpassungDefaultrowheight && defaultrowheight_ >= 1 && DefaultRowHeight() != defaultrowheight_)
        setDefaultRowHeight(defaultrowheight_);
}

bool ThpMouseDBGrid::istMarkiert(int row) const
{
    return selectionModel() && model() && selectionModel()->isRowSelected(row, QModelIndex());
}

void ThpMouseDBGrid::zeichneZelle(TCanvas& c, TRect& r, int col, int row, const QString& text)
{
    TGridDrawState st = 0;
    if (istMarkiert(row)) st |= gdSelected;
    if (row == currentIndex().row()) st |= gdFocused;
    if (row == MouseRow) st |= gdHotTrack;
    if (OnDrawCell) {
        OnDrawCell(c, r, col, row, st);
        return;
    }
    if (!oLayout) return;
    oLayout->ZeichneDBGridRow(this, c, r, nullptr, nullptr, row == currentIndex().row(), row == MouseRow, st,
                              mitrechtsbuendig, fett, LE, LEGridmuster, LEColor, LEColor2, LEGridColor);
    c.Brush.Style = TBrushStyle::bsClear;
    QPainter* p = c.painter();
    p->save();
    p->setClipRect(QRect(r.Left, r.Top, r.Width() - 2, r.Height()));
    c.TextOut(r.Left + 2, r.Top + 2, text);
    p->restore();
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
    if (x == LastMouseX && y == LastMouseY) return;
    LastMouseX = x;
    LastMouseY = y;
    const int r = rowAt(y);
    if (r != MouseRow) {
        const int alt = MouseRow;
        MouseRow = r;
        InvalidateRowGrid(alt);
        InvalidateRowGrid(r);
    }
}

void ThpMouseDBGrid::mousePressEvent(QMouseEvent* e)
{
    if (OnMouseDown)
        OnMouseDown(e->button(), ShiftState(e->modifiers(), e->buttons()), int(e->position().x()),
                    int(e->position().y()));
    m_ziehtSpalte = false;
    try {
        QTableView::mousePressEvent(e);
    } catch (const std::exception&) {
        // the grid's own processing may fail on a closed data set: the press is then ignored
    }
}

void ThpMouseDBGrid::mouseReleaseEvent(QMouseEvent* e)
{
    const bool zog = m_ziehtSpalte;
    QTableView::mouseReleaseEvent(e);
    m_ziehtSpalte = false;
    if (zog && e->button() == Qt::LeftButton) {
        int c = -1, r = -1;
        MouseToCell(int(e->position().x()), int(e->position().y()), c, r);
        if (c >= 0 && r >= 0) emit OnCellClick(c);
    }
}

void ThpMouseDBGrid::moveEvent(QMoveEvent* e)
{
    QTableView::moveEvent(e);
    verticalScrollBar()->hide();
}

void ThpMouseDBGrid::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    verticalScrollBar()->hide();
}
