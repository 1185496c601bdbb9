// The writer frame: lines per output kind, column values, the save step with its default names and
// failures, column widths, closing and showing the file, and the page end on paper.
#include "ausgabe_fixture.h"

#include "output/LogDeckblatt.h"
#include "output/ToolsMemo.h"

#include <QDir>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

using W = enumDruckContest;
using P = enumPrinterContest;

QByteArray dateiInhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Each case queues its own path as the save dialog's answer, runs the whole frame (printer, file,
// one line, closing the printer before the file) and compares the bytes: Cabrillo and STF
// upper-case the line, E-Liste puts five blanks before it, and every kind ends it with CR LF.
TEST_F(AusgabeTest, LinesPerKindCodePageCaseAndLineEnds)
{
    struct Fall
    {
        W art;
        QByteArray soll;
    };
    // "ß" stays "ß" when upper-cased; a character outside the code page becomes "?".
    const QString zeile = QStringLiteral("dl1abc Straße Иван");
    const Fall faelle[] = {
        {W::eDruckContest_Cabrillo, "DL1ABC STRA\xDF"
                                    "E ????\r\n"},
        {W::eDruckContest_STF, "DL1ABC STRA\xDF"
                               "E ????\r\n"},
        {W::eDruckContest_ADIF, "dl1abc Stra\xDF"
                                "e ????\r\n"},
        {W::eDruckContest_CSV, "dl1abc Stra\xDF"
                               "e ????\r\n"},
        {W::eDruckContest_CSV_UKW, "dl1abc Stra\xDF"
                                   "e ????\r\n"},
        {W::eDruckContest_EDI, "dl1abc Stra\xDF"
                               "e ????\r\n"},
        {W::eDruckContest_EListe, "     dl1abc Stra\xDF"
                                  "e ????\r\n"},
    };
    TContestKopf kopf;
    TContestRec rec;
    for (const Fall& f : faelle) {
        // Naming the file after the kind's enum value keeps the cases apart, so one case's output
        // cannot pass another case's check.
        const QString pfad = dir.filePath(QStringLiteral("z%1").arg(int(f.art)));
        ui.dateiAntworten.push_back(pfad);
        ASSERT_TRUE(oAlleRout->InitDrucker(f.art));
        ASSERT_TRUE(oAlleRout->InitDatei(f.art, kopf, rec, QChar()));
        // The flags only move the pen: every call is one line.
        oAlleRout->StrOut(zeile, false, false);
        oAlleRout->Entferne_Drucker();
        oAlleRout->Entferne_Datei(rec);
        // DateiName() gives the path the writer really used; the streamed number tells which kind
        // failed.
        EXPECT_EQ(dateiInhalt(oAlleRout->DateiName()), f.soll) << int(f.art);
    }
}

TEST_F(AusgabeTest, ColumnValuesAreCutPaddedOrTrimmed)
{
    // Fixed-width kinds pad a short value with blanks and cut a long one to the width: "abc" at 5
    // gives "abc  ", "abcdefg" at 5 gives "abcde".
    const W fest[] = {W::eDruckContest_PapierListe, W::eDruckContest_EListe, W::eDruckContest_STF,
                      W::eDruckContest_Cabrillo, W::eDruckContest_EDI};
    const W frei[] = {W::eDruckContest_ADIF, W::eDruckContest_CSV, W::eDruckContest_CSV_UKW};
    for (W a : fest) {
        ASSERT_TRUE(oAlleRout->InitDrucker(a));
        EXPECT_EQ(oAlleRout->FS(QStringLiteral("abc"), 5), QStringLiteral("abc  "));
        EXPECT_EQ(oAlleRout->FS(QStringLiteral("abcdefg"), 5), QStringLiteral("abcde"));
        oAlleRout->Entferne_Drucker();
    }
    // Free kinds only trim the value: "  abc  " at width 2 gives "abc", which is longer than the
    // width and is not cut.
    for (W a : frei) {
        ASSERT_TRUE(oAlleRout->InitDrucker(a));
        EXPECT_EQ(oAlleRout->FS(QStringLiteral("  abc  "), 2), QStringLiteral("abc"));
    }
}

