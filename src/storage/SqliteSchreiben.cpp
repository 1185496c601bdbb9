// The SQLite driver: adding, changing, copying, deleting and transactions.
#include "storage/SqliteDriver.h"
#include "storage/StorageHooks.h"

namespace {
// True only when the whole text parses as a 64-bit integer; an empty text gives false.
bool istZahl(const QString& s)
{
    bool ok = false;
    s.toLongLong(&ok);
    return ok;
}
} // namespace

// Resets the current slot's position (aktid -1, aktqref 0), the read flag and the remembered
// record lists, and empties the work buffer. SQL texts and the transaction state are left alone.
void TSqLiteDriver::Clear()
{
    Slot& s = slot();
    s.aktid = -1;
    s.aktqref = 0;
    s.nachRef = false;
    WorkBufferGelesen = false;
    iusedrecs_i = -1;
    iusedrecs_s.clear();
    iusedrecs_d.clear();
    WorkBuffer.clear();
}

// Number of work-buffer bytes written as the record blob. A worklen of 1 or more is taken as
// given, and anything less means SizeRec. A variable record with worklen exactly 0 uses a numeric
// RecSize instead. The result is clamped to 0..SizeRec, so with SizeRec 512 a worklen of 600 gives
// 512.
int TSqLiteDriver::nBytes(int worklen) const
{
    int N = worklen >= 1 ? worklen : SizeRec;
    if (varrec && worklen == 0) {
        bool ok = false;
        const int rs = Felder.getWert(QStringLiteral("RecSize")).toInt(&ok);
        if (ok) N = rs;
    }
    return qBound(0, N, SizeRec);
}

// Prepares the field values before every write, in a fixed order. The optional callback first maps
// the work buffer into the fields. With textOhneNul, NUL characters are then removed from non-BLOB
// fields, whose names go to nulEntfernt. RecSize is capped, and the autokey's value is copied into
// the hrowID position.
void TSqLiteDriver::finalizePRec()
{
    if (FelderZuordnen) FelderZuordnen(WorkBuffer, Felder, false, this);
    if (textOhneNul) {
        nulEntfernt.clear();
        for (int i = 1; i <= Felder.getLen(); ++i) {
            TSqLiteFeld* f = Felder.get(i);
            if (f->Feldtyp == QLatin1String("BLOB") || !f->Wert.contains(QChar(0))) continue;
            f->Wert.remove(QChar(0));
            nulEntfernt << f->Name;
        }
    }
    // A variable-length record never claims more bytes than the buffer holds.
    if (varrec) {
        bool ok = false;
        const int rs = Felder.getWert(QStringLiteral("RecSize")).toInt(&ok);
        // Callers run this before nBytes, so the capped RecSize is the one nBytes reads.
        if (ok && rs > SizeRec) Felder.SetWert(QStringLiteral("RecSize"), QString::number(SizeRec));
    }
    // The hrowID position now mirrors the autokey; aendern reads its row id from there.
    if (Felder.FeldIndexAutoKey > 0) Felder.SetWert(hrowIDPos, Felder.getWert(Felder.FeldIndexAutoKey));
}

// Binds the field values by field name for statements using ":Name" placeholders. A BLOB field
// holding ":Rec" gets the first N bytes of the work buffer, and other BLOB fields get a null.
void TSqLiteDriver::bindeInsertParameter(QuerySlot& q, int N)
{
    paramstr.clear();
    // The values are listed only for the SQL monitor.
    const bool liste = monitorAn();
    for (int i = 1; i <= Felder.getLen(); ++i) {
        if (!Felder.inInsertListe(i)) continue;
        const TSqLiteFeld* f = Felder.get(i);
        if (f->Feldtyp == QLatin1String("BLOB")) {
            if (f->Wert == QLatin1String(":Rec"))
                q.setParam(f->Name, QByteArray(WorkBuffer.data(), N));
            else
                q.setParam(f->Name, QVariant()); // pictures are written by their own statements
        } else {
            q.setParam(f->Name, f->Wert);
            if (liste) paramstr += QLatin1Char(',') + f->Wert;
        }
    }
    // Without a hrowID field in the list, hrowID is bound from the autokey: its number when the
    // text is numeric, otherwise a null.
    if (Felder.FeldIndexrowID == -1 && Felder.FeldIndexAutoKey > 0) {
        const QString ak = Felder.getWert(Felder.FeldIndexAutoKey);
        q.setParam(QStringLiteral("hrowID"), istZahl(ak) ? QVariant(ak.toLongLong()) : QVariant());
    }
}

