#pragma once
// The entry logic of the contest log window without a window: the QSO being typed lives in the record buffer
// of the window's QSO table; the texts of the entry edits and the labels the window shows are plain values
// here. The window hands key events in (typing in the call edit, leaving an edit, Enter) and shows the labels
// and the score panel after each; tests drive the same operations directly.
//
// What it covers: preparing the next entry (serial numbers, default reports, preset exchange), the edits to
// and from the record with their normalisation, the light call check on each typing tick and the full check
// when the call edit is left (duplicates, prefix, bearing and distance, station data), the tentative new
// multipliers with their indicator, saving with its totals, the counts of the current band and the whole log,
// the score panel, band and mode changes, the entry modes and the clock with its band switch by period.
#include "contest/ContLogAlle.h"
#include "contest/ContestPunkte.h"
#include "contest/ContestRec.h"
#include "contestlog/EntryFeld.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <array>
#include <bitset>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TdbContest;

// The name of an entry field in the entry logic and its notices: "eCall", "eRSTr2", "eDatum", ...
QString feldName(EntryFeld f);
// The field of a name of feldName; nullopt for a name that is no entry field.
std::optional<EntryFeld> feldAusName(const QString& name);

// The exchange edits 1..4 of each side.
constexpr EntryFeld rstsFeld(int i)
{
    return EntryFeld(int(EntryFeld::eRSTs1) + i - 1);
}
constexpr EntryFeld rstrFeld(int i)
{
    return EntryFeld(int(EntryFeld::eRSTr1) + i - 1);
}

// A set of entry fields (the edits shown).
class FeldMenge
{
public:
    FeldMenge() = default;
    FeldMenge(std::initializer_list<EntryFeld> felder)
    {
        for (EntryFeld f : felder)
            setze(f);
    }
    bool enthaelt(EntryFeld f) const { return m_bits.test(size_t(f)); }
    void setze(EntryFeld f, bool drin = true) { m_bits.set(size_t(f), drin); }
    bool operator==(const FeldMenge&) const = default;

private:
    std::bitset<kEntryFelder> m_bits;
};

// The texts of the entry edits (index 1..4 of the exchange edits are used).
struct EntryFelder
{
    QString eCall, eCall2, eDatum, eZeit, eName, eQTH, eFreq, emode;
    std::array<QString, 5> eRSTs{}, eRSTr{};
    // The text of one edit.
    QString& operator[](EntryFeld f);
    const QString& operator[](EntryFeld f) const { return const_cast<EntryFelder&>(*this)[f]; }
};

// The labels of the entry line the logic writes.
struct EntryAnzeige
{
    QString lqsopartner = QStringLiteral("QSO-Partner");
    bool lqsopartnerRot = false;
    bool leCallRot = false;
    QString leinmultiname, leinmulti, imgeinmulti = QStringLiteral("contest-multileer");
    QString lbeam, lqrb, lMode, lband, lQSLs, lDatum, lZeit, lcallname;
    QString lDXCCLand;                   // newer layout: the country of the call, below bearing and distance
    QString lePunkte_, lemulti_, leqso_; // captions of the current band's score
    QString lPunkte_, lmulti_, lqso_;    // their values
    QString lNummer;
    QString lRSTs2_, lRSTr2_, lrstr3, lrstr4; // the exchange parts after the report, where they are not typed
    std::vector<TMultiItem> allMulties;       // the merged multiplier list (non-empty slots)
    // The notice of the entry line: what the last step found wrong (a warning, or an error when hinweisFehler
    // is set). The window shows it beside the entry; it never takes the keyboard. Empty: nothing to say.
    QString hinweis;
    bool hinweisFehler = false;
    // After an entry was refused: the edit that holds what is wrong (time, date or call); the window puts the
    // focus there. None: the focus goes on as usual.
    std::optional<EntryFeld> fokusZiel;
};

// One row of the score panel.
struct ScoreZeile
{
    QChar band;
    QString bandName;
    int qso = 0, multi = 0, punkte = 0;
    bool aktuell = false; // the row of the current band (shown yellow)
    bool multiSichtbar = true;
};

struct ScorePanel
{
    std::vector<ScoreZeile> zeilen;
    long long Q = 0, M = 0, P = 0, S = 0;
    QString ltotalqso, ltotalmulti, ltotalpunkte, ltotal;
    bool multiBlock = true, punkteBlock = true;
};

struct MultiBewertung;

