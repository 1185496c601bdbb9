#include "logdb/ContestQSOTabelle.h"

#include "core/Cp1252.h"
#include "storage/Sqlite.h"
#include "storage/SqliteConnections.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace {

const char* const kSpalten = "SELECT Call, Mode, Datum, hrowID FROM ";

// A short text of ASCII characters only (a call, a mode, a multiplier value) is its own UTF-8: its bytes are
// written to puffer (room for platz) and their count returned, so that it is bound without a byte array made
// for it; -1 for a longer text or one with other characters.
qsizetype alsAscii(const QString& s, char* puffer, qsizetype platz)
{
    if (s.size() > platz) return -1;
    const char16_t* u = reinterpret_cast<const char16_t*>(s.constData());
    for (qsizetype n = 0; n < s.size(); ++n) {
        if (u[n] >= 0x80) return -1;
        puffer[n] = char(u[n]);
    }
    return s.size();
}

void bindeText(sqlite3_stmt* st, int i, const QString& s)
{
    // A short ASCII text from a buffer on the stack (SQLite copies it).
    char b[64];
    if (const qsizetype n = alsAscii(s, b, qsizetype(sizeof b)); n >= 0) {
        sqlite3_bind_text(st, i, b, int(n), SQLITE_TRANSIENT);
        return;
    }
    const QByteArray u = s.toUtf8();
    sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

QString text(sqlite3_stmt* st, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
}

QByteArray bild(sqlite3_stmt* st, int i)
{
    return QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
}

sqlite3_stmt* st(void* p)
{
    return static_cast<sqlite3_stmt*>(p);
}

// The values of one look-up of the duplicate rules (see ContestQSOTabelle::zeilen), bound without a copy: a
// short ASCII text from a buffer here, any other as its UTF-8 bytes kept here. The look-up lets its bindings go
// before this ends.
struct Bindung
{
    sqlite3_stmt* st = nullptr;
    static constexpr qsizetype kKurz = 64;
    std::array<std::array<char, kKurz>, 3> kurz;
    std::array<QByteArray, 3> lang;

    void text(int i, const QString& s)
    {
        Q_ASSERT(i >= 1 && i <= int(kurz.size()));
        const size_t k = size_t(i - 1);
        if (const qsizetype n = alsAscii(s, kurz[k].data(), kKurz); n >= 0) {
            sqlite3_bind_text(st, i, kurz[k].data(), int(n), SQLITE_STATIC);
            return;
        }
        lang[k] = s.toUtf8();
        sqlite3_bind_text(st, i, lang[k].constData(), int(lang[k].size()), SQLITE_STATIC);
    }
    void band(int i, uint8_t b)
    {
        Q_ASSERT(i >= 1 && i <= int(kurz.size()));
        if (b < 0x80) {
            kurz[size_t(i - 1)][0] = char(b);
            sqlite3_bind_text(st, i, kurz[size_t(i - 1)].data(), 1, SQLITE_STATIC);
            return;
        }
        // A band code is stored as its character.
        text(i, QString(QChar(cp1252::toChar(b))));
    }
};

Bindung& bindung(void* p)
{
    return *static_cast<Bindung*>(p);
}

// The rows of the value look-up made last, with what they answer for: the connection, its read lock and its
// writes then, the statement and its values. Only the first rows are kept (a check mostly reads one).
struct Gemerkt
{
    quint64 nr = 0, naechsteNr = 0;
    const SqlConnection* con = nullptr;
    quint64 epoche = 0;
    qint64 aenderungen = -1;
    QString sql;
    QStringList werte;
    std::vector<TContLog> zeilen;
    bool ende = false;
    qint64 antworten = 0;
};

Gemerkt& gemerkt()
{
    static thread_local Gemerkt g;
    return g;
}

} // namespace

ContestQSOTabelle::ContestQSOTabelle(int logNummer)
    : m_con(oSQLiteDriverListe ? oSQLiteDriverListe->connection(eTreiberTabUserContest) : SqlConnectionPtr()),
      m_tab(contestdb::tabellenName(enumContest::eContestQSO, logNummer))
{
}

ContestQSOTabelle::~ContestQSOTabelle() = default;

