// Schema texts, key preparation, key conditions, orders and key values of the SQLite driver.
#include "storage_fixture.h"

#include <sqlite3.h>

namespace {

// Returns the text SQLite keeps in sqlite_master for the table or index called name, so the tests
// can compare it with the exact CREATE text the driver built.
QString schemaSql(const SqlConnectionPtr& con, const QString& name)
{
    QuerySlot q(con);
    q.setSql(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='%1';").arg(name));
    q.open();
    return q.fieldValue(0).toString();
}

} // namespace

using SqliteSchema = StorageFixture;

TEST_F(SqliteSchema, SetupTableCreateAndIndexTextsAreExact)
{
    SqlConnectionPtr con;
    liste->InitConnection(eTreiberTabUserEinstellungen, pfad(QStringLiteral("PVSETUP")), con);
    ASSERT_TRUE(con);
    // The settings table is expected to open the file usereinstellungen.db in the same folder, not
    // a file named after the path handed in.
    EXPECT_TRUE(rec.protokoll.contains(QStringLiteral("IC 1 ") + pfad(QStringLiteral("usereinstellungen.db"))));
    TSqliteFelder f;
    f.add(QStringLiteral("autore"), QStringLiteral("INTEGER"), QStringLiteral("KEY"));
    f.add(QStringLiteral("Rec"), QStringLiteral("BLOB"), QString());
    TSqLiteDriver d(100, con, QStringLiteral("PVSETUP"), f, nullptr, false, nullptr);
    d.addSortKey(QStringLiteral("autore"));
    d.setAutokey(QStringLiteral("autore"));
    d.InitKeys();
    // The autokey column autore is not kept in the key: key 1 sorts by hrowID.
    EXPECT_EQ(d.sortKey(1), QStringLiteral("hrowID"));
    ASSERT_TRUE(d.InitTable(true));
    const QString create = QStringLiteral(
        "CREATE TABLE IF NOT EXISTS PVSETUP (hrowID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE,Rec BLOB )");
    // SQLite stores the CREATE text without "IF NOT EXISTS ": the first 13 characters are "CREATE
    // TABLE ", and the 14 characters from 13 to 26 are the clause, so the stored text resumes at
    // 27.
    EXPECT_EQ(schemaSql(con, QStringLiteral("PVSETUP")), create.mid(0, 13) + create.mid(27));
    EXPECT_TRUE(
        rec.zeilen(QStringLiteral("inittable")).contains(QStringLiteral("  -  inittable  -  PVSETUP ") + create));
    // The index of key 1 takes the suffix _index0, so the index number is the key number less one.
    EXPECT_EQ(schemaSql(con, QStringLiteral("PVSETUP_index0")),
              QStringLiteral("CREATE INDEX PVSETUP_index0 ON PVSETUP (hrowID)"));
    // A second set-up changes nothing and makes no second index.
    ASSERT_TRUE(d.InitTable(true));
    // Indexes SQLite made for the UNIQUE constraint are named sqlite_autoindex and are left out,
    // so exactly one index is counted, however often InitTable runs.
    QuerySlot q(con);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND tbl_name='PVSETUP' AND name NOT "
                            "LIKE 'sqlite_autoindex%';"));
    q.open();
    EXPECT_EQ(q.fieldValue(0).toInt(), 1);
    EXPECT_TRUE(rec.fehler.isEmpty());
}

TEST_F(SqliteSchema, ColumnClausesWithAndWithoutIndexes)
{
    SqlConnectionPtr con;
    liste->InitConnection(eTreiberTabUserTempMem, QString(), con);
    TSqliteFelder f;
    f.add(QStringLiteral("Prefix"), QStringLiteral("VARCHAR COLLATE NOCASE"), QStringLiteral("KEY"));
    f.add(QStringLiteral("Rec"), QStringLiteral("BLOB"), QString());
    TSqLiteDriver a(10, con, QStringLiteral("PA"), f, nullptr, false, nullptr);
    ASSERT_TRUE(a.InitTable(true));
    TSqLiteDriver b(10, con, QStringLiteral("PB"), f, nullptr, false, nullptr);
    ASSERT_TRUE(b.InitTable(false));
    // The flag of InitTable decides the hrowID clause. With true it is the autoincrementing
    // primary key and the text ends in " )". With false it is a plain INTEGER column and the text
    // ends in ")". The log lines come in the order of the two calls.
    EXPECT_EQ(
        rec.zeilen(QStringLiteral("inittable"))[0],
        QStringLiteral(
            "  -  inittable  -  PA CREATE TABLE IF NOT EXISTS PA (hrowID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL "
            "UNIQUE,Prefix VARCHAR COLLATE NOCASE,Rec BLOB )"));
    EXPECT_EQ(rec.zeilen(QStringLiteral("inittable"))[1],
              QStringLiteral("  -  inittable  -  PB CREATE TABLE IF NOT EXISTS PB (hrowID INTEGER,Prefix VARCHAR "
                             "COLLATE NOCASE,Rec BLOB)"));
}

