#include "web/UpdateDienst.h"

#include "core/Messages.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "refdata/dbPrefix.h"
#include "refdata/dbPrefixSql.h"
#include "storage/Altdaten.h"
#include "storage/DbBase.h"
#include "storage/dbSetup.h"
#include "web/Laenderdatei.h"
#include "web/WebEinstellungen.h"

#include <QFile>
#include <QFileInfo>

namespace webupdate {

namespace {

const QString kAltePrefixe = QStringLiteral("PVPREFIX");

} // namespace

int laenderdateiDatum()
{
    const QFileInfo fi(webeinstellungen::laenderdatei());
    return fi.exists() ? ToDates::current().DateTimeToDate(fi.lastModified()) : 0;
}

bool fuellePrefixAusLaenderdatei(bool fehlerZeigen)
{
    laenderdatei::Ergebnis e;
    QString grund;
    if (!laenderdatei::konvertiereDatei(webeinstellungen::laenderdatei(), e, grund)) {
        if (fehlerZeigen && oMessages) oMessages->hpFehler(grund);
        return false;
    }
    TUpdateFkt eigener;
    TUpdateFkt& fkt = oUpdateFkt ? *oUpdateFkt : eigener;
    ToMessages* vorher = oMessages;
    if (!fehlerZeigen) oMessages = nullptr;
    const bool ok = fkt.importierePrefixZeilen(e.prefixZeilen, &e.specialZeilen);
    oMessages = vorher;
    // The country file's rows hold nothing of the operator's: an old prefix file that waits, or is put in place
    // later, still replaces them, as long as nothing is changed in the tables.
    if (ok)
        for (const enumPrefix art : {ePrefix, ePrefixSpecial})
            if (const std::unique_ptr<TdbBase> t = oeffnePrefixTabelleDb(art))
                altdaten::merkeErsatz(t->getDB(), QStringLiteral("der Länderdatei"));
    if (ok && oSetups) {
        ToSetupWeitere w = *oSetups->getWeitere();
        w.Upd.UpdLetztPrefix = laenderdateiDatum();
        oSetups->setWeitere(w);
    }
    return ok;
}

bool fuellePrefixTabelleWennLeer()
{
    int anzahl = 0;
    {
        TdbPrefix db(ePrefix, eTreiberSQLite);
        if (!db.hatTabelle()) return false;
        anzahl = db.Zaehle();
    }
    const bool leer = anzahl == 0;
    // The old prefix table took the place of the country file's rows: the button's next update takes the country
    // file again.
    if (altdaten::ersetzt(kAltePrefixe) && oSetups) {
        ToSetupWeitere w = *oSetups->getWeitere();
        w.Upd.UpdLetztPrefix = 0;
        oSetups->setWeitere(w);
    }
    // Also while an old prefix file waits for its mended copy: the country file stands in for it meanwhile, and
    // the old file still replaces its rows.
    if (leer && QFileInfo::exists(webeinstellungen::laenderdatei())) fuellePrefixAusLaenderdatei(true);
    // A table that held rows holds them still (nothing was written to it since): it is not opened again.
    const bool gefuellt = anzahl > 0 || TdbPrefix(ePrefix, eTreiberSQLite).Zaehle() > 0;
    if (gefuellt && altdaten::wartet(kAltePrefixe) && altdaten::vertreten(kAltePrefixe))
        altdaten::hinweis(QStringLiteral("Die Präfixtabelle hält bis dahin die Präfixe der Länderdatei. Eine heile "
                                         "PVPREFIX.DAT ersetzt sie beim nächsten Start, solange Sie an der "
                                         "Präfixtabelle nichts ändern."));
    return gefuellt;
}

bool altePrefixeWarten()
{
    return altdaten::wartet(kAltePrefixe);
}

void pruefePrefixTabelle()
{
    TdbPrefix db(ePrefix, eTreiberSQLite);
    if (db.Zaehle() > 0 || !oMessages) return;
    oMessages->hpFehler(QStringLiteral("Achtung: Die Präfixdatei konnte nicht gefunden werden bzw. ist leer. Ohne "
                                       "diese Datei kann das Programm nicht korrekt arbeiten! Sie können diese Datei "
                                       "vom Polvane-Server ") +
                        webeinstellungen::updateServerHost() + QStringLiteral(" herunterladen."));
}

} // namespace webupdate

QString TUpdateDienst::knopfStandard(bool prefix)
{
    return prefix ? QStringLiteral("Präfixdatei aktualisieren") : QStringLiteral("Calldatei aktualisieren");
}

void TUpdateDienst::text(const QString& s)
{
    if (knopfText) knopfText(s);
}

