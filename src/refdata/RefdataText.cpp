#include "refdata/RefdataText.h"

#include <climits>
#include <cmath>

namespace refdata::text {

int ganz(double x)
{
    if (std::isnan(x))
        return 0;
    const double t = std::trunc(x);
    if (t >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (t <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(t);
}

double roundEven(double x)
{
    return std::nearbyint(x); // the default rounding mode rounds halves to even
}

QString trim(const QString& s)
{
    qsizetype a = 0;
    qsizetype b = s.size();
    while (a < b && s.at(a).unicode() <= 0x20)
        ++a;
    while (b > a && s.at(b - 1).unicode() <= 0x20)
        --b;
    return s.mid(a, b - a);
}

QString fastUpper(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The platform's plain decimal conversion: digits with at most one "." (no sign, no exponent here).
bool convertDecimal(const QString& s, double& r)
{
    if (s.isEmpty())
        return false;
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok)
        return false;
    r = v;
    return true;
}

} // namespace

bool vals(const QString& input, double& r)
{
    QString s = trim(input);
    r = 0.0;
    for (QChar c : s)
        if (!isDigit(c) && c != QLatin1Char(',') && c != QLatin1Char('.'))
            return true;

    qsizetype q = s.indexOf(QLatin1Char(','));
    if (q < 0)
        q = s.indexOf(QLatin1Char('.'));
    const qsizetype komma = s.indexOf(QLatin1Char(','));
    if (komma >= 0)
        s[komma] = QLatin1Char('.');
    if (q >= 0 && q == s.size() - 1) {
        s.chop(1);
        q = -1;
    }
    if (q >= 0) {
        double vor = 0.0;
        if (!convertDecimal(s.left(q), vor))
            return false;
        const QString hinten = s.mid(q + 1);
        bool ok = false;
        const qulonglong n = hinten.toULongLong(&ok);
        if (!ok || hinten.isEmpty())
            return false;
        double nach = static_cast<double>(n);
        for (qsizetype i = 0; i < hinten.size(); ++i)
            nach /= 10.0;
        r = vor + nach;
        return true;
    }
    double v = 0.0;
    if (!convertDecimal(s, v))
        return false;
    r = v;
    return true;
}

double str2Double(const QString& s)
{
    double r = 0.0;
    vals(s, r);
    return r;
}

std::optional<double> strToFloat(const QString& input)
{
    // The program runs with "," as its decimal separator; a "." then counts as the separator only
    // when no "," is present, otherwise as a thousands mark.
    QString s = trim(input);
    if (s.isEmpty())
        return 0.0;
    if (s.contains(QLatin1Char(','))) {
        const qsizetype p = s.indexOf(QLatin1Char('.'));
        if (p >= 0)
            s.remove(p, 1);
        s.replace(s.indexOf(QLatin1Char(',')), 1, QLatin1Char('.'));
    }
    for (QChar c : s)
        if (!isDigit(c) && c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('+')
            && c != QLatin1Char('e') && c != QLatin1Char('E'))
            return std::nullopt;
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

QString floatToStr(double v)
{
    QString s = QString::number(v, 'g', 15);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

namespace {

// The blank-filled picture of `width` digit places, a separator and `places` decimals.
QString picture(double value, int width, int places, QChar komma)
{
    const bool negativ = value < 0;
    const double betrag = std::fabs(value);
    const int digits = width + (places > 0 ? places + 1 : 0);
    QString s = QString::asprintf("%.*f", places, betrag);
    const int extras = negativ ? 1 : 0;
    const int blanks = digits - static_cast<int>(s.size());
    if (blanks < extras) {
        QString r(width, QLatin1Char('*'));
        if (places > 0)
            r += komma + QString(places, QLatin1Char('*'));
        return r;
    }
    if (places > 0)
        s.replace(QLatin1Char('.'), komma);
    QString r = QString(blanks, QLatin1Char(' ')) + s;
    if (negativ)
        r[blanks - 1] = QLatin1Char('-');
    return r;
}

} // namespace

QString strReal(double e, int width, int decimals, QChar komma)
{
    const int places = decimals == -1 ? 4 : decimals;
    QString r = picture(e, width == 0 ? 11 : width, places, komma);
    if (width == 0)
        r = trim(r);
    if (decimals == -1 && r.contains(komma)) {
        while (r.endsWith(QLatin1Char('0')))
            r.chop(1);
        if (r.endsWith(komma))
            r.chop(1);
    }
    return r;
}

QString strInt(long long i, int width)
{
    if (width < 0)
        return {};
    if (width == 0)
        return QString::number(i);
    const bool negativ = i < 0;
    QString s = QString::number(negativ ? -static_cast<unsigned long long>(i) : static_cast<unsigned long long>(i));
    const int blanks = width - static_cast<int>(s.size());
    if (blanks < (negativ ? 1 : 0))
        return QString(width, QLatin1Char('*'));
    QString r = QString(blanks, QLatin1Char(' ')) + s;
    if (negativ)
        r[blanks - 1] = QLatin1Char('-');
    return r;
}

bool gleichGerundet5(double a, double b)
{
    // Zero-filled picture "@@@@@,@@@@@": no sign place, so only the magnitudes are compared; a value
    // that needs more than five integer places reads as all "*".
    auto bild = [](double v) {
        QString s = QString::asprintf("%.5f", std::fabs(v));
        if (s.size() > 11)
            return QStringLiteral("*****,*****");
        return s.rightJustified(11, QLatin1Char('0'));
    };
    return bild(a) == bild(b);
}

QStringList splitCommaText(const QString& s)
{
    QStringList out;
    const qsizetype n = s.size();
    qsizetype p = 0;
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
            if (p + 1 >= n)
                out << QString();
            do
                ++p;
            while (istLeer(p));
        }
    }
    return out;
}

} // namespace refdata::text
