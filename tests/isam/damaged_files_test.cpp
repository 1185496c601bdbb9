// Mutated engine files from a fixed seed: every one is either read as it stands or refused with a clear error,
// never with a crash, a read past a buffer or an endless loop (the test program runs under AddressSanitizer).

#include "isam/engine.h"
#include "isam_fixture.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace tavrel::isam;
using namespace isamtest;

namespace {

struct Originals
{
    Bytes dat, ix, dia;
};

// Builds the set that every round starts from. The data file has 12 slots of 40 bytes and two
// keys. Slots 5 and 9 are freed into the chain 5 → 9 → end, which freeCount 2 matches.
Originals originals()
{
    DatFixture d;
    d.recLen = 40;
    d.nrOfKeys = 2;
    for (int i = 0; i < 12; ++i)
        d.slots.push_back(record("REC" + std::to_string(i), 40));
    d.slots[4] = freeSlot(9);
    d.slots[8] = freeSlot(-1);
    d.freeHead = 5;
    d.freeCount = 2;

    IxKey k1;
    k1.keyLength = 6;
    k1.rootPage = 1;
    k1.keyCount = 8;
    // Key 1 spans three pages, with page 1 as root. Its eight entries name records 1, 2, 3, 4, 6,
    // 7, 8 and 10, which matches keyCount 8 and leaves out the freed slots 5 and 9.
    k1.pages[1] = IxPage{2, {{4, 3, "M"}}};
    k1.pages[2] = IxPage{0, {{1, 0, "A"}, {2, 0, "B"}, {3, 0, "C"}}};
    k1.pages[3] = IxPage{0, {{6, 0, "N"}, {7, 0, "O"}, {8, 0, "P"}, {10, 0, "Q"}}};
    // Page slot 4 lies past the three used pages and is the key's only free page, so its free list
    // is just 4 → end.
    k1.highestSlot = 4;
    k1.freeHead = 4;
    k1.freeCount = 1;
    k1.freeLinks[4] = -1;
    // Key 2 allows duplicates, and its single leaf holds the same value for records 1 and 2.
    IxKey k2;
    k2.keyLength = 3;
    k2.dup = true;
    k2.rootPage = 1;
    k2.keyCount = 2;
    k2.pages[1] = IxPage{0, {{1, 0, "X"}, {2, 0, "X"}}};

    Originals o;
    o.dat = d.bytes();
    o.ix = ixBytes({k1, k2});
    o.dia = Bytes{0};
    // The image's five 32-bit fields carry the same numbers as the data fixture's freeHead,
    // freeCount, slot count, record length and key count, and the rest is zero-padded to 28 bytes.
    Bytes image;
    le32(image, 0, 5);
    le32(image, 4, 2);
    le32(image, 8, 12);
    le32(image, 12, 40);
    le32(image, 16, 2);
    image.resize(28, 0);
    logHeader(o.dia, 0, image, 9);
    logPage(o.dia, 1, 6, 2, IxPage{0, {{1, 0, "A"}, {2, 0, "B"}}});
    return o;
}

// Damages one byte image in place. One draw in ten, and always when the image is empty, resizes it
// to a random length of up to 64 bytes past the old end, filling any growth with 0x41. Otherwise 1
// to 8 bytes are overwritten: odd-numbered writes take a value from the table and even ones a
// random byte.
void mutate(Bytes& b, std::mt19937& rng)
{
    std::uniform_int_distribution<int> kind(0, 9);
    const int k = kind(rng);
    if (b.empty() || k == 9) {
        b.resize(std::uniform_int_distribution<size_t>(0, b.size() + 64)(rng), 0x41);
        return;
    }
    const uint8_t special[] = {0x00, 0xFF, 0x7F, 0x80, 0x01, 0x3E, 0x3F, 0xE8, 0x03, 0xD0, 0x07};
    const int n = std::uniform_int_distribution<int>(1, 8)(rng);
    for (int i = 0; i < n; ++i) {
        // b is never empty here, so size()-1 cannot wrap. For kinds 0 to 4 the position is then
        // redrawn within bytes 0..40.
        size_t at = std::uniform_int_distribution<size_t>(0, b.size() - 1)(rng);
        // Most mutations hit the headers, where the counts and links are.
        if (k < 5) at = std::uniform_int_distribution<size_t>(0, std::min<size_t>(b.size() - 1, 40))(rng);
        b[at] = (i & 1) ? special[std::uniform_int_distribution<size_t>(0, sizeof special - 1)(rng)] : uint8_t(rng());
    }
}

} // namespace

