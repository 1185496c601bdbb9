/*
 * Opens the four prefix table kinds through the SQLite driver of the storage layer and wraps each
 * one in two ways: as a PrefixStore for the record objects, and as a plain table object for the
 * list windows. Both wrappers use one shared PrefixTabellen, which builds each kind's key
 * definitions, data group and field mapping before calling initTreiber. Each wrapper closes its
 * driver in the destructor only if the open succeeded. verbindePrefixTabellen must run after the
 * registry exists so that ToDatPrefix::Open reaches oeffnePrefixTabelle.
 */
#include "refdata/dbPrefixSql.h"

#include "core/ToSetups.h"
#include "refdata/dbPrefixDat.h"
#include "storage/DbBase.h"
#include "storage/DbTreiber.h"
#include "storage/Sqlite.h"

#include <array>

using namespace prefixrec;

namespace {

// ISAM key lengths (used by the legacy engine only) and the unique keys of each table kind.
const uint8_t kLenHaupt[] = {6, 12, 9, 8, 8, 8, 36, 14, 13, 7, 6, 6, 5, 7, 5};
const uint8_t kLenAll[] = {6, 12, 9, 7, 6, 6, 5};
const uint8_t kLenEig[] = {6, 12, 9, 8, 8, 8, 36, 14, 13, 7, 6, 6, 14, 5};

class PrefixTabellen : public ToDatBase
{
public:
    // Holds one driver slot per kind from ePrefix to ePrefixSpecial, indexed by the kind; both
    // openers reject any later kind before they reach it.
    std::array<TdbTreiber*, 4> holder{};

    uint8_t open(enumPrefix k, TdbTreiber*& local)
    {
        ToKeys keys;
        // Keys are numbered from 1. Each key gets its columns joined by commas, a length from the
        // kind's table (which has exactly keyCount entries) and a duplicate flag.
        const int n = prefixkeys::keyCount(k);
        for (int i = 1; i <= n; ++i) {
            QString sql = prefixkeys::keyColumns(k, i).join(QLatin1Char(','));
            // Only the single-column autore key becomes an auto key: key 15 of ePrefix, key 7 of
            // ePrefixAll and key 14 of the other two kinds.
            if (sql == QLatin1String("autore")) sql += QStringLiteral(" AUTOKEY");
            // Every kind other than ePrefix and ePrefixAll uses the ePrefixEig lengths.
            const uint8_t len = k == ePrefix ? kLenHaupt[i - 1] : k == ePrefixAll ? kLenAll[i - 1] : kLenEig[i - 1];
            bool dup = true;
            // Key 13 (Prefix1 plus PrefixZus) is unique in both own-prefix kinds, and key 14
            // (autore) is unique only in ePrefixSpecial; every other key allows duplicates.
            if ((k == ePrefixEig || k == ePrefixSpecial) && i == 13) dup = false;
            if (k == ePrefixSpecial && i == 14) dup = false;
            keys.add(len, dup, sql);
        }
        const QString name = ToDatPrefix::GetDatName(k);
        // Without setups the path is just the table name.
        const QString dir = oSetups ? oSetups->DirDaten() : QString();
        const enumTreiberTabelleGruppe gruppe = k == ePrefixAll   ? eTreiberTabUserTempMem
                                                : k == ePrefixEig ? eTreiberTabUserDaten
                                                                  : eTreiberTabDaten;
        const enumDBKonvertTyp konv = k == ePrefixAll ? eTreiberKonvertNo : eTreiberKonvertStd;
        // In the buffer direction only the autore number is read back from the fields into the
        // record. In the other direction every listed column except Rec is written from the
        // record, so the SQL columns take their values from columnValue.
        FelderZuordnenProc zuordnen = [k](ByteRecord& rec, TSqliteFelder& f, bool inBuffer, TSqLiteDriver*) {
            if (inBuffer) {
                rec.setI32(OffAutore, f.getWert(QStringLiteral("autore")).toInt());
                return;
            }
            for (const QString& spalte : ToDatPrefix::columnList(k)) {
                const QString name = spalte.section(QLatin1Char(':'), 0, 0);
                if (name == QLatin1String("Rec")) continue;
                f.SetWert(name, prefixkeys::columnValue(k, rec, name));
            }
        };
        // Callers treat a result of 2 as not opened; local receives the driver that this object
        // works through.
        return initTreiber(eTreiberSQLite, holder[k], SizePrefix, SizePrefix, name, dir + name, n, nullptr, false,
                           gruppe, konv, ToDatPrefix::columnList(k), zuordnen, local, nullptr, &keys, nullptr);
    }
    void close(enumPrefix k, TdbTreiber*& local) { CloseTreiber(eTreiberSQLite, holder[k], false, local); }
};

// The registry is a function-local static, so all stores and list tables share the same driver
// slots.
PrefixTabellen& prefixTabellen()
{
    static PrefixTabellen t;
    return t;
}

// One record object's table in the database.
class SqlPrefixStore : public PrefixStore, private TdbBase
{
public:
    explicit SqlPrefixStore(enumPrefix k) : TdbBase(eTreiberSQLite), m_kind(k)
    {
        // m_offen guards the close in the destructor; offen also requires a usable SQLite driver.
        m_offen = prefixTabellen().open(k, TreiberLocal) != 2;
    }
    ~SqlPrefixStore() override
    {
        if (m_offen) prefixTabellen().close(m_kind, TreiberLocal);
    }
    bool offen() { return m_offen && getDB(); }

