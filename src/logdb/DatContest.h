#pragma once
// The registry of the contest tables: PVKK (headers), PVKZ (header extensions), PVLKnnnn (the QSOs of one
// contest), PVLKTEMP (QSOs in memory) and QUMKnnnn (older import logs). It knows each kind's table name,
// folder, data group, record size, columns and keys, and opens and closes a kind for a table object.
#include "logdb/ContestRecords.h"
#include "storage/DbTreiber.h"

#include <initializer_list>

// A set of contest table kinds (bit k = kind k).
class enumsetContest
{
public:
    enumsetContest() = default;
    enumsetContest(std::initializer_list<enumContest> l)
    {
        for (enumContest e : l)
            m_bits |= uint8_t(1u << uint8_t(e));
    }
    bool contains(enumContest e) const { return (m_bits >> uint8_t(e)) & 1u; }
    bool isEmpty() const { return m_bits == 0; }

private:
    uint8_t m_bits = 0;
};

class ToDatContest : public ToDatBase
{
public:
    ToDatContest() = default;
    ~ToDatContest() override;
    ToDatContest(const ToDatContest&) = delete;
    ToDatContest& operator=(const ToDatContest&) = delete;

    // Opens the kinds of the set in the fixed order headers, extensions, QSOs, second QSO handle, QSOs in
    // memory, older import QSOs; Nr is the contest number of the QSO kinds. Stops at the first kind that
    // fails and returns false; an empty set gives true.
    bool Open(enumsetContest was, int Nr, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    // Closes the kinds of the set in the same order.
    void Close(enumsetContest was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    // The driver holder of a kind: with SQLite the caller's own holder, otherwise the shared holder of the
    // kind; null when it carries no driver of the requested type.
    TdbTreiber* GetDB(enumContest was, enumTreiberTyp TreiberTyp, TdbTreiber*& TreiberLocal);
    // "PVKK" and "PVKZ"; empty for the QSO kinds (their names carry the contest number).
    static QString GetDatName(enumContest was);

    // The shared holders, null until their kind is first opened.
    TdbTreiber* dbTreiberContestKopf = nullptr;
    TdbTreiber* dbTreiberContestKopfZus = nullptr;
    TdbTreiber* dbTreiberContLog = nullptr;
    TdbTreiber* dbTreiberContLog2 = nullptr;
    TdbTreiber* dbTreiberContLogTemp = nullptr;
    TdbTreiber* dbTreiberContLog99 = nullptr;

private:
    TdbTreiber** holder(enumContest was);
    bool oeffneArt(enumContest was, int Nr, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
};

extern ToDatContest* oDatContest;

// Start-up and shutdown of the registry's one instance (an existing one is kept).
void createDatContest();
void destroyDatContest();

namespace contestdb {

// The column mapper handed to the storage layer for a kind: into the columns before a write, back into the
// record (row id as number, date repair) after a read.
FelderZuordnenProc spaltenZuordnung(enumContest art);
// The key builder of the old ISAM files of a kind: the key string of key number keyNr (empty outside).
FuncBuildKey isamSchluessel(enumContest art);
IFDKeyStr kopfIsamKey(const TContestKopf& k, int keyNr);
IFDKeyStr kopfZusIsamKey(const TContestKopfZus& z, int keyNr);
IFDKeyStr contLogIsamKey(const TContLog& q, int keyNr);
IFDKeyStr contLogTempIsamKey(const TContLog& q, int keyNr);
IFDKeyStr contLog99IsamKey(const TContLog99& q, int keyNr);
// The data group and the conversion mode of a kind's table.
enumTreiberTabelleGruppe tabellenGruppe(enumContest art);
enumDBKonvertTyp konvertTyp(enumContest art);

} // namespace contestdb
