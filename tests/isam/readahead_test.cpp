// The read-ahead of walks in slot order: a walk reads the data file in large blocks, and every read gives exactly
// what a read of the file itself gives at that moment (at window ends, at the end of the file, in a file cut
// inside a record, after writes through the same fileblock, and in a file that other stations write).
#include "isam/engine.h"
#include "isam_fixture.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace tavrel::isam;
using namespace isamtest;

namespace {

constexpr int32_t kLen = 32;

// Record n: its number in the first bytes after the record mark, then bytes that differ from record to record.
Bytes numbered(int n)
{
    Bytes r(kLen, 0);
    le32(r, 4, n);
    for (int i = 8; i < kLen; ++i)
        r[size_t(i)] = uint8_t(n * 7 + i);
    return r;
}

DatFixture table(int records)
{
    DatFixture d;
    d.recLen = kLen;
    for (int n = 1; n <= records; ++n)
        d.slots.push_back(numbered(n));
    return d;
}

struct ReadAhead : ::testing::Test
{
    MemFileSystem fs;
    CountingClock clock;
    FixedRandom rnd;
    IsamEngine e{fs, clock, rnd};
    void SetUp() override { ASSERT_EQ(e.IsamInitEngine(0, 16), 16); }

    IsamFileBlock* open(const std::string& name)
    {
        IsamFileBlock* fb = nullptr;
        e.IsamOpenFileBlock(fb, name, false, false, false, false, false);
        return fb;
    }

    // One read of a walk: the first four bytes of a slot, then the whole slot, as the driver reads them.
    struct Read
    {
        int32_t startNr = 0;
        int32_t first4 = -1;
        int32_t recNr = 0;
        Bytes rec;
        bool operator==(const Read&) const = default;
    };
    Read walkStep(IsamFileBlock* fb, int32_t ref) { return walkStep(e, fb, ref); }
    static Read walkStep(IsamEngine& e, IsamFileBlock* fb, int32_t ref)
    {
        Read r;
        e.IsamGetRecStart(fb, ref, r.first4);
        r.startNr = e.IsamSuccess ? 0 : e.IsamErrorNr;
        e.IsamResetError();
        r.rec.assign(kLen, 0xEE);
        e.IsamGetRec(fb, ref, r.rec.data(), true);
        r.recNr = e.IsamSuccess ? 0 : e.IsamErrorNr;
        e.IsamResetError();
        return r;
    }
};

} // namespace

TEST_F(ReadAhead, AWalkInSlotOrderReadsTheFileInLargeBlocks)
{
    const int n = 4000; // 128,032 bytes: two windows and a part
    fs.put("/d/W.DAT", table(n).bytes());
    IsamFileBlock* fb = open("/d/W");
    ASSERT_TRUE(e.IsamSuccess);
    const int before = fs.reads;
    for (int ref = 1; ref <= n; ++ref) {
        const Read r = walkStep(fb, ref);
        ASSERT_EQ(r.startNr, 0) << ref;
        ASSERT_EQ(r.first4, 0) << ref;
        ASSERT_EQ(r.recNr, 0) << ref;
        ASSERT_EQ(r.rec, numbered(ref)) << ref;
    }
    // Two reads a record without the window (8,000); a few windows with it.
    EXPECT_LE(fs.reads - before, 6);
    // Reads that jump about (a walk in key order) go to the file one by one and leave the window alone.
    const int jumping = fs.reads;
    for (int ref : {3000, 17, 2500, 900, 3999}) {
        const Read r = walkStep(fb, ref);
        EXPECT_EQ(r.rec, numbered(ref)) << ref;
    }
    EXPECT_LE(fs.reads - jumping, 10);
    e.IsamCloseFileBlock(fb);
    EXPECT_TRUE(e.IsamSuccess);
}

