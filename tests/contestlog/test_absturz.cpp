// The program killed in the middle of a contest: a child process (this test program started again, running
// only the child case below) saves QSOs through the entry model and is killed with SIGKILL at random moments.
// Every start after a kill finds the database whole and every QSO whose save had returned, and the next
// child continues the same log. The same for the renumbering rebuild of a delete: afterwards the log is
// either wholly the old or wholly the new one.
#include "contest/ContLogAlle.h"
#include "contest/ContestDienste.h"
#include "contest/ContestFkt.h"
#include "contestlog/EntryModel.h"
#include "contestlog/QSOLoeschen.h"
#include "contestlog_fenster/QSOLoeschenFragen.h"
#include "logdb/DatContest.h"
#include "logdb/dbContest.h"
#include "refdata/Prefixe.h"
#include "refdata/ToBaender.h"
#include "storage/SqliteConnections.h"
#include "storage/StorageHooks.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"
#include "ui/Messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The child's folder and its task ("speichern": save QSOs until killed; "loeschen": delete a QSO of the log
// and renumber it, reporting every step of the rebuild).
constexpr const char* kOrdnerVar = "TAVREL_ABSTURZ_ORDNER";
constexpr const char* kAufgabeVar = "TAVREL_ABSTURZ_AUFGABE";
// The QSO the delete takes out of the log the rebuild runs on.
constexpr int kLoeschNr = 150;

QString call(int i)
{
    const QString buchstaben = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return QStringLiteral("DL%1%2%3%4")
        .arg(i % 10)
        .arg(buchstaben[(i / 10) % 26])
        .arg(buchstaben[(i / 260) % 26])
        .arg(buchstaben[(i / 6760) % 26]);
}
QString dok(int i)
{
    return QStringLiteral("%1%2").arg(QChar(i % 3 == 0 ? u'Z' : u'A' + i % 7)).arg(i % 13, 2, 10, QLatin1Char('0'));
}

// One start of the program on the contest database of a folder: the connection list, the contest tables and
// the header of the log (made on the first start, a log of contest 'o').
class LogStart
{
public:
    explicit LogStart(const QString& ordner)
    {
        // The storage layer's errors among the messages are kept as lines.
        meldungen.beiAufruf = [this](const ToMessagesRecorder::Aufruf& a) {
            if (a.art == QLatin1String("fehlerbox") || a.art == QLatin1String("fehler")) fehler << a.text;
        };
        SqlConnectionPtr c;
        liste->InitConnection(eTreiberTabUserContest, ordner + QStringLiteral("/x"), c);
        createDatContest();
        kopf = std::make_unique<TdbContest>(enumContest::eContestKopf, 0);
        zus = std::make_unique<TdbContest>(enumContest::eContestKopfZus, 0);
        if (!kopf->FindeNr(1)) {
            kopf->Clear();
            kopf->neuRecContestKopf.setName(QStringLiteral("Marevo Juni"));
            kopf->neuRecContestKopf.settyp('o');
            if (!kopf->Add()) fehler << QStringLiteral("header not added");
        }
        nummer = kopf->neuRecContestKopf.Nummer();
    }
    ~LogStart()
    {
        zus.reset();
        kopf.reset();
        destroyDatContest();
        storage::hooks() = storage::Hooks{};
    }
    sqlite3* db() const { return liste->connection(eTreiberTabUserContest)->handle(); }
    QString tabelle() const { return contestdb::tabellenName(enumContest::eContestQSO, nummer); }

