#pragma once
// The one-time conversion of the data files of earlier program generations: when a table is opened on SQLite
// and is still empty, its old data file ({folder}{table}.DAT with .IX and .DIA) is read through the legacy
// engine in record-number order and copied into the new table in one transaction. Only a table that was
// copied completely (every record the old file counts) has its old files moved into the subfolder PVOLD; a
// file that cannot be opened or read completely stays where it is, the table stays empty, and the file is
// named in the report with the reason. The old files are only ever read: the engine works on copies of them,
// so that replaying a log, rebuilding an index or closing a file cannot change them. A file that failed is
// tried again at the next start (once per start), as long as its table is still empty.
//
// A table that the program filled from another source in place of its old file (the prefix table from the
// country file) holds no row of the operator's: the fill is noted with a fingerprint of the table's rows, in the
// table's own database. An old data file found in the table's folder at a later start replaces those rows as
// long as they are exactly the fill's (checked once per start); rows changed, added or deleted since are the
// operator's own and are never replaced: the file then stays, and the report says why.
//
// What the conversion did is collected while the program starts and shown in one message at its end;
// conversions later on (a table first opened afterwards) are reported at once.
#include "storage/DbTreiber.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace altdaten {

// The report of what the conversion did, as a value: the caller tells the operator.
struct Meldung
{
    QString ueberschrift;
    QString text;
    bool achtung = false; // something was not converted as it stood (a warning); otherwise a plain "done"
};
using BerichtEmpfaenger = std::function<void(const Meldung&)>;

// Puts the conversion check into the table layer (and takes it out again); the reports go to empfaenger.
void installiere(BerichtEmpfaenger empfaenger);
void entferne();

// The conversion check of one table, as the table layer calls it.
void pruefe(ToDatBase& def, TdbTreiber* Tr, TdbTreiber* TrLocal, int SizeRec, int SizeVarRec, const QString& DateiName,
            int AnzKey, FuncBuildKey KeyFunc, bool Netz, enumDBKonvertTyp Konverttyp, void* Zusatzobject,
            const ToKeys* arrKey, const ToKeys* arrKeyIsam, bool leer);

// Notes that the open table (a SQLite one) was just filled as a whole from another source in place of its old
// data file; quelle names the source for the report ("der Länderdatei"). False when the note could not be
// written (the fill then counts as the operator's own, and an old file never replaces it).
bool merkeErsatz(TdbTreiber* tabelle, const QString& quelle);

// Collected outcomes since the last report.
struct Bericht
{
    QStringList uebernommen;     // "PVSETUP.DAT: 3 Sätze"
    QStringList nichtLesbar;     // "<full path of the old data file>: <why it was not converted>"
    QStringList nichtAngenommen; // "<full path>: <the record the new table did not take, and why>"
    QStringList texte;           // "<full path>, Satz n, Feld f: <how its text was not taken as it stood>"
    QStringList geaendert;       // "<full path>: <the table changed since the fill that stood in for the file>"
    QStringList nichtArchiviert; // converted, but left in place (the move failed)
    QStringList hinweise;        // what follows for the program from the files that wait
};
const Bericht& bericht();

// Whether the old data file of the table of that name was not converted in this run and waits in its place (its
// table is then empty, holds the fill that stands in for it, or the operator's own rows).
bool wartet(const QString& tabelle);
// Whether the table of that name holds, unchanged, a fill from another source that stands in for its old file
// (noted in this run, or found unchanged when its waiting file was checked).
bool vertreten(const QString& tabelle);
// Whether in this run the old file of the table of that name replaced such a fill.
bool ersetzt(const QString& tabelle);
// A line for the report about what follows from a file that waits.
void hinweis(const QString& text);

// While collecting, outcomes wait for berichte(); otherwise each conversion reports at once.
void sammle(bool an);
// Hands one report with everything collected to the receiver (none when nothing happened), empties the list and
// ends collecting.
void berichte();

// The name under which a file exists in folder: the name itself or one differing only in the case of its
// letters (files copied from Windows); empty when there is none.
QString findeDatei(const QString& folder, const QString& name);

} // namespace altdaten
