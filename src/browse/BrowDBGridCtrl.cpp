// The grid display: header to columns, range and filter to the data set's selection, positioning, paging,
// keys and title clicks.
#include "browse/BrowDBGridCtrl.h"
#include "browse/hpBrow.h"
#include "core/ProgrammFkt.h"
#include "core/ToSetups.h"
#include "platform/VirtualKeys.h"
#include "storage/DbBase.h"
#include "storage/DbTreiber.h"
#include "storage/SqliteDriver.h"
#include "ui/Layout.h"
#include "ui/hpGrid.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <cmath>

// Creates the model over `ds` and wires the callbacks. A reset re-reads the model and then
// re-syncs the cursor; a data change only re-syncs. A row counts as marked only when
// `Browinternselect` is set and column 0 of that row is marked. Calculated fields go to the
// owner's handler, or yield an invalid `QVariant` without one.
ThpBrowDBGridCtrl::ThpBrowDBGridCtrl(ThpBrow* o) : QObject(o), owner(o)
{
    // The model is a child of this object and is deleted with it.
    m_model = new TBrowModel(ds, this);
    ds.OnReset = [this] {
        m_model->neuGelesen();
        zeigeCursor();
    };
    ds.OnDataChange = [this] { zeigeCursor(); };
    m_model->istMarkiert = [this](int row) {
        return owner->Browinternselect && owner->internselect_istmarkiert_ColRow(0, row);
    };
    ds.OnCalcFields = [this](const TBrowZeilenZugriff& z, const QString& feld) {
        return owner->OnCalcFields ? owner->OnCalcFields(z, feld) : QVariant();
    };
}

ThpBrowDBGridCtrl::~ThpBrowDBGridCtrl()
{
    // Both callbacks capture `this`; clearing them keeps `ds` from calling `zeigeCursor` on a
    // destroyed object.
    ds.OnReset = nullptr;
    ds.OnDataChange = nullptr;
}

void ThpBrowDBGridCtrl::prot(const QString& s)
{
    protokoll << s;
    // Keeps only the last 200 lines in memory: the 201st drops the oldest. Each line also goes to
    // the protocol with the table name appended.
    if (protokoll.size() > 200) protokoll.removeFirst();
    hpbrow::ProtokollZeile(s + QLatin1Char(' ') + ds.tabelle());
}

