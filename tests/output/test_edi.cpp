// EDI writer: a VHF log of five QSOs against a file written by hand from the format description, the station
// texts remembered in "editemp.txt", an empty log, records of the other contest types and the station dialog.
#include "ausgabe_fixture.h"

#include "core/Cp1252.h"
#include "logdb/dbContest.h"
#include "output/LogEDI.h"
#include "output/ToolsMemo.h"
#include "ui/hpBitBtn.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// Answers the station dialog as a user who ticks the DOK box and types operators and remarks.
class StationsUI : public TAusgabeUIRecorder
{
public:
    // The station data as the dialog received it, before this class writes its own answers.
    TUhfTeilnehmerDaten gesehen;
    bool stationsDialog(TUhfTeilnehmerDaten& d) override
    {
        // The base class records the call, so that anzahl("station") can count it.
        TAusgabeUIRecorder::stationsDialog(d);
        gesehen = d;
        d.CheckBoxDOK = true;
        d.mope1 = QStringLiteral("DL1AA;DL2BB");
        d.rremarks = QStringLiteral("Zeile 1\nZeile 2");
        return true;
    }
};

// Builds one QSO dated 5 December 2026 on band code 'k'. Its points equal its distance, so the
// point sums in the tests can be traced from the km values.
TContLog qso(int h, int m, const char* call, const char* mode, const char* s, const char* r, const char* dok1,
             const char* dok2, const char* loc, const char* dxcc, int km)
{
    TContLog q;
    q.setDatum(tagNummer(2026, 12, 5));
    q.setZeit(sek(h, m));
    q.setCALL(QString::fromUtf8(call));
    q.setBandcode(uint8_t('k'));
    q.setMode(QString::fromLatin1(mode));
    // The sent and received reports are parsed from text such as "59 001" into report and serial
    // number.
    TContestFkt::SetRSTs(QString::fromLatin1(s), q);
    TContestFkt::SetRSTr(QString::fromLatin1(r), q);
    q.setDOK1(QString::fromLatin1(dok1));
    q.setDOK2(QString::fromLatin1(dok2));
    q.setLOC_(QString::fromLatin1(loc));
    q.setDXCC(QString::fromLatin1(dxcc));
    q.setkm(km);
    q.setPkt(uint16_t(km));
    return q;
}

class EdiTest : public AusgabeTest
{
protected:
    void SetUp() override
    {
        AusgabeTest::SetUp();
        installiereEDISchreiber();
        // The temporary directory, with its trailing slash, puts "editemp.txt" into the test
        // folder, where the tests read and write it.
        setups.Dirs.DirTemp = dir.path() + QLatin1Char('/');
        kopf.settyp(uint8_t('0'));
        kopf.setCall(QStringLiteral("DL1TAV/P"));
        kopf.setName(QStringLiteral("UKW-Test Dezember"));
        kopf.setDatumVon(tagNummer(2026, 12, 5));
        kopf.setDatumBis(tagNummer(2026, 12, 6));
        kopf.setTRX(QStringLiteral("IC-9700"));
        kopf.setHoeheGrund(10);
        kopf.setHoeheNN(120);
        kopf.setstdBandauto_ukwlocmulti(true);
        rec = regeln(QLatin1Char('0'), 0, &kopf);
        kopf.setTeilnahmeart(0);
    }

    // One EDI run framed as the dispatcher frames it; the written bytes.
    QByteArray ediLauf(StationsUI& sui)
    {
        // Every run gets a new file name (log1.edi, log2.edi and so on), so a later run never
        // compares an earlier file.
        const QString pfad = dir.filePath(QStringLiteral("log%1.edi").arg(++laeufe));
        // The queued path is the answer the save-file question receives.
        sui.dateiAntworten.push_back(pfad);
        TAlleRout& w = *oAlleRout;
        // This is the dispatcher's order: open the printer and file, print the list, then release
        // the printer and the file.
        EXPECT_TRUE(w.InitDrucker(enumDruckContest::eDruckContest_EDI));
        EXPECT_TRUE(w.InitDatei(enumDruckContest::eDruckContest_EDI, kopf, rec, QChar()));
        stdrout::DruckeListe(rec, {}, kopf, TContestKopfZus(), QStringLiteral("G01"), QStringLiteral("145 MHz"),
                             QStringLiteral("100 W"), QStringLiteral("IC-9700"), QStringLiteral("2x9 el."), 0, false,
                             QChar());
        w.Entferne_Drucker();
        w.Entferne_Datei(rec);
        QFile f(pfad);
        // A file that was not written gives empty bytes, so the comparison fails instead of the
        // test stopping.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TContestKopf kopf;
    TContestRec rec;
};

} // namespace

