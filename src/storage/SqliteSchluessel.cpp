// The SQLite driver: key conditions, orders, grouping and key values of rows.
#include "storage/SqliteDriver.h"

namespace {

// Separates the parts of a composite key value: neuerBuildWhere splits a value on it and
// BuildKeyWithNumberExtern joins the parts with it, so "x||y" holds two parts.
const QString kTrenner = QStringLiteral("||");

// Only trailing spaces and tabs are removed; leading ones stay, so " ab \t" becomes " ab".
QString ohneEndLeer(QString v)
{
    while (!v.isEmpty() && (v.endsWith(QLatin1Char(' ')) || v.endsWith(QLatin1Char('\t'))))
        v.chop(1);
    return v;
}

// Cuts at the first " DESC" and drops everything after it, so "CALL DESC" becomes "CALL"; a column
// without it comes back unchanged.
QString ohneDesc(const QString& col)
{
    const int p = int(col.indexOf(QLatin1String(" DESC")));
    return p >= 0 ? col.left(p) : col;
}

// Returns the text after the first "WHERE" (five characters), keeping the space that follows, so "
// WHERE (A >= 'x')" gives " (A >= 'x')"; text without WHERE comes back whole.
QString nachErstemWhere(const QString& s)
{
    const int p = int(s.indexOf(QLatin1String("WHERE")));
    return p < 0 ? s : s.mid(p + 5);
}

} // namespace

// An empty autokeyName never matches, so without an autokey even a key reading "hrowID" is treated
// as an ordinary column.
bool TSqLiteDriver::istAutoKeyAusdruck(const QString& K) const
{
    // The autokey's key reads "hrowID" once the keys are prepared; before that it reads as its own name.
    return !autokeyName.isEmpty() && (K == autokeyName || K == QLatin1String("hrowID"));
}

// Pairs each column of the sort key with the next "||" part of was. Every part but the last gets
// "=", and the last part gets gg. Example: key "A,B,C", was "x||y", gg ">=" gives (A = 'x') AND (B
// >= 'y'), and C gets no condition. With Param each value becomes the placeholder ":column" for
// SetzeParameter. A key without a comma always yields one condition, even for an empty value.
void TSqLiteDriver::neuerBuildWhere(int index, const QString& was, bool MitWhere, const QString& gg, bool Param,
                                    std::vector<TSqliteBedingung>& conds, QString& R) const
{
    conds.clear();
    QString K = sortKey(index);
    if (istAutoKeyAusdruck(K)) K = QStringLiteral("hrowID");
    QString rest = was;
    auto bedingung = [&](const QString& col, QString v, const QString& op) {
        // For "like", the text zzzzzzz in a value becomes the wildcard "%". A lone NUL character
        // means an empty value, and a lone "[" is replaced by ZZZZZZZZZZ.
        if (gg == QLatin1String("like")) v.replace(QLatin1String("zzzzzzz"), QLatin1String("%"));
        if (v.size() == 1 && v[0] == QChar(0))
            v.clear();
        else if (v == QLatin1String("["))
            v = QStringLiteral("ZZZZZZZZZZ");
        // A value of exactly one space is kept as it is; any other value loses its trailing blanks
        // before it is stored and quoted.
        const QString wert = v == QLatin1String(" ") ? v : ohneEndLeer(v);
        TSqliteBedingung b;
        b.Spalte = col;
        b.Operator = op;
        b.Ausdruck = Param ? QLatin1Char(':') + col : sqlLiteral(wert);
        b.Wert = wert;
        conds.push_back(b);
    };
    while (K.contains(QLatin1Char(','))) {
        const int p = int(K.indexOf(QLatin1Char(',')));
        // A column that carries a direction is named without it in a condition.
        const QString col = ohneDesc(K.left(p));
        K = K.mid(p + 1);
        // Only a remainder that is exactly the autokey name, and so the last column, is renamed
        // here; the first column was already renamed at the top.
        if (K == autokeyName && !autokeyName.isEmpty()) K = QStringLiteral("hrowID");
        K = ohneDesc(K);
        QString v;
        bool more;
        const int q = int(rest.indexOf(kTrenner));
        if (q >= 0) {
            v = rest.left(q);
            rest = rest.mid(q + 2);
            more = true;
        } else {
            v = rest;
            rest.clear();
            more = false;
        }
        // A missing last part adds no condition for its column, so a shorter value restricts only
        // the leading columns.
        if (v.isEmpty() && !more) continue;
        bedingung(col, v, rest.isEmpty() ? gg : QStringLiteral("="));
    }
    K = ohneDesc(K);
    // Parts left over after the loop go whole, separators included, to the last column. Example:
    // key "A,B", was "x||y" gives (A = 'x') AND (B gg 'y').
    if (!rest.isEmpty() || conds.empty()) bedingung(K, rest, gg);
    QStringList teile;
    for (const auto& b : conds)
        teile << QLatin1Char('(') + b.Spalte + QLatin1Char(' ') + b.Operator + QLatin1Char(' ') + b.Ausdruck +
                     QLatin1Char(')');
    R = teile.join(QLatin1String(" AND "));
    // Without MitWhere the conditions are preceded by a single space, so callers can append them
    // after their own WHERE or AND.
    if (!R.isEmpty()) R = (MitWhere ? QStringLiteral(" WHERE ") : QStringLiteral(" ")) + R;
}

