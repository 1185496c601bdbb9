// The recount of all points of a contest log and the sums per band slot.
#include "contest/ContLogAlle.h"
#include "contest/ContestDienste.h"
#include "contest/ContestFkt.h"
#include "core/Cp1252.h"
#include "core/Messages.h"
#include "core/ToStrings.h"
#include "refdata/ToModi.h"
#include "storage/Sqlite.h"

#include <QElapsedTimer>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

void TContLogAlle::_prim_Zaehle_und_Punkte_alle(uint8_t& wagstartband, const TContestRec& contestRec,
                                                uint8_t contesttyp, TArrLongint255& arrPunkte, TArrLongint255& arrQSO,
                                                int& wagqso, int& wagqsoband, TdbContest& dbContestQSO,
                                                TdbContest& dbContestKopf, const TBerechnePunkteFunc& f)
{
    arrPunkte.fill(0);
    arrQSO.fill(0);
    wagqso = 1;
    wagqsoband = 0;
    std::unique_ptr<TFortschrittAnzeige> fortschritt;
    QElapsedTimer stoppuhr;
    stoppuhr.start();
    const auto jetzt = [&] { return fortschrittUhr ? fortschrittUhr() : stoppuhr.elapsed(); };
    const qint64 beginn = fortschrittNachMs > 0 ? jetzt() : 0;
    const auto oeffneFortschritt = [&] {
        fortschritt = hpFortschritt(QString(), QStringLiteral("Neuberechnung QSO-Punkte"), 500);
    };
    if (mitFortschritt && fortschrittNachMs <= 0) oeffneFortschritt();
    bool gewartet = fortschrittNachMs <= 0;
    // The rows are read and the changed points written through the log's QSO table (the record image and the
    // row number; Pkt has no column of its own), all in one transaction. The points function reads each QSO of a
    // band as the new copy of dbContestQSO (neuRecContestQSO); the table object's own copy (iRecContestQSO) is
    // that of the last of them once the walk is over. The prefix tables are handed over empty: a rule that needs
    // them opens a temporary one.
    const int tabNummer = dbContestQSO.GetLogNummer();
    ContestQSOTabelle tab(tabNummer);
    if (!tab.offen()) return;
    try {
        contestdienste::ContestTransaktion t;
        int schritt = 0;
        const int schrittweite = std::max(1, fortschrittSchritt);
        QList<QPair<qint64, QByteArray>> geaendert;
        // A full count holding the log in memory reads it from there (in the same order).
        const bool ausSpeicher =
            m_abbild && m_abbild->ganzesLog() && m_abbild->logNummer() == tabNummer && !m_abbild->fehler();
        // Each QSO as its image (TContLog::Size bytes): a record is made of a QSO of a band alone, the one the
        // points function reads, and of a QSO whose points change.
        bool mitBand = false;
        const auto proQSO = [&](const char* bild) {
            const uint8_t band = uint8_t(bild[TContLog::Off::Bandcode]);
            const uint8_t slot = GetZaehlBand(band, contestRec.MultiPro, contesttyp, false);
            if (slot > 0) {
                // Copied into the record's own bytes: the next QSO is copied into them in place.
                TContLog& q = dbContestQSO.neuRecContestQSO;
                q.assign(QByteArray::fromRawData(bild, TContLog::Size));
                mitBand = true;
                const uint16_t alt = q.Pkt();
                // The stored points are a 16-bit word: larger values wrap.
                const uint16_t neu =
                    uint16_t(f ? f(contestRec, dbContestKopf, dbContestQSO, nullptr, nullptr, nullptr) : 0);
                arrPunkte[slot] += neu;
                if (neu != alt) {
                    TContLog g;
                    g.assign(QByteArray::fromRawData(bild, TContLog::Size));
                    g.setPkt(neu);
                    geaendert.append({g.Nummer(), g.bytes()});
                }
                arrQSO[slot] += 1;
            }
            ++wagqso;
            wagstartband = band;
            if (++schritt % schrittweite == 0 && mitFortschritt && !gewartet && jetzt() - beginn >= fortschrittNachMs) {
                gewartet = true;
                oeffneFortschritt();
            }
            if (schritt % schrittweite == 0 && fortschritt) {
                bool abbruch = false;
                fortschritt->UpdateAnzeige(QString(), (schritt / schrittweite * 10) % 500, abbruch, 0);
            }
            return true;
        };
        if (ausSpeicher)
            m_abbild->alleBilder(proQSO);
        else if (!tab.alle([&](const TContLog& q) { return proQSO(q.bytes().constData()); }))
            return;
        for (const auto& [id, bild] : geaendert)
            tab.schreibeBild(id, bild);
        if (!t.commit()) return;
        if (m_abbild && m_abbild->logNummer() == tabNummer)
            for (const auto& [id, bild] : geaendert)
                m_abbild->ersetzeBild(id, bild);
        if (mitBand) dbContestQSO.iRecContestQSO.assign(dbContestQSO.neuRecContestQSO.bytes());
        // The table object shows the last QSO walked, with its new points.
        if (wagqso > 1) dbContestQSO.FindByRef(dbContestQSO.neuRecContestQSO.Nummer());
    } catch (const SqlError&) {
        // The transaction is rolled back: no points were changed.
    }
}

