/*
 * Tests the buffered record reader and writer of the engine over an in-memory file system. Reading
 * keeps a window of consecutive slots and reloads it whenever a request falls outside it. Writing
 * collects records and flushes them in groups, but only into a data file that holds no records
 * yet. InitBuffers runs before any read or write. DoneBuffers flushes what the write cache still
 * holds, so a test that writes calls it before checking the file.
 */
#include "isam/bufrecio.h"
#include "isam_fixture.h"

#include <gtest/gtest.h>

using namespace tavrel::isam;
using namespace isamtest;

namespace {
struct BufRecIOTest : ::testing::Test
{
    MemFileSystem fs;
    CountingClock clock;
    FixedRandom rnd;
    IsamEngine e{fs, clock, rnd};
    void SetUp() override { ASSERT_EQ(e.IsamInitEngine(0, 16), 16); }
};
} // namespace

TEST_F(BufRecIOTest, CacheCapacityFollowsTheRecordLengthAndTheMemoryAtHand)
{
    IsamBufRecIO io(e);
    // 327 records of 100 bytes take 32700 bytes and 2 records of 16384 take 32768. A record of
    // 16385 bytes yields no cache at all, and neither does a length of zero.
    EXPECT_EQ(io.CacheCapacity(100), 327);
    EXPECT_EQ(io.CacheCapacity(16384), 2);
    EXPECT_EQ(io.CacheCapacity(16385), 0);
    EXPECT_EQ(io.CacheCapacity(0), 0);
    e.allocLimit = 1000;
    // With allocLimit at 1000, only 10 records of 100 bytes fit. At 150 a single record would fit,
    // yet the expected capacity is 0.
    EXPECT_EQ(io.CacheCapacity(100), 10);
    e.allocLimit = 150;
    EXPECT_EQ(io.CacheCapacity(100), 0);
    e.allocLimit = -1;
    // For a record length of 16385, CacheCapacity gave 0, so InitBuffers builds no read cache.
    io.InitBuffers(16385, nullptr);
    EXPECT_FALSE(io.hasReadCache());
}

TEST_F(BufRecIOTest, ReadCacheLoadsConsecutiveBlocksForward)
{
    DatFixture d;
    d.recLen = 100;
    for (int i = 1; i <= 1000; ++i)
        d.slots.push_back(record("R" + std::to_string(i), 100));
    fs.put("/d/R.DAT", d.bytes());
    IsamFile f;
    e.IsamFileInit(f, "/d/R.DAT");
    e.IsamFileOpen(f, false, true, false);
    ASSERT_TRUE(e.IsamSuccess);

    IsamBufRecIO io(e);
    io.InitBuffers(100, nullptr);
    ASSERT_EQ(io.readCapacity(), 327);
    std::vector<std::pair<int32_t, int32_t>> blocks;
    int loads = 0;
    for (int32_t r = 1; r <= 1000; ++r) {
        Bytes buf(100);
        // Slot r of 100 bytes starts at byte r * 100. Bytes 0 to 99 hold no record.
        io.ReadBlock(f, int64_t(r) * 100, 100, buf.data());
        ASSERT_TRUE(e.IsamSuccess) << r;
        ASSERT_EQ(buf, record("R" + std::to_string(r), 100)) << r;
        // readLoads counts window loads, so a change in it means a new load; the range of slots
        // that load holds is then recorded.
        if (io.readLoads() != loads) {
            loads = io.readLoads();
            blocks.push_back({io.readFirst(), io.readFirst() + io.readCount() - 1});
        }
    }
    // Windows of 327 slots cover 1-327, 328-654 and 655-981, and the last load holds only the 19
    // slots left, 982-1000.
    EXPECT_EQ(blocks, (std::vector<std::pair<int32_t, int32_t>>{{1, 327}, {328, 654}, {655, 981}, {982, 1000}}));
    // A cached slot marked deleted no longer starts like a record in use.
    Bytes buf(100);
    io.MarkRecordDeleted(990);
    // This 4-byte read of slot 990 is served while the loaded window still spans slots 982-1000.
    io.ReadBlock(f, 990 * 100, 4, buf.data());
    EXPECT_EQ(buf[0], 1);
    // Slot 1001 lies past the last slot of the file, so the read fails with 10070. The error is
    // cleared before the next read.
    io.ReadBlock(f, 1001 * 100, 100, buf.data());
    EXPECT_EQ(e.IsamErrorNr, 10070);
    // A new pass starts at slot 1.
    e.IsamResetError();
    io.RestartReading();
    io.ReadBlock(f, 100, 100, buf.data());
    EXPECT_EQ(buf, record("R1", 100));
    EXPECT_EQ(io.readFirst(), 1);
    // Shrinking keeps reading correct.
    EXPECT_TRUE(io.ShrinkBuffers());
    // The window shrinks by 11 slots, to 316, and a read of slot 500 still returns the right
    // record.
    EXPECT_EQ(io.readCapacity(), 327 - 11);
    io.ReadBlock(f, 500 * 100, 100, buf.data());
    EXPECT_EQ(buf, record("R500", 100));
    e.IsamFileClose(f);
}

