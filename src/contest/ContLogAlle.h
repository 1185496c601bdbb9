#pragma once
// The rules object of one open contest log (TContLogAlle) and the types the contest rules and the contest log
// window share: duplicate checks over the log's own QSO cursor, exchange checks that need only the contest
// type, the band slot of a counter and the next serial numbers of a new QSO.
//
// The object never holds a contest definition: every rule is handed the rules record, the header and the
// window's QSO table by its caller. The exchange checks are static and take the contest type code (the
// header's `typ` byte) so that the points rules, the multiplier rules and the entry logic can call them
// without a log being open.
#include "contest/ContLogMulti.h"
#include "contest/ContestPunkte.h"
#include "contest/ContestRec.h"
#include "logdb/ContestQSOAbbild.h"
#include "logdb/ContestQSOTabelle.h"
#include "logdb/dbContest.h"
#include "refdata/CallRecords.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class TdbCall;
class TFortschrittAnzeige;
class TdbPrefix;

// One stored multiplier value: at most 8 characters, and the mark the log window keeps with it
// (0 worked, 1 new through the entry, 2 already worked and hit again).
struct TMultiItem
{
    QString s;
    uint8_t si = 0;
};

// Up to 1000 distinct values for each multiplier kind 1..100. A contest counts a handful of kinds: the values
// of a kind are held from its first write on, an untouched kind reads as empty, and clearing drops what a kind
// holds, so that an entry model that counts two kinds does not build and sweep a hundred.
class TMultiesArray
{
public:
    static constexpr int Arten = 100;
    static constexpr int Werte = 1000;
    TMultiesArray() : m_arten(size_t(Arten)) {}
    // kind 1..100, i 1..1000
    TMultiItem& at(int art, int i)
    {
        std::vector<TMultiItem>& w = m_arten[size_t(art - 1)];
        if (w.empty()) w.resize(size_t(Werte));
        return w[size_t(i - 1)];
    }
    const TMultiItem& at(int art, int i) const
    {
        static const TMultiItem leer;
        const std::vector<TMultiItem>& w = m_arten[size_t(art - 1)];
        return w.empty() ? leer : w[size_t(i - 1)];
    }
    void clear(int art) { std::vector<TMultiItem>().swap(m_arten[size_t(art - 1)]); }

private:
    std::vector<std::vector<TMultiItem>> m_arten;
};

// The new multipliers of the current entry, one text per kind.
using TNeuMultiesArray = std::array<QString, 100>;

// One counter per band slot: slot = the byte value of a band code, or 1 for all bands together. Index 0 is
// never used, so the slots read as the band bytes themselves.
using TArrLongint255 = std::array<int32_t, 256>;

// The band slot under which a QSO is counted. Without flag the byte of the band code; with flag that byte when
// the multipliers are counted per band (MultiPro 0 or 2), otherwise slot 1. contesttyp is not used.
uint8_t GetZaehlBand(uint8_t aband, uint8_t MultiPro, uint8_t contesttyp, bool flag);

// The key columns of one stored QSO as the duplicate checks read them.
using TContLogZeile = ContestQSOTabelle::Zeile;

// The duplicate checks' answers: not worked, refuse, keep with a mark, keep with a mark and warn once.
namespace doppelt {
constexpr uint8_t NichtVorhanden = 0;
constexpr uint8_t Abweisen = 1;
constexpr uint8_t Markieren = 2;
constexpr uint8_t MarkierenMeldung = 3;
} // namespace doppelt

class TContLogAlle
{
public:
    // LogNummer: the contest number of the open log (its QSO table).
    explicit TContLogAlle(int LogNummer);
    ~TContLogAlle();
    TContLogAlle(const TContLogAlle&) = delete;
    TContLogAlle& operator=(const TContLogAlle&) = delete;

    // Remembered rectangle of the QSO correction window (width 0: nothing remembered).
    int poskorrx = 0, poskorry = 0, poskorrwidth = 0, poskorrheight = 0;
    // Member lists 1 and 2 in memory; empty until first loaded.
    std::unique_ptr<QStringList> tsqcwa1, tsqcwa2;
    // The call of the last prefix look-up, and whether it showed the prefix menu for the current QSO.
    QString prefixmenuecall;
    bool warprefmenue = false;

    // The sound of a detected duplicate; tests count it.
    std::function<void()> beep;
    // The warnings of the duplicates the checks found since the last call, oldest first (two lines each, joined by
    // CR LF: the rule and the earlier QSO); the caller tells the operator (the entry line's notice).
    QStringList nimmWarnungen();

    // The log's own QSO cursor: searches run here so that the window's current record never moves.
    TdbContest& dbcontestLog() { return *dbcontestLogintern; }
    // The call and prefix tables, opened on first use.
    TdbCall& dbCallCB();
    TdbCall& dbCallHG();
    TdbPrefix& dbprefix();
    TdbPrefix& dbPrefixEig();
    TdbPrefix& dbPrefixSpezial();

