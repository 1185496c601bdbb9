#include "storage/Sqlite.h"
#include "storage/SchreibWache.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <utility>

namespace {

QString lastError(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("no database");
}

// Moves whenever a table's layout may have changed, in any connection of the program (see SqlConnection::schemaStand).
std::atomic<quint64> gSchemaStand{0};

// Whether a statement's text begins with the word (after blanks), without regard to case.
bool beginntMit(const QString& sql, QLatin1String wort)
{
    qsizetype i = 0;
    while (i < sql.size() && sql[i].isSpace())
        ++i;
    return QStringView(sql).mid(i, wort.size()).compare(wort, Qt::CaseInsensitive) == 0;
}

// Whether the text is one statement that begins or ends a transaction or a save point without undoing anything
// (these leave every table's layout as it is).
bool nurTransaktion(const QString& sql)
{
    const qsizetype semi = sql.indexOf(QLatin1Char(';'));
    if (semi >= 0 && !QStringView(sql).mid(semi + 1).trimmed().isEmpty()) return false;
    for (const char* w : {"BEGIN", "COMMIT", "END", "SAVEPOINT", "RELEASE"})
        if (beginntMit(sql, QLatin1String(w))) return true;
    return false;
}

// The whole number a text stands for in its plain form: an optional minus and 1 to 18 digits without a leading
// zero (or the single digit 0). Such a text is what SQLite makes of the number again, and what it turns into
// the number in a column of INTEGER or NUMERIC affinity; any other text is left to SQLite.
bool schlichteGanzzahl(const QString& t, qint64& wert)
{
    const qsizetype n = t.size();
    const QChar* u = t.constData();
    const bool minus = n > 0 && u[0] == QLatin1Char('-');
    const qsizetype ab = minus ? 1 : 0;
    const qsizetype ziffern = n - ab;
    if (ziffern < 1 || ziffern > 18) return false;
    if (u[ab] == QLatin1Char('0') && (ziffern > 1 || minus)) return false;
    qint64 v = 0;
    for (qsizetype i = ab; i < n; ++i) {
        const char16_t c = u[i].unicode();
        if (c < u'0' || c > u'9') return false;
        v = v * 10 + (c - u'0');
    }
    wert = minus ? -v : v;
    return true;
}

// Whether a column of the declared type has INTEGER or NUMERIC affinity, by SQLite's rules: a type naming INT
// is INTEGER; else one naming CHAR, CLOB or TEXT is TEXT; else one naming BLOB, or none, has none; else one
// naming REAL, FLOA or DOUB is REAL; any other is NUMERIC.
bool zahlAffinitaet(const QString& typ)
{
    auto hat = [&](const char* w) { return typ.contains(QLatin1String(w), Qt::CaseInsensitive); };
    if (hat("INT")) return true;
    if (hat("CHAR") || hat("CLOB") || hat("TEXT")) return false;
    if (hat("BLOB") || typ.trimmed().isEmpty()) return false;
    if (hat("REAL") || hat("FLOA") || hat("DOUB")) return false;
    return true;
}

// Where the UTF-8 of the texts bound for one run of a statement is kept (see bindValue): null for a statement
// whose values must outlive the call (a query read piece by piece runs its statement again later).
using BindePuffer = std::string;

// The most bytes the UTF-8 of the text takes (three per UTF-16 unit at most).
size_t utf8Hoechstens(const QString& t)
{
    return size_t(t.size()) * 3;
}

// A text value: SQLite copies it, unless a buffer is given; then its UTF-8 goes into the buffer, which the
// caller has reserved room for beforehand (it must not move while the statement runs), and SQLite reads it from
// there while the statement runs. A text that does not fit is handed over as a copy.
void bindeText(sqlite3_stmt* st, int idx, const QString& t, BindePuffer* puffer, bool zahl = false)
{
    // In a column that turns such a text into the number, the number is bound: the same value, without the
    // text and its conversion.
    qint64 wert = 0;
    if (zahl && schlichteGanzzahl(t, wert)) {
        sqlite3_bind_int64(st, idx, wert);
        return;
    }
    const qsizetype n = t.size();
    const QChar* u = t.constData();
    if (puffer && puffer->size() + utf8Hoechstens(t) <= puffer->capacity()) {
        const size_t ab = puffer->size();
        qsizetype i = 0;
        puffer->resize(ab + size_t(n));
        char* d = puffer->data() + ab;
        for (; i < n && u[i].unicode() < 0x80; ++i)
            d[i] = char(u[i].unicode());
        if (i < n) {
            const QByteArray u8 = t.toUtf8();
            puffer->resize(ab);
            puffer->append(u8.constData(), size_t(u8.size()));
        }
        sqlite3_bind_text64(st, idx, puffer->data() + ab, sqlite3_uint64(puffer->size() - ab), SQLITE_STATIC,
                            SQLITE_UTF8);
        return;
    }
    // Short ASCII text (nearly every column) goes over as it is, without a UTF-8 copy on the heap.
    constexpr qsizetype kKurz = 256;
    if (n <= kKurz) {
        char kurz[kKurz];
        qsizetype i = 0;
        for (; i < n && u[i].unicode() < 0x80; ++i)
            kurz[i] = char(u[i].unicode());
        if (i == n) {
            sqlite3_bind_text64(st, idx, kurz, sqlite3_uint64(i), SQLITE_TRANSIENT, SQLITE_UTF8);
            return;
        }
    }
    const QByteArray u8 = t.toUtf8();
    sqlite3_bind_text64(st, idx, u8.constData(), sqlite3_uint64(u8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Bytes: with a buffer for the run (see bindeText) SQLite reads them where they are, so the caller keeps them
// unchanged until the statement is reset.
void bindeBytes(sqlite3_stmt* st, int idx, const QByteArray& b, BindePuffer* puffer)
{
    sqlite3_bind_blob64(st, idx, b.constData(), sqlite3_uint64(b.size()), puffer ? SQLITE_STATIC : SQLITE_TRANSIENT);
}

// Room the buffer of a run needs for the value.
size_t bindeRaum(const QVariant& v)
{
    return v.typeId() == QMetaType::QString ? utf8Hoechstens(*static_cast<const QString*>(v.constData())) : 0;
}

// Binds the value as its type stores it: null, bytes as a blob, text as text, whole numbers and reals as such,
// anything else as its text.
void bindValue(sqlite3_stmt* st, int idx, const QVariant& v, BindePuffer* puffer = nullptr, bool zahl = false)
{
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(st, idx);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::QByteArray:
        bindeBytes(st, idx, *static_cast<const QByteArray*>(v.constData()), puffer);
        break;
    case QMetaType::QString:
        bindeText(st, idx, *static_cast<const QString*>(v.constData()), puffer, zahl);
        break;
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

// A held cell as bindValue binds SqlZelle::alsVariant(), without making the QVariant.
void bindeZelle(sqlite3_stmt* st, int idx, const SqlZelle& z, BindePuffer* puffer, bool zahl)
{
    switch (z.typ) {
    case SqlZelle::Ganz:
        sqlite3_bind_int64(st, idx, z.ganz);
        break;
    case SqlZelle::Real:
        sqlite3_bind_double(st, idx, z.real);
        break;
    case SqlZelle::Text:
        bindeText(st, idx, z.text, puffer, zahl);
        break;
    case SqlZelle::Blob:
        bindeBytes(st, idx, z.bytes, puffer);
        break;
    case SqlZelle::Gesetzt:
        bindValue(st, idx, z.gesetzt, puffer, zahl);
        break;
    default:
        sqlite3_bind_null(st, idx);
    }
}

void bindeWert(sqlite3_stmt* st, int idx, const SqlWert& w, BindePuffer* puffer)
{
    switch (w.art) {
    case SqlWert::Ganz:
        sqlite3_bind_int64(st, idx, w.ganz);
        break;
    case SqlWert::Text:
        bindeText(st, idx, *w.text, puffer, w.zahl);
        break;
    case SqlWert::Bytes:
        // As a QByteArray holds them: never a null pointer, also for none.
        sqlite3_bind_blob64(st, idx, w.bytes ? w.bytes : "", sqlite3_uint64(w.laenge),
                            puffer ? SQLITE_STATIC : SQLITE_TRANSIENT);
        break;
    default:
        sqlite3_bind_null(st, idx);
    }
}

size_t bindeRaum(const SqlWert& w)
{
    return w.art == SqlWert::Text ? utf8Hoechstens(*w.text) : 0;
}

size_t bindeRaum(const SqlZelle& z)
{
    return z.typ == SqlZelle::Text ? utf8Hoechstens(z.text) : z.typ == SqlZelle::Gesetzt ? bindeRaum(z.gesetzt) : 0;
}

// Reads column i of the current row into z, reusing z's text and byte storage where it is not shared.
void leseSpalte(sqlite3_stmt* st, int i, bool blobs, SqlZelle& z)
{
    // The column is fetched once and its type and contents read off its value: each column call of the
    // statement takes and drops the connection's lock, which a page of rows would do a hundred times a row.
    // The value is read at once, before the next step, by the one thread that uses the connection.
    sqlite3_value* v = sqlite3_column_value(st, i);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        z.typ = SqlZelle::Ganz;
        z.ganz = sqlite3_value_int64(v);
        return;
    case SQLITE_FLOAT:
        z.typ = SqlZelle::Real;
        z.real = sqlite3_value_double(v);
        return;
    case SQLITE_TEXT: {
        z.typ = SqlZelle::Text;
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const int n = sqlite3_value_bytes(v);
        bool ascii = p && n > 0 && z.text.isDetached();
        for (int k = 0; ascii && k < n; ++k)
            ascii = static_cast<unsigned char>(p[k]) < 0x80;
        if (ascii) {
            // Plain ASCII needs no decoding: widened into the storage the text already has.
            z.text.resize(n);
            QChar* d = z.text.data();
            for (int k = 0; k < n; ++k)
                d[k] = QLatin1Char(p[k]);
        } else {
            z.text = QString::fromUtf8(p, n);
        }
        return;
    }
    case SQLITE_BLOB: {
        if (!blobs) {
            z.typ = SqlZelle::Null;
            return;
        }
        z.typ = SqlZelle::Blob;
        const auto* p = static_cast<const char*>(sqlite3_value_blob(v));
        const int n = sqlite3_value_bytes(v);
        if (p && n > 0 && z.bytes.isDetached()) {
            z.bytes.resize(n);
            std::memcpy(z.bytes.data(), p, size_t(n));
        } else {
            z.bytes = QByteArray(p, n);
        }
        return;
    }
    default:
        z.typ = SqlZelle::Null;
    }
}

// Cells beyond this many are given back after a large result instead of being kept for reuse.
constexpr size_t kZellenBehalten = 4096;

// The query slots whose statement is still being stepped for rows to come (a result read piece by piece),
// in the one thread that uses the database.
std::vector<QuerySlot*>& offeneLeser()
{
    static std::vector<QuerySlot*> l;
    return l;
}

} // namespace

QString sqlLiteral(const QString& s)
{
    QString r;
    r.reserve(s.size() + 2);
    r += QLatin1Char('\'');
    bool mitNul = false;
    for (const QChar c : s) {
        if (c.unicode() == 0) {
            r += QLatin1String("'||char(0)||'");
            mitNul = true;
            continue;
        }
        if (c == QLatin1Char('\'')) r += QLatin1Char('\'');
        r += c;
    }
    r += QLatin1Char('\'');
    return mitNul ? QLatin1Char('(') + r + QLatin1Char(')') : r;
}

// ---------------------------------------------------------------------------------------------------------
// SqlConnection

SqlConnection::~SqlConnection()
{
    close();
}

namespace {
int g_wartezeit = 10000;
}

int SqlConnection::setzeWartezeit(int ms)
{
    return std::exchange(g_wartezeit, ms);
}

int SqlConnection::wartezeit()
{
    return g_wartezeit;
}

void SqlConnection::open(const QString& file)
{
    close();
    m_file = file;
    // Every change of a database file is told to the start-up check's notes first (see SchreibWache.h).
    storage::richteSchreibWacheEin();
    sqlite3* db = nullptr;
    const QByteArray f = file.toUtf8();
    // Each connection is used by the one thread that opened it: the library's own lock around every call is not
    // needed (a log's opening makes some 30 such calls per QSO).
    const int rc = sqlite3_open_v2(
        f.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_PRIVATECACHE | SQLITE_OPEN_NOMUTEX,
        nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = db ? lastError(db) : QString::fromUtf8(sqlite3_errstr(rc));
        if (db) sqlite3_close_v2(db);
        throw SqlError(msg);
    }
    sqlite3_busy_timeout(db, g_wartezeit);
    sqlite3_extended_result_codes(db, 0);
    // Pages are read through a read-only mapping of the file instead of copied into the connection's cache with
    // a read call each: a log's first count reads most of its file. Writes still go through the journal and the
    // file as before. A file that cannot be mapped is read as before.
    sqlite3_exec(db, "PRAGMA mmap_size=268435456;", nullptr, nullptr, nullptr);
    m_db = db;
    m_depth = 0;
    m_versionGelesen = false;
    ++gSchemaStand;
}

void SqlConnection::finalizeAll()
{
    zuletztVergessen();
    for (sqlite3_stmt* st : std::as_const(m_cache))
        sqlite3_finalize(st);
    m_cache.clear();
}

void SqlConnection::zuletztVergessen()
{
    for (Zuletzt& z : m_zuletzt)
        z = Zuletzt{};
    m_zuletztNaechster = 0;
}

void SqlConnection::close()
{
    if (!m_db) return;
    leserAbschliessen(true);
    halterLoesen();
    sqlite3_finalize(m_halter);
    m_halter = nullptr;
    finalizeAll();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_depth = 0;
    m_versionGelesen = false;
    ++gSchemaStand;
}

bool SqlConnection::haeltSchreibsperre() const
{
    // A read-only file's transactions are begun without the write lock (see begin()).
    return m_db && m_depth > 0 && !m_outerForeign && sqlite3_db_readonly(m_db, "main") != 1;
}

quint64 SqlConnection::schemaStand()
{
    return gSchemaStand.load(std::memory_order_relaxed);
}

std::vector<char> SqlConnection::zahlSpalten(const QString& tabelle, const QStringList& spalten)
{
    std::vector<char> r(size_t(spalten.size()), 0);
    if (!m_db) return r;
    const QByteArray t = tabelle.toUtf8();
    for (qsizetype i = 0; i < spalten.size(); ++i) {
        const char* typ = nullptr;
        if (sqlite3_table_column_metadata(m_db, nullptr, t.constData(), spalten[i].toUtf8().constData(), &typ, nullptr,
                                          nullptr, nullptr, nullptr) == SQLITE_OK)
            r[size_t(i)] = zahlAffinitaet(QString::fromUtf8(typ ? typ : "")) ? 1 : 0;
    }
    return r;
}

void SqlConnection::exec(const QString& sql)
{
    if (!m_db) throw SqlError(QStringLiteral("Die Datenbank ist nicht geöffnet."));
    // Any text may write (or end a transaction, or change the schema): the slots still reading finish first, and a
    // held read lock is let go for it.
    leserAbschliessen(false);
    halterLoesen();
    if (!nurTransaktion(sql)) ++gSchemaStand;
    char* err = nullptr;
    const QByteArray u = sql.toUtf8();
    const int rc = sqlite3_exec(m_db, u.constData(), nullptr, nullptr, &err);
    if (m_leseSperren > 0) halterStellen();
    if (rc != SQLITE_OK) {
        const QString msg = err ? QString::fromUtf8(err) : lastError(m_db);
        sqlite3_free(err);
        throw SqlError(msg, rc);
    }
}

void SqlConnection::halterStellen()
{
    if (!m_db || m_halterSteht) return;
    if (!m_halter) {
        // A statement of its own, never handed out by prepare(), which would reset it.
        const char* sql = "SELECT (SELECT 1 FROM sqlite_master LIMIT 1)";
        if (sqlite3_prepare_v2(m_db, sql, -1, &m_halter, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_halter);
            m_halter = nullptr;
            return;
        }
    }
    // Standing on its one row it keeps the read transaction open; one that cannot read holds nothing.
    static quint64 epochen = 0;
    if (sqlite3_step(m_halter) == SQLITE_ROW) {
        m_halterSteht = true;
        m_sperrEpoche = ++epochen;
    } else
        sqlite3_reset(m_halter);
}

void SqlConnection::halterLoesen()
{
    if (m_halter && m_halterSteht) sqlite3_reset(m_halter);
    m_halterSteht = false;
}

SqlConnection::LeseSperre::LeseSperre(std::shared_ptr<SqlConnection> con) : m_con(std::move(con))
{
    if (m_con && m_con->m_leseSperren++ == 0) m_con->halterStellen();
}

SqlConnection::LeseSperre::~LeseSperre()
{
    if (m_con && m_con->m_leseSperren > 0 && --m_con->m_leseSperren == 0) m_con->halterLoesen();
}

void SqlConnection::leserAbschliessen(bool nurDiese)
{
    const bool datei = !nurDiese && !m_file.isEmpty() && m_file != QLatin1String(":memory:");
    for (;;) {
        auto& l = offeneLeser();
        const auto it = std::find_if(l.begin(), l.end(), [&](const QuerySlot* q) {
            return q->m_con.get() == this || (datei && q->m_con && q->m_con->m_file == m_file);
        });
        if (it == l.end()) return;
        QuerySlot* q = *it;
        try {
            q->ganzLesen();
        } catch (const SqlError&) {
            // A row that could not be read ends the slot's rows there; the statement is let go in any case.
        }
        q->lesenBeenden();
    }
}

sqlite3_stmt* SqlConnection::vorbereiten(const QString& sql)
{
    if (!m_db) throw SqlError(QStringLiteral("Die Datenbank ist nicht geöffnet."));
    for (const Zuletzt& z : m_zuletzt)
        if (z.sql.data_ptr().isSharedWith(sql.data_ptr()) && z.sql.constData() == sql.constData() &&
            z.sql.size() == sql.size())
            return z.st;
    const auto merke = [&](sqlite3_stmt* st) {
        if (!sql.data_ptr().isMutable()) return;
        m_zuletzt[m_zuletztNaechster] = Zuletzt{sql, st};
        m_zuletztNaechster = (m_zuletztNaechster + 1) % m_zuletzt.size();
    };
    auto it = m_cache.find(sql);
    if (it != m_cache.end()) {
        merke(it.value());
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
        leserAbschliessen(true);
        finalizeAll();
    }
    m_cache.insert(sql, st);
    merke(st);
    return st;
}

sqlite3_stmt* SqlConnection::prepare(const QString& sql)
{
    sqlite3_stmt* st = vorbereiten(sql);
    for (QuerySlot* q : offeneLeser())
        if (q->m_offen == st) {
            try {
                q->ganzLesen();
            } catch (const SqlError&) {
            }
            q->lesenBeenden();
            break;
        }
    if (!sqlite3_stmt_readonly(st)) leserAbschliessen(false);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return st;
}

sqlite3_stmt* SqlConnection::prepareFuerLeser(const QString& sql, bool& eigene)
{
    sqlite3_stmt* st = vorbereiten(sql);
    eigene =
        std::any_of(offeneLeser().begin(), offeneLeser().end(), [st](const QuerySlot* q) { return q->m_offen == st; });
    if (eigene) {
        const QByteArray u = sql.toUtf8();
        st = nullptr;
        if (sqlite3_prepare_v2(m_db, u.constData(), int(u.size()), &st, nullptr) != SQLITE_OK) {
            const QString msg = lastError(m_db);
            sqlite3_finalize(st);
            throw SqlError(msg);
        }
        return st;
    }
    if (!sqlite3_stmt_readonly(st)) leserAbschliessen(false);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return st;
}

qint64 SqlConnection::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}
int SqlConnection::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

bool SqlConnection::inTransaction() const
{
    return m_db && !sqlite3_get_autocommit(m_db);
}

void SqlConnection::begin()
{
    if (m_depth == 0 && inTransaction()) {
        // A transaction begun by plain text: nest inside it rather than fail.
        exec(QStringLiteral("SAVEPOINT tavrel_sp0;"));
        m_depth = 1;
        m_outerForeign = true;
        return;
    }
    if (m_depth == 0) {
        // IMMEDIATE takes the write lock now, waiting for another writer within the busy timeout; a file
        // opened read-only can take no write lock, so its transactions stay deferred (they only read).
        exec(sqlite3_db_readonly(m_db, "main") == 1 ? QStringLiteral("BEGIN TRANSACTION;")
                                                    : QStringLiteral("BEGIN IMMEDIATE TRANSACTION;"));
    } else {
        exec(QStringLiteral("SAVEPOINT tavrel_sp%1;").arg(m_depth));
    }
    ++m_depth;
}

void SqlConnection::commit()
{
    if (m_depth <= 0) return;
    const int level = m_depth - 1;
    if (level == 0 && !m_outerForeign) {
        try {
            exec(QStringLiteral("COMMIT;"));
        } catch (const SqlError&) {
            // SQLite keeps a transaction whose COMMIT failed (a lock held past the busy timeout) open. Left so,
            // the next begin() would nest in it as a save point and nothing would reach the file again until
            // the connection closed. It is rolled back instead, and the caller is told.
            alleEbenenVerwerfen();
            throw;
        }
        m_depth = 0;
        return;
    }
    // An inner level counts as ended even when its statement fails.
    m_depth = level;
    exec(QStringLiteral("RELEASE SAVEPOINT tavrel_sp%1;").arg(level));
    if (level == 0) m_outerForeign = false;
}

std::optional<quint32> SqlConnection::gehalteneDateiVersion() const
{
    if (!m_db || !m_halterSteht) return std::nullopt;
    unsigned int d = 0;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_DATA_VERSION, &d) != SQLITE_OK) return std::nullopt;
    return quint32(d);
}

