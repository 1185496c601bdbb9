#pragma once
// Small column rules shared by the log file writers.
#include <QString>

namespace logspalten {

// True when s holds only the digits 0 to 9 (an empty text counts as such).
inline bool nurZiffern(const QString& s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

} // namespace logspalten
