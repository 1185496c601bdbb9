// The fill of a QSO's exchange from the call databases, the prefix database and the club member lists of the
// contest folder, the learning of member numbers into the lists in memory, and the distance to the partner.
#include "contest/ContLogAlle.h"

#include "contest/ContestDienste.h"
#include "contest/ContestFkt.h"
#include "core/ToSetups.h"
#include "refdata/Prefixe.h"
#include "refdata/ToLocator.h"
#include "refdata/dbCall.h"
#include "refdata/dbPrefix.h"

#include <cmath>

namespace {

// Gives the contest folder from the service environment, or an empty string where no folder
// function is set, so a list name passed on is then read as a bare name.
QString dirContest()
{
    const auto& u = contestdienste::umgebung();
    return u.dirContest ? u.dirContest() : QString();
}

} // namespace

// Splits the line at ';'. A line without any ';' yields empty for every n, and an n past the last
// field yields the last field. For "DL1ABC;123;X", n=1 gives "DL1ABC", n=3 gives "X" and n=5 also
// gives "X".
QString TContLogAlle::mitgliedFeld(const QString& zeile, int n)
{
    const QStringList f = zeile.split(QLatin1Char(';'));
    if (n <= 1) return f.size() > 1 ? f[0].trimmed() : QString();
    if (f.size() == 1) return QString();
    return (n - 1 < f.size() ? f[n - 1] : f.last()).trimmed();
}

bool TContLogAlle::LadeMitgliederliste(const QString& name, uint8_t nr)
{
    // Slot 2 serves nr 2 only; any other nr uses slot 1.
    std::unique_ptr<QStringList>& l = nr == 2 ? tsqcwa2 : tsqcwa1;
    // A slot that is already filled is kept whatever name is passed, and false is returned. True
    // means the file was read just now.
    if (l) return false;
    l = std::make_unique<QStringList>(contestdienste::ladeTextDatei(dirContest() + name));
    return true;
}

// Makes sure slot 1 is loaded before the reference is handed out.
QStringList& TContLogAlle::mitgliederListe1(const QString& datei)
{
    LadeMitgliederliste(datei, 1);
    return *tsqcwa1;
}

// Gives the index of the first line whose field spalte equals the base call of call, or -1. An
// empty base call never matches.
int TContLogAlle::FindeMitglied(const QString& name, const QString& call, uint8_t nr, int spalte)
{
    LadeMitgliederliste(name, nr);
    const QStringList& l = nr == 2 ? *tsqcwa2 : *tsqcwa1;
    const QString basis = basisCall(call);
    if (basis.isEmpty()) return -1;
    for (int i = 0; i < l.size(); ++i)
        if (mitgliedFeld(l[i], spalte) == basis) return i;
    return -1;
}

// Adds the learned line only to the list in memory.
void TContLogAlle::open_und_add_zu_Datei(const QString& Wert, const QString& Name, const QString& Call, int Spalte,
                                         uint8_t Nr)
{
    // The naval list keeps the member number first and the call second; learned lines follow that layout so
    // that the look-up finds them again.
    const bool naval = Name.compare(QLatin1String("naval.csv"), Qt::CaseInsensitive) == 0;
    // The naval list is searched on its call column (2), the others on column 1, so a call already
    // listed is not learned twice.
    if (FindeMitglied(Name, Call, Nr, naval ? 2 : 1) >= 0) return;
    QStringList& l = Nr == 2 ? *tsqcwa2 : *tsqcwa1;
    // Other lists get the call, then Spalte-1 separators, then the value, which puts the value in
    // field Spalte. For Spalte 3 this gives "DL1ABC;;1234", and mitgliedFeld(…, 3) returns "1234".
    // The naval layout does not use Spalte.
    if (naval)
        l << Wert + QLatin1Char(';') + basisCall(Call);
    else
        l << basisCall(Call) + QString(qMax(0, Spalte - 1), QLatin1Char(';')) + Wert;
}

// A blank value is never a member; otherwise field 3 of each dsw.csv line is compared with the
// trimmed value.
bool TContLogAlle::IstDSWMitglied(const QString& value)
{
    const QString v = value.trimmed();
    if (v.isEmpty()) return false;
    for (const QString& z : mitgliederListe1(QStringLiteral("dsw.csv")))
        if (mitgliedFeld(z, 3) == v) return true;
    return false;
}

