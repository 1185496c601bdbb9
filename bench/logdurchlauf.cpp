// Walks of a whole contest log through the table object (Erste / Naechste, each QSO's record read), in the
// order of every key of the QSO table, with all rows asked for at once (eDBLimitAll) and page by page
// (eDBLimitCache), on logs of 20,000 and 100,000 QSOs. Beside them their floor: a raw SELECT of every column
// of the same rows in the same order (the key's columns, then the record number), every column read and the
// record image decoded, through plain sqlite3.
//
// The logs are written once per size into a temporary contest database through raw SQL (the row layout of the
// table object: every key column and the record image).
#include "benchlog.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

using benchlog::Stmt;

struct Log : benchlog::Datenbank
{
    int n = 0;
    explicit Log(int anzahl) : n(anzahl) { fuelle(n, benchlog::generierteQSO); }
};

Log& log(int n)
{
    return benchlog::jeGroesse<Log>(n);
}

const QList<contestdb::KeyDef>& schluessel()
{
    static const QList<contestdb::KeyDef> k = contestdb::schluessel(enumContest::eContestQSO);
    return k;
}

// The ORDER BY of key k as the walk orders its rows: the key's columns, rows of equal values by record number.
QString ordnung(int k)
{
    QString a = QString::fromLatin1(schluessel()[k - 1].ausdruck);
    a.replace(QStringLiteral("Nummer AUTOKEY"), QStringLiteral("hrowID"));
    return a.contains(QLatin1String("hrowID")) ? a : a + QStringLiteral(",hrowID");
}

// state.range(0): the log's size, range(1): the key, range(2): 1 page by page, 0 all rows at once.
void BM_Lauf(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    const int key = int(state.range(1));
    const enumDBLimitTyp limit = state.range(2) ? eDBLimitCache : eDBLimitAll;
    TdbContest t(enumContest::eContestQSO, l.nr);
    int64_t zeilen = 0;
    for (auto _ : state) {
        int64_t summe = 0;
        for (bool ok = t.Erste(key, limit, QString()); ok; ok = t.Naechste(false, true)) {
            summe += t.neuRecContestQSO.Zeit();
            ++zeilen;
        }
        benchmark::DoNotOptimize(summe);
    }
    if (zeilen != int64_t(l.n) * int64_t(state.iterations())) state.SkipWithError("not every QSO walked");
}

void BM_LaufFloor(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    const int key = int(state.range(1));
    // Through the key's own index, as the walk's pages read it (the record number needs none).
    const QString index = QString::fromLatin1(schluessel()[key - 1].ausdruck).contains(QLatin1String("AUTOKEY"))
                              ? QString()
                              : QStringLiteral(" INDEXED BY %1_index%2").arg(l.tabelle).arg(key - 1);
    Stmt s(l.db, QStringLiteral("SELECT * FROM %1%2 ORDER BY %3").arg(l.tabelle, index, ordnung(key)));
    const int n = sqlite3_column_count(s.st);
    for (auto _ : state) {
        int64_t summe = 0;
        while (sqlite3_step(s.st) == SQLITE_ROW) {
            for (int c = 0; c < n - 1; ++c)
                summe += sqlite3_column_bytes(s.st, c);
            TContLog q(QByteArray(static_cast<const char*>(sqlite3_column_blob(s.st, n - 1)),
                                  sqlite3_column_bytes(s.st, n - 1)));
            summe += q.Zeit();
        }
        sqlite3_reset(s.st);
        benchmark::DoNotOptimize(summe);
    }
}

void argumente(benchmark::internal::Benchmark* b, bool mitLimit)
{
    for (int n : {20000, 100000})
        for (int k = 1; k <= int(schluessel().size()); ++k) {
            if (mitLimit) {
                b->Args({n, k, 0});
                b->Args({n, k, 1});
            } else {
                b->Args({n, k});
            }
        }
}

} // namespace

BENCHMARK(BM_Lauf)
    ->Apply([](benchmark::internal::Benchmark* b) { argumente(b, true); })
    ->ArgNames({"qsos", "key", "seiten"})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_LaufFloor)
    ->Apply([](benchmark::internal::Benchmark* b) { argumente(b, false); })
    ->ArgNames({"qsos", "key"})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

namespace {

// Collects each run's CPU time in milliseconds under its name and arguments (a repeated one with its median)
// for the ratios printed after the runs.
class Sammler : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.error_occurred || (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")) continue;
            ms[r.run_name.function_name + "/" + r.run_name.args] =
                r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e3;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const double* wert(const std::string& name) const
    {
        const auto it = ms.find(name);
        return it == ms.end() ? nullptr : &it->second;
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Sammler s;
    benchmark::RunSpecifiedBenchmarks(&s);
    benchmark::Shutdown();
    std::printf("\nCPU time of each walk / its floor (goal: at most 2), and 100k / 20k (linear: about 5)\n");
    std::printf("%-4s %-32s %12s %12s %12s %12s\n", "key", "order", "all 20k", "pages 20k", "all 100k", "pages 100k");
    for (int k = 1; k <= int(schluessel().size()); ++k) {
        std::printf("%-4d %-32s", k, schluessel()[k - 1].ausdruck);
        for (int n : {20000, 100000}) {
            const std::string f = "BM_LaufFloor/qsos:" + std::to_string(n) + "/key:" + std::to_string(k);
            for (int seiten : {0, 1}) {
                const std::string a = "BM_Lauf/qsos:" + std::to_string(n) + "/key:" + std::to_string(k) +
                                      "/seiten:" + std::to_string(seiten);
                const double *x = s.wert(a), *y = s.wert(f);
                if (x && y && *y > 0)
                    std::printf(" %12.2f", *x / *y);
                else
                    std::printf(" %12s", "-");
            }
        }
        std::printf("\n");
    }
    for (int seiten : {0, 1}) {
        double grob = 0, fein = 0;
        for (int k = 1; k <= int(schluessel().size()); ++k) {
            const std::string a = "BM_Lauf/qsos:%d/key:" + std::to_string(k) + "/seiten:" + std::to_string(seiten);
            char b1[128], b2[128];
            std::snprintf(b1, sizeof b1, a.c_str(), 100000);
            std::snprintf(b2, sizeof b2, a.c_str(), 20000);
            const double *x = s.wert(b1), *y = s.wert(b2);
            if (x && y) {
                grob += *x;
                fein += *y;
            }
        }
        if (fein > 0)
            std::printf("%s, every key: 100k / 20k = %.2f\n", seiten ? "page by page" : "all rows at once",
                        grob / fein);
    }
    return 0;
}
