#include "app/ContestLogFensterFabrik.h"

#include "app/ModulContestFkt.h"
#include "contestlog/ContestLogStd.h"

namespace {

class ContestLogFenster : public IContestLogFenster
{
public:
    ContestLogFenster(TPVModulContestFkt& fkt, QWidget* owner)
        : m_fenster(ContestLogUmgebung{&fkt.AktContestRec, fkt.aktdbContestKopf, fkt.aktdbContestKopfZus}, fkt.startmitlive, owner)
    {
    }
    QWidget* fenster() override { return &m_fenster; }
    void preeingabe(int wie, bool mitFokus) override { m_fenster.preeingabe(wie, mitFokus); }
    void zeigeModal() override { m_fenster.zeigeModal(); }
    bool aktiv() const override { return m_fenster.aktiv(); }
    // Changing and deleting QSOs from the correction list come with the entry logic of the window.
    void browAendernClick(ThpBrow*) override {}
    void LoeschenPrim(ThpBrow*) override {}
    void ImportEinQSOADIF(const QString&) override {}

private:
    TContestLogStd m_fenster;
};

} // namespace

void registriereContestLogFenster(TPVModulContestFkt& fkt)
{
    fkt.contestLogFabrik = [&fkt](QWidget* owner) -> std::unique_ptr<IContestLogFenster> {
        return std::make_unique<ContestLogFenster>(fkt, owner);
    };
}
