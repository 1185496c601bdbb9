#pragma once
// The owner-drawn list display of a browse panel: the records of the panel's data set laid out as cells,
// ColCount x RowCount cells a page, filled row by row, for the short view (Kurz), the thumbnail view (Icons)
// and the three list views. Every cell is painted from a row accessor of the data set (the row at that place,
// fetched in blocks), never by moving the data set's cursor; the cursor is the current record and only
// moves on keys, clicks and page moves. A row painter of the owner may replace the standard painting.
#include "browse/BrowDataSet.h"
#include "browse/BrowTasten.h"
#include "browse/BrowTypes.h"
#include "browse/BrowZellText.h"
#include "platform/VclTypes.h"
#include "ui/hpPanel.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class ThpBrow;
class QPainter;

// One painted cell: the index of its place on the page, the record's reference, whether it was painted
// marked, and the text it showed.
struct TZellenArrayCtrl
{
    int index = 0;
    qint64 hrowID = 0;
    bool mark = false;
    QString text;
};

// What a row painter is told about the cell it paints.
struct TDBListeZelle
{
    int index = 0;        // place on the page (0 = top left)
    int pos = 0;          // place of the record in the data set (0-based)
    QRect rect;           // the cell in the control's coordinates; nothing may be painted outside it
    bool aktuell = false; // the current record
    bool markiert = false;
    bool maus = false; // under the mouse
    QColor hinter, schrift;
    // Lines: under the cell (in the line colour), and between the text columns.
    bool linieUnten = true, linienSpalten = false;
    QColor linienFarbe{220, 220, 220};
    // The rows leave their last pixel row free (the short and list views with colour sets).
    int reserveUnten = 0;
};

// One column of the first list view as a browse controller gives it (field, captions, widths in characters, the
// sort key text of its header, alignment) and what the width computation makes of it (pixel widths).
struct TBrowDBListeFelderRec
{
    QString Feldname, OptAnzeigeName, MinAnzeigeName, Wert;
    int globcindex = 0; // the column's number; 0 or less: an empty slot (the used slots are a prefix)
    int minZeichen = 0, optzeichen = 0, maxzeichen = 0;
    QString key;
    int aktwidth = 0, minwidth = 0, optwidth = 0, optAnzWidth = 0;
    int durchgang = 0; // the last shrinking pass that visited the column
    bool rechtsbuendig_ = false, mittig = false, fettschrift = false;
    QString Zusatz;
    bool operator==(const TBrowDBListeFelderRec&) const = default;
};
using TarrBrowDBListeFelder = std::array<TBrowDBListeFelderRec, 100>;

// One colour set of the owner-drawn list's cells: fill, frame, line and text colour.
struct TDBListeFarbSatz
{
    TColor brush = 0, pen = 0, linie = 0, font = 0;
};

class ThpBrowDBListeCtrl;

// The control the cells are painted on: the panel grid of the forms, painted cell by cell by the display.
class TBrowListeFlaeche : public ThpPaintDBCtrlGrid
{
    Q_OBJECT
public:
    explicit TBrowListeFlaeche(ThpBrowDBListeCtrl* ctrl, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    ThpBrowDBListeCtrl* m_ctrl;
};

class ThpBrowDBListeCtrl : public QObject, public TBrowBlaettern
{
    Q_OBJECT
public:
    explicit ThpBrowDBListeCtrl(ThpBrow* owner);
    ~ThpBrowDBListeCtrl() override;

    // Creates the control on the panel's grid background (hidden until a view other than the table shows).
    void InitBrow();
    TBrowListeFlaeche* control() const { return DBControl; }
    // The data set the cells show (the panel's, shared with the grid display).
    void setDataSet(TBrowDataSet* ds) { m_ds = ds; }
    TBrowDataSet* dataSet() const { return m_ds; }

    // Cell size of the current view (design units, scaled), then the counts.
    void Reinit_();
    // Columns and rows of cells that fit the control (at least one of each), and the page's top.
    void ResizeBrow();
    int ColCount() const { return m_cols; }
    int RowCount() const { return m_rows; }
    int panelBreite() const { return m_panelW; }
    int panelHoehe() const { return m_panelH; }
    int kopfHoehe() const { return m_kopfH; }
    // Place (0-based, in the data set) of the record in the top left cell.
    int oben() const { return m_oben; }
    bool CellcountsInitialisiert = false;

    void FirstPage() override;
    void LastPage() override;
    void PageDown() override;
    void PageUp() override;
    void LineDown() override;
    void LineUp() override;
    void PageLeft() override;
    void PageRight() override;
    ThpBrow* blaetternPanel() const override { return owner; }
    bool iProcessPostCommand(Qt::KeyboardModifiers mods, int vk);
    // After the data set's cursor moved elsewhere (search, positioning): the page shows it.
    void folgeCursor();
    // The place (0-based) of the record whose cell lies under a point of the control, -1 when none.
    int indexAt(int x, int y) const;
    // The reference under a point: the record of that cell, the last painted one after the last record,
    // -1 when nothing is painted.
    qint64 getRefFromXY(int x, int y);
    // The cell rectangle of a page place.
    QRect zellRect(int index) const;
    // The rubber band: the cells overlapping the current band are marked, those that overlapped only the
    // band before are unmarked.
    void markiereImBand(const QRect& vorher, const QRect& jetzt);
    // A click in the header of the list views: re-sorts by the column's key when it has one.
    bool kopfKlick(int x, int y);

