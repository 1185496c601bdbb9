// Every contest definition, one small log typed through the entry as an operator types it, first plain values,
// then the values the contest's own definition singles out (the non-member "NM", the DOKs and calls of its lists,
// special DOKs, portable forms of calls worked before, duplicates by its rule, foreign stations): the score the
// log window shows, the score a count of the whole log gives (a window opened on it again), the score the final
// recount leaves in the header for the outputs, and the figures every output the contest offers writes (the
// cover sheet of the SUM and TXT files, the end of the ALL list, Cabrillo's claimed score, STF's, EDI's) are the
// same figures.
#include "contest/ContestDefinitionen.h"
#include "contest/ContestPunkte.h"
#include "contest/contlog_fixture.h"
#include "contestlog/EntryModel.h"
#include "core/Cp1252.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "logdb/ContestQSOTabelle.h"
#include "output/AlleRout.h"
#include "output/AusgabeTreiber.h"
#include "output/AusgabeUI.h"
#include "output/LogAnzeige.h"
#include "output/LogDeckblatt.h"
#include "output/LogEDI.h"
#include "output/LogListe.h"
#include "refdata/ToModi.h"
#include "support/ScopedGlobal.h"

#include <QRegularExpression>

namespace {

// The figures of one log.
struct Wertung
{
    long long Q = 0, P = 0, M = 0, S = 0;
};

std::ostream& operator<<(std::ostream& os, const Wertung& w)
{
    return os << w.Q << " QSO, " << w.P << " points, " << w.M << " multipliers, score " << w.S;
}

// The integers of a text in their order ("12,5" counts as one number, which is never a score).
QList<long long> zahlen(const QString& text)
{
    QList<long long> l;
    static const QRegularExpression zahl(QStringLiteral("(\\d+)(,\\d+)?"));
    for (auto it = zahl.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(2).isEmpty()) l << m.captured(1).toLongLong();
    }
    return l;
}

class WertungAlleTest : public ContLogTest, public testing::WithParamInterface<char16_t>
{
protected:
    void SetUp() override
    {
        ContLogTest::SetUp();
        setups.GlobCall_ = QStringLiteral("DL1ABC");
        setups.EigDaten.EigLoc = QStringLiteral("JO31AA");
        setups.EigDaten.Name_ = QStringLiteral("Hans Muster");
        setups.Dirs.DirTemp = dir.path() + QLatin1Char('/');
        regeln->mitFortschritt = false;
        regeln->eigLoc = [] { return QStringLiteral("JO31AA"); };
        regeln->callNachschlagen = [](enumCall, const QString&, TContLogAlle::CallDaten&) { return false; };
        regeln->prefixNachschlagen = [](const QString& call, int, TContLogAlle::PrefixWerte& w) {
            static const QList<std::pair<const char*, const char*>> bekannt{
                {"DL", "DL"}, {"DK", "DL"}, {"DO", "DL"}, {"OK", "OK"}, {"F", "F"}, {"G", "G"}, {"W", "K"}};
            for (const auto& [p, dxcc] : bekannt)
                if (call.startsWith(QLatin1String(p))) {
                    w.dxcc = w.wae = QLatin1String(dxcc);
                    w.cont = QLatin1String(p) == QLatin1String("W") ? QStringLiteral("NA") : QStringLiteral("EU");
                    w.wpx = call.left(3);
                    w.prefix = QLatin1String(p);
                    return true;
                }
            return false;
        };
        // The first participation kind that is no listener's (none for a contest without kinds).
        for (art = 1; art <= 20; ++art) {
            kopfUndRegeln(QChar(GetParam()), art, rec, QDate(2024, 6, 1));
            if (rec.Kategorien[size_t(art - 1)].s.isEmpty()) {
                art = 0;
                kopfUndRegeln(QChar(GetParam()), art, rec, QDate(2024, 6, 1));
                break;
            }
            if (!rec.SWLMode) break;
        }
        TContestKopf k = kopfDb->getRecKopf();
        k.setCall(QStringLiteral("DL1ABC"));
        k.setMLOC(QStringLiteral("JO31AA"));
        kopfDb->setRec(k);
        ASSERT_TRUE(kopfDb->Change());
        contestdienste::TestKopfZus(0, *kopfDb, *zusDb);
        // The clock stands in the contest's period.
        const int tag = ToDates::current().DateStringToDate(rec.DatumVon, QStringLiteral("dd.mm.yyyy"));
        const QDate datum = tag > 0 ? QDate(1600, 1, 1).addDays(tag) : QDate(2024, 6, 1);
        QTime zeit = QTime::fromString(rec.zeitvon.left(5), QStringLiteral("hh:mm"));
        if (!zeit.isValid()) zeit = QTime(10, 0);
        uhr = QDateTime(datum, zeit, Qt::UTC);

        EntryModel::Umgebung u;
        u.rec = &rec;
        u.kopf = kopfDb.get();
        u.kopfZus = zusDb.get();
        u.qso = fenster.get();
        u.regeln = regeln.get();
        u.punkte = punkteFunktion(QStringLiteral("JO31AA"),
                                  std::make_shared<const FesteStationen>(FesteStationen::ausZeilen({})));
        u.uhrUTC = [this] { return uhr; };
        u.leseNaechsteLfdNr = [] { return 0; };
        u.schreibeNaechsteLfdNr = [](int) {};
        u.band = rec.BandArray[0].isNull() ? QLatin1Char('k') : rec.BandArray[0];
        u.mode = rec.ModeArray[0].isEmpty() ? QStringLiteral("SSB") : rec.ModeArray[0];
        m = std::make_unique<EntryModel>(u);
        EntryModel::Einrichtung e;
        e.zeitauto = true;
        for (int n = 2; n <= 4; ++n)
            if (artVon(n) != 0) e.sichtbar.setze(rstrFeld(n));
        if (rec.SWLMode) e.sichtbar.setze(EntryFeld::eCall2);
        m->einrichten(e);
        m->logOeffnen();
        m->preeingabe();

        createAlleRout();
        installiereSchreiber();
    }
    void TearDown() override
    {
        destroyAlleRout();
        m.reset();
        ContLogTest::TearDown();
    }

