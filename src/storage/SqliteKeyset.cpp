// Key-order conditions for paging by key values.
#include "storage/SqliteKeyset.h"

#include <QRegularExpression>

// Splits a key expression into its columns and their directions, and ends the list with hrowID so
// that no two rows share a position. Example: "Name DESC, Ort" with autokey "Nr" gives Name
// descending, Ort ascending, hrowID ascending. A key that is just "Nr" gives hrowID alone.
bool keysetSpalten(const QString& keyExpr, const QString& autokeyName, std::vector<TKeysetSpalte>& spalten)
{
    spalten.clear();
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const auto istAuto = [&](const QString& s) {
        return !autokeyName.isEmpty() && s.compare(autokeyName, Qt::CaseInsensitive) == 0;
    };
    if (!istAuto(keyExpr.trimmed())) {
        for (QString teil : keyExpr.split(QLatin1Char(','))) {
            teil = teil.trimmed();
            bool absteigend = false;
            if (teil.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive)) {
                absteigend = true;
                teil = teil.left(teil.size() - 5).trimmed();
            } else if (teil.endsWith(QLatin1String(" ASC"), Qt::CaseInsensitive)) {
                teil = teil.left(teil.size() - 4).trimmed();
            }
            // The autokey column is compared as hrowID.
            if (istAuto(teil)) teil = QStringLiteral("hrowID");
            // Only plain identifiers pass. On anything else the function returns false, and
            // spalten keeps the columns parsed so far.
            if (!name.match(teil).hasMatch()) return false;
            spalten.push_back({teil, absteigend});
        }
    }
    // A key that already ends in hrowID gets no second one.
    if (spalten.empty() || spalten.back().name.compare(QLatin1String("hrowID"), Qt::CaseInsensitive) != 0)
        spalten.push_back({QStringLiteral("hrowID"), false});
    return true;
}

// Builds the ORDER BY list of a fetch. Forward keeps each column's direction, and backward turns
// every one around. Example: Name descending with hrowID gives "Name DESC,hrowID" forward and
// "Name,hrowID DESC" backward.
QString keysetOrder(const std::vector<TKeysetSpalte>& spalten, bool vorwaerts)
{
    QStringList order;
    for (const TKeysetSpalte& sp : spalten)
        order << ((sp.desc == vorwaerts) ? sp.name + QStringLiteral(" DESC") : sp.name);
    return order.join(QLatin1Char(','));
}

// Returns true when a column other than the last is descending in this fetch. There SQLite sorts
// NULLs after the values, so it matters whether the key holds NULL.
bool keysetBrauchtNullPruefung(const std::vector<TKeysetSpalte>& spalten, bool vorwaerts)
{
    for (size_t i = 0; i + 1 < spalten.size(); ++i)
        if (spalten[i].desc == vorwaerts) return true;
    return false;
}

// The condition can be one row-value comparison only when all compared columns share one direction
// in this fetch and no value is NULL. A descending direction also needs keineNull, because a plain
// comparison never matches the NULLs that follow the value there.
bool keysetAlsZeilenwert(const std::vector<TKeysetSpalte>& spalten, const std::vector<QVariant>& werte, bool vorwaerts,
                         bool keineNull)
{
    const size_t n = qMin(spalten.size(), werte.size());
    if (n == 0) return false;
    // Descending in the order of this fetch?
    const auto ab = [&](size_t i) { return spalten[i].desc == vorwaerts; };
    bool einheitlich = true, mitNull = false;
    for (size_t i = 0; i < n; ++i) {
        einheitlich = einheitlich && ab(i) == ab(0);
        mitNull = mitNull || werte[i].isNull();
    }
    return einheitlich && !mitNull && (!ab(0) || keineNull);
}

