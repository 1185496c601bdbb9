#pragma once
// The prefix tables in the program's SQLite databases: opens a kind's table through the storage layer and
// offers it to the prefix record objects.
#include "refdata/dbPrefixStore.h"

#include <memory>

// Opens the table of a kind (PVPREFIX, PVPREFIXall, PVPREFEE, PVPREFES) for one record object; null when
// the storage layer cannot open it.
std::unique_ptr<PrefixStore> oeffnePrefixTabelle(enumPrefix kind, enumTreiberTyp treiberTyp);
// Installs that opener in the prefix-table registry.
void verbindePrefixTabellen();
