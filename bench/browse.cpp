// The lists on a contest log of 100,000 QSOs (the contest QSO table), each beside the same work done with
// plain sqlite3 (the floor): opening the list in key order, jumping to the end, paging down 50 times,
// locating a row by id and finding the nearest row for a call prefix; and the walk of a whole log through
// the table object (50-row pages) at 20,000 and 100,000 QSOs in number and in call order.
// Painting one screen page of the owner-drawn list (short and list views) and of the grid, 50 pages down,
// each beside the raw fetch of the very pages that view shows. At the end the ratio of each to its floor is
// printed.
#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowDBListeCtrl.h"
#include "browse/BrowDataSet.h"
#include "browse/BrowSelect.h"
#include "browse/hpBrow.h"
#include "core/ToSetups.h"
#include "logdb/dbContest.h"
#include "storage/DbTreiber.h"
#include "storage/SqliteConnections.h"
#include "storage/SqliteDriver.h"
#include "storage/StorageHooks.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/UiHooks.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <sqlite3.h>

namespace {

constexpr int kKlein = 20000, kGross = 100000;
const char kBaender[] = {'e', 'f', 'g', 'h'};
const char* const kModes[] = {"CW", "SSB"};
const char* const kOrder = "Call,Datum,Zeit";

int32_t tag0()
{
    return int32_t(QDate(2024, 6, 1).toJulianDay() - QDate(1600, 1, 1).toJulianDay());
}
QString call(int i)
{
    return QStringLiteral("DL%1ABC").arg((i * 7919) % 30000, 5, 10, QLatin1Char('0'));
}

// One contest database with two logs, PVLK0001 of 20,000 and PVLK0002 of 100,000 QSOs.
struct Umgebung
{
    QTemporaryDir dir;
    std::unique_ptr<ToSQLiteDriverListe> liste;
    std::unique_ptr<TdbContest> klein, gross;
    SqlConnectionPtr con;

    static void fuellen(TdbContest& log, int n)
    {
        log.StartCache(true);
        for (int i = 0; i < n; ++i) {
            log.Clear();
            TContLog& q = log.neuRecContestQSO;
            q.setCALL(call(i));
            q.setDatum(tag0() + (i / 5000) % 2);
            q.setZeit((i * 7) % 86400);
            q.setBandcode(uint8_t(kBaender[(i / 5000) % 4]));
            q.setMode(QString::fromLatin1(kModes[i % 2]));
            q.setNrAufBand(i / 4 + 1);
            q.setDOK1(QStringLiteral("A%1").arg(i % 40, 2, 10, QLatin1Char('0')));
            q.setDXCC(QStringLiteral("DL"));
            log.Add(eDBAddFast);
        }
        log.EndCache(true);
    }

    Umgebung()
    {
        liste = std::make_unique<ToSQLiteDriverListe>();
        oSQLiteDriverListe = liste.get();
        liste->InitConnection(eTreiberTabUserContest, dir.path() + QStringLiteral("/x"), con);
        oDatContest = new ToDatContest();
        klein = std::make_unique<TdbContest>(enumContest::eContestQSO, 1);
        gross = std::make_unique<TdbContest>(enumContest::eContestQSO, 2);
        fuellen(*klein, kKlein);
        fuellen(*gross, kGross);
    }
};

Umgebung& umgebung()
{
    static Umgebung u;
    return u;
}

struct Stmt
{
    sqlite3_stmt* st = nullptr;
    Stmt(sqlite3* db, const QString& sql) { sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr); }
    ~Stmt() { sqlite3_finalize(st); }
};

// Reads every column of the rows of a statement as a data set holds them.
int zeilenLesen(sqlite3_stmt* st)
{
    int n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            benchmark::DoNotOptimize(sqlite3_column_bytes(st, c));
        ++n;
    }
    sqlite3_reset(st);
    return n;
}

// Every benchmark runs five times; the median counts (the machine may be busy with other work).
#define LISTE(b, u) BENCHMARK(b)->Unit(u)->Repetitions(5)->ReportAggregatesOnly(true)

