// The program's start up to its main window painted, against the floor: a minimal Qt program that shows one window
// with one line of text.
// Both run as processes of their own (this program started again with --kind=start or --kind=boden), offscreen,
// and each tells the CPU time (user + system) it had used when its window was painted first; then it ends at once,
// so its end is not counted. Each iteration starts the floor and the program one after the other (interleaved),
// on the same core as the benchmark when it is pinned (taskset is inherited).
//
// The program starts as main() starts it, on a data folder of its own that holds one contest log (so that no
// dialog for a first log opens): the folder is made by a first start before the measurement. After its first
// paint the program ends as after the operator's close, so that the next start follows a clean end; or, for the
// start after a crash, it saves a QSO into the log and is killed at once, so that the next start follows a crash
// of a run that wrote into its contest database.
//
//   QT_QPA_PLATFORM=offscreen taskset -c 5 bench_programmstart --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
// start_ms and boden_ms are the CPU times of the program and of the floor in milliseconds, verhaeltnis their ratio.
#include "app/Programmstart.h"
#include "app/ContestBrow.h"
#include "app/ContestLogFensterFabrik.h"
#include "app/KonfigurationAnschluss.h"
#include "app/ModulContestFkt.h"
#include "core/ProgrammFkt.h"
#include "logdb/dbContest.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// ---- the child: start, wait for the first paint of the window, tell the CPU time, end ----

double cpuMs()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (double(r.ru_utime.tv_sec) + double(r.ru_stime.tv_sec)) * 1e3 +
           (double(r.ru_utime.tv_usec) + double(r.ru_stime.tv_usec)) / 1e3;
}

// A QSO saved into the first contest log, as the operator's entry saves it; false when it could not be.
bool speichereQso()
{
    TdbContest kopf(enumContest::eContestKopf, 0);
    if (!kopf.FindeNr(1)) return false;
    TdbContest log(enumContest::eContestQSO, kopf.getRecKopf().Nummer());
    log.Clear();
    log.neuRecContestQSO.setCALL(QStringLiteral("DL1ABC"));
    log.neuRecContestQSO.setMode(QStringLiteral("CW"));
    log.neuRecContestQSO.setBandcode(uint8_t('b'));
    return log.Add().ok();
}

// How a child ends after its first paint (which is not counted).
enum class Ende {
    sofort,  // at once, without its clean-up
    sauber,  // the window is closed and the program ends as after the operator's close
    absturz, // a QSO is saved, then the process is killed
};

// At the first paint in the watched window (of it or of a widget in it: its children may cover it whole): once
// the paint is done, the CPU time goes to the parent and the child ends as told.
class ErstesBild : public QObject
{
public:
    ErstesBild(int fd, QWidget* fenster, Ende ende = Ende::sofort) : m_fd(fd), m_fenster(fenster), m_ende(ende)
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() == QEvent::Paint && !m_gesehen && w && w->window() == m_fenster) {
            m_gesehen = true;
            QTimer::singleShot(0, [fd = m_fd, fenster = m_fenster, ende = m_ende] {
                const std::string s = std::to_string(cpuMs()) + "\n";
                if (write(fd, s.data(), s.size()) < 0) _exit(3);
                if (ende == Ende::sofort) _exit(0);
                if (ende == Ende::absturz) {
                    if (!speichereQso()) _exit(5);
                    kill(getpid(), SIGKILL);
                }
                close(fd);
                fenster->close();
            });
        }
        return QObject::eventFilter(o, e);
    }

private:
    int m_fd;
    QWidget* m_fenster;
    Ende m_ende;
    bool m_gesehen = false;
};

int kindBoden(int argc, char** argv, int fd)
{
    QApplication app(argc, argv);
    // One line of text: every window with text loads the fonts first, as the program's main window does.
    QLabel w(QStringLiteral("Tavrel"));
    w.resize(800, 600);
    ErstesBild b(fd, &w);
    w.show();
    return app.exec();
}

