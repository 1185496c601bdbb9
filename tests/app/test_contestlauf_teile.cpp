// Joints of the whole program that the contest run relies on: the contest log window the facade opens takes
// the program's clock and scores the club stations of the contest folder, and the output service writes a QSO
// list as one list over all bands.
#include "app/ContestLogFensterFabrik.h"
#include "app/EingContStdCtrl.h"
#include "app/ModulContestFkt.h"
#include "app/Programmstart.h"
#include "contest/ContestFkt.h"
#include "contestlog/ContestLogListe.h"
#include "contestlog/EntryModel.h"
#include "contestlog_fenster/ContestLogStd.h"
#include "core/ToDates.h"
#include "logdb/dbContest.h"
#include "output/AusgabeUI.h"
#include "programm_fixture.h"
#include "ui/hpEdit.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <iterator>
#include <utility>

namespace {

int32_t tagNummer(int y, int m, int d)
{
    return int32_t(QDate(y, m, d).toJulianDay() - QDate(1600, 1, 1).toJulianDay());
}

class ContestlaufTeile : public ProgrammUmgebung
{
protected:
    void TearDown() override
    {
        // The facade's header tables belong to the main window's controller, which these tests do not open.
        if (oModulContestFkt) {
            delete oModulContestFkt->aktdbContestKopf;
            delete oModulContestFkt->aktdbContestKopfZus;
            oModulContestFkt->aktdbContestKopf = oModulContestFkt->aktdbContestKopfZus = nullptr;
        }
        SetDatesClock({});
        UTCStundenVersatz = vorherUTC;
        ProgrammUmgebung::TearDown();
    }
    // A log of contest 'o' as the facade's current contest; answers its number.
    int neuesLog()
    {
        EXPECT_EQ(Programmstart(optionen), 0);
        TdbContest kopf(enumContest::eContestKopf, 0);
        kopf.Clear();
        kopf.neuRecContestKopf.setName(QStringLiteral("Teile"));
        kopf.neuRecContestKopf.settyp('o');
        kopf.neuRecContestKopf.setCall(QStringLiteral("DL1TAV"));
        kopf.neuRecContestKopf.setTeilnahmeart(1);
        kopf.neuRecContestKopf.setDatumVon(tagNummer(2024, 7, 6));
        kopf.neuRecContestKopf.setDatumBis(tagNummer(2024, 7, 7));
        EXPECT_TRUE(kopf.Add());
        const int nr = kopf.neuRecContestKopf.Nummer();
        TPVModulContestFkt& f = *oModulContestFkt;
        f.SetAktContest(nr, f.AktContestRec);
        oContestFkt->InitContestRec(f.AktContestRec, f.aktdbContestKopf, QLatin1Char('o'), false, 1);
        return nr;
    }

    int vorherUTC = UTCStundenVersatz;
};

} // namespace

// The entry of the window takes its date and time from the program's clock (local time and the UTC offset of
// the settings), the clock the window shows, not from the system's own UTC.
TEST_F(ContestlaufTeile, TheLogWindowsEntryTakesTheProgramsClock)
{
    neuesLog();
    UTCStundenVersatz = -2;
    SetDatesClock([] { return QDateTime(QDate(2024, 7, 7), QTime(1, 34, 10)); });
    registriereContestLogFenster(*oModulContestFkt);
    std::unique_ptr<IContestLogFenster> f = oModulContestFkt->contestLogFabrik(nullptr);
    auto* w = qobject_cast<TContestLogStd*>(f->fenster());
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->model(), nullptr);
    EntryModel& m = *w->model();
    m.SchalteInLiveModus(1); // live entry: date and time from the clock
    m.timerzeitTimer();
    // 01:34 local is 23:34 UTC of the day before.
    EXPECT_EQ(m.felder().eZeit.toStdString(), "23:34");
    EXPECT_EQ(m.felder().eDatum.toStdString(), "06.07.2024");
    EXPECT_EQ(m.eintrag().Datum(), tagNummer(2024, 7, 6));
    EXPECT_EQ(m.eintrag().Zeit(), 23 * 3600 + 34 * 60 + 10);
}

