// Renumbering a large contest log as the end of the contest work and a delete do it, headless (no progress window),
// with QSOs of contest 'o':
// - BM_Schliessen: the whole work of closing the log window (the final recount that stores the summary in the
//   header, then the renumbering), at 1,000, 20,000 and 100,000 QSOs; "geordnet": the record numbers are
//   1, 2, 3, ... in date order; "ungeordnet": every 1,000th QSO was deleted without a renumbering (gaps) and every
//   100th QSO was entered 50 QSOs late (its number is out of date order), so the close rebuilds the log.
// - BM_NeuNummerierung: the renumbering alone with the numbers in order (erzwingen false).
// - BM_NeuNummerierungVoll: the full rebuild of the log (erzwingen true, as a delete does it).
// - BM_Schliessen_ungeordnet_Floor: the least work that leaves the same stored log as the close of the
//   out-of-order log: in one transaction the rows are read in their date order, the table (with all its indexes)
//   is emptied and every row is written back with its new number through one prepared INSERT, the district
//   letter of its DOK in place. Once per size, before the runs, the rows it stores are checked to be those the
//   close stores.
// - BM_Schliessen_ungeordnet_FloorIndexeNeu: the same, with the table's indexes dropped before the rows are
//   written and made again from their stored definitions afterwards, in the same transaction (the same rows and
//   indexes in the end): what a rebuild that builds its indexes over the written rows would need at least.
//
// The logs are written once per size into a temporary contest database through raw SQL. A rebuild of a log
// numbered 1, 2, 3, ... in date order writes it back the same, so every iteration starts from the same log; the
// out-of-order log is copied back from a table of its own before each iteration, outside the measurement.
//
//   taskset -c 5 bench_neunummerierung --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
// Instruction counts of one close (the times vary on a loaded machine):
//   valgrind --tool=callgrind bench_neunummerierung --benchmark_filter='Schliessen/geordnet/100000'
// and of the rebuild against its floor (the floor's program also runs it once for its check):
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*BeendeContest*'
//       bench_neunummerierung --benchmark_filter='^BM_Schliessen_ungeordnet/20000/'
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*NeuaufbauBoden*'
//       bench_neunummerierung --benchmark_filter='^BM_Schliessen_ungeordnet_Floor/20000/'
// Peak memory of one size: /usr/bin/time -v bench_neunummerierung --benchmark_filter='Voll/100000'
#include "benchlog.h"
#include "contest/ContestDienste.h"
#include "contestlog/QSOLoeschen.h"
#include "logdb/ContestQSOTabelle.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <map>
#include <unordered_map>

