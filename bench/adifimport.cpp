// The ADIF import of 10,000 QSOs into an empty contest log (every record through the entry logic: call check,
// duplicate rules, multipliers, points, save) beside its floor: reading the same file and inserting its rows
// with raw sqlite3 in one transaction. Both report items per second; the ratio of the two is the cost of
// entering each record as a typed QSO, printed at the end. The first floor writes six columns of each row; the
// second (the floor of the goal: at most 1.5) writes the very rows the import stored, every column with its real
// values in the log's indexes.
#include "contestlog/AdifImport.h"
#include "benchlog.h"
#include "refdata/ToBaender.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace {

constexpr int kQsos = 10000;

ToBaender& baender()
{
    static ToBaender b;
    if (!oBaender) oBaender = &b;
    return *oBaender;
}

// Contest 'o', with the band table in place before its rules record is filled.
QChar contestO()
{
    baender();
    return QLatin1Char('o');
}

// An empty log of contest 'o' with its entry model.
struct Log : benchlog::Datenbank
{
    std::unique_ptr<benchlog::Offen> offen;
    EntryModel* m = nullptr;

    Log() : benchlog::Datenbank(contestO())
    {
        offen = std::make_unique<benchlog::Offen>(*this, rec.BandArray[0], rec.ModeArray[0]);
        m = offen->m.get();
        EntryModel::Einrichtung e = m->einrichtung();
        e.zeitauto = false;
        m->einrichten(e);
        m->preeingabe();
    }
};

// The name of the log's first band and its first mode (read from a log of its own, before any other is open).
const std::pair<QString, QString>& bandMode()
{
    static const std::pair<QString, QString> bm = [] {
        Log l;
        return std::pair{baender().Code2BandName(l.rec.BandArray[0], true).trimmed(), l.rec.ModeArray[0]};
    }();
    return bm;
}

// One QSO record of another logbook: the i-th call, date, time, band, mode, reports and a DOK of a hundred, and
// what zusatz adds (fields of other names, a long value).
QByteArray satz(int i, const QString& band, const QString& mode, const QByteArray& zusatz = QByteArray())
{
    const QString call = QStringLiteral("DL%1AB").arg(i, 5, 10, QLatin1Char('0'));
    const QString zeit =
        QStringLiteral("%1%2").arg(i / 600 % 24, 2, 10, QLatin1Char('0')).arg(i / 10 % 60, 2, 10, QLatin1Char('0'));
    const QString dok = QStringLiteral("Z%1").arg(i % 100, 2, 10, QLatin1Char('0'));
    return QStringLiteral("<CALL:%1>%2 <QSO_DATE:8>20240601 <TIME_ON:4>%3 <BAND:%4>%5 <MODE:%6>%7 "
                          "<RST_SENT:2>59 <RST_RCVD:2>59 <DARC_DOK:3>%8 ")
               .arg(call.size())
               .arg(call, zeit)
               .arg(band.size())
               .arg(band)
               .arg(mode.size())
               .arg(mode, dok)
               .toLatin1() +
           zusatz + "<EOR>\n";
}

// The shapes of a file the import's time must grow with linearly: many QSOs of the usual fields, each QSO with
// fields of names no other record has (a logbook's own fields, half of them with values the log cannot store),
// and few QSOs with very long records (many fields of their own names and a long comment).
enum Form { VieleQsos, VieleNamen, LangeSaetze };

// A file of the form of about the given size.
QByteArray formDatei(Form form, qsizetype bytes)
{
    const auto& [band, mode] = bandMode();
    QByteArray t = "Export\n<ADIF_VER:5>3.1.4\n<EOH>\n";
    // The long records: 200 of them, whatever the size.
    const qsizetype proSatz = bytes / 200;
    for (int i = 0; t.size() < bytes; ++i) {
        QByteArray zusatz;
        if (form == VieleNamen) {
            // Two of them with a value the log cannot store (a Greek letter in UTF-8): the report names them.
            for (int k = 0; k < 4; ++k)
                zusatz += "<APP_X_F" + QByteArray::number(4 * i + k) + (k < 2 ? ":2>ab " : ":2>\xce\xa9 ");
        } else if (form == LangeSaetze) {
            const QByteArray kommentar(proSatz / 4, 'k');
            zusatz += "<COMMENT:" + QByteArray::number(kommentar.size()) + ">" + kommentar + " ";
            for (int k = 0; zusatz.size() < proSatz; ++k)
                zusatz += "<APP_X_F" + QByteArray::number(k) + ":4>abcd ";
        }
        t += satz(i, band, mode, zusatz);
    }
    return t;
}

