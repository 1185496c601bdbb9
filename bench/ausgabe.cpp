// The file outputs of a contest log of 100,000 QSOs (Cabrillo, STF, ADIF, EDI, CSV, E-Log), each written as the
// export dispatcher frames a run (writer opened, file asked for, the list driver reading the log through the
// table object, file closed), beside its floor: the same rows read in the same order (date and time) by a raw
// SELECT, each record image decoded and a line of its values written to a file as text in Windows-1252.
//
// The logs are written once per contest type into a temporary contest database through raw SQL (the row layout
// of the table object: every key column and the record image).
#include "benchlog.h"
#include "core/ToSetups.h"
#include "output/AlleRout.h"
#include "output/AusgabeTreiber.h"
#include "output/AusgabeUI.h"
#include "output/LogEDI.h"
#include "output/LogListe.h"
#include "refdata/ToBaender.h"
#include "refdata/ToModi.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <sys/resource.h>

namespace {

// The size of the logs: 100,000 QSOs, or TAVREL_AUSGABE_QSOS of them (a smaller log for a profile under a
// simulator, where filling 100,000 rows takes long).
int qsoZahl()
{
    static const int n = [] {
        bool ok = false;
        const int v = qEnvironmentVariableIntValue("TAVREL_AUSGABE_QSOS", &ok);
        return ok && v > 0 ? v : 100000;
    }();
    return n;
}

// The globals the writers read: settings with an own station, band and mode tables, the one writer.
struct Umgebung
{
    ToSetups setups;
    ToBaender baender;
    ToModi modi;
    TAusgabeUIRecorder ui;
    QTemporaryDir temp; // the writers' temporary folder (the EDI writer keeps its station texts there)
    Umgebung()
    {
        oSetups = &setups;
        setups.Dirs.DirTemp = temp.path() + QLatin1Char('/');
        setups.GlobCall_ = QStringLiteral("DL1TAV");
        setups.EigDaten.EigLoc = QStringLiteral("JO31MK");
        setups.EigDaten.Name_ = QStringLiteral("Jörg Maaß");
        oBaender = &baender;
        oModi = &modi;
        createAlleRout();
        installiereListenSchreiber();
        installiereEDISchreiber();
        stdrout::istSchweiz = [](const QString&) { return false; };
        TAlleRout::adifNummerVonDXCC = [](const QString& d) {
            return d == QLatin1String("DL") ? QStringLiteral("230") : QString();
        };
    }
};

Umgebung& umgebung()
{
    static Umgebung u;
    return u;
}

// The contest type, with the globals in place before its rules record is filled.
QChar mitUmgebung(QChar typ)
{
    umgebung();
    return typ;
}

// A log of qsoZahl() generated QSOs of a contest type, its header holding the own call.
struct Log : benchlog::Datenbank
{
    TContestKopf k;
    TContestKopfZus zus;
    explicit Log(QChar typ) : benchlog::Datenbank(mitUmgebung(typ))
    {
        fuelle(qsoZahl(), benchlog::generierteQSO);
        k = kopf->neuRecContestKopf;
        k.setCall(QStringLiteral("DL1TAV"));
        k.setDOK(QStringLiteral("G01"));
        k.setName(QStringLiteral("Testlauf"));
    }
};

// Page faults and system time of the process, to tell per run what the kernel did for it (memory newly touched,
// reads of the database's pages, writes of the file).
struct Kernel
{
    long faults = 0;
    double sysMs = 0;
    static Kernel jetzt()
    {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        return {r.ru_minflt + r.ru_majflt, r.ru_stime.tv_sec * 1e3 + r.ru_stime.tv_usec / 1e3};
    }
    // The counters of the runs since start, per run.
    static void melde(benchmark::State& state, const Kernel& start)
    {
        const Kernel ende = jetzt();
        const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["faults"] = double(ende.faults - start.faults) / n;
        state.counters["sys_ms"] = (ende.sysMs - start.sysMs) / n;
    }
};

Log& log(QChar typ)
{
    static std::map<char16_t, std::unique_ptr<Log>> logs;
    auto& l = logs[typ.unicode()];
    if (!l) l = std::make_unique<Log>(typ);
    l->aktiv();
    return *l;
}

// One output run of a kind; the bytes written. (Not inlined, so that a profile can be limited to the runs.)
[[gnu::noinline]] qint64 lauf(Log& l, enumDruckContest art)
{
    Umgebung& u = umgebung();
    const QString pfad = l.dir.filePath(QStringLiteral("ausgabe"));
    QFile::remove(pfad);
    u.ui.dateiAntworten.push_back(pfad);
    u.ui.aufrufe.clear();
    TAlleRout& w = *oAlleRout;
    if (!w.InitDrucker(art) || !w.InitDatei(art, l.k, l.rec, QChar())) return -1;
    w.englisch = false;
    const uint8_t e = stdrout::DruckeEinzelliste(l.rec, TZeitraumVonBis{}, l.k, l.zus);
    if (e == 0) w.FertigMeldung();
    w.Entferne_Drucker();
    w.Entferne_Datei(l.rec);
    return QFileInfo(w.DateiName()).size();
}

void schreiben(benchmark::State& state, QChar typ, enumDruckContest art)
{
    Log& l = log(typ);
    qint64 bytes = 0;
    const Kernel start = Kernel::jetzt();
    for (auto _ : state)
        bytes = lauf(l, art);
    Kernel::melde(state, start);
    if (bytes < qsoZahl()) state.SkipWithError("no line per QSO written");
    state.counters["bytes"] = double(bytes);
}

// One run of the floor over the statement st (the record image in column rec) into the file pfad; the bytes
// written, -1 when the file could not be opened. (Not inlined, so that a profile can be limited to the runs.)
[[gnu::noinline]] qint64 floorLauf(sqlite3_stmt* st, int rec, const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -1;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const TContLog q(
            QByteArray(static_cast<const char*>(sqlite3_column_blob(st, rec)), sqlite3_column_bytes(st, rec)));
        const QString z = QStringLiteral("QSO: %1 %2 %3 %4 %5 %6 %7 %8\r\n")
                              .arg(q.Datum())
                              .arg(q.Zeit(), 5, 10, QLatin1Char('0'))
                              .arg(q.CALL(), -12)
                              .arg(QChar(q.Bandcode()))
                              .arg(q.Mode(), -4)
                              .arg(q.RSTs(), -10)
                              .arg(q.RSTr(), -10)
                              .arg(q.DOK1());
        f.write(z.toLatin1());
    }
    sqlite3_reset(st);
    return f.size();
}

