#pragma once
// What the contest log benchmarks share: a contest database in a temporary folder with one header, its QSO
// table filled with generated QSOs through raw SQL in the row layout of the table object (every key column and
// the record image), and the entry model of the contest log window over it, headless (rules object, points,
// clock), as the window makes them; and the reporter that gathers the runs' times for the printed ratios.
#include "contest/ContLogMulti.h"
#include "contest/ContestFkt.h"
#include "contestlog/EntryModel.h"
#include "logdb/DatContest.h"
#include "logdb/dbContest.h"
#include "storage/SqliteConnections.h"

#include <QDate>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace benchlog {

// Collects each run's CPU time (a repeated one with its median) under its name, and also under its name and
// arguments, in milliseconds (ms) and microseconds (us), for the ratios the benchmarks print after their runs.
class Sammler : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> ms, us;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.error_occurred || (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")) continue;
            const double sekunden = r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            std::vector<std::string> namen{r.run_name.function_name};
            if (!r.run_name.args.empty()) namen.push_back(r.run_name.function_name + "/" + r.run_name.args);
            for (const std::string& n : namen) {
                ms[n] = sekunden * 1e3;
                us[n] = sekunden * 1e6;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // a / b in milliseconds, with the goal when there is one (ziel > 0).
    void verhaeltnis(const char* text, const std::string& a, const std::string& b, double ziel = 0) const
    {
        const auto x = ms.find(a), y = ms.find(b);
        if (x == ms.end() || y == ms.end() || y->second <= 0) return;
        std::printf("%-40s %10.3f ms / %10.3f ms = %6.2f", text, x->second, y->second, x->second / y->second);
        if (ziel > 0) std::printf("  (goal: at most %g)", ziel);
        std::printf("\n");
    }
    // The time in milliseconds under name, or null when no run has it.
    const double* wert(const std::string& name) const
    {
        const auto it = ms.find(name);
        return it == ms.end() ? nullptr : &it->second;
    }
};

// Runs the benchmarks the command line selects with the collector as reporter; false when the command line holds
// arguments Google Benchmark does not know (the program then ends with 1).
inline bool laufe(int& argc, char** argv, Sammler& s)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks(&s);
    benchmark::Shutdown();
    return true;
}

inline int32_t tag0()
{
    return int32_t(QDate(2024, 6, 1).toJulianDay() - QDate(1600, 1, 1).toJulianDay());
}

struct Stmt
{
    sqlite3_stmt* st = nullptr;
    Stmt(sqlite3* db, const QString& sql)
    {
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Stmt() { sqlite3_finalize(st); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
};

// The columns of a table as it was created (the record number is the row id).
inline QStringList tabellenSpalten(sqlite3* db, const QString& tabelle)
{
    QStringList r;
    Stmt s(db, QStringLiteral("PRAGMA table_info(%1)").arg(tabelle));
    while (sqlite3_step(s.st) == SQLITE_ROW)
        r << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 1)));
    return r;
}

// The insert of one full row: every column of the table bound, the record image in Rec.
inline QString insertSql(const QStringList& spalten, const QString& tabelle)
{
    QStringList params;
    for (int p = 1; p <= spalten.size(); ++p)
        params << QStringLiteral("?%1").arg(p);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabelle, spalten.join(u','), params.join(u','));
}

inline void bindeZeile(sqlite3_stmt* st, const QStringList& spalten, const TContLog& q)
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

// One contest database with a header of the contest type and its (empty) QSO table with its indexes.
struct Datenbank
{
    QTemporaryDir dir;
    std::unique_ptr<ToSQLiteDriverListe> liste;
    std::unique_ptr<TdbContest> kopf, zus;
    TContestRec rec;
    sqlite3* db = nullptr;
    QString tabelle;
    QStringList spalten;
    int nr = 0;

