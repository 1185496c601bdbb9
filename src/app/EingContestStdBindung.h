#pragma once
// The contest configuration dialog without its look: the typed controls, and the one binding between them and the
// configuration controller's two records (fill, check, read back), the accept logic, the field handlers and the
// output menu. The classic look (TEingContestStdForm) and the newer look (TEingContestStdFormPV7) derive from it and
// only create and place the controls; a control that a look does not have stays null, and what the record holds for
// it is kept here and handed back unchanged.
#include "app/EingContStdCtrl.h"
#include "ui/hpForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>

class ThpEdit;
class QHBoxLayout;
class QScrollArea;
class QTimer;

// The entries of the look choice, in the order of its values (classic, newer, newer with the contest windows).
QStringList layoutwahlTexte();

class TEingContestStdBindung : public ThpForm, public IEingContStdForm
{
    Q_OBJECT
public:
    ~TEingContestStdBindung() override;

    // IEingContStdForm
    void DatenInForm(const TEingContStdCtrlRec& r) override;
    void DatenInFormZusatz(const TEingContStdCtrlZusatzRec& rz) override;
    void DatenAusForm(TEingContStdCtrlRec& r) override;
    void DatenAusFormZusatz(TEingContStdCtrlZusatzRec& rz) override;
    int zeigeModal() override { return ShowTransparentModal(); }
    // The controller names a control by its classic component name (a few by the newer one).
    void markiere(const QString& name) override;
    void fokussiere(const QString& name) override;

    // Whether the control the controller calls name carries the error mark.
    bool istMarkiert(const QString& name) const;

    // The accept logic: with mitPruefung the controller's checks (and, when it collects them, its list of missing
    // entries); then the log counts as stored. vonStart closes with 1, an accept that is neither print nor start
    // with 6; the print button and a participation click leave the dialog open.
    void uebernehmen(bool mitPruefung, bool vonDruck, bool vonStart);
    void btnOKClick();
    void btnstartClick();
    // Checks as for print, then prepares and shows the output menu.
    void btnDruckClick();
    void DruckCSVClick();
    void DruckEDIClick();
    // A participation type was chosen.
    void eteilnahmeartClick();
    // The VHF card: the DOK check box names the exchange; the large squares as multipliers.
    void checkdokClick();
    void checklocmultiClick();
    // Leaving the locator or the points per kilometre of a VHF log: stored and shown anew.
    void speichernUndZeigen();
    // Lays out the band rows from the rules record and the current header.
    void BandZeilen();

    uint8_t wie = 0;
    bool BeimEnde = false;
    bool teilnahmeclicksperre = false;
    QString datumvonenter, datumbisenter, zeitvonenter, zeitbisenter;
    TEingContStdCtrl* Ctrl = nullptr;
    bool sperrelfdhinweis = false;
    // The fields of the two records that the look shows nowhere, from DatenInForm to DatenAusForm.
    TEingContStdCtrlRec Rdummy;
    TEingContStdCtrlZusatzRec RZdummy;
    // True while a save-and-refresh runs: the focus stays where it is.
    bool startBtnNichtaktivieren = false;

