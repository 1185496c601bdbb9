// The row selection of a browse panel.
#include "browse/BrowSelect.h"
#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowStringGridCtrl.h"
#include "browse/KBrowser.h"
#include "browse/hpBrow.h"
#include "core/ProgrammFkt.h"
#include "storage/DbBase.h"
#include "storage/DbTreiber.h"

#include <QPainter>
#include <QRubberBand>
#include <QTableView>
#include <algorithm>

namespace {
// Sends a trace line, prefixed with the class name, to the program's SQL monitor; nothing happens
// while oProgrammFkt is not set.
void spur(const QString& s)
{
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(QStringLiteral("ThpBrowSelect.") + s);
}
} // namespace

ThpBrowSelect::ThpBrowSelect(ThpBrow* aowner) : owner(aowner) {}

// Removing the band here also repaints the viewport while the band still exists.
ThpBrowSelect::~ThpBrowSelect()
{
    LoescheImg();
}

// Called after each change of the marks, so that the owner can refresh its displays through its
// OnInternselect callback.
void ThpBrowSelect::geaendert()
{
    if (owner && owner->OnInternselect) owner->OnInternselect();
}

// Answers whether no record is marked. An array holding only free slots (values <= 0) is emptied
// on the way: {0, 0} becomes {} and gives true, while {0, 7} gives false and stays as it is.
bool ThpBrowSelect::nurFreiePlaetze()
{
    if (internselectarray.empty()) return true;
    if (std::all_of(internselectarray.begin(), internselectarray.end(), [](qint64 r) { return r <= 0; })) {
        internselectarray.clear();
        return true;
    }
    return false;
}

// Free slots (0) are not counted, so unmarking lowers the count without shrinking the array.
int ThpBrowSelect::anzmarkiert() const
{
    return int(std::count_if(internselectarray.begin(), internselectarray.end(), [](qint64 r) { return r > 0; }));
}

// With exactly one mark the answer depends on the current record: marks {12} give false when 12 is
// current and true when 15 is. A DB grid panel needs at least two marks.
bool ThpBrowSelect::markiert()
{
    const int n = anzmarkiert();
    if (owner && owner->getBrowTyp() == eBrowTypDBGrid) return n > 1;
    if (n >= 2) return true;
    if (n == 0) return false;
    const qint64 aktuell = owner ? owner->GetCurrentDatRef() : 0;
    // istmarkiert_ answers false when the panel does not use its own selection, so there a single
    // mark always counts as more than the current record.
    return !istmarkiert_(aktuell);
}

// The walk goes in slot order. A record marked after an unmark sits in the reused slot, so it can
// come before records that were marked earlier.
bool ThpBrowSelect::erste()
{
    internselect_zaehler = -1;
    for (size_t i = 0; i < internselectarray.size(); ++i)
        if (internselectarray[i] > 0) {
            internselect_zaehler = int(i);
            return true;
        }
    return false;
}

bool ThpBrowSelect::naechste()
{
    // Without a successful erste the walk cannot continue.
    if (internselect_zaehler < 0) return false;
    for (size_t i = size_t(internselect_zaehler) + 1; i < internselectarray.size(); ++i)
        if (internselectarray[i] > 0) {
            internselect_zaehler = int(i);
            return true;
        }
    // Past the end the counter points behind the array, so aktuelleRef answers 0 and further
    // naechste calls stay false.
    internselect_zaehler = int(internselectarray.size());
    return false;
}

qint64 ThpBrowSelect::aktuelleRef() const
{
    // The answer is also 0 when the slot at the walk position was freed during the walk.
    if (internselect_zaehler < 0 || size_t(internselect_zaehler) >= internselectarray.size()) return 0;
    return internselectarray[size_t(internselect_zaehler)];
}