// No save answer is queued, so each dialog is cancelled and InitDatei returns false; the name it
// proposed is still recorded as the third value of the second UI call.
TEST_F(AusgabeTest, SaveStepDefaultNamesNoticeAndFilter)
{
    TContestRec rec;
    rec.Kategorien[0].sdatei = QStringLiteral("SO:1.5/x,y");
    rec.Kategorien[1].sdatei = QStringLiteral("DL1TAV/P-DTC");
    setups.GlobCall_ = QStringLiteral(" DL1TAV/P ");
    struct Fall
    {
        int teilnahmeart;
        QChar band;
        QString name;
    };
    // The call is trimmed and its slash becomes "_"; band 'k' adds " 145 MHz"; category 1's
    // "SO:1.5/x,y" becomes "-SO1-5_x_y" (colon dropped, dot to "-", slash and comma to "_");
    // category 2's file name replaces the whole name as it stands; an empty category name falls
    // back to the call alone.
    const Fall faelle[] = {
        {0, QLatin1Char('k'), QStringLiteral("DL1TAV_P 145 MHz.CBR")},
        {0, QChar(), QStringLiteral("DL1TAV_P.CBR")},
        {1, QLatin1Char('k'), QStringLiteral("DL1TAV_P-SO1-5_x_y.CBR")},
        {2, QChar(), QStringLiteral("DL1TAV/P-DTC.CBR")},
        {3, QChar(), QStringLiteral("DL1TAV_P.CBR")}, // a category without file name
    };
    for (const Fall& f : faelle) {
        ui.aufrufe.clear();
        TContestKopf kopf;
        kopf.setTeilnahmeart(uint8_t(f.teilnahmeart));
        ASSERT_TRUE(oAlleRout->InitDrucker(W::eDruckContest_Cabrillo));
        EXPECT_FALSE(oAlleRout->InitDatei(W::eDruckContest_Cabrillo, kopf, rec, f.band)); // cancelled: no file
        // Two calls per run: the notice first, then the save dialog.
        ASSERT_EQ(ui.aufrufe.size(), 2u);
        EXPECT_EQ(ui.aufrufe[1].werte[2], f.name);
    }
    // Notice and filter name the file call and band; the extension is the kind's.
    ui.aufrufe.clear();
    TContestKopf kopf;
    // Band 'l' gives " 435 MHz" in the proposed name, and the ADIF kind gives the extension "ADI".
    oAlleRout->InitDatei(W::eDruckContest_ADIF, kopf, rec, QLatin1Char('l'));
    ASSERT_EQ(ui.aufrufe.size(), 2u);
    EXPECT_EQ(ui.aufrufe[0].werte,
              (QStringList{QString(), QStringLiteral("Dateiausgabe:"),
                           QStringLiteral("Geben Sie im folgenden Dialog an, wohin die Datei gespeichert werden soll: "
                                          "ADIF - Datei DL1TAV_P 435 MHz.ADI")}));
    // The filter has the form "description(*.EXT)|proposed name", and the fifth value is the
    // default extension without a dot.
    EXPECT_EQ(ui.aufrufe[1].werte[3], QStringLiteral("ADIF - Datei(*.ADI)|DL1TAV_P 435 MHz.ADI"));
    EXPECT_EQ(ui.aufrufe[1].werte[4], QStringLiteral("ADI"));
    // With English texts the notice is left out; paper modes have no save step.
    ui.aufrufe.clear();
    oAlleRout->englisch = true;
    oAlleRout->InitDatei(W::eDruckContest_STF, kopf, rec, QChar());
    EXPECT_EQ(ui.anzahl(QStringLiteral("hinweis")), 0);
    // The count of 1 is the STF save dialog just before; the paper list returns true without
    // adding a save call.
    EXPECT_TRUE(oAlleRout->InitDatei(W::eDruckContest_PapierListe, kopf, rec, QChar()));
    EXPECT_EQ(ui.anzahl(QStringLiteral("speichern")), 1);
}

