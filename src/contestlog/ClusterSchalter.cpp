/*
 * Keeps the contest window's cluster and map switches as plain state. The three list choices each
 * set liste and hide the text line. TX shows the line only when the layout allows it. The
 * frequency scan toggles a flag and reports it through the message service when one exists. The
 * map spot setting is read from and written to the contest settings held by the settings object.
 */
#include "contestlog/ClusterSchalter.h"

#include "core/Messages.h"
#include "core/ToSetups.h"

void ClusterSchalter::Monitor()
{
    liste = Liste::Monitor;
    textzeile = false;
}

void ClusterSchalter::DXSpots()
{
    liste = Liste::DXSpots;
    textzeile = false;
}

void ClusterSchalter::AlarmSpots()
{
    liste = Liste::AlarmSpots;
    textzeile = false;
}

bool ClusterSchalter::TX()
{
    if (textzeileMoeglich) textzeile = true;
    // The result tells the window whether the line now shows; when the layout has none, textzeile
    // keeps its value.
    return textzeileMoeglich;
}

QString ClusterSchalter::freqscanEinText()
{
    return QStringLiteral("Die Frequenz-Scan-Funktion wurde eingeschaltet.\r\n"
                          "Tasten Pfeil hoch/runter: Frequenzänderung um 100 Hz\r\n"
                          "Tasten Ctrl + Pfeil hoch/runter: Frequenzänderung um 1 kHz\r\n"
                          "Ausschalten über gleiches Symbol. Zurück zur Ursprungs-Freq. mit ESC.");
}

QString ClusterSchalter::freqscanAusText()
{
    return QStringLiteral("Die Frequenz-Scan-Funktion wurde ausgeschaltet.");
}

void ClusterSchalter::freqscanUmschalten()
{
    freqscan = !freqscan;
    // Without a message service the flag still toggles; only the notice is left out.
    if (oMessages)
        oMessages->hpWeiter(QStringLiteral("Frequenz-Scan"), QStringLiteral("TRX-Frequenz ändern"),
                            freqscan ? freqscanEinText() : freqscanAusText(), false);
}

bool ClusterSchalter::KarteSpots()
{
    return oSetups && oSetups->getContest()->KarteSpots;
}

bool ClusterSchalter::KarteSpotsUmschalten()
{
    if (!oSetups) return false;
    // The contest settings are copied whole, changed and stored back whole.
    ToSetupContest c = *oSetups->getContest();
    c.KarteSpots = !c.KarteSpots;
    oSetups->setContest(c);
    return c.KarteSpots;
}

void ClusterSchalter::KarteSpotsLoeschen()
{
    if (!oSetups) return;
    ToSetupContest c = *oSetups->getContest();
    const bool alt = c.KarteSpots;
    c.KarteSpots = false;
    oSetups->setContest(c);
    // Two stores in a row: the first with the setting off, the second with the old value. The
    // setting ends as it was.
    c.KarteSpots = alt;
    oSetups->setContest(c);
}

ClusterKnopfLeiste clusterKnopfLeiste(int leistenBreite, const std::function<int(int)>& x)
{
    ClusterKnopfLeiste l;
    // Both the threshold and the compact places are converted by x, so the choice follows the
    // window's scaling.
    l.kompakt = leistenBreite < x(400);
    l.monitorText = l.kompakt ? QStringLiteral("Liste") : QStringLiteral("Monitor");
    l.monitorLinks = x(l.kompakt ? 5 : 20);
    l.monitorBreite = x(l.kompakt ? 50 : 80);
    l.spotsSichtbar = !l.kompakt;
    // The spot buttons' places are not scaled.
    l.dxSpotLinks = 100;
    l.dxAlarmLinks = 200;
    return l;
}