// ---- multipliers per band ----------------------------------------------------------------------------------

namespace {

// The key of the all-band walk and the widths of a kind: the width of the skip to the next value and the width
// a collected value is stored with.
struct ArtDaten
{
    int key = 0;
    int skip = 0;
    int breite = 0;
};

bool artDaten(uint8_t kind, ArtDaten& a)
{
    switch (kind) {
    case 1:
    case 22:
        a = {28, 4, 4};
        return true;
    case 2:
        a = {5, 6, 8};
        return true;
    case 4:
        a = {18, 8, 8};
        return true;
    case 5:
        a = {3, 4, 4};
        return true;
    case 6:
        a = {3, 6, 6};
        return true;
    case 10:
        a = {2, 14, 14};
        return true;
    case 12:
    case 15:
        a = {26, 2, 2};
        return true;
    case 16:
        a = {20, 4, 4};
        return true;
    // Districts over all bands in district order (key District,SDOK), so that each district is met once.
    case 18:
        a = {16, 1, 1};
        return true;
    case 19:
        a = {20, 6, 6};
        return true;
    default:
        return false;
    }
}

template <class DB> bool sucheAlle(DB& db, uint8_t kind, const QString& v, enumDBLimitTyp l, enumDBSearch g)
{
    switch (kind) {
    case 1:
    case 22:
        return db.SearchPrefix(v, l, g, kind == 22);
    case 2:
        return db.SearchDXCC(v, l, g);
    case 4:
        return db.SearchDOK(v, l, g);
    case 5:
    case 6:
        return db.SearchLoc(v, l, g);
    case 10:
        return db.SearchCall(v, l, g);
    case 12:
    case 15:
        return db.SearchWAZ_USStaat(v, l, g);
    case 16:
    case 19:
        return db.SearchCall2(v, l, g);
    case 18:
        return db.SearchDistrikt(v, l, g);
    default:
        return false;
    }
}

template <class DB> bool sucheBand(DB& db, uint8_t kind, uint8_t bc, const QString& v, enumDBLimitTyp l, enumDBSearch g)
{
    switch (kind) {
    case 1:
    case 22:
        return db.SearchBCPrefix(bc, v, l, g, kind == 22);
    case 2:
        return db.SearchBCDXCC(bc, v, l, g);
    case 4:
        return db.SearchBCDOK(bc, v, l, g);
    case 5:
    case 6:
        return db.SearchBCLoc(bc, v, l, g);
    case 10:
        return db.SearchBCCall(bc, v, l, g);
    case 12:
    case 15:
        return db.SearchBCWAZ_USStaat(bc, v, l, g);
    case 16:
    case 19:
        return db.SearchBCCall2(bc, v, l, g);
    case 18:
        return db.SearchBCDistrikt(bc, v, l, g);
    default:
        return false;
    }
}

// The search for one value of a kind (on a band or over the whole log) on one lean look-up of the table: the
// rows the table object's search for exactly that value finds and steps on to, in the same order, read by one
// prepared statement. It serves the walk of zaehleMulti for a search; anything else it is asked (a jump to
// another value, the first row of the log) it does not serve and says so (fehler), and the table object answers.
class WertSuche
{
public:
    WertSuche(ContestQSOTabelle& t, int key, const QList<QPair<QString, QString>>& gleich) : m_werte(t, key, gleich) {}

    TContLog neuRecContestQSO;

