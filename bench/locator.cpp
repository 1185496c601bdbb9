// Distance and beam for long runs of positions against one own station (the list windows compute a
// column of distances this way), and locator-to-locator distances: positions per second.
#include "refdata/ToLocator.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

// The own station stays fixed while the other position cycles through a pre-drawn table, so each
// iteration costs one distance and beam.
void BM_GradGrad2EntfSameOwnStation(benchmark::State& state)
{
    ToLocator loc;
    // A fixed seed gives every run the same positions.
    std::mt19937 rng(4711);
    std::uniform_real_distribution<double> lon(-180, 180), lat(-89, 89);
    std::vector<std::pair<double, double>> pos(4096);
    for (auto& p : pos)
        p = {lon(rng), lat(rng)};
    std::size_t i = 0;
    for (auto _ : state) {
        double e, b;
        // Masking with 4095 wraps the index over the 4096 positions (i = 4097 reads pos[1]), which
        // needs the table size to stay a power of two.
        const auto& p = pos[i++ & 4095];
        loc.GradGrad2Entf(13.0416666667, 52.5208333333, p.first, p.second, e, b);
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(b);
    }
    // One item per iteration makes the reported rate positions per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GradGrad2EntfSameOwnStation);

void BM_LocLoc2Entf(benchmark::State& state)
{
    ToLocator loc;
    std::mt19937 rng(4711);
    std::vector<QString> locs(4096);
    for (auto& l : locs) {
        // Each locator has six characters: two letters A to R, two digits, two letters A to X.
        l = QChar(u'A' + static_cast<char16_t>(rng() % 18));
        l += QChar(u'A' + static_cast<char16_t>(rng() % 18));
        l += QChar(u'0' + static_cast<char16_t>(rng() % 10));
        l += QChar(u'0' + static_cast<char16_t>(rng() % 10));
        l += QChar(u'A' + static_cast<char16_t>(rng() % 24));
        l += QChar(u'A' + static_cast<char16_t>(rng() % 24));
    }
    const QString eig = QStringLiteral("JO62MM");
    std::size_t i = 0;
    for (auto _ : state) {
        double e, b;
        benchmark::DoNotOptimize(loc.LocLoc2Entf(eig, locs[i++ & 4095], e, b));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LocLoc2Entf);

} // namespace

BENCHMARK_MAIN();
