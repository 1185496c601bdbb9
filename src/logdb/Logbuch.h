#pragma once
// Field access of the general logbook by global column number: a column number names one QSO field
// (1 date, 2 call, 3 DXCC prefix, 6 locator, 15 band code, 16 mode, 18 frequency, 44 start time ...)
// independently of where the project's layout keeps it. These functions read and write one field of a
// logbook record, derive the columns a record does not store (band from frequency, the start time in two
// widths, QSO number, the call database's columns) and shape texts by format strings.
#include "logdb/LogbuchRecords.h"
#include "storage/ProjectRecords.h"

#include <QString>

class TdbProject;
class TdbQSOBase;
class TdbCall;

// The field of one global column number with the column rules. The record read is rec, else the QSO
// object's current record. dbCall and dbCallNotiz are call databases the caller keeps open (or null).
QString Logbuch_GetGlobCNr(TdbProject* p, TdbQSOBase* qso, uint8_t GlobCNr, enumLbWas was, const TLogbuchHl* rec,
                           TdbCall* dbCall, TdbCall* dbCallNotiz, bool sortKey);
// The field of one global column number through the layout's field index only (no column rules, no format).
QString Logbuch_GetGlobCNrFeld(TdbProject* p, TdbQSOBase* qso, uint8_t GlobCNr, const TLogbuchHl* rec, enumLbWas was);
// The field at one field index of the layout, converted to the format string.
QString Logbuch_GetFeld(TdbProject* p, TdbQSOBase* qso, int index, const QString& FormatString, enumLbWas was,
                        bool& IstDatum, int& IstDatumWert, const TLogbuchHl* rec, TdbCall* dbCall, TdbCall* dbCallNotiz,
                        bool sortKey);
// Writes one field into the QSO object's working record (the table is written when the caller posts it).
// True when the value is stored (own layout: also when it was already stored as given); false when it was
// dropped (block full, a column the layout cannot write, no project).
bool Logbuch_SetFeld(TdbProject* p, TdbQSOBase* qso, int index, TdbCall* dbCall, enumLbWas was, const QString& value);
// The QSL status letter of a record: the test character when the column holds it; with #0 "J" for a
// received (12) or sent / to be sent (13) mark; else #0.
// The same test on a column's text.
QChar Logbuch_QSLZeichen(const QString& text, uint8_t GlobCNr, QChar test);
QChar Logbuch_QSLStatus(TdbProject* p, TdbQSOBase* qso, uint8_t GlobCNr, const TLogbuchHl* rec, QChar test,
                        enumLbWas was);
// The QSL manager of a call: the QSL-via list is not searchable by date and time, so the answer comes from
// the callbook when mitCallDB is set.
QString Logbuch_QSLvia(const QString& call, int datum, int zeit, bool mitCallDB);

// A text shaped by a format string (band, number mask, distance, cuts, masks, hhmm).
QString Logbuch_FormatAnwenden(const QString& v, const QString& F);
// The older generation's variant: a cut "n-m" keeps n..m characters, only "hhmm" removes a ":".
QString A2000_FormatAnwenden(const QString& v, const QString& F);
// One field of an older-generation record by its field number (1..53), shaped by the format string.
QString Logbuch_GetQSOA2000(const TLogBuchA2000& a, int index, const QString& F, bool& istdatum, int& IstDatumWert);
// The stored text of an own-layout field converted by its kind (column 1 a date, 44 a time) and the format.
QString Logbuch_DatumZeitWandeln(const QString& v, int index, const QString& F, bool& IstDatum, int& IstDatumWert);
// The stored text of field k of a foreign layout converted by the field's kind ("D" date as YYMMDD or
// YYYYMMDD, "d" a date in the format of an example, "T"/"t" a time) and then by the format string.
QString Logbuch_FremdWandeln(const QString& v, TLLogbuchRef ll, int k, const QString& F, bool& IstDatum,
                             int& IstDatumWert);
// Field description k (1..52) of a logbook definition (an invalid window outside).
inline DBFeldRef Logbuch_DBFeld(TLLogbuchRef ll, int k)
{
    return k >= 1 && k <= 52
               ? DBFeldRef(ll.unterfenster(TLLogbuch::Off::DBBlock + (k - 1) * DBFeld::Size, DBFeld::Size))
               : DBFeldRef();
}
// A display text in the stored form of field k of a foreign layout.
QString Logbuch_DateiFormatWandeln(const QString& v, TLLogbuchRef ll, int k);
// The lines a label project keeps, by its name (50 unless a predefined label says fewer).
int Logbuch_LabelZeilen(const QString& projektName);
// The readers of the foreign layouts (file types 1, 2, 3, 6, 7, 14, 15, 16): the raw text of field k.
QString Logbuch_LeseFremd(const TLogbuchHl& rec, TLLogbuchRef ll, int k);
