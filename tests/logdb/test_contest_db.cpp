// The contest tables in a real SQLite database: opening, columns and indexes, headers with their numbers,
// QSOs with the duplicate and serial-number look-ups, byte images through the tables.
#include "contest_db_fixture.h"

#include "core/ToSetups.h"
#include "support/ScopedGlobal.h"

#include <QRandomGenerator>
#include <functional>
#include <optional>

namespace {

// Fills n bytes from a generator seeded with seed, each value 0 to 255, so the same n and seed
// always give the same image and a failed round trip can be repeated.
QByteArray zufall(int n, quint32 seed)
{
    QRandomGenerator g(seed);
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(g.bounded(256));
    return b;
}

// Names of the table's indexes whose names start with the table name and "_index", sorted as text,
// so "PVLK0007_index10" comes before "PVLK0007_index2".
QString indexSql(const QString& tabelle)
{
    return QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name='%1' AND name LIKE "
                          "'%1_index%' ORDER BY name")
        .arg(tabelle);
}

} // namespace

// The QSO table's name is PVLK followed by the contest number in four digits: contest 7 gives
// PVLK0007, contest 1234 gives PVLK1234.
TEST_F(ContestDb, QsoTableOfAContestIsNamedByItsNumberAndGetsAllIndexes)
{
    {
        // The two table objects live in their own block, so the checks below see the tables after
        // both objects are gone.
        TdbContest log7(enumContest::eContestQSO, 7);
        TdbContest log1234(enumContest::eContestQSO, 1234);
        ASSERT_TRUE(log7.mitopendb);
        ASSERT_NE(log7.getDB(), nullptr);
        ASSERT_NE(log1234.getDB(), nullptr);
    }
    EXPECT_EQ(
        sql(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name LIKE 'PVLK%' ORDER BY name")),
        QStringList({"PVLK0007", "PVLK1234"}));
    const QStringList idx = sql(indexSql(QStringLiteral("PVLK0007")));
    // One index per key, named by its 0-based position; the auto key's index is on the row id.
    EXPECT_EQ(idx.size(), 28);
    EXPECT_TRUE(idx.contains(QStringLiteral("PVLK0007_index27")));
    auto indexText = [this](const char* n) {
        return sql(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='%1'").arg(QLatin1String(n))).value(0);
    };
    // Index 0 spans day and time, index 10 lists the serials on a band from the highest down,
    // index 12 is on wagNummer.
    EXPECT_EQ(indexText("PVLK0007_index0"), QStringLiteral("CREATE INDEX PVLK0007_index0 ON PVLK0007 (Datum,Zeit)"));
    EXPECT_EQ(indexText("PVLK0007_index3"), QStringLiteral("CREATE INDEX PVLK0007_index3 ON PVLK0007 (hrowID)"));
    EXPECT_EQ(indexText("PVLK0007_index10"),
              QStringLiteral("CREATE INDEX PVLK0007_index10 ON PVLK0007 (Bandcode,wagBandNr DESC)"));
    EXPECT_EQ(indexText("PVLK0007_index12"), QStringLiteral("CREATE INDEX PVLK0007_index12 ON PVLK0007 (wagNummer)"));
    // The second table gets the same 28 indexes, so the set does not depend on the contest number.
    EXPECT_EQ(sql(indexSql(QStringLiteral("PVLK1234"))).size(), 28);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
}

TEST_F(ContestDb, HeaderTablesHaveTheirColumnsAndIndexes)
{
    TdbContest kopf(enumContest::eContestKopf, 0);
    TdbContest zus(enumContest::eContestKopfZus, 0);
    TdbContest temp(enumContest::eContestQSOTemp, 0);
    ASSERT_NE(kopf.getDB(), nullptr);
    ASSERT_NE(zus.getDB(), nullptr);
    ASSERT_NE(temp.getDB(), nullptr);
    EXPECT_EQ(sql(indexSql(QStringLiteral("PVKK"))),
              QStringList({"PVKK_index0", "PVKK_index1", "PVKK_index2", "PVKK_index3", "PVKK_index4"}));
    EXPECT_EQ(sql(indexSql(QStringLiteral("PVKZ"))), QStringList({"PVKZ_index0"}));
    // Besides the row id and the image column Rec, the header table stores Typ, Name, DatumVon and
    // _InArbeit as their own columns; Typ holds a single character.
    EXPECT_EQ(sql(QStringLiteral("SELECT name FROM pragma_table_info('PVKK') ORDER BY cid")),
              QStringList({"hrowID", "Typ", "Name", "DatumVon", "_InArbeit", "Rec"}));
    EXPECT_EQ(sql(QStringLiteral("SELECT type FROM pragma_table_info('PVKK') WHERE name='Typ'")),
              QStringList({"VARCHAR(1)"}));
    EXPECT_EQ(sql(QStringLiteral("SELECT name FROM pragma_table_info('PVKZ') ORDER BY cid")),
              QStringList({"hrowID", "Nummer", "Rec"}));
    // The temporary QSO table is counted through the eTreiberTabUserTempMem driver kind rather
    // than the default one, and has 28 columns.
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM pragma_table_info('PVLKTEMP')"), eTreiberTabUserTempMem),
              QStringList({"28"}));
    EXPECT_EQ(ToDatContest::GetDatName(enumContest::eContestKopf), QStringLiteral("PVKK"));
    EXPECT_EQ(ToDatContest::GetDatName(enumContest::eContestKopfZus), QStringLiteral("PVKZ"));
    // QSO tables have no fixed name, as their name carries the contest number.
    EXPECT_TRUE(ToDatContest::GetDatName(enumContest::eContestQSO).isEmpty());
}

TEST_F(ContestDb, OpenStopsAtTheFirstKindThatFails)
{
    // A contest folder that does not exist: the headers fail, the extensions are not tried.
    liste = std::make_unique<ToSQLiteDriverListe>();
    oSQLiteDriverListe = liste.get();
    ToSetups setups;
    // The contest folder points at a path that does not exist, so opening the header table, the
    // first kind in the list, fails.
    setups.Dirs.DirContest = dir.path() + QStringLiteral("/fehlt/nicht/");
    std::optional<ScopedGlobal<ToSetups*>> mitSetups(std::in_place, oSetups, &setups);
    // The program shows an error no answer carries in the database's error box.
    ScopedGlobal<std::function<void(const TSpeicherErgebnis&)>> boxen{
        storage::hooks().fehler, [](const TSpeicherErgebnis& e) { meldeFehlerBox(e.text); }};
    TdbTreiber* lokal = nullptr;
    EXPECT_FALSE(
        oDatContest->Open({enumContest::eContestKopf, enumContest::eContestKopfZus}, 0, lokal, eTreiberSQLite));
    // The header driver object exists although its open failed, while the extension driver was
    // never made.
    EXPECT_NE(oDatContest->dbTreiberContestKopf, nullptr);
    EXPECT_EQ(oDatContest->dbTreiberContestKopfZus, nullptr);
    EXPECT_EQ(oDatContest->GetDB(enumContest::eContestKopf, eTreiberSQLite, lokal), nullptr);
    mitSetups.reset();
    // One error in all, from the header kind alone.
    EXPECT_EQ(fehler.size(), 1);
    // The test frees whatever driver Open left in lokal.
    delete lokal;
    TdbTreiber* leer = nullptr;
    // An empty list of kinds opens nothing, succeeds and leaves the driver pointer null.
    EXPECT_TRUE(oDatContest->Open({}, 0, leer, eTreiberSQLite));
    EXPECT_EQ(leer, nullptr);
}

TEST_F(ContestDb, WithoutRegistryEveryOperationFails)
{
    // With the registry gone a table object opens no database: mitopendb is false, getDB is null,
    // and each write and look-up below answers false.
    delete oDatContest;
    oDatContest = nullptr;
    TdbContest log(enumContest::eContestQSO, 1);
    EXPECT_FALSE(log.mitopendb);
    EXPECT_EQ(log.getDB(), nullptr);
    log.neuRecContestQSO.setCALL("DL1ABC");
    EXPECT_FALSE(log.Add());
    EXPECT_FALSE(log.Change());
    EXPECT_FALSE(log.SearchCallTag("DL1ABC", 1, 'a', "CW"));
    EXPECT_FALSE(log.FindeCall("DL1ABC"));
}

// The whole path of a new contest: header, its number, its QSO table, QSOs and the look-ups of the log.
TEST_F(ContestDb, NewContestGetsItsOwnQsoTableAndFindsDuplicatesAndSerials)
{
    // A first header is added so the one under test gets number 2, not 1, showing that the number
    // follows the row id.
    TdbContest kopf(enumContest::eContestKopf, 0);
    kopf.Clear();
    kopf.neuRecContestKopf.setName("Probe");
    ASSERT_TRUE(kopf.Add());
    kopf.Clear();
    kopf.neuRecContestKopf.setName("UKW-Contest");
    kopf.neuRecContestKopf.settyp('0');
    ASSERT_TRUE(kopf.Add());
    // After Add the new number is in the working record, in the current record and in getWorkRefNr
    // alike.
    const int nr = kopf.neuRecContestKopf.Nummer();
    EXPECT_EQ(nr, 2);
    EXPECT_EQ(nr, kopf.getWorkRefNr());
    EXPECT_EQ(kopf.iRecContestKopf.Nummer(), nr);
    ASSERT_TRUE(kopf.FindeNr(nr));
    EXPECT_EQ(kopf.neuRecContestKopf.Name(), QStringLiteral("UKW-Contest"));
    EXPECT_EQ(kopf.neuRecContestKopf.Nummer(), nr);

    // The QSO object for header 2 works on PVLK0002 with its 28 indexes; no table exists for
    // number 0.
    TdbContest log(enumContest::eContestQSO, kopf.neuRecContestKopf.Nummer());
    ASSERT_NE(log.getDB(), nullptr);
    EXPECT_EQ(sql(indexSql(QStringLiteral("PVLK0002"))).size(), 28);
    EXPECT_TRUE(sql(QStringLiteral("SELECT name FROM sqlite_master WHERE name='PVLK0000'")).isEmpty());

    const int32_t tag1 = tagNr(2024, 3, 2), tag2 = tagNr(2024, 3, 3);
    // The last two numbers are the serial on the band and the serial on the mode, as the serial
    // look-ups below read them back.
    const int32_t q1 = qso(log, "DL1ABC", tag1, 14 * 3600, 'a', "CW", 1, 1);
    qso(log, "DL2XYZ", tag1, 14 * 3600 + 60, 'a', "SSB", 2, 1);
    qso(log, "DL1ABC", tag1, 15 * 3600, 'b', "CW", 1, 2);
    qso(log, "OK1AA", tag2, 9 * 3600, 'a', "CW", 3, 3);
    qso(log, "DL1ABC", tag2, 10 * 3600, 'a', "SSB", 4, 2);
    // The first QSO of a new table gets number 1.
    EXPECT_EQ(q1, 1);
    EXPECT_EQ(log.UsedRecs(), 5);

    // Same call, same day.
    EXPECT_TRUE(log.SearchCallTag("DL1ABC", tag1, 0, QString()));
    EXPECT_EQ(log.neuRecContestQSO.Nummer(), q1);
    // OK1AA was worked only on the second day, so the first day finds nothing.
    EXPECT_FALSE(log.SearchCallTag("OK1AA", tag1, 0, QString()));
    EXPECT_TRUE(log.SearchCallTag("OK1AA", tag2, 0, QString()));
    // Same call, day and band; and mode.
    EXPECT_TRUE(log.SearchCallTag("DL1ABC", tag1, 'b', QString()));
    EXPECT_EQ(log.neuRecContestQSO.Bandcode(), 'b');
    // DL1ABC has no QSO on band 'c', and on the second day its band 'a' QSO was SSB, so CW there
    // fails.
    EXPECT_FALSE(log.SearchCallTag("DL1ABC", tag1, 'c', QString()));
    EXPECT_TRUE(log.SearchCallTag("DL1ABC", tag2, 'a', "SSB"));
    EXPECT_FALSE(log.SearchCallTag("DL1ABC", tag2, 'a', "CW"));
    EXPECT_TRUE(log.SearchCallTag("DL2XYZ", tag1, 'a', "SSB"));
    // Band #0 ignores the mode: call and day alone.
    EXPECT_TRUE(log.SearchCallTag("DL1ABC", tag2, 0, "CW"));
    // Exact band and mode of an entered QSO.
    EXPECT_TRUE(log.FindeBCCallMode('a', "DL1ABC", "CW"));
    // DL1ABC's QSO on band 'b' was CW, so SSB there is not found.
    EXPECT_FALSE(log.FindeBCCallMode('b', "DL1ABC", "SSB"));

    // Highest serial per band and per mode: the caller checks band and mode of the row found.
    ASSERT_TRUE(log.SearchBCNr_ESC('a', 0, eDBLimit1, eDBSearchGleich));
    EXPECT_EQ(log.BandCode(), 'a');
    EXPECT_EQ(log.neuRecContestQSO.NrAufBand(), 4);
    ASSERT_TRUE(log.SearchBCNr_ESC('b', 0, eDBLimit1, eDBSearchGleich));
    EXPECT_EQ(log.neuRecContestQSO.NrAufBand(), 1);
    EXPECT_FALSE(log.SearchBCNr_ESC('c', 0, eDBLimit1, eDBSearchGleich));
    ASSERT_TRUE(log.SearchModeNr_ESC("CW", 0, eDBLimit1, eDBSearchGleich));
    EXPECT_EQ(log.Mode(), QStringLiteral("CW"));
    EXPECT_EQ(log.neuRecContestQSO.NrAufMode(), 3);
    ASSERT_TRUE(log.SearchModeNr_ESC("SSB", 0, eDBLimit1, eDBSearchGleich));
    EXPECT_EQ(log.neuRecContestQSO.NrAufMode(), 2);

    // A walk of the whole log in number order.
    QList<int> nummern;
    // Erste starts at number 1 and each Naechste moves one row on, until it answers false after
    // the last.
    for (bool ok = log.Erste(4, eDBLimitAll, QString()); ok; ok = log.Naechste(false, true))
        nummern << log.iRecContestQSO.Nummer();
    EXPECT_EQ(nummern, QList<int>({1, 2, 3, 4, 5}));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
}

// Add leaves the new row current, so a Change right after it, without Clear or a search, updates
// row 2 instead of adding a third.
TEST_F(ContestDb, ChangeAfterAddWritesTheSameRow)
{
    TdbContest kopf(enumContest::eContestKopf, 0);
    kopf.neuRecContestKopf.setName("A");
    ASSERT_TRUE(kopf.Add());
    kopf.Clear();
    kopf.neuRecContestKopf.setName("B");
    ASSERT_TRUE(kopf.Add());
    kopf.neuRecContestKopf.setName("B2");
    ASSERT_TRUE(kopf.Change());
    EXPECT_EQ(kopf.iRecContestKopf.Name(), QStringLiteral("B2"));
    // Row 1 keeps "A" and row 2 reads "B2": one update, no new row.
    EXPECT_EQ(sql(QStringLiteral("SELECT hrowID || ':' || Name FROM PVKK ORDER BY hrowID")),
              QStringList({"1:A", "2:B2"}));
}

// A change or delete the database refuses answers with its error as the value and tells nobody; the row stays.
TEST_F(ContestDb, ARefusedChangeOrDeleteAnswersItsErrorAsAValue)
{
    // One case per refused write: the trigger event and the write that meets it.
    struct Fall
    {
        const char* ausloeser;
        std::function<TSpeicherErgebnis(TdbContest&)> schreibe;
    };
    const Fall faelle[] = {
        {"UPDATE",
         [](TdbContest& k) {
             k.neuRecContestKopf.setName("Neu");
             return k.aendern();
         }},
        {"DELETE", [](TdbContest& k) { return k.loeschen(); }},
    };
    TdbContest kopf(enumContest::eContestKopf, 0);
    kopf.neuRecContestKopf.setName("A");
    // hinzufuegen answers a TSpeicherErgebnis whose ok() tells success, the same value the refused
    // writes below are checked by.
    ASSERT_TRUE(kopf.hinzufuegen().ok());
    const qint64 ref = kopf.getWorkRefNr();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ausloeser);
        // A trigger that raises ABORT before the given event makes the database refuse exactly
        // that write with the text 'verweigert'.
        ASSERT_TRUE(ausfuehren(QStringLiteral("CREATE TRIGGER nein BEFORE %1 ON PVKK BEGIN SELECT RAISE(ABORT, "
                                              "'verweigert'); END")
                                   .arg(QLatin1String(f.ausloeser))));
        meldungen.aufrufe.clear();
        // Reloading the row by its number before each write makes every case start from the stored
        // header "A".
        ASSERT_TRUE(kopf.reloadRef(ref));
        const TSpeicherErgebnis e = f.schreibe(kopf);
        // A refusal raised by a trigger comes back as Code::Schluessel; the text names the table
        // first and carries the database's message.
        EXPECT_EQ(e.code, TSpeicherErgebnis::Code::Schluessel);
        EXPECT_TRUE(e.text.startsWith(QStringLiteral("PVKK "))) << e.text.toStdString();
        EXPECT_TRUE(e.text.contains(QLatin1String("verweigert"))) << e.text.toStdString();
        // No call was recorded in meldungen during the refused write.
        EXPECT_TRUE(meldungen.aufrufe.empty());
        EXPECT_EQ(sql(QStringLiteral("SELECT Name FROM PVKK")), QStringList{"A"});
        // The trigger is dropped so the next case meets only its own.
        ASSERT_TRUE(ausfuehren("DROP TRIGGER nein"));
    }
    // Without triggers the same two writes succeed, so the earlier failures came from the triggers
    // alone.
    ASSERT_TRUE(kopf.reloadRef(ref));
    EXPECT_TRUE(faelle[0].schreibe(kopf).ok());
    EXPECT_EQ(sql(QStringLiteral("SELECT Name FROM PVKK")), QStringList{"Neu"});
    ASSERT_TRUE(kopf.reloadRef(ref));
    EXPECT_TRUE(faelle[1].schreibe(kopf).ok());
    EXPECT_TRUE(sql(QStringLiteral("SELECT Name FROM PVKK")).isEmpty());
}

