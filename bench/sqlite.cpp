// Our SQLite driver against raw sqlite3 prepared statements on 100,000 rows of a 216-byte record image
// in a table with eleven indexed key columns: add in one transaction, exact find by key, walk 1,000 rows
// in key order, count. Each is a Google Benchmark; at the end the ratio of ours to raw is printed for each.
#include "core/ByteRecord.h"
#include "storage/SqliteConnections.h"
#include "storage/SqliteDriver.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <string>

namespace {

constexpr int kRows = 100000;
constexpr int kSize = 216;
constexpr int kFinds = 2000;
constexpr int kWalks = 10;
constexpr int kWalkRows = 1000;
constexpr int kCounts = 200;
// Index 0 is the text key, 1..10 the integer keys; the index c of QSO_index%1 and of the driver's
// sort keys follows this order.
const char* kCols[] = {"Call", "Band", "Mode", "Datum", "Zeit", "Nr", "Loc", "Dok", "Rst", "Mult", "Punkte"};

QString callVon(int i)
{
    // Six zero-padded digits, e.g. 42 gives "DL000042X": nine characters that fit the 12-byte
    // field, and text order equals numeric order for every i below kRows.
    return QStringLiteral("DL%1X").arg(i, 6, 10, QLatin1Char('0'));
}

void mapper(ByteRecord& b, TSqliteFelder& f, bool in, TSqLiteDriver*)
{
    // Only the direction record to columns is mapped; with in true nothing is written.
    if (in) return;
    f.SetWert(QStringLiteral("Call"), b.shortString(0, 12));
    // Integer column c is read at byte 16 + 4c, e.g. Band (c = 1) at 20 and Punkte (c = 10) at 56:
    // the offsets fuellen writes.
    for (int c = 1; c < 11; ++c)
        f.SetWert(QString::fromLatin1(kCols[c]), QString::number(b.i32(16 + 4 * c)));
}

// Our driver on its own connection, and a raw sqlite3 database, each filled with kRows rows.
struct Ours
{
    ToSQLiteDriverListe liste;
    SqlConnectionPtr con;
    TSqliteFelder f;
    std::unique_ptr<TSqLiteDriver> d;

    explicit Ours(const QString& folder)
    {
        // The driver's database is the file X in the folder; Raw uses raw.db in the same folder,
        // so both can share one folder.
        liste.InitConnection(eTreiberTabUserContest, folder + QStringLiteral("/X"), con);
        // Call and the ten integers are flagged KEY and Rec holds the record, the same columns
        // Raw's CREATE TABLE makes.
        f.add(QStringLiteral("Call"), QStringLiteral("VARCHAR(12) COLLATE NOCASE"), QStringLiteral("KEY"));
        for (int c = 1; c < 11; ++c)
            f.add(QString::fromLatin1(kCols[c]), QStringLiteral("INTEGER"), QStringLiteral("KEY"));
        f.add(QStringLiteral("Rec"), QStringLiteral("BLOB"), QString());
        d = std::make_unique<TSqLiteDriver>(kSize, con, QStringLiteral("QSO"), f, mapper, false, nullptr);
        d->keinSQLMonitor = true;
        for (int c = 0; c < 11; ++c)
            d->addSortKey(QString::fromLatin1(kCols[c]) + (c == 0 ? QStringLiteral(",Nr") : QString()));
        d->InitKeys();
        d->InitTable(true);
    }

    void fuellen()
    {
        // The Adds run between StartCache and EndCache, the counterpart of Raw's BEGIN and COMMIT.
        d->StartCache(true);
        for (int i = 0; i < kRows; ++i) {
            d->Clear();
            ByteRecord& b = d->workBuffer();
            b.setShortString(0, 12, callVon(i));
            for (int c = 1; c < 11; ++c)
                b.setI32(16 + 4 * c, (i * (c + 7)) % 1000 + c);
            d->Add(0, true);
        }
        d->EndCache();
    }
};

struct Raw
{
    sqlite3* db = nullptr;

