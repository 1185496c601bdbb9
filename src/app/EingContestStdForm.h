#pragma once
// The contest configuration dialog in the classic look: a thin window over the configuration controller's
// two records. It shows them, hands the operator's input back, and forwards its buttons, the participation
// choice and the output menu to the controller.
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

class ThpEdit;
class QScrollArea;
class QGridLayout;

// The entries of the look choice, in the order of its values (classic, newer, newer with the contest windows).
QStringList layoutwahlTexte();

class TEingContestStdForm : public ThpForm, public IEingContStdForm
{
    Q_OBJECT
public:
    TEingContestStdForm(uint8_t wie, bool beimEnde, TEingContStdCtrl* ctrl, QWidget* parent = nullptr);
    ~TEingContestStdForm() override;

    // IEingContStdForm
    void DatenInForm(const TEingContStdCtrlRec& r) override;
    void DatenInFormZusatz(const TEingContStdCtrlZusatzRec& rz) override;
    void DatenAusForm(TEingContStdCtrlRec& r) override;
    void DatenAusFormZusatz(TEingContStdCtrlZusatzRec& rz) override;
    int zeigeModal() override { return ShowTransparentModal(); }
    void markiere(const QString& name) override;
    void fokussiere(const QString& name) override;
    int importMemoLeft() const override;
    int importMemoTop() const override;

    // Light red of a marked field, and whether a control carries the mark.
    bool istMarkiert(const QString& name) const;

    // The accept logic; sender nullptr runs it without checks.
    void btnOKClick(QObject* sender);
    void btnDruckClick();
    void eteilnahmeartClick();
    // Lays out the band rows from the rules record and the current header.
    void BandZeilen();

    uint8_t wie = 0;
    bool BeimEnde = false;
    bool teilnahmeclicksperre = false;
    QString datumvonenter, datumbisenter, zeitvonenter, zeitbisenter;
    TEingContStdCtrl* Ctrl = nullptr;
    bool sperrelfdhinweis = false;

    // Controls by their component names.
    QWidget* Panel1 = nullptr;
    QGroupBox *groupallgemein = nullptr, *GroupAuswertung = nullptr, *groupteilnehmer = nullptr, *GroupFrage = nullptr,
              *groupteilnahmeart = nullptr, *groupProgramm = nullptr, *grouputc = nullptr, *groupZusatz = nullptr,
              *GroupZusatz2 = nullptr, *groupzusatz3 = nullptr, *groupboxdatum = nullptr, *eteilnahmeart = nullptr;
    ThpEdit *eName = nullptr, *eDatumvon = nullptr, *eDatumbis = nullptr, *eZeitvon = nullptr, *eZeitbis = nullptr;
    ThpEdit *eCall_ = nullptr, *eCallSuffix = nullptr, *eDOK = nullptr, *eSWL = nullptr, *ecname = nullptr,
            *eStrasse = nullptr, *ePLZ = nullptr, *eOrt = nullptr, *eLand = nullptr, *eLoc = nullptr, *eEMail = nullptr;
    ThpEdit *eQSLw = nullptr, *eqslr = nullptr, *elfdNummer = nullptr, *eJahre = nullptr, *egroupzusatz3 = nullptr,
            *eLizdatum = nullptr;
    QLabel *lCallsuffix = nullptr, *leDOK = nullptr, *Label4 = nullptr, *Label15 = nullptr, *Label16 = nullptr,
           *Label12 = nullptr, *Label13 = nullptr, *lgroupzusatz3 = nullptr;
    QLabel *Label10 = nullptr, *Label23 = nullptr, *lMultiBand = nullptr, *lMultiMulti = nullptr, *Label27 = nullptr,
           *Label30 = nullptr;
    std::array<QLabel*, 7> lQSO{}, leQSO{}, lMulti{}, leMulti{}, lPunkte{}, lePunkte{};
    QLabel *lCaptionTotal = nullptr, *lQSOtotal = nullptr, *lMultitotal = nullptr, *lpunktetotal = nullptr,
           *lpunktegesamt = nullptr;
    QRadioButton *eHMja = nullptr, *eHMnein = nullptr, *rZeitOrt = nullptr, *rZeitUTC = nullptr, *rZusatz21 = nullptr,
                 *rZusatz22 = nullptr, *rZusatz23 = nullptr;
    QCheckBox *edatumauto = nullptr, *ezeitauto = nullptr, *eaktrsts = nullptr, *eaktrstr = nullptr,
              *eBandauto = nullptr, *crstsnichtsperren = nullptr, *cdoppelqso = nullptr, *cPrefixmenue = nullptr,
              *cwebabfrageLoc = nullptr, *cwebabfrageName = nullptr, *clfdnummerauto = nullptr,
              *checkboxgroupzusatz3 = nullptr, *checkboxgroupzusatz3_2 = nullptr;
    QPlainTextEdit *memogroupzusatz3 = nullptr, *MemoImportDatei = nullptr;
    QPushButton *btnAbbruch = nullptr, *btnOK = nullptr, *btnHilfe = nullptr, *btnstart = nullptr, *btnDruck = nullptr,
                *btnregeln = nullptr;
    QButtonGroup* teilnahmeGruppe = nullptr;
    QMenu* druckwagpopup = nullptr;
    QAction *DruckCabrillo = nullptr, *DruckSTF = nullptr, *DruckEDI = nullptr, *ELogGesamtdatei1 = nullptr,
            *DruckELogDeckblatt = nullptr, *DruckELogListe = nullptr, *DruckEBandliste = nullptr,
            *DruckEMultiliste = nullptr, *DruckADIF = nullptr, *DruckCSV = nullptr, *DruckPapierDeckblatt = nullptr,
            *DruckPapierListe = nullptr, *DruckPapierBandliste = nullptr, *DruckPapierMultiListe = nullptr;
    // The contents (scrolling when the screen is too small) and the button row below them.
    QScrollArea* Inhalt = nullptr;
    QWidget* Knopfleiste = nullptr;
    QLabel* lContestOrdner = nullptr;
    // The program's look (classic, newer, newer with the contest windows), among the program settings.
    QComboBox* cLayoutwahl = nullptr;
    // Sizes the window to its contents, as far as the room frei (a screen's free area) allows, and keeps it
    // inside that room; the buttons stay in view in any case.
    void passeAnBildschirm(const QRect& frei);
    // Shows the output menu (tests replace it so that no menu blocks).
    std::function<void(QMenu*, const QPoint&)> zeigeMenue;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void baue();
    ThpEdit* edit(const char* name, int maxLen, bool upper);
    void clearMark(QWidget* w);
    int teilnahmeIndex() const;
    void setzeTeilnahme(const QStringList& items, int index, bool enabled);
    void datumZeitVerlassen(ThpEdit* e, bool datum, const QString& beimEintritt, uint8_t bit);
    uint8_t typ() const { return Ctrl ? uint8_t(Ctrl->contesttyp.unicode()) : 0; }
};
