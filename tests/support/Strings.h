#pragma once
// The string helpers the core tests call; they keep no state, so one object serves every test.
#include "core/ToStrings.h"

inline const ToStrings S;
