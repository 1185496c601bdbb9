// The SQLite driver: column list, creation, schema, rebuilds and the trace line.
#include "storage/SqliteDriver.h"
#include "storage/StorageHooks.h"

#include <QSet>
#include <atomic>
#include <sqlite3.h>

// ---------------------------------------------------------------------------------------------------------
// TSqliteFelder

namespace {
// Every change of a column list gets a number no other list has had, so that what a reader worked out for one
// list (a column's position) is never taken for another list that happens to lie at the same address. A list
// without columns keeps 0: nothing can be found in any of them.
std::atomic<quint64> naechsterStand{0};
} // namespace

void TSqliteFelder::add(const QString& Name, const QString& FeldTyp, const QString& Schluessel)
{
    holeNach();
    TSqLiteFeld f;
    f.Name = Name;
    f.Feldtyp = FeldTyp;
    f.Schluessel = Schluessel;
    if (FeldTyp == QLatin1String("BLOB") && Name != QLatin1String("Image") && Name != QLatin1String("Thumb")) {
        f.Wert = QStringLiteral(":Rec");
        BlobVorhanden = true;
    }
    for (const TSqLiteFeld& a : arr)
        if (a.Name == Name) m_nameDoppelt = true;
    arr.push_back(f);
    m_stand = ++naechsterStand;
    const int pos = int(arr.size());
    if (FeldTyp == QLatin1String("AUTOKEY")) FeldIndexAutoKey = pos;
    if (Name == QLatin1String("hrowID")) FeldIndexrowID = pos;
}

TSqLiteFeld* TSqliteFelder::get(int index)
{
    holeNach();
    return roh(index);
}
const TSqLiteFeld* TSqliteFelder::get(int index) const
{
    holeNach();
    return roh(index);
}

void TSqliteFelder::SetWert(int index, const QString& Wert)
{
    if (auto* f = get(index)) f->Wert = Wert;
}

QString TSqliteFelder::getWert(int index) const
{
    const auto* f = get(index);
    return f ? f->Wert : QString();
}

int TSqliteFelder::indexOf(const QString& Name) const
{
    const int n = getLen();
    // The field after the one found last: a mapping sets its columns mostly in their order.
    if (!m_nameDoppelt && m_naechster >= 1 && m_naechster <= n && arr[size_t(m_naechster - 1)].Name == Name)
        return m_naechster++;
    for (int i = 1; i <= n; ++i)
        if (arr[size_t(i - 1)].Name == Name) {
            m_naechster = i + 1;
            return i;
        }
    return 0;
}

void TSqliteFelder::SetWert(const QString& Name, const QString& Wert)
{
    SetWert(indexOf(Name), Wert);
}
QString TSqliteFelder::getWert(const QString& Name) const
{
    return getWert(indexOf(Name));
}

void TSqliteFelder::SetTyp(int index, const QString& Typ)
{
    if (auto* f = get(index)) {
        f->Feldtyp = Typ;
        m_stand = ++naechsterStand;
        if (Typ == QLatin1String("AUTOKEY")) FeldIndexAutoKey = index;
    }
}

void TSqliteFelder::SetInaktiv(const QString& AktNamen)
{
    holeNach();
    for (auto& f : arr) {
        if (AktNamen.isEmpty())
            f.inaktiv = false;
        else if (!AktNamen.contains(f.Name))
            f.inaktiv = true;
    }
}

QString TSqliteFelder::AlleFelder()
{
    if (sAlleFelder.isEmpty()) {
        QStringList l;
        for (int i = 1; i <= getLen(); ++i)
            if (inInsertListe(i)) l << arr[size_t(i - 1)].Name;
        sAlleFelder = l.join(QLatin1Char(','));
    }
    return sAlleFelder;
}

QString TSqliteFelder::AlleParams()
{
    if (sAlleParams.isEmpty()) {
        QStringList l;
        for (int i = 1; i <= getLen(); ++i)
            if (inInsertListe(i)) l << QLatin1Char(':') + arr[size_t(i - 1)].Name;
        sAlleParams = l.join(QLatin1Char(','));
    }
    return sAlleParams;
}

QString TSqliteFelder::AlleWerte() const
{
    holeNach();
    QStringList l;
    for (int i = 1; i <= getLen(); ++i)
        if (inInsertListe(i)) l << sqlLiteral(arr[size_t(i - 1)].Wert);
    return l.join(QLatin1Char(','));
}

// ---------------------------------------------------------------------------------------------------------
// TSqLiteDriver: creation