    int artVon(int n) const { return n == 2 ? rec.ZweitRSTr : n == 3 ? rec.DrittRSTr : rec.ViertRSTr; }

    // What an operator types into a received field of a kind for the i-th QSO: values that repeat now and then,
    // so some QSOs bring new multipliers and some do not.
    static QString wert(int kind, int i)
    {
        auto aus = [i](std::initializer_list<const char*> l) { return QString::fromLatin1(l.begin()[i % l.size()]); };
        switch (kind) {
        case 4:
        case 8:
        case 18:
            return aus({"A01", "B02", "A01", "C03", "F12", "B02", "P41", "Z30"});
        case 5:
        case 6:
            return aus({"JO31AB", "JO40CD", "JN58EF", "JO31GH", "JO62KL", "JO40AA"});
        case 7:
        case 11:
        case 13:
            return QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        case 12:
            return aus({"NY", "CA", "NY", "TX"});
        case 15:
            return aus({"45", "32", "45", "67"});
        case 16:
            return aus({"1234", "2345", "1234", "3456", "4567"});
        case 17:
            return aus({"ABC", "DEF", "ABC"});
        case 19:
            return aus({"123", "456", "123", "789", "MF12"});
        case 20:
            return aus({"HANS", "OTTO", "EVA"});
        default:
            return aus({"12", "34", "12", "56"});
        }
    }

    // The values a contest's own definition singles out for a field of a kind: the non-member "NM" of the member
    // and club numbers, the DOKs its lists admit or refuse, special DOKs and districts, club and special calls
    // that its call list names.
    QStringList besondere(int kind) const
    {
        QStringList l;
        auto liste = [&l](const TDOKArray& a, int n) {
            for (const QString& e : a)
                if (!e.trimmed().isEmpty() && n-- > 0) l << e.trimmed();
        };
        switch (kind) {
        case 4:
        case 8:
        case 17:
        case 18:
            l << QStringLiteral("NM");
            if (!rec.DOKMultiNichtErlaubt.trimmed().isEmpty()) l << rec.DOKMultiNichtErlaubt.trimmed();
            liste(rec.DOKMultiErlaubtArray, 3);
            for (QChar c : rec.DistriktMultiErlaubtArray)
                if (!c.isNull() && c != QLatin1Char(' ')) {
                    l << QString(c) + QStringLiteral("29");
                    break;
                }
            l << QStringLiteral("M29") << QStringLiteral("DX") << QStringLiteral("YL") << QStringLiteral("Z30")
              << QStringLiteral("QRP") << QStringLiteral("NM") << QStringLiteral("A01");
            return l;
        case 16:
        case 19:
        case 99:
            l << QStringLiteral("NM");
            liste(rec.CallMultiErlaubtArray, 2);
            l << QStringLiteral("0") << QStringLiteral("NM") << QStringLiteral("MF12") << QStringLiteral("1234");
            return l;
        case 7:
        case 11:
        case 13:
            return {QStringLiteral("NM"), QStringLiteral("0")};
        default:
            return {};
        }
    }

