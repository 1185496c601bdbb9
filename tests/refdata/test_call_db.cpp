/*
 * Checks the call tables in three parts. The first part runs TdbCall over memory tables served by
 * a ToDatCall published as oDatCall. The second repeats the round trip through SQLite tables in a
 * temporary directory. The third creates and removes the prefix service globals. The memory
 * fixture attaches one table per kind (HG, callbook and callbook note), and each TdbCall finds the
 * table of its kind through that global.
 */
#include "refdata/dbCall.h"
#include "support/ScopedGlobal.h"

#include <gtest/gtest.h>

namespace {

class CallDb : public ::testing::Test
{
protected:
    ToDatCall dat;
    ScopedGlobal<ToDatCall*> datGlobal{oDatCall, &dat};
    std::shared_ptr<MemCallTable> hg = std::make_shared<MemCallTable>(eCallHG);
    std::shared_ptr<MemCallTable> cb = std::make_shared<MemCallTable>(eCallCB);
    std::shared_ptr<MemCallTable> notiz = std::make_shared<MemCallTable>(eCallCBNotiz);

    // The tables are attached before each test body runs, so any TdbCall built there finds the
    // table of its kind.
    void SetUp() override
    {
        dat.setMemoryTable(eCallHG, hg);
        dat.setMemoryTable(eCallCB, cb);
        dat.setMemoryTable(eCallCBNotiz, notiz);
    }
};

TEST_F(CallDb, AddFindChangeWithVariableLength)
{
    TdbCall db(eCallHG);
    db.Clear();
    // Add refuses a record whose call is empty or only blanks, and SetCall stores the call in
    // upper case.
    EXPECT_FALSE(db.Add(eDBAddStd)); // no call
    db.SetCall(QStringLiteral("   "));
    EXPECT_FALSE(db.Add(eDBAddStd));
    db.SetCall(QStringLiteral("dl1abc/p"));
    EXPECT_EQ(db.Call(), QStringLiteral("DL1ABC/P"));
    db.SetName(QStringLiteral("Hans"));
    db.SetQTH(QStringLiteral("Köln"));
    db.SetGebDatum(QStringLiteral("24.12.1960"));
    ASSERT_TRUE(db.Add(eDBAddStd));
    EXPECT_EQ(hg->m_rows.begin()->second.size(), 23 + 6 + 6 + 12); // stored with its used length only

    TdbCall such(eCallHG);
    // Searching for an empty call finds nothing and leaves the record's call empty.
    EXPECT_FALSE(such.FindeCall(QString(), true));
    EXPECT_TRUE(such.Call().isEmpty());
    ASSERT_TRUE(such.FindeCall(QStringLiteral("dl1abc/p"), true));
    EXPECT_EQ(such.Name(), QStringLiteral("Hans"));
    EXPECT_EQ(such.QTH(), QStringLiteral("Köln"));
    // The cleared name is written back with Change and shows in a fresh search. SearchGebDatum
    // takes month then day, so 24.12.1960 is found by "1224".
    such.SetName(QString());
    ASSERT_TRUE(such.Change(eDBChangeFast));
    TdbCall nochmal(eCallHG);
    ASSERT_TRUE(nochmal.FindeCall(QStringLiteral("DL1ABC/P"), false));
    EXPECT_TRUE(nochmal.Name().isEmpty());
    ASSERT_TRUE(nochmal.SearchGebDatum(QStringLiteral("1224")));
    EXPECT_EQ(nochmal.Call(), QStringLiteral("DL1ABC/P"));

    TdbCall buch(eCallCB);
    // The callbook table is empty, so no birthday matches, and copying from its empty record with
    // eDBcopyPrim fails.
    EXPECT_FALSE(buch.SearchGebDatum(QStringLiteral("1224")));
    EXPECT_FALSE(db.copyFrom(&buch, eDBcopyPrim, false));
}

// Each kind has its own layout. The HG call keeps 14 characters, the note call keeps 10 in upper
// case, and the callbook name lands in field 4 of the new record. Setting a field the layout lacks
// does nothing, an impossible date leaves the field empty, and HG has no note.
TEST_F(CallDb, FieldsByLayout)
{
    TdbCall db(eCallHG), buch(eCallCB), note(eCallCBNotiz);
    db.SetCall(QString(20, QLatin1Char('A')));
    EXPECT_EQ(db.Call().size(), 14);
    note.SetCall(QString(20, QLatin1Char('a')));
    EXPECT_EQ(note.Call(), QString(10, QLatin1Char('A')));
    buch.SetName(QStringLiteral("Eva"));
    EXPECT_EQ(callrec::getFeld(4, buch.neuRec()), QStringLiteral("Eva"));
    buch.setFeld(QStringLiteral("Kennung"), QStringLiteral("X")); // the callbook has no such field
    EXPECT_TRUE(buch.feld(QStringLiteral("Kennung")).isEmpty());
    db.SetGebDatum(QStringLiteral("00.01.1600"));
    EXPECT_TRUE(db.GebDatum().isEmpty());
    note.SetNotiz(QStringLiteral("abc"));
    EXPECT_EQ(note.Notiz(), QStringLiteral("abc"));
    EXPECT_TRUE(db.Notiz().isEmpty());
}

} // namespace

