// Drivers of shared fileblocks: the handles they need, the open list that never closes a driver holding locks,
// and writes that take the fileblock write lock for their duration.
#include "isam/driver.h"
#include "isam/linkkey.h"
#include "isam_fixture.h"
#include "twoproc.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace tavrel::isam;
using namespace isamtest;

namespace {

// Same key function as in the memory tests: five bytes from offset 4.
std::string keyOf(const uint8_t* r, uint16_t)
{
    return std::string(reinterpret_cast<const char*>(r + 4), 5);
}

// Drivers share one shell and one engine over an in-memory file system; each is held by
// unique_ptr, so the references that make hands out stay valid when the vector grows.
struct NetDriver : ::testing::Test
{
    MemFileSystem fs;
    CountingClock clock;
    FixedRandom rnd;
    IsamEngine e{fs, clock, rnd};
    IsamShell sh{e};
    std::vector<std::unique_ptr<IFDriver>> drivers;

    // The third argument of IFDInitIsam is the handle budget the tests vary; every yes/no question
    // is answered yes.
    void start(uint16_t handles)
    {
        sh.ProgramPath = "/d/";
        sh.SetYesNoRequest([](const std::string&, IFDUserMsgType) { return true; });
        sh.IFDInitIsam(2, 16, handles);
        ASSERT_TRUE(sh.IsamInitialized());
    }
    // Adds a driver that uses file as both its name and its file; keys 0 means no key function and
    // no key definition.
    IFDriver& make(const std::string& file, bool net, uint16_t keys = 1, bool save = false)
    {
        drivers.push_back(std::make_unique<IFDriver>(sh));
        IFDriver& d = *drivers.back();
        EXPECT_TRUE(d.InitEMS(file, file, save, net, false, true, 24, keys, 24, keys ? keyOf : nullptr, 4));
        if (keys) d.IFDDefineKey(1, 5, false);
        return d;
    }
    // Destroy is called on each driver explicitly, while the shell and engine still exist.
    void TearDown() override
    {
        for (auto& d : drivers)
            d->Destroy();
    }
    int32_t topError() const { return sh.ActiveDebugStack->ErrorStack[0].Error; }
};

TEST_F(NetDriver, AHandleBudgetOfSevenClosesTheLeastRecentDriverButNeverOneThatHoldsALock)
{
    start(7);
    // A driver needs 1 handle without keys and 2 with a key; these two drivers are only created
    // and take no handles, since six are in use once a and b are opened.
    EXPECT_EQ(make("OHNE", false, 0).HandlesNeeded(), 1);
    EXPECT_EQ(make("MIT", false, 1).HandlesNeeded(), 2);
    IFDriver& a = make("NETZA", true);
    IFDriver& b = make("NETZB", true);
    IFDriver& c = make("NETZC", true);
    EXPECT_EQ(a.HandlesNeeded(), 3); // data, index and dialog file

    // Locking opens a driver's files, so after these two locks a and b use 3 handles each.
    a.IFDReadLockFileBlock();
    ASSERT_EQ(sh.IFDErrorClass, 0);
    b.IFDReadLockFileBlock();
    ASSERT_EQ(sh.IFDErrorClass, 0);
    ASSERT_NE(a.FileBlockPtr, nullptr);
    ASSERT_NE(b.FileBlockPtr, nullptr);
    EXPECT_TRUE(a.LockIsLeft());
    // Six handles are in use and both drivers hold a read lock: the third cannot be opened.
    EXPECT_THROW(c.IFDUsedRecs(), EDBError);
    // c needed 3 more handles, 9 of 7, and neither open driver could be closed while it held a
    // lock, so the open threw EDBError and left this error on the stack.
    EXPECT_EQ(topError(), 24606);
    EXPECT_NE(a.FileBlockPtr, nullptr);
    EXPECT_NE(b.FileBlockPtr, nullptr);
    EXPECT_EQ(c.FileBlockPtr, nullptr);

    // Without the locks the least recently used driver makes room.
    a.IFDUnLockFileBlock();
    b.IFDUnLockFileBlock();
    EXPECT_FALSE(a.LockIsLeft());
    // Now a, the least recently used, is closed to make room, giving 3 + 3 handles again, and c's
    // new file holds 0 records.
    EXPECT_EQ(c.IFDUsedRecs(), 0);
    EXPECT_EQ(sh.IFDErrorClass, 0);
    EXPECT_EQ(a.FileBlockPtr, nullptr);
    EXPECT_NE(b.FileBlockPtr, nullptr);
    EXPECT_NE(c.FileBlockPtr, nullptr);
}

TEST_F(NetDriver, AWriteTakesTheWriteLockForItsDurationUnlessTheCallerHoldsIt)
{
    start(32);
    IFDriver& d = make("NETZ", true);
    std::fill(d.WorkBuffer.begin(), d.WorkBuffer.end(), 0);
    std::memcpy(d.WorkBuffer.data() + 4, "AAAAA", 5);
    // The caller holds no lock, so the add takes the fileblock write lock itself and gives it back
    // after the write.
    d.IFDAddRec();
    ASSERT_EQ(sh.IFDErrorClass, 0);
    EXPECT_FALSE(e.IsamFileBlockIsLocked(d.FileBlockPtr)) << "given back after the write";
    // After the write, the driver's internal dialog id is not 0.
    EXPECT_NE(d.IFDGetInternalDialogID(), 0);

    // Here the caller holds the write lock, so the add must leave it in place.
    d.IFDLockFileBlock();
    std::memcpy(d.WorkBuffer.data() + 4, "BBBBB", 5);
    d.IFDAddRec();
    EXPECT_EQ(sh.IFDErrorClass, 0);
    EXPECT_TRUE(e.IsamFileBlockIsLocked(d.FileBlockPtr)) << "the caller's lock stays";
    d.IFDUnLockFileBlock();
    EXPECT_EQ(d.IFDUsedRecs(), 2);

    // A record lock also counts for LockIsLeft, and IFDUnLockAllRecs clears it.
    d.IFDLockRec(1);
    EXPECT_TRUE(d.LockIsLeft());
    d.IFDUnLockAllRecs();
    EXPECT_FALSE(d.LockIsLeft());
}

TEST_F(NetDriver, ACallerHoldingAReadLockKeepsItThroughWritesAndReads)
{
    start(32);
    IFDriver& d = make("NETZ", true);
    std::fill(d.WorkBuffer.begin(), d.WorkBuffer.end(), 0);
    std::memcpy(d.WorkBuffer.data() + 4, "AAAAA", 5);
    // Each of the following calls must leave this read lock in place, whether it writes or only
    // reads.
    d.IFDReadLockFileBlock();
    ASSERT_EQ(sh.IFDErrorClass, 0);
    ASSERT_TRUE(e.IsamFileBlockIsReadLocked(d.FileBlockPtr));

    // The add takes the write lock for its duration and goes back to the caller's read lock.
    d.IFDAddRec();
    ASSERT_EQ(sh.IFDErrorClass, 0);
    EXPECT_FALSE(e.IsamFileBlockIsLocked(d.FileBlockPtr));
    EXPECT_TRUE(e.IsamFileBlockIsReadLocked(d.FileBlockPtr));
    std::memcpy(d.WorkBuffer.data() + 4, "BBBBB", 5);
    d.IFDChangeRec();
    ASSERT_EQ(sh.IFDErrorClass, 0);
    EXPECT_TRUE(e.IsamFileBlockIsReadLocked(d.FileBlockPtr));
    d.IFDFindRec(1, "BBBBB");
    ASSERT_EQ(sh.IFDErrorClass, 0);
    EXPECT_TRUE(e.IsamFileBlockIsReadLocked(d.FileBlockPtr));
    // The record found last, BBBBB, is deleted, which leaves 0 records for the count below.
    d.IFDDeleteRec(IPNone);
    ASSERT_EQ(sh.IFDErrorClass, 0);
    EXPECT_TRUE(e.IsamFileBlockIsReadLocked(d.FileBlockPtr));
    EXPECT_FALSE(d.ExternReadLock) << "noted for one call only";

    d.IFDUnLockFileBlock();
    EXPECT_FALSE(d.LockIsLeft());
    EXPECT_EQ(d.IFDUsedRecs(), 0);
}

TEST_F(NetDriver, KeyWritesTakeTheWriteLockForTheirDurationAndGoBackToTheCallersLock)
{
    start(32);
    IFDriver& d = make("NETZ", true);
    // The same key writes run once without and once under the caller's read lock; each pass ends
    // with an unlock, so the next pass starts without one.
    for (const bool readLocked : {false, true}) {
        SCOPED_TRACE(readLocked);
        if (readLocked) d.IFDReadLockFileBlock();
        // No record is stored in this test; the key entries use record numbers 7 and 8 and are
        // checked on their own.
        d.IFDAddKey(1, 7, "AAAAA");
        EXPECT_EQ(sh.IFDErrorClass, 0);
        d.IFDChangeKey(1, 7, "AAAAA", "BBBBB");
        EXPECT_EQ(sh.IFDErrorClass, 0);
        EXPECT_TRUE(d.IFDKeyExists(1, 7, "BBBBB"));
        d.IFDDeleteKey(1, 7, "BBBBB");
        EXPECT_EQ(sh.IFDErrorClass, 0);
        d.IFDAddKey(1, 8, "CCCCC");
        d.IFDDeleteAllKeys(1);
        EXPECT_EQ(sh.IFDErrorClass, 0);
        EXPECT_EQ(d.IFDUsedKeys(1), 0);
        // After every key write no write lock is left, and the read lock is held exactly when the
        // caller took one.
        EXPECT_FALSE(e.IsamFileBlockIsLocked(d.FileBlockPtr));
        EXPECT_EQ(e.IsamFileBlockIsReadLocked(d.FileBlockPtr), readLocked);
        d.IFDUnLockFileBlock();
    }
}

// A failing key write names the innermost step: the key step of an add, the key primitive inside a change or
// a key operation.
TEST_F(NetDriver, ADuplicateKeyIsReportedByTheInnermostStep)
{
    start(32);
    // The same steps run on a single-user driver and a network driver, each over its own file, and
    // both must report the same entries.
    for (const bool net : {false, true}) {
        SCOPED_TRACE(net);
        IFDriver& d = make(net ? "NETZ" : "EINZEL", net);
        auto expectEntry = [&](uint16_t mainProc, uint16_t subProc) {
            ASSERT_EQ(sh.IFDErrorClass, 1);
            const ErrorEntry& x = sh.ActiveDebugStack->ErrorStack[0];
            EXPECT_EQ(x.Error, 10230);
            EXPECT_EQ(x.MainProc, mainProc);
            EXPECT_EQ(x.SubProc, subProc) << mainProc;
            EXPECT_EQ(x.SubNr, 1);
            EXPECT_EQ(x.UsedKeyNr, 1);
        };
        std::fill(d.WorkBuffer.begin(), d.WorkBuffer.end(), 0);
        std::memcpy(d.WorkBuffer.data() + 4, "AAAAA", 5);
        d.IFDAddRec();
        ASSERT_EQ(sh.IFDErrorClass, 0);
        // The work buffer still holds AAAAA, so this second add collides on key 1.
        d.IFDAddRec();
        expectEntry(0x400E, 163);
        // An explicit key AAAAA for record 9 collides with the first record's key.
        d.IFDAddKey(1, 9, "AAAAA");
        expectEntry(0x300B, 216);
        std::memcpy(d.WorkBuffer.data() + 4, "BBBBB", 5);
        d.IFDAddRec();
        ASSERT_EQ(sh.IFDErrorClass, 0);
        std::memcpy(d.WorkBuffer.data() + 4, "AAAAA", 5);
        // After adding BBBBB the driver stands on that record, so changing its key to AAAAA
        // collides.
        d.IFDChangeRec();
        expectEntry(0x4007, 216);
        // Replacing key CCCCC by AAAAA collides as well, and none of the failing steps may leave a
        // lock behind.
        d.IFDChangeKey(1, 9, "CCCCC", "AAAAA");
        expectEntry(0x3006, 216);
        EXPECT_FALSE(d.LockIsLeft());
    }
}

// ---- Two stations editing the same record

// A station of its own: engine over the real files, a clock that only counts, a shell and one driver.
struct DriverStation
{
    // Real files in a temporary directory, so a second process or a second station sees the same
    // bytes.
    PosixFileSystem fs;
    CountingClock clock;
    FixedRandom rnd;
    IsamEngine e{fs, clock, rnd};
    IsamShell sh{e};
    IFDriver d{sh};

