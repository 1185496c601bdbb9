/*
 * Tests look-ups in the prefix tables through TdbPrefix on the rows that PrefixWorld provides.
 * FindePrefix resolves a call at a date to a row and returns 0 when found, 1 when no row fits and
 * 2 when the longest row is no longer valid; it follows redirections, wildcards and history rows
 * and keeps a cache of answers. When a prefix leads to a menu of entities, installed callbacks
 * (setDxccChooser, setDxccAuswahlForm) choose the row, and a chosen answer is stored as an own
 * row. Further tests cover entity and country look-ups, the QSL bureau sort key, the merged table,
 * key ordering and the split of record fields.
 */
#include "prefix_fixture.h"

#include <gtest/gtest.h>

namespace {

class PrefixLookup : public ::testing::Test
{
protected:
    PrefixWorld world;
    // world is declared before db, so the tables exist before the TdbPrefix is built.
    TdbPrefix db{ePrefix};
    bool mm = false;

    // Wraps FindePrefix at a set date with no QSO source; the menu flag is written into mm.
    uint8_t finde(const QString& call, int datum = day("01.06.2024"))
    {
        return db.FindePrefix(call, datum, nullptr, mm, nullptr, nullptr, true);
    }
};

struct LookupCase
{
    const char* call;
    const char* datum;
    int result;
    const char* dxcc;
    const char* prefix;
};

TEST_F(PrefixLookup, ResolvesTheFixtureCases)
{
    const LookupCase cases[] = {
        {"DL1ABC", "01.06.2024", 0, "DL", "DL1"},    // two-letter row, area digit appended
        {"dl1abc", "01.06.2024", 0, "DL", "DL1"},    // lower case alike
        {"K1ABC", "01.06.2024", 0, "K", "K1"},       // one-letter row
        {"D5XY", "01.06.2024", 0, "D4", "D5"},       // range row D9 from 2 reads as the candidate
        {"D1XY", "01.06.2024", 1, "", ""},           // below the range start
        {"FT5XAB", "01.06.2024", 0, "FT5X", "FT5X"}, // wildcard takes the call's digit
        {"AX2ABC", "01.06.2024", 0, "VK", "AX2"},    // redirection to VK keeps its own prefix text
        {"Y24ABC", "01.06.1985", 0, "DMY2", "Y2"},   // history: counted for the GDR until 1990
        {"Y24ABC", "01.06.2000", 0, "DL", "Y2"},     // afterwards the row's own entity
        {"ZS9ABC", "01.06.2000", 2, "", ""},         // longest row not valid any more
        {"ZS1ABC", "01.06.2000", 0, "ZS", "ZS1"},
        {"ZZ1AA", "01.06.2024", 1, "", ""},            // redirection loop ends
        {"DQ5XYZ", "01.06.2024", 0, "4U1I", ""},       // own "J" row covers the calls that begin with it
        {"DL1ZZZ/P", "01.06.2024", 0, "OE", "DL1ZZZ"}, // long own call told apart from its shorter row
        {"4U1ITU", "01.06.2024", 0, "4U1I", "4U1ITU"}, // special row
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.call);
        // A new TdbPrefix for each case keeps a cached answer from an earlier call out of the
        // result.
        TdbPrefix fresh(ePrefix);
        bool m = false;
        const uint8_t r =
            fresh.FindePrefix(QString::fromLatin1(c.call), day(c.datum), nullptr, m, nullptr, nullptr, true);
        EXPECT_EQ(r, c.result);
        if (c.result == 0) {
            EXPECT_EQ(fresh.DXCC(), QString::fromLatin1(c.dxcc));
            // An empty prefix text in a case means only the entity is checked.
            if (*c.prefix) {
                EXPECT_EQ(fresh.Prefix(), QString::fromLatin1(c.prefix));
            }
        }
    }
}

TEST_F(PrefixLookup, WildcardCandidateLoopEnds)
{
    // "VKZ..." lands on the row "VK~X"; the wildcard candidate "VK~ABC" comes round again and must not
    // be tried for ever.
    EXPECT_EQ(finde(QStringLiteral("VKZABC")), 0);
    EXPECT_EQ(db.DXCC(), QStringLiteral("VK"));
    // letzteVersuche counts the candidates tried by the last look-up; staying under 50 shows the
    // loop was cut off.
    EXPECT_LT(db.letzteVersuche(), 50);
}

