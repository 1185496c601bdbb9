// The prefix look-up on the prefix tables of the SQLite databases.
#include "core/ToSetups.h"
#include "prefix_fixture.h"
#include "refdata/dbPrefixSql.h"
#include "storage/SqliteConnections.h"
#include "support/ScopedGlobal.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Each test gets its own temporary data directory and its own setups, driver list, prefix data and
// prefix objects; ScopedGlobal makes the program's globals point at them for the test's life.
class PrefixSqlite : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    ToSetups setups;
    ScopedGlobal<ToSetups*> setupsGlobal{oSetups, &setups};
    std::unique_ptr<ToSQLiteDriverListe> liste;
    std::optional<ScopedGlobal<ToSQLiteDriverListe*>> listeGlobal;
    ToDatPrefix dat;
    ScopedGlobal<ToDatPrefix*> datGlobal{oDatPrefix, &dat};
    ToPrefix prefix;
    ScopedGlobal<ToPrefix*> prefixGlobal{oPrefix, &prefix};

    void SetUp() override
    {
        setups.Dirs.DirDaten = dir.path() + QLatin1Char('/');
        liste = std::make_unique<ToSQLiteDriverListe>();
        // The driver list is made first, then published; TearDown undoes this in reverse order, so
        // the global never points at a freed list.
        listeGlobal.emplace(oSQLiteDriverListe, liste.get());
        // The data directory above is set before the tables are connected.
        verbindePrefixTabellen();
    }
    void TearDown() override
    {
        listeGlobal.reset();
        liste.reset();
    }
    void add(enumPrefix k, const RowSpec& r)
    {
        TdbPrefix db(k);
        ASSERT_TRUE(db.hatTabelle());
        db.SetRecPrefix(makeRow(k, r));
        ASSERT_TRUE(db.Add(eDBAddStd));
    }
};

TEST_F(PrefixSqlite, LooksUpOnTheDatabaseTables)
{
    add(ePrefix, {"DL", "DL", "Germany", "", "", 0, 'H'});
    add(ePrefix, {"D9", "D4", "Cape Verde", "", "", '2'});
    add(ePrefix, {"VK", "VK", "Australia"});
    add(ePrefix, {"VK~X", "VK9X", "Christmas I."});
    add(ePrefix, {"FT?X", "FT5X", "Kerguelen"});
    add(ePrefixEig, {"DL1ZZZ", "DL", "Germany"});
    add(ePrefixEig, {"DL1ZZZ/P", "OE", "Austria"});
    add(ePrefixEig, {"D_", "XX", "Pattern", "", "", 0, 0, 'J'});

    TdbPrefix db(ePrefix);
    bool mm = false;
    const int d = day("01.06.2024");
    // Lower-case input is still found on the "DL" row, and the prefix it reports is "DL1".
    EXPECT_EQ(db.FindePrefix(QStringLiteral("dl1abc"), d, nullptr, mm, nullptr, nullptr, true), 0);
    EXPECT_EQ(db.Prefix(), QStringLiteral("DL1"));
    // "D5XY" matches no row starting "D5" but is found on the "D9" row, whose DXCC is D4.
    EXPECT_EQ(db.FindePrefix(QStringLiteral("D5XY"), d, nullptr, mm, nullptr, nullptr, true), 0);
    EXPECT_EQ(db.DXCC(), QStringLiteral("D4"));
    EXPECT_EQ(db.FindePrefix(QStringLiteral("FT5XAB"), d, nullptr, mm, nullptr, nullptr, true), 0);
    EXPECT_EQ(db.Prefix(), QStringLiteral("FT5X"));
    EXPECT_EQ(db.FindePrefix(QStringLiteral("VKZABC"), d, nullptr, mm, nullptr, nullptr, true), 0);
    EXPECT_EQ(db.DXCC(), QStringLiteral("VK"));
    // The own table's row for the whole call "DL1ZZZ/P" decides: Austria, not Germany.
    EXPECT_EQ(db.FindePrefix(QStringLiteral("DL1ZZZ/P"), d, nullptr, mm, nullptr, nullptr, true), 0);
    EXPECT_EQ(db.DXCC(), QStringLiteral("OE"));

    // The merged table: the own "D_" row replaces only rows that really begin with "D_".
    TdbPrefix merged(ePrefixAll);
    ASSERT_TRUE(merged.hatTabelle());
    // The merged table holds all eight rows added: five from the prefix table and three own ones.
    EXPECT_EQ(merged.Zaehle(), 8);
    EXPECT_TRUE(merged.FindePrefixPrim(QStringLiteral("D9")));
}

} // namespace
