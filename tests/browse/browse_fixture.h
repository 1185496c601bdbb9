/*
 * Each test gets a fresh SQLite table LISTE in a temporary directory, reached through a driver and
 * a database object that the browse code under test takes. SetUp builds the connection, then the
 * driver with its fields and sort keys, then the table. It points the shared TdbTreiber at the
 * driver and wraps that in TdbTestListe. TearDown takes these down in the opposite order and
 * resets the storage hooks and registry paths. Rows are filled, and reference orders read, with
 * raw SQLite statements on the driver's connection.
 */
#pragma once
// A test table on the SQLite driver for the browse lists: columns Call (text, case folded), Name, Nr and
// Info, keys 1 autore (row id), 2 Call,Nr, 3 Name, 4 Nr DESC,Call; rows inserted with plain SQL.
#include "core/ByteRecord.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "storage/DbBase.h"
#include "storage/DbTreiber.h"
#include "storage/SqliteConnections.h"
#include "storage/SqliteDriver.h"
#include "storage/StorageHooks.h"
#include "support/MessagesRecorder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

// Database object whose getDB hands out the given driver holder without owning it; the fixture
// keeps that holder alive longer than this object.
class TdbTestListe : public TdbBase
{
public:
    explicit TdbTestListe(TdbTreiber* t) : TdbBase(eTreiberSQLite), m_t(t) {}
    TdbTreiber* getDB() override { return m_t; }

private:
    TdbTreiber* m_t;
};

class BrowseFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Calls of any other kind are ignored, so fehler holds only the texts of error boxes.
        meldungen.beiAufruf = [this](const ToMessagesRecorder::Aufruf& a) {
            if (a.art == QLatin1String("fehlerbox")) fehler << a.text;
        };
        // Registry roots inside the temporary directory, so registry writes land there and are
        // removed with it.
        Registry::setRootPaths(dir.path() + QStringLiteral("/reg"), dir.path() + QStringLiteral("/regm"));
        liste = std::make_unique<ToSQLiteDriverListe>();
        SqlConnectionPtr con;
        liste->InitConnection(eTreiberTabUserDaten, dir.path() + QStringLiteral("/LISTE"), con);
        ASSERT_TRUE(con);
        TSqliteFelder f;
        f.add(QStringLiteral("autore"), QStringLiteral("INTEGER"), QStringLiteral("KEY"));
        f.add(QStringLiteral("Call"), QStringLiteral("VARCHAR(20) COLLATE NOCASE"), QStringLiteral("KEY"));
        f.add(QStringLiteral("Name"), QStringLiteral("VARCHAR(40) COLLATE NOCASE"), QStringLiteral("KEY"));
        f.add(QStringLiteral("Nr"), QStringLiteral("INTEGER"), QStringLiteral("KEY"));
        f.add(QStringLiteral("Info"), QStringLiteral("TEXT"), QString());
        f.add(QStringLiteral("Rec"), QStringLiteral("BLOB"), QString());
        drv = std::make_unique<TSqLiteDriver>(8, con, QStringLiteral("LISTE"), f, nullptr, false, nullptr);
        // The order of addSortKey calls gives the key numbers, so autore must come first to be key
        // 1; setAutokey names a column already added.
        drv->addSortKey(QStringLiteral("autore"));
        drv->setAutokey(QStringLiteral("autore"));
        drv->addSortKey(QStringLiteral("Call,Nr"));
        drv->addSortKey(QStringLiteral("Name"));
        drv->addSortKey(QStringLiteral("Nr DESC,Call"));
        drv->InitKeys();
        ASSERT_TRUE(drv->InitTable(true));
        // treiber holds only the raw driver pointer; drv keeps ownership.
        treiber.SqLiteTreiber = drv.get();
        db = std::make_unique<TdbTestListe>(&treiber);
    }
    void TearDown() override
    {
        // db points at treiber and treiber at drv, so they go in this order, before the driver and
        // its connection list.
        db.reset();
        treiber.SqLiteTreiber = nullptr;
        drv.reset();
        liste.reset();
        // Hooks back to their defaults, so a hook set by one test does not reach the next.
        storage::hooks() = storage::Hooks{};
        Registry::setRootPaths(QString(), QString());
    }
    SqlConnection& con() { return *drv->connection(); }
    void sql(const QString& s) { con().exec(s); }
    // n rows: Call "DL" + number, Name from a small set, Nr = i.
    void fuelle(int n, int ab = 1)
    {
        sqlite3_stmt* st =
            con().prepare(QStringLiteral("INSERT INTO LISTE (Call, Name, Nr, Info) VALUES (?, ?, ?, ?);"));
        static const char* namen[] = {"Meier", "müller", "Schulz", "Öztürk", "Abel", "zorn"};
        sql(QStringLiteral("BEGIN"));
        for (int i = ab; i < ab + n; ++i) {
            // Five digits, zero padded: i = 42 gives "DL00042", so the text order of Call follows
            // i for i below 100000.
            const QByteArray c = QStringLiteral("DL%1").arg(i, 5, 10, QLatin1Char('0')).toUtf8();
            // Names cycle with i % 6: i = 4 gives "Abel", i = 6 gives "Meier".
            const QByteArray nm = QString::fromUtf8(namen[i % 6]).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, needed because c and nm end with each
            // iteration.
            sqlite3_bind_text(st, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, nm.constData(), int(nm.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 3, i);
            sqlite3_bind_text(st, 4, "x", 1, SQLITE_STATIC);
            sqlite3_step(st);
            // Resetting after each step lets the one statement insert the next row.
            sqlite3_reset(st);
        }
        sql(QStringLiteral("COMMIT"));
    }
    std::vector<qint64> referenz(const QString& order, const QString& where = QString())
    {
        std::vector<qint64> r;
        // where and order are pasted in as SQL text, so callers pass SQL fragments such as
        // "Call,Nr,hrowID", with hrowID breaking ties the way the key orders do.
        sqlite3_stmt* st = con().prepare(QStringLiteral("SELECT hrowID FROM LISTE ") +
                                         (where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where) +
                                         QStringLiteral(" ORDER BY ") + order + QLatin1Char(';'));
        while (sqlite3_step(st) == SQLITE_ROW)
            r.push_back(sqlite3_column_int64(st, 0));
        sqlite3_reset(st);
        return r;
    }

    QTemporaryDir dir;
    ToMessagesRecorder meldungen; // the database error boxes are kept as lines in fehler
    QStringList fehler;
    std::unique_ptr<ToSQLiteDriverListe> liste;
    std::unique_ptr<TSqLiteDriver> drv;
    TdbTreiber treiber;
    std::unique_ptr<TdbTestListe> db;
};
