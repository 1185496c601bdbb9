// The station data fill: member lists of the contest folder (Windows-1252 files), learning in memory across
// saves, the call databases (through a stand-in look-up), the prefix values and the distance.
#include "contest/ContestFkt.h"
#include "contlog_fixture.h"
#include "core/Cp1252.h"
#include "refdata/ToLocator.h"
#include "support/ScopedGlobal.h"

#include <QFile>

namespace {

class Station : public ContLogTest
{
protected:
    // Writes the text in Windows-1252 to a file of the fixture directory; the file is closed when
    // f leaves scope, and a failed open stops the test.
    void datei(const char* name, const QString& text)
    {
        QFile f(dir.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cp1252::encode(text));
    }
    // Sets the contest type of the header passed to the fill.
    void typ(uint8_t t) { kopf.settyp(t); }
    // Fills a fresh QSO of the call and answers its exchange parts 2 and 3.
    QStringList fuelle(const QString& call, const QString& manuellloc = QString())
    {
        // A fresh QSO keeps values of an earlier fill out of this one.
        q = TContLog();
        q.setCALL(call);
        // A report is set first so the filled exchange can be split back into its parts.
        TContestFkt::SetRSTr("599", q);
        // The marker shows whether TrageDOKEin sets or clears the locator.
        aLoc = "vorher";
        regeln->TrageDOKEin(r, kopf, q, aLoc, manuellloc);
        QString s1, s2, s3, s4;
        TContLogAlle::ZerlegeRST(TContestFkt::GetRSTr(q), s1, s2, s3, s4);
        // Only parts 2 and 3 are returned; the report and part 4 are dropped.
        return {s2, s3};
    }
    // Saves the QSO with its exchange part 2 (the learning of the save).
    void speichereMit(const QString& call, const QString& teil2)
    {
        TContLog s;
        s.setCALL(call);
        // The exchange is the report followed by part 2 alone.
        TContestFkt::SetRSTr(TContLogAlle::ErstelleRST("599", teil2, "", ""), s);
        regeln->lerneMitglied(r, kopf.typ(), s);
    }

