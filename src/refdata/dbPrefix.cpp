/*
 * Resolves calls, prefixes and DXCC entities to prefix rows giving country, entity, zones and
 * validity dates. TdbPrefix positions its store with finde or search on numbered keys, sometimes
 * with a filter given both as SQL text and as a predicate. Several finders keep a last-result
 * cache: LastFkt plus the arguments, and copies of both records. A repeated question therefore
 * restores the earlier row without a query. FindePrefix tries the own and special tables, then
 * fixed German rows by date, then suchePrefixKandidaten. That function shortens the call step by
 * step, pruefePrefix matches each candidate with wildcards, and pruefePrefixGueltig checks dates,
 * successor entities and redirections recursively, bounded by the counters in Ctx.
 */
#include "refdata/dbPrefix.h"

#include "core/Cp1252.h"
#include "refdata/PrefixAuswahl.h"
#include "refdata/PrefixDates.h"
#include "refdata/Prefixe.h"
#include "refdata/dbPrefixDat.h"

#include <algorithm>
#include <set>

using namespace prefixrec;

namespace {

// Empty until setDxccChooser stores one; while empty, prefixMenueWahl falls back to AuswahlDXCC.
DxccChooser& chooserSlot()
{
    static DxccChooser c;
    return c;
}

// '#', '?' and '~' mark the positions in a stored prefix that stand for a range of characters.
bool isWildcard(QChar c)
{
    return c == QLatin1Char('#') || c == QLatin1Char('?') || c == QLatin1Char('~');
}
// Only ASCII digits and upper-case letters count, which is why FindePrefix upper-cases the call
// first.
bool isDigitC(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}
bool isLetterC(QChar c)
{
    return c.unicode() >= 'A' && c.unicode() <= 'Z';
}

// Always exactly n characters: "DL" with n = 6 gives "DL    ", and a longer text is cut.
QString padCut(const QString& s, int n)
{
    return s.left(n).leftJustified(n, QLatin1Char(' '));
}

// Appends the call area digit to a bare letter prefix.
void appendAreaDigit(QString& t, const QString& call)
{
    // Calls of two characters or fewer are left alone. With t "DL" and call "DL1ABC" the third
    // character is a digit, so t becomes "DL1". With t "W" and call "W1AW", t becomes "W1".
    if (call.size() <= 2) return;
    if (isLetterC(call.at(0)) && isLetterC(call.at(1)) && isDigitC(call.at(2)))
        t += call.at(2);
    else if (isLetterC(call.at(0)) && isDigitC(call.at(1)))
        t += call.at(1);
    else if (isDigitC(call.at(0)) && isLetterC(call.at(1)) && isDigitC(call.at(2)))
        t += call.at(2);
}

bool allLetters(const QString& s)
{
    for (QChar c : s)
        if (!isLetterC(c)) return false;
    return true;
}

// Restores the global menu switch when a look-up ends.
struct MenueGuard
{
    bool saved;
    // The switch is saved before being turned off, so every exit restores the caller's value.
    // Without oPrefix there is nothing to switch.
    explicit MenueGuard(bool off) : saved(oPrefix ? oPrefix->GlobPrefixMenue : true)
    {
        if (off && oPrefix) oPrefix->GlobPrefixMenue = false;
    }
    ~MenueGuard()
    {
        if (oPrefix) oPrefix->GlobPrefixMenue = saved;
    }
};

// Counts as on when oPrefix is absent.
bool globMenue()
{
    return oPrefix ? oPrefix->GlobPrefixMenue : true;
}

} // namespace

void setDxccChooser(DxccChooser chooser)
{
    chooserSlot() = std::move(chooser);
}
const DxccChooser& dxccChooser()
{
    return chooserSlot();
}

TdbPrefix::TdbPrefix(enumPrefix Typ, enumTreiberTyp TreiberTyp)
    : TdbPrefixBase(Typ, TreiberTyp), LastIRec(recordSize(Typ)), LastNeuRec(recordSize(Typ))
{
    // The merged table is rebuilt every time such an object is built, but only when its store
    // opened.
    if (Typ == ePrefixAll && m_store) rebuildMerged();
}

TdbPrefix::~TdbPrefix() = default;

// --- record copies ---------------------------------------------------------------------------------------

void TdbPrefix::SetRecPrefix(const ByteRecord& TPref)
{
    // Only the kinds that isT or isE accept take a record copy; other kinds ignore it.
    if (isT() || isE()) setRecords(TPref);
}

ByteRecord TdbPrefix::GetRecPrefix() const
{
    // A copy of the new-record buffer, limited to SizePrefix bytes.
    return ByteRecord(m_neuRec.bytes(), SizePrefix);
}

void TdbPrefix::CopyToEig(TdbPrefix& dbPrefixEig) const
{
    dbPrefixEig.SetRecPrefix(GetRecPrefix());
}

void TdbPrefix::CopyFromEig(const TdbPrefix& dbPrefixEig)
{
    SetRecPrefix(dbPrefixEig.GetRecPrefix());
}

// --- positioning look-ups ----------------------------------------------------------------------------------

bool TdbPrefix::FindeNr(const QString& s)
{
    return finde(1, {s});
}

bool TdbPrefix::FindeAutore(int i)
{
    // These two kinds never answer this look-up; the other kinds use their main key.
    if (m_typ == ePrefixPos || m_typ == ePrefixADIFFarbe) return false;
    return finde(getHauptKeyNr(), {QString::number(i)});
}

