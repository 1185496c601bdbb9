/*
 * Maps 1-based catalogue entry numbers to 120-byte windows inside a record's image, and works out
 * how many bytes of a project, label or label note record are stored. katalogEintrag turns a list
 * offset, entry count and index into a ByteView. The lbFeld methods of TRecProject and TAuswertung
 * split one index range across two lists. Each gespeicherteLaenge adds the fixed part to a bounded
 * block length.
 */
#include "storage/ProjectRecords.h"

#include <QtGlobal>

namespace projectrecords {

TLBFeldRef katalogEintrag(ByteRecord& rec, int off, int count, int index)
{
    // An index outside 1..count gives a default (invalid) window instead of one that reads past
    // the list.
    if (index < 1 || index > count) return TLBFeldRef();
    // Example: off 1000 and index 3 give a window from 1000 + 2 * 120 = 1240, 120 bytes long.
    return TLBFeldRef(ByteView(&rec, off + (index - 1) * kLBFeldGroesse, kLBFeldGroesse));
}

TLBFeldRef katalogEintrag(const ByteRecord& rec, int off, int count, int index)
{
    if (index < 1 || index > count) return TLBFeldRef();
    return TLBFeldRef(ByteView(&rec, off + (index - 1) * kLBFeldGroesse, kLBFeldGroesse));
}

} // namespace projectrecords

using projectrecords::katalogEintrag;

// Entries 1..50 sit in LBFelder_50, entries 51..60 in LBFelder_10.
#define TAVREL_LBFELD_60(CLASS)                                                                                        \
    TLBFeldRef CLASS::lbFeld(int index)                                                                                \
    {                                                                                                                  \
        return index <= 50 ? katalogEintrag(*this, Off::LBFelder_50, 50, index)                                        \
                           : katalogEintrag(*this, Off::LBFelder_10, 10, index - 50);                                  \
    }                                                                                                                  \
    TLBFeldRef CLASS::lbFeld(int index) const                                                                          \
    {                                                                                                                  \
        return index <= 50 ? katalogEintrag(*this, Off::LBFelder_50, 50, index)                                        \
                           : katalogEintrag(*this, Off::LBFelder_10, 10, index - 50);                                  \
    }
// Index 55 reads entry 5 of LBFelder_10. An index of 0 or below stays in the first list and comes
// back invalid, as does one above 60.
TAVREL_LBFELD_60(TRecProject)
TAVREL_LBFELD_60(TAuswertung)
#undef TAVREL_LBFELD_60

int TRecProject::gespeicherteLaenge() const
{
    // A block length of -5 counts as 0 (14,699 bytes); 50,000 counts as 40,000 (54,699).
    return FesterTeil + qBound(0, LBlockGroesse(), BlockGroesse);
}

int TRecLabel::gespeicherteLaenge() const
{
    // Summed in 64 bits so a huge block length cannot overflow; a negative one counts as 0.
    const qint64 n = qint64(FesterTeil) + qMax(0, LBlockGroesse());
    // Example: 3317 + 60001 = 63318 lies above Size 63317 and gives 0; 3317 + 60000 returns 63317.
    return n > Size ? 0 : int(n);
}

int TRecLabelNotiz::gespeicherteLaenge() const
{
    // Same bounds as the project record: at most 1016 + 60000 = 61016.
    return FesterTeil + qBound(0, Laenge(), BlockGroesse);
}