void TSqLiteDriver::insertWerte(int N)
{
    // The values of bindeInsertParameter, in the order of the insert's columns, for its nameless parameters:
    // no parameter is looked up by its name for each row, and the texts and the record are bound where the
    // field list and the work buffer hold them, without a copy each.
    paramstr.clear();
    const bool liste = monitorAn();
    const bool rowIdWert = Felder.FeldIndexrowID == -1 && Felder.FeldIndexAutoKey > 0;
    m_insertWerte.clear();
    size_t k = 0;
    for (int i = 1; i <= Felder.getLen(); ++i) {
        if (!Felder.inInsertListe(i)) continue;
        const TSqLiteFeld* f = Felder.get(i);
        // The numeric flag is taken by position k, which counts only fields in the insert list.
        // m_insertZahl must therefore follow the placeholder order, and it is consulted only while
        // m_insertZahlen is set.
        const bool zahl = m_insertZahlen && k < m_insertZahl.size() && m_insertZahl[k];
        ++k;
        if (f->Feldtyp == QLatin1String("BLOB")) {
            if (f->Wert == QLatin1String(":Rec"))
                m_insertWerte.push_back(SqlWert::alsBytes(WorkBuffer.data(), N));
            else
                m_insertWerte.emplace_back(); // pictures are written by their own statements
            continue;
        }
        if (liste) paramstr += QLatin1Char(',') + f->Wert;
        // The hrowID column takes the autokey's value as a number, or a null when that value is
        // not numeric.
        if (rowIdWert && f->Name == QLatin1String("hrowID")) {
            const QString ak = Felder.getWert(Felder.FeldIndexAutoKey);
            m_insertWerte.push_back(istZahl(ak) ? SqlWert::ganzzahl(ak.toLongLong()) : SqlWert());
        } else {
            m_insertWerte.push_back(SqlWert::alsText(f->Wert, zahl));
        }
    }
}

bool TSqLiteDriver::Add(int worklen, bool Fast)
{
    const TSpeicherErgebnis e = hinzufuegen(worklen, Fast);
    // A failure is reported through fehlerAbgeben; the caller gets only success or failure.
    storage::fehlerAbgeben(e);
    return e.ok();
}

