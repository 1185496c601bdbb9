#pragma once
// The contest log window: the entry line of the next QSO at the top, the score per band at the left and the
// log's QSO list below. It adapts itself to the current contest through the set-up data (ContLogSetup), keeps
// the content scale of the layout settings, and on closing stores the last band and mode, the header and the
// panel widths once.
//
// The window is worked from the keyboard: function keys and Alt keys act wherever the focus is inside the
// window (the keys table of FormKeyDown). It switches between entry mode and list mode; in list mode Enter
// opens the change dialog for the QSO under the cursor and Del deletes it. Changing or deleting a QSO works
// on a table object of its own, so the QSO being typed stays as it is.
#include "contestlog/Auswertung.h"
#include "contestlog/ClusterSchalter.h"
#include "contestlog/ContLogSetup.h"
#include "contestlog/ContestLogListe.h"
#include "contestlog/EntryModel.h"
#include "contestlog_fenster/EingabeHilfenFenster.h"
#include "contestlog_fenster/FontScaleCtrl.h"
#include "ui/hpForm.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QListWidget;
class QTimer;
class QTableView;
class ThpBrow;
class TContestLogBrowCtrl;
class QFrame;
class ThpEdit;
class ThpDatum;
class TdbContest;
class TKorrekturstd;
class TSucheQE_;
class QCheckBox;
class QLineEdit;
class QMenu;
class QScrollArea;
class QTableWidget;
class QAction;
class QGroupBox;
class QRadioButton;
class QToolButton;
class TAuswertungForm;
struct ToSetupLayout;
struct AdifDatei;
class AdifZuordnung;
struct AdifImportOptionen;
struct TContestEingabeStd2CtrlRec;
class TContestEingabeStd2Ctrl;
class TMultiTafel;