    // The settings passed to the fill; the tests set ZweitRSTr and DrittRSTr before filling.
    TContestRec r;
    TContestKopf kopf;
    TContLog q;
    QString aLoc;
};

TEST_F(Station, MemberListFields)
{
    const struct
    {
        const char* zeile;
        int n;
        const char* soll;
    } faelle[] = {{"DL1ABC;123", 1, "DL1ABC"}, {"DL1ABC;123", 2, "123"}, {"ohne", 1, ""},         {"ohne", 2, ""},
                  {"a; b ;c", 2, "b"},         {"a;b", 3, "b"},          {" a ;b;c;d;e", 5, "e"}, {"a;b;c", 5, "c"}};
    for (const auto& f : faelle)
        EXPECT_EQ(TContLogAlle::mitgliedFeld(f.zeile, f.n), QString(f.soll)) << f.zeile << " " << f.n;
}

TEST_F(Station, HscNumbersFillAndLearnAcrossASave)
{
    // Four lines: a number, a member whose value is "OP5", a second number and a line without ';'.
    datei("hsc.csv", "DL1ABC;1234\r\nDL2XYZ;OP5\r\nDL5ABC;99\r\nohne\r\n");
    typ('6');
    r.ZweitRSTr = 99;
    // The /P suffix is removed before the list is searched.
    EXPECT_EQ(fuelle("DL1ABC/P")[0], "1234");
    // The "OP5" value, an unknown call and a line without a number all give "NM".
    EXPECT_EQ(fuelle("DL2XYZ")[0], "NM");
    EXPECT_EQ(fuelle("DL3NEW")[0], "NM");
    EXPECT_EQ(fuelle("OHNE")[0], "NM");
    EXPECT_EQ(fuelle("DL5ABC")[0], "99");
    // A saved number is found again while the log is open; learning twice adds one line; the file stays.
    speichereMit("DL3NEW", "777");
    speichereMit("DL3NEW", "888");
    EXPECT_EQ(fuelle("DL3NEW")[0], "777");
    EXPECT_EQ(regeln->tsqcwa1->count(QStringLiteral("DL3NEW;777")), 1);
    // Four lines from the file and one learned; the file on disk keeps its four lines.
    EXPECT_EQ(regeln->tsqcwa1->size(), 5);
    EXPECT_EQ(contestdienste::ladeTextDatei(dir.path() + "/hsc.csv").size(), 4);
    // "NM" is not learned.
    speichereMit("DL4NM", "NM");
    EXPECT_EQ(regeln->tsqcwa1->size(), 5);
}

TEST_F(Station, NavalNumbersAreFoundAgainAfterLearning)
{
    // The naval list holds number, call and place in that order.
    datei("naval.csv", "123;DL1ABC;Kiel\r\n");
    typ('i');
    r.ZweitRSTr = 19;
    // The number is given the "MF" prefix in part 2, and Call2 is left empty.
    EXPECT_EQ(fuelle("DL1ABC")[0], "MF123");
    EXPECT_EQ(q.Call2(), QString());
    EXPECT_EQ(fuelle("DL4XYZ")[0], QString());
    // The learned line is stored without "MF" and in the file's order, number first.
    speichereMit("DL4XYZ", "MF456");
    EXPECT_TRUE(regeln->tsqcwa1->contains(QStringLiteral("456;DL4XYZ")));
    EXPECT_EQ(fuelle("DL4XYZ")[0], "MF456");
    speichereMit("DL4XYZ", "MF457");
    // A second save for the same call adds no line.
    EXPECT_EQ(regeln->tsqcwa1->size(), 2);
}

TEST_F(Station, DswMemberNumberNameAndTheOtherLists)
{
    // The member list holds call, name and number.
    datei("dsw.csv", "DL1ABC;Jürgen;42\r\n");
    typ('p');
    r.ZweitRSTr = 19;
    q.setNameQTH("x");
    EXPECT_EQ(fuelle("DL1ABC")[0], "42");
    // The name in the list replaces the name already in the QSO.
    EXPECT_EQ(q.NameQTH(), "Jürgen");
    // Blanks around the number are ignored.
    EXPECT_TRUE(regeln->IstDSWMitglied(" 42 "));
    EXPECT_FALSE(regeln->IstDSWMitglied("43"));

    TContLogAlle zweite(nummer);
    datei("mrr.csv", "DL1ABC;M-7\r\n");
    datei("mrr-rig.csv", "DL1ABC;IC-7300\r\n");
    // The loaded member list moves to the second object and the first is reset, so the next type
    // loads its own files.
    std::swap(regeln->tsqcwa1, zweite.tsqcwa1);
    regeln->tsqcwa1.reset();
    typ('v');
    r.ZweitRSTr = 19;
    r.DrittRSTr = 99;
    // Type 'v' reads one list into part 2 and the second list into part 3.
    EXPECT_EQ(fuelle("DL1ABC"), QStringList({"M-7", "IC-7300"}));
    // A list is loaded once: a later change of the file is not seen.
    datei("mrr.csv", "DL1ABC;M-8\r\n");
    // The list is already in memory, so the changed file is not read.
    EXPECT_EQ(fuelle("DL1ABC")[0], "M-7");

    // The reset forces the next type's list to be loaded.
    regeln->tsqcwa1.reset();
    datei("qcwa.csv", "DL1ABC;x;Q12\r\nDL2ABC;x;OP\r\n");
    typ('k');
    r.DrittRSTr = 0;
    // The third field becomes part 2 and is also put into Call2; the "OP" value gives nothing.
    EXPECT_EQ(fuelle("DL1ABC")[0], "Q12");
    EXPECT_EQ(q.Call2(), "Q12");
    EXPECT_EQ(fuelle("DL2ABC")[0], QString());
}

TEST_F(Station, CallDatabasesDokLocatorAndName)
{
    QMap<QString, TContLogAlle::CallDaten> cb, hg;
    cb["DL1ABC"] = {.dok = "", .loc = "JO31AB", .name = "Erna"};
    hg["DL1ABC"] = {.dok = "A01", .loc = "JO99XX", .ldk = "K", .name = "Erwin", .qth = "Köln"};
    hg["DL2ABC"] = {.dok = "B12", .name = "", .qth = "Bonn", .dig = "1234"};
    // The hook serves the CB map for eCallCB and the other map for every other kind, and fails for
    // an unknown base call.
    regeln->callNachschlagen = [&](enumCall art, const QString& basis, TContLogAlle::CallDaten& d) {
        const auto& m = art == eCallCB ? cb : hg;
        if (!m.contains(basis)) return false;
        d = m[basis];
        return true;
    };
    typ('A');
    r.ZweitRSTr = 4;
    r.DrittRSTr = 6;
    // The DOK comes from the second map because the CB entry has none, while the locator is the CB
    // entry's; the fill also sets aLoc and takes the DOK's first letter as the district.
    EXPECT_EQ(fuelle("DL1ABC/P"), QStringList({"A01", "JO31AB"}));
    EXPECT_EQ(aLoc, "JO31AB");
    EXPECT_EQ(q.District(), 'A');
    // A typed locator: nothing is looked up.
    EXPECT_EQ(fuelle("DL1ABC", "JN58").value(1), QString());
    EXPECT_EQ(aLoc, QString());
    // A foreign call gets no DOK; in the Swiss contest a DOK must be a canton.
    EXPECT_EQ(fuelle("OK1ABC")[0], QString());
    typ('z');
    EXPECT_EQ(fuelle("DL1ABC")[0], QString());

    typ('7');
    r.ZweitRSTr = 16;
    r.DrittRSTr = 20;
    // These settings put the stored digital number in part 2 and in Call2, and leave part 3 empty.
    EXPECT_EQ(fuelle("DL2ABC"), QStringList({"1234", QString()}));
    EXPECT_EQ(q.Call2(), "1234");

    QString name, qth;
    // The name is cut to the given length, three characters here.
    regeln->GetNameQTH("DL1ABC/P", name, 3, qth, 10);
    EXPECT_EQ(name, "Ern");
    EXPECT_EQ(qth, QString());
    // An empty stored name stays empty while the QTH is still given.
    regeln->GetNameQTH("DL2ABC", name, 10, qth, 10);
    EXPECT_EQ(name, QString());
    EXPECT_EQ(qth, "Bonn");
}

TEST_F(Station, PrefixValuesAndPoints)
{
    QMap<QString, TContLogAlle::PrefixWerte> welt;
    welt["JA7ABC"] = {.dxcc = "JA", .cont = "AS", .wpx = "JA7"};
    welt["DL1ABC"] = {.dxcc = "DL", .cont = "EU", .wpx = "DL1"};
    welt["OE1ABC"] = {.dxcc = "OE", .wae = "", .cont = "EU", .wpx = "OE1"};
    welt["IT9ABC"] = {.dxcc = "I", .wae = "IT9", .cont = "EU", .wpx = "IT9"};
    // The hook answers only the calls of the map; any other call fails.
    regeln->prefixNachschlagen = [&](const QString& call, int, TContLogAlle::PrefixWerte& w) {
        if (!welt.contains(call)) return false;
        w = welt[call];
        return true;
    };
    // Sets the header type, fills a cleared QSO with the call, runs GetWerteStd with the given
    // multiplier set and a point function for JO31, and returns DXCC, prefix, continent, the WAE
    // mark and the points.
    auto werte = [&](const char* call, uint8_t t, std::initializer_list<int> set, bool* ok = nullptr) {
        kopfDb->neuRecContestKopf.settyp(t);
        fenster->Clear();
        fenster->neuRecContestQSO.setCALL(call);
        TContestRec rr;
        rr.MultiSet = byteSet(set);
        const bool e = regeln->GetWerteStd(*fenster, *kopfDb, rr, punkteFunktion("JO31", nullptr));
        if (ok) *ok = e;
        const TContLog& x = fenster->neuRecContestQSO;
        return QStringList{x.DXCC(), x.Prefix(), x.Cont(), x.WAE() ? "WAE" : "", QString::number(x.Pkt())};
    };
    bool ok = false;
    // Type 3 with multiplier 2 puts the prefix "JA7" in the DXCC field.
    EXPECT_EQ(werte("JA7ABC", 3, {2}, &ok), QStringList({"JA7", "", "AS", "", "1"}));
    EXPECT_TRUE(ok);
    EXPECT_EQ(werte("DL1ABC", 'o', {}), QStringList({"DL", "", "EU", "", "1"}));
    // Multiplier 14 marks the QSO as WAE when the look-up gives a WAE value; an empty value gives
    // no mark.
    EXPECT_EQ(werte("IT9ABC", 'A', {14}), QStringList({"IT9", "", "EU", "WAE", "1"}));
    EXPECT_EQ(werte("OE1ABC", 'A', {22}), QStringList({"OE", "", "EU", "", "1"}));
    // Multiplier 22 fills the prefix field; 1 with 2 also puts the prefix in the DXCC field.
    EXPECT_EQ(werte("DL1ABC", 'A', {22}), QStringList({"DL", "DL1", "EU", "", "1"}));
    EXPECT_EQ(werte("DL1ABC", 'A', {1, 2}), QStringList({"DL1", "DL1", "EU", "", "1"}));
    // For "X5" the values and points stay empty and zero, yet the call succeeds; for "X5YZ" it
    // reports failure.
    EXPECT_EQ(werte("X5", 'o', {}, &ok), QStringList({"", "", "", "", "0"}));
    EXPECT_TRUE(ok);
    werte("X5YZ", 'o', {}, &ok);
    EXPECT_FALSE(ok);
}

TEST_F(Station, Distance)
{
    ToLocator loc;
    // The distance reads the locator global, set here for the test only.
    ScopedGlobal<ToLocator*> locator(oLocator, &loc);
    // The own locator comes from the hook, so the test needs no station settings.
    regeln->eigLoc = [] { return QStringLiteral("JO31AA"); };
    EXPECT_EQ(regeln->GetContEntf("JO31AA"), 0);
    // The two locators lie in neighbouring fields along the same row, so the distance falls
    // between 130 and 150 km.
    const int km = regeln->GetContEntf("JO41AA");
    EXPECT_GT(km, 130);
    EXPECT_LT(km, 150);
    // An empty locator gives a distance of 0.
    EXPECT_EQ(regeln->GetContEntf(""), 0);
}

} // namespace

