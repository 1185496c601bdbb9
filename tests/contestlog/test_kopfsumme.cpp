// Opening a log after a clean close takes the counts of every band from the summary the close stored in the
// header: they must be exactly what a full count of the log gives, for logs of several counting modes, band
// lists, multiplier kinds, duplicates, moved and deleted QSOs, with and without the header extension. Where the
// summary cannot stand in for the count (a killed session, QSOs written past the window, kinds whose stored
// count differs, bands the header does not hold) the opening counts the log.
#include "contest/ContestFkt.h"
#include "contest/ContestPunkte.h"
#include "contest/contlog_fixture.h"
#include "contestlog/EntryModel.h"
#include "contestlog/KopfsummeAktuell.h"
#include "core/ToDates.h"
#include "logdb/ContestQSOTabelle.h"
#include "refdata/ToModi.h"
#include "support/Aenderungszaehler.h"
#include "support/ScopedGlobal.h"

#include <QRandomGenerator>
#include <functional>

namespace {

struct Fall
{
    const char* name;
    uint8_t multiPro;
    std::initializer_list<int> multiSet;
    const char* baender; // the band list of the contest, in order
    bool mitZus;         // the summary lives in the header extension
    bool verschoben;     // the log holds QSOs moved to another band
    bool ausSumme;       // the opening is expected to take the summary
};

const Fall kFaelle[] = {
    {"DokUndDistriktProBand", 0, {4, 18}, "efg", false, false, true},
    {"DokUndDistriktMitErweiterung", 0, {4, 18}, "efg", true, false, true},
    {"GanzerContest", 1, {4, 18}, "efg", false, false, true},
    {"GanzerContestMitErweiterung", 3, {4, 18, 2}, "efgh", true, false, true},
    {"ProBandUndMode", 2, {4, 2}, "eg", false, false, true},
    {"DxccPrefixLocator", 0, {2, 3, 1, 5}, "efghi", false, false, true},
    {"SiebenBaender", 0, {4, 18}, "abcdefg", false, false, true},
    {"NeunBaenderOhneErweiterung", 0, {4}, "abcdefghi", false, false, false},
    {"NeunBaenderMitErweiterung", 0, {4}, "abcdefghi", true, false, true},
    {"Verschobene", 0, {4, 18}, "efg", false, true, false},
    {"ClubNummer", 0, {4, 16}, "efg", false, false, false},
};

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

class KopfsummeTest : public ContLogTest, public testing::WithParamInterface<Fall>
{
protected:
    void SetUp() override
    {
        ContLogTest::SetUp();
        regeln->mitFortschritt = false;
        regeln->eigLoc = [] { return QStringLiteral("JO31AA"); };
        regeln->callNachschlagen = [](enumCall, const QString&, TContLogAlle::CallDaten&) { return false; };
        regeln->prefixNachschlagen = [](const QString& c, int, TContLogAlle::PrefixWerte& w) {
            w.dxcc = w.wae = c.left(2);
            w.cont = QStringLiteral("EU");
            w.wpx = w.prefix = c.left(3);
            return true;
        };
        const Fall& f = GetParam();
        kopfUndRegeln(QLatin1Char('o'), 1, rec, QDate(2024, 6, 1));
        rec.MultiPro = f.multiPro;
        rec.MultiSet = TByteSet();
        for (int k : f.multiSet)
            rec.MultiSet.set(size_t(k));
        rec.BandArray.fill(QChar());
        for (int i = 0; f.baender[i]; ++i)
            rec.BandArray[size_t(i)] = QLatin1Char(f.baender[i]);
        if (f.mitZus) {
            zusDb->Clear();
            zusDb->neuRecContestKopfZus.setNummer(nummer);
            ASSERT_TRUE(zusDb->Add());
        }
        TContestKopf k = kopfDb->getRecKopf();
        k.setNutzeZus(f.mitZus);
        kopfDb->setRec(k);
        ASSERT_TRUE(kopfDb->Change());
    }
    void TearDown() override
    {
        m.reset();
        ContLogTest::TearDown();
    }

