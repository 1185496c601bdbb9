#pragma once
// The table object over one logbook table kind of one project: it opens the kind through the registry
// when it is made, keeps the record as last read (current copy) and the record being edited (new copy) of
// the kind, and writes the new copy back. A logbook QSO stores only its header and the used part of its
// field block.
#include "logdb/dbQSODat.h"
#include "storage/DbBase.h"

class TdbProject;

class TdbQSOBase : public TdbBase
{
public:
    TdbQSOBase(TdbProject* dbProjectFest, enumQSO Typ, const QString& DName, enumTreiberTyp TreiberTyp, bool keinTest);
    ~TdbQSOBase() override;

    enumQSO Typ;
    TLogbuchHl iRecPv3, neuRecPv3;
    TLogBuchA2000 iRecA2000, neuRecA2000;
    TQSLvia iRecQSLviaPv2, neuRecQSLviaPv2;
    TLogNotiz iRecLognotiz, neuRecLognotiz;
    bool mitopendb = false;
    bool ohnegetDBMeldung = false;
    bool keintest = false;
    TdbProject* dbProjectFest = nullptr;

    TdbTreiber* getDB() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    QString getHauptKeyStr() override;
    uint8_t getHauptKeyNr() override;

    // Writes the new copy over the current row (the logbook kinds store the header and the used block).
    virtual bool Change(enumDBChangeTyp Fast);
    bool Change() { return Change(eDBChangeStd); }
    // Adds the new copy; a logbook QSO's number becomes the new row's number.
    virtual bool Add(enumDBAddTyp Fast);
    // Clears the driver's buffer and both copies of the kind.
    virtual void Clear();

    enumQSO GetTyp() const { return Typ; }
    // The working record (the new copy) and copies of it.
    const TLogbuchHl& arbeitsSatz() const { return neuRecPv3; }
    TLogbuchHl& arbeitsSatz() { return neuRecPv3; }
    TLogbuchHl getRecPv3() const { return neuRecPv3; }
    void setRec(const TLogbuchHl& r);
    TLogBuchA2000 getRecA2000() const { return neuRecA2000; }
    void setRec(const TLogBuchA2000& r);
    TQSLvia getRecQSLviaPv2() const { return neuRecQSLviaPv2; }
    int getAutore() const { return neuRecPv3.autore(); }
    TdbProject* getdbProjectFest() const { return dbProjectFest; }
    QChar Abgleich() const;
    void setAbgleich(QChar c);
    QString getLogNotiz() const;
    // Locking the ISAM file block; nothing with SQLite.
    void LockDB(bool) {}

    // True for the kinds whose record is a logbook QSO.
    static bool istLogbuchArt(enumQSO t);
};
