/*
 * Tests IsamEngine over an in-memory file system, a counting clock and a fixed random source. The
 * areas covered are start and stop, lock modes and the buffer limit, reset, the mapping from error
 * numbers to classes, and byte-range locking. IsamInitEngine must succeed before any other call; a
 * stopped engine refuses every operation with 10455. Range locks on a handle are counted in a
 * registry, so nested locks of the same range need only one file-system lock, and closing the file
 * drops whatever is still registered.
 */
#include "isam/engine.h"
#include "isam_fixture.h"

#include <gtest/gtest.h>

using namespace tavrel::isam;
using namespace isamtest;

namespace {
// Each test gets a fresh engine. The engine is declared last so that the file system, clock and
// random source it takes are already constructed.
struct EngineFixture : ::testing::Test
{
    MemFileSystem fs;
    CountingClock clock;
    FixedRandom rnd;
    IsamEngine e{fs, clock, rnd};
};
} // namespace

TEST_F(EngineFixture, StartsAndStops)
{
    // Lock mode 2 with only 7 buffers is refused and the engine stays stopped, so the call with
    // 160 below is a first start.
    EXPECT_EQ(e.IsamInitEngine(2, 7), 0);
    EXPECT_EQ(e.IsamErrorNr, 10451);
    EXPECT_FALSE(e.IsamEngineStarted());

    EXPECT_EQ(e.IsamInitEngine(2, 160), 160);
    EXPECT_TRUE(e.IsamSuccess);
    EXPECT_TRUE(e.IsamNetMode());
    EXPECT_EQ(e.bufferCount(), 160);
    // A second start while running returns 0 and leaves the 160 buffers in place.
    EXPECT_EQ(e.IsamInitEngine(2, 160), 0);
    EXPECT_EQ(e.IsamErrorNr, 10450);

    e.IsamExitEngine();
    EXPECT_TRUE(e.IsamSuccess);
    EXPECT_FALSE(e.IsamEngineStarted());
    EXPECT_EQ(e.bufferCount(), 0);
    e.IsamExitEngine();
    EXPECT_EQ(e.IsamErrorNr, 10455);
    // Any operation of a stopped engine fails with 10455.
    e.IsamCreateFileBlock("/d/T", 32, 0, {});
    EXPECT_EQ(e.IsamErrorNr, 10455);
    EXPECT_FALSE(fs.has("/d/T.DAT"));
}

TEST_F(EngineFixture, RefusesAnUnknownLockModeAndTooFewBuffers)
{
    // Mode 1 is refused; modes 0 and 2 start single-user and network mode.
    EXPECT_EQ(e.IsamInitEngine(1, 160), 0);
    EXPECT_EQ(e.IsamErrorNr, 10310);
    EXPECT_FALSE(e.IsamEngineStarted());
    // bufferLimit caps the pool. With a cap of 7 the start fails and allocates nothing; with a cap
    // of 8 it succeeds and returns 8, although 160 were asked for.
    e.bufferLimit = 7;
    EXPECT_EQ(e.IsamInitEngine(0, 160), 0);
    EXPECT_EQ(e.IsamErrorNr, 10000);
    EXPECT_FALSE(e.IsamEngineStarted());
    EXPECT_EQ(e.bufferCount(), 0);
    e.bufferLimit = 8;
    EXPECT_EQ(e.IsamInitEngine(0, 160), 8);
    EXPECT_TRUE(e.IsamSingleUser());
}

TEST_F(EngineFixture, ResetGivesAStoppedEngineWithoutState)
{
    e.IsamInitEngine(0, 16);
    e.IsamCreateFileBlock("/d/T", 32, 0, {});
    IsamFileBlock* fb = nullptr;
    e.IsamOpenFileBlock(fb, "/d/T", false, false, false, false, false);
    ASSERT_TRUE(e.IsamSuccess);
    // reset must close the open fileblock's files, so openCount drops to 0, and forget the
    // fileblock; a normal start works again afterwards.
    e.reset();
    EXPECT_FALSE(e.IsamEngineStarted());
    EXPECT_TRUE(e.openFileBlocks().empty());
    EXPECT_EQ(fs.openCount(), 0u);
    EXPECT_EQ(e.IsamInitEngine(0, 16), 16);
}

