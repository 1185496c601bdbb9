#pragma once
// The contest configuration controller: fills the dialog records from the current contest's header, its
// extension, the own-station settings and the contest rules record, checks what the operator typed, stores
// it back and starts the printouts and export files of the log. The form (classic dialog) only shows the
// records; everything a dialog run decides happens here, so the whole flow runs in tests without a window.
#include "app/KopfImport.h"
#include "contest/ContestRec.h"
#include "logdb/dbContest.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

// The dialog contents. Suffixes: _s text, _c checked, _e enabled, _v visible, _i integer, _b Boolean value,
// _ts string list.
struct TEingContStdCtrlRec
{
    QString eCall_s;
    bool eCall_e = false;
    QString eSWL_s;
    QString eName_s;
    QString ecname_s;
    QString estrasse_s;
    QString eplz_s;
    QString eort_s;
    QString eLand_s;
    QString eemail_s;
    QString eLoc_s;
    QString edok_s;
    QString leDOK_s;
    QString edatumvon_s;
    QString ezeitvon_s;
    QString edatumbis_s;
    QString ezeitbis_s;
    QString eqslw_s;
    QString eqslr_s;
    bool edatumauto_c = false;
    bool ezeitauto_c = false;
    bool eaktrsts_c = false;
    bool eaktrstr_c = false;
    bool eBandauto_c = false;
    bool eDatumauto_e = false;
    bool ezeitauto_e = false;
    bool ebandauto_e = false;
    bool ebandauto_v = false;
    bool eaktrsts_e = false;
    bool eaktrstr_e = false;
    bool cPrefixmenue_c = false;
    bool crstsnichtsperren_c = false;
    bool cdoppelqso_c = false;
    bool cwebabfrageLoc_c = false;
    bool cwebabfrageName_c = false;
    bool cwebabfrageLoc_v = false;
    bool cwebabfrageName_v = false;
    bool clfdnummerauto_c = false;
    bool groupProgramm_notv = false;
    bool rZeitOrt_c = false;
    bool rZeitUTC_c = false;
    bool grouputc_notv = false;
    bool memoimportdatei_v = false;
    int memoimportdatei_left = 0;
    int memoimportdatei_top = 0;
    QString memoimportdatei_datei;
    QString btnstart_s;
    bool eCallSuffix_v = false;
    bool lCallSuffix_v = false;
    QString eCallsuffix_s;
    bool eTeilnahmeart_e = false;
    int eTeilnahmeart_i = 0;
    QStringList eTeilnahmeart_ts;
    std::array<QString, 7> leQSO_s{};
    std::array<QString, 7> leMulti_s{};
    std::array<QString, 7> lePunkte_s{};
    bool KeineMultis = false;
    bool KeineMultisProBand = false;
    bool KeinePunkte = false;
    bool KeineQSOs = false;
    QString lpunktegesamt_s;
    QString lpunktetotal_s;
    QString lMultitotal_s;
    QString lQSOtotal_s;
    bool lpunktegesamt_v = false;
    bool lpunktetotal_v = false;
    bool grouputc_e = false;
    bool rzeitort_e = false;
    bool rzeitutc_e = false;
    bool clfdnummerauto_v = false;
    QString elfdnummer_s;
    uint8_t moduslive = 0;
    // Fields of the general VHF contest; they stay empty in this dialog.
    bool checkdok_b = false;
    int punktepkm_i = 0;
    bool locmulti_b = false;
    QStringList tsukwbaender;
    QString eband_s;
    bool eeinmann_b = false;
    QString lgrossfeldcaption_s;
    QString lgrossfeld_s;
    QString llaender_s;
    QString lpunkteqso_s;
    QString lverbindungen_s;
    QString lodx_s;
    QString lgesamtentfernung_s;
    QString lgesamtpunkte_s;
    bool btnDruck_v = false;
    bool btnStart_v = false;
    // The program's look (0 classic, 1 newer, 2 newer with the contest windows); both dialogs offer it among
    // the program settings, and a changed choice is stored with the settings when the dialog is saved.
    int layoutwahl_i = 0;
    // The dialog is the newer one (its start button names the log's QSOs).
    bool neuesLayout = false;
};