QString TSqLiteDriver::AufbauWhere(int index, const QString& was, bool MitWhere, const QString& gg, bool Param)
{
    Slot& s = slot();
    TSqliteWhere& a = s.altwhere;
    // The same key value with the same arguments gives the kept text (its values are still bound).
    if (Param && a.gueltig && a.aindex == index && a.aMitWhere == MitWhere && a.agg == gg && a.aParam == Param &&
        a.awas == was)
        return a.aresult;
    // Otherwise the condition is built for this value: a kept text is only ever reused when the new value
    // gives the same columns and operators, which the fresh build yields as the identical text.
    QString R;
    // The conditions land in the slot's arrwhere, which SetzeParameter binds. Any build,
    // parameterised or not, therefore replaces the values that a previously kept text would bind.
    neuerBuildWhere(index, was, MitWhere, gg, Param, s.arrwhere, R);
    a.aindex = index;
    a.awas = was;
    a.aMitWhere = MitWhere;
    a.agg = gg;
    a.aParam = Param;
    a.aresult = R;
    // The arguments are kept for literal builds too, but the check above reuses them only when
    // Param is set.
    a.gueltig = true;
    return R;
}

// Builds a range condition from two key values. When both are equal and contain "%", a single
// "like" condition is built; otherwise the low value gets ">=" and the high value "<=", and the
// two are joined with AND after their own WHERE is stripped. Example: low "a", high "b" gives "
// WHERE ( (K >= 'a')) AND ( (K <= 'b'))".
QString TSqLiteDriver::AufbauWhere(int index, const QString& LowKey, const QString& HighKey, bool MitWhere)
{
    QString L, H;
    if (HighKey != LowKey || !HighKey.contains(QLatin1Char('%'))) {
        if (!LowKey.isEmpty()) L = AufbauWhere(index, LowKey, MitWhere, QStringLiteral(">="), false);
        // This second build overwrites the slot's kept text and arrwhere, so afterwards they hold
        // the high-key conditions.
        if (!HighKey.isEmpty()) H = AufbauWhere(index, HighKey, MitWhere, QStringLiteral("<="), false);
    } else {
        H = AufbauWhere(index, HighKey, MitWhere, QStringLiteral("like"), false);
    }
    // Without a low key only the high part counts, and it is empty when both keys are empty.
    if (LowKey.isEmpty()) return H;
    if (!HighKey.isEmpty()) {
        QString R = MitWhere ? QStringLiteral(" WHERE ") : QString();
        if (!L.isEmpty()) {
            R += QLatin1Char('(') + nachErstemWhere(L);
            if (!H.isEmpty()) R += QStringLiteral(") AND (") + nachErstemWhere(H);
        } else {
            R += QLatin1Char('(') + nachErstemWhere(H);
        }
        return R + QLatin1Char(')');
    }
    // With a low key but no high key, the ">=" part is returned alone.
    return L;
}

// Binds each condition of the last build by its column name, matching the ":column" placeholders
// of a parameterised build. paramstr collects the values, each preceded by a comma, for the
// monitor line.
void TSqLiteDriver::SetzeParameter()
{
    paramstr.clear();
    Slot& s = slot();
    for (const auto& b : s.arrwhere) {
        s.q->setParam(b.Spalte, b.Wert);
        paramstr += QLatin1Char(',') + b.Wert;
    }
}

