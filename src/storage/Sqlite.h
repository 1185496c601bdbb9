#pragma once
// Our own thin layer over the sqlite3 C API: a connection with a transaction depth counter and a cache of
// prepared statements, and the query slot with the data-set behaviour the drivers rely on (the rows of a
// statement held in memory, or read a piece at a time as the cursor moves on, a cursor with at-start and
// at-end flags, locate by hrowID, named parameters that survive a change of statement text, appending and
// editing rows).
#include "storage/RowSource.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A database error raised by a statement; `message` is SQLite's own text.
class SqlError : public std::runtime_error
{
public:
    explicit SqlError(const QString& msg, int rc = 0) : std::runtime_error(msg.toStdString()), message(msg), code(rc) {}
    QString message;
    int code; // SQLite's result code; 0 when the error did not come from SQLite
};

class QuerySlot;

class SqlConnection
{
public:
    SqlConnection() = default;
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // Opens read/write, creating the file when missing, with a private cache and the busy timeout below.
    // ":memory:" gives a private in-memory database. Raises SqlError on failure.
    void open(const QString& file);
    // The busy timeout in milliseconds of the connections opened from now on (10,000 unless set); answers the
    // one it replaces.
    static int setzeWartezeit(int ms);
    static int wartezeit();
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString fileName() const { return m_file; }
    sqlite3* handle() const { return m_db; }

    // Runs one or more statements that return no rows. Raises SqlError.
    void exec(const QString& sql);
    // A prepared statement for the text, reused while the text is unchanged. The statement is reset and
    // its bindings cleared before it is handed out. Raises SqlError.
    // Query slots that read their rows a piece at a time keep a statement stepping between calls (see
    // QuerySlot::Lesen). Before a statement that writes is handed out, before exec() and before the
    // connection closes, every such slot on the same database file reads the rest of its rows, so that they
    // stay the rows of the database as it stood when the slot ran its query; a slot stepping the very
    // statement asked for here does the same before it is reset.
    sqlite3_stmt* prepare(const QString& sql);
    // The statement for a slot that goes on stepping it between calls: the kept one for the text, unless
    // another such slot steps that one now; then one of its own (eigene), which the slot finalizes when it
    // is done with it. Raises SqlError.
    sqlite3_stmt* prepareFuerLeser(const QString& sql, bool& eigene);
    qint64 lastInsertRowId() const;
    // For each of the named columns of the table: whether it keeps a text that is a whole number in its plain
    // form ("-12", not "012", "+12" or " 12") as that number, so that binding the number stores the very same
    // value and storage class as binding the text (INTEGER and NUMERIC affinity, read from the table's declared
    // column types); false for a column the table does not have.
    std::vector<char> zahlSpalten(const QString& tabelle, const QStringList& spalten);
    // Changes whenever any connection may have changed a table's layout (a text run by exec() or a statement
    // that is not a row write, an open or a close): what was read of the layouts is read again after it.
    static quint64 schemaStand();
    // True while this connection holds the write lock through a transaction of its own: no other connection
    // can change the database meanwhile.
    bool haeltSchreibsperre() const;
    int changes() const;

    // Transactions nest: BEGIN IMMEDIATE at depth 0 (the write lock is taken, or waited for, at the start, so
    // that a transaction that reads first never fails later on its first write), a save point deeper.
    // Commit and rollback end the innermost level. A failed COMMIT of the outermost level rolls the
    // transaction back and raises SqlError: the connection is then without an open transaction, so that the
    // writes after it are not nested into a transaction that never commits.
    void begin();
    void commit();
    void rollback();
    int depth() const { return m_depth; }
    // True while SQLite itself has a transaction open (also one begun by plain SQL text).
    bool inTransaction() const;
    // Where the database stands: changes whenever a row is written through this connection, a transaction
    // level is rolled back, or another connection has committed to the same file. Rows read while it
    // stood the same still show the database as it is.
    struct Stand
    {
        qint64 eigene = -1; // rows written here plus levels rolled back here
        qint64 fremde = -1; // SQLite's data version: moves with every commit of another connection
        bool operator==(const Stand&) const = default;
    };
    Stand stand();
    // Only the first half of stand(), without asking SQLite for the data version: enough while this connection
    // holds the write lock in a transaction of its own, where no other connection can commit.
    qint64 eigeneAenderungen() const;

