// The entry logic of the contest log window without a window: typing, checking and saving QSOs on a real log,
// with the score compared against a count made by hand from the fixture.
#include "contest/ContestFkt.h"
#include "contest/contlog_fixture.h"
#include "contestlog/AdifImport.h"
#include "contestlog/ContestLogListe.h"
#include "contestlog/EntryModel.h"
#include "contestlog/QSOLoeschen.h"
#include "contestlog_fenster/QSOAendern.h"
#include "contestlog_fenster/QSOLoeschenFragen.h"
#include "core/ToDates.h"
#include "refdata/ToLocator.h"
#include "support/ScopedGlobal.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

#include <QSet>
#include <sqlite3.h>

namespace {

struct FixtureQso
{
    QString call, dok;
    char band;
    QString mode;
};

class EntryModelTest : public ContLogTest
{
protected:
    // The score, the running multiplier count and the multiplier values the entry shows equal what a recount of
    // the log gives.
    void gleichNeuGezaehlt(const char* schritt)
    {
        SCOPED_TRACE(schritt);
        const ScorePanel a = m->ZeigeBandauswertung();
        const int wag = m->stand().wagMulti;
        std::vector<QString> werte;
        for (const TMultiItem& i : m->anzeige().allMulties)
            werte.push_back(i.s.trimmed());
        m->nachLogAenderung();
        m->AktualisiereMultiesUndPunkteImEditor();
        const ScorePanel b = m->ZeigeBandauswertung();
        EXPECT_EQ(a.Q, b.Q);
        EXPECT_EQ(a.M, b.M);
        EXPECT_EQ(a.S, b.S);
        EXPECT_EQ(wag, m->stand().wagMulti);
        std::vector<QString> neu;
        for (const TMultiItem& i : m->anzeige().allMulties)
            neu.push_back(i.s.trimmed());
        EXPECT_EQ(werte, neu);
    }

    void SetUp() override
    {
        ContLogTest::SetUp();
        regeln->mitFortschritt = false;
        regeln->eigLoc = [] { return QStringLiteral("JO31AA"); };
        regeln->callNachschlagen = [](enumCall, const QString&, TContLogAlle::CallDaten&) { return false; };
        regeln->prefixNachschlagen = [](const QString& call, int, TContLogAlle::PrefixWerte& w) {
            // A tiny prefix table: German, Czech and French calls are known, everything else is not.
            static const QList<QPair<QString, QString>> tab{{"DL", "DL"}, {"DK", "DL"}, {"DO", "DL"},
                                                            {"DN", "DL"}, {"OK", "OK"}, {"F", "F"}};
            for (const auto& [pre, dxcc] : tab)
                if (call.startsWith(pre)) {
                    w.dxcc = dxcc;
                    w.wae = dxcc;
                    w.cont = "EU";
                    w.wpx = call.left(3);
                    w.prefix = pre;
                    return true;
                }
            return false;
        };
    }

    // Fills the rules record of contest type typ through the contest definitions.
    void oeffne(char typ, int teilnahmeart = 0)
    {
        kopfDb->neuRecContestKopf.settyp(uint8_t(typ));
        kopfDb->neuRecContestKopf.setTeilnahmeart(uint8_t(teilnahmeart));
        ASSERT_TRUE(kopfDb->Change());
        TContestFkt fkt;
        fkt.umgebung = [] {
            ContestUmgebung u;
            u.eigLoc = "JO31AA";
            u.heute = QDate(2024, 6, 1);
            return u;
        };
        fkt.setzeSprache = [](uint8_t) {};
        fkt.InitContestRec(rec, kopfDb.get(), QChar(typ), false, 1);
        EntryModel::Umgebung u;
        u.rec = &rec;
        u.kopf = kopfDb.get();
        u.kopfZus = zusDb.get();
        u.qso = fenster.get();
        u.regeln = regeln.get();
        u.punkte = punkteFunktion(QStringLiteral("JO31AA"),
                                  std::make_shared<const FesteStationen>(FesteStationen::ausZeilen({})));
        u.uhrUTC = [this] { return uhr; };
        u.leseNaechsteLfdNr = [this] { return naechste; };
        u.schreibeNaechsteLfdNr = [this](int n) { naechste = n; };
        u.band = rec.BandArray[0];
        u.mode = rec.ModeArray[0];
        m = std::make_unique<EntryModel>(u);
        richteEin([](EntryModel::Einrichtung& e) {
            e.zeitauto = true;
            e.sichtbar = {EntryFeld::eRSTr2};
        });
        m->preeingabe();
    }

    // Changes the model's set-up as the window does (the rest of it stays).
    template <class F> void richteEin(F&& aendere)
    {
        EntryModel::Einrichtung e = m->einrichtung();
        aendere(e);
        m->einrichten(e);
    }

    // Types one QSO as the operator does: the call with its typing tick, leaving the call edit, the exchange,
    // Enter in the last edit. Returns whether it was saved.
    bool tippe(const QString& call, const QString& austausch)
    {
        fuelleEin(call, austausch);
        return m->feldExit(EntryFeld::eRSTr2, true);
    }
    // The same up to the exchange typed, without the Enter that saves.
    void fuelleEin(const QString& call, const QString& austausch)
    {
        uhr = uhr.addSecs(60);
        m->timerzeitTimer();
        m->setzeFeld(EntryFeld::eCall, call);
        m->setzeFokus(EntryFeld::eCall);
        m->CallChangePrim();
        m->eCallExit(false);
        m->setzeFokus(EntryFeld::eRSTr2);
        m->setzeFeld(EntryFeld::eRSTr2, austausch);
    }