TEST(IsamErrorClass, ClassesOfTheEngineNumbers)
{
    struct Case
    {
        int32_t nr;
        int cls;
    };
    // Neighbouring numbers that fall into different classes, such as 10000, 10001 and 10010 or
    // 9900, 9901 and 9903, fix where the class boundaries lie.
    const Case cases[] = {{0, 0},     {9903, 1},  {10200, 1}, {10299, 1}, {10410, 1}, {9900, 2},  {10065, 2},
                          {10110, 2}, {10306, 2}, {10330, 2}, {10332, 2}, {10335, 2}, {10355, 2}, {10360, 2},
                          {10390, 2}, {10397, 2}, {10399, 2}, {10001, 3}, {10009, 3}, {10000, 4}, {10010, 4},
                          {10070, 4}, {10140, 4}, {10180, 4}, {10300, 4}, {9901, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(IsamErrorClassOf(c.nr), c.cls) << c.nr;
}

TEST_F(EngineFixture, LockRetriesFollowStepAndTotal)
{
    e.IsamInitEngine(2, 16);
    fs.put("/d/f", Bytes(10, 0));
    IsamFile f;
    e.IsamFileInit(f, "/d/f");
    e.IsamFileOpen(f, false, false, false);
    ASSERT_TRUE(e.IsamSuccess);
    // Every lock attempt now fails, so each case spends its whole retry budget.
    fs.lockFailErrno = EACCES;
    struct Case
    {
        uint16_t step, total;
        int attempts;
    };
    // Attempts are total divided by step. 768/64 gives 12 attempts with 11 waits of 64, and
    // 3072/64 gives 48; step 0 with total 0 tries once and never waits.
    for (Case c : {Case{64, 768, 12}, Case{64, 3072, 48}, Case{0, 0, 1}}) {
        fs.lockAttempts = 0;
        clock.delays.clear();
        EXPECT_FALSE(e.IsamLockRange(f.Handle_, 100, 4, c.step, c.total));
        EXPECT_EQ(fs.lockAttempts, c.attempts) << c.total;
        EXPECT_EQ(int(clock.delays.size()), c.attempts - 1) << c.total;
        for (int d : clock.delays)
            EXPECT_EQ(d, c.step);
    }
    // Failed locks leave nothing in the registry.
    EXPECT_EQ(e.IsamRegisteredUseCount(f.Handle_, 100), 0);
}

TEST_F(EngineFixture, LockRegistryCountsNestedLocks)
{
    e.IsamInitEngine(2, 16);
    fs.put("/d/f", Bytes(10, 0));
    IsamFile f;
    e.IsamFileInit(f, "/d/f");
    e.IsamFileOpen(f, false, false, false);
    ASSERT_TRUE(e.IsamSuccess);
    const int h = f.Handle_;
    EXPECT_TRUE(e.IsamLockRange(h, 100, 4, 64, 768));
    EXPECT_TRUE(e.IsamLockRange(h, 100, 4, 64, 768));
    EXPECT_EQ(fs.lockAttempts, 1); // one operating-system lock for both
    EXPECT_EQ(e.IsamRegisteredUseCount(h, 100), 2);
    // Same start, other length: refused without asking the operating system.
    EXPECT_FALSE(e.IsamLockRange(h, 100, 8, 64, 768));
    EXPECT_EQ(fs.lockAttempts, 1);
    // An unlock must name the registered length; 8 does not match the 4 on record.
    EXPECT_FALSE(e.IsamUnlockRange(h, 100, 8));
    EXPECT_TRUE(e.IsamUnlockRange(h, 100, 4));
    EXPECT_EQ(e.IsamRegisteredUseCount(h, 100), 1);
    EXPECT_TRUE(e.IsamUnlockRange(h, 100, 4));
    EXPECT_EQ(e.IsamRegisteredUseCount(h, 100), 0);
    // Once the count has reached zero, a further unlock fails.
    EXPECT_FALSE(e.IsamUnlockRange(h, 100, 4));
    // Closing the file releases what is still registered on its handle.
    EXPECT_TRUE(e.IsamLockRange(h, 3, 1, 0, 0));
    EXPECT_TRUE(e.IsamLockRange(h, 200, 4, 0, 0));
    e.IsamFileClose(f);
    EXPECT_TRUE(e.IsamSuccess);
    EXPECT_EQ(e.IsamRegisteredUseCount(h, 3), 0);
    EXPECT_EQ(e.IsamRegisteredUseCount(h, 200), 0);
}

TEST_F(EngineFixture, SingleUserLocksNeverReachTheOperatingSystem)
{
    e.IsamInitEngine(0, 16);
    fs.lockFailErrno = EACCES;
    // Handle 5 was never opened. In single-user mode the lock still succeeds with no file-system
    // call and no wait, even though the double would fail it.
    EXPECT_TRUE(e.IsamLockRange(5, 100, 4, 64, 768));
    EXPECT_EQ(fs.lockAttempts, 0);
    EXPECT_TRUE(clock.delays.empty());
    EXPECT_TRUE(e.IsamUnlockRange(5, 100, 4));
}