// ---- whole-log walks through the table object

void walk(benchmark::State& state, TdbContest& log, int key, int soll)
{
    for (auto _ : state) {
        int n = 0;
        for (bool ok = log.Erste(key, eDBLimitCache, QString()); ok; ok = log.Naechste(false, true))
            ++n;
        if (n != soll) state.SkipWithError("walk incomplete");
    }
}

// The same walk on the driver alone, without filling the record of each row: the share of the paging.
void walkSeiten(benchmark::State& state, TdbContest& log, int key, int soll)
{
    TSqLiteDriver* d = log.getDB()->SqLiteTreiber;
    for (auto _ : state) {
        int n = 0;
        for (bool ok = d->Erste(key, false, true, QString(), QString()); ok; ok = d->Naechste(key))
            ++n;
        if (n != soll) state.SkipWithError("walk incomplete");
    }
}

void walkRaw(benchmark::State& state, const char* tabelle, const char* order, int soll)
{
    Umgebung& u = umgebung();
    Stmt s(
        u.con->handle(),
        QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(QString::fromLatin1(tabelle), QString::fromLatin1(order)));
    for (auto _ : state)
        if (zeilenLesen(s.st) != soll) state.SkipWithError("walk incomplete");
}

void BM_Walk20k_Nummer(benchmark::State& s)
{
    walk(s, *umgebung().klein, 4, kKlein);
}
void BM_Walk20k_Nummer_Floor(benchmark::State& s)
{
    walkRaw(s, "PVLK0001", "hrowID", kKlein);
}
void BM_Walk100k_Nummer(benchmark::State& s)
{
    walk(s, *umgebung().gross, 4, kGross);
}
void BM_Walk100k_Nummer_Floor(benchmark::State& s)
{
    walkRaw(s, "PVLK0002", "hrowID", kGross);
}
void BM_Walk20k_Call(benchmark::State& s)
{
    walk(s, *umgebung().klein, 2, kKlein);
}
void BM_Walk20k_Call_Floor(benchmark::State& s)
{
    walkRaw(s, "PVLK0001", kOrder, kKlein);
}
void BM_Walk100k_Call(benchmark::State& s)
{
    walk(s, *umgebung().gross, 2, kGross);
}
void BM_Walk100k_Call_Floor(benchmark::State& s)
{
    walkRaw(s, "PVLK0002", kOrder, kGross);
}
void BM_Walk20k_NummerNurSeiten(benchmark::State& s)
{
    walkSeiten(s, *umgebung().klein, 4, kKlein);
}
void BM_Walk100k_NummerNurSeiten(benchmark::State& s)
{
    walkSeiten(s, *umgebung().gross, 4, kGross);
}
LISTE(BM_Walk20k_Nummer, benchmark::kMillisecond);
LISTE(BM_Walk20k_Nummer_Floor, benchmark::kMillisecond);
LISTE(BM_Walk20k_NummerNurSeiten, benchmark::kMillisecond);
LISTE(BM_Walk100k_Nummer, benchmark::kMillisecond);
LISTE(BM_Walk100k_Nummer_Floor, benchmark::kMillisecond);
LISTE(BM_Walk100k_NummerNurSeiten, benchmark::kMillisecond);
LISTE(BM_Walk20k_Call, benchmark::kMillisecond);
LISTE(BM_Walk20k_Call_Floor, benchmark::kMillisecond);
LISTE(BM_Walk100k_Call, benchmark::kMillisecond);
LISTE(BM_Walk100k_Call_Floor, benchmark::kMillisecond);

// ---- the list of 100,000 QSOs in call order

const QString kTab = QStringLiteral("PVLK0002");
const QString kIndex = QStringLiteral("PVLK0002_index1");

// The columns a list of QSOs shows.
const QString kSpalten = QStringLiteral("hrowID,Datum,Zeit,Call,Bandcode,Mode,DOK1");

