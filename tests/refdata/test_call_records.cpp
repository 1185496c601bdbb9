/*
 * Tests the tagged text area of a call-data record, the note record and the birthday key. Each
 * entry in the area is a length byte that counts itself and the tag byte, then the tag byte, then
 * the text. setFeld appends, replaces or removes entries and keeps the used length at OffLaenge in
 * step. getFeld reads an entry only within the loaded bytes. storedLength and loadVariable tie
 * that used length to the bytes of a stored row.
 */
#include "refdata/CallRecords.h"

#include <gtest/gtest.h>

namespace {

ByteRecord leer()
{
    // Each case starts from a fresh record of the full call-data size, so no entries carry over
    // between tests.
    return ByteRecord(callrec::SizeCallDat);
}
QByteArray area(const ByteRecord& r, int n)
{
    // Returns the first n bytes of the tagged area, which begins at OffDaten.
    return r.raw(callrec::OffDaten, n);
}

TEST(CallTaggedArea, KoelnGoldenBytes)
{
    ByteRecord r = leer();
    callrec::setFeld(26, QStringLiteral("Köln"), r);
    // 6 is the two header bytes plus the four text bytes of Köln, so the ö takes a single byte.
    EXPECT_EQ(r.i32(callrec::OffLaenge), 6);
    EXPECT_EQ(area(r, 7), QByteArray("\x06\x1A\x4B\xF6\x6C\x6E\x00", 7));
    EXPECT_EQ(callrec::getFeld(26, r), QStringLiteral("Köln"));
    // 29 is the 23 bytes in front of the tagged area plus the 6 used bytes; the stored row in the
    // corrupt-entry test also starts its area at byte 23.
    EXPECT_EQ(callrec::storedLength(r), 29);
}

TEST(CallTaggedArea, AppendReplaceRemoveKeepOrder)
{
    ByteRecord r = leer();
    callrec::setFeld(5, QStringLiteral("Hans"), r);
    callrec::setFeld(7, QStringLiteral("B01"), r);
    callrec::setFeld(5, QStringLiteral("Hans-Peter"), r); // longer, stays first
    EXPECT_EQ(area(r, 17), QByteArray("\x0C\x05Hans-Peter\x05\x07"
                                      "B01",
                                      17));
    // An empty text removes the entry. Its 12 bytes go, field 7 moves to the front and the byte
    // after it reads as zero, leaving 17 - 12 = 5 bytes in use.
    callrec::setFeld(5, QString(), r);
    EXPECT_EQ(r.i32(callrec::OffLaenge), 5);
    EXPECT_EQ(area(r, 6), QByteArray("\x05\x07"
                                     "B01\0",
                                     6));
    EXPECT_EQ(callrec::getFeld(5, r), QString());
    EXPECT_EQ(callrec::getFeld(7, r), QStringLiteral("B01"));

    callrec::setFeld(12, QStringLiteral("  A;B  "), r);
    // The text is trimmed and each semicolon becomes a comma before it is stored.
    EXPECT_EQ(callrec::getFeld(12, r), QStringLiteral("A,B"));
    callrec::setFeld(13, QString(300, QLatin1Char('x')), r);
    // 300 characters are cut to 253, so the entry's length byte reaches at most 253 + 2 = 255.
    EXPECT_EQ(callrec::getFeld(13, r).size(), 253);
}

TEST(CallTaggedArea, TextThatDoesNotFitChangesNothing)
{
    ByteRecord r = leer();
    // Fill to 1995 bytes: a 3-byte entry, then entries of 255 bytes and one of the rest.
    callrec::setFeld(1, QStringLiteral("A"), r);
    int used = 3;
    uint8_t tag = 2;
    while (used + 255 <= 1995) {
        callrec::setFeld(tag++, QString(253, QLatin1Char('y')), r);
        used += 255;
    }
    // Seven 255-byte entries bring the count from 3 to 1788; this last one holds 1995 - 1788 - 2 =
    // 205 characters.
    callrec::setFeld(tag++, QString(1995 - used - 2, QLatin1Char('z')), r);
    ASSERT_EQ(r.i32(callrec::OffLaenge), 1995);
    const ByteRecord vorher = r;
    // A new 6-byte entry would pass 1995 bytes, so the record is left byte for byte as it was.
    callrec::setFeld(100, QStringLiteral("abcd"), r);
    EXPECT_EQ(r, vorher);
    // Growing field 1 from 3 to 12 bytes also fails, and the old text stays instead of being
    // removed.
    callrec::setFeld(1, QStringLiteral("0123456789"), r);
    EXPECT_EQ(r, vorher);
}

TEST(CallTaggedArea, CorruptEntriesAreNeverReadPastTheLoadedBytes)
{
    // First entry with a length byte below the header size.
    ByteRecord r = leer();
    r.setI32(callrec::OffLaenge, 10);
    r.setU8(callrec::OffDaten, 1);
    r.setU8(callrec::OffDaten + 1, 5);
    // A length byte of 1 is shorter than the two header bytes, so getFeld returns empty instead of
    // stepping through the entry.
    EXPECT_EQ(callrec::getFeld(5, r), QString());
    // An entry reaching past the used length.
    r.setU8(callrec::OffDaten, 40);
    // 40 bytes would end past the used length of 10, so the entry is not read.
    EXPECT_EQ(callrec::getFeld(5, r), QString());
    // A stored row shorter than its used length claims: the used length is clamped to what was loaded.
    QByteArray stored(23 + 6, '\0');
    stored[19] = char(200); // claims 200 bytes
    stored[23] = 6;
    stored[24] = 26;
    stored.replace(25, 4, "Bonn");
    ByteRecord geladen = callrec::loadVariable(stored);
    // Only 29 - 23 = 6 bytes follow the header, so the claimed 200 is clamped to 6.
    EXPECT_EQ(geladen.i32(callrec::OffLaenge), 6);
    EXPECT_EQ(callrec::getFeld(26, geladen), QStringLiteral("Bonn"));
    // After clamping, new entries are appended after the loaded bytes and read back.
    callrec::setFeld(5, QStringLiteral("Eva"), geladen);
    EXPECT_EQ(callrec::getFeld(5, geladen), QStringLiteral("Eva"));
}

TEST(CallTaggedArea, BirthdayKeys)
{
    // The key is the month, then the day, each as two digits.
    EXPECT_EQ(callrec::birthdayKey(QStringLiteral("24.12.1960")), QStringLiteral("1224"));
    EXPECT_EQ(callrec::birthdayKey(QStringLiteral("3.07.")), QStringLiteral("0703"));
    EXPECT_EQ(callrec::birthdayKey(QStringLiteral("12.3.")), QStringLiteral("0312"));
    // This date gives a key of four blanks, as empty input does.
    EXPECT_EQ(callrec::birthdayKey(QStringLiteral("01.01.1600")), QStringLiteral("    "));
    EXPECT_EQ(callrec::birthdayKey(QString()), QStringLiteral("    "));
}

TEST(CallNote, StoresThroughTheCodePage)
{
    ByteRecord r(callrec::SizeNotiz);
    callrec::setNotiz(QStringLiteral("abc"), r);
    // Byte 26 after the text marks where the note ends.
    EXPECT_EQ(r.raw(callrec::NotizOffNote, 4), QByteArray("abc\x1A"));
    EXPECT_EQ(callrec::getNotiz(r), QStringLiteral("abc"));

    callrec::setNotiz(QString(300, QLatin1Char('n')), r);
    // Longer text is cut to 282 characters, and the byte at NotizOffAdresse stays 0, so the note
    // does not spill into it.
    EXPECT_EQ(callrec::getNotiz(r).size(), 282);
    EXPECT_EQ(r.u8(callrec::NotizOffAdresse), 0);

    // "‚" (U+201A) would become byte 26 as a plain low byte and cut the note; "€" must stay "€".
    ByteRecord s(callrec::SizeNotiz);
    callrec::setNotiz(QStringLiteral("a\u201Ab \u20AC 5 \u4E2D!"), s);
    // A character with no code-page byte comes back as '?'.
    EXPECT_EQ(callrec::getNotiz(s), QStringLiteral("a\u201Ab \u20AC 5 ?!"));
    callrec::setNotiz(QStringLiteral("x\u001Ay"), s);
    // A control character 26 in the input is replaced, so it cannot end the note early.
    EXPECT_EQ(callrec::getNotiz(s), QStringLiteral("x?y"));
}

} // namespace
