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

// A walk of the log of n QSOs in the order of key k, all rows at once (seiten false) or page by page.
void lauf(benchmark::State& state, int n, int key, bool seiten)
{
    Log& l = log(n);
    const enumDBLimitTyp limit = seiten ? eDBLimitCache : eDBLimitAll;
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

// Its floor: every column of the same rows in the same order through the key's own index, as the walk's pages
// read them (the record number needs none), the record image decoded.
void floor(benchmark::State& state, int n, int key)
{
    Log& l = log(n);
    const QString index = QString::fromLatin1(schluessel()[key - 1].ausdruck).contains(QLatin1String("AUTOKEY"))
                              ? QString()
                              : QStringLiteral(" INDEXED BY %1_index%2").arg(l.tabelle).arg(key - 1);
    Stmt s(l.db, QStringLiteral("SELECT * FROM %1%2 ORDER BY %3").arg(l.tabelle, index, ordnung(key)));
    const int spalten = sqlite3_column_count(s.st);
    for (auto _ : state) {
        int64_t summe = 0;
        while (sqlite3_step(s.st) == SQLITE_ROW) {
            for (int c = 0; c < spalten - 1; ++c)
                summe += sqlite3_column_bytes(s.st, c);
            TContLog q(QByteArray(static_cast<const char*>(sqlite3_column_blob(s.st, spalten - 1)),
                                  sqlite3_column_bytes(s.st, spalten - 1)));
            summe += q.Zeit();
        }
        sqlite3_reset(s.st);
        benchmark::DoNotOptimize(summe);
    }
}

std::string name(const char* was, int n, int key, int seiten = -1)
{
    std::string r = std::string(was) + "/qsos:" + std::to_string(n) + "/key:" + std::to_string(key);
    if (seiten >= 0) r += "/seiten:" + std::to_string(seiten);
    return r;
}

// Each walk right after its floor, so that a change of the machine's load meets both alike.
void anmelden()
{
    for (int n : {20000, 100000})
        for (int k = 1; k <= int(schluessel().size()); ++k) {
            benchmark::RegisterBenchmark(name("BM_LaufFloor", n, k).c_str(), floor, n, k)
                ->Unit(benchmark::kMillisecond)
                ->MeasureProcessCPUTime();
            for (int seiten : {0, 1})
                benchmark::RegisterBenchmark(name("BM_Lauf", n, k, seiten).c_str(), lauf, n, k, seiten != 0)
                    ->Unit(benchmark::kMillisecond)
                    ->MeasureProcessCPUTime();
        }
}

} // namespace

int main(int argc, char** argv)
{
    anmelden();
    benchlog::Sammler s;
    if (!benchlog::laufe(argc, argv, s)) return 1;
    std::printf("\nCPU time of each walk / its floor (goal: at most 2), and 100k / 20k (linear: about 5)\n");
    std::printf("%-4s %-32s %12s %12s %12s %12s\n", "key", "order", "all 20k", "pages 20k", "all 100k", "pages 100k");
    for (int k = 1; k <= int(schluessel().size()); ++k) {
        std::printf("%-4d %-32s", k, schluessel()[k - 1].ausdruck);
        for (int n : {20000, 100000}) {
            const std::string f = name("BM_LaufFloor", n, k);
            for (int seiten : {0, 1}) {
                const std::string a = name("BM_Lauf", n, k, seiten);
                const double *x = s.wert(a), *y = s.wert(f);
                if (x && y && *y > 0)
                    std::printf(" %12.2f", *x / *y);
                else
                    std::printf(" %12s", "-");
            }
        }
        std::printf("\n");
    }
    // Linear in the log: the walks of 100k against those of 20k, beside the same for their floors (the larger log
    // no longer fits SQLite's page cache: the floor pays for that as well).
    for (int seiten : {-1, 0, 1}) {
        double grob = 0, fein = 0;
        for (int k = 1; k <= int(schluessel().size()); ++k) {
            const char* was = seiten < 0 ? "BM_LaufFloor" : "BM_Lauf";
            const double *x = s.wert(name(was, 100000, k, seiten)), *y = s.wert(name(was, 20000, k, seiten));
            if (x && y) {
                grob += *x;
                fein += *y;
            }
        }
        if (fein > 0)
            std::printf("%-18s every key: 100k / 20k = %.2f\n",
                        seiten < 0 ? "floor,"
                        : seiten   ? "page by page,"
                                   : "all rows at once,",
                        grob / fein);
    }
    return 0;
}