// A question of the entry to the log: whether a value of a multiplier kind is worked on a band (with the kind's
// counting mode and the contest type, which decide what the search counts, and the mode where it counts per mode).
struct MultiFrage
{
    uint8_t kind = 0, modus = 0, typ = 0;
    QChar band;
    // Asked for all the contest's bands: those bands (band is then #0).
    QString baender;
    QString wert, mode;
    bool operator==(const MultiFrage&) const = default;
    friend size_t qHash(const MultiFrage& f, size_t seed = 0)
    {
        return qHashMulti(seed, f.kind, f.modus, f.typ, f.band, f.baender, f.wert, f.mode);
    }
};

// A run of many records through the entry that holds the log's write lock in one transaction for its whole
// length (the ADIF import): nothing but the run's own saves writes to the log meanwhile. While it is set
// (EntryModel::setzeLauf), the entry asks it what it would otherwise search the log for, and tells it of every
// QSO it saves. The run keeps what it learns for its own length; the entry keeps nothing of it.
class EntryLauf
{
public:
    virtual ~EntryLauf() = default;
    // Whether no QSO of the log logNummer can be an earlier QSO of the call for any duplicate rule; false where
    // the rules must look.
    virtual bool keinFrueheresQSO(int logNummer, const QString& call) = 0;
    // Whether the value is worked; suche searches the log for it.
    virtual bool multiGearbeitet(const MultiFrage& frage, const std::function<bool()>& suche) = 0;
    // The entry saved q into the log.
    virtual void gespeichert(const TContLog& q) = 0;
};

// The window sends the model the operator's texts and steps (typing tick, leaving an edit, Enter, band and mode
// changes) and shows what the model holds afterwards: the texts (felder), the labels of the entry line
// (anzeige) and the score panel (ZeigeBandauswertung). The model's state is its own; counts are read through
// stand().
class EntryModel
{
public:
    struct Umgebung
    {
        TContestRec* rec = nullptr;             // the rules record of the log (counts change MultiPro for a while)
        TdbContest* kopf = nullptr;             // header table, current record = the log's header
        TdbContest* kopfZus = nullptr;          // header extension table (may be absent)
        TdbContest* qso = nullptr;              // the window's QSO table: its buffer is the entry
        TContLogAlle* regeln = nullptr;         // the log's rules object
        TBerechnePunkteFunc punkte;             // the one points function of the log
        std::function<QDateTime()> uhrUTC;      // the clock; empty: the system's UTC clock
        std::function<int()> leseNaechsteLfdNr; // kept reuse number; empty: the contest settings
        std::function<void(int)> schreibeNaechsteLfdNr;
        QChar band;   // the band the entry starts on
        QString mode; // and its mode
    };

    // How the window shows the entry; set up once and again whenever the window's layout changes.
    struct Einrichtung
    {
        FeldMenge sichtbar; // the entry edits shown
        // The newer contest look: the window walks its numbered edits on Enter and asks for the save only in
        // the last one shown; every field then saves a complete entry.
        bool enterNachFolge = false;
        // The newer layout: the call's country is looked up for the line below bearing and distance.
        bool mitLand = false;
        // Captions of the entry edits for the notices (the window's captions; empty: the edit's own name).
        std::array<QString, kEntryFelder> caption{};
        bool zeitauto = false; // date and time follow the clock
        int eingabeModus = 0;  // 0 own settings, 1 live entry, 2 entering afterwards
        bool multiinvers = false;
        bool bandAuto = false; // switch the band by the contest period
    };

    // Where the entry stands and what it has counted: read by the window, the reports and the tests, changed
    // only by the model's own steps.
    struct Stand
    {
        QChar aktBand, lastBand;
        QString aktMode;
        int aktlfdnummer = 1, aktnraufband = 1, aktnraufmode = 1;
        uint8_t aktqsls = 0;            // the QSL-sent flag of the next QSO
        int AltDatum = 0, altzeit = -1; // date and time of the last accepted QSO; none at first
        double lastfreq = 0;
        QString AltCall, manuellloc, wagCallname, wagCallQTH;
        bool istdoppelt = false;

