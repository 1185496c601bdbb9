// Opening the contest log window on a log of contest 'o' with 1,000 and 100,000 QSOs, as the program opens it
// (the window made over the log's header, its first entry prepared, shown) up to its first paint (the window
// rendered into an image), offscreen, in four states of the log:
//   sauber           closed cleanly: the header's work mark cleared, its summary standing for the log;
//   nachAbbruch      the program was killed: the work mark set, the opening counts the whole log again;
//   konfigGeaendert  the configuration dialog changed a setting the count reads (the own DOK) on the stored log
//                    and set the work mark, as it does;
//   kopfGefuellt     closed cleanly, the header's texts filled (a long log name, the locator, transceiver, power
//                    and antenna; the window's caption and its set-up read the header).
// The classic look in every state, the newer contest look closed cleanly. Beside them the floor, measured in the
// same program and run: a bare window of the same size (the size the log window has when shown) with one table
// that shows the same rows' texts (the rows and columns the log window's list shows at its first paint, with their
// captions, their widths and the list's row height), shown and rendered the same way.
// The closing of each window (the final count of the log) is not timed.
// After a kill and after a changed configuration the sound program must count the whole log again: for those two
// states a second floor adds to the bare window the floor of that count, as the logoeffnen benchmark measures it
// ("full count in memory": the columns the count reads by one prepared statement, counted in a plain loop).
// Both ratios are printed.
//
// Measure with a pinned core, interleaved repetitions and CPU time:
//   QT_QPA_PLATFORM=offscreen taskset -c 3 build/bench/bench/bench_logfenster
//       --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true    (on one line)
// The ratios of each opening to the floor of its size are printed at the end (medians where repeated).
#include "benchlog.h"
#include "contest/ContestDienste.h"
#include "contestlog_fenster/ContestLogStd.h"
#include "core/ToSetups.h"
#include "refdata/Prefixe.h"
#include "refdata/ToBaender.h"
#include "refdata/ToModi.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class Zustand { sauber, nachAbbruch, konfigGeaendert, kopfGefuellt };
const char* const kZustandNamen[] = {"sauber", "nachAbbruch", "konfigGeaendert", "kopfGefuellt"};

// The program's services the window reads: settings (with the look), modes, bands and prefixes.
struct Dienste
{
    ToSetups setups;
    ToModi modi;
    ToBaender baender;
    ToPrefix prefix;
    Dienste()
    {
        oSetups = &setups;
        oModi = &modi;
        oBaender = &baender;
        oPrefix = &prefix;
    }
};

Dienste& dienste()
{
    static Dienste d;
    return d;
}

// The look-ups of the log's rules object: no progress windows, the own locator JO31AA, no call databases, every
// call a German one.
void regelnEinrichten(TContLogAlle& r)
{
    r.mitFortschritt = false;
    r.beep = [] {};
    r.eigLoc = [] { return QStringLiteral("JO31AA"); };
    r.callNachschlagen = [](enumCall, const QString&, TContLogAlle::CallDaten&) { return false; };
    r.prefixNachschlagen = [](const QString& c, int, TContLogAlle::PrefixWerte& w) {
        w.dxcc = w.wae = QStringLiteral("DL");
        w.cont = QStringLiteral("EU");
        w.wpx = c.left(3);
        return true;
    };
}

// One contest database with a header of contest 'o' (own call and DOK) and a log of n QSOs, closed cleanly once:
// the header holds the log's summary.
struct Log : benchlog::Datenbank
{
    int n = 0;
    bool dokWechsel = false;
    explicit Log(int anzahl) : n(anzahl)
    {
        dienste();
        benchlog::generierteBaender(rec);
        fuelle(n, benchlog::generierteQSO);
        TContestKopf k = kopf->getRecKopf();
        k.setName(QStringLiteral("Marevo Juni"));
        k.setCall(QStringLiteral("DL1ABC"));
        k.setDOK(QStringLiteral("G01"));
        k.setTeilnahmeart(1);
        kopf->setRec(k);
        kopf->Change();
        contestdienste::TestKopfZus(0, *kopf, *zus);
        benchlog::Offen o(*this, QLatin1Char('e'), QStringLiteral("SSB"));
        o.m->logOeffnen();
        o.m->preeingabe();
        o.m->BerechneAlleMultiesUndAnzQSO();
        k = kopf->getRecKopf();
        EntryModel::arbeitsMarke(k, false);
        kopf->setRec(k);
        kopf->Change();
    }

