// Reading, paging, counting, writing, transactions and connections of the SQLite driver on real files.
#include "storage_fixture.h"

#include <QFile>

using SqliteData = StorageFixture;

namespace {

// Adds n rows with Call "C001", "C002" and so on, and Nr i, inside one StartCache/EndCache
// bracket. The three-digit zero padding makes the text order of Call match the numeric order of
// Nr.
void fuelle(TSqLiteDriver* d, int n)
{
    d->StartCache(true);
    for (int i = 1; i <= n; ++i)
        ASSERT_TRUE(StorageFixture::addProbeStatic(d, QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')), i));
    d->EndCache();
}

// The tests store Nr as a 32-bit value at record offset 15 (see setI32(15, ...)), so this reads
// the Nr of the current row.
int nrVon(TSqLiteDriver* d)
{
    return d->getPRec(true)->i32(15);
}

} // namespace

TEST_F(SqliteData, FirstRowThenNextPageTexts)
{
    TSqLiteDriver* d = probe();
    fuelle(d, 3);
    rec.trace.clear();
    // With the third argument true, Erste reads only the first row in key order (LIMIT 1).
    ASSERT_TRUE(d->Erste(2, true, false, QString(), QString()));
    EXPECT_EQ(rec.zeilen(QStringLiteral("erste")).value(0),
              QStringLiteral("  -  erste (0)  -  1: SELECT * FROM PROBE ORDER BY Call,Nr LIMIT 1; PROBE"));
    // Naechste fetches the next page of 50 rows after the key values of the row held. Adding
    // hrowID to the compared tuple makes the order total, so rows with equal Call and Nr are
    // neither skipped nor repeated.
    ASSERT_TRUE(d->Naechste(2));
    EXPECT_TRUE(rec.zeilen(QStringLiteral("naechste"))
                    .value(0)
                    .contains(QStringLiteral("SELECT * FROM PROBE INDEXED BY PROBE_index1 WHERE (Call,Nr,hrowID) > "
                                             "(?,?,?) ORDER BY Call,Nr,hrowID LIMIT 50 [C001,1,1] PROBE")));
    EXPECT_EQ(nrVon(d), 2);
}

TEST_F(SqliteData, WalkOf120RowsPagesAt50And100And120)
{
    TSqLiteDriver* d = probe();
    fuelle(d, 120);
    // With these flags Erste holds a first page of 50 rows. The walk then asks for more after rows
    // 50, 100 and 120; the last request finds nothing, which ends the loop with n at 120.
    ASSERT_TRUE(d->Erste(2, false, true, QString(), QString()));
    rec.trace.clear();
    int n = 1;
    while (d->Naechste(2)) {
        ++n;
        EXPECT_EQ(nrVon(d), n);
    }
    EXPECT_EQ(n, 120);
    // 119 Naechste calls cause only three SELECTs: each one runs only when the rows held are used
    // up.
    const QStringList seiten = rec.zeilen(QStringLiteral("naechste")).filter(QStringLiteral("SELECT"));
    ASSERT_EQ(seiten.size(), 3);
    // Each page starts after the last row held; the trace shows its key values and the rows fetched so far.
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("  -  100/")) &&
                seiten[0].contains(QStringLiteral("LIMIT 50 [C050,50,50]")));
    EXPECT_TRUE(seiten[1].contains(QStringLiteral("  -  120/")) &&
                seiten[1].contains(QStringLiteral("LIMIT 50 [C100,100,100]")));
    EXPECT_TRUE(seiten[2].contains(QStringLiteral("LIMIT 50 [C120,120,120]")));
    // After the walk has run off the end there is no current row.
    EXPECT_EQ(d->GetWorkRefNr(), -1);
    EXPECT_EQ(d->getAktqref(), 0);
    // No further row once the walk has ended.
    EXPECT_FALSE(d->Naechste(2));
}

TEST_F(SqliteData, LastRowStandsOnLargestKeyAndWalksBackwards)
{
    TSqLiteDriver* d = probe();
    fuelle(d, 60);
    struct
    {
        bool eins, cache;
    } faelle[] = {{true, false}, {false, true}, {false, false}};
    for (auto f : faelle) {
        // Each flag combination must land on Nr 60, the largest key.
        ASSERT_TRUE(d->Letzte(2, f.eins, f.cache));
        EXPECT_EQ(nrVon(d), 60);
        // Nothing follows the last row in key order.
        EXPECT_FALSE(d->Naechste(2));
        // Letzte is called again so that the backward walk always starts from the last row,
        // whatever the failed Naechste left behind.
        ASSERT_TRUE(d->Letzte(2, f.eins, f.cache));
        for (int erwartet = 59; erwartet >= 1; --erwartet) {
            ASSERT_TRUE(d->Vorige(2)) << erwartet;
            EXPECT_EQ(nrVon(d), erwartet);
        }
        EXPECT_FALSE(d->Vorige(2));
    }
    rec.trace.clear();
    // With the first flag true, Letzte reads one row with every key part in descending order.
    d->Letzte(2, true, false);
    EXPECT_TRUE(rec.zeilen(QStringLiteral("letzte"))
                    .value(0)
                    .endsWith(QStringLiteral("SELECT * FROM PROBE ORDER BY Call DESC,Nr DESC LIMIT 1")));
}

