/*
 * Exercises fileblocks, meaning a .DAT data file, a .IX index and an optional .DIA log, through
 * IsamEngine: creation, opening and header checks, slot allocation over the free chain, page
 * buffering, and replay of the save log. Golden tests use a real temporary directory and compare
 * whole files byte for byte. The other tests use the in-memory double: files are built with
 * DatFixture and ixBytes, and write failures are injected by write number. A fileblock is opened
 * into a pointer variable and closed through it, and the close sets that variable to null.
 * Failures are reported through IsamSuccess and IsamErrorNr.
 */
#include "isam/engine.h"
#include "isam/linkkey.h"
#include "isam_fixture.h"

#include <gtest/gtest.h>

using namespace tavrel::isam;
using namespace isamtest;

namespace {

// Keeps the low eight bits of each literal.
Bytes hex(std::initializer_list<int> b)
{
    Bytes r;
    for (int c : b)
        r.push_back(uint8_t(c));
    return r;
}

// Takes a by value, so the result is a new buffer and the caller's argument is left unchanged.
Bytes cat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes zeros(size_t n)
{
    return Bytes(n, 0);
}

// An engine over the in-memory double, started single-user.
struct MemEngine : ::testing::Test
{
    MemFileSystem fs;
    CountingClock clock;
    FixedRandom rnd;
    IsamEngine e{fs, clock, rnd};
    // Every test here starts single-user with 16 buffers; a test that needs another pool resets
    // the engine first.
    void SetUp() override { ASSERT_EQ(e.IsamInitEngine(0, 16), 16); }

    // Returns null when the open fails, with the reason left in IsamErrorNr. Only the read-only
    // and save flags vary; the other options are passed as false.
    IsamFileBlock* open(const std::string& name, bool readOnly = false, bool save = false)
    {
        IsamFileBlock* fb = nullptr;
        e.IsamOpenFileBlock(fb, name, readOnly, false, save, false, false);
        return fb;
    }
};

// A small table with one key: five slots, slots 2 and 4 free (chain 4 -> 2 -> end), and a leaf root.
DatFixture smallTable()
{
    DatFixture d;
    d.recLen = 32;
    d.nrOfKeys = 1;
    // Three used and two free slots give the 3 used, 2 free and file length 6 (header plus five
    // slots) that the open tests expect.
    d.slots = {record("ALPHA", 32), freeSlot(-1), record("GAMMA", 32), freeSlot(2), record("EPSILON", 32)};
    d.freeHead = 4;
    d.freeCount = 2;
    return d;
}

IxKey smallKey()
{
    // Page 1 is a single leaf root whose items are in key order, each pointing at its record's
    // slot. With key length 8 an item takes 17 bytes, so a page record is 62*17+6 = 1060 bytes.
    IxKey k;
    k.keyLength = 8;
    k.rootPage = 1;
    k.keyCount = 3;
    k.pages[1] = IxPage{0, {{1, 0, "ALPHA"}, {5, 0, "EPSILON"}, {3, 0, "GAMMA"}}};
    return k;
}

} // namespace

TEST(IsamFileBlockGolden, CreateWritesTheHeadersByteForByte)
{
    TempDir dir;
    IsamEngine e;
    ASSERT_EQ(e.IsamInitEngine(0, 160), 160);
    // With one key of length 5 and no save log, creation writes a 32-byte data header and one
    // index record of 62*(5+9)+6 = 874 bytes, and no .DIA file.
    e.IsamCreateFileBlock(dir.file("T"), 32, 1, {{5, false}});
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    Bytes dat = cat(hex({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0x20, 0, 0, 0, 1, 0, 0, 0, 0}), zeros(11));
    EXPECT_EQ(readFile(dir.file("T.DAT")), dat);
    Bytes ix = cat(hex({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0x6A, 0x03,
                        0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0x3E, 0x00}),
                   zeros(846));
    EXPECT_EQ(readFile(dir.file("T.IX")), ix);
    EXPECT_FALSE(std::filesystem::exists(dir.file("T.DIA")));
}

TEST(IsamFileBlockGolden, ARecordWithItsLinkKeyGivesAOnePageIndex)
{
    TempDir dir;
    IsamEngine e;
    ASSERT_EQ(e.IsamInitEngine(0, 160), 160);
    const std::string name = dir.file("T");
    e.IsamCreateFileBlock(name, 32, 1, {{5, false}});
    IsamFileBlock* fb = nullptr;
    e.IsamOpenFileBlock(fb, name, false, false, false, false, false);
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    const Bytes r = record("ONE", 32);
    int32_t ref = 0;
    // The header occupies the first record, so the first record added to an empty file gets slot
    // 1.
    e.IsamAddRec(fb, ref, r.data());
    ASSERT_EQ(ref, 1);
    e.IsamAddKey(fb, 1, ref, LinkToKey(1));
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    e.IsamCloseFileBlock(fb);
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;

    EXPECT_EQ(
        readFile(name + ".DAT"),
        cat(cat(hex({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0, 0, 0, 0x20, 0, 0, 0, 1, 0, 0, 0, 0}), zeros(11)), r));
    Bytes header = hex(
        {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0, 0, 0, 0x6A, 0x03, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0x3E, 0x00});
    Bytes page = hex({0x01, 0x00, 0, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x05, 0x81, 0x80, 0x80, 0x80, 0x81});
    // The index is now two 874-byte records: the header record, zero-padded after its 28 used
    // bytes, then page 1 with its used bytes and zero padding.
    EXPECT_EQ(readFile(name + ".IX"), cat(cat(cat(header, zeros(874 - 28)), page), zeros(874 - page.size())));
}