// Until this runs, `m_grid` is null, and `zeigeCursor`, the paging helpers and the width setup do
// nothing or return defaults.
void ThpBrowDBGridCtrl::InitBrow()
{
    // The data grid of the forms; the panel's own vertical scroll bar stands beside it.
    auto* g = new ThpMouseDBGrid(owner->GridUntergrund());
    g->brow = owner;
    m_grid = g;
    // Cells: the row background of the look (a plain one without the look service), then the text as it
    // stands, right-aligned in right-aligned columns; a text too wide for its cell is cut with "…" on the
    // side away from its alignment, never shortened otherwise (a number keeps every digit it shows).
    g->OnDrawCell = [this, g](vcl::TCanvas& c, vcl::TRect& r, int col, int row, TGridDrawState st) {
        // The current row is drawn in the highlight colour, and marking is not shown over it.
        const bool aktuell = row == g->currentIndex().row();
        // A column index outside the model's columns is painted left-aligned.
        const bool rechts = col >= 0 && col < int(m_model->spalten().size()) && m_model->spalten()[size_t(col)].rechts;
        QPainter* p = c.painter();
        const QRect rect = r.toQRect();
        QColor schrift;
        if (oLayout) {
            // With the look service, it paints the row background and sets the canvas font and
            // colour; `schrift` stays unset on this path.
            oLayout->ZeichneDBGridRow(g, c, r, nullptr, nullptr, aktuell, row == g->MouseRow, st, rechts, false, false,
                                      false, 0, 0, 0);
        } else {
            const QPalette& pal = g->malPalette();
            p->fillRect(rect, pal.color(aktuell ? QPalette::Highlight : QPalette::Base));
            schrift = pal.color(aktuell ? QPalette::HighlightedText : QPalette::Text);
        }
        // If `GlobMarkierColor` is 0, a fixed light blue is used instead.
        if (!aktuell && owner->internselect_istmarkiert_ColRow(col, row))
            p->fillRect(rect, GlobMarkierColor ? vcl::toQColor(GlobMarkierColor) : QColor(168, 202, 236));
        if (owner->Browinternselect) owner->Browinternselect->ZeichneImg(*p, rect);
        // The cell's text as the model gives it, without a model index and a variant around it.
        const QString text = m_model->text(row, col);
        // Text keeps 2 px from the left edge and 3 px from the right: a 100 px cell leaves 95 px.
        const QRect innen = rect.adjusted(2, 0, -3, 0);
        if (!oLayout) {
            // The text in the grid's font and colour, clipped to the cell. Font and pen stay set for the next
            // cells, which set their own (a font the painter has already is not set again: setting makes a new
            // font of it each time); the clip is set only where the text reaches out of the cell.
            if (!(p->font() == g->font())) p->setFont(g->font());
            p->setPen(schrift);
            m_texte.zeichneIn(
                *p, rect, innen, int(rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine,
                m_texte.gekuerzt(g->font(), text, rechts ? Qt::ElideLeft : Qt::ElideRight, qMax(1, innen.width())));
            // The plain path ends here; the save/restore below is only needed when the look
            // service has changed the painter.
            return;
        }
        // Save and restore keep the clip and the canvas font from leaking into the next cell.
        p->save();
        p->setClipRect(rect);
        // Measured in the painter's font; the texts laid out before are kept. (Used before the painter's font
        // changes below.)
        const QFont& messen = p->font();
        const QString gezeigt =
            m_texte.gekuerzt(messen, text, rechts ? Qt::ElideLeft : Qt::ElideRight, qMax(1, innen.width()));
        // The look has set the canvas's font colour for the row; the text goes where the canvas's text output puts
        // it (its rectangle as wide as the text, as high as the font).
        c.Brush.Style = vcl::TBrushStyle::bsClear;
        // Right-aligned text starts its own width left of the inner right edge: with
        // `innen.right()` at 97 and a 40 px text, `x` is 57.
        const int x = rechts ? innen.right() - m_texte.breite(messen, gezeigt) : innen.left();
        p->setFont(c.Font);
        // The output rectangle is exactly the text's size, 2 px below the cell's top.
        const QRect aus(x, r.Top + 2, m_texte.breite(c.Font, gezeigt), m_texte.hoehe(c.Font));
        p->setPen(vcl::toQColor(c.FontColor));
        m_texte.zeichne(*p, aus, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, gezeigt);
        // Leaves the canvas pen at the end of the text, as a canvas text output would.
        c.PenPos = QPoint(x + aus.width(), aus.top());
        p->restore();
    };
    // The cell painter paints each cell whole; the grid has no spans and no delegates of its own.
    g->zellenDirekt = true;
    g->setModel(m_model);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    g->setWordWrap(false);
    g->setTextElideMode(Qt::ElideRight);
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row height of the font height plus 6: a 15 px font gives 21 px rows. `ScrollPerItem`
    // makes the scroll bar count rows.
    g->verticalHeader()->setDefaultSectionSize(qMax(1, g->fontMetrics().height() + 6));
    // Qt's own header clicks are off; sorting by a title click goes through `titelKlick` in the
    // event filter.
    g->horizontalHeader()->setSectionsClickable(false);
    g->horizontalHeader()->setHighlightSections(false);
    g->horizontalHeader()->setStretchLastSection(false);
    g->setStyleSheet(QStringLiteral("QTableView { background: white; }"));
    // The grid filter catches keys, the viewport filter catches mouse events on rows, and the
    // header viewport filter catches title clicks.
    g->installEventFilter(this);
    g->viewport()->installEventFilter(this);
    g->horizontalHeader()->viewport()->installEventFilter(this);
    // A row chosen in the grid moves `ds`. `m_folgt` blocks the echo: while `zeigeCursor` sets the
    // index, this handler returns early. While `setPos` runs, a callback reaching `zeigeCursor`
    // also returns early.
    connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& cur) {
        if (m_folgt || !cur.isValid()) return;
        m_folgt = true;
        ds.setPos(cur.row());
        m_folgt = false;
    });
    // Qt's double-click signal calls the owner's handler, in addition to `BrowGridOnDoubleClick`
    // sent from the event filter.
    connect(g, &QTableView::doubleClicked, this, [this](const QModelIndex&) {
        if (owner->OnBrowDoppelKlick) owner->OnBrowDoppelKlick();
    });
}