// Writes the record as a new row by one of two paths. A fast write, or a table without a BLOB,
// uses a cached positional INSERT. Otherwise the row is appended through the slot's result set. On
// success aktid becomes the last inserted row id, except when the field list has no hrowID field
// (explizit).
TSpeicherErgebnis TSqLiteDriver::hinzufuegen(int worklen, bool Fast)
{
    Slot& s = slot();
    const QString T = TabelleName;
    TSpeicherErgebnis ergebnis;
    bool ok = false;
    int betroffen = 0;
    const bool explizit = Felder.FeldIndexrowID == -1;
    try {
        finalizePRec();
        const int N = nBytes(worklen);
        if (Fast || !Felder.BlobVorhanden) {
            // The statement text is made once for the table and its column list; its values are bound in the
            // order of the columns.
            const QString felder = Felder.AlleFelder();
            // The statement is rebuilt only when the table or field list changes; three listed
            // fields give "VALUES (?,?,?)". The all-ones schema mark forces the numeric-column
            // lookup to run again below.
            if (m_insertTabelle != T || m_insertFelder != felder) {
                QString platz;
                for (int i = 1; i <= Felder.getLen(); ++i)
                    if (Felder.inInsertListe(i)) platz += platz.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
                m_insertSql = QStringLiteral("INSERT INTO ") + T + QLatin1Char('(') + felder +
                              QStringLiteral(") VALUES (") + platz + QLatin1Char(')');
                m_insertTabelle = T;
                m_insertFelder = felder;
                m_insertSchema = ~quint64(0);
            }
            // Whole-number texts go over as numbers into the columns that keep them as numbers, while this
            // connection holds the write lock (no other one can change the table meanwhile).
            m_insertZahlen = FDConnection->haeltSchreibsperre();
            if (m_insertZahlen &&
                (m_insertSchema != SqlConnection::schemaStand() || m_insertFelderStand != Felder.stand())) {
                QStringList spalten;
                for (int i = 1; i <= Felder.getLen(); ++i)
                    if (Felder.inInsertListe(i)) spalten << Felder.get(i)->Name;
                m_insertZahl = FDConnection->zahlSpalten(T, spalten);
                m_insertSchema = SqlConnection::schemaStand();
                m_insertFelderStand = Felder.stand();
            }
            const QString& S = m_insertSql;
            s.q->setSql(S);
            s.altsqltext = S;
            insertWerte(N);
            betroffen = s.q->execSql(m_insertWerte);
            // execSql returns the number of affected rows, and the insert counts only when at
            // least one row was written.
            ok = betroffen > 0;
            if (ok && !explizit) s.aktid = FDConnection->lastInsertRowId();
        } else {
            s.altsqltext.clear();
            // Too few columns in the slot's result means it does not show this table; the empty
            // SELECT gives it the table's columns without a row to overwrite.
            if (s.q->fieldCount() < Felder.getLen() - 1) {
                s.q->setSql(QStringLiteral("SELECT * FROM ") + T + QStringLiteral(" WHERE 1=0 LIMIT 1;"));
                s.q->open();
            }
            s.q->append();
            // Each column's field in the slot's result, as the reading side finds them: worked out once per
            // layout of the result, not by name for each row.
            Felder.holeNach();
            if (s.spaltenLayout != s.q->layoutId() || s.spaltenFelderStand != Felder.stand()) spaltenZuordnen(s);
            for (int i = 1; i <= Felder.getLen(); ++i) {
                if (!Felder.inInsertListe(i)) continue;
                const TSqLiteFeld* f = Felder.roh(i);
                if (f->Feldtyp == QLatin1String("BLOB")) continue;
                s.q->setFieldText(s.spalten[size_t(i)], f->Wert);
            }
            // Only a numeric autokey is put into the id column; otherwise the column is left
            // unset.
            if (explizit && Felder.FeldIndexAutoKey > 0) {
                const QString ak = Felder.getWert(Felder.FeldIndexAutoKey);
                if (istZahl(ak)) s.q->setFieldValue(s.q->idColumn(), ak.toLongLong());
            }
            // The record bytes go into the record column on this path whether or not a BLOB field
            // holds ":Rec".
            s.q->setFieldValue(s.recSpalte, QByteArray(WorkBuffer.data(), N));
            s.q->post(T);
            ok = s.q->hasRow();
            if (ok && !explizit) s.aktid = FDConnection->lastInsertRowId();
        }
    } catch (const SqlError& e) {
        ergebnis = fehlerWert(e);
        ok = false;
    } catch (const std::exception& e) {
        ergebnis = fehlerWertAndere(e);
        ok = false;
    }
    // A write that failed without an exception still reports NichtGeschrieben, so a zero row count
    // is never taken as success.
    if (!ok && ergebnis.ok()) ergebnis.code = TSpeicherErgebnis::Code::NichtGeschrieben;
    WorkBufferGelesen = false;
    iusedrecs_i = -1;
    iusedrecs_s.clear();
    // The read state has already been reset; the monitor lines are only built when the monitor is
    // on.
    if (!monitorAn()) return ergebnis;
    if (Fast || !Felder.BlobVorhanden)
        SQLMonitorZeile(QStringLiteral("add fast (%1)").arg(aktFDQuery),
                        QString::number(betroffen) + QStringLiteral(": ") + T + QStringLiteral(" - ") + paramstr +
                            QStringLiteral(" #") + QString::number(s.aktid));
    else
        SQLMonitorZeile(QStringLiteral("add std (%1)").arg(aktFDQuery),
                        QString::number(s.q->rowCount()) + QStringLiteral(": ") + T);
    return ergebnis;
}

bool TSqLiteDriver::Change(int worklen, bool Fast)
{
    const TSpeicherErgebnis e = aendern(worklen, Fast);
    storage::fehlerAbgeben(e);
    return e.ok();
}

