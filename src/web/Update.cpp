/*
 * Loads the update info from the update server, marks the items that have newer data and installs
 * the chosen ones. TUpdateCtrl is the front: InitUpdateRecs fills the items of a TUpdateCtrlRec
 * from the settings. InfoLaden calls it first, downloads the info file and lets werteInfoAus set
 * each item's size, date and check mark. LadeDateien then fetches and imports the call delta, the
 * prefix archive and the help archive, and SpeichereDaten writes the items' dates back. All
 * transfers go through the global web service or a fallback of this file's own, and each failure
 * is shown and kept in letzterFehler.
 */
#include "web/Update.h"
#include "core/Kurz.h"

#include "core/FileFkt.h"
#include "core/Messages.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "web/WebEinstellungen.h"
#include "web/WebSS.h"
#include "web/ZipMsgForm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QUrl>

// The update functions the controller uses when set; otherwise TUpdateCtrl::fkt falls back to its
// own instance.
TUpdateFkt* oUpdateFkt = nullptr;

using namespace updatedateien;

namespace {

using kurz::str;

// The global web service when set, otherwise one of this function's own, created on first use;
// weitere and dirs below likewise fall back to default settings without oSetups.
TWebSS& web()
{
    static TWebSS eigener;
    return oWebSS ? *oWebSS : eigener;
}

ToSetupWeitere weitere()
{
    return oSetups ? *oSetups->getWeitere() : ToSetupWeitere{};
}
ToSetupDirs dirs()
{
    return oSetups ? oSetups->getDirs() : ToSetupDirs{};
}

int heute()
{
    return ToDates::current().Today();
}

const QString kNichtGeladen = QStringLiteral("Die Datei konnte nicht geladen werden.");

// A file the server answered with an HTML page (an error page served with status 200).
bool istHtml(const QString& pfad)
{
    // An unreadable file counts as no HTML page; only the start is checked, after blanks and a
    // UTF-8 byte order mark.
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray anfang = f.read(512).trimmed();
    if (anfang.startsWith("\xEF\xBB\xBF")) return anfang.mid(3).trimmed().startsWith('<');
    return anfang.startsWith('<');
}

// A date text "dd.mm.yyyy" (or "yyyy-mm-dd") as day number; -1 when unreadable.
int datumAusText(const QString& s)
{
    const ToDates& d = ToDates::current();
    // The German format is tried first, then ISO; a result of 0 or below from either counts as
    // unreadable.
    const int r = d.DateStringToDate(s, VDefDatum);
    if (r > 0) return r;
    const int iso = d.DateStringToDate(s, VDefDatumISO);
    return iso > 0 ? iso : -1;
}

QStringList leseZeilen(const QString& pfad)
{
    QStringList z;
    // A file that cannot be opened gives an empty list instead of an exception.
    try {
        str().LoadIntoStringsReadOnly(pfad, z);
    } catch (const EFOpenError&) {
        z.clear();
    }
    return z;
}

} // namespace

QString updateOrdner(const QString& einstellung, const QString& basis)
{
    const TFileBaseSS fb;
    // A root setting is used as it is, otherwise it is taken relative to basis; a non-empty result
    // always ends with a separator, so file names can be appended directly.
    QString r = fb.IstRootDir(einstellung) ? einstellung : fb.AddBackSlash(basis) + einstellung;
    if (!r.isEmpty() && !r.endsWith(QLatin1Char('/')) && !r.endsWith(QLatin1Char('\\'))) r += QLatin1Char('/');
    return r;
}

QString updateBasis()
{
    return webeinstellungen::updateServer();
}

// ---- TUpdateFkt ------------------------------------------------------------------------------------------

void TUpdateFkt::fehler(const QString& text)
{
    letzterFehler = text;
    // The text stays in letzterFehler even without the message service.
    if (oMessages) oMessages->hpFehler(text);
}

QString TUpdateFkt::InfoDateiname(bool mitAdresse) const
{
    const QString n = QLatin1String(UpdateInfoFile);
    // With the address, the file lies in the "download" folder of the update server.
    return mitAdresse ? updateBasis() + QStringLiteral("/download/") + n : n;
}

