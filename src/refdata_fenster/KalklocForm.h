#pragma once
// The locator calculator window "Locatorberechnungen": distance and beam between two locators, the
// coordinates of a locator's centre and the locator of typed coordinates, each in one of three notations
// ("grd, min, sec", "grd, min (dec)", "grd (dec)"). The controller fills the data record into the window,
// each button reads the window back, lets the computations run and shows the record again. A locator
// computed from coordinates can be handed back to the caller with the take-over button.
#include "refdata/ToolKalkLocFkt.h"
#include "ui/hpForm.h"

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class ThpBitBtn;
class ThpEdit;
class TToolsKalklocForm;
class TToolsKalklocFormPV7;
class QStackedWidget;

class TToolsKalklocCtrl
{
public:
    TToolsKalklocCtrl();
    // With a host panel the newer card form is made; its page goes into the panel (showform, hideform).
    explicit TToolsKalklocCtrl(QWidget* Aufpanel);
    ~TToolsKalklocCtrl();
    TToolsKalklocCtrl(const TToolsKalklocCtrl&) = delete;
    TToolsKalklocCtrl& operator=(const TToolsKalklocCtrl&) = delete;

    // Runs the window modally; true when it was closed with the take-over button (the locator is then in
    // suebernahme). Unless dialog forms are kept (preloads), the window is freed afterwards.
    bool Execute();
    // Makes the form unless there is one: the card form with a host panel (the take-over calls
    // Fktuebernahme), else the classic form.
    void ErstelleForm(std::function<void()> Fktuebernahme = {});
    void DestroyForm();
    TToolsKalklocForm* form() const;
    TToolsKalklocFormPV7* formPV7() const;
    // The card form's page into the host panel (which takes its size), and back onto the form; hideform
    // answers false when the page was not in use.
    void showform();
    bool hideform();
    // The locator last computed on the card form; empty without one.
    QString GetErgebnis() const;
    QWidget* aufpanel = nullptr;

    TToolsKalklocRechner rechner;
    QString& suebernahme = rechner.suebernahme;
    int setupID = 0;
    bool aktiv = false;
    // Whether the window stays for the next call (the settings' preloads); read at the end of Execute.
    bool formBehalten = false;

private:
    std::unique_ptr<ThpForm> Form;
};

// The controls both forms of the calculator have and their binding to the data record: the two locators with
// distance and beam, the results and edits of the coordinates and the hemispheres. Each form makes and places
// the controls; the binding fills and reads them and checks a coordinate edit when it is left.
class TToolsKalklocBindung
{
public:
    // Distance area.
    ThpEdit *eLoc1 = nullptr, *eLoc2 = nullptr;
    QLabel *lQRB = nullptr, *lBeam = nullptr;
    // Result labels of the coordinates: degrees, minutes, seconds of latitude and longitude, hemispheres.
    QLabel *lKBgrad1 = nullptr, *lKBmin1 = nullptr, *lKBsec1 = nullptr, *lKLgrad1 = nullptr, *lKLmin1 = nullptr,
           *lKLsec1 = nullptr, *lbricht1 = nullptr, *llricht1 = nullptr;
    QLabel *lKBgrad2 = nullptr, *lKBmin2 = nullptr, *lKLgrad2 = nullptr, *lKLmin2 = nullptr, *lbricht2 = nullptr,
           *llricht2 = nullptr;
    QLabel *lKBgrad3 = nullptr, *lKLgrad3 = nullptr, *lbricht3 = nullptr, *llricht3 = nullptr;
    // Coordinate edits.
    ThpEdit *esbgrad1 = nullptr, *esbmin1 = nullptr, *esbsec1 = nullptr, *eslgrad1 = nullptr, *eslmin1 = nullptr,
            *eslsec1 = nullptr;
    ThpEdit *esbgrad2 = nullptr, *esbmin2 = nullptr, *eslgrad2 = nullptr, *eslmin2 = nullptr;
    ThpEdit *esbgrad3 = nullptr, *eslgrad3 = nullptr;
    std::array<QComboBox*, 3> eSBRicht{}, eSLRicht{};

protected:
    explicit TToolsKalklocBindung(TToolsKalklocCtrl* ctrl) : Ctrl(ctrl) {}
    ~TToolsKalklocBindung() = default;
    TToolsKalklocBindung(const TToolsKalklocBindung&) = delete;
    TToolsKalklocBindung& operator=(const TToolsKalklocBindung&) = delete;

