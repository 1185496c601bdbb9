// Numbers to text through picture masks, and decimal text to numbers.
//
// Picture characters: '#' digit place filled with a blank, '@' digit place filled with '0', '*' digit place
// filled with '*', '$' digit place with a floating currency sign, '+' sign place showing '+' or '-', '-' sign
// place showing a blank or '-', ',' and '.' separators. Any other character is literal text and ends the field.
#include "core/ToStrings.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

const QString kPictureChars = QStringLiteral("#@*$-+,.");

enum class Fill { Blank, Asterisk, Zero };

QChar fillChar(Fill f)
{
    switch (f) {
    case Fill::Asterisk:
        return QLatin1Char('*');
    case Fill::Zero:
        return QLatin1Char('0');
    default:
        return QLatin1Char(' ');
    }
}

bool isDigitPlace(QChar c)
{
    return c == QLatin1Char('#') || c == QLatin1Char('@') || c == QLatin1Char('*') || c == QLatin1Char('$');
}

QChar signFor(QChar place, bool negative)
{
    if (place == QLatin1Char('+')) return negative ? QLatin1Char('-') : QLatin1Char('+');
    return negative ? QLatin1Char('-') : QLatin1Char(' ');
}

// True only while __LongIntForm runs its call of the formatter: the formatter then appends a '.' to the mask,
// so no decimal places form, and takes it off again at the end.
bool g_integerRun = false;

// The absolute value as fixed-point text with '.' and `places` decimals, halves rounded away from zero.
// Formatted from the exact binary value, so no locale and no double rounding take part.
std::string fixedText(long double absValue, int places)
{
    if (!std::isfinite(absValue)) return std::string(400, '9'); // never fits a picture
    char buf[6000];
    const int extra = 25; // long double carries about 19 significant digits: 25 more settle any rounding
    auto res = std::to_chars(buf, buf + sizeof(buf), absValue, std::chars_format::fixed, places + extra);
    if (res.ec != std::errc()) return std::string(400, '9');
    std::string s(buf, res.ptr);
    const std::size_t dot = s.find('.');
    std::string intPart = dot == std::string::npos ? s : s.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    const bool roundUp = frac.size() > std::size_t(places) && frac[places] >= '5';
    frac.resize(places);
    std::string digits = intPart + frac;
    if (roundUp) {
        int i = int(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    const std::size_t intLen = digits.size() - std::size_t(places);
    std::string out = digits.substr(0, intLen);
    if (places > 0) out += '.' + digits.substr(intLen);
    return out;
}

// The formatter proper. `absText` is the absolute value as fixed-point text with '.' and exactly `places`
// decimals, or empty when the caller wants it made from `absValue` once the mask's decimal places are known.
QString formPrim(const QString& sMaskIn, bool negative, long double absValue, const std::string* absText)
{
    QString mask = sMaskIn.left(255);
    bool integerRun = g_integerRun;
    if (integerRun && !mask.isEmpty() && mask.length() != 255)
        mask += QLatin1Char('.');
    else
        integerRun = false;

    auto finish = [&](QString r) {
        if (integerRun && !r.isEmpty()) r.chop(1);
        return r.left(255);
    };

    if (mask.isEmpty()) return mask;

    Fill fill = Fill::Blank;
    bool floatDollar = false;
    bool floatMinus = true;
    int dotPos = 0; // 1-based, 0 = none

    int startF = 0;
    for (int i = 1; i <= mask.length(); ++i)
        if (kPictureChars.contains(mask[i - 1])) {
            startF = i;
            break;
        }
    if (startF == 0) return finish(mask);

    int endF = startF;
    for (int i = startF; i <= mask.length(); ++i) {
        const QChar c = mask[i - 1];
        if (!kPictureChars.contains(c)) break;
        endF = i;
        if (c == QLatin1Char('*'))
            fill = Fill::Asterisk;
        else if (c == QLatin1Char('@'))
            fill = Fill::Zero;
        else if (c == QLatin1Char('$'))
            floatDollar = true;
        else if (c == QLatin1Char('+') || c == QLatin1Char('-'))
            floatMinus = false;
        else if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            dotPos = i;
    }

    if (fill == Fill::Zero) floatDollar = false;
    int extras = floatDollar ? 1 : 0;

    int digits = 0, places = 0;
    for (int i = startF; i <= endF; ++i) {
        if (isDigitPlace(mask[i - 1])) {
            ++digits;
            if (dotPos > 0 && i > dotPos) ++places;
        }
    }
    if (places > 0) ++digits;

    if (negative && floatMinus && fill == Fill::Blank)
        ++extras;
    else
        floatMinus = false;

    const QChar fc = fillChar(fill);
    QString S;
    if (absText) {
        S = QString::fromLatin1(absText->data(), qsizetype(absText->size()));
        if (places > 0) S += QLatin1Char('.') + QString(places, QLatin1Char('0'));
    } else {
        const std::string t = fixedText(absValue, places);
        S = QString::fromLatin1(t.data(), qsizetype(t.size()));
    }
    if (S.length() < digits) S = QString(digits - S.length(), QLatin1Char(' ')) + S;
    int blanks = 0;
    while (blanks < S.length() && S[blanks] == QLatin1Char(' '))
        ++blanks;
    const int firstDigit = blanks + 1;

    if (S.length() > digits || blanks < extras) {
        // The number does not fit: every digit place shows '*'.
        for (int i = startF; i <= endF; ++i) {
            const QChar c = mask[i - 1];
            if (isDigitPlace(c))
                mask[i - 1] = QLatin1Char('*');
            else if (c == QLatin1Char('+') || c == QLatin1Char('-'))
                mask[i - 1] = signFor(c, negative);
        }
        return finish(mask);
    }

    if (blanks > 0) {
        for (int i = 0; i < blanks; ++i)
            S[i] = fc;
        if (floatDollar) {
            S[blanks - 1] = QLatin1Char('$');
            --blanks;
        }
        if (floatMinus && blanks > 0) S[blanks - 1] = QLatin1Char('-');
    }

    int I = int(S.length()); // 1-based cursor on S
    auto takeDigit = [&]() -> QChar {
        if (I <= 0) return fc;
        const QChar c = S[I - 1];
        --I;
        if (I > 0 && S[I - 1] == QLatin1Char('.')) --I;
        return c;
    };
    for (int j = endF; j >= startF; --j) {
        const QChar c = mask[j - 1];
        if (isDigitPlace(c)) {
            mask[j - 1] = takeDigit();
        } else if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            mask[j - 1] = signFor(c, negative);
        } else if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            // A separator left of the number's first digit is filled like a digit place.
            if (j < dotPos && I < firstDigit) mask[j - 1] = takeDigit();
        }
    }
    return finish(mask);
}

