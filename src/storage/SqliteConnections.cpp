/*
 * Keeps one shared SQLite connection per data-file group and the table that says which file and
 * folder key each group uses. GetDateiName, GetDateiPfad and EigeneDatei only read that table.
 * InitConnection makes a group's connection on its first request, creating an empty database file
 * when it is missing, and hands the same connection to every later caller. SchliesseConnections
 * and the destructor drop the list's references group by group in feldReihenfolge order.
 */
#include "storage/SqliteConnections.h"
#include "storage/StorageHooks.h"

#include <QFile>
#include <QFileInfo>

// Starts null; nothing in this file assigns it.
ToSQLiteDriverListe* oSQLiteDriverListe = nullptr;

namespace {

// One group's database file name and the key of its standard folder; an empty key means the group
// has no standard folder.
struct GroupRow
{
    const char* datei;
    const char* ordner;
};

// Indexed directly by enumTreiberTabelleGruppe, so the rows must stay in the enum's order. The
// Extern1 and Extern2 rows have empty folder keys, so GetDateiPfad returns empty and EigeneDatei
// returns false for them.
const GroupRow kGroups[kAnzTreiberTabelleGruppen] = {
    {"usertemp.db", "DirTemp"},                   // UserTemp
    {":memory:", ""},                             // UserTempMem
    {"userdaten.db", "DirDaten"},                 // UserDaten
    {"userdatendx.db", "DirDaten"},               // UserDatenDX
    {"userlogbuch.db", "DirLogbuch"},             // UserLogbuch
    {"usercalls.db", "DirLogbuch"},               // UserCalls
    {"usereinstellungen.db", "DirEinstellungen"}, // UserEinstellungen
    {"userdiplom.db", "DirDiplom"},               // UserDiplom
    {"userdiplom2.db", "DirDiplom"},              // UserDiplom2
    {"userimport.db", "DirDaten"},                // UserImport
    {"userstatistik.db", "DirStatistik"},         // UserStatistik
    {"userstatistik2.db", "DirStatistik"},        // UserStatistik2
    {"usercontest.db", "DirContest"},             // UserContest
    {"userLabel.db", "DirDaten"},                 // UserLabel
    {"diplom.db", "DirDiplom"},                   // Diplom
    {"contest.db", "DirContest"},                 // Contest
    {"label.db", "DirDaten"},                     // Label
    {"update.db", "DirUpdate"},                   // Update
    {"daten.db", "DirDaten"},                     // Daten
    {"datenf.db", "DirDaten"},                    // Fotos
    {"userdatenf.db", "DirDaten"},                // UserFotos
    {"usertemp.db", ""},                          // UserTempExtern1
    {":memory:", ""},                             // UserTempMemExtern1
    {"userdaten.db", ""},                         // UserDatenExtern1
    {"userdatendx.db", ""},                       // UserDatenDXExtern1
    {"userlogbuch.db", ""},                       // UserLogbuchExtern1
    {"usercalls.db", ""},                         // UserCallsExtern1
    {"usereinstellungen.db", ""},                 // UserEinstellungenExtern1
    {"userdiplom.db", ""},                        // UserDiplomExtern1
    {"userdiplom2.db", ""},                       // UserDiplom2Extern1
    {"userimport.db", ""},                        // UserImportExtern1
    {"userstatistik.db", ""},                     // UserStatistikExtern1
    {"userstatistik2.db", ""},                    // UserStatistik2Extern1
    {"usercontest.db", ""},                       // UserContestExtern1
    {"userLabel.db", ""},                         // UserLabelExtern1
    {"diplom.db", ""},                            // DiplomExtern1
    {"contest.db", ""},                           // ContestExtern1
    {"label.db", ""},                             // LabelExtern1
    {"update.db", ""},                            // UpdateExtern1
    {"daten.db", ""},                             // DatenExtern1
    {"datenf.db", ""},                            // FotosExtern1
    {"userdatenf.db", ""},                        // UserFotosExtern1
    {"usertemp.db", ""},                          // UserTempExtern2
    {":memory:", ""},                             // UserTempMemExtern2
    {"userdaten.db", ""},                         // UserDatenExtern2
    {"userdatendx.db", ""},                       // UserDatenDXExtern2
    {"userlogbuch.db", ""},                       // UserLogbuchExtern2
    {"usercalls.db", ""},                         // UserCallsExtern2
    {"usereinstellungen.db", ""},                 // UserEinstellungenExtern2
    {"userdiplom.db", ""},                        // UserDiplomExtern2
    {"userdiplom2.db", ""},                       // UserDiplom2Extern2
    {"userimport.db", ""},                        // UserImportExtern2
    {"userstatistik.db", ""},                     // UserStatistikExtern2
    {"userstatistik2.db", ""},                    // UserStatistik2Extern2
    {"usercontest.db", ""},                       // UserContestExtern2
    {"userLabel.db", ""},                         // UserLabelExtern2
    {"diplom.db", ""},                            // DiplomExtern2
    {"contest.db", ""},                           // ContestExtern2
    {"label.db", ""},                             // LabelExtern2
    {"update.db", ""},                            // UpdateExtern2
    {"daten.db", ""},                             // DatenExtern2
    {"datenf.db", ""},                            // FotosExtern2
    {"userdatenf.db", ""},                        // UserFotosExtern2
    {"datenappcall.db", "DirDaten"},              // DatenAppCall
    {"datenappcallloc.db", "DirDaten"},           // DatenAppCallLoc
    {"datenappdok.db", "DirDaten"},               // DatenAppDOK
    {"firmaadressen.db", "Programm"},             // FirmaOrvik
    {"firmaquolm.db", "Programm"},                // FirmaQuolm
    {"firmapirak.db", "Programm"},                // FirmaPirak
    {"firmatemp.db", "Programm"},                 // FirmaTemp
    {":memory:", ""},                             // FirmaTempMem
};

// Compared with the table's file names to recognise the in-memory groups, and passed to open
// instead of a path for them.
const QString kMemory = QStringLiteral(":memory:");

// The connection fields in their declared order: the three app groups follow Daten.
std::vector<int> feldReihenfolge()
{
    // Starts with every index from 0 up to Daten, in enum order.
    std::vector<int> r;
    for (int i = 0; i <= eTreiberTabDaten; ++i)
        r.push_back(i);
    // The app groups are placed right after Daten, in the order DOK, Call, CallLoc, even though
    // the table lists Call first.
    r.push_back(eTreiberTabDatenAppDOK);
    r.push_back(eTreiberTabDatenAppCall);
    r.push_back(eTreiberTabDatenAppCallLoc);
    // Then the Fotos through UserFotosExtern2 block and the Firma block, so each table row is
    // visited once if the enum runs in table order.
    for (int i = eTreiberTabFotos; i <= eTreiberTabUserFotosExtern2; ++i)
        r.push_back(i);
    for (int i = eTreiberTabFirmaOrvik; i <= eTreiberTabFirmaTempMem; ++i)
        r.push_back(i);
    return r;
}

} // namespace

