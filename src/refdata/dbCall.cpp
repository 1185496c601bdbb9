/*
 * Reads and writes call records of several layouts through a store chosen per record kind.
 * ToDatCall gives each kind a file name and a column list and opens a CallStore. A registered
 * in-memory MemCallTable is preferred over the databaseOpener callback, and its cursor sorts a
 * snapshot of row keys on each query. TdbCallBase keeps two byte records: m_iRec as last loaded or
 * written, and m_neuRec as the edit buffer, whose named fields are accessed by numbered tags or
 * fixed offsets. TdbCall positions the store by call or birthday, reload_ copies the current row
 * into both records, and Add or Change write m_neuRec back before m_iRec takes it over.
 */
#include "refdata/dbCall.h"

#include "core/Cp1252.h"
#include "refdata/dbPrefixStore.h"

#include <algorithm>

// Global registry used by TdbCallBase's constructor; while it is null no store is opened and every
// store operation returns false.
ToDatCall* oDatCall = nullptr;

using namespace callrec;

namespace {

// Call data kinds, the update kind included; they select the hg column of kTags and the birthday
// key in keyOf.
bool isCallDat(enumCall k)
{
    return k == eCallHG || k == eCallHG2 || k == eCallHGUpd;
}
// Callbook kinds select the cb column of kTags.
bool isCallbuch(enumCall k)
{
    return k == eCallCB || k == eCallCB2;
}

// Byte offset of a field in a fixed record and its capacity in characters; capacity 0 means the
// layout has no such field.
struct FixedField
{
    int off;
    int cap;
};

// Tag of a field in the call data and in the callbook (0: the layout has no such field).
struct TagPair
{
    const char* name;
    uint8_t hg;
    uint8_t cb;
};
// For example, Name is tag 5 in call data and tag 4 in the callbook. Kennung exists only in call
// data, and QSLvia only in the callbook.
const TagPair kTags[] = {
    {"DIG", 1, 1},        {"AGCW", 2, 2},       {"ExCall", 3, 3},     {"Kennung", 4, 0},   {"Name", 5, 4},
    {"MF", 6, 5},         {"DOK", 7, 6},        {"ExCall2", 8, 0},    {"ExCall3", 9, 0},   {"Loc", 10, 7},
    {"GebDatum", 11, 18}, {"EMailwww", 12, 19}, {"Mitglied", 13, 20}, {"GebJahr", 14, 21}, {"M1", 15, 8},
    {"M2", 16, 9},        {"M3", 17, 10},       {"M4", 18, 11},       {"M5", 19, 12},      {"M6", 20, 13},
    {"LDK", 21, 14},      {"M7", 22, 32},       {"M8", 23, 33},       {"M9", 24, 34},      {"M10", 25, 35},
    {"QTH", 26, 15},      {"QSLvia", 0, 16},    {"CallBem", 0, 17},   {"Op1", 0, 22},      {"Op2", 0, 23},
    {"Op3", 0, 24},       {"Op4", 0, 25},       {"Op5", 0, 26},       {"Op6", 0, 27},      {"Op7", 0, 28},
    {"Op8", 0, 29},       {"Op9", 0, 30},       {"Op10", 0, 31},
};

uint8_t tagOf(enumCall k, const QString& name)
{
    // Name matching is exact and case-sensitive. Kinds that are neither call data nor callbook get
    // 0, as do unknown names, and callers treat 0 as no field.
    for (const TagPair& t : kTags)
        if (name == QLatin1String(t.name)) return isCallDat(k) ? t.hg : (isCallbuch(k) ? t.cb : 0);
    return 0;
}

FixedField fixedOf(enumCall k, const QString& n)
{
    // Fixed layouts only; tagged kinds never reach here because feld and setFeld test
    // hasTaggedArea first.
    if (k == eCallCBPv2) {
        // M1 to M6 are laid out with a stride of 11 for fields of 10 characters.
        static const std::pair<const char*, FixedField> f[] = {
            {"Loc", {A2kLOC, 6}},        {"AGCW", {A2kAGCW, 6}},   {"DIG", {A2kDIG, 6}},
            {"Name", {A2kName, 20}},     {"QTH", {A2kQTH, 20}},    {"QSLvia", {A2kQSLvia, 10}},
            {"ExCall", {A2kExCall, 10}}, {"MF", {A2kMFno, 4}},     {"CallBem", {A2kCallBem, 120}},
            {"DOK", {A2kDOK8, 8}},       {"M1", {A2kM1, 10}},      {"M2", {A2kM1 + 11, 10}},
            {"M3", {A2kM1 + 22, 10}},    {"M4", {A2kM1 + 33, 10}}, {"M5", {A2kM1 + 44, 10}},
            {"M6", {A2kM1 + 55, 10}}};
        for (const auto& [name, ff] : f)
            if (n == QLatin1String(name)) return ff;
    } else if (k == eCallHGPv2) {
        static const std::pair<const char*, FixedField> f[] = {{"DIG", {Pv2DIG, 5}},       {"AGCW", {Pv2AGCW, 5}},
                                                               {"ExCall", {Pv2ExCall, 9}}, {"Name", {Pv2Name, 20}},
                                                               {"MF", {Pv2MF, 5}},         {"DOK", {Pv2DOK, 5}}};
        for (const auto& [name, ff] : f)
            if (n == QLatin1String(name)) return ff;
    } else if (k == eCallContLoc && n == QLatin1String("Loc")) {
        // The contest locator layout has a single named field.
        return {ContLocLoc, 6};
    }
    // Anything unlisted gives {0, 0}, and callers skip fields whose capacity is 0.
    return {0, 0};
}

QString upperKey(const QString& s)
{
    // Uses the same CP1252 uppercasing that SetCall applies when storing a call, so lookup keys
    // and stored calls are uppercased alike.
    return cp1252::upper(s);
}

} // namespace

