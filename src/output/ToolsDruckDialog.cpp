/*
 * Runs the print query dialog, in which the user sees the current printer, edits the four page
 * margins in millimetres and picks the print font. The controller's RecFuellen writes the caller's
 * positive presets into the shared print service oPrintSS and builds a record from it. The form
 * shows that record with DatenInForm and reads it back with DatenAusForm, and RecUebernehmen
 * writes the four margins back into oPrintSS. Each "ändern..." button reads the record out of the
 * form, lets the controller run the platform printer or font dialog, then shows the refreshed
 * record, so printer and font go straight into oPrintSS. Execute runs the whole dialog through
 * dialogAusfuehren.
 */
#include "output/ToolsDruckDialog.h"

#include "core/FileFkt.h"
#include "core/ToSetups.h"
#include "output/DialogAblauf.h"
#include "output/PrintSS.h"
#include "ui/Layout.h"
#include "ui/hpBitBtn.h"
#include "ui/hpPanel.h"

#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

TToolsDruckDialogForm::TToolsDruckDialogForm(QWidget* aowner, TToolsDruckDialogCtrl* ctrl) : ThpForm(aowner), Ctrl(ctrl)
{
    setWindowTitle(QStringLiteral("Druckabfrage"));
    BorderStyle = TFormBorderStyle::bsDialog;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The size is fixed, and every child below is placed at absolute pixel coordinates inside it,
    // so changing the size means moving the children by hand.
    setFixedSize(400, 330);

    auto* titel = Create<ThpPanel>(this);
    titel->setBevelOuter(TPanelBevel::bvNone);
    titel->setGeometry(0, 0, 400, 30);
    auto* ltitel = Create<QLabel>(titel);
    ltitel->setText(QStringLiteral("Druckeinstellungen"));
    QFont fett = ltitel->font();
    fett.setBold(true);
    fett.setPointSize(fett.pointSize() + 2);
    ltitel->setFont(fett);
    ltitel->setGeometry(12, 5, 376, 20);

    auto* gDrucker = Create<QGroupBox>(this);
    gDrucker->setTitle(QStringLiteral("Drucker und Druckoptionen"));
    gDrucker->setGeometry(10, 36, 380, 56);
    ldrucker = Create<QLabel>(gDrucker);
    ldrucker->setGeometry(12, 24, 250, 20);
    SAPBtn1 = Create<ThpBitBtn>(gDrucker);
    SAPBtn1->setCaption(QStringLiteral("ändern..."));
    SAPBtn1->setGeometry(280, 20, 88, 26);

    auto* gRaender = Create<QGroupBox>(this);
    gRaender->setTitle(QStringLiteral("Seitenränder (mm)"));
    gRaender->setGeometry(10, 98, 380, 88);
    // Builds one margin row: a 50 px label, a 60 px horizontal line and an edit box. For "rechts"
    // at x=200 the line spans 250–310 and the edit box 315–360, which stays inside the 380 px wide
    // group box.
    auto rand = [&](QLabel*& l, QLineEdit*& e, const QString& text, int x, int y) {
        l = Create<QLabel>(gRaender);
        l->setText(text);
        l->setGeometry(x, y, 50, 22);
        auto* linie = Create<QFrame>(gRaender);
        linie->setFrameShape(QFrame::HLine);
        linie->setGeometry(x + 50, y + 10, 60, 2);
        e = Create<QLineEdit>(gRaender);
        // The validator and the length limit allow 0–999, but they still allow empty text, which
        // DatenAusForm reads as 0.
        e->setValidator(new QIntValidator(0, 999, e));
        e->setMaxLength(3);
        e->setGeometry(x + 115, y, 45, 22);
    };
    rand(llinks, elinks, QStringLiteral("links"), 12, 24);
    rand(lrechts, erechts, QStringLiteral("rechts"), 200, 24);
    rand(loben, eoben, QStringLiteral("oben"), 12, 54);
    rand(lunten, eunten, QStringLiteral("unten"), 200, 54);

    auto* gSchrift = Create<QGroupBox>(this);
    gSchrift->setTitle(QStringLiteral("Schrift"));
    gSchrift->setGeometry(10, 192, 380, 56);
    lschrift = Create<QLabel>(gSchrift);
    lschrift->setGeometry(12, 24, 250, 20);
    btnschrift = Create<ThpBitBtn>(gSchrift);
    btnschrift->setCaption(QStringLiteral("ändern..."));
    btnschrift->setGeometry(280, 20, 88, 26);

    panelbuttonspv4 = Create<ThpPanel>(this);
    panelbuttonspv4->setBevelOuter(TPanelBevel::bvNone);
    panelbuttonspv4->setGeometry(0, 262, 400, 68);
    btnabbruchpv4 = Create<ThpBitBtn>(panelbuttonspv4);
    btnabbruchpv4->sethpKind(bkCancel);
    btnabbruchpv4->setGeometry(190, 16, 95, 36);
    btnEndepv4 = Create<ThpBitBtn>(panelbuttonspv4);
    btnEndepv4->sethpKind(bkDruck);
    // Only the print button closes the dialog with mrOk; the cancel button gets its behaviour from
    // its bkCancel kind.
    btnEndepv4->setModalResult(vcl::mrOk);
    btnEndepv4->setDefault(true);
    btnEndepv4->setGeometry(293, 16, 95, 36);

    connect(SAPBtn1, &vcl::TVclButton::OnClick, this, [this] { SAPBtn1Click(); });
    connect(btnschrift, &vcl::TVclButton::OnClick, this, [this] { btnschriftClick(); });
    setTabOrder(elinks, erechts);
    setTabOrder(erechts, eoben);
    setTabOrder(eoben, eunten);
    // The layout service is optional; without it the form keeps the geometry set here.
    if (oLayout) oLayout->FormLayout(this, true);
}