    // Next serial numbers of a new QSO: overall (only with MitMaxNr), on the band and in the mode.
    void _prim_get_Maxnummern(bool MitMaxNr, uint8_t aktband, const QString& aktmode, int& maxnr, int& NrAufBand,
                              int& NrAufMode);

    // ---- points recount ------------------------------------------------------------------------------------
    // Recomputes the points of every QSO of dbContestQSO (in record order) with f, writes only the QSOs whose
    // points changed (all in one transaction) and sums points and QSOs per band slot. wagqso returns 1 + the
    // QSOs walked, wagstartband the band of the last QSO. A progress window shows while mitFortschritt is set
    // and the program has windows; it is told after every fortschrittSchritt QSOs (each time a repaint of the
    // window, which costs far more than the points of a QSO), its bar ten of its 500 further each time. With
    // fortschrittNachMs above 0 it opens only at the first step at which the recount has run that long: a
    // recount that ends sooner shows no window (opening and painting one costs the opening of a large log more
    // than the recount itself).
    void _prim_Zaehle_und_Punkte_alle(uint8_t& wagstartband, const TContestRec& contestRec, uint8_t contesttyp,
                                      TArrLongint255& arrPunkte, TArrLongint255& arrQSO, int& wagqso, int& wagqsoband,
                                      TdbContest& dbContestQSO, TdbContest& dbContestKopf,
                                      const TBerechnePunkteFunc& f);
    bool mitFortschritt = true;
    int fortschrittSchritt = 1000;
    int fortschrittNachMs = 0;
    // The clock of that wait in milliseconds; empty: a steady clock. Tests set their own.
    std::function<qint64()> fortschrittUhr;

    // ---- multipliers ------------------------------------------------------------------------------------------
    // Counts the distinct admissible values of kind multi on band aband (or over all bands when the contest
    // counts once), or with SuchMulti answers 1 when that value is worked. Counting without mitZaehlen jumps
    // from value to value; with mitZaehlen it walks every QSO, counts QSOs (kind 2) and the three named
    // counters. mitMulties collects up to 1000 values per kind into Multies.
    int _prim_Zaehle_Multi_auf_Band(uint8_t multi, uint8_t aband, uint16_t& qso, int16_t& multi1, int16_t& multi2,
                                    int16_t& multi3, bool mitZaehlen, bool mitMulties, const TContestRec& contestRec,
                                    TMultiesArray& Multies, const QString& SuchMulti, const QString& Suchmode,
                                    TdbContest& dbContestKopf, TdbContest& dbContestQSO,
                                    TFortschrittAnzeige* FortschrittWinCtrl);
    // Whether the value SuchMulti of kind multi is worked on one of the bands baender (band codes): 1 where the
    // search of _prim_Zaehle_Multi_auf_Band answers 1 for one of them, else 0. Where the contest counts the kind
    // over the whole contest, that search finds the value's first QSO and asks whether it lies on the band asked
    // for: the value is then searched once for all the bands instead of once per band.
    int _prim_Multi_auf_Baendern(uint8_t multi, const std::vector<uint8_t>& baender, const TContestRec& contestRec,
                                 TMultiesArray& Multies, const QString& SuchMulti, const QString& Suchmode,
                                 TdbContest& dbContestKopf, TdbContest& dbContestQSO);
    // A search for one value reads the rows of that value by one lean look-up of the table; off, it walks the
    // table object as a count does (the two give the same answer).
    bool wertSucheSchnell = true;
    // While it lives, the counts of this rules object (no searches) walk the log read once into memory
    // instead of the table: one read of the log for all kinds and bands of a full count. The counts read the
    // log as it was when the object was made; the points recount keeps the images it rewrites current.
    // Made lean, nothing is read up front: the counts seek through the log's indexes one row at a time (see
    // ContestQSOAbbild), which suits the count of one band; the points recount then reads the table. A count
    // that counts the QSOs of each band (the summary of the log) says mitBand: the band column is then read
    // with the log, not on its own when first needed. The keys in folgenAusZeilen (see folgenDerZaehlung) have
    // their columns read with the log and their orders sorted in memory.
    class ZaehlAbbild
    {
    public:
        explicit ZaehlAbbild(TContLogAlle& regeln, bool schlank = false, bool mitBand = false,
                             const std::vector<int>& folgenAusZeilen = {});
        ~ZaehlAbbild();
        ZaehlAbbild(const ZaehlAbbild&) = delete;
        ZaehlAbbild& operator=(const ZaehlAbbild&) = delete;