// Reads from the CB table or the HG table. It returns false when that table is absent or holds no
// entry for the base call, and leaves d untouched in that case.
bool TContLogAlle::callDatenStd(enumCall art, const QString& basis, CallDaten& d)
{
    TdbCall& tab = art == eCallCB ? dbCallCB() : dbCallHG();
    if (!tab.hatTabelle() || !tab.FindeCall(basis, true)) return false;
    d.dok = tab.DOK();
    d.loc = tab.Loc();
    d.ldk = tab.LDK();
    d.name = tab.Name();
    d.qth = tab.QTH();
    d.dig = tab.DIG();
    d.agcw = tab.feld(QStringLiteral("AGCW"));
    d.mf = tab.feld(QStringLiteral("MF"));
    return true;
}

bool TContLogAlle::callDaten(enumCall art, const QString& basis, CallDaten& d)
{
    // Cleared first, so a failed look-up leaves empty fields; a set callNachschlagen hook replaces
    // the table look-up entirely.
    d = CallDaten{};
    return callNachschlagen ? callNachschlagen(art, basis, d) : callDatenStd(art, basis, d);
}

void TContLogAlle::setzeWert(int k, const QString& wert, const TContestRec& r, uint8_t typ, TContLog& q, bool mitCall2)
{
    // An empty value changes nothing: neither the exchange, Call2 nor the district.
    if (wert.isEmpty()) return;
    QString s1, s2, s3, s4;
    ZerlegeRST(TContestFkt::GetRSTr(q), s1, s2, s3, s4);
    // The received exchange is split into four parts; the value replaces each part whose field
    // number in the contest record is k. Type 'W' always writes the second part.
    if (r.ZweitRSTr == k || typ == 'W') s2 = wert;
    if (r.DrittRSTr == k) s3 = wert;
    if (r.ViertRSTr == k) s4 = wert;
    TContestFkt::SetRSTr(ErstelleRST(s1, s2, s3, s4), q);
    if (mitCall2) q.setCall2(wert.left(12));
    // Kind 4 (DOK) also sets the district from the value's letter, or 0 where no letter results.
    if (k == 4) {
        const QString d = GetDistriktBuchstabe(wert, r);
        q.setDistrict(d.isEmpty() ? uint8_t(0) : uint8_t(d[0].unicode()));
    }
}

