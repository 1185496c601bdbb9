/*
 * Tests the driver layer over the ISAM engine. IsamShell holds the drivers, the error stack and
 * the yes/no callback. Each IFDriver opens its file block on a call, turns engine failures into
 * classed EDBError exceptions, and retries lock errors before asking the user. The Driver fixture
 * runs one engine on an in-memory file system with a counting clock and a fixed random source,
 * records every question, and can run a callback inside a question. make() sets up a
 * 32-byte-record driver with a unique six-byte key and a one-byte duplicate key, and fill() writes
 * both into the work buffer.
 */
#include "isam/driver.h"
#include "isam/linkkey.h"
#include "isam_fixture.h"

#include <gtest/gtest.h>

using namespace tavrel::isam;
using namespace isamtest;

namespace {

// A table of 32-byte records: key 1 is bytes 4..9 (unique), key 2 byte 10 (duplicates allowed).
std::string keyOf(const uint8_t* rec, uint16_t k)
{
    // Any k other than 1 reads byte 10, the key 2 field.
    return k == 1 ? std::string(reinterpret_cast<const char*>(rec + 4), 6)
                  : std::string(reinterpret_cast<const char*>(rec + 10), 1);
}

struct Driver : ::testing::Test
{
    MemFileSystem fs;
    CountingClock clock;
    FixedRandom rnd;
    IsamEngine e{fs, clock, rnd};
    IsamShell sh{e};
    // Keeps every driver from make() alive for the whole test. The vector holds pointers, so
    // growing it does not move the drivers behind the references make() returns.
    std::vector<std::unique_ptr<IFDriver>> owned;
    // Each question's driver name and kind, in the order they were asked.
    std::vector<std::pair<std::string, IFDUserMsgType>> asked;
    // The answer every question gets. Tests set it to false to end a retry loop or to refuse
    // creating files.
    bool answer = true;
    // Runs inside the question callback, while the call that asked is still active.
    std::function<void()> duringQuestion;

    void SetUp() override
    {
        sh.ProgramPath = "/d/";
        sh.SetYesNoRequest([this](const std::string& n, IFDUserMsgType m) {
            asked.emplace_back(n, m);
            if (duringQuestion) duringQuestion();
            return answer;
        });
        // The last argument is the handle budget; the handles test shows that 6 is refused and 7
        // accepted.
        sh.IFDInitIsam(2, 16, 32);
        ASSERT_TRUE(sh.IsamInitialized());
    }

    IFDriver& make(const std::string& name, const std::string& file, bool createOnFail = true, bool varRec = false)
    {
        owned.push_back(std::make_unique<IFDriver>(sh));
        IFDriver& d = *owned.back();
        // Variable-record drivers get a 200-byte buffer instead of 32. With createOnFail false,
        // missing files are not created (see the FEHLT driver below).
        EXPECT_TRUE(d.InitEMS(name, file, false, false, varRec, createOnFail, 32, 2, varRec ? 200 : 32, keyOf, 32));
        // These key lengths match keyOf: six bytes from offset 4 for key 1, one byte at offset 10
        // for key 2.
        d.IFDDefineKey(1, 6, false);
        d.IFDDefineKey(2, 1, true);
        return d;
    }

