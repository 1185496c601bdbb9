/*
 * Tests the B-tree key indexes of IsamEngine on an in-memory file system. The BTree fixture either
 * creates a file block through the engine or writes hand-built .DAT and .IX images, so a test can
 * start from an exact tree shape. check flushes the engine before checkIndex parses the .IX bytes
 * of one key. Engine calls report through IsamSuccess and IsamErrorNr, which each test reads right
 * after the call in question. The cases cover key order and duplicates, splits, sibling shifts and
 * merges, navigation, broken page links, a random run against std::map and std::set, and rolling
 * back save-mode changes when a chosen write fails.
 */
#include "isam/engine.h"
#include "isam_fixture.h"
#include "ix_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

using namespace tavrel::isam;
using namespace isamtest;

namespace {

// e is built from fs, clock and rnd, so it must stay declared after them, because members are
// initialised in declaration order.
struct BTree : ::testing::Test
{
    MemFileSystem fs;
    CountingClock clock;
    FixedRandom rnd;
    IsamEngine e{fs, clock, rnd};
    IsamFileBlock* fb = nullptr;
    // Key lengths by key number, in the order of the key definitions. checkIndex needs them to
    // read the .IX pages, so they must match what create or openFixture set up.
    std::vector<int> lengths;

    void SetUp() override { ASSERT_EQ(e.IsamInitEngine(0, 8), 8); }

    void create(std::vector<IsamKeyDef> keys)
    {
        lengths.clear();
        for (auto k : keys)
            lengths.push_back(k.Length);
        // Record length 24 and one key definition per index; an ASSERT failure ends the test
        // before fb is used.
        e.IsamCreateFileBlock("/d/B", 24, int(keys.size()), keys);
        ASSERT_TRUE(e.IsamSuccess);
        e.IsamOpenFileBlock(fb, "/d/B", false, false, false, false, false);
        ASSERT_TRUE(e.IsamSuccess);
    }
    // Writes a .DAT file with the given number of record slots and an .IX file built from the
    // given pages, then opens them through the engine, which must accept the image.
    void openFixture(const std::vector<IxKey>& keys, int records)
    {
        lengths.clear();
        for (const auto& k : keys)
            lengths.push_back(k.keyLength);
        DatFixture d;
        d.nrOfKeys = int(keys.size());
        for (int i = 0; i < records; ++i)
            d.slots.push_back(record("R", 32));
        fs.put("/d/B.DAT", d.bytes());
        fs.put("/d/B.IX", ixBytes(keys));
        e.IsamOpenFileBlock(fb, "/d/B", false, false, false, false, false);
        ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    }
    IxReport check(int key)
    {
        // Flushing first makes the .IX bytes in fs include every change the engine has made so
        // far.
        e.IsamFlushFileBlock(fb);
        EXPECT_TRUE(e.IsamSuccess);
        return checkIndex(fs.get("/d/B.IX"), lengths, key);
    }
    std::vector<std::pair<std::string, int32_t>> walk(int key, bool backwards = false)
    {
        std::vector<std::pair<std::string, int32_t>> out;
        // Clearing the key position makes the first Next or Prev call return the first or last
        // entry.
        e.IsamClearKey(fb, key);
        std::string k;
        int32_t r = 0;
        for (;;) {
            if (backwards)
                e.IsamPrevKey(fb, key, r, k);
            else
                e.IsamNextKey(fb, key, r, k);
            if (!e.IsamSuccess) break;
            out.push_back({k, r});
        }
        // The loop must end with 10250 going forward or 10260 going back; any other error fails
        // the test.
        EXPECT_EQ(e.IsamErrorNr, backwards ? 10260 : 10250);
        if (backwards) std::reverse(out.begin(), out.end());
        return out;
    }
};

// Zero-padded to three digits, so string order equals numeric order for 0..999: 7 gives "007", 130
// gives "130".
std::string k3(int i)
{
    char b[8];
    std::snprintf(b, sizeof b, "%03d", i);
    return b;
}

} // namespace

