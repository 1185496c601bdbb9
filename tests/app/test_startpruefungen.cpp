// The checks at the program's start: a damaged database file and a second copy of the program on the same data
// folder each end the start with one message and leave every file as it was.
#include "app/ContestBrow.h"
#include "app/Programmstart.h"
#include "app/Startpruefungen.h"
#include "core/ToSetups.h"
#include "logdb/dbContest.h"
#include "programm_fixture.h"
#include "storage/DatenbankPruefung.h"
#include "storage/Sqlite.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

QByteArray liesText(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool schreibe(const QString& datei, const QByteArray& inhalt)
{
    QFile f(datei);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

QByteArray zufall(qsizetype n, quint32 saat)
{
    QRandomGenerator g(saat);
    QByteArray r(n, '\0');
    for (char& c : r)
        c = char(g.bounded(256));
    return r;
}

int seitenGroesse(const QByteArray& bild)
{
    const int n = (quint8(bild[16]) << 8) | quint8(bild[17]);
    return n == 1 ? 65536 : n;
}

// The root pages of the indexes of a database file that are leaf pages (the whole index in one page).
QList<int> blattSeitenVonIndexen(const QString& datei, const QByteArray& bild)
{
    QList<int> r;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(datei.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type='index' AND rootpage>1", -1, &st,
                               nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) {
                const int seite = sqlite3_column_int(st, 0);
                const qsizetype ab = qsizetype(seite - 1) * seitenGroesse(bild);
                if (ab < bild.size() && quint8(bild[ab]) == 0x0A) r << seite;
            }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return r;
}

class Startpruefungen : public ProgrammUmgebung
{
protected:
    QString contestDatei() const { return dir.filePath(QStringLiteral("usercontest.db")); }

    // A data folder as a run of the program leaves it: settings and a contest database with some logs.
    void ersterLauf()
    {
        ASSERT_EQ(Programmstart(optionen), 0);
        for (int i = 0; i < 40; ++i) {
            TdbContest kopf(enumContest::eContestKopf, 0);
            kopf.Clear();
            kopf.neuRecContestKopf.setName(QStringLiteral("Aktivitätstag %1").arg(i));
            kopf.neuRecContestKopf.settyp(uint8_t('o'));
            kopf.neuRecContestKopf.setDatumVon(150000 + i);
            ASSERT_TRUE(kopf.Add());
        }
        Programmende();
        meldungen.aufrufe.clear();
        ASSERT_TRUE(fehlerBoxen.isEmpty());
    }
};

struct Schaden
{
    const char* name;
    // Damages the file; false when the damage could not be made.
    std::function<bool(const QString& datei)> machen;
};

bool kuerzen(const QString& datei, qint64 laenge)
{
    QFile f(datei);
    return f.resize(laenge);
}

bool ueberschreibeSeite(const QString& datei, int seite, quint32 saat)
{
    QByteArray bild = liesText(datei);
    const int groesse = seitenGroesse(bild);
    const qsizetype ab = qsizetype(seite - 1) * groesse;
    if (ab + groesse > bild.size()) return false;
    bild.replace(ab, groesse, zufall(groesse, saat));
    return schreibe(datei, bild);
}

const Schaden kSchaeden[] = {
    {"gekuerzt auf 4096 Bytes", [](const QString& d) { return kuerzen(d, 4096); }},
    {"gekuerzt auf 100 Bytes", [](const QString& d) { return kuerzen(d, 100); }},
    {"auf die Haelfte gekuerzt", [](const QString& d) { return kuerzen(d, QFileInfo(d).size() / 2); }},
    {"Zufall ueber Seite 1", [](const QString& d) { return ueberschreibeSeite(d, 1, 37); }},
    {"ein Ordner statt der Datei", [](const QString& d) { return QFile::remove(d) && QDir().mkdir(d); }},
    {"Zufall ueber das Blatt eines Index",
     [](const QString& d) {
         const QList<int> blaetter = blattSeitenVonIndexen(d, liesText(d));
         return !blaetter.isEmpty() && ueberschreibeSeite(d, blaetter.last(), 4711);
     }},
};

} // namespace

TEST_F(Startpruefungen, DamagedContestDatabaseEndsTheStartWithOneMessageAndKeepsTheFile)
{
    ersterLauf();
    const QByteArray heil = liesText(contestDatei());
    ASSERT_GT(heil.size(), 4 * seitenGroesse(heil));

    for (const Schaden& s : kSchaeden) {
        SCOPED_TRACE(s.name);
        QFileInfo(contestDatei()).isDir() ? void(QDir(contestDatei()).removeRecursively()) : void();
        ASSERT_TRUE(schreibe(contestDatei(), heil));
        ASSERT_TRUE(s.machen(contestDatei()));
        const QByteArray beschaedigt = liesText(contestDatei());
        meldungen.aufrufe.clear();
        fehlerBoxen.clear();

        EXPECT_EQ(Programmstart(optionen), 1);
        EXPECT_FALSE(ProgrammLaeuft());
        EXPECT_EQ(oSetups, nullptr);
        // One clear message that names the file and says what to do; no raw database error box.
        ASSERT_EQ(meldungen.aufrufe.size(), 1u);
        const QString text = meldungen.aufrufe[0].text;
        EXPECT_EQ(meldungen.aufrufe[0].art, QStringLiteral("fehler"));
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QFileInfo(contestDatei()).absoluteFilePath())))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("beschädigt"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Datensicherung"))) << text.toStdString();
        EXPECT_TRUE(fehlerBoxen.isEmpty()) << fehlerBoxen.join(QLatin1Char('|')).toStdString();
        // The damaged file is kept as it was: nothing wrote to it, no journal was left beside it.
        EXPECT_EQ(liesText(contestDatei()), beschaedigt);
        EXPECT_FALSE(QFileInfo::exists(contestDatei() + QStringLiteral("-journal")));
    }

    // With the file moved aside the program starts again, on a new empty contest database.
    ASSERT_TRUE(QFile::rename(contestDatei(), contestDatei() + QStringLiteral(".defekt")));
    meldungen.aufrufe.clear();
    ASSERT_EQ(Programmstart(optionen), 0);
    EXPECT_TRUE(meldungen.aufrufe.empty());
}

