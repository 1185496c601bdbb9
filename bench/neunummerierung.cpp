// Renumbering a large contest log as the end of the contest work and a delete do it: the walk that only
// evaluates the multiplier marks again (numbers in order, erzwingen false) and the full rebuild of the log
// (erzwingen true), at 20,000 and 100,000 QSOs of contest 'o', headless (no progress window).
//
// The log is written once per size into a temporary contest database through raw SQL. A rebuild of a log
// numbered 1, 2, 3, ... in date order writes it back the same, so every iteration starts from the same log.
//
// Peak memory of one size: /usr/bin/time -v bench_neunummerierung --benchmark_filter='Voll/100000'
#include "benchlog.h"
#include "contest/ContestDienste.h"
#include "contestlog/QSOLoeschen.h"

#include <benchmark/benchmark.h>
#include <map>

namespace {

struct Log : benchlog::Datenbank
{
    int n = 0;
    explicit Log(int anzahl) : n(anzahl)
    {
        benchlog::generierteBaender(rec);
        fuelle(n, benchlog::generierteQSO);
        contestdienste::TestKopfZus(0, *kopf, *zus);
    }
};

Log& log(int n)
{
    return benchlog::jeGroesse<Log>(n);
}

void renumeriere(benchmark::State& state, bool erzwingen)
{
    Log& l = log(int(state.range(0)));
    benchlog::Offen o(l, QLatin1Char('e'), QStringLiteral("SSB"));
    o.m->logOeffnen();
    o.m->preeingabe();
    LogUmgebung u = qsoloeschen::fuerModell(*o.m, o.rec, *l.kopf);
    u.mitFortschritt = false;
    for (auto _ : state) {
        if (!qsoloeschen::NeuNummerierung(u, erzwingen, false)) state.SkipWithError("renumbering failed");
    }
    state.counters["QSOs"] = double(l.n);
}

// The numbers are in order: the marks are evaluated again, nothing is written (the end of the contest work).
void BM_NeuNummerierung(benchmark::State& state)
{
    renumeriere(state, false);
}
// The full rebuild in one transaction (a delete).
void BM_NeuNummerierungVoll(benchmark::State& state)
{
    renumeriere(state, true);
}

} // namespace

BENCHMARK(BM_NeuNummerierung)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeuNummerierungVoll)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
