#include "app/Programmstart.h"

#include "app/ContestBrow.h"
#include "app/InfoProgramme.h"
#include "app/IsamAnbindung.h"
#include "app/ModulContestFkt.h"
#include "app/Startpruefungen.h"

#include "browse/DatenBrowCtrl.h"
#include "contest/ContestDienste.h"
#include "contest/ContestFkt.h"
#include "contest/ContestPunkte.h"
#include "core/FileFkt.h"
#include "core/Messages.h"
#include "core/ProgrammFkt.h"
#include "core/ScreenSS.h"
#include "core/Services.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "core/Tssobject.h"
#include "core/Verzeichnisse.h"
#include "logdb/DatContest.h"
#include "logdb/MatchQSO.h"
#include "logdb/dbQSODat.h"
#include "output/AlleRout.h"
#include "output/LogAnzeige.h"
#include "output/ToolsFkt.h"
#include "output/ToolsMemo.h"
#include "output/ZDBrowPanel.h"
#include "platform/VclPrinter.h"
#include "refdata/PrefixServices.h"
#include "refdata/PrefixSetups.h"
#include "refdata/Prefixe.h"
#include "refdata/RefdataServices.h"
#include "refdata/ToBaender.h"
#include "refdata/ToModi.h"
#include "refdata_fenster/RefdataFenster.h"
#include "storage/Altdaten.h"
#include "storage/DBFkt.h"
#include "storage/DatenbankPruefung.h"
#include "storage/IndexReb.h"
#include "storage/Projecte.h"
#include "storage/SqliteConnections.h"
#include "storage/StorageHooks.h"
#include "storage/dbSetup.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/Messages.h"
#include "ui/UiStart.h"
#include "ui/Winskal.h"
#include "ui/hpBitBtn.h"
#include "ui/hpPanel.h"
#include "web/InetSS.h"
#include "web/Update.h"
#include "web/UpdateDienst.h"
#include "web/WebSS.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

QString ProgrammPfad;

namespace {

// The rebuild progress of old data files, told to every window that exists (none of them acts on it).
class RebuildNachricht : public QEvent
{
public:
    RebuildNachricht(int msg, qintptr w, qintptr l)
        : QEvent(QEvent::Type(QEvent::User + (msg & 0x0FFF))), wParam(w), lParam(l)
    {
    }
    qintptr wParam, lParam;
};

void anAlleFenster(int msg, qintptr wParam, qintptr lParam)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->testAttribute(Qt::WA_WState_Created)) continue;
        RebuildNachricht e(msg, wParam, lParam);
        QCoreApplication::sendEvent(w, &e);
    }
}

ProgrammOptionen g_optionen;
bool g_laeuft = false;
// The contest folder function the contest services had before the start.
std::function<QString()> g_vorherContestOrdner;
// The link opener of the forms subsystem, given back when the web service goes.
std::function<void(const QString&)> g_go2InternetVorher;
// The information window of the contest services before the start.
std::function<void()> g_infoFensterVorher;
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
    h.deutsch = [] { return GlobSprache == 1; };
    h.ordner = &ordnerFeld;
    // A database error that no answer of the storage layer carries is shown in the error box.
    h.fehler = [](const TSpeicherErgebnis& e) { meldeFehlerBox(e.text); };
    h.jaNein = [](const QString& frage, bool vorgabe) { return frageJaNein(QString(), QString(), frage, vorgabe); };
}

// The report of the conversion of old data files: done, or what stayed behind.
void altdatenMelden(const altdaten::Meldung& m)
{
    if (!oMessages) return;
    if (m.achtung)
        oMessages->hpAchtung(m.ueberschrift, m.text);
    else
        oMessages->hpFertig(m.ueberschrift, m.text);
}

// ---------------------------------------------------------------------------------------------------------
// What the settings exchange with the reference data (the call-sign service and the mode table)

// The look's values in the settings: the font scale switch and the shading of the marked rows.
void umfeldAussehen(SetupsUmfeld& u)
{
    if (oWinskal) u.GlobFontScaleVonWindows = oWinskal->GlobFontScaleVonWindows;
    u.colorProzent = [](TColor col, double prozent) {
        return oGrafik ? oGrafik->GetColorProzent_gc(col, float(prozent)) : col;
    };
}

