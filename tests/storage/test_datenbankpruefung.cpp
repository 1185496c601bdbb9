// The read-only check of one database file: what counts as damaged, and what is left to the normal open.
#include "storage/DatenbankPruefung.h"
#include "storage/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class DatenbankPruefung : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        warteVorher = SqlConnection::setzeWartezeit(0);
        datei = dir.filePath(QStringLiteral("probe.db"));
        ASSERT_EQ(sqlite3_open_v2(datei.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE T (a TEXT); CREATE INDEX T_index1 ON T (a); INSERT INTO T VALUES ('x');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    void TearDown() override
    {
        sqlite3_close(db);
        SqlConnection::setzeWartezeit(warteVorher);
    }
    QByteArray bild() const
    {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString datei;
    sqlite3* db = nullptr;
    int warteVorher = 0;
};

} // namespace

TEST_F(DatenbankPruefung, SoundMissingAndEmptyFilesPass)
{
    EXPECT_EQ(storage::pruefeDatenbankDatei(datei), QString());
    EXPECT_EQ(storage::pruefeDatenbankDatei(dir.filePath(QStringLiteral("fehlt.db"))), QString());
    QFile leer(dir.filePath(QStringLiteral("leer.db")));
    ASSERT_TRUE(leer.open(QIODevice::WriteOnly));
    leer.close();
    EXPECT_EQ(storage::pruefeDatenbankDatei(leer.fileName()), QString());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("fehlt.db"))));
}

// A file held by another program (here an exclusive transaction with a change not yet committed) is not
// damaged: the check leaves it to the normal open and writes nothing.
TEST_F(DatenbankPruefung, FileLockedByAnotherProgramIsNotCalledDamaged)
{
    ASSERT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE; INSERT INTO T VALUES ('y');", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(storage::pruefeDatenbankDatei(datei), QString());
    ASSERT_EQ(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
}

TEST_F(DatenbankPruefung, DamageIsNamed)
{
    const QByteArray heil = bild();
    sqlite3_close(db);
    db = nullptr;
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray("Dies ist keine Datenbank, sondern ein Text.").repeated(200));
    f.close();
    EXPECT_FALSE(storage::pruefeDatenbankDatei(datei).isEmpty());

    // The table's page overwritten with zeros past its header: the structure check finds it.
    QByteArray b = heil;
    const int seite = (quint8(b[16]) << 8) | quint8(b[17]);
    b.replace(seite + 8, seite - 8, QByteArray(seite - 8, '\x5a'));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
    f.close();
    EXPECT_FALSE(storage::pruefeDatenbankDatei(datei).isEmpty());
    EXPECT_EQ(bild(), b);

    ASSERT_TRUE(QFile::remove(datei));
    ASSERT_TRUE(QDir().mkdir(datei));
    EXPECT_FALSE(storage::pruefeDatenbankDatei(datei).isEmpty());
}