    // The first column of each row of a query, as text.
    QStringList sql(const QString& s) const
    {
        QStringList r;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db(), s.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            return {QStringLiteral("<error>")};
        while (sqlite3_step(st) == SQLITE_ROW)
            r << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return r;
    }
    // Every stored row of the log as it is on disk, all columns, in record order.
    QStringList zeilen() const
    {
        QStringList r;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db(),
                               QStringLiteral("SELECT * FROM %1 ORDER BY hrowID").arg(tabelle()).toUtf8().constData(),
                               -1, &st, nullptr) != SQLITE_OK)
            return {QStringLiteral("<error>")};
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList zellen;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                zellen << QString::fromLatin1(
                    QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i))
                        .toHex());
            r << zellen.join(QLatin1Char('|'));
        }
        sqlite3_finalize(st);
        return r;
    }
    // Every QSO through the program's own table object, in record order.
    std::vector<TContLog> qsos() const
    {
        std::vector<TContLog> r;
        TdbContest t(enumContest::eContestQSO, nummer);
        if (!t.Erste(4, eDBLimitAll, QString())) return r;
        do {
            r.push_back(t.neuRecContestQSO);
        } while (t.Naechste(false, true));
        return r;
    }

    ToMessagesRecorder meldungen;
    QStringList fehler;
    std::unique_ptr<ToSQLiteDriverListe> liste = std::make_unique<ToSQLiteDriverListe>();
    ScopedGlobal<ToSQLiteDriverListe*> listeGlobal{oSQLiteDriverListe, liste.get()};
    std::unique_ptr<TdbContest> kopf, zus;
    int32_t nummer = 0;
};

// The entry model of the contest log window on the log of a start, with a small prefix table (German calls).
class Eingabe
{
public:
    explicit Eingabe(LogStart& s)
        : meldungen(s.meldungen), fenster(enumContest::eContestQSO, s.nummer), regeln(s.nummer)
    {
        regeln.mitFortschritt = false;
        regeln.beep = [] {};
        regeln.eigLoc = [] { return QStringLiteral("JO31AA"); };
        regeln.callNachschlagen = [](enumCall, const QString&, TContLogAlle::CallDaten&) { return false; };
        regeln.prefixNachschlagen = [](const QString& c, int, TContLogAlle::PrefixWerte& w) {
            w.dxcc = w.wae = QStringLiteral("DL");
            w.cont = QStringLiteral("EU");
            w.wpx = c.left(3);
            w.prefix = c.left(2);
            return c.startsWith(QLatin1Char('D'));
        };
        TContestFkt fkt;
        fkt.umgebung = [] {
            ContestUmgebung u;
            u.eigLoc = QStringLiteral("JO31AA");
            u.heute = QDate(2024, 6, 1);
            return u;
        };
        fkt.setzeSprache = [](uint8_t) {};
        fkt.InitContestRec(rec, s.kopf.get(), QChar(u'o'), false, 1);
        EntryModel::Umgebung u;
        u.rec = &rec;
        u.kopf = s.kopf.get();
        u.kopfZus = s.zus.get();
        u.qso = &fenster;
        u.regeln = &regeln;
        u.punkte = punkteFunktion(QStringLiteral("JO31AA"),
                                  std::make_shared<const FesteStationen>(FesteStationen::ausZeilen({})));
        u.uhrUTC = [this] { return uhr; };
        u.leseNaechsteLfdNr = [] { return 0; };
        u.schreibeNaechsteLfdNr = [](int) {};
        u.band = rec.BandArray[0];
        u.mode = rec.ModeArray[0];
        m = std::make_unique<EntryModel>(u);
        EntryModel::Einrichtung e;
        e.zeitauto = true;
        e.sichtbar = {EntryFeld::eRSTr2};
        m->einrichten(e);
        m->preeingabe();
    }
    ~Eingabe() { m.reset(); }

    // Types QSO i as the operator does (its call, leaving the call edit, the exchange, Enter) at minute i of
    // the contest; returns whether it was saved.
    bool tippe(int i)
    {
        uhr = QDateTime(QDate(2024, 6, 1), QTime(10, 0), Qt::UTC).addSecs(60LL * i);
        m->timerzeitTimer();
        m->setzeFeld(EntryFeld::eCall, call(i));
        m->setzeFokus(EntryFeld::eCall);
        m->CallChangePrim();
        m->eCallExit(false);
        m->setzeFokus(EntryFeld::eRSTr2);
        m->setzeFeld(EntryFeld::eRSTr2, dok(i));
        return m->feldExit(EntryFeld::eRSTr2, true);
    }

    ToPrefix prefix;
    ToBaender baender;
    ToMessagesRecorder& meldungen; // the start's
    TdbContest fenster;
    TContLogAlle regeln;
    TContestRec rec;
    QDateTime uhr;
    std::unique_ptr<EntryModel> m;
    // Put in place after the other members, as the start of the constructor; a band table the program
    // already has stays in place.
    ScopedGlobal<ToPrefix*> prefixGlobal{oPrefix, &prefix};
    ScopedGlobal<ToBaender*> baenderGlobal{oBaender, oBaender ? oBaender : &baender};
};