void TToolsDruckDialogForm::DatenInForm(const TToolsDruckDialogCtrlRec& R)
{
    // The value is written even when the field is disabled, so a disabled margin still shows the
    // rounded value that oPrintSS holds.
    const auto zeige = [](QLabel* l, QLineEdit* e, bool en, int wert) {
        l->setEnabled(en);
        e->setEnabled(en);
        e->setText(QString::number(wert));
    };
    zeige(llinks, elinks, R.elinks_en, R.elinks_i);
    zeige(lrechts, erechts, R.erechts_en, R.erechts_i);
    zeige(loben, eoben, R.eoben_en, R.eoben_i);
    zeige(lunten, eunten, R.eunten_en, R.eunten_i);
    lschrift->setEnabled(R.schrift_en);
    btnschrift->setEnabled(R.schrift_en);
    ldrucker->setText(R.ldrucker_s);
    lschrift->setText(R.lschrift_s);
}

// Enable flags and label texts are read back as well, so a record can make a full round trip
// through a controller callback without losing any field state.
void TToolsDruckDialogForm::DatenAusForm(TToolsDruckDialogCtrlRec& R)
{
    // Text that is no number gives 0.
    R.elinks_i = elinks->text().toInt();
    R.erechts_i = erechts->text().toInt();
    R.eoben_i = eoben->text().toInt();
    R.eunten_i = eunten->text().toInt();
    R.elinks_en = elinks->isEnabled();
    R.erechts_en = erechts->isEnabled();
    R.eoben_en = eoben->isEnabled();
    R.eunten_en = eunten->isEnabled();
    R.schrift_en = lschrift->isEnabled();
    R.ldrucker_s = ldrucker->text();
    R.lschrift_s = lschrift->text();
}

void TToolsDruckDialogForm::SAPBtn1Click()
{
    // The guard lives until the method returns, so it covers the nested dialog and the refresh
    // after it.
    ThpKnopfSperre sperre(panelbuttonspv4, nullptr);
    TToolsDruckDialogCtrlRec R;
    // Reading the form first is needed because DatenInForm rewrites every field. A fresh record
    // has zero margins and false enables, so showing it would disable the fields and drop the
    // margins the user already typed.
    DatenAusForm(R);
    Ctrl->DruckerDialog(R);
    DatenInForm(R);
}

void TToolsDruckDialogForm::btnschriftClick()
{
    ThpKnopfSperre sperre(panelbuttonspv4, nullptr);
    TToolsDruckDialogCtrlRec R;
    DatenAusForm(R);
    Ctrl->SchriftDialog(R);
    DatenInForm(R);
}

// ---- controller -------------------------------------------------------------------------------------------------

TToolsDruckDialogCtrl::TToolsDruckDialogCtrl(std::int32_t Nr_, std::int32_t linksr_, std::int32_t rechtsr_,
                                             std::int32_t obrand_, std::int32_t untrand_, bool oquer_,
                                             const QString& afname_, std::int32_t afsize_, TColor afcolor_,
                                             unsigned afstyle_)
{
    // The presets are stored by InitMitDaten, so the facade can reload a kept controller with new
    // presets without building a new one.
    InitMitDaten(Nr_, linksr_, rechtsr_, obrand_, untrand_, oquer_, afname_, afsize_, afcolor_, afstyle_);
}

TToolsDruckDialogCtrl::~TToolsDruckDialogCtrl() = default;

void TToolsDruckDialogCtrl::InitMitDaten(std::int32_t Nr_, std::int32_t linksr_, std::int32_t rechtsr_,
                                         std::int32_t obrand_, std::int32_t untrand_, bool oquer_,
                                         const QString& afname_, std::int32_t afsize_, TColor afcolor_,
                                         unsigned afstyle_)
{
    Nr = Nr_;
    linksr = linksr_;
    rechtsr = rechtsr_;
    obrand = obrand_;
    untrand = untrand_;
    oquer = oquer_;
    afname = afname_;
    afsize = afsize_;
    afcolor = afcolor_;
    afstyle = afstyle_;
}