bool TdbPrefix::FindeADIF(int i)
{
    if (m_typ != ePrefix) return false;
    // Rows with sel 'H' are preferred. If none carries the number, any row with that ADIF number
    // on key 13 is taken.
    PrefixFilter f{QStringLiteral("(sel='H')"),
                   [](const ByteRecord& r) { return charField(r, OffSel) == QLatin1Char('H'); }};
    if (finde(13, {QString::number(i)}, &f)) return true;
    return finde(13, {QString::number(i)});
}

bool TdbPrefix::SearchADIF(int i)
{
    if (m_typ != ePrefix) return false;
    // The filter is given both as SQL and as a record predicate, so it holds whichever way the
    // store searches.
    PrefixFilter f{QStringLiteral("(ADIFNr='%1')").arg(i), [i](const ByteRecord& r) { return r.i16(OffADIFNr) == i; }};
    return search(13, {QString::number(i)}, eDBLimitAll, &f);
}

bool TdbPrefix::FindePrefixMenue(const QString& prefix, const QString& menue)
{
    if (!isT() && !isE()) return false;
    // A hit needs the previous cached call to be this same function with the same prefix and menu.
    // It returns the old answer and puts the old records back.
    if (LastFkt == QLatin1String("FDM") && LastMenue == menue && LastPrefix == prefix) {
        restoreLast();
        return LastResultB;
    }
    const bool r = finde(3, {prefix, menue});
    LastLoeschen();
    LastFkt = QStringLiteral("FDM");
    LastPrefix = prefix;
    LastMenue = menue;
    LastResultB = r;
    saveLast();
    return r;
}

bool TdbPrefix::SearchPrefixMenue(const QString& prefix, const QString& menue, enumDBLimitTyp dbLimit,
                                  enumDBSearch gleich)
{
    Q_UNUSED(gleich);
    if (!isT() && !isE()) return false;
    return search(3, {prefix, menue}, dbLimit);
}

bool TdbPrefix::FindeDXCCPrefix(const QString& dxcc, const QString& prefix)
{
    if (!isT() && !isE()) return false;
    // With both arguments empty, the current record is cleared and false is returned; the cache is
    // left as it was.
    if (dxcc.isEmpty() && prefix.isEmpty()) {
        m_iRec.clear();
        return false;
    }
    if (LastFkt == QLatin1String("FDP") && LastDXCC == dxcc && LastPrefix == prefix) {
        restoreLast();
        return LastResultB;
    }
    const bool r = finde(2, {dxcc, prefix});
    LastLoeschen();
    LastFkt = QStringLiteral("FDP");
    LastDXCC = dxcc;
    LastPrefix = prefix;
    LastResultB = r;
    saveLast();
    return r;
}

bool TdbPrefix::SearchDXCC(const QString& dxcc, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    Q_UNUSED(gleich);
    if (!isT() && !isE()) return false;
    return search(2, {dxcc}, dbLimit);
}

bool TdbPrefix::FindeHauptDXCC(const QString& dxcc)
{
    if (m_typ != ePrefix) return false;
    return finde(14, {QStringLiteral("H"), dxcc});
}

bool TdbPrefix::SearchHauptDXCC(const QString& dxcc, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    Q_UNUSED(gleich);
    if (m_typ != ePrefix) return false;
    return search(14, {QStringLiteral("H"), dxcc}, dbLimit);
}

bool TdbPrefix::FindeWAEPrim(const QString& wae)
{
    if (m_typ != ePrefix && !isE()) return false;
    return finde(9, {wae});
}

bool TdbPrefix::SearchWAEPrim(const QString& wae, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    Q_UNUSED(gleich);
    if (m_typ != ePrefix && !isE()) return false;
    return search(9, {wae}, dbLimit);
}

bool TdbPrefix::SearchWiePref(const QString& wiepref, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    Q_UNUSED(gleich);
    if (!isT() && !isE()) return false;
    // The merged table searches key 5 for the redirection prefix, and every other kind key 11.
    return search(isT() ? (m_typ == ePrefixAll ? 5 : 11) : 11, {wiepref}, dbLimit);
}

bool TdbPrefix::SearchUPrefixPrim(const QString& pref, enumDBLimitTyp dbLimit, enumDBSearch gleich)
{
    Q_UNUSED(gleich);
    // The merged table has the prefix on key 4, while the main table and the own and special kinds
    // have it on key 10.
    if (m_typ == ePrefixAll) return search(4, {pref}, dbLimit);
    if (m_typ == ePrefix || isE()) return search(10, {pref}, dbLimit);
    return false;
}

bool TdbPrefix::FindeCountry(const QString& country)
{
    if (m_typ != ePrefix) return false;
    // Positions with search at limit 1 rather than finde.
    return search(7, {country}, eDBLimit1);
}

bool TdbPrefix::FindePrefixPrim(const QString& pref)
{
    if (!isT() && !isE()) return false;
    // With SQLite, a current row that already carries this prefix answers at once.
    if (m_treiberTyp == eTreiberSQLite && Prefix() == pref) return true;
    if (tscache) {
        const auto& v = *tscache;
        auto less = [](const QString& a, const QString& b) { return prefixkeys::compareKeyText(a, b) < 0; };
        // cachedummy is the insertion point left by the previous look-up. If pref sorts strictly
        // between the two cache entries around it, the prefix cannot exist and no search is made.
        if (cachedummy > 0 && cachedummy < int(v.size()) &&
            prefixkeys::compareKeyText(v[size_t(cachedummy)], pref) > 0 &&
            prefixkeys::compareKeyText(v[size_t(cachedummy - 1)], pref) < 0)
            return false;
        // The cache is sorted with compareKeyText, so lower_bound finds the insertion point; it is
        // kept for the next call, and an unequal entry means no row.
        auto it = std::lower_bound(v.begin(), v.end(), pref, less);
        cachedummy = int(it - v.begin());
        if (it == v.end() || prefixkeys::compareKeyText(*it, pref) != 0) return false;
    }
    if (isT()) return finde(1, {pref});
    // Own and special rows: the whole own prefix is compared, the first six characters in Prefix1 and the
    // rest in PrefixZus, so that a longer own call is told apart from its shorter neighbours.
    return finde(13, {pref.left(CapPrefix), pref.mid(CapPrefix, CapQSLBureau)});
}