// A write that answers with its error as a value tells nobody: the code says why (a full disk, a refused row,
// another error) and the text names the table and the database's reason. Add answers the same value.
TEST_F(ContestDb, AFailedAddAnswersItsErrorAsAValueAndTellsNobody)
{
    using Code = TSpeicherErgebnis::Code;
    TdbContest kopf(enumContest::eContestKopf, 0);
    kopf.neuRecContestKopf.setName("A");
    const TSpeicherErgebnis erstes = kopf.hinzufuegen();
    EXPECT_TRUE(erstes.ok());
    EXPECT_TRUE(erstes.text.isEmpty());
    // Capping the page count at the current size makes any write that needs a new page fail as a
    // full disk.
    ASSERT_TRUE(ausfuehren("CREATE TABLE ballast(b BLOB)"));
    const QString seiten = sql("PRAGMA page_count")[0];
    ASSERT_EQ(sql(QStringLiteral("PRAGMA max_page_count = %1").arg(seiten)), QStringList{seiten});
    struct Fall
    {
        const char* koerper; // of a trigger before each insert into the header table
        Code code;
        const char* grund;
        // Whether the failed write may be tried again, the opposite of keinNeuerVersuch().
        bool neuerVersuch;
    };
    // The first trigger body inserts a megabyte blob, which needs pages beyond the cap; the second
    // refuses outright; the third writes into a table that does not exist.
    const Fall faelle[] = {
        {"INSERT INTO ballast VALUES(zeroblob(1000000)); DELETE FROM ballast;", Code::DatentraegerVoll, "disk is full",
         false},
        {"SELECT RAISE(ABORT, 'belegt');", Code::Schluessel, "belegt", true},
        {"INSERT INTO fehlt VALUES(1);", Code::Anderer, "fehlt", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.koerper);
        ASSERT_TRUE(ausfuehren(
            QStringLiteral("CREATE TRIGGER stoert BEFORE INSERT ON PVKK BEGIN %1 END").arg(QLatin1String(f.koerper))));
        meldungen.aufrufe.clear();
        kopf.Clear();
        kopf.neuRecContestKopf.setName("B");
        const TSpeicherErgebnis e = kopf.hinzufuegen();
        EXPECT_FALSE(e.ok());
        EXPECT_EQ(e.code, f.code);
        // A full disk is marked as not worth a retry, a refused row and another error as worth
        // one.
        EXPECT_EQ(e.keinNeuerVersuch(), !f.neuerVersuch);
        EXPECT_TRUE(e.text.startsWith(QStringLiteral("PVKK "))) << e.text.toStdString();
        EXPECT_TRUE(e.text.contains(QLatin1String(f.grund))) << e.text.toStdString();
        EXPECT_TRUE(meldungen.aufrufe.empty());
        // The header count stays 1, so no failed attempt left a row behind.
        EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM PVKK")), QStringList{"1"});
        // The plain add answers the same value and tells nobody either: its caller decides.
        const TSpeicherErgebnis a = kopf.Add();
        EXPECT_EQ(a.code, e.code);
        EXPECT_EQ(a.text, e.text);
        EXPECT_TRUE(meldungen.aufrufe.empty());
        ASSERT_TRUE(ausfuehren(QStringLiteral("DROP TRIGGER stoert")));
    }
    // Lifting the cap lets the next add pass; "B" was never stored, so the table holds A and C.
    sql("PRAGMA max_page_count = 1000000");
    kopf.Clear();
    kopf.neuRecContestKopf.setName("C");
    EXPECT_TRUE(kopf.hinzufuegen().ok());
    EXPECT_EQ(sql(QStringLiteral("SELECT Name FROM PVKK ORDER BY hrowID")), (QStringList{"A", "C"}));
}