TEST(IsamFileBlockGolden, AddDeleteAddReusesTheFreedSlot)
{
    TempDir dir;
    IsamEngine e;
    ASSERT_EQ(e.IsamInitEngine(0, 160), 160);
    const std::string name = dir.file("T");
    e.IsamCreateFileBlock(name, 32, 0, {});
    IsamFileBlock* fb = nullptr;
    e.IsamOpenFileBlock(fb, name, false, false, false, false, false);
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    EXPECT_EQ(e.IsamUsedRecs(fb), 0);
    EXPECT_EQ(e.IsamFileLen(fb), 1);

    const Bytes a = record("A-RECORD", 32), b = record("B-RECORD", 32), c = record("C-RECORD", 32);
    int32_t r1 = 0, r2 = 0, r3 = 0;
    e.IsamAddRec(fb, r1, a.data());
    // While changes are open the dirty mark is on disk.
    EXPECT_EQ(readFile(name + ".DAT")[20], 1);
    e.IsamAddRec(fb, r2, b.data());
    EXPECT_EQ(r1, 1);
    EXPECT_EQ(r2, 2);
    // Deleting slot 1 makes it the only free slot. The expected image shows its first four bytes
    // overwritten with 0xFF, the -1 that ends a free chain.
    e.IsamDeleteRec(fb, 1);
    ASSERT_TRUE(e.IsamSuccess);
    EXPECT_EQ(e.IsamFreeRecs(fb), 1);
    // Flush writes header and records while the fileblock stays open; in the expected image the
    // byte at offset 20 is back to 0.
    e.IsamFlushFileBlock(fb);
    ASSERT_TRUE(e.IsamSuccess);
    Bytes freed = a;
    for (int i = 0; i < 4; ++i)
        freed[size_t(i)] = 0xFF;
    EXPECT_EQ(
        readFile(name + ".DAT"),
        cat(cat(cat(hex({1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 32, 0, 0, 0, 0, 0, 0, 0, 0}), zeros(11)), freed), b));

    // The freed slot is reused before the file grows, so C lands in slot 1 over the freed bytes.
    e.IsamAddRec(fb, r3, c.data());
    EXPECT_EQ(r3, 1);
    EXPECT_EQ(e.IsamFreeRecs(fb), 0);
    EXPECT_EQ(e.IsamUsedRecs(fb), 2);
    e.IsamCloseFileBlock(fb);
    ASSERT_TRUE(e.IsamSuccess);
    // Closing through the variable sets it to null.
    EXPECT_EQ(fb, nullptr);
    EXPECT_EQ(
        readFile(name + ".DAT"),
        cat(cat(cat(hex({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 2, 0, 0, 0, 32, 0, 0, 0, 0, 0, 0, 0, 0}), zeros(11)), c),
            b));
}

TEST_F(MemEngine, CreateRefusesBadDefinitionsAndLeavesNoFiles)
{
    e.IsamCreateFileBlock("/d/T", 20, 1, {{5, false}});
    EXPECT_EQ(e.IsamErrorNr, 10020);
    e.IsamCreateFileBlock("/d/T", 20, 111, {});
    // Each of these calls breaks one definition rule; the check after the last call proves that
    // none of them left a file behind.
    EXPECT_EQ(e.IsamErrorNr, 10050); // the later check is the one reported
    e.IsamCreateFileBlock("/d/T", 32, 2, {{5, false}, {51, false}});
    EXPECT_EQ(e.IsamErrorNr, 10055);
    e.IsamCreateFileBlock("/d/T", 32, 1, {{0, false}});
    EXPECT_EQ(e.IsamErrorNr, 10055);
    EXPECT_TRUE(fs.files.empty());

    // 110 keys and key length 50 are the largest accepted values, one step below the refused 111
    // keys and length 51.
    std::vector<IsamKeyDef> keys(110, IsamKeyDef{1, true});
    keys[109].Length = 50;
    e.IsamCreateFileBlock("/d/M", 32, 110, keys);
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    IsamFileBlock* fb = open("/d/M");
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    // Each key takes 62 items of key length plus 9 bytes, plus 6 bytes. The 109 keys of length 1
    // give 626 bytes each, and the key of length 50 gives 62*59+6 = 3664.
    EXPECT_EQ(e.IsamKeyRecordSize(fb), 109 * (62 * 10 + 6) + 62 * 59 + 6);
    EXPECT_EQ(fs.get("/d/M.IX").size(), size_t(e.IsamKeyRecordSize(fb)));
    e.IsamCloseFileBlock(fb);
    EXPECT_TRUE(e.IsamSuccess);
}