void ThpBrowDBGridCtrl::zeigeCursor()
{
    // Skipped when there is no grid, while a sync is running, or while `ds` reports its controls
    // disabled.
    if (!m_grid || m_folgt || ds.ControlsDisabled()) return;
    m_folgt = true;
    // With no current row, or no columns to index, the grid shows no selection.
    if (ds.pos() >= 0 && !m_model->spalten().empty()) {
        // Keeps the grid's current column, or column 0 when there is none.
        const QModelIndex i = m_model->index(ds.pos(), qMax(0, m_grid->currentIndex().column()));
        m_grid->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_grid->scrollTo(i, QAbstractItemView::EnsureVisible);
        // `m_obenZeile`, set by `SetDataQueryPrim` after a reopen, is applied once after
        // `scrollTo` and then cleared to -1.
        if (m_obenZeile >= 0) {
            m_grid->verticalScrollBar()->setValue(m_obenZeile);
            m_obenZeile = -1;
        }
    } else {
        m_grid->selectionModel()->clear();
    }
    m_folgt = false;
    // Runs after every sync that got past the guard, including one that cleared the selection.
    if (OnDataChange) OnDataChange();
}

// Clearing the cached query text and headers makes the next `SetHeaderFooterPrim2` rebuild the
// columns and `SetDataQueryPrim` reopen. A null driver leaves `ds` with a null connection.
void ThpBrowDBGridCtrl::InitDataSource(bool reinit)
{
    altsqltext.clear();
    owner->FDFelder.clear();
    owner->FDHeader.clear();
    altFDHeader.clear();
    naechsterRefMode = eBrowRefExakt;
    owner->keineAktualisierung_bei_wechslesortierung = false;
    ds.Close();
    if (reinit) m_model->setSpalten({});
    TSqLiteDriver* drv = owner->sqliteTreiber();
    ds.setConnection(drv ? drv->connection() : nullptr);
}

void ThpBrowDBGridCtrl::SetHeaderFooterPrim(const QString& AHeader, const QString& AFooter, bool start,
                                            const TCol2key& col2key, const TbrFormat& format, const QString& sFelder,
                                            bool updateerzwingen, bool aktualisierebrowser)
{
    owner->brCol2Key = col2key;
    owner->brFormat = format;
    owner->lwHeader = AHeader;
    QString felder = sFelder;
    // Spaces go only from the field map: "Call: CALLSIGN" becomes "Call:CALLSIGN". The header
    // keeps its spaces, and its entries are trimmed in `spaltenBauen`.
    felder.remove(QLatin1Char(' '));
    owner->FDFelder = felder;
    owner->FDHeader = owner->lwHeader;
    // Key and record reference are read before the header changes, so the rebuilt list can find
    // its way back to the same row.
    SetHeaderFooterPrim2(start, aktuellerKey(), GetCurrentDatRef(), eBrowRefExakt, updateerzwingen,
                         aktualisierebrowser);
    // An empty footer or one of the single character 0xFE ("þ") shows none.
    owner->lwFooter = AFooter == QString(QChar(0xFE)) ? QString() : AFooter;
}

// Example: header "Call;Name;" with map "Call:CALLSIGN;Name:NAME" gives `karte`
// ";Call:CALLSIGN;Name:NAME". For Call, ";Call:" is at 0, so `ab` is 6 and the next ";" at 14
// gives "CALLSIGN". For Name there is no later ";", so the rest, "NAME", is taken. The trailing
// empty entry is dropped.
void ThpBrowDBGridCtrl::spaltenBauen()
{
    // Each header entry is one column; its field is the entry, or the field the caption-to-field map names.
    std::vector<TBrowSpalte> sp;
    const QStringList eintraege = owner->FDHeader.split(QLatin1Char(';'));
    const QString karte = QLatin1Char(';') + owner->FDFelder;
    for (int i = 0; i < eintraege.size(); ++i) {
        // Only a last empty entry after others is dropped; an empty header still gives one column.
        if (i == eintraege.size() - 1 && eintraege[i].trimmed().isEmpty() && i > 0) break; // a closing ";"
        TBrowSpalte s;
        s.caption = eintraege[i].trimmed();
        s.feld = s.caption;
        const QString such = QLatin1Char(';') + s.caption + QLatin1Char(':');
        // An empty caption is not looked up, since ";:" could match a stray entry.
        if (const int p = int(karte.indexOf(such)); p >= 0 && !s.caption.isEmpty()) {
            const int ab = p + int(such.size());
            const int bis = int(karte.indexOf(QLatin1Char(';'), ab));
            s.feld = karte.mid(ab, bis < 0 ? -1 : bis - ab);
        }
        // An empty field name is replaced by "_".
        if (s.feld.isEmpty()) s.feld = QStringLiteral("_");
        // Right alignment comes from `brFormat` by position; columns beyond its end are
        // left-aligned.
        s.rechts = i < int(owner->brFormat.size()) && owner->brFormat[size_t(i)] == kbrFormatRechts;
        sp.push_back(s);
    }
    // The rows are fetched with the columns shown (others when first asked for).
    QStringList felder;
    for (const TBrowSpalte& s : sp)
        felder << s.feld;
    ds.setGezeigteFelder(felder);
    m_model->setSpalten(std::move(sp));
}