namespace {

// One info line applied to one item.
void itemRegel(TUpdateRec& item, const QString& key, const QString& datum, const QString& groesse, bool ignorieren)
{
    // Only the line whose key is the item's info name in upper case applies; an item without an
    // info name, such as program or beta, is never touched.
    if (item.Infoname.isEmpty() || key != str().AnsiUpperCase(item.Infoname)) return;
    const int size = str().StrToInt(groesse); // raises for a size that is no number
    item.size = size;
    item.aktuellesDatum = datum;
    // The item is marked for loading when it was never loaded, when the server's date is newer
    // than the last load, or when dates are ignored. An unreadable date gives -1 and so never
    // counts as newer.
    if (item.letztesDatum <= 0 || datumAusText(datum) > item.letztesDatum || ignorieren) {
        item.checked = true;
        item.Status = QStringLiteral("laden");
    }
    item.enabled = true;
    // A size of 0 takes the item out of the choice, whatever its date.
    if (item.size == 0) {
        item.checked = false;
        item.enabled = false;
        item.Status.clear();
    }
}

// Round half to even of a non-negative quotient.
int rundeGerade(double v)
{
    // Half values go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    const double f = std::floor(v);
    const double rest = v - f;
    if (rest > 0.5) return int(f) + 1;
    if (rest < 0.5) return int(f);
    return (int(f) % 2 == 0) ? int(f) : int(f) + 1;
}

} // namespace

bool TUpdateFkt::InfoLaden(TUpdateCtrlRec& R, const QString& DatenDir, QLabel* lanzbyte, QProgressBar* progress)
{
    letzterFehler.clear();
    const QString ordner = updateOrdner(dirs().DirUpdate, DatenDir);
    // A folder that cannot be created is reported, but the download is still tried.
    if (!ordner.isEmpty() && !QDir(ordner).exists() && !QDir().mkpath(ordner) && oMessages)
        oMessages->hpFehler(QStringLiteral("Fehler beim Erstellen des Ordners ") + ordner);
    const QString datei = ordner + InfoDateiname(false);

    bool ok = web().ReadFile(InfoDateiname(true), datei, false, QString(), 0, lanzbyte, progress, 0);
    // Only a failure the operator did not cancel, with https set for all addresses, leads to the
    // offer of a plain http connection.
    if (!ok && !web().letzterAbbruch && oSetups && oSetups->getExtern()->Web.https_alle && oMessages) {
        const QString frage =
            QStringLiteral("Die Updateinfo kann nicht über die sichere Webseite ") + ToSetups::DomainHTTPS(true) +
            QStringLiteral(" geladen werden. Eventuell kann Ihr Internetexplorer die gesicherte Verbindung nicht "
                           "herstellen. Möchten Sie eine ungesicherte Verbindung zu herstellen?");
        if (oMessages->hpJaNeinFrage(QStringLiteral("Update"), QStringLiteral("Updateinfo"), frage, false)) {
            // The setting is switched off for the retry. After a success, the second answer sets
            // it: "yes" keeps plain http and "no" returns to https. After another failure https is
            // switched on again.
            ToSetupExtern kopie = *oSetups->getExtern();
            kopie.Web.https_alle = false;
            oSetups->setExtern(kopie);
            ok = web().ReadFile(InfoDateiname(true), datei, false, QString(), 0, lanzbyte, progress, 0);
            if (ok) {
                const QString frage2 =
                    QStringLiteral("Das Laden über die ungesicherte Verbindung war erfolgreich. Soll das Programm "
                                   "zukünftig ungesicherte http-Verbindungen nutzen? (Sie können die Einstellung "
                                   "jederzeit ändern bei \"Programmoptionen - Callbook und Internet - "
                                   "Einstellungen\")");
                kopie.Web.https_alle =
                    !oMessages->hpJaNeinFrage(QStringLiteral("Update"), QStringLiteral("Updateinfo"), frage2, false);
            } else {
                kopie.Web.https_alle = true;
            }
            oSetups->setExtern(kopie);
        }
    }
    const QString nichtGeladen =
        kNichtGeladen + QStringLiteral(" (") + QLatin1String(UpdateInfoFile) + QLatin1Char(')');
    // An answer that is an HTML page counts as failure. The file is removed and the web service's
    // last address reset, so the error page never passes as the info file.
    if (ok && istHtml(datei)) {
        ok = false;
        QFile::remove(datei);
        web().resetLastURL();
        web().letzterFehler = QStringLiteral("Der Server antwortet mit einer HTML-Seite");
    }
    if (!ok) {
        const QString grund = web().letzterFehler;
        // The web service's reason, when it gave one, follows the general message on a new line.
        fehler(grund.isEmpty() ? nichtGeladen : nichtGeladen + QStringLiteral("\r\n") + grund);
        return false;
    }
    if (lanzbyte) lanzbyte->clear();
    werteInfoAus(R, datei, ordner, lanzbyte, progress);
    return true;
}

