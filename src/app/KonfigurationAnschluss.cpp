#include "app/KonfigurationAnschluss.h"

#include "app/EingContStdCtrl.h"
#include "contestlog_fenster/AuswertungFenster.h"

namespace {

class Konfiguration : public IContestKonfiguration
{
public:
    Konfiguration(QChar typ, const TEingContStdKontext& k) : m_ctrl(typ, k)
    {
        // The outputs of a contest that scores one hour ask for that hour first.
        m_ctrl.besteStunde = [](int nummer, QString& von, QString& bis) {
            TzeitraumeutagCtrl c(nummer);
            if (!c.Execute()) return false;
            von = c.ErgebnisVon;
            bis = c.ErgebnisBis;
            return true;
        };
    }
    // True only when the dialog was closed with the start button and the header was saved.
    bool execute(uint8_t wie, bool beimEnde) override { return m_ctrl.execute(wie, beimEnde); }
    int getDBRef() const override { return m_ctrl.getDBRef(); }
    uint8_t StartMitLive() const override { return m_ctrl.StartMitLive; }

private:
    TEingContStdCtrl m_ctrl;
};

} // namespace

std::unique_ptr<IContestKonfiguration> neueContestKonfiguration(QChar contesttyp)
{
    TPVModulContestFkt* f = oModulContestFkt;
    if (!f || !f->aktdbContestKopf || !f->aktdbContestKopfZus) return nullptr;
    TEingContStdKontext k;
    k.aktContestRec = &f->AktContestRec;
    k.aktdbContestKopf = f->aktdbContestKopf;
    k.aktdbContestKopfZus = f->aktdbContestKopfZus;
    k.importDateiname = f->ImportDateiname;
    return std::make_unique<Konfiguration>(contesttyp, k);
}