// --- memory table --------------------------------------------------------------------------------------

QString MemCallTable::keyOf(int keyNr, const QByteArray& stored) const
{
    // Rows are parsed the same way reload_ parses them, so keys are read from the layout the
    // records use.
    const ByteRecord r =
        callrec::hasTaggedArea(m_kind) ? loadVariable(stored) : ByteRecord(stored, callrec::recordSize(m_kind));
    // Key 15 on call data kinds sorts by a birthday key built from tag 11, the birth date field.
    if (keyNr == 15 && isCallDat(m_kind)) return birthdayKey(getFeld(11, r));
    // Every other key number, 1 included, reads the call at offset 4: 14 characters for the listed
    // kinds and 10 for the rest, such as eCallCBPv2.
    const int cap = (m_kind == eCallHG || m_kind == eCallCB || m_kind == eCallHG2 || m_kind == eCallCB2 ||
                     m_kind == eCallHGUpd || m_kind == eCallContLoc)
                        ? 14
                        : 10;
    return r.shortString(4, cap);
}

namespace {

// Cursor over a shared MemCallTable. Each query builds m_order, a snapshot of row ids in key
// order, and m_pos and m_cur track the current position. Rows added afterwards are not part of the
// current order.
class MemCallCursor : public CallStore
{
public:
    explicit MemCallCursor(std::shared_ptr<MemCallTable> t) : m_t(std::move(t)) {}
    // finde keeps only exact matches; search keeps every row whose key sorts at or after the given
    // key.
    bool finde(int keyNr, const QString& key) override { return query(keyNr, key, true, eDBLimitAll); }
    bool search(int keyNr, const QString& key, enumDBLimitTyp limit) override
    {
        return query(keyNr, key, false, limit);
    }
    bool naechste() override
    {
        // Stops at the end of the order, when no query is active (m_pos is -1, as after add), or
        // after the first row of an eDBLimit1 search. Stopping clears the current row.
        if (m_pos < 0 || m_limit1 || m_pos + 1 >= int(m_order.size())) return end();
        ++m_pos;
        m_cur = m_order[size_t(m_pos)];
        return true;
    }
    // m_cur 0 means no current row; the id must also still be present in the table.
    bool hasRow() const override { return m_cur > 0 && m_t->m_rows.count(m_cur) > 0; }
    QByteArray row() const override { return hasRow() ? m_t->m_rows.at(m_cur) : QByteArray(); }
    bool add(const QByteArray& stored) override
    {
        // The new row gets the next id and becomes current. m_pos -1 makes a following naechste
        // return false until a new query runs.
        m_cur = m_t->m_next++;
        m_t->m_rows[m_cur] = stored;
        m_pos = -1;
        return true;
    }
    bool change(const QByteArray& stored) override
    {
        if (!hasRow()) return false;
        // Overwrites the current row in place; its place in m_order is not re-sorted.
        m_t->m_rows[m_cur] = stored;
        return true;
    }
    int count() const override { return m_t->size(); }

private:
    bool end()
    {
        m_cur = 0;
        m_pos = -1;
        return false;
    }
    bool query(int keyNr, const QString& key, bool exact, enumDBLimitTyp limit)
    {
        // Only eDBLimit1 is distinguished; any other limit lets naechste walk the whole matching
        // order.
        m_limit1 = limit == eDBLimit1;
        std::vector<std::pair<QString, int>> v;
        // Keys are recomputed for every row on each query, so the cost grows with the table size.
        for (const auto& [id, bytes] : m_t->m_rows)
            v.emplace_back(m_t->keyOf(keyNr, bytes), id);
        // Equal keys fall back to ascending row id, so rows with the same call come out in the
        // order m_next assigned them.
        std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
            const int c = prefixkeys::compareKeyText(a.first, b.first);
            return c != 0 ? c < 0 : a.second < b.second;
        });
        m_order.clear();
        for (const auto& [k, id] : v) {
            const int c = prefixkeys::compareKeyText(k, key);
            // Example: rows 3 and 1 are both keyed DL1ABC and row 2 is keyed DK0XX. An exact query
            // for DL1ABC yields the order 1, 3 and makes row 1 current.
            if (exact ? c == 0 : c >= 0) m_order.push_back(id);
        }
        // No match leaves no current row, so hasRow and row report nothing.
        if (m_order.empty()) return end();
        m_pos = 0;
        m_cur = m_order[0];
        return true;
    }

    std::shared_ptr<MemCallTable> m_t;
    std::vector<int> m_order;
    int m_pos = -1;
    int m_cur = 0;
    bool m_limit1 = false;
};

} // namespace