    private:
        TContLogAlle& m_regeln;
        bool m_eigenes = false;
    };
    // The keys whose order the count of the kinds arten over the whole contest walks from its first row (the
    // count that jumps from value to value and the count that walks every QSO). Not the districts': their walk is
    // made only where one of the DOKs makes a district, which only the log read can tell.
    static std::vector<int> folgenDerZaehlung(const TContestRec& r, uint8_t typ, const std::vector<uint8_t>& arten);
    // Whether the counts run over the log in memory now.
    bool zaehltImSpeicher() const { return m_abbild != nullptr; }
    // The fixed club callsigns of the contest folder, read once per log.
    std::shared_ptr<const FesteStationen> feststationen();
    // ---- station data fill and member lists -------------------------------------------------------------
    // What the call databases hold for a call.
    struct CallDaten
    {
        QString dok, loc, ldk, name, qth, dig, agcw, mf;
    };
    // What the prefix database gives for a call on a day: DXCC, WAE prefix, continent, WPX prefix and the
    // plain prefix.
    struct PrefixWerte
    {
        QString dxcc, wae, cont, wpx, prefix;
    };
    // Look-ups the fill needs; empty: the call and prefix tables of this object. Tests set their own.
    std::function<bool(enumCall art, const QString& basisCall, CallDaten& d)> callNachschlagen;
    std::function<bool(const QString& call, int datum, PrefixWerte& w)> prefixNachschlagen;
    std::function<QString(const QString& call, bool itu)> prefixZone; // ITU or CQ zone of a call today
    std::function<QString()> eigLoc;                                  // own locator; empty: the settings
    // The prefix row valid today for a call, without the prefix menu and the own and special tables: its DXCC,
    // its country name (English) and its locator.
    struct LandHeute
    {
        QString dxcc, land, loc;
    };
    std::function<bool(const QString& call, LandHeute& l)> landHeute;
    bool landHeuteStd(const QString& call, LandHeute& l);

    // Field n (1..5) of a member list line: field 1 is the text before the first ";" (empty without one).
    static QString mitgliedFeld(const QString& zeile, int n);
    // Loads member list nr (1 or 2) from a file of the contest folder unless it exists; true when loaded now.
    bool LadeMitgliederliste(const QString& name, uint8_t nr);
    // Member list 1, loaded from the file on first use and kept (never reloaded).
    QStringList& mitgliederListe1(const QString& datei);
    // Index of the first line whose field spalte (1: the call) equals the base call, or -1.
    int FindeMitglied(const QString& name, const QString& call, uint8_t nr, int spalte = 1);
    // Learning: adds a line for the call to list Nr in memory unless the call is there (nothing is written).
    void open_und_add_zu_Datei(const QString& Wert, const QString& Name, const QString& Call, int Spalte, uint8_t Nr);
    // The learning of a saved QSO: its member number into the list the fill reads it from.
    void lerneMitglied(const TContestRec& r, uint8_t typ, const TContLog& q);
    // Fills the exchange of the QSO from the call databases and member lists; aLoc returns the locator found
    // (nothing is looked up when the operator typed one in manuellloc).
    void TrageDOKEin(const TContestRec& r, const TContestKopf& kopf, TContLog& q, QString& aLoc,
                     const QString& manuellloc);
    void TrageDOKEin(const TContestRec& r, TdbContest& dbContestKopf, TdbContestBase& dbContestQSO, QString& aLoc,
                     const QString& manuellloc);
    void GetNameQTH(const QString& Call, QString& Name, int NameMax, QString& QTH, int QTHMax);
    // DXCC, prefix, continent and WAE flag of the current QSO, then its points; false when the prefix of a
    // call of 3 or more characters is unknown.
    bool GetWerteStd(TdbContest& dbContestQSO, TdbContest& dbContestKopf, const TContestRec& contestrec,
                     const TBerechnePunkteFunc& f);
    // Distance in km from the own locator; 0 when it cannot be computed.
    int GetContEntf(const QString& Loc);

    // The look-ups the multiplier rules need, over this log's tables and member lists.
    MultiUmgebung multiUmgebung();
    // The trimmed value is the third field of a line of the member list "dsw.csv" of the contest folder.
    bool IstDSWMitglied(const QString& value);