    // The calls of the second part of the log: club and special calls of the contest's call list, portable and
    // mobile forms of calls worked before, calls worked before (a duplicate by the contest's rule or a new QSO),
    // foreign stations.
    QStringList besondereCalls() const
    {
        QStringList l;
        int n = 0;
        for (const QString& e : rec.CallMultiErlaubtArray)
            if (!e.trimmed().isEmpty() && n++ < 3) l << e.trimmed();
        l << QStringLiteral("DL1AAA/P") << QStringLiteral("DL1AAA") << QStringLiteral("DK2BBB/M")
          << QStringLiteral("OK1CCC/P") << QStringLiteral("DL7KKK") << QStringLiteral("F5EEE")
          << QStringLiteral("DK8LLL") << QStringLiteral("G3MMM/P") << QStringLiteral("DO9NNN")
          << QStringLiteral("W2OOO") << QStringLiteral("DL6JJJ/M") << QStringLiteral("DL3PPP");
        return l;
    }

    // The value typed into a field of a kind for the i-th QSO: the plain values first, then the singled-out ones.
    QString wertFuer(int kind, int i) const
    {
        const QStringList b = besondere(kind);
        if (i < anzahlEinfach || b.isEmpty()) return wert(kind, i);
        return b[(i - anzahlEinfach) % b.size()];
    }

    // Types a QSO: the call, the exchange fields of the contest, Enter in the last one; an entry the checks refuse
    // is discarded.
    void tippe(const QString& call, int i)
    {
        uhr = uhr.addSecs(120);
        m->timerzeitTimer();
        if (rec.SWLMode) m->setzeFeld(EntryFeld::eCall2, QStringLiteral("DL%1ZZ").arg(i % 10));
        m->setzeFeld(EntryFeld::eCall, call);
        m->setzeFokus(EntryFeld::eCall);
        m->CallChangePrim();
        int letztes = 0;
        for (int n = 2; n <= 4; ++n)
            if (artVon(n) != 0) letztes = n;
        bool gespeichert = m->eCallExit(letztes == 0);
        for (int n = 2; n <= letztes; ++n) {
            if (artVon(n) == 0) continue;
            const EntryFeld feld = rstrFeld(n);
            m->setzeFokus(feld);
            m->setzeFeld(feld, wertFuer(artVon(n), i));
            gespeichert = m->feldExit(feld, n == letztes);
        }
        if (!gespeichert) m->btnCleara1Click();
    }

    // Whether the window counts the non-member "NM" as a multiplier value, or a QSO of the log carries it as its
    // multiplier mark (which the final count adds up): it never is one.
    bool nichtMitgliedGezaehlt() const
    {
        for (uint8_t kind : {4, 16, 18, 19})
            for (int i = 1; i <= TMultiesArray::Werte; ++i)
                if (m->stand().Multies.at(kind, i).s.trimmed() == QLatin1String("NM")) return true;
        bool markiert = false;
        ContestQSOTabelle(kopfDb->getRecKopf().Nummer()).alle([&markiert](TContLog& q) {
            markiert =
                markiert || q.CMulti().trimmed() == QLatin1String("NM") || q.cmulti2().trimmed() == QLatin1String("NM");
            return true;
        });
        return markiert;
    }

    Wertung stand() const
    {
        const ScorePanel p = m->ZeigeBandauswertung();
        return {p.Q, p.P, p.M, p.S};
    }

