// Printing on a machine with no printer set up: each print asks for its PDF file (or is left when the operator
// gives none), the operator is told where the file is, a later print asks again instead of overwriting the last
// file, and a print that failed leaves the next one working. Also the list print dialog's title.
#include "druck_fixture.h"

#include "core/Messages.h"
#include "output/PrinterSS.h"
#include "output/ToolsFkt.h"
#include "output/ToolsListeDruck.h"
#include "output/ToolsMemo.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>
#include <deque>

namespace {

// The print dialog of the notes print, confirmed at once.
class DruckDialogOk : public TToolsFkt
{
public:
    bool DoDruckDialog(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool, const QString&,
                       std::int32_t, TColor, unsigned) override
    {
        return true;
    }
};

class OhneDrucker : public DruckTest
{
protected:
    void SetUp() override
    {
        DruckTest::SetUp();
        // No system printer: the program's list holds only the PDF stand-in, and no PDF file is preset.
        vcl::Printer().setPrinters({QStringLiteral("PDF")});
        vcl::Printer().setPdfAusgabe(QString());
    }
    // Prints a two-line note as the notes editor's print button does.
    void druckeNotiz(const QString& name)
    {
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("DL1ABC 599 001\nDL2ABC 599 002"));
        TToolsMemoFkt().Drucke(&doc, name);
    }
    int anzahl(const QString& art) const
    {
        int n = 0;
        for (const auto& a : meldungen.aufrufe)
            n += a.art == art;
        return n;
    }

    DruckDialogOk dialog;
    ScopedGlobal<TToolsFkt*> dialogGlobal{oToolsFkt, &dialog};
    ToMessagesRecorder meldungen;
    QStringList vorschlaege;
    std::deque<QString> antworten;
    ScopedGlobal<std::function<QString(const QString&)>> frage{vcl::TPrinter::pdfDateiFragen,
                                                               [this](const QString& vorschlag) {
                                                                   vorschlaege << vorschlag;
                                                                   if (antworten.empty()) return QString();
                                                                   QString a = antworten.front();
                                                                   antworten.pop_front();
                                                                   return a;
                                                               }};
};

} // namespace

TEST_F(OhneDrucker, EachPrintAsksForItsFileAndSaysWhereItIs)
{
    const QString erste = dir.filePath(QStringLiteral("notiz1.pdf"));
    const QString zweite = dir.filePath(QStringLiteral("notiz2.pdf"));
    antworten = {erste, zweite};
    druckeNotiz(QStringLiteral("Contest Notiz"));
    ASSERT_EQ(vorschlaege, QStringList{QStringLiteral("Contest_Notiz.pdf")});
    EXPECT_GT(QFileInfo(erste).size(), 0);
    EXPECT_EQ(anzahl(QStringLiteral("fehler")), 0);
    ASSERT_EQ(anzahl(QStringLiteral("hinweis")), 1);
    EXPECT_TRUE(meldungen.aufrufe.back().text.contains(QDir::toNativeSeparators(erste)));

    // The next print asks again: the first file stays as it was.
    const qint64 groesse = QFileInfo(erste).size();
    const QDateTime zeit = QFileInfo(erste).lastModified();
    meldungen.aufrufe.clear();
    druckeNotiz(QStringLiteral("Contest Notiz"));
    EXPECT_EQ(vorschlaege.size(), 2);
    EXPECT_GT(QFileInfo(zweite).size(), 0);
    EXPECT_EQ(QFileInfo(erste).size(), groesse);
    EXPECT_EQ(QFileInfo(erste).lastModified(), zeit);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_TRUE(meldungen.aufrufe.back().text.contains(QDir::toNativeSeparators(zweite)));
}

TEST_F(OhneDrucker, NoFileGivenPrintsNothingAndSaysNoError)
{
    druckeNotiz(QStringLiteral("Notiz"));
    EXPECT_EQ(vorschlaege.size(), 1);
    EXPECT_TRUE(meldungen.aufrufe.empty());
    EXPECT_FALSE(vcl::Printer().Printing());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral(".pdf")).isEmpty());
}

// A print that could not start (a file that cannot be written) is said, and the next print of the session works.
TEST_F(OhneDrucker, AFailedPrintLeavesTheNextOneWorking)
{
    const QString gut = dir.filePath(QStringLiteral("danach.pdf"));
    antworten = {QStringLiteral("/nonexistent-folder/notiz.pdf"), gut};
    druckeNotiz(QStringLiteral("Notiz"));
    ASSERT_EQ(anzahl(QStringLiteral("fehler")), 1);
    EXPECT_TRUE(meldungen.aufrufe.back().text.startsWith(QStringLiteral("Der Drucker konnte nicht geöffnet werden")));
    meldungen.aufrufe.clear();
    druckeNotiz(QStringLiteral("Notiz"));
    EXPECT_EQ(anzahl(QStringLiteral("fehler")), 0);
    EXPECT_GT(QFileInfo(gut).size(), 0);
    EXPECT_EQ(anzahl(QStringLiteral("hinweis")), 1);
}

// The same with the PDF output preset, as the program's tests and the print dialog's file choice set it: a
// failed job does not spoil the printer object for the next one.
TEST_F(OhneDrucker, AFailedJobToAPresetFileLeavesTheNextOneWorking)
{
    vcl::Printer().setPdfAusgabe(QStringLiteral("/nonexistent-folder/x.pdf"));
    EXPECT_FALSE(vcl::Printer().BeginDoc());
    EXPECT_FALSE(vcl::Printer().abgebrochen());
    vcl::Printer().setPdfAusgabe(pdf);
    ASSERT_TRUE(vcl::Printer().BeginDoc());
    vcl::Printer().TextOut(100, 100, QStringLiteral("DL1ABC"));
    vcl::Printer().EndDoc();
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_TRUE(vorschlaege.isEmpty()); // a preset file is not asked for
}

TEST(ListenDruck, DialogTitleSaysWhatItIs)
{
    TToolsListeDruckForm f(nullptr, nullptr);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Druckeinstellungen"));
}