qint64 SqlConnection::eigeneAenderungen() const
{
    return m_db ? qint64(sqlite3_total_changes64(m_db)) + m_verworfen : -1;
}

SqlConnection::Stand SqlConnection::stand()
{
    Stand st;
    if (!m_db) return st;
    st.eigene = qint64(sqlite3_total_changes64(m_db)) + m_verworfen;
    // SQLite's data version moves only with a commit, which also moves the file's version the connection has
    // seen: while that stands where it stood at the last answer, so does the data version (read under a held
    // read lock, where the file's version is that of the lock's start).
    const std::optional<quint32> datei = gehalteneDateiVersion();
    if (datei && m_versionGelesen && *datei == m_letzteDateiVersion) {
        st.fremde = m_letzteFremde;
        return st;
    }
    try {
        sqlite3_stmt* v = prepare(QStringLiteral("PRAGMA data_version;"));
        m_versionGelesen = false;
        if (sqlite3_step(v) == SQLITE_ROW) {
            st.fremde = sqlite3_column_int64(v, 0);
            // Read while the statement holds its read lock: the file's version as the data version saw it.
            unsigned int d = 0;
            if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_DATA_VERSION, &d) == SQLITE_OK) {
                m_letzteFremde = st.fremde;
                m_letzteDateiVersion = d;
                m_versionGelesen = true;
            }
        }
        sqlite3_reset(v);
    } catch (const SqlError&) {
        // Without the data version nothing held can be trusted: a fresh value each time.
        st.fremde = -2 - (++m_verworfen);
    }
    return st;
}

