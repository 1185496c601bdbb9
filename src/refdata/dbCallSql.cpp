/*
 * Opens the call tables kept in the program's SQLite databases and serves them as CallStore
 * cursors. For each table kind, keysOf gives its keys in key-number order, ordnerOf gives its
 * folder and gruppeOf its table group. zuordnen copies the record into columns on a write and
 * copies the call column back into the record after a read. CallTabellen::open passes all of these
 * to initTreiber, with one driver holder per kind. Each SqlCallStore opens its table when
 * constructed, closes it when destroyed, and remembers whether it stands on a row.
 * verbindeCallTabellen installs oeffneCallTabelle as the opener in oDatCall.
 */
#include "refdata/dbCallSql.h"

#include "core/ToSetups.h"
#include "storage/DbBase.h"
#include "storage/DbTreiber.h"

using namespace callrec;

namespace {

struct KeyDef
{
    uint8_t len;
    bool dup;
    const char* sql;
};

// Each entry is a key length, whether duplicates are allowed, and the SQL column; key numbers are
// list positions plus one. In the call data, key 15 is CD_GebDatum. In the callbook, key 7 indexes
// CB_DOK together with cbCall.
std::vector<KeyDef> keysOf(enumCall k)
{
    if (k == eCallHG || k == eCallHG2)
        return {{10, true, "Call"},      {5, true, "CD_DIG"},  {5, true, "CD_AGCW"},     {10, true, "CD_EXCALL"},
                {1, true, "CD_Kennung"}, {5, true, "CD_MF"},   {3, true, "CD_DOK"},      {10, true, "CD_M1"},
                {10, true, "CD_M2"},     {10, true, "CD_M3"},  {10, true, "CD_M4"},      {10, true, "CD_M5"},
                {10, true, "CD_M6"},     {10, true, "CD_LDK"}, {4, true, "CD_GebDatum"}, {10, true, "CD_M7"},
                {10, true, "CD_M8"},     {10, true, "CD_M9"},  {10, true, "CD_M10"}};
    if (k == eCallCB || k == eCallCB2)
        return {{10, true, "cbCall"},  {6, true, "CB_DIG"}, {6, true, "CB_AGCW"},        {10, true, "CB_EXCALL"},
                {20, true, "CB_NAME"}, {4, true, "CB_MF"},  {18, true, "CB_DOK,cbCall"}, {6, true, "CB_M1"},
                {6, true, "CB_M2"},    {6, true, "CB_M3"},  {6, true, "CB_M4"},          {6, true, "CB_M5"},
                {6, true, "CB_M6"},    {6, true, "CB_LDK"}, {6, true, "CB_M7"},          {6, true, "CB_M8"},
                {6, true, "CB_M9"},    {6, true, "CB_M10"}};
    if (k == eCallCBNotiz) return {{10, true, "cnCall"}};
    if (k == eCallContLoc) return {{14, true, "Call"}};
    // The import callbook and the fall-through kinds below keep one key on the call, with no
    // duplicates allowed.
    if (k == eCallCBPv2) return {{10, false, "cbCall"}};
    return {{10, false, "Call"}};
}

QString ordnerOf(enumCall k)
{
    // Without oSetups the folder is empty, so open uses the bare table name as the path.
    if (!oSetups) return QString();
    const ToSetupDirs d = oSetups->getDirs();
    switch (k) {
    case eCallCB:
    case eCallCB2:
    case eCallCBNotiz:
        return d.DirLogbuch;
    case eCallCBPv2:
    case eCallHGPv2:
        return d.DirImport;
    case eCallContLoc:
        return d.DirContest;
    default:
        return d.DirDaten;
    }
}

// Groups the kinds exactly as ordnerOf does, so each table's group matches its folder.
enumTreiberTabelleGruppe gruppeOf(enumCall k)
{
    switch (k) {
    case eCallCB:
    case eCallCB2:
    case eCallCBNotiz:
        return eTreiberTabUserCalls;
    case eCallCBPv2:
    case eCallHGPv2:
        return eTreiberTabUserImport;
    case eCallContLoc:
        return eTreiberTabContest;
    default:
        return eTreiberTabDaten;
    }
}

// Record -> columns (and the call column back into the record after a read).
void zuordnen(enumCall k, ByteRecord& rec, TSqliteFelder& f, bool inBuffer)
{
    // The first key's column holds the call. The call cap is 14 characters for tagged-area layouts
    // and the contest table, and 10 otherwise. On a read the column value is cut to the cap, so a
    // 12-character call in a 10-character layout keeps only its first 10.
    const QString callSpalte = keysOf(k).front().sql;
    const int cap = (hasTaggedArea(k) || k == eCallContLoc) ? 14 : 10;
    if (inBuffer) {
        rec.setShortString(4, cap, f.getWert(callSpalte).left(cap));
        return;
    }
    f.SetWert(callSpalte, rec.shortString(4, cap));
    // Each listed column takes the tagged field with that tag. Tag 11 has no column of its own; it
    // is stored through birthdayKey in CD_GebDatum, which key 15 searches. Kinds other than call
    // data and callbook write only the call column.
    if (k == eCallHG || k == eCallHG2) {
        const struct
        {
            const char* spalte;
            uint8_t tag;
        } m[] = {{"CD_DIG", 1},  {"CD_AGCW", 2}, {"CD_EXCALL", 3}, {"CD_Kennung", 4}, {"CD_MF", 6},  {"CD_DOK", 7},
                 {"CD_LDK", 21}, {"CD_M1", 15},  {"CD_M2", 16},    {"CD_M3", 17},     {"CD_M4", 18}, {"CD_M5", 19},
                 {"CD_M6", 20},  {"CD_M7", 22},  {"CD_M8", 23},    {"CD_M9", 24},     {"CD_M10", 25}};
        for (const auto& x : m)
            f.SetWert(QLatin1String(x.spalte), getFeld(x.tag, rec));
        f.SetWert(QStringLiteral("CD_GebDatum"), birthdayKey(getFeld(11, rec)));
        f.SetWert(QStringLiteral("RecSize"), QString::number(storedLength(rec)));
    } else if (k == eCallCB || k == eCallCB2) {
        const struct
        {
            const char* spalte;
            uint8_t tag;
        } m[] = {{"CB_DIG", 1},  {"CB_AGCW", 2}, {"CB_EXCALL", 3}, {"CB_NAME", 4}, {"CB_MF", 5},  {"CB_DOK", 6},
                 {"CB_LDK", 14}, {"CB_M1", 8},   {"CB_M2", 9},     {"CB_M3", 10},  {"CB_M4", 11}, {"CB_M5", 12},
                 {"CB_M6", 13},  {"CB_M7", 32},  {"CB_M8", 33},    {"CB_M9", 34},  {"CB_M10", 35}};
        for (const auto& x : m)
            f.SetWert(QLatin1String(x.spalte), getFeld(x.tag, rec));
        f.SetWert(QStringLiteral("RecSize"), QString::number(storedLength(rec)));
    }
}

// One holder slot per table kind index, shared by every store of that kind through the single
// instance below.
class CallTabellen : public ToDatBase
{
public:
    std::array<TdbTreiber*, 8> holder{};
    uint8_t open(enumCall k, TdbTreiber*& local)
    {
        ToKeys keys;
        const auto defs = keysOf(k);
        for (const KeyDef& d : defs)
            keys.add(d.len, d.dup, QLatin1String(d.sql));
        const QString name = ToDatCall::GetDatName(k);
        const int size = recordSize(k);
        // Tagged layouts pass only the fixed part as the variable size; the other layouts pass the
        // whole record.
        const int varSize = hasTaggedArea(k) ? FixedPart : size;
        const enumDBKonvertTyp konv =
            (k == eCallCBPv2 || k == eCallHGPv2 || k == eCallContLoc) ? eTreiberKonvertStd : eTreiberKonvertNo;
        const bool netz = hasTaggedArea(k);
        // The result is initTreiber's; SqlCallStore treats 2 as a failed open.
        return initTreiber(
            eTreiberSQLite, holder[k], size, varSize, name, ordnerOf(k) + name, int(defs.size()), nullptr, netz,
            gruppeOf(k), konv, ToDatCall::columnList(k),
            [k](ByteRecord& rec, TSqliteFelder& f, bool in, TSqLiteDriver*) { zuordnen(k, rec, f, in); }, local,
            nullptr, &keys, nullptr);
    }
    void close(enumCall k, TdbTreiber*& local) { CloseTreiber(eTreiberSQLite, holder[k], false, local); }
};

// A function-local static, built on first use and shared by every SqlCallStore.
CallTabellen& callTabellen()
{
    static CallTabellen t;
    return t;
}

// m_row records whether the last finde, search, next or add left the cursor on a row. change
// refuses to write without one.
class SqlCallStore : public CallStore, private TdbBase
{
public:
    explicit SqlCallStore(enumCall k) : TdbBase(eTreiberSQLite), m_kind(k)
    {
        m_offen = callTabellen().open(k, TreiberLocal) != 2;
    }
    ~SqlCallStore() override
    {
        if (m_offen) callTabellen().close(m_kind, TreiberLocal);
    }
    // Open only if the table opened and the local driver exists and is of the SQLite kind.
    bool offen() { return m_offen && getDB(); }
    TdbTreiber* getDB() override
    {
        return TreiberLocal && TreiberLocal->trCheckTreiberTyp(eTreiberSQLite) ? TreiberLocal : nullptr;
    }