    TContestRec rec;
    std::unique_ptr<EntryModel> m;
    QDateTime uhr{QDate(2024, 6, 1), QTime(10, 0, 0), Qt::UTC};
    int naechste = 0;
};

TEST_F(EntryModelTest, CallNormalisation)
{
    const QList<QPair<QString, QString>> faelle{
        {"dl1abc p", "dl1abc/p"}, {"DL1ABC/P 1", "DL1ABC/P1"}, {"DL-1ABC", "DL/1ABC"},
        {"DL1ABC#", "DL1ABC/p"},  {"DL#1ABC", "DL#1ABC"},      {"OK1A B C", "OK1A/BC"},
    };
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(EntryModel::normalisiereCall(ein), aus) << ein.toStdString();
}

TEST_F(EntryModelTest, PreparedEntryCarriesSerialsReportsAndExchange)
{
    oeffne('o');
    // Contest 'o' sends the own DOK; without one and with no number field the serial goes in.
    const TContLog& q = m->eintrag();
    EXPECT_EQ(q.lfdNummer(), 1);
    EXPECT_EQ(q.NrAufBand(), 1);
    EXPECT_EQ(q.Bandcode(), uint8_t(rec.BandArray[0].unicode()));
    EXPECT_EQ(m->anzeige().lqsopartner, "QSO-Partner");
    EXPECT_EQ(m->anzeige().imgeinmulti, "contest-multileer");
    m->WechsleMode("CW");
    EXPECT_EQ(TContestFkt::GetRSTs(m->eintrag()).left(3), "599");
    EXPECT_EQ(TContestFkt::GetRSTr(m->eintrag()).left(3), "599");
    m->WechsleMode("SSB");
    EXPECT_EQ(TContestFkt::GetRSTr(m->eintrag()).left(3), "59 ");
}

TEST_F(EntryModelTest, TypingShowsNewMultiplierThenDuplicateAndUnknownPrefix)
{
    oeffne('o');
    ASSERT_TRUE(tippe("DL1AAA", "Z01"));
    EXPECT_EQ(m->ZeigeBandauswertung().Q, 1);
    // The same DOK again is already worked; a new one is new and counted while it is typed.
    uhr = uhr.addSecs(60);
    m->timerzeitTimer();
    m->setzeFeld(EntryFeld::eCall, "DK2BBB");
    m->CallChangePrim();
    m->eCallExit(false);
    m->setzeFeld(EntryFeld::eRSTr2, "Z01");
    m->setzeFokus(EntryFeld::eRSTr2);
    m->feldExit(EntryFeld::eRSTr2, false);
    EXPECT_EQ(m->anzeige().leinmulti, "Multi bereits vorhanden:  Z01");
    EXPECT_EQ(m->anzeige().imgeinmulti, "contest-multigruen");
    const int vorher = m->stand().wagMulti;
    m->setzeFeld(EntryFeld::eRSTr2, "Z02");
    m->feldExit(EntryFeld::eRSTr2, false);
    EXPECT_EQ(m->anzeige().leinmulti, "neuer Multi:  Z02");
    EXPECT_EQ(m->anzeige().imgeinmulti, "contest-multirot");
    EXPECT_EQ(m->stand().wagMulti, vorher + 1);
    // Re-checking the same entry withdraws first: it never counts twice.
    m->feldExit(EntryFeld::eRSTr2, false);
    EXPECT_EQ(m->stand().wagMulti, vorher + 1);
    // Esc discards the entry: the count is the log's again.
    m->btnCleara1Click();
    EXPECT_EQ(m->stand().wagMulti, vorher);
    EXPECT_EQ(m->anzeige().imgeinmulti, "contest-multileer");

    // A call from the log: the rule of contest 'o' marks it ("SCHON GEARBEITET") or refuses it.
    meldungen.aufrufe.clear();
    m->setzeFeld(EntryFeld::eCall, "DL1AAA");
    m->CallChangePrim();
    m->eCallExit(false);
    const bool markiert = m->anzeige().lqsopartner == "SCHON GEARBEITET" && m->anzeige().lqsopartnerRot;
    const bool abgewiesen = m->eintrag().CALL().isEmpty();
    EXPECT_TRUE(markiert || abgewiesen);
    EXPECT_GE(beeps + m->stand().beeps, 1);

    // An unknown prefix warns with the beep in the entry line's notice, not in a box that takes the keys.
    m->btnCleara1Click();
    EXPECT_TRUE(m->anzeige().hinweis.isEmpty());
    meldungen.aufrufe.clear();
    const int beepsVorher = beeps + m->stand().beeps;
    m->setzeFeld(EntryFeld::eCall, "XX9ZZ");
    m->CallChangePrim();
    m->eCallExit(false);
    EXPECT_TRUE(meldungen.aufrufe.empty());
    EXPECT_EQ(m->anzeige().hinweis, "Präfix unbekannt");
    EXPECT_FALSE(m->anzeige().hinweisFehler);
    EXPECT_GT(beeps + m->stand().beeps, beepsVorher);
    // The next step with a known call takes the warning away.
    m->setzeFeld(EntryFeld::eCall, "DL7XYZ");
    m->CallChangePrim();
    m->eCallExit(false);
    EXPECT_TRUE(m->anzeige().hinweis.isEmpty());
}

// Leaving the call edit normalises the call and fills the station: the locator of the call data gives bearing
// and distance from the own locator (checked against a great-circle computation of the square centres).
TEST_F(EntryModelTest, TextOutsideWindows1252IsNamedBeforeTheSave)
{
    oeffne('o');
    richteEin([](EntryModel::Einrichtung& e) {
        e.sichtbar = {EntryFeld::eRSTr2, EntryFeld::eName, EntryFeld::eQTH};
        e.caption[size_t(EntryFeld::eName)] = "Name";
    });
    // What each text is stored as; texts the code page holds raise no notice.
    const struct
    {
        const char* name;
        const char* qth;
        const char* hinweis;
    } faelle[] = {
        {"Müller", "Köln €", ""},
        {"Иван", "", "Name \u201EИван\u201C wird als \u201E????\u201C gespeichert"},
        {"Łukasz", "Kraków 😀",
         "Name \u201EŁukasz\u201C wird als \u201E?ukasz\u201C gespeichert; QTH \u201EKraków 😀\u201C wird als "
         "\u201EKraków ?\u201C gespeichert"},
    };
    for (const auto& f : faelle) {
        m->setzeFeld(EntryFeld::eName, QString::fromUtf8(f.name));
        m->setzeFeld(EntryFeld::eQTH, QString::fromUtf8(f.qth));
        const QString h = m->textHinweisCp1252();
        if (!*f.hinweis)
            EXPECT_TRUE(h.isEmpty()) << h.toStdString();
        else
            EXPECT_TRUE(h.contains(QString::fromUtf8(f.hinweis))) << h.toStdString();
    }

    // The Enter that would save shows the notice and keeps the entry (its name edit shows what is stored); the
    // next Enter saves what it said.
    richteEin([](EntryModel::Einrichtung& e) { e.sichtbar = {EntryFeld::eRSTr2, EntryFeld::eName}; });
    m->setzeFeld(EntryFeld::eName, QString());
    m->setzeFeld(EntryFeld::eQTH, QString());
    uhr = uhr.addSecs(60);
    m->timerzeitTimer();
    m->setzeFeld(EntryFeld::eCall, QStringLiteral("DL1AAA"));
    m->eCallExit(false);
    m->setzeFeld(EntryFeld::eName, QStringLiteral("Иван"));
    m->setzeFeld(EntryFeld::eRSTr2, QStringLiteral("Z01"));
    EXPECT_FALSE(m->feldExit(EntryFeld::eRSTr2, true));
    EXPECT_TRUE(m->anzeige().hinweis.contains(QStringLiteral("\u201E????\u201C")))
        << m->anzeige().hinweis.toStdString();
    EXPECT_EQ(m->felder().eName, QStringLiteral("????"));
    QList<TContLog> qsos;
    ASSERT_TRUE(ladeLogQSOs(nummer, QString(), qsos));
    EXPECT_TRUE(qsos.isEmpty());
    EXPECT_TRUE(m->feldExit(EntryFeld::eRSTr2, true));
    ASSERT_TRUE(ladeLogQSOs(nummer, QString(), qsos));
    ASSERT_EQ(qsos.size(), 1);
    EXPECT_EQ(qsos[0].NameQTH(), QStringLiteral("????;"));
    // Named when the call edit is left: the Enter of the last edit then saves at once. A text the code page holds
    // saves at the first Enter as well.
    m->setzeFeld(EntryFeld::eName, QStringLiteral("Łukasz"));
    EXPECT_TRUE(tippe("DK2BBB", "Z02"));
    m->setzeFeld(EntryFeld::eName, QStringLiteral("Jörg"));
    EXPECT_TRUE(tippe("DK3CCC", "Z03"));
    EXPECT_TRUE(m->anzeige().hinweis.isEmpty()) << m->anzeige().hinweis.toStdString();
}

TEST_F(EntryModelTest, CallExitNormalisesAndShowsBearingAndDistance)
{
    ToLocator locator;
    ScopedGlobal<ToLocator*> mitLocator(oLocator, &locator);
    regeln->callNachschlagen = [](enumCall, const QString& call, TContLogAlle::CallDaten& d) {
        if (call != "DL1ABC") return false;
        d.loc = "JO62QM";
        return true;
    };
    oeffne('o');
    m->setzeFeld(EntryFeld::eCall, "DL1ABC P"); // the call edit shows upper case only
    m->CallChangePrim();
    m->eCallExit(false);
    EXPECT_EQ(m->eintrag().CALL(), "DL1ABC/P");
    // Centres: JO31AA 6.0417 E 51.0208 N, JO62QM 13.375 E 52.5208 N.
    const double g = M_PI / 180, la1 = 51.0 + 1.25 / 60, lo1 = 6.0 + 2.5 / 60, la2 = 52.5 + 1.25 / 60, lo2 = 13.375;
    const double d = std::acos(std::sin(la1 * g) * std::sin(la2 * g) +
                               std::cos(la1 * g) * std::cos(la2 * g) * std::cos((lo2 - lo1) * g));
    const double km = d * 6371.0;
    double beam = std::atan2(std::sin((lo2 - lo1) * g) * std::cos(la2 * g),
                             std::cos(la1 * g) * std::sin(la2 * g) -
                                 std::sin(la1 * g) * std::cos(la2 * g) * std::cos((lo2 - lo1) * g)) /
                  g;
    if (beam < 0) beam += 360;
    ASSERT_TRUE(m->anzeige().lqrb.endsWith(" km")) << m->anzeige().lqrb.toStdString();
    ASSERT_TRUE(m->anzeige().lbeam.endsWith(" °")) << m->anzeige().lbeam.toStdString();
    EXPECT_NEAR(m->anzeige().lqrb.chopped(3).trimmed().toDouble(), km, 3.0);
    EXPECT_NEAR(m->anzeige().lbeam.chopped(2).trimmed().toDouble(), beam, 0.5);
    // A call without data shows neither; the next entry starts without them.
    m->btnCleara1Click();
    EXPECT_TRUE(m->anzeige().lqrb.isEmpty());
    m->setzeFeld(EntryFeld::eCall, "DK2XYZ");
    m->CallChangePrim();
    m->eCallExit(false);
    EXPECT_TRUE(m->anzeige().lbeam.isEmpty());
}

// Leaving the frequency edit: kHz become MHz, a frequency of another band switches the band, one outside every
// band becomes the current band's default frequency; a comma is read as the decimal point.
TEST_F(EntryModelTest, FrequencyExitNormalisesAndSwitchesTheBand)
{
    oeffne('o');
    const QChar b80 = oBaender->Freq2Code(3.55), b20 = oBaender->Freq2Code(14.025);
    ASSERT_NE(b80, b20);
    m->WechsleBand(b80);
    struct Fall
    {
        QString eingabe;
        double mhz;
        QChar band;
    };
    const QList<Fall> faelle{
        {"3,55", 3.55, b80},
        {"3.57", 3.57, b80},
        {"14025", 14.025, b20},                          // kHz of another band: that band becomes current
        {"999", oBaender->Code2Freq(b20, QChar()), b20}, // no band: the current band's default frequency
    };
    for (const Fall& f : faelle) {
        m->setzeFeld(EntryFeld::eFreq, f.eingabe);
        m->feldExit(EntryFeld::eFreq, false);
        EXPECT_NEAR(m->eintrag().freq(), f.mhz, 0.0005) << f.eingabe.toStdString();
        EXPECT_EQ(m->stand().aktBand, f.band) << f.eingabe.toStdString();
        EXPECT_EQ(m->eintrag().Bandcode(), uint8_t(f.band.unicode())) << f.eingabe.toStdString();
    }
}

// Hand count of contest 'o': one point per QSO, multipliers once for the whole contest: the distinct DOKs of
// the Z district (no other DOK counts as a DOK) plus the distinct district letters of the other DOKs (Z is no
// district multiplier): Z00..Z12 give 13 DOKs, A..G 7 districts, 20 in all; score = points x multipliers.
TEST_F(EntryModelTest, FiftyQsosOfContestO)
{
    oeffne('o');
    QSet<QString> doks;
    QString letzter;
    for (int i = 0; i < 50; ++i) {
        const QString call = QStringLiteral("DL%1A%2").arg(i % 10).arg(QChar(u'A' + i % 26)) + QChar(u'A' + i / 26);
        const QString dok =
            QStringLiteral("%1%2").arg(QChar(i % 3 == 0 ? u'Z' : u'A' + i % 7)).arg(i % 13, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(tippe(call, dok)) << call.toStdString();
        doks.insert(dok.startsWith('Z') ? dok : dok.left(1));
        letzter = call;
    }
    const long long M = doks.size();
    EXPECT_EQ(M, 20);
    EXPECT_EQ(m->stand().wagQSO, 51); // the number of the next QSO
    ScorePanel p = m->ZeigeBandauswertung();
    EXPECT_EQ(p.Q, 50);
    EXPECT_EQ(p.P, 50);
    EXPECT_EQ(p.M, M);
    EXPECT_EQ(p.S, 50 * M);
    EXPECT_EQ(p.ltotalqso, "50 QSO");
    EXPECT_EQ(p.ltotalmulti, QString::number(M) + " Multi x");
    EXPECT_EQ(p.ltotalpunkte, "50 Punkte =");
    EXPECT_EQ(p.ltotal, QString::number(50 * M) + " Pkt.");
    // The stored log: every QSO durable with its points and serial; a fresh count gives the same score.
    TdbContest frisch(enumContest::eContestQSO, nummer);
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM %1")
                      .arg(contestdb::tabellenName(enumContest::eContestQSO, nummer)))[0],
              "50");
    ASSERT_TRUE(frisch.FindeCall(letzter));
    EXPECT_EQ(frisch.neuRecContestQSO.Pkt(), 1);
    EXPECT_EQ(frisch.neuRecContestQSO.lfdNummer(), 50);
    m->nachLogAenderung(); // every count made again from the log
    EXPECT_EQ(m->ZeigeBandauswertung().S, 50 * M);
    // The header summary gives the outputs the same score through the same function.
    zusDb->Clear();
    zusDb->neuRecContestKopfZus.setNummer(nummer);
    ASSERT_TRUE(zusDb->Add());
    m->BerechneAlleMultiesUndAnzQSO();
    TdbContest zus(enumContest::eContestKopfZus, 0);
    ASSERT_TRUE(zus.FindeNr(nummer));
    ASSERT_TRUE(kopfDb->getRecKopf().NutzeZus());
    EXPECT_EQ(zus.neuRecContestKopfZus.datzusQSO(1) + zus.neuRecContestKopfZus.datzusQSO(2), 50);
    EXPECT_EQ(logErgebnis(rec, kopfDb->getRecKopf(), zus.neuRecContestKopfZus), 50 * M);
}

