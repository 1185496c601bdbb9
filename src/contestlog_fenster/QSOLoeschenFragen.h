#pragma once
// The delete of a QSO as the log window does it: the window asks the operator what the model would ask, in its
// order, hands the answers to the model and tells what the model handed back.
#include "contestlog/QSOLoeschen.h"

namespace qsoloeschen {

// Asks the questions of the delete through the message service (Yes to the delete first; the number question only
// after it), deletes with the answers and shows a refused delete (the database's error in the error box, then the
// message). Without a message service every question takes its default.
LoeschErgebnis LoescheNachFrage(const LogUmgebung& u, qint64 ref);

} // namespace qsoloeschen
