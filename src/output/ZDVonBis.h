#pragma once
// The range iterator of a list print: walks the rows marked in a browse window, the rows the window shows (no
// range asked), or the records of a table in the order of the window's current key from a lower to an upper
// bound (text, number or date), decides for every record whether its row is printed, skipped or ends the walk,
// and has the window build the row's text.
// The window is reached through TZDBrowse, so the iterator needs no window of its own in tests.
#include <QString>
#include <cstdint>
#include <memory>

class TdbBase;
class TdbProject;
class TdbQSO;

// What the range iterator and the list print need from the browse window that offers the print.
class TZDBrowse
{
public:
    virtual ~TZDBrowse() = default;
    // The marked rows: whether there are any, the first and the next one, and loading the current marked row's
    // record into the window's table object (whose reference is tabellenRef).
    virtual bool markiert() = 0;
    virtual bool markiertErste() = 0;
    virtual bool markiertNaechste() = 0;
    virtual bool markiertLaden() = 0;
    virtual qint64 tabellenRef() = 0;
    // The window's current key number.
    virtual int keyNr() = 0;
    // The text of the record with this reference as the window shows it: its columns separated by ";".
    virtual QString baueZeile(qint64 ref) = 0;
    // Redraws the window after the walk.
    virtual void aktualisiere() {}
    // The rows the window shows, in its order (its key range and filter applied): the number of rows, and the
    // reference of row i (0-based). -1 when the window cannot tell; the walk then goes over its table.
    virtual int angezeigteAnzahl() { return -1; }
    virtual qint64 angezeigteRef(int) { return 0; }

    // For the list print: the window shows its detail view; its columns (0-based) with their on-screen width
    // in pixels and their titles; the point size of its grid font; the screen's pixels per inch.
    virtual bool detailAnsicht() = 0;
    virtual int spaltenAnzahl() = 0;
    virtual int spaltenBreite(int i) = 0;
    virtual QString spaltenTitel(int i) = 0;
    virtual double schriftPunkte() = 0;
    virtual int bildschirmDpi() = 0;
};

enum enumVonBis : uint8_t { eVonBisNone, eVonBisString, eVonBisLong, eVonBisDate };

// One row of the walk: the record's reference and its text.
struct TZDZeile
{
    qint64 Ref = 0;
    QString Row;
};

class TZDVonBis
{
public:
    // Results of Check.
    enum : uint8_t { eDrucken = 0, eUebersprungen = 1, eUebersprungenEnde = 2, eBereichEnde = 3 };

    TZDVonBis(TZDBrowse* brow, TdbProject* dbProject, TdbBase* dbObject, const QString& header);
    virtual ~TZDVonBis();
    TZDVonBis(const TZDVonBis&) = delete;
    TZDVonBis& operator=(const TZDVonBis&) = delete;

    // The value of the record with this reference; a window that prints ranges of its own kind overrides them.
    virtual QString GetStrWert(qint64 ref);
    virtual int GetLongWert(qint64 ref);
    virtual int GetDatumWert(qint64 ref);

    // Positions on the first record of the walk; false when there is none.
    bool Erste();
    // Tests the current record, fills RR with its row and says what to do with it (see the results above).
    uint8_t Check(TZDZeile& RR);
    // Moves to the next record of the walk; false at the end.
    bool Naechste();

    TdbProject* dbProject = nullptr;
    TdbBase* dbObject = nullptr;
    TZDBrowse* brow = nullptr;
    std::unique_ptr<TdbQSO> dbQSO; // the project's logbook, opened by Erste when PVBConst is not 0
    int GKN = 1;
    enumVonBis VBTyp = eVonBisNone;
    QString FrageName;
    uint8_t Laenge = 0;
    bool MitSelect = false;
    bool BisAbbruch = false;
    bool VonSprung = false;
    QString VStr, BStr;
    int VDate = 0, BDate = 0;
    int Vlong = 0, BLong = 0;
    QString browheader;
    int PVBConst = 0;
    QString HKey, LKey;
    QString sqlzusatz;

private:
    TdbBase* tabelle() const;
    bool markierteLaden();
    bool angezeigteLaden();
    // The walk over the rows the window shows (no range, no marks): the row it stands on, -1 when the walk goes
    // over the table.
    int m_angezeigt = -1;
};
