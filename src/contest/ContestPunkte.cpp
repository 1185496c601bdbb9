/*
 * Scores contest QSOs. The fixed club and special stations are loaded from the contest folder, and
 * the predicates the rules share are provided here. regel sends each QSO to the rule of its
 * header's type code. A Q holds the rules record, header, QSO and environment and decodes QSO
 * fields only when a rule reads them. BerechnePunkte drops duplicates and short calls before any
 * rule runs. punkteFunktion binds it to the database, keeping the current log number and prefix
 * tables in shared state that is set for each call and restored after it. bandErgebnisse and
 * logErgebnis turn a header's stored per-band totals into a final score.
 */
#include "contest/ContestPunkte.h"

#include "contest/ContLogAlle.h"
#include "contest/ContestDienste.h"
#include "contest/ContestFkt.h"
#include "core/RecordLayout.h"
#include "core/ToStrings.h"
#include "logdb/dbContest.h"
#include "refdata/Prefixe.h"
#include "refdata/dbPrefix.h"

#include <QFile>
#include <optional>
#include <utility>

// ---- fixed stations ----------------------------------------------------------------------------------------

static bool datenRegistrieren()
{
    Q_INIT_RESOURCE(contest_daten);
    return true;
}

QStringList FesteStationen::mitgelieferteZeilen()
{
    // The static initialiser registers the resource bundle once, before the first read, however
    // often the shipped lines are asked for.
    static const bool geladen = datenRegistrieren();
    Q_UNUSED(geladen);
    return contestdienste::ladeTextDatei(QStringLiteral(":/contestdaten/") + QLatin1String(Dateiname));
}

// Each line is split at its first ';': the text before it names the list, and the text after it,
// upper-cased, is the call. For example ' Q ; abc ' adds ABC to list Q. Blank lines, '#' lines,
// lines without ';' or starting with it, and lines with nothing after it are skipped. A repeated
// call is added again.
FesteStationen FesteStationen::ausZeilen(const QStringList& zeilen)
{
    FesteStationen f;
    for (const QString& z0 : zeilen) {
        const QString z = z0.trimmed();
        if (z.isEmpty() || z.startsWith(QLatin1Char('#'))) continue;
        const int p = int(z.indexOf(QLatin1Char(';')));
        if (p <= 0) continue;
        const QString call = z.mid(p + 1).trimmed().toUpper();
        if (!call.isEmpty()) f.m_listen[z.left(p).trimmed()] << call;
    }
    return f;
}

std::shared_ptr<const FesteStationen> FesteStationen::ausOrdner(const QString& dirContest)
{
    // With an empty folder nothing is copied, and the bare file name is read.
    const QString datei = dirContest + QLatin1String(Dateiname);
    if (!dirContest.isEmpty() && !QFile::exists(datei))
        contestdienste::speichereTextDatei(datei, mitgelieferteZeilen());
    return std::make_shared<const FesteStationen>(ausZeilen(contestdienste::ladeTextDatei(datei)));
}

bool FesteStationen::leer(const QString& liste) const
{
    const auto it = m_listen.constFind(liste);
    return it == m_listen.cend() || it->isEmpty();
}

bool FesteStationen::enthaelt(const QString& liste, const QString& call) const
{
    // An empty or missing list holds no call: the call is not made up for it.
    const auto it = m_listen.constFind(liste);
    return it != m_listen.cend() && !it->isEmpty() && it->contains(call.trimmed().toUpper());
}

// ---- shared predicates -------------------------------------------------------------------------------------

