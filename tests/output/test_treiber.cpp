// The list drivers over a real contest database and the band lists of an E-Log file.
#include "ausgabe_fixture.h"
#include "logdb/contest_db_fixture.h"

namespace {

using WTreiber = enumDruckContest;

// The drivers read the QSOs of the contest's table in the order of the key they walk.
TEST_F(ContestDb, DriversReadTheContestTableInKeyOrder)
{
    TdbContest log(enumContest::eContestQSO, 3);
    qso(log, QStringLiteral("DL1B"), tagNr(2026, 12, 5), 600, 'b', QStringLiteral("CW"));
    qso(log, QStringLiteral("DL1A"), tagNr(2026, 12, 5), 300, 'c', QStringLiteral("CW"));
    qso(log, QStringLiteral("DL1C"), tagNr(2026, 12, 4), 900, 'b', QStringLiteral("CW"));
    const TQsoListe v = stdrout::qsoLeser(3, 1);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].CALL(), QStringLiteral("DL1C"));
    EXPECT_EQ(v[1].CALL(), QStringLiteral("DL1A"));
    EXPECT_EQ(v[2].CALL(), QStringLiteral("DL1B"));
    EXPECT_TRUE(stdrout::qsoLeser(4, 1).empty());
}

// The list drivers' reader hands out what the table object's walk gives, in every order the drivers walk: the
// same QSOs (their images byte for byte, with their numbers) in the same order, rows of equal key values by
// their numbers, letters of different case as the table compares them, a deleted QSO left out.
TEST_F(ContestDb, DriversReadWhatTheTableObjectWalks)
{
    TdbContest log(enumContest::eContestQSO, 5);
    const char* dxcc[] = {"DL", "dl", "OK", "", "HB9", "Dl"};
    const char* dok[] = {"G01", "g01", "", "B36", "Z99", "b36"};
    for (int i = 0; i < 40; ++i) {
        log.Clear();
        TContLog& q = log.neuRecContestQSO;
        q.setCALL(QStringLiteral("DL%1AB").arg(i % 7));
        // Several QSOs in the same minute and on the same day: their numbers order them.
        q.setDatum(tagNr(2026, 12, 5 + (i * 7) % 3));
        q.setZeit(3600 * ((i * 5) % 4));
        q.setBandcode(uint8_t(i % 2 ? 'b' : 'c'));
        q.setMode(QStringLiteral("CW"));
        q.setDXCC(QString::fromLatin1(dxcc[i % 6]));
        q.setDOK1(QString::fromLatin1(dok[(i * 5) % 6]));
        q.setDOK2(i % 4 == 0 ? QStringLiteral("A") : QString());
        q.setCMulti(QString::fromLatin1(dok[(i * 7) % 6]));
        q.setPkt(uint16_t(i));
        ASSERT_TRUE(log.Add());
    }
    // One QSO deleted in the middle.
    ASSERT_TRUE(log.Erste(4, eDBLimitAll, QString()));
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(log.Naechste(true, true));
    ASSERT_TRUE(log.Loesche());

    for (int key : {1, 4, 5, 18, 19}) {
        std::vector<QByteArray> tabellenObjekt;
        TdbContest t(enumContest::eContestQSO, 5);
        if (t.Erste(key, eDBLimitAll, QString())) {
            do {
                tabellenObjekt.push_back(t.iRecContestQSO.bytes());
            } while (t.Naechste(true, true));
        }
        ASSERT_EQ(tabellenObjekt.size(), 39u) << "key " << key;
        const TQsoListe v = stdrout::qsoLeser(5, key);
        ASSERT_EQ(v.size(), tabellenObjekt.size()) << "key " << key;
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_EQ(v[i].bytes(), tabellenObjekt[i]) << "key " << key << ", QSO " << i;
    }
}

