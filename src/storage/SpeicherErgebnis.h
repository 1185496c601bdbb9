#pragma once
// What a write of the storage layer came to, as a value: done, or why not, as a code and the error's text. A
// write that answers with this value tells the operator nothing itself; the caller decides what is told.
#include <QString>
#include <cstdint>

struct TSpeicherErgebnis
{
    enum class Code : uint8_t {
        Ok,
        NichtGeschrieben, // no error, but no row was written
        DatentraegerVoll, // the disk is full, or the database may not grow any further
        EinAusgabe,       // the disk failed to read or write
        Gesperrt,         // another connection holds the lock
        Schluessel,       // a key or constraint refused the row
        Anderer,          // any other error
    };

    Code code = Code::Ok;
    // The error as the storage layer words it (the table's name, a blank, the database's message); empty when
    // the write was done or failed without an error.
    QString text;

    bool ok() const { return code == Code::Ok; }
    explicit operator bool() const { return ok(); }
    // A full or failing disk: trying again at once cannot help.
    bool keinNeuerVersuch() const { return code == Code::DatentraegerVoll || code == Code::EinAusgabe; }

    // The code of an error by SQLite's result code (primary or extended); an error without one is Anderer.
    static Code ausSqlite(int rc);
};
