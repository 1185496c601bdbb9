#pragma once
// Small text and number helpers used inside the reference-data tables (bands, modes, locator).
// They follow the program's own string conventions: trimming drops blanks and control characters,
// decimal texts accept "," or "." as separator, and fixed-width number pictures fill with blanks
// and show "*" in every place when a number does not fit.
#include <QString>
#include <QStringList>
#include <optional>

namespace refdata::text {

// Delphi-style truncation and rounding.
int ganz(double x);         // toward zero (values beyond the int range are clamped)
double roundEven(double x);  // half to even

// s without leading and trailing blanks and control characters.
QString trim(const QString& s);
// Only the ASCII letters a-z upper-cased; every other character stays.
QString fastUpper(const QString& s);

// Reads a decimal text with "," or "." as separator. Returns false for malformed text; a text that holds
// any character other than digits, "," and "." gives true with r = 0 (the caller sees "no number").
bool vals(const QString& s, double& r);
double str2Double(const QString& s);
// Strict conversion accepting "," or "." as decimal separator; a blank text gives 0; bad text gives no value.
std::optional<double> strToFloat(const QString& s);
// Shortest general text of a value (15 significant digits) with "," as decimal separator.
QString floatToStr(double v);

// A number through a picture of `width` blank-filled digit places (0: 11 places and trimmed), followed by
// `komma` and `decimals` places when decimals > 0; decimals -1 means 4 places with trailing zeros dropped.
QString strReal(double e, int width, int decimals, QChar komma);
// A whole number: width 0 plain digits, otherwise right-aligned in width places ("*" when it does not fit).
QString strInt(long long i, int width);

// Two values are "equal" when they read the same through a zero-filled picture of 5 integer and
// 5 decimal places (the comparison the band table uses for wavelengths and typed frequencies).
bool gleichGerundet5(double a, double b);

// Splits a comma text the way a string list reads its comma text: items end at "," and at blanks or
// control characters outside double quotes; a quoted item may hold blanks and doubled quotes.
QStringList splitCommaText(const QString& s);

} // namespace refdata::text
