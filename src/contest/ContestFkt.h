#pragma once
// The contest definitions service: fills the rules record of a contest from its definition, packs the
// exchange texts into the fixed columns of a contest QSO, and knows the caption and picture of each contest
// type for the contest list.
#include "contest/ContestRec.h"
#include "logdb/ContestKopfTabelle.h"
#include "logdb/ContestRecords.h"

#include <QDate>
#include <QString>
#include <functional>

// What the contest rules take from the program's settings and the computer.
struct ContestUmgebung
{
    QString eigLoc;              // own locator
    QString eigName;             // own name
    QString eigOrt;              // own town (postcode, blank, town name)
    QString callPlain;           // own call as it is
    QString callDatei;           // own call with "/", "\" and ":" as "_"
    QString projektCall;         // own call of the current project
    QString programmVerzeichnis; // program folder with a trailing separator (station files live there)
    QString dirContest;          // contest setup folder (pictures)
    bool pv7erlaubt = false;     // the newer layout is allowed
    QDate heute;                 // today's local date
    int utcVersatzMinuten = 0;   // minutes to add to local time to get UTC
};

// Reads the environment from the settings object and the clock (empty texts while no settings exist).
ContestUmgebung contestUmgebungAusSetups();

class TContestFkt
{
public:
    TContestFkt() = default;

    // Where the environment comes from; tests set their own.
    std::function<ContestUmgebung()> umgebung = contestUmgebungAusSetups;
    // Receives the program-wide language flag (1 German, 0 English) chosen for the contest being filled;
    // by default it sets GlobSprache.
    std::function<void(uint8_t)> setzeSprache;

    // True when the header belongs to a German participant (judged from its call and DOK).
    static bool DLTeilnehmer(const TContestKopf& kopf);

    // The exchange of a QSO, packed into its fixed columns: sent 9+2+2+7 = 20 characters, received
    // 9+2+2+7+4 = 24 characters; longer texts are cut.
    static QString GetRSTs(const TContLog& aQSO);
    static QString GetRSTr(const TContLog& aQSO);
    // The DOK of a QSO: its two DOK columns joined (at most eight characters), read in one piece.
    static QString GetDOK(const TContLog& aQSO);
    static void SetRSTs(const QString& s, TContLog& aQSO);
    static void SetRSTr(const QString& s, TContLog& aQSO);

    // Caption, picture file (contest folder + file name) and image name of a contest type for the contest
    // list; all three empty for a code without a row. mitbild has no effect.
    void GetListeCaptionLinksImg(QChar contesttyp, QString& caption, QString& img, QString& imgpv7,
                                 bool mitbild = true) const;
    // The program's own contest type and its title captions.
    void InitTypCaptionTitelImg(QChar& contesttyp, QString& caption, QString& lcopyrightcaption) const;

    // Fills contestrec for the contest type code from its definition and the header of dbContestKopf, then
    // hands the (possibly changed) header back to the table object and, with mitchange, to the database.
    // wie is 0 while a new contest is being configured.
    void InitContestRec(TContestRec& contestrec, IContestKopfTabelle* dbContestKopf, QChar contesttyp, bool mitchange,
                        uint8_t wie) const;
};

// The one instance; created at start, nullptr before.
extern TContestFkt* oContestFkt;

// The rows of the caption and picture table.
struct ContestListenZeile
{
    char16_t code;
    const char* caption;
    const char* bild;
    const char* bildPv7;
};
const std::vector<ContestListenZeile>& contestListenTabelle();
