// Formatting of argument lists by a pattern into a character buffer.
#include "core/ToStrings.h"

#include <charconv>
#include <cmath>

namespace {

// Every parse error or argument mismatch ends here. It throws EConvertError naming the format text
// (already cut to FmtLen), so once any directive fails FormatBuf copies nothing into the buffer.
[[noreturn]] void invalid(const QString& format)
{
    throw EConvertError(QStringLiteral("Format '%1' ungültig oder nicht mit dem Argument vereinbar").arg(format));
}

// Picks the %n grouping character as whichever of ',' and '.' is not the decimal separator. Any
// decimal separator other than ',' (for example '.') gives ','.
QChar thousandsSeparator(QChar d)
{
    return d == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
}

// Accepts only the built-in integer metatypes. A bool or a numeric string is rejected, so %d, %u,
// %x and a '*' width or precision need a real integer argument.
bool isIntegral(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isFloating(const QVariant& v)
{
    // Integers count as floating arguments too: %f of the int 3 prints "3,00" when the decimal
    // separator is ','.
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float || isIntegral(v);
}

// Fixed-point digits with '.', correctly rounded from the binary value.
QString fixed(double v, int places)
{
    // Only the magnitude is converted, because the caller adds the sign. The digits use '.', which
    // the caller replaces by the decimal separator; the caller passes at most 18 places.
    char buf[512];
    auto res = std::to_chars(buf, buf + sizeof(buf), std::fabs(v), std::chars_format::fixed, places);
    if (res.ec != std::errc()) return QString();
    return QString::fromLatin1(buf, res.ptr - buf);
}

// Puts sep before each digit whose count of remaining digits is a multiple of three, except the
// first: "1234567" with '.' gives "1.234.567". Three digits or fewer come back unchanged.
QString groupThousands(const QString& intDigits, QChar sep)
{
    QString r;
    const int n = int(intDigits.length());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) r += sep;
        r += intDigits[i];
    }
    return r;
}

// Scientific form with `digits` significant digits: "1,50E+003".
QString scientific(double v, int digits, QChar d)
{
    char buf[128];
    // With `digits` significant digits there are digits-1 places after the point, and bounding to
    // 1..18 keeps the text inside the buffer. Example: 1500 with digits 3 gives "1.50e+03",
    // mantissa "1,50", exp 3, result "1,50E+003".
    const int prec = qBound(1, digits, 18) - 1;
    auto res = std::to_chars(buf, buf + sizeof(buf), std::fabs(v), std::chars_format::scientific, prec);
    QString s = QString::fromLatin1(buf, res.ptr - buf);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    QString mant = s.left(e);
    mant.replace(QLatin1Char('.'), d);
    const int exp = s.mid(e + 1).toInt();
    // The exponent always carries a sign and is padded to at least three digits.
    return mant + QLatin1Char('E') + (exp < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QString::number(std::abs(exp)).rightJustified(3, QLatin1Char('0'));
}

// General form with `digits` significant digits, trailing zeros removed: fixed while the decimal exponent lies
// in -3..digits, else scientific ("1,5E20").
QString general(double v, int digits, QChar d)
{
    // Zero has no decimal exponent to place the point by, so it is answered apart; -0 also gives
    // "0".
    if (v == 0) return QStringLiteral("0");
    char buf[128];
    const int prec = qBound(1, digits, 18) - 1;
    auto res = std::to_chars(buf, buf + sizeof(buf), std::fabs(v), std::chars_format::scientific, prec);
    std::string s(buf, res.ptr);
    const std::size_t ePos = s.find('e');
    // exp10 counts the digits before the point: 1.5e+20 gives exp10 21. The mantissa digits are
    // gathered without the point and trailing zeros are dropped, so "1.50" becomes "15".
    const int exp10 = std::stoi(s.substr(ePos + 1)) + 1;
    std::string dig = s.substr(0, 1) + (ePos > 2 ? s.substr(2, ePos - 2) : std::string());
    while (dig.size() > 1 && dig.back() == '0')
        dig.pop_back();
    QString r;
    // With digits 15, 1.5e20 has exp10 21 > 15 and gives "1,5E20". In this form the exponent has
    // no '+' and no padding, unlike scientific().
    if (exp10 > digits || exp10 < -3) {
        r += QLatin1Char(dig[0]);
        if (dig.size() > 1) r += d + QString::fromLatin1(dig.substr(1).c_str());
        r += QLatin1Char('E') + QString::number(exp10 - 1);
    } else if (exp10 <= 0) {
        // Values below 1: 0.0015 has exp10 -2 and dig "15", giving "0,0015" (-exp10 zeros after
        // the point).
        r += QLatin1Char('0') + QString(d) + QString(-exp10, QLatin1Char('0')) + QString::fromLatin1(dig.c_str());
    } else {
        // Values of 1 or more: 1500 has dig "15" and exp10 4, padded to "1500". 12.5 gives "12",
        // then ",5".
        if (dig.size() < std::size_t(exp10)) dig.append(std::size_t(exp10) - dig.size(), '0');
        r += QString::fromLatin1(dig.substr(0, exp10).c_str());
        if (dig.size() > std::size_t(exp10)) r += d + QString::fromLatin1(dig.substr(exp10).c_str());
    }
    return r;
}

} // namespace