void TContLogAlle::TrageDOKEin(const TContestRec& r, const TContestKopf& kopf, TContLog& q, QString& aLoc,
                               const QString& manuellloc)
{
    const uint8_t typ = kopf.typ();
    const QString call = q.CALL();
    const QString basis = basisCall(call);
    // True when kind a is the second or third exchange field, or the fourth unless mitViert is
    // false.
    auto feldArt = [&](std::initializer_list<int> arten, bool mitViert = true) {
        for (int a : arten)
            if (r.ZweitRSTr == a || r.DrittRSTr == a || (mitViert && r.ViertRSTr == a)) return true;
        return false;
    };
    CallDaten cb, hg;
    const bool imCB = callDaten(eCallCB, basis, cb);
    const bool imHG = callDaten(eCallHG, basis, hg);
    // Per field, the CB entry wins when it is non-empty, else HG's is taken, cut to 8. With an
    // empty CB DOK and an HG DOK "B01", the result is "B01".
    auto wert = [&](QString CallDaten::*feld) { return (!(cb.*feld).isEmpty() ? cb.*feld : hg.*feld).left(8); };
    auto setze = [&](int k, const QString& v, bool mitCall2 = false) { setzeWert(k, v, r, typ, q, mitCall2); };

    // Cleared so the caller sees an empty locator when a manual one is given or none is found.
    aLoc.clear();
    QString dok;
    if (IstDLCall(call, typ) && (feldArt({4, 18}) || typ == 'W')) {
        dok = wert(&CallDaten::dok);
        // For these types a DOK that DOKokalle rejects is emptied, and setze then writes nothing.
        if ((typ == 16 || typ == '!' || typ == 'z') && !DOKokalle(dok, typ)) dok.clear();
        setze(4, dok);
    }
    if (manuellloc.isEmpty()) {
        aLoc = wert(&CallDaten::loc);
        // Field 6 takes the full locator and field 5 its first four characters: "JO31AB" gives
        // "JO31AB" and "JO31".
        if (feldArt({5, 6}) && !aLoc.isEmpty()) {
            setze(6, aLoc);
            setze(5, aLoc.left(4));
        }
    }
    if (feldArt({8}, false)) {
        // Field 8 takes the CB DOK when the call is in CB, else the DOK from the step above, which
        // is empty if that step did not run.
        if (imCB) dok = cb.dok.left(8);
        setze(8, dok);
    }
    if (feldArt({17}, false)) setze(17, wert(&CallDaten::ldk));
    if (feldArt({20}, false)) setze(20, wert(&CallDaten::name));
    if (r.ZweitRSTr == 16 && (typ == '7' || typ == 'f'))
        setze(16, wert(typ == '7' ? &CallDaten::dig : &CallDaten::agcw), true);
    if (r.DrittRSTr == 16 && typ == 'f') setze(16, wert(&CallDaten::agcw), true);
    if (r.ZweitRSTr == 19 && typ == 'i') {
        // "MF" and "MF0" count as no value, and a value starting with a digit gets "MF" in front:
        // "123" becomes "MF123". CB is tried first, and HG only when CB gives nothing.
        auto mf = [](QString v) {
            if (v == QLatin1String("MF") || v == QLatin1String("MF0")) return QString();
            if (!v.isEmpty() && v[0].isDigit()) v = QStringLiteral("MF") + v;
            return v.left(8);
        };
        QString v = imCB ? mf(cb.mf) : QString();
        if (v.isEmpty() && imHG) v = mf(hg.mf);
        setze(19, v, true);
    }
    // Zones come from the prefixZone hook only when it is set.
    if (r.ZweitRSTr == 19 && typ == 7 && prefixZone) setze(19, prefixZone(call, true), true);
    if (r.ZweitRSTr == 16 && typ == 2 && prefixZone) setze(16, prefixZone(call, false), true);

    auto listenWert = [&](const char* datei, int feld, uint8_t nr = 1) {
        const int i = FindeMitglied(QLatin1String(datei), call, nr);
        return i < 0 ? QString() : mitgliedFeld((nr == 2 ? *tsqcwa2 : *tsqcwa1)[i], feld);
    };
    // A list value containing "OP" is dropped.
    auto ohneOP = [](const QString& v) { return v.contains(QLatin1String("OP")) ? QString() : v; };
    if (r.ZweitRSTr == 19 && typ == 'k') setze(19, ohneOP(listenWert("qcwa.csv", 3)), true);
    if (r.ZweitRSTr == 99 && typ == '6') {
        const QString v = ohneOP(listenWert("hsc.csv", 2));
        // A call missing from the hsc list is entered as "NM".
        setze(99, v.isEmpty() ? QStringLiteral("NM") : v);
    }
    if (r.ZweitRSTr == 19 && typ == 'v') setze(19, listenWert("mrr.csv", 2));
    if (r.DrittRSTr == 99 && typ == 'v') setze(99, listenWert("mrr-rig.csv", 2, 2));
    // Runs after the CB/HG fill for type 'i', so a naval list hit overwrites that value. The list
    // is searched on column 2 (the call), and field 1 (the number) is used with "MF" in front.
    if (r.ZweitRSTr == 19 && typ == 'i') {
        const int i = FindeMitglied(QStringLiteral("naval.csv"), call, 1, 2);
        const QString v = i < 0 ? QString() : mitgliedFeld((*tsqcwa1)[i], 1);
        if (!v.isEmpty()) setze(19, (QStringLiteral("MF") + v).left(8));
    }
    if (r.ZweitRSTr == 19 && typ == 'p') {
        const int i = FindeMitglied(QStringLiteral("dsw.csv"), call, 1);
        if (i >= 0) {
            setze(19, mitgliedFeld((*tsqcwa1)[i], 3));
            const QString name = mitgliedFeld((*tsqcwa1)[i], 2);
            if (!name.isEmpty()) {
                const QString alt = q.NameQTH();
                const int p = int(alt.indexOf(QLatin1Char(';')));
                // The member name replaces the part of NameQTH before the first ';', and the rest
                // is kept: "Hans;Berlin" with name "Otto" becomes "Otto;Berlin", cut to 25.
                q.setNameQTH((p < 0 ? name : name + alt.mid(p)).left(25));
            }
        }
    }
    if (r.ZweitRSTr == 16 && typ == 'n') setze(16, ohneOP(listenWert("ibfd.csv", 3)), true);
}