// The extension table keeps the number the caller sets, 42 here, rather than taking one from its
// row id.
TEST_F(ContestDb, ExtensionRowKeepsTheHeaderNumberTheCallerSet)
{
    TdbContest zus(enumContest::eContestKopfZus, 0);
    zus.neuRecContestKopfZus.setNummer(42);
    zus.neuRecContestKopfZus.setdatzusQSO(100, 7);
    ASSERT_TRUE(zus.Add());
    EXPECT_EQ(zus.neuRecContestKopfZus.Nummer(), 42);
    zus.Clear();
    ASSERT_TRUE(zus.FindeNr(42));
    EXPECT_EQ(zus.neuRecContestKopfZus.datzusQSO(100), 7);
    // Number 1 finds nothing although this is the first row, which the row id would have numbered
    // 1.
    EXPECT_FALSE(zus.FindeNr(1));
}

TEST_F(ContestDb, TypeColumnOfAHeader)
{
    TdbContest kopf(enumContest::eContestKopf, 0);
    ASSERT_TRUE(kopf.Add()); // typ #0, new: no type yet
    EXPECT_EQ(sql(QStringLiteral("SELECT Typ FROM PVKK")), QStringList({""}));
    ASSERT_TRUE(kopf.Change()); // stored now (number set): the general VHF contest
    EXPECT_EQ(sql(QStringLiteral("SELECT Typ FROM PVKK")), QStringList({"0"}));
}

