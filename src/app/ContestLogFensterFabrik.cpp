#include "app/ContestLogFensterFabrik.h"

#include "app/ModulContestFkt.h"
#include "contestlog_fenster/ContestLogStd.h"
#include "core/ToDates.h"

#include <QDate>

namespace {

// The entry's clock is the program's clock: the UTC date and time the window shows (local time plus the
// UTC offset of the settings and the contest), not the system's own idea of UTC.
QDateTime programmUhrUTC()
{
    const ToDates& d = ToDates::current();
    int tag = 0, monat = 0, jahr = 0;
    d.DateToDMY(d.TodayUTC(), tag, monat, jahr);
    return QDateTime(QDate(jahr, monat, tag), QTime(0, 0).addSecs(d.CurrentTimeUTC()), Qt::UTC);
}

ContestLogUmgebung umgebung(TPVModulContestFkt& fkt)
{
    ContestLogUmgebung u{&fkt.AktContestRec, fkt.aktdbContestKopf, fkt.aktdbContestKopfZus, {}, {}};
    u.uhrUTC = programmUhrUTC;
    return u;
}

class ContestLogFenster : public IContestLogFenster
{
public:
    ContestLogFenster(TPVModulContestFkt& fkt, QWidget* owner) : m_fenster(umgebung(fkt), fkt.startmitlive, owner) {}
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