// The controls of the log window, built once by the window (their Qt parents own them). Each member carries
// the object name of its control; the entry edits are held by field.
struct ContestLogControls
{
    // The entry edits by field; for the date and time the plain edits of the classic looks.
    std::array<ThpEdit*, kEntryFelder> edits{};
    // The newer contest look's date and time fields (a calendar and day steps), in place of the plain edits.
    ThpDatum* eDatumD = nullptr;
    ThpDatum* eZeitD = nullptr;
    // The captions of the entry line.
    QLabel *leCall = nullptr, *leCall2 = nullptr, *lersts = nullptr, *lerstr = nullptr, *leFreq = nullptr,
           *leName = nullptr, *leQTH = nullptr, *leMode1 = nullptr, *leBand1 = nullptr, *leDatum = nullptr,
           *lezeit = nullptr, *leNummer = nullptr, *lRSTr2Name = nullptr, *lRSTr3Name = nullptr, *lRSTr4Name = nullptr,
           *lRSTs2Name_ = nullptr, *lrsts3Name_ = nullptr, *lRSTs4Name_ = nullptr, *lRSTsName = nullptr,
           *lqsopartner = nullptr;
    // The read-only twins of values that are not typed, and the values of the call check.
    QLabel *lRSTs1 = nullptr, *lRSTs2_ = nullptr, *lRSTr1 = nullptr, *lRSTr2_ = nullptr, *lrstr3 = nullptr,
           *lrstr4 = nullptr, *lDatum = nullptr, *lZeit = nullptr, *lMode = nullptr, *lband = nullptr,
           *lNummer = nullptr, *lQSLs = nullptr, *lbeam = nullptr, *lqrb = nullptr, *leinmulti = nullptr,
           *lcallname = nullptr, *lDXCCLand = nullptr;
    QLabel* lenter = nullptr;
    QLabel* lhinweis = nullptr; // the notice line under the entry
    QFrame *shTrenner1 = nullptr, *shTrenner2 = nullptr;
    QWidget *pFormContlogStd = nullptr, *panelObenUntergrund = nullptr, *panelButtonsa = nullptr, *panelLog = nullptr;
    QFrame* panelEingabe = nullptr;
    QLabel* lContestCaption = nullptr;
    // The multipliers: the scroll box of labels (classic looks), the grid at the right (newer contest look).
    QFrame* panelmulties = nullptr;
    QFrame* panelrechtsmulties = nullptr;
    QLabel* lrechtsmultiesueberschrift = nullptr;
    QCheckBox* checkboxmulti = nullptr;
    // The entry's button bar.
    QPushButton *btnBanda1 = nullptr, *btnBanda2 = nullptr, *btnModea1 = nullptr, *btnModea2 = nullptr,
                *btnNotiza1 = nullptr, *btnCleara1 = nullptr, *btnListea1 = nullptr, *btnCallsuchea1 = nullptr,
                *btnKorrektura = nullptr, *btnNameqtha = nullptr, *btnauswertunga = nullptr, *btnkartea1 = nullptr,
                *btnHilfea = nullptr, *btnmuf = nullptr, *btnvocap = nullptr, *btnSchriftGroessera = nullptr,
                *btnSchriftKleinera = nullptr, *btnSkalierunga = nullptr, *MenueBeenden = nullptr;
    QWidget* panelSchriftgroessea = nullptr;
    // The score at the left: the current band's captions and values, the table of the bands in three blocks
    // (QSOs, multipliers, points: a band and a value column each, seven rows), the totals.
    QFrame* panelpunktemultiqso = nullptr;
    QLabel *leqso_ = nullptr, *lqso_ = nullptr, *lemulti_ = nullptr, *lmulti_ = nullptr, *lePunkte_ = nullptr,
           *lPunkte_ = nullptr;
    QFrame* panelBandauswertung = nullptr;
    struct Block
    {
        QLabel* band = nullptr; // "Band"
        QLabel* kopf = nullptr; // "QSO", "Multi", "Punkte"
        std::array<QLabel*, 7> name{}, wert{};
    };
    std::array<Block, 3> bloecke{};
    QLabel *totalUeberschrift = nullptr, *ltotalqso = nullptr, *ltotalmulti = nullptr, *ltotalpunkte = nullptr,
           *ltotal = nullptr;
    QPushButton* btnadifimport = nullptr;
    // The list with its caption and buttons, and the buttons beside them.
    QWidget* panellogbuch = nullptr;
    QLabel* lBrowCaption = nullptr;
    QLineEdit* panelsuchetop = nullptr; // the list's search line (newer layout)
    QWidget *PanelUnten = nullptr, *panelbuttonslog = nullptr;
    QPushButton *btnAendern = nullptr, *btnLoeschen = nullptr, *btnBandliste = nullptr;
    QPushButton *btnLDKDiplom = nullptr, *btnweitere = nullptr;
    QLabel* lCopyright = nullptr;
    // The newer layout's score table at the right of the list (a twin of the table at the left); in the classic
    // frame the panel stays empty and hidden, its labels null.
    QFrame* panelrechtsauswertung = nullptr;
    QLabel* lrechtsauswertungueberschrift = nullptr;
    QFrame* GridPanelBandauswertung = nullptr;
    QLabel *kopfBandRechts = nullptr, *kopfQsoRechts = nullptr, *kopfMultiRechts = nullptr, *kopfPunkteRechts = nullptr;
    struct ZeileRechts
    {
        QLabel *name = nullptr, *qso = nullptr, *multi = nullptr, *punkte = nullptr; // lqso%1b, leQSO%1b, ...
    };
    std::array<ZeileRechts, 7> zeilenRechts{};
    QWidget* panelrechtsauswertungunteninner = nullptr;
    QLabel *lCaptionTotal = nullptr, *ltotalqsob = nullptr, *ltotalmultib = nullptr, *ltotalpunkteb = nullptr,
           *ltotalb = nullptr;
    // The QSO list (the browse panel) with its footer, and the pop-up of the list's actions.
    ThpBrow* BrowLogbuch = nullptr;
    QLabel* lBrowFooter = nullptr;
    QMenu* PopupLogschalter = nullptr;
    // The pick lists of the band and mode buttons.
    QListWidget *listband = nullptr, *listmode = nullptr;
    // The multipliers' scroll box (classic looks) and the newer contest look's grid of cells at the right of the
    // entry line (made in that look only: null in the classic ones).
    QScrollArea* ScrollBoxMulties = nullptr;
    QTableWidget* GridMulties = nullptr;
    // The cluster and map switches and the frequency scan (no cluster, map or rig connection feeds them).
    QWidget* panelbuttonsdxalarm = nullptr;
    QPushButton* btnMonitor = nullptr;
    QPushButton* btnDXSpot = nullptr;
    QPushButton* btndxalarm = nullptr;
    QPushButton* btnTX = nullptr;
    // The map menu's button.
    QToolButton* btnKarteMenue_ = nullptr;
    // "Log" / "DX-Cluster"; hidden, as nothing fills a cluster list.
    QGroupBox* radioDXAlarm = nullptr;
    QRadioButton* radioDXAlarmLog = nullptr;
    QRadioButton* radioDXAlarmCluster = nullptr;
    // The cluster text line below the list's buttons, hidden until "TX"; its "absenden" has nothing to send to.
    QWidget* panelclustertext = nullptr;
    QLineEdit* eclustertext = nullptr;
    QPushButton* btnClustertextsenden = nullptr;
    QMenu* PopupClusterschalter = nullptr;
    QAction* menClusterMonitor = nullptr;
    QAction* menClusterDXSpots = nullptr;
    QAction* menClusterAlarmSpots = nullptr;
    QAction* menClusterEinstellungen = nullptr;
    QMenu* PopupContestKarte = nullptr;
    QAction* menContestKarteSpots = nullptr;
    QAction* menContestKarteSpotsloeschen = nullptr;
    // The frequency-scan switch at the right edge of the frequency edit.
    QAction* imgfreqscan = nullptr;
};

