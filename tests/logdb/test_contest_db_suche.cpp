// The contest look-ups: the key texts and SQL conditions each one hands to the table, and what they find in a
// small log (DOKs longer than six characters, second calls "NM", German prefixes, band texts of a header).
#include "contest_db_fixture.h"
#include "core/OOPShell.h"
#include "logdb/DatContest.h"
#include "support/QStringDruck.h"

#include <functional>

namespace {

// One expected look-up: the call to run and the key, key text and SQL condition it must leave as
// the last search.
struct Golden
{
    const char* name;
    std::function<void(TdbContest&)> aufruf;
    int key;
    // "%D" stands for the day number, filled in before the comparison.
    const char* keyStr;
    // Empty when the look-up adds no condition of its own.
    const char* bedingung;
};

} // namespace

TEST_F(ContestDb, KeyTextsAndConditionsOfEveryLookUp)
{
    const int32_t d = tagNr(2024, 6, 1);
    const QString ds = QString::number(d);
    // G turns the searched value into a condition; A drops that condition and keeps only the
    // others, such as DXCC='DL' or the rule against "NM".
    const auto G = eDBSearchCheckedGleich, A = eDBSearchCheckedAlle;
    const auto L = eDBLimitAll;
    // Key texts join their parts with "||": a DOK longer than six characters is split after the
    // sixth, "MarevoHQ" into "Marevo||HQ", and a quote in a value is doubled in the condition, O'B
    // to 'O''B'. An empty call or prefix, or district 0, drops its part and falls back to the band
    // alone, "e" and (Bandcode='e'); a one-letter DOK on a band becomes a LIKE on its start.
    const Golden faelle[] = {
        {"SearchCallTag band+mode", [&](TdbContest& t) { t.SearchCallTag("DL1ABC", d, 'e', "CW"); }, 2, "DL1ABC||%D",
         "(Datum = '%D')AND (Bandcode='e')AND (Mode='CW')"},
        {"SearchCallTag band", [&](TdbContest& t) { t.SearchCallTag("DL1ABC", d, 'e', ""); }, 2, "DL1ABC||%D",
         "(Datum = '%D')AND (Bandcode='e')"},
        {"SearchCallTag no band", [&](TdbContest& t) { t.SearchCallTag("DL1ABC", d, 0, "CW"); }, 2, "DL1ABC||%D",
         "(Datum = '%D')"},
        {"FindeCall", [](TdbContest& t) { t.FindeCall("DL1ABC"); }, 6, "DL1ABC", ""},
        {"FindeDOK", [](TdbContest& t) { t.FindeDOK("G01"); }, 18, "G01", ""},
        {"FindeDOK long", [](TdbContest& t) { t.FindeDOK("MarevoHQ"); }, 18, "Marevo||HQ", ""},
        {"FindeBCNr", [](TdbContest& t) { t.FindeBCNr('c', 12); }, 8, "c||12", ""},
        {"FindeBCCallMode", [](TdbContest& t) { t.FindeBCCallMode('c', "DL1ABC", "SSB"); }, 9, "c||DL1ABC||SSB", ""},
        {"SearchCall", [&](TdbContest& t) { t.SearchCall("O'B", L, G); }, 2, "O'B", "(Call='O''B')"},
        {"SearchCall unchecked", [&](TdbContest& t) { t.SearchCall("DL1ABC", L, eDBSearchGleich); }, 2, "DL1ABC", ""},
        {"SearchLoc", [&](TdbContest& t) { t.SearchLoc("JO31", L, G); }, 3, "JO31", "(Loc like 'JO31%')"},
        {"SearchDXCC", [&](TdbContest& t) { t.SearchDXCC("DL", L, G); }, 5, "DL", "(DXCC='DL')"},
        {"SearchWAZ_USStaat", [&](TdbContest& t) { t.SearchWAZ_USStaat("14", L, G); }, 26, "14", "(WAZ_USStaat='14')"},
        {"SearchCall2", [&](TdbContest& t) { t.SearchCall2("B", L, G); }, 20, "B", "(Call2='B')"},
        {"SearchCall2 others", [&](TdbContest& t) { t.SearchCall2("B", L, A); }, 20, "B", "(Call2 <> 'NM')"},
        {"SearchPrefix", [&](TdbContest& t) { t.SearchPrefix("DL1", L, G, false); }, 28, "DL1", "(Prefix='DL1')"},
        {"SearchPrefix DL", [&](TdbContest& t) { t.SearchPrefix("DL1", L, G, true); }, 28, "DL1",
         "(Prefix='DL1') AND (DXCC='DL')"},
        {"SearchPrefix DL only", [&](TdbContest& t) { t.SearchPrefix("DL1", L, A, true); }, 28, "DL1", "(DXCC='DL')"},
        {"SearchDOK", [&](TdbContest& t) { t.SearchDOK("A01", L, G); }, 18, "A01", "(DOK1='A01') and (DOK2='')"},
        {"SearchDOK long", [&](TdbContest& t) { t.SearchDOK("MarevoHQ", L, G); }, 18, "Marevo||HQ",
         "(DOK1='Marevo') and (DOK2='HQ')"},
        {"SearchDistrikt", [&](TdbContest& t) { t.SearchDistrikt("B", L, G); }, 16, "B", "(District='B')"},
        {"SearchModeNr_ESC", [&](TdbContest& t) { t.SearchModeNr_ESC("CW", 0, eDBLimit1, G); }, 24, "CW||0", ""},
        {"SearchBCNr_ESC", [&](TdbContest& t) { t.SearchBCNr_ESC('e', 0, eDBLimit1, G); }, 11, "e||0", ""},
        {"SearchBCINr_ESC", [&](TdbContest& t) { t.SearchBCINr_ESC('e', 5, eDBLimit1, G); }, 12, "e||5", ""},
        {"SearchBCNr", [&](TdbContest& t) { t.SearchBCNr('e', L, eDBSearchGleich); }, 8, "e", "(Bandcode='e')"},
        {"SearchBCCall", [&](TdbContest& t) { t.SearchBCCall('e', "DL1ABC", L, G); }, 9, "e||DL1ABC",
         "(Call='DL1ABC')"},
        {"SearchBCCall unchecked", [&](TdbContest& t) { t.SearchBCCall('e', "DL1ABC", L, A); }, 9, "e||DL1ABC", ""},
        {"SearchBCCall empty", [&](TdbContest& t) { t.SearchBCCall('e', "", L, A); }, 9, "e", "(Bandcode='e')"},
        {"SearchBCDXCC", [&](TdbContest& t) { t.SearchBCDXCC('e', "OK", L, G); }, 10, "e||OK", "(DXCC='OK')"},
        {"SearchBCWAZ_USStaat", [&](TdbContest& t) { t.SearchBCWAZ_USStaat('e', "NY", L, G); }, 25, "e||NY",
         "(WAZ_USStaat='NY')"},
        {"SearchBCCall2", [&](TdbContest& t) { t.SearchBCCall2('e', "X", L, G); }, 27, "e||X", "(Call2='X')"},
        {"SearchBCPrefix", [&](TdbContest& t) { t.SearchBCPrefix('e', "DL1", L, G, true); }, 22, "e||DL1",
         "(Prefix='DL1') AND (DXCC='DL')"},
        {"SearchBCPrefix empty DL", [&](TdbContest& t) { t.SearchBCPrefix('e', "", L, G, true); }, 22, "e",
         "(Bandcode='e') AND (DXCC='DL')"},
        {"SearchBCPrefix empty", [&](TdbContest& t) { t.SearchBCPrefix('e', "", L, G, false); }, 22, "e",
         "(Bandcode='e')"},
        {"SearchBCDOK one", [&](TdbContest& t) { t.SearchBCDOK('e', "A", L, G); }, 21, "e||A", "(DOK1 like 'A%')"},
        {"SearchBCDOK", [&](TdbContest& t) { t.SearchBCDOK('e', "A01", L, G); }, 21, "e||A01",
         "(DOK1='A01') and (DOK2='')"},
        {"SearchBCDOK long", [&](TdbContest& t) { t.SearchBCDOK('e', "60BHVI05", L, G); }, 21, "e||60BHVI||05",
         "(DOK1='60BHVI') and (DOK2='05')"},
        {"SearchBCDistrikt", [&](TdbContest& t) { t.SearchBCDistrikt('e', "K", L, G); }, 14, "e||K", "(District='K')"},
        {"SearchBCDistrict", [&](TdbContest& t) { t.SearchBCDistrict('e', 'K', L, G); }, 14, "e||K", "(District='K')"},
        {"SearchBCDistrict none", [&](TdbContest& t) { t.SearchBCDistrict('e', 0, L, G); }, 14, "e", "(Bandcode='e')"},
        {"SearchBCSDOK", [&](TdbContest& t) { t.SearchBCSDOK('e', "S", L, G); }, 15, "e||S", "(SDOK='S')"},
        {"SearchBCLoc", [&](TdbContest& t) { t.SearchBCLoc('e', "JN", L, G); }, 23, "e||JN", "(Loc like 'JN%')"},
    };
    TdbContest log(enumContest::eContestQSO, 1);
    for (const Golden& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each look-up runs on the empty log; only what it records as the last search is compared,
        // not what it finds.
        f.aufruf(log);
        EXPECT_EQ(log.letzteSuche().key, f.key);
        EXPECT_EQ(log.letzteSuche().keyStr, QString::fromLatin1(f.keyStr).replace(QStringLiteral("%D"), ds));
        EXPECT_EQ(log.letzteSuche().bedingung, QString::fromLatin1(f.bedingung).replace(QStringLiteral("%D"), ds));
    }
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();

    TdbContest kopf(enumContest::eContestKopf, 0);
    // The header type search takes text here; it uses key 2 with the condition Typ='W' and no row
    // limit.
    kopf.SearchContestTyp(QStringLiteral("W"));
    EXPECT_EQ(kopf.letzteSuche().key, 2);
    EXPECT_EQ(kopf.letzteSuche().bedingung, QStringLiteral("(Typ='W')"));
    EXPECT_EQ(kopf.letzteSuche().limit, eDBLimitAll);
    // The header's number look-up uses key 3, the extension's key 1, with the number as key text.
    kopf.FindeNr(12);
    EXPECT_EQ(kopf.letzteSuche().key, 3);
    EXPECT_EQ(kopf.letzteSuche().keyStr, QStringLiteral("12"));
    TdbContest zus(enumContest::eContestKopfZus, 0);
    zus.FindeNr(12);
    EXPECT_EQ(zus.letzteSuche().key, 1);
}

