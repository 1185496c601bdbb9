#pragma once
// The radio-integration switches of the contest log window: the cluster list choice ("Monitor", "DX-Spots",
// "Alarm-Spots") with its check marks, the cluster text line, the map's spot setting and the frequency-scan
// switch. No cluster, map or rig connection feeds them: they keep their state, store the map setting, show the
// frequency-scan notices and tell the window what to show.
#include <QString>
#include <functional>

class ClusterSchalter
{
public:
    // The list the cluster switches chose last (the checked item of the cluster menu); none at the start.
    enum class Liste { Keine, Monitor, DXSpots, AlarmSpots };
    Liste liste = Liste::Keine;
    // The cluster text line is shown.
    bool textzeile = false;
    // The frequency scan is on.
    bool freqscan = false;

    // Each choice checks only its own item and hides the text line.
    void Monitor();
    void DXSpots();
    void AlarmSpots();
    // Whether "TX" shows the text line (the newer layout has none); the window sets it once.
    bool textzeileMoeglich = true;
    // "TX": the text line shows where it may; true when it does.
    bool TX();
    // What the text line holds after Esc in it.
    static QString escText() { return QStringLiteral("ESC "); }

    // The frequency-scan switch: on or off, with its notice (no key of the window changes the frequency).
    void freqscanUmschalten();
    static QString freqscanEinText();
    static QString freqscanAusText();

    // The map's spot setting ("Spots für 15min stehenlassen") of the contest settings.
    static bool KarteSpots();
    // Toggles the setting, stores the settings and gives the new value.
    static bool KarteSpotsUmschalten();
    // "Spots löschen": the settings are stored with the setting off and then with its old value again, so the
    // setting itself stays as it was.
    static void KarteSpotsLoeschen();
};

// The cluster switch bar of the newer layout: narrower than 400 units, "Monitor" becomes "Liste" (it opens the
// cluster menu) and the two spot buttons go; otherwise the three stand side by side. x converts design units.
struct ClusterKnopfLeiste
{
    bool kompakt = false;
    QString monitorText;
    int monitorLinks = 0, monitorBreite = 0;
    bool spotsSichtbar = true;
    int dxSpotLinks = 0, dxAlarmLinks = 0;
};
ClusterKnopfLeiste clusterKnopfLeiste(int leistenBreite, const std::function<int(int)>& x);