// The list the output menu writes (here an ADIF file) is one list over all bands: one head and the QSOs of
// both bands in time order.
TEST_F(ContestlaufTeile, TheOutputServiceWritesOneListOverAllBands)
{
    const int nr = neuesLog();
    struct Q
    {
        const char* call;
        int zeit;
        char band;
    };
    for (const Q& q : {Q{"DL1AAA", 36000, 'k'}, Q{"DL2BBB", 36060, 'l'}, Q{"DL3CCC", 36120, 'k'}}) {
        TdbContestBase t(enumContest::eContestQSO, nr);
        t.Clear();
        TContLog& r = t.neuRecContestQSO;
        r.setCALL(QString::fromLatin1(q.call));
        r.setDatum(tagNummer(2024, 7, 6));
        r.setZeit(q.zeit);
        r.setBandcode(uint8_t(q.band));
        r.setMode(QStringLiteral("SSB"));
        r.setPkt(1);
        TContestFkt::SetRSTs(QStringLiteral("59 B36"), r);
        TContestFkt::SetRSTr(QStringLiteral("59 Z01"), r);
        ASSERT_TRUE(t.Add());
    }
    TAusgabeUIRecorder ui;
    const QString pfad = dir.filePath(QStringLiteral("liste.adi"));
    ui.dateiAntworten.push_back(pfad);
    TPVModulContestFkt& f = *oModulContestFkt;
    const TContestKopf kopf = f.aktdbContestKopf->getRecKopf();
    std::unique_ptr<IContestAusgabe> a = standardContestAusgabe();
    ASSERT_TRUE(a->InitDrucker(enumDruckContest::eDruckContest_ADIF));
    ASSERT_TRUE(a->InitDatei(enumDruckContest::eDruckContest_ADIF, kopf, f.AktContestRec, QChar()));
    a->setEnglisch(false);
    EXPECT_FALSE(a->Liste(f.AktContestRec, kopf, TContestKopfZus(), 0, 0)); // a single list was written
    a->Entferne_Drucker();
    a->Entferne_Datei(f.AktContestRec);
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(datei.readAll());
    EXPECT_EQ(text.count(QStringLiteral("<EOH>")), 1);
    QStringList calls;
    const QRegularExpression call(QStringLiteral("<CALL:\\d+>(\\S+)"));
    for (auto it = call.globalMatch(text); it.hasNext();)
        calls << it.next().captured(1);
    EXPECT_EQ(calls.join(u' ').toStdString(), "DL1AAA DL2BBB DL3CCC");
}

// The EDI file the output menu writes for a VHF log (type '0') carries the station data of the log's header, as
// its cover sheet shows them: the DOK, the band, power, transceiver, antenna and the multi operator choice.
TEST_F(ContestlaufTeile, TheOutputServiceWritesTheVhfStationDataIntoTheEdiFile)
{
    ASSERT_EQ(Programmstart(optionen), 0);
    TdbContest t(enumContest::eContestKopf, 0);
    t.Clear();
    TContestKopf& k = t.neuRecContestKopf;
    k.setName(QStringLiteral("UKW-Test"));
    k.settyp('0');
    k.setCall(QStringLiteral("DL1TAV"));
    k.setDOK(QStringLiteral("G01"));
    TdbContest::SetKopfBand(k, QStringLiteral("144 MHz"));
    k.setPWR(QStringLiteral("100 W"));
    k.setTRX(QStringLiteral("IC-9700"));
    k.setANT(QStringLiteral("2x9 el."));
    k.setEinMann(false);
    k.setDatumVon(tagNummer(2024, 7, 6));
    k.setDatumBis(tagNummer(2024, 7, 7));
    ASSERT_TRUE(t.Add());
    TPVModulContestFkt& f = *oModulContestFkt;
    f.SetAktContest(k.Nummer(), f.AktContestRec);
    oContestFkt->InitContestRec(f.AktContestRec, f.aktdbContestKopf, QLatin1Char('0'), false, 1);
    TAusgabeUIRecorder ui;
    const QString pfad = dir.filePath(QStringLiteral("ukw.edi"));
    ui.dateiAntworten.push_back(pfad);
    const TContestKopf kopf = f.aktdbContestKopf->getRecKopf();
    std::unique_ptr<IContestAusgabe> a = standardContestAusgabe();
    ASSERT_TRUE(a->InitDrucker(enumDruckContest::eDruckContest_EDI));
    ASSERT_TRUE(a->InitDatei(enumDruckContest::eDruckContest_EDI, kopf, f.AktContestRec, QChar()));
    a->setEnglisch(false);
    EXPECT_FALSE(a->Liste(f.AktContestRec, kopf, TContestKopfZus(), 0, 0));
    a->Entferne_Drucker();
    a->Entferne_Datei(f.AktContestRec);
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(datei.readAll());
    for (const char* zeile :
         {"PSect=MULTI", "PBand=144 MHz", "PClub=G01", "SPowe=100 W", "SRXEq=IC-9700", "SAnte=2x9 el."})
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n") + QString::fromLatin1(zeile) + QStringLiteral("\r\n")))
            << zeile << "\n"
            << text.toStdString();
}