// While a run holds the log, the entry's search for a worked multiplier answers from what it found before only
// as long as nothing was written: a QSO the run saves, and one written past the entry, are seen at once.
TEST_F(EntryModelTest, WhileARunHoldsTheLogEveryWriteIsSeenByTheMultiplierSearch)
{
    oeffne('o');
    contestdienste::ContestTransaktion tx;
    std::optional<AdifLauf> lauf(std::in_place, *m);
    auto pruefe = [&](const QString& call, const QString& dok) {
        m->setzeFeld(EntryFeld::eCall, call);
        m->setzeFokus(EntryFeld::eCall);
        m->CallChangePrim();
        m->eCallExit(false);
        m->setzeFeld(EntryFeld::eRSTr2, dok);
        m->setzeFokus(EntryFeld::eRSTr2);
        m->feldExit(EntryFeld::eRSTr2, false);
        m->feldExit(EntryFeld::eRSTr2, false);
        return m->anzeige().leinmulti;
    };
    EXPECT_EQ(pruefe("DK2BBB", "Z05"), "neuer Multi:  Z05");
    EXPECT_EQ(m->stand().NeuMulties[4].trimmed(), "Z05");
    // Written past the entry, in the run's transaction.
    log->Clear();
    log->neuRecContestQSO.setCALL("DL7XYZ");
    log->neuRecContestQSO.setDatum(tagNr(2024, 6, 1));
    log->neuRecContestQSO.setZeit(3600);
    log->neuRecContestQSO.setBandcode(uint8_t(rec.BandArray[0].unicode()));
    log->neuRecContestQSO.setMode(rec.ModeArray[0]);
    log->neuRecContestQSO.setDOK1("Z05");
    ASSERT_TRUE(log->Add());
    // Found in the log (the multiplier list of the entry learns of it only with the next count).
    EXPECT_NE(pruefe("DK2BBB", "Z05"), "neuer Multi:  Z05");
    EXPECT_TRUE(m->stand().NeuMulties[4].isEmpty());
    m->btnCleara1Click();
    // Saved by the run itself.
    EXPECT_EQ(pruefe("DK3CCC", "Z06"), "neuer Multi:  Z06");
    ASSERT_TRUE(m->speichern(true));
    EXPECT_EQ(pruefe("DK4DDD", "Z06"), "Multi bereits vorhanden:  Z06");
    lauf.reset();
    EXPECT_EQ(pruefe("DK4DDD", "Z06"), "Multi bereits vorhanden:  Z06");
    EXPECT_EQ(pruefe("DK4DDD", "Z07"), "neuer Multi:  Z07");
    ASSERT_TRUE(tx.commit());
}

// While a run holds the log (the ADIF import), a step of the entry asked again sees every change it reads: an
// edit, a field of the entry changed past it, the marks taken off, a notice it gave, a log written meanwhile.
TEST_F(EntryModelTest, WhileARunHoldsTheLogARepeatedStepStillSeesEveryChange)
{
    oeffne('o');
    richteEin([](EntryModel::Einrichtung& e) {
        e.zeitauto = false;
        e.sichtbar = {EntryFeld::eRSTr2, EntryFeld::eZeit};
    });
    contestdienste::ContestTransaktion tx;
    std::optional<AdifLauf> lauf(std::in_place, *m);
    auto fuelle = [&](const QString& call, const QString& dok) {
        m->setzeFeld(EntryFeld::eCall, call);
        m->setzeFeld(EntryFeld::eDatum, QStringLiteral("01.06.2024"));
        m->setzeFeld(EntryFeld::eZeit, QStringLiteral("10:00"));
        m->setzeFokus(EntryFeld::eCall);
        m->CallChangePrim();
        m->eCallExit(false);
        m->setzeFeld(EntryFeld::eRSTr2, dok);
        m->setzeFokus(EntryFeld::eRSTr2);
    };
    auto marke = [&](const QString& wert) {
        for (int i = 1; i <= TMultiesArray::Werte && !m->stand().Multies.at(4, i).s.isEmpty(); ++i)
            if (m->stand().Multies.at(4, i).s.trimmed() == wert) return int(m->stand().Multies.at(4, i).si);
        return -1;
    };
    fuelle(QStringLiteral("DK2BBB"), QStringLiteral("Z05"));
    m->EditorInQSO();
    m->CheckMulti();
    ASSERT_TRUE(m->QSOok());
    ASSERT_TRUE(m->speichern(true));

    fuelle(QStringLiteral("DK3CCC"), QStringLiteral("Z05"));
    m->EditorInQSO();
    m->CheckMulti();
    EXPECT_EQ(m->anzeige().leinmulti, "Multi bereits vorhanden:  Z05");
    EXPECT_EQ(marke(QStringLiteral("Z05")), 2);
    // The marks taken off: the check sets them again.
    m->NeueMultiesZuruecknehmen();
    EXPECT_EQ(marke(QStringLiteral("Z05")), 0);
    m->CheckMulti();
    EXPECT_EQ(marke(QStringLiteral("Z05")), 2);
    // A field of the entry changed past the edits: taking the edits in writes it again.
    m->eintrag().setDOK1(QStringLiteral("Z77"));
    m->EditorInQSO();
    EXPECT_EQ(m->eintrag().DOK1(), "Z05");
    // The prefix values changed past them: they are found again.
    m->eintrag().setDXCC(QStringLiteral("XX"));
    m->CallChangePrim();
    EXPECT_EQ(m->eintrag().DXCC(), "DL");
    // An edit changed: a new multiplier, then the worked one again with the new one taken back.
    m->setzeFeld(EntryFeld::eRSTr2, QStringLiteral("Z06"));
    m->EditorInQSO();
    m->CheckMulti();
    EXPECT_EQ(m->eintrag().DOK1(), "Z06");
    EXPECT_EQ(m->anzeige().leinmulti, "neuer Multi:  Z06");
    EXPECT_EQ(m->stand().NeuMulties[4].trimmed(), "Z06");
    m->setzeFeld(EntryFeld::eRSTr2, QStringLiteral("Z05"));
    m->EditorInQSO();
    m->CheckMulti();
    EXPECT_EQ(m->anzeige().leinmulti, "Multi bereits vorhanden:  Z05");
    EXPECT_TRUE(m->stand().NeuMulties[4].isEmpty());
    EXPECT_EQ(marke(QStringLiteral("Z06")), -1);
    // A notice the step gave is given again each time it is asked.
    m->setzeFeld(EntryFeld::eZeit, QStringLiteral("25:99"));
    m->EditorInQSO();
    const QString hinweis = m->anzeige().hinweis;
    EXPECT_TRUE(hinweis.contains("25:99")) << hinweis.toStdString();
    m->melde(QString());
    m->EditorInQSO();
    EXPECT_EQ(m->anzeige().hinweis, hinweis);
    EXPECT_FALSE(m->QSOok());
    // An entry the check accepted, changed past it, is checked again.
    m->setzeFeld(EntryFeld::eZeit, QStringLiteral("10:01"));
    m->EditorInQSO();
    ASSERT_TRUE(m->QSOok());
    m->eintrag().setZeit(BadTime);
    EXPECT_FALSE(m->QSOok());
    m->EditorInQSO();
    ASSERT_TRUE(m->QSOok());
    // A QSO with the DOK written past the entry: the multiplier search finds it in the log.
    log->Clear();
    log->neuRecContestQSO.setCALL("DL9ZZZ");
    log->neuRecContestQSO.setDatum(m->eintrag().Datum());
    log->neuRecContestQSO.setZeit(3600);
    log->neuRecContestQSO.setBandcode(uint8_t(rec.BandArray[0].unicode()));
    log->neuRecContestQSO.setMode(rec.ModeArray[0]);
    log->neuRecContestQSO.setDOK1("Z08");
    ASSERT_TRUE(log->Add());
    m->setzeFeld(EntryFeld::eRSTr2, QStringLiteral("Z08"));
    m->EditorInQSO();
    m->CheckMulti();
    EXPECT_NE(m->anzeige().leinmulti, "neuer Multi:  Z08");
    EXPECT_TRUE(m->stand().NeuMulties[4].isEmpty());
    lauf.reset();
    ASSERT_TRUE(tx.commit());
}