QString keysetBedingung(const std::vector<TKeysetSpalte>& spalten, const std::vector<QVariant>& werte, bool vorwaerts,
                        bool mitGleich, bool keineNull, std::vector<QVariant>& gebunden)
{
    gebunden.clear();
    const size_t n = qMin(spalten.size(), werte.size());
    if (n == 0) return mitGleich ? QStringLiteral("(1)") : QStringLiteral("(0)");
    // Descending in the order of this fetch?
    const auto ab = [&](size_t i) { return spalten[i].desc == vorwaerts; };
    // Example: Name and hrowID ascending, values "M" and 7, forward, without mitGleich give
    // "(Name,hrowID) > (?,?)".
    if (keysetAlsZeilenwert(spalten, werte, vorwaerts, keineNull)) {
        QStringList namen, fragen;
        for (size_t i = 0; i < n; ++i) {
            namen << spalten[i].name;
            fragen << QStringLiteral("?");
            gebunden.push_back(werte[i]);
        }
        const QString op = ab(0) ? (mitGleich ? QStringLiteral("<=") : QStringLiteral("<"))
                                 : (mitGleich ? QStringLiteral(">=") : QStringLiteral(">"));
        return QLatin1Char('(') + namen.join(QLatin1Char(',')) + QStringLiteral(") ") + op + QStringLiteral(" (") +
               fragen.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // Otherwise the comparison is spelt out as disjuncts. Example: Name descending, hrowID
    // ascending, values "M" and 7, forward, without mitGleich give "(((Name < ? OR Name IS NULL))
    // OR (Name = ? AND hrowID > ?))", bound to "M", "M", 7.
    QStringList oder;
    for (size_t i = 0; i <= n; ++i) {
        // Disjunct i: the first i columns equal, column i after the value; the last one (i == n) is the
        // row with all compared values equal, taken only with mitGleich.
        if (i == n && !mitGleich) break;
        QStringList und;
        std::vector<QVariant> w;
        for (size_t j = 0; j < i; ++j) {
            if (werte[j].isNull()) {
                und << spalten[j].name + QStringLiteral(" IS NULL");
            } else {
                und << spalten[j].name + QStringLiteral(" = ?");
                w.push_back(werte[j]);
            }
        }
        if (i < n) {
            const TKeysetSpalte& sp = spalten[i];
            // In ascending order NULL sorts first, so every non-NULL value follows a NULL one.
            if (!ab(i)) {
                if (werte[i].isNull())
                    und << sp.name + QStringLiteral(" IS NOT NULL");
                else {
                    und << sp.name + QStringLiteral(" > ?");
                    w.push_back(werte[i]);
                }
            } else {
                if (werte[i].isNull()) continue; // nothing comes after NULL in descending order
                und << QLatin1Char('(') + sp.name + QStringLiteral(" < ? OR ") + sp.name + QStringLiteral(" IS NULL)");
                w.push_back(werte[i]);
            }
        }
        oder << QLatin1Char('(') + (und.isEmpty() ? QStringLiteral("1") : und.join(QStringLiteral(" AND "))) +
                    QLatin1Char(')');
        // Each disjunct's values are appended in the order of its question marks.
        gebunden.insert(gebunden.end(), w.begin(), w.end());
    }
    // The result is "(0)" when every disjunct was skipped: then no row follows.
    QString cond = oder.isEmpty() ? QStringLiteral("(0)")
                                  : QLatin1Char('(') + oder.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    // The first column's bound lets the key's index start near the row.
    if (!ab(0) && !werte.front().isNull() && n > 1) {
        cond = QLatin1Char('(') + spalten.front().name + QStringLiteral(" >= ?) AND ") + cond;
        // The prepended bound takes its value at the front, which keeps gebunden in the order of
        // the question marks.
        gebunden.insert(gebunden.begin(), werte.front());
    }
    return cond;
}

// Gives one disjunct of keysetBedingung on its own: the first j columns equal to the row's values
// and column j past its value. The result is empty when j is out of range, or when column j is
// descending in this fetch with a NULL value, after which nothing follows. With keineNull the
// NULLs after a descending value are left out.
QString keysetStueck(const std::vector<TKeysetSpalte>& spalten, const std::vector<QVariant>& werte, size_t j,
                     bool vorwaerts, bool keineNull, std::vector<QVariant>& gebunden)
{
    gebunden.clear();
    if (j >= spalten.size() || j >= werte.size()) return QString();
    QStringList und;
    for (size_t i = 0; i < j; ++i) {
        if (werte[i].isNull()) {
            und << spalten[i].name + QStringLiteral(" IS NULL");
        } else {
            und << spalten[i].name + QStringLiteral(" = ?");
            gebunden.push_back(werte[i]);
        }
    }
    const TKeysetSpalte& sp = spalten[j];
    // Descending in the order of this fetch: NULL sorts last there, first in ascending order.
    if (sp.desc != vorwaerts) {
        if (werte[j].isNull())
            und << sp.name + QStringLiteral(" IS NOT NULL");
        else {
            und << sp.name + QStringLiteral(" > ?");
            gebunden.push_back(werte[j]);
        }
    } else {
        if (werte[j].isNull()) {
            gebunden.clear();
            return QString();
        }
        und << (keineNull
                    ? sp.name + QStringLiteral(" < ?")
                    : QLatin1Char('(') + sp.name + QStringLiteral(" < ? OR ") + sp.name + QStringLiteral(" IS NULL)"));
        gebunden.push_back(werte[j]);
    }
    return QLatin1Char('(') + und.join(QStringLiteral(" AND ")) + QLatin1Char(')');
}

// Joins the last two disjuncts into one, for a key of at least two columns with no NULL value. The
// columns before n-2 equal their values, column n-2 is at or past its value, and either it is past
// it or the last column is past its own. Example: Name and hrowID ascending, values "M" and 7,
// forward, give "(Name >= ? AND (Name > ? OR hrowID > ?))".
QString keysetRestUndStueck(const std::vector<TKeysetSpalte>& spalten, const std::vector<QVariant>& werte,
                            bool vorwaerts, bool keineNull, std::vector<QVariant>& gebunden)
{
    gebunden.clear();
    const size_t n = spalten.size();
    if (n < 2 || werte.size() < n) return QString();
    for (size_t i = 0; i < n; ++i)
        if (werte[i].isNull()) return QString();
    // Descending in the order of this fetch?
    const auto ab = [&](size_t i) { return spalten[i].desc == vorwaerts; };
    const size_t j = n - 2;
    if (ab(j) && !keineNull) return QString(); // NULL would follow the value
    QStringList und;
    for (size_t i = 0; i < j; ++i) {
        und << spalten[i].name + QStringLiteral(" = ?");
        gebunden.push_back(werte[i]);
    }
    const QString& sp = spalten[j].name;
    const QString& id = spalten[n - 1].name;
    // The extra bound on column n-2 gives its index a range to start from.
    und << sp + (ab(j) ? QStringLiteral(" <= ?") : QStringLiteral(" >= ?"));
    und << QLatin1Char('(') + sp + (ab(j) ? QStringLiteral(" < ? OR ") : QStringLiteral(" > ? OR ")) + id +
               (ab(n - 1) ? QStringLiteral(" < ?)") : QStringLiteral(" > ?)"));
    // The values follow the order of the question marks: column n-2 twice, then the last column.
    gebunden.push_back(werte[j]);
    gebunden.push_back(werte[j]);
    gebunden.push_back(werte[n - 1]);
    return QLatin1Char('(') + und.join(QStringLiteral(" AND ")) + QLatin1Char(')');
}

// Returns the least text above every text that starts with t, in code-point order. It raises the
// last code point by one. Where that passes U+10FFFF, it drops that code point and raises the one
// before instead. Example: "ab" gives "ac". The result is empty when t is empty or holds only
// U+10FFFF.
QString naechsterPraefix(const QString& t)
{
    QList<uint> cps = t.toUcs4();
    while (!cps.isEmpty()) {
        uint c = cps.takeLast() + 1;
        if (c >= 0xD800 && c <= 0xDFFF) c = 0xE000; // no surrogate halves
        if (c <= 0x10FFFF) {
            cps.append(c);
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(cps.constData()), cps.size());
        }
    }
    return QString();
}
