// The string-grid display.
#include "browse/BrowStringGridCtrl.h"
#include "browse/KBrowser.h"
#include "storage/DbTreiber.h"
#include "ui/Layout.h"
#include "ui/hpGrid.h"

#include <QKeyEvent>
#include <QPainter>

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <cmath>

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
    for (const auto& b : buchstaben)
        if (Key == b.c) {
            waehle(b.keine, 0, b.ctrl);
            return;
        }
}

ThpBrowStringGridCtrl::ThpBrowStringGridCtrl(QWidget* parent) : QObject(parent)
{
    DBControl = new ThpMouseGrid(parent);
    DBControl->setColumnCount(10);
    DBControl->setRowCount(20);
    DBControl->FixedRows = 1;
    DBControl->FixedCols = 0;
    DBControl->setDefaultRowHeight(qRound(QFontMetrics(DBControl->font()).height() * 1.2));
    DBControl->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBControl->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBControl->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBControl->setSelectionMode(QAbstractItemView::SingleSelection);
    DBControl->installEventFilter(this);
    // Cells: the look's header and row painters; without the look service a plain header, the current
    // record highlighted and the text as it stands.
    ThpMouseGrid* g = DBControl;
    g->OnDrawCell = [g](vcl::TCanvas& c, vcl::TRect& r, int col, int row, TGridDrawState) {
        if (oLayout) {
            if (row < g->FixedRows)
                oLayout->ZeichneStringGridHeader(g, c, r, col, 1.0, false, &g->FBitmap, &g->VBitmapHeader, true);
            else
                oLayout->ZeichneStringGridRow(g, c, r, row, col, &g->FBitmap, &g->VBitmapZeile, row == g->currentRow(),
                                              row == g->MouseRow, g->mitrechtsbuendig);
            return;
        }
        QPainter* p = c.painter();
        const QRect rect = r.toQRect();
        const bool kopf = row < g->FixedRows, aktuell = !kopf && row == g->currentRow();
        const QPalette& pal = g->palette();
        p->fillRect(rect, kopf      ? pal.color(QPalette::Button)
                          : aktuell ? pal.color(QPalette::Highlight)
                                    : pal.color(QPalette::Base));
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
    s.RowProPage = (m.clientHoehe - hline - m.hoeheZeile0 * m.fixedRows) / qMax(1, hline + m.defaultZeile);
    const bool kurzIcons = m.layout == ebrLayoutKurz || m.layout == ebrLayoutIcons;
    if (kurzIcons && m.fixedCols == 1)
        s.ColProPage = (m.clientBreite + vline - m.breiteSpalte0) / qMax(1, vline + m.breiteDatenspalte) + m.fixedCols;
    else
        s.ColProPage = (m.clientBreite - vline) / qMax(1, vline + m.breiteSpalte0);
    if (m.layout == ebrLayoutKurz && (vline + m.breiteDatenspalte) * s.ColProPage < m.clientBreite - vline)
        ++s.ColProPage;
    if (s.ColProPage > 0) s.ColProPage -= m.fixedCols;
    if (s.RowProPage <= 0) {
        s.RowProPage = 1;
        s.mehrHoehe = m.defaultZeile;
    }
    if (s.ColProPage <= 0) {
        s.ColProPage = 1;
        s.mehrBreite = m.breiteSpalte0;
    }
    if (s.RowProPage > 65520) s.RowProPage = 1;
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
    if (anzahl <= 0) return 0;
    return anzahl >= 3000 ? 247 : anzahl - 1;
}

void ThpBrowStringGridCtrl::DSRow2RowCol(int slot, int& row, int& col) const
{
    const int fr = DBControl->FixedRows, fc = DBControl->FixedCols;
    const int c = slot - 1;
    row = col = -1;
    if (slot < 1) return;
    if (m_layout == ebrLayoutKurz) {
        const int h = qMax(1, DBControl->RowCount() - fr);
        col = c / h + fc;
        row = c % h + fr;
    } else if (m_layout == ebrLayoutIcons) {
        const int w = qMax(1, DBControl->ColCount() - fc);
        row = c / w + fr;
        col = c % w + fc;
    } else {
        row = slot + fr - 1;
        col = fc;
    }
}

int ThpBrowStringGridCtrl::RowCol2DSRow(int row, int col) const
{
    const int fr = DBControl->FixedRows, fc = DBControl->FixedCols;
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

void ThpBrowStringGridCtrl::setQuelle(TStringGridQuelle* q)
{
    m_quelle = q;
    ersteZeile = 0;
    aktSlot = 1;
    UpdateBrowserScreen();
}

void ThpBrowStringGridCtrl::setKBrowser(TKBrowser* kb)
{
    m_kb = kb;
    ersteZeile = 0;
    aktSlot = 1;
    if (m_kb) {
        m_kb->SetNrOfDSRows(_lwFullPage);
        m_kb->BuildFirstPage();
        zeigeKBSeite();
        return;
    }
    UpdateBrowserScreen();
}

void ThpBrowStringGridCtrl::zeigeKBSeite()
{
    ersteZeile = 0;
    LastDSRow = m_kb->LastDSRow();
    aktSlot = LastDSRow ? qBound(1, m_kb->CurDSRow(), LastDSRow) : 1;
    for (int s = 1; s <= _lwFullPage; ++s)
        WriteStringOut(s <= LastDSRow ? m_kb->row(s).Row : QString(), s);
    if (LastDSRow) {
        int r, c;
        DSRow2RowCol(aktSlot, r, c);
        DBControl->setCurrentCell(r, qMax(0, c));
    }
    UpdateVertScrollBar();
}

bool ThpBrowStringGridCtrl::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBControl && e->type() == QEvent::KeyPress && !editorModus) {
        auto* ke = static_cast<QKeyEvent*>(e);
        const vcl::TKeyCode vk = vcl::VirtualKeyCode(ke);
        if (vk && iProcessPostCommand(vcl::ShiftState(ke->modifiers()), vk)) return true;
    }
    return QObject::eventFilter(o, e);
}

