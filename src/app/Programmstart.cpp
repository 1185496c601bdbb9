#include "app/Programmstart.h"

#include "app/ContestBrow.h"
#include "app/ModulContestFkt.h"

#include "contest/ContestDienste.h"
#include "contest/ContestFkt.h"
#include "contest/ContestPunkte.h"
#include "core/ProgrammFkt.h"
#include "core/Services.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "logdb/DatContest.h"
#include "logdb/MatchQSO.h"
#include "logdb/dbQSODat.h"
#include "output/AlleRout.h"
#include "output/LogAnzeige.h"
#include "output/ToolsFkt.h"
#include "refdata/PrefixServices.h"
#include "refdata/PrefixSetups.h"
#include "refdata/Prefixe.h"
#include "refdata/RefdataServices.h"
#include "refdata/ToBaender.h"
#include "refdata/ToModi.h"
#include "storage/DBFkt.h"
#include "storage/Projecte.h"
#include "storage/SqliteConnections.h"
#include "storage/StorageHooks.h"
#include "storage/dbSetup.h"
#include "ui/Messages.h"
#include "ui/UiStart.h"
#include "ui/hpBitBtn.h"
#include "web/InetSS.h"
#include "web/Update.h"
#include "web/UpdateDienst.h"
#include "web/WebSS.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMessageBox>
#include <utility>
#include <vector>

QString ProgrammPfad;

