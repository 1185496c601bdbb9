#pragma once
// The tool dialogs facade: one-line text input with its history file, the notes memo editor, the question what to
// do with a QSO that already exists in the target log, the print dialog and the locator calculator. The facade
// keeps the controllers that may stay preloaded and reports failures of its dialogs as false, 0 or empty.
// Logic reaches it through oToolsFkt; tests may install a subclass that answers without windows.
#include "platform/VclTypes.h"
#include "ui/hpForm.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class ThpBitBtn;
class ThpPanel;
class TToolsDruckDialogCtrl;
class TToolsListeDruckCtrl;
class TZDVonBis;

// A window rectangle as the callers keep it (right and bottom inclusive).
struct TPosition
{
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};
using PPosition = TPosition*;

class TToolsFkt
{
public:
    TToolsFkt();
    virtual ~TToolsFkt();

    virtual bool EingabeZeile(const QString& caption, const QString& aufforderung, QString& text,
                              const QString& EMaildatei, bool SendeZeichenKeyer, std::uint8_t KeyerSchema,
                              std::int32_t maxZeichen, const QString& AuswahlKennung);
    virtual bool EingabeMemo(const QString& caption, QStringList* lines, QString& text, const QString& Dateiname,
                             bool MitSpeichern, bool MitDrucken, bool MitEMail, const QString& EMailAdresse,
                             PPosition Position, const QString& hinweistext);
    virtual std::int32_t FrageEinfuegen(const QString& Frage);
    virtual bool DoDruckDialog(std::int32_t Nr, std::int32_t linksr, std::int32_t rechtsr, std::int32_t obrand,
                               std::int32_t untrand, bool oquer, const QString& afname, std::int32_t afsize,
                               TColor afcolor, unsigned afstyle);
    virtual QString ZeigeKalkloc();
    // The list print of a browse window over the rows the range iterator gives (dialog "Druckeinstellungen").
    bool DoListeDruck(std::int32_t Nr, TZDVonBis* ZDVonBis);
    void EntferneKalkloc();
    void EntfernePreloads();

    // The kept print dialog controller (nullptr when none is held).
    TToolsDruckDialogCtrl* druckDialogCtrl() const { return ToolsDruckDialogCtrl.get(); }

    // The locator calculator of the reference data, shown modally: true and the taken-over value when the user
    // took one. Registered by the reference data's dialogs; without it nothing is shown.
    static std::function<bool(QString& suebernahme)> kalklocHook;

private:
    std::unique_ptr<TToolsDruckDialogCtrl> ToolsDruckDialogCtrl;
    std::unique_ptr<TToolsListeDruckCtrl> ToolsListeDruckCtrl;
    int m_druckDialogSetupid = 0;
    bool m_kalklocGehalten = false;
};

extern TToolsFkt* oToolsFkt;

// A settings folder with its trailing separator (unchanged when empty or when it has one).
QString ordnerMitTrenner(const QString& d);

// ---- one-line input ---------------------------------------------------------------------------------------------

struct TToolsZeileEingCtrlRec
{
    QString caption_s, lcaption_s, ezeile_s, lUntereingabe_s;
    bool mitschalteremail_b = false;
    std::int32_t maxzeichen_i = 0;
    QString CallFuerEMail_s, auswahlkennung_s;
};

class TToolsZeileEingCtrl;
class ThpWebbrow;

class TToolsZeileEingForm : public ThpForm
{
    Q_OBJECT
public:
    TToolsZeileEingForm(QWidget* aowner, TToolsZeileEingCtrl* ctrl);
    void DatenInForm(const TToolsZeileEingCtrlRec& R);
    void DatenAusForm(TToolsZeileEingCtrlRec& R);

    QLabel* lcaption = nullptr;
    QComboBox* eZeile = nullptr;
    QLabel* lUntereingabe = nullptr;
    ThpPanel* panelbuttons = nullptr;
    ThpBitBtn* btnOK = nullptr;
    ThpBitBtn* btnabbruch = nullptr;
    ThpBitBtn* btnemail = nullptr;
    // A browser panel outside the visible area, in a disabled container, with no bars or buttons; the dialog
    // never loads a page into it.
    QWidget* panelwebbrowparse = nullptr;
    ThpWebbrow* hpWebbrowParse = nullptr;
    bool closeverlangt = false;
    QString email_call;
    TToolsZeileEingCtrl* Ctrl = nullptr;

private:
    QString m_historienDatei;
};

class TToolsZeileEingCtrl
{
public:
    void Init(QWidget* aowner, const QString& caption, const QString& aufforderung, const QString& text,
              const QString& SchalterEMailDatei, std::int32_t maxZeichen, const QString& AuswahlKennung);
    bool Execute();
    void EMailDatei();
    void AddKeyerCh(QChar ch) { keyers += ch; }
    void SendeKeyer() {}

    QWidget* aowner = nullptr;
    QString caption, aufforderung, SchalterEMailDatei, keyers;
    std::int32_t maxzeichen = 0;
    QString auswahlkennung, text;
    bool SendeZeichenKeyer = false;
    std::uint8_t KeyerSchema = 0;

private:
    void RecFuellen(TToolsZeileEingCtrlRec& R);
};

// The history of a line input: the file's lines (Windows-1252, CR LF) and the update after a confirmed entry.
QStringList ladeAuswahl(const QString& datei);
bool speichereAuswahl(const QString& datei, const QStringList& eintraege);
QStringList auswahlMitNeuemWert(const QStringList& eintraege, const QString& wert);

// ---- insert question --------------------------------------------------------------------------------------------

class TToolsFrageEinfuegenForm : public ThpForm
{
    Q_OBJECT
public:
    explicit TToolsFrageEinfuegenForm(QWidget* aowner);
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    ThpBitBtn* BitBtn[7] = {};

    // Closing the window answers 0 and Esc "abbrechen" (7): neither may mean "alle überschreiben".
    void reject() override;
};

class TToolsFrageEinfuegenCtrl
{
public:
    void Init(QWidget* aowner_, const QString& Frage_)
    {
        aowner = aowner_;
        Frage = Frage_;
    }
    std::int32_t Execute();
    QWidget* aowner = nullptr;
    QString Frage;
};
