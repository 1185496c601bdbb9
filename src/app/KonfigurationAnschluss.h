#pragma once
// The configuration dialog as the contest module facade runs it: a controller over the facade's current
// contest (rules record, header tables and the name of a file whose header is imported).
#include "app/ModulContestFkt.h"

std::unique_ptr<IContestKonfiguration> neueContestKonfiguration(QChar contesttyp);
