// The string-grid display.
#include "browse/BrowStringGridCtrl.h"
#include "browse/KBrowser.h"
#include "browse/hpBrow.h"
#include "core/ToSetups.h"
#include "storage/DbTreiber.h"
#include "ui/Layout.h"
#include "ui/hpGrid.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

// Only no modifier, Shift alone or Ctrl alone give a command; waehle picks the number for that
// case, and 0 means no command.
void KeyToCommand(int& Comm, vcl::TShiftState Shift, vcl::TKeyCode Key)
{
    Comm = 0;
    const vcl::TShiftState s = Shift & (vcl::ssShift | vcl::ssAlt | vcl::ssCtrl);
    enum { keine, mitShift, mitCtrl } spalte;
    if (s == 0)
        spalte = keine;
    else if (s == vcl::ssShift)
        spalte = mitShift;
    else if (s == vcl::ssCtrl)
        spalte = mitCtrl;
    else
        return; // Alt alone and every other combination
    const auto waehle = [&](int n, int sh, int c) { Comm = spalte == keine ? n : spalte == mitShift ? sh : c; };
    // Apart from F1, these keys have a command only without modifiers.
    switch (Key) {
    case vcl::VK_TAB:
        waehle(179, 0, 0);
        return;
    case vcl::VK_RETURN:
        waehle(3, 0, 0);
        return;
    case vcl::VK_ESCAPE:
        waehle(4, 0, 0);
        return;
    case vcl::VK_UP:
        waehle(12, 0, 0);
        return;
    case vcl::VK_DOWN:
        waehle(13, 0, 0);
        return;
    case vcl::VK_PRIOR:
        waehle(14, 0, 0);
        return;
    case vcl::VK_NEXT:
        waehle(15, 0, 0);
        return;
    case vcl::VK_INSERT:
        waehle(187, 0, 0);
        return;
    case vcl::VK_DELETE:
        waehle(188, 0, 0);
        return;
    case vcl::VK_ADD:
        waehle(197, 0, 0);
        return;
    case vcl::VK_SUBTRACT:
        waehle(198, 0, 0);
        return;
    case vcl::VK_F1:
        waehle(0, 141, 169);
        return;
    default:
        break;
    }
    // For F2..F10, n is the key's F number, so F5 gives 153 plain and 173 with Ctrl; only F4 has a
    // Shift command (140).
    if (Key >= vcl::VK_F1 + 1 && Key <= vcl::VK_F10) {
        const int n = Key - vcl::VK_F1 + 1; // 2 .. 10
        waehle(148 + n, n == 4 ? 140 : 0, 168 + n);
        return;
    }
    // Letters (C, J, X and Y have no command).
    static const struct
    {
        char c;
        int keine, ctrl;
    } buchstaben[] = {{'A', 1001, 183}, {'B', 1002, 182}, {'D', 1003, 184}, {'E', 1004, 149}, {'F', 1005, 189},
                      {'G', 1006, 145}, {'H', 1007, 143}, {'I', 1008, 180}, {'K', 1010, 193}, {'L', 1011, 181},
                      {'M', 1012, 191}, {'N', 1013, 146}, {'O', 1014, 147}, {'P', 1015, 194}, {'Q', 1016, 199},
                      {'R', 1017, 190}, {'S', 1018, 195}, {'T', 1019, 148}, {'U', 1020, 196}, {'V', 1021, 142},
                      {'W', 1022, 192}, {'Z', 1025, 185}};
    // Letters have commands without modifiers and with Ctrl; with Shift they give 0.
    for (const auto& b : buchstaben)
        if (Key == b.c) {
            waehle(b.keine, 0, b.ctrl);
            return;
        }
}

ThpBrowStringGridCtrl::ThpBrowStringGridCtrl(QWidget* parent) : QObject(parent)
{
    // The grid is created on the parent widget, and this object filters its events.
    DBControl = new ThpMouseGrid(parent);
    DBControl->setColumnCount(10);
    DBControl->setRowCount(20);
    DBControl->FixedRows = 1;
    DBControl->FixedCols = 0;
    // Rows are 1.2 times the font height.
    DBControl->setDefaultRowHeight(qRound(QFontMetrics(DBControl->font()).height() * 1.2));
    DBControl->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid's own scroll bars start off; the vertical position is shown on VertScrollBar by
    // UpdateVertScrollBar, and setLayout can turn on the horizontal bar.
    DBControl->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBControl->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    DBControl->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBControl->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid gets the key events and its viewport the mouse events.
    DBControl->installEventFilter(this);
    DBControl->viewport()->installEventFilter(this);
    // A cursor move by the user reaches the key browser through zelleGewechselt.
    connect(DBControl, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { zelleGewechselt(row, col); });
    // Cells: the look's header and row painters; without the look service a plain header, the current
    // record highlighted, a marked one in the mark colour, and the text as it stands.
    ThpMouseGrid* g = DBControl;
    g->OnDrawCell = [this, g](vcl::TCanvas& c, vcl::TRect& r, int col, int row, TGridDrawState) {
        // Header rows are never current.
        const bool aktuell = row >= g->FixedRows && isCurRowCol(row, col);
        if (oLayout) {
            if (row < g->FixedRows)
                oLayout->ZeichneStringGridHeader(g, c, r, col, 1.0, false, &g->FBitmap, &g->VBitmapHeader, true);
            else
                oLayout->ZeichneStringGridRow(g, c, r, row, col, &g->FBitmap, &g->VBitmapZeile, aktuell,
                                              row == g->MouseRow, g->mitrechtsbuendig);
            return;
        }
        QPainter* p = c.painter();
        const QRect rect = r.toQRect();
        // A cell's Objects flag of 1, set by markenZeigen, means its record is marked.
        const bool kopf = row < g->FixedRows, markiert = !kopf && g->Objects(col, row) == 1;
        const QPalette& pal = g->palette();
        QColor grund = kopf      ? pal.color(QPalette::Button)
                       : aktuell ? pal.color(QPalette::Highlight)
                                 : pal.color(QPalette::Base);
        // The current cell keeps the highlight even when it is marked; without GlobMarkierColor a
        // fixed light blue is used.
        if (markiert && !aktuell) grund = GlobMarkierColor ? vcl::toQColor(GlobMarkierColor) : QColor(168, 202, 236);
        p->fillRect(rect, grund);
        p->setPen(kopf      ? pal.color(QPalette::ButtonText)
                  : aktuell ? pal.color(QPalette::HighlightedText)
                            : pal.color(QPalette::Text));
        p->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, g->Cells(col, row));
    };
}

