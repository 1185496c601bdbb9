#pragma once
// The project record object: writes with the object's flush mode and a caller text for the trace, the slots of
// the project's open logbook tables, finding by number or label key, notes, copies, the presets of a new
// project, the repair passes over old label records and the column numbering of the field catalogue.
#include "storage/FeldKatalog.h"
#include "storage/dbProjectBase.h"

#include <QStringList>

enum enumLEFelderLayout : uint8_t {
    eLEFelderLayoutMax,
    eLEFelderLayoutEasy,
    eLEFelderLayoutKlein,
    eLEFelderLayoutTabs
};

class TdbProject : public TdbProjectBase
{
public:
    TdbProject(enumProject Typ_, uint8_t Nr, enumDBFlushMode flush_, enumTreiberTyp TreiberTyp_);

    // Writes with the object's flush mode; an unusual call (no name, number 0) leaves a trace line with vonwo.
    bool Add(const QString& vonwo);
    bool Change(enumDBChangeTyp Fast, const QString& vonwo);
    using TdbProjectBase::Add;
    using TdbProjectBase::Change;
    bool Loesche() override;
    bool Naechste(bool mitFindeIntern, bool mitFuelleRec) override;
    void Clear() override;
    void setLogVorgabe(const TLogVorgabe& LV) override;

    void setFlush(enumDBFlushMode f) { flush = f; }
    enumDBFlushMode getFlush() const { return flush; }

    // The slots of the project's open logbook tables in the logbook database's list.
#define TDBP_SLOT(NAME, SET, GET)                                                                                      \
    void SET(int i)                                                                                                    \
    {                                                                                                                  \
        slots_.NAME = i;                                                                                               \
    }                                                                                                                  \
    int GET() const                                                                                                    \
    {                                                                                                                  \
        return slots_.NAME;                                                                                            \
    }
    TDBP_SLOT(log, setLogitemindex, getLogitemindex)
    TDBP_SLOT(logVorauswahl, setLogVorauswahlitemindex, getLogVorauswahlitemindex)
    TDBP_SLOT(logAuswahl, setLogAuswahlitemindex, getLogAuswahlitemindex)
    TDBP_SLOT(logEingereicht, setLogEingereichtitemindex, getLogEingereichtitemindex)
    TDBP_SLOT(logBestaetigt, setLogBestaetigtitemindex, getLogBestaetigtitemindex)
    TDBP_SLOT(logGesperrt, setLogGesperrtitemindex, getLogGesperrtitemindex)
    TDBP_SLOT(log2, setLog2itemindex, getLog2itemindex)
    TDBP_SLOT(qso, setQsoitemindex, getQsoitemindex)
    TDBP_SLOT(qso2, setQso2itemindex, getQso2itemindex)
#undef TDBP_SLOT
    void SaveLogIndexe()
    {
        gespeicherteSlots = slots_;
    }
    void ResetLogIndexe()
    {
        slots_ = gespeicherteSlots;
    }

    // The record with number i (projects, evaluations, notes).
    bool FindeNr(int i);
    // A label record by its key.
    bool FindeGruppeName(const QString& Gruppe, const QString& Name, int lfdNummer);
    bool FindeName(const QString&)
    {
        return false;
    }

    void InitProjectVonNull();
    enumLEFelderLayout GetLEFelderLayout();
    void SetLEFelderLayout(enumLEFelderLayout l);

    bool copyFrom_(TdbProjectBase* d, enumDBcopyWie wie, const QString& vonwo);
    TRecLabel getRecLabel() const
    {
        return neuRecLabel;
    }
    void setRecLabel(const TRecLabel& r)
    {
        if (inL()) neuRecLabel = r;
    }
    QString getNotiz();
    int setNotiz(const QString& s, bool speichern);

    // One repair pass over the object's table (label sets, examples and templates).
    void Korrektur(uint8_t Durchgang);

    // ---- Column numbering of the field catalogue (FeldKatalog.cpp)
    QString GlobCNr2Feldname(int GlobCNr, bool logcheck, enumsetProjectFeldOptions e, bool EGB,
                             bool GlobCUmsetzungBeiADIF);
    QString GlobCNr2Feldrang(int GlobCNr, bool logcheck);
    int SpaltenNr2GlobCNr(int index, enumLbWas was);
    int GlobCNr2Feldindex(int GlobCNr);
    uint8_t GlobCNr2Internindex(uint8_t GlobCNr);
    void getSortItems(QStringList& ts, QStringList* tsi, bool LC, enumsetProjectFeldOptions e, bool EGB);
    int GlobCNr2SortListIndex(uint8_t GlobCNr, bool LC, bool EGB);
    int SortlistIndex2GlobCNr_(int sortlistindex, enumsetProjectFeldOptions e, bool LC, bool EGB);
    int SortlistIndex2KeyNr(int sortlistindex, enumLbWas was, bool& neuschluessel, bool LC, bool EGB,
                            bool nopv3nichtneu);
    int GlobCNr2KeyNr_(int GlobCNr, enumLbWas was, bool LC, bool nopv3nichtneu);
    int GlobCNr2KeyNr_neu(int GlobCNr, bool EGB);
    int KeyNr2GlobCNr(uint8_t key);
    int Key2SortlistIndex(uint8_t key, bool LC, const QStringList& ts, bool EGB);
    bool IstSQLFeld(int index);
    // The captions of all columns (1..100 in an own logbook, else 1..52; only the SQL columns when asked),
    // numbered with eProjectFeldMitNr and, in the newer layout with eProjectFeldMitGruppen, sorted by rank
    // code under "<h>" group headers.
    void getMatchItems(QStringList& ts, bool LC, enumsetProjectFeldOptions e, bool EGB, bool nurSQLFelder);
    // The global column number of entry matchfeldnr (from 0) of the plain match list; 0 when none.
    int Matchliste2GlobCNr(int matchfeldnr, bool EGB, bool nurSQLFelder);
    // The captions of a list's columns in their list order.
    void getMatchItemsFromIndex(QStringList& ts, enumLbWas was, bool LC, enumsetProjectFeldOptions e);
    uint8_t getKeyLen(uint8_t GlobCNr, bool EGB);
    QString getFormatString(int index);
    QString getSortStringmin(int index);
    void LoescheSpalten(enumLbWas was);
    // Fills the record's catalogue with the default catalogue.
    void InitProjectPV3();

private:
    struct Slots
    {
        int log = 0, logVorauswahl = 0, logAuswahl = 0, logEingereicht = 0, logBestaetigt = 0, logGesperrt = 0,
            log2 = 0, qso = 0, qso2 = 0;
    };
    // Runs a write with the object's flush mode on the driver, putting the driver's mode back afterwards.
    template <class F> bool mitFlush(F schreiben);
    // The column numbers of the match list with their captions.
    QList<QPair<int, QString>> matchFelder(bool LC, enumsetProjectFeldOptions e, bool EGB, bool nurSQLFelder);
    // The catalogue entries with a key length, in catalogue order (their Wert).
    QList<int> schluesselFelder(bool EGB);
    enumDBFlushMode flush;
    Slots slots_, gespeicherteSlots;
};

// Runs the protocol-trace hook of the program's trace service with the force flag.
void projectTrace(const QString& zeile);
