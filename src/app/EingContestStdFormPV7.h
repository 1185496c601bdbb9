#pragma once
// The contest configuration dialog in the newer look: the same two records and the same controller as the
// classic dialog, laid out in cards. Options the classic dialog shows but this one does not are held in the
// form and handed back unchanged; the participation type is a list of radio buttons, the entry mode is chosen
// here, and the general VHF contest gets a card of its own. Leaving the locator or the points per kilometre
// stores the dialog at once, so that the evaluation follows.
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
#include <QStackedWidget>
#include <QTimer>
#include <array>
#include <functional>

class ThpEdit;
class QScrollArea;

class TEingContestStdFormPV7 : public ThpForm, public IEingContStdForm
{
    Q_OBJECT
public:
    TEingContestStdFormPV7(uint8_t wie, bool beimEnde, TEingContStdCtrl* ctrl, QWidget* parent = nullptr);
    ~TEingContestStdFormPV7() override;

    // IEingContStdForm
    void DatenInForm(const TEingContStdCtrlRec& r) override;
    void DatenInFormZusatz(const TEingContStdCtrlZusatzRec& rz) override;
    void DatenAusForm(TEingContStdCtrlRec& r) override;
    void DatenAusFormZusatz(TEingContStdCtrlZusatzRec& rz) override;
    int zeigeModal() override { return ShowTransparentModal(); }
    void markiere(const QString& name) override;
    void fokussiere(const QString& name) override;

    bool istMarkiert(const QString& name) const;

    // The accept logic: with mitPruefung the controller's checks and its list of missing entries; vonStart
    // closes with 1, an accept that is neither print nor start with 6.
    void uebernehmen(bool mitPruefung, bool vonDruck, bool vonStart);
    void btnOKClick();
    void btnstartClick();
    void btnDruckClick();
    void DruckCSVClick();
    void DruckEDIClick();
    void eteilnahmeartClick(QAbstractButton* sender);
    void checkdokClick();
    void checklocmultiClick();
    // Leaving the locator or the points per kilometre: stored and shown anew.
    void speichernUndZeigen();
    void BandZeilen();
    // The tag of the checked participation button; 0 when none is checked.
    int teilnahmeTag() const;

    uint8_t wie = 0;
    bool BeimEnde = false;
    bool teilnahmeclicksperre = false;
    QString datumvonenter, datumbisenter, zeitvonenter, zeitbisenter;
    TEingContStdCtrl* Ctrl = nullptr;
    bool sperrelfdhinweis = false;
    // The fields this layout does not show, from DatenInForm to DatenAusForm.
    TEingContStdCtrlRec Rdummy;
    TEingContStdCtrlZusatzRec RZdummy;
    bool startBtnNichtaktivieren = false;