TEST_F(AusgabeTest, FileThatCannotBeCreatedIsReported)
{
    TContestKopf kopf;
    TContestRec rec;
    // The folder "fehlt" does not exist in the temporary folder, so the file cannot be created
    // there.
    const QString pfad = dir.filePath(QStringLiteral("fehlt/log.STF"));
    ui.dateiAntworten.push_back(pfad);
    ASSERT_TRUE(oAlleRout->InitDrucker(W::eDruckContest_STF));
    EXPECT_FALSE(oAlleRout->InitDatei(W::eDruckContest_STF, kopf, rec, QChar()));
    ASSERT_EQ(ui.anzahl(QStringLiteral("fehler")), 1);
    EXPECT_EQ(ui.aufrufe.back().werte[0], QStringLiteral("Die Datei konnte nicht erstellt werden: ") + pfad);
    // After the failure the writer still reports the path that failed.
    EXPECT_EQ(oAlleRout->DateiName(), pfad);
    // Closing after the failure is harmless and shows nothing.
    oAlleRout->Entferne_Datei(rec);
    EXPECT_EQ(ui.anzahl(QStringLiteral("zeige")), 0);
}

TEST_F(AusgabeTest, WrittenFileIsShownForTheOrganisersFormatsOnly)
{
    TContestKopf kopf;
    TContestRec rec;
    // Only STF and Cabrillo get a "zeige" call after closing; ADIF and the VHF CSV get none, and
    // every kind leaves no file open.
    for (W a : {W::eDruckContest_STF, W::eDruckContest_Cabrillo, W::eDruckContest_ADIF, W::eDruckContest_CSV_UKW}) {
        ui.aufrufe.clear();
        ui.dateiAntworten.push_back(dir.filePath(QStringLiteral("s%1").arg(int(a))));
        ASSERT_TRUE(oAlleRout->InitDrucker(a));
        ASSERT_TRUE(oAlleRout->InitDatei(a, kopf, rec, QChar()));
        oAlleRout->Entferne_Drucker();
        oAlleRout->Entferne_Datei(rec);
        const bool zeigen = a == W::eDruckContest_STF || a == W::eDruckContest_Cabrillo;
        EXPECT_EQ(ui.anzahl(QStringLiteral("zeige")), zeigen ? 1 : 0) << int(a);
        EXPECT_FALSE(oAlleRout->dateiOffen());
    }
}

TEST_F(AusgabeTest, ColumnWidthsWithoutQsosAndFromQsos)
{
    TContestRec rec;
    rec.cMultiName = QStringLiteral("DOK");
    rec.cmulti2name = QStringLiteral("Prefix");
    // With no QSOs the widths come from the labels: "DOK" (3 letters) gives 4, "Prefix" (6) gives
    // 7, and the empty third name gives 1.
    oAlleRout->Liste_GetSpaltenbreiten(rec, {});
    const TAlleRout& w = *oAlleRout;
    EXPECT_EQ((std::vector<int>{w.MaxRSTr, w.MaxRSTs, w.MaxCall, w.MaxPkt, w.MaxCMulti, w.MaxCMulti2, w.MaxCMulti3}),
              (std::vector<int>{9, 9, 8, 1, 4, 7, 1}));
    TContLog q;
    q.setCALL(QStringLiteral("DL1ABCDEF/P"));
    TContestFkt::SetRSTs(QStringLiteral("599001/G01XY"), q);
    q.setPkt(1234);
    rec.cmulti3name = QStringLiteral("X");
    q.setCall2(QStringLiteral("DK1XYZ"));
    // The call's 11 characters give 13, the 12 characters of the sent report give 14, the points
    // 1234 give 4, and with a third multiplier name the 6 characters of the second call give 7.
    oAlleRout->Liste_GetSpaltenbreiten(rec, {q});
    EXPECT_EQ((std::vector<int>{w.MaxRSTs, w.MaxCall, w.MaxPkt, w.MaxCMulti3}), (std::vector<int>{14, 13, 4, 7}));
}

