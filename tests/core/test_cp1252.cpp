#include "core/Cp1252.h"
#include <gtest/gtest.h>

TEST(Cp1252, RoundTripsEveryByte)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i) all.append(char(i));
    EXPECT_EQ(cp1252::encode(cp1252::decode(all)), all);
}

TEST(Cp1252, HighRangeAndUnmappable)
{
    EXPECT_EQ(cp1252::decode(QByteArray("\x80\x9F\xE4", 3)), QString::fromUtf8("€Ÿä"));
    EXPECT_EQ(cp1252::encode(QString::fromUtf8("Köln€✓")), QByteArray("K\xF6ln\x80?"));
}

TEST(Cp1252, UpperCaseKeepsLength)
{
    EXPECT_EQ(cp1252::upper(QString::fromUtf8("straße dl1abc")), QString::fromUtf8("STRAßE DL1ABC"));
    EXPECT_EQ(cp1252::upper(QString::fromUtf8("äöüÿ")), QString::fromUtf8("ÄÖÜŸ"));
}