// 10,000 QSOs of another logbook: one record per line, every call once, DOKs from a hundred.
const QByteArray& datei()
{
    static const QByteArray text = [] {
        const auto& [band, mode] = bandMode();
        QByteArray t = "Export\n<ADIF_VER:5>3.1.4\n<EOH>\n";
        for (int i = 0; i < kQsos; ++i)
            t += satz(i, band, mode);
        return t;
    }();
    return text;
}

void importiereText(benchmark::State& state, const QByteArray& text);

void BM_AdifImport(benchmark::State& state)
{
    importiereText(state, datei());
}

// Reading the file and inserting rows with raw sqlite3 in one transaction: "INSERT INTO <table> " + rest, each
// row written by zeilen(file read, statement).
template <class Zeilen>
void rohEinfuegen(benchmark::State& state, const QString& rest, Zeilen zeilen, const QByteArray& text = datei())
{
    qsizetype saetze = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto l = std::make_unique<Log>();
        state.ResumeTiming();
        const AdifDatei d = adif::lese(text);
        saetze = qsizetype(d.saetze.size());
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(l->db, (QStringLiteral("INSERT INTO ") + l->tabelle + rest).toUtf8().constData(), -1, &st,
                           nullptr);
        sqlite3_exec(l->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        zeilen(d, st);
        sqlite3_exec(l->db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(st);
        state.PauseTiming();
        l.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * saetze);
}

void BM_AdifFloor(benchmark::State& state)
{
    const QByteArray rec(216, '\0');
    rohEinfuegen(state, QStringLiteral(" (Datum,Zeit,Call,Bandcode,Mode,Rec) VALUES (?1,?2,?3,?4,?5,?6)"),
                 [&](const AdifDatei& d, sqlite3_stmt* st) {
                     for (const AdifDatensatz& s : d.saetze) {
                         const QByteArray call = s.wert(QStringLiteral("CALL")).toLatin1();
                         const QByteArray mode = s.wert(QStringLiteral("MODE")).toLatin1();
                         sqlite3_bind_int(st, 1, s.wert(QStringLiteral("QSO_DATE")).toInt());
                         sqlite3_bind_int(st, 2, s.wert(QStringLiteral("TIME_ON")).toInt());
                         sqlite3_bind_text(st, 3, call.constData(), int(call.size()), SQLITE_TRANSIENT);
                         sqlite3_bind_text(st, 4, "a", 1, SQLITE_STATIC);
                         sqlite3_bind_text(st, 5, mode.constData(), int(mode.size()), SQLITE_TRANSIENT);
                         sqlite3_bind_blob(st, 6, rec.constData(), int(rec.size()), SQLITE_STATIC);
                         sqlite3_step(st);
                         sqlite3_reset(st);
                     }
                 });
}

// The rows the import writes, as stored: every column but the row id, read back from one import.
struct GespeicherteZeilen
{
    QStringList spalten;
    std::vector<std::vector<sqlite3_value*>> zeilen; // copies of the stored values, freed with the rows

    GespeicherteZeilen() = default;
    GespeicherteZeilen(GespeicherteZeilen&&) = default;
    GespeicherteZeilen(const GespeicherteZeilen&) = delete;
    GespeicherteZeilen& operator=(const GespeicherteZeilen&) = delete;
    ~GespeicherteZeilen()
    {
        for (const std::vector<sqlite3_value*>& zeile : zeilen)
            for (sqlite3_value* v : zeile)
                sqlite3_value_free(v);
    }
};

// The rows one import of the text stores.
GespeicherteZeilen leseImportierteZeilen(const QByteArray& text)
{
    GespeicherteZeilen r;
    const AdifDatei d = adif::lese(text);
    Log l;
    AdifZuordnung zu;
    zu.lade(l.offen->rec, d.feldnamen, true);
    AdifImport imp(*l.m, l.offen->rec);
    imp.importiere(d, &zu, {});
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(l.db, QStringLiteral("SELECT * FROM %1 ORDER BY hrowID").arg(l.tabelle).toUtf8().constData(), -1,
                       &st, nullptr);
    const int n = sqlite3_column_count(st);
    for (int i = 0; i < n; ++i)
        r.spalten << QString::fromUtf8(sqlite3_column_name(st, i));
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<sqlite3_value*> zeile;
        for (int i = 0; i < n; ++i)
            zeile.push_back(sqlite3_value_dup(sqlite3_column_value(st, i)));
        r.zeilen.push_back(std::move(zeile));
    }
    sqlite3_finalize(st);
    return r;
}

