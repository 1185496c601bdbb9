// The main window over a temporary data folder: the program start, the list of contest logs, its keys, New,
// Start, Delete and help, with the dialogs replaced by recorders and the configuration dialog and the contest
// log window by fakes plugged into the contest module facade.
#include "app/ContestBrow.h"
#include "app/ContestBrowCtrl.h"
#include "app/EingContestStdForm.h"
#include "app/EingContestStdFormPV7.h"
#include "app/ModulContestFkt.h"
#include "app/Programmstart.h"
#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowDBListeCtrl.h"
#include "browse/hpBrow.h"
#include "browse/hpSuchPanel.h"
#include "contest/ContestDienste.h"
#include "contest/ContestFkt.h"
#include "core/ProgrammFkt.h"
#include "core/Registry.h"
#include "core/Services.h"
#include "core/ToSetups.h"
#include "logdb/contest_db_fixture.h"
#include "logdb/dbContest.h"
#include "programm_fixture.h"
#include "storage/SqliteConnections.h"
#include "ui/Bildressourcen.h"
#include "ui/Layout.h"
#include "ui/Messages.h"
#include "ui/SRGrad.h"
#include "ui/UiHooks.h"
#include "ui/hpBitBtn.h"
#include "ui/hpEdit.h"
#include "ui/hpPanel.h"
#include "web/WebEinstellungen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct KonfigAufruf
{
    QChar typ;
    int wie = 0;
    bool ende = false;
    int nr = 0; // number of the header the facade holds at the call
};

// The configuration dialog: records each run and answers as told.
class FakeKonfiguration : public IContestKonfiguration
{
public:
    FakeKonfiguration(std::vector<KonfigAufruf>& a, QChar t, int antwortRef) : aufrufe(a), typ(t), ref(antwortRef) {}
    bool execute(uint8_t wie, bool beimEnde) override
    {
        const int nr =
            oModulContestFkt->aktdbContestKopf ? oModulContestFkt->aktdbContestKopf->neuRecContestKopf.Nummer() : -1;
        aufrufe.push_back({typ, wie, beimEnde, nr});
        return ref > 0;
    }
    int getDBRef() const override { return ref; }
    uint8_t StartMitLive() const override { return 1; }
    std::vector<KonfigAufruf>& aufrufe;
    QChar typ;
    int ref;
};

// The contest log window: records the header it was shown for and its placement.
class FakeLogFenster : public IContestLogFenster
{
public:
    explicit FakeLogFenster(std::vector<QString>& p) : protokoll(p) {}
    QWidget* fenster() override { return &w; }
    void preeingabe(int, bool) override { protokoll.push_back(QStringLiteral("preeingabe")); }
    void zeigeModal() override
    {
        const TContestKopf& k = oModulContestFkt->aktdbContestKopf->neuRecContestKopf;
        protokoll.push_back(
            QStringLiteral("zeige %1 %2 %3").arg(k.Name()).arg(oModulContestFkt->aktcontestnr).arg(w.isMaximized()));
    }
    bool aktiv() const override { return true; }
    void browAendernClick(ThpBrow*) override {}
    void LoeschenPrim(ThpBrow*) override {}
    void ImportEinQSOADIF(const QString&) override {}
    std::vector<QString>& protokoll;
    QWidget w;
};

class ContestBrowTest : public ProgrammUmgebung
{
protected:
    void TearDown() override
    {
        fenster.reset();
        TContestBrow::hilfeOeffnen() = nullptr;
        ProgrammUmgebung::TearDown();
    }
    void starteProgramm(int konfigRef = 0)
    {
        ASSERT_EQ(Programmstart(optionen), 0);
        oModulContestFkt->konfigurationFabrik = [this, konfigRef](QChar typ) {
            return std::make_unique<FakeKonfiguration>(konfig, typ, konfigRef);
        };
        oModulContestFkt->contestLogFabrik = [this](QWidget*) { return std::make_unique<FakeLogFenster>(logFenster); };
    }
    // A header of type typ; answers its record reference.
    static int neuerKopf(const QString& name, int von, int bis, char typ = 'o')
    {
        TdbContest kopf(enumContest::eContestKopf, 0);
        kopf.Clear();
        kopf.neuRecContestKopf.setName(name);
        kopf.neuRecContestKopf.settyp(uint8_t(typ));
        kopf.neuRecContestKopf.setDatumVon(von);
        kopf.neuRecContestKopf.setDatumBis(bis);
        EXPECT_TRUE(kopf.Add());
        return int(kopf.getWorkRefNr());
    }
    void oeffneFenster()
    {
        fenster = std::make_unique<TContestBrow>();
        fenster->resize(1085, 657);
        fenster->starte();
        QCoreApplication::processEvents();
    }
    QStringList spalte(int c) const
    {
        TBrowModel* m = fenster->Brow->gridCtrl()->model();
        QStringList r;
        for (int i = 0; i < m->rowCount(); ++i)
            r << m->data(m->index(i, c)).toString().trimmed();
        return r;
    }
    QStringList kopfzeile() const
    {
        TBrowModel* m = fenster->Brow->gridCtrl()->model();
        QStringList r;
        for (int i = 0; i < m->columnCount(); ++i)
            r << m->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        return r;
    }
    std::vector<QString> arten() const
    {
        std::vector<QString> r;
        for (const auto& a : meldungen.aufrufe)
            r.push_back(a.art + QLatin1Char(':') + a.ueberschrift);
        return r;
    }

    std::vector<KonfigAufruf> konfig;
    std::vector<QString> logFenster;
    std::unique_ptr<TContestBrow> fenster;
};

} // namespace

// An empty data folder: the prefix error (no prefix data from anywhere), then New at once after the window shows.
TEST_F(ContestBrowTest, EmptyDataFolderWarnsAboutPrefixesAndOpensNew)
{
    starteProgramm(0);
    fenster = std::make_unique<TContestBrow>();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].art, QStringLiteral("fehler"));
    EXPECT_TRUE(meldungen.aufrufe[0].text.startsWith(
        QStringLiteral("Achtung: Die Präfixdatei konnte nicht gefunden werden bzw. ist leer.")));
    EXPECT_TRUE(fenster->neuBeimStart);
    EXPECT_TRUE(konfig.empty()); // New waits for the window to show
    fenster->starte();
    EXPECT_TRUE(fenster->isVisible());
    QCoreApplication::processEvents();
    ASSERT_EQ(konfig.size(), 1u);
    EXPECT_EQ(konfig[0].typ, QLatin1Char('o'));
    EXPECT_EQ(konfig[0].wie, 0);
    EXPECT_FALSE(konfig[0].ende);
    // The version hint comes first; a cancelled dialog opens no log window.
    ASSERT_EQ(meldungen.aufrufe.size(), 2u);
    EXPECT_EQ(meldungen.aufrufe[1].ueberschrift, QStringLiteral("Versionsprüfung"));
    EXPECT_TRUE(meldungen.aufrufe[1].text.contains(QStringLiteral("Aktuell installiert: ") + fenster->windowTitle()));
    EXPECT_TRUE(logFenster.empty());
    EXPECT_EQ(fenster->windowTitle(), QString::fromUtf8("Quenmark Tavrel Version 2023-1.0  Marevo-Aktivitätstage"));
}

