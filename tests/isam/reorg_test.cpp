/*
 * Checks IsamReorg over an in-memory file system. RebuildFile restructures a fixed-length data
 * file, RebuildKeys rebuilds the index of a data file in place, and RebuildVarFile does both for
 * records chained over several slots. Each test writes a hand-built data file through DatFixture
 * and runs one reorganisation. It then compares the resulting bytes, the error number, the .SAV
 * and .MSG files beside the data file, and what the engine reads back through the indexes. The
 * progress hook is how the tests count records per pass or inject a failure.
 */
#include "isam/reorg.h"
#include "isam_fixture.h"

#include <gtest/gtest.h>

using namespace tavrel::isam;
using namespace isamtest;

namespace {
// Each test gets its own engine over a fresh in-memory file system, clock and random source, so no
// file outlives a test.
struct Reorg : ::testing::Test
{
    MemFileSystem fs;
    CountingClock clock;
    FixedRandom rnd;
    IsamEngine e{fs, clock, rnd};
    // The test stops at once unless IsamInitEngine returns 16, the value passed as its second
    // argument.
    void SetUp() override { ASSERT_EQ(e.IsamInitEngine(0, 16), 16); }

    // Key 1: bytes 4..7 of the record (unique); key 2: byte 8 (duplicates allowed).
    static std::string key(const uint8_t* rec, int k)
    {
        return k == 1 ? std::string(reinterpret_cast<const char*>(rec + 4), 4)
                      : std::string(reinterpret_cast<const char*>(rec + 8), 1);
    }
    // The lengths match what key() cuts out: 4 bytes for key 1 and 1 byte for key 2. The second
    // field allows duplicates only for key 2.
    const std::vector<IsamKeyDef> keys{{4, false}, {1, true}};

    // Lists every entry of index k in key order as "key@reference", for example "K000@10",
    // starting from a cleared position.
    std::vector<std::string> walk(IsamFileBlock* fb, int k)
    {
        std::vector<std::string> out;
        e.IsamClearKey(fb, k);
        std::string s;
        int32_t r = 0;
        // The engine's success flag ends the loop, so an error in the middle of a walk also just
        // shortens the list.
        for (e.IsamNextKey(fb, k, r, s); e.IsamSuccess; e.IsamNextKey(fb, k, r, s))
            out.push_back(s + "@" + std::to_string(r));
        return out;
    }
};
} // namespace

TEST_F(Reorg, RestructureDropsFreeSlotsAndRenumbersInTheOldOrder)
{
    DatFixture d;
    for (int i = 1; i <= 8; ++i)
        d.slots.push_back(record("R" + std::to_string(i) + "xx", 32));
    // Slots count from 1, so index 2 is slot 3, the free-list head. It links to slot 7, whose -1
    // ends the chain, which gives the two free slots freeCount states.
    d.slots[2] = freeSlot(7);
    d.slots[6] = freeSlot(-1);
    d.freeHead = 3;
    d.freeCount = 2;
    fs.put("/d/T.DAT", d.bytes());
    IsamReorg reorg(e);
    reorg.RebuildFile("/d/T", 32, 0, key, {});
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    EXPECT_FALSE(fs.has("/d/T.SAV"));
    DatFixture want;
    // The six used records keep their order as slots 1 to 6. The header fields of want stay at
    // their defaults, so no free list is expected.
    for (int i : {1, 2, 4, 5, 6, 8})
        want.slots.push_back(record("R" + std::to_string(i) + "xx", 32));
    EXPECT_EQ(fs.get("/d/T.DAT"), want.bytes());
}

TEST_F(Reorg, ASaveFileBesideTheDataFileStopsARebuild)
{
    DatFixture d;
    d.slots = {record("A", 32)};
    fs.put("/d/T.DAT", d.bytes());
    // Any .SAV file, whatever its content, makes RebuildFile refuse, and the data, save and index
    // files stay as they were.
    fs.put("/d/T.SAV", Bytes{1, 2, 3});
    IsamReorg reorg(e);
    reorg.RebuildFile("/d/T", 32, 2, key, keys);
    EXPECT_EQ(e.IsamErrorNr, 10465);
    EXPECT_EQ(fs.get("/d/T.DAT"), d.bytes());
    EXPECT_EQ(fs.get("/d/T.SAV"), (Bytes{1, 2, 3}));
    EXPECT_FALSE(fs.has("/d/T.IX"));
}

