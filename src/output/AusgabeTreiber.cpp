/*
 * Turns one output run into calls on the program's single writer object, reached through W(): list
 * runs, the cover sheet and the multiplier check list. QSOs come from qsoLeser, which a test can
 * replace. List lines come from the writer registered for the current printer kind. Four writers
 * are built in here, while the other writers and the cover-sheet layout are installed from
 * outside. For lists and the cover sheet, Deckblatt_ZaehleGesamt sets the totals first and the
 * window points then overwrite the points total. Only after that are lines or the final score
 * written, because those steps read the totals.
 */
#include "output/AusgabeTreiber.h"

#include "contest/ContestFkt.h"
#include "logdb/ContestQSOTabelle.h"
#include "logdb/dbContest.h"
#include "output/AusgabeHilfen.h"
#include "output/AusgabeUI.h"
#include "refdata/Prefixe.h"
#include "refdata/dbPrefix.h"

#include <map>

using namespace ausgabe;
using P = enumPrinterContest;

namespace {

// The organisers' formats of this unit as list writers.
class CabrilloSchreiber : public IListenSchreiber
{
public:
    // The band argument is not used by this header writer.
    void kopf(TAlleRout& w, TListenLauf& l, QChar) override
    {
        w.Liste_DruckeKopf_Cabrillo(QString(), *l.rec, *l.kopf, *l.zus, *l.qsos);
    }
    QString zeile(TAlleRout& w, TListenLauf& l, const TContLog& q) override
    {
        return w.Liste_GetZeile_Cabrillo(*l.rec, *l.kopf, q);
    }
};

class STFSchreiber : public IListenSchreiber
{
public:
    void kopf(TAlleRout& w, TListenLauf& l, QChar) override
    {
        w.Liste_DruckeKopf_STF(QString(), *l.rec, *l.kopf, *l.zus, *l.qsos);
    }
    QString zeile(TAlleRout& w, TListenLauf& l, const TContLog& q) override
    {
        return w.Liste_GetZeile_STF(*l.rec, *l.kopf, q);
    }
};

class ADIFSchreiber : public IListenSchreiber
{
public:
    // ADIF and the semicolon VHF list return false from mitSpaltenbreiten, so DruckeListe skips
    // the walk that measures column widths.
    void kopf(TAlleRout& w, TListenLauf& l, QChar) override { w.Liste_DruckeKopf_ADIF(*l.rec); }
    QString zeile(TAlleRout& w, TListenLauf& l, const TContLog& q) override
    {
        return w.Liste_GetZeile_ADIF(l.vollrst, *l.rec, *l.kopf, q);
    }
    bool mitSpaltenbreiten() const override { return false; }
};

class CsvUkwSchreiber : public IListenSchreiber
{
public:
    // DruckeListe sets schweiz before the header, and the same value passes on to every line.
    void kopf(TAlleRout& w, TListenLauf& l, QChar) override { w.Liste_DruckeKopf_CSV_UKW(*l.rec, *l.kopf, l.schweiz); }
    QString zeile(TAlleRout& w, TListenLauf& l, const TContLog& q) override
    {
        return w.Liste_GetZeile_CSV_UKW(*l.rec, *l.kopf, q, l.schweiz);
    }
    bool mitSpaltenbreiten() const override { return false; }
};

// Function-local statics: the built-in writers and the map are created on the first call and live
// until program end. The map holds pointers only, so a writer installed with setListenSchreiber
// stays owned by whoever installed it and must outlive its entry.
std::map<P, IListenSchreiber*>& schreiber()
{
    static CabrilloSchreiber cab;
    static STFSchreiber stf;
    static ADIFSchreiber adif;
    static CsvUkwSchreiber csv;
    static std::map<P, IListenSchreiber*> m{{P::ePrinterContest_Cabrillo, &cab},
                                            {P::ePrinterContest_STF, &stf},
                                            {P::ePrinterContest_ADIF, &adif},
                                            {P::ePrinterContest_CSV_UKW, &csv}};
    return m;
}

// Null until setDeckblattLayout installs a layout; without one, DruckeDeckblatt writes only the
// totals, windows and final score.
IDeckblattLayout* g_layout = nullptr;

// Every driver writes through this reference, so oAlleRout must point to the writer before any
// driver runs.
TAlleRout& W()
{
    return *oAlleRout;
}

} // namespace

