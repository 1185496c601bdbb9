// A project's logbook on a real database: 5,000 fixture QSOs written through the QSO object, then the
// searches by call, date and time (with tolerance) and the condition matches compared with a plain SQL
// computation over the same rows, kept in a reference table of their own.
#include "core/Messages.h"
#include "logdb/Logbuch.h"
#include "logdb/MatchQSO.h"
#include "logdb/contest_db_fixture.h"
#include "logdb/dbQSO.h"
#include "refdata/PrefixServices.h"
#include "refdata/RefdataServices.h"
#include "refdata/ToBaender.h"
#include "refdata/dbCall.h"
#include "storage/Projecte.h"
#include "storage/StorageHooks.h"
#include "storage/project_fixture.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"

#include <QDate>
#include <functional>
#include <random>
#include <set>

namespace {

// Turns a day number since 01.01.1600 into dd.MM.yyyy, for example 146097 into "01.01.2000".
QString datumText(int tag)
{
    return QDate(1600, 1, 1).addDays(tag).toString(QStringLiteral("dd.MM.yyyy"));
}
// Writes yyyyMMdd, so in the reference table text order is date order and comparisons such as
// datum <= '20161231' work.
QString ymdText(int tag)
{
    return QDate(1600, 1, 1).addDays(tag).toString(QStringLiteral("yyyyMMdd"));
}
// Turns a minute of the day into hh:mm, for example 605 into "10:05".
QString zeitText(int minute)
{
    return QStringLiteral("%1:%2").arg(minute / 60, 2, 10, QLatin1Char('0')).arg(minute % 60, 2, 10, QLatin1Char('0'));
}
// Column 28 as it reads: a start time of 00:00 reads empty there.
QString spalte28(int minute)
{
    return minute == 0 ? QString() : zeitText(minute);
}
// The minute of the day of a start time read from column 44 (hh:mm:ss).
int minuteAus(const QString& hhmmss)
{
    // "09:05:00" gives 9 * 60 + 5 = 545; the seconds are ignored.
    return hhmmss.left(2).toInt() * 60 + hhmmss.mid(3, 2).toInt();
}
// Bands compare by their code (the band names read back in the table's own spelling).
QChar bandCode(const QString& b)
{
    return oBaender->BandName2Code(b);
}

// tag is a day number since 01.01.1600 and minute a minute of the day from 0 to 1439.
struct FixQSO
{
    QString call;
    int tag;
    int minute;
    QString band, mode, freq, loc, name;
};

struct BandDef
{
    const char* band;
    const char* freq;
};
// Each band comes with a frequency inside it. schreibe writes only the frequency, and the logbook
// derives the band from it.
const BandDef kBaender[] = {{"160m", "1.838"}, {"80m", "3.573"},  {"40m", "7.074"}, {"20m", "14.074"},
                            {"15m", "21.074"}, {"10m", "28.074"}, {"2m", "144.174"}};
const char* const kModi[] = {"CW", "SSB", "FT8", "RTTY"};
// The names include a quote, a percent sign, an underscore and a non-ASCII letter, so the
// conditions must handle quoting, LIKE wildcards and encoding.
const char* const kNamen[] = {"Hans", "O'Brien", "100%", "Jürgen", "Anna_B", "Li"};

class LogbuchDb : public ProjectFixture
{
protected:
    // The services are created before the project and destroyed in reverse order in TearDown. The
    // project is added and then found by its own number, so the logbook tables named after that
    // number exist for every test.
    void SetUp() override
    {
        ProjectFixture::SetUp();
        createProjecte();
        createRefdataServices();
        createPrefixServices();
        createDatQSO();
        createMatchQSO();
        meldungen = std::make_unique<ToMessagesRecorder>();
        p = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        p->Clear();
        p->setName(QStringLiteral("Test"));
        p->getLLP().setDateiTyp(9);
        p->getLLP().setLogbuchprogramm(QStringLiteral("Polvane6"));
        p->InitProjectPV3();
        ASSERT_TRUE(p->Add(QStringLiteral("test")));
        ASSERT_TRUE(p->FindeNr(p->autore()));
    }
    void TearDown() override
    {
        p.reset();
        meldungen.reset();
        destroyMatchQSO();
        destroyDatQSO();
        destroyPrefixServices();
        destroyRefdataServices();
        destroyProjecte();
        ProjectFixture::TearDown();
    }

    // Writes one QSO through the object's field access.
    static bool schreibe(TdbQSO& q, const FixQSO& f, bool MitProjectChange = false)
    {
        // Clear first, so no field from the previous QSO is carried over. ok collects every LbSet
        // result, and Add runs only when all of them succeeded. The own locator (42) is set before
        // the partner's (6), the order the distance needs.
        q.Clear();
        bool ok = true;
        ok &= q.LbSet(2, f.call);
        ok &= q.LbSet(1, datumText(f.tag));
        ok &= q.LbSet(28, zeitText(f.minute));
        ok &= q.LbSet(16, f.mode);
        ok &= q.LbSet(18, f.freq);
        ok &= q.LbSet(42, QStringLiteral("JO62QM"));
        ok &= q.LbSet(6, f.loc);
        ok &= q.LbSet(19, f.name);
        return ok && q.Add(eDBAddStd, MitProjectChange);
    }

    // The raw SQLite handle of the user logbook connection, for plain SQL checks beside the
    // object.
    sqlite3* logbuchDb() const { return liste->connection(eTreiberTabUserLogbuch)->handle(); }