void TContLogAlle::TrageDOKEin(const TContestRec& r, TdbContest& dbContestKopf, TdbContestBase& dbContestQSO,
                               QString& aLoc, const QString& manuellloc)
{
    // Fills a copy of the new QSO record and writes it back with setRec.
    TContLog q = dbContestQSO.neuRecContestQSO;
    TrageDOKEin(r, dbContestKopf.getRecKopf(), q, aLoc, manuellloc);
    dbContestQSO.setRec(q);
}

void TContLogAlle::lerneMitglied(const TContestRec& r, uint8_t typ, const TContLog& q)
{
    // Only these contests learn from the exchange; the others need not take it apart.
    const bool lernt = (r.ZweitRSTr == 19 && (typ == 'k' || typ == 'v' || typ == 'i')) ||
                       (r.ZweitRSTr == 16 && typ == 'n') || (r.ZweitRSTr == 99 && typ == '6') ||
                       (r.DrittRSTr == 99 && typ == 'v');
    if (!lernt) return;
    QString s1, s2, s3, s4;
    ZerlegeRST(TContestFkt::GetRSTr(q), s1, s2, s3, s4);
    const QString call = q.CALL();
    // Blank values and "NM" (what the fill enters for a non-member) are not learned. The columns
    // match those the fill reads from each list.
    auto lerne = [&](const QString& wert, const char* datei, int spalte, uint8_t nr = 1) {
        if (!wert.trimmed().isEmpty() && wert != QLatin1String("NM"))
            open_und_add_zu_Datei(wert.trimmed(), QLatin1String(datei), call, spalte, nr);
    };
    if (r.ZweitRSTr == 19 && typ == 'k') lerne(s2, "qcwa.csv", 3);
    if (r.ZweitRSTr == 16 && typ == 'n') lerne(s2, "ibfd.csv", 3);
    if (r.ZweitRSTr == 99 && typ == '6') lerne(s2, "hsc.csv", 2);
    if (r.ZweitRSTr == 19 && typ == 'v') lerne(s2, "mrr.csv", 2);
    if (r.DrittRSTr == 99 && typ == 'v') lerne(s3, "mrr-rig.csv", 2, 2);
    // The fill puts "MF" before a naval number; the list holds the number without it.
    if (r.ZweitRSTr == 19 && typ == 'i') lerne(s2.startsWith(QLatin1String("MF")) ? s2.mid(2) : s2, "naval.csv", 3);
}

// Name and QTH come from CB. HG is asked only when CB gives no name, and then both are taken from
// HG; each is cut to its maximum.
void TContLogAlle::GetNameQTH(const QString& Call, QString& Name, int NameMax, QString& QTH, int QTHMax)
{
    Name.clear();
    QTH.clear();
    const QString basis = basisCall(Call);
    CallDaten d;
    if (callDaten(eCallCB, basis, d)) {
        Name = d.name;
        QTH = d.qth;
    }
    if (Name.isEmpty() && callDaten(eCallHG, basis, d)) {
        Name = d.name;
        QTH = d.qth;
    }
    Name = Name.left(NameMax);
    QTH = QTH.left(QTHMax);
}

int TContLogAlle::GetContEntf(const QString& Loc)
{
    // The own locator comes from the eigLoc hook, else from the setups. The result is 0 when there
    // is no locator object, a locator is empty or the calculation fails; otherwise the distance is
    // rounded to the nearest whole number.
    const QString eig = eigLoc ? eigLoc() : (oSetups ? oSetups->getEigDaten()->EigLoc : QString());
    if (!oLocator || eig.isEmpty() || Loc.isEmpty()) return 0;
    double entf = 0, beam = 0;
    if (!oLocator->LocLoc2Entf(eig, Loc, entf, beam)) return 0;
    return int(std::lround(entf));
}

bool TContLogAlle::prefixWerteStd(const QString& call, int datum, PrefixWerte& w)
{
    bool menue = warprefmenue;
    // FindePrefix answers 0 on success. The menu flag it updates is kept only then.
    if (dbprefix().FindePrefix(call, datum, nullptr, menue, nullptr, nullptr, true) != 0) return false;
    warprefmenue = menue;
    w.dxcc = dbprefix().DXCC();
    w.wae = dbprefix().WAE();
    w.cont = dbprefix().Continent();
    // WPX and prefix are filled only when oPrefix exists; otherwise they stay empty.
    if (oPrefix) {
        w.wpx = oPrefix->HolePrefixAusCall(call, true);
        w.prefix = oPrefix->HolePrefixAusCall(call, false);
    }
    return true;
}

