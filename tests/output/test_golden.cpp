// A log of 30 QSOs written for five contest types to every file kind of their outputs that the organisers'
// formats cover, compared byte for byte with files written from the format descriptions; the claimed score
// of every file is the score the contest log window shows.
#include "ausgabe_fixture.h"

#include <QRegularExpression>
#include <QTextStream>

namespace {

// The fixture log: one line per QSO, tab-separated, UTF-8 (the test turns it into stored records).
TQsoListe fixtureLog(const TContestRec& rec)
{
    QFile f(QStringLiteral(TAVREL_TESTDATA "/output/fixture30.tsv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::vector<QChar> baender;
    for (QChar b : rec.BandArray)
        if (!b.isNull()) baender.push_back(b);
    // The VHF contest keeps its band in the header: 2 m and 70 cm.
    if (baender.empty()) baender = {QLatin1Char('k'), QLatin1Char('l')};
    TQsoListe v;
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& z : zeilen) {
        if (z.startsWith(QLatin1Char('#'))) continue;
        const QStringList s = z.split(QLatin1Char('\t'));
        if (s.size() < 16) continue;
        TContLog q;
        q.setNummer(int32_t(v.size() + 1));
        q.setDatum(tagNummer(2026, 12, 5));
        q.setZeit(sek(s[0].left(2).toInt(), s[0].mid(2).toInt()));
        q.setCALL(s[1]);
        q.setBandcode(uint8_t(baender[(s[2].toInt() - 1) % baender.size()].unicode()));
        q.setMode(s[3]);
        TContestFkt::SetRSTs(s[4], q);
        TContestFkt::SetRSTr(s[5], q);
        q.setDOK1(s[6]);
        q.setDOK2(s[7]);
        q.setLOC_(s[8]);
        q.setDXCC(s[9]);
        q.setCont(s[10]);
        q.setPkt(uint16_t(s[11].toInt()));
        q.setCMulti(s[12]);
        q.setNameQTH(s[13]);
        q.setfreq(s[14].toFloat());
        q.setqsls(s[15].isEmpty() ? 0 : uint8_t(s[15][0].unicode()));
        v.push_back(q);
    }
    return v;
}

// The log window's score from the same totals: multipliers times points, a multiplier total of 0 counting
// as 1 once there are points.
long long logFensterScore(long long punkte, long long multis)
{
    return punkte * (multis > 0 ? multis : 1);
}

struct Fall
{
    char16_t typ;
    const char* call;
    enumDruckContest art;
    const char* datei;
};

class GoldenTest : public AusgabeTest, public ::testing::WithParamInterface<Fall>
{
};

TEST_P(GoldenTest, WrittenFileMatchesTheFormat)
{
    const Fall f = GetParam();
    TContestKopf kopf;
    kopf.setNummer(7);
    kopf.settyp(uint8_t(f.typ));
    kopf.setCall(QString::fromLatin1(f.call));
    kopf.setDOK(QStringLiteral("G01"));
    kopf.setName(QStringLiteral("Testlauf 2026"));
    kopf.setNutzeZus(true);
    const TContestRec rec = regeln(QChar(f.typ), 1, &kopf);
    kopf.setTeilnahmeart(1);
    TContestKopfZus zus;
    zus.setdatzusQSO(1, 15);
    zus.setdatzusMulti(1, 7);
    zus.setdatzusPunkte(1, 30);
    zus.setdatzuscmulti1(1, 3);
    zus.setdatzuscmulti2(1, 1);
    zus.setdatzusQSO(2, 15);
    zus.setdatzusMulti(2, 5);
    zus.setdatzusPunkte(2, 29);
    zus.setdatzuscmulti1(2, 2);
    qsos = fixtureLog(rec);
    ASSERT_EQ(qsos.size(), 30u);

    // Every kind the contest's outputs name and this test covers.
    int bit = 0;
    for (int b = 0; b < 256; ++b) {
        enumDruckContest a;
        if (rec.Drucken.test(b) && druckbit::ausgabeArt(b, a) && a == f.art) bit = b;
    }
    if (f.art != enumDruckContest::eDruckContest_CSV_UKW) {
        ASSERT_NE(bit, 0) << "the contest does not write this kind";
    }

    const QByteArray ist = lauf(f.art, rec, kopf, zus);
    const QByteArray soll = golden(QString::fromLatin1(f.datei));
    EXPECT_EQ(ist, soll) << f.datei;
    if (ist != soll) {
        QFile aus(QStringLiteral("/tmp/") + QString::fromLatin1(f.datei) + QStringLiteral(".ist"));
        if (aus.open(QIODevice::WriteOnly)) aus.write(ist);
    }
    EXPECT_EQ(ui.anzahl(QStringLiteral("hinweis")), 2); // where to save, and written

    // The claimed score equals the log window's.
    const long long score = logFensterScore(59, 12);
    const QString text = QString::fromLatin1(ist);
    const QRegularExpression claimed(QStringLiteral("(?:CLAIMED-SCORE: |CLAIMEDSCORE +)(\\d+)\\r\\n"));
    const auto m = claimed.match(text);
    if (f.art == enumDruckContest::eDruckContest_Cabrillo || f.art == enumDruckContest::eDruckContest_STF) {
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(m.captured(1).toLongLong(), score);
    }
}

INSTANTIATE_TEST_SUITE_P(Logs, GoldenTest,
                         ::testing::Values(Fall{u'o', "DL1TAV", enumDruckContest::eDruckContest_STF, "o.stf"},
                                           Fall{u'o', "DL1TAV", enumDruckContest::eDruckContest_ADIF, "o.adi"},
                                           Fall{u'X', "DL1TAV", enumDruckContest::eDruckContest_Cabrillo, "x.cbr"},
                                           Fall{u'X', "DL1TAV", enumDruckContest::eDruckContest_ADIF, "x.adi"},
                                           Fall{u'J', "DL1TAV", enumDruckContest::eDruckContest_Cabrillo, "j.cbr"},
                                           Fall{u'J', "DL1TAV", enumDruckContest::eDruckContest_ADIF, "j.adi"},
                                           Fall{u'l', "DL1TAV", enumDruckContest::eDruckContest_STF, "l.stf"},
                                           Fall{u'l', "DL1TAV", enumDruckContest::eDruckContest_ADIF, "l.adi"},
                                           Fall{u'V', "DL1TAV/P", enumDruckContest::eDruckContest_Cabrillo, "v.cbr"},
                                           Fall{u'V', "DL1TAV/P", enumDruckContest::eDruckContest_ADIF, "v.adi"},
                                           Fall{u'V', "DL1TAV/P", enumDruckContest::eDruckContest_EMultiListe, "v.mul"},
                                           Fall{u'0', "DL1TAV", enumDruckContest::eDruckContest_CSV_UKW, "u.csv"}),
                         [](const ::testing::TestParamInfo<Fall>& i) {
                             return std::string(i.param.datei).replace(1, 1, "_");
                         });

} // namespace
