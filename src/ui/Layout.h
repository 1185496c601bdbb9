#pragma once
// The layout service: which look is on, the colour questions of the themes, the picture styling of the own
// buttons, and small look helpers (scroll-box wheel, font dialog).
#include "platform/VclTypes.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QAbstractScrollArea;
class QLabel;
class QWidget;
class ThpBitBtn;
class ThpBrowSchnittstelle;
class ThpForm;
class ThpPanel;
class ThpPaintPanel;
class TSRGradient;
class ThpMouseGrid;
class QImage;
struct TVerlaufPuffer;
namespace vcl {
class TBevel;
class TCanvas;
struct TRect;
enum class TPenStyle;
} // namespace vcl

enum class enumFarbschema : std::uint8_t {
    eFarbschemaStd,
    eFarbschemaPV2,
    eFarbschemaBuntPV5,
    eFarbschemaBuntPV7,
    eFarbschemaNachtPV5,
    eFarbschemaNachtPV7,
    eFarbschemaKontrastPV5,
    eFarbschemaKontrastPV7
};

enum class TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// Controls that carry own buttons inside them (own edit, date edit, fetch edit) let the button styling reach them.
class ThpKnopfTraeger
{
public:
    virtual ~ThpKnopfTraeger() = default;
    // Fetch and date edit: their one button.
    virtual ThpBitBtn* btn() const { return nullptr; }
    // Own edit: document, execute and selection button (each may be missing).
    virtual bool istHpEdit() const { return false; }
    virtual ThpBitBtn* btndoc() const { return nullptr; }
    virtual ThpBitBtn* btnexecute() const { return nullptr; }
    virtual ThpBitBtn* btnauswahlbox() const { return nullptr; }
};

class ToLayoutBasis
{
public:
    virtual ~ToLayoutBasis() = default;

    // The title panel and label of the last title build (not owned; valid while their form exists).
    QPointer<ThpPanel> LastGradientPanel;
    QPointer<QLabel> LastGradientLabel;

    // The Pv5 look: layout setting Layoutpv5_intern not 0, read on every call.
    bool layoutPv5() const;

    // Tidies a component tree: panels paint their own background, menus get no automatic accelerators.
    void styleweg(QObject* t) const;
    // The look of a form by its named panels and labels and its default buttons, then the per-control pass.
    bool FormLayout(ThpForm* f, bool mitscaleall);
    // The per-control pass: layout font, font factors, Segoe UI rules, button margins, grid rows, desktop fit,
    // button pictures, styleweg and (with mitscaleall) the window scaling. Answers the scaling's result.
    bool FormPv4(ThpForm* f, bool autosize, bool mitscaleall, bool mitscaleauto, QWidget* testobject);
    // The title bar (in p, or in a new panel on f) and the subtitle strip.
    void ErstelleTitelGradientenPv5(ThpForm* f, ThpPanel* p, bool bigpages, bool vollseite, bool mitPv5Logo,
                                    bool titelwechselbar);
    void ErstelleUntertitelPv5(ThpForm* f, ThpPanel* p, bool nachuntenversetzen) const;
    // The bottom area with its button panel, and its height rules.
    void FormLayoutPv5(vcl::TBevel* bevelunten, vcl::TBevel* bevelunten2, ThpPaintPanel* panelunten,
                       ThpPaintPanel* panelbuttonspv4, int paneluntenheight, ThpPaintPanel* pForm,
                       ThpPanel* panelCalllIstoben, ThpForm* f, bool mitPv5Logo, bool mitMuster);
    void AnpassungPanelUnten(ThpForm* f, int paneluntenheight, QWidget* panelunten, QWidget* panelbuttonspv4) const;
    // The arrangement of a list window built around a browse panel.
    void AnpassungLayoutBrow(ThpForm* tf, ThpPaintPanel* pForm, ThpPanel* panelalle, ThpPanel* paneloben,
                             ThpPaintPanel* panelunten, ThpBrowSchnittstelle* brow, TSRGradient* gradientoben,
                             TSRGradient* gradientunten, vcl::TBevel* bevelunten, vcl::TBevel* bevelunten2,
                             QLabel* lcaption, QWidget* panelabstand, ThpPaintPanel* panelbuttonspv4, int btnheight,
                             ThpPaintPanel* btnRandrechts, ThpPaintPanel* btnRandlinks, ThpPaintPanel* browrandrechts,
                             ThpPaintPanel* browrandlinks, bool mitMuster, bool hgcolor, int untenheight);
    // The page switch of the newest look, which this program never shows.
    void AnpassunglayoutSeitenschalterPV7(ThpForm* tf, QWidget* panelbuttonspv4all, const QList<QWidget*>& controls,
                                          int ShowWeitereStufe, bool parentanpassen) const
    {
    }
    // The label sibling's look is never on in this program.
    bool layoutTK5() const { return false; }