TEST_F(ContestBrowTest, PrefixDataFromTheCountryFileNeedsNoWarning)
{
    webeinstellungen::setLaenderdatei(QStringLiteral(TAVREL_TESTDATA "/web/cty_klein.csv"));
    starteProgramm(0);
    neuerKopf(QStringLiteral("Fieldday"), tagNr(2024, 6, 1), tagNr(2024, 6, 2));
    oeffneFenster();
    EXPECT_TRUE(meldungen.aufrufe.empty());
    EXPECT_FALSE(fenster->neuBeimStart);
    EXPECT_TRUE(konfig.empty());
}

// Three logs of the program's type (and one of another type, which the list leaves out), by Name and by Datum.
TEST_F(ContestBrowTest, ListsTheLogsByNameAndByDate)
{
    starteProgramm(0);
    neuerKopf(QStringLiteral("Marevo Juni"), tagNr(2024, 6, 4), tagNr(2024, 6, 4));
    neuerKopf(QStringLiteral("Andere Art"), tagNr(2024, 1, 1), 0, 'X');
    neuerKopf(QStringLiteral("Aktivitätstag März"), tagNr(2024, 3, 5), tagNr(2024, 3, 5));
    neuerKopf(QStringLiteral("Kurztest"), tagNr(2023, 11, 7), 0);
    oeffneFenster();
    ThpBrow* b = fenster->Brow;
    EXPECT_EQ(b->BrowID, 48);
    EXPECT_EQ(b->GetCurrentKeyNr(), 1);
    EXPECT_EQ(kopfzeile(), (QStringList{"Name", "Datum (von)", "Datum (bis)"}));
    EXPECT_EQ(spalte(0), (QStringList{"Aktivitätstag März", "Kurztest", "Marevo Juni"}));
    EXPECT_EQ(spalte(1), (QStringList{"05.03.2024", "07.11.2023", "04.06.2024"}));
    EXPECT_EQ(b->footerText(), QStringLiteral("Name"));

    b->ResetBrow(1, 0, QString(), QString(), true, true);
    EXPECT_EQ(b->GetCurrentKeyNr(), 2);
    EXPECT_EQ(kopfzeile(), (QStringList{"Datum (von)", "Name", "Datum (bis)"}));
    EXPECT_EQ(spalte(1), (QStringList{"Kurztest", "Aktivitätstag März", "Marevo Juni"}));
    EXPECT_EQ(spalte(0), (QStringList{"07.11.2023", "05.03.2024", "04.06.2024"}));
    EXPECT_EQ(b->footerText(), QStringLiteral("Datum"));
    // A look at the window in the classic look.
    EXPECT_TRUE(fenster->grab().save(QDir::temp().filePath(QStringLiteral("h23_contestbrow.png"))));
    GlobSprache = 0;
    fenster->ContestBrowCtrl->DoBrowSetHeaderFooter();
    EXPECT_EQ(b->footerText(), QStringLiteral("Date"));
    GlobSprache = 1;

    // The row text of the string grid: a log without an end date gets 13 blanks in that cell.
    TdbContest kopf(enumContest::eContestKopf, 0);
    ASSERT_TRUE(kopf.Erste(5, eDBLimit1, QString()));
    while (kopf.neuRecContestKopf.Name() != QStringLiteral("Kurztest"))
        ASSERT_TRUE(kopf.Naechste(true, true));
    RowRec rr;
    rr.Ref = int32_t(kopf.getWorkRefNr());
    b->SetKeyNr(1);
    fenster->ContestBrowCtrl->DoBrowBuildRow(rr);
    EXPECT_EQ(rr.Row, QStringLiteral(" Kurztest ;07.11.2023   ;") + QString(13, QLatin1Char(' ')));
    b->SetKeyNr(3);
    fenster->ContestBrowCtrl->DoBrowBuildRow(rr);
    EXPECT_EQ(rr.Row, QStringLiteral(" %1 ;07.11.2023   ;Kurztest ;").arg(kopf.neuRecContestKopf.Nummer(), 6) +
                          QString(13, QLatin1Char(' ')));
    b->SetKeyNr(2);
}

// Enter and F10 start the current log (configuration, log window, configuration for printing); Escape asks.
TEST_F(ContestBrowTest, KeysOfTheWindow)
{
    starteProgramm(0);
    neuerKopf(QStringLiteral("Alpha"), tagNr(2024, 2, 1), tagNr(2024, 2, 1));
    const int beta = neuerKopf(QStringLiteral("Beta"), tagNr(2024, 3, 1), tagNr(2024, 3, 1));
    oeffneFenster();
    ThpBrow* b = fenster->Brow;
    b->SetAndUpdateBrowser(beta, eBrowRefExakt, true);
    QWidget* grid = fenster->Brow->gridCtrl()->grid();
    ASSERT_NE(grid, nullptr);

    // Cancelled configuration: no log window.
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_EQ(konfig.size(), 1u);
    EXPECT_EQ(konfig[0].wie, 1);
    EXPECT_FALSE(konfig[0].ende);
    EXPECT_TRUE(logFenster.empty());

    // Saved configuration (F10): the log window for that log, then the end-of-contest configuration.
    konfig.clear();
    oModulContestFkt->konfigurationFabrik = [this, beta](QChar typ) {
        return std::make_unique<FakeKonfiguration>(konfig, typ, beta);
    };
    QTest::keyClick(fenster.get(), Qt::Key_F10);
    ASSERT_EQ(konfig.size(), 2u);
    EXPECT_EQ(konfig[0].wie, 1);
    EXPECT_FALSE(konfig[0].ende);
    EXPECT_EQ(konfig[1].wie, 1);
    EXPECT_TRUE(konfig[1].ende);
    TdbContest kopf(enumContest::eContestKopf, 0);
    ASSERT_TRUE(kopf.reloadRef(beta));
    ASSERT_EQ(logFenster.size(), 2u);
    EXPECT_EQ(logFenster[0], QStringLiteral("preeingabe"));
    EXPECT_EQ(logFenster[1], QStringLiteral("zeige Beta %1 0").arg(kopf.neuRecContestKopf.Nummer()));
    EXPECT_EQ(oModulContestFkt->startmitlive, 1);
    // The start made sure the log has its extension.
    TdbContest zus(enumContest::eContestKopfZus, 0);
    EXPECT_TRUE(zus.FindeNr(kopf.neuRecContestKopf.Nummer()));

    // Escape: "Programm beenden?" — no keeps the window, yes closes it and frees the controller.
    meldungen.aufrufe.clear();
    meldungen.antworten = {false};
    QTest::keyClick(grid, Qt::Key_Escape);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].art, QStringLiteral("frage"));
    EXPECT_EQ(meldungen.aufrufe[0].text, QStringLiteral("Programm beenden?"));
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_NE(fenster->ContestBrowCtrl, nullptr);
    meldungen.antworten = {true};
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(fenster->ContestBrowCtrl, nullptr);
    EXPECT_EQ(oModulContestFkt->aktdbContestKopf, nullptr);
    // Destroying the window after the close does no harm.
    fenster.reset();
}

