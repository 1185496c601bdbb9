/*
 * Tests the engine's file layer against a real temporary folder and an in-memory file system with
 * injected faults. Each engine call records its outcome in IsamSuccess, IsamErrorNr, IsamOSError
 * and IsamOSFunction. These fields stay set until IsamResetError clears them. Where several
 * failures happen in a row, the error number follows the latest one while the operating-system
 * code keeps the first.
 */
#include "isam/engine.h"
#include "isam_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace tavrel::isam;
using namespace isamtest;

namespace isamtest {
// Reads a whole file into bytes; a file that cannot be opened yields an empty vector.
Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const Bytes& b)
{
    // Truncation lets shorter content fully replace a longer file left by an earlier step.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}
} // namespace isamtest

TEST(IsamFileLayer, MissingFileAndMissingFolderGiveTheirErrorsAndKeepTheFirstOSError)
{
    TempDir dir;
    IsamEngine e;
    IsamFile f;
    e.IsamFileInit(f, dir.file("nothere.dat"));
    e.IsamFileOpen(f, false, false, false);
    EXPECT_FALSE(e.IsamSuccess);
    EXPECT_EQ(e.IsamErrorNr, 9903);
    EXPECT_EQ(e.IsamOSError, 2);
    EXPECT_EQ(e.IsamOSFunction, 0x6C00);

    // A second failure keeps the first operating-system error.
    IsamFile g;
    e.IsamFileInit(g, dir.file("nofolder/x.dat"));
    e.IsamFileOpen(g, false, false, false);
    // The new failure replaces the error number, but the operating-system error stays 2 from the
    // first failure.
    EXPECT_EQ(e.IsamErrorNr, 9900);
    EXPECT_EQ(e.IsamOSError, 2);

    e.IsamResetError();
    EXPECT_TRUE(e.IsamSuccess);
    EXPECT_EQ(e.IsamOSError, 0);
    EXPECT_EQ(e.IsamOSFunction, 0);
    e.IsamFileOpen(g, false, false, false);
    EXPECT_EQ(e.IsamErrorNr, 9900);
    // Once the error is reset, the missing folder reports its own code 3, the same pair
    // windowsErrorCode gives for ENOENT with its flag true and false.
    EXPECT_EQ(e.IsamOSError, 3);
    EXPECT_EQ(e.IsamOSFunction, 0x6C00);
}

TEST(IsamFileLayer, ShortReadIsDistinctFromAnIoError)
{
    TempDir dir;
    writeFile(dir.file("a.bin"), Bytes(40, 7));
    IsamEngine e;
    IsamFile f;
    e.IsamFileInit(f, dir.file("a.bin"));
    e.IsamFileOpen(f, false, true, false);
    ASSERT_TRUE(e.IsamSuccess);
    uint8_t buf[20];
    // A 40-byte file holds only 10 bytes from offset 30, so asking for 20 is a short read (10070),
    // not an I/O error.
    e.IsamReadAt(f, 30, 20, buf);
    EXPECT_EQ(e.IsamErrorNr, 10070);
    e.IsamResetError();
    // Offset 20 plus 20 bytes ends exactly at 40, so the read is complete.
    e.IsamReadAt(f, 20, 20, buf);
    EXPECT_TRUE(e.IsamSuccess);
    e.IsamFileSeek(f, -1);
    EXPECT_EQ(e.IsamErrorNr, 10140);
    e.IsamFileClose(f);
    e.IsamResetError();
    // Reading after close must fail with 9904 rather than reach the file system.
    e.IsamReadAt(f, 0, 1, buf); // closed handle
    EXPECT_EQ(e.IsamErrorNr, 9904);
}

TEST(IsamFileLayer, WriteAtWithCountZeroTruncatesAndZeroFillWritesExactly)
{
    TempDir dir;
    writeFile(dir.file("z.bin"), Bytes(5000, 0xAA));
    IsamEngine e;
    IsamFile f;
    e.IsamFileInit(f, dir.file("z.bin"));
    e.IsamFileOpen(f, false, false, false);
    ASSERT_TRUE(e.IsamSuccess);
    // The 1500-byte buffer cannot be had: the small buffer writes exactly 1500 zero bytes.
    e.allocLimit = 0;
    e.IsamZeroFill(f, 100, 1500);
    ASSERT_TRUE(e.IsamSuccess);
    e.allocLimit = -1;
    e.IsamZeroFill(f, 3000, 1800);
    ASSERT_TRUE(e.IsamSuccess);
    // A zero count truncates at offset 4900, so bytes 4800 to 4899 keep 0xAA and the file ends
    // there.
    e.IsamWriteAt(f, 4900, 0, nullptr);
    ASSERT_TRUE(e.IsamSuccess);
    e.IsamFileClose(f);
    Bytes b = readFile(dir.file("z.bin"));
    ASSERT_EQ(b.size(), 4900u);
    for (size_t i = 0; i < b.size(); ++i) {
        bool zero = (i >= 100 && i < 1600) || (i >= 3000 && i < 4800);
        ASSERT_EQ(b[i], zero ? 0 : 0xAA) << i;
    }
}