TEST(IsamKeys, CompareAsUnsignedBytesWithThePrefixFirst)
{
    EXPECT_LT(IsamEngine::IsamCompareKeys("AB", "ABC"), 0);
    EXPECT_GT(IsamEngine::IsamCompareKeys("ABC", "AB"), 0);
    EXPECT_EQ(IsamEngine::IsamCompareKeys("AB", "AB"), 0);
    // \xFF sorting above \x7F shows that bytes compare as unsigned. The empty key sorts before a
    // key holding one zero byte, so zero counts as a real byte.
    EXPECT_GT(IsamEngine::IsamCompareKeys("\xFF", "\x7F"), 0);
    EXPECT_LT(IsamEngine::IsamCompareKeys("", std::string(1, '\0')), 0);
    EXPECT_LT(IsamEngine::IsamCompareKeys("A\x80", "B"), 0);
}

TEST_F(BTree, DuplicateKeysAreOrderedByRecordNumber)
{
    // Key 1 accepts duplicates and key 2 does not; both are five bytes long.
    create({{5, true}, {5, false}});
    e.IsamAddKey(fb, 1, 5, "K");
    e.IsamAddKey(fb, 1, 3, "K");
    ASSERT_TRUE(e.IsamSuccess);
    int32_t r = 0;
    e.IsamFindKey(fb, 1, r, "K");
    EXPECT_TRUE(e.IsamSuccess);
    // Among equal keys the lowest record number comes first: 3, although 5 was added first.
    EXPECT_EQ(r, 3);
    e.IsamAddKey(fb, 1, 3, "K");
    // The same key with the same record number is refused even where duplicates are allowed, and
    // the count stays 2.
    EXPECT_EQ(e.IsamErrorNr, 10230);
    EXPECT_EQ(e.IsamUsedKeys(fb, 1), 2);
    e.IsamAddKey(fb, 2, 7, "K");
    e.IsamAddKey(fb, 2, 8, "K");
    EXPECT_EQ(e.IsamErrorNr, 10230);
    e.IsamAddKey(fb, 2, 8, "TOOLONG");
    // Seven bytes exceed key 2's length of five. The 10164 below comes from key 3, which does not
    // exist.
    EXPECT_EQ(e.IsamErrorNr, 10125);
    e.IsamAddKey(fb, 3, 8, "K");
    EXPECT_EQ(e.IsamErrorNr, 10164);
    EXPECT_TRUE(e.IsamKeyExists(fb, 1, 5, "K"));
    EXPECT_FALSE(e.IsamKeyExists(fb, 1, 4, "K"));
    // Record number 0 matches any record with this key.
    EXPECT_TRUE(e.IsamKeyExists(fb, 1, 0, "K"));
    e.IsamFindKey(fb, 1, r, "J");
    EXPECT_EQ(e.IsamErrorNr, 10200);
    EXPECT_EQ(walk(1), (std::vector<std::pair<std::string, int32_t>>{{"K", 3}, {"K", 5}}));
    EXPECT_EQ(check(1).error, "");
}

TEST_F(BTree, The63rdKeySplitsTheRoot)
{
    create({{5, false}});
    for (int i = 1; i <= 62; ++i)
        e.IsamAddKey(fb, 1, i, k3(i));
    IxReport before = check(1);
    ASSERT_EQ(before.error, "");
    EXPECT_EQ(before.depth, 1);
    e.IsamAddKey(fb, 1, 63, k3(63));
    ASSERT_TRUE(e.IsamSuccess);
    IxReport after = check(1);
    ASSERT_EQ(after.error, "");
    EXPECT_EQ(after.depth, 2);
    Bytes ix = fs.get("/d/B.IX");
    const int32_t root = rd32(ix, 16);
    // After the split the root keeps only the middle key and each of the two leaves holds 31: 31 +
    // 1 + 31 = 63. Offset 16 of the .IX header holds the root page, as read above.
    EXPECT_EQ(after.counts[root], 1);
    for (auto [page, count] : after.counts) {
        if (page != root) {
            EXPECT_EQ(count, 31);
        }
    }
    EXPECT_EQ(after.entries.size(), 63u);
}