bool TdbPrefix::SearchPrefixPrim(const QString& pref, enumDBLimitTyp dbLimit, bool auchnachfolgende,
                                 enumDBSearch gleich)
{
    Q_UNUSED(gleich);
    if (isT()) return search(1, {pref}, dbLimit);
    if (!isE()) return false;
    // With following rows allowed, the search starts at the split own prefix and may land on the
    // next row after it.
    if (auchnachfolgende) return search(13, {pref.left(CapPrefix), pref.mid(CapPrefix, CapQSLBureau)}, dbLimit);
    // The first own row whose whole own prefix begins with pref.
    if (pref.size() <= CapPrefix) return search(13, {pref + QLatin1Char('%')}, dbLimit);
    // A longer pref must match the first six characters exactly, and its remainder is matched as a
    // pattern against PrefixZus.
    return search(13, {pref.left(CapPrefix), pref.mid(CapPrefix) + QLatin1Char('%')}, dbLimit);
}

// --- last-result cache -------------------------------------------------------------------------------------

void TdbPrefix::LastLoeschen()
{
    LastFkt.clear();
    LastCall.clear();
    LastDXCC.clear();
    LastPrefix.clear();
    LastMenue.clear();
    LastDatum = 0;
    LastPMenue = false;
    LastResultI = 0;
    LastResultB = false;
}

void TdbPrefix::saveLast()
{
    LastIRec = m_iRec;
    LastNeuRec = m_neuRec;
}

// A cached answer puts the object back on the row it answered with, whatever moved it meanwhile.
void TdbPrefix::restoreLast()
{
    m_iRec = LastIRec;
    m_neuRec = LastNeuRec;
}

// --- FindePrefix -------------------------------------------------------------------------------------------

uint8_t TdbPrefix::FindePrefix(const QString& CallIn, int Datum, const QsoFieldSource* qso, bool& MMenue,
                               TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec, bool MitEigSpec)
{
    // The cache key holds the upper-cased call, the date and the menu switch, because a menu
    // choice can change the answer.
    QString Call = cp1252::upper(CallIn);
    if (LastFkt == QLatin1String("FP") && LastCall == Call && LastDatum == Datum && LastPMenue == globMenue()) {
        restoreLast();
        return uint8_t(LastResultI);
    }
    MMenue = false;
    uint8_t result = 1;
    m_versuche = 0;
    // onExit runs finish on every return below, so early answers are cached as well.
    auto finish = [&]() {
        LastLoeschen();
        LastFkt = QStringLiteral("FP");
        LastCall = Call;
        LastDatum = Datum;
        LastPMenue = globMenue();
        LastResultI = result;
        saveLast();
        return result;
    };
    struct OnExit
    {
        std::function<void()> f;
        bool armed = true;
        ~OnExit()
        {
            if (armed) f();
        }
    } onExit{[&] { finish(); }};

    // The merged table already holds the own and special rows, so they are checked separately only
    // for the other kinds.
    if (MitEigSpec && m_typ != ePrefixAll) {
        if (FindePrefixEigSpec(Call, dbPrefixEig, dbPrefixSpec) == 0) {
            result = 0;
            return result;
        }
    }
    Ctx ctx;
    ctx.qso = qso;
    // A date of zero or less means today; ctx.heute passes that on to the entity chooser.
    if (Datum <= 0) {
        Datum = prefixdates::todayUTC();
        ctx.heute = true;
    }
    const int slash = int(Call.indexOf(QLatin1Char('/')));
    if (slash >= 0 && oPrefix) {
        const QString base = Call.left(slash), suffix = Call.mid(slash + 1);
        int L = 0;
        // When SpecialCall accepts the split call, the base is cut to the length L it reports and
        // the suffix is kept.
        if (oPrefix->SpecialCall(base, suffix, L, false)) Call = base.left(L) + QLatin1Char('/') + suffix;
    }
    // Only when the prefix cache is loaded, for main-table kinds and calls over three characters
    // starting with D. A second letter from A to L takes the DL row after 16.09.1973 and the DLDM
    // row on or before it. M, N, O, Q or R take DL after 31.12.1979, DMY2 between the two dates,
    // and DLDM before. So "DM2ABC" in 1975 gives the DMY2 row with prefix "DM2". InitPrefixCache
    // fills these rows.
    if (tscache && isT() && Call.size() > 3 && Call.startsWith(QLatin1Char('D')) && oPrefix) {
        const int d1973 = prefixdates::fromString(QStringLiteral("16.09.1973"));
        const int d1979 = prefixdates::fromString(QStringLiteral("31.12.1979"));
        const QChar c = Call.at(1);
        const ByteRecord* row = nullptr;
        if (c.unicode() >= 'A' && c.unicode() <= 'L')
            row = Datum > d1973 ? &oPrefix->PrefixDL : &oPrefix->PrefixDLDM;
        else if (c == QLatin1Char('M') || c == QLatin1Char('N') || c == QLatin1Char('O') || c == QLatin1Char('Q') ||
                 c == QLatin1Char('R'))
            row = Datum > d1973 ? (Datum > d1979 ? &oPrefix->PrefixDL : &oPrefix->PrefixDMY2) : &oPrefix->PrefixDLDM;
        if (row) {
            SetRecPrefix(*row);
            SetPrefix(Call.left(3));
            result = 0;
            return result;
        }
    }
    const uint8_t r = suchePrefixKandidaten(Call, Datum, ctx);
    if (r == 0) {
        // The found prefix is tidied up. A trailing '-' is dropped and the first wildcard, looked
        // for as '?', then '#', then '~', takes the call's character at that position, so "OH?"
        // for "OH0XX" becomes "OH0". A one- or two-letter prefix then gets the call's area digit.
        QString t = Prefix();
        if (t.endsWith(QLatin1Char('-'))) t.chop(1);
        int k = int(t.indexOf(QLatin1Char('?')));
        if (k < 0) k = int(t.indexOf(QLatin1Char('#')));
        if (k < 0) k = int(t.indexOf(QLatin1Char('~')));
        if (k >= 0 && Call.size() > k) t[k] = Call.at(k);
        if (t.size() == 2 && allLetters(t)) appendAreaDigit(t, Call);
        if (t.size() == 1 && allLetters(t)) appendAreaDigit(t, Call);
        SetPrefix(t);
        result = 0;
        MMenue = ctx.mmenue;
    } else {
        // 2 means a row matched but its dates do not cover the date; any other failure is 1.
        result = r == 2 ? 2 : 1;
    }
    return result;
}

