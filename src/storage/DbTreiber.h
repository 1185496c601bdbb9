#pragma once
// The frame of every stored table: the key list, the column descriptions, the driver holder that routes
// each record operation to the SQLite driver or the legacy ISAM engine, and the table-definition base with
// the one operation that opens a table.
#include "storage/DbTypes.h"
#include "storage/IsamSchnittstelle.h"
#include "storage/SqliteDriver.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// One key: ISAM length and duplicates, SQLite column expression.
struct TRecKey
{
    uint8_t len = 0;
    bool dup = false;
    QString sql;
};

// The keys of one table, numbered from 1.
class ToKeys
{
public:
    ToKeys() { arr.reserve(20); }
    void add(uint8_t len, bool dup, const QString& sql) { arr.push_back({len, dup, sql}); }
    TRecKey get(int k) const { return k >= 1 && k <= getLen() ? arr[size_t(k - 1)] : TRecKey{}; }
    int getLen() const { return qMin(int(arr.size()), 255); }

private:
    std::vector<TRecKey> arr;
};

namespace storage {
// Splits a column description "name:type[:extra]" and gives the SQL type of its type text.
void spalteZerlegen(const QString& beschreibung, QString& name, QString& typ, QString& extra);
QString sqlTyp(const QString& typ);
// The low byte of each character: how a key text reaches the ISAM engine, without a code page.
IFDKeyStr keyBytes(const QString& s);
QString keyText(const IFDKeyStr& b);
} // namespace storage

// The driver holder: reaches the ISAM engine or the SQLite driver of one table.
class TdbTreiber
{
public:
    TdbTreiber() = default;
    ~TdbTreiber();
    TdbTreiber(const TdbTreiber&) = delete;
    TdbTreiber& operator=(const TdbTreiber&) = delete;

    bool istDummy = false;
    std::unique_ptr<IFDriver>* IsamTreiber = nullptr; // the cell of the driver in use (own or shared)
    std::unique_ptr<IFDriver> IsamDrv;                // the driver this holder made
    ByteRecord* IsamRec = nullptr;
    int IsamSize = 0;
    TSqLiteDriver* SqLiteTreiber = nullptr;
    std::unique_ptr<TSqLiteDriver> SqLiteDrv;
    uint8_t wurdekonvertiert = 0;

    IFDriver* isam() const { return IsamTreiber && *IsamTreiber ? IsamTreiber->get() : nullptr; }

    bool trErste(int index, enumDBLimitTyp dbLimit, const QString& SQLZusatz);
    bool trLetzte(int index, enumDBLimitTyp dbLimit);
    bool trFinde(int index, const QString& was, enumDBLimitTyp dbLimit, const QString& SQLZusatz);
    bool trSearch(int index, const QString& was, enumDBLimitTyp dbLimit, enumDBSearch gleich, const QString& SQLZusatz);
    bool trGroupBy(int index, const QString& SQLZusatz, const QString& GroupByZusatz);
    bool trNaechste(int index);
    bool trVorige(int index);
    bool trChange(enumDBChangeTyp Fast, int worklen);
    // trChange that tells nobody of an error: the error comes back as the value.
    TSpeicherErgebnis trAendern(enumDBChangeTyp Fast, int worklen);
    bool trAdd(enumDBAddTyp Fast, int worklen);
    // trAdd that tells nobody of an error of the SQLite table: the error comes back as the value.
    TSpeicherErgebnis trHinzufuegen(int worklen);
    void trClear();
    bool trLoesche(bool naechste, int index, const QString& SQLZusatz);
    // trLoesche of the current row that tells nobody of an error: the error comes back as the value.
    TSpeicherErgebnis trLoeschen(bool naechste, int index);
    ByteRecord* trGetPRec(bool erzwingen);
    void trLeereTabelle(bool loeschen);
    int trZaehle(int eindeutigerindex, const QString& sqlzusatz, const QString& distinct);
    int trUsedRecs();
    int trRecordCount();
    bool trFindByRef(qint64 Ref);
    bool trCheckTreiberTyp(enumTreiberTyp TreiberTyp) const;
    bool trNextKey(int Keynr, qint64& Ref, QString& KS);
    bool trPrevKey(int Keynr, qint64& Ref, QString& KS);
    bool trFindKeyAndRef(int Keynr, qint64& Ref, QString& KS, int NFSD);
    qint64 trGetWorkRefNr();
    int trUsedKeys(int keynr);
    QString trBuildkeywithnumber(int KeyNr);
    void trStartCache(bool schluesselsicher);
    void trEndcache(bool mitSpeichern);
    // Ends the transaction of trStartCache and drops what was written in it.
    void trVerwerfeCache();
    void trSetCacheLimit(int i);
    void trUnterdrueckeSQLMonitor(bool b);
    bool trFeldVorhanden(IRowSource* DataSet, const QString& Feldname);
    void trLinkTable(IRowSource* DataSet);
    void trUnLinkTable();
    void trResetDatenbank();
    void trErstelleIndexe();
    void trLoescheIndexe();

private:
    bool isamOk() const;
};

