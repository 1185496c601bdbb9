// Crash runs over a fileblock kept with a save log: the engine dies at one write of an operation (every write in
// turn), a new engine opens the files again, and the save log puts the fileblock back. Three ways to die: the
// write never happens, the write is torn at a sector boundary, or the power goes and every file falls back to what it
// held at its last flush (which shows whether the log reached the disk before the data it protects).
#include "isam/engine.h"
#include "isam_fixture.h"
#include "ix_check.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using namespace tavrel::isam;
using namespace isamtest;

namespace {

enum class Death {
    WriteLost,
    WriteTorn,
    PowerLoss,
};

// The file primitives of a process that dies at the n-th write or truncation after arm(): that one fails (or
// lands half), and nothing written afterwards reaches a file.
class CrashFs : public MemFileSystem
{
public:
    int crashAt = 0;
    int ops = 0;
    bool dead = false;
    bool torn = false;
    std::map<const Bytes*, Bytes> durable; // what each file held at its last flush

    void arm(int n, bool tornWrite)
    {
        crashAt = n;
        ops = 0;
        dead = false;
        torn = tornWrite;
        durable.clear();
        for (auto& [p, b] : files)
            durable[b.get()] = *b;
    }
    void losePower()
    {
        for (auto& [p, b] : files) {
            auto it = durable.find(b.get());
            *b = it == durable.end() ? Bytes{} : it->second;
        }
    }
    void restart()
    {
        crashAt = 0;
        dead = false;
    }

    int write(int fd, int64_t pos, const void* buf, int32_t count, int32_t& done) override
    {
        done = 0;
        if (dead) return EIO;
        if (crashAt && ++ops == crashAt) {
            dead = true;
            // A torn write lands up to the first sector boundary it crosses; a write inside one sector lands
            // whole or not at all.
            const int64_t boundary = (pos / 512 + 1) * 512;
            if (torn && boundary < pos + count) MemFileSystem::write(fd, pos, buf, int32_t(boundary - pos), done);
            done = 0;
            return EIO;
        }
        return MemFileSystem::write(fd, pos, buf, count, done);
    }
    int truncate(int fd, int64_t length) override
    {
        if (dead) return EIO;
        if (crashAt && ++ops == crashAt) {
            dead = true;
            return EIO;
        }
        return MemFileSystem::truncate(fd, length);
    }
    int flush(int fd) override
    {
        if (dead) return EIO;
        int r = MemFileSystem::flush(fd);
        if (r == 0) durable[open_.at(fd).get()] = *open_.at(fd);
        return r;
    }
};

constexpr int32_t RecLen = 24;

Bytes recordFor(int i)
{
    return record("Q" + std::to_string(i), RecLen);
}

std::string keyFor(int i)
{
    char b[8];
    std::snprintf(b, sizeof b, "%05d", i * 2);
    return b;
}

struct Scenario
{
    const char* name;
    int records; // records and keys present before the operation
    bool insert; // the operation adds record and key number records + 1; otherwise it deletes record `victim`
    int victim;
};

// A fileblock of one station, or one shared in network mode, where every write runs under the fileblock write
// lock and the log lives in the dialog file only while the lock is held.
enum class Mode {
    Single,
    Network,
};

struct CrashRun : ::testing::TestWithParam<std::tuple<Scenario, Death, Mode>>
{
    CrashFs fs;
    bool net = false;
    CountingClock clock;
    FixedRandom rnd;
    std::unique_ptr<IsamEngine> e;
    IsamFileBlock* fb = nullptr;
    // Records and keys whose calls returned success.
    std::map<int32_t, int> records; // record number -> i
    std::set<std::pair<std::string, int32_t>> keys;
    int32_t inFlight = 0; // the record a deletion works on

