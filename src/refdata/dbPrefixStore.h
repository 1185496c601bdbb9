#pragma once
// Positioning over one prefix table in the order of its keys, as the record objects of the prefix tables
// use it: find by exact key, search from a key on, walk on. Two implementations exist: the table of the
// storage layer and an in-memory table (reference data built in memory, tests, benchmarks).
#include "core/ByteRecord.h"
#include "refdata/PrefixRecords.h"
#include "storage/DbTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// An extra condition of a find or search: its SQL text for the storage layer and the same test on a record.
struct PrefixFilter
{
    QString sql;
    std::function<bool(const ByteRecord&)> pred;
};

class PrefixStore
{
public:
    virtual ~PrefixStore() = default;
    // First row whose key columns equal the given parts (missing parts are not constrained).
    virtual bool finde(int keyNr, const QStringList& parts, const PrefixFilter* f) = 0;
    // First row at or after the parts in key order: leading parts equal, the last one ">=" (LIKE when it
    // holds "%"). The walk (naechste) goes on through the rows that meet the same condition.
    virtual bool search(int keyNr, const QStringList& parts, enumDBLimitTyp limit, const PrefixFilter* f) = 0;
    virtual bool erste(int keyNr, const PrefixFilter* f) = 0;
    virtual bool naechste() = 0;
    virtual bool hasRow() const = 0;
    // The current row's image (its autore field holds the row number).
    virtual ByteRecord row() const = 0;
    virtual bool add(const ByteRecord& rec, int& autore) = 0;
    virtual bool change(const ByteRecord& rec) = 0;
    virtual bool loesche() = 0;
    virtual void leereTabelle() = 0;
    // Deletes every row whose prefix text begins with the given text (compared literally, case ignored).
    virtual int deletePrefixBeginningWith(const QString& prefix) = 0;
    virtual int count() const = 0;
    virtual void startCache() {}
    virtual void endCache(bool mitSpeichern) { Q_UNUSED(mitSpeichern); }
    // Drops every change since startCache (the table keeps the rows it had before).
    virtual void rollbackCache() {}
};

namespace prefixkeys {

// Key columns of a table kind (1-based key number); empty for an unknown key.
QStringList keyColumns(enumPrefix kind, int keyNr);
int keyCount(enumPrefix kind);
// The main key (row number) of a kind.
int mainKey(enumPrefix kind);
// Column value of a record as the table row holds it.
QString columnValue(enumPrefix kind, const ByteRecord& rec, const QString& column);
bool isNumericColumn(const QString& column);

// The order of the text key columns: ASCII letters without regard to case, every other byte by its code
// in the code page (so digits sort before "?", "?" before the letters and the letters before "~").
int compareKeyText(const QString& a, const QString& b);
// A sortable byte form of a column value: compareKeyText order for texts, numeric order for numbers.
QByteArray sortForm(const QString& column, const QString& value);
// SQL LIKE as SQLite does it: "%" any run, "_" one character, ASCII case ignored.
bool likeMatch(const QString& pattern, const QString& text);

} // namespace prefixkeys

// A prefix table held in memory, with one sorted index per key. Several cursors (record objects) can
// work on one table.
class MemPrefixTable : public std::enable_shared_from_this<MemPrefixTable>
{
public:
    explicit MemPrefixTable(enumPrefix kind) : m_kind(kind) {}
    enumPrefix kind() const { return m_kind; }
    // A cursor for one record object.
    std::unique_ptr<PrefixStore> openCursor();
    // Adds a row directly (autore assigned); returns the row number.
    int insert(const ByteRecord& rec);
    int size() const { return int(m_rows.size()); }

    // --- used by the cursors
    struct Entry
    {
        std::vector<QByteArray> cols;
        int autore;
    };
    const std::vector<Entry>& index(int keyNr);
    const ByteRecord* rowByAutore(int autore) const;
    bool update(int autore, const ByteRecord& rec);
    bool remove(int autore);
    void clearAll();
    unsigned generation() const { return m_generation; }

private:
    enumPrefix m_kind;
    std::map<int, ByteRecord> m_rows;
    int m_nextAutore = 1;
    unsigned m_generation = 0;
    std::map<int, std::vector<Entry>> m_indexes;
    void touch();
};