namespace storage {

QString ordnerTeil(const QString& pfad)
{
    // Takes whichever separator comes last, so "C:\a/b.db" gives position 4 and the result
    // "C:\a/"; a path with neither separator gives -1 and an empty result.
    const int p = int(qMax(pfad.lastIndexOf(QLatin1Char('/')), pfad.lastIndexOf(QLatin1Char('\\'))));
    return p < 0 ? QString() : pfad.left(p + 1);
}

QString addSeparator(const QString& dir)
{
    // A trailing ':' covers a bare drive such as "C:", which must not become "C:/"; "dir" becomes
    // "dir/".
    if (dir.isEmpty() || dir.endsWith(QLatin1Char('/')) || dir.endsWith(QLatin1Char('\\')) ||
        dir.endsWith(QLatin1Char(':')) || dir.endsWith(QChar(0)))
        return dir;
    return dir + QLatin1Char('/');
}

} // namespace storage

ToSQLiteDriverListe::~ToSQLiteDriverListe()
{
    // Passes false, so the in-memory groups are released as well.
    SchliesseConnections(false);
}

QString ToSQLiteDriverListe::GetDateiName(enumTreiberTabelleGruppe tab)
{
    // An index outside the table gives an empty name rather than reading past kGroups.
    return tab < kAnzTreiberTabelleGruppen ? QString::fromLatin1(kGroups[tab].datei) : QString();
}

