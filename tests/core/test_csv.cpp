// CSV values in their three line forms, ADIF fields and the DOS-letter repair.
#include "core/ToStrings.h"
#include "support/Strings.h"

#include <gtest/gtest.h>

namespace {

struct CsvCase
{
    // Columns are 1-based: the cases show column 0, a negative column or a column past the last
    // separator giving an empty value.
    int spalte;
    const char* line;
    const char* want;
};

} // namespace

TEST(Csv, FindeWertCSVInAllThreeForms)
{
    const CsvCase cases[] = {
        // plain
        {2, "a;b;c", "b"},
        {1, "a;b;c", "a"},
        {3, "a;b;c", "c"},
        {4, "a;b;c", ""},
        {3, "a;b;", ""},
        {0, "a;b", ""},
        {-1, "a;b", ""},
        {1, "", ""},
        {2, " a ; b ;c", "b"},
        {1, "\"a\" ;b", "a"},
        {2, "\"a\";b;c", "b"}, // holds no `";"`: read in the plain form
        {1, "abc", "abc"},
        {2, "a;\"\";c", ""},
        // quoted with semicolons
        {2, "\"x\";\" y \";\"z\"", "y"},
        {3, "\"x\";\" y \";\"z\"", "z"},
        {1, "\"x\";\" y \";\"z\"", "x"},
        {2, "\"a\";;\"c\";\"d\"", ""},
        {3, "\"a\";;\"c\";\"d\"", "c"},
        {4, "\"a\";;\"c\";\"d\"", "d"},
        {3, "\"a\";\"b\";c;d", "c"},
        {4, "\"a\";\"b\";c;d", ""}, // behind the last quoted value the walk stops
        {2, "\"a;1\";\"b,2\"", "b,2"},
        {1, "\"a;1\";\"b,2\"", "a;1"},
        // quoted with commas
        {2, "\"a\",\"b\"", "b"},
        {1, "\"a\",\"b\"", "a"},
        {3, "\"a\",\"b\"", ""},
        {2, "\"1;2\",\"x y\",\"z\"", "x y"},
    };
    // The third argument true trims each value: column 2 of " a ; b ;c" gives "b" here, while
    // FindeWertCSVPrim with false keeps " b ". The quotes around a value are removed in both
    // quoted forms.
    for (const auto& c : cases)
        EXPECT_EQ(S.FindeWertCSV(c.spalte, QString::fromLatin1(c.line), true), QString::fromLatin1(c.want))
            << "column " << c.spalte << " of " << c.line;
}

TEST(Csv, FindeWertCSVPrimReportsWhetherTheColumnExists)
{
    // found starts true so the first call must clear it: column 4 of three gives false, while the
    // empty third column of "a;b;" gives true. A caller can tell a missing column from an empty
    // one only through this flag.
    bool found = true;
    EXPECT_EQ(S.FindeWertCSVPrim(4, "a;b;c", found, true), QString());
    EXPECT_FALSE(found);
    EXPECT_EQ(S.FindeWertCSVPrim(3, "a;b;", found, true), QString());
    EXPECT_TRUE(found);
    EXPECT_EQ(S.FindeWertCSVPrim(2, "a; b ;c", found, false), QStringLiteral(" b "));
}

TEST(Csv, CsvWrittenAndReadBack)
{
    // A row the program writes (fields joined with ';') reads back field by field.
    const QStringList fields{"DL", "230", "Germany", "", "EU", "14", "28"};
    // Fields are joined without quotes, so the empty fourth field reads back empty and column 8 of
    // a 7-field row is empty too.
    QString line = fields.join(';');
    for (int i = 0; i < fields.size(); ++i)
        EXPECT_EQ(S.FindeWertCSV(i + 1, line, true), fields[i]) << i;
    EXPECT_EQ(S.FindeWertCSV(int(fields.size()) + 1, line, true), QString());
}

TEST(Adif, StrADIFs)
{
    struct Case
    {
        const char* head;
        const char* wert;
        const char* typ;
        const char* want;
    };
    // Each field is "<HEAD:length>" followed by the value and one space. The value is trimmed
    // first, so " Anna " counts 4. A non-empty type is added after the length as ":N", and the
    // head keeps its case.
    const Case cases[] = {
        {"NAME", " Anna ", "", "<NAME:4>Anna "},      {"RST_SENT", "59", "", "<RST_SENT:2>59 "},
        {"RST_SENT", "59", "N", "<RST_SENT:2:N>59 "}, {"COMMENT", "", "", "<COMMENT:0> "},
        {"call", "dl1abc", "", "<call:6>dl1abc "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S.StrADIFs(c.head, c.wert, c.typ), QString::fromLatin1(c.want)) << c.head;
    // The length counts characters.
    EXPECT_EQ(S.StrADIFs("QTH", QString::fromUtf8("Köln"), ""), QString::fromUtf8("<QTH:4>Köln "));
}

TEST(Csv, Konv2MWRepairsDosLetters)
{
    // Konv2MW maps each odd character to one letter: „ to ä, ” to ö, ™ to Ö, Ž to Ä, š to Ü, á to
    // ß and û to Y.
    const QString in = QString::fromUtf8("M„dchen G”rg ™sterreich Žrger šberall Straáe û");
    EXPECT_EQ(S.Konv2MW(in), QString::fromUtf8("Mädchen Görg Österreich Ärger Überall Straße Y"));
    // Long texts are repaired as a whole.
    const QString longText = QString(300, 'x') + QChar(8222);
    EXPECT_EQ(S.Konv2MW(longText), QString(300, 'x') + QChar(0xE4));
}

TEST(Csv, SlashedZero)
{
    const QString slashed = QString::fromUtf8("1ØØ");
    // The installed callback decides whether DoStrichNull turns every 0 into Ø. EntferneStrichNull
    // turns Ø back into 0 under either setting. With nullptr zeros stay plain, and the source is
    // reset to nullptr so other tests see no slashed zeros.
    ToStrings::setMitNullSource([] { return true; });
    EXPECT_EQ(S.DoStrichNull("100"), slashed);
    EXPECT_EQ(S.EntferneStrichNull(slashed), QStringLiteral("100"));
    ToStrings::setMitNullSource([] { return false; });
    EXPECT_EQ(S.DoStrichNull("100"), QStringLiteral("100"));
    EXPECT_EQ(S.EntferneStrichNull(slashed), QStringLiteral("100"));
    ToStrings::setMitNullSource(nullptr);
    EXPECT_EQ(S.DoStrichNull("100"), QStringLiteral("100"));
}
