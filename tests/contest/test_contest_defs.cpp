#include "contest/ContLogMulti.h"
#include "contest/ContestBilder.h"
#include "contest/ContestDefinitionen.h"
#include "contest/ContestFkt.h"
#include "core/ProgrammFkt.h"
#include "refdata/ToBaender.h"
#include "support/ScopedGlobal.h"

#include <QSet>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace contestdef;

namespace {

// The band table every test here works with.
struct BandTabelle : ::testing::Environment
{
    void SetUp() override
    {
        if (oBaender) return; // a band table the program already has stays in place
        eigene = std::make_unique<ToBaender>();
        global.emplace(oBaender, eigene.get());
    }
    void TearDown() override
    {
        global.reset();
        eigene.reset();
    }
    std::unique_ptr<ToBaender> eigene;
    std::optional<ScopedGlobal<ToBaender*>> global;
};
const auto* const kBandTabelle = ::testing::AddGlobalTestEnvironment(new BandTabelle);

ContestUmgebung testUmgebung()
{
    ContestUmgebung u;
    u.eigLoc = "JO31AB";
    u.eigName = "Hannelore Musterfrau";
    u.eigOrt = "50667 Köln";
    u.callPlain = "DL1ABC/P";
    u.callDatei = "DL1ABC_P";
    u.dirContest = "/daten/contest/";
    u.heute = QDate(2024, 5, 17);
    u.utcVersatzMinuten = -120;
    return u;
}

// A header table that remembers what the rules initialisation did with it.
class FakeKopfTabelle : public IContestKopfTabelle
{
public:
    TContestKopf kopf;
    bool findeErfolg = true;
    int findeRef = -1;
    int changes = 0;
    TContestKopf geschrieben;

    TContestKopf getRecKopf() const override { return kopf; }
    void setRec(const TContestKopf& k) override { kopf = k; }
    bool FindByRef(int ref) override
    {
        findeRef = ref;
        return findeErfolg;
    }
    bool Change() override
    {
        ++changes;
        geschrieben = kopf;
        return true;
    }
};

struct Kopfvariante
{
    QString dok = "G01";
    int odx = 0;
    QString ldk;
    QString plz = "50667";
    bool eigenbau = false;
    int datumVon = 0;
};

TContestRec fuelle(QChar code, int art, const Kopfvariante& v = {}, ContestUmgebung u = testUmgebung())
{
    TContestFkt fkt;
    fkt.umgebung = [u] { return u; };
    fkt.setzeSprache = [](uint8_t) {};
    FakeKopfTabelle t;
    t.kopf.setTeilnahmeart(uint8_t(art));
    t.kopf.setDOK(v.dok);
    t.kopf.setODX(v.odx);
    t.kopf.setLDK(v.ldk);
    t.kopf.setstdPLZ_ukwmodevorgabe(v.plz);
    t.kopf.setstdeigenbau_ukwrstsnichtsperren(v.eigenbau);
    t.kopf.setDatumVon(v.datumVon);
    TContestRec r;
    fkt.InitContestRec(r, &t, code, false, 1);
    return r;
}

QStringList modes(const TContestRec& r)
{
    QStringList l;
    for (const QString& m : r.ModeArray)
        if (!m.isEmpty()) l << m;
    return l;
}

QString baender(const TContestRec& r)
{
    QString s;
    for (QChar c : r.BandArray)
        if (!c.isNull()) s += c;
    return s;
}

QList<int> mitglieder(const TByteSet& s)
{
    QList<int> l;
    for (int i = 0; i < 256; ++i)
        if (s.test(size_t(i))) l << i;
    return l;
}

// All 77 contest type codes: digits, letters, '!' and '.', and the control characters of the international
// contests.
QString alleCodes()
{
    QString s = QStringLiteral("0123456789ABCDEFGHIJKLNOPQRSTUVWXYZabcdefghijklmnopqrstuvwyz!.");
    for (int c : {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 18})
        s += QChar(c);
    return s;
}
const QString kCodes = alleCodes();

} // namespace