void ThpBrowStringGridCtrl::setLayout(enumbrLayoutInhalt l)
{
    m_layout = l == ebrLayoutKurz || l == ebrLayoutIcons ? l : ebrLayoutLang;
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
    m.breiteDatenspalte = DBControl->columnWidth(qMin(DBControl->FixedCols, DBControl->ColCount() - 1));
    m.fixedRows = DBControl->FixedRows;
    m.fixedCols = DBControl->FixedCols;
    m.hLinien = m.vLinien = DBControl->showGrid();
    const TStringGridSeite s = BerechneAnzRows(m, _lwFullPage);
    RowProPage = s.RowProPage;
    ColProPage = s.ColProPage;
    _lwFullPage = qBound(1, s.FullPage, 255);
    if (m_layout == ebrLayoutLang) {
        DBControl->setRowCount(_lwFullPage + DBControl->FixedRows);
    } else {
        DBControl->setRowCount(RowProPage + DBControl->FixedRows);
        DBControl->setColCount(ColProPage + DBControl->FixedCols);
        for (int c = DBControl->FixedCols + 1; c < DBControl->ColCount(); ++c)
            DBControl->setColumnWidth(c, DBControl->columnWidth(DBControl->FixedCols));
    }
    if (m_kb) m_kb->SetNrOfDSRows(_lwFullPage);
    UpdateBrowserScreen();
}

qint64 ThpBrowStringGridCtrl::aktuelleRef() const
{
    if (m_kb) return m_kb->GetCurrentDatRef();
    const int z = aktuelleZeile();
    return m_quelle && z >= 0 ? m_quelle->ref(z) : 0;
}

void ThpBrowStringGridCtrl::seiteAb(int erste, int slot)
{
    const int n = m_quelle ? m_quelle->anzahl() : 0;
    ersteZeile = qBound(0, erste, qMax(0, n - 1));
    LastDSRow = qBound(0, n - ersteZeile, _lwFullPage);
    aktSlot = LastDSRow ? qBound(1, slot, LastDSRow) : 1;
    for (int s = 1; s <= _lwFullPage; ++s)
        WriteStringOut(s <= LastDSRow ? m_quelle->zeile(ersteZeile + s - 1) : QString(), s);
    if (LastDSRow) {
        int r, c;
        DSRow2RowCol(aktSlot, r, c);
        DBControl->setCurrentCell(r, qMax(0, c));
    }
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
    const int erste = qMax(0, n - _lwFullPage);
    seiteAb(erste, n - erste);
}

