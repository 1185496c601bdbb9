#pragma once
// Showing a log file just written (E-Log cover sheet and list, STF, Cabrillo, EDI) in the notes memo editor with
// the contest's submission hint, and the start-up of the print and tool services of this output group.
#include <QString>

// Opens the file in the memo editor, caption "Contest-Log", with saving, printing and mail; a non-empty hint is
// shown as "Bitte beachten:" and the hint on the next line. OK there writes the shown text back into the file.
void ZeigeGeschriebeneLogDatei(const QString& pfad, const QString& cabrilloHinweis);
QString logDateiHinweis(const QString& cabrilloHinweis);

// Creates the print service, the tool facade and the memo actions (in this order) and installs the EDI, list
// and cover-sheet writers and the file display into the output drivers; the destroy step frees them again.
void createToolsServices();
void destroyToolsServices();
void installiereAusgabeII();
// The EDI, list and cover-sheet writers alone, without the file display (also what the tests of the writers use).
void installiereSchreiber();