// The contest-specific questions of the dialog.
struct TEingContStdCtrlZusatzRec
{
    bool GroupFrage_v = false;
    QString GroupFrage_s;
    bool eHMja_v = false, eHMnein_v = false;
    bool eHMja_c = false, eHMnein_c = false;
    bool GroupZusatz_v = false;
    QString label4_s;
    QString label15_s, label16_s;
    QString ejahre_s;
    bool GroupZusatz3_v = false;
    QString GroupZusatz3_s;
    QString memogroupzusatz3_datei;
    QString memogroupzusatz3_s;
    bool checkboxgroupzusatz3_v = false;
    bool mitRST = false;
    bool eaktrsts_v = false, eaktrstr_v = false, crstsnichtsperren_v = false;
    bool eaktrsts_c = false, eaktrstr_c = false, crstsnichtsperren_c = false;
    int ejahre_zlaenge = 0;
    bool GroupZusatz2_v = false;
    bool rZusatz21_c = false, rZusatz22_c = false, rZusatz23_c = false;
    bool GroupboxDatum_v = false;
    QString eLizDatum_s;
    bool checkboxgroupzusatz3_c = false, checkboxgroupzusatz3_2_c = false;
    bool checkboxgroupzusatz3_2_v = false;
    bool lgroupzusatz3_v = false, egroupzusatz3_v = false;
    QString lgroupzusatz3_s, egroupzusatz3_s;
    bool rZusatz23_v = false, label12_v = false, label13_v = false;
    QString rZusatz21_s, rZusatz22_s, rZusatz23_s;
    bool MitDOK = false;
    QString leDOK_s;
    QString ukw_trx_s, ukw_pwr_s, ukw_ant_s;
    int ukw_hoehegrund_i = 0, ukw_hoehenn_i = 0;
};

// One entry of the error list: the control (by its component name), the caption listed and whether it blocks.
struct TFehlerRec
{
    QString c;
    QString s;
    bool abbruch = false;
};

// The current contest the dialog works on (held by the contest module facade).
struct TEingContStdKontext
{
    TContestRec* aktContestRec = nullptr;
    TdbContest* aktdbContestKopf = nullptr;
    TdbContest* aktdbContestKopfZus = nullptr;
    QString importDateiname;
};

class TEingContStdCtrl;

// What the controller needs of a form (the classic dialog, or a stand-in in tests).
class IEingContStdForm
{
public:
    virtual ~IEingContStdForm() = default;
    virtual void DatenInForm(const TEingContStdCtrlRec& r) = 0;
    virtual void DatenInFormZusatz(const TEingContStdCtrlZusatzRec& rz) = 0;
    virtual void DatenAusForm(TEingContStdCtrlRec& r) = 0;
    virtual void DatenAusFormZusatz(TEingContStdCtrlZusatzRec& rz) = 0;
    // Shows the form modally: 1 start, 6 accept, anything else cancel.
    virtual int zeigeModal() = 0;
    // Colours a control (by component name) light red, or makes it the active control.
    virtual void markiere(const QString& name) = 0;
    virtual void fokussiere(const QString& name) = 0;
    // Where the preview of an import file goes (left and top).
    virtual int importMemoLeft() const { return 0; }
    virtual int importMemoTop() const { return 0; }
};

// The output channel and writers the print and export dispatcher calls; the default sends them to the
// output service.
class IContestAusgabe
{
public:
    virtual ~IContestAusgabe() = default;
    virtual bool InitDrucker(enumDruckContest art) = 0;
    virtual bool InitDatei(enumDruckContest art, const TContestKopf& kopf, const TContestRec& rec, QChar band) = 0;
    virtual void setEnglisch(bool englisch) = 0;
    virtual void Deckblatt(const TContestRec& rec, const TContestKopf& kopf, const TContestKopfZus& zus, int zv1,
                           int zb1) = 0;
    virtual void neueSeite() = 0;
    virtual bool MultiCheckliste(const TContestRec& rec, const TContestKopf& kopf) = 0;
    // The list writers answer false after a single list was written (the completion notice follows).
    virtual bool Bandliste(const TContestRec& rec, const TContestKopf& kopf, const TContestKopfZus& zus, int zv1,
                           int zb1) = 0;
    virtual bool Liste(const TContestRec& rec, const TContestKopf& kopf, const TContestKopfZus& zus, int zv1,
                       int zb1) = 0;
    virtual void FertigMeldung() = 0;
    virtual void Entferne_Drucker() = 0;
    virtual void Entferne_Datei(const TContestRec& rec) = 0;
};
// The output service behind the interface.
std::unique_ptr<IContestAusgabe> standardContestAusgabe();

// Values of the own call in today's prefix table.
struct TPrefixWerte
{
    QString itu, cq, kontinent, dxcc;
};