    // Sets up a network driver named Netz over the given file with key 1 defined over 5 bytes;
    // every question is answered yes.
    explicit DriverStation(const std::string& file)
    {
        sh.SetYesNoRequest([](const std::string&, IFDUserMsgType) { return true; });
        sh.IFDInitIsam(2, 16, 32);
        d.InitEMS("Netz", file, false, true, false, true, 24, 1, 24, keyOf, 4);
        d.IFDDefineKey(1, 5, false);
    }
    ~DriverStation() { d.Destroy(); }
    // Four bytes of text follow the key at offset 9, so changing them leaves the key as it was.
    std::string text() const { return std::string(reinterpret_cast<const char*>(d.WorkBuffer.data() + 9), 4); }
    void setText(const char* t) { std::memcpy(d.WorkBuffer.data() + 9, t, 4); }
    int32_t topError() const { return sh.ActiveDebugStack->ErrorStack[0].Error; }
};

TEST(NetDriverStations, AChangeOverAnotherStationsChangeIsRefusedAndLoadsTheNewVersion)
{
    TempDir dir;
    const std::string file = dir.file("NETZ");
    Channel toChild, toParent;
    DriverStation a(file);
    std::fill(a.d.WorkBuffer.begin(), a.d.WorkBuffer.end(), 0);
    std::memcpy(a.d.WorkBuffer.data() + 4, "AAAAA", 5);
    a.setText("eins");
    a.d.IFDAddRec();
    ASSERT_EQ(a.sh.IFDErrorClass, 0);

    // The child exits with a different code at each check, so join(b) tells which step failed, and
    // 0 means every step passed.
    const pid_t b = spawn([&] {
        toChild.onlyRead();
        DriverStation s(file);
        s.d.IFDFirstRec(1);
        // B reads the record while it still holds eins, then signals r and waits for c.
        if (s.sh.IFDErrorClass != 0 || s.text() != "eins") return 1;
        toParent.send('r');
        if (toChild.receive() != 'c') return 2;
        // A changed the record meanwhile: B's change is refused and B now holds A's version.
        s.setText("drei");
        s.d.IFDChangeRec();
        if (s.sh.IFDErrorClass != 1 || s.topError() != 12309) return 3;
        if (s.text() != "zwei") return 4;
        // Retrying the same change after the refusal succeeds, since B now works on the current
        // version.
        s.setText("drei");
        s.d.IFDChangeRec();
        if (s.sh.IFDErrorClass != 0) return 5;
        toParent.send('b');
        if (toChild.receive() != 'd') return 6;
        // A deleted it: B's deletion of its copy finds nothing left to do.
        s.d.IFDDeleteRec(IPNone);
        if (s.sh.IFDErrorClass != 0) return 7;
        if (s.d.IFDUsedRecs() != 0) return 8;
        return 0;
    });
    toParent.onlyRead();
    // The letters r, c, b and d order the steps: each side waits for the other's letter before it
    // goes on.
    ASSERT_EQ(toParent.receive(), 'r');
    a.d.IFDFirstRec(1);
    a.setText("zwei");
    a.d.IFDChangeRec();
    ASSERT_EQ(a.sh.IFDErrorClass, 0);
    toChild.send('c');
    ASSERT_EQ(toParent.receive(), 'b');
    a.d.IFDFirstRec(1);
    // A reads again and sees B's retried change.
    EXPECT_EQ(a.text(), "drei");
    a.d.IFDDeleteRec(IPNone);
    EXPECT_EQ(a.sh.IFDErrorClass, 0);
    toChild.send('d');
    EXPECT_EQ(join(b), 0);
}

TEST(NetDriverStations, AReadUnderAnotherStationsWriteLockFailsAsALockConflictAndKeepsNoLock)
{
    TempDir dir;
    const std::string file = dir.file("NETZ");
    DriverStation a(file), b(file); // two stations of one process: each has its own descriptors
    // b answers no to every question; the driver's own request function is also set to the shell's
    // new one.
    b.sh.SetYesNoRequest([](const std::string&, IFDUserMsgType) { return false; });
    b.d.FuncYesNoRequest = b.sh.YesNoRequestProc;
    std::fill(a.d.WorkBuffer.begin(), a.d.WorkBuffer.end(), 0);
    std::memcpy(a.d.WorkBuffer.data() + 4, "AAAAA", 5);
    a.setText("eins");
    a.d.IFDAddRec();
    ASSERT_EQ(a.sh.IFDErrorClass, 0);
    // b sees a's record through its own descriptors.
    EXPECT_EQ(b.d.IFDUsedRecs(), 1);

    a.d.IFDLockFileBlock();
    ASSERT_EQ(a.sh.IFDErrorClass, 0);
    // While a holds the write lock, b's read fails with error class 2 and 10332 and keeps no lock.
    b.d.IFDFirstRec(1);
    EXPECT_EQ(b.sh.IFDErrorClass, 2);
    EXPECT_EQ(b.topError(), 10332);
    EXPECT_FALSE(b.d.LockIsLeft());
    a.d.IFDUnLockFileBlock();

    b.d.IFDFirstRec(1);
    EXPECT_EQ(b.sh.IFDErrorClass, 0);
    EXPECT_EQ(b.text(), "eins");
    EXPECT_FALSE(b.d.LockIsLeft()) << "the read lock of the read is given back";
}

} // namespace

