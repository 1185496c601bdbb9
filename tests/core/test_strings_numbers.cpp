// Number pictures, Str/NullStr, and decimal text to numbers.
#include "core/ToStrings.h"
#include "support/Strings.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// One expectation: a label for the failure message, the text produced, and the wanted text in
// Latin-1.
struct Case
{
    const char* what;
    QString got;
    const char* want;
};

// Compares every case and names a failing one by its label. Each text was produced when the list
// was built, before this call.
void check(std::initializer_list<Case> cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(c.got, QString::fromLatin1(c.want)) << c.what;
}

// Restores the decimal separator a test changes.
struct SeparatorGuard
{
    // The separator is read when the guard is created and written back in its destructor, so a
    // test that changes it cannot pass the change on to later tests, even when an assertion ends
    // the test early.
    QChar saved = ToStrings::decimalSeparator();
    ~SeparatorGuard() { ToStrings::setDecimalSeparator(saved); }
};

} // namespace

TEST(Numbers, IntegerStrAndNullStr)
{
    // Str right-aligns the number in the width and fills the whole width with asterisks when
    // digits and sign do not fit: -12 needs 3 places, so width 2 gives "**". Width 0 gives the
    // plain digits, and a negative width gives an empty string. NullStr fills with zeros and drops
    // the minus sign, except at width 0.
    check({
        {"right-aligned", S.Str(5, 3), "  5"},
        {"negative fits", S.Str(-5, 2), "-5"},
        {"negative sign does not fit", S.Str(-12, 2), "**"},
        {"too many digits", S.Str(123, 2), "**"},
        {"negative width", S.Str(7, -1), ""},
        {"width 0 plain digits", S.Str(-42, 0), "-42"},
        {"exact width", S.Str(123, 3), "123"},
        {"zero", S.Str(0, 2), " 0"},
        {"INT_MIN plain", S.Str(INT_MIN, 0), "-2147483648"},
        {"INT_MIN in 11 places", S.Str(INT_MIN, 11), "-2147483648"},
        {"INT_MIN in 10 places", S.Str(INT_MIN, 10), "**********"},
        {"byte", S.Str(uint8_t(255), 4), " 255"},
        {"NullStr", S.NullStr(7, 2), "07"},
        {"NullStr drops the sign", S.NullStr(-5, 3), "005"},
        {"NullStr too wide", S.NullStr(1234, 3), "***"},
        {"NullStr width 0", S.NullStr(-7, 0), "-7"},
        {"NullStr negative width", S.NullStr(7, -2), ""},
    });
    // Every number with its zeros as the picture gives it (short numbers take a way of their own).
    for (int w = 1; w <= 12; ++w)
        for (int i : {0, 1, 7, 9, 10, 99, 100, 999, 1000, 12345, 99999, 100000, 123456789, 999999999, 1000000000,
                      INT_MAX, -1, -42, INT_MIN})
            EXPECT_EQ(S.NullStr(i, w), S.__LongIntForm(QString(w, QLatin1Char('@')), i)) << i << " " << w;
    // Widths beyond a short string's 255 places act as 255.
    EXPECT_EQ(S.Str(1, 300).length(), 255);
    EXPECT_TRUE(S.Str(1, 300).endsWith(" 1"));
}

TEST(Numbers, Int64StrKeepsEveryDigit)
{
    // The 64-bit overload works on the integer itself. 9007199254740993 is 2^53 + 1, which no
    // double can hold exactly, so it proves no detour through floating point. LLONG_MIN needs 20
    // places for its 19 digits and the sign. A QStringList size also reaches an integer overload
    // and prints as a count.
    check({
        {"ten digits in 12", S.Str(qint64(5000000000LL), 12), "  5000000000"},
        {"does not fit", S.Str(qint64(5000000000LL), 3), "***"},
        {"width 0", S.Str(qint64(-5000000000LL), 0), "-5000000000"},
        // Beyond 2^53 a double would lose the last digits.
        {"above 2^53", S.Str(qint64(9007199254740993LL), 16), "9007199254740993"},
        {"INT64_MAX", S.Str(qint64(LLONG_MAX), 19), "9223372036854775807"},
        {"INT64_MIN", S.Str(qint64(LLONG_MIN), 20), "-9223372036854775808"},
        {"a count", S.Str(QStringList{"a", "b"}.size(), 3), "  2"},
    });
}

