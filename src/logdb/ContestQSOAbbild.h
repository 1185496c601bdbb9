#pragma once
// The QSOs of one contest log held in memory for the multiplier counts. Every row is read once (its record
// image, and its band column where the count asks for it), each column the counts search on when a count first
// needs it, and, per key, the
// order of the rows as the database sorts them by that key. The walks of the table object that the counts make (the
// first row of a key, the next row, a search from a value on) then run on these rows, in the same order and under the
// same conditions, without a statement per step: the count of a kind on a band jumps from value to value by a binary
// search.
//
// The searches take the same arguments as those of TdbContest and build the same key texts and conditions.
// Only what the counts ask is served: a search for one exact value (eDBSearchCheckedGleich with a value) is
// not, and answers false with fehler() set.
//
// Made lean, nothing is read up front: every search and first row seeks through the key's index with one
// statement over the few columns the conditions name, and the walk steps that statement on, one row held at
// a time. A count of one band then reads one row per value it meets, not the log. The same rows come in the
// same order and meet the same conditions as in the held log.
#include "core/GrosserSpeicher.h"
#include "logdb/ContestRecords.h"
#include "storage/DbTypes.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class SqlConnection;

// Open addressed, from 64-bit keys to the numbers 1, 2, ... of the entries taken, in the order taken: many rows,
// few different values among them. A key may stand for several entries (a hash of a text): gleich tells the one
// asked for.
class Nummern64
{
public:
    // The number of the entry of key k for which gleich(number) holds; where there is none, a new entry of key k
    // is taken (neu).
    template <class Gleich> uint32_t nummer(uint64_t k, const Gleich& gleich, bool& neu)
    {
        if (m_keys.size() * 2 > m_platz.size()) wachse();
        const size_t maske = m_platz.size() - 1;
        for (size_t i = mische(k) & maske;; i = (i + 1) & maske) {
            const uint32_t n = m_platz[i];
            if (n == 0) {
                m_platz[i] = uint32_t(m_keys.size());
                m_keys.push_back(k);
                neu = true;
                return m_platz[i];
            }
            if (m_keys[n] == k && gleich(n)) {
                neu = false;
                return n;
            }
        }
    }
    // Whether key k (one entry per key) is new.
    bool neu(uint64_t k)
    {
        bool n = false;
        nummer(
            k, [](uint32_t) { return true; }, n);
        return n;
    }

private:
    static size_t mische(uint64_t k)
    {
        k ^= k >> 33;
        k *= 0xff51afd7ed558ccdULL;
        k ^= k >> 33;
        return size_t(k);
    }
    void wachse();
    std::vector<uint64_t> m_keys{0}; // per number (0: none)
    std::vector<uint32_t> m_platz;   // a key's number, 0 free
};

class ContestQSOAbbild
{
public:
    // Reads every QSO of the log, or with schlank nothing until asked (see above); with mitBand (not lean) the
    // band column of every row with it, for a count that names it anyway. geladen() tells whether that worked.
    // Held whole, the columns of the keys in folgenAusZeilen (a key of text columns in ascending order) are read
    // with the rows too, and the order of such a key is then sorted here, as the database sorts it, instead of
    // read from the key's index: one read of the log instead of two for a count that walks that key.
    explicit ContestQSOAbbild(int logNummer, bool schlank = false, bool mitBand = false,
                              const std::vector<int>& folgenAusZeilen = {});
    ~ContestQSOAbbild();
    ContestQSOAbbild(const ContestQSOAbbild&) = delete;
    ContestQSOAbbild& operator=(const ContestQSOAbbild&) = delete;

    // Whether the whole log is held (not lean): only then are alle() and ersetzeBild() served.
    bool ganzesLog() const { return !m_schlank; }

    bool geladen() const { return m_geladen; }
    int logNummer() const { return m_logNummer; }
    int anzahl() const { return int(m_zeilen.size()); }
    // A walk was asked that is not served here (see above); its answers are not to be trusted.
    bool fehler() const { return m_fehler; }

    // The QSO the walk stands on, as the table object shows it after reading its row.
    TContLog neuRecContestQSO;

    // ---- the walks of the table object ----
    bool Erste(int key, enumDBLimitTyp dbLimit, const QString& SQLZusatz);
    bool Naechste(bool mitFindeIntern, bool mitFuelleRec);