// The SQL the table runs carries the condition as given, after the key's own conditions.
TEST_F(ContestDb, DuplicateCheckRunsItsConditionInTheQuery)
{
    TdbContest log(enumContest::eContestQSO, 1);
    const int32_t d = tagNr(2024, 6, 1);
    qso(log, "DL1ABC", d, 0, 'e', "CW");
    ASSERT_TRUE(log.SearchCallTag("DL1ABC", d, 'e', "CW"));
    // getAltSqlText gives the SQL last run: the condition sits in it as built, and the query is
    // ordered by call, day and time and limited to one row.
    const QString s = log.getDB()->SqLiteTreiber->getAltSqlText();
    EXPECT_TRUE(s.contains(QStringLiteral("(Datum = '%1')AND (Bandcode='e')AND (Mode='CW')").arg(d)))
        << s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("ORDER BY Call,Datum,Zeit LIMIT 1"))) << s.toStdString();
}

// Fixture with seven QSOs of one day on bands 'e' and 'f', three of them with second call "NM" and
// one with a DOK of eight characters.
class ContestDbLog : public ContestDb
{
protected:
    void SetUp() override
    {
        ContestDb::SetUp();
        log = std::make_unique<TdbContest>(enumContest::eContestQSO, 1);
        struct
        {
            const char* call;
            char bc;
            const char* dok;
            const char* call2;
            const char* prefix;
            const char* dxcc;
        } const zeilen[] = {
            {"DL1AAA", 'e', "A", "NM", "DL1", "DL"},
            {"DL2BBB", 'e', "A01", "", "DL2", "DL"},
            {"DA0HQ", 'e', "MarevoHQ", "NM", "DA0", "DL"},
            {"DK0XX", 'f', "Marevo", "", "DK0", "DL"},
            {"OK1AA", 'e', "", "NM", "OK1", "OK"},
            {"DL3CCC", 'e', "A01", "", "DL3", "DL"},
            {"F5ABC", 'f', "", "", "F5", "F"},
        };
        for (const auto& z : zeilen) {
            log->Clear();
            TContLog& q = log->neuRecContestQSO;
            q.setCALL(z.call);
            q.setBandcode(uint8_t(z.bc));
            const QString dok = QString::fromLatin1(z.dok);
            // The first six characters go to DOK1 and the rest to DOK2: "MarevoHQ" gives "Marevo"
            // and "HQ", "A01" gives "A01" and "".
            q.setDOK1(dok.left(6));
            q.setDOK2(dok.mid(6));
            q.setCall2(z.call2);
            q.setPrefix(z.prefix);
            q.setDXCC(z.dxcc);
            q.setDatum(tagNr(2024, 6, 1));
            ASSERT_TRUE(log->Add());
        }
    }
    std::unique_ptr<TdbContest> log;
};