    bool ersteZeile()
    {
        if (m_gesucht) return nichtBedient();
        m_gesucht = true;
        return Naechste(false, true);
    }
    bool Naechste(bool, bool)
    {
        if (m_werte.naechste(neuRecContestQSO)) return true;
        neuRecContestQSO = TContLog();
        return false;
    }
    bool Erste(int, enumDBLimitTyp, const QString&) { return nichtBedient(); }
    bool fehler() const { return m_fehler || m_werte.fehler(); }

private:
    bool nichtBedient()
    {
        m_fehler = true;
        return false;
    }
    ContestQSOTabelle::Werte m_werte;
    bool m_gesucht = false;
    bool m_fehler = false;
};

bool sucheAlle(WertSuche& db, uint8_t, const QString&, enumDBLimitTyp, enumDBSearch)
{
    return db.ersteZeile();
}

bool sucheBand(WertSuche& db, uint8_t, uint8_t, const QString&, enumDBLimitTyp, enumDBSearch)
{
    return db.ersteZeile();
}

// The key and the conditions of the table object's search for exactly the value v of a kind: with band over
// the band's key (the band column first), else over the kind's key for the whole log. False where that search
// is no plain look-up of equal values (a locator is searched as a pattern, so is a DOK of one character on a
// band) or where the key text the storage layer makes of v would read otherwise than v (a pattern character,
// the key separator, blanks it drops, its stand-ins for a lone #0 or "["), and for a band the key text of no
// character of its own.
bool wertSucheVon(uint8_t kind, const uint8_t* band, const QString& v, int& key, QList<QPair<QString, QString>>& gleich)
{
    if (v.isEmpty() || v == QLatin1String("[") || v.contains(QLatin1Char('%')) || v.contains(QLatin1Char('|')) ||
        std::any_of(v.begin(), v.end(), [](QChar c) { return c.unicode() <= 0x20; }))
        return false;
    gleich.clear();
    if (band) {
        if (*band <= 0x20) return false;
        gleich.append({QStringLiteral("Bandcode"), QString(cp1252::toChar(*band))});
    }
    auto gleichWert = [&](const char* spalte) { gleich.append({QLatin1String(spalte), v}); };
    switch (kind) {
    case 1:
    case 22:
        key = band ? 22 : 28;
        gleichWert("Prefix");
        if (kind == 22) gleich.append({QStringLiteral("DXCC"), QStringLiteral("DL")});
        return true;
    case 2:
        key = band ? 10 : 5;
        gleichWert("DXCC");
        return true;
    case 4: {
        if (band && v.size() == 1) return false;
        key = band ? 21 : 18;
        // A DOK is keyed in two columns: its first six characters and the rest (of eight at most).
        const QString d = v.left(8);
        gleich.append({QStringLiteral("DOK1"), d.left(6)});
        gleich.append({QStringLiteral("DOK2"), d.mid(6)});
        return true;
    }
    case 10:
        key = band ? 9 : 2;
        gleichWert("Call");
        return true;
    case 12:
    case 15:
        key = band ? 25 : 26;
        gleichWert("WAZ_USStaat");
        return true;
    case 16:
    case 19:
        key = band ? 27 : 20;
        gleichWert("Call2");
        return true;
    case 18:
        key = band ? 14 : 16;
        gleichWert("District");
        return true;
    default:
        return false;
    }
}

// Whether one of the DOKs the count of districts walks over (of the band, or of the log) can make a district
// count. The table walk does not ask: it meets every QSO anyway; nor does a search for one value, which never
// counts districts.
// nie: the ASCII letters with which no DOK that f holds for begins (see ContestQSOAbbild::einDOK).
bool distriktMoeglich(TdbContest&, uint8_t, const std::function<bool(const QString&)>&, uint32_t)
{
    return true;
}

bool distriktMoeglich(WertSuche&, uint8_t, const std::function<bool(const QString&)>&, uint32_t)
{
    return true;
}

bool distriktMoeglich(ContestQSOAbbild& db, uint8_t bc, const std::function<bool(const QString&)>& f, uint32_t nie)
{
    return db.einDOK(bc, f, nie);
}

// A count over the whole log that jumps from value to value searches on the first column of the kind's key
// from its first jump on. Held in memory, that column comes with the key's order, read from the key's index
// once instead of a second time at the first jump. The table and a search for one value read nothing ahead.
void spalteMitFolge(TdbContest&, int) {}

void spalteMitFolge(WertSuche&, int) {}

void spalteMitFolge(ContestQSOAbbild& db, int key)
{
    db.folgeMitErsterSpalte(key);
}

// The QSOs of a band that a walk over the band meets, counted where they were not moved from another band; false
// where only the walk can tell (see ContestQSOAbbild::qsosAufBand). The table and a search for one value walk.
bool qsosAufBand(TdbContest&, uint8_t, int&)
{
    return false;
}

bool qsosAufBand(WertSuche&, uint8_t, int&)
{
    return false;
}

bool qsosAufBand(ContestQSOAbbild& db, uint8_t bc, int& anzahl)
{
    return db.qsosAufBand(bc, anzahl);
}

// The record numbers a count walk has met: a bit per number (the numbers of a log lie close together), a set for
// the few that lie far off.
class GeseheneNummern
{
public:
    bool contains(qint64 nr) const
    {
        if (nr >= 0 && size_t(nr) / 64 < m_worte.size()) return (m_worte[size_t(nr) / 64] & bit(nr)) != 0;
        return m_weit.contains(nr);
    }
    // Notes nr; false when it was met before. Asked for every QSO a count walks: always inline.
    Q_ALWAYS_INLINE bool merke(qint64 nr)
    {
        if (nr < 0 || size_t(nr) / 64 >= m_worte.size()) return merkeWeiter(nr);
        uint64_t& w = m_worte[size_t(nr) / 64];
        if (w & bit(nr)) return false;
        w |= bit(nr);
        return true;
    }

private:
    // A number past the words held so far.
    bool merkeWeiter(qint64 nr)
    {
        if (nr >= 0 && nr < kBitsHoechstens) {
            m_worte.resize(std::max<size_t>(size_t(nr) / 64 + 1, m_worte.size() * 2));
            return merke(nr);
        }
        if (m_weit.contains(nr)) return false;
        m_weit.insert(nr);
        return true;
    }
    static uint64_t bit(qint64 nr) { return uint64_t(1) << (nr % 64); }
    static constexpr qint64 kBitsHoechstens = qint64(1) << 24;
    std::vector<uint64_t> m_worte; // 64 numbers a word
    QSet<qint64> m_weit;
};

// The value of a kind in a QSO (multi::multiWert) is made from one or two fields of its image only: where
// they hold the same bytes as in the QSO asked before, the value is the one made then and is not made again (a
// walk in key order meets the QSOs of one value one after another).
class WertVonBild
{
public:
    WertVonBild(uint8_t kind, const TContestRec& r) : m_kind(kind), m_r(r)
    {
        std::array<multi::BildBereich, 2> bereiche{};
        const int felder = multi::multiWertFelder(kind, bereiche);
        // The fields' bytes are compared in words of 8 bytes read from the image, the bytes past a field masked
        // out. A field whose words would reach past the image, or fields that need more words than are kept: the
        // value is made for every QSO.
        for (int i = 0; i < felder && m_anzahl >= 0; ++i) {
            const multi::BildBereich& f = bereiche[size_t(i)];
            for (int w = 0; 8 * w < f.breite; ++w) {
                if (f.ab < 0 || f.ab + 8 * w + 8 > int(TContLog::Size) || m_anzahl == int(m_worte.size())) {
                    m_anzahl = -1;
                    break;
                }
                std::array<unsigned char, 8> maske{};
                for (int k = 0; k < 8 && 8 * w + k < f.breite; ++k)
                    maske[size_t(k)] = 0xFF;
                std::memcpy(&m_masken[size_t(m_anzahl)], maske.data(), 8);
                m_ab[size_t(m_anzahl++)] = f.ab + 8 * w;
            }
        }
        if (felder == 0) m_anzahl = -1;
    }

