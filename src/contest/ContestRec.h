#pragma once
// The rules record of one contest (TContestRec) and the codes its fields use throughout the program:
// exchange-field kinds, multiplier kinds, output bits, multiplier counting, duplicate rules and output kinds.
// Arrays that the rules count from 1 are held 0-based here: element 1 is index 0.
#include <QChar>
#include <QString>
#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <vector>

// A set of 0..255, one bit per member (multiplier kinds, output bits).
using TByteSet = std::bitset<256>;
TByteSet byteSet(std::initializer_list<int> members);

// Exchange-field kinds (values of ZweitRSTr ... ViertRSTs).
namespace rstart {
constexpr int Keine = 0;
constexpr int Prefix = 1;
constexpr int DOK = 4;
constexpr int Loc4 = 5;
constexpr int Loc6 = 6;
constexpr int LfdNr = 7;
constexpr int Area = 8;
constexpr int LfdNrMode = 11;
constexpr int USStaat = 12;
constexpr int LfdNrBand = 13;
constexpr int PLZ = 15;
constexpr int ClubNr = 16;
constexpr int LDK = 17;
constexpr int DOKDistrikt = 18;
constexpr int MitgliedNr = 19;
constexpr int Name = 20;
constexpr int PrefixDL = 22;
constexpr int Frei = 99;
} // namespace rstart

// Multiplier kinds and options (members of MultiSet).
enum enumMultiArt : int {
    eMultiPrefix = 1,
    eMultiDXCC = 2,
    eMultiDXCCmitDL = 3,
    eMultiDOK = 4,
    eMultiLoc4 = 5,
    eMultiLoc6 = 6,
    eMultiArea = 8,
    eMultiDXCCnurEU = 9,
    eMultiCall = 10,
    eMultiUSStaat = 12,
    eMultiWAE = 14,
    eMultiPLZ = 15,
    eMultiClubNr = 16,
    eMultiLDK = 17,
    eMultiDistrikt = 18,
    eMultiMitgliedNr = 19,
    eMultiDistriktFrei = 21,
    eMultiPrefixDL = 22,
    eMultiDXCCnurNichtEU = 23,
};

// Duplicate rule of a contest.
enum class enumCallBegrenzung : uint8_t {
    CallBegrenzungKeine = 0,
    CallBandMode,
    CallBand,
    CallModeCWSSBDigi,
    CallSpecial,
    CallNichtDoppelt,
    CallBandTag,
    CallBandModeHinweis,
    CallBandModeNurMeldung,
    CallBandNurMeldung,
    CallNichtDoppeltNurMeldung,
    CallTag,
    CallTagHinweis,
    CallTagNurMeldung,
    CallModeTagNurMeldung,
    CallBandKeineMeldung,
};

// Output kind of a contest printout or export.
enum class enumDruckContest : uint8_t {
    eDruckContest_PapierDeckblatt = 0,
    eDruckContest_PapierDuplikatListe,
    eDruckContest_PapierMultiListe,
    eDruckContest_PapierBandliste,
    eDruckContest_PapierListe,
    eDruckContest_PapierKomplett,
    eDruckContest_ELogDeckblatt,
    eDruckContest_EListe,
    eDruckContest_STF,
    eDruckContest_ADIF,
    eDruckContest_Cabrillo,
    eDruckContest_EBandliste,
    eDruckContest_EGesamt,
    eDruckContest_CSV,
    eDruckContest_EMultiListe,
    eDruckContest_EDI,
    eDruckContest_EGesamtFunkertag,
    eDruckContest_CSV_UKW,
};

// Medium of an output.
enum class enumPrinterContest : uint8_t {
    ePrinterContest_Papier = 0,
    ePrinterContest_ELog,
    ePrinterContest_STF,
    ePrinterContest_ADIF,
    ePrinterContest_Cabrillo,
    ePrinterContest_CSV,
    ePrinterContest_EDI,
    ePrinterContest_CSV_UKW,
};

// Output bits of Drucken and DruckEmpfohlen.
namespace druckbit {
constexpr int ELogDeckblatt = 1;
constexpr int EListe = 2;
constexpr int STF = 3;
constexpr int ADIF = 4;
constexpr int PapierDeckblatt = 5;
constexpr int PapierListe = 6;
constexpr int PapierBandliste = 7;
constexpr int PapierMultiListe = 8;
constexpr int Cabrillo = 9;
constexpr int EBandliste = 10;
constexpr int EMultiListe = 12;
constexpr int EDI = 13;
// The output kind an output bit starts; false for the unused bits 0 and 11 and for bits above 13.
bool ausgabeArt(int bit, enumDruckContest& art);
} // namespace druckbit

using TBandArray = std::array<QChar, 100>;
using TDOKArray = std::array<QString, 100>;
using TDistriktArray = std::array<QChar, 26>;

// One time window of a contest: a day, a span of UTC times and the bands allowed in it.
struct TBandBisZeit
{
    QString Datumvon; // "dd.mm.yyyy"
    QString Datumbis; // empty: the same day
    QString zeitvon;  // "hh:mm:ss"
    QString zeitbis;
    std::array<QChar, 10> band{};
};