TEST_F(SqliteData, NextAfterReferenceFollowsKeyOrder)
{
    TSqLiteDriver* d = probe();
    fuelle(d, 80);
    // Row 70 by reference, then the rows after and before it in key order.
    ASSERT_TRUE(d->getrecbyrefnr(70));
    EXPECT_EQ(nrVon(d), 70);
    ASSERT_TRUE(d->Naechste(2));
    EXPECT_EQ(nrVon(d), 71);
    ASSERT_TRUE(d->getrecbyrefnr(70));
    ASSERT_TRUE(d->Vorige(2));
    EXPECT_EQ(nrVon(d), 69);
    // Reference 999 does not exist, so the call fails and clears the current row.
    EXPECT_FALSE(d->getrecbyrefnr(999));
    EXPECT_EQ(d->GetWorkRefNr(), -1);
}

TEST_F(SqliteData, BackwardsPastTheFirstFetchedPage)
{
    TSqLiteDriver* d = probe();
    fuelle(d, 120);
    // Erste holds rows 1 to 50, and 60 steps reach row 61 in the second page. Walking back to 1
    // must go below what that page holds.
    ASSERT_TRUE(d->Erste(2, false, true, QString(), QString()));
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(d->Naechste(2));
    EXPECT_EQ(nrVon(d), 61);
    for (int erwartet = 60; erwartet >= 1; --erwartet) {
        ASSERT_TRUE(d->Vorige(2));
        ASSERT_EQ(nrVon(d), erwartet);
    }
    EXPECT_FALSE(d->Vorige(2));
}

TEST_F(SqliteData, FindAndSearch)
{
    TSqLiteDriver* d = probe();
    fuelle(d, 10);
    // With no condition and "*", zaehle counts every row.
    EXPECT_EQ(d->zaehle(QString(), QStringLiteral("*")), 10);
    rec.trace.clear();
    // The key text "C005||5" gives one value per key part, Call and Nr, bound as named parameters
    // as the trace shows.
    ASSERT_TRUE(d->Finde(2, QStringLiteral("C005||5"), true, false, QString()));
    EXPECT_EQ(nrVon(d), 5);
    EXPECT_TRUE(
        rec.zeilen(QStringLiteral("findesearch [=] (0)"))
            .value(0)
            .endsWith(QStringLiteral(
                "SELECT * FROM PROBE INDEXED BY PROBE_index1 WHERE (Call = :Call) AND (Nr = :Nr) ORDER BY Call,Nr "
                "LIMIT 1 - ,C005,5")));
    // Case is ignored on text keys.
    ASSERT_TRUE(d->Finde(2, QStringLiteral("c007"), false, false, QString()));
    EXPECT_EQ(nrVon(d), 7);
    // Not found: no current row, and the count of all rows is still held.
    rec.trace.clear();
    EXPECT_FALSE(d->Finde(2, QStringLiteral("XX"), false, false, QString()));
    EXPECT_EQ(d->GetWorkRefNr(), -1);
    EXPECT_EQ(d->zaehle(QString(), QStringLiteral("*")), 10);
    // No zaehle line in the trace shows that the count of 10 came back without a new query.
    EXPECT_TRUE(rec.zeilen(QStringLiteral("zaehle")).isEmpty());
    ASSERT_TRUE(d->Search(2, QStringLiteral("C008"), false, false, QString()));
    EXPECT_EQ(nrVon(d), 8);
    // The % turns the search into a like condition, and the first match in key order is C010, Nr
    // 10.
    ASSERT_TRUE(d->Search(2, QStringLiteral("C01%"), false, false, QString()));
    EXPECT_EQ(nrVon(d), 10);
    EXPECT_EQ(d->bedingungen()[0].Operator, QStringLiteral("like"));
    // The main key by its number.
    ASSERT_TRUE(d->Finde(1, QStringLiteral("3"), true, false, QString()));
    EXPECT_EQ(nrVon(d), 3);
    EXPECT_EQ(d->getPRec(false)->i32(0), 3); // autore comes back from hrowID
}