TEST_F(BTree, AFullLeafPassesItemsToItsSiblingBeforeSplitting)
{
    IxKey k;
    k.keyLength = 5;
    k.rootPage = 1;
    IxPage left, right;
    for (int i = 0; i < 62; ++i)
        left.items.push_back({i + 1, 0, k3(100 + 2 * i)});
    for (int i = 0; i < 40; ++i)
        right.items.push_back({i + 100, 0, k3(300 + i)});
    // Root page 1 leads left to page 2 (62 keys 100..222, step 2) and, through separator 250 with
    // record 99, right to page 3 (40 keys 300..339). keyCount 103 = 62 + 1 + 40.
    k.pages[1] = IxPage{2, {{99, 3, k3(250)}}};
    k.pages[2] = left;
    k.pages[3] = right;
    k.keyCount = 103;
    openFixture({k}, 140);
    ASSERT_EQ(check(1).error, "");
    // Adding 101 overflows the full left leaf, and keys move through the separator into the right
    // sibling: 52 + 1 + 51 = 104 entries, with still three pages at offset 8.
    e.IsamAddKey(fb, 1, 139, k3(101));
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    IxReport r = check(1);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.counts[2], 52);
    EXPECT_EQ(r.counts[3], 51);
    EXPECT_EQ(rd32(fs.get("/d/B.IX"), 8), 3); // no new page
    EXPECT_EQ(r.entries.size(), 104u);
}

TEST_F(BTree, DeletingFromAMinimalLeafMergesItWithAMinimalSibling)
{
    IxKey k;
    k.keyLength = 5;
    k.rootPage = 1;
    IxPage a, b, c;
    for (int i = 0; i < 31; ++i) {
        a.items.push_back({i + 1, 0, k3(100 + i)});
        b.items.push_back({i + 40, 0, k3(200 + i)});
        c.items.push_back({i + 80, 0, k3(300 + i)});
    }
    // Three minimal leaves of 31 keys sit under a root with separators 150 and 250; keyCount 95 =
    // 3 * 31 + 2.
    k.pages[1] = IxPage{2, {{33, 3, k3(150)}, {77, 4, k3(250)}}};
    k.pages[2] = a;
    k.pages[3] = b;
    k.pages[4] = c;
    k.keyCount = 95;
    openFixture({k}, 120);
    ASSERT_EQ(check(1).error, "");
    int32_t ref = 0;
    // Removing 105 (record 6) leaves page 2 with 30 keys. It merges with page 3 and their
    // separator into 30 + 1 + 31 = 62, the root drops to one separator, and page 3 heads the free
    // chain at offset 0.
    e.IsamDeleteKey(fb, 1, ref, k3(105));
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    EXPECT_EQ(ref, 6); // a caller without duplicates learns the record number
    IxReport r = check(1);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.counts[2], 62);
    EXPECT_EQ(r.counts[1], 1);
    Bytes ix = fs.get("/d/B.IX");
    EXPECT_EQ(rd32(ix, 4), 1); // FreeCount
    EXPECT_EQ(rd32(ix, 0), 3); // the right page of the pair is free
    e.IsamDeleteKey(fb, 1, ref, k3(105));
    // The key is already gone, so the second delete fails with 10220.
    EXPECT_EQ(e.IsamErrorNr, 10220);
}

TEST_F(BTree, NextDiffKeyStepsOverEveryKeyWithTheSamePrefix)
{
    create({{3, true}});
    // In key order: AB, AB\x01, AB\xFF, AC (3), AC (4), \xFF\xFF\xFF. Every key fits the length of
    // 3.
    for (auto [r, key] : std::vector<std::pair<int, std::string>>{
             {1, "AB"}, {2, "AB\xFF"}, {3, "AC"}, {4, "AC"}, {5, "\xFF\xFF\xFF"}, {6, "AB\x01"}})
        e.IsamAddKey(fb, 1, r, key);
    ASSERT_TRUE(e.IsamSuccess);
    std::string key = "AB\xFF";
    int32_t ref = 0;
    // NextDiffKey moves to the first entry whose key differs from the given one, skipping equal
    // entries. From AB\xFF that is the first AC, record 3.
    e.IsamNextDiffKey(fb, 1, ref, key);
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    EXPECT_EQ(key, "AC");
    EXPECT_EQ(ref, 3);
    key = "AB";
    e.IsamNextDiffKey(fb, 1, ref, key);
    EXPECT_EQ(key, std::string("AB\x01"));
    key = "\xFF\xFF\xFF";
    e.IsamNextDiffKey(fb, 1, ref, key);
    // No different key follows the largest key, so this gives 10240; PrevDiffKey from the smallest
    // key gives 10245 below.
    EXPECT_EQ(e.IsamErrorNr, 10240);
    key = "AC";
    e.IsamPrevDiffKey(fb, 1, ref, key);
    ASSERT_TRUE(e.IsamSuccess);
    EXPECT_EQ(key, "AB\xFF");
    key = "AB";
    e.IsamPrevDiffKey(fb, 1, ref, key);
    EXPECT_EQ(e.IsamErrorNr, 10245);
    key = "AB\x05";
    // SearchKey returns the first key not below the given one. AB\x05 lies between AB\x01 and
    // AB\xFF, so the result is AB\xFF with record 2; past the largest key the call fails with
    // 10210.
    e.IsamSearchKey(fb, 1, ref, key);
    EXPECT_EQ(key, "AB\xFF");
    EXPECT_EQ(ref, 2);
    key = "B";
    e.IsamSearchKey(fb, 1, ref, key);
    EXPECT_EQ(key, "\xFF\xFF\xFF");
    key = "\xFF\xFF\xFF\x01";
    e.IsamSearchKey(fb, 1, ref, key);
    EXPECT_EQ(e.IsamErrorNr, 10210);
}

