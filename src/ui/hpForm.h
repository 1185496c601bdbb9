#pragma once
// The base form of every window: scaling state, font factors, the design-unit conversions through the form's
// scaling form, and the one modal display operation.
#include "platform/VclForm.h"
#include "ui/Winskal.h"

#include <QImage>
#include <memory>

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

class ThpForm : public vcl::TVclForm
{
    Q_OBJECT
public:
    explicit ThpForm(QWidget* parent = nullptr);
    ~ThpForm() override;

    // Properties of the form itself.
    bool Scaled = true;
    bool AutoSize = false;
    TFormBorderStyle BorderStyle = TFormBorderStyle::bsSizeable;
    int PixelsPerInch = 96;

    // Scaling state (read and written by the window scaling).
    int aktold = 0, aktnew = 0, aktoldafter = 0, aktnewafter = 0;
    int MonitorNum = 0;
    bool Form_warscaled = false;
    bool Form_neuscaled = false;
    bool Form_windowlockeddpichange = false;
    bool Form_norescale = false;
    double Form_SkalFaktorFontFont = 0;
    double Form_SkalFaktorFontHeight = 0;
    double Form_SkalFaktorFontWidth = 0;
    int Form_SkalFaktorRescale = 0;
    bool Form_origscaled = false;
    bool Form_scale_wie_nosizeable = false;
    bool Form_HatScrollbox = false;
    QWidget* Form_scrollboxInhalt = nullptr;
    QWidget* Form_scrollboxMenue = nullptr;
    bool Form_dpiwurdegesetzt = false;
    int origWidth = 0, origHeight = 0;
    bool PreloadUngueltig = false;
    int SetupID = 0;
    bool ForceTaskIcon = false;
    bool Form_showausgeloest = false;
    // Page background pictures owned by the form.
    std::unique_ptr<QImage> tbuntergrundseiten, tbuntergrundseitenhell, tbuntergrundseitenhellhell;

    virtual void DoFormAfterMonitorDpiChanged(QObject* Sender, int OldDPI, int NewDPI) {}
    virtual void DoFormBeforeMonitorDpiChanged(QObject* Sender, int OldDPI, int NewDPI) {}
    // The form whose DPI and font factors govern this form's conversions.
    virtual ThpForm* GetSkalForm() { return this; }
    virtual int Wert2ScreenX(int i, bool schrift = false, enumFontFaktor e = enumFontFaktor::eFontFaktorNo);
    int Screen2WertX(int i, bool schrift = false, enumFontFaktor e = enumFontFaktor::eFontFaktorNo);
    int MultFontFaktor(int i, enumFontFaktor) const { return i; }
    int DivFontFaktor(int i, enumFontFaktor) const { return i; }
    bool BerechneFontFaktor(bool erzwingen);

    // Shows the form modally and answers its modal result; AParent has no effect.
    int ShowTransparentModal(QWidget* AParent = nullptr);
    void UnterdrueckeFlackern(bool hauptwin) {}
    void KeinFlackern(bool b, bool hauptwin);
    void RescaleZweiterMonitor();
    // Index of the screen the form is on.
    int aktuelleMonitorNummer() const;

    // The form's font size in points (the design font).
    int FontSize() const;
    void setFontSize(int pt);

    // The help key: the help of the first help context (property "HelpContext") from the control w up through
    // its parents to its window. False when none of them has one.
    static bool HilfeZu(const QWidget* w);

protected:
    bool event(QEvent* e) override;
    // F1 that no control used opens the help of the focused control's help context.
    void keyPressEvent(QKeyEvent* e) override;
};