// A database file of 0 bytes has lost what it held: the start names it and asks. Ending leaves it exactly as it
// is; beginning anew puts a new, empty database in its place, and the next start asks no more.
TEST_F(Startpruefungen, AnEmptyDatabaseFileIsNamedAndOnlyReplacedWhenTheOperatorChoosesSo)
{
    ersterLauf();
    struct Fall
    {
        const char* datei;
        bool neuBeginnen;
    };
    const Fall faelle[] = {{"usercontest.db", false},
                           {"usercontest.db", true},
                           {"usereinstellungen.db", false},
                           {"usereinstellungen.db", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.datei) + (f.neuBeginnen ? " neu" : " ende"));
        const QString datei = dir.filePath(QLatin1String(f.datei));
        ASSERT_TRUE(schreibe(datei, QByteArray()));
        const QDateTime geaendert = QFileInfo(datei).lastModified();
        meldungen.aufrufe.clear();
        fehlerBoxen.clear();
        meldungen.antworten = {f.neuBeginnen};

        const int rc = Programmstart(optionen);
        // One question that names the file, asked before anything was read from it.
        ASSERT_FALSE(meldungen.aufrufe.empty());
        const auto& frage = meldungen.aufrufe[0];
        EXPECT_EQ(frage.art, QStringLiteral("frage"));
        EXPECT_FALSE(frage.flag); // ending is the answer the dialog offers first
        EXPECT_TRUE(frage.text.contains(QDir::toNativeSeparators(QFileInfo(datei).absoluteFilePath())))
            << frage.text.toStdString();
        EXPECT_TRUE(frage.text.contains(QStringLiteral("0 Bytes"))) << frage.text.toStdString();
        EXPECT_TRUE(fehlerBoxen.isEmpty()) << fehlerBoxen.join(QLatin1Char('|')).toStdString();
        if (!f.neuBeginnen) {
            EXPECT_EQ(rc, 1);
            EXPECT_FALSE(ProgrammLaeuft());
            EXPECT_EQ(meldungen.aufrufe.size(), 1u);
            // Nothing was written over the file, nothing beside it.
            EXPECT_TRUE(QFileInfo(datei).isFile());
            EXPECT_EQ(QFileInfo(datei).size(), 0);
            EXPECT_EQ(QFileInfo(datei).lastModified(), geaendert);
            EXPECT_FALSE(QFileInfo::exists(datei + QStringLiteral("-journal")));
            continue;
        }
        ASSERT_EQ(rc, 0);
        EXPECT_EQ(meldungen.aufrufe.size(), 1u);
        // A new database stands in the file's place at once: sound, and what the program writes goes into it.
        EXPECT_GT(QFileInfo(datei).size(), 0);
        EXPECT_EQ(storage::pruefeDatenbankDatei(datei), QString());
        if (QLatin1String(f.datei) == QLatin1String("usercontest.db")) {
            TdbContest kopf(enumContest::eContestKopf, 0);
            EXPECT_FALSE(kopf.Erste(1, eDBLimit1, QString()));
        } else {
            EXPECT_EQ(oSetups->getWeitere()->AnzNachkomma, 4); // the settings' defaults
        }
        Programmende();
        meldungen.aufrufe.clear();
        ASSERT_EQ(Programmstart(optionen), 0);
        EXPECT_TRUE(meldungen.aufrufe.empty());
        Programmende();
    }
}