TEST_F(EdiTest, VhfLogMatchesHandWrittenFile)
{
    qsos = {qso(8, 0, "DL1AA", "SSB", "59 001", "59 005/G01", "G01", "", "JO31AB", "DL", 12),
            qso(8, 10, "OK1XY", "CW", "599002", "579012", "", "", "JO70FA", "OK", 480),
            qso(8, 20, "DL2AB/P", "FM", "59 003", "59 014", "P33", "A", "JO31XY", "DL", 95),
            qso(8, 30, "DØABC", "USB", "59 004", "59 001/Z12", "", "", "", "DL", 0),
            qso(8, 40, "PA3XYZ", "FT8", "599005", "599044", "", "", "JO22AA", "PA", 210)};
    StationsUI sui;
    const QByteArray ist = ediLauf(sui);
    EXPECT_EQ(ist, golden(QStringLiteral("vhf_0.edi")));
    EXPECT_EQ(sui.anzahl(QStringLiteral("station")), 1);
    EXPECT_EQ(sui.gesehen.pclub1, QStringLiteral("DARC"));
    EXPECT_EQ(sui.gesehen.rcoun, QString());           // the own country (empty here) replaces the preset
    ASSERT_EQ(sui.anzahl(QStringLiteral("zeige")), 1); // the written file is shown with the contest's hint
    for (const auto& a : sui.aufrufe)
        if (a.art == QLatin1String("zeige")) {
            // The second value of the "zeige" call carries the contest's hint text.
            EXPECT_EQ(a.werte.value(1), rec.CabrilloHinweis);
        }
    // The six station texts are remembered.
    QFile t(dir.filePath(QStringLiteral("editemp.txt")));
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    // One line each, ended by CR LF, in the order club, DOK, e-mail, power, transceiver, antenna.
    EXPECT_EQ(t.readAll(), QByteArray("DARC\r\nG01\r\ndl1tav@example.org\r\n100 W\r\nIC-9700\r\n2x9 el.\r\n"));
}

TEST_F(EdiTest, EmptyLogAndRememberedTextsOfOtherTypes)
{
    // Type 'e' takes the six remembered texts (type '0' would replace four of them by the dispatcher's texts).
    ASSERT_TRUE(schreibeAnsiZeilen(dir.filePath(QStringLiteral("editemp.txt")),
                                   {QStringLiteral("VFDB"), QStringLiteral("Z11"), QStringLiteral("a@b.de"),
                                    QStringLiteral("50 W"), QStringLiteral("FT-991"), QStringLiteral("Yagi")}));
    kopf.settyp(uint8_t('e'));
    kopf.setCall(QStringLiteral("F/DL1TAV"));
    rec = regeln(QLatin1Char('e'), 0, &kopf);
    StationsUI sui;
    const QString text = QString::fromLatin1(ediLauf(sui));
    EXPECT_EQ(sui.gesehen.pclub1, QStringLiteral("VFDB"));
    EXPECT_EQ(sui.gesehen.rant, QStringLiteral("Yagi"));
    EXPECT_TRUE(sui.gesehen.CheckBoxDOK);
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nRCall=F/DL1TAV\r\n"))); // "/" at position 2 keeps the call
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nPClub=Z11\r\n")));
    // The antenna heights set in SetUp do not reach this type-'e' file: it writes 0;0.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nSAntH=0;0\r\n")));
    // With no QSOs every count is 0 in these lines.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nCQSOs=0;1\r\nCQSOP=0\r\nCWWLs=0;0;1\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nCDXCs=0;0;1\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nCODXC=\r\n[Remarks]\r\n")));
    // The records section names 0 records, and nothing follows it.
    EXPECT_TRUE(text.endsWith(QStringLiteral("[QSORecords;0]\r\n")));
    // The contest name line is taken from the rules' print caption.
    EXPECT_TRUE(text.startsWith(QStringLiteral("[REG1TEST;1]\r\nTName=") + rec.Druckcaption + QStringLiteral("\r\n")));
}

