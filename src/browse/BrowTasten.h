#pragma once
// The navigation keys of the browse displays (the grid, the list of panels and the string grid), worked out
// once: which step a key with its modifiers makes, whether it clears the row marks first and how it marks the
// row it reaches. Each display does the steps in its own way (TBrowBlaettern); the keys that are its own
// (Enter, Delete, the string grid's keys along a row) it handles itself.
#include "platform/VirtualKeys.h"

#include <cstdint>

class ThpBrow;

enum class BrowSchritt : std::uint8_t {
    Keiner,
    ZeileHoch,
    ZeileRunter,
    SeiteHoch,
    SeiteRunter,
    Anfang, // the first page
    Ende,   // the last page
    SeiteLinks,
    SeiteRechts
};

// What a display adds to the common keys.
struct TBrowTastenArt
{
    // Left and Right page sideways (the list of panels): alone and with Shift as the other paging keys, with
    // Ctrl clearing the marks.
    bool seitwaerts = false;
    // Ctrl with Shift widens the marks as Shift alone does (but Ctrl+Shift+Up does nothing); else Ctrl with Shift
    // is no navigation key.
    bool strgUmschaltWieUmschalt = false;
};

// The step of one key.
struct TBrowTaste
{
    BrowSchritt schritt = BrowSchritt::Keiner;
    // The row marks are cleared before the step.
    bool markenLoeschen = false;
    // After the step the row reached is marked: 2 the range from the anchor, 3 the row (0: no mark).
    int markieren = 0;
    // The mark is set only while the panel marks rows of its own (internal selection).
    bool nurInternMarkieren = false;
    // The key stays with the panel's sort list while that has the focus.
    bool nichtInSortierliste = false;

    bool operator==(const TBrowTaste&) const = default;
};

// The step of key vk with the modifiers st (Shift, Alt and Ctrl count; Alt makes none).
TBrowTaste browTaste(vcl::TShiftState st, vcl::TKeyCode vk, const TBrowTastenArt& art);

// A display that the navigation keys move.
class TBrowBlaettern
{
public:
    virtual ~TBrowBlaettern() = default;
    virtual void FirstPage() = 0;
    virtual void LastPage() = 0;
    virtual void PageUp() = 0;
    virtual void PageDown() = 0;
    virtual void LineUp() = 0;
    virtual void LineDown() = 0;
    virtual void PageLeft() {}
    virtual void PageRight() {}
    // The panel whose row marks and sort list the keys go by (none: no marks and no sort list).
    virtual ThpBrow* blaetternPanel() const = 0;
    // The row reached marked (2: the range from the anchor, 3: the row); a display showing the marks itself adds
    // that.
    virtual void markieren(int art);
};

// Makes the step of key vk on display g; false when the key is no navigation key of g (or stays with the sort
// list), and nothing was done.
bool browTasteAusfuehren(TBrowBlaettern& g, vcl::TShiftState st, vcl::TKeyCode vk, const TBrowTastenArt& art);