// Updates the row named by the hrowID position. aktid is used only when that position is empty,
// aktid is set and there is no autokey field. A fast change runs an UPDATE with ":Name"
// placeholders. Otherwise the slot is put on that row and edited. Zero affected rows without an
// error gives NichtGeschrieben.
TSpeicherErgebnis TSqLiteDriver::aendern(int worklen, bool Fast)
{
    const TSpeicherErgebnis nichts{TSpeicherErgebnis::Code::NichtGeschrieben, QString()};
    TSpeicherErgebnis fehlerErgebnis;
    QElapsedTimer t;
    t.start();
    Slot& s = slot();
    const QString T = TabelleName;
    int betroffen = 0;
    try {
        finalizePRec();
        const int N = nBytes(worklen);
        QString rowid = Felder.getWert(hrowIDPos);
        if (rowid.isEmpty() && s.aktid >= 0 && Felder.FeldIndexAutoKey == 0) rowid = QString::number(s.aktid);
        if (Fast) {
            QStringList sets;
            for (int i = 1; i <= Felder.getLen(); ++i) {
                const TSqLiteFeld* f = Felder.get(i);
                if (f->Feldtyp == QLatin1String("AUTOKEY") || f->Name == QLatin1String("hrowID")) continue;
                if (f->Feldtyp == QLatin1String("BLOB")) {
                    if (f->Wert == QLatin1String(":Rec")) sets << f->Name + QLatin1Char('=') + f->Wert;
                } else {
                    sets << f->Name + QStringLiteral("=:") + f->Name;
                }
            }
            const QString S = QStringLiteral("UPDATE ") + T + QStringLiteral(" SET ") + sets.join(QLatin1Char(',')) +
                              QStringLiteral(" WHERE hrowID=:hrowID");
            // The statement is prepared again only when its text changed or the query has lost its
            // parameters.
            if (s.altsqltext != S || !s.q->hasParams()) s.q->setSql(S);
            s.altsqltext = S;
            bindeInsertParameter(*s.q, N);
            // Bound after bindeInsertParameter, so this row id replaces any hrowID value bound
            // there from the autokey.
            s.q->setParam(QStringLiteral("hrowID"), rowid);
            betroffen = s.q->execSql();
        } else {
            if (Felder.BlobVorhanden && s.q->fieldCount() < Felder.getLen() - 1) {
                // This early return, like the one below, leaves before the monitor line and before
                // WorkBufferGelesen is reset.
                if (rowid.isEmpty()) return nichts;
            }
            // The edited row must be the record's own row: fetch it when the slot stands elsewhere.
            if (!s.q->hasRow() || s.q->fieldCount() < Felder.getLen() - 1 ||
                wertText(s.q->fieldValue(QStringLiteral("hrowID"))) != rowid) {
                if (rowid.isEmpty()) return nichts;
                // The row id is put into the statement as text; it holds at most one row because
                // of LIMIT 1.
                s.q->setSql(QStringLiteral("SELECT * FROM ") + T + QStringLiteral(" WHERE hrowID=") + rowid +
                            QStringLiteral(" LIMIT 1;"));
                s.q->open();
            }
            s.altsqltext.clear();
            s.q->edit();
            for (int i = 1; i <= Felder.getLen(); ++i) {
                const TSqLiteFeld* f = Felder.get(i);
                if (f->Feldtyp == QLatin1String("AUTOKEY")) {
                    // An AUTOKEY field with a numeric value moves the row's hrowID to that number;
                    // a non-numeric value leaves the row id unchanged.
                    if (istZahl(f->Wert)) s.q->setFieldValue(QStringLiteral("hrowID"), f->Wert.toLongLong());
                    continue;
                }
                if (f->Name == QLatin1String("hrowID") || f->Feldtyp == QLatin1String("BLOB")) continue;
                s.q->setFieldText(s.q->fieldIndex(f->Name), f->Wert);
            }
            // The record bytes are written only for tables with a BLOB field.
            if (Felder.BlobVorhanden) s.q->setFieldValue(QStringLiteral("Rec"), QByteArray(WorkBuffer.data(), N));
            s.q->post(T);
            betroffen = s.q->rowsAffected();
        }
    } catch (const SqlError& e) {
        fehlerErgebnis = fehlerWert(e);
        betroffen = 0;
    } catch (const std::exception& e) {
        fehlerErgebnis = fehlerWertAndere(e);
        betroffen = 0;
    }
    WorkBufferGelesen = false;
    SQLMonitorZeile(Fast ? QStringLiteral("change fast (%1)").arg(aktFDQuery)
                         : QStringLiteral("change std (%1)").arg(aktFDQuery),
                    QString::number(betroffen) + QLatin1Char('/') + msSeit(t) + QStringLiteral(": ") + T +
                        (Fast ? QStringLiteral(" - ") + paramstr : QString()));
    if (!fehlerErgebnis.ok()) return fehlerErgebnis;
    return betroffen > 0 ? TSpeicherErgebnis{} : nichts;
}