TEST_F(SqliteData, LabelTablesSearchWithLiteralsNotLike)
{
    TSqLiteDriver* d = probe(QStringLiteral("PVLABELS"));
    fuelle(d, 3);
    rec.trace.clear();
    // For this table the search compares the literal text with >= instead of binding it to like,
    // so the % is just a character.
    ASSERT_TRUE(d->Search(2, QStringLiteral("C00%"), false, false, QString()));
    EXPECT_TRUE(
        rec.zeilen(QStringLiteral("findesearch [>=]")).value(0).contains(QStringLiteral("WHERE (Call >= 'C00%')")));
}

TEST_F(SqliteData, CountsKeepTheirArgument)
{
    TSqLiteDriver* d = probe();
    fuelle(d, 6);
    // A second "C001" row makes 7 rows but only 6 distinct Call values.
    addProbe(d, QStringLiteral("C001"), 100);
    rec.trace.clear();
    EXPECT_EQ(d->zaehle(QString(), QStringLiteral("*")), 7);
    EXPECT_TRUE(rec.zeilen(QStringLiteral("zaehle")).value(0).endsWith(QStringLiteral("SELECT COUNT(*) FROM PROBE;")));
    // The second argument picks the counted expression, so "Call" counts distinct values.
    EXPECT_EQ(d->zaehle(QString(), QStringLiteral("Call")), 6);
    EXPECT_TRUE(rec.zeilen(QStringLiteral("zaehle"))
                    .value(1)
                    .endsWith(QStringLiteral("SELECT COUNT(DISTINCT(Call)) FROM PROBE;")));
    // Asking for "*" again after "Call" gives 7, so one count's result is not reused for the other
    // argument.
    EXPECT_EQ(d->zaehle(QString(), QStringLiteral("*")), 7);
    // Nr > 3 matches 4, 5, 6 and the extra 100, which makes 4.
    EXPECT_EQ(d->zaehle(QStringLiteral("Nr>3"), QStringLiteral("*")), 4);
    EXPECT_EQ(d->UsedKeys(1), 7);
    EXPECT_EQ(d->UsedKeys(2), 7);
}

TEST_F(SqliteData, UsedKeysOfAnEmptyTable)
{
    TSqLiteDriver* d = probe();
    // An empty table reports 0 used keys rather than failing.
    EXPECT_EQ(d->UsedKeys(2), 0);
}

TEST_F(SqliteData, AddChangeDeleteRoundTrip)
{
    TSqLiteDriver* d = probe();
    // The first row in a new table gets reference 1.
    ASSERT_TRUE(addProbe(d, QStringLiteral("DL1ABC"), 1));
    const qint64 id = d->GetWorkRefNr();
    EXPECT_EQ(id, 1);
    ASSERT_TRUE(d->getrecbyrefnr(id));
    ByteRecord* b = d->getPRec(false);
    EXPECT_EQ(b->shortString(4, 10), QStringLiteral("DL1ABC"));
    b->setShortString(4, 10, QStringLiteral("DK2XY"));
    // Change with the key text changed must keep the row's reference, so Finde by the new Call
    // returns the same id.
    ASSERT_TRUE(d->Change(0, true));
    ASSERT_TRUE(d->Finde(2, QStringLiteral("DK2XY"), true, false, QString()));
    EXPECT_EQ(d->GetWorkRefNr(), id);
    d->getPRec(false)->setI32(15, 42);
    // A change to a non-key field is stored too, as the reread by reference shows.
    ASSERT_TRUE(d->Change(0, false));
    ASSERT_TRUE(d->getrecbyrefnr(id));
    EXPECT_EQ(nrVon(d), 42);
    ASSERT_TRUE(d->Loesche(false, 2));
    EXPECT_EQ(d->zaehle(QString(), QStringLiteral("*")), 0);
    // rec.fehler collects the reported errors; the round trip must leave it empty.
    EXPECT_TRUE(rec.fehler.isEmpty()) << rec.fehler.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SqliteData, DeleteWithNextStandsOnFirstRowOfSelection)
{
    TSqLiteDriver* d = probe();
    fuelle(d, 5);
    ASSERT_TRUE(d->Finde(2, QStringLiteral("C003"), false, false, QString()));
    // Erste after a Finde starts from the first row of the whole table, so Naechste stands on Nr
    // 2.
    ASSERT_TRUE(d->Erste(2, false, true, QString(), QString()));
    ASSERT_TRUE(d->Naechste(2));
    // Deleting Nr 2 with the first argument true moves the current row to Nr 1, the first row of
    // the selection.
    EXPECT_TRUE(d->Loesche(true, 2));
    EXPECT_EQ(nrVon(d), 1);
    // Of rows 1, 3, 4 and 5, the condition removes 4 and 5, which leaves 2.
    EXPECT_TRUE(d->LoescheSQL(QStringLiteral("Nr>3")));
    EXPECT_EQ(d->zaehle(QString(), QStringLiteral("*")), 2);
}