    // Themes: no style other than the platform's default is ever active.
    bool UseThemes() const { return false; }
    bool UseEditThemes() const;
    TColor ColorSwitch_gc(TColor Color, const QString& Element, const QString& Elementteil) const;
    TColor ColorSwitch_gc(TColor Color) const { return Color; }
    enumFarbschema Farbschema() const { return enumFarbschema::eFarbschemaStd; }
    void Win10Schalterleiste(QWidget* p, int margin, bool align) const {}
    void SetEditColor(QWidget* tw, bool grau, bool standard) const {}
    TColor PV7GridFooterpanelColor() const;
    TColor PV7GridCaptionpanelColor() const;

    // Button pictures of the newer looks.
    void AnpassungEinButtonPv5(ThpBitBtn* t, bool blau = false, ThpForm* hpForm = nullptr) const;
    void AnpassungButtonsPv5(QWidget* f, ThpForm* ff = nullptr) const;

    // Wheel over a scroll box: one increment per message, up for a forward turn.
    static void ScrollBoxMouseWheel(QAbstractScrollArea* sender, int WheelDelta, bool& Handled);
    // Installs that wheel handling on a scroll box.
    static void installiereScrollBoxMouseWheel(QAbstractScrollArea* box);
    // Locks the own buttons of p (a panel: those placed directly on it and on the panels directly on it; otherwise
    // every own button p owns) after ending the editor mode of the browse panel b; InForm unlocks them and gives
    // akt the focus. Use ThpKnopfSperre so that the buttons are unlocked also when the action fails.
    void AusForm(QWidget* p, ThpBrowSchnittstelle* b) const;
    void InForm(QWidget* p, QWidget* akt) const;
    // The look of the current layout generation for a browse panel: grid lines, fonts, sort and view menus and
    // buttons (made once), footer sizes and the sort entry of the current key.
    void BrowserPv4(ThpBrowSchnittstelle* brow) const;

    // Grid painting (the row-colour rules of the lists). FBitmap is a scratch picture for the Pv5 look, VBitmap
    // keeps the last gradient; either may be missing.
    void ZeichneStringGridHeader(ThpMouseGrid* grid, vcl::TCanvas& canvas, vcl::TRect& Rect, int acol, double FScale,
                                 bool down, QImage* FBitmap, TVerlaufPuffer* VBitmap, bool HoeheAuto) const;
    void ZeichneStringGridRow(ThpMouseGrid* grid, vcl::TCanvas& canvas, vcl::TRect& Rect, int arow, int acol,
                              QImage* FBitmap, TVerlaufPuffer* VBitmap, bool current, bool mouseover,
                              bool mitrechtsbuendig) const;
    void GetColorsGridRowDB(bool current, bool mouseover, bool istmarkiert, int RowNr, TColor& rectbrushcolor,
                            TColor& rectpencolor, TColor& linepencolor, TColor& fontcolor, vcl::TPenStyle& linepenstyle,
                            bool LE, bool LEGridmuster, TColor LEColor, TColor LEColor2, TColor LEGridColor) const;
    // sender: the data grid, or a control grid (then the cell is only filled with the canvas's brush).
    void ZeichneDBGridRow(QObject* sender, vcl::TCanvas& canvas, vcl::TRect& Rect, QImage* FBitmap,
                          TVerlaufPuffer* VBitmap, bool current, bool mouseover, unsigned State, bool mitrechtsbuendig,
                          bool fett, bool LE, bool LEGridmuster, TColor LEColor, TColor LEColor2,
                          TColor LEGridColor) const;

    bool SchriftDialog(QString& fontname, int& fontsize, TFontStyles& fontstyle, TColor& fontcolor, ThpForm* skalform,
                       bool MitFarbe) const;
};

class ToLayout : public ToLayoutBasis
{
};

// Locks the buttons for the life of a click handler's action and unlocks them afterwards, also on failure.
class ThpKnopfSperre
{
public:
    ThpKnopfSperre(QWidget* p, ThpBrowSchnittstelle* b, QWidget* akt = nullptr);
    ~ThpKnopfSperre();
    ThpKnopfSperre(const ThpKnopfSperre&) = delete;
    ThpKnopfSperre& operator=(const ThpKnopfSperre&) = delete;
    QWidget* akt;

private:
    QPointer<QWidget> m_p;
};

extern ToLayout* oLayout;

// The font dialog (with a colour choice when asked); tests replace it. Answers false when cancelled.
extern std::function<bool(QFont& font, TColor& color, bool mitFarbe, QWidget* parent)> hpSchriftDialogAnzeigen;
