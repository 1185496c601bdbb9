/*
 * Maps each prefix table kind to its table name and column list, and routes Open either to a
 * memory table registered for the kind or to the database opener installed at start-up. A memory
 * table set for a kind takes precedence over the database. The kinds ePrefixPos and
 * ePrefixADIFFarbe have a column list but no table name, and Open returns nothing for them.
 */
#include "refdata/dbPrefixDat.h"

// The single registry instance stays null until start-up creates it, and verbindePrefixTabellen
// does nothing while it is null.
ToDatPrefix* oDatPrefix = nullptr;

QString ToDatPrefix::GetDatName(enumPrefix was)
{
    switch (was) {
    case ePrefix:
        return QStringLiteral("PVPREFIX");
    case ePrefixAll:
        return QStringLiteral("PVPREFIXall");
    case ePrefixEig:
        return QStringLiteral("PVPREFEE");
    case ePrefixSpecial:
        return QStringLiteral("PVPREFES");
    default:
        return QString();
    }
}

// Each entry reads name:type, and most add a third part KEY; the SQL field mapping uses only the
// part before the first colon. ePrefixEig and ePrefixSpecial share one list, which has Prefix1 and
// PrefixZus where the main table has Prefix and QSLBureau.
QStringList ToDatPrefix::columnList(enumPrefix was)
{
    switch (was) {
    case ePrefix:
        return {"Prefix:string:KEY",  "Menue:string:KEY",     "DXCC:string:KEY",    "WAZ:string:KEY",
                "ITU:string:KEY",     "Continent:string:KEY", "Country:string:KEY", "QSLBureau:string:KEY",
                "WAE:string:KEY",     "wiePref:string:KEY",   "DXCC2:string:KEY",   "ADIFNr:smallint:KEY",
                "autore:longint:KEY", "sel:ansichar:KEY",     "u:ansichar:KEY",     "Rec:BLOB:"};
    case ePrefixAll:
        return {"Prefix:string:KEY",  "Menue:string:KEY", "DXCC:string:KEY", "wiePref:string:KEY", "DXCC2:string:KEY",
                "autore:longint:KEY", "sel:ansichar:KEY", "u:ansichar:KEY",  "Rec:BLOB:"};
    case ePrefixEig:
    case ePrefixSpecial:
        return {"Menue:string:KEY",     "DXCC:string:KEY",     "WAZ:string:KEY",     "ITU:string:KEY",
                "Continent:string:KEY", "Country:string:KEY",  "WAE:string:KEY",     "wiePref:string:KEY",
                "DXCC2:string:KEY",     "ADIFNr:smallint:KEY", "autore:longint:KEY", "Prefix1:string:KEY",
                "PrefixZus:string:KEY", "u:ansichar:KEY",      "Loc:string",         "Rec:BLOB:"};
    case ePrefixPos:
        return {"autore:longint:KEY", "Prefix:string:KEY", "Menue:string:KEY", "ADIF:longint:KEY", "Rec:BLOB:"};
    case ePrefixADIFFarbe:
        return {"Nr:longint:KEY", "Rec:BLOB:"};
    }
    return {};
}

std::unique_ptr<PrefixStore> ToDatPrefix::Open(enumPrefix was, enumTreiberTyp treiberTyp)
{
    // These two kinds are never opened, even when a memory table was set for them.
    if (was == ePrefixPos || was == ePrefixADIFFarbe) return nullptr;
    // A registered memory table returns a new cursor on each call, and all of these cursors share
    // the same rows.
    if (m_mem[was]) return m_mem[was]->openCursor();
    // Until an opener is installed, the result is null.
    if (databaseOpener) return databaseOpener(was, treiberTyp);
    return nullptr;
}

void ToDatPrefix::setMemoryTable(enumPrefix was, std::shared_ptr<MemPrefixTable> table)
{
    // Kinds outside the six slots are ignored.
    if (size_t(was) < m_mem.size()) m_mem[was] = std::move(table);
}

std::shared_ptr<MemPrefixTable> ToDatPrefix::memoryTable(enumPrefix was) const
{
    return size_t(was) < m_mem.size() ? m_mem[was] : nullptr;
}