TEST(EdiRecord, TypesModesAndExchange)
{
    TContestKopf k0, ke, k8;
    k0.settyp(uint8_t('0'));
    ke.settyp(uint8_t('e'));
    k8.settyp(uint8_t('8'));
    // The eight-character locator is written with 6 characters, and the received exchange after
    // the first slash is "B05/X".
    const TContLog a = qso(23, 59, "DL2AB", "USB", "59 001", "57 014/B05/X", "B0", "5", "JO31CD99", "DL", 77);
    // In these records USB gives mode 0 and SSB gives mode 1. Without a slash in the received
    // exchange, type '0' with DOK writes the two DOK parts joined, "P33".
    const TContLog b = qso(0, 5, "DL3CC", "SSB", "59 002", "59 020", "P3", "3", "JO40", "DL", 5);
    struct Fall
    {
        const TContestKopf* kopf;
        const TContLog* q;
        bool mitdok;
        const char* soll;
    };
    TContLog doppelt = a;
    doppelt.setistdoppelt(true);
    doppelt.setPkt(0);
    const Fall faelle[] = {
        // A duplicate: no points and the duplicate mark in the last field.
        {&k0, &doppelt, false, "261205;2359;DL2AB;0;59;001;57;014;;JO31CD;0;;;;D"},
        {&ke, &doppelt, false, "261205;2359;DL2AB;0;59;001;57;014;B0    5;JO31CD;0;;;;D"},
        {&k0, &a, false, "261205;2359;DL2AB;0;59;001;57;014;;JO31CD;77;;;;"},
        {&k0, &a, true, "261205;2359;DL2AB;0;59;001;57;014;B05/X;JO31CD;77;;;;"},
        {&k0, &b, true, "261205;0005;DL3CC;1;59;002;59;020;P33;JO40;5;;;;"},
        {&k8, &a, false, "261205;2359;DL2AB;0;59;001;57;014;B05;JO31CD;77;;;;"},
        {&ke, &a, false, "261205;2359;DL2AB;0;59;001;57;014;B0    5;JO31CD;77;;;;"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TEDISchreiber::record(*f.kopf, *f.q, f.mitdok), QString::fromLatin1(f.soll)) << f.soll;
}

TEST_F(EdiTest, StationDialogShowsAndReadsBackTheTexts)
{
    TUhfTeilnehmerDaten d;
    TListenLauf lauf;
    lauf.edoktext = QStringLiteral("G01");
    lauf.eeinmannitemindex = 1;
    // For band 'l' the dialog offers 435 MHz, and operator index 1 gives MULTI. The postcode and
    // city come from the own address data.
    TEDISchreiber::fuelle(d, rec, kopf, lauf, QLatin1Char('l'));
    EXPECT_EQ(d.pband, QStringLiteral("435 MHz"));
    EXPECT_EQ(d.psect, QStringLiteral("MULTI"));
    EXPECT_EQ(d.rpoco, QStringLiteral("50667"));
    EXPECT_EQ(d.rcity, QStringLiteral("Köln"));
    EXPECT_FALSE(d.pbandItems.contains(QStringLiteral("14 MHz")));
    // The zero timer fires only after the modal dialog's event loop has started, so it can inspect
    // the open dialog and close it.
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<Tuhfteilnehmer*>(QApplication::activeModalWidget());
        // A failing assertion here returns only from the lambda, not from the test.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->pclub2->text(), QStringLiteral("G01"));
        EXPECT_EQ(f->pband->currentText(), QStringLiteral("435 MHz"));
        const QString ordner = qEnvironmentVariable("TAVREL_SCREENSHOTS");
        // A screenshot is saved only when the environment variable names a folder.
        if (!ordner.isEmpty()) f->grab().save(ordner + QStringLiteral("/edistation.png"));
        f->rremarks->setPlainText(QStringLiteral("IC-9700, 100 W"));
        // Clicking OK makes zeigeStationsDialog return true with the edited texts read back.
        f->btnok->Click();
    });
    ASSERT_TRUE(zeigeStationsDialog(d));
    EXPECT_EQ(d.rremarks, QStringLiteral("IC-9700, 100 W"));
}