    TdbTreiber* getDB() override
    {
        // Returns null unless the local driver exists and is of the SQLite type, so calls through
        // TdbBase see no database otherwise.
        return TreiberLocal && TreiberLocal->trCheckTreiberTyp(eTreiberSQLite) ? TreiberLocal : nullptr;
    }
    uint8_t getHauptKeyNr() override { return uint8_t(prefixkeys::mainKey(m_kind)); }

    bool finde(int keyNr, const QStringList& parts, const PrefixFilter* f) override
    {
        // The parts are sent joined by the driver's separator. m_row records whether a row is now
        // current, and the other operations depend on it.
        return m_row = Finde(parts.join(sqlTrenner()), keyNr, true, eDBLimit1, f ? f->sql : QString());
    }
    bool search(int keyNr, const QStringList& parts, enumDBLimitTyp limit, const PrefixFilter* f) override
    {
        return m_row = Search(parts.join(sqlTrenner()), keyNr, limit, eDBSearchAlle, f ? f->sql : QString());
    }
    bool erste(int keyNr, const PrefixFilter* f) override
    {
        return m_row = Erste(keyNr, eDBLimitAll, f ? f->sql : QString());
    }
    bool naechste() override { return m_row = Naechste(false, true); }
    bool hasRow() const override { return m_row; }
    ByteRecord row() const override
    {
        // getPRec is not const, hence the cast. When there is no buffer, a blank record of
        // SizePrefix bytes is returned instead.
        ByteRecord* b = const_cast<SqlPrefixStore*>(this)->getPRec(false);
        return b ? ByteRecord(b->bytes(), SizePrefix) : ByteRecord(SizePrefix);
    }
    bool add(const ByteRecord& rec, int& autore) override
    {
        // The buffer is cleared before the copy. The new row's reference is then returned in
        // autore and the store moves to that row; true is returned even if that last lookup fails,
        // which leaves no current row.
        ClearPrim();
        ByteRecord* b = getPRec(false);
        if (!b) return false;
        b->assign(rec.bytes());
        if (!AddPrim(eDBAddStd, 0)) return false;
        autore = int(getWorkRefNr());
        m_row = FindByRef(autore);
        return true;
    }
    bool change(const ByteRecord& rec) override
    {
        ByteRecord* b = getPRec(false);
        // Only the current row can be changed.
        if (!m_row || !b) return false;
        b->assign(rec.bytes());
        return ChangePrim(eDBChangeStd, 0);
    }
    bool loesche() override
    {
        const bool ok = m_row && Loesche();
        // After a delete there is never a current row, whether or not the delete succeeded.
        m_row = false;
        return ok;
    }
    void leereTabelle() override
    {
        LeereTabelle(false); // empties the rows; the table itself stays
        m_row = false;
    }
    int deletePrefixBeginningWith(const QString& prefix) override
    {
        if (prefix.isEmpty()) return 0;
        // Compared as text (no LIKE), the literal quoted: a "%", "_" or "'" in the prefix is just a character.
        const int vorher = count();
        LoescheSQL(
            QStringLiteral("substr(Prefix, 1, %1) = %2 COLLATE NOCASE").arg(prefix.size()).arg(sqlLiteral(prefix)));
        return vorher - count();
    }
    int count() const override { return const_cast<SqlPrefixStore*>(this)->Zaehle(QString(), QStringLiteral("*")); }
    void startCache() override { StartCache(true); }
    void endCache(bool mitSpeichern) override { EndCache(mitSpeichern); }
    void rollbackCache() override
    {
        // Rolls back through the SQLite driver when there is one, and in every case drops the
        // cache flag and the current row.
        if (TdbTreiber* db = getDB(); db && db->SqLiteTreiber) db->SqLiteTreiber->RollbackCache();
        cached = false;
        m_row = false;
    }

private:
    enumPrefix m_kind;
    bool m_offen = false;
    bool m_row = false;
};

// A table as the list windows bind it.
class PrefixTabelleDb : public TdbBase
{
public:
    explicit PrefixTabelleDb(enumPrefix k) : TdbBase(eTreiberSQLite), m_kind(k)
    {
        m_offen = prefixTabellen().open(k, TreiberLocal) != 2;
    }
    ~PrefixTabelleDb() override
    {
        if (m_offen) prefixTabellen().close(m_kind, TreiberLocal);
    }
    bool offen() { return m_offen && getDB(); }
    TdbTreiber* getDB() override
    {
        return TreiberLocal && TreiberLocal->trCheckTreiberTyp(eTreiberSQLite) ? TreiberLocal : nullptr;
    }
    uint8_t getHauptKeyNr() override { return uint8_t(prefixkeys::mainKey(m_kind)); }

private:
    enumPrefix m_kind;
    bool m_offen = false;
};

} // namespace

std::unique_ptr<TdbBase> oeffnePrefixTabelleDb(enumPrefix kind)
{
    // Kinds after ePrefixSpecial have no driver slot.
    if (kind > ePrefixSpecial) return nullptr;
    auto t = std::make_unique<PrefixTabelleDb>(kind);
    if (!t->offen()) return nullptr;
    return t;
}

std::unique_ptr<PrefixStore> oeffnePrefixTabelle(enumPrefix kind, enumTreiberTyp treiberTyp)
{
    // Only the SQLite driver type is served.
    if (treiberTyp != eTreiberSQLite || kind > ePrefixSpecial) return nullptr;
    auto s = std::make_unique<SqlPrefixStore>(kind);
    if (!s->offen()) return nullptr;
    return s;
}

void verbindePrefixTabellen()
{
    // Must be called after the registry exists; before that the call has no effect.
    if (oDatPrefix) oDatPrefix->databaseOpener = oeffnePrefixTabelle;
}