    // The header as the state finds it before the opening (the clean close of the window before cleared the mark).
    void vorbereiten(Zustand z)
    {
        TContestKopf k = kopf->getRecKopf();
        const bool gefuellt = z == Zustand::kopfGefuellt;
        k.setName(gefuellt ? QStringLiteral("Marevo Juni Langer Name 25") : QStringLiteral("Marevo Juni"));
        k.setMLOC(gefuellt ? QStringLiteral("JO31AA") : QString());
        k.setTRX(gefuellt ? QStringLiteral("Transceiver mit langem Namen 30") : QString());
        k.setPWR(gefuellt ? QStringLiteral("750 W PEP 1") : QString());
        k.setANT(gefuellt ? QStringLiteral("Antenne mit langem Namen 30 Zei") : QString());
        k.setODXLoc(gefuellt ? QStringLiteral("EU") : QString());
        if (z == Zustand::konfigGeaendert) {
            // The dialog sets the mark when a setting the count reads changes: the own DOK, here back and forth.
            dokWechsel = !dokWechsel;
            k.setDOK(dokWechsel ? QStringLiteral("G02") : QStringLiteral("G01"));
        }
        EntryModel::arbeitsMarke(k, z == Zustand::nachAbbruch || z == Zustand::konfigGeaendert);
        kopf->setRec(k);
        kopf->Change();
    }

    ContestLogUmgebung umgebung()
    {
        ContestLogUmgebung u{&rec, kopf.get(), zus.get(), {}, {}};
        u.uhrUTC = [] { return QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC); };
        u.regelnEinrichten = regelnEinrichten;
        return u;
    }
};

Log& log(int n)
{
    return benchlog::jeGroesse<Log>(n);
}

void setzeLook(bool neu)
{
    dienste().setups.pv7erlaubt = neu;
    dienste().setups.contestpv7erlaubt = neu;
}

// Shown as the program shows it, its pending events (layouts, moves, resizes) worked off, then painted whole into
// an image. Nothing goes to a screen: the image is the only paint.
void zeigeUndMale(QWidget& w)
{
    w.setAttribute(Qt::WA_DontShowOnScreen);
    w.show();
    QCoreApplication::processEvents();
    const QPixmap bild = w.grab();
    benchmark::DoNotOptimize(bild.cacheKey());
}

// The timed part of an opening, and of the floor's (by these names callgrind counts them alone:
// --collect-atstart=no --toggle-collect='*fensterOeffnen*' or '*floorOeffnen*').
[[gnu::noinline]] void fensterOeffnen(Log& l, std::unique_ptr<TContestLogStd>& f)
{
    f = std::make_unique<TContestLogStd>(l.umgebung(), 0);
    f->preeingabe(0, false);
    zeigeUndMale(*f);
}

void BM_Fenster(benchmark::State& state, bool neu, Zustand z, int n)
{
    Log& l = log(n);
    setzeLook(neu);
    {
        // Once before the timing: what the program does once for its first window (the font database) is not
        // part of every opening.
        l.vorbereiten(z);
        TContestLogStd f(l.umgebung(), 0);
        f.preeingabe(0, false);
        zeigeUndMale(f);
    }
    for (auto _ : state) {
        state.PauseTiming();
        l.vorbereiten(z);
        state.ResumeTiming();
        std::unique_ptr<TContestLogStd> f;
        fensterOeffnen(l, f);
        state.PauseTiming();
        f.reset(); // the close: the final count, the header written
        state.ResumeTiming();
    }
    state.counters["QSOs"] = double(n);
}

