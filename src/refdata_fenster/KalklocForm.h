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

class TToolsKalklocForm : public ThpForm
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

    // Distance area.
    ThpEdit *eLoc1, *eLoc2;
    QLabel *lQRB, *lBeam;
    ThpBitBtn* btnEntfernung;
    QComboBox* eGradauswahl;
    // Per notation (index 0..2 = notation 1..3): "Suche Koordinaten" and "Suche Locator".
    std::array<QGroupBox*, 3> Koordinaten{}, Suchen{};
    std::array<ThpEdit*, 3> eKLoc{};
    std::array<ThpBitBtn*, 3> btnKoordinaten{}, btnSuchen{};
    // Result labels of the coordinates: degrees, minutes, seconds of latitude and longitude, hemispheres.
    QLabel *lKBgrad1, *lKBmin1, *lKBsec1, *lKLgrad1, *lKLmin1, *lKLsec1, *lbricht1, *llricht1;
    QLabel *lKBgrad2, *lKBmin2, *lKLgrad2, *lKLmin2, *lbricht2, *llricht2;
    QLabel *lKBgrad3, *lKLgrad3, *lbricht3, *llricht3;
    // Coordinate edits.
    ThpEdit *esbgrad1, *esbmin1, *esbsec1, *eslgrad1, *eslmin1, *eslsec1;
    ThpEdit *esbgrad2, *esbmin2, *eslgrad2, *eslmin2;
    ThpEdit *esbgrad3, *eslgrad3;
    std::array<QComboBox*, 3> eSBRicht{}, eSLRicht{};
    std::array<QLabel*, 3> lSLoc{};
    ThpBitBtn *btnEndePv4, *btnuebernahme;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Leaving a minute, second or degree edit with a value out of range: the notice, and the focus back.
    void pruefeBeimVerlassen(ThpEdit* e);
    TToolsKalklocRechner& rechner() const;
    TToolsKalklocCtrl* Ctrl;
    mutable TToolsKalklocCtrlRec m_rec;
    bool m_inPruefung = false;
};

// The newer layout's form: a page of cards. The first card chooses the job by its three links; each job's card
// has a way back and a close button. Its coordinate cards follow the notation chosen in either of its two lists.
class TToolsKalklocFormPV7 : public ThpForm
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
    ThpEdit *eLoc1, *eLoc2, *eKLoc3;
    QLabel *lQRB, *lBeam, *lSLoc3;
    ThpBitBtn *btnEntfernung, *btnKoordinaten3, *btnSuchen3, *btnuebernahme;
    QComboBox *eGradauswahl1, *eGradauswahl2;
    QLabel *lKBgrad1, *lKBmin1, *lKBsec1, *lKLgrad1, *lKLmin1, *lKLsec1, *lbricht1, *llricht1;
    QLabel *lKBgrad2, *lKBmin2, *lKLgrad2, *lKLmin2, *lbricht2, *llricht2;
    QLabel *lKBgrad3, *lKLgrad3, *lbricht3, *llricht3;
    ThpEdit *esbgrad1, *esbmin1, *esbsec1, *eslgrad1, *eslmin1, *eslsec1;
    ThpEdit *esbgrad2, *esbmin2, *eslgrad2, *eslmin2;
    ThpEdit *esbgrad3, *eslgrad3;
    std::array<QComboBox*, 3> eSBRicht{}, eSLRicht{};

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void linkHervorheben(QLabel* l, bool an);
    void pruefeBeimVerlassen(ThpEdit* e);
    TToolsKalklocRechner& rechner() const;
    TToolsKalklocCtrl* Ctrl;
    std::function<void()> m_uebernahme;
    mutable TToolsKalklocCtrlRec m_rec;
    bool m_inPruefung = false;
};
