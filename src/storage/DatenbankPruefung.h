#pragma once
// The check of the database files at start: each file of the program's data groups that exists is opened
// read-only and asked for SQLite's quick structure check, so that a damaged file is found before anything
// reads from it or writes into it.
#include <QString>
#include <vector>

namespace storage {

struct DatenbankBefund
{
    QString datei; // the file as the program names it
    QString grund; // what is wrong with it, in SQLite's or the file system's words
};

// Checks one database file without writing to it. Empty when the file is sound, missing, or cannot be judged
// now (held locked by another program, or a journal left behind that only a writing connection may roll
// back); otherwise what is wrong.
QString pruefeDatenbankDatei(const QString& datei);

// Checks every existing database file of the data groups with a folder (the in-memory groups and the
// external groups are not files of this program's own), each file once. A file the notes in kStandDatei vouch for
// (see merkeGeschlosseneDatenbanken) is not read again. The notes are then written anew for this run: the files
// they vouched for and each file found sound now. They stay while the program runs, but before the program first
// changes a file they name, the file's line leaves them (through the write guard, SchreibWache.h): after a crash
// every file written since its last check is checked, and only those.
std::vector<DatenbankBefund> pruefeDatenbanken();

// After every database is closed at the program's end: notes the time and the size and modification time of each
// database file of pruefeDatenbanken in the file kStandDatei of the current folder (written beside it, then put in
// its place). A start trusts a file only when both are unchanged and the file was last written well (two
// seconds) before the notes: a write after them gives it another size or time, also on a file system that keeps
// times in coarse steps.
void merkeGeschlosseneDatenbanken();
inline constexpr const char* kStandDatei = "tavrel.dbstand";

// The database files of those groups (each once, as pruefeDatenbanken names them) that exist with 0 bytes. The
// program makes a database file empty only to create its first table in it at once, so a file of 0 bytes has
// lost what it held (a crash of the system, a full disk, a copy broken off). Nothing is written.
std::vector<QString> leereDatenbanken();

// Puts a new, empty database in the place of the file: it is made beside the file and replaces it only when
// complete. Empty when done, otherwise why not.
QString legeDatenbankNeuAn(const QString& datei);

} // namespace storage
