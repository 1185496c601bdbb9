#pragma once
// Start-up of the forms subsystem: the step of the message service, which creates the message dialogs (unless
// the caller brings its own service, which it keeps), wires the look to the settings, the screen helpers and the
// protocol file, and installs the message dialogs, file dialogs and progress window for the logic below.
#include "core/Services.h"

class ToMessages;

ServiceStep uiMeldungenDienst(ToMessages* ersatz = nullptr);
