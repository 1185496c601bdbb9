#pragma once
// The stored records of the general logbook, one line per field: X(name, Setter, offset, kind, width).
// The older A2000 logbook record (TLogBuchA2000) is declared with the project records, which carry one as the
// entry defaults.

// One logbook QSO (tables LB6nnnnn, QSOnnnnn, QO2nnnnn, LBDXCCAW, LBUNDO), 8,023 bytes; only the first
// LBLaenge + 23 bytes are stored.
#define TLOGBUCHHL_FIELDS(X)                                                                                           \
    X(dele, Dele, 0, Int32, 4)                                                                                         \
    X(autore, Autore, 4, Int32, 4)                                                                                     \
    X(LBLaengeRoh, LBLaengeRoh, 8, Int32, 4)                                                                           \
    X(ncrack, Ncrack, 12, UInt8, 1)                                                                                    \
    X(ccrack, Ccrack, 13, UInt8, 1)                                                                                    \
    X(abgleich, Abgleich, 14, UInt8, 1)                                                                                \
    X(dummy, Dummy, 15, Bytes, 8)                                                                                      \
    X(LB, LB, 23, Bytes, 8000)

// One entry of the QSL-via list (PVQSLVIA), 63 bytes.
#define TQSLVIA_FIELDS(X)                                                                                              \
    X(dele, Dele, 0, Int32, 4)                                                                                         \
    X(qvCall, QvCall, 4, String, 15)                                                                                   \
    X(qvDatum, QvDatum, 19, Int32, 4)                                                                                  \
    X(qvZeit, QvZeit, 23, Int32, 4)                                                                                    \
    X(qvQSL_via, QvQSL_via, 27, String, 11)                                                                            \
    X(dummy, Dummy, 38, Bytes, 25)

// One log note (PVLNOTE), 314 bytes.
#define TLOGNOTIZ_FIELDS(X)                                                                                            \
    X(dele, Dele, 0, Int32, 4)                                                                                         \
    X(lnLogB, LnLogB, 4, Int32, 4)                                                                                     \
    X(lnCall, LnCall, 8, String, 15)                                                                                   \
    X(lnDate, LnDate, 23, Int32, 4)                                                                                    \
    X(lnTime, LnTime, 27, Int32, 4)                                                                                    \
    X(lnNote, LnNote, 31, Bytes, 282)                                                                                  \
    X(lndummy, Lndummy, 313, UInt8, 1)
