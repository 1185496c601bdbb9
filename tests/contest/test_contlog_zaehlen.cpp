// The points recount on a real log: sums per band slot, only changed QSOs written, 16-bit points, QSOs without
// a band.
#include "contlog_fixture.h"
#include "core/Messages.h"
#include "support/MessagesRecorder.h"

namespace {

class Neuberechnung : public ContLogTest
{
protected:
    void SetUp() override
    {
        ContLogTest::SetUp();
        regeln->mitFortschritt = false;
        kopfDb->neuRecContestKopf.settyp('N');
        ASSERT_TRUE(kopfDb->Change());
        tabelle = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    }
    int32_t mitPunkten(const QString& call, char bc, uint16_t pkt)
    {
        const int32_t n = speichere(call, tagNr(2024, 6, 1), 3600, bc, "SSB");
        log->neuRecContestQSO.setPkt(pkt);
        EXPECT_TRUE(log->Change());
        return n;
    }
    void zaehleAenderungen()
    {
        ASSERT_TRUE(ausfuehren("CREATE TABLE aenderungen(n INTEGER)"));
        ASSERT_TRUE(ausfuehren("INSERT INTO aenderungen VALUES(0)"));
        ASSERT_TRUE(ausfuehren(
            QStringLiteral("CREATE TRIGGER z AFTER UPDATE ON %1 BEGIN UPDATE aenderungen SET n = n + 1; END;")
                .arg(tabelle)));
    }
    int aenderungen() { return sql("SELECT max(n) FROM aenderungen").value(0).toInt(); }

    void lauf(const TBerechnePunkteFunc& f)
    {
        TContestRec r;
        regeln->_prim_Zaehle_und_Punkte_alle(startband, r, 'N', arrPunkte, arrQSO, wagqso, wagqsoband, *fenster,
                                             *kopfDb, f);
    }