// Width 0 acts as 11 integer places: NullStr of 3.0 with width 0 gives eleven digits, and a
// twelve-digit number overflows into eleven asterisks, with its decimal places starred as well.
TEST(Numbers, RealStrThroughPictures)
{
    // The width counts integer places only, and the separator and decimals come on top, so width 4
    // with 2 decimals gives 4 + 1 + 2 = 7 characters, "   2.50". Decimals -1 means as many as
    // needed with trailing zeros removed, and a whole number then loses the separator. Halves
    // round away from zero: 0.125 to two places gives 0,13, and 9.996 carries into "10.00".
    check({
        {"trailing zeros removed", S.Str(2.5L, 0, -1, QChar(',')), "2,5"},
        {"whole number loses separator", S.Str(3.0L, 0, -1, QChar(',')), "3"},
        {"two places with point", S.Str(2.5L, 4, 2, QChar('.')), "   2.50"},
        {"width counts integer places", S.Str(3.14159L, 5, 2, QChar(',')), "    3,14"},
        {"seven places kept", S.Str(1.5L, 0, 7, QChar(',')), "1,5000000"},
        {"negative", S.Str(-2.25L, 3, 1, QChar(',')), " -2,3"},
        {"negative without room for the sign", S.Str(-123.0L, 3, 0, QChar(',')), "***"},
        {"small with -1", S.Str(0.125L, 0, -1, QChar(',')), "0,125"},
        {"zero with -1", S.Str(0.0L, 0, -1, QChar(',')), "0"},
        {"halves away from zero", S.Str(0.125L, 0, 2, QChar(',')), "0,13"},
        {"rounding carries", S.Str(9.996L, 2, 2, QChar('.')), "10.00"},
        {"frequency", S.Str(14.074L, 10, 5, QChar('.')), "        14.07400"},
        {"twelve integer digits overflow", S.Str(123456789012.0L, 0, 2, QChar(',')), "***********,**"},
        {"NullStr real", S.NullStr(3.5L, 3, 2, QChar(',')), "003,50"},
        {"NullStr real no decimals", S.NullStr(3.5L, 3, 0, QChar(',')), "004"},
        {"NullStr -1 means no decimals", S.NullStr(3.0L, 2, -1, QChar(',')), "03"},
        {"NullStr width 0", S.NullStr(3.0L, 0, 0, QChar(',')), "00000000003"},
    });
}

TEST(Numbers, PictureFormatterMasks)
{
    // In a mask, # is a digit place filled with blanks, @ a digit place filled with zeros, and * a
    // place filled with asterisks. $ is a currency sign that floats next to the number. + and -
    // reserve a sign place, and a - place stays blank for a positive number. Other characters are
    // copied as text, and a thousands mark left of the number becomes fill. When the number does
    // not fit, digit places turn into asterisks while sign places stay, as "+**" shows.
    check({
        {"asterisk fill", S.__Form("****", 42), "**42"},
        {"floating currency", S.__Form("$###", 5), "  $5"},
        {"currency and minus", S.__Form("$###", -5), " -$5"},
        {"currency without room", S.__Form("$##", 123), "***"},
        {"plus place positive", S.__Form("+###", 5), "+  5"},
        {"plus place negative", S.__Form("+###", -5), "-  5"},
        {"minus place positive", S.__Form("-###", 5), "   5"},
        {"trailing minus place", S.__Form("###-", -5), "  5-"},
        {"zero fill with minus place", S.__Form("-@@@", -5), "-005"},
        {"zero fill drops sign", S.__Form("@@@", -5), "005"},
        {"overflow shows signs", S.__Form("+##", 123), "+**"},
        {"thousands mark kept inside the number", S.__Form("#,###.##", 1234.5L), "1,234.50"},
        {"thousands mark left of the number is filled", S.__Form("#,###.##", 12.5L), "   12.50"},
        {"literal text around the field", S.__Form("ab ##.# cd", 3.25L), "ab  3.3 cd"},
        {"mask without picture chars", S.__Form("abc", 5), "abc"},
        {"empty mask", S.__Form("", 5), ""},
        {"integer run ignores separators", S.__LongIntForm("#,###", 1234), "1,234"},
        {"integer run thousands filled", S.__LongIntForm("#,###", 12), "   12"},
        {"integer run with literal tail", S.__LongIntForm("### Stk", 12), " 12 Stk"},
    });
}

