#pragma once
// The program-wide settings object. One instance, oSetups, holds every user setting in memory as section records
// plus a few loose fields. The object never touches storage itself: the settings load and save of the storage
// layer fill and store it through the hooks below.
//
// Text fields: "AnsiText" and short strings are held as QString; the capacity of a short string is noted at the
// field and enforced where the value is stored into a record. Opaque blocks are byte arrays of their fixed size;
// they belong to the code that reads them and are only copied and cleared here.
#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QObject;

// A platform colour value: red in the lowest byte, then green, then blue; a high byte of 0x02 marks a
// palette-relative colour and 0xFF a system colour. The value is kept as stored.
using TColor = std::int32_t;

// The record kinds of the setup tables (the storage layer keeps one table per kind).
enum class enumSetup : std::uint8_t { eSetupPv = 0, eSetupPvZus = 1, eSetupTk = 2, eSetupSd = 3 };

template <int N> using SetupBlock = std::array<std::uint8_t, N>;

struct ToSetupAllg
{
    bool initialisiert = false;
    std::int32_t setupid = 0;
};

struct ToSetupLayoutSpalten
{
    SetupBlock<200> ClusterKleinSpalten{};
    SetupBlock<200> ClusterGrossSpalten{};
    SetupBlock<400> WAGSpalten{};
    SetupBlock<260> WAGKorrSpalten{};
    SetupBlock<200> ClusterWAGSpalten{};
    SetupBlock<400> XMASSpalten{};
    SetupBlock<104> LabelLinksSpalten{};
    SetupBlock<104> LabelRechtsSpalten{};
    SetupBlock<52> LabelLinksSpaltenIndexe{};
    SetupBlock<52> LabelRechtsSpaltenIndexe{};
};

struct ToSetupLayoutWeitere
{
    std::int32_t clusterSplitter1 = 0;
    std::int32_t clusterSplitterobenunten = 0;
    bool GlobusZeigen = false;
};

struct ToSetupLayout
{
    bool Blinde = false;
    TColor UeberschriftColorKlassisch_gc = 0;
    TColor HGColorEingFenster_gc = 0;
    TColor SchriftColor = 0;
    TColor Hintergrund_gc = 0;
    TColor MenueColor_gc = 0;
    TColor EingCaptionPanelColor_gc = 0;
    TColor EingPanelColor_gc = 0;
    TColor EingSchriftColor_gc = 0;
    TColor SchalterColor_gc = 0;
    TColor Spaltencolor = 0;
    bool spaltenhervorheben = false;
    bool zeilenabstandgrossAllg = false;
    std::int32_t zeilenabstandAltUndLog = 0;
    bool ZeigeLBName = false;
    bool ZeigeZorinLex = false;
    std::int32_t HauptWinTopNormal = 0;
    std::int32_t HauptWinLeftNormal = 0;
    std::int32_t HauptWinTopMax = 0;
    std::int32_t HauptWinLeftMax = 0;
    std::int32_t HauptWinState = 0;
    std::int32_t HauptWinWidth = 0;
    std::int32_t HauptWinHeight = 0;
    QString Bildname;
    bool EigBild = false;
    std::int32_t ListenColor1 = 0;
    std::int32_t Listencolor2 = 0;
    QString Farbschema;
    std::int32_t ContScalei = 0;
    bool ContScaleFelder = false;
    bool ContScaleListe = false;
    bool ContScaleAndere = false;
    bool ContScaleSpeichern = false;
    std::int32_t ListenSchriftColor = 0;
    QString FontName;
    std::int32_t FontSize = 0;
    std::uint8_t Schnellstartleiste = 0;
    ToSetupLayoutSpalten spalten;
    ToSetupLayoutWeitere weitere;
    bool MitSpaltenColorAllg = false;
    TColor SpaltenColor_ = 0;
    SetupBlock<12> ColorQSO{};
    bool MitSpaltenColorLog = false;
    std::uint8_t Layoutpv5_intern = 0;
    bool BrowUebernahmeMax = false;
};
using PoSetupLayout = ToSetupLayout*;

