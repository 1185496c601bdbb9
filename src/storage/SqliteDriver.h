#pragma once
// The SQLite driver: one open table on the shared connection of its data group, with ten query slots,
// key navigation in 50-row pages, writes, transactions and the SQL texts of key conditions and orders.
#include "core/ByteRecord.h"
#include "storage/SpeicherErgebnis.h"
#include "storage/Sqlite.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

// Milliseconds since t started, for the driver's log lines.
inline QString msSeit(const QElapsedTimer& t)
{
    return QString::number(t.elapsed());
}

class TSqLiteDriver;

// One column of a table.
struct TSqLiteFeld
{
    QString Name;
    QString Feldtyp;    // SQL type text, or "AUTOKEY"
    QString Schluessel; // "KEY", the hrowID constraint, or empty
    QString Wert;       // current value as text
    bool inaktiv = false;
};

// The ordered column list of a table (positions 1 to count).
class TSqliteFelder
{
public:
    TSqliteFelder() { arr.reserve(100); }
    // A copy holds the values as they are (fetched first when they are still owed), never the owing; a list
    // assigned to keeps the way its owner fills in owed values.
    TSqliteFelder(const TSqliteFelder& o) { kopiere(o); }
    TSqliteFelder& operator=(const TSqliteFelder& o)
    {
        if (this != &o) kopiere(o);
        return *this;
    }
    void add(const QString& Name, const QString& FeldTyp, const QString& Schluessel);
    TSqLiteFeld* get(int index);
    const TSqLiteFeld* get(int index) const;
    // The count as the stored byte: at most 255 columns are addressed.
    int getLen() const { return qMin(int(arr.size()), 255); }
    void SetWert(int index, const QString& Wert);
    QString getWert(int index) const;
    void SetWert(const QString& Name, const QString& Wert);
    QString getWert(const QString& Name) const;
    void SetTyp(int index, const QString& Typ);
    void SetInaktiv(const QString& AktNamen);
    // Insert lists: every column but the autokey and hrowID (hrowID included in the explicit row-id mode).
    QString AlleFelder();
    QString AlleParams();
    QString AlleWerte() const;
    // Forgets the insert lists, so that they are built again (when the row-id mode changes).
    void resetListen()
    {
        sAlleFelder.clear();
        sAlleParams.clear();
    }
    int indexOf(const QString& Name) const; // 1-based, 0 when absent
    // True when position i takes part in the insert lists.
    bool inInsertListe(int i) const { return i != FeldIndexAutoKey && i != FeldIndexrowID; }
    // Changes whenever a column is added or changes its type, so that readers can keep what they worked out
    // from the list as long as this stays the same.
    quint64 stand() const { return m_stand; }

    bool BlobVorhanden = false;
    int FeldIndexAutoKey = 0;
    int FeldIndexrowID = 0;

    // The values of the row read last are owed: nachholen fills them in before anything of the list is used
    // (read, written or changed). The driver reads a row without copying every column into its field; a walk
    // that asks only for the record then copies none.
    void setNachholen(std::function<void()> nachholen) { m_nachholen = std::move(nachholen); }
    void schulde() { m_schuldet = true; }
    bool schuldet() const { return m_schuldet; }
    void holeNach() const
    {
        if (!m_schuldet) return;
        m_schuldet = false;
        if (m_nachholen) m_nachholen();
    }
    // The field without fetching owed values first: for the driver that fills them in.
    TSqLiteFeld* roh(int index) { return index >= 1 && index <= getLen() ? &arr[size_t(index - 1)] : nullptr; }
    const TSqLiteFeld* roh(int index) const
    {
        return index >= 1 && index <= getLen() ? &arr[size_t(index - 1)] : nullptr;
    }

private:
    void kopiere(const TSqliteFelder& o)
    {
        o.holeNach();
        arr.reserve(100);
        arr = o.arr;
        sAlleFelder = o.sAlleFelder;
        sAlleParams = o.sAlleParams;
        m_stand = o.m_stand;
        m_nameDoppelt = o.m_nameDoppelt;
        BlobVorhanden = o.BlobVorhanden;
        FeldIndexAutoKey = o.FeldIndexAutoKey;
        FeldIndexrowID = o.FeldIndexrowID;
        m_schuldet = false;
    }
    mutable bool m_schuldet = false;
    std::function<void()> m_nachholen;
    std::vector<TSqLiteFeld> arr;
    QString sAlleFelder, sAlleParams;
    quint64 m_stand = 0;
    // Where indexOf looks first: after the field it found last (the columns are mostly set in their order);
    // only while no name stands twice (then the first of them is the one found).
    mutable int m_naechster = 1;
    bool m_nameDoppelt = false;
};

