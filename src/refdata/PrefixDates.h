#pragma once
// Day numbers as the prefix data keeps them: days counted from 1 January 1600 (day 0), -1 invalid.
#include <QDate>
#include <QString>
#include <functional>

namespace prefixdates {

int dayNumber(const QDate& d);
QDate fromDayNumber(int day);
// "dd.mm.yyyy" (or "yyyy-mm-dd") to a day number; -1 when the text holds no valid date.
int fromString(const QString& s);
QString toString(int day); // "dd.mm.yyyy"

// Today's local and UTC date. Tests can fix them through the clock hook.
int today();
int todayUTC();
// Replaces the clock (nullptr restores the system clock); the function returns (local, utc) day numbers.
void setClock(std::function<std::pair<int, int>()> clock);

} // namespace prefixdates
