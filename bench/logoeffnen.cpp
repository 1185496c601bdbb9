// Large contest logs: opening a log of 1,000, 20,000 and 100,000 QSOs the way the contest log window does it
// (rules object, entry model with its counts and serial numbers, the QSO list's last page), headless; the full
// count of the log's multipliers; saving one QSO through the entry model; and a walk of the whole log in key 4
// order through the table object and through the storage layer. Beside each its floor in plain sqlite3: the
// list's last page (all a clean opening needs to show), the columns the full count reads by one statement and
// counted in a plain loop, the insert of the same full row (every column bound, the same indexes, the points in
// the record) committed once with the same sync setting, and the raw walk in the same order.
//
// The logs are written once per size into a temporary contest database through raw SQL (the row layout of the
// table object: every key column and the record image).
#include "benchlog.h"
#include "browse/BrowDataSet.h"
#include "contest/ContestDienste.h"
#include "logdb/ContestQSOTabelle.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using benchlog::Stmt;
using benchlog::tag0;

using benchlog::generierteQSO;
using benchlog::kBaender;

// What the window holds of an open log: the QSO table object, the rules object and the entry model.
struct Offen : benchlog::Offen
{
    explicit Offen(benchlog::Datenbank& l) : benchlog::Offen(l, QLatin1Char('e'), QStringLiteral("SSB")) {}
};

// The header's work mark as a clean close leaves it (cleared) or a killed session (set).
void setzeMarke(benchlog::Datenbank& d, bool offen)
{
    TContestKopf k = d.kopf->getRecKopf();
    EntryModel::arbeitsMarke(k, offen);
    d.kopf->setRec(k);
    d.kopf->Change();
}

// One contest database with a header of contest 'o' and a log of n QSOs, closed cleanly once: the header holds
// the log's summary, as after a session of the window.
struct Log : benchlog::Datenbank
{
    int n = 0;
    explicit Log(int anzahl) : n(anzahl)
    {
        benchlog::generierteBaender(rec);
        fuelle(n, generierteQSO);
        // The start of a log gives its header its extension, where the summary of contest 'o' lives.
        contestdienste::TestKopfZus(0, *kopf, *zus);
        Offen o(*this);
        o.m->logOeffnen();
        o.m->preeingabe();
        o.m->BerechneAlleMultiesUndAnzQSO();
        setzeMarke(*this, false);
    }
};

Log& log(int n)
{
    return benchlog::jeGroesse<Log>(n);
}

// The end of a session that wrote QSOs, as the window closes a log: the summary made again and stored, the work
// mark cleared. Without it the header's summary no longer holds the log's QSOs, and every later opening of the
// log counts it in full instead of taking the summary.
void schliesseSauber(Log& l)
{
    setzeMarke(l, true);
    Offen o(l);
    o.m->logOeffnen();
    o.m->preeingabe();
    o.m->BerechneAlleMultiesUndAnzQSO();
    setzeMarke(l, false);
}

// The rows of the list's first page that the window shows.
constexpr int kSeite = 30;

// Opening as the window does it: model, rules, counts and numbers of the first entry, and the QSO list as its
// data set opens it (the ordered row ids of the log in date and time order, then the rows of the screen at the
// end, where the list stands). The close between two openings (the mark cleared) is not timed.
void BM_Oeffnen(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    for (auto _ : state) {
        {
            Offen o(l);
            o.m->logOeffnen();
            o.m->preeingabe();
            TBrowDataSet liste(oSQLiteDriverListe->connection(eTreiberTabUserContest));
            if (!liste.Open(l.tabelle, QStringLiteral("Datum,Zeit"), QStringLiteral("Nummer"),
                            l.tabelle + QStringLiteral("_index0")))
                state.SkipWithError("list not opened");
            liste.Last();
            int zeilen = 0;
            for (int p = std::max(0, liste.RecordCount() - kSeite); p < liste.RecordCount(); ++p)
                zeilen += liste.zeile(p) != nullptr;
            benchmark::DoNotOptimize(zeilen);
            benchmark::DoNotOptimize(o.m->stand().arrMulties);
        }
        state.PauseTiming();
        setzeMarke(l, false);
        state.ResumeTiming();
    }
    state.counters["QSOs"] = double(l.n);
}