// The record-to-column mapping callback of a table: InBuffer false copies record fields into the column
// values, InBuffer true copies column values back into the record.
using FelderZuordnenProc =
    std::function<void(ByteRecord& WorkBuffer, TSqliteFelder& Felder, bool InBuffer, TSqLiteDriver* drv)>;

// One kept condition of a key value.
struct TSqliteBedingung
{
    QString Spalte, Operator, Ausdruck, Wert;
};

// The last key condition built in a slot.
struct TSqliteWhere
{
    int aindex = -1;
    QString awas;
    bool aMitWhere = false;
    QString agg;
    bool aParam = false;
    QString aresult;
    bool gueltig = false;
};

class TSqLiteDriver
{
public:
    static constexpr int kSlots = 10;

    TSqLiteDriver(int SizeRec, SqlConnectionPtr FDConnection, const QString& TabelleName, const TSqliteFelder& F,
                  FelderZuordnenProc P, bool varrec, void* Zusatzobject);
    virtual ~TSqLiteDriver();

    // Schema, keys and slots
    void InitQuery(int Nr);
    void setAktFDQuery(int Nr);
    int getAktFDQuery() const { return aktFDQuery; }
    void setAutokey(const QString& Name);
    QString getAutoKey() const;
    void addSortKey(const QString& expr) { sortkeys << expr; }
    QString sortKey(int k) const { return k >= 1 && k <= sortkeys.size() ? sortkeys[k - 1] : QString(); }
    int anzKeys() const { return int(sortkeys.size()); }
    void InitKeys();
    bool InitTable(bool MitIndex);
    bool ErstelleIndexe();
    bool LoescheIndexeVonTabelle(const QString& ausser1, const QString& ausser2, const QString& ausser3);
    bool ResetIndexeFuerTabelle(const QString& ausser1, const QString& ausser2, const QString& ausser3);
    // The two rebuilds for a copy that keeps old automatic numbers (without indexes and the hrowID constraint, and
    // back with them), nested in the caller's transaction; they tell nobody of an error: it comes back as the
    // value. When the caller then rolls its transaction back, the table has its form from before again, and
    // formVerworfen(mitIndex) puts the driver back to that form.
    TSpeicherErgebnis indexeLoeschen();
    TSpeicherErgebnis indexeAufbauen();
    void formVerworfen(bool mitIndex);
    bool FeldVorhanden(IRowSource* DataSet, const QString& s);
    QString GetAlleFelder() { return Felder.AlleFelder(); }
    void FelderSetInaktiv(const QString& aktNamen) { Felder.SetInaktiv(aktNamen); }
    void SQLMonitorZeile(const QString& op, const QString& details, bool flag = false);

