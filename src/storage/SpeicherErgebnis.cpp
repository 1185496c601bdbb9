/*
 * Translates an SQLite result code into the storage layer's error code, so callers can tell a full
 * disk or lock apart.
 */
#include "storage/SpeicherErgebnis.h"

#include <sqlite3.h>

TSpeicherErgebnis::Code TSpeicherErgebnis::ausSqlite(int rc)
{
    // The low byte is the primary code, so an extended code such as SQLITE_IOERR_READ (266) maps
    // like SQLITE_IOERR (10).
    switch (rc & 0xFF) {
    case SQLITE_FULL:
        return Code::DatentraegerVoll;
    case SQLITE_IOERR:
        return Code::EinAusgabe;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Code::Gesperrt;
    case SQLITE_CONSTRAINT:
        return Code::Schluessel;
    default:
        return Code::Anderer;
    }
}