    QString operator()(const TContLog& q)
    {
        const ByteRecord& b = q.layoutBytes();
        if (m_anzahl < 0 || b.size() < TContLog::Size) return multi::multiWert(m_kind, q, m_r);
        if (m_gemacht && gleich(b.data())) return m_wert;
        for (int n = 0; n < m_anzahl; ++n)
            m_worte[size_t(n)] = wort(b.data(), n);
        m_wert = multi::multiWert(m_kind, q, m_r);
        m_gemacht = true;
        return m_wert;
    }

private:
    // Word n of the fields of an image, its bytes past the field zero.
    uint64_t wort(const char* bild, int n) const
    {
        uint64_t x;
        std::memcpy(&x, bild + m_ab[size_t(n)], 8);
        return x & m_masken[size_t(n)];
    }
    bool gleich(const char* bild) const
    {
        for (int n = 0; n < m_anzahl; ++n)
            if (wort(bild, n) != m_worte[size_t(n)]) return false;
        return true;
    }

    uint8_t m_kind;
    const TContestRec& m_r;
    // The words of the fields (-1: the value is made for every QSO): where each begins in the image, which of its
    // bytes are the fields', and their bytes in the QSO asked before.
    int m_anzahl = 0;
    std::array<int, 4> m_ab{};
    std::array<uint64_t, 4> m_masken{}, m_worte{};
    bool m_gemacht = false;
    QString m_wert;
};

QChar modeCode(const TContLog& q)
{
    return oModi ? oModi->GetModeCode(q.Mode()) : QChar();
}

// Whether kind multi is counted band by band, not over the whole contest (a contest of type 'L' never is).
bool proBandGezaehlt(uint8_t multi, const TContestRec& r, uint8_t typ)
{
    return multiProBandweise(multiProDerArt(r, multi)) && typ != 'L';
}

template <class DB>
int zaehleMulti(DB& db, uint8_t multi, uint8_t aband, uint16_t& qso, int16_t& multi1, int16_t& multi2, int16_t& multi3,
                bool mitZaehlen, bool mitMulties, const TContestRec& r, TMultiesArray& Multies,
                const QString& SuchMulti, const QString& Suchmode, const TContestKopf& kopf, const MultiUmgebung& u,
                TFortschrittAnzeige* FortschrittWinCtrl, const std::vector<uint8_t>* baender = nullptr)
{
    const uint8_t typ = kopf.typ();
    int result = 0, i = 0, schritt = 0;
    QString last;
    const bool zaehltQSOs = mitZaehlen && multi == 2;
    if (zaehltQSOs) qso = 0;
    ArtDaten art;
    if (!(artGezaehlt(r, multi) || zaehltQSOs) || !artDaten(multi, art)) return 0;
    const uint8_t mp = multiProDerArt(r, multi);
    const bool proBand = proBandGezaehlt(multi, r, typ);
    const bool suche = !SuchMulti.isEmpty();
    const QChar suchCode = Suchmode.isEmpty() ? QChar() : Suchmode[0];
    // The QSOs of a band counted without DXCC multipliers: no DXCC the walk meets counts (TestMulti), so the walk
    // only counts the QSOs not moved from another band, each once, and ends at the band's end or at a QSO whose
    // image names another band. Where no QSO of the band does, the order of the walk does not matter.
    if (zaehltQSOs && proBand && !suche && !r.MultiSet.test(eMultiDXCC) && !FortschrittWinCtrl) {
        int n = 0;
        if (qsosAufBand(db, aband, n)) {
            qso = uint16_t(n);
            return 0;
        }
    }
    // A district counts only from a DOK that passes as one. Where no DOK of the QSOs walked does, in any case
    // of its letters (the index finds DOKs without regard to case), the count is 0 and collects nothing: the
    // walk, which cannot jump over such QSOs, is not made.
    if (multi == 18 && !suche) {
        const auto kannZaehlen = [&](const QString& dok) {
            const QString d = dok.trimmed();
            return multi::DistriktMultiErlaubt(d, r, kopf) || multi::DistriktMultiErlaubt(d.toUpper(), r, kopf) ||
                   multi::DistriktMultiErlaubt(d.toLower(), r, kopf);
        };
        // The DOK is asked as it stands, in capitals and in small letters: one that begins with an ASCII letter
        // begins with that letter, in one case or the other, each time. Where the contest lets no DOK begin
        // with the letter in either case, no DOK of that letter is asked.
        uint32_t nie = 0;
        for (int b = 0; b < 26; ++b)
            if (!multi::DistriktAnfangErlaubt(QChar(char16_t('A' + b)), r, kopf) &&
                !multi::DistriktAnfangErlaubt(QChar(char16_t('a' + b)), r, kopf))
                nie |= 1u << b;
        if (!distriktMoeglich(db, proBand ? aband : 0, kannZaehlen, nie)) return 0;
    }
    WertVonBild wertVonBild(multi, r);
    auto wert = [&] { return wertVonBild(db.neuRecContestQSO); };
    // A district value is the letter of a DOK, but whether it counts is judged on the whole DOK: QSOs of one
    // letter may differ in that ("Q03" counts, the special DOK "QRP" does not). Such a QSO neither answers the
    // search for its letter nor lets the count jump over the letter's other QSOs.
    auto dokZaehlt = [&](const TContLog& q) {
        return multi != 18 || multi::DistriktMultiErlaubt(q.DOK1().trimmed(), r, kopf);
    };

    // The start of a count walk: the first row of the log (or of the band) in key order.
    auto anfang = [&] {
        return proBand ? sucheBand(db, multi, aband, SuchMulti, eDBLimit1, eDBSearchCheckedGleich)
                       : db.Erste(art.key, eDBLimitCache, QString());
    };
    // The rows are read a page at a time (a search for one value starts with its first row only): the count jumps
    // over equal values and the search mostly ends at its first row, so neither reads the whole log first.
    bool ok;
    if (!proBand && !suche) {
        // Only a count that does not walk every row jumps (see "gehen" below).
        if (!mitZaehlen && typ != 'L') spalteMitFolge(db, art.key);
        ok = anfang();
    } else if (!proBand) {
        ok = sucheAlle(db, multi, SuchMulti, eDBLimit1, eDBSearchCheckedGleich);
        // The value's first QSO lies on the band asked for (or on one of the bands asked for).
        const auto aufBand = [&](uint8_t b) {
            return baender ? std::find(baender->begin(), baender->end(), b) != baender->end() : b == aband;
        };
        ok = ok && (aufBand(db.neuRecContestQSO.Bandcode()) || typ == 'i' || typ == 5) && wert() == SuchMulti;
    } else {
        ok = sucheBand(db, multi, aband, SuchMulti, eDBLimit1, eDBSearchCheckedGleich);
        ok = ok && (!suche || wert() == SuchMulti) && db.neuRecContestQSO.Bandcode() == aband;
    }

    // The rows met and the values counted so far. A jump can land behind the walk when a row's key columns do not
    // agree with its record or a value holds a character the key search reads as a pattern: such a jump is not
    // taken (the walk steps on from its last row instead), a row met again is not counted again and a value
    // already counted does not count twice.
    GeseheneNummern gesehen;
    QSet<QString> gezaehlteWerte;
    while (ok) {
        // The row the walk stands on; read only until the walk moves on (no copy of its image per row).
        const TContLog& q = db.neuRecContestQSO;
        const QString value = wert();
        const qint64 nr = q.Nummer();
        const bool wieder = !gesehen.merke(nr);
        bool erzwungen = false;
        bool ende = false;
        if (!wieder && q.ZuBand_alt() == 0) {
            bool zaehleQSO = zaehltQSOs;
            if (!suche) {
                const bool neu = multi::TestMulti(multi, value, last, r, QString(), mitZaehlen, kopf, q, u, false) &&
                                 (multi != 2 || value != last) && !gezaehlteWerte.contains(value);
                if (neu && mp == 2 && modeCode(q) != suchCode) {
                    erzwungen = true;
                } else if (neu) {
                    const int wertigkeit = 1 + multi::ZusatzMultiPunkte(multi, q, kopf, r, u);
                    result += wertigkeit;
                    if (mitZaehlen) {
                        if (multi::CheckMultiNamen(multi, 1, r)) multi1 = int16_t(multi1 + wertigkeit);
                        if (multi::CheckMultiNamen(multi, 2, r)) multi2 = int16_t(multi2 + wertigkeit);
                        if (multi::CheckMultiNamen(multi, 3, r)) multi3 = int16_t(multi3 + wertigkeit);
                    }
                    if (mitMulties && i < TMultiesArray::Werte) {
                        ++i;
                        if (!(multi == 4 && value == QLatin1String("NM") && typ == '1'))
                            Multies.at(multi, i).s = value.leftJustified(art.breite, QLatin1Char(' '), true).left(8);
                    }
                    if (multi::KennwortInRSTr_LeerOderErfuellt(r, q)) {
                        last = value;
                        gezaehlteWerte.insert(value);
                    }
                }
            } else if (!q.istdoppelt() && dokZaehlt(q) && multi::KennwortInRSTr_LeerOderErfuellt(r, q) &&
                       !(mp == 2 && modeCode(q) != suchCode)) {
                result = 1;
                if (typ != '6') {
                    ende = true;
                } else {
                    const QString m = TContestFkt::GetRSTr(q).mid(3, 2);
                    if (!m.trimmed().isEmpty() && m != QLatin1String("NM"))
                        ende = true;
                    else
                        result = 0;
                }
            }
            if (zaehleQSO) ++qso;
        }
        if (ende) break;

        // Next record.
        if (mitZaehlen && ++schritt % 10 == 0 && FortschrittWinCtrl) {
            bool abbruch = false;
            FortschrittWinCtrl->UpdateAnzeige(QString(), schritt % 500, abbruch, 0);
        }
        // A DOK is keyed in two columns: the jump works on its first six characters, a longer DOK is walked. A
        // duplicate brings no multiplier: a later QSO of its value may, so the walk steps on to it.
        const bool gehen = wieder || mitZaehlen || suche || q.istdoppelt() ||
                           multi::KennwortInRSTr_DaUndNichtErfuellt(r, q) || typ == 'L' ||
                           (proBand && (typ == '6' || erzwungen)) || (multi == 4 && value.size() > 6) ||
                           (value != last && !dokZaehlt(q));
        if (gehen) {
            ok = db.Naechste(false, true);
        } else if (multi == 18 && value == QLatin1String("Z")) {
            ok = false;
        } else {
            // The next greater key: the value blank-padded to the skip width and counted up by one (the storage
            // layer drops trailing blanks of a key value, so the padding must end in a counted-up character).
            const QString naechster = ToStrings::current().IncStr(value, multi == 4 ? 6 : art.skip, QLatin1Char(' '));
            ok = proBand ? sucheBand(db, multi, aband, naechster, eDBLimit1, eDBSearchCheckedAlle)
                         : sucheAlle(db, multi, naechster, eDBLimit1, eDBSearchCheckedAlle);
            // Landing on the same value ends the walk. A jump that lands behind the walk (on a row already met, or
            // on a value before this one in key order, which ignores case) is not taken: the walk is set back on
            // this row and steps on from it.
            if (ok && wert() == value) {
                ok = false;
            } else if (ok && (gesehen.contains(db.neuRecContestQSO.Nummer()) ||
                              QString::compare(wert(), value, Qt::CaseInsensitive) < 0)) {
                ok = anfang();
                while (ok && db.neuRecContestQSO.Nummer() != nr)
                    ok = db.Naechste(false, true);
                ok = ok && db.Naechste(false, true);
            }
        }
        if (ok && proBand) ok = db.neuRecContestQSO.Bandcode() == aband;
        if (ok && suche) ok = wert() == SuchMulti;
    }
    return result;
}

} // namespace