    // A log from small pools: DOKs of several districts, "NM", prefixes and locators, two modes, every band of
    // the contest, some duplicates, moved QSOs where the case asks for them, and a few deleted rows.
    void fuelle(int anzahl)
    {
        const Fall& f = GetParam();
        QRandomGenerator rnd(20240601);
        const char* doks[] = {"A01", "B12", "C05", "NM", "Z30", "A07", "K44", "B03", "Q03", "QRP"};
        const char* locs[] = {"JO31AB", "JO42XX", "JN58AA", "KN05AB", "JO30", "JP50AA"};
        const char* calls[] = {"DL", "DK", "OK", "OE", "F5", "HB", "S5"};
        const char* modes[] = {"SSB", "CW"};
        const int baender = int(qstrlen(f.baender));
        QList<int32_t> nummern;
        for (int i = 0; i < anzahl; ++i) {
            log->Clear();
            TContLog& q = log->neuRecContestQSO;
            const QString call = QStringLiteral("%1%2X%3").arg(calls[rnd.bounded(7)]).arg(rnd.bounded(10)).arg(i);
            q.setCALL(call);
            q.setPrefix(call.left(3));
            q.setDXCC(call.left(2));
            const QString dok = doks[rnd.bounded(10)];
            q.setDOK1(dok);
            const QString d = TContLogAlle::GetDistriktBuchstabe(dok, TContestRec());
            q.setDistrict(d.isEmpty() ? 0 : uint8_t(d[0].toLatin1()));
            q.setLOC_(locs[rnd.bounded(6)]);
            q.setCall2(QStringLiteral("C%1").arg(rnd.bounded(9)));
            q.setCMulti(rnd.bounded(2) ? q.Call2() : QString());
            q.setBandcode(uint8_t(f.baender[rnd.bounded(baender)]));
            q.setMode(modes[rnd.bounded(2)]);
            q.setCont(QStringLiteral("EU"));
            q.setDatum(tagNr(2024, 6, 1));
            q.setZeit(i * 7);
            q.setlfdNummer(i + 1);
            q.setPkt(uint16_t(1 + rnd.bounded(3)));
            q.setZuBand_alt(f.verschoben && rnd.bounded(12) == 0 ? 1 : 0);
            q.setistdoppelt(rnd.bounded(10) == 0);
            TContestFkt::SetRSTr(QStringLiteral("59 ") + dok, q);
            ASSERT_TRUE(log->Add());
            nummern << log->neuRecContestQSO.Nummer();
        }
        for (int i = 5; i < nummern.size(); i += 23) {
            ASSERT_TRUE(log->FindByRef(nummern[i]));
            ASSERT_TRUE(log->Loesche());
        }
    }

    // The entry model of a window opening the log on band (the second of the contest, or its first where it
    // has one), as far as the header's work mark.
    void neuesModell(QChar band = QChar())
    {
        m.reset();
        EntryModel::Umgebung u;
        u.rec = &rec;
        u.kopf = kopfDb.get();
        u.kopfZus = zusDb.get();
        u.qso = fenster.get();
        u.regeln = regeln.get();
        u.punkte = punkteFunktion(QStringLiteral("JO31AA"),
                                  std::make_shared<const FesteStationen>(FesteStationen::ausZeilen({})));
        u.uhrUTC = [] { return QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC); };
        u.leseNaechsteLfdNr = [] { return 0; };
        u.schreibeNaechsteLfdNr = [](int) {};
        u.band = !band.isNull() ? band : rec.BandArray[1].isNull() ? rec.BandArray[0] : rec.BandArray[1];
        u.mode = QStringLiteral("SSB");
        m = std::make_unique<EntryModel>(u);
        EntryModel::Einrichtung e;
        e.zeitauto = true;
        m->einrichten(e);
        m->logOeffnen();
    }

    // A killed session: the header's work mark stays set.
    void markeSetzen()
    {
        TContestKopf k = kopfDb->getRecKopf();
        EntryModel::arbeitsMarke(k, true);
        kopfDb->setRec(k);
        ASSERT_TRUE(kopfDb->Change());
    }

    // The clean close: the summary into the header, the work mark cleared.
    void schliesse()
    {
        m->BerechneAlleMultiesUndAnzQSO();
        TContestKopf k = kopfDb->getRecKopf();
        EntryModel::arbeitsMarke(k, false);
        kopfDb->setRec(k);
        ASSERT_TRUE(kopfDb->Change());
    }

    // A log of 180 QSOs closed cleanly, then a session that saved one more QSO and was killed: no close, the
    // summary of the clean close and the work mark stay.
    void getoeteteSitzung()
    {
        fuelle(180);
        neuesModell();
        m->preeingabe();
        schliesse();
        neuesModell();
        speichere(QStringLiteral("DL9NEU"), tagNr(2024, 6, 2), 100, GetParam().baender[0], QStringLiteral("CW"), 900);
        m.reset();
    }