    // One output run as the dispatcher frames it (the TXT file: the cover sheet, then the list); the file's text.
    QString ausgabe(enumDruckContest art)
    {
        using W = enumDruckContest;
        ui.dateiAntworten.push_back(dir.filePath(QStringLiteral("ausgabe%1").arg(++laeufe)));
        const TContestKopf kopf = kopfDb->getRecKopf();
        TContestKopfZus zus;
        zusDb->getRecKopfZus(zus);
        TAlleRout& w = *oAlleRout;
        if (!w.InitDrucker(art) || !w.InitDatei(art, kopf, rec, QChar())) return QString();
        w.englisch = false;
        if (art == W::eDruckContest_ELogDeckblatt || art == W::eDruckContest_EGesamt)
            stdrout::DruckeDeckblatt(rec, {}, kopf, zus);
        if (art != W::eDruckContest_ELogDeckblatt) stdrout::DruckeEinzelliste(rec, {}, kopf, zus);
        w.Entferne_Drucker();
        w.Entferne_Datei(rec);
        QFile f(w.DateiName());
        return f.open(QIODevice::ReadOnly) ? cp1252::decode(f.readAll()) : QString();
    }

    // The line of a text that begins (after blanks) with a key; empty when there is none.
    static QString zeileMit(const QString& text, const QString& teil)
    {
        for (const QString& z : text.split(QStringLiteral("\r\n")))
            if (z.contains(teil)) return z;
        return QString();
    }

    TContestRec rec;
    int art = 0;
    static constexpr int anzahlEinfach = 10;
    ToModi modi;
    // A mode table the program already has stays in place.
    ScopedGlobal<ToModi*> modiGlobal{oModi, oModi ? oModi : &modi};
    ToSetups setups;
    ScopedGlobal<ToSetups*> setupsGlobal{oSetups, &setups};
    TAusgabeUIRecorder ui;
    std::unique_ptr<EntryModel> m;
    QDateTime uhr;
    int laeufe = 0;
};