TEST_F(SqliteData, RepeatedStatementRunsAgain)
{
    TSqLiteDriver* d = probe();
    fuelle(d, 5);
    // DoExecuteSQL returns the number of rows changed. The same text run three times gives 2, 1
    // and 0, so each call runs the statement again.
    EXPECT_EQ(d->DoExecuteSQL(QStringLiteral("DELETE FROM PROBE WHERE Nr>3")), 2);
    addProbe(d, QStringLiteral("X"), 9);
    EXPECT_EQ(d->DoExecuteSQL(QStringLiteral("DELETE FROM PROBE WHERE Nr>3")), 1);
    EXPECT_EQ(d->DoExecuteSQL(QStringLiteral("DELETE FROM PROBE WHERE Nr>3")), 0);
}

TEST_F(SqliteData, EmptyTableRestartsNumbering)
{
    TSqLiteDriver* d = probe();
    fuelle(d, 500);
    // After emptying 500 rows, the next add gets reference 1 again.
    d->Leeretabelle(false);
    ASSERT_TRUE(addProbe(d, QStringLiteral("A"), 1));
    EXPECT_EQ(d->GetWorkRefNr(), 1);
}

TEST_F(SqliteData, ShortStoredRecordIsZeroFilled)
{
    TSqLiteDriver* d = probe();
    ByteRecord& b = d->workBuffer();
    b.clear();
    // The work record is filled with 0xEE first, so leftover bytes would show if a shorter stored
    // record did not clear them.
    for (int i = 4; i < kProbeSize; ++i)
        b.setU8(i, 0xEE);
    b.setShortString(4, 10, QStringLiteral("LONG"));
    ASSERT_TRUE(d->Add(0, false));
    // A row written by an older program with only 8 record bytes.
    d->connection()->exec(QStringLiteral("INSERT INTO PROBE (Call,Nr,Rec) VALUES ('S',0,X'0000000001530000')"));
    // Reading row 1 first puts the 0xEE bytes into the record, which makes the zero check on row 2
    // meaningful.
    ASSERT_TRUE(d->getrecbyrefnr(1));
    d->getPRec(true);
    ASSERT_TRUE(d->getrecbyrefnr(2));
    ByteRecord* r = d->getPRec(true);
    EXPECT_EQ(r->shortString(4, 10), QStringLiteral("S"));
    // Everything past the 8 stored bytes reads as zero, not as the 0xEE left from row 1.
    for (int i = 8; i < kProbeSize; ++i)
        EXPECT_EQ(r->u8(i), 0) << i;
}