TEST_F(Startpruefungen, SoundDatabasesPassTheCheck)
{
    ersterLauf();
    const QByteArray vorher = liesText(contestDatei());
    ASSERT_EQ(Programmstart(optionen), 0);
    EXPECT_TRUE(meldungen.aufrufe.empty());
    TdbContest kopf(enumContest::eContestKopf, 0);
    EXPECT_TRUE(kopf.Erste(1, eDBLimit1, QString()));
    EXPECT_EQ(liesText(contestDatei()), vorher);
}

TEST_F(Startpruefungen, SecondCopyOnTheSameFolderIsToldAndEnds)
{
    // The first copy has held the folder for an hour already.
    QLockFile ersteKopie(programmSperreDatei(dir.path()));
    ersteKopie.setStaleLockTime(0);
    ASSERT_TRUE(ersteKopie.tryLock(0));
    {
        QFile f(programmSperreDatei(dir.path()));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
    }

    EXPECT_EQ(Programmstart(optionen), 1);
    EXPECT_FALSE(ProgrammLaeuft());
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].art, QStringLiteral("fehler"));
    EXPECT_TRUE(
        meldungen.aufrufe[0].text.startsWith(QStringLiteral("Das Programm läuft bereits mit diesem Datenordner")))
        << meldungen.aufrufe[0].text.toStdString();
    EXPECT_TRUE(meldungen.aufrufe[0].text.contains(QDir::toNativeSeparators(dir.path())));
    // The second copy touched no file of the folder.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("usereinstellungen.db"))));
    EXPECT_FALSE(QFileInfo::exists(contestDatei()));
    EXPECT_TRUE(ersteKopie.isLocked());

    // Once the first copy has ended, the program starts.
    ersteKopie.unlock();
    meldungen.aufrufe.clear();
    ASSERT_EQ(Programmstart(optionen), 0);
    EXPECT_TRUE(meldungen.aufrufe.empty());
}

TEST_F(Startpruefungen, RunningProgramHoldsItsFolderUntilItEnds)
{
    ASSERT_EQ(Programmstart(optionen), 0);
    QLockFile zweiteKopie(programmSperreDatei(dir.path()));
    zweiteKopie.setStaleLockTime(0);
    EXPECT_FALSE(zweiteKopie.tryLock(0));
    Programmende();
    EXPECT_TRUE(zweiteKopie.tryLock(0));
}

