// The keystroke path of the contest log window at 20,000 and 100,000 QSOs in the log: one typing tick of the
// call, the full check of a new call when the call edit is left (duplicate rules, multipliers, prefix), and a
// save with its score update. Beside them the raw sqlite3 floor of their queries: the look-ups of the check as
// prepared statements, and the insert of one QSO's full row with its one commit.
#include "benchlog.h"
#include "logdb/ContestQSOTabelle.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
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

// The checks and their floor go through the same calls and DOKs, step i taking the i-th of this many, whatever
// number of steps a run makes.
constexpr int kSchritte = 1000;

// The new call and its DOK of step i (i in [0, kSchritte)): a call the log does not hold, a DOK it holds.
QString neuerCall(const Log& l, int i)
{
    return call(l.n + 2000000 + i);
}
QString neuerDok(int i)
{
    return QStringLiteral("Z%1").arg((i + 1) % 100, 2, 10, QLatin1Char('0'));
}

void pruefe(Log& l, int i)
{
    l.m->setzeFeld(EntryFeld::eCall, neuerCall(l, i));
    l.m->setzeFeld(EntryFeld::eRSTr2, neuerDok(i));
    l.m->eCallExit(false);
}

// One check of a new call: the call and DOK typed, the call edit left. Its own function, so that a profiler
// can count one step (valgrind --tool=callgrind --toggle-collect='*pruefeEinmal*'). Google Benchmark runs the
// loop several times before the measured run, and the first checks of a process cost more: the instructions of
// one check are the difference of the function's counts in a long and a short run over the difference of its
// numbers of calls (callgrind_annotate --tree=calling), not a count over the measured run's iterations.
[[gnu::noinline]] void pruefeEinmal(Log& l, int i)
{
    pruefe(l, i);
}