TEST(ContestDefinitionen, CodesAreUniqueAndTheBlocksBuiltSoFar)
{
    QSet<char16_t> codes;
    for (const ContestDefinition& d : alleDefinitionen()) {
        EXPECT_FALSE(codes.contains(d.code)) << "twice: " << int(d.code);
        codes.insert(d.code);
        EXPECT_FALSE(d.titel.isEmpty());
    }
    QSet<char16_t> erwartet;
    for (QChar c : kCodes)
        erwartet.insert(c.unicode());
    EXPECT_EQ(erwartet.size(), 77);
    EXPECT_EQ(codes, erwartet);
    // Codes are compared exactly: 'q' and 'Q', 'o' and 'O' are different contests.
    EXPECT_NE(definition(QChar(u'q')), definition(QChar(u'Q')));
    EXPECT_EQ(definition(QChar(u'x')), nullptr);
    EXPECT_EQ(definition(QChar(0)), nullptr);
    EXPECT_EQ(definition(QChar(10))->titel, "Zorin BUG");
}

// A look-up builds only the definition asked for: it holds the same steps as the one in the whole list, and a
// second look-up gives the same definition again.
TEST(ContestDefinitionen, ALookUpBuildsTheSameDefinitionAsTheWholeList)
{
    const auto gleich = [](const Wert& a, const Wert& b) { return a.art == b.art && a.text == b.text; };
    for (const ContestDefinition& d : alleDefinitionen()) {
        SCOPED_TRACE(int(d.code));
        const ContestDefinition* e = definition(QChar(d.code));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(definition(QChar(d.code)), e);
        EXPECT_EQ(e->code, d.code);
        EXPECT_EQ(e->titel, d.titel);
        EXPECT_EQ(e->englisch, d.englisch);
        ASSERT_EQ(e->schritte.size(), d.schritte.size());
        for (size_t i = 0; i < d.schritte.size(); ++i) {
            const Schritt &a = e->schritte[i], &b = d.schritte[i];
            EXPECT_TRUE(a.arten == b.arten && a.wenn == b.wenn && a.wennZahl == b.wennZahl && a.feld == b.feld &&
                        gleich(a.wert, b.wert) && gleich(a.wert2, b.wert2) && a.n == b.n && a.n2 == b.n2 &&
                        a.liste == b.liste && a.zahlen == b.zahlen)
                << "step " << i;
        }
    }
}

// Structural checks over every definition: the data can be read and every reference in it resolves.
TEST(ContestDefinitionen, EveryDefinitionIsConsistent)
{
    for (const ContestDefinition& d : alleDefinitionen()) {
        SCOPED_TRACE(QString(QChar(d.code)).toStdString() + " " + d.titel.toStdString());
        QSet<int> fenster, kategorien;
        int maxRef = 0;
        for (const Schritt& s : d.schritte) {
            if (s.feld == Feld::Bands || s.feld == Feld::Fenster) {
                const int ab = s.feld == Feld::Fenster ? 3 : 0;
                for (int i = ab; i < s.liste.size(); ++i)
                    EXPECT_NE(oBaender->BandName2Code(s.liste[i]), QChar(u' ')) << s.liste[i].toStdString();
                EXPECT_LE(s.liste.size() - ab, s.feld == Feld::Fenster ? 10 : 100);
            }
            if (s.feld == Feld::Fenster) {
                EXPECT_TRUE(s.n >= 1 && s.n <= 10);
                // A window dated by day and month takes the contest year.
                const QString datum =
                    s.wert.art == Ausdruck::TextJahr ? s.wert.text + QStringLiteral("2024") : s.liste[0];
                EXPECT_TRUE(QDate::fromString(datum, "dd.MM.yyyy").isValid()) << datum.toStdString();
                fenster.insert(s.n);
            }
            if (s.feld == Feld::Kategorie) {
                EXPECT_TRUE(s.n >= 1 && s.n <= 20);
                EXPECT_FALSE(s.wert.text.isEmpty());
                EXPECT_FALSE(kategorien.contains(s.n));
                kategorien.insert(s.n);
                maxRef = qMax(maxRef, s.n2);
            }
            if (s.feld == Feld::DOKErlaubt || s.feld == Feld::CallMulti || s.feld == Feld::DOKMulti ||
                s.feld == Feld::DOKPunkte)
                EXPECT_LE(s.liste.size(), 100);
            if (s.feld == Feld::DistriktErlaubt || s.feld == Feld::DistriktMulti || s.feld == Feld::DistriktPunkte) {
                EXPECT_LE(s.liste.size(), 26);
                for (const QString& x : s.liste)
                    EXPECT_EQ(x.size(), 1);
            }
            if (s.feld == Feld::Modes)
                for (const QString& m : s.liste)
                    EXPECT_TRUE(QStringList({"SSB", "CW", "FM", "DIGITAL", "PR", "MGM", "FSK441"}).contains(m))
                        << m.toStdString();
            if (s.feld == Feld::MultiSet || s.feld == Feld::Drucken)
                for (int z : s.zahlen)
                    EXPECT_TRUE(z >= 0 && z < 256);
        }
        // Time-window references point at defined windows; categories have no gaps.
        EXPECT_LE(maxRef, fenster.size());
        for (int i = 1; i <= kategorien.size(); ++i)
            EXPECT_TRUE(kategorien.contains(i)) << i;
        if (d.code != u'0') {
            // Every contest has a module name and fills a record for every kind, even one above its categories.
            for (int art = 0; art <= kategorien.size() + 1; ++art) {
                const TContestRec r = fuelle(QChar(d.code), art);
                EXPECT_FALSE(r.Progname.isEmpty());
                EXPECT_TRUE(r.copyrightcaption.startsWith(r.Progname));
                EXPECT_EQ(r.imgtitelcaption, d.titel);
                for (QChar c : r.BandArray)
                    EXPECT_NE(c, QChar(u' '));
            }
        }
    }
}

