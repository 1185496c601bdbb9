#pragma once
// The output drivers: they turn one output run into the sequence of writer calls on oAlleRout. The dispatcher
// has called InitDrucker and InitDatei and set englisch before; it calls FertigMeldung (when a driver returns
// 0 for a single list), Entferne_Drucker and Entferne_Datei afterwards.
//
// The writers of the paper, E-Log and CSV lists, of EDI and of the cover-sheet layout live in their own
// units and are reached through the interfaces below, which those units install (setListenSchreiber,
// setDeckblattLayout). The drivers install the Cabrillo, STF, ADIF and semicolon VHF writers themselves.
#include "output/AlleRout.h"

#include <functional>

// Working values of one list run that the header, line and end writers share.
struct TListenLauf
{
    const TContestRec* rec = nullptr;
    const TContestKopf* kopf = nullptr;
    const TContestKopfZus* zus = nullptr;
    const TQsoFolge* qsos = nullptr; // the contest's QSOs in date and time order
    // EDI station texts (contest type '0' only) and the single-operator choice.
    QString edoktext, ebandtext, epwrtext, etrxtext, eanttext;
    uint8_t eeinmannitemindex = 0;
    bool mitdok = false;     // set by the EDI header writer, read by its line writer
    bool schweiz = false;    // station in Switzerland (semicolon VHF list)
    bool vollrst = true;     // ADIF: report alone in the report fields
    int lfdnr = 0;           // running number of the selected QSOs of one list
    int MaxZeilenlaenge = 0; // longest written line without leading and trailing blanks
};

// Header, line and end writer of one output kind.
class IListenSchreiber
{
public:
    virtual ~IListenSchreiber() = default;
    // band: the band code of the list, #0 for none.
    virtual void kopf(TAlleRout& w, TListenLauf& lauf, QChar band) = 0;
    virtual QString zeile(TAlleRout& w, TListenLauf& lauf, const TContLog& qso) = 0;
    // Only called for a single list (not in the every-band variant).
    virtual void ende(TAlleRout& w, TListenLauf& lauf) {}
    // Whether the lines use the column widths of the log (TAlleRout::Liste_GetSpaltenbreiten): a writer whose
    // lines do not is spared the walk over the log that finds them.
    virtual bool mitSpaltenbreiten() const { return true; }
};

// The sections of the cover sheet other than the totals, windows and final score.
class IDeckblattLayout
{
public:
    virtual ~IDeckblattLayout() = default;
    struct Lauf
    {
        const TContestRec* rec = nullptr;
        const TContestKopf* kopf = nullptr;
        const TContestKopfZus* zus = nullptr;
        const TQsoFolge* qsos = nullptr;
        int32_t gesodx = 0, gesloc = 0, gesdxcc = 0;
        QString gesodxs, sdokk;
        TArrLongint255 arrqsoanz{}, arrmulti{}, arrpts{};
    };
    // Address, title, numbers, participation and further header values.
    virtual void kopfteil(TAlleRout& w, Lauf& lauf) = 0;
    // The band table (title line, band rows, lines, sum line).
    virtual void tabelle(TAlleRout& w, Lauf& lauf) = 0;
    virtual void linie(TAlleRout& w, Lauf& lauf) = 0;
    // The extra values and the declaration at the end.
    virtual void schluss(TAlleRout& w, Lauf& lauf) = 0;
};

namespace stdrout {

// The contest's QSOs in the order of a key (1 "Datum,Zeit", 4 the record number, 5 "DXCC", 18 "DOK1,DOK2", 19
// "CMulti"). Reads the contest's QSO table on each walk; tests replace it.
extern std::function<TQsoFolge(int nummer, int key)> qsoLeser;
// Whether the home call of the own call lies in Switzerland (DXCC prefix "HB9" in today's prefix table).
extern std::function<bool(const QString& call)> istSchweiz;

// The writer of an output kind (nullptr when none is installed); passing nullptr removes it.
IListenSchreiber* listenSchreiber(enumPrinterContest art);
void setListenSchreiber(enumPrinterContest art, IListenSchreiber* s);
IDeckblattLayout* deckblattLayout();
void setDeckblattLayout(IDeckblattLayout* l);

uint8_t DruckeDeckblatt(const TContestRec& contestRec, const TZeitraumVonBis& zvb, const TContestKopf& kopf,
                        const TContestKopfZus& zus);
// 0 when a list was written, 1 otherwise.
uint8_t DruckeListe(const TContestRec& contestRec, const TZeitraumVonBis& zvb, const TContestKopf& kopf,
                    const TContestKopfZus& zus, const QString& edoktext, const QString& ebandtext,
                    const QString& epwrtext, const QString& etrxtext, const QString& eanttext,
                    uint8_t eeinmannitemindex, bool alleBaender, QChar band);
// The single list of an output run: DruckeListe with alleBaender false, over all QSOs (band #0) or over the
// QSOs of one band (the band file of a VHF log: head, counts and records of that band only). For the
// VHF contest type '0' the EDI station texts come from the contest header (DOK, band, power, transceiver,
// antenna, single or multi operator), for every other type they are empty.
uint8_t DruckeEinzelliste(const TContestRec& contestRec, const TZeitraumVonBis& zvb, const TContestKopf& kopf,
                          const TContestKopfZus& zus, QChar band = QChar());
uint8_t DruckeBandliste(const TContestRec& contestRec, const TZeitraumVonBis& zvb, const TContestKopf& kopf,
                        const TContestKopfZus& zus);
uint8_t DruckeMultiCheckliste(const TContestRec& contestRec, const TContestKopf& kopf);

} // namespace stdrout