uint8_t TdbPrefix::suchePrefixKandidaten(const QString& s, int n, Ctx& ctx)
{
    // The counter is shared through ctx across the recursion from pruefePrefixGueltig; after five
    // entries in one FindePrefix the answer is no match.
    ++ctx.c2;
    if (ctx.c2 > 5) return 1;
    QString str = s;
    // Candidates reached through a wildcard: a candidate that comes round again would repeat the same turns
    // for ever, so it counts as no match and the search goes on with a shorter one.
    std::set<QString> tried;
    int guard = 0;
    // Without a match the candidate loses one character, and a '/' left at the end goes too. So
    // "DL1ABC/P" is followed by "DL1ABC" and then "DL1AB".
    while (!str.isEmpty()) {
        if (++guard > 4096) return 1;
        ++m_versuche;
        tried.insert(str);
        const bool hadQ = str.contains(QLatin1Char('?'));
        QChar w(0);
        bool next = false;
        if (pruefePrefix(str, w, false)) {
            // A plain match, with no wildcard, ends the loop by checking validity for the whole
            // call s, not for the candidate.
            if (w.isNull()) return pruefePrefixGueltig(s, s, n, false, ctx);
            const int L = int(str.size());
            QString cand = s;
            // A wildcard match rebuilds the candidate from the whole call, with the wildcard at
            // the matched position. After '?' it is also cut to the matched length.
            if (cand.size() >= L) cand[L - 1] = w;
            if (hadQ) cand = cand.left(L - 1);
            if (!cand.isEmpty() && tried.count(cand) == 0) {
                str = cand;
                next = true;
            }
        }
        if (!next) {
            str.chop(1);
            if (str.endsWith(QLatin1Char('/'))) str.chop(1);
        }
    }
    return 1;
}

bool TdbPrefix::pruefePrefix(QString s, QChar& w, bool entityMode)
{
    w = QChar(0);
    if (s.isEmpty()) return false;
    // Entity mode looks up the dash-trimmed text as the DXCC and the adjusted text as the prefix.
    // A trailing dash stays on "PJ" entities, "FT5" becomes "FT?" and "RA2" becomes "RA2F".
    if (entityMode) {
        QString t = s;
        const int dash = int(t.indexOf(QLatin1Char('-')));
        if (dash >= 0 && dash == t.size() - 1 && !t.startsWith(QLatin1String("PJ"))) t.chop(1);
        if (s.startsWith(QLatin1String("FT5"))) s = QStringLiteral("FT?") + s.mid(3);
        if (s == QLatin1String("RA2")) s = QStringLiteral("RA2F");
        return FindeDXCCPrefix(t, s);
    }
    LastLoeschen();
    const int dash = int(s.indexOf(QLatin1Char('-')));
    bool found;
    // A dash followed by a digit is a prefix with a menu number, found on key 3; the menu field is
    // then cleared. Any other text is searched as a prefix.
    if (dash >= 0) {
        const QString r = s.mid(dash + 1);
        if (!r.isEmpty() && isDigitC(r.at(0))) {
            s = s.left(dash);
            if (!FindePrefixMenue(s, r)) return false;
            SetMenue(QString());
            found = true;
        } else {
            found = SearchPrefixPrim(s, eDBLimit1, true);
        }
    } else {
        found = SearchPrefixPrim(s, eDBLimit1, true);
    }
    if (!found) return false;
    const QString P = Prefix();
    const int a = int(P.size()), b = int(s.size());
    if (P == s) return true;
    // With equal lengths, the heads must match and the stored last character must not be below the
    // asked one. If VonChar is a digit or letter, the stored last character is the top of a range
    // starting at VonChar. For example, a stored "XY9" with VonChar '3' answers "XY5" and becomes
    // "XY5".
    if (a == b) {
        if (P.left(b - 1) != s.left(b - 1)) return false;
        if (P.at(b - 1).unicode() < s.at(b - 1).unicode()) return false;
        const QChar von = VonChar();
        if (isDigitC(von) || isLetterC(von)) {
            if (s.at(b - 1).unicode() < von.unicode()) return false;
            QString np = P;
            np[b - 1] = s.at(b - 1);
            SetPrefix(np);
            return true;
        }
        if (isWildcard(P.at(b - 1))) {
            w = P.at(b - 1);
            return true;
        }
        return false;
    }
    // A shorter question matches only if the stored prefix has a wildcard right at its last
    // position and agrees before it. A longer question never matches.
    if (b < a) {
        if (isWildcard(P.at(b - 1)) && P.left(b - 1) == s.left(b - 1)) {
            w = P.at(b - 1);
            return true;
        }
        return false;
    }
    return false;
}