QString ToSQLiteDriverListe::GetDateiPfad(enumTreiberTabelleGruppe tab)
{
    // Groups without a folder key give an empty path without calling storage::ordner.
    if (tab >= kAnzTreiberTabelleGruppen || !*kGroups[tab].ordner) return QString();
    return storage::ordner(QString::fromLatin1(kGroups[tab].ordner));
}

bool ToSQLiteDriverListe::EigeneDatei(enumTreiberTabelleGruppe tab)
{
    // Needs a folder key and a real file; the in-memory rows fail both tests.
    return tab < kAnzTreiberTabelleGruppen && *kGroups[tab].ordner && QLatin1String(kGroups[tab].datei) != kMemory;
}

void ToSQLiteDriverListe::InitConnection(enumTreiberTabelleGruppe tab, const QString& DateiPfad,
                                         SqlConnectionPtr& aconnection)
{
    // Cleared first so that every early return leaves aconnection null.
    aconnection.reset();
    if (tab >= kAnzTreiberTabelleGruppen) return;
    const QString name = GetDateiName(tab);
    bool ersteNutzung = false;
    // Only the first request creates the connection. Later requests get the same shared object at
    // once and ignore DateiPfad, so the first caller's folder decides where the group's file
    // lives.
    if (!m_con[tab]) {
        m_con[tab] = std::make_shared<SqlConnection>();
        ersteNutzung = true;
    }
    aconnection = m_con[tab];
    if (!ersteNutzung) return;

    // Only the folder of DateiPfad is used: "/x/y/tab.dat" for UserDaten gives
    // "/x/y/userdaten.db".
    const QString ordner = storage::addSeparator(storage::ordnerTeil(DateiPfad));
    const QString datei = ordner + name;
    const bool memory = name == kMemory;
    // An empty file is written first when the file is missing. If it cannot be created, the
    // connection is taken out of the list again, so the next request starts over as a first use.
    if (!memory && !QFileInfo::exists(datei)) {
        storage::protokollZeile(QStringLiteral("IC 1 ") + datei);
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly)) {
            storage::fehlerAbgeben({TSpeicherErgebnis::Code::EinAusgabe,
                                    QStringLiteral("Datei kann nicht geöffnet werden.") + QLatin1Char(' ') + datei});
            m_con[tab].reset();
            aconnection.reset();
            return;
        }
        f.close();
    }
    storage::protokollZeile(QStringLiteral("IC 2 ") + ordner + name);
    // Open errors are passed to fehlerAbgeben instead of propagating to the caller.
    try {
        m_con[tab]->open(memory ? kMemory : datei);
    } catch (const SqlError& e) {
        storage::fehlerAbgeben({TSpeicherErgebnis::ausSqlite(e.code), ordner + name + QLatin1Char(' ') + e.message});
    }
}

void ToSQLiteDriverListe::SchliesseConnections(bool nichtmem)
{
    for (int i : feldReihenfolge()) {
        // Groups that never got a connection are skipped.
        if (!m_con[size_t(i)]) continue;
        // Only the three UserTempMem groups are spared; FirmaTempMem is released even when
        // nichtmem is set.
        if (nichtmem &&
            (i == eTreiberTabUserTempMem || i == eTreiberTabUserTempMemExtern1 || i == eTreiberTabUserTempMemExtern2))
            continue;
        // Drivers that still hold the connection keep it alive; the list lets go of it.
        m_con[size_t(i)].reset();
    }
    // Written once per call, after the whole loop, whether or not anything was released.
    storage::protokollZeile(QStringLiteral("SC"));
}
