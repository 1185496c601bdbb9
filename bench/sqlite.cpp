// Our SQLite driver against raw sqlite3 prepared statements on 100,000 rows of a 216-byte record image
// in a table with eleven indexed key columns: add in one transaction, exact find by key, walk 1,000 rows
// in key order, count. Prints the ratio of ours to raw for each. Every timed step but the add runs in several
// rounds and the fastest round counts, so that one disturbed round does not decide the ratio.
#include "core/ByteRecord.h"
#include "storage/SqliteConnections.h"
#include "storage/SqliteDriver.h"

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr int kRows = 100000;
constexpr int kSize = 216;
constexpr int kRounds = 7;
constexpr int kFinds = 2000;
constexpr int kWalks = 10;
constexpr int kWalkRows = 1000;
constexpr int kCounts = 200;
const char* kCols[] = {"Call", "Band", "Mode", "Datum", "Zeit", "Nr", "Loc", "Dok", "Rst", "Mult", "Punkte"};

double sek(std::chrono::steady_clock::time_point a) { return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count(); }

// The fastest of kRounds runs of f, in seconds.
template <typename F> double besteRunde(F&& f)
{
    double best = 1e30;
    for (int r = 0; r < kRounds; ++r) {
        const auto t = std::chrono::steady_clock::now();
        f();
        best = std::min(best, sek(t));
    }
    return best;
}

QString callVon(int i) { return QStringLiteral("DL%1X").arg(i, 6, 10, QLatin1Char('0')); }

void mapper(ByteRecord& b, TSqliteFelder& f, bool in, TSqLiteDriver*)
{
    if (in) return;
    f.SetWert(QStringLiteral("Call"), b.shortString(0, 12));
    for (int c = 1; c < 11; ++c) f.SetWert(QString::fromLatin1(kCols[c]), QString::number(b.i32(16 + 4 * c)));
}

} // namespace