// One participation category.
struct TKategorie
{
    QString s;                  // text the configuration dialog lists; empty = no category
    uint8_t BandBisZeitRef = 0; // 1..10 = time window whose period this category takes over; 0 = none
    QString sdatei;             // short name
};

struct TContestRec
{
    bool SWLMode = false;
    std::array<QString, 100> ModeArray{};
    TBandArray BandArray{};
    TByteSet MultiSet;
    std::array<TBandBisZeit, 10> BandBisZeit{};
    int Hilfeindex = 0;
    QString cMultiName;
    QString cmulti2name;
    QString cmulti3name;
    QString copyrightcaption;
    int ZweitRSTr = 0;
    int DrittRSTr = 0;
    int ViertRSTr = 0;
    int ZweitRSTs = 0;
    int DrittRSTs = 0;
    int ViertRSTs = 0;
    QString sZweitRSTs; // short strings: at most 255 characters
    QString sDrittRSTs;
    QString sViertRSTs;
    enumCallBegrenzung Callbegrenzung = enumCallBegrenzung::CallBegrenzungKeine;
    TDOKArray DOKErlaubtArray{};
    TDistriktArray DistriktErlaubtArray{};
    TDOKArray CallMultiErlaubtArray{};
    TDOKArray DOKMultiErlaubtArray{};
    TDistriktArray DistriktMultiErlaubtArray{};
    TDOKArray DOKPunkteArray{};
    TDistriktArray DistriktPunkteArray{};
    QString Druckcaption;
    QString Progname;
    QString imgtitelcaption;
    std::array<TKategorie, 20> Kategorien{};
    QString DatumVon;
    QString Datumbis;
    QString zeitvon;
    QString zeitbis;
    int UTCVersatz = 0;
    QString DOKMultiNichtErlaubt;
    bool SchalterAuswertungSichtbar = false;
    uint8_t MultiPro = 0;
    uint8_t MultiProAbweichendMulti4 = 0;
    TByteSet Drucken;
    TByteSet DruckEmpfohlen;
    bool nMultiMal = false;
    bool AlleSDOKalsMulti = false;
    bool MultiMalPunkteProBand = false;
    QString KennwortInRSTrMulti;
    QString KennwortInRSTrPunkte;
    bool ZeitBandAuto = false;
    QString RST2caption;
    QString RST3caption;
    QString RST4caption;
    QString CabrilloBand;
    QString CabrilloMode;
    QString CabrilloTransmitter;
    QString CabrilloTime;
    QString CabrilloName;
    QString CabrilloPower;
    QString CabrilloAssi;
    QString CabrilloHinweis;
    QString CabrilloOperator;
    bool MultiSindPunkte = false;
    QString Digimode;
    bool LfdNr000 = false;
    bool schweiz = false;

    // Back to the empty state: every text empty, every number, set and character zero, every flag false.
    void reset() { *this = TContestRec(); }
};

// Multiplier counting (MultiPro): 0 per band, 1 once, 2 per band and mode, 3 treated as 1.
// True when the multipliers are counted per band (0 or 2), which shows the per-band multiplier columns.
bool multiProBandweise(uint8_t multiPro);
// The counting actually applied: 3 counts like 1.
uint8_t multiProWirksam(uint8_t multiPro);
// The counting of multiplier kind art: MultiPro, for kind 16 MultiProAbweichendMulti4 where that is not 4.
uint8_t multiProDerArt(const TContestRec& r, uint8_t art);
// Whether multiplier kind art is counted at all: in MultiSet, kind 4 also where areas or LDKs are.
bool artGezaehlt(const TContestRec& r, uint8_t art);

// True when the list is in force: its first element is not empty.
inline bool listeInKraft(const TDOKArray& a)
{
    return !a[0].isEmpty();
}
inline bool listeInKraft(const TDistriktArray& a)
{
    return !a[0].isNull();
}
// Whether a text or a letter is in a list (every element scanned, empty ones skipped).
bool inListe(const TDOKArray& a, const QString& s);
bool inListe(const TDistriktArray& a, QChar c);

// The caption of an exchange part derived from its kind (empty for kinds without one); code is the contest
// type code, which names the club of kinds 16 and 19.
QString rstCaptionAusArt(int art, QChar code);

// Per-band numbers for the final score.
struct BandErgebnis
{
    long long punkte = 0;
    long long multis = 0;
};
// The final score as the outputs compute it from the rules record and the points and multipliers per band.
long long contestEndergebnis(const TContestRec& r, const std::vector<BandErgebnis>& baender);
// The multipliers a log claims from its multipliers per band position (entry 0 is the first band of BandArray):
// their sum. The WAEDC contest (type code 3) weights them by band: four times on its first band (80 m), three
// times on the second (40 m), twice on the third to the fifth (20, 15, 10 m); further positions do not count.
// The log window and the outputs take the total from here.
long long multiplikatorenGesamt(uint8_t typ, const std::vector<long long>& proPosition);
