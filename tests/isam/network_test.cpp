// Network mode between two processes sharing one fileblock on disk. The second station is a child process
// (fork) with its own engine and its own descriptors; the two go step by step through pipes, never by waiting.
// The stations' clocks only count the waits of the lock retries, so a retry runs its full course at once.
#include "isam/engine.h"
#include "isam_fixture.h"
#include "twoproc.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tavrel::isam;
using namespace isamtest;

namespace {

// Start numbers for the station search, one per draw.
class ScriptedRandom : public RandomSource
{
public:
    std::vector<uint32_t> values;
    size_t at = 0;
    void reseed(uint32_t) override {}
    uint32_t next(uint32_t range) override
    {
        const uint32_t v = at < values.size() ? values[at++] : 0;
        return range ? v % range : 0;
    }
};

// A station: its own engine over the real files, a clock that only counts and a scripted random source.
struct Station
{
    PosixFileSystem fs;
    CountingClock clock;
    ScriptedRandom rnd;
    IsamEngine e{fs, clock, rnd};
    IsamFileBlock* fb = nullptr;

    explicit Station(std::vector<uint32_t> starts = {}) { rnd.values = std::move(starts); }
    bool start() { return e.IsamInitEngine(2, 16) == 16; }
    bool open(const std::string& name)
    {
        e.IsamOpenFileBlock(fb, name, false, false, false, true, false);
        return e.IsamSuccess;
    }
    bool add(int32_t n)
    {
        const Bytes r = record("R" + std::to_string(n), 24);
        int32_t ref = 0;
        e.IsamAddRec(fb, ref, r.data());
        if (!e.IsamSuccess) return false;
        e.IsamAddKey(fb, 1, ref, "K" + std::to_string(n));
        return e.IsamSuccess;
    }
    bool has(int32_t n)
    {
        int32_t ref = 0;
        e.IsamFindKey(fb, 1, ref, "K" + std::to_string(n));
        if (!e.IsamSuccess) return false;
        Bytes r(24, 0);
        e.IsamGetRec(fb, ref, r.data(), false);
        return e.IsamSuccess && r == record("R" + std::to_string(n), 24);
    }
};

struct Network : ::testing::Test
{
    TempDir dir;
    std::string name;
    Channel toChild, toParent;