    // While a hold lives (holds nest), the connection keeps the database's read lock from one statement to the
    // next: a statement of its own stands on a row of the schema. Without it every statement outside a
    // transaction takes the lock and gives it back, asking the file system for the lock, the journal and the
    // file's state each time; the many look-ups of one check then ask once. Rows written meanwhile are
    // written as without it; exec() lets the lock go for its text and takes it again after.
    // A number for the read lock held now by the holds (see LeseSperre), another one each time it is taken anew;
    // 0 while none is held. While it stays the same no other connection can have written to the database, so
    // what was read meanwhile, with eigeneAenderungen() unchanged, still stands.
    quint64 leseSperreEpoche() const { return m_halterSteht ? m_sperrEpoche : 0; }
    // While the holds keep the read lock: SQLite's count of the changes this connection has seen of the file
    // (every commit, its own and those of other connections found when the lock was taken), read without a
    // statement. While it stays the same across read locks nothing was committed to the file in between.
    // Empty while no read lock is held (then the count may lag behind the file).
    std::optional<quint32> gehalteneDateiVersion() const;

    class LeseSperre
    {
    public:
        explicit LeseSperre(std::shared_ptr<SqlConnection> con);
        ~LeseSperre();
        LeseSperre(const LeseSperre&) = delete;
        LeseSperre& operator=(const LeseSperre&) = delete;

    private:
        std::shared_ptr<SqlConnection> m_con;
    };

private:
    void finalizeAll();
    // Rolls back whatever transaction SQLite holds open and forgets every level.
    void alleEbenenVerwerfen();
    // The slots reading piece by piece on this database file (on this connection only, with nurDiese) read the
    // rest of their rows and let their statements go.
    void leserAbschliessen(bool nurDiese);
    // The statement that holds the read lock while holds live, and whether it stands on its row.
    void halterStellen();
    void halterLoesen();
    sqlite3_stmt* m_halter = nullptr;
    bool m_halterSteht = false;
    int m_leseSperren = 0;
    quint64 m_sperrEpoche = 0;
    sqlite3_stmt* vorbereiten(const QString& sql);
    // The statements asked for last, found by the storage of their text: a caller that keeps its text (the
    // look-ups of a check make theirs once) finds its statement without that text hashed and compared. Only
    // texts with storage of their own are kept here; one shared with a kept copy cannot change.
    struct Zuletzt
    {
        QString sql;
        sqlite3_stmt* st = nullptr;
    };
    std::array<Zuletzt, 8> m_zuletzt;
    size_t m_zuletztNaechster = 0;
    void zuletztVergessen();
    // The data version of the last "PRAGMA data_version" (see stand()) with the file's version then; valid while
    // m_versionGelesen.
    qint64 m_letzteFremde = -1;
    quint32 m_letzteDateiVersion = 0;
    bool m_versionGelesen = false;
    sqlite3* m_db = nullptr;
    QString m_file;
    int m_depth = 0;
    bool m_outerForeign = false; // the outermost level is a save point inside a transaction begun by text
    qint64 m_verworfen = 0;      // levels rolled back (their rows are gone again, the change count stays)
    QHash<QString, sqlite3_stmt*> m_cache;
};

using SqlConnectionPtr = std::shared_ptr<SqlConnection>;

// A text as an SQL literal: in single quotes, each quote inside doubled. SQLite's reader ends a statement's
// text at a NUL character, so a text holding one is written as its pieces joined with char(0), in
// parentheses; it then compares equal to the same text stored through a bound value.
QString sqlLiteral(const QString& s);

// One held value of a result row. The values SQLite gives back are kept as they are, without a QVariant, so
// that once a slot has held a page its storage is reused and the next page is read without allocating per
// value; a value set by an edit keeps the QVariant it was given.
struct SqlZelle
{
    enum Typ : quint8 { Null, Ganz, Real, Text, Blob, Gesetzt } typ = Null;
    qint64 ganz = 0;
    double real = 0;
    QString text;
    QByteArray bytes;
    QVariant gesetzt;

