#pragma once
// The contest configuration dialog in the classic look: three columns of groups over a button row. It only
// creates and places the controls; what they show and hand back, and what its buttons do, is the binding's
// (app/EingContestStdBindung).
#include "app/EingContestStdBindung.h"

class TEingContestStdForm : public TEingContestStdBindung
{
    Q_OBJECT
public:
    TEingContestStdForm(uint8_t wie, bool beimEnde, TEingContStdCtrl* ctrl, QWidget* parent = nullptr);
    ~TEingContestStdForm() override;

    int importMemoLeft() const override;
    int importMemoTop() const override;

    // The groups that hold the controls, and the participation list with its radio buttons.
    QWidget* Panel1 = nullptr;
    QGroupBox *groupallgemein = nullptr, *GroupAuswertung = nullptr, *groupteilnehmer = nullptr,
              *groupteilnahmeart = nullptr, *eteilnahmeart = nullptr;
    QLabel* lContestOrdner = nullptr;

protected:
    void setzeTeilnahme(const QStringList& items, int index, bool enabled) override;
    int teilnahmeIndex() const override;
    void zeigeZusatzgruppen(const TEingContStdCtrlZusatzRec& rz) override;

private:
    void baue();
};
