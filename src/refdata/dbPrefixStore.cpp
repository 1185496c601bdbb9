/*
 * Supplies the key order used by both store implementations, along with the in-memory table and
 * its cursors. Rows are kept in a map by autore number. Each key's index is built on first use
 * from the sortForm of every key column's columnValue, and it stays cached until an insert,
 * update, remove or clear calls touch, which drops all indexes and increases the generation.
 * Cursors hold the table through a shared pointer, find their start by binary search over an index
 * and move on with advance. naechste compares the generation to detect changes made through other
 * cursors and finds its row again in the rebuilt index.
 */
#include "refdata/dbPrefixStore.h"

#include "core/Cp1252.h"

#include <algorithm>
#include <cstring>

namespace prefixkeys {

// Each table lists a kind's key columns, key 1 first; ePrefixEig and ePrefixSpecial share one
// table. In each table the last key is the single column autore, which is the key that mainKey
// returns.
QStringList keyColumns(enumPrefix kind, int keyNr)
{
    static const std::vector<QStringList> tab = {{"Prefix"},
                                                 {"DXCC", "Prefix"},
                                                 {"Prefix", "Menue"},
                                                 {"WAZ", "Prefix"},
                                                 {"ITU", "Prefix"},
                                                 {"Continent", "Prefix"},
                                                 {"Country", "Prefix"},
                                                 {"QSLBureau", "Prefix"},
                                                 {"WAE"},
                                                 {"u", "Prefix"},
                                                 {"wiePref"},
                                                 {"DXCC2"},
                                                 {"ADIFNr"},
                                                 {"sel", "DXCC"},
                                                 {"autore"}};
    static const std::vector<QStringList> all = {{"Prefix"},  {"DXCC", "Prefix"}, {"Prefix", "Menue"}, {"u", "Prefix"},
                                                 {"wiePref"}, {"DXCC2"},          {"autore"}};
    static const std::vector<QStringList> eig = {{"Prefix1"},
                                                 {"DXCC", "Prefix1"},
                                                 {"Prefix1", "Menue"},
                                                 {"WAZ", "Prefix1"},
                                                 {"ITU", "Prefix1"},
                                                 {"Continent", "Prefix1"},
                                                 {"Country", "Prefix1"},
                                                 {"PrefixZus", "Prefix1"},
                                                 {"WAE"},
                                                 {"u", "Prefix1"},
                                                 {"wiePref"},
                                                 {"DXCC2"},
                                                 {"Prefix1", "PrefixZus"},
                                                 {"autore"}};
    const std::vector<QStringList>* t = nullptr;
    switch (kind) {
    case ePrefix:
        t = &tab;
        break;
    case ePrefixAll:
        t = &all;
        break;
    case ePrefixEig:
    case ePrefixSpecial:
        t = &eig;
        break;
    default:
        return {};
    }
    // A keyNr of 0, a negative keyNr or one past the list gives an empty list, which a memory
    // cursor treats as no row.
    if (keyNr < 1 || keyNr > int(t->size())) return {};
    return (*t)[size_t(keyNr - 1)];
}

int keyCount(enumPrefix kind)
{
    switch (kind) {
    case ePrefix:
        return 15;
    case ePrefixAll:
        return 7;
    case ePrefixEig:
    case ePrefixSpecial:
        return 14;
    default:
        return 0;
    }
}

// Equal to keyCount for every known kind, which is the autore key. Other kinds fall back to 1, for
// which keyColumns returns nothing.
int mainKey(enumPrefix kind)
{
    switch (kind) {
    case ePrefix:
        return 15;
    case ePrefixAll:
        return 7;
    case ePrefixEig:
    case ePrefixSpecial:
        return 14;
    default:
        return 1;
    }
}

bool isNumericColumn(const QString& c)
{
    return c == QLatin1String("autore") || c == QLatin1String("ADIFNr");
}

QString columnValue(enumPrefix kind, const ByteRecord& r, const QString& c)
{
    using namespace prefixrec;
    // The two own-prefix kinds give the u column in a different form.
    const bool eig = kind == ePrefixEig || kind == ePrefixSpecial;
    auto s = [&r](int off, int cap) { return r.shortString(off, cap); };
    // Some column names share one field: Prefix and Prefix1 read the same bytes, and so do
    // PrefixZus and QSLBureau.
    if (c == QLatin1String("Prefix") || c == QLatin1String("Prefix1")) return s(OffPrefix, CapPrefix);
    if (c == QLatin1String("PrefixZus") || c == QLatin1String("QSLBureau")) return s(OffQSLBureau, CapQSLBureau);
    if (c == QLatin1String("DXCC")) return s(OffDXCC, CapDXCC);
    if (c == QLatin1String("Menue")) return s(OffMenue, CapMenue);
    if (c == QLatin1String("WAZ")) return s(OffWAZ, CapWAZ);
    if (c == QLatin1String("ITU")) return s(OffITU, CapITU);
    if (c == QLatin1String("Continent")) return s(OffContinent, CapContinent);
    if (c == QLatin1String("Country")) return s(OffCountry, CapCountry);
    if (c == QLatin1String("WAE")) return s(OffWAE, CapWAE);
    if (c == QLatin1String("wiePref")) return s(OffWiePref, CapWiePref);
    if (c == QLatin1String("DXCC2")) return s(OffDXCC2, CapDXCC2);
    if (c == QLatin1String("Loc")) return s(OffLOC, CapLOC);
    if (c == QLatin1String("autore")) return QString::number(r.i32(OffAutore));
    if (c == QLatin1String("ADIFNr")) return QString::number(r.i16(OffADIFNr));
    if (c == QLatin1String("sel")) {
        const QChar ch = charField(r, OffSel);
        // An empty sel field yields an empty string, not a NUL character.
        return ch.isNull() ? QString() : QString(ch);
    }
    if (c == QLatin1String("u")) {
        const int g = uGroup(charField(r, OffSel));
        // For ePrefixEig and ePrefixSpecial the group is returned as the character with that code;
        // for the other kinds it is returned as decimal text.
        return eig ? QString(QChar(g)) : QString::number(g);
    }
    // Unknown names, including Rec, give an empty string.
    return QString();
}

namespace {
// Encodes to the code page and lowers only ASCII A to Z, so other bytes are unchanged. Comparison,
// sort form and LIKE all use this same folding.
QByteArray fold(const QString& s)
{
    QByteArray b = cp1252::encode(s);
    for (char& c : b)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    return b;
}
} // namespace

int compareKeyText(const QString& a, const QString& b)
{
    // Compares the folded forms byte by byte, and if they match, the shorter one comes first. For
    // "dl" against "DL1" the forms are "dl" and "dl1", the first 2 bytes match, and the result is
    // -1.
    const QByteArray x = fold(a), y = fold(b);
    const int n = int(qMin(x.size(), y.size()));
    const int c = std::memcmp(x.constData(), y.constData(), size_t(n));
    if (c != 0) return c < 0 ? -1 : 1;
    if (x.size() == y.size()) return 0;
    return x.size() < y.size() ? -1 : 1;
}

QByteArray sortForm(const QString& column, const QString& value)
{
    // Only autore and ADIFNr are numeric; text that does not parse becomes 0.
    if (isNumericColumn(column)) {
        const qint64 v = value.trimmed().toLongLong();
        // Flipping the sign bit and writing the value big-endian makes byte order equal numeric
        // order. -1 gives 7F FF FF FF FF FF FF FF, 0 gives 80 00 00 00 00 00 00 00 and 1 gives 80
        // 00 00 00 00 00 00 01.
        const quint64 u = quint64(v) ^ (quint64(1) << 63);
        QByteArray b(8, '\0');
        for (int i = 0; i < 8; ++i)
            b[i] = char((u >> (56 - 8 * i)) & 0xFF);
        return b;
    }
    return fold(value);
}

namespace {
// Matches the pattern from pi against the text from ti. A run of "%" counts as one; at the end of
// the pattern it matches any remaining text, otherwise each split point of the remaining text,
// including its end, is tried recursively. "_" matches exactly one byte, and text left over after
// the pattern means no match.
bool likeAt(const QByteArray& p, int pi, const QByteArray& t, int ti)
{
    while (pi < p.size()) {
        const char pc = p[pi];
        if (pc == '%') {
            while (pi < p.size() && p[pi] == '%')
                ++pi;
            if (pi == p.size()) return true;
            for (int k = ti; k <= t.size(); ++k)
                if (likeAt(p, pi, t, k)) return true;
            return false;
        }
        if (ti >= t.size()) return false;
        if (pc != '_' && pc != t[ti]) return false;
        ++pi;
        ++ti;
    }
    return ti == t.size();
}
} // namespace

bool likeMatch(const QString& pattern, const QString& text)
{
    // Both sides are folded first, so "dl%" matches "DL1ABC": d and l match, then the trailing "%"
    // takes the rest.
    return likeAt(fold(pattern), 0, fold(text), 0);
}

} // namespace prefixkeys