namespace {
// Ticks "Adresse als eigene Standardadresse speichern" and changes the address.
class AdresseSpeichernUI : public TAusgabeUIRecorder
{
public:
    // The base class is not called, so this dialog goes unrecorded; it only ticks saving and
    // changes the address.
    bool stationsDialog(TUhfTeilnehmerDaten& d) override
    {
        d.cspeichern = true;
        d.radr1 = QStringLiteral("Neue Straße 1");
        d.rpoco = QStringLiteral("53111");
        d.rcity = QStringLiteral("Bonn");
        d.rname = QStringLiteral("Jörg");
        return true;
    }
};
} // namespace

TEST_F(EdiTest, OwnAddressSavedOnlyWhenAskedForAndOnlyForTypeZero)
{
    AdresseSpeichernUI sui;
    sui.dateiAntworten.push_back(dir.filePath(QStringLiteral("a.edi")));
    TAlleRout& w = *oAlleRout;
    ASSERT_TRUE(w.InitDrucker(enumDruckContest::eDruckContest_EDI));
    ASSERT_TRUE(w.InitDatei(enumDruckContest::eDruckContest_EDI, kopf, rec, QChar()));
    stdrout::DruckeListe(rec, {}, kopf, TContestKopfZus(), {}, {}, {}, {}, {}, 0, false, QChar());
    w.Entferne_Datei(rec);
    EXPECT_EQ(setups.EigDaten.VStrasse, QStringLiteral("Neue Straße 1"));
    // Postcode and city are stored together in one field, separated by a space.
    EXPECT_EQ(setups.EigDaten.VOrt, QStringLiteral("53111 Bonn"));
    EXPECT_EQ(setups.EigDaten.Name_, QStringLiteral("Jörg"));

    // Another contest type leaves the own data alone.
    setups.EigDaten.VOrt = QStringLiteral("50667 Köln");
    kopf.settyp(uint8_t('e'));
    rec = regeln(QLatin1Char('e'), 0, &kopf);
    sui.dateiAntworten.push_back(dir.filePath(QStringLiteral("b.edi")));
    ASSERT_TRUE(w.InitDrucker(enumDruckContest::eDruckContest_EDI));
    ASSERT_TRUE(w.InitDatei(enumDruckContest::eDruckContest_EDI, kopf, rec, QChar()));
    stdrout::DruckeListe(rec, {}, kopf, TContestKopfZus(), {}, {}, {}, {}, {}, 0, false, QChar());
    w.Entferne_Datei(rec);
    EXPECT_EQ(setups.EigDaten.VOrt, QStringLiteral("50667 Köln"));
}

