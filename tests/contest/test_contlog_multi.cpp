// Multiplier admissibility as tables, the validity tests (loose numbers never count), and the counting per
// band on real logs: the jump from value to value and the record-by-record walk agree with each other and with
// the distinct values of random logs; collection, mode restriction, search, keyword and moved QSOs.
#include "contest/ContestFkt.h"
#include "contlog_fixture.h"
#include "logdb/ContestQSOTabelle.h"
#include "refdata/ToModi.h"

#include <QRandomGenerator>
#include <QSet>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

namespace {

TContLog qsoMit(const QString& call, const QString& dxcc, const QString& cont, const QString& rstr = "599")
{
    TContLog q;
    q.setCALL(call);
    q.setDXCC(dxcc);
    q.setCont(cont);
    TContestFkt::SetRSTr(rstr, q);
    return q;
}

// A value that counts where it is new counts again, as the one before, only for a DXCC (its rule does not look at
// the value before) and for a DOK in a contest of type 'L'; for every other kind it must be new.
TEST(Multi, AValueLikeTheOneBeforeCountsOnlyForADxccAndForADokOfTypeL)
{
    MultiUmgebung u;
    const struct
    {
        uint8_t kind;
        const char* wert;
        uint8_t typ;
        bool wieder; // counts again as the value before
    } faelle[] = {{1, "DL1", 'A', false},     {2, "DL", 'A', true},    {4, "B12", 'A', false},
                  {4, "B12", 'L', true},      {5, "JO31", 'A', false}, {6, "JO31AB", 'A', false},
                  {10, "DL1ABC", 'A', false}, {12, "14", 'A', false},  {15, "14", 'A', false},
                  {16, "AB12", 'A', false},   {18, "B", 'A', false},   {19, "AB12", 'A', false},
                  {22, "DL1", 'A', false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "kind " << int(f.kind) << " type " << char(f.typ));
        TContestKopf k;
        k.settyp(f.typ);
        TContestRec r;
        r.MultiSet = byteSet({f.kind, 3}); // 3: a DXCC "DL" counts
        r.DistriktMultiErlaubtArray[0] = 'B';
        TContLog q = qsoMit("DL1ABC", "DL", "EU");
        q.setDOK1(QStringLiteral("B12"));
        const QString wert = QLatin1String(f.wert);
        // New, the value counts: so the answer below is the rule for the value before, not another one.
        ASSERT_TRUE(multi::TestMulti(f.kind, wert, QString(), r, QString(), false, k, q, u));
        EXPECT_EQ(multi::TestMulti(f.kind, wert, wert, r, QString(), false, k, q, u), f.wieder);
        // An empty value counts for no kind.
        EXPECT_FALSE(multi::TestMulti(f.kind, QString(), QString(), r, QString(), false, k, q, u));
    }
}

TEST(Multi, DxccOptionsDoksAndCallsigns)
{
    TContestKopf k;
    k.settyp('A');
    MultiUmgebung u;
    TContestRec r;
    r.MultiSet = byteSet({2});
    const TContLog dl = qsoMit("DL1ABC", "DL", "EU"), dlAs = qsoMit("DL1ABC", "DL", "AS");
    EXPECT_FALSE(multi::TestMulti(2, "DL", "", r, "", false, k, dl, u));
    r.MultiSet = byteSet({2, 3});
    EXPECT_TRUE(multi::TestMulti(2, "DL", "DL", r, "", false, k, dl, u)); // kind 2 does not look at altMulti
    r.MultiSet = byteSet({2, 3, 9});
    EXPECT_TRUE(multi::TestMulti(2, "DL", "", r, "", false, k, dl, u));
    EXPECT_FALSE(multi::TestMulti(2, "DL", "", r, "", false, k, dlAs, u));
    r.MultiSet = byteSet({2, 3, 9, 23});
    EXPECT_TRUE(multi::TestMulti(2, "DL", "", r, "", false, k, dlAs, u));
    EXPECT_FALSE(multi::TestMulti(2, "", "", r, "", false, k, dl, u));

    // DOK list and district list: a district DOK outside the list still counts, M29 never.
    TContestRec d;
    d.MultiSet = byteSet({4});
    d.DOKMultiErlaubtArray[0] = "Z30";
    d.DistriktMultiErlaubtArray[0] = 'B';
    d.DistriktMultiErlaubtArray[1] = 'M';
    for (auto [dok, soll] : std::initializer_list<std::pair<const char*, bool>>{{"B12", true},
                                                                                {"Z30", true},
                                                                                {"M29", false},
                                                                                {"M28", true},
                                                                                {"C12", false},
                                                                                {"NM", false},
                                                                                {"B1X", false}})
        EXPECT_EQ(multi::DOKMultiErlaubt(dok, d, k), soll) << dok;
    // AlleSDOKalsMulti: special DOKs only.
    TContestRec s;
    s.DOKMultiErlaubtArray[0] = "Z30";
    s.AlleSDOKalsMulti = true;
    for (auto [dok, soll] : std::initializer_list<std::pair<const char*, bool>>{
             {"DX", true}, {"A01", false}, {"A1B", true}, {"QQ", false}})
        EXPECT_EQ(multi::DOKMultiErlaubt(dok, s, k), soll) << dok;
    // Member 8 admits every DOK; "NM" is still no multiplier through TestMulti? It is: member 8 answers first.
    s.MultiSet = byteSet({8});
    EXPECT_TRUE(multi::DOKMultiErlaubt("QQQ", s, k));
    // In contest 'o' only districts "Z" count through the district list.
    TContestKopf o;
    o.settyp('o');
    TContestRec z;
    z.DistriktMultiErlaubtArray[0] = 'Z';
    z.DistriktMultiErlaubtArray[1] = 'B';
    EXPECT_TRUE(multi::DOKMultiErlaubt("Z12", z, o));
    EXPECT_FALSE(multi::DOKMultiErlaubt("B12", z, o));
    EXPECT_TRUE(multi::DOKMultiErlaubt("B12", z, k));

    // Call multipliers: the part before "/" against the list; the stay-home contest wants its event call or STAY/HOME.
    TContestRec c;
    EXPECT_TRUE(multi::CallMultiErlaubt("DL1ABC/P", c, k, nullptr));
    c.CallMultiErlaubtArray[0] = "DL0XX";
    EXPECT_TRUE(multi::CallMultiErlaubt("DL0XX/P", c, k, nullptr));
    EXPECT_FALSE(multi::CallMultiErlaubt("DL1ABC", c, k, nullptr));
    TContestKopf sh;
    sh.settyp('.');
    const auto st = std::make_shared<const FesteStationen>(FesteStationen::ausZeilen({".;DL2020STAY/H"}));
    TContestRec leer;
    EXPECT_TRUE(multi::CallMultiErlaubt("DL2020STAY/H", leer, sh, st.get()));
    EXPECT_TRUE(multi::CallMultiErlaubt("DK0HOME", leer, sh, st.get()));
    EXPECT_FALSE(multi::CallMultiErlaubt("DK0ABC", leer, sh, st.get()));
}

TEST(Multi, Arrl10StatesAndNavalKeyword)
{
    TContestKopf k;
    k.settyp(15);
    MultiUmgebung u;
    u.dxccHeute = [](const QString& c) {
        return c.startsWith("VE") ? QString("VE") : c.startsWith("K") ? QString("K") : QString("DL");
    };
    TContestRec r;
    const TContLog ki = qsoMit("K1ABC", "K", "NA"), ve = qsoMit("VE3AB", "VE", "NA"),
                   mm = qsoMit("DL1ABC/MM", "DL", "EU");
    EXPECT_TRUE(multi::TestMulti(16, "NY", "", r, "", false, k, ki, u));
    EXPECT_TRUE(multi::TestMulti(16, "ON", "", r, "", false, k, ve, u));
    EXPECT_FALSE(multi::TestMulti(16, "NY", "", r, "", false, k, ve, u));
    EXPECT_TRUE(multi::TestMulti(16, "12", "", r, "", false, k, mm, u));
    EXPECT_FALSE(multi::TestMulti(16, "1.", "", r, "", false, k, mm, u));
    // DXCC in #15: not the North American entities, not maritime mobile.
    r.MultiSet = byteSet({2, 3});
    EXPECT_FALSE(multi::TestMulti(2, "K", "", r, "", false, k, ki, u));
    EXPECT_TRUE(multi::TestMulti(2, "DL", "", r, "", false, k, qsoMit("DL1ABC", "DL", "EU"), u));
    EXPECT_FALSE(multi::TestMulti(2, "DL", "", r, "", false, k, mm, u));

    TContestRec n;
    n.KennwortInRSTrMulti = "Naval";
    EXPECT_TRUE(multi::TestKennwortInRSTr(n, qsoMit("DL1ABC", "DL", "EU", "599MF123")));
    EXPECT_FALSE(multi::TestKennwortInRSTr(n, qsoMit("DL1ABC", "DL", "EU", "599NM")));
    EXPECT_FALSE(multi::TestKennwortInRSTr(n, qsoMit("DL1ABC", "DL", "EU", "599123")));
    EXPECT_FALSE(multi::TestKennwortInRSTr(n, qsoMit("DL1ABC", "DL", "EU", "599")));
    EXPECT_TRUE(multi::KennwortInRSTr_DaUndNichtErfuellt(n, qsoMit("DL1ABC", "DL", "EU", "599123")));
    EXPECT_TRUE(multi::KennwortInRSTr_LeerOderErfuellt(TContestRec(), qsoMit("DL1ABC", "DL", "EU", "599123")));
    // A keyword that is not met blocks every kind.
    n.MultiSet = byteSet({1});
    TContLog p = qsoMit("DL1ABC", "DL", "EU", "599123");
    EXPECT_FALSE(multi::TestMulti(1, "DL1", "", n, "", false, k, p, u));
}

TEST(Multi, ValidityTestsAcceptOnlyOneOrTwoDigits)
{
    for (const char* s : {"$10", "1.", "5 ", " 5", "1 2", "", "123", "0x1", "+5", ",5"}) {
        EXPECT_FALSE(multi::IstCQZone(s)) << s;
        EXPECT_FALSE(multi::IstITUZone(s)) << s;
    }
    EXPECT_TRUE(multi::IstCQZone("40"));
    EXPECT_FALSE(multi::IstCQZone("41"));
    EXPECT_FALSE(multi::IstCQZone("0"));
    EXPECT_TRUE(multi::IstITUZone("75"));
    EXPECT_TRUE(multi::IstITUZone("07"));
    EXPECT_FALSE(multi::IstITUZone("76"));
    EXPECT_TRUE(multi::IstITUZoneOderHQ("28"));
    EXPECT_TRUE(multi::IstITUZoneOderHQ("DARC"));
    EXPECT_FALSE(multi::IstITUZoneOderHQ("123"));
    EXPECT_FALSE(multi::IstITUZoneOderHQ("1."));
    EXPECT_FALSE(multi::IstITUZoneOderHQ("ABCDEFG"));
    EXPECT_TRUE(multi::IstEURegion("DE12"));
    EXPECT_FALSE(multi::IstEURegion("DE1."));
    EXPECT_FALSE(multi::IstEURegion("XX12"));
    EXPECT_TRUE(multi::IstUSStaat("NY"));
    EXPECT_TRUE(multi::IstVEProvinz("ON"));
    EXPECT_FALSE(multi::IstVEProvinz("NY"));
    EXPECT_TRUE(multi::IstXEStaat("CMX"));
    EXPECT_FALSE(multi::IstXEStaat("CM"));
}

TEST(Multi, NamesAndExtraWorth)
{
    TContestRec r;
    r.cMultiName = "DOK";
    r.cmulti3name = "WAE";
    EXPECT_TRUE(multi::CheckMultiNamen(4, 1, r));
    EXPECT_TRUE(multi::CheckMultiNamen(18, 1, r));
    EXPECT_FALSE(multi::CheckMultiNamen(2, 1, r));
    EXPECT_TRUE(multi::CheckMultiNamen(2, 3, r));
    EXPECT_TRUE(multi::CheckMultiNamen(14, 3, r));
    for (int kind = 0; kind < 30; ++kind)
        EXPECT_FALSE(multi::CheckMultiNamen(uint8_t(kind), 2, r)) << kind;

    MultiUmgebung u;
    u.stationen = std::make_shared<const FesteStationen>(FesteStationen::ausZeilen({"p;DL0DSW"}));
    u.istDSWMitglied = [](const QString& v) { return v == "123"; };
    auto worth = [&](uint8_t kind, uint8_t typ, const char* dok1, char band = 'e', bool flag = false,
                     const char* call = "DL1ABC", const char* call2 = "") {
        TContestKopf k;
        k.settyp(typ);
        k.setstdeigenbau_ukwrstsnichtsperren(flag);
        TContLog q;
        q.setDOK1(dok1);
        q.setBandcode(uint8_t(band));
        q.setCALL(call);
        q.setCall2(call2);
        return multi::ZusatzMultiPunkte(kind, q, k, r, u);
    };
    EXPECT_EQ(worth(5, '2', ""), 2);
    EXPECT_EQ(worth(5, 'J', "", 'e'), -1);
    EXPECT_EQ(worth(5, 'J', "", 'k'), 0);
    EXPECT_EQ(worth(4, '1', "NM"), -1);
    EXPECT_EQ(worth(4, '2', "WN"), 5);
    EXPECT_EQ(worth(4, '2', "5N"), 2);
    EXPECT_EQ(worth(4, '2', "A01"), 0);
    EXPECT_EQ(worth(4, 'U', "U05"), 1);
    EXPECT_EQ(worth(4, 'U', "U05", 'e', true), 0);
    EXPECT_EQ(worth(4, 'U', "A05", 'e', true), 1);
    EXPECT_EQ(worth(4, 'U', "DVU"), 1);
    EXPECT_EQ(worth(19, 'p', "", 'e', false, "DL0DSW"), 9);
    EXPECT_EQ(worth(19, 'p', "", 'e', false, "DL1ABC", "123"), 4);
    EXPECT_EQ(worth(19, 'p', "", 'e', false, "DL1ABC", "124"), 0);
    EXPECT_EQ(worth(2, 'p', ""), 0);
}

// ---- counting per band -----------------------------------------------------------------------------------

class MultiZaehlen : public ContLogMultiTest
{
protected:
    struct Werte
    {
        const char *call, *prefix, *dxcc, *dok, *loc, *waz;
        char band;
        const char* mode = "SSB";
        const char* rstr = "599";
        uint8_t zuBand = 0;
    };
    void add(const Werte& w)
    {
        log->Clear();
        TContLog& q = log->neuRecContestQSO;
        q.setCALL(w.call);
        q.setPrefix(w.prefix);
        q.setDXCC(w.dxcc);
        q.setDOK1(w.dok);
        q.setDistrict(QString(w.dok).isEmpty() ? 0 : uint8_t(w.dok[0]));
        q.setLOC_(w.loc);
        q.setWAZ_USStaat(w.waz);
        q.setBandcode(uint8_t(w.band));
        q.setMode(w.mode);
        q.setCont("EU");
        q.setZuBand_alt(w.zuBand);
        TContestFkt::SetRSTr(w.rstr, q);
        ASSERT_TRUE(log->Add());
    }
    int zaehle(uint8_t kind, uint8_t band, const TContestRec& r, bool mitZaehlen, const QString& such = QString(),
               const QString& suchmode = QString(), bool mitMulties = false)
    {
        qsos = 0;
        m1 = m2 = m3 = 0;
        return regeln->_prim_Zaehle_Multi_auf_Band(kind, band, qsos, m1, m2, m3, mitZaehlen, mitMulties, r, *multies,
                                                   such, suchmode, *kopfDb, *fenster, nullptr);
    }
    uint16_t qsos = 0;
    int16_t m1 = 0, m2 = 0, m3 = 0;
};

TEST_F(MultiZaehlen, JumpAndWalkAgreeWithTheDistinctValuesOfRandomLogs)
{
    QRandomGenerator rnd(4711);
    const char* prefixe[] = {"DL1", "DL2", "DK5", "OK1", "OE3", "F5", "G4", "I2", "9A1", "S5"};
    const char* dxccs[] = {"DL", "OK", "OE", "F", "G", "I", "9A", "S5", "HB9", "LA"};
    const char* doks[] = {"A01", "A02", "B12", "C05", "NM", "DX", "Z30", "", "K44", "A1B"};
    const char* locs[] = {"JO31AB", "JO31CD", "JO42XX", "JN58AA", "IO91WW", "KN05AB", "JO30", "", "JP50AA", "JO31"};
    const char* wazs[] = {"14", "15", "16", "20", "", "05"};
    const char bands[] = {'b', 'e', 'g'};
    QList<QStringList> gespeichert; // band, prefix, dxcc, dok, loc4, loc6, call, waz, prefixDL
    for (int i = 0; i < 260; ++i) {
        const QString call = QStringLiteral("%1%2X").arg(prefixe[rnd.bounded(10)]).arg(QChar('A' + rnd.bounded(6)));
        const QString pre = prefixe[rnd.bounded(10)], dx = dxccs[rnd.bounded(10)], dok = doks[rnd.bounded(10)],
                      loc = locs[rnd.bounded(10)], waz = wazs[rnd.bounded(6)];
        const char b = bands[rnd.bounded(3)];
        const QByteArray c8 = call.toLatin1(), p8 = pre.toLatin1(), d8 = dx.toLatin1(), o8 = dok.toLatin1(),
                         l8 = loc.toLatin1(), w8 = waz.toLatin1();
        add({c8.constData(), p8.constData(), d8.constData(), o8.constData(), l8.constData(), w8.constData(), b});
        gespeichert << QStringList{
            QString(b), pre, dx, dok, loc.left(4), loc.left(6), call, waz, dx == "DL" ? pre : QString()};
    }
    TContestRec r;
    r.MultiSet = byteSet({1, 2, 3, 4, 5, 6, 10, 12, 22});
    // The distinct admissible values of a kind (column of gespeichert) on a band, or over all bands for band 0.
    auto erwartet = [&](int spalte, char band, const std::function<bool(const QString&)>& zulaessig) {
        QSet<QString> s;
        for (const QStringList& g : gespeichert)
            if ((band == 0 || g[0] == QString(band)) && zulaessig(g[spalte])) s.insert(g[spalte]);
        return int(s.size());
    };
    auto nichtLeer = [](const QString& v) { return !v.isEmpty(); };
    auto locOk = [](const QString& v) { return v.size() >= 4; };
    const struct
    {
        uint8_t kind;
        int spalte;
        std::function<bool(const QString&)> zulaessig;
    } arten[] = {
        {1, 1, nichtLeer},  {2, 2, nichtLeer}, {4, 3, [](const QString& v) { return !v.isEmpty() && v != "NM"; }},
        {5, 4, locOk},      {6, 5, locOk},     {10, 6, nichtLeer},
        {12, 7, nichtLeer}, {22, 8, nichtLeer}};
    for (uint8_t mp : {uint8_t(0), uint8_t(1)}) {
        r.MultiPro = mp;
        for (const auto& a : arten) {
            for (char b : {'b', 'e', 'g'}) {
                SCOPED_TRACE(testing::Message() << "kind " << int(a.kind) << " band " << b << " MP " << int(mp));
                const int soll = erwartet(a.spalte, mp == 0 ? b : 0, a.zulaessig);
                EXPECT_EQ(zaehle(a.kind, uint8_t(b), r, false), soll);
                EXPECT_EQ(zaehle(a.kind, uint8_t(b), r, true), soll);
            }
        }
    }
}

TEST_F(MultiZaehlen, KindNotCountedLeavesTheTableAlone)
{
    add({"DL1ABC", "DL1", "DL", "A01", "JO31", "14", 'e'});
    add({"DL2ABC", "DL2", "DL", "A01", "JO31", "14", 'e'});
    TContestRec r;
    r.MultiSet = byteSet({1});
    EXPECT_EQ(zaehle(2, 'e', r, false), 0);
    // Kind 2 while counting QSOs: the QSOs are counted, "DL" is no multiplier without member 3.
    EXPECT_EQ(zaehle(2, 'e', r, true), 0);
    EXPECT_EQ(qsos, 2);
    EXPECT_EQ(zaehle(5, 'e', r, true), 0);
}

TEST_F(MultiZaehlen, ModeRestrictionCollectionSearchKeywordAndMovedQsos)
{
    // #15 with MP 2: only QSOs of the searched mode add DXCC values; all QSOs count.
    typ(15);
    const QString cw = QString(modi.GetModeCode("CW"));
    ASSERT_NE(cw, QString(modi.GetModeCode("SSB")));
    add({"OK1AB", "OK1", "OK", "", "", "", 'e', "CW"});
    add({"OE1AB", "OE1", "OE", "", "", "", 'e', "SSB"});
    add({"F5AB", "F5", "F", "", "", "", 'e', "CW"});
    add({"G4AB", "G4", "G", "", "", "", 'e', "SSB", "599", 'x'});
    TContestRec r;
    r.MultiSet = byteSet({2, 3});
    r.MultiPro = 2;
    r.cMultiName = "DXCC";
    EXPECT_EQ(zaehle(2, 'e', r, true, QString(), cw), 2);
    EXPECT_EQ(qsos, 3); // the moved QSO counts nowhere
    EXPECT_EQ(m1, 2);
    EXPECT_EQ(zaehle(2, 'e', r, false, QString(), cw), 2);
    // Search with the mode: OE is worked only in SSB.
    EXPECT_EQ(zaehle(2, 'e', r, false, "OE", cw), 0);
    EXPECT_EQ(zaehle(2, 'e', r, false, "OK", cw), 1);
    EXPECT_EQ(zaehle(2, 'e', r, false, "G", QString(modi.GetModeCode("SSB"))), 0);
}

TEST_F(MultiZaehlen, SearchOnAnotherBandInAnAllBandContest)
{
    add({"OK1AB", "OK1", "OK", "", "", "", 'b'});
    TContestRec r;
    r.MultiSet = byteSet({2});
    r.MultiPro = 1;
    typ('A');
    EXPECT_EQ(zaehle(2, 'e', r, false, "OK"), 0);
    EXPECT_EQ(zaehle(2, 'b', r, false, "OK"), 1);
    typ('i');
    EXPECT_EQ(zaehle(2, 'e', r, false, "OK"), 1);
    typ(5);
    EXPECT_EQ(zaehle(2, 'e', r, false, "OK"), 1);
}

TEST_F(MultiZaehlen, FirstQsoFailingTheKeywordDoesNotBlockTheSecond)
{
    add({"DL1AB", "DL1", "DL", "", "", "", 'e', "SSB", "599123"});
    add({"DL2AB", "DL1", "DL", "", "", "", 'e', "SSB", "599MF12"});
    add({"DL3AB", "DL1", "DL", "", "", "", 'e', "SSB", "599MF13"});
    TContestRec r;
    r.MultiSet = byteSet({1});
    r.KennwortInRSTrMulti = "Naval";
    EXPECT_EQ(zaehle(1, 'e', r, false), 1);
    EXPECT_EQ(zaehle(1, 'e', r, true), 1);
}

TEST_F(MultiZaehlen, CollectsAtMostAThousandValues)
{
    log->StartCache(true);
    for (int i = 0; i < 1001; ++i) {
        log->Clear();
        log->neuRecContestQSO.setCALL(QStringLiteral("X%1").arg(i, 4, 10, QLatin1Char('0')));
        log->neuRecContestQSO.setBandcode('e');
        log->Add(eDBAddFast);
    }
    log->EndCache(true);
    TContestRec r;
    r.MultiSet = byteSet({10});
    EXPECT_EQ(zaehle(10, 'e', r, false, QString(), QString(), true), 1001);
    EXPECT_EQ(multies->at(10, 1).s, QStringLiteral("X0000   "));
    EXPECT_EQ(multies->at(10, 1000).s, QStringLiteral("X0999   "));
}

} // namespace

