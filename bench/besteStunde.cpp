// The best-hour search over a contest log of 100,000 QSOs: the search over the QSOs in memory (one pass, then the
// 541 windows), the same with the log read from its table, and beside them the naive search that reads every QSO
// once per window. Goal: the search with the log read stays under 200 ms and grows linearly with the log.
#include "contestlog/Auswertung.h"
#include "contestlog_fenster/AuswertungFenster.h"
#include "logdb/DatContest.h"
#include "logdb/dbContest.h"
#include "storage/SqliteConnections.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QList<auswertung::QSOKurz> qsos(int n)
{
    // Spread over two days from 06:00 to 20:00, points 1 to 3.
    QList<auswertung::QSOKurz> l;
    l.reserve(n);
    for (int i = 0; i < n; ++i) {
        auswertung::QSOKurz q;
        q.datum = 155000 + i % 2;
        q.zeit = 6 * 3600 + int((qint64(i) * 50411) % (14 * 3600));
        q.pkt = 1 + i % 3;
        l << q;
    }
    return l;
}

void BM_BesteStunde(benchmark::State& state)
{
    const QList<auswertung::QSOKurz> l = qsos(int(state.range(0)));
    int best = 0;
    for (auto _ : state)
        best = auswertung::sucheBesteStunde(l).bestStart;
    benchmark::DoNotOptimize(best);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BesteStunde)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The floor of the naive rule: every window reads every QSO (541 passes).
void BM_BesteStunde_Naiv(benchmark::State& state)
{
    const QList<auswertung::QSOKurz> l = qsos(int(state.range(0)));
    int best = 0;
    for (auto _ : state) {
        int bestPunkte = 0;
        for (int i = 0; i < auswertung::BesteStunde::kFenster; ++i) {
            const int von = auswertung::BesteStunde::fensterStart(i), bis = von + 3599;
            int p = 0;
            for (const auswertung::QSOKurz& q : l)
                if (q.zeit >= von && q.zeit <= bis) p += q.pkt;
            if (p > bestPunkte) {
                bestPunkte = p;
                best = von;
            }
        }
    }
    benchmark::DoNotOptimize(best);
}
BENCHMARK(BM_BesteStunde_Naiv)->Arg(100000)->Unit(benchmark::kMillisecond);

struct Log
{
    QTemporaryDir dir;
    std::unique_ptr<ToSQLiteDriverListe> liste;
    std::unique_ptr<TdbContest> kopf, log;
    int nummer = 0;

    explicit Log(int n)
    {
        liste = std::make_unique<ToSQLiteDriverListe>();
        oSQLiteDriverListe = liste.get();
        SqlConnectionPtr c;
        liste->InitConnection(eTreiberTabUserContest, dir.path() + QStringLiteral("/x"), c);
        oDatContest = new ToDatContest();
        kopf = std::make_unique<TdbContest>(enumContest::eContestKopf, 0);
        kopf->Clear();
        kopf->neuRecContestKopf.settyp('E');
        kopf->Add();
        nummer = kopf->neuRecContestKopf.Nummer();
        log = std::make_unique<TdbContest>(enumContest::eContestQSO, nummer);
        log->StartCache(true);
        const QList<auswertung::QSOKurz> l = qsos(n);
        for (int i = 0; i < n; ++i) {
            log->Clear();
            TContLog& q = log->neuRecContestQSO;
            q.setCALL(QStringLiteral("DL%1X").arg(i));
            q.setDatum(l[i].datum);
            q.setZeit(l[i].zeit);
            q.setPkt(uint16_t(l[i].pkt));
            q.setBandcode('b');
            log->Add(eDBAddFast);
        }
        log->EndCache(true);
    }
};

void BM_BesteStundeAusDemLog(benchmark::State& state)
{
    static Log l(100000);
    TzeitraumeutagCtrl c(l.nummer);
    int best = 0;
    for (auto _ : state)
        best = c.Berechne().bestStart;
    benchmark::DoNotOptimize(best);
}
BENCHMARK(BM_BesteStundeAusDemLog)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
