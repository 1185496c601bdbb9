/*
 * Decides multipliers: multiWert reads the value a stored QSO gives for a kind, and
 * multiWertFelder names the image fields that value is read from, so the two switches must change
 * together. TestMulti first drops values that are not new, then asks KeinMultiWert, then applies
 * the kind's own rule, and last the RSTr keyword and the type-8 rule for foreign participants. The
 * validity tests below (zones, EU regions, states, DOK, district, call lists) are functions of the
 * rules record, the header and the QSO only. Outside look-ups go through the MultiUmgebung
 * callbacks, and an empty callback is taken as no answer.
 */
#include "contest/ContLogMulti.h"

#include "contest/ContLogAlle.h"
#include "contest/ContestFkt.h"
#include "core/ToStrings.h"
#include "refdata/ToLocator.h"
#include "refdata/ToModi.h"

#include <QList>
#include <QSet>

namespace multi {

namespace {

bool ziffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool buchstabe(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// 1 or 2 decimal digits and nothing else; -1 otherwise.
int zahl2(const QString& s)
{
    // Rejects empty and longer texts before the digit test, so toInt never sees a sign, a blank or
    // three digits: "7" and "07" give 7, while " 7" and "123" give -1.
    if (s.isEmpty() || s.size() > 2) return -1;
    for (QChar c : s)
        if (!ziffer(c)) return -1;
    return s.toInt();
}

// Builds a set from a blank-separated Latin-1 list. Runs of blanks give no empty entries, and a
// repeated entry is kept once.
QSet<QString> menge(const char* l)
{
    QSet<QString> m;
    for (const QString& s : QString::fromLatin1(l).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        m.insert(s);
    return m;
}

const QSet<QString>& euKenner()
{
    // Built on the first call and kept for the rest of the run; IstEURegion tests the first two
    // characters of a region against it.
    static const QSet<QString> m =
        menge("AT BE BG CZ CY HR DK EE FI FR DE GR HU IE IT LV LT LX MT NL PL PT RO SK SI ES SE DK NL FR");
    return m;
}

QString dxccDesCalls(const TContLog& q, const MultiUmgebung& u)
{
    // Without a dxccHeute callback the DXCC is empty. Then kind 2 in type 15 passes unless the
    // call is "/MM", kind 16 in type 15 passes only by the "/MM" zone rule, and the type-8 foreign
    // rule refuses every QSO.
    return u.dxccHeute ? u.dxccHeute(q.CALL()) : QString();
}

} // namespace

QString multiWert(uint8_t kind, const TContLog& q, const TContestRec& r)
{
    // Each case must match the fields listed for the same kind in multiWertFelder. A kind without
    // a case gives an empty value, which TestMulti never accepts.
    switch (kind) {
    case 1:
        return q.Prefix();
    case 2:
        return q.DXCC();
    case 4:
        return TContestFkt::GetDOK(q);
    case 5:
        // Kinds 5 and 6 share the locator field: 5 keeps its first four characters and 6 its first
        // six.
        return q.LOC_().left(4);
    case 6:
        return q.LOC_().left(6);
    case 10:
        return q.CALL();
    case 12:
    case 15:
        return q.WAZ_USStaat();
    case 16:
    case 19:
        return q.Call2();
    case 18:
        // An empty DOK1 gives no letter without asking GetDistriktBuchstabe.
        return q.DOK1().isEmpty() ? QString() : TContLogAlle::GetDistriktBuchstabe(q.DOK1(), r);
    case 22:
        // Kind 22 is the prefix only for DL stations; any other DXCC gives an empty value.
        return q.DXCC() == QLatin1String("DL") ? q.Prefix() : QString();
    default:
        return QString();
    }
}

// Returns how many entries of bereiche it filled (0 to 2). Entries past that count are left
// untouched, so callers must read only the first n.
int multiWertFelder(uint8_t kind, std::array<BildBereich, 2>& bereiche)
{
    using F = TContLog::Feld;
    int n = 0;
    // Each field tag type carries its offset and width as static members. The generic lambda reads
    // them from the tag's type and counts the entries it fills.
    auto feld = [&](auto f) {
        using T = decltype(f);
        bereiche[size_t(n++)] = {T::offset, T::width_};
    };
    // As multiWert above reads them.
    switch (kind) {
    case 1:
        feld(F::Prefix{});
        break;
    case 2:
        feld(F::DXCC{});
        break;
    case 4:
        // The value of kind 4 comes from GetDOK, so both DOK fields are listed for it.
        feld(F::DOK1{});
        feld(F::DOK2{});
        break;
    case 5:
    case 6:
        feld(F::LOC_{});
        break;
    case 10:
        feld(F::CALL{});
        break;
    case 12:
    case 15:
        feld(F::WAZ_USStaat{});
        break;
    case 16:
    case 19:
        feld(F::Call2{});
        break;
    case 18:
        feld(F::DOK1{});
        break;
    case 22:
        feld(F::Prefix{});
        // The value of kind 22 also depends on the DXCC, since a change of DXCC alone turns it on
        // or off.
        feld(F::DXCC{});
        break;
    default:
        break;
    }
    return n;
}

bool IstCQZone(const QString& s)
{
    // zahl2 gives -1 for anything but one or two digits, so the range test also rejects
    // non-numbers: "40" passes, while "41" and "0" fail.
    const int n = zahl2(s);
    return n >= 1 && n <= 40;
}

bool IstITUZone(const QString& s)
{
    const int n = zahl2(s);
    return n >= 1 && n <= 75;
}

bool IstITUZoneOderHQ(const QString& s)
{
    // One- and two-character texts must be ITU zones 1..75. Texts of 3 to 6 characters pass when
    // IstZahl(s, false) rejects them as a number, and every other length fails.
    if (s.size() >= 1 && s.size() <= 2) return IstITUZone(s);
    if (s.size() >= 3 && s.size() <= 6) return !ToStrings::current().IstZahl(s, false);
    return false;
}

bool IstEURegion(const QString& s)
{
    // Four characters: a code from euKenner followed by two digits. "DE05" passes, "DE5" fails on
    // size, and "XX05" fails the set.
    return s.size() == 4 && euKenner().contains(s.left(2)) && zahl2(s.mid(2)) >= 0;
}

bool IstUSStaat(const QString& s)
{
    // USStaatok hands back the text for a listed state and an empty text otherwise, so the
    // non-empty test is the membership test.
    return s.size() == 2 && !TContLogAlle::USStaatok(s).isEmpty();
}

bool IstVEProvinz(const QString& s)
{
    static const QSet<QString> m = menge("AB BC LB MB NB NF NS NT NU ON PE QC SK YT");
    return s.size() == 2 && m.contains(s);
}

bool IstXEStaat(const QString& s)
{
    static const QSet<QString> m =
        menge("AGS BAC BCS CAM CHI CHH CMX COA COL DGO EMX GTO GRO HGO JAL MIC MOR NAY NLE OAX PUE QRO QUI SLP SIN "
              "SON TAB TAM TLX VER YUC ZAC");
    return s.size() == 3 && m.contains(s);
}

bool TestKennwortInRSTr(const TContestRec& r, const TContLog& q)
{
    // The keyword "Naval" is handled apart: it needs a fourth RSTr character that is not a digit
    // and a rest other than "NM". So "599NM" and "5991" fail, and "599A" passes. Any other keyword
    // must appear somewhere in the RSTr, and an empty keyword never matches.
    const QString k = r.KennwortInRSTrMulti;
    const QString rst = TContestFkt::GetRSTr(q);
    if (k == QLatin1String("Naval")) {
        if (rst.size() <= 3 || rst.mid(3) == QLatin1String("NM")) return false;
        return !ziffer(rst[3]);
    }
    return !k.isEmpty() && rst.contains(k);
}

bool KennwortInRSTr_DaUndNichtErfuellt(const TContestRec& r, const TContLog& q)
{
    return !r.KennwortInRSTrMulti.isEmpty() && !TestKennwortInRSTr(r, q);
}

bool KennwortInRSTr_LeerOderErfuellt(const TContestRec& r, const TContLog& q)
{
    return r.KennwortInRSTrMulti.isEmpty() || TestKennwortInRSTr(r, q);
}

bool DOKMultiErlaubt(const QString& s, const TContestRec& r, const TContestKopf& kopf)
{
    // Area and LDK multipliers admit every DOK; the lists below apply only without them.
    if (r.MultiSet.test(eMultiArea) || r.MultiSet.test(eMultiLDK)) return true;
    if (!s.isEmpty() && s == r.DOKMultiNichtErlaubt) return false;
    const uint8_t typ = kopf.typ();
    // A DOK list in force decides first. The district list is asked only when no DOK list is in
    // force or the DOK list rejected s, and then it decides alone. With district A listed, "A12"
    // passes, but "A1" does not.
    const bool dokListe = listeInKraft(r.DOKMultiErlaubtArray);
    bool flag = true;
    if (dokListe) flag = inListe(r.DOKMultiErlaubtArray, s);
    if (listeInKraft(r.DistriktMultiErlaubtArray) && (!dokListe || !flag)) {
        flag = false;
        if (s.size() == 3 && inListe(r.DistriktMultiErlaubtArray, s[0]) && ziffer(s[1]) && ziffer(s[2])) {
            flag = true;
            if (s == QLatin1String("M26") || s == QLatin1String("M29") || s == QLatin1String("M36")) flag = false;
            // In type 'o' only the letter Z passes the district list.
            if (typ == 'o' && s[0] != QLatin1Char('Z')) flag = false;
        }
    }
    // "NM" is refused after the list tests, so no list can admit it.
    if (s == QLatin1String("NM")) return false;
    // Type 'O' gives a rejected DOK another chance. If the own DOK begins with M, any form that
    // DOKokalle accepts passes; otherwise the own DOK must be on the DOK list as well.
    if (typ == 'O' && !flag) {
        if (kopf.DOK().startsWith(QLatin1Char('M')))
            flag = TContLogAlle::DOKokalle(s, typ);
        else
            flag =
                !kopf.DOK().isEmpty() && inListe(r.DOKMultiErlaubtArray, kopf.DOK()) && TContLogAlle::DOKokalle(s, typ);
    }
    // With AlleSDOKalsMulti, a valid DOK that is not of the letter-digit-digit form becomes a
    // multiplier. A rejected normal DOK stays rejected.
    if (r.AlleSDOKalsMulti && !flag && TContLogAlle::DOKokalle(s, typ)) {
        const bool normal = s.size() == 3 && buchstabe(s[0]) && ziffer(s[1]) && ziffer(s[2]);
        flag = !normal;
    }
    return flag;
}

bool DistriktAnfangErlaubt(QChar c, const TContestRec& r, const TContestKopf& kopf)
{
    const uint8_t typ = kopf.typ();
    // Type 'u' admits any capital letter except J and ignores the district list.
    if (typ == 'u') return buchstabe(c) && c != QLatin1Char('J');
    // In types 'W' and 8 with free districts, every first character passes.
    if ((typ == 'W' || typ == 8) && r.MultiSet.test(eMultiDistriktFrei)) return true;
    return inListe(r.DistriktMultiErlaubtArray, c) && !(typ == 'o' && c == QLatin1Char('Z'));
}

bool DistriktMultiErlaubt(const QString& s, const TContestRec& r, const TContestKopf& kopf)
{
    const bool frei = r.MultiSet.test(eMultiDistriktFrei);
    // Without free districts, a DOK longer than three characters is refused before any letter
    // test.
    if (s.isEmpty() || (!frei && s.size() > 3) || s == QLatin1String("NM")) return false;
    if (!DistriktAnfangErlaubt(s[0], r, kopf)) return false;
    const uint8_t typ = kopf.typ();
    if ((typ == 'W' || typ == 8) && frei) return true;
    // Digits must stand in the second and third places: "A12" passes, while "A1" and "AB2" fail.
    return s.size() >= 3 && ziffer(s[1]) && ziffer(s[2]);
}

bool CallMultiErlaubt(const QString& s0, const TContestRec& r, const TContestKopf& kopf,
                      const FesteStationen* stationen)
{
    bool ok = true;
    QString s = s0;
    // Type '.' first admits the fixed station list for "." and, failing that, a call whose part
    // before "/" holds STAY or HOME. A call list in force below overrides this result.
    if (kopf.typ() == '.') {
        ok = stationen && stationen->enthaelt(QStringLiteral("."), s);
        const int p = int(s.indexOf(QLatin1Char('/')));
        if (p >= 0) s = s.left(p);
        if (!ok) ok = s.contains(QLatin1String("STAY")) || s.contains(QLatin1String("HOME"));
    }
    // The call list is compared with the call before its first "/", so "OK1ABC/P" is looked up as
    // "OK1ABC".
    const int p = int(s.indexOf(QLatin1Char('/')));
    if (p >= 0) s = s.left(p);
    // Without a call list in force, the result stays true for every type except '.'.
    if (listeInKraft(r.CallMultiErlaubtArray)) ok = inListe(r.CallMultiErlaubtArray, s);
    return ok;
}

bool KeinMultiWert(uint8_t kind, const QString& wert, const TContestRec& r, const TContestKopf& kopf,
                   const TContLog& qso, const MultiUmgebung& u)
{
    // A QSO marked as a duplicate brings no multiplier (the search whether a value is worked passes over it).
    if (qso.istdoppelt()) return true;
    const uint8_t typ = kopf.typ();
    // The value without its blanks, seen in place (no new text per QSO); made only by the kinds that ask it.
    const auto w = [&wert] { return QStringView(wert).trimmed(); };
    switch (kind) {
    case 2:
        // Type 'Z': a QSO that carries a state gives no DXCC multiplier.
        if (typ == 'Z' && !qso.WAZ_USStaat().trimmed().isEmpty()) return true;
        if (typ == '6') {
            // Type '6': the two characters after the RST decide, and "NM" or blanks there mean no
            // DXCC multiplier.
            const QString m = TContestFkt::GetRSTr(qso).mid(3, 2);
            if (m == QLatin1String("NM") || m.trimmed().isEmpty()) return true;
        }
        // Only stations outside Europe; else, with the other option, only European ones.
        if (r.MultiSet.test(eMultiDXCCnurNichtEU)) return qso.Cont() == QLatin1String("EU");
        return r.MultiSet.test(eMultiDXCCnurEU) && qso.Cont() != QLatin1String("EU");
    case 4:
        // "NM" with blanks around at most: a value that begins with another character is none (most are).
        if (!wert.isEmpty() && !wert.front().isSpace() && wert.front() != QLatin1Char('N')) return false;
        return w() == QLatin1String("NM");
    case 5:
        // Type 'J' counts locators only on the bands coded 'k' and 'l', so any other band refuses
        // every value.
        return typ == 'J' && qso.Bandcode() != 'k' && qso.Bandcode() != 'l';
    case 16:
    case 19: {
        // A member or club number: "NM" says the station has none; the contests that carry it in the second call
        // field take a "0" for none as well.
        const QStringView v = w();
        if (v == QLatin1String("NM")) return true;
        static const QList<uint8_t> nullIstKeine{'7', 'n', 'i', 'f', '8', 'k'};
        if (v == QLatin1String("0") && nullIstKeine.contains(typ)) return true;
        // A number that passes the call-multiplier list is taken as a club call and gives no
        // value.
        return r.MultiSet.test(eMultiCall) && CallMultiErlaubt(v.toString(), r, kopf, u.stationen.get());
    }
    default:
        return false;
    }
}

bool TestMulti(uint8_t Multi, const QString& aMulti, const QString& altMulti, const TContestRec& r, const QString& Modi,
               bool MitZaehlen, const TContestKopf& kopf, const TContLog& qso, const MultiUmgebung& u,
               bool mitAuslandRegel)
{
    const uint8_t typ = kopf.typ();
    // A non-empty value that differs from altMulti is new: "DL" after "OK" is new, but "DL" after
    // "DL" is not.
    const bool neu = !aMulti.isEmpty() && aMulti != altMulti;
    // auchZwei also lets the value match the stored second multiplier field. Both sides are
    // compared without their outer blanks.
    auto cmultiGleich = [&](bool auchZwei) {
        const QString a = aMulti.trimmed();
        return a == qso.CMulti().trimmed() || (auchZwei && a == qso.cmulti2().trimmed());
    };
    // A value that is not new (empty, or the one before) counts only for a DXCC, and for a DOK in a contest of
    // type 'L' or counted per mode: every other kind below asks for a new one. Answered first, without the
    // questions that follow (they only read), as a count that walks every QSO in value order asks it of most
    // QSOs.
    if (!neu && Multi != 2 && (Multi != 4 || (typ != 'L' && r.MultiPro != 2))) return false;
    if (KeinMultiWert(Multi, aMulti, r, kopf, qso, u)) return false;
    bool ok = false;
    switch (Multi) {
    case 2: {
        ok = !aMulti.isEmpty() && r.MultiSet.test(eMultiDXCC);
        // DL itself counts as a DXCC only with the eMultiDXCCmitDL option.
        if (ok && aMulti == QLatin1String("DL")) ok = r.MultiSet.test(eMultiDXCCmitDL);
        // Type 15 counts neither the five listed DXCCs nor a maritime mobile call.
        if (ok && typ == 15) {
            static const QSet<QString> nord = {"K", "KH6", "KL7", "VE", "XE"};
            ok = !nord.contains(dxccDesCalls(qso, u)) && !qso.CALL().contains(QLatin1String("/MM"));
        }
        break;
    }
    case 4: {
        bool modeNeu = false;
        // With MultiPro 2 a DOK counts again in each mode: modeNeu is set when the QSO's mode code
        // is not yet in Modi. Without oModi, modeNeu stays false.
        if (r.MultiPro == 2 && oModi) modeNeu = !Modi.contains(oModi->GetModeCode(qso.Mode()));
        ok = !aMulti.isEmpty() && (aMulti != altMulti || typ == 'L' || modeNeu) && DOKMultiErlaubt(aMulti, r, kopf);
        break;
    }
    case 5:
    case 6: {
        // A locator counts only when it is new and CheckLocPrim accepts its form.
        const bool gueltig = ToLocator::CheckLocPrim(aMulti);
        ok = neu && gueltig;
        break;
    }
    case 10:
        ok = neu && CallMultiErlaubt(aMulti, r, kopf, u.stationen.get());
        break;
    case 15:
        // While counting, kind 15 accepts only the value stored in CMulti.
        ok = neu && (!MitZaehlen || cmultiGleich(false));
        break;
    case 16: {
        ok = neu;
        // Type 15 pairs the value with the station's DXCC: US states only from K, KH6 or KL7,
        // provinces only from VE, Mexican states only from XE, and an ITU zone only from a "/MM"
        // call. Any other pairing fails.
        if (neu && typ == 15) {
            const QString d = dxccDesCalls(qso, u);
            ok = (IstUSStaat(aMulti) &&
                  (d == QLatin1String("K") || d == QLatin1String("KH6") || d == QLatin1String("KL7"))) ||
                 (IstVEProvinz(aMulti) && d == QLatin1String("VE")) ||
                 (IstXEStaat(aMulti) && d == QLatin1String("XE")) ||
                 (IstITUZone(aMulti) && qso.CALL().contains(QLatin1String("/MM")));
        }
        if (ok && MitZaehlen) ok = cmultiGleich(true);
        break;
    }
    // The value is the district letter; whether it counts is decided on the DOK it was taken from (a letter
    // and two digits), so a letter alone never decides admissibility.
    case 18:
        ok = neu && DistriktMultiErlaubt(qso.DOK1().trimmed(), r, kopf);
        break;
    case 19: {
        ok = neu;
        if (ok && MitZaehlen) ok = cmultiGleich(true);
        // The rules of types 'p', 4 and 2 apply only when not counting, and other types accept any
        // new value. Without an istDSWMitglied callback, type 'p' accepts none.
        if (ok && !MitZaehlen) {
            if (typ == 'p')
                ok = u.istDSWMitglied && u.istDSWMitglied(aMulti);
            else if (typ == 4)
                ok = IstEURegion(aMulti);
            else if (typ == 2)
                ok = IstCQZone(aMulti) && IstITUZoneOderHQ(aMulti);
        }
        break;
    }
    case 22:
        ok = neu && qso.DXCC() == QLatin1String("DL");
        break;
    default:
        ok = neu;
        break;
    }
    // The RSTr keyword applies to every kind: a contest with a keyword counts only QSOs whose RSTr
    // meets it.
    if (!ok || !KennwortInRSTr_LeerOderErfuellt(r, qso)) return false;
    // Type 8 with a non-German participant counts only stations whose DXCC today is DL; callers
    // can switch this rule off.
    if (mitAuslandRegel && typ == 8 && !TContestFkt::DLTeilnehmer(kopf))
        return dxccDesCalls(qso, u) == QLatin1String("DL");
    return true;
}

bool CheckMultiNamen(uint8_t multi, uint8_t Nr, const TContestRec& r)
{
    // Nr picks one of the three multiplier names. Any other Nr, or an empty name, gives false.
    const QString name = Nr == 1 ? r.cMultiName : Nr == 2 ? r.cmulti2name : Nr == 3 ? r.cmulti3name : QString();
    if (name.isEmpty()) return false;
    static const QMap<int, QStringList> namen = {
        {1, {"Prefix"}},
        {2, {"DXCC", "Prefix", "WAE"}},
        {4, {"DOK", "Area", "LDK", "Kanton"}},
        {5, {"Loc"}},
        {6, {"Loc"}},
        {10, {"Callmulti"}},
        {12, {"US-State"}},
        {14, {"WAE"}},
        {15, {"PLZ", "AGE", "Alter"}},
        {16, {"DIG", "IBFD", "AGCW", "QCWA", "CQ-Zone", "Multi", "State-Multi"}},
        {18, {"DOK", "Distrikt"}},
        // The IBFD contest counts its member numbers as kind 19 under the name "IBFD": without the name the
        // numbers would never be marked in a QSO and the final count would find none of them.
        {19, {"Naval", "QCWA", "DSW", "MRR", "ITU/HQ", "EUR", "IBFD"}},
        {22, {"Prefix"}},
    };
    // A kind that is not in the table gives an empty list, and so false.
    return namen.value(multi).contains(name);
}

int ZusatzMultiPunkte(uint8_t multi, const TContLog& q, const TContestKopf& kopf, const TContestRec& r,
                      const MultiUmgebung& u)
{
    Q_UNUSED(r);
    const uint8_t typ = kopf.typ();
    if (multi == 5) {
        // Type '2' adds 2, so a new locator counts 3. In type 'J' a locator off bands 'k' and 'l'
        // adds -1 and so counts 0.
        if (typ == '2') return 2;
        if (typ == 'J' && q.Bandcode() != 'k' && q.Bandcode() != 'l') return -1;
        return 0;
    }
    if (multi == 4) {
        const QString d1 = q.DOK1();
        // Type '1': a DOK whose two fields join to "NM" is worth 1 + -1 = 0.
        if (typ == '1' && d1 + q.DOK2() == QLatin1String("NM")) return -1;
        if (typ == '2') {
            // "WN" adds 5, and other two- or three-character DOKs ending in N add 2 (for example
            // "3N").
            if (d1 == QLatin1String("WN")) return 5;
            return (d1.size() == 2 || d1.size() == 3) && d1.endsWith(QLatin1Char('N')) ? 2 : 0;
        }
        if (typ == 'U') {
            // The header option sets a base of 1. A DOK beginning with U, or one in the set, gets
            // 0 with the option and 1 without it; every other DOK gets the base.
            const bool flag = kopf.stdeigenbau_ukwrstsnichtsperren();
            const int basis = flag ? 1 : 0;
            static const QSet<QString> u_ = {"Z16", "Z44", "Z64",  "Z76", "BBT", "DB0",
                                             "DVU", "YLU", "NOTU", "50U", "AJWU"};
            if (d1.startsWith(QLatin1Char('U')) || u_.contains(d1)) return flag ? basis - 1 : basis + 1;
            return basis;
        }
        return 0;
    }
    if (multi == 19 && typ == 'p') {
        // The club-call check comes first: a call on the fixed list of 'p' adds 9, and a DSW
        // member number in Call2 adds 4.
        if (u.stationen && u.stationen->enthaelt(QStringLiteral("p"), q.CALL())) return 9;
        if (u.istDSWMitglied && u.istDSWMitglied(q.Call2())) return 4;
    }
    return 0;
}

} // namespace multi