TEST_F(BTree, FixtureWrittenTwoLevelTreesAreWalkedBothWays)
{
    IxKey k;
    k.keyLength = 5;
    k.rootPage = 1;
    IxPage a, b;
    std::vector<std::pair<std::string, int32_t>> want;
    for (int i = 0; i < 31; ++i) {
        a.items.push_back({i + 1, 0, k3(100 + i)});
        want.push_back({k3(100 + i), i + 1});
    }
    want.push_back({k3(150), 32});
    for (int i = 0; i < 31; ++i) {
        b.items.push_back({i + 33, 0, k3(200 + i)});
        want.push_back({k3(200 + i), i + 33});
    }
    // Two leaves of 31 keys under a root holding 150 with record 32; want lists all 63 entries in
    // key order.
    k.pages[1] = IxPage{2, {{32, 3, k3(150)}}};
    k.pages[2] = a;
    k.pages[3] = b;
    k.keyCount = 63;
    openFixture({k}, 63);
    EXPECT_EQ(walk(1), want);
    EXPECT_EQ(walk(1, true), want);
    int32_t r = 0;
    e.IsamFindKey(fb, 1, r, k3(150));
    EXPECT_EQ(r, 32);
    std::string key = k3(150);
    e.IsamNextKey(fb, 1, r, key);
    EXPECT_EQ(key, k3(200));
    e.IsamPrevKey(fb, 1, r, key);
    // Stepping back twice from 200 gives 150 in the root, then 130, the last key of the left leaf.
    e.IsamPrevKey(fb, 1, r, key);
    EXPECT_EQ(key, k3(130));
    // The position is found again through the caller's key after another change.
    e.IsamAddKey(fb, 1, 99, "099");
    e.IsamNextKey(fb, 1, r, key);
    EXPECT_EQ(key, k3(150));
    key = k3(151);
    r = 0;
    e.IsamSearchKeyAndRef(fb, 1, r, key);
    EXPECT_EQ(key, k3(200));
    key = "999";
    // A key above every entry leaves key at the largest entry, 230.
    e.IsamSearchKeyAndRef(fb, 1, r, key);
    EXPECT_EQ(key, k3(230));
}

TEST_F(BTree, CyclicAndOutOfRangePageLinksMakeTheIndexDefective)
{
    IxKey k;
    k.keyLength = 5;
    k.rootPage = 1;
    // Every page points back to page 1: a search would never reach a leaf.
    k.pages[1] = IxPage{1, {{1, 1, "M"}}};
    k.keyCount = 1;
    openFixture({k}, 2);
    int32_t r = 0;
    e.IsamFindKey(fb, 1, r, "A");
    // Each operation that descends the tree reports 10010 instead of looping, and KeyExists also
    // returns false.
    EXPECT_EQ(e.IsamErrorNr, 10010);
    std::string key;
    e.IsamClearKey(fb, 1);
    e.IsamNextKey(fb, 1, r, key);
    EXPECT_EQ(e.IsamErrorNr, 10010);
    e.IsamClearKey(fb, 1);
    e.IsamPrevKey(fb, 1, r, key);
    EXPECT_EQ(e.IsamErrorNr, 10010);
    e.IsamAddKey(fb, 1, 2, "B");
    EXPECT_EQ(e.IsamErrorNr, 10010);
    e.IsamDeleteKey(fb, 1, r, "B");
    EXPECT_EQ(e.IsamErrorNr, 10010);
    EXPECT_FALSE(e.IsamKeyExists(fb, 1, 0, "B"));
    EXPECT_EQ(e.IsamErrorNr, 10010);
}