// Type codes are bytes, some of them control characters, and they compare case-sensitively.
TEST_F(ContestDb, SearchContestTypIsExactPerByte)
{
    // Two headers share type 'a', with DatumVon 300 and 100; an upper-case 'A' and the control
    // bytes 2 and 18 each stand alone.
    TdbContest kopf(enumContest::eContestKopf, 0);
    struct
    {
        uint8_t typ;
        int32_t von;
    } const koepfe[] = {{'a', 300}, {'A', 100}, {2, 200}, {18, 50}, {'a', 100}};
    for (const auto& k : koepfe) {
        kopf.Clear();
        kopf.neuRecContestKopf.settyp(k.typ);
        kopf.neuRecContestKopf.setDatumVon(k.von);
        ASSERT_TRUE(kopf.Add());
    }
    ASSERT_TRUE(kopf.SearchContestTyp(uint8_t('a')));
    EXPECT_EQ(kopf.neuRecContestKopf.typ(), 'a');
    EXPECT_EQ(kopf.neuRecContestKopf.DatumVon(), 100); // key order Typ, DatumVon
    // Zaehle with the condition Typ='a' counts both lower-case headers and not 'A'.
    EXPECT_EQ(kopf.Zaehle(QStringLiteral("(Typ='a')"), QStringLiteral("*")), 2);
    ASSERT_TRUE(kopf.SearchContestTyp(uint8_t('A')));
    EXPECT_EQ(kopf.neuRecContestKopf.typ(), 'A');
    ASSERT_TRUE(kopf.SearchContestTyp(uint8_t(2)));
    EXPECT_EQ(kopf.neuRecContestKopf.typ(), 2);
    EXPECT_EQ(kopf.neuRecContestKopf.DatumVon(), 200);
    ASSERT_TRUE(kopf.SearchContestTyp(uint8_t(18)));
    EXPECT_EQ(kopf.neuRecContestKopf.typ(), 18);
    // Neither 'b' nor byte 3 was stored, so both look-ups fail.
    EXPECT_FALSE(kopf.SearchContestTyp(uint8_t('b')));
    EXPECT_FALSE(kopf.SearchContestTyp(uint8_t(3)));
}