const GespeicherteZeilen& importierteZeilen()
{
    // The file first: making it opens a log of its own, which would leave this one's database behind.
    datei();
    static const GespeicherteZeilen z = leseImportierteZeilen(datei());
    return z;
}

// The floor with the import's own rows: reading the file, then inserting the very rows the import stored (every
// column bound, the log's indexes filled with the real values) with raw sqlite3 in one transaction.
void rohGespeicherteZeilen(benchmark::State& state, const GespeicherteZeilen& z, const QByteArray& text)
{
    const qsizetype id = z.spalten.indexOf(QStringLiteral("hrowID"));
    QStringList namen, platz;
    for (qsizetype i = 0; i < z.spalten.size(); ++i)
        if (i != id) {
            namen << z.spalten[i];
            platz << QStringLiteral("?");
        }
    rohEinfuegen(
        state, QStringLiteral(" (%1) VALUES (%2)").arg(namen.join(QLatin1Char(',')), platz.join(QLatin1Char(','))),
        [&](const AdifDatei&, sqlite3_stmt* st) {
            for (const std::vector<sqlite3_value*>& zeile : z.zeilen) {
                int k = 1;
                for (qsizetype i = 0; i < qsizetype(zeile.size()); ++i)
                    if (i != id) sqlite3_bind_value(st, k++, zeile[size_t(i)]);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
        },
        text);
    state.counters["zeilen"] = double(z.zeilen.size());
}

void BM_AdifFloorGespeicherteZeilen(benchmark::State& state)
{
    rohGespeicherteZeilen(state, importierteZeilen(), datei());
}

// ---- the shapes: each at 1 MB and 2 MB, the import beside its floor (the rows it stored, inserted raw) ----

const char* const kFormName[] = {"VieleQsos", "VieleNamen", "LangeSaetze"};

const QByteArray& formText(Form form, qsizetype bytes)
{
    static std::map<std::pair<int, qsizetype>, QByteArray> texte;
    auto it = texte.find({int(form), bytes});
    if (it == texte.end()) it = texte.emplace(std::pair{int(form), bytes}, formDatei(form, bytes)).first;
    return it->second;
}

const GespeicherteZeilen& formZeilen(Form form, qsizetype bytes)
{
    static std::map<std::pair<int, qsizetype>, GespeicherteZeilen> zeilen;
    auto it = zeilen.find({int(form), bytes});
    if (it == zeilen.end()) {
        const QByteArray& text = formText(form, bytes);
        it = zeilen.emplace(std::pair{int(form), bytes}, leseImportierteZeilen(text)).first;
    }
    return it->second;
}

void importiereText(benchmark::State& state, const QByteArray& text)
{
    int genommen = 0;
    qsizetype saetze = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto l = std::make_unique<Log>();
        state.ResumeTiming();
        const AdifDatei d = adif::lese(text);
        AdifZuordnung z;
        z.lade(l->offen->rec, d.feldnamen, true);
        AdifImport imp(*l->m, l->offen->rec);
        genommen = imp.importiere(d, &z, {}).uebernommen;
        saetze = qsizetype(d.saetze.size());
        state.PauseTiming();
        l.reset();
        state.ResumeTiming();
    }
    state.counters["uebernommen"] = genommen;
    state.SetItemsProcessed(state.iterations() * saetze);
    state.SetBytesProcessed(state.iterations() * text.size());
}

