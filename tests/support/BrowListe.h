#pragma once
// Reading and driving a browse panel's table view in tests: rows, cells and captions as the grid shows them,
// the current row, and the place of a row on the screen.
#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowDataSet.h"
#include "browse/hpBrow.h"

#include <QAbstractItemModel>
#include <QRect>
#include <QTableView>

namespace browliste {

inline QTableView* anzeige(ThpBrow* b)
{
    return b && b->gridCtrl() ? b->gridCtrl()->grid() : nullptr;
}

inline int zeilen(ThpBrow* b)
{
    return anzeige(b) && anzeige(b)->model() ? anzeige(b)->model()->rowCount() : 0;
}

inline int spalten(ThpBrow* b)
{
    return anzeige(b) && anzeige(b)->model() ? anzeige(b)->model()->columnCount() : 0;
}

inline QString zelle(ThpBrow* b, int zeile, int spalte)
{
    const QAbstractItemModel* m = anzeige(b)->model();
    return m->data(m->index(zeile, spalte)).toString();
}

inline QString titel(ThpBrow* b, int spalte)
{
    return anzeige(b)->model()->headerData(spalte, Qt::Horizontal).toString();
}

// The record reference (row id) of a row, and the current row (-1 on an empty list).
inline qint64 ref(ThpBrow* b, int zeile)
{
    return b->gridCtrl()->dataSet().idAt(zeile);
}

inline int aktuelleZeile(ThpBrow* b)
{
    return b->gridCtrl()->dataSet().pos();
}

// Makes a row the current one, as the keys would.
inline void waehle(ThpBrow* b, int zeile)
{
    b->SetAndUpdateBrowser(ref(b, zeile), eBrowRefExakt, false);
}

// Where a row's first cell stands in the grid's viewport (the row is scrolled into view first).
inline QRect zeilenRect(ThpBrow* b, int zeile)
{
    QTableView* g = anzeige(b);
    const QModelIndex i = g->model()->index(zeile, 0);
    g->scrollTo(i);
    return g->visualRect(i);
}

} // namespace browliste