    explicit Raw(const QString& folder)
    {
        sqlite3_open_v2((folder + QStringLiteral("/raw.db")).toUtf8().constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // hrowID is an autoincrement key, so each inserted row gets its own id.
        QString create = QStringLiteral("CREATE TABLE QSO (hrowID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL "
                                        "UNIQUE,Call VARCHAR(12) COLLATE NOCASE");
        for (int c = 1; c < 11; ++c)
            create += QStringLiteral(",%1 INTEGER").arg(QString::fromLatin1(kCols[c]));
        create += QStringLiteral(",Rec BLOB)");
        sqlite3_exec(db, create.toUtf8().constData(), nullptr, nullptr, nullptr);
        // QSO_index0 covers (Call,Nr), QSO_index1 to QSO_index10 one integer column each.
        for (int c = 0; c < 11; ++c)
            sqlite3_exec(db,
                         QStringLiteral("CREATE INDEX QSO_index%1 ON QSO (%2%3)")
                             .arg(c)
                             .arg(QString::fromLatin1(kCols[c]))
                             .arg(c == 0 ? QStringLiteral(",Nr") : QString())
                             .toUtf8()
                             .constData(),
                         nullptr, nullptr, nullptr);
    }
    ~Raw() { sqlite3_close(db); }

    void fuellen()
    {
        QString ins = QStringLiteral("INSERT INTO QSO (Call");
        for (int c = 1; c < 11; ++c)
            ins += QLatin1Char(',') + QString::fromLatin1(kCols[c]);
        // Twelve placeholders: Call, the ten integers and Rec.
        ins += QStringLiteral(",Rec) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");
        sqlite3_stmt* st = nullptr;
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db, ins.toUtf8().constData(), -1, &st, nullptr);
        for (int i = 0; i < kRows; ++i) {
            // A fresh record per row holds the bytes Ours writes, so both BLOBs match.
            ByteRecord b(kSize);
            b.setShortString(0, 12, callVon(i));
            const QByteArray call = callVon(i).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text and BLOB, so call and b may go out of
            // scope after the step.
            sqlite3_bind_text(st, 1, call.constData(), int(call.size()), SQLITE_TRANSIENT);
            for (int c = 1; c < 11; ++c) {
                b.setI32(16 + 4 * c, (i * (c + 7)) % 1000 + c);
                sqlite3_bind_int(st, c + 1, (i * (c + 7)) % 1000 + c);
            }
            sqlite3_bind_blob(st, 12, b.data(), kSize, SQLITE_TRANSIENT);
            sqlite3_step(st);
            // The reset statement keeps its bindings, and the next row overwrites all twelve.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
};

// The filled data sets the find, walk and count benchmarks read; made once before the benchmarks run.
QTemporaryDir* gDir = nullptr;
// Set in main only after both sets are filled; the find, walk and count benchmarks read them.
Ours* gOurs = nullptr;
Raw* gRaw = nullptr;

// Column 12 of "SELECT *" is Rec: hrowID is 0, Call 1, the ten integers 2..11.
ByteRecord blobAusZeile(sqlite3_stmt* st)
{
    ByteRecord b(kSize);
    b.assign(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 12)), sqlite3_column_bytes(st, 12)));
    return b;
}

void BM_Add_Ours(benchmark::State& state)
{
    for (auto _ : state) {
        // The folder, connection and empty table are made outside the timed part; only fuellen is
        // measured.
        state.PauseTiming();
        QTemporaryDir dir;
        Ours o(dir.path());
        state.ResumeTiming();
        o.fuellen();
    }
}

void BM_Add_Raw(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        Raw r(dir.path());
        state.ResumeTiming();
        r.fuellen();
    }
}