// --- MemPrefixTable ----------------------------------------------------------------------------------------

void MemPrefixTable::touch()
{
    // Any change invalidates every cached index, and cursors notice the new generation on their
    // next naechste.
    ++m_generation;
    m_indexes.clear();
}

int MemPrefixTable::insert(const ByteRecord& rec)
{
    ByteRecord r(rec.bytes(), prefixrec::recordSize(m_kind));
    // Numbers start at 1 and are never reused: remove leaves the counter alone, and only clearAll
    // resets it.
    const int a = m_nextAutore++;
    r.setI32(prefixrec::OffDele, 0);
    // ePrefixPos and ePrefixADIFFarbe rows keep their own bytes at the autore offset; for them the
    // number exists only as the map key.
    if (m_kind != ePrefixPos && m_kind != ePrefixADIFFarbe) r.setI32(prefixrec::OffAutore, a);
    m_rows.emplace(a, r);
    touch();
    return a;
}

const ByteRecord* MemPrefixTable::rowByAutore(int autore) const
{
    auto it = m_rows.find(autore);
    return it == m_rows.end() ? nullptr : &it->second;
}

bool MemPrefixTable::update(int autore, const ByteRecord& rec)
{
    auto it = m_rows.find(autore);
    if (it == m_rows.end()) return false;
    it->second = ByteRecord(rec.bytes(), prefixrec::recordSize(m_kind));
    // The stored record always carries the row's own number, whatever the caller's record held
    // there.
    it->second.setI32(prefixrec::OffAutore, autore);
    touch();
    return true;
}

