#pragma once
// The table object of one contest table kind: the record as last read (current copy) and the record being
// edited (new copy) of that kind, with adding, changing and clearing. Navigation comes from the storage
// layer's table object; the object opens its kind through the registry when it is made and closes it when
// it is freed.
#include "logdb/ContestKopfTabelle.h"
#include "logdb/DatContest.h"
#include "storage/DbBase.h"

class TdbContestBase : public TdbBase, public IContestKopfTabelle
{
public:
    // Nr is the contest number of the QSO kinds (0 for the header kinds).
    TdbContestBase(enumContest Typ, int Nr, enumTreiberTyp TreiberTyp = eTreiberSQLite);
    ~TdbContestBase() override;

    enumContest Typ;
    bool mitopendb = false;
    int LogNummer = 0;

    TContestKopf iRecContestKopf, neuRecContestKopf;
    TContestKopfZus iRecContestKopfZus, neuRecContestKopfZus;
    TContLog iRecContestQSO, neuRecContestQSO;
    TContLog99 iRecContestQSO99, neuRecContestQSO99;

    TdbTreiber* getDB() override;
    // Copies the driver's record buffer into the current copy of the kind (and the new copy with
    // updateNeuRec).
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    QString getHauptKeyStr() override;
    uint8_t getHauptKeyNr() override;

    // Writes the new copy over the current row; on success the current copy equals the new copy. An error goes
    // to the error slot of the storage hooks.
    bool Change(enumDBChangeTyp Fast);
    bool Change() override { return Change(eDBChangeStd); }
    // Change that tells nobody of an error: the error comes back as the value, for the caller to tell.
    TSpeicherErgebnis aendern(enumDBChangeTyp Fast = eDBChangeStd);
    // Adds the new copy as a new row. Its Nummer becomes the row's number (for PVKZ the caller's number
    // stays), and the current copy equals the new copy. Tells nobody of an error: the error comes back as the
    // value, for the caller to tell.
    TSpeicherErgebnis Add(enumDBAddTyp Fast = eDBAddStd);
    TSpeicherErgebnis hinzufuegen();
    // Deletes the current row; tells nobody of an error: the error comes back as the value.
    TSpeicherErgebnis loeschen();
    // Clears the driver's buffer and both copies of the kind.
    void Clear();

    enumContest GetTyp() const { return Typ; }
    int GetLogNummer() const { return LogNummer; }
    bool istQSOArt() const;

    // Band code, mode and call of the new QSO copy; #0 and empty for the other kinds.
    uint8_t BandCode() const;
    QString Mode() const;
    QString Call() const;

    // The new copy when the object is of the record's kind; otherwise the caller's record stays as it was.
    void getRecKopf(TContestKopf& r) const;
    void getRecKopfZus(TContestKopfZus& r) const;
    void getRecQSO(TContLog& r) const;
    void getRecQSO99(TContLog99& r) const;
    TContestKopf getRecKopf() const final;
    // What getRecKopf gives, without a copy: the new copy of a header table object, an empty header otherwise.
    const TContestKopf& kopfRec() const;
    // Sets the current and the new copy when the object is of the record's kind; otherwise nothing.
    void setRec(const TContestKopf& r) override;
    void setRec(const TContestKopfZus& r);
    void setRec(const TContLog& r);
    void setRec(const TContLog99& r);

    using TdbBase::FindByRef;
    bool FindByRef(int ref) override { return TdbBase::FindByRef(qint64(ref)); }

protected:
    bool istIsam() const { return TreiberTyp == eTreiberIsam; }
    // The byte image of the kind's new copy and its current Nummer.
    QByteArray neuBild() const;
    int32_t aktuelleNummer() const;
    void setNeuNummer(int32_t n);
    void neuWirdAktuell();
};