TSqLiteDriver::TSqLiteDriver(int SizeRec_, SqlConnectionPtr con, const QString& tabelle, const TSqliteFelder& F,
                             FelderZuordnenProc P, bool varrec_, void* zusatz)
    : SizeRec(SizeRec_), WorkBuffer(qMax(0, SizeRec_)), FelderZuordnen(std::move(P)), varrec(varrec_),
      FDConnection(std::move(con)), TabelleName(tabelle), ZusatzObject_(zusatz)
{
    SQLMonitorZeile(QStringLiteral("create"), TabelleName);
    cacheLimit = 50;
    InitQuery(0);
    Felder.add(QStringLiteral("hrowID"), QStringLiteral("INTEGER"),
               QStringLiteral("PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE"));
    TSqliteFelder& src = const_cast<TSqliteFelder&>(F);
    for (int i = 1; i <= src.getLen(); ++i) {
        const TSqLiteFeld* f = src.get(i);
        Felder.add(f->Name, f->Feldtyp, f->Schluessel);
    }
    hrowIDPos = Felder.FeldIndexrowID;
    Felder.setNachholen([this] { felderNachholen(); });
    Clear();
}

TSqLiteDriver::~TSqLiteDriver()
{
    try {
        SQLMonitorZeile(QStringLiteral("destroy"), TabelleName);
    } catch (...) {
    }
}

void TSqLiteDriver::InitQuery(int Nr)
{
    if (Nr < 0 || Nr >= kSlots || slots_[size_t(Nr)].q) return;
    slots_[size_t(Nr)].q = std::make_unique<QuerySlot>(FDConnection);
    // Before the rows change, the field list takes the values it still owes of one of them.
    slots_[size_t(Nr)].q->vorAenderung = [this] { Felder.holeNach(); };
}

void TSqLiteDriver::setAktFDQuery(int Nr)
{
    if (Nr >= 0 && Nr < kSlots && slots_[size_t(Nr)].q) aktFDQuery = Nr;
}

void TSqLiteDriver::setAutokey(const QString& Name)
{
    const int i = Felder.indexOf(Name);
    if (i > 0) Felder.SetTyp(i, QStringLiteral("AUTOKEY"));
}

QString TSqLiteDriver::getAutoKey() const
{
    for (int i = 1; i <= Felder.getLen(); ++i)
        if (Felder.get(i)->Feldtyp == QLatin1String("AUTOKEY")) return Felder.get(i)->Name;
    return QString();
}

void TSqLiteDriver::SQLMonitorZeile(const QString& op, const QString& details, bool flag)
{
    if (keinSQLMonitor) return;
    storage::sqlMonitor(QStringLiteral("  -  ") + op + QStringLiteral("  -  ") + details, flag);
}

TSpeicherErgebnis TSqLiteDriver::fehlerWert(const SqlError& e)
{
    ++m_fehlerZahl;
    return {TSpeicherErgebnis::ausSqlite(e.code), TabelleName + QLatin1Char(' ') + e.message};
}

TSpeicherErgebnis TSqLiteDriver::fehlerWertAndere(const std::exception& e)
{
    ++m_fehlerZahl;
    return {TSpeicherErgebnis::Code::Anderer,
            TabelleName + QStringLiteral(" hrowID std::exception ") + QString::fromLocal8Bit(e.what())};
}

void TSqLiteDriver::fehler(const SqlError& e)
{
    storage::fehlerAbgeben(fehlerWert(e));
}

void TSqLiteDriver::fehlerAndere(const std::exception& e)
{
    storage::fehlerAbgeben(fehlerWertAndere(e));
}

// ---------------------------------------------------------------------------------------------------------
// Keys and schema

namespace {

bool wortZeichen(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_';
}

// Replaces every occurrence of wort in text that stands between no letters, digits or underscores (ASCII) by
// durch, from left to right; each table object that opens a table does this for its keys, without a pattern.
void ersetzeGanzesWort(QString& text, const QString& wort, const QString& durch)
{
    const qsizetype n = wort.size();
    qsizetype p = text.indexOf(wort);
    if (n == 0 || p < 0) return;
    QString aus;
    qsizetype ab = 0;
    for (; p >= 0; p = text.indexOf(wort, p)) {
        const bool frei = (p == 0 || !wortZeichen(text[p - 1])) && (p + n == text.size() || !wortZeichen(text[p + n]));
        if (!frei) {
            ++p;
            continue;
        }
        aus += QStringView(text).sliced(ab, p - ab);
        aus += durch;
        p += n;
        ab = p;
    }
    if (ab == 0) return;
    aus += QStringView(text).sliced(ab);
    text = aus;
}

} // namespace