void BM_Find_Ours(benchmark::State& state)
{
    TSqLiteDriver& d = *gOurs->d;
    int i = 0, gefunden = 0;
    for (auto _ : state) {
        // Keys go 0, 37, 74, ... modulo kRows; since 37 and 100,000 share no factor, 100,000 finds
        // visit each row once.
        if (d.Finde(1, callVon((i++ * 37) % kRows), true, false, QString()) && d.getPRec(false)) ++gefunden;
    }
    // i counts every iteration, so a single miss makes gefunden smaller and skips the result.
    if (gefunden != i) state.SkipWithError("a key was not found");
}

void BM_Find_Raw(benchmark::State& state)
{
    sqlite3_stmt* st = nullptr;
    // Prepared once outside the loop and only rebound per key, as the driver can keep its
    // statement.
    sqlite3_prepare_v2(gRaw->db, "SELECT * FROM QSO WHERE Call = ? ORDER BY Call,Nr LIMIT 1", -1, &st, nullptr);
    int i = 0, gefunden = 0;
    for (auto _ : state) {
        const QByteArray call = callVon((i++ * 37) % kRows).toUtf8();
        sqlite3_bind_text(st, 1, call.constData(), int(call.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(blobAusZeile(st));
            ++gefunden;
        }
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    if (gefunden != i) state.SkipWithError("a key was not found");
}

// A walk: the first page of key 1, then Naechste row by row, reading each record.
void BM_Walk_Ours(benchmark::State& state)
{
    TSqLiteDriver& d = *gOurs->d;
    for (auto _ : state) {
        int n = 0;
        // Stops after kWalkRows records or when a step fails; n tells which one ended the loop.
        for (bool ok = d.Erste(1, false, true, QString(), QString()); ok && n < kWalkRows; ok = d.Naechste(1)) {
            d.getPRec(false);
            ++n;
        }
        if (n != kWalkRows) state.SkipWithError("walk ended early");
    }
}

// The same walk: kWalkRows rows of the same key order, each record BLOB copied into a record buffer.
void BM_Walk_Raw(benchmark::State& state)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(gRaw->db, "SELECT * FROM QSO ORDER BY Call,Nr LIMIT ?", -1, &st, nullptr);
    for (auto _ : state) {
        int n = 0;
        // The bound LIMIT keeps the walk at kWalkRows rows; the reset rewinds the statement for
        // the next iteration.
        sqlite3_bind_int(st, 1, kWalkRows);
        while (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(blobAusZeile(st));
            ++n;
        }
        sqlite3_reset(st);
        if (n != kWalkRows) state.SkipWithError("walk ended early");
    }
    sqlite3_finalize(st);
}

// The floor for a walk that keeps the driver's paging: the same 50-row pages (LIMIT offset,50, one
// statement per page with its read lock) holding every column of each row as a data set does.
void BM_WalkPaged_Raw(benchmark::State& state)
{
    sqlite3_stmt* st = nullptr;
    // INDEXED BY binds the query to QSO_index0, the (Call,Nr) index; LIMIT ?,? takes the offset
    // then the page size.
    sqlite3_prepare_v2(gRaw->db, "SELECT * FROM QSO INDEXED BY QSO_index0 ORDER BY Call,Nr LIMIT ?,?", -1, &st,
                       nullptr);
    long long spalten = 0;
    for (auto _ : state) {
        // ab runs 0, 50, ..., 950: 20 pages of 50, 1,000 rows in all.
        for (int ab = 0; ab < kWalkRows; ab += 50) {
            sqlite3_bind_int(st, 1, ab);
            sqlite3_bind_int(st, 2, 50);
            while (sqlite3_step(st) == SQLITE_ROW) {
                // All 13 columns are looked at; the integer ones are summed into spalten, which
                // DoNotOptimize keeps.
                for (int c = 0; c < 13; ++c)
                    if (sqlite3_column_type(st, c) == SQLITE_INTEGER) spalten += sqlite3_column_int64(st, c);
                benchmark::DoNotOptimize(blobAusZeile(st));
            }
            sqlite3_reset(st);
        }
    }
    benchmark::DoNotOptimize(spalten);
    sqlite3_finalize(st);
}

void BM_Count_Ours(benchmark::State& state)
{
    TSqLiteDriver& d = *gOurs->d;
    for (auto _ : state) {
        // Clear runs before each count, as in the other driver benchmarks' use of the same driver
        // object.
        d.Clear();
        if (d.zaehle(QString(), QStringLiteral("*")) != kRows) state.SkipWithError("wrong count");
    }
}

void BM_Count_Raw(benchmark::State& state)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(gRaw->db, "SELECT COUNT(*) FROM QSO", -1, &st, nullptr);
    for (auto _ : state) {
        // A COUNT(*) statement yields one row; the reset lets the next iteration step it again.
        sqlite3_step(st);
        if (sqlite3_column_int64(st, 0) != kRows) state.SkipWithError("wrong count");
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

// One iteration per repetition because each builds and fills a new database; of the three
// repetitions only aggregates are reported, and Sammler keeps their median.
BENCHMARK(BM_Add_Ours)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Add_Raw)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Find_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Find_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Walk_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Walk_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkPaged_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Count_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Count_Raw)->Unit(benchmark::kMicrosecond);

