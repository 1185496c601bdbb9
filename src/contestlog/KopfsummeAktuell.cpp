#include "contestlog/KopfsummeAktuell.h"

#include "contest/ContLogAlle.h"
#include "contest/ContestDienste.h"
#include "contest/ContestPunkte.h"
#include "contestlog/EntryModel.h"
#include "core/ToSetups.h"
#include "logdb/ContestQSOTabelle.h"

#include <exception>
#include <memory>

namespace kopfsumme {

bool aktuell(const TContestRec& rec, TdbContest& kopf, TdbContest* kopfZus)
{
    const TContestKopf k = kopf.getRecKopf();
    if (k.Nummer() <= 0 || k._InArbeit() == 0) return false;
    // The model and its surroundings as the log window makes them for its opening.
    TContestRec r = rec; // a count changes its MultiPro for a while
    TdbContest qsos(enumContest::eContestQSO, k.Nummer());
    TContLogAlle regeln(k.Nummer());
    regeln.fortschrittNachMs = 300;
    const QString eigLoc = regeln.eigLoc ? regeln.eigLoc() : (oSetups ? oSetups->getEigDaten()->EigLoc : QString());
    EntryModel::Umgebung u;
    u.rec = &r;
    u.kopf = &kopf;
    u.kopfZus = kopfZus;
    u.qso = &qsos;
    u.regeln = &regeln;
    u.punkte = punkteFunktion(eigLoc, regeln.feststationen());
    u.band = r.BandArray[0];
    u.mode = r.ModeArray[0];
    EntryModel m(u);
    const contestdb::LeseSperre sperre;
    // The points changed by the recount and the summary are one transaction, as at the opening.
    std::unique_ptr<contestdienste::ContestTransaktion> tx;
    try {
        tx = std::make_unique<contestdienste::ContestTransaktion>();
    } catch (const std::exception&) {
        tx.reset(); // no transaction to be had: every write commits on its own
    }
    m.summeNeuZaehlen();
    if (tx && !tx->commit()) {
        // Rolled back: the summary the tables hold is written once more on its own, which tells the operator
        // when it fails too. Points rolled back are counted again next time, as the mark stays set.
        if (k.NutzeZus() && kopfZus)
            kopfZus->Change();
        else
            kopf.Change();
    }
    return true;
}

} // namespace kopfsumme