namespace {

struct Log : benchlog::Datenbank
{
    int n = 0;
    explicit Log(int anzahl) : n(anzahl)
    {
        benchlog::generierteBaender(rec);
        fuelle(n, benchlog::generierteQSO);
        contestdienste::TestKopfZus(0, *kopf, *zus);
    }
};

// The log a close has to renumber: every 100th QSO carries the time of the QSO 50 before it (entered late, its
// number is out of date order), every 1,000th is deleted (gaps). Kept in a table of its own and copied back.
struct UngeordnetesLog : Log
{
    QString vorlage;
    qint64 folge = 0;
    explicit UngeordnetesLog(int anzahl) : Log(0)
    {
        n = anzahl;
        fuelle(n, [](int i) {
            TContLog q = benchlog::generierteQSO(i);
            if (i % 100 == 99) {
                const TContLog frueher = benchlog::generierteQSO(i - 50);
                q.setDatum(frueher.Datum());
                q.setZeit(frueher.Zeit() + 1 > 86399 ? frueher.Zeit() : frueher.Zeit() + 1);
            }
            return q;
        });
        ausfuehren(QStringLiteral("DELETE FROM %1 WHERE hrowID % 1000 = 500").arg(tabelle));
        vorlage = tabelle + QStringLiteral("_vorlage");
        ausfuehren(QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2").arg(vorlage, tabelle));
        folge = wert(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name='%1'").arg(tabelle));
    }
    void ausfuehren(const QString& sql)
    {
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    qint64 wert(const QString& sql)
    {
        benchlog::Stmt s(db, sql);
        return sqlite3_step(s.st) == SQLITE_ROW ? sqlite3_column_int64(s.st, 0) : -1;
    }
    // The log as it was written (also its numbering's next value).
    void herstellen()
    {
        ausfuehren(QStringLiteral("BEGIN; DELETE FROM %1; INSERT INTO %1 SELECT * FROM %2; "
                                  "UPDATE sqlite_sequence SET seq=%3 WHERE name='%1'; COMMIT")
                       .arg(tabelle, vorlage)
                       .arg(folge));
    }
};

template <class L> L& log(int n)
{
    return benchlog::jeGroesse<L>(n);
}

// The log opened as the window opens it, with the environment of its renumbering (no progress window).
struct Geoeffnet
{
    benchlog::Offen o;
    LogUmgebung u;
    explicit Geoeffnet(benchlog::Datenbank& l) : o(l, QLatin1Char('e'), QStringLiteral("SSB"))
    {
        o.m->logOeffnen();
        o.m->preeingabe();
        u = qsoloeschen::fuerModell(*o.m, o.rec, *l.kopf);
        u.mitFortschritt = false;
    }
    // The close of the log window: the final recount, then the renumbering (false, false), as the window makes them.
    bool schliessen() { return qsoloeschen::BeendeContest(*o.m, u); }
};

void schliessen(benchmark::State& state, benchlog::Datenbank& l, int anzahl, const std::function<void()>& vorher)
{
    Geoeffnet g(l);
    for (auto _ : state) {
        if (vorher) {
            state.PauseTiming();
            vorher();
            state.ResumeTiming();
        }
        if (!g.schliessen()) state.SkipWithError("renumbering failed");
    }
    state.counters["QSOs"] = double(anzahl);
}

void BM_Schliessen_geordnet(benchmark::State& state)
{
    Log& l = log<Log>(int(state.range(0)));
    schliessen(state, l, l.n, nullptr);
}

void BM_Schliessen_ungeordnet(benchmark::State& state)
{
    UngeordnetesLog& l = log<UngeordnetesLog>(int(state.range(0)));
    schliessen(state, l, l.n, [&l] { l.herstellen(); });
}

// Every stored row of the log in number order, each value with its type, and the numbering's next value: two logs
// with the same text hold the same rows.
std::string gespeichert(UngeordnetesLog& l)
{
    std::string r;
    benchlog::Stmt s(l.db, QStringLiteral("SELECT * FROM %1 ORDER BY hrowID").arg(l.tabelle));
    while (sqlite3_step(s.st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(s.st); ++c) {
            const int typ = sqlite3_column_type(s.st, c);
            r += char('0' + typ);
            r += std::to_string(sqlite3_column_bytes(s.st, c)) + ':';
            if (typ == SQLITE_INTEGER) {
                r += std::to_string(sqlite3_column_int64(s.st, c));
            } else if (typ != SQLITE_NULL) {
                const void* b = sqlite3_column_blob(s.st, c);
                r.append(static_cast<const char*>(b), size_t(sqlite3_column_bytes(s.st, c)));
            }
            r += '\x1f';
        }
        r += '\n';
    }
    r += std::to_string(l.wert(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name='%1'").arg(l.tabelle)));
    return r;
}

// The floor of the close of the out-of-order log (see the top). The log sends no serial number of the whole
// contest in a field of its own (its record numbers follow the date order) and every QSO carries its serial number
// in its sent report, so the serial numbers stay; the record numbers become 1, 2, 3, ... in date order, the
// district letter of each QSO's DOK is stored with it (also in the column of the district or special DOK), and the
// first QSO of each DOK that counts as a multiplier keeps the evaluation's text behind its empty mark (the close
// keeps a mark that was empty, and an emptied text keeps its characters).
class NeuaufbauBoden
{
public:
    // indexeNeu: the indexes are dropped before the rows are written and made again from their definitions after
    // them, in the same transaction (the same stored log and the same indexes).
    NeuaufbauBoden(UngeordnetesLog& l, bool indexeNeu) : m_l(l), m_indexeNeu(indexeNeu)
    {
        const QStringList spalten = benchlog::tabellenSpalten(l.db, l.tabelle);
        m_hrowID = int(spalten.indexOf(QStringLiteral("hrowID")));
        m_district = int(spalten.indexOf(QStringLiteral("District")));
        m_dok1 = int(spalten.indexOf(QStringLiteral("DOK1")));
        m_sd = int(spalten.indexOf(QStringLiteral("SD")));
        m_rec = int(spalten.indexOf(QStringLiteral("Rec")));
        if (qsoloeschen::mitLfdNummer(l.rec) || std::min({m_hrowID, m_district, m_sd, m_dok1, m_rec}) < 0)
            throw std::runtime_error("the floor is made for a log of another kind");
        QStringList ordnung = contestdb::schluessel(enumContest::eContestQSO).at(0).spalten();
        ordnung << QStringLiteral("hrowID");
        m_lesen = QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(l.tabelle, ordnung.join(u','));
        m_schreiben = benchlog::insertSql(spalten, l.tabelle);
        m_leeren = QStringLiteral("DELETE FROM %1; UPDATE sqlite_sequence SET seq=0 WHERE name='%1'").arg(l.tabelle);
    }

    bool operator()()
    {
        sqlite3* db = m_l.db;
        // The page cache the close takes for its rebuild.
        const contestdb::GrosserSeitenvorrat vorrat;
        if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
        // Every value of every row in one store: numbers as they are, texts and images as their bytes.
        struct Wert
        {
            int typ;
            int64_t zahl; // a number, or where the bytes begin
            int laenge;
        };
        std::vector<Wert> werte;
        std::vector<char> bytes;
        int spalten = 0;
        {
            benchlog::Stmt lesen(db, m_lesen);
            spalten = sqlite3_column_count(lesen.st);
            while (sqlite3_step(lesen.st) == SQLITE_ROW)
                for (int c = 0; c < spalten; ++c) {
                    const int typ = sqlite3_column_type(lesen.st, c);
                    if (typ == SQLITE_INTEGER) {
                        werte.push_back({typ, sqlite3_column_int64(lesen.st, c), 0});
                    } else if (typ == SQLITE_NULL) {
                        werte.push_back({typ, 0, 0});
                    } else {
                        const auto* b = static_cast<const char*>(
                            typ == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(lesen.st, c))
                                               : sqlite3_column_blob(lesen.st, c));
                        const int n = sqlite3_column_bytes(lesen.st, c);
                        // The table holds no real numbers; a text stays a text, an image an image.
                        werte.push_back({typ == SQLITE_BLOB ? SQLITE_BLOB : SQLITE_TEXT, int64_t(bytes.size()), n});
                        bytes.insert(bytes.end(), b, b + n);
                    }
                }
        }
        std::vector<std::pair<std::string, std::string>> indexe;
        if (m_indexeNeu) {
            benchlog::Stmt s(db, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND "
                                                "tbl_name = '%1' AND sql IS NOT NULL")
                                     .arg(m_l.tabelle));
            while (sqlite3_step(s.st) == SQLITE_ROW)
                indexe.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0)),
                                    reinterpret_cast<const char*>(sqlite3_column_text(s.st, 1)));
        }
        bool ok = true;
        for (const auto& [name, sql] : indexe)
            ok = ok && sqlite3_exec(db, ("DROP INDEX " + name).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        ok = ok && sqlite3_exec(db, m_leeren.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        const size_t zeilen = spalten ? werte.size() / size_t(spalten) : 0;
        // Per DOK its district letter, and whether a QSO has brought it already.
        std::unordered_map<std::string, char> doks;
        const TContestKopf kopf = m_l.kopf->getRecKopf();
        {
            benchlog::Stmt schreiben(db, m_schreiben);
            for (size_t i = 0; ok && i < zeilen; ++i) {
                const Wert* z = werte.data() + i * size_t(spalten);
                const std::string dok(bytes.data() + z[m_dok1].zahl, size_t(z[m_dok1].laenge));
                char* bild = bytes.data() + z[m_rec].zahl;
                auto [it, neu] = doks.try_emplace(dok, '\0');
                if (neu) {
                    const QString t = QString::fromLatin1(dok).trimmed();
                    const QString distrikt = TContLogAlle::GetDistriktBuchstabe(t, m_l.rec);
                    it->second = distrikt.isEmpty() ? '\0' : distrikt.at(0).toLatin1();
                    if (!t.isEmpty() && multi::DOKMultiErlaubt(t, m_l.rec, kopf)) {
                        const QByteArray text = t.toLatin1().leftJustified(6, ' ', true);
                        std::memcpy(bild + TContLog::Off::CMulti + 1, text.constData(), 6);
                    }
                }
                const char d = it->second;
                bild[TContLog::Off::District] = d;
                const char sdok = bild[TContLog::Off::SDOK];
                const char sd = d ? d : (sdok == ' ' ? '\0' : sdok);
                for (int c = 0; c < spalten; ++c) {
                    const Wert& w = z[c];
                    if (c == m_hrowID)
                        sqlite3_bind_int64(schreiben.st, c + 1, int64_t(i + 1));
                    else if (c == m_district)
                        sqlite3_bind_text(schreiben.st, c + 1, &d, d ? 1 : 0, SQLITE_TRANSIENT);
                    else if (c == m_sd)
                        sqlite3_bind_text(schreiben.st, c + 1, &sd, sd ? 1 : 0, SQLITE_TRANSIENT);
                    else if (w.typ == SQLITE_INTEGER)
                        sqlite3_bind_int64(schreiben.st, c + 1, w.zahl);
                    else if (w.typ == SQLITE_NULL)
                        sqlite3_bind_null(schreiben.st, c + 1);
                    else if (w.typ == SQLITE_TEXT)
                        sqlite3_bind_text(schreiben.st, c + 1, bytes.data() + w.zahl, w.laenge, SQLITE_STATIC);
                    else
                        sqlite3_bind_blob(schreiben.st, c + 1, bytes.data() + w.zahl, w.laenge, SQLITE_STATIC);
                }
                ok = sqlite3_step(schreiben.st) == SQLITE_DONE;
                sqlite3_reset(schreiben.st);
            }
        }
        for (const auto& [name, sql] : indexe)
            ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        return sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    }

private:
    UngeordnetesLog& m_l;
    bool m_indexeNeu = false;
    int m_hrowID = -1, m_district = -1, m_sd = -1, m_dok1 = -1, m_rec = -1;
    QString m_lesen, m_schreiben, m_leeren;
};

std::string indexDefinitionen(UngeordnetesLog& l)
{
    std::string r;
    benchlog::Stmt s(l.db, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                                          "'%1' ORDER BY name")
                               .arg(l.tabelle));
    while (sqlite3_step(s.st) == SQLITE_ROW)
        for (int c = 0; c < 2; ++c)
            r.append(sqlite3_column_text(s.st, c) ? reinterpret_cast<const char*>(sqlite3_column_text(s.st, c)) : "-")
                .append("\n");
    return r;
}

void neuaufbauBoden(benchmark::State& state, bool indexeNeu)
{
    UngeordnetesLog& l = log<UngeordnetesLog>(int(state.range(0)));
    NeuaufbauBoden boden(l, indexeNeu);
    // Once per size: the floor stores what the close stores, and leaves the same indexes.
    static std::map<std::pair<int, bool>, bool> geprueft;
    if (!geprueft[{l.n, indexeNeu}]) {
        l.herstellen();
        if (!Geoeffnet(l).schliessen()) {
            state.SkipWithError("renumbering failed");
            return;
        }
        const std::string vomSchliessen = gespeichert(l) + indexDefinitionen(l);
        l.herstellen();
        if (!boden() || gespeichert(l) + indexDefinitionen(l) != vomSchliessen) {
            state.SkipWithError("the floor does not store what the close stores");
            return;
        }
        geprueft[{l.n, indexeNeu}] = true;
    }
    for (auto _ : state) {
        state.PauseTiming();
        l.herstellen();
        state.ResumeTiming();
        if (!boden()) state.SkipWithError("the floor failed");
    }
    state.counters["QSOs"] = double(l.n);
}

void BM_Schliessen_ungeordnet_Floor(benchmark::State& state)
{
    neuaufbauBoden(state, false);
}
// The same rows and indexes, the indexes made anew over the written rows instead of kept up row by row.
void BM_Schliessen_ungeordnet_FloorIndexeNeu(benchmark::State& state)
{
    neuaufbauBoden(state, true);
}

void renumeriere(benchmark::State& state, bool erzwingen)
{
    Log& l = log<Log>(int(state.range(0)));
    Geoeffnet g(l);
    for (auto _ : state) {
        if (!qsoloeschen::NeuNummerierung(g.u, erzwingen, false)) state.SkipWithError("renumbering failed");
    }
    state.counters["QSOs"] = double(l.n);
}

// The numbers are in order: the marks are evaluated again, nothing is written.
void BM_NeuNummerierung(benchmark::State& state)
{
    renumeriere(state, false);
}
// The full rebuild in one transaction (a delete).
void BM_NeuNummerierungVoll(benchmark::State& state)
{
    renumeriere(state, true);
}

} // namespace

// The first one is quick: the test build runs it once.
BENCHMARK(BM_Schliessen_geordnet)->Arg(1000)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Schliessen_ungeordnet)->Arg(1000)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Schliessen_ungeordnet_Floor)
    ->Arg(1000)
    ->Arg(20000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Schliessen_ungeordnet_FloorIndexeNeu)
    ->Arg(1000)
    ->Arg(20000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeuNummerierung)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeuNummerierungVoll)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchlog::Sammler s;
    if (!benchlog::laufe(argc, argv, s)) return 1;
    std::printf("\nCPU time ratios (medians where repeated)\n");
    for (const char* g : {"1000", "20000", "100000"})
        s.verhaeltnis((std::string("BM_Schliessen_ungeordnet / floor, ") + g).c_str(),
                      std::string("BM_Schliessen_ungeordnet/") + g, std::string("BM_Schliessen_ungeordnet_Floor/") + g);
    for (const char* g : {"1000", "20000", "100000"})
        s.verhaeltnis((std::string("BM_Schliessen_ungeordnet / floor, indexes anew, ") + g).c_str(),
                      std::string("BM_Schliessen_ungeordnet/") + g,
                      std::string("BM_Schliessen_ungeordnet_FloorIndexeNeu/") + g);
    return 0;
}
