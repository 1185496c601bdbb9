#pragma once
// The progress window of long operations in the user-interface thread: a title, one line of text and a bar.
// It stays on top, has no close box, and repaints at once on every update (paint events are let through, user
// input is not), so it shows even while the caller's loop keeps the event loop from running.
#include "ui/hpForm.h"

#include <QByteArray>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

struct TFortschrittWinRec
{
    QString caption_text;
    QString lFortschritt_caption;
    int Fortschritt_max = 0;
    bool MitAbbruch = false;
    bool MitGrafik = false;
};

class TFortschrittWinCtrl;

class TFortschrittWinForm : public ThpForm
{
    Q_OBJECT
public:
    explicit TFortschrittWinForm(QWidget* owner = nullptr);

    QLabel* lfortschritt = nullptr;
    QProgressBar* fortschritt = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    TFortschrittWinCtrl* Ctrl = nullptr;
    bool Abbruchverlangt = false;
    bool mitgrafik = false;

    void DatenInForm(const TFortschrittWinRec& R);
    // zeile is an 8-bit text of the system code page.
    void UpdateAnzeige(const QByteArray& zeile, int Progresspos, int Progressmax, bool& Abbruch);

private:
    void sofortZeichnen(QWidget* w);
};

class TFortschrittWinCtrl
{
public:
    TFortschrittWinCtrl() = default;
    ~TFortschrittWinCtrl();
    TFortschrittWinCtrl(const TFortschrittWinCtrl&) = delete;
    TFortschrittWinCtrl& operator=(const TFortschrittWinCtrl&) = delete;

    void Init(QWidget* aowner, const QString& Caption, const QString& Zeile, int Progressmax, bool MitAbbruch,
              bool modal, bool mitgrafik);
    bool Execute();
    void UpdateAnzeige(const QString& zeile, int Progresspos, bool& Abbruch, int Neuprogressmax);
    TFortschrittWinForm* form() const { return FortschrittWinForm.data(); }

    QWidget* aowner = nullptr;
    QString caption;
    QString Zeile;
    int progressmax = 0;
    bool MitAbbruch = false, modal = false, MitGrafik = false;

private:
    QPointer<TFortschrittWinForm> FortschrittWinForm;
};
