#pragma once
// The QSO correction list: a modal list over the QSOs of the open contest log in three variants (the whole
// log, a call search from "A" on, the log of one band), from which a QSO is changed or deleted. Its column
// widths are kept in the contest header: 20 widths for the non-fixed columns of the list.
#include "logdb/ContestRecords.h"

#include <QChar>
#include <QString>
#include <functional>
#include <memory>

#include "contest/ContestRec.h"
#include "ui/hpForm.h"

class ThpBrow;
class TdbContest;
class TSucheQE_;

namespace korrektur {

enum class Variante : uint8_t { GanzesLog = 0, CallSuche = 1, Band = 2 };

// How many column widths the header keeps.
constexpr int kSpalten = 20;

// The key of the list and its range.
struct Schluessel
{
    int key = 0;
    QString von, bis;
};

// Whole log: key 13 over the record links 1 .. 999999999; call search: key 2 from "A" on; one band: key 8
// on that band code alone.
Schluessel schluesselFuer(Variante v, QChar band, bool isam);
QString titel(Variante v);

// The list's columns are cells of the QSO list's row text: the caption-to-field map of a header ("Call:zelle3"
// for the fourth caption), the cell index of such a field (-1 for other names) and cell i of a row text.
QString zellenFelder(const QString& kopf);
int zellenIndex(const QString& feld);
QString zeilenZelle(QString zeile, int i);

// Width i (1..20) of the header; 0 outside.
int spaltenBreite(const TContestKopf& k, int i);
// Width of column i on the screen: the stored width converted to screen units (wert2Screen) and multiplied by
// the list's scale, rounded; 0 when none is stored (the list then sizes the column by its caption).
int spaltenBreiteSchirm(const TContestKopf& k, int i, double scale, const std::function<int(int)>& wert2Screen);
// Stores the widths of the list's non-fixed columns: width(col) for the grid columns fixed .. fixed + n - 1,
// with n = at most 20 and at most the non-fixed columns the grid has. Entries beyond stay as they were.
void speichereSpaltenbreiten(TContestKopf& k, const std::function<int(int col)>& breite, int colCount, int fixedCols);

} // namespace korrektur

// The list window. The actions run through the handlers the log window hands in: open the change dialog for
// a QSO and delete a QSO (true when it went through).
class TKorrekturstd : public ThpForm
{
    Q_OBJECT
public:
    struct Umgebung
    {
        const TContestRec* rec = nullptr;
        TdbContest* kopf = nullptr; // header table, current record = the log's header
        std::function<void(qint64 ref)> aendern;
        std::function<bool(qint64 ref)> loeschen;
        // The band pick of the band variant: the chosen band code; the preselected one when nothing was chosen.
        std::function<QChar(QChar vorwahl)> bandWahl;
        // The small call search of the search variant (empty: shown modally).
        std::function<int(TSucheQE_&)> sucheKlein;
    };
    TKorrekturstd(const Umgebung& u, korrektur::Variante was, QChar aktband, QWidget* parent = nullptr);
    ~TKorrekturstd() override;

    ThpBrow* Brow = nullptr;
    korrektur::Variante _was;
    QChar _aktband;
    bool formskaliert = false;

    // Stores the column widths into the header (also done when the window closes).
    void SpaltenSpeichern();
    // The search variant: the operator cancelled the call search, so the list is not shown at all.
    bool sucheAbgebrochen() const { return m_sucheAbgebrochen; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    Umgebung u;
    std::unique_ptr<TdbContest> dbContestQSO, dbZeile;
    bool m_gespeichert = false;
    bool m_sucheAbgebrochen = false;
};
