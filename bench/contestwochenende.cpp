// The contest weekend: 5,000 QSOs typed through the entry model into one new log of contest 'o' (each call
// checked while it is typed and when the call edit is left, the exchange, the save with its score update),
// with the program's own disk settings (a commit waits for the disk). Reported: the mean time per QSO over
// the 100 QSOs before the 1,000th, 2,500th and 5,000th, the mean and the longest over all, and the peak
// memory (RSS) of the process. Beside it the floor: the same 5,000 inserts into the same table with raw sqlite3, one
// commit each, with the disk sync (and without it, to show what the sync costs).
#include "contest/ContestFkt.h"
#include "contestlog/EntryModel.h"
#include "logdb/DatContest.h"
#include "logdb/dbContest.h"
#include "storage/SqliteConnections.h"
#include "storage/StorageHooks.h"

#include <QDate>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

constexpr int kQsos = 5000;
constexpr int kMarken[] = {1000, 2500, 5000};
constexpr int kFenster = 100; // QSOs before each mark whose mean is reported

using Uhr = std::chrono::steady_clock;

QString call(int i)
{
    // Calls of several shapes: German, Czech and French prefixes, two or three letters of suffix, some portable.
    static const char* praefixe[] = {"DL", "DK", "DJ", "DO", "OK", "F", "DB", "DG"};
    const int k = i / 80;
    QString s = QStringLiteral("%1%2").arg(QLatin1String(praefixe[i % 8])).arg(i / 8 % 10);
    s += QChar(u'A' + k % 26);
    s += QChar(u'A' + k / 26);
    if (i % 3 != 0) s += QChar(u'A' + (i * 7) % 26);
    return i % 17 == 0 ? s + QStringLiteral("/P") : s;
}
QString dok(int i)
{
    return QStringLiteral("%1%2").arg(QChar(i % 3 == 0 ? u'Z' : u'A' + i % 20)).arg(i % 37, 2, 10, QLatin1Char('0'));
}

double peakRssMB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_maxrss) / 1024.0;
}

// A new contest database with the header of a contest 'o' log and its (empty) QSO table.
struct NeuerLog
{
    QTemporaryDir dir;
    std::unique_ptr<ToSQLiteDriverListe> liste;
    std::unique_ptr<TdbContest> kopf, zus, qso;
    sqlite3* db = nullptr;
    int nummer = 0;

    NeuerLog()
    {
        liste = std::make_unique<ToSQLiteDriverListe>();
        oSQLiteDriverListe = liste.get();
        SqlConnectionPtr c;
        liste->InitConnection(eTreiberTabUserContest, dir.path() + QStringLiteral("/x"), c);
        db = c->handle();
        createDatContest();
        kopf = std::make_unique<TdbContest>(enumContest::eContestKopf, 0);
        zus = std::make_unique<TdbContest>(enumContest::eContestKopfZus, 0);
        kopf->Clear();
        kopf->neuRecContestKopf.setName(QStringLiteral("Marevo Juni"));
        kopf->neuRecContestKopf.settyp('o');
        kopf->Add();
        nummer = kopf->neuRecContestKopf.Nummer();
        qso = std::make_unique<TdbContest>(enumContest::eContestQSO, nummer);
        qso->UsedRecs(); // the table exists from here on
    }
    ~NeuerLog()
    {
        qso.reset();
        zus.reset();
        kopf.reset();
        destroyDatContest();
        oSQLiteDriverListe = nullptr;
    }
    QString tabelle() const { return contestdb::tabellenName(enumContest::eContestQSO, nummer); }
};

// Sets the counters of the marks from the per-QSO times (in microseconds).
void setzeZaehler(benchmark::State& state, const std::vector<double>& us)
{
    for (int marke : kMarken) {
        double s = 0;
        for (int i = marke - kFenster; i < marke; ++i)
            s += us[size_t(i)];
        state.counters[QStringLiteral("us_qso_%1").arg(marke).toStdString()] = s / kFenster;
    }
    double s = 0, max = 0;
    for (double t : us) {
        s += t;
        max = std::max(max, t);
    }
    state.counters["us_qso_mean"] = s / double(us.size());
    state.counters["us_qso_max"] = max;
    state.counters["peak_rss_MB"] = peakRssMB();
}

