#pragma once
// Helpers of the reference-data tables that the program's string helpers (core/ToStrings.h) do not offer:
// truncation and rounding as the locator arithmetic needs them, and reading a band list the way a string
// list reads its comma text.
#include <QString>
#include <QStringList>

namespace refdata::text {

// Truncation toward zero; NaN gives 0 and values beyond the int range are clamped, so a stray value from
// an invalid position never turns into undefined behaviour.
int ganz(double x);
// Rounding half to even.
double roundEven(double x);

// Splits a comma text the way a string list reads its comma text: items end at "," and at blanks or
// control characters outside double quotes; a quoted item may hold blanks and doubled quotes.
QStringList splitCommaText(const QString& s);

} // namespace refdata::text