// Deleting asks twice and removes the log with its extension and QSO table; a "no" keeps everything.
TEST_F(ContestBrowTest, DeleteAsksTwiceAndRemovesTheQsoTable)
{
    starteProgramm(0);
    const int ref = neuerKopf(QStringLiteral("Weg damit"), tagNr(2024, 4, 1), tagNr(2024, 4, 1));
    neuerKopf(QStringLiteral("Bleibt"), tagNr(2024, 5, 1), tagNr(2024, 5, 1));
    int nummer = 0;
    {
        TdbContest kopf(enumContest::eContestKopf, 0);
        ASSERT_TRUE(kopf.reloadRef(ref));
        nummer = kopf.neuRecContestKopf.Nummer();
        TdbContestBase qsos(enumContest::eContestQSO, nummer);
        qsos.Clear();
        qsos.neuRecContestQSO.setCALL(QStringLiteral("DL1ABC"));
        ASSERT_TRUE(qsos.Add());
    }
    const QString qsoTabelle = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    oeffneFenster();
    fenster->Brow->SetAndUpdateBrowser(ref, eBrowRefExakt, true);
    ASSERT_EQ(fenster->Brow->GetCurrentDatRef(), ref);

    for (const std::deque<bool>& antworten : {std::deque<bool>{false}, std::deque<bool>{true, false}}) {
        meldungen.aufrufe.clear();
        meldungen.antworten = antworten;
        fenster->btnLoeschenPv4->Click();
        EXPECT_EQ(meldungen.aufrufe.size(), antworten.size());
        EXPECT_EQ(spalte(0).size(), 2);
        contestdienste::ContestTransaktion t;
        EXPECT_TRUE(t.tabelleVorhanden(qsoTabelle));
    }
    // Through the list's own delete: both questions answered yes.
    fenster->Brow->SetAndUpdateBrowser(ref, eBrowRefExakt, true);
    meldungen.aufrufe.clear();
    meldungen.antworten = {true, true};
    EXPECT_TRUE(fenster->BrowBefore_Loesch());
    ASSERT_EQ(meldungen.aufrufe.size(), 2u);
    EXPECT_EQ(meldungen.aufrufe[0].ueberschrift, QStringLiteral("Sicherheitsabfrage"));
    EXPECT_EQ(meldungen.aufrufe[1].ueberschrift, QStringLiteral("Sicherheitsabfrage"));
    EXPECT_EQ(spalte(0), QStringList{QStringLiteral("Bleibt")});
    contestdienste::ContestTransaktion t;
    EXPECT_FALSE(t.tabelleVorhanden(qsoTabelle));
    TdbContest zus(enumContest::eContestKopfZus, 0);
    EXPECT_FALSE(zus.FindeNr(nummer));
}

TEST_F(ContestBrowTest, HelpOpensTheLocalPageOfTheMapId)
{
    starteProgramm(0);
    neuerKopf(QStringLiteral("Alpha"), tagNr(2024, 2, 1), tagNr(2024, 2, 1));
    oeffneFenster();
    meldungen.aufrufe.clear(); // the prefix warning of the start
    QStringList geoeffnet;
    TContestBrow::hilfeOeffnen() = [&](const QString& d) { geoeffnet << d; };
    const QString seite = TContestBrow::hilfeSeite(1);
    EXPECT_TRUE(seite.endsWith(QStringLiteral("/1.html")));
    fenster->btnHilfePv4->Click();
    // No help pages ship: nothing opens, and the operator is told so once, with the page looked for.
    EXPECT_TRUE(geoeffnet.isEmpty());
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].art, QStringLiteral("hinweis"));
    EXPECT_EQ(meldungen.aufrufe[0].ueberschrift, QStringLiteral("Keine Hilfeseite vorhanden"));
    EXPECT_TRUE(meldungen.aufrufe[0].text.contains(QDir::toNativeSeparators(seite)));
    meldungen.aufrufe.clear();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(seite).path()));
    QFile f(seite);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    fenster->btnHilfePv4->Click();
    EXPECT_EQ(geoeffnet, QStringList{seite});
    bool callHelp = true;
    EXPECT_FALSE(fenster->ApplicationHelp(2, 1, callHelp));
    EXPECT_TRUE(callHelp); // other commands change nothing
    EXPECT_TRUE(meldungen.aufrufe.empty());
}

// The help the main window's button opens is behind every help of the program: the help key of the log
// window (which asks for its map id), a help-kind button in any window and the configuration dialog's button.
// After the program's end no help function points into it any more.
TEST_F(ContestBrowTest, EveryHelpButtonAndKeyOpensTheMainWindowsHelp)
{
    starteProgramm(0);
    QStringList geoeffnet;
    TContestBrow::hilfeOeffnen() = [&](const QString& d) { geoeffnet << d; };
    for (int id : {1, 4711, 310110029}) {
        const QString seite = TContestBrow::hilfeSeite(id);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(seite).path()));
        QFile f(seite);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    hpHilfeZeigen(310110029); // F1 in the contest log window
    EXPECT_EQ(geoeffnet, QStringList{TContestBrow::hilfeSeite(310110029)});

    geoeffnet.clear();
    QWidget form;
    form.setProperty("HelpContext", 4711);
    auto* knopf = new ThpBitBtn(&form);
    knopf->sethpKind(bkHelp);
    knopf->Click();
    EXPECT_EQ(geoeffnet, QStringList{TContestBrow::hilfeSeite(4711)});

    geoeffnet.clear();
    {
        TEingContestStdForm dialog(0, false, nullptr);
        dialog.btnHilfe->click();
    }
    EXPECT_EQ(geoeffnet, QStringList{TContestBrow::hilfeSeite(1)});

    Programmende();
    geoeffnet.clear();
    hpHilfeZeigen(1);
    EXPECT_TRUE(geoeffnet.isEmpty());
}