    static void fill(IFDriver& d, const std::string& k1, char k2)
    {
        // Zeroing first keeps bytes of an earlier record out of the new one, and keys shorter than
        // six bytes leave the rest of their field zero.
        std::fill(d.WorkBuffer.begin(), d.WorkBuffer.end(), 0);
        std::memcpy(d.WorkBuffer.data() + 4, k1.data(), std::min<size_t>(6, k1.size()));
        d.WorkBuffer[10] = static_cast<uint8_t>(k2);
    }
};

TEST(DriverResultClass, FollowsTheNumberRanges)
{
    const struct
    {
        int32_t err;
        int cls;
    } cases[] = {{0, 0},      {9903, 1},   {10200, 1},  {10299, 1},   {10410, 1},  {9900, 2},   {10065, 2},
                 {10110, 2},  {10306, 2},  {10330, 2},  {10332, 2},   {10335, 2},  {10355, 2},  {10360, 2},
                 {10390, 2},  {10397, 2},  {10399, 2},  {10001, 3},   {10009, 3},  {10010, 4},  {10300, 4},
                 {-1, 4},     {0x2FFF, 4}, {28770, 1},  {0x3000, 1},  {0x3FFF, 1}, {0x4000, 2}, {0x5000, 3},
                 {0x6000, 4}, {0x7000, 5}, {0x7FFF, 5}, {0x8000, 99}, {100000, 99}};
    // Single engine numbers are checked beside hex bands. 28770 lies between 0x7000 and 0x7FFF,
    // whose ends give class 5, yet it expects class 1. Numbers from 0x8000 up give 99.
    for (const auto& c : cases)
        EXPECT_EQ(ResultClass(c.err), c.cls) << c.err;
    // 24591 is 0x600F and comes back as 15. 10070 lies below every hex band and comes back
    // unchanged.
    EXPECT_EQ(ShortErrorNr(24591), 15);
    EXPECT_EQ(ShortErrorNr(10070), 10070);
}

TEST_F(Driver, AHardErrorRaisesTheDatabaseErrorWithClassShortNumberAndName)
{
    // A file written with records of 40 bytes, opened by a driver for 32-byte records.
    e.IsamCreateFileBlock("/d/KUNDEN", 40, 2, {{6, false}, {1, true}});
    ASSERT_TRUE(e.IsamSuccess);
    // The mismatch surfaces on the first call, which opens the file. The message carries class 4
    // and short number 15, then the file name.
    IFDriver& d = make("Kunden", "KUNDEN");
    try {
        d.IFDUsedRecs();
        FAIL() << "no error";
    } catch (const EDBError& x) {
        EXPECT_STREQ(x.what(), "Datenbankfehler 4(15) KUNDEN");
        EXPECT_EQ(x.ErrorClass, 4);
    }
    // A record length of 21 passes the set-up but not the test before the first open.
    owned.push_back(std::make_unique<IFDriver>(sh));
    IFDriver& s = *owned.back();
    ASSERT_TRUE(s.InitEMS("kurz", "KURZ", false, false, false, true, 21, 0, 21, nullptr, 32));
    // CheckIFDriver returns 28682 without throwing. 28682 is 0x700A, inside the class 5 band, and
    // the open shows it as 5(10).
    EXPECT_EQ(s.CheckIFDriver(), 28682);
    try {
        s.IFDOpenFile();
        FAIL() << "no error";
    } catch (const EDBError& x) {
        EXPECT_STREQ(x.what(), "Datenbankfehler 5(10) KURZ");
    }
    // After a database error the next call runs normally.
    EXPECT_EQ(make("Andere", "ANDERE").IFDUsedRecs(), 0);
}

TEST_F(Driver, TheDumpHeaderAndLinesFollowTheTwoStackFormats)
{
    TempDir dir;
    // A fixed clock keeps the timestamp in the expected text stable.
    sh.Now = [] {
        std::tm t{};
        t.tm_year = 124;
        t.tm_mon = 4;
        t.tm_mday = 3;
        t.tm_hour = 9;
        t.tm_min = 7;
        return t;
    };
    IFDriver& d = make("Kunden", "KUNDEN");
    DebugStack& st = *sh.ActiveDebugStack;
    st.InitErrorEnv();
    st.ActiveFunction = 0x4009;
    st.ActiveSubFunction = 172;
    e.IsamOSError = 5;
    e.IsamOSFunction = 0x6C00;
    // PushError's arguments appear in the line: 10140 with its class 4, key 1 as KN, record 7 as
    // RN and the last argument 4 as SN. The OS function 0x6C00 splits into DF $6C and DS $00, and
    // OS error 5 becomes DE.
    st.PushError(&d, -1, 10140, 1, 7, 4);
    st.SetErrorFileName(dir.file("IFDErr.Dmp"));
    st.ErrorDump(false, true);
    const Bytes got = readFile(dir.file("IFDErr.Dmp"));
    const std::string want = "\r\n*->  2024: 5: 3   9: 7\r\n     Fileblock  /d/KUNDEN\r\n"
                             "     - Err: 10140 (4)  MP: 0/9  [SP: 172  SN: 4]  KN: 1  RN: 7\r\n"
                             "     - DF: $6C  DS: $00  DE: 5\r\n     - AA: $\r\n";
    EXPECT_EQ(std::string(got.begin(), got.end()), want);

    // The program's own stack: a short dump in the data folder, the explanation, and every file closed.
    std::vector<std::string> shown;
    sh.ShowError = [&](const std::string& t, bool hint, const std::string&) {
        shown.push_back(t);
        EXPECT_TRUE(hint);
    };
    // The special stack writes into DataFolder, so the bare name IFD.ERR lands in the temporary
    // directory.
    sh.DataFolder = dir.path.string() + "/";
    ASSERT_TRUE(sh.SpecialDebugStackInit());
    DebugStack& sp = *sh.ActiveDebugStack;
    sp.SetErrorFileName("IFD.ERR");
    sp.InitErrorEnv();
    sp.PushError(&d, -1, 10140, 0, 0, 1);
    sp.ErrorDump(true, true);
    const Bytes special = readFile(dir.file("IFD.ERR"));
    EXPECT_EQ(std::string(special.begin(), special.end()),
              "\r\n*->  03/05/2024  09:07\r\n     Fileblock  /d/KUNDEN\r\n     - Err: 10140\r\n");
    // The class 4 error shows its explanation once, with the hint flag that the callback checks.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].substr(0, 29), "Datenbankzugriff verweigert!\r");

    // Class 2 writes and shows nothing.
    sp.InitErrorEnv();
    sp.PushError(&d, -1, 10330, 0, 0, 1);
    sp.ErrorDump(true, true);
    EXPECT_EQ(readFile(dir.file("IFD.ERR")), special);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(Driver, AnIndexReadErrorDeletesTheIndexOfTheFirstEntrysDriver)
{
    IFDriver& d = make("Kunden", "KUNDEN");
    // The first call creates both files, so the .IX exists before the dump.
    EXPECT_EQ(d.IFDUsedRecs(), 0);
    ASSERT_TRUE(fs.has("/d/KUNDEN.IX"));
    std::string text;
    sh.ShowError = [&](const std::string& t, bool, const std::string&) { text = t; };
    sh.SpecialDebugStackInit();
    DebugStack& st = *sh.ActiveDebugStack;
    st.InitErrorEnv();
    st.PushError(&d, -1, 10070, 0, 0, 1);
    // With both flags false the dump still acts on 10070: the index file goes, the .DAT stays and
    // the explanation is shown.
    st.ErrorDump(false, false);
    EXPECT_FALSE(fs.has("/d/KUNDEN.IX"));
    EXPECT_TRUE(fs.has("/d/KUNDEN.DAT"));
    EXPECT_NE(text.find("Indexdatei defekt."), std::string::npos);
    EXPECT_EQ(d.FileBlockPtr, nullptr); // every open driver closed
}

TEST_F(Driver, TheErrorStackKeepsThreeEntriesAndTheLastAndTheHighestClass)
{
    DebugStack& st = *sh.ActiveDebugStack;
    st.InitErrorEnv();
    // A class of -1 lets each number give its own class. The first three pushes stay as entries 1
    // to 3 (classes 1, 4, 1), the fourth and fifth are dropped, the sixth, 28682, fills entry 4,
    // and the shell's class becomes 5.
    const int32_t errs[] = {12289, 10140, 28770, 12309, 24591, 28682};
    for (int i = 0; i < 6; ++i)
        st.PushError(nullptr, -1, errs[i], 0, 0, i + 1);
    ASSERT_EQ(st.NrOfErrorsPending(), 4);
    EXPECT_EQ(st.GetErrorEntry(1).ErrorClass, 1);
    EXPECT_EQ(st.GetErrorEntry(2).ErrorClass, 4);
    EXPECT_EQ(st.GetErrorEntry(3).ErrorClass, 1);
    EXPECT_EQ(st.GetErrorEntry(4).Error, 28682);
    EXPECT_EQ(st.GetErrorEntry(5).Error, 0);
    EXPECT_EQ(sh.IFDErrorClass, 5);

    st.InitErrorEnv();
    // Here the second argument sets the class outright. With classes 4, 5 and 5, GetMaxErrorIndex
    // gives 2.
    for (int c : {4, 5, 5})
        st.PushError(nullptr, c, 1, 0, 0, 1);
    EXPECT_EQ(st.GetMaxErrorIndex(), 2);
    st.InitErrorEnv();
    // With every class 0, all three entries are still kept, yet the maximum index and the maximum
    // error both read 0.
    for (int i = 0; i < 3; ++i)
        st.PushError(nullptr, 0, 1, 0, 0, 1);
    EXPECT_EQ(st.NrOfErrorsPending(), 3);
    EXPECT_EQ(st.GetMaxErrorIndex(), 0);
    EXPECT_EQ(st.GetMaxError(), 0);
}

// The retry rule, asked after every failed attempt of a base operation.
TEST_F(Driver, LockErrorsAreRetriedWithBackOffAndThenTheUserIsAsked)
{
    IFDriver& d = make("Kunden", "KUNDEN");
    const struct
    {
        uint16_t retries;
        bool lockOp;
        int32_t err;
        int attempts;
        IFDUserMsgType kind;
        std::vector<int> waits;
    } cases[] = {
        {32, false, 10335, 32, IULockRec, {}},
        {8, true, 10330, 1, IULockFile, {30}},
        {32, false, 10110, 1, IUDriveNotReady, {30}},
        {0, false, 10360, 1, IULockViolation, {}},
    };
    for (const auto& c : cases) {
        d.Retries = c.retries;
        // A lock operation starts the count part way: with 8 retries it starts at 8 - 8/8 = 7, so
        // one attempt is left before the question. Other operations start from 0.
        sh.RetryCount = c.lockOp ? uint16_t(c.retries - c.retries / 8) : 0;
        asked.clear();
        clock.delays.clear();
        answer = false;
        int attempts = 0;
        do {
            ++attempts;
            // Each pass stands for one failed base call, and IsLockError decides whether it is
            // retried. The false answer ends the loop after the single question.
            e.IsamSuccess = false;
            e.IsamErrorNr = c.err;
        } while (d.IsLockError());
        EXPECT_EQ(attempts, c.attempts) << c.err;
        ASSERT_EQ(asked.size(), 1u) << c.err;
        EXPECT_EQ(asked[0].second, c.kind);
        EXPECT_EQ(asked[0].first, "KUNDEN");
        // Only the 32-retry case checks the whole back-off: waits of 90 in the first half and 30
        // in the second.
        if (c.retries == 32 && c.err == 10335) {
            ASSERT_EQ(clock.delays.size(), 32u);
            for (int i = 0; i < 32; ++i)
                EXPECT_EQ(clock.delays[size_t(i)], i < 16 ? 90 : 30) << i; // random part 0: the longest waits
        } else {
            EXPECT_EQ(clock.delays, c.waits) << c.err;
        }
    }
    // Yes starts the count again; an error of another class is never retried.
    d.Retries = 4;
    sh.RetryCount = 0;
    int yes = 1;
    // The driver's own question replaces the shell's. It answers yes once, which restarts the
    // count of 4, so 4 + 4 = 8 attempts run before the no.
    d.FuncYesNoRequest = [&](const std::string&, IFDUserMsgType) { return yes-- > 0; };
    int attempts = 0;
    do {
        ++attempts;
        e.IsamSuccess = false;
        e.IsamErrorNr = 10335;
    } while (d.IsLockError());
    EXPECT_EQ(attempts, 8);
    e.IsamErrorNr = 10070;
    EXPECT_FALSE(d.IsLockError());
}

TEST_F(Driver, AMissingFolderAsksOnceAndEndsWithALockClass)
{
    answer = false;
    IFDriver& d = make("Kunden", "/fehlt/KUNDEN");
    // A failed call returns -1 in place of the count.
    EXPECT_EQ(d.IFDUsedRecs(), -1);
    EXPECT_EQ(sh.IFDErrorClass, 2);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].second, IUNoPathOrDriveNotReady);
}

