/*
 * Numeric and text helpers for the reference-data tables: truncation clamped to the int range,
 * half-to-even rounding, and a comma splitter that respects double quotes.
 */
#include "refdata/RefdataText.h"

#include <climits>
#include <cmath>

namespace refdata::text {

int ganz(double x)
{
    if (std::isnan(x)) return 0;
    const double t = std::trunc(x);
    // The limits are tested on the truncated double before the cast, because converting a value
    // outside the int range is undefined; for example 3e9 gives INT_MAX and -3e9 gives INT_MIN.
    if (t >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (t <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(t);
}

double roundEven(double x)
{
    return std::nearbyint(x); // the default rounding mode rounds halves to even
}

QStringList splitCommaText(const QString& s)
{
    QStringList out;
    const qsizetype n = s.size();
    qsizetype p = 0;
    // Only code points 1 to 0x20 count as blanks here; a NUL character instead stops the outer
    // loop and ends the list early.
    auto istLeer = [&](qsizetype i) { return i < n && s.at(i).unicode() >= 1 && s.at(i).unicode() <= 0x20; };
    while (istLeer(p))
        ++p;
    while (p < n && s.at(p).unicode() != 0) {
        QString item;
        if (s.at(p) == QLatin1Char('"')) {
            ++p;
            while (p < n) {
                if (s.at(p) == QLatin1Char('"')) {
                    if (p + 1 < n && s.at(p + 1) == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += s.at(p++);
            }
        } else {
            const qsizetype p1 = p;
            while (p < n && s.at(p).unicode() > 0x20 && s.at(p) != QLatin1Char(','))
                ++p;
            item = s.mid(p1, p - p1);
        }
        out << item;
        while (istLeer(p))
            ++p;
        if (p < n && s.at(p) == QLatin1Char(',')) {
            // A comma as the very last character adds one trailing empty item, so "a," gives two
            // items, while "a, " gives only one.
            if (p + 1 >= n) out << QString();
            do
                ++p;
            while (istLeer(p));
        }
    }
    return out;
}

} // namespace refdata::text