TEST_F(BufRecIOTest, WriteCacheAppendsRecordsBehindTheHeaderOnlyInAnEmptyFile)
{
    e.IsamCreateFileBlock("/d/N", 40, 0, {});
    IsamFileBlock* fb = nullptr;
    e.IsamOpenFileBlock(fb, "/d/N", false, false, false, false, false);
    ASSERT_TRUE(e.IsamSuccess);
    e.allocLimit = 40 * 3; // a cache of three records
    IsamBufRecIO io(e);
    io.InitBuffers(0, fb);
    ASSERT_EQ(io.writeCapacity(), 3);
    // NextWriteRef gives the slot the next record will take, 1 to 7 in turn, whether or not
    // earlier records are still cached.
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(io.NextWriteRef(fb), i);
        Bytes r = record("W" + std::to_string(i), 40);
        io.WriteRecord(fb, r.data());
        ASSERT_TRUE(e.IsamSuccess);
    }
    // The length counts the header slot. Two flushes of three records give 1 + 6 = 7 slots while
    // the seventh record is still cached.
    EXPECT_EQ(e.IsamFileLen(fb), 7); // the last record still waits in the cache
    io.DoneBuffers();
    ASSERT_TRUE(e.IsamSuccess);
    // DoneBuffers flushes the seventh record, so the length becomes 1 + 7 = 8.
    EXPECT_EQ(e.IsamFileLen(fb), 8);
    for (int i = 1; i <= 7; ++i) {
        Bytes buf(40);
        e.IsamGetRec(fb, i, buf.data(), false);
        EXPECT_EQ(buf, record("W" + std::to_string(i), 40));
    }
    // The file holds records now: no write cache, records are added one by one.
    IsamBufRecIO again(e);
    // The file now holds seven records, so InitBuffers builds no write cache. WriteRecord then
    // extends the file at once, to 9, with no DoneBuffers call.
    again.InitBuffers(0, fb);
    EXPECT_FALSE(again.hasWriteCache());
    Bytes r = record("W8", 40);
    again.WriteRecord(fb, r.data());
    EXPECT_EQ(e.IsamFileLen(fb), 9);
    e.IsamCloseFileBlock(fb);
    ASSERT_TRUE(e.IsamSuccess);
    // After closing, the 32-bit value at byte 8 of the data file is 8, the highest slot written
    // before the direct write of W8.
    EXPECT_EQ(rd32(fs.get("/d/N.DAT"), 8), 8);
}

TEST_F(BufRecIOTest, AFailedFinalFlushIsLeftInTheResult)
{
    e.IsamCreateFileBlock("/d/N", 40, 0, {});
    IsamFileBlock* fb = nullptr;
    e.IsamOpenFileBlock(fb, "/d/N", false, false, false, false, false);
    IsamBufRecIO io(e);
    io.InitBuffers(0, fb);
    Bytes r = record("W", 40);
    io.WriteRecord(fb, r.data());
    // The write that fails is the next one, which is the flush DoneBuffers performs for the one
    // cached record.
    fs.failWriteNr = fs.writes + 1;
    io.DoneBuffers();
    EXPECT_EQ(e.IsamErrorNr, 10140);
    // The failure is left in IsamErrorNr as 10140. The length stays 1, the header slot alone,
    // because the record never reached the file.
    EXPECT_EQ(e.IsamFileLen(fb), 1);
    e.IsamCloseFileBlock(fb);
}

namespace {
// A variable-length record in use: 4 zero bytes, then a pattern of its seed.
Bytes varRecord(int len, int seed)
{
    // Bytes 0 to 3 stay zero, and byte i holds seed + 3i truncated to 8 bits, so records of
    // different seeds differ from byte 4 on.
    Bytes b(size_t(len), 0);
    for (int i = 4; i < len; ++i)
        b[size_t(i)] = uint8_t(seed + i * 3);
    return b;
}
} // namespace

