// The SQLite driver: reading, key navigation in pages, counting and the record buffer.
#include "storage/SqliteDriver.h"
#include "storage/SqliteKeyset.h"
#include "storage/StorageHooks.h"

#include <charconv>
#include <cstring>
#include <sqlite3.h>
#include <utility>

namespace {
bool istLabelTabelle(const QString& T)
{
    return T == QLatin1String("PVLABELS") || T == QLatin1String("TKLABELS");
}
} // namespace

QString TSqLiteDriver::wertText(const QVariant& v) const
{
    if (!v.isValid() || v.isNull()) return QString();
    if (v.typeId() == QMetaType::LongLong) return QString::number(v.toLongLong());
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    if (v.typeId() == QMetaType::QByteArray) return QString::fromLatin1(v.toByteArray());
    return v.toString();
}

bool TSqLiteDriver::monitorAn() const
{
    return !keinSQLMonitor && storage::hooks().sqlMonitor;
}

void TSqLiteDriver::wertIn(QString& ziel, const SqlZelle* z) const
{
    // The column values are written into the texts' own storage where it is not shared, so that reading
    // row after row does not allocate; the held cells are never shared with them and stay reusable too.
    auto inEigenen = [&ziel](int len, auto&& schreiben) {
        if (!ziel.isDetached() || ziel.capacity() < len)
            ziel = QString(len, Qt::Uninitialized);
        else
            ziel.resize(len);
        schreiben(ziel.data());
    };
    if (!z) {
        ziel = QString();
        return;
    }
    switch (z->typ) {
    case SqlZelle::Ganz: {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, z->ganz);
        const int len = int(r.ptr - buf);
        inEigenen(len, [&](QChar* d) {
            for (int k = 0; k < len; ++k)
                d[k] = QLatin1Char(buf[k]);
        });
        break;
    }
    case SqlZelle::Text:
        if (z->text.isEmpty()) {
            ziel = z->text;
        } else {
            const int len = int(z->text.size());
            inEigenen(len, [&](QChar* d) { std::memcpy(d, z->text.constData(), size_t(len) * sizeof(QChar)); });
        }
        break;
    default:
        ziel = wertText(z->alsVariant());
    }
}

bool TSqLiteDriver::zeileStehtAuf(bool ok)
{
    Slot& s = slot();
    if (ok && s.q->hasRow()) {
        s.aktid = s.q->rowId();
        WorkBufferGelesen = false;
        return true;
    }
    Clear();
    return false;
}

bool TSqLiteDriver::ersteZeileNehmen()
{
    Slot& s = slot();
    s.q->first();
    const bool ok = s.q->hasRow();
    if (ok) s.aktqref = s.q->gelesen();
    s.desc = false;
    s.pageStart = 0;
    s.nachRef = false;
    s.nullImSchluessel = -1;
    return zeileStehtAuf(ok);
}

bool TSqLiteDriver::Erste(int index, bool NurErste, bool MitCacheLimit, const QString& SQLZusatz,
                          const QString& nurspalten)
{
    const QString T = TabelleName;
    aktwhere.clear();
    QString S = QStringLiteral("SELECT * FROM ") + T;
    if (!nurspalten.isEmpty()) {
        S = QStringLiteral("SELECT ") + nurspalten + QStringLiteral(" FROM ") + T;
        feldanzahleingeschraenkt = true;
    }
    QString G;
    if (istgroupby)
        G = !groupbyZusatz.isEmpty() ? QStringLiteral(" GROUP BY ") + groupbyZusatz + QLatin1Char(' ')
                                     : AufbauGroupBy(index);
    const QString W = !SQLZusatz.isEmpty() ? QStringLiteral(" WHERE ") + SQLZusatz + QLatin1Char(' ') : QString();
    aktwhere = W + G;
    S += W + G + AufbauOrder(index, QString(), true, true);
    if (NurErste)
        S += QStringLiteral(" LIMIT 1");
    else if (MitCacheLimit) {
        S += QStringLiteral(" LIMIT ") + QString::number(cacheLimit);
        if (cacheLimitab > 0) S += QStringLiteral(" OFFSET ") + QString::number(cacheLimitab);
    }
    S += QLatin1Char(';');
    bool ok;
    // All rows of the selection are read a piece at a time as the walk goes on, not held at once.
    const QuerySlot::Lesen art = !NurErste && !MitCacheLimit ? QuerySlot::Lesen::Stueckweise : QuerySlot::Lesen::Alle;
    if (!oeffneUndErsteZeile(S, ok, art)) return false;
    Slot& s = slot();
    if (monitorAn())
        SQLMonitorZeile(QStringLiteral("erste (%1)").arg(aktFDQuery),
                        QString::number(s.aktqref) + QStringLiteral(": ") + S + QLatin1Char(' ') + T);
    return ok;
}

