#pragma once
// Shared pieces of the contest database tests: a temporary contest database, the registry, recorders for
// the storage layer's messages, and small helpers to build QSOs and to read the tables with plain SQL.
#include "core/Messages.h"
#include "logdb/dbContest.h"
#include "storage/SqliteConnections.h"
#include "storage/StorageHooks.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

inline int32_t tagNr(int y, int m, int d)
{
    return int32_t(QDate(y, m, d).toJulianDay() - QDate(1600, 1, 1).toJulianDay());
}

class ContestDb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The storage layer's errors among the messages are kept as lines.
        meldungen.beiAufruf = [this](const ToMessagesRecorder::Aufruf& a) {
            if (a.art == QLatin1String("fehlerbox") || a.art == QLatin1String("fehler")) fehler << a.text;
        };
        // The contest and import groups get their database files in the temporary folder.
        SqlConnectionPtr c;
        liste->InitConnection(eTreiberTabUserContest, dir.path() + QStringLiteral("/x"), c);
        liste->InitConnection(eTreiberTabUserImport, dir.path() + QStringLiteral("/x"), c);
        // A scratch database: no waiting for the disk after each write.
        liste->connection(eTreiberTabUserContest)->exec(QStringLiteral("PRAGMA synchronous=OFF;"));
        liste->connection(eTreiberTabUserImport)->exec(QStringLiteral("PRAGMA synchronous=OFF;"));
        createDatContest();
    }
    void TearDown() override
    {
        destroyDatContest();
        EXPECT_EQ(oDatContest, nullptr);
        storage::hooks() = storage::Hooks{};
    }

    sqlite3* db(enumTreiberTabelleGruppe g = eTreiberTabUserContest) const { return liste->connection(g)->handle(); }

    // The first column of every row of a query, as text.
    QStringList sql(const QString& s, enumTreiberTabelleGruppe g = eTreiberTabUserContest) const
    {
        QStringList r;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db(g), s.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            return {QStringLiteral("<fehler>")};
        while (sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            r << (t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QStringLiteral("<null>"));
        }
        sqlite3_finalize(st);
        return r;
    }
    bool ausfuehren(const QString& s, const QByteArray& blob = QByteArray()) const
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db(), s.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) return false;
        if (!blob.isNull()) sqlite3_bind_blob(st, 1, blob.constData(), int(blob.size()), SQLITE_TRANSIENT);
        const bool ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_finalize(st);
        return ok;
    }

    // Adds one QSO to the log object; returns its number.
    static int32_t qso(TdbContest& log, const QString& call, int32_t datum, int32_t zeit, char bc, const QString& mode,
                       int nrAufBand = 0, int nrAufMode = 0)
    {
        log.Clear();
        TContLog& q = log.neuRecContestQSO;
        q.setCALL(call);
        q.setDatum(datum);
        q.setZeit(zeit);
        q.setBandcode(uint8_t(bc));
        q.setMode(mode);
        q.setNrAufBand(nrAufBand);
        q.setNrAufMode(uint16_t(nrAufMode));
        EXPECT_TRUE(log.Add());
        return log.neuRecContestQSO.Nummer();
    }

    QTemporaryDir dir;
    ToMessagesRecorder meldungen;
    QStringList fehler;
    std::unique_ptr<ToSQLiteDriverListe> liste = std::make_unique<ToSQLiteDriverListe>();
    ScopedGlobal<ToSQLiteDriverListe*> listeGlobal{oSQLiteDriverListe, liste.get()};
};