TEST_F(BufRecIOTest, VariableRecordsAreWrittenAsConsecutiveSlotsInForwardOrder)
{
    // With and without the write cache (a data file that already holds a record is written record by record).
    for (bool cached : {true, false}) {
        SCOPED_TRACE(cached);
        fs.files.clear();
        e.IsamCreateFileBlock("/d/W", 100, 0, {});
        IsamFileBlock* fb = nullptr;
        e.IsamOpenFileBlock(fb, "/d/W", false, false, false, false, false);
        ASSERT_TRUE(e.IsamSuccess);
        DatFixture want;
        want.recLen = 100;
        // Adding one fixed record first leaves the file non-empty, so this pass runs without a
        // write cache.
        if (!cached) {
            int32_t ref = 0;
            const Bytes first = record("X", 100);
            e.IsamAddRec(fb, ref, first.data());
            want.slots.push_back(first);
        }
        IsamBufRecIO io(e);
        io.InitBuffers(0, fb);
        EXPECT_EQ(io.hasWriteCache(), cached);
        const Bytes a = varRecord(250, 1), b = varRecord(94, 2), c = varRecord(95, 3);
        for (const Bytes* r : {&a, &b, &c}) {
            // The first slot is fetched before writing, so varSections can build the expected
            // slots and chain numbers starting from n.
            const int32_t n = io.NextWriteRef(fb);
            for (const Bytes& slot : varSections(*r, 100, n))
                want.slots.push_back(slot);
            io.WriteVarRec(fb, r->data(), int32_t(r->size()));
            ASSERT_TRUE(e.IsamSuccess);
        }
        io.DoneBuffers();
        ASSERT_TRUE(e.IsamSuccess);
        e.IsamCloseFileBlock(fb);
        ASSERT_TRUE(e.IsamSuccess);
        const Bytes dat = fs.get("/d/W.DAT");
        EXPECT_EQ(dat, want.bytes());
        // 250 bytes in slots of 100: n, n+1, n+2 with next n+1, n+2, 0.
        const int32_t n = cached ? 1 : 2;
        // A slot's next-slot number is the 32-bit value at bytes 96 to 99 of that slot, and 0 ends
        // the chain.
        EXPECT_EQ(rd32(dat, size_t(n) * 100 + 96), n + 1);
        EXPECT_EQ(rd32(dat, size_t(n + 1) * 100 + 96), n + 2);
        EXPECT_EQ(rd32(dat, size_t(n + 2) * 100 + 96), 0);
        // A continuation slot begins with the byte 1, unlike the zero bytes that start a record in
        // use.
        EXPECT_EQ(dat[size_t(n + 1) * 100], 1);
    }
}

TEST_F(BufRecIOTest, VariableRecordsAreReadInSlotOrderSkippingFreeSlotsAndDamagedChains)
{
    DatFixture d;
    d.recLen = 100;
    const Bytes a = varRecord(250, 1), b = varRecord(40, 2), c = varRecord(120, 3);
    auto add = [&](const Bytes& r) {
        // Each record's sections take the slots after those already listed, starting at
        // slots.size() + 1 because slot numbers start at 1.
        for (const Bytes& s : varSections(r, 100, int32_t(d.slots.size()) + 1))
            d.slots.push_back(s);
    };
    add(a);                          // slots 1-3
    d.slots.push_back(freeSlot(-1)); // slot 4
    add(b);                          // slot 5
    Bytes bad = record("", 100);     // slot 6: a first section claiming more bytes than it holds
    // The 16-bit value at byte 94 is the byte count the section claims.
    le16(bad, 94, 95);
    d.slots.push_back(bad);
    Bytes loop = record("", 100); // slot 7: a chain that points back to itself
    le16(loop, 94, 10);
    // A count of 10 is plausible, but the next slot is 7 itself, so following this chain would
    // never end.
    le32(loop, 96, 7);
    d.slots.push_back(loop);
    add(c); // slots 8-9
    // Slot 4 is the only free slot: the free chain starts there and its -1 ends it.
    d.freeHead = 4;
    d.freeCount = 1;
    fs.put("/d/R.DAT", d.bytes());
    IsamFile f;
    e.IsamFileInit(f, "/d/R.DAT");
    e.IsamFileOpen(f, false, true, false);
    ASSERT_TRUE(e.IsamSuccess);
    IsamBufRecIO io(e);
    io.InitBuffers(100, nullptr);
    Bytes buf(100, 0);
    int32_t ref = 0, len = 0;
    bool fits = true;
    // Too long for the buffer: its length, and the same record again next time.
    io.ReadVarRecSeq(f, 100, ref, len, fits, 100, buf.data());
    ASSERT_TRUE(e.IsamSuccess);
    EXPECT_FALSE(fits);
    EXPECT_EQ(len, 250);
    EXPECT_EQ(ref, 0);
    buf.assign(300, 0);
    struct Want
    {
        int32_t error, ref, len;
        const Bytes* rec;
    };
    // Continuation slots 2, 3 and 9, free slot 4 and the damaged slots 6 and 7 never come back as
    // records. Each damaged slot costs one call that fails with 10415 yet still moves ref past it.
    const std::vector<Want> steps = {
        {0, 1, 250, &a},        {0, 5, 40, &b},  {10415, 6, 0, nullptr},
        {10415, 7, 0, nullptr}, {0, 8, 120, &c}, {0, 8, 0, nullptr}, // no record left
    };
    for (const Want& w : steps) {
        SCOPED_TRACE(w.ref);
        io.ReadVarRecSeq(f, 100, ref, len, fits, 300, buf.data());
        // Calls that follow an error succeed without IsamResetError, so each call sets the result
        // afresh.
        EXPECT_EQ(e.IsamSuccess ? 0 : e.IsamErrorNr, w.error);
        EXPECT_EQ(ref, w.ref);
        EXPECT_EQ(len, w.len);
        if (w.rec) {
            EXPECT_EQ(Bytes(buf.begin(), buf.begin() + len), *w.rec);
        }
    }
    e.IsamFileClose(f);
}
