// Large contest logs: opening a log of 1,000, 20,000 and 100,000 QSOs the way the contest log window does it
// (rules object, entry model with its counts and serial numbers, the QSO list's first page), headless; saving
// one QSO through the entry model; and a walk of the whole log in key 4 order through the table object and
// through the storage layer. Beside each its floor in plain sqlite3: the first page of the list plus one
// COUNT/GROUP BY pass, the insert of the same full row (every column bound, the same indexes, the points in the
// record) committed with the same sync setting, and the raw walk in the same order.
//
// The logs are written once per size into a temporary contest database through raw SQL (the row layout of the
// table object: every key column and the record image).
#include "contest/ContestFkt.h"
#include "contestlog/ContestLogListe.h"
#include "contestlog/EntryModel.h"
#include "logdb/ContestQSOTabelle.h"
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
const char kBaender[] = {'e', 'f', 'g', 'h', 'i', 'j'};

struct Stmt
{
    sqlite3_stmt* st = nullptr;
    Stmt(sqlite3* db, const QString& sql)
    {
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Stmt() { sqlite3_finalize(st); }
};

// The QSO number i of a generated log: six bands, two modes, a DOK of 200 and a changing call.
TContLog qso(int i)
{
    TContLog q;
    q.setCALL(call(i));
    q.setDatum(tag0() + i / 86400);
    q.setZeit(i % 86400);
    q.setBandcode(uint8_t(kBaender[i % 6]));
    q.setMode(i % 3 ? QStringLiteral("SSB") : QStringLiteral("CW"));
    q.setlfdNummer(i + 1);
    q.setNrAufBand(i / 6 + 1);
    q.setNrAufMode(uint16_t(i / 2 + 1));
    q.setDOK1(QStringLiteral("Z%1").arg(i % 200, 2, 10, QLatin1Char('0')));
    q.setDXCC(QStringLiteral("DL"));
    q.setRSTs(QStringLiteral("59 %1").arg(i + 1, 3, 10, QLatin1Char('0')));
    q.setRSTr(QStringLiteral("59 Z%1").arg(i % 200, 2, 10, QLatin1Char('0')));
    q.setPkt(1);
    return q;
}

// The columns of the log's table as it was created (the record number is the row id).
QStringList tabellenSpalten(sqlite3* db, const QString& tabelle)
{
    QStringList r;
    Stmt s(db, QStringLiteral("PRAGMA table_info(%1)").arg(tabelle));
    while (sqlite3_step(s.st) == SQLITE_ROW)
        r << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 1)));
    return r;
}

// The insert of one full row: every column of the table bound, the record image in Rec.
QString insertSql(const QStringList& spalten, const QString& tabelle)
{
    QStringList params;
    for (int p = 1; p <= spalten.size(); ++p)
        params << QStringLiteral("?%1").arg(p);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabelle, spalten.join(u','), params.join(u','));
}

