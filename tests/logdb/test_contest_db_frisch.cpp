// The contest log's look-ups see the log as it is on disk: a check through one table object answers after
// a write through another one, never from rows held from before that write.
#include "contest_db_fixture.h"

TEST_F(ContestDb, ChecksThroughOneTableObjectSeeWritesThroughAnother)
{
    TdbContest eingabe(enumContest::eContestQSO, 1);  // the entry line's writes
    TdbContest pruefung(enumContest::eContestQSO, 1); // the checks
    const int32_t d = tagNr(2024, 6, 1);
    qso(eingabe, "DL5MMM", d, 100, 'e', "CW");

    // The first row and a repeated SQL look, read once before the writes.
    ASSERT_TRUE(pruefung.Erste(2, eDBLimit1, QString()));
    EXPECT_EQ(pruefung.iRecContestQSO.CALL(), QStringLiteral("DL5MMM"));
    const QString look = QStringLiteral("SELECT * FROM ") + pruefung.getDB()->SqLiteTreiber->tabelleName() +
                         QStringLiteral(" WHERE Call='DL1ABC' LIMIT 1");
    EXPECT_FALSE(pruefung.DoSQL(look));
    EXPECT_FALSE(pruefung.SearchCallTag("DL1ABC", d, 'e', "CW"));

    // A duplicate typed right after its original.
    qso(eingabe, "DL1ABC", d, 101, 'e', "CW");
    EXPECT_TRUE(pruefung.SearchCallTag("DL1ABC", d, 'e', "CW"));
    EXPECT_TRUE(pruefung.DoSQL(look));
    ASSERT_TRUE(pruefung.Erste(2, eDBLimit1, QString()));
    EXPECT_EQ(pruefung.iRecContestQSO.CALL(), QStringLiteral("DL1ABC"));

    // The same call after its QSO was changed to another call.
    ASSERT_TRUE(eingabe.FindeCall("DL1ABC"));
    eingabe.neuRecContestQSO.setCALL("DL1ABD");
    ASSERT_TRUE(eingabe.Change());
    EXPECT_FALSE(pruefung.SearchCallTag("DL1ABC", d, 'e', "CW"));
    EXPECT_FALSE(pruefung.DoSQL(look));
    ASSERT_TRUE(pruefung.Erste(2, eDBLimit1, QString()));
    EXPECT_EQ(pruefung.iRecContestQSO.CALL(), QStringLiteral("DL1ABD"));

    // ... and after its QSO was deleted.
    qso(eingabe, "DL1ABC", d, 102, 'e', "CW");
    ASSERT_TRUE(pruefung.DoSQL(look));
    ASSERT_TRUE(eingabe.LoescheSQL(QStringLiteral("Call='DL1ABC'")));
    EXPECT_FALSE(pruefung.DoSQL(look));
    EXPECT_FALSE(pruefung.SearchCallTag("DL1ABC", d, 'e', "CW"));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}
