/*
 * Adapts a ThpBrow browse panel to TZDBrowse, so that the range iterator and the list print can
 * read the panel's marked rows, its shown rows, its key, its row texts and its columns. Every
 * accessor tests m_brow, and usually the grid, before using them. Without them it falls back to a
 * neutral value: false, 0, empty text, key 1, -1 rows, 9 points or 96 dpi. druckeBrowseListe
 * builds the adapter and a TZDVonBis over the panel's table object on the stack and hands the
 * iterator to the print run.
 */
#include "output/ZDBrowPanel.h"

#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowDataSet.h"
#include "browse/BrowModel.h"
#include "browse/DatenBrowCtrl.h"
#include "browse/hpBrow.h"
#include "output/ToolsFkt.h"
#include "storage/DbBase.h"

#include <QTableView>

bool TZDBrowPanel::markiert()
{
    return m_brow && m_brow->internselect_markiert();
}

bool TZDBrowPanel::markiertErste()
{
    return m_brow && m_brow->internselect_erste();
}

bool TZDBrowPanel::markiertNaechste()
{
    return m_brow && m_brow->internselect_naechste();
}

bool TZDBrowPanel::markiertLaden()
{
    return m_brow && m_brow->internselect_getDBFeld();
}

qint64 TZDBrowPanel::tabellenRef()
{
    // The reference of the record the panel's table object stands on; 0 without a panel or table
    // object.
    return m_brow && m_brow->dbFeld ? m_brow->dbFeld->getWorkRefNr() : 0;
}

int TZDBrowPanel::keyNr()
{
    return m_brow ? m_brow->GetCurrentKeyNr() : 1;
}

QString TZDBrowPanel::baueZeile(qint64 ref)
{
    if (!m_brow || ref <= 0) return QString();
    // The row builder wins when it yields text; a leading character code 1 is dropped from that
    // text.
    if (m_brow->OnBuildRow) {
        RowRec rr;
        rr.Ref = int32_t(ref);
        m_brow->OnBuildRow(rr);
        if (!rr.Row.isEmpty()) return rr.Row.startsWith(QChar(1)) ? rr.Row.mid(1) : rr.Row;
    }
    ThpBrowDBGridCtrl* g = m_brow->gridCtrl();
    if (!g || !g->model()) return QString();
    TBrowDataSet& ds = g->dataSet();
    TBrowZeile z;
    if (!ds.zeileLesen(ref, z)) return QString();
    QStringList zellen;
    // Any ";" inside a cell becomes ",", so the separator stays unambiguous: cells "A;B" and "7"
    // give "A,B;7".
    for (const TBrowSpalte& s : g->model()->spalten())
        zellen << TBrowModel::zellText(ds.wert(z, s.feld)).replace(QLatin1Char(';'), QLatin1Char(','));
    return zellen.join(QLatin1Char(';'));
}

void TZDBrowPanel::aktualisiere()
{
    if (m_brow) m_brow->update();
}

int TZDBrowPanel::angezeigteAnzahl()
{
    // The string grid has no data set to count, so -1 sends the iterator over the table instead.
    if (!m_brow || m_brow->stringGridAktiv()) return -1;
    ThpBrowDBGridCtrl* g = m_brow->gridCtrl();
    if (!g || !g->dataSet().Active()) return -1;
    return g->dataSet().RecordCount();
}

qint64 TZDBrowPanel::angezeigteRef(int i)
{
    ThpBrowDBGridCtrl* g = m_brow ? m_brow->gridCtrl() : nullptr;
    return g ? g->dataSet().idAt(i) : 0;
}

bool TZDBrowPanel::detailAnsicht()
{
    return m_brow && m_brow->brLayout == ebrLayoutLang;
}

int TZDBrowPanel::spaltenAnzahl()
{
    return m_brow ? m_brow->GridColCount() : 0;
}

int TZDBrowPanel::spaltenBreite(int i)
{
    return m_brow ? m_brow->GridColWidths(i, false, false) : 0;
}

QString TZDBrowPanel::spaltenTitel(int i)
{
    ThpBrowDBGridCtrl* g = m_brow ? m_brow->gridCtrl() : nullptr;
    return g && g->model() ? g->model()->headerData(i, Qt::Horizontal).toString() : QString();
}

double TZDBrowPanel::schriftPunkte()
{
    QTableView* g = m_brow && m_brow->gridCtrl() ? m_brow->gridCtrl()->grid() : nullptr;
    const double p = g ? g->font().pointSizeF() : -1;
    // A font sized in pixels reports -1 points, so 9 points stands in then.
    return p > 0 ? p : 9;
}

int TZDBrowPanel::bildschirmDpi()
{
    QTableView* g = m_brow && m_brow->gridCtrl() ? m_brow->gridCtrl()->grid() : nullptr;
    return g && g->logicalDpiX() > 0 ? g->logicalDpiX() : 96;
}

namespace listendruck {

bool druckeBrowseListe(ThpBrow& brow, const QString& titel)
{
    if (!oToolsFkt || !brow.dbFeld) return false;
    // zd is declared after panel, so it is destroyed first, and its destructor's redraw still
    // reaches the panel.
    TZDBrowPanel panel(&brow);
    TZDVonBis zd(&panel, nullptr, brow.dbFeld, titel);
    return oToolsFkt->DoListeDruck(kDruckNr, &zd);
}

void druckeListe(TDatenBrowCtrl& ctrl)
{
    if (!ctrl.brow) return;
    QWidget* w = ctrl.brow->window();
    // Without a window the title is empty.
    druckeBrowseListe(*ctrl.brow, w ? w->windowTitle() : QString());
}

} // namespace listendruck
