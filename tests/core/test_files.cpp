/*
 * Exercises the file layer against a real file system: the text and record file object TFileSS,
 * the TFileBaseSS helpers for existence, copy, rename, erase, folders and path parts, the file
 * dialogs with their filter conversion, message posting through Tssobject, and folder lookup
 * through ToVerzeichnisse. Fixture tests run with a fresh temporary folder as the current folder,
 * so every relative name in them lands there. Dialog and question calls are captured by a
 * ToMessagesRecorder, which logs each call in aufrufe and hands out answers queued beforehand in
 * antworten or dateiAntworten in order. With no file answer queued, a dialog behaves as cancelled.
 * Contents are checked with plain QFile reads rather than through the code under test.
 */
#include "core/FileSS.h"
#include "core/Messages.h"
#include "core/ProgrammFkt.h"
#include "core/ToSetups.h"
#include "core/Tssobject.h"
#include "core/Verzeichnisse.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {

// Each test works in its own empty current folder; the old current folder comes back afterwards.
struct FilesFixture : ::testing::Test
{
    QTemporaryDir dir;
    // Read when the fixture is constructed, which is before SetUp switches into dir, so it holds
    // the folder to return to.
    QString oldCwd = QDir::currentPath();
    TFileBaseSS fb;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Every relative path in the tests depends on this; if it fails, the test stops instead of
        // writing into the old folder.
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    // TearDown runs before the members are destroyed, so the temporary folder is no longer the
    // current one when QTemporaryDir removes it.
    void TearDown() override { QDir::setCurrent(oldCwd); }

