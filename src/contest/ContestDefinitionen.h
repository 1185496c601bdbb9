#pragma once
// The contest definitions as data. Each contest is one definition: its type code, its title and an ordered
// list of steps. A step is a condition (the participation kinds it applies to, and optionally a test on the
// contest header) and one change to the rules record. Applying a definition runs its steps in order, so a
// later step overrides an earlier one, exactly as the definitions are written down.
#include "contest/ContestRec.h"
#include "logdb/ContestRecords.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

namespace contestdef {

// The field of the rules record (or of the header copy) a step changes.
enum class Feld : uint8_t {
    Progname, // wert: module name; n: year of the copyright line; n2: help context
    Hilfe,    // n
    CabName,
    CabBand,
    CabMode,
    CabPower,
    CabAssi,
    CabOperator,
    CabTransmitter,
    CabTime,
    CabHinweis, // wert
    DatumVon,
    DatumBis,
    ZeitVon,
    ZeitBis,
    Druckcaption, // wert
    Fenster,      // n: window 1..10; liste: date, from, to, then the band names
    ZeitBandAuto, // n: 0/1
    Kategorie,    // n: category 1..20; wert: text; wert2: short name; n2: time-window reference
    Modes,
    Bands, // liste: replaces the whole list
    RstR2,
    RstR3,
    RstR4,
    RstS2,
    RstS3,
    RstS4, // n: exchange-field kind
    Caption2,
    Caption3,
    Caption4, // wert
    Preset2,
    Preset3,
    Preset4, // wert
    MultiName1,
    MultiName2,
    MultiName3, // wert
    MultiSet,   // zahlen: the members (replaces the set)
    MultiPro,
    MultiProAbweichendMulti4, // n
    NMultiMal,
    MultiMalPunkteProBand,
    AlleSDOKalsMulti,
    SWLMode,
    LfdNr000,
    SchalterAuswertung, // n: 0/1
    KennwortMulti,
    KennwortPunkte,
    Digimode,
    DOKMultiNichtErlaubt, // wert
    Dupe,                 // n: enumCallBegrenzung
    DOKErlaubt,
    DistriktErlaubt,
    CallMulti,
    DOKMulti,
    DistriktMulti,
    DOKPunkte,
    DistriktPunkte, // liste
    KopiereDOKPunkteNachMulti,
    KopiereDistriktPunkteNachMulti,
    KopiereDistriktMultiNachPunkte,
    Drucken,
    DruckEmpfohlen, // zahlen
    NutzeZus,       // sets the header copy's NutzeZus
};

// How a text value is made.
enum class Ausdruck : uint8_t {
    Text,                     // the literal text
    TextJahr,                 // the text followed by the contest year
    KopfDok,                  // the header's DOK
    KopfDokOderNM,            // the header's DOK, "NM" when it is empty
    KopfLdk,                  // the header's LDK
    KopfPlz,                  // the own postcode (header)
    KopfPlz2,                 // its first two characters
    EigLoc,                   // the own locator
    EigLoc4,                  // its first four characters
    EigNameVorBlank,          // the own name up to its first blank, the whole name when it has none
    EigNameVorBlankSonstGanz, // the own name up to its first blank, the whole name when that part is empty
    EigNameMitOdx,            // EigNameVorBlank, then "/" and the header's ODX when it is above 0
    EigNameUndOrt,            // first name, a blank and the town (see the contest 'l')
    EigNameKurzSH,            // first name cut to 16 - |DOK| (and for some kinds 9 - |DOK|)
    OdxZweiOderXX,            // "XX" when ODX is -1, else ODX as two digits
    OdxDezWennPositiv,        // ODX in decimal when above 0, else empty
    CabBandErstesBand,        // the Cabrillo name of the first band of the record ("-" for none)
    KurzJahrCall,             // the text, today's year, "-" and the own call
    KurzJahrCallDatei,        // the text, the contest year, "-" and the own call in file-name form
    KategorieText,            // the text of the category itself (short names)
    Heute,                    // today as "dd.mm.yyyy"
    KopfOdxLoc,               // the header's ODXLoc
    KopfMloc,                 // the header's MLOC
    OdxDezOderNM,             // ODX in decimal when above 0, else "NM"
    OdxFuenfWennPositiv,      // ODX as five digits with leading zeros when above 0, else empty
    OdxNullZwei,              // ODX as two digits with leading zeros, whatever its value
    Odx99OderDez,             // "99" when ODX is -1, else ODX in decimal
    StationsDatei,            // the first 12 characters of the first line of the contest's station file
    KurzMonatCallDatei,       // text before "|", today's year and month (yyyymm), "-", the own call in file-name
                              // form, then the text after "|"
    ProjektCallDok,           // the current project's own call, "-" and the header's DOK
    CabModeErsterMode,        // the first mode of the record
};

struct Wert
{
    Ausdruck art = Ausdruck::Text;
    QString text;
};

// Extra condition on the header.
enum class Wenn : uint8_t {
    Immer,
    KopfDokLeer,           // the header's DOK is empty
    OdxGleich,             // the header's ODX equals the step's wennZahl
    StdEigenbau,           // the header's stdeigenbau_ukwrstsnichtsperren is set
    OdxPositiv,            // the header's ODX is above 0
    DLTeilnehmer,          // the station is a German participant
    NichtDLTeilnehmer,     // the station is not a German participant
    KopfDokLeerUndNichtDL, // the header's DOK is empty and the station is not a German participant
    OdxLocEU,              // the header's ODXLoc is exactly "EU"
    OdxLocNichtEU,         // anything else
    OdxLocNichtLeer,       // the header's ODXLoc holds something
    CallNichtDeutsch,      // the header's call is longer than one character and does not begin with "D" and a
                           // letter "A" to "H" or "J" to "R"
};

constexpr uint32_t AlleArten = 0xFFFFFFFFu;

struct Schritt
{
    uint32_t arten = AlleArten; // bit k: participation kind k; AlleArten also covers kinds above 31
    Wenn wenn = Wenn::Immer;
    int wennZahl = 0;
    Feld feld = Feld::Hilfe;
    Wert wert;
    Wert wert2;
    int n = 0;
    int n2 = 0;
    QStringList liste;
    QList<int> zahlen;
};

// A run of steps; a single step converts to a run of one.
struct Block
{
    std::vector<Schritt> schritte;
    Block() = default;
    Block(const Schritt& s) : schritte{s} {}
    Block(std::initializer_list<Block> teile);
};

struct ContestDefinition
{
    char16_t code = 0;     // the contest type code (a byte; some are control characters)
    QString titel;         // imgtitelcaption
    bool englisch = false; // the contest's texts are English
    std::vector<Schritt> schritte;
};

// All definitions built so far, in no particular order; each code appears once.
const std::vector<ContestDefinition>& alleDefinitionen();
// The definition of a code, or nullptr.
const ContestDefinition* definition(QChar code);

// What applying a definition draws on besides constants.
struct Kontext
{
    TContestKopf* kopf = nullptr; // the header copy; changed by NutzeZus steps
    QString eigLoc;
    QString eigName;
    QString eigOrt;
    QString callPlain;           // the own call as it is
    QString callDatei;           // the own call with "/", "\" and ":" as "_"
    QString projektCall;         // the own call of the current project
    QString programmVerzeichnis; // the program folder (ends with a separator or is empty)
    QDate heute;
    std::function<QChar(const QString&)> bandCode; // band name -> band code (blank for unknown)
    std::function<QString(QChar)> cabName;         // band code -> Cabrillo band name ("-" for none)
};

// True when the header belongs to a German participant: a call that begins with "D" and a letter "A" to "H"
// or "J" to "R", or a DOK of exactly three characters made of a letter "A" to "Z" and a digit in front.
bool dlTeilnehmer(const TContestKopf& kopf);

// The file name of the station file of a contest: the program folder, "mrr", the contest number right-aligned
// in six places and ".STN".
QString stationsDateiName(const QString& programmVerzeichnis, int nummer);

// The contest year: the year of the header's DatumVon, or today's when the header has no date.
int contestJahr(const Kontext& k);

// Applies one definition to a record that was reset and given its defaults.
void anwenden(const ContestDefinition& def, TContestRec& r, const Kontext& k);

// A readable line per step (for checks and diagnostics).
QStringList beschreibung(const ContestDefinition& def);

// Steps for writing the definitions.
namespace dsl {
Schritt modul(const QString& name, int jahr, int hilfe = 500010401);
Schritt feld(Feld f, const QString& text);
Schritt feld(Feld f, Ausdruck a, const QString& text = {});
Schritt zahl(Feld f, int n);
Schritt schalter(Feld f, bool an = true);
Schritt liste(Feld f, const QStringList& l);
Schritt menge(Feld f, std::initializer_list<int> m);
Block periode(const QString& von, const QString& bis, const QString& zvon, const QString& zbis);
Schritt fenster(int nr, const QString& datum, const QString& von, const QString& bis, const QStringList& baender);
// A time window whose date is the given day and month followed by the contest year.
Schritt fensterJahr(int nr, const QString& tagMonat, const QString& von, const QString& bis,
                    const QStringList& baender);
Schritt kategorie(int nr, const QString& text, const QString& kurz = {}, int fensterRef = 0);
Schritt kategorie(int nr, const QString& text, Ausdruck kurz, const QString& kurzText, int fensterRef = 0);
Schritt modes(const QStringList& l);
Schritt baender(const QStringList& l);
Schritt dupe(enumCallBegrenzung d);
// Exchange part teil (2..4) of kind art on both sides, with caption (empty: none set).
Block beide(int teil, int art, const QString& caption = {});
Schritt empf(int teil, int art); // received side only
Schritt send(int teil, int art); // sent side only
Schritt caption(int teil, const QString& text);
Schritt preset(int teil, Ausdruck a, const QString& text = {});
Schritt preset(int teil, const QString& text);
// The same steps limited to the given participation kinds.
Block fuer(std::initializer_list<int> arten, Block b);
// The same steps under a header condition.
Block wenn(Wenn w, Block b, int zahl = 0);
} // namespace dsl

} // namespace contestdef