// Contest 'N': a locator multiplier, but the score is the points alone (1, /P 2, /MM 3).
// After each save the counts the entry carries on with (the tentative multipliers taken over, no recount when
// they are what a recount gives) equal a recount of the log: a new DOK, a worked one, a district, an exchange
// changed after its check and saved with F12, a duplicate with another DOK, a DOK that is no multiplier.
TEST_F(EntryModelTest, CountsAfterEachSaveEqualARecount)
{
    oeffne('o');
    ASSERT_TRUE(tippe("DL1AAA", "Z01"));
    gleichNeuGezaehlt("new DOK");
    ASSERT_TRUE(tippe("DL2BBB", "Z01"));
    gleichNeuGezaehlt("worked DOK");
    ASSERT_TRUE(tippe("DL3CCC", "B05"));
    gleichNeuGezaehlt("new district");
    ASSERT_TRUE(tippe("DL4DDD", "B07"));
    gleichNeuGezaehlt("worked district");
    // Checked with the new Z02, changed to the worked Z01 and saved with F12 without leaving the edit.
    uhr = uhr.addSecs(60);
    m->timerzeitTimer();
    m->setzeFeld(EntryFeld::eCall, "DL5EEE");
    m->CallChangePrim();
    m->eCallExit(false);
    m->setzeFeld(EntryFeld::eRSTr2, "Z02");
    m->feldExit(EntryFeld::eRSTr2, false);
    m->setzeFeld(EntryFeld::eRSTr2, "Z01");
    ASSERT_TRUE(m->speichernF12());
    gleichNeuGezaehlt("exchange changed after its check");
    EXPECT_EQ(m->ZeigeBandauswertung().M, 2);
    tippe("DL1AAA", "Z09");
    gleichNeuGezaehlt("duplicate with another DOK");
    ASSERT_TRUE(tippe("DL6FFF", "NM"));
    gleichNeuGezaehlt("no DOK");
}

// The entry line's captions name the current band and its counts follow every band change and every save: each
// step shows the texts of that moment, also where they are as long as the ones before (80m after 40m, 9 after 8).
TEST_F(EntryModelTest, CaptionsAndCountsOfTheEntryLineFollowEachBandAndSave)
{
    oeffne('o');
    const QChar b80 = oBaender->Freq2Code(3.55), b40 = oBaender->Freq2Code(7.05);
    const auto zeigt = [&](const QString& wo) {
        const EntryAnzeige& a = m->anzeige();
        const QString bn = oBaender->Code2BandName(m->stand().aktBand, false);
        EXPECT_EQ(a.lePunkte_, QStringLiteral("Punkte ") + bn) << wo.toStdString();
        EXPECT_EQ(a.leqso_, QStringLiteral("QSO ") + bn) << wo.toStdString();
        EXPECT_TRUE(a.lemulti_.startsWith(QStringLiteral("Multi "))) << wo.toStdString();
        EXPECT_EQ(a.lPunkte_, QString::number(m->stand().wagPunkte)) << wo.toStdString();
        EXPECT_EQ(a.lmulti_, QString::number(m->stand().wagMulti)) << wo.toStdString();
        EXPECT_EQ(a.lqso_, QString::number(m->stand().wagQSOBand)) << wo.toStdString();
        EXPECT_EQ(a.lNummer, QString::number(m->eintrag().lfdNummer())) << wo.toStdString();
    };
    struct Schritt
    {
        QChar band;
        const char *call, *dok;
    };
    const std::vector<Schritt> schritte{
        {b80, "DL1AAA", "Z01"}, {b40, "DL2BBB", "Z02"}, {b80, "DL3CCC", "Z03"}, {b40, "DL4DDD", "Z02"},
        {b80, "DL5EEE", "A05"}, {b80, "DL6FFF", "B06"}, {b40, "DL7GGG", "C07"}, {b40, "DL8HHH", "D08"},
        {b80, "DL9III", "E09"}, {b80, "DL0JJJ", "F10"}, {b40, "DM1KKK", "G11"},
    };
    for (const Schritt& s : schritte) {
        m->WechsleBand(s.band);
        ASSERT_EQ(m->stand().aktBand, s.band);
        zeigt(QStringLiteral("band ") + s.band);
        fuelleEin(s.call, s.dok);
        zeigt(QStringLiteral("checked ") + s.call);
        ASSERT_TRUE(m->feldExit(EntryFeld::eRSTr2, true)) << s.call;
        zeigt(QStringLiteral("saved ") + s.call);
    }
    EXPECT_EQ(m->anzeige().lqso_, QStringLiteral("5")); // the QSOs of 40 m, the band the last one was saved on
}

// A German station in a contest where DXCC counts: 'V' counts DXCC without the own country, 'u' counts "DL" as
// well. The call is typed key by key (each key checks it), the exchange is checked twice before the save: the
// entry's count is the log's count plus this QSO's multipliers, whatever ran in between, and after the save it is
// what a count of the whole log gives. By hand: 'V' gives the DOK A01 only ("DL" is no multiplier there), 'u' gives
// "DL" and the district A; the Czech station that follows brings the DXCC "OK" in both.
TEST_F(EntryModelTest, AGermanStationCountsOnceWhereDxccIsAMultiplier)
{
    struct Fall
    {
        char typ;
        bool dlZaehlt; // the contest counts "DL" as a DXCC multiplier
        int multiNachDl;
    };
    for (const Fall f : {Fall{'V', false, 1}, Fall{'u', true, 2}}) {
        SCOPED_TRACE(f.typ);
        oeffne(f.typ);
        ASSERT_TRUE(rec.MultiSet.test(2));
        ASSERT_EQ(rec.MultiSet.test(3), f.dlZaehlt);
        const int leer = m->stand().wagMulti;
        EXPECT_EQ(leer, 0);
        uhr = uhr.addSecs(60);
        m->timerzeitTimer();
        m->setzeFokus(EntryFeld::eCall);
        const QString call = QStringLiteral("DL1AAA");
        for (int n = 1; n <= call.size(); ++n) {
            m->setzeFeld(EntryFeld::eCall, call.left(n));
            m->CallChangePrim();
            // Whatever the prefix typed so far, the entry adds at most the one DXCC it now shows.
            EXPECT_LE(m->stand().wagMulti, leer + 1) << call.left(n).toStdString();
        }
        m->eCallExit(false);
        EXPECT_EQ(m->eintrag().DXCC(), "DL");
        EXPECT_EQ(m->stand().wagMulti, leer + (f.dlZaehlt ? 1 : 0));
        m->setzeFokus(EntryFeld::eRSTr2);
        m->setzeFeld(EntryFeld::eRSTr2, "A01");
        m->feldExit(EntryFeld::eRSTr2, false);
        const int geprueft = m->stand().wagMulti;
        EXPECT_EQ(geprueft, leer + f.multiNachDl);
        m->feldExit(EntryFeld::eRSTr2, false);
        EXPECT_EQ(m->stand().wagMulti, geprueft);
        ASSERT_TRUE(m->feldExit(EntryFeld::eRSTr2, true)) << m->anzeige().hinweis.toStdString();
        EXPECT_EQ(m->ZeigeBandauswertung().M, f.multiNachDl);
        EXPECT_EQ(m->stand().wagMulti, f.multiNachDl);
        gleichNeuGezaehlt("first German station");
        EXPECT_EQ(m->ZeigeBandauswertung().M, f.multiNachDl);

        // A second German station with a worked DOK brings nothing, checked as often as it is.
        fuelleEin("DK2BBB", "A01");
        m->feldExit(EntryFeld::eRSTr2, false);
        m->feldExit(EntryFeld::eRSTr2, false);
        EXPECT_EQ(m->stand().wagMulti, f.multiNachDl);
        ASSERT_TRUE(m->feldExit(EntryFeld::eRSTr2, true)) << m->anzeige().hinweis.toStdString();
        gleichNeuGezaehlt("second German station");
        EXPECT_EQ(m->ZeigeBandauswertung().M, f.multiNachDl);

        // A foreign station: its DXCC counts in both contests.
        fuelleEin("OK1CCC", "");
        m->feldExit(EntryFeld::eRSTr2, false);
        EXPECT_EQ(m->anzeige().leinmulti, "neuer Multi:  OK");
        ASSERT_TRUE(m->feldExit(EntryFeld::eRSTr2, true)) << m->anzeige().hinweis.toStdString();
        gleichNeuGezaehlt("foreign station");
        EXPECT_EQ(m->ZeigeBandauswertung().M, f.multiNachDl + 1);
        m.reset();
        ASSERT_TRUE(ausfuehren("DELETE FROM " + contestdb::tabellenName(enumContest::eContestQSO, nummer)));
    }
}

// A save writes its row once, with the points and the stored form of the exchange numbers in it.
TEST_F(EntryModelTest, ASaveWritesItsRowOnce)
{
    oeffne('u');
    ASSERT_TRUE(tippe("DO1AAA", "A01"));
    const sqlite3_int64 vorher = sqlite3_total_changes64(db());
    ASSERT_TRUE(tippe("DN2BBB", "B02"));
    EXPECT_EQ(sqlite3_total_changes64(db()) - vorher, 1);
    TdbContest frisch(enumContest::eContestQSO, nummer);
    ASSERT_TRUE(frisch.FindeCall("DN2BBB"));
    EXPECT_EQ(frisch.neuRecContestQSO.Pkt(), 2);
    EXPECT_EQ(frisch.neuRecContestQSO.lfdNummer(), 2);
    EXPECT_EQ(m->ZeigeBandauswertung().P, 4);
}

// The next numbers are searched once and carried on by the saves: on each band and after a band change they are
// those of the log.
TEST_F(EntryModelTest, NumbersCarriedOnBySavesAreTheLogs)
{
    oeffne('u');
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(tippe(QStringLiteral("OK1B%1").arg(QChar(u'A' + i)), ""));
    m->WechsleBand(rec.BandArray[1]);
    ASSERT_TRUE(tippe("OK2BAA", ""));
    EXPECT_EQ(m->eintrag().lfdNummer(), 5);
    EXPECT_EQ(m->eintrag().NrAufBand(), 2);
    m->WechsleBand(rec.BandArray[0]);
    EXPECT_EQ(m->eintrag().NrAufBand(), 4);
    ASSERT_TRUE(tippe("OK3BAA", ""));
    EXPECT_EQ(m->eintrag().lfdNummer(), 6);
    EXPECT_EQ(m->eintrag().NrAufBand(), 5);
    // Another copy of the program saves into the same log: its numbers are taken when this one saves.
    speichere("OK9ZZZ", 1, 1, char(rec.BandArray[0].unicode()), rec.ModeArray[0], 9, 9, 9);
    ASSERT_TRUE(tippe("OK4BAA", ""));
    TdbContest frisch(enumContest::eContestQSO, nummer);
    ASSERT_TRUE(frisch.FindeCall("OK4BAA"));
    EXPECT_EQ(frisch.neuRecContestQSO.lfdNummer(), 10);
    EXPECT_EQ(frisch.neuRecContestQSO.NrAufBand(), 10);
    EXPECT_EQ(m->eintrag().lfdNummer(), 11);
}

