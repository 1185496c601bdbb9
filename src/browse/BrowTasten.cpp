// The navigation keys of the browse displays.
#include "browse/BrowTasten.h"
#include "browse/hpBrow.h"

#include <QComboBox>

// The default marks through the panel's AddSelectRow_Current with the given kind (2 or 3); with no
// panel nothing is marked.
void TBrowBlaettern::markieren(int art)
{
    if (ThpBrow* p = blaetternPanel()) p->AddSelectRow_Current(art);
}

TBrowTaste browTaste(vcl::TShiftState st, vcl::TKeyCode vk, const TBrowTastenArt& art)
{
    // Only Shift, Alt and Ctrl are kept, so any other bit in st cannot turn a navigation key into
    // no step.
    const vcl::TShiftState s = st & (vcl::ssShift | vcl::ssAlt | vcl::ssCtrl);
    const bool shift = s & vcl::ssShift, ctrl = s & vcl::ssCtrl, alt = s & vcl::ssAlt;
    // Left and Right count only for displays with seitwaerts; elsewhere they fall to the default
    // branches and make no step.
    const bool seitwaerts = art.seitwaerts && (vk == vcl::VK_LEFT || vk == vcl::VK_RIGHT);
    // Worked out for every key but used only when seitwaerts holds, so vk is then Left or Right.
    const BrowSchritt seitlich = vk == vcl::VK_LEFT ? BrowSchritt::SeiteLinks : BrowSchritt::SeiteRechts;
    TBrowTaste t;
    // Alt with any key gives the empty step (Keiner), so browTasteAusfuehren does nothing and
    // returns false.
    if (alt) return t;
    if (shift && (!ctrl || art.strgUmschaltWieUmschalt)) {
        // Shift moves and widens the marks: pages and ends mark the range, lines the row reached.
        switch (vk) {
        case vcl::VK_PRIOR:
        case vcl::VK_NEXT:
            t.schritt = vk == vcl::VK_PRIOR ? BrowSchritt::SeiteHoch : BrowSchritt::SeiteRunter;
            // Kind 2 marks the range from the anchor to the row reached.
            t.markieren = 2;
            t.nichtInSortierliste = true;
            break;
        case vcl::VK_HOME:
        case vcl::VK_END:
            t.schritt = vk == vcl::VK_HOME ? BrowSchritt::Anfang : BrowSchritt::Ende;
            t.markieren = 2;
            // Shift+Home and Shift+End leave nichtInSortierliste unset, so they are carried out
            // even while the sort list has the focus.
            break;
        case vcl::VK_UP:
        case vcl::VK_DOWN:
            // Ctrl+Shift+Up, reachable only with strgUmschaltWieUmschalt, makes no step, while
            // Ctrl+Shift+Down still moves a line and marks.
            if (vk == vcl::VK_UP && ctrl) break;
            t.schritt = vk == vcl::VK_UP ? BrowSchritt::ZeileHoch : BrowSchritt::ZeileRunter;
            t.markieren = 3;
            t.nichtInSortierliste = true;
            break;
        default:
            if (!seitwaerts) break;
            t.schritt = seitlich;
            t.markieren = 3;
            t.nichtInSortierliste = true;
        }
        // Any other key with Shift returns here with schritt still Keiner.
        return t;
    }
    // Ctrl+Shift without strgUmschaltWieUmschalt is no navigation key.
    if (shift) return t;
    if (ctrl) {
        // Ctrl goes to the ends, and the marks go.
        if (vk == vcl::VK_PRIOR || vk == vcl::VK_HOME)
            t.schritt = BrowSchritt::Anfang;
        else if (vk == vcl::VK_NEXT || vk == vcl::VK_END)
            t.schritt = BrowSchritt::Ende;
        else if (seitwaerts)
            t.schritt = seitlich;
        // Ctrl+Up, Ctrl+Down and other Ctrl keys leave schritt at Keiner and so clear no marks.
        t.markenLoeschen = t.schritt != BrowSchritt::Keiner;
        return t;
    }
    switch (vk) {
    case vcl::VK_PRIOR:
        t.schritt = BrowSchritt::SeiteHoch;
        break;
    case vcl::VK_NEXT:
        t.schritt = BrowSchritt::SeiteRunter;
        break;
    case vcl::VK_UP:
        t.schritt = BrowSchritt::ZeileHoch;
        break;
    case vcl::VK_DOWN:
        t.schritt = BrowSchritt::ZeileRunter;
        break;
    // Home and End without modifiers land here and make no step, because seitwaerts needs Left or
    // Right.
    default:
        if (!seitwaerts) return t;
        t.schritt = seitlich;
    }
    // A move without Shift starts the marks afresh; a panel that marks rows of its own marks the row reached.
    t.markenLoeschen = true;
    t.markieren = 3;
    t.nurInternMarkieren = true;
    t.nichtInSortierliste = true;
    return t;
}

bool browTasteAusfuehren(TBrowBlaettern& g, vcl::TShiftState st, vcl::TKeyCode vk, const TBrowTastenArt& art)
{
    // Example: Shift+PageDown gives SeiteRunter with kind 2 and nichtInSortierliste; with the sort
    // list focused the key is left to it, else PageDown runs and then the range is marked.
    const TBrowTaste t = browTaste(st, vk, art);
    if (t.schritt == BrowSchritt::Keiner) return false;
    ThpBrow* p = g.blaetternPanel();
    // Returning false lets the focused sort list combobox handle the key itself.
    if (t.nichtInSortierliste && p && p->comboboxSortList && p->comboboxSortList->hasFocus()) return false;
    // The marks go before the step, so a mark set after it holds only the row reached.
    if (t.markenLoeschen && p) p->internselect_LoescheAlleMarker();
    switch (t.schritt) {
    case BrowSchritt::Keiner:
        break;
    case BrowSchritt::ZeileHoch:
        g.LineUp();
        break;
    case BrowSchritt::ZeileRunter:
        g.LineDown();
        break;
    case BrowSchritt::SeiteHoch:
        g.PageUp();
        break;
    case BrowSchritt::SeiteRunter:
        g.PageDown();
        break;
    case BrowSchritt::Anfang:
        g.FirstPage();
        break;
    case BrowSchritt::Ende:
        g.LastPage();
        break;
    case BrowSchritt::SeiteLinks:
        g.PageLeft();
        break;
    case BrowSchritt::SeiteRechts:
        g.PageRight();
        break;
    }
    // Marking needs a panel; a plain move (nurInternMarkieren) marks only while the panel's
    // internselect is eInternSelectIntern.
    if (t.markieren && p && (!t.nurInternMarkieren || p->internselect == eInternSelectIntern)) g.markieren(t.markieren);
    // True even without a panel: the step was made.
    return true;
}
