#pragma once
// Import of an ADIF file of QSOs into the open contest log. The file is read by its tags (the length of each
// field decides where its value ends, so records written without line breaks are found as well), the operator
// maps the file's fields onto the fields of the log, and every record then goes through the entry logic as if
// it had been typed: the call check with its duplicate rules, the multipliers and the points of a typed QSO.
// Two optional checks refuse records whose mode or band, or whose date and time, do not fit the contest.
//
// The import is one transaction: a failed write or a cancelled run leaves the log as it was. The report tells
// how many records were read, how many were taken and, per reason, how many were refused; a record whose
// structure is broken (a lost end-of-record mark, an end-of-header mark inside it, a tag without its end, a length
// that does not fit its value, text outside the fields, a field twice) is refused and named, never read in part.
// A record is what ends with an end-of-record mark: the counts of the report add up to the records of the file.
// A value the log cannot hold whole is named with what was stored (a name, a QTH) or refuses its record (an
// exchange, a value with a line break).
#include "contest/ContestRec.h"
#include "contestlog/EntryModel.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <utility>
#include <vector>

// One field of a record: the upper-case name and the value as text.
struct AdifFeld
{
    QString name, wert;
};

// One record of the file.
struct AdifDatensatz
{
    int nummer = 0; // 1, 2, ... in file order: the n-th record ending with its end-of-record mark
    std::vector<AdifFeld> felder;
    // What makes the record unusable (a field whose length does not fit, a broken tag, text outside the fields,
    // a field that comes twice); empty when it can be imported.
    QString fehler;
    // Fields that were dropped from the record (their text has characters the log cannot store).
    QStringList verworfen;
    // The value of the first field of that name; empty when there is none.
    QString wert(const QString& name) const;
};

struct AdifDatei
{
    std::vector<AdifDatensatz> saetze;
    // The field names of the records in the order they first occur (without the end-of-record mark).
    QStringList feldnamen;
    // Why the file cannot be imported at all (missing, too large, unreadable); empty when it was read.
    QString fehler;
    // Fields after the last end-of-record mark: an incomplete record, which is not imported.
    bool letzterOhneEOR = false;
    QString letzterOhneEORCall;
    int letzterOhneEORNummer = 0;
    // How many times the reader looked at a byte of the data: a few times the data's size, whatever it holds.
    qint64 schritte = 0;
};

// Reading ADIF text. A header (text before the first field, ending with <EOH>) is skipped.
namespace adif {
// The largest file the import reads.
constexpr qint64 kMaxDateiBytes = 16 * 1024 * 1024;
AdifDatei lese(const QByteArray& daten);
AdifDatei leseDatei(const QString& pfad);
// "yyyymmdd" (and the short "yymmdd") as "dd.mm.yyyy"; empty when it is no valid date.
QString datum(const QString& wert);
// "hhmm" or "hhmmss" as "hh:mm:ss"; empty when it is no valid time.
QString zeit(const QString& wert);
// Splits a text at its first two "/" into a, b and c (further "/" stay in c); parts the text does not reach
// keep their value.
void teileDrei(const QString& text, QString& a, QString& b, QString& c);
// A frequency in MHz, "." or "," as decimal separator; false when the text is no number.
bool frequenz(const QString& text, double& mhz);
} // namespace adif

// The field mapping: the list of the log's fields, each "NAME" while unmapped and "NAME (ADIFFIELD)" once an
// ADIF field is mapped onto it, and the file's field names that are still free.
class AdifZuordnung
{
public:
    // The fields of the log: the standard fields, then the captions of the extra received fields and the
    // serial fields.
    static QStringList logFelder(const TContestRec& r);
    // Fields the mapping never offers (they describe the own station or the end of the QSO).
    static bool nichtAngeboten(const QString& name);

    QStringList rechts; // the log's fields
    QStringList links;  // the file's free field names

    // Fills the lists from the field names of a file; with automatisch, each log field takes the file field of
    // its name (a "DOK" field the DARC_DOK, a "LOC" field the GRIDSQUARE). True when a field was mapped so.
    bool lade(const TContestRec& r, const QStringList& feldnamen, bool automatisch);
    // Maps the free file field adifName onto the log field at index zeile; false when that field is mapped
    // already or the name is not free.
    bool ordneZu(int zeile, const QString& adifName);
    // Whether any field is mapped.
    bool zugeordnet() const;
    // The file field mapped onto a log field; empty when it is unmapped. A field the list does not hold (the
    // name, the QTH, the locator) is read under its own name.
    QString adifFeld(const QString& logFeld) const;
    // Whether the import reads the file field adifName.
    bool gelesen(const QString& adifName) const;
    static QString logFeldName(const QString& eintrag);
};

struct AdifImportOptionen
{
    bool modeBandCheck = false;  // refuse records whose mode or band the contest does not have
    bool datumZeitCheck = false; // refuse records outside the contest's period
};