TEST_F(SqliteSchema, ColumnListRules)
{
    TSqliteFelder f;
    f.add(QStringLiteral("Image"), QStringLiteral("BLOB"), QString());
    // A BLOB column alone does not set BlobVorhanden. The flag is set once the column Rec is
    // added.
    EXPECT_FALSE(f.BlobVorhanden);
    EXPECT_EQ(f.getWert(1), QString());
    f.add(QStringLiteral("Rec"), QStringLiteral("BLOB"), QString());
    EXPECT_TRUE(f.BlobVorhanden);
    // Rec gives the parameter name :Rec instead of a value, so the record image is bound, not
    // written as text.
    EXPECT_EQ(f.getWert(QStringLiteral("Rec")), QStringLiteral(":Rec"));
    // Field numbers start at 1, and 3 is beyond the two fields held so far.
    EXPECT_EQ(f.get(0), nullptr);
    EXPECT_EQ(f.get(3), nullptr);
    f.add(QStringLiteral("O'Neil"), QStringLiteral("VARCHAR"), QString());
    f.SetWert(3, QStringLiteral("it's"));
    EXPECT_EQ(f.AlleFelder(), QStringLiteral("Image,Rec,O'Neil"));
    // AlleWerte quotes each value and doubles a quote inside it. Rec stays ':Rec' and the unset
    // Image gives ''.
    EXPECT_EQ(f.AlleWerte(),
              QStringLiteral("'','Rec','it''s'").replace(QStringLiteral("'Rec'"), QStringLiteral("':Rec'")));
    f.SetInaktiv(QStringLiteral("Rec"));
    EXPECT_TRUE(f.get(1)->inaktiv);
    EXPECT_FALSE(f.get(2)->inaktiv);
    // An empty name takes the inactive mark off Rec again.
    f.SetInaktiv(QString());
    EXPECT_FALSE(f.get(1)->inaktiv);
}

TEST_F(SqliteSchema, AutokeyReplacedAsWholeWordOnly)
{
    SqlConnectionPtr con;
    liste->InitConnection(eTreiberTabUserTempMem, QString(), con);
    TSqliteFelder f;
    f.add(QStringLiteral("Nummer"), QStringLiteral("INTEGER"), QStringLiteral("KEY"));
    f.add(QStringLiteral("lfdNummer"), QStringLiteral("INTEGER"), QStringLiteral("KEY"));
    f.add(QStringLiteral("wagNummer"), QStringLiteral("INTEGER"), QStringLiteral("KEY"));
    f.add(QStringLiteral("Rec"), QStringLiteral("BLOB"), QString());
    TSqLiteDriver d(10, con, QStringLiteral("T"), f, nullptr, false, nullptr);
    // The autokey name is replaced only as a whole field name. lfdNummer and wagNummer keep their
    // names, and "lfdNummer,Nummer" becomes "lfdNummer,hrowID".
    d.addSortKey(QStringLiteral("Nummer AUTOKEY"));
    d.addSortKey(QStringLiteral("lfdNummer,Nummer"));
    d.addSortKey(QStringLiteral("wagNummer"));
    d.InitKeys();
    EXPECT_EQ(d.getAutoKey(), QStringLiteral("Nummer"));
    EXPECT_EQ(d.sortKey(1), QStringLiteral("hrowID"));
    EXPECT_EQ(d.sortKey(2), QStringLiteral("lfdNummer,hrowID"));
    EXPECT_EQ(d.sortKey(3), QStringLiteral("wagNummer"));
    ASSERT_TRUE(d.InitTable(true));
    EXPECT_TRUE(rec.fehler.isEmpty()) << rec.fehler.join(QLatin1Char('\n')).toStdString();
}

// One case of a key condition: the key value with its parts split by "||", the comparison, whether
// values are bound as parameters or written as literals, and the expected text.
struct WhereFall
{
    const char* was;
    const char* gg;
    bool param;
    const char* erwartet;
};