bool ThpBrowSelect::getDBFeld()
{
    const qint64 ref = aktuelleRef();
    // Fails without a walk position or without the panel's database object; otherwise the answer
    // is that of FindByRef.
    if (ref <= 0 || !owner || !owner->dbFeld) return false;
    return owner->dbFeld->FindByRef(ref);
}

void ThpBrowSelect::LoescheAlleMarker()
{
    spur(QStringLiteral("LoescheAlleMarker in"));
    internselect_zaehler = -1;
    // The callback fires whenever the array had slots, free ones included, so clearing an empty
    // selection stays silent.
    const bool warMarkiert = !internselectarray.empty();
    internselectarray.clear();
    if (warMarkiert) geaendert();
    spur(QStringLiteral("LoescheAlleMarker out"));
}

// Marking a marked record or unmarking an unmarked one changes nothing and skips the callback. For
// example, marking 4 turns {5, 0, 9} into {5, 4, 9}, and marking 5 again leaves it as it is.
void ThpBrowSelect::markiere_Current(qint64 aref, int wie)
{
    const QString t = QString::number(aref) + QStringLiteral(" Mode:") + QString::number(wie);
    spur(QStringLiteral("markiere_Current in ") + t);
    // The struct's destructor writes the closing trace line on every return path below.
    struct Aus
    {
        QString t;
        ~Aus() { spur(QStringLiteral("markiere_Current out ") + t); }
    } aus{t};
    // References of 0 and below name no record and are ignored.
    if (aref <= 0) return;
    for (qint64& r : internselectarray)
        if (r == aref) {
            if (wie == 1) return;
            r = 0; // unmark or toggle: the slot becomes free
            geaendert();
            return;
        }
    // Empties an array that holds only free slots, so marking after every record was unmarked
    // starts again at slot 0.
    nurFreiePlaetze();
    if (wie == 0) return;
    // The first free slot is reused before the array grows.
    auto frei = std::find_if(internselectarray.begin(), internselectarray.end(), [](qint64 r) { return r <= 0; });
    if (frei != internselectarray.end())
        *frei = aref;
    else
        internselectarray.push_back(aref);
    geaendert();
}

bool ThpBrowSelect::istmarkiert_(qint64 aref)
{
    // Only the panel's own selection is answered here; any other selection type gives false.
    if (!owner || owner->internselect != eInternSelectIntern) return false;
    // The method is not const, because this call may empty an array of free slots.
    if (nurFreiePlaetze()) return false;
    return aref > 0 && std::find(internselectarray.begin(), internselectarray.end(), aref) != internselectarray.end();
}

bool ThpBrowSelect::istmarkiert_ColRow(int acol, int arow)
{
    if (!owner || !owner->gridCtrl()) return false;
    // The owner turns the grid cell into a record reference.
    return istmarkiert_(owner->refAnZelle(acol, arow));
}

void ThpBrowSelect::bereichImSchluessel(qint64 von, const QString& vonKey, qint64 bis, const QString& bisKey)
{
    // From the anchor along the current key (forward when its key stands before the current one) to the current
    // record, marking every record on the way; the walk ends at the end of the key.
    TdbTreiber* t = owner->PBrowser ? owner->PBrowser->treiber() : nullptr;
    // The walk follows the panel's current key number.
    const int k = owner->GetCurrentKeyNr();
    if (!t || von <= 0) return;
    // The key texts decide the direction, and equal texts fall back to reference order. For
    // example, "B" to "D" walks forward and "D" to "B" walks backward.
    const bool vorwaerts = vonKey < bisKey || (vonKey == bisKey && von < bis);
    qint64 ref = von;
    QString ks = vonKey;
    // The anchor itself is marked first.
    markiere_Current(ref, 1);
    // Each step moves ref and ks to the neighbouring key entry. The target record is marked on the
    // step that reaches it, and the loop stops there, at the key's end, or on a non-positive
    // reference.
    while (ref != bis && (vorwaerts ? t->trNextKey(k, ref, ks) : t->trPrevKey(k, ref, ks)) && ref > 0)
        markiere_Current(ref, 1);
}

