#include "logdb/ContestQSOAbbild.h"

#include "core/ByteRecord.h"
#include "core/Cp1252.h"
#include "storage/Sqlite.h"
#include "storage/SqliteConnections.h"

#include <algorithm>
#include <cstring>
#include <sqlite3.h>
#include <utility>

namespace {

// The columns read per row, in the order of ContestQSOAbbild::Spalte, and whether the database compares them
// without regard to case (the text columns are declared COLLATE NOCASE, the one-character columns are not).
const char* const kNamen[] = {"Bandcode", "Call",   "Loc",         "DXCC",     "DOK1", "DOK2",
                              "Call2",    "Prefix", "WAZ_USStaat", "District", "SDOK", "Mode"};
const bool kOhneFall[] = {false, true, true, true, true, true, true, true, true, false, false, true};

int spalteNr(const QString& name)
{
    for (int i = 0; i < ContestQSOAbbild::kSpalten; ++i)
        if (name.compare(QLatin1String(kNamen[i]), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

unsigned char klein(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

// The database's comparison of two texts: byte by byte, with NOCASE the ASCII capitals as small letters.
int vergleicheText(const char* a, int la, const char* b, int lb, bool ohneFall)
{
    const int n = std::min(la, lb);
    for (int i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (ohneFall) {
            x = klein(x);
            y = klein(y);
        }
        if (x != y) return x < y ? -1 : 1;
    }
    return la == lb ? 0 : (la < lb ? -1 : 1);
}

// The database's LIKE without escape: "%" any run, "_" one character, ASCII letters without regard to case.
bool like(const QString& muster, int mi, const QString& s, int si)
{
    while (mi < muster.size()) {
        const QChar m = muster[mi];
        if (m == QLatin1Char('%')) {
            while (mi < muster.size() && muster[mi] == QLatin1Char('%'))
                ++mi;
            if (mi == muster.size()) return true;
            for (int k = si; k <= s.size(); ++k)
                if (like(muster, mi, s, k)) return true;
            return false;
        }
        if (si >= s.size()) return false;
        if (m != QLatin1Char('_')) {
            const ushort a = m.unicode(), b = s[si].unicode();
            auto f = [](ushort c) { return (c >= 'A' && c <= 'Z') ? ushort(c + 32) : c; };
            if (f(a) != f(b)) return false;
        }
        ++mi;
        ++si;
    }
    return si == s.size();
}

// A value of a key text as the storage layer turns it into a condition value.
QString ohneEndLeer(QString v)
{
    while (!v.isEmpty() && (v.endsWith(QLatin1Char(' ')) || v.endsWith(QLatin1Char('\t'))))
        v.chop(1);
    return v;
}

QString zeichenAlsText(uint8_t c)
{
    return QString(c == 0 ? QChar() : cp1252::toChar(c));
}

const QString kTrenner = QStringLiteral("||");

} // namespace

void Nummern64::wachse()
{
    // Twice the room, every key's number placed anew.
    m_platz.assign(std::max<size_t>(256, m_platz.size() * 2), 0);
    const size_t maske = m_platz.size() - 1;
    for (uint32_t n = 1; n < uint32_t(m_keys.size()); ++n) {
        size_t i = mische(m_keys[n]) & maske;
        while (m_platz[i] != 0)
            i = (i + 1) & maske;
        m_platz[i] = n;
    }
}

namespace {

// The columns a walk reads per row: the number, the date text (without mitDatumText not), the image and the
// condition columns named (bit c of spalten for column c).
QString kopfSql(const QString& tab, uint16_t spalten, bool mitDatumText = true)
{
    QString sql = mitDatumText ? QStringLiteral("SELECT hrowID, DatumS, Rec") : QStringLiteral("SELECT hrowID, Rec");
    for (int c = 0; c < ContestQSOAbbild::kSpalten; ++c)
        if (spalten & (1u << c)) sql += QStringLiteral(", ") + QLatin1String(kNamen[c]);
    return sql + QStringLiteral(" FROM ") + tab;
}

} // namespace

ContestQSOAbbild::KeyTafel::KeyTafel()
{
    for (const contestdb::KeyDef& k : contestdb::schluessel(enumContest::eContestQSO)) {
        spalten.push_back(k.spalten());
        std::vector<int> n;
        for (const QString& name : spalten.back())
            n.push_back(spalteNr(name));
        nr.push_back(std::move(n));
    }
}

const ContestQSOAbbild::KeyTafel& ContestQSOAbbild::keyTafel()
{
    // The keys of the QSO table are the same for every log: their columns are looked up once.
    static const KeyTafel t;
    return t;
}

ContestQSOAbbild::ContestQSOAbbild(int logNummer, bool schlank, bool mitBand, const std::vector<int>& folgenAusZeilen)
    : m_logNummer(logNummer), m_schlank(schlank), m_keySpalten(keyTafel().spalten), m_keySpaltenNr(keyTafel().nr),
      m_tab(contestdb::tabellenName(enumContest::eContestQSO, logNummer))
{
    m_folgen.resize(m_keySpalten.size());
    const SqlConnectionPtr con =
        oSQLiteDriverListe ? oSQLiteDriverListe->connection(eTreiberTabUserContest) : SqlConnectionPtr();
    if (!con) return;
    if (m_schlank) {
        // Nothing is read now; a statement that cannot be made later answers through fehler().
        m_con = con;
        m_geladen = con->handle() != nullptr;
        return;
    }
    try {
        // Room for every row at once: no copy of the images while they are read, and none at the end.
        sqlite3_stmt* n = con->prepare(QStringLiteral("SELECT count(*) FROM ") + m_tab);
        if (sqlite3_step(n) == SQLITE_ROW) {
            const size_t anzahl = size_t(std::max<sqlite3_int64>(0, sqlite3_column_int64(n, 0)));
            m_zeilen.reserve(anzahl);
            m_bilder.reserve(anzahl * size_t(TContLog::Size));
        }
        sqlite3_reset(n);
        // The pages of the images and rows are taken from the system beside the reading, which fills them from
        // their start (they are all written: each row takes its image's room).
        const grossspeicher::Vorbelegung bilder(m_bilder.data(), m_bilder.capacity());
        const grossspeicher::Vorbelegung zeilen(m_zeilen.data(), m_zeilen.capacity() * sizeof(Zeile));
        // The columns of the keys whose order is sorted here: keys of condition columns alone, each ascending.
        // The sort compares texts as UTF-8 bytes, as the database does in a database of that encoding.
        uint16_t sortiert = 0;
        for (const int key : folgenAusZeilen) {
            if (key < 1 || key > int(m_keySpaltenNr.size())) continue;
            const std::vector<int>& nr = m_keySpaltenNr[size_t(key - 1)];
            if (nr.empty() || std::find(nr.begin(), nr.end(), -1) != nr.end()) continue;
            for (const int c : nr)
                sortiert = uint16_t(sortiert | (1u << c));
        }
        if (sortiert != 0) {
            sqlite3_stmt* e = con->prepare(QStringLiteral("PRAGMA encoding"));
            const char* enc =
                sqlite3_step(e) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(e, 0)) : nullptr;
            if (!enc || std::strcmp(enc, "UTF-8") != 0) sortiert = 0;
            sqlite3_reset(e);
        }
        // The number and the image of every row, and the columns read with it: the band column with mitBand and
        // the columns of the orders sorted here, read from the row the reading stands on anyway instead of by a
        // read of their own through an index. The other condition columns when a walk first needs them. The date
        // text only for the images without their own day, after the rows (see tageNachlesen).
        const uint16_t mitZeile = uint16_t(sortiert | (mitBand ? 1u << Bandcode : 0u));
        if (sortiert != 0) m_werte.resize(size_t(kSpalten));
        sqlite3_stmt* s = con->prepare(kopfSql(m_tab, mitZeile, false) + QStringLiteral(" ORDER BY hrowID"));
        if (mitZeile & (1u << Bandcode)) m_bandJeZeile.reserve(m_zeilen.capacity());
        for (int c = 0; c < kSpalten; ++c) {
            if (!(mitZeile & (1u << c))) continue;
            GehalteneSpalte& g = m_spalten[c];
            g.ab.reserve(m_zeilen.capacity());
            g.texte.reserve(m_zeilen.capacity() * (c == Bandcode ? 2 : 4));
            if (sortiert & (1u << c)) {
                Werte& w = m_werte[size_t(c)];
                w.sortierbar = true;
                w.jeZeile.reserve(m_zeilen.capacity());
                w.ab.assign(1, 0);
            }
        }
        // The columns read with the rows, each with its place in the statement (from 2 on, in column order).
        struct Gelesen
        {
            int spalte, stelle;
            bool sortiert;
        };
        std::vector<Gelesen> gelesen;
        for (int c = 0, stelle = 2; c < kSpalten; ++c)
            if (mitZeile & (1u << c)) gelesen.push_back({c, stelle++, (sortiert & (1u << c)) != 0});
        bool passt = true;
        uint16_t gehalten = mitZeile;
        std::vector<uint32_t> ohneTag;
        // Per column read with the rows and not sorted here, where its texts of one byte are held (+1; 0: none yet).
        std::vector<std::array<uint32_t, 256>> einByte(static_cast<size_t>(kSpalten));
        while (passt && sqlite3_step(s) == SQLITE_ROW) {
            Zeile z;
            z.id = sqlite3_column_int64(s, 0);
            const size_t zi = m_zeilen.size();
            if (!leseBild(s, z, 1, -1)) ohneTag.push_back(uint32_t(zi));
            // The rows come in record-number order; the look-up of a number relies on it.
            if (!m_zeilen.empty() && z.id <= m_zeilen.back().id) passt = false;
            for (const Gelesen& g : gelesen) {
                if (!(gehalten & (1u << g.spalte))) continue;
                GehalteneSpalte& h = m_spalten[g.spalte];
                h.ab.push_back(kNull);
                const bool ok = g.sortiert ? halteZelleMitWert(s, g.stelle, g.spalte, zi)
                                           : halteZelle(s, g.stelle, g.spalte, zi, einByte[size_t(g.spalte)].data());
                if (!ok) gehalten = uint16_t(gehalten & ~(1u << g.spalte));
                if (g.spalte == Bandcode) {
                    // The band's byte where the column holds one byte (see qsosAufBand), noted as it is read: a
                    // text held of one byte is its length byte 1 and the byte.
                    const char* t = ok && h.ab[zi] != kNull ? h.texte.data() + h.ab[zi] : nullptr;
                    m_bandJeZeile.push_back(t && t[0] == 1 ? uint8_t(t[1]) : 0);
                }
            }
            m_zeilen.push_back(z);
        }
        sqlite3_reset(s);
        if (passt && !ohneTag.empty()) passt = tageNachlesen(*con, ohneTag);
        m_geladen = passt;
        // A column that could not be held is read when a walk first needs it, as the other columns, and the
        // orders of its keys come from their indexes.
        for (int c = 0; c < kSpalten; ++c) {
            if (!(mitZeile & (1u << c))) continue;
            if (passt && (gehalten & (1u << c))) {
                m_spalten[c].geladen = true;
            } else {
                m_spalten[c] = GehalteneSpalte();
                if (!m_werte.empty()) m_werte[size_t(c)] = Werte();
                if (c == Bandcode) m_bandJeZeile = {};
            }
        }
    } catch (const SqlError&) {
        m_geladen = false;
    }
    if (!m_geladen) {
        m_zeilen = {};
        m_bilder = {};
        for (int c = 0; c < kSpalten; ++c)
            m_spalten[c] = GehalteneSpalte();
        m_werte.clear();
        m_bandJeZeile = {};
        return;
    }
    // Room for the order of every key: each holds every row once at most. A page is taken only when an order
    // fetched is written into it.
    m_folgenSpeicher.reserve(m_folgen.size() * m_zeilen.size());
}

ContestQSOAbbild::~ContestQSOAbbild()
{
    for (auto& [art, st] : m_anweisungen)
        sqlite3_finalize(st);
    sqlite3_finalize(m_halter);
}

void ContestQSOAbbild::halteLesend()
{
    if (m_halter || !m_con || !m_con->handle()) return;
    // A statement that stands on its one row holds the read transaction open until it is finalized.
    const QByteArray u = (QStringLiteral("SELECT (SELECT 1 FROM ") + m_tab + QStringLiteral(" LIMIT 1)")).toUtf8();
    if (sqlite3_prepare_v2(m_con->handle(), u.constData(), int(u.size()), &m_halter, nullptr) == SQLITE_OK && m_halter)
        sqlite3_step(m_halter);
}

bool ContestQSOAbbild::leseZeile(sqlite3_stmt* s, Zeile& z)
{
    z.id = sqlite3_column_int64(s, 0);
    z.tag = 0;
    m_texte.clear();
    m_nullen = 0;
    bool passt = true;
    // The statement reads the columns its conditions name (m_schrittSpalten), from its column 3 on in column
    // order; a column it does not read is asked by no condition of the walk.
    int sc = 3;
    for (int c = 0; c < kSpalten; ++c) {
        if (!passt) break;
        if (!(m_schrittSpalten & (1u << c))) {
            m_nullen = uint16_t(m_nullen | (1u << c));
            continue;
        }
        const int i = sc++;
        // The text of a value, or no pointer for NULL (each call to the database takes the connection's lock:
        // the type is asked only where the text is missing).
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        if (!t) {
            // A value that is not NULL and gives no text (out of memory) is not held: the table answers.
            if (sqlite3_column_type(s, i) != SQLITE_NULL) passt = false;
            m_nullen = uint16_t(m_nullen | (1u << c));
            continue;
        }
        const int l = sqlite3_column_bytes(s, i);
        // A key text longer than a length byte holds is no text of a QSO: the table answers instead.
        if (l > 255) {
            passt = false;
            continue;
        }
        m_texte.push_back(char(uint8_t(l)));
        m_texte.insert(m_texte.end(), t, t + l);
    }
    return passt;
}

bool ContestQSOAbbild::leseBild(sqlite3_stmt* s, Zeile& z, int bildSpalte, int datumSpalte)
{
    // The image as the record takes it: a short one zero-filled, a long one cut. Written straight into its
    // place (the new room is not zeroed first).
    const size_t ab = m_bilder.size();
    m_bilder.resize(ab + size_t(TContLog::Size));
    char* const ziel = m_bilder.data() + ab;
    // The value read once and asked for its bytes and length without a call to the statement each.
    sqlite3_value* const v = sqlite3_column_value(s, bildSpalte);
    const void* const blob = sqlite3_value_blob(v);
    const int lb = blob ? std::min(sqlite3_value_bytes(v), int(TContLog::Size)) : 0;
    if (lb > 0) std::memcpy(ziel, blob, size_t(lb));
    if (lb < int(TContLog::Size)) std::memset(ziel + lb, 0, size_t(TContLog::Size - std::max(lb, 0)));
    // The day of the date text, needed only by an image without its own.
    bool ganz = true;
    if (leseU32LE(ziel + TContLog::Off::Datum) == 0) {
        if (datumSpalte < 0)
            ganz = false;
        else
            z.tag = tagAusText(s, datumSpalte);
    }
    alsGelesen(ziel, z);
    return ganz;
}

int32_t ContestQSOAbbild::tagAusText(sqlite3_stmt* s, int c)
{
    if (sqlite3_column_type(s, c) == SQLITE_NULL) return 0;
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
    const int l = sqlite3_column_bytes(s, c);
    return l > 0 ? contestdb::datumAusText(QString::fromUtf8(t, l)) : 0;
}

bool ContestQSOAbbild::tageNachlesen(SqlConnection& con, const std::vector<uint32_t>& zeilen)
{
    const auto halte = [&](size_t zi, int32_t tag) {
        m_zeilen[zi].tag = tag;
        alsGelesen(m_bilder.data() + zi * size_t(TContLog::Size), m_zeilen[zi]);
    };
    if (zeilen.size() * 3 < m_zeilen.size()) {
        // A few: each by its row id.
        sqlite3_stmt* s =
            con.prepare(QStringLiteral("SELECT DatumS FROM ") + m_tab + QStringLiteral(" WHERE hrowID = ?1"));
        for (const uint32_t zi : zeilen) {
            sqlite3_bind_int64(s, 1, m_zeilen[zi].id);
            const int rc = sqlite3_step(s);
            if (rc == SQLITE_ROW) halte(zi, tagAusText(s, 0));
            sqlite3_reset(s);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) return false;
        }
        return true;
    }
    // Many: every row's date text in one pass, in row-id order as the rows are held.
    sqlite3_stmt* s =
        con.prepare(QStringLiteral("SELECT hrowID, DatumS FROM ") + m_tab + QStringLiteral(" ORDER BY hrowID"));
    size_t i = 0;
    int rc = SQLITE_ROW;
    while (i < zeilen.size() && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        const qint64 id = sqlite3_column_int64(s, 0);
        // A row no longer there has no date text to give.
        while (i < zeilen.size() && m_zeilen[zeilen[i]].id < id)
            ++i;
        if (i < zeilen.size() && m_zeilen[zeilen[i]].id == id) halte(zeilen[i++], tagAusText(s, 1));
    }
    sqlite3_reset(s);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

void ContestQSOAbbild::alsGelesen(char* bild, const Zeile& z)
{
    // As the table object completes a row it reads: the row id is the number, the day of the date text stands in
    // for a missing one of the image.
    schreibeU32LE(bild + TContLog::Off::Nummer, uint32_t(int32_t(z.id)));
    if (z.tag != 0 && leseU32LE(bild + TContLog::Off::Datum) == 0)
        schreibeU32LE(bild + TContLog::Off::Datum, uint32_t(z.tag));
}

int ContestQSOAbbild::zeileVonId(qint64 id) const
{
    // Record numbers mostly follow one another without a gap: the row at the number's distance from the first
    // one is tried before the search.
    if (!m_zeilen.empty()) {
        const qint64 k = id - m_zeilen.front().id;
        if (k >= 0 && k < qint64(m_zeilen.size()) && m_zeilen[size_t(k)].id == id) return int(k);
    }
    const auto it =
        std::lower_bound(m_zeilen.begin(), m_zeilen.end(), id, [](const Zeile& z, qint64 v) { return z.id < v; });
    return (it != m_zeilen.end() && it->id == id) ? int(it - m_zeilen.begin()) : -1;
}

bool ContestQSOAbbild::zelle(const Zeile& z, int spalte, const char*& text, int& laenge) const
{
    if (!m_schlank) {
        // Every condition's column was read before a walk under it (suche).
        const GehalteneSpalte& g = m_spalten[spalte];
        Q_ASSERT(g.geladen);
        const uint32_t ab = g.ab[size_t(&z - m_zeilen.data())];
        if (ab == kNull) return false;
        textAn(g, ab, text, laenge);
        return true;
    }
    // Lean: the row just read.
    if (m_nullen & (1u << spalte)) return false;
    const char* p = m_texte.data();
    for (int c = 0; c < spalte; ++c)
        if (!(m_nullen & (1u << c))) p += 1 + uint8_t(*p);
    laenge = int(uint8_t(*p));
    text = p + 1;
    return true;
}

void ContestQSOAbbild::neueSpalte(int spalte)
{
    GehalteneSpalte& g = m_spalten[spalte];
    g.ab.assign(m_zeilen.size(), kNull);
    // Room for a short text per row (a band code, a DOK, a call with its length byte), so that the texts of a
    // log are mostly held without moving them while they are read.
    g.texte.clear();
    g.texte.reserve(m_zeilen.size() * 8);
}

void ContestQSOAbbild::textAn(const GehalteneSpalte& g, uint32_t ab, const char*& text, int& laenge)
{
    const char* p = g.texte.data() + ab;
    if (uint8_t(*p) < 255) {
        laenge = int(uint8_t(*p));
        text = p + 1;
    } else {
        uint32_t l = 0;
        for (int i = 0; i < 4; ++i)
            l |= uint32_t(uint8_t(p[1 + i])) << (8 * i);
        laenge = int(l);
        text = p + 5;
    }
}

bool ContestQSOAbbild::halteZelle(sqlite3_stmt* s, int c, int spalte, size_t zi, uint32_t* einByte)
{
    GehalteneSpalte& g = m_spalten[spalte];
    // The value read once and asked for its text and length without a call to the statement each.
    sqlite3_value* v = sqlite3_column_value(s, c);
    const char* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
    if (!t) {
        // A value that is not NULL and gives no text (out of memory) is not held: the table answers.
        if (sqlite3_value_type(v) != SQLITE_NULL) return false;
        g.ab[zi] = kNull;
        return true;
    }
    const size_t l = size_t(sqlite3_value_bytes(v));
    if (!einByte || l != 1) return legeText(g, t, l, zi);
    // A text of one byte held before is shared.
    uint32_t& ab = einByte[uint8_t(*t)];
    if (ab != 0) {
        g.ab[zi] = ab - 1;
        return true;
    }
    if (!legeText(g, t, l, zi)) return false;
    ab = g.ab[zi] + 1;
    return true;
}

bool ContestQSOAbbild::legeText(GehalteneSpalte& g, const char* t, size_t l, size_t zi)
{
    const size_t ab = g.texte.size();
    if (l >= size_t(kNull) - 5 - ab) return false;
    g.ab[zi] = uint32_t(ab);
    if (l < 255) {
        g.texte.push_back(char(uint8_t(l)));
    } else {
        g.texte.push_back(char(uint8_t(255)));
        for (int i = 0; i < 4; ++i)
            g.texte.push_back(char(uint8_t(l >> (8 * i))));
    }
    // The short texts of most columns (a band code, a DOK, a district) byte by byte, without a copy call.
    if (l <= 8) {
        for (size_t i = 0; i < l; ++i)
            g.texte.push_back(t[i]);
    } else {
        g.texte.insert(g.texte.end(), t, t + l);
    }
    return true;
}

bool ContestQSOAbbild::halteZelleMitWert(sqlite3_stmt* s, int c, int spalte, size_t zi)
{
    GehalteneSpalte& g = m_spalten[spalte];
    Werte& w = m_werte[size_t(spalte)];
    // The value read once and asked for its type, text and length without a call to the statement each (the
    // connection is used by the one thread that opened it, see SqlConnection::open).
    sqlite3_value* v = sqlite3_column_value(s, c);
    const int typ = sqlite3_value_type(v);
    if (typ == SQLITE_NULL) {
        g.ab[zi] = kNull;
        w.jeZeile.push_back(0);
        w.mitNull = true;
        return true;
    }
    if (typ != SQLITE_TEXT) {
        // The database sorts a number before and a blob after every text: such a column is left to its index.
        w.sortierbar = false;
        w.jeZeile.push_back(0);
        return halteZelle(s, c, spalte, zi);
    }
    const char* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
    if (!t) return false;
    const size_t l = size_t(sqlite3_value_bytes(v));
    // The key of a text: a short one (up to 7 bytes) is its bytes and its length, a longer one a hash of its
    // bytes, marked in its top byte, whose equal texts are compared byte by byte.
    uint64_t schluessel = 0;
    if (l <= 7) {
        for (size_t i = 0; i < l; ++i) {
            // The database's comparison without regard to case ends at a zero byte; the sort here would read on.
            if (t[i] == 0) w.sortierbar = false;
            schluessel |= uint64_t(uint8_t(t[i])) << (8 * i);
        }
        schluessel |= uint64_t(l) << 56;
    } else {
        if (std::memchr(t, 0, l)) w.sortierbar = false;
        uint64_t h = 0xcbf29ce484222325ULL ^ l;
        for (size_t i = 0; i < l; ++i)
            h = (h ^ uint8_t(t[i])) * 0x100000001b3ULL;
        schluessel = h | (uint64_t(0xFF) << 56);
    }
    // A short text is its key: the same key as the row before is the same text.
    if (l <= 7 && w.letzteNummer != 0 && schluessel == w.letzterSchluessel) {
        g.ab[zi] = w.ab[w.letzteNummer];
        w.jeZeile.push_back(w.letzteNummer);
        return true;
    }
    bool neu = false;
    const uint32_t k = w.nummern.nummer(
        schluessel,
        [&](uint32_t n) {
            if (l <= 7) return true;
            const char* vorhanden = nullptr;
            int lv = 0;
            textAn(g, w.ab[n], vorhanden, lv);
            return size_t(lv) == l && std::memcmp(vorhanden, t, l) == 0;
        },
        neu);
    w.letzterSchluessel = schluessel;
    w.letzteNummer = k;
    if (neu) {
        // (A text that cannot be held leaves the whole column unheld: its numbers are not asked again.)
        if (!legeText(g, t, l, zi)) return false;
        w.ab.push_back(g.ab[zi]);
    } else {
        g.ab[zi] = w.ab[k];
    }
    w.jeZeile.push_back(k);
    return true;
}

const std::vector<uint32_t>& ContestQSOAbbild::raenge(int spalte)
{
    Werte& w = m_werte[size_t(spalte)];
    if (w.rang.size() == w.ab.size()) return w.rang;
    const GehalteneSpalte& g = m_spalten[spalte];
    const bool ohneFall = kOhneFall[spalte];
    const auto vergleich = [&](uint32_t a, uint32_t b) {
        const char *ta = nullptr, *tb = nullptr;
        int la = 0, lb = 0;
        textAn(g, w.ab[a], ta, la);
        textAn(g, w.ab[b], tb, lb);
        return vergleicheText(ta, la, tb, lb, ohneFall);
    };
    std::vector<uint32_t> nr(w.ab.size() - 1);
    for (size_t i = 0; i < nr.size(); ++i)
        nr[i] = uint32_t(i + 1);
    std::sort(nr.begin(), nr.end(), [&](uint32_t a, uint32_t b) { return vergleich(a, b) < 0; });
    w.rang.assign(w.ab.size(), 0);
    uint32_t r = 0;
    for (size_t i = 0; i < nr.size(); ++i) {
        if (i == 0 || vergleich(nr[i - 1], nr[i]) != 0) ++r;
        w.rang[nr[i]] = r;
    }
    return w.rang;
}

bool ContestQSOAbbild::folgeAusZeilen(int key)
{
    const std::vector<int>& nr = m_keySpaltenNr[size_t(key - 1)];
    if (nr.empty() || m_werte.empty()) return false;
    const size_t n = m_zeilen.size();
    for (const int c : nr)
        if (c < 0 || !m_spalten[c].geladen || !m_werte[size_t(c)].sortierbar || m_werte[size_t(c)].ab.empty() ||
            m_werte[size_t(c)].jeZeile.size() != n)
            return false;
    // The database's order: by the first column, rows of equal values by the next one, and so on, then by their
    // row number. Sorted by the last column first, each sort keeping the order of equal ranks: the rows start
    // in row-number order.
    std::vector<uint32_t> folge(n), neu(n);
    for (size_t i = 0; i < n; ++i)
        folge[i] = uint32_t(i);
    for (auto it = nr.rbegin(); it != nr.rend(); ++it) {
        // A column of one text in every row (no NULL among them) leaves the order as it is.
        const Werte& w = m_werte[size_t(*it)];
        if (!w.mitNull && w.ab.size() == 2) continue;
        const std::vector<uint32_t>& rang = raenge(*it);
        const Feld<uint32_t>& je = w.jeZeile;
        uint32_t hoechster = 0;
        for (const uint32_t r : rang)
            hoechster = std::max(hoechster, r);
        std::vector<size_t> ab(size_t(hoechster) + 2, 0);
        for (const uint32_t zi : folge)
            ++ab[size_t(rang[je[zi]]) + 1];
        for (size_t r = 1; r < ab.size(); ++r)
            ab[r] += ab[r - 1];
        for (const uint32_t zi : folge)
            neu[ab[rang[je[zi]]]++] = zi;
        folge.swap(neu);
    }
    Folge& f = m_folgen[size_t(key - 1)];
    f.ab = m_folgenSpeicher.size();
    for (const uint32_t zi : folge)
        m_folgenSpeicher.push_back(int32_t(zi));
    f.laenge = n;
    f.geladen = true;
    f.sortiert = true;
    return true;
}

std::vector<qint64> ContestQSOAbbild::nummernInFolge(int key)
{
    std::vector<qint64> v;
    if (m_schlank || m_fehler) return v;
    const Folge* f = folge(key, 0);
    if (!f) return v;
    for (size_t i = 0; i < f->laenge; ++i)
        v.push_back(m_zeilen[size_t(m_folgenSpeicher[f->ab + i])].id);
    return v;
}

bool ContestQSOAbbild::ladeSpalten(const std::vector<Bedingung>& bed, const std::vector<Bedingung>& extra)
{
    std::vector<int> neu;
    for (const std::vector<Bedingung>* v : {&bed, &extra})
        for (const Bedingung& b : *v) {
            if (b.spalte < 0 || b.spalte >= kSpalten) return false;
            if (!m_spalten[b.spalte].geladen && std::find(neu.begin(), neu.end(), b.spalte) == neu.end())
                neu.push_back(b.spalte);
        }
    if (neu.empty()) return true;
    const SqlConnectionPtr con =
        oSQLiteDriverListe ? oSQLiteDriverListe->connection(eTreiberTabUserContest) : SqlConnectionPtr();
    if (!con) return false;
    // All in one statement, in no order: the database reads them from the smallest index that holds them (the
    // key's, for the columns of a key).
    QString sql = QStringLiteral("SELECT hrowID");
    for (int c : neu) {
        sql += QStringLiteral(", ") + QLatin1String(kNamen[c]);
        neueSpalte(c);
    }
    bool passt = true;
    try {
        sqlite3_stmt* s = con->prepare(sql + QStringLiteral(" FROM ") + m_tab);
        while (passt && sqlite3_step(s) == SQLITE_ROW) {
            const int zi = zeileVonId(sqlite3_column_int64(s, 0));
            for (size_t i = 0; zi >= 0 && i < neu.size() && passt; ++i)
                passt = halteZelle(s, int(i) + 1, neu[i], size_t(zi));
        }
        sqlite3_reset(s);
    } catch (const SqlError&) {
        passt = false;
    }
    for (int c : neu) {
        if (passt)
            m_spalten[c].geladen = true;
        else
            m_spalten[c] = GehalteneSpalte();
    }
    return passt;
}

const ContestQSOAbbild::Folge* ContestQSOAbbild::folge(int key, int mitSpalten)
{
    if (key < 1 || key > int(m_folgen.size())) return nullptr;
    Folge& f = m_folgen[size_t(key - 1)];
    if (f.geladen) return &f;
    if (folgeAusZeilen(key)) return &f;
    // The order of the key's index: its columns, rows of equal values by their row number.
    QStringList spalten = m_keySpalten[size_t(key - 1)];
    if (spalten.size() == 1 && spalten[0].endsWith(QLatin1String("AUTOKEY"))) spalten.clear();
    // The first mitSpalten of the key's condition columns not held yet come with the order where a search needs
    // them: the index holds them. A walk from the first row names none.
    std::vector<int> neu;
    QString sql = QStringLiteral("SELECT hrowID");
    for (int i = 0; i < int(spalten.size()); ++i) {
        const QString& name = spalten[i];
        const int c = i < mitSpalten ? spalteNr(name) : -1;
        if (c < 0 || m_spalten[c].geladen || std::find(neu.begin(), neu.end(), c) != neu.end()) continue;
        neu.push_back(c);
        sql += QStringLiteral(", ") + QLatin1String(kNamen[c]);
    }
    spalten << QStringLiteral("hrowID");
    const SqlConnectionPtr con =
        oSQLiteDriverListe ? oSQLiteDriverListe->connection(eTreiberTabUserContest) : SqlConnectionPtr();
    if (!con) return nullptr;
    const size_t ab = m_folgenSpeicher.size();
    for (int c : neu)
        neueSpalte(c);
    bool passt = true;
    try {
        sqlite3_stmt* s = con->prepare(sql + QStringLiteral(" FROM ") + m_tab + QStringLiteral(" ORDER BY ") +
                                       spalten.join(QLatin1Char(',')));
        while (passt && sqlite3_step(s) == SQLITE_ROW) {
            const int zi = zeileVonId(sqlite3_column_int64(s, 0));
            if (zi < 0) continue;
            m_folgenSpeicher.push_back(int32_t(zi));
            for (size_t i = 0; i < neu.size() && passt; ++i)
                passt = halteZelle(s, int(i) + 1, neu[i], size_t(zi));
        }
        sqlite3_reset(s);
    } catch (const SqlError&) {
        passt = false;
    }
    if (!passt) {
        // Not a key without rows: the walk is not served, the table answers.
        m_folgenSpeicher.resize(ab);
        for (int c : neu)
            m_spalten[c] = GehalteneSpalte();
        m_fehler = true;
        return nullptr;
    }
    for (int c : neu)
        m_spalten[c].geladen = true;
    f.ab = ab;
    f.laenge = m_folgenSpeicher.size() - ab;
    f.geladen = true;
    return &f;
}

int ContestQSOAbbild::vergleiche(const Zeile& z, int spalte, const std::string& wert) const
{
    const char* t = nullptr;
    int l = 0;
    if (!zelle(z, spalte, t, l)) return -1; // NULL sorts first
    return vergleicheText(t, l, wert.data(), int(wert.size()), kOhneFall[spalte]);
}

bool ContestQSOAbbild::erfuellt(const Zeile& z, const Bedingung& b) const
{
    const char* t = nullptr;
    int l = 0;
    if (!zelle(z, b.spalte, t, l)) return false; // NULL meets no condition
    switch (b.op) {
    case Op::Gleich:
        return vergleiche(z, b.spalte, b.wert) == 0;
    case Op::AbWert:
        return vergleiche(z, b.spalte, b.wert) >= 0;
    case Op::Ungleich:
        return vergleiche(z, b.spalte, b.wert) != 0;
    case Op::Like:
        return like(QString::fromStdString(b.wert), 0, QString::fromUtf8(t, l), 0);
    }
    return false;
}

bool ContestQSOAbbild::stelleAuf(size_t pos)
{
    m_pos = pos;
    // As the table object reads a row (the image holds its number and day since it was read, see alsGelesen).
    neuRecContestQSO.assign(QByteArray::fromRawData(bild(zeileAn(pos)), TContLog::Size));
    return true;
}

bool ContestQSOAbbild::suchePassende(size_t ab)
{
    for (size_t p = ab; m_folge && p < m_folge->laenge; ++p) {
        const Zeile& z = m_zeilen[zeileAn(p)];
        bool ok = true;
        for (size_t i = 0; i < m_bed.size() && ok; ++i) {
            if (erfuellt(z, m_bed[i])) continue;
            // A row past the leading "equal" conditions: every later row lies past them too.
            if (int(i) < m_praefix) {
                m_folge = nullptr;
                return false;
            }
            ok = false;
        }
        if (ok) return stelleAuf(p);
    }
    m_folge = nullptr;
    return false;
}

bool ContestQSOAbbild::Erste(int key, enumDBLimitTyp, const QString& SQLZusatz)
{
    if (!SQLZusatz.isEmpty()) return nichtBedient();
    m_bed.clear();
    m_praefix = 0;
    if (m_schlank) return oeffneSchlank(key, m_bed, 0) && naechsteSchlank();
    m_folge = folge(key, 0);
    return m_folge && suchePassende(0);
}

void ContestQSOAbbild::folgeMitErsterSpalte(int key)
{
    if (!m_schlank && !m_fehler) folge(key, 1);
}

bool ContestQSOAbbild::qsosAufBand(uint8_t bc, int& anzahl)
{
    if (m_schlank || m_fehler) return false;
    // The condition of the band's walk (see sucheBand): every row it holds, whatever their order.
    const Bedingung band{Bandcode, Op::Gleich, zeichenAlsText(bc).toStdString()};
    if (!ladeSpalten({band}, {})) return false;
    // As erfuellt() judges the condition, without its look-up of the column per call: a band code of one ASCII
    // character is its text of one byte, compared exactly; the column's one-byte texts are noted once per row.
    const int laenge = int(band.wert.size());
    const bool ohneFall = kOhneFall[Bandcode];
    const bool einByte = !ohneFall && bc > 0 && bc < 0x80;
    if (einByte && m_bandJeZeile.size() != m_zeilen.size()) {
        m_bandJeZeile.assign(m_zeilen.size(), 0);
        for (size_t zi = 0; zi < m_zeilen.size(); ++zi) {
            const char* t = nullptr;
            int l = 0;
            if (zelle(m_zeilen[zi], Bandcode, t, l) && l == 1) m_bandJeZeile[zi] = uint8_t(*t);
        }
    }
    if (einByte) {
        // Every band of one byte in one pass over the log, at the first band asked: the summary asks them all.
        if (!m_baenderGezaehlt) {
            m_qsosJeBand.fill(0);
            m_bandWeicht.fill(false);
            for (size_t zi = 0; zi < m_zeilen.size(); ++zi) {
                const uint8_t spalte = m_bandJeZeile[zi];
                if (spalte == 0) continue;
                const char* b = bild(zi);
                if (uint8_t(b[TContLog::Off::Bandcode]) != spalte)
                    m_bandWeicht[spalte] = true;
                else if (uint8_t(b[TContLog::Off::ZuBand_alt]) == 0)
                    ++m_qsosJeBand[spalte];
            }
            m_baenderGezaehlt = true;
        }
        if (m_bandWeicht[bc]) return false;
        anzahl = m_qsosJeBand[bc];
        return true;
    }
    int n = 0;
    for (size_t zi = 0; zi < m_zeilen.size(); ++zi) {
        const char* t = nullptr;
        int l = 0;
        if (!zelle(m_zeilen[zi], Bandcode, t, l) || l != laenge ||
            vergleicheText(t, l, band.wert.data(), laenge, ohneFall) != 0)
            continue;
        const char* b = bild(zi);
        if (uint8_t(b[TContLog::Off::Bandcode]) != bc) return false;
        if (uint8_t(b[TContLog::Off::ZuBand_alt]) == 0) ++n;
    }
    anzahl = n;
    return true;
}

bool ContestQSOAbbild::Naechste(bool, bool)
{
    if (m_schlank) return m_schritt && naechsteSchlank();
    return m_folge && suchePassende(m_pos + 1);
}

bool ContestQSOAbbild::nichtBedient()
{
    m_fehler = true;
    m_folge = nullptr;
    schliesseSchlank();
    return false;
}

bool ContestQSOAbbild::oeffneSchlank(int key, const std::vector<Bedingung>& bed, int bis)
{
    schliesseSchlank();
    if (key < 1 || key > int(m_keySpalten.size()) || !m_con || !m_con->handle()) return false;
    halteLesend();
    // A statement is told by its key and the columns and comparisons of its leading conditions: a count that
    // jumps from value to value asks the same one again and again, found without its text made anew each time.
    // It reads of the condition columns those its conditions name (also those checked per row).
    uint16_t gelesen = 0;
    for (const Bedingung& b : bed)
        if (b.spalte >= 0) gelesen = uint16_t(gelesen | (1u << b.spalte));
    std::string art;
    art.reserve(size_t(4 + 2 * bis));
    art.push_back(char(key));
    art.push_back(char(bis));
    art.push_back(char(gelesen & 0xFF));
    art.push_back(char(gelesen >> 8));
    for (int i = 0; i < bis; ++i) {
        art.push_back(char(bed[size_t(i)].spalte));
        art.push_back(char(bed[size_t(i)].op == Op::Gleich));
    }
    sqlite3_stmt* st = nullptr;
    for (const auto& [a, s] : m_anweisungen)
        if (a == art) st = s;
    if (!st) {
        // The order of the key's index: its columns, rows of equal values by their row number; from the leading
        // equal values and the start value on (the rows before them fail these conditions or lie before them).
        QStringList spalten = m_keySpalten[size_t(key - 1)];
        if (spalten.size() == 1 && spalten[0].endsWith(QLatin1String("AUTOKEY"))) spalten.clear();
        spalten << QStringLiteral("hrowID");
        QString sql = kopfSql(m_tab, gelesen);
        for (int i = 0; i < bis; ++i) {
            const Bedingung& b = bed[size_t(i)];
            sql += (i == 0 ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + QLatin1String(kNamen[b.spalte]) +
                   (b.op == Op::Gleich ? QStringLiteral(" = ?") : QStringLiteral(" >= ?"));
        }
        sql += QStringLiteral(" ORDER BY ") + spalten.join(QLatin1Char(','));
        const QByteArray u = sql.toUtf8();
        if (sqlite3_prepare_v2(m_con->handle(), u.constData(), int(u.size()), &st, nullptr) != SQLITE_OK || !st) {
            sqlite3_finalize(st);
            return nichtBedient();
        }
        m_anweisungen.emplace_back(std::move(art), st);
    }
    for (int i = 0; i < bis; ++i) {
        const std::string& w = bed[size_t(i)].wert;
        sqlite3_bind_text(st, i + 1, w.data(), int(w.size()), SQLITE_TRANSIENT);
    }
    m_schritt = st;
    m_schrittSpalten = gelesen;
    return true;
}

bool ContestQSOAbbild::naechsteSchlank()
{
    while (m_schritt) {
        const int rc = sqlite3_step(m_schritt);
        if (rc != SQLITE_ROW) {
            // A read that fails is no end of the rows: the table answers instead.
            if (rc != SQLITE_DONE) return nichtBedient();
            schliesseSchlank();
            return false;
        }
        // One row held at a time: the row before is dropped.
        m_zeilen.clear();
        m_bilder.clear();
        Zeile z;
        if (!leseZeile(m_schritt, z)) return nichtBedient();
        bool ok = true;
        for (size_t i = 0; i < m_bed.size() && ok; ++i) {
            if (erfuellt(z, m_bed[i])) continue;
            // A row past the leading "equal" conditions: every later row lies past them too.
            if (int(i) < m_praefix) {
                schliesseSchlank();
                return false;
            }
            ok = false;
        }
        if (!ok) continue;
        leseBild(m_schritt, z, 2, 1);
        m_zeilen.push_back(z);
        neuRecContestQSO.assign(QByteArray::fromRawData(bild(0), TContLog::Size));
        return true;
    }
    return false;
}

void ContestQSOAbbild::schliesseSchlank()
{
    // A statement left standing on a row would keep the database's read lock past the walk.
    if (m_schritt) {
        sqlite3_reset(m_schritt);
        sqlite3_clear_bindings(m_schritt);
    }
    m_schritt = nullptr;
}

bool ContestQSOAbbild::suche(int key, const QString& was, std::vector<Bedingung> extra)
{
    if (m_schlank) {
        schliesseSchlank();
        if (key < 1 || key > int(m_keySpalten.size())) return false;
    } else {
        m_folge = folge(key, kSpalten);
        if (!m_folge) return false;
    }
    // The conditions of the key text as the storage layer builds them: the parts of the text, split at the
    // separator, bind the key's columns in order, each but the last with "equal", the last one "from".
    const QStringList& spalten = m_keySpalten[size_t(key - 1)];
    const bool istLike = was.contains(QLatin1Char('%'));
    std::vector<Bedingung> bed;
    const std::vector<int>& spaltenNr = m_keySpaltenNr[size_t(key - 1)];
    auto bedingung = [&](int spalte, QString v, bool letzte) {
        if (istLike) v.replace(QLatin1String("zzzzzzz"), QLatin1String("%"));
        if (v.size() == 1 && v[0] == QChar(0))
            v.clear();
        else if (v == QLatin1String("["))
            v = QStringLiteral("ZZZZZZZZZZ");
        const QString wert = v == QLatin1String(" ") ? v : ohneEndLeer(v);
        Bedingung b;
        b.spalte = spalte;
        b.op = !letzte ? Op::Gleich : (istLike ? Op::Like : Op::AbWert);
        b.wert = wert.toStdString();
        bed.push_back(b);
        return b.spalte >= 0;
    };
    QString rest = was;
    bool gut = true;
    for (int i = 0; i + 1 < spalten.size(); ++i) {
        QString v;
        bool mehr;
        const int q = int(rest.indexOf(kTrenner));
        if (q >= 0) {
            v = rest.left(q);
            rest = rest.mid(q + 2);
            mehr = true;
        } else {
            v = rest;
            rest.clear();
            mehr = false;
        }
        if (v.isEmpty() && !mehr) continue;
        gut = bedingung(spaltenNr[size_t(i)], v, rest.isEmpty()) && gut;
    }
    if (!rest.isEmpty() || bed.empty()) gut = bedingung(spaltenNr.back(), rest, true) && gut;
    if (!gut) return nichtBedient();
    // Held whole, the columns the conditions name are read now where no walk read them before.
    if (!m_schlank && !ladeSpalten(bed, extra)) return nichtBedient();
    // An extra "equal" on the column the last key condition starts from narrows it to that value.
    for (auto it = extra.begin(); it != extra.end();) {
        Bedingung& l = bed.back();
        if (it->op == Op::Gleich && l.op == Op::AbWert && it->spalte == l.spalte && it->wert == l.wert) {
            l.op = Op::Gleich;
            it = extra.erase(it);
        } else {
            ++it;
        }
    }
    m_praefix = 0;
    while (m_praefix < int(bed.size()) && bed[size_t(m_praefix)].op == Op::Gleich)
        ++m_praefix;
    // The first row in key order that can meet the key conditions: the leading equal values and the start
    // value of the next column (a LIKE pattern is walked from the start of the equal values).
    const int bis =
        (m_praefix < int(bed.size()) && bed[size_t(m_praefix)].op == Op::AbWert) ? m_praefix + 1 : m_praefix;
    if (m_schlank) {
        m_bed = std::move(bed);
        for (Bedingung& b : extra)
            m_bed.push_back(std::move(b));
        return oeffneSchlank(key, m_bed, bis) && naechsteSchlank();
    }
    auto vor = [&](int32_t zi) {
        const Zeile& z = m_zeilen[size_t(zi)];
        for (int i = 0; i < bis; ++i) {
            const int c = vergleiche(z, bed[size_t(i)].spalte, bed[size_t(i)].wert);
            if (c != 0) return c < 0;
        }
        return false;
    };
    const auto anfang = m_folgenSpeicher.begin() + std::ptrdiff_t(m_folge->ab);
    const auto start = std::partition_point(anfang, anfang + std::ptrdiff_t(m_folge->laenge), vor);
    m_bed = std::move(bed);
    for (Bedingung& b : extra)
        m_bed.push_back(std::move(b));
    return suchePassende(size_t(start - anfang));
}

bool ContestQSOAbbild::sucheBand(int key, uint8_t bc, const QString& v, const QString& vKey, enumDBSearch gleich,
                                 std::vector<Bedingung> extra)
{
    if (v.isEmpty()) {
        extra.push_back({Bandcode, Op::Gleich, zeichenAlsText(bc).toStdString()});
        return suche(key, zeichenAlsText(bc), std::move(extra));
    }
    if (gleich == eDBSearchCheckedGleich) return nichtBedient();
    return suche(key, zeichenAlsText(bc) + kTrenner + vKey, std::move(extra));
}

// ---- the searches of the table object ------------------------------------------------------------------------

bool ContestQSOAbbild::SearchCall(const QString& Call, enumDBLimitTyp, enumDBSearch gleich)
{
    if (gleich == eDBSearchCheckedGleich) return nichtBedient();
    return suche(2, Call, {});
}

bool ContestQSOAbbild::SearchLoc(const QString& Loc, enumDBLimitTyp, enumDBSearch gleich)
{
    if (gleich == eDBSearchCheckedGleich) return nichtBedient();
    return suche(3, Loc, {});
}

bool ContestQSOAbbild::SearchDXCC(const QString& DXCC, enumDBLimitTyp, enumDBSearch gleich)
{
    if (gleich == eDBSearchCheckedGleich) return nichtBedient();
    return suche(5, DXCC, {});
}

bool ContestQSOAbbild::SearchWAZ_USStaat(const QString& v, enumDBLimitTyp, enumDBSearch gleich)
{
    if (gleich == eDBSearchCheckedGleich) return nichtBedient();
    return suche(26, v, {});
}

bool ContestQSOAbbild::SearchCall2(const QString& Call2, enumDBLimitTyp, enumDBSearch gleich)
{
    if (gleich == eDBSearchCheckedGleich) return nichtBedient();
    // Every match mode but the exact one leaves out the QSOs whose second call is "NM".
    return suche(20, Call2, {{Spalte::Call2, Op::Ungleich, "NM"}});
}

bool ContestQSOAbbild::SearchPrefix(const QString& Prefix, enumDBLimitTyp, enumDBSearch gleich, bool nurDL)
{
    if (gleich == eDBSearchCheckedGleich) return nichtBedient();
    std::vector<Bedingung> extra;
    if (nurDL) extra.push_back({DXCC, Op::Gleich, "DL"});
    return suche(28, Prefix, std::move(extra));
}

bool ContestQSOAbbild::SearchDOK(const QString& dok, enumDBLimitTyp, enumDBSearch gleich)
{
    if (gleich == eDBSearchCheckedGleich) return nichtBedient();
    const QString d = dok.left(8);
    return suche(18, d.size() <= 6 ? d : d.left(6) + kTrenner + d.mid(6), {});
}

bool ContestQSOAbbild::SearchDistrikt(const QString& distrikt, enumDBLimitTyp, enumDBSearch gleich)
{
    if (gleich == eDBSearchCheckedGleich) return nichtBedient();
    return suche(16, distrikt, {});
}

bool ContestQSOAbbild::SearchBCCall(uint8_t bc, const QString& Call, enumDBLimitTyp, enumDBSearch gleich)
{
    return sucheBand(9, bc, Call, Call, gleich);
}

bool ContestQSOAbbild::SearchBCDXCC(uint8_t bc, const QString& DXCC, enumDBLimitTyp, enumDBSearch gleich)
{
    return sucheBand(10, bc, DXCC, DXCC, gleich);
}

bool ContestQSOAbbild::SearchBCWAZ_USStaat(uint8_t bc, const QString& v, enumDBLimitTyp, enumDBSearch gleich)
{
    return sucheBand(25, bc, v, v, gleich);
}

bool ContestQSOAbbild::SearchBCCall2(uint8_t bc, const QString& Call2, enumDBLimitTyp, enumDBSearch gleich)
{
    return sucheBand(27, bc, Call2, Call2, gleich);
}

bool ContestQSOAbbild::SearchBCPrefix(uint8_t bc, const QString& Prefix, enumDBLimitTyp, enumDBSearch gleich,
                                      bool nurDL)
{
    std::vector<Bedingung> extra;
    if (nurDL) extra.push_back({DXCC, Op::Gleich, "DL"});
    if (Prefix.isEmpty()) {
        extra.insert(extra.begin(), {Bandcode, Op::Gleich, zeichenAlsText(bc).toStdString()});
        return suche(22, zeichenAlsText(bc), std::move(extra));
    }
    if (gleich == eDBSearchCheckedGleich) return nichtBedient();
    return suche(22, zeichenAlsText(bc) + kTrenner + Prefix, std::move(extra));
}

bool ContestQSOAbbild::SearchBCDOK(uint8_t bc, const QString& DOK, enumDBLimitTyp, enumDBSearch gleich)
{
    const QString d = DOK.left(8);
    return sucheBand(21, bc, DOK, d.size() <= 6 ? d : d.left(6) + kTrenner + d.mid(6), gleich);
}

bool ContestQSOAbbild::SearchBCLoc(uint8_t bc, const QString& Loc, enumDBLimitTyp, enumDBSearch gleich)
{
    return sucheBand(23, bc, Loc, Loc, gleich);
}

bool ContestQSOAbbild::SearchBCDistrikt(uint8_t bc, const QString& Distrikt, enumDBLimitTyp, enumDBSearch gleich)
{
    return sucheBand(14, bc, Distrikt, Distrikt, gleich);
}

bool ContestQSOAbbild::einDOK(uint8_t bc, const std::function<bool(const QString&)>& f, uint32_t nie)
{
    if (!m_schlank) return einDOKGehalten(bc, f, nie);
    if (!m_con || !m_con->handle()) return true;
    halteLesend();
    // The next DOK is the first one greater than the one before (">"), or after DOKs of a letter not asked the
    // first one from the next letter on (">="), as the index compares them: without regard to case, so the DOKs
    // of a letter in either case lie together, between it and the next character.
    auto anweisung = [&](const char* vergleich) {
        QString sql = QStringLiteral("SELECT DOK1 FROM ") + m_tab + QStringLiteral(" WHERE ");
        if (bc != 0) sql += QStringLiteral("Bandcode = ?2 AND ");
        sql += QStringLiteral("DOK1 ") + QLatin1String(vergleich) + QStringLiteral(" ?1 ORDER BY ");
        if (bc != 0) sql += QStringLiteral("Bandcode, ");
        sql += QStringLiteral("DOK1 LIMIT 1");
        sqlite3_stmt* st = nullptr;
        const QByteArray u = sql.toUtf8();
        if (sqlite3_prepare_v2(m_con->handle(), u.constData(), int(u.size()), &st, nullptr) != SQLITE_OK || !st) {
            sqlite3_finalize(st);
            st = nullptr;
        }
        return st;
    };
    sqlite3_stmt* const nach = anweisung(">");
    sqlite3_stmt* ab = nullptr;
    const std::string band = zeichenAlsText(bc).toStdString();
    // From the empty DOK on (an empty or missing DOK is none).
    std::string wert;
    bool gefunden = nach == nullptr, fertig = false, weiter = false;
    while (!gefunden && !fertig) {
        sqlite3_stmt* const st = weiter ? ab : nach;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, wert.data(), int(wert.size()), SQLITE_TRANSIENT);
        if (bc != 0) sqlite3_bind_text(st, 2, band.data(), int(band.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) {
            fertig = true;
        } else if (rc != SQLITE_ROW) {
            gefunden = true;
        } else {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            wert.assign(t ? t : "", size_t(sqlite3_column_bytes(st, 0)));
            const unsigned char erstes = wert.empty() ? 0 : static_cast<unsigned char>(wert[0]) | 0x20;
            weiter = erstes >= 'a' && erstes <= 'z' && (nie & (1u << (erstes - 'a')));
            if (weiter) {
                // Past every DOK of this letter: from the next character on.
                wert.assign(1, char(erstes + 1));
                if (!ab) ab = anweisung(">=");
                gefunden = ab == nullptr;
            } else {
                gefunden = f(QString::fromStdString(wert));
            }
        }
    }
    sqlite3_finalize(nach);
    sqlite3_finalize(ab);
    return gefunden;
}

bool ContestQSOAbbild::einDOKGehalten(uint8_t bc, const std::function<bool(const QString&)>& f, uint32_t nie)
{
    // The count reads a QSO's DOK from its record image, not from the DOK column: so is it asked here, for
    // every row (of the band, by the band of its image) and each different image of the field once. A DOK
    // that differs from another only in case is asked as it stands, too. Which rows hold a field's first image
    // does not change with the count asked: it is found once, by the field's bytes (with the band's byte behind
    // them, for the bands).
    constexpr int kDok = TContLog::Off::DOK1;
    constexpr int kBreite = TContLog::Off::Bandcode - TContLog::Off::DOK1;
    static_assert(kBreite + 1 <= 8, "the field and the band's byte make one 64-bit key");
    if (!m_doksGemacht) {
        m_dokErsteLog.clear();
        m_dokErsteBand.clear();
        const auto feld = [&](size_t zi) {
            uint64_t f = 0;
            std::memcpy(&f, bild(zi) + kDok, size_t(kBreite));
            return f;
        };
        Nummern64 band, log;
        for (size_t zi = 0; zi < m_zeilen.size(); ++zi)
            if (band.neu(feld(zi) | uint64_t(uint8_t(bild(zi)[TContLog::Off::Bandcode])) << (8 * kBreite)))
                m_dokErsteBand.push_back(uint32_t(zi));
        // A field's first row in the log is its first row on the band of that row.
        for (const uint32_t zi : m_dokErsteBand)
            if (log.neu(feld(zi))) m_dokErsteLog.push_back(zi);
        m_doksGemacht = true;
    }
    TContLog q;
    for (const uint32_t zi : bc == 0 ? m_dokErsteLog : m_dokErsteBand) {
        const char* b = bild(zi);
        if (bc != 0 && uint8_t(b[TContLog::Off::Bandcode]) != bc) continue;
        q.assign(QByteArray::fromRawData(b, TContLog::Size));
        const QString dok = q.DOK1();
        const char16_t erstes = dok.isEmpty() ? 0 : char16_t(dok[0].unicode() | 0x20);
        if (erstes >= 'a' && erstes <= 'z' && (nie & (1u << (erstes - 'a')))) continue;
        if (f(dok)) return true;
    }
    return false;
}

void ContestQSOAbbild::alle(const std::function<bool(TContLog&)>& f) const
{
    TContLog q;
    alleBilder([&](const char* b) {
        q.assign(QByteArray::fromRawData(b, TContLog::Size));
        return f(q);
    });
}

void ContestQSOAbbild::alleBilder(const std::function<bool(const char* bild)>& f) const
{
    if (m_schlank) return;
    // Each image holds its number and day since it was read (alsGelesen).
    for (size_t zi = 0; zi < m_zeilen.size(); ++zi)
        if (!f(bild(zi))) break;
}

void ContestQSOAbbild::ersetzeBild(qint64 nr, const QByteArray& neu)
{
    if (m_schlank) return;
    const int zi = zeileVonId(nr);
    if (zi < 0) return;
    char* ziel = m_bilder.data() + size_t(zi) * size_t(TContLog::Size);
    const int n = std::min(int(neu.size()), int(TContLog::Size));
    // The DOK field and the band's byte behind it: the first rows of each image (einDOK) follow them.
    constexpr int kDok = TContLog::Off::DOK1;
    constexpr int kBis = TContLog::Off::Bandcode + 1;
    char vorher[kBis - kDok];
    std::memcpy(vorher, ziel + kDok, sizeof vorher);
    const char zuBandVorher = ziel[TContLog::Off::ZuBand_alt];
    std::memset(ziel, 0, size_t(TContLog::Size));
    if (n > 0) std::memcpy(ziel, neu.constData(), size_t(n));
    alsGelesen(ziel, m_zeilen[size_t(zi)]);
    if (std::memcmp(vorher, ziel + kDok, sizeof vorher) != 0) m_doksGemacht = false;
    // The QSOs of each band follow the band's byte and the mark of a QSO moved from another band.
    if (ziel[TContLog::Off::Bandcode] != vorher[TContLog::Off::Bandcode - kDok] ||
        ziel[TContLog::Off::ZuBand_alt] != zuBandVorher)
        m_baenderGezaehlt = false;
}