bool oeffnen(TBrowDataSet& ds, bool gezeigte = false)
{
    ds.setFeldAuswahl(gezeigte ? kSpalten.split(QLatin1Char(',')) : QStringList());
    return ds.Open(kTab, QString::fromLatin1(kOrder), QString(), kIndex);
}

// The first screen: the list's length and the first 50 rows.
void BM_ListeOeffnen(benchmark::State& state)
{
    TBrowDataSet ds(umgebung().con);
    for (auto _ : state) {
        if (!oeffnen(ds) || ds.RecordCount() != kGross) state.SkipWithError("open failed");
        for (int p = 0; p < 50; ++p)
            benchmark::DoNotOptimize(ds.zeile(p));
    }
}

void BM_ListeOeffnen_Floor(benchmark::State& state)
{
    sqlite3* db = umgebung().con->handle();
    Stmt anzahl(db, QStringLiteral("SELECT count(*) FROM PVLK0002"));
    Stmt erste(db, QStringLiteral("SELECT * FROM PVLK0002 ORDER BY Call,Datum,Zeit,hrowID LIMIT 50"));
    for (auto _ : state) {
        if (sqlite3_step(anzahl.st) != SQLITE_ROW || sqlite3_column_int64(anzahl.st, 0) != kGross)
            state.SkipWithError("count failed");
        sqlite3_reset(anzahl.st);
        benchmark::DoNotOptimize(zeilenLesen(erste.st));
    }
}

// Jump to the end: the last row current and the last 50 rows read (the columns a list shows).
void BM_ZumEnde(benchmark::State& state)
{
    TBrowDataSet ds(umgebung().con);
    oeffnen(ds, true);
    for (auto _ : state) {
        ds.First();
        ds.vergissZeilen(); // no block held from the round before
        ds.Last();
        for (int p = ds.pos() - 49; p <= ds.pos(); ++p)
            benchmark::DoNotOptimize(ds.zeile(p));
    }
}

void BM_ZumEnde_Floor(benchmark::State& state)
{
    Stmt s(umgebung().con->handle(),
           QStringLiteral("SELECT ") + kSpalten +
               QStringLiteral(" FROM PVLK0002 ORDER BY Call DESC,Datum DESC,Zeit DESC,hrowID DESC LIMIT 50"));
    for (auto _ : state)
        benchmark::DoNotOptimize(zeilenLesen(s.st));
}

// Paging down 50 times from the top, each page's 50 rows read (the columns a list shows).
void BM_50SeitenRunter(benchmark::State& state)
{
    TBrowDataSet ds(umgebung().con);
    oeffnen(ds, true);
    for (auto _ : state) {
        ds.vergissZeilen();
        ds.First();
        for (int s = 0; s < 50; ++s) {
            ds.MoveBy(50);
            for (int p = ds.pos(); p < ds.pos() + 50; ++p)
                benchmark::DoNotOptimize(ds.zeile(p));
        }
    }
}

void BM_50SeitenRunter_Floor(benchmark::State& state)
{
    sqlite3* db = umgebung().con->handle();
    Stmt erste(db, QStringLiteral("SELECT ") + kSpalten +
                       QStringLiteral(" FROM PVLK0002 ORDER BY Call,Datum,Zeit,hrowID LIMIT 50"));
    Stmt weiter(
        db, QStringLiteral("SELECT ") + kSpalten +
                QStringLiteral(" FROM PVLK0002 INDEXED BY PVLK0002_index1 WHERE (Call,Datum,Zeit,hrowID) > (?,?,?,?) "
                               "ORDER BY Call,Datum,Zeit,hrowID LIMIT 50"));
    for (auto _ : state) {
        QByteArray c;
        qint64 d = 0, z = 0, id = 0;
        auto merke = [&](sqlite3_stmt* st) {
            int n = 0;
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int k = 0; k < sqlite3_column_count(st); ++k)
                    benchmark::DoNotOptimize(sqlite3_column_bytes(st, k));
                id = sqlite3_column_int64(st, 0);
                c = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
                d = sqlite3_column_int64(st, 1);
                z = sqlite3_column_int64(st, 2);
                ++n;
            }
            sqlite3_reset(st);
            return n;
        };
        merke(erste.st);
        for (int s = 0; s < 50; ++s) {
            sqlite3_bind_text(weiter.st, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(weiter.st, 2, d);
            sqlite3_bind_int64(weiter.st, 3, z);
            sqlite3_bind_int64(weiter.st, 4, id);
            merke(weiter.st);
        }
    }
}