void TUpdateFkt::werteInfoAus(TUpdateCtrlRec& R, const QString& datei, const QString& ordner, QLabel* lanzbyte,
                              QProgressBar* progress)
{
    const QString nichtGeladen =
        kNichtGeladen + QStringLiteral(" (") + QLatin1String(UpdateInfoFile) + QLatin1Char(')');
    const QStringList zeilen = leseZeilen(datei);
    // An empty or unreadable info file is reported, and no item changes then.
    if (zeilen.isEmpty()) fehler(nichtGeladen);

    const ToSetupWeitereUpd upd = weitere().Upd;
    QStringList fehlerhaft;
    int nr = 0;
    for (const QString& zeile : zeilen) {
        ++nr;
        // Split at the first and second ';' by position; a third ';' ends the size.
        QString key, datum, groesse;
        // A line without ";" leaves all three parts empty and so matches no item.
        // "KEY;DATE;SIZE;x" gives key "KEY", date "DATE" and size "SIZE", while a line with a
        // single ";" gives a key and a size but no date.
        const int p1 = int(zeile.indexOf(QLatin1Char(';')));
        if (p1 >= 0) {
            key = zeile.left(p1);
            const QString rest = zeile.mid(p1 + 1);
            const int p2 = int(rest.indexOf(QLatin1Char(';')));
            if (p2 < 0) {
                groesse = rest;
            } else {
                datum = rest.left(p2);
                const QString rest2 = rest.mid(p2 + 1);
                const int p3 = int(rest2.indexOf(QLatin1Char(';')));
                groesse = p3 < 0 ? rest2 : rest2.left(p3);
            }
        }
        // Lines that are too long are reported and skipped before any item changes.
        if (zeile.size() > MaxZeilenLaenge) {
            fehlerhaft << QString::number(nr);
            continue;
        }
        // A line that cannot be read is skipped and reported; the items keep what the good lines set.
        try {
            // Each item is changed on a copy and written back only when the whole line was read,
            // so a number that cannot be read leaves both items as they were.
            TUpdateRec prefix = R.U.UPrefix;
            itemRegel(prefix, key, datum, groesse, LetztesDatumIgnorieren);
            // Every line other than the call item's goes only to the prefix item; this comparison
            // uses the key as written, not in upper case.
            if (key != R.U.UCall.Infoname || R.U.UCall.Infoname.isEmpty()) {
                R.U.UPrefix = prefix;
                continue;
            }
            // The call item: the server counts the records changed since the last imported change.
            TUpdateRec call = R.U.UCall;
            call.anz = 0;
            const QString datParam = LetztesDatumIgnorieren ? QString() : upd.UpdLetztCallAendDatum;
            const QString zaehlDatei = ordner + QLatin1String(CallUpdateCountFile);
            QFile::remove(zaehlDatei); // never read the answer of an earlier run
            // Spaces in the stored change date are encoded as "%20"; with dates ignored the
            // parameter is empty.
            const QString adresse = updateBasis() + QStringLiteral("/getCalldaten.htm?f=d&lDatum=") +
                                    QString(datParam).replace(QLatin1Char(' '), QStringLiteral("%20"));
            // The result of the request is not checked; only a count file that exists is read.
            web().ReadFile(adresse, zaehlDatei, false, QString(), 0, lanzbyte, progress, 10000);
            QString d = datum, g = groesse;
            if (QFileInfo::exists(zaehlDatei)) {
                for (const QString& z : leseZeilen(zaehlDatei)) {
                    // Empty lines and lines of an HTML answer are skipped; of several data lines,
                    // the last one sets the count and the date.
                    if (z.isEmpty() || z.contains(QLatin1Char('<'))) continue;
                    call.anz = str().StrToInt(str().FindeWertCSV(1, z, true));
                    // The size is the count divided by ten and rounded half to even: 25 records
                    // give 2 and 35 give 4. Three records give 0, which is raised to 1 so that
                    // itemRegel does not disable an item that has changes.
                    g = QString::number(rundeGerade(double(call.anz) * 100.0 / 1000.0));
                    if (g == QLatin1String("0") && call.anz > 0) g = QStringLiteral("1");
                    const QString iso = str().FindeWertCSV(2, z, true).left(10);
                    const int tag = ToDates::current().DateStringToDate(iso, VDefDatumISO);
                    // The server's ISO date becomes the German form that datumAusText reads first;
                    // an unreadable date gives an empty one.
                    d = tag > 0 ? ToDates::current().DateToDateString(tag, VDefDatum) : QString();
                }
            }
            itemRegel(call, key, d, g, LetztesDatumIgnorieren);
            // With call data switched off, the item keeps its size but is not marked.
            if (upd.KeineCallDaten) call.checked = false;
            R.U.UPrefix = prefix;
            R.U.UCall = call;
        } catch (const EConvertError&) {
            fehlerhaft << QString::number(nr);
        }
    }
    if (!fehlerhaft.isEmpty() && oMessages)
        oMessages->hpFehler(QStringLiteral("Die Updateinfo enthält fehlerhafte Zeilen (Zeile %1); sie wurden "
                                           "übergangen.")
                                .arg(fehlerhaft.join(QStringLiteral(", "))));
}