namespace punkte {

namespace {
bool buchstabe(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}
bool ziffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
// A DOK of the normal form: a district letter and two digits.
bool normalDOK(const QString& d)
{
    return d.size() == 3 && buchstabe(d[0]) && ziffer(d[1]) && ziffer(d[2]);
}
} // namespace

// A call is special when the 'Sonderstation' list names it, or when it is D followed by one of A,
// C, F, K, L, N, O and then 0. It is also special when its second character is Q or R, or when it
// has exactly four characters with D first and a second character from A to R.
bool IstSonderstation(const QString& call, const FesteStationen* stationen)
{
    if (stationen && stationen->enthaelt(QStringLiteral("Sonderstation"), call)) return true;
    if (call.size() >= 3 && call[0] == QLatin1Char('D')) {
        if (QStringLiteral("ACFKLNO").contains(call[1]) && call[2] == QLatin1Char('0')) return true;
        if (call[1] == QLatin1Char('Q') || call[1] == QLatin1Char('R')) return true;
    }
    return call.size() == 4 && call[0] == QLatin1Char('D') && call[1] >= QLatin1Char('A') &&
           call[1] <= QLatin1Char('R');
}

bool DOKInPunkteListe(const TContestRec& r, const TContLog& qso)
{
    const QString d = TContestFkt::GetDOK(qso);
    return !d.isEmpty() && inListe(r.DOKPunkteArray, d);
}

bool DistriktInPunkteListe(const TContestRec& r, const TContLog& qso)
{
    const QString d = TContestFkt::GetDOK(qso);
    // True only for a three-character DOK whose first character is in the district list and whose
    // other two characters are digits.
    return d.size() == 3 && d[0] != QChar() && inListe(r.DistriktPunkteArray, d[0]) && ziffer(d[1]) && ziffer(d[2]);
}

bool EigenerDOK(const TContestKopf& kopf, const TContLog& qso)
{
    // An empty own DOK never matches, so a QSO without a DOK is never taken for the own DOK.
    return !kopf.DOK().isEmpty() && TContestFkt::GetDOK(qso) == kopf.DOK();
}

bool IstEULand(const QString& prefix)
{
    static const QStringList eu =
        QStringLiteral("OE ON LZ OK 5B 9A OZ ES OH F DL SV HA EI I YL LY LX 9H PA SP CT YO OM S5 EA SM OX PJ4 P4 "
                       "PJ7 PJ6 FO/F FK FW FJ")
            .split(QLatin1Char(' '));
    return eu.contains(prefix);
}

// Each locator becomes a column number (field letter times 10 plus square digit) and a row number
// made the same way. The ring is the larger of the two differences plus one. For example, JO31
// against JO33 has equal columns and rows that differ by 2, giving ring 3; the same square gives
// 1. Both texts need at least four characters.
int LocatorRing(const QString& a0, const QString& b0)
{
    const QString a = a0.toUpper(), b = b0.toUpper();
    auto spalte = [](const QString& l) { return 10 * l[0].unicode() + (l[2].unicode() - '0'); };
    auto zeile = [](const QString& l) { return 10 * l[1].unicode() + (l[3].unicode() - '0'); };
    return qMax(qAbs(spalte(a) - spalte(b)), qAbs(zeile(a) - zeile(b))) + 1;
}

bool EigeneStationDeutsch(const TContestKopf& kopf)
{
    // A German call is enough; otherwise a DOK of the normal letter-and-two-digits form makes the
    // station German.
    if (TContLogAlle::IstDLCall(kopf.Call(), 0)) return true;
    return normalDOK(kopf.DOK());
}

QString dxccHeute(const QString& call, TdbPrefix* dPrefix, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpezial)
{
    // The prefix menu flag is switched off for the look-up and put back afterwards. Without a
    // table, a temporary general one is made and freed on return.
    const bool menue = oPrefix ? oPrefix->GlobPrefixMenue : false;
    if (oPrefix) oPrefix->GlobPrefixMenue = false;
    std::unique_ptr<TdbPrefix> temp;
    if (!dPrefix) {
        temp = std::make_unique<TdbPrefix>(ePrefix);
        dPrefix = temp.get();
    }
    // A result of 0 from FindePrefixHeute is taken as found; any other result gives an empty DXCC.
    const QString dxcc =
        dPrefix->FindePrefixHeute(call, false, dbPrefixEig, dbPrefixSpezial, true) == 0 ? dPrefix->DXCC() : QString();
    if (oPrefix) oPrefix->GlobPrefixMenue = menue;
    return dxcc;
}

bool dokSchonGeloggt(int logNummer, const TContLog& qso)
{
    TdbContest log(enumContest::eContestQSO, logNummer);
    // True when the log holds a record with the DOK and that record, compared by number, is not
    // this QSO itself.
    return log.FindeDOK(TContestFkt::GetDOK(qso)) && log.iRecContestQSO.Nummer() != qso.Nummer();
}

} // namespace punkte

