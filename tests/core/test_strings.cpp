// Positions, copies, trimming, padding, case, characters, byte fields, lists, quoting and text files.
#include "core/ToStrings.h"
#include "support/ScopedGlobal.h"
#include "support/Strings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Turns UTF-8 source literals into QString, so that umlauts and other non-ASCII characters in
// expectations are read as intended.
QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// One table row: a label for the failure message, the text the call returned, and the expected
// text as UTF-8.
struct CopyCase
{
    const char* what;
    QString got;
    const char* want;
};

} // namespace

TEST(Strings, PositionsAndCopies)
{
    // Every call runs while the table is built, before any comparison. strAb, strBis and strCopy1
    // count positions from 1, so strAb("abcdef", 3) starts at "c". A strCopy1 start at or below
    // zero still copies count characters from the beginning. When strZwischen lacks the first
    // marker, it returns the text up to the second marker ("xa>y" gives "xa"). When the second
    // marker is missing, it returns an empty string.
    const CopyCase cases[] = {
        {"strAb missing marker gives all", S.strAb("abc", "x", false), "abc"},
        {"strBis missing marker gives empty", S.strBis("abc", "x", false), ""},
        {"strBis inclusive", S.strBis("a=b", "=", true), "a="},
        {"strBis exclusive", S.strBis("a=b", "=", false), "a"},
        {"strAb inclusive", S.strAb("a=b", "=", true), "=b"},
        {"strAb exclusive", S.strAb("a=b", "=", false), "b"},
        {"strAb by position", S.strAb("abcdef", 3), "cdef"},
        {"strAb position 0", S.strAb("abc", 0), "abc"},
        {"strBis by position", S.strBis("abcdef", 2), "ab"},
        {"strCopy1 start 0 keeps count", S.strCopy1("abcdef", 0, 3), "abc"},
        {"strCopy1 start -5 keeps count", S.strCopy1("abcdef", -5, 2), "ab"},
        {"strCopy1 start beyond end", S.strCopy1("abc", 5, 2), ""},
        {"strCopy1 negative count", S.strCopy1("abc", 2, -1), ""},
        {"strCopy1 count past end", S.strCopy1("abc", 2, 99), "bc"},
        {"strCopy1 last char", S.strCopy1("abc", 3, 1), "c"},
        {"strZwischen exclusive", S.strZwischen("x<a>y", "<", ">", false), "a"},
        {"strZwischen inclusive", S.strZwischen("x<a>y", "<", ">", true), "<a>"},
        {"strZwischen first marker missing", S.strZwischen("xa>y", "<", ">", false), "xa"},
        {"strZwischen second marker missing", S.strZwischen("x<ay", "<", ">", false), ""},
        {"strErsetze not searched again", S.strErsetze("aaa", "a", "aa"), "aaaaaa"},
        {"strErsetze case-sensitive", S.strErsetze("aAa", "a", "b"), "bAb"},
        {"strErsetze empty what", S.strErsetze("abc", "", "x"), "abc"},
        {"CharReplace", S.CharReplace("a.b.c", '.', ','), "a,b,c"},
        {"Konvert2Filename", S.Konvert2Filename("a/b\\c:d"), "a_b_c_d"},
    };
    // Each row's label is passed into the failure message, so a single broken case is named.
    for (const auto& c : cases)
        EXPECT_EQ(c.got, QString::fromUtf8(c.want)) << c.what;

    // strPos1 gives the 1-based position of the first match, so "b" in "abcb" is found at 2, not
    // 4. It gives 0 for no match, for an empty needle and for a needle that differs in case.
    EXPECT_EQ(S.strPos1("b", "abcb"), 2);
    EXPECT_EQ(S.strPos1("x", "abc"), 0);
    EXPECT_EQ(S.strPos1("", "abc"), 0);
    EXPECT_EQ(S.strPos1("B", "abc"), 0);
}

