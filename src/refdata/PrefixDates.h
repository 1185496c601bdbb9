#pragma once
// Day numbers as the prefix data keeps them (days counted from 1 January 1600 = day 0, -1 invalid), through
// the program's date helpers; they work before the global date object exists.
#include <QString>

namespace prefixdates {

// "dd.mm.yyyy" (or "yyyy-mm-dd") to a day number; -1 when the text holds no valid date.
int fromString(const QString& s);
QString toString(int day); // "dd.mm.yyyy", blanks for an invalid day

// Today's local date and today's date in UTC by the program's clock and UTC offset.
int today();
int todayUTC();

} // namespace prefixdates