TEST_F(EntryModelTest, FiftyQsosOfContestN)
{
    oeffne('N');
    long long P = 0;
    QSet<QString> felder;
    for (int i = 0; i < 50; ++i) {
        QString call = QStringLiteral("OK%1B%2").arg(i % 10).arg(QChar(u'A' + i % 26)) + QChar(u'A' + i / 26);
        if (i % 5 == 1) call += "/P";
        if (i % 7 == 2) call += "/MM";
        const QString loc = QStringLiteral("JO%1%2A").arg(60 + i % 9).arg(QChar(u'A' + i % 4));
        ASSERT_TRUE(tippe(call, loc)) << call.toStdString();
        P += call.endsWith("/MM") ? 3 : call.endsWith("/P") ? 2 : 1;
        felder.insert(loc.left(4));
    }
    const ScorePanel p = m->ZeigeBandauswertung();
    EXPECT_EQ(p.Q, 50);
    EXPECT_EQ(p.P, P);
    EXPECT_EQ(p.M, felder.size());
    EXPECT_EQ(p.S, P);
}

// Contest 'u': two bands, multipliers per band (DXCC with DL, and the district of a German station's DOK);
// DO and DN calls 2 points. By hand: per band DXCCs DL, OK, F and districts A, B, E: 12 in all.
TEST_F(EntryModelTest, FiftyQsosOfContestUOnTwoBands)
{
    oeffne('u');
    ASSERT_FALSE(rec.BandArray[1].isNull());
    long long P = 0;
    QHash<QChar, QSet<QString>> multis;
    const QStringList vor{"DL", "DO", "OK", "F", "DN"};
    for (int i = 0; i < 50; ++i) {
        if (i == 25) m->WechsleBand(rec.BandArray[1]);
        const QString pre = vor[i % 5];
        const QString call = pre + QStringLiteral("%1C%2").arg(i % 10).arg(QChar(u'A' + i % 26)) + QChar(u'A' + i / 26);
        const bool dl = pre.startsWith('D');
        const QString dok =
            dl ? QStringLiteral("%1%2").arg(QChar(u'A' + i % 5)).arg(i % 11, 2, 10, QLatin1Char('0')) : QString();
        ASSERT_TRUE(tippe(call, dok)) << call.toStdString();
        P += (pre == "DO" || pre == "DN") ? 2 : 1;
        multis[m->stand().aktBand].insert(dl ? "DL" : pre);
        if (dl) multis[m->stand().aktBand].insert("Distrikt " + dok.left(1));
    }
    long long M = 0;
    for (const auto& s : multis)
        M += s.size();
    EXPECT_EQ(M, 12);
    const ScorePanel p = m->ZeigeBandauswertung();
    EXPECT_EQ(p.Q, 50);
    EXPECT_EQ(p.P, P);
    EXPECT_EQ(p.M, M);
    EXPECT_EQ(p.S, P * M);
    ASSERT_EQ(p.zeilen.size(), 2u);
    EXPECT_EQ(p.zeilen[0].qso, 25);
    EXPECT_TRUE(p.zeilen[1].aktuell);
}

TEST_F(EntryModelTest, SaveRetriesLaterAndAFailedAddKeepsTheEntry)
{
    oeffne('o');
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    // While the lock table holds a row every add fails.
    ASSERT_TRUE(ausfuehren("CREATE TABLE sperre(x)"));
    ASSERT_TRUE(ausfuehren(QStringLiteral("CREATE TRIGGER z BEFORE INSERT ON %1 WHEN (SELECT count(*) FROM sperre) > 0 "
                                          "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")
                               .arg(tab)));
    ASSERT_TRUE(tippe("DL1AAA", "B01"));
    // The same second taken: the QSO goes in with the first free time after it.
    ASSERT_TRUE(
        ausfuehren(QStringLiteral("CREATE TRIGGER y BEFORE INSERT ON %1 WHEN NEW.Call = 'DL3CCC' AND NEW.Zeit < 36123 "
                                  "BEGIN SELECT RAISE(ABORT, 'belegt'); END")
                       .arg(tab)));
    ASSERT_TRUE(tippe("DL3CCC", "B02"));
    ASSERT_EQ(sql(QStringLiteral("SELECT Zeit FROM %1 WHERE Call = 'DL3CCC'").arg(tab)), QStringList{"36123"});
    ASSERT_TRUE(ausfuehren("INSERT INTO sperre VALUES(1)"));
    meldungen.aufrufe.clear();
    fehler.clear();
    const int zeitGetippt = (uhr.addSecs(60).time().msecsSinceStartOfDay() / 1000);
    EXPECT_FALSE(tippe("DL2BBB", "C01"));
    // The error is shown once, in the entry line with its reason, the entry is kept as typed, nothing else is
    // written and the totals stay.
    EXPECT_TRUE(meldungen.aufrufe.empty());
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join('|').toStdString();
    EXPECT_TRUE(m->anzeige().hinweisFehler);
    EXPECT_TRUE(m->anzeige().hinweis.contains("DL2BBB")) << m->anzeige().hinweis.toStdString();
    EXPECT_TRUE(m->anzeige().hinweis.contains("gesperrt")) << m->anzeige().hinweis.toStdString();
    EXPECT_EQ(m->anzeige().fokusZiel, EntryFeld::eRSTr2);
    EXPECT_EQ(m->eintrag().CALL(), "DL2BBB");
    EXPECT_EQ(m->eintrag().Zeit(), zeitGetippt);
    EXPECT_EQ(m->ZeigeBandauswertung().Q, 2);
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM %1").arg(tab))[0], "2");
    TdbContest frisch(enumContest::eContestQSO, nummer);
    ASSERT_TRUE(frisch.FindeCall("DL1AAA"));
    EXPECT_EQ(frisch.neuRecContestQSO.Pkt(), 1);
    // Once the table takes QSOs again the kept entry saves.
    ASSERT_TRUE(ausfuehren("DELETE FROM sperre"));
    EXPECT_TRUE(m->feldExit(EntryFeld::eRSTr2, true));
    EXPECT_EQ(m->ZeigeBandauswertung().Q, 3);
}

// The QSO, its points and the counts after it are committed as one: when the commit fails nothing of the QSO
// is in the log, the entry stays as typed, the score is the log's own, and the next Enter saves it.
TEST_F(EntryModelTest, FailedCommitKeepsEntryLogAndScore)
{
    oeffne('o');
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    ASSERT_TRUE(tippe("DL1AAA", "Z01"));
    static bool sperren = false;
    sqlite3_commit_hook(
        db(), [](void*) { return sperren ? 1 : 0; }, nullptr);
    sperren = true;
    meldungen.aufrufe.clear();
    EXPECT_FALSE(tippe("DL2BBB", "Z02"));
    sperren = false;
    EXPECT_TRUE(meldungen.aufrufe.empty());
    EXPECT_TRUE(m->anzeige().hinweisFehler);
    EXPECT_TRUE(m->anzeige().hinweis.contains("DL2BBB")) << m->anzeige().hinweis.toStdString();
    EXPECT_EQ(sql(QStringLiteral("SELECT Call FROM %1").arg(tab)), QStringList{"DL1AAA"});
    EXPECT_EQ(m->felder().eCall, "DL2BBB");
    EXPECT_EQ(m->felder().eRSTr[2].trimmed(), "Z02");
    EXPECT_EQ(m->eintrag().lfdNummer(), 2);
    const ScorePanel p = m->ZeigeBandauswertung();
    EXPECT_EQ(p.Q, 1);
    EXPECT_EQ(p.M, 1);
    EXPECT_TRUE(m->feldExit(EntryFeld::eRSTr2, true));
    sqlite3_commit_hook(db(), nullptr, nullptr);
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM %1").arg(tab))[0], "2");
    const ScorePanel n = m->ZeigeBandauswertung();
    EXPECT_EQ(n.Q, 2);
    EXPECT_EQ(n.M, 2);
}

// F12 saves only an entry the checks accept; a recount after an edit of the log gives the log's own score.
TEST_F(EntryModelTest, F12SavesOnlyAcceptedEntriesAndRecountIsNotInflated)
{
    oeffne('o');
    ASSERT_TRUE(tippe("DL1AAA", "Z01"));
    m->setzeFeld(EntryFeld::eCall, "D"); // too short for a call
    EXPECT_FALSE(m->speichernF12());
    EXPECT_EQ(m->ZeigeBandauswertung().Q, 1);
    // A tentative new multiplier of the entry is dropped by the recount.
    m->setzeFeld(EntryFeld::eCall, "DL2BBB");
    m->setzeFeld(EntryFeld::eRSTr2, "Z02");
    m->feldExit(EntryFeld::eRSTr2, false);
    EXPECT_EQ(m->ZeigeBandauswertung().M, 2);
    m->nachLogAenderung();
    const ScorePanel p = m->ZeigeBandauswertung();
    EXPECT_EQ(p.M, 1);
    EXPECT_EQ(p.S, 1);
}

TEST_F(EntryModelTest, KeptReuseNumberServesOneQso)
{
    oeffne('o');
    ASSERT_TRUE(tippe("DL1AAA", "B01"));
    naechste = 7;
    m->preeingabe();
    EXPECT_EQ(m->eintrag().lfdNummer(), 7);
    ASSERT_TRUE(tippe("DL2BBB", "B02"));
    EXPECT_EQ(naechste, 0);
    EXPECT_EQ(m->eintrag().lfdNummer(), 8);
}

// A sent serial has at least three places: 7 is sent as "007", 1234 as "1234" (never as stars).
TEST_F(EntryModelTest, ASentSerialOfMoreThanThreeDigitsIsSentInFull)
{
    oeffne('o');
    const QString report = TContestFkt::GetRSTs(m->eintrag()).left(3);
    for (const auto& [nummer, text] :
         {std::pair{7, "007"}, {999, "999"}, {1000, "1000"}, {1234, "1234"}, {12345, "12345"}}) {
        naechste = nummer;
        m->preeingabe();
        EXPECT_EQ(m->eintrag().lfdNummer(), nummer);
        EXPECT_EQ(TContestFkt::GetRSTs(m->eintrag()), report + QLatin1String(text)) << nummer;
    }
}