// The SD column takes the district when it is not zero, else the SDOK byte unless that is zero or
// blank: district ' ' gives " ", district 0 with 'X' gives "X", district 'B' wins over 'X'.
TEST_F(ContestDb, QsoColumnsBesideTheImage)
{
    TdbContest log(enumContest::eContestQSO, 1);
    struct
    {
        uint8_t district, sdok, sel;
        const char* sd;
        const char* selText;
    } const faelle[] = {
        {' ', 'X', 1, " ", "1"}, // a blank district counts as a value
        {0, 'X', 2, "X", " "},   // only 1 counts as selected
        {0, 0, 0, "", " "},      {0, ' ', 0, "", " "}, {'B', 'X', 1, "B", "1"},
    };
    for (const auto& f : faelle) {
        log.Clear();
        log.neuRecContestQSO.setDistrict(f.district);
        log.neuRecContestQSO.setSDOK(f.sdok);
        log.neuRecContestQSO.setselektiert(f.sel);
        // DOK1 and DOK2 are stored joined in the DOK column, "MarevoHQ".
        log.neuRecContestQSO.setDOK1("Marevo");
        log.neuRecContestQSO.setDOK2("HQ");
        log.neuRecContestQSO.setDatum(tagNr(2023, 12, 24));
        // 13 * 3600 + 5 * 60 seconds show in ZeitS as 13:05, and the day number in DatumS as
        // 24.12.2023.
        log.neuRecContestQSO.setZeit(13 * 3600 + 5 * 60);
        ASSERT_TRUE(log.Add());
        const QString w = QStringLiteral(" WHERE hrowID=%1").arg(log.neuRecContestQSO.Nummer());
        EXPECT_EQ(sql(QStringLiteral("SELECT SD FROM PVLK0001") + w).value(0), QString::fromLatin1(f.sd));
        EXPECT_EQ(sql(QStringLiteral("SELECT sel FROM PVLK0001") + w).value(0), QString::fromLatin1(f.selText));
        EXPECT_EQ(sql(QStringLiteral("SELECT DOK || '|' || DatumS || '|' || ZeitS FROM PVLK0001") + w).value(0),
                  QStringLiteral("MarevoHQ|24.12.2023|13:05"));
    }
}