TEST_F(BTree, RandomInsertsAndDeletesAgreeWithAModelAndKeepTheTreeSound)
{
    create({{6, false}, {4, true}});
    // A fixed seed lets a failing step be repeated.
    std::mt19937 rng(4711);
    // The models are ordered like the engine: std::string compares its chars as unsigned char, so
    // \x80 and \xFF sort above A, as in IsamCompareKeys.
    std::map<std::string, int32_t> unique;           // key 1
    std::set<std::pair<std::string, int32_t>> dupes; // key 2
    auto randomKey = [&](int maxLen) {
        // Zero and high bytes are mixed with letters to exercise unsigned order and embedded
        // zeros.
        static const char alphabet[] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', '\x00', '\x7F', '\x80', '\xFF'};
        std::string s(size_t(std::uniform_int_distribution<int>(1, maxLen)(rng)), 'A');
        for (auto& c : s)
            c = alphabet[rng() % sizeof alphabet];
        return s;
    };
    for (int step = 1; step <= 20000; ++step) {
        // About 60 percent of steps are inserts, so the trees grow over the run.
        const bool insert = rng() % 100 < 60;
        const int32_t ref = int32_t(rng() % 500) + 1;
        if (rng() % 2 == 0) {
            std::string key = randomKey(6);
            if (insert) {
                e.IsamAddKey(fb, 1, ref, key);
                const bool exists = unique.count(key) != 0;
                ASSERT_EQ(e.IsamSuccess, !exists) << step << " " << e.IsamErrorNr;
                if (exists) {
                    ASSERT_EQ(e.IsamErrorNr, 10230);
                } else {
                    unique[key] = ref;
                }
            } else {
                int32_t got = 0;
                e.IsamDeleteKey(fb, 1, got, key);
                auto it = unique.find(key);
                ASSERT_EQ(e.IsamSuccess, it != unique.end()) << step << " " << e.IsamErrorNr;
                if (it != unique.end()) {
                    ASSERT_EQ(got, it->second);
                    unique.erase(it);
                } else {
                    ASSERT_EQ(e.IsamErrorNr, 10220);
                }
            }
        } else {
            std::string key = randomKey(2);
            // Only 20 record numbers and keys of one or two bytes make exact (key, record) repeats
            // common, so both refused duplicate inserts and deletes of missing pairs occur.
            const auto entry = std::make_pair(key, ref % 20 + 1);
            if (insert) {
                e.IsamAddKey(fb, 2, entry.second, key);
                ASSERT_EQ(e.IsamSuccess, !dupes.count(entry)) << step;
                dupes.insert(entry);
            } else {
                int32_t r = entry.second;
                // Passing the record number lets the delete pick the one entry with this key and
                // record.
                e.IsamDeleteKey(fb, 2, r, key);
                ASSERT_EQ(e.IsamSuccess, dupes.erase(entry) == 1) << step;
            }
        }
        ASSERT_EQ(e.IsamUsedKeys(fb, 1), int32_t(unique.size()));
        // Every 2500 steps both trees are checked for structure and compared with the models, leaf
        // by leaf and by walking, with key 2 walked backwards.
        if (step % 2500 == 0 || step == 20000) {
            IxReport r1 = check(1), r2 = check(2);
            ASSERT_EQ(r1.error, "") << step;
            ASSERT_EQ(r2.error, "") << step;
            std::vector<std::pair<std::string, int32_t>> m1(unique.begin(), unique.end());
            std::vector<std::pair<std::string, int32_t>> m2(dupes.begin(), dupes.end());
            ASSERT_EQ(r1.entries, m1) << step;
            ASSERT_EQ(r2.entries, m2) << step;
            ASSERT_EQ(walk(1), m1) << step;
            ASSERT_EQ(walk(2, true), m2) << step;
            if (step == 20000) {
                EXPECT_GE(r1.depth, 2);
            }
        }
    }
    // Deleting everything leaves an empty tree whose pages are all free.
    for (const auto& [key, ref] : std::map<std::string, int32_t>(unique)) {
        int32_t r = 0;
        e.IsamDeleteKey(fb, 1, r, key);
        ASSERT_TRUE(e.IsamSuccess);
    }
    IxReport r = check(1);
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.entries.empty());
    // Offset 16, the root page, is 0 once the tree is empty.
    EXPECT_EQ(rd32(fs.get("/d/B.IX"), 16), 0);
    e.IsamCloseFileBlock(fb);
    EXPECT_TRUE(e.IsamSuccess);
}