// Updates every row matching a key value. The WHERE part comes from the key with "=" and
// placeholders; key "A,B" with where "x||y" gives " WHERE (A = :A) AND (B = :B)". Without setsql
// every field except the autokey and hrowID is set as a quoted literal, and ":Rec" takes the
// record bytes. Only SqlError is caught here, and success means at least one affected row.
bool TSqLiteDriver::ChangeSQL(int index, const QString& where, const QString& setsql)
{
    Slot& s = slot();
    const QString T = TabelleName;
    int betroffen = 0;
    QString S;
    try {
        finalizePRec();
        const QString W = AufbauWhere(index, where, true, QStringLiteral("="), true);
        QString sets = setsql;
        if (sets.isEmpty()) {
            QStringList l;
            for (int i = 1; i <= Felder.getLen(); ++i) {
                const TSqLiteFeld* f = Felder.get(i);
                if (f->Feldtyp == QLatin1String("AUTOKEY") || f->Name == QLatin1String("hrowID")) continue;
                if (f->Feldtyp == QLatin1String("BLOB")) {
                    if (f->Wert == QLatin1String(":Rec")) l << f->Name + QLatin1Char('=') + f->Wert;
                } else {
                    l << f->Name + QLatin1Char('=') + sqlLiteral(f->Wert);
                }
            }
            sets = l.join(QLatin1Char(','));
        }
        S = QStringLiteral("UPDATE ") + T + QStringLiteral(" SET ") + sets + W;
        if (S != s.altsqltext) {
            s.q->setSql(S);
            s.altsqltext = S;
        }
        if (Felder.BlobVorhanden) s.q->setParam(QStringLiteral("Rec"), QByteArray(WorkBuffer.data(), nBytes(0)));
        // Binds the key values the WHERE build left in arrwhere, after the statement text has been
        // set.
        SetzeParameter();
        betroffen = s.q->execSql();
    } catch (const SqlError& e) {
        fehler(e);
        betroffen = 0;
    }
    WorkBufferGelesen = false;
    SQLMonitorZeile(QStringLiteral("changesql (%1)").arg(aktFDQuery),
                    QString::number(s.aktqref) + QStringLiteral(": ") + S);
    return betroffen > 0;
}