bool TSqLiteDriver::Letzte(int index, bool nurLetzte, bool MitCacheLimit)
{
    const QString T = TabelleName;
    aktwhere.clear();
    QString S = QStringLiteral("SELECT * FROM ") + T;
    const bool absteigend = nurLetzte || MitCacheLimit;
    if (nurLetzte)
        S += AufbauOrder(index, QStringLiteral("<"), true, true) + QStringLiteral(" LIMIT 1");
    else if (MitCacheLimit)
        S += AufbauOrder(index, QStringLiteral("<"), true, true) + QStringLiteral(" LIMIT ") +
             QString::number(cacheLimit);
    else
        S += AufbauOrder(index, QString(), true, true);
    Slot& s = slot();
    bool ok = false;
    try {
        s.altsqltext.clear();
        s.q->setSql(S + QLatin1Char(';'));
        s.q->open();
        if (s.q->rowCount() > 0) {
            if (absteigend)
                s.q->first();
            else
                s.q->last();
            ok = s.q->hasRow();
        }
        s.aktqref = s.q->rowCount();
        s.desc = absteigend;
        s.pageStart = 0;
        s.nachRef = false;
        s.nullImSchluessel = -1;
        ok = zeileStehtAuf(ok);
        if (ok) s.aktqref = s.q->rowCount();
    } catch (const SqlError& e) {
        fehler(e);
        return false;
    }
    SQLMonitorZeile(QStringLiteral("letzte (%1)").arg(aktFDQuery),
                    QString::number(s.aktqref) + QStringLiteral(": ") + S);
    return ok;
}

bool TSqLiteDriver::seiteHolen(int index, int offset, int anzahl, bool desc, QString& S)
{
    Slot& s = slot();
    const QString basis = QStringLiteral("SELECT * FROM ") + TabelleName +
                          (istgroupby ? QString() : AufbauOrder(index, QString(), true, false)) + aktwhere +
                          AufbauOrder(index, desc ? QStringLiteral("<") : QString(), true, true);
    // The trace shows the page as " LIMIT offset,count"; the statement itself takes offset and count as
    // parameters, so every page of a walk runs the one prepared statement again.
    if (monitorAn())
        S = basis + QStringLiteral(" LIMIT ") + QString::number(offset) + QLatin1Char(',') + QString::number(anzahl);
    s.altsqltext.clear();
    s.q->setSql(basis + QStringLiteral(" LIMIT ?,?;"));
    s.q->setPositional({QVariant(qlonglong(offset)), QVariant(qlonglong(anzahl))});
    s.q->open();
    return s.q->rowCount() > 0;
}

void TSqLiteDriver::refPositionAufloesen(int index)
{
    // After a positioning by reference the slot holds that one row. Its place in the key order of the
    // whole table is looked up, so that the walk goes on from it as a walk over the key would.
    Slot& s = slot();
    s.nachRef = false;
    aktwhere.clear();
    s.desc = false;
    const QString S = QStringLiteral("SELECT hrowID FROM ") + TabelleName + AufbauOrder(index, QString(), true, true) +
                      QLatin1Char(';');
    sqlite3_stmt* st = FDConnection->prepare(S);
    int pos = 0, gefunden = -1;
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (sqlite3_column_int64(st, 0) == s.aktid) {
            gefunden = pos;
            break;
        }
        ++pos;
    }
    sqlite3_reset(st);
    if (gefunden < 0) return;
    s.pageStart = gefunden;
    s.aktqref = gefunden + s.q->rowCount();
}

bool TSqLiteDriver::schluesselHatNull(int index, const QStringList& spalten)
{
    Slot& s = slot();
    if (s.nullImSchluessel >= 0) return s.nullImSchluessel == 1;
    bool da = false;
    if (!spalten.isEmpty()) {
        // One pass over the key's index (it holds every key column), once per selection.
        const QString S = QStringLiteral("SELECT 1 FROM ") + TabelleName + AufbauOrder(index, QString(), true, false) +
                          QStringLiteral(" WHERE ") + spalten.join(QStringLiteral(" IS NULL OR ")) +
                          QStringLiteral(" IS NULL LIMIT 1;");
        sqlite3_stmt* st = FDConnection->prepare(S);
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw SqlError(QString::fromUtf8(sqlite3_errmsg(FDConnection->handle())));
        da = rc == SQLITE_ROW;
    }
    s.nullImSchluessel = da ? 1 : 0;
    return da;
}