// DOKs of more than six characters keep their first six in DOK1 and the rest in DOK2: they are found.
TEST_F(ContestDbLog, LongDokIsFound)
{
    // Each form splits the searched DOK the same way, so "MarevoHQ" matches DA0HQ only.
    ASSERT_TRUE(log->FindeDOK("MarevoHQ"));
    EXPECT_EQ(log->Call(), QStringLiteral("DA0HQ"));
    ASSERT_TRUE(log->SearchDOK("MarevoHQ", eDBLimit1, eDBSearchCheckedGleich));
    EXPECT_EQ(log->Call(), QStringLiteral("DA0HQ"));
    ASSERT_TRUE(log->SearchBCDOK('e', "MarevoHQ", eDBLimit1, eDBSearchCheckedGleich));
    EXPECT_EQ(log->Call(), QStringLiteral("DA0HQ"));
    // DA0HQ was worked on band 'e', so band 'f' finds nothing.
    EXPECT_FALSE(log->SearchBCDOK('f', "MarevoHQ", eDBLimit1, eDBSearchCheckedGleich));
    // The six-character DOK alone is another DOK.
    ASSERT_TRUE(log->SearchDOK("Marevo", eDBLimit1, eDBSearchCheckedGleich));
    EXPECT_EQ(log->Call(), QStringLiteral("DK0XX"));
    // DK0XX, the only "Marevo" with an empty DOK2, is on band 'f'.
    EXPECT_FALSE(log->SearchBCDOK('e', "Marevo", eDBLimit1, eDBSearchCheckedGleich));
}

