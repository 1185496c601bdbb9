#pragma once
// The two information pages about the maker's other amateur-radio programs, opened from the "weitere
// AFU-Programme" buttons: the first page with links to the suite's page and the pages of Tenkor and Sirdal, a
// mail link and the maker's address; one second after it is shown it shows the second page (the suite with its
// page and mail address) modally on top of itself, once. Each page closes with Esc or its window button.
#include "ui/hpForm.h"

#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QKeyEvent;
class QTimer;

namespace infoprogramme {
// Addresses the pages open (through the message service's web hook).
QString suiteSeite();
QString tenkorSeite();
QString sirdalSeite();
QString herstellerMail();
QString suiteMail();
QString adressZeile();
} // namespace infoprogramme

class Twagprogramme2 : public ThpForm
{
    Q_OBJECT
public:
    explicit Twagprogramme2(QWidget* owner = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* SpeedButton4 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class Twagprogramme : public ThpForm
{
    Q_OBJECT
public:
    explicit Twagprogramme(QWidget* owner = nullptr);

    // Shows the second page modally; tests replace it (default: the page's own modal display).
    static std::function<void(Twagprogramme2&)> zeigeSeite2;
    // Opens the second page now (what the timer does once, one second after the page was made).
    void TimerTimer();

    QLabel* Image1 = nullptr;
    QPushButton *SpeedButton1 = nullptr, *SpeedButton3 = nullptr, *SpeedButton2 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QTimer* Timer = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The information window of the main window's and the contest log's buttons: the first page, modal.
void zeigeInfoProgramme();