std::unique_ptr<CallStore> MemCallTable::openCursor()
{
    // shared_from_this lets the cursor hold the table; the table must already be owned by a
    // std::shared_ptr when this is called.
    return std::make_unique<MemCallCursor>(shared_from_this());
}

// --- registry --------------------------------------------------------------------------------------------

QString ToDatCall::GetDatName(enumCall was)
{
    // The enum value indexes this array; the last entry is empty, and values from 9 on give a null
    // string.
    static const char* const names[] = {"PV6CALL", "PV6CBUCH", "PV5CALL2", "PV5CBUCH2", "PVCNOTE",
                                        "PVCBUCH", "PVCALL",   "PVCCL",    ""};
    return size_t(was) < 9 ? QString::fromLatin1(names[was]) : QString();
}

QStringList ToDatCall::columnList(enumCall was)
{
    QStringList l;
    // Each entry is name:type, with a KEY flag for indexed columns. Call data and callbook get
    // eight key columns plus M1 to M10, call data also gets the birth date, and every list ends
    // with the Rec blob.
    if (was == eCallHG || was == eCallHG2) {
        l << "Call:string:KEY"
          << "CD_DIG:string:KEY"
          << "CD_AGCW:string:KEY"
          << "CD_EXCALL:string:KEY"
          << "CD_Kennung:string:KEY"
          << "CD_MF:string:KEY"
          << "CD_DOK:string:KEY"
          << "CD_LDK:string:KEY";
        for (int i = 1; i <= 10; ++i)
            l << QStringLiteral("CD_M%1:string:KEY").arg(i);
        l << "CD_GebDatum:string:KEY"
          << "Rec:BLOB:";
    } else if (was == eCallCB || was == eCallCB2) {
        l << "cbCall:string:KEY"
          << "CB_DIG:string:KEY"
          << "CB_AGCW:string:KEY"
          << "CB_EXCALL:string:KEY"
          << "CB_NAME:string:KEY"
          << "CB_MF:string:KEY"
          << "CB_DOK:string:KEY"
          << "CB_LDK:string:KEY";
        for (int i = 1; i <= 10; ++i)
            l << QStringLiteral("CB_M%1:string:KEY").arg(i);
        l << "Rec:BLOB:";
    } else if (was == eCallCBNotiz) {
        l << "cnCall:string:KEY"
          << "Rec:BLOB:";
    } else if (was == eCallCBPv2) {
        l << "cbCall:string:KEY"
          << "Rec:BLOB:";
    } else if (was == eCallHGPv2) {
        l << "Call:string:KEY"
          << "Rec:BLOB:";
    } else if (was == eCallContLoc) {
        // The contest locator's call column carries no KEY flag; unlisted kinds get an empty list.
        l << "Call:string"
          << "Rec:BLOB:";
    }
    return l;
}