TEST_F(EntryModelTest, BandChangeGivesPerBandSerial)
{
    oeffne('u');
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(tippe(QStringLiteral("OK1A%1").arg(QChar(u'A' + i)), ""));
    m->WechsleBand(rec.BandArray[1]);
    EXPECT_EQ(m->eintrag().NrAufBand(), 1);
    EXPECT_EQ(m->eintrag().lfdNummer(), 4);
    m->WechsleBand(rec.BandArray[0]);
    EXPECT_EQ(m->eintrag().NrAufBand(), 4);
}

// The period switch: today 10:00:00 to 12:00:00 with bands k and l.
TEST_F(EntryModelTest, PeriodSwitchAtItsBoundaries)
{
    oeffne('o');
    rec.BandBisZeit = {};
    rec.BandBisZeit[0].Datumvon = "01.06.2024";
    rec.BandBisZeit[0].zeitvon = "10:00:00";
    rec.BandBisZeit[0].zeitbis = "12:00:00";
    rec.BandBisZeit[0].band[0] = 'k';
    rec.BandBisZeit[0].band[1] = 'l';
    richteEin([](EntryModel::Einrichtung& e) {
        e.bandAuto = true;
        e.zeitauto = false;
    });
    struct Fall
    {
        QTime zeit;
        QChar von;
        QString call;
        QChar erwartet;
    };
    const std::vector<Fall> faelle{
        {QTime(9, 59, 59), 'a', "", 'a'},     {QTime(10, 0, 0), 'a', "", 'k'},   {QTime(11, 30, 0), 'l', "", 'l'},
        {QTime(11, 30, 0), 'a', "DL1X", 'a'}, {QTime(11, 59, 59), 'a', "", 'k'}, {QTime(12, 0, 0), 'a', "", 'a'},
    };
    for (const Fall& f : faelle) {
        m->WechsleBand(f.von);
        m->setzeFeld(EntryFeld::eCall, f.call);
        uhr = QDateTime(QDate(2024, 6, 1), f.zeit, Qt::UTC);
        m->timerzeitTimer();
        EXPECT_EQ(m->stand().aktBand, f.erwartet)
            << f.zeit.toString().toStdString() << " " << QString(f.von).toStdString();
    }
}

// A QSO at 00:00:00 UTC is valid and saved with that time.
TEST_F(EntryModelTest, QsoAtMidnightIsSaved)
{
    oeffne('o');
    uhr = QDateTime(QDate(2024, 6, 1), QTime(23, 59, 0), Qt::UTC); // the typing adds one minute: 00:00:00 next day
    ASSERT_TRUE(tippe("DL1AAA", "B01"));
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    EXPECT_EQ(sql(QStringLiteral("SELECT Zeit FROM %1 WHERE Call = 'DL1AAA'").arg(tab)), QStringList{"0"});
    EXPECT_EQ(m->ZeigeBandauswertung().Q, 1);
}

// A period over several days is current only within its time on each of its days.
TEST_F(EntryModelTest, PeriodOverSeveralDaysHoldsOnlyWithinItsTime)
{
    TBandBisZeit p;
    p.Datumvon = "01.06.2024";
    p.Datumbis = "02.06.2024";
    p.zeitvon = "10:00:00";
    p.zeitbis = "12:00:00";
    const ToDates d;
    const int tag1 = d.DateStringToDate("01.06.2024", "dd.mm.yyyy");
    struct Fall
    {
        int tag, zeit;
        bool aktuell;
    };
    for (const Fall& f : std::vector<Fall>{{tag1, 36000, true},
                                           {tag1, 43200, false},
                                           {tag1 + 1, 39600, true},
                                           {tag1 + 1, 3600, false},
                                           {tag1 - 1, 39600, false},
                                           {tag1 + 2, 39600, false}})
        EXPECT_EQ(EntryModel::periodeAktuellJetzt(p, f.tag, f.zeit), f.aktuell) << f.tag - tag1 << " " << f.zeit;
}

// A recount of the log (after a delete or a change from the QSO list) walks the log while a QSO is being
// typed: the typed QSO keeps its band, mode, date and time and is saved with them, also in the key columns the
// band's duplicate check and counts search.
TEST_F(EntryModelTest, TheTypedQsoSurvivesARecountOfTheLog)
{
    oeffne('o');
    ASSERT_TRUE(tippe("DL1AAA", "Z01"));
    uhr = uhr.addSecs(60);
    m->timerzeitTimer();
    m->setzeFeld(EntryFeld::eCall, "DK2BBB");
    m->setzeFokus(EntryFeld::eCall);
    m->CallChangePrim();
    m->eCallExit(false);
    m->setzeFokus(EntryFeld::eRSTr2);
    m->setzeFeld(EntryFeld::eRSTr2, "Z02");
    const TContLog vorher = m->eintrag();
    m->BerechneAlleMultiesUndAnzQSO();
    EXPECT_EQ(m->eintrag().bytes(), vorher.bytes());
    m->nachLogAenderung();
    EXPECT_EQ(m->eintrag().bytes(), vorher.bytes());
    ASSERT_TRUE(m->feldExit(EntryFeld::eRSTr2, true));
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    const QString band = QString(m->stand().aktBand);
    EXPECT_EQ(sql(QStringLiteral("SELECT Call||'|'||Bandcode||'|'||Mode||'|'||Datum||'|'||Zeit FROM %1 ORDER BY hrowID")
                      .arg(tab)),
              (QStringList{QStringLiteral("DL1AAA|%1|%2|%3|36060").arg(band, m->stand().aktMode).arg(vorher.Datum()),
                           QStringLiteral("DK2BBB|%1|%2|%3|36120").arg(band, m->stand().aktMode).arg(vorher.Datum())}));
    // The band's duplicate check finds it.
    uhr = uhr.addSecs(60);
    m->timerzeitTimer();
    m->setzeFeld(EntryFeld::eCall, "DK2BBB");
    m->setzeFokus(EntryFeld::eCall);
    m->CallChangePrim();
    EXPECT_FALSE(m->eCallExit(false));
    EXPECT_TRUE(m->felder().eCall.isEmpty());
}

// A shown date or time edit that is empty or unreadable keeps the QSO from being saved (it is never taken as
// midnight); the notice says which, and the focus is sent to that edit. A typed 00:00 is a time like any other.
TEST_F(EntryModelTest, EmptyOrInvalidDateOrTimeIsNotSaved)
{
    oeffne('o');
    richteEin([](EntryModel::Einrichtung& e) {
        e.zeitauto = false;
        e.sichtbar = {EntryFeld::eRSTr2, EntryFeld::eZeit, EntryFeld::eDatum};
    });
    m->preeingabe();
    // The first entry has no QSO before it: its time and date are empty, not midnight.
    EXPECT_EQ(m->felder().eZeit, "");
    EXPECT_EQ(m->felder().eDatum, "");
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    const struct
    {
        const char *zeit, *datum, *feld;
    } faelle[] = {{"", "01.06.2024", "eZeit"},       {"  :  ", "01.06.2024", "eZeit"},
                  {"25:61", "01.06.2024", "eZeit"},  {"12345", "01.06.2024", "eZeit"},
                  {"10:00", "", "eDatum"},           {"10:00", "  .  .    ", "eDatum"},
                  {"10:00", "31.02.2024", "eDatum"}, {"10:00", "xx.06.2024", "eDatum"}};
    for (const auto& c : faelle) {
        SCOPED_TRACE(std::string(c.zeit) + " / " + c.datum);
        m->btnCleara1Click();
        m->setzeFeld(EntryFeld::eCall, "DL1AAA");
        m->setzeFokus(EntryFeld::eCall);
        m->CallChangePrim();
        m->eCallExit(true);
        m->setzeFeld(EntryFeld::eRSTr2, "Z01");
        m->setzeFeld(EntryFeld::eZeit, c.zeit);
        m->setzeFeld(EntryFeld::eDatum, c.datum);
        m->setzeFokus(EntryFeld::eDatum);
        EXPECT_FALSE(m->feldExit(EntryFeld::eDatum, true));
        EXPECT_EQ(m->anzeige().fokusZiel, feldAusName(c.feld));
        EXPECT_TRUE(m->anzeige().hinweis.contains(QString(c.feld) == "eZeit" ? "Uhrzeit" : "Datum"))
            << m->anzeige().hinweis.toStdString();
        EXPECT_FALSE(m->speichernF12());
        EXPECT_EQ(m->felder().eCall, "DL1AAA"); // the entry stays for the correction
        EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM %1").arg(tab))[0], "0");
    }
    // Corrected: 00:00 is saved as 00:00.
    m->setzeFeld(EntryFeld::eZeit, "00:00");
    m->setzeFeld(EntryFeld::eDatum, "01.06.2024");
    EXPECT_TRUE(m->feldExit(EntryFeld::eDatum, true));
    EXPECT_EQ(sql(QStringLiteral("SELECT Call||'|'||Zeit FROM %1").arg(tab)), QStringList{"DL1AAA|0"});
    EXPECT_TRUE(m->anzeige().hinweis.isEmpty());
}