// The base of every table-definition class.
class ToDatBase
{
public:
    virtual ~ToDatBase() = default;
    bool nichtkonvertieren = false;

    // Opens one table: 0 opened now, 1 already open (or shared, or through the dummy holder), 2 failed.
    uint8_t initTreiber(enumTreiberTyp TreiberTyp, TdbTreiber*& Tr, int SizeRec, int SizeVarRec, const QString& DatName,
                        const QString& DateiName, int AnzKey, FuncBuildKey KeyFunc, bool Netz,
                        enumTreiberTabelleGruppe TreiberTab, enumDBKonvertTyp Konverttyp, const QStringList& sarray,
                        FelderZuordnenProc PZuordnen, TdbTreiber*& TrLocal, void* Zusatzobject, const ToKeys* arrKey,
                        const ToKeys* arrKeyIsam);
    uint8_t initTreiberIsam(TdbTreiber* Tr, int SizeRec, int SizeVarRec, const QString& DatName,
                            const QString& DateiName, int AnzKey, FuncBuildKey KeyFunc, bool Netz,
                            const ToKeys* arrKey);
    uint8_t initTreiberSQLite(TdbTreiber*& Tr, enumTreiberTabelleGruppe TreiberTab, const QString& DatName,
                              const QString& DateiPfad, int sizerec, const QStringList& sarray,
                              FelderZuordnenProc PZuordnen, const ToKeys* arrKey, bool varrec, void* Zusatzobject);
    void CloseTreiber(enumTreiberTyp TreiberTyp, TdbTreiber*& Tr, bool closekomplett, TdbTreiber*& TrLocal);
    void CloseIsamTreiber(TdbTreiber* Tr);
    void CloseSQLiteTreiber(TdbTreiber* Tr);
    bool FindeIsamTreiber(TdbTreiber* Tr, const QString& DatName);
    void SetAutoKey_(TdbTreiber* Treiber, uint8_t KeyNr, int WertOffset, enumTreiberTyp TreiberTyp);
    void InitFlush(TdbTreiber* Treiber, bool an, enumTreiberTyp TreiberTyp);
    static bool DBIstInitialisiert(enumTreiberTyp TreiberTyp);

    // What a copy of an old table found. erwartet: given by the caller, the records a complete copy reads (-1: no
    // count of its own); the copy raises it to the records the old table counts when it has fixed records.
    // ersetzen: given by the caller, the new table's rows give way to the copy (emptied inside its transaction, so
    // that a failed copy leaves them as they were).
    struct KonvertStand
    {
        int erwartet = -1;
        bool ersetzen = false;
        int gelesen = 0;            // records read before the copy ended
        int32_t fehler = 0;         // the engine's number that ended the reading early; 0: it ended regularly
        bool schreibfehler = false; // the new table refused a record, or the copy could not be kept
        // Where writing failed: the record gelesen, the transaction's start, the rebuilds of the table around a
        // copy that keeps the old numbers, or the commit; and the database's error (empty text: none).
        enum class Schritt : uint8_t { Satz, Beginn, Umbau, Speichern };
        Schritt schritt = Schritt::Satz;
        TSpeicherErgebnis ergebnis;
        // A copy that keeps the old automatic numbers: a record (gelesen) that carries the number of an earlier one,
        // and the record that had it first (0: none).
        qint64 doppelteNummer = 0;
        int nummerSchonIn = 0;
        // Texts of the copied records that were not taken as they stood: a short string whose length byte claims
        // more than its field holds (read as far as the field goes), or NUL bytes left out of a text column
        // (angegeben 0). feld is the column's name, or the field's place in the record when it has no column.
        struct Text
        {
            int satz = 0;
            QString feld;
            int angegeben = 0;
            int kapazitaet = 0;
        };
        std::vector<Text> texte;
    };

    // The copy of an old ISAM table into a new SQLite table, run by the conversion of old files: reads the old table in
    // record-number order and adds every record in one transaction; true when all were copied and committed: the
    // reading ended regularly and read no fewer records than expected. Any failure rolls the whole copy back, so
    // the table stays as it was (empty, or with the rows the copy was to replace).
    virtual bool Konvertiere(TdbTreiber* IsamTreiber, TdbTreiber* SQLiteTreiber, enumDBKonvertTyp Konverttyp,
                             int SizeRec, KonvertStand* stand = nullptr);

    // The conversion of old files, run when a SQLite table was opened now (leer: it holds no row). The conversion
    // subsystem sets it and decides whether a table that holds rows is converted; without it nothing is converted.
    using KonvertierungsPruefung = std::function<void(
        ToDatBase& def, TdbTreiber* Tr, TdbTreiber* TrLocal, int SizeRec, int SizeVarRec, const QString& DateiName,
        int AnzKey, FuncBuildKey KeyFunc, bool Netz, enumDBKonvertTyp Konverttyp, void* Zusatzobject,
        const ToKeys* arrKey, const ToKeys* arrKeyIsam, bool leer)>;
    static KonvertierungsPruefung& konvertierung();
};