// ---- the rules ---------------------------------------------------------------------------------------------

namespace {

using namespace punkte;

// Everything a rule reads about one QSO. The category and the band every QSO needs; the call, the mode, the
// exchange, its fields and the DOK are decoded from the record when a rule first asks for them (most rules read
// one of them or none, and a recount asks the rule of every QSO of the log).
struct Q
{
    const TContestRec& r;
    const TContestKopf& kopf;
    const TContLog& qso;
    const PunkteUmgebung& u;
    int kat; // participation category
    QChar band;

    // Only the category and band are read up front. Every other getter fills its optional on first
    // use and returns the cached text afterwards, which is why the caches are mutable in a const
    // object.
    Q(const TContestRec& r_, const TContestKopf& k_, const TContLog& q_, const PunkteUmgebung& u_)
        : r(r_), kopf(k_), qso(q_), u(u_)
    {
        kat = k_.Teilnahmeart();
        band = QChar(q_.Bandcode());
    }
    const QString& call() const
    {
        if (!m_call) m_call = qso.CALL();
        return *m_call;
    }
    const QString& mode() const
    {
        if (!m_mode) m_mode = qso.Mode();
        return *m_mode;
    }
    const QString& rstr() const
    {
        if (!m_rstr) m_rstr = TContestFkt::GetRSTr(qso);
        return *m_rstr;
    }
    const QString& feld1() const { return felder().feld1; }
    const QString& feld2() const { return felder().feld2; }
    const QString& dok() const
    {
        if (!m_dok) m_dok = TContestFkt::GetDOK(qso);
        return *m_dok;
    }
    bool katIn(std::initializer_list<int> l) const { return std::find(l.begin(), l.end(), kat) != l.end(); }
    // A null band code never matches, so a QSO without a band code takes no band-dependent branch.
    bool bandIn(const char* l) const { return band != QChar() && QString::fromLatin1(l).contains(band); }
    bool eigenerDOK() const { return EigenerDOK(kopf, qso); }
    // The QSO is worth points when its whole DOK is listed or its district letter is.
    bool punkteDOK() const { return DOKInPunkteListe(r, qso) || DistriktInPunkteListe(r, qso); }
    bool sonder() const { return IstSonderstation(call(), u.stationen.get()); }
    // The list's name as a text literal (QStringLiteral): no text is made for it per QSO. An empty list holds no
    // call: the call is not read for it.
    bool club(const QString& liste) const
    {
        return u.stationen && !u.stationen->leer(liste) && u.stationen->enthaelt(liste, call());
    }
    int km() const { return qso.km(); }
    QString eigDXCC() const { return kopf.ANT(); }
    QString eigCont() const { return kopf.ODXLoc(); }
    // Characters from..from+n-1 of the exchange (1-based), trimmed.
    QString rst(int von, int n) const { return rstr().mid(von - 1, n).trimmed(); }

private:
    // The fields of the exchange as the rules split it.
    struct Felder
    {
        QString feld1, feld2, feld3;
    };
    const Felder& felder() const
    {
        // The exchange is split once, on the first call of feld1 or feld2; the report part goes to
        // a local and is dropped.
        if (!m_felder) {
            m_felder.emplace();
            QString rep;
            TContLogAlle::ZerlegeRST(rstr(), rep, m_felder->feld1, m_felder->feld2, m_felder->feld3);
        }
        return *m_felder;
    }
    mutable std::optional<QString> m_call, m_mode, m_rstr, m_dok;
    mutable std::optional<Felder> m_felder;
};

// Mode names are compared exactly and case-sensitively; any other mode, including an empty one,
// gets sonst.
int modePunkte(const QString& m, int fm, int ssb, int cw, int sonst)
{
    if (m == QLatin1String("FM")) return fm;
    if (m == QLatin1String("SSB")) return ssb;
    if (m == QLatin1String("CW")) return cw;
    return sonst;
}

// The score is the locator ring when both locators have more than three characters, else 0. It
// gains 10 when the DOK has at least two characters, is in the points list and is not of the
// letter-and-two-digits form. For example, ring 3 with such a listed DOK gives 13.
int nordPunkte(const Q& q)
{
    int p = q.u.eigLoc.size() > 3 && q.qso.LOC_().size() > 3 ? LocatorRing(q.u.eigLoc, q.qso.LOC_()) : 0;
    if (q.dok().size() >= 2 && inListe(q.r.DOKPunkteArray, q.dok()) && !normalDOK(q.dok())) p += 10;
    return p;
}

// The category picks the row (0, 1, 5 give the first; 2, 6 the second; 3, 7 the third) and the
// exchange's second field A, B or C picks the column. For example, category 2 with B gives 4.
// Other categories or fields score 0.
int handtasten(const Q& q)
{
    static const int tab[3][3] = {{9, 7, 5}, {7, 4, 3}, {5, 3, 2}};
    int zeile = -1;
    if (q.katIn({0, 1, 5}))
        zeile = 0;
    else if (q.katIn({2, 6}))
        zeile = 1;
    else if (q.katIn({3, 7}))
        zeile = 2;
    if (zeile < 0) return 0;
    if (q.feld2() == QLatin1String("A")) return tab[zeile][0];
    if (q.feld2() == QLatin1String("B")) return tab[zeile][1];
    if (q.feld2() == QLatin1String("C")) return tab[zeile][2];
    return 0;
}

// Calls beginning DN get 100. Otherwise the exchange from its fourth character on is read: XX
// gives 20, 00 gives 100, and anything else gives the value of its leading digits (at most nine).
// For example, '599 059' gives 59, and text without a leading digit gives 0.
int februar(const Q& q)
{
    if (q.call().startsWith(QLatin1String("DN"))) return 100;
    const QString t = q.rstr().mid(3).trimmed();
    if (t == QLatin1String("XX") || t == QLatin1String("xx")) return 20;
    if (t == QLatin1String("00")) return 100;
    int n = 0, i = 0;
    while (i < t.size() && i < 9 && ziffer(t[i]))
        n = n * 10 + (t[i++].unicode() - '0');
    return n;
}

// The class is the first three characters after the first '/', or of the whole exchange when it
// has none. For example, '599/QRP' in category 0 gives 3, QRO there gives 2, and no class gives 1.
// In category 4 a QRO class scores 0.
int qrpKlasse(const Q& q)
{
    const int p = int(q.rstr().indexOf(QLatin1Char('/')));
    const QString k = (p >= 0 ? q.rstr().mid(p + 1) : q.rstr()).left(3);
    const bool qrp = k == QLatin1String("QRP"), vlp = k == QLatin1String("VLP"), qro = k == QLatin1String("QRO");
    const bool mp = k.startsWith(QLatin1String("MP"));
    if (q.katIn({0, 1, 2})) return qrp || vlp ? 3 : qro || mp ? 2 : 1;
    if (q.kat == 3) return qrp || qro || vlp || mp ? 2 : 1;
    if (q.kat == 4) return qro ? 0 : qrp || vlp || mp ? 2 : 1;
    return 1;
}

// Portable means a /p, /m, /mm or /am suffix in either case anywhere in the call. Portable
// stations score 4 in Europe and 6 outside it; others score 2 and 3. Category 6 scores only
// portable stations.
int fieldday(const Q& q)
{
    bool portabel = false;
    for (const char* s : {"/p", "/P", "/m", "/M", "/mm", "/MM", "/am", "/AM"})
        portabel = portabel || q.call().contains(QLatin1String(s));
    if (q.kat == 6 && !portabel) return 0;
    const bool eu = q.qso.Cont() == QLatin1String("EU");
    return portabel ? (eu ? 4 : 6) : (eu ? 2 : 3);
}

// Category 9 scores only DL: 3 in CW, 1 otherwise. A non-German own station gets 3 per DL QSO. A
// German one gets 1 for DL, 3 for a WAE country, 5 for any other stored DXCC and 0 when none is
// stored.
int wag(const Q& q)
{
    const QString dxcc = q.qso.DXCC().trimmed();
    if (q.kat == 9) return dxcc == QLatin1String("DL") ? (q.mode() == QLatin1String("CW") ? 3 : 1) : 0;
    if (!EigeneStationDeutsch(q.kopf)) return q.qso.DXCC() == QLatin1String("DL") ? 3 : 0;
    if (dxcc == QLatin1String("DL")) return 1;
    if (q.qso.WAE()) return 3;
    return dxcc.isEmpty() ? 0 : 5;
}

// A feld1 of up to two digits is read as a zone. If it equals the own DOK it scores 1; otherwise
// the continent decides, 3 for the same and 5 for another. Any other non-empty feld1 scores 1, and
// an empty one is scored by continent too.
int iaruHF(const Q& q)
{
    const QString& f = q.feld1();
    const bool zone = f.size() < 3 && ToStrings::current().IstZahl(f, false);
    if (zone && !f.isEmpty() && f == q.kopf.DOK()) return 1;
    if (!f.isEmpty() && !zone) return 1;
    return q.qso.Cont() == q.eigCont() ? 3 : 5;
}

// For another continent the score is 3 on bands e, g and i, and 6 elsewhere. On the same continent
// it is 1 for the own DXCC, 2 or 4 between K and VE, and otherwise 1 or 2.
int wpx(const Q& q)
{
    const bool egi = q.bandIn("egi");
    if (q.qso.Cont() != q.eigCont()) return egi ? 3 : 6;
    const QString p = q.u.dxccHeute ? q.u.dxccHeute(q.call()) : QString();
    if (p == q.eigDXCC()) return 1;
    auto kve = [](const QString& d) { return d == QLatin1String("K") || d == QLatin1String("VE"); };
    if (kve(q.eigDXCC()) && kve(p)) return egi ? 2 : 4;
    return egi ? 1 : 2;
}

// The base is 3 for another continent and 1 for the own. A numeric feld1 of at most nine
// characters is read as an age that raises it: under 12 gives 13, under 16 gives 12, under 21
// gives 11 and under 25 gives 10. Older ages keep the base.
int yota(const Q& q)
{
    int p = q.qso.Cont() != q.eigCont() ? 3 : 1;
    const QString f = q.feld1().trimmed();
    if (!f.isEmpty() && f.size() <= 9 && ToStrings::current().IstZahl(f, true)) {
        const int alter = f.toInt();
        if (alter < 12)
            p = 13;
        else if (alter < 16)
            p = 12;
        else if (alter < 21)
            p = 11;
        else if (alter < 25)
            p = 10;
    }
    return p;
}

// Category 5 scores the distance, category 4 in CW scores 3, and others score 1. For a participant
// not judged German, only QSOs whose call looks up as DL score at all.
int funktag(const Q& q)
{
    int p = 1;
    if (q.kat == 5)
        p = q.km();
    else if (q.kat == 4 && q.mode() == QLatin1String("CW"))
        p = 3;
    if (!TContestFkt::DLTeilnehmer(q.kopf)) {
        const QString d = q.u.dxccHeute ? q.u.dxccHeute(q.call()) : QString();
        if (d != QLatin1String("DL")) p = 0;
    }
    return p;
}

// typ is the header's contest type code. Letters and digits share the switch with small numeric
// codes, so case '8' and case 8 are different contests.
int regel(uint8_t typ, const Q& q)
{
    switch (typ) {
    case 'V':
        // Categories 8 and 9 score 1 only for DOKs worth points. The other categories score 3 for
        // those and 1 for the rest.
        return q.katIn({8, 9}) ? (q.punkteDOK() ? 1 : 0) : (q.punkteDOK() ? 3 : 1);
    case 'B': {
        const int p = q.katIn({2, 3}) ? q.km() : 1;
        // Category 4 scores 1 for the own DOK and 2 otherwise, before the distance rule is
        // reached.
        if (q.kat == 4) return q.eigenerDOK() ? 1 : 2;
        return q.eigenerDOK() ? 0 : p;
    }
    case 'D':
        return 2;
    case 'q':
        return handtasten(q);
    case 'H': {
        if (q.qso.DXCC() != QLatin1String("4X")) return 0;
        if (!TContLogAlle::DOKok(q.qso.DOK1(), 'H')) return 0;
        return q.bandIn("abc") ? 2 : 1;
    }
    case 'E':
        return q.qso.Cont() == QLatin1String("EU") ? q.km() : 0;
    case 'F':
        return q.eigenerDOK() ? 0 : q.katIn({3, 4}) ? q.km() : 1;
    case 'J':
        return q.bandIn("kl") ? q.km() : 1;
    case 'R':
        return q.eigenerDOK() ? 0 : (q.mode() == QLatin1String("CW") ? 3 : 2);
    case '5':
        return q.call().startsWith(QLatin1String("DN")) ? 5 : 3;
    case 'P':
        return februar(q);
    case 'G':
        return q.katIn({5, 6}) ? q.km() : 1;
    case 'N':
        if (q.call().contains(QLatin1String("/MM"))) return 3;
        return q.call().contains(QLatin1String("/P")) || q.call().contains(QLatin1String("/M")) ? 2 : 1;
    case 'U':
    case 'K':
        if (!q.eigenerDOK()) return 1;
        // Only a QSO with the own DOK can lose its point. It does so only when the look-up is set
        // and finds another QSO with that DOK.
        return q.u.dokSchonGeloggt && q.u.dokSchonGeloggt(q.qso) ? 0 : 1;
    case 'I':
    case 'l':
        return !q.qso.DOK1().isEmpty() && q.qso.DOK1().startsWith(QLatin1Char('I')) && q.sonder() ? 2 : 1;
    case 'Z':
        // The keyword is searched anywhere in the exchange; an empty keyword gives every QSO 1.
        return !q.r.KennwortInRSTrPunkte.isEmpty() && q.rstr().contains(q.r.KennwortInRSTrPunkte) ? 5 : 1;
    case 'C':
        if (q.r.SWLMode) return 1;
        return q.katIn({1, 4}) ? (q.punkteDOK() ? 3 : 1) : 3;
    case 'A':
        return q.club(QStringLiteral("A")) ? 2 : 1;
    case 'Y':
        if (q.club(QStringLiteral("Y"))) return 10;
        if (q.club(QStringLiteral("Y-Sonder"))) return 5;
        if (q.eigenerDOK()) return 0;
        if (DistriktInPunkteListe(q.r, q.qso)) return 5;
        if (!q.qso.DOK1().isEmpty() && inListe(q.r.DOKMultiErlaubtArray, q.qso.DOK1())) return 5;
        return 1;
    case 'o':
        return q.club(QStringLiteral("o")) ? 2 : 1;
    case 'O':
        return q.bandIn("kl") ? q.km() : 1;
    case 'Q':
        if (!q.punkteDOK()) return 1;
        // Among DOKs worth points, special stations, calls with N as second character, DOK Z30 and
        // Q-list club stations score 10; the rest score 5.
        return q.sonder() || (q.call().size() > 1 && q.call()[1] == QLatin1Char('N')) ||
                       q.qso.DOK1() == QLatin1String("Z30") || q.club(QStringLiteral("Q"))
                   ? 10
                   : 5;
    case '2': {
        int p = 1;
        if (q.sonder()) p = 2;
        const QString d = q.qso.DOK1();
        // Later checks override earlier ones, so a listed club station scores 6 even when it is
        // also special.
        if ((d.size() == 2 || d.size() == 3) && d.endsWith(QLatin1Char('N'))) p = 3;
        if (q.club(QStringLiteral("2"))) p = 6;
        return p;
    }
    case '3':
        return q.club(QStringLiteral("3")) ? 10 : q.sonder() ? 5 : 1;
    case 'c':
    case 'y':
        return modePunkte(q.mode(), 2, 4, 6, 1);
    case '6': {
        // This reads characters 4 and 5 of the exchange. For example, '59 12' gives '12' and 5
        // points, while 'NM' or nothing gives 1.
        const QString m = q.rst(4, 2);
        return m.isEmpty() || m == QLatin1String("NM") ? 1 : 5;
    }
    case '7': {
        if (q.katIn({3, 4})) return q.km();
        const QString n = q.rst(4, 4);
        return n.isEmpty() || n == QLatin1String("0") || q.rst(4, 2) == QLatin1String("NM") ? 1 : 10;
    }
    case '8':
    case 12:
    case 'm':
    case 14:
    case 'j':
    case 18:
        return q.km();
    case 's':
        return q.feld2() == QLatin1String("A") ? 2 : 1;
    case 'w':
        return qrpKlasse(q);
    case '9':
        return fieldday(q);
    case '4': {
        const int p = int(q.rstr().indexOf(QLatin1Char('/')));
        // The score is 2 when the exchange has a '/' with at least one character after it.
        return p >= 0 && p + 1 < q.rstr().size() ? 2 : 1;
    }
    case 'd':
        if (q.eigenerDOK()) return 0;
        return q.punkteDOK() ? (q.sonder() ? 3 : 2) : 1;
    case 'e':
        return nordPunkte(q);
    case 'g':
        return q.eigenerDOK() ? 0 : nordPunkte(q);
    case 'h': {
        if (q.eigenerDOK()) return 0;
        int p = modePunkte(q.mode(), 2, 2, 3, 1);
        if (q.bandIn("m")) p *= 2;
        if (q.bandIn("nopqst")) p *= 2;
        return p;
    }
    case 'i': {
        const QString m = q.rst(4, 2);
        // The score is 1 also when the fourth exchange character is a digit. For example, '59 7'
        // gives 1 and '59 AB' gives 10.
        return m.isEmpty() || m == QLatin1String("NM") || (q.rstr().size() >= 4 && ziffer(q.rstr()[3])) ? 1 : 10;
    }
    case 'k':
        // An exchange of eight or more characters, or a k-list club call, scores 10.
        return q.rstr().size() >= 8 || q.club(QStringLiteral("k")) ? 10 : 1;
    case 'p':
        return q.kat == 3 ? q.km() : 1;
    case 6:
        if (q.katIn({0, 1})) return q.feld2() == QLatin1String("YL") ? 3 : 1;
        if (q.kat == 2) return q.feld2() == QLatin1String("YL") ? 1 : 0;
        return 0;
    case 'W':
        return wag(q);
    case 'u':
        return q.call().startsWith(QLatin1String("DO")) || q.call().startsWith(QLatin1String("DN")) ? 2 : 1;
    case 8:
        return funktag(q);
    case 'z': {
        if (q.qso.DXCC().trimmed() == QLatin1String("HB9")) return 10;
        return q.qso.Cont().trimmed() != QLatin1String("EU") ? 3 : 1;
    }
    case 'v':
        if (q.mode() == QLatin1String("FM") && q.bandIn("i")) return 5;
        if (q.mode() == QLatin1String("CW")) return 3;
        return q.bandIn("i") ? 0 : 1;
    case 7:
        return iaruHF(q);
    case 17:
        // The listed categories score a flat 50 when the first four locator characters of the QSO
        // equal the own ones; otherwise they score the distance.
        if (q.katIn({4, 5, 6, 9, 10}) && q.qso.LOC_().left(4) == q.u.eigLoc.left(4)) return 50;
        return q.km();
    case 2:
        if (q.qso.DXCC() == q.eigDXCC()) return 0;
        return q.qso.Cont() == q.eigCont() ? 1 : 3;
    case 15:
        return modePunkte(q.mode(), 0, 2, 4, 0);
    case 5:
        return wpx(q);
    case 4:
        if (q.qso.DXCC() == q.eigDXCC()) return 1;
        // The same DXCC scores 1 and an EU country 10; after that the continent gives 3 or 5.
        if (IstEULand(q.qso.DXCC())) return 10;
        return q.qso.Cont() == q.eigCont() ? 3 : 5;
    case 11:
        return yota(q);
    // One point per QSO.
    case 'S':
    case 'T':
    case 'L':
    case 10:
    case 'f':
    case '!':
    case '1':
    case 'a':
    case 'b':
    case 'n':
    case 'r':
    case 'X':
    case 't':
    case 16:
    case '.':
    case 3:
        return 1;
    default:
        return 0; // the general VHF contest and codes without a rule
    }
}

} // namespace

