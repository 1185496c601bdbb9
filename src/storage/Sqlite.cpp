#include "storage/Sqlite.h"

#include <sqlite3.h>

namespace {

QString lastError(sqlite3* db) { return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("no database"); }

void bindValue(sqlite3_stmt* st, int idx, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(st, idx);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob64(st, idx, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        sqlite3_bind_int64(st, idx, v.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(st, idx, v.toDouble());
        break;
    default: {
        const QByteArray u = v.toString().toUtf8();
        sqlite3_bind_text64(st, idx, u.constData(), sqlite3_uint64(u.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

QVariant columnValue(sqlite3_stmt* st, int i, bool blobs)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, i));
    case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        return QVariant(QString::fromUtf8(p, sqlite3_column_bytes(st, i)));
    }
    case SQLITE_BLOB: {
        if (!blobs) return QVariant();
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st, i));
        return QVariant(QByteArray(p, sqlite3_column_bytes(st, i)));
    }
    default:
        return QVariant();
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// SqlConnection

SqlConnection::~SqlConnection() { close(); }

void SqlConnection::open(const QString& file)
{
    close();
    m_file = file;
    sqlite3* db = nullptr;
    const QByteArray f = file.toUtf8();
    const int rc = sqlite3_open_v2(f.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_PRIVATECACHE,
                                   nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = db ? lastError(db) : QString::fromUtf8(sqlite3_errstr(rc));
        if (db) sqlite3_close_v2(db);
        throw SqlError(msg);
    }
    sqlite3_busy_timeout(db, 10000);
    sqlite3_extended_result_codes(db, 0);
    m_db = db;
    m_depth = 0;
}

void SqlConnection::finalizeAll()
{
    for (sqlite3_stmt* st : std::as_const(m_cache)) sqlite3_finalize(st);
    m_cache.clear();
}

void SqlConnection::close()
{
    if (!m_db) return;
    finalizeAll();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_depth = 0;
}

void SqlConnection::exec(const QString& sql)
{
    if (!m_db) throw SqlError(QStringLiteral("Die Datenbank ist nicht geöffnet."));
    char* err = nullptr;
    const QByteArray u = sql.toUtf8();
    if (sqlite3_exec(m_db, u.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = err ? QString::fromUtf8(err) : lastError(m_db);
        sqlite3_free(err);
        throw SqlError(msg);
    }
}

sqlite3_stmt* SqlConnection::prepare(const QString& sql)
{
    if (!m_db) throw SqlError(QStringLiteral("Die Datenbank ist nicht geöffnet."));
    auto it = m_cache.find(sql);
    if (it != m_cache.end()) {
        sqlite3_reset(it.value());
        sqlite3_clear_bindings(it.value());
        return it.value();
    }
    const QByteArray u = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    // The byte length goes with the text, so no embedded character can cut it short.
    if (sqlite3_prepare_v2(m_db, u.constData(), int(u.size()), &st, nullptr) != SQLITE_OK) {
        const QString msg = lastError(m_db);
        sqlite3_finalize(st);
        throw SqlError(msg);
    }
    if (!st) throw SqlError(QStringLiteral("leere Anweisung"));
    if (m_cache.size() >= 200) {
        // Keep the cache bounded; texts with changing offsets would otherwise pile up.
        finalizeAll();
    }
    m_cache.insert(sql, st);
    return st;
}

qint64 SqlConnection::lastInsertRowId() const { return m_db ? sqlite3_last_insert_rowid(m_db) : 0; }
int SqlConnection::changes() const { return m_db ? sqlite3_changes(m_db) : 0; }

bool SqlConnection::inTransaction() const { return m_db && !sqlite3_get_autocommit(m_db); }

void SqlConnection::begin()
{
    if (m_depth == 0 && inTransaction()) {
        // A transaction begun by plain text: nest inside it rather than fail.
        exec(QStringLiteral("SAVEPOINT tavrel_sp0;"));
        m_depth = 1;
        m_outerForeign = true;
        return;
    }
    exec(m_depth == 0 ? QStringLiteral("BEGIN TRANSACTION;") : QStringLiteral("SAVEPOINT tavrel_sp%1;").arg(m_depth));
    ++m_depth;
}

void SqlConnection::commit()
{
    if (m_depth <= 0) return;
    const int level = m_depth - 1;
    // The level counts as ended even when the statement fails.
    m_depth = level;
    if (level == 0 && !m_outerForeign)
        exec(QStringLiteral("COMMIT;"));
    else
        exec(QStringLiteral("RELEASE SAVEPOINT tavrel_sp%1;").arg(level));
    if (level == 0) m_outerForeign = false;
}

void SqlConnection::rollback()
{
    if (m_depth <= 0) return;
    const int level = m_depth - 1;
    m_depth = level;
    if (level == 0 && !m_outerForeign) {
        exec(QStringLiteral("ROLLBACK;"));
    } else {
        exec(QStringLiteral("ROLLBACK TO SAVEPOINT tavrel_sp%1;").arg(level));
        exec(QStringLiteral("RELEASE SAVEPOINT tavrel_sp%1;").arg(level));
    }
    if (level == 0) m_outerForeign = false;
}

// ---------------------------------------------------------------------------------------------------------
// QuerySlot

sqlite3_stmt* QuerySlot::prepareAndBind()
{
    if (!m_con) throw SqlError(QStringLiteral("keine Verbindung"));
    sqlite3_stmt* st = m_con->prepare(m_sql);
    const int n = sqlite3_bind_parameter_count(st);
    for (int i = 1; i <= n; ++i) {
        const char* nm = sqlite3_bind_parameter_name(st, i);
        if (!nm || !*nm) continue;
        const QString name = QString::fromUtf8(nm + 1); // without ':'
        auto it = m_params.constFind(name);
        if (it != m_params.constEnd()) bindValue(st, i, it.value());
    }
    return st;
}

void QuerySlot::open()
{
    close();
    sqlite3_stmt* st = prepareAndBind();
    const int nc = sqlite3_column_count(st);
    m_names.clear();
    m_names.reserve(nc);
    for (int i = 0; i < nc; ++i) m_names << QString::fromUtf8(sqlite3_column_name(st, i));
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::vector<QVariant> row;
        row.reserve(size_t(nc));
        for (int i = 0; i < nc; ++i) row.push_back(columnValue(st, i, m_fetchBlobs));
        m_rows.push_back(std::move(row));
    }
    const QString err = rc == SQLITE_DONE ? QString() : lastError(m_con->handle());
    sqlite3_reset(st);
    if (!err.isEmpty()) {
        m_rows.clear();
        throw SqlError(err);
    }
    m_active = true;
    first();
}

int QuerySlot::execSql()
{
    close();
    sqlite3_stmt* st = prepareAndBind();
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    const QString err = rc == SQLITE_DONE ? QString() : lastError(m_con->handle());
    sqlite3_reset(st);
    if (!err.isEmpty()) throw SqlError(err);
    m_rowsAffected = m_con->changes();
    return m_rowsAffected;
}

void QuerySlot::close()
{
    m_rows.clear();
    m_names.clear();
    m_pos = -1;
    m_bof = m_eof = true;
    m_active = false;
    m_edit = Edit::None;
}

void QuerySlot::first()
{
    m_pos = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
}

void QuerySlot::last()
{
    m_pos = m_rows.empty() ? -1 : int(m_rows.size()) - 1;
    m_eof = true;
    m_bof = m_rows.empty();
}

void QuerySlot::next()
{
    if (m_rows.empty()) return;
    if (m_pos + 1 < int(m_rows.size())) {
        ++m_pos;
        m_bof = false;
    } else {
        m_eof = true;
    }
}

void QuerySlot::prior()
{
    if (m_rows.empty()) return;
    if (m_pos > 0) {
        --m_pos;
        m_eof = false;
    } else {
        m_bof = true;
    }
}

void QuerySlot::moveTo(int pos)
{
    if (m_rows.empty()) return;
    m_pos = qBound(0, pos, int(m_rows.size()) - 1);
    m_bof = m_eof = false;
}

bool QuerySlot::locate(qint64 id)
{
    const int c = fieldIndex(QStringLiteral("hrowID"));
    if (c < 0) return false;
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const QVariant& v = m_rows[size_t(i)][size_t(c)];
        if (!v.isNull() && v.toLongLong() == id) {
            moveTo(i);
            return true;
        }
    }
    return false;
}

int QuerySlot::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant QuerySlot::fieldValue(int i) const
{
    if (!hasRow() || i < 0 || i >= m_names.size()) return QVariant();
    return m_rows[size_t(m_pos)][size_t(i)];
}

bool QuerySlot::requery(const QString& sql)
{
    m_sql = sql;
    open();
    return true;
}

void QuerySlot::append()
{
    m_rows.emplace_back(size_t(m_names.size()));
    m_pos = int(m_rows.size()) - 1;
    m_bof = m_eof = false;
    m_edit = Edit::Append;
    m_changed.assign(size_t(m_names.size()), false);
}

void QuerySlot::edit()
{
    if (!hasRow()) throw SqlError(QStringLiteral("Kein aktueller Datensatz"));
    m_edit = Edit::Edit;
    m_editKey = fieldValue(fieldIndex(QStringLiteral("hrowID")));
    m_changed.assign(size_t(m_names.size()), false);
}

bool QuerySlot::setFieldValue(int i, const QVariant& v)
{
    if (m_edit == Edit::None || !hasRow() || i < 0 || i >= m_names.size()) return false;
    m_rows[size_t(m_pos)][size_t(i)] = v;
    m_changed[size_t(i)] = true;
    return true;
}

bool QuerySlot::setFieldValue(const QString& name, const QVariant& v) { return setFieldValue(fieldIndex(name), v); }

void QuerySlot::post(const QString& table)
{
    if (m_edit == Edit::None || !hasRow()) throw SqlError(QStringLiteral("Kein Datensatz zum Speichern"));
    auto& row = m_rows[size_t(m_pos)];
    const int idCol = fieldIndex(QStringLiteral("hrowID"));
    QStringList cols;
    QVariantList vals;
    for (int i = 0; i < m_names.size(); ++i)
        if (m_changed[size_t(i)]) {
            cols << m_names[i];
            vals << row[size_t(i)];
        }
    QString sql;
    if (m_edit == Edit::Append) {
        if (cols.isEmpty())
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
        else {
            QStringList marks;
            for (int i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        }
    } else {
        if (idCol < 0 || row[size_t(idCol)].isNull()) throw SqlError(QStringLiteral("Datensatz ohne hrowID"));
        if (cols.isEmpty()) {
            m_edit = Edit::None;
            m_rowsAffected = 0;
            return;
        }
        QStringList sets;
        for (const QString& c : cols) sets << c + QStringLiteral("=?");
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE hrowID=?").arg(table, sets.join(QLatin1Char(',')));
        vals << m_editKey;
    }
    sqlite3_stmt* st = m_con->prepare(sql);
    for (int i = 0; i < vals.size(); ++i) bindValue(st, i + 1, vals[i]);
    const int rc = sqlite3_step(st);
    const QString err = rc == SQLITE_DONE || rc == SQLITE_ROW ? QString() : lastError(m_con->handle());
    sqlite3_reset(st);
    if (!err.isEmpty()) {
        if (m_edit == Edit::Append) {
            m_rows.erase(m_rows.begin() + m_pos);
            m_pos = m_rows.empty() ? -1 : qMin(m_pos, int(m_rows.size()) - 1);
        }
        m_edit = Edit::None;
        throw SqlError(err);
    }
    m_rowsAffected = m_con->changes();
    if (m_edit == Edit::Append && idCol >= 0) row[size_t(idCol)] = QVariant(qlonglong(m_con->lastInsertRowId()));
    m_edit = Edit::None;
}
