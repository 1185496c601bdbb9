#pragma once
// Window scaling: the conversions between design units (a 96-dpi screen) and screen pixels, and the operations
// that scale a whole form to the screen and fit it into the screen.
#include <QWidget>
#include <cstdint>
#include <functional>

class ThpForm;

enum class enumSkalMode : std::uint8_t { eSkalModeNone = 0, eSkalModeWin7 = 1, eSkalModeWin10 = 2 };
enum class enumFontFaktor : std::uint8_t {
    eFontFaktorNo = 0,
    eFontFaktorUndef = 1,
    eFontFaktorFont = 2,
    eFontFaktorHeight = 3,
    eFontFaktorWidth = 4
};

class ToWinskal
{
public:
    ToWinskal();

    int Bildschirmaufloesung = 0;
    enumSkalMode SkalMode = enumSkalMode::eSkalModeNone;
    std::uint8_t GlobFontScaleVonWindows = 1;

    // Where the screen's logical pixels per inch come from. The program answers 96 (the toolkit scales by
    // itself); tests set other values.
    std::function<int()> dpiQuelle;

    void InitHighDPI();
    int getBildschirmAufloesungDC() const;
    int getBildschirmAufloesung(const ThpForm* f = nullptr);
    bool vergroessert(const ThpForm* f = nullptr);
    int Screen2Wertalt(bool FormIstSkaliert, int i, const ThpForm* f = nullptr);
    int Wert2Screenalt(bool FormIstSkaliert, int i, const ThpForm* f = nullptr);
    int Wert2Screenalt2(bool FormIstSkaliert, int i, const ThpForm* f = nullptr);
    int Screen2Wertalt2(bool FormIstSkaliert, int i, const ThpForm* f = nullptr);
    int Wert2ScreenX(int i, const ThpForm* f, bool schrift, enumFontFaktor e);
    int Screen2WertX(int i, const ThpForm* f, bool schrift, enumFontFaktor e);
    bool Skal10(ThpForm* f, bool ppianpassungwennaufhauptwin = false);
    bool ScaleForm(ThpForm* f, bool mitscaleauto = false, QWidget* testobject = nullptr);
    void RescaleForm(ThpForm* f);
    void ScaleRichEditInForm(ThpForm* f);
    void RescaleRTFTextInForm(ThpForm* f, int OldDpi, int NewDpi) {}

    // Per-cent factor for a DPI: Trunc(DPI * 100 / 96).
    static int ProzentFaktor(int dpi) { return dpi * 100 / 96; }

    // Called by ScaleForm for the list panels of a form: scale their grids back by 100/p keeping their design
    // metrics, and convert their column widths. The browse lists register these; without them nothing happens.
    std::function<void(ThpForm*, int p)> gridsZurueckskalieren;
    std::function<void(ThpForm*, int dpi)> spaltenbreitenSkalieren;
};

extern ToWinskal* oWinskal;