struct IntegerRun
{
    IntegerRun() { g_integerRun = true; }
    ~IntegerRun() { g_integerRun = false; }
};

QString digitMask(QChar ch, int width)
{
    return QString(qMin(width, 255), ch);
}

std::string absDigits(qint64 v)
{
    const uint64_t u = v < 0 ? uint64_t(0) - uint64_t(v) : uint64_t(v);
    return std::to_string(u);
}

// Blanks and tabs are allowed around a whole number; then an optional sign and decimal digits only.
bool parseInt64(const QString& text, qint64& out)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    int i = 0;
    bool neg = false;
    if (t[0] == QLatin1Char('+') || t[0] == QLatin1Char('-')) {
        neg = t[0] == QLatin1Char('-');
        ++i;
    }
    if (i >= t.length()) return false;
    uint64_t acc = 0;
    const uint64_t limit =
        neg ? uint64_t(std::numeric_limits<qint64>::max()) + 1 : uint64_t(std::numeric_limits<qint64>::max());
    for (; i < t.length(); ++i) {
        const QChar c = t[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        const uint64_t d = uint64_t(c.unicode() - '0');
        if (acc > (limit - d) / 10) return false;
        acc = acc * 10 + d;
    }
    out = neg ? qint64(uint64_t(0) - acc) : qint64(acc);
    return true;
}

// A decimal number with '.' as the point: optional sign, digits with at most one point (at least one digit),
// optional exponent. Nothing else, no surrounding blanks.
bool parseDecimal(const QString& t, long double& out)
{
    if (t.isEmpty()) return false;
    std::string a;
    a.reserve(size_t(t.length()));
    int i = 0;
    const int n = int(t.length());
    if (t[0] == QLatin1Char('+') || t[0] == QLatin1Char('-')) {
        if (t[0] == QLatin1Char('-')) a += '-';
        ++i;
    }
    int mant = 0;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            a += char(c.unicode());
            ++mant;
        } else if (c == QLatin1Char('.') && !point) {
            a += '.';
            point = true;
        } else {
            break;
        }
    }
    if (mant == 0) return false;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        a += 'e';
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) a += char(t[i++].unicode());
        int ed = 0;
        for (; i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i, ++ed)
            a += char(t[i].unicode());
        if (ed == 0) return false;
    }
    if (i != n) return false;
    long double v = 0;
    auto res = std::from_chars(a.data(), a.data() + a.size(), v, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != a.data() + a.size()) return false;
    out = v;
    return true;
}

bool parseWhole(const QString& t, qint64& out)
{
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return parseInt64(t, out);
}

bool onlyCharsOf(const QString& s, const QString& allowed)
{
    for (QChar c : s)
        if (!allowed.contains(c)) return false;
    return true;
}

} // namespace

// ---- The picture formatter ---------------------------------------------------------------------------

