#pragma once
// Deleting a QSO of the open contest log and renumbering the log afterwards.
//
// The delete works on a table object of its own, so the window's QSO table and with it the QSO being typed
// (its record buffer) are never touched: after a delete the next save carries nothing of the deleted or of
// any other stored QSO. The delete and the renumbering that follows run in one transaction; when any write
// of the rebuild fails, everything is rolled back, the log is exactly as before and an error is shown.
#include "contest/ContLogAlle.h"
#include "contest/ContestRec.h"
#include "logdb/ContestRecords.h"
#include "storage/SpeicherErgebnis.h"

#include <QString>
#include <functional>
#include <optional>

class TdbContest;
class EntryModel;

// How the renumbering evaluates the multiplier mark of each QSO again. The window's entry model does this
// with its multiplier tables (see fuerModell).
struct MultiBewertung
{
    // Sets CMulti (and the other marks) of the QSO by searching the log; afterwards the tentative new
    // multipliers of that QSO are forgotten again.
    std::function<void(TContLog& qso)> pruefe;
    // Clears the whole multiplier table before the walk.
    std::function<void()> leeren;
    // Clears the per-band multiplier counters (the re-evaluation of header type 'L').
    std::function<void()> bandZaehlerLeeren;
};

struct LogUmgebung
{
    const TContestRec* rec = nullptr; // the rules record of the log
    TdbContest* kopf = nullptr;       // header table, current record = the log's header
    MultiBewertung multi;
    // The kept serial number for the next QSO; empty: the contest settings.
    std::function<void(int)> schreibeNaechsteLfdNr;
    bool mitFortschritt = true; // show the progress window (only when the program has windows)
};

namespace qsoloeschen {

using ::LogUmgebung;
using ::MultiBewertung;

// Whether one of the sent exchange fields 2..4 is the overall serial number (kind 7).
bool mitLfdNummer(const TContestRec& r);

// Renumbers the log of the header (see the window's renumbering): with erzwingen, for header types 'E' and
// #7, or when the record numbers have a gap, the log is rebuilt in the order of its QSOs, which closes the
// gaps (a log with a sent serial number keeps its numbers) and evaluates every multiplier mark again
// (cmultianpassen keeps the new marks; otherwise only empty marks of types 'E'/#7 take the new value).
// Otherwise the marks are only evaluated without writing. The rebuild runs in one transaction; a failure
// rolls it back, shows an error and returns false.
bool NeuNummerierung(const LogUmgebung& u, bool erzwingen, bool cmultianpassen);
// The same; neueNummern receives the number of QSOs whose record number or serial number the rebuild changed
// (0 when nothing was rebuilt or the rebuild failed).
bool NeuNummerierungGezaehlt(const LogUmgebung& u, bool erzwingen, bool cmultianpassen, int& neueNummern);

// The end of the contest work (closing the log window): the final recount stores the log's summary in the header,
// then the log is renumbered with false, false. A log whose numbers are in order (one query tells) is not walked:
// that walk only evaluates the marks again for the window's counts and writes nothing, and the window's counts end
// with the close. A log with a gap, and one of header type 'E' or #7, is rebuilt as NeuNummerierung does it.
bool BeendeContest(EntryModel& m, const LogUmgebung& u);
// Its renumbering: NeuNummerierung with false, false, without the walk over a log that is not rebuilt.
bool NeuNummerierungZumSchluss(const LogUmgebung& u);

struct LoeschErgebnis
{
    bool geloescht = false; // the QSO is gone and the log renumbered
    bool fehler = false;    // the delete or the renumbering failed: the log is as it was
    TContLog qso;           // the deleted QSO as it was stored
    // A delete the database refused: its error as the value and the message for the operator (the renumbering
    // tells its own error); the caller tells them.
    TSpeicherErgebnis speicherFehler;
    QString meldung;
};

// One yes/no question of the delete, as the operator is asked it.
struct LoeschFrage
{
    QString caption, ueberschrift, text;
    bool vorgabe = false;
};

// What the delete of a QSO asks the operator, in this order, worked out before anything changes: the window
// asks, then hands the answers to LoescheQSO.
struct LoeschFragen
{
    bool gefunden = false; // the QSO of the reference is there; otherwise nothing is asked and nothing deleted
    TContLog qso;
    LoeschFrage loeschen; // "Eintrag löschen: CALL ?"
    // Asked after a Yes to the first question, for the newest QSO of a log with a sent serial number: whether its
    // number is given out again.
    std::optional<LoeschFrage> nummer;
};

// The operator's answers to the questions of LoeschFragen.
struct LoeschAntworten
{
    bool loeschen = false;
    // Yes to the number question (or not asked): the deleted QSO's number goes to the next QSO. No keeps the next
    // number above it in the settings (outside listener mode).
    bool nummerWiederVergeben = true;
};

// The questions of the delete of the QSO of record reference ref.
LoeschFragen FragenZumLoeschen(const LogUmgebung& u, qint64 ref);

// Deletes the QSO of record reference ref with the operator's answers, then renumbers (with true, true). Nothing
// happens without a reference, when the QSO is not found, or when the answer to the delete is No. Asks nothing.
LoeschErgebnis LoescheQSO(const LogUmgebung& u, qint64 ref, const LoeschAntworten& a);

// The serial number kept for the next QSO when the deleted QSO's number is not reused; 0 when none.
int naechsteNummerNachLoeschen(const TContestRec& r, const TContLog& q);

// The entry model's part of a delete: the multiplier evaluation of its tables.
LogUmgebung fuerModell(EntryModel& m, const TContestRec& rec, TdbContest& kopf);
// What the entry model does after a successful delete: the points of the deleted QSO come off the current
// band (never below 0), the QSO off its count, and all counts and the summary are rebuilt from the log.
// The QSO being typed stays as it was.
void NachLoeschen(EntryModel& m, const LoeschErgebnis& e);

} // namespace qsoloeschen
