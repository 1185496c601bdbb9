// The configuration dialog in the newer look, over the controller: a new log typed in by key events, the list
// of missing entries, the participation buttons, the entry mode, the evaluation line, the VHF card, the output
// menu with the per-band EDI files, and the fit on a 1366 x 768 screen.
#include "app/EingContestStdFormPV7.h"
#include "eingcont_fixture.h"
#include "output/AlleRout.h"
#include "output/AusgabeUI.h"
#include "output/LogEDI.h"
#include "support/MessagesRecorder.h"
#include "ui/hpEdit.h"

#include <QApplication>
#include <QFile>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

namespace {

void imNeuenDialog(std::function<void(TEingContestStdFormPV7&)> fn)
{
    QTimer::singleShot(0, [fn] {
        auto* f = qobject_cast<TEingContestStdFormPV7*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr) << "not the newer dialog";
        fn(*f);
    });
}

// The start button by key; a start that does not close the dialog fails the test with the messages it gave, and
// the dialog is left so that the test goes on.
void starteOderMeldeWarum(TEingContestStdFormPV7& f, ToMessagesRecorder& meldungen)
{
    meldungen.aufrufe.clear();
    QTest::keyClick(f.btnstart, Qt::Key_Space);
    if (f.ModalResult() != 1) {
        for (const auto& a : meldungen.aufrufe)
            ADD_FAILURE() << a.text.toStdString();
        f.setModalResult(2);
    }
}

