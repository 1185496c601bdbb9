/*
 * Checks variable-length records on a keyless file with 100-byte slots. AddVariableRec cuts a
 * record into sections, one per slot, and each slot keeps its byte count at offset 94 and the next
 * section's slot at offset 96, with 0 ending the chain. GetVariableRec follows that chain from the
 * first section, PutVariableRec replaces a record under the same reference, and DeleteVariableRec
 * frees its sections. The damage tests edit file bytes between a close and a reopen and expect
 * error 10415 with length 0 instead of bytes gathered along a broken chain.
 */
#include "isam/engine.h"
#include "isam_fixture.h"

#include <gtest/gtest.h>

using namespace tavrel::isam;
using namespace isamtest;

namespace {
// Every test starts from a new empty file /d/V with 100-byte slots and no keys, already open in
// fb.
struct VarRec : ::testing::Test
{
    MemFileSystem fs;
    CountingClock clock;
    FixedRandom rnd;
    IsamEngine e{fs, clock, rnd};
    IsamFileBlock* fb = nullptr;
    void SetUp() override
    {
        ASSERT_EQ(e.IsamInitEngine(0, 16), 16);
        e.IsamCreateFileBlock("/d/V", 100, 0, {});
        e.IsamOpenFileBlock(fb, "/d/V", false, false, false, false, false);
        ASSERT_TRUE(e.IsamSuccess);
    }
    // A record: 4 zero bytes (in use), then a pattern.
    static Bytes data(int len, int seed)
    {
        Bytes b(size_t(len), 0);
        for (int i = 4; i < len; ++i)
            b[size_t(i)] = uint8_t(seed + i * 7);
        return b;
    }
    // Reads a raw slot with the fixed-record read, to inspect section counts and links.
    Bytes slot(int32_t n)
    {
        Bytes b(100);
        e.IsamGetRec(fb, n, b.data(), false);
        return b;
    }
    // The 0xEE filler and the 65535-byte default make any over-delivery visible; len comes back as
    // the bytes delivered.
    Bytes read(int32_t ref, int32_t want = 65535)
    {
        Bytes b(size_t(want), 0xEE);
        int32_t len = want;
        e.GetVariableRec(fb, ref, b.data(), len);
        b.resize(size_t(len));
        return b;
    }
};
} // namespace

TEST_F(VarRec, RecordsAreCutIntoSectionsOfTheSlotLength)
{
    struct Case
    {
        int len;
        int32_t slots;
    };
    int32_t used = 0;
    // The first section holds 94 bytes and each continuation 93. So 95 bytes need a second slot,
    // 187 = 94 + 93 fill two exactly, 188 spill into a third, and an empty record still takes one
    // slot.
    for (Case c : {Case{94, 1}, Case{95, 2}, Case{187, 2}, Case{188, 3}, Case{0, 1}}) {
        const Bytes d = data(c.len, c.len);
        int32_t ref = 0;
        e.AddVariableRec(fb, ref, d.data(), c.len);
        ASSERT_TRUE(e.IsamSuccess) << c.len;
        used += c.slots;
        EXPECT_EQ(e.IsamUsedRecs(fb), used) << c.len;
        EXPECT_EQ(read(ref), d) << c.len;
        const Bytes first = slot(ref);
        EXPECT_EQ(rd16(first, 94), std::min(c.len, 94)) << c.len;
        if (c.slots == 1) {
            EXPECT_EQ(rd32(first, 96), 0) << c.len;
        }
    }
}