TEST_F(PrefixLookup, CacheHitRestoresTheRowItAnsweredWith)
{
    ASSERT_EQ(finde(QStringLiteral("DL1ABC")), 0);
    ASSERT_TRUE(db.FindeAutore(8)); // the K row, moved to without clearing the cache
    ASSERT_EQ(db.DXCC(), QStringLiteral("K"));
    // The repeated look-up comes from the cache and must move the object back to the DL row
    // instead of leaving it on K.
    EXPECT_EQ(finde(QStringLiteral("DL1ABC")), 0);
    EXPECT_EQ(db.DXCC(), QStringLiteral("DL"));
    EXPECT_EQ(db.Prefix(), QStringLiteral("DL1"));
}

TEST_F(PrefixLookup, TodayIsLookedUpAgainButAFixedDateComesFromTheCache)
{
    ASSERT_EQ(finde(QStringLiteral("ZS1ABC"), day("01.06.2000")), 0);
    world.haupt->clearAll(); // a second real look-up would now find nothing
    EXPECT_EQ(finde(QStringLiteral("ZS1ABC"), day("01.06.2000")), 0);
    // Date 0 stands for today, which is looked up anew, so the emptied table now gives 1.
    EXPECT_EQ(finde(QStringLiteral("ZS1ABC"), 0), 1);
    world.haupt->insert(makeRow(ePrefix, {"ZS", "ZS", "South Africa"}));
    EXPECT_EQ(finde(QStringLiteral("ZS1ABC"), 0), 0); // asked again, not answered from the cache
}

TEST_F(PrefixLookup, MenuPrefixAsksTheChooser)
{
    int asked = 0;
    // The chooser is called once for the E5 menu with heute false and answers with the "2" entry,
    // which the test expects to be E5/S.
    setDxccChooser([&](TdbPrefix& p, const QString&, const QString&, bool heute, int, const QString&, const QString&) {
        ++asked;
        EXPECT_FALSE(heute);
        return p.FindePrefixMenue(QStringLiteral("E5"), QStringLiteral("2"));
    });
    EXPECT_EQ(finde(QStringLiteral("E51ABC")), 0);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(mm);
    EXPECT_EQ(db.DXCC(), QStringLiteral("E5/S"));
}

TEST_F(PrefixLookup, HeuteWithEmptyCallAndEntityLookups)
{
    db.FindeAutore(3);
    // An empty call returns 1 and leaves the DL row current, as chosen by FindeAutore(3), and
    // switches GlobPrefixMenue on.
    EXPECT_EQ(db.FindePrefixHeute(QString(), false, nullptr, nullptr, true), 1);
    EXPECT_EQ(db.DXCC(), QStringLiteral("DL"));
    EXPECT_TRUE(world.prefix().GlobPrefixMenue);

    EXPECT_EQ(db.FindeDXCC(QStringLiteral("4U1I"), true), 0); // only in the own and special tables
    EXPECT_EQ(db.Country(), QStringLiteral("Own club"));
    EXPECT_EQ(db.FindeDXCC(QStringLiteral("XX9"), true), 1);
    // The ADIF number comes back right-aligned in three characters, here "  0".
    EXPECT_EQ(db._FindeADIFNrCache(QStringLiteral("DL")), QStringLiteral("  0"));
    EXPECT_EQ(db.FindeCountryCache(QStringLiteral("DL")), QStringLiteral("Germany"));
}

TEST_F(PrefixLookup, QslBureauSortKeyForUnitedStates)
{
    // The key is the entity padded to 6 characters followed by the bureau text padded to 8: K1ABC
    // gives "K" and "W1", while DL keeps the whole call, "DL" and "DL1ABC".
    EXPECT_EQ(db.GetQSLBureau(QStringLiteral("K1ABC"), QString(), QStringLiteral("K"), true, nullptr, nullptr),
              QStringLiteral("K     W1      "));
    EXPECT_FALSE(world.prefix().GlobPrefixMenue); // switched off for good
    EXPECT_EQ(db.GetQSLBureau(QStringLiteral("DL1ABC"), QString(), QStringLiteral("DL"), true, nullptr, nullptr),
              QStringLiteral("DL    DL1ABC  "));
}

TEST_F(PrefixLookup, MergedTableReplacesRowsOfAnOwnPrefixLiterally)
{
    // An own row whose prefix holds the like-wildcard '%'.
    world.eig->insert(makeRow(ePrefixEig, {"D%", "XX", "Pattern", "", "", 0, 0, 'J'}));
    auto all = std::make_shared<MemPrefixTable>(ePrefixAll);
    // The memory table must be registered for ePrefixAll before the merged TdbPrefix is built.
    oDatPrefix->setMemoryTable(ePrefixAll, all);
    TdbPrefix merged(ePrefixAll);
    // 15 + 1 special + 4 own rows; the own "D%" row must not delete D9, DL and DMY2 as a pattern would.
    EXPECT_EQ(all->size(), 20);
    EXPECT_TRUE(merged.FindePrefixPrim(QStringLiteral("DL")));
    EXPECT_TRUE(merged.FindePrefixPrim(QStringLiteral("4U1ITU")));
}