TEST_P(WertungAlleTest, WindowRecountAndEveryOutputTellTheSameScore)
{
    const char16_t code = GetParam();
    QStringList calls{"DL1AAA", "DK2BBB", "OK1CCC", "DL3DDD", "F5EEE", "DO4FFF", "G3GGG", "DL5HHH", "W1III", "DL6JJJ"};
    ASSERT_EQ(calls.size(), anzahlEinfach);
    calls << besondereCalls();
    for (int i = 0; i < calls.size(); ++i)
        tippe(calls[i], i);
    const Wertung getippt = stand();
    SCOPED_TRACE(testing::Message() << "contest "
                                    << (code < 32 ? std::to_string(int(code)) : std::string(1, char(code))) << ", kind "
                                    << art << ": " << getippt);
    RecordProperty("wertung", (std::ostringstream() << getippt).str());
    ASSERT_GT(getippt.Q, 0) << "no QSO was saved";
    EXPECT_FALSE(nichtMitgliedGezaehlt()) << "while typing";

    // A window opened on the log again counts the whole log.
    m->nachLogAenderung();
    m->preeingabe();
    const Wertung gezaehlt = stand();
    EXPECT_FALSE(nichtMitgliedGezaehlt()) << "after a count of the whole log";
    EXPECT_EQ(gezaehlt.Q, getippt.Q);
    EXPECT_EQ(gezaehlt.P, getippt.P);
    EXPECT_EQ(gezaehlt.M, getippt.M);
    EXPECT_EQ(gezaehlt.S, getippt.S);

    // The general VHF contest keeps its band and its result (the kilometres) in the header, where its own
    // evaluation puts them; the summary of the bands and the score line are not its figures.
    if (code == u'0') return;

    // The final recount: the summary the outputs read.
    m->BerechneAlleMultiesUndAnzQSO();
    const TContestKopf kopf = kopfDb->getRecKopf();
    TContestKopfZus zus;
    zusDb->getRecKopfZus(zus);
    TAlleRout& w = *oAlleRout;
    w.Deckblatt_ZaehleGesamt(rec, kopf, zus);
    const TQsoListe qsos = stdrout::qsoLeser(kopf.Nummer(), 1);
    EXPECT_EQ(w.qsoges, getippt.Q);
    EXPECT_EQ(w.pktges, getippt.P);
    EXPECT_EQ(w.Score(rec, kopf, zus, qsos), getippt.S);
    if (!rec.MultiMalPunkteProBand) {
        EXPECT_EQ(w.multges, std::max<long long>(getippt.M, getippt.P > 0 && rec.MultiSet.any() ? 1 : 0));
    }

    // Every output the contest offers.
    using W = enumDruckContest;
    for (int bit = 0; bit < 256; ++bit) {
        W artAus{};
        if (!rec.Drucken.test(size_t(bit)) || !druckbit::ausgabeArt(bit, artAus)) continue;
        // Paper goes to the printer; its cover sheet and list are the writers of the SUM and ALL files.
        if (TAlleRout::druckerArt(artAus) == enumPrinterContest::ePrinterContest_Papier) continue;
        std::vector<W> arten{artAus};
        if (artAus == W::eDruckContest_ELogDeckblatt) arten.push_back(W::eDruckContest_EGesamt);
        for (W a : arten) {
            SCOPED_TRACE(testing::Message() << "output kind " << int(a));
            const QString text = ausgabe(a);
            if (a == W::eDruckContest_ELogDeckblatt || a == W::eDruckContest_EGesamt) {
                const QString z = zeileMit(text, QStringLiteral("Endergebnis:"));
                EXPECT_FALSE(z.isEmpty()) << text.toStdString();
                const QList<long long> n = zahlen(z.mid(z.indexOf(QLatin1String("Endergebnis:"))));
                EXPECT_TRUE(n.contains(getippt.S)) << z.toStdString();
                if (z.contains(QLatin1String(" Multi = "))) {
                    EXPECT_EQ(n, (QList<long long>{getippt.P, std::max<long long>(getippt.M, 1), getippt.S}))
                        << z.toStdString();
                }
            }
            if (a == W::eDruckContest_EListe || a == W::eDruckContest_EGesamt) {
                // The list ends with the score; a formula before it multiplies the multipliers by the points.
                QStringList zeilen = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
                while (!zeilen.isEmpty() && !zeilen.last().contains(QLatin1String(" Punkte")))
                    zeilen.removeLast();
                EXPECT_FALSE(zeilen.isEmpty()) << text.toStdString();
                EXPECT_EQ(zahlen(zeilen.value(zeilen.size() - 1)), QList<long long>{getippt.S})
                    << zeilen.value(zeilen.size() - 1).toStdString();
                const QString formel = zeilen.size() >= 3 ? zeilen[zeilen.size() - 3] : QString();
                if (formel.contains(QLatin1String(" x "))) {
                    const QList<long long> f = zahlen(formel);
                    long long multis = 0;
                    for (int i = 0; i + 1 < f.size(); ++i)
                        multis += f[i];
                    EXPECT_EQ(f.value(f.size() - 1), getippt.P) << formel.toStdString();
                    EXPECT_EQ(std::max<long long>(multis, 1), std::max<long long>(getippt.M, 1))
                        << formel.toStdString();
                }
            }
            if (a == W::eDruckContest_Cabrillo) {
                const QString z = zeileMit(text, QStringLiteral("CLAIMED-SCORE:"));
                EXPECT_EQ(zahlen(z), QList<long long>{getippt.S}) << z.toStdString();
            }
            if (a == W::eDruckContest_STF && code != u'P') {
                const QString z = zeileMit(text, QStringLiteral("CLAIMEDSCORE"));
                EXPECT_EQ(zahlen(z), QList<long long>{getippt.S}) << z.toStdString();
            }
            if (a == W::eDruckContest_EDI) {
                const QString p = zeileMit(text, QStringLiteral("CQSOP="));
                EXPECT_EQ(zahlen(p), QList<long long>{getippt.P}) << p.toStdString();
                const QString z = zeileMit(text, QStringLiteral("CToSc="));
                EXPECT_EQ(zahlen(z), QList<long long>{getippt.S}) << z.toStdString();
            }
        }
    }
}

std::vector<char16_t> alleCodes()
{
    std::vector<char16_t> v;
    for (const contestdef::ContestDefinition& d : contestdef::alleDefinitionen())
        v.push_back(d.code);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Contests, WertungAlleTest, testing::ValuesIn(alleCodes()),
                         [](const testing::TestParamInfo<char16_t>& i) {
                             const char16_t c = i.param;
                             if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
                                 return std::string("k_") + char(c);
                             if (c >= u'A' && c <= u'Z') return std::string("g_") + char(c);
                             if (c == u'!') return std::string("Ausrufezeichen");
                             if (c == u'.') return std::string("Punkt");
                             return "Nr" + std::to_string(int(c));
                         });

TEST(WertungAlleContests, EveryContestDefinitionIsTried)
{
    EXPECT_EQ(alleCodes().size(), 77u);
}

} // namespace
