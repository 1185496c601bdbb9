// The points and counting of a contest log of 20,000 QSOs: the points of one QSO, one multiplier count of a band
// (jumping from value to value, and walking every QSO), and the full recount of all points. Beside the count
// and the recount, the same work through plain sqlite3 as the floor.
#include "contest/ContLogAlle.h"
#include "logdb/DatContest.h"
#include "refdata/Prefixe.h"
#include "storage/SqliteConnections.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

namespace {

constexpr int kQsos = 20000;
// Picked by i%4, so each band gets 5,000 QSOs.
const char kBaender[] = {'b', 'e', 'g', 'i'};
// Picked by (i/4)%15. Within one band, i = 4k+b uses kDxcc[k%15] for k from 0 to 4,999, so every
// band holds all 15 entries; i = 5 gives band 'e' and OK.
const char* const kDxcc[] = {"DL", "OK", "OE", "F", "G", "I", "9A", "S5", "HB9", "LA", "SM", "OH", "SP", "HA", "YO"};

struct Umgebung
{
    // Declared first, so it is destroyed after the table objects that use the database inside it.
    QTemporaryDir dir;
    std::unique_ptr<ToSQLiteDriverListe> liste;
    std::unique_ptr<TdbContest> kopf, log;
    std::unique_ptr<TContLogAlle> regeln;
    sqlite3* db = nullptr;
    ToPrefix prefix;
    TContestRec rec;

