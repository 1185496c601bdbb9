// The keystroke path of the contest log window at 20,000 and 100,000 QSOs in the log: one typing tick of the
// call, the full check of a new call when the call edit is left (duplicate rules, multipliers, prefix), and a
// save with its score update. Beside them the raw sqlite3 floor of their queries: the duplicate look-up of a
// call and the insert of one QSO with its commit.
#include "benchlog.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

using benchlog::Stmt;
using benchlog::tag0;

QString call(int i)
{
    return QStringLiteral("DL%1AB").arg(i, 6, 10, QLatin1Char('0'));
}

// One contest database with a header of contest 'o', a log of n QSOs on one band and its entry model.
struct Log : benchlog::Datenbank
{
    std::unique_ptr<benchlog::Offen> offen;
    EntryModel* m = nullptr;
    int n = 0, naechster = 0;

    explicit Log(int anzahl) : n(anzahl), naechster(anzahl)
    {
        fuelle(n, [](int i) {
            TContLog q;
            q.setCALL(call(i));
            q.setDatum(tag0());
            q.setZeit(i % 86400);
            q.setBandcode('a');
            q.setMode(QStringLiteral("SSB"));
            q.setlfdNummer(i + 1);
            q.setNrAufBand(i + 1);
            q.setDOK1(QStringLiteral("Z%1").arg(i % 100, 2, 10, QLatin1Char('0')));
            q.setDXCC(QStringLiteral("DL"));
            q.setPkt(1);
            return q;
        });
        offen = std::make_unique<benchlog::Offen>(*this, QLatin1Char('a'), QStringLiteral("SSB"));
        m = offen->m.get();
        m->preeingabe();
    }
};

Log& log(int n)
{
    return benchlog::jeGroesse<Log>(n);
}

void BM_CallTick(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        l.m->setzeFeld(EntryFeld::eCall, call(l.n + 1000000 + (i % 1000)).left(5 + (i + 1) % 3));
        ++i;
        l.m->CallChangePrim();
    }
    l.m->btnCleara1Click();
}

void BM_FullCheckNewCall(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        l.m->setzeFeld(EntryFeld::eCall, call(l.n + 2000000 + i++));
        l.m->setzeFeld(EntryFeld::eRSTr2, QStringLiteral("Z%1").arg(i % 100, 2, 10, QLatin1Char('0')));
        l.m->eCallExit(false);
    }
    l.m->btnCleara1Click();
}

void BM_SaveWithScore(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    for (auto _ : state) {
        l.m->setzeFeld(EntryFeld::eCall, call(l.naechster++));
        l.m->setzeFeld(EntryFeld::eRSTr2, QStringLiteral("Z07"));
        benchmark::DoNotOptimize(l.m->speichern());
    }
}

// Floor of the check: the duplicate look-up of a call on the log's call key, reading the row.
void BM_CheckFloor(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    Stmt s(l.db, QStringLiteral("SELECT * FROM %1 WHERE Call = ?1 ORDER BY Call,Datum,Zeit LIMIT 1").arg(l.tabelle));
    int i = 0;
    for (auto _ : state) {
        const QByteArray c = call((i++ * 7919) % l.n).toUtf8();
        sqlite3_bind_text(s.st, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(s.st) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_blob(s.st, sqlite3_column_count(s.st) - 1));
        sqlite3_reset(s.st);
    }
}

// Floor of the save: one insert and one update of the same row, committed.
void BM_SaveFloor(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    Stmt ins(l.db, QStringLiteral("INSERT INTO %1 (Datum,Zeit,Call,Bandcode,Mode,Rec) VALUES (?1,?2,?3,'a','SSB',?4)")
                       .arg(l.tabelle));
    Stmt upd(l.db, QStringLiteral("UPDATE %1 SET Rec = ?1 WHERE rowid = ?2").arg(l.tabelle));
    const QByteArray rec(216, '\0');
    int i = 0;
    for (auto _ : state) {
        const QByteArray c = QStringLiteral("OE%1X").arg(i).toUtf8();
        sqlite3_bind_int(ins.st, 1, tag0() + 1);
        sqlite3_bind_int(ins.st, 2, i++);
        sqlite3_bind_text(ins.st, 3, c.constData(), int(c.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(ins.st, 4, rec.constData(), int(rec.size()), SQLITE_STATIC);
        sqlite3_step(ins.st);
        sqlite3_reset(ins.st);
        sqlite3_bind_blob(upd.st, 1, rec.constData(), int(rec.size()), SQLITE_STATIC);
        sqlite3_bind_int64(upd.st, 2, sqlite3_last_insert_rowid(l.db));
        sqlite3_step(upd.st);
        sqlite3_reset(upd.st);
    }
}

} // namespace

BENCHMARK(BM_CallTick)->Arg(20000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullCheckNewCall)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckFloor)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveWithScore)->Arg(20000)->Arg(100000)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveFloor)->Arg(20000)->Arg(100000)->Iterations(200)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    benchlog::Sammler s;
    if (!benchlog::laufe(argc, argv, s)) return 1;
    std::printf("\nCPU time ratios (medians where repeated)\n");
    for (const char* n : {"1000", "20000", "100000"}) {
        const auto a = s.us.find(std::string("BM_FullCheckNewCall/") + n),
                   b = s.us.find(std::string("BM_CheckFloor/") + n);
        if (a != s.us.end() && b != s.us.end() && b->second > 0)
            std::printf("BM_FullCheckNewCall / floor, %-7s %10.1f us / %8.1f us = %5.2f  (goal: at most 3)\n", n,
                        a->second, b->second, a->second / b->second);
    }
    return 0;
}