void SqlConnection::alleEbenenVerwerfen()
{
    ++m_verworfen;
    if (m_db && !sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK;", nullptr, nullptr, nullptr);
    m_depth = 0;
    m_outerForeign = false;
}

void SqlConnection::rollback()
{
    if (m_depth <= 0) return;
    const int level = m_depth - 1;
    m_depth = level;
    ++m_verworfen;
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

QuerySlot::~QuerySlot()
{
    lesenBeenden();
}

void QuerySlot::setConnection(SqlConnectionPtr con)
{
    lesenBeenden();
    m_con = std::move(con);
}

sqlite3_stmt* QuerySlot::prepareAndBind(bool fuerLeser, bool nurDiesenLauf, const std::vector<SqlWert>* werte)
{
    if (!m_con) throw SqlError(QStringLiteral("keine Verbindung"));
    sqlite3_stmt* st = fuerLeser ? m_con->prepareFuerLeser(m_sql, m_offenEigene) : m_con->prepare(m_sql);
    if (!nurDiesenLauf) {
        binde(st, nullptr);
        return st;
    }
    // Room for the UTF-8 of every text that may be bound, so that the buffer does not move while they are bound.
    size_t raum = 0;
    if (werte)
        for (const SqlWert& w : *werte)
            raum += bindeRaum(w);
    else
        for (const QVariant& v : m_positional)
            raum += bindeRaum(v);
    for (auto it = m_params.cbegin(); it != m_params.cend(); ++it)
        raum += bindeRaum(it.value());
    m_bindPuffer.clear();
    m_bindPuffer.reserve(raum);
    binde(st, &m_bindPuffer, werte);
    return st;
}

void QuerySlot::binde(sqlite3_stmt* st, std::string* puffer, const std::vector<SqlWert>* werte)
{
    if (st != m_namenVon || m_sql != m_namenSql) {
        const int n = sqlite3_bind_parameter_count(st);
        m_paramNamen.assign(size_t(n), QString());
        m_namenlos = 0;
        for (int i = 1; i <= n; ++i) {
            const char* nm = sqlite3_bind_parameter_name(st, i);
            if (!nm || !*nm)
                ++m_namenlos;
            else
                m_paramNamen[size_t(i - 1)] = QString::fromUtf8(nm + 1); // without ':'
        }
        // A statement of the slot's own is finalized after its walk: the names are kept for the kept one only.
        m_namenVon = m_offenEigene ? nullptr : st;
        m_namenSql = m_sql;
    }
    const int n = int(m_paramNamen.size());
    // The positional values go to the last nameless "?" parameters of the text, in order, so that a "?" in
    // a caller's condition before them never takes one of them; the others stay NULL.
    const int positionen = werte ? int(werte->size()) : int(m_positional.size());
    int stelle = positionen - m_namenlos; // index into the positional values of the next nameless one
    for (int i = 1; i <= n; ++i) {
        const QString& name = m_paramNamen[size_t(i - 1)];
        if (name.isEmpty()) {
            if (stelle >= 0 && stelle < positionen) {
                if (werte)
                    bindeWert(st, i, (*werte)[size_t(stelle)], puffer);
                else
                    bindValue(st, i, m_positional[size_t(stelle)], puffer);
            }
            ++stelle;
            continue;
        }
        auto it = m_params.constFind(name);
        if (it != m_params.constEnd()) bindValue(st, i, it.value(), puffer);
    }
}

void QuerySlot::open(Lesen art)
{
    if (vorAenderung) vorAenderung();
    close();
    m_offenEigene = false;
    sqlite3_stmt* st = prepareAndBind(art == Lesen::Stueckweise);
    m_stueckweise = art == Lesen::Stueckweise;
    const int nc = sqlite3_column_count(st);
    // A result with the columns of the one before shares its name list instead of building it again.
    bool gleich = nc == m_lastNamesUtf8.size();
    for (int i = 0; gleich && i < nc; ++i)
        gleich = m_lastNamesUtf8[i] == sqlite3_column_name(st, i);
    if (gleich) {
        m_names = m_lastNames;
    } else {
        m_lastNamesUtf8.clear();
        m_names.reserve(nc);
        for (int i = 0; i < nc; ++i) {
            m_lastNamesUtf8 << QByteArray(sqlite3_column_name(st, i));
            m_names << QString::fromUtf8(m_lastNamesUtf8.last());
        }
        m_lastNames = m_names;
        ++m_layoutId;
    }
    m_idCol = fieldIndex(QStringLiteral("hrowID"));
    m_offen = st;
    m_vorgelesen = false;
    // A piece is as many rows as the cells kept for reuse hold (at most 256), so that a walk reads every piece
    // into the same storage.
    m_stueck = std::clamp(int(kZellenBehalten) / std::max(1, nc), 64, 256);
    try {
        leseZeilen(m_stueckweise ? m_stueck : -1);
    } catch (const SqlError&) {
        m_rowCount = 0;
        throw;
    }
    anmelden();
    m_active = true;
    first();
}

void QuerySlot::leseZeilen(int bis)
{
    sqlite3_stmt* st = m_offen;
    if (!st) return;
    const int nc = int(m_names.size());
    int rc = m_vorgelesen ? SQLITE_ROW : sqlite3_step(st);
    m_vorgelesen = false;
    while (rc == SQLITE_ROW) {
        if (bis >= 0 && m_rowCount >= bis) {
            // The statement stands on the first row of the next piece.
            m_vorgelesen = true;
            m_zaehler.schritte += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 1);
            return;
        }
        const size_t ab = size_t(m_rowCount) * size_t(nc);
        if (m_cells.size() < ab + size_t(nc)) m_cells.resize(ab + size_t(nc));
        for (int i = 0; i < nc; ++i)
            leseSpalte(st, i, m_fetchBlobs, m_cells[ab + size_t(i)]);
        ++m_rowCount;
        ++m_zaehler.zeilen;
        m_zaehler.gehaltenMax = std::max(m_zaehler.gehaltenMax, m_rowCount);
        rc = sqlite3_step(st);
    }
    const QString err = rc == SQLITE_DONE ? QString() : lastError(m_con->handle());
    m_zaehler.schritte += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 1);
    lesenBeenden();
    if (!err.isEmpty()) throw SqlError(err);
}