// A row whose image has no day number gets it from its date text.
TEST_F(ContestDb, MissingDayNumberIsTakenFromTheDateText)
{
    // Both QSOs are stored with day number 0; the date texts are then written straight into the
    // table.
    TdbContest log(enumContest::eContestQSO, 1);
    qso(log, "DL1ABC", 0, 0, 'a', "CW");
    qso(log, "DL2ABC", 0, 0, 'a', "CW");
    ASSERT_TRUE(ausfuehren(QStringLiteral("UPDATE PVLK0001 SET DatumS='24.12.2023' WHERE hrowID=1")));
    ASSERT_TRUE(ausfuehren(QStringLiteral("UPDATE PVLK0001 SET DatumS='' WHERE hrowID=2")));
    ASSERT_TRUE(log.FindByRef(1));
    EXPECT_EQ(log.iRecContestQSO.Datum(), tagNr(2023, 12, 24));
    // An empty date text leaves the day at 0.
    ASSERT_TRUE(log.FindByRef(2));
    EXPECT_EQ(log.iRecContestQSO.Datum(), 0);
    // A date in the form year-month-day is read as well.
    ASSERT_TRUE(ausfuehren(QStringLiteral("UPDATE PVLK0001 SET DatumS='2023-12-25' WHERE hrowID=2")));
    ASSERT_TRUE(log.FindByRef(2));
    EXPECT_EQ(log.iRecContestQSO.Datum(), tagNr(2023, 12, 25));
}

// Stored images from other programs: a short image is zero-filled, a length byte beyond its field is cut to
// the field, and the row id decides the number whatever the image holds.
TEST_F(ContestDb, DamagedImagesAreClampedAndZeroFilled)
{
    TdbContest log(enumContest::eContestQSO, 1);
    qso(log, "DL1ABC", tagNr(2024, 1, 1), 0, 'a', "CW");
    // The 15-byte image is far shorter than the 216-byte record, and its CALL length byte claims
    // more characters than follow.
    QByteArray kurz("\0\0\0\0\x63\0\0\0\x0C"
                    "DL9ZZZ",
                    15);
    ASSERT_TRUE(ausfuehren(QStringLiteral("UPDATE PVLK0001 SET Rec=?1 WHERE hrowID=1"), kurz));
    log.Clear();
    ASSERT_TRUE(log.FindByRef(1));
    EXPECT_EQ(log.iRecContestQSO.Nummer(), 1);
    EXPECT_EQ(log.iRecContestQSO.bytes().size(), 216);
    EXPECT_EQ(log.iRecContestQSO.CALL(), QStringLiteral("DL9ZZZ") + QString(6, QChar())); // length 12, the rest zero
    // Bytes 15 to 27, past the end of the stored image inside the CALL field, are zero.
    EXPECT_EQ(log.iRecContestQSO.bytes().mid(15, 13), QByteArray(13, '\0'));
    EXPECT_EQ(log.iRecContestQSO.Datum(), tagNr(2024, 1, 1)); // repaired from the row's date text
    EXPECT_EQ(log.iRecContestQSO.bytes().mid(32), QByteArray(184, '\0'));

    // A 266-byte image: the 216 bytes of the record plus 50 filler bytes, which reading drops.
    QByteArray lang = log.iRecContestQSO.bytes() + QByteArray(50, '\x7F');
    lang[8] = char(200);   // CALL claims 200 characters
    lang[36] = char(0xFF); // Mode claims 255
    ASSERT_TRUE(ausfuehren(QStringLiteral("UPDATE PVLK0001 SET Rec=?1 WHERE hrowID=1"), lang));
    ASSERT_TRUE(log.FindByRef(1));
    // The claimed 200 is cut to CALL's 12 characters and 255 to Mode's 6.
    EXPECT_EQ(log.iRecContestQSO.CALL().size(), 12);
    EXPECT_EQ(log.iRecContestQSO.Mode().size(), 6);
    EXPECT_EQ(log.iRecContestQSO.bytes().size(), 216);
}

