// The keyset data set of the browse displays.
#include "browse/BrowDataSet.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <sqlite3.h>

namespace {

QVariant spaltenWert(sqlite3_stmt* st, int c)
{
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(st, c)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, c));
    case SQLITE_TEXT:
        return QVariant(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, c)), sqlite3_column_bytes(st, c)));
    default:
        return QVariant();
    }
}

void binde(sqlite3_stmt* st, int i, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(st, i);
    } else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::UInt ||
               v.typeId() == QMetaType::ULongLong) {
        sqlite3_bind_int64(st, i, v.toLongLong());
    } else if (v.typeId() == QMetaType::Double) {
        sqlite3_bind_double(st, i, v.toDouble());
    } else if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob64(st, i, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
    } else {
        const QByteArray u = v.toString().toUtf8();
        sqlite3_bind_text64(st, i, u.constData(), sqlite3_uint64(u.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
}

// Runs a prepared statement to its end; raises SqlError on a failure.
template <class F> void jedeZeile(SqlConnection& con, sqlite3_stmt* st, F&& f)
{
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        f(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) throw SqlError(QString::fromUtf8(sqlite3_errmsg(con.handle())));
}

} // namespace

QVariant TBrowZeilenZugriff::wert(const QString& feld) const
{
    return wert(m_ds.feldIndex(feld));
}

QVariant TBrowZeilenZugriff::wert(int i) const
{
    return m_ds.wertVon(m_z, i);
}

void TBrowDataSet::setConnection(SqlConnectionPtr con)
{
    Close();
    m_con = std::move(con);
}

bool TBrowDataSet::Open(const QString& table, const QString& keyExpr, const QString& autokeyName,
                        const QString& indexName, const QString& filter, const std::vector<QVariant>& filterWerte)
{
    Close();
    m_fehler.clear();
    m_table = table;
    m_keyExpr = keyExpr;
    m_autokey = autokeyName;
    m_index = indexName;
    m_filter = filter.trimmed();
    m_filterWerte = filterWerte;
    if (!m_con || !m_con->isOpen()) {
        m_fehler = QStringLiteral("no connection");
        return false;
    }
    if (!keysetSpalten(keyExpr, autokeyName, m_spalten)) {
        // A key that is no list of columns is shown in the order of the row ids.
        m_spalten = {TKeysetSpalte{QStringLiteral("hrowID"), false}};
        m_index.clear();
    }
    try {
        keysetLesen();
        // The column names of the table, in its order; with a choice of columns those of them the table has.
        QStringList tabelle;
        sqlite3_stmt* st = m_con->prepare(QStringLiteral("SELECT * FROM ") + m_table + QStringLiteral(" LIMIT 0;"));
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            tabelle << QString::fromUtf8(sqlite3_column_name(st, c));
        sqlite3_reset(st);
        m_namen.clear();
        m_namenIndex.clear();
        m_feldGefragt.clear();
        if (m_auswahl.isEmpty()) {
            m_namen = tabelle;
            m_spaltenListe = QStringLiteral("*");
        } else {
            m_namen << QStringLiteral("hrowID");
            for (const QString& f : m_auswahl)
                for (const QString& t : tabelle)
                    if (t.compare(f, Qt::CaseInsensitive) == 0 && !m_namen.contains(t, Qt::CaseInsensitive))
                        m_namen << t;
            m_spaltenListe = m_namen.join(QLatin1Char(','));
        }
        for (int c = 0; c < m_namen.size(); ++c)
            m_namenIndex.insert(m_namen[c].toUpper(), c);
        holenBestimmen();
        m_findTeile = -1;
    } catch (const SqlError& e) {
        m_fehler = e.message;
        m_anzahl = 0;
        m_stuecke.clear();
        return false;
    }
    m_open = true;
    setzeCursor(m_anzahl == 0 ? -1 : 0);
    gemeldet(true);
    return true;
}

void TBrowDataSet::Close()
{
    m_open = false;
    m_anzahl = 0;
    m_maxId = -1;
    m_stuecke.clear();
    m_idPos.clear();
    m_idPosGueltig = false;
    m_bloecke.clear();
    m_lru.clear();
    m_pos = -1;
    m_eof = m_bof = true;
}

qint64 TBrowDataSet::anzahlLesen(qint64& maxId) const
{
    qint64 n = 0;
    maxId = -1;
    const auto lesen = [&](sqlite3_stmt* s) {
        n = sqlite3_column_int64(s, 0);
        if (sqlite3_column_type(s, 1) != SQLITE_NULL) maxId = sqlite3_column_int64(s, 1);
    };
    if (m_filter.isEmpty()) {
        // Without a condition the count goes by the pages of the smallest index, the highest id is one seek.
        jedeZeile(*m_con, m_con->prepare(QStringLiteral("SELECT count(*) FROM ") + m_table + QLatin1Char(';')),
                  [&](sqlite3_stmt* s) { n = sqlite3_column_int64(s, 0); });
        jedeZeile(*m_con, m_con->prepare(QStringLiteral("SELECT max(hrowID) FROM ") + m_table + QLatin1Char(';')),
                  [&](sqlite3_stmt* s) {
                      if (sqlite3_column_type(s, 0) != SQLITE_NULL) maxId = sqlite3_column_int64(s, 0);
                  });
        return n;
    }
    sqlite3_stmt* st = m_con->prepare(QStringLiteral("SELECT count(*), max(hrowID) FROM ") + m_table +
                                      QStringLiteral(" WHERE ") + m_filter + QLatin1Char(';'));
    for (size_t i = 0; i < m_filterWerte.size(); ++i)
        binde(st, int(i) + 1, m_filterWerte[i]);
    jedeZeile(*m_con, st, lesen);
    return n;
}

void TBrowDataSet::keysetLesen()
{
    m_anzahl = 0;
    m_maxId = -1;
    m_stuecke.clear();
    m_idPos.clear();
    m_idPosGueltig = false;
    m_alleGehalten = false;
    m_zaehlungen = 0;
    m_bloecke.clear();
    m_lru.clear();
    ++m_keysetsGelesen;
    qint64 maxId = -1;
    const qint64 n = anzahlLesen(maxId);
    m_anzahl = qBound(qint64(0), n, qint64(std::numeric_limits<int>::max()));
    m_maxId = maxId;
}

sqlite3_stmt* TBrowDataSet::mitIndex(const QString& vor, const QString& nach) const
{
    if (m_index.isEmpty()) return m_con->prepare(vor + nach);
    try {
        return m_con->prepare(vor + QStringLiteral(" INDEXED BY ") + m_index + nach);
    } catch (const SqlError&) {
        // The key's index is missing: the same order without it.
        return m_con->prepare(vor + nach);
    }
}

const std::vector<qint64>* TBrowDataSet::stueckMit(int p) const
{
    auto it = m_stuecke.upper_bound(p);
    if (it == m_stuecke.begin()) return nullptr;
    --it;
    return p - it->first < int(it->second.size()) ? &it->second : nullptr;
}

qint64 TBrowDataSet::idAt(int p) const
{
    if (!m_open || p < 0 || p >= RecordCount()) return -1;
    if (!stueckMit(p)) {
        try {
            stueckHolen(p);
        } catch (const SqlError& e) {
            m_fehler = e.message;
            return -1;
        }
    }
    auto it = m_stuecke.upper_bound(p);
    if (it == m_stuecke.begin()) return -1;
    --it;
    const size_t i = size_t(p - it->first);
    return i < it->second.size() ? it->second[i] : -1;
}

void TBrowDataSet::halten(int ab, std::vector<qint64> ids) const
{
    if (m_idPosGueltig)
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] >= 0) m_idPos.insert(ids[i], ab + int(i));
    m_stuecke[ab] = std::move(ids);
}