    bool finde(int keyNr, const QString& key) override { return m_row = Finde(key, keyNr, true, eDBLimit1, QString()); }
    bool search(int keyNr, const QString& key, enumDBLimitTyp limit) override
    {
        return m_row = Search(key, keyNr, limit, eDBSearchAlle, QString());
    }
    bool naechste() override { return m_row = Naechste(false, true); }
    bool hasRow() const override { return m_row; }
    QByteArray row() const override
    {
        // Without a primary buffer the row is empty.
        ByteRecord* b = const_cast<SqlCallStore*>(this)->getPRec(false);
        if (!b) return QByteArray();
        // The buffer holds the whole record; the used length tells what the row stores.
        return hasTaggedArea(m_kind) ? b->bytes().left(storedLength(loadVariable(b->bytes()))) : b->bytes();
    }
    bool add(const QByteArray& stored) override
    {
        // The buffer is cleared before the stored bytes go in. Tagged layouts pass their stored
        // length to AddPrim, other layouts pass 0.
        ClearPrim();
        ByteRecord* b = getPRec(false);
        if (!b) return false;
        b->assign(stored);
        if (!AddPrim(eDBAddStd, hasTaggedArea(m_kind) ? int(stored.size()) : 0)) return false;
        // Moves onto the new row through its reference number, so that change can follow the add
        // directly.
        m_row = FindByRef(getWorkRefNr());
        return true;
    }
    bool change(const QByteArray& stored) override
    {
        ByteRecord* b = getPRec(false);
        if (!m_row || !b) return false;
        b->assign(stored);
        return ChangePrim(eDBChangeStd, hasTaggedArea(m_kind) ? int(stored.size()) : 0);
    }
    int count() const override { return const_cast<SqlCallStore*>(this)->Zaehle(QString(), QStringLiteral("*")); }
    void startCache() override { StartCache(true); }
    void endCache() override { EndCache(true); }
    void rollbackCache() override
    {
        // After a rollback the buffer no longer matches the table, so the cache flag and the
        // current row are both dropped.
        if (TdbTreiber* db = getDB(); db && db->SqLiteTreiber) db->SqLiteTreiber->RollbackCache();
        cached = false;
        m_row = false;
    }

private:
    enumCall m_kind;
    bool m_offen = false;
    bool m_row = false;
};

} // namespace

std::unique_ptr<CallStore> oeffneCallTabelle(enumCall kind, enumTreiberTyp treiberTyp)
{
    // Only the SQLite driver is served, and only kinds before eCallHGUpd. A table that fails to
    // open gives null rather than a closed store.
    if (treiberTyp != eTreiberSQLite || kind >= eCallHGUpd) return nullptr;
    auto s = std::make_unique<SqlCallStore>(kind);
    if (!s->offen()) return nullptr;
    return s;
}

void verbindeCallTabellen()
{
    // Does nothing until oDatCall exists, so it must run after the registry is created.
    if (oDatCall) oDatCall->databaseOpener = oeffneCallTabelle;
}
