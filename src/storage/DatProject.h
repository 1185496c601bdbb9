#pragma once
// The table definition of the eleven project tables: projects (PV6PRO, in memory for the temporary kind),
// projects of the older generation (PVPRO), evaluations (PVDIPA) and their notes (PVDIPAN), label sets,
// templates, examples and temporary sets (PVLABELS, PVLABELV, PVLABELV2, PVLABELB, PVLTEMPnnnn) and the label
// notes (PVLABELN, PVLABENV). It opens and closes the tables of a set of record kinds, hands out the driver of
// a kind and starts the repair of old label records once per run.
#include "storage/DbBase.h"
#include "storage/ProjectRecords.h"

#include <array>

// The program folder with its trailing separator, set at start.
extern QString GlobProgrammPfad;

class ToDatProject : public ToDatBase
{
public:
    ToDatProject() = default;
    ~ToDatProject() override;
    ToDatProject(const ToDatProject&) = delete;
    ToDatProject& operator=(const ToDatProject&) = delete;

    // Opens the table of every kind in the set, in the fixed order, stopping at the first failure (false).
    // Nr only matters for the temporary label table (PVLTEMP and Nr as four digits).
    bool Open(enumsetProject was, TdbTreiber*& TreiberLocal, uint8_t Nr, enumTreiberTyp TreiberTyp);
    void Close(enumsetProject was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    // The holder to use for a kind: with SQLite the caller's own, otherwise the shared one of the kind; null
    // for a kind above 11 or a holder of another driver type.
    TdbTreiber* GetDB(enumProject was, enumTreiberTyp TreiberTyp, TdbTreiber*& TreiberLocal, bool TestTreiber);
    // The table name of a kind (the evaluation notes answer PVDIPA, the temporary labels PVLTEMP).
    static QString GetDatName(enumProject was);
    // The repair of old label records after a label table was opened.
    void Korrektur(enumDBKorrektur eK, enumsetProject was, enumTreiberTyp TreiberTyp, TdbTreiber*& TreiberLocal);

    // The name of the temporary label table with a number.
    static QString TempLabelName(uint8_t Nr);
    // Stored sizes of a kind: the record in memory and its fixed part.
    static int SatzGroesse(enumProject was);
    static int FesterTeil(enumProject was);
    // The key list of a kind's table.
    static ToKeys Schluessel(enumProject was);
    // The SQLite column descriptions of a kind's table.
    static QStringList Spalten(enumProject was);
    // The key text of key number keyNr of a record for the ISAM engine.
    static IFDKeyStr IsamSchluessel(enumProject was, const ByteRecord& rec, uint16_t keyNr);
    // The record-to-column mapping of a kind's table.
    static void FelderZuordnen(enumProject was, ByteRecord& rec, TSqliteFelder& f, bool inBuffer);

    bool inKorrektur = false;
    // Pass 1 of the label repair has run in this program run (a new table definition starts afresh).
    bool labelKorrekturGelaufen = false;

    // The shared holders per table (kinds 0 and 11 share PV6PRO's); null until first opened.
    std::array<TdbTreiber*, 11> treiber{};

private:
    TdbTreiber*& holder(enumProject was);
    bool oeffne(enumProject was, bool temp, TdbTreiber*& TreiberLocal, uint8_t Nr, enumTreiberTyp TreiberTyp);
};

extern ToDatProject* oDatProject;

// Start-up and shutdown of the one table definition (an existing one is kept); tests call both per test.
void createDatProject();
void destroyDatProject();

// Runs one pass of the label repair on a temporary record object of the kind; set by the project objects.
void projectKorrekturLauf(enumProject was, uint8_t pass, enumTreiberTyp TreiberTyp);