void ThpBrowSelect::AddSelectRow_Current(int Mode)
{
    if (!owner || !owner->gridCtrl()) return;
    TBrowDataSet& ds = owner->gridCtrl()->dataSet();
    const qint64 aktuell = owner->GetCurrentDatRef();
    // The string grid keeps its anchor together with the anchor's key text; the DB grid finds the
    // anchor by its dataset position.
    if (owner->stringGridAktiv()) {
        // The string grid: the current record becomes the anchor; a range runs from the anchor before it.
        const qint64 vorher = internselectbookmark;
        const QString vorherKey = internSelectkeystr_;
        // Without a current record the anchor stays unchanged.
        if (aktuell <= 0) return;
        // Every mode, 0 included, moves the anchor, so the next Shift range starts at this record.
        internselectbookmark = aktuell;
        internSelectkeystr_ = owner->GetCurrentKeyStr();
        // Mode 1 toggles, mode 3 marks and mode 4 unmarks the current record.
        if (Mode == 1 || Mode == 3 || Mode == 4) markiere_Current(aktuell, Mode == 1 ? 2 : Mode == 3 ? 1 : 0);
        if (Mode == 2) {
            if (vorher > 0)
                bereichImSchluessel(vorher, vorherKey, aktuell, internSelectkeystr_);
            else
                markiere_Current(aktuell, 1);
        }
        return;
    }
    // This branch leaves the anchor as it is; only the range case below sets one, and only when
    // none is found.
    switch (Mode) {
    case 1:
        markiere_Current(aktuell, 2);
        return;
    case 3:
        markiere_Current(aktuell, 1);
        return;
    case 4:
        markiere_Current(aktuell, 0);
        return;
    case 2:
        break;
    default:
        return;
    }
    if (ds.IsEmpty() || aktuell <= 0) return;
    // ziel is the dataset position of the current row, and start is that of the anchor.
    const int ziel = ds.pos();
    const int start = internselectbookmark > 0 ? ds.indexOf(internselectbookmark) : -1;
    if (start < 0) {
        // No anchor (or the anchor row is gone): the current row becomes the anchor.
        internselectbookmark = aktuell;
        markiere_Current(aktuell, 1);
        return;
    }
    // From the anchor towards the current row ("Unten" when the anchor stands before it, else "Oben").
    const int schritt = start <= ziel ? 1 : -1;
    // Marks from the anchor up to, but not including, the current row, in either direction. With
    // the anchor at 2 and the current row at 5, rows 2, 3 and 4 are marked, then the current row.
    // Marks outside the range stay, and so does the anchor.
    for (int p = start; p != ziel; p += schritt)
        markiere_Current(ds.idAt(p), 1);
    markiere_Current(aktuell, 1);
}