// The window's timers (children of the window).
struct ContestLogTimer
{
    QTimer* uhr = nullptr;            // each second: the clock of the entry
    QTimer* multisAnordnen = nullptr; // flows the multiplier labels anew shortly after a change
    QTimer* callAenderung = nullptr;  // restarted by each change of the call edit; its tick runs the light check
    QTimer* multiInSicht = nullptr;   // brings the last multiplier into view shortly
};

// The dialogs the window opens: the change form, the correction list's modal show, the band pick of the band log
// (the chosen band code, #0 for none), the small call search of the search list, the ADIF import's dialog (true
// starts the import with what it filled in) and the evaluation charts. Empty: the dialogs themselves; tests put
// recorders in their place.
struct ContestLogDialoge
{
    std::function<bool(TContestEingabeStd2CtrlRec&, TContestEingabeStd2Ctrl&)> aendernDialog;
    std::function<void(TKorrekturstd&)> zeigeKorrektur;
    std::function<QChar(QChar vorwahl)> bandWahl;
    std::function<int(TSucheQE_&)> sucheKlein;
    std::function<bool(AdifDatei&, AdifZuordnung&, AdifImportOptionen&)> adifDialog;
    std::function<void(TAuswertungForm&)> zeigeAuswertung;
};

// What the window is opened with: the current contest's rules record and its header tables.
struct ContestLogUmgebung
{
    const TContestRec* rec = nullptr;
    TdbContest* kopf = nullptr;
    TdbContest* kopfZus = nullptr;
    // Optional: the UTC clock of the entry (empty: the system clock) and a last set-up of the log's rules
    // object (look-ups, beep) before the first entry is prepared.
    std::function<QDateTime()> uhrUTC;
    std::function<void(TContLogAlle&)> regelnEinrichten;
    // Where the evaluation charts were last shown (shared by both; empty: the window keeps its own).
    QRect* auswertungPlatz = nullptr;
};