QString ContestQSOTabelle::suchBedingung(Suche art)
{
    switch (art) {
    case Suche::BandCallMode:
        return QStringLiteral(" WHERE (Bandcode = ?1) AND (Call = ?2) AND (Mode = ?3) "
                              "ORDER BY Bandcode, Call, Mode LIMIT 1");
    case Suche::BandAbCall:
        return QStringLiteral(" WHERE (Bandcode = ?1) AND (Call >= ?2) ORDER BY Bandcode, Call, Mode");
    case Suche::BandNachPrefix:
        return QStringLiteral(" WHERE (Bandcode = ?1) AND (instr(Call, '/') > 1) AND "
                              "(substr(Call, instr(Call, '/') + 1) >= ?2) AND "
                              "(substr(Call, instr(Call, '/') + 1) < ?3) ORDER BY Bandcode, Call, Mode");
    case Suche::CallAmTag:
        return QStringLiteral(" WHERE (Call = ?1) AND (Datum = ?2) ORDER BY Call, Datum, Zeit");
    case Suche::Call:
        return QStringLiteral(" WHERE (Call = ?1) ORDER BY Call, Datum, Zeit");
    case Suche::EinCall:
        return QStringLiteral(" WHERE (Call = ?1) ORDER BY Call LIMIT 1");
    }
    return QString();
}

bool ContestQSOTabelle::zeilen(Suche art, const std::function<void(void*)>& binde, const ZeilenFunk& f)
{
    if (!m_con) return false;
    // The whole text of each look-up, made once per table: every check of an entry asks the same few.
    struct Texte
    {
        QString tab;
        std::array<QString, kSuchen> sql;
    };
    static thread_local std::vector<Texte> texte;
    auto it = std::find_if(texte.begin(), texte.end(), [&](const Texte& t) { return t.tab == m_tab; });
    if (it == texte.end()) {
        if (texte.size() >= 16) texte.erase(texte.begin());
        texte.push_back({m_tab, {}});
        it = texte.end() - 1;
    }
    QString& sql = it->sql[size_t(art)];
    if (sql.isEmpty()) sql = QLatin1String(kSpalten) + m_tab + suchBedingung(art);
    try {
        sqlite3_stmt* s = m_con->prepare(sql);
        Bindung b;
        b.st = s;
        binde(&b);
        bool gefunden = false;
        while (!gefunden && sqlite3_step(s) == SQLITE_ROW) {
            Zeile z;
            z.call = text(s, 0);
            z.mode = text(s, 1);
            z.datum = sqlite3_column_int(s, 2);
            z.nr = sqlite3_column_int64(s, 3);
            gefunden = f(z);
        }
        sqlite3_reset(s);
        // The bound values live in b only.
        sqlite3_clear_bindings(s);
        return gefunden;
    } catch (const SqlError&) {
        return false;
    }
}

bool ContestQSOTabelle::bandCallMode(uint8_t band, const QString& call, const QString& mode, const ZeilenFunk& f)
{
    return zeilen(
        Suche::BandCallMode,
        [&](void* p) {
            bindung(p).band(1, band);
            bindung(p).text(2, call);
            bindung(p).text(3, mode);
        },
        f);
}

bool ContestQSOTabelle::bandAbCall(uint8_t band, const QString& call, const ZeilenFunk& f)
{
    return zeilen(
        Suche::BandAbCall,
        [&](void* p) {
            bindung(p).band(1, band);
            bindung(p).text(2, call);
        },
        f);
}

bool ContestQSOTabelle::bandNachPrefix(uint8_t band, const QString& von, const QString& bis, const ZeilenFunk& f)
{
    return zeilen(
        Suche::BandNachPrefix,
        [&](void* p) {
            bindung(p).band(1, band);
            bindung(p).text(2, von);
            bindung(p).text(3, bis);
        },
        f);
}

bool ContestQSOTabelle::callAmTag(const QString& call, int32_t datum, const ZeilenFunk& f)
{
    return zeilen(
        Suche::CallAmTag,
        [&](void* p) {
            bindung(p).text(1, call);
            sqlite3_bind_int(bindung(p).st, 2, datum);
        },
        f);
}

bool ContestQSOTabelle::call(const QString& call, const ZeilenFunk& f)
{
    return zeilen(
        Suche::Call, [&](void* p) { bindung(p).text(1, call); }, f);
}

