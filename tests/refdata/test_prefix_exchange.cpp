/*
 * Tests the text exchange of prefix rows: singleText writes a float into a fixed 21-character
 * field, zeile and schreibeDatei turn table rows into semicolon-separated lines, and leseZeile
 * reads a line back into a row image. PrefixWorld provides the tables that schreibeDatei and
 * TdbPrefix work on. A written file is compared byte for byte with a golden file and then read
 * back row by row, so writer and reader are checked against each other. Texts with separators,
 * line breaks, NaN or infinity must still give a line that reads back whole.
 */
#include "prefix_fixture.h"
#include "refdata/PrefixExchange.h"

#include <QFile>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(PrefixExchange, SingleValuesKeepTwentyOneCharacters)
{
    // The exact value of the float is printed with ten decimals and a decimal comma, right-aligned
    // in 21 characters; 13.4f prints as 13,3999996185 because that is the nearest single-precision
    // value, and a value too wide for the field, such as 3e12, gives 21 asterisks.
    EXPECT_EQ(prefixexchange::singleText(0.0f), QByteArray("         0,0000000000"));
    EXPECT_EQ(prefixexchange::singleText(13.4f), QByteArray("        13,3999996185"));
    EXPECT_EQ(prefixexchange::singleText(-33.85f), QByteArray("       -33,8499984741"));
    EXPECT_EQ(prefixexchange::singleText(3e12f), QByteArray(21, '*'));
}

TEST(PrefixExchange, FileIsByteIdenticalToTheGoldenFile)
{
    // The DL row gets set values so that the written file covers float, signed, byte, boolean and
    // non-ASCII text fields.
    PrefixWorld world;
    {
        TdbPrefix row(ePrefix);
        ASSERT_TRUE(row.FindeAutore(3)); // DL
        ByteRecord r = row.GetRecPrefix();
        r.setF32(prefixrec::OffGLaenge, 13.4f);
        r.setF32(prefixrec::OffBreite, -33.85f);
        r.setU8(prefixrec::OffGlobusX, 12);
        r.setI16(prefixrec::OffZeitZ, -60);
        r.setI16(prefixrec::OffADIFNr, 230);
        r.setBoolean(prefixrec::OffInoff, true);
        r.setShortString(prefixrec::OffBemerk, 24, QStringLiteral("Köln"));
        row.SetRecPrefix(r);
        ASSERT_TRUE(row.Change());
    }
    // The file is written into the world's own directory so that it can be compared with the
    // golden copy.
    const QString pfad = world.dir() + QStringLiteral("/PV6PREFIX.CSV");
    prefixexchange::schreibeDatei(pfad);
    QFile out(pfad), golden(QStringLiteral(TAVREL_TESTDATA "/refdata/PV6PREFIX.CSV"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray bytes = out.readAll();
    EXPECT_EQ(bytes, golden.readAll());

    // Reading every line back gives the rows' images again.
    const QList<QByteArray> lines = bytes.split('\n');
    TdbPrefix walk(ePrefix);
    int n = 0;
    // Rows are walked in key order 0, and line n must hold the n-th row.
    for (bool ok = walk.Erste(0); ok; ok = walk.Naechste(), ++n) {
        ByteRecord back;
        ASSERT_TRUE(prefixexchange::leseZeile(lines[n], back));
        ByteRecord expect = walk.GetRecPrefix();
        // The row that is read back carries 0 in the autore field, so the expectation is zeroed
        // there before comparing.
        expect.setI32(prefixrec::OffAutore, 0);
        EXPECT_EQ(back, expect) << lines[n].constData();
    }
    // All 15 fixture rows must have produced a line.
    EXPECT_EQ(n, 15);
}

TEST(PrefixExchange, OnlyTheMaintainerStationWrites)
{
    PrefixWorld world;
    bool notice = false;
    // DL1ABC is not the station that may write, so neither the file nor the notice callback may
    // appear.
    prefixexchange::ExportAlle(QStringLiteral("DL1ABC"), world.dir(),
                               [&](const QString&, const QString&) { notice = true; });
    EXPECT_FALSE(QFile::exists(world.dir() + QStringLiteral("/PV6PREFIX.CSV")));
    EXPECT_FALSE(notice);
}

TEST(PrefixExchange, EveryWrittenRowReadsBackWhole)
{
    // A row built to break the format: a separator inside the text fields, CR LF in the remark,
    // ';' as a byte field, NaN, infinity and a negative date.
    ByteRecord r(prefixrec::SizePrefix);
    r.setShortString(prefixrec::OffPrefix, prefixrec::CapPrefix, QStringLiteral("9Y"));
    r.setShortString(prefixrec::OffCountry, prefixrec::CapCountry, QStringLiteral("Trinidad; Tobago"));
    r.setShortString(prefixrec::OffBemerk, prefixrec::CapBemerk, QStringLiteral("a\r\nb;c"));
    r.setU8(prefixrec::OffVonChar, ';');
    r.setF32(prefixrec::OffGLaenge, std::numeric_limits<float>::quiet_NaN());
    r.setF32(prefixrec::OffBreite, std::numeric_limits<float>::infinity());
    r.setI32(prefixrec::OffSeit, -5);
    const QByteArray line = prefixexchange::zeile(r);
    // 27 separators means 28 fields, the count leseZeile accepts.
    EXPECT_EQ(line.count(';'), 27) << line.constData();
    EXPECT_FALSE(line.contains('\r') || line.contains('\n'));
    EXPECT_FALSE(line.contains("nan") || line.contains("inf")) << line.constData();
    ByteRecord back;
    ASSERT_TRUE(prefixexchange::leseZeile(line, back)) << line.constData();
    // On the way out ';' becomes ',' and each line-break character becomes a space, so "a\r\nb;c"
    // reads back as "a  b,c".
    EXPECT_EQ(back.shortString(prefixrec::OffCountry, prefixrec::CapCountry), QStringLiteral("Trinidad, Tobago"));
    EXPECT_EQ(back.shortString(prefixrec::OffBemerk, prefixrec::CapBemerk), QStringLiteral("a  b,c"));
    EXPECT_EQ(back.u8(prefixrec::OffVonChar), ',');
    EXPECT_EQ(back.f32(prefixrec::OffGLaenge), 0.0f);
    EXPECT_EQ(back.i32(prefixrec::OffSeit), -5);
    EXPECT_EQ(prefixexchange::singleText(std::numeric_limits<float>::quiet_NaN()), prefixexchange::singleText(0.0f));
    EXPECT_EQ(prefixexchange::singleText(-std::numeric_limits<float>::infinity()), QByteArray(21, '*'));
}

} // namespace