TEST_F(ContestDbLog, BandDokSearchOfOneLetterFindsEveryDokStartingWithIt)
{
    // One letter searches DOK1 starting with "A": on band 'e' that is A, A01 and A01, three rows,
    // while DA0HQ's "Marevo" is left out.
    ASSERT_TRUE(log->SearchBCDOK('e', "A", eDBLimitAll, eDBSearchCheckedGleich));
    // The band condition is added to count, as the recorded condition holds only the DOK part.
    EXPECT_EQ(log->Zaehle(log->letzteSuche().bedingung + QStringLiteral(" AND (Bandcode='e')"), QStringLiteral("*")),
              3);
    ASSERT_TRUE(log->SearchBCDOK('e', "A01", eDBLimit1, eDBSearchCheckedGleich));
    EXPECT_EQ(log->neuRecContestQSO.DOK1(), QStringLiteral("A01"));
    // The exact condition needs DOK2 empty too and counts the two A01 rows over all bands.
    EXPECT_EQ(log->Zaehle(log->letzteSuche().bedingung, QStringLiteral("*")), 2);
    EXPECT_FALSE(log->SearchBCDOK('f', "A01", eDBLimit1, eDBSearchCheckedGleich));
}

// A DOK search sends its values bound: every DOK runs the one prepared statement, and a walk from the row found
// still keeps to the DOK searched.
TEST_F(ContestDbLog, DokSearchesOfDifferentDoksShareOneStatement)
{
    // Counts the prepared statements the connection holds, by walking sqlite3_next_stmt from the
    // first to the last.
    auto statements = [this] {
        int n = 0;
        for (sqlite3_stmt* st = sqlite3_next_stmt(db(), nullptr); st; st = sqlite3_next_stmt(db(), st))
            ++n;
        return n;
    };
    // The first search prepares the statement; its text and the count are the baseline.
    ASSERT_TRUE(log->SearchDOK("A01", eDBLimit1, eDBSearchCheckedGleich));
    const QString text = log->getDB()->SqLiteTreiber->getAltSqlText();
    const int vorher = statements();
    for (const char* dok : {"Marevo", "B77", "X'Y", "A01"}) {
        SCOPED_TRACE(dok);
        const bool gefunden = log->SearchDOK(dok, eDBLimit1, eDBSearchCheckedGleich);
        // Only Marevo and A01 exist; the quote in X'Y needs no doubling because the value is
        // bound, not written into the text.
        EXPECT_EQ(gefunden, QByteArray(dok) != "B77" && QByteArray(dok) != "X'Y");
        EXPECT_EQ(log->getDB()->SqLiteTreiber->getAltSqlText(), text);
        EXPECT_EQ(statements(), vorher);
    }
    // Walking on from the A01 row reaches DL2BBB and DL3CCC and stops, never leaving the DOK.
    ASSERT_TRUE(log->SearchDOK("A01", eDBLimit1, eDBSearchCheckedGleich));
    QStringList calls;
    for (bool ok = true; ok; ok = log->Naechste(false, true))
        calls << log->iRecContestQSO.CALL();
    EXPECT_EQ(calls, (QStringList{"DL2BBB", "DL3CCC"}));
    // A band search after the plain ones still finds its row.
    ASSERT_TRUE(log->SearchBCDOK('f', "Marevo", eDBLimit1, eDBSearchCheckedGleich));
    EXPECT_EQ(log->Call(), QStringLiteral("DK0XX"));
}