void BM_ContestWochenende(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto log = std::make_unique<NeuerLog>();
        TContestRec rec;
        TContestFkt fkt;
        fkt.umgebung = [] {
            ContestUmgebung u;
            u.eigLoc = QStringLiteral("JO31AA");
            u.heute = QDate(2024, 6, 1);
            return u;
        };
        fkt.setzeSprache = [](uint8_t) {};
        fkt.InitContestRec(rec, log->kopf.get(), QChar(u'o'), false, 1);
        TContLogAlle regeln(log->nummer);
        regeln.mitFortschritt = false;
        regeln.beep = [] {};
        regeln.eigLoc = [] { return QStringLiteral("JO31AA"); };
        regeln.callNachschlagen = [](enumCall, const QString&, TContLogAlle::CallDaten&) { return false; };
        regeln.prefixNachschlagen = [](const QString& c, int, TContLogAlle::PrefixWerte& w) {
            const QString dxcc = c.startsWith(QLatin1String("OK")) ? QStringLiteral("OK")
                                 : c.startsWith(QLatin1Char('F'))  ? QStringLiteral("F")
                                                                   : QStringLiteral("DL");
            w.dxcc = w.wae = dxcc;
            w.cont = QStringLiteral("EU");
            w.wpx = c.left(3);
            w.prefix = dxcc;
            return true;
        };
        QDateTime uhr(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);
        EntryModel::Umgebung u;
        u.rec = &rec;
        u.kopf = log->kopf.get();
        u.kopfZus = log->zus.get();
        u.qso = log->qso.get();
        u.regeln = &regeln;
        u.punkte = punkteFunktion(QStringLiteral("JO31AA"),
                                  std::make_shared<const FesteStationen>(FesteStationen::ausZeilen({})));
        u.uhrUTC = [&uhr] { return uhr; };
        u.leseNaechsteLfdNr = [] { return 0; };
        u.schreibeNaechsteLfdNr = [](int) {};
        u.band = rec.BandArray[0];
        u.mode = rec.ModeArray[0];
        EntryModel m(u);
        EntryModel::Einrichtung e;
        e.zeitauto = true;
        e.sichtbar = {EntryFeld::eRSTr2};
        m.einrichten(e);
        m.preeingabe();
        state.ResumeTiming();

        std::vector<double> us;
        us.reserve(kQsos);
        int gespeichert = 0;
        for (int i = 0; i < kQsos; ++i) {
            const auto t0 = Uhr::now();
            // A band change every 700 QSOs, a mode change every 300 (between the first two of the rules).
            if (i % 700 == 0) m.WechsleBand(rec.BandArray[(i / 700) % 2]);
            if (i % 300 == 0) m.WechsleMode(rec.ModeArray[(i / 300) % 2]);
            uhr = uhr.addSecs(30);
            m.timerzeitTimer();
            const QString c = call(i);
            // The typing ticks of the call, then the full check when the call edit is left.
            for (int n = 3; n <= c.size(); ++n) {
                m.setzeFeld(EntryFeld::eCall, c.left(n));
                m.CallChangePrim();
            }
            m.setzeFokus(EntryFeld::eCall);
            m.eCallExit(false);
            m.setzeFokus(EntryFeld::eRSTr2);
            m.setzeFeld(EntryFeld::eRSTr2, dok(i));
            gespeichert += m.feldExit(EntryFeld::eRSTr2, true);
            us.push_back(std::chrono::duration<double, std::micro>(Uhr::now() - t0).count());
        }
        state.PauseTiming();
        // The score counted apart: one point per QSO; multipliers are the distinct DOKs of district Z and
        // the distinct letters of the other districts that count (every letter but J).
        QSet<QString> multis;
        for (int i = 0; i < kQsos; ++i) {
            const QString d = dok(i);
            if (d.startsWith(QLatin1Char('Z')))
                multis.insert(d);
            else if (d.at(0) != QLatin1Char('J'))
                multis.insert(d.left(1));
        }
        const long long score = m.ZeigeBandauswertung().S;
        if (gespeichert != kQsos)
            state.SkipWithError(QStringLiteral("only %1 QSOs saved").arg(gespeichert).toStdString().c_str());
        else if (score != 1LL * kQsos * multis.size())
            state.SkipWithError(QStringLiteral("score %1, counted apart %2")
                                    .arg(score)
                                    .arg(1LL * kQsos * multis.size())
                                    .toStdString()
                                    .c_str());
        setzeZaehler(state, us);
        state.counters["score"] = double(score);
        log.reset();
        state.ResumeTiming();
    }
}

// The floor: the 5,000 inserts of the QSOs' record images into the same table with raw sqlite3, one commit
// each; range(0) = 1 with the program's disk sync, 0 without.
void BM_RohSqlite(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto log = std::make_unique<NeuerLog>();
        if (state.range(0) == 0) sqlite3_exec(log->db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(
            log->db,
            QStringLiteral("INSERT INTO %1 (Datum,Zeit,Call,Bandcode,Mode,Rec) VALUES (?1,?2,?3,'a','SSB',?4)")
                .arg(log->tabelle())
                .toUtf8()
                .constData(),
            -1, &ins, nullptr);
        const QByteArray rec(TContLog::Size, '\0');
        const int tag = int(QDate(2024, 6, 1).toJulianDay() - QDate(1600, 1, 1).toJulianDay());
        state.ResumeTiming();
        std::vector<double> us;
        us.reserve(kQsos);
        int fehler = 0;
        for (int i = 0; i < kQsos; ++i) {
            const auto t0 = Uhr::now();
            const QByteArray c = call(i).toUtf8();
            sqlite3_bind_int(ins, 1, tag);
            sqlite3_bind_int(ins, 2, 43200 + 30 * i);
            sqlite3_bind_text(ins, 3, c.constData(), int(c.size()), SQLITE_TRANSIENT);
            sqlite3_bind_blob(ins, 4, rec.constData(), int(rec.size()), SQLITE_STATIC);
            fehler += sqlite3_step(ins) != SQLITE_DONE;
            sqlite3_reset(ins);
            us.push_back(std::chrono::duration<double, std::micro>(Uhr::now() - t0).count());
        }
        state.PauseTiming();
        sqlite3_finalize(ins);
        if (fehler) state.SkipWithError("inserts failed");
        setzeZaehler(state, us);
        log.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_ContestWochenende)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_RohSqlite)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

BENCHMARK_MAIN();