bool ContestQSOTabelle::einCall(const QString& call, const ZeilenFunk& f)
{
    return zeilen(
        Suche::EinCall, [&](void* p) { bindung(p).text(1, call); }, f);
}

ContestQSOTabelle::Werte::Werte(ContestQSOTabelle& t, int key, const QList<QPair<QString, QString>>& gleich)
{
    // The order of each key of the table object, made once: its columns, then the record number. A key with a
    // column ordered downwards (or the record number alone) is none these look-ups walk: empty.
    static const std::vector<QString> ordnungen = [] {
        std::vector<QString> o;
        for (const contestdb::KeyDef& k : contestdb::schluessel(enumContest::eContestQSO)) {
            const QStringList spalten = k.spalten();
            const bool geht = std::none_of(spalten.begin(), spalten.end(),
                                           [](const QString& sp) { return sp.contains(QLatin1Char(' ')); });
            o.push_back(geht ? spalten.join(QLatin1Char(',')) + QStringLiteral(",hrowID") : QString());
        }
        return o;
    }();
    if (!t.m_con || key < 1 || key > int(ordnungen.size()) || ordnungen[size_t(key - 1)].isEmpty() ||
        gleich.isEmpty()) {
        m_fehler = true;
        return;
    }
    // The texts of the look-ups made last are kept: a check asks the same few again and again.
    struct Text
    {
        QString tab;
        int key = 0;
        QStringList spalten;
        QString sql;
    };
    static thread_local std::vector<Text> texte;
    const auto gleicheSpalten = [&](const QStringList& spalten) {
        if (spalten.size() != gleich.size()) return false;
        for (qsizetype i = 0; i < spalten.size(); ++i)
            if (spalten[i] != gleich[i].first) return false;
        return true;
    };
    const auto it = std::find_if(texte.begin(), texte.end(), [&](const Text& x) {
        return x.key == key && x.tab == t.m_tab && gleicheSpalten(x.spalten);
    });
    QString sql;
    if (it != texte.end()) {
        sql = it->sql;
    } else {
        QStringList spalten;
        spalten.reserve(gleich.size());
        for (const auto& [spalte, wert] : gleich)
            spalten << spalte;
        sql = QStringLiteral("SELECT hrowID, DatumS, Rec FROM ") + t.m_tab + QStringLiteral(" WHERE ");
        for (int i = 0; i < gleich.size(); ++i) {
            if (i > 0) sql += QStringLiteral(" AND ");
            sql +=
                QLatin1Char('(') + gleich[i].first + QStringLiteral(" = ?") + QString::number(i + 1) + QLatin1Char(')');
        }
        sql += QStringLiteral(" ORDER BY ") + ordnungen[size_t(key - 1)];
        if (texte.size() >= 32) texte.erase(texte.begin());
        texte.push_back({t.m_tab, key, spalten, sql});
    }
    m_con = t.m_con;
    m_sql = sql;
    m_werte.reserve(gleich.size());
    for (const auto& [spalte, wert] : gleich)
        m_werte << wert;
    // The rows kept answer while the read lock taken for them is held and nothing has been written since.
    Gemerkt& g = gemerkt();
    const quint64 epoche = m_con->leseSperreEpoche();
    if (epoche != 0 && g.con == m_con.get() && g.epoche == epoche && g.aenderungen == m_con->eigeneAenderungen() &&
        g.sql == m_sql && g.werte == m_werte) {
        m_merkNr = g.nr;
        ++g.antworten;
        return;
    }
    if (!starte()) return;
    if (epoche != 0) {
        g.nr = ++g.naechsteNr;
        g.con = m_con.get();
        g.epoche = epoche;
        g.aenderungen = m_con->eigeneAenderungen();
        g.sql = m_sql;
        g.werte = m_werte;
        g.zeilen.clear();
        g.ende = false;
        m_merkNr = g.nr;
    }
}