TEST(IsamDamagedFiles, TenThousandMutatedFilesAreReadOrRefusedCleanly)
{
    const Originals o = originals();
    MemFileSystem fs;
    CountingClock clock;
    FixedRandom rnd;
    IsamEngine e(fs, clock, rnd);
    // IsamInitEngine returns the handle count it was given, 8 here.
    ASSERT_EQ(e.IsamInitEngine(0, 8), 8);

    // The unmutated files open and read.
    fs.put("/d/F.DAT", o.dat);
    fs.put("/d/F.IX", o.ix);
    fs.put("/d/F.DIA", o.dia);
    IsamFileBlock* fb = nullptr;
    e.IsamOpenFileBlock(fb, "/d/F", false, false, true, false, false);
    ASSERT_TRUE(e.IsamSuccess) << e.IsamErrorNr;
    e.IsamCloseFileBlock(fb);
    ASSERT_TRUE(e.IsamSuccess);

    // Every refused open and every later failed call must give a number from these sets; any other
    // number fails the test and names the round.
    const std::set<int32_t> openErrors = {10010, 10060, 10070, 10120, 10121, 10122, 10180, 10215, 10440};
    const std::set<int32_t> useErrors = {10010, 10070, 10135, 10170, 10001, 10002};
    std::map<int32_t, int> seen;
    // A fixed seed makes every round reproducible, so a round number in a failure message can be
    // replayed.
    std::mt19937 rng(20260412);
    int opened = 0;
    for (int round = 0; round < 10000; ++round) {
        Bytes dat = o.dat, ix = o.ix, dia = o.dia;
        // Rounds cycle through the three files. One round in four also damages a second file: the
        // .DIA when the .DAT came first, the .DAT otherwise.
        const int which = round % 3;
        mutate(which == 0 ? dat : which == 1 ? ix : dia, rng);
        if (rng() % 4 == 0) mutate(which == 0 ? dia : dat, rng);
        // Clearing drops whatever the previous round left, so each round sees exactly these three
        // images.
        fs.files.clear();
        fs.put("/d/F.DAT", dat);
        fs.put("/d/F.IX", ix);
        fs.put("/d/F.DIA", dia);
        // Every seventh round opens read-only and every second one sets the save flag, so the
        // combinations shift from round to round.
        const bool readOnly = round % 7 == 0;
        const bool save = round % 2 == 0;

        fb = nullptr;
        e.IsamOpenFileBlock(fb, "/d/F", readOnly, false, save, false, false);
        // A refused open must also leave no block behind and no file handle open.
        if (!e.IsamSuccess) {
            ASSERT_TRUE(openErrors.count(e.IsamErrorNr)) << "round " << round << " error " << e.IsamErrorNr;
            ASSERT_EQ(fb, nullptr);
            ASSERT_EQ(fs.openCount(), 0u) << round;
            ++seen[e.IsamErrorNr];
            continue;
        }
        ++opened;
        const int32_t recLen = e.IsamDatRecordSize(fb);
        const int32_t len = e.IsamFileLen(fb);
        Bytes buf(static_cast<size_t>(recLen), 0);
        // Record numbers run from 1 to below IsamFileLen. Any read may fail, but only with a
        // listed number.
        for (int32_t r = 1; r < len; ++r) {
            e.IsamGetRec(fb, r, buf.data(), false);
            if (!e.IsamSuccess) {
                ASSERT_TRUE(useErrors.count(e.IsamErrorNr)) << round << " " << e.IsamErrorNr;
            }
        }
        // For each key the walk goes one page past MaxPages, so the reads include pages beyond
        // that bound.
        for (int key = 1; key <= fb->NrOfKeys; ++key)
            for (int32_t pg = 0; pg <= fb->MaxPages + 1; ++pg) {
                // Resetting first makes the success flag report this page's read alone, not an
                // earlier failure.
                e.IsamResetError();
                if (!e.IsamGetPage(fb, pg, key)) {
                    ASSERT_FALSE(e.IsamSuccess);
                    ASSERT_TRUE(useErrors.count(e.IsamErrorNr)) << round << " " << e.IsamErrorNr;
                }
            }
        if (!readOnly) {
            // The add may fail and leave ref at 0, which the r > 0 test skips. Records 5 and 9 are
            // the free slots of the original data file.
            int32_t ref = 0;
            e.IsamAddRec(fb, ref, buf.data());
            if (!e.IsamSuccess) {
                ASSERT_TRUE(useErrors.count(e.IsamErrorNr)) << round << " " << e.IsamErrorNr;
            }
            for (int32_t r : {ref, 1, 5, 9})
                if (r > 0) {
                    e.IsamDeleteRec(fb, r);
                    if (!e.IsamSuccess) {
                        ASSERT_TRUE(useErrors.count(e.IsamErrorNr)) << round << " " << e.IsamErrorNr;
                    }
                }
        }
        // Close must succeed after whatever the round did and release every handle.
        e.IsamCloseFileBlock(fb);
        ASSERT_TRUE(e.IsamSuccess) << round << " " << e.IsamErrorNr;
        ASSERT_EQ(fs.openCount(), 0u) << round;
    }
    // The mutations reach both outcomes and several refusals.
    EXPECT_GT(opened, 1000);
    EXPECT_GE(seen.size(), 5u);
    EXPECT_GT(seen[10180], 100);
    EXPECT_GT(seen[10215], 100);
}