// F1 in the main window and in the configuration dialog, in both looks, opens the help of the focused
// control's help context (the window's own: the main window's, the dialog's that its Hilfe button opens).
TEST_F(ContestBrowTest, F1OpensTheHelpOfTheFocusedControlInBothLooks)
{
    starteProgramm(0);
    neuerKopf(QStringLiteral("Alpha"), tagNr(2024, 2, 1), tagNr(2024, 2, 1));
    QList<int> hilfe;
    hpHilfeZeigen = [&](int ctx) { hilfe << ctx; };
    for (bool pv7 : {false, true}) {
        SCOPED_TRACE(pv7 ? "neu" : "klassisch");
        oSetups->pv7erlaubt = pv7;
        oeffneFenster();
        QApplication::setActiveWindow(fenster.get());
        // On the list and, in the newer look, in the search bar.
        std::vector<QWidget*> ziele{fenster->Brow->gridCtrl()->grid()};
        if (pv7 && fenster->ContestBrowCtrl->panelsuchetop)
            ziele.push_back(fenster->ContestBrowCtrl->panelsuchetop->esuche);
        for (QWidget* w : ziele) {
            hilfe.clear();
            w->setFocus();
            QTest::keyClick(w, Qt::Key_F1);
            EXPECT_EQ(hilfe, QList<int>{310110018}) << w->metaObject()->className();
        }
        fenster.reset();
    }
    std::unique_ptr<ThpForm> dialoge[] = {std::make_unique<TEingContestStdForm>(0, false, nullptr),
                                          std::make_unique<TEingContestStdFormPV7>(0, false, nullptr)};
    for (auto& d : dialoge) {
        SCOPED_TRACE(d->metaObject()->className());
        d->show();
        QApplication::setActiveWindow(d.get());
        QCoreApplication::processEvents();
        auto* name = d->findChild<QWidget*>(QStringLiteral("eName"));
        ASSERT_NE(name, nullptr);
        hilfe.clear();
        name->setFocus();
        QTest::keyClick(name, Qt::Key_F1);
        EXPECT_EQ(hilfe, QList<int>{1});
        // The Hilfe button opens the same help.
        hilfe.clear();
        d->findChild<QPushButton*>(QStringLiteral("btnHilfe"))->click();
        EXPECT_EQ(hilfe, QList<int>{1});
    }
    hpHilfeZeigen = [](int) {};
}