// The club station file is installed in the contest folder (the data folder) at the first start, where the
// configuration dialog names it.
TEST_F(ContestlaufTeile, TheClubStationFileIsInstalledInTheContestFolderAtTheFirstStart)
{
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("feststationen.txt"))));
    neuesLog();
    EXPECT_EQ(QFileInfo(ContestOrdner()).canonicalFilePath(), QFileInfo(dir.path()).canonicalFilePath());
    EXPECT_TRUE(QFile::exists(ContestOrdner() + QStringLiteral("feststationen.txt")));
}

// A program killed with the log open leaves in the header the summary of the last clean close and the work mark
// the opening set. The configuration dialog's evaluation and the outputs written from it (here the E-Log cover
// sheet and the Cabrillo file) claim the score the log window shows for the log on disk, as after a clean
// close of the same log, not the stale summary.
TEST_F(ContestlaufTeile, AfterAKillTheDialogAndItsOutputsClaimTheScoreOfTheLogOnDisk)
{
    const int nr = neuesLog();
    TPVModulContestFkt& f = *oModulContestFkt;
    {
        // The header extension, as the dialog makes it with a new log.
        TdbContest z(enumContest::eContestKopfZus, 0);
        z.Clear();
        z.neuRecContestKopfZus.setNummer(nr);
        ASSERT_TRUE(z.Add());
        f.SetAktContest(nr, f.AktContestRec);
    }
    UTCStundenVersatz = 0;
    QDateTime uhr(QDate(2024, 7, 6), QTime(10, 0));
    SetDatesClock([&uhr] { return uhr; });
    registriereContestLogFenster(*oModulContestFkt);
    // One session of the log window: the QSOs typed one minute apart, then the window's clean close.
    const auto sitzung = [&](std::initializer_list<std::pair<const char*, const char*>> qsos) {
        std::unique_ptr<IContestLogFenster> fenster = f.contestLogFabrik(nullptr);
        auto* w = qobject_cast<TContestLogStd*>(fenster->fenster());
        ASSERT_TRUE(w && w->model());
        fenster->preeingabe(0, false);
        w->show();
        EntryModel& m = *w->model();
        m.SchalteInLiveModus(1); // live entry: date and time from the clock
        for (const auto& [call, dok] : qsos) {
            uhr = uhr.addSecs(60);
            m.timerzeitTimer();
            m.setzeFeld(EntryFeld::eCall, QString::fromLatin1(call));
            m.CallChangePrim();
            m.setzeFeld(EntryFeld::eRSTr2, QString::fromLatin1(dok));
            ASSERT_TRUE(m.speichernF12()) << call;
        }
    };
    // The header and its extension as stored.
    const auto gespeichert = [nr] {
        TdbContest k(enumContest::eContestKopf, 0), z(enumContest::eContestKopfZus, 0);
        EXPECT_TRUE(k.FindeNr(nr));
        z.FindeNr(nr);
        return std::pair{k.iRecContestKopf, z.iRecContestKopfZus};
    };
    const auto speichere = [nr](const std::pair<TContestKopf, TContestKopfZus>& s) {
        TdbContest k(enumContest::eContestKopf, 0), z(enumContest::eContestKopfZus, 0);
        ASSERT_TRUE(k.FindeNr(nr) && z.FindeNr(nr));
        k.setRec(s.first);
        z.setRec(s.second);
        ASSERT_TRUE(k.Change() && z.Change());
    };
    // The evaluation of the dialog and the files of the outputs, the header read afresh as at a start.
    const auto dialog = [&] {
        f.SetAktContest(nr, f.AktContestRec);
        TEingContStdCtrl c(QLatin1Char('o'), {&f.AktContestRec, f.aktdbContestKopf, f.aktdbContestKopfZus, {}});
        c.wie = 1;
        TEingContStdCtrlRec r;
        c.InitDatenRec(r);
        QStringList zeilen{r.lQSOtotal_s, r.lMultitotal_s, r.lpunktetotal_s, r.lpunktegesamt_s};
        for (size_t i = 0; i < r.leQSO_s.size(); ++i)
            zeilen << r.leQSO_s[i] + r.leMulti_s[i] + r.lePunkte_s[i];
        return zeilen.join(u'|');
    };
    const auto ausgabe = [&](enumDruckContest art, const char* endung) {
        f.SetAktContest(nr, f.AktContestRec);
        TEingContStdCtrl c(QLatin1Char('o'), {&f.AktContestRec, f.aktdbContestKopf, f.aktdbContestKopfZus, {}});
        c.wie = 1;
        TAusgabeUIRecorder ui;
        const QString pfad = dir.filePath(QStringLiteral("ausgabe.") + endung);
        QFile::remove(pfad);
        ui.dateiAntworten.push_back(pfad);
        c.DruckeContest(art, QChar());
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? QString::fromLatin1(datei.readAll()) : QStringLiteral("<none>");
    };

    sitzung({{"DL1AAA", "A01"},
             {"DL2BBB", "B02"},
             {"DL3CCC", "C03"},
             {"DL4DDD", "Z01"},
             {"DL5EEE", "Z02"},
             {"DL6FFF", "A05"}});
    ASSERT_FALSE(HasFatalFailure());
    const auto altesEnde = gespeichert();
    ASSERT_EQ(altesEnde.first._InArbeit(), 0);
    sitzung({{"DL7GGG", "D04"}});
    ASSERT_FALSE(HasFatalFailure());
    // What the log window's clean close stores for the seven QSOs, and what is claimed from it.
    const auto sauberGespeichert = gespeichert();
    const QString sauber = dialog();
    EXPECT_TRUE(sauber.startsWith(QStringLiteral("7 QSO|6 Multi x|7 Punkte =|42 Pkt.|"))) << sauber.toStdString();
    struct Ausgabe
    {
        enumDruckContest art;
        const char* endung;
        const char* ergebnis; // the line that claims the score
    };
    const Ausgabe ausgaben[] = {
        {enumDruckContest::eDruckContest_ELogDeckblatt, "SUM", "Endergebnis:  7 Punkte x 6 Multi = 42 Punkte"},
        {enumDruckContest::eDruckContest_Cabrillo, "CBR", "CLAIMED-SCORE: 42"}};
    QStringList sauberDateien;
    for (const Ausgabe& a : ausgaben) {
        sauberDateien << ausgabe(a.art, a.endung);
        EXPECT_TRUE(sauberDateien.back().contains(QString::fromLatin1(a.ergebnis)))
            << a.endung << "\n"
            << sauberDateien.back().toStdString();
    }
    // The kill: the seventh QSO is stored, the header holds the summary of the six and the opening's mark.
    auto nachKill = altesEnde;
    EntryModel::arbeitsMarke(nachKill.first, true);
    speichere(nachKill);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(dialog().toStdString(), sauber.toStdString());
    for (size_t i = 0; i < std::size(ausgaben); ++i) {
        speichere(nachKill);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(ausgabe(ausgaben[i].art, ausgaben[i].endung).toStdString(), sauberDateien[int(i)].toStdString())
            << ausgaben[i].endung;
    }
    // The fresh summary is stored as the clean close stored it; the mark stays for the window's next opening.
    const auto summe = [](const std::pair<TContestKopf, TContestKopfZus>& s) {
        const TContestKopf& k = s.first;
        return QStringList{QString::fromLatin1(k.wagKopf1().toHex()),
                           QString::fromLatin1(k.wagKopf2().toHex()),
                           QString::fromLatin1(k.zcmultiKopf1().toHex()),
                           QString::fromLatin1(k.zcmultiKopf2().toHex()),
                           QStringLiteral("%1 %2 %3 %4 %5 %6")
                               .arg(k.wagKopf1_6_1())
                               .arg(k.wagKopf1_6_2())
                               .arg(k.wagKopf1_7_1())
                               .arg(k.wagKopf1_7_2())
                               .arg(k.wagKopf2_6())
                               .arg(k.wagKopf2_7()),
                           QString::fromLatin1(s.second.bytes().toHex())}
            .join(u'|')
            .toStdString();
    };
    const auto danach = gespeichert();
    EXPECT_EQ(summe(danach), summe(sauberGespeichert));
    EXPECT_NE(summe(danach), summe(altesEnde));
    EXPECT_EQ(danach.first._InArbeit(), 1);
}