namespace {

struct Dienst
{
    QString name;
    std::function<void()> erzeugen;
    std::function<void()> freigeben;
};

ProgrammOptionen g_optionen;
bool g_laeuft = false;
// The contest folder function the contest services had before the start.
std::function<QString()> g_vorherContestOrdner;
// The link opener of the forms subsystem, given back when the web service goes.
std::function<void(const QString&)> g_go2InternetVorher;
// The program's own instances that were created, in creation order.
std::vector<Dienst> g_erzeugt;
// The core and forms steps as they were registered before the start wrapped them.
std::vector<std::pair<ServiceSlot, ServiceStep>> g_originalSchritte;

void protokolliere(const QString& eintrag)
{
    if (g_optionen.dienstProtokoll) g_optionen.dienstProtokoll(eintrag);
}

// ---------------------------------------------------------------------------------------------------------
// Core and forms instances: their steps are wrapped so the start reports them, and the message service can be
// replaced by the caller's.

void coreSchritteUmhuellen()
{
    g_originalSchritte.clear();
    for (ServiceSlot slot : serviceStartOrder()) {
        ServiceStep original = serviceStep(slot);
        if (!original.create) continue;
        g_originalSchritte.emplace_back(slot, original);
        const QString name = serviceSlotName(slot);
        ServiceStep s;
        if (slot == ServiceSlot::oMessages) {
            s.create = [original, name] {
                original.create();
                if (ToMessages* ersatz = g_optionen.meldungen) {
                    ToMessages* eigener = oMessages;
                    oMessages = ersatz;
                    if (eigener != ersatz) delete eigener;
                }
                protokolliere(QLatin1Char('+') + name);
            };
            s.destroy = [original, name] {
                // The caller's service is not ours to free.
                if (g_optionen.meldungen && oMessages == g_optionen.meldungen) oMessages = nullptr;
                if (original.destroy) original.destroy();
                protokolliere(QLatin1Char('-') + name);
            };
        } else {
            s.create = [original, name] {
                original.create();
                protokolliere(QLatin1Char('+') + name);
            };
            s.destroy = [original, name] {
                if (original.destroy) original.destroy();
                protokolliere(QLatin1Char('-') + name);
            };
        }
        registerServiceStep(slot, std::move(s));
    }
}

void coreSchritteWiederherstellen()
{
    for (auto& [slot, step] : g_originalSchritte)
        registerServiceStep(slot, step);
    g_originalSchritte.clear();
}

// ---------------------------------------------------------------------------------------------------------
// Hooks of the storage layer

QString ordnerFeld(const QString& feld)
{
    if (feld == QLatin1String("Programm")) return ProgrammPfad;
    if (!oSetups) return QString();
    const ToSetupDirs d = oSetups->getDirs();
    const std::pair<const char*, const QString*> felder[] = {
        {"DirDaten", &d.DirDaten},
        {"DirEinstellungen", &d.DirEinstellungen},
        {"DirLogbuch", &d.DirLogbuch},
        {"DirStatistik", &d.DirStatistik},
        {"DirBackup", &d.DirBackup},
        {"DirHilfe", &d.DirHilfe},
        {"DirContest", &d.DirContest},
        {"DirExport", &d.DirExport},
        {"DirDiplom", &d.DirDiplom},
        {"DirWAV", &d.DirWAV},
        {"DirTemp", &d.DirTemp},
        {"DirEMailQSL", &d.DirEMailQSL},
        {"DirUpdate", &d.DirUpdate},
        {"DirImport", &d.DirImport},
        {"DirBildertauschQSL", &d.DirBildertauschQSL},
        {"DirEQSLKarten", &d.DirEQSLKarten},
        {"DirBildertauschOP", &d.DirBildertauschOP},
        {"DirEtc", &d.DirEtc},
        {"DirLotW", &d.DirLotW},
        {"AutobackupPfad", &d.AutobackupPfad},
    };
    for (const auto& [name, wert] : felder)
        if (feld == QLatin1String(name)) return *wert;
    return QString();
}

void speicherHooksSetzen()
{
    storage::Hooks& h = storage::hooks();
    h.sqlMonitor = [](const QString& zeile, bool flag) {
        if (oProgrammFkt) oProgrammFkt->SQLMonitor(zeile, flag);
    };
    h.protokollZeile = [](const QString& zeile) { hpbrow::ProtokollZeile(zeile); };
    if (g_optionen.fehlerBox) {
        h.errorBox = g_optionen.fehlerBox;
    } else {
        h.errorBox = [](const QString& text) {
            QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
            box.exec();
        };
    }
    h.hpFehler = [](const QString& text) {
        if (oMessages)
            oMessages->hpFehler(text);
        else
            qWarning().noquote() << text;
    };
    h.hpJaNeinFrage = [](const QString& caption, const QString& ueberschrift, const QString& frage, bool vorgabe) {
        return oMessages ? oMessages->hpJaNeinFrage(caption, ueberschrift, frage, vorgabe) : vorgabe;
    };
    h.deutsch = [] { return GlobSprache == 1; };
    h.ordner = &ordnerFeld;
}

// ---------------------------------------------------------------------------------------------------------
// What the settings exchange with the reference data (the call-sign service and the mode table)

void umfeldVorLaden(SetupsUmfeld& u)
{
    // The own call's country without the prefix menu: the load never asks the operator.
    u.dxccFuerCall = [](const QString& call) {
        if (!oPrefix) return QString();
        const bool menue = oPrefix->GlobPrefixMenue;
        oPrefix->GlobPrefixMenue = false;
        const QString dxcc = prefixDxccHeute(call);
        oPrefix->GlobPrefixMenue = menue;
        return dxcc;
    };
}

void umfeldNachLaden(const SetupsUmfeld& u)
{
    callSuffixeAusSetups(u);
    if (!oModi) return;
    oModi->ClearModiZus();
    for (int i = 0; i < 13; ++i)
        oModi->AddModiZus(u.modiZus[size_t(i)], i);
    oModi->ClearEinzelModiAlt();
    for (const QString& m : u.einzelModi)
        oModi->AddEinzelModiAlt(m);
    const auto& n = u.modusNamen;
    if (!n[0].isEmpty()) oModi->setModeRTTY(n[0]);
    if (!n[1].isEmpty()) oModi->setModeAMTOR(n[1]);
    if (!n[2].isEmpty()) oModi->setModePactor(n[2]);
    if (!n[3].isEmpty()) oModi->setModeFAX(n[3]);
    if (!n[4].isEmpty()) oModi->setModeSSTV(n[4]);
    if (!n[5].isEmpty()) oModi->setModeATV(n[5]);
}

void umfeldVorSpeichern(SetupsUmfeld& u)
{
    callSuffixeInSetups(u);
    if (!oModi) return;
    for (int i = 0; i < 13; ++i)
        u.modiZus[size_t(i)] = oModi->GetModiZus(i);
    u.einzelModi.clear();
    for (int i = 0; i < oModi->AnzEinzelModiAlt(); ++i)
        u.einzelModi << oModi->GetEinzelModiAlt(i);
    u.modusNamen = {oModi->getModeRTTY(), oModi->getModeAMTOR(), oModi->getModePactor(),
                    oModi->getModeFAX(),  oModi->getModeSSTV(),  oModi->getModeATV()};
}

// ---------------------------------------------------------------------------------------------------------
// The program's own instances above the forms subsystem, in link order.

std::vector<Dienst> programmDienste()
{
    return {
        {QStringLiteral("oSQLiteDriverListe"), [] { oSQLiteDriverListe = new ToSQLiteDriverListe; },
         [] {
             if (oSQLiteDriverListe) oSQLiteDriverListe->SchliesseConnections(false);
             delete oSQLiteDriverListe;
             oSQLiteDriverListe = nullptr;
         }},
        {QStringLiteral("oDBFkt"), [] { oDBFkt = new ToDBFkt; },
         [] {
             delete oDBFkt;
             oDBFkt = nullptr;
         }},
        {QStringLiteral("oDatSetup"),
         [] {
             createDatSetup();
             dbSetup::setupsHooksSetzen();
         },
         [] {
             setupsHooks::leseSetups = nullptr;
             setupsHooks::schreibeSetups = nullptr;
             destroyDatSetup();
         }},
        {QStringLiteral("oBaender, oModi, oLocator"), &createRefdataServices, &destroyRefdataServices},
        {QStringLiteral("oDatProject, oProjecte"),
         [] {
             createDatProject();
             createProjecte();
             // The statistics flags of the 33 cm and 1.25 m bands ask the band table.
             projectUmfeld::hooks().mitBand = [](int bandcode) {
                 return !oBaender || oBaender->Mitband(QChar(char16_t(bandcode)));
             };
         },
         [] {
             projectUmfeld::hooks().mitBand = nullptr;
             destroyProjecte();
             destroyDatProject();
         }},
        {QStringLiteral("oPrefix, oDatPrefix, oDatCall"),
         [] {
             createPrefixServices();
             setupUmfeld::Hooks& h = setupUmfeld::hooks();
             h.vorLaden = &umfeldVorLaden;
             h.nachLaden = &umfeldNachLaden;
             h.vorSpeichern = &umfeldVorSpeichern;
         },
         [] {
             setupUmfeld::hooks() = setupUmfeld::Hooks{};
             destroyPrefixServices();
         }},
        {QStringLiteral("oDatContest"), &createDatContest, &destroyDatContest},
        {QStringLiteral("oDatQSO, oMatchQSO"),
         [] {
             createDatQSO();
             createMatchQSO();
         },
         [] {
             destroyMatchQSO();
             destroyDatQSO();
         }},
        {QStringLiteral("oContestFkt"), [] { oContestFkt = new TContestFkt; },
         [] {
             delete oContestFkt;
             oContestFkt = nullptr;
         }},
        {QStringLiteral("oInetSS, oWebSS, oUpdateFkt"),
         [] {
             oInetSS = new TInetSS;
             oWebSS = new TWebSS;
             oUpdateFkt = new TUpdateFkt;
             // Links of every window open through the web service.
             g_go2InternetVorher = hpGo2Internet;
             hpGo2Internet = [](const QString& s) {
                 if (oWebSS) oWebSS->Go2Internet(s);
             };
         },
         [] {
             hpGo2Internet = g_go2InternetVorher;
             delete oUpdateFkt;
             oUpdateFkt = nullptr;
             delete oWebSS;
             oWebSS = nullptr;
             delete oInetSS;
             oInetSS = nullptr;
         }},
        {QStringLiteral("oAlleRout, oPrintSS, oToolsFkt"),
         [] {
             createAlleRout();
             createToolsServices();
             // Notes and contest rules open in the program's own text editor.
             contestdienste::umgebung().eingabeMemo = [](const QString& datei, const QString& caption, QRect& rect) {
                 if (!oToolsFkt) return;
                 TPosition pos;
                 if (rect.isValid()) pos = {rect.left(), rect.top(), rect.right(), rect.bottom()};
                 QString text;
                 oToolsFkt->EingabeMemo(caption, nullptr, text, datei, true, true, false, QString(), &pos, QString());
                 if (pos.Right > pos.Left && pos.Bottom > pos.Top)
                     rect = QRect(QPoint(pos.Left, pos.Top), QPoint(pos.Right, pos.Bottom));
             };
         },
         [] {
             contestdienste::umgebung().eingabeMemo = nullptr;
             destroyToolsServices();
             destroyAlleRout();
         }},
        {QStringLiteral("oModulContestFkt"), [] { oModulContestFkt = new TPVModulContestFkt; },
         [] {
             delete oModulContestFkt;
             oModulContestFkt = nullptr;
         }},
    };
}

void alleFreigeben()
{
    for (auto it = g_erzeugt.rbegin(); it != g_erzeugt.rend(); ++it) {
        it->freigeben();
        protokolliere(QLatin1Char('-') + it->name);
    }
    g_erzeugt.clear();
    stopServices();
    coreSchritteWiederherstellen();
    ToStrings::setMitNullSource(nullptr);
    storage::hooks() = storage::Hooks{};
    g_laeuft = false;
}

} // namespace