QString ToStrings::__Form(const QString& sMask, long double R) const
{
    const bool negative = R < 0;
    return formPrim(sMask, negative, negative ? -R : R, nullptr);
}

QString ToStrings::__LongIntForm(const QString& sMask, int L) const
{
    IntegerRun run;
    const std::string t = absDigits(L);
    return formPrim(sMask, L < 0, 0, &t);
}

QString ToStrings::Str(int i, int width) const
{
    if (width == 0) return QString::number(i);
    if (width < 0) return QString();
    try {
        return __LongIntForm(digitMask(QLatin1Char('#'), width), i);
    } catch (...) {
        return QString();
    }
}

namespace {
// The decimal text of v in puffer (room for the longest, "-9223372036854775808"); its length.
qsizetype dezimalZiffern(qint64 v, char (&puffer)[24])
{
    return std::to_chars(puffer, puffer + sizeof puffer, v).ptr - puffer;
}
} // namespace

QString dezimalText(qint64 v)
{
    char puffer[24];
    return QString::fromLatin1(puffer, dezimalZiffern(v, puffer));
}

bool istDezimalText(QStringView t, qint64 v)
{
    char puffer[24];
    return t == QLatin1StringView(puffer, dezimalZiffern(v, puffer));
}

QString ToStrings::Str(qint64 i, int width) const
{
    if (width == 0) return QString::number(i);
    if (width < 0) return QString();
    // The digits are made from the 64-bit value itself, never through a floating-point number.
    IntegerRun run;
    const std::string t = absDigits(i);
    return formPrim(digitMask(QLatin1Char('#'), width), i < 0, 0, &t);
}

QString ToStrings::NullStr(int i, int width) const
{
    if (width == 0) return QString::number(i);
    if (width < 0) return QString();
    // A number in up to ten places (the serial of every prepared QSO) is made as the picture makes it, without
    // running the picture: its digits behind zeros, or a star in every place when it has more digits.
    if (i >= 0 && width <= 10) {
        char16_t z[10];
        int n = width;
        for (unsigned v = unsigned(i); n > 0; v /= 10)
            z[--n] = char16_t(u'0' + v % 10);
        unsigned rest = unsigned(i);
        for (int k = 0; k < width; ++k)
            rest /= 10;
        return rest == 0 ? QString(reinterpret_cast<const QChar*>(z), width) : QString(width, QLatin1Char('*'));
    }
    return __LongIntForm(digitMask(QLatin1Char('@'), width), i);
}

QString ToStrings::Str(long double e, int width, int decimals, QChar Komma) const
{
    QString mask = width == 0 ? QString(11, QLatin1Char('#')) : digitMask(QLatin1Char('#'), qMax(width, 0));
    const int places = decimals == -1 ? 4 : decimals;
    if (places > 0) mask += Komma + QString(qMin(places, 255), QLatin1Char('#'));
    QString r = __Form(mask, e);
    if (width == 0) r = trim(r);
    if (decimals == -1 && r.contains(Komma)) {
        while (!r.isEmpty() && r.endsWith(QLatin1Char('0')))
            r.chop(1);
        if (r.endsWith(Komma)) r.chop(1);
    }
    return r;
}

QString ToStrings::NullStr(long double e, int width, int decimals, QChar Komma) const
{
    QString mask = width == 0 ? QString(11, QLatin1Char('@')) : digitMask(QLatin1Char('@'), qMax(width, 0));
    if (decimals > 0) mask += Komma + QString(qMin(decimals, 255), QLatin1Char('@'));
    QString r = __Form(mask, e);
    if (width == 0) r = trim(r);
    return r;
}

QString ToStrings::IntToHex(int Value, int Digits) const
{
    return QString::number(uint32_t(Value), 16).toUpper().rightJustified(qMax(Digits, 0), QLatin1Char('0'));
}

QString ToStrings::IntToHex(qint64 Value, int Digits) const
{
    return QString::number(quint64(Value), 16).toUpper().rightJustified(qMax(Digits, 0), QLatin1Char('0'));
}

