#pragma once
// The call database: record objects of the call tables (call data, callbook, notes and the older
// layouts), typed field access over the tagged area or the fixed fields of each layout, find by call,
// search by call and by birthday, and the start-up correction of the call data.
#include "core/ByteRecord.h"
#include "refdata/CallRecords.h"
#include "storage/DbTypes.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// Positioning over one call table (key 1: the call; key 15 of the call data: the birthday key).
class CallStore
{
public:
    virtual ~CallStore() = default;
    virtual bool finde(int keyNr, const QString& key) = 0;
    virtual bool search(int keyNr, const QString& key, enumDBLimitTyp limit) = 0;
    virtual bool naechste() = 0;
    virtual bool hasRow() const = 0;
    // The current row as stored (variable-length records: the fixed part and the used area only).
    virtual QByteArray row() const = 0;
    virtual bool add(const QByteArray& stored) = 0;
    virtual bool change(const QByteArray& stored) = 0;
    virtual int count() const = 0;
    // One transaction around many writes: begin, commit, or drop every change since the begin.
    virtual void startCache() {}
    virtual void endCache() {}
    virtual void rollbackCache() {}
};

// A call table in memory; cursors for several record objects.
class MemCallTable : public std::enable_shared_from_this<MemCallTable>
{
public:
    explicit MemCallTable(enumCall kind) : m_kind(kind) {}
    enumCall kind() const { return m_kind; }
    std::unique_ptr<CallStore> openCursor();
    int size() const { return int(m_rows.size()); }

    // --- used by the cursors
    std::map<int, QByteArray> m_rows; // row number -> stored bytes
    int m_next = 1;
    QString keyOf(int keyNr, const QByteArray& stored) const;

private:
    enumCall m_kind;
};

class ToDatCall
{
public:
    bool inKorrektur = false;
    static QString GetDatName(enumCall was);
    static QStringList columnList(enumCall was);
    std::unique_ptr<CallStore> Open(enumCall was, enumTreiberTyp treiberTyp);
    void setMemoryTable(enumCall was, std::shared_ptr<MemCallTable> table);
    std::function<std::unique_ptr<CallStore>(enumCall, enumTreiberTyp)> databaseOpener;

private:
    std::array<std::shared_ptr<MemCallTable>, 9> m_mem;
};
extern ToDatCall* oDatCall;

class TdbCallBase
{
public:
    explicit TdbCallBase(enumCall Typ, enumTreiberTyp TreiberTyp = eTreiberSQLite);
    virtual ~TdbCallBase();
    TdbCallBase(const TdbCallBase&) = delete;
    TdbCallBase& operator=(const TdbCallBase&) = delete;

    enumCall getTyp() const { return m_typ; }
    bool hatTabelle() const { return m_store != nullptr; }
    CallStore* store() const { return m_store.get(); }
    virtual bool Change(enumDBChangeTyp Fast);
    virtual bool Add(enumDBAddTyp Fast);
    void Clear();
    int Loc1() const { return 0; }
    const ByteRecord& iRec() const { return m_iRec; }
    const ByteRecord& neuRec() const { return m_neuRec; }

    QString Call() const;
    void SetCall(const QString& s);
    QString Notiz() const;
    void SetNotiz(const QString& s);
    QString GebDatum() const;
    void SetGebDatum(const QString& s);

    // The other fields by name ("Loc", "DIG", "AGCW", "ExCall", "Kennung", "Name", "MF", "DOK", "ExCall2",
    // "ExCall3", "EMailwww", "Mitglied", "GebJahr", "M1".."M10", "LDK", "QTH", "QSLvia", "CallBem",
    // "Op1".."Op10"): empty and ignored where the layout has no such field.
    QString feld(const QString& name) const;
    void setFeld(const QString& name, const QString& value);

    QString Loc() const { return feld(QStringLiteral("Loc")); }
    void SetLoc(const QString& s) { setFeld(QStringLiteral("Loc"), s); }
    QString Name() const { return feld(QStringLiteral("Name")); }
    void SetName(const QString& s) { setFeld(QStringLiteral("Name"), s); }
    QString QTH() const { return feld(QStringLiteral("QTH")); }
    void SetQTH(const QString& s) { setFeld(QStringLiteral("QTH"), s); }
    QString DOK() const { return feld(QStringLiteral("DOK")); }
    void SetDOK(const QString& s) { setFeld(QStringLiteral("DOK"), s); }
    QString LDK() const { return feld(QStringLiteral("LDK")); }
    void SetLDK(const QString& s) { setFeld(QStringLiteral("LDK"), s); }
    QString DIG() const { return feld(QStringLiteral("DIG")); }
    void SetDIG(const QString& s) { setFeld(QStringLiteral("DIG"), s); }

protected:
    void reload_(bool updateNeuRec);
    QByteArray storedImage() const;

    enumCall m_typ;
    enumTreiberTyp m_treiberTyp;
    std::unique_ptr<CallStore> m_store;
    ByteRecord m_iRec, m_neuRec;
};

class TdbCall : public TdbCallBase
{
public:
    TdbCall(enumCall aTyp, enumTreiberTyp TreiberTyp = eTreiberSQLite, enumDBFlushMode flush = eDBFlushNein,
            const QString& Version = QString());
    bool Add(enumDBAddTyp Fast) override;
    bool Change(enumDBChangeTyp Fast) override;
    bool FindeCall(const QString& s, bool CacheErlaubt);
    bool SearchCall(const QString& s, enumDBSearch gleich = eDBSearchAlle);
    bool SearchGebDatum(const QString& s, enumDBLimitTyp dbLimit = eDBLimitAll, enumDBSearch gleich = eDBSearchAlle);
    bool Naechste();
    bool FindeAutore(int) { return false; }
    bool copyFrom(TdbCall* d, enumDBcopyWie wie, bool schnell);
    // Clears the placeholder name "BLACKLIST" of the listed calls (not with the newer layout).
    void Korrektur(bool pv7erlaubt = false);

    enumDBFlushMode flush;
};