bool TUpdateDienst::PrefixUpdate()
{
    const int dateiTag = webupdate::laenderdateiDatum();
    const int letzter = oSetups ? oSetups->getWeitere()->Upd.UpdLetztPrefix : 0;
    if (dateiTag > 0 && dateiTag > letzter) {
        // The country file of the system is newer than the table: the same import as at start.
        if (schliessePrefixTabellen) schliessePrefixTabellen();
        text(QStringLiteral("Speichere Daten ..."));
        const bool ok = webupdate::fuellePrefixAusLaenderdatei(true);
        // Only data that was taken is called current; a failed import leaves the button as it was.
        text(ok ? QStringLiteral("Präfixdatei ist aktuell") : knopfStandard(true));
        if (ok) {
            // The old prefix file that waits is not forgotten: its mended copy still replaces the update.
            QString text = QStringLiteral("Update beendet.");
            if (webupdate::altePrefixeWarten())
                text += QStringLiteral("\n\nPVPREFIX.DAT wartet weiter im Datenordner: eine heile Kopie ersetzt "
                                       "diese Präfixe beim nächsten Start, solange Sie an der Präfixtabelle nichts "
                                       "ändern.");
            if (oMessages)
                oMessages->hpHinweis(QStringLiteral("Contest"), QStringLiteral("Update Präfix-Datei"), text, false);
            if (einstellungenSpeichern)
                einstellungenSpeichern();
            else
                dbSetup::SchreibeSetups();
        }
        return ok;
    }
    return serverUpdate(true);
}

bool TUpdateDienst::CallUpdate()
{
    return serverUpdate(false);
}

bool TUpdateDienst::serverUpdate(bool prefix)
{
    const QString ueberschrift = prefix ? QStringLiteral("Update Präfix-Datei") : QStringLiteral("Update Call-Datei");
    const QString host = webeinstellungen::updateServerHost();
    const QString fertigText =
        prefix ? QStringLiteral("Präfixdatei ist aktuell") : QStringLiteral("Calldatei ist aktuell");
    if (oMessages) {
        const QString hinweis =
            prefix ? QStringLiteral("Das Programm lädt jetzt von ") + host +
                         QStringLiteral(" ein Update der Präfix-Datei.")
                   : QStringLiteral("Das Programm lädt jetzt von ") + host +
                         QStringLiteral(" ein Update der Call-Datei. Dieser Vorgang kann einige Minuten dauern.\r\n\r\n"
                                        "Anmerkung: Um diese Datei und die Downloadzeit nicht übermäßig groß zu "
                                        "gestalten, enthält diese Call-Datei nur Rufzeichen der aktivsten OM/YL.");
        oMessages->hpWeiter(QStringLiteral("Contest"), ueberschrift, hinweis, false);
    }
    TUpdateCtrl ctrl(owner, false);
    TUpdateCtrlRec R;
    const bool geladen = ctrl.InfoLaden(R);
    text(QStringLiteral("Lade Daten ..."));
    // The info list is already in the update folder; the controller's folder is used again.
    TUpdateFkt eigener;
    TUpdateFkt& fkt = oUpdateFkt ? *oUpdateFkt : eigener;
    if (geladen) fkt.InfoLaden(R, ctrl.DatenDir);
    if (prefix)
        R.U.UCall.checked = false;
    else
        R.U.UPrefix.checked = false;
    const TUpdateRec& item = prefix ? R.U.UPrefix : R.U.UCall;
    const int server = ToDates::current().DateStringToDate(item.aktuellesDatum, VDefDatum);
    const int letzter =
        oSetups ? (prefix ? oSetups->getWeitere()->Upd.UpdLetztPrefix : oSetups->getWeitere()->Upd.UpdLetztCall) : 0;
    bool installiert = false;
    if (geladen && server > letzter && item.checked) {
        if (prefix && schliessePrefixTabellen) schliessePrefixTabellen();
        if (!prefix && schliesseCallTabellen) schliesseCallTabellen();
        text(QStringLiteral("Speichere Daten ..."));
        installiert = ctrl.LadeDateien(R);
        if (prefix) QFile::remove(QStringLiteral("pv6prefix-.zip"));
        text(installiert ? fertigText : knopfStandard(prefix));
        if (installiert && oMessages)
            oMessages->hpHinweis(QStringLiteral("Contest"), ueberschrift, QStringLiteral("Update beendet."), false);
        if (!prefix) QFile::remove(QStringLiteral("pv6callupd.csv"));
        if (einstellungenSpeichern)
            einstellungenSpeichern();
        else
            dbSetup::SchreibeSetups();
        return installiert;
    }
    if (!geladen) {
        // Nothing could be asked of the server (the transfer has said why): the program says nothing new about
        // its data, and the button keeps its own caption.
        text(knopfStandard(prefix));
        return false;
    }
    if (oMessages)
        oMessages->hpHinweis(QStringLiteral("Contest"), ueberschrift, QStringLiteral("Kein neues Update vorhanden."),
                             false);
    text(fertigText);
    return false;
}