// General form with 15 significant digits and the system's decimal separator: fixed notation while the
// number's decimal exponent lies in -3..15, otherwise scientific as "1,5E20" or "1E-5".
QString ToStrings::FloatToStr(long double Value) const
{
    if (std::isnan(Value)) return QStringLiteral("NAN");
    if (std::isinf(Value)) return Value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (Value == 0) return QStringLiteral("0");
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof(buf), Value, std::chars_format::scientific, 14);
    std::string s(buf, res.ptr);
    const bool neg = s[0] == '-';
    if (neg) s.erase(0, 1);
    const std::size_t ePos = s.find('e');
    const int exp10 = std::stoi(s.substr(ePos + 1)) + 1; // value = 0.DIGITS * 10^exp10
    std::string digits = s.substr(0, 1) + s.substr(2, ePos - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    const QChar d = decimalSeparator();
    QString r = neg ? QStringLiteral("-") : QString();
    if (exp10 > 15 || exp10 < -3) {
        r += QLatin1Char(digits[0]);
        if (digits.size() > 1) r += d + QString::fromLatin1(digits.substr(1).c_str());
        r += QLatin1Char('E') + QString::number(exp10 - 1);
    } else if (exp10 <= 0) {
        r += QLatin1Char('0') + QString(d) + QString(-exp10, QLatin1Char('0')) + QString::fromLatin1(digits.c_str());
    } else {
        if (digits.size() < std::size_t(exp10)) digits.append(std::size_t(exp10) - digits.size(), '0');
        r += QString::fromLatin1(digits.substr(0, exp10).c_str());
        if (digits.size() > std::size_t(exp10)) r += d + QString::fromLatin1(digits.substr(exp10).c_str());
    }
    return r;
}

// ---- Text to numbers ---------------------------------------------------------------------------------

int ToStrings::StrToInt(const QString& S) const
{
    if (S.isEmpty() || S.contains(QLatin1Char(','))) return 0;
    qint64 v = 0;
    if (!parseInt64(S, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw EConvertError(QStringLiteral("'%1' ist kein gültiger ganzzahliger Wert").arg(S));
    return int(v);
}

long double ToStrings::StrToFloat(const QString& S) const
{
    const QChar d = decimalSeparator();
    const QChar other = d == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    QString t(S);
    const qsizetype p = t.indexOf(other);
    if (!t.contains(d)) {
        if (p >= 0) t[p] = d;
    } else if (p >= 0) {
        t.remove(p, 1); // the other separator marks thousands
    }
    t = t.trimmed();
    if (t.isEmpty()) return 0;
    // Only the system's separator may remain; a second thousands mark makes the text no number.
    const bool foreign = t.contains(other);
    QString c(t);
    c.replace(d, QLatin1Char('.'));
    long double v = 0;
    if (foreign || c.count(QLatin1Char('.')) > 1 || !parseDecimal(c, v))
        throw EConvertError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(S));
    return v;
}

// Text with foreign characters (a sign, letters, blanks inside) reads as true with 0: frequency and number
// fields treat such text as "no number" through the 0.
bool ToStrings::vals(const QString& s, double& r) const
{
    r = 0;
    try {
        QString t = trim(s.left(255));
        if (!onlyCharsOf(t, QStringLiteral("0123456789,."))) return true;
        int q = int(t.indexOf(QLatin1Char(','))) + 1;
        if (q == 0) q = int(t.indexOf(QLatin1Char('.'))) + 1;
        const qsizetype comma = t.indexOf(QLatin1Char(','));
        if (comma >= 0) t[comma] = QLatin1Char('.');
        if (q > 0 && q == t.length()) {
            t.chop(1);
            q = 0;
        }
        if (q > 0) {
            long double before = 0;
            qint64 after = 0;
            if (!parseDecimal(t.left(q - 1), before)) return false;
            const QString tail = t.mid(q);
            if (!parseWhole(tail, after)) return false;
            double frac = double(after);
            for (int k = 0; k < tail.length(); ++k)
                frac /= 10;
            r = double(before) + frac;
            return true;
        }
        long double v = 0;
        if (!parseDecimal(t, v)) return false;
        r = double(v);
        return true;
    } catch (...) {
        r = 0;
        return false;
    }
}

bool ToStrings::vals1000000e(const QString& s, long double& r) const
{
    r = 0;
    const QString in = s.left(255);
    if (!onlyCharsOf(in, QStringLiteral(" 0123456789,."))) return false;
    QString t = trim(in);
    int q = int(t.indexOf(QLatin1Char(','))) + 1;
    if (q == 0) q = int(t.indexOf(QLatin1Char('.'))) + 1;
    if (q > 0 && q == t.length()) {
        t.chop(1);
        q = 0;
    }
    if (q > 0) {
        long double before = 0, after = 0;
        const QString tail = t.mid(q);
        if (!parseDecimal(t.left(q - 1), before) || !parseDecimal(tail, after)) return false;
        before *= 1000000;
        after *= 1000000;
        for (int k = 0; k < tail.length(); ++k)
            after /= 10;
        r = std::trunc(before + after);
        return true;
    }
    long double v = 0;
    if (!parseDecimal(t, v)) return false;
    r = std::trunc(v * 1000000);
    return true;
}

double ToStrings::Str2Double(const QString& s) const
{
    double r = 0;
    vals(s, r);
    return r;
}

bool ToStrings::IstZahl(const QString& s, bool streng) const
{
    if (s.isEmpty()) return false;
    return onlyCharsOf(s, streng ? QStringLiteral("0123456789") : QStringLiteral("0123456789 $,."));
}