QString ContestOrdner()
{
    QString d = oSetups ? oSetups->getDirs().DirContest : QString();
    if (d.isEmpty()) d = ProgrammPfad.isEmpty() ? QDir::currentPath() : ProgrammPfad;
    d = QDir(d).absolutePath();
    return d.endsWith(QLatin1Char('/')) ? d : d + QLatin1Char('/');
}

int Programmstart(const ProgrammOptionen& optionen)
{
    if (g_laeuft) return 0;
    g_optionen = optionen;
    g_laeuft = true;

    // Core and forms instances in their order; the forms subsystem puts its steps into their slots first.
    uiDiensteRegistrieren();
    coreSchritteUmhuellen();
    speicherHooksSetzen();
    startServices();

    // The instances of the storage layer, the reference data and the contest subsystems.
    for (Dienst& d : programmDienste()) {
        d.erzeugen();
        protokolliere(QLatin1Char('+') + d.name);
        g_erzeugt.push_back(std::move(d));
    }
    // The slashed zero follows the further options at each call.
    ToStrings::setMitNullSource([] { return oSetups && oSetups->getWeitere()->MitNull; });

    ProgrammPfad = QDir::currentPath() + QLatin1Char('/');

    // File management: without it the program cannot work and ends with exit code 1.
    if (!oDBFkt->Initialisiere_Datenbanken()) {
        alleFreigeben();
        return 1;
    }
    dbSetup::LeseSetups();
    // Help buttons and the help key of every window open the main window's help.
    hpHilfeZeigen = &TContestBrow::zeigeHilfe;
    // The contest rules read their files from the contest folder; the club station file is installed there
    // at the first start, where the operator finds it and enters the stations.
    g_vorherContestOrdner = contestdienste::umgebung().dirContest;
    contestdienste::umgebung().dirContest = &ContestOrdner;
    FesteStationen::ausOrdner(ContestOrdner());
    // Without a prefix table the program cannot work: an empty one is filled from the country file before
    // anything looks a call up.
    webupdate::fuellePrefixTabelleWennLeer();
    return 0;
}

void Programmende()
{
    if (!g_laeuft) return;
    hpHilfeZeigen = [](int) {};
    contestdienste::umgebung().dirContest = std::exchange(g_vorherContestOrdner, {});
    dbSetup::SchreibeSetups();
    QString offeneDatei;
    if (oDBFkt) oDBFkt->Schliesse_Datenbanken(offeneDatei);
    alleFreigeben();
}

bool ProgrammLaeuft()
{
    return g_laeuft;
}