    void SetUp() override
    {
        name = dir.file("NETZ");
        IsamEngine e; // creating the files needs no station
        ASSERT_EQ(e.IsamInitEngine(0, 8), 8);
        e.IsamCreateFileBlock(name, 24, 1, {{5, false}});
        ASSERT_TRUE(e.IsamSuccess);
    }
};

TEST_F(Network, ChangesOfOneStationReachTheOtherAtItsNextRead)
{
    Station a;
    ASSERT_TRUE(a.start());
    ASSERT_TRUE(a.open(name));
    a.e.IsamLockFileBlock(a.fb);
    ASSERT_TRUE(a.e.IsamSuccess);
    ASSERT_TRUE(a.add(1));
    a.e.IsamUnLockFileBlock(a.fb);
    ASSERT_TRUE(a.e.IsamSuccess);

    const pid_t b = spawn([&] {
        toChild.onlyRead();
        Station s;
        if (!s.start() || !s.open(name)) return 1;
        if (s.e.IsamUsedRecs(s.fb) != 1 || !s.has(1)) return 2; // key 1's pages are now in B's buffers
        toParent.send('r');
        if (toChild.receive() != 'w') return 3;
        // A added a record and a key meanwhile: the header and key 1 come again from disk.
        if (s.e.IsamUsedRecs(s.fb) != 2) return 4;
        if (!s.has(2) || !s.has(1)) return 5;
        if (s.e.IsamUsedKeys(s.fb, 1) != 2) return 6;
        // Without a lock a write is refused.
        const Bytes r = record("B", 24);
        int32_t ref = 0;
        s.e.IsamAddRec(s.fb, ref, r.data());
        if (s.e.IsamErrorNr != 10398) return 7;
        // B writes in turn; A sees it.
        s.e.IsamLockFileBlock(s.fb);
        if (!s.e.IsamSuccess || !s.add(3)) return 8;
        s.e.IsamUnLockFileBlock(s.fb);
        if (!s.e.IsamSuccess) return 9;
        toParent.send('b');
        if (toChild.receive() != 'q') return 10;
        s.e.IsamCloseFileBlock(s.fb);
        return s.e.IsamSuccess ? 0 : 11;
    });
    toParent.onlyRead();
    ASSERT_EQ(toParent.receive(), 'r');
    a.e.IsamLockFileBlock(a.fb);
    ASSERT_TRUE(a.e.IsamSuccess);
    ASSERT_TRUE(a.add(2));
    a.e.IsamUnLockFileBlock(a.fb);
    ASSERT_TRUE(a.e.IsamSuccess);
    toChild.send('w');
    ASSERT_EQ(toParent.receive(), 'b');
    EXPECT_EQ(a.e.IsamUsedRecs(a.fb), 3);
    EXPECT_TRUE(a.has(3));
    EXPECT_TRUE(a.has(2));
    toChild.send('q');
    EXPECT_EQ(join(b), 0);
    a.e.IsamCloseFileBlock(a.fb);
    EXPECT_TRUE(a.e.IsamSuccess);
}

TEST_F(Network, AWriteLockOfAnotherStationBlocksForTheRetryTimeAndThenAnswers10330)
{
    Station a;
    ASSERT_TRUE(a.start());
    const pid_t b = spawn([&] {
        toChild.onlyRead();
        Station s;
        if (!s.start() || !s.open(name)) return 1;
        toParent.send('o');
        if (toChild.receive() != 'l') return 2;
        s.clock.delays.clear();
        s.e.IsamLockFileBlock(s.fb);
        if (s.e.IsamSuccess || s.e.IsamErrorNr != 10330) return 3;
        // 48 attempts, 47 waits of 64 ms in between: about three seconds on a real clock.
        if (s.clock.delays != std::vector<int>(47, 64)) return 4;
        // The read lock of a call waits its shorter time (12 attempts) and gives up too.
        s.clock.delays.clear();
        s.e.IsamUsedRecs(s.fb);
        if (s.e.IsamErrorNr != 10399) return 5;
        if (s.clock.delays != std::vector<int>(11, 64)) return 6;
        s.e.IsamReadLockFileBlock(s.fb);
        if (s.e.IsamErrorNr != 10332) return 7;
        toParent.send('f');
        if (toChild.receive() != 'u') return 8;
        s.clock.delays.clear();
        s.e.IsamLockFileBlock(s.fb);
        if (!s.e.IsamSuccess || !s.clock.delays.empty()) return 9;
        s.e.IsamUnLockFileBlock(s.fb);
        s.e.IsamCloseFileBlock(s.fb);
        return s.e.IsamSuccess ? 0 : 10;
    });
    toParent.onlyRead();
    ASSERT_EQ(toParent.receive(), 'o');
    ASSERT_TRUE(a.open(name));
    a.e.IsamLockFileBlock(a.fb);
    ASSERT_TRUE(a.e.IsamSuccess);
    toChild.send('l');
    ASSERT_EQ(toParent.receive(), 'f');
    a.e.IsamUnLockFileBlock(a.fb);
    ASSERT_TRUE(a.e.IsamSuccess);
    toChild.send('u');
    EXPECT_EQ(join(b), 0);
    a.e.IsamCloseFileBlock(a.fb);
}

TEST_F(Network, ANewStationTakesAFreeNumberSearchingDownFromARandomStart)
{
    // Stations 2 and 4 are present (two fileblocks of this process, each with its own descriptors).
    Station a({1, 3});
    ASSERT_TRUE(a.start());
    IsamFileBlock* second = nullptr;
    ASSERT_TRUE(a.open(name));
    a.e.IsamOpenFileBlock(second, name, false, false, false, true, false);
    ASSERT_TRUE(a.e.IsamSuccess);
    ASSERT_EQ(a.e.IsamDialogID(a.fb), 2);
    ASSERT_EQ(a.e.IsamDialogID(second), 4);

    const struct
    {
        uint32_t start; // 1 .. 5
        int expected;
    } cases[] = {{1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 5}};
    for (const auto& c : cases) {
        const pid_t b = spawn([&] {
            Station s({c.start - 1});
            if (!s.start() || !s.open(name)) return 1;
            const int got = s.e.IsamDialogID(s.fb);
            s.e.IsamCloseFileBlock(s.fb);
            return got == c.expected ? 0 : 10 + got;
        });
        EXPECT_EQ(join(b), 0) << "start " << c.start;
    }

    // With every number taken a further station is refused.
    std::vector<IsamFileBlock*> more(3, nullptr);
    a.rnd.values = {0, 0, 0};
    a.rnd.at = 0;
    for (auto& f : more) {
        a.e.IsamOpenFileBlock(f, name, false, false, false, true, false);
        ASSERT_TRUE(a.e.IsamSuccess);
    }
    const pid_t b = spawn([&] {
        Station s;
        if (!s.start()) return 1;
        s.e.IsamOpenFileBlock(s.fb, name, false, false, false, true, false);
        return s.e.IsamErrorNr == 10306 ? 0 : 2;
    });
    EXPECT_EQ(join(b), 0);
    for (auto& f : more)
        a.e.IsamCloseFileBlock(f);
    a.e.IsamCloseFileBlock(second);
    a.e.IsamCloseFileBlock(a.fb);
    EXPECT_TRUE(a.e.IsamSuccess);
}

TEST_F(Network, ARecordLockedByAnotherStationIsReadWithoutItsFirstFourBytes)
{
    Station a;
    ASSERT_TRUE(a.start());
    ASSERT_TRUE(a.open(name));
    a.e.IsamLockFileBlock(a.fb);
    ASSERT_TRUE(a.add(1));
    a.e.IsamUnLockFileBlock(a.fb);
    a.e.IsamLockRec(a.fb, 1);
    ASSERT_TRUE(a.e.IsamSuccess);
    a.e.IsamLockRec(a.fb, 1); // twice: still one lock
    EXPECT_TRUE(a.e.IsamRecIsLocked(a.fb, 1));
    const pid_t b = spawn([&] {
        toChild.onlyRead();
        Station s;
        if (!s.start() || !s.open(name)) return 1;
        Bytes r(24, 0xAA);
        s.e.IsamGetRecLocked(s.fb, 1, r.data());
        if (s.e.IsamErrorNr != 10205) return 2;
        if (!std::equal(r.begin() + 4, r.end(), record("R1", 24).begin() + 4) || r[0] != 0xAA) return 3;
        s.e.IsamLockRec(s.fb, 1);
        if (s.e.IsamErrorNr != 10335) return 4;
        toParent.send('t');
        if (toChild.receive() != 'u') return 5;
        s.e.IsamGetRecLocked(s.fb, 1, r.data());
        if (!s.e.IsamSuccess || r != record("R1", 24)) return 6;
        s.e.IsamLockRec(s.fb, 1);
        if (!s.e.IsamSuccess) return 7;
        s.e.IsamCloseFileBlock(s.fb); // gives the record lock back
        return s.e.IsamSuccess ? 0 : 8;
    });
    toParent.onlyRead();
    ASSERT_EQ(toParent.receive(), 't');
    a.e.IsamUnLockRec(a.fb, 1);
    EXPECT_TRUE(a.e.IsamSuccess);
    EXPECT_FALSE(a.e.IsamAnyRecIsLocked(a.fb));
    toChild.send('u');
    EXPECT_EQ(join(b), 0);
    a.e.IsamCloseFileBlock(a.fb);
}

} // namespace