    // Reading
    bool Erste(int index, bool NurErste, bool MitCacheLimit, const QString& SQLZusatz, const QString& nurspalten);
    bool Letzte(int index, bool nurLetzte, bool MitCacheLimit);
    bool Naechste(int index);
    bool Vorige(int index);
    bool Finde(int index, const QString& was, bool NurErste, bool alle, const QString& SQLZusatz);
    bool Search(int index, const QString& was, bool NurErste, bool alle, const QString& SQLZusatz);
    bool SearchKey(int index, const QString& was, const QString& gg);
    bool getrecbyrefnr(qint64 i);
    bool FindKeyAndRef(int Keynr, qint64& Ref, QString& KS, int NFSD);
    bool NextKey(int Keynr, qint64& Ref, QString& KS);
    bool PrevKey(int Keynr, qint64& Ref, QString& KS);
    bool DoSQL(const QString& sqlzusatz);
    bool NaechsteSQL();
    qint64 GetWorkRefNr() const { return slot().aktid; }
    int RecordCount();
    int zaehle(const QString& sqlzusatz, const QString& distinct);
    int UsedKeys(int keynr);
    ByteRecord* getPRec(bool erzwingen);
    // The value of field i (1-based) of the row read last, as the field list gives it, without filling in the
    // other values the list still owes (a record mapper that needs two columns of each row).
    QString feldWert(int i);
    void LinkTable(IRowSource* DataSet);
    void UnLinkTable() { FDTableLink = nullptr; }
    void setCacheLimit(int Limit, int Limitab)
    {
        cacheLimit = Limit;
        cacheLimitab = Limitab;
    }
    void FetchBlobs(bool janein);

    // Writing
    void finalizePRec();
    virtual bool Add(int worklen, bool Fast);
    // Add that tells nobody of an error: the error comes back as the value.
    TSpeicherErgebnis hinzufuegen(int worklen, bool Fast);
    bool Change(int worklen, bool Fast);
    // Change that tells nobody of an error: the error comes back as the value (NichtGeschrieben when no row
    // was changed).
    TSpeicherErgebnis aendern(int worklen, bool Fast);
    bool ChangeSQL(int index, const QString& where, const QString& setsql);
    bool Copy(TSqLiteDriver* T2, const QString& Wer, const QString& Zusatz);
    void Clear();
    bool Loesche(bool naechste, int index);
    // Loesche that tells nobody of an error: the error comes back as the value (NichtGeschrieben when no row
    // was deleted).
    TSpeicherErgebnis loeschen(bool naechste, int index);
    bool LoescheSQL(const QString& where);
    void Leeretabelle(bool loeschen);
    int DoExecuteSQL(const QString& sqlzusatz);
    void StartCache(bool schluesselsicher);
    // Ends the transaction of StartCache without keeping its writes.
    void VerwerfeCache();
    void EndCache();
    // StartCache and EndCache that tell nobody of an error: it comes back as the value. A commit that fails
    // leaves nothing of the transaction's writes.
    TSpeicherErgebnis beginneCache();
    TSpeicherErgebnis beendeCache();
    // Ends this driver's transaction level without keeping its writes (the innermost level of the connection).
    void RollbackCache();
    bool isCached() const;
    void ResetDatenbank();

    // Key conditions, order and key values
    QString AufbauWhere(int index, const QString& was, bool MitWhere, const QString& gg, bool Param);
    QString AufbauWhere(int index, const QString& LowKey, const QString& HighKey, bool MitWhere);
    void SetzeParameter();
    QString AufbauOrder(int index, const QString& gg, bool MitOrderBy, bool OrderIndexed) const;
    QString AufbauGroupBy(int index) const;
    QString BuildKeyWithNumber(int keynr);
    QString BuildKeyWithNumberExtern(int keynr, IRowSource* DataSet);
    bool KeyIstNr(int Keynr) const;

    // Access for tests and the table layer
    QuerySlot& query(int nr = -1) { return *slots_[size_t(nr < 0 ? aktFDQuery : nr)].q; }
    bool hatQuery(int nr) const { return nr >= 0 && nr < kSlots && slots_[size_t(nr)].q != nullptr; }
    int getAktqref(int nr = -1) const { return slots_[size_t(nr < 0 ? aktFDQuery : nr)].aktqref; }
    QString getAltSqlText(int nr = -1) const { return slots_[size_t(nr < 0 ? aktFDQuery : nr)].altsqltext; }
    const std::vector<TSqliteBedingung>& bedingungen(int nr = -1) const
    {
        return slots_[size_t(nr < 0 ? aktFDQuery : nr)].arrwhere;
    }
    ByteRecord& workBuffer() { return WorkBuffer; }
    TSqliteFelder& felder() { return Felder; }
    // The value of the automatic number in the field list (as the last write gave it); empty without one.
    QString autoKeyWert() const
    {
        return Felder.FeldIndexAutoKey > 0 ? Felder.getWert(Felder.FeldIndexAutoKey) : QString();
    }
    const QString& tabelleName() const { return TabelleName; }
    SqlConnectionPtr connection() const { return FDConnection; }
    int getSizeRec() const { return SizeRec; }
    bool inTransaktion() const { return inTransaction; }
    // How many database errors this driver has shown; a caller compares it before and after a call to tell
    // a read that failed from one that found nothing.
    int fehlerZahl() const { return m_fehlerZahl; }