// The opening without the QSO list: model, rules, the header's work mark and summary, the first entry. The
// close between two openings (the mark cleared) is not timed.
void BM_OeffnenOhneListe(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    for (auto _ : state) {
        {
            Offen o(l);
            o.m->logOeffnen();
            o.m->preeingabe();
            benchmark::DoNotOptimize(o.m->stand().arrMulties);
        }
        state.PauseTiming();
        setzeMarke(l, false);
        state.ResumeTiming();
    }
    state.counters["QSOs"] = double(l.n);
}

// A band change after a clean opening: the count of the new band and its numbers, as the window makes it.
void BM_Bandwechsel(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    {
        Offen o(l);
        o.m->logOeffnen();
        o.m->preeingabe();
        size_t i = 0;
        for (auto _ : state) {
            o.m->WechsleBand(QLatin1Char(kBaender[++i % sizeof kBaender]));
            benchmark::DoNotOptimize(o.m->stand().wagMulti);
        }
    }
    setzeMarke(l, false);
    state.counters["QSOs"] = double(l.n);
}

// The opening after a killed session (the work mark set): the full count of the log and the summary made
// again before the first entry.
void BM_OeffnenNachAbbruch(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        setzeMarke(l, true);
        state.ResumeTiming();
        Offen o(l);
        o.m->logOeffnen();
        o.m->preeingabe();
        benchmark::DoNotOptimize(o.m->stand().arrMulties);
    }
    setzeMarke(l, false);
    state.counters["QSOs"] = double(l.n);
}

// Every counted multiplier kind on every band of the log, as the full count of the opening makes it: through
// the table walk (a statement per value), and over the log read once into memory (the reading included).
// The values go to a multiplier table of the caller.
void vollzaehlung(Log& l, Offen& o, TMultiesArray& multies)
{
    for (uint8_t k : {2, 4, 18, 5, 6, 10, 1, 22, 12, 15, 16, 19})
        for (char b : kBaender) {
            uint16_t q = 0;
            int16_t m1 = 0, m2 = 0, m3 = 0;
            benchmark::DoNotOptimize(o.regeln->_prim_Zaehle_Multi_auf_Band(k, uint8_t(b), q, m1, m2, m3, false, false,
                                                                           o.rec, multies, QString(), QString(),
                                                                           *l.kopf, *o.qso, nullptr));
        }
}

void BM_VollzaehlungTabelle(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    Offen o(l);
    TMultiesArray multies;
    for (auto _ : state)
        vollzaehlung(l, o, multies);
}

// One full count over the log read into memory, its own function for a profiler
// (valgrind --tool=callgrind --toggle-collect='*zaehleEinmal*').
[[gnu::noinline]] void zaehleEinmal(Log& l, Offen& o, TMultiesArray& multies)
{
    const TContLogAlle::ZaehlAbbild abbild(*o.regeln);
    vollzaehlung(l, o, multies);
}

void BM_VollzaehlungSpeicher(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    Offen o(l);
    TMultiesArray multies;
    for (auto _ : state)
        zaehleEinmal(l, o, multies);
}

// The results of the full count (the multipliers of every counted kind on every band, in the order vollzaehlung
// asks them).
std::vector<int> zaehlung(Log& l, Offen& o)
{
    std::vector<int> r;
    TMultiesArray multies;
    const TContLogAlle::ZaehlAbbild abbild(*o.regeln);
    for (uint8_t k : {2, 4, 18, 5, 6, 10, 1, 22, 12, 15, 16, 19})
        for (char b : kBaender) {
            uint16_t q = 0;
            int16_t m1 = 0, m2 = 0, m3 = 0;
            r.push_back(o.regeln->_prim_Zaehle_Multi_auf_Band(k, uint8_t(b), q, m1, m2, m3, false, false, o.rec,
                                                              multies, QString(), QString(), *l.kopf, *o.qso, nullptr));
        }
    return r;
}