void TSqLiteDriver::InitKeys()
{
    for (QString& k : sortkeys) {
        const int p = int(k.indexOf(QLatin1String(" AUTOKEY")));
        if (p >= 0) {
            k = k.left(p);
            setAutokey(k);
        }
    }
    const QString A = getAutoKey();
    autokeyName = A;
    if (A.isEmpty()) return;
    // The autokey lives in hrowID. Only whole column names are replaced, so a longer name that merely
    // contains the autokey's name (lfdNummer for Nummer) stays as it is.
    for (QString& k : sortkeys)
        if (!k.contains(QLatin1String("altautore")) && !k.contains(QLatin1String("wagNummer")))
            ersetzeGanzesWort(k, A, QStringLiteral("hrowID"));
}

// The column list of CREATE TABLE: every column but the automatic key, with its constraint when asked.
QString TSqLiteDriver::spaltenKlauseln(bool mitIndex) const
{
    QString clauses;
    for (int i = 1; i <= Felder.getLen(); ++i) {
        const TSqLiteFeld* f = Felder.get(i);
        if (f->Feldtyp == QLatin1String("AUTOKEY")) continue;
        clauses += f->Name + QLatin1Char(' ') + f->Feldtyp;
        if (f->Schluessel != QLatin1String("KEY") && mitIndex) clauses += QLatin1Char(' ') + f->Schluessel;
        clauses += QLatin1Char(',');
    }
    if (clauses.endsWith(QLatin1Char(','))) clauses.chop(1);
    return clauses;
}

bool TSqLiteDriver::InitTable(bool MitIndex)
{
    QString S;
    try {
        FDConnection->exec(QStringLiteral("PRAGMA legacy_file_format=off;"));
        const QString clauses = spaltenKlauseln(MitIndex);
        S = QStringLiteral("CREATE TABLE IF NOT EXISTS ") + TabelleName + QStringLiteral(" (") + clauses +
            QLatin1Char(')');
        FDConnection->exec(S);
        if (MitIndex && !ErstelleIndexe()) return false;
    } catch (const SqlError& e) {
        fehler(e);
        return false;
    }
    SQLMonitorZeile(QStringLiteral("inittable"), TabelleName + QLatin1Char(' ') + S);
    return true;
}

bool TSqLiteDriver::ErstelleIndexe()
{
    // After the rebuild without indexes the table has lost its hrowID constraint: build it back with the
    // constraint, so that copied numbers stay unique and new rows get their numbers again.
    if (Felder.FeldIndexrowID == -1) return ResetIndexeFuerTabelle(QString(), QString(), QString());
    Felder.FeldIndexrowID = hrowIDPos;
    Felder.resetListen();
    // The indexes the table has already: asking for one of them again would find its name and do nothing, at
    // the cost of a statement and a lock each time a table object opens the table.
    QSet<QString> vorhanden;
    try {
        sqlite3_stmt* st = FDConnection->prepare(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1 COLLATE NOCASE"));
        const QByteArray t = TabelleName.toUtf8();
        sqlite3_bind_text(st, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW)
            vorhanden.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).toLower());
        sqlite3_reset(st);
    } catch (const SqlError&) {
        vorhanden.clear();
    }
    for (int i = 0; i < sortkeys.size(); ++i) {
        const QString& k = sortkeys[i];
        if (k.isEmpty() || k == autokeyName) continue;
        if (vorhanden.contains((TabelleName + QStringLiteral("_index") + QString::number(i)).toLower())) continue;
        try {
            FDConnection->exec(QStringLiteral("CREATE INDEX IF NOT EXISTS ") + TabelleName + QStringLiteral("_index") +
                               QString::number(i) + QStringLiteral(" ON ") + TabelleName + QStringLiteral(" (") + k +
                               QLatin1Char(')'));
        } catch (const SqlError& e) {
            fehler(e);
            return false;
        }
    }
    return true;
}

QString TSqLiteDriver::kopierListe(const QString& a1, const QString& a2, const QString& a3) const
{
    QStringList l;
    for (int i = 1; i <= Felder.getLen(); ++i) {
        const TSqLiteFeld* f = Felder.get(i);
        if (f->Feldtyp == QLatin1String("AUTOKEY") || f->Name == a1 || f->Name == a2 || f->Name == a3) continue;
        l << f->Name;
    }
    return l.join(QLatin1Char(','));
}

