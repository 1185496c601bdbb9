#pragma once
// The registry of the general logbook's tables: the logbook of a project (LB6nnnnn) and its second handle,
// the QSO work tables in memory (QSOnnnnn, QO2nnnnn), the DXCC award and undo lists, the older A2000 logbook
// and its QSO table, the QSL-via list and the log notes. It opens and closes these tables for the table
// objects, keeps up to 100 open logbooks per kind in slots, and builds each logbook's keys and SQL columns
// from the project's definition.
#include "logdb/LogbuchRecords.h"
#include "storage/DbTreiber.h"
#include "storage/ProjectRecords.h"

#include <QList>
#include <initializer_list>

class TdbProject;

enum enumQSO : uint8_t {
    eQSOLPV3 = 0,
    eQSOQPV3 = 1,
    eQSOLA2000 = 2,
    eQSOLPv3_2 = 3,
    eQSOLDXAW = 4,
    eQSOLUndo = 5,
    eQSOQA2000 = 6,
    eQSOQSLviaPv2 = 7,
    eQSOLogNotiz = 8,
    eQSOImportA98 = 9,
    eQSOLB6 = 10,
    eQSOQPv3_2 = 11,
};

// A set of logbook table kinds (bit k = kind k).
class enumsetQSO
{
public:
    enumsetQSO() = default;
    enumsetQSO(std::initializer_list<enumQSO> l)
    {
        for (enumQSO e : l)
            m_bits = uint16_t(m_bits | (1u << unsigned(e)));
    }
    bool contains(enumQSO e) const { return (m_bits >> unsigned(e)) & 1u; }
    bool isEmpty() const { return m_bits == 0; }

private:
    uint16_t m_bits = 0;
};

class ToDatQSO : public ToDatBase
{
public:
    static constexpr int AnzSlots = 100;

    ToDatQSO();
    ~ToDatQSO() override;
    ToDatQSO(const ToDatQSO&) = delete;
    ToDatQSO& operator=(const ToDatQSO&) = delete;

    // Opens the kinds of the set in the fixed order; stops at the first that fails (false). An empty set
    // gives true.
    bool Open(TdbProject* dbProjectFest, enumsetQSO was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    bool Open(TdbProject* dbProjectFest, enumLbWas eLbWas, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    // Closes the kinds of the set in the same order; a slot whose holder is freed becomes free again.
    void Close(TdbProject* dbProjectFest, enumsetQSO was, bool closekomplett, TdbTreiber*& TreiberLocal,
               enumTreiberTyp TreiberTyp);
    void Close(TdbProject* dbProjectFest, enumLbWas eLbWas, bool closekomplett, TdbTreiber*& TreiberLocal,
               enumTreiberTyp TreiberTyp);

    enumQSO getEnumQSO(TdbProject* dbProjectFest, enumLbWas eLbWas) const;
    // The holder of a kind: the caller's own one when set, else the slot's or the shared holder.
    TdbTreiber* getDat(TdbProject* dbProjectFest, enumQSO was, TdbTreiber*& TreiberLocal);
    // getDat, and null when that holder carries no driver of the requested type.
    TdbTreiber* getDB(TdbProject* dbProjectFest, enumQSO was, enumTreiberTyp TreiberTyp, TdbTreiber*& TreiberLocal);
    static QString GetDatName(enumQSO was);
    // The table name of a kind for a project ("LB6" + five-digit number and so on).
    QString tabellenName(TdbProject* p, enumQSO was) const;

    // The correction run at start and close: the "Z6" assignment of old QSOs (see TdbQSO::Korrektur).
    void Korrektur(enumDBKorrektur eK, enumsetQSO was, TdbProject* dbProjectFest, enumTreiberTyp TreiberTyp);

    bool inKorrektur = false;
    // Set for the program run until the first own-layout logbook was opened and corrected.
    bool ersteOeffnung = true;

    struct Slot
    {
        int projekt = -1; // -1 free, -2 a label project's
        QString labelKey;
        TdbTreiber* holder = nullptr;
    };
    Slot arrTreiberLogbuchHl[AnzSlots], arrTreiberQSOHl[AnzSlots], arrTreiberQSO2Hl[AnzSlots],
        arrTreiberLogbuchHl_2[AnzSlots];
    TdbTreiber* dbTreiberLogbuchHldxaw = nullptr;
    TdbTreiber* dbTreiberLogbuchHlUndo = nullptr;
    TdbTreiber* dbTreiberLogbuchA2000Pv = nullptr;
    TdbTreiber* dbTreiberQSOA2000Pv = nullptr;
    TdbTreiber* dbTreiberQSLviaPv2 = nullptr;
    TdbTreiber* dbTreiberLogNotiz = nullptr;

private:
    Slot* slotArray(enumQSO was);
    TdbTreiber** festerHolder(enumQSO was);
    int projektNummer(TdbProject* p) const;
    QString labelKey(TdbProject* p) const;
    int merkeSlot(TdbProject* p, enumQSO was) const;
    void setzeSlot(TdbProject* p, enumQSO was, int i);
    int sucheItemIndex(TdbProject* p, enumQSO was);
    bool oeffneLogbuch(TdbProject* p, enumQSO was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    bool oeffneFest(TdbProject* p, enumQSO was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
};

extern ToDatQSO* oDatQSO;
void createDatQSO();
void destroyDatQSO();

namespace logbuchdb {

// One key: ISAM length, duplicates, SQL expression (empty: a key of the ISAM form only).
struct Schluessel
{
    int laenge;
    bool dup;
    QString sql;
};

// The key count rules of a logbook kind applied to the definition (file types 0 and 6 become 6 with 50 keys;
// own layouts 36; at least 1).
void wendeSchluesselRegelnAn(TLLogbuchRef ll, enumQSO was);
// The keys and the SQL columns of a logbook kind (LB6, QSO, QO2) for a project.
QList<Schluessel> logbuchSchluessel(TdbProject* p, enumQSO was);
QStringList logbuchSpalten(TdbProject* p);
// The column mapper of a logbook kind: the variant is the logbook kind whose field access fills the columns.
FelderZuordnenProc logbuchZuordnung(TdbProject* p, enumLbWas variante);
// The key function of a logbook kind on the legacy engine: key 1 the automatic number as a link key; own
// layouts the award and field keys; other layouts the value of each key's field, upper-cased and padded or
// cut to the key's length. It reads the project's layout when it is called.
FuncBuildKey logbuchIsamSchluessel(TdbProject* p, enumQSO was, const QList<Schluessel>& keys);
// The key functions of the QSL-via list and the log notes.
IFDKeyStr qslViaIsamSchluessel(const ByteRecord& r, uint16_t keyNr);
IFDKeyStr logNotizIsamSchluessel(const ByteRecord& r, uint16_t keyNr);

} // namespace logbuchdb
