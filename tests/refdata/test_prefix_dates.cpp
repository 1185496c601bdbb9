// Day numbers of the prefix data: texts both ways and today's date by the program's clock and UTC offset.
#include "core/ToDates.h"
#include "refdata/PrefixDates.h"

#include <gtest/gtest.h>

namespace {

TEST(PrefixDates, TextsAndDayNumbers)
{
    EXPECT_EQ(prefixdates::fromString(QStringLiteral("01.01.1600")), 0);
    EXPECT_EQ(prefixdates::fromString(QStringLiteral("16.09.1973")),
              prefixdates::fromString(QStringLiteral("1973-09-16")));
    EXPECT_EQ(prefixdates::fromString(QStringLiteral("31.02.2020")), -1);
    EXPECT_EQ(prefixdates::fromString(QString()), -1);
    EXPECT_EQ(prefixdates::toString(prefixdates::fromString(QStringLiteral("28.02.1994"))),
              QStringLiteral("28.02.1994"));
    EXPECT_EQ(prefixdates::toString(-1), QStringLiteral("  .  .    "));
}

// Prefix validity is judged at today's UTC date, and the UTC date follows the operator's configured offset.
TEST(PrefixDates, TodayUTCFollowsTheConfiguredOffset)
{
    const int savedOffset = UTCStundenVersatz;
    SetDatesClock([] { return QDateTime(QDate(2024, 6, 15), QTime(1, 30)); });
    UTCStundenVersatz = -2;
    EXPECT_EQ(prefixdates::today(), prefixdates::fromString(QStringLiteral("15.06.2024")));
    EXPECT_EQ(prefixdates::todayUTC(), prefixdates::fromString(QStringLiteral("14.06.2024")));
    UTCStundenVersatz = 0;
    EXPECT_EQ(prefixdates::todayUTC(), prefixdates::fromString(QStringLiteral("15.06.2024")));
    SetDatesClock({});
    UTCStundenVersatz = savedOffset;
}

} // namespace
