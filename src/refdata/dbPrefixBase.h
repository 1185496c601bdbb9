#pragma once
// Record object of one prefix table: the current row as read and the edit copy, typed access to the
// fields, and adding, changing and clearing rows.
#include "core/ByteRecord.h"
#include "refdata/PrefixRecords.h"
#include "refdata/dbPrefixStore.h"
#include "storage/DbTypes.h"

#include <QString>
#include <memory>

class TdbPrefixBase
{
public:
    explicit TdbPrefixBase(enumPrefix Typ, enumTreiberTyp TreiberTyp = eTreiberSQLite);
    virtual ~TdbPrefixBase();
    TdbPrefixBase(const TdbPrefixBase&) = delete;
    TdbPrefixBase& operator=(const TdbPrefixBase&) = delete;

    enumPrefix GetTyp() const { return m_typ; }
    enumTreiberTyp getTreiberTyp() const { return m_treiberTyp; }
    // True when the object's table is open.
    bool hatTabelle() const { return m_store != nullptr; }
    PrefixStore* store() const { return m_store.get(); }

    // The first row in the order of key index (0: the main key).
    bool Erste(int index, enumDBLimitTyp dbLimit = eDBLimitAll, const PrefixFilter* zusatz = nullptr);
    bool Naechste(bool mitFindeIntern = false, bool mitFuelleRec = true);
    int getHauptKeyNr() const { return prefixkeys::mainKey(m_typ); }
    bool Change(enumDBChangeTyp Fast = eDBChangeStd);
    bool Add(enumDBAddTyp Fast = eDBAddStd);
    bool Loesche();
    void Clear();
    int Zaehle() const { return m_store ? m_store->count() : 0; }

    // The current row as read and the edit copy (byte images).
    const ByteRecord& iRec() const { return m_iRec; }
    const ByteRecord& neuRec() const { return m_neuRec; }

    // Field accessors: all work on the edit copy.
    QString Prefix() const;
    void SetPrefix(const QString& s);
    QString DXCC() const;
    void SetDXCC(const QString& s);
    QString DXCC2() const;
    void SetDXCC2(const QString& s);
    QString DXCC3() const;
    void SetDXCC3(const QString& s);
    QString wiePref() const;
    void SetwiePref(const QString& s);
    QString WAE() const;
    void SetWAE(const QString& s);
    QString Loc() const;
    void SetLoc(const QString& s);
    QString Menue() const;
    void SetMenue(const QString& s);
    QString WAZ() const;
    void SetWAZ(const QString& s);
    QString ITU() const;
    void SetITU(const QString& s);
    QString Continent() const;
    void SetContinent(const QString& s);
    QString Country() const;
    void SetCountry(const QString& s);
    QString Bemerk() const;
    void SetBemerk(const QString& s);
    QString QSLBureau() const;
    void SetQSLBureau(const QString& s);
    QChar VonChar() const;
    void SetVonChar(QChar c);
    QChar IstPref() const;
    void SetIstPref(QChar c);
    QChar Sel() const;
    void SetSel(QChar c);
    bool InOff() const;
    void SetInOff(bool b);
    int seit() const;
    void SetSeit(int d);
    int bis() const;
    void SetBis(int d);
    int DXCC2bis() const;
    void SetDXCC2Bis(int d);
    int DXCC3bis() const;
    void SetDXCC3Bis(int d);
    int autore() const;
    void setAutore(int a);
    int ADIFNr() const;
    void SetADIFNr(int n);
    uint8_t Farbe() const;
    void SetFarbe(uint8_t f);
    int PosOffsetX() const;
    void SetPosOffsetX(int v);
    int PosOffsetY() const;
    void SetPosOffsetY(int v);
    int Groesse() const;
    void SetGroesse(int v);
    double Long() const;
    void SetLong(double v);
    double Lat() const;
    void SetLat(double v);
    int Nummer() const;

protected:
    bool isT() const { return m_typ == ePrefix || m_typ == ePrefixAll; }
    bool isE() const { return m_typ == ePrefixEig || m_typ == ePrefixSpecial; }
    // Reloads the current copy (and the edit copy) from the table's current row.
    void reload_(bool updateNeuRec);
    bool finde(int keyNr, const QStringList& parts, const PrefixFilter* f = nullptr);
    bool search(int keyNr, const QStringList& parts, enumDBLimitTyp limit, const PrefixFilter* f = nullptr);
    void setRecords(const ByteRecord& image); // both copies

    enumPrefix m_typ;
    enumTreiberTyp m_treiberTyp;
    std::unique_ptr<PrefixStore> m_store;
    ByteRecord m_iRec, m_neuRec;
};