    struct Stand
    {
        TArrLongint255 punkte{}, qsos{}, multies{};
        int wagQSO = 0, wagMulti = 0, wagPunkte = 0, wagQSOBand = 0;
        uint8_t startband = 0;
        QStringList werte;
        long long score = 0;
        int aktlfd = 0, aktBandNr = 0;
        bool operator==(const Stand&) const = default;
    };
    Stand stand() const
    {
        Stand s;
        s.punkte = m->stand().arrPunkte;
        s.qsos = m->stand().arrQSO;
        s.multies = m->stand().arrMulties;
        s.wagQSO = m->stand().wagQSO;
        s.wagMulti = m->stand().wagMulti;
        s.wagPunkte = m->stand().wagPunkte;
        s.wagQSOBand = m->stand().wagQSOBand;
        s.startband = m->stand().wagstartband;
        for (uint8_t k = 1; k <= TMultiesArray::Arten; ++k)
            for (int i = 1; i <= TMultiesArray::Werte && !m->stand().Multies.at(k, i).s.isEmpty(); ++i)
                s.werte << QStringLiteral("%1:%2").arg(k).arg(m->stand().Multies.at(k, i).s);
        s.score = m->ZeigeBandauswertung().S;
        s.aktlfd = m->stand().aktlfdnummer;
        s.aktBandNr = m->stand().aktnraufband;
        return s;
    }

    // The opening's counts against a full count of the same log by the same model.
    void gleichEinerVollzaehlung(const char* schritt)
    {
        SCOPED_TRACE(schritt);
        const Stand offen = stand();
        m->nachLogAenderung();
        m->preeingabe();
        const Stand voll = stand();
        for (size_t i = 0; i < voll.qsos.size(); ++i) {
            EXPECT_EQ(offen.qsos[i], voll.qsos[i]) << "QSOs slot " << i;
            EXPECT_EQ(offen.punkte[i], voll.punkte[i]) << "points slot " << i;
            EXPECT_EQ(offen.multies[i], voll.multies[i]) << "multipliers slot " << i;
        }
        EXPECT_EQ(offen.wagQSO, voll.wagQSO);
        EXPECT_EQ(offen.wagMulti, voll.wagMulti);
        EXPECT_EQ(offen.wagPunkte, voll.wagPunkte);
        EXPECT_EQ(offen.wagQSOBand, voll.wagQSOBand);
        EXPECT_EQ(offen.startband, voll.startband);
        EXPECT_EQ(offen.werte, voll.werte);
        EXPECT_EQ(offen.score, voll.score);
        EXPECT_EQ(offen.aktlfd, voll.aktlfd);
        EXPECT_EQ(offen.aktBandNr, voll.aktBandNr);
        // The log must count something, or the comparison shows nothing.
        EXPECT_GT(voll.wagQSO, 100);
        if (rec.MultiSet.any()) {
            EXPECT_GT(voll.score, 0);
        }
    }

    TContestRec rec;
    ToModi modi;
    // A mode table the program already has stays in place.
    ScopedGlobal<ToModi*> modiGlobal{oModi, oModi ? oModi : &modi};
    std::unique_ptr<EntryModel> m;
};

TEST_P(KopfsummeTest, TheOpeningCountsWhatAFullCountGives)
{
    fuelle(240);
    // The first session counts the log (the header holds no summary of it yet) and closes cleanly.
    neuesModell();
    EXPECT_FALSE(m->stand().MultiesInitialisiert);
    m->preeingabe();
    schliesse();

    neuesModell();
    EXPECT_EQ(m->stand().MultiesInitialisiert, GetParam().ausSumme);
    m->preeingabe();
    gleichEinerVollzaehlung("clean opening");
}

// After a clean opening the band changes: the count of the new band, searched through the log's indexes,
// is what a full count gives on that band.
TEST_P(KopfsummeTest, TheBandChangedAfterTheOpeningCountsWhatAFullCountGives)
{
    fuelle(240);
    neuesModell();
    m->preeingabe();
    schliesse();

    neuesModell();
    m->preeingabe();
    const QChar anderes = QLatin1Char(GetParam().baender[0]);
    ASSERT_NE(anderes, m->stand().aktBand);
    m->WechsleBand(anderes);
    gleichEinerVollzaehlung("band changed after the opening");
}

