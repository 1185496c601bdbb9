#pragma once
// The contest module's facade: one object that holds the contest being worked on (its rules record, the
// header and header-extension tables) and carries a contest log from the main window into the configuration
// dialog and the contest log window. Those two windows are reached through the factories below; while a
// factory is not set the operation tells the operator that the window is not available and changes nothing.
#include "contest/ContestRec.h"

#include <QChar>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class ThpBrow;
class TdbContest;

// The configuration dialog of a contest log as the facade runs it.
class IContestKonfiguration
{
public:
    virtual ~IContestKonfiguration() = default;
    // Runs the dialog modally (wie 0 new log, 1 existing log; beimEnde: the end-of-contest form). True when
    // the header was saved.
    virtual bool execute(uint8_t wie, bool beimEnde) = 0;
    // Record reference of the saved header.
    virtual int getDBRef() const = 0;
    // Entry mode chosen in the dialog (0 live, 1 later entry, 2 own presets).
    virtual uint8_t StartMitLive() const = 0;
};

// The contest log window as the facade shows it.
class IContestLogFenster
{
public:
    virtual ~IContestLogFenster() = default;
    virtual QWidget* fenster() = 0;
    // Prepares the entry line for the first QSO.
    virtual void preeingabe(int wie, bool mitFokus) = 0;
    // Shows the window modally; returns when it is closed.
    virtual void zeigeModal() = 0;
    virtual bool aktiv() const = 0;
    virtual void browAendernClick(ThpBrow* brow) = 0;
    virtual void LoeschenPrim(ThpBrow* browprim) = 0;
    virtual void ImportEinQSOADIF(const QString& s) = 0;
};

class TPVModulContestFkt
{
public:
    TPVModulContestFkt() = default;
    TPVModulContestFkt(const TPVModulContestFkt&) = delete;
    TPVModulContestFkt& operator=(const TPVModulContestFkt&) = delete;

    int projectautorehaupttab = 0;
    int contestnrhaupttab = 0;
    QChar altcontesttyp;
    int aktcontestnr = 0;
    QString ImportDatei;
    // The open contest log window while it is shown, else nullptr.
    IContestLogFenster* ContestLogStd = nullptr;
    uint8_t startmitlive = 0;
    TContestRec AktContestRec;
    // Header and header-extension tables of the current contest; made by the contest list controller (or the
    // first SetAktContest) and freed by the controller.
    TdbContest* aktdbContestKopf = nullptr;
    TdbContest* aktdbContestKopfZus = nullptr;
    // Path of a file whose header is imported into a new contest log; set only around the import's New.
    QString ImportDateiname;
    int posauswx = 0, posauswy = 0, posauswwidth = 0, posauswheight = 0;
    QChar contesttypausgewaehlt;

    // Factories of the two windows; unset while the windows are not part of the program.
    std::function<std::unique_ptr<IContestKonfiguration>(QChar contesttyp)> konfigurationFabrik;
    std::function<std::unique_ptr<IContestLogFenster>(QWidget* owner)> contestLogFabrik;

    // The configuration dialog; 0 for type '0' or when cancelled, else the saved header's record reference.
    int ZeigeKonfigurationsfensterConteste(QChar ContestTyp, uint8_t ewie, bool ende);
    int DoEingabeContestStd(uint8_t wie, bool beimEnde, QChar contesttyp);
    // Makes contest number Nr current; a number without header leaves the tables' records cleared.
    void SetAktContest(int Nr, const TContestRec& contestRec);
    // Shows the contest log window of the current contest modally, placed like the calling form.
    void ZeigeContLog(QWidget* VonForm);

    void ContestLogStd_browAendernClick(ThpBrow* brow);
    void ContestLogStd_LoeschenPrim(ThpBrow* browprim);
    void ImportEinQSOADIF(const QString& s);
    bool IstContestLogStd(const QWidget* f) const;
    bool ContlogAktiv(const QWidget* f) const;
    static bool IstContestLogVHF(const QWidget*) { return false; }
    static bool ContestLogSichtbarAufHaupttab() { return false; }

private:
    int aktNr() const;
    void nichtVerfuegbar(const QString& was) const;
};

// The one instance; created at start, nullptr before.
extern TPVModulContestFkt* oModulContestFkt;