TEST_F(MemEngine, FixtureWrittenFilesOpenAndReadBackRecordForRecord)
{
    DatFixture d = smallTable();
    fs.put("/d/KUNDEN.DAT", d.bytes());
    fs.put("/d/KUNDEN.IX", ixBytes({smallKey()}));
    const Bytes datBefore = fs.get("/d/KUNDEN.DAT");
    const Bytes ixBefore = fs.get("/d/KUNDEN.IX");

    // Opened read-only so the test can prove below that reading wrote nothing.
    IsamFileBlock* fb = open("/d/KUNDEN", true);
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    EXPECT_EQ(e.IsamUsedRecs(fb), 3);
    EXPECT_EQ(e.IsamFreeRecs(fb), 2);
    EXPECT_EQ(e.IsamFileLen(fb), 6);
    EXPECT_EQ(e.IsamDatRecordSize(fb), 32);
    EXPECT_EQ(e.IsamKeyRecordSize(fb), 62 * 17 + 6);
    // Free slots are read back as stored too. The buffer is filled with 0xEE so that any byte not
    // written by the read would show.
    for (int32_t r = 1; r <= 5; ++r) {
        Bytes buf(32, 0xEE);
        e.IsamGetRec(fb, r, buf.data(), false);
        ASSERT_TRUE(e.IsamSuccess);
        Bytes want = d.slots[size_t(r - 1)];
        want.resize(32, 0);
        EXPECT_EQ(buf, want) << r;
        // IsamGetRecStart yields the slot's first four bytes, which for a free slot is its chain
        // link.
        int32_t first4 = 7;
        e.IsamGetRecStart(fb, r, first4);
        EXPECT_EQ(first4, rd32(want, 0));
    }
    Bytes buf(32);
    // Slot 6 lies past the highest slot, 5.
    e.IsamGetRec(fb, 6, buf.data(), false);
    EXPECT_EQ(e.IsamErrorNr, 10070);
    e.IsamResetError();

    // Page 1 of key 1 is the root leaf. Items come back in stored order, so item 1 is EPSILON
    // pointing at slot 5.
    PageBuffer* p = e.IsamGetPage(fb, 1, 1);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Page.Count, 3);
    EXPECT_EQ(p->Page.Left, 0);
    EXPECT_EQ(p->Page.Items[1].Ref, 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p->Page.Items[1].Key.data()), p->Page.Items[1].Len), "EPSILON");

    // A write to a read-only fileblock is refused.
    int32_t ref = 0;
    e.IsamAddRec(fb, ref, buf.data());
    EXPECT_EQ(e.IsamErrorNr, 10065);
    e.IsamCloseFileBlock(fb);
    EXPECT_TRUE(e.IsamSuccess);
    // Reading never wrote a byte.
    EXPECT_EQ(fs.get("/d/KUNDEN.DAT"), datBefore);
    EXPECT_EQ(fs.get("/d/KUNDEN.IX"), ixBefore);
    EXPECT_EQ(fs.openCount(), 0u);
}

TEST_F(MemEngine, FreeChainOfAFixtureFileIsFollowed)
{
    fs.put("/d/K.DAT", smallTable().bytes());
    fs.put("/d/K.IX", ixBytes({smallKey()}));
    IsamFileBlock* fb = open("/d/K");
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    const Bytes r = record("NEW", 32);
    int32_t a = 0, b = 0, c = 0;
    // The chain hands out 4 and then 2; only when it is empty does the file grow, to slot 6.
    e.IsamAddRec(fb, a, r.data());
    e.IsamAddRec(fb, b, r.data());
    e.IsamAddRec(fb, c, r.data());
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 6);
    EXPECT_EQ(e.IsamFreeRecs(fb), 0);
    e.IsamCloseFileBlock(fb);
    ASSERT_TRUE(e.IsamSuccess);
    Bytes dat = fs.get("/d/K.DAT");
    // After close the chain head reads -1, the word at offset 8 holds 6, the new highest slot, and
    // the dirty byte is cleared.
    EXPECT_EQ(rd32(dat, 0), -1);
    EXPECT_EQ(rd32(dat, 8), 6);
    EXPECT_EQ(dat[20], 0);
}

