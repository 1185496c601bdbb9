#pragma once
// The grid display of a browse panel: a table view over the keyset data set of the panel's SQLite table.
// The panel's key chooses the order (the key's index), its key range and filter the selection, its header
// the columns; columns that are not columns of the table are calculated fields that the panel's
// OnCalcFields fills.
#include "browse/BrowDataSet.h"
#include "browse/BrowModel.h"
#include "browse/BrowTasten.h"
#include "browse/BrowTypes.h"
#include "browse/BrowZellText.h"

#include <QObject>
#include <QPointer>
#include <functional>

#include <QTableView>
class ThpBrow;
class TSqLiteDriver;

class ThpBrowDBGridCtrl : public QObject, public TBrowBlaettern
{
    Q_OBJECT
public:
    explicit ThpBrowDBGridCtrl(ThpBrow* owner);
    ~ThpBrowDBGridCtrl() override;

    void InitBrow();
    void InitDataSource(bool reinit);
    void SetHeaderFooterPrim(const QString& AHeader, const QString& AFooter, bool start, const TCol2key& col2key,
                             const TbrFormat& format, const QString& sFelder, bool updateerzwingen,
                             bool aktualisierebrowser);
    void SetHeaderFooterPrim2(bool start, const QString& NewKeyStr, qint64 NewRef, enumBrowRefMode RefMode,
                              bool updateerzwingen, bool aktualisierebrowser);
    void SetAndUpdateBrowserEx(const QString& NewKeyStr, qint64 NewRef, enumBrowRefMode RefMode, bool updateerzwingen);
    void SetDataQuery(bool updateerzwingen, const QString& NewKeyStr, qint64 NewRef, enumBrowRefMode RefMode);
    void refresh_Position();
    void refresh_Position2();
    // Rows stored since the keyset was read join it at their places (the keyset is read again only when that
    // fails); only the rows on the screen are fetched again. The current row stays.
    void neueZeilenZeigen();
    void FirstPage() override;
    void LastPage() override;
    void PageDown() override;
    void PageUp() override;
    void LineDown() override;
    void LineUp() override;
    ThpBrow* blaetternPanel() const override { return owner; }
    bool iProcessPostCommand(Qt::KeyboardModifiers mods, int vk);
    qint64 GetCurrentDatRef() const;
    int GetCurrentRec() const;
    QString GetFeldWert(const QString& Feldname);
    int GridResetColwidths();
    // Whole rows in the grid's client height (at least 1); a page moves by one less (at least 1).
    int sichtbareZeilen() const;
    int seitenSchritt() const { return qMax(1, sichtbareZeilen() - 1); }
    // The key value of the current row in the key number (its columns joined with "||").
    QString aktuellerKey();
    // A click in the title row at x: re-sorts by the column's sort entry when it has one and the click is at
    // least 5 pixels from a column border. True when it re-sorted.
    bool titelKlick(int x);
    // The panel's vertical scroll bar (positions 0 to maximum): a line moves one row; a position is mapped
    // onto the rows, with the ends and the top positions jumping to the first or the last row.
    enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
    void OnScroll(TScrollCode code, int& ScrollPos, int maximum);
    // Where the bar stands for the current row.
    int balkenPosition(int maximum) const;
    // Told whenever the current row changed (the panel's scroll bar follows).
    std::function<void()> OnDataChange;
    // The selection condition of the panel's key range: a range of whole key values, or, for the typed-prefix
    // range (high key = low key followed by "zzzzzzz"), a real prefix test with bound values.
    static QString bereichsBedingung(TSqLiteDriver* drv, int keyNr, const QString& LowKey, const QString& HighKey,
                                     std::vector<QVariant>& werte);

    TBrowDataSet& dataSet() { return ds; }
    TBrowModel* model() const { return m_model; }
    QTableView* grid() const { return m_grid; }

    QString altsqltext;
    QString altFDHeader;
    int FilterCount = 0;
    enumBrowRefMode naechsterRefMode = eBrowRefExakt;
    bool bookmarkvergleichgesperrt = false;
    QStringList protokoll; // the "dataquery" lines of the last operations (for the trace)

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void SetDataQueryPrim(const QString& sorder, const QString& swhere, const std::vector<QVariant>& werte,
                          const QString& fdheader, bool updateerzwingen, const QString& NewKeyStr, qint64 NewRef,
                          enumBrowRefMode RefMode);
    void zeigeCursor();
    void spaltenBauen();
    void prot(const QString& s);

    ThpBrow* owner;
    TBrowDataSet ds;
    TBrowModel* m_model = nullptr;
    QPointer<QTableView> m_grid;
    TBrowZellTexte m_texte; // the cell texts painted lately
    bool m_folgt = false;   // the view follows the data set (no echo back)
    int m_obenZeile = -1;   // the top row the grid takes with the next showing of the cursor
};