void ThpBrowDBGridCtrl::SetHeaderFooterPrim2(bool start, const QString& NewKeyStr, qint64 NewRef,
                                             enumBrowRefMode RefMode, bool updateerzwingen, bool aktualisierebrowser)
{
    // Columns are rebuilt only when the header differs from the last one built; widths are reset
    // only on a start.
    if (owner->FDHeader != altFDHeader) {
        ds.DisableControls();
        spaltenBauen();
        if (start) {
            const int total = GridResetColwidths();
            // In the table view the last column takes the room the others leave.
            if (m_grid && owner->brLayout == ebrLayoutLang && total < m_grid->viewport()->width() &&
                m_model->columnCount() > 0) {
                const int last = m_model->columnCount() - 1;
                m_grid->setColumnWidth(last, m_grid->columnWidth(last) + m_grid->viewport()->width() - total);
            }
        }
        // Recorded before the query, so a header change alone does not make `SetDataQueryPrim`
        // reopen; changed order, condition or values do.
        altFDHeader = owner->FDHeader;
        ds.EnableControls();
    }
    if (aktualisierebrowser) SetDataQuery(updateerzwingen, NewKeyStr, NewRef, RefMode);
    if (m_grid) m_grid->viewport()->update();
}

void ThpBrowDBGridCtrl::SetAndUpdateBrowserEx(const QString& NewKeyStr, qint64 NewRef, enumBrowRefMode RefMode,
                                              bool updateerzwingen)
{
    owner->internselect_LoescheAlleMarker();
    // Clears all markers first. The query runs unless the owner is set to start without
    // refreshing.
    SetHeaderFooterPrim2(true, NewKeyStr, NewRef, RefMode, updateerzwingen, !owner->StartOhneAktualisierung);
}

// Returns the condition without "WHERE" and fills `werte` with the values for its "?" in order.
// Example: key columns A, B and a last one, with `LowKey` "DL||M" and `HighKey` "DL||Mzzzzzzz",
// give "(A = ?) AND (B >= ?) AND (B < ?)". The values are "DL", "M" and the result of
// `naechsterPraefix` for "M".
QString ThpBrowDBGridCtrl::bereichsBedingung(TSqLiteDriver* drv, int keyNr, const QString& LowKey,
                                             const QString& HighKey, std::vector<QVariant>& werte)
{
    werte.clear();
    static const QString zzz = QStringLiteral("zzzzzzz");
    // No range, or the whole text-key range of a cleared search field: every row (also keys above "z").
    if (!drv || (LowKey.isEmpty() && (HighKey.isEmpty() || HighKey == zzz))) return QString();
    std::vector<TKeysetSpalte> spalten;
    // The prefix form is used only when `HighKey` is exactly `LowKey` plus "zzzzzzz" and the key's
    // columns can be resolved.
    if (!LowKey.isEmpty() && HighKey == LowKey + zzz &&
        keysetSpalten(drv->sortKey(keyNr), drv->getAutoKey(), spalten)) {
        // A typed prefix: the leading parts equal, the last part a real prefix test, so that "M" also finds
        // "MÜLLER" and "M{", which sort after "Mzzzzzzz".
        const QStringList teile = LowKey.split(QStringLiteral("||"));
        QStringList c;
        // The last keyset column is never compared, and parts beyond the compared columns are
        // ignored.
        for (int i = 0; i < teile.size() && size_t(i) + 1 < spalten.size(); ++i) {
            const QString& col = spalten[size_t(i)].name;
            if (i + 1 < teile.size()) {
                c << QLatin1Char('(') + col + QStringLiteral(" = ?)");
                werte.push_back(teile[i]);
                continue;
            }
            // An empty last part adds no test, so "DL||" only fixes the leading part.
            if (teile[i].isEmpty()) break;
            c << QLatin1Char('(') + col + QStringLiteral(" >= ?)");
            werte.push_back(teile[i]);
            const QString naechster = naechsterPraefix(teile[i]);
            // When no next prefix exists, only the lower bound is kept.
            if (!naechster.isEmpty()) {
                c << QLatin1Char('(') + col + QStringLiteral(" < ?)");
                werte.push_back(naechster);
            }
        }
        return c.join(QStringLiteral(" AND "));
    }
    // Whole key values: the driver's range condition (values written as quoted literals).
    QString w = drv->AufbauWhere(keyNr, LowKey, HighKey, false).trimmed();
    // Strips a leading "WHERE " (6 characters, any case). `werte` stays empty on this path,
    // because the driver writes the values as literals.
    if (w.startsWith(QLatin1String("WHERE "), Qt::CaseInsensitive)) w = w.mid(6).trimmed();
    return w;
}