// The caption table answers for every code it has a row for, and for no other.
TEST(ContestFkt, CaptionTable)
{
    TContestFkt fkt;
    fkt.umgebung = testUmgebung;
    QString cap, img, pv7;
    EXPECT_EQ(contestListenTabelle().size(), 76u);
    QSet<char16_t> codes;
    for (const auto& z : contestListenTabelle()) {
        codes.insert(z.code);
        if (z.bild[0]) {
            EXPECT_TRUE(contestBildEingebaut(QString::fromUtf8(z.bild))) << z.bild;
        }
    }
    EXPECT_EQ(codes.size(), 76);
    for (const ContestDefinition& d : alleDefinitionen())
        EXPECT_EQ(codes.contains(d.code), d.code != u'0') << int(d.code);

    fkt.GetListeCaptionLinksImg(QChar(u'0'), cap, img, pv7);
    EXPECT_TRUE(cap.isEmpty() && img.isEmpty() && pv7.isEmpty());
    cap = "x";
    fkt.GetListeCaptionLinksImg(QChar(u'M'), cap, img, pv7);
    EXPECT_TRUE(cap.isEmpty() && img.isEmpty() && pv7.isEmpty());

    fkt.GetListeCaptionLinksImg(QChar(u'j'), cap, img, pv7);
    EXPECT_EQ(img, "zorinmssprint.bmp");
    EXPECT_EQ(cap, "\"MMMonVHF MS SPRINT CONTEST\"");
    EXPECT_EQ(pv7, ""); // the newer layout is not allowed

    fkt.GetListeCaptionLinksImg(QChar(u'7'), cap, img, pv7);
    EXPECT_EQ(cap, "\"DIG-QSO-Party\" und Kurzconteste");
    EXPECT_EQ(img, "/daten/contest/digparty.bmp");
    fkt.GetListeCaptionLinksImg(QChar(u'X'), cap, img, pv7);
    EXPECT_EQ(cap, "DARC-Weihnachtswettbewerb");
    EXPECT_EQ(img, "");
    fkt.GetListeCaptionLinksImg(QChar(u'v'), cap, img, pv7);
    EXPECT_EQ(cap, QString::fromUtf8("\" Military on the Air Aktivität der MRR\""));
    EXPECT_EQ(img, "/daten/contest/MRR-Siegel.bmp");

    fkt.umgebung = [] {
        ContestUmgebung u = testUmgebung();
        u.pv7erlaubt = true;
        u.dirContest = "/daten/contest"; // without a trailing separator
        return u;
    };
    fkt.GetListeCaptionLinksImg(QChar(2), cap, img, pv7);
    EXPECT_EQ(cap, "\"CQ World-Wide DX Contest\"");
    EXPECT_EQ(img, "/daten/contest/wwdx.bmp");
    EXPECT_EQ(pv7, "CQ_WWDX");
    fkt.GetListeCaptionLinksImg(QChar(6), cap, img, pv7);
    EXPECT_EQ(pv7, ""); // row without an image name

    // The built-in picture stands in for a missing file.
    const QImage bild = contestBild(img);
    EXPECT_FALSE(bild.isNull());
    EXPECT_TRUE(contestBild("/nirgends/unbekannt.bmp").isNull());
    EXPECT_TRUE(contestBild("").isNull());

    QChar typ;
    QString caption, copyright;
    fkt.InitTypCaptionTitelImg(typ, caption, copyright);
    EXPECT_EQ(typ, QChar(u'o'));
    EXPECT_EQ(caption, QString::fromUtf8("Quenmark Tavrel Version 2023-1.0  Marevo-Aktivitätstage"));
    EXPECT_FALSE(copyright.isEmpty());
}