void ThpBrowStringGridCtrl::PageDown()
{
    // The cursor keeps its slot; at the end it goes to the last filled slot.
    if (m_kb) {
        int moved = 0;
        m_kb->BuildNextPage(_lwFullPage, moved);
        return zeigeKBSeite();
    }
    const int n = m_quelle ? m_quelle->anzahl() : 0;
    const int erste = qMin(ersteZeile + _lwFullPage, qMax(0, n - _lwFullPage));
    if (erste == ersteZeile)
        seiteAb(erste, LastDSRow);
    else
        seiteAb(erste, aktSlot);
}

void ThpBrowStringGridCtrl::PageUp()
{
    if (m_kb) {
        int moved = 0;
        m_kb->BuildPrevPage(_lwFullPage, moved);
        return zeigeKBSeite();
    }
    const int erste = qMax(0, ersteZeile - _lwFullPage);
    seiteAb(erste, erste == ersteZeile ? 1 : aktSlot);
}

void ThpBrowStringGridCtrl::Linedown()
{
    if (m_kb) {
        const int c = m_kb->CurDSRow(), letzte = m_kb->LastDSRow();
        if (letzte > 0 && c < letzte) {
            m_kb->SetCurDSRow(c + 1);
        } else {
            // On the last row the page moves one entry on; a page that was not full takes it below instead.
            int moved = 0;
            m_kb->BuildNextPage(1, moved);
            if (m_kb->LastDSRow() > letzte) m_kb->SetCurDSRow(c + 1);
        }
        return zeigeKBSeite();
    }
    const int n = m_quelle ? m_quelle->anzahl() : 0;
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
        const int c = m_kb->CurDSRow();
        if (c > 1) {
            m_kb->SetCurDSRow(c - 1);
        } else {
            int moved = 0;
            m_kb->BuildPrevPage(1, moved);
        }
        return zeigeKBSeite();
    }
    if (aktSlot > 1)
        seiteAb(ersteZeile, aktSlot - 1);
    else if (ersteZeile > 0)
        seiteAb(ersteZeile - 1, 1);
}

void ThpBrowStringGridCtrl::MoveToVertPos(int Pos)
{
    if (m_kb) {
        QString key;
        qint64 ref = 0;
        if (m_kb->HGetApprKeyAndRef(qMax(0, Pos), lwVertScale, key, ref)) m_kb->BuildNewPage(key, ref, aktSlot);
        return zeigeKBSeite();
    }
    const int n = m_quelle ? m_quelle->anzahl() : 0;
    if (n == 0) return;
    Pos = qMax(0, Pos);
    const int scale = vertScale(n);
    // The row at that place of the scale (an estimate: the scale has at most 248 positions).
    const int zeile = scale > 0 ? int(std::lround(double(qMin(Pos, scale)) * (n - 1) / scale)) : 0;
    const int erste = qBound(0, zeile - aktSlot + 1, qMax(0, n - _lwFullPage));
    seiteAb(erste, zeile - erste + 1);
}

void ThpBrowStringGridCtrl::UpdateVertScrollBar()
{
    if (m_kb) {
        // The scale by the table's records; the position is the key browser's estimate.
        TdbTreiber* t = m_kb->treiber();
        const int n = !t ? 0 : t->isam() ? t->trRecordCount() : t->trZaehle(1, QString(), QStringLiteral("*"));
        lwVertScale = vertScale(n);
        if (!VertScrollBar) return;
        VertScrollBar->setMaximum(lwVertScale);
        if (DBControl->RowCount() - DBControl->FixedRows - 1 > 0)
            VertScrollBar->setPageStep(DBControl->RowCount() - DBControl->FixedRows - 1);
        VertScrollBar->setSingleStep(1);
        VertScrollBar->setValue(m_kb->HGetApprRelPos(lwVertScale));
        return;
    }
    const int n = m_quelle ? m_quelle->anzahl() : 0;
    lwVertScale = vertScale(n);
    if (!VertScrollBar) return;
    VertScrollBar->setMaximum(lwVertScale);
    if (DBControl->RowCount() - DBControl->FixedRows - 1 > 0)
        VertScrollBar->setPageStep(DBControl->RowCount() - DBControl->FixedRows - 1);
    VertScrollBar->setSingleStep(1);
    const int z = aktuelleZeile();
    VertScrollBar->setValue(n > 1 && z >= 0 ? int(std::lround(double(z) * lwVertScale / (n - 1))) : 0);
}