    Umgebung()
    {
        // The global prefix pointer is set to the owned object before any rules or points code
        // runs.
        oPrefix = &prefix;
        liste = std::make_unique<ToSQLiteDriverListe>();
        oSQLiteDriverListe = liste.get();
        SqlConnectionPtr c;
        liste->InitConnection(eTreiberTabUserContest, dir.path() + QStringLiteral("/x"), c);
        db = c->handle();
        oDatContest = new ToDatContest();
        kopf = std::make_unique<TdbContest>(enumContest::eContestKopf, 0);
        kopf->Clear();
        // The header gets typ 'N', the same letter later passed to the recount.
        kopf->neuRecContestKopf.settyp('N');
        kopf->Add();
        // The number is read after Add. It names the QSO log and the rules object, so both must be
        // made after the header is stored.
        const int nr = kopf->neuRecContestKopf.Nummer();
        log = std::make_unique<TdbContest>(enumContest::eContestQSO, nr);
        log->StartCache(true);
        for (int i = 0; i < kQsos; ++i) {
            log->Clear();
            TContLog& q = log->neuRecContestQSO;
            // Calls are unique per QSO; every third one (i%3 == 0, e.g. LA0X/P) carries /P.
            q.setCALL(QStringLiteral("LA%1X").arg(i) + (i % 3 == 0 ? QStringLiteral("/P") : QString()));
            q.setDatum(int32_t(QDate(2024, 6, 1).toJulianDay() - QDate(1600, 1, 1).toJulianDay()));
            q.setBandcode(uint8_t(kBaender[i % 4]));
            q.setDXCC(QString::fromLatin1(kDxcc[(i / 4) % 15]));
            q.setMode(QStringLiteral("SSB"));
            // Pkt alternates 0 and 1 over the QSOs.
            q.setPkt(uint16_t(i % 2));
            log->Add(eDBAddFast);
        }
        log->EndCache(true);
        regeln = std::make_unique<TContLogAlle>(nr);
        regeln->mitFortschritt = false;
        // The rule record shared by all benchmarks gets its MultiSet here and is not changed
        // afterwards.
        rec.MultiSet = byteSet({2, 3});
    }
};

Umgebung& umgebung()
{
    // Built before the first timed loop and shared by every benchmark, so the data written by the
    // recount stays for the benchmarks that follow.
    static Umgebung u;
    return u;
}

void BM_PunkteEinesQSO(benchmark::State& state)
{
    Umgebung& u = umgebung();
    // Copied once outside the loop, so only BerechnePunkte is timed.
    const TContestKopf k = u.kopf->getRecKopf();
    TContLog q;
    q.setCALL(QStringLiteral("LA1ABC/P"));
    q.setBandcode('e');
    PunkteUmgebung pu;
    int summe = 0;
    for (auto _ : state)
        summe += BerechnePunkte(u.rec, k, q, pu);
    benchmark::DoNotOptimize(summe);
}
BENCHMARK(BM_PunkteEinesQSO);

void zaehle(benchmark::State& state, bool mitZaehlen)
{
    Umgebung& u = umgebung();
    // Reused over all iterations rather than rebuilt each time.
    TMultiesArray multies;
    int ergebnis = 0, i = 0;
    for (auto _ : state) {
        uint16_t qso = 0;
        // Outputs of the count, reset to zero before every call.
        int16_t m1 = 0, m2 = 0, m3 = 0;
        // The band cycles through the four bands. ergebnis keeps the last iteration's result,
        // which is reported as multis.
        ergebnis = u.regeln->_prim_Zaehle_Multi_auf_Band(2, uint8_t(kBaender[i++ % 4]), qso, m1, m2, m3, mitZaehlen,
                                                         false, u.rec, multies, QString(), QString(), *u.kopf,
                                                         u.regeln->dbcontestLog(), nullptr);
    }
    state.counters["multis"] = ergebnis;
}
void BM_MultiBandSprung(benchmark::State& state)
{
    zaehle(state, false);
}
void BM_MultiBandGang(benchmark::State& state)
{
    zaehle(state, true);
}
BENCHMARK(BM_MultiBandSprung)->Unit(benchmark::kMicrosecond);
// The walking count is timed in milliseconds because it goes over a band's QSOs rather than
// jumping between values.
BENCHMARK(BM_MultiBandGang)->Unit(benchmark::kMillisecond);

void BM_MultiBand_Floor(benchmark::State& state)
{
    Umgebung& u = umgebung();
    sqlite3_stmt* st = nullptr;
    // The table name comes from the log number, so the query reads the same table the log wrote.
    const QByteArray sql = QStringLiteral("SELECT count(DISTINCT DXCC) FROM %1 WHERE Bandcode = ?1")
                               .arg(contestdb::tabellenName(enumContest::eContestQSO, u.log->GetLogNummer()))
                               .toUtf8();
    sqlite3_prepare_v2(u.db, sql.constData(), -1, &st, nullptr);
    int i = 0, n = 0;
    for (auto _ : state) {
        // Binds one char from the static array, so SQLITE_STATIC is enough. With the seeded data
        // every band gives 15 distinct DXCC values.
        sqlite3_bind_text(st, 1, &kBaender[i++ % 4], 1, SQLITE_STATIC);
        if (sqlite3_step(st) == SQLITE_ROW) n = sqlite3_column_int(st, 0);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    state.counters["multis"] = n;
}
BENCHMARK(BM_MultiBand_Floor)->Unit(benchmark::kMicrosecond);

// The full recount; every run rewrites half of the QSOs (their points alternate between two values).
void BM_Neuberechnung(benchmark::State& state)
{
    Umgebung& u = umgebung();
    int lauf = 0;
    for (auto _ : state) {
        // Alternates 0, 1, 0, and so on between runs, so the points handed back differ from the
        // previous run and the affected QSOs are written each time.
        const int wert = lauf++ % 2;
        uint8_t band = 0;
        // Zeroed for every run so totals do not add up across runs.
        TArrLongint255 p{}, q{};
        int wagqso = 0, wagqsoband = 0;
        u.regeln->_prim_Zaehle_und_Punkte_alle(
            band, u.rec, 'N', p, q, wagqso, wagqsoband, *u.log, *u.kopf,
            [&](const TContestRec&, TdbContest&, TdbContest& qsos, TdbPrefix*, TdbPrefix*, TdbPrefix*) {
                // Parsed as (lfdNummer() == 0 && Nummer() odd) ? wert : 0. Odd-numbered QSOs get
                // wert and all others get 0.
                return qsos.neuRecContestQSO.lfdNummer() == 0 && qsos.neuRecContestQSO.Nummer() % 2 ? wert : 0;
            });
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_Neuberechnung)->Unit(benchmark::kMillisecond);

// The floor: every row read (with its record image), the changed half written back, in one transaction.
void BM_Neuberechnung_Floor(benchmark::State& state)
{
    Umgebung& u = umgebung();
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, u.log->GetLogNummer());
    sqlite3_stmt *lesen = nullptr, *schreiben = nullptr;
    sqlite3_prepare_v2(u.db, QStringLiteral("SELECT * FROM %1 ORDER BY hrowID").arg(tab).toUtf8().constData(), -1,
                       &lesen, nullptr);
    sqlite3_prepare_v2(u.db, QStringLiteral("UPDATE %1 SET Rec = ?1 WHERE hrowID = ?2").arg(tab).toUtf8().constData(),
                       -1, &schreiben, nullptr);
    int lauf = 0;
    for (auto _ : state) {
        const int wert = lauf++ % 2;
        // All updates of one run are committed together.
        sqlite3_exec(u.db, "BEGIN", nullptr, nullptr, nullptr);
        // Taken from the prepared statement before stepping; the last column is read as the record
        // image.
        const int spalten = sqlite3_column_count(lesen);
        while (sqlite3_step(lesen) == SQLITE_ROW) {
            for (int c = 0; c < spalten; ++c)
                benchmark::DoNotOptimize(sqlite3_column_bytes(lesen, c));
            // Column 0 is read as the row id used in the update.
            const qint64 id = sqlite3_column_int64(lesen, 0);
            // Copied, since the blob pointer is only valid until the next step and the byte is
            // changed before the write-back.
            QByteArray rec(static_cast<const char*>(sqlite3_column_blob(lesen, spalten - 1)),
                           sqlite3_column_bytes(lesen, spalten - 1));
            // Only odd row ids are written, every run whatever the byte held; rows whose image is
            // too short are skipped.
            if (id % 2 && rec.size() > 138) {
                rec[137] = char(wert);
                sqlite3_bind_blob(schreiben, 1, rec.constData(), int(rec.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int64(schreiben, 2, id);
                sqlite3_step(schreiben);
                sqlite3_reset(schreiben);
            }
        }
        // Rewinds the reader for the next run.
        sqlite3_reset(lesen);
        sqlite3_exec(u.db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(lesen);
    sqlite3_finalize(schreiben);
}
BENCHMARK(BM_Neuberechnung_Floor)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