int TBrowDataSet::gehalten(qint64 id) const
{
    if (!m_idPosGueltig) {
        m_idPos.clear();
        for (const auto& [ab, ids] : m_stuecke)
            for (size_t i = 0; i < ids.size(); ++i)
                if (ids[i] >= 0) m_idPos.insert(ids[i], ab + int(i));
        m_idPosGueltig = true;
    }
    return m_idPos.value(id, -1);
}

bool TBrowDataSet::schluessel(qint64 id, bool imFilter, std::vector<QVariant>& werte) const
{
    werte.clear();
    QStringList namen;
    for (const TKeysetSpalte& sp : m_spalten)
        namen << sp.name;
    const bool filter = imFilter && !m_filter.isEmpty();
    sqlite3_stmt* st = m_con->prepare(QStringLiteral("SELECT ") + namen.join(QLatin1Char(',')) +
                                      QStringLiteral(" FROM ") + m_table + QStringLiteral(" WHERE ") +
                                      (filter ? QLatin1Char('(') + m_filter + QStringLiteral(") AND ") : QString()) +
                                      QStringLiteral("hrowID = ?;"));
    int i = 1;
    if (filter)
        for (const QVariant& v : m_filterWerte)
            binde(st, i++, v);
    sqlite3_bind_int64(st, i, id);
    jedeZeile(*m_con, st, [&](sqlite3_stmt* s) {
        for (int c = 0; c < int(namen.size()); ++c)
            werte.push_back(spaltenWert(s, c));
    });
    return !werte.empty();
}

