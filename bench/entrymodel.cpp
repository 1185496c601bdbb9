// The keystroke path of the contest log window at 20,000 and 100,000 QSOs in the log: one typing tick of the
// call, the full check of a new call when the call edit is left (duplicate rules, multipliers, prefix), and a
// save with its score update. Beside them the raw sqlite3 floor of their queries: the duplicate look-up of a
// call and the insert of one QSO with its commit.
#include "contestlog/EntryModel.h"
#include "contest/ContestFkt.h"
#include "logdb/DatContest.h"
#include "logdb/dbContest.h"
#include "storage/SqliteConnections.h"
#include "storage/StorageHooks.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <sqlite3.h>

namespace {

int32_t tag0()
{
    return int32_t(QDate(2024, 6, 1).toJulianDay() - QDate(1600, 1, 1).toJulianDay());
}
QString call(int i)
{
    return QStringLiteral("DL%1AB").arg(i, 6, 10, QLatin1Char('0'));
}

// One contest database with a header of contest 'o' and a log of n QSOs.
struct Log
{
    QTemporaryDir dir;
    std::unique_ptr<ToSQLiteDriverListe> liste;
    std::unique_ptr<TdbContest> kopf, zus, qso;
    std::unique_ptr<TContLogAlle> regeln;
    std::unique_ptr<EntryModel> m;
    TContestRec rec;
    sqlite3* db = nullptr;
    QString tabelle;
    int n = 0, naechster = 0;

    explicit Log(int anzahl) : n(anzahl), naechster(anzahl)
    {
        liste = std::make_unique<ToSQLiteDriverListe>();
        oSQLiteDriverListe = liste.get();
        SqlConnectionPtr c;
        liste->InitConnection(eTreiberTabUserContest, dir.path() + QStringLiteral("/x"), c);
        db = c->handle();
        if (!oDatContest) oDatContest = new ToDatContest();
        kopf = std::make_unique<TdbContest>(enumContest::eContestKopf, 0);
        zus = std::make_unique<TdbContest>(enumContest::eContestKopfZus, 0);
        kopf->Clear();
        kopf->neuRecContestKopf.settyp('o');
        kopf->Add();
        const int nr = kopf->neuRecContestKopf.Nummer();
        qso = std::make_unique<TdbContest>(enumContest::eContestQSO, nr);
        qso->StartCache(true);
        for (int i = 0; i < n; ++i) {
            qso->Clear();
            TContLog& q = qso->neuRecContestQSO;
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
            qso->Add(eDBAddFast);
        }
        qso->EndCache(true);
        tabelle = contestdb::tabellenName(enumContest::eContestQSO, nr);

        TContestFkt fkt;
        fkt.umgebung = [] { return ContestUmgebung{}; };
        fkt.setzeSprache = [](uint8_t) {};
        fkt.InitContestRec(rec, kopf.get(), QChar(u'o'), false, 1);
        regeln = std::make_unique<TContLogAlle>(nr);
        regeln->mitFortschritt = false;
        regeln->beep = [] {};
        regeln->eigLoc = [] { return QStringLiteral("JO31AA"); };
        regeln->callNachschlagen = [](enumCall, const QString&, TContLogAlle::CallDaten&) { return false; };
        regeln->prefixNachschlagen = [](const QString& c, int, TContLogAlle::PrefixWerte& w) {
            w.dxcc = w.wae = QStringLiteral("DL");
            w.cont = QStringLiteral("EU");
            w.wpx = c.left(3);
            return true;
        };
        EntryModel::Umgebung u;
        u.rec = &rec;
        u.kopf = kopf.get();
        u.kopfZus = zus.get();
        u.qso = qso.get();
        u.regeln = regeln.get();
        u.punkte = punkteFunktion(QStringLiteral("JO31AA"),
                                  std::make_shared<const FesteStationen>(FesteStationen::ausZeilen({})));
        u.uhrUTC = [] { return QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC); };
        u.leseNaechsteLfdNr = [] { return 0; };
        u.schreibeNaechsteLfdNr = [](int) {};
        m = std::make_unique<EntryModel>(u);
        m->aktBand = QLatin1Char('a');
        m->aktMode = QStringLiteral("SSB");
        m->zeitauto = true;
        m->sichtbar = {QStringLiteral("eRSTr2")};
        m->preeingabe();
    }
};

Log& log(int n)
{
    static std::map<int, std::unique_ptr<Log>> logs;
    auto& l = logs[n];
    if (!l) l = std::make_unique<Log>(n);
    oSQLiteDriverListe = l->liste.get();
    return *l;
}

void BM_CallTick(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        l.m->f.eCall = call(l.n + 1000000 + (i++ % 1000)).left(5 + i % 3);
        l.m->CallChangePrim();
    }
    l.m->btnCleara1Click();
}

void BM_FullCheckNewCall(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        l.m->f.eCall = call(l.n + 2000000 + i++);
        l.m->f.eRSTr[2] = QStringLiteral("Z%1").arg(i % 100, 2, 10, QLatin1Char('0'));
        l.m->eCallExit(false);
    }
    l.m->btnCleara1Click();
}

void BM_SaveWithScore(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    for (auto _ : state) {
        l.m->f.eCall = call(l.naechster++);
        l.m->f.eRSTr[2] = QStringLiteral("Z07");
        benchmark::DoNotOptimize(l.m->speichern());
    }
}

struct Stmt
{
    sqlite3_stmt* st = nullptr;
    Stmt(sqlite3* db, const QString& sql) { sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr); }
    ~Stmt() { sqlite3_finalize(st); }
};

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
BENCHMARK(BM_FullCheckNewCall)->Arg(20000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckFloor)->Arg(20000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveWithScore)->Arg(20000)->Arg(100000)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveFloor)->Arg(20000)->Arg(100000)->Iterations(200)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