// What the log window's list shows at its first paint: the column captions and the texts of the rows in view.
struct Seite
{
    QStringList kopf;
    std::vector<QStringList> zeilen;
    QSize groesse;            // the shown window's size
    std::vector<int> breiten; // the list's column widths
    int zeilenHoehe = 0;      // the list's row height
};

Seite seiteVon(int n)
{
    static std::map<int, Seite> seiten;
    auto it = seiten.find(n);
    if (it != seiten.end()) return it->second;
    Log& l = log(n);
    setzeLook(false);
    l.vorbereiten(Zustand::sauber);
    Seite s;
    {
        TContestLogStd f(l.umgebung(), 0);
        f.preeingabe(0, false);
        zeigeUndMale(f);
        s.groesse = f.size();
        QTableView* t = f.listeAnzeige();
        const QAbstractItemModel* m = t ? t->model() : nullptr;
        if (m) {
            // The columns in view: those that begin left of the rows area's right edge (the last one may be cut
            // there), with their widths and the list's row height.
            std::vector<int> spalten;
            for (int c = 0; c < m->columnCount(); ++c)
                if (!t->isColumnHidden(c) && t->columnViewportPosition(c) < t->viewport()->width()) {
                    spalten.push_back(c);
                    s.breiten.push_back(t->columnWidth(c));
                    s.kopf << m->headerData(c, Qt::Horizontal).toString();
                }
            s.zeilenHoehe = t->verticalHeader()->defaultSectionSize();
            const int von = qMax(0, t->rowAt(0));
            int bis = t->rowAt(t->viewport()->height() - 1);
            if (bis < 0) bis = m->rowCount() - 1;
            for (int r = von; r <= bis; ++r) {
                QStringList z;
                for (int c : spalten)
                    z << m->data(m->index(r, c)).toString();
                s.zeilen.push_back(z);
            }
        }
    }
    return seiten[n] = s;
}

// The floor: a bare window of the shown log window's size with one table of the same rows' texts in the same
// columns.
[[gnu::noinline]] void floorOeffnen(const Seite& s, std::unique_ptr<QWidget>& w)
{
    w = std::make_unique<QWidget>();
    w->resize(s.groesse);
    auto* v = new QVBoxLayout(w.get());
    auto* t = new QTableWidget(int(s.zeilen.size()), int(s.kopf.size()), w.get());
    t->setHorizontalHeaderLabels(s.kopf);
    if (s.zeilenHoehe > 0) t->verticalHeader()->setDefaultSectionSize(s.zeilenHoehe);
    for (int c = 0; c < int(s.breiten.size()); ++c)
        t->setColumnWidth(c, s.breiten[size_t(c)]);
    for (int r = 0; r < int(s.zeilen.size()); ++r)
        for (int c = 0; c < s.zeilen[size_t(r)].size(); ++c)
            t->setItem(r, c, new QTableWidgetItem(s.zeilen[size_t(r)][c]));
    v->addWidget(t);
    zeigeUndMale(*w);
}