TEST_F(MemEngine, DamagedHeadersAreRefusedWithTheirErrors)
{
    struct Case
    {
        const char* what;
        std::function<void(DatFixture&, IxKey&)> damage;
        int32_t error;
    };
    // Each case damages one field of an otherwise valid pair of files. The open must fail with the
    // listed error, close every file it opened and keep no fileblock.
    const std::vector<Case> cases = {
        {"page size one byte more", [](DatFixture&, IxKey& k) { k.pageSizeDelta = 1; }, 10120},
        {"dirty mark", [](DatFixture& d, IxKey&) { d.dirty = 1; }, 10010},
        {"63 items per page", [](DatFixture&, IxKey& k) { k.pageItems = 63; }, 10122},
        {"key length 51",
         [](DatFixture&, IxKey& k) {
             // Pages are dropped and the root cleared so that only the key length is out of range.
             k.keyLength = 51;
             k.pages.clear();
             k.rootPage = 0;
         },
         10121},
        {"111 keys", [](DatFixture& d, IxKey&) { d.nrOfKeys = 111; }, 10060},
        {"record length 20", [](DatFixture& d, IxKey&) { d.recLen = 20; }, 10215},
        {"free count above highest slot", [](DatFixture& d, IxKey&) { d.freeCount = 9; }, 10215},
        {"free head beyond highest slot", [](DatFixture& d, IxKey&) { d.freeHead = 6; }, 10215},
        {"negative highest slot", [](DatFixture& d, IxKey&) { d.highestSlot = -5; }, 10215},
        {"root page beyond the pages", [](DatFixture&, IxKey& k) { k.rootPage = 2; }, 10010},
        {"negative key count", [](DatFixture&, IxKey& k) { k.keyCount = -1; }, 10010},
    };
    for (const auto& c : cases) {
        DatFixture d = smallTable();
        IxKey k = smallKey();
        c.damage(d, k);
        // The files are cleared each round so that no case sees another case's files.
        fs.files.clear();
        fs.put("/d/B.DAT", d.bytes());
        fs.put("/d/B.IX", ixBytes({k}));
        IsamFileBlock* fb = open("/d/B");
        EXPECT_EQ(fb, nullptr) << c.what;
        EXPECT_EQ(e.IsamErrorNr, c.error) << c.what;
        EXPECT_EQ(fs.openCount(), 0u) << c.what;
        EXPECT_TRUE(e.openFileBlocks().empty());
    }
    // A header naming pages beyond the end of the index file.
    fs.files.clear();
    fs.put("/d/B.DAT", smallTable().bytes());
    Bytes shortIx = ixBytes({smallKey()});
    // 1060 bytes is exactly the header record for key length 8, so page 1, named as the root, lies
    // past the end of the file.
    shortIx.resize(1060);
    fs.put("/d/B.IX", shortIx);
    EXPECT_EQ(open("/d/B"), nullptr);
    EXPECT_EQ(e.IsamErrorNr, 10010);
    // A missing index is defective; a missing data file is missing.
    fs.files.clear();
    // The index is missing, which gives 10010. Below, a missing data file gives 9903 and a missing
    // folder gives 9900.
    fs.put("/d/B.DAT", smallTable().bytes());
    EXPECT_EQ(open("/d/B"), nullptr);
    EXPECT_EQ(e.IsamErrorNr, 10010);
    fs.files.clear();
    EXPECT_EQ(open("/d/B"), nullptr);
    EXPECT_EQ(e.IsamErrorNr, 9903);
    EXPECT_EQ(open("/nofolder/B"), nullptr);
    EXPECT_EQ(e.IsamErrorNr, 9900);
}

TEST_F(MemEngine, ClosingTwiceThroughTheSameVariableIsRefused)
{
    e.IsamCreateFileBlock("/d/T", 32, 0, {});
    IsamFileBlock* fb = open("/d/T");
    IsamFileBlock* copy = fb;
    e.IsamCloseFileBlock(fb);
    EXPECT_TRUE(e.IsamSuccess);
    // fb is null after the first close, so the second close is refused with 10445.
    e.IsamCloseFileBlock(fb);
    EXPECT_EQ(e.IsamErrorNr, 10445);
    // A pointer to a closed fileblock is refused without being read.
    EXPECT_EQ(e.IsamUsedRecs(copy), 0);
    EXPECT_EQ(e.IsamErrorNr, 10445);
}

TEST_F(MemEngine, DeletingAFreeSlotAgainIsRefused)
{
    e.IsamCreateFileBlock("/d/T", 32, 0, {});
    IsamFileBlock* fb = open("/d/T");
    const Bytes r = record("X", 32);
    int32_t n = 0;
    for (int i = 0; i < 3; ++i)
        e.IsamAddRec(fb, n, r.data());
    // Freed slots are chained last-in first-out: after deleting 1 and then 3, the chain is 3 -> 1.
    e.IsamDeleteRec(fb, 1);
    e.IsamDeleteRec(fb, 3);
    ASSERT_TRUE(e.IsamSuccess);
    // Slots that are already free, a slot past the highest (4) and slot 0 are each refused with
    // 10135, and the free count stays at 2.
    e.IsamDeleteRec(fb, 1);
    EXPECT_EQ(e.IsamErrorNr, 10135);
    e.IsamDeleteRec(fb, 3);
    EXPECT_EQ(e.IsamErrorNr, 10135);
    e.IsamDeleteRec(fb, 4);
    EXPECT_EQ(e.IsamErrorNr, 10135);
    e.IsamDeleteRec(fb, 0);
    EXPECT_EQ(e.IsamErrorNr, 10135);
    EXPECT_EQ(e.IsamFreeRecs(fb), 2);
    // Each freed slot is handed out once.
    int32_t a = 0, b = 0, c = 0;
    e.IsamAddRec(fb, a, r.data());
    e.IsamAddRec(fb, b, r.data());
    e.IsamAddRec(fb, c, r.data());
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 4);
    e.IsamCloseFileBlock(fb);
    EXPECT_TRUE(e.IsamSuccess);
}

