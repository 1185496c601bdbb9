// The navigation keys shared by the browse displays: the step, the marks and the sort list of every key with its
// modifiers, for the plain displays, the list of panels (Left and Right page sideways, Ctrl with Shift as Shift)
// and the steps as a display makes them.
#include "browse/BrowTasten.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using S = BrowSchritt;

// One table row: a key with its modifiers, whether it is read as the list of panels, and the
// TBrowTaste that browTaste must return; name labels the case in the failure trace.
struct Fall
{
    const char* name;
    vcl::TShiftState st;
    vcl::TKeyCode vk;
    bool seitwaerts; // the list of panels (with Ctrl+Shift as Shift)
    TBrowTaste erwartet;
};

// The masks combine by bitwise OR, so kCtrlShift carries both bits and kNichts carries none.
constexpr vcl::TShiftState kNichts = 0, kShift = vcl::ssShift, kCtrl = vcl::ssCtrl, kAlt = vcl::ssAlt,
                           kCtrlShift = vcl::ssCtrl | vcl::ssShift;

// Plain moves: marks cleared, the row marked only under internal selection, not while the sort list has focus.
constexpr TBrowTaste zug(S s)
{
    // The Down row, for example, expects zug(S::ZeileRunter): marks cleared and mark mode 3, which
    // marks the row reached.
    return {s, true, 3, true, true};
}
// Shift moves: the marks widened (2 the range, 3 the row).
constexpr TBrowTaste weiter(S s, int mark, bool sortliste = true)
{
    // Shift never clears the marks and never limits marking to internal selection; the sort-list
    // flag is false only for the Home and End rows, which pass false.
    return {s, false, mark, false, sortliste};
}
// Ctrl to the ends: the marks cleared, nothing marked.
constexpr TBrowTaste ende(S s)
{
    // In the list of panels this also serves Ctrl+Left and Ctrl+Right, with SeiteLinks and
    // SeiteRechts as the step.
    return {s, true, 0, false, false};
}
// Value-initialised: every flag false, mark 0 and step value 0; this is what a key that is no
// navigation key must give.
constexpr TBrowTaste keine{};

const std::vector<Fall>& faelle()
{
    // Built once, on the first call, as a function-local static, so the returned reference stays
    // valid for every test that reads it.
    static const std::vector<Fall> f = {
        {"PgUp", kNichts, vcl::VK_PRIOR, false, zug(S::SeiteHoch)},
        {"PgDn", kNichts, vcl::VK_NEXT, false, zug(S::SeiteRunter)},
        {"Up", kNichts, vcl::VK_UP, false, zug(S::ZeileHoch)},
        {"Down", kNichts, vcl::VK_DOWN, false, zug(S::ZeileRunter)},
        {"Home", kNichts, vcl::VK_HOME, false, keine},
        {"End", kNichts, vcl::VK_END, false, keine},
        {"Left", kNichts, vcl::VK_LEFT, false, keine},
        {"Right", kNichts, vcl::VK_RIGHT, false, keine},
        {"Enter", kNichts, vcl::VK_RETURN, false, keine},
        {"Delete", kNichts, vcl::VK_DELETE, false, keine},
        {"Shift+PgUp", kShift, vcl::VK_PRIOR, false, weiter(S::SeiteHoch, 2)},
        {"Shift+PgDn", kShift, vcl::VK_NEXT, false, weiter(S::SeiteRunter, 2)},
        {"Shift+Home", kShift, vcl::VK_HOME, false, weiter(S::Anfang, 2, false)},
        {"Shift+End", kShift, vcl::VK_END, false, weiter(S::Ende, 2, false)},
        {"Shift+Up", kShift, vcl::VK_UP, false, weiter(S::ZeileHoch, 3)},
        {"Shift+Down", kShift, vcl::VK_DOWN, false, weiter(S::ZeileRunter, 3)},
        {"Shift+Left", kShift, vcl::VK_LEFT, false, keine},
        {"Ctrl+PgUp", kCtrl, vcl::VK_PRIOR, false, ende(S::Anfang)},
        {"Ctrl+Home", kCtrl, vcl::VK_HOME, false, ende(S::Anfang)},
        {"Ctrl+PgDn", kCtrl, vcl::VK_NEXT, false, ende(S::Ende)},
        {"Ctrl+End", kCtrl, vcl::VK_END, false, ende(S::Ende)},
        {"Ctrl+Up", kCtrl, vcl::VK_UP, false, keine},
        {"Ctrl+Left", kCtrl, vcl::VK_LEFT, false, keine},
        {"Ctrl+Shift+Home", kCtrlShift, vcl::VK_HOME, false, keine},
        {"Ctrl+Shift+Down", kCtrlShift, vcl::VK_DOWN, false, keine},
        {"Alt+PgDn", kAlt, vcl::VK_NEXT, false, keine},
        {"Alt+Shift+Down", kAlt | kShift, vcl::VK_DOWN, false, keine},
        // The list of panels.
        {"list: PgDn", kNichts, vcl::VK_NEXT, true, zug(S::SeiteRunter)},
        {"list: Left", kNichts, vcl::VK_LEFT, true, zug(S::SeiteLinks)},
        {"list: Right", kNichts, vcl::VK_RIGHT, true, zug(S::SeiteRechts)},
        {"list: Home", kNichts, vcl::VK_HOME, true, keine},
        {"list: Shift+Left", kShift, vcl::VK_LEFT, true, weiter(S::SeiteLinks, 3)},
        {"list: Shift+Right", kShift, vcl::VK_RIGHT, true, weiter(S::SeiteRechts, 3)},
        {"list: Shift+End", kShift, vcl::VK_END, true, weiter(S::Ende, 2, false)},
        {"list: Ctrl+Left", kCtrl, vcl::VK_LEFT, true, ende(S::SeiteLinks)},
        {"list: Ctrl+Right", kCtrl, vcl::VK_RIGHT, true, ende(S::SeiteRechts)},
        {"list: Ctrl+Home", kCtrl, vcl::VK_HOME, true, ende(S::Anfang)},
        {"list: Ctrl+Shift+PgUp", kCtrlShift, vcl::VK_PRIOR, true, weiter(S::SeiteHoch, 2)},
        {"list: Ctrl+Shift+Home", kCtrlShift, vcl::VK_HOME, true, weiter(S::Anfang, 2, false)},
        {"list: Ctrl+Shift+Up", kCtrlShift, vcl::VK_UP, true, keine},
        {"list: Ctrl+Shift+Down", kCtrlShift, vcl::VK_DOWN, true, weiter(S::ZeileRunter, 3)},
        {"list: Ctrl+Shift+Left", kCtrlShift, vcl::VK_LEFT, true, weiter(S::SeiteLinks, 3)},
        {"list: Alt+Left", kAlt, vcl::VK_LEFT, true, keine},
    };
    return f;
}

