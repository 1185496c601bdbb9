#include "core/Cp1252.h"
#include <gtest/gtest.h>

#include <iterator>

TEST(Cp1252, RoundTripsEveryByte)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    EXPECT_EQ(cp1252::encode(cp1252::decode(all)), all);
}

TEST(Cp1252, HighRangeAndUnmappable)
{
    EXPECT_EQ(cp1252::decode(QByteArray("\x80\x9F\xE4", 3)), QString::fromUtf8("€Ÿä"));
    EXPECT_EQ(cp1252::encode(QString::fromUtf8("Köln€✓")), QByteArray("K\xF6ln\x80?"));
}

// Texts without a byte of 0x80..0x9F take the short way: each byte is the character of its number, and the
// round trip holds for every such byte (the whole table, as one text and byte by byte).
TEST(Cp1252, TextsWithoutTheHighRangeAreLatin1)
{
    QByteArray ohne;
    for (int i = 0; i < 256; ++i)
        if (i < 0x80 || i > 0x9F) ohne.append(char(i));
    const QString text = cp1252::decode(ohne);
    ASSERT_EQ(text.size(), ohne.size());
    for (qsizetype i = 0; i < ohne.size(); ++i)
        EXPECT_EQ(text[i].unicode(), uchar(ohne[i])) << i;
    EXPECT_EQ(cp1252::encode(text), ohne);
    EXPECT_EQ(cp1252::decode(QByteArray("K\xF6ln \xDF\xFF", 7)), QString::fromUtf8("Köln ßÿ"));
    EXPECT_TRUE(cp1252::decode(QByteArray()).isEmpty());
}

TEST(Cp1252, UpperCaseKeepsLength)
{
    EXPECT_EQ(cp1252::upper(QString::fromUtf8("straße dl1abc")), QString::fromUtf8("STRAßE DL1ABC"));
    EXPECT_EQ(cp1252::upper(QString::fromUtf8("äöüÿ")), QString::fromUtf8("ÄÖÜŸ"));
}

TEST(Cp1252, UpperCaseOfEveryCharacterBelowTheHighRangeAsUnicodeHasIt)
{
    // Every ASCII and Latin-1 character but the two with a rule of their own (ß, ÿ).
    for (char16_t u = 0; u <= 0xFF; ++u) {
        if (u == 0xDF || u == 0xFF) continue;
        EXPECT_EQ(cp1252::upperChar(QChar(u)), QChar(u).toUpper()) << int(u);
    }
}

TEST(Cp1252, CharacterOutsideTheBasicPlaneIsOneQuestionMark)
{
    const QString emoji = QString::fromUtf8("a\xF0\x9F\x98\x80"
                                            "b"); // a, U+1F600, b
    ASSERT_EQ(emoji.size(), 4);
    EXPECT_EQ(cp1252::encode(emoji), QByteArray("a?b"));
    // A lone half of a pair is a character of its own.
    EXPECT_EQ(cp1252::encode(QString(QChar(char16_t(0xD83D))) + QLatin1Char('x')), QByteArray("?x"));
    EXPECT_EQ(cp1252::encodeLeft(QString::fromUtf8("\xF0\x9F\x98\x80PQR"), 3), QByteArray("?PQ"));
    EXPECT_EQ(cp1252::encodeLeft(QStringLiteral("DL"), 3), QByteArray("DL"));
}

// The short texts kept by their bytes are the texts decode gives, whatever was read before: texts of the same
// length whose first and last eight bytes agree, the high range, the longest text kept and the first one not
// kept, read in turn and again in the other order. The empty text stays empty and not null.
TEST(Cp1252, KeptTextsAreTheTextsOfTheirBytes)
{
    const QByteArray texte[] = {
        QByteArray("DL1ABC"),
        QByteArray("DL1ABD"),
        QByteArray("AAAAAAAA1BBBBBBBB"),
        QByteArray("AAAAAAAA2BBBBBBBB"),
        QByteArray("\x80\x9F\xE4", 3),
        QByteArray("\xE4\x9F\x80", 3),
        QByteArray(40, 'x'),
        QByteArray(39, 'x') + 'y',
        QByteArray(41, 'x'),
        QByteArray("A"),
        QByteArray("B"),
    };
    for (int runde = 0; runde < 2; ++runde)
        for (size_t k = 0; k < std::size(texte); ++k) {
            const QByteArray& t = texte[runde == 0 ? k : std::size(texte) - 1 - k];
            EXPECT_EQ(cp1252::decodeGemerkt(t.constData(), t.size()), cp1252::decode(t)) << t.toHex().constData();
        }
    const QString leer = cp1252::decodeGemerkt("", 0);
    EXPECT_TRUE(leer.isEmpty());
    EXPECT_FALSE(leer.isNull());
}

// A text is stored as it is exactly when its round trip through the code page gives it back: every UTF-16 unit
// alone and between ASCII letters, pairs of halves (a character outside the Basic Multilingual Plane), lone and
// swapped halves, and texts of several kinds of characters.
TEST(Cp1252, ShownAsItIsExactlyWhenTheRoundTripGivesTheTextBack)
{
    const auto rundreise = [](const QString& t) { return cp1252::decode(cp1252::encode(t)) == t; };
    int darstellbar = 0;
    for (uint u = 0; u <= 0xFFFF; ++u) {
        const QString allein{QChar(char16_t(u))};
        const QString mitten = QLatin1String("a") + allein + QLatin1String("b");
        ASSERT_EQ(cp1252::darstellbar(allein), rundreise(allein)) << u;
        ASSERT_EQ(cp1252::darstellbar(mitten), rundreise(mitten)) << u;
        darstellbar += cp1252::darstellbar(allein) ? 1 : 0;
    }
    // Every byte has its character (those without one stand for the C1 code of their number).
    EXPECT_EQ(darstellbar, 256);
    const QString texte[] = {
        QString(),
        QStringLiteral("DL1ABC"),
        QString::fromUtf8("Köln €5 „Müller“ ß ÿ Ÿ"),
        QString::fromUtf8("Köln ✓"),
        QString::fromUtf8("\xF0\x9F\x98\x80"),
        QString::fromUtf8("x\xF0\x9F\x98\x80y"),
        QString(QChar(char16_t(0xD83D))),
        QString(QChar(char16_t(0xDE00))) + QChar(char16_t(0xD83D)),
        QString(QChar(char16_t(0x81))) + QChar(char16_t(0x9D)),
        QString(QChar(char16_t(0x80))),
        QString::fromUtf8("Иван"),
    };
    for (const QString& t : texte)
        EXPECT_EQ(cp1252::darstellbar(t), rundreise(t)) << t.toStdString();
    EXPECT_TRUE(cp1252::darstellbar(QString::fromUtf8("Köln €5 „Müller“ ß ÿ Ÿ")));
    EXPECT_FALSE(cp1252::darstellbar(QString::fromUtf8("x\xF0\x9F\x98\x80y")));
}