TEST_F(SqliteData, RebuildWithoutIndexesKeepsNumbersAndRestoresKey)
{
    TSqLiteDriver* d = probe();
    fuelle(d, 3);
    // Dropping the indexes also drops the row-id key, so the driver reports no row-id field (-1).
    ASSERT_TRUE(d->LoescheIndexeVonTabelle(QString(), QString(), QString()));
    EXPECT_EQ(d->felder().FeldIndexrowID, -1);
    // Explicit numbers: the row keeps its old automatic number.
    d->Clear();
    d->workBuffer().setI32(0, 40);
    d->workBuffer().setShortString(4, 10, QStringLiteral("OLD"));
    // With the second argument true, the number in bytes 0 to 3 is written as the row's own
    // number, here 40.
    ASSERT_TRUE(d->Add(0, true));
    // Rebuilding brings back the AUTOINCREMENT key and two PROBE_index indexes, and keeps row 40.
    ASSERT_TRUE(d->ErstelleIndexe());
    EXPECT_EQ(d->felder().FeldIndexrowID, 1);
    QuerySlot q(d->connection());
    q.setSql(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='PROBE';"));
    q.open();
    EXPECT_TRUE(q.fieldValue(0).toString().contains(QStringLiteral("PRIMARY KEY AUTOINCREMENT")));
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'PROBE_index%';"));
    q.open();
    EXPECT_EQ(q.fieldValue(0).toInt(), 2);
    ASSERT_TRUE(d->getrecbyrefnr(40));
    EXPECT_EQ(d->getPRec(false)->shortString(4, 10), QStringLiteral("OLD"));
    ASSERT_TRUE(addProbe(d, QStringLiteral("NEW"), 5));
    // The next automatic number follows the largest one present: 40 + 1 = 41.
    EXPECT_EQ(d->GetWorkRefNr(), 41);
    EXPECT_TRUE(rec.fehler.isEmpty()) << rec.fehler.join(QLatin1Char('\n')).toStdString();
}

// The fast add binds its values by the columns' order: each value lands in its own column, as text, number or
// record bytes, whether the text is plain ASCII or not, and with explicit numbers (no row-id key) as well.
TEST_F(SqliteData, FastAddPutsEachValueIntoItsColumn)
{
    TSqLiteDriver* d = probe();
    struct Fall
    {
        int nr;
        QString call;
    };
    const std::vector<Fall> faelle = {{7, QStringLiteral("DL1ABC")}, {8, QString::fromUtf8("Köln€")}, {9, QString()}};
    // These three rows are added while the row-id key still exists. The fourth row below, with
    // number 40, is added after it has been dropped.
    for (const Fall& f : faelle) {
        d->Clear();
        d->workBuffer().setShortString(4, 10, f.call);
        d->workBuffer().setI32(15, f.nr);
        ASSERT_TRUE(d->Add(0, true)) << f.nr;
    }
    ASSERT_TRUE(d->LoescheIndexeVonTabelle(QString(), QString(), QString()));
    d->Clear();
    d->workBuffer().setI32(0, 40);
    d->workBuffer().setShortString(4, 10, QStringLiteral("OLD"));
    d->workBuffer().setI32(15, 10);
    ASSERT_TRUE(d->Add(0, true));
    QuerySlot q(d->connection());
    q.setSql(QStringLiteral("SELECT hrowID, Call, typeof(Nr), Nr, length(Rec) FROM PROBE ORDER BY Nr;"));
    q.open();
    ASSERT_EQ(q.rowCount(), 4);
    for (const Fall& f : faelle) {
        // An empty Call reads back as a null string. Each row must have an integer Nr and a Rec
        // exactly kProbeSize bytes long.
        EXPECT_EQ(q.fieldValue(1).toString(), f.call.isEmpty() ? QString() : f.call) << f.nr;
        EXPECT_EQ(q.fieldValue(2).toString(), QStringLiteral("integer")) << f.nr;
        EXPECT_EQ(q.fieldValue(3).toInt(), f.nr);
        EXPECT_EQ(q.fieldValue(4).toInt(), kProbeSize) << f.nr;
        q.next();
    }
    EXPECT_EQ(q.fieldValue(0).toInt(), 40);
    EXPECT_EQ(q.fieldValue(1).toString(), QStringLiteral("OLD"));
    EXPECT_EQ(q.fieldValue(3).toInt(), 10);
    EXPECT_TRUE(rec.fehler.isEmpty()) << rec.fehler.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SqliteData, FailedRebuildRollsBackAndKeepsTheRows)
{
    TSqLiteDriver* d = probe();
    fuelle(d, 3);
    ASSERT_TRUE(d->LoescheIndexeVonTabelle(QString(), QString(), QString()));
    // Two rows with one number make the rebuild with the unique key fail.
    d->connection()->exec(QStringLiteral("INSERT INTO PROBE (hrowID,Call,Nr,Rec) VALUES (2,'DUP',9,X'00')"));
    // The raw insert above used number 2, which row C002 already holds, so restoring the unique
    // key fails.
    EXPECT_FALSE(d->ErstelleIndexe());
    EXPECT_FALSE(rec.fehler.isEmpty());
    QuerySlot q(d->connection());
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM PROBE;"));
    q.open();
    // After the failure, all four rows are still there, no table named PROBE_old is left and no
    // transaction is open.
    EXPECT_EQ(q.fieldValue(0).toInt(), 4);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name='PROBE_old';"));
    q.open();
    EXPECT_EQ(q.fieldValue(0).toInt(), 0);
    EXPECT_FALSE(d->connection()->inTransaction());
}

TEST_F(SqliteData, NestedTransactionsAcrossTwoTablesOfOneGroup)
{
    TSqLiteDriver* a = probe(QStringLiteral("TA"));
    TSqLiteDriver* b = probe(QStringLiteral("TB"));
    ASSERT_EQ(a->connection(), b->connection());
    rec.trace.clear();
    a->StartCache(true);
    // A second StartCache on the same table only logs "inTrans". The depth of 2 after b's
    // StartCache shows it did not add a level.
    a->StartCache(true);
    EXPECT_TRUE(rec.zeilen(QStringLiteral("startcache out (inTrans)")).size() == 1);
    addProbe(a, QStringLiteral("A1"), 1);
    b->StartCache(true);
    EXPECT_EQ(b->connection()->depth(), 2);
    addProbe(b, QStringLiteral("B1"), 1);
    b->EndCache();
    EXPECT_TRUE(a->isCached());
    // The outer EndCache closes the last level. The extra EndCache after it only logs "notTrans".
    a->EndCache();
    EXPECT_FALSE(a->isCached());
    a->EndCache();
    EXPECT_EQ(rec.zeilen(QStringLiteral("endcache out (notTrans)")).size(), 1);
    // The inner level rolled back, the outer one committed.
    a->StartCache(true);
    addProbe(a, QStringLiteral("A2"), 2);
    b->StartCache(true);
    addProbe(b, QStringLiteral("B2"), 2);
    // Rolling back the inner level drops B2 and keeps A2, so a counts A1 and A2, and b counts only
    // B1.
    b->RollbackCache();
    a->EndCache();
    EXPECT_EQ(a->zaehle(QString(), QStringLiteral("*")), 2);
    EXPECT_EQ(b->zaehle(QString(), QStringLiteral("*")), 1);
    // The outer level rolled back takes the inner committed level with it.
    a->StartCache(true);
    b->StartCache(true);
    addProbe(b, QStringLiteral("B3"), 3);
    b->EndCache();
    // B3 was committed only at the inner level, so the outer rollback removes it and b is back to
    // 1 row.
    a->RollbackCache();
    EXPECT_EQ(b->zaehle(QString(), QStringLiteral("*")), 1);
}

TEST_F(SqliteData, VariableRecordsStoreAtMostTheRecordSize)
{
    SqlConnectionPtr con;
    liste->InitConnection(eTreiberTabUserDaten, pfad(QStringLiteral("V")), con);
    TSqliteFelder f;
    f.add(QStringLiteral("Call"), QStringLiteral("VARCHAR COLLATE NOCASE"), QStringLiteral("KEY"));
    f.add(QStringLiteral("Rec"), QStringLiteral("BLOB"), QString());
    f.add(QStringLiteral("RecSize"), QStringLiteral("INTEGER"), QString());
    // The callback writes RecSize 99 on each write (in false), yet the stored size and the blob
    // length come out as the driver's record size, 16.
    int recSize = 99;
    TSqLiteDriver d(
        16, con, QStringLiteral("V"), f,
        [&](ByteRecord&, TSqliteFelder& ff, bool in, TSqLiteDriver*) {
            if (!in) ff.SetWert(QStringLiteral("RecSize"), QString::number(recSize));
        },
        true, nullptr);
    d.addSortKey(QStringLiteral("Call"));
    d.InitKeys();
    ASSERT_TRUE(d.InitTable(true));
    ASSERT_TRUE(d.Add(0, false));
    QuerySlot q(con);
    q.setSql(QStringLiteral("SELECT RecSize, length(Rec) FROM V;"));
    q.open();
    EXPECT_EQ(q.fieldValue(0).toInt(), 16);
    EXPECT_EQ(q.fieldValue(1).toInt(), 16);
    // A row without RecSize: only the column values are read.
    con->exec(QStringLiteral("INSERT INTO V (Call,Rec,RecSize) VALUES ('N',X'FFFF',NULL)"));
    d.workBuffer().setU8(0, 0x11);
    // With RecSize NULL the stored blob is not copied into the record: byte 0 keeps the 0x11 set
    // before, and only Call is read into the fields.
    ASSERT_TRUE(d.getrecbyrefnr(2));
    EXPECT_EQ(d.getPRec(true)->u8(0), 0x11);
    EXPECT_EQ(d.felder().getWert(QStringLiteral("Call")), QStringLiteral("N"));
}

TEST_F(SqliteData, CopyMapsLogFieldsToAwardLayout)
{
    SqlConnectionPtr con;
    liste->InitConnection(eTreiberTabUserTempMem, QString(), con);
    auto tabelle = [&](const QString& name, int felder, const QString& extra) {
        QStringList cols{QStringLiteral("hrowID INTEGER PRIMARY KEY AUTOINCREMENT")};
        for (int i = 1; i < felder; ++i)
            cols << QStringLiteral("F%1").arg(i);
        if (!extra.isEmpty()) cols << extra;
        con->exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, cols.join(QLatin1Char(','))));
    };
    // SRC has hrowID plus F1 to F42, and DST has one column more. Its one row has hrowID 7 and
    // values Fi = i * 10.
    tabelle(QStringLiteral("SRC"), 43, QString());
    tabelle(QStringLiteral("DST"), 44, QString());
    QStringList werte;
    for (int i = 1; i < 43; ++i)
        werte << QString::number(i * 10);
    con->exec(QStringLiteral("INSERT INTO SRC VALUES (7,%1)").arg(werte.join(QLatin1Char(','))));
    TSqliteFelder fs, fd;
    for (int i = 1; i < 43; ++i)
        fs.add(QStringLiteral("F%1").arg(i), QStringLiteral("INTEGER"), QString());
    for (int i = 1; i < 44; ++i)
        fd.add(QStringLiteral("F%1").arg(i), QStringLiteral("INTEGER"), QString());
    TSqLiteDriver src(8, con, QStringLiteral("SRC"), fs, nullptr, false, nullptr);
    TSqLiteDriver dst(8, con, QStringLiteral("DST"), fd, nullptr, false, nullptr);
    ASSERT_TRUE(src.DoSQL(QStringLiteral("SELECT * FROM SRC")));
    // "F1:fest" sets the destination's F1 to the text fest instead of the copied 10.
    ASSERT_TRUE(dst.Copy(&src, QStringLiteral("QSO"), QStringLiteral("F1:fest")));
    QuerySlot q(con);
    q.setSql(QStringLiteral("SELECT hrowID,F1,F41,F42,F43 FROM DST;"));
    q.open();
    EXPECT_EQ(q.fieldValue(0).toInt(), 7);
    EXPECT_EQ(q.fieldValue(1).toString(), QStringLiteral("fest"));
    // F41 keeps its source value, 410. Past it, the layouts differ as the comments below show.
    EXPECT_EQ(q.fieldValue(2).toInt(), 410);
    EXPECT_EQ(q.fieldValue(3).toInt(), 7);   // field 42 from the source's hRowID
    EXPECT_EQ(q.fieldValue(4).toInt(), 420); // field 43 from source field 42
}