bool TBrowDataSet::suchbar(const std::vector<QVariant>& werte, bool vorwaerts) const
{
    // One row-value comparison in one direction. Descending in the fetch only in the order of the row ids: a
    // NULL in a key column would follow the row there, and to know there is none takes a pass over the keyset
    // that costs more than the offset walks it would spare.
    const size_t n = std::min(m_spalten.size(), werte.size());
    if (n == 0) return false;
    const bool ab = m_spalten[0].desc == vorwaerts;
    for (size_t i = 0; i < n; ++i)
        if ((m_spalten[i].desc == vorwaerts) != ab || werte[i].isNull()) return false;
    return !ab || m_spalten.size() == 1;
}

QString TBrowDataSet::bedingung(const std::vector<QVariant>& werte, bool vorwaerts, bool mitGleich,
                                std::vector<QVariant>& gebunden) const
{
    return keysetBedingung(m_spalten, werte, vorwaerts, mitGleich, suchbar(werte, vorwaerts), gebunden);
}

std::vector<qint64> TBrowDataSet::idsLesen(const QString& cond, const std::vector<QVariant>& gebunden, bool vorwaerts,
                                           int ueber, int n) const
{
    QString wo = m_filter.isEmpty() ? QString() : QLatin1Char('(') + m_filter + QLatin1Char(')');
    if (!cond.isEmpty()) wo += (wo.isEmpty() ? QString() : QStringLiteral(" AND ")) + cond;
    sqlite3_stmt* st =
        mitIndex(QStringLiteral("SELECT hrowID FROM ") + m_table,
                 (wo.isEmpty() ? QString() : QStringLiteral(" WHERE ") + wo) + QStringLiteral(" ORDER BY ") +
                     keysetOrder(m_spalten, vorwaerts) + QStringLiteral(" LIMIT ? OFFSET ?;"));
    int i = 1;
    for (const QVariant& v : m_filterWerte)
        binde(st, i++, v);
    for (const QVariant& v : gebunden)
        binde(st, i++, v);
    sqlite3_bind_int(st, i++, n);
    sqlite3_bind_int(st, i, ueber);
    std::vector<qint64> ids;
    ids.reserve(size_t(n));
    jedeZeile(*m_con, st, [&](sqlite3_stmt* s) { ids.push_back(sqlite3_column_int64(s, 0)); });
    m_idsGelesen += qint64(ids.size());
    return ids;
}