class TContestLogStd : public ThpForm
{
    Q_OBJECT
public:
    TContestLogStd(const ContestLogUmgebung& u, uint8_t StartMitLive, QWidget* parent = nullptr);
    ~TContestLogStd() override;

    // The contest type code of the header.
    QChar GetTyp() const { return typ; }
    bool aktiv() const { return m_aktiv; }
    void preeingabe(int wie, bool mitFokus);
    // Shows the window modally; returns when it is closed.
    void zeigeModal();
    // The set-up pass; mitLayout false changes only visibility, date/time and cursor order.
    void InitContLogPrim(bool mitLayout);
    // Applies the content scale of the layout settings.
    void ScaleCont();
    // The font-size buttons and the quick-scaling switches.
    void schriftGroesser();
    void schriftKleiner();
    // The settings button: the quick-scaling dialog; its switches take effect at once.
    void skalierungEinstellen();
    // Reads the QSO list anew (only the rows on the screen are fetched) and stands on its last row; a search
    // term of two or more characters lists only the calls containing it, a shorter one the whole log.
    void ZeigeLog(const QString& suchterm = QString());
    // After a save: the list takes the new QSOs and stands on the newest one.
    void ZeigeNeueQSOs();
    // The grid the QSO list's rows are shown in (it takes the list's keys and the focus).
    QTableView* listeAnzeige() const;
    // The widget that shows the QSO list now: the owner-drawn rows of the newer look, else the table.
    QWidget* listeFokus() const;
    bool istListe(const QObject* o) const;
    TContestLogBrowCtrl* browCtrl() const { return BrowCtrlLog.get(); }

    // Work done on closing: runs once per showing.
    void DoFormCloseOderHide();
    int schliessArbeiten() const { return m_schliessArbeiten; }

    const ContLogSetup& setup() const { return m_setup; }
    // The band and mode of the entry.
    QChar aktuellesBand() const { return m_aktBand; }
    const QString& aktuellerMode() const { return m_aktMode; }
    void setzeBand(QChar band) { m_aktBand = band; }
    void setzeMode(const QString& mode) { m_aktMode = mode; }
    // The window's controls, built once.
    const ContestLogControls& controls() const { return m_c; }
    // The window's timers.
    const ContestLogTimer& timer() const { return m_timer; }
    // The dialogs the window opens, replaceable (empty: the dialogs themselves).
    ContestLogDialoge& dialoge() { return m_dialoge; }
    // The entry edit of a field. The date and time edits in use: in the newer contest look the date fields
    // eDatumD and eZeitD (the plain edits are hidden there).
    ThpEdit* feld(EntryFeld f) const;
    // The field of an entry edit (either pair of the date and time edits); nullopt for any other object.
    std::optional<EntryFeld> feldVon(const QObject* o) const;
    // The tick of the call edit's timer (timer().callAenderung): the light check of the changed call.
    void callTick();
    // Enter in an entry edit: the edit is left with Enter (the last edit of the line saves the QSO).
    void eCallEnter() { feldVerlassen(EntryFeld::eCall, true); }
    void eCallExit() { feldVerlassen(EntryFeld::eCall, false); }
    EntryModel* model() const { return m_model.get(); }

    // ---- keys -----------------------------------------------------------------------------------------------
    // The window's keys before the focused control sees them; true when the key was consumed.
    bool FormKeyDown(int key, Qt::KeyboardModifiers mods);
    // Shift+Tab in the first entry edit: the focus goes to the last entry edit shown; false elsewhere.
    bool rueckwaertsVomCall();
    // The number of the window's help page (F1).
    static constexpr int kHilfeNummer = 310110029;