// The single list of the VHF contest type '0' takes the station data of the contest header into the EDI file:
// the DOK, the band, power, transceiver, antenna and the single or multi operator choice, as the cover sheet
// of the same log shows them.
TEST_F(EdiTest, SingleListOfTypeZeroTakesTheHeadersStationData)
{
    kopf.setDOK(QStringLiteral("G01"));
    TdbContest::SetKopfBand(kopf, QStringLiteral("432 MHz"));
    kopf.setPWR(QStringLiteral("50 W"));
    kopf.setTRX(QStringLiteral("FT-991A"));
    kopf.setANT(QStringLiteral("2x9 el."));
    qsos = {qso(8, 0, "DL1AA", "SSB", "59 001", "59 005", "", "", "JO31AB", "DL", 12)};
    // Both operator choices are checked, because PSect must follow the header's single-operator
    // flag.
    for (bool einMann : {true, false}) {
        kopf.setEinMann(einMann);
        TAusgabeUIRecorder sui;
        const QString pfad = dir.filePath(QStringLiteral("einzel%1.edi").arg(++laeufe));
        sui.dateiAntworten.push_back(pfad);
        TAlleRout& w = *oAlleRout;
        ASSERT_TRUE(w.InitDrucker(enumDruckContest::eDruckContest_EDI));
        ASSERT_TRUE(w.InitDatei(enumDruckContest::eDruckContest_EDI, kopf, rec, QChar()));
        // A return of 0 is expected from the single list here.
        EXPECT_EQ(stdrout::DruckeEinzelliste(rec, {}, kopf, TContestKopfZus()), 0);
        w.Entferne_Datei(rec);
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(f.readAll());
        EXPECT_TRUE(
            text.contains(einMann ? QStringLiteral("\r\nPSect=SINGLE\r\n") : QStringLiteral("\r\nPSect=MULTI\r\n")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\r\nPBand=432 MHz\r\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\r\nPClub=G01\r\n")));
        // The header's single transceiver fills both the transmitter and the receiver line.
        EXPECT_TRUE(
            text.contains(QStringLiteral("\r\nSTXEq=FT-991A\r\nSPowe=50 W\r\nSRXEq=FT-991A\r\nSAnte=2x9 el.\r\n")))
            << text.toStdString();
    }
}

// Other contest types get no station texts from the header: the remembered ones and the station data stay.
TEST_F(EdiTest, SingleListOfOtherTypesKeepsTheRememberedTexts)
{
    ASSERT_TRUE(schreibeAnsiZeilen(dir.filePath(QStringLiteral("editemp.txt")),
                                   {QStringLiteral("VFDB"), QStringLiteral("Z11"), QStringLiteral("a@b.de"),
                                    QStringLiteral("50 W"), QStringLiteral("FT-991"), QStringLiteral("Yagi")}));
    kopf.settyp(uint8_t('e'));
    // This header power must not appear; the remembered 50 W must win for type 'e'.
    kopf.setPWR(QStringLiteral("750 W"));
    rec = regeln(QLatin1Char('e'), 0, &kopf);
    StationsUI sui;
    sui.dateiAntworten.push_back(dir.filePath(QStringLiteral("e.edi")));
    TAlleRout& w = *oAlleRout;
    ASSERT_TRUE(w.InitDrucker(enumDruckContest::eDruckContest_EDI));
    ASSERT_TRUE(w.InitDatei(enumDruckContest::eDruckContest_EDI, kopf, rec, QChar()));
    stdrout::DruckeEinzelliste(rec, {}, kopf, TContestKopfZus());
    w.Entferne_Datei(rec);
    EXPECT_EQ(sui.gesehen.rpower, QStringLiteral("50 W"));
    EXPECT_EQ(sui.gesehen.rant, QStringLiteral("Yagi"));
}

// A VHF log with QSOs on 2 m and 70 cm written as one EDI file per band: each file names its band, counts and
// lists that band's QSOs only.
TEST_F(EdiTest, OneFilePerBandHoldsOnlyThatBand)
{
    // Takes a copy and changes only its band code.
    auto aufBand = [](TContLog q, char b) {
        q.setBandcode(uint8_t(b));
        return q;
    };
    qsos = {aufBand(qso(8, 0, "DL1AA", "SSB", "59 001", "59 005", "", "", "JO31AB", "DL", 12), 'k'),
            aufBand(qso(8, 10, "OK1XY", "CW", "599002", "579012", "", "", "JO70FA", "OK", 480), 'l'),
            aufBand(qso(8, 20, "DL2AB/P", "FM", "59 003", "59 014", "", "", "JO31XY", "DL", 95), 'k')};
    kopf.setTeilnahmeart(1);
    struct Band
    {
        char code;
        QByteArray pband, cqsos, records;
        QList<QByteArray> calls;
    };
    // Each band's file must name its band, count only its own QSOs and list only those calls.
    const Band baender[] = {
        {'k', "PBand=145 MHz", "CQSOs=2;1", "[QSORecords;2]", {";DL1AA;", ";DL2AB/P;"}},
        {'l', "PBand=435 MHz", "CQSOs=1;1", "[QSORecords;1]", {";OK1XY;"}},
    };
    for (const Band& b : baender) {
        SCOPED_TRACE(b.code);
        TAusgabeUIRecorder sui;
        const QString pfad = dir.filePath(QStringLiteral("band_%1.edi").arg(QLatin1Char(b.code)));
        sui.dateiAntworten.push_back(pfad);
        TAlleRout& w = *oAlleRout;
        ASSERT_TRUE(w.InitDrucker(enumDruckContest::eDruckContest_EDI));
        // The band code goes to both InitDatei and DruckeEinzelliste, so the file name question
        // and the records agree on one band.
        ASSERT_TRUE(w.InitDatei(enumDruckContest::eDruckContest_EDI, kopf, rec, QLatin1Char(b.code)));
        stdrout::DruckeEinzelliste(rec, {}, kopf, TContestKopfZus(), QLatin1Char(b.code));
        w.Entferne_Datei(rec);
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Splitting on LF leaves the CR at the end of each line, which is why hat appends '\r'.
        const QList<QByteArray> zeilen = f.readAll().split('\n');
        auto hat = [&zeilen](const QByteArray& z) { return zeilen.contains(z + '\r'); };
        auto zeile = [&zeilen](const char* anfang) {
            for (const QByteArray& z : zeilen)
                if (z.startsWith(anfang)) return z.toStdString();
            return std::string();
        };
        EXPECT_TRUE(hat(b.pband)) << zeile("PBand=");
        EXPECT_TRUE(hat(b.cqsos));
        EXPECT_TRUE(hat(b.records));
        int qsoZeilen = 0;
        for (const QByteArray& z : zeilen)
            if (z.startsWith("261205;")) ++qsoZeilen;
        EXPECT_EQ(qsoZeilen, b.calls.size());
        for (const QByteArray& c : b.calls)
            EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(), [&c](const QByteArray& z) { return z.contains(c); }))
                << c.toStdString();
    }
}