TEST_F(VarRec, ContinuationsAreAddedBeforeTheFirstSection)
{
    const Bytes d = data(250, 1);
    int32_t ref = 0;
    e.AddVariableRec(fb, ref, d.data(), 250);
    ASSERT_TRUE(e.IsamSuccess);
    // Continuations are written first. In an empty file the 250-byte record takes slots 1 and 2,
    // and its first section, the reference, lands in slot 3: chain 3 → 2 → 1 → 0.
    EXPECT_EQ(ref, 3);
    EXPECT_EQ(rd32(slot(3), 96), 2);
    EXPECT_EQ(rd32(slot(2), 96), 1);
    EXPECT_EQ(rd32(slot(1), 96), 0);
    // Byte 0 of a continuation is 1, where the record data starts with 0 in use.
    EXPECT_EQ(slot(2)[0], 1);
    EXPECT_EQ(rd16(slot(2), 94), 93);
    // The last section holds the rest: 250 − 94 − 93 = 63 bytes.
    EXPECT_EQ(rd16(slot(1), 94), 250 - 94 - 93);
    EXPECT_EQ(read(3, 10), Bytes(d.begin(), d.begin() + 10));
}

TEST_F(VarRec, ReplacingAndDeletingFreeTheOldSections)
{
    const Bytes longRec = data(300, 2), shortRec = data(50, 3);
    int32_t ref = 0;
    e.AddVariableRec(fb, ref, longRec.data(), 300);
    // 300 bytes need four slots: 94 + 93 + 93 + 20.
    EXPECT_EQ(e.IsamUsedRecs(fb), 4);
    e.PutVariableRec(fb, ref, shortRec.data(), 50);
    ASSERT_TRUE(e.IsamSuccess);
    // Shrinking to 50 bytes keeps the reference and frees the three continuations; growing back
    // takes four slots again.
    EXPECT_EQ(e.IsamUsedRecs(fb), 1);
    EXPECT_EQ(read(ref), shortRec);
    e.PutVariableRec(fb, ref, longRec.data(), 300);
    ASSERT_TRUE(e.IsamSuccess);
    EXPECT_EQ(e.IsamUsedRecs(fb), 4);
    EXPECT_EQ(read(ref), longRec);
    e.DeleteVariableRec(fb, ref);
    ASSERT_TRUE(e.IsamSuccess);
    EXPECT_EQ(e.IsamUsedRecs(fb), 0);
}

TEST_F(VarRec, AFailedReplaceLeavesTheOldRecordReadable)
{
    const Bytes oldRec = data(300, 4), newRec = data(280, 5);
    int32_t ref = 0;
    e.AddVariableRec(fb, ref, oldRec.data(), 300);
    ASSERT_TRUE(e.IsamSuccess);
    // The write of the first section fails.
    fs.failWritePos = int64_t(ref) * 100;
    e.PutVariableRec(fb, ref, newRec.data(), 280);
    EXPECT_FALSE(e.IsamSuccess);
    // The old record still reads whole, and that successful read sets IsamSuccess again.
    EXPECT_EQ(read(ref), oldRec);
    EXPECT_TRUE(e.IsamSuccess);
}

TEST_F(VarRec, DamagedChainsAreRefusedNotFollowed)
{
    const Bytes d = data(250, 6);
    struct Case
    {
        const char* what;
        std::function<void(Bytes&)> damage; // on the whole data file; slots 3 -> 2 -> 1
        bool linksBroken = true;            // deleting the chain cannot succeed either
    };
    const std::vector<Case> cases = {
        {"cycle", [](Bytes& f) { le32(f, 100 * 1 + 96, 3); }},
        {"self loop", [](Bytes& f) { le32(f, 100 * 2 + 96, 2); }},
        {"first count above the room", [](Bytes& f) { le16(f, 100 * 3 + 94, 95); }, false},
        {"continuation count above the room", [](Bytes& f) { le16(f, 100 * 2 + 94, 94); }, false},
        {"continuation without bytes", [](Bytes& f) { le16(f, 100 * 2 + 94, 0); }, false},
        {"link to a record in use", [](Bytes& f) { f[100 * 2] = 0; }, false},
        {"negative link", [](Bytes& f) { le32(f, 100 * 2 + 96, -7); }},
    };
    for (const auto& c : cases) {
        // Each case rebuilds the file from scratch and closes it before editing its bytes, so the
        // damage lands on disk and the reopen sees it.
        e.IsamCloseFileBlock(fb);
        e.IsamCreateFileBlock("/d/V", 100, 0, {});
        e.IsamOpenFileBlock(fb, "/d/V", false, false, false, false, false);
        int32_t ref = 0;
        e.AddVariableRec(fb, ref, d.data(), 250);
        ASSERT_EQ(ref, 3);
        e.IsamCloseFileBlock(fb);
        Bytes f = fs.get("/d/V.DAT");
        c.damage(f);
        fs.put("/d/V.DAT", f);
        e.IsamOpenFileBlock(fb, "/d/V", false, false, false, false, false);
        ASSERT_TRUE(e.IsamSuccess);
        Bytes buf(65535);
        int32_t len = 65535;
        e.GetVariableRec(fb, 3, buf.data(), len);
        // Every kind of damage yields 10415 and len 0, never partial bytes.
        EXPECT_EQ(e.IsamErrorNr, 10415) << c.what;
        EXPECT_EQ(len, 0) << c.what;
        // A cycle ends at the first section freed before; a bad link with the read error.
        e.DeleteVariableRec(fb, 3);
        EXPECT_EQ(e.IsamSuccess, !c.linksBroken) << c.what;
    }
}

