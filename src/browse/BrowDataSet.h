#pragma once
// The data set behind the database displays of a browse panel: a keyset cursor over one SQLite table in one
// key order. Opening counts the rows of the selection (within the key range and filter) and reads no row
// id; the ordered row ids (hrowID, in key order with hrowID last) are read in pieces of 256 places when a
// place is first asked for: next to a held piece by the key values of its edge row, elsewhere by an offset
// from the nearer end. The place of a row id no held piece has is counted in the key's index; from the second
// such count on, every id is read once and held. Whole rows are fetched in blocks of 50 by row id when they
// are shown. The bookmark of a row is its hrowID, RecNo its place in the keyset. Painting reads rows through
// row(), which never moves the cursor.
#include "storage/Sqlite.h"
#include "storage/SqliteKeyset.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

// One fetched row: its hrowID and the columns of the data set in their order (those not fetched yet are
// fetched when asked for through the data set).
struct TBrowZeile
{
    qint64 id = -1;
    std::vector<QVariant> werte;
    int block = -1; // the block the row was fetched with; -1: read on its own, with every column
};

class TBrowDataSet;

// What a painter or a calculated field sees of a row.
class TBrowZeilenZugriff
{
public:
    TBrowZeilenZugriff(const TBrowDataSet& ds, const TBrowZeile& z) : m_ds(ds), m_z(z) {}
    qint64 id() const { return m_z.id; }
    QVariant wert(const QString& feld) const;
    QVariant wert(int i) const;

private:
    const TBrowDataSet& m_ds;
    const TBrowZeile& m_z;
};

class TBrowDataSet
{
public:
    static constexpr int kBlock = 50;
    // Places of row ids read at once.
    static constexpr int kStueck = 256;

    explicit TBrowDataSet(SqlConnectionPtr con = nullptr) : m_con(std::move(con)) {}

    void setConnection(SqlConnectionPtr con);
    SqlConnectionPtr connection() const { return m_con; }
    // The selection: the table, its key expression (the driver's key text, "Call,Nr"), the autokey's name,
    // the index that serves the key (empty: none), and a filter condition with its bound values ("?" in the
    // text). Answers whether it could be opened; an error leaves the data set closed with the message kept.
    bool Open(const QString& table, const QString& keyExpr, const QString& autokeyName, const QString& indexName,
              const QString& filter = QString(), const std::vector<QVariant>& filterWerte = {});
    void Close();
    bool Active() const { return m_open; }
    QString fehler() const { return m_fehler; }
    const QString& tabelle() const { return m_table; }
    const QString& filter() const { return m_filter; }

    // Cursor
    int RecordCount() const { return int(m_anzahl); }
    int RecNo() const { return m_pos + 1; } // 1-based, 0 when empty
    int pos() const { return m_pos; }       // 0-based, -1 when empty
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    bool IsEmpty() const { return m_anzahl == 0; }
    void First();
    void Last();
    void Next();
    void Prior();
    // Moves by n rows within the keyset; answers the rows actually moved.
    int MoveBy(int n);
    void setPos(int p);
    // Bookmark: the hrowID of the current row, -1 without one.
    qint64 Bookmark() const { return idAt(m_pos); }
    bool BookmarkValid(qint64 id) const { return indexOf(id) >= 0; }
    bool GotoBookmark(qint64 id) { return Locate(id); }
    // Positions on the row with that hrowID; false (cursor unchanged) when it is not in the selection.
    bool Locate(qint64 id);
    // Positions on the first row whose leading key columns are at or after the given values (one value per
    // column, as many as given); on the last row when every row is before them. False when empty.
    bool FindNearest(const QStringList& teile);
    // Reads the selection again and stays on the same row, or on the same place when the row is gone.
    void Refresh();
    // Adds the rows of the selection stored after the keyset was counted (row ids above the highest one) at
    // their places in the order, without reading the keyset again; the cursor stays on its row, the held
    // row ids after a new row move on by one and the fetched rows are forgotten. False when the other rows
    // are no longer those counted (a row changed into or out of the selection, or deleted, since) or on an
    // error: Refresh is needed then.
    bool neueZeilenEinfuegen();
    // The highest row id in the keyset, -1 when empty.
    qint64 hoechsteId() const { return m_maxId; }
    // Where the row with this hrowID stands (0-based), -1 when not in the selection (or, with rows stored by
    // another writer since the count, not within it until Refresh).
    int indexOf(qint64 id) const;
    // The row id at place p (0-based), -1 outside the keyset or where the row could not be read (rows deleted
    // by another writer since the count).
    qint64 idAt(int p) const;

    // Rows
    // The columns a row is fetched with (hrowID always); empty: every column of the table. Takes effect
    // at the next Open.
    void setFeldAuswahl(const QStringList& felder) { m_auswahl = felder; }
    const QStringList& feldNamen() const { return m_namen; }
    // The columns the displays show (field names; names the table does not have are left aside): a block of
    // rows is fetched with these, the key's columns and hrowID only. Any other column is fetched for a block
    // when a row of it is first asked for it (a calculated field, a row painter) and from then on with every
    // block. Empty (as at first): every column.
    void setGezeigteFelder(const QStringList& felder);
    // Columns fetched with a block (for tests and the benchmark).
    int geholteSpalten() const;
    // The value of column i of a fetched row; a column its block was fetched without is fetched for the block.
    QVariant wertVon(const TBrowZeile& z, int i) const;
    int feldIndex(const QString& name) const;
    // The row at place p (0-based), fetched with its block when needed; nullptr outside the keyset or
    // when the row has been deleted meanwhile. Never moves the cursor.
    const TBrowZeile* zeile(int p);
    QVariant FieldValue(const QString& name);
    // Calculated fields: a column name the table does not have is asked of this callback.
    std::function<QVariant(const TBrowZeilenZugriff& zeile, const QString& feld)> OnCalcFields;
    QVariant wert(int p, const QString& feld);
    // The row with this hrowID read on its own, also one outside the selection (a print walks the whole
    // table); false when there is none or the data set is closed. Never moves the cursor.
    bool zeileLesen(qint64 id, TBrowZeile& z);
    // A field of such a row (a calculated field through OnCalcFields).
    QVariant wert(const TBrowZeile& z, const QString& feld);