// compareKeyText ignores ASCII case, puts '#' before digits, digits before '?', '?' before letters
// and letters before '~', and a key before its longer extension. likeMatch is case-insensitive,
// with '%' for any run and '_' for one character, so "DL1_" fails on "DL1AB", where two characters
// remain.
TEST(PrefixKeyOrder, ComparesAsTheKeyColumns)
{
    using prefixkeys::compareKeyText;
    EXPECT_EQ(compareKeyText(QStringLiteral("dl"), QStringLiteral("DL")), 0);
    EXPECT_LT(compareKeyText(QStringLiteral("#"), QStringLiteral("0")), 0);
    EXPECT_LT(compareKeyText(QStringLiteral("9"), QStringLiteral("?")), 0);
    EXPECT_LT(compareKeyText(QStringLiteral("?"), QStringLiteral("A")), 0);
    EXPECT_LT(compareKeyText(QStringLiteral("Z"), QStringLiteral("~")), 0);
    EXPECT_LT(compareKeyText(QStringLiteral("D"), QStringLiteral("D9")), 0);
    EXPECT_GT(compareKeyText(QStringLiteral("Ä"), QStringLiteral("z")), 0); // beyond ASCII: byte order
    EXPECT_TRUE(prefixkeys::likeMatch(QStringLiteral("dl1%"), QStringLiteral("DL1ABC")));
    EXPECT_FALSE(prefixkeys::likeMatch(QStringLiteral("DL1_"), QStringLiteral("DL1AB")));
}

TEST(PrefixRecordFields, OwnPrefixSplitsAcrossTwoFields)
{
    TdbPrefix eig(ePrefixEig), haupt(ePrefix);
    // In the own table the first 6 characters go into the prefix field and the rest into the
    // bureau field; Prefix() joins both again, up to 14 characters, while QSLBureau() reads empty.
    eig.SetPrefix(QStringLiteral("DL1ABC/PM"));
    EXPECT_EQ(eig.neuRec().shortString(prefixrec::OffPrefix, 6), QStringLiteral("DL1ABC"));
    EXPECT_EQ(eig.neuRec().shortString(prefixrec::OffQSLBureau, 8), QStringLiteral("/PM"));
    EXPECT_EQ(eig.Prefix(), QStringLiteral("DL1ABC/PM"));
    EXPECT_TRUE(eig.QSLBureau().isEmpty());
    eig.SetPrefix(QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(eig.Prefix(), QStringLiteral("ABCDEFGHIJKLMN"));
    haupt.SetPrefix(QStringLiteral("DL1ABC/PM"));
    // The main table keeps only the first 6 characters.
    EXPECT_EQ(haupt.Prefix(), QStringLiteral("DL1ABC"));
    haupt.SetInOff(true);
    EXPECT_EQ(haupt.neuRec().u8(117), 0xFF);
    // The sel character sets the key column "u": 'H' and no character give "0", 'K' gives "1", '*'
    // gives "2".
    for (auto [sel, u] : {std::pair{'H', "0"}, {'*', "2"}, {'K', "1"}, {'\0', "0"}}) {
        haupt.SetSel(QChar(uchar(sel)));
        EXPECT_EQ(prefixkeys::columnValue(ePrefix, haupt.neuRec(), QStringLiteral("u")), QLatin1String(u));
    }
    // The ePrefixPos table holds no rows, so Erste and Add fail, while its size value can still be
    // set and read.
    TdbPrefix pos(ePrefixPos);
    EXPECT_FALSE(pos.Erste(0));
    EXPECT_FALSE(pos.Add());
    pos.SetGroesse(7);
    EXPECT_EQ(pos.Groesse(), 7);
}

} // namespace

#include "refdata/PrefixAuswahl.h"

namespace {

// QSO source that answers column 2 with the call, column 3 with the QSO's DXCC text and column 19
// with a name.
struct FakeQso : QsoFieldSource
{
    QString dxcc;
    QString lbGet(int col) const override
    {
        switch (col) {
        case 2:
            return QStringLiteral("E51ABC");
        case 3:
            return dxcc;
        case 19:
            return QStringLiteral("Tom");
        default:
            return QString();
        }
    }
};

class DxccChoice : public ::testing::Test
{
protected:
    PrefixWorld world;
    TdbPrefix db{ePrefix};
    bool mm = false;
    int shown = 0;
    int answer = 0;
    std::vector<PrefArrayEl> seen;