void melde(const QString& zeile)
{
    std::fputs(('@' + zeile + '\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// The child's save loop: continues the log after its last QSO; reports each call before it is typed, each
// statement on the database and each call whose save has returned.
void speichernBisZumAbbruch(const QString& ordner)
{
    LogStart s(ordner);
    Eingabe e(s);
    const int start = int(s.qsos().size());
    melde(QStringLiteral("START %1").arg(start));
    // Every statement run on the contest database is reported as well, so that a kill can land between any
    // two of them (also between a write and its commit, or in the commit itself).
    sqlite3_trace_v2(
        s.db(), SQLITE_TRACE_STMT,
        [](unsigned, void*, void*, void*) {
            std::fputs("@SQL\n", stdout);
            std::fflush(stdout);
            return 0;
        },
        nullptr);
    for (int i = start; i < start + 100000; ++i) {
        melde(QStringLiteral("TIPPE ") + call(i));
        if (!e.tippe(i)) {
            melde(QStringLiteral("NICHT GESPEICHERT ") + call(i));
            return;
        }
        melde(QStringLiteral("QSO ") + call(i));
    }
}

// Deletes QSO kLoeschNr of the log and renumbers it; reports the start and every QSO the rebuild evaluates.
void loescheMitNeuaufbau(const QString& ordner, const std::function<void(const QString&)>& schritt)
{
    LogStart s(ordner);
    Eingabe e(s);
    qsoloeschen::LogUmgebung u = qsoloeschen::fuerModell(*e.m, e.rec, *s.kopf);
    u.mitFortschritt = false;
    const auto pruefe = u.multi.pruefe;
    u.multi.pruefe = [&](TContLog& q) {
        pruefe(q);
        schritt(QStringLiteral("SCHRITT"));
    };
    e.meldungen.antworten = {true, true};
    schritt(QStringLiteral("START"));
    const qsoloeschen::LoeschErgebnis r = qsoloeschen::LoescheNachFrage(u, kLoeschNr);
    schritt(r.geloescht ? QStringLiteral("FERTIG") : QStringLiteral("NICHT GELOESCHT"));
}

// A child run of this program with its output lines that begin with '@'.
class Kind
{
public:
    Kind(const QString& ordner, const char* aufgabe)
    {
        int fd[2];
        if (pipe(fd) != 0) return;
        const QByteArray o = QByteArray(kOrdnerVar) + '=' + ordner.toUtf8(),
                         a = QByteArray(kAufgabeVar) + '=' + aufgabe;
        std::vector<char*> env;
        for (char** e = environ; *e; ++e)
            env.push_back(*e);
        env.push_back(const_cast<char*>(o.constData()));
        env.push_back(const_cast<char*>(a.constData()));
        env.push_back(nullptr);
        char exe[] = "/proc/self/exe";
        char filter[] = "--gtest_filter=AbsturzKind.*";
        char* argv[] = {exe, filter, nullptr};
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, fd[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&fa, fd[0]);
        posix_spawn_file_actions_addclose(&fa, fd[1]);
        if (posix_spawn(&m_pid, exe, &fa, nullptr, argv, env.data()) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&fa);
        close(fd[1]);
        m_aus = fdopen(fd[0], "r");
    }
    ~Kind()
    {
        toeten();
        if (m_aus) std::fclose(m_aus);
    }
    bool laeuft() const { return m_pid > 0 && m_aus; }

    // The next reported line; empty at the end of the output.
    QString zeile()
    {
        char* p = nullptr;
        size_t n = 0;
        QString r;
        while (getline(&p, &n, m_aus) > 0) {
            if (p[0] != '@') continue;
            r = QString::fromUtf8(p + 1).trimmed();
            break;
        }
        std::free(p);
        return r;
    }
    // Kills the child (when still running) and collects it; returns its wait status.
    int toeten()
    {
        if (m_pid <= 0) return m_status;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, &m_status, 0);
        m_pid = -1;
        return m_status;
    }

private:
    pid_t m_pid = -1;
    FILE* m_aus = nullptr;
    int m_status = 0;
};

QString integritaet(const LogStart& s)
{
    return s.sql(QStringLiteral("PRAGMA integrity_check")).join(QLatin1Char(' '));
}

} // namespace

// Runs only as the child of the crash tests (started by them with its folder and task).
TEST(AbsturzKind, Laeuft)
{
    const char* ordner = std::getenv(kOrdnerVar);
    const char* aufgabe = std::getenv(kAufgabeVar);
    if (!ordner || !aufgabe) GTEST_SKIP() << "runs only as the child process of the crash tests";
    if (QByteArray(aufgabe) == "speichern")
        speichernBisZumAbbruch(QString::fromUtf8(ordner));
    else
        loescheMitNeuaufbau(QString::fromUtf8(ordner), melde);
}

// The program keeps its contest database so that a committed write survives a kill and a power cut: a
// journal on disk and a full sync at every commit.
TEST(Absturz, DatabaseWaitsForTheDiskAtEveryCommit)
{
    QTemporaryDir dir;
    LogStart s(dir.path());
    EXPECT_EQ(s.sql(QStringLiteral("PRAGMA synchronous")), QStringList{QStringLiteral("2")});
    const QStringList journal = s.sql(QStringLiteral("PRAGMA journal_mode"));
    ASSERT_EQ(journal.size(), 1);
    EXPECT_TRUE(QStringList({"delete", "truncate", "persist", "wal"}).contains(journal[0])) << journal[0].toStdString();
}

TEST(Absturz, SavesSurviveKillsAtRandomMoments)
{
    QTemporaryDir dir;
    std::mt19937 zufall(2532);
    QStringList erwartet; // the calls of the log as the last start found them, plus those reported since
    for (int lauf = 0; lauf < 25; ++lauf) {
        SCOPED_TRACE(lauf);
        // The kill follows a random line: after "TIPPE" or "SQL" the save of a QSO is under way.
        const int nach = std::uniform_int_distribution<int>(0, 300)(zufall);
        {
            Kind k(dir.path(), "speichern");
            ASSERT_TRUE(k.laeuft());
            // The child continues the log where the last start found it.
            ASSERT_EQ(k.zeile(), QStringLiteral("START %1").arg(erwartet.size()));
            for (int i = 0; i < nach; ++i) {
                const QString z = k.zeile();
                if (z.startsWith(QLatin1String("TIPPE ")) || z == QLatin1String("SQL")) continue;
                ASSERT_TRUE(z.startsWith(QLatin1String("QSO "))) << z.toStdString();
                erwartet << z.mid(4);
            }
            const int status = k.toeten();
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
            // Saves the child reported before the kill reached it count as well.
            for (QString z = k.zeile(); !z.isEmpty(); z = k.zeile())
                if (z.startsWith(QLatin1String("QSO "))) erwartet << z.mid(4);
        }
        // The next start: the database is whole and holds every reported QSO; the save running at the kill
        // is there whole (with its exchange and its point) or not at all. The serial numbers run on without
        // a gap.
        LogStart s(dir.path());
        ASSERT_EQ(integritaet(s), QStringLiteral("ok"));
        const std::vector<TContLog> qsos = s.qsos();
        ASSERT_GE(int(qsos.size()), erwartet.size());
        ASSERT_LE(int(qsos.size()), erwartet.size() + 1);
        for (int i = 0; i < int(qsos.size()); ++i) {
            const TContLog& q = qsos[size_t(i)];
            SCOPED_TRACE(q.CALL().toStdString());
            EXPECT_EQ(q.CALL(), i < erwartet.size() ? erwartet[i] : call(i));
            EXPECT_EQ(q.lfdNummer(), i + 1);
            EXPECT_EQ(q.DOK1(), dok(i));
            EXPECT_EQ(q.Pkt(), 1);
        }
        if (qsos.size() > size_t(erwartet.size())) erwartet << qsos.back().CALL();
        EXPECT_TRUE(s.fehler.isEmpty()) << s.fehler.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_GT(erwartet.size(), 25);
}

// A delete renumbers the log in one transaction: killed at any step of the rebuild, the next start finds
// either the whole old log or the whole new one.
TEST(Absturz, RebuildKilledLeavesTheOldOrTheNewLog)
{
    QTemporaryDir dir;
    const QString vorlage = dir.filePath(QStringLiteral("vorlage"));
    QDir().mkpath(vorlage);
    const int anzahl = 300;
    QStringList alt, neu;
    {
        // The log of 300 QSOs, written at once without waiting for the disk.
        LogStart s(vorlage);
        s.liste->connection(eTreiberTabUserContest)->exec(QStringLiteral("PRAGMA synchronous=OFF"));
        TdbContest log(enumContest::eContestQSO, s.nummer);
        contestdienste::ContestTransaktion t;
        for (int i = 0; i < anzahl; ++i) {
            log.Clear();
            TContLog& q = log.neuRecContestQSO;
            q.setCALL(call(i));
            q.setDatum(int32_t(QDate(2024, 6, 1).toJulianDay() - QDate(1600, 1, 1).toJulianDay()));
            q.setZeit(36000 + 60 * i);
            q.setBandcode('a');
            q.setMode(QStringLiteral("SSB"));
            q.setlfdNummer(i + 1);
            q.setDOK1(dok(i));
            ASSERT_TRUE(log.Add());
        }
        ASSERT_TRUE(t.commit());
    }
    {
        // Opening the log in the entry model gives every QSO its points: this is the log the delete starts on.
        LogStart s(vorlage);
        Eingabe e(s);
        alt = s.zeilen();
    }
    ASSERT_EQ(alt.size(), anzahl);
    const QString datei = QStringLiteral("/") + ToSQLiteDriverListe::GetDateiName(eTreiberTabUserContest);
    auto kopie = [&](const QString& name) {
        const QString ziel = dir.filePath(name);
        QDir().mkpath(ziel);
        EXPECT_TRUE(QFile::copy(vorlage + datei, ziel + datei));
        return ziel;
    };
    // The new log, made here without a kill.
    {
        const QString o = kopie(QStringLiteral("ganz"));
        int schritte = 0;
        loescheMitNeuaufbau(o, [&](const QString& z) { schritte += z == QLatin1String("SCHRITT"); });
        EXPECT_EQ(schritte, anzahl - 1);
        LogStart s(o);
        neu = s.zeilen();
    }
    ASSERT_EQ(neu.size(), anzahl - 1);

    std::mt19937 zufall(3217);
    int alte = 0, neue = 0;
    for (int lauf = 0; lauf < 10; ++lauf) {
        SCOPED_TRACE(lauf);
        // Killed after a random step of the walk; the last but one run right after its last step (while it
        // commits); the last run is not killed: it ends with the new log.
        const int nach = lauf == 9   ? anzahl + 10
                         : lauf == 8 ? anzahl - 1
                                     : std::uniform_int_distribution<int>(0, anzahl - 2)(zufall);
        const QString o = kopie(QStringLiteral("lauf%1").arg(lauf));
        {
            Kind k(o, "loeschen");
            ASSERT_TRUE(k.laeuft());
            ASSERT_EQ(k.zeile(), QStringLiteral("START"));
            for (int i = 0; i < nach; ++i) {
                const QString z = k.zeile();
                if (z != QLatin1String("SCHRITT")) {
                    EXPECT_TRUE(z.isEmpty() || z == QLatin1String("FERTIG")) << z.toStdString();
                    break;
                }
            }
            k.toeten();
        }
        LogStart s(o);
        ASSERT_EQ(integritaet(s), QStringLiteral("ok"));
        const QStringList jetzt = s.zeilen();
        if (jetzt == alt)
            ++alte;
        else if (jetzt == neu)
            ++neue;
        else {
            int i = 0;
            while (i < jetzt.size() && i < alt.size() && jetzt[i] == alt[i])
                ++i;
            int n = 0;
            for (int j = 0; j < jetzt.size() && j < alt.size(); ++j)
                n += jetzt[j] != alt[j];
            ADD_FAILURE() << "neither the old nor the new log: " << jetzt.size() << " rows, killed after " << nach
                          << ", " << n << " differ, first at " << i << "\n"
                          << jetzt.value(i).toStdString() << "\n"
                          << alt.value(i).toStdString();
        }
    }
    EXPECT_GE(alte, 1);
    EXPECT_GE(neue, 1);
}