TEST_F(Driver, SetUpChecksNamesLengthsAndKeys)
{
    IFDriver& d = make("Kunden", "KUNDEN");
    // The driver name is the upper-cased name passed to make().
    EXPECT_EQ(d.DriverName, "KUNDEN");
    const struct
    {
        const char* name;
        bool varRec;
        uint16_t datSLen, bufferSize;
        const char* what;
    } cases[] = {
        {"KUNDEN", false, 32, 32, "Datenbankfehler 5(56) KUNDEN"}, // 28728: the name is taken
        {"Neu", false, 100, 120, "Datenbankfehler 5(46) Neu"},     // 28718
        {"Neu", true, 120, 120, "Datenbankfehler 5(82) Neu"},      // 28754
    };
    for (const auto& c : cases) {
        // Each refused set-up throws from InitEMS and leaves the driver invalid and unregistered,
        // so Drivers still holds only the first driver.
        IFDriver x(sh);
        try {
            x.InitEMS(c.name, "NEU", false, false, c.varRec, true, c.datSLen, 0, c.bufferSize, nullptr, 32);
            ADD_FAILURE() << c.what;
        } catch (const EDBError& err) {
            EXPECT_STREQ(err.what(), c.what);
        }
        EXPECT_FALSE(x.IFDValid());
    }
    EXPECT_EQ(sh.Drivers.size(), 1u);
    // A key length of 51 and a key number of 3 are both refused; this driver was set up with two
    // keys.
    EXPECT_THROW(d.IFDDefineKey(1, 51, false), EDBError);
    EXPECT_THROW(d.IFDDefineKey(3, 5, false), EDBError);
}

TEST_F(Driver, FindDriverNormalisesLettersAndTheTwoUmlautBytes)
{
    make("Kunden\x84", "KUNDEN");
    // Case is ignored, and 0x8E finds a name stored with 0x84 while 0x94 does not. A name stored
    // with 0x81 is found by 0x81 itself but not by 0x9A. The failed lookup leaves class 1 with
    // 12364.
    EXPECT_EQ(sh.IFDFindDriver("kUNDEN\x8E"), owned[0].get());
    EXPECT_EQ(sh.IFDFindDriver("KUNDEN\x94"), nullptr);
    make("Ab\x81", "AB");
    EXPECT_EQ(sh.IFDFindDriver("AB\x81"), owned[1].get());
    EXPECT_EQ(sh.IFDFindDriver("AB\x9A"), nullptr);
    EXPECT_EQ(sh.IFDErrorClass, 1);
    EXPECT_EQ(sh.ActiveDebugStack->GetFirstError(), 12364);
}