// The district list of contest 'o': every letter but "J".
void distrikteOhneJ(TContestRec& r)
{
    const QString ohneJ = "ABCDEFGHIKLMNOPQRSTUVWXYZ";
    for (int i = 0; i < ohneJ.size(); ++i)
        r.DistriktMultiErlaubtArray[size_t(i)] = char(ohneJ[i].toLatin1());
}

// District multipliers (kind 18): the value is the district letter of DOK1, admissibility is decided on the DOK
// it came from. 'o' admits every listed district but "Z"; 'u' every letter but "J" with two digits after it.
TEST(Multi, DistrictValuesAreTestedOnTheirDok)
{
    MultiUmgebung u;
    TContestRec o;
    o.MultiSet = byteSet({4, 18});
    distrikteOhneJ(o);
    TContestRec uRec;
    uRec.MultiSet = byteSet({2, 3, 14, 18});
    TContestRec frei;
    frei.MultiSet = byteSet({18, 21});
    frei.DistriktMultiErlaubtArray[0] = 'B';
    TContestKopf ko, ku, kw, ka;
    ko.settyp('o');
    ku.settyp('u');
    kw.settyp('W');
    ka.settyp('A');
    const struct
    {
        const TContestRec& r;
        const TContestKopf& k;
        const char* dok;
        const char* alt;
        bool soll;
    } faelle[] = {
        {o, ko, "B12", "", true},
        {o, ko, "A01", "", true},
        {o, ko, "Z30", "", false},
        {o, ko, "J05", "", false},
        {o, ko, "B1X", "", false},
        {o, ko, "B", "", false},
        {o, ko, "B123", "", false},
        {o, ko, "B12", "B", false},
        {o, ko, "", "", false},
        {o, ko, "NM", "", false},
        {o, ko, "12", "", false},
        {uRec, ku, "B12", "", true},
        {uRec, ku, "Z30", "", true},
        {uRec, ku, "J05", "", false},
        {uRec, ku, "001", "", false},
        {uRec, ku, "BX1", "", false},
        // Member 21: the letter anywhere in the DOK, longer DOKs admissible; in 'W' every non-empty DOK counts.
        {frei, kw, "2AB", "", true},
        {frei, kw, "XYZW1", "", true},
        {frei, ka, "B1234", "", true},
        {frei, ka, "B12", "", true},
        {frei, ka, "1B2", "", false},
    };
    for (const auto& f : faelle) {
        TContLog q;
        q.setCALL("DL1ABC");
        q.setDOK1(f.dok);
        const QString wert = multi::multiWert(18, q, f.r);
        EXPECT_EQ(multi::TestMulti(18, wert, f.alt, f.r, "", false, f.k, q, u), f.soll)
            << f.dok << " typ " << f.k.typ();
    }
}

