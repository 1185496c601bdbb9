#pragma once
// Our own thin layer over the sqlite3 C API: a connection with a transaction depth counter and a cache of
// prepared statements, and the query slot with the data-set behaviour the drivers rely on (all rows of a
// statement held in memory, a cursor with at-start and at-end flags, locate by hrowID, named parameters
// that survive a change of statement text, appending and editing rows).
#include "storage/RowSource.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>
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
    sqlite3_stmt* prepare(const QString& sql);
    qint64 lastInsertRowId() const;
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

private:
    void finalizeAll();
    // Rolls back whatever transaction SQLite holds open and forgets every level.
    void alleEbenenVerwerfen();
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

// One query slot: a statement text, the rows of its last SELECT and a cursor over them.
class QuerySlot : public IRowSource
{
public:
    explicit QuerySlot(SqlConnectionPtr con) : m_con(std::move(con)) {}

    // Setting a different text forgets the positional values (they belong to the text they were given for).
    void setSql(const QString& sql)
    {
        if (sql != m_sql) m_positional.clear();
        m_sql = sql;
    }
    const QString& sql() const { return m_sql; }
    void setConnection(SqlConnectionPtr con) { m_con = std::move(con); }

    // Named parameters (name without the colon); they keep their values when the text changes.
    void setParam(const QString& name, const QVariant& value) { m_params[name] = value; }
    QVariant param(const QString& name) const { return m_params.value(name); }
    // Values for the nameless "?" parameters of the current text, in their order (a page window, say).
    void setPositional(std::vector<QVariant> values) { m_positional = std::move(values); }
    // True when the current text names at least one parameter.
    bool hasParams() const { return m_sql.contains(QLatin1Char(':')); }

    // Runs the text as a query and holds all its rows; the cursor stands on the first row. Raises SqlError.
    void open();
    // Runs the text as a statement without rows; answers the rows affected. The held rows are dropped.
    int execSql();
    void close();
    bool isActive() const { return m_active; }

    // Cursor, as a data set moves: before the first row sets at-start and stays there, past the last row
    // sets at-end and stays there; an empty result has both set.
    int rowCount() const { return m_rowCount; }
    int recNo() const { return m_pos; } // 0-based, -1 without rows
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int pos);
    // Makes the first held row whose hrowID equals id current.
    bool locate(qint64 id);

    // Index of the hrowID column in the held result, -1 when it has none.
    int idColumn() const { return m_idCol; }
    // Changes whenever a result with other columns (names or order) than the one before is held, so that a
    // reader can keep its name look-ups as long as this stays the same.
    quint64 layoutId() const { return m_layoutId; }
    // The held value of field i in the current row, read in place; nullptr outside a row or the fields.
    const SqlZelle* cell(int i) const { return hasRow() && i >= 0 && i < m_names.size() ? &zelle(m_pos, i) : nullptr; }
    // The held value of field i in row r (0-based), whichever row is current; nullptr outside the rows or fields.
    const SqlZelle* cellAt(int r, int i) const
    {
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
    // Writes the appended or edited row into the table; the held row takes the new hrowID. Raises SqlError.
    void post(const QString& table);
    // Rows affected by the last execSql or post.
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
    sqlite3_stmt* prepareAndBind();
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
    QStringList m_postSpalten;
};
