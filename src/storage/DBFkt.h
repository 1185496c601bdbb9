#pragma once
// Start and end of the storage layer: starts the legacy ISAM engine with its yes/no callback, closes the
// engine and every SQLite connection, and holds the dummy driver holder.
#include "storage/DbTreiber.h"

class ToDBFkt
{
public:
    ToDBFkt();
    ~ToDBFkt();

    TdbTreiber* DummyTreiber = nullptr;

    // Starts the engine; false ends the program with exit code 1 (the caller does that).
    bool Initialisiere_Datenbanken();
    void Schliesse_Datenbanken(QString& openfilename);
    // The engine's yes/no callback: retry questions for locks, silent yes for repairs.
    static bool UserYesNo(const QString& DrName, IFDUserMsgType Msg);
};

extern ToDBFkt* oDBFkt;