    // ---- controls; null where the look has none ----
    // Contest and participant
    ThpEdit *eName = nullptr, *eDatumvon = nullptr, *eDatumbis = nullptr, *eZeitvon = nullptr, *eZeitbis = nullptr;
    ThpEdit *eCall_ = nullptr, *eCallSuffix = nullptr, *eDOK = nullptr, *eSWL = nullptr, *ecname = nullptr,
            *eStrasse = nullptr, *ePLZ = nullptr, *eOrt = nullptr, *eLand = nullptr, *eLoc = nullptr, *eEMail = nullptr;
    QLabel *lCallsuffix = nullptr, *leDOK = nullptr;
    QPushButton* btnregeln = nullptr;
    QGroupBox* grouputc = nullptr;
    QRadioButton *rZeitOrt = nullptr, *rZeitUTC = nullptr;
    QPlainTextEdit* MemoImportDatei = nullptr;
    // Participation: the buttons (the look numbers them), the control the controller focuses ("eteilnahmeart")
    // and the one it marks ("groupteilnahmeart").
    QButtonGroup* teilnahmeGruppe = nullptr;
    QWidget *teilnahmeFeld = nullptr, *teilnahmeRahmen = nullptr;
    // Program settings (classic look)
    QGroupBox* groupProgramm = nullptr;
    ThpEdit *eQSLw = nullptr, *eqslr = nullptr, *elfdNummer = nullptr;
    QCheckBox *edatumauto = nullptr, *ezeitauto = nullptr, *eaktrsts = nullptr, *eaktrstr = nullptr,
              *eBandauto = nullptr, *crstsnichtsperren = nullptr, *cdoppelqso = nullptr, *cPrefixmenue = nullptr,
              *cwebabfrageLoc = nullptr, *cwebabfrageName = nullptr, *clfdnummerauto = nullptr;
    // The program's look (classic, newer, newer with the contest windows).
    QComboBox* cLayoutwahl = nullptr;
    // Entry mode (newer look)
    QGroupBox* pqsolive = nullptr;
    QRadioButton *rQSOEigen = nullptr, *rQSOlive = nullptr, *rQSONachtrag = nullptr;
    // Evaluation; the band labels of the multiplier and points columns and their headers only in the classic look
    QLabel *Label10 = nullptr, *Label23 = nullptr, *lMultiBand = nullptr, *lMultiMulti = nullptr, *Label27 = nullptr,
           *Label30 = nullptr;
    std::array<QLabel*, 7> lQSO{}, leQSO{}, lMulti{}, leMulti{}, lPunkte{}, lePunkte{};
    QLabel *lCaptionTotal = nullptr, *lQSOtotal = nullptr, *lMultitotal = nullptr, *lpunktetotal = nullptr,
           *lpunktegesamt = nullptr;
    // Contest-specific questions; the classic look shows them in groups, the newer one in cards
    QGroupBox *GroupFrage = nullptr, *groupZusatz = nullptr, *GroupZusatz2 = nullptr, *groupzusatz3 = nullptr,
              *groupboxdatum = nullptr;
    QLabel *Label4 = nullptr, *Label15 = nullptr, *Label16 = nullptr, *Label12 = nullptr, *Label13 = nullptr,
           *lgroupzusatz3 = nullptr;
    QRadioButton *eHMja = nullptr, *eHMnein = nullptr, *rZusatz21 = nullptr, *rZusatz22 = nullptr, *rZusatz23 = nullptr;
    ThpEdit *eJahre = nullptr, *eLizdatum = nullptr, *egroupzusatz3 = nullptr;
    QPlainTextEdit* memogroupzusatz3 = nullptr;
    QCheckBox *checkboxgroupzusatz3 = nullptr, *checkboxgroupzusatz3_2 = nullptr;
    // The VHF contest's card (newer look)
    ThpEdit* ePunktekm = nullptr;
    QComboBox* eband = nullptr;
    QCheckBox *checkdok = nullptr, *checklocmulti = nullptr;
    QRadioButton *rEinmannUKW = nullptr, *rMehrmannUKW = nullptr;
    QLabel *lgrossfeldcaption = nullptr, *lGrossfeld = nullptr, *lpunkteqso = nullptr, *lODX = nullptr,
           *llaender = nullptr, *lverbindungen = nullptr, *lgesamtentfernungUKW = nullptr, *lgesamtpunkteukw = nullptr;
    ThpEdit *eTRX = nullptr, *ePwr = nullptr, *eAnt = nullptr, *ehoehegrund = nullptr, *ehoehenn = nullptr;
    // Started once the VHF card is filled; the map stays empty, so it only switches itself off.
    QTimer* TimerInitKarte = nullptr;
    // Buttons; the classic look also has a cancel button
    QPushButton *btnDruck = nullptr, *btnHilfe = nullptr, *btnOK = nullptr, *btnstart = nullptr, *btnAbbruch = nullptr;
    // Output menu
    QMenu* druckwagpopup = nullptr;
    QAction *DruckCabrillo = nullptr, *DruckSTF = nullptr, *DruckEDI = nullptr, *N3 = nullptr,
            *ELogGesamtdatei1 = nullptr, *DruckELogDeckblatt = nullptr, *DruckELogListe = nullptr,
            *DruckEBandliste = nullptr, *DruckEMultiliste = nullptr, *N1 = nullptr, *DruckADIF = nullptr,
            *DruckCSV = nullptr, *N2 = nullptr, *DruckPapierDeckblatt = nullptr, *DruckPapierListe = nullptr,
            *DruckPapierBandliste = nullptr, *DruckPapierMultiListe = nullptr;

    // The contents (scrolling when the screen is too small) and the button row below them.
    QScrollArea* Inhalt = nullptr;
    QWidget* Knopfleiste = nullptr;

    // Sizes the window to its contents, as far as the room frei (a screen's free area) allows, and keeps it
    // inside that room; the buttons stay in view in any case.
    void passeAnBildschirm(const QRect& frei);

    // Shows the output menu (tests replace it so that no menu blocks).
    std::function<void(QMenu*, const QPoint&)> zeigeMenue;
    // Today's day number, for the entry-mode rule (tests fix it).
    std::function<int()> heute;

protected:
    // neu: the newer look, whose own rules (a button bar that follows the record, collected errors, a VHF card and
    // the entry mode) this binding follows where they differ from the classic look's.
    TEingContestStdBindung(bool neu, uint8_t wie, bool beimEnde, TEingContStdCtrl* ctrl, QWidget* parent);

    // Wires the controls a look has built to the handlers; the look calls it once at the end of its construction.
    void verbinde();
    // Builds the output menu; the newer look's paper items say that they print.
    void baueDruckmenue();
    // The look choice with its label, as a row for the look to place.
    QHBoxLayout* baueLayoutwahl(QWidget* parent);
    // The groups of two contest-specific questions, filled with their controls: the party question (its text and
    // the two answers) and the station (a memo, two check boxes and a number with its label).
    void fuelleParteifrage(QGroupBox* g);
    void fuelleStation(QGroupBox* g);
    // Puts the contents into the scroll area Inhalt, which the look places.
    QScrollArea* rollbar(QWidget* inhalt);
    // A bar above the contents, when the look has one.
    QWidget* Titelleiste = nullptr;

    // The participation list: the look places the buttons for the texts and checks the one of index (-1 none);
    // a fixed type (enabled false) is shown so that it cannot be changed. The index of the checked type, -1 none.
    virtual void setzeTeilnahme(const QStringList& items, int index, bool enabled) = 0;
    virtual int teilnahmeIndex() const = 0;
    // Shows the groups of the contest-specific questions the record asks for.
    virtual void zeigeZusatzgruppen(const TEingContStdCtrlZusatzRec& rz) = 0;
    // The button bar after its buttons were shown or hidden.
    virtual void ordneKnoepfe() {}

    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    uint8_t typ() const { return Ctrl ? uint8_t(Ctrl->contesttyp.unicode()) : 0; }
    bool ukw() const { return typ() == '0'; }

    const bool neu;
    // Whether the record shown let the operator choose the participation type (a new log or one without a type).
    bool m_teilnahmeWaehlbar = true;

private:
    QWidget* feld(const QString& name) const;
    void datumZeitVerlassen(ThpEdit* e, bool datum, const QString& beimEintritt, uint8_t bit);
};