namespace {

// The value of a header line ("CQSOP=20732" gives 20732) and the sum of the QSO-points field of the records.
struct EdiSummen
{
    // -1 marks a header line that was not found, so a missing line fails any comparison with a
    // real sum.
    long long cqsop = -1, ctosc = -1, spalte = 0;
    int records = 0, doppelt = 0;
};

EdiSummen summen(const QByteArray& datei)
{
    EdiSummen s;
    bool inRecords = false;
    for (QByteArray z : datei.split('\n')) {
        // Trimming removes the CR of each CR LF line ending.
        z = z.trimmed();
        if (z.startsWith("CQSOP=")) s.cqsop = z.mid(6).toLongLong();
        if (z.startsWith("CToSc=")) s.ctosc = z.mid(6).toLongLong();
        if (z.startsWith("[QSORecords;")) {
            inRecords = true;
            continue;
        }
        // Lines before the records section, and blank lines, are not records.
        if (!inRecords || z.isEmpty()) continue;
        const QList<QByteArray> f = z.split(';');
        EXPECT_EQ(f.size(), 15) << z.toStdString();
        if (f.size() < 15) continue;
        ++s.records;
        // Field 10 holds the QSO points and field 14 holds the duplicate mark.
        s.spalte += f[10].toLongLong();
        if (f[14] == "D") ++s.doppelt;
    }
    return s;
}

} // namespace