// ---- install pass ------------------------------------------------------------------------------------------

struct TUpdateFkt::Pass
{
    // Resolved once per pass: the update folder receives the downloads, and the temporary folder
    // receives the backups.
    QString updateOrdner, tempOrdner;
    PFortschrittUpdateForm callback;
    QLabel* label = nullptr;
    QProgressBar* bar = nullptr;
    zipentpacken::ZipProgress zipProgress;
    zipentpacken::ZipTick zipTick;
    // Set when the operator cancels a download and handed to the callback with each message; once
    // set, no further archive is loaded or unpacked.
    bool abbruch = false;
    // Set for each failure that was not a cancellation; either flag makes the pass fail.
    bool fehlerGemeldet = false;
    void sende(enumUpdateFormFortschritt m, const QString& s)
    {
        // Without a callback the messages are dropped.
        if (callback) callback(m, s, abbruch);
    }
};

bool TUpdateFkt::LadeDatei(TUpdateRec& item, qint64 minGroesse, Pass& p)
{
    web().ssProt(QStringLiteral("Upd LP"));
    if (p.abbruch) {
        p.sende(eUpdateFLadeAbbruch, item.Localname);
        return false;
    }
    const QString archiv = p.updateOrdner + item.Localname;
    // The archive of the previous run is kept in the temporary folder.
    if (QFileInfo::exists(archiv)) {
        // The backup name is the archive's name up to its first dot plus ".zalt", so
        // "pv6prefix-.zip" gives "pv6prefix-.zalt". An older backup is removed first because
        // rename does not overwrite.
        const QString alt = p.tempOrdner + item.Localname.section(QLatin1Char('.'), 0, 0) + QStringLiteral(".zalt");
        QFile::remove(alt);
        QFile::rename(archiv, alt);
    }
    p.sende(eUpdateFLadeStart, item.Localname);
    web().ssProt(QStringLiteral("Upd LP1"));
    // The download goes straight to the archive's place in the update folder.
    const bool ok = web().ReadFile(item.Webname, archiv, false, QString(), 0, p.label, p.bar, item.size);
    web().ssProt(QStringLiteral("Upd LP2 ") + (ok ? QStringLiteral("ja") : QStringLiteral("nein")));
    p.sende(ok ? eUpdateFLadeEnde : eUpdateFLadeNichtOK, item.Localname);
    // A download the operator cancelled ends the whole pass.
    if (web().letzterAbbruch) p.abbruch = true;
    const QString meldung = kNichtGeladen + QStringLiteral(" (") + item.Localname + QLatin1Char(')');
    if (!ok) {
        fehler(meldung + QStringLiteral("\r\n") + web().letzterFehler);
        return false;
    }
    // A download smaller than minGroesse bytes fails with the hint to contact the hotline.
    if (TFileBaseSS().SizeDat(archiv) >= minGroesse) return true;
    p.sende(eUpdateFLadeNichtOK, item.Localname);
    fehler(meldung + QStringLiteral("\r\nNehmen Sie mit der Hotline Kontakt auf."));
    return false;
}