    // The form callback counts its calls, checks the prefix and call it is shown, keeps the
    // candidates and returns answer: 0 takes the header row or cancels, and 1 and up pick a
    // candidate.
    void SetUp() override
    {
        setDxccAuswahlForm([this](const QString& pref, const QString& call, const QString&, const QString&, int,
                                  const std::vector<PrefArrayEl>& k) {
            ++shown;
            EXPECT_EQ(pref, QStringLiteral("E5"));
            EXPECT_EQ(call, QStringLiteral("E51ABC"));
            seen = k;
            return answer;
        });
    }
    // Removing the form keeps it out of later tests.
    void TearDown() override { setDxccAuswahlForm(nullptr); }
    uint8_t finde(const FakeQso& q)
    {
        return db.FindePrefix(QStringLiteral("E51ABC"), day("01.06.2024"), &q, mm, nullptr, nullptr, true);
    }
};

TEST_F(DxccChoice, QsoDxccDecidesWithoutAsking)
{
    FakeQso q;
    q.dxcc = QStringLiteral("E5/S");
    EXPECT_EQ(finde(q), 0);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(db.DXCC(), QStringLiteral("E5/S"));
    // The fixture's own table holds 3 rows; a DXCC taken from the QSO adds none.
    EXPECT_EQ(world.eig->size(), 3); // nothing remembered
}

TEST_F(DxccChoice, TakenCandidateIsRememberedForTheCall)
{
    FakeQso q;
    // Answer 2 picks the second candidate, E5/S, since seen[0] is E5/N.
    answer = 2;
    EXPECT_EQ(finde(q), 0);
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].dxcc, QStringLiteral("E5/N"));
    EXPECT_TRUE(mm);
    EXPECT_EQ(db.DXCC(), QStringLiteral("E5/S"));
    EXPECT_EQ(world.eig->size(), 4);
    TdbPrefix again(ePrefix);
    bool m2 = false;
    // The stored own row answers the second look-up, so the form is not shown again.
    EXPECT_EQ(again.FindePrefix(QStringLiteral("E51ABC"), day("01.06.2024"), nullptr, m2, nullptr, nullptr, true), 0);
    EXPECT_EQ(again.DXCC(), QStringLiteral("E5/S"));
    EXPECT_EQ(shown, 1);
}

TEST_F(DxccChoice, HeaderRowOrCancelAssignsNothing)
{
    FakeQso q;
    answer = 0; // the header row taken, or cancelled
    finde(q);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(mm);
    EXPECT_TRUE(db.DXCC().isEmpty());
    EXPECT_EQ(world.eig->size(), 3); // no own row for an unanswered choice
}

TEST_F(DxccChoice, WithoutQuestionsTheFirstMenuRowStands)
{
    setDxccAuswahlForm(nullptr);
    FakeQso q;
    EXPECT_EQ(finde(q), 0);
    EXPECT_FALSE(mm);
    EXPECT_EQ(db.DXCC(), QStringLiteral("E5/N"));
}

} // namespace

namespace {

TEST(PrefixListe, MainEntitiesAndKeptCopy)
{
    PrefixWorld world;
    world.haupt->insert(makeRow(ePrefix, {"FK/C", "FK/C", "Chesterfield"}));
    QStringList ts;
    world.prefix().getPrefixListe(ts, false, true, false, false);
    // The list holds "DXCC;Country;" for each main entity; FK/C is not in it, since it does not
    // count as a main row before KorrekturPrefixDateiPV.
    EXPECT_EQ(ts, (QStringList{"DL;Germany;", "K;United States;", "VK;Australia;"}));
    world.prefix().KorrekturPrefixDateiPV(); // Chesterfield becomes a main row; the kept list stays
    QStringList again;
    world.prefix().getPrefixListe(again, false, true, false, false);
    EXPECT_EQ(again, ts);
    QStringList mitDel;
    // With the first flag set, rows marked "(-)", such as DMY2, and the corrected FK/C are listed
    // too.
    world.prefix().getPrefixListe(mitDel, true, true, false, false);
    EXPECT_TRUE(mitDel.contains(QStringLiteral("FK/C;Chesterfield;")));
    EXPECT_TRUE(mitDel.contains(QStringLiteral("DMY2;GDR;(-)")));
}

} // namespace
