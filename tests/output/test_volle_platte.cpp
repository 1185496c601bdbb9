// Every file an output run writes (the export files, the E-Log files with the cover sheet, the paper list printed
// into a PDF file) and the text files of the tools are written beside their target. A run cut short by a full disk
// (here a file size limit of the test process) leaves an earlier complete file of that name byte for byte as it
// was, tells the operator so, and neither says the file was written nor shows it.
#include "ausgabe_fixture.h"

#include "contest/ContestDienste.h"
#include "core/Messages.h"
#include "output/LogAnzeige.h"
#include "output/LogDeckblatt.h"
#include "output/LogEDI.h"
#include "output/LogListe.h"
#include "output/ToolsFkt.h"
#include "output/ToolsMemo.h"
#include "support/Dateien.h"
#include "support/Dateigrenze.h"
#include "support/MessagesRecorder.h"

#include <QDir>

namespace {

using W = enumDruckContest;

// Adds installiereSchreiber to the common fixture's SetUp for each test.
class VollePlatteTest : public AusgabeTest
{
protected:
    void SetUp() override
    {
        AusgabeTest::SetUp();
        installiereSchreiber();
    }

    // n QSOs on two bands.
    static TQsoListe log(int n)
    {
        TQsoListe v;
        // QSO i is logged at 08:00 plus i minutes; odd i go to band 'k' and even i to band 'l'.
        // For i = 7 the sent exchange is "599007" and the received one is "599049" (7*7 % 1000).
        // DOK and multiplier are "A07", and the points are 1 + i % 3, so they cycle 2, 3, 1 from i
        // = 1.
        for (int i = 1; i <= n; ++i) {
            TContLog q;
            q.setNummer(i);
            q.setDatum(tagNummer(2026, 12, 5));
            q.setZeit(sek(8, 0) + i * 60);
            q.setCALL(QStringLiteral("DL%1AB").arg(i));
            q.setBandcode(uint8_t(i % 2 ? 'k' : 'l'));
            q.setMode(QStringLiteral("CW"));
            TContestFkt::SetRSTs(QStringLiteral("599%1").arg(i, 3, 10, QLatin1Char('0')), q);
            TContestFkt::SetRSTr(QStringLiteral("599%1").arg(i * 7 % 1000, 3, 10, QLatin1Char('0')), q);
            q.setDOK1(QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')));
            q.setDXCC(QStringLiteral("DL"));
            q.setCont(QStringLiteral("EU"));
            q.setLOC_(QStringLiteral("JO31AB"));
            q.setCMulti(QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')));
            q.setPkt(uint16_t(1 + i % 3));
            v.push_back(q);
        }
        return v;
    }

    // One run into pfad, framed as the dispatcher frames it.
    void schreibe(W art, const TContestRec& rec, const TContestKopf& kopf, const QString& pfad)
    {
        // Paper kinds take no file name. For every other kind, pfad is queued in ui.dateiAntworten
        // as the answer the run takes for its file.
        const bool papier = TAlleRout::druckerArt(art) == enumPrinterContest::ePrinterContest_Papier;
        if (!papier) ui.dateiAntworten.push_back(pfad);
        TAlleRout& w = *oAlleRout;
        ASSERT_TRUE(w.InitDrucker(art));
        ASSERT_TRUE(w.InitDatei(art, kopf, rec, QChar()));
        w.englisch = false;
        // e starts at 1, and only a writer that returns 0 counts as finished. Drucker and Datei
        // are removed in this order after every run, also a failed one.
        uint8_t e = 1;
        if (art == W::eDruckContest_ELogDeckblatt || art == W::eDruckContest_PapierDeckblatt)
            e = stdrout::DruckeDeckblatt(rec, {}, kopf, {});
        else if (art == W::eDruckContest_EMultiListe)
            e = stdrout::DruckeMultiCheckliste(rec, kopf);
        else if (art == W::eDruckContest_EBandliste)
            e = stdrout::DruckeBandliste(rec, {}, kopf, {});
        else
            e = stdrout::DruckeListe(rec, {}, kopf, {}, QString(), QString(), QString(), QString(), QString(), 0, false,
                                     QChar());
        // Only a run that ended with 0 and writes a file gets the finish notice. A paper run or a
        // failed run must not announce anything.
        if (e == 0 && !papier) w.FertigMeldung();
        w.Entferne_Drucker();
        w.Entferne_Datei(rec);
    }

    // The messages of both services that name the file and say that the earlier one is unchanged.
    int fehlerMeldungen(const QString& pfad) const
    {
        int n = 0;
        const auto passt = [&](const QString& t) {
            return t.contains(pfad) && t.contains(QStringLiteral("Die bisherige Datei dieses Namens ist unverändert."));
        };
        for (const auto& a : ui.aufrufe)
            n += a.art == QLatin1String("fehler") && passt(a.werte.value(0)) ? 1 : 0;
        for (const auto& a : meldungen.aufrufe)
            n += a.art == QLatin1String("fehler") && passt(a.text) ? 1 : 0;
        return n;
    }
    // Notices that say a file was written or saved.
    int erfolgsMeldungen() const
    {
        int n = 0;
        for (const auto& a : ui.aufrufe)
            n += a.art == QLatin1String("hinweis") && a.werte.value(2).contains(QStringLiteral("erstellt")) ? 1 : 0;
        for (const auto& a : meldungen.aufrufe)
            n += a.art == QLatin1String("hinweis") && a.text.contains(QStringLiteral("gespeichert")) ? 1 : 0;
        return n;
    }

    // Records the calls of the message service next to the UI recorder ui, so both can be searched
    // for notices.
    ToMessagesRecorder meldungen;
};

TEST_F(VollePlatteTest, ARunCutShortLeavesTheEarlierFileWholeAndSaysSo)
{
    struct Fall
    {
        W art;
        char typ;
        const char* datei;
    };
    // Both CSV kinds share "log.CSV" and both paper kinds share "druck.pdf". That is why every
    // case first removes its file: no case may start from a file left by an earlier case.
    const Fall faelle[] = {
        {W::eDruckContest_Cabrillo, 'X', "log.CBR"},      {W::eDruckContest_STF, 'o', "log.STF"},
        {W::eDruckContest_ADIF, 'X', "log.ADI"},          {W::eDruckContest_EDI, '0', "log.EDI"},
        {W::eDruckContest_CSV, 'o', "log.CSV"},           {W::eDruckContest_CSV_UKW, '0', "log.CSV"},
        {W::eDruckContest_ELogDeckblatt, 'o', "log.SUM"}, {W::eDruckContest_EListe, 'o', "log.ALL"},
        {W::eDruckContest_EBandliste, 'o', "log.BND"},    {W::eDruckContest_EMultiListe, 'o', "log.MUL"},
        {W::eDruckContest_PapierListe, 'o', "druck.pdf"}, {W::eDruckContest_PapierDeckblatt, 'o', "druck.pdf"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei + std::string(" ") + f.typ + " " + std::to_string(int(f.art)));
        ui.aufrufe.clear();
        meldungen.aufrufe.clear();
        TContestKopf kopf;
        kopf.settyp(uint8_t(f.typ));
        kopf.setCall(QStringLiteral("DL1TAV"));
        kopf.setDOK(QStringLiteral("G01"));
        kopf.setName(QStringLiteral("Testlauf"));
        const TContestRec rec = regeln(QLatin1Char(f.typ), 0, &kopf);
        const QString pfad = dir.filePath(QString::fromLatin1(f.datei));
        QFile::remove(pfad);

        // The earlier file, complete.
        qsos = log(60);
        schreibe(f.art, rec, kopf, pfad);
        const QByteArray frueher = dateiInhalt(pfad);
        // With 60 QSOs the file must exceed 400 bytes. The limit below is half of it, for example
        // 1000 bytes gives a 500-byte limit, which the 80-QSO run cannot fit into.
        ASSERT_GT(frueher.size(), 400) << frueher.left(200).constData();
        EXPECT_EQ(fehlerMeldungen(pfad), 0);
        ui.aufrufe.clear();
        meldungen.aufrufe.clear();

        // A longer log on a disk with room for half of the earlier file.
        qsos = log(80);
        {
            // g lives only in this block, so the limit covers just this one run and not the checks
            // or the third run.
            Dateigrenze g(rlim_t(frueher.size() / 2));
            schreibe(f.art, rec, kopf, pfad);
        }
        EXPECT_EQ(dateiInhalt(pfad), frueher);
        // No file matching the pattern may stay in the directory, hidden ones included.
        const QStringList uebrig = QDir(dir.path()).entryList({QStringLiteral("*tavrel*")}, QDir::Files | QDir::Hidden);
        EXPECT_TRUE(uebrig.isEmpty()) << uebrig.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(fehlerMeldungen(pfad), 1);
        EXPECT_EQ(erfolgsMeldungen(), 0);
        // A cut-short run must show nothing, on top of having no success notice.
        EXPECT_EQ(ui.anzahl(QStringLiteral("zeige")), 0);

        // With room again the new file replaces the earlier one, and is shown where its kind is shown.
        ui.aufrufe.clear();
        meldungen.aufrufe.clear();
        // Without the limit, the 80-QSO run must produce a longer file than the 60-QSO one and
        // report no error.
        schreibe(f.art, rec, kopf, pfad);
        EXPECT_NE(dateiInhalt(pfad), frueher);
        EXPECT_GT(dateiInhalt(pfad).size(), frueher.size());
        EXPECT_EQ(fehlerMeldungen(pfad), 0);
    }
}

TEST_F(VollePlatteTest, TextFilesOfTheToolsKeepTheEarlierFileWhenCutShort)
{
    struct Fall
    {
        const char* name;
        // One signature wraps the three writers, so each is checked by the same steps: 300 lines
        // with umlauts, then one line more under a limit of half the first file.
        std::function<bool(const QString&, const QStringList&)> schreibe;
    };
    const Fall faelle[] = {
        {"memo text", [](const QString& p, const QStringList& z) { return schreibeAnsiZeilen(p, z); }},
        {"input history", [](const QString& p, const QStringList& z) { return speichereAuswahl(p, z); }},
        {"contest note",
         [](const QString& p, const QStringList& z) { return contestdienste::speichereTextDatei(p, z); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = dir.filePath(QStringLiteral("text.txt"));
        QStringList zeilen;
        for (int i = 0; i < 300; ++i)
            zeilen << QStringLiteral("Zeile %1 des Textes, mit Umlauten: äöü").arg(i);
        ASSERT_TRUE(f.schreibe(pfad, zeilen));
        const QByteArray frueher = dateiInhalt(pfad);
        zeilen << QStringLiteral("eine mehr");
        bool ok = true;
        {
            Dateigrenze g(rlim_t(frueher.size() / 2));
            ok = f.schreibe(pfad, zeilen);
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(dateiInhalt(pfad), frueher);
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*tavrel*")}, QDir::Files | QDir::Hidden), QStringList{});
        ASSERT_TRUE(f.schreibe(pfad, zeilen));
        EXPECT_GT(dateiInhalt(pfad).size(), frueher.size());
    }
}

} // namespace

namespace {

// Three kinds with type 'X' are tested: an export file, the E-Log cover sheet and the paper list
// into a PDF file.
TEST_F(VollePlatteTest, ARunEndedByAnErrorLeavesTheEarlierFileWhole)
{
    const W arten[] = {W::eDruckContest_Cabrillo, W::eDruckContest_ELogDeckblatt, W::eDruckContest_PapierListe};
    for (W art : arten) {
        SCOPED_TRACE(int(art));
        ui.aufrufe.clear();
        meldungen.aufrufe.clear();
        TContestKopf kopf;
        kopf.settyp(uint8_t('X'));
        kopf.setCall(QStringLiteral("DL1TAV"));
        const TContestRec rec = regeln(QLatin1Char('X'), 0, &kopf);
        const bool papier = art == W::eDruckContest_PapierListe;
        // The paper list goes to druck.pdf and takes no file answer; the other two get a file name
        // of their own.
        const QString pfad = dir.filePath(papier                             ? QStringLiteral("druck.pdf")
                                          : art == W::eDruckContest_Cabrillo ? QStringLiteral("abbruch.CBR")
                                                                             : QStringLiteral("abbruch.SUM"));
        qsos = log(30);
        schreibe(art, rec, kopf, pfad);
        const QByteArray frueher = dateiInhalt(pfad);
        ASSERT_GT(frueher.size(), 100);
        ui.aufrufe.clear();
        meldungen.aufrufe.clear();

        // The dispatcher closes the run in every case, also while an error of a writer passes through it.
        if (!papier) ui.dateiAntworten.push_back(pfad);
        TAlleRout& w = *oAlleRout;
        ASSERT_TRUE(w.InitDrucker(art));
        ASSERT_TRUE(w.InitDatei(art, kopf, rec, QChar()));
        // Closes the run from its destructor, the same two calls in the same order as schreibe.
        struct Abschluss
        {
            TAlleRout& w;
            const TContestRec& rec;
            ~Abschluss()
            {
                w.Entferne_Drucker();
                w.Entferne_Datei(rec);
            }
        };
        try {
            // a is declared inside the try, so its destructor closes the run while the exception
            // is still on its way to the catch.
            Abschluss a{w, rec};
            for (int i = 0; i < 40; ++i)
                w.StrOut(QStringLiteral("halbe Zeile %1").arg(i));
            // FertigMeldung is called before the error is thrown. Even so, the checks below expect
            // no success notice and the earlier file byte for byte.
            if (!papier) w.FertigMeldung();
            throw std::runtime_error("Tabelle nicht lesbar");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(dateiInhalt(pfad), frueher);
        EXPECT_EQ(fehlerMeldungen(pfad), 1);
        EXPECT_EQ(erfolgsMeldungen(), 0);
        EXPECT_EQ(ui.anzahl(QStringLiteral("zeige")), 0);
    }
}

} // namespace