TEST(Numbers, FloatToStrAndIntToHex)
{
    // FloatToStr uses the process-wide separator. 0.0001 stays in fixed notation, while 0.00001
    // becomes 1E-5 and 1.5e20 becomes 1,5E20. 0.1 passed as a double prints as 0,1, not its binary
    // expansion.
    SeparatorGuard g;
    ToStrings::setDecimalSeparator(QChar(','));
    // IntToHex pads to at least the given number of digits and never cuts: -1 as an int shows its
    // 32 bits as FFFFFFFF, and the 64-bit value keeps all nine digits despite width 2.
    check({
        {"fraction", S.FloatToStr(1.5L), "1,5"},
        {"whole", S.FloatToStr(100.0L), "100"},
        {"0.1 from a double", S.FloatToStr(0.1), "0,1"},
        {"negative", S.FloatToStr(-2.25L), "-2,25"},
        {"small fixed", S.FloatToStr(0.0001L), "0,0001"},
        {"small scientific", S.FloatToStr(0.00001L), "1E-5"},
        {"large scientific", S.FloatToStr(1.5e20L), "1,5E20"},
        {"zero", S.FloatToStr(0.0L), "0"},
        {"hex", S.IntToHex(255, 4), "00FF"},
        {"hex negative int", S.IntToHex(-1, 2), "FFFFFFFF"},
        {"hex int64", S.IntToHex(qint64(0x1ABCDEF01LL), 2), "1ABCDEF01"},
        {"IntToStr", S.IntToStr(-17), "-17"},
    });
    // The change of separator takes effect for later calls on the same instance S.
    ToStrings::setDecimalSeparator(QChar('.'));
    EXPECT_EQ(S.FloatToStr(1.5L), QStringLiteral("1.5"));
}

TEST(Numbers, DecimalTextIsTheTextOfQtsNumber)
{
    // Explicit texts, then every power of ten and its neighbours on both sides of zero against QString::number.
    check({
        {"zero", dezimalText(0), "0"},
        {"one digit", dezimalText(7), "7"},
        {"negative one digit", dezimalText(-7), "-7"},
        {"ten", dezimalText(10), "10"},
        {"negative with zeros inside", dezimalText(-1005), "-1005"},
        {"largest 32-bit", dezimalText(INT_MAX), "2147483647"},
        {"smallest 32-bit", dezimalText(INT_MIN), "-2147483648"},
        {"largest 64-bit", dezimalText(LLONG_MAX), "9223372036854775807"},
        {"smallest 64-bit", dezimalText(LLONG_MIN), "-9223372036854775808"},
    });
    // The loop stops at p = 10^17, because 10^18 exceeds LLONG_MAX / 10, so its largest value is
    // 10^18 - 1. The values next to both 64-bit limits are therefore added by hand, and each loop
    // value is also tried negated.
    std::vector<qint64> werte{LLONG_MIN, LLONG_MIN + 1, LLONG_MAX - 1};
    for (qint64 p = 1; p <= LLONG_MAX / 10; p *= 10)
        for (qint64 v : {p - 1, p, p + 1, 9 * p, 10 * p - 1})
            for (qint64 s : {qint64(1), qint64(-1)})
                werte.push_back(s * v);
    for (qint64 v : werte)
        EXPECT_EQ(dezimalText(v), QString::number(v)) << v;
}

TEST(Numbers, TextIsDecimalTextExactlyWhenItIsQtsNumber)
{
    struct Fall
    {
        const char* text;
        qint64 wert;
        bool ist;
    };
    // The check holds only for the exact text QString::number gives: zero has no sign, and there
    // are no leading zeros, no plus sign and no blanks. "9223372036854775808" is refused for
    // LLONG_MIN instead of wrapping around to it.
    for (const Fall& f : std::initializer_list<Fall>{
             {"0", 0, true},
             {"", 0, false},
             {"-0", 0, false},
             {"00", 0, false},
             {"7", 7, true},
             {"-7", -7, true},
             {"7", -7, false},
             {"-7", 7, false},
             {"17", 7, false},
             {"1", 10, false},
             {"10", 10, true},
             {" 10", 10, false},
             {"10 ", 10, false},
             {"+10", 10, false},
             {"--7", -7, false},
             {"9223372036854775807", LLONG_MAX, true},
             {"-9223372036854775808", LLONG_MIN, true},
             {"9223372036854775808", LLONG_MIN, false},
         })
        EXPECT_EQ(istDezimalText(QString::fromLatin1(f.text), f.wert), f.ist) << f.text << " " << f.wert;
    // Every power of ten and its neighbours of both signs: their own text, and not that of the next number.
    for (qint64 p = 1; p <= LLONG_MAX / 10; p *= 10)
        for (qint64 v : {p - 1, p, p + 1, -p, -p + 1, -p - 1}) {
            // v stays within about ±10^17 + 1, so v + 1 and v - 1 cannot overflow.
            EXPECT_TRUE(istDezimalText(QString::number(v), v)) << v;
            EXPECT_FALSE(istDezimalText(QString::number(v + 1), v)) << v;
            EXPECT_FALSE(istDezimalText(QString::number(v - 1), v)) << v;
        }
}