// Appends one row to this table from the current row of T2's first slot, matching columns by
// position according to Wer. Zusatz values are set by column name and win over the copy;
// "A:1;T:12:30" sets A to 1 and T to 12:30, since only the first colon splits. Pieces without a
// colon are ignored.
bool TSqLiteDriver::Copy(TSqLiteDriver* T2, const QString& Wer, const QString& Zusatz)
{
    Slot& s = slot();
    const QString T = TabelleName;
    bool ok = false;
    try {
        s.altsqltext.clear();
        if (s.q->fieldCount() < Felder.getLen() - 1) {
            s.q->setSql(QStringLiteral("SELECT * FROM ") + T + QStringLiteral(" WHERE 1=0 LIMIT 1;"));
            s.q->open();
        }
        QuerySlot& q2 = *T2->slots_[0].q;
        if (q2.fieldCount() < T2->Felder.getLen() - 1) {
            q2.setSql(QStringLiteral("SELECT * FROM ") + T2->TabelleName + QStringLiteral(" WHERE 1=0 LIMIT 1;"));
            q2.open();
        }
        // Fixed values: "name:value" pieces separated by ";".
        QMap<QString, QString> fest;
        const QStringList teile = Zusatz.split(QLatin1Char(';'));
        for (const QString& t : teile) {
            if (t.isEmpty()) continue;
            const int p = int(t.indexOf(QLatin1Char(':')));
            if (p < 0) continue;
            fest.insert(t.left(p), t.mid(p + 1));
        }
        s.q->append();
        const int n = s.q->fieldCount();
        // Maps a target column to its source column. For QSO and LOG2DIP, columns 0..41 map to
        // themselves, 42 takes the source's hRowID and later ones take i-1. LOG2DIPEBG uses i-4
        // for 28..30, i-3 for 31..44, hRowID for 45 and i-4 after that. DIP2DIPEBG leaves 28..30
        // unset and takes i-3 for the rest.
        auto quelle = [&](int i) -> int {
            if (Wer == QLatin1String("QSO") || Wer == QLatin1String("LOG2DIP")) {
                if (i < 42) return i;
                if (i == 42) return q2.fieldIndex(QStringLiteral("hRowID"));
                return i - 1;
            }
            if (Wer == QLatin1String("LOG2DIPEBG")) {
                if (i < 28) return i;
                if (i <= 30) return i - 4;
                if (i <= 44) return i - 3;
                if (i == 45) return q2.fieldIndex(QStringLiteral("hRowID"));
                return i - 4;
            }
            if (Wer == QLatin1String("DIP2DIPEBG")) {
                if (i < 28) return i;
                if (i <= 30) return -1;
                return i - 3;
            }
            if (Wer == QLatin1String("DIPEBG2DIP")) return -2; // handled below
            return i;
        };
        for (int i = 0; i < n; ++i) {
            const QString name = s.q->fieldName(i);
            if (fest.contains(name)) {
                s.q->setFieldValue(i, fest.value(name));
                continue;
            }
            // For DIPEBG2DIP, i runs over this table's columns but reads source column i. Columns
            // below 28 copy directly, and a source column above 30 goes to target column i-3
            // unless that column has a fixed value.
            if (Wer == QLatin1String("DIPEBG2DIP")) {
                if (i < 28)
                    s.q->setFieldValue(i, q2.fieldValue(i));
                else if (i > 30 && i - 3 >= 0 && !fest.contains(s.q->fieldName(i - 3)))
                    s.q->setFieldValue(i - 3, q2.fieldValue(i));
                continue;
            }
            const int qi = quelle(i);
            // Source indices outside T2's row are skipped, leaving those columns unset.
            if (qi >= 0 && qi < q2.fieldCount()) s.q->setFieldValue(i, q2.fieldValue(qi));
        }
        s.q->post(T);
        ok = s.q->hasRow();
        // The new row's id is read back from the posted row only when the table has an hrowID
        // position.
        if (ok && hrowIDPos > 0) s.aktid = s.q->fieldValue(QStringLiteral("hrowID")).toLongLong();
    } catch (const SqlError& e) {
        fehler(e);
        ok = false;
    } catch (const std::exception& e) {
        fehlerAndere(e);
        ok = false;
    }
    WorkBufferGelesen = false;
    iusedrecs_i = -1;
    iusedrecs_s.clear();
    SQLMonitorZeile(QStringLiteral("copy (%1)").arg(aktFDQuery),
                    QString::number(s.q->rowCount()) + QStringLiteral(": ") + T);
    return ok;
}

bool TSqLiteDriver::Loesche(bool naechste, int index)
{
    const TSpeicherErgebnis e = loeschen(naechste, index);
    storage::fehlerAbgeben(e);
    return e.ok();
}

