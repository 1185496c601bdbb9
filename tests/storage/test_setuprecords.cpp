/*
 * Checks the fixed byte layout of the four setup record types and how their accessors read and
 * write it. expectContiguous walks each type's field table and requires each field to start where
 * the one before it ended, each string field to take one byte more than its capacity, and the
 * total to equal the record size. The other tests pin sample offsets and the stored form of
 * strings, integers, colours, characters and booleans. They also show that a read-modify-write
 * changes only the bytes of the fields written, and that a short image is zero-filled.
 */
#include "storage/SetupRecords.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Every record's field table covers the record exactly: no gap, no overlap, ends at the record size.
template <class R> void expectContiguous(const char* what)
{
    // pos is the running end of the fields seen so far: an offset above it is a gap and one below
    // it an overlap. ASSERT_EQ leaves the function at the first mismatch, so the fields after it
    // are not each reported as shifted.
    int pos = 0;
    for (const SetupField& f : R::fields()) {
        ASSERT_EQ(f.offset, pos) << what << " " << f.name;
        if (f.kind == SetupFieldKind::String) {
            // The extra byte holds the stored length in front of the text, as the 06 length byte
            // of "DL1ABC" in FieldsWriteTheirStoredForm shows.
            EXPECT_EQ(f.size, f.capacity + 1) << what << " " << f.name;
        }
        pos += f.size;
    }
    // The end of the last field must land exactly on Size, so no bytes are left over at the tail.
    EXPECT_EQ(pos, R::Size) << what;
    // A default-constructed record must also hold exactly Size bytes, so the table and the buffer
    // cannot disagree.
    EXPECT_EQ(R().size(), R::Size) << what;
}

TEST(SetupRecords, SizesAndFieldTablesCoverTheRecords)
{
    // The sizes are fixed numbers, so any change to a record's layout fails here first.
    EXPECT_EQ(TSetupPv::Size, 3530);
    EXPECT_EQ(TSetupPvZus::Size, 50408);
    EXPECT_EQ(TSetupSd::Size, 5265);
    EXPECT_EQ(TSetupTk::Size, 2296);
    expectContiguous<TSetupPv>("TSetupPv");
    expectContiguous<TSetupPvZus>("TSetupPvZus");
    expectContiguous<TSetupSd>("TSetupSd");
    expectContiguous<TSetupTk>("TSetupTk");
    // The field counts fail on an added or removed field even when the table still covers the
    // record without gaps.
    EXPECT_EQ(TSetupPv::fields().size(), 158u);
    EXPECT_EQ(TSetupPvZus::fields().size(), 981u);
    EXPECT_EQ(TSetupSd::fields().size(), 220u);
    EXPECT_EQ(TSetupTk::fields().size(), 137u);
}

TEST(SetupRecords, SampleOffsets)
{
    struct
    {
        const char* field;
        int got;
        int want;
    } cases[] = {
        {"Pv.autore", TSetupPv::Off::autore, 4},
        {"Pv.HGColor", TSetupPv::Off::HGColor, 703},
        {"Pv.CallSuffixe", TSetupPv::Off::CallSuffixe, 723},
        {"Pv.UTCDiff", TSetupPv::Off::UTCDiff, 1795},
        {"Pv.VRufzeichen", TSetupPv::Off::VRufzeichen, 2088},
        {"Pv.EigCallContestfreeware", TSetupPv::Off::EigCallContestfreeware, 3400},
        {"Pv.FStatgearbeitet", TSetupPv::Off::FStatgearbeitet, 3472},
        {"Pv.HauptWinHeight", TSetupPv::Off::HauptWinHeight, 3495},
        {"Pv.utcauto", TSetupPv::Off::utcauto, 3514},
        {"PvZus.ClusterKleinSpalten_", TSetupPvZus::Off::ClusterKleinSpalten_, 8},
        {"PvZus.LabelRechtsSpaltenIndexe", TSetupPvZus::Off::LabelRechtsSpaltenIndexe, 1994},
        {"PvZus.ModiZus", TSetupPvZus::Off::ModiZus, 4530},
        {"PvZus.EinzelModi", TSetupPvZus::Off::EinzelModi, 6894},
        {"PvZus.HTMLdialogeinstellung", TSetupPvZus::Off::HTMLdialogeinstellung, 13534},
        {"PvZus.AllFontName", TSetupPvZus::Off::AllFontName, 34081},
        {"PvZus.AllFontSize", TSetupPvZus::Off::AllFontSize, 34182},
        {"PvZus.QSLart", TSetupPvZus::Off::QSLart, 34183},
        {"PvZus.CallSuffixe2", TSetupPvZus::Off::CallSuffixe2, 34441},
        {"PvZus.blinde", TSetupPvZus::Off::blinde, 34510},
        {"PvZus.fontscalevonwindows", TSetupPvZus::Off::fontscalevonwindows, 35166},
        {"Sd.UpdLetztCall", TSetupSd::Off::UpdLetztCall, 2979},
        {"Sd.HauptWinLeftNormal", TSetupSd::Off::HauptWinLeftNormal, 3001},
        {"Tk.LabelName", TSetupTk::Off::LabelName, 264},
        {"Tk.HGColor", TSetupTk::Off::HGColor, 734},
    };
    // Each case carries its field name so that a wrong offset is reported by name.
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.field;
}