int ToStrings::FormatBuf(QChar* Buffer, int BufLen, const QString& Format, int FmtLen, const QVariantList& Args) const
{
    // A negative FmtLen gives an empty format, so nothing is formatted and 0 characters are
    // copied.
    const QString fmt = Format.left(qMax(FmtLen, 0));
    const QChar d = decimalSeparator();
    QString out;
    int argIndex = 0;
    const int n = int(fmt.length());

    // Hands out the arguments in order. An index directive resets argIndex, and the directives
    // after it continue from there. Running past the last argument throws.
    auto nextArg = [&]() -> const QVariant& {
        if (argIndex < 0 || argIndex >= Args.size()) invalid(fmt);
        return Args[argIndex++];
    };
    // Reads an index, width or precision either from '*' or from a run of digits. A '*' consumes
    // the next argument, which must be an integer. Returns false when neither is present, leaving
    // value at 0. A digit run above 100000 throws.
    auto readNumber = [&](int& i, int& value) -> bool {
        if (i < n && fmt[i] == QLatin1Char('*')) {
            const QVariant& a = nextArg();
            if (!isIntegral(a)) invalid(fmt);
            value = a.toInt();
            ++i;
            return true;
        }
        bool any = false;
        value = 0;
        while (i < n && fmt[i].isDigit()) {
            value = value * 10 + fmt[i].digitValue();
            if (value > 100000) invalid(fmt);
            ++i;
            any = true;
        }
        return any;
    };

    for (int i = 0; i < n; ++i) {
        if (fmt[i] != QLatin1Char('%')) {
            out += fmt[i];
            continue;
        }
        // A lone '%' at the very end of the format is invalid.
        ++i;
        if (i >= n) invalid(fmt);
        if (fmt[i] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            continue;
        }
        // [index:]
        int num = 0;
        // A digit run is an argument index only when ':' follows it; otherwise the scan goes back
        // so the same digits are read again as the width. The index is zero-based: "%0:s" takes
        // the first argument, while "%10s" means width 10.
        if (fmt[i].isDigit()) {
            const int save = i;
            if (readNumber(i, num) && i < n && fmt[i] == QLatin1Char(':')) {
                argIndex = num;
                ++i;
            } else {
                i = save;
            }
        }
        bool left = false;
        if (i < n && fmt[i] == QLatin1Char('-')) {
            left = true;
            ++i;
        }
        // -1 marks an absent width or precision. A '.' must be followed by a number or '*'.
        int width = -1, prec = -1;
        if (readNumber(i, num)) width = num;
        if (i < n && fmt[i] == QLatin1Char('.')) {
            ++i;
            if (!readNumber(i, num)) invalid(fmt);
            prec = num;
        }
        if (i >= n) invalid(fmt);
        // The type letter is matched case-insensitively.
        const QChar type = fmt[i].toLower();
        const QVariant& a = nextArg();
        QString text;
        switch (type.unicode()) {
        case 'd':
        case 'u': {
            if (!isIntegral(a)) invalid(fmt);
            // The sign is removed before zero-padding, so the precision counts digits only: -5
            // with %.3d gives "-005". %u keeps only the low 32 bits, so -1 prints 4294967295.
            const bool neg = type == QLatin1Char('d') && a.toLongLong() < 0;
            QString digits = type == QLatin1Char('u') ? QString::number(quint64(a.toLongLong()) & 0xFFFFFFFFull)
                                                      : QString::number(a.toLongLong());
            if (neg) digits.remove(0, 1);
            if (prec > digits.length()) digits = digits.rightJustified(prec, QLatin1Char('0'));
            text = neg ? QLatin1Char('-') + digits : digits;
            break;
        }
        case 'x': {
            if (!isIntegral(a)) invalid(fmt);
            const qint64 v = a.toLongLong();
            // An Int argument is widened as unsigned 32 bits, so -1 prints FFFFFFFF. Every other
            // integer type uses 64 bits.
            text = QString::number(a.typeId() == QMetaType::Int ? quint64(uint32_t(v)) : quint64(v), 16).toUpper();
            if (prec > text.length()) text = text.rightJustified(prec, QLatin1Char('0'));
            break;
        }
        case 'p': {
            // Always 16 upper-case hex digits, zero-padded.
            text = QString::number(a.toULongLong(), 16).toUpper().rightJustified(16, QLatin1Char('0'));
            break;
        }
        case 's': {
            if (a.typeId() != QMetaType::QString && a.typeId() != QMetaType::QChar &&
                a.typeId() != QMetaType::QByteArray)
                invalid(fmt);
            // Byte arrays are decoded as code page 1252. A precision cuts the text to that many
            // characters.
            text = a.typeId() == QMetaType::QByteArray ? cp1252::decode(a.toByteArray()) : a.toString();
            if (prec >= 0) text = text.left(prec);
            break;
        }
        case 'f':
        case 'n':
        case 'e':
        case 'g': {
            if (!isFloating(a)) invalid(fmt);
            const double v = a.toDouble();
            // Negative zero is not treated as negative.
            const bool neg = std::signbit(v) && v != 0;
            QString body;
            if (!std::isfinite(v)) {
                body = std::isnan(v) ? QStringLiteral("NAN") : QStringLiteral("INF");
            } else if (type == QLatin1Char('e')) {
                // The default precision is 15 significant digits for %e and %g, and 2 places for
                // %f and %n.
                body = scientific(v, prec < 0 ? 15 : prec, d);
            } else if (type == QLatin1Char('g')) {
                body = general(v, prec < 0 ? 15 : prec, d);
            } else {
                // Only the integer part is grouped for %n; the fraction is then joined with the
                // decimal separator. 1234.5 with %n and ',' gives "1.234,50".
                const QString f = fixed(v, prec < 0 ? 2 : qMin(prec, 18));
                const qsizetype dot = f.indexOf(QLatin1Char('.'));
                QString intPart = dot < 0 ? f : f.left(dot);
                if (type == QLatin1Char('n')) intPart = groupThousands(intPart, thousandsSeparator(d));
                body = dot < 0 ? intPart : intPart + d + f.mid(dot + 1);
            }
            // A value that rounds to zero shows no sign.
            bool nonZero = false;
            for (QChar c : body)
                if (c.isDigit() && c != QLatin1Char('0')) nonZero = true;
            // -0.001 with %f rounds to "0,00" and prints without '-'. -INF keeps its sign.
            text = neg && (nonZero || !std::isfinite(v)) ? QLatin1Char('-') + body : body;
            break;
        }
        default:
            invalid(fmt);
        }
        // Padding uses spaces, and a text longer than the width is never cut.
        if (width > text.length()) text = left ? text.leftJustified(width) : text.rightJustified(width);
        out += text;
    }

    // The whole output is built before this check, so a null buffer still throws on a bad format.
    // The copy is cut to BufLen characters with no terminator, and the number of characters copied
    // is returned.
    if (!Buffer || BufLen <= 0) return 0;
    const int count = qMin(BufLen, int(out.length()));
    for (int k = 0; k < count; ++k)
        Buffer[k] = out[k];
    return count;
}