TEST_F(Driver, AutomaticNumbersFollowTheLastKeyUnderTheMainLink)
{
    IFDriver& d = make("Kunden", "KUNDEN");
    int32_t n = -5;
    // The result is one more than the last number under main link M, or the fourth argument if
    // that is larger. With no key it is 3; after M+7 it is 8 for a start of 1 and 10 for a start
    // of 10.
    d.IFDCreateAutoKey(1, "M", n, 3, 1);
    EXPECT_EQ(n, 3); // empty key
    d.IFDAddKey(1, 1, "M" + LinkToKey(7));
    d.IFDAddKey(1, 2, "N" + LinkToKey(900));
    d.IFDCreateAutoKey(1, "M", n, 1, 1);
    EXPECT_EQ(n, 8);
    d.IFDCreateAutoKey(1, "M", n, 10, 1);
    EXPECT_EQ(n, 10);
    d.IFDCreateAutoKey(1, "L", n, 4, 1);
    EXPECT_EQ(n, 4); // the key found belongs to another main link
    // With 2147483647 as M's last number, one more would overflow. The call throws and leaves n
    // unchanged.
    d.IFDAddKey(1, 3, "M" + LinkToKey(2147483647));
    n = 77;
    EXPECT_THROW(d.IFDCreateAutoKey(1, "M", n, 1, 1), EDBError);
    EXPECT_EQ(sh.ActiveDebugStack->GetFirstError(), 24592 & 0xFFFF);
    EXPECT_EQ(n, 77);
}

TEST_F(Driver, AddPrimFillsTheAutomaticNumberBeforeTheKeysAreBuilt)
{
    IFDriver& d = make("Kunden", "KUNDEN");
    // Key 1 is bytes 4..9: byte 4 the main link, bytes 5..9 the link key of the number at offset 12.
    d.UserBuildKey = [](const uint8_t* rec, uint16_t k) {
        if (k == 2) return std::string(reinterpret_cast<const char*>(rec + 10), 1);
        int32_t v = 0;
        std::memcpy(&v, rec + 12, 4);
        return std::string(1, char(rec[4])) + LinkToKey(v);
    };
    // Offset 12 holds key 1's automatic number. IFDAddRec fills it before the keys are built, so
    // three adds under main link A get 1, 2 and 3, and three distinct key 1 entries result.
    d.IFDSetAutoKey(1, 12);
    for (int i = 0; i < 3; ++i) {
        fill(d, "A", 'x');
        d.IFDAddRec();
        EXPECT_EQ(sh.IFDErrorClass, 0);
        int32_t v = 0;
        std::memcpy(&v, d.WorkBuffer.data() + 12, 4);
        EXPECT_EQ(v, i + 1);
    }
    EXPECT_EQ(d.IFDUsedKeys(1), 3);
}

TEST_F(Driver, ACallFromInsideAQuestionIsRefusedWithoutTouchingTheRunningCall)
{
    IFDriver& other = make("Andere", "ANDERE");
    EXPECT_EQ(other.IFDUsedRecs(), 0);
    IFDriver& d = make("Kunden", "KUNDEN"); // no files yet: the open asks whether to create them
    answer = false;
    std::vector<int32_t> inner;
    bool stillRunning = false;
    // Both nested calls fail with -1 and are counted as refused, while the outer call is still
    // marked active.
    duringQuestion = [&] {
        inner.push_back(other.IFDUsedRecs());
        stillRunning = sh.IFDFunctionActive();
        inner.push_back(other.IFDUsedRecs());
    };
    EXPECT_EQ(d.IFDUsedRecs(), -1);
    EXPECT_EQ(inner, (std::vector<int32_t>{-1, -1}));
    EXPECT_TRUE(stillRunning);
    EXPECT_EQ(sh.NestedCallsRefused, 2);
    // The running call ends with its own error alone.
    EXPECT_EQ(sh.IFDErrorClass, 1);
    ASSERT_EQ(sh.ActiveDebugStack->NrOfErrorsPending(), 1);
    // 12328 is the outer open's own failure after the no. Nothing from the nested calls was
    // pushed, and no data file was made.
    EXPECT_EQ(sh.ActiveDebugStack->GetErrorEntry(1).Error, 12328);
    EXPECT_EQ(sh.IFDErrorKind(), 8);
    EXPECT_FALSE(sh.IFDFunctionActive());
    EXPECT_FALSE(fs.has("/d/KUNDEN.DAT"));
}

TEST_F(Driver, ErrorKindNamesTheFirstErrorOfAMiss)
{
    IFDriver& d = make("Kunden", "KUNDEN");
    fill(d, "AAAAAA", 'x');
    // The first add stores AAAAAA. The second repeats it in the unique key 1 and fails with kind
    // 3, leaving WorkRefNr at -1.
    d.IFDAddRec();
    EXPECT_EQ(sh.IFDErrorKind(), 0);
    fill(d, "AAAAAA", 'y');
    d.IFDAddRec();
    EXPECT_EQ(sh.IFDErrorClass, 1);
    EXPECT_EQ(sh.IFDErrorKind(), 3);
    EXPECT_EQ(d.WorkRefNr, -1);
    // The failed add left neither its record nor a key behind.
    EXPECT_EQ(d.IFDUsedRecs(), 1);
    EXPECT_EQ(d.IFDUsedKeys(2), 1);
    // With createOnFail false the open fails with 12323 and kind 8, and the missing files are not
    // created.
    IFDriver& m = make("Fehlt", "FEHLT", false);
    EXPECT_EQ(m.IFDUsedRecs(), -1);
    EXPECT_EQ(sh.ActiveDebugStack->GetFirstError(), 12323);
    EXPECT_EQ(sh.IFDErrorKind(), 8);
    EXPECT_FALSE(fs.has("/d/FEHLT.DAT"));
}