ThpBrowStringGridCtrl::~ThpBrowStringGridCtrl() = default;

TStringGridSeite ThpBrowStringGridCtrl::BerechneAnzRows(const TStringGridMasse& m, int FullPageVorher)
{
    TStringGridSeite s;
    const int hline = m.hLinien ? 1 : 0, vline = m.vLinien ? 1 : 0;
    // Rows per page are the client height, less the header rows, divided by the row pitch. A
    // height of 300 with lines, a 24-pixel header and 24-pixel rows gives (300 - 1 - 24) / 25 =
    // 11.
    s.RowProPage = (m.clientHoehe - hline - m.hoeheZeile0 * m.fixedRows) / qMax(1, hline + m.defaultZeile);
    const bool kurzIcons = m.layout == ebrLayoutKurz || m.layout == ebrLayoutIcons;
    // With a fixed column in List or thumbnails, the data columns share what is left beside it and
    // the fixed one is added back; otherwise column 0's width sets the pitch.
    if (kurzIcons && m.fixedCols == 1)
        s.ColProPage = (m.clientBreite + vline - m.breiteSpalte0) / qMax(1, vline + m.breiteDatenspalte) + m.fixedCols;
    else
        s.ColProPage = (m.clientBreite - vline) / qMax(1, vline + m.breiteSpalte0);
    // List adds a column for one that is only partly visible.
    if (m.layout == ebrLayoutKurz && (vline + m.breiteDatenspalte) * s.ColProPage < m.clientBreite - vline)
        ++s.ColProPage;
    // Fixed columns hold no records.
    if (s.ColProPage > 0) s.ColProPage -= m.fixedCols;
    // There is at least one row and one column; mehrHoehe and mehrBreite hold the size that was
    // missing.
    if (s.RowProPage <= 0) {
        s.RowProPage = 1;
        s.mehrHoehe = m.defaultZeile;
    }
    if (s.ColProPage <= 0) {
        s.ColProPage = 1;
        s.mehrBreite = m.breiteSpalte0;
    }
    // A count above 65520 falls back to 1.
    if (s.RowProPage > 65520) s.RowProPage = 1;
    // A page holds cells in List and thumbnails and rows in Details; any other layout keeps the
    // caller's previous page size.
    if (m.layout == ebrLayoutKurz || m.layout == ebrLayoutIcons)
        s.FullPage = s.ColProPage * s.RowProPage;
    else if (m.layout == ebrLayoutLang)
        s.FullPage = s.RowProPage;
    else
        s.FullPage = FullPageVorher;
    return s;
}

int ThpBrowStringGridCtrl::vertScale(int anzahl)
{
    // Gives the highest scroll position, one per record, capped at 247 (248 positions) from 3000
    // records on; 100 records give 99.
    if (anzahl <= 0) return 0;
    return anzahl >= 3000 ? 247 : anzahl - 1;
}

void ThpBrowStringGridCtrl::DSRow2RowCol(int slot, int& row, int& col) const
{
    const int fr = DBControl->FixedRows, fc = DBControl->FixedCols;
    const int c = slot - 1;
    row = col = -1;
    // Slots start at 1; anything lower gives -1, -1.
    if (slot < 1) return;
    // List fills down the columns: with 10 data rows, slot 14 lands in data column 1, data row 3.
    if (m_layout == ebrLayoutKurz) {
        const int h = qMax(1, DBControl->RowCount() - fr);
        col = c / h + fc;
        row = c % h + fr;
    } else if (m_layout == ebrLayoutIcons) {
        const int w = qMax(1, DBControl->ColCount() - fc);
        row = c / w + fr;
        col = c % w + fc;
    } else {
        // Details puts one slot in each row, in the first data column.
        row = slot + fr - 1;
        col = fc;
    }
}

int ThpBrowStringGridCtrl::RowCol2DSRow(int row, int col) const
{
    const int fr = DBControl->FixedRows, fc = DBControl->FixedCols;
    // Header rows and fixed columns hold no slot. The upper bound is not checked here; callers
    // compare the slot with LastDSRow.
    if (row < fr) return -1;
    if (m_layout == ebrLayoutKurz) {
        if (col < fc) return -1;
        return (col - fc) * qMax(1, DBControl->RowCount() - fr) + (row - fr) + 1;
    }
    if (m_layout == ebrLayoutIcons) {
        if (col < fc) return -1;
        return (row - fr) * qMax(1, DBControl->ColCount() - fc) + (col - fc) + 1;
    }
    return row - fr + 1;
}