// A killed session leaves QSOs the summary does not hold and the work mark set: the opening counts the log.
TEST_P(KopfsummeTest, AStaleSummaryIsCountedAgain)
{
    getoeteteSitzung();

    neuesModell();
    m->preeingabe();
    gleichEinerVollzaehlung("after a kill");
}

// After a killed session the opening counts the log on the window's band, and the first entry on that band
// takes the count as it stands; a first entry on another band counts that band. Either way the counts, the
// band's values, the numbers and the score are what an opening on that band gives, and a full count agrees.
TEST_P(KopfsummeTest, AfterAKillTheFirstEntryOnAnyBandCountsWhatAnOpeningThereGives)
{
    fuelle(180);
    const char* baender = GetParam().baender;
    // On the first band a QSO of values of every kind that no other band has.
    log->Clear();
    TContLog& q = log->neuRecContestQSO;
    q.setCALL(QStringLiteral("ZS9ZZ"));
    q.setPrefix(QStringLiteral("ZS9"));
    q.setDXCC(QStringLiteral("ZS"));
    q.setDOK1(QStringLiteral("Y55"));
    q.setDistrict('Y');
    q.setLOC_(QStringLiteral("KG33AA"));
    q.setCall2(QStringLiteral("C9"));
    q.setBandcode(uint8_t(baender[0]));
    q.setMode(QStringLiteral("SSB"));
    q.setCont(QStringLiteral("EU"));
    q.setDatum(tagNr(2024, 6, 1));
    q.setZeit(2000);
    TContestFkt::SetRSTr(QStringLiteral("59 Y55"), q);
    ASSERT_TRUE(log->Add());
    std::vector<Stand> dort;
    for (int i = 0; baender[i]; ++i) {
        SCOPED_TRACE(baender[i]);
        markeSetzen();
        neuesModell(QLatin1Char(baender[i]));
        m->preeingabe();
        dort.push_back(stand());
        gleichEinerVollzaehlung("opened on the band");
    }
    ASSERT_GE(dort.size(), size_t(2));
    for (size_t i = 0; i < dort.size(); ++i) {
        SCOPED_TRACE(baender[i]);
        markeSetzen();
        neuesModell(QLatin1Char(baender[0]));
        m->preeingabe(QLatin1Char(baender[i]), QStringLiteral("SSB"));
        EXPECT_EQ(m->stand().aktBand, QLatin1Char(baender[i]));
        EXPECT_TRUE(stand() == dort[i]);
        EXPECT_EQ(stand().wagMulti, dort[i].wagMulti);
        EXPECT_EQ(stand().werte, dort[i].werte);
        EXPECT_EQ(stand().multies, dort[i].multies);
        EXPECT_EQ(stand().score, dort[i].score);
    }
    // The bands must count differently, or the band of the first entry shows nothing.
    bool verschieden = false;
    for (const Stand& s : dort)
        verschieden = verschieden || s.wagMulti != dort[0].wagMulti || s.werte != dort[0].werte;
    if (GetParam().multiPro == 0 || GetParam().multiPro == 2) {
        EXPECT_TRUE(verschieden);
    }
}

// A killed session leaves the summary of the last clean close and the work mark: a reader of the summary outside
// the log window (the configuration dialog, the outputs) gets the log counted as the window's opening counts it.
// The summary stored is the opening's; the mark stays for the window; a header without the mark is not counted.
TEST_P(KopfsummeTest, AStaleSummaryReadOutsideTheWindowIsWhatTheOpeningStores)
{
    getoeteteSitzung();
    // The header and its extension as stored.
    const auto gespeichert = [this] {
        TdbContest k(enumContest::eContestKopf, 0), z(enumContest::eContestKopfZus, 0);
        EXPECT_TRUE(k.FindeNr(nummer));
        z.FindeNr(nummer);
        return std::pair{k.iRecContestKopf.bytes().toHex().toStdString(),
                         z.iRecContestKopfZus.bytes().toHex().toStdString()};
    };
    const TContestKopf kopfNachKill = kopfDb->getRecKopf();
    TContestKopfZus zusNachKill;
    zusDb->getRecKopfZus(zusNachKill);
    const auto nachKill = gespeichert();
    ASSERT_EQ(kopfNachKill._InArbeit(), 1);
    // What the window's opening stores.
    neuesModell();
    const auto geoeffnet = gespeichert();
    m.reset();
    ASSERT_NE(geoeffnet, nachKill);
    kopfDb->setRec(kopfNachKill);
    ASSERT_TRUE(kopfDb->Change());
    if (zusNachKill.Nummer() > 0) {
        zusDb->setRec(zusNachKill);
        ASSERT_TRUE(zusDb->Change());
    }
    ASSERT_EQ(gespeichert(), nachKill);

    EXPECT_TRUE(kopfsumme::aktuell(rec, *kopfDb, zusDb.get()));
    EXPECT_EQ(gespeichert(), geoeffnet);
    EXPECT_EQ(kopfDb->getRecKopf()._InArbeit(), 1);

    // Cleanly closed, the summary stands: nothing is counted.
    neuesModell();
    m->preeingabe();
    schliesse();
    m.reset();
    const auto sauber = gespeichert();
    EXPECT_FALSE(kopfsumme::aktuell(rec, *kopfDb, zusDb.get()));
    EXPECT_EQ(gespeichert(), sauber);
}