// A read that wants more bytes than the record holds (the driver reads into its whole record buffer) or fewer
// still walks the whole chain: a chain that comes back to a section it passed, or leaves the slots of the file,
// is a damaged record whatever the length wanted, never bytes of other sections delivered as the record.
TEST_F(VarRec, AChainThatComesBackOrLeavesTheFileIsDamagedWhateverTheLengthRead)
{
    const Bytes d = data(250, 8);
    struct Case
    {
        const char* what;
        std::function<void(Bytes&)> damage; // on the whole data file; slots 3 -> 2 -> 1, and slot 4 after it
    };
    const std::vector<Case> cases = {
        {"last section links back to the first", [](Bytes& f) { le32(f, 100 * 1 + 96, 3); }},
        {"last section links to itself", [](Bytes& f) { le32(f, 100 * 1 + 96, 1); }},
        {"middle section links back to the first", [](Bytes& f) { le32(f, 100 * 2 + 96, 3); }},
        {"last section links past the last slot", [](Bytes& f) { le32(f, 100 * 1 + 96, 9); }},
        {"last section links before slot 0", [](Bytes& f) { le32(f, 100 * 1 + 96, -1); }},
    };
    for (const auto& c : cases) {
        // The wanted length is exact, more, far more and fewer than 250 bytes, so the chain check
        // must not depend on how much is asked for.
        for (int32_t want : {250, 300, 2000, 120}) {
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(want) + " bytes wanted");
            e.IsamCloseFileBlock(fb);
            e.IsamCreateFileBlock("/d/V", 100, 0, {});
            e.IsamOpenFileBlock(fb, "/d/V", false, false, false, false, false);
            int32_t ref = 0;
            e.AddVariableRec(fb, ref, d.data(), 250);
            ASSERT_EQ(ref, 3);
            const Bytes single = data(40, 9);
            int32_t other = 0;
            e.AddVariableRec(fb, other, single.data(), 40);
            // A one-slot record at slot 4 sits right after the chain. Its later read shows that
            // the damage stays within record 3.
            ASSERT_EQ(other, 4);
            // Sound, the record reads as written, also in part.
            EXPECT_EQ(read(3, want), Bytes(d.begin(), d.begin() + std::min(want, 250)));
            e.IsamCloseFileBlock(fb);
            Bytes f = fs.get("/d/V.DAT");
            c.damage(f);
            fs.put("/d/V.DAT", f);
            e.IsamOpenFileBlock(fb, "/d/V", false, false, false, false, false);
            ASSERT_TRUE(e.IsamSuccess);
            Bytes buf(size_t(want), 0xEE);
            int32_t len = want;
            e.GetVariableRec(fb, 3, buf.data(), len);
            EXPECT_FALSE(e.IsamSuccess);
            EXPECT_EQ(e.IsamErrorNr, 10415);
            EXPECT_EQ(len, 0);
            // The record after it is not touched by the damage.
            EXPECT_EQ(read(4), single);
            EXPECT_TRUE(e.IsamSuccess);
        }
    }
}