TEST_F(MemEngine, ADamagedFreeChainIsReportedNotFollowed)
{
    // Slot 2 is the only free slot. Its link is set to 0, to itself, to 7 past the last slot 3,
    // and to -3; the add refuses each of them.
    for (int32_t link : {0, 2, 7, -3}) {
        DatFixture d;
        d.slots = {record("A", 32), freeSlot(link), record("C", 32)};
        d.freeHead = 2;
        d.freeCount = 1;
        fs.files.clear();
        fs.put("/d/F.DAT", d.bytes());
        IsamFileBlock* fb = open("/d/F");
        ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
        const Bytes r = record("N", 32);
        int32_t n = -9;
        e.IsamAddRec(fb, n, r.data());
        // The add stops before writing anything: the output stays -9 and the file keeps its header
        // plus three slots.
        EXPECT_EQ(e.IsamErrorNr, 10170) << link;
        EXPECT_EQ(n, -9);
        EXPECT_EQ(fs.get("/d/F.DAT").size(), 4u * 32u) << link;
        e.IsamCloseFileBlock(fb);
    }
}

TEST_F(MemEngine, AFailedRecordWriteUndoesTheAllocation)
{
    e.IsamCreateFileBlock("/d/T", 32, 0, {});
    IsamFileBlock* fb = open("/d/T");
    const Bytes r = record("X", 32);
    int32_t n = 0;
    e.IsamAddRec(fb, n, r.data());
    e.IsamAddRec(fb, n, r.data());
    e.IsamDeleteRec(fb, 1);
    ASSERT_TRUE(e.IsamSuccess);
    for (int errno_ : {ENOSPC, 0}) {
        // 0: a short write instead of a failed one
        if (errno_)
            fs.failWriteNr = fs.writes + 1;
        else
            fs.shortWriteNr = fs.writes + 1;
        int32_t got = -1;
        e.IsamAddRec(fb, got, r.data());
        EXPECT_FALSE(e.IsamSuccess);
        EXPECT_EQ(got, -1);
        // The allocation is rolled back: slot 1 stays free and the file stays at header plus two
        // slots.
        EXPECT_EQ(e.IsamFreeRecs(fb), 1);
        EXPECT_EQ(e.IsamFileLen(fb), 3);
    }
    int32_t a = 0, b = 0;
    // After both failures the chain still gives slot 1, and then the file grows to slot 3.
    e.IsamAddRec(fb, a, r.data());
    EXPECT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    e.IsamAddRec(fb, b, r.data());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    e.IsamCloseFileBlock(fb);
    EXPECT_TRUE(e.IsamSuccess);
}

TEST_F(MemEngine, ALegacyNetworkDialogFileIsAnEmptyLogAndIsDeleted)
{
    fs.put("/d/K.DAT", smallTable().bytes());
    fs.put("/d/K.IX", ixBytes({smallKey()}));
    // Marker 2000 and six station slots of one byte (one key): a network dialog file.
    fs.put("/d/K.DIA", hex({0, 0xD0, 0x07, 0, 0, 0, 0, 0, 0}));
    const Bytes ixBefore = fs.get("/d/K.IX");
    IsamFileBlock* fb = open("/d/K");
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    // The open deletes the dialog file; the checks after close show that index and data were left
    // unchanged.
    EXPECT_FALSE(fs.has("/d/K.DIA"));
    e.IsamCloseFileBlock(fb);
    EXPECT_EQ(fs.get("/d/K.IX"), ixBefore);
    EXPECT_EQ(fs.get("/d/K.DAT"), smallTable().bytes());
}

TEST_F(MemEngine, AnEmptySaveLogReplaysNothingAndStaysOneByte)
{
    fs.put("/d/K.DAT", smallTable().bytes());
    fs.put("/d/K.IX", ixBytes({smallKey()}));
    fs.put("/d/K.DIA", hex({0}));
    // Save mode keeps the one-byte log. With nothing after the leading byte there is nothing to
    // replay, and the log is still one byte after close.
    IsamFileBlock* fb = open("/d/K", false, true);
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    EXPECT_EQ(fs.get("/d/K.DIA"), hex({0}));
    e.IsamCloseFileBlock(fb);
    EXPECT_EQ(fs.get("/d/K.DIA"), hex({0}));
    // A read-only open of a fileblock with a save log to replay is refused.
    fs.put("/d/K.DIA", hex({0, 7, 0}));
    EXPECT_EQ(open("/d/K", true), nullptr);
    EXPECT_EQ(e.IsamErrorNr, 10440);
    EXPECT_EQ(fs.get("/d/K.DIA"), hex({0, 7, 0}));
}