bool TdbPrefix::prefixMenueWahl(int n, Ctx& ctx)
{
    const DxccChooser& ch = dxccChooser();
    QString call, name, dxcc, qth;
    // Without a QSO the chooser gets empty call, name, DXCC and QTH.
    if (ctx.qso) {
        call = ctx.qso->lbGet(2);
        name = ctx.qso->lbGet(19);
        dxcc = ctx.qso->lbGet(3);
        qth = ctx.qso->lbGet(20);
    }
    if (!ch) return AuswahlDXCC(*this, call, name, ctx.heute, n, dxcc, qth);
    return ch(*this, call, name, ctx.heute, n, dxcc, qth);
}

uint8_t TdbPrefix::pruefePrefixGueltig(const QString& s, const QString& call, int n, bool f, Ctx& ctx)
{
    // Has its own limit of five entries per FindePrefix, separate from the one in
    // suchePrefixKandidaten.
    ++ctx.c4;
    if (ctx.c4 > 5) return 1;
    if (!Menue().isEmpty()) ctx.mmenue = prefixMenueWahl(n, ctx);
    if (!f) {
        QString e;
        // A successor entity whose end date still covers n replaces the row; DXCC3 is checked
        // before DXCC2. For "RA" the call's digit is appended, so "RA" with "UA9ABC" becomes
        // "RA9". Entity mode is used unless the text is an RA entity other than RA2.
        if (!DXCC3().isEmpty() && DXCC3bis() >= n) {
            e = DXCC3();
        } else if (!DXCC2().isEmpty() && DXCC2bis() >= n) {
            e = DXCC2();
            if (e == QLatin1String("RA") && call.size() > 2 && isDigitC(call.at(2))) e += call.at(2);
        }
        if (!e.isEmpty()) {
            const QString remembered = Prefix();
            QChar w;
            const bool entity = !e.contains(QLatin1String("RA")) || e == QLatin1String("RA2");
            if (pruefePrefix(e, w, entity) && pruefePrefixGueltig(e, call, n, true, ctx) == 0) {
                // On success the prefix found for the original call is kept over the successor's
                // row; any failure of the successor gives 1.
                SetPrefix(remembered);
                return 0;
            }
            return 1;
        }
        // A date of zero or less, a start date at or before n and an end date of zero or less each
        // count as unbounded. Outside the dates the answer is 2.
        const bool valid = (seit() <= n || n <= 0) && (bis() >= n || bis() <= 0);
        if (!valid) return 2;
    }
    const QString W = wiePref();
    if (W.isEmpty()) return 0;
    const QString P = Prefix();
    // First form of the redirection W: it has the prefix's length and no '#'. The call's prefix
    // part is swapped for W and searched again, so P "XX", W "YY" and call "XX1AB" search "YY1AB".
    // The prefix is then mapped back to P, and a row without an end date keeps its own zones,
    // continent, locator and country.
    if (W.size() == P.size() && !W.contains(QLatin1Char('#'))) {
        const QString s2 = W + s.mid(P.size());
        const QString itu = ITU(), waz = WAZ(), cont = Continent(), country = Country(), loc = Loc();
        const int b = bis();
        if (suchePrefixKandidaten(s2, n, ctx) == 0) {
            const QString np = Prefix();
            if (np.startsWith(W)) SetPrefix(P + np.mid(W.size()));
            if (b <= 0) {
                if (!itu.isEmpty()) SetITU(itu);
                if (!waz.isEmpty()) SetWAZ(waz);
                if (!cont.isEmpty()) SetContinent(cont);
                if (!loc.isEmpty()) SetLoc(loc);
                if (!country.isEmpty()) SetCountry(country);
            }
            return 0;
        }
        return 1;
    }
    // Second form: W ends in '#'. The base before '#' is joined to the call from P's first
    // wildcard, or from after P, and the result prefix is rebuilt from P's head.
    if (W.endsWith(QLatin1Char('#'))) {
        const QString base = W.left(W.indexOf(QLatin1Char('#')));
        int i = int(P.indexOf(QLatin1Char('?')));
        if (i < 0) i = int(P.indexOf(QLatin1Char('#')));
        if (i < 0) i = int(P.indexOf(QLatin1Char('~')));
        QString tail, head;
        if (i >= 0) {
            tail = s.mid(i);
            head = P.left(i);
        } else {
            tail = s.mid(P.size());
            head = P;
        }
        if (suchePrefixKandidaten(base + tail, n, ctx) == 0) {
            const QString np = Prefix();
            if (np.startsWith(base)) SetPrefix(head + np.mid(base.size()));
            return 0;
        }
        return 1;
    }
    // Third form: W is another prefix, optionally with "-NT", which checks it at today's date. A
    // recursive check at today's date is also done for f. The original prefix is put back, and a
    // row without an end date keeps its own zones and continent.
    const QString itu = ITU(), waz = WAZ(), cont = Continent();
    const int b = bis();
    QString s2 = W;
    const bool nt = W.contains(QLatin1String("-NT"));
    if (nt) s2 = W.left(W.indexOf(QLatin1String("-NT")));
    QChar w;
    if (pruefePrefix(s2, w, false)) {
        const uint8_t r = pruefePrefixGueltig(s2, call, (nt || f) ? prefixdates::todayUTC() : n, false, ctx);
        SetPrefix(P);
        if (b <= 0) {
            if (!itu.isEmpty()) SetITU(itu);
            if (!waz.isEmpty()) SetWAZ(waz);
            if (!cont.isEmpty()) SetContinent(cont);
        }
        return r;
    }
    return 1;
}

