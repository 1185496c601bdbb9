#pragma once
// Start-up and shutdown of the call-sign service and the prefix and call table registries: oPrefix,
// oDatPrefix and oDatCall, with the tables served from the SQLite databases.

// Creates the three globals (those already present are kept) and connects the registries to the
// storage layer.
void createPrefixServices();
// Destroys what createPrefixServices made, in reverse order, and clears the globals.
void destroyPrefixServices();