int BerechnePunkte(const TContestRec& contestrec, const TContestKopf& kopf, const TContLog& qso,
                   const PunkteUmgebung& u)
{
    // Duplicates score 0 before anything is decoded.
    if (qso.istdoppelt()) return 0;
    // A call of less than 3 characters scores nothing: its length is read from its length byte, the call itself
    // only by a rule that reads it. A length byte past the field is read with the text, where it is noted.
    bool gekappt = false;
    const int laenge = recordlayout::kurzLaenge<TContLog::Feld::CALL>(qso, gekappt);
    if (laenge < 3) return 0;
    const Q q(contestrec, kopf, qso, u);
    if (gekappt) q.call();
    return regel(kopf.typ(), q);
}

TBerechnePunkteFunc punkteFunktion(const QString& eigLoc, std::shared_ptr<const FesteStationen> stationen)
{
    // The environment is made once (a recount asks the points of every QSO of the log); its look-ups go to the
    // log and the prefix tables of the call at hand, noted for the call and set back after it.
    struct Aufruf
    {
        int log = 0;
        TdbPrefix* dPrefix = nullptr;
        TdbPrefix* eig = nullptr;
        TdbPrefix* spez = nullptr;
    };
    auto aufruf = std::make_shared<Aufruf>();
    auto u = std::make_shared<PunkteUmgebung>();
    u->eigLoc = eigLoc;
    u->stationen = std::move(stationen);
    // The look-ups hold a plain pointer into aufruf. It stays valid because the returned callback
    // keeps aufruf alive.
    const Aufruf* a = aufruf.get();
    u->dokSchonGeloggt = [a](const TContLog& q) { return punkte::dokSchonGeloggt(a->log, q); };
    u->dxccHeute = [a](const QString& call) { return punkte::dxccHeute(call, a->dPrefix, a->eig, a->spez); };
    return [aufruf, u](const TContestRec& r, TdbContest& kopf, TdbContest& qsos, TdbPrefix* dPrefix, TdbPrefix* eig,
                       TdbPrefix* spez) {
        // Saving and restoring the previous values means a call made during another hands the
        // outer call back its own log and tables.
        const Aufruf vorher = *aufruf;
        *aufruf = Aufruf{qsos.GetLogNummer(), dPrefix, eig, spez};
        const int p = BerechnePunkte(r, kopf.kopfRec(), qsos.neuRecContestQSO, *u);
        *aufruf = vorher;
        return p;
    };
}

