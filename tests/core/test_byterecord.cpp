#include "core/ByteRecord.h"
#include "core/Cp1252.h"
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

TEST(ByteRecord, EveryFieldTypeRoundTripsByteForByte)
{
    ByteRecord r(64);
    r.setI8(0, -2);
    r.setI16(1, -12345);
    r.setU16(3, 0xBEEF);
    r.setI32(5, -123456789);
    r.setI64(9, -5000000000LL);
    r.setF32(17, 1.5f);
    r.setF64(21, -2.25);
    r.setBoolean(29, true);
    r.setBoolean(30, false);
    r.setReal48(31, {1, 2, 3, 4, 5, 6});
    r.setShortString(37, 10, QString::fromUtf8("Köln"));

    const QByteArray expectStart = QByteArray::fromHex("fe c7cf efbe eb32a4f8 000efad5feffffff 0000c03f"
                                                       "00000000000002c0 ff00 010203040506 044bf66c6e");
    EXPECT_EQ(r.bytes().left(expectStart.size()).toHex(), expectStart.toHex());

    ByteRecord back(r.bytes(), 64);
    EXPECT_EQ(back.i8(0), -2);
    EXPECT_EQ(back.i16(1), -12345);
    EXPECT_EQ(back.u16(3), 0xBEEF);
    EXPECT_EQ(back.i32(5), -123456789);
    EXPECT_EQ(back.i64(9), -5000000000LL);
    EXPECT_FLOAT_EQ(back.f32(17), 1.5f);
    EXPECT_DOUBLE_EQ(back.f64(21), -2.25);
    EXPECT_TRUE(back.boolean(29));
    EXPECT_FALSE(back.boolean(30));
    EXPECT_EQ(back.real48(31), (std::array<uint8_t, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(back.shortString(37, 10), QString::fromUtf8("Köln"));
    EXPECT_EQ(back, r);
}

TEST(ByteRecord, ShortStringsClampAndKeepTrailingBytes)
{
    ByteRecord r(8);
    r.setRaw(0, QByteArray("\x09"
                           "abcdefg",
                           8)); // stored length 9 beyond capacity 5 and beyond the record
    EXPECT_EQ(r.shortString(0, 5), "abcde");
    EXPECT_EQ(r.shortString(0, 200), "abcdefg");
    r.setShortString(0, 5, "xy");
    EXPECT_EQ(r.bytes(), QByteArray("\x02xycdefg", 8)); // bytes behind the short text keep their values
    r.setShortString(0, 5, "123456789");
    EXPECT_EQ(r.shortString(0, 5), "12345");
    // An emoji takes one byte of the field, like any other character the code page lacks.
    r.setShortString(0, 5,
                     QString::fromUtf8("\xF0\x9F\x98\x80"
                                       "ABCDE"));
    EXPECT_EQ(r.shortString(0, 5), "?ABCD");
    r.setShortString(0, 5, QString::fromUtf8("DL\xF0\x9F\x98\x80"));
    EXPECT_EQ(r.shortString(0, 5), "DL?");
}

// The text is written in place: the length byte says what fits, in the capacity, in 255 bytes and in the record.
TEST(ByteRecord, ShortStringsAreCutToWhatTheRecordHolds)
{
    ByteRecord r(4);
    r.setShortString(1, 10, "abcdef"); // room for two bytes behind the length byte
    EXPECT_EQ(r.bytes(), QByteArray("\0\x02"
                                    "ab",
                                    4));
    r.setShortString(3, 5, "xyz"); // the length byte is the last byte: no text fits
    const QByteArray danach("\0\x02"
                            "a\0",
                            4);
    EXPECT_EQ(r.bytes(), danach);
    r.setShortString(4, 5, "xyz"); // outside the record, and a negative capacity: nothing is written
    r.setShortString(0, -1, "xyz");
    EXPECT_EQ(r.bytes(), danach);

    ByteRecord lang(400);
    lang.setShortString(0, 300, QString(300, QLatin1Char('Q')));
    EXPECT_EQ(lang.u8(0), 255);
    EXPECT_EQ(lang.shortString(0, 300), QString(255, QLatin1Char('Q')));
    EXPECT_EQ(lang.u8(256), 0);
    // The same bytes as the encoder gives for the text's start, character outside the code page included.
    const QString text = QString::fromUtf8("\xE2\x82\xAC\xF0\x9F\x98\x80K\xC3\xB6ln\xE4\xB8\xAD");
    for (int cap = 0; cap <= 7; ++cap) {
        ByteRecord b(10);
        b.setShortString(1, cap, text);
        EXPECT_EQ(b.shortBytes(1, cap), cp1252::encodeLeft(text, cap)) << cap;
    }
}

TEST(ByteRecord, ShortImagesAreZeroFilledAndOutOfRangeIsSafe)
{
    ByteRecord r(QByteArray("\x01\x02", 2), 6);
    EXPECT_EQ(r.bytes(), QByteArray("\x01\x02\0\0\0\0", 6));
    EXPECT_EQ(r.i32(4), 0); // reads past the end give 0
    r.setI32(4, 7);         // writes past the end do nothing
    EXPECT_EQ(r.bytes(), QByteArray("\x01\x02\0\0\0\0", 6));
}

// A record copied from another shares its bytes until one of them is written: every setter writes only the record
// it is called on, at its offset, and the copy keeps the bytes it had.
TEST(ByteRecord, AWriteChangesOnlyTheRecordWrittenNotItsCopy)
{
    struct Fall
    {
        const char* name;
        std::function<void(ByteRecord&)> schreibe;
        QByteArray erwartet; // the first 12 bytes after the write
    };
    const std::vector<Fall> faelle = {
        {"u8", [](ByteRecord& r) { r.setU8(11, 0xAB); }, QByteArray::fromHex("000102030405060708090aab")},
        {"u16", [](ByteRecord& r) { r.setU16(2, 0xBEEF); }, QByteArray::fromHex("0001efbe0405060708090a0b")},
        {"u32 at the end", [](ByteRecord& r) { r.setU32(8, 0x11223344); },
         QByteArray::fromHex("000102030405060744332211")},
        {"i64", [](ByteRecord& r) { r.setI64(1, -2); }, QByteArray::fromHex("00feffffffffffffff090a0b")},
        {"f32", [](ByteRecord& r) { r.setF32(4, 1.5f); }, QByteArray::fromHex("000102030000c03f08090a0b")},
        {"u32 past the end", [](ByteRecord& r) { r.setU32(9, 0x11223344); },
         QByteArray::fromHex("000102030405060708090a0b")},
    };
    QByteArray bild(12, '\0');
    for (int i = 0; i < bild.size(); ++i)
        bild[i] = char(i);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const ByteRecord original(bild, 12);
        ByteRecord kopie = original;
        ASSERT_EQ(std::as_const(kopie).data(), original.data()); // shared until written
        f.schreibe(kopie);
        EXPECT_EQ(kopie.bytes().toHex(), f.erwartet.toHex());
        EXPECT_EQ(original.bytes().toHex(), bild.toHex());
    }
}