TEST_F(ContestDbLog, SecondCallNmIsLeftOutExceptOnAnExactSearch)
{
    QStringList calls;
    // The checked search over all second calls leaves out every "NM" row: 7 rows less the 3 with
    // NM gives 4.
    for (bool ok = log->SearchCall2("", eDBLimitAll, eDBSearchCheckedAlle); ok; ok = log->Naechste(false, true))
        calls << log->iRecContestQSO.CALL();
    EXPECT_EQ(calls.size(), 4);
    for (const QString& c : calls)
        EXPECT_FALSE(c == "DL1AAA" || c == "DA0HQ" || c == "OK1AA") << c.toStdString();
    // An exact search of "NM" still finds such a row.
    ASSERT_TRUE(log->SearchCall2("NM", eDBLimit1, eDBSearchCheckedGleich));
    EXPECT_EQ(log->neuRecContestQSO.Call2(), QStringLiteral("NM"));
}

TEST_F(ContestDbLog, EmptyPrefixWithGermanOnlyGivesTheFirstGermanQsoOfTheBand)
{
    // On band 'f' the German QSO is DK0XX; F5ABC has DXCC F.
    ASSERT_TRUE(log->SearchBCPrefix('f', "", eDBLimit1, eDBSearchCheckedGleich, true));
    EXPECT_EQ(log->Call(), QStringLiteral("DK0XX"));
    // On band 'e' the German rows have prefixes DA0, DL1, DL2 and DL3, so DA0 comes first.
    ASSERT_TRUE(log->SearchBCPrefix('e', "", eDBLimit1, eDBSearchCheckedGleich, true));
    EXPECT_EQ(log->Call(), QStringLiteral("DA0HQ")); // key order Bandcode, Prefix
    EXPECT_EQ(log->neuRecContestQSO.DXCC(), QStringLiteral("DL"));
    ASSERT_TRUE(log->SearchBCPrefix('e', "OK1", eDBLimit1, eDBSearchCheckedGleich, false));
    EXPECT_EQ(log->Call(), QStringLiteral("OK1AA"));
    // OK1 is found on band 'e' unless German calls alone are asked for.
    EXPECT_FALSE(log->SearchBCPrefix('e', "OK1", eDBLimit1, eDBSearchCheckedGleich, true));
}

