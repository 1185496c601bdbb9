// The list print of a browse panel: the print command of a list opens the dialog "Druckeinstellungen" and
// prints the panel's rows as its table view shows them into a PDF file; and the range iterator over a project's
// logbook (the logbook path: values read from the logbook's fields, a key search for the lower bound).
#include "browse/browpanel_fixture.h"

#include "core/Messages.h"
#include "core/ToDates.h"
#include "logdb/MatchQSO.h"
#include "logdb/dbQSO.h"
#include "output/PrintSS.h"
#include "output/ToolsFkt.h"
#include "output/ToolsListeDruck.h"
#include "output/ZDBrowPanel.h"
#include "output/ZDVonBis.h"
#include "platform/VclPrinter.h"
#include "refdata/PrefixServices.h"
#include "refdata/RefdataServices.h"
#include "storage/Projecte.h"
#include "storage/project_fixture.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"
#include "ui/Messages.h"
#include "ui/hpBitBtn.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <optional>

namespace {

template <class T> void beimZeigenPanel(std::function<void(T&)> f)
{
    QTimer::singleShot(0, [f] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        f(*w);
    });
}

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PanelListeDruck : public BrowPanel
{
protected:
    void SetUp() override
    {
        BrowPanel::SetUp();
        pdf = dir.filePath(QStringLiteral("panel.pdf"));
        vcl::Printer().setPrinters({QStringLiteral("PDF")});
        vcl::Printer().setPdfAusgabe(pdf);
        vcl::Printer().resetToDriverDefaults();
        vcl::Printer().protokolliere = true;
        vcl::Printer().protokoll.clear();
        ps = std::make_unique<TPrintSS>();
        psGlobal.emplace(oPrintSS, ps.get());
        ps->DruckFSize = 10;
        setups.GlobCall_ = QStringLiteral("DL1TAV");
    }
    void TearDown() override
    {
        if (vcl::Printer().Printing()) vcl::Printer().EndDoc();
        vcl::Printer().protokolliere = false;
        vcl::Printer().setPdfAusgabe(QString());
        psGlobal.reset();
        BrowPanel::TearDown();
    }
    bool gedruckt(const QString& text) const
    {
        for (const auto& t : vcl::Printer().protokoll)
            if (t.text == text) return true;
        return false;
    }

    QString pdf;
    std::unique_ptr<TPrintSS> ps;
    std::optional<ScopedGlobal<TPrintSS*>> psGlobal;
    ToSetups setups;
    ScopedGlobal<ToSetups*> setupsGlobal{oSetups, &setups};
    TToolsFkt tools;
    ScopedGlobal<TToolsFkt*> toolsGlobal{oToolsFkt, &tools};
    ScopedGlobal<std::function<void(TDatenBrowCtrl&)>> druckHook{TDatenBrowCtrl::listenDruckHook,
                                                                 &listendruck::druckeListe};
};

// The print command of a list (the data list's "Drucken") reaches the list print: the dialog shows the whole
// list as its range, and the print has the window's title, the column titles and every row with its
// calculated cells, in the list's key order.
TEST_F(PanelListeDruck, ThePrintCommandOfAListPrintsItsRowsAsShown)
{
    fuelle(12);
    neuesPanel();
    form->setWindowTitle(QStringLiteral("Testliste"));
    bool gezeigt = false;
    beimZeigenPanel<TToolsListeDruckForm>([&](TToolsListeDruckForm& f) {
        gezeigt = true;
        EXPECT_TRUE(f.lalle->isVisibleTo(&f));
        EXPECT_EQ(f.lalle->text(), QStringLiteral("Druck der angezeigten Liste"));
        f.btnendepv4->Click();
    });
    ctrl->Zeilendruck();
    ASSERT_TRUE(gezeigt);
    EXPECT_FALSE(vcl::Printer().Printing());
    EXPECT_TRUE(gedruckt(QStringLiteral("Testliste  (DL1TAV)")));
    for (const char* t : {"Call", "Name", "Nr", "Länge", "Info"})
        EXPECT_TRUE(gedruckt(QString::fromUtf8(t))) << t;
    // Row 1: "müller" (6 letters, the calculated column), row 12 "Meier".
    for (const char* t : {"DL00001", "DL00012", "müller", "6", "Meier", "12"})
        EXPECT_TRUE(gedruckt(QString::fromUtf8(t))) << t;
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    const QString s = pdfText(pdf);
    EXPECT_TRUE(s.contains(QStringLiteral("Testliste (DL1TAV)"))) << s.toStdString();
    EXPECT_LT(s.indexOf(QStringLiteral("DL00001")), s.indexOf(QStringLiteral("DL00012")));
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(s.contains(QStringLiteral("DL%1").arg(i, 5, 10, QLatin1Char('0')))) << i;
}

