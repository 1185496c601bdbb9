// The contest log's look-ups on a log of 20,000 QSOs: the duplicate checks that run on every keystroke
// (same call and day; same call, day, band and mode; same call on a band with a mode), adding one QSO and a
// walk of the whole log in number order. Beside each, the same query through plain sqlite3 as the floor.
#include "logdb/dbContest.h"
#include "storage/SqliteConnections.h"
#include "storage/StorageHooks.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

namespace {

// Each call index recurs every 5,000 QSOs, so every one of the 5,000 calls has exactly four QSOs,
// at i, i+5,000, i+10,000 and i+15,000 for the same i mod 5,000.
constexpr int kQsos = 20000;
constexpr int kCalls = 5000;
// Picked by the block number i/kCalls (0 to 3), so the four QSOs of a call fall on 'e', 'f', 'g'
// and 'h', one each.
const char kBaender[] = {'e', 'f', 'g', 'h'};
// Picked by i%2; because 5,000 is even, i%2 equals (i%kCalls)%2, so all four QSOs of a call share
// one mode: even-numbered calls CW, odd-numbered calls SSB.
const char* const kModes[] = {"CW", "SSB"};

// Day count of 1 June 2024 from 1 January 1600; the seeded QSOs lie on this day and the next, and
// every query day is built from it.
int32_t tag0()
{
    return int32_t(QDate(2024, 6, 1).toJulianDay() - QDate(1600, 1, 1).toJulianDay());
}
// Zero-pads the number to four digits, e.g. 7 gives DL0007ABC, so all 5,000 calls have one length
// and sort in number order.
QString call(int i)
{
    return QStringLiteral("DL%1ABC").arg(i, 4, 10, QLatin1Char('0'));
}

// One contest database with one log of 20,000 QSOs, made once for all benchmarks.
struct Umgebung
{
    // Declared first, so it is destroyed last, after log and liste have let go of the database
    // file inside it.
    QTemporaryDir dir;
    std::unique_ptr<ToSQLiteDriverListe> liste;
    std::unique_ptr<TdbContest> log;
    sqlite3* db = nullptr;

    Umgebung()
    {
        liste = std::make_unique<ToSQLiteDriverListe>();
        // The global list pointer is set before the connection and any table object are made.
        oSQLiteDriverListe = liste.get();
        SqlConnectionPtr c;
        liste->InitConnection(eTreiberTabUserContest, dir.path() + QStringLiteral("/x"), c);
        // Raw handle of the same database; the floor benchmarks prepare their statements on it.
        db = c->handle();
        oDatContest = new ToDatContest();
        log = std::make_unique<TdbContest>(enumContest::eContestQSO, 1);
        // The 20,000 fast adds are bracketed by StartCache and EndCache.
        log->StartCache(true);
        for (int i = 0; i < kQsos; ++i) {
            log->Clear();
            TContLog& q = log->neuRecContestQSO;
            q.setCALL(call(i % kCalls));
            // Blocks 0 and 2 (i 0–4,999 and 10,000–14,999) go on tag0, blocks 1 and 3 on the next
            // day, so every call has two QSOs on each day.
            q.setDatum(tag0() + (i / kCalls) % 2);
            // Wraps past one day's seconds: i = 19,999 gives 139,993 mod 86,400 = 53,593.
            q.setZeit((i * 7) % 86400);
            q.setBandcode(uint8_t(kBaender[(i / kCalls) % 4]));
            q.setMode(QString::fromLatin1(kModes[i % 2]));
            // Runs from 1 to 5,000, and each value is shared by four consecutive QSOs (i 0–3 give
            // 1).
            q.setNrAufBand(i / 4 + 1);
            // Cycles A00 to A39.
            q.setDOK1(QStringLiteral("A%1").arg(i % 40, 2, 10, QLatin1Char('0')));
            q.setDXCC(QStringLiteral("DL"));
            log->Add(eDBAddFast);
        }
        log->EndCache(true);
    }
};

// Built on the first call, which every benchmark makes before its timed loop, so setup is never
// timed. All benchmarks share this one log, including the rows the add benchmarks leave behind.
Umgebung& umgebung()
{
    static Umgebung u;
    return u;
}

// A prepared statement of the floor queries.
struct Stmt
{
    sqlite3_stmt* st = nullptr;
    // Prepared once per benchmark, outside the timed loop, and finalized when the benchmark
    // returns.
    Stmt(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &st, nullptr); }
    ~Stmt() { sqlite3_finalize(st); }
};