// An index outside the sort keys gives an empty text. With OrderIndexed the key's column list
// follows ORDER BY; otherwise INDEXED BY names the index TabelleName_index followed by index-1. A
// "<" reverses every column. A "<Q" reverses only the last column and makes an earlier plain
// QSO_DATE descend, so "QSO_DATE,CALL" becomes "QSO_DATE DESC,CALL DESC".
QString TSqLiteDriver::AufbauOrder(int index, const QString& gg, bool MitOrderBy, bool OrderIndexed) const
{
    QString R;
    const QString keyword = !MitOrderBy    ? QString()
                            : OrderIndexed ? QStringLiteral(" ORDER BY ")
                                           : QStringLiteral(" INDEXED BY ");
    if (index < 1 || index > sortkeys.size()) return R;
    const QString expr = sortKey(index);
    const bool absteigend = gg == QLatin1String("<") || gg == QLatin1String("<Q");
    if (!istAutoKeyAusdruck(expr)) {
        if (OrderIndexed) {
            QStringList cols = expr.split(QLatin1Char(','));
            auto umdrehen = [](const QString& c) {
                // Each column turns its own direction, so a key that already descends on a column ascends there.
                const QString t = c.trimmed();
                return t.endsWith(QLatin1String(" DESC")) ? t.left(t.size() - 5) : t + QStringLiteral(" DESC");
            };
            if (gg == QLatin1String("<")) {
                for (QString& c : cols)
                    c = umdrehen(c);
            } else if (gg == QLatin1String("<Q")) {
                for (int i = 0; i + 1 < cols.size(); ++i)
                    if (cols[i] == QLatin1String("QSO_DATE")) cols[i] = QStringLiteral("QSO_DATE DESC");
                cols.last() = umdrehen(cols.last());
            }
            R = keyword + cols.join(QLatin1Char(','));
        } else {
            R = keyword + TabelleName + QStringLiteral("_index") + QString::number(index - 1);
        }
    } else {
        // For the autokey only ORDER BY hrowID is produced; with OrderIndexed false the result
        // stays empty.
        if (OrderIndexed) R = keyword + QStringLiteral("hrowID") + (absteigend ? QStringLiteral(" DESC") : QString());
    }
    return R;
}

// Groups by the first column of a composite key only, so "A,B" gives " GROUP BY A". An index out
// of range gives an empty text.
QString TSqLiteDriver::AufbauGroupBy(int index) const
{
    if (index < 1 || index > sortkeys.size()) return QString();
    const QString expr = sortKey(index);
    if (istAutoKeyAusdruck(expr)) return QStringLiteral(" GROUP BY hrowID");
    if (expr.contains(QLatin1Char(',')))
        return QStringLiteral(" GROUP BY ") + expr.left(expr.indexOf(QLatin1Char(',')));
    return QStringLiteral(" GROUP BY ") + expr;
}

// Builds a key value from a row in the form neuerBuildWhere reads, with the columns of the key
// joined by "||". A row source with one field contributes only when Felder also has one field.
// Columns at Felder index 0 or absent from the row are skipped. An empty INTEGER value becomes
// "0", so key "A,B" with values x and an empty integer gives "x||0".
QString TSqLiteDriver::BuildKeyWithNumberExtern(int keynr, IRowSource* ds)
{
    QString V;
    if (!ds || ds->fieldCount() == 0) return V;
    QString K = sortKey(keynr);
    if (istAutoKeyAusdruck(K)) K = QStringLiteral("hrowID");
    if (ds->fieldCount() > 1 || Felder.getLen() == 1) {
        for (QString col : K.split(QLatin1Char(','))) {
            col = ohneDesc(col.trimmed());
            if (col == autokeyName && !autokeyName.isEmpty()) col = QStringLiteral("hrowID");
            const int fi = Felder.indexOf(col);
            if (fi == 0) continue;
            const int di = ds->fieldIndex(col);
            if (di < 0) continue;
            QString v = wertText(ds->fieldValue(di));
            if (v.isEmpty() && Felder.get(fi)->Feldtyp == QLatin1String("INTEGER")) v = QStringLiteral("0");
            V += v + kTrenner;
        }
    }
    // Drops the separator after the last part; an empty result stays empty.
    if (V.endsWith(kTrenner)) V.chop(2);
    return V;
}

QString TSqLiteDriver::BuildKeyWithNumber(int keynr)
{
    // Uses the slot's current query row as the row source.
    return BuildKeyWithNumberExtern(keynr, &query());
}

// True when the upper-cased key text contains NR or NUMMER anywhere, in any of its columns; an
// index out of range gives false.
bool TSqLiteDriver::KeyIstNr(int Keynr) const
{
    if (Keynr < 1 || Keynr > sortkeys.size()) return false;
    const QString k = sortKey(Keynr).toUpper();
    return k.contains(QLatin1String("NR")) || k.contains(QLatin1String("NUMMER"));
}