bool TSqLiteDriver::umbau(bool mitIndex, const QString& a1, const QString& a2, const QString& a3)
{
    const TSpeicherErgebnis e = umbauWert(mitIndex, a1, a2, a3);
    storage::fehlerAbgeben(e);
    return e.ok();
}

TSpeicherErgebnis TSqLiteDriver::umbauWert(bool mitIndex, const QString& a1, const QString& a2, const QString& a3)
{
    // The whole rebuild runs in one save point: on any error it is rolled back, so the rows never stay
    // behind in T_old and the table keeps its previous form.
    const QString T = TabelleName;
    const int altRowID = Felder.FeldIndexrowID;
    bool begonnen = false;
    try {
        FDConnection->exec(QStringLiteral("PRAGMA foreign_keys=off;"));
        FDConnection->begin();
        begonnen = true;
        FDConnection->exec(QStringLiteral("ALTER TABLE ") + T + QStringLiteral(" RENAME TO ") + T +
                           QStringLiteral("_old;"));
        // Build the new table; its indexes follow once the old table (and its index names) is gone.
        Felder.FeldIndexrowID = mitIndex ? hrowIDPos : -1;
        Felder.resetListen();
        const QString clauses = spaltenKlauseln(mitIndex);
        FDConnection->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + T + QStringLiteral(" (") + clauses +
                           QLatin1Char(')'));
        if (!a1.isEmpty() || !a2.isEmpty() || !a3.isEmpty()) {
            const QString L = kopierListe(a1, a2, a3);
            FDConnection->exec(QStringLiteral("INSERT INTO ") + T + QStringLiteral(" (") + L +
                               QStringLiteral(") SELECT ") + L + QStringLiteral(" FROM ") + T +
                               QStringLiteral("_old;"));
        } else {
            FDConnection->exec(QStringLiteral("INSERT INTO ") + T + QStringLiteral(" SELECT * FROM ") + T +
                               QStringLiteral("_old;"));
        }
        FDConnection->exec(QStringLiteral("DROP TABLE ") + T + QStringLiteral("_old;"));
        if (mitIndex) {
            for (int i = 0; i < sortkeys.size(); ++i) {
                const QString& k = sortkeys[i];
                if (k.isEmpty() || k == autokeyName) continue;
                FDConnection->exec(QStringLiteral("CREATE INDEX IF NOT EXISTS ") + T + QStringLiteral("_index") +
                                   QString::number(i) + QStringLiteral(" ON ") + T + QStringLiteral(" (") + k +
                                   QLatin1Char(')'));
            }
        }
        FDConnection->commit();
        begonnen = false;
        FDConnection->exec(QStringLiteral("PRAGMA foreign_keys=on;"));
    } catch (const SqlError& e) {
        if (begonnen) {
            try {
                FDConnection->rollback();
            } catch (const SqlError&) {
            }
        }
        Felder.FeldIndexrowID = altRowID;
        Felder.resetListen();
        try {
            FDConnection->exec(QStringLiteral("PRAGMA foreign_keys=on;"));
        } catch (const SqlError&) {
        }
        return fehlerWert(e);
    }
    for (auto& s : slots_) {
        s.altsqltext.clear();
        if (s.q) s.q->close();
    }
    return {};
}

bool TSqLiteDriver::LoescheIndexeVonTabelle(const QString& ausser1, const QString& ausser2, const QString& ausser3)
{
    return umbau(false, ausser1, ausser2, ausser3);
}

bool TSqLiteDriver::ResetIndexeFuerTabelle(const QString& ausser1, const QString& ausser2, const QString& ausser3)
{
    return umbau(true, ausser1, ausser2, ausser3);
}

TSpeicherErgebnis TSqLiteDriver::indexeLoeschen()
{
    return umbauWert(false, QString(), QString(), QString());
}

TSpeicherErgebnis TSqLiteDriver::indexeAufbauen()
{
    return umbauWert(true, QString(), QString(), QString());
}

void TSqLiteDriver::formVerworfen(bool mitIndex)
{
    Felder.FeldIndexrowID = mitIndex ? hrowIDPos : -1;
    Felder.resetListen();
    for (auto& s : slots_) {
        s.altsqltext.clear();
        if (s.q) s.q->close();
    }
    iusedrecs_i = -1;
    iusedrecs_s.clear();
}

bool TSqLiteDriver::FeldVorhanden(IRowSource* DataSet, const QString& s)
{
    if (!DataSet) return false;
    for (int i = 0; i < DataSet->fieldCount(); ++i)
        if (DataSet->fieldName(i) == s) return true;
    return false;
}