    void start()
    {
        e = std::make_unique<IsamEngine>(fs, clock, rnd);
        ASSERT_EQ(e->IsamInitEngine(net ? 2 : 0, 8), 8);
        e->IsamOpenFileBlock(fb, "/d/C", false, false, true, net, false);
        ASSERT_TRUE(e->IsamSuccess) << e->IsamErrorNr;
    }
    // In network mode the writes of an operation run under the fileblock write lock.
    bool lock()
    {
        if (net) e->IsamLockFileBlock(fb);
        return e->IsamSuccess;
    }
    bool unlock()
    {
        if (net) e->IsamUnLockFileBlock(fb);
        return e->IsamSuccess;
    }
    void add(int i)
    {
        int32_t ref = 0;
        const Bytes r = recordFor(i);
        e->IsamAddRec(fb, ref, r.data());
        if (!e->IsamSuccess) return;
        records[ref] = i;
        e->IsamAddKey(fb, 1, ref, keyFor(i));
        if (e->IsamSuccess) keys.insert({keyFor(i), ref});
    }
    void remove(int i)
    {
        int32_t ref = 0;
        for (auto& [r, n] : records)
            if (n == i) ref = r;
        ASSERT_NE(ref, 0);
        inFlight = ref;
        int32_t found = ref;
        e->IsamDeleteKey(fb, 1, found, keyFor(i));
        if (!e->IsamSuccess) return;
        keys.erase({keyFor(i), ref});
        e->IsamDeleteRec(fb, ref);
        if (e->IsamSuccess) records.erase(ref);
    }
    void prepare(const Scenario& s)
    {
        e = std::make_unique<IsamEngine>(fs, clock, rnd);
        ASSERT_EQ(e->IsamInitEngine(net ? 2 : 0, 8), 8);
        e->IsamCreateFileBlock("/d/C", RecLen, 1, {{5, false}});
        ASSERT_TRUE(e->IsamSuccess);
        e->IsamOpenFileBlock(fb, "/d/C", false, false, true, net, false);
        ASSERT_TRUE(e->IsamSuccess);
        ASSERT_TRUE(lock());
        for (int i = 1; i <= s.records; ++i)
            add(i);
        ASSERT_TRUE(unlock());
        ASSERT_EQ(keys.size(), size_t(s.records));
    }
    // The operation under test (in network mode with the taking and giving back of the write lock); false when
    // one of its calls failed.
    bool operate(const Scenario& s)
    {
        const size_t r = records.size(), k = keys.size();
        if (!lock()) return false;
        if (s.insert)
            add(s.records + 1);
        else
            remove(s.victim);
        const bool unlocked = unlock();
        return unlocked && records.size() != r && keys.size() != k;
    }
};

TEST_P(CrashRun, EveryWriteOfTheOperationRecoversWithEverySucceededCallKept)
{
    const auto [s, death, mode] = GetParam();
    net = mode == Mode::Network;
    int crashes = 0;
    for (int n = 1; n < 200; ++n) {
        SCOPED_TRACE("crash at write " + std::to_string(n));
        fs = CrashFs{};
        records.clear();
        keys.clear();
        prepare(s);
        if (HasFatalFailure()) return;
        const auto recordsBefore = records;
        const auto keysBefore = keys;
        fs.arm(n, death == Death::WriteTorn);
        const bool done = operate(s);
        if (!fs.dead) {
            // The operation ran to its end before the n-th write: every write has had its turn.
            ASSERT_TRUE(done);
            break;
        }
        ++crashes;
        e->reset(); // the process is gone: nothing more is written or closed
        e.reset();
        fb = nullptr;
        if (death == Death::PowerLoss) fs.losePower();
        fs.restart();

        start();
        if (HasFatalFailure()) return;
        const Bytes dia = fs.get("/d/C.DIA");
        if (net) {
            // The log is replayed and the dialog file holds the station slots again.
            ASSERT_GE(dia.size(), 3u);
            EXPECT_EQ(rd16(dia, 1), 2000);
        } else {
            EXPECT_EQ(dia, Bytes{0}) << "the log is replayed and emptied";
        }
        e->IsamCloseFileBlock(fb);
        ASSERT_TRUE(e->IsamSuccess);

        // The index is a sound tree; it holds every key whose call succeeded, and at most the one in flight.
        const IxReport rep = checkIndex(fs.get("/d/C.IX"), {5}, 1);
        ASSERT_EQ(rep.error, "");
        std::set<std::pair<std::string, int32_t>> inTree(rep.entries.begin(), rep.entries.end());
        for (const auto& k : keys)
            EXPECT_TRUE(inTree.count(k)) << k.first;
        std::set<std::pair<std::string, int32_t>> extra;
        for (const auto& k : inTree)
            if (!keys.count(k)) extra.insert(k);
        for (const auto& k : keysBefore)
            if (!inTree.count(k) && !keys.count(k)) extra.insert(k); // the deleted key may still be there
        EXPECT_LE(extra.size(), 1u);

        // Every record whose call succeeded reads back; the free chain and the count agree.
        start();
        if (HasFatalFailure()) return;
        const int32_t used = e->IsamUsedRecs(fb);
        EXPECT_TRUE(used == int32_t(records.size()) || used == int32_t(recordsBefore.size())) << used;
        for (const auto& [ref, i] : records) {
            // A deletion that died after its last write may have taken effect without saying so.
            if (ref == inFlight && used != int32_t(records.size())) continue;
            Bytes got(RecLen, 0xEE);
            e->IsamGetRec(fb, ref, got.data(), true);
            ASSERT_TRUE(e->IsamSuccess) << ref;
            EXPECT_EQ(got, recordFor(i)) << ref;
        }
        // The fileblock keeps working: one more insert and delete go through and leave a sound tree.
        ASSERT_TRUE(lock()) << e->IsamErrorNr;
        add(900);
        EXPECT_TRUE(e->IsamSuccess) << e->IsamErrorNr;
        remove(900);
        EXPECT_TRUE(e->IsamSuccess) << e->IsamErrorNr;
        EXPECT_TRUE(unlock()) << e->IsamErrorNr;
        e->IsamCloseFileBlock(fb);
        EXPECT_EQ(checkIndex(fs.get("/d/C.IX"), {5}, 1).error, "");
        e.reset();
    }
    EXPECT_GT(crashes, 8);
}

// 62 keys fill the root: the 63rd splits it. 63 keys lie in two leaves of 31 and 32 (after the split) ... a
// deletion from the leaf of 31 merges it with its sibling.
const Scenario InsertWithSplit{"InsertWithSplit", 62, true, 0};
const Scenario DeleteWithMerge{"DeleteWithMerge", 63, false, 1};

std::string runName(const ::testing::TestParamInfo<std::tuple<Scenario, Death, Mode>>& info)
{
    static const char* const deaths[] = {"WriteLost", "WriteTorn", "PowerLoss"};
    return std::string(std::get<0>(info.param).name) + deaths[int(std::get<1>(info.param))] +
           (std::get<2>(info.param) == Mode::Network ? "Network" : "");
}

INSTANTIATE_TEST_SUITE_P(SaveLog, CrashRun,
                         ::testing::Combine(::testing::Values(InsertWithSplit, DeleteWithMerge),
                                            ::testing::Values(Death::WriteLost, Death::WriteTorn, Death::PowerLoss),
                                            ::testing::Values(Mode::Single, Mode::Network)),
                         runName);

// The scenarios really split and merge.
TEST(CrashScenarios, TheInsertSplitsTheRootAndTheDeleteMergesTwoLeaves)
{
    MemFileSystem fs;
    CountingClock clock;
    FixedRandom rnd;
    IsamEngine e(fs, clock, rnd);
    ASSERT_EQ(e.IsamInitEngine(0, 8), 8);
    e.IsamCreateFileBlock("/d/C", RecLen, 1, {{5, false}});
    IsamFileBlock* fb = nullptr;
    e.IsamOpenFileBlock(fb, "/d/C", false, false, true, false, false);
    for (int i = 1; i <= 62; ++i)
        e.IsamAddKey(fb, 1, i, keyFor(i));
    EXPECT_EQ(checkIndex(fs.get("/d/C.IX"), {5}, 1).depth, 1);
    e.IsamAddKey(fb, 1, 63, keyFor(63));
    IxReport r = checkIndex(fs.get("/d/C.IX"), {5}, 1);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.depth, 2);
    EXPECT_EQ(r.counts.size(), 3u);
    int32_t ref = 1;
    e.IsamDeleteKey(fb, 1, ref, keyFor(1));
    ASSERT_TRUE(e.IsamSuccess);
    r = checkIndex(fs.get("/d/C.IX"), {5}, 1);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.depth, 1);
    e.IsamCloseFileBlock(fb);
}

