#pragma once
// The prefix tables in the program's SQLite databases: opens a kind's table through the storage layer and
// offers it to the prefix record objects.
#include "refdata/dbPrefixStore.h"

#include <memory>

class TdbBase;

// Opens the table of a kind (PVPREFIX, PVPREFIXall, PVPREFEE, PVPREFES) for one record object; null when
// the storage layer cannot open it.
std::unique_ptr<PrefixStore> oeffnePrefixTabelle(enumPrefix kind, enumTreiberTyp treiberTyp);
// Installs that opener in the prefix-table registry.
void verbindePrefixTabellen();
// The table of a kind as a table object of the storage layer, for the list windows that show it (its rows'
// references are the rows' autore numbers); null when the storage layer cannot open it.
std::unique_ptr<TdbBase> oeffnePrefixTabelleDb(enumPrefix kind);