std::unique_ptr<CallStore> ToDatCall::Open(enumCall was, enumTreiberTyp treiberTyp)
{
    // The update kind never gets a store, so records of that kind cannot be added or changed.
    if (was == eCallHGUpd) return nullptr;
    // A registered memory table takes precedence over the database opener; with neither, the
    // result is null.
    if (m_mem[was]) return m_mem[was]->openCursor();
    if (databaseOpener) return databaseOpener(was, treiberTyp);
    return nullptr;
}

void ToDatCall::setMemoryTable(enumCall was, std::shared_ptr<MemCallTable> table)
{
    // Kinds outside the array are ignored. Passing a null table removes the memory table, so Open
    // falls back to the opener.
    if (size_t(was) < m_mem.size()) m_mem[was] = std::move(table);
}

// --- TdbCallBase ------------------------------------------------------------------------------------------

TdbCallBase::TdbCallBase(enumCall Typ, enumTreiberTyp TreiberTyp)
    : m_typ(Typ), m_treiberTyp(TreiberTyp), m_iRec(recordSize(Typ)), m_neuRec(recordSize(Typ))
{
    // Both records start at the kind's record size; without oDatCall, m_store stays null and later
    // operations return false.
    if (oDatCall) m_store = oDatCall->Open(Typ, TreiberTyp);
}

TdbCallBase::~TdbCallBase() = default;

void TdbCallBase::reload_(bool updateNeuRec)
{
    // Without a current row the records keep their contents.
    if (!m_store || !m_store->hasRow()) return;
    const QByteArray stored = m_store->row();
    m_iRec = hasTaggedArea(m_typ) ? loadVariable(stored) : ByteRecord(stored, recordSize(m_typ));
    // updateNeuRec discards pending edits in the buffer; every TdbCall lookup passes true.
    if (updateNeuRec) m_neuRec = m_iRec;
}

QByteArray TdbCallBase::storedImage() const
{
    // Tagged records are cut to storedLength, so only the used part is written; fixed records are
    // written whole.
    if (hasTaggedArea(m_typ)) return m_neuRec.bytes().left(storedLength(m_neuRec));
    return m_neuRec.bytes();
}