class TEingContStdCtrl
{
public:
    TEingContStdCtrl(QChar contesttyp, const TEingContStdKontext& kontext);
    ~TEingContStdCtrl();

    // Runs the dialog once; true only when it was closed with the start button and everything was stored.
    // The newer dialog is shown while the settings ask for the newer look.
    bool execute(uint8_t wie, bool beimEnde);
    // The newer dialog's save without closing: takes both records from the form, stores them, fills them anew
    // and shows them again, so that the evaluation follows at once. Nothing happens without a form.
    void SpeichernUndInit();
    int getDBRef() const;

    // Record fill and save (both used by the form and by tests).
    void InitDatenRec(TEingContStdCtrlRec& r);
    // False (with an error message) when the header could not be stored.
    bool SpeichereDatenRec(const TEingContStdCtrlRec& r);
    void InitDatenRecZusatz(TEingContStdCtrlZusatzRec& rz);
    bool SpeichereDatenRecZusatz(const TEingContStdCtrlZusatzRec& rz);
    // SpeichereDatenRec and SpeichereDatenRecZusatz in one transaction of the contest database.
    bool speichereInEinemSchritt(const TEingContStdCtrlRec& r, const TEingContStdCtrlZusatzRec& rz);
    void FreigebenDatenRec(TEingContStdCtrlRec& r);
    void InitDatenRecAusImportDatei(TEingContStdCtrlRec& r);
    void Anpassung_nach_AuswahlTeilnahmeArt(int i, QString& dok, QString& datumvon, QString& datumbis, QString& zeitvon,
                                            QString& zeitbis, bool teilnahmeclicksperre);
    // The band slot shown in evaluation row 1..7; 0 = the row has no band.
    int GetBandIndexZuZeile(int zeile) const;

    // Checks: in the classic layout the first failing rule stops (marked, warned, focused); with sammeln the
    // rules run to the end and fill Fehler.
    bool CheckEingabe(const TEingContStdCtrlRec& r, const TEingContStdCtrlZusatzRec& rz, bool vonDruck, bool vonStart,
                      bool beimEnde);
    bool CheckEingabeZusatz(const TEingContStdCtrlRec& r, const TEingContStdCtrlZusatzRec& rz);
    bool ZeigeFehler();

    void DruckeContest(enumDruckContest wasdrucken, QChar ukwband);
    void HinweisWebabfrage();
    void zeigecontestregeln(uint8_t teilnahmeart);
    QString getDOKBezeichnung(const QString& call) const;
    // Re-fills the contest rules record from the header (after an accepted input).
    void initContestRec(uint8_t wie);

    // The station text file of header types 'b', 'j' and 'v' for a contest number; empty for other types.
    static QString stationsDatei(uint8_t typ, int nummer);

    const TEingContStdKontext& kontext() const { return m_k; }
    TContestRec& rec() const { return *m_k.aktContestRec; }

    IEingContStdForm* Form = nullptr;
    std::vector<TFehlerRec> Fehler;
    uint8_t wie = 0;
    bool webhinweis = false;
    bool beimEnde = false;
    QChar contesttyp;
    uint8_t StartMitLive = 0;
    // Collect errors instead of stopping at the first (the newer layout's way).
    bool sammeln = false;
    // The form shown is the newer one.
    bool neuesLayout = false;

    // Hooks: the form to show (default: the classic dialog), the own call in today's prefix table, the best-hour
    // dialog of contest 'E' (true when confirmed, with the times "hh:mm:ss"), and the output channel.
    std::function<std::unique_ptr<IEingContStdForm>(TEingContStdCtrl&)> formFabrik;
    std::function<bool(const QString& call, TPrefixWerte& w)> prefixHeute;
    std::function<bool(int nummer, QString& von, QString& bis)> besteStunde;
    std::function<std::unique_ptr<IContestAusgabe>()> ausgabeFabrik;

private:
    uint8_t typ() const { return uint8_t(contesttyp.unicode()); }
    bool fehlerRegel(const QString& control, const QString& klassisch, const QString& caption, bool abbruch);
    bool frageRegel(const QString& control, const QString& frage, const QString& caption, bool abbruch);
    void schreibeStationsDatei(const TEingContStdCtrlZusatzRec& rz);

    TEingContStdKontext m_k;
};

// The leading digits of a text as a number; 0 when it does not begin with a digit.
int fuehrendeZahl(const QString& s);
// A serial number typed by hand: one to four digits. False (nr 0) for anything else.
bool lfdNummerLesen(const QString& s, int& nr);