class SqliteWhere : public StorageFixture, public ::testing::WithParamInterface<WhereFall>
{
};

TEST_P(SqliteWhere, KeyConditionText)
{
    // Key 2 covers Call, Datum and Zeit, so a value may have up to three parts.
    TSqLiteDriver* d = nurSchluessel({"autore", "Call,Datum,Zeit"});
    const WhereFall& c = GetParam();
    EXPECT_EQ(d->AufbauWhere(2, QString::fromUtf8(c.was), true, QString::fromUtf8(c.gg), c.param),
              QString::fromUtf8(c.erwartet));
}

// Only the last given part takes the comparison; earlier parts compare with "=". A fourth part
// stays inside the last field's value ('C||D'). An empty middle part compares with ''. Trailing
// tab and space are cut from "DL1 \t", but a lone space stays. With like, the run of z becomes %.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SqliteWhere,
    ::testing::Values(WhereFall{"A||B||C", ">=", true,
                                " WHERE (Call = :Call) AND (Datum = :Datum) AND (Zeit >= :Zeit)"},
                      WhereFall{"A", ">=", true, " WHERE (Call >= :Call)"},
                      WhereFall{"A||B", "=", true, " WHERE (Call = :Call) AND (Datum = :Datum)"},
                      WhereFall{"", ">=", true, " WHERE (Zeit >= :Zeit)"},
                      WhereFall{"A||B||C||D", "=", false, " WHERE (Call = 'A') AND (Datum = 'B') AND (Zeit = 'C||D')"},
                      WhereFall{"O'Neil", "=", false, " WHERE (Call = 'O''Neil')"},
                      WhereFall{"[", ">=", false, " WHERE (Call >= 'ZZZZZZZZZZ')"},
                      WhereFall{" ", "=", false, " WHERE (Call = ' ')"},
                      WhereFall{"DL1 \t", "=", false, " WHERE (Call = 'DL1')"},
                      WhereFall{"ab zzzzzzz", "like", false, " WHERE (Call like 'ab %')"},
                      WhereFall{"A||||C", "=", false, " WHERE (Call = 'A') AND (Datum = '') AND (Zeit = 'C')"}));

TEST_F(SqliteSchema, SpecialValuesAndKeptValues)
{
    TSqLiteDriver* d = nurSchluessel({"autore", "Call,Datum,Zeit"});
    d->AufbauWhere(2, QString(QChar(0)), true, QStringLiteral("="), true);
    ASSERT_EQ(d->bedingungen().size(), 1u);
    // A value that is only a NUL character is kept as an empty value.
    EXPECT_EQ(d->bedingungen()[0].Wert, QString());
    // The kept condition is reused only for a value of the same shape; another shape builds its own text.
    EXPECT_EQ(d->AufbauWhere(2, QStringLiteral("DL1ABC||20230101"), true, QStringLiteral(">="), true),
              QStringLiteral(" WHERE (Call = :Call) AND (Datum >= :Datum)"));
    EXPECT_EQ(d->AufbauWhere(2, QStringLiteral("DL"), true, QStringLiteral(">="), true),
              QStringLiteral(" WHERE (Call >= :Call)"));
    EXPECT_EQ(d->AufbauWhere(2, QStringLiteral("DK||2024"), true, QStringLiteral(">="), true),
              QStringLiteral(" WHERE (Call = :Call) AND (Datum >= :Datum)"));
    // The reused text takes the values of the latest call, so its second condition now holds 2024.
    EXPECT_EQ(d->bedingungen()[1].Wert, QStringLiteral("2024"));
}

TEST_F(SqliteSchema, RangeConditions)
{
    TSqLiteDriver* d =
        probe(QStringLiteral("R"), eTreiberTabUserDaten, {QStringLiteral("autore AUTOKEY"), QStringLiteral("Call")});
    ASSERT_TRUE(d);
    // Both bounds give a >= and a <= condition, each in its own parentheses. The same bound with %
    // on both sides gives a single like.
    EXPECT_EQ(d->AufbauWhere(2, QStringLiteral("DL"), QStringLiteral("DLzzzzzzz"), true),
              QStringLiteral(" WHERE ( (Call >= 'DL')) AND ( (Call <= 'DLzzzzzzz'))"));
    EXPECT_EQ(d->AufbauWhere(2, QStringLiteral("DL%"), QStringLiteral("DL%"), true),
              QStringLiteral(" WHERE ( (Call like 'DL%'))"));
    // Without a lower bound only the <= condition is built. The last argument false leaves out the
    // " WHERE " prefix.
    EXPECT_EQ(d->AufbauWhere(2, QString(), QStringLiteral("DL"), true), QStringLiteral(" WHERE (Call <= 'DL')"));
    EXPECT_EQ(d->AufbauWhere(2, QStringLiteral("DL"), QString(), false), QStringLiteral(" (Call >= 'DL')"));
}