// The reader holds no QSOs for an output: each walk reads the table as it stands then (a QSO added after the
// reader was made is in the next walk, its count included), two walks at once step on their own, and a walk
// ended early leaves the table free for the next one.
TEST_F(ContestDb, DriversWalkTheTableAnewInsteadOfHoldingIt)
{
    TdbContest log(enumContest::eContestQSO, 6);
    qso(log, QStringLiteral("DL1B"), tagNr(2026, 12, 5), 600, 'b', QStringLiteral("CW"));
    qso(log, QStringLiteral("DL1A"), tagNr(2026, 12, 5), 300, 'c', QStringLiteral("CW"));
    const TQsoFolge folge = stdrout::qsoLeser(6, 1);
    auto calls = [](const TQsoFolge& f) {
        QStringList c;
        for (const TContLog& q : f)
            c << q.CALL();
        return c;
    };
    EXPECT_EQ(calls(folge), (QStringList{QStringLiteral("DL1A"), QStringLiteral("DL1B")}));
    EXPECT_EQ(folge.size(), 2);
    qso(log, QStringLiteral("DL1C"), tagNr(2026, 12, 4), 900, 'b', QStringLiteral("CW"));
    EXPECT_EQ(calls(folge), (QStringList{QStringLiteral("DL1C"), QStringLiteral("DL1A"), QStringLiteral("DL1B")}));
    EXPECT_EQ(folge.size(), 3);

    // Two walks at once, the inner one over every QSO for each QSO of the outer one.
    QStringList paare;
    for (const TContLog& a : folge)
        for (const TContLog& b : folge)
            paare << a.CALL() + QLatin1Char('-') + b.CALL();
    ASSERT_EQ(paare.size(), 9);
    EXPECT_EQ(paare.first(), QStringLiteral("DL1C-DL1C"));
    EXPECT_EQ(paare[5], QStringLiteral("DL1A-DL1B"));
    EXPECT_EQ(paare.last(), QStringLiteral("DL1B-DL1B"));

    // A walk left after its first QSO, then a QSO written and the whole walk again.
    {
        auto i = folge.begin();
        ASSERT_NE(i, folge.end());
        EXPECT_EQ(i->CALL(), QStringLiteral("DL1C"));
    }
    qso(log, QStringLiteral("DL1D"), tagNr(2026, 12, 6), 100, 'b', QStringLiteral("CW"));
    EXPECT_EQ(calls(folge).size(), 4);
    EXPECT_EQ(calls(stdrout::qsoLeser(6, 4)), (QStringList{QStringLiteral("DL1B"), QStringLiteral("DL1A"),
                                                           QStringLiteral("DL1C"), QStringLiteral("DL1D")}));
}

// A list writer of the E-Log kind that writes the band and the running number.
class ProbeSchreiber : public IListenSchreiber
{
public:
    void kopf(TAlleRout& w, TListenLauf&, QChar band) override
    {
        w.StrOut(QStringLiteral("Kopf ") + (band.isNull() ? QChar(u'-') : band));
    }
    QString zeile(TAlleRout&, TListenLauf& l, const TContLog& q) override
    {
        return QString::number(l.lfdnr) + QLatin1Char(' ') + q.CALL();
    }
    void ende(TAlleRout& w, TListenLauf& l) override { w.StrOut(QStringLiteral("Ende %1").arg(l.MaxZeilenlaenge)); }
};

TEST_F(AusgabeTest, BandListsOfAnELogFileAreSeparatedAndNumberedAnew)
{
    ProbeSchreiber probe;
    stdrout::setListenSchreiber(enumPrinterContest::ePrinterContest_ELog, &probe);
    TContestRec rec;
    rec.BandArray[0] = QLatin1Char('b');
    rec.BandArray[1] = QLatin1Char('c');
    rec.BandArray[2] = QLatin1Char('e');
    TContestKopf kopf;
    TContLog a, b, c, d;
    a.setCALL(QStringLiteral("DL1A"));
    a.setBandcode('b');
    a.setZeit(1);
    b.setCALL(QStringLiteral("DL1B"));
    b.setBandcode('c');
    b.setZeit(2);
    c.setCALL(QStringLiteral("DL1C"));
    c.setBandcode('b');
    c.setZeit(3);
    d.setCALL(QStringLiteral("DL1D"));
    d.setBandcode('g'); // a band the contest does not list
    d.setZeit(4);
    qsos = {a, b, c, d};
    const QByteArray bnd = lauf(WTreiber::eDruckContest_EBandliste, rec, kopf, TContestKopfZus());
    EXPECT_EQ(bnd, QByteArray("     Kopf b\r\n     1 DL1A\r\n     2 DL1C\r\n"
                              "      \r\n      \r\n      \r\n      \r\n"
                              "     Kopf c\r\n     1 DL1B\r\n"
                              "      \r\n      \r\n      \r\n      \r\n"
                              "     Kopf e\r\n"));
    // The single list has the end block.
    const QByteArray all = lauf(WTreiber::eDruckContest_EListe, rec, kopf, TContestKopfZus());
    EXPECT_EQ(all,
              QByteArray("     Kopf -\r\n     1 DL1A\r\n     2 DL1B\r\n     3 DL1C\r\n     4 DL1D\r\n     Ende 6\r\n"));
    stdrout::setListenSchreiber(enumPrinterContest::ePrinterContest_ELog, nullptr);
    EXPECT_EQ(stdrout::listenSchreiber(enumPrinterContest::ePrinterContest_ELog), nullptr);
}

} // namespace
