#pragma once
// The log's summary in its header (QSOs, multipliers and points per band) as every reader outside the log window
// gets it: the configuration dialog's evaluation and the outputs claim the score the window shows.
#include "contest/ContestRec.h"
#include "logdb/dbContest.h"

namespace kopfsumme {

// A header whose work mark is set holds the summary of the last clean close, or none: the session after it was
// killed, or a changed configuration scores the log otherwise. Such a log is counted as the log window's
// opening counts it (EntryModel::summeNeuZaehlen, with the window's rules object and points function) and the
// fresh summary stored in the header (or its extension), so that kopf and kopfZus hold it when this returns.
// The mark stays set: it belongs to the window's session, whose next opening counts again and whose clean
// close clears it. Returns whether the log was counted; a header without the mark, or not stored yet, is left
// as it is.
bool aktuell(const TContestRec& rec, TdbContest& kopf, TdbContest* kopfZus);

} // namespace kopfsumme