// As main() starts the program; vorbereiten: a first start that leaves one contest log in the data folder.
int kindStart(int argc, char** argv, int fd, bool vorbereiten, Ende ende)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavrel"));
    QApplication::setOrganizationName(QStringLiteral("Quenmark"));
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dataDir.isEmpty() || !QDir().mkpath(dataDir) || !QDir::setCurrent(dataDir)) return 2;
    if (const int rc = Programmstart(); rc != 0) return rc;
    if (vorbereiten) {
        TdbContest kopf(enumContest::eContestKopf, 0);
        kopf.Clear();
        kopf.neuRecContestKopf.settyp(uint8_t('o'));
        const bool ok = kopf.Add().ok();
        Programmende();
        return ok ? 0 : 4;
    }
    ladeQtUebersetzung(GlobSprache == 1);
    if (oModulContestFkt) oModulContestFkt->konfigurationFabrik = neueContestKonfiguration;
    if (oModulContestFkt) registriereContestLogFenster(*oModulContestFkt);
    auto fenster = std::make_unique<TContestBrow>();
    ErstesBild b(fd, fenster.get(), ende);
    ProgrammendeMitHauptfenster(*fenster);
    fenster->starte();
    const int rc = app.exec();
    fenster.reset();
    Programmende();
    return rc;
}

// ---- the parent ----

std::string g_selbst;

// Starts this program as kind in the data folder home; the CPU time the child told (ms), or throws.
double starteKind(const char* kind, const QString& home)
{
    int p[2];
    if (pipe(p) != 0) throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        close(p[0]);
        const QByteArray h = home.toLocal8Bit();
        setenv("HOME", h.constData(), 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_CACHE_HOME");
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        const std::string k = std::string("--kind=") + kind, f = "--fd=" + std::to_string(p[1]);
        execl(g_selbst.c_str(), g_selbst.c_str(), k.c_str(), f.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(p[1]);
    std::string text;
    char buf[64];
    ssize_t n;
    while ((n = read(p[0], buf, sizeof buf)) > 0)
        text.append(buf, size_t(n));
    close(p[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const bool getoetet = std::strcmp(kind, "absturz") == 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!getoetet && (!WIFEXITED(status) || WEXITSTATUS(status) != 0))
        throw std::runtime_error(std::string(kind) + " ended with " + std::to_string(WEXITSTATUS(status)));
    return text.empty() ? 0.0 : std::atof(text.c_str());
}

// The floor and the program's start, one after the other in each iteration. The iteration's time is the CPU
// time of the program's start. Argument 0: the program ended cleanly before; 1: the run before saved a QSO into its
// log and was killed (a crash).
void BM_Programmstart(benchmark::State& state)
{
    // One data folder for all runs: made by a first start. Before the measured start the state is made by an
    // unmeasured one: a clean end of a run whose files are older than two seconds when it ends (the floor runs
    // meanwhile, so the core stays busy as a sleep would not keep it), or a crash.
    static QTemporaryDir home;
    static bool bereit = false;
    double start = 0, boden = 0;
    int bodenLaeufe = 0;
    const bool nachAbsturz = state.range(0) == 1;
    const char* art = nachAbsturz ? "absturz" : "start";
    try {
        if (!bereit) {
            starteKind("vorbereiten", home.path());
            bereit = true;
        }
        if (!nachAbsturz) {
            const auto t = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - t < std::chrono::milliseconds(2100))
                starteKind("boden", home.path());
        }
        starteKind(art, home.path());
        for (auto _ : state) {
            boden += starteKind("boden", home.path());
            ++bodenLaeufe;
            const double s = starteKind(art, home.path());
            start += s;
            state.SetIterationTime(s / 1e3);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const double n = double(state.iterations());
    state.counters["start_ms"] = start / n;
    state.counters["boden_ms"] = boden / bodenLaeufe;
    state.counters["verhaeltnis"] = boden > 0 ? (start / n) / (boden / bodenLaeufe) : 0;
}

} // namespace

BENCHMARK(BM_Programmstart)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // A child: --kind=<boden|start|absturz|vorbereiten> --fd=<pipe>.
    if (argc == 3 && std::strncmp(argv[1], "--kind=", 7) == 0 && std::strncmp(argv[2], "--fd=", 5) == 0) {
        const std::string kind = argv[1] + 7;
        const int fd = std::atoi(argv[2] + 5);
        int eins = 1;
        if (kind == "boden") return kindBoden(eins, argv, fd);
        if (kind == "start") return kindStart(eins, argv, fd, false, Ende::sauber);
        if (kind == "absturz") return kindStart(eins, argv, fd, false, Ende::absturz);
        if (kind == "vorbereiten") return kindStart(eins, argv, fd, true, Ende::sauber);
        return 2;
    }
    char pfad[4096];
    const ssize_t l = readlink("/proc/self/exe", pfad, sizeof pfad - 1);
    if (l <= 0) return 1;
    g_selbst.assign(pfad, size_t(l));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