        // The multipliers of the current band (or contest), sorted per kind. Their marks (si: new, or already
        // in the log) are set only by the model, which knows how far down each kind's marks reach.
        TMultiesArray Multies;
        TNeuMultiesArray NeuMulties;
        TArrLongint255 arrMulties{}, arrPunkte{}, arrQSO{};
        int wagMulti = 0, wagPunkte = 0, wagQSO = 0, wagQSOBand = 0;
        uint8_t wagstartband = 0;
        bool MultiesInitialisiert = false;
        int beeps = 0; // the warning beeps given so far
    };

    explicit EntryModel(const Umgebung& u);
    ~EntryModel();

    // ---- what the window sends and shows ------------------------------------------------------------------
    // The texts of the entry edits as the model holds them (the window shows them after each step).
    const EntryFelder& felder() const { return f; }
    // The operator's texts before a step: of one edit, or of all of them.
    void setzeFeld(EntryFeld feld, const QString& text) { f[feld] = text; }
    void setzeFelder(const EntryFelder& felder) { f = felder; }
    // The edit holding the keyboard focus (none: no entry edit).
    void setzeFokus(std::optional<EntryFeld> feld) { m_fokus = feld; }
    // The labels, the notice and the multiplier list of the entry line: one snapshot the window shows.
    const EntryAnzeige& anzeige() const { return m_anzeige; }
    // How the window shows the entry (see Einrichtung). Switching the entry mode (SchalteInLiveModus) changes
    // zeitauto and eingabeModus.
    const Einrichtung& einrichtung() const { return m_einr; }
    void einrichten(const Einrichtung& e) { m_einr = e; }
    const Stand& stand() const { return st; }
    // Sets the entry line's notice (a warning, or an error); the window's own notices go there too.
    void melde(const QString& text, bool fehler = false);
    // The mode edit was typed in: its text is the entry's mode from now on (without the recount of a mode
    // change).
    void modeGetippt(const QString& mode) { st.aktMode = mode.left(6); }
    // The QSL-sent flag of the next QSO is switched (J/S/Y to N, anything else to Y).
    void QSLsUmschalten();
    // The name and QTH of the station known from elsewhere (an imported record): into their edits, and kept
    // for the QSO where the edits are not shown. An empty text changes nothing.
    void uebernimmNameQTH(const QString& name, const QString& qth);

    // ---- the entry cycle ------------------------------------------------------------------------------------
    void preeingabe();
    void QSOinEditor();
    void EditorInQSO();
    // The window's band and mode become the entry's and the next entry is prepared.
    void preeingabe(QChar band, const QString& mode);
    // Esc and the clear buttons: the entry is discarded and a new one prepared.
    void btnCleara1Click() { preeingabe(); }
    // The call normalisation of the entry ("-" to "/", blanks, trailing "#" to "/p").
    static QString normalisiereCall(const QString& eingabe);
    // The call edit's text normalised (kept while the edit's text stays the same).
    const QString& callNormal();
    // Whether a call holds only letters A-Z, digits (the slashed zero included) and "/".
    static bool callZeichenOk(const QString& call);
    // The first character of a call that no call may hold (both halves of a pair); empty when there is none.
    static QString falschesCallZeichen(const QString& call);
    // The notice for a call that holds a character no call has.
    static QString callZeichenHinweis(const QString& zeichen);
    // The notice for typed texts that the log cannot store as they stand (characters outside Windows-1252
    // become "?"): each such field with its text and what is stored; empty when every text can be stored.
    QString textHinweisCp1252() const;
    // The typing tick: the light processing of a changed call (prefix values and multipliers only).
    void CallChangePrim();
    // The call edit is left (Enter or focus change); enter: it was left with Enter. Returns true when the QSO
    // was saved.
    bool eCallExit(bool enter);
    // An exchange or other edit is left; with enter and when it is the last edit of the line the QSO is saved.
    bool feldExit(EntryFeld feld, bool enter);
    // Light check of the current call: duplicates (once per call), name/QTH, prefix warning.
    void CheckCall();
    void CheckMulti();
    void TrageStationEin();
    bool QSOok();

