#include "app/KonfigurationAnschluss.h"

#include "app/EingContStdCtrl.h"

namespace {

class Konfiguration : public IContestKonfiguration
{
public:
    Konfiguration(QChar typ, const TEingContStdKontext& k) : m_ctrl(typ, k) {}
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
