#pragma once
// What the contest rules need of the contest header table: the header being edited, storing a header into
// both record copies, positioning on a stored header and writing the edited copy back. The contest table
// object implements it; tests use a small fake.
#include "logdb/ContestRecords.h"

class IContestKopfTabelle
{
public:
    virtual ~IContestKopfTabelle() = default;
    // A copy of the header being edited (the new copy).
    virtual TContestKopf getRecKopf() const = 0;
    // Makes the given header the current and the new copy.
    virtual void setRec(const TContestKopf& kopf) = 0;
    // Positions on the stored header whose row reference is ref; false when there is none.
    virtual bool FindByRef(int ref) = 0;
    // Writes the new copy over the header the table is positioned on; false when the write failed.
    virtual bool Change() = 0;
};
