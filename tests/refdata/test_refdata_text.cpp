// Text and number helpers of the reference-data tables: decimal reader, number pictures, comma text.
#include "refdata/RefdataText.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace refdata::text;

TEST(RefdataText, DecimalReader)
{
    struct {
        const char* text;
        bool ok;
        double wert;
    } const faelle[] = {{"-5", true, 0},     {"12,", true, 12},     {"", false, 0},      {"1,05", true, 1.05},
                        {" 14.074 ", true, 14.074}, {"1..2", false, 0}, {",5", false, 0}, {"abc", true, 0},
                        {"145", true, 145},  {"3,5", true, 3.5}};
    for (const auto& f : faelle) {
        double r = -1;
        EXPECT_EQ(vals(QString::fromUtf8(f.text), r), f.ok) << f.text;
        if (f.ok) {
            EXPECT_DOUBLE_EQ(r, f.wert) << f.text;
        }
    }
    EXPECT_EQ(strToFloat(QStringLiteral("1.234,5")).value_or(-1), 1234.5);
    EXPECT_EQ(strToFloat(QStringLiteral("1.5")).value_or(-1), 1.5);
    EXPECT_EQ(strToFloat(QStringLiteral("  ")).value_or(-1), 0);
    EXPECT_FALSE(strToFloat(QStringLiteral("12a")).has_value());
}

TEST(RefdataText, NumberPictures)
{
    EXPECT_EQ(strReal(3.14159, 5, 2, QLatin1Char(',')), QStringLiteral("    3,14"));
    EXPECT_EQ(strReal(1.5, 0, 7, QLatin1Char(',')), QStringLiteral("1,5000000"));
    EXPECT_EQ(strReal(2.5, 0, -1, QLatin1Char(',')), QStringLiteral("2,5"));
    EXPECT_EQ(strReal(3.0, 0, -1, QLatin1Char(',')), QStringLiteral("3"));
    EXPECT_EQ(strReal(2.5, 4, 2, QLatin1Char('.')), QStringLiteral("   2.50"));
    EXPECT_EQ(strReal(-2.5, 4, 2, QLatin1Char('.')), QStringLiteral("  -2.50"));
    EXPECT_EQ(strReal(-123.5, 3, 1, QLatin1Char(',')), QStringLiteral("***,*"));
    EXPECT_EQ(strReal(424.92, 7, 0, QLatin1Char(',')), QStringLiteral("    425"));
    EXPECT_EQ(strInt(5, 3), QStringLiteral("  5"));
    EXPECT_EQ(strInt(-5, 2), QStringLiteral("-5"));
    EXPECT_EQ(strInt(-12, 2), QStringLiteral("**"));
    EXPECT_EQ(strInt(123, 2), QStringLiteral("**"));
    EXPECT_EQ(strInt(7, -1), QString());
    EXPECT_EQ(strInt(-7, 0), QStringLiteral("-7"));
    EXPECT_EQ(floatToStr(70.01), QStringLiteral("70,01"));
    EXPECT_EQ(floatToStr(47088), QStringLiteral("47088"));
}

TEST(RefdataText, RoundedComparisonAndTruncation)
{
    EXPECT_TRUE(gleichGerundet5(2, 2.000004));
    EXPECT_FALSE(gleichGerundet5(2, 2.00001));
    EXPECT_TRUE(gleichGerundet5(123456, 999999)); // both overflow the picture
    EXPECT_EQ(ganz(-2.7), -2);
    EXPECT_EQ(ganz(2.7), 2);
    EXPECT_EQ(ganz(1e300), INT_MAX);
    EXPECT_EQ(roundEven(2.5), 2);
    EXPECT_EQ(roundEven(3.5), 4);
    EXPECT_EQ(roundEven(-2.5), -2);
}

TEST(RefdataText, CommaTextSplitting)
{
    struct {
        const char* text;
        QStringList items;
    } const faelle[] = {
        {"a,b", {"a", "b"}},
        {"  a , b ", {"a", "b"}},
        {"70 CM,2M", {"70", "CM", "2M"}},
        {"\"70 CM\",2M", {"70 CM", "2M"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"\"x\"\"y\"", {"x\"y"}},
        {"", {}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(splitCommaText(QString::fromUtf8(f.text)), f.items) << f.text;
}

} // namespace
