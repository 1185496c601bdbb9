#pragma once
// The look of the contest log window: the strategies the window asks wherever its looks differ. They are
// chosen once, when the window is made, from the layout settings; the entry line (Look) and the frame around
// it (Rahmen) vary on their own.
#include "contestlog/EntryFeld.h"
#include "contestlog_fenster/ContestLogStd.h"
#include "platform/VclTypes.h"
#include "ui/Grafik.h"
#include "ui/UiHooks.h"

#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <cmath>
#include <memory>

// ---- the look ------------------------------------------------------------------------------------------------

// The look of the window is chosen once, when the window is made, from the layout settings, as two strategies
// that vary on their own. The entry line (Look) is one of three: the classic rows of captions and edits with the
// multipliers as labels below them, the same rows in the newer layout's lighter colours with the buttons on top
// (the middle look), or the newer contest look's columns with the date fields, the multiplier grid at the right,
// and Enter walking the numbered edits. The frame around it (Rahmen) is the classic one or the newer layout's.
class TContestLogStd::Look
{
public:
    explicit Look(TContestLogStd& w) : w(w) {}
    virtual ~Look() = default;
    static std::unique_ptr<Look> waehle(TContestLogStd& w, bool pv7, bool contestpv7);

    TContestLogStd& w;

    // The newer contest look's columns (for the set-up data, which lays out the cursor order by it, and for the
    // entry logic, which walks the numbered edits on Enter).
    virtual bool spalten() const = 0;
    // The date and time fields in place of the plain edits.
    virtual bool datumFelder() const = 0;
    // Places the entry line's controls (a set-up pass with its layout), and what follows every pass.
    virtual void ordne() = 0;
    virtual void nachSetup(bool mitLayout) = 0;
    // The caption of the entry's number.
    virtual QString nummerCaption() const = 0;
    // The name and QTH fields were switched on or off.
    virtual void nachNameQth() {}
    // The entry panel changed its size.
    virtual void panelGroesse() {}
    // The multipliers of the entry: arranged in their box, shown, one brought into view.
    virtual void multisAnordnen() = 0;
    virtual void zeigeMultis() = 0;
    virtual void multiInSicht(const QString& schluessel) = 0;
    // Which of the multiplier views the set-up shows (with multipliers in the contest), and the current band's
    // score in the entry's part of the window.
    virtual void zeigeTeile(bool mitMultis) = 0;
    // The edit Enter moves to from f; null: the next in cursor order.
    virtual QWidget* naechstesFeld(EntryFeld f) const = 0;
    // The time and date close the cursor cycle after the exchange (Tab and Shift+Tab).
    virtual bool zeitUndDatumAmEnde() const = 0;
    // Enter in the last field goes back to the call.
    virtual bool enterZurueckZumCall() const = 0;
    // The colours and fonts of the entry line: the panel, the captions and values, a caption in bold.
    virtual QColor panelFarbe() const = 0;
    virtual QColor captionFarbe() const = 0;
    virtual QColor wertFarbe() const = 0;
    virtual bool fett(const QLabel* l) const = 0;
    // The bar's colour, and whether it stands above the entry line.
    virtual QColor leistenFarbe() const = 0;
    virtual bool knoepfeOben() const = 0;
    // The scale of the entry line grows the lefts and widths too.
    virtual bool skaliertBreiten() const = 0;
    // The entry panel's height: whether w counts for it, and the least height.
    virtual bool zaehltFuerHoehe(const QWidget* w) const = 0;
    virtual int mindestHoehe() const = 0;
    // The mouse over an edit or a caption.
    virtual void mausUeber(QObject* o, QEvent::Type t) = 0;
    // The caption of the focused field shows red.
    virtual bool fokusCaptionRot() const = 0;

protected:
    // The layout's input colour and its contrast colour.
    static TColor eingabeFarbe() { return uihooks::eingPanelColor ? uihooks::eingPanelColor() : clWhite; }
    static QColor eingabeKontrast() { return vcl::toQColor(ToGrafik().GetColorSchwarzWeiss_gc(eingabeFarbe())); }
};

// ---- the frame -------------------------------------------------------------------------------------------------

// The frame around the entry line: the button bar's buttons, the score table, what the list does in list mode,
// the list's and the cluster's button bars. The newer layout's has the two web pages in place of help and the
// correction list, the score at the right of the list, the list's search line and compact buttons, the compact
// cluster bar, the list entered and left without a question and without losing the typed entry, and the entry
// modes of the configuration dialog.
class TContestLogStd::Rahmen
{
public:
    explicit Rahmen(TContestLogStd& w) : w(w) {}
    virtual ~Rahmen() = default;
    static std::unique_ptr<Rahmen> waehle(TContestLogStd& w, bool pv7);

    TContestLogStd& w;

    // The entry modes of the configuration dialog (live entry, entering afterwards) apply.
    virtual bool eingabeModi() const = 0;
    // The call's country is looked up for the line below bearing and distance.
    virtual bool mitLand() const = 0;
    // "TX" shows the cluster text line.
    virtual bool clusterTextzeile() const = 0;
    // The score table at the right of the list shows (its labels are made only for a frame that shows it).
    virtual bool auswertungRechts() const = 0;
    // The bar's buttons and the score table that show (a set-up pass with its layout).
    virtual void zeigeKnoepfe(const ContLogSetup& s) = 0;
    // The score table was filled.
    virtual void nachBandauswertung() {}
    // Entry mode (en) or list mode: the buttons that work and the list's caption.
    virtual void eingabeModus(bool en) = 0;
    // Esc, before the entry is discarded: true when that was all it did.
    virtual bool esc() { return false; }
    // The list is entered with a call typed.
    virtual void listeMitEingabe() = 0;
    // The entry is clicked from list mode.
    virtual void zurueckZurEingabe() = 0;
    // "Korrektur" and "QSO suchen".
    virtual void korrekturKnopf() = 0;
    virtual void sucheKnopf() = 0;
    // The width the list's buttons are laid out in (normal: as wide as the normal arrangement needs).
    virtual int logKnopfRaum(int normal) const = 0;
    // The cluster switch bar: its size in the list's row, and the width its switches are laid out in.
    virtual void clusterLeiste() = 0;
    virtual int clusterRaum() const = 0;

protected:
    static void setzeKnopf(QPushButton* b, bool sicht, const QString& text, bool breit)
    {
        b->setVisible(sicht);
        b->setText(text);
        b->setMinimumWidth(breit ? int(std::lround(75 * 2.5)) : 75);
    }
    // The entry's buttons and the list's buttons work or not.
    void knoepfeFreigeben(bool eingabe, bool liste)
    {
        const ContestLogControls& c = w.m_c;
        for (QPushButton* b : {c.btnBanda1, c.btnBanda2, c.btnModea1, c.btnModea2, c.btnNotiza1, c.btnCleara1,
                               c.btnListea1, c.btnCallsuchea1, c.btnKorrektura, c.btnNameqtha, c.btnauswertunga,
                               c.btnkartea1, c.btnHilfea, c.btnmuf, c.btnvocap})
            b->setEnabled(eingabe);
        for (QPushButton* b : c.panelbuttonslog->findChildren<QPushButton*>())
            b->setEnabled(liste);
    }
};