namespace {

// Another program holds the settings database locked (an exclusive transaction) until it is let go.
class FremdeSperre
{
public:
    explicit FremdeSperre(const QString& datei)
    {
        if (sqlite3_open_v2(datei.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
            m_gehalten = sqlite3_exec(m_db, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~FremdeSperre()
    {
        loslassen();
        sqlite3_close(m_db);
    }
    bool gehalten() const { return m_gehalten; }
    void loslassen()
    {
        if (m_gehalten) sqlite3_exec(m_db, "COMMIT;", nullptr, nullptr, nullptr);
        m_gehalten = false;
    }

private:
    sqlite3* m_db = nullptr;
    bool m_gehalten = false;
};

} // namespace

// The settings database is held by another program while the settings load (past the busy timeout, here none),
// and let go at some point of the run: the stored value survives the run's end either way.
TEST_F(Startpruefungen, SettingsLockedWhileTheyLoadAreNotReplacedByDefaults)
{
    ASSERT_EQ(Programmstart(optionen), 0);
    oSetups->getEigDaten()->VOrt = QStringLiteral("Köln");
    oSetups->getWeitere()->AnzNachkomma = 7;
    Programmende();
    ASSERT_EQ(Programmstart(optionen), 0);
    ASSERT_EQ(oSetups->getEigDaten()->VOrt, QStringLiteral("Köln"));
    ASSERT_EQ(oSetups->getWeitere()->AnzNachkomma, 7);
    Programmende();
    const QString einstellungen = dir.filePath(QStringLiteral("usereinstellungen.db"));
    ASSERT_TRUE(QFileInfo::exists(einstellungen));

    struct Fall
    {
        const char* name;
        bool loslassenVorFenster; // let go after the start, before the main window opens
    };
    const int warteVorher = SqlConnection::setzeWartezeit(0);
    for (const Fall f : {Fall{"bis zum Ende gesperrt", false}, Fall{"vor dem Hauptfenster frei", true}}) {
        SCOPED_TRACE(f.name);
        FremdeSperre sperre(einstellungen);
        ASSERT_TRUE(sperre.gehalten());
        fehlerBoxen.clear();
        ASSERT_EQ(Programmstart(optionen), 0);
        // The load reports the lock.
        EXPECT_TRUE(fehlerBoxen.join(QLatin1Char('|')).contains(QStringLiteral("locked")))
            << fehlerBoxen.join(QLatin1Char('|')).toStdString();
        if (f.loslassenVorFenster) sperre.loslassen();
        {
            TContestBrow fenster;
        }
        sperre.loslassen();
        Programmende();
        ASSERT_EQ(Programmstart(optionen), 0);
        EXPECT_EQ(oSetups->getEigDaten()->VOrt, QStringLiteral("Köln"));
        EXPECT_EQ(oSetups->getWeitere()->AnzNachkomma, 7);
        Programmende();
    }
    SqlConnection::setzeWartezeit(warteVorher);

    ASSERT_EQ(Programmstart(optionen), 0);
    EXPECT_EQ(oSetups->getEigDaten()->VOrt, QStringLiteral("Köln"));
    EXPECT_EQ(oSetups->getWeitere()->AnzNachkomma, 7);
}

namespace {

// Gives the file the modification time t; false when it could not.
bool setzeZeit(const QString& datei, const QDateTime& t)
{
    QFile f(datei);
    return f.open(QIODevice::ReadWrite) && f.setFileTime(t, QFileDevice::FileModificationTime);
}

} // namespace

// A clean end notes the database files: the next start does not read again a file that nobody has written since
// and that was last written well before the end. A file written after the end, one written in the last two seconds
// before it, and every file after an end that was not clean (no notes) are checked, and the damage is found.
TEST_F(Startpruefungen, OnlyAFileUntouchedSinceACleanEndGoesUnchecked)
{
    struct Fall
    {
        const char* name;
        bool langeVorDemEnde;  // the file was last written an hour before the end
        bool nachDemEnde;      // the damage gives the file a new modification time
        bool ohneSauberesEnde; // the notes are gone, as after a crash
        bool gefunden;         // the start finds the damage
    };
    const Fall faelle[] = {
        {"untouched since the clean end", true, false, false, false},
        {"written after the end", true, true, false, true},
        {"written just before the end", false, false, false, true},
        {"no clean end", true, false, true, true},
    };
    ersterLauf();
    const QByteArray heil = liesText(contestDatei());
    const QList<int> blaetter = blattSeitenVonIndexen(contestDatei(), heil);
    ASSERT_FALSE(blaetter.isEmpty());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(schreibe(contestDatei(), heil));
        ASSERT_EQ(Programmstart(optionen), 0);
        if (f.langeVorDemEnde) ASSERT_TRUE(setzeZeit(contestDatei(), QDateTime::currentDateTime().addSecs(-3600)));
        Programmende();
        ASSERT_TRUE(QFileInfo::exists(dir.filePath(QLatin1String(storage::kStandDatei))));
        // A damage that keeps the size.
        const QDateTime zeit = QFileInfo(contestDatei()).lastModified();
        ASSERT_TRUE(ueberschreibeSeite(contestDatei(), blaetter.last(), 4711));
        if (!f.nachDemEnde) ASSERT_TRUE(setzeZeit(contestDatei(), zeit));
        if (f.ohneSauberesEnde) ASSERT_TRUE(QFile::remove(dir.filePath(QLatin1String(storage::kStandDatei))));
        meldungen.aufrufe.clear();
        const int rc = Programmstart(optionen);
        EXPECT_EQ(rc, f.gefunden ? 1 : 0);
        EXPECT_EQ(meldungen.aufrufe.size(), f.gefunden ? 1u : 0u);
        // The notes stay for a crash of this run, but never vouch for a damaged file.
        if (f.gefunden)
            EXPECT_FALSE(liesText(dir.filePath(QLatin1String(storage::kStandDatei))).contains(contestDatei().toUtf8()));
        if (rc == 0) Programmende();
    }
}

// After a crash only the files the crashed run wrote are checked again: a file it did not write is not read, one it
// wrote is checked even when its size and time look as the notes have them (the line left the notes before the
// first write), and so is a file written after the notes.
TEST_F(Startpruefungen, AfterACrashOnlyTheFilesTheRunWroteAreChecked)
{
    struct Fall
    {
        const char* name;
        bool geschrieben;    // the crashed run changed a log's name in the contest database
        bool nachDemAbsturz; // the damage gives the file a new modification time
        bool gefunden;       // the start after the crash finds the damage
    };
    const Fall faelle[] = {
        {"not written by the crashed run", false, false, false},
        {"written by the crashed run", true, false, true},
        {"written after the crash", false, true, true},
    };
    ersterLauf();
    const QByteArray heil = liesText(contestDatei());
    const QList<int> blaetter = blattSeitenVonIndexen(contestDatei(), heil);
    ASSERT_FALSE(blaetter.isEmpty());
    const QString notizen = dir.filePath(QLatin1String(storage::kStandDatei));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A clean end with the contest database last written an hour before it.
        ASSERT_TRUE(schreibe(contestDatei(), heil));
        ASSERT_EQ(Programmstart(optionen), 0);
        ASSERT_TRUE(setzeZeit(contestDatei(), QDateTime::currentDateTime().addSecs(-3600)));
        Programmende();
        const QFileInfo vorher(contestDatei());
        const qint64 groesse = vorher.size();
        const QDateTime zeit = vorher.lastModified();

        // The run that crashes: the notes as its kill would leave them are kept, then it ends.
        ASSERT_EQ(Programmstart(optionen), 0);
        if (f.geschrieben) {
            TdbContest kopf(enumContest::eContestKopf, 0);
            ASSERT_TRUE(kopf.FindeNr(1));
            kopf.neuRecContestKopf = kopf.getRecKopf();
            kopf.neuRecContestKopf.setName(QStringLiteral("Aktivitätstag X"));
            ASSERT_TRUE(kopf.Change());
        }
        const QByteArray beimAbsturz = liesText(notizen);
        Programmende();
        ASSERT_TRUE(schreibe(notizen, beimAbsturz));

        // A damage that keeps the size and, unless made after the crash, the time the notes had.
        ASSERT_TRUE(ueberschreibeSeite(contestDatei(), blaetter.last(), 4711));
        if (!f.nachDemAbsturz) ASSERT_TRUE(setzeZeit(contestDatei(), zeit));
        ASSERT_EQ(QFileInfo(contestDatei()).size(), groesse);
        meldungen.aufrufe.clear();
        const int rc = Programmstart(optionen);
        EXPECT_EQ(rc, f.gefunden ? 1 : 0);
        EXPECT_EQ(meldungen.aufrufe.size(), f.gefunden ? 1u : 0u);
        if (rc == 0) Programmende();
    }
}