TEST_F(Driver, AnEmptyDataFileIsReplacedByItsBackupAndTheIndexRebuilt)
{
    IFDriver& d = make("Kunden", "KUNDEN");
    for (const char* k : {"CCCCCC", "AAAAAA", "BBBBBB"}) {
        fill(d, k, 'x');
        d.IFDAddRec();
    }
    d.IFDCloseFile();
    fs.put("/d/KUNDEN.ALT", fs.get("/d/KUNDEN.DAT"));
    fs.put("/d/KUNDEN.DAT", {});
    asked.clear();
    // Setting up the second driver already puts the .ALT in place of the empty .DAT and deletes
    // the index, with no question. The first call rebuilds the index, asks once with IUIndexDefect
    // under the upper-cased driver name, and the key walk comes out sorted.
    IFDriver& k = make("Zweiter", "/d/KUNDEN");
    EXPECT_FALSE(fs.has("/d/KUNDEN.ALT"));
    EXPECT_FALSE(fs.has("/d/KUNDEN.IX"));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(k.IFDUsedRecs(), 3);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(std::string("ZWEITER"), IUIndexDefect));
    std::vector<std::string> order;
    for (k.IFDFirstRec(1); sh.IFDErrorClass == 0; k.IFDNextRec(1))
        order.push_back(keyOf(k.WorkBuffer.data(), 1));
    EXPECT_EQ(order, (std::vector<std::string>{"AAAAAA", "BBBBBB", "CCCCCC"}));
    // A data file that is not empty keeps its files alone.
    fs.put("/d/ANDERE.DAT", fs.get("/d/KUNDEN.DAT"));
    fs.put("/d/ANDERE.ALT", {1, 2, 3});
    make("Dritter", "/d/ANDERE");
    EXPECT_TRUE(fs.has("/d/ANDERE.ALT"));
}

