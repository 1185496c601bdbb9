#pragma once
// One character as a QChar, for the tables of the character tests.
#include <QChar>

namespace kurz {
inline QChar c(char ch)
{
    return QLatin1Char(ch);
}
} // namespace kurz