void ThpBrowDBGridCtrl::SetDataQuery(bool updateerzwingen, const QString& NewKeyStr, qint64 NewRef,
                                     enumBrowRefMode RefMode)
{
    if (owner->Datenzugriff_gesperrt) return;
    // `naechsterRefMode` overrides the requested mode for one query and is then reset.
    if (naechsterRefMode != eBrowRefExakt) {
        RefMode = naechsterRefMode;
        naechsterRefMode = eBrowRefExakt;
    }
    TSqLiteDriver* drv = owner->sqliteTreiber();
    if (!drv) return;
    ds.DisableControls();
    const QString sorder = drv->AufbauOrder(owner->GetCurrentKeyNr(), QString(), false, false);
    std::vector<QVariant> werte;
    QString swhere = bereichsBedingung(drv, owner->GetCurrentKeyNr(), owner->LowKey(), owner->HighKey(), werte);
    // Filter and range are combined as "(range) and (filter)": "(CALL >= ?)" and "BAND = ?" give
    // "((CALL >= ?)) and (BAND = ?)".
    if (!owner->FDFilter.isEmpty()) {
        swhere = swhere.isEmpty()
                     ? owner->FDFilter
                     : QLatin1Char('(') + swhere + QStringLiteral(") and (") + owner->FDFilter + QLatin1Char(')');
        // The filter's values follow those of the key range, as its "?" follow the range's.
        werte.insert(werte.end(), owner->FDFilterWerte.begin(), owner->FDFilterWerte.end());
    }
    SetDataQueryPrim(sorder, swhere, werte, owner->FDHeader, updateerzwingen, NewKeyStr, NewRef, RefMode);
    ds.EnableControls();
}

void ThpBrowDBGridCtrl::SetDataQueryPrim(const QString& sorder, const QString& swhere,
                                         const std::vector<QVariant>& werte, const QString& fdheader,
                                         bool updateerzwingen, const QString& NewKeyStr, qint64 NewRef,
                                         enumBrowRefMode RefMode)
{
    TSqLiteDriver* drv = owner->sqliteTreiber();
    QString schluessel = sorder + swhere;
    // Values are joined with the 0x1F separator, so the same SQL text with other values still
    // counts as a new query.
    for (const QVariant& v : werte)
        schluessel += QLatin1Char('\x1F') + v.toString();
    const qint64 vorher = GetCurrentDatRef();
    // The current row's distance from the top visible row, used to keep its height after a reopen.
    const int vorherZeile = m_grid ? ds.pos() - m_grid->rowAt(0) : 0;
    bool neu = false;
    // Reopens when `ds` is inactive, when order, condition or values changed, or when the header
    // differs from the last one recorded.
    if (!ds.Active() || schluessel != altsqltext || altFDHeader != fdheader) {
        prot(QStringLiteral("dataquery 5 "));
        altsqltext = schluessel;
        prot(QStringLiteral("dataquery open ") + drv->tabelleName() + QLatin1Char(':') + sorder +
             QStringLiteral(" Fi:") + swhere);
        if (!ds.Open(drv->tabelleName(), drv->sortKey(owner->GetCurrentKeyNr()), drv->getAutoKey(), sorder, swhere,
                     werte)) {
            // A failed open clears the cached text, so the next call tries to open again instead
            // of taking the query as current.
            altsqltext.clear();
            prot(QStringLiteral("dataquery error ") + ds.fehler());
        }
        // The row count is taken even after a failed open.
        FilterCount = ds.RecordCount();
        neu = true;
    } else if (updateerzwingen) {
        prot(QStringLiteral("DB refresh"));
        ds.Refresh();
        FilterCount = ds.RecordCount();
    }
    altFDHeader = fdheader;
    bool positioniert = false;
    switch (RefMode) {
    case eBrowRefErste:
        ds.First();
        positioniert = true;
        break;
    case eBrowRefLetzte:
        ds.Last();
        positioniert = true;
        break;
    case eBrowRefNone:
        break;
    case eBrowRefExakt:
    case eBrowRefNaechste:
        if (NewRef >= 1) {
            prot(QStringLiteral("dataquery locate1 in"));
            // If the reference is already current and nothing was reopened, no search is needed. A
            // failed `Locate` leaves the list unpositioned.
            positioniert = (NewRef == GetCurrentDatRef() && !neu) || ds.Locate(NewRef);
        } else if (!NewKeyStr.isEmpty()) {
            // The nearest search is skipped when the list was not reopened and already stands on
            // that key. The key is split the same way `aktuellerKey` joins it.
            if (neu || NewKeyStr != aktuellerKey()) ds.FindNearest(NewKeyStr.split(QStringLiteral("||")));
            positioniert = true;
        } else if (RefMode == eBrowRefNaechste) {
            ds.Last();
            positioniert = true;
        } else {
            ds.First();
            positioniert = true;
        }
        break;
    }
    // Only after a reopen that took no explicit position, such as `eBrowRefNone` or a failed
    // `Locate`. Example: the old row was 3 below the top and is now at 120, so the top becomes row
    // 117.
    if (!positioniert && neu && vorher >= 1 && ds.Locate(vorher) && m_grid) {
        // A re-opened list keeps the row it stood on, at the same height.
        // (applied once the grid shows the new rows)
        m_obenZeile = qMax(0, ds.pos() - vorherZeile);
    }
    zeigeCursor();
}