bool MemPrefixTable::remove(int autore)
{
    if (m_rows.erase(autore) == 0) return false;
    touch();
    return true;
}

void MemPrefixTable::clearAll()
{
    m_rows.clear();
    m_nextAutore = 1;
    touch();
}

const std::vector<MemPrefixTable::Entry>& MemPrefixTable::index(int keyNr)
{
    // The index is cached per key number until the next touch, so the returned reference is valid
    // only until then.
    auto it = m_indexes.find(keyNr);
    if (it != m_indexes.end()) return it->second;
    const QStringList cols = prefixkeys::keyColumns(m_kind, keyNr);
    std::vector<Entry> idx;
    idx.reserve(m_rows.size());
    for (const auto& [a, r] : m_rows) {
        Entry e;
        e.autore = a;
        for (const QString& c : cols)
            e.cols.push_back(prefixkeys::sortForm(c, prefixkeys::columnValue(m_kind, r, c)));
        idx.push_back(std::move(e));
    }
    // Entries are ordered by their column sort forms compared one after another, and ties are
    // broken by autore, so equal keys keep insertion order.
    std::stable_sort(idx.begin(), idx.end(), [](const Entry& x, const Entry& y) {
        if (x.cols != y.cols) return x.cols < y.cols;
        return x.autore < y.autore;
    });
    return m_indexes.emplace(keyNr, std::move(idx)).first->second;
}

namespace {

// One record object's position in a memory table.
class MemCursor : public PrefixStore
{
public:
    // Shares ownership of the table, so the rows stay alive as long as the cursor does.
    explicit MemCursor(std::shared_ptr<MemPrefixTable> t) : m_t(std::move(t)) {}

