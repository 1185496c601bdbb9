// The legacy engine's B-tree against SQLite's own B-tree on 100,000 keys of 20 bytes: insert all (SQLite: an
// indexed table in one transaction), find each once, walk all in key order. Each is a Google Benchmark; at the
// end the time per operation of both, their ratio, and the pages the engine reads per find beside the depth of
// its tree are printed.
//
// Beside it, the walk in slot order through the driver (as the conversion of an old file reads it) over a data file
// of 100,000 records of 216 bytes, against reading the same file sequentially with stdio and looking at each slot's
// first four bytes.
#include "isam/driver.h"
#include "isam/engine.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace tavrel::isam;

namespace {

constexpr int kKeys = 100000;

const std::vector<std::string>& keys()
{
    // Builds the keys once, on the first call, from the fixed seed 12345, so the engine and SQLite
    // get the same 100,000 keys in the same order on every run. The set turns away repeats, so the
    // loop can draw more than kKeys strings before it has kKeys distinct ones. Each key is 20
    // capital letters, and every benchmark binds or passes exactly 20 bytes of it.
    static const std::vector<std::string> k = [] {
        std::mt19937_64 rng(12345);
        std::set<std::string> seen;
        std::vector<std::string> out;
        while (out.size() < size_t(kKeys)) {
            std::string s(20, '\0');
            for (auto& c : s)
                c = static_cast<char>('A' + rng() % 26);
            if (seen.insert(s).second) out.push_back(s);
        }
        return out;
    }();
    return k;
}

std::string folder()
{
    // One directory, made by mkdtemp on the first call and reused by every benchmark in the
    // process; main removes it with everything in it after the last run.
    static const std::string f = [] {
        char tmpl[] = "/tmp/isambenchXXXXXX";
        return std::string(mkdtemp(tmpl));
    }();
    return f;
}

// The time per operation in nanoseconds. A benchmark sets it from its own steady_clock readings,
// not from the benchmark state, and main reads it after all runs. It stays 0 when its benchmark
// was filtered out, and main then prints a ratio of 0.
struct Result
{
    double ns = 0;
};
Result isamInsert, isamFind, isamWalk, sqlInsert, sqlFind, sqlWalk, slotWalk, slotFloor;
// Page accesses the engine counted during the find loop, divided by kKeys; treeDepth is the number
// of pages on the leftmost path from the root.
double pagesPerFind = 0;
int treeDepth = 0;

// Mean time of one of n operations, e.g. 2 ms over 100,000 keys gives 20 ns.
double nsPer(std::chrono::steady_clock::duration d, int n)
{
    return std::chrono::duration<double, std::nano>(d).count() / n;
}

void BM_Isam(benchmark::State& state)
{
    for (auto _ : state) {
        IsamEngine e;
        e.IsamInitEngine(0, 160);
        const std::string name = folder() + "/B";
        e.IsamCreateFileBlock(name, 24, 1, {{20, false}});
        IsamFileBlock* fb = nullptr;
        e.IsamOpenFileBlock(fb, name, false, false, false, false, false);
        const auto& k = keys();
        auto t0 = std::chrono::steady_clock::now();
        // Key i gets record number i + 1, so the find loop below can check that each key leads
        // back to its own record.
        for (int i = 0; i < kKeys; ++i)
            e.IsamAddKey(fb, 1, i + 1, k[size_t(i)]);
        auto t1 = std::chrono::steady_clock::now();
        // The counter is read just before the finds, so the difference covers only the find loop
        // and not the inserts.
        const int64_t before = e.pageAccesses();
        int found = 0;
        for (int i = 0; i < kKeys; ++i) {
            int32_t r = 0;
            e.IsamFindKey(fb, 1, r, k[size_t(i)]);
            // A find counts only when the engine reports success and returns the record number
            // stored with that key.
            found += e.IsamSuccess && r == i + 1;
        }
        auto t2 = std::chrono::steady_clock::now();
        pagesPerFind = double(e.pageAccesses() - before) / kKeys;
        // The walk then counts NextKey calls until one fails. The check below expects kKeys of
        // them, so the walk has to start at the first key.
        e.IsamClearKey(fb, 1);
        std::string key;
        int32_t r = 0;
        int walked = 0;
        for (;;) {
            e.IsamNextKey(fb, 1, r, key);
            if (!e.IsamSuccess) break;
            ++walked;
        }
        auto t3 = std::chrono::steady_clock::now();
        // The walk ends on a failed NextKey, and that error is cleared before the tree's pages are
        // read for the depth.
        e.IsamResetError();
        treeDepth = 0;
        // Follows the Left link of each page from the root until it reaches 0 or a page that
        // cannot be read, one level per page.
        for (int32_t p = fb->DID[1].RootPage; p != 0;) {
            ++treeDepth;
            PageBuffer* b = e.IsamGetPage(fb, p, 1);
            p = b ? b->Page.Left : 0;
        }
        if (found != kKeys || walked != kKeys) state.SkipWithError("keys lost");
        e.IsamCloseFileBlock(fb);
        isamInsert.ns = nsPer(t1 - t0, kKeys);
        isamFind.ns = nsPer(t2 - t1, kKeys);
        isamWalk.ns = nsPer(t3 - t2, kKeys);
    }
}
BENCHMARK(BM_Isam)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Sqlite(benchmark::State& state)
{
    for (auto _ : state) {
        const std::string path = folder() + "/b.sqlite";
        // Removes the file of an earlier run so that the table and its index start empty.
        std::filesystem::remove(path);
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE t(k BLOB, r INTEGER); CREATE INDEX tk ON t(k);", nullptr, nullptr, nullptr);
        const auto& k = keys();
        auto t0 = std::chrono::steady_clock::now();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO t(k, r) VALUES(?, ?)", -1, &ins, nullptr);
        for (int i = 0; i < kKeys; ++i) {
            // SQLITE_STATIC holds because the keys live in the static vector for the whole
            // process.
            sqlite3_bind_blob(ins, 1, k[size_t(i)].data(), 20, SQLITE_STATIC);
            sqlite3_bind_int(ins, 2, i + 1);
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        auto t1 = std::chrono::steady_clock::now();
        sqlite3_stmt* find = nullptr;
        sqlite3_prepare_v2(db, "SELECT r FROM t WHERE k = ?", -1, &find, nullptr);
        int found = 0;
        for (int i = 0; i < kKeys; ++i) {
            sqlite3_bind_blob(find, 1, k[size_t(i)].data(), 20, SQLITE_STATIC);
            if (sqlite3_step(find) == SQLITE_ROW) found += sqlite3_column_int(find, 0) == i + 1;
            sqlite3_reset(find);
        }
        sqlite3_finalize(find);
        auto t2 = std::chrono::steady_clock::now();
        sqlite3_stmt* walk = nullptr;
        // Walks in key order through the index tk, the counterpart of the engine's NextKey walk.
        sqlite3_prepare_v2(db, "SELECT k, r FROM t ORDER BY k", -1, &walk, nullptr);
        int walked = 0;
        while (sqlite3_step(walk) == SQLITE_ROW)
            ++walked;
        sqlite3_finalize(walk);
        auto t3 = std::chrono::steady_clock::now();
        sqlite3_close(db);
        if (found != kKeys || walked != kKeys) state.SkipWithError("rows lost");
        sqlInsert.ns = nsPer(t1 - t0, kKeys);
        sqlFind.ns = nsPer(t2 - t1, kKeys);
        sqlWalk.ns = nsPer(t3 - t2, kKeys);
    }
}
BENCHMARK(BM_Sqlite)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr int kSlots = 100000;
constexpr int kSlotLen = 216;

// The data file of the slot walk: header slot, then kSlots records in use.
std::string slotFile()
{
    static const std::string path = [] {
        const std::string p = folder() + "/W.DAT";
        std::vector<char> b(size_t(kSlotLen) * (kSlots + 1), 0);
        // Header slot: free head -1, no free slots, highest slot kSlots, slot length, no keys.
        // This is the header layout the conversion benchmark's data file also uses.
        const int32_t head[5] = {-1, 0, kSlots, kSlotLen, 0};
        std::memcpy(b.data(), head, sizeof head);
        // Bytes 0 to 7 of every record slot stay zero, and the floor counts a slot as in use by
        // its zero first int. The rest is filler, e.g. slot 1, byte 8 holds (1 + 8) & 0x7F = 9.
        for (size_t i = 1; i <= size_t(kSlots); ++i)
            for (size_t k = 8; k < size_t(kSlotLen); ++k)
                b[i * kSlotLen + k] = char((i + k) & 0x7F);
        FILE* f = std::fopen(p.c_str(), "wb");
        std::fwrite(b.data(), 1, b.size(), f);
        std::fclose(f);
        return p;
    }();
    return path;
}

void BM_SlotWalk(benchmark::State& state)
{
    // Writes the file before the loop so that the driver finds W.DAT in the folder it is given as
    // the program path.
    slotFile();
    for (auto _ : state) {
        IsamEngine e;
        IsamShell sh{e};
        sh.ProgramPath = folder() + "/";
        sh.IFDInitIsam(0, 160, 32);
        IFDriver d(sh);
        d.InitEMS("W", "W", false, false, false, false, kSlotLen, 0, kSlotLen, nullptr, 32);
        const auto t0 = std::chrono::steady_clock::now();
        int n = 0;
        // Reads in slot order until the shell reports any error class, which includes the end of
        // the records. Every call counts as one record.
        for (d.IFDGetFirstSequRec(); sh.IFDErrorClass == 0; d.IFDGetNextSequRec())
            ++n;
        const auto t1 = std::chrono::steady_clock::now();
        d.Destroy();
        if (n != kSlots) state.SkipWithError("records lost");
        slotWalk.ns = nsPer(t1 - t0, kSlots);
    }
}
BENCHMARK(BM_SlotWalk)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SlotWalkFloor(benchmark::State& state)
{
    const std::string path = slotFile();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        FILE* f = std::fopen(path.c_str(), "rb");
        std::vector<char> slot(kSlotLen);
        // Skips the header slot and then reads whole slots. A short read at the end stops the
        // loop.
        std::fseek(f, kSlotLen, SEEK_SET);
        int n = 0;
        while (std::fread(slot.data(), 1, kSlotLen, f) == size_t(kSlotLen)) {
            int32_t first = 0;
            std::memcpy(&first, slot.data(), 4);
            n += first == 0;
        }
        std::fclose(f);
        const auto t1 = std::chrono::steady_clock::now();
        if (n != kSlots) state.SkipWithError("records lost");
        slotFloor.ns = nsPer(t1 - t0, kSlots);
    }
}
BENCHMARK(BM_SlotWalkFloor)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%-8s %12s %12s %8s %s\n", "op", "engine ns", "sqlite ns", "ratio", "goal");
    // The ratio is engine time over SQLite time, and MISSED is printed when it exceeds the goal.
    // For example, 600 ns against 300 ns gives 2.00, which meets a goal of 3 but misses a goal of
    // 2.
    auto row = [](const char* op, const Result& a, const Result& b, double goal) {
        const double ratio = b.ns > 0 ? a.ns / b.ns : 0;
        std::printf("%-8s %12.0f %12.0f %8.2f <= %.0f %s\n", op, a.ns, b.ns, ratio, goal,
                    ratio <= goal ? "" : "MISSED");
    };
    row("insert", isamInsert, sqlInsert, 3);
    row("find", isamFind, sqlFind, 2);
    row("walk", isamWalk, sqlWalk, 2);
    std::printf("\n%-8s %12s %12s %8s %s\n", "op", "driver ns", "stdio ns", "ratio", "goal");
    row("slots", slotWalk, slotFloor, 2);
    std::printf("pages per find %.2f, tree depth %d\n", pagesPerFind, treeDepth);
    std::filesystem::remove_all(folder());
    return 0;
}