// Locating a row by id and reading the rows of the screen around it (its block of 50 rows).
void BM_LocateId(benchmark::State& state)
{
    TBrowDataSet ds(umgebung().con);
    oeffnen(ds, true);
    ds.Locate(1); // the id look-up is built once per keyset
    int i = 0;
    for (auto _ : state) {
        const qint64 id = 1 + (qint64(i++) * 7919) % kGross;
        if (!ds.Locate(id)) state.SkipWithError("not found");
        benchmark::DoNotOptimize(ds.zeile(ds.pos()));
        ds.vergissZeilen(); // no block held from the round before
    }
}

void BM_LocateId_Floor(benchmark::State& state)
{
    // The same: the rows of the 50 ids around it in key order, by id.
    TBrowDataSet ids(umgebung().con);
    oeffnen(ids);
    QStringList fragen;
    for (int k = 0; k < 50; ++k)
        fragen << QStringLiteral("?");
    Stmt s(umgebung().con->handle(), QStringLiteral("SELECT ") + kSpalten +
                                         QStringLiteral(" FROM PVLK0002 WHERE hrowID IN (") +
                                         fragen.join(QLatin1Char(',')) + QLatin1Char(')'));
    int i = 0;
    for (auto _ : state) {
        const qint64 id = 1 + (qint64(i++) * 7919) % kGross;
        const int ab = ids.indexOf(id) / 50 * 50;
        for (int k = 0; k < 50; ++k)
            sqlite3_bind_int64(s.st, k + 1, ids.idAt(ab + k));
        if (zeilenLesen(s.st) < 1) state.SkipWithError("not found");
    }
}

void BM_FindNearestPrefix(benchmark::State& state)
{
    TBrowDataSet ds(umgebung().con);
    oeffnen(ds);
    ds.Locate(1);
    int i = 0;
    for (auto _ : state) {
        const QString p = QStringLiteral("DL%1").arg((i++ * 37) % 300, 3, 10, QLatin1Char('0'));
        if (!ds.FindNearest({p})) state.SkipWithError("not found");
    }
}

void BM_FindNearestPrefix_Floor(benchmark::State& state)
{
    Stmt s(umgebung().con->handle(), QStringLiteral("SELECT hrowID FROM PVLK0002 INDEXED BY PVLK0002_index1 WHERE "
                                                    "(Call) >= (?) ORDER BY Call,Datum,Zeit,hrowID LIMIT 1"));
    int i = 0;
    for (auto _ : state) {
        const QByteArray p = QStringLiteral("DL%1").arg((i++ * 37) % 300, 3, 10, QLatin1Char('0')).toUtf8();
        sqlite3_bind_text(s.st, 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(s.st) != SQLITE_ROW) state.SkipWithError("not found");
        sqlite3_reset(s.st);
    }
}

LISTE(BM_ListeOeffnen, benchmark::kMillisecond);
LISTE(BM_ListeOeffnen_Floor, benchmark::kMillisecond);
LISTE(BM_ZumEnde, benchmark::kMillisecond);
LISTE(BM_ZumEnde_Floor, benchmark::kMillisecond);
LISTE(BM_50SeitenRunter, benchmark::kMillisecond);
LISTE(BM_50SeitenRunter_Floor, benchmark::kMillisecond);
LISTE(BM_LocateId, benchmark::kMicrosecond);
LISTE(BM_LocateId_Floor, benchmark::kMicrosecond);
LISTE(BM_FindNearestPrefix, benchmark::kMicrosecond);
LISTE(BM_FindNearestPrefix_Floor, benchmark::kMicrosecond);

// ---- painting pages of the list of 100,000 QSOs

