// Memory mode: the data and index file are read from copies taken when the mode begins; every write is refused
// with 10065, since a write into a copy would never reach the files.
#include "isam/driver.h"
#include "isam/engine.h"
#include "isam_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace tavrel::isam;
using namespace isamtest;

namespace {

// Creates fileblock /d/M with 24-byte records and one key defined as {5, false}, stores R1 to R3
// under keys K1 to K3 and closes it, so each test opens files that already exist on the in-memory
// file system.
struct Memory : ::testing::Test
{
    MemFileSystem fs;
    CountingClock clock;
    FixedRandom rnd;
    IsamEngine e{fs, clock, rnd};
    IsamFileBlock* fb = nullptr;

    void SetUp() override
    {
        ASSERT_EQ(e.IsamInitEngine(0, 8), 8);
        e.IsamCreateFileBlock("/d/M", 24, 1, {{5, false}});
        ASSERT_TRUE(e.IsamSuccess);
        e.IsamOpenFileBlock(fb, "/d/M", false, false, false, false, false);
        for (int i = 1; i <= 3; ++i) {
            // IsamAddRec writes the new record number into ref, and the key then points to it; the
            // records get numbers 1 to 3, as the later find of K3 shows.
            int32_t ref = 0;
            const Bytes r = record("R" + std::to_string(i), 24);
            e.IsamAddRec(fb, ref, r.data());
            e.IsamAddKey(fb, 1, ref, "K" + std::to_string(i));
        }
        e.IsamCloseFileBlock(fb);
        ASSERT_TRUE(e.IsamSuccess);
    }
};

TEST_F(Memory, EveryWriteOnAFileblockHeldInMemoryIsRefusedAndTheFilesStayAsTheyWere)
{
    // Both files are copied before the open so they can be compared byte for byte after the close.
    const Bytes dat = fs.get("/d/M.DAT"), ix = fs.get("/d/M.IX");
    // Only the last flag differs from the open in SetUp; with it set, the fileblock is held in
    // memory.
    e.IsamOpenFileBlock(fb, "/d/M", false, false, false, false, true);
    ASSERT_TRUE(e.IsamSuccess);
    const Bytes r = record("NEU", 24);
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"add record",
         [&] {
             int32_t ref = 0;
             e.IsamAddRec(fb, ref, r.data());
         }},
        {"put record", [&] { e.IsamPutRec(fb, 2, r.data(), false); }},
        {"delete record", [&] { e.IsamDeleteRec(fb, 2); }},
        {"add key", [&] { e.IsamAddKey(fb, 1, 2, "K9"); }},
        {"delete key",
         [&] {
             int32_t ref = 2;
             e.IsamDeleteKey(fb, 1, ref, "K2");
         }},
        {"delete all keys", [&] { e.IsamDeleteAllKeys(fb, 1); }},
        {"add variable record",
         [&] {
             int32_t ref = 0;
             e.AddVariableRec(fb, ref, r.data(), 20);
         }},
        {"delete variable record", [&] { e.DeleteVariableRec(fb, 3); }},
    };
    // Each write is checked alone, so every one of them must be refused on its own, not merely
    // after an earlier failure.
    for (const auto& [name, write] : writes) {
        write();
        EXPECT_FALSE(e.IsamSuccess) << name;
        EXPECT_EQ(e.IsamErrorNr, 10065) << name;
    }
    // Reads go on from the copies.
    Bytes got(24, 0);
    // Record 2 unchanged, K3 still at 3 and three used records show that none of the refused
    // writes touched the copies either.
    e.IsamGetRec(fb, 2, got.data(), false);
    EXPECT_TRUE(e.IsamSuccess);
    EXPECT_EQ(got, record("R2", 24));
    int32_t ref = 0;
    e.IsamFindKey(fb, 1, ref, "K3");
    EXPECT_TRUE(e.IsamSuccess);
    EXPECT_EQ(ref, 3);
    EXPECT_EQ(e.IsamUsedRecs(fb), 3);
    // Flush and close are not refused, and the file comparison afterwards shows they wrote nothing
    // back.
    e.IsamFlushFileBlock(fb);
    EXPECT_TRUE(e.IsamSuccess);
    e.IsamCloseFileBlock(fb);
    EXPECT_TRUE(e.IsamSuccess);
    EXPECT_EQ(fs.get("/d/M.DAT"), dat);
    EXPECT_EQ(fs.get("/d/M.IX"), ix);
}

TEST_F(Memory, ReadsSeeTheFilesAsTheyWereWhenTheCopiesWereTaken)
{
    e.IsamOpenFileBlock(fb, "/d/M", false, false, false, false, false);
    ASSERT_TRUE(e.IsamSuccess);
    // Only the data file is copied here; the fileblock itself was opened normally.
    e.IsamFileToMemory(fb->DatF);
    ASSERT_TRUE(e.IsamSuccess);
    // The file changes underneath (the record of slot 1 is overwritten); the copy does not.
    Bytes raw = fs.get("/d/M.DAT");
    // Slot 1 starts one record length into the file, at byte 24, and its byte 4 is the one read
    // back later as got[4].
    raw[24 + 4] = 'X';
    *fs.files["/d/M.DAT"] = raw;
    Bytes got(24, 0);
    e.IsamGetRec(fb, 1, got.data(), false);
    EXPECT_EQ(got, record("R1", 24));
    int32_t size = 0;
    e.IsamFileSize(fb->DatF, size);
    // The copy holds four 24-byte slots: slot 0 and the three records.
    EXPECT_EQ(size, 4 * 24);
    // Reading past the copy's end is a short read, as in the file.
    e.IsamGetRec(fb, 4, got.data(), false);
    // Record 4 would begin at byte 96, which is the end of the copy.
    EXPECT_EQ(e.IsamErrorNr, 10070);
    // Given up, the file is read again.
    e.IsamFileFromMemory(fb->DatF);
    e.IsamGetRec(fb, 1, got.data(), false);
    EXPECT_EQ(got[4], 'X');
    e.IsamCloseFileBlock(fb);
}

