#pragma once
// The locator calculator window "Locatorberechnungen": distance and beam between two locators, the
// coordinates of a locator's centre and the locator of typed coordinates, each in one of three notations
// ("grd, min, sec", "grd, min (dec)", "grd (dec)"). The controller fills the data record into the window,
// each button reads the window back, lets the computations run and shows the record again. A locator
// computed from coordinates can be handed back to the caller with the take-over button.
#include "refdata/ToolKalkLocFkt.h"
#include "ui/hpForm.h"

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class ThpBitBtn;
class ThpEdit;
class TToolsKalklocForm;

class TToolsKalklocCtrl
{
public:
    TToolsKalklocCtrl();
    ~TToolsKalklocCtrl();
    TToolsKalklocCtrl(const TToolsKalklocCtrl&) = delete;
    TToolsKalklocCtrl& operator=(const TToolsKalklocCtrl&) = delete;

    // Runs the window modally; true when it was closed with the take-over button (the locator is then in
    // suebernahme). Unless dialog forms are kept (preloads), the window is freed afterwards.
    bool Execute();
    void ErstelleForm();
    void DestroyForm();
    TToolsKalklocForm* form() const { return Form.get(); }

    TToolsKalklocRechner rechner;
    QString& suebernahme = rechner.suebernahme;
    int setupID = 0;
    bool aktiv = false;
    // Whether the window stays for the next call (the settings' preloads); read at the end of Execute.
    bool formBehalten = false;

private:
    std::unique_ptr<TToolsKalklocForm> Form;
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