TEST_F(ContestDbLog, SearchesOfOneKindOnlyRunOnTablesWithThatKey)
{
    TdbContest temp(enumContest::eContestQSOTemp, 0);
    TdbContest kopf(enumContest::eContestKopf, 0);
    // The temporary table, the header table and the QSO table each lack the key of one look-up, so
    // it fails, and fehler stays empty.
    EXPECT_FALSE(temp.SearchCallTag("DL1AAA", tagNr(2024, 6, 1), 0, ""));
    EXPECT_FALSE(temp.FindeCall("DL1AAA"));
    EXPECT_FALSE(kopf.FindeCall("DL1AAA"));
    EXPECT_FALSE(log->SearchContestTyp(QStringLiteral("0")));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
}

// Setting drops blanks and keeps at most six characters: "1296 MHz" is stored "1296MH". Display
// completes a five- or six-character form ending in MH or GH to MHz or GHz and, when asked, puts a
// blank before the unit; four-character forms such as "10GH" and plain "2m" stay as stored.
TEST(ContestKopfBand, StoredBandTextAndItsDisplay)
{
    struct
    {
        const char* gesetzt;
        const char* gespeichert;
        const char* ohne;
        const char* mit;
    } const faelle[] = {
        {"432MH", "432MH", "432MHz", "432 MHz"},
        {"432 MHz", "432MHz", "432MHz", "432 MHz"},
        {"2m", "2m", "2m", "2m"},
        {"10 GHz", "10GHz", "10GHz", "10 GHz"},
        {"10GH", "10GH", "10GH", "10GH"},
        {"24GH", "24GH", "24GH", "24GH"},
        {"2,3 GH", "2,3GH", "2,3GHz", "2,3 GHz"},
        {"1296 MHz", "1296MH", "1296MHz", "1296 MHz"}, // 6 characters: completed like the 5-character forms
        {"2400MH", "2400MH", "2400MHz", "2400 MHz"},
        {"144MHz", "144MHz", "144MHz", "144 MHz"},
        {"", "", "", ""},
    };
    TdbContest kopf(enumContest::eContestKopf, 0); // no registry: only the record copies are used
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gesetzt);
        TdbContest::SetKopfBand(kopf.neuRecContestKopf, QString::fromLatin1(f.gesetzt));
        EXPECT_EQ(kopf.neuRecContestKopf.BandS(), QString::fromLatin1(f.gespeichert));
        EXPECT_EQ(kopf.GetKopfBand(false), QString::fromLatin1(f.ohne));
        EXPECT_EQ(kopf.GetKopfBand(true), QString::fromLatin1(f.mit));
    }
}

