#pragma once
// The progress window of long operations in the user-interface thread: a title, one line of text and a bar.
// It stays on top, has no close box, and repaints at once on every update (paint events are let through, user
// input is not), so it shows even while the caller's loop keeps the event loop from running. A window with a
// cancel button takes the user's input while the caller lets the event loop run; it is then modal, so the
// rest of the program waits. A line wider than the window widens it up to the screen, and wraps beyond that.
#include "core/Fortschritt.h"
#include "ui/hpForm.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QLabel>
#include <QPair>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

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

    // Places line, bar and button for the line shown: the window grows with a long line up to the screen's
    // width and the line wraps beyond that.
    void ordne();

private:
    void sofortZeichnen(QWidget* w);
    bool m_mitAbbruch = false;
    // Filled width and percentage of the bar as last drawn.
    QPair<int, int> m_balkenBild{-1, -1};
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

// ---- the progress service with its window --------------------------------------------------------------------

// The program's progress service (core/Fortschritt.h): the window appears only when the operation lasts longer
// than a moment, so short operations do not flicker; with a cancel button it is modal.
class ToFortschrittFenster : public ToFortschritt
{
public:
    void beginne(const QString& caption, const QString& zeile, qint64 max, bool mitAbbruch) override;
    bool zeige(const QString& zeile, qint64 pos, qint64 max) override;
    void ende() override;

    // Time before the window appears (ms).
    int verzoegerungMs = 400;
    // The controller of the open window (nullptr while none is shown).
    TFortschrittWinCtrl* fenster() const { return m_ctrl.get(); }

private:
    std::unique_ptr<TFortschrittWinCtrl> m_ctrl;
    QElapsedTimer m_uhr;
    QString m_caption, m_zeile;
    bool m_mitAbbruch = false;
    bool m_offen = false;
    bool m_abbruch = false;
};
