#pragma once
// The contest configuration dialog in the newer look: a title bar, three columns of cards and a button bar. It
// only creates and places the controls; what they show and hand back, and what its buttons do, is the binding's
// (app/EingContestStdBindung), which holds the program settings this look does not show. The participation type
// is a list of radio buttons, the entry mode is chosen here, and the VHF contest gets cards of its own.
#include "app/EingContestStdBindung.h"

#include <QStackedWidget>

class TEingContestStdFormPV7 : public TEingContestStdBindung
{
    Q_OBJECT
public:
    TEingContestStdFormPV7(uint8_t wie, bool beimEnde, TEingContStdCtrl* ctrl, QWidget* parent = nullptr);
    ~TEingContestStdFormPV7() override;

    // Title
    QWidget* panelCaptions = nullptr;
    QLabel* lCaption1 = nullptr;
    // General
    QWidget* panelAllgemein = nullptr;
    QLabel *panelCaption2 = nullptr, *hpPanel1 = nullptr;
    // Participation: twenty radio buttons, the k-th with the tag k; the VHF card
    QStackedWidget* CardPanelTeilnahmeart = nullptr;
    QWidget *CardTeilnahmeartStd = nullptr, *CardTeilnahmeartUKW = nullptr;
    QLabel *hpPanel7 = nullptr, *hpPanel3 = nullptr;
    QScrollArea* ScrollBoxTeilnahmeart = nullptr;
    std::array<QRadioButton*, 20> RadioButton{};
    // Extra questions, one card at a time
    QWidget* PanelUnten = nullptr;
    QWidget* PanelZusatz = nullptr;
    QLabel* hpPanel5 = nullptr;
    QStackedWidget* CardPanelZusatz = nullptr;
    QWidget *CardZusatzStdDatum = nullptr, *CardZusatzStdFrage = nullptr, *CardZusatzStd1 = nullptr,
            *CardZusatzStd2 = nullptr, *CardZusatzStd3 = nullptr, *CardZusatzUKW = nullptr, *CardZusatzLeer = nullptr;
    QLabel* lWertungsgruppe = nullptr;
    // Evaluation
    QStackedWidget* CardPanelAuswertung = nullptr;
    QWidget *CardAuswertungStd = nullptr, *CardAuswertungUKW = nullptr;
    QWidget* GridPanelBandauswertung = nullptr;
    QWidget* PanelGesamtauswertung = nullptr;
    QLabel *hpPanel2 = nullptr, *Label13_ = nullptr;
    QWidget* panelImage = nullptr;
    QLabel *ImageAuswertung_ = nullptr, *VirtualImageAuswertung = nullptr;
    QWidget* panelKarteUKW = nullptr;
    QLabel* hpPanel6 = nullptr;
    // Buttons
    QWidget* panelbuttonspv4 = nullptr;

protected:
    void setzeTeilnahme(const QStringList& items, int index, bool enabled) override;
    int teilnahmeIndex() const override;
    void zeigeZusatzgruppen(const TEingContStdCtrlZusatzRec& rz) override;
    // Print or start hidden: the remaining buttons move to the middle of the bar.
    void ordneKnoepfe() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void baue();
};