uint8_t TdbPrefix::FindePrefixHeute(const QString& Call, bool Menue, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec,
                                    bool MitEigSpec)
{
    // An empty call gives 1 without touching the cache. The guard turns the menu off unless Menue
    // asks for it, and restores it on return.
    if (Call.isEmpty()) return 1;
    MenueGuard guard(!Menue);
    bool mm = false;
    return FindePrefix(Call, prefixdates::today(), nullptr, mm, dbPrefixEig, dbPrefixSpec, MitEigSpec);
}

uint8_t TdbPrefix::FindePrefixEigSpec(const QString& Call, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec)
{
    // The own table is checked before the special one. Temporary objects are used when the caller
    // passes none.
    for (enumPrefix kind : {ePrefixEig, ePrefixSpecial}) {
        std::unique_ptr<TdbPrefix> temp;
        TdbPrefix* obj = kind == ePrefixEig ? dbPrefixEig : dbPrefixSpec;
        if (!obj) {
            temp = std::make_unique<TdbPrefix>(kind, eTreiberSQLite);
            obj = temp.get();
        }
        bool answered = false;
        // Searches the call's head, growing from two characters. If the row's prefix equals the
        // whole call, it answers. Once a head has no row, the longest shorter head found exactly
        // with IstPref 'J' answers. For "AB1CD", a failure at "AB1C" tries "AB1", then "AB".
        for (int k = 2; k <= Call.size(); ++k) {
            if (!obj->SearchPrefixPrim(Call.left(k), eDBLimit1, false)) {
                for (int j = k - 1; j >= 2; --j) {
                    if (obj->FindePrefixPrim(Call.left(j)) && obj->IstPref() == QLatin1Char('J')) {
                        answered = true;
                        break;
                    }
                }
                break;
            }
            if (obj->Prefix() == Call) {
                answered = true;
                break;
            }
        }
        if (answered) {
            // The ADIF number is taken from oPrefix's table for the row's DXCC before the row is
            // copied in.
            if (oPrefix) obj->SetADIFNr(oPrefix->DXCC2ADIFNr(obj->DXCC()));
            CopyFromEig(*obj);
            return 0;
        }
    }
    return 1;
}

uint8_t TdbPrefix::FindeDXCC(const QString& aDXCC, bool CacheErlaubt)
{
    if (LastFkt == QLatin1String("FD") && LastDXCC == aDXCC) {
        restoreLast();
        return uint8_t(LastResultI);
    }
    uint8_t result = 0;
    auto store = [&] {
        LastLoeschen();
        LastFkt = QStringLiteral("FD");
        LastDXCC = aDXCC;
        LastResultI = result;
        saveLast();
        return result;
    };
    // The shared DXCC dictionary is used only when oPrefix enables it and the caller allows it.
    if (oPrefix && oPrefix->nutzeDictDXCC && CacheErlaubt) {
        auto it = oPrefix->DictDXCC.constFind(aDXCC);
        if (it != oPrefix->DictDXCC.constEnd()) {
            SetRecPrefix(*it);
            return store();
        }
    }
    // The entity row is tried first, then a search on the DXCC key. Either counts only when the
    // row's DXCC equals the one asked.
    if (FindeDXCCPrefix(aDXCC, aDXCC) || SearchDXCC(aDXCC, eDBLimit1)) {
        if (DXCC() == aDXCC) {
            if (oPrefix && oPrefix->nutzeDictDXCC) {
                ByteRecord copy = GetRecPrefix();
                // The dictionary copy of JW carries its own country text.
                if (aDXCC == QLatin1String("JW"))
                    copy.setShortString(OffCountry, CapCountry, QStringLiteral("Svalboard / Bear Isl."));
                oPrefix->DictDXCC.insert(aDXCC, copy);
            }
            return store();
        }
    }
    // The own table, then the special one, answer what the main table lacks: exact entity rows
    // before searched ones. Not found gives 1, and that is cached too.
    TdbPrefix eig(ePrefixEig, m_treiberTyp), spezial(ePrefixSpecial, m_treiberTyp);
    TdbPrefix* hit = nullptr;
    if (eig.FindeDXCCPrefix(aDXCC, aDXCC))
        hit = &eig;
    else if (spezial.FindeDXCCPrefix(aDXCC, aDXCC))
        hit = &spezial;
    else if (eig.SearchDXCC(aDXCC, eDBLimit1) && eig.DXCC() == aDXCC)
        hit = &eig;
    else if (spezial.SearchDXCC(aDXCC, eDBLimit1) && spezial.DXCC() == aDXCC)
        hit = &spezial;
    if (hit) {
        Clear();
        CopyFromEig(*hit);
        result = 0;
    } else {
        result = 1;
    }
    return store();
}

bool TdbPrefix::FindeWAE(const QString& wae)
{
    LastLoeschen();
    // A row with a country answers. A row without one answers only if its redirection prefix leads
    // to a row with a country. Otherwise the text is resolved as a call at today's date, and an
    // empty text gives false.
    if (FindePrefixPrim(wae) || FindeWAEPrim(wae)) {
        if (!Country().isEmpty()) return true;
        if (!wiePref().isEmpty()) return FindePrefixPrim(wiePref()) && !Country().isEmpty();
    }
    bool mm = false;
    return FindePrefix(wae, prefixdates::today(), nullptr, mm, nullptr, nullptr, true) == 0 && !wae.isEmpty();
}