void BM_FullCheckNewCall(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    // The first check of a log makes the index of the base calls of portable forms, once per log (the floor
    // makes it before its loop); it is no step of the loop, nor counted in pruefeEinmal.
    pruefe(l, kSchritte - 1);
    int i = 0;
    for (auto _ : state) {
        pruefeEinmal(l, i);
        i = (i + 1) % kSchritte;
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

// The statements of the floor of the check.
struct BodenStmts
{
    sqlite3_stmt *band, *portabel, *dok, *begin, *commit;
};

// One step of the floor of the check (its own function for a profiler, as pruefeEinmal): the rows it found.
[[gnu::noinline]] int bodenEinmal(const Log& l, const BodenStmts& s, int i)
{
    const auto lies = [](sqlite3_stmt* st) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            benchmark::DoNotOptimize(sqlite3_column_bytes(st, c));
    };
    int treffer = 0;
    sqlite3_step(s.begin);
    sqlite3_reset(s.begin);
    const QByteArray c = neuerCall(l, i).toUtf8();
    const QByteArray d = neuerDok(i).toUtf8();
    sqlite3_bind_text(s.band, 1, "a", 1, SQLITE_STATIC);
    sqlite3_bind_text(s.band, 2, c.constData(), int(c.size()), SQLITE_STATIC);
    while (sqlite3_step(s.band) == SQLITE_ROW) {
        lies(s.band);
        if (std::strncmp(reinterpret_cast<const char*>(sqlite3_column_text(s.band, 0)), c.constData(),
                         size_t(c.size())) != 0)
            break;
        ++treffer;
    }
    sqlite3_reset(s.band);
    const QByteArray bis = c + '0';
    sqlite3_bind_text(s.portabel, 1, "a", 1, SQLITE_STATIC);
    sqlite3_bind_text(s.portabel, 2, c.constData(), int(c.size()), SQLITE_STATIC);
    sqlite3_bind_text(s.portabel, 3, bis.constData(), int(bis.size()), SQLITE_STATIC);
    while (sqlite3_step(s.portabel) == SQLITE_ROW) {
        lies(s.portabel);
        ++treffer;
    }
    sqlite3_reset(s.portabel);
    sqlite3_bind_text(s.dok, 1, d.constData(), int(d.size()), SQLITE_STATIC);
    if (sqlite3_step(s.dok) == SQLITE_ROW) {
        lies(s.dok);
        ++treffer;
    }
    sqlite3_reset(s.dok);
    sqlite3_step(s.commit);
    sqlite3_reset(s.commit);
    return treffer;
}

// Floor of the check: the look-ups the check of a new call makes (the rule of contest 'o' and its DOK
// multiplier), each as a raw prepared statement reading the same columns: the calls of the band from the call
// on while they begin with it, the portable forms of the call on the band (over the table's index of the base
// calls), and the first QSO of the DOK, in one read transaction.
void BM_CheckFloor(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    // The index of the base calls of portable forms, as the table's first duplicate check makes it.
    ContestQSOTabelle(l.nr).pruefeNachPrefixIndex();
    Stmt band(l.db, QStringLiteral("SELECT Call, Mode, Datum, hrowID FROM %1 WHERE (Bandcode = ?1) AND (Call >= ?2) "
                                   "ORDER BY Bandcode, Call, Mode")
                        .arg(l.tabelle));
    Stmt portabel(l.db, QStringLiteral("SELECT Call, Mode, Datum, hrowID FROM %1 WHERE (Bandcode = ?1) AND "
                                       "(instr(Call, '/') > 1) AND (substr(Call, instr(Call, '/') + 1) >= ?2) AND "
                                       "(substr(Call, instr(Call, '/') + 1) < ?3) ORDER BY Bandcode, Call, Mode")
                            .arg(l.tabelle));
    Stmt dok(l.db, QStringLiteral("SELECT hrowID, DatumS, Rec FROM %1 WHERE (DOK1 = ?1) AND (DOK2 = '') ORDER BY "
                                  "DOK1,DOK2,hrowID")
                       .arg(l.tabelle));
    // The look-ups of one check read in one read transaction (the database's lock taken once).
    Stmt begin(l.db, QStringLiteral("BEGIN")), commit(l.db, QStringLiteral("COMMIT"));
    const BodenStmts stmts{band.st, portabel.st, dok.st, begin.st, commit.st};
    // One step before the loop, as the check makes one.
    bodenEinmal(l, stmts, kSchritte - 1);
    int i = 0, treffer = 0;
    for (auto _ : state) {
        treffer += bodenEinmal(l, stmts, i);
        i = (i + 1) % kSchritte;
    }
    state.counters["Treffer"] = double(treffer) / double(state.iterations());
}

// Floor of the save: the same full row (every column bound, the same indexes, the points in the record)
// inserted and committed once.
void BM_SaveFloor(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    Stmt ins(l.db, benchlog::insertSql(l.spalten, l.tabelle));
    Stmt begin(l.db, QStringLiteral("BEGIN IMMEDIATE"));
    Stmt commit(l.db, QStringLiteral("COMMIT"));
    int i = 0;
    for (auto _ : state) {
        TContLog q;
        q.setCALL(QStringLiteral("OE%1X").arg(i));
        q.setDatum(tag0() + 1);
        q.setZeit(i++ % 86400);
        q.setBandcode('a');
        q.setMode(QStringLiteral("SSB"));
        q.setlfdNummer(l.naechster + 500000 + i);
        q.setNrAufBand(l.naechster + 500000 + i);
        q.setDOK1(QStringLiteral("Z07"));
        q.setDXCC(QStringLiteral("DL"));
        q.setRSTs(QStringLiteral("59 %1").arg(i, 3, 10, QLatin1Char('0')));
        q.setRSTr(QStringLiteral("59 Z07"));
        q.setPkt(1);
        sqlite3_step(begin.st);
        sqlite3_reset(begin.st);
        benchlog::bindeZeile(ins.st, l.spalten, q);
        if (sqlite3_step(ins.st) != SQLITE_DONE) state.SkipWithError("insert failed");
        sqlite3_reset(ins.st);
        if (sqlite3_step(commit.st) != SQLITE_DONE) state.SkipWithError("commit failed");
        sqlite3_reset(commit.st);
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
        const std::string g = n;
        s.verhaeltnis(("BM_FullCheckNewCall / floor, " + g).c_str(), "BM_FullCheckNewCall/" + g, "BM_CheckFloor/" + g,
                      1.5);
        s.verhaeltnis(("BM_SaveWithScore / floor, " + g).c_str(), "BM_SaveWithScore/" + g, "BM_SaveFloor/" + g);
    }
    return 0;
}