    explicit Datenbank(QChar typ = QLatin1Char('o'))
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
        kopf->neuRecContestKopf.settyp(uint8_t(typ.unicode()));
        kopf->Add();
        nr = kopf->neuRecContestKopf.Nummer();
        tabelle = contestdb::tabellenName(enumContest::eContestQSO, nr);
        {
            // The table object creates the table with its indexes; an added and deleted row leaves it empty.
            TdbContest leer(enumContest::eContestQSO, nr);
            leer.Clear();
            leer.Add();
        }
        sqlite3_exec(db, QStringLiteral("DELETE FROM %1").arg(tabelle).toUtf8().constData(), nullptr, nullptr, nullptr);
        spalten = tabellenSpalten(db, tabelle);
        TContestFkt fkt;
        fkt.umgebung = [] { return ContestUmgebung{}; };
        fkt.setzeSprache = [](uint8_t) {};
        fkt.InitContestRec(rec, kopf.get(), typ, false, 1);
    }
    // The database the globals point to (each benchmark keeps its own logs).
    void aktiv() { oSQLiteDriverListe = liste.get(); }

    // Adds n QSOs, QSO i given by qso(i), numbered on from 1, in one transaction.
    void fuelle(int n, const std::function<TContLog(int)>& qso)
    {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        Stmt ins(db, insertSql(spalten, tabelle));
        for (int i = 0; i < n; ++i) {
            TContLog q = qso(i);
            q.setNummer(i + 1);
            bindeZeile(ins.st, spalten, q);
            sqlite3_step(ins.st);
            sqlite3_reset(ins.st);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
};

// What the window holds of an open log: the QSO table object, the rules object and the entry model (its
// first entry not yet prepared).
struct Offen
{
    std::unique_ptr<TdbContest> qso;
    std::unique_ptr<TContLogAlle> regeln;
    std::unique_ptr<EntryModel> m;
    TContestRec rec;

    Offen(Datenbank& d, QChar band, const QString& mode) : rec(d.rec)
    {
        qso = std::make_unique<TdbContest>(enumContest::eContestQSO, d.nr);
        regeln = std::make_unique<TContLogAlle>(d.nr);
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
        u.kopf = d.kopf.get();
        u.kopfZus = d.zus.get();
        u.qso = qso.get();
        u.regeln = regeln.get();
        u.punkte = punkteFunktion(QStringLiteral("JO31AA"),
                                  std::make_shared<const FesteStationen>(FesteStationen::ausZeilen({})));
        u.uhrUTC = [] { return QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC); };
        u.leseNaechsteLfdNr = [] { return 0; };
        u.schreibeNaechsteLfdNr = [](int) {};
        u.band = band;
        u.mode = mode;
        m = std::make_unique<EntryModel>(u);
        EntryModel::Einrichtung e;
        e.zeitauto = true;
        e.sichtbar = {EntryFeld::eRSTr2};
        m->einrichten(e);
    }
};

// The six bands of the generated logs.
inline constexpr char kBaender[] = {'e', 'f', 'g', 'h', 'i', 'j'};

// The QSO number i of a generated log: six bands, two modes, a DOK of 200 and a changing call.
inline TContLog generierteQSO(int i)
{
    TContLog q;
    q.setCALL(QStringLiteral("DL%1AB").arg(i, 6, 10, QLatin1Char('0')));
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

// The contest's bands are those of the generated QSOs.
inline void generierteBaender(TContestRec& rec)
{
    rec.BandArray.fill(QChar());
    for (size_t i = 0; i < sizeof kBaender; ++i)
        rec.BandArray[i] = QLatin1Char(kBaender[i]);
}

// The floor of the full count of contest 'o' (DOK and district multipliers over the whole contest): st reads the
// columns the count reads (number, date text, record image), the DOK of every QSO not moved from another band is
// gathered in a plain loop and each distinct DOK judged once by the contest's rules. The DOK multipliers and the
// districts.
inline std::pair<int, int> dokBoden(sqlite3_stmt* st, const TContestRec& rec, const TContestKopf& kopf)
{
    std::unordered_set<std::string> doks;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* b = static_cast<const uint8_t*>(sqlite3_column_blob(st, 2));
        if (!b || sqlite3_column_bytes(st, 2) < TContLog::Size) continue;
        if (b[TContLog::Off::ZuBand_alt] != 0) continue;
        // DOK1 (up to six characters) and DOK2 (up to two), each behind its length byte.
        std::string d(reinterpret_cast<const char*>(b + TContLog::Off::DOK1 + 1),
                      std::min<size_t>(b[TContLog::Off::DOK1], 6));
        d.append(reinterpret_cast<const char*>(b + TContLog::Off::DOK2 + 1),
                 std::min<size_t>(b[TContLog::Off::DOK2], 2));
        doks.insert(std::move(d));
    }
    sqlite3_reset(st);
    int dokMultis = 0;
    std::set<char> distrikte;
    for (const std::string& d : doks) {
        const QString t = QString::fromLatin1(d).trimmed();
        if (rec.MultiSet.test(4) && multi::DOKMultiErlaubt(t, rec, kopf)) ++dokMultis;
        if (rec.MultiSet.test(18) && multi::DistriktMultiErlaubt(t, rec, kopf)) distrikte.insert(d[0]);
    }
    return {dokMultis, int(distrikte.size())};
}

// One log of each size, made on first use and made the current database when asked for.
template <class L> L& jeGroesse(int n)
{
    static std::map<int, std::unique_ptr<L>> logs;
    auto& l = logs[n];
    if (!l) l = std::make_unique<L>(n);
    l->aktiv();
    return *l;
}

} // namespace benchlog
