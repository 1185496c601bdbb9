/*
 * Thin wrappers that route the prefix data's day conversions and today's date through
 * ToDates::current(), using VDefDatum as the date format.
 */
#include "refdata/PrefixDates.h"

#include "core/ToDates.h"

namespace prefixdates {

int fromString(const QString& s)
{
    return ToDates::current().DateStringToDate(s, VDefDatum);
}

QString toString(int day)
{
    return ToDates::current().DateToDateString(day, VDefDatum);
}

int today()
{
    return ToDates::current().Today();
}

int todayUTC()
{
    return ToDates::current().TodayUTC();
}

} // namespace prefixdates
