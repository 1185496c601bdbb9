#pragma once
// The output writer: the one object through which every printout and every export file of a contest log
// passes. It owns the medium of the current run (the printer or one text file), the pen position on the
// printed page, the name of the written file, the totals and column widths the writers share and the flag
// that switches the cover sheet to English.
//
// A run is framed by the print and export dispatcher: InitDrucker, then InitDatei, then the drivers
// (AusgabeTreiber.h), then FertigMeldung where a single list was written, and always Entferne_Drucker and
// Entferne_Datei. Every line leaves through StrOut: files are Windows-1252 with CR LF line ends.
//
// The writers work on records: the contest header (TContestKopf), its extension (TContestKopfZus) and the
// current QSO (TContLog); QSO walks get the contest's QSOs in the order of the key they walk.
#include "contest/ContestRec.h"
#include "core/FileFkt.h"
#include "logdb/ContestRecords.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class TPrinterSS;

// Up to four time windows with optional dates that restrict which QSOs an output counts. A window whose
// start time is 0 is not set. Times are seconds since midnight, dates day numbers.
struct TZeitraumVonBis
{
    int32_t zv1 = 0, zv2 = 0, zv3 = 0, zv4 = 0;
    int32_t zb1 = 0, zb2 = 0, zb3 = 0, zb4 = 0;
    int32_t dv1 = 0, dv2 = 0, dv3 = 0, dv4 = 0;
    int32_t db1 = 0, db2 = 0, db3 = 0, db4 = 0;
};

// Per-band counts indexed by the band code's ordinal 1..255; entry 0 takes the QSOs without a band code.
using TArrLongint255 = std::array<int32_t, 256>;

using TQsoListe = std::vector<TContLog>;

// The QSOs of a log in one key's order, walked as often as a run needs them: read anew from the log's QSO table
// on each walk, one row held at a time (an output of a large log never holds the whole log), or held in memory
// (tests, and a log that only its table object can step through).
class TQsoFolge
{
public:
    // One walk over the rows: the next QSO into q, false after the last one.
    class Quelle
    {
    public:
        virtual ~Quelle() = default;
        virtual bool naechste(TContLog& q) = 0;
    };
    using Oeffner = std::function<std::unique_ptr<Quelle>()>;

    TQsoFolge() = default;
    // Held QSOs.
    TQsoFolge(TQsoListe qsos);
    TQsoFolge(std::initializer_list<TContLog> qsos) : TQsoFolge(TQsoListe(qsos)) {}
    // Walked QSOs: oeffne starts a walk; anzahl tells their number without one (none or below 0: a walk counts
    // them).
    TQsoFolge(Oeffner oeffne, std::function<qsizetype()> anzahl);

    class const_iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = TContLog;
        using difference_type = std::ptrdiff_t;
        using pointer = const TContLog*;
        using reference = const TContLog&;

        const_iterator() = default; // the end
        reference operator*() const { return m_p ? *m_p : m_lauf->q; }
        pointer operator->() const { return &**this; }
        const_iterator& operator++();
        bool operator==(const const_iterator& o) const
        {
            return ende() == o.ende() && (ende() || (m_p == o.m_p && m_lauf == o.m_lauf));
        }

    private:
        friend class TQsoFolge;
        struct Lauf
        {
            std::unique_ptr<Quelle> quelle;
            TContLog q;
        };
        bool ende() const { return m_p ? m_p == m_e : !m_lauf; }
        const TContLog *m_p = nullptr, *m_e = nullptr; // held: the current QSO and the end
        std::shared_ptr<Lauf> m_lauf;                  // walked: the walk and its current QSO; none at the end
    };
    const_iterator begin() const;
    const_iterator end() const { return const_iterator(); }
    qsizetype size() const;
    bool empty() const { return begin() == end(); }
    // All of them in memory.
    operator TQsoListe() const;

private:
    std::shared_ptr<const TQsoListe> m_gehalten;
    Oeffner m_oeffne;
    std::function<qsizetype()> m_anzahl;
};

class TAlleRout
{
public:
    // ---- Frame ------------------------------------------------------------------------------------------
    // Emits one line: upper-cased for Cabrillo and STF, five leading blanks for E-Log; for files every call
    // writes exactly one line, the flags only move the pen.
    void StrOut(const QString& s, bool neuzeile = true, bool linefeed = true);
    // One column value: trimmed for ADIF, CSV and CSV_UKW; cut or blank-padded to b characters otherwise.
    QString FS(const QString& s, int b) const;
    void SetTopXY();
    bool TestSeitenende();
    void setBold();
    void setBoldUnderline();
    void setNormal();
    bool InitDrucker(enumDruckContest wasdrucken);
    // band: a band code or #0 for no band.
    bool InitDatei(enumDruckContest wasdrucken, const TContestKopf& kopf, const TContestRec& contestRec, QChar band);
    void Liste_GetSpaltenbreiten(const TContestRec& contestRec, const TQsoFolge& qsos);
    void FertigMeldung();
    void Entferne_Drucker();
    void Entferne_Datei(const TContestRec& contestRec);

