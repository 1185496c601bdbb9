#pragma once
// The contest log window: the entry line of the next QSO at the top, the score per band at the left and the
// log's QSO list below. It adapts itself to the current contest through the set-up data (ContLogSetup), keeps
// the content scale of the layout settings, and on closing stores the last band and mode, the header and the
// panel widths once.
#include "contestlog/ContLogSetup.h"
#include "contestlog/ContestLogListe.h"
#include "contestlog/EntryModel.h"
#include "contestlog/FontScaleCtrl.h"
#include "ui/hpForm.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QListWidget;
class QTimer;
class QTreeWidget;
class QFrame;
class ThpEdit;
class TdbContest;
struct ToSetupLayout;

// What the window is opened with: the current contest's rules record and its header tables.
struct ContestLogUmgebung
{
    const TContestRec* rec = nullptr;
    TdbContest* kopf = nullptr;
    TdbContest* kopfZus = nullptr;
    // Optional: the UTC clock of the entry (empty: the system clock) and a last set-up of the log's rules
    // object (look-ups, beep) before the first entry is prepared.
    std::function<QDateTime()> uhrUTC;
    std::function<void(TContLogAlle&)> regelnEinrichten;
};

class TContestLogStd : public ThpForm
{
    Q_OBJECT
public:
    TContestLogStd(const ContestLogUmgebung& u, uint8_t StartMitLive, QWidget* parent = nullptr);
    ~TContestLogStd() override;

    // The contest type code of the header.
    QChar GetTyp() const { return typ; }
    bool aktiv() const { return m_aktiv; }
    void preeingabe(int wie, bool mitFokus);
    // Shows the window modally; returns when it is closed.
    void zeigeModal();
    // The set-up pass; mitLayout false changes only visibility, date/time and cursor order.
    void InitContLogPrim(bool mitLayout);
    // Applies the content scale of the layout settings.
    void ScaleCont();
    // The font-size buttons and the quick-scaling switches.
    void btnSchriftGroesserClick();
    void btnSchriftKleinerClick();
    // The settings button: the quick-scaling dialog; its switches take effect at once.
    void btnSkalierungClick();
    // Refills the QSO list; a search term of two or more characters lists only the calls containing it.
    void ZeigeLog(const QString& suchterm = QString());

    // Work done on closing: runs once per showing.
    void DoFormCloseOderHide();
    int schliessArbeiten() const { return m_schliessArbeiten; }

    const ContLogSetup& setup() const { return m_setup; }
    QChar aktBand;
    QString aktMode;
    double LEScaleAlle = 1.0;
    int StartMitLive = 0;
    // Controls by their names (entry edits, labels, buttons, panels).
    QWidget* control(const QString& name) const { return m_controls.value(name); }
    ThpEdit* edit(const QString& name) const;
    QTreeWidget* BrowLogbuch = nullptr;
    QLabel* lBrowFooter = nullptr;
    QListWidget* listband = nullptr;
    QListWidget* listmode = nullptr;
    QTimer* timerzeit = nullptr;
    QTimer* timeranordnen = nullptr;
    // Restarted by each change of the call edit; its tick runs the light call change.
    QTimer* TimerCallChange = nullptr;
    void TimerCallChangeTimer();
    // Enter in an entry edit: the edit is left with Enter (the last edit of the line saves the QSO).
    void eCallEnter() { feldVerlassen(QStringLiteral("eCall"), true); }
    void eCallExit() { feldVerlassen(QStringLiteral("eCall"), false); }
    EntryModel* model() const { return m_model.get(); }

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void baueFenster();
    void labelsAnpassen();
    // Changes a copy of the layout settings; when f says so the copy is stored and the scale applied.
    void aendereLayout(const std::function<bool(ToSetupLayout&)>& f);
    void ordneEingabe();
    void faerbe();
    void zeigeBandListe(bool band);
    void listeGewaehlt(bool band);
    void timerzeitTimer();
    void zeigePunkte();
    // Entry edits to the model and the model's values and labels back to the window.
    void feldInModel();
    void modelAnzeigen();
    void zeigeBandauswertung();
    void feldVerlassen(const QString& feld, bool enter);
    // The edit Enter moves to from the last exchange edit, the QTH or the time; null: the next in cursor order.
    QWidget* naechstesFeld(const QString& feld) const;
    template <class T> T* neu(const QString& name, QWidget* parent);

    ContestLogUmgebung umg;
    std::unique_ptr<TdbContest> dbContestQSO; // the log's QSO table
    std::unique_ptr<TFontScaleCtrl> FontScaleCtrl;
    TContestRec m_rec; // the window's copy of the rules record (the entry logic changes its counters)
    std::unique_ptr<TContLogAlle> m_regeln;
    std::unique_ptr<EntryModel> m_model;
    bool m_imVerlassen = false;
    QChar typ;
    ContLogSetup m_setup;
    LogListeKontext m_liste;
    QHash<QString, QWidget*> m_controls;
    QWidget* pFormContlogStd = nullptr;
    QWidget* panelEingabe = nullptr;
    QWidget* panelButtonsa = nullptr;
    QWidget* panelpunkte = nullptr;
    QLabel* lenter = nullptr;
    QPointer<QWidget> vorband;
    bool m_aktiv = false;
    bool InitContLogPrimok = false;
    int m_schliessArbeiten = 0;
    int m_anzahlQSO = 0;
};