// What one import did.
struct AdifImportBericht
{
    enum Grund { Ok, Mode, Band, Zeit, Call, Doppelt, Abgewiesen, Fehlerhaft, Unvollstaendig, ZuLang };
    // The records of the file (each ends with its end-of-record mark; an incomplete last one counts as well) and
    // the QSOs taken from them.
    int gelesen = 0, uebernommen = 0;
    // Per reason the refused records; together with those taken they are the records read.
    std::array<int, 10> anzahl{};
    QStringList abgewiesen; // one line per refused record: number, call and reason
    // One line per value the log took shorter than the file gives it: number, call, field, value and what was
    // stored (the QSO itself was taken).
    QStringList gekuerzt;
    QStringList nichtZugeordnet; // fields of the file whose values the log did not take
    QStringList verworfeneFelder;
    bool abgebrochen = false; // nothing was taken: cancelled or a write failed
    QString fehler;           // why the run was not completed
    // Where a run that had begun ended early: the record it had come to, of how many, and how many QSOs it had
    // taken by then (all taken back).
    int abbruchBei = 0, abbruchVon = 0, vorAbbruch = 0;
    // The report as the notice shows it.
    QString text() const;
    int abgewieseneAnzahl() const { return gelesen - uebernommen; }
};

// One run of the import through the entry, set as the entry's run for as long as it lives (created once the run
// holds the log's write lock, destroyed when it ends). It keeps what the entry learns of the log during the run:
// the calls of the log and which multiplier values are worked. Only the run's own saves write to the log
// meanwhile, and each adds one QSO; any other write (the count of changed rows going up by more than the run's
// saves) makes it forget and search again.
class AdifLauf final : public EntryLauf
{
public:
    explicit AdifLauf(EntryModel& m);
    ~AdifLauf() override;
    AdifLauf(const AdifLauf&) = delete;
    AdifLauf& operator=(const AdifLauf&) = delete;

    bool keinFrueheresQSO(int logNummer, const QString& call) override;
    bool multiGearbeitet(const MultiFrage& frage, const std::function<bool()>& suche) override;
    void gespeichert(const TContLog& q) override;

private:
    void callMerken(const QString& call);

    EntryModel& m;
    // The QSOs the run's saves have added.
    qint64 m_zeilen = 0;
    // The multiplier values found worked, and those not found, with the count of changed rows and the run's
    // saves when they were found. A value found worked stays so while only the run's saves add QSOs; a value not
    // found may come with an added QSO and is searched again.
    QSet<MultiFrage> m_gearbeitet, m_nicht;
    qint64 m_antwortStand = -1, m_antwortZeilen = 0;
    // Every call of the log in the forms the duplicate rules compare (upper-cased, as the table compares its
    // texts without regard to case, and its base call, under which the rules find every form of the same
    // station), with the log, the count of changed rows and the run's saves when they were read.
    QSet<QString> m_calls;
    int m_callsLog = -1;
    qint64 m_callsStand = 0, m_callsZeilen = 0;
    // The call asked last and its answer, with the run's saves then (the checks of one QSO ask the same call).
    QString m_callGefragt;
    qint64 m_callGefragtZeilen = -1;
    bool m_callAntwort = false;
};

// Enters the records of a file into the log through the entry model of the window.
class AdifImport
{
public:
    AdifImport(EntryModel& m, TContestRec& r) : m(m), r(r) {}

    // Called after each record with its number and the number of records; true cancels the run. Besides it the
    // run shows its progress on the message service's progress display, whose cancel ends it as well.
    std::function<bool(int, int)> fortschritt;

    AdifImportBericht importiere(const AdifDatei& datei, const AdifZuordnung* zuordnung, const AdifImportOptionen& opt);
    // One record into the entry and saved when the checks accept it; the reason it was refused otherwise.
    // A record whose save failed gives Ok with gespeichert false. The entry must be freshly prepared
    // (EntryModel::preeingabe, or the save of the record before).
    // A value of a taken record that the log stored shorter is described in gekuerzt (cleared first).
    AdifImportBericht::Grund importiereEinen(const AdifDatensatz& d, const AdifZuordnung* zuordnung,
                                             const AdifImportOptionen& opt, QString& grund, bool& schreibFehler,
                                             QStringList* gekuerzt = nullptr);

    // The checks, each true when its option is off.
    static bool modeOK(const TContestRec& r, const QString& mode);
    static bool bandOK(const TContestRec& r, QChar code);
    static bool datumZeitOK(const TContestRec& r, int datum, int zeit);

private:
    QString wert(const AdifDatensatz& d, const AdifZuordnung* z, const QString& logFeld) const;
    // The same for a field named by a text literal of the import itself (looked up once per run by its address).
    QString wert(const AdifDatensatz& d, const AdifZuordnung* z, const char* logFeld) const;
    // The value of the file field name; notes the name as the last one read, and as the first one whose value
    // breaks its line (a value the entry takes is one line).
    QString feldWert(const AdifDatensatz& d, const QString& name) const;
    mutable QString m_zuletztGelesen, m_umbruchIn;
    EntryModel& m;
    TContestRec& r;
    // While a run reads through a mapping: the file field of each log field asked for so far.
    const AdifZuordnung* m_feldVon = nullptr;
    mutable QHash<QString, QString> m_feld;
    mutable std::vector<std::pair<const char*, QString>> m_feldLiteral;
    // While a run reads through a mapping: the band code of each band name met so far.
    QHash<QString, QChar> m_bandVonName;
    bool m_imLauf = false;
};