struct ToSetupExternCallBook
{
    QString CallbookPfad2, CallbookPfad3, CallbookPfad4, CallbookPfad5;
    QString CallbookName2, CallbookName3, CallbookName4, CallbookName5;
    bool CallbookParse2 = false, CallbookParse3 = false, CallbookParse4 = false, CallbookParse5 = false;
    bool CallbookWeb2 = false, CallbookWeb3 = false, CallbookWeb4 = false, CallbookWeb5 = false;
    QString QRZcom_user;
    QString QRZcom_pw;
    std::uint8_t CallbookAF8 = 0;
    QString CallbookReihenfolge;
    bool CallBookImmerUeberschreiben = false;
    QString CallbookPfad;
    bool QRZscroll = false;
};

struct ToSetupExternWeb
{
    bool https_alle = false;
    bool asynchron = false;
};

struct ToSetupExternProgramme
{
    QString TenkorPfadProg, TenkorPfadDaten;
    QString SirdalPfadProg, SirdalPfadDaten;
    QString PolvanePfadProg, PolvanePfadDaten;
    bool NutzeTenkor = false;
    bool NutzeSirdal = false;
    bool NutzeSirdal3 = false;
    QString LotWTQSLPfad;
};

struct ToSetupExtern
{
    ToSetupExternCallBook Callbook;
    ToSetupExternWeb Web;
    ToSetupExternProgramme Programme;
    bool Contest_QSOdirektsenden = false;
};
using PoSetupExtern = ToSetupExtern*;

// Twenty folder paths. Nothing fills them, so every file name built from them is relative to the current folder.
struct ToSetupDirs
{
    QString DirDaten, DirEinstellungen, DirLogbuch, DirStatistik, DirBackup, DirHilfe, DirContest, DirExport, DirDiplom,
        DirWAV, DirTemp, DirEMailQSL, DirUpdate, DirImport, DirBildertauschQSL, DirEQSLKarten, DirBildertauschOP,
        DirEtc, DirLotW, AutobackupPfad;
};

struct ToSetupWeitereUpd
{
    std::int32_t UpdLetztUpd_ = 0;
    std::int32_t UpdLetztUpdBeta = 0;
    std::int32_t UpdLetztCall = 0;
    std::int32_t UpdLetztPrefix = 0;
    std::int32_t UpdLetztIOTA = 0;
    std::int32_t UpdLetztDOK = 0;
    std::int32_t UpdLetztLDK = 0;
    std::int32_t UpdLetztSAT = 0;
    std::int32_t UpdLetztQSLM = 0;
    std::int32_t UpdLetztHilfe = 0;
    std::int32_t UpdLetztDXCCFotos = 0;
    std::int32_t UpdLetztBildertausch = 0;
    QString UpdLetztCallAendDatum;
    bool KeineCallDaten = false;
};