    // Saves the entry; false when it could not be added (the entry then stays as it was, with an error).
    bool speichern(bool vonImport = false);
    // The save key of the keyer bar (F12): only an entry the checks accept is saved.
    bool speichernF12()
    {
        EditorInQSO();
        return QSOok() && speichern();
    }
    // The next serial numbers are searched in the log again when next needed (a writer that takes the write
    // lock for a run of saves calls it once the lock is held).
    void nummernNeuSuchen() { m_nummern = NaechsteNummern(); }
    // After the log was renumbered or edited: every count is made again from the log, so no tentative or
    // stale multiplier inflates the score.
    void nachLogAenderung();
    // The tentative multipliers of the entry are dropped and the next count starts from the log (a QSO of the
    // log was changed).
    void zaehlungVerwerfen();
    // After a QSO was deleted: its points come off the current band (never below 0), the QSO off its count,
    // and all counts and the summary are rebuilt from the log. The QSO being typed stays as it was.
    void qsoGeloescht(const TContLog& q);
    // The renumbering's evaluation of the multiplier marks through the model's multiplier tables.
    MultiBewertung multiBewertung();

    // ---- counts and score -----------------------------------------------------------------------------------
    void ZaehleAktMulties();
    // The per-band summary of the log into the header (or its extension).
    void BerechneAlleMultiesUndAnzQSO();
    // The log is opened for entry. The header's work mark tells whether the last session ended without its
    // final recount (the program was killed): then the stored summary is stale and is made again at once from
    // a full count. The mark stays set while the log is open; the clean close clears it (arbeitsMarke). A
    // clean summary that agrees with the log's QSOs per band gives the counts of every band, so the first
    // entry only counts the multipliers of its own band.
    void logOeffnen();
    // The count of an opening whose last session was killed: the log counted in full (the counts of the entry's
    // band too, where they are not made yet) and its summary stored in the header. Also the count of every
    // reader of the summary outside the window while the work mark is set (see kopfsumme::aktuell).
    void summeNeuZaehlen();
    static void arbeitsMarke(TContestKopf& k, bool offen) { k.set_InArbeit(offen ? 1 : 0); }
    ScorePanel ZeigeBandauswertung() const;
    void AktualisiereMultiesUndPunkteImEditor();
    // While a run of many records passes through the entry (the ADIF import), the display texts of score,
    // number and multiplier list are not read: they rest and are made once, from the final counts, when the
    // run ends (ruhen false).
    void anzeigeRuhen(bool ruhen);
    // A run of records that holds the log's write lock in one transaction for its whole length (the ADIF import)
    // answers the entry's questions to the log while it is set; null when it has ended. The model does not own it.
    void setzeLauf(EntryLauf* lauf);

    // ---- multipliers of the entry ---------------------------------------------------------------------------
    void PruefeNeueMulties(TContLog& qso);
    void NeueMultiesZuruecknehmen();

    // ---- band, mode, clock ----------------------------------------------------------------------------------
    void WechsleBand(QChar was);
    void WechsleMode(const QString& mode);
    void timerzeitTimer();
    void SchalteInLiveModus(uint8_t b);
    // The band a period switch aims at now; #0 when no period is current.
    QChar periodenBand(int heute, int jetzt) const;
    static bool periodeAktuellJetzt(const TBandBisZeit& p, int heute, int jetzt);

    // The entry record (the buffer of the window's QSO table).
    TContLog& eintrag();
    uint8_t typ() const;

private:
    TContestKopf kopfRec() const;
    QString defaultReport(const QString& mode) const;
    // The start of a step of the entry: the warning of the last step goes.
    void neuerSchritt();
    // The edit whose date or time makes the entry unsavable; none when both are valid.
    std::optional<EntryFeld> zeitFeldUngueltig() const;
    QString normalisiereReport(QString r, const QString& mode) const;
    bool istLetztesFeld(EntryFeld feld) const;
    // The six duplicate rules in their fixed order; markiere runs for a rule that keeps and marks the QSO.
    // False when a rule refuses it.
    bool doppeltRegeln(const QString& call, int datum, const std::function<void()>& markiere);
    bool zeigt(EntryFeld feld) const { return m_einr.sichtbar.enthaelt(feld); }
    uint8_t zaehlModus(uint8_t kind) const;
    // The slot of arrMulties the multipliers of the entry's band go to.
    uint8_t multiSlot() const;
    int zaehleArt(uint8_t kind, QChar band, bool mitZaehlen, bool mitMulties, TMultiesArray& m,
                  const QString& such = QString(), const QString& suchmode = QString());
    // The counts of every counted kind on a band, summed; qso gets the band's QSOs (the walk of kind 2 with
    // mitZaehlen). Without qsosGefragt the caller does not want them: kind 2 is then walked only where it is a
    // multiplier (elsewhere its walk counts nothing else).
    int zaehleAlleArten(QChar band, bool mitZaehlen, bool mitMulties, TMultiesArray& m, uint16_t& qso, int16_t& m1,
                        int16_t& m2, int16_t& m3, bool qsosGefragt = true);
    using MultiWerte = std::array<QString, 24>;
    void pruefeMultiArt(TContLog& q, MultiWerte& werte, uint8_t kind, int breite);
    // Whether the value of a kind is worked on the band (the search of zaehleArt); with alleBaender on one of the
    // contest's bands instead.
    bool multiGearbeitet(uint8_t kind, QChar band, const QString& wert, const QString& mode, bool alleBaender = false);
    // The search of multiGearbeitet (1: worked), and the contest's bands it searches on with alleBaender (else
    // empty).
    int sucheArt(uint8_t kind, QChar band, const QString& wert, const QString& mode, bool alleBaender);
    QString fragBaender(bool alleBaender) const;
    void zeigeMultiVorhanden(uint8_t kind, const QString& wert);
    void fuegeNeuenMultiEin(uint8_t kind, const QString& wert);
    void nimmMultiZurueck(uint8_t kind);
    int naechsteLfdNr() const;
    void setzeNaechsteLfdNr(int n);
    QDateTime jetztUTC() const;
    QString bandName(QChar c) const;