TEST(Strings, DeleteAndInsertFollowTheirRules)
{
    struct Del
    {
        const char* in;
        int index, count;
        const char* want;
    };
    // strDelete1 counts the index from 1, so index 2 with count 2 removes "bc" from "abcdef".
    // Index 0, an index past the end, and a count of zero or below all leave the text alone. A
    // count past the end stops at the end: index 5 with count 99 leaves "abcd".
    const Del dels[] = {
        {"abcdef", 2, 2, "adef"},   {"abcdef", 0, 2, "abcdef"},  {"abcdef", 7, 1, "abcdef"},
        {"abcdef", 2, 0, "abcdef"}, {"abcdef", 2, -3, "abcdef"}, {"abcdef", 5, 99, "abcd"},
    };
    for (const auto& d : dels) {
        QString s = QString::fromLatin1(d.in);
        S.strDelete1(s, d.index, d.count);
        EXPECT_EQ(s, QString::fromLatin1(d.want)) << d.in << " " << d.index << " " << d.count;
        // The byte-array overload must follow the same rules as the QString overload.
        QByteArray a(d.in);
        S.strDelete1(a, d.index, d.count);
        EXPECT_EQ(a, QByteArray(d.want));
    }

    struct Ins
    {
        const char* was;
        const char* into;
        int pos;
        const char* want;
    };
    // strinsert1 puts the text before the 1-based position, so position 2 in "abc" gives "aXbc".
    // Positions at or below zero insert at the front, and positions past the end append. Inserting
    // an empty text changes nothing.
    const Ins ins[] = {
        {"X", "abc", 2, "aXbc"}, {"X", "abc", 0, "Xabc"},  {"X", "abc", -4, "Xabc"},
        {"X", "abc", 4, "abcX"}, {"X", "abc", 99, "abcX"}, {"", "abc", 2, "abc"},
    };
    for (const auto& i : ins) {
        QString s = QString::fromLatin1(i.into);
        S.strinsert1(QString::fromLatin1(i.was), s, i.pos);
        EXPECT_EQ(s, QString::fromLatin1(i.want)) << i.pos;
    }
}

TEST(Strings, CompareAndEqual)
{
    // The result is the sign of the comparison, not the difference: "B" against "a" differs by 31
    // code units yet gives -1.
    EXPECT_EQ(S.strCmp("a", "b"), -1);
    EXPECT_EQ(S.strCmp("b", "a"), 1);
    EXPECT_EQ(S.strCmp("a", "a"), 0);
    EXPECT_EQ(S.strCmp("B", "a"), -1); // by code units
    // strEqual compares whole strings without regard to ASCII letter case, so mixed-case text
    // matches, but a string never equals a longer one that starts with it.
    EXPECT_TRUE(S.strEqual("dl1Abc", "DL1aBC"));
    EXPECT_FALSE(S.strEqual("abc", "abcd"));
    EXPECT_FALSE(S.strEqual(u("ä"), u("Ä"))); // only ASCII letters ignore case
}