int TContLogAlle::_prim_Zaehle_Multi_auf_Band(uint8_t multi, uint8_t aband, uint16_t& qso, int16_t& multi1,
                                              int16_t& multi2, int16_t& multi3, bool mitZaehlen, bool mitMulties,
                                              const TContestRec& r, TMultiesArray& Multies, const QString& SuchMulti,
                                              const QString& Suchmode, TdbContest& dbContestKopf, TdbContest& db,
                                              TFortschrittAnzeige* FortschrittWinCtrl)
{
    return zaehleMultiAufBand(multi, aband, qso, multi1, multi2, multi3, mitZaehlen, mitMulties, r, Multies, SuchMulti,
                              Suchmode, dbContestKopf, db, FortschrittWinCtrl, nullptr);
}

int TContLogAlle::_prim_Multi_auf_Baendern(uint8_t multi, const std::vector<uint8_t>& baender, const TContestRec& r,
                                           TMultiesArray& m, const QString& SuchMulti, const QString& Suchmode,
                                           TdbContest& dbContestKopf, TdbContest& db)
{
    uint16_t qso = 0;
    int16_t m1 = 0, m2 = 0, m3 = 0;
    const bool proBand = proBandGezaehlt(multi, r, dbContestKopf.getRecKopf().typ());
    // Searched band by band, the value is found on a band only where its first QSO lies there.
    if (proBand || SuchMulti.isEmpty()) {
        for (uint8_t b : baender)
            if (zaehleMultiAufBand(multi, b, qso, m1, m2, m3, false, false, r, m, SuchMulti, Suchmode, dbContestKopf,
                                   db, nullptr, nullptr) == 1)
                return 1;
        return 0;
    }
    if (baender.empty()) return 0;
    return zaehleMultiAufBand(multi, baender.front(), qso, m1, m2, m3, false, false, r, m, SuchMulti, Suchmode,
                              dbContestKopf, db, nullptr, &baender) == 1
               ? 1
               : 0;
}

