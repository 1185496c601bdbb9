// The duplicate checks of the contest rules on a log of 20,000 QSOs, one call checked per iteration (half of
// the calls worked before, some in portable form): band/mode, band (walk over the base call), day, mode group,
// special (contest 'o') and whole log. Beside each, the same query through plain sqlite3 as the floor.
#include "contest/ContLogAlle.h"
#include "core/Messages.h"
#include "logdb/DatContest.h"
#include "refdata/Prefixe.h"
#include "refdata/ToBaender.h"
#include "storage/SqliteConnections.h"
#include "support/MessagesRecorder.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

namespace {

constexpr int kQsos = 20000;
// Each of the 5,000 calls has four QSOs, one on each band and two on each day, all in the mode of
// the call's parity.
constexpr int kCalls = 5000;
const char kBaender[] = {'e', 'f', 'g', 'h'};
const char* const kModes[] = {"CW", "SSB"};

int32_t tag0()
{
    return int32_t(QDate(2024, 6, 1).toJulianDay() - QDate(1600, 1, 1).toJulianDay());
}
QString call(int i)
{
    // Calls whose number mod 7 is 3 carry /P, so DL0010ABC is stored only as DL0010ABC/P.
    return QStringLiteral("DL%1ABC").arg(i, 4, 10, QLatin1Char('0')) + (i % 7 == 3 ? QStringLiteral("/P") : QString());
}
// The calls checked: every second one was worked.
QString gepruefterCall(int i)
{
    // Uses (2i) mod 10,000, always an even number: i below 2,500 gives worked calls DL0000ABC to
    // DL4998ABC, and i from 2,500 to 4,999 gives DL5000ABC to DL9998ABC, never worked. No /P is
    // added, so i = 5 asks DL0010ABC, whose QSOs are stored with /P.
    return QStringLiteral("DL%1ABC").arg((i * 2) % (2 * kCalls), 4, 10, QLatin1Char('0'));
}

struct Umgebung
{
    QTemporaryDir dir;
    std::unique_ptr<ToSQLiteDriverListe> liste;
    std::unique_ptr<TdbContest> fenster;
    std::unique_ptr<TContLogAlle> regeln;
    sqlite3* db = nullptr;
    ToPrefix prefix;
    // The global band pointer is set to this object in the constructor.
    ToBaender baender;
    // Answers every question with its default and keeps the operator out of the measurement.
    ToMessagesRecorder still;

    Umgebung()
    {
        oPrefix = &prefix;
        oBaender = &baender;
        liste = std::make_unique<ToSQLiteDriverListe>();
        oSQLiteDriverListe = liste.get();
        SqlConnectionPtr c;
        liste->InitConnection(eTreiberTabUserContest, dir.path() + QStringLiteral("/x"), c);
        db = c->handle();
        oDatContest = new ToDatContest();
        // A local table object used only for loading; the checks use fenster, opened on the same
        // log number afterwards.
        TdbContest log(enumContest::eContestQSO, 1);
        log.StartCache(true);
        for (int i = 0; i < kQsos; ++i) {
            log.Clear();
            TContLog& q = log.neuRecContestQSO;
            q.setCALL(call(i % kCalls));
            q.setDatum(tag0() + (i / kCalls) % 2);
            q.setZeit((i * 7) % 86400);
            q.setBandcode(uint8_t(kBaender[(i / kCalls) % 4]));
            q.setMode(QString::fromLatin1(kModes[i % 2]));
            log.Add(eDBAddFast);
        }
        log.EndCache(true);
        fenster = std::make_unique<TdbContest>(enumContest::eContestQSO, 1);
        regeln = std::make_unique<TContLogAlle>(1);
        // An empty callable, so beeps during the checks do nothing.
        regeln->beep = [] {};
    }
};

Umgebung& umgebung()
{
    static Umgebung u;
    return u;
}

// Only Callbegrenzung is set; all other fields keep their defaults.
TContestRec regel(enumCallBegrenzung r)
{
    TContestRec c;
    c.Callbegrenzung = r;
    return c;
}

struct Stmt
{
    sqlite3_stmt* st = nullptr;
    Stmt(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &st, nullptr); }
    ~Stmt() { sqlite3_finalize(st); }
    // SQLITE_TRANSIENT lets callers pass temporaries, such as toUtf8() results or a const char*
    // turned into a QByteArray, which die right after the call.
    void text(int i, const QByteArray& b) { sqlite3_bind_text(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT); }
};