TEST(Strings, TrimmingPaddingCentring)
{
    // trim strips blanks and control characters (tab, 0x01, CR, LF) from both ends but keeps the
    // inner blank of "ab c". _TrimLastSpaces works only on the right end. TrimSpacesmit0 removes
    // the leading NUL and blank, but on the right it drops only the blank and keeps the tab.
    // PadCutUpcase keeps ß as one character, so the six characters of "STRAßE" get two blanks to
    // reach width 8.
    const CopyCase cases[] = {
        {"trim controls and blanks", S.trim(QStringLiteral("\t\x01 ab c \r\n")), "ab c"},
        {"_TrimSpaces", S._TrimSpaces(QStringLiteral(" \t ab \t")), "ab"},
        {"_TrimLastSpaces", S._TrimLastSpaces(QStringLiteral("  ab \t ")), "  ab"},
        {"TrimSpacesmit0", S.TrimSpacesmit0(QString(QChar(0)) + " ab\t "), "ab\t"},
        {"PadCh", S.PadCh("ab", '.', 5), "ab..."},
        {"PadCh never cuts", S.PadCh("abcdef", '.', 3), "abcdef"},
        {"Pad", S.Pad("ab", 4), "ab  "},
        {"LeftPadCh", S.LeftPadCh("7", '0', 3), "007"},
        {"LeftPad never cuts", S.LeftPad("1234", 2), "1234"},
        {"PadCut pads for ISAM", S.PadCut("abc", 5, true), "abc  "},
        {"PadCut cuts for ISAM", S.PadCut("abcdef", 3, true), "abc"},
        {"PadCut leaves SQLite text", S.PadCut("abcdef", 3, false), "abcdef"},
        {"PadCutUpcase", S.PadCutUpcase(u("straße"), 8, true), "STRAßE  "},
        {"CharStr", S.CharStr('-', 4), "----"},
        {"CenterCh", S.CenterCh("ab", '*', 7), "**ab***"},
        {"CenterCh wider text unchanged", S.CenterCh("abc", '*', 2), "abc"},
        {"CenterCh equal width unchanged", S.CenterCh("abc", '*', 3), "abc"},
        {"Center", S.Center("a", 4), " a  "},
    };
    // Centring puts the smaller half of the surplus on the left: width 7 minus the 2 characters of
    // "ab" leaves 5, so 2 fill characters go before the text and 3 after.
    for (const auto& c : cases)
        EXPECT_EQ(c.got, QString::fromUtf8(c.want)) << c.what;
    // Only TrimSpacesmit0 takes leading NUL characters away.
    EXPECT_EQ(S._TrimSpaces(QString(QChar(0)) + "a "), QString(QChar(0)) + "a");
}

TEST(Strings, CaseConversions)
{
    // The Ansi conversions also change umlauts and accented letters, while ß stays as it is. The
    // Fast conversions change only the ASCII letters and leave ä, ö, Ä and Ö untouched.
    EXPECT_EQ(S.AnsiUpperCase(u("straße öäü dl1é")), u("STRAßE ÖÄÜ DL1É"));
    EXPECT_EQ(S.AnsiLowerCase(u("ÖÄÜ ABC")), u("öäü abc"));
    EXPECT_EQ(S.FastUpperCase(u("abc äöz")), u("ABC äöZ"));
    EXPECT_EQ(S.FastLowerCase(u("ABC ÄÖZ")), u("abc ÄÖz"));
    // UpCase likewise changes only ASCII: ä (0xE4) comes back unchanged.
    EXPECT_EQ(S.UpCase('q'), QChar('Q'));
    EXPECT_EQ(S.UpCase(QChar(0xE4)), QChar(0xE4));
}

TEST(Strings, CharactersAndShortStrings)
{
    // Both overloads map the NUL character to an empty string rather than a one-character string.
    EXPECT_EQ(S.char2str('\0'), QString());
    EXPECT_EQ(S.char2str(QChar(0)), QString());
    EXPECT_EQ(S.char2str('A'), QStringLiteral("A"));
    // Byte 228 is the character with code 228, whatever the code page.
    EXPECT_EQ(S.hpAnsichar2Char(char(228)), QChar(228));
    // A byte in the 0x80 range becomes the character with the same code. Going the other way,
    // U+20AC comes back as 0xAC, the low byte of its code.
    EXPECT_EQ(S.hpAnsichar2Char(char(0x80)), QChar(0x80));
    EXPECT_EQ(S.char2str(char(0x80)), QString(QChar(0x80)));
    EXPECT_EQ(S.Char2hpAnsichar(QChar(0x20AC)), char(0xAC));
    // Both readers take the first character of the text and give NUL for empty text.
    EXPECT_EQ(S.str2char(""), QChar(0));
    EXPECT_EQ(S.str2char("xy"), QChar('x'));
    EXPECT_EQ(S.str2hpansichar(""), '\0');
    EXPECT_EQ(S.str2hpansichar(u("é")), char(0xE9));
    EXPECT_EQ(S.Chr(65), 'A');
    // Text is cut to 255 characters, and a character beyond the 8-bit range becomes "?", while ö,
    // which fits in one byte, survives.
    EXPECT_EQ(S.Str2hpShortString(QString(300, 'x')).length(), 255);
    EXPECT_EQ(S.Str2hpShortString(u("Köln ✓")), u("Köln ?"));

    // The field keeps the first five bytes of the input and drops the rest.
    hpstring5 f;
    S.Short(f, QByteArray("abcdefgh"));
    EXPECT_EQ(f.bytes(), QByteArray("abcde"));
    // Filling the record with 0xAA makes any byte the call writes outside the field visible in the
    // comparison. The field starts at offset 1, counted from 0.
    ByteRecord rec(8);
    rec.setRaw(0, QByteArray("\xAA\xAA\xAA\xAA\xAA\xAA\xAA\xAA", 8));
    S.Short(rec, 1, 3, QByteArray("K\xF6ln"));
    // Length byte 3, three bytes of text, nothing written behind the field.
    EXPECT_EQ(rec.bytes(), QByteArray("\xAA\x03K\xF6l\xAA\xAA\xAA", 8));
}