bool ContestQSOTabelle::Werte::starte()
{
    try {
        sqlite3_stmt* s = m_con->prepare(m_sql);
        for (int i = 0; i < m_werte.size(); ++i) {
            const QString& w = m_werte[i];
            // A short ASCII value is its own UTF-8: bound from this object's buffer, which outlives the statement's
            // use of it (the bindings are let go with the look-up).
            if (i < int(m_kurz.size())) {
                char* b = m_kurz[size_t(i)].data();
                if (const qsizetype n = alsAscii(w, b, qsizetype(m_kurz[size_t(i)].size())); n >= 0) {
                    sqlite3_bind_text(s, i + 1, b, int(n), SQLITE_STATIC);
                    continue;
                }
            }
            bindeText(s, i + 1, w);
        }
        m_st = s;
        return true;
    } catch (const SqlError&) {
        m_fehler = true;
        return false;
    }
}

qint64 ContestQSOTabelle::Werte::gemerkteAntworten()
{
    return gemerkt().antworten;
}

ContestQSOTabelle::Werte::~Werte()
{
    if (!m_st) return;
    sqlite3_reset(st(m_st));
    // Some values were bound from this object.
    sqlite3_clear_bindings(st(m_st));
}

bool ContestQSOTabelle::Werte::naechste(TContLog& q)
{
    if (m_ende || m_fehler) return false;
    Gemerkt& g = gemerkt();
    const bool meins = m_merkNr != 0 && g.nr == m_merkNr;
    if (!m_st) {
        // Answered from the kept rows, as far as they reach.
        if (meins && m_gegeben < int(g.zeilen.size())) {
            q = g.zeilen[size_t(m_gegeben++)];
            return true;
        }
        if (meins && g.ende) {
            m_ende = true;
            return false;
        }
        // Further rows than were kept: the statement runs and steps past those given already.
        if (!starte()) return false;
        for (int i = 0; i < m_gegeben; ++i)
            if (sqlite3_step(st(m_st)) != SQLITE_ROW) {
                m_fehler = true;
                return false;
            }
    }
    sqlite3_stmt* s = st(m_st);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW) {
        m_ende = true;
        if (rc != SQLITE_DONE) m_fehler = true;
        if (meins && rc == SQLITE_DONE && m_gegeben == int(g.zeilen.size())) g.ende = true;
        return false;
    }
    // As the table object reads a row: the image, the row id as the number, and for an image without its day
    // the day of the row's date text.
    q.assign(QByteArray::fromRawData(static_cast<const char*>(sqlite3_column_blob(s, 2)), sqlite3_column_bytes(s, 2)));
    q.setNummer(int32_t(sqlite3_column_int64(s, 0)));
    if (q.Datum() == 0) {
        const QString ds = text(s, 1);
        if (!ds.isEmpty()) q.setDatum(contestdb::datumAusText(ds));
    }
    if (meins && m_gegeben == int(g.zeilen.size()) && g.zeilen.size() < 64) g.zeilen.push_back(q);
    ++m_gegeben;
    return true;
}

bool ContestQSOTabelle::lade(qint64 nr, TContLog& q)
{
    if (!m_con) return false;
    try {
        sqlite3_stmt* s = m_con->prepare(QStringLiteral("SELECT Rec FROM %1 WHERE hrowID = ?1").arg(m_tab));
        sqlite3_bind_int64(s, 1, nr);
        const bool ok = sqlite3_step(s) == SQLITE_ROW;
        if (ok) {
            // The stored image; the row id is the QSO's number.
            q = TContLog(bild(s, 0));
            q.setNummer(int32_t(nr));
        }
        sqlite3_reset(s);
        return ok;
    } catch (const SqlError&) {
        return false;
    }
}

bool ContestQSOTabelle::alle(const std::function<bool(TContLog&)>& f)
{
    return walk(QStringLiteral("hrowID"), f);
}

QString ContestQSOTabelle::ordnungVon(int key)
{
    const QList<contestdb::KeyDef> keys = contestdb::schluessel(enumContest::eContestQSO);
    if (key < 1 || key > keys.size()) return QString();
    QStringList spalten = keys[key - 1].spalten();
    if (spalten.size() == 1 && spalten[0].endsWith(QLatin1String("AUTOKEY"))) spalten.clear();
    spalten << QStringLiteral("hrowID");
    return spalten.join(QLatin1Char(','));
}

bool ContestQSOTabelle::alleNachSchluessel(int key, const std::function<bool(TContLog&)>& f)
{
    const QString ordnung = ordnungVon(key);
    return !ordnung.isEmpty() && walk(ordnung, f);
}

