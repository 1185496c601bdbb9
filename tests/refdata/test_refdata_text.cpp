// Helpers of the reference-data tables: truncation, rounding and comma text.
#include "refdata/RefdataText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using namespace refdata::text;

TEST(RefdataText, TruncationAndRounding)
{
    // ganz truncates toward zero, clamps out-of-range values to the int limits and turns NaN into
    // 0.
    EXPECT_EQ(ganz(-2.7), -2);
    EXPECT_EQ(ganz(2.7), 2);
    EXPECT_EQ(ganz(1e300), INT_MAX);
    EXPECT_EQ(ganz(-1e300), INT_MIN);
    EXPECT_EQ(ganz(std::nan("")), 0);
    // Exact halves go to the even neighbour, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    EXPECT_EQ(roundEven(2.5), 2);
    EXPECT_EQ(roundEven(3.5), 4);
    EXPECT_EQ(roundEven(-2.5), -2);
}

TEST(RefdataText, CommaTextSplitting)
{
    // Blanks outside quotes split like commas. Quotes keep "70 CM" whole, and a doubled quote
    // gives one quote. Empty text yields no item, while a trailing comma adds an empty one.
    struct
    {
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
