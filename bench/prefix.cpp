// Resolving call signs against a prefix table of 10,000 rows held in memory: calls per second.
#include "core/ToDates.h"
#include "refdata/PrefixDates.h"
#include "refdata/Prefixe.h"
#include "refdata/dbPrefix.h"
#include "refdata/dbPrefixDat.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <random>

namespace {

struct World
{
    ToDatPrefix dat;
    ToPrefix prefix;
    std::vector<QString> calls;

    World()
    {
        // Points the globals oDatPrefix and oPrefix at this World's members; the static World in
        // world() keeps them alive until the program ends.
        oDatPrefix = &dat;
        oPrefix = &prefix;
        // haupt is kept because the loop below inserts into it; the ePrefixEig and ePrefixSpecial
        // tables are registered empty.
        auto haupt = std::make_shared<MemPrefixTable>(ePrefix);
        dat.setMemoryTable(ePrefix, haupt);
        dat.setMemoryTable(ePrefixEig, std::make_shared<MemPrefixTable>(ePrefixEig));
        dat.setMemoryTable(ePrefixSpecial, std::make_shared<MemPrefixTable>(ePrefixSpecial));
        // A fixed seed, so every run builds the same call list.
        std::mt19937 rng(4711);
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const QString digits = QStringLiteral("0123456789");
        TdbPrefix maker(ePrefix);
        // 10,000 rows: two-letter prefixes, two letters and a digit, and a few ranges and wildcards.
        int n = 0;
        for (int a = 0; a < 26 && n < 10000; ++a)
            for (int b = 0; b < 26 && n < 10000; ++b)
                for (int c = -1; c < 10 && n < 10000; ++c) {
                    maker.Clear();
                    QString p = QString(letters[a]) + letters[b];
                    if (c >= 0) p += digits[c];
                    maker.SetPrefix(p);
                    // The DXCC is always the first two letters, so "AB" and "AB0".."AB9" share
                    // one.
                    maker.SetDXCC(p.left(2));
                    maker.SetCountry(QStringLiteral("Land ") + p);
                    // Only digit 9 of pairs whose second letter is A, F, K, P, U or Z (b = 0, 5,
                    // 10, 15, 20, 25) gets a VonChar, e.g. "AF9".
                    if (c == 9 && b % 5 == 0) maker.SetVonChar(QLatin1Char('5'));
                    haupt->insert(maker.GetRecPrefix());
                    ++n;
                }
        std::uniform_int_distribution<int> L(0, 25), D(0, 9), len(1, 3);
        for (int i = 0; i < 100000; ++i) {
            // Each call is two letters, a digit, then 1 to 3 letters, e.g. "KQ7XY", so 4 to 6
            // characters.
            QString call = QString(letters[L(rng)]) + letters[L(rng)] + digits[D(rng)];
            for (int k = len(rng); k > 0; --k)
                call += letters[L(rng)];
            calls.push_back(call);
        }
        // Fixes the global hour offset and the clock behind SetDatesClock, so every run sees the
        // same moment.
        UTCStundenVersatz = 0;
        SetDatesClock([] { return QDateTime(QDate(2021, 8, 21), QTime(12, 0)); });
    }
};

World& world()
{
    // Built on the first call, which comes before the timed loop, so building the tables and calls
    // is not measured.
    static World w;
    return w;
}

void BM_ResolveCalls(benchmark::State& state)
{
    World& w = world();
    TdbPrefix db(ePrefix);
    TdbPrefix eig(ePrefixEig), spezial(ePrefixSpecial);
    int found = 0;
    for (auto _ : state) {
        for (const QString& c : w.calls) {
            bool mm = false;
            // found is handed only to DoNotOptimize, so the lookups are not optimised away.
            if (db.FindePrefix(c, 154000, nullptr, mm, &eig, &spezial, true) == 0) ++found;
        }
    }
    benchmark::DoNotOptimize(found);
    // Items are iterations times the 100,000 calls, e.g. 3 × 100,000 = 300,000.
    state.SetItemsProcessed(state.iterations() * int64_t(w.calls.size()));
    state.counters["calls_per_second"] =
        benchmark::Counter(double(state.iterations() * w.calls.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ResolveCalls)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
