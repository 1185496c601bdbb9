#pragma once
// The evaluation windows of a contest log: the membership-age chart of the party contests (with 1-, 5- and
// 10-year steps), the hour chart of the 'W' contest, and the question for the hour that counts ("Zeitangabe")
// with the points of every candidate hour as a decision aid. The charts share one remembered placement.
#include "contestlog/Auswertung.h"
#include "ui/hpForm.h"

#include <QList>
#include <QRect>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

// The drawing area of a chart: paints the chart's elements as they stand, on white.
class TAuswertungZeichnung : public QWidget
{
public:
    explicit TAuswertungZeichnung(QWidget* parent = nullptr);
    void setBild(auswertung::Bild b);
    const auswertung::Bild& bild() const { return m_bild; }
    QSize sizeHint() const override { return {620, 310}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    auswertung::Bild m_bild;
};

// Both charts: a fixed drawing area and an "OK" bar; the party chart has the three step switches.
class TAuswertungForm : public ThpForm
{
public:
    // Party chart (qsos with their received exchange) or hour chart (qsos and the start day).
    TAuswertungForm(bool party, QList<auswertung::QSOKurz> qsos, int datumVon, QWidget* parent = nullptr);
    // Redraws the party chart for the switch that is on.
    void ZeichneAuswertung();
    TAuswertungZeichnung* panelausw = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* btnOK = nullptr;
    QRadioButton *r1 = nullptr, *r5 = nullptr, *r10 = nullptr;
    // The hour chart's counts (for the warnings).
    const auswertung::StundenZaehlung& stunden() const { return m_stunden; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool m_party;
    QList<auswertung::QSOKurz> m_qsos;
    auswertung::StundenZaehlung m_stunden;
};

namespace auswertungfenster {

// Where the charts are shown: the remembered placement (width 0: none yet) and, for tests, the modal show.
struct Umgebung
{
    QRect* platz = nullptr;
    std::function<void(TAuswertungForm&)> zeige;
};
// The chart of the party contests; a start day of 0 or less is refused with a warning. False: not shown.
bool ZeigePartyauswertung(int datumVon, const QList<auswertung::QSOKurz>& qsos, const Umgebung& u);
// The hour chart; after it the warnings about QSOs outside the 24 hours. False: not shown.
bool ZeigeWagauswertung(int datumVon, const QList<auswertung::QSOKurz>& qsos, const Umgebung& u);

} // namespace auswertungfenster

class TzeitraumeutagCtrl;

// "Zeitangabe": the hour that counts, proposed by the search and open to the operator's change.
class TzeitraumeutagForm : public ThpForm
{
public:
    TzeitraumeutagForm(TzeitraumeutagCtrl& ctrl, QWidget* parent = nullptr);
    QLineEdit *evon = nullptr, *ebis = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
    // Runs the search and fills the list and both fields (on show; a test may call it itself).
    void sucheAusfuehren();

protected:
    void showEvent(QShowEvent* e) override;

private:
    TzeitraumeutagCtrl& m_ctrl;
    bool m_gesucht = false;
};

class TzeitraumeutagCtrl
{
public:
    // nummer: the contest whose log is searched; qsos: its QSOs (empty function: read from the log's table).
    explicit TzeitraumeutagCtrl(int nummer, QWidget* owner = nullptr);
    std::function<QList<auswertung::QSOKurz>()> ladeQSOs;
    // The modal show (tests replace it); answers the modal result.
    std::function<int(TzeitraumeutagForm&)> zeige;
    // True when confirmed with OK; then ErgebnisVon and ErgebnisBis hold the two fields' texts.
    bool Execute();
    QString ErgebnisVon, ErgebnisBis;
    auswertung::BesteStunde Berechne();

private:
    int m_nummer;
    QWidget* m_owner;
};

// The QSOs of contest log nummer, read from its table (empty when it cannot be read).
QList<auswertung::QSOKurz> ladeAuswertungsQSOs(int nummer);