// QSOs written past the window into a cleanly closed log are not in its summary: the opening counts the log.
TEST_P(KopfsummeTest, QsosWrittenPastTheWindowAreCounted)
{
    fuelle(150);
    neuesModell();
    m->preeingabe();
    schliesse();
    speichere(QStringLiteral("DL9NEU"), tagNr(2024, 6, 2), 100, GetParam().baender[0], QStringLiteral("CW"), 900);

    neuesModell();
    EXPECT_FALSE(m->stand().MultiesInitialisiert);
    m->preeingabe();
    gleichEinerVollzaehlung("after a QSO written past the window");
}

// What an opening writes is one commit: the points a recount changes, the summary and the work mark together;
// a header that stands as it is adds no write. After each opening the log counts what a full count gives, the
// stored points are the counted ones and the mark on disk is set (a kill now is counted again).
TEST_P(KopfsummeTest, AnOpeningWritesInOneCommit)
{
    fuelle(160);
    const QString datei = liste->connection(eTreiberTabUserContest)->fileName();
    // The stored points of the log's QSOs, in row order.
    const auto gespeichertePunkte = [this] {
        QList<int> p;
        ContestQSOTabelle tab(nummer);
        EXPECT_TRUE(tab.alle([&p](TContLog& q) {
            p << q.Pkt();
            return true;
        }));
        return p;
    };
    const QList<int> zufaellig = gespeichertePunkte();
    struct Oeffnung
    {
        const char* name;
        std::function<void()> vorher;
        quint32 commits;
    };
    const Oeffnung faelle[] = {
        // A session was killed before the log's points were counted under its rules: the recount rewrites them.
        {"AfterAKillWithPointsToRewrite",
         [this] {
             TContestKopf k = kopfDb->getRecKopf();
             EntryModel::arbeitsMarke(k, true);
             kopfDb->setRec(k);
             ASSERT_TRUE(kopfDb->Change());
         },
         1},
        // Killed again at once: the recount finds the points, the summary and the mark as they stand.
        {"AfterAKillThatChangedNothing", [this] { m.reset(); }, 0},
        {"AfterAKillWithANewQso",
         [this] {
             speichere(QStringLiteral("DL9NEU"), tagNr(2024, 6, 2), 100, GetParam().baender[0], QStringLiteral("CW"),
                       900);
             m.reset();
         },
         1},
        // The clean close stores the summary and clears the mark; the opening sets the mark again.
        {"AfterACleanClose",
         [this] {
             m->preeingabe();
             schliesse();
             m.reset();
         },
         1},
    };
    for (const Oeffnung& o : faelle) {
        SCOPED_TRACE(o.name);
        o.vorher();
        const quint32 vorher = aenderungsZaehler(datei);
        neuesModell();
        EXPECT_EQ(aenderungsZaehler(datei) - vorher, o.commits);
        TdbContest k(enumContest::eContestKopf, 0);
        ASSERT_TRUE(k.FindeNr(nummer));
        EXPECT_NE(k.iRecContestKopf._InArbeit(), 0);
        const QList<int> punkte = gespeichertePunkte();
        m->preeingabe();
        EXPECT_EQ(gespeichertePunkte(), punkte) << "a full count changes no stored points";
        gleichEinerVollzaehlung(o.name);
    }
    EXPECT_NE(gespeichertePunkte(), zufaellig) << "the first recount rewrote the points";
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Logs, KopfsummeTest, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

} // namespace