    bool finde(int keyNr, const QStringList& parts, const PrefixFilter* f) override
    {
        // An exact find here is not limited to one row: naechste continues through further rows
        // with the same given values.
        return query(keyNr, parts, /*exact*/ true, eDBLimitAll, f);
    }
    bool search(int keyNr, const QStringList& parts, enumDBLimitTyp limit, const PrefixFilter* f) override
    {
        return query(keyNr, parts, false, limit, f);
    }
    // With no parts nothing is fixed, so the walk starts at the first index entry and covers the
    // whole table.
    bool erste(int keyNr, const PrefixFilter* f) override { return query(keyNr, {}, false, eDBLimitAll, f); }

    bool naechste() override
    {
        // The walk ends if there is no position (after add, after a delete or at the end of a
        // walk) or if the search was limited to one row.
        if (m_pos < 0 || m_limit1) return invalidate();
        if (m_t->generation() != m_gen) {
            // The table changed under the walk: go on after the current row in the rebuilt order.
            const int cur = m_autore;
            m_gen = m_t->generation();
            const auto& idx = m_t->index(m_key);
            m_pos = -1;
            for (size_t i = 0; i < idx.size(); ++i)
                if (idx[i].autore == cur) m_pos = int(i);
            // If the current row no longer exists, the walk ends.
            if (m_pos < 0) return invalidate();
        }
        return advance(m_pos + 1);
    }

    // True only while the row still exists, so a row deleted through another cursor stops being
    // current.
    bool hasRow() const override { return m_autore > 0 && m_t->rowByAutore(m_autore) != nullptr; }
    ByteRecord row() const override
    {
        const ByteRecord* r = m_t->rowByAutore(m_autore);
        return r ? *r : ByteRecord(prefixrec::recordSize(m_t->kind()));
    }
    bool add(const ByteRecord& rec, int& autore) override
    {
        autore = m_t->insert(rec);
        m_autore = autore;
        // The new row becomes current but has no index position, so naechste right after add
        // returns false.
        m_pos = -1;
        return true;
    }
    bool change(const ByteRecord& rec) override { return hasRow() && m_t->update(m_autore, rec); }
    bool loesche() override
    {
        const bool ok = hasRow() && m_t->remove(m_autore);
        m_autore = 0;
        m_pos = -1;
        return ok;
    }
    void leereTabelle() override
    {
        m_t->clearAll();
        invalidate();
    }
    int deletePrefixBeginningWith(const QString& prefix) override
    {
        const enumPrefix k = m_t->kind();
        std::vector<int> victims;
        // The rows to delete are collected first because each remove clears the indexes, including
        // the one being iterated. Each row's first prefix.size() characters are compared with
        // compareKeyText, so ASCII case is ignored.
        for (const auto& e : m_t->index(prefixkeys::mainKey(k))) {
            const ByteRecord* r = m_t->rowByAutore(e.autore);
            const QString p = prefixkeys::columnValue(k, *r, QStringLiteral("Prefix"));
            if (prefixkeys::compareKeyText(p.left(prefix.size()), prefix) == 0) victims.push_back(e.autore);
        }
        for (int a : victims)
            m_t->remove(a);
        return int(victims.size());
    }
    int count() const override { return m_t->size(); }

private:
    bool invalidate()
    {
        m_autore = 0;
        m_pos = -1;
        return false;
    }