    // The value as the data set hands it out: qlonglong, double, QString, QByteArray, the set value, or null.
    QVariant alsVariant() const;
    // The value as a whole number (QVariant::toLongLong's rules), 0 for null.
    qint64 alsGanz() const { return typ == Ganz ? ganz : typ == Null ? 0 : alsVariant().toLongLong(); }
};

// A value bound for one run of a statement, without a QVariant: null, a whole number, a text or bytes. Texts and
// bytes are read where the caller holds them; they must stay as they are until the run has returned. Each
// binds as the QVariant of the same value would (null, qlonglong, QString, QByteArray).
struct SqlWert
{
    enum Art : quint8 { Null, Ganz, Text, Bytes } art = Null;
    qint64 ganz = 0;
    const QString* text = nullptr;
    const char* bytes = nullptr;
    qsizetype laenge = 0;
    bool zahl = false;

    static SqlWert ganzzahl(qint64 v)
    {
        SqlWert w;
        w.art = Ganz;
        w.ganz = v;
        return w;
    }
    // zahl: the column keeps a whole-number text as the number (see SqlConnection::zahlSpalten); such a text
    // then binds as the number.
    static SqlWert alsText(const QString& t, bool zahl = false)
    {
        SqlWert w;
        w.art = Text;
        w.text = &t;
        w.zahl = zahl;
        return w;
    }
    static SqlWert alsBytes(const char* p, qsizetype n)
    {
        SqlWert w;
        w.art = Bytes;
        w.bytes = p;
        w.laenge = n;
        return w;
    }
};

// One query slot: a statement text, the rows of its last SELECT and a cursor over them.
class QuerySlot : public IRowSource
{
public:
    explicit QuerySlot(SqlConnectionPtr con) : m_con(std::move(con)) {}
    ~QuerySlot() override;
    QuerySlot(const QuerySlot&) = delete;
    QuerySlot& operator=(const QuerySlot&) = delete;

    // Setting a different text forgets the positional values (they belong to the text they were given for).
    void setSql(const QString& sql)
    {
        if (sql != m_sql) m_positional.clear();
        m_sql = sql;
    }
    const QString& sql() const { return m_sql; }
    void setConnection(SqlConnectionPtr con);

    // Named parameters (name without the colon); they keep their values when the text changes.
    void setParam(const QString& name, const QVariant& value) { m_params[name] = value; }
    QVariant param(const QString& name) const { return m_params.value(name); }
    // Values for the nameless "?" parameters of the current text, in their order (a page window, say).
    void setPositional(std::vector<QVariant> values) { m_positional = std::move(values); }
    // True when the current text names at least one parameter.
    bool hasParams() const { return m_sql.contains(QLatin1Char(':')); }

    // How open() reads the rows of its result. Alle reads every row at once. Stueckweise reads a piece of
    // rows and the next piece when the cursor moves past it, the statement stepping on in between; the rows
    // before the current piece are given up, so a walk over a large result holds one piece of it. Such a
    // result still answers as one read at once: what needs rows no longer or not yet held (rowCount, last,
    // moveTo, locate, prior before the piece, first after it, edit, append) reads the whole result first,
    // and before anything is written to its database the rest is read (see SqlConnection::prepare).
    enum class Lesen { Alle, Stueckweise };
    // Runs the text as a query and holds its rows; the cursor stands on the first row. Raises SqlError.
    void open(Lesen art = Lesen::Alle);
    // Runs the text as a statement without rows; answers the rows affected. The held rows are dropped.
    int execSql();
    // The same with werte as the positional values of this run (as setPositional with their QVariants would
    // give them, which are dropped): a statement run once per row binds its values without making any.
    int execSql(const std::vector<SqlWert>& werte);
    void close();
    bool isActive() const { return m_active; }