    // Title
    QWidget* panelCaptions = nullptr;
    QLabel* lCaption1 = nullptr;
    // General
    QWidget* panelAllgemein = nullptr;
    QLabel *panelCaption2 = nullptr, *hpPanel1 = nullptr;
    ThpEdit *eName = nullptr, *edatumvon = nullptr, *eDatumBis = nullptr, *eZeitvon = nullptr, *eZeitbis = nullptr;
    ThpEdit *eCall_ = nullptr, *eCallSuffix = nullptr, *eDOK = nullptr, *eSWL = nullptr, *ecname = nullptr,
            *eStrasse = nullptr, *ePLZ = nullptr, *eOrt = nullptr, *eLand = nullptr, *eLoc = nullptr, *eEMail = nullptr;
    QLabel *lCallsuffix = nullptr, *leDOK = nullptr;
    QPushButton* btnregeln = nullptr;
    QGroupBox* grouputc = nullptr;
    QRadioButton *rZeitOrt = nullptr, *rZeitUTC = nullptr;
    QPlainTextEdit* MemoImportDatei = nullptr;
    // Entry mode
    QGroupBox* pqsolive = nullptr;
    QRadioButton *rQSOEigen = nullptr, *rQSOlive = nullptr, *rQSONachtrag = nullptr;
    // The program's look, among the options of this dialog.
    QComboBox* cLayoutwahl = nullptr;
    // Participation
    QStackedWidget* CardPanelTeilnahmeart = nullptr;
    QWidget *CardTeilnahmeartStd = nullptr, *CardTeilnahmeartUKW = nullptr;
    QLabel *hpPanel7 = nullptr, *hpPanel3 = nullptr;
    QScrollArea* ScrollBoxTeilnahmeart = nullptr;
    std::array<QRadioButton*, 20> RadioButton{};
    QButtonGroup* teilnahmeGruppe = nullptr;
    ThpEdit* ePunktekm = nullptr;
    QComboBox* eband = nullptr;
    QCheckBox *checkdok = nullptr, *checklocmulti = nullptr;
    QRadioButton *rEinmannUKW = nullptr, *rMehrmannUKW = nullptr;
    // Extra questions
    QWidget* PanelUnten = nullptr;
    QWidget* PanelZusatz = nullptr;
    QLabel* hpPanel5 = nullptr;
    QStackedWidget* CardPanelZusatz = nullptr;
    QWidget *CardZusatzStdDatum = nullptr, *CardZusatzStdFrage = nullptr, *CardZusatzStd1 = nullptr,
            *CardZusatzStd2 = nullptr, *CardZusatzStd3 = nullptr, *CardZusatzUKW = nullptr, *CardZusatzLeer = nullptr;
    ThpEdit* eLizdatum = nullptr;
    QGroupBox* GroupFrage_ = nullptr;
    QLabel *Label4 = nullptr, *Label15 = nullptr, *Label16 = nullptr, *Label27 = nullptr, *Label12 = nullptr;
    QRadioButton *eHMja = nullptr, *eHMnein = nullptr, *rZusatz21 = nullptr, *rZusatz22 = nullptr, *rZusatz23 = nullptr;
    ThpEdit* eJahre = nullptr;
    QGroupBox* groupStation = nullptr;
    QLabel* lgroupzusatz3 = nullptr;
    QPlainTextEdit* memogroupzusatz3 = nullptr;
    QCheckBox *checkboxgroupzusatz3 = nullptr, *checkboxgroupzusatz3_2 = nullptr;
    ThpEdit* egroupzusatz3 = nullptr;
    ThpEdit *eTRX = nullptr, *ePwr = nullptr, *eAnt = nullptr, *ehoehegrund = nullptr, *ehoehenn = nullptr;
    // Evaluation
    QStackedWidget* CardPanelAuswertung = nullptr;
    QWidget *CardAuswertungStd = nullptr, *CardAuswertungUKW = nullptr;
    QWidget* GridPanelBandauswertung = nullptr;
    QLabel *Label10 = nullptr, *Label23 = nullptr, *lMultiMulti = nullptr, *Label30 = nullptr;
    std::array<QLabel*, 7> lQSO{}, leQSO{}, leMulti{}, lePunkte{};
    QWidget* PanelGesamtauswertung = nullptr;
    QLabel *hpPanel2 = nullptr, *lCaptionTotal = nullptr, *lQSOtotal = nullptr, *lMultitotal = nullptr,
           *lpunktetotal = nullptr, *Label13_ = nullptr, *lpunktegesamt = nullptr;
    QWidget* panelImage = nullptr;
    QLabel *ImageAuswertung_ = nullptr, *VirtualImageAuswertung = nullptr;
    QWidget* panelKarteUKW = nullptr;
    QLabel *hpPanel6 = nullptr, *lgrossfeldcaption = nullptr, *lGrossfeld = nullptr, *lpunkteqso = nullptr,
           *lODX = nullptr, *llaender = nullptr, *lverbindungen = nullptr, *lgesamtentfernungUKW = nullptr,
           *lgesamtpunkteukw = nullptr;
    // Buttons
    QWidget* panelbuttonspv4 = nullptr;
    QPushButton *btnDruck = nullptr, *btnHilfe = nullptr, *btnOK = nullptr, *btnstart = nullptr;
    QTimer* TimerInitKarte = nullptr;
    // Output menu
    QMenu* druckwagpopup = nullptr;
    QAction *DruckCabrillo = nullptr, *DruckSTF = nullptr, *DruckEDI = nullptr, *N3 = nullptr,
            *ELogGesamtdatei1 = nullptr, *DruckELogDeckblatt = nullptr, *DruckELogListe = nullptr,
            *DruckEBandliste = nullptr, *DruckEMultiliste = nullptr, *N1 = nullptr, *DruckADIF = nullptr,
            *DruckCSV = nullptr, *N2 = nullptr, *DruckPapierDeckblatt = nullptr, *DruckPapierListe = nullptr,
            *DruckPapierBandliste = nullptr, *DruckPapierMultiListe = nullptr;
    QScrollArea* Inhalt = nullptr;

    // Sizes the window to its contents as far as the room frei allows, the buttons always in view.
    void passeAnBildschirm(const QRect& frei);
    // Shows the output menu (tests replace it so that no menu blocks).
    std::function<void(QMenu*, const QPoint&)> zeigeMenue;
    // Today's day number, for the entry-mode rule (tests fix it).
    std::function<int()> heute;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void baue();
    ThpEdit* edit(QWidget* parent, const char* name, int maxLen, bool upper);
    void clearMark(QWidget* w);
    void setzeTeilnahme(const QStringList& items, int index, bool enabled);
    void datumZeitVerlassen(ThpEdit* e, bool datum, const QString& beimEintritt, uint8_t bit);
    void zentriereKnoepfe();
    uint8_t typ() const { return Ctrl ? uint8_t(Ctrl->contesttyp.unicode()) : 0; }
    bool ukw() const { return typ() == '0'; }
};