TEST_F(Driver, LegacyRecordsAreReadInRecordNumberAndKeyOrder)
{
    DatFixture f;
    for (const char* t : {"MEIER x", "ALTMANx", "", "ZANDERy", "BAUER x"})
        f.slots.push_back(record(t, 32));
    f.slots[2] = freeSlot(-1);
    f.freeHead = 3;
    f.freeCount = 1;
    f.nrOfKeys = 2;
    fs.put("/d/LB.DAT", f.bytes());
    IFDriver& d = make("Logbuch", "LB");
    // The index is built from the data file first; that leaves the records numbered without gaps.
    EXPECT_EQ(d.IFDUsedRecs(), 4);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].second, IUIndexDefect);
    std::vector<std::string> names;
    for (d.IFDFirstRec(1); sh.IFDErrorClass == 0; d.IFDNextRec(1))
        names.push_back(keyOf(d.WorkBuffer.data(), 1));
    EXPECT_EQ(names, (std::vector<std::string>{"ALTMAN", "BAUER ", "MEIER ", "ZANDER"}));
    // The key walk stops on 10250 after the last record. The walk in record order below stops on
    // 12357 instead.
    EXPECT_EQ(sh.ActiveDebugStack->GetFirstError(), 10250);
    // Byte 10 is 'y' only in ZANDER and 'x' in the others, so the last record by key 2 is ZANDER.
    d.IFDLastRec(2);
    EXPECT_EQ(keyOf(d.WorkBuffer.data(), 1), "ZANDER");
    d.IFDFindRec(1, "ALTMAN");
    EXPECT_EQ(d.WorkRefNr, 2);
    // IPNone deletes without loading another record, so WorkRefNr becomes -1. IPNextRec below
    // loads the next record by key instead, here NEUMAN after BAUER.
    d.IFDDeleteRec(tavrel::isam::IPNone);
    EXPECT_EQ(d.WorkRefNr, -1);
    std::vector<int32_t> refs;
    for (d.IFDGetFirstSequRec(); sh.IFDErrorClass == 0; d.IFDGetNextSequRec())
        refs.push_back(d.WorkRefNr);
    EXPECT_EQ(refs, (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(sh.ActiveDebugStack->GetFirstError(), 12357);
    // Reading the deleted record 2 by number fails with class 1 and 12289.
    d.IFDGetRecByRefNr(2);
    EXPECT_EQ(sh.IFDErrorClass, 1);
    EXPECT_EQ(sh.ActiveDebugStack->GetFirstError(), 12289);
    // Change and delete keep data and keys together.
    d.IFDFindRec(1, "MEIER ");
    ASSERT_EQ(d.WorkRefNr, 1);
    std::memcpy(d.WorkBuffer.data() + 4, "NEUMAN", 6);
    // Changing the key bytes moves the record's key 1 entry: NEUMAN now finds record 1 and MEIER
    // finds nothing.
    d.IFDChangeRec();
    int32_t ref = 0;
    d.IFDFindKey(1, ref, "NEUMAN");
    EXPECT_EQ(ref, 1);
    d.IFDFindKey(1, ref, "MEIER ");
    EXPECT_EQ(sh.IFDErrorClass, 1);
    d.IFDFindRec(1, "BAUER ");
    d.IFDDeleteRec(tavrel::isam::IPNextRec);
    EXPECT_EQ(keyOf(d.WorkBuffer.data(), 1), "NEUMAN");
    EXPECT_EQ(d.IFDUsedRecs(), 2);
    // NEUMAN and ZANDER remain, and only NEUMAN lies between A and O. A range whose start is above
    // its end gives -1.
    EXPECT_EQ(d.IFDCountKeys(1, "A", "O", 100), 1);
    EXPECT_EQ(d.IFDCountKeys(1, "Z", "A", 100), -1);
}

TEST_F(Driver, TheWriteLengthOfVariableRecords)
{
    IFDriver& v = make("Var", "VAR", true, true);
    IFDriver& f = make("Fest", "FEST");
    try {
        // Lengths 4 and 201 are refused and 5 and 150 are accepted; 201 is one past the 200-byte
        // buffer. A fixed-record driver takes any length without error and keeps WriteWorkLen at
        // 0.
        v.IFDSetWriteWorkLen(4);
        ADD_FAILURE();
    } catch (const EDBError&) {
        EXPECT_EQ(sh.ActiveDebugStack->GetFirstError(), 28740);
    }
    EXPECT_THROW(v.IFDSetWriteWorkLen(201), EDBError);
    v.IFDSetWriteWorkLen(5);
    EXPECT_EQ(sh.IFDErrorClass, 0);
    EXPECT_EQ(v.WriteWorkLen, 5);
    f.IFDSetWriteWorkLen(4);
    EXPECT_EQ(sh.IFDErrorClass, 0);
    EXPECT_EQ(f.WriteWorkLen, 0);

    // A record of 150 bytes over several sections; a write without a length is refused.
    fill(v, "VVVVVV", 'v');
    for (int i = 11; i < 150; ++i)
        v.WorkBuffer[size_t(i)] = uint8_t(i);
    const std::vector<uint8_t> want(v.WorkBuffer.begin(), v.WorkBuffer.begin() + 150);
    v.IFDSetWriteWorkLen(150);
    v.IFDAddRec();
    EXPECT_EQ(sh.IFDErrorClass, 0);
    // The set length serves one add only: a second add without setting it again is refused with
    // 28743.
    EXPECT_THROW(v.IFDAddRec(), EDBError);
    EXPECT_EQ(sh.ActiveDebugStack->GetFirstError(), 28743);
    // Clearing the buffer first proves the 150 bytes come back from the file, and WorkLen reports
    // the stored length.
    v.IFDClearWorkBuffer();
    v.IFDFirstRec(1);
    ASSERT_EQ(v.WorkLen, 150);
    EXPECT_EQ(std::vector<uint8_t>(v.WorkBuffer.begin(), v.WorkBuffer.begin() + 150), want);
}

TEST(DriverHandles, TheBudgetClosesTheLeastRecentlyUsedDriver)
{
    MemFileSystem fs;
    CountingClock clock;
    FixedRandom rnd;
    IsamEngine e{fs, clock, rnd};
    IsamShell sh{e};
    sh.ProgramPath = "/d/";
    sh.SetYesNoRequest([](const std::string&, IFDUserMsgType) { return true; });
    // Fewer than 7 handles end the program; a second start too.
    EXPECT_THROW(sh.IFDInitIsam(2, 16, 6), IsamProgramEnd);
    EXPECT_EQ(sh.ActiveDebugStack->GetFirstError(), 28698 & 0xFFFF);
    EXPECT_FALSE(sh.IsamInitialized());
    EXPECT_FALSE(e.IsamEngineStarted());
    sh.IFDInitIsam(2, 16, 7);
    ASSERT_TRUE(sh.IsamInitialized());
    EXPECT_THROW(sh.IFDInitIsam(2, 16, 7), IsamProgramEnd);
    EXPECT_EQ(sh.ActiveDebugStack->GetFirstError(), 28744 & 0xFFFF);

    IFDriver a(sh), b(sh), c(sh);
    for (IFDriver* d : {&a, &b, &c}) {
        const std::string n(1, char('A' + (d - &a)));
        ASSERT_TRUE(d->Init(n, "/d/" + n, false, false, false, true, 32, 1, 32, keyOf, 32));
        d->IFDDefineKey(1, 6, false);
    }
    // One key needs 2 handles. Save alone or Net alone raises this to 3, and no keys lowers it to
    // 1.
    EXPECT_EQ(a.HandlesNeeded(), 2);
    a.Save = true;
    EXPECT_EQ(a.HandlesNeeded(), 3);
    a.Save = false;
    a.Net = true;
    EXPECT_EQ(a.HandlesNeeded(), 3);
    a.Net = false;
    a.NrOfKeys = 0;
    EXPECT_EQ(a.HandlesNeeded(), 1);
    a.NrOfKeys = 1;

    // 7 handles leave 6: three drivers with keys fit, a use of the first makes the second the oldest.
    a.IFDOpenFile();
    b.IFDOpenFile();
    c.IFDOpenFile();
    EXPECT_EQ(sh.IFDUsedHandles, 6);
    a.IFDUsedRecs();
    EXPECT_EQ(sh.openOrder(), (std::vector<IFDriver*>{&b, &c, &a}));
    IFDriver d(sh);
    ASSERT_TRUE(d.Init("D", "/d/D", false, false, false, true, 32, 1, 32, keyOf, 32));
    d.IFDDefineKey(1, 6, false);
    // D needs 2 handles and all 6 are in use, so the oldest driver, b, is closed first and the
    // count stays at 6.
    d.IFDOpenFile();
    EXPECT_EQ(b.FileBlockPtr, nullptr);
    EXPECT_EQ(sh.openOrder(), (std::vector<IFDriver*>{&c, &a, &d}));
    EXPECT_EQ(sh.IFDUsedHandles, 6);
    // The closed driver opens again at its next call.
    EXPECT_EQ(b.IFDUsedRecs(), 0);
    EXPECT_NE(b.FileBlockPtr, nullptr);
    // Reopening b in turn closed c, which had become the oldest.
    EXPECT_EQ(c.FileBlockPtr, nullptr);
    // A forced stop names the first driver set up and stops the engine.
    sh.IFDForceExit = true;
    std::string name;
    sh.IFDExitIsam(name);
    EXPECT_EQ(name, "/d/A");
    EXPECT_FALSE(e.IsamEngineStarted());
}

} // namespace