TEST_F(MemEngine, SaveLogReplayStopsAtAnUnknownTagAfterTheFirstPage)
{
    fs.put("/d/K.DAT", smallTable().bytes());
    IxKey k = smallKey();
    fs.put("/d/K.IX", ixBytes({k}));
    // The old image of page 1 had seven items.
    IxPage old{0, {}};
    for (int i = 0; i < 7; ++i)
        old.items.push_back({i + 1, 0, std::string("K") + char('A' + i)});
    Bytes log{0};
    // The log holds one page entry with the old seven-item image of page 1, then tag 9999, which
    // replay does not know, then filler.
    logPage(log, 1, 8, 1, old);
    le16(log, log.size(), 9999);
    log.resize(log.size() + 40, 0x5A);
    fs.put("/d/K.DIA", log);

    // Replay writes the page image, reaches the unknown tag and fails the open with 10180.
    EXPECT_EQ(open("/d/K"), nullptr);
    EXPECT_EQ(e.IsamErrorNr, 10180);
    IxKey restored = k;
    restored.pages[1] = old;
    Bytes want = ixBytes({restored});
    Bytes ix = fs.get("/d/K.IX");
    ASSERT_EQ(ix.size(), want.size());
    // The page's used part is the old image; the log stays for the next attempt.
    EXPECT_TRUE(std::equal(want.begin() + 1060, want.begin() + 1060 + 6 + 7 * 17, ix.begin() + 1060));
    EXPECT_EQ(fs.get("/d/K.DIA").size(), log.size());
    EXPECT_TRUE(e.openFileBlocks().empty());
    EXPECT_EQ(fs.openCount(), 0u);
}

TEST_F(MemEngine, AnInterruptedSaveLogIsReplayedUpToTheLastWholeEntry)
{
    DatFixture d = smallTable();
    fs.put("/d/K.DAT", d.bytes());
    IxKey k = smallKey();
    fs.put("/d/K.IX", ixBytes({k}));
    // The data header before the operation: slots 1..5 with 4 -> 2 free; the operation took slot 4 (link 2)
    // and wrote over its first bytes.
    Bytes dat = fs.get("/d/K.DAT");
    le32(dat, 0, 2);
    le32(dat, 4, 1);
    le32(dat, 4 * 32, 0);
    fs.put("/d/K.DAT", dat);
    // The logged header image is the one before the operation: free head 4, two free slots,
    // highest slot 5 and record length 32, as in smallTable.
    Bytes image;
    le32(image, 0, 4);
    le32(image, 4, 2);
    le32(image, 8, 5);
    le32(image, 12, 32);
    le32(image, 16, 1);
    image.resize(28, 0);
    Bytes log{0};
    // The header entry also carries 2, the link that slot 4 held before the operation overwrote
    // it.
    logHeader(log, 0, image, 2);
    Bytes partial;
    logPage(partial, 1, 8, 1, IxPage{0, {{9, 0, "ZZ"}}});
    log.insert(log.end(), partial.begin(), partial.begin() + 10); // cut inside the page entry
    fs.put("/d/K.DIA", log);

    // Replay applies the whole header entry, ignores the cut page entry and truncates the log to
    // its leading byte.
    IsamFileBlock* fb = open("/d/K", false, true);
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    EXPECT_EQ(fs.get("/d/K.DIA"), hex({0}));
    EXPECT_EQ(e.IsamFreeRecs(fb), 2);
    const Bytes r = record("NEW", 32);
    int32_t a = 0, b = 0;
    e.IsamAddRec(fb, a, r.data());
    e.IsamAddRec(fb, b, r.data());
    // The restored chain again hands out 4 and then 2.
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 2);
    // Each completed add in save mode leaves the log at one byte.
    EXPECT_EQ(fs.get("/d/K.DIA"), hex({0}));
    e.IsamCloseFileBlock(fb);
    EXPECT_TRUE(e.IsamSuccess);
    // The partial page entry was never applied, so the index is unchanged.
    EXPECT_EQ(fs.get("/d/K.IX"), ixBytes({k}));
}

