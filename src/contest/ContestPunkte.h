#pragma once
// The points of a contest QSO: one rule per contest type code, dispatched by the header's type, with the
// shared predicates of the rules (special stations, DOKs and districts worth points, own DOK, EU countries,
// locator rings). The rules are pure functions of the rules record, the header and the QSO; what they need
// from the log or the prefix tables comes through PunkteUmgebung, so the contest log window, the recount and
// the writers all call the same BerechnePunkte.
#include "contest/ContestRec.h"
#include "logdb/ContestRecords.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TdbContest;
class TdbPrefix;
class TContLogAlle;

// The fixed callsigns of the organising clubs, read from the data file "feststationen.txt" of the contest
// folder: one line "list;CALL" per callsign ("#" starts a comment). The lists: "A", "Y", "Y-Sonder", "o",
// "Q", "2", "3", "k", "p" (club stations of those contests), "Sonderstation" (the special station of the
// special-station test) and "." (the special-event call of the stay-home contest).
class FesteStationen
{
public:
    static constexpr const char* Dateiname = "feststationen.txt";
    // Reads the file of the folder; copies the shipped file there first when it is missing (an existing file, the
    // operator's, is never replaced).
    static std::shared_ptr<const FesteStationen> ausOrdner(const QString& dirContest);
    static FesteStationen ausZeilen(const QStringList& zeilen);
    // The shipped file: the calls the contest rules name (the QCWA party's club stations); the other lists are empty.
    static QStringList mitgelieferteZeilen();

    bool enthaelt(const QString& liste, const QString& call) const;
    // Whether the list holds no call (missing or empty): enthaelt then answers false for every call.
    bool leer(const QString& liste) const;
    QStringList liste(const QString& name) const { return m_listen.value(name); }

private:
    QMap<QString, QStringList> m_listen;
};

// What the rules take from outside the three records.
struct PunkteUmgebung
{
    QString eigLoc;                                           // own locator of the station data
    std::shared_ptr<const FesteStationen> stationen;          // empty lists when absent
    std::function<bool(const TContLog& qso)> dokSchonGeloggt; // an earlier QSO of the log has this QSO's DOK
    std::function<QString(const QString& call)> dxccHeute;    // DXCC of a call today, no prefix menu; "" unknown
};

// The points of the QSO in the contest of the header's type: 0 for a duplicate, a call shorter than 3
// characters or a contest without a rule.
int BerechnePunkte(const TContestRec& contestrec, const TContestKopf& kopf, const TContLog& qso,
                   const PunkteUmgebung& u);

// The points callback in the form the window hands around: the current records of the header and QSO tables.
using TBerechnePunkteFunc =
    std::function<int(const TContestRec& contestrec, TdbContest& dbContestKopf, TdbContest& dbContestQSO,
                      TdbPrefix* dPrefix, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpezial)>;
// The callback over the database: DOKs looked up in the log of the QSO table, DXCCs in the prefix tables
// given (a temporary general table when absent), the fixed stations and own locator of the environment.
TBerechnePunkteFunc punkteFunktion(const QString& eigLoc, std::shared_ptr<const FesteStationen> stationen);

// The per-band QSOs, multipliers and points a log keeps: the 100 slots of the extension when the header says it
// uses the extension (NutzeZus), otherwise the seven band rows of the header itself.
std::vector<BandErgebnis> bandErgebnisse(const TContestKopf& kopf, const TContestKopfZus& zus);
// The score of a log from what it keeps (the same rule the score panel and the writers apply).
long long logErgebnis(const TContestRec& r, const TContestKopf& kopf, const TContestKopfZus& zus);

namespace punkte {
bool IstSonderstation(const QString& call, const FesteStationen* stationen);
bool DOKInPunkteListe(const TContestRec& r, const TContLog& qso);
bool DistriktInPunkteListe(const TContestRec& r, const TContLog& qso);
bool EigenerDOK(const TContestKopf& kopf, const TContLog& qso);
bool IstEULand(const QString& prefix);
int LocatorRing(const QString& a, const QString& b);
// The own station counts as German for the Worked All Germany rule.
bool EigeneStationDeutsch(const TContestKopf& kopf);
// The DXCC of a call today through the prefix tables (prefix menu off meanwhile); "" when not found.
QString dxccHeute(const QString& call, TdbPrefix* dPrefix, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpezial);
// Whether another QSO of the log (by number) comes first in DOK order with the QSO's DOK.
bool dokSchonGeloggt(int logNummer, const TContLog& qso);
} // namespace punkte