    // Whether the multiplier tables and counts, with the tentative multipliers of the entry taken over, are
    // what a recount of the log would give after q is saved (then the next entry is prepared without one).
    bool zaehlungNachSpeichernAktuell(const TContLog& q) const;
    // Takes the serial numbers of the QSO being saved again (inside the save's transaction): from the log, or
    // without ausLog from the numbers known (searched under the write lock the caller holds).
    void nummernImSpeichern(TContLog& q, bool ausLog);

    // The counts of every band taken from the summary a clean close stored in the header, where that summary
    // is what the full count would give; false (nothing changed) where it cannot stand in for the count.
    bool kopfsummeUebernehmen();

    // The next overall, band and mode numbers of the entry: searched once, then carried on by the saves.
    void naechsteNummern(int& lfd, int& band, int& mode);
    void nummernGespeichert(const TContLog& q);

    Umgebung u;
    EntryFelder f;
    EntryAnzeige m_anzeige;
    Einrichtung m_einr;
    Stand st;
    std::optional<EntryFeld> m_fokus;
    // The next numbers known so far (overall, per band code, per mode); forgotten with every full count.
    struct NaechsteNummern
    {
        int lfd = 0;
        QHash<uint8_t, int> band;
        QHash<QString, int> mode;
    };
    NaechsteNummern m_nummern;
    bool m_anzeigeRuht = false;
    bool m_zaehlungAktuell = false; // set by a save whose counts are current; read once by preeingabe
    // The band whose counts the full count of the opening left current (none once anything counts again or
    // drops the counts, or a save changes them); read once by preeingabe.
    std::optional<QChar> m_oeffnungGezaehlt;
    // The texts the operator was last told would not be stored as typed (a save waits for one notice).
    QString m_cp1252Gewarnt;
    // Shows the notice of textHinweisCp1252; true when it is new (the operator has not seen it yet).
    bool meldeCp1252();
    // The last duplicate check that found no earlier QSO: what it asked and where the log stood.
    struct KeinDoppel
    {
        QString call, aktMode, eintragMode;
        int datum = 0;
        int32_t nummer = 0;
        int log = 0;
        uint8_t band = 0, typ = 0, regel = 0;
        std::pair<qint64, qint64> stand;
        bool operator==(const KeinDoppel&) const = default;
    };
    std::optional<KeinDoppel> m_keinDoppel;
    // The entry turns the same date, time and frequency back and forth between text and value several times per
    // QSO: the last conversion of each way is kept (with the service that made it) and answers the same question.
    template <class Von, class Nach> struct Umrechnung
    {
        const void* dienst = nullptr;
        Von von{};
        Nach nach{};
        bool gueltig = false;
        template <class F> const Nach& operator()(const void* d, const Von& v, F&& rechne)
        {
            if (!gueltig || dienst != d || !(von == v)) {
                nach = rechne(v);
                von = v;
                dienst = d;
                gueltig = true;
            }
            return nach;
        }
    };
    Umrechnung<QString, int> m_datumAusText, m_zeitAusText;
    Umrechnung<QString, double> m_freqAusText;
    Umrechnung<int, QString> m_datumAlsText, m_zeitAlsText;
    Umrechnung<double, QString> m_freqAlsText;
    // The call and time edits as the entry completes them.
    Umrechnung<QString, QString> m_callNormal, m_zeitVollstaendig;
    // The sent and the received exchange of the record split into the parts their edits show.
    Umrechnung<QString, std::array<QString, 4>> m_rstsTeile, m_rstrTeile;
    // The exchange text of each side as made from its edits, with what it was made of (the edits, the mode, the
    // kinds of the received fields): the entry makes the same text several times per QSO.
    struct RstText
    {
        std::array<QString, 5> teile;
        QString mode;
        std::array<int, 3> arten{};
        QString text;
        bool gueltig = false;
    };
    // Two per side: the edits and the record shown in them give two forms of the same exchange in turn.
    std::array<RstText, 4> m_rstText;
    std::array<uint8_t, 2> m_rstAeltester{};
    // Outside a run: the answers of the multiplier search found under one read lock of the database (see
    // multiGearbeitet), the lock's epoch and the count of own writes they were found at.
    quint64 m_antwortEpoche = 0;
    qint64 m_antwortStand = 0;
    // The values asked for, each with whether it was found worked (a check asks a few: a list, kept with its
    // storage from one check to the next).
    std::vector<std::pair<MultiFrage, bool>> m_multiAntworten;
    TMultiesArray m_scratch;
    // The contest's bands as the multiplier search over all of them takes them (see sucheArt, fragBaender), made
    // anew only when the contest's band list changed.
    struct Baender
    {
        TBandArray von{};
        QString text;
        std::vector<uint8_t> codes;
        bool gueltig = false;
    };
    mutable Baender m_baender;
    const Baender& baender() const;
    // The number of the check of a new call (eCallExit) under way outside a run, which keeps the database's read
    // lock for the whole check (0 in a run, and outside a check or where no lock could be taken).
    quint64 m_pruefNr = 0, m_pruefungen = 0;
    // Within one check of a new call (eCallExit checks the multipliers, enters the station's data and checks
    // them again): what the multiplier check (PruefeNeueMulties) made of which entry (in every field it reads),
    // and the counts it left. Its decisions follow from the entry, the contest's rules and the log, never from
    // the multiplier tables: where the station's data changed nothing it reads and the tables still stand as it
    // left them, a second check would take its new values back and enter the same again, and make the same of
    // the entry; the entry then becomes what the first one made of it, and the tables stay.
    struct MultiErgebnis
    {
        TContLog ein, aus;
        quint64 pruefNr = 0;
        qint64 aenderungen = 0;
        QChar band;
        QString mode;
        std::array<int, 3> arten{};
        bool swl = false;
        uint8_t typ = 0;
        bool invers = false;
        // The counts as the check left them: a change of the tables since shows in them (the new values of the
        // kinds the check enters, kept as the very texts the tables held).
        int wagMulti = 0, slot = 0, slotMulti = 0;
        std::array<QString, 23> neuMulties;
        std::array<int, TMultiesArray::Arten + 1> markeBis{}, werteBis{};
    };
    std::optional<MultiErgebnis> m_multiErgebnis;
    // The entry becomes what the check of this check of a new call made of it, where that holds for it (see
    // MultiErgebnis); false where it does not (nothing is changed then).
    bool multiErgebnisUebernehmen();
    // Per kind the last place in Multies that may hold a mark (0: none); every place behind it holds none.
    std::array<int, TMultiesArray::Arten + 1> m_markeBis{};
    // Per kind 1 + the last place in Multies that may hold a value (every place behind it is empty); 0: not known
    // (after a count wrote the values). Kept by the new multiplier and its taking back.
    std::array<int, TMultiesArray::Arten + 1> m_werteBis{};
    // The places of a kind that may hold a value (all of them while not known).
    int werteBis(uint8_t kind) const;
    // Takes the marks of the entry off the multiplier rows.
    void markenLoeschen();
    // Whether no QSO of the log can be an earlier QSO of the call for any duplicate rule, as the run of records
    // that holds the log knows it; false without a run and where a rule must look.
    bool keinFrueheresQSO(const QString& call);
    // A second view of the log for the look-up of an earlier QSO of the call, opened once.
    std::unique_ptr<TdbContest> m_such;
    // The prefix values and points of the entry (TContLogAlle::GetWerteStd).
    bool werteStd();
    // The run of records that holds the log (none while the operator types).
    EntryLauf* m_lauf = nullptr;
};