    QString tabelle;
    uint8_t startband = 'x';
    TArrLongint255 arrPunkte{}, arrQSO{};
    int wagqso = -1, wagqsoband = -1;
};

TEST_F(Neuberechnung, EmptyLog)
{
    arrPunkte.fill(7);
    arrQSO.fill(7);
    lauf(punkteFunktion(QString(), nullptr));
    EXPECT_EQ(arrPunkte, TArrLongint255{});
    EXPECT_EQ(arrQSO, TArrLongint255{});
    EXPECT_EQ(wagqso, 1);
    EXPECT_EQ(wagqsoband, 0);
    EXPECT_EQ(startband, 'x');
}

TEST_F(Neuberechnung, SumsPerBandSlotAndWritesOnlyChangedPoints)
{
    mitPunkten("LA1AB/P", 'b', 2);
    const int32_t geaendert = mitPunkten("LA1AB", 'b', 5);
    mitPunkten("LA2X/MM", 'k', 3);
    mitPunkten("LA3X", 0, 9);
    zaehleAenderungen();
    lauf(punkteFunktion(QString(), nullptr));
    EXPECT_EQ(aenderungen(), 1);
    EXPECT_EQ(arrPunkte['b'], 3);
    EXPECT_EQ(arrPunkte['k'], 3);
    EXPECT_EQ(arrQSO['b'], 2);
    EXPECT_EQ(arrQSO['k'], 1);
    EXPECT_EQ(arrQSO[0] + arrPunkte[0], 0);
    EXPECT_EQ(wagqso, 5);
    EXPECT_EQ(startband, 0);
    TdbContest frisch(enumContest::eContestQSO, nummer);
    ASSERT_TRUE(frisch.FindByRef(geaendert));
    EXPECT_EQ(frisch.neuRecContestQSO.Pkt(), 1);
    // The QSO without a band keeps its points.
    ASSERT_TRUE(frisch.FindeCall("LA3X"));
    EXPECT_EQ(frisch.neuRecContestQSO.Pkt(), 9);

    // A second run changes nothing.
    lauf(punkteFunktion(QString(), nullptr));
    EXPECT_EQ(aenderungen(), 1);
    EXPECT_EQ(arrPunkte['b'], 3);
}

struct FortschrittsLog
{
    struct Anzeige : TFortschrittAnzeige
    {
        explicit Anzeige(QStringList& l) : log(l) {}
        void UpdateAnzeige(const QString&, int pos, bool&, int) override { log << QString::number(pos); }
        QStringList& log;
    };
    QStringList log;
    explicit FortschrittsLog(ToMessagesRecorder& meldungen)
    {
        meldungen.anzeigeOeffnen = [this](const QString& caption, const QString& zeile, int max, bool abbruch,
                                          bool grafik) -> std::unique_ptr<TFortschrittAnzeige> {
            log << caption + "|" + zeile + "|" + QString::number(max) + "|" + QString::number(abbruch) +
                       QString::number(grafik);
            return std::make_unique<Anzeige>(log);
        };
    }
};

// The recount shows its progress through the installed display: opened once, told every step of QSOs (here
// ten), its bar ten further each time; without the wish for it nothing is opened.
TEST_F(Neuberechnung, ProgressGoesThroughTheInstalledDisplay)
{
    FortschrittsLog f(meldungen);
    QStringList& log = f.log;
    for (int i = 0; i < 21; ++i)
        mitPunkten(QStringLiteral("LA%1X").arg(i), 'b', 1);
    regeln->mitFortschritt = true;
    regeln->fortschrittSchritt = 10;
    lauf(punkteFunktion(QString(), nullptr));
    EXPECT_EQ(log, (QStringList{"|Neuberechnung QSO-Punkte|500|00", "10", "20"}));
    EXPECT_EQ(arrQSO['b'], 21);

    log.clear();
    regeln->mitFortschritt = false;
    lauf(punkteFunktion(QString(), nullptr));
    EXPECT_TRUE(log.isEmpty());
}

// A step of the display costs the window a repaint: the recount of a large log (held in memory it takes a
// few milliseconds per thousand QSOs) tells it once per thousand QSOs, not every tenth QSO.
TEST_F(Neuberechnung, ProgressIsToldOncePerThousandQSOs)
{
    FortschrittsLog f(meldungen);
    for (int i = 0; i < 2100; ++i)
        speichere(QStringLiteral("LA%1X").arg(i), tagNr(2024, 6, 1), 3600, 'b', "SSB");
    regeln->mitFortschritt = true;
    lauf(punkteFunktion(QString(), nullptr));
    EXPECT_EQ(f.log, (QStringList{"|Neuberechnung QSO-Punkte|500|00", "10", "20"}));
    EXPECT_EQ(arrQSO['b'], 2100);
}

// With a wait set, the display opens at the first step at which the recount has run that long, and is told
// from there on; a recount that ends sooner opens none.
TEST_F(Neuberechnung, ProgressOpensOnlyOnceTheRecountHasRunAWhile)
{
    FortschrittsLog f(meldungen);
    for (int i = 0; i < 41; ++i)
        mitPunkten(QStringLiteral("LA%1X").arg(i), 'b', 1);
    regeln->mitFortschritt = true;
    regeln->fortschrittSchritt = 10;
    regeln->fortschrittNachMs = 250;
    qint64 uhr = 1000;
    regeln->fortschrittUhr = [&uhr] { return uhr += 100; };
    lauf(punkteFunktion(QString(), nullptr));
    EXPECT_EQ(f.log, (QStringList{"|Neuberechnung QSO-Punkte|500|00", "30", "40"}));
    EXPECT_EQ(arrQSO['b'], 41);

    f.log.clear();
    regeln->fortschrittUhr = [] { return qint64(5000); };
    lauf(punkteFunktion(QString(), nullptr));
    EXPECT_TRUE(f.log.isEmpty());
    EXPECT_EQ(arrQSO['b'], 41);
}

TEST_F(Neuberechnung, PointsAreSixteenBitWords)
{
    mitPunkten("LA1AB", 'b', 0);
    mitPunkten("LA2AB", 'b', 0);
    lauf([](const TContestRec&, TdbContest&, TdbContest&, TdbPrefix*, TdbPrefix*, TdbPrefix*) { return 70000; });
    EXPECT_EQ(arrPunkte['b'], 2 * (70000 - 65536));
    TdbContest frisch(enumContest::eContestQSO, nummer);
    ASSERT_TRUE(frisch.FindeCall("LA2AB"));
    EXPECT_EQ(frisch.neuRecContestQSO.Pkt(), 70000 - 65536);
}

} // namespace
