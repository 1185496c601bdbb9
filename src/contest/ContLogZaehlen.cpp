// The recount of all points of a contest log and the sums per band slot.
#include "contest/ContLogAlle.h"
#include "contest/ContestDienste.h"
#include "storage/Sqlite.h"
#include "ui/FortschrittWin.h"

#include <QApplication>

void TContLogAlle::_prim_Zaehle_und_Punkte_alle(uint8_t& wagstartband, const TContestRec& contestRec, uint8_t contesttyp,
                                                TArrLongint255& arrPunkte, TArrLongint255& arrQSO, int& wagqso, int& wagqsoband,
                                                TdbContest& dbContestQSO, TdbContest& dbContestKopf, const TBerechnePunkteFunc& f)
{
    arrPunkte.fill(0);
    arrQSO.fill(0);
    wagqso = 1;
    wagqsoband = 0;
    std::unique_ptr<TFortschrittWinCtrl> fortschritt;
    if (mitFortschritt && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        fortschritt = std::make_unique<TFortschrittWinCtrl>();
        fortschritt->Init(nullptr, QString(), QStringLiteral("Neuberechnung QSO-Punkte"), 500, false, false, false);
        fortschritt->Execute();
    }
    // The prefix tables are handed over empty: a rule that needs them opens a temporary one.
    try {
        contestdienste::ContestTransaktion t;
        int schritt = 0;
        for (bool ok = dbContestQSO.Erste(4, eDBLimitAll, QString()); ok; ok = dbContestQSO.Naechste(false, true)) {
            TContLog& q = dbContestQSO.neuRecContestQSO;
            const uint8_t slot = GetZaehlBand(q.Bandcode(), contestRec.MultiPro, contesttyp, false);
            if (slot > 0) {
                const uint16_t alt = q.Pkt();
                // The stored points are a 16-bit word: larger values wrap.
                const uint16_t neu = uint16_t(f ? f(contestRec, dbContestKopf, dbContestQSO, nullptr, nullptr, nullptr) : 0);
                arrPunkte[slot] += neu;
                if (neu != alt) {
                    q.setPkt(neu);
                    dbContestQSO.Change(eDBChangeStd);
                }
                arrQSO[slot] += 1;
            }
            ++wagqso;
            wagstartband = q.Bandcode();
            if (++schritt % 10 == 0 && fortschritt) {
                bool abbruch = false;
                fortschritt->UpdateAnzeige(QString(), schritt % 500, abbruch, 0);
            }
        }
        t.commit();
    } catch (const SqlError&) {
        // The transaction is rolled back; the sums show what was read.
    }
}