TEST(Strings, FixedLengthByteFields)
{
    // dbStr reads a fixed-length byte field. A NUL byte inside becomes a blank, trailing blanks
    // are dropped, and each byte becomes the character of the same code. The length limits how
    // much is read, so "ABCDEF" with length 3 gives "ABC".
    EXPECT_EQ(S.dbStr(QByteArray("AB\0C  ", 6), 6), QStringLiteral("AB C"));
    EXPECT_EQ(S.dbStr(QByteArray("\xE4x", 2), 2), QString(QChar(0xE4)) + "x");
    EXPECT_EQ(S.dbStr(QByteArray("ABCDEF"), 3), QStringLiteral("ABC"));
    EXPECT_EQ(S.dbStr(QByteArray("AB"), 50), QStringLiteral("AB")); // a short field is never read past its end

    // dbStrmove returns exactly the given length, cutting longer input and filling shorter input
    // with NUL bytes.
    EXPECT_EQ(S.dbStrmove(QByteArray("ABCDEF"), 3), QByteArray("ABC"));
    EXPECT_EQ(S.dbStrmove(QByteArray("AB"), 4), QByteArray("AB\0\0", 4));

    // putdbStr writes only the first n bytes, padding short text with blanks and cutting long
    // text, while the "XX" behind the field keeps its value. U+20AC is stored as 0xAC.
    QByteArray field("XXXXXX");
    S.putdbStr(field, 4, "ab");
    EXPECT_EQ(field, QByteArray("ab  XX"));
    S.putdbStr(field, 3, "abcdef");
    EXPECT_EQ(field, QByteArray("abc XX"));
    S.putdbStr(field, 2, QString(QChar(0x20AC)));
    EXPECT_EQ(field.left(2), QByteArray("\xAC ", 2));

    // In the record overload the offset counts from 0. Writing at 4 with length 10 into a six-byte
    // record leaves room for 2 bytes, so only "ab" lands. dbStr with the same offset and length
    // reads those 2 bytes back.
    ByteRecord rec(6);
    S.putdbStr(rec, 4, 10, "abcdef"); // clamped to the record's end
    EXPECT_EQ(rec.bytes(), QByteArray("\0\0\0\0ab", 6));
    EXPECT_EQ(S.dbStr(rec, 4, 10), QStringLiteral("ab"));
}

TEST(Strings, ExplodeImplode)
{
    struct Case
    {
        const char* sep;
        const char* in;
        QStringList want;
    };
    // explode replaces the list's old content. Empty fields before the first text are dropped, but
    // empty fields after it are kept, so ";;a;;b" gives a, empty, b. A trailing separator adds one
    // empty entry, and empty input gives one empty entry. An empty separator leaves the input
    // whole.
    const Case cases[] = {
        {";", ";;a;;b", {"a", "", "b"}}, {";", "a;", {"a", ""}},           {";", "", {""}},
        {";", "abc", {"abc"}},           {"||", "a||b||", {"a", "b", ""}}, {"", "a;b", {"a;b"}},
    };
    for (const auto& c : cases) {
        QStringList ts{"old"};
        S.explode(c.sep, c.in, &ts);
        EXPECT_EQ(ts, c.want) << c.sep << " " << c.in;
    }
    S.explode(";", "a;b", nullptr); // no list: nothing happens

    // implode writes the separator after every element, including the last, and an empty list
    // gives an empty string.
    EXPECT_EQ(S.implode(";", {"a", "b"}), QStringLiteral("a;b;"));
    EXPECT_EQ(S.implode(";", {}), QString());
}