// A contest that keeps duplicates with 0 points (the IARU 2 m contest scores the distance): the records of the
// duplicates carry 0 points and the duplicate mark, so the points of the records add up to what the header claims.
TEST_F(EdiTest, DuplicatesCarryNoPointsSoTheRecordsAddUpToTheClaim)
{
    kopf.settyp(uint8_t(18));
    kopf.setNutzeZus(true);
    // The rules for type 18 are built from the same code as a QChar, with 1 as the second
    // argument.
    rec = regeln(QChar(char16_t(18)), 1, &kopf);
    ASSERT_EQ(rec.BandArray[0], QLatin1Char('k'));
    TContLog dupe = qso(8, 30, "OK1XY", "CW", "599004", "579020", "", "", "JO70FA", "OK", 480);
    dupe.setistdoppelt(true);
    dupe.setPkt(0);
    qsos = {qso(8, 0, "DL1AA", "SSB", "59 001", "59 005", "", "", "JO31AB", "DL", 12),
            qso(8, 10, "OK1XY", "CW", "599002", "579012", "", "", "JO70FA", "OK", 480),
            qso(8, 20, "DL2AB/P", "FM", "59 003", "59 014", "", "", "JO31XY", "DL", 95), dupe};
    // The header's totals as the recount leaves them: the duplicate scores nothing.
    TContestKopfZus zus;
    // Band 1 gets 4 QSOs and 587 points, 12 + 480 + 95: the duplicate adds nothing.
    zus.setdatzusQSO(1, 4);
    zus.setdatzusPunkte(1, 12 + 480 + 95);
    StationsUI sui;
    const QString pfad = dir.filePath(QStringLiteral("iaru.edi"));
    sui.dateiAntworten.push_back(pfad);
    TAlleRout& w = *oAlleRout;
    ASSERT_TRUE(w.InitDrucker(enumDruckContest::eDruckContest_EDI));
    ASSERT_TRUE(w.InitDatei(enumDruckContest::eDruckContest_EDI, kopf, rec, QChar()));
    stdrout::DruckeEinzelliste(rec, {}, kopf, zus);
    w.Entferne_Datei(rec);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray datei = f.readAll();
    const EdiSummen s = summen(datei);
    EXPECT_EQ(s.records, 4);
    EXPECT_EQ(s.doppelt, 1);
    EXPECT_EQ(s.cqsop, 587);
    EXPECT_EQ(s.ctosc, 587);
    // The record points 12 + 480 + 95 + 0 must equal the 587 that the header claims.
    EXPECT_EQ(s.spalte, s.cqsop) << datei.toStdString();
    // The duplicate's record: CW gives mode 2, the points are 0 and the last field is D.
    EXPECT_TRUE(datei.contains("\r\n261205;0830;OK1XY;2;599;004;579;020;;JO70FA;0;;;;D\r\n")) << datei.toStdString();
}

// The file of one band claims that band's points and score; the file of the whole log the log's.
TEST_F(EdiTest, TheFileOfOneBandClaimsThatBandsPoints)
{
    kopf.settyp(uint8_t(14));
    kopf.setNutzeZus(true);
    rec = regeln(QChar(char16_t(14)), 1, &kopf);
    ASSERT_EQ(rec.BandArray[0], QLatin1Char('k'));
    ASSERT_EQ(rec.BandArray[1], QLatin1Char('l'));
    auto aufBand = [](TContLog q, char b) {
        q.setBandcode(uint8_t(b));
        return q;
    };
    qsos = {aufBand(qso(8, 0, "DL1AA", "SSB", "59 001", "59 005", "", "", "JO31AB", "DL", 12), 'k'),
            aufBand(qso(8, 10, "OK1XY", "CW", "599002", "579012", "", "", "JO70FA", "OK", 480), 'l'),
            aufBand(qso(8, 20, "DL2AB/P", "FM", "59 003", "59 014", "", "", "JO31XY", "DL", 95), 'k'),
            aufBand(qso(8, 40, "PA3XYZ", "SSB", "59 004", "59 044", "", "", "JO22AA", "PA", 210), 'l')};
    TContestKopfZus zus;
    zus.setdatzusQSO(1, 2);
    zus.setdatzusPunkte(1, 12 + 95);
    zus.setdatzusQSO(2, 2);
    zus.setdatzusPunkte(2, 480 + 210);
    struct Fall
    {
        char band; // 0: the whole log
        long long punkte;
        int records;
    };
    // The whole log claims 797 = 107 + 690. Band 'k' claims 12 + 95 = 107 and band 'l' claims 480
    // + 210 = 690, each with its own 2 records.
    const Fall faelle[] = {{0, 797, 4}, {'k', 107, 2}, {'l', 690, 2}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.band);
        // A null band selects the file of the whole log.
        const QChar band = fall.band ? QLatin1Char(fall.band) : QChar();
        TAusgabeUIRecorder sui;
        const QString pfad = dir.filePath(QStringLiteral("fd%1.edi").arg(++laeufe));
        sui.dateiAntworten.push_back(pfad);
        TAlleRout& w = *oAlleRout;
        ASSERT_TRUE(w.InitDrucker(enumDruckContest::eDruckContest_EDI));
        ASSERT_TRUE(w.InitDatei(enumDruckContest::eDruckContest_EDI, kopf, rec, band));
        stdrout::DruckeEinzelliste(rec, {}, kopf, zus, band);
        w.Entferne_Datei(rec);
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray datei = f.readAll();
        const EdiSummen s = summen(datei);
        EXPECT_EQ(s.records, fall.records);
        EXPECT_EQ(s.cqsop, fall.punkte) << datei.toStdString();
        EXPECT_EQ(s.ctosc, fall.punkte);
        EXPECT_EQ(s.spalte, fall.punkte);
    }
}

