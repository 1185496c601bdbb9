// Every file writer of the list driver (Cabrillo, STF, ADIF with either report choice, EDI, CSV, the semicolon
// VHF list, the E-Log list and band list) over a small log of awkward values, for four contest types, compared
// byte for byte with the files in data/output/bytes. Those files were written by the writers before their
// per-line work was made faster; the values are chosen so that every rule of a line meets them: lower-case
// letters and letters with accents (upper-cased in Cabrillo and STF), a slashed zero, the euro sign and the
// like (Windows-1252 beyond ASCII), control characters and ";" inside values, empty and over-long values,
// a QSO without date, without band and without mode, digital modes, QSL flags and frequencies.
#include "ausgabe_fixture.h"

#include "output/LogEDI.h"
#include "output/LogListe.h"

#include <QDir>

// A namespace of its own: the test files of a program are compiled together.
namespace dateibytes {
namespace {

struct Wert
{
    int h, m;
    const char* call;
    int band; // index into the contest's bands (1-based), 0: no band
    const char* mode;
    const char* rsts;
    const char* rstr;
    const char* dok1;
    const char* dok2;
    const char* loc;
    const char* dxcc;
    int pkt;
    const char* cmulti;
    const char* nameqth;
    float freq;
    char qsls, qslr;
    const char* call2;
    int km;
};

// The values as UTF-8; the record keeps them in Windows-1252 (what that code page lacks becomes "?" there).
const Wert kWerte[] = {
    {8, 0, "DL1ABC", 1, "SSB", "59 001", "59 012", "G01", "", "JO31AB", "DL", 2, "G01", "Hans;Essen", 0, 'J', 0, "",
     12},
    {8, 1, "dl2xyz/p", 2, "cw", "599002", "599013/b36", "b36", "", "jo40cd", "DL", 1, "b36", "jürgen;köln", 3.5252f,
     'j', 'N', "dk9zz", 45},
    {8, 2, "DLØAB", 1, "CW", "599003", "599ØØ3", "Ø01", "", "JO31AC", "DL", 3, "", "Øle;Ørsted", 0, 0, 0, "", 3},
    {8, 3, "UA3ABC", 2, "FT8", "-10004", "-12007", "", "", "KO85AA", "UA", 5, "UA", "Иван;Москва", 7.074f, 0, 'Y', "",
     2100},
    {8, 4, "DL3\tAB", 1, "SSB", "59\t005", "59 0;6", "A;B", "x", "JO;1AA", "DL", 1, "A;B", "Hans\nMeier;Bonn", 0, 'N',
     0, "DL\r1", 7},
    {8, 5, "DF5ÄÖÜ", 2, "RTTY", "599006", "599/R01", "R01", "", "JN49AA", "DL", 2, "R01", "Straße µ€ÿ;Öhringen", 0, 0,
     0, "", 0},
    {8, 6, "", 1, "", "", "", "", "", "", "", 0, "", "", 0, 0, 0, "", 0},
    {8, 7, "DL1ABCDEFGHIJ", 0, "MFSK", "599008", "599123456789", "LONGDO", "KX", "JO31AB12", "DLX", 999, "LONGMUL", ";",
     14.0743f, ' ', ' ', "DL1ABCDEFGHIJ", 123456},
    {8, 8, "ON4ABC", 1, "PR", "599009", "599", "", "", "JO20AA", "ON", 4, "ON", "Jan", 0, 'Y', 'J', "", 150},
    {8, 9, "HB9/DL1AB/P", 2, "FM", "59 010", "59 044/G01", "G01", "A", "JN47AA", "HB9", 2, "HB9", "Ötzi;Straße", 0, 0,
     0, "", 300},
    {23, 59, "OK1XY", 1, "AM", "59 011", "57 099", "", "", "JO70FA", "OK", 3, "", "Ota;Praha", 0, 'N', 0, "", 410},
};

struct Fall
{
    char16_t typ;
    enumDruckContest art;
    std::string datei;
    bool nurRst = true; // ADIF: the answer to "only the report" (the default)
};

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.datei;
}

class DateiBytesTest : public AusgabeTest, public ::testing::WithParamInterface<Fall>
{
protected:
    void SetUp() override
    {
        AusgabeTest::SetUp();
        installiereListenSchreiber();
        installiereEDISchreiber();
        setups.Dirs.DirTemp = dir.path() + QLatin1Char('/');
    }