TEST_F(SqliteData, ConnectionGroupsFoldersAndMemory)
{
    QDir(dir.path()).mkdir(QStringLiteral("a"));
    QDir(dir.path()).mkdir(QStringLiteral("b"));
    SqlConnectionPtr c1, c2, m1, m22, m43, m70;
    liste->InitConnection(eTreiberTabUserDaten, pfad(QStringLiteral("a/T1")), c1);
    liste->InitConnection(eTreiberTabUserDaten, pfad(QStringLiteral("b/T2")), c2);
    // Both paths belong to one group and share one connection. The database file is created only
    // in the first folder, a.
    EXPECT_EQ(c1, c2);
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("a/userdaten.db"))));
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("b/userdaten.db"))));
    EXPECT_TRUE(rec.protokoll.contains(QStringLiteral("IC 2 ") + pfad(QStringLiteral("a/userdaten.db"))));
    liste->InitConnection(eTreiberTabUserTempMem, QString(), m1);
    liste->InitConnection(eTreiberTabUserTempMemExtern1, QString(), m22);
    liste->InitConnection(eTreiberTabUserTempMemExtern2, QString(), m43);
    liste->InitConnection(eTreiberTabFirmaTempMem, QString(), m70);
    m1->exec(QStringLiteral("CREATE TABLE X (a)"));
    // Each memory group has its own database, so table X made through m1 does not exist for m22.
    EXPECT_THROW(m22->exec(QStringLiteral("SELECT * FROM X")), SqlError);
    // With true, the user memory connections stay open. The company memory and file connections
    // close, and "SC" is logged.
    liste->SchliesseConnections(true);
    EXPECT_TRUE(liste->connection(eTreiberTabUserTempMem));
    EXPECT_TRUE(liste->connection(eTreiberTabUserTempMemExtern1));
    EXPECT_TRUE(liste->connection(eTreiberTabUserTempMemExtern2));
    EXPECT_FALSE(liste->connection(eTreiberTabFirmaTempMem));
    EXPECT_FALSE(liste->connection(eTreiberTabUserDaten));
    EXPECT_EQ(rec.protokoll.last(), QStringLiteral("SC"));
    // With false, the memory connections close as well.
    liste->SchliesseConnections(false);
    EXPECT_FALSE(liste->connection(eTreiberTabUserTempMem));
    // A folder that cannot hold the file: the message service reports it and no connection is made.
    SqlConnectionPtr x;
    // The folder "fehlt" was never created, so the database file cannot be opened there.
    liste->InitConnection(eTreiberTabUserLogbuch, pfad(QStringLiteral("fehlt/T")), x);
    EXPECT_FALSE(x);
    EXPECT_EQ(rec.fehler.last(),
              QStringLiteral("Datei kann nicht geöffnet werden. ") + pfad(QStringLiteral("fehlt/userlogbuch.db")));
}