struct ToSetupWeitere
{
    std::uint8_t GrossKlein = 0;
    std::uint8_t AnzNachkomma = 0;
    bool CallInQSO = false;
    bool FrageEnde = false;
    std::uint8_t KalenderSeitebeiStart = 0;
    std::uint8_t ClustertabbeiStart = 0;
    bool ZahlRechts = false;
    bool MitNull = false;
    bool NullZeit = false;
    bool DatumESC = false;
    bool StartInfo = false;
    QString StartInfoDatum;
    bool ZeigeKalender = false;
    bool MonthKalender = false;
    QString ImportPfad;
    std::uint8_t ImportArt = 0;
    QString ImportDatei;
    QString DOK, DOKLang, LDK, LDKLang;
    QString DokImportdatei;
    std::uint8_t DokImportart = 0, DokImportfeld = 0;
    QString LdkImportdatei;
    std::uint8_t LdkImportart = 0, LdkImportfeld = 0;
    bool SucheLDKFuzzy = false, SucheIOTAFuzzy = false, SucheCallEditFuzzy = false, SuchePrefixFuzzy = false;
    SetupBlock<30> ExportdialogEinstellungcsv{};
    SetupBlock<20400> HTMLdialogEinstellung{};
    std::int32_t ProjectNr = 0;
    std::uint8_t lbwahlSortierung = 0;
    bool eqslImporteqslssetzen = false, eqslImportneqslrsetzen = false, eqslImporteqslutcsetzen = false,
         eqslImporteqslaendern = false;
    QChar eqslImporteqslsc, eqslImporteqslrc; // 8-bit characters
    bool eqslImportneqslrsttausch = false;
    bool lotwImporteqslssetzen = false, lotwImportneqslrsetzen = false, lotwImporteqslutcsetzen = false,
         lotwImporteqslaendern = false;
    QChar lotwImporteqslsc, lotwImporteqslrc;
    bool lotwImportneqslrsttausch = false;
    bool OnlineLogImporteqslssetzen = false, OnlineLogImportneqslrsetzen = false, OnlineLogImporteqslutcsetzen = false,
         OnlineLogImporteqslaendern = false;
    QChar OnlineLogImporteqslsc, OnlineLogImporteqslrc;
    bool OnlineLogImportneqslrsttausch = false;
    std::int32_t lexLeft = 0, lexTop = 0, lexHeight = 0, lexWidth = 0;
    std::uint8_t lexState = 0;
    std::int8_t AuswFeldnur1 = 0, AuswFeldnur2 = 0, AuswFeldnur3 = 0, AuswFeldnur4 = 0;
    std::int8_t AuswOpnur1 = 0, AuswOpnur2 = 0, AuswOpnur3 = 0, AuswOpnur4 = 0;
    QString AuswWertnur1, AuswWertnur2, AuswWertnur3, AuswWertnur4; // short string 20 each
    std::int8_t AuswFeldnicht1 = 0, AuswFeldnicht2 = 0, AuswFeldnicht3 = 0, AuswFeldnicht4 = 0;
    std::int8_t AuswOpnicht1 = 0, AuswOpnicht2 = 0, AuswOpnicht3 = 0, AuswOpnicht4 = 0;
    QString AuswWertnicht1, AuswWertnicht2, AuswWertnicht3, AuswWertnicht4; // short string 20 each
    QString hgdatenImportdatei;                                             // short string 255
    std::uint8_t hgdatenImportart = 0, hgdatenImportfeld = 0;
    SetupBlock<6250> DruckdialogEinstellung{};
    ToSetupWeitereUpd Upd;
    std::uint8_t BandgrenzenIARU = 0;
    bool Callfett = false;
    bool Update_KeineCalldaten = false;
    bool letzteSuchbegriffe_anzeigen = false;
};
using PoSetupWeitere = ToSetupWeitere*;

struct ToSetupContest
{
    TColor KarteFestland_gc = 0, KarteWasser_gc = 0, KarteLocator_gc = 0;
    bool KarteSpots = false, KarteLocFett = false, KarteWassertransparent = false;
    std::int32_t NaechsteLfdNr = 0;
    bool DXAlarm = false, Statistik = false, Karte = false;
    std::uint8_t ModusLive = 0;
    bool altesLayout = false, Multiinvers = false;
    std::int32_t StatWidth = 0, KarteWidth = 0, LogWidth = 0, RechtsWidthUKW = 0, RechtsWidthStd = 0;
    bool AuswahlZuerst = false;
};
using PoSetupContest = ToSetupContest*;

struct ToSetupZusatzfelderRec
{
    QString Name;
    QString Liste;
    bool auto_ = false; // "auto" in the suite's naming; a C++ keyword here
    bool vis = false;
    std::uint8_t schreibweise = 0;
    bool doc = false;
    bool link = false;
};

struct ToSetupZusatzfelder
{
    std::array<ToSetupZusatzfelderRec, 10> M; // M1..M10 at index 0..9
    std::array<ToSetupZusatzfelderRec, 10> L; // L1..L10 at index 0..9
};
using PoSetupZusatzfelder = ToSetupZusatzfelder*;