    // Painting.
    void paint(QPainter& p, const QRect& bereich);
    void Neuzeichnen();
    // The row painter of the owner: paints one cell from the row accessor; the standard painting is used
    // when it is not set.
    std::function<void(QPainter& p, const TBrowZeilenZugriff& zeile, const TDBListeZelle& zelle)> OnPaintZelle;
    // The text a cell of the short and thumbnail views shows: the row text the panel builds, or the
    // list's column values joined.
    QString zellText(int pos);
    // The cells painted last and the ones before.
    std::vector<TZellenArrayCtrl> arrZellen, arrZellenalt;
    // The cells the rubber band covered at its last move.
    std::vector<TZellenArrayCtrl> arrMarkierung;
    int LastIndexMouseover = -1;
    // The column captions and widths of the list views (design units; the table view's columns).
    struct TSpalte
    {
        QString caption, feld;
        int breite = 0;
        bool rechts = false, mitte = false;
        int key = 0;
        QString keys; // every key the column stands for ("2-3")
    };
    std::vector<TSpalte> spalten() const;
    // The columns of the first list view from the panel's column list (brLayoutListe1Ueberschrift, the form that
    // starts with a blank: "caption,percent,width[,key[-key]];..."), each as wide as a painted column; empty
    // when the list has no such text.
    std::vector<TSpalte> spaltenAusUeberschrift() const;
    // Asked before the header is built: the owner sets the panel's column list for the current key.
    std::function<void()> OnGetueberschrift;

    // What a row painter of the owner uses, per cell: PaintPanelVorTextout paints the background, takes the
    // cell's text and says whether text is to be drawn; the columns then go from GetTextLinks onward, each
    // DoText drawing one column and advancing left (coordinates inside the cell, shifted by linksstart).
    bool PaintPanelVorTextout(QPainter& p, const TDBListeZelle& zelle, qint64 aref, const QString& text);

    // The columns of the first list view: the used slots (up to the first empty one, at most 100).
    TarrBrowDBListeFelder DBListeFelder, DBListeFelderAlt;
    int DBListeFelderGeswidth = 0, DBListeFelderAbstand = 0, DBListeFelderGesanz = 0, DBListeFelderZWidth = 0;
    static int anzahlFelder(const TarrBrowDBListeFelder& f);
    // Fits the columns of DBListeFelder into one cell after a fixed space at its start: each column gets its
    // optimal width in characters and a gap of 2 to 10 characters when they fit; else they shrink by a tenth of
    // their optimal width over their minimum at a time, the last first, down to their minimum (the gap then
    // takes what is left, at least a character). Writes the column list of the first list view
    // (brLayoutListe1Ueberschrift) with each column's width and gap, its short caption where the optimal one
    // does not fit, and its key or alignment. The character width is the X of the list's font (mitcanvas), else
    // 7 scaled. Nothing is computed again while the cell width, the character width and the columns stay.
    void BerechneDBListeFeldBreiten(int FesterPlatzAmAnfang, int& abstand, bool mitcanvas);

    // The header of the list views: normal (grossklein) or compact height; resized tells whether it changed.
    void SetDBListeHeaderPanelGroesse(bool grossklein, bool& resized);
    // The compact rows' inputs: the default row height before scaling, its scale and the row height factor.
    void SetDefaultRowHeightFaktor(int h_unskaliert, double FScale, double Rowheightfaktor);
    bool headpanelklein = false;
    double LiRowheightfaktor = 0, RowheightScale = 0;
    int DefaultrowheightUnskaliert = 0;

    // The four colour sets of the cells (normal rows 1 and 2, the cell under the mouse or the current one, and
    // the marked one), the separator lines and the band behind the sort column. Used once given.
    void SetDBListeColor(TColor rectbrushcolorallg1, TColor rectpencolorallg1, TColor linepencolorallg1,
                         TColor fontcolorallg1, TColor rectbrushcolorallg2, TColor rectpencolorallg2,
                         TColor linepencolorallg2, TColor fontcolorallg2, TColor rectbrushcolorcurrent,
                         TColor rectpencolorcurrent, TColor linepencolorcurrent, TColor fontcolorcurrent,
                         TColor rectbrushcolormark, TColor rectpencolormark, TColor linepencolormark,
                         TColor fontcolormark, bool aliniens, bool alinienw, bool mitcolorspalte);
    TDBListeFarbSatz farbeAllg1, farbeAllg2, farbeCurrent, farbeMark;
    bool liniens = false, linienw = false, colorsuebergeben = false;
    // The band behind the sort column's cells of the list views (from the layout setting at first).
    bool MitColorSpalte = false;
    // Asked before the cells are painted: the owner gives its colour sets (SetDBListeColor).
    std::function<void()> OnGetColors;
    // The colours of a cell by the view and its state (the colour sets, else the list's own colours).
    void zellFarben(TDBListeZelle& c) const;