    // The output kind of an output mode.
    static enumPrinterContest druckerArt(enumDruckContest wasdrucken);
    // True while a file of the current run is open.
    bool dateiOffen() const;
    // A value as the file of the current run can hold it: a control character (a line break would end the line)
    // becomes a blank, and with semikolon (a file whose fields ";" separates) a ";" becomes ",". The length stays.
    // A value written otherwise than it stands is noted with its QSO (qso, or the QSO whose line is being written;
    // without one, the field of the line) and told once, when the file is closed. Every writer goes through here
    // (StrOut does for the control characters of every line), so all of them tell the same way.
    QString wertFuerDatei(const QString& s, bool semikolon, const TContLog* qso = nullptr) const;
    // The QSO whose line the writers are making (set by the list driver around each QSO line); nullptr: none.
    void setzeAktQso(const TContLog* qso) { m_aktQso = qso; }
    // The page number of the print job (1 on the first page; 0 without a print job).
    int seite() const;

    // ---- Look-ups of the QSO lines of a list ---------------------------------------------------------------
    // While the list driver writes the QSO lines of a list nothing changes the program's tables, so the lines
    // ask each of these once per value (a log has a few modes and entities and one own call): between
    // beginneZeilen and endeZeilen an answer is kept; outside they are asked each time.
    void beginneZeilen();
    void endeZeilen();
    // The Cabrillo mode of a mode text (empty when the mode table knows none).
    QString cabrilloModus(const QString& mode) const;
    // The own call, trimmed (eigenesCall(false)).
    QString eigenesCallKurz() const;
    // The own locator of the station data.
    QString eigenerLocator() const;
    // The ADIF entity number of a DXCC prefix (adifNummerVonDXCC; empty without it).
    QString adifNummer(const QString& dxcc) const;
    // Starts a new printer page (nothing for files).
    void neueSeite();

    // ---- Totals, scoring windows and score ---------------------------------------------------------------
    void Deckblatt_ZaehleGesamt(const TContestRec& contestRec, const TContestKopf& kopf, const TContestKopfZus& zus);
    void Deckblatt_ZaehlePunkte_im_Wertungszeitraum(const TZeitraumVonBis& zvb, const TQsoFolge& qsosNachZeit);
    static bool inzeit(int32_t azeit, int32_t adatum, const TZeitraumVonBis& zvb);
    // Best distance, worked locator squares and DXCC entities (empty values are not counted).
    static void Deckblatt_Get_GesODX_Loc_DXCC(int32_t& gesodx, int32_t& gesloc, int32_t& gesdxcc, QString& gesodxs,
                                              const TQsoFolge& qsosNachZeit);
    // The CMulti values of the program's own contest type, each followed by a blank (QSOs in CMulti order).
    static void Deckblatt_Vorbereitung_Tavrel(QString& sdokk, const TContestKopf& kopf,
                                              const TQsoFolge& qsosNachCMulti);
    // Per-band QSOs, QSOs with a multiplier and points of the Naval contest.
    static void Deckblatt_Vorbereitung_Naval(TArrLongint255& arrqsoanz, TArrLongint255& arrmulti,
                                             TArrLongint255& arrpts, const TContestKopf& kopf,
                                             const TQsoFolge& qsosNachZeit);
    void Deckblatt_DruckeWertungszeitraum(const TZeitraumVonBis& zvb);
    void Deckblatt_DruckeEndergebnis(const TContestRec& contestRec, const TContestKopf& kopf,
                                     const TContestKopfZus& zus, const TQsoFolge& qsosNachZeit);
    // The score of the log from the current totals: the figure the contest log window shows, claimed in
    // Cabrillo and STF, printed on the cover sheet and in the list's end block. For the 50/70 MHz contest's
    // categories that count large locator squares it is multiplied by their number (multges takes it).
    long long Score(const TContestRec& contestRec, const TContestKopf& kopf, const TContestKopfZus& zus,
                    const TQsoFolge& qsosNachZeit);

    // ---- Cabrillo --------------------------------------------------------------------------------------
    void Liste_DruckeKopf_Cabrillo(const QString& steilnahmeart, const TContestRec& contestRec,
                                   const TContestKopf& kopf, const TContestKopfZus& zus, const TQsoFolge& qsosNachZeit);
    QString Liste_GetZeile_Cabrillo(const TContestRec& contestRec, const TContestKopf& kopf, const TContLog& qso) const;
    void Liste_DruckeEnde_Cabrillo();

    // ---- STF -------------------------------------------------------------------------------------------
    void Liste_DruckeKopf_STF(const QString& steilnahmeart, const TContestRec& contestRec, const TContestKopf& kopf,
                              const TContestKopfZus& zus, const TQsoFolge& qsosNachZeit);
    QString Liste_GetZeile_STF(const TContestRec& contestRec, const TContestKopf& kopf, const TContLog& qso) const;
    void Liste_DruckeEnde_STF();