namespace {

TEST_F(Network, WithASaveLogTheWriteLockHoldsTheLogAndTheUnlockRewritesTheStationSlots)
{
    Station a({0, 1});
    ASSERT_TRUE(a.start());
    a.e.IsamOpenFileBlock(a.fb, name, false, false, true, true, false);
    ASSERT_TRUE(a.e.IsamSuccess) << a.e.IsamErrorNr;
    IsamFileBlock* other = nullptr; // a second station of this process, with its own descriptors
    a.e.IsamOpenFileBlock(other, name, false, false, false, true, false);
    ASSERT_TRUE(a.e.IsamSuccess) << a.e.IsamErrorNr;
    const Bytes slots = readFile(name + ".DIA");
    ASSERT_EQ(slots.size(), 9u); // reserved byte, marker, slots 0 .. 5 of one byte
    EXPECT_EQ(rd16(slots, 1), 2000);

    a.e.IsamLockFileBlock(a.fb);
    ASSERT_TRUE(a.e.IsamSuccess);
    EXPECT_EQ(readFile(name + ".DIA"), Bytes{0}) << "while write-locked the dialog file is the save log";
    ASSERT_TRUE(a.add(1));
    EXPECT_EQ(readFile(name + ".DIA"), Bytes{0}) << "emptied after the operation";
    a.e.IsamUnLockFileBlock(a.fb);
    ASSERT_TRUE(a.e.IsamSuccess);
    const Bytes after = readFile(name + ".DIA");
    ASSERT_EQ(after.size(), 9u);
    EXPECT_EQ(rd16(after, 1), 2000);
    EXPECT_EQ(after[3 + a.e.IsamDialogID(a.fb)], 0) << "own slot";
    EXPECT_EQ(after[3 + a.e.IsamDialogID(other)], 0xFF) << "every part changed for the other station";

    // The other station reads the new record.
    int32_t ref = 0;
    a.e.IsamFindKey(other, 1, ref, "K1");
    EXPECT_TRUE(a.e.IsamSuccess);
    EXPECT_EQ(a.e.IsamUsedRecs(other), 1);
    a.e.IsamCloseFileBlock(other);
    a.e.IsamCloseFileBlock(a.fb);
    EXPECT_TRUE(a.e.IsamSuccess);
}

} // namespace