    // One number from a query with bound texts.
    static qint64 zahl(sqlite3* db, const QString& sql, const QVariantList& werte = {})
    {
        sqlite3_stmt* st = nullptr;
        qint64 r = -1;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(db);
            return -1;
        }
        for (int i = 0; i < werte.size(); ++i) {
            // Doubles and ints keep their SQL types. Every other value is bound as UTF-8 text with
            // SQLITE_TRANSIENT, so SQLite copies the bytes before the local QByteArray goes away.
            if (werte[i].typeId() == QMetaType::Double)
                sqlite3_bind_double(st, i + 1, werte[i].toDouble());
            else if (werte[i].typeId() == QMetaType::Int)
                sqlite3_bind_int(st, i + 1, werte[i].toInt());
            else {
                const QByteArray u = werte[i].toString().toUtf8();
                sqlite3_bind_text(st, i + 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(st) == SQLITE_ROW) r = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return r;
    }

    std::unique_ptr<ToMessagesRecorder> meldungen;
    std::unique_ptr<TdbProject> p;
};

// The 5,000 fixture QSOs in the logbook and in a plain reference table.
class LogbuchMitQSOs : public LogbuchDb
{
protected:
    void SetUp() override
    {
        LogbuchDb::SetUp();
        // A fixed seed makes the 5,000 fixture QSOs the same on every run. wahl(n) gives 0 to n-1.
        std::mt19937 zufall(4711);
        auto wahl = [&](int n) { return int(zufall() % unsigned(n)); };
        // Rejects a repeated call, day and minute, so a lookup by all three finds a single row.
        // The loop runs until 5,000 distinct QSOs exist.
        std::set<std::tuple<QString, int, int>> schon;
        while (qsos.size() < 5000) {
            FixQSO f;
            const int c = wahl(300);
            // c from 0 to 299 picks the prefix by c % 3 and the digit by c % 10, then three
            // letters: c = 1 gives "OK1BAA".
            f.call = QStringLiteral("%1%2%3")
                         .arg(c % 3 == 0   ? "DL"
                              : c % 3 == 1 ? "OK"
                                           : "G")
                         .arg(c % 10)
                         .arg(QChar('A' + c % 26)) +
                     QChar('A' + (c / 26) % 26) + QChar('A' + (c / 7) % 26);
            // Days are spread over 6 * 365 days from 01.01.2015, and minutes over the whole day.
            f.tag = tagNr(2015, 1, 1) + wahl(6 * 365);
            f.minute = wahl(1440);
            if (!schon.insert({f.call, f.tag, f.minute}).second) continue;
            const BandDef& b = kBaender[wahl(7)];
            f.band = QString::fromLatin1(b.band);
            f.freq = QString::fromLatin1(b.freq);
            f.mode = QString::fromLatin1(kModi[wahl(4)]);
            f.loc = QStringLiteral("%1%2%3%4LL")
                        .arg(QChar('I' + wahl(5)))
                        .arg(QChar('K' + wahl(5)))
                        .arg(wahl(10))
                        .arg(wahl(10));
            f.name = QString::fromUtf8(kNamen[wahl(6)]);
            qsos.push_back(f);
        }
        TdbQSO q(p.get(), eLbLog, eDBFlushNein);
        q.StartCache(true);
        for (const FixQSO& f : qsos)
            ASSERT_TRUE(schreibe(q, f));
        q.EndCache(true);

        // The reference table is an in-memory SQLite table filled in the same order as the
        // logbook, so its rowid i + 1 belongs to qsos[i].
        ASSERT_EQ(sqlite3_open(":memory:", &ref), SQLITE_OK);
        sqlite3_exec(ref,
                     "CREATE TABLE ref(call TEXT, datum TEXT, tag INT, minute INT, band TEXT, mode TEXT, freq REAL, "
                     "loc TEXT, name TEXT)",
                     nullptr, nullptr, nullptr);
        // One transaction around the 5,000 inserts.
        sqlite3_exec(ref, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(ref, "INSERT INTO ref VALUES (?,?,?,?,?,?,?,?,?)", -1, &st, nullptr);
        for (const FixQSO& f : qsos) {
            const QByteArray c = f.call.toUtf8(), d = ymdText(f.tag).toUtf8(), b = f.band.toUtf8(), m = f.mode.toUtf8(),
                             l = f.loc.toUtf8(), n = f.name.toUtf8();
            sqlite3_bind_text(st, 1, c.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, d.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 3, f.tag);
            sqlite3_bind_int(st, 4, f.minute);
            sqlite3_bind_text(st, 5, b.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 6, m.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(st, 7, f.freq.toDouble());
            sqlite3_bind_text(st, 8, l.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 9, n.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(st);
            // Reset reuses the prepared insert; the next round binds every parameter again.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(ref, "COMMIT", nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        sqlite3_close(ref);
        LogbuchDb::TearDown();
    }
    // "LB6" plus the project number padded to five digits, for example project 3 gives "LB600003".
    QString tabelle() const { return QStringLiteral("LB6%1").arg(p->autore(), 5, 10, QLatin1Char('0')); }

    std::vector<FixQSO> qsos;
    sqlite3* ref = nullptr;
};

} // namespace

TEST_F(LogbuchMitQSOs, TableCountsAndStoredImages)
{
    EXPECT_EQ(zahl(logbuchDb(), QStringLiteral("SELECT COUNT(*) FROM ") + tabelle()), 5000);
    EXPECT_EQ(p->LogbuchAnzahl(), 5000);
    // Each row stores the header and the used block: the image is exactly RecSize bytes long.
    EXPECT_EQ(
        zahl(logbuchDb(),
             QStringLiteral("SELECT COUNT(*) FROM %1 WHERE length(Rec) <> RecSize OR RecSize < 60").arg(tabelle())),
        0);
    TdbQSO q(p.get(), eLbLog, eDBFlushNein);
    ASSERT_TRUE(q.FindeNr(1234));
    EXPECT_EQ(q.getAutore(), 1234);
    // The stored image has 23 bytes ahead of the used block, so RecSize is LBLaenge() + 23.
    EXPECT_EQ(zahl(logbuchDb(), QStringLiteral("SELECT RecSize FROM %1 WHERE hrowID = 1234").arg(tabelle())),
              q.arbeitsSatz().LBLaenge() + 23);
    // Every field reads back as written.
    for (int nr : {1, 17, 999, 2500, 5000}) {
        ASSERT_TRUE(q.FindeNr(nr));
        const FixQSO& f = qsos[size_t(nr - 1)];
        EXPECT_EQ(q.LbGet(2), f.call);
        EXPECT_EQ(q.LbGet(1), datumText(f.tag));
        // Only minutes are written: column 44 reads them back with ":00", and column 28 is empty
        // at 00:00.
        EXPECT_EQ(q.LbGet(28), spalte28(f.minute));
        EXPECT_EQ(q.LbGet(44), zeitText(f.minute) + QStringLiteral(":00"));
        EXPECT_EQ(q.LbGet(16), f.mode);
        EXPECT_EQ(bandCode(q.LbGet(17)), bandCode(f.band));
        // The frequency reads back with a decimal comma.
        EXPECT_EQ(q.LbGet(18), QString(f.freq).replace(QLatin1Char('.'), QLatin1Char(',')));
        EXPECT_EQ(q.LbGet(19), f.name);
        // Column 59 holds the QSO number right-aligned in six places, for example "    17".
        EXPECT_EQ(q.LbGet(59), QStringLiteral("%1").arg(nr, 6));
        EXPECT_EQ(q.LbGet(68).size(), 6);
    }
}

TEST_F(LogbuchMitQSOs, WorkedBeforeByCallAgreesWithSql)
{
    // The contest log window's look-up: SearchCall_ positions on the first QSO of the call in date and
    // time order; a call never worked finds no QSO of its own.
    TdbQSO q(p.get(), eLbLog, eDBFlushNein);
    int geprueft = 0;
    // Every 97th QSO: indices 0 to 4947 give 52 calls, so more than 50 are checked.
    for (size_t i = 0; i < qsos.size(); i += 97) {
        const QString call = qsos[i].call;
        ASSERT_TRUE(q.SearchCall_(call, eDBLimit1, eDBSearchAlle)) << call.toStdString();
        ASSERT_EQ(q.LbGet(2), call);
        // Day and minute are packed as tag * 1440 + minute in one number and split back with /
        // 1440 and % 1440. For example, day 150000 at 10:00 is 216000600.
        const qint64 erster = zahl(
            ref, QStringLiteral("SELECT tag * 1440 + minute FROM ref WHERE call = ? ORDER BY datum, minute LIMIT 1"),
            {call});
        EXPECT_EQ(QString(datumText(int(erster / 1440))), q.LbGet(1));
        EXPECT_EQ(spalte28(int(erster % 1440)), q.LbGet(28));
        ++geprueft;
    }
    EXPECT_GT(geprueft, 50);
    for (const QString& nie : {QStringLiteral("ZZ9ZZZ"), QStringLiteral("DL0XYZQ"), QStringLiteral("O'NEIL")}) {
        const bool gefunden = q.SearchCall_(nie, eDBLimit1, eDBSearchAlle);
        // SearchCall_ may stand on some other call, so only a hit on exactly the never-worked call
        // counts as wrong.
        EXPECT_FALSE(gefunden && q.LbGet(2) == nie);
    }
}

TEST_F(LogbuchMitQSOs, CallDateTimeAndToleranceAgreeWithSql)
{
    TdbQSO q(p.get(), eLbLog, eDBFlushNein);
    std::mt19937 zufall(99);
    int treffer = 0, fehl = 0;
    for (size_t i = 0; i < qsos.size(); i += 41) {
        const FixQSO& f = qsos[i];
        EXPECT_TRUE(q.FindeCallDatumUTC(f.call, f.tag, f.minute * 60));
        EXPECT_EQ(minuteAus(q.LbGet(44)), f.minute);
        // Exact finds of a time next to it agree with the reference.
        const int daneben = (f.minute + 1) % 1440;
        const bool gibt = zahl(ref, QStringLiteral("SELECT COUNT(*) FROM ref WHERE call=? AND tag=? AND minute=?"),
                               {f.call, f.tag, daneben}) > 0;
        EXPECT_EQ(q.FindeCallDatumUTC(f.call, f.tag, daneben * 60), gibt);

        // Tolerance searches: small and large windows, across midnight too.
        for (int m : {0, 5, 90}) {
            // delta is -7 to 7 for the windows of 0 and 5 minutes, and -87 to 86 for 90 minutes,
            // so targets fall both inside and outside the windows.
            const int delta = int(zufall() % 15) - 7 + (m == 90 ? int(zufall() % 160) - 80 : 0);
            const int ziel = f.tag * 1440 + f.minute + delta;
            // zMin is kept non-negative, and a negative target would fall back to day 0.
            const int zTag = ziel >= 0 ? ziel / 1440 : 0, zMin = ((ziel % 1440) + 1440) % 1440;
            const qint64 erwartet = zahl(
                ref,
                QStringLiteral(
                    "SELECT COUNT(*) FROM ref WHERE call=? AND band=? AND mode=? AND abs(tag*1440+minute - ?) <= ?"),
                {f.call, f.band, f.mode, ziel, m});
            const bool ok = q.SearchCallDatumUTCminuteModeBand(f.call, datumText(zTag), zeitText(zMin), f.mode, f.band,
                                                               eDBLimit1, m);
            ASSERT_EQ(ok, erwartet > 0) << f.call.toStdString() << " " << m << " " << delta;
            if (ok) {
                ++treffer;
                // The found date is turned back into a day number through Julian days counted from
                // 01.01.1600.
                const int gefunden = QDate::fromString(q.LbGet(1), QStringLiteral("dd.MM.yyyy")).toJulianDay() -
                                     QDate(1600, 1, 1).toJulianDay();
                const int abstand = std::abs(gefunden * 1440 + minuteAus(q.LbGet(44)) - ziel);
                EXPECT_LE(abstand, m);
                EXPECT_EQ(q.LbGet(2), f.call);
                EXPECT_EQ(bandCode(q.LbGet(17)), bandCode(f.band));
            } else {
                ++fehl;
            }
        }
    }
    // Both outcomes must occur often enough for the comparison to mean something.
    EXPECT_GT(treffer, 50);
    EXPECT_GT(fehl, 10);
}

TEST_F(LogbuchMitQSOs, MinuteToleranceAcrossMidnight)
{
    // 23:58 with five minutes looks at the same day from 23:53 and the next day up to 00:03; a tolerance of
    // 90 minutes at 01:20 reaches back into the previous evening (the window is counted in minutes).
    TdbQSO q(p.get(), eLbLog, eDBFlushNein);
    // a is 04.03.2021 02:00 and b is 03.03.2021 23:55, same call, band and mode.
    FixQSO a{QStringLiteral("SP9ABC"), tagNr(2021, 3, 4),    2 * 60 + 0,
             QStringLiteral("40m"),    QStringLiteral("CW"), QStringLiteral("7.020"),
             QStringLiteral("KO00AA"), QStringLiteral("Jan")};
    FixQSO b = a;
    b.tag = tagNr(2021, 3, 3);
    b.minute = 23 * 60 + 55;
    ASSERT_TRUE(schreibe(q, a));
    ASSERT_TRUE(schreibe(q, b));
    // 00:01 ± 8 covers 23:53 to 00:09, which reaches b six minutes before midnight.
    EXPECT_TRUE(q.SearchCallDatumUTCminuteModeBand(a.call, QStringLiteral("04.03.2021"), QStringLiteral("00:01"),
                                                   a.mode, a.band, eDBLimit1, 8));
    EXPECT_EQ(q.LbGet(1), QStringLiteral("03.03.2021"));
    EXPECT_TRUE(q.SearchCallDatumUTCminuteModeBand(a.call, QStringLiteral("04.03.2021"), QStringLiteral("01:20"),
                                                   a.mode, a.band, eDBLimit1, 90));
    EXPECT_EQ(q.LbGet(1), QStringLiteral("03.03.2021"));
    // 01:20 ± 30 covers 00:50 to 01:50, so neither a nor b is within the window.
    EXPECT_FALSE(q.SearchCallDatumUTCminuteModeBand(a.call, QStringLiteral("04.03.2021"), QStringLiteral("01:20"),
                                                    a.mode, a.band, eDBLimit1, 30));
    // A different mode is no match, even inside the window.
    EXPECT_FALSE(q.SearchCallDatumUTCminuteModeBand(a.call, QStringLiteral("04.03.2021"), QStringLiteral("02:00"),
                                                    QStringLiteral("SSB"), a.band, eDBLimit1, 5));
    // An empty mode does not restrict the search: the exact 02:00 QSO is found.
    EXPECT_TRUE(q.SearchCallDatumUTCminuteModeBand(a.call, QStringLiteral("04.03.2021"), QStringLiteral("02:00"),
                                                   QString(), a.band, eDBLimit1, 0));
    // A call with a portable digit that is not found is searched without it.
    EXPECT_TRUE(q.SearchCallDatumUTCminuteModeBand(a.call + QStringLiteral("/5"), QStringLiteral("04.03.2021"),
                                                   QStringLiteral("02:00"), a.mode, a.band, eDBLimit1, 0));
    // The next day at the same time is no match of the QSO's day.
    EXPECT_FALSE(q.SearchCallDatumUTCminuteModeBand(a.call, QStringLiteral("05.03.2021"), QStringLiteral("02:00"),
                                                    a.mode, a.band, eDBLimit1, 5));
}

TEST_F(LogbuchMitQSOs, DateRangeAgreesWithSql)
{
    TdbQSO q(p.get(), eLbLog, eDBFlushNein);
    const int von0 = tagNr(2015, 1, 1);
    for (int i = 0; i < 40; ++i) {
        // Start days lie 53 days apart. bis is 0 for every third start, an open end, and otherwise
        // von plus 0 to 4 days; i = 5 gives a single day.
        const int von = von0 + i * 53, bis = i % 3 == 0 ? 0 : von + i % 5;
        const qint64 erwartet = zahl(ref,
                                     QStringLiteral("SELECT tag*1440+minute FROM ref WHERE tag >= ? AND (? = 0 OR tag "
                                                    "<= ?) ORDER BY datum, minute LIMIT 1"),
                                     {von, bis, bis});
        const bool ok = q.SearchDatum(von, bis, eDBLimit1, eDBSearchAlle);
        // erwartet is -1 when no row is in range, because the selected value is never negative.
        ASSERT_EQ(ok, erwartet >= 0) << von << " " << bis;
        if (ok) {
            EXPECT_EQ(q.LbGet(1), datumText(int(erwartet / 1440)));
            EXPECT_EQ(q.LbGet(28), spalte28(int(erwartet % 1440)));
        }
    }
}

TEST_F(LogbuchMitQSOs, ConditionsAgreeInMemoryInSqlAndWithThePlainComputation)
{
    // Each condition is counted three ways: in memory over the values the QSO object reads, in SQL on the
    // logbook table with the bound condition, and on the reference rows with a plain formula.
    struct Fall
    {
        int spalte;
        enumMatchOperator op;
        QString liste;
        QString referenz;
    };
    // Lists hold one or more values separated by ';' or ','. Frequencies use a decimal comma.
    // Greater than 20m matches 160m, 80m and 40m. The last case is text shaped like injected SQL
    // that must match no row.
    const QList<Fall> faelle = {
        {68, eMatchGroesserAls, QStringLiteral("500"), QStringLiteral("dist > 500")},
        {68, eMatchKleinerGleich, QStringLiteral("1200;3000"), QStringLiteral("dist <= 3000")},
        {18, eMatchGroesserGleich, QStringLiteral("14"), QStringLiteral("freq >= 14")},
        {18, eMatchGleich, QStringLiteral("7,0740"), QStringLiteral("freq = 7.074")},
        {2, eMatchBeginntMit, QStringLiteral("DL"), QStringLiteral("call LIKE 'DL%'")},
        {2, eMatchEnthaelt, QStringLiteral("1A"), QStringLiteral("instr(call, '1A') > 0")},
        {16, eMatchGleich, QStringLiteral("CW,SSB"), QStringLiteral("mode IN ('CW','SSB')")},
        {16, eMatchUngleich, QStringLiteral("CW;FT8"), QStringLiteral("mode NOT IN ('CW','FT8')")},
        {17, eMatchGroesserAls, QStringLiteral("20m"), QStringLiteral("band IN ('160m','80m','40m')")},
        {17, eMatchKleinerGleich, QStringLiteral("15"), QStringLiteral("band IN ('15m','10m','2m')")},
        {1, eMatchKleinerGleich, QStringLiteral("31.12.2016"), QStringLiteral("datum <= '20161231'")},
        {1, eMatchGroesserAls, QStringLiteral("01.07.2019"), QStringLiteral("datum > '20190701'")},
        {28, eMatchGroesserGleich, QStringLiteral("12:00"), QStringLiteral("minute >= 720")},
        {19, eMatchGleich, QStringLiteral("O'Brien"), QStringLiteral("name = 'O''Brien'")},
        {19, eMatchEnthaelt, QStringLiteral("%"), QStringLiteral("instr(name, '%') > 0")},
        {19, eMatchEnthaeltNicht, QStringLiteral("'"), QStringLiteral("instr(name, '''') = 0")},
        {19, eMatchGleich, QStringLiteral("x' OR '1'='1"), QStringLiteral("0")},
    };
    // The values as the object reads them, in row order.
    TdbQSO q(p.get(), eLbLog, eDBFlushNein);
    QMap<int, QStringList> werte;
    QList<int> dist;
    // Walks every row in row order and collects the values as the object reads them.
    ASSERT_TRUE(q.Erste(eKAll, eDBLimitAll));
    do {
        for (int c : {68, 18, 2, 16, 17, 1, 28, 19})
            werte[c] << q.LbGet(uint8_t(c));
        dist << q.LbGet(68).trimmed().toInt();
    } while (q.Naechste(false, true));
    ASSERT_EQ(dist.size(), 5000);
    // The reference rows have no distance, so the one read from column 68 is added by rowid. This
    // relies on the walk order being the insert order.
    sqlite3_exec(ref, "ALTER TABLE ref ADD COLUMN dist INT", nullptr, nullptr, nullptr);
    for (int i = 0; i < dist.size(); ++i)
        sqlite3_exec(
            ref,
            QStringLiteral("UPDATE ref SET dist = %1 WHERE rowid = %2").arg(dist[i]).arg(i + 1).toUtf8().constData(),
            nullptr, nullptr, nullptr);
    for (const Fall& f : faelle) {
        int imSpeicher = 0;
        for (const QString& v : werte[f.spalte])
            imSpeicher += oMatchQSO->ExecuteVergleich(v, f.liste, f.spalte, f.op) ? 1 : 0;
        const TSqlBedingung b = oMatchQSO->ErstelleSQL(f.spalte, f.op, f.liste, p.get(), false);
        ASSERT_FALSE(b.leer());
        // The values are bound: neither the name with its quote nor the injected text reaches the SQL text.
        EXPECT_FALSE(b.sql.contains(QStringLiteral("BRIEN")) || b.sql.contains(QStringLiteral("'1'")) ||
                     b.sql.contains(QStringLiteral("DL")))
            << b.sql.toStdString();
        // The SQL count runs the condition's text with its bound values b.werte.
        const qint64 inSql =
            zahl(logbuchDb(), QStringLiteral("SELECT COUNT(*) FROM ") + tabelle() + QStringLiteral(" WHERE ") + b.sql,
                 b.werte);
        const qint64 plain = zahl(ref, QStringLiteral("SELECT COUNT(*) FROM ref WHERE ") + f.referenz);
        EXPECT_EQ(imSpeicher, plain) << f.spalte << " " << f.liste.toStdString();
        EXPECT_EQ(inSql, plain) << f.spalte << " " << f.liste.toStdString() << " " << b.sql.toStdString();
    }
    // The searches accept such conditions too: the first QSO of a call with a name holding a quote.
    const TSqlBedingung name = oMatchQSO->ErstelleSQL(19, eMatchGleich, QStringLiteral("O'Brien"), p.get(), true);
    const QString call = qsos[0].call;
    const qint64 erwartet = zahl(ref, QStringLiteral("SELECT COUNT(*) FROM ref WHERE call=? AND name=?"),
                                 {call, QStringLiteral("O'Brien")});
    EXPECT_EQ(q.SearchCall_(call, eDBLimitAll, eDBSearchAlle, name), erwartet > 0);
    if (erwartet > 0) {
        EXPECT_EQ(q.LbGet(19), QStringLiteral("O'Brien"));
    }
}

TEST_F(LogbuchMitQSOs, FastCopyCountsTheRowsCopied)
{
    TdbQSO log(p.get(), eLbLog, eDBFlushNein);
    TdbQSO work(p.get(), eLbQSO, eDBFlushNein);
    ASSERT_TRUE(work.getDB());
    // The copy runs between VorbereitungCopyAddSQL and NachbereitungCopyAddSQL. The 20 rows land
    // in the QSO table of the temporary memory connection.
    work.VorbereitungCopyAddSQL(&log);
    for (int nr = 1; nr <= 20; ++nr) {
        ASSERT_TRUE(log.FindeNr(nr));
        ASSERT_TRUE(work.CopyFrom(&log, eDBcopyAdd, true, QString(), false));
    }
    work.NachbereitungCopyAddSQL(&log);
    const QString t = oDatQSO->tabellenName(p.get(), eQSOQPV3);
    const qint64 kopiert =
        zahl(liste->connection(eTreiberTabUserTempMem)->handle(), QStringLiteral("SELECT COUNT(*) FROM ") + t);
    EXPECT_EQ(kopiert, 20);
    // The QSO count follows the copied rows, while the logbook count stays at 5,000.
    EXPECT_EQ(p->QSOAnzahl(), kopiert);
    EXPECT_EQ(p->LogbuchAnzahl(), 5000);
    // A count without condition is stored.
    p->setQSOAnzahl(0);
    EXPECT_EQ(work.Zaehle(QString(), QStringLiteral("*")), 20);
    EXPECT_EQ(p->QSOAnzahl(), 20);
    // Deleting lowers the count; a count of 0 stays 0.
    ASSERT_TRUE(log.FindeNr(77));
    ASSERT_TRUE(log.Loesche());
    EXPECT_EQ(p->LogbuchAnzahl(), 4999);
    work.LeereTabelle(false);
    EXPECT_EQ(p->QSOAnzahl(), 0);
}

TEST_F(LogbuchDb, LbSetRules)
{
    TdbQSO q(p.get(), eLbLog, eDBFlushNein);
    // The logbook table is "LB6" and the QSO table "QSO", each with the project number padded to
    // five digits.
    EXPECT_EQ(oDatQSO->tabellenName(p.get(), eQSOLPV3),
              QStringLiteral("LB6%1").arg(p->autore(), 5, 10, QLatin1Char('0')));
    EXPECT_EQ(oDatQSO->tabellenName(p.get(), eQSOQPV3),
              QStringLiteral("QSO%1").arg(p->autore(), 5, 10, QLatin1Char('0')));
    q.Clear();
    // The start time is stored as hh:mm:ss and reads back in both widths.
    EXPECT_TRUE(q.LbSet(44, QStringLiteral("09:05")));
    EXPECT_EQ(q.arbeitsSatz().eintragWert(44), QStringLiteral("09:05:00"));
    EXPECT_EQ(q.LbGet(28), QStringLiteral("09:05"));
    // Midnight is kept as "00:00:00" in column 44 but reads empty in column 28.
    EXPECT_TRUE(q.LbSet(44, QStringLiteral("00:00:00")));
    EXPECT_EQ(q.LbGet(28), QString());
    EXPECT_EQ(q.LbGet(44), QStringLiteral("00:00:00"));
    // Writing a value equal to the stored one answers true.
    EXPECT_TRUE(q.LbSet(44, QStringLiteral("00:00:00")));
    // A frequency with a decimal point is stored with a comma; band code and band name follow from it.
    EXPECT_TRUE(q.LbSet(18, QStringLiteral("14.074")));
    EXPECT_EQ(q.arbeitsSatz().eintragWert(18), QStringLiteral("14,074"));
    // Setting the frequency also fills the band name (17) and a one-character column 15. Setting
    // the mode fills a one-character column 14.
    EXPECT_EQ(bandCode(q.LbGet(17)), bandCode(QStringLiteral("20m")));
    EXPECT_EQ(q.LbGet(15).size(), 1);
    EXPECT_TRUE(q.LbSet(16, QStringLiteral("CW")));
    EXPECT_EQ(q.LbGet(14).size(), 1);
    // Distance: own locator first, then the partner's; LONGPATH counts the long way; JO51 clears it.
    EXPECT_TRUE(q.LbSet(42, QStringLiteral("JO62QM")));
    EXPECT_TRUE(q.LbSet(6, QStringLiteral("JO40HC")));
    const QString kurz = q.LbGet(68);
    ASSERT_EQ(kurz.size(), 6);
    const int km = kurz.trimmed().toInt();
    // JO62QM to JO40HC is between 300 and 500 km.
    EXPECT_GT(km, 300);
    EXPECT_LT(km, 500);
    // With "via longpath" in column 29, the next partner locator gives the long way, more than
    // 39,000 km.
    EXPECT_TRUE(q.LbSet(29, QStringLiteral("via longpath")));
    EXPECT_TRUE(q.LbSet(6, QStringLiteral("JO40HD")));
    EXPECT_GT(q.LbGet(68).trimmed().toInt(), 39000);
    // A four-character locator clears the distance to six spaces.
    EXPECT_TRUE(q.LbSet(6, QStringLiteral("JO51")));
    EXPECT_EQ(q.LbGet(68), QStringLiteral("      "));
    // The own locator does not touch the distance of a German partner, and clears it when emptied.
    EXPECT_TRUE(q.LbSet(6, QStringLiteral("JO40HC")));
    const QString vorher = q.LbGet(68);
    // With column 3 set to "DL", changing the own locator keeps the distance. Emptying it clears
    // the distance.
    EXPECT_TRUE(q.LbSet(3, QStringLiteral("DL")));
    EXPECT_TRUE(q.LbSet(42, QStringLiteral("JN58TD")));
    EXPECT_EQ(q.LbGet(68), vorher);
    EXPECT_TRUE(q.LbSet(42, QString()));
    EXPECT_EQ(q.LbGet(68), QStringLiteral("      "));
    // A value the block cannot take any more is reported as not stored.
    for (int c = 60; c < 65; ++c)
        EXPECT_TRUE(q.LbSet(uint8_t(c), QString(253, QLatin1Char('x'))));
    for (int c = 75; c < 79; ++c)
        EXPECT_TRUE(q.LbSet(uint8_t(c), QString(253, QLatin1Char('x'))));
    int voll = 0;
    for (int c : {19, 20, 29, 33, 34, 35, 38, 66})
        voll += q.LbSet(uint8_t(c), QString(253, QLatin1Char('y'))) ? 0 : 1;
    for (int c : {30, 31, 32, 45, 48, 69})
        voll += q.LbSet(uint8_t(c), QString(250, QLatin1Char('z'))) ? 0 : 1;
    for (int c : {4, 5, 7, 8, 9, 10, 11, 12, 13, 21, 36, 46, 47})
        voll += q.LbSet(uint8_t(c), QString(253, QLatin1Char('w'))) ? 0 : 1;
    EXPECT_GT(voll, 0);
    EXPECT_LE(q.arbeitsSatz().LBLaenge(), 8000);
    // QSO number.
    q.Clear();
    ASSERT_TRUE(
        schreibe(q, {QStringLiteral("DL1ABC"), tagNr(2020, 5, 6), 600, QStringLiteral("20m"), QStringLiteral("SSB"),
                     QStringLiteral("14.2"), QStringLiteral("JO31AA"), QStringLiteral("Max")}));
    // The first QSO of the project gets number 1, right-aligned in six places.
    EXPECT_EQ(q.LbGet(59), QStringLiteral("     1"));
}

TEST_F(LogbuchDb, QslMarks)
{
    // The QSL setup holds the marks the calls below compare against.
    oSetups->getQSL()->BestaetigtZeichen = QStringLiteral("JYE");
    oSetups->getQSL()->QSLbestaetigt[0] = QLatin1Char('J');
    oSetups->getQSL()->QSLversenden[0] = QLatin1Char('V');
    oSetups->getQSL()->QSLgesendet[0] = QLatin1Char('S');
    TdbQSO q(p.get(), eLbLog, eDBFlushNein);
    q.Clear();
    q.setQSLRS(12, QLatin1Char('N'), QChar(0));
    EXPECT_EQ(q.LbGet(12), QStringLiteral("N"));
    q.setQSLRS(12, QLatin1Char('J'), QChar(0));
    EXPECT_EQ(q.LbGet(12), QStringLiteral("J"));
    EXPECT_EQ(q.getQSLRS(12, QChar(0)), QLatin1Char('J'));
    // #0 clears the mark, and the column reads empty.
    q.setQSLRS(12, QChar(0), QChar(0));
    EXPECT_EQ(q.LbGet(12), QString());
    q.setQSLRS(13, QLatin1Char('V'), QChar(0));
    EXPECT_EQ(q.getQSLRS(13, QChar(0)), QLatin1Char('J'));
    q.setQSLRS(13, QLatin1Char('V'), QLatin1Char('V'));
    EXPECT_EQ(q.LbGet(13), QStringLiteral("V")); // a mark already present changes nothing
    // Asked with 'x', column 13 answers #0.
    EXPECT_EQ(q.getQSLRS(13, QLatin1Char('x')), QChar(0));
}

TEST_F(LogbuchDb, KorrekturClearsZ6BeforeTheDateAndStopsOnAFailedWrite)
{
    TdbQSO q(p.get(), eLbLog, eDBFlushNein);
    // Adds a Z60A QSO with prefix Z6 on the given day at 12:00.
    auto z6 = [&](int tag) {
        q.Clear();
        q.LbSet(2, QStringLiteral("Z60A"));
        q.LbSet(1, datumText(tag));
        q.LbSet(28, QStringLiteral("12:00"));
        q.LbSet(3, QStringLiteral("Z6"));
        return q.Add(eDBAddStd, false);
    };
    // Three days: 19, 20 and 21 January 2018.
    ASSERT_TRUE(z6(tagNr(2018, 1, 19)));
    ASSERT_TRUE(z6(tagNr(2018, 1, 20)));
    ASSERT_TRUE(z6(tagNr(2018, 1, 21)));
    // A table that refuses every change: the run ends instead of finding the same record again.
    const QString t = oDatQSO->tabellenName(p.get(), eQSOLPV3);
    sqlite3* db = logbuchDb();
    // The trigger aborts every update of the logbook table, so each correction write fails.
    ASSERT_EQ(
        sqlite3_exec(db,
                     ("CREATE TRIGGER nein BEFORE UPDATE ON " + t.toUtf8() + " BEGIN SELECT RAISE(ABORT, 'nein'); END")
                         .constData(),
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // The program shows an error no answer carries in the database's error box.
    ScopedGlobal<std::function<void(const TSpeicherErgebnis&)>> boxen{
        storage::hooks().fehler, [](const TSpeicherErgebnis& e) { meldeFehlerBox(e.text); }};
    q.Korrektur();
    // All three rows keep Z6, and Korrektur returns instead of finding the same record again and
    // again.
    EXPECT_EQ(zahl(db, QStringLiteral("SELECT COUNT(*) FROM ") + t + QStringLiteral(" WHERE DXCC_PFX = 'Z6'")), 3);
    // The refused write is told in the database's error box, and nothing else is told.
    EXPECT_FALSE(meldungen->aufrufe.empty());
    for (const ToMessagesRecorder::Aufruf& a : meldungen->aufrufe)
        EXPECT_EQ(a.art, QStringLiteral("fehlerbox")) << a.text.toStdString();
    meldungen->aufrufe.clear();
    sqlite3_exec(db, "DROP TRIGGER nein", nullptr, nullptr, nullptr);
    q.Korrektur();
    // Without the trigger, the QSOs of 19 and 20 January lose Z6, while 21 January keeps it.
    EXPECT_EQ(zahl(db, QStringLiteral("SELECT COUNT(*) FROM ") + t + QStringLiteral(" WHERE DXCC_PFX = 'Z6'")), 1);
    ASSERT_TRUE(q.FindeNr(3));
    EXPECT_EQ(q.LbGet(3), QStringLiteral("Z6"));
    ASSERT_TRUE(q.FindeNr(1));
    EXPECT_EQ(q.LbGet(3), QString());
    // One notice with caption "Polvane" reports the change.
    ASSERT_EQ(meldungen->aufrufe.size(), 1u);
    EXPECT_EQ(meldungen->aufrufe[0].caption, QStringLiteral("Polvane"));
    EXPECT_TRUE(meldungen->aufrufe[0].text.startsWith(QStringLiteral("Z6: Die DXCC-Zuordnung")));
    // Nothing left to change: no notice.
    q.Korrektur();
    EXPECT_EQ(meldungen->aufrufe.size(), 1u);
}

TEST_F(LogbuchDb, FixedKindsRoundTripTheirImages)
{
    p->getLLP().setImportDatei(dir.path() + QStringLiteral("/LB99"));
    {
        TdbQSO via(p.get(), eQSOQSLviaPv2, eDBFlushNein);
        via.Clear();
        via.neuRecQSLviaPv2.setQvCall(QStringLiteral("VP8XYZ"));
        via.neuRecQSLviaPv2.setQvDatum(tagNr(2020, 1, 2));
        via.neuRecQSLviaPv2.setQvZeit(3600);
        via.neuRecQSLviaPv2.setQvQSL_via(QStringLiteral("G3ABC"));
        // The 25 dummy bytes must survive the round trip unchanged.
        via.neuRecQSLviaPv2.setDummy(QByteArray(25, 'r'));
        const QByteArray bild = via.neuRecQSLviaPv2.bytes();
        ASSERT_TRUE(via.Add(eDBAddStd));
        via.Clear();
        ASSERT_TRUE(via.TdbBase::Erste(1, eDBLimit1, QString()));
        EXPECT_EQ(via.getRecQSLviaPv2().bytes(), bild);
        // The test expects this record kind to give no find by call, date and time.
        EXPECT_FALSE(via.FindeCallDatumUTC(QStringLiteral("VP8XYZ"), tagNr(2020, 1, 2), 3600));
    }
    {
        TdbQSO notiz(p.get(), eQSOLogNotiz, eDBFlushNein);
        notiz.Clear();
        notiz.neuRecLognotiz.setLnLogB(p->autore());
        notiz.neuRecLognotiz.setLnCall(QStringLiteral("DL1ABC"));
        // The note is raw cp1252 bytes; 0xE4 reads back as ä.
        notiz.neuRecLognotiz.setLnNote(QByteArray("Notiz mit \xE4", 11));
        const QByteArray bild = notiz.neuRecLognotiz.bytes();
        ASSERT_TRUE(notiz.Add(eDBAddStd));
        notiz.Clear();
        ASSERT_TRUE(notiz.TdbBase::Erste(1, eDBLimit1, QString()));
        EXPECT_EQ(notiz.neuRecLognotiz.bytes(), bild);
        EXPECT_EQ(notiz.getLogNotiz(), QStringLiteral("Notiz mit ä"));
    }
    {
        TdbQSO alt(p.get(), eQSOLA2000, eDBFlushNein);
        ASSERT_TRUE(alt.getDB());
        alt.Clear();
        TLogBuchA2000 a;
        a.setAmCall(QStringLiteral("OE1XYZ"));
        a.setAmDatum(tagNr(1999, 9, 9));
        a.setAmUTCf(7200);
        // The frequency is stored as a 6-byte Real48 converted from 3.573.
        const auto f = logbuch::doubleZuReal48(3.573);
        a.setAmFreq1_r48(QByteArray(reinterpret_cast<const char*>(f.data()), 6));
        alt.setRec(a);
        ASSERT_TRUE(alt.Add(eDBAddStd));
        alt.Clear();
        ASSERT_TRUE(alt.TdbBase::Erste(1, eDBLimit1, QString()));
        EXPECT_EQ(alt.getRecA2000().bytes(), a.bytes());
        EXPECT_EQ(alt.Abgleich(), QChar(0));
        EXPECT_EQ(alt.getHauptKeyNr(), 2);
    }
}

TEST_F(LogbuchDb, CallDatabaseColumnsBelongToTheQsosCall)
{
    // Memory tables take the place of the call database and its notes for this test.
    auto buch = std::make_shared<MemCallTable>(eCallCB);
    auto notizen = std::make_shared<MemCallTable>(eCallCBNotiz);
    oDatCall->setMemoryTable(eCallCB, buch);
    oDatCall->setMemoryTable(eCallCBNotiz, notizen);
    for (const char* c : {"DL1ABC", "DL2XYZ"}) {
        TdbCall cb(eCallCB);
        cb.Clear();
        cb.SetCall(QString::fromLatin1(c));
        cb.SetDIG(QStringLiteral("111"));
        ASSERT_TRUE(cb.Add(eDBAddStd));
    }
    TdbCall n(eCallCBNotiz);
    n.Clear();
    n.SetCall(QStringLiteral("DL1ABC"));
    n.SetNotiz(QStringLiteral("kennt uns"));
    ASSERT_TRUE(n.Add(eDBAddStd));

    TdbQSO q(p.get(), eLbLog, eDBFlushNein);
    q.Clear();
    // A portable call uses the base call DL1ABC's records for the call-database columns.
    ASSERT_TRUE(q.LbSet(2, QStringLiteral("DL1ABC/P")));
    // Read through a temporary call database: the base call's record.
    EXPECT_EQ(q.LbGet(24), QStringLiteral("111"));
    EXPECT_EQ(q.LbGet(57), QStringLiteral("kennt uns"));
    EXPECT_EQ(q.LbGet(58), QStringLiteral("C"));
    // A caller's call database standing on another call is positioned on the QSO's call before the field is
    // set, so the other call's record is never changed.
    TdbCall eigen(eCallCB);
    ASSERT_TRUE(eigen.FindeCall(QStringLiteral("DL2XYZ"), false));
    // The caller's object stands on DL2XYZ but is moved to DL1ABC before the field is set. The
    // value is stored only when the caller runs Change.
    EXPECT_TRUE(q.LbSet(24, QStringLiteral("999"), &eigen));
    EXPECT_EQ(eigen.Call(), QStringLiteral("DL1ABC"));
    EXPECT_EQ(eigen.DIG(), QStringLiteral("999"));
    ASSERT_TRUE(eigen.Change(eDBChangeFast));
    TdbCall pruef(eCallCB);
    ASSERT_TRUE(pruef.FindeCall(QStringLiteral("DL2XYZ"), false));
    EXPECT_EQ(pruef.DIG(), QStringLiteral("111"));
    ASSERT_TRUE(pruef.FindeCall(QStringLiteral("DL1ABC"), false));
    EXPECT_EQ(pruef.DIG(), QStringLiteral("999"));
    // Without a caller's object the record of the call is written at once; a call without a record drops it.
    EXPECT_TRUE(q.LbSet(24, QStringLiteral("555")));
    ASSERT_TRUE(pruef.FindeCall(QStringLiteral("DL1ABC"), false));
    EXPECT_EQ(pruef.DIG(), QStringLiteral("555"));
    ASSERT_TRUE(q.LbSet(2, QStringLiteral("OK1NEU")));
    // OK1NEU has no record, so the value is refused and reads empty.
    EXPECT_FALSE(q.LbSet(24, QStringLiteral("777")));
    EXPECT_EQ(q.LbGet(24), QString());
}

TEST_F(LogbuchDb, ForeignLayoutsAreWrittenInTheirForm)
{
    // A label project named "Ordner" keeps two lines: writing line 3 loses it.
    p->getLLP().setDateiTyp(6);
    p->setName(QStringLiteral("Ordner"));
    {
        TdbQSO q(p.get(), eLbQSO, eDBFlushNein);
        q.Clear();
        EXPECT_TRUE(q.Logbuch_SetQSOStr(1, QStringLiteral("Eva")));
        // The ';' is stored as ',' in the label layout.
        EXPECT_TRUE(q.Logbuch_SetQSOStr(2, QStringLiteral("Berlin; Mitte")));
        EXPECT_TRUE(q.Logbuch_SetQSOStr(3, QStringLiteral("Zeile 3")));
        bool d = false;
        int w = 0;
        EXPECT_EQ(q.Logbuch_GetQSOStr(1, QString(), d, w), QStringLiteral("Eva"));
        EXPECT_EQ(q.Logbuch_GetQSOStr(2, QString(), d, w), QStringLiteral("Berlin, Mitte"));
        EXPECT_EQ(q.Logbuch_GetQSOStr(3, QString(), d, w), QString());
        EXPECT_EQ(q.arbeitsSatz().LBLaenge(), 4 + 14);
    }
    // Fixed-width records: the field's bytes, blank-padded; a "D" field of width 6 stored with the picture
    // YYMMDD, and read back through it.
    p->getLLP().setDateiTyp(1);
    // Writes field descriptor k into the layout's field block at DBBlock + (k - 1) * DBFeld::Size.
    auto feld = [&](int k, const QString& name, QChar typ, int anz) {
        DBFeldRef f(p->getLLP().unterfenster(TLLogbuch::Off::DBBlock + (k - 1) * DBFeld::Size, DBFeld::Size));
        f.setS(name);
        f.setTyp(typ);
        f.setAnz(uint8_t(anz));
    };
    feld(1, QStringLiteral("CALL"), QLatin1Char('C'), 8);
    feld(2, QStringLiteral("QSO_DATE"), QLatin1Char('D'), 6);
    TdbQSO q(p.get(), eLbQSO, eDBFlushNein);
    q.Clear();
    EXPECT_FALSE(q.Logbuch_SetQSOStr(1, QStringLiteral("DL1ABC")));
    EXPECT_FALSE(q.Logbuch_SetQSOStr(2, QStringLiteral("01.02.2021")));
    // The fixed-width fields start after the 23 bytes ahead of the block plus one. CALL fills 8
    // bytes, padded with blanks, and the date field begins with the two-digit year "21".
    EXPECT_EQ(q.arbeitsSatz().raw(23 + 1, 8), QByteArray("DL1ABC  "));
    EXPECT_EQ(q.arbeitsSatz().raw(23 + 9, 2), QByteArray("21"));
    bool d = false;
    int w = 0;
    // The date is read back through the same picture, and the flag d reports a date field.
    EXPECT_EQ(q.Logbuch_GetQSOStr(2, QString(), d, w), QStringLiteral("01.02.2021"));
    EXPECT_TRUE(d);
    // "call" finds the CALL field; GRIDSQUARE has no field and reads empty.
    EXPECT_EQ(q.getADIFPrim(QStringLiteral("call")), QStringLiteral("DL1ABC"));
    EXPECT_EQ(q.getADIFPrim(QStringLiteral("GRIDSQUARE")), QString());
}