// Images written and read back through each table are the same bytes; only the number is the row id.
TEST_F(ContestDb, ImagesRoundTripThroughEveryTable)
{
    TdbContest kopf(enumContest::eContestKopf, 0);
    TdbContest zus(enumContest::eContestKopfZus, 0);
    TdbContest log(enumContest::eContestQSO, 3);
    TdbContest alt(enumContest::eContestQSO99, 3);
    ASSERT_NE(alt.getDB(), nullptr);
    for (quint32 seed : {11u, 12u}) {
        // Each record starts from random bytes, so every field, the length bytes included, takes
        // arbitrary values.
        TContestKopf k(zufall(TContestKopf::Size, seed));
        kopf.setRec(k);
        ASSERT_TRUE(kopf.Add());
        // The stored number is the row id, so the expected image takes the new number before the
        // comparison.
        k.setNummer(int32_t(kopf.getWorkRefNr()));
        ASSERT_TRUE(kopf.FindeNr(k.Nummer()));
        EXPECT_EQ(kopf.iRecContestKopf.bytes(), k.bytes());

        TContestKopfZus z(zufall(TContestKopfZus::Size, seed));
        // The extension row keeps the caller's number, here the seed.
        z.setNummer(int32_t(seed));
        zus.setRec(z);
        ASSERT_TRUE(zus.Add());
        ASSERT_TRUE(zus.FindeNr(int32_t(seed)));
        EXPECT_EQ(zus.iRecContestKopfZus.bytes(), z.bytes());

        TContLog q(zufall(TContLog::Size, seed));
        q.setDatum(tagNr(2024, 5, 1));
        log.setRec(q);
        ASSERT_TRUE(log.Add());
        q.setNummer(int32_t(log.getWorkRefNr()));
        ASSERT_TRUE(log.FindByRef(q.Nummer()));
        EXPECT_EQ(log.iRecContestQSO.bytes(), q.bytes());

        TContLog99 a(zufall(TContLog99::Size, seed));
        alt.setRec(a);
        ASSERT_TRUE(alt.Add());
        a.setNummer(int32_t(alt.getWorkRefNr()));
        ASSERT_TRUE(alt.FindByRef(a.Nummer()));
        EXPECT_EQ(alt.iRecContestQSO99.bytes(), a.bytes());
    }
    // The eContestQSO99 table for contest 3 is QUMK0003, reached through the eTreiberTabUserImport
    // driver kind, and holds the two rows.
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM QUMK0003"), eTreiberTabUserImport), QStringList({"2"}));
}

TEST_F(ContestDb, RecordAccessOfAnotherKindDoesNothing)
{
    // A header object takes no QSO record: setRec leaves the QSO copy empty, getRecQSO leaves its
    // output "X", and the QSO accessors answer 0 and empty.
    TdbContest kopf(enumContest::eContestKopf, 0);
    TContLog q;
    q.setCALL("DL1ABC");
    kopf.setRec(q);
    EXPECT_EQ(kopf.neuRecContestQSO.CALL(), QString());
    TContLog aus;
    aus.setCALL("X");
    kopf.getRecQSO(aus);
    EXPECT_EQ(aus.CALL(), QStringLiteral("X"));
    EXPECT_EQ(kopf.BandCode(), 0);
    EXPECT_TRUE(kopf.Call().isEmpty());

    TdbContest log(enumContest::eContestQSO, 1);
    TContestKopf k;
    k.setName("Kopf");
    // The QSO object likewise ignores a header record in both directions.
    log.setRec(k);
    EXPECT_TRUE(log.neuRecContestKopf.Name().isEmpty());
    EXPECT_TRUE(log.getRecKopf().Name().isEmpty());
    // A header look-up on a QSO table touches nothing.
    EXPECT_FALSE(log.FindeNr(1));
    // A search that does not run records nothing: the last search's key stays 0.
    EXPECT_EQ(log.letzteSuche().key, 0);
    // A record of the matching kind is set in both the working and the current copy.
    log.setRec(q);
    EXPECT_EQ(log.Call(), QStringLiteral("DL1ABC"));
    EXPECT_EQ(log.iRecContestQSO.CALL(), QStringLiteral("DL1ABC"));
}