QString TdbPrefix::GetPref(int Dat)
{
    // A date before the row's start marks the country "not current" and returns the DXCC
    // unchanged.
    if (Dat < seit()) {
        SetCountry(QStringLiteral("not current"));
        return DXCC();
    }
    bool mm = false;
    // Follows a successor entity still valid at Dat, or else the redirection prefix. The DXCC
    // returned is that of whatever row the look-up leaves, even after a failed look-up.
    if (!DXCC3().isEmpty() && DXCC3bis() >= Dat) {
        const QString e = DXCC3();
        if (e.contains(QLatin1String("RA")))
            FindePrefix(e, Dat, nullptr, mm, nullptr, nullptr, true);
        else
            FindeDXCC(e, true);
    } else if (!DXCC2().isEmpty() && DXCC2bis() >= Dat) {
        const QString e = DXCC2();
        if (e.contains(QLatin1String("RA")))
            FindePrefix(e, Dat, nullptr, mm, nullptr, nullptr, true);
        else
            FindeDXCC(e, true);
    } else if (!wiePref().isEmpty()) {
        FindePrefix(wiePref(), Dat, nullptr, mm, nullptr, nullptr, true);
    }
    return DXCC();
}

QString TdbPrefix::GetPrefDXCC(int Dat)
{
    const QString start = DXCC();
    if (Dat < seit()) return start;
    bool mm = false;
    uint8_t r = 0;
    // Unlike GetPref, a failed look-up restores both records and returns the starting DXCC.
    const ByteRecord iSave = m_iRec, nSave = m_neuRec;
    auto look = [&](const QString& e) {
        if (e.contains(QLatin1String("RA")))
            r = FindePrefix(e, Dat, nullptr, mm, nullptr, nullptr, true);
        else
            r = FindeDXCC(e, true);
    };
    if (!DXCC3().isEmpty() && DXCC3bis() >= Dat)
        look(DXCC3());
    else if (!DXCC2().isEmpty() && DXCC2bis() >= Dat)
        look(DXCC2());
    else if (!wiePref().isEmpty())
        r = FindePrefix(wiePref(), Dat, nullptr, mm, nullptr, nullptr, true);
    else
        return start;
    if (r != 0) {
        m_iRec = iSave;
        m_neuRec = nSave;
        return start;
    }
    return DXCC();
}

QString TdbPrefix::_FindeADIFNr(const QString& amDXCC)
{
    if (FindeDXCC(amDXCC, true) != 0) return QString();
    // A failed look-up gives an empty text; ADIF 5 gives "  5".
    return QString::number(ADIFNr()).rightJustified(3, QLatin1Char(' '));
}

namespace {
QString trimmedText(const QString& s)
{
    // Strips every character up to the space code, control characters included, from both ends.
    int b = 0, e = int(s.size());
    while (b < e && s.at(b).unicode() <= ' ')
        ++b;
    while (e > b && s.at(e - 1).unicode() <= ' ')
        --e;
    return s.mid(b, e - b);
}
} // namespace

QString TdbPrefix::_FindeADIFNrCache(const QString& amDXCCIn)
{
    const QString amDXCC = trimmedText(amDXCCIn);
    if (amDXCC.isEmpty() || !oPrefix) return QString();
    // The per-object last answer is reused only when pv7erlaubt. A miss also becomes the last
    // answer, stored as empty.
    if (oPrefix->pv7erlaubt() && amDXCC == cacheadifdxcc) return cacheadifnr;
    QString answer;
    // The shared map holds the ADIF text and the country for each DXCC. FindeDXCC runs without its
    // dictionary, and only hits are added to the map.
    auto it = oPrefix->TSCacheAdifCountry.constFind(amDXCC);
    if (it != oPrefix->TSCacheAdifCountry.constEnd()) {
        answer = it->first;
    } else if (FindeDXCC(amDXCC, false) == 0) {
        answer = QString::number(ADIFNr()).rightJustified(3, QLatin1Char(' '));
        const QString country = amDXCC == QLatin1String("JW") ? QStringLiteral("Svalboard / Bear Isl.") : Country();
        oPrefix->TSCacheAdifCountry.insert(amDXCC, {answer, country});
    }
    cacheadifdxcc = amDXCC;
    cacheadifnr = answer;
    return answer;
}

QString TdbPrefix::FindeCountryCache(const QString& amDXCCIn)
{
    const QString amDXCC = trimmedText(amDXCCIn);
    if (amDXCC.isEmpty() || !oPrefix) return QString();
    if (oPrefix->pv7erlaubt() && amDXCC == cachecountrydxcc) return cachecountryname;
    QString answer;
    // Shares the map with _FindeADIFNrCache, so one look-up fills both answers.
    auto it = oPrefix->TSCacheAdifCountry.constFind(amDXCC);
    if (it != oPrefix->TSCacheAdifCountry.constEnd()) {
        answer = it->second;
    } else if (FindeDXCC(amDXCC, false) == 0) {
        answer = amDXCC == QLatin1String("JW") ? QStringLiteral("Svalboard / Bear Isl.") : Country();
        oPrefix->TSCacheAdifCountry.insert(amDXCC,
                                           {QString::number(ADIFNr()).rightJustified(3, QLatin1Char(' ')), answer});
    }
    cachecountrydxcc = amDXCC;
    cachecountryname = answer;
    return answer;
}

