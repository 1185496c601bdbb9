#pragma once
// The engine's result codes and their classes. The codes themselves are named in isamcodes/codes.h, which the
// storage layer's interface to the engine includes as well.

#include "isamcodes/codes.h"

#include <cstdint>

namespace tavrel::isam {

// The class of an engine error number: 0 success; 1 not found / end of key / file missing; 2 lock conflict or
// shared-access problem (worth retrying); 3 failed, repaired by the save log; 4 error.
int IsamErrorClassOf(int32_t errorNr);

} // namespace tavrel::isam