// Reads every column of a row, as the table object does.
void zeileLesen(sqlite3_stmt* st)
{
    for (int c = 0; c < sqlite3_column_count(st); ++c)
        benchmark::DoNotOptimize(sqlite3_column_bytes(st, c));
}

// One found row (or none) of a prepared statement.
bool ersteZeile(sqlite3_stmt* st)
{
    // Takes one step and resets, so the statement can be rebound for the next iteration.
    const bool ok = sqlite3_step(st) == SQLITE_ROW;
    if (ok) zeileLesen(st);
    sqlite3_reset(st);
    return ok;
}

// The rows of a band from a call on while they begin with the base call (the walk of the band check).
bool bandWalk(sqlite3_stmt* st, const QByteArray& basis)
{
    bool treffer = false;
    while (sqlite3_step(st) == SQLITE_ROW) {
        zeileLesen(st);
        // Column 2 is read as the call.
        const char* c = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        // Comparing only the base call's length makes DL0010ABC/P match DL0010ABC. Rows come in
        // Call order from the base call on, so the first row that does not start with it ends the
        // walk.
        if (!c || strncmp(c, basis.constData(), size_t(basis.size())) != 0) break;
        treffer = true;
    }
    sqlite3_reset(st);
    return treffer;
}

// At most 50 rows of one band, starting at the first call not below the bound one.
const char* kBandWalkSql = "SELECT * FROM PVLK0001 INDEXED BY PVLK0001_index8 WHERE (Bandcode = ?1) AND (Call >= ?2) "
                           "ORDER BY Bandcode,Call,Mode LIMIT 50";

void BM_BandMode(benchmark::State& state)
{
    Umgebung& u = umgebung();
    const TContestRec r = regel(enumCallBegrenzung::CallBandModeHinweis);
    int i = 0, treffer = 0;
    for (auto _ : state) {
        // Worked calls are numbered evenly and so stored in CW; only even i asks CW, and calls
        // stored with /P differ from the asked call. i = 2 (DL0004ABC, 'g', CW) matches QSO
        // 10,004, while i = 1 asks SSB for a CW call.
        treffer += u.regeln->_prim_Check_CallBandMode_nvorhanden(gepruefterCall(i), uint8_t(kBaender[i % 4]),
                                                                 kModes[i % 2], r, *u.fenster) != 0;
        ++i;
    }
    state.counters["treffer"] = double(treffer) / double(i);
}
BENCHMARK(BM_BandMode);

void BM_BandMode_Floor(benchmark::State& state)
{
    Umgebung& u = umgebung();
    Stmt s(u.db, "SELECT * FROM PVLK0001 INDEXED BY PVLK0001_index8 WHERE (Bandcode = ?1) AND (Call = ?2) AND (Mode = "
                 "?3) LIMIT 1");
    int i = 0;
    for (auto _ : state) {
        // A one-char band bound as text.
        s.text(1, QByteArray(1, kBaender[i % 4]));
        s.text(2, gepruefterCall(i).toUtf8());
        s.text(3, kModes[i % 2]);
        benchmark::DoNotOptimize(ersteZeile(s.st));
        ++i;
    }
}
BENCHMARK(BM_BandMode_Floor);

void BM_Band(benchmark::State& state)
{
    Umgebung& u = umgebung();
    const TContestRec r = regel(enumCallBegrenzung::CallBandKeineMeldung);
    int i = 0, treffer = 0;
    // Reused by every check call.
    QString m;
    for (auto _ : state) {
        // Every worked call has a QSO on each band, and the check walks over the base call, so /P
        // forms count too.
        treffer += u.regeln->_prim_Check_CallBand_nvorhanden(gepruefterCall(i), uint8_t(kBaender[i % 4]), r, *u.fenster,
                                                             'A', m) != 0;
        ++i;
    }
    state.counters["treffer"] = double(treffer) / double(i);
}
BENCHMARK(BM_Band);

void BM_Band_Floor(benchmark::State& state)
{
    Umgebung& u = umgebung();
    Stmt s(u.db, kBandWalkSql);
    int i = 0;
    for (auto _ : state) {
        const QByteArray c = gepruefterCall(i).toUtf8();
        s.text(1, QByteArray(1, kBaender[i % 4]));
        s.text(2, c);
        // Returns true when at least one row on the band starts with the checked call.
        benchmark::DoNotOptimize(bandWalk(s.st, c));
        ++i;
    }
}
BENCHMARK(BM_Band_Floor);