// One step of the floor of the full count (its own function for a profiler, as zaehleEinmal): the answers of
// every kind and band in ist.
[[gnu::noinline]] void bodenZaehlung(Log& l, const TContestKopf& kopf, sqlite3_stmt* st, std::vector<int>& ist)
{
    const uint8_t arten[] = {2, 4, 18, 5, 6, 10, 1, 22, 12, 15, 16, 19};
    const auto [dokMultis, distrikte] = benchlog::dokBoden(st, l.rec, kopf);
    ist.clear();
    for (uint8_t k : arten)
        for (size_t b = 0; b < sizeof kBaender; ++b)
            ist.push_back(k == 4 ? dokMultis : k == 18 ? distrikte : 0);
}

// Floor of the full count of contest 'o' (DOK and district multipliers over the whole contest, not per band): the
// columns the count reads (number, date text, record image) by one prepared statement, the DOK of every QSO not
// moved from another band gathered in a plain loop, each distinct DOK judged once by the contest's rules, and
// the answer of every kind and band the count is asked. Checked equal to the count's own results.
void BM_VollzaehlungFloor(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    Offen o(l);
    const std::vector<int> soll = zaehlung(l, o);
    const TContestKopf kopf = l.kopf->getRecKopf();
    Stmt s(l.db, QStringLiteral("SELECT hrowID, DatumS, Rec FROM %1 ORDER BY hrowID").arg(l.tabelle));
    std::vector<int> ist;
    for (auto _ : state) {
        bodenZaehlung(l, kopf, s.st, ist);
        benchmark::DoNotOptimize(ist.data());
    }
    if (ist != soll) state.SkipWithError("the floor counts otherwise than the full count");
}

// Floor of the opening: a clean opening needs only the rows the window shows, the list's last page in date and
// time order (every column read).
void BM_OeffnenFloor(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    for (auto _ : state) {
        Stmt seite(l.db, QStringLiteral("SELECT * FROM %1 INDEXED BY %1_index0 ORDER BY Datum DESC,Zeit DESC,hrowID "
                                        "DESC LIMIT %2")
                             .arg(l.tabelle)
                             .arg(kSeite));
        int n = 0, zeilen = 0;
        const int spalten = sqlite3_column_count(seite.st);
        while (sqlite3_step(seite.st) == SQLITE_ROW) {
            for (int c = 0; c < spalten; ++c)
                n += sqlite3_column_bytes(seite.st, c);
            ++zeilen;
        }
        if (zeilen != std::min(kSeite, l.n)) state.SkipWithError("page incomplete");
        benchmark::DoNotOptimize(n);
    }
}

// Saving one QSO through the entry model (numbers, add, points, counts, next entry), committed.
void BM_Speichern(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    {
        Offen o(l);
        o.m->preeingabe();
        int i = 0;
        for (auto _ : state) {
            o.m->setzeFeld(EntryFeld::eCall, QStringLiteral("OE%1X").arg(i++));
            o.m->setzeFeld(EntryFeld::eRSTr2, QStringLiteral("Z07"));
            if (!o.m->speichern()) state.SkipWithError("not saved");
        }
    }
    schliesseSauber(l);
}

// Floor of the save: the same full row inserted and committed once.
void BM_SpeichernFloor(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    Stmt ins(l.db, benchlog::insertSql(l.spalten, l.tabelle));
    Stmt begin(l.db, QStringLiteral("BEGIN IMMEDIATE"));
    Stmt commit(l.db, QStringLiteral("COMMIT"));
    int i = 0;
    for (auto _ : state) {
        TContLog q = generierteQSO(l.n + 500000 + i);
        q.setCALL(QStringLiteral("OE%1Y").arg(i++));
        sqlite3_step(begin.st);
        sqlite3_reset(begin.st);
        benchlog::bindeZeile(ins.st, l.spalten, q);
        sqlite3_step(ins.st);
        sqlite3_reset(ins.st);
        sqlite3_step(commit.st);
        sqlite3_reset(commit.st);
    }
    schliesseSauber(l);
}