TEST_F(Reorg, RebuildReportsAndDeletesDuplicatesAndIndexesTheRest)
{
    DatFixture d;
    d.nrOfKeys = 2;
    for (int i = 1; i <= 10; ++i) {
        Bytes r = record("", 32);
        // i % 10 gives K001 to K009 and, for i = 10, K000, which sorts first in key 1.
        std::string k = "K00" + std::to_string(i % 10);
        if (i == 9) k = "K004"; // the same unique key as record 4
        std::memcpy(&r[4], k.data(), 4);
        // Key 2 cycles through b, c, a, so record 9 gets 'a', which the walk of key 2 checks at
        // the end.
        r[8] = uint8_t('a' + i % 3);
        d.slots.push_back(r);
    }
    d.dirty = 1; // not closed cleanly: the index is not trusted
    fs.put("/d/T.DAT", d.bytes());
    IsamFileBlock* fb = nullptr;
    e.IsamOpenFileBlock(fb, "/d/T", false, false, false, false, false);
    EXPECT_EQ(e.IsamErrorNr, 10010);

    IsamReorg reorg(e);
    std::vector<std::pair<int, int32_t>> calls;
    // Keeps only the pass number (0 for the copy) and the count of records read, which are tallied
    // per pass below.
    reorg.progress = [&](int k, int32_t read, int32_t, const uint8_t*, int32_t) { calls.push_back({k, read}); };
    reorg.RebuildFile("/d/T", 32, 2, key, keys);
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    // The copy reads 10 records, the pass of key 1 too, the pass of key 2 the 9 that are left.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](auto c) { return c.first == 0; }), 10);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](auto c) { return c.first == 1; }), 10);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](auto c) { return c.first == 2; }), 9);
    const Bytes msg = fs.get("/d/T.MSG");
    const std::string text(msg.begin(), msg.end());
    // Index 8 is record 9, the duplicate; its raw 32 bytes follow the report line in the message
    // file.
    const std::string dump(reinterpret_cast<const char*>(d.slots[8].data()), 32);
    EXPECT_EQ(text,
              "Key:<K004> KeyNr: 1 Ref: 9 not added\r\nData record deleted - Dump follows\r\n" + dump + "\r\n\r\n");

    e.IsamOpenFileBlock(fb, "/d/T", false, false, false, false, false);
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    EXPECT_EQ(e.IsamUsedRecs(fb), 9);
    EXPECT_EQ(walk(fb, 1).size(), 9u);
    // Record 10 keeps reference 10 although record 9 before it was deleted. The deletion happens
    // in the key pass, after the copy has numbered the records.
    EXPECT_EQ(walk(fb, 1).front(), "K000@10");
    std::vector<std::string> k2 = walk(fb, 2);
    EXPECT_EQ(k2.size(), 9u);
    // The deleted record 9 never reaches the index of key 2.
    EXPECT_EQ(std::count(k2.begin(), k2.end(), "a@9"), 0);
    e.IsamCloseFileBlock(fb);
    EXPECT_TRUE(e.IsamSuccess);
}

TEST_F(Reorg, AFailedFinalFlushFailsTheRestructureAndKeepsTheSaveFile)
{
    DatFixture d;
    for (int i = 1; i <= 5; ++i)
        d.slots.push_back(record("R" + std::to_string(i), 32));
    fs.put("/d/T.DAT", d.bytes());
    // The write cache goes out in one write at slot 1 of the new file.
    fs.failWritePos = 32;
    IsamReorg reorg(e);
    reorg.RebuildFile("/d/T", 32, 0, key, {});
    // The failed write turns the whole restructure into a failure, and the save file still holds
    // the original data file byte for byte.
    EXPECT_FALSE(e.IsamSuccess);
    EXPECT_EQ(fs.get("/d/T.SAV"), d.bytes());
}

TEST_F(Reorg, AFailedReindexLeavesTheIndexMarkedDefective)
{
    DatFixture d;
    d.nrOfKeys = 2;
    for (int i = 1; i <= 200; ++i) {
        Bytes r = record("", 32);
        char k[12];
        // Four-digit keys 0001 to 0200 are all distinct, so key 1 meets no duplicate and only the
        // injected error can stop the reindex.
        std::snprintf(k, sizeof k, "%04d", i);
        std::memcpy(&r[4], k, 4);
        d.slots.push_back(r);
    }
    fs.put("/d/T.DAT", d.bytes());
    IsamReorg reorg(e);
    int calls = 0;
    reorg.progress = [&](int, int32_t, int32_t, const uint8_t*, int32_t) {
        // With 200 records per pass, the 300th progress call falls on the 100th record of the
        // second key's pass.
        if (++calls == 300) {
            e.IsamSuccess = false; // the engine fails in the middle of the second pass
            e.IsamErrorNr = 10140;
        }
    };
    bool reportOpen = false;
    reorg.RebuildKeys("/d/T", 2, keys, reportOpen, true, key);
    EXPECT_EQ(e.IsamErrorNr, 10460);
    IsamFileBlock* fb = nullptr;
    e.IsamOpenFileBlock(fb, "/d/T", false, false, false, false, false);
    // The index stays marked defective: an ordinary open fails with 10010 and leaves fb null.
    EXPECT_EQ(e.IsamErrorNr, 10010);
    EXPECT_EQ(fb, nullptr);
}