// The contest name under the title stands out from the background (contrast ratio of at least 4.5 : 1), on
// the light default background and on a dark one.
TEST_F(ContestBrowTest, TheContestNameUnderTheTitleIsReadable)
{
    // Relative luminance and contrast ratio as the accessibility guidelines define them.
    auto leuchtdichte = [](const QColor& c) {
        auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
    };
    auto kontrast = [&](const QColor& a, const QColor& b) {
        const double la = leuchtdichte(a), lb = leuchtdichte(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    starteProgramm(0);
    neuerKopf(QStringLiteral("Alpha"), tagNr(2024, 2, 1), tagNr(2024, 2, 1));
    for (const TColor hg : {oSetups->getLayout()->Hintergrund_gc, TColor(0x00402010)}) {
        SCOPED_TRACE(hg);
        oSetups->getLayout()->Hintergrund_gc = hg;
        oeffneFenster();
        fenster->show();
        fenster->resize(1085, 657);
        QCoreApplication::processEvents();
        ASSERT_TRUE(fenster->lworked->isVisible());
        ASSERT_FALSE(fenster->lworked->text().isEmpty());
        const QColor schrift = fenster->lworked->palette().color(QPalette::WindowText);
        const QColor grund = fenster->lworked->parentWidget()->palette().color(QPalette::Window);
        EXPECT_GE(kontrast(schrift, grund), 4.5)
            << schrift.name().toStdString() << " on " << grund.name().toStdString();
        fenster.reset();
    }
}

// The main window makes the named pictures for its run: its own buttons show theirs, and the pictures go with it.
TEST_F(ContestBrowTest, TheWindowMakesTheNamedPicturesItsButtonsShow)
{
    starteProgramm(0);
    neuerKopf(QStringLiteral("Alpha"), tagNr(2024, 2, 1), tagNr(2024, 2, 1));
    ASSERT_EQ(oBildressourcen, nullptr);
    oeffneFenster();
    ASSERT_NE(oBildressourcen, nullptr);
    EXPECT_FALSE(fenster->btnNeupv4->ImageNormal().isNull());
    EXPECT_FALSE(fenster->btnendePv4->ImageNormal().isNull());
    fenster.reset();
    EXPECT_EQ(oBildressourcen, nullptr);
}

// The facade: type '0' opens nothing, missing windows are said so, the log window takes the caller's place.
TEST_F(ContestBrowTest, FacadeWithoutAndWithItsWindows)
{
    ASSERT_EQ(Programmstart(optionen), 0);
    TPVModulContestFkt& fkt = *oModulContestFkt;
    EXPECT_EQ(fkt.ZeigeKonfigurationsfensterConteste(QLatin1Char('0'), 0, false), 0);
    EXPECT_TRUE(meldungen.aufrufe.empty());
    EXPECT_EQ(fkt.ZeigeKonfigurationsfensterConteste(QLatin1Char('o'), 0, false), 0);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_TRUE(meldungen.aufrufe[0].text.contains(QStringLiteral("noch nicht verfügbar")));

    const int ref = neuerKopf(QStringLiteral("Gamma"), tagNr(2024, 2, 1), tagNr(2024, 2, 1));
    TdbContest kopf(enumContest::eContestKopf, 0);
    ASSERT_TRUE(kopf.reloadRef(ref));
    fkt.SetAktContest(kopf.neuRecContestKopf.Nummer(), fkt.AktContestRec);
    EXPECT_EQ(fkt.aktdbContestKopf->neuRecContestKopf.Name(), QStringLiteral("Gamma"));
    fkt.ZeigeContLog(nullptr);
    EXPECT_EQ(meldungen.aufrufe.size(), 2u);

    // Cancelling New leaves the entry mode as it was.
    fkt.startmitlive = 2;
    fkt.konfigurationFabrik = [this](QChar typ) { return std::make_unique<FakeKonfiguration>(konfig, typ, 0); };
    EXPECT_EQ(fkt.ZeigeKonfigurationsfensterConteste(QLatin1Char('o'), 0, false), 0);
    EXPECT_EQ(fkt.startmitlive, 2);

    QWidget haupt;
    haupt.setGeometry(40, 50, 700, 500);
    fkt.contestLogFabrik = [this](QWidget*) { return std::make_unique<FakeLogFenster>(logFenster); };
    fkt.ZeigeContLog(&haupt);
    haupt.showMaximized();
    fkt.ZeigeContLog(&haupt);
    ASSERT_EQ(logFenster.size(), 4u);
    EXPECT_TRUE(logFenster[1].endsWith(QStringLiteral(" 0")));
    EXPECT_TRUE(logFenster[3].endsWith(QStringLiteral(" 1")));
    EXPECT_EQ(fkt.ContestLogStd, nullptr);
    EXPECT_FALSE(fkt.ContlogAktiv(nullptr));
    EXPECT_FALSE(fkt.ContlogAktiv(&haupt));
    // A number without a header leaves the current header empty.
    fkt.SetAktContest(999, fkt.AktContestRec);
    EXPECT_TRUE(fkt.aktdbContestKopf->neuRecContestKopf.Name().isEmpty());
    delete fkt.aktdbContestKopf;
    delete fkt.aktdbContestKopfZus;
    fkt.aktdbContestKopf = fkt.aktdbContestKopfZus = nullptr;
}

// A history line: start date, name (a ";" becomes ","), record reference.
TEST(ContestBrowHistory, LineOfALog)
{
    EXPECT_EQ(TContestBrow::historyZeile(tagNr(2024, 6, 4), QStringLiteral("Juni; Teil 2"), 17),
              QStringLiteral("04.06.2024;Juni, Teil 2;17"));
    EXPECT_EQ(TContestBrow::historyZeile(0, QStringLiteral("ohne Datum"), 3), QStringLiteral(";ohne Datum;3"));
}

// The newer look: title bar, the side panel with the contest of the current row, "Contest-Infos" and
// "Contest-Log öffnen" in the bar; Enter starts the current log; while the list shows every contest type the
// side panel holds the history of the earlier logs of that contest, and a click on one goes to it.
TEST_F(ContestBrowTest, NewerLookTitleSidePanelHistoryAndKeys)
{
    starteProgramm(0);
    const int alpha = neuerKopf(QStringLiteral("Alpha; Teil 1"), tagNr(2024, 2, 1), tagNr(2024, 2, 1));
    neuerKopf(QStringLiteral("Andere Art"), tagNr(2024, 1, 1), 0, 'X');
    const int beta = neuerKopf(QStringLiteral("Beta"), tagNr(2024, 3, 1), tagNr(2024, 3, 1));
    oSetups->pv7erlaubt = true;
    oeffneFenster();
    fenster->resize(1366, 740);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fenster->panelContestTitel->isVisible());
    EXPECT_EQ(fenster->lAktualisierenTitel->text(), QStringLiteral("Contest-Logs"));
    EXPECT_TRUE(fenster->panellinks->isVisible());
    EXPECT_TRUE(fenster->lTitelContest->text().startsWith(QStringLiteral("Contest : ")))
        << fenster->lTitelContest->text().toStdString();
    EXPECT_FALSE(fenster->imgtitelsseparat->isVisible());
    EXPECT_FALSE(fenster->lcopyright->isVisible());
    EXPECT_FALSE(fenster->btnHilfePv4->isVisible());
    EXPECT_FALSE(fenster->btnendePv4->isVisible());
    EXPECT_TRUE(fenster->btninfo->isVisible());
    EXPECT_EQ(fenster->btninfo->Caption(), QStringLiteral("Contest-Infos"));
    {
        // "Contest-Infos" shows the rules of the current log's contest; it makes no new log.
        fenster->Brow->SetAndUpdateBrowser(beta, eBrowRefExakt, true);
        QStringList geoeffnet;
        auto& go = contestdienste::umgebung().go2Internet;
        const auto vorherGo = go;
        go = [&](const QString& url) { geoeffnet << url; };
        const size_t vorherKonfig = konfig.size();
        fenster->btninfo->Click();
        go = vorherGo;
        EXPECT_EQ(konfig.size(), vorherKonfig);
        EXPECT_EQ(geoeffnet, QStringList{contestdienste::ZeigeContestRegeln('o', 0, true)});
    }
    EXPECT_EQ(fenster->btnAendernPv4->Caption(), QString::fromUtf8("Contest-Log öffnen"));
    // The list of this program's type only: no history beside it.
    EXPECT_FALSE(fenster->ControlListHistory->isVisible());
    // The side panel stands left of the list; every button in view on a small screen.
    EXPECT_LE(fenster->panellinks->geometry().right(), fenster->panelContest->x());
    for (ThpBitBtn* b : fenster->findChildren<ThpBitBtn*>()) {
        if (!b->isVisible()) continue;
        const QRect r(b->mapTo(fenster.get(), QPoint(0, 0)), b->size());
        EXPECT_TRUE(fenster->rect().contains(r)) << b->objectName().toStdString();
    }

    // Enter starts the current log as in the classic look.
    fenster->Brow->SetAndUpdateBrowser(beta, eBrowRefExakt, true);
    QTest::keyClick(fenster->Brow->gridCtrl()->grid(), Qt::Key_Return);
    ASSERT_EQ(konfig.size(), 1u);
    EXPECT_EQ(konfig[0].typ, QLatin1Char('o'));

    // Every contest type listed: the history of the 'o' logs, oldest header first.
    fenster->ContestTyp_ = QChar(1);
    fenster->ZeigeContestTitel(QLatin1Char('o'), true);
    EXPECT_TRUE(fenster->ControlListHistory->isVisible());
    EXPECT_TRUE(fenster->lTitelHistory->text().startsWith(
        QStringLiteral("History meiner bisher erstellten Contest-Logs zum ")));
    ASSERT_EQ(fenster->tscontrollisthistory.size(), 2);
    EXPECT_EQ(fenster->tscontrollisthistory[0], QStringLiteral("01.02.2024;Alpha, Teil 1;%1").arg(alpha));
    EXPECT_EQ(fenster->tscontrollisthistory[1], QStringLiteral("01.03.2024;Beta;%1").arg(beta));
    ASSERT_EQ(fenster->ControlListHistory->count(), 2);
    QCoreApplication::processEvents();
    const QRect r = fenster->ControlListHistory->visualItemRect(fenster->ControlListHistory->item(0));
    QTest::mouseClick(fenster->ControlListHistory->viewport(), Qt::LeftButton, {}, r.center());
    qint64 ref = 0;
    ASSERT_TRUE(fenster->Brow->GetRef(ref));
    EXPECT_EQ(ref, alpha);
    if (const QString ziel = qEnvironmentVariable("TAVREL_SCREENSHOTS"); !ziel.isEmpty())
        fenster->grab().save(ziel + QStringLiteral("/contestbrow_neu.png"));
    oSetups->pv7erlaubt = false;
}

// The newer look goes back to the list when the contest log window closes: the configuration dialog is not
// shown again, neither after Start nor after a saved New (the classic look shows it for printing and export).
TEST_F(ContestBrowTest, NewerLookShowsNoConfigurationAfterTheLogWindow)
{
    starteProgramm(0);
    neuerKopf(QStringLiteral("Alpha"), tagNr(2024, 2, 1), tagNr(2024, 2, 1));
    const int beta = neuerKopf(QStringLiteral("Beta"), tagNr(2024, 3, 1), tagNr(2024, 3, 1));
    oSetups->pv7erlaubt = true;
    oModulContestFkt->konfigurationFabrik = [this, beta](QChar typ) {
        return std::make_unique<FakeKonfiguration>(konfig, typ, beta);
    };
    oeffneFenster();
    fenster->Brow->SetAndUpdateBrowser(beta, eBrowRefExakt, true);
    QTest::keyClick(fenster.get(), Qt::Key_F10);
    ASSERT_EQ(konfig.size(), 1u);
    EXPECT_EQ(konfig[0].wie, 1);
    EXPECT_FALSE(konfig[0].ende);
    ASSERT_EQ(logFenster.size(), 2u);
    EXPECT_TRUE(logFenster[1].startsWith(QStringLiteral("zeige Beta")));

    konfig.clear();
    logFenster.clear();
    fenster->btnNeupv4->Click();
    ASSERT_EQ(konfig.size(), 1u);
    EXPECT_EQ(konfig[0].wie, 0);
    EXPECT_EQ(logFenster.size(), 2u);
}

namespace {

// The references the list holds, in its order.
std::vector<qint64> listenRefs(ThpBrow* b)
{
    std::vector<qint64> r;
    TBrowDataSet* ds = b->listeCtrl() ? b->listeCtrl()->dataSet() : nullptr;
    for (int i = 0; ds && i < ds->RecordCount(); ++i)
        r.push_back(ds->idAt(i));
    return r;
}

} // namespace

// The newer look's list: the program's contest type through a filter, the bars view and a search bar in place of
// the list's own search field. The term narrows the list by name, contest or start day; Enter in the bar
// searches, Escape there closes the search before the question to end the program; a search without result
// hides Start and Delete. A cancelled New lists the logs of every contest type.
TEST_F(ContestBrowTest, NewerLookSearchBarFilterAndEveryContest)
{
    starteProgramm(0);
    const int alpha = neuerKopf(QStringLiteral("Alpha Juni"), tagNr(2024, 6, 1), tagNr(2024, 6, 2));
    const int andere = neuerKopf(QStringLiteral("Andere Art"), tagNr(2024, 1, 1), 0, 'X');
    const int beta = neuerKopf(QStringLiteral("Beta"), tagNr(2024, 3, 1), tagNr(2024, 3, 1));
    oSetups->pv7erlaubt = true;
    oeffneFenster();
    fenster->resize(1366, 740);
    QCoreApplication::processEvents();
    ThpBrow* b = fenster->Brow;
    EXPECT_EQ(b->GetCurrentKeyNr(), 3);
    EXPECT_EQ(b->GetFDFilter(), QStringLiteral("((Typ>='o') AND (Typ<'ozzzzz'))"));
    EXPECT_EQ(b->brLayout, ebrLayoutListe1);
    EXPECT_FALSE(b->MitSuche);
    EXPECT_EQ(listenRefs(b), (std::vector<qint64>{alpha, beta}));
    ThpSuchPanel* suche = fenster->ContestBrowCtrl->panelsuchetop;
    ASSERT_NE(suche, nullptr);
    EXPECT_TRUE(suche->isVisible());
    EXPECT_EQ(suche->etexthint, QStringLiteral("Suchbegriff   (Contest,Name,Datum)"));
    // The search bar sits above the list, inside the window.
    EXPECT_LE(suche->geometry().bottom(), b->y());
    EXPECT_TRUE(fenster->rect().contains(QRect(suche->mapTo(fenster.get(), QPoint(0, 0)), suche->size())));

    struct Fall
    {
        QString begriff;
        std::vector<qint64> refs;
    };
    for (const Fall& f : {Fall{QStringLiteral("beta"), {beta}}, Fall{QStringLiteral("01.06.2024"), {alpha}},
                          Fall{QStringLiteral("marevo"), {alpha, beta}}, Fall{QStringLiteral("Art"), {}},
                          Fall{QStringLiteral("' OR 1=1 --"), {}}}) {
        SCOPED_TRACE(f.begriff.toStdString());
        suche->esuche->setFocus();
        ASSERT_TRUE(suche->HatFocus());
        suche->SetEingabe(QString());
        QTest::keyClicks(suche->esuche, f.begriff);
        QTest::keyClick(suche->esuche, Qt::Key_Return);
        EXPECT_TRUE(konfig.empty()); // Enter in the search bar starts no log
        EXPECT_EQ(listenRefs(b), f.refs);
        EXPECT_EQ(fenster->btnAendernPv4->isVisible(), !f.refs.empty());
        EXPECT_EQ(fenster->btnLoeschenPv4->isVisible(), !f.refs.empty());
        EXPECT_TRUE(b->GetFDFilter().startsWith(QStringLiteral("((Typ>='o')")));
    }

    // Escape with a term in the bar: the search is closed and the whole list is back, no question.
    meldungen.aufrufe.clear();
    suche->esuche->setFocus();
    QTest::keyClick(suche->esuche, Qt::Key_Escape);
    EXPECT_TRUE(meldungen.aufrufe.empty());
    EXPECT_EQ(listenRefs(b), (std::vector<qint64>{alpha, beta}));
    EXPECT_TRUE(fenster->btnAendernPv4->isVisible());
    // Then Escape asks to end the program.
    meldungen.antworten = {false};
    QTest::keyClick(fenster.get(), Qt::Key_Escape);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].text, QStringLiteral("Programm beenden?"));

    // A cancelled New: every contest type listed, the title names the list.
    meldungen.aufrufe.clear();
    fenster->btnNeupv4->Click();
    ASSERT_EQ(konfig.size(), 1u);
    EXPECT_EQ(fenster->ContestTyp_, QChar(1));
    EXPECT_TRUE(b->GetFDFilter().isEmpty());
    EXPECT_EQ(listenRefs(b), (std::vector<qint64>{alpha, andere, beta}));
    EXPECT_EQ(fenster->imgtitelsseparat->text(), QStringLiteral("Contest-Logs"));
    EXPECT_TRUE(fenster->windowTitle().isEmpty());
    EXPECT_EQ(fenster->ContestBrowCtrl->contesttyp, QChar(1));
}