TEST_F(AusgabeTest, PaperPagesEndAndFilesNever)
{
    ASSERT_TRUE(oAlleRout->InitDrucker(W::eDruckContest_PapierListe));
    EXPECT_GT(oAlleRout->lineheight(), 1);
    // The left margin is 1.4 cm in printer pixels; at 600 pixels per inch int(600 * 1.4 / 2.54) is
    // 330.
    EXPECT_EQ(oAlleRout->linksrand(), int(oAlleRout->printerpixelsperinch() * 1.4 / 2.54));
    int neu = 0;
    // Page end is tested before each line and SetTopXY puts the pen at the top of the new page, so
    // the page count is the number of breaks plus one.
    for (int i = 0; i < 200; ++i) {
        if (oAlleRout->TestSeitenende()) {
            ++neu;
            oAlleRout->SetTopXY();
        }
        oAlleRout->StrOut(QStringLiteral("Zeile %1").arg(i));
    }
    EXPECT_GT(neu, 0);
    EXPECT_EQ(oAlleRout->seite(), neu + 1);
    oAlleRout->Entferne_Drucker();
    // The PDF is written once the printer is closed; the print dialog was shown once for the run.
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("druck.pdf"))).size(), 0);
    EXPECT_EQ(ui.anzahl(QStringLiteral("druck")), 1);
    // Print dialog cancelled: no run.
    ui.druckAntwort = false;
    EXPECT_FALSE(oAlleRout->InitDrucker(W::eDruckContest_PapierDeckblatt));
    // Files never end a page.
    ASSERT_TRUE(oAlleRout->InitDrucker(W::eDruckContest_EListe));
    for (int i = 0; i < 500; ++i)
        oAlleRout->StrOut(QStringLiteral("x"));
    EXPECT_FALSE(oAlleRout->TestSeitenende());
}

// Files go to the contest's organisers: where a head or footer names the maker's web address, it is the reserved
// placeholder name the program uses everywhere else, never a name that could belong to somebody's server.
TEST_F(AusgabeTest, FilesNameTheMakerOnlyUnderTheReservedName)
{
    TContestKopf kopf;
    kopf.settyp(uint8_t('o'));
    kopf.setCall(QStringLiteral("DL1TAV"));
    const TContestRec rec = regeln(QLatin1Char('o'), 1, &kopf);
    QString programm = ToSetups::DomainHTTPS(false);
    programm.remove(QStringLiteral("http://"));
    ASSERT_TRUE(programm.endsWith(QLatin1String(".example")));
    TAlleRout& w = *oAlleRout;
    w.Drucker = P::ePrinterContest_ELog;
    w.englisch = true;
    // The English sheet is built before the switch is set back, since each cover-sheet case reads
    // the writer's language when it is built.
    const QString englisch = TDeckblattLayout::erklaerungZeilen(w, rec, kopf).join(QLatin1Char('\n'));
    w.englisch = false;
    struct Fall
    {
        const char* was;
        QString text;
    };
    const Fall faelle[] = {
        {"STF", QString::fromLatin1(lauf(W::eDruckContest_STF, rec, kopf, TContestKopfZus()))},
        {"ADIF", QString::fromLatin1(lauf(W::eDruckContest_ADIF, rec, kopf, TContestKopfZus()))},
        {"cover sheet, German", TDeckblattLayout::erklaerungZeilen(w, rec, kopf).join(QLatin1Char('\n'))},
        {"cover sheet, English", englisch},
    };
    // The pattern ends on a letter or digit, so a full stop after the address is not captured;
    // each text must hold exactly one address, equal to the program's own.
    const QRegularExpression adresse(QStringLiteral("www\\.[A-Za-z0-9.-]*[A-Za-z0-9]"),
                                     QRegularExpression::CaseInsensitiveOption);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        int gefunden = 0;
        for (auto it = adresse.globalMatch(f.text); it.hasNext();) {
            ++gefunden;
            EXPECT_EQ(it.next().captured().toLower(), programm);
        }
        EXPECT_EQ(gefunden, 1) << f.text.toStdString();
    }
}

} // namespace

#include "output/AusgabeUI.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTest>
#include <QTimer>