// Deletes the row aktid, which is built into the text before Clear resets it. With naechste and a
// key index, the page fetched next starts from aktqref, just reset to 0. The slot then stands on
// that page's first row, and success depends on finding a page rather than on the delete count.
TSpeicherErgebnis TSqLiteDriver::loeschen(bool naechste, int index)
{
    TSpeicherErgebnis fehlerErgebnis;
    Slot& s = slot();
    const QString T = TabelleName;
    QString S;
    int betroffen = 0;
    bool ok = false;
    try {
        if (naechste)
            S = QStringLiteral("DELETE FROM ") + T + QStringLiteral(" WHERE hrowID='") + QString::number(s.aktid) +
                QLatin1Char('\'');
        else {
            S = QStringLiteral("DELETE FROM ") + T + QStringLiteral(" WHERE hrowID=:hrowID");
            s.q->setParam(QStringLiteral("hrowID"), QString::number(s.aktid));
        }
        s.altsqltext.clear();
        s.q->setSql(S);
        betroffen = s.q->execSql();
        ok = betroffen > 0;
        Clear();
        if (naechste && index > 0) {
            QString P;
            if (seiteHolen(index, s.aktqref, cacheLimit, false, P)) {
                s.q->first();
                s.aktqref += s.q->rowCount();
                s.pageStart = 0;
                s.desc = false;
                s.aktid = s.q->fieldValue(QStringLiteral("hrowID")).toLongLong();
                WorkBufferGelesen = false;
                iusedrecs_i = -1;
                iusedrecs_s.clear();
                ok = true;
            } else {
                Clear();
                ok = false;
            }
        }
    } catch (const SqlError& e) {
        fehlerErgebnis = fehlerWert(e);
        ok = false;
    }
    SQLMonitorZeile(QStringLiteral("loesche (%1)").arg(aktFDQuery),
                    QString::number(betroffen) + QStringLiteral(": ") + S);
    if (!fehlerErgebnis.ok()) return fehlerErgebnis;
    return ok ? TSpeicherErgebnis{} : TSpeicherErgebnis{TSpeicherErgebnis::Code::NichtGeschrieben, QString()};
}

// The condition text is put into the statement as given. Clear runs even after an error, and
// success needs at least one deleted row.
bool TSqLiteDriver::LoescheSQL(const QString& where)
{
    Slot& s = slot();
    const QString S =
        QStringLiteral("DELETE FROM ") + TabelleName + QStringLiteral(" WHERE ") + where + QLatin1Char(';');
    int betroffen = 0;
    try {
        s.altsqltext.clear();
        s.q->setSql(S);
        betroffen = s.q->execSql();
    } catch (const SqlError& e) {
        fehler(e);
        betroffen = 0;
    }
    Clear();
    SQLMonitorZeile(QStringLiteral("loeschesql (%1)").arg(aktFDQuery),
                    QString::number(betroffen) + QStringLiteral(": ") + S);
    return betroffen > 0;
}

// Empties the table, resets its counter in SQLITE_SEQUENCE so new rows number from the start
// again, and drops the table when loeschen is set. On error it returns without Clear and without a
// monitor line.
void TSqLiteDriver::Leeretabelle(bool loeschen)
{
    Slot& s = slot();
    const QString T = TabelleName;
    try {
        s.q->setSql(QStringLiteral("DELETE FROM ") + T + QLatin1Char(';'));
        s.q->execSql();
        s.q->setSql(QStringLiteral("UPDATE SQLITE_SEQUENCE SET SEQ=0 WHERE (NAME='") + T + QStringLiteral("');"));
        s.q->execSql();
        if (loeschen) FDConnection->exec(QStringLiteral("DROP TABLE ") + T + QLatin1Char(';'));
    } catch (const SqlError& e) {
        fehler(e);
        return;
    }
    Clear();
    SQLMonitorZeile(QStringLiteral("leeretabelle (%1)").arg(aktFDQuery), T);
}

// Runs any statement text with a ";" added and returns the affected rows, or 0 after an error; the
// slot's position is always cleared afterwards.
int TSqLiteDriver::DoExecuteSQL(const QString& sqlzusatz)
{
    Slot& s = slot();
    const QString S = sqlzusatz + QLatin1Char(';');
    int betroffen = 0;
    try {
        // Every call runs its statement; only the prepared form is reused when the text repeats.
        if (S != s.altsqltext) s.q->setSql(S);
        s.altsqltext = S;
        betroffen = s.q->execSql();
    } catch (const SqlError& e) {
        fehler(e);
        betroffen = 0;
    }
    Clear();
    SQLMonitorZeile(QStringLiteral("doexecutesql (%1)").arg(aktFDQuery),
                    QString::number(s.aktqref) + QStringLiteral(": ") + S);
    return betroffen;
}

