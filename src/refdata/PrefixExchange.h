#pragma once
// The prefix exchange file "PV6PREFIX.CSV": the whole prefix table as text, one row per line, 28 fields
// separated by ";", Windows-1252, every line ending in CR LF.
#include "core/ByteRecord.h"

#include <QByteArray>
#include <QString>
#include <functional>

class TdbPrefix;

namespace prefixexchange {

inline constexpr const char* FileName = "PV6PREFIX.CSV";

// One row (a TPrefix image) as its line, without the line end. A ";" inside a text or character field is
// written as ",", a line break as a blank, so that the line always reads back as one row of 28 fields.
QByteArray zeile(const ByteRecord& rec);
// Fills a cleared TPrefix image from one line; false when the line does not have 28 fields.
bool leseZeile(const QByteArray& line, ByteRecord& rec);
// A Single as the file writes it: 21 characters, the integer part right-aligned in 10 places, "," and
// 10 decimals; all "*" when the integer part does not fit (also for an infinite value); a NaN is written as 0.
QByteArray singleText(float v);
// All rows of the object's table in its default order, each line closed by CR LF.
QByteArray alleZeilen(TdbPrefix& db);

// The maintainer station that may write the file (no station is set up as maintainer here).
bool istPflegeStation(const QString& eigenesCall);

// Writes the file into the data folder when the own call is the maintainer's and reports completion
// through the notice; for every other station it does nothing. A write error is thrown to the caller.
void ExportAlle(const QString& eigenesCall, const QString& dirDaten,
                const std::function<void(const QString& ueberschrift, const QString& text)>& fertig);
// The same without the maintainer check (used by the maintainer tool and by tests).
void schreibeDatei(const QString& pfad);

} // namespace prefixexchange