void QuerySlot::lesenBeenden()
{
    if (!m_offen) return;
    auto& l = offeneLeser();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    if (m_offenEigene)
        sqlite3_finalize(m_offen);
    else
        sqlite3_reset(m_offen);
    m_offen = nullptr;
    m_offenEigene = false;
    m_vorgelesen = false;
}

void QuerySlot::anmelden()
{
    auto& l = offeneLeser();
    if (m_offen && std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void QuerySlot::vonVorn(int bis)
{
    // The rows before the held piece were given up: the statement runs again from its start (prepared again
    // when it has been let go at the result's end). Before anything is written to the database the slots still
    // reading read their rest, so while the statement is open the rows are the same as at first.
    if (vorAenderung) vorAenderung();
    if (m_offen)
        sqlite3_reset(m_offen);
    else
        m_offen = prepareAndBind(true);
    m_vorgelesen = false;
    m_basis = 0;
    m_rowCount = 0;
    leseZeilen(bis);
    anmelden();
}

void QuerySlot::ganzLesen()
{
    if (m_basis == 0) {
        // Every row so far is held: the rest goes behind them.
        if (m_offen) leseZeilen(-1);
        return;
    }
    const int pos = m_pos < 0 ? -1 : m_basis + m_pos;
    vonVorn(-1);
    m_pos = pos < m_rowCount ? pos : m_rowCount - 1;
}

int QuerySlot::execSql()
{
    return ausfuehren(nullptr);
}

int QuerySlot::execSql(const std::vector<SqlWert>& werte)
{
    m_positional.clear();
    return ausfuehren(&werte);
}

int QuerySlot::ausfuehren(const std::vector<SqlWert>* werte)
{
    if (vorAenderung) vorAenderung();
    close();
    // The statement runs to its end here: its texts and bytes are read where they are, and let go after.
    sqlite3_stmt* st = prepareAndBind(false, true, werte);
    if (!sqlite3_stmt_readonly(st) && !beginntMit(m_sql, QLatin1String("INSERT")) &&
        !beginntMit(m_sql, QLatin1String("UPDATE")) && !beginntMit(m_sql, QLatin1String("DELETE")))
        ++gSchemaStand;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    const QString err = rc == SQLITE_DONE ? QString() : lastError(m_con->handle());
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (!err.isEmpty()) throw SqlError(err, rc);
    m_rowsAffected = m_con->changes();
    return m_rowsAffected;
}

void QuerySlot::close()
{
    if (vorAenderung) vorAenderung();
    lesenBeenden();
    m_stueckweise = false;
    m_basis = 0;
    m_rowCount = 0;
    m_angehaengt = 0;
    if (m_cells.size() > kZellenBehalten) {
        // The storage of a large result is given back; that of a page stays for the next one.
        m_cells.clear();
        m_cells.shrink_to_fit();
    }
    m_names.clear();
    m_idCol = -1;
    m_pos = -1;
    m_bof = m_eof = true;
    m_active = false;
    m_edit = Edit::None;
}

int QuerySlot::rowCount()
{
    ganzLesen();
    return m_rowCount;
}

void QuerySlot::first()
{
    // The first rows were given up: the statement starts again and reads its first piece.
    if (m_basis > 0) vonVorn(m_stueck);
    m_pos = m_rowCount == 0 ? -1 : 0;
    m_bof = true;
    m_eof = m_rowCount == 0;
}

void QuerySlot::last()
{
    ganzLesen();
    m_pos = m_rowCount - 1;
    m_eof = true;
    m_bof = m_rowCount == 0;
}

void QuerySlot::next()
{
    if (m_rowCount == 0) return;
    if (m_pos + 1 < m_rowCount) {
        ++m_pos;
        m_bof = false;
    } else if (m_offen && m_pos == m_rowCount - 1) {
        // The next piece takes the place of this one (the statement stands on its first row).
        if (vorAenderung) vorAenderung();
        m_basis += m_rowCount;
        m_rowCount = 0;
        leseZeilen(m_stueck);
        m_pos = 0;
        m_bof = false;
    } else {
        m_eof = true;
    }
}

void QuerySlot::prior()
{
    if (m_rowCount == 0) return;
    if (m_pos == 0 && m_basis > 0) ganzLesen();
    if (m_pos > 0) {
        --m_pos;
        m_eof = false;
    } else {
        m_bof = true;
    }
}

void QuerySlot::moveTo(int pos)
{
    ganzLesen();
    if (m_rowCount == 0) return;
    m_pos = qBound(0, pos, m_rowCount - 1);
    m_bof = m_eof = false;
}

bool QuerySlot::locate(qint64 id)
{
    ganzLesen();
    const int c = m_idCol;
    if (c < 0) return false;
    for (int i = 0; i < m_rowCount; ++i) {
        const SqlZelle& z = zelle(i, c);
        if (z.typ != SqlZelle::Null && z.alsGanz() == id) {
            moveTo(i);
            return true;
        }
    }
    return false;
}

bool QuerySlot::namenEindeutig() const
{
    // The names held are those of the current layout (or none at all).
    if (m_eindeutigFuer != m_layoutId) {
        m_eindeutig = true;
        for (int i = 0; m_eindeutig && i < m_lastNames.size(); ++i)
            for (int j = i + 1; m_eindeutig && j < m_lastNames.size(); ++j)
                m_eindeutig = m_lastNames[i].compare(m_lastNames[j], Qt::CaseInsensitive) != 0;
        m_eindeutigFuer = m_layoutId;
    }
    return m_eindeutig;
}

int QuerySlot::fieldIndex(const QString& name) const
{
    const int n = int(m_names.size());
    const int k = m_naechsteSpalte;
    // Names are compared without regard to case; the same text (nearly always) is seen first, at no cost.
    auto gleich = [&](int i) { return m_names[i] == name || m_names[i].compare(name, Qt::CaseInsensitive) == 0; };
    if (k < n && gleich(k) && namenEindeutig()) {
        m_naechsteSpalte = k + 1;
        return k;
    }
    for (int i = 0; i < n; ++i)
        if (gleich(i)) {
            m_naechsteSpalte = i + 1;
            return i;
        }
    return -1;
}

QVariant QuerySlot::fieldValue(int i) const
{
    const SqlZelle* z = cell(i);
    return z ? z->alsVariant() : QVariant();
}

QVariant SqlZelle::alsVariant() const
{
    switch (typ) {
    case Ganz:
        return QVariant(qlonglong(ganz));
    case Real:
        return QVariant(real);
    case Text:
        return QVariant(text);
    case Blob:
        return QVariant(bytes);
    case Gesetzt:
        return gesetzt;
    default:
        return QVariant();
    }
}

void QuerySlot::neueZeile()
{
    const size_t nc = size_t(m_names.size());
    const size_t ab = size_t(m_rowCount) * nc;
    if (m_cells.size() < ab + nc) m_cells.resize(ab + nc);
    for (size_t i = 0; i < nc; ++i)
        m_cells[ab + i].typ = SqlZelle::Null;
    ++m_rowCount;
}

bool QuerySlot::requery(const QString& sql)
{
    if (vorAenderung) vorAenderung();
    m_sql = sql;
    open();
    return true;
}

void QuerySlot::append()
{
    ganzLesen();
    if (vorAenderung) vorAenderung();
    // The rows appended before are written already: they make room for this one.
    m_rowCount -= m_angehaengt;
    m_angehaengt = 1;
    neueZeile();
    m_pos = m_rowCount - 1;
    m_bof = m_eof = false;
    m_edit = Edit::Append;
    m_changed.assign(size_t(m_names.size()), false);
}

void QuerySlot::edit()
{
    ganzLesen();
    if (vorAenderung) vorAenderung();
    if (!hasRow()) throw SqlError(QStringLiteral("Kein aktueller Datensatz"));
    m_edit = Edit::Edit;
    m_editKey = fieldValue(fieldIndex(QStringLiteral("hrowID")));
    m_changed.assign(size_t(m_names.size()), false);
}

bool QuerySlot::setFieldValue(int i, const QVariant& v)
{
    return setFieldValue(i, QVariant(v));
}

bool QuerySlot::setFieldValue(int i, QVariant&& v)
{
    if (vorAenderung) vorAenderung();
    if (m_edit == Edit::None || !hasRow() || i < 0 || i >= m_names.size()) return false;
    SqlZelle& z = zelle(m_pos, i);
    z.typ = SqlZelle::Gesetzt;
    z.gesetzt = std::move(v);
    m_changed[size_t(i)] = true;
    return true;
}

bool QuerySlot::setFieldText(int i, const QString& t)
{
    if (vorAenderung) vorAenderung();
    if (m_edit == Edit::None || !hasRow() || i < 0 || i >= m_names.size()) return false;
    SqlZelle& z = zelle(m_pos, i);
    z.typ = SqlZelle::Text;
    z.text = t;
    m_changed[size_t(i)] = true;
    return true;
}

bool QuerySlot::setFieldValue(const QString& name, const QVariant& v)
{
    return setFieldValue(fieldIndex(name), v);
}

void QuerySlot::post(const QString& table)
{
    if (vorAenderung) vorAenderung();
    if (m_edit == Edit::None || !hasRow()) throw SqlError(QStringLiteral("Kein Datensatz zum Speichern"));
    const int idCol = m_idCol;
    const int nc = int(m_names.size());
    const bool geaendert = std::find(m_changed.begin(), m_changed.end(), true) != m_changed.end();
    if (m_edit == Edit::Edit) {
        if (idCol < 0 || zelle(m_pos, idCol).typ == SqlZelle::Null)
            throw SqlError(QStringLiteral("Datensatz ohne hrowID"));
        if (!geaendert) {
            m_edit = Edit::None;
            m_rowsAffected = 0;
            return;
        }
    }
    // The statement text of the last post is kept: rows written one after the other with the same columns
    // (every save of a QSO) reuse it. The columns are those of the result's layout that were set.
    if (m_postEdit != m_edit || m_postTabelle != table || m_postLayout != m_layoutId || m_postChanged != m_changed) {
        QStringList cols;
        for (int i = 0; i < nc; ++i)
            if (m_changed[size_t(i)]) cols << m_names[i];
        QString sql;
        if (m_edit == Edit::Append) {
            if (cols.isEmpty())
                sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
            else {
                QStringList marks;
                for (int i = 0; i < cols.size(); ++i)
                    marks << QStringLiteral("?");
                sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(table, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
            }
        } else {
            // The row is written only where one of its columns differs from the value given (compared byte for
            // byte, whatever collation the column declares; the column's affinity converts the value as a write
            // would): a row that already holds every value is left as it is, and a transaction that writes
            // nothing else then commits without touching the disk.
            QStringList sets, anders;
            for (qsizetype i = 0; i < cols.size(); ++i) {
                sets << QStringLiteral("%1=?%2").arg(cols[i]).arg(i + 1);
                anders << QStringLiteral("%1 COLLATE BINARY IS NOT ?%2").arg(cols[i]).arg(i + 1);
            }
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE hrowID=?%3 AND (%4)")
                      .arg(table, sets.join(QLatin1Char(',')))
                      .arg(cols.size() + 1)
                      .arg(anders.join(QStringLiteral(" OR ")));
        }
        m_postEdit = m_edit;
        m_postTabelle = table;
        m_postLayout = m_layoutId;
        m_postChanged = m_changed;
        m_postSql = sql;
        m_postSchema = ~quint64(0);
    }
    // Whole-number texts go over as numbers into the columns that keep them as numbers; only while this
    // connection holds the write lock, so that no other one can change the table's layout meanwhile.
    const bool zahlen = m_con->haeltSchreibsperre();
    if (zahlen && m_postSchema != SqlConnection::schemaStand()) {
        QStringList cols;
        for (int i = 0; i < nc; ++i)
            if (m_changed[size_t(i)]) cols << m_names[i];
        m_postZahl = m_con->zahlSpalten(table, cols);
        m_postSchema = SqlConnection::schemaStand();
    }
    sqlite3_stmt* st = m_con->prepare(m_postSql);
    // The values are bound from the row's cells, which stay as they are until the statement is reset; the texts
    // go over through the slot's buffer, reserved first for all of them.
    size_t raum = m_edit == Edit::Edit ? bindeRaum(m_editKey) : 0;
    for (int i = 0; i < nc; ++i)
        if (m_changed[size_t(i)]) raum += bindeRaum(zelle(m_pos, i));
    m_bindPuffer.clear();
    m_bindPuffer.reserve(raum);
    int k = 0;
    for (int i = 0; i < nc; ++i)
        if (m_changed[size_t(i)]) {
            bindeZelle(st, k + 1, zelle(m_pos, i), &m_bindPuffer, zahlen && m_postZahl[size_t(k)]);
            ++k;
        }
    if (m_edit == Edit::Edit) bindValue(st, ++k, m_editKey, &m_bindPuffer);
    const int rc = sqlite3_step(st);
    const QString err = rc == SQLITE_DONE || rc == SQLITE_ROW ? QString() : lastError(m_con->handle());
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (!err.isEmpty()) {
        if (m_edit == Edit::Append) {
            // The rows behind it move up one place; the freed cells stay for reuse.
            const auto n = qsizetype(nc);
            const auto ab = m_cells.begin() + qsizetype(m_pos) * n;
            std::rotate(ab, ab + n, m_cells.begin() + qsizetype(m_rowCount) * n);
            --m_rowCount;
            m_angehaengt = 0;
            m_pos = m_rowCount == 0 ? -1 : qMin(m_pos, m_rowCount - 1);
        }
        m_edit = Edit::None;
        throw SqlError(err, rc);
    }
    m_rowsAffected = m_con->changes();
    if (m_edit == Edit::Edit && m_rowsAffected == 0) {
        // Nothing written: the row already holds the values, or it is gone.
        sqlite3_stmt* da = m_con->prepare(QStringLiteral("SELECT 1 FROM %1 WHERE hrowID=?").arg(table));
        bindValue(da, 1, m_editKey);
        const int drc = sqlite3_step(da);
        const QString derr = drc == SQLITE_DONE || drc == SQLITE_ROW ? QString() : lastError(m_con->handle());
        sqlite3_reset(da);
        if (!derr.isEmpty()) {
            m_edit = Edit::None;
            throw SqlError(derr, drc);
        }
        if (drc == SQLITE_ROW) m_rowsAffected = 1;
    }
    if (m_edit == Edit::Append && idCol >= 0) {
        SqlZelle& z = zelle(m_pos, idCol);
        z.typ = SqlZelle::Ganz;
        z.ganz = m_con->lastInsertRowId();
    }
    m_edit = Edit::None;
}