// A browse panel over the 100,000 QSOs in call order with the columns a list of QSOs shows.
struct Anzeige
{
    std::unique_ptr<QWidget> form;
    ThpBrow* brow = nullptr;
    QImage bild{1000, 640, QImage::Format_ARGB32_Premultiplied};
    Anzeige()
    {
        form = std::make_unique<QWidget>();
        form->resize(1000, 700);
        brow = new ThpBrow(form.get());
        // The newer layout: its short view is the owner-drawn list (the classic one shows it in the string grid).
        brow->pv7 = true;
        brow->setGeometry(0, 0, 1000, 700);
        brow->InitBrowser(1, umgebung().gross.get(), 2, QString(), QString(), true, nullptr);
        brow->SetHeaderFooter(QStringLiteral("Call;Datum;Zeit;Bandcode;Mode;DOK1"), QString());
        brow->SetAndUpdateBrowser(0, eBrowRefErste, true);
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutListe1),
                                ebrLayoutLang);
        form->show();
    }
};

// Made on first use, gone before the application object (main ends it).
std::unique_ptr<Anzeige> g_anzeige;

Anzeige& anzeige()
{
    if (!g_anzeige) g_anzeige = std::make_unique<Anzeige>();
    return *g_anzeige;
}

// The first page and 50 pages down, each painted whole.
void seitenMalen(benchmark::State& state, enumbrLayoutInhalt ansicht)
{
    Anzeige& a = anzeige();
    a.brow->ChangebrLayout(ansicht);
    TBrowDataSet& ds = a.brow->gridCtrl()->dataSet();
    if (ds.RecordCount() != kGross) state.SkipWithError("list not open");
    const auto malen = [&] {
        QPainter p(&a.bild);
        if (ansicht == ebrLayoutLang) {
            QTableView* g = a.brow->gridCtrl()->grid();
            p.end();
            g->viewport()->render(&a.bild);
        } else {
            a.brow->listeCtrl()->paint(p, a.bild.rect());
        }
    };
    const int bloecke = ds.gelesenBloecke();
    for (auto _ : state) {
        ds.vergissZeilen();
        a.brow->FirstPage();
        malen();
        for (int s = 0; s < 50; ++s) {
            a.brow->PageDown();
            malen();
        }
    }
    state.counters["Zeilen je Seite"] = ansicht == ebrLayoutLang
                                            ? a.brow->gridCtrl()->sichtbareZeilen()
                                            : a.brow->listeCtrl()->ColCount() * a.brow->listeCtrl()->RowCount();
    state.counters["Spalten"] = ds.geholteSpalten();
    state.counters["Bloecke"] = double(ds.gelesenBloecke() - bloecke) / double(state.iterations());
}

// The pages a view paints in that run: the place of each page's top row and the rows a page shows (the
// grid also paints the row cut at its bottom edge).
struct Seiten
{
    std::vector<int> oben;
    int zeilen = 0;
    int spalten = 1; // rows side by side (the list views)
};

Seiten gezeigteSeiten(enumbrLayoutInhalt ansicht)
{
    Anzeige& a = anzeige();
    a.brow->ChangebrLayout(ansicht);
    Seiten s;
    const auto merken = [&] {
        if (ansicht == ebrLayoutLang) {
            QTableView* g = a.brow->gridCtrl()->grid();
            const int oben = g->rowAt(0);
            int unten = g->rowAt(g->viewport()->height() - 1);
            if (unten < 0) unten = g->model()->rowCount() - 1;
            s.oben.push_back(oben);
            s.zeilen = qMax(s.zeilen, unten - oben + 1);
        } else {
            ThpBrowDBListeCtrl* l = a.brow->listeCtrl();
            s.oben.push_back(l->oben());
            s.zeilen = l->ColCount() * l->RowCount();
            s.spalten = std::max(1, l->ColCount());
        }
    };
    a.brow->FirstPage();
    merken();
    for (int k = 0; k < 50; ++k) {
        a.brow->PageDown();
        merken();
    }
    return s;
}