void BM_Special(benchmark::State& state)
{
    Umgebung& u = umgebung();
    const TContestRec r = regel(enumCallBegrenzung::CallSpecial);
    int i = 0, treffer = 0;
    for (auto _ : state) {
        // Counts iterations where the check returns false; day tag0+1 holds two QSOs of each
        // worked call.
        treffer += !u.regeln->_prim_Check_CallSpecial_Tavrel_nvorhanden(gepruefterCall(i), uint8_t(kBaender[i % 4]),
                                                                        tag0() + 1, r, *u.fenster, 'o');
        ++i;
    }
    state.counters["treffer"] = double(treffer) / double(i);
}
BENCHMARK(BM_Special);

void BM_Tag(benchmark::State& state)
{
    Umgebung& u = umgebung();
    const TContestRec r = regel(enumCallBegrenzung::CallTagHinweis);
    int i = 0, treffer = 0;
    for (auto _ : state) {
        treffer +=
            u.regeln->_prim_Check_CallTag_nvorhanden(gepruefterCall(i), tag0() + (i & 1), r, *u.fenster, 'A') != 0;
        ++i;
    }
    state.counters["treffer"] = double(treffer) / double(i);
}
BENCHMARK(BM_Tag);

void BM_Tag_Floor(benchmark::State& state)
{
    Umgebung& u = umgebung();
    Stmt s(u.db, "SELECT * FROM PVLK0001 INDEXED BY PVLK0001_index1 WHERE (Call = ?1) AND (Datum = ?2) LIMIT 1");
    int i = 0;
    for (auto _ : state) {
        s.text(1, gepruefterCall(i).toUtf8());
        sqlite3_bind_int(s.st, 2, tag0() + (i & 1));
        benchmark::DoNotOptimize(ersteZeile(s.st));
        ++i;
    }
}
BENCHMARK(BM_Tag_Floor);

void BM_ModeGruppe(benchmark::State& state)
{
    Umgebung& u = umgebung();
    const TContestRec r = regel(enumCallBegrenzung::CallModeCWSSBDigi);
    int i = 0, treffer = 0;
    for (auto _ : state) {
        // The mode is always RTTY, which no seeded QSO uses; a hit is counted when the check
        // returns false.
        treffer += !u.regeln->_prim_Check_CallModeCWSSBDigi_nvorhanden(gepruefterCall(i), QStringLiteral("RTTY"), r,
                                                                       *u.fenster);
        ++i;
    }
    state.counters["treffer"] = double(treffer) / double(i);
}
BENCHMARK(BM_ModeGruppe);

void BM_ModeGruppe_Floor(benchmark::State& state)
{
    Umgebung& u = umgebung();
    Stmt s(u.db,
           "SELECT * FROM PVLK0001 INDEXED BY PVLK0001_index1 WHERE (Call = ?1) ORDER BY Call,Datum,Zeit LIMIT 50");
    int i = 0;
    for (auto _ : state) {
        s.text(1, gepruefterCall(i).toUtf8());
        // Every row is read, not just the first, before the reset.
        while (sqlite3_step(s.st) == SQLITE_ROW)
            zeileLesen(s.st);
        sqlite3_reset(s.st);
        ++i;
    }
}
BENCHMARK(BM_ModeGruppe_Floor);

void BM_Log(benchmark::State& state)
{
    Umgebung& u = umgebung();
    const TContestRec r = regel(enumCallBegrenzung::CallNichtDoppeltNurMeldung);
    int i = 0, treffer = 0;
    for (auto _ : state) {
        // A hit is counted when the check returns non-zero; exact matches miss calls stored only
        // with /P.
        treffer += u.regeln->_prim_Check_CallDoppelt_nvorhanden(gepruefterCall(i), r, *u.fenster) != 0;
        ++i;
    }
    state.counters["treffer"] = double(treffer) / double(i);
}
BENCHMARK(BM_Log);

void BM_Log_Floor(benchmark::State& state)
{
    Umgebung& u = umgebung();
    // Forces index5 and stops at the first row of the exact call.
    Stmt s(u.db, "SELECT * FROM PVLK0001 INDEXED BY PVLK0001_index5 WHERE (Call = ?1) LIMIT 1");
    int i = 0;
    for (auto _ : state) {
        s.text(1, gepruefterCall(i).toUtf8());
        benchmark::DoNotOptimize(ersteZeile(s.st));
        ++i;
    }
}
BENCHMARK(BM_Log_Floor);

} // namespace

BENCHMARK_MAIN();