// The contest type a list filter names.
TEST(ContestBrowFilter, TypeOfAFilter)
{
    EXPECT_EQ(TContestBrowCtrl::typAusFilter(TContestBrowCtrl::typFilter(QLatin1Char('o'))), QLatin1Char('o'));
    EXPECT_EQ(TContestBrowCtrl::typAusFilter(QString()), QChar(0));
    EXPECT_EQ(TContestBrowCtrl::typAusFilter(QStringLiteral("(Name LIKE ?)")), QChar(0));
}

// The look chosen in the configuration dialog while the window shows holds from the next start: the window
// stays in the look it was made in (a cancelled New keeps its list and title, a started log is followed by the
// configuration for printing).
TEST_F(ContestBrowTest, TheLookChosenWhileTheWindowShowsHoldsFromTheNextStart)
{
    starteProgramm(0);
    const int alpha = neuerKopf(QStringLiteral("Alpha"), tagNr(2024, 2, 1), tagNr(2024, 2, 1));
    oeffneFenster();
    const QString titel = fenster->windowTitle();
    const QString ueberschrift = fenster->imgtitelsseparat->text();
    oSetups->pv7erlaubt = true;
    fenster->btnNeupv4->Click();
    ASSERT_EQ(konfig.size(), 1u);
    EXPECT_EQ(fenster->ContestTyp_, QLatin1Char('o'));
    EXPECT_EQ(fenster->windowTitle(), titel);
    EXPECT_EQ(fenster->imgtitelsseparat->text(), ueberschrift);
    EXPECT_FALSE(fenster->panelContestTitel->isVisible());

    konfig.clear();
    oModulContestFkt->konfigurationFabrik = [this, alpha](QChar typ) {
        return std::make_unique<FakeKonfiguration>(konfig, typ, alpha);
    };
    fenster->Brow->SetAndUpdateBrowser(alpha, eBrowRefExakt, true);
    QTest::keyClick(fenster.get(), Qt::Key_F10);
    ASSERT_EQ(konfig.size(), 2u);
    EXPECT_TRUE(konfig[1].ende);
}