void tippeNeu(QWidget* w, const QString& text)
{
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Delete);
    for (QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(w, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Records what the dialog hands to the output service.
class AusgabeProtokoll : public IContestAusgabe
{
public:
    explicit AusgabeProtokoll(QStringList* l) : log(l) {}
    QStringList* log;
    bool InitDrucker(enumDruckContest) override { return true; }
    bool InitDatei(enumDruckContest art, const TContestKopf&, const TContestRec&, QChar band) override
    {
        *log << QStringLiteral("%1:%2").arg(int(art)).arg(band.isNull() ? QStringLiteral("-") : QString(band));
        return false;
    }
    void setEnglisch(bool) override {}
    void Deckblatt(const TContestRec&, const TContestKopf&, const TContestKopfZus&, int, int) override {}
    void neueSeite() override {}
    bool MultiCheckliste(const TContestRec&, const TContestKopf&) override { return true; }
    bool Bandliste(const TContestRec&, const TContestKopf&, const TContestKopfZus&, int, int) override { return true; }
    bool Liste(const TContestRec&, const TContestKopf&, const TContestKopfZus&, int, int) override { return true; }
    void FertigMeldung() override {}
    void Entferne_Drucker() override {}
    void Entferne_Datei(const TContestRec&) override {}
};

} // namespace

class EingContPV7 : public EingCont
{
protected:
    void SetUp() override
    {
        EingCont::SetUp();
        regeln(QLatin1Char('o'));
        setups.pv7erlaubt = true;
    }
    // A form filled for a stored (wie 1) or new log, not shown.
    std::unique_ptr<TEingContestStdFormPV7> form(TEingContStdCtrl& c, TEingContStdCtrlRec& r, uint8_t wie = 1,
                                                 bool beimEnde = false)
    {
        c.wie = wie;
        c.beimEnde = beimEnde;
        c.neuesLayout = true;
        c.sammeln = true;
        auto f = std::make_unique<TEingContestStdFormPV7>(wie, beimEnde, &c);
        c.Form = f.get();
        c.InitDatenRec(r);
        return f;
    }
};

// A new log typed in with the keyboard: the newer dialog opens because the settings ask for it, the chosen
// participation button, the entry mode and the values the dialog does not show reach the log.
TEST_F(EingContPV7, NeuesLogPerTastaturImNeuenLayout)
{
    for (auto& k : rec.Kategorien)
        k.s.clear();
    rec.Kategorien[0].s = QStringLiteral("Einmann");
    rec.Kategorien[1].s = QStringLiteral("Mehrmann");
    rec.Kategorien[2].s = QStringLiteral("SWL");
    TEingContStdCtrl c(QLatin1Char('o'), kontext());
    bool lief = false;
    imNeuenDialog([&](TEingContestStdFormPV7& f) {
        lief = true;
        EXPECT_EQ(f.lCaption1->text(), QStringLiteral("Konfiguration für ") + rec.Druckcaption);
        EXPECT_TRUE(f.btnOK->isHidden()); // a new log has only the start button
        tippeNeu(f.eName, QStringLiteral("herbst"));
        tippeNeu(f.eDatumvon, QStringLiteral("05.10.2024"));
        tippeNeu(f.eDatumbis, QStringLiteral("06.10.2024"));
        tippeNeu(f.ePLZ, QStringLiteral("01234"));
        tippeNeu(f.eOrt, QStringLiteral("Altdorf"));
        tippeNeu(f.eLoc, QStringLiteral("jo62mm"));
        f.rZeitUTC->setFocus();
        QTest::keyClick(f.rZeitUTC, Qt::Key_Space);
        EXPECT_TRUE(f.RadioButton[2]->isHidden() == false && f.RadioButton[3]->isHidden());
        f.RadioButton[1]->setFocus();
        QTest::keyClick(f.RadioButton[1], Qt::Key_Space);
        EXPECT_EQ(kopf->getRecKopf().Teilnahmeart(), 2); // a new log takes the tag at once
        f.rQSONachtrag->setFocus();
        QTest::keyClick(f.rQSONachtrag, Qt::Key_Space);
        starteOderMeldeWarum(f, meldungen);
    });
    EXPECT_TRUE(c.execute(0, false));
    ASSERT_TRUE(lief);
    ASSERT_TRUE(kopf->FindByRef(c.getDBRef()));
    const TContestKopf k = gespeicherterKopf(kopf->getRecKopf().Nummer());
    EXPECT_EQ(k.Name(), QStringLiteral("Herbst"));
    EXPECT_EQ(k.DatumVon(), tagNr(2024, 10, 5));
    EXPECT_EQ(k.Teilnahmeart(), 2);
    // Handed through: the automatic date and time of a new log stay on.
    EXPECT_TRUE(k.DatumAuto());
    EXPECT_TRUE(k.ZeitAuto());
    EXPECT_EQ(setups.Contest.ModusLive, 2);
    EXPECT_EQ(c.StartMitLive, 2);
    EXPECT_EQ(UTCStundenVersatz, 0);
    EXPECT_EQ(setups.EigDaten.EigLoc, QStringLiteral("JO62MM"));
}

// Missing entries are listed together in one warning and all marked; the dialog stays open. Esc asks first.
TEST_F(EingContPV7, FehlendeAngabenInEinerListe)
{
    TEingContStdCtrl c(QLatin1Char('o'), kontext());
    imNeuenDialog([&](TEingContestStdFormPV7& f) {
        tippeNeu(f.eName, QString());
        tippeNeu(f.ePLZ, QString());
        tippeNeu(f.eOrt, QString());
        meldungen.aufrufe.clear();
        f.btnstart->click();
        EXPECT_EQ(f.ModalResult(), 0);
        ASSERT_EQ(meldungen.aufrufe.size(), 1u);
        EXPECT_TRUE(meldungen.aufrufe[0].text.startsWith(QStringLiteral("Eingabe in folgende Felder notwendig:")));
        EXPECT_TRUE(meldungen.aufrufe[0].text.contains(QStringLiteral("Contest-Name")));
        EXPECT_TRUE(f.istMarkiert(QStringLiteral("eName")));
        tippeNeu(f.eName, QStringLiteral("X"));
        EXPECT_FALSE(f.istMarkiert(QStringLiteral("eName")));
        meldungen.antworten = {false};
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_EQ(meldungen.aufrufe.back().text, QStringLiteral("Änderungen übernehmen?"));
        EXPECT_EQ(f.ModalResult(), 2);
    });
    EXPECT_FALSE(c.execute(0, false));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM PVKK")), QStringList{QStringLiteral("0")});
}

// A new log in the newer look asks for its participation type like the classic one: "Contest starten" without a
// chosen button lists "Teilnahmeart" with the other missing entries and stores nothing; with a button it starts.
TEST_F(EingContPV7, NeuesLogOhneTeilnahmeartWirdNichtGestartet)
{
    for (auto& k : rec.Kategorien)
        k.s.clear();
    rec.Kategorien[0].s = QStringLiteral("Einmann");
    rec.Kategorien[1].s = QStringLiteral("Mehrmann");
    TEingContStdCtrl c(QLatin1Char('o'), kontext());
    bool lief = false;
    imNeuenDialog([&](TEingContestStdFormPV7& f) {
        lief = true;
        tippeNeu(f.eName, QString());
        f.rZeitUTC->setFocus();
        QTest::keyClick(f.rZeitUTC, Qt::Key_Space);
        ASSERT_FALSE(f.RadioButton[0]->isHidden());
        ASSERT_FALSE(f.RadioButton[1]->isHidden());
        meldungen.aufrufe.clear();
        QTest::keyClick(f.btnstart, Qt::Key_Space);
        EXPECT_EQ(f.ModalResult(), 0);
        ASSERT_EQ(meldungen.aufrufe.size(), 1u);
        EXPECT_TRUE(meldungen.aufrufe[0].text.contains(QStringLiteral("Contest-Name")))
            << meldungen.aufrufe[0].text.toStdString();
        EXPECT_TRUE(meldungen.aufrufe[0].text.contains(QStringLiteral("Teilnahmeart")))
            << meldungen.aufrufe[0].text.toStdString();

        tippeNeu(f.eName, QStringLiteral("herbst"));
        f.RadioButton[0]->setFocus();
        QTest::keyClick(f.RadioButton[0], Qt::Key_Space);
        starteOderMeldeWarum(f, meldungen);
    });
    EXPECT_TRUE(c.execute(0, false));
    ASSERT_TRUE(lief);
    ASSERT_TRUE(kopf->FindByRef(c.getDBRef()));
    EXPECT_EQ(gespeicherterKopf(kopf->getRecKopf().Nummer()).Teilnahmeart(), 1);
}

TEST_F(EingContPV7, TeilnahmeKnoepfeUndAuswertungszeile)
{
    TEingContStdCtrl c(QLatin1Char('o'), kontext());
    TEingContStdCtrlRec r;
    auto f = form(c, r);
    r.eTeilnahmeart_ts = QStringList{"A", "B", "C"};
    r.eTeilnahmeart_i = 1;
    r.eTeilnahmeart_e = true;
    r.lpunktegesamt_s = QStringLiteral("4080 Pkt.");
    f->DatenInForm(r);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(!f->RadioButton[size_t(k)]->isHidden(), k < 3) << k;
    EXPECT_EQ(f->RadioButton[1]->text(), QStringLiteral("B"));
    EXPECT_TRUE(f->RadioButton[1]->isChecked());
    EXPECT_EQ(f->lpunktegesamt->text(), QStringLiteral("4080"));
    TEingContStdCtrlRec aus;
    f->DatenAusForm(aus);
    EXPECT_EQ(aus.eTeilnahmeart_i, 1);
    // A fixed type shows only the chosen button; 25 texts show the first 20; a total without a blank is empty.
    r.eTeilnahmeart_e = false;
    r.lpunktegesamt_s = QStringLiteral("4080");
    f->DatenInForm(r);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(!f->RadioButton[size_t(k)]->isHidden(), k == 1) << k;
    EXPECT_EQ(f->lpunktegesamt->text(), QString());
    r.eTeilnahmeart_e = true;
    r.eTeilnahmeart_ts.clear();
    for (int i = 0; i < 25; ++i)
        r.eTeilnahmeart_ts << QString::number(i);
    f->DatenInForm(r);
    EXPECT_FALSE(f->RadioButton[19]->isHidden());
    EXPECT_EQ(f->RadioButton[19]->text(), QStringLiteral("19"));
}

// Live entry is dropped for a contest that is over or has not begun; a contest of today keeps it. At the end
// of a contest the dialog has no start button and no entry mode.
TEST_F(EingContPV7, LiveEingabeNurAmContesttagUndKnoepfeAmEnde)
{
    const int heute = tagNr(2024, 7, 6);
    struct Fall
    {
        QString von, bis;
        bool live;
    };
    const Fall faelle[] = {{QStringLiteral("05.07.2024"), QStringLiteral("06.07.2024"), false},
                           {QStringLiteral("06.07.2024"), QStringLiteral("07.07.2024"), false},
                           {QStringLiteral("06.07.2024"), QStringLiteral("06.07.2024"), true}};
    for (const Fall& fall : faelle) {
        TEingContStdCtrl c(QLatin1Char('o'), kontext());
        TEingContStdCtrlRec r;
        auto f = form(c, r);
        f->heute = [heute] { return heute; };
        r.moduslive = 1;
        r.edatumvon_s = fall.von;
        r.edatumbis_s = fall.bis;
        f->DatenInForm(r);
        EXPECT_EQ(f->rQSOlive->isChecked(), fall.live) << fall.von.toStdString() << " " << fall.bis.toStdString();
        EXPECT_EQ(f->btnOK->text(), QStringLiteral("Schließen"));
    }
    // A reopened dialog shows the stored entry mode (own settings, live, after the contest).
    for (uint8_t modus : {uint8_t(2), uint8_t(0), uint8_t(1)}) {
        TEingContStdCtrl c(QLatin1Char('o'), kontext());
        TEingContStdCtrlRec r;
        auto f = form(c, r);
        f->heute = [heute] { return heute; };
        r.edatumvon_s = r.edatumbis_s = QStringLiteral("06.07.2024");
        r.moduslive = modus;
        f->DatenInForm(r);
        EXPECT_EQ(f->rQSOEigen->isChecked(), modus == 0);
        EXPECT_EQ(f->rQSOlive->isChecked(), modus == 1);
        EXPECT_EQ(f->rQSONachtrag->isChecked(), modus == 2);
        TEingContStdCtrlRec aus = r;
        f->DatenAusForm(aus);
        EXPECT_EQ(aus.moduslive, modus);
    }
    TEingContStdCtrl c(QLatin1Char('o'), kontext());
    TEingContStdCtrlRec r;
    auto f = form(c, r, 1, true);
    r.btnStart_v = false;
    f->DatenInForm(r);
    EXPECT_EQ(f->btnOK->text(), QStringLiteral("Beenden"));
    EXPECT_TRUE(f->btnstart->isHidden());
    EXPECT_TRUE(f->pqsolive->isHidden());
}

// The VHF contest: its card, the multiplier score of the large squares, the reduced output menu, CSV as the
// VHF kind, and one EDI file per band when the log asks for it.
TEST_F(EingContPV7, UKWKarteAusgabemenueUndEDIJeBand)
{
    regeln(QLatin1Char('0'));
    TEingContStdCtrl c(QLatin1Char('0'), kontext());
    TEingContStdCtrlRec r0;
    c.InitDatenRec(r0);
    r0.eName_s = QStringLiteral("UKW");
    r0.rZeitUTC_c = true;
    ASSERT_TRUE(c.SpeichereDatenRec(r0));
    TEingContStdCtrlZusatzRec rz;
    c.InitDatenRecZusatz(rz);
    ASSERT_TRUE(c.SpeichereDatenRecZusatz(rz));
    const int nr = kopf->getRecKopf().Nummer();
    {
        TdbContest log(enumContest::eContestQSO, nr);
        qso(log, QStringLiteral("DL1AA"), tagNr(2024, 7, 6), 3600, 'k', QStringLiteral("SSB"));
        qso(log, QStringLiteral("DL2BB"), tagNr(2024, 7, 6), 3700, 'l', QStringLiteral("SSB"));
        qso(log, QStringLiteral("DL3CC"), tagNr(2024, 7, 6), 3800, 'k', QStringLiteral("CW"));
    }
    TEingContStdCtrlRec r;
    auto f = form(c, r);
    r.lgesamtentfernung_s = QStringLiteral("1000");
    r.lgrossfeld_s = QStringLiteral("12");
    f->DatenInForm(r);
    f->DatenInFormZusatz(rz);
    EXPECT_EQ(f->CardPanelTeilnahmeart->currentWidget(), f->CardTeilnahmeartUKW);
    EXPECT_EQ(f->CardPanelAuswertung->currentWidget(), f->CardAuswertungUKW);
    EXPECT_EQ(f->CardPanelZusatz->currentWidget(), f->CardZusatzUKW);
    EXPECT_TRUE(f->lCaption1->text().startsWith(QStringLiteral("Konfiguration für UKW-Contest UKW")));
    f->checklocmulti->setChecked(true);
    f->checklocmultiClick();
    EXPECT_EQ(f->lgrossfeldcaption->text(), QStringLiteral("Gearbeitete Multi:"));
    EXPECT_EQ(f->lgesamtpunkteukw->text(), QStringLiteral("12000"));

    QStringList log;
    c.ausgabeFabrik = [&log] { return std::make_unique<AusgabeProtokoll>(&log); };
    QMenu* gezeigt = nullptr;
    f->zeigeMenue = [&](QMenu* m, const QPoint&) { gezeigt = m; };
    f->btnDruckClick();
    ASSERT_EQ(gezeigt, f->druckwagpopup);
    EXPECT_FALSE(f->DruckCabrillo->isVisible());
    EXPECT_FALSE(f->DruckSTF->isVisible());
    EXPECT_TRUE(f->DruckEDI->isEnabled());
    EXPECT_TRUE(f->DruckPapierListe->isEnabled());
    f->DruckCSV->trigger();
    EXPECT_EQ(log, QStringList{QStringLiteral("17:-")});
    log.clear();
    f->DruckEDI->trigger(); // without the per-band switch: one file
    EXPECT_EQ(log, QStringList{QStringLiteral("15:-")});
    TContestKopfZus z;
    zus->getRecKopfZus(z);
    z.setukwmitbandnr(true);
    zus->setRec(z);
    log.clear();
    f->DruckEDI->trigger();
    EXPECT_EQ(log, (QStringList{QStringLiteral("15:k"), QStringLiteral("15:l")}));
}

// The EDI item of a VHF log with the per-band switch, through the program's output service: one file per band,
// each with its band's head and QSOs only.
TEST_F(EingContPV7, EDIDateienJeBandDurchDenAusgabedienst)
{
    regeln(QLatin1Char('0'));
    TEingContStdCtrl c(QLatin1Char('0'), kontext());
    TEingContStdCtrlRec r0;
    c.InitDatenRec(r0);
    r0.eName_s = QStringLiteral("UKW");
    r0.rZeitUTC_c = true;
    ASSERT_TRUE(c.SpeichereDatenRec(r0));
    TEingContStdCtrlZusatzRec rz;
    c.InitDatenRecZusatz(rz);
    ASSERT_TRUE(c.SpeichereDatenRecZusatz(rz));
    {
        TdbContest log(enumContest::eContestQSO, kopf->getRecKopf().Nummer());
        qso(log, QStringLiteral("DL1AA"), tagNr(2024, 7, 6), 3600, 'k', QStringLiteral("SSB"));
        qso(log, QStringLiteral("DL2BB"), tagNr(2024, 7, 6), 3700, 'l', QStringLiteral("SSB"));
        qso(log, QStringLiteral("DL3CC"), tagNr(2024, 7, 6), 3800, 'k', QStringLiteral("CW"));
    }
    TContestKopfZus z;
    zus->getRecKopfZus(z);
    z.setukwmitbandnr(true);
    zus->setRec(z);
    TEingContStdCtrlRec r;
    auto f = form(c, r);
    f->DatenInForm(r);
    // The output service as the program creates it at start.
    createAlleRout();
    struct Ende
    {
        ~Ende() { destroyAlleRout(); }
    } ende;
    installiereEDISchreiber();
    TAusgabeUIRecorder ui;
    const QString k = dir.filePath(QStringLiteral("zwei.edi")), l = dir.filePath(QStringLiteral("siebzig.edi"));
    ui.dateiAntworten = {k, l};
    f->DruckEDI->trigger();
    auto lies = [](const QString& pfad) {
        QFile d(pfad);
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
    };
    const QByteArray zwei = lies(k), siebzig = lies(l);
    EXPECT_TRUE(zwei.contains("\r\nPBand=145 MHz\r\n")) << zwei.toStdString();
    EXPECT_TRUE(zwei.contains("\r\n[QSORecords;2]\r\n"));
    EXPECT_TRUE(zwei.contains(";DL1AA;") && zwei.contains(";DL3CC;") && !zwei.contains(";DL2BB;"));
    EXPECT_TRUE(siebzig.contains("\r\nPBand=435 MHz\r\n")) << siebzig.toStdString();
    EXPECT_TRUE(siebzig.contains("\r\n[QSORecords;1]\r\n"));
    EXPECT_TRUE(siebzig.contains(";DL2BB;") && !siebzig.contains(";DL1AA;"));
}

// Other contests keep the full menu and the plain CSV kind.
TEST_F(EingContPV7, AusgabemenueEinesAnderenContests)
{
    rec.Drucken.reset();
    rec.Drucken.set(9);
    TEingContStdCtrl c(QLatin1Char('o'), kontext());
    TEingContStdCtrlRec r;
    auto f = form(c, r);
    f->DatenInForm(r);
    QStringList log;
    c.ausgabeFabrik = [&log] { return std::make_unique<AusgabeProtokoll>(&log); };
    f->zeigeMenue = [](QMenu*, const QPoint&) {};
    f->btnDruckClick();
    EXPECT_TRUE(f->DruckCabrillo->isVisible());
    EXPECT_TRUE(f->DruckCabrillo->isEnabled());
    EXPECT_FALSE(f->DruckEDI->isEnabled());
    EXPECT_EQ(f->DruckEDI->text(), QStringLiteral("EDI-Datei"));
    EXPECT_EQ(f->DruckPapierDeckblatt->text(), QStringLiteral("Papierlog - Deckblatt drucken"));
    f->DruckCSV->trigger();
    EXPECT_EQ(log, QStringList{QStringLiteral("13:-")});
}

// On a screen of 1366 x 768 (less a panel) the whole dialog shows at once with its buttons inside the window;
// on a smaller screen the contents scroll and the buttons stay in view.
TEST_F(EingContPV7, PasstAufDenBildschirmMitDenKnoepfenImBlick)
{
    TEingContStdCtrl c(QLatin1Char('o'), kontext());
    TEingContStdCtrlRec r;
    auto f = form(c, r);
    for (int i = 0; i < 12; ++i)
        r.eTeilnahmeart_ts << QStringLiteral("Teilnahmeart %1").arg(i + 1);
    r.btnDruck_v = r.btnStart_v = true;
    f->DatenInForm(r);
    TEingContStdCtrlZusatzRec rz;
    c.InitDatenRecZusatz(rz);
    rz.GroupZusatz3_v = true;
    f->DatenInFormZusatz(rz);
    f->show();
    QApplication::processEvents();
    for (const QRect frei : {QRect(0, 0, 1366, 728), QRect(0, 0, 1024, 560)}) {
        SCOPED_TRACE(frei.height());
        f->passeAnBildschirm(frei);
        QApplication::processEvents();
        EXPECT_LE(f->height() + 40, frei.height());
        EXPECT_LE(f->width(), frei.width());
        for (QPushButton* b : {f->btnDruck, f->btnHilfe, f->btnstart, f->btnOK}) {
            EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
            const QRect g(b->mapTo(f.get(), QPoint(0, 0)), b->size());
            EXPECT_TRUE(f->rect().contains(g)) << b->objectName().toStdString();
        }
    }
    f->passeAnBildschirm(QRect(0, 0, 1366, 728));
    QApplication::processEvents();
    EXPECT_LE(f->Inhalt->widget()->height(), f->Inhalt->viewport()->height());
    EXPECT_TRUE(f->grab().save(QStringLiteral("/tmp/pv7cfg_eingcontstd_pv7.png")));
}

// A stored log's own DOK in the newer dialog, driven through its widgets: the field shows the DOK the log's header
// holds, also when the own DOK of the settings is empty or another one; saving unchanged keeps it, and a DOK
// typed over it is stored once, as typed, in the header and as the own DOK of the settings.
TEST_F(EingContPV7, GespeicherterDOKWirdGezeigtUndSoGespeichert)
{
    struct Fall
    {
        const char* einstellung; // own DOK of the settings when the dialog opens
        const char* getippt;     // typed over the field; nullptr: left as shown
        const char* gespeichert;
    };
    const Fall faelle[] = {{"G01", nullptr, "G01"},
                           {"", nullptr, "G01"},
                           {"", "B12", "B12"},
                           {"A01", nullptr, "G01"},
                           {"A01", "g 01", "G01"}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.einstellung) + " / " + (fall.getippt ? fall.getippt : "-"));
        kopf->Clear();
        zus->Clear();
        TEingContStdCtrl neu(QLatin1Char('o'), kontext());
        TEingContStdCtrlRec r;
        neu.InitDatenRec(r);
        r.eName_s = QStringLiteral("Herbst");
        r.edatumvon_s = r.edatumbis_s = QStringLiteral("05.10.2024");
        r.rZeitUTC_c = true;
        r.eTeilnahmeart_i = 0;
        r.edok_s = QStringLiteral("G01");
        ASSERT_TRUE(neu.SpeichereDatenRec(r));
        const int nr = kopf->getRecKopf().Nummer();
        ASSERT_EQ(gespeicherterKopf(nr).DOK(), QStringLiteral("G01"));
        setups.EigDaten.VDOK = QString::fromLatin1(fall.einstellung);

        TEingContStdCtrl c(QLatin1Char('o'), kontext());
        QString gezeigt;
        bool lief = false;
        imNeuenDialog([&](TEingContestStdFormPV7& f) {
            lief = true;
            gezeigt = f.eDOK->text();
            if (fall.getippt) tippeNeu(f.eDOK, QString::fromLatin1(fall.getippt));
            meldungen.aufrufe.clear();
            QTest::keyClick(f.btnOK, Qt::Key_Space);
            if (f.ModalResult() == 0) {
                for (const auto& a : meldungen.aufrufe)
                    ADD_FAILURE() << a.text.toStdString();
                f.setModalResult(2);
            }
        });
        c.execute(1, false);
        ASSERT_TRUE(lief);
        EXPECT_EQ(gezeigt, QStringLiteral("G01"));
        EXPECT_EQ(gespeicherterKopf(nr).DOK(), QString::fromLatin1(fall.gespeichert));
        EXPECT_EQ(setups.EigDaten.VDOK, QString::fromLatin1(fall.gespeichert));
    }
}
