#pragma once
// The global column numbers (GlobCNr) of the suite's QSO fields and what hangs on them: the default field
// catalogue, captions, ADIF and SQL names, rank codes, the fixed field list of the previous generation and the
// default column orders. Data tables with look-up functions; the project-dependent operations are members of
// TdbProject.
#include "storage/ProjectRecords.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <span>

// Options of the caption and list builders (bit n = enumProjectFeldOptions n).
enum enumProjectFeldOptions : uint8_t {
    eProjectFeldKlein,           // captions in title case
    eProjectFeldADIF,            // ADIF names
    eProjectFeldSpalten,         // captions for list columns (the list-only columns 58 and 67)
    eProjectFeldMitPunkt,        // captions padded with dots to the field length
    eProjectFeldMitGruppen,      // match lists with group headers
    eProjectFeldMitNr,           // list entries numbered
    eProjectFeldAuchUnsichtbare, // no effect here
    eProjectFeldSQL,             // SQL column names
};

class enumsetProjectFeldOptions
{
public:
    enumsetProjectFeldOptions() = default;
    enumsetProjectFeldOptions(std::initializer_list<enumProjectFeldOptions> l)
    {
        for (auto o : l)
            m_bits = uint8_t(m_bits | (1u << o));
    }
    bool contains(enumProjectFeldOptions o) const { return (m_bits >> o) & 1u; }
    uint8_t bits() const { return m_bits; }

private:
    uint8_t m_bits = 0;
};

namespace feldkatalog {

// One entry of the default catalogue.
struct StandardEintrag
{
    int entry;
    uint8_t Wert;
    const char16_t* FeldName;
    const char16_t* Bemerkung;
    uint8_t benutzt, keylen, keylenempfohlen, Fest, FeldLaenge, stat, intern;
};
// The 56 entries of the default catalogue, entry 1 first (entries 48 to 50 in the form of every kind but the
// evaluation), and the three award entries of an evaluation.
std::span<const StandardEintrag> standardEintraege();
std::span<const StandardEintrag> auswertungsEintraege();
// Writes the default entries into a list: nr 0 all 56, nr 1..56 only that one. Options, file name and the
// entries 57 to 100 stay as they are.
void InitProjectPV3(int nr, TLBFelderPV3_100& liste, enumProject eProj);

// Where the ADIF name of a column comes from.
enum AdifQuelle : uint8_t { AdifKein, AdifDOK, AdifLDK };
// The caption a column has in an own logbook before the catalogue is consulted.
enum TitelArt : uint8_t {
    TitelKeine,    // none: the catalogue decides
    TitelText,     // a fixed text
    TitelLogCheck, // "LogCheck" for the log check, else no caption
    TitelSpalten,  // a fixed text for list columns only, else no caption
    TitelZusatzM,  // the name of user field M<n> when visible, else no caption
    TitelZusatzL,  // the name of user field L<n> when visible, else no caption
};

// One global column number.
struct GlobCNrEintrag
{
    uint8_t nr;
    const char* adif;   // ADIF name, or null
    uint8_t adifLaenge; // length of the ADIF name for the caption rule
    AdifQuelle adifQuelle;
    const char* sql; // SQL column name where it differs from the ADIF name, or null
    TitelArt titelArt;
    const char16_t* titel;
    uint8_t titelLaenge;
    uint8_t zusatzfeld;  // number of the user field (1..10) for TitelZusatzM / TitelZusatzL
    const char* rang;    // rank code, or null
    const char* llFeld;  // the logbook definition's field holding the column's DBBlock position, or null
    const char* dbName1; // DBBlock field name searched when that field is 0, or null
    const char* dbName2; // a second name searched after the first
    uint8_t position5;   // position in the fixed layout of file type 5 (0: none; may lie beyond its 49 rows)
};
// The entry of a global column number, or null.
const GlobCNrEintrag* globCNr(int nr);
std::span<const GlobCNrEintrag> globCNrTabelle();

// One position of the fixed field list of the previous generation (file type 5).
struct AltEintrag
{
    const char16_t* titel; // null: the name of the user field M<zusatzfeld>
    const char* adif;      // null: as the caption
    uint8_t laenge;
    uint8_t zusatzfeld;
};
constexpr int kAltPositionen = 49;
// Position 1..49, else null (some column numbers map to positions beyond the list).
const AltEintrag* altPosition(int pos);

// The default column orders: file type 9 (59 positions) and 5 (49 positions); empty for other types.
std::span<const uint8_t> standardSpalten(int dateiTyp);
// The global column number at list position index (from 1) by default, QSO lists with column 46 first; 0 none.
int standardSpalte(int dateiTyp, int index, bool qsoListe);

// The caption rule: dots up to the length with MitPunkt, else title case with Klein, else unchanged.
QString titelRegel(const QString& s, int laenge, enumsetProjectFeldOptions e);
// Lower case, then upper case for the first character and every one after a blank, '#', '-', '.' or '_'.
QString titelSchreibweise(const QString& s);

// The group caption of a rank code's letter ("Hauptfelder" ...), empty for other letters.
QString rangGruppe(QChar c);

} // namespace feldkatalog