TEST_F(MemEngine, SaveLogEntriesThatDoNotFitTheFileblockAreRefused)
{
    struct Case
    {
        const char* what;
        std::function<void(Bytes&)> entry;
    };
    // Builds a 28-byte header image from five leading words; each case below changes one of them
    // so that it no longer fits the small table.
    auto header = [](int32_t fh, int32_t fc, int32_t hs, int32_t rl, int32_t fifth) {
        Bytes im;
        le32(im, 0, fh);
        le32(im, 4, fc);
        le32(im, 8, hs);
        le32(im, 12, rl);
        le32(im, 16, fifth);
        im.resize(28, 0);
        return im;
    };
    // Each case is a single log entry that disagrees with the fileblock; replay must refuse it
    // before changing either file.
    const std::vector<Case> cases = {
        {"page of key 2",
         [](Bytes& l) {
             logPage(l, 2, 8, 1, IxPage{0, {{1, 0, "A"}}});
         }},
        {"page number beyond the file",
         [](Bytes& l) {
             logPage(l, 1, 8, 5, IxPage{0, {{1, 0, "A"}}});
         }},
        {"key longer than the key",
         [](Bytes& l) {
             logPage(l, 1, 8, 1, IxPage{0, {{1, 0, "ABCDEFGHI"}}});
         }},
        {"link beyond the file",
         [](Bytes& l) {
             logPage(l, 1, 8, 1, IxPage{0, {{1, 7, "A"}}});
         }},
        {"data header with two keys", [&](Bytes& l) { logHeader(l, 0, header(-1, 0, 5, 32, 2), -2); }},
        {"data header with another record length", [&](Bytes& l) { logHeader(l, 0, header(-1, 0, 5, 40, 1), -2); }},
        {"data header beyond the file", [&](Bytes& l) { logHeader(l, 0, header(-1, 0, 50, 32, 1), -2); }},
        {"free count above highest", [&](Bytes& l) { logHeader(l, 0, header(-1, 9, 5, 32, 1), -2); }},
        {"link without a free head", [&](Bytes& l) { logHeader(l, 0, header(-1, 0, 5, 32, 1), 3); }},
        {"key header of key 3", [&](Bytes& l) { logHeader(l, 3, header(-1, 0, 1, 1060, 1), -2); }},
        {"key root beyond", [&](Bytes& l) { logHeader(l, 1, header(-1, 0, 1, 62 * 17 + 6, 4), -2); }},
    };
    for (const auto& c : cases) {
        fs.files.clear();
        fs.put("/d/K.DAT", smallTable().bytes());
        fs.put("/d/K.IX", ixBytes({smallKey()}));
        Bytes log{0};
        c.entry(log);
        fs.put("/d/K.DIA", log);
        // Refusal must leave both files byte-identical and no file open.
        EXPECT_EQ(open("/d/K", false, true), nullptr) << c.what;
        EXPECT_EQ(e.IsamErrorNr, 10180) << c.what;
        EXPECT_EQ(fs.get("/d/K.DAT"), smallTable().bytes()) << c.what;
        EXPECT_EQ(fs.get("/d/K.IX"), ixBytes({smallKey()})) << c.what;
        EXPECT_EQ(fs.openCount(), 0u) << c.what;
    }
}

TEST_F(MemEngine, ASaveModeAddThatFailsIsUndoneFromTheLog)
{
    fs.put("/d/K.DAT", smallTable().bytes());
    fs.put("/d/K.IX", ixBytes({smallKey()}));
    IsamFileBlock* fb = open("/d/K", false, true);
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    const Bytes before = fs.get("/d/K.DAT");
    const Bytes r = record("NEW", 32);
    // Log entry, then the record: the second write fails.
    fs.failWriteNr = fs.writes + 2;
    int32_t n = -1;
    e.IsamAddRec(fb, n, r.data());
    // The failed add is undone from its own log entry: error 10001 of class 3, no slot number
    // returned, the data file as before and the log emptied to one byte.
    EXPECT_EQ(e.IsamErrorNr, 10001);
    EXPECT_EQ(e.IsamErrorClass(), 3);
    EXPECT_EQ(n, -1);
    EXPECT_EQ(fs.get("/d/K.DAT"), before);
    EXPECT_EQ(fs.get("/d/K.DIA"), hex({0}));
    EXPECT_EQ(e.IsamFreeRecs(fb), 2);
    // The chain still hands out 4 and 2.
    int32_t a = 0, b = 0;
    e.IsamAddRec(fb, a, r.data());
    e.IsamAddRec(fb, b, r.data());
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 2);
    // Deleting 4 makes it the chain head again, so at close the first two header words read 4 and
    // 1.
    e.IsamDeleteRec(fb, 4);
    EXPECT_TRUE(e.IsamSuccess);
    EXPECT_EQ(fs.get("/d/K.DIA"), hex({0}));
    e.IsamCloseFileBlock(fb);
    EXPECT_TRUE(e.IsamSuccess);
    Bytes dat = fs.get("/d/K.DAT");
    EXPECT_EQ(rd32(dat, 0), 4);
    EXPECT_EQ(rd32(dat, 4), 1);
}

