#pragma once
// The call tables in the program's SQLite databases, offered to the call record objects.
#include "refdata/dbCall.h"

#include <memory>

std::unique_ptr<CallStore> oeffneCallTabelle(enumCall kind, enumTreiberTyp treiberTyp);
// Installs that opener in the call-table registry.
void verbindeCallTabellen();