TEST_F(SqliteData, GroupFileNames)
{
    EXPECT_EQ(ToSQLiteDriverListe::GetDateiName(eTreiberTabUserTemp), QStringLiteral("usertemp.db"));
    EXPECT_EQ(ToSQLiteDriverListe::GetDateiName(eTreiberTabUserLabel), QStringLiteral("userLabel.db"));
    EXPECT_EQ(ToSQLiteDriverListe::GetDateiName(eTreiberTabUserFotosExtern1), QStringLiteral("userdatenf.db"));
    EXPECT_EQ(ToSQLiteDriverListe::GetDateiName(eTreiberTabUserTempMemExtern2), QStringLiteral(":memory:"));
    EXPECT_EQ(ToSQLiteDriverListe::GetDateiName(eTreiberTabDatenAppDOK), QStringLiteral("datenappdok.db"));
    EXPECT_EQ(ToSQLiteDriverListe::GetDateiName(eTreiberTabFirmaOrvik), QStringLiteral("firmaadressen.db"));
    EXPECT_EQ(ToSQLiteDriverListe::GetDateiName(eTreiberTabFirmaTempMem), QStringLiteral(":memory:"));
    EXPECT_EQ(int(eTreiberTabFirmaTempMem), 70);
    EXPECT_EQ(int(eTreiberTabUserTempMemExtern1), 22);
    storage::hooks().ordner = [](const QString& f) {
        return f == QLatin1String("DirContest") ? QStringLiteral("/c/") : QStringLiteral("/p/");
    };
    EXPECT_EQ(ToSQLiteDriverListe::GetDateiPfad(eTreiberTabContest), QStringLiteral("/c/"));
    EXPECT_EQ(ToSQLiteDriverListe::GetDateiPfad(eTreiberTabFirmaPirak), QStringLiteral("/p/"));
    // The hook answers "/p/" to any other key, so the empty paths here show the hook was not asked
    // for these groups.
    EXPECT_EQ(ToSQLiteDriverListe::GetDateiPfad(eTreiberTabContestExtern1), QString());
    EXPECT_EQ(ToSQLiteDriverListe::GetDateiPfad(eTreiberTabUserTempMem), QString());
}

