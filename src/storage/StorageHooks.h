#pragma once
// The few services the storage layer needs from higher subsystems (trace window, protocol file, message
// boxes, language, folders). Each is a plain function slot: the program wires them at start, tests put
// recorders in. Nothing here ever blocks a test: an unwired dialog answers at once.
#include <QString>
#include <functional>

namespace storage {

struct Hooks
{
    // One line for the SQL monitor (TProgrammFkt.SQLMonitor). Empty: no monitor.
    std::function<void(const QString& line, bool flag)> sqlMonitor;
    // One line for the protocol file (hpbrow.ProtokollZeile). Empty: nothing written.
    std::function<void(const QString& line)> protokollZeile;
    // The plain message box that reports database errors (table name, blank, message).
    std::function<void(const QString& text)> errorBox;
    // The message service's error dialog (ToMessages.hpFehler).
    std::function<void(const QString& text)> hpFehler;
    // The message service's yes/no question (ToMessages.hpJaNeinFrage): caption, heading, text, default yes.
    std::function<bool(const QString& caption, const QString& heading, const QString& text, bool defaultYes)>
        hpJaNeinFrage;
    // True when the program speaks German (hpbrow.TextDE_EN).
    std::function<bool()> deutsch;
    // A folder of the settings' folder record by its field name ("DirDaten", "DirTemp", ...), with its
    // trailing separator; the program folder under the name "Programm".
    std::function<QString(const QString& field)> ordner;
};

// The one set of hooks of the process.
Hooks& hooks();

// Helpers that go through the hooks with safe defaults.
void sqlMonitor(const QString& line, bool flag = false);
void protokollZeile(const QString& line);
void errorBox(const QString& text);
void hpFehler(const QString& text);
bool hpJaNeinFrage(const QString& caption, const QString& heading, const QString& text, bool defaultYes);
QString textDeEn(const QString& de, const QString& en);
QString ordner(const QString& field);

} // namespace storage
