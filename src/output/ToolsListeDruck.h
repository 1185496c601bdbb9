#pragma once
// The list print: the rows of a browse window in its detail view printed as a table, one printed column per
// grid column with the widths of the screen, optional vertical lines, and a page head with title, own call,
// range and page number. The dialog "Druckeinstellungen" takes the range (from-to text, number or date, or
// all shown or marked rows) and the lines; the range iterator supplies the rows, oPrintSS prints.
#include "output/ZDVonBis.h"
#include "ui/hpForm.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class ThpBitBtn;
class ThpPanel;

enum enumListendruckFortschritt : uint8_t {
    eListendruckFInit,
    eListendruckFProgress1, // a row was skipped
    eListendruckFProgress2, // a row is about to be printed
    eListendruckFEnd
};
// Progress of a list print; setting abbruchangefordert stops the run.
using PFortschrittListendruck =
    std::function<void(enumListendruckFortschritt mode, const QString& zeile, bool& abbruchangefordert)>;

struct TToolsListeDruckCtrlRec
{
    QString lDruckBereich_s;
    bool eVon_v = false, eBis_v = false, dVon_v = false, dBis_v = false, lVon_v = false, lBis_v = false;
    QString eVon_s, eBis_s, dVon_s, dBis_s;
    bool lalle_v = false;
    QString lalle_s;
    bool eSenkrecht_b = false;
};

// The print run.
class TToolsListeDruckFkt
{
public:
    static constexpr int MaxSpalten = 52;
    // Prints the rows the iterator gives; false only when the window is not in its detail view.
    bool DruckeListe(TZDVonBis& ZDVonBis, const PFortschrittListendruck& OnFortschritt, bool Liniensenkrecht);
    // The printed width of every grid column (slots 1 to 52, printer pixels) of the last run.
    std::array<int, MaxSpalten + 1> spalten{};
};

extern TToolsListeDruckFkt* oToolsListeDruckFkt;
void createToolsListeDruck();
void destroyToolsListeDruck();

class TToolsListeDruckCtrl;

class TToolsListeDruckForm : public ThpForm
{
    Q_OBJECT
public:
    TToolsListeDruckForm(QWidget* aowner, TToolsListeDruckCtrl* ctrl);
    void DatenInForm(const TToolsListeDruckCtrlRec& R);
    void DatenAusForm(TToolsListeDruckCtrlRec& R);
    void btnendepv3Click();
    void btnabbruchpv3Click();
    void ZeigeFortschritt(enumListendruckFortschritt mode, const QString& zeile, bool& abbruchangefordert);

    QLabel* ldruckbereich = nullptr;
    QLabel *lvon = nullptr, *lbis = nullptr;
    QLineEdit *eVon = nullptr, *eBis = nullptr, *dvon = nullptr, *dbis = nullptr;
    QLabel* lalle = nullptr;
    QLabel* lmeldung = nullptr;
    QCheckBox* eSenkrecht = nullptr;
    ThpBitBtn* btnEinstellungen = nullptr;
    ThpPanel* panelbuttonspv4 = nullptr;
    ThpBitBtn* btnabbruchpv4 = nullptr;
    ThpBitBtn* btnendepv4 = nullptr;
    bool druckabbruchangefordert = false;
    TToolsListeDruckCtrl* Ctrl = nullptr;
};

class TToolsListeDruckCtrl
{
public:
    TToolsListeDruckCtrl(int Nr, TZDVonBis* ZDVonBis);
    ~TToolsListeDruckCtrl();
    void InitMitDaten(int Nr, TZDVonBis* ZDVonBis);
    // Runs the dialog; true when it closed with OK after a print run.
    bool Execute();
    bool DruckeListe(const TToolsListeDruckCtrlRec& R, const PFortschrittListendruck& OnFortschritt);
    // The print dialog for printer, margins and font.
    void DruckDialog();
    void RecFuellen(TToolsListeDruckCtrlRec& R);
    // Takes the bounds over into the iterator. Throws std::invalid_argument for a number bound that is no
    // integer.
    void RecUebernehmen(const TToolsListeDruckCtrlRec& R);

    int Nr = 0;
    TZDVonBis* ZDVonBis = nullptr;
    std::unique_ptr<TToolsListeDruckForm> Form;
    bool InDruck = false;
    int setupID = 0;
};