// The DOK read in one piece is the two DOK columns joined, whatever each holds.
TEST(ContestFkt, DokIsBothColumnsJoined)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"", ""}, {"Z01", ""}, {"", "XY"}, {"B36", "A"}, {"ABCDEF", "GH"}, {"ABCDEFGHIJ", "KLMN"}, {"Kö€", "ß"},
    };
    for (const auto& [d1, d2] : faelle) {
        TContLog q;
        q.setDOK1(QString::fromUtf8(d1));
        q.setDOK2(QString::fromUtf8(d2));
        EXPECT_EQ(TContestFkt::GetDOK(q), (q.DOK1() + q.DOK2()).left(8)) << d1 << "+" << d2;
    }
    TContLog q;
    q.setDOK1("ABCDEF");
    q.setDOK2("GH");
    EXPECT_EQ(TContestFkt::GetDOK(q), "ABCDEFGH");
}

TEST(ContestFkt, ExchangePackingRoundTrips)
{
    struct Fall
    {
        const char* text;
        const char* gesendet;
        const char* empfangen;
    };
    const Fall faelle[] = {
        {"", "", ""},
        {"599/001", "599/001", "599/001"},
        {"59/G01/JO31AB", "59/G01/JO31AB", "59/G01/JO31AB"},
        {"12345678901234567890", "12345678901234567890", "12345678901234567890"},
        {"123456789012345678901234567890", "12345678901234567890", "123456789012345678901234"},
        {"599/Köln/ß", "599/Köln/ß", "599/Köln/ß"},
    };
    for (const Fall& f : faelle) {
        TContLog q;
        TContestFkt::SetRSTs(QString::fromUtf8(f.text), q);
        TContestFkt::SetRSTr(QString::fromUtf8(f.text), q);
        EXPECT_EQ(TContestFkt::GetRSTs(q), QString::fromUtf8(f.gesendet));
        EXPECT_EQ(TContestFkt::GetRSTr(q), QString::fromUtf8(f.empfangen));
    }
    // Nine characters stay in the first column, the others stay empty.
    TContLog q;
    TContestFkt::SetRSTr("599/12345", q);
    EXPECT_EQ(q._wrstr(), "599/12345");
    EXPECT_EQ(q.wrstrZus(), "");
    EXPECT_EQ(q.wrstrZus2(), "");
    EXPECT_EQ(q.RSTr(), "");
    EXPECT_EQ(q.wrstrZus3(), "");
    // Twenty characters fill the four sent columns.
    TContestFkt::SetRSTs("ABCDEFGHIJKLMNOPQRST", q);
    EXPECT_EQ(q._wrsts(), "ABCDEFGHI");
    EXPECT_EQ(q.wrstsZus(), "JK");
    EXPECT_EQ(q.wrstsZus2(), "LM");
    EXPECT_EQ(q.RSTs(), "NOPQRST");
    // A shorter text written over a longer one leaves nothing of the old one.
    TContestFkt::SetRSTs("59", q);
    EXPECT_EQ(TContestFkt::GetRSTs(q), "59");
}