bool TUpdateFkt::EntpackeDatei(TUpdateRec& item, Pass& p)
{
    if (p.abbruch) return false;
    // The item's target folder is used as given or relative to the working directory; with none,
    // the archive is unpacked into ".".
    const QString ziel = updateOrdner(item.Zielordner, QString());
    if (!ziel.isEmpty()) QDir().mkpath(ziel);
    auto verschiebe = [](const QString& von, const QString& nach) {
        if (!QFileInfo::exists(von)) return;
        QFile::remove(nach);
        QFile::rename(von, nach);
    };
    const QString basis = p.updateOrdner + item.Zielname;
    const QString sicherung = p.tempOrdner + item.Zielname;
    // Existing data files are moved into the temporary folder before unpacking, and the index is
    // removed. InitUpdateRecs gives the prefix and help items no Zielname, so this happens only
    // for items that have one.
    if (!item.Zielname.isEmpty()) {
        verschiebe(basis + QStringLiteral(".DAT"), sicherung + QStringLiteral(".DALT"));
        verschiebe(basis + QStringLiteral(".DB"), sicherung + QStringLiteral(".DALT"));
        verschiebe(basis + QStringLiteral(".CSV"), sicherung + QStringLiteral(".CALT"));
        QFile::remove(basis + QStringLiteral(".IX"));
    }
    p.sende(eUPdateFExpandStart, item.Localname);
    // The older layout shows the zip message window while the archive is unpacked.
    std::unique_ptr<TZipMsgform> fenster;
    // The window needs a QApplication; a non-GUI application or the newer layout unpacks without
    // it.
    if (!(oSetups && oSetups->pv7erlaubt) && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        fenster = std::make_unique<TZipMsgform>();
        // The controller's zip handlers reach the window through aktuellesZipFenster, which is
        // cleared before the window is destroyed.
        aktuellesZipFenster = fenster.get();
        fenster->Memo1->clear();
        fenster->show();
    }
    QString grund;
    const bool ok = zipentpacken::entpacke(p.updateOrdner + item.Localname, ziel.isEmpty() ? QStringLiteral(".") : ziel,
                                           grund, p.zipProgress, p.zipTick);
    aktuellesZipFenster = nullptr;
    fenster.reset();
    p.sende(eUpdateFExpandEnde, item.Localname);
    if (!item.Zielname.isEmpty()) {
        auto zurueck = [&](const char* endung, const char* alt) {
            const QString datei = basis + QLatin1String(endung);
            // A file the archive did not bring back is restored from its backup, and the step is
            // reported as not OK.
            if (!QFileInfo::exists(datei) && QFileInfo::exists(sicherung + QLatin1String(alt))) {
                p.sende(eUpdateFExpandNichtOK, item.Localname);
                verschiebe(sicherung + QLatin1String(alt), datei);
            }
        };
        zurueck(".CSV", ".CALT");
        zurueck(".DB", ".DALT");
    }
    if (!ok)
        fehler(QStringLiteral("Die Datei %1 konnte nicht entpackt werden.").arg(item.Localname) +
               QStringLiteral("\r\n") + grund);
    // The unpack result decides even when backups were restored.
    return ok;
}

bool TUpdateFkt::ladeUndEntpacke(TUpdateRec& item, Pass& p)
{
    // Unchecked items and items the info file gave no size are skipped without an error.
    if (!item.checked || item.size <= 0) return false;
    // An empty download is never an archive.
    if (!LadeDatei(item, 1, p)) {
        // A failure caused by cancelling is not counted as a reported error; the false return
        // still stops this item.
        p.fehlerGemeldet = p.fehlerGemeldet || !p.abbruch;
        return false;
    }
    if (!EntpackeDatei(item, p)) {
        p.fehlerGemeldet = p.fehlerGemeldet || !p.abbruch;
        return false;
    }
    return true;
}