// A column is found by its name in any case; with two columns of one name the first answers, whichever name
// was asked for before.
TEST_F(SqliteData, ColumnsAreFoundByNameInAnyOrder)
{
    QuerySlot q(probe()->connection());
    struct Fall
    {
        const char* sql;
        std::vector<std::pair<const char*, int>> fragen;
    };
    const Fall faelle[] = {
        {"SELECT 1 AS Nr, 2 AS Call, 3 AS Rec;",
         {{"Nr", 0}, {"call", 1}, {"REC", 2}, {"Rec", 2}, {"nr", 0}, {"X", -1}}},
        {"SELECT 1 AS a, 2 AS b, 3 AS A;", {{"b", 1}, {"A", 0}, {"b", 1}, {"a", 0}, {"a", 0}}},
        {"SELECT 1 AS b, 2 AS a, 3 AS c, 4 AS A;", {{"c", 2}, {"A", 1}, {"a", 1}, {"c", 2}}},
    };
    // Each lookup ignores case. With two matching columns the first in column order answers: in
    // the third query, "A" gives 1, where a sits, not 3.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sql);
        q.setSql(QString::fromLatin1(f.sql));
        q.open();
        for (const auto& [name, index] : f.fragen)
            EXPECT_EQ(q.fieldIndex(QString::fromLatin1(name)), index) << name;
    }
}

// A table object that adds row after row (an import) holds the last row written, not every one: its held rows
// stay one, and the row it stands on is the last one added, as the table has it.
TEST_F(SqliteData, RowsAddedOneAfterAnotherAreNotAllHeld)
{
    TSqLiteDriver* d = probe();
    fuelle(d, 3);
    ASSERT_TRUE(d->Erste(2, false, true, QString(), QString()));
    // Erste holds all three rows before the adds.
    const int gelesen = d->query().rowCount();
    ASSERT_EQ(gelesen, 3);
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(addProbe(d, QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0')), 500 + i));
    // The rows read before the adds stay; of the rows added only the last one is held.
    EXPECT_EQ(d->query().rowCount(), gelesen + 1);
    // 3 rows plus 40 adds make reference 43. Nr is 500 + 39 = 539 and Call is N039, the last row
    // added.
    EXPECT_EQ(d->GetWorkRefNr(), 43);
    EXPECT_EQ(nrVon(d), 539);
    EXPECT_EQ(d->getPRec(true)->shortString(4, 10), QStringLiteral("N039"));
    QuerySlot q(d->connection());
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM PROBE;"));
    q.open();
    EXPECT_EQ(q.fieldValue(0).toInt(), 43);
}
