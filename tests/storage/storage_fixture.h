#pragma once
// Shared pieces of the storage tests: a temporary data folder, recorders for the trace, the protocol
// file and the messages, and a small sample table on the SQLite driver.
#include "core/ByteRecord.h"
#include "core/Messages.h"
#include "storage/SqliteConnections.h"
#include "storage/SqliteDriver.h"
#include "storage/StorageHooks.h"
#include "support/MessagesRecorder.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <vector>

// The storage hooks and the message recorder; the errors and questions among the messages are kept as lines.
struct HookRecorder
{
    QStringList trace, protokoll, fehler, fragen;
    std::vector<TSpeicherErgebnis> fehlerWerte; // the values that reached the error slot of the hooks
    bool antwort = true;                        // the answer to every question
    ToMessagesRecorder meldungen;               // in place while the recorder lives
    void install()
    {
        auto& h = storage::hooks();
        h.sqlMonitor = [this](const QString& l, bool) { trace << l; };
        h.protokollZeile = [this](const QString& l) { protokoll << l; };
        h.deutsch = [this] { return deutsch; };
        // The errors that no answer of the storage layer carries, as the program would show them.
        h.fehler = [this](const TSpeicherErgebnis& e) {
            fehler << e.text;
            fehlerWerte.push_back(e);
        };
        // The questions an operation cannot go on without, as the program would ask them.
        h.jaNein = [this](const QString& frage, bool vorgabe) {
            fragen << QStringLiteral("||") + frage + (vorgabe ? QStringLiteral("|ja") : QStringLiteral("|nein"));
            return antwort;
        };
        meldungen.beiAufruf = [this](const ToMessagesRecorder::Aufruf& a) {
            if (a.art == QLatin1String("fehlerbox") || a.art == QLatin1String("fehler")) fehler << a.text;
            if (a.art != QLatin1String("frage")) return;
            fragen << a.caption + QLatin1Char('|') + a.ueberschrift + QLatin1Char('|') + a.text +
                          (a.flag ? QStringLiteral("|ja") : QStringLiteral("|nein"));
            meldungen.antworten = {antwort};
        };
    }
    void uninstall()
    {
        meldungen.beiAufruf = nullptr;
        storage::hooks() = storage::Hooks{};
    }
    // The trace lines that start with the given operation.
    QStringList zeilen(const QString& op) const
    {
        QStringList r;
        for (const QString& l : trace)
            if (l.startsWith(QStringLiteral("  -  ") + op)) r << l;
        return r;
    }
    bool deutsch = true;
};

// Sample record: autore int32 at 0, Call string[10] at 4, Nr int32 at 15; 32 bytes in all.
constexpr int kProbeSize = 32;

inline void probeZuordnen(ByteRecord& b, TSqliteFelder& f, bool inBuffer, TSqLiteDriver*)
{
    if (inBuffer) {
        b.setI32(0, f.getWert(QStringLiteral("autore")).toInt());
    } else {
        f.SetWert(QStringLiteral("autore"), QString::number(b.i32(0)));
        f.SetWert(QStringLiteral("Call"), b.shortString(4, 10));
        f.SetWert(QStringLiteral("Nr"), QString::number(b.i32(15)));
    }
}

class StorageFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        rec.install();
        liste = std::make_unique<ToSQLiteDriverListe>();
    }
    void TearDown() override
    {
        drivers.clear();
        liste.reset();
        rec.uninstall();
    }
    QString pfad(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }

    // Opens the sample table the way the table layer does: columns, keys, prepared keys, table and indexes.
    TSqLiteDriver* probe(const QString& name = QStringLiteral("PROBE"),
                         enumTreiberTabelleGruppe g = eTreiberTabUserDaten,
                         const QStringList& keys = {QStringLiteral("autore AUTOKEY"), QStringLiteral("Call,Nr")},
                         FelderZuordnenProc zuordnen = probeZuordnen)
    {
        SqlConnectionPtr con;
        liste->InitConnection(g, pfad(name), con);
        if (!con) return nullptr;
        TSqliteFelder f;
        f.add(QStringLiteral("autore"), QStringLiteral("INTEGER"), QStringLiteral("KEY"));
        f.add(QStringLiteral("Call"), QStringLiteral("VARCHAR(10) COLLATE NOCASE"), QStringLiteral("KEY"));
        f.add(QStringLiteral("Nr"), QStringLiteral("INTEGER"), QStringLiteral("KEY"));
        f.add(QStringLiteral("Rec"), QStringLiteral("BLOB"), QString());
        auto d = std::make_unique<TSqLiteDriver>(kProbeSize, con, name, f, std::move(zuordnen), false, nullptr);
        for (const QString& k : keys) {
            const int p = int(k.indexOf(QLatin1String(" AUTOKEY")));
            d->addSortKey(p >= 0 ? k.left(p) : k);
            if (p >= 0) d->setAutokey(k.left(p));
        }
        d->InitKeys();
        if (!d->InitTable(true)) return nullptr;
        drivers.push_back(std::move(d));
        return drivers.back().get();
    }
    // A driver with the given keys (the first is the autokey) and no table: for the pure SQL texts.
    TSqLiteDriver* nurSchluessel(std::initializer_list<const char*> keys)
    {
        SqlConnectionPtr con;
        liste->InitConnection(eTreiberTabUserTempMem, QString(), con);
        TSqliteFelder f;
        f.add(QStringLiteral("autore"), QStringLiteral("INTEGER"), QStringLiteral("KEY"));
        auto d = std::make_unique<TSqLiteDriver>(8, con, QStringLiteral("T"), f, nullptr, false, nullptr);
        for (const char* k : keys)
            d->addSortKey(QString::fromLatin1(k));
        d->setAutokey(QStringLiteral("autore"));
        d->InitKeys();
        drivers.push_back(std::move(d));
        return drivers.back().get();
    }

public:
    static bool addProbe(TSqLiteDriver* d, const QString& call, int nr) { return addProbeStatic(d, call, nr); }
    static bool addProbeStatic(TSqLiteDriver* d, const QString& call, int nr)
    {
        d->Clear();
        ByteRecord& b = d->workBuffer();
        b.setShortString(4, 10, call);
        b.setI32(15, nr);
        return d->Add(0, false);
    }
    // The row ids of the probe table PROBE in an ORDER BY of one statement (what a walk in that order must give).
    static std::vector<qint64> referenzReihe(TSqLiteDriver* d, const QString& order)
    {
        std::vector<qint64> r;
        sqlite3_stmt* st = d->connection()->prepare(QStringLiteral("SELECT hrowID FROM PROBE ORDER BY %1;").arg(order));
        while (sqlite3_step(st) == SQLITE_ROW)
            r.push_back(sqlite3_column_int64(st, 0));
        sqlite3_reset(st);
        return r;
    }
    // A walk of the whole key through the table object, all rows at once (seiten false) or page by page; and the
    // same walk backwards from the last row, given in forward order.
    static std::vector<qint64> walkVorwaerts(TSqLiteDriver* d, int key, bool seiten)
    {
        std::vector<qint64> r;
        for (bool ok = d->Erste(key, false, seiten, QString(), QString()); ok; ok = d->Naechste(key))
            r.push_back(d->GetWorkRefNr());
        return r;
    }
    static std::vector<qint64> walkRueckwaerts(TSqLiteDriver* d, int key)
    {
        std::vector<qint64> r;
        for (bool ok = d->Letzte(key, false, true); ok; ok = d->Vorige(key))
            r.push_back(d->GetWorkRefNr());
        std::reverse(r.begin(), r.end());
        return r;
    }

protected:
    QTemporaryDir dir;
    HookRecorder rec;
    std::unique_ptr<ToSQLiteDriverListe> liste;
    std::vector<std::unique_ptr<TSqLiteDriver>> drivers;
};