// The floor of a view's painting: the same pages fetched raw, each page's rows with the columns the view shows,
// the first from the start of the order and each further one from its top row's key (taken from the rows of the
// page before), and each page painted with QPainter into an image of the same size: the background filled, and
// every row's texts (call, date, time, band, mode, DOK) in its cell, the rows side by side as the view sets them.
void seitenFloor(benchmark::State& state, enumbrLayoutInhalt ansicht)
{
    const Seiten seiten = gezeigteSeiten(ansicht);
    QImage bild(anzeige().bild.size(), anzeige().bild.format());
    const QFont schrift = anzeige().brow->font();
    const int proSpalte = (seiten.zeilen + seiten.spalten - 1) / seiten.spalten;
    const int zellB = bild.width() / seiten.spalten, zellH = std::max(1, bild.height() / std::max(1, proSpalte));
    const QDate tagNull(1600, 1, 1);
    sqlite3* db = umgebung().con->handle();
    const QString grenze = QStringLiteral(" LIMIT ") + QString::number(seiten.zeilen);
    Stmt erste(db, QStringLiteral("SELECT ") + kSpalten +
                       QStringLiteral(" FROM PVLK0002 ORDER BY Call,Datum,Zeit,hrowID") + grenze);
    Stmt weiter(db, QStringLiteral("SELECT ") + kSpalten +
                        QStringLiteral(" FROM PVLK0002 INDEXED BY PVLK0002_index1 WHERE (Call,Datum,Zeit,hrowID) >= "
                                       "(?,?,?,?) ORDER BY Call,Datum,Zeit,hrowID") +
                        grenze);
    for (auto _ : state) {
        QByteArray c;
        qint64 d = 0, z = 0, id = 0;
        int n = 0;
        // Reads a page; keeps the key of the row at place naechste (the next page's top).
        auto seite = [&](sqlite3_stmt* st, int naechste) {
            int k = 0;
            QPainter p(&bild);
            p.setFont(schrift);
            p.fillRect(bild.rect(), Qt::white);
            p.setPen(Qt::black);
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int i = 0; i < sqlite3_column_count(st); ++i)
                    benchmark::DoNotOptimize(sqlite3_column_bytes(st, i));
                // The row's cell and its texts (hrowID,Datum,Zeit,Call,Bandcode,Mode,DOK1: the number is not shown).
                const QRect zelle((k / proSpalte) * zellB, (k % proSpalte) * zellH, zellB, zellH);
                int jahr = 0, monat = 0, tag = 0;
                tagNull.addDays(sqlite3_column_int64(st, 1)).getDate(&jahr, &monat, &tag);
                const int zeit = sqlite3_column_int(st, 2);
                char datum[16], uhr[8];
                std::snprintf(datum, sizeof datum, "%02d.%02d.%04d", tag, monat, jahr);
                std::snprintf(uhr, sizeof uhr, "%02d:%02d", zeit / 3600 % 100, zeit / 60 % 60);
                const QString texte[] = {QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))),
                                         QString::fromLatin1(datum),
                                         QString::fromLatin1(uhr),
                                         QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 4))),
                                         QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 5))),
                                         QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 6)))};
                const int teilB = zelle.width() / 6;
                for (int t = 0; t < 6; ++t)
                    p.drawText(QRect(zelle.x() + t * teilB, zelle.y(), teilB, zelle.height()),
                               Qt::AlignLeft | Qt::AlignVCenter, texte[t]);
                if (k++ == naechste) {
                    id = sqlite3_column_int64(st, 0);
                    c = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
                    d = sqlite3_column_int64(st, 1);
                    z = sqlite3_column_int64(st, 2);
                }
            }
            sqlite3_reset(st);
            n += k;
        };
        for (size_t p = 0; p < seiten.oben.size(); ++p) {
            const int naechste = p + 1 < seiten.oben.size() ? seiten.oben[p + 1] - seiten.oben[p] : -1;
            if (p == 0) {
                seite(erste.st, naechste);
                continue;
            }
            sqlite3_bind_text(weiter.st, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(weiter.st, 2, d);
            sqlite3_bind_int64(weiter.st, 3, z);
            sqlite3_bind_int64(weiter.st, 4, id);
            seite(weiter.st, naechste);
        }
        if (n != int(seiten.oben.size()) * seiten.zeilen) state.SkipWithError("pages incomplete");
    }
    state.counters["Zeilen je Seite"] = seiten.zeilen;
}