bool ThpBrowStringGridCtrl::isCurRowCol(int row, int col) const
{
    // An empty page has no current cell.
    if (!LastDSRow) return false;
    int r, c;
    DSRow2RowCol(aktSlot, r, c);
    // In the cell layouts only one cell is current; in Details the whole row is.
    if (m_layout == ebrLayoutKurz || m_layout == ebrLayoutIcons) return r == row && c == col;
    return r == row;
}

void ThpBrowStringGridCtrl::setQuelle(TStringGridQuelle* q)
{
    // In list-source mode the page starts again at the top, with the cursor on slot 1.
    m_quelle = q;
    ersteZeile = 0;
    aktSlot = 1;
    UpdateBrowserScreen();
}

void ThpBrowStringGridCtrl::setKBrowser(TKBrowser* kb, bool ersteSeite)
{
    m_kb = kb;
    ersteZeile = 0;
    aktSlot = 1;
    if (m_kb) {
        // The key browser is told the page size before it builds a page.
        m_kb->SetNrOfDSRows(_lwFullPage);
        if (ersteSeite) m_kb->BuildFirstPage();
        zeigeKBSeite();
        return;
    }
    UpdateBrowserScreen();
}

void ThpBrowStringGridCtrl::zeigeKBSeite()
{
    ersteZeile = 0;
    LastDSRow = m_kb->LastDSRow();
    // The cursor is clamped to the filled slots; an empty page keeps slot 1.
    aktSlot = LastDSRow ? qBound(1, m_kb->CurDSRow(), LastDSRow) : 1;
    // m_zeigt stops zelleGewechselt from sending the cursor set below back to the key browser.
    m_zeigt = true;
    // Slots past the last filled one are cleared.
    for (int s = 1; s <= _lwFullPage; ++s)
        WriteStringOut(s <= LastDSRow ? m_kb->row(s).Row : QString(), s);
    markenZeigen();
    if (LastDSRow) {
        int r, c;
        DSRow2RowCol(aktSlot, r, c);
        // In the table layout the cursor keeps its column (the editor mode moves between the cells of a row).
        if (m_layout != ebrLayoutKurz && m_layout != ebrLayoutIcons)
            c = qBound(DBControl->FixedCols, DBControl->currentColumn(), qMax(0, DBControl->ColCount() - 1));
        DBControl->setCurrentCell(r, qMax(0, c));
    }
    m_zeigt = false;
    DBControl->viewport()->update();
    UpdateVertScrollBar();
}

void ThpBrowStringGridCtrl::zelleGewechselt(int row, int col)
{
    // Ignored while a page is being shown, and for header rows.
    if (m_zeigt || row < DBControl->FixedRows) return;
    const int slot = RowCol2DSRow(row, col);
    // Clicking an empty slot moves nothing.
    if (slot < 1 || slot > LastDSRow) return;
    aktSlot = slot;
    if (m_kb) m_kb->SetCurDSRow(slot);
    DBControl->viewport()->update();
    UpdateVertScrollBar();
}

void ThpBrowStringGridCtrl::markenZeigen()
{
    if (!m_kb) return;
    for (int s = 1; s <= _lwFullPage; ++s) {
        int r, c;
        DSRow2RowCol(s, r, c);
        if (r < 0 || r >= DBControl->RowCount() || c < 0 || c >= DBControl->ColCount()) continue;
        // Slots past the last filled one get flag 0.
        const qint64 ref = s <= LastDSRow ? m_kb->row(s).Ref : 0;
        const int mark = ref > 0 && m_owner && m_owner->internselect_istmarkiert_FindRef(ref) ? 1 : 0;
        const bool ganzeZeile = m_layout != ebrLayoutKurz && m_layout != ebrLayoutIcons;
        // Details flags the whole row and the cell layouts flag the record's single cell; only
        // flags that differ are written.
        for (int k = ganzeZeile ? 0 : c; k < (ganzeZeile ? DBControl->ColCount() : c + 1); ++k)
            if (DBControl->Objects(k, r) != mark) DBControl->setObjects(k, r, mark);
    }
    DBControl->viewport()->update();
}

void ThpBrowStringGridCtrl::offenenEditorUebernehmen()
{
    // Acts only on a line editor inside the grid that has the focus.
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!e || !DBControl->isAncestorOf(e)) return;
    // The editor's text is committed and the editor closed, then the focus goes back to the grid.
    emit DBControl->itemDelegate()->commitData(e);
    emit DBControl->itemDelegate()->closeEditor(e, QAbstractItemDelegate::NoHint);
    DBControl->setFocus(Qt::OtherFocusReason);
}

bool ThpBrowStringGridCtrl::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBControl && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        const vcl::TKeyCode vk = vcl::VirtualKeyCode(ke);
        const vcl::TShiftState st = vcl::ShiftState(ke->modifiers());
        // Keys without a virtual key code go their usual way.
        if (!vk) return QObject::eventFilter(o, e);
        if (editorModus) {
            // The editor mode: the page moves as always; every other key stays with the grid and its cells.
            const bool seite = vk == vcl::VK_UP || vk == vcl::VK_DOWN || vk == vcl::VK_PRIOR || vk == vcl::VK_NEXT;
            if (!seite) return QObject::eventFilter(o, e);
            // An open cell editor is committed before the page key runs.
            offenenEditorUebernehmen();
        }
        // A handler in OnKeyDown replaces the built-in processing; a key that either one handles
        // is consumed.
        if (OnKeyDown ? OnKeyDown(st, vk) : iProcessPostCommand(st, vk)) return true;
        return QObject::eventFilter(o, e);
    }
    // Mouse events go to the owner only in key-browser mode. They are not consumed, so the grid
    // handles them as well.
    if (o == DBControl->viewport() && m_owner && m_kb) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(e);
            const int x = int(me->position().x()), y = int(me->position().y());
            if (e->type() == QEvent::MouseButtonPress) {
                // Presses are ignored while the key browser's SperreNachUebernahme is set; double
                // clicks are not.
                if (!m_kb->SperreNachUebernahme) m_owner->BrowGridMouseDown(me->button(), me->modifiers(), x, y, false);
            } else if (e->type() == QEvent::MouseButtonDblClick) {
                // A double click first reaches the mouse-down handler, flagged as a double click,
                // and then the double-click handler.
                m_owner->BrowGridMouseDown(me->button(), me->modifiers(), x, y, true);
                m_owner->BrowGridOnDoubleClick();
            } else if (e->type() == QEvent::MouseMove) {
                m_owner->BrowGridMouseMove(me->buttons(), x, y);
            } else {
                m_owner->BrowGridMouseUp(me->button(), me->modifiers(), x, y);
            }
            break;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(o, e);
}

