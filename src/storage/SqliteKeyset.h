#pragma once
// Conditions that start a selection right after (or at) one row of a key order: the pieces of paging by
// key values instead of by offset, shared by the walks of the SQLite driver and the lists' data sets.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

struct TKeysetSpalte
{
    QString name;
    bool desc = false; // the column is ordered descending in the key
};

// The columns of a key expression ("Call,Datum,Zeit", "Bandcode,wagBandNr DESC"; the autokey's name
// stands for hrowID), with hrowID appended as the last column that orders rows of equal key values.
// False when a part is no plain column name.
bool keysetSpalten(const QString& keyExpr, const QString& autokeyName, std::vector<TKeysetSpalte>& spalten);

// The ORDER BY list of the key (with hrowID) in the order of the fetch: vorwaerts is the key's own order.
QString keysetOrder(const std::vector<TKeysetSpalte>& spalten, bool vorwaerts);

// The condition of the rows after the given key values in the order of the fetch (and the row itself with
// mitGleich). werte may hold fewer values than columns: then only those leading columns are compared.
// A row-value comparison is used where it is exact (one direction, no NULL among the values, and, for a
// descending fetch, keineNull telling that no key column holds NULL); otherwise the comparison is written
// out column by column with NULL sorting first in ascending order. The values to bind, in the order of
// the "?" in the text, go to gebunden.
QString keysetBedingung(const std::vector<TKeysetSpalte>& spalten, const std::vector<QVariant>& werte, bool vorwaerts,
                        bool mitGleich, bool keineNull, std::vector<QVariant>& gebunden);

// Whether keysetBedingung writes its condition as one row-value comparison (see there).
bool keysetAlsZeilenwert(const std::vector<TKeysetSpalte>& spalten, const std::vector<QVariant>& werte, bool vorwaerts,
                         bool keineNull);

// One piece of the rows after the given key values (one for each column, hrowID included) in the order of the
// fetch: the rows whose first j columns equal the values and whose column j comes after its value. The pieces
// for j = size - 1 down to 0 follow one another in the order of the fetch and together are every row after the
// values; each is one range of the key's index, so that it is found by a seek and never by passing over the
// rows before it. Empty when the piece holds no row (nothing follows NULL in descending order). keineNull tells
// that no key column holds NULL: a descending comparison then leaves NULL out. The values to bind, in the order
// of the "?" in the text, go to gebunden.
QString keysetStueck(const std::vector<TKeysetSpalte>& spalten, const std::vector<QVariant>& werte, size_t j,
                     bool vorwaerts, bool keineNull, std::vector<QVariant>& gebunden);

// The two last pieces of keysetStueck as one (j = size - 1 and size - 2): the rows whose first size - 2 columns
// equal the values and whose column size - 2 is the value with a later hrowID, or after the value. It is one range
// of the key's index as well (a seek on the columns before hrowID), passing over only the rows of the same key
// values before this one; where a key's last column runs the other way than the columns before it, a page found
// by it is full where the two pieces would give the rest of the equal values (often nothing) and then the others.
// Empty when it can't be written so (fewer than two columns, NULL among the values, or a descending comparison
// while keineNull does not hold): the caller takes the pieces one by one.
QString keysetRestUndStueck(const std::vector<TKeysetSpalte>& spalten, const std::vector<QVariant>& werte,
                            bool vorwaerts, bool keineNull, std::vector<QVariant>& gebunden);

// True when a fetch in this direction compares any column descending, so that a NULL could follow a row.
bool keysetBrauchtNullPruefung(const std::vector<TKeysetSpalte>& spalten, bool vorwaerts);

// The smallest text above every text that begins with t (its last character counted one up), for prefix
// ranges "col >= t AND col < naechsterPraefix(t)"; empty when there is none (t empty or all maximal).
QString naechsterPraefix(const QString& t);