// The view's own page fetch: the same pages read through the data set the view paints from (the rows a page
// shows, with the columns a block is fetched with), nothing painted.
void seitenHolen(benchmark::State& state, enumbrLayoutInhalt ansicht)
{
    const Seiten seiten = gezeigteSeiten(ansicht);
    TBrowDataSet& ds = anzeige().brow->gridCtrl()->dataSet();
    int n = 0;
    for (auto _ : state) {
        ds.vergissZeilen();
        n = 0;
        for (const int oben : seiten.oben)
            for (int p = oben; p < oben + seiten.zeilen && p < ds.RecordCount(); ++p)
                if (const TBrowZeile* z = ds.zeile(p)) {
                    for (const QVariant& v : z->werte)
                        benchmark::DoNotOptimize(v.constData());
                    ++n;
                }
    }
    if (n != int(seiten.oben.size()) * seiten.zeilen) state.SkipWithError("pages incomplete");
    state.counters["Zeilen je Seite"] = seiten.zeilen;
}

void BM_Liste50SeitenMalen(benchmark::State& s)
{
    seitenMalen(s, ebrLayoutListe1);
}
void BM_Liste50SeitenMalen_Floor(benchmark::State& s)
{
    seitenFloor(s, ebrLayoutListe1);
}
void BM_Liste50SeitenMalen_Holen(benchmark::State& s)
{
    seitenHolen(s, ebrLayoutListe1);
}
void BM_Kurz50SeitenMalen(benchmark::State& s)
{
    seitenMalen(s, ebrLayoutKurz);
}
void BM_Kurz50SeitenMalen_Floor(benchmark::State& s)
{
    seitenFloor(s, ebrLayoutKurz);
}
void BM_Kurz50SeitenMalen_Holen(benchmark::State& s)
{
    seitenHolen(s, ebrLayoutKurz);
}
void BM_Grid50SeitenMalen(benchmark::State& s)
{
    seitenMalen(s, ebrLayoutLang);
}
void BM_Grid50SeitenMalen_Floor(benchmark::State& s)
{
    seitenFloor(s, ebrLayoutLang);
}
void BM_Grid50SeitenMalen_Holen(benchmark::State& s)
{
    seitenHolen(s, ebrLayoutLang);
}

LISTE(BM_Liste50SeitenMalen, benchmark::kMillisecond);
LISTE(BM_Liste50SeitenMalen_Floor, benchmark::kMillisecond);
LISTE(BM_Liste50SeitenMalen_Holen, benchmark::kMillisecond);
LISTE(BM_Kurz50SeitenMalen, benchmark::kMillisecond);
LISTE(BM_Kurz50SeitenMalen_Floor, benchmark::kMillisecond);
LISTE(BM_Kurz50SeitenMalen_Holen, benchmark::kMillisecond);
LISTE(BM_Grid50SeitenMalen, benchmark::kMillisecond);
LISTE(BM_Grid50SeitenMalen_Floor, benchmark::kMillisecond);
LISTE(BM_Grid50SeitenMalen_Holen, benchmark::kMillisecond);