bool TContLogAlle::landHeuteStd(const QString& call, LandHeute& l)
{
    // A set landHeute hook answers instead of the prefix database.
    if (landHeute) return landHeute(call, l);
    if (dbprefix().FindePrefixHeute(call, false, nullptr, nullptr, false) != 0) return false;
    l.dxcc = dbprefix().DXCC();
    l.land = dbprefix().Country();
    l.loc = dbprefix().Loc();
    return true;
}

bool TContLogAlle::GetWerteStd(TdbContest& dbContestQSO, TdbContest& dbContestKopf, const TContestRec& r,
                               const TBerechnePunkteFunc& f)
{
    TContLog q = dbContestQSO.neuRecContestQSO;
    const TContestKopf kopf = dbContestKopf.getRecKopf();
    const uint8_t typ = kopf.typ();
    const QString call = q.CALL();
    bool ergebnis = true;
    // A record whose DXCC is fixed keeps its prefix fields; only the points are recalculated.
    if (!q.DXCCfest()) {
        // The prefix menu is asked once per call: typing on after a look-up does not ask again. An empty
        // remembered call matches nothing.
        const bool altMenue = oPrefix ? oPrefix->GlobPrefixMenue : false;
        if (oPrefix) {
            oPrefix->GlobPrefixMenue = kopf.MitPrefixMenue();
            if (!prefixmenuecall.isEmpty() && call.startsWith(prefixmenuecall)) oPrefix->GlobPrefixMenue = false;
        }
        prefixmenuecall = call;
        PrefixWerte w;
        const bool gefunden = prefixNachschlagen ? prefixNachschlagen(call, q.Datum(), w)
                                                 : (warprefmenue || prefixWerteStd(call, q.Datum(), w));
        if (oPrefix) oPrefix->GlobPrefixMenue = altMenue;
        // With a prefix multiplier the fields are set even when no prefix was found.
        const bool m1 = r.MultiSet.test(eMultiPrefix), m22 = r.MultiSet.test(eMultiPrefixDL);
        if (gefunden || m1 || m22) {
            // For type 3 with DXCC multipliers, these entities get the district digit: "K" with
            // WPX "W4" becomes "K4".
            static const QStringList mitBezirk = {"K", "VE", "VK", "ZL", "ZS", "JA", "PY", "RA-EU", "RA-AS"};
            if (r.MultiSet.test(eMultiDXCC) && typ == 3 && mitBezirk.contains(w.dxcc)) {
                q.setDXCC((w.dxcc + w.wpx.right(1)).left(6));
            } else if (q.DXCC() == w.dxcc && !m1 && !m22) {
                // already right
            } else if (r.MultiSet.test(eMultiWAE)) {
                // With WAE multipliers the WAE entity is stored in place of the DXCC where there
                // is one.
                q.setDXCC((w.wae.isEmpty() ? w.dxcc : w.wae).left(6));
            } else if (m1 || m22) {
                if (!call.isEmpty()) {
                    // Type '!' stores the full prefix and the others the WPX prefix. With the DL
                    // prefix multiplier the DXCC is always stored, and the prefix is kept only for
                    // DL.
                    q.setPrefix((typ == '!' ? w.prefix : w.wpx).left(6));
                    if (r.MultiSet.test(eMultiDXCC)) q.setDXCC(q.Prefix());
                    if (m22) {
                        q.setDXCC(w.dxcc.left(6));
                        if (w.dxcc != QLatin1String("DL")) q.setPrefix(QString());
                    }
                }
            } else {
                q.setDXCC(w.dxcc.left(6));
            }
            q.setCont(w.cont.left(2));
            q.setWAE(!w.wae.isEmpty());
        } else {
            q.setDXCC(QString());
            q.setCont(QString());
            q.setWAE(false);
            // An unknown prefix clears the fields. It counts as a failure only for calls longer
            // than two characters, so short partial input is not rejected.
            ergebnis = call.size() <= 2;
        }
    }
    // Stored before the points function runs, so that function reads the updated record. Points
    // are computed only on success and stored as a 16-bit value.
    dbContestQSO.setRec(q);
    if (ergebnis && f) {
        q.setPkt(uint16_t(f(r, dbContestKopf, dbContestQSO, nullptr, nullptr, nullptr)));
        dbContestQSO.setRec(q);
    }
    return ergebnis;
}