int main()
{
    QTemporaryDir dir;
    // Ours
    ToSQLiteDriverListe liste;
    SqlConnectionPtr con;
    liste.InitConnection(eTreiberTabUserContest, dir.path() + QStringLiteral("/X"), con);
    TSqliteFelder f;
    f.add(QStringLiteral("Call"), QStringLiteral("VARCHAR(12) COLLATE NOCASE"), QStringLiteral("KEY"));
    for (int c = 1; c < 11; ++c) f.add(QString::fromLatin1(kCols[c]), QStringLiteral("INTEGER"), QStringLiteral("KEY"));
    f.add(QStringLiteral("Rec"), QStringLiteral("BLOB"), QString());
    TSqLiteDriver d(kSize, con, QStringLiteral("QSO"), f, mapper, false, nullptr);
    d.keinSQLMonitor = true;
    for (int c = 0; c < 11; ++c) d.addSortKey(QString::fromLatin1(kCols[c]) + (c == 0 ? QStringLiteral(",Nr") : QString()));
    d.InitKeys();
    d.InitTable(true);

    const auto tAdd = std::chrono::steady_clock::now();
    d.StartCache(true);
    for (int i = 0; i < kRows; ++i) {
        d.Clear();
        ByteRecord& b = d.workBuffer();
        b.setShortString(0, 12, callVon(i));
        for (int c = 1; c < 11; ++c) b.setI32(16 + 4 * c, (i * (c + 7)) % 1000 + c);
        d.Add(0, true);
    }
    d.EndCache();
    const double oursAdd = sek(tAdd);

    int gefunden = 0;
    const double oursFind = besteRunde([&] {
        gefunden = 0;
        for (int i = 0; i < kFinds; ++i)
            if (d.Finde(1, callVon((i * 37) % kRows), true, false, QString()) && d.getPRec(false)) ++gefunden;
    });

    // A walk: the first page of key 1, then Naechste row by row, reading each record.
    int gelaufen = 0;
    const double oursWalk = besteRunde([&] {
        gelaufen = 0;
        for (int w = 0; w < kWalks; ++w) {
            int n = 0;
            for (bool ok = d.Erste(1, false, true, QString(), QString()); ok && n < kWalkRows; ok = d.Naechste(1)) {
                d.getPRec(false);
                ++n;
            }
            gelaufen += n;
        }
    });

    long long summe = 0;
    const double oursCount = besteRunde([&] {
        summe = 0;
        for (int i = 0; i < kCounts; ++i) {
            d.Clear();
            summe += d.zaehle(QString(), QStringLiteral("*"));
        }
    });

    // Raw sqlite3
    sqlite3* db = nullptr;
    sqlite3_open_v2((dir.path() + QStringLiteral("/raw.db")).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QString create = QStringLiteral("CREATE TABLE QSO (hrowID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE,Call VARCHAR(12) COLLATE NOCASE");
    for (int c = 1; c < 11; ++c) create += QStringLiteral(",%1 INTEGER").arg(QString::fromLatin1(kCols[c]));
    create += QStringLiteral(",Rec BLOB)");
    sqlite3_exec(db, create.toUtf8().constData(), nullptr, nullptr, nullptr);
    for (int c = 0; c < 11; ++c)
        sqlite3_exec(db, QStringLiteral("CREATE INDEX QSO_index%1 ON QSO (%2%3)").arg(c).arg(QString::fromLatin1(kCols[c])).arg(c == 0 ? QStringLiteral(",Nr") : QString()).toUtf8().constData(), nullptr, nullptr, nullptr);
    QString ins = QStringLiteral("INSERT INTO QSO (Call");
    for (int c = 1; c < 11; ++c) ins += QLatin1Char(',') + QString::fromLatin1(kCols[c]);
    ins += QStringLiteral(",Rec) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");
    sqlite3_stmt* st = nullptr;
    auto t = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db, ins.toUtf8().constData(), -1, &st, nullptr);
    for (int i = 0; i < kRows; ++i) {
        ByteRecord b(kSize);
        b.setShortString(0, 12, callVon(i));
        const QByteArray call = callVon(i).toUtf8();
        sqlite3_bind_text(st, 1, call.constData(), int(call.size()), SQLITE_TRANSIENT);
        for (int c = 1; c < 11; ++c) {
            b.setI32(16 + 4 * c, (i * (c + 7)) % 1000 + c);
            sqlite3_bind_int(st, c + 1, (i * (c + 7)) % 1000 + c);
        }
        sqlite3_bind_blob(st, 12, b.data(), kSize, SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double rawAdd = sek(t);

    sqlite3_prepare_v2(db, "SELECT * FROM QSO WHERE Call = ? ORDER BY Call,Nr LIMIT 1", -1, &st, nullptr);
    int rawGefunden = 0;
    const double rawFind = besteRunde([&] {
        rawGefunden = 0;
        for (int i = 0; i < kFinds; ++i) {
            const QByteArray call = callVon((i * 37) % kRows).toUtf8();
            sqlite3_bind_text(st, 1, call.constData(), int(call.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) {
                ByteRecord b(kSize);
                b.assign(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 12)), sqlite3_column_bytes(st, 12)));
                ++rawGefunden;
            }
            sqlite3_reset(st);
        }
    });
    sqlite3_finalize(st);

    // The same walk: kWalkRows rows of the same key order, each record BLOB copied into a record buffer.
    sqlite3_prepare_v2(db, "SELECT * FROM QSO ORDER BY Call,Nr LIMIT ?", -1, &st, nullptr);
    int rawGelaufen = 0;
    const double rawWalk = besteRunde([&] {
        rawGelaufen = 0;
        for (int w = 0; w < kWalks; ++w) {
            sqlite3_bind_int(st, 1, kWalkRows);
            while (sqlite3_step(st) == SQLITE_ROW) {
                ByteRecord b(kSize);
                b.assign(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 12)), sqlite3_column_bytes(st, 12)));
                ++rawGelaufen;
            }
            sqlite3_reset(st);
        }
    });
    sqlite3_finalize(st);

    // The floor for a walk that keeps the driver's paging: the same 50-row pages (LIMIT offset,50, one
    // statement per page with its read lock) holding every column of each row as a data set does.
    sqlite3_prepare_v2(db, "SELECT * FROM QSO INDEXED BY QSO_index0 ORDER BY Call,Nr LIMIT ?,?", -1, &st, nullptr);
    int rawSeitenGelaufen = 0;
    long long spalten = 0;
    const double rawPagedWalk = besteRunde([&] {
        rawSeitenGelaufen = 0;
        for (int w = 0; w < kWalks; ++w)
            for (int ab = 0; ab < kWalkRows; ab += 50) {
                sqlite3_bind_int(st, 1, ab);
                sqlite3_bind_int(st, 2, 50);
                while (sqlite3_step(st) == SQLITE_ROW) {
                    for (int c = 0; c < 13; ++c)
                        if (sqlite3_column_type(st, c) == SQLITE_INTEGER) spalten += sqlite3_column_int64(st, c);
                    ByteRecord b(kSize);
                    b.assign(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 12)), sqlite3_column_bytes(st, 12)));
                    ++rawSeitenGelaufen;
                }
                sqlite3_reset(st);
            }
    });
    sqlite3_finalize(st);

    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM QSO", -1, &st, nullptr);
    long long rawSumme = 0;
    const double rawCount = besteRunde([&] {
        rawSumme = 0;
        for (int i = 0; i < kCounts; ++i) {
            sqlite3_step(st);
            rawSumme += sqlite3_column_int64(st, 0);
            sqlite3_reset(st);
        }
    });
    sqlite3_finalize(st);
    sqlite3_close(db);

    std::printf("rows %d, record %d bytes, 11 indexed key columns\n", kRows, kSize);
    (void)spalten;
    std::printf("timed steps but the add: fastest of %d rounds\n", kRounds);
    std::printf("%-28s %10s %10s %8s\n", "operation", "ours s", "raw s", "ratio");
    std::printf("%-28s %10.3f %10.3f %8.2f\n", "add 100000 in one tx", oursAdd, rawAdd, oursAdd / rawAdd);
    std::printf("%-28s %10.3f %10.3f %8.2f  (%d/%d found)\n", "2000 exact finds", oursFind, rawFind, oursFind / rawFind, gefunden, rawGefunden);
    std::printf("%-28s %10.3f %10.3f %8.2f  (%d/%d rows)\n", "10 walks of 1000 rows", oursWalk, rawWalk, oursWalk / rawWalk, gelaufen, rawGelaufen);
    std::printf("%-28s %10.3f %10.3f %8.2f  (%d/%d rows; raw in 50-row pages, all columns)\n", "  the same, raw paged", oursWalk,
                rawPagedWalk, oursWalk / rawPagedWalk, gelaufen, rawSeitenGelaufen);
    std::printf("%-28s %10.3f %10.3f %8.2f  (%lld/%lld)\n", "200 counts", oursCount, rawCount, oursCount / rawCount, summe, rawSumme);
    return 0;
}