TEST_F(Reorg, ReindexRefusesAnInconsistentDataFile)
{
    DatFixture d;
    d.slots = {record("A", 32), record("B", 32)};
    // The header claims five slots while the file holds two. RebuildKeys refuses with 10215 before
    // any index file is created.
    d.highestSlot = 5;
    fs.put("/d/T.DAT", d.bytes());
    IsamReorg reorg(e);
    bool reportOpen = false;
    reorg.RebuildKeys("/d/T", 2, keys, reportOpen, true, key);
    EXPECT_EQ(e.IsamErrorNr, 10215);
    EXPECT_FALSE(fs.has("/d/T.IX"));
}

TEST_F(Reorg, RebuildOfVariableRecordsRenumbersKeepsEveryByteAndDeletesDuplicates)
{
    // Slot length 100: records longer than 94 bytes take further slots.
    auto var = [](const std::string& k, int len, int seed) {
        // Bytes 0 to 3 stay zero, 4 to 7 take key 1, and byte 8 takes key 2 as 'a' or 'b' by seed.
        // From byte 9 on, a per-seed pattern makes any misplaced byte show.
        Bytes r(size_t(len), 0);
        for (int i = 9; i < len; ++i)
            r[size_t(i)] = uint8_t(seed + i);
        std::memcpy(&r[4], k.data(), 4);
        r[8] = uint8_t('a' + seed % 2);
        return r;
    };
    const Bytes r1 = var("K001", 250, 1), r2 = var("K002", 40, 2), r3 = var("K001", 120, 3), r4 = var("K004", 30, 4);
    DatFixture d;
    d.recLen = 100;
    d.nrOfKeys = 2;
    auto add = [&](const Bytes& r) {
        // varSections gets the next slot number, size + 1, so the sections carry the links they
        // will have in the file. r1, at 250 bytes, takes three slots.
        for (const Bytes& s : varSections(r, 100, int32_t(d.slots.size()) + 1))
            d.slots.push_back(s);
    };
    add(r1);                         // 1-3
    d.slots.push_back(freeSlot(-1)); // 4
    add(r2);                         // 5
    Bytes broken = record("", 100);  // 6: a chain leaving the file
    // A first-section count of 94 is within the room, but link 999 points past the nine slots of
    // the file, so this record is not copied.
    le16(broken, 94, 94);
    le32(broken, 96, 999);
    d.slots.push_back(broken);
    add(r3); // 7-8
    add(r4); // 9
    d.freeHead = 4;
    d.freeCount = 1;
    d.dirty = 1;
    fs.put("/d/V.DAT", d.bytes());

    IsamReorg reorg(e);
    std::vector<std::pair<int, int32_t>> lengths;
    reorg.progress = [&](int k, int32_t, int32_t, const uint8_t*, int32_t len) { lengths.push_back({k, len}); };
    reorg.RebuildVarFile("/d/V", 100, 2, key, keys);
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    EXPECT_FALSE(fs.has("/d/V.SAV"));
    // The copy reads the four sound records with their whole lengths; the damaged one is left behind.
    const std::vector<std::pair<int, int32_t>> copy(lengths.begin(), lengths.begin() + 4);
    // Only the first four progress calls belong to the copy pass, and each carries the whole
    // record length.
    EXPECT_EQ(copy, (std::vector<std::pair<int, int32_t>>{{0, 250}, {0, 40}, {0, 120}, {0, 30}}));
    // New numbers: r1 1-3, r2 4, r3 5-6, r4 7; r3 repeats the unique key of r1 and goes.
    const std::string dump(reinterpret_cast<const char*>(varSections(r3, 100, 5)[0].data()), 100);
    const Bytes msg = fs.get("/d/V.MSG");
    EXPECT_EQ(std::string(msg.begin(), msg.end()),
              "Key:<K001> KeyNr: 1 Ref: 5 not added\r\nData record deleted - Dump follows\r\n" + dump + "\r\n\r\n");

    IsamFileBlock* fb = nullptr;
    e.IsamOpenFileBlock(fb, "/d/V", false, false, false, false, false);
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    EXPECT_EQ(walk(fb, 1), (std::vector<std::string>{"K001@1", "K002@4", "K004@7"}));
    EXPECT_EQ(walk(fb, 2).size(), 3u);
    for (auto [ref, want] : std::vector<std::pair<int32_t, const Bytes*>>{{1, &r1}, {4, &r2}, {7, &r4}}) {
        // The buffer is larger than any record. GetVariableRec lowers len to the record's length,
        // and resize drops the 0xEE filler.
        Bytes got(300, 0xEE);
        int32_t len = 300;
        e.GetVariableRec(fb, ref, got.data(), len);
        ASSERT_TRUE(e.IsamSuccess) << ref;
        got.resize(size_t(len));
        EXPECT_EQ(got, *want) << ref;
    }
    // The duplicate's two slots are free again.
    EXPECT_EQ(e.IsamFreeRecs(fb), 2);
    e.IsamCloseFileBlock(fb);
    EXPECT_TRUE(e.IsamSuccess);
}