QString TToolsDruckDialogCtrl::schriftZeile(const QString& name, int size, unsigned style)
{
    // Only the bold and italic flags appear in the text. For example, "Arial", 10 and bold plus
    // italic give "Arial  10pt fett kursiv".
    QString s = name + QStringLiteral("  ") + QString::number(size) + QStringLiteral("pt");
    if (style & unsigned(TFontStyle::fsBold)) s += QStringLiteral(" fett");
    if (style & unsigned(TFontStyle::fsItalic)) s += QStringLiteral(" kursiv");
    return s;
}

void TToolsDruckDialogCtrl::RecFuellen(TToolsDruckDialogCtrlRec& R)
{
    // Resetting the record leaves every enable flag false, so a field becomes editable only when
    // its preset below is positive.
    R = TToolsDruckDialogCtrlRec();
    TPrintSS& ps = *oPrintSS;
    // A preset of zero or less leaves oPrintSS's stored margin unchanged and keeps the field
    // disabled. For example, linksr=0 shows the stored left margin without letting the user edit
    // it.
    if (linksr > 0) {
        ps.DruckLRandmm = linksr;
        R.elinks_en = true;
    }
    if (rechtsr > 0) {
        ps.DruckRRandmm = rechtsr;
        R.erechts_en = true;
    }
    if (obrand > 0) {
        ps.DruckORandmm = obrand;
        R.eoben_en = true;
    }
    if (untrand > 0) {
        ps.DruckURandmm = untrand;
        R.eunten_en = true;
    }
    // An empty font name or a colour of 0 keeps the print service's value. Only a positive size
    // enables the font button, while afstyle always overwrites the stored style.
    if (!afname.isEmpty()) ps.DruckFName = afname;
    if (afsize > 0) {
        ps.DruckFSize = afsize;
        R.schrift_en = true;
    }
    if (afcolor != 0) ps.DruckFColor = afcolor;
    ps.DruckFStyle = afstyle;
    R.ldrucker_s = ps.getAktPrinterName();
    // Under the default rounding mode, nearbyint rounds to the nearest value with ties to even:
    // 12.5 gives 12 and 12.6 gives 13.
    R.elinks_i = int(std::nearbyint(ps.DruckLRandmm));
    R.erechts_i = int(std::nearbyint(ps.DruckRRandmm));
    R.eoben_i = int(std::nearbyint(ps.DruckORandmm));
    R.eunten_i = int(std::nearbyint(ps.DruckURandmm));
    R.lschrift_s = schriftZeile(ps.DruckFName, ps.DruckFSize, ps.DruckFStyle);
}

// Only the margins are copied, because printer and font already reached oPrintSS in the button
// handlers. The enable flags are ignored, so a disabled field writes back the value it showed.
void TToolsDruckDialogCtrl::RecUebernehmen(const TToolsDruckDialogCtrlRec& R)
{
    oPrintSS->DruckLRandmm = R.elinks_i;
    oPrintSS->DruckRRandmm = R.erechts_i;
    oPrintSS->DruckORandmm = R.eoben_i;
    oPrintSS->DruckURandmm = R.eunten_i;
}

bool TToolsDruckDialogCtrl::Execute()
{
    // The working folder is set back to where it stood before the dialog.
    const QString ordner = oFileBaseSS ? oFileBaseSS->GetDir() : QString();
    const bool ok = dialogAusfuehren<TToolsDruckDialogCtrlRec>(*this, Form);
    // The folder is restored only when one was read before the dialog ran.
    if (oFileBaseSS && !ordner.isEmpty()) oFileBaseSS->ChDir(ordner, false);
    return ok;
}

bool TToolsDruckDialogCtrl::DruckerDialog(TToolsDruckDialogCtrlRec& R)
{
    // When the user cancels, the record keeps its old printer name. SAPBtn1Click ignores the
    // result and shows the record again either way.
    if (!oPrintSS->DoPrintDialog()) return false;
    R.ldrucker_s = oPrintSS->getAktPrinterName();
    return true;
}

bool TToolsDruckDialogCtrl::SchriftDialog(TToolsDruckDialogCtrlRec& R)
{
    TPrintSS& ps = *oPrintSS;
    QString name = ps.DruckFName;
    int size = ps.DruckFSize;
    TFontStyles style = ps.DruckFStyle;
    TColor farbe = ps.DruckFColor;
    // Without a layout service the font dialog is not shown and ok is false. Working on local
    // copies means a cancelled dialog leaves oPrintSS unchanged.
    const bool ok = oLayout && oLayout->SchriftDialog(name, size, style, farbe, Form.get(), true);
    if (ok) {
        ps.DruckFName = name;
        ps.DruckFSize = size;
        ps.DruckFStyle = style;
        ps.DruckFColor = farbe;
    }
    // The font line is rebuilt even on cancel, always from oPrintSS's current values.
    R.lschrift_s = schriftZeile(ps.DruckFName, ps.DruckFSize, ps.DruckFStyle);
    return ok;
}
