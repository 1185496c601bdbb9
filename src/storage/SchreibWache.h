#pragma once
// The write guard: every database file the program opens goes through a thin layer over SQLite's own file access,
// which tells a watcher before the program first changes a database file, so that what the notes of the start-up
// check vouch for is withdrawn before the file is touched.
#include <QString>

namespace storage {

// Told the database file's full name before the first write into it through a file handle, and again after each
// schreibWacheNeuerStand. False refuses the write (SQLite then reports an I/O error and changes nothing).
using VorSchreiben = bool (*)(const QString& datei);

// Puts the layer under every SQLite connection opened from now on (once; later calls do nothing).
void richteSchreibWacheEin();
// The watcher (null: none; every write goes through).
void setzeVorSchreiben(VorSchreiben f);
// What the watcher watches has changed: each file handle asks it again before its next write.
void schreibWacheNeuerStand();

} // namespace storage