    // ---- entry mode and list mode ---------------------------------------------------------------------------
    // True: entry mode (the entry's buttons work), false: list mode (the list's buttons work).
    void setzeEingabeModus(bool en);
    bool eingabeModus() const { return m_eingabeModus; }
    // Discards the entry and prepares a new one ("Leer", vonKnopf; Esc). In the newer layout Esc first closes
    // the list's search, and from the list it returns to the entry.
    void eingabeVerwerfen(bool vonKnopf = false);
    // "Log": list mode with the focus in the QSO list.
    void zurQsoListe();
    // The QSO list is entered: with a call typed, the question whether the entry is discarded.
    void listeBetreten();
    // A click on the entry panel returns to entry mode (from list mode with a fresh entry).
    void panelEingabeClick();

    // ---- the QSO list: change, delete, correction lists ----------------------------------------------------
    // Record reference of the list's current QSO; 0 without one.
    qint64 aktuelleRef() const;
    void qsoAendern();
    // What the change button does at the moment (Enter and a double click in the list run it too): the change
    // dialog, or in the compact bar the pop-up of the list's actions.
    void aendernKnopf();
    void qsoLoeschen();
    // Opens the change dialog for the QSO of ref and, after a confirmed change, recounts.
    void browAendernClick(qint64 ref);
    // Deletes the QSO of ref after the questions; true when it is gone.
    bool LoeschenPrim(qint64 ref);
    void korrekturAufrufen();
    void qsoSuchenKnopf();
    void bandlogZeigen();
    // "Import von ADIF-Dateien": the mapping dialog, then every record of the file through the entry, and the
    // report of what was taken and what refused.
    void adifImportieren();

    // ---- entry-line handlers ---------------------------------------------------------------------------------
    // The band-plan check of the frequency edit for the current contest, band and mode.
    bool FreqImBandplan() const;
    // Alt+Q and a click on the QSL label: the QSL-send flag of the entry toggles.
    void lQSLsClick();
    // Layout of the main panel by its height.
    void pFormContlogStdResize();
    // The list's button bar (compact in the newer layout when it is too narrow).
    void panelbuttonslogResize();
    // A typed name goes into the received fields that carry the name.
    void nameGetippt();
    // A typed mode (digital contests) becomes the current mode with its default report.
    void modeGetippt();
    // Refreshes the multiplier display (the underline switch changed).
    void multiUnterstreichungGeaendert();

    // ---- the bar's further buttons ---------------------------------------------------------------------------
    // "Name/QTH" (F9): the frequency, name and QTH fields show or hide; the partner's name from the call data
    // shows while they are hidden.
    void nameQthUmschalten();
    // "Auswertung": the chart of the contest (party contests: QSOs per membership age; 'W': per hour).
    void auswertungZeigen();
    // The membership-age chart of the party contests (F11 there).
    void zeigePartyauswertung();
    void hilfeZeigen();
    // "Karte": the field the cursor is in is processed as when it is left; no map is shown.
    void karteAufrufen();

    // ---- the multipliers ------------------------------------------------------------------------------------
    // The classic looks' multipliers: a table of a thousand places ("TE1".."TE1000", "." when empty) in the scroll
    // box, one painted control (null until a contest with multipliers shows it; never in the newer contest look).
    TMultiTafel* multiTafel() const { return m_multiTafel; }
    // Flows the places left to right in lines as wide as the scroll box (run by the timer multisAnordnen).
    void multisNeuAnordnen();
    // The multiplier s is brought into view shortly (the timer multiInSicht) ...
    void multiBaldInSicht(const QString& s);
    // ... here: every place showing its first 8 characters is scrolled into view.
    void multiInSichtBringen();
    // The multiplier last brought into view.
    const QString& letzterMulti() const { return m_letzterMulti; }