namespace stdrout {

// Returns a lazy sequence where the key walk can be opened, and otherwise a list read in full. In
// the lazy case, each walk builds a new table and key walk through the factory. The count comes
// from the table's state, or -1 where that state cannot be read.
std::function<TQsoFolge(int, int)> qsoLeser = [](int nummer, int key) -> TQsoFolge {
    // One statement over the table's rows in the key's order on each walk: the rows, their order and their images
    // as the table object's walk gives them, without the work of its steps and without holding the log. Where
    // the table cannot be read that way, the table object walks it and the QSOs are held.
    struct Lauf : TQsoFolge::Quelle
    {
        ContestQSOTabelle tabelle;
        ContestQSOTabelle::Schluessellauf lauf;
        Lauf(int nummer, int key) : tabelle(nummer), lauf(tabelle, key) {}
        bool naechste(TContLog& q) override { return lauf.naechste(q); }
    };
    // A throw-away walk that only tests whether the table can be read this way; the sequence opens
    // its own walks later.
    if (!Lauf(nummer, key).lauf.fehler())
        return TQsoFolge([nummer, key] { return std::make_unique<Lauf>(nummer, key); },
                         [nummer]() -> qsizetype {
                             ContestQSOTabelle t(nummer);
                             ContestQSOTabelle::LogStand s;
                             return t.stand(s) ? s.gesamt : -1;
                         });
    TQsoListe v;
    TdbContest t(enumContest::eContestQSO, nummer);
    // The fallback reads every record in key order into a list; a log without records gives an
    // empty list.
    if (t.Erste(key, eDBLimitAll, QString())) {
        do {
            v.push_back(t.iRecContestQSO);
        } while (t.Naechste(true, true));
    }
    return v;
};

// GlobPrefixMenue is cleared during the lookup and put back afterwards, so the lookup always runs
// with it off. Without oPrefix, the call itself is looked up.
std::function<bool(const QString&)> istSchweiz = [](const QString& call) {
    const bool menue = oPrefix ? oPrefix->GlobPrefixMenue : false;
    if (oPrefix) oPrefix->GlobPrefixMenue = false;
    const QString heim = oPrefix ? oPrefix->CallAusCall(call, false, nullptr) : call;
    TdbPrefix tabelle(ePrefix);
    // FindePrefixHeute returns 0 when it finds the prefix; only then is the DXCC compared.
    const bool gefunden = tabelle.FindePrefixHeute(heim, false, nullptr, nullptr, true) == 0;
    const bool hb9 = gefunden && tabelle.DXCC() == QLatin1String("HB9");
    if (oPrefix) oPrefix->GlobPrefixMenue = menue;
    return hb9;
};

// Returns nullptr for a kind with no writer. The list driver then writes no header and an empty
// line per selected QSO.
IListenSchreiber* listenSchreiber(P art)
{
    const auto it = schreiber().find(art);
    return it == schreiber().end() ? nullptr : it->second;
}

// A writer for an already registered kind replaces the old one, built-in writers included.
void setListenSchreiber(P art, IListenSchreiber* s)
{
    if (s)
        schreiber()[art] = s;
    else
        schreiber().erase(art);
}

IDeckblattLayout* deckblattLayout()
{
    return g_layout;
}
void setDeckblattLayout(IDeckblattLayout* l)
{
    g_layout = l;
}

namespace {

void listenKopf(TListenLauf& lauf, QChar band)
{
    // SetTopXY runs even when no writer is registered.
    W().SetTopXY();
    if (IListenSchreiber* s = listenSchreiber(W().Drucker)) s->kopf(W(), lauf, band);
}

void listenKoerper(TListenLauf& lauf, const TZeitraumVonBis& zvb, bool alleBaender, QChar b, bool einzel)
{
    // vollrst is reset to true on each run. For ADIF with any type other than 'A', the user is
    // asked, with yes as the default answer.
    lauf.vollrst = true;
    if (W().Drucker == P::ePrinterContest_ADIF && typ(*lauf.kopf) != QLatin1Char('A'))
        lauf.vollrst = ausgabeUI().jaNein(QString(), QString(),
                                          QStringLiteral("Von der Kontrollnummer nur RS(T) exportieren?"), true);
    // The page end is checked before the first line and before each QSO; a new page repeats the
    // header with the same band.
    if (W().TestSeitenende()) listenKopf(lauf, b);
    lauf.lfdnr = 0;
    lauf.MaxZeilenlaenge = 0;
    IListenSchreiber* s = listenSchreiber(W().Drucker);
    // The band filter applies to the every-band list and to a single list given a band; a null
    // band in a single list writes every band. Each QSO's band code is compared with the code of
    // the band character.
    const bool nachBand = alleBaender || !b.isNull();
    // The lines ask the program's tables once per value while the list is written.
    struct Zeilen
    {
        Zeilen() { W().beginneZeilen(); }
        ~Zeilen() { W().endeZeilen(); }
    } zeilen;
    for (const TContLog& q : *lauf.qsos) {
        if (W().TestSeitenende()) listenKopf(lauf, b);
        if (!TAlleRout::inzeit(q.Zeit(), q.Datum(), zvb)) continue;
        if (nachBand && q.Bandcode() != b.unicode()) continue;
        // lfdnr counts only the QSOs that passed the window and band tests.
        ++lauf.lfdnr;
        // A value the file cannot hold as it stands is told with this QSO.
        W().setzeAktQso(&q);
        const QString z = s ? s->zeile(W(), lauf, q) : QString();
        W().StrOut(z, true, true);
        W().setzeAktQso(nullptr);
        lauf.MaxZeilenlaenge = std::max(lauf.MaxZeilenlaenge, int(trim(z).length()));
    }
    const P art = W().Drucker;
    // The STF and Cabrillo end follows every list, including each band of the every-band list; the
    // paper and E-Log end follow only a single list.
    if (art == P::ePrinterContest_STF) {
        W().Liste_DruckeEnde_STF();
    } else if (art == P::ePrinterContest_Cabrillo) {
        W().Liste_DruckeEnde_Cabrillo();
    } else if ((art == P::ePrinterContest_Papier || art == P::ePrinterContest_ELog) && einzel) {
        if (W().TestSeitenende()) listenKopf(lauf, b);
        if (s) s->ende(W(), lauf);
    }
}

} // namespace

uint8_t DruckeListe(const TContestRec& contestRec, const TZeitraumVonBis& zvb, const TContestKopf& kopf,
                    const TContestKopfZus& zus, const QString& edoktext, const QString& ebandtext,
                    const QString& epwrtext, const QString& etrxtext, const QString& eanttext,
                    uint8_t eeinmannitemindex, bool alleBaender, QChar band)
{
    // Totals come first, then the QSO sequence. Here only window 1 is checked before the window
    // points replace the points total.
    W().Deckblatt_ZaehleGesamt(contestRec, kopf, zus);
    // The list of every band walks the QSOs once per band: they are held for it.
    const TQsoFolge qsos = alleBaender ? TQsoFolge(TQsoListe(qsoLeser(kopf.Nummer(), 1))) : qsoLeser(kopf.Nummer(), 1);
    if (zvb.zv1 > 0 && zvb.zb1 > 0) W().Deckblatt_ZaehlePunkte_im_Wertungszeitraum(zvb, qsos);
    // The widths are the longest values of the log, whatever the order: a walk in record-number order reads the
    // table's rows one after the other instead of through the date index (a list of every band holds its QSOs).
    const IListenSchreiber* schreiber = listenSchreiber(W().Drucker);
    // The column widths are measured when no writer is registered or the writer asks for them.
    if (!schreiber || schreiber->mitSpaltenbreiten())
        W().Liste_GetSpaltenbreiten(contestRec, alleBaender ? qsos : qsoLeser(kopf.Nummer(), 4));
    TListenLauf lauf;
    lauf.rec = &contestRec;
    lauf.kopf = &kopf;
    lauf.zus = &zus;
    lauf.qsos = &qsos;
    lauf.edoktext = edoktext;
    lauf.ebandtext = ebandtext;
    lauf.epwrtext = epwrtext;
    lauf.etrxtext = etrxtext;
    lauf.eanttext = eanttext;
    lauf.eeinmannitemindex = eeinmannitemindex;
    // True only for type '0' with the stdInsideDL_ukwndlDOK flag, an installed istSchweiz and a
    // call it places in Switzerland.
    lauf.schweiz = kopf.stdInsideDL_ukwndlDOK() && kopf.typ() == '0' && istSchweiz && istSchweiz(kopf.Call());
    lauf.mitdok = false;
    if (!alleBaender) {
        listenKopf(lauf, band);
        listenKoerper(lauf, zvb, false, band, true);
        // A single list always reports 0.
        return 0;
    }
    // Stays 1 when BandArray holds no band code, since then nothing was written.
    uint8_t ergebnis = 1;
    for (int i = 0; i < int(contestRec.BandArray.size()); ++i) {
        const QChar bc = contestRec.BandArray[i];
        if (bc.isNull()) continue;
        if (i > 0) {
            // Band separator: a new page on paper, four lines of one blank in an E-Log file.
            if (W().Drucker == P::ePrinterContest_Papier)
                W().neueSeite();
            else if (W().Drucker == P::ePrinterContest_ELog)
                for (int k = 0; k < 4; ++k)
                    W().StrOut(QStringLiteral(" "));
        }
        listenKopf(lauf, bc);
        listenKoerper(lauf, zvb, true, bc, false);
        ergebnis = 0;
    }
    return ergebnis;
}

uint8_t DruckeEinzelliste(const TContestRec& contestRec, const TZeitraumVonBis& zvb, const TContestKopf& kopf,
                          const TContestKopfZus& zus, QChar band)
{
    if (kopf.typ() != '0')
        return DruckeListe(contestRec, zvb, kopf, zus, QString(), QString(), QString(), QString(), QString(), 0, false,
                           band);
    // A single-operator header gives item index 0, any other header 1.
    return DruckeListe(contestRec, zvb, kopf, zus, trim(kopf.DOK()), TdbContest::GetKopfBand(kopf, true),
                       trim(kopf.PWR()), trim(kopf.TRX()), trim(kopf.ANT()), kopf.EinMann() ? 0 : 1, false, band);
}

uint8_t DruckeBandliste(const TContestRec& contestRec, const TZeitraumVonBis& zvb, const TContestKopf& kopf,
                        const TContestKopfZus& zus)
{
    return DruckeListe(contestRec, zvb, kopf, zus, QString(), QString(), QString(), QString(), QString(), 0, true,
                       QChar());
}

uint8_t DruckeDeckblatt(const TContestRec& r, const TZeitraumVonBis& zvb, const TContestKopf& kopf,
                        const TContestKopfZus& zus)
{
    // The order matters. The statistics for the layout are gathered before kopfteil, the totals
    // before the window points, and both before the final score, which reads pktges and multges.
    W().SetTopXY();
    const TQsoFolge qsos = qsoLeser(kopf.Nummer(), 1);
    IDeckblattLayout::Lauf lauf;
    lauf.rec = &r;
    lauf.kopf = &kopf;
    lauf.zus = &zus;
    lauf.qsos = &qsos;
    TAlleRout::Deckblatt_Get_GesODX_Loc_DXCC(lauf.gesodx, lauf.gesloc, lauf.gesdxcc, lauf.gesodxs, qsos);
    // The Tavrel DOK text walks the QSOs in CMulti order, a second walk over the log.
    if (kopf.typ() == 'o') TAlleRout::Deckblatt_Vorbereitung_Tavrel(lauf.sdokk, kopf, qsoLeser(kopf.Nummer(), 19));
    TAlleRout::Deckblatt_Vorbereitung_Naval(lauf.arrqsoanz, lauf.arrmulti, lauf.arrpts, kopf, qsos);
    IDeckblattLayout* layout = deckblattLayout();
    if (layout) layout->kopfteil(W(), lauf);
    W().Deckblatt_ZaehleGesamt(r, kopf, zus);
    // Window points and window lines are written when any start time and any end time is above 0.
    // DruckeListe, by contrast, looks at window 1 only.
    if (zvb.zv1 + zvb.zv2 + zvb.zv3 + zvb.zv4 > 0 && zvb.zb1 + zvb.zb2 + zvb.zb3 + zvb.zb4 > 0) {
        W().Deckblatt_ZaehlePunkte_im_Wertungszeitraum(zvb, qsos);
        W().Deckblatt_DruckeWertungszeitraum(zvb);
    }
    // The band table is written only for MultiPro 0 or 2 or type 'i', and only when a layout is
    // installed.
    if ((r.MultiPro == 0 || r.MultiPro == 2 || kopf.typ() == 'i') && layout) layout->tabelle(W(), lauf);
    W().Deckblatt_DruckeEndergebnis(r, kopf, zus, qsos);
    if (layout) layout->linie(W(), lauf);
    W().StrOut(QStringLiteral(" "));
    if (layout) layout->schluss(W(), lauf);
    return 0;
}

// ---- multiplier check list ---------------------------------------------------------------------------------------

namespace {

struct CheckListe
{
    const TContestRec& rec;
    const TContestKopf& kopf;
    // One cell per band code, holding the first call of the current group on that band; gruppe is
    // the multiplier text of the line being collected.
    std::array<QString, 256> faecher{};
    QString gruppe;