    // Change notices: cursor moves (OnDataChange) and a new keyset (OnReset); none while controls are
    // disabled, one of each kind that was held back when they are enabled again.
    std::function<void()> OnDataChange;
    std::function<void()> OnReset;
    void DisableControls() { ++m_disabled; }
    void EnableControls();
    bool ControlsDisabled() const { return m_disabled > 0; }

    // Forgets the fetched rows (they are read again when shown), keeping the keyset and the cursor.
    void vergissZeilen()
    {
        m_bloecke.clear();
        m_lru.clear();
    }
    // Row blocks read so far (for tests and the benchmark).
    int gelesenBloecke() const { return m_bloeckeGelesen; }
    // Keysets set up so far (Open and Refresh: each a count of the selection) and the row ids read in pieces
    // since the data set was made.
    int gelesenKeysets() const { return m_keysetsGelesen; }
    qint64 gelesenIds() const { return m_idsGelesen; }

private:
    void gemeldet(bool reset);
    void keysetLesen();
    // The pieces of row ids held, by their first place; reading one holds it.
    const std::vector<qint64>* stueckMit(int p) const;
    void stueckHolen(int p) const;
    void halten(int ab, std::vector<qint64> ids) const;
    // Reads every row id of the selection in one ordered pass and holds them all.
    void alleHalten() const;
    // The key values (hrowID last) of a row, within the filter with imFilter; false when there is none.
    bool schluessel(qint64 id, bool imFilter, std::vector<QVariant>& werte) const;
    // Whether a condition from these key values in this direction is one range of the key's index.
    bool suchbar(const std::vector<QVariant>& werte, bool vorwaerts) const;
    QString bedingung(const std::vector<QVariant>& werte, bool vorwaerts, bool mitGleich,
                      std::vector<QVariant>& gebunden) const;
    // The place of a held row id, -1 when none of the held pieces has it.
    int gehalten(qint64 id) const;
    // The rows of the selection now and the highest row id among them.
    qint64 anzahlLesen(qint64& maxId) const;
    // Row ids in key order (vorwaerts) or against it, after the condition (empty: from the end), skipping
    // ueber of them, at most n.
    std::vector<qint64> idsLesen(const QString& cond, const std::vector<QVariant>& gebunden, bool vorwaerts, int ueber,
                                 int n) const;
    // The rows of the selection before these key values (with bis >= 0 only those with hrowID <= bis).
    qint64 zaehleVor(const std::vector<QVariant>& werte, qint64 bis, qint64 anzahl) const;
    sqlite3_stmt* mitIndex(const QString& vor, const QString& nach) const;
    void blockLesen(int b);
    // The columns fetched with a block: the shown ones, the key's, hrowID and those asked for since.
    void holenBestimmen();
    // Fetches the columns to be fetched that block b lacks (column i among them) into its rows.
    void nachholen(int b, int i);
    void setzeCursor(int p);

    SqlConnectionPtr m_con;
    QString m_table, m_keyExpr, m_autokey, m_index, m_filter;
    std::vector<QVariant> m_filterWerte;
    std::vector<TKeysetSpalte> m_spalten;
    QStringList m_auswahl;
    QString m_spaltenListe; // the select list of a block
    int m_findTeile = -1;   // number of values the kept nearest-row statement compares
    QString m_findSql;
    bool m_open = false;
    mutable QString m_fehler;
    qint64 m_anzahl = 0; // rows of the selection
    qint64 m_maxId = -1;
    mutable std::map<int, std::vector<qint64>> m_stuecke; // held row ids by their first place
    mutable QHash<qint64, int> m_idPos;                   // the places of the held ids, built on first use
    mutable bool m_idPosGueltig = false;
    mutable bool m_alleGehalten = false; // every place of the keyset is held
    mutable int m_zaehlungen = 0;        // places found by a count since the keyset was set up
    QStringList m_namen;
    QHash<QString, int> m_namenIndex;
    mutable QHash<QString, int> m_feldGefragt; // names as asked, with their column (-1: none)
    int m_pos = -1;
    bool m_eof = true, m_bof = true;
    // Fetched blocks, the most recently used first; at most kMaxBloecke kept.
    static constexpr size_t kMaxBloecke = 64;
    struct TBlock
    {
        std::vector<TBrowZeile> zeilen;
        std::vector<char> geholt; // per column: fetched
    };
    std::unordered_map<int, TBlock> m_bloecke;
    QStringList m_gezeigt;
    QSet<QString> m_nachgefragt; // columns (upper case) asked for beyond the shown ones
    std::vector<char> m_holen;   // per column: fetched with a block
    std::list<int> m_lru;
    int m_bloeckeGelesen = 0;
    int m_keysetsGelesen = 0;
    mutable qint64 m_idsGelesen = 0;
    int m_disabled = 0;
    bool m_wartetChange = false, m_wartetReset = false;
};