// A call holds letters, digits and "/" only: a call with any other character (typed or pasted) is not looked up
// and never saved, the notice names the character, and the focus goes back to the call.
TEST_F(EntryModelTest, ACallHoldsOnlyLettersDigitsAndSlash)
{
    oeffne('o');
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    const struct
    {
        QString call, genannt;
    } falsch[] = {{"DL1;AB", "\u201E;\u201C"},
                  {"DL\u200F1ABC", "U+200F"},
                  {QString::fromUtf8("DL1ABC\xF0\x9F\x98\x80"), QString::fromUtf8("\xE2\x80\x9E\xF0\x9F\x98\x80")},
                  {"DL1.AB", "\u201E.\u201C"},
                  {"DL1\u00C4B", "\u201E\u00C4\u201C"},
                  {"DL1\tAB", "U+0009"}};
    for (const auto& c : falsch) {
        SCOPED_TRACE(c.call.toStdString());
        EXPECT_FALSE(EntryModel::callZeichenOk(c.call));
        m->btnCleara1Click();
        m->setzeFeld(EntryFeld::eCall, c.call);
        m->setzeFokus(EntryFeld::eCall);
        m->CallChangePrim();
        EXPECT_FALSE(m->eCallExit(true));
        EXPECT_EQ(m->anzeige().fokusZiel, EntryFeld::eCall);
        EXPECT_TRUE(m->anzeige().hinweis.startsWith("Ungültiges Zeichen im Call"))
            << m->anzeige().hinweis.toStdString();
        EXPECT_TRUE(m->anzeige().hinweis.contains(c.genannt)) << m->anzeige().hinweis.toStdString();
        m->setzeFokus(EntryFeld::eRSTr2);
        m->setzeFeld(EntryFeld::eRSTr2, "Z01");
        EXPECT_FALSE(m->feldExit(EntryFeld::eRSTr2, true));
        EXPECT_FALSE(m->speichernF12());
    }
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM %1").arg(tab))[0], "0");
    // What the entry turns into "/" and "/p", and the slashed zero, are a call's own characters.
    for (const char* c : {"DL1ABC/P", "OK/DL1ABC", "DL1ABC-P", "DL1ABC P", "DL1ABC#", "D\u00D81ABC"})
        EXPECT_TRUE(EntryModel::callZeichenOk(EntryModel::normalisiereCall(QString::fromUtf8(c)))) << c;
    EXPECT_TRUE(tippe("DL1ABC/P", "Z01"));
    EXPECT_EQ(sql(QStringLiteral("SELECT Call FROM %1").arg(tab)), QStringList{"DL1ABC/P"});
}

// A full disk: the failed save is told once, in the entry line, saying that the disk is full and that the QSO is
// still in the entry; no box of the storage layer for each attempt. Enter after space is freed saves it.
TEST_F(EntryModelTest, FullDiskGivesOneNoticeAndEnterSavesAfterSpaceIsFreed)
{
    oeffne('o');
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    ASSERT_TRUE(tippe("DL1AAA", "Z01"));
    // Each new QSO needs a megabyte more than the database may grow.
    ASSERT_TRUE(ausfuehren("CREATE TABLE ballast(b BLOB)"));
    ASSERT_TRUE(ausfuehren(QStringLiteral("CREATE TRIGGER voll BEFORE INSERT ON %1 BEGIN INSERT INTO ballast "
                                          "VALUES(zeroblob(1000000)); DELETE FROM ballast; END")
                               .arg(tab)));
    const QString seiten = sql("PRAGMA page_count")[0];
    ASSERT_EQ(sql(QStringLiteral("PRAGMA max_page_count = %1").arg(seiten)), QStringList{seiten});
    meldungen.aufrufe.clear();
    fehler.clear();
    EXPECT_FALSE(tippe("DL2BBB", "Z02"));
    EXPECT_TRUE(meldungen.aufrufe.empty());
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join('|').toStdString();
    EXPECT_TRUE(m->anzeige().hinweisFehler);
    EXPECT_TRUE(m->anzeige().hinweis.contains("DL2BBB")) << m->anzeige().hinweis.toStdString();
    EXPECT_TRUE(m->anzeige().hinweis.contains("Datenträger ist voll")) << m->anzeige().hinweis.toStdString();
    EXPECT_TRUE(m->anzeige().hinweis.contains("weiter in der Eingabe")) << m->anzeige().hinweis.toStdString();
    EXPECT_EQ(m->anzeige().fokusZiel, EntryFeld::eRSTr2);
    EXPECT_EQ(m->felder().eCall, "DL2BBB");
    EXPECT_EQ(m->felder().eRSTr[2].trimmed(), "Z02");
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM %1").arg(tab))[0], "1");
    // Leaving another edit keeps the error in view.
    m->feldExit(EntryFeld::eRSTr1, false);
    EXPECT_TRUE(m->anzeige().hinweis.contains("Datenträger ist voll"));
    // Space freed: Enter in the same edit saves the kept entry, and the notice goes.
    sql("PRAGMA max_page_count = 1000000");
    EXPECT_TRUE(m->feldExit(EntryFeld::eRSTr2, true));
    EXPECT_EQ(sql(QStringLiteral("SELECT Call FROM %1 ORDER BY hrowID").arg(tab)), (QStringList{"DL1AAA", "DL2BBB"}));
    EXPECT_EQ(m->ZeigeBandauswertung().Q, 2);
    EXPECT_TRUE(m->anzeige().hinweis.isEmpty());
}

// After a delete the log's numbers agree: the list's record number, the stored serial, the number the window
// shows for the next QSO and the number that QSO is stored with. A serial that went to the other station (a
// log without its own DOK sends the serial in its place) is kept with its gap; one that was never sent closes
// up with the record numbers.
class NummernNachLoeschen : public EntryModelTest
{
protected:
    void pruefe(const char* eigenerDok, const QStringList& nachLoeschen, const char* naechste)
    {
        kopfDb->neuRecContestKopf.setDOK(QString::fromLatin1(eigenerDok));
        oeffne('o');
        for (const char* call : {"DL1AAA", "DL2BBB", "DL3CCC", "DL4DDD", "DL5EEE"})
            ASSERT_TRUE(tippe(QString::fromLatin1(call), QStringLiteral("B01")));
        meldungen.antworten = {true};
        const qsoloeschen::LoeschErgebnis e =
            qsoloeschen::LoescheNachFrage(qsoloeschen::fuerModell(*m, rec, *kopfDb), 2);
        ASSERT_TRUE(e.geloescht);
        qsoloeschen::NachLoeschen(*m, e);
        m->preeingabe();
        m->AktualisiereMultiesUndPunkteImEditor();
        const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
        const QString abfrage = QStringLiteral("SELECT hrowID||' '||wagNummer||' '||Call FROM %1 ORDER BY hrowID");
        EXPECT_EQ(sql(abfrage.arg(tab)), nachLoeschen); // record number, stored serial, call
        EXPECT_EQ(m->anzeige().lNummer, QLatin1String(naechste));
        ASSERT_TRUE(tippe(QStringLiteral("DL6FFF"), QStringLiteral("B01")));
        EXPECT_EQ(sql(abfrage.arg(tab)).last(), QStringLiteral("5 %1 DL6FFF").arg(QLatin1String(naechste)));
    }
};

TEST_F(NummernNachLoeschen, ANumberNeverSentClosesUp)
{
    pruefe("G01", {"1 1 DL1AAA", "2 2 DL3CCC", "3 3 DL4DDD", "4 4 DL5EEE"}, "5");
}

TEST_F(NummernNachLoeschen, ASentSerialKeepsItsGap)
{
    pruefe("", {"1 1 DL1AAA", "2 3 DL3CCC", "3 4 DL4DDD", "4 5 DL5EEE"}, "6");
}