    // Cursor, as a data set moves: before the first row sets at-start and stays there, past the last row
    // sets at-end and stays there; an empty result has both set. Row numbers count from the result's first
    // row, also where rows before the current piece have been given up.
    int rowCount();
    int recNo() const { return m_pos < 0 ? -1 : m_basis + m_pos; } // 0-based, -1 without rows
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    // Whether a row follows the current one (held, or still to be read).
    bool hatNaechste() const { return hasRow() && (m_pos + 1 < m_rowCount || m_offen); }
    // The rows of the result read so far (all of them once it has been read to its end).
    int gelesen() const { return m_basis + m_rowCount; }
    // Whether the result was opened to be read piece by piece (also once it has been read to its end).
    bool stueckweiseGeoeffnet() const { return m_stueckweise; }
    // Reads the rest of a result read piece by piece, so that every row of it is held.
    void ganzLesen();
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int pos);
    // Makes the first held row whose hrowID equals id current.
    bool locate(qint64 id);

    // What the slot has read: rows taken from SQLite, the statement steps SQLite made for them (rows it read
    // and passed over included) and the most rows held at one time. Tests check a walk's cost with them.
    struct Zaehler
    {
        qint64 zeilen = 0;
        qint64 schritte = 0;
        int gehaltenMax = 0;
    };
    const Zaehler& zaehler() const { return m_zaehler; }
    void zaehlerNullen() { m_zaehler = Zaehler{}; }

    // Index of the hrowID column in the held result, -1 when it has none.
    int idColumn() const { return m_idCol; }
    // Changes whenever a result with other columns (names or order) than the one before is held, so that a
    // reader can keep its name look-ups as long as this stays the same.
    quint64 layoutId() const { return m_layoutId; }
    // The held value of field i in the current row, read in place; nullptr outside a row or the fields.
    const SqlZelle* cell(int i) const { return hasRow() && i >= 0 && i < m_names.size() ? &zelle(m_pos, i) : nullptr; }
    // The held value of field i in row r (0-based, as recNo counts), whichever row is current; nullptr outside
    // the held rows or the fields.
    const SqlZelle* cellAt(int r, int i) const
    {
        r -= m_basis;
        return r >= 0 && r < m_rowCount && i >= 0 && i < m_names.size() ? &zelle(r, i) : nullptr;
    }
    // The current row's hrowID, 0 when it has none.
    qint64 rowId() const
    {
        const SqlZelle* z = cell(m_idCol);
        return z ? z->alsGanz() : 0;
    }

    // Whether BLOB contents are fetched (else BLOB fields read as null).
    void setFetchBlobs(bool on) { m_fetchBlobs = on; }
    // Called before the held rows change (a new result, an edit, closing): a reader that still owes values
    // of a held row takes them now.
    std::function<void()> vorAenderung;

    // Appending and editing the current row, written by post() as INSERT or UPDATE ... WHERE hrowID.
    void append();
    void edit();
    bool setFieldValue(const QString& name, const QVariant& v);
    bool setFieldValue(int i, const QVariant& v);
    bool setFieldValue(int i, QVariant&& v);
    // A text value, held and bound as setFieldValue with its QVariant would (the same stored value), without
    // making one: the column texts of a record's save are set this way.
    bool setFieldText(int i, const QString& t);
    // Writes the appended or edited row into the table; the held row takes the new hrowID. An edited row that
    // already holds every value set is not written again (no write, no journal, no disk sync); it still counts
    // as the one row of the post. Raises SqlError.
    void post(const QString& table);
    // Rows affected by the last execSql, or by the last post: its row, also when it held the values already.
    int rowsAffected() const { return m_rowsAffected; }

    // IRowSource
    int fieldCount() const override { return int(m_names.size()); }
    QString fieldName(int i) const override { return i >= 0 && i < m_names.size() ? m_names[i] : QString(); }
    int fieldIndex(const QString& name) const override;
    bool hasRow() const override { return m_pos >= 0 && m_pos < m_rowCount; }
    QVariant fieldValue(int i) const override;
    using IRowSource::fieldValue;
    bool requery(const QString& sql) override;