namespace {
// The walk's statement over a QSO table in an SQL ordering; its rows go through walkZeile.
QString walkSql(const QString& tabelle, const QString& ordnung)
{
    return QStringLiteral("SELECT hrowID, DatumS, Rec FROM %1 ORDER BY %2").arg(tabelle, ordnung);
}

// A row of walkSql into q: the image copied into q, the row id as the number, and an image
// without its day takes it from the row's date text.
void walkZeile(sqlite3_stmt* s, TContLog& q)
{
    q.assign(QByteArray::fromRawData(static_cast<const char*>(sqlite3_column_blob(s, 2)), sqlite3_column_bytes(s, 2)));
    q.setNummer(int32_t(sqlite3_column_int64(s, 0)));
    if (q.Datum() == 0) {
        const QString ds = text(s, 1);
        if (!ds.isEmpty()) q.setDatum(contestdb::datumAusText(ds));
    }
}
} // namespace

bool ContestQSOTabelle::walk(const QString& ordnung, const std::function<bool(TContLog&)>& f)
{
    if (!m_con) return false;
    try {
        sqlite3_stmt* s = m_con->prepare(walkSql(m_tab, ordnung));
        TContLog q;
        while (sqlite3_step(s) == SQLITE_ROW) {
            // The image is copied into the one record of the walk.
            walkZeile(s, q);
            if (!f(q)) break;
        }
        sqlite3_reset(s);
        return true;
    } catch (const SqlError&) {
        return false;
    }
}

ContestQSOTabelle::Schluessellauf::Schluessellauf(ContestQSOTabelle& t, int key) : m_con(t.m_con)
{
    const QString ordnung = ordnungVon(key);
    m_fehler = !m_con || ordnung.isEmpty();
    if (m_fehler) return;
    const QByteArray sql = walkSql(t.m_tab, ordnung).toUtf8();
    sqlite3_stmt* s = nullptr;
    m_fehler = sqlite3_prepare_v2(m_con->handle(), sql.constData(), int(sql.size()), &s, nullptr) != SQLITE_OK;
    if (m_fehler) {
        sqlite3_finalize(s);
        return;
    }
    m_st = s;
}

ContestQSOTabelle::Schluessellauf::~Schluessellauf()
{
    sqlite3_finalize(st(m_st));
}

bool ContestQSOTabelle::Schluessellauf::naechste(TContLog& q)
{
    if (m_fehler || !m_st) return false;
    const int rc = sqlite3_step(st(m_st));
    if (rc == SQLITE_ROW) {
        walkZeile(st(m_st), q);
        return true;
    }
    m_fehler = rc != SQLITE_DONE;
    // The statement is done with: its read of the database ends here, not when the walk is destroyed.
    sqlite3_finalize(st(m_st));
    m_st = nullptr;
    return false;
}

bool ContestQSOTabelle::ohneLuecke(bool& ohne)
{
    ohne = false;
    if (!m_con) return false;
    try {
        sqlite3_stmt* s =
            m_con->prepare(QStringLiteral("SELECT count(*), min(hrowID), max(hrowID) FROM %1").arg(m_tab));
        const bool ok = sqlite3_step(s) == SQLITE_ROW;
        if (ok) {
            const qint64 anzahl = sqlite3_column_int64(s, 0);
            const qint64 kleinste = sqlite3_column_int64(s, 1), groesste = sqlite3_column_int64(s, 2);
            // The numbers are distinct: they step by exactly 1 when they fill the range from the smallest to the
            // largest, and the first one is compared with 0.
            ohne = anzahl == 0 || (kleinste <= 1 && groesste - kleinste + 1 == anzahl);
        }
        sqlite3_reset(s);
        return ok;
    } catch (const SqlError&) {
        return false;
    }
}

