#pragma once
// Start-up and shutdown of the reference-data globals: the band table, the mode table, the locator
// arithmetic and the locator converter, created in that order and destroyed in reverse.

// Creates oBaender, oModi, oLocator and oToolKalkLocFkt (those already present are kept).
void createRefdataServices();
// Destroys them in reverse order and clears the globals.
void destroyRefdataServices();