    // ---- the cluster and map switches and the frequency scan -------------------------------------------------
    // No cluster, map or rig connection feeds them: the switches keep their check marks, show or hide the cluster
    // text line and write the map's spot setting (ClusterSchalter holds their state).
    const ClusterSchalter& clusterSchalter() const { return m_cluster; }
    void monitorSchalten();
    void dxSpotsSchalten();
    void alarmSpotsSchalten();
    // Outside the newer layout: the cluster text line shows below the list's buttons and takes the focus.
    void clusterTextzeileZeigen();
    // Pops the cluster menu up at the top right corner of the monitor button.
    void clusterMenueZeigen();
    void karteSpotsStehenlassen();
    void karteSpotsLoeschen();
    void frequenzScanSchalten();
    // The newer layout's compact cluster bar.
    void clusterLeisteAnordnen();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void baueFenster();
    // The QSO table keeps whole rows and its current QSO in view; the score column fits its frame.
    void ganzeZeilen();
    // The list's font by the layout settings (the scale of the list or its design size 10), and the height of its
    // rows in that font.
    QFont listenSchrift() const;
    // The list's font from the font the panel would have without one of its own: the point size of the settings.
    static QFont listenSchrift(QFont basis);
    static int zeilenHoehe(const QFont& f);
    void spalteLinksAnordnen();
    QWidget* m_spalteLinks = nullptr;
    bool m_zeilenFolgen = false; // whole rows are due after the list's resizing
    // The date and time edits in use: the date fields (true) or the plain edits; the others are hidden.
    void waehleDatumFelder(bool datumFelder);
    void labelsAnpassen();
    // Changes a copy of the layout settings; when f says so the copy is stored and the scale applied.
    void aendereLayout(const std::function<bool(ToSetupLayout&)>& f);
    void ordneEingabe();
    // The classic rows widened to a panel wider than their design (from the design recorded in m_entwurf).
    void eingabeBreiten();
    // The captions and values of the classic rows that grown fonts would lay over each other, pushed apart.
    void rueckeZeileAuseinander();
    eingabehilfen::EntwurfsBreiten m_entwurf;
    // The entry line of the newer contest look: fixed columns and rows; the key hint at the bottom right and the
    // multiplier grid between the fields and the right edge.
    void ordneEingabePv7();
    void ordneRechtsPv7();
    // The look of the window, chosen once when it is made: the entry line (the classic rows, the same in the
    // newer layout's colours, or the newer contest look's columns) and the frame around it (classic or newer).
    // The window asks them wherever the looks differ.
    class Look;
    class ZeilenLook;
    class MittelLook;
    class SpaltenLook;
    std::unique_ptr<Look> m_look;
    class Rahmen;
    class KlassischerRahmen;
    class NeuerRahmen;
    std::unique_ptr<Rahmen> m_rahmen;
    void zeigeMultisImGitter();
    void zeigeMultisAlsLabels();
    void multisImGitterAnordnen();
    void multiLabelsAnordnen();
    void faerbe();
    // Opens the band or mode pick list below anker (null: at the entry line's band or mode).
    void zeigeBandListe(bool band, QWidget* anker);
    void listeGewaehlt(bool band);
    void uhrTick();
    void zeigePunkte();
    // Entry edits to the model and the model's values and labels back to the window.
    void feldInModel();
    // Whether an edit and the model exchange their texts: every edit, the date and time only where shown.
    bool tauschtMitModell(EntryFeld f) const;
    // The entry model learns how the window shows the entry: the edits shown, their captions, the look.
    void modellEinrichten();
    void modelAnzeigen();
    void zeigeBandauswertung();
    // The newer layout's score table at the right, copied from the table at the left.
    void zeigeBandauswertungRechts();
    // The list's columns as wide as their contents.
    void spaltenAnpassen();
    // The widths of the cell texts measured in the list's font (a row shows again on every pass of the columns).
    QHash<QString, int> m_textBreiten;
    QFont m_textBreitenSchrift;
    // The rows (first and last) the passes before the window's first showing read: they are measured once, when
    // it shows, not on every pass before it (the set-up, the first entry).
    std::vector<std::pair<int, int>> m_spaltenVorDemZeigen;
    // A warning in the notice line under the entry.
    void zeigeHinweis(const QString& text);
    void feldVerlassen(EntryFeld feld, bool enter);
    // The edit Enter moves to from the last exchange edit, the QTH or the time; null: the next in cursor order.
    QWidget* naechstesFeld(EntryFeld feld) const;
    // Whether the set-up shows the edit of a field.
    bool zeigt(EntryFeld f) const;
    // The captions and values of the current band's score beside the entry.
    std::array<QLabel*, 6> punkteLabels() const;
    // Makes a control of the window with its object name into its typed member.
    template <class T> T* neu(T*& ziel, const QString& name, QWidget* parent);
    template <class T> T* neu(T*& ziel, const char* name, QWidget* parent)
    {
        return neu(ziel, QString::fromLatin1(name), parent);
    }
    // The F4..F9 actions shared by the plain and the Alt keys.
    bool funktionsTaste(int key);
    void korrekturListe(int was, QChar band);
    // After a change or a delete: with no call typed a fresh entry, otherwise the typed entry stays and only
    // the list and the score are shown again.
    void nachLogAenderung();
    void zeigeMultis();
    void erzeugeMultiLabels();
    // The mouse over an entry edit or a caption (the captions' highlighting).
    void mausUeber(QObject* o, QEvent::Type t);
    // The QSOs of the log for the charts.
    QList<auswertung::QSOKurz> auswertungsQSOs() const;
    // The cluster and map switches and the frequency-scan switch: built once, their look set by each set-up pass.
    void baueClusterSchalter();
    void clusterSchalterLook();
    // The check marks of the cluster menu (and the switch buttons) after a choice.
    void clusterHaken();
    // A key in the cluster text line (Esc belongs to it there); true when consumed.
    bool clusterTaste(int key, Qt::KeyboardModifiers mods);
    ClusterSchalter m_cluster;
    bool m_clusterKompakt = false;
    // The events of the cluster controls; it goes with the window's own part, before the controls do.
    std::unique_ptr<QObject> m_clusterFilter;