void TBrowDataSet::stueckHolen(int p) const
{
    const int n = RecordCount();
    // The gap between the held pieces around p, and the piece of it to read: p's piece of kStueck places.
    int lueckeAb = 0, lueckeBis = n;
    const auto nach = m_stuecke.upper_bound(p);
    qint64 vorId = -1, nachId = -1;
    if (nach != m_stuecke.end()) {
        lueckeBis = std::min(n, nach->first);
        nachId = nach->second.empty() ? -1 : nach->second.front();
    }
    if (nach != m_stuecke.begin()) {
        const auto vor = std::prev(nach);
        lueckeAb = vor->first + int(vor->second.size());
        vorId = vor->second.empty() ? -1 : vor->second.back();
    }
    const int ab = std::max(lueckeAb, p / kStueck * kStueck);
    const int bis = std::min(lueckeBis, ab + kStueck);
    const int len = bis - ab;
    if (len <= 0) return;
    // The ways to it and the places each skips: from the first or the last row by offset, or by the key values
    // of the edge row of the held piece before or after (a seek into the key's index, then an offset).
    enum Weg { vomAnfang, vomEnde, nachVorigem, vorNaechstem };
    std::vector<std::pair<qint64, Weg>> wege{{ab, vomAnfang}, {qint64(n) - bis, vomEnde}};
    constexpr qint64 kSuche = 16; // a seek costs about as much as skipping a few places
    if (vorId >= 0) wege.push_back({ab - lueckeAb + kSuche, nachVorigem});
    if (nachId >= 0) wege.push_back({lueckeBis - bis + kSuche, vorNaechstem});
    std::stable_sort(wege.begin(), wege.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<qint64> ids;
    bool vorwaerts = true;
    for (const auto& [kosten, weg] : wege) {
        if (weg == vomAnfang || weg == vomEnde) {
            vorwaerts = weg == vomAnfang;
            ids = idsLesen(QString(), {}, vorwaerts, vorwaerts ? ab : n - bis, len);
            break;
        }
        vorwaerts = weg == nachVorigem;
        std::vector<QVariant> werte;
        if (!schluessel(vorwaerts ? vorId : nachId, false, werte) || !suchbar(werte, vorwaerts)) continue;
        std::vector<QVariant> gebunden;
        const QString cond = bedingung(werte, vorwaerts, false, gebunden);
        ids = idsLesen(cond, gebunden, vorwaerts, vorwaerts ? ab - lueckeAb : lueckeBis - bis, len);
        break;
    }
    // Rows deleted since the count leave places without a row (-1).
    ids.resize(size_t(len), -1);
    if (!vorwaerts) std::reverse(ids.begin(), ids.end());
    halten(ab, std::move(ids));
}

void TBrowDataSet::alleHalten() const
{
    const int n = RecordCount();
    std::vector<qint64> alle = idsLesen(QString(), {}, true, 0, n);
    // Rows deleted since the count leave places without a row (-1) at the end.
    alle.resize(size_t(n), -1);
    m_stuecke.clear();
    m_idPos.clear();
    m_idPosGueltig = false;
    for (int ab = 0; ab < n; ab += kStueck)
        m_stuecke.emplace(ab, std::vector<qint64>(alle.begin() + ab, alle.begin() + std::min(n, ab + kStueck)));
    m_alleGehalten = true;
}

qint64 TBrowDataSet::zaehleVor(const std::vector<QVariant>& werte, qint64 bis, qint64 anzahl) const
{
    const auto zaehlen = [&](const QString& cond, const std::vector<QVariant>& gebunden) {
        sqlite3_stmt* st =
            mitIndex(QStringLiteral("SELECT count(*) FROM ") + m_table,
                     QStringLiteral(" WHERE ") +
                         (m_filter.isEmpty() ? QString() : QLatin1Char('(') + m_filter + QStringLiteral(") AND ")) +
                         (bis >= 0 ? QStringLiteral("hrowID <= ? AND ") : QString()) + cond + QLatin1Char(';'));
        int i = 1;
        for (const QVariant& v : m_filterWerte)
            binde(st, i++, v);
        if (bis >= 0) sqlite3_bind_int64(st, i++, bis);
        for (const QVariant& v : gebunden)
            binde(st, i++, v);
        qint64 c = 0;
        jedeZeile(*m_con, st, [&](sqlite3_stmt* s) { c = sqlite3_column_int64(s, 0); });
        return c;
    };
    if (!suchbar(werte, true)) {
        std::vector<QVariant> gebunden;
        const QString cond = bedingung(werte, false, false, gebunden);
        return zaehlen(cond, gebunden);
    }
    // An ascending key: the rows at and after the values are those after the first column's value (a plain range
    // of the key's index, counted without comparing each row) and those with that value at and after the others.
    const QString erste = m_spalten.front().name;
    qint64 c = zaehlen(erste + QStringLiteral(" > ?"), {werte.front()});
    if (werte.size() > 1) {
        const std::vector<TKeysetSpalte> rest(m_spalten.begin() + 1, m_spalten.end());
        std::vector<QVariant> gebunden;
        const QString cond =
            keysetBedingung(rest, std::vector<QVariant>(werte.begin() + 1, werte.end()), true, true, true, gebunden);
        gebunden.insert(gebunden.begin(), werte.front());
        c += zaehlen(erste + QStringLiteral(" = ? AND ") + cond, gebunden);
    } else {
        c += zaehlen(erste + QStringLiteral(" = ?"), {werte.front()});
    }
    return anzahl - c;
}

int TBrowDataSet::indexOf(qint64 id) const
{
    if (!m_open || id < 0 || m_anzahl == 0) return -1;
    if (const int p = gehalten(id); p >= 0) return p;
    if (m_alleGehalten) return -1;
    try {
        std::vector<QVariant> werte;
        if (!schluessel(id, true, werte)) return -1;
        if (m_zaehlungen > 0) {
            // Places asked for again and again (a search typed letter by letter, a walk by row ids): one ordered
            // read of every id costs about as much as a few counts, and answers every later question from memory.
            alleHalten();
            return gehalten(id);
        }
        ++m_zaehlungen;
        const qint64 p = zaehleVor(werte, -1, m_anzahl);
        // A row stored by another writer since the count has no place in this keyset until Refresh.
        if (p < 0 || p >= m_anzahl) return -1;
        if (stueckMit(int(p))) return int(p);
        // The row's piece starts at the row: one seek from its key values.
        const auto nach = m_stuecke.upper_bound(int(p));
        const int len = int(std::min<qint64>(kStueck, (nach == m_stuecke.end() ? m_anzahl : nach->first) - p));
        if (!suchbar(werte, true)) {
            stueckHolen(int(p));
            return int(p);
        }
        std::vector<QVariant> gebunden;
        const QString cond = bedingung(werte, true, true, gebunden);
        std::vector<qint64> ids = idsLesen(cond, gebunden, true, 0, len);
        ids.resize(size_t(len), -1);
        halten(int(p), std::move(ids));
        return int(p);
    } catch (const SqlError& e) {
        m_fehler = e.message;
        return -1;
    }
}

int TBrowDataSet::feldIndex(const QString& name) const
{
    // The names asked for are few (the columns shown): each is looked up once as it is spelt.
    if (const auto it = m_feldGefragt.constFind(name); it != m_feldGefragt.cend()) return *it;
    const int i = name.compare(QLatin1String("hrowID"), Qt::CaseInsensitive) == 0
                      ? m_namenIndex.value(QStringLiteral("HROWID"), 0)
                      : m_namenIndex.value(name.toUpper(), -1);
    if (m_feldGefragt.size() >= 256) m_feldGefragt.clear();
    m_feldGefragt.insert(name, i);
    return i;
}

void TBrowDataSet::gemeldet(bool reset)
{
    if (m_disabled > 0) {
        (reset ? m_wartetReset : m_wartetChange) = true;
        return;
    }
    if (reset) {
        if (OnReset) OnReset();
    } else if (OnDataChange) {
        OnDataChange();
    }
}

void TBrowDataSet::EnableControls()
{
    if (m_disabled > 0) --m_disabled;
    if (m_disabled > 0) return;
    const bool reset = m_wartetReset, change = m_wartetChange;
    m_wartetReset = m_wartetChange = false;
    if (reset) gemeldet(true);
    if (change || reset) gemeldet(false);
}

void TBrowDataSet::setzeCursor(int p)
{
    const int n = RecordCount();
    m_pos = n == 0 ? -1 : qBound(0, p, n - 1);
    m_bof = n == 0 || p <= 0;
    m_eof = n == 0 || p >= n;
}

void TBrowDataSet::First()
{
    setzeCursor(0);
    gemeldet(false);
}

void TBrowDataSet::Last()
{
    const int n = RecordCount();
    setzeCursor(n - 1);
    m_eof = n == 0;
    gemeldet(false);
}

void TBrowDataSet::Next()
{
    if (m_pos + 1 < RecordCount()) {
        ++m_pos;
        m_bof = false;
    } else {
        m_eof = true;
    }
    gemeldet(false);
}

void TBrowDataSet::Prior()
{
    if (m_pos > 0) {
        --m_pos;
        m_eof = false;
    } else {
        m_bof = true;
    }
    gemeldet(false);
}

int TBrowDataSet::MoveBy(int n)
{
    if (IsEmpty()) return 0;
    const int alt = m_pos;
    const qint64 ziel = qint64(m_pos) + n;
    m_pos = int(qBound(qint64(0), ziel, qint64(RecordCount() - 1)));
    m_eof = ziel >= RecordCount();
    m_bof = ziel < 0;
    gemeldet(false);
    return m_pos - alt;
}

void TBrowDataSet::setPos(int p)
{
    if (IsEmpty()) return;
    m_pos = qBound(0, p, RecordCount() - 1);
    m_eof = m_bof = false;
    gemeldet(false);
}

bool TBrowDataSet::Locate(qint64 id)
{
    const int p = indexOf(id);
    if (p < 0) return false;
    setPos(p);
    return true;
}

bool TBrowDataSet::FindNearest(const QStringList& teile)
{
    if (IsEmpty()) return false;
    std::vector<QVariant> werte;
    for (const QString& t : teile) {
        if (werte.size() + 1 >= m_spalten.size()) break; // hrowID is not searched by value
        werte.push_back(t);
    }
    if (werte.empty()) {
        First();
        return true;
    }
    std::vector<QVariant> gebunden;
    const QString cond = keysetBedingung(m_spalten, werte, true, true, false, gebunden);
    if (m_findTeile != int(werte.size())) {
        // The statement depends only on the number of values compared (text values are never NULL).
        m_findTeile = int(werte.size());
        m_findSql = QStringLiteral("SELECT hrowID FROM ") + m_table +
                    (m_index.isEmpty() ? QString() : QStringLiteral(" INDEXED BY ") + m_index) +
                    QStringLiteral(" WHERE ") +
                    (m_filter.isEmpty() ? cond : QLatin1Char('(') + m_filter + QStringLiteral(") AND ") + cond) +
                    QStringLiteral(" ORDER BY ") + keysetOrder(m_spalten, true) + QStringLiteral(" LIMIT 1;");
    }
    qint64 id = -1;
    try {
        sqlite3_stmt* st = m_con->prepare(m_findSql);
        int i = 1;
        for (const QVariant& v : m_filterWerte)
            binde(st, i++, v);
        for (const QVariant& v : gebunden)
            binde(st, i++, v);
        jedeZeile(*m_con, st, [&](sqlite3_stmt* s) { id = sqlite3_column_int64(s, 0); });
    } catch (const SqlError& e) {
        m_fehler = e.message;
        return false;
    }
    if (id < 0 || !Locate(id)) Last();
    return true;
}

void TBrowDataSet::Refresh()
{
    if (!m_open) return;
    const qint64 alt = Bookmark();
    const int altPos = m_pos;
    try {
        keysetLesen();
    } catch (const SqlError& e) {
        m_fehler = e.message;
        m_anzahl = 0;
        m_maxId = -1;
    }
    const int p = alt >= 0 ? indexOf(alt) : -1;
    setzeCursor(p >= 0 ? p : altPos);
    gemeldet(true);
}

bool TBrowDataSet::neueZeilenEinfuegen()
{
    if (!m_open) return false;
    const QString order = QStringLiteral(" ORDER BY ") + keysetOrder(m_spalten, true);
    const QString filter = m_filter.isEmpty() ? QString() : QLatin1Char('(') + m_filter + QStringLiteral(") AND ");
    QStringList spalten;
    for (const TKeysetSpalte& sp : m_spalten)
        spalten << sp.name;
    const qint64 alteGrenze = m_maxId, alteAnzahl = m_anzahl;
    // The new rows with their key values, in key order: rows that meet the same old row go in one after the other.
    std::vector<std::vector<QVariant>> neue;
    // For each new row the old rows before it.
    std::vector<qint64> davor;
    try {
        sqlite3_stmt* st = m_con->prepare(QStringLiteral("SELECT ") + spalten.join(QLatin1Char(',')) +
                                          QStringLiteral(" FROM ") + m_table + QStringLiteral(" WHERE ") + filter +
                                          QStringLiteral("hrowID > ?") + order + QLatin1Char(';'));
        int i = 1;
        for (const QVariant& v : m_filterWerte)
            binde(st, i++, v);
        sqlite3_bind_int64(st, i, alteGrenze);
        jedeZeile(*m_con, st, [&](sqlite3_stmt* s) {
            std::vector<QVariant> w;
            for (int c = 0; c < int(spalten.size()); ++c)
                w.push_back(spaltenWert(s, c));
            neue.push_back(std::move(w));
        });
        if (neue.empty()) return true;
        // The old rows must be those counted: a row changed into the selection or out of it, or deleted, since
        // (another writer) leaves no sound places.
        qint64 maxId = -1;
        if (anzahlLesen(maxId) != alteAnzahl + qint64(neue.size())) return false;
        // The old row each new one stands before: the first row after it in the order among the rows the keyset
        // was read with; its place is held or counted.
        for (const std::vector<QVariant>& w : neue) {
            std::vector<QVariant> gebunden;
            const QString cond = keysetBedingung(m_spalten, w, true, false, false, gebunden);
            sqlite3_stmt* nach = mitIndex(QStringLiteral("SELECT ") + spalten.join(QLatin1Char(',')) +
                                              QStringLiteral(" FROM ") + m_table,
                                          QStringLiteral(" WHERE ") + filter + QStringLiteral("hrowID <= ? AND ") +
                                              cond + order + QStringLiteral(" LIMIT 1;"));
            int k = 1;
            for (const QVariant& v : m_filterWerte)
                binde(nach, k++, v);
            sqlite3_bind_int64(nach, k++, alteGrenze);
            for (const QVariant& v : gebunden)
                binde(nach, k++, v);
            std::vector<QVariant> naechste;
            jedeZeile(*m_con, nach, [&](sqlite3_stmt* s) {
                for (int c = 0; c < int(spalten.size()); ++c)
                    naechste.push_back(spaltenWert(s, c));
            });
            qint64 p = alteAnzahl;
            if (!naechste.empty()) {
                p = gehalten(naechste.back().toLongLong());
                if (p < 0) p = zaehleVor(naechste, alteGrenze, alteAnzahl);
            }
            if (p < 0 || p > alteAnzahl) return false;
            davor.push_back(p);
        }
    } catch (const SqlError& e) {
        m_fehler = e.message;
        return false;
    }
    // Each new row at its place among the old and the new ones before it: the held pieces after it move on by
    // one, the piece it ends or stands in takes it.
    const int altePos = m_pos;
    for (size_t k = 0; k < neue.size(); ++k) {
        const int p = int(davor[k]) + int(k);
        const qint64 id = neue[k].back().toLongLong();
        std::map<int, std::vector<qint64>> stuecke;
        bool genommen = false;
        for (auto& [ab, ids] : m_stuecke) {
            if (ab >= p) {
                stuecke.emplace(ab + 1, std::move(ids));
                continue;
            }
            if (p <= ab + int(ids.size())) {
                ids.insert(ids.begin() + (p - ab), id);
                genommen = true;
            }
            stuecke.emplace(ab, std::move(ids));
        }
        // Between held pieces the new row is a piece of its own: it is shown and made current next.
        if (!genommen) stuecke.emplace(p, std::vector<qint64>{id});
        m_stuecke.swap(stuecke);
        m_maxId = std::max(m_maxId, id);
        if (altePos >= 0 && davor[k] <= altePos) ++m_pos; // the cursor stays on its row
    }
    m_anzahl += qint64(neue.size());
    m_idPos.clear();
    m_idPosGueltig = false;
    m_bloecke.clear();
    m_lru.clear();
    if (m_pos < 0) setzeCursor(0);
    gemeldet(true);
    return true;
}

void TBrowDataSet::setGezeigteFelder(const QStringList& felder)
{
    if (felder == m_gezeigt) return;
    m_gezeigt = felder;
    holenBestimmen();
}

void TBrowDataSet::holenBestimmen()
{
    m_holen.assign(size_t(m_namen.size()), m_gezeigt.isEmpty() ? 1 : 0);
    if (m_gezeigt.isEmpty()) return;
    const auto holen = [&](const QString& name) {
        const int i = feldIndex(name);
        if (i >= 0 && size_t(i) < m_holen.size()) m_holen[size_t(i)] = 1;
    };
    holen(QStringLiteral("hrowID"));
    for (const TKeysetSpalte& k : m_spalten)
        holen(k.name);
    for (const QString& f : m_gezeigt)
        holen(f);
    for (int i = 0; i < m_namen.size(); ++i)
        if (m_nachgefragt.contains(m_namen[i].toUpper())) m_holen[size_t(i)] = 1;
}

int TBrowDataSet::geholteSpalten() const
{
    return int(std::count(m_holen.begin(), m_holen.end(), 1));
}

namespace {

// The statement for the rows of a block by their ids: one for every block, the ids of a shorter block are
// padded with NULL.
QString blockSql(const QStringList& spalten, const QString& tabelle)
{
    static const QString fragen = [] {
        QStringList l;
        for (int i = 0; i < TBrowDataSet::kBlock; ++i)
            l << QStringLiteral("?");
        return l.join(QLatin1Char(','));
    }();
    return QStringLiteral("SELECT ") + spalten.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + tabelle +
           QStringLiteral(" WHERE hrowID IN (") + fragen + QStringLiteral(");");
}

} // namespace

void TBrowDataSet::blockLesen(int b)
{
    const int ab = b * kBlock;
    const int n = qMin(kBlock, RecordCount() - ab);
    TBlock blk;
    blk.zeilen.resize(size_t(qMax(0, n)));
    blk.geholt = m_holen;
    if (n > 0) {
        // The columns to fetch (hrowID first), and where each goes in a row.
        QStringList spalten{QStringLiteral("hrowID")};
        std::vector<int> ziel{feldIndex(QStringLiteral("hrowID"))};
        if (ziel[0] >= m_namen.size()) ziel[0] = -1;
        for (int i = 0; i < m_namen.size(); ++i)
            if (m_holen[size_t(i)] && i != ziel[0]) {
                spalten << m_namen[i];
                ziel.push_back(i);
            }
        // The ids first: reading them may prepare other statements.
        std::vector<qint64> ids(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            ids[size_t(i)] = idAt(ab + i);
        sqlite3_stmt* st = m_con->prepare(blockSql(spalten, m_table));
        QHash<qint64, int> platz;
        for (int i = 0; i < n; ++i) {
            sqlite3_bind_int64(st, i + 1, ids[size_t(i)]);
            platz.insert(ids[size_t(i)], i);
        }
        const size_t breite = size_t(m_namen.size());
        jedeZeile(*m_con, st, [&](sqlite3_stmt* s) {
            const qint64 id = sqlite3_column_int64(s, 0);
            const int i = platz.value(id, -1);
            if (i < 0) return;
            TBrowZeile& z = blk.zeilen[size_t(i)];
            z.id = id;
            z.block = b;
            z.werte.resize(breite);
            if (ziel[0] >= 0) z.werte[size_t(ziel[0])] = QVariant(id);
            for (size_t k = 1; k < ziel.size(); ++k)
                z.werte[size_t(ziel[k])] = spaltenWert(s, int(k));
        });
    }
    ++m_bloeckeGelesen;
    m_bloecke[b] = std::move(blk);
    m_lru.push_front(b);
    while (m_lru.size() > kMaxBloecke) {
        m_bloecke.erase(m_lru.back());
        m_lru.pop_back();
    }
}

void TBrowDataSet::nachholen(int b, int i)
{
    const auto it = m_bloecke.find(b);
    if (it == m_bloecke.end() || size_t(i) >= m_holen.size()) return;
    TBlock& blk = it->second;
    // From now on every block comes with this column.
    if (!m_holen[size_t(i)]) {
        m_holen[size_t(i)] = 1;
        m_nachgefragt.insert(m_namen[i].toUpper());
    }
    QStringList spalten{QStringLiteral("hrowID")};
    std::vector<int> ziel{-1};
    for (size_t k = 0; k < m_holen.size(); ++k)
        if (m_holen[k] && !blk.geholt[k]) {
            spalten << m_namen[int(k)];
            ziel.push_back(int(k));
        }
    try {
        sqlite3_stmt* st = m_con->prepare(blockSql(spalten, m_table));
        QHash<qint64, int> platz;
        int n = 0;
        for (size_t k = 0; k < blk.zeilen.size(); ++k)
            if (blk.zeilen[k].id >= 0) {
                sqlite3_bind_int64(st, ++n, blk.zeilen[k].id);
                platz.insert(blk.zeilen[k].id, int(k));
            }
        while (n < kBlock)
            sqlite3_bind_null(st, ++n);
        jedeZeile(*m_con, st, [&](sqlite3_stmt* s) {
            const int z = platz.value(sqlite3_column_int64(s, 0), -1);
            if (z < 0) return;
            std::vector<QVariant>& werte = blk.zeilen[size_t(z)].werte;
            for (size_t k = 1; k < ziel.size(); ++k)
                werte[size_t(ziel[k])] = spaltenWert(s, int(k));
        });
    } catch (const SqlError& e) {
        m_fehler = e.message;
        return;
    }
    for (size_t k = 1; k < ziel.size(); ++k)
        blk.geholt[size_t(ziel[k])] = 1;
}

QVariant TBrowDataSet::wertVon(const TBrowZeile& z, int i) const
{
    if (i < 0 || size_t(i) >= z.werte.size()) return QVariant();
    if (z.block >= 0) {
        // Rows of a block belong to the data set: a column their block lacks is fetched into them.
        const auto it = m_bloecke.find(z.block);
        if (it != m_bloecke.end() && size_t(i) < it->second.geholt.size() && !it->second.geholt[size_t(i)]) {
            const_cast<TBrowDataSet*>(this)->nachholen(z.block, i);
            // A copy of a row takes the value from the block's own row.
            const std::vector<TBrowZeile>& zeilen = it->second.zeilen;
            const std::less<const TBrowZeile*> vor;
            if (vor(&z, zeilen.data()) || !vor(&z, zeilen.data() + zeilen.size()))
                for (const TBrowZeile& r : zeilen)
                    if (r.id == z.id && size_t(i) < r.werte.size()) return r.werte[size_t(i)];
        }
    }
    return z.werte[size_t(i)];
}

const TBrowZeile* TBrowDataSet::zeile(int p)
{
    if (!m_open || p < 0 || p >= RecordCount()) return nullptr;
    const int b = p / kBlock;
    auto it = m_bloecke.find(b);
    if (it == m_bloecke.end()) {
        try {
            blockLesen(b);
        } catch (const SqlError& e) {
            m_fehler = e.message;
            return nullptr;
        }
        it = m_bloecke.find(b);
    } else if (m_lru.front() != b) {
        m_lru.remove(b);
        m_lru.push_front(b);
    }
    const TBrowZeile& z = it->second.zeilen[size_t(p - b * kBlock)];
    return z.id >= 0 ? &z : nullptr;
}

QVariant TBrowDataSet::wert(int p, const QString& feld)
{
    const TBrowZeile* z = zeile(p);
    if (!z) return QVariant();
    const int i = feldIndex(feld);
    if (i >= 0) return wertVon(*z, i);
    return OnCalcFields ? OnCalcFields(TBrowZeilenZugriff(*this, *z), feld) : QVariant();
}

bool TBrowDataSet::zeileLesen(qint64 id, TBrowZeile& z)
{
    z = TBrowZeile{};
    if (!m_open || !m_con) return false;
    try {
        sqlite3_stmt* st = m_con->prepare(QStringLiteral("SELECT ") + m_spaltenListe + QStringLiteral(" FROM ") +
                                          m_table + QStringLiteral(" WHERE hrowID = ?;"));
        sqlite3_bind_int64(st, 1, id);
        jedeZeile(*m_con, st, [&](sqlite3_stmt* s) {
            z.id = id;
            const int c = sqlite3_column_count(s);
            z.werte.resize(size_t(c));
            for (int k = 0; k < c; ++k)
                z.werte[size_t(k)] = spaltenWert(s, k);
        });
    } catch (const SqlError& e) {
        m_fehler = e.message;
        return false;
    }
    return z.id >= 0;
}

QVariant TBrowDataSet::wert(const TBrowZeile& z, const QString& feld)
{
    const int i = feldIndex(feld);
    if (i >= 0) return wertVon(z, i);
    return OnCalcFields ? OnCalcFields(TBrowZeilenZugriff(*this, z), feld) : QVariant();
}

QVariant TBrowDataSet::FieldValue(const QString& name)
{
    return wert(m_pos, name);
}