namespace {

// The reads of a walk over slots 1 .. last (and on past the end) in a file, by an engine of its own with the given
// window (0: no read-ahead); the open's error number when the file does not open.
std::vector<ReadAhead::Read> walk(const Bytes& file, int32_t window, int32_t last, int32_t& openNr)
{
    MemFileSystem fs;
    CountingClock clock;
    FixedRandom rnd;
    fs.put("/d/C.DAT", file);
    IsamEngine e{fs, clock, rnd};
    e.IsamInitEngine(0, 16);
    e.readAheadBytes = window;
    IsamFileBlock* fb = nullptr;
    e.IsamOpenFileBlock(fb, "/d/C", false, false, false, false, false);
    openNr = e.IsamSuccess ? 0 : e.IsamErrorNr;
    std::vector<ReadAhead::Read> reads;
    if (!fb) return reads;
    for (int32_t ref = 1; ref <= last; ++ref)
        reads.push_back(ReadAhead::walkStep(e, fb, ref));
    e.IsamCloseFileBlock(fb);
    return reads;
}

} // namespace

// Every read of a walk gives what a read of the file gives, whatever the size of the window (records that span
// its end, windows smaller than a record) and wherever the file ends: after a whole slot, inside a record, inside
// the first four bytes of a record, inside the header.
TEST(ReadAheadWalk, EveryReadGivesWhatTheFileGivesAtWindowEndsAndWhereTheFileIsCut)
{
    const int n = 20;
    const Bytes whole = table(n).bytes();
    const size_t cuts[] = {whole.size(),
                           whole.size() - 1,
                           whole.size() - kLen + 10,
                           whole.size() - kLen + 2,
                           size_t(kLen) * 7,
                           size_t(kLen) * 7 + 4,
                           20};
    const int32_t windows[] = {1, 4, 31, 32, 33, 36, 100, 65536};
    for (size_t keep : cuts) {
        SCOPED_TRACE("file of " + std::to_string(keep) + " bytes");
        const Bytes file(whole.begin(), whole.begin() + ptrdiff_t(keep));
        int32_t plainOpen = 0;
        const std::vector<ReadAhead::Read> plain = walk(file, 0, n + 2, plainOpen);
        if (keep < 21) {
            EXPECT_EQ(plainOpen, 10070);
        } else {
            // The file itself: whole records up to the cut, then short reads.
            const int32_t complete = int32_t(keep / kLen) - 1;
            ASSERT_EQ(plain.size(), size_t(n + 2));
            for (int32_t ref = 1; ref <= n + 2; ++ref) {
                const ReadAhead::Read& r = plain[size_t(ref - 1)];
                EXPECT_EQ(r.recNr, ref <= complete ? 0 : 10070) << ref;
                if (ref <= complete) {
                    EXPECT_EQ(r.rec, numbered(ref)) << ref;
                }
            }
        }
        for (int32_t window : windows) {
            SCOPED_TRACE("window of " + std::to_string(window) + " bytes");
            int32_t openNr = 0;
            const std::vector<ReadAhead::Read> ahead = walk(file, window, n + 2, openNr);
            EXPECT_EQ(openNr, plainOpen);
            ASSERT_EQ(ahead.size(), plain.size());
            for (size_t i = 0; i < plain.size(); ++i)
                EXPECT_EQ(ahead[i], plain[i]) << "slot " << i + 1;
        }
    }
}