// The list area and the bottom area are laid out by the layout service in both looks: the bottom panel by its
// height rules with the spacer and the gradient line at its top and the button bar below them, the list without a
// grid border; the title is built in the newer look's title bar (hidden in the classic look). Resizing the window
// keeps that layout and only follows the width.
TEST_F(ContestBrowTest, TheLayoutServiceLaysOutTheListAndTheBottomArea)
{
    starteProgramm(0);
    neuerKopf(QStringLiteral("Alpha"), tagNr(2024, 2, 1), tagNr(2024, 2, 1));
    for (bool neu : {false, true}) {
        SCOPED_TRACE(neu);
        oSetups->pv7erlaubt = neu;
        oeffneFenster();
        TContestBrow& f = *fenster;
        const auto s = [&f](int v) { return f.Wert2ScreenX(v); };
        const bool kompakt = uihooks::screenSize(&f).height() < s(900);
        for (const QSize groesse : {QSize(1085, 657), QSize(1366, 740), QSize(1000, 620)}) {
            SCOPED_TRACE(groesse.width());
            f.resize(groesse);
            QCoreApplication::processEvents();
            EXPECT_EQ(f.PanelUnten->height(), kompakt ? s(80) : s(120));
            EXPECT_EQ(f.panelbuttonsPv4->y(), kompakt ? s(10) : s(32));
            EXPECT_EQ(f.panelbuttonsPv4->x(), 0);
            EXPECT_EQ(f.panelbuttonsPv4->width(), f.PanelUnten->width());
            const QList<TSRGradient*> linie =
                f.PanelUnten->findChildren<TSRGradient*>(QString(), Qt::FindDirectChildrenOnly);
            ASSERT_EQ(linie.size(), 1);
            // The gradient line at the top of the bottom panel spans its width.
            EXPECT_EQ(linie[0]->width(), f.PanelUnten->width());
            EXPECT_EQ(f.PanelUnten->geometry().bottom(), f.panelContest->height() - 1);
            EXPECT_LE(f.Brow->geometry().bottom(), f.PanelUnten->y());
            // Every button shown lies whole inside the bottom panel.
            for (ThpBitBtn* b : f.panelbuttonsPv4->findChildren<ThpBitBtn*>()) {
                if (!b->isVisible()) continue;
                const QRect r(b->mapTo(f.PanelUnten, QPoint(0, 0)), b->size());
                EXPECT_TRUE(f.PanelUnten->rect().contains(r)) << b->objectName().toStdString();
            }
        }
        EXPECT_TRUE(f.Brow->freeohnespalten);
        EXPECT_EQ(f.PanelUnten->Color(), oSetups->HintergrundColor_gc());
        EXPECT_EQ(f.panelbuttonsPv4->Color(), f.PanelUnten->Color());
        ASSERT_TRUE(oLayout);
        EXPECT_EQ(oLayout->LastGradientPanel, f.panelContestTitel);
        ASSERT_TRUE(oLayout->LastGradientLabel);
        EXPECT_EQ(oLayout->LastGradientLabel->text(), QStringLiteral("Contest-Logs"));
        EXPECT_EQ(f.panelContestTitel->isVisible(), neu);
        fenster.reset();
    }
    oSetups->pv7erlaubt = false;
}

