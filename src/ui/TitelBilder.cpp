/*
 * Maps an upper-cased window title to a picture resource name by testing it against word lists in
 * sequence, and loads that picture into a label. Each word is upper-cased through cp1252::upper
 * before comparing, so titles must be upper-cased the same way.
 */
#include "ui/TitelBilder.h"

#include "core/Cp1252.h"
#include "ui/Bildressourcen.h"

#include <QLabel>
#include <QPixmap>
#include <initializer_list>

namespace {

// True only when t equals one of the upper-cased words whole; "KARTE" matches, "KARTE 2" does not.
bool gleich(const QString& t, std::initializer_list<const char*> woerter)
{
    for (const char* w : woerter)
        if (t == cp1252::upper(QString::fromUtf8(w))) return true;
    return false;
}

// True when any upper-cased word occurs anywhere in t, so "DOK" also matches a longer title
// containing it.
bool enthaelt(const QString& t, std::initializer_list<const char*> woerter)
{
    for (const char* w : woerter)
        if (t.contains(cp1252::upper(QString::fromUtf8(w)))) return true;
    return false;
}

} // namespace

QString TitelBildName(const QString& t)
{
    // Rules run in order and each match overwrites bild. Example: "LOGBUCH AUSWAHL" first gets the
    // list picture, then the later Auswahl rule sets the diplom picture.
    QString bild;
    if (gleich(t, {"Satelliten", "Satellitenkarte"})) bild = "imghauptsatwgross";
    if (gleich(t, {"Eigene Listen", "Einzelauswertung", "Übersicht", "Aufgaben", "Standardliste", "Matrix", "Diagramm",
                   "Karte", "DXCC Award", "Weitere Listen"}))
        bild = "imghauptstatwgross";
    if (gleich(t, {"Call-Liste", "Call-Hintergrunddaten", "Prefix-Liste", "Eigene Prefixeditor"}) ||
        enthaelt(t, {"DOK", "LDK", "Gebiet1", "Gebiet2", "IOTA"}) ||
        gleich(t, {"US-Staaten", "US-Counties", "Stationen", "Dateneditoren", "PREFIXEDITOR", "EIGENER PRÄFIXEDITOR"}))
        bild = "imghauptlistewgross";
    if (enthaelt(t, {"Logbuch"}) || gleich(t, {"QSL-Eingang"})) bild = "imghauptlistewgross";
    if (gleich(t, {"Liste der Logbücher"})) bild = "imghauptlistewgross";
    if (gleich(t, {"Diplome", "Filter", "Auswertungen"})) bild = "imghauptdiplomwgross";
    if (gleich(t, {"Contest-Logs"})) bild = "imghauptdiplomwgross";
    // These are substring tests, so "VORAUSWAHL" hits both Vorauswahl and Auswahl; the result is
    // the same.
    if (enthaelt(t, {"alle Einträge", "Vorauswahl", "Auswahl", "eingereichte", "bestätigte", "gesperrte"}))
        bild = "imghauptdiplomwgross";
    if (gleich(t, {"DX-Cluster", "DX-Alarm", "DX-Meldungen"})) bild = "imghauptdxclusterwgross";
    if (gleich(t, {"Datenabgleich"})) bild = "imghauptabgleichwgross";
    if (gleich(t, {"Internet-Update", "Web-QSO-Austausch", "Online-Update"})) bild = "imghauptupdatewgross";
    if (enthaelt(t, {"LogCheck"}) || enthaelt(t, {"ausgewählte QSOs"})) bild = "imghauptlogcheckwgross";
    if (gleich(t, {"Label drucken oder senden", "Neues Label erstellen", "Vorlagen", "Etiketten-Formate",
                   "Karten-Formate", "Symbolbibliotheken", "Einstellungen", "GEDRUCKTE DATENSÄTZE", "Label erstellen",
                   "Label ändern", "Label", "Label-Liste"}))
        bild = "imghauptdruckenwgross";
    if (gleich(t, {"QSOs zum Druck auswählen"})) bild = "imghauptdruckenwgross";
    return bild;
}

void TitelBildZuCaption(QLabel* img, QLabel*, const QString& titelGross)
{
    const QString name = TitelBildName(titelGross);
    // A missing image control, no matching rule or no resource store leaves the label as it was.
    if (!img || name.isEmpty() || !oBildressourcen) return;
    const QImage bild = oBildressourcen->Bild(name);
    // A name that yields a null image also keeps the old picture.
    if (!bild.isNull()) img->setPixmap(QPixmap::fromImage(bild));
}