// Five QSL kinds; every array holds one entry per kind.
struct ToSetupQSL
{
    std::array<QString, 5> QSLart; // short string 20 each
    std::array<QChar, 5> QSLbestaetigt{};
    std::array<QChar, 5> QSLversenden{};
    std::array<QChar, 5> QSLgesendet{};
    std::array<QChar, 5> QSLempfangen{};
    std::array<TColor, 5> QSLfarbe_gc{};
    QString BestaetigtZeichen;
    SetupBlock<19> AutoQSLFelder{};
    SetupBlock<7> AutoQSLModi{};
    SetupBlock<17> AutoQSLBaender{};
    bool AutoQSLQSOEing = false, AutoQSLImport = false, AutoQSLNfuerkeine = false, AutoQSLFrage = false;
    bool AutoQSL_neues_Call = false, AutoQSL_nicht_gearbeitet = false, AutoQSL_nicht_im_band_gearbeitet = false,
         AutoQSL_nicht_im_band_bestaetigt = false, AutoQSL_nicht_in_bandmode_gearbeitet = false,
         AutoQSL_nicht_in_bandmode_bestaetigt = false;
    QChar LastQSLsentExport;
    QChar QSLsentAutoQSL;
    QChar LastQSLsentDruck;
    QString sQSLversendenDruck;
};
using PoSetupQSL = ToSetupQSL*;

struct ToSetupEigDaten
{
    QString EigLoc; // short string 255
    double eigBreite = 0.0;
    double eigLaenge = 0.0;
    QString CallPrefix; // short string 255
    QString Name_;
    QString SWLNr;
    QString VRufzeichen;                                                // 14
    QString VStrasse, VOrt, VLand;                                      // 50 each
    QString VDOK;                                                       // 10
    QString VWAZ, VITU;                                                 // 2 each
    QString VEMail;                                                     // 50
    QString Vwww;                                                       // 100
    QString VQSLManager;                                                // 14
    QString VExCall1, VExCall2, VExCall3, VExCall4;                     // 14 each
    QString VMitglied1, VMitglied2, VMitglied3, VMitglied4, VMitglied5; // 20 each
    QString VStation1, VStation2, VStation3;                            // 25 each
    QString VLDK;                                                       // 3
};
using PoSetupEigDaten = ToSetupEigDaten*;

struct ToSetupAnimation
{
    bool AnimPos = false;
    bool AnimFlagge = false;
    bool CWTon = false;
    std::uint8_t CWSpeed = 0;
    bool StartMusik = false;
    bool StartCW = false;
    bool Flaggenlist = false;
    bool GlobusAnimieren = false;
    bool HauptfensterWegbeiLE = false;
    bool keineFlaggenDatenedit = false;
    bool GlobusZeigen = false;
    bool LEListesofortaktualisieren = false;
    bool SatGrayline = false;
    bool LEVerzoegerung = false;
    bool StartmitEditor = false;
    bool MitSchatten = false;
    bool nSuchfeldSQL = false;
};

class ToSetups
{
public:
    ToSetups();
    ~ToSetups() = default;
    ToSetups(const ToSetups&) = delete;
    ToSetups& operator=(const ToSetups&) = delete;

    // Sections, in the order the object holds them.
    ToSetupLayout Layout;
    ToSetupExtern Extern;
    ToSetupDirs Dirs;
    ToSetupWeitere Weitere;
    ToSetupContest Contest;
    ToSetupZusatzfelder Zusatzfelder;
    ToSetupQSL QSL;
    ToSetupEigDaten EigDaten;
    ToSetupAnimation Animation;
    ToSetupAllg SetupAllg;

    TColor FarbeStatEmpfang_gc = 0;
    TColor FarbeStatBestaetigt_gc = 0;
    QString GlobCall_; // short string 17: the own callsign as stored
    QString _GlobDOKDXCC;
    TColor globBrowColorpv5_gc = 0;
    // Layout-generation and preload switches: False for the whole run; nothing writes them.
    bool preloadschecked = false;
    bool keinflackern = false;
    bool pv7erlaubt = false;
    bool contestpv7erlaubt = false;
    // Set by the settings load for a stored record it could not read (a database error, not an empty
    // table): the values of that record are defaults, and the save leaves the stored record alone.
    bool pvSatzNichtGelesen = false;
    bool pvZusSatzNichtGelesen = false;