    TQsoListe log(const TContestRec& rec) const
    {
        std::vector<QChar> baender;
        for (QChar b : rec.BandArray)
            if (!b.isNull()) baender.push_back(b);
        if (baender.empty()) baender = {QLatin1Char('k'), QLatin1Char('l')};
        TQsoListe v;
        for (const Wert& w : kWerte) {
            TContLog q;
            q.setNummer(int32_t(v.size() + 1));
            // The QSO without call has no date either.
            q.setDatum(*w.call ? tagNummer(2026, 12, 5) : 0);
            q.setZeit(sek(w.h, w.m));
            q.setCALL(QString::fromUtf8(w.call));
            q.setBandcode(w.band > 0 ? uint8_t(baender[(w.band - 1) % baender.size()].unicode()) : 0);
            q.setMode(QString::fromUtf8(w.mode));
            TContestFkt::SetRSTs(QString::fromUtf8(w.rsts), q);
            TContestFkt::SetRSTr(QString::fromUtf8(w.rstr), q);
            q.setDOK1(QString::fromUtf8(w.dok1));
            q.setDOK2(QString::fromUtf8(w.dok2));
            q.setLOC_(QString::fromUtf8(w.loc));
            q.setDXCC(QString::fromUtf8(w.dxcc));
            q.setCont(QStringLiteral("EU"));
            q.setPkt(uint16_t(w.pkt));
            q.setCMulti(QString::fromUtf8(w.cmulti));
            q.setcmulti2(QString::fromUtf8(w.cmulti).left(3));
            q.setNameQTH(QString::fromUtf8(w.nameqth));
            q.setfreq(w.freq);
            q.setqsls(uint8_t(w.qsls));
            q.setQSLr(uint8_t(w.qslr));
            q.setCall2(QString::fromUtf8(w.call2));
            q.setkm(w.km);
            v.push_back(q);
        }
        return v;
    }
};

TEST_P(DateiBytesTest, EveryWriterWritesTheSameBytes)
{
    const Fall f = GetParam();
    TContestKopf kopf;
    kopf.setNummer(3);
    kopf.settyp(uint8_t(f.typ));
    kopf.setCall(QStringLiteral("dl1tav/p"));
    kopf.setDOK(QStringLiteral("G01"));
    kopf.setName(QStringLiteral("Testlauf Köln;€"));
    kopf.setDatumVon(tagNummer(2026, 12, 5));
    kopf.setDatumBis(tagNummer(2026, 12, 5));
    kopf.setTRX(QStringLiteral("IC-9700"));
    kopf.setODXLoc(QStringLiteral("JO31MK"));
    const TContestRec rec = regeln(QChar(f.typ), 1, &kopf);
    kopf.setTeilnahmeart(1);
    TContestKopfZus zus;
    zus.setdatzusQSO(1, 6);
    zus.setdatzusMulti(1, 4);
    zus.setdatzusPunkte(1, 14);
    zus.setdatzuscmulti1(1, 3);
    zus.setdatzusQSO(2, 5);
    zus.setdatzusMulti(2, 3);
    zus.setdatzusPunkte(2, 1010);
    zus.setdatzuscmulti1(2, 2);
    qsos = log(rec);
    ui.jaNeinAntworten.push_back(f.nurRst);

    // Framed as the export dispatcher frames a run: the single list through the list driver.
    const QString pfad = dir.filePath(QStringLiteral("lauf"));
    ui.dateiAntworten.push_back(pfad);
    TAlleRout& w = *oAlleRout;
    ASSERT_TRUE(w.InitDrucker(f.art));
    ASSERT_TRUE(w.InitDatei(f.art, kopf, rec, QChar()));
    w.englisch = false;
    const uint8_t e = f.art == enumDruckContest::eDruckContest_EBandliste
                          ? stdrout::DruckeBandliste(rec, TZeitraumVonBis{}, kopf, zus)
                          : stdrout::DruckeEinzelliste(rec, TZeitraumVonBis{}, kopf, zus);
    if (e == 0) w.FertigMeldung();
    w.Entferne_Drucker();
    w.Entferne_Datei(rec);
    QFile datei(w.DateiName());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray ist = datei.readAll();

    const QByteArray soll = golden(QStringLiteral("bytes/") + QString::fromStdString(f.datei));
    EXPECT_EQ(ist, soll) << f.datei;
    if (ist != soll) {
        // The bytes written, to compare by eye.
        const QString ordner = QDir::tempPath() + QStringLiteral("/tavrel-dateibytes");
        QDir().mkpath(ordner);
        QFile aus(ordner + QLatin1Char('/') + QString::fromStdString(f.datei));
        if (aus.open(QIODevice::WriteOnly)) aus.write(ist);
    }
    // A line per QSO at least: nothing of the log was left out.
    EXPECT_GE(ist.count("\r\n"), qsizetype(std::size(kWerte)));
    // What was written otherwise than it stands is told once, with the values of this log.
    EXPECT_EQ(ui.anzahl(QStringLiteral("fehler")), 0);
}

using W = enumDruckContest;
std::vector<Fall> faelle()
{
    struct Art
    {
        W art;
        const char* endung;
    };
    const Art arten[] = {{W::eDruckContest_Cabrillo, "cbr"}, {W::eDruckContest_STF, "stf"},
                         {W::eDruckContest_ADIF, "adi"},     {W::eDruckContest_EDI, "edi"},
                         {W::eDruckContest_CSV, "csv"},      {W::eDruckContest_CSV_UKW, "ukw.csv"},
                         {W::eDruckContest_EListe, "all"},   {W::eDruckContest_EBandliste, "bnd"}};
    std::vector<Fall> v;
    for (char16_t typ : {u'o', u'X', u'0', u'l'}) {
        const std::string t(1, char(typ));
        for (const Art& a : arten)
            // The VHF contest lists no bands: its band list is empty.
            if (typ != u'0' || a.art != W::eDruckContest_EBandliste) v.push_back({typ, a.art, t + "." + a.endung});
        v.push_back({typ, W::eDruckContest_ADIF, t + ".voll.adi", false});
    }
    return v;
}

INSTANTIATE_TEST_SUITE_P(Arten, DateiBytesTest, ::testing::ValuesIn(faelle()),
                         [](const ::testing::TestParamInfo<Fall>& i) {
                             std::string n = i.param.datei;
                             for (char& c : n)
                                 if (c == '.') c = '_';
                             return n;
                         });

} // namespace
} // namespace dateibytes