bool TUpdateFkt::LadeDateien(TUpdateCtrlRec& R, const QString& DatenDir, const PFortschrittUpdateForm& cb,
                             QLabel* lAnzByte, QProgressBar* progress, const zipentpacken::ZipProgress& zipprogress,
                             const zipentpacken::ZipTick& ziptick)
{
    // Each pass starts without an error, so letzterFehler afterwards holds only this pass's last
    // failure.
    letzterFehler.clear();
    Pass p;
    // The folders are resolved once for the whole pass.
    p.updateOrdner = updateOrdner(dirs().DirUpdate, DatenDir);
    p.tempOrdner = updateOrdner(dirs().DirTemp, DatenDir);
    if (!p.updateOrdner.isEmpty()) QDir().mkpath(p.updateOrdner);
    if (!p.tempOrdner.isEmpty()) QDir().mkpath(p.tempOrdner);
    p.callback = cb;
    p.label = lAnzByte;
    p.bar = progress;
    p.zipProgress = zipprogress;
    p.zipTick = ziptick;

    // Call data: the records changed since the last imported change.
    TUpdateRec& call = R.U.UCall;
    // The call item has no archive: the records changed since the stored change date are fetched
    // as CSV and imported.
    if (call.checked && call.size > 0 && !weitere().Upd.KeineCallDaten) {
        p.sende(eUpdateFLadeStart, call.Localname);
        const QString delta = p.updateOrdner + QLatin1String(CallUpdateCSV);
        QFile::remove(delta); // a failed download must not import the delta of an earlier run
        const QString datParam = LetztesDatumIgnorieren ? QString() : weitere().Upd.UpdLetztCallAendDatum;
        const QString adresse = updateBasis() + QStringLiteral("/getCalldaten.htm?f=ac&reg=Contest&lDatum=") +
                                QString(datParam).replace(QLatin1Char(' '), QStringLiteral("%20"));
        bool ok = web().ReadFile(adresse, delta, false, QString(), 0, lAnzByte, progress, 10000);
        p.sende(eUpdateFLadeEnde, call.Localname);
        QString grund = web().letzterFehler;
        // An empty answer or an HTML page is not call data.
        if (ok && (TFileBaseSS().SizeDat(delta) <= 0 || istHtml(delta))) {
            ok = false;
            grund = QStringLiteral("Die Antwort des Servers enthält keine Calldaten.");
        }
        if (!ok) {
            QFile::remove(delta);
            web().resetLastURL();
            fehler(kNichtGeladen + QStringLiteral(" (") + QLatin1String(CallUpdateCSV) + QStringLiteral(")\r\n") +
                   grund);
            p.fehlerGemeldet = true;
        } else {
            // The bar's maximum becomes the record count set during the info pass.
            if (progress) {
                progress->setValue(0);
                progress->setMaximum(1000);
                progress->setMaximum(call.anz);
            }
            p.sende(eUpdateFUpdateStart, call.Localname);
            QString neuestes = R.lCallaendDatum_s;
            // ImportiereCalls moves neuestes to the newest change date it imported; R takes it
            // over only on success, so a failed import leaves R's change date as it was.
            if (ImportiereCalls(p.updateOrdner, lAnzByte, neuestes, call.anz, progress)) {
                R.lCallaendDatum_s = neuestes;
                p.sende(eUpdateFUpdateEnde, call.Localname);
                // The item's date becomes today, which SpeichereDaten stores later.
                call.letztesDatum = heute();
            } else {
                p.fehlerGemeldet = true;
            }
        }
    }
    // Prefix tables: only what this archive brings is imported, so the tables of an earlier run go first, and an
    // archive without the prefix table is a failed update.
    TUpdateRec& prefix = R.U.UPrefix;
    // The old tables are removed only when the prefix archive is going to be loaded; a cancelled
    // pass leaves them.
    if (prefix.checked && prefix.size > 0 && !p.abbruch) {
        QFile::remove(p.updateOrdner + QLatin1String(PrefixCSV));
        QFile::remove(p.updateOrdner + QLatin1String(PrefixSpecialCSV));
    }
    if (ladeUndEntpacke(prefix, p)) {
        // Without the prefix table in the archive nothing is imported, and the earlier data stay.
        if (!QFileInfo(p.updateOrdner + QLatin1String(PrefixCSV)).isFile()) {
            fehler(QStringLiteral("Das Archiv %1 enthält keine Datei %2. Die bisherigen Daten bleiben erhalten.")
                       .arg(prefix.Localname, QLatin1String(PrefixCSV)));
            p.fehlerGemeldet = true;
        } else if (ImportierePrefixe(p.updateOrdner)) {
            p.sende(eUpdateFUpdateEnde, R.U.UPrefix.Localname);
            R.U.UPrefix.letztesDatum = heute();
        } else {
            p.fehlerGemeldet = true;
        }
    }
    // Help files.
    if (ladeUndEntpacke(R.U.UHilfe, p)) {
        p.sende(eUpdateFUpdateEnde, R.U.UHilfe.Localname);
        R.U.UHilfe.letztesDatum = heute();
    }
    // A cancelled pass installed only part of what was chosen: it is no success.
    return !p.fehlerGemeldet && !p.abbruch;
}

