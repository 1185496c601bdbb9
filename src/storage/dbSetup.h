#pragma once
// The setup tables: the suite's settings record (PVSETUP) and its additional settings (PVSETUP2) in the settings
// folder, and the two sibling programs' records (ZORINPSETP, KXSETUP) in the data folder. One record per table,
// stored whole. The settings load reads the two suite records into the settings object at start; the save
// writes the settings back into them at the end, read-modify-write, so every byte this program does not map
// keeps what the other programs of the suite stored.
#include "core/ToSetups.h"
#include "storage/DbBase.h"
#include "storage/SetupMapping.h"
#include "storage/SetupRecords.h"

#include <functional>
#include <initializer_list>

// A set of setup record kinds (bit 1 PVSETUP, 2 PVSETUP2, 4 ZORINPSETP, 8 KXSETUP).
class enumsetSetup
{
public:
    enumsetSetup() = default;
    enumsetSetup(std::initializer_list<enumSetup> l)
    {
        for (enumSetup e : l)
            m_bits |= uint8_t(1u << uint8_t(e));
    }
    bool contains(enumSetup e) const { return (m_bits >> uint8_t(e)) & 1u; }
    uint8_t bits() const { return m_bits; }

private:
    uint8_t m_bits = 0;
};

// The table definition of the four setup tables.
class ToDatSetup : public ToDatBase
{
public:
    ToDatSetup() = default;
    ~ToDatSetup() override;
    ToDatSetup(const ToDatSetup&) = delete;
    ToDatSetup& operator=(const ToDatSetup&) = delete;

    // Opens the tables of the set in the order PVSETUP, KXSETUP, ZORINPSETP, PVSETUP2 and stops at the first
    // that fails (false).
    bool Open__(enumsetSetup was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    // Closes the tables of the set in the order PVSETUP, PVSETUP2, ZORINPSETP, KXSETUP.
    void Close__(enumsetSetup was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    // The holder that serves a kind: with SQLite the caller's own holder, otherwise the shared one; null when
    // it carries no driver of the requested type.
    TdbTreiber* GetDB(enumSetup was, enumTreiberTyp TreiberTyp, TdbTreiber*& TreiberLocal, bool TestTreiber);
    static QString GetDatName(enumSetup was);
    // The stored size of a kind's record.
    static int SatzGroesse(enumSetup was);
    // The folder of a kind's table (settings folder or data folder of the settings object).
    static QString Ordner(enumSetup was);
    // Opens and closes the set through the dummy holder: answers whether the open succeeded.
    bool TestOpen(enumsetSetup was);

    // The shared holders, null until their table is first opened.
    TdbTreiber* dbTreiberSetupPv = nullptr;
    TdbTreiber* dbTreiberSetupPvZus = nullptr;
    TdbTreiber* dbTreiberSetupSD = nullptr;
    TdbTreiber* dbTreiberSetupTK = nullptr;

private:
    TdbTreiber*& holder(enumSetup was);
    bool oeffne(enumSetup was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
};

extern ToDatSetup* oDatSetup;

// Start-up and shutdown of the one table definition (an existing one is kept).
void createDatSetup();
void destroyDatSetup();

// The record class of the setup tables. Only the copies of the object's own kind are used.
class TdbSetupBase : public TdbBase
{
public:
    TdbSetupBase(enumSetup Typ_, enumTreiberTyp TreiberTyp_);
    ~TdbSetupBase() override;

    enumSetup Typ;
    TSetupPv iRecSetupPv, neuRecSetupPv;
    TSetupPvZus iRecSetupPVZus, neuRecSetupPVZus;
    TSetupSd iRecSetupSD, neuRecSetupSD;
    TSetupTk iRecSetupTK, neuRecSetupTK;
    bool mitopendb = false;

    TdbTreiber* getDB() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    QString getHauptKeyStr() override;
    uint8_t getHauptKeyNr() override { return 1; }

    // Writes the edit copy over the current record; the read copy follows on success.
    bool Change(enumDBChangeTyp Fast);
    // Adds the edit copy as a new record; on success both copies carry the new automatic number.
    bool Add();
    // Empties the driver's buffer and both copies of the object's kind.
    void Clear();
    enumSetup GetTyp() const { return Typ; }

    // Copies of the edit copy.
    TSetupPv getRecPV() const { return neuRecSetupPv; }
    TSetupPvZus getRecPVZus() const { return neuRecSetupPVZus; }
    TSetupSd getRecSD() const { return neuRecSetupSD; }
    TSetupTk getRecTK() const { return neuRecSetupTK; }
    // Both copies become the given record when it is of the object's kind; otherwise nothing happens.
    void setRec(const TSetupPv& r);
    void setRec(const TSetupPvZus& r);
    void setRec(const TSetupSd& r);
    void setRec(const TSetupTk& r);

private:
    ByteRecord& neuRec();
    ByteRecord& iRec();
};

class TdbSetup : public TdbSetupBase
{
public:
    using TdbSetupBase::TdbSetupBase;
};

// The values the settings exchange with services above the storage layer (the call-sign service's suffix
// table and own-call look-up, the mode table). The program wires them at start; unwired, the load and save
// leave those services alone.
namespace setupUmfeld {
struct Hooks
{
    // Before the load: what the load needs to look up (the own call's DXCC prefix).
    std::function<void(SetupsUmfeld&)> vorLaden;
    // After the load: the loaded values into their services.
    std::function<void(const SetupsUmfeld&)> nachLaden;
    // Before the save: the services' current values for the records.
    std::function<void(SetupsUmfeld&)> vorSpeichern;
};
Hooks& hooks();
} // namespace setupUmfeld

namespace dbSetup {
// Reads the first record of the object's table, creating it (zeroed) only when the table has no row. False
// when the table could not be opened or read: the stored record is then unknown, and nothing may be written
// over it.
bool ErsterSatz(TdbSetup& db);
// Loads the two suite records into the settings object (creating a missing record first).
void LeseSetups();
// Saves the settings object into the two suite records (read, change the mapped fields, write back).
void SchreibeSetups();
// Puts LeseSetups and SchreibeSetups into the settings object's hooks.
void setupsHooksSetzen();

// The look the operator chose. The two switches of the settings object (pv7erlaubt: forms and lists in the
// newer look; contestpv7erlaubt: the contest windows too) are kept in this program's own key of the
// settings file, not in the suite's records, which the suite's other programs share.
enum class Layoutwahl : uint8_t { Klassisch = 0, Neu = 1, NeuMitContest = 2 };
// The choice the switches of s stand for (the contest windows' switch counts only with the newer look).
Layoutwahl LayoutwahlAus(const ToSetups& s);
// Sets both switches of s for a choice.
void SetzeLayoutwahl(ToSetups& s, Layoutwahl w);
// The key and the value names of the stored choice.
QString LayoutSchluessel();
// Reads the stored switches into the settings object (the user's value, else the machine's; missing values
// leave the classic look).
void LeseLayoutSchalter();
// Stores the switches of the settings object; false when the settings file could not be written.
bool SchreibeLayoutSchalter();
} // namespace dbSetup