    // The painted cells under the rubber band: those overlapping the current band (akt) with mark set, those
    // overlapping only the enclosing band (max, the current and the previous one together) with mark cleared.
    void ErstelleArrMarkierungImBereich(int maxleft, int maxtop, int maxright, int maxbottom, int aktleft, int akttop,
                                        int aktright, int aktbottom);
    // min(scaled(maxwidth), prozent % of the cell width), shifted by linksstart: where the first column starts.
    int GetTextLinks(int prozent, int maxwidth) const;
    void DoText(QPainter& p, const TDBListeZelle& zelle, const QString& s, int& left, int prozent, int maxwidth,
                bool fett, bool umbruch, Qt::Alignment ausrichtung = Qt::AlignLeft);
    // Two texts side by side in one column: each takes half of it (bold each on its own).
    void DoText2(QPainter& p, const TDBListeZelle& zelle, const QString& text1, const QString& text2, int& left,
                 int prozent, int maxwidth, bool fett1, bool fett2, bool umbruch);
    // The standard painting of a cell (what the list shows without a row painter of the owner).
    void standardZeichnen(QPainter& p, const TBrowZeilenZugriff& zeile, const TDBListeZelle& zelle)
    {
        standardZelle(p, zeile, zelle);
    }
    // The columns of the first list view may be wider than the cell: they are shifted by steps of 200 units.
    // linksstart is the offset (0 or negative), Alltextwidth the width the row painter's columns take.
    int linksstart = 0;
    int Alltextwidth = 0;
    // The column texts the row painter drew at each place of the page during the last paint, in their order.
    std::vector<QStringList> gezeichneteTexte;
    bool ListeNachLinks();
    bool ListeNachRechts();
    // Whether the shift buttons show, and whether each of them can shift.
    bool linksRechtsSichtbar() const;
    bool nachLinksMoeglich() const;
    bool nachRechtsMoeglich() const;
    // Where the header's columns start.
    int kopfLinks() const;
    // Where a cell paints: the cells of a paint pass that were asked for row data (for tests: the data set
    // must not move while painting).
    int zeilenZugriffe = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int skal(int v) const;
    int skalHoehe(int v) const;
    // The band behind the sort column in a cell of the list views (first column of cells only).
    void spaltenBand(QPainter& p, const TDBListeZelle& zelle, const std::vector<TSpalte>& sp) const;
    int m_kopfHoehe = 40; // the header of the list views (SetDBListeHeaderPanelGroesse)
    // The width a column of the first list view takes in a cell (prozent 100: maxwidth as it stands).
    int spaltenBreite(const TDBListeZelle& zelle, int prozent, int maxwidth) const;
    // Starts a text column at left: its full width (voll) counts toward the texts' width; gives the width drawn
    // within the cell.
    int spalteBeginnen(const TDBListeZelle& zelle, int left, int prozent, int maxwidth, int& voll);
    // Draws one text into the a pixels from left on (inside the cell) and notes it among the painted texts.
    void textInSpalte(QPainter& p, const TDBListeZelle& zelle, const QString& text, int left, int a, bool fett,
                      bool umbruch, Qt::Alignment ausrichtung = Qt::AlignLeft);
    void setzeOben(int o);
    int maxOben() const;
    int schritt(int n);
    void standardZelle(QPainter& p, const TBrowZeilenZugriff& z, const TDBListeZelle& c);
    void kopfZeichnen(QPainter& p);
    // What a paint pass works out once for all its cells: the columns with their places in the row, the
    // fonts and measures.
    struct TSeite
    {
        std::vector<TSpalte> spalten;
        std::vector<int> felder; // the column's place in the row, -1 for a calculated field
        QFont duenn, fett;
        int xBreite = 1, zeilenHoehe = 0;
    };
    void seiteVorbereiten(QPainter& p);
    QString zellText(int pos, const std::vector<TSpalte>& sp);
    // The text of column i of the page's columns in a row.
    QString spaltenText(const TBrowZeilenZugriff& z, int pos, size_t i);
    // The row text the panel builds for a record (empty without one).
    QString zeilenText(qint64 id) const;
    TSeite m_seite;
    TBrowZellTexte m_texte;

    ThpBrow* owner;
    TBrowDataSet* m_ds = nullptr;
    QPointer<TBrowListeFlaeche> DBControl;
    int AktListeItemWidth = 0, AktListeItemHeight = 0; // design units; width < 1: one full-width column
    int m_cols = 1, m_rows = 1, m_panelW = 1, m_panelH = 1, m_kopfH = 0;
    int m_oben = 0;
    bool inreinit = false;
    bool m_malt = false;
    mutable int m_textEnde = 0; // where the row painter's columns end, unshifted
    int m_pfeilZustand = 0;     // the shift buttons' state the footer was last laid out for
};