    // State the other layers set directly
    QString aktwhere;
    int cacheLimit = 50;
    int cacheLimitab = 0;
    bool istgroupby = false;
    QString groupbyZusatz;
    bool Locatestattselect = false;
    bool feldanzahleingeschraenkt = false;
    bool keinSQLMonitor = false;
    // No NUL byte reaches a text column: the mapping's values are written without them, and the columns that held
    // some in the last write are listed in nulEntfernt (the conversion of old files sets it).
    bool textOhneNul = false;
    QStringList nulEntfernt;
    bool WorkBufferGelesen = false;
    QString paramstr;
    // The text of the plain INSERT, with the table and column list it was made for.
    QString m_insertSql, m_insertTabelle, m_insertFelder;
    int iusedrecs_i = -1;
    QString iusedrecs_s;

protected:
    struct Slot
    {
        std::unique_ptr<QuerySlot> q;
        int aktqref = 0;
        qint64 aktid = -1;
        QString altsqltext;
        // Where the database stood when the held rows were read; they answer again for the same text
        // only while it stands there still.
        SqlConnection::Stand stand;
        std::vector<TSqliteBedingung> arrwhere;
        TSqliteWhere altwhere;
        // Paging state: rows of the current page in descending key order, the selection offset of the
        // page's first row, and whether the current row came from a positioning by reference.
        bool desc = false;
        int pageStart = 0;
        bool nachRef = false;
        // Whether a key column of the selection's key holds NULL anywhere in the table (-1: not looked yet;
        // looked up once per selection, only when a page before the held rows is fetched).
        int nullImSchluessel = -1;
        // The row (hrowID) with which a page read as the rest of a run of equal key values ended, the run's
        // last row, and the direction of that page: the page after it starts at the next key values.
        qint64 laufEndeBei = -1;
        bool laufEndeVorwaerts = true;
        // Where getPRec finds each column in the slot's result, kept while the result's columns stay the
        // same (layoutId of the query slot; 0 = not worked out yet): position i of the column list reads
        // result field spalten[i] (-1 when the result has no such field).
        // art[i] tells what position i is: 0 a plain column, 1 the autokey, 2 a BLOB.
        quint64 spaltenLayout = 0;
        quint64 spaltenFelderStand = 0;
        std::vector<int> spalten;
        std::vector<char> art;
        int recSpalte = -1, recSizeSpalte = -1;
    };
    // The row whose column values the field list still owes (see TSqliteFelder::schulde): its slot, its row
    // and the slot's column layout then. felderNachholen fills them in.
    Slot* m_schuldSlot = nullptr;
    int m_schuldZeile = -1;
    quint64 m_schuldLayout = 0;
    void felderNachholen();
    // The held cell field i of the owed row reads, false when the field keeps its value.
    bool schuldZelle(const Slot& s, int i, const SqlZelle*& z) const;

    Slot& slot() { return slots_[size_t(aktFDQuery)]; }
    const Slot& slot() const { return slots_[size_t(aktFDQuery)]; }

