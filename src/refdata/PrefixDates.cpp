#include "refdata/PrefixDates.h"

#include <QDateTime>

namespace prefixdates {

namespace {
const qint64 kBase = QDate(1600, 1, 1).toJulianDay();
std::function<std::pair<int, int>()>& clockHook()
{
    static std::function<std::pair<int, int>()> h;
    return h;
}
} // namespace

int dayNumber(const QDate& d) { return d.isValid() ? int(d.toJulianDay() - kBase) : -1; }

QDate fromDayNumber(int day) { return day < 0 ? QDate() : QDate::fromJulianDay(kBase + day); }

int fromString(const QString& s)
{
    QDate d;
    if (s.size() == 10 && s.at(4) == QLatin1Char('-') && s.at(7) == QLatin1Char('-'))
        d = QDate::fromString(s, QStringLiteral("yyyy-MM-dd"));
    else
        d = QDate::fromString(s, QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid() || d.year() < 1600 || d.year() > 3999) return -1;
    return dayNumber(d);
}

QString toString(int day)
{
    const QDate d = fromDayNumber(day);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("  .  .    ");
}

int today()
{
    if (clockHook()) return clockHook()().first;
    return dayNumber(QDate::currentDate());
}

int todayUTC()
{
    if (clockHook()) return clockHook()().second;
    return dayNumber(QDateTime::currentDateTimeUtc().date());
}

void setClock(std::function<std::pair<int, int>()> clock) { clockHook() = std::move(clock); }

} // namespace prefixdates