// A DOK passes as a district only where its first character may begin one: no DOK of another first character
// passes, in any contest tried, and the first characters the contest leaves out are the ones it is known for.
TEST(Multi, NoDokPassesAsADistrictFromAFirstCharacterItsContestLeavesOut)
{
    TContestRec o;
    o.MultiSet = byteSet({4, 18});
    distrikteOhneJ(o);
    TContestRec kz;
    kz.MultiSet = byteSet({18});
    kz.DistriktMultiErlaubtArray[0] = 'K';
    kz.DistriktMultiErlaubtArray[1] = 'Z';
    TContestRec uRec;
    uRec.MultiSet = byteSet({2, 3, 14, 18});
    TContestRec frei;
    frei.MultiSet = byteSet({18, 21});
    frei.DistriktMultiErlaubtArray[0] = 'B';
    TContestKopf ko, ku, kw, ka, k8;
    ko.settyp('o');
    ku.settyp('u');
    kw.settyp('W');
    ka.settyp('A');
    k8.settyp(8);
    const struct
    {
        const TContestRec& r;
        const TContestKopf& k;
        const char* erlaubt; // the first characters (of the ASCII ones) that may begin a district
    } faelle[] = {
        {o, ko, "ABCDEFGHIKLMNOPQRSTUVWXY"},
        {o, ka, "ABCDEFGHIKLMNOPQRSTUVWXYZ"},
        {kz, ko, "K"},
        {kz, ka, "KZ"},
        {uRec, ku, "ABCDEFGHIKLMNOPQRSTUVWXYZ"},
        {frei, ka, "B"},
        {frei, ku, "ABCDEFGHIKLMNOPQRSTUVWXYZ"},
    };
    const char* const reste[] = {"", "1", "12", "12X", "123", "1234", "AB", " 12", "Q3"};
    for (const auto& f : faelle) {
        for (char16_t c = 0x20; c < 0x7F; ++c) {
            const QChar z(c);
            SCOPED_TRACE(testing::Message() << "typ " << int(f.k.typ()) << ", " << char(c));
            EXPECT_EQ(multi::DistriktAnfangErlaubt(z, f.r, f.k), std::strchr(f.erlaubt, char(c)) != nullptr);
            for (const char* rest : reste)
                if (multi::DistriktMultiErlaubt(QString(z) + QLatin1String(rest), f.r, f.k))
                    EXPECT_TRUE(multi::DistriktAnfangErlaubt(z, f.r, f.k)) << rest;
        }
    }
    // 'W' and member 8 with member 21: every DOK may make a district, whatever it begins with.
    for (const TContestKopf* k : {&kw, &k8})
        for (char16_t c : {u'1', u'A', u'Z', u' ', u'\u00c4'})
            EXPECT_TRUE(multi::DistriktAnfangErlaubt(QChar(c), frei, *k)) << int(k->typ());
}