TEST_F(ContestDb, CopyBetweenQsoTables)
{
    TdbContest temp(enumContest::eContestQSOTemp, 0);
    TdbContest log(enumContest::eContestQSO, 1);
    TdbContest kopf(enumContest::eContestKopf, 0);
    qso(log, "DL1AAA", 1, 0, 'a', "CW");
    qso(log, "DL2BBB", 1, 0, 'a', "CW");

    temp.Clear();
    temp.neuRecContestQSO.setCALL("OE1XYZ");
    temp.neuRecContestQSO.setNummer(77);
    // Copies between a header table and a QSO table, either way, and from no source fail.
    EXPECT_FALSE(log.copyFrom(&kopf, eDBcopyAdd, eDBAddStd));
    EXPECT_FALSE(kopf.copyFrom(&temp, eDBcopyAdd, eDBAddStd));
    EXPECT_FALSE(log.copyFrom(nullptr, eDBcopyAdd, eDBAddStd));

    // The copy is added as a new row, number 3 after the two QSOs, and the source's number 77 is
    // dropped.
    ASSERT_TRUE(log.copyFrom(&temp, eDBcopyAdd, eDBAddStd));
    EXPECT_EQ(log.neuRecContestQSO.Nummer(), 3);
    ASSERT_TRUE(log.FindeCall("OE1XYZ"));
    EXPECT_EQ(log.iRecContestQSO.Nummer(), 3);

    // A change writes over the object's own current QSO, not over the row the source's number names.
    ASSERT_TRUE(log.FindeCall("DL1AAA"));
    temp.neuRecContestQSO.setCALL("S51ABC");
    temp.neuRecContestQSO.setNummer(2);
    // The current row is DL1AAA, number 1, from the FindeCall above, so row 1 is overwritten
    // although the source says 2.
    ASSERT_TRUE(log.copyFrom(&temp, eDBcopyChange, eDBAddStd));
    EXPECT_EQ(sql(QStringLiteral("SELECT hrowID || ':' || Call FROM PVLK0001 ORDER BY hrowID")),
              QStringList({"1:S51ABC", "2:DL2BBB", "3:OE1XYZ"}));
    // Any other mode copies the record only.
    temp.neuRecContestQSO.setCALL("HA1AAA");
    ASSERT_TRUE(log.copyFrom(&temp, eDBcopyPrim, eDBAddStd));
    EXPECT_EQ(log.Call(), QStringLiteral("HA1AAA"));
    // eDBcopyPrim changes the record but stores nothing: the log still has three rows.
    EXPECT_EQ(log.UsedRecs(), 3);

    // Temporary work table back into a log.
    ASSERT_TRUE(temp.Add());
    ASSERT_TRUE(temp.Erste(1, eDBLimitAll, QString()));
    TdbContest log2(enumContest::eContestQSO, 2);
    ASSERT_TRUE(log2.copyFrom(&temp, eDBcopyAdd, eDBAddFast));
    EXPECT_EQ(log2.UsedRecs(), 1);
}

TEST_F(ContestDb, CopyAddSqlCopiesTheSourceRow)
{
    TdbContest quelle(enumContest::eContestQSO, 5);
    TdbContest ziel(enumContest::eContestQSO, 6);
    qso(quelle, "DL1AAA", 1, 0, 'a', "CW");
    ASSERT_TRUE(quelle.FindeCall("DL1AAA"));
    // Without a source the copy fails; with one it copies the source's current row, DL1AAA, into
    // PVLK0006.
    EXPECT_FALSE(ziel.CopyAddSQL(nullptr, QString()));
    ASSERT_TRUE(ziel.CopyAddSQL(&quelle, QString()));
    EXPECT_EQ(sql(QStringLiteral("SELECT Call FROM PVLK0006")), QStringList({"DL1AAA"}));
}

// What the contest rules use of the header table, through their interface.
TEST_F(ContestDb, HeaderTableServesTheContestRulesInterface)
{
    TdbContest kopf(enumContest::eContestKopf, 0);
    kopf.neuRecContestKopf.setName("Erster");
    ASSERT_TRUE(kopf.Add());
    kopf.Clear();
    kopf.neuRecContestKopf.setName("Zweiter");
    ASSERT_TRUE(kopf.Add());
    // The same object is used through the interface the contest rules see.
    IContestKopfTabelle& t = kopf;
    ASSERT_TRUE(t.FindByRef(1));
    EXPECT_EQ(t.getRecKopf().Name(), QStringLiteral("Erster"));
    TContestKopf k = t.getRecKopf();
    k.setName("Erster neu");
    t.setRec(k);
    // Change writes row 1 only, found by its row id; a number with no row, 99, is not found.
    ASSERT_TRUE(t.Change());
    EXPECT_FALSE(t.FindByRef(99));
    EXPECT_EQ(sql(QStringLiteral("SELECT Name FROM PVKK ORDER BY hrowID")), QStringList({"Erster neu", "Zweiter"}));
}