TEST_F(SqliteSchema, OrderGroupAndNumberKeys)
{
    TSqLiteDriver* d =
        nurSchluessel({"autore", "Gruppe,Name", "QSO_DATE,TIME_ON", "Bandcode,wagBandNr DESC", "lfdNr", "Call"});
    // "<" makes each field of the key descending.
    EXPECT_EQ(d->AufbauOrder(2, QStringLiteral("<"), true, true), QStringLiteral(" ORDER BY Gruppe DESC,Name DESC"));
    EXPECT_EQ(d->AufbauOrder(3, QStringLiteral("<Q"), true, true),
              QStringLiteral(" ORDER BY QSO_DATE DESC,TIME_ON DESC"));
    // A field already marked DESC turns ascending under "<", so the order of each field flips.
    EXPECT_EQ(d->AufbauOrder(4, QStringLiteral("<"), true, true), QStringLiteral(" ORDER BY Bandcode DESC,wagBandNr"));
    EXPECT_EQ(d->AufbauOrder(2, QString(), true, true), QStringLiteral(" ORDER BY Gruppe,Name"));
    // With the fourth argument false the key is named by its index, and key 3 uses T_index2 (key
    // number less one). Key 1 has no such index and gives an empty text.
    EXPECT_EQ(d->AufbauOrder(3, QString(), true, false), QStringLiteral(" INDEXED BY T_index2"));
    EXPECT_EQ(d->AufbauOrder(1, QString(), true, true), QStringLiteral(" ORDER BY hrowID"));
    EXPECT_EQ(d->AufbauOrder(1, QString(), true, false), QString());
    // Key 9 is past the six keys and gives no order. Key 7 also gives no group. KeyIstNr is false
    // for 0 and 7.
    EXPECT_EQ(d->AufbauOrder(9, QString(), true, true), QString());
    // With the third argument false only the field list is returned, without " ORDER BY".
    EXPECT_EQ(d->AufbauOrder(2, QString(), false, true), QStringLiteral("Gruppe,Name"));
    // GROUP BY uses the first field of the key only.
    EXPECT_EQ(d->AufbauGroupBy(2), QStringLiteral(" GROUP BY Gruppe"));
    EXPECT_EQ(d->AufbauGroupBy(6), QStringLiteral(" GROUP BY Call"));
    EXPECT_EQ(d->AufbauGroupBy(1), QStringLiteral(" GROUP BY hrowID"));
    EXPECT_EQ(d->AufbauGroupBy(7), QString());
    EXPECT_FALSE(d->KeyIstNr(0));
    EXPECT_TRUE(d->KeyIstNr(5));
    EXPECT_FALSE(d->KeyIstNr(6));
    EXPECT_FALSE(d->KeyIstNr(7));
}

TEST_F(SqliteSchema, KeyValueOfARow)
{
    TSqLiteDriver* d = probe();
    ASSERT_TRUE(d);
    ASSERT_TRUE(addProbe(d, QStringLiteral("DL1ABC"), 7));
    ASSERT_TRUE(d->Erste(2, false, true, QString(), QString()));
    // The key value joins the row's key fields with "||" and adds its number: Call DL1ABC and Nr 7
    // give "DL1ABC||7".
    EXPECT_EQ(d->BuildKeyWithNumber(2), QStringLiteral("DL1ABC||7"));
    // Key 1 stands for hrowID, so its value is the row's reference number.
    EXPECT_EQ(d->BuildKeyWithNumber(1), QString::number(d->GetWorkRefNr()));
    // A count has one field: it gives no key value.
    d->zaehle(QString(), QStringLiteral("*"));
    EXPECT_EQ(d->BuildKeyWithNumberExtern(2, &d->query()), QString());
    // An empty integer column reads as 0.
    d->DoSQL(QStringLiteral(
        "SELECT hrowID,autore_x,Call,NULL AS Nr,Rec FROM (SELECT hrowID, 0 AS autore_x, Call, Rec FROM PROBE)"));
    EXPECT_EQ(d->BuildKeyWithNumber(2), QStringLiteral("DL1ABC||0"));
}