// The key strings of the old ISAM files, needed when their rows are converted.
TEST(ContestIsamKeys, KeyStringsOfTheOldFiles)
{
    using namespace contestdb;
    TContLog q;
    q.setNummer(5);
    q.setCALL("DL1ABC");
    q.setDatum(0x01020304);
    q.setZeit(3600);
    q.setBandcode('e');
    q.setNrAufBand(7);
    q.setwagBandNrIntern_alt(9);
    q.setselektiert(1);
    q.setDOK1("Marevo");
    q.setDOK2("HQ");
    q.setCall2("ABCDEFGH");
    q.setDistrict(0);
    q.setSDOK(' ');
    // 0x01020304 appears byte for byte and 3600 is 0x0E10, so day and time go in with the most
    // significant byte first.
    EXPECT_EQ(contLogIsamKey(q, 1), QByteArray("\x01\x02\x03\x04\x00\x00\x0e\x10", 8));
    // The call is padded with blanks to 14 characters before the day and time: 14 + 8 = 22 bytes.
    EXPECT_EQ(contLogIsamKey(q, 2), QByteArray("DL1ABC        \x01\x02\x03\x04\x00\x00\x0e\x10", 22));
    EXPECT_EQ(contLogIsamKey(q, 4), OOPShell::LinkToKey(5));
    EXPECT_EQ(contLogIsamKey(q, 7), QByteArray("1"));
    EXPECT_EQ(contLogIsamKey(q, 8), QByteArray("e") + OOPShell::LinkToKey(9));
    // Key 11 stores 99999999 minus the band serial, 99999992 for serial 7, so a higher serial
    // gives a smaller number.
    EXPECT_EQ(contLogIsamKey(q, 11), QByteArray("e") + OOPShell::LinkToKey(99999999 - 7));
    EXPECT_EQ(contLogIsamKey(q, 17), QByteArray("e\0", 2)); // neither district nor SDOK
    // DOK1 and DOK2 are joined without the "||" the SQL key texts use.
    EXPECT_EQ(contLogIsamKey(q, 18), QByteArray("MarevoHQ"));
    // The second call is cut to six characters.
    EXPECT_EQ(contLogIsamKey(q, 20), QByteArray("ABCDEF"));
    EXPECT_EQ(contLogIsamKey(q, 21), QByteArray("eMarevoHQ"));
    EXPECT_EQ(contLogIsamKey(q, 26), QByteArray("  "));
    // A key number beyond the file's keys gives an empty key.
    EXPECT_TRUE(contLogIsamKey(q, 29).isEmpty());
    EXPECT_EQ(contLogTempIsamKey(q, 1), OOPShell::LinkToKey(5));
    // isamSchluessel picks the key function for a table kind and works on the raw record.
    EXPECT_EQ(isamSchluessel(enumContest::eContestQSO)(q.rec(), 20), QByteArray("ABCDEF"));

    TContestKopf k;
    k.settyp(2);
    k.setName("Probe");
    k.setDatumVon(1);
    k.set_InArbeit(65);
    // The type byte comes first, then the name padded with blanks to 25 characters: "Probe" and 20
    // blanks.
    EXPECT_EQ(kopfIsamKey(k, 1), QByteArray("\x02Probe") + QByteArray(20, ' '));
    // Type byte, then DatumVon 1 in four bytes.
    EXPECT_EQ(kopfIsamKey(k, 2), QByteArray("\x02\0\0\0\x01", 5));
    // _InArbeit 65 is the character "A".
    EXPECT_EQ(kopfIsamKey(k, 4), QByteArray("A"));
    EXPECT_EQ(kopfIsamKey(k, 5).size(), 25);
    EXPECT_TRUE(kopfIsamKey(k, 6).isEmpty());

    TContLog99 a;
    a.setLOC("JO31AB");
    a.setwagBandNrIntern(3);
    a.setBandcode('b');
    EXPECT_EQ(contLog99IsamKey(a, 3).left(6), QByteArray("JO31AB"));
    // As in the QSO table, 99999999 minus the band serial 3.
    EXPECT_EQ(contLog99IsamKey(a, 12), QByteArray("b") + OOPShell::LinkToKey(99999999 - 3));
    EXPECT_TRUE(contLog99IsamKey(a, 19).isEmpty());
}