bool TdbCallBase::Change(enumDBChangeTyp Fast)
{
    Q_UNUSED(Fast);
    // Change needs a current row, and m_iRec takes over the buffer only after the store accepted
    // it.
    if (!m_store || !m_store->hasRow() || !m_store->change(storedImage())) return false;
    m_iRec = m_neuRec;
    return true;
}

bool TdbCallBase::Add(enumDBAddTyp Fast)
{
    Q_UNUSED(Fast);
    // With a memory cursor the added row becomes current, so a later Change overwrites it.
    if (!m_store || !m_store->add(storedImage())) return false;
    m_iRec = m_neuRec;
    return true;
}

void TdbCallBase::Clear()
{
    m_iRec.clear();
    m_neuRec.clear();
}

QString TdbCallBase::Call() const
{
    // Contest locator records have no call; the three fixed kinds keep a 10-character call at
    // offset 4.
    switch (m_typ) {
    case eCallContLoc:
        return QString();
    case eCallCBNotiz:
    case eCallCBPv2:
    case eCallHGPv2:
        return m_neuRec.shortString(4, 10);
    default:
        return m_neuRec.shortString(OffCall, CapCall);
    }
}

void TdbCallBase::SetCall(const QString& s)
{
    if (m_typ == eCallContLoc) return;
    const int cap = (m_typ == eCallCBNotiz || m_typ == eCallCBPv2 || m_typ == eCallHGPv2) ? 10 : CapCall;
    // The call is uppercased and cut to capacity: with capacity 10, dl1abc/p123 is stored as
    // DL1ABC/P12.
    m_neuRec.setShortString(4, cap, cp1252::upper(s).left(cap));
}

QString TdbCallBase::Notiz() const
{
    return m_typ == eCallCBNotiz ? getNotiz(m_neuRec) : QString();
}

void TdbCallBase::SetNotiz(const QString& s)
{
    if (m_typ == eCallCBNotiz) callrec::setNotiz(s, m_neuRec);
}

QString TdbCallBase::GebDatum() const
{
    const QString t = feld(QStringLiteral("GebDatum"));
    // These three stored values are returned as empty, just like a field that the kind's layout
    // lacks.
    if (t == QLatin1String("01.01.1600") || t == QLatin1String("00.01.1600") || t == QLatin1String("2000"))
        return QString();
    return t;
}

void TdbCallBase::SetGebDatum(const QString& s)
{
    setFeld(QStringLiteral("GebDatum"), s);
}

QString TdbCallBase::feld(const QString& name) const
{
    // Tagged kinds look the name up in kTags; unknown names and names missing from the layout read
    // as empty.
    if (hasTaggedArea(m_typ)) {
        const uint8_t tag = tagOf(m_typ, name);
        return tag ? getFeld(tag, m_neuRec) : QString();
    }
    // Kennung in eCallHGPv2 is a single byte, converted through CP1252 to one character.
    if (m_typ == eCallHGPv2 && name == QLatin1String("Kennung")) {
        const uint8_t b = m_neuRec.u8(Pv2Kennung);
        return QString(cp1252::toChar(b));
    }
    const FixedField f = fixedOf(m_typ, name);
    return f.cap ? m_neuRec.shortString(f.off, f.cap) : QString();
}

void TdbCallBase::setFeld(const QString& name, const QString& value)
{
    if (hasTaggedArea(m_typ)) {
        const uint8_t tag = tagOf(m_typ, name);
        // Unknown tags are ignored, and no uppercasing happens here, unlike in SetCall.
        if (tag) callrec::setFeld(tag, value, m_neuRec);
        return;
    }
    if (m_typ == eCallHGPv2 && name == QLatin1String("Kennung")) {
        // Only the first character is stored; an empty value leaves the byte unchanged.
        if (!value.isEmpty()) m_neuRec.setU8(Pv2Kennung, cp1252::fromChar(value.at(0)));
        return;
    }
    const FixedField f = fixedOf(m_typ, name);
    // Fixed fields are truncated to their capacity.
    if (f.cap) m_neuRec.setShortString(f.off, f.cap, value.left(f.cap));
}