TEST(Strings, QuotedStrIsASafeLiteral)
{
    // The text is wrapped in single quotes and each inner quote is doubled, so the 4 characters of
    // "it's" become 7: two outer quotes, the doubled quote and three letters.
    EXPECT_EQ(S.QuotedStr("it's"), QStringLiteral("'it''s'"));
    EXPECT_EQ(S.QuotedStr("it's").length(), 7);
    EXPECT_EQ(S.QuotedStr(""), QStringLiteral("''"));
    // Because every quote is doubled, text containing quotes cannot end the literal early and
    // stays one quoted value.
    EXPECT_EQ(S.QuotedStr("x' OR '1'='1"), QStringLiteral("'x'' OR ''1''=''1'"));
    // A NUL would end the statement early in the database engine: it is left out.
    EXPECT_EQ(S.QuotedStr(QStringLiteral("a") + QChar(0) + "'; DROP"), QStringLiteral("'a''; DROP'"));
}

TEST(Strings, IstZahl)
{
    struct Case
    {
        const char* in;
        bool streng;
        bool want;
    };
    // Empty text fails in both modes. The loose mode takes blanks, a comma, a point and a dollar
    // sign, but refuses a minus sign and letters. The strict mode refuses the blank in "1 234" yet
    // takes "0123" with its leading zero.
    const Case cases[] = {
        {"", false, false},    {"", true, false},      {"1 234,5", false, true}, {"-1", false, false},
        {"$1.5", false, true}, {"1 234", true, false}, {"0123", true, true},     {"12a", false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S.IstZahl(c.in, c.streng), c.want) << c.in << " " << c.streng;
}

TEST(Strings, LoadIntoStringsReadOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file without a byte-order mark is read as 8-bit text, so 0xF6 becomes ö. CRLF and a bare
    // LF both end a line, and the final line break adds no empty entry. The list's old entry is
    // replaced.
    const QString ansi = dir.filePath("ansi.txt");
    {
        QFile f(ansi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("K\xF6ln\r\nzwei\ndrei\r\n");
    }
    QStringList list{"old"};
    S.LoadIntoStringsReadOnly(ansi, list);
    EXPECT_EQ(list, (QStringList{u("Köln"), "zwei", "drei"}));

    const QString utf8 = dir.filePath("utf8.txt");
    {
        QFile f(utf8);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // With a UTF-8 byte-order mark, the mark is dropped and the bytes are decoded as UTF-8. An
        // empty line in the middle is kept, and a last line without a line break is still read.
        f.write("\xEF\xBB\xBFK\xC3\xB6ln\r\n\r\nende");
    }
    S.LoadIntoStringsReadOnly(utf8, list);
    EXPECT_EQ(list, (QStringList{u("Köln"), "", "ende"}));

    QStringList kept{"kept"};
    // A missing file raises EFOpenError and leaves the caller's list as it was.
    EXPECT_THROW(S.LoadIntoStringsReadOnly(dir.filePath("missing.txt"), kept), EFOpenError);
    EXPECT_EQ(kept, QStringList{"kept"});
}

TEST(Strings, CurrentIsTheGlobalInstanceOnceItExists)
{
    // oStrings is null while this guard lives, so current() can find no global instance.
    ScopedGlobal<ToStrings*> ohne(oStrings, nullptr);
    const ToStrings& standIn = ToStrings::current();
    // Before start-up (or in a test without services) the stand-in still does the work.
    EXPECT_EQ(standIn.trim(u(" \tKöln\r\n")), u("Köln"));
    ToStrings global;
    oStrings = &global;
    EXPECT_EQ(&ToStrings::current(), &global);
    EXPECT_NE(&ToStrings::current(), &standIn);
}