// Reads a found row the way the table object does: every column and the record image.
int zeileLesen(sqlite3_stmt* st)
{
    // Takes at most one step. It returns the summed byte size of all columns, or 0 when no row
    // matched.
    int n = 0;
    if (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            n += sqlite3_column_bytes(st, c);
        const void* b = sqlite3_column_blob(st, sqlite3_column_count(st) - 1);
        benchmark::DoNotOptimize(b);
    }
    // Reset is needed so the next iteration can bind new values and run again.
    sqlite3_reset(st);
    return n;
}

void BM_SearchCallTag(benchmark::State& state)
{
    Umgebung& u = umgebung();
    int i = 0, treffer = 0;
    for (auto _ : state) {
        // Every call has QSOs on both days, so each look-up has matching data. The treffer counter
        // is the mean return value per iteration.
        treffer += u.log->SearchCallTag(call(i % kCalls), tag0() + (i & 1), 0, QString());
        ++i;
    }
    state.counters["treffer"] = double(treffer) / double(i);
}
BENCHMARK(BM_SearchCallTag);

void BM_SearchCallTag_Floor(benchmark::State& state)
{
    Umgebung& u = umgebung();
    // INDEXED BY forces index1, and the query asks for one row in key order, like the table
    // object's look-up.
    Stmt s(u.db,
           "SELECT * FROM PVLK0001 INDEXED BY PVLK0001_index1 WHERE (Call = ?1) AND (Datum >= ?2) AND (Datum = ?2) "
           "ORDER BY Call,Datum,Zeit LIMIT 1");
    int i = 0;
    for (auto _ : state) {
        const QByteArray c = call(i % kCalls).toUtf8();
        // SQLITE_TRANSIENT makes sqlite copy the text, because c dies at the end of the iteration.
        sqlite3_bind_text(s.st, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(s.st, 2, tag0() + (i & 1));
        benchmark::DoNotOptimize(zeileLesen(s.st));
        ++i;
    }
}
BENCHMARK(BM_SearchCallTag_Floor);

void BM_SearchCallTagBandMode(benchmark::State& state)
{
    Umgebung& u = umgebung();
    int i = 0, treffer = 0;
    for (auto _ : state) {
        // The day is fixed at tag0, which only carries bands 'e' and 'g', and the mode always
        // matches the call's parity. So only i%4 = 0 or 2 has a row: i = 2 (DL0002ABC, 'g', CW)
        // matches QSO 10,002, while i = 1 ('f') has its QSO on the next day.
        treffer += u.log->SearchCallTag(call(i % kCalls), tag0(), uint8_t(kBaender[i % 4]),
                                        QString::fromLatin1(kModes[i % 2]));
        ++i;
    }
    state.counters["treffer"] = double(treffer) / double(i);
}
BENCHMARK(BM_SearchCallTagBandMode);

void BM_SearchCallTagBandMode_Floor(benchmark::State& state)
{
    Umgebung& u = umgebung();
    Stmt s(u.db,
           "SELECT * FROM PVLK0001 INDEXED BY PVLK0001_index1 WHERE (Call = ?1) AND (Datum >= ?2) AND (Datum = ?2) "
           "AND (Bandcode = ?3) AND (Mode = ?4) ORDER BY Call,Datum,Zeit LIMIT 1");
    int i = 0;
    for (auto _ : state) {
        const QByteArray c = call(i % kCalls).toUtf8();
        const char bc = kBaender[i % 4];
        sqlite3_bind_text(s.st, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(s.st, 2, tag0());
        // bc is a local single char, bound with length 1 and copied.
        sqlite3_bind_text(s.st, 3, &bc, 1, SQLITE_TRANSIENT);
        // Literals live for the whole program, so SQLITE_STATIC avoids a copy; -1 lets sqlite read
        // up to the terminating NUL.
        sqlite3_bind_text(s.st, 4, kModes[i % 2], -1, SQLITE_STATIC);
        benchmark::DoNotOptimize(zeileLesen(s.st));
        ++i;
    }
}
BENCHMARK(BM_SearchCallTagBandMode_Floor);

// The duplicate look-up of one call on a band in a mode (key Bandcode,Call,Mode).
void BM_FindeBCCallMode(benchmark::State& state)
{
    Umgebung& u = umgebung();
    int i = 0, treffer = 0;
    for (auto _ : state) {
        // Every call has one QSO on each band in its own mode, so every look-up has a row: i = 1
        // asks 'f', DL0001ABC, SSB, which QSO 5,001 holds.
        treffer +=
            u.log->FindeBCCallMode(uint8_t(kBaender[i % 4]), call(i % kCalls), QString::fromLatin1(kModes[i % 2]));
        ++i;
    }
    state.counters["treffer"] = double(treffer) / double(i);
}
BENCHMARK(BM_FindeBCCallMode);

void BM_FindeBCCallMode_Floor(benchmark::State& state)
{
    Umgebung& u = umgebung();
    Stmt s(u.db,
           "SELECT * FROM PVLK0001 INDEXED BY PVLK0001_index8 WHERE (Bandcode = ?1) AND (Call = ?2) AND (Mode = ?3) "
           "ORDER BY Bandcode,Call,Mode LIMIT 1");
    int i = 0;
    for (auto _ : state) {
        const QByteArray c = call(i % kCalls).toUtf8();
        const char bc = kBaender[i % 4];
        sqlite3_bind_text(s.st, 1, &bc, 1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s.st, 2, c.constData(), int(c.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(s.st, 3, kModes[i % 2], -1, SQLITE_STATIC);
        benchmark::DoNotOptimize(zeileLesen(s.st));
        ++i;
    }
}
BENCHMARK(BM_FindeBCCallMode_Floor);

// Adding one QSO as the log window does: its own write, committed.
void BM_AddQso(benchmark::State& state)
{
    Umgebung& u = umgebung();
    int i = 0;
    for (auto _ : state) {
        u.log->Clear();
        TContLog& q = u.log->neuRecContestQSO;
        // A new call every iteration, on tag0+5, a day no seeded QSO uses.
        q.setCALL(QStringLiteral("OE%1XY").arg(i));
        q.setDatum(tag0() + 5);
        q.setBandcode('e');
        q.setMode(QStringLiteral("CW"));
        benchmark::DoNotOptimize(u.log->Add());
        ++i;
    }
}
// A fixed 200 iterations bound how many rows this benchmark adds to the shared log; they stay
// there for the later benchmarks.
BENCHMARK(BM_AddQso)->Iterations(200);

void BM_AddQso_Floor(benchmark::State& state)
{
    Umgebung& u = umgebung();
    Stmt s(u.db, "INSERT INTO PVLK0001 "
                 "(Datum,Zeit,Call,Loc,DXCC,sel,Bandcode,wagBandNrIntern,Mode,wagBandNr,wagNummer,District,SDOK,SD,"
                 "DOK1,DOK2,CMulti,Call2,Prefix,ModeNr,WAZ_USStaat,DatumS,ZeitS,RSTr,RSTs,DOK,Rec) VALUES "
                 "(?1,0,?2,'','',' ','e',0,'CW',0,0,'','','','','','','','',0,'','','','','','',?3)");
    // The same zero-filled image is bound as Rec for every insert. SQLITE_STATIC holds because rec
    // outlives the loop.
    const QByteArray rec(216, '\0');
    int i = 0;
    for (auto _ : state) {
        // The OK prefix keeps these calls apart from the OE calls added by BM_AddQso.
        const QByteArray c = QStringLiteral("OK%1XY").arg(i).toUtf8();
        sqlite3_bind_int(s.st, 1, tag0() + 5);
        sqlite3_bind_text(s.st, 2, c.constData(), int(c.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(s.st, 3, rec.constData(), int(rec.size()), SQLITE_STATIC);
        // No transaction is open, so sqlite commits each insert on its own.
        benchmark::DoNotOptimize(sqlite3_step(s.st));
        sqlite3_reset(s.st);
        ++i;
    }
}
BENCHMARK(BM_AddQso_Floor)->Iterations(200);

// A walk of the whole log in number order (key 4); reported per QSO.
void BM_WalkKey4(benchmark::State& state)
{
    Umgebung& u = umgebung();
    int64_t zeilen = 0;
    for (auto _ : state) {
        // One walk runs until Naechste returns false. zeilen sums the rows over all walks, which
        // also include the rows added earlier.
        for (bool ok = u.log->Erste(4, eDBLimitAll, QString()); ok; ok = u.log->Naechste(false, true))
            ++zeilen;
    }
    state.SetItemsProcessed(zeilen);
    // Rows met by one walk; this shows the grown log size rather than a fixed 20,000.
    state.counters["zeilen_je_walk"] = double(zeilen) / double(state.iterations());
}
BENCHMARK(BM_WalkKey4)->Unit(benchmark::kMillisecond);

void BM_WalkKey4_Floor(benchmark::State& state)
{
    Umgebung& u = umgebung();
    // Row-id order, matching the number order that the key-4 walk is compared with.
    Stmt s(u.db, "SELECT * FROM PVLK0001 ORDER BY hrowID");
    int64_t zeilen = 0;
    for (auto _ : state) {
        while (sqlite3_step(s.st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(s.st); ++c)
                benchmark::DoNotOptimize(sqlite3_column_bytes(s.st, c));
            ++zeilen;
        }
        // Rewinds the statement so the next iteration walks from the first row again.
        sqlite3_reset(s.st);
    }
    state.SetItemsProcessed(zeilen);
}
BENCHMARK(BM_WalkKey4_Floor)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