// Without a printer the list print proposes its PDF file under the list's name, not under the name of the job
// printed before it (the notes editor's "MEMO_TMP"), and in the folder the operator chose last.
TEST_F(PanelListeDruck, WithoutAPrinterThePdfIsProposedUnderTheListsName)
{
    fuelle(3);
    neuesPanel();
    form->setWindowTitle(QStringLiteral("Präfix"));
    vcl::Printer().setPdfAusgabe(QString());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("wahl")));
    const QString wahl = QDir(dir.filePath(QStringLiteral("wahl"))).absolutePath();
    QStringList vorschlaege;
    ScopedGlobal<std::function<QString(const QString&)>> frage{vcl::TPrinter::pdfDateiFragen, [&](const QString& v) {
                                                                   vorschlaege << v;
                                                                   return wahl + QLatin1Char('/') + v;
                                                               }};
    vcl::TPrinter::pdfOrdnerMerken(QString());
    EXPECT_NE(vcl::TPrinter::pdfOrdner(), QDir::currentPath());
    // A job of the notes editor first.
    ASSERT_TRUE(ps->BegindocPrim(QStringLiteral("MEMO_TMP")));
    ps->Enddoc();
    EXPECT_EQ(vcl::TPrinter::pdfOrdner(), wahl);
    beimZeigenPanel<TToolsListeDruckForm>([&](TToolsListeDruckForm& f) { f.btnendepv4->Click(); });
    ctrl->Zeilendruck();
    EXPECT_EQ(vorschlaege, (QStringList{QStringLiteral("MEMO_TMP.pdf"), QStringLiteral("Präfix.pdf")}));
    EXPECT_TRUE(QFile::exists(wahl + QStringLiteral("/Präfix.pdf")));
    vcl::TPrinter::pdfOrdnerMerken(QString());
}

// The row text of a record the panel's filter leaves out (a print walks the whole table), the panel's key and
// columns; and without a registered print the command does nothing.
TEST_F(PanelListeDruck, RowTextOfARecordOutsideTheSelectionAndTheDetailViewRule)
{
    fuelle(6);
    neuesPanel();
    panel->SetFDFilter(QStringLiteral("(Nr < 3)"), true);
    panel->SetAndUpdateBrowser(0, eBrowRefErste, true);
    ASSERT_EQ(panel->gridCtrl()->dataSet().RecordCount(), 2);
    TZDBrowPanel z(panel);
    const qint64 ref5 = referenz(QStringLiteral("Nr"), QStringLiteral("Nr = 5")).at(0);
    EXPECT_EQ(z.baueZeile(ref5), QStringLiteral("DL00005;zorn;5;4;x"));
    EXPECT_EQ(z.baueZeile(999999), QString());
    EXPECT_EQ(z.keyNr(), 2);
    EXPECT_TRUE(z.detailAnsicht());
    EXPECT_EQ(z.spaltenAnzahl(), 5);
    EXPECT_EQ(z.spaltenTitel(3), QStringLiteral("Länge"));
    {
        ScopedGlobal<std::function<void(TDatenBrowCtrl&)>> ohne{TDatenBrowCtrl::listenDruckHook, nullptr};
        ctrl->Zeilendruck(); // nothing registered: no dialog, nothing printed
        EXPECT_TRUE(vcl::Printer().protokoll.empty());
    }
}

// ---- the range iterator over a project's logbook -------------------------------------------------------------

class PanelTestBrow : public TZDBrowse
{
public:
    explicit PanelTestBrow(std::function<QString(qint64)> zeile) : m_zeile(std::move(zeile)) {}
    bool markiert() override { return false; }
    bool markiertErste() override { return false; }
    bool markiertNaechste() override { return false; }
    bool markiertLaden() override { return false; }
    qint64 tabellenRef() override { return 0; }
    int keyNr() override { return key; }
    QString baueZeile(qint64 ref) override { return m_zeile(ref); }
    bool detailAnsicht() override { return true; }
    int spaltenAnzahl() override { return 1; }
    int spaltenBreite(int) override { return 100; }
    QString spaltenTitel(int) override { return QStringLiteral("Call"); }
    double schriftPunkte() override { return 8; }
    int bildschirmDpi() override { return 96; }
    int key = 1; // entry order

private:
    std::function<QString(qint64)> m_zeile;
};