// A contest that multiplies the points by the multipliers band by band (the QRP party): the file of one
// band claims that band's points and its points times its multipliers; the file of the whole log the log's score.
TEST_F(EdiTest, TheFileOfOneBandClaimsThatBandsScoreWhereTheContestMultipliesByBand)
{
    kopf.settyp(uint8_t('s'));
    kopf.setNutzeZus(true);
    rec = regeln(QLatin1Char('s'), 1, &kopf);
    ASSERT_TRUE(rec.MultiMalPunkteProBand);
    const QChar b1 = rec.BandArray[0], b2 = rec.BandArray[1];
    ASSERT_FALSE(b1.isNull() || b2.isNull());
    // The points are set directly because the km values here are 0.
    auto aufBand = [](TContLog q, QChar b, int pkt) {
        q.setBandcode(uint8_t(b.unicode()));
        q.setPkt(uint16_t(pkt));
        return q;
    };
    qsos = {aufBand(qso(8, 0, "DL1AA", "SSB", "59 001", "59 005", "I01", "", "", "DL", 0), b1, 2),
            aufBand(qso(8, 10, "DL2BB", "SSB", "59 002", "59 012", "I02", "", "", "DL", 0), b2, 4),
            aufBand(qso(8, 20, "DL3CC", "SSB", "59 003", "59 014", "I03", "", "", "DL", 0), b1, 3)};
    TContestKopfZus zus;
    zus.setdatzusQSO(1, 2);
    zus.setdatzusPunkte(1, 5);
    zus.setdatzusMulti(1, 3);
    zus.setdatzusQSO(2, 1);
    zus.setdatzusPunkte(2, 4);
    zus.setdatzusMulti(2, 2);
    struct Fall
    {
        QChar band; // null: the whole log
        long long punkte, score;
    };
    // The whole log claims points 5 + 4 = 9 and score 5 * 3 + 4 * 2 = 23. Each band file claims
    // its own points and its points times its multipliers: 5 * 3 = 15 and 4 * 2 = 8.
    const Fall faelle[] = {{QChar(), 9, 5 * 3 + 4 * 2}, {b1, 5, 15}, {b2, 4, 8}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(int(fall.band.unicode()));
        TAusgabeUIRecorder sui;
        const QString pfad = dir.filePath(QStringLiteral("s%1.edi").arg(++laeufe));
        sui.dateiAntworten.push_back(pfad);
        TAlleRout& w = *oAlleRout;
        ASSERT_TRUE(w.InitDrucker(enumDruckContest::eDruckContest_EDI));
        ASSERT_TRUE(w.InitDatei(enumDruckContest::eDruckContest_EDI, kopf, rec, fall.band));
        stdrout::DruckeEinzelliste(rec, {}, kopf, zus, fall.band);
        w.Entferne_Datei(rec);
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray datei = f.readAll();
        const EdiSummen s = summen(datei);
        EXPECT_EQ(s.cqsop, fall.punkte) << datei.toStdString();
        EXPECT_EQ(s.ctosc, fall.score) << datei.toStdString();
    }
}
