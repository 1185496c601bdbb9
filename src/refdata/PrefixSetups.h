#pragma once
// What the settings load and save exchange with the call-sign service: the call-suffix table and the
// own call's DXCC entity.
#include <QString>

struct SetupsUmfeld;

// Today's DXCC prefix of a call (own and special prefixes first, no question); empty when none is found.
QString prefixDxccHeute(const QString& call);
// Gives the settings load its prefix look-up for the own call.
void prefixInSetupsUmfeld(SetupsUmfeld& u);
// After the load: the stored call suffixes into the service (entries the records did not give stay).
void callSuffixeAusSetups(const SetupsUmfeld& u);
// Before the save: all 18 call suffixes for the records.
void callSuffixeInSetups(SetupsUmfeld& u);