    ContestLogUmgebung umg;
    std::unique_ptr<TdbContest> dbContestQSO; // the log's QSO table
    // The QSO list's own table object on the log (the list never moves the entry's record) and its controller.
    std::unique_ptr<TdbContest> dbListe;
    std::unique_ptr<TContestLogBrowCtrl> BrowCtrlLog;
    std::unique_ptr<TFontScaleCtrl> FontScaleCtrl;
    RueckMarken m_rueckMarken; // the shifts of the entry line's controls (rueckeZeileAuseinander)
    TContestRec m_rec;         // the window's copy of the rules record (the entry logic changes its counters)
    std::unique_ptr<TContLogAlle> m_regeln;
    std::unique_ptr<EntryModel> m_model;
    bool m_imVerlassen = false;
    QChar typ;
    ContLogSetup m_setup;
    LogListeKontext m_liste;
    ContestLogControls m_c;
    ContestLogTimer m_timer;
    ContestLogDialoge m_dialoge;
    QChar m_aktBand;
    QString m_aktMode;
    double m_leScaleAlle = 1.0;
    int m_startMitLive = 0;
    QString m_letzterMulti;
    QPointer<QWidget> vorband;
    std::unique_ptr<QObject> m_tastenVorschau;
    TBerechnePunkteFunc m_punkte;
    bool m_eingabeModus = true;
    bool m_imListenEintritt = false;
    bool m_logKnopfKompakt = false;
    bool keinresize = false;
    bool inpform_resize = false;
    QRect m_poskorr;                    // where the correction list was last shown while the log is open
    QRect m_posausw;                    // where the charts were last shown (when the caller keeps no place of its own)
    bool m_nameQthUmgeschaltet = false; // the operator switched the frequency, name and QTH fields
    TMultiTafel* m_multiTafel = nullptr;
    QList<QPair<QString, int>> m_gitterAlt; // text and look of each grid cell as last written
    bool m_aktiv = false;
    bool m_datumFelder = false;
    QColor m_captionFarbe{0, 128, 128}; // the entry captions' colour in the current look
    bool InitContLogPrimok = false;
    int m_schliessArbeiten = 0;
    int m_anzahlQSO = 0;
};
