#pragma once
// The contest log window behind the facade's window interface.
class TPVModulContestFkt;

// Sets the facade's factory of the contest log window: the window opens on the facade's current contest.
void registriereContestLogFenster(TPVModulContestFkt& fkt);
