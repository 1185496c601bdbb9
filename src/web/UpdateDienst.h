#pragma once
// The update entry points of the program: the main window's two buttons "Präfixdatei aktualisieren" and
// "Calldatei aktualisieren", and the start step that fills an empty prefix table from the country file.
#include "web/Update.h"

#include <QString>
#include <functional>

class TUpdateDienst
{
public:
    // The caption of the pressed button ("Lade Daten ...", "Speichere Daten ...", "Präfixdatei ist aktuell" once
    // the data is known to be current; after a failure the button's own caption again).
    std::function<void(const QString&)> knopfText;
    // Closes every table the caller holds open of the kind that is replaced (prefix or call tables).
    std::function<void()> schliessePrefixTabellen;
    std::function<void()> schliesseCallTabellen;
    // Writes the settings into the settings tables (default: the settings save of the storage layer).
    std::function<void()> einstellungenSpeichern;
    QWidget* owner = nullptr;

    // The prefix update: the country file when it is newer than the last prefix update, otherwise the
    // update server. True when new data was installed.
    bool PrefixUpdate();
    // The call data update from the update server. True when new data was installed.
    bool CallUpdate();
    // The button's own caption, which it keeps (or gets back) when an update failed.
    static QString knopfStandard(bool prefix);

private:
    bool serverUpdate(bool prefix);
    void text(const QString& s);
};

namespace webupdate {

// Fills the prefix tables from the country file (converter and the prefix import) and makes the file's
// date the date of the last prefix update. False with the reason (also shown) when the file is missing,
// unreadable or cannot be imported; the tables are unchanged then.
bool fuellePrefixAusLaenderdatei(bool fehlerZeigen = true);
// The start step before the prefix check: when the prefix table holds no row and the country file exists,
// the table is filled from it, also while an old prefix file (PVPREFIX.DAT) waits for its mended copy, which
// still replaces the country file's rows later. True when the prefix table holds rows afterwards.
bool fuellePrefixTabelleWennLeer();
// Whether an old prefix file waits in the data folder, not converted at this start.
bool altePrefixeWarten();
// The prefix check of the start: the error message when the prefix table is still empty.
void pruefePrefixTabelle();
// The day number of the country file's last change; 0 when it does not exist.
int laenderdateiDatum();

} // namespace webupdate