    // ---- Semicolon VHF list -------------------------------------------------------------------------------
    void Liste_DruckeKopf_CSV_UKW(const TContestRec& contestRec, const TContestKopf& kopf, bool schweiz);
    QString Liste_GetZeile_CSV_UKW(const TContestRec& contestRec, const TContestKopf& kopf, const TContLog& qso,
                                   bool schweiz) const;

    // ---- ADIF ------------------------------------------------------------------------------------------
    void Liste_DruckeKopf_ADIF(const TContestRec& contestRec);
    QString Liste_GetZeile_ADIF(bool _vollrst, const TContestRec& contestRec, const TContestKopf& kopf,
                                const TContLog& qso) const;

    // ---- EDI, paper/E-Log/CSV lists and cover-sheet layout: declared here by their writers ---------------

    // ---- Public state ------------------------------------------------------------------------------------
    enumPrinterContest Drucker = enumPrinterContest::ePrinterContest_Papier;
    bool englisch = false;

    // Totals over the whole log (filled by Deckblatt_ZaehleGesamt).
    int32_t zcmultiges = 0, zcmulti2ges = 0, zcmulti3ges = 0, multges = 0, pktges = 0, qsoges = 0;
    // Column widths in characters (filled by Liste_GetSpaltenbreiten).
    int32_t MaxRSTs = 0, MaxRSTr = 0, MaxCall = 0, MaxPkt = 0, MaxCMulti = 0, MaxCMulti2 = 0, MaxCMulti3 = 0;

    const QString& DateiName() const { return m_dateiName; }
    enumDruckContest wasdrucken() const { return m_wasdrucken; }
    int32_t aktpixx() const { return m_aktpixx; }
    int32_t aktpixy() const { return m_aktpixy; }
    int32_t lineheight() const { return m_lineheight; }
    int32_t linksrand() const { return m_linksrand; }
    double printerpixelsperinch() const { return m_ppi; }
    // The printer of the current print job (nullptr without one).
    TPrinterSS* drucker() const { return m_drucker.get(); }

    // The maker's web address in the comment lines of STF and ADIF and in the cover sheet's footer (the reserved
    // placeholder name the program uses everywhere).
    static QString webAdresse();
    // The program's name in the PROGRAMID field of an ADIF header.
    static QString adifProgrammId();
    // Looks up the ADIF entity number of a DXCC prefix in the prefix table; tests replace it.
    static std::function<QString(const QString&)> adifNummerVonDXCC;
    // The program folder with a trailing separator, where the station description files of STF live.
    static std::function<QString()> programmOrdner;

    TAlleRout();
    ~TAlleRout();
    TAlleRout(const TAlleRout&) = delete;
    TAlleRout& operator=(const TAlleRout&) = delete;

private:
    // The rules of the Cabrillo and STF exchange columns (report and rest of a sent or received exchange).
    QString cabrilloRST(const TContestRec& r, const TContestKopf& kopf, const TContLog& qso, bool gesendet,
                        const QString& gearbeitetesCall) const;
    QString stfRST(const TContestRec& r, const TContestKopf& kopf, const TContLog& qso, bool gesendet) const;
    void setFont(bool bold, bool underline);
    // Notes the fields of a file line that hold characters outside Windows-1252 (written as "?").
    void merkeNicht1252(const QString& zeile);
    // Notes a value written changed: with its QSO, or without one the field of the line at position p.
    void merkeGeaendert(const TContLog* qso, const QString& zeile, int p) const;

    int32_t m_aktpixx = 0, m_aktpixy = 0, m_lineheight = 0;
    double m_ppi = 0.0;
    int32_t m_linksrand = 0;
    enumDruckContest m_wasdrucken = enumDruckContest::eDruckContest_PapierDeckblatt;
    QString m_dateiName;
    // The file of the current run, written beside its target: it replaces an earlier file of that name only
    // when it is complete (Entferne_Datei).
    std::unique_ptr<dateien::TNebenDatei> m_datei;
    int m_ausnahmenBeiStart = 0; // exceptions in flight when the file was opened
    QStringList m_nicht1252;     // fields of the current file with characters outside Windows-1252
    bool m_fertigMelden = false; // the "file written" notice waits for the file to be closed
    // The QSOs (and the lines outside a QSO) of the current file with values written changed.
    mutable QStringList m_geaendertQsos, m_geaendertFelder;
    const TContLog* m_aktQso = nullptr;
    QByteArray m_zeile; // the bytes of the file line being written
    // The answers kept while the lines of a list are written (see beginneZeilen).
    struct Zeilenmerker
    {
        bool an = false;
        QHash<QString, QString> modus, adif;
        std::optional<QString> call, locator;
    };
    mutable Zeilenmerker m_merker;
    std::unique_ptr<TPrinterSS> m_drucker; // while a print job runs
};

// The one writer; created at start (createAlleRout), nullptr before.
extern TAlleRout* oAlleRout;
void createAlleRout();
void destroyAlleRout();