TEST(Numbers, StrToInt)
{
    // A comma text and empty text give 0 without an error. "1.5", letters, a lone sign and
    // 2147483648 (one above INT_MAX) throw. A leading blank and a plus sign are accepted, and
    // INT_MIN converts.
    EXPECT_EQ(S.StrToInt("1,5"), 0);
    EXPECT_EQ(S.StrToInt(""), 0);
    EXPECT_EQ(S.StrToInt("42"), 42);
    EXPECT_EQ(S.StrToInt("-2147483648"), INT_MIN);
    EXPECT_EQ(S.StrToInt(" +7"), 7);
    for (const char* bad : {"12a", "a", " ", "-", "2147483648", "1.5", "0x10", "1 2"})
        EXPECT_THROW(S.StrToInt(bad), EConvertError) << bad;
}

TEST(Numbers, StrToFloatFollowsTheDecimalSeparator)
{
    SeparatorGuard g;
    // With the comma as separator, both "1.5" and "1,5" are read as 1.5. When both marks appear, a
    // point before the comma is a thousands mark, so "1.234,5" is 1234.5. Blank or empty text
    // gives 0, and a second separator, trailing letters or a lone comma throw.
    ToStrings::setDecimalSeparator(QChar(','));
    struct Good
    {
        const char* in;
        long double want;
    };
    for (const Good& c : {Good{"1.5", 1.5L}, Good{"1,5", 1.5L}, Good{"1.234,5", 1234.5L}, Good{"  ", 0}, Good{"", 0},
                          Good{"-3", -3}, Good{"2,5e3", 2500}})
        EXPECT_DOUBLE_EQ(double(S.StrToFloat(c.in)), double(c.want)) << c.in;
    for (const char* bad : {"abc", "1.2.3", "1,2,3", "1,5x", ","})
        EXPECT_THROW(S.StrToFloat(bad), EConvertError) << bad;

    // With the point as separator the roles swap: the comma in "1,234.5" is a thousands mark,
    // while a lone comma still serves as the decimal mark.
    ToStrings::setDecimalSeparator(QChar('.'));
    EXPECT_DOUBLE_EQ(double(S.StrToFloat("1,5")), 1.5);
    EXPECT_DOUBLE_EQ(double(S.StrToFloat("1,234.5")), 1234.5);
}

TEST(Numbers, Vals)
{
    struct Case
    {
        const char* in;
        bool ok;
        double r;
    };
    // vals fails only for empty text, a separator with nothing before it, and a second point after
    // the separator. Text with other foreign characters succeeds with 0. Every case overwrites the
    // -1 placed in r beforehand, including the failing ones.
    const Case cases[] = {
        {"-5", true, 0}, // foreign characters: true with 0
        {"12a", true, 0},         {"12,", true, 12},  {"", false, 0},   {"1,05", true, 1.05},
        {"1.5", true, 1.5},       {" 7 ", true, 7},   {",5", false, 0}, // nothing before the separator
        {"1,2.3", false, 0},      {"1..2", false, 0},                   // a second point after the separator
        {"1.234,5", true, 1.734}, // the thousands point reads as the decimal point
        {"144,300", true, 144.3},
    };
    for (const auto& c : cases) {
        double r = -1;
        EXPECT_EQ(S.vals(c.in, r), c.ok) << c.in;
        EXPECT_DOUBLE_EQ(r, c.r) << c.in;
    }
    // Str2Double gives the number that the text holds, with a comma as decimal mark, and 0 for
    // text it cannot read.
    EXPECT_DOUBLE_EQ(S.Str2Double("14,074"), 14.074);
    EXPECT_DOUBLE_EQ(S.Str2Double("abc"), 0);
    double r = 0;
    // An overlong text is examined as its first 255 characters.
    EXPECT_TRUE(S.vals(QString(400, '1'), r));
    // 255 ones make about 1.11e254, which is what these bounds check. All 400 ones would be about
    // 1.1e399, beyond the range of a double.
    EXPECT_GT(r, 1.1e254);
    EXPECT_LT(r, 1.2e254);
}