// Begins a transaction unless the driver already marks one. The mark is set only after begin
// succeeds, and the argument is unused.
void TSqLiteDriver::StartCache(bool)
{
    SQLMonitorZeile(QStringLiteral("startcache in"), TabelleName);
    if (inTransaction) {
        SQLMonitorZeile(QStringLiteral("startcache out (inTrans)"), TabelleName);
        return;
    }
    try {
        FDConnection->begin();
        inTransaction = true;
    } catch (const SqlError& e) {
        fehler(e);
    }
    SQLMonitorZeile(QStringLiteral("startcache out"), TabelleName);
}

// Like StartCache, but a failed begin is returned as a result instead of being reported, and
// nothing goes to the monitor.
TSpeicherErgebnis TSqLiteDriver::beginneCache()
{
    if (inTransaction) return {};
    try {
        FDConnection->begin();
        inTransaction = true;
    } catch (const SqlError& e) {
        return fehlerWert(e);
    }
    return {};
}

TSpeicherErgebnis TSqLiteDriver::beendeCache()
{
    if (!inTransaction) return {};
    // The mark is cleared before the commit, so a failed commit still leaves the driver outside a
    // transaction, with the remembered record lists dropped.
    inTransaction = false;
    try {
        FDConnection->commit();
    } catch (const SqlError& e) {
        iusedrecs_i = -1;
        iusedrecs_s.clear();
        return fehlerWert(e);
    }
    return {};
}

// A rollback error is reported, yet the mark is cleared anyway. The remembered record lists are
// dropped even when no transaction was open.
void TSqLiteDriver::VerwerfeCache()
{
    SQLMonitorZeile(QStringLiteral("rollback in"), TabelleName);
    if (inTransaction) {
        try {
            FDConnection->rollback();
        } catch (const SqlError& e) {
            storage::fehlerAbgeben({TSpeicherErgebnis::ausSqlite(e.code), e.message});
        }
        inTransaction = false;
    }
    iusedrecs_i = -1;
    iusedrecs_s.clear();
    SQLMonitorZeile(QStringLiteral("rollback out"), TabelleName);
}

// Commits the driver's transaction; a commit error is reported, and the mark is cleared either
// way.
void TSqLiteDriver::EndCache()
{
    SQLMonitorZeile(QStringLiteral("endcache in"), TabelleName);
    if (!inTransaction) {
        SQLMonitorZeile(QStringLiteral("endcache out (notTrans)"), TabelleName);
        return;
    }
    try {
        FDConnection->commit();
    } catch (const SqlError& e) {
        storage::fehlerAbgeben({TSpeicherErgebnis::ausSqlite(e.code), e.message});
    }
    inTransaction = false;
    SQLMonitorZeile(QStringLiteral("endcache out"), TabelleName);
}

// Besides rolling back, closes every slot's query and forgets its SQL text, so no slot keeps rows
// or prepared texts from the discarded work; the current slot's position is then cleared.
void TSqLiteDriver::RollbackCache()
{
    if (!inTransaction) return;
    try {
        FDConnection->rollback();
    } catch (const SqlError& e) {
        storage::fehlerAbgeben({TSpeicherErgebnis::ausSqlite(e.code), e.message});
    }
    inTransaction = false;
    for (auto& s : slots_) {
        s.altsqltext.clear();
        if (s.q) s.q->close();
    }
    Clear();
}

bool TSqLiteDriver::isCached() const
{
    // Reads the connection's own transaction state, not the driver's inTransaction mark.
    return FDConnection && FDConnection->inTransaction();
}

// Commits every open nesting level, then closes and reopens the same file and closes all slot
// queries. After an error the transaction mark keeps its previous value.
void TSqLiteDriver::ResetDatenbank()
{
    if (!FDConnection || !FDConnection->isOpen()) return;
    try {
        while (FDConnection->depth() > 0)
            FDConnection->commit();
        const QString f = FDConnection->fileName();
        FDConnection->close();
        FDConnection->open(f);
        for (auto& s : slots_) {
            s.altsqltext.clear();
            if (s.q) s.q->close();
        }
        inTransaction = false;
    } catch (const SqlError& e) {
        fehler(e);
    }
}