void registriereFormen()
{
    for (int form = VieleQsos; form <= LangeSaetze; ++form)
        for (qsizetype mb : {1, 2}) {
            const qsizetype bytes = mb << 20;
            const std::string n = std::string(kFormName[form]) + "/" + std::to_string(mb) + "MB";
            benchmark::RegisterBenchmark(
                ("BM_AdifImportForm/" + n).c_str(),
                [form, bytes](benchmark::State& st) { importiereText(st, formText(Form(form), bytes)); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_AdifFloorForm/" + n).c_str(),
                                         [form, bytes](benchmark::State& st) {
                                             rohGespeicherteZeilen(st, formZeilen(Form(form), bytes),
                                                                   formText(Form(form), bytes));
                                         })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
}

// Reading files whose size alone decides the work, at 1 MB and at 2 MB side by side: the time per byte stays
// the same when the size doubles. The first is a file of "<" with one ">" at its end (each "<" opens a tag that
// never closes); the second a file of many short fields with distinct names, whose mapping is made as well
// (every name is offered once in the dialog).
void BM_AdifLesenKlammern(benchmark::State& state)
{
    const QByteArray text = QByteArray(qsizetype(state.range(0)) - 1, '<') + '>';
    for (auto _ : state)
        benchmark::DoNotOptimize(adif::lese(text).schritte);
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_AdifLesenVieleNamen(benchmark::State& state)
{
    QByteArray text;
    for (int i = 0; text.size() < state.range(0); ++i)
        text += "<F" + QByteArray::number(i) + ":1>x";
    TContestRec r;
    for (auto _ : state) {
        const AdifDatei d = adif::lese(text);
        AdifZuordnung z;
        z.lade(r, d.feldnamen, true);
        benchmark::DoNotOptimize(z.links.size());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

} // namespace

BENCHMARK(BM_AdifLesenKlammern)->Arg(1 << 20)->Arg(2 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdifLesenVieleNamen)->Arg(1 << 20)->Arg(2 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdifImport)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdifFloor)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdifFloorGespeicherteZeilen)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    registriereFormen();
    benchlog::Sammler s;
    if (!benchlog::laufe(argc, argv, s)) return 1;
    std::printf("\nCPU time of the import of %d QSOs / its floor (with --benchmark_repetitions: medians)\n", kQsos);
    s.verhaeltnis("import / the import's own rows, raw", "BM_AdifImport", "BM_AdifFloorGespeicherteZeilen", 1.5);
    s.verhaeltnis("import / six columns, raw", "BM_AdifImport", "BM_AdifFloor");
    std::printf("\nPer shape: the import / its floor (goal: at most 1.5), and 2 MB / 1 MB (linear: about 2)\n");
    for (const char* form : kFormName) {
        const std::string f(form);
        s.verhaeltnis((f + " 1 MB: import / floor").c_str(), "BM_AdifImportForm/" + f + "/1MB",
                      "BM_AdifFloorForm/" + f + "/1MB", 1.5);
        s.verhaeltnis((f + " 2 MB: import / floor").c_str(), "BM_AdifImportForm/" + f + "/2MB",
                      "BM_AdifFloorForm/" + f + "/2MB", 1.5);
        s.verhaeltnis((f + " import 2 MB / 1 MB").c_str(), "BM_AdifImportForm/" + f + "/2MB",
                      "BM_AdifImportForm/" + f + "/1MB");
        s.verhaeltnis((f + " floor 2 MB / 1 MB").c_str(), "BM_AdifFloorForm/" + f + "/2MB",
                      "BM_AdifFloorForm/" + f + "/1MB");
    }
    return 0;
}