// Records the steps a display is asked to make.
class Aufzeichner : public TBrowBlaettern
{
public:
    // Each step appends its word and a space, so the string shows which steps ran, in order and
    // how often; empty means none.
    std::string schritte;
    void FirstPage() override { schritte += "first "; }
    void LastPage() override { schritte += "last "; }
    void PageUp() override { schritte += "pageup "; }
    void PageDown() override { schritte += "pagedown "; }
    void LineUp() override { schritte += "lineup "; }
    void LineDown() override { schritte += "linedown "; }
    void PageLeft() override { schritte += "pageleft "; }
    void PageRight() override { schritte += "pageright "; }
    // The recorder stands for no panel; the test only reads the steps it logs.
    ThpBrow* blaetternPanel() const override { return nullptr; }
};

} // namespace

// Both flags follow seitwaerts, so list rows get sideways paging together with Ctrl+Shift read as
// Shift, and plain rows get neither. The plain row Ctrl+Shift+Down therefore expects keine, while
// the list row expects the Shift+Down result.
TEST(BrowTasten, EveryKeyMakesItsStep)
{
    for (const Fall& f : faelle()) {
        SCOPED_TRACE(f.name);
        const TBrowTaste t =
            browTaste(f.st, f.vk, TBrowTastenArt{.seitwaerts = f.seitwaerts, .strgUmschaltWieUmschalt = f.seitwaerts});
        // The step is compared as int so that a failure prints plain numbers.
        EXPECT_EQ(int(t.schritt), int(f.erwartet.schritt));
        EXPECT_EQ(t.markenLoeschen, f.erwartet.markenLoeschen);
        EXPECT_EQ(t.markieren, f.erwartet.markieren);
        EXPECT_EQ(t.nurInternMarkieren, f.erwartet.nurInternMarkieren);
        EXPECT_EQ(t.nichtInSortierliste, f.erwartet.nichtInSortierliste);
    }
}

TEST(BrowTasten, TheDisplayMakesTheStepOfTheKey)
{
    struct Schritt
    {
        vcl::TShiftState st;
        vcl::TKeyCode vk;
        const char* erwartet; // empty: the key is no navigation key
    };
    // Only seitwaerts is set, so Left and Right page sideways while Ctrl+Shift keeps its own
    // meaning; Return and Alt+Down make no step.
    const Schritt liste[] = {
        {kNichts, vcl::VK_PRIOR, "pageup "},  {kNichts, vcl::VK_NEXT, "pagedown "},
        {kNichts, vcl::VK_UP, "lineup "},     {kNichts, vcl::VK_DOWN, "linedown "},
        {kCtrl, vcl::VK_HOME, "first "},      {kCtrl, vcl::VK_END, "last "},
        {kNichts, vcl::VK_LEFT, "pageleft "}, {kNichts, vcl::VK_RIGHT, "pageright "},
        {kNichts, vcl::VK_RETURN, ""},        {kAlt, vcl::VK_DOWN, ""},
    };
    for (const Schritt& s : liste) {
        // The trace names each case by its numbers, the shift state and then the key code.
        SCOPED_TRACE(std::to_string(s.st) + "/" + std::to_string(s.vk));
        // A fresh recorder for each key, so the string holds the steps of that one key alone.
        Aufzeichner a;
        const bool genommen = browTasteAusfuehren(a, s.st, s.vk, TBrowTastenArt{.seitwaerts = true});
        EXPECT_EQ(a.schritte, s.erwartet);
        // The key counts as taken exactly when a step is expected, that is when the expected
        // string is not empty.
        EXPECT_EQ(genommen, *s.erwartet != '\0');
    }
}
