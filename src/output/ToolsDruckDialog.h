#pragma once
// The print dialog "Druckabfrage": current printer with a button to the platform print dialog, the four page
// margins in whole millimetres and the print font. Its values go into the print service oPrintSS only.
#include "platform/VclTypes.h"
#include "ui/hpForm.h"

#include <QString>
#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class ThpBitBtn;
class ThpPanel;

struct TToolsDruckDialogCtrlRec
{
    std::int32_t elinks_i = 0, eoben_i = 0, eunten_i = 0, erechts_i = 0;
    bool elinks_en = false, eoben_en = false, eunten_en = false, erechts_en = false;
    bool schrift_en = false;
    QString ldrucker_s, lschrift_s;
};

class TToolsDruckDialogCtrl;

class TToolsDruckDialogForm : public ThpForm
{
    Q_OBJECT
public:
    TToolsDruckDialogForm(QWidget* aowner, TToolsDruckDialogCtrl* ctrl);
    void DatenInForm(const TToolsDruckDialogCtrlRec& R);
    void DatenAusForm(TToolsDruckDialogCtrlRec& R);
    void SAPBtn1Click();
    void btnschriftClick();

    QLabel* ldrucker = nullptr;
    ThpBitBtn* SAPBtn1 = nullptr;
    QLabel *llinks = nullptr, *lrechts = nullptr, *loben = nullptr, *lunten = nullptr;
    QLineEdit *elinks = nullptr, *erechts = nullptr, *eoben = nullptr, *eunten = nullptr;
    QLabel* lschrift = nullptr;
    ThpBitBtn* btnschrift = nullptr;
    ThpPanel* panelbuttonspv4 = nullptr;
    ThpBitBtn* btnabbruchpv4 = nullptr;
    ThpBitBtn* btnEndepv4 = nullptr;
    TToolsDruckDialogCtrl* Ctrl = nullptr;
};

class TToolsDruckDialogCtrl
{
public:
    TToolsDruckDialogCtrl(std::int32_t Nr, std::int32_t linksr, std::int32_t rechtsr, std::int32_t obrand,
                          std::int32_t untrand, bool oquer, const QString& afname, std::int32_t afsize, TColor afcolor,
                          unsigned afstyle);
    ~TToolsDruckDialogCtrl();
    void InitMitDaten(std::int32_t Nr, std::int32_t linksr, std::int32_t rechtsr, std::int32_t obrand,
                      std::int32_t untrand, bool oquer, const QString& afname, std::int32_t afsize, TColor afcolor,
                      unsigned afstyle);
    bool Execute();
    bool DruckerDialog(TToolsDruckDialogCtrlRec& R);
    bool SchriftDialog(TToolsDruckDialogCtrlRec& R);
    // Fills the print service and the record from the presets (done before the dialog is shown).
    void RecFuellen(TToolsDruckDialogCtrlRec& R);
    void RecUebernehmen(const TToolsDruckDialogCtrlRec& R);
    // "Arial  10pt fett": name, two blanks, size, "pt", then " fett" and " kursiv" by the style.
    static QString schriftZeile(const QString& name, int size, unsigned style);

    std::int32_t Nr = 0, linksr = 0, rechtsr = 0, obrand = 0, untrand = 0;
    bool oquer = false;
    QString afname;
    std::int32_t afsize = 0;
    TColor afcolor = 0;
    unsigned afstyle = 0;
    std::unique_ptr<TToolsDruckDialogForm> Form;
    int setupid = 0;
};
