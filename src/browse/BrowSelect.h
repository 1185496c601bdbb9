#pragma once
// The row selection of a browse panel: the set of marked records (their hrowIDs) and marking by click,
// Ctrl+click, Shift+click (a range from the anchor), Shift with the paging keys, and the rubber band drawn with
// the mouse. The marks are volatile; the panel and its displays clear them on every page or line move.
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRubberBand>
#include <QString>
#include <Qt>
#include <array>
#include <vector>

class QPainter;
class ThpBrow;

// Which selection a panel uses: none, its own (this object), or the owning program's through the panel's events.
enum enumInternSelectType : unsigned char { eInternSelectNone = 0, eInternSelectIntern = 1, eInternSelectdbSelect = 2 };

class ThpBrowSelect
{
public:
    explicit ThpBrowSelect(ThpBrow* owner);
    ~ThpBrowSelect();
    ThpBrowSelect(const ThpBrowSelect&) = delete;
    ThpBrowSelect& operator=(const ThpBrowSelect&) = delete;

    // Number of marked rows.
    int anzmarkiert() const;
    // True when more than the current record is marked.
    bool markiert();
    // Iteration over the marked rows in the order they were marked.
    bool erste();
    bool naechste();
    // Loads the marked record at the iteration position into the panel's database object.
    bool getDBFeld();
    // The reference at the iteration position (0 when none).
    qint64 aktuelleRef() const;
    void LoescheAlleMarker();
    // wie: 0 unmark, 1 mark, 2 toggle.
    void markiere_Current(qint64 aref, int wie);
    void markiere_FindRef(qint64 aref, int wie) { markiere_Current(aref, wie); }
    bool istmarkiert_(qint64 aref);
    bool istmarkiert_FindRef(qint64 aref) { return istmarkiert_(aref); }
    // Whether the row shown in this grid row (0-based data row; column unused in the table view) is marked.
    bool istmarkiert_ColRow(int acol, int arow);
    // Mode 0 nothing, 1 toggle, 2 range from the anchor to the current record, 3 mark, 4 unmark.
    void AddSelectRow_Current(int Mode);
    // A click on a data row (0-based) of the display.
    void MarkiereAktuelleZeile(int arow, int acol, Qt::MouseButton Button, Qt::KeyboardModifiers Shift);

    // Rubber band: started at a point of the grid's viewport, followed by the mouse, ended on release.
    void ErstelleImg(int x, int y, bool doppelklick);
    void ImgSetBounds(int x, int y, int& acolleft, int& arowtop, int& acolright, int& arowbottom);
    void MarkiereUnterMaus(int acolleft, int arowtop, int acolright, int arowbottom);
    void LoescheImg();
    bool bandAktiv() const { return m_band != nullptr; }
    QRect bandRect() const { return m_bandRect; }
    // Paints the band's translucent fill over the part of a cell it covers.
    void ZeichneImg(QPainter& p, const QRect& zelle) const;

    // The marked references in marking order (free slots left out).
    std::vector<qint64> marken() const;
    qint64 anker() const { return internselectbookmark; }

private:
    void geaendert();
    void zelleMarkieren(int mode, int col, int row);
    // Marks the records along the current key from one (reference, key text) to the other.
    void bereichImSchluessel(qint64 von, const QString& vonKey, qint64 bis, const QString& bisKey);
    bool nurFreiePlaetze();

    ThpBrow* owner;
    std::vector<qint64> internselectarray; // 0 = a free slot left by unmarking
    int internselect_zaehler = -1;
    int internselect_img_x = 0, internselect_img_y = 0;
    std::array<std::array<unsigned char, 101>, 101> MausFeld{};
    QPointer<QRubberBand> m_band;
    QRect m_bandRect;
    QRect m_altRect;                  // the band at the last marking (its rows may need unmarking)
    qint64 internselectbookmark = -1; // anchor of a Shift range (its hrowID)
    QString internSelectkeystr_;      // string grid: the anchor's key text in the current key
};