// The fill over the call databases themselves (tables in memory).
#include "refdata/dbCall.h"

namespace {

TEST_F(Station, CallDatabaseTablesFillTheDok)
{
    ToDatCall dat;
    ScopedGlobal<ToDatCall*> datCall(oDatCall, &dat);
    // Both call databases are kept in memory tables for this test.
    dat.setMemoryTable(eCallHG, std::make_shared<MemCallTable>(eCallHG));
    dat.setMemoryTable(eCallCB, std::make_shared<MemCallTable>(eCallCB));
    {
        // The block closes both tables before the fill reads them.
        TdbCall buch(eCallCB), daten(eCallHG);
        buch.Clear();
        buch.SetCall("DL1ABC");
        buch.SetName("Erna");
        ASSERT_TRUE(buch.Add(eDBAddStd));
        daten.Clear();
        daten.SetCall("DL1ABC");
        daten.SetDOK("A01");
        daten.SetName("Erwin");
        daten.SetQTH("Köln");
        ASSERT_TRUE(daten.Add(eDBAddStd));
    }
    typ('A');
    r.ZweitRSTr = 4;
    r.DrittRSTr = 20;
    // The DOK comes from the second database and, with DrittRSTr 20, the name from the CB database
    // fills part 3.
    EXPECT_EQ(fuelle("DL1ABC/P"), QStringList({"A01", "Erna"}));
    QString name, qth;
    regeln->GetNameQTH("DL1ABC", name, 20, qth, 20);
    EXPECT_EQ(name, "Erna");
    EXPECT_EQ(qth, QString());
    // The rules object's call tables go before the tables they read.
    regeln.reset();
}

} // namespace