bool ContestQSOTabelle::abNummer(qint64 ab, const QString& callMuster, const std::function<void(TContLog&&)>& f)
{
    if (!m_con) return false;
    QString sql = QStringLiteral("SELECT hrowID, Rec FROM %1 WHERE hrowID > ?2").arg(m_tab);
    if (!callMuster.isEmpty()) sql += QStringLiteral(" AND Call LIKE ?1 ESCAPE '\\'");
    sql += QStringLiteral(" ORDER BY hrowID");
    try {
        sqlite3_stmt* s = m_con->prepare(sql);
        if (!callMuster.isEmpty()) bindeText(s, 1, callMuster);
        sqlite3_bind_int64(s, 2, ab);
        while (sqlite3_step(s) == SQLITE_ROW) {
            TContLog q(bild(s, 1));
            q.setNummer(int32_t(sqlite3_column_int64(s, 0)));
            f(std::move(q));
        }
        sqlite3_reset(s);
        return true;
    } catch (const SqlError&) {
        return false;
    }
}

bool ContestQSOTabelle::stand(LogStand& z)
{
    z = LogStand();
    if (!m_con) return false;
    try {
        // A count(*) without a condition is answered from the pages of the smallest index.
        sqlite3_stmt* n = m_con->prepare(QStringLiteral("SELECT count(*) FROM %1").arg(m_tab));
        if (sqlite3_step(n) == SQLITE_ROW) z.gesamt = sqlite3_column_int(n, 0);
        sqlite3_reset(n);
        sqlite3_stmt* l = m_con->prepare(QStringLiteral("SELECT Rec FROM %1 ORDER BY hrowID DESC LIMIT 1").arg(m_tab));
        if (sqlite3_step(l) == SQLITE_ROW) z.letztesBand = TContLog(bild(l, 0)).Bandcode();
        sqlite3_reset(l);
        return true;
    } catch (const SqlError&) {
        z = LogStand();
        return false;
    }
}

void ContestQSOTabelle::schreibeBild(qint64 nr, const QByteArray& b)
{
    if (!m_con) throw SqlError(QStringLiteral("UPDATE %1").arg(m_tab));
    sqlite3_stmt* s = m_con->prepare(QStringLiteral("UPDATE %1 SET Rec = ?1 WHERE hrowID = ?2").arg(m_tab));
    sqlite3_bind_blob(s, 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(s, 2, nr);
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    if (rc != SQLITE_DONE) throw SqlError(QStringLiteral("UPDATE %1").arg(m_tab));
}

bool ContestQSOTabelle::setzeNummer(qint64 jetzt, qint64 soll)
{
    if (jetzt == soll) return true;
    if (!m_con) return false;
    try {
        sqlite3_stmt* s = m_con->prepare(QStringLiteral("UPDATE %1 SET hrowID=?1 WHERE hrowID=?2").arg(m_tab));
        sqlite3_bind_int64(s, 1, soll);
        sqlite3_bind_int64(s, 2, jetzt);
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        return rc == SQLITE_DONE && m_con->changes() == 1;
    } catch (const SqlError&) {
        return false;
    }
}

void ContestQSOTabelle::pruefeNachPrefixIndex()
{
    if (!m_con) return;
    // Every duplicate check asks: the answer is kept per file and table for as long as the schema of the file
    // stands (any index or table made or dropped, here or by another program, moves its version on). The few
    // answers are found by file and table as they are, without a key text made for each check.
    // Under a held read lock the version need not even be read: while nothing was committed to the file and
    // no layout changed here since the answer was found on this connection, it stands.
    struct Gesehen
    {
        QString datei, tab;
        int version = -1;
        const SqlConnection* con = nullptr;
        quint64 schema = 0;
        std::optional<quint32> dateiVersion;
    };
    static std::vector<Gesehen> gesehen;
    const QString datei = m_con->fileName();
    auto it = std::find_if(gesehen.begin(), gesehen.end(),
                           [&](const Gesehen& g) { return g.tab == m_tab && g.datei == datei; });
    if (it != gesehen.end() && it->dateiVersion && it->con == m_con.get() &&
        it->schema == SqlConnection::schemaStand() && m_con->gehalteneDateiVersion() == it->dateiVersion)
        return;
    const auto bestaetigt = [&] {
        it->con = m_con.get();
        it->schema = SqlConnection::schemaStand();
        it->dateiVersion = m_con->gehalteneDateiVersion();
    };
    try {
        sqlite3_stmt* v = m_con->prepare(QStringLiteral("PRAGMA schema_version;"));
        const int version = sqlite3_step(v) == SQLITE_ROW ? sqlite3_column_int(v, 0) : -1;
        sqlite3_reset(v);
        if (it != gesehen.end() && version >= 0 && it->version == version) {
            bestaetigt();
            return;
        }
        const QString name = m_tab + QStringLiteral("_nachprefix");
        sqlite3_stmt* s =
            m_con->prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?1"));
        bindeText(s, 1, name);
        const bool da = sqlite3_step(s) == SQLITE_ROW && sqlite3_column_int(s, 0) > 0;
        sqlite3_reset(s);
        if (!da)
            m_con->exec(
                QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (Bandcode, substr(Call, instr(Call, '/') + 1)) "
                               "WHERE instr(Call, '/') > 1")
                    .arg(name, m_tab));
        // The version once the index is there (its making moved it on).
        sqlite3_stmt* n = m_con->prepare(QStringLiteral("PRAGMA schema_version;"));
        if (sqlite3_step(n) == SQLITE_ROW) {
            if (it == gesehen.end())
                it = gesehen.insert(gesehen.end(), Gesehen{datei, m_tab, -1, nullptr, 0, std::nullopt});
            it->version = sqlite3_column_int(n, 0);
            sqlite3_reset(n);
            bestaetigt();
        } else {
            sqlite3_reset(n);
        }
    } catch (const SqlError&) {
    }
}

