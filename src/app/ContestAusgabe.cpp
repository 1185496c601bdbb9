// The output service behind the dispatcher's interface: the channel of TAlleRout and the writers of stdrout.
#include "app/EingContStdCtrl.h"
#include "output/AlleRout.h"
#include "output/AusgabeTreiber.h"

namespace {

TZeitraumVonBis fenster(int zv1, int zb1)
{
    TZeitraumVonBis z;
    z.zv1 = zv1;
    z.zb1 = zb1;
    return z;
}

class AlleRoutAusgabe : public IContestAusgabe
{
public:
    TAlleRout& r()
    {
        if (!oAlleRout) {
            if (!m_eigen) m_eigen = std::make_unique<TAlleRout>();
            return *m_eigen;
        }
        return *oAlleRout;
    }
    bool InitDrucker(enumDruckContest art) override { return r().InitDrucker(art); }
    bool InitDatei(enumDruckContest art, const TContestKopf& kopf, const TContestRec& rec, QChar band) override
    {
        m_band = band;
        return r().InitDatei(art, kopf, rec, band);
    }
    void setEnglisch(bool englisch) override { r().englisch = englisch; }
    void Deckblatt(const TContestRec& rec, const TContestKopf& kopf, const TContestKopfZus& zus, int zv1,
                   int zb1) override
    {
        stdrout::DruckeDeckblatt(rec, fenster(zv1, zb1), kopf, zus);
    }
    void neueSeite() override { r().neueSeite(); }
    bool MultiCheckliste(const TContestRec& rec, const TContestKopf& kopf) override
    {
        return stdrout::DruckeMultiCheckliste(rec, kopf) != 0;
    }
    bool Bandliste(const TContestRec& rec, const TContestKopf& kopf, const TContestKopfZus& zus, int zv1,
                   int zb1) override
    {
        return stdrout::DruckeBandliste(rec, fenster(zv1, zb1), kopf, zus) != 0;
    }
    bool Liste(const TContestRec& rec, const TContestKopf& kopf, const TContestKopfZus& zus, int zv1, int zb1) override
    {
        // One list over all bands (the band-by-band lists are the band list's): one head, the QSOs in time order;
        // a file opened for one band (the EDI file per band of a VHF log) takes that band's QSOs only.
        return stdrout::DruckeEinzelliste(rec, fenster(zv1, zb1), kopf, zus, m_band) != 0;
    }
    void FertigMeldung() override { r().FertigMeldung(); }
    void Entferne_Drucker() override { r().Entferne_Drucker(); }
    void Entferne_Datei(const TContestRec& rec) override { r().Entferne_Datei(rec); }

private:
    std::unique_ptr<TAlleRout> m_eigen;
    QChar m_band;
};

} // namespace

std::unique_ptr<IContestAusgabe> standardContestAusgabe()
{
    return std::make_unique<AlleRoutAusgabe>();
}
