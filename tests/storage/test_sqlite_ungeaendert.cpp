// A change that leaves a row as it stands writes nothing: no journal, no disk sync, the database file's change
// counter stays. Every change that does differ from the stored row (also only in the case of a text, only in a
// byte of the record image, or from a row another connection changed meanwhile) is written as before, and a
// change of a row that is gone still fails.
#include "storage_fixture.h"
#include "support/Aenderungszaehler.h"

#include <QFile>
#include <functional>

using SqliteUngeaendert = StorageFixture;

namespace {

struct Fall
{
    const char* name;
    // What is done to the record image of the stored row (call "DL1ABC", Nr 7) before the change.
    std::function<void(ByteRecord&)> aendern;
    // What another connection does to the row between the read and the change.
    const char* fremd;
    bool geschrieben; // the change reaches the file (the change counter moves)
    bool gelingt;     // the change answers true
    const char* call; // the call the file holds afterwards
    int nr;           // and its number
};

} // namespace

TEST_F(SqliteUngeaendert, OnlyAChangeThatDiffersFromTheStoredRowIsWritten)
{
    const Fall faelle[] = {
        {"TheSameRecordAgain", [](ByteRecord&) {}, nullptr, false, true, "DL1ABC", 7},
        // Another connection stored the very values meanwhile: the file holds them already.
        {"ARowAnotherConnectionSetToTheseValues", [](ByteRecord& b) { b.setI32(15, 8); },
         "UPDATE PROBE SET Nr=8, Rec=(SELECT Rec FROM PROBE_NEU);", false, true, "DL1ABC", 8},
        {"OnlyTheCaseOfATextColumn", [](ByteRecord& b) { b.setShortString(4, 10, QStringLiteral("dl1abc")); }, nullptr,
         true, true, "dl1abc", 7},
        {"ANumberColumn", [](ByteRecord& b) { b.setI32(15, 8); }, nullptr, true, true, "DL1ABC", 8},
        // Byte 30 belongs to no column: only the record image differs.
        {"OnlyTheRecordImage", [](ByteRecord& b) { b.setU8(30, 0x5a); }, nullptr, true, true, "DL1ABC", 7},
        // The held copy is out of date: the stored row is what the change is compared with.
        {"ARowAnotherConnectionChanged", [](ByteRecord&) {}, "UPDATE PROBE SET Nr=9 WHERE Call='DL1ABC';", true, true,
         "DL1ABC", 7},
        {"ARowAnotherConnectionDeleted", [](ByteRecord&) {}, "DELETE FROM PROBE WHERE 1;", false, false, nullptr, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString name = QStringLiteral("U%1").arg(int(&f - faelle));
        TSqLiteDriver* d = probe(name);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(addProbe(d, QStringLiteral("DL1ABC"), 7));
        const qint64 id = d->GetWorkRefNr();
        // The first change puts the row's number, which the add left to the table, into its record image.
        ASSERT_TRUE(d->getrecbyrefnr(id));
        ASSERT_NE(d->getPRec(false), nullptr);
        ASSERT_TRUE(d->Change(0, false));
        ASSERT_TRUE(d->getrecbyrefnr(id));
        ByteRecord* b = d->getPRec(false);
        ASSERT_NE(b, nullptr);
        f.aendern(*b);
        SqlConnectionPtr con = d->connection();
        const QString datei = con->fileName();
        if (f.fremd) {
            sqlite3* andere = nullptr;
            ASSERT_EQ(sqlite3_open_v2(datei.toUtf8().constData(), &andere, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
            // The record image the change is about to write, for the other connection to store as well.
            const QByteArray bild = b->bytes();
            QString sql = QStringLiteral("CREATE TEMP TABLE PROBE_NEU(Rec); INSERT INTO PROBE_NEU VALUES(x'%1');")
                              .arg(QString::fromLatin1(bild.toHex()));
            sql += QString::fromLatin1(f.fremd).replace(QStringLiteral("PROBE "), name + QLatin1Char(' '));
            EXPECT_EQ(sqlite3_exec(andere, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
                << sqlite3_errmsg(andere);
            sqlite3_close_v2(andere);
        }
        const quint32 vorher = aenderungsZaehler(datei);
        ASSERT_GT(vorher, 0u);
        rec.fehler.clear();
        EXPECT_EQ(d->Change(0, false), f.gelingt);
        EXPECT_TRUE(rec.fehler.isEmpty()) << rec.fehler.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(aenderungsZaehler(datei) != vorher, f.geschrieben);
        EXPECT_FALSE(QFile::exists(datei + QStringLiteral("-journal")));

        // What the file holds, read past the table object.
        sqlite3_stmt* st = con->prepare(QStringLiteral("SELECT Call, Nr, Rec FROM %1;").arg(name));
        if (f.call) {
            ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
            EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
                      QString::fromLatin1(f.call));
            EXPECT_EQ(sqlite3_column_int(st, 1), f.nr);
            const QByteArray bild(static_cast<const char*>(sqlite3_column_blob(st, 2)), sqlite3_column_bytes(st, 2));
            EXPECT_EQ(bild, b->bytes().left(bild.size()));
        } else {
            EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        }
        sqlite3_reset(st);
    }
}

// Inside a transaction an unchanged row adds nothing to write: a transaction of only such changes commits
// without a write, one with a real change among them writes once.
TEST_F(SqliteUngeaendert, ATransactionOfUnchangedRowsCommitsWithoutAWrite)
{
    TSqLiteDriver* d = probe();
    ASSERT_NE(d, nullptr);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(addProbe(d, QStringLiteral("C%1").arg(i), i));
        // The row's number into its record image (see above).
        ASSERT_TRUE(d->getrecbyrefnr(i));
        ASSERT_NE(d->getPRec(false), nullptr);
        ASSERT_TRUE(d->Change(0, false));
    }
    SqlConnectionPtr con = d->connection();
    for (const bool einerAnders : {false, true}) {
        SCOPED_TRACE(einerAnders ? "one row differs" : "no row differs");
        const quint32 vorher = aenderungsZaehler(con->fileName());
        con->begin();
        for (qint64 id = 1; id <= 3; ++id) {
            ASSERT_TRUE(d->getrecbyrefnr(id));
            ByteRecord* b = d->getPRec(false);
            ASSERT_NE(b, nullptr);
            if (einerAnders && id == 2) b->setI32(15, 20);
            EXPECT_TRUE(d->Change(0, false));
        }
        con->commit();
        EXPECT_EQ(aenderungsZaehler(con->fileName()) - vorher, einerAnders ? 1u : 0u);
    }
    ASSERT_TRUE(d->getrecbyrefnr(2));
    EXPECT_EQ(d->getPRec(true)->i32(15), 20);
}