namespace {

// Without a printer of the system the paper log's print dialog proposes a PDF file under the log's name in the
// folder chosen last (else the documents folder), not "print.pdf" in the program's data folder.
TEST_F(AusgabeTest, PaperLogProposesItsOwnPdfFileOutsideTheDataFolder)
{
    // With PDF output cleared and the real UI swapped in, the real print dialog opens; the
    // previous UI is restored at the end.
    vcl::Printer().setPdfAusgabe(QString());
    TAusgabeUI echt;
    TAusgabeUI* vorher = setAusgabeUI(&echt);
    const QString wahl = QDir(dir.path()).absolutePath();
    // A file path is given, and its folder is what the dialog is expected to propose; it is
    // cleared at the end so later tests do not inherit it.
    vcl::TPrinter::pdfOrdnerMerken(wahl + QStringLiteral("/letzte.pdf"));
    for (const QString& name : {QStringLiteral("Marevo Juni"), QString()}) {
        SCOPED_TRACE(name.toStdString());
        vcl::Printer().setTitle(name);
        QString vorgeschlagen;
        // A zero-delay timer fires inside the modal dialog's event loop; it reads the proposed
        // file name and presses Escape, so InitDrucker returns false. A failed ASSERT here returns
        // only from the lambda.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            auto* datei = d->findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_NE(datei, nullptr);
            vorgeschlagen = datei->text();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        EXPECT_FALSE(oAlleRout->InitDrucker(W::eDruckContest_PapierListe));
        // A blank in the title becomes "_"; an empty title gives "Druck.pdf".
        EXPECT_EQ(vorgeschlagen, wahl + (name.isEmpty() ? QStringLiteral("/Druck.pdf") : "/Marevo_Juni.pdf"));
        EXPECT_NE(QFileInfo(vorgeschlagen).absolutePath(), QDir::currentPath());
        EXPECT_TRUE(vcl::Printer().Title().isEmpty()); // a cancelled print names no later job
    }
    vcl::TPrinter::pdfOrdnerMerken(QString());
    setAusgabeUI(vorher);
}

} // namespace

// The save step of a written log proposes the log's own file name in the operator's documents folder, then in
// the folder he chose last, never in the program's data folder (the current folder).
TEST_F(AusgabeTest, SaveStepProposesTheFolderChosenLastNeverTheDataFolder)
{
    setups.GlobCall_ = QStringLiteral("DL1TAV");
    // Clearing the remembered folder makes the first run propose the documents folder, or the home
    // folder when that does not exist.
    TToolsMemoCtrl::AblageordnerMerken(QString());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("wahl")));
    const QString wahl = QDir(dir.filePath(QStringLiteral("wahl"))).absolutePath();
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString erst = QDir(dokumente).exists() ? dokumente : QDir::homePath();
    TContestKopf kopf;
    TContestRec rec;
    // The first answer saves into "wahl", which becomes the remembered folder; the empty second
    // answer cancels, so the second run only shows its proposal and writes nothing.
    ui.dateiAntworten = {wahl + QStringLiteral("/DL1TAV.STF"), QString()};
    for (const QString& ordner : {erst, wahl}) {
        SCOPED_TRACE(ordner.toStdString());
        ui.aufrufe.clear();
        ASSERT_TRUE(oAlleRout->InitDrucker(W::eDruckContest_STF));
        const bool geschrieben = oAlleRout->InitDatei(W::eDruckContest_STF, kopf, rec, QChar());
        ASSERT_EQ(ui.anzahl(QStringLiteral("speichern")), 1);
        const QStringList& werte = ui.aufrufe.back().werte;
        EXPECT_EQ(werte[2], QStringLiteral("DL1TAV.STF"));
        EXPECT_EQ(QDir(werte[1]).absolutePath(), QDir(ordner).absolutePath());
        EXPECT_NE(QDir(werte[1]).absolutePath(), QDir::currentPath());
        // The file is closed only when it was opened, since the second run is cancelled.
        if (geschrieben) oAlleRout->Entferne_Datei(rec);
    }
    // The file of the first run stays after the cancelled second run.
    EXPECT_TRUE(QFile::exists(wahl + QStringLiteral("/DL1TAV.STF")));
    // Cleared again so later tests start without a remembered folder.
    TToolsMemoCtrl::AblageordnerMerken(QString());
}