void ThpBrowSelect::MarkiereAktuelleZeile(int arow, int acol, Qt::MouseButton Button, Qt::KeyboardModifiers Shift)
{
    spur(QStringLiteral("MarkiereAktuelleZeile in ") + QString::number(arow));
    // In the editor mode, clicks are left to the cells and mark nothing.
    if (owner && !owner->GetEditorModus() && owner->stringGridAktiv()) {
        // The string grid: the clicked cell's record becomes the key browser's current one.
        ThpBrowStringGridCtrl* sg = owner->stringGridCtrl();
        // The clicked cell becomes a page slot (1-based); header cells and slots past the page's
        // last filled one are skipped.
        const int slot = sg->RowCol2DSRow(arow, acol);
        if (owner->PBrowser && slot >= 1 && slot <= owner->PBrowser->LastDSRow()) {
            owner->PBrowser->SetCurDSRow(slot);
            sg->aktSlot = slot;
            const bool intern = owner->internselect == eInternSelectIntern;
            // A plain click marks with the panel's own selection and does nothing otherwise. Ctrl,
            // or a right click outside the own selection, toggles; Shift makes a range.
            int mode = 3;
            if ((Shift & Qt::ControlModifier) || (Button == Qt::RightButton && !intern))
                mode = 1;
            else if (Shift & Qt::ShiftModifier)
                mode = 2;
            else if (!intern)
                mode = 0;
            owner->AddSelectRow_Current(mode);
        }
    } else if (owner && !owner->GetEditorModus() && owner->gridCtrl()) {
        TBrowDataSet& ds = owner->gridCtrl()->dataSet();
        const bool intern = owner->internselect == eInternSelectIntern;
        if (arow >= 0 && arow < ds.RecordCount()) {
            ds.setPos(arow);
            // Without Shift the clicked record becomes the anchor before the mode runs, so a later
            // Shift click ranges from it.
            if (!(Shift & Qt::ShiftModifier)) internselectbookmark = ds.Bookmark();
            // Unlike the string grid, a plain right click with the panel's own selection gives
            // mode 0, which does nothing.
            int mode;
            if ((Shift & Qt::ControlModifier) || (Button == Qt::RightButton && !intern))
                mode = 1;
            else if (Shift & Qt::ShiftModifier)
                mode = 2;
            else if (Button == Qt::RightButton || !intern)
                mode = 0;
            else
                mode = 3;
            owner->AddSelectRow_Current(mode);
        }
    }
    spur(QStringLiteral("MarkiereAktuelleZeile out ") + QString::number(arow));
}

void ThpBrowSelect::ErstelleImg(int x, int y, bool doppelklick)
{
    LoescheImg();
    // A double click starts no band.
    if (doppelklick || !owner || !owner->anzeigeViewport()) return;
    m_band = new QRubberBand(QRubberBand::Rectangle, owner->anzeigeViewport());
    // The band starts as one pixel at the press point, which stays its fixed corner.
    m_bandRect = QRect(x, y, 1, 1);
    m_altRect = m_bandRect;
    m_band->setGeometry(m_bandRect);
    internselect_img_x = x;
    internselect_img_y = y;
    // The per-cell memory of the last marking is cleared for the new drag.
    for (auto& z : MausFeld)
        z.fill(0);
}

void ThpBrowSelect::ImgSetBounds(int x, int y, int& acolleft, int& arowtop, int& acolright, int& arowbottom)
{
    if (!m_band) return;
    // The rectangle is normalised between the press point and one pixel past the mouse, so
    // dragging up or left also works. A press at (50, 40) with the mouse at (10, 80) gives left
    // 11, top 40, right 50, bottom 81.
    const int l = std::min(internselect_img_x, x + 1), t = std::min(internselect_img_y, y + 1);
    const int r = std::max(internselect_img_x, x + 1), b = std::max(internselect_img_y, y + 1);
    // The corners are turned into grid cells and handed to the caller through the output
    // arguments.
    owner->GridMouseToCell(l, t, acolleft, arowtop);
    owner->GridMouseToCell(r, b, acolright, arowbottom);
    m_bandRect = QRect(QPoint(l, t), QPoint(r, b));
    m_band->setGeometry(m_bandRect);
    m_band->show();
}