QString TdbPrefix::GetQSLBureau(const QString& acall, const QString& aqslviaIn, const QString& adxccIn,
                                bool FuerSortierung, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec)
{
    // The menu switch is turned off globally here and not restored.
    if (oPrefix) oPrefix->GlobPrefixMenue = false;
    QString aqslvia = aqslviaIn, adxcc = adxccIn;
    // A QSL route that resolves replaces the entity with its own DXCC.
    if (!aqslvia.isEmpty() && FindePrefixHeute(aqslvia, false, dbPrefixEig, dbPrefixSpec, true) == 0) adxcc = DXCC();
    QString result = adxcc;
    const QString home = oPrefix ? oPrefix->CallAusCall(acall, false, nullptr) : acall;
    // For entity K with no route, the route is "W" plus the first digit of the home call, so
    // "K5ABC" gives "W5      ".
    if (trimmedText(aqslvia).isEmpty() && adxcc == QLatin1String("K")) {
        QString digit;
        for (QChar c : home)
            if (isDigitC(c)) {
                digit = c;
                break;
            }
        aqslvia = padCut(QStringLiteral("W") + digit, 8);
    }
    // With no route, the home call itself, cut or padded to 8, takes its place.
    if (trimmedText(aqslvia).isEmpty()) aqslvia = padCut(home, 8);
    // The sort key is the entity padded to 6, then the route: "DL    DL1ABC  ".
    if (FuerSortierung) result = padCut(adxcc, 6) + aqslvia;
    return result;
}

bool TdbPrefix::IstDeleted() const
{
    const int heute = prefixdates::today();
    // An end date of 1 or more that lies before today, or a start after today, counts as deleted.
    return (bis() >= 1 && bis() < heute) || seit() > heute;
}

void TdbPrefix::Korrektur()
{
    // Applies only to the own and special kinds, and only to non-SQLite drivers.
    if (m_treiberTyp == eTreiberSQLite || !isE()) return;
    static const char* const renames[][2] = {{"4O3", "4O"},  {"T9", "E7"},     {"ZK1N", "E5/N"},  {"ZK1/N", "E5/N"},
                                             {"E5", "E5/N"}, {"ZK1S", "E5/S"}, {"ZK1/S", "E5/S"}, {"E50", "E5/S"},
                                             {"ST0", "Z8"},  {"ZK2", "E6"},    {"TX0", "FK/C"}};
    for (const auto& rn : renames) {
        const QString alt = QLatin1String(rn[0]), neu = QLatin1String(rn[1]);
        int guard = 0;
        // Each old entity is renamed row by row until search no longer finds it. A failed change,
        // or 100000 turns, stops that rename.
        while (SearchDXCC(alt, eDBLimit1) && DXCC() == alt && ++guard < 100000) {
            SetDXCC(neu);
            if (!Change(eDBChangeFast)) break;
        }
    }
}

void TdbPrefix::InitPrefixCache(bool i)
{
    // false drops the cache. true adds every prefix in key order, on key 13 for the own and
    // special kinds and key 1 otherwise.
    if (!i) {
        tscache.reset();
        return;
    }
    if (!tscache) tscache = std::make_unique<std::vector<QString>>();
    const int key = isE() ? 13 : 1;
    for (bool ok = Erste(key); ok; ok = Naechste(false, true)) {
        tscache->push_back(Prefix());
        if (oPrefix && isT()) {
            const QString p = Prefix(), d = DXCC();
            // Keeps the DL, DLDM and DMY2 rows that FindePrefix uses for German calls.
            if (p == QLatin1String("DL") && d == QLatin1String("DL")) oPrefix->PrefixDL = GetRecPrefix();
            if (p == QLatin1String("DLDM") && d == QLatin1String("DLDM")) oPrefix->PrefixDLDM = GetRecPrefix();
            if (p == QLatin1String("DMY2") && d == QLatin1String("DMY2")) oPrefix->PrefixDMY2 = GetRecPrefix();
        }
    }
    auto less = [](const QString& a, const QString& b) { return prefixkeys::compareKeyText(a, b) < 0; };
    // Sorting and removing duplicates with compareKeyText keep the binary search in
    // FindePrefixPrim valid, even when the cache was filled before.
    std::sort(tscache->begin(), tscache->end(), less);
    tscache->erase(
        std::unique(tscache->begin(), tscache->end(),
                    [](const QString& a, const QString& b) { return prefixkeys::compareKeyText(a, b) == 0; }),
        tscache->end());
}

void TdbPrefix::rebuildMerged()
{
    PrefixStore* st = m_store.get();
    // The whole rebuild runs inside one startCache and endCache. An exception ends the cache and
    // is passed on.
    st->startCache();
    try {
        st->leereTabelle();
        auto copyAll = [&](enumPrefix kind, int key) {
            TdbPrefix src(kind, m_treiberTyp);
            for (bool ok = src.Erste(key); ok; ok = src.Naechste(false, true)) {
                // Copying the own rows last lets each own prefix remove the rows it covers before
                // its own row goes in.
                if (kind == ePrefixEig && src.IstPref() == QLatin1Char('J')) {
                    // The own prefix replaces every merged row that begins with it (compared as text, so
                    // that no character of the prefix acts as a pattern).
                    st->deletePrefixBeginningWith(src.Prefix());
                }
                Clear();
                SetRecPrefix(src.GetRecPrefix());
                Add(eDBAddFastChecked);
            }
        };
        copyAll(ePrefix, 1);
        copyAll(ePrefixSpecial, 1);
        copyAll(ePrefixEig, 1);
    } catch (...) {
        st->endCache(true);
        throw;
    }
    st->endCache(true);
    // Leaves the object without a current row after the rebuild.
    Clear();
}