TEST_F(BTree, ApproximatePositionsFollowTheOrderOfTheKeys)
{
    create({{5, false}});
    int32_t pos = -1, r = 0;
    std::string key;
    e.IsamGetApprRelPos(fb, 1, pos, 0, "A", 100);
    // On an empty tree each approximate lookup fails, with 10285 and 10280.
    EXPECT_EQ(e.IsamErrorNr, 10285);
    e.IsamGetApprKeyAndRef(fb, 1, 10, r, key, 100);
    EXPECT_EQ(e.IsamErrorNr, 10280);
    for (int i = 1; i <= 9; ++i)
        e.IsamAddKey(fb, 1, i, k3(i));
    // A leaf root of 9 entries: the first lies at 0 .. about a tenth of the scale.
    e.IsamGetApprRelPos(fb, 1, pos, 0, k3(1), 100);
    ASSERT_TRUE(e.IsamSuccess);
    // Key 001 in a leaf root of 9 entries maps to 10 on a scale of 100.
    EXPECT_EQ(pos, 10);
    e.IsamGetApprRelPos(fb, 1, pos, 0, "A", 0);
    // A scale of 0 gives 10425, and a position above the scale, 101 of 100, gives 10420.
    EXPECT_EQ(e.IsamErrorNr, 10425);
    e.IsamGetApprKeyAndRef(fb, 1, 101, r, key, 100);
    EXPECT_EQ(e.IsamErrorNr, 10420);

    for (int i = 10; i <= 900; ++i)
        e.IsamAddKey(fb, 1, i, k3(i));
    int32_t last = -1;
    for (int i = 1; i <= 900; i += 7) {
        e.IsamGetApprRelPos(fb, 1, pos, 0, k3(i), 1000);
        ASSERT_TRUE(e.IsamSuccess);
        EXPECT_GE(pos, last) << i; // never backwards
        // Example: key 450 should map near 450 * 1000 / 900 = 500, within 120.
        EXPECT_NEAR(pos, i * 1000 / 900, 120) << i;
        last = pos;
    }
    std::string prev;
    for (int p = 0; p <= 1000; p += 50) {
        e.IsamGetApprKeyAndRef(fb, 1, p, r, key, 1000);
        ASSERT_TRUE(e.IsamSuccess);
        EXPECT_GE(IsamEngine::IsamCompareKeys(key, prev), 0) << p;
        // An empty key is skipped because std::stoi throws on it.
        if (!key.empty()) {
            EXPECT_NEAR(std::stoi(key), p * 900 / 1000, 120) << p;
        }
        prev = key;
    }
}