#include "core/ToSetups.h"
#include "refdata/dbCallSql.h"
#include "storage/SqliteConnections.h"
#include "support/ScopedGlobal.h"

#include <QTemporaryDir>

namespace {

// Setups, call data and driver list are published as globals before verbindeCallTabellen runs.
// Both data directories point at the temporary directory with a trailing slash.
TEST(CallDbSqlite, RoundTripWithVariableLengthRows)
{
    QTemporaryDir dir;
    ToSetups setups;
    setups.Dirs.DirDaten = setups.Dirs.DirLogbuch = dir.path() + QLatin1Char('/');
    ScopedGlobal<ToSetups*> setupsGlobal(oSetups, &setups);
    ToDatCall dat;
    ScopedGlobal<ToDatCall*> datGlobal(oDatCall, &dat);
    auto liste = std::make_unique<ToSQLiteDriverListe>();
    ScopedGlobal<ToSQLiteDriverListe*> listeGlobal(oSQLiteDriverListe, liste.get());
    verbindeCallTabellen();
    {
        TdbCall db(eCallHG);
        ASSERT_TRUE(db.hatTabelle());
        db.Clear();
        db.SetCall(QStringLiteral("DL1ABC"));
        db.SetName(QStringLiteral("Hans"));
        db.SetQTH(QStringLiteral("Köln"));
        // A date without a year, "3.07.", is stored and later found again as "0703".
        db.SetGebDatum(QStringLiteral("3.07."));
        ASSERT_TRUE(db.Add(eDBAddStd));

        TdbCall such(eCallHG);
        ASSERT_TRUE(such.FindeCall(QStringLiteral("dl1abc"), true));
        EXPECT_EQ(such.QTH(), QStringLiteral("Köln"));
        such.SetDOK(QStringLiteral("G01"));
        ASSERT_TRUE(such.Change(eDBChangeFast));
        TdbCall wieder(eCallHG);
        ASSERT_TRUE(wieder.SearchGebDatum(QStringLiteral("0703")));
        EXPECT_EQ(wieder.DOK(), QStringLiteral("G01"));
        EXPECT_EQ(wieder.Name(), QStringLiteral("Hans"));

        TdbCall note(eCallCBNotiz);
        ASSERT_TRUE(note.hatTabelle());
        note.SetCall(QStringLiteral("DL1ABC"));
        // The note carries a character outside Latin-1, so the test checks that such text survives
        // the SQLite round trip.
        note.SetNotiz(QStringLiteral("Treffen \u20AC"));
        ASSERT_TRUE(note.Add(eDBAddStd));
        TdbCall n2(eCallCBNotiz);
        ASSERT_TRUE(n2.FindeCall(QStringLiteral("DL1ABC"), true));
        EXPECT_EQ(n2.Notiz(), QStringLiteral("Treffen \u20AC"));
    }
}

} // namespace

#include "refdata/PrefixServices.h"
#include "refdata/Prefixe.h"
#include "refdata/dbPrefixDat.h"

namespace {

// Requires that no prefix services exist beforehand. Create sets all three globals and both
// database openers, and destroy sets the three globals back to null.
TEST(PrefixServices, CreateAndDestroyTheGlobals)
{
    ASSERT_EQ(oPrefix, nullptr);
    createPrefixServices();
    ASSERT_NE(oPrefix, nullptr);
    ASSERT_NE(oDatPrefix, nullptr);
    ASSERT_NE(oDatCall, nullptr);
    EXPECT_TRUE(bool(oDatPrefix->databaseOpener));
    EXPECT_TRUE(bool(oDatCall->databaseOpener));
    destroyPrefixServices();
    EXPECT_EQ(oPrefix, nullptr);
    EXPECT_EQ(oDatPrefix, nullptr);
    EXPECT_EQ(oDatCall, nullptr);
}

} // namespace
