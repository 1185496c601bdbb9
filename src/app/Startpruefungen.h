#pragma once
// Two checks at the program's start, before any database is opened: that no other copy of the program works on
// the same data folder, and that the database files in it are sound. Each tells the operator through the
// message service and answers whether the start may go on.
#include <QString>

// The name of the lock file in the data folder that marks a running copy of the program.
QString programmSperreDatei(const QString& datenordner);

// Takes the data folder for this copy of the program. False when another running copy holds it: the operator
// has been told, and the start must end without touching the folder's files. A lock file left behind by a copy
// that no longer runs is taken over. Taking it again while held does nothing.
bool nimmProgrammSperre(const QString& datenordner);
// Lets the data folder go again (at the program's end).
void gibProgrammSperreFrei();

// Checks every database file of the program (a quick structure check, read-only). False when one is damaged:
// the operator has been told, in one message, which files and what to do; nothing has been written to them.
bool datenbankenUnbeschaedigt();

// Database files of 0 bytes (they have lost what they held): the operator is asked, naming them, whether to end
// the program, leaving them untouched so that a backup can be put back, or to begin anew with new, empty
// databases in their place, which are then made at once. False when the start must end (the operator chose so,
// or a new database could not be made: told).
bool leereDatenbankenGeklaert();
