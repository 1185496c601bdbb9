#pragma once
// The windows of the reference data at program start: the DXCC choice dialog becomes the prefix look-up's
// chooser, the prefix list's data operations are created, and the locator calculator is offered to the tool
// facade. Undone at the end (and by tests) with entferneRefdataFenster.
#include <QString>

class TToolsKalklocCtrl;

void erstelleRefdataFenster();
void entferneRefdataFenster();

// The locator calculator as the tool facade shows it: the kept controller is reused while the settings
// identity stays the same and preloads are on. True and the taken-over locator when the user took one.
bool zeigeKalklocFenster(QString& suebernahme);
// The kept calculator controller (nullptr when none is kept).
TToolsKalklocCtrl* gehaltenerKalklocCtrl();
