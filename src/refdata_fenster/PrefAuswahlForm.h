#pragma once
// The window "Auswahl DXCC": lists the candidate entities of a prefix that stands for several, and lets the
// operator take one by double click, Enter or the take-over button; Up and Down move through the candidates
// (wrapping at both ends), Esc cancels. The list's header is no candidate and cannot be chosen.
#include "refdata/PrefixAuswahl.h"
#include "ui/hpForm.h"

#include <vector>

class QLabel;
class QTableWidget;
class ThpBitBtn;
class ThpPanel;

class TPrefAuswahl : public ThpForm
{
    Q_OBJECT
public:
    // pref: the prefix; call, name, qth: the QSO's (empty without a QSO); datum: the day the candidates
    // are judged at (0: today).
    TPrefAuswahl(const QString& pref, const QString& call, const QString& name, const QString& qth, int datum,
                 const std::vector<PrefArrayEl>& kandidaten, QWidget* parent = nullptr);

    // Selects candidate row i (0-based); -1 selects nothing.
    void waehle(int i);
    // The row selected (0-based), -1 when none.
    int gewaehlteZeile() const;
    // The place (Nr) of the selected candidate, 0 when none is selected.
    int gewaehlterKandidat() const;
    // Takes the selected candidate: ends the dialog with OK when there is one.
    void nimm();

    QLabel *ltext1, *ltext3, *lQSO1, *lQSO2, *Label1;
    ThpPanel* ptab;
    QTableWidget* tab;
    ThpBitBtn *btnEndepv4, *btnabbruchpv4;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zeilenFarben();
    std::vector<PrefArrayEl> m_kandidaten;
    int m_gewaehlt = -1;
};

// Shows the dialog for the choice of the prefix look-up: placed where the active project last kept it, the
// position written back afterwards. Answers the Nr of the taken candidate, 0 when none was taken.
int zeigePrefAuswahl(const QString& pref, const QString& call, const QString& name, const QString& qth, int datum,
                     const std::vector<PrefArrayEl>& kandidaten);