// ---- TUpdateCtrl ---------------------------------------------------------------------------------------------

TUpdateCtrl::TUpdateCtrl(QWidget* owner, bool schnell) : aowner(owner), schnellschalter(schnell) {}

TUpdateFkt& TUpdateCtrl::fkt()
{
    static TUpdateFkt eigener;
    // The global update functions when set, otherwise an instance of this function's own.
    return oUpdateFkt ? *oUpdateFkt : eigener;
}

void TUpdateCtrl::InitUpdateRecs(TUpdateCtrlRec& R)
{
    // R is reset first, so the marks, sizes and call change date of an earlier info pass are lost.
    // DatenDir becomes the base for folders given as relative paths.
    R = TUpdateCtrlRec{};
    DatenDir = oSetups ? oSetups->getExtern()->Programme.PolvanePfadDaten : QString();
    const ToSetupDirs d = dirs();
    const QString upd = updateOrdner(d.DirUpdate, DatenDir);
    const QString hilfe = updateOrdner(d.DirHilfe, DatenDir);
    const ToSetupWeitereUpd u = weitere().Upd;
    // A negative stored date counts as never loaded.
    auto datum = [](int32_t v) { return v > 0 ? v : 0; };
    const QString base = updateBasis() + QStringLiteral("/download/");
    auto item = [&](TUpdateRec& it, const char* info, const char* local, const char* ziel, const QString& ordner,
                    int32_t letzt) {
        it.Infoname = QLatin1String(info);
        it.Localname = QLatin1String(local);
        // Items without a local name (program, beta, DXCC photos) get no address and are never
        // downloaded here.
        it.Webname = it.Localname.isEmpty() ? QString() : base + it.Localname;
        it.Zielname = QLatin1String(ziel);
        it.Zielordner = ordner;
        it.letztesDatum = datum(letzt);
    };
    item(R.U.UPrefix, "PV6PREFIX-", "pv6prefix-.zip", "", upd, u.UpdLetztPrefix);
    item(R.U.UProgramm, "", "", "", QString(), u.UpdLetztUpd_);
    item(R.U.UBeta, "", "", "", QString(), u.UpdLetztUpdBeta);
    item(R.U.UHilfe, "PROGHILFEPV6", "proghilfepv6.zip", "", hilfe, u.UpdLetztHilfe);
    item(R.U.UCall, "PV6CALLUPD", "pv6callupd-.zip", "", QString(), u.UpdLetztCall);
    item(R.U.UIOTA, "PV6IOTAUPD-", "pv6iotaupd-.zip", "pv6iotaupd", upd, u.UpdLetztIOTA);
    item(R.U.UDOK, "PV6DOKUPD-", "pv6dokupd-.zip", "pv6dokupd", upd, u.UpdLetztDOK);
    item(R.U.ULDK, "PV6LDKUPD-", "pv6ldkupd-.zip", "pv6ldkupd", upd, u.UpdLetztLDK);
    const bool sirdal = oSetups && oSetups->getExtern()->Programme.NutzeSirdal;
    // The DXCC photos item's info name depends on whether Sirdal is used.
    item(R.U.UDXCCFotos, sirdal ? "PV6BC" : "PV6B", "", "", QString(), u.UpdLetztDXCCFotos);
}

