#pragma once
// The registry of the prefix tables: their names, columns and keys, and the opening of a table for a
// record object. A kind can be served from an in-memory table instead of the database (tests, benchmarks).
#include "refdata/PrefixRecords.h"
#include "refdata/dbPrefixStore.h"
#include "storage/DbTypes.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class ToDatPrefix
{
public:
    bool inKorrektur = false;

    // "PVPREFIX", "PVPREFIXall", "PVPREFEE", "PVPREFES"; empty for the kinds without table.
    static QString GetDatName(enumPrefix was);
    // The SQLite column list of a kind, exactly as the table is defined.
    static QStringList columnList(enumPrefix was);

    // Opens the table of a kind for one record object; null when the kind has no table or it cannot be
    // opened.
    std::unique_ptr<PrefixStore> Open(enumPrefix was, enumTreiberTyp treiberTyp);

    // Serves a kind from a table in memory (null gives the kind back to the database).
    void setMemoryTable(enumPrefix was, std::shared_ptr<MemPrefixTable> table);
    std::shared_ptr<MemPrefixTable> memoryTable(enumPrefix was) const;

    // Opens a kind's table in the database; set by the start-up once the storage layer is there.
    std::function<std::unique_ptr<PrefixStore>(enumPrefix, enumTreiberTyp)> databaseOpener;

private:
    std::array<std::shared_ptr<MemPrefixTable>, 6> m_mem;
};

extern ToDatPrefix* oDatPrefix;