    void ResetSetupAllg();
    ToSetupAllg getSetupAllg() const { return SetupAllg; }

    // Pointer getters give the live section; record getters give a copy. Setters replace the whole section.
    PoSetupLayout getLayout() { return &Layout; }
    void setLayout(const ToSetupLayout& t) { Layout = t; }
    void resetLayoutFarben();
    void ResetLayout();

    PoSetupExtern getExtern() { return &Extern; }
    void setExtern(const ToSetupExtern& t) { Extern = t; }
    void ResetAllgExtern();
    void ResetAllgExternCallbook();

    ToSetupDirs getDirs() const { return Dirs; }
    void ResetAllgDirs();
    QString DirDaten() const { return Dirs.DirDaten; }

    PoSetupQSL getQSL() { return &QSL; }
    void setQSL(const ToSetupQSL& t) { QSL = t; }
    void ResetAllgQSL();

    PoSetupContest getContest() { return &Contest; }
    void setContest(const ToSetupContest& t) { Contest = t; }

    PoSetupWeitere getWeitere() { return &Weitere; }
    void setWeitere(const ToSetupWeitere& t) { Weitere = t; }
    void ResetAllgWeitere();

    ToSetupZusatzfelder getZusatzfelder() const { return Zusatzfelder; }
    void setZusatzfelder(const ToSetupZusatzfelder& t) { Zusatzfelder = t; }
    void ResetAllgZusatzfelder();

    PoSetupEigDaten getEigDaten() { return &EigDaten; }
    void setEigDaten(const ToSetupEigDaten& t) { EigDaten = t; }
    void ResetAllgEigDaten();

    ToSetupAnimation getAnimation() const { return Animation; }
    void setAnimation(const ToSetupAnimation& t) { Animation = t; }
    void ResetAllgAnimation();

    // The own callsign without surrounding blanks; with unterstrich the characters '/', '\' and ':' become '_'
    // (the form used inside file names). lang and the project do not change the result.
    QString GetGlobCall(bool lang = false, bool unterstrich = false, const void* dbProject = nullptr) const;
    QString FuncGrossKlein(const QString& s) const { return FuncGrossKleinPrim(s, Weitere.GrossKlein); }
    // Every capitalisation rule leaves the text as it is.
    static QString FuncGrossKleinPrim(const QString& s, std::uint8_t wie) { return s; }
    TColor HintergrundColor_gc() const { return Layout.Hintergrund_gc; }
    // Scheme and host of the suite's web and update server, without a trailing slash. Asked for https, the
    // secure address is given, so downloads that want a protected connection get one.
    static QString DomainHTTPS(bool https, bool onlinelog = false);
    // The data control of a browse panel (its grid or list), through the hook the browse lists register. Panel and
    // control are widgets, which the core sees as plain objects.
    QObject* ControlweicheFuerPV7(QObject* brow) const;

    // Runs the settings load when the settings are not loaded yet or erzwingen is set, for the suite's own kind only.
    void InitSetupAllg(bool erzwingen, enumSetup was);
};

// The one settings object; created at start (core/Services), nullptr before and after.
extern ToSetups* oSetups;

// Hooks set by the storage layer and the browse lists, which sit above the core services.
namespace setupsHooks {
// The settings load and save of the setup tables.
extern std::function<void()> leseSetups;
extern std::function<void()> schreibeSetups;
// The browse panel's data control (ThpBrow.GetDBControl).
extern std::function<QObject*(QObject*)> browDBControl;
} // namespace setupsHooks

// Program-wide list and menu colours, set by the settings load and read by the grid and list painting and the
// owner-drawn menus. All 0 (black) before the first load.
extern TColor GlobListenColor;        // background of plain rows
extern TColor GlobListenColor2;       // background of the alternate rows
extern TColor GlobListenSchriftColor; // list text
extern TColor GlobMarkierColor;       // entry-window background lightened by 30 %: highlights and lines
extern TColor GlobMenueTintColor;     // the tint of the owner-drawn menus