void umfeldVorLaden(SetupsUmfeld& u)
{
    umfeldAussehen(u);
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
    if (oWinskal) oWinskal->GlobFontScaleVonWindows = u.GlobFontScaleVonWindows;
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
    umfeldAussehen(u);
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
// The program's service instances in start-up order: the core and forms instances, then those of the storage
// layer, the reference data and the contest subsystems in link order.

ServiceList programmDienste()
{
    return {
        instanceStep(QStringLiteral("oDates"), oDates),
        instanceStep(QStringLiteral("oPaintFkt"), oPaintFkt),
        instanceStep(QStringLiteral("oGrafik"), oGrafik),
        instanceStep(QStringLiteral("oFileBaseSS"), oFileBaseSS),
        instanceStep(QStringLiteral("oProtSS"), oProtSS),
        instanceStep(QStringLiteral("oScreenSS"), oScreenSS),
        instanceStep(QStringLiteral("oProgrammFkt"), oProgrammFkt),
        instanceStep(QStringLiteral("oLayout"), oLayout),
        instanceStep(QStringLiteral("oVerzeichnisse"), oVerzeichnisse),
        instanceStep(QStringLiteral("oSetups"), oSetups),
        instanceStep(QStringLiteral("oWinskal"), oWinskal),
        uiMeldungenDienst(g_optionen.meldungen),
        instanceStep(QStringLiteral("oStrings"), oStrings),
        {QStringLiteral("oSQLiteDriverListe"), [] { oSQLiteDriverListe = new ToSQLiteDriverListe; },
         [] {
             if (oSQLiteDriverListe) oSQLiteDriverListe->SchliesseConnections(false);
             delete oSQLiteDriverListe;
             oSQLiteDriverListe = nullptr;
         }},
        // The legacy file engine, through which the start reads the data files of earlier program generations.
        {QStringLiteral("oIsamEngine"), &isamEngineErzeugen, &isamEngineFreigeben},
        {QStringLiteral("oDBFkt"), [] { oDBFkt = new ToDBFkt; },
         [] {
             delete oDBFkt;
             oDBFkt = nullptr;
         }},
        // Old data files are converted when their tables are first opened; what the start converted is
        // reported once at its end.
        {QStringLiteral("altdaten"),
         [] {
             altdaten::installiere(&altdatenMelden);
             altdaten::sammle(true);
             indexreb::sendeAnAlleFormulare() = &anAlleFenster;
         },
         [] {
             altdaten::entferne();
             altdaten::sammle(false);
             indexreb::sendeAnAlleFormulare() = nullptr;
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
             // The notes editor sends its file as an attachment through the desktop's mail program.
             TToolsMemoFkt::sendMailHook = [](const QString& an, const QString& betreff, const QString& text,
                                              const QString& datei) {
                 return oWebSS && oWebSS->SendMail(betreff, text, QString(), QString(), an, an, datei, datei, QString(),
                                                   QString(), true, false);
             };
             // The buttons for the maker's other programs show the information pages.
             g_infoFensterVorher = std::exchange(contestdienste::umgebung().infoFenster, &zeigeInfoProgramme);
         },
         [] {
             contestdienste::umgebung().infoFenster = std::exchange(g_infoFensterVorher, {});
             TToolsMemoFkt::sendMailHook = nullptr;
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
             // The print command of the browse lists opens the list print.
             TDatenBrowCtrl::listenDruckHook = &listendruck::druckeListe;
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
             TDatenBrowCtrl::listenDruckHook = nullptr;
             destroyToolsServices();
             destroyAlleRout();
         }},
        // The reference data's windows: the DXCC choice of the prefix look-up, the prefix list's operations and
        // the locator calculator of the tool facade.
        {QStringLiteral("oDatenPrefixFkt"),
         [] {
             erstelleRefdataFenster();
             TToolsFkt::kalklocHook = &zeigeKalklocFenster;
         },
         [] {
             TToolsFkt::kalklocHook = nullptr;
             entferneRefdataFenster();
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
    stopServices();
    gibProgrammSperreFrei();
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

    speicherHooksSetzen();
    startServices(programmDienste(), g_optionen.dienstProtokoll);

    // A second copy of the program on the same data folder ends here, before it opens any database.
    if (!nimmProgrammSperre(QDir::currentPath())) {
        alleFreigeben();
        return 1;
    }
    // The slashed zero follows the further options at each call.
    ToStrings::setMitNullSource([] { return oSetups && oSetups->getWeitere()->MitNull; });

    ProgrammPfad = QDir::currentPath() + QLatin1Char('/');

    // File management: without it the program cannot work and ends with exit code 1.
    if (!oDBFkt->Initialisiere_Datenbanken()) {
        alleFreigeben();
        return 1;
    }
    // A damaged database ends the start before anything reads from it or writes into it.
    if (!datenbankenUnbeschaedigt()) {
        alleFreigeben();
        return 1;
    }
    // A database file of 0 bytes is replaced only when the operator chooses to begin anew.
    if (!leereDatenbankenGeklaert()) {
        alleFreigeben();
        return 1;
    }
    dbSetup::LeseSetups();
    // The look the operator chose (kept apart from the suite's records).
    dbSetup::LeseLayoutSchalter();
    // Help buttons and the help key of every window open the main window's help.
    hpHilfeZeigen = &TContestBrow::zeigeHilfe;
    // Without a printer set up a print goes to a PDF file the operator names (the dialog asks before it
    // replaces a file).
    vcl::TPrinter::pdfDateiFragen = [](const QString& vorschlag) {
        QString datei = QFileDialog::getSaveFileName(
            QApplication::activeWindow(), QStringLiteral("Druck als PDF-Datei speichern (kein Drucker eingerichtet)"),
            QDir(vcl::TPrinter::pdfOrdner()).filePath(vorschlag), QStringLiteral("PDF-Dateien (*.pdf)"));
        if (!datei.isEmpty() && !datei.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            datei += QStringLiteral(".pdf");
        return datei;
    };
    // The contest rules read their files from the contest folder; the club station file is installed there
    // at the first start, where the operator finds it and enters the stations.
    g_vorherContestOrdner = contestdienste::umgebung().dirContest;
    contestdienste::umgebung().dirContest = &ContestOrdner;
    FesteStationen::ausOrdner(ContestOrdner());
    // Without a prefix table the program cannot work: an empty one is filled from the country file before
    // anything looks a call up.
    webupdate::fuellePrefixTabelleWennLeer();
    altdaten::berichte();
    return 0;
}

void ProgrammendeMitHauptfenster(QDialog& hauptfenster)
{
    QObject::connect(&hauptfenster, &QDialog::finished, qApp, [] {
        // A plain quit would be refused by any window that ignores its close, visible or hidden: the loop
        // would go on without a window the operator can reach.
        QApplication::closeAllWindows();
        QCoreApplication::exit(0);
    });
}

void Programmende()
{
    if (!g_laeuft) return;
    hpHilfeZeigen = [](int) {};
    vcl::TPrinter::pdfDateiFragen = nullptr;
    contestdienste::umgebung().dirContest = std::exchange(g_vorherContestOrdner, {});
    dbSetup::SchreibeSetups();
    dbSetup::SchreibeLayoutSchalter();
    QString offeneDatei;
    if (oDBFkt) oDBFkt->Schliesse_Datenbanken(offeneDatei);
    // Every file closed cleanly: the next start need not check what nothing touches until then.
    if (oDBFkt && offeneDatei.isEmpty()) storage::merkeGeschlosseneDatenbanken();
    alleFreigeben();
}

bool ProgrammLaeuft()
{
    return g_laeuft;
}

bool ladeQtUebersetzung(bool deutsch, const QString& ordner)
{
    static QTranslator* qtTexte = nullptr;
    if (qtTexte) {
        QCoreApplication::removeTranslator(qtTexte);
        delete qtTexte;
        qtTexte = nullptr;
    }
    if (!deutsch || !QCoreApplication::instance()) return false;
    const QString pfad = ordner.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : ordner;
    auto t = std::make_unique<QTranslator>();
    // "qt_de" takes in the base, the print support and the other modules' texts.
    if (!t->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"), QStringLiteral("_"), pfad) &&
        !t->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"), pfad))
        return false;
    qtTexte = t.release();
    QCoreApplication::installTranslator(qtTexte);
    return true;
}