TEST_F(BTree, ASaveModeKeyChangeThatFailsAtAnyWriteIsUndoneFromTheLog)
{
    // 62 keys fill the root; the 63rd splits it (three pages change, two are new).
    e.IsamCreateFileBlock("/d/S", 24, 1, {{5, false}});
    lengths = {5};
    e.IsamOpenFileBlock(fb, "/d/S", false, false, true, false, false);
    ASSERT_TRUE(e.IsamSuccess);
    for (int i = 1; i <= 62; ++i)
        e.IsamAddKey(fb, 1, i, k3(2 * i));
    ASSERT_TRUE(e.IsamSuccess);
    const Bytes before = fs.get("/d/S.IX");
    int failures = 0;
    for (int n = 1; n < 40; ++n) {
        // The n-th write from now fails. n grows each round until the whole insert gets through,
        // so each write of the split fails once in turn.
        fs.failWriteNr = fs.writes + n;
        e.IsamAddKey(fb, 1, 63, k3(61));
        fs.failWriteNr = 0;
        if (e.IsamSuccess) {
            // Every write went through: undo it with a delete for the next round (the tree is checked first).
            IxReport r = checkIndex(fs.get("/d/S.IX"), lengths, 1);
            ASSERT_EQ(r.error, "") << n;
            EXPECT_EQ(r.entries.size(), 63u);
            break;
        }
        ++failures;
        // Each failed attempt reports 10003 and must leave the tree as it was: the old bytes as a
        // prefix, 62 entries, a .DIA file of one zero byte and 62 used keys.
        ASSERT_EQ(e.IsamErrorNr, 10003) << n;
        // The index is as before; blocks appended for new pages stay behind it, unused.
        Bytes now = fs.get("/d/S.IX");
        ASSERT_GE(now.size(), before.size()) << n;
        EXPECT_TRUE(std::equal(before.begin(), before.end(), now.begin())) << n;
        IxReport r = checkIndex(now, lengths, 1);
        EXPECT_EQ(r.error, "") << n;
        EXPECT_EQ(r.entries.size(), 62u) << n;
        EXPECT_EQ(fs.get("/d/S.DIA"), Bytes{0}) << n;
        EXPECT_EQ(e.IsamUsedKeys(fb, 1), 62) << n;
    }
    // More than three failures shows that the split spans several writes.
    EXPECT_GT(failures, 3);
    e.IsamCloseFileBlock(fb);
    EXPECT_TRUE(e.IsamSuccess);
}

TEST_F(BTree, ASaveModeSplitThatReusesTwoFreePagesIsUndoneFromTheLogAtAnyWrite)
{
    // A two-level tree shrunk back to one leaf root leaves two pages in the free chain; refilling the root and
    // splitting it then takes both of them in one operation (sibling and new root).
    e.IsamCreateFileBlock("/d/S", 24, 1, {{5, false}});
    lengths = {5};
    e.IsamOpenFileBlock(fb, "/d/S", false, false, true, false, false);
    ASSERT_TRUE(e.IsamSuccess);
    for (int i = 1; i <= 63; ++i)
        e.IsamAddKey(fb, 1, i, k3(2 * i));
    // Deleting 63 down to 40 shrinks the two-level tree back to one leaf root with 39 keys; 23
    // inserts then refill it to 62.
    for (int i = 63; i >= 40; --i) {
        int32_t r = i;
        e.IsamDeleteKey(fb, 1, r, k3(2 * i));
    }
    ASSERT_TRUE(e.IsamSuccess);
    for (int i = 40; i <= 62; ++i)
        e.IsamAddKey(fb, 1, i, k3(2 * i));
    ASSERT_TRUE(e.IsamSuccess);
    {
        IxReport r = checkIndex(fs.get("/d/S.IX"), lengths, 1);
        ASSERT_EQ(r.error, "");
        const Bytes ix = fs.get("/d/S.IX");
        ASSERT_EQ(rd32(ix, 4), 2) << "two free pages wanted"; // FreeCount of key 1
    }
    const Bytes ixBefore = fs.get("/d/S.IX");
    // The first 28 bytes of .IX, which hold the free count at offset 4, must be unchanged after
    // each failed attempt.
    const Bytes header(ixBefore.begin(), ixBefore.begin() + 28);
    int failures = 0;
    for (int n = 1; n < 60; ++n) {
        fs.failWriteNr = fs.writes + n;
        e.IsamAddKey(fb, 1, 63, k3(61));
        fs.failWriteNr = 0;
        const Bytes now = fs.get("/d/S.IX");
        IxReport r = checkIndex(now, lengths, 1);
        ASSERT_EQ(r.error, "") << n;
        if (e.IsamSuccess) {
            EXPECT_EQ(r.entries.size(), 63u);
            // The sibling and the new root took both free pages.
            EXPECT_EQ(rd32(now, 4), 0) << "both free pages reused";
            break;
        }
        ++failures;
        ASSERT_EQ(e.IsamErrorNr, 10003) << n;
        EXPECT_EQ(r.entries.size(), 62u) << n;
        EXPECT_EQ(Bytes(now.begin(), now.begin() + 28), header) << n;
        EXPECT_EQ(fs.get("/d/S.DIA"), Bytes{0}) << n;
    }
    EXPECT_GT(failures, 3);
    e.IsamCloseFileBlock(fb);
    EXPECT_TRUE(e.IsamSuccess);
}