void bindeZeile(sqlite3_stmt* st, const QStringList& spalten, const TContLog& q)
{
    const contestdb::Spalten s = contestdb::contLogSpaltenSchreiben(q);
    for (int p = 1; p <= spalten.size(); ++p) {
        const QString& name = spalten[p - 1];
        if (name == QLatin1String("Rec")) {
            const QByteArray b = q.bytes();
            sqlite3_bind_blob(st, p, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        } else if (name == QLatin1String("hrowID")) {
            if (q.Nummer() > 0)
                sqlite3_bind_int64(st, p, q.Nummer());
            else
                sqlite3_bind_null(st, p);
        } else {
            const QByteArray t = contestdb::spalte(s, name).toUtf8();
            sqlite3_bind_text(st, p, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
    }
}

// One contest database with a header of contest 'o' and a log of n QSOs.
struct Log
{
    QTemporaryDir dir;
    std::unique_ptr<ToSQLiteDriverListe> liste;
    std::unique_ptr<TdbContest> kopf, zus;
    TContestRec rec;
    sqlite3* db = nullptr;
    QString tabelle;
    QStringList spalten;
    int n = 0, nr = 0;

    explicit Log(int anzahl) : n(anzahl)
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
        nr = kopf->neuRecContestKopf.Nummer();
        {
            // The table object creates the table with its indexes; the rows go in through raw SQL.
            TdbContest leer(enumContest::eContestQSO, nr);
            leer.Clear();
            leer.neuRecContestQSO = qso(0);
            leer.Add();
        }
        tabelle = contestdb::tabellenName(enumContest::eContestQSO, nr);
        spalten = tabellenSpalten(db, tabelle);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        Stmt ins(db, insertSql(spalten, tabelle));
        for (int i = 1; i < n; ++i) {
            TContLog q = qso(i);
            q.setNummer(i + 1);
            bindeZeile(ins.st, spalten, q);
            sqlite3_step(ins.st);
            sqlite3_reset(ins.st);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        TContestFkt fkt;
        fkt.umgebung = [] { return ContestUmgebung{}; };
        fkt.setzeSprache = [](uint8_t) {};
        fkt.InitContestRec(rec, kopf.get(), QChar(u'o'), false, 1);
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

// What the window holds of an open log: the QSO table object, the rules object and the entry model.
struct Offen
{
    std::unique_ptr<TdbContest> qso;
    std::unique_ptr<TContLogAlle> regeln;
    std::unique_ptr<EntryModel> m;
    TContestRec rec;

    explicit Offen(Log& l) : rec(l.rec)
    {
        qso = std::make_unique<TdbContest>(enumContest::eContestQSO, l.nr);
        regeln = std::make_unique<TContLogAlle>(l.nr);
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
        u.kopf = l.kopf.get();
        u.kopfZus = l.zus.get();
        u.qso = qso.get();
        u.regeln = regeln.get();
        u.punkte = punkteFunktion(QStringLiteral("JO31AA"),
                                  std::make_shared<const FesteStationen>(FesteStationen::ausZeilen({})));
        u.uhrUTC = [] { return QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC); };
        u.leseNaechsteLfdNr = [] { return 0; };
        u.schreibeNaechsteLfdNr = [](int) {};
        m = std::make_unique<EntryModel>(u);
        m->aktBand = QLatin1Char('e');
        m->aktMode = QStringLiteral("SSB");
        m->zeitauto = true;
        m->sichtbar = {QStringLiteral("eRSTr2")};
    }
};

// The rows of the list's first page that the window shows.
constexpr int kSeite = 30;

// Opening as the window does it: model, rules, counts and numbers of the first entry, and the QSO list.
void BM_Oeffnen(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    LogListeKontext k;
    k.rec = &l.rec;
    k.typ = QChar(u'o');
    k.bandName = [](QChar c) { return QString(c); };
    for (auto _ : state) {
        Offen o(l);
        o.m->preeingabe();
        QList<TContLog> qsos;
        ladeLogQSOs(l.nr, QString(), qsos);
        QStringList zeilen;
        for (const TContLog& q : qsos)
            zeilen << logZeilenText(q, k);
        benchmark::DoNotOptimize(zeilen);
    }
    state.counters["QSOs"] = double(l.n);
}

// Floor of the opening: the list's last page and one COUNT/SUM pass per band.
void BM_OeffnenFloor(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    for (auto _ : state) {
        Stmt seite(l.db, QStringLiteral("SELECT * FROM %1 ORDER BY hrowID DESC LIMIT %2").arg(l.tabelle).arg(kSeite));
        int n = 0;
        while (sqlite3_step(seite.st) == SQLITE_ROW)
            n += sqlite3_column_bytes(seite.st, sqlite3_column_count(seite.st) - 1);
        Stmt zaehl(
            l.db, QStringLiteral("SELECT Bandcode, count(*), max(wagBandNr) FROM %1 GROUP BY Bandcode").arg(l.tabelle));
        while (sqlite3_step(zaehl.st) == SQLITE_ROW)
            n += sqlite3_column_int(zaehl.st, 1);
        benchmark::DoNotOptimize(n);
    }
}

// Saving one QSO through the entry model (numbers, add, points, counts, next entry), committed.
void BM_Speichern(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    Offen o(l);
    o.m->preeingabe();
    int i = 0;
    for (auto _ : state) {
        o.m->f.eCall = QStringLiteral("OE%1X").arg(i++);
        o.m->f.eRSTr[2] = QStringLiteral("Z07");
        if (!o.m->speichern()) state.SkipWithError("not saved");
    }
}

// Floor of the save: the same full row inserted and committed once.
void BM_SpeichernFloor(benchmark::State& state)
{
    Log& l = log(int(state.range(0)));
    Stmt ins(l.db, insertSql(l.spalten, l.tabelle));
    Stmt begin(l.db, QStringLiteral("BEGIN IMMEDIATE"));
    Stmt commit(l.db, QStringLiteral("COMMIT"));
    int i = 0;
    for (auto _ : state) {
        TContLog q = qso(l.n + 500000 + i);
        q.setCALL(QStringLiteral("OE%1Y").arg(i++));
        sqlite3_step(begin.st);
        sqlite3_reset(begin.st);
        bindeZeile(ins.st, l.spalten, q);
        sqlite3_step(ins.st);
        sqlite3_reset(ins.st);
        sqlite3_step(commit.st);
        sqlite3_reset(commit.st);
    }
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
BENCHMARK(BM_OeffnenFloor)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Speichern)->Arg(20000)->Arg(100000)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpeichernFloor)->Arg(20000)->Arg(100000)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkKey4)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkTabelle)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkFloor)->Arg(20000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