TEST(Numbers, Vals1000000e)
{
    struct Case
    {
        const char* in;
        bool ok;
        long double r;
    };
    // vals1000000e returns the value times one million, so 12,5 gives 12500000 and 0.000001 gives
    // 1. Decimals beyond the sixth are dropped, not rounded: 0,1234567 gives 123456. Blanks are
    // allowed around the number but not inside it, and letters or empty text fail with 0.
    const Case cases[] = {
        {"12,5", true, 12500000}, {"1a", false, 0}, {"3", true, 3000000}, {" 0.000001 ", true, 1},
        {"1,", true, 1000000},    {"", false, 0},   {"1 2", false, 0},    {"0,1234567", true, 123456},
    };
    for (const auto& c : cases) {
        long double r = -1;
        EXPECT_EQ(S.vals1000000e(c.in, r), c.ok) << c.in;
        EXPECT_EQ(double(r), double(c.r)) << c.in;
    }
}

TEST(Numbers, FormatBuf)
{
    SeparatorGuard g;
    ToStrings::setDecimalSeparator(QChar(','));
    // Formats into a fixed 200-character buffer and turns the count FormatBuf returns into a
    // QString. bufLen can be set lower to test the cut-off.
    auto fmt = [](const QString& f, const QVariantList& args, int bufLen = 200) {
        QChar buf[200];
        const int n = S.FormatBuf(buf, bufLen, f, int(f.length()), args);
        return QString(buf, n);
    };
    struct Case
    {
        const char* what;
        QString got;
        const char* want;
    };
    // With the comma as separator, %f defaults to two decimals and %n adds point thousands marks.
    // %e writes a signed three-digit exponent, and hex digits are upper case. A value that rounds
    // to zero prints without its minus sign. %*d takes the width from the next argument. %1:s
    // picks an argument by index, and a later plain %s continues from the argument after the last
    // one used.
    const Case cases[] = {
        {"integer", fmt("%d QSOs", {42}), "42 QSOs"},
        {"width and precision", fmt("[%5.3d]", {7}), "[  007]"},
        {"left aligned", fmt("[%-4d]", {-7}), "[-7  ]"},
        {"negative with precision", fmt("%.3d", {-7}), "-007"},
        {"string cut", fmt("%.2s|%s", {QString("abc"), QString("x")}), "ab|x"},
        {"hex", fmt("%.4x", {255}), "00FF"},
        {"hex of negative int", fmt("%x", {-1}), "FFFFFFFF"},
        {"fixed default", fmt("%f", {1.5}), "1,50"},
        {"fixed precision", fmt("%.1f", {-2.25}), "-2,2"},
        {"negative zero", fmt("%.1f", {-0.01}), "0,0"},
        {"thousands", fmt("%n", {1234567.891}), "1.234.567,89"},
        {"scientific", fmt("%.3e", {1234.5}), "1,23E+003"},
        {"general", fmt("%g", {0.5}), "0,5"},
        {"general large", fmt("%g", {1.5e20}), "1,5E20"},
        {"star width", fmt("[%*d]", {4, 9}), "[   9]"},
        {"index", fmt("%1:s %0:s %s", {QString("a"), QString("b")}), "b a b"},
        {"percent", fmt("100%%", {}), "100%"},
        {"buffer limit", fmt("abcdef", {}, 3), "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, QString::fromLatin1(c.want)) << c.what;
    // FmtLen limits the pattern.
    QChar buf[20];
    // FmtLen 3 lets only "abc" of "abc%d" be read, so %d never asks for an argument and the result
    // has 3 characters.
    EXPECT_EQ(S.FormatBuf(buf, 20, "abc%d", 3, {}), 3);
    // Each of these patterns, given only a string argument, throws EConvertError.
    for (const char* bad : {"%d", "%f", "%x", "%q", "%", "%.f"})
        EXPECT_THROW(fmt(bad, {QString("x")}), EConvertError) << bad;
    // Too few arguments throw as well: the second %d finds none left.
    EXPECT_THROW(fmt("%d %d", {1}), EConvertError);
}