TEST(SetupRecords, FieldsWriteTheirStoredForm)
{
    TSetupPv pv;
    pv.setVRufzeichen("DL1ABC");
    // The stored form is the length byte 06 followed by the six characters.
    EXPECT_EQ(pv.bytes().mid(2088, 7).toHex(' '), "06 44 4c 31 41 42 43");
    // Cut to the field's capacity (14 characters).
    pv.setEigCallContestfreeware("DL1ABCDEFGHIJKLMNOP");
    // The length byte says 14, not the 19 characters given, and reading returns only those 14.
    EXPECT_EQ(pv.u8(3400), 14);
    EXPECT_EQ(pv.EigCallContestfreeware(), "DL1ABCDEFGHIJK");
    pv.setHGColor(0x02F7D2C0);
    // Integers are stored little-endian: 0x02F7D2C0 becomes the bytes c0 d2 f7 02.
    EXPECT_EQ(pv.bytes().mid(703, 4).toHex(), "c0d2f702");
    pv.setHauptWinTopNormal(0xFFFE);
    EXPECT_EQ(pv.HauptWinTopNormal(), 0xFFFE);
    pv.setHauptWinLeftNormal(-2);
    // -2 is stored in two bytes in two's complement, fe ff, low byte first.
    EXPECT_EQ(pv.bytes().mid(3489, 2).toHex(), "feff");
    pv.setLastQSLsentExport(QChar(0xE4)); // ä as one 8-bit character
    // The character takes exactly one byte, 0xE4, not a multi-byte encoding.
    EXPECT_EQ(pv.u8(3498), 0xE4);
    EXPECT_EQ(pv.LastQSLsentExport(), QChar(0xE4));

    TSetupPvZus zus;
    zus.setBlinde(true);
    // true is written as 0xFF.
    EXPECT_EQ(zus.u8(34510), 0xFF);
    zus.setU8(34510, 0x01); // any non-zero byte reads as true
    EXPECT_TRUE(zus.blinde());
    zus.setBlinde(false);
    EXPECT_EQ(zus.u8(34510), 0x00);
    zus.setAllFontName(QString::fromUtf8("Segoe UI Ä"));
    // "Segoe UI Ä" is 10 characters, so the length byte is 10 and the last character, Ä, sits at
    // offset + 10 as the single byte 0xC4: one byte per character.
    EXPECT_EQ(zus.u8(34081), 10);
    EXPECT_EQ(zus.u8(34081 + 10), 0xC4);
    EXPECT_EQ(zus.AllFontName(), QString::fromUtf8("Segoe UI Ä"));
    // A stored length above the capacity is clamped when read.
    zus.setU8(TSetupPvZus::Off::AllFontName, 250);
    // 250 is cut to the field's capacity, so the text read back has 100 characters.
    EXPECT_EQ(zus.AllFontName().size(), 100);
}

TEST(SetupRecords, ReadModifyWriteKeepsEveryUnwrittenByte)
{
    // Every byte starts random, so a stray write anywhere would show. The fixed seed 4711 makes
    // each run see the same bytes.
    QByteArray image(TSetupPvZus::Size, '\0');
    QRandomGenerator rng(4711);
    for (char& c : image)
        c = char(rng.bounded(256));
    // A stored name with text behind its length byte that a shorter text must leave alone.
    image[TSetupPvZus::Off::AllFontName] = char(20);

    TSetupPvZus zus(image);
    // Building a record from a full-size image keeps it byte for byte.
    ASSERT_EQ(zus.bytes(), image);
    zus.setAllFontName("Arial");
    zus.setBlinde(true);
    zus.setFontscalevonwindows(1);
    // QSLart takes 105 raw bytes, which is why its changed range below is 105 long.
    zus.setQSLart(QByteArray(105, 'x'));

    struct Range
    {
        int off, len;
    } changed[] = {
        {TSetupPvZus::Off::AllFontName, 6},
        {TSetupPvZus::Off::blinde, 1},
        {TSetupPvZus::Off::fontscalevonwindows, 1},
        {TSetupPvZus::Off::QSLart, 105},
    };
    const QByteArray after = zus.bytes();
    ASSERT_EQ(after.size(), image.size());
    // Every byte outside the four written ranges must match the random image. The AllFontName
    // range is 6 bytes: the length byte plus "Arial".
    for (int i = 0; i < after.size(); ++i) {
        bool inChanged = false;
        for (const Range& r : changed)
            inChanged |= i >= r.off && i < r.off + r.len;
        if (!inChanged) {
            ASSERT_EQ(after[i], image[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(zus.AllFontName(), "Arial");
    // The stale characters of the longer old text are still there behind the new length.
    EXPECT_EQ(after.mid(TSetupPvZus::Off::AllFontName + 6, 15), image.mid(TSetupPvZus::Off::AllFontName + 6, 15));

    // A short stored image (an older, smaller record) is zero-filled up to the record size.
    TSetupPv pv(QByteArray(100, '\x07'));
    // A 100-byte image still gives a full-size record: bytes 0 to 99 keep the value 7, and bytes
    // 100 up to Size - 1 read as 0.
    EXPECT_EQ(pv.size(), TSetupPv::Size);
    EXPECT_EQ(pv.u8(99), 7);
    EXPECT_EQ(pv.u8(100), 0);
    EXPECT_EQ(pv.u8(TSetupPv::Size - 1), 0);
}

} // namespace