private:
    friend class SqlConnection;
    // With nurDiesenLauf the statement is run to its end and reset at once, its bindings cleared: its texts
    // are bound from m_bindPuffer and its bytes where they are held, without a copy each.
    // werte, when given, stand for the positional values.
    sqlite3_stmt* prepareAndBind(bool fuerLeser = false, bool nurDiesenLauf = false,
                                 const std::vector<SqlWert>* werte = nullptr);
    void binde(sqlite3_stmt* st, std::string* puffer, const std::vector<SqlWert>* werte = nullptr);
    int ausfuehren(const std::vector<SqlWert>* werte);
    // The UTF-8 of the texts bound for one run of a statement (see prepareAndBind); its storage is reused.
    std::string m_bindPuffer;
    // Reads rows of the open statement behind the held ones, at most bis rows held in all (-1: to the end);
    // ends the statement when it is done. Raises SqlError.
    void leseZeilen(int bis);
    // Ends the statement still being stepped (without reading on).
    void lesenBeenden();
    // Runs the statement again from its first row and reads at most bis rows (-1: all).
    void vonVorn(int bis);
    void anmelden();
    // The statement still being stepped for the rows after the held ones (null once every row is read), whether
    // it is the slot's own (not the connection's kept one) and whether it stands on a row not yet taken.
    sqlite3_stmt* m_offen = nullptr;
    bool m_offenEigene = false;
    bool m_vorgelesen = false;
    bool m_stueckweise = false;
    // Row number of the first held row: the rows before it have been given up.
    int m_basis = 0;
    int m_stueck = 0; // rows per piece
    Zaehler m_zaehler;
    SqlConnectionPtr m_con;
    // The parameter names of the statement bound last (empty for a nameless "?"), so that a statement run
    // again and again binds without reading its names each time.
    sqlite3_stmt* m_namenVon = nullptr;
    QString m_namenSql;
    std::vector<QString> m_paramNamen;
    int m_namenlos = 0;
    QString m_sql;
    QMap<QString, QVariant> m_params;
    QStringList m_names;
    QStringList m_lastNames; // the columns of the previous result, kept across close()
    QList<QByteArray> m_lastNamesUtf8;
    quint64 m_layoutId = 0;
    // fieldIndex tries the column after the one it found last first: names are mostly asked for in column
    // order. Such a hit answers only when the names of the layout are distinct (checked once per layout).
    mutable int m_naechsteSpalte = 0;
    mutable quint64 m_eindeutigFuer = ~quint64(0);
    mutable bool m_eindeutig = false;
    bool namenEindeutig() const;
    int m_idCol = -1;
    std::vector<QVariant> m_positional;
    // The held rows one after the other, fieldCount() values each. The cells outlive a result (only
    // m_rowCount counts), so that the next result reuses their storage.
    std::vector<SqlZelle> m_cells;
    int m_rowCount = 0;
    SqlZelle& zelle(int row, int i) { return m_cells[size_t(row) * size_t(m_names.size()) + size_t(i)]; }
    const SqlZelle& zelle(int row, int i) const { return m_cells[size_t(row) * size_t(m_names.size()) + size_t(i)]; }
    // Makes room for one more row of cells, all null.
    void neueZeile();
    // Rows at the end added by append since the last result: a row written goes on being held only until the
    // next one is appended, so a slot that only writes (row after row of an import) holds one row, not all.
    int m_angehaengt = 0;
    int m_pos = -1;
    bool m_bof = true, m_eof = true, m_active = false, m_fetchBlobs = true;
    enum class Edit { None, Append, Edit } m_edit = Edit::None;
    std::vector<bool> m_changed;
    QVariant m_editKey; // hrowID of the edited row before the edit
    int m_rowsAffected = 0;
    // The statement of the last post, with what it was made for.
    Edit m_postEdit = Edit::None;
    QString m_postTabelle, m_postSql;
    quint64 m_postLayout = 0;
    std::vector<bool> m_postChanged;
    // Per bound value of the kept statement: whether its column keeps a whole-number text as the number, read at
    // the schema stand m_postSchema (see SqlConnection::zahlSpalten).
    std::vector<char> m_postZahl;
    quint64 m_postSchema = ~quint64(0);
};