    // ---- duplicate rules ----------------------------------------------------------------------------------
    // Each check answers "not worked" (0 or true) for every rule value it does not own, so callers run all of
    // them in order. dbContestQSO is the window's QSO table: its new copy is the QSO being entered.
    uint8_t _prim_Check_CallBandMode_nvorhanden(const QString& Call, uint8_t aktBand, const QString& aktMode,
                                                const TContestRec& contestRec, TdbContestBase& dbContestQSO);
    uint8_t _prim_Check_CallBand_nvorhanden(const QString& Call, uint8_t aktBand, const TContestRec& contestRec,
                                            TdbContestBase& dbContestQSO, uint8_t typ, QString& meldung);
    uint8_t _prim_Check_CallTag_nvorhanden(const QString& Call, int datum, const TContestRec& contestRec,
                                           TdbContestBase& dbContestQSO, uint8_t typ);
    bool _prim_Check_CallModeCWSSBDigi_nvorhanden(const QString& Call, const QString& aMode,
                                                  const TContestRec& contestRec, TdbContestBase& dbContestQSO);
    bool _prim_Check_CallSpecial_Tavrel_nvorhanden(const QString& Call, uint8_t aktband, int datum,
                                                   const TContestRec& contestRec, TdbContestBase& dbContestQSO,
                                                   uint8_t typ);
    uint8_t _prim_Check_CallDoppelt_nvorhanden(const QString& Call, const TContestRec& contestRec,
                                               TdbContestBase& dbContestQSO);

    // ---- exchange checks ----------------------------------------------------------------------------------
    // 0 acceptable, 1 too short, 2 not a callsign form.
    static uint8_t Callok(const QString& s);
    // A German station, or a contest that treats every station as German.
    static bool IstDLCall(const QString& s, uint8_t typ);
    // The general DOK check (Swiss cantons in the Swiss contests).
    static bool DOKokalle(const QString& s, uint8_t typ);
    static bool dokokholyland(const QString& s);
    static bool DOKok(const QString& s, uint8_t typ);
    // s when it is a US state code, else empty.
    static QString USStaatok(const QString& s);
    // The district letter of a DOK text (upper case), or empty.
    static QString GetDistriktBuchstabe(const QString& s, const TContestRec& Contestrec);
    // The same district as one character (null for none), without a text.
    static QChar distriktZeichen(const QString& s, const TContestRec& Contestrec);
    // Splits an exchange text into report (3 characters), part 2, part 3 and part 4; and joins it again.
    static void ZerlegeRST(const QString& s, QString& s1, QString& s2, QString& s3, QString& s4);
    static QString ErstelleRST(const QString& s1, const QString& s2, const QString& s3, const QString& s4);

    // Base call of a call (portable parts and added country prefix removed, upper case).
    static QString basisCall(const QString& call);

private:
    bool callDaten(enumCall art, const QString& basis, CallDaten& d);
    bool callDatenStd(enumCall art, const QString& basis, CallDaten& d);
    bool prefixWerteStd(const QString& call, int datum, PrefixWerte& w);
    void setzeWert(int k, const QString& wert, const TContestRec& r, uint8_t typ, TContLog& q, bool mitCall2);
    // The QSO table of the log, for the look-ups of the duplicate checks and the recount.
    ContestQSOTabelle qsoTabelle() const;
    // The whole stored QSO of a number.
    bool lade(qint64 nr, TContLog& q);
    // The walk of a band's QSOs over one base call, shared by the band check and the special check: calls
    // accept(row) for each stored QSO of that base call on the band until it answers true.
    bool walkeBandBasisCall(const QString& Call, uint8_t aktBand,
                            const std::function<bool(const TContLogZeile&)>& accept);
    // The answer to a duplicate found: beep; refuse with a warning (rule abweisen), mark silently (rule stumm),
    // or mark with a warning shown once.
    uint8_t antwort(enumCallBegrenzung r, enumCallBegrenzung abweisen, enumCallBegrenzung stumm, const QString& de,
                    const QString& en, const QString& Call, const TContLog& frueher, TdbContestBase& dbContestQSO);
    // The two-line warning, kept for nimmWarnungen.
    void warnung(const QString& de, const QString& en, const QString& basis, const TContLog& frueher);
    QStringList m_warnungen;

    std::shared_ptr<const FesteStationen> m_stationen;
    std::unique_ptr<ContestQSOAbbild> m_abbild;
    // _prim_Zaehle_Multi_auf_Band; with baender (the kind counted over the whole contest) the value's QSO may lie
    // on any of those bands instead of on aband.
    int zaehleMultiAufBand(uint8_t multi, uint8_t aband, uint16_t& qso, int16_t& multi1, int16_t& multi2,
                           int16_t& multi3, bool mitZaehlen, bool mitMulties, const TContestRec& r,
                           TMultiesArray& Multies, const QString& SuchMulti, const QString& Suchmode,
                           TdbContest& dbContestKopf, TdbContest& db, TFortschrittAnzeige* FortschrittWinCtrl,
                           const std::vector<uint8_t>* baender);
    std::unique_ptr<TdbContest> dbcontestLogintern;
    std::unique_ptr<TdbCall> dbCallCBintern, dbCallHGintern;
    std::unique_ptr<TdbPrefix> dbprefixintern, dbPrefixEigintern, dbPrefixSpezialintern;
};