    bool query(int keyNr, const QStringList& parts, bool exact, enumDBLimitTyp limit, const PrefixFilter* f)
    {
        // The query is stored in members so that advance and naechste can apply it again.
        m_key = keyNr;
        m_cols = prefixkeys::keyColumns(m_t->kind(), keyNr);
        if (m_cols.isEmpty()) return invalidate();
        m_exact = exact;
        m_limit1 = limit == eDBLimit1;
        m_filter = f ? f->pred : nullptr;
        m_eq.clear();
        m_like.clear();
        m_lastGe.clear();
        m_hasLast = false;
        // Parts beyond the key's columns are ignored. In an exact find every given part must be
        // equal. In a search the last given part is either a LIKE pattern, when it contains "%",
        // or a lower bound.
        const int n = int(qMin(parts.size(), m_cols.size()));
        for (int i = 0; i < n; ++i) {
            const bool last = i == n - 1;
            if (!exact && last) {
                m_hasLast = true;
                if (parts[i].contains(QLatin1Char('%')))
                    m_like = parts[i];
                else
                    m_lastGe = prefixkeys::sortForm(m_cols[i], parts[i]);
            } else {
                m_eq.push_back(prefixkeys::sortForm(m_cols[i], parts[i]));
            }
        }
        m_gen = m_t->generation();
        const auto& idx = m_t->index(keyNr);
        // Start at the first entry not below the fixed leading values (and the ">=" value).
        std::vector<QByteArray> probe = m_eq;
        // For a ">=" search the bound is added to the probe, so lower_bound lands on the first
        // entry that is not below it.
        if (m_hasLast && m_like.isEmpty()) probe.push_back(m_lastGe);
        // For a pattern, only its literal start before the first "%" or "_" goes into the probe.
        // "DL%" probes "dl", "D_%" probes "d", and "%X" probes an empty value, which sorts before
        // every other.
        if (m_hasLast && !m_like.isEmpty()) {
            const int pc = int(m_like.indexOf(QLatin1Char('%')));
            const int pu = int(m_like.indexOf(QLatin1Char('_')));
            const int lit = pu >= 0 ? qMin(pc, pu) : pc;
            probe.push_back(prefixkeys::sortForm(m_cols[int(m_eq.size())], m_like.left(lit)));
        }
        // Compares only as many columns as the probe has, so entries that equal all the given
        // values are not below the probe.
        auto it = std::lower_bound(idx.begin(), idx.end(), probe,
                                   [](const MemPrefixTable::Entry& e, const std::vector<QByteArray>& p) {
                                       for (size_t i = 0; i < p.size(); ++i) {
                                           if (e.cols[i] != p[i]) return e.cols[i] < p[i];
                                       }
                                       return false;
                                   });
        return advance(int(it - idx.begin()));
    }

    // Moves to the first entry from position i that meets the query; ends the walk when the fixed leading
    // values no longer match.
    bool advance(int i)
    {
        // The index is fetched on every call because the table may have rebuilt it.
        const auto& idx = m_t->index(m_key);
        const enumPrefix k = m_t->kind();
        for (; i < int(idx.size()); ++i) {
            const auto& e = idx[size_t(i)];
            bool leadOk = true;
            for (size_t c = 0; c < m_eq.size(); ++c)
                if (e.cols[c] != m_eq[c]) leadOk = false;
            // Entries with the same fixed values are next to each other in key order, so the first
            // mismatch ends the walk.
            if (!leadOk) break;
            const ByteRecord* r = m_t->rowByAutore(e.autore);
            if (m_hasLast && !m_like.isEmpty()) {
                const QString v = prefixkeys::columnValue(k, *r, m_cols[int(m_eq.size())]);
                if (!prefixkeys::likeMatch(m_like, v)) {
                    // Rows matching a pattern with a literal start are contiguous; stop once past them.
                    const int pc = int(m_like.indexOf(QLatin1Char('%')));
                    const int pu = int(m_like.indexOf(QLatin1Char('_')));
                    const int lit = pu >= 0 ? qMin(pc, pu) : pc;
                    // For "DL%", a row whose first two characters do not fold to "dl" ends the
                    // walk. A pattern that starts with a wildcard has no literal start, so every
                    // row is tested.
                    if (lit > 0 && prefixkeys::compareKeyText(v.left(lit), m_like.left(lit)) != 0) break;
                    continue;
                }
            }
            // The extra condition only skips rows; it never ends the walk.
            if (m_filter && !m_filter(*r)) continue;
            m_pos = i;
            m_autore = e.autore;
            return true;
        }
        return invalidate();
    }

    std::shared_ptr<MemPrefixTable> m_t;
    int m_key = 0;
    QStringList m_cols;
    bool m_exact = false, m_limit1 = false, m_hasLast = false;
    std::vector<QByteArray> m_eq;
    QByteArray m_lastGe;
    QString m_like;
    std::function<bool(const ByteRecord&)> m_filter;
    // Index position of the current row, or -1 when there is none; m_autore is 0 when there is no
    // row.
    int m_pos = -1;
    int m_autore = 0;
    // The table generation in which m_pos was computed.
    unsigned m_gen = 0;
};

} // namespace

std::unique_ptr<PrefixStore> MemPrefixTable::openCursor()
{
    // shared_from_this requires that the table is already owned by a shared_ptr when this is
    // called.
    return std::make_unique<MemCursor>(shared_from_this());
}