bool contestdb::tabelleVorhanden(const QString& name)
{
    const SqlConnectionPtr con =
        oSQLiteDriverListe ? oSQLiteDriverListe->connection(eTreiberTabUserContest) : SqlConnectionPtr();
    if (!con) return false;
    sqlite3_stmt* s = con->prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?1"));
    bindeText(s, 1, name);
    const bool ja = sqlite3_step(s) == SQLITE_ROW && sqlite3_column_int(s, 0) > 0;
    sqlite3_reset(s);
    return ja;
}

contestdb::LeseSperre::LeseSperre()
{
    if (oSQLiteDriverListe)
        if (SqlConnectionPtr con = oSQLiteDriverListe->connection(eTreiberTabUserContest))
            m_sperre = std::make_unique<SqlConnection::LeseSperre>(std::move(con));
}

contestdb::LeseSperre::~LeseSperre() = default;

std::pair<quint64, qint64> contestdb::gehaltenerLeseStand()
{
    const SqlConnectionPtr con =
        oSQLiteDriverListe ? oSQLiteDriverListe->connection(eTreiberTabUserContest) : SqlConnectionPtr();
    if (!con) return {0, 0};
    return {con->leseSperreEpoche(), con->eigeneAenderungen()};
}

namespace {
// The value of a pragma, or the result row of setting one (as a statement: the layout of the tables stays known).
qint64 pragmaWert(SqlConnection& con, const QString& text)
{
    sqlite3_stmt* s = con.prepare(QStringLiteral("PRAGMA %1;").arg(text));
    const qint64 w = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
    sqlite3_reset(s);
    return w;
}
} // namespace

contestdb::GrosserSeitenvorrat::GrosserSeitenvorrat()
{
    if (!oSQLiteDriverListe) return;
    SqlConnectionPtr con = oSQLiteDriverListe->connection(eTreiberTabUserContest);
    if (!con || !con->isOpen()) return;
    try {
        m_vorher = pragmaWert(*con, QStringLiteral("cache_size"));
        // In KiB: a negative cache size counts kibibytes, a positive one pages.
        const qint64 seite = pragmaWert(*con, QStringLiteral("page_size"));
        const qint64 vorherKiB = m_vorher < 0 ? -m_vorher : m_vorher * seite / 1024;
        const qint64 dateiKiB = pragmaWert(*con, QStringLiteral("page_count")) * seite / 1024;
        const qint64 noetig = std::min<qint64>(2 * dateiKiB + 1024, 256 * 1024);
        if (noetig <= vorherKiB) return;
        pragmaWert(*con, QStringLiteral("cache_size=%1").arg(-noetig));
        m_con = std::move(con);
    } catch (const SqlError&) {
        m_con.reset(); // the usual cache: slower, the same result
    }
}

contestdb::GrosserSeitenvorrat::~GrosserSeitenvorrat()
{
    if (!m_con || !m_con->isOpen()) return;
    try {
        pragmaWert(*m_con, QStringLiteral("cache_size=%1").arg(m_vorher));
    } catch (const SqlError&) {
    }
}