// A small log of contest 'o' on one band: districts B and C count once each (B first from a malformed DOK that
// does not count), Z-DOKs and J never as districts; 'u' counts Z and leaves J out.
TEST_F(MultiZaehlen, DistrictsCountOncePerLetterFromAValidDok)
{
    for (const Werte& w : std::initializer_list<Werte>{{"DL1AA", "DL1", "DL", "B1X", "", "", 'e'},
                                                       {"DL1AB", "DL1", "DL", "B12", "", "", 'e'},
                                                       {"DL1AC", "DL1", "DL", "B05", "", "", 'e'},
                                                       {"DL1AD", "DL1", "DL", "C01", "", "", 'e'},
                                                       {"DL1AE", "DL1", "DL", "Z30", "", "", 'e'},
                                                       {"DL1AF", "DL1", "DL", "Z31", "", "", 'e'},
                                                       {"DL1AG", "DL1", "DL", "J05", "", "", 'e'},
                                                       {"DL1AH", "DL1", "DL", "NM", "", "", 'e'},
                                                       {"DL1AI", "DL1", "DL", "C07", "", "", 'b'}})
        add(w);
    TContestRec r;
    r.MultiSet = byteSet({4, 18});
    distrikteOhneJ(r);
    typ('o');
    EXPECT_EQ(zaehle(18, 'e', r, true), 2); // B, C
    EXPECT_EQ(zaehle(18, 'b', r, true), 1); // C
    r.MultiSet = byteSet({2, 3, 14, 18});
    typ('u');
    EXPECT_EQ(zaehle(18, 'e', r, true), 3); // B, C, Z
}