void ThpBrowDBGridCtrl::refresh_Position()
{
    // With fewer than 2 rows, or no grid, there is no height to keep: a plain refresh.
    if (ds.RecordCount() < 2 || !m_grid) {
        ds.Refresh();
        FilterCount = ds.RecordCount();
        return;
    }
    // The current row stays at its height in the grid.
    const int y = ds.pos() - m_grid->rowAt(0);
    const qint64 alt = ds.Bookmark();
    ds.DisableControls();
    ds.Refresh();
    FilterCount = ds.RecordCount();
    // `bookmarkvergleichgesperrt` skips going back to the old row, so the row after refresh stays
    // wherever the refresh left it.
    if (!bookmarkvergleichgesperrt && alt >= 0) ds.Locate(alt);
    ds.EnableControls();
    // Restores the row's height. With 4 rows above it and the row now at 50, the scroll value
    // becomes 46. The later `scrollTo` keeps this, since the row is visible.
    m_grid->verticalScrollBar()->setValue(qMax(0, ds.pos() - qMax(0, y)));
    zeigeCursor();
}

void ThpBrowDBGridCtrl::refresh_Position2()
{
    // After a delete: the same row when it is still there, else the one now at its place.
    const qint64 alt = ds.Bookmark();
    ds.DisableControls();
    ds.Refresh();
    FilterCount = ds.RecordCount();
    // If the old row is gone, `Locate` fails and the position the refresh left stands.
    if (alt >= 0) ds.Locate(alt);
    ds.EnableControls();
}

void ThpBrowDBGridCtrl::neueZeilenZeigen()
{
    // Without an open query, it runs the full query with the refresh forced.
    if (!ds.Active()) return SetDataQuery(true, QString(), 0, eBrowRefExakt);
    ds.DisableControls();
    // Falls back to a full refresh when the new rows cannot be added in place.
    if (!ds.neueZeilenEinfuegen()) {
        prot(QStringLiteral("DB refresh"));
        ds.Refresh();
    }
    FilterCount = ds.RecordCount();
    ds.EnableControls();
    zeigeCursor();
}

void ThpBrowDBGridCtrl::FirstPage()
{
    ds.First();
}
void ThpBrowDBGridCtrl::LastPage()
{
    ds.Last();
}
void ThpBrowDBGridCtrl::PageDown()
{
    ds.MoveBy(seitenSchritt());
}
void ThpBrowDBGridCtrl::PageUp()
{
    ds.MoveBy(-seitenSchritt());
}
void ThpBrowDBGridCtrl::LineDown()
{
    ds.MoveBy(1);
}
void ThpBrowDBGridCtrl::LineUp()
{
    ds.MoveBy(-1);
}

int ThpBrowDBGridCtrl::sichtbareZeilen() const
{
    if (!m_grid) return 1;
    const int h = m_grid->verticalHeader()->defaultSectionSize();
    // Whole rows that fit the viewport, at least 1: 420 px with 21 px rows gives 20.
    return qMax(1, h > 0 ? m_grid->viewport()->height() / h : 1);
}