bool ThpBrowStringGridCtrl::iProcessPostCommand(vcl::TShiftState BS, vcl::TKeyCode BK)
{
    brLastComm = 0;
    KeyToCommand(brLastComm, BS, BK);
    const vcl::TShiftState s = BS & (vcl::ssShift | vcl::ssAlt | vcl::ssCtrl);
    if (s == 0 || s == vcl::ssShift) {
        switch (BK) {
        case vcl::VK_PRIOR:
            PageUp();
            return true;
        case vcl::VK_NEXT:
            PageDown();
            return true;
        case vcl::VK_UP:
            LineUp();
            return true;
        case vcl::VK_DOWN:
            Linedown();
            return true;
        case vcl::VK_HOME:
            if (s == vcl::ssShift) FirstPage();
            return true;
        case vcl::VK_END:
            if (s == vcl::ssShift) LastPage();
            return true;
        default:
            return false;
        }
    }
    if (s == vcl::ssCtrl) {
        if (BK == vcl::VK_PRIOR || BK == vcl::VK_HOME) {
            FirstPage();
            return true;
        }
        if (BK == vcl::VK_NEXT || BK == vcl::VK_END) {
            LastPage();
            return true;
        }
    }
    return false;
}

void ThpBrowStringGridCtrl::SetHeaderFooterPrim(const QString& AHeader, const QString& AFooter, bool start)
{
    lwHeader = AHeader;
    const int fc = DBControl->FixedCols;
    const QStringList titel = AHeader.split(QLatin1Char(';'));
    const int w = QFontMetrics(DBControl->font()).averageCharWidth();
    if (start) {
        DBControl->setColCount(fc + qMax(1, int(titel.size())));
        int summe = 5;
        for (int k = 0; k < titel.size(); ++k) {
            const int breite = (int(titel[k].size()) + 1) * w;
            DBControl->setColumnWidth(fc + k, breite);
            DBControl->setCells(fc + k, 0, titel[k]);
            summe += breite + 1;
        }
        const int client = DBControl->viewport()->width();
        if (m_layout == ebrLayoutLang && summe < client) {
            const int letzte = DBControl->ColCount() - 1;
            DBControl->setColumnWidth(letzte, DBControl->columnWidth(letzte) + client - summe);
        }
    }
    lwFooter = AFooter.isEmpty() || AFooter == QString(QChar(254)) ? QString() : AFooter;
}

int ThpBrowStringGridCtrl::WriteStringOut(const QString& S, int LineNr)
{
    if (LineNr < 1) return 0;
    int row, col;
    DSRow2RowCol(LineNr, row, col);
    if (row < 0 || row >= DBControl->RowCount() || col < 0 || col >= DBControl->ColCount()) return 0;
    const auto schreibe = [this](int c, int r, const QString& t) {
        if (DBControl->Cells(c, r) != t) DBControl->setCells(c, r, t);
        if (DBControl->Objects(c, r)) DBControl->setObjects(c, r, 0);
    };
    if (m_layout == ebrLayoutKurz || m_layout == ebrLayoutIcons) {
        schreibe(col, row, S);
        return 0;
    }
    if (S.isEmpty()) {
        for (int c = 0; c < DBControl->ColCount(); ++c)
            schreibe(c, row, QString());
        return 0;
    }
    schreibe(DBControl->ColCount() - 1, row, QString());
    const QStringList teile = S.split(QLatin1Char(';'));
    for (int k = 0; k < teile.size() && DBControl->FixedCols + k < DBControl->ColCount(); ++k)
        schreibe(DBControl->FixedCols + k, row, teile[k]);
    return 0;
}
