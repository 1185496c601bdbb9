#pragma once
// The QSO list of a contest log: display values of a QSO's fields, the row text, the header and footer, and
// the call search over the log's table.
#include "contest/ContestRec.h"
#include "logdb/ContestRecords.h"

#include <QChar>
#include <QList>
#include <QString>
#include <functional>

struct LogListeKontext
{
    const TContestRec* rec = nullptr;
    QChar typ;                                     // contest type; 0 for the correction window
    std::function<QString(QChar)> bandName;        // band code -> name; empty: the band table
    std::function<bool(const QString&)> callMulti; // type 'k': whether the call counts as multiplier 3
};

// Display value of one named field ("RSTs", "RSTr", "Band", "Pkt", "Call2", "Nr", "sQr", "QSLs", "QSLr", "Name",
// "Datum", "QTH", "Freq", "Multi1", "Multi2", "Multi3"); other names give an empty text.
QString logAnzeigeWert(const QString& name, const TContLog& q, const LogListeKontext& k);
// A QSO's time of day is valid from 0 (00:00:00 UTC) on; -1 marks "no time".
inline bool qsoZeitGueltig(int32_t zeit)
{
    return zeit >= 0;
}
// The time cell: "hh:mm" for every valid time (00:00:00 included), 5 blanks for an invalid one (below 0).
QString logZeitZelle(int32_t zeit);
// The date cell: "dd.mm.yy", 8 blanks below 1.
QString logDatumZelle(int32_t datum);
// The separator between the cells of a row text.
inline const QString kLogZellenTrenner = QStringLiteral("; ");
// Row text of the list (cells separated by "; "), with #1 in front of a selected row.
QString logZeilenText(const TContLog& q, const LogListeKontext& k);
// Header (cells separated by ";" plus 200 blanks) and footer of the list.
QString logKopfzeile(const LogListeKontext& k);
QString logFusszeile();

// The owner-drawn list of the newer look: its columns (caption and column number) in their order, each column's
// width in characters (minimum and optimum, with its alignment and a short caption for a narrow header), and the
// text a column shows for a QSO, taken from the display values above.
struct LogListenFeld
{
    QString caption;
    int nummer = 0;
    bool operator==(const LogListenFeld&) const = default;
};
QList<LogListenFeld> logListenFelder(const LogListeKontext& k);
struct LogListenBreite
{
    int minimum = 0, optimal = 0;
    bool rechts = false, mitte = false;
    QString kurz; // caption for a narrow column; empty: the column's caption
};
// Column nummer's widths; the exchange columns (30, 40) grow by the kinds of the received exchange's second to
// fourth part of the rules record.
LogListenBreite logListenBreite(int nummer, const TContestRec* rec);
QString logListenWert(int nummer, const TContLog& q, const LogListeKontext& k);

// The LIKE pattern of a call search: the term between "%" with "\", "%" and "_" escaped by "\".
QString callSuchMuster(const QString& term);
// The QSOs of log nummer in record order; with a term of two or more characters only the QSOs whose call
// contains it (not case-sensitive), searched with a bound LIKE ... ESCAPE '\'. A term of one character is
// ignored (the whole log). With abNummer only the QSOs whose record number is greater. False when the log's
// table cannot be read.
bool ladeLogQSOs(int nummer, const QString& suchterm, QList<TContLog>& qsos, qint64 abNummer = 0);

struct ToSetupLayoutSpalten;

// The QSO list's column widths, kept per contest code: code 0 in the contest header (one width per column, 20
// columns, whatever the sort key), 'W' in the layout settings' WAGSpalten, code 255 in ClusterWAGSpalten and every
// other code in XMASSpalten; in the layout settings 10 widths per sort key, each a 16-bit value.
namespace logspalten {
constexpr int kKopfSpalten = 20;
constexpr int kSpaltenJeSchluessel = 10;
// The stored width of column i (from 1) for sort key keyNr; 0 when none is stored or the place is outside the area.
int gespeichert(QChar code, int keyNr, int i, const ToSetupLayoutSpalten& l, const TContestKopf& k);
// Stores a width (clamped to 0..32767); a place outside the area is left alone. False when it was outside.
bool speichere(QChar code, int keyNr, int i, int breite, ToSetupLayoutSpalten& l, TContestKopf& k);
// The width on the screen: the stored value converted to screen units, times the list's scale, rounded; a result
// of 1 or less gives 100.
int schirmBreite(int gespeichert, double scale, const std::function<int(int)>& wert2Screen);
} // namespace logspalten
