// Renumbering a large contest log as the end of the contest work and a delete do it, headless (no progress window),
// with QSOs of contest 'o':
// - BM_Schliessen: the whole work of closing the log window (the final recount that stores the summary in the
//   header, then the renumbering), at 1,000, 20,000 and 100,000 QSOs; "geordnet": the record numbers are
//   1, 2, 3, ... in date order; "ungeordnet": every 1,000th QSO was deleted without a renumbering (gaps) and every
//   100th QSO was entered 50 QSOs late (its number is out of date order), so the close rebuilds the log.
// - BM_NeuNummerierung: the renumbering alone with the numbers in order (erzwingen false).
// - BM_NeuNummerierungVoll: the full rebuild of the log (erzwingen true, as a delete does it).
//
// The logs are written once per size into a temporary contest database through raw SQL. A rebuild of a log
// numbered 1, 2, 3, ... in date order writes it back the same, so every iteration starts from the same log; the
// out-of-order log is copied back from a table of its own before each iteration, outside the measurement.
//
//   taskset -c 5 bench_neunummerierung --benchmark_repetitions=3
// Instruction counts of one close (the times vary on a loaded machine):
//   valgrind --tool=callgrind bench_neunummerierung --benchmark_filter='Schliessen/geordnet/100000'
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

// The log a close has to renumber: every 100th QSO carries the time of the QSO 50 before it (entered late, its
// number is out of date order), every 1,000th is deleted (gaps). Kept in a table of its own and copied back.
struct UngeordnetesLog : Log
{
    QString vorlage;
    qint64 folge = 0;
    explicit UngeordnetesLog(int anzahl) : Log(0)
    {
        n = anzahl;
        fuelle(n, [](int i) {
            TContLog q = benchlog::generierteQSO(i);
            if (i % 100 == 99) {
                const TContLog frueher = benchlog::generierteQSO(i - 50);
                q.setDatum(frueher.Datum());
                q.setZeit(frueher.Zeit() + 1 > 86399 ? frueher.Zeit() : frueher.Zeit() + 1);
            }
            return q;
        });
        ausfuehren(QStringLiteral("DELETE FROM %1 WHERE hrowID % 1000 = 500").arg(tabelle));
        vorlage = tabelle + QStringLiteral("_vorlage");
        ausfuehren(QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2").arg(vorlage, tabelle));
        folge = wert(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name='%1'").arg(tabelle));
    }
    void ausfuehren(const QString& sql)
    {
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    qint64 wert(const QString& sql)
    {
        benchlog::Stmt s(db, sql);
        return sqlite3_step(s.st) == SQLITE_ROW ? sqlite3_column_int64(s.st, 0) : -1;
    }
    // The log as it was written (also its numbering's next value).
    void herstellen()
    {
        ausfuehren(QStringLiteral("BEGIN; DELETE FROM %1; INSERT INTO %1 SELECT * FROM %2; "
                                  "UPDATE sqlite_sequence SET seq=%3 WHERE name='%1'; COMMIT")
                       .arg(tabelle, vorlage)
                       .arg(folge));
    }
};

template <class L> L& log(int n)
{
    return benchlog::jeGroesse<L>(n);
}

// The close of the log window: the final recount, then the renumbering (false, false), as the window makes them.
void schliessen(benchmark::State& state, benchlog::Datenbank& l, int anzahl, const std::function<void()>& vorher)
{
    benchlog::Offen o(l, QLatin1Char('e'), QStringLiteral("SSB"));
    o.m->logOeffnen();
    o.m->preeingabe();
    LogUmgebung u = qsoloeschen::fuerModell(*o.m, o.rec, *l.kopf);
    u.mitFortschritt = false;
    for (auto _ : state) {
        if (vorher) {
            state.PauseTiming();
            vorher();
            state.ResumeTiming();
        }
        if (!qsoloeschen::BeendeContest(*o.m, u)) state.SkipWithError("renumbering failed");
    }
    state.counters["QSOs"] = double(anzahl);
}

void BM_Schliessen_geordnet(benchmark::State& state)
{
    Log& l = log<Log>(int(state.range(0)));
    schliessen(state, l, l.n, nullptr);
}

void BM_Schliessen_ungeordnet(benchmark::State& state)
{
    UngeordnetesLog& l = log<UngeordnetesLog>(int(state.range(0)));
    schliessen(state, l, l.n, [&l] { l.herstellen(); });
}

void renumeriere(benchmark::State& state, bool erzwingen)
{
    Log& l = log<Log>(int(state.range(0)));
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

// The numbers are in order: the marks are evaluated again, nothing is written.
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

// The first one is quick: the test build runs it once.
BENCHMARK(BM_Schliessen_geordnet)->Arg(1000)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Schliessen_ungeordnet)->Arg(1000)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeuNummerierung)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeuNummerierungVoll)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
