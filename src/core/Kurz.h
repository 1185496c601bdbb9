#pragma once
// Short names for the helpers of the running program (its string and date functions, the blank), used by the
// source files that call them often.
#include "core/ToDates.h"
#include "core/ToStrings.h"

#include <QChar>

namespace kurz {
inline const ToStrings& str()
{
    return ToStrings::current();
}
inline const ToStrings& strings()
{
    return ToStrings::current();
}
inline const ToStrings& S()
{
    return ToStrings::current();
}
inline const ToDates& dates()
{
    return ToDates::current();
}
inline const ToDates& D()
{
    return ToDates::current();
}
inline QChar blank()
{
    return QLatin1Char(' ');
}
} // namespace kurz
