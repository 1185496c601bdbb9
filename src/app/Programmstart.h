#pragma once
// The program's start and end: creates the service instances of every subsystem in their fixed order, wires
// the hooks through which lower subsystems reach higher ones, starts the file management and loads the
// settings; at the end saves the settings, closes every database and frees the instances in reverse order.
#include <QString>
#include <functional>

class QDialog;
class ToMessages;

struct ProgrammOptionen
{
    // The message service to use in place of the program's dialogs (not owned; tests put a recorder in).
    ToMessages* meldungen = nullptr;
    // Told the name of each service instance when it is created ("+name") and freed ("-name").
    std::function<void(const QString& eintrag)> dienstProtokoll;
};

// The program folder: the current folder at start, with a trailing separator.
extern QString ProgrammPfad;

// The contest folder: where the contest rules read their data files (the club stations, the member lists)
// and the notes of the logs are kept. The contest folder of the settings when one is set, otherwise the
// program folder (the data folder). Absolute, with a trailing separator.
QString ContestOrdner();

// Starts the program: services, hooks, file management, settings. Answers 0, or the exit code (1) when another
// copy of the program works on the current folder, the file management cannot be started, a database file
// is damaged (the operator has been told), or the operator chose to end over a database file of 0 bytes;
// everything started is stopped again in that case.
int Programmstart(const ProgrammOptionen& optionen = {});
// Ends the program: saves the settings, closes the databases and frees every instance. Does nothing when
// the program was not started.
void Programmende();
bool ProgrammLaeuft();
// Closing the main window (after its own questions) ends the program's event loop: the other windows are asked
// to close as at any end (each does its own closing work), and one that refuses, or a hidden one, does not keep
// the program running with the data folder locked.
void ProgrammendeMitHauptfenster(QDialog& hauptfenster);

// Qt's own texts (file and print dialogs, standard buttons) in the program's language: with deutsch the German
// translation of Qt (Debian qt6-translations-l10n) is installed from ordner (empty: Qt's translations folder).
// True when a translation is in force afterwards; false for English and when the files are missing (Qt's
// English texts stay). A second call replaces the translation of the first.
bool ladeQtUebersetzung(bool deutsch, const QString& ordner = QString());