    // Writes the title, padded to 65 places with the page number on paper only, then a header row:
    // 8 places for the multiplier and 13 per band of BandArray.
    void kopfSchritt()
    {
        W().SetTopXY();
        QString titel = rec.Druckcaption + QStringLiteral(" Multiplier Check List   ") +
                        (rec.SWLMode ? eigeneDaten().SWLNr : kopf.Call());
        titel = padCut(titel, 65);
        if (W().Drucker == P::ePrinterContest_Papier) titel += QStringLiteral("Page :") + QString::number(W().seite());
        W().setBold();
        W().StrOut(titel);
        W().setNormal();
        W().StrOut(QStringLiteral(" "));
        W().StrOut(QStringLiteral(" "));
        QString z = padCut(QStringLiteral("Multi"), 8);
        for (QChar bc : rec.BandArray)
            if (!bc.isNull()) z += padCut(baender().Code2BandName(bc, false), 13);
        W().StrOut(z);
        W().StrOut(QStringLiteral(" "));
    }
    // Writes the group and one 13-place cell per band. The page end is checked just before the
    // line, so a new page repeats the header.
    void gruppenZeile()
    {
        QString z = padCut(gruppe, 8);
        for (QChar bc : rec.BandArray)
            if (!bc.isNull()) z += padCut(faecher[bc.unicode() & 0xFF], 13);
        if (W().TestSeitenende()) kopfSchritt();
        W().StrOut(z, true, true);
    }
    void leeren() { faecher.fill(QString()); }
    bool belegt() const
    {
        for (const QString& s : faecher)
            if (!s.isEmpty()) return true;
        return false;
    }
    // Keeps only the first call per band within the group, cut to 12 characters and passed through
    // wertFuerDatei with its QSO.
    void merke(const TContLog& q)
    {
        QString& s = faecher[q.Bandcode()];
        if (s.isEmpty()) s = W().wertFuerDatei(q.CALL().left(12), false, &q);
    }
    // A new group line starts whenever the multiplier text changes. The group keeps the whole text (up to 8
    // characters, the width of the column), so a longer DOK text groups like a short one.
    void neueGruppe(const QString& text)
    {
        gruppenZeile();
        leeren();
        gruppe = text.left(8);
    }
};

// A band code of 0 or a blank means no band; such QSOs appear in no column.
bool ohneBand(const TContLog& q)
{
    return q.Bandcode() == 0 || q.Bandcode() == ' ';
}

} // namespace

// Writes two sections, by DOK and by DXCC, each chosen by bits of the multiplier set. Each walks
// the QSOs in the matching key order (18 and 5), so equal texts follow one another and form one
// group. Returns 0 in every case.
uint8_t DruckeMultiCheckliste(const TContestRec& rec, const TContestKopf& kopf)
{
    CheckListe c{rec, kopf, {}, {}};
    c.kopfSchritt();
    c.leeren();
    const TByteSet& m = rec.MultiSet;
    if (m.test(4) || m.test(8) || m.test(17)) {
        c.gruppe.clear();
        for (const TContLog& q : qsoLeser(kopf.Nummer(), 18)) {
            if (ohneBand(q)) continue;
            const QString text = trim(TContestFkt::GetDOK(q));
            if (text != c.gruppe) c.neueGruppe(text);
            if (!text.isEmpty()) c.merke(q);
        }
        // The last group is written only when one of its cells holds a call.
        if (c.belegt()) c.gruppenZeile();
        c.leeren();
    }
    if (m.test(2)) {
        c.gruppe.clear();
        for (const TContLog& q : qsoLeser(kopf.Nummer(), 5)) {
            if (ohneBand(q)) continue;
            const QString text = trim(q.DXCC());
            // A DXCC of "DL" counts only with bit 3. After that, bit 23 drops the continent "EU",
            // and otherwise bit 9 keeps only "EU".
            bool zaehlt = q.DXCC() != QLatin1String("DL") || m.test(3);
            if (m.test(23))
                zaehlt = zaehlt && q.Cont() != QLatin1String("EU");
            else if (m.test(9))
                zaehlt = zaehlt && q.Cont() == QLatin1String("EU");
            if (!zaehlt) continue;
            // A change of text starts a group and notes the QSO even where the new text is empty;
            // within a group, only a non-empty text is noted.
            if (text != c.gruppe) {
                c.neueGruppe(text);
                c.merke(q);
            } else if (!text.isEmpty()) {
                c.merke(q);
            }
        }
        if (c.belegt()) c.gruppenZeile();
        c.leeren();
    }
    return 0;
}

} // namespace stdrout