namespace {

TEST_F(Driver, KeyNamesComparisonAndTheBufferQueries)
{
    IFDriver& d = make("Namen", "NAMEN");
    d.IFDSetKeyName(1, "Rufzeichen");
    // A name longer than 255 characters is cut to 255.
    d.IFDSetKeyName(2, std::string(300, 'x'));
    EXPECT_EQ(d.IFDGetKeyName(1), "Rufzeichen");
    EXPECT_EQ(d.IFDGetKeyName(2).size(), 255u);
    d.IFDDefineKey(1, 6, false); // a key defined anew has no name
    EXPECT_EQ(d.IFDGetKeyName(1), "");
    EXPECT_THROW(d.IFDSetKeyName(3, "zu weit"), EDBError);
    // ErrorStack[0] holds the first pushed error, here 28709 for key number 3.
    EXPECT_EQ(sh.ActiveDebugStack->ErrorStack[0].Error, 28709);
    EXPECT_THROW(d.IFDGetKeyName(3), EDBError);

    fill(d, "DL1ABC", 'A');
    d.IFDAddRec();
    ASSERT_EQ(sh.IFDErrorClass, 0);
    EXPECT_EQ(d.IFDGetSaveBufferAddress(), d.SaveBuffer.data());
    EXPECT_EQ(d.IFDGetTempBufferAddress(), d.TempBuffer.data());
    EXPECT_EQ(d.IFDGetSaveLen(), 32);
    EXPECT_EQ(d.IFDGetTempLen(), 32);
    EXPECT_EQ(d.IFDDatRecordSize(), 32);
    // Per key, the expected size is 62 times (key length + 9) plus 6: 936 for key 1 and 626 for
    // key 2, 1562 in all.
    EXPECT_EQ(d.IFDKeyRecordSize(), 62 * (6 + 9) + 6 + 62 * (1 + 9) + 6);
    EXPECT_GT(d.IFDMinimumDatKeys(1 << 20), 0);

    // A comparison that finds every two buffers equal: the change has nothing to write.
    int compared = 0;
    // A comparison that always reports equal makes IFDChangeRec find no change, so byte 20 stays 0
    // in the file. After IFDResetUserCompare the same change is written.
    d.IFDSetUserCompare([&](const uint8_t*, const uint8_t*, uint16_t) {
        ++compared;
        return true;
    });
    d.WorkBuffer[20] = 'Z';
    d.IFDChangeRec();
    EXPECT_EQ(sh.IFDErrorClass, 0);
    EXPECT_GT(compared, 0);
    d.IFDFirstRec(1);
    EXPECT_EQ(d.WorkBuffer[20], 0);
    d.IFDResetUserCompare();
    d.WorkBuffer[20] = 'Z';
    d.IFDChangeRec();
    d.IFDFirstRec(1);
    EXPECT_EQ(d.WorkBuffer[20], 'Z');

    EXPECT_TRUE(d.IFDGetActBuffersOnDataChange());
    d.IFDSetActBuffersOnDataChange(false);
    EXPECT_FALSE(d.IFDGetActBuffersOnDataChange());
}

TEST_F(Driver, TheReadOnlyModeClosesTheFilesAndHoldsFromTheNextOpening)
{
    IFDriver& d = make("Lesen", "LESEN");
    fill(d, "DL1ABC", 'A');
    d.IFDAddRec();
    ASSERT_EQ(sh.IFDErrorClass, 0);
    ASSERT_NE(d.FileBlockPtr, nullptr);
    // Switching to read-only closes the open file block at once, and the mode takes effect at the
    // next open.
    d.IFDSetReadOnlyMode(true, false);
    EXPECT_EQ(sh.IFDErrorClass, 0);
    EXPECT_EQ(d.FileBlockPtr, nullptr);
    EXPECT_TRUE(d.ReadOnly);
    fill(d, "DL2XYZ", 'B');
    answer = false; // the refusal counts as a lock conflict: the question after the retries is answered no
    d.IFDAddRec();
    EXPECT_EQ(sh.IFDErrorClass, 2);
    // The refused add reports 10065 in class 2 and leaves the record count at 1.
    EXPECT_EQ(sh.ActiveDebugStack->ErrorStack[0].Error, 10065);
    EXPECT_EQ(d.IFDUsedRecs(), 1);
    d.IFDSetReadOnlyMode(false, false);
    d.IFDAddRec();
    EXPECT_EQ(sh.IFDErrorClass, 0);
    EXPECT_EQ(d.IFDUsedRecs(), 2);
}

} // namespace

// Reading in record-number order ends regularly only past the slots the data header counts. A file cut short
// (a copy that broke off, a full disk) stops with the short read after the last whole record before the cut, so
// that whoever copies the file does not take the part for the whole.
TEST_F(Driver, ASequentialReadOfAFileCutShortStopsWithTheShortReadNotWithTheEnd)
{
    DatFixture f;
    for (const char* t : {"EINS  a", "ZWEI  b", "DREI  c", "VIER  d", "", "SECHS f"})
        f.slots.push_back(record(t, 32));
    f.slots[4] = freeSlot(-1);
    f.freeHead = 5;
    f.freeCount = 1;
    const Bytes whole = f.bytes();
    struct Case
    {
        const char* what;
        size_t keep; // bytes of the file left
        std::vector<int32_t> refs;
        int32_t stop;
    };
    // The header takes the first 32 bytes and slot n starts at 32·n. A cut at 32·4+10 = 138
    // therefore tears slot 4 (bytes 128 to 159), and only records 1 to 3 are handed out. Every cut
    // ends with 10070, while the whole file ends with 12357.
    const Case cases[] = {
        {"whole file", whole.size(), {1, 2, 3, 4, 6}, 12357},
        {"cut inside slot 4", 32 * 4 + 10, {1, 2, 3}, 10070},
        {"cut after slot 4", 32 * 5, {1, 2, 3, 4}, 10070},
        {"cut after the free slot 5", 32 * 6, {1, 2, 3, 4}, 10070},
        {"cut inside the last slot", 32 * 7 - 1, {1, 2, 3, 4}, 10070},
        {"cut inside the header", 20, {}, 10070},
    };
    int n = 0;
    // With the read-ahead window of a walk as it is, without one, and with windows that end inside records.
    for (const int32_t window : {65536, 0, 7, 40})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what + std::string(", window ") + std::to_string(window));
            e.readAheadBytes = window;
            const std::string name = "ALT" + std::to_string(++n);
            // Each case gets a fresh file name, so it is set up as a new driver on its own file.
            fs.put("/d/" + name + ".DAT", Bytes(whole.begin(), whole.begin() + ptrdiff_t(c.keep)));
            owned.push_back(std::make_unique<IFDriver>(sh));
            IFDriver& d = *owned.back();
            // With no keys and createOnFail false, the driver reads the data file alone.
            ASSERT_TRUE(d.InitEMS(name, name, false, false, false, false, 32, 0, 32, keyOf, 32));
            std::vector<int32_t> refs;
            std::vector<std::string> names;
            try {
                for (d.IFDGetFirstSequRec(); sh.IFDErrorClass == 0; d.IFDGetNextSequRec()) {
                    refs.push_back(d.WorkRefNr);
                    names.push_back(keyOf(d.WorkBuffer.data(), 1));
                }
            } catch (const EDBError&) {
                // A damaged file is an error of the call, not the end of the records.
            }
            EXPECT_EQ(refs, c.refs);
            EXPECT_EQ(sh.ActiveDebugStack->GetFirstError(), c.stop);
            const std::vector<std::string> all = {"EINS  ", "ZWEI  ", "DREI  ", "VIER  ", "", "SECHS "};
            // Each record handed out must be the one at its own number.
            for (size_t i = 0; i < refs.size(); ++i)
                EXPECT_EQ(names[i], all[size_t(refs[i] - 1)]);
        }
}