// A write through the fileblock between two reads of a walk is seen by the next read: a changed record inside the
// window, a record added past the end the window saw, and the file cut short through the fileblock.
TEST_F(ReadAhead, AWriteBetweenTwoReadsIsSeenByTheNextRead)
{
    e.readAheadBytes = 200; // six records and a part
    fs.put("/d/S.DAT", table(10).bytes());
    IsamFileBlock* fb = open("/d/S");
    ASSERT_TRUE(e.IsamSuccess);
    for (int32_t ref = 1; ref <= 3; ++ref)
        ASSERT_EQ(walkStep(fb, ref).rec, numbered(ref));
    // Record 4 lies in the window now.
    e.IsamPutRec(fb, 4, numbered(44).data(), true);
    ASSERT_TRUE(e.IsamSuccess);
    EXPECT_EQ(walkStep(fb, 4).rec, numbered(44));
    EXPECT_EQ(walkStep(fb, 5).rec, numbered(5));
    // A record added at the end, after a walk that read up to the end of the file.
    for (int32_t ref = 6; ref <= 10; ++ref)
        ASSERT_EQ(walkStep(fb, ref).rec, numbered(ref));
    EXPECT_EQ(walkStep(fb, 11).recNr, 10070);
    int32_t added = 0;
    e.IsamAddRec(fb, added, numbered(11).data());
    ASSERT_TRUE(e.IsamSuccess);
    ASSERT_EQ(added, 11);
    const Read r11 = walkStep(fb, 11);
    EXPECT_EQ(r11.recNr, 0);
    EXPECT_EQ(r11.rec, numbered(11));
    // The file cut through the fileblock after slot 7, while slots 8 and 9 lie in the window.
    for (int32_t ref = 5; ref <= 7; ++ref)
        ASSERT_EQ(walkStep(fb, ref).rec, numbered(ref));
    e.IsamWriteAt(fb->DatF, int64_t(kLen) * 8, 0, nullptr);
    ASSERT_TRUE(e.IsamSuccess);
    EXPECT_EQ(walkStep(fb, 8).recNr, 10070);
    EXPECT_EQ(walkStep(fb, 9).recNr, 10070);
    e.IsamCloseFileBlock(fb);
}

// A file that other stations write (a fileblock opened with network support) is never read ahead: a record
// another station changes between two reads of a walk is read as it is now.
TEST(ReadAheadNetwork, AFileOtherStationsWriteIsReadAsItIsNow)
{
    TempDir dir;
    const std::string name = dir.file("NETZ");
    {
        IsamEngine e;
        ASSERT_EQ(e.IsamInitEngine(0, 8), 8);
        e.IsamCreateFileBlock(name, kLen, 0, {});
        ASSERT_TRUE(e.IsamSuccess);
    }
    PosixFileSystem fsA, fsB;
    CountingClock clock;
    FixedRandom rnd;
    IsamEngine a{fsA, clock, rnd}, b{fsB, clock, rnd};
    ASSERT_EQ(a.IsamInitEngine(2, 16), 16);
    ASSERT_EQ(b.IsamInitEngine(2, 16), 16);
    IsamFileBlock* fa = nullptr;
    IsamFileBlock* fb = nullptr;
    a.IsamOpenFileBlock(fa, name, false, false, false, true, false);
    ASSERT_TRUE(a.IsamSuccess);
    b.IsamOpenFileBlock(fb, name, false, false, false, true, false);
    ASSERT_TRUE(b.IsamSuccess);
    a.IsamLockFileBlock(fa);
    ASSERT_TRUE(a.IsamSuccess);
    for (int i = 1; i <= 10; ++i) {
        int32_t ref = 0;
        a.IsamAddRec(fa, ref, numbered(i).data());
        ASSERT_TRUE(a.IsamSuccess);
    }
    a.IsamUnLockFileBlock(fa);
    ASSERT_TRUE(a.IsamSuccess);
    Bytes rec(kLen, 0);
    for (int32_t ref = 1; ref <= 4; ++ref) {
        int32_t first4 = -1;
        b.IsamGetRecStart(fb, ref, first4);
        b.IsamGetRec(fb, ref, rec.data(), false);
        ASSERT_TRUE(b.IsamSuccess);
        ASSERT_EQ(rec, numbered(ref));
    }
    a.IsamLockFileBlock(fa);
    a.IsamPutRec(fa, 5, numbered(55).data(), false);
    ASSERT_TRUE(a.IsamSuccess);
    a.IsamUnLockFileBlock(fa);
    ASSERT_TRUE(a.IsamSuccess);
    b.IsamGetRec(fb, 5, rec.data(), false);
    ASSERT_TRUE(b.IsamSuccess);
    EXPECT_EQ(rec, numbered(55));
    b.IsamCloseFileBlock(fb);
    a.IsamCloseFileBlock(fa);
}