bool ThpBrowDBGridCtrl::iProcessPostCommand(Qt::KeyboardModifiers mods, int vk)
{
    const vcl::TShiftState st = vcl::ShiftState(mods);
    // The shared key table gets the first chance. After it, any Shift, Alt or Ctrl leaves the key
    // unhandled.
    if (browTasteAusfuehren(*this, st, vcl::TKeyCode(vk), TBrowTastenArt{})) return true;
    if (st & (vcl::ssShift | vcl::ssAlt | vcl::ssCtrl)) return false;
    switch (vk) {
    case vcl::VK_DELETE:
        // Delete removes the record only when the grid itself has the focus.
        if (m_grid && m_grid->hasFocus()) {
            owner->iLoeschen_Datensatz();
            return true;
        }
        return false;
    case vcl::VK_RETURN:
        if (owner->OnBrowEnter) {
            owner->OnBrowEnter();
            return true;
        }
        return false;
    default:
        return false;
    }
}

qint64 ThpBrowDBGridCtrl::GetCurrentDatRef() const
{
    const qint64 id = ds.Bookmark();
    // 0 stands for "no row"; the positioning code treats references of 1 and up as real.
    return id < 0 ? 0 : id;
}

int ThpBrowDBGridCtrl::GetCurrentRec() const
{
    // 0 when a row is current, 1 otherwise.
    return ds.Active() && ds.Bookmark() >= 0 ? 0 : 1;
}

QString ThpBrowDBGridCtrl::GetFeldWert(const QString& Feldname)
{
    // An unknown field gives an empty string instead of a lookup on `ds`.
    if (ds.feldIndex(Feldname) < 0) return QString();
    return TBrowModel::zellText(ds.FieldValue(Feldname));
}

// Joins the current row's key values with "||", the form that `bereichsBedingung` and
// `FindNearest` split. A null integer value is written as "0".
QString ThpBrowDBGridCtrl::aktuellerKey()
{
    TSqLiteDriver* drv = owner->sqliteTreiber();
    if (!drv || !ds.Active() || ds.pos() < 0) return QString();
    std::vector<TKeysetSpalte> spalten;
    if (!keysetSpalten(drv->sortKey(owner->GetCurrentKeyNr()), drv->getAutoKey(), spalten)) return QString();
    // The last column only orders rows with equal values, so it is not part of the key text,
    // unless it is the only column.
    if (spalten.size() > 1) spalten.pop_back(); // hrowID orders equal values only
    QStringList teile;
    for (const TKeysetSpalte& sp : spalten) {
        const QVariant v = ds.FieldValue(sp.name);
        teile << ((v.isNull() && v.typeId() == QMetaType::LongLong) ? QStringLiteral("0") : v.toString());
    }
    return teile.join(QStringLiteral("||"));
}

// Default width is `brzBreite` times caption length plus 1: 7 × (4+1) = 35 for "Name". In the
// table layout `OnBrowColWidthsEx` wins. Without `OnBrowColWidths`, a stored width above 0 and
// below the grid width is scaled by `FScale` (120 × 1.25 = 150). Otherwise the handler's positive
// result is used. The total starts at 5 and adds width+1 per column.
int ThpBrowDBGridCtrl::GridResetColwidths()
{
    if (!m_grid) return 0;
    const int w = owner->brzBreite();
    int total = 5;
    QString grc = QStringLiteral("GRC ") + QString::number(owner->BrowID) + QLatin1Char(':');
    const auto& sp = m_model->spalten();
    const bool lang = owner->brLayout == ebrLayoutLang;
    for (int i = 0; i < int(sp.size()); ++i) {
        const QString& e = sp[size_t(i)].caption;
        int breite = w * (int(e.size()) + 1);
        if (owner->OnBrowColWidthsEx && lang) {
            const int b = owner->OnBrowColWidthsEx(i + 1, e);
            if (b > 0) breite = b;
        } else if (!owner->OnBrowColWidths || !lang) {
            const int k = owner->GetCurrentKeyNr();
            if (lang && k >= 1 && k <= TRegArr::kKeys && i < TRegArr::kSpalten) {
                const int gespeichert = owner->RegArr.Spalten[k - 1][i];
                const int gw = qMax(m_grid->width(), 1);
                if (gespeichert > 0 && gespeichert < gw)
                    breite = int(std::lround(gespeichert * (owner->FScale > 0 ? owner->FScale : 1.0)));
            }
        } else {
            const int b = owner->OnBrowColWidths(i + 1);
            if (b > 0) breite = b;
        }
        breite = qMax(1, breite);
        m_grid->setColumnWidth(i, breite);
        total += breite + 1;
        grc += QString::number(breite) + QLatin1Char(';');
    }
    hpbrow::ProtokollZeile(grc);
    return total;
}