// With TAVREL_BENCH_BILDER=<folder> the program paints pages of every view into that folder instead of
// measuring: without the look service, with it and a second list colour and some rows marked, and in the
// newer look. Two runs, before and after a change to the painting, compare file by file.
void bilderSchreiben(const QString& ordner)
{
    QDir().mkpath(ordner);
    Anzeige& a = anzeige();
    a.brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutIcons) |
                                  brLayoutBit(ebrLayoutListe1) | brLayoutBit(ebrLayoutListe2) |
                                  brLayoutBit(ebrLayoutListe3),
                              ebrLayoutLang);
    ToSetups setups;
    ToLayout look;
    ToGrafik grafik;
    const enumbrLayoutInhalt ansichten[] = {ebrLayoutLang,   ebrLayoutKurz,   ebrLayoutIcons,
                                            ebrLayoutListe1, ebrLayoutListe2, ebrLayoutListe3};
    for (int variante = 0; variante < 3; ++variante) {
        if (variante >= 1) {
            oSetups = &setups;
            oLayout = &look;
            oGrafik = &grafik;
            GlobListenColor2 = 0xE8E0D8;
            GlobMarkierColor = 0xF0C8A0;
            a.brow->internselect = eInternSelectIntern;
            for (int k = 0; k < 400; k += 7)
                a.brow->Browinternselect->markiere_Current(a.brow->gridCtrl()->dataSet().idAt(k), 1);
        }
        if (variante == 2) uihooks::layoutPv5 = [] { return true; };
        for (enumbrLayoutInhalt v : ansichten) {
            a.brow->ChangebrLayout(v);
            QCoreApplication::processEvents();
            a.brow->FirstPage();
            for (int s = 0; s < 6; ++s) {
                a.bild.fill(Qt::gray);
                if (v == ebrLayoutLang) {
                    a.brow->gridCtrl()->grid()->viewport()->render(&a.bild);
                } else {
                    QPainter p(&a.bild);
                    a.brow->listeCtrl()->paint(p, a.bild.rect());
                }
                a.bild.save(QStringLiteral("%1/v%2_a%3_s%4.png").arg(ordner).arg(variante).arg(int(v)).arg(s));
                a.brow->PageDown();
            }
        }
    }
    a.brow->internselect = eInternSelectNone;
    oSetups = nullptr;
    oLayout = nullptr;
    oGrafik = nullptr;
    GlobListenColor2 = GlobMarkierColor = 0;
    uihooks::resetDefaults();
}

class Sammler : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> zeiten;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            // A repeated benchmark counts with its median, under its plain name.
            const std::string name = r.run_type == Run::RT_Aggregate ? r.run_name.function_name : r.benchmark_name();
            zeiten[name] = r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit); // CPU seconds
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    umgebung();
    if (const QString ordner = qEnvironmentVariable("TAVREL_BENCH_BILDER"); !ordner.isEmpty()) {
        bilderSchreiben(ordner);
        g_anzeige.reset();
        return 0;
    }
    Sammler sammler;
    benchmark::RunSpecifiedBenchmarks(&sammler);
    benchmark::Shutdown();
    g_anzeige.reset();
    std::printf("\nratio = ours / floor (goal: list operations within 2, walks within 3; opening under 50 ms)\n");
    for (const auto& [name, t] : sammler.zeiten) {
        if (name.size() > 6 && name.compare(name.size() - 6, 6, "_Floor") == 0) continue;
        if (name.size() > 6 && name.compare(name.size() - 6, 6, "_Holen") == 0) continue;
        std::string floor = name + "_Floor";
        if (const auto p = name.find("NurSeiten"); p != std::string::npos) floor = name.substr(0, p) + "_Floor";
        const auto f = sammler.zeiten.find(floor);
        if (f == sammler.zeiten.end()) continue;
        std::printf("%-28s %12.3f ms %12.3f ms  %6.2f\n", name.c_str(), t * 1e3, f->second * 1e3, t / f->second);
        if (name.find("SeitenMalen") == std::string::npos) continue;
        std::printf("%-28s %12.3f ms a page (goal: under 16 ms)\n", "", t * 1e3 / 51);
        // Beside the view's own page fetch through the data set (the pages read, nothing painted).
        if (const auto h = sammler.zeiten.find(name + "_Holen"); h != sammler.zeiten.end())
            std::printf("%-28s %12.3f ms %12.3f ms  %6.2f  (own page fetch; goal: within 2)\n", "", t * 1e3,
                        h->second * 1e3, t / h->second);
    }
    return 0;
}
