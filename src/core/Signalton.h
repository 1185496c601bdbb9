#pragma once
// The warning sound (a duplicate entered). Logic sounds it through signalton() and knows nothing of the desktop;
// the forms subsystem installs the system's sound at start. While nothing is installed (tests, no windows)
// nothing sounds.
#include <functional>

// The installed sound; empty: silence.
extern std::function<void()> hpSignalton;

// Sounds the installed sound, if any.
void signalton();
