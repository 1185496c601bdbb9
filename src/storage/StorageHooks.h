#pragma once
// The few services the storage layer needs from higher subsystems (trace window, protocol file, language,
// folders). Each is a plain function slot: the program wires them at start, tests put recorders in. The storage
// layer tells the operator nothing itself: a write returns its error as the value (storage/SpeicherErgebnis.h), and an
// error that no return value carries goes to the error slot, where the program decides what the operator is told.
#include "storage/SpeicherErgebnis.h"

#include <QString>
#include <functional>

namespace storage {

struct Hooks
{
    // One line for the SQL monitor (TProgrammFkt.SQLMonitor). Empty: no monitor.
    std::function<void(const QString& line, bool flag)> sqlMonitor;
    // One line for the protocol file (hpbrow.ProtokollZeile). Empty: nothing written.
    std::function<void(const QString& line)> protokollZeile;
    // True when the program speaks German (hpbrow.TextDE_EN).
    std::function<bool()> deutsch;
    // A folder of the settings' folder record by its field name ("DirDaten", "DirTemp", ...), with its
    // trailing separator; the program folder under the name "Programm".
    std::function<QString(const QString& field)> ordner;
    // An error of the database that no return value carries (a read that failed answers like one that found
    // nothing; a transaction that could not be ended; a file that could not be opened). Empty: the diagnostic
    // output.
    std::function<void(const TSpeicherErgebnis& fehler)> fehler;
    // A yes/no question that an operation cannot go on without (the old file engine's "locked, try again?").
    // Empty: the question's default answer.
    std::function<bool(const QString& frage, bool vorgabe)> jaNein;
};

// The one set of hooks of the process.
Hooks& hooks();

// Helpers that go through the hooks with safe defaults.
void sqlMonitor(const QString& line, bool flag = false);
void protokollZeile(const QString& line);
QString textDeEn(const QString& de, const QString& en);
QString ordner(const QString& field);
bool jaNein(const QString& frage, bool vorgabe);
void fehlerAbgeben(const TSpeicherErgebnis& fehler);

} // namespace storage