// The newer look's bars: the columns for the internal number's key (four named ones), a click on a column's
// header sorts by its first key and the columns follow the key; each bar shows the log's name, its dates (none
// for a day 0) and, by the number, the contest's list caption, and keeps number and name as its text.
TEST_F(ContestBrowTest, NewerLookBarsShowTheLogsAndSortByTheirHeader)
{
    starteProgramm(0);
    const int alpha = neuerKopf(QStringLiteral("Alpha"), tagNr(2024, 2, 1), tagNr(2024, 2, 2));
    const int beta = neuerKopf(QStringLiteral("Beta"), 0, tagNr(2024, 3, 1));
    oSetups->pv7erlaubt = true;
    oeffneFenster();
    fenster->resize(1366, 740);
    QCoreApplication::processEvents();
    ThpBrow* b = fenster->Brow;
    ThpBrowDBListeCtrl* l = b->listeCtrl();
    ASSERT_EQ(b->brLayout, ebrLayoutListe1);
    ASSERT_EQ(b->GetCurrentKeyNr(), 3);
    EXPECT_EQ(b->brLayoutListe1Name, QStringLiteral("Balken"));
    EXPECT_EQ(b->brLayoutListe1Ueberschrift, QStringLiteral(" ,4,50;Contest-Log,50,300,1;Datum (von),25,100,2-3;"
                                                            "Datum (bis),25,100;Name des Contestes,50,1000;"));
    const auto captions = [l] {
        QStringList r;
        for (const auto& s : l->spalten())
            r << s.caption;
        return r;
    };
    EXPECT_EQ(captions(),
              (QStringList{QStringLiteral(" "), QStringLiteral("Contest-Log"), QStringLiteral("Datum (von)"),
                           QStringLiteral("Datum (bis)"), QStringLiteral("Name des Contestes")}));

    QString caption, bild, bildPv7;
    oContestFkt->GetListeCaptionLinksImg(QLatin1Char('o'), caption, bild, bildPv7, false);
    ASSERT_FALSE(caption.isEmpty());
    // What the bars of a key show, read back from a paint.
    const auto bar = [l](qint64 ref) {
        l->control()->grab();
        for (const TZellenArrayCtrl& z : l->arrZellen)
            if (z.hrowID == ref && size_t(z.index) < l->gezeichneteTexte.size())
                return z.text + QLatin1Char('|') + l->gezeichneteTexte[size_t(z.index)].join(QLatin1Char('|'));
        return QString();
    };
    TdbContest kopf(enumContest::eContestKopf, 0);
    ASSERT_TRUE(kopf.reloadRef(alpha));
    const QString nrAlpha = QString::number(kopf.neuRecContestKopf.Nummer());
    ASSERT_TRUE(kopf.reloadRef(beta));
    const QString nrBeta = QString::number(kopf.neuRecContestKopf.Nummer());
    EXPECT_EQ(bar(alpha), nrAlpha + QStringLiteral("Alpha|Alpha|01.02.2024|02.02.2024|") + caption);
    EXPECT_EQ(bar(beta), nrBeta + QStringLiteral("Beta|Beta||01.03.2024|") + caption);
    // The four columns are wider than the list: the footer offers the shift to the right only.
    QCoreApplication::processEvents();
    ASSERT_NE(b->pimgnachlinksrechts, nullptr);
    EXPECT_TRUE(b->pimgnachlinksrechts->isVisible());
    EXPECT_FALSE(b->btnnachlinks->isEnabled());
    EXPECT_TRUE(b->btnnachrechts->isEnabled());
    EXPECT_TRUE(b->btnnachlinks->property("bildname").toString().endsWith(QStringLiteral("_dgrau")));

    // A header click: the column's first key.
    const auto klickAuf = [l](const QString& spalte) {
        int x = l->kopfLinks();
        for (const auto& s : l->spalten()) {
            if (s.caption == spalte) break;
            x += s.breite;
        }
        QTest::mouseClick(l->control(), Qt::LeftButton, {}, QPoint(x + 5, l->kopfHoehe() / 2));
        QCoreApplication::processEvents();
    };
    klickAuf(QStringLiteral("Datum (bis)")); // a column without a key sorts nothing
    EXPECT_EQ(b->GetCurrentKeyNr(), 3);
    klickAuf(QStringLiteral("Contest-Log"));
    EXPECT_EQ(b->GetCurrentKeyNr(), 1);
    EXPECT_EQ(b->brLayoutListe1Ueberschrift,
              QStringLiteral(" ,4,50;Contest-Log,50,500,1;Datum (von),25,150,2;Datum (bis),100,1000;"));
    EXPECT_EQ(captions(), (QStringList{QStringLiteral(" "), QStringLiteral("Contest-Log"),
                                       QStringLiteral("Datum (von)"), QStringLiteral("Datum (bis)")}));
    EXPECT_EQ(bar(alpha), nrAlpha + QStringLiteral("Alpha|Alpha|01.02.2024|02.02.2024"));
    klickAuf(QStringLiteral("Datum (von)"));
    EXPECT_EQ(b->GetCurrentKeyNr(), 2);
    EXPECT_EQ(bar(beta), nrBeta + QStringLiteral("Beta|Beta||01.03.2024"));
    oSetups->pv7erlaubt = false;
}

// The last column of the bars reaches past the list's right edge (its share is taken from the whole row): its
// caption is shown whole in the part that is visible (on two lines), not cut off at the edge mid-letter.
TEST_F(ContestBrowTest, NewerLookHeaderOfTheLastColumnIsNotCutAtTheEdge)
{
    starteProgramm(0);
    neuerKopf(QStringLiteral("Alpha"), tagNr(2024, 2, 1), tagNr(2024, 2, 2));
    oSetups->pv7erlaubt = true;
    oeffneFenster();
    fenster->resize(1086, 680);
    fenster->show();
    QCoreApplication::processEvents();
    ThpBrow* b = fenster->Brow;
    ThpBrowDBListeCtrl* l = b->listeCtrl();
    ASSERT_EQ(b->brLayout, ebrLayoutListe1);
    ASSERT_EQ(b->GetCurrentKeyNr(), 3);
    const QImage bild = l->control()->grab().toImage();
    const int w = bild.width();
    ASSERT_GT(w, 20);
    // The header's ground at its right edge: no letter runs into it.
    for (int y = 0; y < l->kopfHoehe() && y < bild.height(); ++y)
        for (int x = w - 3; x < w; ++x)
            EXPECT_GT(qGray(bild.pixel(x, y)), 200) << x << "," << y;
    oSetups->pv7erlaubt = false;
}

// The column lists of the bars by key.
TEST(ContestBrowBars, ColumnListOfAKey)
{
    const QString nummer = QStringLiteral(" ,4,50;Contest-Log,50,300,1;Datum (von),25,100,2-3;Datum (bis),25,100;"
                                          "Name des Contestes,50,1000;");
    const QString andere = QStringLiteral(" ,4,50;Contest-Log,50,500,1;Datum (von),25,150,2;Datum (bis),100,1000;");
    for (int key : {1, 2, 5, 0})
        EXPECT_EQ(TContestBrowCtrl::listenUeberschrift(key), andere) << key;
    EXPECT_EQ(TContestBrowCtrl::listenUeberschrift(3), nummer);
}

// Closing the main window of the newer look the way its title bar does ends the program's event loop, also
// while another window stands open that does not let itself be closed (a list busy with an extra function):
// the program must not stay running, hidden, with its data folder locked.
TEST_F(ContestBrowTest, ClosingTheMainWindowEndsTheProgramWhateverElseIsOpen)
{
    starteProgramm(0);
    neuerKopf(QStringLiteral("Alpha"), tagNr(2024, 2, 1), tagNr(2024, 2, 1));
    oSetups->pv7erlaubt = true;
    oeffneFenster();
    ProgrammendeMitHauptfenster(*fenster);
    struct Verweigerer : QWidget
    {
        int anfragen = 0;
        void closeEvent(QCloseEvent* e) override
        {
            ++anfragen;
            e->ignore();
        }
    } anderes;
    anderes.show();
    QTimer::singleShot(0, fenster.get(), [this] { fenster->close(); });
    // Only a loop that does not end runs into this: it ends it with another code.
    QTimer wache;
    wache.setSingleShot(true);
    QObject::connect(&wache, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    wache.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_GE(anderes.anfragen, 1) << "the other window was asked to close";
    oSetups->pv7erlaubt = false;
}