// A fileblock of variable-length records kept with a save log. The engine dies at every write of the deletion
// of a record of three sections in turn; each section is freed as an operation of its own, and freeing a
// continuation section logs its first 4 bytes (the byte 1 and the first record bytes), which the replay puts
// back. Opening again always replays the log: the log is empty afterwards, the free chain and the count of
// slots in use agree, the other records read back and the file keeps working.
TEST(CrashVarRecords, EveryWriteOfDeletingAChainedRecordIsReplayedAtTheNextOpening)
{
    const Bytes before = record("VORHER", 40), chained = record(std::string(240, 'K'), 250),
                after = record("NACHHER", 40);
    for (Death death : {Death::WriteLost, Death::WriteTorn, Death::PowerLoss}) {
        int crashes = 0;
        for (int n = 1; n < 100; ++n) {
            SCOPED_TRACE("death " + std::to_string(int(death)) + ", crash at write " + std::to_string(n));
            CrashFs fs;
            CountingClock clock;
            FixedRandom rnd;
            auto e = std::make_unique<IsamEngine>(fs, clock, rnd);
            ASSERT_EQ(e->IsamInitEngine(0, 8), 8);
            e->IsamCreateFileBlock("/d/V", 100, 0, {});
            IsamFileBlock* fb = nullptr;
            e->IsamOpenFileBlock(fb, "/d/V", false, false, true, false, false);
            ASSERT_TRUE(e->IsamSuccess);
            int32_t refBefore = 0, refChained = 0, refAfter = 0;
            e->AddVariableRec(fb, refBefore, before.data(), 40);
            e->AddVariableRec(fb, refChained, chained.data(), 250);
            e->AddVariableRec(fb, refAfter, after.data(), 40);
            ASSERT_TRUE(e->IsamSuccess);
            ASSERT_EQ(e->IsamUsedRecs(fb), 5);

            fs.arm(n, death == Death::WriteTorn);
            e->DeleteVariableRec(fb, refChained);
            if (!fs.dead) {
                ASSERT_TRUE(e->IsamSuccess) << e->IsamErrorNr;
                break;
            }
            ++crashes;
            e->reset();
            e.reset();
            if (death == Death::PowerLoss) fs.losePower();
            fs.restart();

            e = std::make_unique<IsamEngine>(fs, clock, rnd);
            ASSERT_EQ(e->IsamInitEngine(0, 8), 8);
            fb = nullptr;
            e->IsamOpenFileBlock(fb, "/d/V", false, false, true, false, false);
            ASSERT_TRUE(e->IsamSuccess) << e->IsamErrorNr;
            EXPECT_EQ(fs.get("/d/V.DIA"), Bytes{0}) << "the log is replayed and emptied";
            for (const auto& [ref, rec] : {std::pair{refBefore, before}, std::pair{refAfter, after}}) {
                Bytes got(300, 0xEE);
                int32_t len = 300;
                e->GetVariableRec(fb, ref, got.data(), len);
                ASSERT_TRUE(e->IsamSuccess) << ref << ": " << e->IsamErrorNr;
                got.resize(size_t(len));
                EXPECT_EQ(got, rec) << ref;
            }
            // The free chain holds as many slots as the header counts, each once, and every slot is either
            // on it or in use.
            const Bytes dat = fs.get("/d/V.DAT");
            const int32_t highest = rd32(dat, 8), freeCount = rd32(dat, 4);
            std::set<int32_t> onChain;
            for (int32_t s = rd32(dat, 0); s != -1; s = rd32(dat, size_t(s) * 100)) {
                ASSERT_TRUE(s >= 1 && s <= highest) << s;
                ASSERT_TRUE(onChain.insert(s).second) << s;
            }
            EXPECT_EQ(int32_t(onChain.size()), freeCount);
            EXPECT_EQ(e->IsamUsedRecs(fb), highest - freeCount);
            // The fileblock keeps working.
            int32_t again = 0;
            e->AddVariableRec(fb, again, chained.data(), 250);
            ASSERT_TRUE(e->IsamSuccess) << e->IsamErrorNr;
            e->DeleteVariableRec(fb, again);
            EXPECT_TRUE(e->IsamSuccess) << e->IsamErrorNr;
            e->IsamCloseFileBlock(fb);
        }
        EXPECT_GT(crashes, 4);
    }
}

} // namespace