bool TSqLiteDriver::seiteNachSchluessel(int index, bool vorwaerts, QString& S, bool& moeglich)
{
    // The next page starts right after the current row in key order: its key values (and its hrowID, which
    // orders rows of equal key values, as the key's index does) bound the selection, so a page costs the
    // same wherever it lies, where a page by offset skips all rows before it again.
    Slot& s = slot();
    QuerySlot& q = *s.q;
    moeglich = false;
    std::vector<TKeysetSpalte> spalten;
    if (istgroupby || index < 1 || index > anzKeys() || !q.hasRow() ||
        !keysetSpalten(sortKey(index), autokeyName, spalten))
        return false;
    // The kept condition of the selection goes on bounding every page.
    QString bedingung = aktwhere.trimmed();
    if (s.nachRef) bedingung.clear(); // a walk from a row found by reference runs over the whole key
    if (!bedingung.isEmpty()) {
        if (!bedingung.startsWith(QLatin1String("WHERE "), Qt::CaseInsensitive)) return false;
        bedingung = bedingung.mid(6).trimmed();
    }
    std::vector<QVariant> werte;
    werte.reserve(spalten.size());
    std::vector<int> felder;
    QStringList namen;
    for (const TKeysetSpalte& sp : spalten) {
        const bool id = sp.name.compare(QLatin1String("hrowID"), Qt::CaseInsensitive) == 0;
        const int fi = id ? q.idColumn() : q.fieldIndex(sp.name);
        if (fi < 0) return false;
        const SqlZelle* z = q.cell(fi);
        werte.push_back(z ? z->alsVariant() : QVariant());
        felder.push_back(fi);
        if (!id) namen << sp.name;
    }
    moeglich = true;
    if (s.nachRef) {
        s.nachRef = false;
        aktwhere.clear();
    }
    const bool keineNull = !keysetBrauchtNullPruefung(spalten, vorwaerts) || !schluesselHatNull(index, namen);
    const QString vorn = QStringLiteral("SELECT * FROM ") + TabelleName + AufbauOrder(index, QString(), true, false) +
                         QStringLiteral(" WHERE ") +
                         (bedingung.isEmpty() ? QString() : QLatin1Char('(') + bedingung + QStringLiteral(") AND "));
    const QString hinten = QStringLiteral(" ORDER BY ") + keysetOrder(spalten, vorwaerts) + QStringLiteral(" LIMIT ") +
                           QString::number(cacheLimit);
    // Runs one page statement; true when it found rows.
    auto seite = [&](const QString& cond, std::vector<QVariant>& gebunden) {
        const QString text = vorn + cond + hinten;
        if (monitorAn()) {
            QStringList w;
            for (const QVariant& v : gebunden)
                w << (v.isNull() ? QStringLiteral("NULL") : wertText(v));
            S = text + QStringLiteral(" [") + w.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        s.altsqltext.clear();
        q.setSql(text + QLatin1Char(';'));
        q.setPositional(std::move(gebunden));
        q.open();
        return q.rowCount() > 0;
    };
    std::vector<QVariant> gebunden;
    bool gefunden = false;
    const size_t n = spalten.size();
    if (keysetAlsZeilenwert(spalten, werte, vorwaerts, keineNull)) {
        // One comparison of the key values and hrowID as a row value: SQLite seeks on the key's columns, but not
        // on the hrowID behind them, and passes over the rows of the same key values before this one. Where
        // the rows held last all share the key values, the rest of that run is read first, by one seek on the
        // key values and hrowID; after the end of a run the next key values are sought without hrowID. So a
        // long run costs no more than a short one.
        const qint64 id = werte.back().toLongLong();
        const bool amLaufEnde = s.laufEndeBei == id && s.laufEndeVorwaerts == vorwaerts;
        s.laufEndeBei = -1;
        if (n > 1 && (amLaufEnde || schluesselLauf(q, felder) >= int(n) - 1)) {
            if (!amLaufEnde) {
                const QString cond = keysetStueck(spalten, werte, n - 1, vorwaerts, keineNull, gebunden);
                gefunden = seite(cond, gebunden);
                if (gefunden && q.rowCount() < cacheLimit) {
                    // The page ends with the run.
                    q.last();
                    s.laufEndeBei = q.rowId();
                    s.laufEndeVorwaerts = vorwaerts;
                }
            }
            if (!gefunden) {
                const std::vector<TKeysetSpalte> ohneId(spalten.begin(), spalten.end() - 1);
                const std::vector<QVariant> werteOhneId(werte.begin(), werte.end() - 1);
                const QString cond = keysetBedingung(ohneId, werteOhneId, vorwaerts, false, keineNull, gebunden);
                gefunden = seite(cond, gebunden);
            }
        } else {
            const QString cond = keysetBedingung(spalten, werte, vorwaerts, false, keineNull, gebunden);
            gefunden = seite(cond, gebunden);
        }
    } else {
        // Key columns in both directions, or NULL among the values: the rows after this one are read piece by
        // piece of the key's order, each piece one range of its index (the rest of the rows with all key values
        // equal, then those with all but the last equal, and so on), the first piece with rows making the page.
        size_t j = n;
        if (schluesselLauf(q, felder) < int(n) - 1) {
            // Unless every held row shares all key values (a long run, whose rest is read first), the rest of the
            // equal values and the rest of the last key column are read as one piece, so that the page is full.
            const QString cond = keysetRestUndStueck(spalten, werte, vorwaerts, keineNull, gebunden);
            if (!cond.isEmpty()) {
                gefunden = seite(cond, gebunden);
                j = n - 2;
            }
        }
        for (; j-- > 0 && !gefunden;) {
            const QString cond = keysetStueck(spalten, werte, j, vorwaerts, keineNull, gebunden);
            if (!cond.isEmpty()) gefunden = seite(cond, gebunden);
        }
    }
    if (!gefunden) return false;
    s.desc = !vorwaerts;
    s.pageStart = 0;
    s.aktqref += q.rowCount();
    q.first();
    return true;
}

int TSqLiteDriver::schluesselLauf(const QuerySlot& q, const std::vector<int>& felder)
{
    // The current row stands at one end of the held rows; the others lie on the one side of it.
    constexpr int kLauf = 8;
    const int pos = q.recNo();
    const int richtung = q.cellAt(pos - 1, 0) ? -1 : 1;
    const auto gleich = [](const SqlZelle* a, const SqlZelle* b) {
        if (!a || !b || a->typ != b->typ) return false;
        switch (a->typ) {
        case SqlZelle::Null:
            return true;
        case SqlZelle::Ganz:
            return a->ganz == b->ganz;
        case SqlZelle::Real:
            return a->real == b->real;
        case SqlZelle::Text:
            return a->text == b->text;
        case SqlZelle::Blob:
            return a->bytes == b->bytes;
        default:
            return a->gesetzt == b->gesetzt;
        }
    };
    // Every held row counts: where the run began inside the held rows, the next page is sought past the few rows
    // of it before the current one more cheaply than read as a page of the run's rest, which often holds few rows
    // and costs a statement of its own. The held rows stand in key order, so the row at the far end shares no more
    // leading columns with the current one than any row between them: it alone is compared.
    int weit = 0;
    while (q.cellAt(pos + richtung * (weit + 1), 0))
        ++weit;
    if (weit + 1 < kLauf) return 0;
    const int r = pos + richtung * weit;
    int lauf = 0;
    while (lauf < int(felder.size()) && gleich(q.cellAt(r, felder[size_t(lauf)]), q.cellAt(pos, felder[size_t(lauf)])))
        ++lauf;
    return lauf;
}

bool TSqLiteDriver::schrittVor(int index, QString& S)
{
    Slot& s = slot();
    if (s.aktid < 0 || !s.q->hasRow()) return false;
    if (s.q->hatNaechste()) {
        s.q->next();
        // A selection read piece by piece has fetched the rows read so far.
        if (s.q->stueckweiseGeoeffnet()) s.aktqref = s.q->gelesen();
        return true;
    }
    // The page after the held rows, in the order they are held in.
    bool moeglich;
    if (seiteNachSchluessel(index, !s.desc, S, moeglich)) return true;
    if (moeglich) return false;
    if (s.nachRef) refPositionAufloesen(index);
    const int off = s.aktqref;
    if (!seiteHolen(index, off, cacheLimit, s.desc, S)) return false;
    s.pageStart = off;
    s.aktqref = off + s.q->rowCount();
    s.q->first();
    return true;
}

bool TSqLiteDriver::schrittZurueck(int index, QString& S)
{
    Slot& s = slot();
    if (s.aktid < 0 || !s.q->hasRow()) return false;
    if (s.q->recNo() > 0) {
        s.q->prior();
        return true;
    }
    // The page before the held rows: fetched from the current row away, so it is held in the other order
    // and the walk goes on at its first row.
    bool moeglich;
    if (seiteNachSchluessel(index, s.desc, S, moeglich)) return true;
    if (moeglich) return false;
    if (s.nachRef) refPositionAufloesen(index);
    if (s.pageStart <= 0) return false;
    const int neu = qMax(0, s.pageStart - cacheLimit);
    if (!seiteHolen(index, neu, s.pageStart - neu, s.desc, S)) return false;
    s.q->last();
    s.pageStart = neu;
    s.aktqref = neu + s.q->rowCount();
    return true;
}

bool TSqLiteDriver::Naechste(int index)
{
    const bool trace = monitorAn();
    QElapsedTimer t;
    if (trace) t.start();
    Slot& s = slot();
    QString S;
    bool ok;
    try {
        // In a page fetched in descending order the next row in key order is the one before.
        ok = s.desc ? schrittZurueck(index, S) : schrittVor(index, S);
    } catch (const SqlError& e) {
        fehler(e);
        ok = false;
    }
    ok = zeileStehtAuf(ok);
    if (trace)
        SQLMonitorZeile(QStringLiteral("naechste (%1)").arg(aktFDQuery),
                        QString::number(s.aktqref) + QLatin1Char('/') + msSeit(t) + QStringLiteral(": ") + S +
                            QLatin1Char(' ') + TabelleName,
                        true);
    return ok;
}

bool TSqLiteDriver::Vorige(int index)
{
    Slot& s = slot();
    QString S;
    bool ok;
    try {
        ok = s.desc ? schrittVor(index, S) : schrittZurueck(index, S);
    } catch (const SqlError& e) {
        fehler(e);
        ok = false;
    }
    return zeileStehtAuf(ok);
}

QString TSqLiteDriver::FindeSearch(int index, const QString& was, bool NurErste, bool alle, const QString& SQLZusatz,
                                   const QString& gg, bool& ok)
{
    QElapsedTimer t;
    t.start();
    const QString T = TabelleName;
    const bool Param = !istLabelTabelle(T);
    QString W = AufbauWhere(index, was, true, gg, Param);
    if (!SQLZusatz.isEmpty())
        W = W.isEmpty() ? QStringLiteral(" WHERE ") + SQLZusatz + QLatin1Char(' ')
                        : W + QStringLiteral(" AND ") + SQLZusatz;
    QString S = QStringLiteral("SELECT * FROM ") + T + AufbauOrder(index, QString(), true, false) + W +
                AufbauOrder(index, QString(), true, true);
    if (NurErste)
        S += QStringLiteral(" LIMIT 1");
    else if (!alle)
        S += QStringLiteral(" LIMIT ") + QString::number(cacheLimit);
    Slot& s = slot();
    ok = false;
    try {
        if (s.altsqltext != S + QLatin1Char(';')) {
            s.q->setSql(S + QLatin1Char(';'));
            s.altsqltext = S + QLatin1Char(';');
        }
        s.q->close();
        if (Param) SetzeParameter();
        oeffnen(s);
        s.desc = false;
        s.pageStart = 0;
        s.nachRef = false;
        s.nullImSchluessel = -1;
        if (s.q->rowCount() > 0) {
            s.q->first();
            s.aktqref = NurErste ? 1 : s.q->rowCount();
            ok = true;
            s.aktid = s.q->rowId();
            WorkBufferGelesen = false;
        } else {
            // An exact find that finds nothing keeps the count of all rows.
            const int keepI = iusedrecs_i;
            const QString keepS = iusedrecs_s, keepD = iusedrecs_d;
            Clear();
            if (gg == QLatin1String("=")) {
                iusedrecs_i = keepI;
                iusedrecs_s = keepS;
                iusedrecs_d = keepD;
            }
        }
        aktwhere = W;
    } catch (const SqlError& e) {
        s.altsqltext.clear();
        fehler(e);
        ok = false;
        return S;
    }
    if (monitorAn())
        SQLMonitorZeile(QStringLiteral("findesearch [%1] (%2)").arg(gg).arg(aktFDQuery),
                        QString::number(s.aktqref) + QLatin1Char('/') + msSeit(t) + QStringLiteral(": ") + S +
                            QStringLiteral(" - ") + paramstr);
    return S;
}

bool TSqLiteDriver::Finde(int index, const QString& was, bool NurErste, bool alle, const QString& SQLZusatz)
{
    bool ok;
    FindeSearch(index, was, NurErste, alle, SQLZusatz, QStringLiteral("="), ok);
    return ok;
}

bool TSqLiteDriver::Search(int index, const QString& was, bool NurErste, bool alle, const QString& SQLZusatz)
{
    const QString gg =
        was.contains(QLatin1Char('%')) && !istLabelTabelle(TabelleName) ? QStringLiteral("like") : QStringLiteral(">=");
    bool ok;
    FindeSearch(index, was, NurErste, alle, SQLZusatz, gg, ok);
    return ok;
}

bool TSqLiteDriver::SearchKey(int index, const QString& was, const QString& gg)
{
    const QString W = AufbauWhere(index, was, true, gg, false);
    const QString S = QStringLiteral("SELECT * FROM ") + TabelleName + AufbauOrder(index, gg, true, false) + W +
                      AufbauOrder(index, gg, true, true) + QStringLiteral(" LIMIT 1;");
    bool ok;
    if (!oeffneUndErsteZeile(S, ok)) return false;
    aktwhere = W;
    return ok;
}

bool TSqLiteDriver::getrecbyrefnr(qint64 i)
{
    const QString T = TabelleName;
    Slot& s = slot();
    const QString einzel = QStringLiteral("SELECT * FROM ") + T + QStringLiteral(" WHERE hrowID='") +
                           QString::number(i) + QStringLiteral("' LIMIT 1");
    // The held rows answer a positioning only while they show the database as it is.
    if (Locatestattselect && !haeltAktuelles(s)) Locatestattselect = false;
    if (Locatestattselect) {
        Locatestattselect = false;
        auto suchen = [&]() -> bool {
            if (s.q->fieldCount() < Felder.getLen() - 1) {
                s.q->setSql(einzel + QLatin1Char(';'));
                oeffnen(s);
                if (s.q->fieldCount() < Felder.getLen() - 1) return false;
            }
            if (s.q->locate(i)) {
                s.aktid = i;
                WorkBufferGelesen = false;
                return true;
            }
            return false;
        };
        try {
            if (suchen()) return true;
        } catch (const SqlError&) {
            try {
                Erste(1, false, false, QString(), QString());
                if (suchen()) return true;
            } catch (const SqlError& e) {
                fehler(e);
            }
        }
    }
    bool ok = false;
    try {
        s.altsqltext = einzel + QLatin1Char(';');
        s.q->setSql(s.altsqltext);
        oeffnen(s);
        ok = ersteZeileNehmen();
        // The walk after a positioning by reference continues from this row in key order.
        s.nachRef = ok;
    } catch (const SqlError& e) {
        fehler(e);
        Clear();
        ok = false;
    }
    SQLMonitorZeile(QStringLiteral("getrecbyrefnr (%1)").arg(aktFDQuery),
                    QString::number(s.aktqref) + QStringLiteral(": ") + einzel + QLatin1Char(' ') + T);
    return ok;
}

bool TSqLiteDriver::FindKeyAndRef(int Keynr, qint64& Ref, QString& KS, int)
{
    bool ok;
    Slot& s = slot();
    if (Ref <= 0 && !KS.isEmpty())
        ok = Search(Keynr, KS, false, false, QString());
    else if (Ref <= 0)
        ok = Erste(Keynr, false, true, QString(), QString());
    else {
        ok = Erste(Keynr, false, false, QString(), QString());
        if (ok && s.q->locate(Ref)) {
            s.aktid = Ref;
            WorkBufferGelesen = false;
        }
    }
    if (ok && s.q->hasRow()) {
        Ref = s.aktid;
        KS = BuildKeyWithNumber(Keynr);
    }
    return ok;
}

bool TSqLiteDriver::NextKey(int Keynr, qint64& Ref, QString& KS)
{
    if (!Naechste(Keynr)) return false;
    Ref = slot().aktid;
    KS = BuildKeyWithNumber(Keynr);
    return true;
}

bool TSqLiteDriver::PrevKey(int Keynr, qint64& Ref, QString& KS)
{
    if (!Vorige(Keynr)) return false;
    Ref = slot().aktid;
    KS = BuildKeyWithNumber(Keynr);
    return true;
}

void TSqLiteDriver::oeffnen(Slot& s, QuerySlot::Lesen art)
{
    // The state is taken before the rows: a write between the two makes the next look run again.
    s.stand = FDConnection->stand();
    try {
        s.q->open(art);
    } catch (...) {
        s.stand = SqlConnection::Stand{};
        throw;
    }
}

// Runs S on the slot unless the slot still holds the result of the same text, read at the database's
// present state, and takes its first row.
// Answers false when the statement failed (the error has been reported); ok tells whether a row was found.
bool TSqLiteDriver::oeffneUndErsteZeile(const QString& S, bool& ok, QuerySlot::Lesen art)
{
    Slot& s = slot();
    try {
        if (S != s.altsqltext || !haeltAktuelles(s)) {
            s.q->setSql(S);
            s.altsqltext = S;
            oeffnen(s, art);
        }
        ok = ersteZeileNehmen();
        return true;
    } catch (const SqlError& e) {
        s.altsqltext.clear();
        fehler(e);
        ok = false;
        return false;
    }
}

bool TSqLiteDriver::DoSQL(const QString& sqlzusatz)
{
    const QString S = sqlzusatz + QLatin1Char(';');
    bool ok;
    if (!oeffneUndErsteZeile(S, ok)) return false;
    Slot& s = slot();
    SQLMonitorZeile(QStringLiteral("dosql (%1)").arg(aktFDQuery),
                    QString::number(s.aktqref) + QStringLiteral(": ") + S);
    return ok;
}

bool TSqLiteDriver::NaechsteSQL()
{
    Slot& s = slot();
    bool ok = false;
    if (s.q->hatNaechste()) {
        s.q->next();
        ok = true;
    }
    ok = zeileStehtAuf(ok);
    SQLMonitorZeile(QStringLiteral("naechstesql (%1)").arg(aktFDQuery), TabelleName);
    return ok;
}

int TSqLiteDriver::RecordCount()
{
    return slot().q->rowCount();
}

int TSqLiteDriver::zaehle(const QString& sqlzusatz, const QString& distinct)
{
    const QString D =
        distinct == QLatin1String("*") ? distinct : QStringLiteral("DISTINCT(") + distinct + QLatin1Char(')');
    // The kept count belongs to its condition and to what was counted.
    if (iusedrecs_i > 0 && sqlzusatz == iusedrecs_s && D == iusedrecs_d && zahlAktuell()) return iusedrecs_i;
    Slot& s = slot();
    const QString C = !sqlzusatz.isEmpty() ? QStringLiteral(" WHERE ") + sqlzusatz : QString();
    const QString S =
        QStringLiteral("SELECT COUNT(") + D + QStringLiteral(") FROM ") + TabelleName + C + QLatin1Char(';');
    int n = 0;
    const SqlConnection::Stand stand = FDConnection->stand();
    try {
        s.altsqltext.clear();
        s.q->setSql(S);
        s.q->open();
        n = int(s.q->fieldValue(0).toLongLong());
    } catch (const SqlError& e) {
        fehler(e);
        return 0;
    }
    iusedrecs_i = n;
    iusedrecs_stand = stand;
    iusedrecs_s = C;
    iusedrecs_d = D;
    if (monitorAn())
        SQLMonitorZeile(QStringLiteral("zaehle (%1)").arg(aktFDQuery),
                        QString::number(n) + QStringLiteral(": ") + TabelleName + QLatin1Char(' ') + S);
    return n;
}

int TSqLiteDriver::UsedKeys(int)
{
    if (iusedrecs_i >= 0 && iusedrecs_s == QLatin1String("usedkeys") && zahlAktuell()) return iusedrecs_i;
    Slot& s = slot();
    // The number of keys is the number of rows: every row has one entry in every key.
    const QString S = QStringLiteral("SELECT COUNT(*) FROM ") + TabelleName + QLatin1Char(';');
    int n = 0;
    const SqlConnection::Stand stand = FDConnection->stand();
    try {
        s.altsqltext.clear();
        s.q->setSql(S);
        s.q->open();
        n = int(s.q->fieldValue(0).toLongLong());
    } catch (const SqlError& e) {
        fehler(e);
        return 0;
    }
    iusedrecs_i = n;
    iusedrecs_stand = stand;
    iusedrecs_s = QStringLiteral("usedkeys");
    iusedrecs_d.clear();
    return n;
}

void TSqLiteDriver::spaltenZuordnen(Slot& s)
{
    // Worked out once per column layout of the slot's result instead of by name for every row.
    const QuerySlot& q = *s.q;
    const int n = Felder.getLen();
    s.spalten.assign(size_t(n) + 1, -1);
    s.art.assign(size_t(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        const TSqLiteFeld* f = Felder.get(i);
        s.spalten[size_t(i)] = q.fieldIndex(f->Name);
        s.art[size_t(i)] = f->Feldtyp == QLatin1String("AUTOKEY") ? 1 : f->Feldtyp == QLatin1String("BLOB") ? 2 : 0;
    }
    s.recSpalte = q.fieldIndex(QStringLiteral("Rec"));
    s.recSizeSpalte = q.fieldIndex(QStringLiteral("RecSize"));
    s.spaltenLayout = q.layoutId();
    s.spaltenFelderStand = Felder.stand();
}

bool TSqLiteDriver::getPRecAusSlot(Slot& s)
{
    const QuerySlot& q = *s.q;
    if (s.aktid == -1 || !q.hasRow()) return false;
    if (q.fieldCount() < Felder.getLen() - 1 && !feldanzahleingeschraenkt) return false;
    feldanzahleingeschraenkt = false;
    // Values still owed of a row of another result are filled in first, as a copy then would have left them,
    // and before the columns are mapped anew.
    if (Felder.schuldet() && (m_schuldSlot != &s || m_schuldLayout != q.layoutId())) Felder.holeNach();
    if (s.spaltenLayout != q.layoutId() || s.spaltenFelderStand != Felder.stand()) {
        Felder.holeNach();
        spaltenZuordnen(s);
    }
    if (Felder.BlobVorhanden) {
        int N = SizeRec;
        bool lesen = true;
        if (varrec) {
            const SqlZelle* rs = q.cell(s.recSizeSpalte);
            if (!rs || rs->typ == SqlZelle::Null)
                lesen = false;
            else
                N = int(rs->alsGanz());
        }
        N = qBound(0, N, SizeRec);
        if (lesen) {
            // The record bytes are copied straight from the held row. A stored record shorter than the
            // buffer leaves zero bytes behind it, never the bytes of the row read before.
            const SqlZelle* rec = q.cell(s.recSpalte);
            if (rec && rec->typ == SqlZelle::Blob)
                WorkBuffer.assign(
                    QByteArray::fromRawData(rec->bytes.constData(), qMin<qsizetype>(rec->bytes.size(), N)));
            else
                WorkBuffer.assign(rec ? rec->alsVariant().toByteArray().left(N) : QByteArray());
        }
    }
    // The column values are owed, not copied: they are filled into the fields when the list is first used (or
    // before the held rows change), so a walk that asks only for the record copies none.
    m_schuldSlot = &s;
    m_schuldZeile = q.recNo();
    m_schuldLayout = q.layoutId();
    Felder.schulde();
    return true;
}

bool TSqLiteDriver::schuldZelle(const Slot& s, int i, const SqlZelle*& z) const
{
    const QuerySlot& q = *s.q;
    const int art = s.art[size_t(i)];
    if (art == 1 && hrowIDPos > 0) {
        z = q.cellAt(m_schuldZeile, q.idColumn());
        return true;
    }
    if (art == 0 && s.spalten[size_t(i)] >= 0) {
        z = q.cellAt(m_schuldZeile, s.spalten[size_t(i)]);
        return true;
    }
    return false; // a column the result has no field for keeps its value, as does a BLOB
}

void TSqLiteDriver::felderNachholen()
{
    Slot* s = std::exchange(m_schuldSlot, nullptr);
    if (!s || !s->q || s->q->layoutId() != m_schuldLayout) return;
    const int n = Felder.getLen();
    for (int i = 1; i <= n; ++i) {
        TSqLiteFeld* f = Felder.roh(i);
        const SqlZelle* z = nullptr;
        if (!f->inaktiv && schuldZelle(*s, i, z)) wertIn(f->Wert, z);
    }
}

QString TSqLiteDriver::feldWert(int i)
{
    const TSqLiteFeld* f = Felder.roh(i);
    if (!f) return QString();
    const SqlZelle* z = nullptr;
    if (!Felder.schuldet() || !m_schuldSlot || !m_schuldSlot->q || m_schuldSlot->q->layoutId() != m_schuldLayout ||
        f->inaktiv || !schuldZelle(*m_schuldSlot, i, z))
        return f->Wert;
    QString w;
    wertIn(w, z);
    return w;
}

ByteRecord* TSqLiteDriver::getPRec(bool erzwingen)
{
    if (WorkBufferGelesen && !erzwingen) return &WorkBuffer;
    Slot& s = slot();
    try {
        if (!FDTableLink) {
            if (!getPRecAusSlot(s)) return &WorkBuffer;
        } else {
            IRowSource* src = FDTableLink;
            if (!src->hasRow()) return &WorkBuffer;
            if (src->fieldCount() < Felder.getLen() - 1 && !feldanzahleingeschraenkt) {
                if (!src->requery(QStringLiteral("SELECT * FROM ") + TabelleName + QStringLiteral(" WHERE hrowID='") +
                                  QString::number(s.aktid) + QStringLiteral("' LIMIT 1;")) ||
                    src->fieldCount() < Felder.getLen() - 1)
                    return &WorkBuffer;
            }
            feldanzahleingeschraenkt = false;
            if (Felder.BlobVorhanden) {
                int N = SizeRec;
                bool lesen = true;
                if (varrec) {
                    const QVariant rs = src->fieldValue(QStringLiteral("RecSize"));
                    if (rs.isNull())
                        lesen = false;
                    else
                        N = int(rs.toLongLong());
                }
                N = qBound(0, N, SizeRec);
                if (lesen && !src->fieldValue(QStringLiteral("hrowID")).isNull()) {
                    const QByteArray rec = src->fieldValue(QStringLiteral("Rec")).toByteArray();
                    WorkBuffer.assign(rec.left(N));
                }
            }
            for (int i = 1; i <= Felder.getLen(); ++i) {
                TSqLiteFeld* f = Felder.get(i);
                if (f->Feldtyp == QLatin1String("AUTOKEY")) {
                    if (hrowIDPos > 0) f->Wert = wertText(src->fieldValue(QStringLiteral("hrowID")));
                } else if (f->Feldtyp != QLatin1String("BLOB")) {
                    const int di = src->fieldIndex(f->Name);
                    if (di >= 0) f->Wert = wertText(src->fieldValue(di));
                }
            }
        }
        if (FelderZuordnen) FelderZuordnen(WorkBuffer, Felder, true, this);
        WorkBufferGelesen = true;
    } catch (const SqlError& e) {
        fehler(e);
        WorkBufferGelesen = false;
    } catch (const std::exception& e) {
        fehlerAndere(e);
        WorkBufferGelesen = false;
    }
    return &WorkBuffer;
}

void TSqLiteDriver::LinkTable(IRowSource* DataSet)
{
    FDTableLink = DataSet;
    Slot& s0 = slots_[0];
    const qint64 alt = s0.aktid;
    const QVariant v = DataSet ? DataSet->fieldValue(QStringLiteral("hrowID")) : QVariant();
    s0.aktid = v.isNull() ? -1 : v.toLongLong();
    WorkBufferGelesen = s0.aktid == alt;
}

void TSqLiteDriver::FetchBlobs(bool janein)
{
    if (slots_[0].q) slots_[0].q->setFetchBlobs(janein);
}
