#pragma once
// The contest services of the main window, the configuration dialog and the contest log window: the header's
// extension record, deleting a contest log, the contest note file, the contest rules, the three hint dialogs,
// the caption of the district-code field and the maker's information window and web site.
#include "logdb/dbContest.h"
#include "storage/SpeicherErgebnis.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

class SqlConnection;

namespace contestdienste {

// What the services need from outside; the defaults suit the running program and tests replace them.
struct Umgebung
{
    // The contest folder (with a trailing separator); default: the contest folder of the settings.
    std::function<QString()> dirContest;
    // The text editor of the tools: shows the file with a caption in the given rectangle (empty: the editor's
    // default place) and hands back the final rectangle. Default: the file opened by the desktop.
    std::function<void(const QString& datei, const QString& caption, QRect& rect)> eingabeMemo;
    // Opens a web address. Default: the message service's web hook.
    std::function<void(const QString& url)> go2Internet;
    // DXCC of a base call in today's general prefix table, prefix menu off; empty when not found.
    std::function<QString(const QString& basisCall)> dxccHeute;
    // The information window about the maker's other programs, shown modally.
    std::function<void()> infoFenster;
    // UTC "now" for the note line as "dd.mm.yyyy hh:mm".
    std::function<QString()> jetztUTC;
};
Umgebung& umgebung();

// One transaction over the contest database: begun when made, ended by commit(); rolled back when it ends
// without commit (also when an exception leaves the scope). Without a contest database it does nothing.
class ContestTransaktion
{
public:
    ContestTransaktion();
    ~ContestTransaktion();
    ContestTransaktion(const ContestTransaktion&) = delete;
    ContestTransaktion& operator=(const ContestTransaktion&) = delete;
    bool commit();
    void rollback();
    // Whether a transaction over the contest database is open (one made here or by the caller's own).
    static bool offen();
    // Whether a table of the contest database exists.
    bool tabelleVorhanden(const QString& name) const;

private:
    std::shared_ptr<SqlConnection> m_con;
    bool m_offen = false;
};

// Where the contest database stands: the same value again means that no row of it was written in between, by
// this program or by another (see SqlConnection::stand). Without a contest database it never repeats.
std::pair<qint64, qint64> datenStand();
// The first half of datenStand: the rows this program wrote (and the levels it rolled back). Enough to tell
// that nothing was written while this program holds the write lock in a transaction of its own.
qint64 eigeneAenderungen();

// Makes sure the header (record Ref, or the current one for Ref 0) has an extension record. A failed write of
// it comes back as the value, for the caller to tell.
TSpeicherErgebnis TestKopfZus(int Ref, TdbContest& dbContestKopf, TdbContest& dbContestKopfZus);

// Deletes contest log Ref after two questions: its QSO table, extension, header and note file, all in one
// transaction. False when the operator said no or the delete failed (then nothing is changed).
bool LoescheContest(TdbContest& dbContestKopf, TdbContest& dbContestKopfZus, int Ref);

// The note file of a log: the contest folder + the log's name reduced to file-name characters + ".TXT";
// "Contest" + the log's number when nothing of the name is left.
QString NotizDateiName(const TContestKopf& kopf);
// Opens the note file: a time-stamped first line with the current QSO's call, then the editor in the
// remembered rectangle, which is stored back into the header.
void ZeigeContestNotiz(const QString& Dateiname, TdbContest& dbContestKopf, TdbContestBase& dbContestQSO);

// The rules of a contest: its web address, or a local rules document of the contest folder. With nurdatei
// only the address or file is returned; otherwise it is opened and the empty text returned.
QString ZeigeContestRegeln(uint8_t contesttyp, uint8_t teilnahmeart, bool nurdatei);

void HinweisLfdNrAuto();
void HinweisWebAbfrage();
void HinweisDirektAbfrage();

// "Kanton", "ADL", "DOK" or "Gebiet": the caption of the district-code field for a call's country.
QString getDOKBezeichnung(const QString& call);

void InfoFensterProgramme();
void AufrufInternet();
// The maker's web site (the rules pages are linked below it).
QString herstellerSeite();

// A text file of the contest folder as lines (Windows-1252, CR LF or LF); empty when it cannot be read.
QStringList ladeTextDatei(const QString& datei);
// Writes the lines as Windows-1252 with CR LF; false when the file cannot be written.
bool speichereTextDatei(const QString& datei, const QStringList& zeilen);

} // namespace contestdienste