    // Shows R in the shared controls and keeps it for the parts no control holds. With leerOhneRichtung a
    // group without a hemisphere chosen shows its edits empty instead of 0.
    void bindungInForm(const TToolsKalklocCtrlRec& R, bool leerOhneRichtung);
    // The record last shown with the values of the shared controls.
    void bindungAusForm(TToolsKalklocCtrlRec& R) const;
    // Leaving a minute, second or degree edit with a value out of range: the notice, and the focus back once
    // the focus change in progress is over (kontext: the form, which owns that step).
    void pruefeBeimVerlassen(ThpEdit* e, QObject* kontext);
    TToolsKalklocRechner& rechner() const;

    TToolsKalklocCtrl* Ctrl;

private:
    TToolsKalklocCtrlRec m_rec;
    bool m_inPruefung = false;
};

class TToolsKalklocForm : public ThpForm, public TToolsKalklocBindung
{
    Q_OBJECT
public:
    explicit TToolsKalklocForm(TToolsKalklocCtrl* ctrl, QWidget* parent = nullptr);

    void DatenInForm(const TToolsKalklocCtrlRec& R);
    void DatenAusForm(TToolsKalklocCtrlRec& R) const;
    // The notation chosen (1..3) and the switch of the visible group pair.
    int notation() const;
    void zeigeNotation();

    void btnEntfernungClick();
    void btnKoordinatenClick(int n);
    void btnSuchenClick(int n);

    ThpBitBtn* btnEntfernung;
    QComboBox* eGradauswahl;
    // Per notation (index 0..2 = notation 1..3): "Suche Koordinaten" and "Suche Locator".
    std::array<QGroupBox*, 3> Koordinaten{}, Suchen{};
    std::array<ThpEdit*, 3> eKLoc{};
    std::array<ThpBitBtn*, 3> btnKoordinaten{}, btnSuchen{};
    std::array<QLabel*, 3> lSLoc{};
    ThpBitBtn *btnEndePv4, *btnuebernahme;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// The newer layout's form: a page of cards. The first card chooses the job by its three links; each job's card
// has a way back and a close button. Its coordinate cards follow the notation chosen in either of its two lists.
class TToolsKalklocFormPV7 : public ThpForm, public TToolsKalklocBindung
{
    Q_OBJECT
public:
    TToolsKalklocFormPV7(TToolsKalklocCtrl* ctrl, std::function<void()> Fktuebernahme, QWidget* parent = nullptr);

    void DatenInForm(const TToolsKalklocCtrlRec& R);
    void DatenAusForm(TToolsKalklocCtrlRec& R) const;
    QString getResult() const;
    // The notation chosen (1..3).
    int notation() const;
    void eGradauswahl1Change(int index);
    void btnEntfernungClick();
    void btnKoordinaten3Click();
    void btnSuchen3Click();
    void btnschliessenClick();
    void btnuebernahmeClick();
    void zeigeKarte(QWidget* karte);

    // Everything the form shows; it moves into a host panel and back.
    QWidget* panelAllgemein = nullptr;
    QStackedWidget* CardPanelAlle = nullptr;
    QWidget *CardWas = nullptr, *CardLocLoc = nullptr, *CardGradLoc = nullptr, *CardLocGrad = nullptr;
    QStackedWidget *CardPanelSuchen = nullptr, *CardPanelKoordinaten = nullptr;
    std::array<QWidget*, 3> CardSuchen{}, CardKoordinaten{};
    // The links of the first card (distance, locator to coordinates, coordinates to locator).
    std::array<QLabel*, 3> links{};
    std::array<QLabel*, 3> imgzurueck{};
    std::array<ThpBitBtn*, 4> btnschliessen{};
    ThpEdit* eKLoc3;
    QLabel* lSLoc3;
    ThpBitBtn *btnEntfernung, *btnKoordinaten3, *btnSuchen3, *btnuebernahme;
    QComboBox *eGradauswahl1, *eGradauswahl2;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void linkHervorheben(QLabel* l, bool an);
    std::function<void()> m_uebernahme;
};