namespace {

// A change of a record another station deleted meanwhile: a caller without a lock of its own is asked whether
// to store the record again; a caller holding the write lock is not asked and gets the deletion.
TEST(NetDriverStations, AChangeOfARecordDeletedMeanwhileAsksWhetherToStoreItAgain)
{
    struct Case
    {
        const char* name;
        bool answer;
        bool ownLock;
        int asked;
        int errorClass;
        int32_t error;
        int32_t records;
    };
    // Each case gives the name, the answer, whether b holds the write lock, the questions
    // expected, the error class, the error and the records left.
    const Case cases[] = {
        {"yes", true, false, 1, 0, 0, 1},
        {"no", false, false, 1, 1, 12289, 0},
        {"own write lock", true, true, 0, 1, 12289, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh directory for each case, so each one starts from empty files.
        TempDir dir;
        const std::string file = dir.file("NETZ");
        DriverStation a(file), b(file); // two stations of one process, each with its own descriptors
        std::vector<std::pair<std::string, IFDUserMsgType>> questions;
        // Each question is recorded with the name and message type it was asked with.
        b.d.FuncYesNoRequest = [&](const std::string& name, IFDUserMsgType m) {
            questions.emplace_back(name, m);
            return c.answer;
        };
        std::fill(a.d.WorkBuffer.begin(), a.d.WorkBuffer.end(), 0);
        std::memcpy(a.d.WorkBuffer.data() + 4, "AAAAA", 5);
        a.setText("eins");
        a.d.IFDAddRec();
        ASSERT_EQ(a.sh.IFDErrorClass, 0);
        b.d.IFDFirstRec(1);
        ASSERT_EQ(b.sh.IFDErrorClass, 0);
        // b read the record before a deleted it, so b's change below finds it gone.
        a.d.IFDDeleteRec(IPNone);
        ASSERT_EQ(a.sh.IFDErrorClass, 0);

        if (c.ownLock) b.d.IFDLockFileBlock();
        b.setText("neu!");
        b.d.IFDChangeRec();
        EXPECT_EQ(b.sh.IFDErrorClass, c.errorClass);
        if (c.errorClass) {
            EXPECT_EQ(b.topError(), c.error);
        }
        ASSERT_EQ(int(questions.size()), c.asked);
        if (c.asked) {
            EXPECT_EQ(questions[0].first, "NETZ"); // the driver name, normalised
            EXPECT_EQ(questions[0].second, IURecDeleted);
        }
        if (c.ownLock) b.d.IFDUnLockFileBlock();
        EXPECT_FALSE(b.d.LockIsLeft());
        EXPECT_EQ(a.d.IFDUsedRecs(), c.records);
        if (c.records) {
            // Stored anew with the changed text; the station that stored it stands on the new record.
            a.d.IFDFirstRec(1);
            ASSERT_EQ(a.sh.IFDErrorClass, 0);
            EXPECT_EQ(a.text(), "neu!");
            // b's position equals the record a reads first, so b stands on the record that was
            // stored anew.
            EXPECT_EQ(b.d.WorkRefNr, a.d.WorkRefNr);
            EXPECT_GT(b.d.WorkRefNr, 0);
        }
    }
}

} // namespace

namespace {

TEST_F(NetDriver, TheReadOnlyModeIsRefusedWhileTheStationHoldsALock)
{
    start(32);
    IFDriver& d = make("NETZ", true);
    std::fill(d.WorkBuffer.begin(), d.WorkBuffer.end(), 0);
    std::memcpy(d.WorkBuffer.data() + 4, "AAAAA", 5);
    d.IFDAddRec();
    ASSERT_EQ(sh.IFDErrorClass, 0);
    // A record lock, without any fileblock lock, is enough to refuse the read-only mode.
    d.IFDLockRec(d.WorkRefNr);
    ASSERT_TRUE(d.LockIsLeft());
    // The refusal throws EDBError and leaves the driver writable, with its fileblock still open.
    EXPECT_THROW(d.IFDSetReadOnlyMode(true, false), EDBError);
    EXPECT_EQ(topError(), 28765);
    EXPECT_FALSE(d.ReadOnly);
    EXPECT_NE(d.FileBlockPtr, nullptr);
    d.IFDUnLockAllRecs();
    // With the record lock gone, the same call succeeds.
    d.IFDSetReadOnlyMode(true, false);
    EXPECT_EQ(sh.IFDErrorClass, 0);
    EXPECT_TRUE(d.ReadOnly);
}

} // namespace