void BM_Floor(benchmark::State& state, int n)
{
    const Seite s = seiteVon(n);
    // The floor paints what the list shows: a list read with no rows or columns makes it prove nothing.
    if (s.zeilen.empty() || s.kopf.empty()) state.SkipWithError("the log window's list shows no rows");
    for (auto _ : state) {
        std::unique_ptr<QWidget> w;
        floorOeffnen(s, w);
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    state.counters["Zeilen"] = double(s.zeilen.size());
}

// The floor of the recount (the same as the floor of the full count in the logoeffnen benchmark): the columns the
// count reads (number, date text, record image) by one prepared statement, the DOK of every QSO not moved from
// another band gathered in a plain loop, each distinct DOK judged once by the contest's rules (DOK and district
// multipliers of contest 'o', over the whole contest).
struct ZaehlFloor
{
    Log& l;
    benchlog::Stmt s;
    explicit ZaehlFloor(Log& log)
        : l(log), s(log.db, QStringLiteral("SELECT hrowID, DatumS, Rec FROM %1 ORDER BY hrowID").arg(log.tabelle))
    {
    }
    // The DOK multipliers and the districts.
    std::pair<int, int> zaehle() { return benchlog::dokBoden(s.st, l.rec, l.kopf->getRecKopf()); }
};

// The floor of the states that count the whole log: the bare window and the recount's floor
// ('*zaehlFloorOeffnen*' for callgrind).
[[gnu::noinline]] void zaehlFloorOeffnen(const Seite& s, ZaehlFloor& z, std::unique_ptr<QWidget>& w)
{
    benchmark::DoNotOptimize(z.zaehle());
    floorOeffnen(s, w);
}

void BM_FloorMitZaehlung(benchmark::State& state, int n)
{
    const Seite s = seiteVon(n);
    Log& l = log(n);
    ZaehlFloor z(l);
    // The count reads what the window's count reads: the contest's own DOK multipliers are there to find.
    if (z.zaehle().first <= 0) state.SkipWithError("the recount's floor finds no multiplier");
    for (auto _ : state) {
        std::unique_ptr<QWidget> w;
        zaehlFloorOeffnen(s, z, w);
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    state.counters["Zeilen"] = double(s.zeilen.size());
    state.counters["QSOs"] = double(n);
}

std::string name(bool neu, Zustand z, int n)
{
    return std::string("BM_Fenster/") + (neu ? "neu/" : "klassisch/") + kZustandNamen[int(z)] + "/" + std::to_string(n);
}

void registriere(bool neu, Zustand z, int n)
{
    benchmark::RegisterBenchmark(name(neu, z, n).c_str(),
                                 [neu, z, n](benchmark::State& s) { BM_Fenster(s, neu, z, n); })
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
}

// The offscreen platform says for every window shown that it keeps no size hints: not a finding of the benchmark.
QtMessageHandler vorherigeMeldungen = nullptr;
void meldungen(QtMsgType typ, const QMessageLogContext& ort, const QString& text)
{
    if (text.contains(QLatin1String("propagateSizeHints"))) return;
    if (vorherigeMeldungen) vorherigeMeldungen(typ, ort, text);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window stores its list's columns in the user's settings: those of a folder of this run.
    QTemporaryDir konfiguration;
    if (konfiguration.isValid()) qputenv("XDG_CONFIG_HOME", konfiguration.path().toUtf8());
    QApplication app(argc, argv);
    vorherigeMeldungen = qInstallMessageHandler(meldungen);
    const int groessen[] = {1000, 100000};
    // The first benchmark (the one a test build runs once) is the clean opening of the small log.
    for (int n : groessen) {
        registriere(false, Zustand::sauber, n);
        benchmark::RegisterBenchmark((std::string("BM_Floor/") + std::to_string(n)).c_str(),
                                     [n](benchmark::State& s) { BM_Floor(s, n); })
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime();
        benchmark::RegisterBenchmark((std::string("BM_FloorMitZaehlung/") + std::to_string(n)).c_str(),
                                     [n](benchmark::State& s) { BM_FloorMitZaehlung(s, n); })
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime();
        for (Zustand z : {Zustand::nachAbbruch, Zustand::konfigGeaendert, Zustand::kopfGefuellt})
            registriere(false, z, n);
        registriere(true, Zustand::sauber, n);
    }
    benchlog::Sammler s;
    if (!benchlog::laufe(argc, argv, s)) return 1;
    std::printf("\nCPU time ratios to the floor of the same size (medians where repeated)\n");
    for (int n : groessen)
        for (bool neu : {false, true})
            for (Zustand z : {Zustand::sauber, Zustand::nachAbbruch, Zustand::konfigGeaendert, Zustand::kopfGefuellt})
                s.verhaeltnis((name(neu, z, n) + " / floor").c_str(), name(neu, z, n), "BM_Floor/" + std::to_string(n),
                              2);
    std::printf("\nThe states that count the whole log against the bare window plus the recount's floor\n");
    for (int n : groessen)
        for (Zustand z : {Zustand::nachAbbruch, Zustand::konfigGeaendert})
            s.verhaeltnis((name(false, z, n) + " / floor with recount").c_str(), name(false, z, n),
                          "BM_FloorMitZaehlung/" + std::to_string(n), 2);
    return 0;
}