TEST(ContestRec, FreshRecordAndScore)
{
    TContestRec r;
    EXPECT_TRUE(modes(r).isEmpty());
    EXPECT_TRUE(baender(r).isEmpty());
    EXPECT_EQ(r.ZweitRSTr + r.DrittRSTs + r.ViertRSTs, 0);
    EXPECT_TRUE(r.MultiSet.none());
    EXPECT_EQ(r.Callbegrenzung, enumCallBegrenzung::CallBegrenzungKeine);

    // A list whose first element is empty is not in force, whatever follows.
    r.DOKMultiErlaubtArray[1] = "G01";
    EXPECT_FALSE(listeInKraft(r.DOKMultiErlaubtArray));
    EXPECT_FALSE(inListe(r.DOKMultiErlaubtArray, "G01"));
    r.DOKMultiErlaubtArray[0] = "A01";
    EXPECT_TRUE(inListe(r.DOKMultiErlaubtArray, "G01"));

    EXPECT_EQ(multiProWirksam(3), 1);
    EXPECT_FALSE(multiProBandweise(3));
    EXPECT_TRUE(multiProBandweise(2));

    const std::vector<BandErgebnis> b = {{10, 2}, {5, 0}};
    EXPECT_EQ(contestEndergebnis(r, b), 15); // no multipliers
    r.MultiSet = byteSet({4});
    EXPECT_EQ(contestEndergebnis(r, b), 30);
    EXPECT_EQ(contestEndergebnis(r, {{7, 0}}), 7); // a multiplier total of 0 counts as 1
    r.MultiMalPunkteProBand = true;
    EXPECT_EQ(contestEndergebnis(r, b), 25);
    r.MultiSindPunkte = true;
    EXPECT_EQ(contestEndergebnis(r, b), 2);
    r.nMultiMal = true;
    EXPECT_EQ(contestEndergebnis(r, b), 15);
    enumDruckContest art;
    EXPECT_TRUE(druckbit::ausgabeArt(13, art));
    EXPECT_EQ(art, enumDruckContest::eDruckContest_EDI);
    EXPECT_FALSE(druckbit::ausgabeArt(11, art));
}