int TContLogAlle::zaehleMultiAufBand(uint8_t multi, uint8_t aband, uint16_t& qso, int16_t& multi1, int16_t& multi2,
                                     int16_t& multi3, bool mitZaehlen, bool mitMulties, const TContestRec& r,
                                     TMultiesArray& Multies, const QString& SuchMulti, const QString& Suchmode,
                                     TdbContest& dbContestKopf, TdbContest& db, TFortschrittAnzeige* FortschrittWinCtrl,
                                     const std::vector<uint8_t>* baender)
{
    const TContestKopf kopf = dbContestKopf.getRecKopf();
    const MultiUmgebung u = multiUmgebung();
    // A search for one value asks one lean look-up of the table for the rows of that value.
    if (!SuchMulti.isEmpty() && wertSucheSchnell && db.GetTyp() == enumContest::eContestQSO &&
        db.getTreiberTyp() == eTreiberSQLite) {
        const bool proBand = proBandGezaehlt(multi, r, kopf.typ());
        int key = 0;
        QList<QPair<QString, QString>> gleich;
        if (wertSucheVon(multi, proBand ? &aband : nullptr, SuchMulti, key, gleich)) {
            ContestQSOTabelle tab(db.GetLogNummer());
            const uint16_t qsoVorher = qso;
            const int16_t m1 = multi1, m2 = multi2, m3 = multi3;
            int r1 = 0;
            bool bedient = false;
            {
                WertSuche w(tab, key, gleich);
                r1 = zaehleMulti(w, multi, aband, qso, multi1, multi2, multi3, mitZaehlen, mitMulties, r, Multies,
                                 SuchMulti, Suchmode, kopf, u, FortschrittWinCtrl, baender);
                bedient = !w.fehler();
            }
            if (bedient) return r1;
            qso = qsoVorher;
            multi1 = m1;
            multi2 = m2;
            multi3 = m3;
        }
    }
    // A count (no search) over the log held in memory walks the same rows in the same order as over the table.
    if (m_abbild && SuchMulti.isEmpty() && m_abbild->logNummer() == db.GetLogNummer() && !m_abbild->fehler()) {
        const uint16_t qsoVorher = qso;
        const int16_t m1 = multi1, m2 = multi2, m3 = multi3;
        const int r1 = zaehleMulti(*m_abbild, multi, aband, qso, multi1, multi2, multi3, mitZaehlen, mitMulties, r,
                                   Multies, SuchMulti, Suchmode, kopf, u, FortschrittWinCtrl, baender);
        if (!m_abbild->fehler()) return r1;
        // A walk the memory does not serve: the table answers, from the same start.
        qso = qsoVorher;
        multi1 = m1;
        multi2 = m2;
        multi3 = m3;
    }
    return zaehleMulti(db, multi, aband, qso, multi1, multi2, multi3, mitZaehlen, mitMulties, r, Multies, SuchMulti,
                       Suchmode, kopf, u, FortschrittWinCtrl, baender);
}