// Another copy of the program on the same log file: its own connection adds a QSO with the serial numbers it
// prepared, between this entry's preparation and its save.
void andererProzessSpeichert(const QString& datei, int32_t logNr, TContLog q)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(datei.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(db, 10000); // as the program's own connections wait for a lock
    QStringList namen, platz;
    const contestdb::Spalten spalten = contestdb::contLogSpaltenSchreiben(q);
    for (const auto& [name, wert] : spalten) {
        if (name == QLatin1String("Nummer")) continue;
        namen << name;
        platz << QStringLiteral("?");
    }
    const QString insert =
        QStringLiteral("INSERT INTO %1 (%2, Rec) VALUES (%3, ?)")
            .arg(contestdb::tabellenName(enumContest::eContestQSO, logNr), namen.join(','), platz.join(','));
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, insert.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    int i = 0;
    for (const auto& [name, wert] : spalten) {
        if (name == QLatin1String("Nummer")) continue;
        const QByteArray b = wert.toUtf8();
        sqlite3_bind_text(st, ++i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    const QByteArray bild = q.bytes();
    sqlite3_bind_blob(st, ++i, bild.constData(), int(bild.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// Two copies of the program type into one log. The second stores a QSO with the numbers both prepared; the
// first then saves its entry: it takes the next numbers, and its sent exchange says so.
TEST_F(EntryModelTest, TwoProgramsOnOneLogNeverStoreASerialTwice)
{
    oeffne('o');
    ASSERT_TRUE(tippe("DL1AAA", "B01"));
    EXPECT_EQ(m->eintrag().lfdNummer(), 2);
    EXPECT_TRUE(TContestFkt::GetRSTs(m->eintrag()).endsWith("002"));
    TContLog fremd = m->eintrag();
    fremd.setCALL(QStringLiteral("OK1ZZZ"));
    fremd.setZeit(fremd.Zeit() + 7);
    andererProzessSpeichert(QString::fromUtf8(sqlite3_db_filename(db(), "main")), nummer, fremd);
    ASSERT_TRUE(tippe("DL2BBB", "B02"));
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    EXPECT_EQ(sql(QStringLiteral("SELECT Call||' '||wagNummer||' '||wagBandNr||' '||ModeNr FROM %1 "
                                 "ORDER BY wagNummer, Call")
                      .arg(tab)),
              (QStringList{"DL1AAA 1 1 1", "OK1ZZZ 2 2 2", "DL2BBB 3 3 3"}));
    TdbContest t(enumContest::eContestQSO, nummer);
    ASSERT_TRUE(t.FindeCall(QStringLiteral("DL2BBB")));
    EXPECT_TRUE(TContestFkt::GetRSTs(t.neuRecContestQSO).endsWith("003"));
    // The next entry follows on.
    EXPECT_EQ(m->eintrag().lfdNummer(), 4);
}

// The duplicate rules are asked again before the save: a QSO of the call stored since the call edit was left,
// through this program's own connection or by another copy of the program, is found then.
TEST_F(EntryModelTest, ADuplicateStoredSinceTheCallWasCheckedIsFound)
{
    oeffne('o');
    ASSERT_TRUE(tippe("DL1AAA", "B01"));
    auto nimm = [&](const QString& call) {
        fuelleEin(call, QStringLiteral("B02"));
        m->EditorInQSO();
    };
    // The contest refuses a call worked on the same band and day.
    nimm("DL2BBB");
    ASSERT_TRUE(m->QSOok());
    const TContLog q = m->eintrag();
    speichere("DL2BBB", q.Datum(), q.Zeit() - 30, char(q.Bandcode()), q.Mode(), 90, 90, 90);
    EXPECT_FALSE(m->QSOok());
    m->preeingabe();
    nimm("DL3CCC");
    ASSERT_TRUE(m->QSOok());
    TContLog fremd = m->eintrag();
    fremd.setZeit(fremd.Zeit() - 20);
    fremd.setlfdNummer(91);
    andererProzessSpeichert(QString::fromUtf8(sqlite3_db_filename(db(), "main")), nummer, fremd);
    EXPECT_FALSE(m->QSOok());
}

// Contest 'o' refuses a call worked on the same band and day. A portable suffix of the default table does not
// make another station: every one of them, typed after the plain call and before it, and an added country
// prefix, is refused with the warning and the beep, as typed in the entry.
TEST_F(EntryModelTest, EveryDefaultPortableSuffixIsTheSameStationOnTheBandAndDay)
{
    oeffne('o');
    QStringList suffixe{QStringLiteral("QRP")};
    for (int i = 1; i <= ToPrefix::AnzSuffix; ++i)
        if (!prefix.getCallSuffix(i).C.isEmpty()) suffixe << prefix.getCallSuffix(i).C;
    ASSERT_EQ(suffixe.size(), 10);
    struct Paar
    {
        QString erst, dann;
    };
    std::vector<Paar> paare;
    int n = 0;
    // A base call of its own for every pair: DK2XA, DK2XB, ...
    auto basis = [&n] {
        const int i = n++;
        return QStringLiteral("DK%1X%2").arg(2 + i / 26).arg(QChar(u'A' + i % 26));
    };
    for (const QString& s : suffixe) {
        const QString a = basis(), b = basis();
        paare.push_back({a, a + QLatin1Char('/') + s});
        paare.push_back({b + QLatin1Char('/') + s, b});
    }
    const QString c = basis(), d = basis();
    paare.push_back({QStringLiteral("PA3") + c.mid(3), QStringLiteral("DL/PA3") + c.mid(3)});
    paare.push_back({QStringLiteral("DL/PA3") + d.mid(3), QStringLiteral("PA3") + d.mid(3)});
    int gespeichert = 0;
    for (const Paar& p : paare) {
        SCOPED_TRACE((p.erst + QStringLiteral(" then ") + p.dann).toStdString());
        ASSERT_TRUE(tippe(p.erst, QStringLiteral("B01")));
        ++gespeichert;
        const int beepsVorher = beeps;
        fuelleEin(p.dann, QStringLiteral("B01"));
        // The warning stands in the entry line's notice; the call is taken out of the entry.
        EXPECT_TRUE(m->anzeige().hinweis.startsWith(QStringLiteral("Call bereits in Band und Tag vorhanden")))
            << m->anzeige().hinweis.toStdString();
        EXPECT_GT(beeps, beepsVorher);
        EXPECT_FALSE(m->feldExit(EntryFeld::eRSTr2, true));
        m->btnCleara1Click();
        EXPECT_EQ(m->ZeigeBandauswertung().Q, gespeichert);
    }
}

// Contest 'o' counts the Z-DOKs (kind 4) and the districts of the other DOKs (kind 18). A district letter is
// taken from any DOK, but it counts only for a DOK of that letter and two digits: special DOKs ("QRP", "DX",
// "YL") and malformed ones ("A1B", "B5") carry a letter that is no multiplier. The score must not depend on
// which of them came first: in every order the count while typing, after each save, after a change, after a
// delete and at the end equals the count made by hand over the QSOs in the log.
struct DokQso
{
    const char* call;
    const char* dok;
    const char* multi; // what the QSO brings by the rules; empty: nothing
};
const std::vector<DokQso> kDokQsos{
    {"DC3QQ", "QRP", ""},   {"DD4QR", "Q03", "Q"},    {"DL1AAA", "Q17", "Q"},   {"DL2BBB", "DX", ""},
    {"DL3CCC", "D12", "D"}, {"DL4DDD", "Z30", "Z30"}, {"DL5EEE", "Z30", "Z30"}, {"DL6FFF", "ZRP", ""},
    {"DL7GGG", "A1B", ""},  {"DL8HHH", "A01", "A"},   {"DL9III", "YL", ""},     {"DK1JJJ", "Y22", "Y"},
    {"DK2KKK", "B5", ""},   {"DK3LLL", "NM", ""},     {"DK4MMM", "B3X", ""},    {"DK5NNN", "YLZ", ""},
};

class DokReihenfolge : public EntryModelTest, public testing::WithParamInterface<int>
{
protected:
    static int vonHand(const std::vector<DokQso>& qsos)
    {
        QSet<QString> m;
        for (const DokQso& q : qsos)
            if (*q.multi) m.insert(QString::fromLatin1(q.multi));
        return int(m.size());
    }
    // The multipliers of the log counted from nothing.
    int neuGezaehlt()
    {
        m->nachLogAenderung();
        return m->ZeigeBandauswertung().M;
    }
    qint64 refVon(const QString& call)
    {
        TdbContest t(enumContest::eContestQSO, nummer);
        EXPECT_TRUE(t.FindeCall(call)) << call.toStdString();
        return t.neuRecContestQSO.Nummer();
    }
};

TEST_P(DokReihenfolge, TheCountIsTheSameInEveryOrder)
{
    oeffne('o');
    meldungen.antworten.clear();
    std::vector<DokQso> reihe = kDokQsos;
    std::mt19937 zufall{static_cast<unsigned>(GetParam())};
    std::shuffle(reihe.begin(), reihe.end(), zufall);
    std::string folge;
    for (const DokQso& q : reihe)
        folge += std::string(q.dok) + ' ';
    SCOPED_TRACE("order " + folge);

    std::vector<DokQso> imLog;
    for (const DokQso& q : reihe) {
        SCOPED_TRACE(q.call);
        uhr = uhr.addSecs(60);
        m->timerzeitTimer();
        m->setzeFeld(EntryFeld::eCall, QString::fromLatin1(q.call));
        m->setzeFokus(EntryFeld::eCall);
        m->CallChangePrim();
        m->eCallExit(false);
        m->setzeFokus(EntryFeld::eRSTr2);
        m->setzeFeld(EntryFeld::eRSTr2, QString::fromLatin1(q.dok));
        m->feldExit(EntryFeld::eRSTr2, false);
        std::vector<DokQso> mitDiesem = imLog;
        mitDiesem.push_back(q);
        // While typing: the entry's new multiplier is in the score already.
        EXPECT_EQ(m->ZeigeBandauswertung().M, vonHand(mitDiesem));
        ASSERT_TRUE(m->speichernF12());
        imLog = mitDiesem;
        EXPECT_EQ(m->ZeigeBandauswertung().M, vonHand(imLog)) << "after the save";
        EXPECT_EQ(neuGezaehlt(), vonHand(imLog)) << "recount";
    }
    EXPECT_EQ(vonHand(imLog), 5);

    // A change: D12 becomes the special DOK DN, so district D is gone.
    TContestEingabeStd2Ctrl::Umgebung cu;
    cu.rec = &rec;
    cu.kopf = kopfDb.get();
    TdbContest tab(enumContest::eContestQSO, nummer);
    ASSERT_TRUE(tab.reloadRef(refVon("DL3CCC")));
    cu.dbQSO = &tab;
    cu.regeln = regeln.get();
    cu.punkte =
        punkteFunktion(QStringLiteral("JO31AA"), std::make_shared<const FesteStationen>(FesteStationen::ausZeilen({})));
    cu.eRSTr2 = true;
    cu.zeigeDialog = [](TContestEingabeStd2CtrlRec& r, TContestEingabeStd2Ctrl&) {
        r.eRSTr2_s = QStringLiteral("DN");
        return true;
    };
    TContestEingabeStd2Ctrl c(cu);
    ASSERT_EQ(c.Execute(), TContestEingabeStd2Ctrl::Ergebnis::geschrieben);
    qsoaendern::NachAendern(*m, rec, *kopfDb, c.dosetze);
    for (DokQso& q : imLog)
        if (QLatin1String(q.call) == QLatin1String("DL3CCC")) q = {"DL3CCC", "DN", ""};
    EXPECT_EQ(m->ZeigeBandauswertung().M, vonHand(imLog)) << "after the change";
    EXPECT_EQ(neuGezaehlt(), vonHand(imLog)) << "recount after the change";

    // Deletes: the first Q03 QSO, then the special QRP one; district Q stays through Q17.
    for (const char* call : {"DD4QR", "DC3QQ"}) {
        SCOPED_TRACE(call);
        meldungen.antworten = {true};
        const qsoloeschen::LoeschErgebnis e =
            qsoloeschen::LoescheNachFrage(qsoloeschen::fuerModell(*m, rec, *kopfDb), refVon(QString::fromLatin1(call)));
        ASSERT_TRUE(e.geloescht);
        qsoloeschen::NachLoeschen(*m, e);
        imLog.erase(std::find_if(imLog.begin(), imLog.end(),
                                 [&](const DokQso& q) { return QLatin1String(q.call) == QLatin1String(call); }));
        EXPECT_EQ(m->ZeigeBandauswertung().M, vonHand(imLog)) << "after the delete";
        EXPECT_EQ(neuGezaehlt(), vonHand(imLog)) << "recount after the delete";
    }
    EXPECT_EQ(vonHand(imLog), 4);

    // The end of the contest work: the summary in the header extension, then the marks evaluated again.
    zusDb->Clear();
    zusDb->neuRecContestKopfZus.setNummer(nummer);
    ASSERT_TRUE(zusDb->Add());
    m->BerechneAlleMultiesUndAnzQSO();
    qsoloeschen::NeuNummerierung(qsoloeschen::fuerModell(*m, rec, *kopfDb), false, false);
    TdbContest zus(enumContest::eContestKopfZus, 0);
    ASSERT_TRUE(zus.FindeNr(nummer));
    int summe = 0;
    for (int i = 1; i <= 100; ++i)
        summe += zus.neuRecContestKopfZus.datzusMulti(i);
    EXPECT_EQ(summe, vonHand(imLog)) << "at the end";
}

INSTANTIATE_TEST_SUITE_P(Zufall, DokReihenfolge, testing::Range(1, 13));

} // namespace
