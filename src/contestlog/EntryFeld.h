#pragma once
// The entry edits of the contest log window, named once for the entry logic, the set-up data and the window.
#include <cstddef>
#include <cstdint>

// The enumerators carry the names the entry logic and the notices use for them (feldName in EntryModel.h), the
// date and time without the window's suffix.
enum class EntryFeld : uint8_t {
    eCall,
    eCall2,
    eRSTs1,
    eRSTs2,
    eRSTs3,
    eRSTs4,
    eRSTr1,
    eRSTr2,
    eRSTr3,
    eRSTr4,
    eFreq,
    eName,
    eQTH,
    eDatum,
    eZeit,
    emode,
    Anzahl
};
constexpr size_t kEntryFelder = size_t(EntryFeld::Anzahl);