TEST(ContestFkt, GeneralVhfContestHasOnlyDefaults)
{
    const TContestRec r = fuelle(QChar(u'0'), 1);
    EXPECT_EQ(r.imgtitelcaption, "UKW-Contest");
    EXPECT_EQ(mitglieder(r.Drucken), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(r.MultiProAbweichendMulti4, 4);
    EXPECT_EQ(r.UTCVersatz, -2);
    EXPECT_TRUE(r.Progname.isEmpty());
    EXPECT_EQ(r.Hilfeindex, 0);
    EXPECT_EQ(r.ZweitRSTr + r.DrittRSTr + r.ViertRSTr + r.ZweitRSTs + r.DrittRSTs + r.ViertRSTs, 0);
    EXPECT_TRUE(modes(r).isEmpty());
}

TEST(ContestFkt, SecondFillLeavesNoTraceOfTheFirst)
{
    const TContestRec allein = fuelle(QChar(u'3'), 1);
    TContestFkt fkt;
    fkt.umgebung = testUmgebung;
    fkt.setzeSprache = [](uint8_t) {};
    FakeKopfTabelle t;
    t.kopf.setTeilnahmeart(1);
    t.kopf.setDOK("G01");
    t.kopf.setstdPLZ_ukwmodevorgabe("50667");
    TContestRec r;
    fkt.InitContestRec(r, &t, QChar(u'T'), false, 1);
    fkt.InitContestRec(r, &t, QChar(u'3'), false, 1);
    EXPECT_EQ(r.Progname, allein.Progname);
    EXPECT_EQ(mitglieder(r.MultiSet), mitglieder(allein.MultiSet));
    EXPECT_TRUE(r.BandBisZeit[0].Datumvon.isEmpty());
    EXPECT_TRUE(r.Kategorien[2].s.isEmpty());
    EXPECT_EQ(r.MultiPro, 0);
    EXPECT_TRUE(r.DOKPunkteArray[0].isEmpty());
}

// The header goes back to the table object always, to the database only with mitchange, a stored number and
// a header that was found again.
TEST(ContestFkt, HeaderWriteBack)
{
    TContestFkt fkt;
    fkt.umgebung = testUmgebung;
    fkt.setzeSprache = [](uint8_t) {};
    TContestRec r;

    FakeKopfTabelle neu; // wie 0, no change: NutzeZus reaches the table object, nothing is written
    fkt.InitContestRec(r, &neu, QChar(u'0'), false, 0);
    EXPECT_TRUE(neu.kopf.NutzeZus());
    EXPECT_EQ(neu.changes, 0);
    EXPECT_EQ(neu.findeRef, -1);

    FakeKopfTabelle ungespeichert; // number 0: never written
    fkt.InitContestRec(r, &ungespeichert, QChar(u'D'), true, 1);
    EXPECT_EQ(ungespeichert.changes, 0);
    EXPECT_TRUE(ungespeichert.kopf.NutzeZus());

    FakeKopfTabelle gespeichert;
    gespeichert.kopf.setNummer(12);
    fkt.InitContestRec(r, &gespeichert, QChar(u'D'), true, 1);
    EXPECT_EQ(gespeichert.findeRef, 12);
    EXPECT_EQ(gespeichert.changes, 1);
    EXPECT_TRUE(gespeichert.geschrieben.NutzeZus());
    EXPECT_EQ(gespeichert.geschrieben.Nummer(), 12);

    FakeKopfTabelle verschwunden; // the header cannot be found again: no write over another row
    verschwunden.kopf.setNummer(13);
    verschwunden.findeErfolg = false;
    fkt.InitContestRec(r, &verschwunden, QChar(u'D'), true, 1);
    EXPECT_EQ(verschwunden.changes, 0);
    EXPECT_TRUE(verschwunden.kopf.NutzeZus()); // still handed to the table object

    FakeKopfTabelle ohneZus; // a contest that does not use the extension leaves the flag alone
    fkt.InitContestRec(r, &ohneZus, QChar(u'V'), false, 1);
    EXPECT_FALSE(ohneZus.kopf.NutzeZus());
}

// The one English contest switches the texts to English; every other contest switches them back.
TEST(ContestFkt, LanguageFollowsTheContest)
{
    TContestFkt fkt;
    fkt.umgebung = testUmgebung;
    FakeKopfTabelle t;
    TContestRec r;
    ScopedGlobal<uint8_t> sprache(GlobSprache, GlobSprache);
    fkt.InitContestRec(r, &t, QChar(u'H'), false, 1);
    EXPECT_EQ(GlobSprache, 0);
    fkt.InitContestRec(r, &t, QChar(u'V'), false, 1);
    EXPECT_EQ(GlobSprache, 1);
    fkt.InitContestRec(r, &t, QChar(u'H'), false, 1);
    fkt.InitContestRec(r, &t, QChar(u'x'), false, 1); // no definition: German
    EXPECT_EQ(GlobSprache, 1);
}

// The final count takes the values of the kinds 15, 16 and 19 (postcodes and ages, club and member numbers) only
// from a QSO's first two multiplier marks, which the entry writes under the contest's first two multiplier names:
// every such kind a contest counts answers to one of those names, or the final count finds none of its values.
TEST(ContestDefinitionen, EveryNumberKindTheContestCountsHasAMultiplierName)
{
    for (const ContestDefinition& d : alleDefinitionen()) {
        for (int art = 0; art <= 20; ++art) {
            const TContestRec r = fuelle(QChar(d.code), art);
            if (art > 0 && r.Kategorien[size_t(art - 1)].s.isEmpty()) break;
            for (uint8_t k : {uint8_t(15), uint8_t(16), uint8_t(19)}) {
                if (!r.MultiSet.test(k)) continue;
                EXPECT_TRUE(multi::CheckMultiNamen(k, 1, r) || multi::CheckMultiNamen(k, 2, r))
                    << "contest " << (d.code < 32 ? std::to_string(int(d.code)) : std::string(1, char(d.code)))
                    << " kind " << art << ": multiplier kind " << int(k) << " under the names '"
                    << r.cMultiName.toStdString() << "', '" << r.cmulti2name.toStdString() << "'";
            }
        }
    }
}