void ThpBrowDBGridCtrl::OnScroll(TScrollCode code, int& ScrollPos, int maximum)
{
    // Line steps move one row and hand back the new bar position.
    if (code == scLineUp || code == scLineDown) {
        code == scLineUp ? LineUp() : LineDown();
        ScrollPos = balkenPosition(maximum);
        return;
    }
    if (code == scEndScroll || FilterCount <= 0) return;
    const int max = qMax(1, maximum);
    // The current row's bar position: row 501 of 1000 on a bar of 100 gives 50.
    const int p = qRound(double(ds.RecNo() - 1) * max / FilterCount);
    ds.DisableControls();
    if (ScrollPos == 0) {
        ds.First();
    } else if (p <= 10 || ScrollPos > 4) {
        if (ScrollPos >= max)
            ds.Last();
        else if (p < max - 10 && ScrollPos > max - 5)
            ds.Last();
        else if (p != ScrollPos)
            ds.MoveBy(qRound(double(FilterCount) * (ScrollPos - p) / max));
    } else {
        // From further down than 10 into the top 4 positions: the first row.
        ds.First();
    }
    ds.EnableControls();
}

int ThpBrowDBGridCtrl::balkenPosition(int maximum) const
{
    if (FilterCount <= 0 || ds.RecNo() <= 0) return 0;
    // Same scale as `OnScroll`, bounded to 0..max: row 501 of 1000 with max 100 gives 50.
    return qBound(0, qRound(double(ds.RecNo() - 1) * qMax(1, maximum) / FilterCount), qMax(1, maximum));
}

bool ThpBrowDBGridCtrl::titelKlick(int x)
{
    if (!m_grid) return false;
    QHeaderView* h = m_grid->horizontalHeader();
    const int spalte = h->logicalIndexAt(x);
    // Ignores clicks within 5 px of a column border, so border drags are not taken for sorting.
    if (spalte < 0 || h->logicalIndexAt(x - 5) != spalte || h->logicalIndexAt(x + 5) != spalte) return false;
    // The owner maps the 1-based column to a sort entry; a negative result means the column does
    // not sort.
    const int eintrag = owner->GetCol2KeyVis(spalte + 1);
    if (eintrag < 0) return false;
    owner->sortlistitemindexmanuell = eintrag;
    owner->ResetBrow(eintrag, 0, QString(), QString(), true, true);
    return true;
}

bool ThpBrowDBGridCtrl::eventFilter(QObject* o, QEvent* e)
{
    // A header press is consumed only when it changed the sort; otherwise the header handles it.
    if (m_grid && o == m_grid->horizontalHeader()->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::LeftButton && titelKlick(int(me->position().x()))) return true;
    }
    const QEvent::Type typ = e->type();
    // Mouse events on rows are passed to the owner but not consumed, so the grid still handles
    // them too.
    if (m_grid && o == m_grid->viewport() &&
        (typ == QEvent::MouseButtonPress || typ == QEvent::MouseButtonDblClick || typ == QEvent::MouseMove ||
         typ == QEvent::MouseButtonRelease)) {
        // Mouse on the rows: marking by click, Shift+click and the rubber band.
        auto* me = static_cast<QMouseEvent*>(e);
        const int x = int(me->position().x()), y = int(me->position().y());
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            owner->BrowGridMouseDown(me->button(), me->modifiers(), x, y, false);
            break;
        case QEvent::MouseButtonDblClick:
            owner->BrowGridMouseDown(me->button(), me->modifiers(), x, y, true);
            owner->BrowGridOnDoubleClick();
            break;
        case QEvent::MouseMove:
            owner->BrowGridMouseMove(me->buttons(), x, y);
            break;
        case QEvent::MouseButtonRelease:
            owner->BrowGridMouseUp(me->button(), me->modifiers(), x, y);
            break;
        default:
            break;
        }
    }
    if (o == m_grid && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        const int vk = vcl::VirtualKeyCode(ke);
        // Keys without a virtual key code, or not handled by the owner, go on to the grid.
        if (vk && owner->iProcessPostCommand(ke->modifiers(), vk)) return true;
    }
    return QObject::eventFilter(o, e);
}
