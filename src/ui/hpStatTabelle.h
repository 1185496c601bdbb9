#pragma once
// A self-building panel for a tabbed statistics view: a row of tabs (one per statistics kind), a caption row, a
// picture area and a settings strip at the bottom with a colour legend and a few buttons. Only its construction
// and its resize pass run in this program; the types it declares are used by the windows that hold it.
#include "ui/hpHorizSplitView.h"
#include "ui/hpPanel.h"

#include <QLabel>
#include <QList>
#include <QTabWidget>

class ThpBitBtn;
class ThpForm;

enum class enumStatTyp : std::uint8_t {
    stDXCC,
    stDOK,
    stCounty,
    stState,
    stIOTA,
    stLoc2,
    stLoc4,
    stLoc6,
    stCQ,
    stWAE,
    stCont,
    stSpecial,
    stLDK,
    stITU,
    stLog1,
    stLog2,
    stLog3,
    stLog4,
    stLog5,
    stLog6,
    stListLang,
    stListKurz,
    stUebersicht,
    stEuropa,
    stLog7,
    stLog8,
    stLog9,
    stLog10,
    stCall,
    stNone
};
enum class enumAktStatDBRefTyp : std::uint8_t { eAktStatCluster, eAktStatLog, eAktStatNone };
enum class enumStatTab : std::uint8_t {
    eStatTabLE,
    eStatTabClusterHaupt,
    eStatTabStatistikQSO,
    eStatTabStatistikEine,
    eStatTabWAG,
    eStatTabClusterEine,
    eStatTabLECluster
};

// The current entry to be marked in a statistics.
struct TaktStatRec
{
    QChar bandcode, modecode;
    QString mode, statname, dxcc, caption, lecall, ledok, leldk, lewae, lecqz, leiota, lestate, leituz, lecountyn,
        lespecial;
    QString lel[10]; // lel1 .. lel10
    QString leloc4, lekontinent;
    qint32 dbref_ = 0;
    enumAktStatDBRefTyp dbRefTyp = enumAktStatDBRefTyp::eAktStatNone;
    enumStatTyp stattyp = enumStatTyp::stNone;
};

class ThpStatTabelle : public ThpPanel
{
    Q_OBJECT
public:
    explicit ThpStatTabelle(QWidget* owner);

    int iFontSize = 9;
    int iFontSize2 = 9;
    double FScale = 1.0;
    enumStatTab eTyp = enumStatTab::eStatTabLE;
    TColor BlauColor_gc = 0, GrauColor_gc = 0;
    bool statgezeichnet = false;
    int ZeilenRand = 0, AllRand = 0, Panelrand = 0;
    int Anzzeichen = 3;

    QTabWidget* pcStat = nullptr;
    QList<QWidget*> tabs; // ptabCall .. pTabLog10, in tab order
    ThpPanel* panelobensname = nullptr;
    QLabel* lStatsname = nullptr;
    QLabel* lLogname = nullptr;
    ThpPanel* paintpanel = nullptr;
    ThpMouseImage* PaintImage = nullptr;
    ThpHorizSplitView* panelStatUnten_ = nullptr;
    QWidget* beveluntenstat = nullptr;
    ThpMousePanel* panelbuttonsStatPv4 = nullptr;
    QWidget* panelstatuntenrandlinks = nullptr;
    ThpMousePanel* panellegendeP = nullptr;
    QLabel* llegendegearbeitet = nullptr;
    QLabel* llegendebestaetigt[5] = {};
    ThpPanel* plegendegearbeitet = nullptr;
    ThpPanel* plegendebestaetigt[5] = {};
    QLabel* llegendeeinstellungen = nullptr;
    ThpMousePanel* panelbuttonsStatrechtsPv4 = nullptr;
    ThpBitBtn* btnLogListePv4 = nullptr;
    ThpBitBtn* btnstatlistePv4 = nullptr;
    ThpBitBtn* btnStatSetupPv4 = nullptr;
    ThpBitBtn* btnStatObenschliessen = nullptr;
    ThpMousePanel* panelstatuntenmin_ = nullptr;
    QLabel* llegendegearbeitetk = nullptr;
    QLabel* llegendebestaetigtk[5] = {};
    ThpPanel* plegendegearbeitetk = nullptr;
    ThpPanel* plegendebestaetigtk[5] = {};
    ThpBitBtn* btnStatBtnMax = nullptr;
    ThpPanel* paneluntenstattrenner = nullptr;
    ThpBitBtn* btnEndepv4 = nullptr;
    ThpBitBtn* btnaktbandmode = nullptr;

    void pcStatChange(QObject* sender);
    void paintpanelresize(QObject* sender);

signals:
    void onGetDaten(enumStatTyp typ, TaktStatRec& akt, bool erzwingen);
    void onMousedown(QObject* sender, Qt::MouseButton button, unsigned shift, int x, int y);
    void onbtnStatObenschliessenClick(QObject* sender);
    void onbtnStatBtnMaxClick(QObject* sender);
    void onbtnEndePv4Click(QObject* sender);
    void OnMouseEnter(QObject* sender);
    void OnMouseLeave(QObject* sender);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int S(int v) const;
    int SH(int v) const;
    int SW(int v) const;
    int F(int v) const;
    int F0(int v) const;
    ThpForm* m_form = nullptr;
};