// The floor: every row in date and time order through the key's index, the record image decoded, a line of
// its values (date, time, call, band, mode, reports, DOK) written as Windows-1252 text with CR LF.
void floor(benchmark::State& state, QChar typ)
{
    Log& l = log(typ);
    benchlog::Stmt s(l.db,
                     QStringLiteral("SELECT * FROM %1 INDEXED BY %1_index0 ORDER BY Datum,Zeit,hrowID").arg(l.tabelle));
    const int rec = sqlite3_column_count(s.st) - 1;
    const QString pfad = l.dir.filePath(QStringLiteral("floor"));
    qint64 bytes = 0;
    const Kernel start = Kernel::jetzt();
    for (auto _ : state) {
        bytes = floorLauf(s.st, rec, pfad);
        if (bytes < 0) {
            state.SkipWithError("file not opened");
            break;
        }
    }
    Kernel::melde(state, start);
    state.counters["bytes"] = double(bytes);
}

struct Art
{
    const char* name;
    char16_t typ;
    enumDruckContest art;
};

const Art kArten[] = {
    {"Cabrillo", u'X', enumDruckContest::eDruckContest_Cabrillo},
    {"STF", u'o', enumDruckContest::eDruckContest_STF},
    {"ADIF", u'o', enumDruckContest::eDruckContest_ADIF},
    {"EDI", u'0', enumDruckContest::eDruckContest_EDI},
    {"CSV", u'o', enumDruckContest::eDruckContest_CSV},
    {"ELog", u'o', enumDruckContest::eDruckContest_EListe},
};

// Each writer right after its floor, so that a change of the machine's load meets both alike.
void anmelden()
{
    for (const Art& a : kArten) {
        benchmark::RegisterBenchmark((std::string("BM_AusgabeFloor/") + a.name).c_str(), floor, QChar(a.typ))
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime();
        benchmark::RegisterBenchmark((std::string("BM_Ausgabe/") + a.name).c_str(), schreiben, QChar(a.typ), a.art)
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
    std::printf("\nCPU time of each output of %d QSOs / its floor (goal: at most 2)\n", qsoZahl());
    for (const Art& a : kArten) {
        const auto x = s.ms.find(std::string("BM_Ausgabe/") + a.name);
        const auto y = s.ms.find(std::string("BM_AusgabeFloor/") + a.name);
        if (x != s.ms.end() && y != s.ms.end() && y->second > 0)
            std::printf("%-9s %10.1f ms / %8.1f ms = %5.2f\n", a.name, x->second, y->second, x->second / y->second);
    }
    return 0;
}