    // An error counted and worded as a value; fehler and fehlerAndere hand it to the error slot of the storage
    // hooks as well (the error of a call whose answer carries no error).
    TSpeicherErgebnis fehlerWert(const SqlError& e);
    TSpeicherErgebnis fehlerWertAndere(const std::exception& e);
    void fehler(const SqlError& e);
    void fehlerAndere(const std::exception& e);
    bool ersteZeileNehmen();
    bool oeffneUndErsteZeile(const QString& S, bool& ok, QuerySlot::Lesen art = QuerySlot::Lesen::Alle);
    QString spaltenKlauseln(bool mitIndex) const;
    bool zeileStehtAuf(bool ok);
    bool seiteHolen(int index, int offset, int anzahl, bool desc, QString& S);
    // The page that follows (vorwaerts) or precedes the current row in key order, chosen by the key values
    // of that row; the page is held in the order it was fetched in. Answers false in moeglich when the
    // selection can't be paged by key (grouped, or the key or its values are not at hand).
    bool seiteNachSchluessel(int index, bool vorwaerts, QString& S, bool& moeglich);
    bool schluesselHatNull(int index, const QStringList& spalten);
    // How many leading columns of a key (its fields felder in the held result) all held rows share with the current
    // row: a run of equal key values at least as long as the held rows, that the next page goes on with. 0 when
    // few rows are held.
    static int schluesselLauf(const QuerySlot& q, const std::vector<int>& felder);
    // True when trace lines go anywhere; the hot paths build their trace text only then.
    bool monitorAn() const;
    void spaltenZuordnen(Slot& s);
    bool getPRecAusSlot(Slot& s);
    void refPositionAufloesen(int index);
    bool schrittVor(int index, QString& S);
    bool schrittZurueck(int index, QString& S);
    QString wertText(const QVariant& v) const;
    // wertText into an existing text, reusing its storage where it can.
    void wertIn(QString& ziel, const SqlZelle* z) const;
    int nBytes(int worklen) const;
    bool istAutoKeyAusdruck(const QString& K) const;
    void bindeInsertParameter(QuerySlot& q, int N);
    // The values of the plain INSERT for the current record (N bytes of it), into m_insertWerte; they point
    // into the field list and the work buffer.
    void insertWerte(int N);
    std::vector<SqlWert> m_insertWerte;
    // Per value of the plain INSERT: whether its column keeps a whole-number text as the number (read at the
    // schema stand m_insertSchema for the field list's stand m_insertFelderStand), and whether that is used now.
    std::vector<char> m_insertZahl;
    quint64 m_insertSchema = ~quint64(0), m_insertFelderStand = 0;
    bool m_insertZahlen = false;
    void neuerBuildWhere(int index, const QString& was, bool MitWhere, const QString& gg, bool Param,
                         std::vector<TSqliteBedingung>& conds, QString& R) const;
    bool umbau(bool mitIndex, const QString& a1, const QString& a2, const QString& a3);
    TSpeicherErgebnis umbauWert(bool mitIndex, const QString& a1, const QString& a2, const QString& a3);
    QString kopierListe(const QString& a1, const QString& a2, const QString& a3) const;
    QString FindeSearch(int index, const QString& was, bool NurErste, bool alle, const QString& SQLZusatz,
                        const QString& gg, bool& ok);

    int SizeRec;
    ByteRecord WorkBuffer;
    TSqliteFelder Felder;
    FelderZuordnenProc FelderZuordnen;
    bool varrec;
    SqlConnectionPtr FDConnection;
    QString TabelleName;
    void* ZusatzObject_;
    QStringList sortkeys;
    QString autokeyName;
    std::array<Slot, kSlots> slots_;
    int aktFDQuery = 0;
    bool inTransaction = false;
    IRowSource* FDTableLink = nullptr;
    int hrowIDPos = 1;                    // where hrowID stands in the list, whatever the row-id mode
    QString iusedrecs_d;                  // the DISTINCT argument the kept count belongs to
    SqlConnection::Stand iusedrecs_stand; // where the database stood when the kept count was taken
    // True while the slot's held rows were read at the database's present state.
    bool haeltAktuelles(const Slot& s) const
    {
        return s.q && s.q->isActive() && FDConnection && s.stand == FDConnection->stand();
    }
    // True while the kept count was taken at the database's present state.
    bool zahlAktuell() const { return FDConnection && iusedrecs_stand == FDConnection->stand(); }
    // Runs the slot's statement and notes where the database stood.
    void oeffnen(Slot& s, QuerySlot::Lesen art = QuerySlot::Lesen::Alle);
    int m_fehlerZahl = 0;
};