void ThpBrowSelect::MarkiereUnterMaus(int acolleft, int arowtop, int acolright, int arowbottom)
{
    if (!m_band) return;
    spur(QStringLiteral("MarkiereUnterMaus in ") + QString::number(arowtop) + QLatin1Char('-') +
         QString::number(arowbottom));
    // The rows the band covers now are marked; rows the band covered at the last marking are unmarked.
    int c0, r0, c1, r1;
    // These are the cells under the band of the last marking; their rows may have to be unmarked
    // now.
    owner->GridMouseToCell(m_altRect.left(), m_altRect.top(), c0, r0);
    owner->GridMouseToCell(m_altRect.right(), m_altRect.bottom(), c1, r1);
    m_altRect = m_bandRect;
    // The row span covers both the old and the new band, so rows the band has left are visited
    // too.
    const int oben = std::min({arowtop, r0, arowbottom}), unten = std::max({arowbottom, r1, arowtop});
    // The string grid's short and thumbnail views hold a record a cell: every cell of the range counts.
    const bool zellen = owner->stringGridAktiv() && owner->brLayout != ebrLayoutLang;
    // In the row layouts only column 1 is visited, because a row is one record.
    const int links = zellen ? std::max(0, std::min({acolleft, c0, acolright})) : 1;
    const int rechts = zellen ? std::max({acolright, c1, acolleft}) : 1;
    for (int row = std::max(0, oben); row <= unten; ++row)
        for (int col = links; col <= rechts; ++col) {
            // A cell counts as inside when it lies within the current band's rows and, in the cell
            // layouts, also within its columns.
            const bool innen =
                row >= std::min(arowtop, arowbottom) && row <= std::max(arowtop, arowbottom) &&
                (!zellen || (col >= std::min(acolleft, acolright) && col <= std::max(acolleft, acolright)));
            // A record inside is marked and one outside is unmarked. This also unmarks a record
            // marked before the drag once the band has passed over it and left it.
            zelleMarkieren(innen ? 3 : 4, col, row);
        }
    // The string grid's mark flags are refreshed so that the cells repaint in the mark colour.
    if (owner->stringGridAktiv()) owner->stringGridCtrl()->markenZeigen();
    if (QWidget* v = owner->anzeigeViewport()) v->update();
    spur(QStringLiteral("MarkiereUnterMaus out ") + QString::number(arowtop) + QLatin1Char('-') +
         QString::number(arowbottom));
}

void ThpBrowSelect::zelleMarkieren(int mode, int col, int row)
{
    // Only mode 3 (mark) and mode 4 (unmark) are handled.
    if (mode != 3 && mode != 4) return;
    // Cells in 0..100 remember their last mode, so repeated mouse moves skip them; other cells are
    // handled on every call.
    if (col >= 0 && col <= 100 && row >= 0 && row <= 100) {
        if (MausFeld[size_t(row)][size_t(col)] == mode) return;
        MausFeld[size_t(row)][size_t(col)] = (unsigned char)mode;
    }
    const qint64 ref = owner->refAnZelle(col, row);
    // A cell without a record does nothing.
    if (ref <= 0) return;
    // Only records whose state differs from the wanted one are changed.
    const bool ist = istmarkiert_(ref);
    if (mode == 3 && !ist) markiere_Current(ref, 1);
    if (mode == 4 && ist) markiere_Current(ref, 0);
}

void ThpBrowSelect::LoescheImg()
{
    if (!m_band) return;
    // m_band is a QPointer, so it reads null once the widget has been deleted elsewhere; delete on
    // a null pointer does nothing.
    delete m_band.data();
    m_band = nullptr;
    m_bandRect = QRect();
    for (auto& z : MausFeld)
        z.fill(0);
    // The viewport repaints to remove the band's fill from the cells.
    if (QWidget* v = owner ? owner->anzeigeViewport() : nullptr) v->update();
}

void ThpBrowSelect::ZeichneImg(QPainter& p, const QRect& zelle) const
{
    if (!m_band) return;
    // The band is widened by one pixel to the right and bottom before the intersection; a cell
    // outside it paints nothing.
    const QRect r = zelle.intersected(m_bandRect.adjusted(0, 0, 1, 1));
    if (r.isEmpty()) return;
    // A light blue at 80 % opacity (alpha 204).
    p.fillRect(r, QColor(168, 202, 236, 80 * 255 / 100));
}

std::vector<qint64> ThpBrowSelect::marken() const
{
    // Free slots are left out; the order is the slot order.
    std::vector<qint64> r;
    for (qint64 v : internselectarray)
        if (v > 0) r.push_back(v);
    return r;
}
