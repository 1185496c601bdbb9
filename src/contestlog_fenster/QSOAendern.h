#pragma once
// The dialog "QSO ändern": one stored QSO of the open contest log is shown in a record of texts, edited in a
// small form, and written back with fresh points. Only the fields the operator changed are written; a field
// left alone keeps its stored value exactly (a mode or band the contest does not list, the seconds of the
// time, the padding of the exchange). Esc and the close box cancel; a failed write is reported. The
// controller tells the caller whether the change touches multipliers, duplicates or numbering (dosetze),
// in which case the log is renumbered and recounted.
#include "contest/ContLogAlle.h"
#include "contest/ContestPunkte.h"
#include "contest/ContestRec.h"
#include "contestlog/EingabeHilfen.h"
#include "logdb/ContestRecords.h"
#include "ui/hpForm.h"

#include <QStringList>
#include <functional>

class TdbContest;
class ThpEdit;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class EntryModel;

// The form's data record.
struct TContestEingabeStd2CtrlRec
{
    QString eCall_s, eDatum_s, ezeit_s, eRSTs1_s, eRSTr1_s;
    QString eMulti_s, lemulti_s;
    QString eRSTs2_s, eRSTr2_s;
    QString eName_s, eQTH_s;
    QString eCall2_s;
    QString eRSTs3_s, eRSTr3_s, eRSTs4_s, eRSTr4_s;
    QString emode_s;
    bool eRSTr2_v = false, eRSTr3_v = false, eRSTr4_v = false, eCall2_v = false, lcall2_v = false;
    QString lnummer_s, lerstr_s;
    float eFreq_si = 0;
    bool mitdigital = false;
    QStringList mode_ts, band_ts;
    int mode_i = 0, band_i = 0;
    QString band_tss, mode_tss;
    char eQSLw_c = 0, eqslr_c = 0;
};

class TContestEingabeStd2Ctrl
{
public:
    struct Umgebung
    {
        const TContestRec* rec = nullptr;
        TdbContest* kopf = nullptr;                          // header table, current record = the log's header
        TdbContest* dbQSO = nullptr;                         // positioned on the QSO to change
        TContLogAlle* regeln = nullptr;                      // the log's rules object (prefix values, distance)
        TBerechnePunkteFunc punkte;                          // the one points function of the log
        bool eRSTr2 = false, eRSTr3 = false, eRSTr4 = false; // received fields 2..4 shown in the window
        // Shows the form over the record; true when confirmed. Empty: the dialog below.
        std::function<bool(TContestEingabeStd2CtrlRec&, TContestEingabeStd2Ctrl&)> zeigeDialog;
    };

    enum class Ergebnis { abgebrochen, unveraendert, geschrieben, fehler };

    explicit TContestEingabeStd2Ctrl(const Umgebung& u);

    // Runs the dialog and writes the changed fields when it was confirmed.
    Ergebnis Execute();

    void QSOInRec(TContestEingabeStd2CtrlRec& r);
    // Writes what differs from the record the dialog opened with; unveraendert when nothing does (then
    // nothing is written at all).
    Ergebnis RecInQSO(const TContestEingabeStd2CtrlRec& r);
    // After the call was edited: prefix, DXCC and points derived for the typed call (not stored) and the
    // multiplier field set from them.
    void CallChange(TContestEingabeStd2CtrlRec& r);

    TContLog tempQSO;     // the QSO as it was when the dialog opened
    bool dosetze = false; // the change needs a renumbering and a full recount

private:
    bool prefixMulti() const;
    void empfangeneArt(TContLog& q, int art, const QString& teil);
    // The sent or received exchange of the record, joined and padded.
    QString exchange(const TContestEingabeStd2CtrlRec& r, bool gesendet) const;

    Umgebung u;
    TContestEingabeStd2CtrlRec m_start;
};

// The form: edits of the record, "Speichern" confirms, "Abbrechen [ESC]", Esc and the close box cancel.
class TContestEingabeStd2Form : public ThpForm
{
    Q_OBJECT
public:
    explicit TContestEingabeStd2Form(TContestEingabeStd2Ctrl* ctrl, QWidget* parent = nullptr);

    void DatenInForm(const TContestEingabeStd2CtrlRec& r);
    void DatenAusForm(TContestEingabeStd2CtrlRec& r) const;

    ThpEdit *eCall, *eCall2, *eRSTs1, *eRSTs2, *eRSTs3, *eRSTs4, *eRSTr1, *eRSTr2, *eRSTr3, *eRSTr4;
    ThpEdit *eDatum, *ezeit, *eQSLw, *eqslr, *eMulti, *eName, *eQTH, *eFreq, *emode;
    QComboBox *combomode, *comboband;
    QLabel *lcall2, *lerstr, *lemulti, *lnummer;
    QPushButton *btnSpeichern, *BitBtn1;
    // Beside the multiplier field when it holds the DXCC: picks one from the prefix list.
    QToolButton* btnHoleDXCC = nullptr;
    void HoleDXCC();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void eCallChange();
    TContestEingabeStd2Ctrl* Ctrl;
    bool inDateninform = false;
    // The record the form was filled from: lists and flags the form only shows.
    TContestEingabeStd2CtrlRec m_rec;
};

namespace qsoaendern {
// What the log window does after a confirmed change: the entry model's tentative multipliers are dropped,
// and with dosetze the log is renumbered and everything recounted; otherwise the counts are rebuilt from
// the log, so the changed points show in the score.
void NachAendern(EntryModel& m, const TContestRec& rec, TdbContest& kopf, bool dosetze);
} // namespace qsoaendern