// --- TdbCall ------------------------------------------------------------------------------------------------

TdbCall::TdbCall(enumCall aTyp, enumTreiberTyp TreiberTyp, enumDBFlushMode flushMode, const QString& Version)
    : TdbCallBase(aTyp, TreiberTyp), flush(flushMode)
{
    Q_UNUSED(Version);
}

bool TdbCall::Add(enumDBAddTyp Fast)
{
    // A blank call after trimText is refused before anything is written. Because Call() is always
    // empty for eCallContLoc, Add and Change of that kind through TdbCall return false.
    if (!m_store || callrec::trimText(Call()).isEmpty()) return false;
    return TdbCallBase::Add(Fast);
}

bool TdbCall::Change(enumDBChangeTyp Fast)
{
    if (!m_store || callrec::trimText(Call()).isEmpty()) return false;
    return TdbCallBase::Change(Fast);
}

bool TdbCall::FindeCall(const QString& s, bool CacheErlaubt)
{
    Q_UNUSED(CacheErlaubt);
    if (s.isEmpty() || !m_store) return false;
    // SQLite keys are passed as typed. Other drivers get the uppercased call cut and space-padded
    // to 10 characters, so dl1abc becomes DL1ABC followed by four blanks.
    const QString key = m_treiberTyp == eTreiberSQLite ? s : upperKey(s).left(10).leftJustified(10);
    if (!m_store->finde(1, key)) return false;
    reload_(true);
    return true;
}

bool TdbCall::SearchCall(const QString& s, enumDBSearch gleich)
{
    Q_UNUSED(gleich);
    if (!m_store) return false;
    // Unlike FindeCall, the key is not uppercased. eDBLimit1 means that on a memory cursor a
    // following Naechste returns false.
    const QString key = m_treiberTyp == eTreiberSQLite ? s : s.left(10).leftJustified(10);
    if (!m_store->search(1, key, eDBLimit1)) return false;
    reload_(true);
    return true;
}

bool TdbCall::SearchGebDatum(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    Q_UNUSED(gleich);
    // Only eCallHG supports the birthday search, which uses key 15.
    if (m_typ != eCallHG || !m_store || !m_store->search(15, s, dbLimit)) return false;
    reload_(true);
    return true;
}

bool TdbCall::Naechste()
{
    // Each step reloads both records and drops unsaved edits in m_neuRec.
    if (!m_store || !m_store->naechste()) return false;
    reload_(true);
    return true;
}

bool TdbCall::copyFrom(TdbCall* d, enumDBcopyWie wie, bool schnell)
{
    // Both source and destination must be eCallHG or eCallHGUpd.
    auto ok = [](enumCall k) { return k == eCallHG || k == eCallHGUpd; };
    if (!d || !ok(d->getTyp()) || !ok(m_typ)) return false;
    // For an add, the buffer is cleared first and then overwritten with the source's edit buffer.
    if (wie == eDBcopyAdd) Clear();
    m_neuRec = d->neuRec();
    if (wie == eDBcopyAdd) return Add(schnell ? eDBAddFast : eDBAddStd);
    // A change writes over this object's current row; any other wie only fills the buffer and
    // reports true.
    if (wie == eDBcopyChange) return Change(eDBChangeFast);
    return true;
}

void TdbCall::Korrektur(bool pv7erlaubt)
{
    // Runs only for eCallHG and only when pv7erlaubt is false.
    if (pv7erlaubt || m_typ != eCallHG) return;
    // The calls whose placeholder name is cleared at start; none is listed in this build.
    static const QStringList liste;
    for (const QString& c : liste) {
        // FindeCall moves the cursor, so the Change that follows writes the row just found.
        if (FindeCall(c, false) && Name() == QLatin1String("BLACKLIST")) {
            SetName(QString());
            Change(eDBChangeFast);
        }
    }
}