// Keeps the time per iteration of every run (the median of repeated ones) for the ratio table.
class Sammler : public benchmark::ConsoleReporter
{
public:
    // Keyed by benchmark name up to the first '/', one time per name; a later run of the same name
    // overwrites it.
    std::map<std::string, double> zeiten;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            std::string name = r.benchmark_name();
            // Of the aggregates only the median passes; single runs pass as they are.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            // Cuts suffixes such as "/iterations:1" so the Add entries match the names quote looks
            // up.
            if (const auto pos = name.find('/'); pos != std::string::npos) name.resize(pos);
            zeiten[name] = r.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(r.time_unit);
        }
        // Hands the runs on, so the console output stays as without Sammler.
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Parses the benchmark flags first, so a bad flag stops the program before the databases are
    // filled.
    benchmark::Initialize(&argc, argv);
    // Lives until main returns, so the data folder outlasts every benchmark.
    QTemporaryDir dir;
    gDir = &dir;
    Ours ours(dir.path());
    // Both sets are filled before any benchmark runs, so the filling is timed only in the Add
    // benchmarks.
    ours.fuellen();
    Raw raw(dir.path());
    raw.fuellen();
    gOurs = &ours;
    gRaw = &raw;

    Sammler sammler;
    benchmark::RunSpecifiedBenchmarks(&sammler);
    benchmark::Shutdown();

    std::printf(
        "\nrows %d, record %d bytes, 11 indexed key columns; ratio = ours / raw (goal: add < 2, find and walk < 3)\n",
        kRows, kSize);
    const auto quote = [&](const char* was, const std::string& a, const std::string& b) {
        // A pair is left out when either name is missing, e.g. when a filter ran only one side;
        // 2.00 means ours took twice the raw time.
        if (!sammler.zeiten.count(a) || !sammler.zeiten.count(b)) return;
        std::printf("%-44s %8.2f\n", was, sammler.zeiten[a] / sammler.zeiten[b]);
    };
    quote("add 100000 rows in one transaction", "BM_Add_Ours", "BM_Add_Raw");
    quote("exact find by key", "BM_Find_Ours", "BM_Find_Raw");
    quote("walk 1000 rows in key order", "BM_Walk_Ours", "BM_Walk_Raw");
    // Our walk against raw 50-row pages, the floor for the driver's paging.
    quote("  the same against raw 50-row pages", "BM_Walk_Ours", "BM_WalkPaged_Raw");
    quote("count", "BM_Count_Ours", "BM_Count_Raw");
    return 0;
}