// With the extension, every slot from 1 to Slots gives a row. Otherwise rows 1 to 5 are read at
// fixed offsets, and rows 6 and 7 come from their own header fields. For example, row 3 takes
// points from bytes 8 to 11 of wagKopf2 and multipliers from bytes 14 and 15 of wagKopf1.
std::vector<BandErgebnis> bandErgebnisse(const TContestKopf& kopf, const TContestKopfZus& zus)
{
    std::vector<BandErgebnis> b;
    if (kopf.NutzeZus()) {
        for (int i = 1; i <= TContestKopfZus::Slots; ++i)
            b.push_back({zus.datzusPunkte(i), zus.datzusMulti(i)});
        return b;
    }
    // Rows 1..5: QSOs in words 1..5 and multipliers in words 6..10 of wagKopf1, points in the longints of wagKopf2.
    const ByteRecord k1(kopf.wagKopf1(), 30), k2(kopf.wagKopf2(), 20);
    for (int r = 0; r < 5; ++r)
        b.push_back({k2.i32(r * 4), k1.u16(10 + r * 2)});
    b.push_back({kopf.wagKopf2_6(), kopf.wagKopf1_6_2()});
    b.push_back({kopf.wagKopf2_7(), kopf.wagKopf1_7_2()});
    return b;
}

long long logErgebnis(const TContestRec& r, const TContestKopf& kopf, const TContestKopfZus& zus)
{
    return contestEndergebnis(r, bandErgebnisse(kopf, zus));
}