    static void write(const QString& name, const QByteArray& content)
    {
        QFile f(name);
        // Truncate makes a second write to the same name replace the whole content rather than
        // overwrite only its start.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    static QByteArray read(const QString& name)
    {
        QFile f(name);
        // A missing file reads as the marker "<missing>", which no expected content equals, so a
        // check on an absent file fails visibly.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

using FileObject = FilesFixture;
using FileHelpers = FilesFixture;

TEST_F(FileObject, AppendCreatesTheTextFileAndWritesWindowsLines)
{
    {
        TFileSS f("prot.txt", eFileText, false, false, 0);
        EXPECT_FALSE(f.SetLn("vor dem Öffnen")); // not open yet
        ASSERT_TRUE(f.open_append());
        EXPECT_TRUE(f.isopen);
        EXPECT_TRUE(f.open_append()); // already open
        // Written one byte per character, ü as FC and ß as DF, followed by CR LF: 5 + 2 = 7 bytes.
        EXPECT_TRUE(f.SetLn(QString::fromUtf8("Grüße")));
        // With the third argument true the line ending is left off, so 12 more bytes make 19, and
        // the next line written continues this one, as "Umbruchmehr" shows below.
        EXPECT_TRUE(f.SetLn("ohne Umbruch", 0, true));
        // Written lines are on disk while the file is still open.
        EXPECT_EQ(f.size(), qint64(5 + 2 + 12));
    }
    // The block ended f's lifetime, so the file is closed here and its bytes are read back as
    // written.
    EXPECT_EQ(read("prot.txt"), QByteArray("Gr\xFC\xDF"
                                           "e\r\nohne Umbruch"));
    TFileSS again("prot.txt", eFileText, false, false, 0);
    // open_append on an existing file keeps its content and writes after it.
    ASSERT_TRUE(again.open_append());
    EXPECT_TRUE(again.SetLn("mehr"));
    again.close();
    EXPECT_FALSE(again.isopen);
    EXPECT_TRUE(read("prot.txt").endsWith("Umbruchmehr\r\n"));
}

TEST_F(FileObject, ModesRefuseWhatTheyCannotDo)
{
    // open_append is refused for a record file, and SetLn then fails without creating the file.
    TFileSS rec("daten.bin", eFileFile, true, false, 1);
    EXPECT_FALSE(rec.open_append()); // appending is for text files only
    EXPECT_FALSE(rec.SetLn("x"));
    EXPECT_FALSE(QFile::exists("daten.bin"));

    // A record file opened for reading and writing must exist.
    TFileSS missing("fehlt.bin", eFileFile, false, false, 1);
    EXPECT_FALSE(missing.open());
    EXPECT_FALSE(missing.isopen);
    EXPECT_FALSE(QFile::exists("fehlt.bin"));

    write("nurlesen.bin", "abc");
    TFileSS ro("nurlesen.bin", eFileFile, false, true, 1);
    // With the fourth argument true, SetBuf is refused and the file keeps its three bytes.
    EXPECT_FALSE(ro.SetBuf("xyz", 3));
    EXPECT_EQ(read("nurlesen.bin"), QByteArray("abc"));

    TFileSS text("t.txt", eFileText, true, false, 0);
    ASSERT_TRUE(text.open());
    // SetBuf fails on a text file even though that file is open.
    EXPECT_FALSE(text.SetBuf("xyz", 3));
}

TEST_F(FileObject, SetBufWritesWholeRecords)
{
    TFileSS f("rec.bin", eFileFile, true, false, 4);
    const char data[] = "AAAABBBBCCCC";
    // The count is in records of 4 bytes: 2 records write AAAABBBB, 8 bytes, and CCCC is left out.
    EXPECT_TRUE(f.SetBuf(data, 2)); // opens on first use
    EXPECT_TRUE(f.isopen);
    // A negative count fails and adds nothing, so the size stays at 8.
    EXPECT_FALSE(f.SetBuf(data, -1));
    f.close();
    EXPECT_EQ(read("rec.bin"), QByteArray("AAAABBBB"));
    EXPECT_EQ(f.size(), 8);
    EXPECT_EQ(fb.SizeDat("rec.bin"), 8);
    // A missing file answers 0 rather than an error.
    EXPECT_EQ(fb.SizeDat("gibtsnicht.bin"), 0);
    // The same holds for an object whose missing file was never opened.
    EXPECT_EQ(TFileSS("gibtsnicht.bin", eFileFile, false, true, 1).size(), 0);
}

TEST_F(FileObject, RenameReplacesTheTargetInOneStep)
{
    write("neu.dat", "neu");
    write("alt.dat", "alt");
    TFileSS f("neu.dat", eFileFile, false, false, 1);
    ASSERT_TRUE(f.open());
    EXPECT_TRUE(f.renameTo("neu.dat")); // own name: nothing to do
    EXPECT_TRUE(f.isopen);
    // A real rename closes the file and takes on the new name, and the existing target gets the
    // source content.
    EXPECT_TRUE(f.renameTo("alt.dat"));
    EXPECT_FALSE(f.isopen);
    EXPECT_EQ(f.fname, "alt.dat");
    EXPECT_EQ(read("alt.dat"), QByteArray("neu"));
    EXPECT_FALSE(QFile::exists("neu.dat"));
}

TEST_F(FileObject, FailedRenameKeepsBothFiles)
{
    write("quelle.dat", "quelle");
    write("ziel.dat", "ziel");
    ASSERT_TRUE(QDir().mkdir("ordner"));

    TFileSS missing("fehlt.dat", eFileFile, false, false, 1);
    // A missing source fails before the target is touched.
    EXPECT_FALSE(missing.renameTo("ziel.dat"));
    EXPECT_EQ(read("ziel.dat"), QByteArray("ziel"));

    TFileSS f("quelle.dat", eFileFile, false, false, 1);
    EXPECT_FALSE(f.renameTo(""));
    EXPECT_FALSE(f.renameTo("kein/ordner/ziel.dat")); // the folder does not exist
    EXPECT_FALSE(f.renameTo("ordner"));               // a folder is never replaced by a file
    // None of the three failures changed the object's name or the source file.
    EXPECT_EQ(f.fname, "quelle.dat");
    EXPECT_EQ(read("quelle.dat"), QByteArray("quelle"));
    EXPECT_TRUE(QFileInfo("ordner").isDir());

    // The source sits in a folder that may not be changed, so the move must fail; the old target, which a
    // delete-then-move would already have removed, stays as it was. (Root may change any folder: skipped.)
    if (::geteuid() != 0) {
        ASSERT_TRUE(QDir().mkdir("gesperrt"));
        write("gesperrt/neu.dat", "neu");
        ::chmod("gesperrt", 0555);
        // Taking an entry out of a folder with mode 0555 is not allowed, so the move fails. The
        // mode is restored right after, so that the temporary folder can be removed.
        EXPECT_FALSE(fb.RenameDat("gesperrt/neu.dat", "ziel.dat"));
        ::chmod("gesperrt", 0755);
        EXPECT_EQ(read("ziel.dat"), QByteArray("ziel"));
        EXPECT_EQ(read("gesperrt/neu.dat"), QByteArray("neu"));
    }
}

TEST_F(FileHelpers, ExistenceEraseCopyAndRename)
{
    write("a.txt", "eins");
    ASSERT_TRUE(QDir().mkdir("sub"));
    // fileexists is true only for files: a folder or an empty name answers false.
    EXPECT_TRUE(fb.fileexists("a.txt"));
    EXPECT_FALSE(fb.fileexists("sub"));
    EXPECT_FALSE(fb.fileexists(""));
    EXPECT_TRUE(fb.directoryexists("sub"));
    EXPECT_FALSE(fb.directoryexists("a.txt"));

    // Names written with backslashes reach the same files.
    EXPECT_TRUE(fb.CopyFile("a.txt", "sub\\b.txt"));
    // The copy made through the backslash name is found under the slash name.
    EXPECT_TRUE(fb.fileexists("sub/b.txt"));
    write("c.txt", "zwei");
    EXPECT_TRUE(fb.CopyFile("c.txt", "sub/b.txt")); // overwrites
    EXPECT_EQ(read("sub/b.txt"), QByteArray("zwei"));
    // A failed copy leaves the existing target untouched.
    EXPECT_FALSE(fb.CopyFile("fehlt.txt", "sub/b.txt"));
    EXPECT_EQ(read("sub/b.txt"), QByteArray("zwei"));
    // sub holds only b.txt, so neither copy left a partial or temporary file behind.
    EXPECT_EQ(QDir("sub").entryList(QDir::Files), QStringList{"b.txt"}); // no leftovers

    // RenameDat replaces an existing target, as the copy does.
    EXPECT_TRUE(fb.RenameDat("a.txt", "sub\\b.txt"));
    EXPECT_EQ(read("sub/b.txt"), QByteArray("eins"));
    EXPECT_FALSE(fb.RenameDat("a.txt", "x.txt")); // source gone

    // Names beyond ASCII reach the same files through every path.
    const QString umlaut = QString::fromUtf8("sub/Grüße Köln.dat");
    EXPECT_TRUE(fb.RenameDat("sub/b.txt", umlaut));
    EXPECT_TRUE(QFile::exists(umlaut));
    EXPECT_TRUE(fb.CopyFile(umlaut, "sub/b.txt"));
    // The copy back keeps the umlaut file, whose four bytes are the "eins" it got by the rename.
    EXPECT_EQ(fb.SizeDat(umlaut), 4);
    EXPECT_TRUE(fb.EraseDat(umlaut));
    EXPECT_FALSE(QFile::exists(umlaut));

    EXPECT_TRUE(fb.EraseDat("sub/b.txt"));
    EXPECT_FALSE(fb.fileexists("sub/b.txt"));
    // Erasing a file that is already gone counts as success.
    EXPECT_TRUE(fb.EraseDat("sub/b.txt")); // missing file: nothing to do
}

TEST_F(FileHelpers, FoldersAndTheCurrentFolder)
{
    // Messages and questions raised by the helpers from here on are logged in rec.aufrufe.
    ToMessagesRecorder rec;
    EXPECT_TRUE(fb.MkDir("neu"));
    EXPECT_TRUE(fb.MkDir("neu")); // exists: True, no message
    EXPECT_TRUE(rec.aufrufe.empty());
    // An empty name fails without a message, since only one message is logged after the next
    // failure.
    EXPECT_FALSE(fb.MkDir(""));

    // The folder cannot be created (its parent is missing): the failure is reported and answered.
    EXPECT_FALSE(fb.MkDir("fehlt/neu"));
    ASSERT_EQ(rec.aufrufe.size(), 1u);
    EXPECT_EQ(rec.aufrufe[0].art, "fehler");
    // The text is the fixed message, a carriage return, and then the folder name.
    EXPECT_EQ(rec.aufrufe[0].text, QString("Fehler beim Erstellen des Ordners") + QChar(13) + "fehlt/neu");
    EXPECT_FALSE(fb.directoryexists("fehlt/neu"));

    // Every missing level is created, with backslashes and a trailing separator accepted.
    fb.ForceDirectories("a\\b\\c\\");
    EXPECT_TRUE(fb.directoryexists("a/b/c"));
    write("datei", "x");
    // A file where a folder level is needed makes this fail, and the failure shows up as the
    // second message.
    fb.ForceDirectories("datei/unter");
    ASSERT_EQ(rec.aufrufe.size(), 2u);
    EXPECT_EQ(rec.aufrufe[1].text, QString("Verzeichnis konnte nicht erstellt werden.\r\ndatei/unter"));

    const QString start = fb.GetDir();
    // Neither failed call changes the current folder, and neither logs a message.
    EXPECT_FALSE(fb.ChDir("", true));
    EXPECT_FALSE(fb.ChDir("gibtsnicht", false));
    EXPECT_EQ(fb.GetDir(), start);
    // With true, the missing folders are created before changing into them. This moves the
    // process's current folder, and TearDown switches back to the saved one.
    EXPECT_TRUE(fb.ChDir("x\\y", true));
    EXPECT_EQ(QDir(fb.GetDir()).canonicalPath(), QDir(start + "/x/y").canonicalPath());
    EXPECT_EQ(rec.aufrufe.size(), 2u);
}

TEST_F(FileHelpers, MoveReplacesSilentlyOrAsksFirst)
{
    ToMessagesRecorder rec;
    write("X.DAT", "neu");
    write("alt.dat", "alt");
    EXPECT_TRUE(fb.MoveFileXP("X.DAT", "PVOLD\\X.DAT", "Sichere alte Datei", 0)); // missing folder is created
    EXPECT_EQ(read("PVOLD/X.DAT"), QByteArray("neu"));
    EXPECT_FALSE(fb.fileexists("X.DAT"));

    // With 0 an existing target is overwritten without asking, and no message is raised.
    EXPECT_TRUE(fb.MoveFileXP("alt.dat", "PVOLD/X.DAT", "", 0));
    EXPECT_EQ(read("PVOLD/X.DAT"), QByteArray("alt"));
    EXPECT_TRUE(rec.aufrufe.empty());

    write("b.dat", "b");
    // With 1 a question is asked first. The queued false answers it, and both files stay as they
    // were.
    rec.antworten.push_back(false);
    EXPECT_FALSE(fb.MoveFileXP("b.dat", "PVOLD/X.DAT", "", 1));
    EXPECT_EQ(read("PVOLD/X.DAT"), QByteArray("alt"));
    EXPECT_EQ(read("b.dat"), QByteArray("b"));
    ASSERT_EQ(rec.aufrufe.size(), 1u);
    EXPECT_EQ(rec.aufrufe[0].art, "frage");

    rec.antworten.push_back(true);
    // The queued true answer lets the same move replace the target.
    EXPECT_TRUE(fb.MoveFileXP("b.dat", "PVOLD/X.DAT", "", 1));
    EXPECT_EQ(read("PVOLD/X.DAT"), QByteArray("b"));

    // Onto a folder: into it.
    write("c.dat", "c");
    EXPECT_TRUE(fb.MoveFileXP("c.dat", "PVOLD", "", 0));
    EXPECT_EQ(read("PVOLD/c.dat"), QByteArray("c"));
    EXPECT_FALSE(fb.MoveFileXP("fehlt.dat", "PVOLD/f.dat", "", 0));
}

TEST(PathHelpers, AddBackSlashAndJustPathname)
{
    TFileBaseSS fb;
    struct Case
    {
        const char* in;
        const char* add;
        const char* just;
    };
    // Each case gives an input, the expected AddBackSlash result and the expected JustPathname
    // result. AddBackSlash appends a slash unless the name is empty or already ends in a separator
    // or a drive colon. JustPathname drops the last part and keeps a separator only when what
    // remains is a root.
    const Case cases[] = {
        {"", "", ""},
        {"C:", "C:", "C:"},
        {"C:\\", "C:\\", "C:\\"},
        {"C:\\daten", "C:\\daten/", "C:\\"},
        {"C:\\daten\\log.txt", "C:\\daten\\log.txt/", "C:\\daten"},
        {"C:log.txt", "C:log.txt/", "C:"},
        {"/home/op/tavrel", "/home/op/tavrel/", "/home/op"},
        {"/home/", "/home/", "/home"},
        {"/f", "/f/", "/"},
        {"log.txt", "log.txt/", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fb.AddBackSlash(c.in), QString(c.add)) << c.in;
        EXPECT_EQ(fb.JustPathname(c.in), QString(c.just)) << c.in;
    }
}

TEST(PathHelpers, FileNamePartsAndRootDirs)
{
    TFileBaseSS fb;
    struct Case
    {
        const char* in;
        const char* name;
        const char* dir;
        const char* path;
        const char* nur;
    };
    // Backslash and slash both separate parts. ExtractFilePath is the folder with a trailing
    // separator, unless the folder is empty or already a root. GetNurDateiname cuts only the last
    // extension, as log.2024.adi shows.
    const Case cases[] = {
        {"C:\\daten\\log.2024.adi", "log.2024.adi", "C:\\daten", "C:\\daten\\", "log.2024"},
        {"C:\\log.adi", "log.adi", "C:\\", "C:\\", "log"},
        {"/home/op/contest.cbr", "contest.cbr", "/home/op", "/home/op/", "contest"},
        {"ohneendung", "ohneendung", "", "", "ohneendung"},
        {"ordner/", "", "ordner", "ordner/", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fb.ExtractFileName(c.in), QString(c.name)) << c.in;
        EXPECT_EQ(fb.ExtractFileDir(c.in), QString(c.dir)) << c.in;
        EXPECT_EQ(fb.ExtractFilePath(c.in), QString(c.path)) << c.in;
        EXPECT_EQ(fb.GetNurDateiname(c.in), QString(c.nur)) << c.in;
    }
    // True for a drive, a share or the slash root at the start; false for relative names and for a
    // single leading backslash.
    EXPECT_TRUE(fb.IstRootDir("C:\\daten"));
    EXPECT_TRUE(fb.IstRootDir("\\\\server\\freigabe"));
    EXPECT_TRUE(fb.IstRootDir("/home/op"));
    EXPECT_FALSE(fb.IstRootDir("daten\\log"));
    EXPECT_FALSE(fb.IstRootDir("\\daten"));
}

TEST(FileDialogs, OpenDialogChecksTheExpectedName)
{
    TFileBaseSS fb;
    ToMessagesRecorder rec;
    // Both outputs start non-empty, so the test sees that cancelling clears them.
    QString dir = "x", name = "x";
    // Cancelled.
    EXPECT_EQ(fb.HoleDateinameDlg("Importdatei", "", "ADIF-Dateien (*.adi)|*.adi|", "", dir, name), "");
    EXPECT_EQ(dir + name, "");
    ASSERT_EQ(rec.aufrufe.size(), 1u);
    EXPECT_TRUE(rec.aufrufe[0].request.open);
    EXPECT_EQ(rec.aufrufe[0].request.title, "Importdatei");
    EXPECT_EQ(rec.aufrufe[0].request.filter, "ADIF-Dateien (*.adi)|*.adi|");

    rec.dateiAntworten.push_back("/home/op/logs/dl0abc.adi");
    // The chosen file is accepted and split into folder and file name.
    EXPECT_EQ(fb.HoleDateinameDlg("Import", "/home/op", "", "DL0ABC", dir, name), "/home/op/logs/dl0abc.adi");
    EXPECT_EQ(dir, "/home/op/logs");
    EXPECT_EQ(name, "dl0abc.adi");

    // A file of another name: reported, and nothing is handed back to go on with.
    rec.dateiAntworten.push_back("/home/op/logs/anderes.adi");
    EXPECT_EQ(fb.HoleDateinameDlg("Import", "", "", "PV6PREFIX.CSV", dir, name), "");
    EXPECT_EQ(dir + name, "");
    EXPECT_EQ(rec.aufrufe.back().art, "fehler");
    // The error names the expected file, not the one that was chosen.
    EXPECT_EQ(rec.aufrufe.back().text, "Datei nicht gefunden: PV6PREFIX.CSV");
}

TEST_F(FileHelpers, SaveDialogAddsTheExtension)
{
    ToMessagesRecorder rec;
    ASSERT_TRUE(QDir().mkdir("export"));
    struct Case
    {
        const char* chosen;
        const char* expected;
    };
    // An empty entry queues no answer, so the dialog is cancelled and the result is empty. A name
    // without an extension gets .cbr. One that already ends in it, in either case, is kept as it
    // is.
    const Case cases[] = {
        {"/tmp/dl0abc", "/tmp/dl0abc.cbr"},
        {"/tmp/dl0abc.CBR", "/tmp/dl0abc.CBR"},
        {"/tmp/dl0abc.cbr", "/tmp/dl0abc.cbr"},
        {"", ""},
    };
    for (const Case& c : cases) {
        if (*c.chosen) rec.dateiAntworten.push_back(c.chosen);
        EXPECT_EQ(fb.SaveDateinameDlg("Frage", "export", "dl0abc", "Cabrillo|*.cbr|", "cbr"), QString(c.expected));
    }
    // The first request records what was handed to the dialog: a save dialog with no title, the
    // start folder, and the default name under that folder.
    ASSERT_FALSE(rec.aufrufe.empty());
    const auto& r = rec.aufrufe[0].request;
    EXPECT_FALSE(r.open);
    EXPECT_EQ(r.title, "");
    EXPECT_EQ(r.startDir, "export");
    EXPECT_EQ(r.fileName, "export/dl0abc");
    EXPECT_EQ(r.defaultExt, "cbr");

    rec.dateiAntworten.push_back("liste.txt");
    fb.SaveDateinameDlg("", "gibtsnicht", "", "", "");
    EXPECT_EQ(rec.aufrufe.back().request.startDir, ""); // a missing start folder is not used
    EXPECT_EQ(rec.aufrufe.back().request.fileName, "");

    QString fn = "alt.txt";
    // With no answer queued the dialog is cancelled, the call returns false and fn keeps its old
    // value.
    EXPECT_FALSE(fb.OpenSaveFileDialog(nullptr, "txt", "", "", "Titel", fn, true));
    EXPECT_EQ(fn, "alt.txt");
    rec.dateiAntworten.push_back("/tmp/neu.txt");
    EXPECT_TRUE(fb.OpenSaveFileDialog(nullptr, "txt", "", "", "Titel", fn, true));
    EXPECT_EQ(fn, "/tmp/neu.txt");
}

TEST(FileDialogs, ComponentDialogsWriteTheChoiceBack)
{
    TFileBaseSS fb;
    ToMessagesRecorder rec;
    // Given in the order file name, filter, start folder, default extension, title, as the
    // requests below confirm.
    TFileDialogComponent comp{"alt.adi", "ADIF|*.adi|", "/home/op", "adi", "Komponententitel"};
    // Empty title and extension arguments fall back to the component's own, and the cancelled
    // dialog leaves FileName unchanged.
    EXPECT_FALSE(fb.OpenFileOrOpenDialog(nullptr, comp, "", ""));
    EXPECT_EQ(comp.FileName, "alt.adi");
    EXPECT_EQ(rec.aufrufe.back().request.title, "Komponententitel");
    EXPECT_EQ(rec.aufrufe.back().request.defaultExt, "adi");
    EXPECT_TRUE(rec.aufrufe.back().request.open);

    rec.dateiAntworten.push_back("/home/op/neu.cbr");
    // Non-empty arguments take the place of the component's title and extension, while the start
    // folder and file name still come from the component.
    EXPECT_TRUE(fb.SaveFileOrSaveDialog(nullptr, comp, "Speichern als", "cbr"));
    EXPECT_EQ(comp.FileName, "/home/op/neu.cbr");
    const auto& r = rec.aufrufe.back().request;
    EXPECT_FALSE(r.open);
    EXPECT_EQ(r.title, "Speichern als");
    EXPECT_EQ(r.defaultExt, "cbr");
    EXPECT_EQ(r.startDir, "/home/op");
    EXPECT_EQ(r.fileName, "alt.adi");
}

TEST(FileDialogs, FilterTextBecomesAQtFilter)
{
    // Each description|pattern pair becomes the description followed by its patterns in
    // parentheses, with semicolons turned into spaces and pairs joined by ";;". A trailing bar
    // adds no empty pair, and a last pair without one still counts.
    EXPECT_EQ(qtFilter("alle Dateien (*.adi,*.cbr)|*.adi;*.cbr|ADIF-Dateien (*.adi)|*.adi|"),
              "alle Dateien (*.adi,*.cbr) (*.adi *.cbr);;ADIF-Dateien (*.adi) (*.adi)");
    EXPECT_EQ(qtFilter(""), "");
    EXPECT_EQ(qtFilter("Text|*.txt"), "Text (*.txt)");
}

TEST(MessageDoors, UnsetDialogsDoNoHarm)
{
    // With no dialog set, the question answers the given default and the file dialog answers an
    // empty name.
    EXPECT_TRUE(frageJaNein("c", QString(), "t", true));
    EXPECT_FALSE(frageJaNein("c", QString(), "t", false));
    EXPECT_EQ(dateiDialog({}), "");
    meldeFehler("nur in die Diagnose");
}

// A window that keeps what it was posted.
class Empfaenger : public QWidget
{
public:
    // One entry per received message: number, wp, lp, text, and whether a text came with it.
    std::vector<std::tuple<int, quintptr, qintptr, QString, bool>> got;

protected:
    // Only the message event type is recorded; other custom events are ignored.
    void customEvent(QEvent* e) override
    {
        if (e->type() == TssMeldungEvent::eventType()) {
            auto* m = static_cast<TssMeldungEvent*>(e);
            got.emplace_back(m->meldung(), m->wp(), m->lp(), m->text(), m->hatText());
        }
    }
};

TEST(ServiceObject, PostedMessagesCarryTheirOwnCopyOfTheText)
{
    Empfaenger a, b;
    // winId gives the widget a native window; the broadcast reaches only widgets that have one.
    a.winId(); // a native window
    b.winId();
    Empfaenger ohneFenster; // never shown: no window, gets nothing
    Tssobject so;
    int n = 0;
    {
        QString text = "Update fertig";
        // Returns how many windows the message was posted to, at least a and b.
        n = so.ssMeldunganAlle(33227, 1, 0, text);
        text.fill(QLatin1Char('#')); // the sender changes and drops its text before the windows run
    }
    // Without a text argument, the message arrives with hatText false.
    const int ohneText = so.ssMeldunganAlle(33227, 0, 42);
    // Posted events are delivered only here, after the sender overwrote its text, so a and b
    // seeing the original shows that each event holds its own copy.
    QCoreApplication::sendPostedEvents();
    EXPECT_GE(n, 2);
    EXPECT_GE(ohneText, 2);
    for (Empfaenger* e : {&a, &b}) {
        ASSERT_EQ(e->got.size(), 2u);
        EXPECT_EQ(std::get<0>(e->got[0]), 33227);
        EXPECT_EQ(std::get<1>(e->got[0]), 1u);
        EXPECT_EQ(std::get<3>(e->got[0]), "Update fertig");
        EXPECT_TRUE(std::get<4>(e->got[0]));
        EXPECT_EQ(std::get<2>(e->got[1]), 42);
        EXPECT_FALSE(std::get<4>(e->got[1]));
    }
    EXPECT_TRUE(ohneFenster.got.empty());
    so.ssProt("geht nirgends hin", false);
}

TEST_F(FilesFixture, FolderLookupAnswersTheGivenFolderAndWritesTheProtocolLine)
{
    ToSetups setups;
    // oSetups points at the local setups while the optional holds the guard, and reset below puts
    // the old value back.
    std::optional<ScopedGlobal<ToSetups*>> mitSetups(std::in_place, oSetups, &setups);
    // Called once with the setups in place and once after they are gone. The lookups in between
    // write their lines to protokoll.dat, which is read only after the second call.
    hpbrow::ProtokollNeuEntscheiden();
    // The protocol file is created empty before the lookups.
    write("protokoll.dat", "");
    ToVerzeichnisse v;
    QString verzeichnis;
    // An empty folder stays empty, and the lookup still answers true.
    EXPECT_TRUE(v.FindePrim("EXASC17", "", verzeichnis));
    EXPECT_EQ(verzeichnis, "");
    verzeichnis = "/daten";
    EXPECT_TRUE(v.FindePrim("LOG", "LOG", verzeichnis));
    EXPECT_EQ(verzeichnis, "/daten");
    mitSetups.reset();
    hpbrow::ProtokollNeuEntscheiden();
    const QList<QByteArray> lines = read("protokoll.dat").split('\n');
    ASSERT_GE(lines.size(), 2);
    // Each lookup left one line ending in FV, the name, a slash and the folder, so the second line
    // ends in "//daten".
    EXPECT_TRUE(lines[0].trimmed().endsWith(" FV EXASC17/")) << lines[0].constData();
    EXPECT_TRUE(lines[1].trimmed().endsWith(" FV LOG//daten")) << lines[1].constData();
}

} // namespace