TEST_F(MemEngine, PagesOfATwoLevelTreePassThroughEightBuffers)
{
    // The pool is rebuilt with 8 buffers so that the nine changed pages cannot all stay resident
    // at once.
    e.reset();
    ASSERT_EQ(e.IsamInitEngine(0, 8), 8);
    // Root page 1 with one separator; leaves 2 and 3 with 31 items each; page 4 is free.
    IxKey k;
    k.keyLength = 5;
    k.rootPage = 1;
    k.keyCount = 63;
    IxPage left, right;
    for (int i = 0; i < 31; ++i) {
        left.items.push_back({i + 1, 0, "K" + std::to_string(100 + i)});
        right.items.push_back({i + 33, 0, "K" + std::to_string(200 + i)});
    }
    k.pages[1] = IxPage{2, {{32, 3, "K150"}}};
    k.pages[2] = left;
    k.pages[3] = right;
    // Page 4 is the highest page and the only free one; its link of -1 ends the chain.
    k.highestSlot = 4;
    k.freeHead = 4;
    k.freeCount = 1;
    k.freeLinks[4] = -1;
    // Three keys share the tree shape but differ in key length, which gives three index records of
    // different sizes.
    IxKey k2 = k, k3 = k;
    k2.keyLength = 7;
    k3.keyLength = 9;
    DatFixture d;
    d.nrOfKeys = 3;
    for (int i = 0; i < 63; ++i)
        d.slots.push_back(record("R", 32));
    fs.put("/d/T.DAT", d.bytes());
    fs.put("/d/T.IX", ixBytes({k, k2, k3}));
    IsamFileBlock* fb = open("/d/T");
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;

    // Change every page of three keys (nine pages) through 8 buffers; each eviction writes the changed page first.
    for (int round = 0; round < 3; ++round)
        for (int key = 1; key <= 3; ++key)
            for (int32_t pg = 1; pg <= 3; ++pg) {
                PageBuffer* p = e.IsamGetPage(fb, pg, key);
                ASSERT_NE(p, nullptr) << e.IsamErrorNr;
                // Each pass adds 1000 to the first item's reference. Three rounds give 3000, which
                // the final file must show on every page, so a change lost on eviction would show
                // up in the comparison.
                p->Page.Items[0].Ref += 1000;
                e.IsamPageChanged(p);
            }
    // A new page comes from the free chain, a freed page goes back onto it.
    int32_t nr = 0;
    // The new page comes from the free chain as page 4; freeing it puts it back, so the header's
    // chain is as before.
    PageBuffer* np = e.IsamNewPage(fb, 1, nr);
    ASSERT_NE(np, nullptr);
    EXPECT_EQ(nr, 4);
    np->Page.Count = 0;
    np->Page.Left = 0;
    e.IsamFreePage(np);
    EXPECT_TRUE(e.IsamSuccess);
    e.IsamCloseFileBlock(fb);
    ASSERT_TRUE(e.IsamSuccess);

    IxKey w1 = k, w2 = k2, w3 = k3;
    for (IxKey* w : {&w1, &w2, &w3})
        for (int32_t pg = 1; pg <= 3; ++pg)
            w->pages[pg].items[0].ref += 3000;
    Bytes want = ixBytes({w1, w2, w3});
    Bytes got = fs.get("/d/T.IX");
    ASSERT_EQ(got.size(), want.size());
    // The freed page's link and the header with its free chain are back as they were.
    EXPECT_EQ(got, want);
}

TEST_F(MemEngine, DamagedPagesMakeTheIndexDefective)
{
    struct Case
    {
        const char* what;
        std::function<void(IxKey&)> damage;
    };
    // Each case corrupts page 1 of key 1 in a way the page reader must catch.
    const std::vector<Case> cases = {
        {"count above 62",
         [](IxKey& k) {
             k.pages[1].items.resize(62, IxItem{1, 0, "X"});
         }},
        {"key length byte above the key length", [](IxKey& k) { k.pages[1].items[0].key = "ABCDEFGHIJ"; }},
        {"left page beyond the highest page", [](IxKey& k) { k.pages[1].left = 9; }},
        {"right page negative",
         [](IxKey& k) {
             k.pages[1].left = 1;
             for (auto& it : k.pages[1].items)
                 it.right = -1;
         }},
        {"leaf item under an inner page", [](IxKey& k) { k.pages[1].left = 1; }},
    };
    for (const auto& c : cases) {
        IxKey k = smallKey();
        c.damage(k);
        fs.files.clear();
        fs.put("/d/P.DAT", smallTable().bytes());
        Bytes ix = ixBytes({k});
        // Page 1 of key 1 starts at offset 1060, right after the header record; its count word is
        // set there.
        if (k.pages[1].items.size() == 62) le16(ix, 1060, 63); // one more than a page holds
        fs.put("/d/P.IX", ix);
        // The open succeeds because the damage lies in page 1, and it surfaces on the first
        // IsamGetPage.
        IsamFileBlock* fb = open("/d/P", true);
        ASSERT_TRUE(e.IsamSuccess) << c.what << " " << e.IsamErrorNr;
        EXPECT_EQ(e.IsamGetPage(fb, 1, 1), nullptr) << c.what;
        EXPECT_EQ(e.IsamErrorNr, 10010) << c.what;
        e.IsamResetError();
        // Page 2 lies past the only page and is also refused with 10010; page 0 yields null as
        // well.
        EXPECT_EQ(e.IsamGetPage(fb, 2, 1), nullptr) << c.what;
        EXPECT_EQ(e.IsamErrorNr, 10010) << c.what;
        EXPECT_EQ(e.IsamGetPage(fb, 0, 1), nullptr) << c.what;
        e.IsamCloseFileBlock(fb);
        EXPECT_TRUE(e.IsamSuccess);
    }
}