void ThpBrowStringGridCtrl::setLayout(enumbrLayoutInhalt l)
{
    // Any layout other than List and thumbnails is shown as Details.
    m_layout = l == ebrLayoutKurz || l == ebrLayoutIcons ? l : ebrLayoutLang;
    // Kurz and Icons show a record a cell: the cursor is a cell, not a row.
    DBControl->setSelectionBehavior(m_layout == ebrLayoutLang ? QAbstractItemView::SelectRows
                                                              : QAbstractItemView::SelectItems);
    // Sideways scrolling is available only in Details.
    DBControl->setHorizontalScrollBarPolicy(m_layout == ebrLayoutLang ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    Reinit();
}

void ThpBrowStringGridCtrl::Reinit()
{
    TStringGridMasse m;
    m.layout = m_layout;
    m.clientHoehe = DBControl->viewport()->height();
    m.clientBreite = DBControl->viewport()->width();
    m.hoeheZeile0 = DBControl->DefaultRowHeight();
    m.defaultZeile = DBControl->DefaultRowHeight();
    m.breiteSpalte0 = DBControl->columnWidth(0);
    // The width of the first data column, or of the last column when the grid has no data column.
    m.breiteDatenspalte = DBControl->columnWidth(qMin(DBControl->FixedCols, DBControl->ColCount() - 1));
    m.fixedRows = DBControl->FixedRows;
    m.fixedCols = DBControl->FixedCols;
    m.hLinien = m.vLinien = DBControl->showGrid();
    const TStringGridSeite s = BerechneAnzRows(m, _lwFullPage);
    RowProPage = s.RowProPage;
    ColProPage = s.ColProPage;
    const int vorher = _lwFullPage;
    // The page holds between 1 entry and as many as the key browser has room for (255 in
    // list-source mode).
    _lwFullPage = qBound(1, s.FullPage, m_kb ? m_kb->AllocNrOfDSRows() : 255);
    if (m_layout == ebrLayoutLang) {
        // Details gets one row per page slot plus the header rows.
        DBControl->setRowCount(_lwFullPage + DBControl->FixedRows);
    } else {
        DBControl->setRowCount(RowProPage + DBControl->FixedRows);
        DBControl->setColCount(ColProPage + DBControl->FixedCols);
        // Each further data column takes the width of the first one.
        for (int c = DBControl->FixedCols + 1; c < DBControl->ColCount(); ++c)
            DBControl->setColumnWidth(c, DBControl->columnWidth(DBControl->FixedCols));
    }
    if (m_kb) {
        // The page takes the new height and is built again around the record the cursor stood on.
        const qint64 ref = m_kb->GetCurrentDatRef();
        const QString key = m_kb->GetCurrentKeyStr();
        if (_lwFullPage != vorher || m_kb->NrOfDSRows() != _lwFullPage) m_kb->SetNrOfDSRows(_lwFullPage);
        // The cursor slot must fit the new page size.
        aktSlot = qBound(1, aktSlot, _lwFullPage);
        // Without a current record the first page is built instead.
        if (ref > 0)
            m_kb->BuildNewPage(key, ref, aktSlot);
        else
            m_kb->BuildFirstPage();
        return zeigeKBSeite();
    }
    UpdateBrowserScreen();
}

qint64 ThpBrowStringGridCtrl::aktuelleRef() const
{
    if (m_kb) return m_kb->GetCurrentDatRef();
    const int z = aktuelleZeile();
    // In list-source mode this is the source's reference for the current row, or 0 without a
    // source or row.
    return m_quelle && z >= 0 ? m_quelle->ref(z) : 0;
}

void ThpBrowStringGridCtrl::seiteAb(int erste, int slot)
{
    const int n = m_quelle ? m_quelle->anzahl() : 0;
    // The first row is clamped into the source: 25 rows, a page of 10 and first row 20 leave 5
    // filled slots.
    ersteZeile = qBound(0, erste, qMax(0, n - 1));
    LastDSRow = qBound(0, n - ersteZeile, _lwFullPage);
    // The cursor is clamped to the filled slots.
    aktSlot = LastDSRow ? qBound(1, slot, LastDSRow) : 1;
    // m_zeigt keeps the cursor set below from being taken as a user move.
    m_zeigt = true;
    // Slots past the filled ones are cleared.
    for (int s = 1; s <= _lwFullPage; ++s)
        WriteStringOut(s <= LastDSRow ? m_quelle->zeile(ersteZeile + s - 1) : QString(), s);
    if (LastDSRow) {
        int r, c;
        DSRow2RowCol(aktSlot, r, c);
        DBControl->setCurrentCell(r, qMax(0, c));
    }
    m_zeigt = false;
    UpdateVertScrollBar();
}

void ThpBrowStringGridCtrl::UpdateBrowserScreen()
{
    if (m_kb) {
        // The page is built again around its current entry (the first page when it has none).
        const qint64 ref = m_kb->GetCurrentDatRef();
        if (ref > 0)
            m_kb->BuildNewPage(m_kb->GetCurrentKeyStr(), ref, aktSlot);
        else
            m_kb->BuildFirstPage();
        return zeigeKBSeite();
    }
    seiteAb(ersteZeile, aktSlot);
}

void ThpBrowStringGridCtrl::InvalidateBrowserScreen(bool komplett)
{
    if (m_kb) {
        // The key browser's page is shown again without being rebuilt; a list source is redrawn
        // only with komplett.
        zeigeKBSeite();
    } else if (komplett) {
        seiteAb(ersteZeile, aktSlot);
    }
    if (komplett) DBControl->viewport()->update();
}

void ThpBrowStringGridCtrl::FirstPage()
{
    if (m_kb) {
        m_kb->BuildFirstPage();
        return zeigeKBSeite();
    }
    seiteAb(0, 1);
}

void ThpBrowStringGridCtrl::LastPage()
{
    if (m_kb) {
        m_kb->BuildLastPage();
        return zeigeKBSeite();
    }
    const int n = m_quelle ? m_quelle->anzahl() : 0;
    // With 25 rows and a page of 10, rows 15..24 are shown with the cursor on slot 10; with 5 rows
    // all are shown with the cursor on slot 5.
    const int erste = qMax(0, n - _lwFullPage);
    seiteAb(erste, n - erste);
}

void ThpBrowStringGridCtrl::PageDown()
{
    // The cursor keeps its slot; at the end it goes to the last filled slot. In Icons a cursor above the last
    // row of cells first goes down to it.
    if (m_kb) {
        const int w = qMax(1, DBControl->ColCount() - DBControl->FixedCols);
        const int letzte = m_kb->LastDSRow();
        // With 4 columns, 10 entries and the cursor on slot 2, the last row of cells starts at
        // slot 9, so the cursor goes to slot 10 in its column.
        if (m_layout == ebrLayoutIcons && letzte > 0 && (aktSlot - 1) / w < (letzte - 1) / w) {
            m_kb->SetCurDSRow(qMin(letzte, ((letzte - 1) / w) * w + (aktSlot - 1) % w + 1));
            return zeigeKBSeite();
        }
        int moved = 0;
        // Thumbnails move one row of cells less than a page, so the former last row comes to the
        // top.
        m_kb->BuildNextPage(m_layout == ebrLayoutIcons ? qMax(1, _lwFullPage - w) : _lwFullPage, moved);
        return zeigeKBSeite();
    }
    const int n = m_quelle ? m_quelle->anzahl() : 0;
    // Moves to the next page but never past the last full one: 25 rows, a page of 10 and first row
    // 10 go to first row 15. When the page cannot move, the cursor goes to the last filled slot.
    const int erste = qMin(ersteZeile + _lwFullPage, qMax(0, n - _lwFullPage));
    if (erste == ersteZeile)
        seiteAb(erste, LastDSRow);
    else
        seiteAb(erste, aktSlot);
}

void ThpBrowStringGridCtrl::PageUp()
{
    if (m_kb) {
        const int w = qMax(1, DBControl->ColCount() - DBControl->FixedCols);
        // A cursor below the first row of cells first goes up to that row in its column; with 4
        // columns, slot 7 goes to slot 3.
        if (m_layout == ebrLayoutIcons && aktSlot > w) {
            m_kb->SetCurDSRow((aktSlot - 1) % w + 1);
            return zeigeKBSeite();
        }
        int moved = 0;
        m_kb->BuildPrevPage(m_layout == ebrLayoutIcons ? qMax(1, _lwFullPage - w) : _lwFullPage, moved);
        return zeigeKBSeite();
    }
    const int erste = qMax(0, ersteZeile - _lwFullPage);
    // When the page is already at the top, the cursor goes to slot 1.
    seiteAb(erste, erste == ersteZeile ? 1 : aktSlot);
}

void ThpBrowStringGridCtrl::LineDown()
{
    if (m_kb) {
        // Icons: one row of cells down; the other layouts one record.
        const int schritt = m_layout == ebrLayoutIcons ? qMax(1, DBControl->ColCount() - DBControl->FixedCols) : 1;
        const int c = m_kb->CurDSRow(), letzte = m_kb->LastDSRow();
        if (letzte > 0 && c + schritt <= letzte) {
            m_kb->SetCurDSRow(c + schritt);
        } else if (letzte > 0 && m_layout == ebrLayoutIcons && (c - 1) / schritt < (letzte - 1) / schritt) {
            m_kb->SetCurDSRow(letzte); // the last row of cells is not full
        } else {
            // On the last row the page moves on; a page that was not full takes the entry below instead.
            int moved = 0;
            m_kb->BuildNextPage(schritt, moved);
            // This applies only when the page now holds more entries than before.
            if (moved > 0 && m_kb->LastDSRow() > letzte) m_kb->SetCurDSRow(qMin(c + schritt, m_kb->LastDSRow()));
        }
        return zeigeKBSeite();
    }
    const int n = m_quelle ? m_quelle->anzahl() : 0;
    // With a list source the cursor moves within the page, a full page scrolls by one row at its
    // end, and nothing happens at the source's end.
    if (aktSlot < LastDSRow)
        seiteAb(ersteZeile, aktSlot + 1);
    else if (ersteZeile + LastDSRow < n && LastDSRow == _lwFullPage)
        seiteAb(ersteZeile + 1, aktSlot);
    else if (ersteZeile + LastDSRow < n)
        seiteAb(ersteZeile, aktSlot + 1); // a page that was not full takes the further row below
}

void ThpBrowStringGridCtrl::LineUp()
{
    if (m_kb) {
        const int schritt = m_layout == ebrLayoutIcons ? qMax(1, DBControl->ColCount() - DBControl->FixedCols) : 1;
        const int c = m_kb->CurDSRow();
        if (c - schritt >= 1) {
            m_kb->SetCurDSRow(c - schritt);
        } else {
            int moved = 0;
            // On the first slot the page moves back by one step.
            m_kb->BuildPrevPage(schritt, moved);
        }
        return zeigeKBSeite();
    }
    // With a list source, slot 1 scrolls the page up by a row; at the top nothing happens.
    if (aktSlot > 1)
        seiteAb(ersteZeile, aktSlot - 1);
    else if (ersteZeile > 0)
        seiteAb(ersteZeile - 1, 1);
}

void ThpBrowStringGridCtrl::LineRight()
{
    if (m_layout == ebrLayoutLang || !m_kb) {
        // The table layout: the view one column further right.
        const int links = DBControl->columnAt(0);
        if (links >= 0 && links + 1 < DBControl->ColCount())
            DBControl->horizontalScrollBar()->setValue(DBControl->horizontalHeader()->sectionPosition(links + 1));
        return;
    }
    const int c = m_kb->CurDSRow(), letzte = m_kb->LastDSRow();
    if (letzte == 0) return;
    if (m_layout == ebrLayoutKurz) {
        // One column of records to the right; from the last column the page moves on by a column.
        const int h = qMax(1, DBControl->RowCount() - DBControl->FixedRows);
        // With 10 data rows, cursor 18 and last entry 25, column 1 lies before column 2, so the
        // cursor goes to min(28, 25) = 25.
        if ((c - 1) / h < (letzte - 1) / h) {
            m_kb->SetCurDSRow(qMin(c + h, letzte));
        } else {
            int moved = 0;
            m_kb->BuildNextPage(h, moved);
        }
        return zeigeKBSeite();
    }
    // Icons: the next record; past the page's last one the page moves on by a row of cells.
    if (c < letzte) {
        m_kb->SetCurDSRow(c + 1);
    } else {
        const int w = qMax(1, DBControl->ColCount() - DBControl->FixedCols);
        int moved = 0;
        m_kb->BuildNextPage(w, moved);
        // The page moved by moved entries, so the entry after the former cursor now sits at c + 1
        // - moved.
        if (moved > 0) m_kb->SetCurDSRow(qMin(c + 1 - moved, m_kb->LastDSRow()));
    }
    zeigeKBSeite();
}

void ThpBrowStringGridCtrl::LineLeft()
{
    if (m_layout == ebrLayoutLang || !m_kb) {
        const int links = DBControl->columnAt(0);
        // Going left from the first data column scrolls to the start.
        if (links > DBControl->FixedCols)
            DBControl->horizontalScrollBar()->setValue(DBControl->horizontalHeader()->sectionPosition(links - 1));
        else
            DBControl->horizontalScrollBar()->setValue(0);
        return;
    }
    const int c = m_kb->CurDSRow();
    if (m_kb->LastDSRow() == 0) return;
    if (m_layout == ebrLayoutKurz) {
        const int h = qMax(1, DBControl->RowCount() - DBControl->FixedRows);
        // In the first column of records the page moves back by a column.
        if (c > h) {
            m_kb->SetCurDSRow(c - h);
        } else {
            int moved = 0;
            m_kb->BuildPrevPage(h, moved);
        }
        return zeigeKBSeite();
    }
    if (c > 1) {
        m_kb->SetCurDSRow(c - 1);
    } else {
        const int w = qMax(1, DBControl->ColCount() - DBControl->FixedCols);
        int moved = 0;
        m_kb->BuildPrevPage(w, moved);
        // The page moved back by moved entries, so the entry before the former first one sits in
        // slot moved.
        if (moved > 0) m_kb->SetCurDSRow(moved);
    }
    zeigeKBSeite();
}

void ThpBrowStringGridCtrl::LeftHome()
{
    // Thumbnails jump to the first page; the other layouts scroll to the left edge.
    if (m_layout == ebrLayoutIcons) return FirstPage();
    DBControl->horizontalScrollBar()->setValue(0);
}

void ThpBrowStringGridCtrl::RightHome()
{
    if (m_layout == ebrLayoutIcons) return LastPage();
    DBControl->horizontalScrollBar()->setValue(DBControl->horizontalScrollBar()->maximum());
}

void ThpBrowStringGridCtrl::MoveToVertPos(int Pos)
{
    if (m_kb) {
        QString key;
        qint64 ref = 0;
        // The key browser estimates the key and reference at that scale position; when it finds
        // none, the current page is shown again.
        if (m_kb->HGetApprKeyAndRef(qMax(0, Pos), lwVertScale, key, ref)) m_kb->BuildNewPage(key, ref, aktSlot);
        return zeigeKBSeite();
    }
    const int n = m_quelle ? m_quelle->anzahl() : 0;
    if (n == 0) return;
    Pos = qMax(0, Pos);
    const int scale = vertScale(n);
    // The row at that place of the scale (an estimate: the scale has at most 248 positions).
    const int zeile = scale > 0 ? int(std::lround(double(qMin(Pos, scale)) * (n - 1) / scale)) : 0;
    // The page is placed so that the cursor keeps its slot. For example, 5000 rows, scale 247 and
    // position 100 give row round(100 × 4999 / 247) = 2024.
    const int erste = qBound(0, zeile - aktSlot + 1, qMax(0, n - _lwFullPage));
    seiteAb(erste, zeile - erste + 1);
}

void ThpBrowStringGridCtrl::SetAndUpdateBrowserEx(const QString& NewKeyStr, qint64 NewRef, enumBrowRefMode mode)
{
    if (!m_kb) return;
    // Only the first 50 characters of the key are used.
    QString key = NewKeyStr.left(50);
    if (key.isEmpty() && NewRef > 0) {
        // The key of the record with that reference in the walked key.
        TdbTreiber* t = m_kb->treiber();
        if (t && t->trFindByRef(NewRef)) key = t->trBuildkeywithnumber(m_kb->KeyNr).left(50);
    }
    // With neither key nor reference, the mode picks the last page, a plain refresh or the first
    // page.
    if (key.isEmpty() && NewRef <= 0) {
        if (mode == eBrowRefLetzte)
            m_kb->BuildLastPage();
        else if (mode == eBrowRefNone)
            return UpdateBrowserScreen();
        else
            m_kb->BuildFirstPage();
    } else {
        m_kb->BuildNewPage(key, NewRef, aktSlot);
    }
    // A successful positioning clears any marks; the refresh case above returns before this line
    // and keeps them.
    if (m_kb->StatusOK && m_owner && m_owner->internselect_anzmarkiert() > 0) m_owner->internselect_LoescheAlleMarker();
    zeigeKBSeite();
}

int ThpBrowStringGridCtrl::GetCurrentRec()
{
    // Gives 5 without a key browser, 0 when the driver finds the current record, and 1 otherwise.
    if (!m_kb) return 5;
    const qint64 ref = m_kb->GetCurrentDatRef();
    TdbTreiber* t = m_kb->treiber();
    return ref > 0 && t && t->trFindByRef(ref) ? 0 : 1;
}

void ThpBrowStringGridCtrl::UpdateVertScrollBar()
{
    if (m_kb) {
        // The scale by the table's records; the position is the key browser's estimate.
        TdbTreiber* t = m_kb->treiber();
        // Records are counted with the driver's record count for ISAM tables and with trZaehle
        // otherwise.
        const int n = !t ? 0 : t->isam() ? t->trRecordCount() : t->trZaehle(1, QString(), QStringLiteral("*"));
        lwVertScale = vertScale(n);
        if (!VertScrollBar) return;
        // Blocking signals keeps the range and value set here from being taken as a user scroll.
        const QSignalBlocker b(VertScrollBar);
        VertScrollBar->setMaximum(lwVertScale);
        // The page step is the number of visible data rows less one, set only when positive.
        if (DBControl->RowCount() - DBControl->FixedRows - 1 > 0)
            VertScrollBar->setPageStep(DBControl->RowCount() - DBControl->FixedRows - 1);
        VertScrollBar->setSingleStep(1);
        VertScrollBar->setValue(m_kb->HGetApprRelPos(lwVertScale));
        return;
    }
    const int n = m_quelle ? m_quelle->anzahl() : 0;
    lwVertScale = vertScale(n);
    if (!VertScrollBar) return;
    const QSignalBlocker b(VertScrollBar);
    VertScrollBar->setMaximum(lwVertScale);
    if (DBControl->RowCount() - DBControl->FixedRows - 1 > 0)
        VertScrollBar->setPageStep(DBControl->RowCount() - DBControl->FixedRows - 1);
    VertScrollBar->setSingleStep(1);
    const int z = aktuelleZeile();
    // The current row is mapped onto the scale: 10000 rows, scale 247 and row 5000 give 124.
    VertScrollBar->setValue(n > 1 && z >= 0 ? int(std::lround(double(z) * lwVertScale / (n - 1))) : 0);
}

bool ThpBrowStringGridCtrl::listeHatFokus() const
{
    // Focus on the owner itself also counts as focus on the list.
    return DBControl->hasFocus() || (m_owner && m_owner->hasFocus());
}

bool ThpBrowStringGridCtrl::sortHatFokus() const
{
    return m_owner && m_owner->comboboxSortList && m_owner->comboboxSortList->hasFocus();
}

bool ThpBrowStringGridCtrl::suchHatFokus() const
{
    return m_owner && m_owner->suchFeld && m_owner->suchFeld->hasFocus();
}

void ThpBrowStringGridCtrl::markenLoeschen()
{
    if (m_owner) m_owner->internselect_LoescheAlleMarker();
}

// The marks are shown again after the owner has changed them.
void ThpBrowStringGridCtrl::auswahl(int mode)
{
    if (!m_owner) return;
    m_owner->AddSelectRow_Current(mode);
    markenZeigen();
}

bool ThpBrowStringGridCtrl::iProcessPostCommand(vcl::TShiftState BS, vcl::TKeyCode BK)
{
    brLastComm = 0;
    // The key's command number is recorded even when the key is not processed.
    KeyToCommand(brLastComm, BS, BK);
    if (!m_kb && !m_quelle) return false;
    // The shared key table runs first; only the keys it leaves reach the cases below.
    if (browTasteAusfuehren(*this, BS, BK, TBrowTastenArt{})) return true;
    const vcl::TShiftState s = BS & (vcl::ssShift | vcl::ssAlt | vcl::ssCtrl);
    if (s == 0) {
        switch (BK) {
        case vcl::VK_RETURN:
            if (!m_owner) return false;
            // Enter in the list goes to OnBrowEnter. In the search field it goes to
            // OnBrowSuchfeldEnter, or to OnBrowEnter when that handler is missing; elsewhere it is
            // not handled.
            if (listeHatFokus() && m_owner->OnBrowEnter) {
                m_owner->OnBrowEnter();
                return true;
            }
            if (!suchHatFokus()) return false;
            if (m_owner->OnBrowSuchfeldEnter) {
                m_owner->OnBrowSuchfeldEnter();
                return true;
            }
            if (m_owner->OnBrowEnter) {
                m_owner->OnBrowEnter();
                return true;
            }
            return false;
        case vcl::VK_HOME:
            LeftHome();
            return true;
        case vcl::VK_END:
            RightHome();
            return true;
        case vcl::VK_LEFT:
        case vcl::VK_RIGHT:
            // In the editor mode the cursor moves between the cells of a row.
            if (editorModus || !listeHatFokus()) return false;
            BK == vcl::VK_LEFT ? LineLeft() : LineRight();
            return true;
        case vcl::VK_DELETE:
            // Delete removes the record only outside the editor mode and with the focus in the
            // list or the search field.
            if (editorModus || !m_owner || !(listeHatFokus() || suchHatFokus())) return false;
            m_owner->iLoeschen_Datensatz();
            return true;
        default:
            return false;
        }
    }
    // Ctrl with Left or Right moves the view sideways, the marks staying.
    if (s == vcl::ssCtrl && (BK == vcl::VK_LEFT || BK == vcl::VK_RIGHT)) {
        BK == vcl::VK_LEFT ? PageLeft() : PageRight();
        return true;
    }
    // Unhandled keys go on to the grid.
    return false;
}

void ThpBrowStringGridCtrl::SetHeaderFooterPrim(const QString& AHeader, const QString& AFooter, bool start)
{
    lwHeader = AHeader;
    const int fc = DBControl->FixedCols;
    const QStringList titel = AHeader.split(QLatin1Char(';'));
    // The character width comes from the owner, or else from the grid font's average.
    const int w = m_owner ? m_owner->brzBreite() : QFontMetrics(DBControl->font()).averageCharWidth();
    // Without start only the header text and footer are stored; the columns stay as they are.
    if (start) {
        DBControl->setColCount(fc + qMax(1, int(titel.size())));
        int summe = 5;
        const int client = DBControl->viewport()->width();
        for (int k = 0; k < titel.size(); ++k) {
            // A title's width is one character more than its length, so "Name" with 7-pixel
            // characters gives 35.
            int breite = (int(titel[k].size()) + 1) * w;
            if (m_owner && m_layout == ebrLayoutLang) {
                if (m_owner->OnBrowColWidths) {
                    // The owner's width of column k + 1 (0: the title's).
                    if (const int b = m_owner->OnBrowColWidths(k + 1); b > 0) breite = b;
                } else if (const int key = m_owner->GetCurrentKeyNr();
                           key >= 1 && key <= TRegArr::kKeys && k + 1 < 51) {
                    // The width kept in the panel's column state for this key.
                    const int b = m_owner->RegArr.Spalten[size_t(key - 1)][size_t(k + 1)];
                    // A kept width counts only when it is positive and narrower than the viewport.
                    if (b > 0 && b < client) breite = b;
                }
            }
            DBControl->setColumnWidth(fc + k, breite);
            DBControl->setCells(fc + k, 0, titel[k]);
            // summe starts at a margin of 5 and adds one pixel of grid line per column.
            summe += breite + 1;
        }
        // In Details, a total narrower than the viewport widens the last column to the viewport
        // edge.
        if (m_layout == ebrLayoutLang && summe < client) {
            const int letzte = DBControl->ColCount() - 1;
            DBControl->setColumnWidth(letzte, DBControl->columnWidth(letzte) + client - summe);
        }
    }
    // An empty footer and the one-character text compared here both leave the footer empty.
    lwFooter = AFooter.isEmpty() || AFooter == QString(QChar(254)) ? QString() : AFooter;
}

int ThpBrowStringGridCtrl::WriteStringOut(const QString& S, int LineNr)
{
    if (LineNr < 1) return 0;
    int row, col;
    DSRow2RowCol(LineNr, row, col);
    // Slots outside the grid are not written; the answer is 0 in every case.
    if (row < 0 || row >= DBControl->RowCount() || col < 0 || col >= DBControl->ColCount()) return 0;
    // Writes only text that has changed and drops the mark flag, which markenZeigen sets again.
    const auto schreibe = [this](int c, int r, const QString& t) {
        if (DBControl->Cells(c, r) != t) DBControl->setCells(c, r, t);
        if (DBControl->Objects(c, r)) DBControl->setObjects(c, r, 0);
    };
    // The cell layouts write the whole text into the slot's single cell.
    if (m_layout == ebrLayoutKurz || m_layout == ebrLayoutIcons) {
        schreibe(col, row, S);
        return 0;
    }
    if (S.isEmpty()) {
        for (int c = 0; c < DBControl->ColCount(); ++c)
            schreibe(c, row, QString());
        return 0;
    }
    // The last column is cleared first; a part written below may fill it again.
    schreibe(DBControl->ColCount() - 1, row, QString());
    // The parts go into the data columns in order, and parts beyond the last column are dropped.
    const QStringList teile = S.split(QLatin1Char(';'));
    for (int k = 0; k < teile.size() && DBControl->FixedCols + k < DBControl->ColCount(); ++k)
        schreibe(DBControl->FixedCols + k, row, teile[k]);
    return 0;
}