// The walk of the whole log in key 4 order (record number) through the table object, each QSO decoded.
void BM_WalkKey4(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    TdbContest t(enumContest::eContestQSO, l.nr);
    for (auto _ : state) {
        int64_t summe = 0;
        for (bool ok = t.Erste(4, eDBLimitCache, QString()); ok; ok = t.Naechste(false, true))
            summe += t.neuRecContestQSO.Zeit();
        benchmark::DoNotOptimize(summe);
    }
}

// The same walk through the storage layer's QSO table (record images in number order).
void BM_WalkTabelle(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    for (auto _ : state) {
        ContestQSOTabelle tab(l.nr);
        int64_t summe = 0;
        tab.alle([&](TContLog& q) {
            summe += q.Zeit();
            return true;
        });
        benchmark::DoNotOptimize(summe);
    }
}

// Floor of the walks: every row in number order, every column read, the time taken from the image.
void BM_WalkFloor(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    for (auto _ : state) {
        Stmt s(l.db, QStringLiteral("SELECT * FROM %1 ORDER BY hrowID").arg(l.tabelle));
        int64_t summe = 0;
        const int n = sqlite3_column_count(s.st);
        while (sqlite3_step(s.st) == SQLITE_ROW) {
            for (int c = 0; c < n - 1; ++c)
                summe += sqlite3_column_bytes(s.st, c);
            TContLog q(QByteArray(static_cast<const char*>(sqlite3_column_blob(s.st, n - 1)),
                                  sqlite3_column_bytes(s.st, n - 1)));
            summe += q.Zeit();
        }
        benchmark::DoNotOptimize(summe);
    }
}

} // namespace

BENCHMARK(BM_Oeffnen)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_OeffnenOhneListe)
    ->Arg(1000)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_Bandwechsel)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_OeffnenNachAbbruch)
    ->Arg(1000)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_VollzaehlungTabelle)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VollzaehlungSpeicher)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VollzaehlungFloor)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OeffnenFloor)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Speichern)->Arg(20000)->Arg(100000)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpeichernFloor)->Arg(20000)->Arg(100000)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkKey4)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkTabelle)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkFloor)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchlog::Sammler s;
    if (!benchlog::laufe(argc, argv, s)) return 1;
    std::printf("\nCPU time ratios (medians where repeated)\n");
    for (const char* b : {"BM_Oeffnen", "BM_OeffnenOhneListe"}) {
        const std::string n = b;
        s.verhaeltnis((n + " 100k / 1k").c_str(), n + "/100000", n + "/1000", 3);
        s.verhaeltnis((n + " 20k / 1k").c_str(), n + "/20000", n + "/1000", 3);
        for (const char* g : {"1000", "20000", "100000"})
            s.verhaeltnis((n + " / floor, " + g).c_str(), n + "/" + g, std::string("BM_OeffnenFloor/") + g);
    }
    const auto o = s.ms.find("BM_Oeffnen/100000");
    if (o != s.ms.end()) std::printf("%-40s %10.3f ms  (goal: under 300 ms)\n", "BM_Oeffnen 100k", o->second);
    for (const char* g : {"20000", "100000"})
        s.verhaeltnis((std::string("BM_VollzaehlungSpeicher / floor, ") + g).c_str(),
                      std::string("BM_VollzaehlungSpeicher/") + g, std::string("BM_VollzaehlungFloor/") + g);
    s.verhaeltnis("BM_VollzaehlungTabelle / floor, 20000", "BM_VollzaehlungTabelle/20000",
                  "BM_VollzaehlungFloor/20000");
    s.verhaeltnis("BM_Bandwechsel 100k / 1k", "BM_Bandwechsel/100000", "BM_Bandwechsel/1000", 3);
    s.verhaeltnis("BM_WalkKey4 / BM_WalkFloor, 20k", "BM_WalkKey4/20000", "BM_WalkFloor/20000", 2);
    return 0;
}