bool TUpdateCtrl::InfoLaden(TUpdateCtrlRec& R, QLabel* lanzbyte, QProgressBar* progress)
{
    // The items are rebuilt from the settings before each info pass, which also sets DatenDir for
    // LadeDateien.
    InitUpdateRecs(R);
    return fkt().InfoLaden(R, DatenDir, lanzbyte, progress);
}

bool TUpdateCtrl::LadeDateien(TUpdateCtrlRec& R, const PFortschrittUpdateForm& cb, QLabel* lanzbyte,
                              QProgressBar* progress, const zipentpacken::ZipProgress& zipprogress)
{
    // The result is also kept in UpdateFehler for the caller.
    UpdateFehler = false;
    // The caller's extraction handler in the newer layout; otherwise the controller's own, which shows the
    // progress in the zip message window while there is one.
    const bool pv7 = oSetups && oSetups->pv7erlaubt;
    // Forwards progress to the zip window while one is shown; outside EntpackeDatei the pointer is
    // null and the progress is dropped.
    const zipentpacken::ZipProgress eigener = [](const zipentpacken::ZipProgressDetails& d) {
        if (aktuellesZipFenster) aktuellesZipFenster->ZipProgress(d);
    };
    const bool ok =
        fkt().LadeDateien(R, DatenDir, cb, lanzbyte, progress, pv7 && zipprogress ? zipprogress : eigener, [this] {
            if (aktuellesZipFenster) aktuellesZipFenster->ZipTick(FNewCount);
        });
    UpdateFehler = !ok;
    // The dates are saved even after a failure, so items installed before it keep their new dates.
    SpeichereDaten(R);
    return ok;
}

void TUpdateCtrl::SpeichereDaten(const TUpdateCtrlRec& R)
{
    if (!oSetups) return;
    ToSetupWeitere w = *oSetups->getWeitere();
    w.Upd.UpdLetztUpd_ = R.U.UProgramm.letztesDatum;
    w.Upd.UpdLetztUpdBeta = R.U.UBeta.letztesDatum;
    w.Upd.UpdLetztHilfe = R.U.UHilfe.letztesDatum;
    w.Upd.UpdLetztPrefix = R.U.UPrefix.letztesDatum;
    w.Upd.UpdLetztCall = R.U.UCall.letztesDatum;
    w.Upd.UpdLetztIOTA = R.U.UIOTA.letztesDatum;
    w.Upd.UpdLetztDOK = R.U.UDOK.letztesDatum;
    w.Upd.UpdLetztLDK = R.U.ULDK.letztesDatum;
    w.Upd.UpdLetztDXCCFotos = R.U.UDXCCFotos.letztesDatum;
    // An empty change date never replaces the stored one.
    if (!R.lCallaendDatum_s.isEmpty()) w.Upd.UpdLetztCallAendDatum = R.lCallaendDatum_s;
    oSetups->setWeitere(w);
}

namespace {
QString infoSeite(const char* name)
{
    const bool englisch = oUpdateFkt && oUpdateFkt->sprachumschaltung;
    // English adds "e" before the ending: "updinfopv6" gives ".../download/updinfopv6e-.htm",
    // German ".../download/updinfopv6-.htm".
    return updateBasis() + QStringLiteral("/download/") + QLatin1String(name) +
           (englisch ? QStringLiteral("e") : QString()) + QStringLiteral("-.htm");
}
} // namespace

QString TUpdateCtrl::InfoDatei() const
{
    return infoSeite("updinfopv6");
}
QString TUpdateCtrl::TippsDatei() const
{
    return infoSeite("updinfotipps");
}
void TUpdateCtrl::InfoGross()
{
    // Opens the info page through the web service rather than downloading it.
    web().Go2Internet(InfoDatei());
}