TContLogAlle::ZaehlAbbild::ZaehlAbbild(TContLogAlle& regeln, bool schlank, bool mitBand,
                                       const std::vector<int>& folgenAusZeilen)
    : m_regeln(regeln)
{
    // A count inside another keeps the outer one's memory.
    if (m_regeln.m_abbild) return;
    const int nr = m_regeln.dbcontestLog().GetLogNummer();
    auto a = std::make_unique<ContestQSOAbbild>(nr, schlank, mitBand, folgenAusZeilen);
    if (!a->geladen()) return;
    m_regeln.m_abbild = std::move(a);
    m_eigenes = true;
}

TContLogAlle::ZaehlAbbild::~ZaehlAbbild()
{
    if (m_eigenes) m_regeln.m_abbild.reset();
}

std::vector<int> TContLogAlle::folgenDerZaehlung(const TContestRec& r, uint8_t typ, const std::vector<uint8_t>& arten)
{
    std::vector<int> keys;
    for (const uint8_t multi : arten) {
        // As zaehleMulti decides: a kind counted, over the whole contest, walked from the first row of its key.
        ArtDaten art;
        if (multi == 18 || !artGezaehlt(r, multi) || !artDaten(multi, art)) continue;
        if (!proBandGezaehlt(multi, r, typ) && std::find(keys.begin(), keys.end(), art.key) == keys.end())
            keys.push_back(art.key);
    }
    return keys;
}

MultiUmgebung TContLogAlle::multiUmgebung()
{
    MultiUmgebung u;
    u.dxccHeute = [](const QString& call) { return punkte::dxccHeute(call, nullptr, nullptr, nullptr); };
    u.istDSWMitglied = [this](const QString& v) { return IstDSWMitglied(v); };
    u.stationen = feststationen();
    return u;
}