// A walk in record-number order (the conversion of an old file reads so) reads the data file in large blocks, not
// twice per record, and hands out every record once, in order.
TEST_F(Driver, AWalkInRecordNumberOrderReadsTheDataFileInLargeBlocks)
{
    DatFixture f;
    const int n = 3000; // 96,032 bytes: two read-ahead windows
    for (int i = 1; i <= n; ++i) {
        char k[8];
        std::snprintf(k, sizeof k, "R%05d", i);
        f.slots.push_back(record(k, 32));
    }
    fs.put("/d/LANG.DAT", f.bytes());
    owned.push_back(std::make_unique<IFDriver>(sh));
    IFDriver& d = *owned.back();
    ASSERT_TRUE(d.InitEMS("LANG", "LANG", false, false, false, false, 32, 0, 32, keyOf, 32));
    const int before = fs.reads;
    int count = 0;
    for (d.IFDGetFirstSequRec(); sh.IFDErrorClass == 0; d.IFDGetNextSequRec()) {
        ++count;
        char k[8];
        std::snprintf(k, sizeof k, "R%05d", count);
        ASSERT_EQ(d.WorkRefNr, count);
        ASSERT_EQ(keyOf(d.WorkBuffer.data(), 1), std::string(k));
    }
    EXPECT_EQ(count, n);
    EXPECT_EQ(sh.ActiveDebugStack->GetFirstError(), 12357);
    // before was taken after set-up, so the open on the first call counts toward the bound of 6
    // reads.
    EXPECT_LE(fs.reads - before, 6);
}

// A file of variable-length records whose index is missing, or which a program left without closing it (the
// dirty mark), is rebuilt as a fixed-record one is: every record keeps every byte, and the key builder, which
// reads the driver's whole record buffer, is handed a buffer of that size.
TEST_F(Driver, AVariableRecordFileIsRebuiltWhenItsIndexIsMissingOrItWasNotClosed)
{
    // A '+' is appended whenever byte 199 is not zero. The keys come out plain only if the builder
    // is handed a 200-byte buffer that is zero at its end, because no record is longer than 150.
    const auto wholeBuffer = [](const uint8_t* rec, uint16_t k) {
        uint8_t last = rec[199]; // the last byte of the record buffer
        return keyOf(rec, k) + std::string(last != 0 ? 1 : 0, '+');
    };
    const std::vector<std::pair<std::string, int>> written = {{"MMMMMM", 150}, {"AAAAAA", 40}, {"ZZZZZZ", 90}};
    // Each record has its key at bytes 4..9, 'v' at byte 10 and bytes that depend on its length
    // after that, so a record cut short or padded would compare unequal.
    const auto recordOf = [](const std::string& k1, int len) {
        std::vector<uint8_t> r(size_t(len), 0);
        std::memcpy(r.data() + 4, k1.data(), 6);
        r[10] = 'v';
        for (int i = 11; i < len; ++i)
            r[size_t(i)] = uint8_t(i * 3 + len);
        return r;
    };
    const struct
    {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"index missing", [&] { fs.remove("/d/VAR.IX"); }},
        {"dirty mark",
         [&] {
             Bytes b = fs.get("/d/VAR.DAT");
             // Setting byte 20 of the data file to 1 is the dirty mark this case uses.
             b[20] = 1;
             fs.put("/d/VAR.DAT", b);
         }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs.remove("/d/VAR.DAT");
        fs.remove("/d/VAR.IX");
        owned.push_back(std::make_unique<IFDriver>(sh));
        IFDriver& w = *owned.back();
        // Key 1 is 7 bytes long, room for the six key bytes plus the '+' that wholeBuffer may
        // append.
        ASSERT_TRUE(w.InitEMS("W" + std::to_string(++n), "VAR", false, false, true, true, 32, 2, 200, wholeBuffer, 32));
        w.IFDDefineKey(1, 7, false);
        w.IFDDefineKey(2, 1, true);
        for (const auto& [k1, len] : written) {
            const std::vector<uint8_t> r = recordOf(k1, len);
            std::fill(w.WorkBuffer.begin(), w.WorkBuffer.end(), 0);
            std::memcpy(w.WorkBuffer.data(), r.data(), r.size());
            w.IFDSetWriteWorkLen(uint16_t(len));
            w.IFDAddRec();
            ASSERT_EQ(sh.IFDErrorClass, 0);
        }
        w.IFDCloseFile();
        c.damage();

        asked.clear();
        owned.push_back(std::make_unique<IFDriver>(sh));
        IFDriver& d = *owned.back();
        // This reader has createOnFail false. Its first call does the rebuild and asks once with
        // IUIndexDefect.
        ASSERT_TRUE(d.InitEMS("R" + std::to_string(n), "VAR", false, false, true, false, 32, 2, 200, wholeBuffer, 32));
        d.IFDDefineKey(1, 7, false);
        d.IFDDefineKey(2, 1, true);
        std::vector<std::pair<std::string, std::vector<uint8_t>>> got;
        for (d.IFDFirstRec(1); sh.IFDErrorClass == 0; d.IFDNextRec(1))
            got.emplace_back(keyOf(d.WorkBuffer.data(), 1),
                             std::vector<uint8_t>(d.WorkBuffer.begin(), d.WorkBuffer.begin() + d.WorkLen));
        // The walk ends in class 1 after the third record.
        EXPECT_EQ(sh.IFDErrorClass, 1);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].second, IUIndexDefect);
        ASSERT_EQ(got.size(), 3u);
        // In key order the records are AAAAAA, MMMMMM and ZZZZZZ, so they come back 40, 150 and 90
        // bytes long.
        const std::vector<std::pair<std::string, int>> inKeyOrder = {written[1], written[0], written[2]};
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].first, inKeyOrder[i].first);
            EXPECT_EQ(got[i].second, recordOf(inKeyOrder[i].first, inKeyOrder[i].second));
        }
        d.IFDCloseFile();
    }
}