TEST(IsamFileLayer, SplitNamesAndForceExtensionWithPosixPaths)
{
    std::string d, x;
    // The text before the first ';' names the data file and the next part the index; any further
    // part is dropped, and with no ';' both names are the same.
    IsamEngine::IsamSplitNames("/data/KUNDEN;/idx/KUNDEN", d, x);
    EXPECT_EQ(d, "/data/KUNDEN");
    EXPECT_EQ(x, "/idx/KUNDEN");
    IsamEngine::IsamSplitNames("/data/KUNDEN;/idx/K2;rest", d, x);
    EXPECT_EQ(x, "/idx/K2");
    IsamEngine::IsamSplitNames("/data/KUNDEN", d, x);
    EXPECT_EQ(d, "/data/KUNDEN");
    EXPECT_EQ(x, "/data/KUNDEN");

    struct Case
    {
        const char* name;
        const char* ext;
        const char* want;
    };
    // Only a dot in the last path component counts as an extension. The dots in ".polvane" and
    // "DATEN.X" are left alone, and "a.b.c" loses only "c".
    const Case cases[] = {
        {"/home/u/.polvane/PVKK", "DAT", "/home/u/.polvane/PVKK.DAT"},
        {"/home/u/.polvane/PVKK.ALT", "DAT", "/home/u/.polvane/PVKK.DAT"},
        {"C:\\DATEN.X\\KUNDEN", "IX", "C:\\DATEN.X\\KUNDEN.IX"},
        {"a.b.c", "DIA", "a.b.DIA"},
        {"PVKK", "MSG", "PVKK.MSG"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsamEngine::IsamForceExtension(c.name, c.ext), c.want) << c.name;
}

TEST(IsamFileLayer, ExistingFilesAreFoundWhateverTheCaseOfTheirNames)
{
    TempDir dir;
    writeFile(dir.file("pvkk.dat"), Bytes(3, 1));
    IsamEngine e;
    // The lookup matches the name whatever its case.
    EXPECT_TRUE(e.IsamFileExists(dir.file("PVKK.DAT")));
    EXPECT_FALSE(e.IsamFileExists(dir.file("PVKK.IX")));
    // A failed existence check still records its function code and error 2.
    EXPECT_EQ(e.IsamOSFunction, 0x4300);
    EXPECT_EQ(e.IsamOSError, 2);
    IsamFile f;
    e.IsamResetError();
    e.IsamFileInit(f, dir.file("PVKK.DAT"));
    e.IsamFileOpen(f, false, false, false);
    ASSERT_TRUE(e.IsamSuccess);
    // Opening stores the spelling found on disk in f.Name.
    EXPECT_EQ(f.Name, dir.file("pvkk.dat"));
    e.IsamFileClose(f);
    e.IsamFileInit(f, dir.file("Pvkk.Dat"));
    e.IsamFileDelete(f);
    EXPECT_TRUE(e.IsamSuccess);
    EXPECT_FALSE(std::filesystem::exists(dir.file("pvkk.dat")));
}

TEST(IsamFileLayer, CopyAndRenameNeverReplaceAnExistingTarget)
{
    TempDir dir;
    writeFile(dir.file("a"), Bytes{1, 2, 3});
    writeFile(dir.file("b"), Bytes{9});
    IsamEngine e;
    // The copy fails with 10075 because the target exists, and the target's content stays
    // unchanged.
    e.IsamCopyFile(dir.file("a"), dir.file("b"), false);
    EXPECT_EQ(e.IsamErrorNr, 10075);
    EXPECT_EQ(readFile(dir.file("b")), Bytes{9});
    e.IsamResetError();
    IsamFile f;
    e.IsamFileInit(f, dir.file("a"));
    e.IsamFileRename(f, dir.file("b"));
    EXPECT_FALSE(e.IsamSuccess);
    EXPECT_EQ(readFile(dir.file("b")), Bytes{9});
    e.IsamResetError();
    e.IsamCopyFile(dir.file("a"), dir.file("c"), true);
    ASSERT_TRUE(e.IsamSuccess);
    EXPECT_EQ(readFile(dir.file("c")), (Bytes{1, 2, 3}));
    EXPECT_FALSE(std::filesystem::exists(dir.file("a")));
}

TEST(IsamFileLayer, WindowsErrorCodesOfErrnoValues)
{
    EXPECT_EQ(windowsErrorCode(ENOENT, true), 2);
    EXPECT_EQ(windowsErrorCode(ENOENT, false), 3);
    EXPECT_EQ(windowsErrorCode(EMFILE), 4);
    EXPECT_EQ(windowsErrorCode(EACCES), 5);
    EXPECT_EQ(windowsErrorCode(EPERM), 5);
    EXPECT_EQ(windowsErrorCode(EBADF), 6);
    EXPECT_EQ(windowsErrorCode(EEXIST), 80);
    EXPECT_EQ(windowsErrorCode(ENOSPC), 112);
}

TEST(IsamFileLayer, FailuresOfThePrimitivesMapToEngineErrors)
{
    // Building the engine on the in-memory double lets the test inject faults into single
    // primitive calls.
    MemFileSystem fs;
    CountingClock clock;
    FixedRandom rnd;
    IsamEngine e(fs, clock, rnd);
    fs.put("/d/f", Bytes(10, 0));

    IsamFile f;
    e.IsamFileInit(f, "/d/f");
    // openFailErrno applies to one open only and then clears, so the open at 210 succeeds.
    fs.openFailErrno = EMFILE;
    e.IsamFileOpen(f, false, false, false);
    EXPECT_EQ(e.IsamErrorNr, 9901);
    EXPECT_EQ(e.IsamOSError, 4);
    e.IsamResetError();
    fs.openFailErrno = EACCES;
    e.IsamFileOpen(f, false, false, false);
    EXPECT_EQ(e.IsamErrorNr, 10140);
    EXPECT_EQ(e.IsamOSError, 5);
    e.IsamResetError();
    e.IsamFileOpen(f, false, false, false);
    ASSERT_TRUE(e.IsamSuccess);

    // Too many open files at flush: closing and opening again writes the buffers out.
    fs.flushFailErrno = EMFILE;
    fs.flushFailCount = 1;
    int opensBefore = fs.opens;
    bool flushed = true;
    e.IsamFlushFile(f, flushed, false);
    EXPECT_TRUE(e.IsamSuccess);
    EXPECT_FALSE(flushed);
    EXPECT_EQ(fs.opens, opensBefore + 1);
    EXPECT_GE(f.Handle_, 0);
    // Without reopening that is 10150.
    fs.flushFailCount = 1;
    // With the last argument true, the same fault becomes error 10150 instead of a reopen.
    e.IsamFlushFile(f, flushed, true);
    EXPECT_EQ(e.IsamErrorNr, 10150);
    EXPECT_EQ(e.IsamOSFunction, 0x6800);
    e.IsamResetError();
    fs.flushFailErrno = EIO;
    fs.flushFailCount = 1;
    e.IsamFlushFile(f, flushed, false);
    EXPECT_EQ(e.IsamErrorNr, 10140);
    e.IsamResetError();

    // A short write is 10075, a failed one 10140.
    fs.shortWriteNr = fs.writes + 1;
    uint8_t buf[8] = {};
    e.IsamWriteAt(f, 0, 8, buf);
    EXPECT_EQ(e.IsamErrorNr, 10075);
    e.IsamResetError();
    // The failing write uses the default errno ENOSPC, which maps to 112.
    fs.failWriteNr = fs.writes + 1;
    e.IsamWriteAt(f, 0, 8, buf);
    EXPECT_EQ(e.IsamErrorNr, 10140);
    EXPECT_EQ(e.IsamOSError, 112);
    EXPECT_EQ(e.IsamOSFunction, 0x4000);
}

TEST(IsamFileLayer, APeekKeepsTheResultStateExactly)
{
    IsamEngine e;
    e.IsamSuccess = false;
    e.IsamErrorNr = 10140;
    e.IsamOSError = 112;
    e.IsamOSFunction = 0x4000;
    // A snapshot holds all four result fields, so restoring it after a reset brings back the
    // failure unchanged.
    IsamErrorSnapshot s = e.IsamSaveError();
    e.IsamResetError();
    e.IsamRestoreError(s);
    EXPECT_FALSE(e.IsamSuccess);
    EXPECT_EQ(e.IsamErrorNr, 10140);
    EXPECT_EQ(e.IsamOSError, 112);
    EXPECT_EQ(e.IsamOSFunction, 0x4000);
}