    bool SearchCall(const QString& Call, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchLoc(const QString& Loc, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchDXCC(const QString& DXCC, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchWAZ_USStaat(const QString& v, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchCall2(const QString& Call2, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchPrefix(const QString& Prefix, enumDBLimitTyp dbLimit, enumDBSearch gleich, bool nurDL);
    bool SearchDOK(const QString& dok, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchDistrikt(const QString& distrikt, enumDBLimitTyp dbLimit, enumDBSearch gleich);

    bool SearchBCCall(uint8_t bc, const QString& Call, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchBCDXCC(uint8_t bc, const QString& DXCC, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchBCWAZ_USStaat(uint8_t bc, const QString& v, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchBCCall2(uint8_t bc, const QString& Call2, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchBCPrefix(uint8_t bc, const QString& Prefix, enumDBLimitTyp dbLimit, enumDBSearch gleich, bool nurDL);
    bool SearchBCDOK(uint8_t bc, const QString& DOK, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchBCLoc(uint8_t bc, const QString& Loc, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchBCDistrikt(uint8_t bc, const QString& Distrikt, enumDBLimitTyp dbLimit, enumDBSearch gleich);

    // A walk from the first row of key that then searches on from values of the key's first column (a count
    // that jumps from value to value): held whole, the order of the key is fetched with that column where
    // neither is held yet, one read of the key's index instead of a second one at the first search. Lean, none.
    void folgeMitErsterSpalte(int key);

    // Held whole, the QSOs whose band column is bc, as the walk of a key that starts with the band column meets
    // them: how many of them were not moved from another band (ZuBand_alt 0 in the image). False (nothing
    // counted) lean, where the band column cannot be read, and where one of them names another band in its
    // image: a walk in key order ends at that one, and only the walk can tell which QSOs come before it.
    bool qsosAufBand(uint8_t bc, int& anzahl);

    // Whether f holds for one of the DOKs (first column) of the QSOs of band bc (0: of the log). Lean, each is
    // asked once for all DOKs equal to it without regard to case, through the DOK index a seek per DOK (a read
    // that fails answers true: it cannot tell). The log held in memory asks the DOK of every QSO's record image
    // (of the band its image names), each different one once. nie names the ASCII letters (bit 0 "A" to bit 25
    // "Z", in either case) with which no DOK that f holds for begins: DOKs beginning with one of them are not
    // asked, and lean, the index is searched on past all of them with one seek.
    bool einDOK(uint8_t bc, const std::function<bool(const QString&)>& f, uint32_t nie = 0);

    // Held whole, the record numbers of the rows in the order of key as the walks meet them (empty where that
    // order cannot be had).
    std::vector<qint64> nummernInFolge(int key);
    // Whether the order of key was sorted here from the columns read with the rows (see the constructor).
    bool folgeSortiert(int key) const
    {
        return key >= 1 && key <= int(m_folgen.size()) && m_folgen[size_t(key - 1)].sortiert;
    }

    // Every QSO in record-number order as ContestQSOTabelle::alle gives it; f returns false to stop. Lean, none.
    void alle(const std::function<bool(TContLog&)>& f) const;
    // The same QSOs as their images (TContLog::Size bytes each, as alle's records hold them), without a record made
    // of each: for a walk that reads a few fields of most QSOs and the whole record of few.
    void alleBilder(const std::function<bool(const char* bild)>& f) const;

    // A record image written past the walk (the points recount): the held row follows it.
    void ersetzeBild(qint64 nr, const QByteArray& bild);

    // The columns a condition can name.
    enum Spalte : uint8_t { Bandcode, Call, Loc, DXCC, DOK1, DOK2, Call2, Prefix, WAZ_USStaat, District, SDOK, Mode };
    static constexpr int kSpalten = 12;

private:
    // One condition on a column: equal, from the value on, or a LIKE pattern; the value as the database
    // compares it (UTF-8).
    enum class Op : uint8_t { Gleich, AbWert, Like, Ungleich };
    struct Bedingung
    {
        int spalte = 0;
        Op op = Op::Gleich;
        std::string wert;
    };
    // A row held: its number and the day of its date text (for an image without its day), 16 bytes. The record
    // image of row i is the i-th of m_bilder, all of the record size. Lean, the condition columns of the one
    // row held are in m_texte and m_nullen.
    struct Zeile
    {
        qint64 id = 0;
        int32_t tag = 0;
    };
    // The whole log holds a condition column only once a walk needs it (most counts name two or three of the
    // twelve), the band column from the start where asked: read with the first order of a key that has it (from the
    // key's index, which holds it), or on its own. Per row where its text starts in texte (kNull: NULL); there a length
    // byte and the text, or for a text of 255 bytes and more the byte 255, the length in 4 bytes and the text. 4 bytes
    // a row, the texts in the order they were read in.
    static constexpr uint32_t kNull = 0xFFFFFFFFu;
    struct GehalteneSpalte
    {
        bool geladen = false;
        std::vector<uint32_t> ab;
        std::vector<char> texte;
    };
    const char* bild(size_t zeile) const { return m_bilder.data() + zeile * size_t(TContLog::Size); }
    // The text of column spalte of a row (false for NULL). Of the whole log, z is one of m_zeilen, whose column
    // is held (see ladeSpalten).
    bool zelle(const Zeile& z, int spalte, const char*& text, int& laenge) const;
    // Holds the text of column spalte of row zi as the statement gives it in its column c; false where the
    // texts of the column reach past 32 bits. With einByte (per byte the place of that text of one byte + 1, 0
    // none yet), rows of the same text of one byte share it.
    bool halteZelle(sqlite3_stmt* s, int c, int spalte, size_t zi, uint32_t* einByte = nullptr);
    // Appends text t of l bytes to the column's texts as the text of row zi.
    static bool legeText(GehalteneSpalte& g, const char* t, size_t l, size_t zi);
    // The text held at place ab of a column's texts.
    static void textAn(const GehalteneSpalte& g, uint32_t ab, const char*& text, int& laenge);
    // Makes column spalte ready to be held (every row NULL until halteZelle holds its text).
    void neueSpalte(int spalte);
    // Holds as halteZelle does a column read with the rows for an order sorted here: rows of the same text share
    // it, and each row notes which of the column's different texts it holds. A value the sort cannot judge as
    // the database does (not a text, or a text holding a zero byte) leaves the column to the key's index.
    bool halteZelleMitWert(sqlite3_stmt* s, int c, int spalte, size_t zi);
    // The order of key sorted from the columns held with the rows; false where they do not serve it.
    bool folgeAusZeilen(int key);
    // The rank of each different text of column spalte in the database's order of the column (0: NULL; texts
    // equal to the column's comparison share one rank).
    const std::vector<uint32_t>& raenge(int spalte);
    // Holds the columns the conditions name that are not held yet, read together once; false where one cannot
    // be read.
    bool ladeSpalten(const std::vector<Bedingung>& bed, const std::vector<Bedingung>& extra);
    bool einDOKGehalten(uint8_t bc, const std::function<bool(const QString&)>& f, uint32_t nie);
    int zeileVonId(qint64 id) const;

    // The rows in the order of a key: m_folgenSpeicher[ab, ab + laenge) (each key's order follows the one
    // fetched before it, so that the orders a count uses lie side by side).
    struct Folge
    {
        size_t ab = 0;
        size_t laenge = 0;
        bool geladen = false;
        bool sortiert = false; // sorted here, not read from the key's index
    };
    // The order of key k (1-based), fetched on first use; with the first mitSpalten of the key's columns that
    // are not held yet.
    const Folge* folge(int key, int mitSpalten);
    size_t zeileAn(size_t pos) const { return size_t(m_folgenSpeicher[m_folge->ab + pos]); }
    // A search of the table object: key text was, with the extra conditions (the SQL additions of the table
    // object's searches, as conditions here).
    bool suche(int key, const QString& was, std::vector<Bedingung> extra);
    bool sucheBand(int key, uint8_t bc, const QString& v, const QString& vKey, enumDBSearch gleich,
                   std::vector<Bedingung> extra = {});
    bool nichtBedient();
    bool erfuellt(const Zeile& z, const Bedingung& b) const;
    int vergleiche(const Zeile& z, int spalte, const std::string& wert) const;
    bool stelleAuf(size_t pos);
    bool suchePassende(size_t ab);
    // Lean: reads the row a statement stands on, its number and the condition columns it reads (from column 3
    // on, see m_schrittSpalten; the others count as NULL); false for a key text longer than a QSO has. leseBild adds
    // its image (column bildSpalte) and, where the image has no day, that of its date text (column datumSpalte),
    // also for the whole log. Read without the date text (datumSpalte -1), false tells that the image still
    // lacks the day (see tageNachlesen).
    bool leseZeile(sqlite3_stmt* s, Zeile& z);
    bool leseBild(sqlite3_stmt* s, Zeile& z, int bildSpalte, int datumSpalte);
    // The day of the date text in column c of the row s stands on (0 for none).
    static int32_t tagAusText(sqlite3_stmt* s, int c);
    // The whole log: the days of the rows zeilen (in ascending order) whose images were read without one, from
    // their date texts: few by their row ids, many in one pass. False where a read fails.
    bool tageNachlesen(SqlConnection& con, const std::vector<uint32_t>& zeilen);
    // Completes an image held for row z as the table object shows a row it reads (its number, the day of the
    // date text where the image has none): once when it is held, so that a walk copies the image alone.
    static void alsGelesen(char* bild, const Zeile& z);
    // Lean: the statement of a walk in key order, from the leading equal values and the start value of the
    // conditions on; the row it finds next that meets every condition.
    bool oeffneSchlank(int key, const std::vector<Bedingung>& bed, int bis);
    bool naechsteSchlank();
    void schliesseSchlank();
    // Lean: keeps the database's read lock from the first statement to the end of the object, so that a seek
    // does not take and drop it each time.
    void halteLesend();

    int m_logNummer = 0;
    bool m_schlank = false;
    bool m_geladen = false;
    bool m_fehler = false;
    // The large arrays are sized once from the row count, in memory of few page faults (core/GrosserSpeicher.h).
    template <class T> using Feld = std::vector<T, GrossAllocator<T>>;
    // Lean: the condition columns of the row just read, in column order, each a length byte and the text, and
    // which of them are NULL (bit c for column c).
    Feld<char> m_texte;
    uint16_t m_nullen = 0;
    Feld<char> m_bilder;
    GehalteneSpalte m_spalten[kSpalten]; // the whole log: the condition columns read so far
    Feld<Zeile> m_zeilen;                // in record-number order
    std::vector<Folge> m_folgen;         // per key
    // The columns read with the rows for orders sorted here (see halteZelleMitWert): per row the number of its
    // text among the column's different ones (0: NULL, from 1 in the order first met), the different texts'
    // places in the column's texts and their keys (from 1 on; see halteZelleMitWert), and a look-up from a
    // text's key to its number. Whether the column serves such an order, and the ranks of its texts once sorted.
    // Made only for a log held whole whose orders are sorted here, one per column (a column not read so stays
    // empty): the object itself stays small for the lean seek of the first entry.
    struct Werte
    {
        bool sortierbar = false;
        Feld<uint32_t> jeZeile;
        std::vector<uint32_t> ab;
        Nummern64 nummern;
        std::vector<uint32_t> rang;
        // The key and number of the text of the row read before (a column of few values, such as the second part
        // of a DOK, mostly holds the one of the row before), and whether a row was NULL.
        uint64_t letzterSchluessel = 0;
        uint32_t letzteNummer = 0;
        bool mitNull = false;
    };
    std::vector<Werte> m_werte;
    Feld<int32_t> m_folgenSpeicher;
    // The columns of each key of the QSO table (by key number - 1), as names and as numbers of Spalte (-1: none
    // of them); made once for every log.
    struct KeyTafel
    {
        KeyTafel();
        std::vector<QStringList> spalten;
        std::vector<std::vector<int>> nr;
    };
    static const KeyTafel& keyTafel();
    const std::vector<QStringList>& m_keySpalten;
    const std::vector<std::vector<int>>& m_keySpaltenNr;
    // The whole log: per row the byte of its band column where that holds one byte, else 0 (see qsosAufBand);
    // noted as the rows are read where the band column comes with them.
    Feld<uint8_t> m_bandJeZeile;
    // The whole log: per band byte the QSOs of that band column not moved from another band, and whether one of
    // them names another band in its image (see qsosAufBand). Made at the first band asked, kept until an image
    // changes its band byte or that mark.
    std::array<int, 256> m_qsosJeBand{};
    std::array<bool, 256> m_bandWeicht{};
    bool m_baenderGezaehlt = false;
    // The whole log: the rows (in record-number order) whose DOK field in the image is met there first, of the
    // log and of the band its image names. Made at the first einDOK, kept until an image changes either field.
    std::vector<uint32_t> m_dokErsteLog, m_dokErsteBand;
    bool m_doksGemacht = false;
    QString m_tab;

    // The walk: its key order, the position in it and the conditions that bound it (the leading ones are
    // "equal" conditions on the first columns of the key: once a row fails one of them, the walk is over).
    const Folge* m_folge = nullptr;
    size_t m_pos = 0;
    std::vector<Bedingung> m_bed;
    int m_praefix = 0; // how many of m_bed are leading "equal" conditions on key columns

    // Lean: the statements made so far (by key and leading conditions, see oeffneSchlank; finalized with the
    // object) and the one the walk steps.
    std::vector<std::pair<std::string, sqlite3_stmt*>> m_anweisungen;
    sqlite3_stmt* m_schritt = nullptr;
    uint16_t m_schrittSpalten = 0; // the condition columns m_schritt reads (bit c for column c)
    sqlite3_stmt* m_halter = nullptr;
    std::shared_ptr<SqlConnection> m_con;
};