// ---- The driver's switch

std::string keyOf(const uint8_t* rec, uint16_t)
{
    return std::string(reinterpret_cast<const char*>(rec + 4), 5);
}

struct MemoryDriver : ::testing::Test
{
    MemFileSystem fs;
    CountingClock clock;
    FixedRandom rnd;
    IsamEngine e{fs, clock, rnd};
    IsamShell sh{e};
    std::unique_ptr<IFDriver> d;
    int questions = 0;

    void SetUp() override
    {
        sh.ProgramPath = "/d/";
        // Every yes/no question is counted and answered yes, so a test can check that none was
        // asked.
        sh.SetYesNoRequest([this](const std::string&, IFDUserMsgType) {
            ++questions;
            return true;
        });
        sh.IFDInitIsam(2, 16, 32);
        ASSERT_TRUE(sh.IsamInitialized());
        d = std::make_unique<IFDriver>(sh);
        ASSERT_TRUE(d->InitEMS("Mem", "MEM", false, false, false, true, 24, 1, 24, keyOf, 32));
        d->IFDDefineKey(1, 5, false);
    }
    void put(const std::string& k)
    {
        // Zeroing the whole buffer first leaves every byte outside the key the same for each
        // record; the key goes to offset 4, where keyOf reads it.
        std::fill(d->WorkBuffer.begin(), d->WorkBuffer.end(), 0);
        std::memcpy(d->WorkBuffer.data() + 4, k.data(), k.size());
        d->IFDAddRec();
    }
};

TEST_F(MemoryDriver, AWriteInMemoryModeIsRefusedAtOnceAndWorksAgainAfterTheSwitchBack)
{
    put("AAAAA");
    ASSERT_EQ(sh.IFDErrorClass, 0);
    // The result is false because network mode was not on; the network-mode test shows it true
    // when network mode is handed back.
    EXPECT_FALSE(d->WechselZuMem());
    EXPECT_TRUE(d->MitMem);
    // Delays and questions from earlier calls are dropped, so the checks below see only the
    // refused write.
    clock.delays.clear();
    questions = 0;
    put("BBBBB");
    EXPECT_EQ(sh.IFDErrorClass, 2);
    ASSERT_EQ(sh.ActiveDebugStack->NrOfErrorsPending(), 1);
    EXPECT_EQ(sh.ActiveDebugStack->ErrorStack[0].Error, 10065);
    EXPECT_TRUE(clock.delays.empty()) << "no waiting for a refusal that lasts";
    EXPECT_EQ(questions, 0);
    // Reads work in memory mode and see what was written before the switch.
    d->IFDFirstRec(1);
    EXPECT_EQ(sh.IFDErrorClass, 0);
    EXPECT_EQ(keyOf(d->WorkBuffer.data(), 1), "AAAAA");
    EXPECT_EQ(d->IFDUsedRecs(), 1);

    d->WechselZuFile(false, true);
    EXPECT_FALSE(d->MitMem);
    put("BBBBB");
    EXPECT_EQ(sh.IFDErrorClass, 0);
    // The write after the switch back lands, giving two records.
    EXPECT_EQ(d->IFDUsedRecs(), 2);
}

TEST_F(MemoryDriver, TheNetworkModeIsHandedBackOnlyByTheFirstSwitch)
{
    d->Net = true; // the files are closed: nothing is opened by the switch
    EXPECT_TRUE(d->WechselZuMem());
    EXPECT_FALSE(d->Net);
    // A second switch while already in memory mode returns false: only the first switch handed the
    // network mode back.
    EXPECT_FALSE(d->WechselZuMem());
    EXPECT_TRUE(d->MitMem);
    d->WechselZuFile(true, false);
    EXPECT_TRUE(d->Net);
    EXPECT_FALSE(d->MitMem);
    d->WechselZuFile(false, false); // not in memory mode: nothing changes
    EXPECT_TRUE(d->Net);
}

TEST_F(MemoryDriver, FilesOpenedInMemoryModeAreReadFromCopiesToo)
{
    put("AAAAA");
    // Closing first means the files are opened only after the switch, while memory mode is on.
    d->IFDCloseFile();
    d->WechselZuMem();
    EXPECT_EQ(d->IFDUsedRecs(), 1); // opens the files and takes the copies
    ASSERT_NE(d->FileBlockPtr, nullptr);
    EXPECT_TRUE(d->FileBlockPtr->DatF.mem);
    EXPECT_TRUE(d->FileBlockPtr->IndF.mem);
    put("BBBBB");
    EXPECT_EQ(sh.IFDErrorClass, 2);
    EXPECT_EQ(sh.ActiveDebugStack->ErrorStack[0].Error, 10065);
    d->WechselZuFile(false, false);
    // After the switch back, the data file is no longer marked as held in memory.
    EXPECT_FALSE(d->FileBlockPtr->DatF.mem);
}

} // namespace