namespace {

// Runs f and ends the test program when f has not returned within a minute: a count that never ends fails
// instead of hanging the run.
int mitWaechter(const char* name, const std::function<int()>& f)
{
    std::mutex m;
    std::condition_variable cv;
    bool fertig = false;
    std::thread waechter([&] {
        std::unique_lock<std::mutex> l(m);
        if (!cv.wait_for(l, std::chrono::minutes(1), [&] { return fertig; })) {
            std::fprintf(stderr, "the multiplier count does not end: %s\n", name);
            std::_Exit(1);
        }
    });
    const int n = f();
    {
        std::lock_guard<std::mutex> l(m);
        fertig = true;
    }
    cv.notify_one();
    waechter.join();
    return n;
}

} // namespace

// A jump to the next value can land behind the walk: on a row whose key columns disagree with its record, or,
// for a value holding "%", on an earlier row the key search matches as a pattern ("DL%0" matches "DL$0"). The
// count still ends, over the table and over the log held in memory, with the number of distinct values: the
// count of the same QSOs written normally.
TEST_F(MultiZaehlen, JumpBehindTheWalkStillEndsWithTheRightCount)
{
    struct Zeile
    {
        Werte w;
        const char* gespeichertDok = nullptr; // the DOK the key columns are written from, when not w's
    };
    const struct
    {
        const char* name;
        uint8_t kind;
        char band; // each case on a band of its own
        std::vector<Zeile> zeilen;
        int soll;
    } faelle[] = {
        {"district columns of B05 written as D00",
         18,
         'e',
         {{{"DL1AA", "DL1", "DL", "A01", "", "", 'e'}},
          {{"DL1AB", "DL1", "DL", "B05", "", "", 'e'}, "D00"},
          {{"DL1AC", "DL1", "DL", "C01", "", "", 'e'}}},
         3},
        {"prefix holding a percent sign",
         1,
         'g',
         {{{"DL0AA", "DL$0", "DL", "", "", "", 'g'}},
          {{"DL1AB", "DL%", "DL", "", "", "", 'g'}},
          {{"OK1AC", "OK1", "OK", "", "", "", 'g'}}},
         3},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TContestRec r;
        r.MultiSet = byteSet({1, 4, 18});
        distrikteOhneJ(r);
        std::vector<std::pair<qint64, const char*>> umschreiben;
        for (const Zeile& z : fall.zeilen) {
            add(z.w);
            if (z.gespeichertDok) umschreiben.push_back({log->neuRecContestQSO.Nummer(), z.gespeichertDok});
        }
        EXPECT_EQ(mitWaechter(fall.name, [&] { return zaehle(fall.kind, uint8_t(fall.band), r, false); }), fall.soll);
        // The key columns follow the other DOK, the stored record stays as it was.
        for (const auto& [nr, dok] : umschreiben) {
            ASSERT_TRUE(log->FindByRef(int(nr)));
            const QByteArray bild = log->iRecContestQSO.bytes();
            log->neuRecContestQSO = log->iRecContestQSO;
            log->neuRecContestQSO.setDOK1(dok);
            log->neuRecContestQSO.setDistrict(uint8_t(dok[0]));
            ASSERT_TRUE(log->Change());
            ContestQSOTabelle(nummer).schreibeBild(nr, bild);
        }
        EXPECT_EQ(mitWaechter(fall.name, [&] { return zaehle(fall.kind, uint8_t(fall.band), r, false); }), fall.soll);
        {
            TContLogAlle::ZaehlAbbild abbild(*regeln);
            EXPECT_EQ(mitWaechter(fall.name, [&] { return zaehle(fall.kind, uint8_t(fall.band), r, false); }),
                      fall.soll);
        }
    }
}