class LogbuchVonBis : public ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        createProjecte();
        createRefdataServices();
        createPrefixServices();
        createDatQSO();
        createMatchQSO();
        meldungen = std::make_unique<ToMessagesRecorder>();
        p = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        p->Clear();
        p->setName(QStringLiteral("Test"));
        p->getLLP().setDateiTyp(9);
        p->getLLP().setLogbuchprogramm(QStringLiteral("Polvane6"));
        p->InitProjectPV3();
        ASSERT_TRUE(p->Add(QStringLiteral("test")));
        ASSERT_TRUE(p->FindeNr(p->autore()));
        // Eight QSOs in entry order; their days are not in that order.
        const int tage[] = {5, 1, 3, 8, 2, 7, 4, 6};
        TdbQSO q(p.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite);
        for (int i = 0; i < 8; ++i) {
            q.Clear();
            ASSERT_TRUE(q.LbSet(2, QStringLiteral("DL%1QSO").arg(i + 1)));
            ASSERT_TRUE(q.LbSet(1, QDate(2024, 6, tage[i]).toString(QStringLiteral("dd.MM.yyyy"))));
            ASSERT_TRUE(q.LbSet(28, QStringLiteral("12:00")));
            ASSERT_TRUE(q.Add(eDBAddStd, false));
        }
        leser = std::make_unique<TdbQSO>(p.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite);
        brow = std::make_unique<PanelTestBrow>([this](qint64 ref) {
            return leser->reloadRef(ref) ? leser->LbGet(2) + QStringLiteral(";") + leser->LbGet(1) : QString();
        });
    }
    void TearDown() override
    {
        brow.reset();
        leser.reset();
        p.reset();
        meldungen.reset();
        destroyMatchQSO();
        destroyDatQSO();
        destroyPrefixServices();
        destroyRefdataServices();
        destroyProjecte();
        ProjectFixture::TearDown();
    }
    // The walk as the list print drives it: the calls printed, the rows skipped and the code that ended it.
    struct Lauf
    {
        QStringList gedruckt;
        int uebersprungen = 0;
        int ende = -1;
    };
    Lauf lauf(TZDVonBis& zd)
    {
        Lauf r;
        bool ok = zd.Erste();
        while (ok) {
            TZDZeile z;
            r.ende = zd.Check(z);
            if (r.ende == TZDVonBis::eDrucken) {
                r.gedruckt << z.Row.section(QLatin1Char(';'), 0, 0);
                ok = zd.Naechste();
            } else {
                ++r.uebersprungen;
                ok = r.ende == TZDVonBis::eUebersprungen;
            }
        }
        return r;
    }

    std::unique_ptr<ToMessagesRecorder> meldungen;
    std::unique_ptr<TdbProject> p;
    std::unique_ptr<TdbQSO> leser;
    std::unique_ptr<PanelTestBrow> brow;
};

// A date range over the logbook's date field (column 1): the QSOs of the days in the range, in entry order;
// the others are skipped and the walk goes on to the end. A second run of the same iterator gives the same.
TEST_F(LogbuchVonBis, DateRangeReadsTheLogbooksDateField)
{
    TZDVonBis zd(brow.get(), p.get(), nullptr, QStringLiteral("Logbuch"));
    zd.PVBConst = 1;
    zd.VBTyp = eVonBisDate;
    zd.VDate = ToDates::current().DateStringToDate(QStringLiteral("03.06.2024"), QStringLiteral("dd.mm.yyyy"));
    zd.BDate = ToDates::current().DateStringToDate(QStringLiteral("06.06.2024"), QStringLiteral("dd.mm.yyyy"));
    ASSERT_GT(zd.VDate, 0);
    for (int run = 0; run < 2; ++run) {
        const Lauf r = lauf(zd);
        EXPECT_EQ(r.gedruckt, (QStringList{QStringLiteral("DL1QSO"), QStringLiteral("DL3QSO"), QStringLiteral("DL7QSO"),
                                           QStringLiteral("DL8QSO")}))
            << run;
        EXPECT_EQ(r.uebersprungen, 4);
        EXPECT_NE(zd.dbQSO, nullptr);
    }
}

// A number range over the logbook's auto numbers, started by a key search at the lower bound and ended by the
// first number above the upper one.
TEST_F(LogbuchVonBis, NumberRangeStartsAtTheLowerBoundAndEndsAboveTheUpper)
{
    TZDVonBis zd(brow.get(), p.get(), nullptr, QStringLiteral("Logbuch"));
    zd.PVBConst = 1;
    zd.VBTyp = eVonBisLong;
    zd.Vlong = 3;
    zd.BLong = 5;
    zd.VonSprung = true;
    zd.BisAbbruch = true;
    const Lauf r = lauf(zd);
    EXPECT_EQ(r.gedruckt, (QStringList{QStringLiteral("DL3QSO"), QStringLiteral("DL4QSO"), QStringLiteral("DL5QSO")}));
    EXPECT_EQ(r.uebersprungen, 1); // only the one that ends the range: the walk began at the lower bound
    EXPECT_EQ(r.ende, TZDVonBis::eBereichEnde);
}

// Without a logbook column the walk needs a table of its own: with none, there is nothing to print.
TEST_F(LogbuchVonBis, NoTableAndNoLogbookColumnPrintsNothing)
{
    TZDVonBis zd(brow.get(), p.get(), nullptr, QStringLiteral("Logbuch"));
    EXPECT_FALSE(zd.Erste());
    EXPECT_EQ(zd.dbQSO, nullptr);
}

} // namespace
