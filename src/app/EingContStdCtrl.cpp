/*
 * The controller behind the contest configuration dialog. execute fills a flat record of texts and
 * flags from the current log's header, its extension and the rules record (InitDatenRec, then
 * InitDatenRecZusatz, then an optional header import), hands it to a classic or newer form, and
 * after the operator confirms writes the record back to the header, the extension and the settings
 * in one transaction. The checks either stop at the first missing entry with a message and a
 * focused field, or, in the collecting mode of the newer look, gather every missing entry in
 * Fehler for ZeigeFehler. The member wie picks a new log (0) or a stored one, and a successful
 * save switches it to 1. Printing and export first count a stale summary again, then hand header
 * and extension to an output object.
 */
#include "app/EingContStdCtrl.h"
#include "core/Kurz.h"

#include "app/KopfImport.h"
#include "contest/ContestDienste.h"
#include "contest/ContestFkt.h"
#include "contestlog/KopfsummeAktuell.h"
#include "core/ProgrammFkt.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "platform/VclPrinter.h"
#include "storage/SeitenVorwaermen.h"
#include "storage/SqliteConnections.h"
#include "storage/dbSetup.h"
#include "ui/Messages.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <cstring>
#include <utility>

namespace {

// The dialog's date format. istDatum also demands that the trimmed text is exactly ten characters
// long, so only the full two-two-four digit form passes.
const QString kDatum = QStringLiteral("dd.mm.yyyy");
// Dialog times are shown and read as hours and minutes. kZeitSek is used only to read the rules
// record's times, which carry seconds.
const QString kZeit = QStringLiteral("hh:mm");
const QString kZeitSek = QStringLiteral("hh:mm:ss");

using kurz::D;
// The number in a field five wide, as ToStrings::Str formats it. This matches the literal "    0"
// that InitDatenRec writes for one contest type.
QString str5(int v)
{
    return ToStrings::current().Str(v, 5);
}
QString ohneBlanks(QString s)
{
    return s.remove(QLatin1Char(' '));
}
// A zero byte means no QSL default and shows an empty field. ersterBuchstabe is its inverse: an
// empty text gives 0, otherwise the low byte of the first character. So "Ä" (U+00C4) stores 0xC4,
// while U+0141 loses its high byte and stores 0x41.
QString zeichenText(uint8_t c)
{
    return c == 0 ? QString() : QString(QChar(c));
}
uint8_t ersterBuchstabe(const QString& s)
{
    return s.isEmpty() ? 0 : uint8_t(s.at(0).unicode() & 0xFF);
}

// Without a global message object, a local dialog object is created on first use and kept for the
// program's run.
ToMessages* msg()
{
    static ToMessagesDialoge ersatz;
    return oMessages ? oMessages : &ersatz;
}
// Without global settings, a default ToSetups object made on first use serves every call of this
// file.
ToSetups& setups()
{
    static ToSetups ersatz;
    return oSetups ? *oSetups : ersatz;
}

// Header type codes used below.
constexpr uint8_t T2 = 2, T3 = 3, T4 = 4, T5 = 5, T7 = 7, T10 = 10, T11 = 11, T15 = 15, T16 = 16;

// Station files go to the current working directory. The trailing slash lets a file name be
// appended directly.
QString programmOrdner()
{
    QString p = QDir::currentPath();
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    return p;
}

// Two conditions: the trimmed text parses in the dialog format and it has exactly ten characters.
bool istDatum(const QString& s)
{
    return D().DateStringToDate(s.trimmed(), kDatum) != BadDate && s.trimmed().size() == 10;
}
// An empty time is valid because the time fields may stay blank. Otherwise only "hh:mm" with hours
// 00–23 and minutes 00–59 passes. For example, "7:30" fails the length test, "24:00" fails the
// hour range and "07:3x" fails toInt.
bool istZeit(const QString& s)
{
    const QString t = s.trimmed();
    if (t.isEmpty()) return true;
    if (t.size() != 5 || t.at(2) != QLatin1Char(':')) return false;
    bool okH = false, okM = false;
    const int h = t.left(2).toInt(&okH), m = t.mid(3, 2).toInt(&okM);
    return okH && okM && h >= 0 && h <= 23 && m >= 0 && m <= 59;
}

} // namespace

// Accepts one to four digits after trimming, so the range is 0 to 9999. On any other text nr
// becomes 0 and the result is false. For example, "0042" gives 42 and true, while "12345" and ""
// give 0 and false.
bool lfdNummerLesen(const QString& s, int& nr)
{
    const QString t = s.trimmed();
    bool zahl = !t.isEmpty() && t.size() <= 4;
    for (QChar c : t)
        zahl = zahl && c.isDigit();
    nr = zahl ? t.toInt() : 0;
    return zahl;
}
// Reads the leading decimal digits and ignores the rest: "1987abc" gives 1987 and "abc" gives 0.
// The loop stops as soon as the value reaches 100000000, so the result stays below one billion and
// fits in int. For example, "1234567890" gives 123456789.
int fuehrendeZahl(const QString& s)
{
    qint64 v = 0;
    int i = 0;
    for (; i < s.size() && s.at(i).isDigit() && v < 100000000; ++i)
        v = v * 10 + s.at(i).digitValue();
    return int(v);
}

// Keeps the contest type the dialog works for and the context, which holds the current header
// table, its extension table and the import file name.
TEingContStdCtrl::TEingContStdCtrl(QChar typ, const TEingContStdKontext& kontext) : contesttyp(typ), m_k(kontext) {}

TEingContStdCtrl::~TEingContStdCtrl() = default;

// The working record reference of the current header, or 0 when the context has no header table.
int TEingContStdCtrl::getDBRef() const
{
    return m_k.aktdbContestKopf ? int(m_k.aktdbContestKopf->getWorkRefNr()) : 0;
}

// Maps a row of the dialog's seven-row score table to a slot of the header extension. When the
// rules record sets seven bands or fewer, or the header does not use the extension, the row number
// itself is returned. Otherwise the result is the slot holding the zeile-th nonzero QSO count. For
// example, with QSOs only in slots 2, 5 and 9, row 2 gives slot 5 and row 4 gives 0. Both tables
// of the context must be set.
int TEingContStdCtrl::GetBandIndexZuZeile(int zeile) const
{
    int anzahl = 0;
    for (const QChar& b : rec().BandArray)
        if (b.unicode() != 0) ++anzahl;
    const TContestKopf k = m_k.aktdbContestKopf->getRecKopf();
    if (anzahl <= 7 || !k.NutzeZus()) return zeile;
    TContestKopfZus z;
    m_k.aktdbContestKopfZus->getRecKopfZus(z);
    int n = 0;
    for (int i = 1; i <= TContestKopfZus::Slots; ++i)
        if (z.datzusQSO(i) > 0 && ++n == zeile) return i;
    return 0;
}

// Fills the dialog record in the numbered steps below. Along the way it may write proposals from
// the settings and the prefix table into the header table's current record, because later steps
// read the header back from that table.
void TEingContStdCtrl::InitDatenRec(TEingContStdCtrlRec& r)
{
    TContestRec& cr = rec();
    TdbContest& kt = *m_k.aktdbContestKopf;
    TdbContest& zt = *m_k.aktdbContestKopfZus;
    ToSetups& su = setups();
    const ToSetupEigDaten& eig = *su.getEigDaten();

    // 1
    r = TEingContStdCtrlRec();
    const QString eigCall = su.GetGlobCall().trimmed();
    // Only for these two own calls are the call suffix fields offered. Every other call keeps its
    // suffix inside the single call field.
    if (eigCall == QLatin1String("RE3ZO") || eigCall == QLatin1String("ZE8VA"))
        r.eCallSuffix_v = r.lCallSuffix_v = true;
    // 2
    TContestKopf k;
    // A new log (wie 0) starts from cleared tables and a header proposed from the settings: the
    // own locator (six characters), the own call (twelve), single operator, one point per km, the
    // current type, automatic date and time, and category 'D'.
    if (wie == 0) {
        kt.Clear();
        zt.Clear();
        k.setMLOC(eig.EigLoc.left(6));
        k.setCall(eigCall.left(12));
        k.setEinMann(true);
        k.setPunktepKm(1);
        k.settyp(typ());
        k.setDatumAuto(true);
        k.setZeitAuto(true);
        k.setKategorie('D');
        k.setstdInsideDL_ukwndlDOK(true);
    } else {
        // The evaluation shows the score the log window shows: a summary left stale (a killed session, a changed
        // configuration) is counted again first.
        kopfsumme::aktuell(cr, kt, &zt);
        k = kt.getRecKopf();
    }
    // 3
    if (k.DatumVon() == 0) k.setDatumVon(D().DateStringToDate(cr.DatumVon, kDatum));
    if (k.DatumBis() == 0) k.setDatumBis(D().DateStringToDate(cr.Datumbis, kDatum));
    if (k.ZeitBis() == 0) k.setZeitBis(D().TimeStringToTime(cr.zeitbis, kZeitSek));
    if (k.ZeitVon() == -1 || wie == 0) k.setZeitVon(D().TimeStringToTime(cr.zeitvon, kZeitSek));
    // The header goes into the table and is read back, so the following steps work on the form the
    // table holds.
    kt.setRec(k);
    k = kt.getRecKopf();
    // 4
    r.eName_s = k.Name();
    const QString call = k.Call();
    // With suffix entry on, a call such as "AB1CD/P" is split at its first slash into "AB1CD" and
    // "P". Without it, the whole call, slash included, goes into the call field.
    if (r.eCallSuffix_v && call.contains(QLatin1Char('/'))) {
        const int p = int(call.indexOf(QLatin1Char('/')));
        r.eCall_s = call.left(p);
        r.eCallsuffix_s = call.mid(p + 1);
    } else {
        r.eCall_s = call;
    }
    r.eCall_e = true;
    // 5
    // A clock on local time keeps the offset following the time zone, so on a zone without offset it is 0 too:
    // only a zero offset that does not follow the zone is the clock on UTC.
    if (wie != 0) {
        if (UTCStundenVersatz == 0 && !UTCAutomatisch)
            r.rZeitUTC_c = true;
        else
            r.rZeitOrt_c = true;
    }
    // 6, 7
    const bool mit17 = cr.MultiSet.test(17);
    r.edok_s = (typ() == 'A' || mit17) ? k.LDK() : ohneBlanks(k.DOK());
    // The label is decided by several assignments in turn, and the last one that applies wins. For
    // example, type T7 with bit 8 set ends as "ITU/HQ", not "Area".
    r.leDOK_s = QStringLiteral("DOK");
    if (cr.MultiSet.test(8)) r.leDOK_s = QStringLiteral("Area");
    if (mit17) r.leDOK_s = QStringLiteral("LDK");
    if (typ() == 'A') r.leDOK_s = QStringLiteral("LDK");
    if (typ() == T7) r.leDOK_s = QStringLiteral("ITU/HQ");
    if (typ() == T2) r.leDOK_s = QStringLiteral("CQ-Z.");
    if (typ() == T4) r.leDOK_s = QStringLiteral("EUR");
    if (typ() == T15) r.leDOK_s = QStringLiteral("State US,VE,XE");
    // 8
    r.eSWL_s = eig.SWLNr;
    r.punktepkm_i = k.PunktepKm();
    // 9
    r.edatumvon_s = k.DatumVon() < 1 ? QString() : D().DateToDateString(k.DatumVon(), kDatum);
    r.edatumbis_s = k.DatumBis() < 1 ? QString() : D().DateToDateString(k.DatumBis(), kDatum);
    r.ezeitvon_s = k.ZeitVon() < 0 ? QString() : D().TimeToTimeString(k.ZeitVon(), kZeit);
    r.ezeitbis_s = k.ZeitBis() < 1 ? QString() : D().TimeToTimeString(k.ZeitBis(), kZeit);
    // 10
    r.ezeitauto_c = k.ZeitAuto();
    r.edatumauto_c = k.DatumAuto();
    // The automatic band choice is ticked only when the rules record allows band by time. It is
    // offered only when that record's first time window also names a band.
    r.eBandauto_c = cr.ZeitBandAuto ? k.stdBandauto_ukwlocmulti() : false;
    r.ebandauto_v = cr.ZeitBandAuto && cr.BandBisZeit[0].band[0].unicode() != 0;
    // The dialog asks whether to take the current report, while the header stores whether to
    // preset it. The flags are inverted here and inverted back in SpeichereDatenRec.
    r.eaktrstr_c = !k.RSTr_vorgeben();
    r.eaktrsts_c = !k.RSTs_vorgeben();
    r.cPrefixmenue_c = k.MitPrefixMenue();
    r.eqslw_s = zeichenText(k.kqslw());
    r.eqslr_s = zeichenText(k.kqslr());
    // 11
    r.eTeilnahmeart_e = k.Teilnahmeart() == 0;
    // Categories with an empty caption are left out of the choice.
    for (const TKategorie& kat : cr.Kategorien)
        if (!kat.s.isEmpty()) r.eTeilnahmeart_ts << kat.s;
    if (k.Teilnahmeart() > 0)
        r.eTeilnahmeart_i = k.Teilnahmeart() - 1;
    else
        r.eTeilnahmeart_i = r.eTeilnahmeart_ts.size() == 1 ? 0 : -1;
    // 12
    r.eDatumauto_e = r.ezeitauto_e = r.ebandauto_e = !k.nurCall();
    r.eaktrsts_e = r.eaktrstr_e = true;
    r.clfdnummerauto_v = r.clfdnummerauto_c = true;
    // The entry mode chosen last time: the next dialog offers it again.
    r.moduslive = su.getContest()->ModusLive <= 2 ? su.getContest()->ModusLive : 0;
    // 13
    r.ecname_s = eig.Name_;
    // The settings keep postcode and town as one text joined by a blank, so "12345 Town" splits
    // into "12345" and "Town". SpeichereDatenRec joins the two fields again.
    r.eplz_s = vorErstemBlank(eig.VOrt);
    r.eort_s = nachErstemBlank(eig.VOrt);
    r.estrasse_s = eig.VStrasse;
    r.eLand_s = eig.VLand;
    r.eemail_s = eig.VEMail;
    // The header's own locator wins over the one in the settings.
    r.eLoc_s = !k.MLOC().isEmpty() ? k.MLOC() : eig.EigLoc;
    // 14
    TPrefixWerte pw;
    // The prefix lookup is optional. When it is not set, or it finds nothing for the call, no
    // prefix data is taken.
    auto prefix = [&]() { return prefixHeute && prefixHeute(k.Call(), pw); };
    // For these types the field always shows the LDK from the settings, replacing the value taken
    // from the header in step 6.
    if (typ() == '4' || typ() == 'A' || mit17) {
        r.edok_s = eig.VLDK;
    } else if (typ() == T7) {
        // For type T7, a field still empty is filled from the prefix data of the own call. The
        // continent is put into the table's current header record as its ODXLoc.
        if (r.edok_s.isEmpty() && prefix()) {
            r.edok_s = pw.itu;
            k.setODXLoc(pw.kontinent.left(6));
            kt.setRec(k);
        }
    } else if (typ() == T2) {
        if (r.edok_s.isEmpty() && prefix()) {
            r.edok_s = pw.cq;
            k.setODXLoc(pw.kontinent.left(6));
            k.setANT(pw.dxcc.left(30));
            kt.setRec(k);
        }
    } else if (typ() == T3 || typ() == T4 || typ() == T5 || typ() == T11) {
        if (prefix()) {
            k.setODXLoc(pw.kontinent.left(6));
            k.setANT(pw.dxcc.left(30));
            kt.setRec(k);
        }
    } else if (r.edok_s.isEmpty()) {
        // A stored log shows the DOK its header holds (what its QSOs were scored with and what a save keeps);
        // a new log, or one stored without a DOK, proposes the own DOK of the settings.
        r.edok_s = ohneBlanks(eig.VDOK);
    }
    // 15
    r.grouputc_e = r.rzeitort_e = r.rzeitutc_e = true;
    r.punktepkm_i = k.PunktepKm();
    // 16
    TContestKopfZus z;
    zt.getRecKopfZus(z);
    const bool zus = k.NutzeZus();
    const ByteRecord& kb = k.rec();
    // Without an extension, the counts of the first five rows sit in the header as arrays. QSO
    // counts are consecutive 16-bit values from wagKopf1, and the multiplier counts follow in the
    // same array at row+4. Points are 32-bit values from wagKopf2. Rows 6 and 7 have their own
    // fields. For example, row 3 reads its QSOs at wagKopf1+4, its multipliers at wagKopf1+14 and
    // its points at wagKopf2+8.
    auto kopfQSO = [&](int row) -> int {
        if (row <= 5) return kb.u16(TContestKopf::Off::wagKopf1 + (row - 1) * 2);
        return row == 6 ? k.wagKopf1_6_1() : k.wagKopf1_7_1();
    };
    auto kopfMulti = [&](int row) -> int {
        if (row <= 5) return kb.u16(TContestKopf::Off::wagKopf1 + (row + 4) * 2);
        return row == 6 ? k.wagKopf1_6_2() : k.wagKopf1_7_2();
    };
    auto kopfPunkte = [&](int row) -> int {
        if (row <= 5) return kb.i32(TContestKopf::Off::wagKopf2 + (row - 1) * 4);
        return row == 6 ? k.wagKopf2_6() : k.wagKopf2_7();
    };
    // Indexed by row 1 to 7, with index 0 unused. Step 18 reads it for the weighted multiplier of
    // type T3.
    std::array<int, 8> zeileMulti{};
    for (int row = 1; row <= 7; ++row) {
        int q = 0, m = 0, p = 0;
        if (!zus) {
            q = kopfQSO(row);
            m = kopfMulti(row);
            p = kopfPunkte(row);
        } else if (const int b = GetBandIndexZuZeile(row); b > 0) {
            // A row without a band shows zeros.
            q = z.datzusQSO(b);
            m = z.datzusMulti(b);
            p = z.datzusPunkte(b);
        }
        zeileMulti[size_t(row)] = m;
        r.leQSO_s[size_t(row - 1)] = str5(q);
        r.leMulti_s[size_t(row - 1)] = str5(m);
        r.lePunkte_s[size_t(row - 1)] = str5(p);
    }
    // 17
    const bool multiLeer = cr.MultiSet.none();
    r.KeineMultis = multiLeer;
    // MultiPro values other than 0 and 2 mean no multipliers per band. With 1, step 18 takes the
    // first row's or slot's multiplier as the total.
    r.KeineMultisProBand = cr.MultiPro != 0 && cr.MultiPro != 2;
    // When the multipliers are the points, the QSO and point columns are marked as not used.
    r.KeinePunkte = r.KeineQSOs = cr.MultiSindPunkte;
    // 18
    qint64 Q = 0, M = 0, P = 0;
    if (!zus) {
        for (int row = 1; row <= 7; ++row) {
            Q += kopfQSO(row);
            M += kopfMulti(row);
            P += kopfPunkte(row);
        }
        if (cr.MultiPro == 1) M = kopfMulti(1);
    } else {
        for (int i = 1; i <= TContestKopfZus::Slots; ++i) {
            Q += z.datzusQSO(i);
            M += z.datzusMulti(i);
            P += z.datzusPunkte(i);
        }
        if (cr.MultiPro == 1) M = z.datzusMulti(1);
        // For type T3 with an extension, the multiplier total is weighted by row: four times row
        // 1, three times row 2, twice each of rows 3–5, and rows 6 and 7 do not count. For
        // example, rows 1–5 with 10, 8, 5, 3 and 1 give 40+24+10+6+2 = 82.
        if (k.typ() == T3)
            M = 4 * zeileMulti[1] + 3 * zeileMulti[2] + 2 * zeileMulti[3] + 2 * zeileMulti[4] + 2 * zeileMulti[5];
    }
    // 19
    r.crstsnichtsperren_c = zus ? z.stdshowRSTs() : k.stdeigenbau_ukwrstsnichtsperren();
    // Stored values 0 and 1 tick the box and 2 clears it. A save writes back 1 or 2.
    r.cdoppelqso_c = k.doppelqso() < 2;
    // 20
    qint64 S = 0;
    // The first matching case sets the score. With no multipliers, or nMultiMal, it is the points.
    // When the multipliers are the points, it is M. With MultiMalPunkteProBand, each extension
    // slot adds multiplier times points, or just its points when its multiplier is 0, so slots (3,
    // 100) and (0, 20) give 320. Otherwise it is M×P, or P when M is 0.
    if (multiLeer) {
        S = P;
    } else if (cr.nMultiMal) {
        S = P;
    } else if (cr.MultiSindPunkte) {
        S = M;
    } else if (cr.MultiMalPunkteProBand) {
        for (int i = 1; i <= TContestKopfZus::Slots; ++i)
            S += z.datzusMulti(i) > 0 ? qint64(z.datzusMulti(i)) * z.datzusPunkte(i) : z.datzusPunkte(i);
    } else {
        S = M > 0 ? M * P : P;
    }
    // Only after the score is set is a zero multiplier with points shown as 1, so the score itself
    // is unaffected.
    if (!multiLeer && M == 0 && P > 0) M = 1;
    // 21
    const QString q = QString::number(Q), m = QString::number(M), p = QString::number(P);
    r.lQSOtotal_s = q + QStringLiteral(" QSO");
    if (!multiLeer) {
        // In these modes the multiplier is not a factor, so its text has no " x", and its word
        // follows the rules record's multiplier name.
        if (cr.nMultiMal || cr.MultiMalPunkteProBand) {
            if (cr.cMultiName == QLatin1String("PLZ"))
                r.lMultitotal_s = m + QStringLiteral(" PLZ");
            else if (cr.cMultiName == QLatin1String("Prefix"))
                r.lMultitotal_s = m + QStringLiteral(" Präfixe");
            else
                r.lMultitotal_s = m + QStringLiteral(" Multi");
        } else {
            r.lMultitotal_s = m + QStringLiteral(" Multi x");
        }
    }
    // 22
    r.lpunktetotal_v = r.lpunktegesamt_v = true;
    // With points per band, the points text is set but hidden; the grand total carries the score.
    if (cr.MultiMalPunkteProBand) {
        r.lpunktetotal_s = p + QStringLiteral(" Punkte");
        r.lpunktetotal_v = false;
    } else if (!multiLeer) {
        // When the multipliers are the points, the multiplier line is emptied and M is shown as
        // the points before the "=".
        if (cr.MultiSindPunkte) {
            r.lMultitotal_s.clear();
            r.lpunktetotal_s = m + QStringLiteral(" Punkte =");
        } else {
            r.lpunktetotal_s = p + QStringLiteral(" Punkte =");
        }
    }
    r.lpunktegesamt_s = QString::number(S) + QStringLiteral(" Pkt.");
    // 23
    if (typ() == '5' && cr.cMultiName == QLatin1String("PLZ")) {
        r.lpunktegesamt_v = false;
        r.leMulti_s[0] = QStringLiteral("    0");
        r.lpunktetotal_s = p + QStringLiteral(" Punkte");
    }
    // 24
    r.btnDruck_v = true;
    r.btnstart_s = QStringLiteral("Contest starten");
    r.btnStart_v = true;
    // A new log cannot print, and neither can a stored log whose QSO table holds no rows; such a
    // log keeps the "Contest starten" caption. With QSOs, the start caption depends on the layout.
    if (wie == 0) {
        r.btnDruck_v = false;
    } else {
        // The log's QSO table is opened under the header's number only to count its rows.
        TdbContestBase qsos(enumContest::eContestQSO, k.Nummer());
        if (qsos.UsedRecs() <= 0)
            r.btnDruck_v = false;
        else
            r.btnstart_s =
                neuesLayout ? QStringLiteral("QSOs eintragen / ansehen") : QStringLiteral("Contest-Log öffnen");
    }
    // The end-of-contest form never offers the start button.
    if (beimEnde) r.btnStart_v = false;
    r.neuesLayout = neuesLayout;
    r.layoutwahl_i = int(dbSetup::LayoutwahlAus(su));
}

// Empties the record's two string lists.
void TEingContStdCtrl::FreigebenDatenRec(TEingContStdCtrlRec& r)
{
    r.eTeilnahmeart_ts.clear();
    r.tsukwbaender.clear();
}

// Writes the dialog record back. Settings changes (own data in step 3, clock in step 6) are made
// before the tables are written and stay made even when the table writes fail and the result is
// false.
bool TEingContStdCtrl::SpeichereDatenRec(const TEingContStdCtrlRec& r)
{
    TContestRec& cr = rec();
    TdbContest& kt = *m_k.aktdbContestKopf;
    TdbContest& zt = *m_k.aktdbContestKopfZus;
    ToSetups& su = setups();
    const bool mit17 = cr.MultiSet.test(17);

    TContestKopf k = kt.getRecKopf();
    // What the log's stored summary was counted under: the header and the own locator as they were.
    const TContestKopf vorher = k;
    const QString eigLocVorher = su.getEigDaten()->EigLoc;
    // 1
    QString name = r.eName_s.left(25);
    // The name is cut to 25 characters, and a leading ASCII lower-case letter is capitalised:
    // "contest" becomes "Contest", while "über" stays as it is.
    if (!name.isEmpty() && name.at(0) >= QLatin1Char('a') && name.at(0) <= QLatin1Char('z'))
        name[0] = name.at(0).toUpper();
    k.setName(name);
    QString call = r.eCall_s.left(12);
    // Call and suffix are joined first and the whole text is then cut to twelve characters, so a
    // long suffix is shortened or lost.
    if (r.eCallSuffix_v && !r.eCallsuffix_s.isEmpty()) call = (call + QLatin1Char('/') + r.eCallsuffix_s).left(12);
    k.setCall(call);
    su.GlobCall_ = call.left(17);
    // 2
    if (typ() == 'A' || mit17)
        k.setLDK(r.edok_s.left(3));
    else
        k.setDOK(ohneBlanks(r.edok_s.left(6)));
    // 3
    ToSetupEigDaten eig = *su.getEigDaten();
    eig.EigLoc = r.eLoc_s;
    eig.SWLNr = r.eSWL_s;
    eig.Name_ = r.ecname_s;
    // Postcode and town are joined with a blank and the whole text is cut to 50 characters. The
    // header's postcode is the first five characters of the part before the first blank.
    eig.VOrt = (r.eplz_s + QLatin1Char(' ') + r.eort_s).left(50);
    eig.VStrasse = r.estrasse_s.left(50);
    eig.VLand = r.eLand_s.left(50);
    k.setstdPLZ_ukwmodevorgabe(vorErstemBlank(eig.VOrt).left(5));
    if (typ() == '4' || typ() == 'A' || mit17) eig.VLDK = r.edok_s.left(3);
    // For types T7, T2 and T4, whose field InitDatenRec labels "ITU/HQ", "CQ-Z." or "EUR", the
    // settings' DOK is left unchanged.
    if (typ() != T7 && typ() != T2 && typ() != T4) eig.VDOK = ohneBlanks(r.edok_s).left(10);
    eig.VEMail = r.eemail_s.left(50);
    su.setEigDaten(eig);
    // 4
    k.setDatumVon(D().DateStringToDate(r.edatumvon_s, kDatum));
    k.setDatumBis(D().DateStringToDate(r.edatumbis_s, kDatum));
    k.setZeitVon(D().TimeStringToTime(r.ezeitvon_s, kZeit));
    k.setZeitBis(D().TimeStringToTime(r.ezeitbis_s, kZeit));
    // 5
    k.setKategorie('D');
    k.setZeitAuto(r.ezeitauto_c);
    k.setDatumAuto(r.edatumauto_c);
    k.setstdBandauto_ukwlocmulti(r.eBandauto_c);
    k.setRSTr_vorgeben(!r.eaktrstr_c);
    k.setRSTs_vorgeben(!r.eaktrsts_c);
    k.setMitPrefixMenue(r.cPrefixmenue_c);
    k.setkqslw(ersterBuchstabe(r.eqslw_s));
    k.setkqslr(ersterBuchstabe(r.eqslr_s));
    // Dialog index -1 (no choice) stores 0, and index i stores i+1, the inverse of InitDatenRec.
    k.setTeilnahmeart(uint8_t(std::max(0, r.eTeilnahmeart_i + 1)));
    // 6
    UTCStundenVersatz = r.rZeitUTC_c ? 0 : cr.UTCVersatz;
    // The settings load takes the offset from the time zone while this is on: for a clock on UTC it must be
    // off, or the next start puts the zone's offset back and the dialog shows local time.
    UTCAutomatisch = !r.rZeitUTC_c;
    // 7
    TPrefixWerte pw;
    // Prefix data are refreshed from the call just entered. Type T7 takes only the continent.
    if ((typ() == T7 || typ() == T2 || typ() == T3 || typ() == T4 || typ() == T5 || typ() == T11) && prefixHeute &&
        prefixHeute(k.Call(), pw)) {
        k.setODXLoc(pw.kontinent.left(6));
        if (typ() != T7) k.setANT(pw.dxcc.left(30));
    }
    // 8
    kt.setRec(k);
    k = kt.getRecKopf();
    k.setdoppelqso(r.cdoppelqso_c ? 1 : 2);
    if (!k.NutzeZus()) k.setstdeigenbau_ukwrstsnichtsperren(r.crstsnichtsperren_c);
    // Changed settings of a stored log (own call, DOK, locator, category...) may score its QSOs otherwise:
    // its summary no longer stands for the log, and the next opening counts the log again. The fields no count
    // and no points rule reads (the log's name, the entry's date, time and report presets and its QSL
    // defaults) leave the summary standing.
    const auto gewertet = [](const TContestKopf& x) {
        using O = TContestKopf::Off;
        QByteArray b = x.bytes();
        for (const auto& [ab, breite] : {std::pair{O::Name, 26}, std::pair{O::DatumAuto, 1}, std::pair{O::ZeitAuto, 1},
                                         std::pair{O::RSTs_vorgeben, 1}, std::pair{O::RSTr_vorgeben, 1},
                                         std::pair{O::kqslw, 1}, std::pair{O::kqslr, 1}})
            std::memset(b.data() + ab, 0, size_t(breite));
        return b;
    };
    // Only stored logs (number above 0) get the mark. A changed own locator in the settings counts
    // too, although the header does not hold it.
    if (k.Nummer() > 0 && (gewertet(k) != gewertet(vorher) || su.getEigDaten()->EigLoc != eigLocVorher))
        k.set_InArbeit(1);
    kt.setRec(k);
    // 9
    bool ok = true;
    // A new row: the database's error is shown in the error box before the message that follows.
    const auto hinzu = [](TdbContest& t) {
        const TSpeicherErgebnis e = t.Add();
        if (!e.text.isEmpty()) msg()->hpFehlerBox(e.text);
        return e.ok();
    };
    // A new log adds its header only while the header has no number. The extension is then given
    // the header's new number, which links the two rows, and is added only when it has no number
    // of its own. A failed header skips the extension.
    if (wie == 0) {
        if (k.Nummer() == 0) ok = hinzu(kt);
        TContestKopfZus z;
        zt.getRecKopfZus(z);
        if (ok && z.Nummer() == 0) {
            z.setNummer(kt.getRecKopf().Nummer());
            z.setstdshowRSTs(r.crstsnichtsperren_c);
            zt.setRec(z);
            ok = hinzu(zt);
        }
    } else {
        // A stored header is changed in place; one without a number is cleared instead. The
        // extension is written only after the header succeeded.
        if (k.Nummer() > 0)
            ok = kt.Change();
        else
            kt.Clear();
        TContestKopfZus z;
        zt.getRecKopfZus(z);
        z.setstdshowRSTs(r.crstsnichtsperren_c);
        zt.setRec(z);
        if (ok) {
            if (z.Nummer() > 0)
                ok = zt.Change();
            else
                zt.Clear();
        }
    }
    if (!ok) {
        msg()->hpFehler(QStringLiteral("Die Contest-Daten konnten nicht gespeichert werden."));
        return false;
    }
    // 10
    ToSetupContest sc = *su.getContest();
    int nr = 0;
    // Anything but one to four digits (the check refuses it) stores 0.
    if (!r.clfdnummerauto_c) lfdNummerLesen(r.elfdnummer_s, nr);
    sc.NaechsteLfdNr = nr;
    sc.ModusLive = r.moduslive;
    su.setContest(sc);
    // The look: stored at once when the operator changed it, so that it holds across a restart.
    const int wahl = std::clamp(r.layoutwahl_i, 0, 2);
    if (wahl != int(dbSetup::LayoutwahlAus(su))) {
        dbSetup::SetzeLayoutwahl(su, dbSetup::Layoutwahl(wahl));
        if (!dbSetup::SchreibeLayoutSchalter())
            msg()->hpFehler(QStringLiteral("Die Wahl des Layouts konnte nicht gespeichert werden."));
    }
    // 11
    wie = 1;
    initContestRec(1);
    StartMitLive = r.moduslive;
    return true;
}

// Uses the global contest function object when one is set, otherwise a local default object.
void TEingContStdCtrl::initContestRec(uint8_t w)
{
    TContestFkt ersatz;
    const TContestFkt& f = oContestFkt ? *oContestFkt : ersatz;
    f.InitContestRec(rec(), m_k.aktdbContestKopf, contesttyp, true, w);
}

// Only types 'b', 'j' and 'v' have a station file. Its name is the program folder, a base name,
// the log number formatted six wide by ToStrings::Str, and ".STN". Every other type gets an empty
// name, and schreibeStationsDatei then writes nothing.
QString TEingContStdCtrl::stationsDatei(uint8_t t, int nummer)
{
    QString basis;
    if (t == 'b')
        basis = QStringLiteral("OQRP");
    else if (t == 'j')
        basis = QStringLiteral("mssprint");
    else if (t == 'v')
        basis = QStringLiteral("mrr");
    else
        return {};
    return programmOrdner() + basis + ToStrings::current().Str(nummer, 6) + QStringLiteral(".STN");
}

// ---- contest-specific questions ---------------------------------------------------------------------------------

void TEingContStdCtrl::InitDatenRecZusatz(TEingContStdCtrlZusatzRec& rz)
{
    // Reset, so only the group of the current type is shown.
    rz = TEingContStdCtrlZusatzRec();
    TdbContest& kt = *m_k.aktdbContestKopf;
    TContestKopf k = kt.getRecKopf();
    const int odx = k.ODX();
    const ToStrings& s = ToStrings::current();
    // Shows the single number group with its caption, its value and its maximum text length.
    auto nummer = [&](const QString& caption, const QString& wert, int laenge) {
        rz.GroupZusatz_v = true;
        rz.label16_s = caption;
        rz.ejahre_s = wert;
        rz.ejahre_zlaenge = laenge;
    };
    // An ODX of -1 means no value and shows the given placeholder.
    auto odxOder = [&](const char* leer) { return odx == -1 ? QString::fromLatin1(leer) : QString::number(odx); };
    auto station = [&](const QString& caption) {
        rz.GroupZusatz3_v = true;
        rz.GroupZusatz3_s = caption;
        rz.memogroupzusatz3_datei = stationsDatei(typ(), k.Nummer());
    };
    const uint8_t t = typ();
    // Both types show "99" for no value. Type '.' treats only -1 as empty, while T11 treats every
    // value below 4 as empty: an ODX of 3 shows "99" and 7 shows "07".
    if (t == '.' || t == T11) {
        const bool leer = t == '.' ? odx == -1 : odx < 4;
        nummer(QStringLiteral("Lebensalter:"), leer ? QStringLiteral("99") : s.NullStr(odx, 2), 2);
    } else if (t == 'q' || t == 'P') {
        nummer(QStringLiteral("Lebensalter:"), odx == -1 ? QStringLiteral("XX") : s.NullStr(odx, 2), 2);
    } else if (t == T10) {
        nummer(QStringLiteral("BUG seit:"), odx == -1 ? QStringLiteral("XX") : s.NullStr(odx, 2), 2);
    } else if (t == '6') {
        nummer(QStringLiteral("HSC-Nr:"), odxOder("NM"), 8);
    } else if (t == '7') {
        nummer(QStringLiteral("DIG-Nr:"), odxOder("0"), 4);
    } else if (t == 'f' || t == 'w') {
        nummer(QStringLiteral("AGCW-Nr:"), odxOder("0"), 4);
    } else if (t == '4') {
        nummer(QStringLiteral("RTC-Nr:"), odxOder("0"), 4);
    } else if (t == 'k') {
        nummer(QStringLiteral("QCWA-Nr:"), odxOder("0"), 5);
    } else if (t == 'm') {
        nummer(QStringLiteral("Teilnehmer-Nr:"), odxOder("0"), 5);
    } else if (t == 'i' || t == 'p') {
        // These two types put text, not a number, into the field: the header's ODXLoc, up to six
        // characters.
        nummer(QStringLiteral("(max.6 Zeichen)"), k.ODXLoc(), 6);
        rz.label15_s = t == 'i' ? QStringLiteral("Naval Club-Kürzel und Nr:") : QStringLiteral("DSW oder Paddel-Nr:");
    } else if (t == 'U' || t == 'Z') {
        rz.GroupFrage_v = rz.eHMja_v = rz.eHMnein_v = true;
        if (t == 'U') {
            rz.GroupFrage_s = QStringLiteral("Distrikt");
            rz.label4_s = QStringLiteral("Teilnehmer aus Distrikt U?");
            static const QStringList liste = {QStringLiteral("Z16"),  QStringLiteral("Z44"), QStringLiteral("Z64"),
                                              QStringLiteral("Z76"),  QStringLiteral("BBT"), QStringLiteral("DB0"),
                                              QStringLiteral("DVU"),  QStringLiteral("YLU"), QStringLiteral("NOTU"),
                                              QStringLiteral("AJWU"), QStringLiteral("50U")};
            // For type 'U', a DOK starting with "U" or found in the list sets the header's flag in
            // the table's record before the radio buttons read it, so yes is preselected. Any
            // other DOK shows the stored answer.
            const QString dok = k.DOK();
            if (!dok.isEmpty() && (dok.startsWith(QLatin1Char('U')) || liste.contains(dok))) {
                k.setstdeigenbau_ukwrstsnichtsperren(true);
                kt.setRec(k);
            }
        } else {
            rz.GroupFrage_s = QStringLiteral("IPARC");
            rz.label4_s = QStringLiteral("IPARC-Mitglied ?");
        }
        rz.eHMja_c = k.stdeigenbau_ukwrstsnichtsperren();
        rz.eHMnein_c = !rz.eHMja_c;
    } else if (t == 'Y') {
        rz.GroupZusatz2_v = true;
        rz.rZusatz21_s = QStringLiteral("Marevo");
        rz.rZusatz22_s = QStringLiteral("Gäste");
        rz.rZusatz23_s = QStringLiteral("SWL");
        // ODX 0, 1 and 2 select a radio button; any other value selects none.
        rz.rZusatz21_c = odx == 0;
        rz.rZusatz22_c = odx == 1;
        rz.rZusatz23_c = odx == 2;
    } else if (t == T16 || t == 'z') {
        rz.GroupZusatz2_v = true;
        rz.rZusatz21_s = QStringLiteral("Teilnehmer in Schweiz");
        rz.rZusatz22_s = QStringLiteral("Teilnehmer im Ausland");
        rz.rZusatz21_c = odx == 0;
        rz.rZusatz22_c = odx == 1;
        rz.MitDOK = true;
        rz.leDOK_s = QStringLiteral("Kanton");
    } else if (t == 'W') {
        rz.GroupboxDatum_v = true;
        // Type 'W' keeps a date in ODX. Values below 1 leave the date field empty.
        if (odx >= 1) rz.eLizDatum_s = D().DateToDateString(odx, kDatum);
    } else if (t == 'b') {
        station(QStringLiteral("Station"));
        // Type 'b' stores its two check boxes as ODX 2 and 3.
        rz.checkboxgroupzusatz3_v = rz.checkboxgroupzusatz3_2_v = true;
        rz.checkboxgroupzusatz3_c = odx == 2;
        rz.checkboxgroupzusatz3_2_c = odx == 3;
    } else if (t == 'j') {
        station(QStringLiteral("Station"));
        rz.mitRST = true;
        rz.crstsnichtsperren_c = true;
    } else if (t == 'v') {
        station(QStringLiteral("RIG"));
        rz.lgroupzusatz3_v = rz.egroupzusatz3_v = true;
        rz.lgroupzusatz3_s = QStringLiteral("MRR-Nr:");
        rz.egroupzusatz3_s = k.ODXLoc();
    }
}

// Writes the memo's lines to the log's station file. Nothing is written for a type without a file,
// an unnumbered header or an empty memo. Splitting at "\n" and dropping a trailing "\r" gives the
// same lines for CRLF and LF text.
void TEingContStdCtrl::schreibeStationsDatei(const TEingContStdCtrlZusatzRec& rz)
{
    const TContestKopf k = m_k.aktdbContestKopf->getRecKopf();
    const QString datei = stationsDatei(k.typ(), k.Nummer());
    if (datei.isEmpty() || k.Nummer() <= 0 || rz.memogroupzusatz3_s.isEmpty()) return;
    QStringList zeilen = rz.memogroupzusatz3_s.split(QLatin1Char('\n'));
    for (QString& z : zeilen)
        if (z.endsWith(QLatin1Char('\r'))) z.chop(1);
    if (!contestdienste::speichereTextDatei(datei, zeilen))
        msg()->hpFehler(QStringLiteral("Die Stationsdatei ") + datei +
                        QStringLiteral(" konnte nicht geschrieben werden."));
}

// The inverse of InitDatenRecZusatz: each type's field goes back into ODX or ODXLoc, and the
// placeholders become -1. The header is written, the station file follows, and the rules record is
// built again.
bool TEingContStdCtrl::SpeichereDatenRecZusatz(const TEingContStdCtrlZusatzRec& rz)
{
    TdbContest& kt = *m_k.aktdbContestKopf;
    TContestKopf k = kt.getRecKopf();
    const uint8_t t = typ();
    const QString w = rz.ejahre_s.trimmed();
    if (t == '.' || t == T11) {
        // "99" stores -1. Any other text stores its leading digits: "07" gives 7 and "abc" gives
        // 0.
        k.setODX(w == QLatin1String("99") ? -1 : fuehrendeZahl(w));
    } else if (t == 'q' || t == 'P' || t == T10) {
        k.setODX(w == QLatin1String("XX") ? -1 : fuehrendeZahl(w));
    } else if (t == '6' || t == '7' || t == 'f' || t == '4' || t == 'k' || t == 'm' || t == 'w') {
        // "NM", "0" and an empty text all mean "no number".
        const bool keine = w.isEmpty() || w == QLatin1String("NM") || w == QLatin1String("0");
        k.setODX(keine ? -1 : fuehrendeZahl(w));
    } else if (t == 'i' || t == 'p') {
        k.setODXLoc(rz.ejahre_s.left(6));
    } else if (t == 'U' || t == 'Z') {
        k.setstdeigenbau_ukwrstsnichtsperren(rz.eHMja_c);
    } else if (t == 'Y') {
        // With no radio button selected, ODX keeps its previous value.
        if (rz.rZusatz21_c)
            k.setODX(0);
        else if (rz.rZusatz22_c)
            k.setODX(1);
        else if (rz.rZusatz23_c)
            k.setODX(2);
    } else if (t == T16 || t == 'z') {
        if (rz.rZusatz21_c)
            k.setODX(0);
        else if (rz.rZusatz22_c)
            k.setODX(1);
    } else if (t == 'W') {
        k.setODX(D().DateStringToDate(rz.eLizDatum_s, kDatum));
    } else if (t == 'b') {
        // The second box wins over the first, and neither gives 0.
        k.setODX(rz.checkboxgroupzusatz3_2_c ? 3 : rz.checkboxgroupzusatz3_c ? 2 : 0);
    } else if (t == 'v') {
        k.setODXLoc(rz.egroupzusatz3_s.left(6));
    }
    kt.setRec(k);
    bool ok = true;
    // Same rule as in SpeichereDatenRec: a header without a number is cleared instead of written.
    if (k.Nummer() > 0)
        ok = kt.Change();
    else
        kt.Clear();
    if (!ok) {
        msg()->hpFehler(QStringLiteral("Die Contest-Daten konnten nicht gespeichert werden."));
        return false;
    }
    // The station description is written once the header has its number, so a new log gets its own file.
    schreibeStationsDatei(rz);
    initContestRec(1);
    return true;
}

// Called when category i is chosen. Unless teilnahmeclicksperre is set, it shows the hints for two
// contest types. The period texts come from the category's time window, referenced from 1. Bits of
// DatumZeitFest keep fields as they are: 1 the start date, 2 the end date, 4 the start time, 8 the
// end time. For example, fest 5 keeps both start fields and takes both end fields. An empty end
// date in the window takes the start date.
void TEingContStdCtrl::Anpassung_nach_AuswahlTeilnahmeArt(int i, QString& dok, QString& datumvon, QString& datumbis,
                                                          QString& zeitvon, QString& zeitbis, bool teilnahmeclicksperre)
{
    TContestRec& cr = rec();
    if (typ() == 'W' && cr.SWLMode && !teilnahmeclicksperre)
        msg()->hpHinweis(
            QStringLiteral("WAG-Contest"), QStringLiteral("SWL-Mode"),
            QStringLiteral("Bei diesem Contest können SWL-QSOs geloggt werden. Die Multiplikator-Berechnung "
                           "erfolgt jedoch nicht mit dem Programm, sondern durch die Auswertesoftware des "
                           "Veranstalters."),
            false);
    if (typ() == 'J' && i == 4 && !teilnahmeclicksperre)
        msg()->hpHinweis(
            QStringLiteral("Zorin Hamburg"), QStringLiteral("Vorbereitung"),
            QStringLiteral("Legen Sie für jedes gewünschte Band bereits vor dem Contest ein eigenes Log an."), false);
    // Only a category that exists, and a time window that exists, change the period.
    if (i >= 0 && i < int(cr.Kategorien.size())) {
        const int b = cr.Kategorien[size_t(i)].BandBisZeitRef;
        if (b >= 1 && b <= int(cr.BandBisZeit.size())) {
            const TBandBisZeit& f = cr.BandBisZeit[size_t(b - 1)];
            const uint8_t fest = m_k.aktdbContestKopf->getRecKopf().DatumZeitFest();
            if (!(fest & 1)) datumvon = f.Datumvon;
            if (!(fest & 2)) datumbis = f.Datumbis.isEmpty() ? f.Datumvon : f.Datumbis;
            if (!(fest & 4)) zeitvon = f.zeitvon;
            if (!(fest & 8)) zeitbis = f.zeitbis;
        }
    }
    // For type T7 the dok text becomes a label: "ITU/HQ" with no category, "IARU-HQ" for category
    // 7, and "ITU" for any other.
    if (typ() == T7)
        dok = i == -1 ? QStringLiteral("ITU/HQ") : i == 7 ? QStringLiteral("IARU-HQ") : QStringLiteral("ITU");
}

// ---- checks -------------------------------------------------------------------------------------------------------

bool TEingContStdCtrl::fehlerRegel(const QString& control, const QString& klassisch, const QString& caption,
                                   bool abbruch)
{
    // In collecting mode the entry is recorded and true lets the checks go on. Otherwise the field
    // is marked, the message shown and the field focused, and false stops the check.
    if (sammeln) {
        Fehler.push_back({control, caption, abbruch});
        return true;
    }
    if (Form) Form->markiere(control);
    msg()->hpAchtung(msg()->caEingabe, klassisch);
    if (Form) Form->fokussiere(control);
    return false;
}

// In immediate mode a yes lets the check go on. A no marks and focuses the field and stops.
bool TEingContStdCtrl::frageRegel(const QString& control, const QString& frage, const QString& caption, bool abbruch)
{
    if (sammeln) {
        Fehler.push_back({control, caption, abbruch});
        return true;
    }
    if (msg()->hpJaNeinFrage(QString(), QString(), frage, false)) return true;
    if (Form) {
        Form->markiere(control);
        Form->fokussiere(control);
    }
    return false;
}

bool TEingContStdCtrl::CheckEingabe(const TEingContStdCtrlRec& r, const TEingContStdCtrlZusatzRec& rz, bool vonDruck,
                                    bool vonStart, bool amEnde)
{
    // Cleared so the list holds only the entries of this run.
    Fehler.clear();
    const TContestRec& cr = rec();
    const bool mit17 = cr.MultiSet.test(17);
    const bool S = vonStart, Dr = vonDruck;
    auto leer = [](const QString& s) { return s.trimmed().isEmpty(); };
    // In the collecting mode a rule only lists its entry under its condition (always, D or S).
    auto regel = [&](bool bedingung, bool neuBedingung, const char* control, const QString& text,
                     const QString& caption, bool abbruch) {
        // A true condition means the entry is missing or wrong. neuBedingung matters only in
        // collecting mode. For example, an empty postcode passes Dr: the newer dialog lists it
        // only when checking for print, while the classic dialog always stops on it.
        if (!bedingung) return true;
        if (sammeln && !neuBedingung) return true;
        return fehlerRegel(QString::fromLatin1(control), text, caption, abbruch);
    };
    auto frage = [&](bool bedingung, bool neuBedingung, const char* control, const QString& text,
                     const QString& caption, bool abbruch) {
        if (!bedingung) return true;
        if (sammeln && !neuBedingung) return true;
        return frageRegel(QString::fromLatin1(control), text, caption, abbruch);
    };
    // A locator report type in the second or third report field makes the own locator necessary
    // when starting.
    auto lokart = [](int a) { return a == rstart::Loc4 || a == rstart::Loc6; };

    if (!regel(leer(r.eName_s), true, "eName", QStringLiteral("Eingabe eines Contest-Namens notwendig."),
               QStringLiteral("Contest-Name"), true))
        return false;
    if (!regel(leer(r.eplz_s), Dr, "ePLZ", QStringLiteral("Angabe der Postleitzahl notwendig."), QStringLiteral("PLZ"),
               true))
        return false;
    if (!regel(leer(r.eort_s), Dr, "eOrt", QStringLiteral("Angabe des Ortes notwendig."), QStringLiteral("Ort"), true))
        return false;
    if (!regel(leer(r.eemail_s) && cr.Drucken.test(9), Dr, "eEMail",
               QStringLiteral("Angabe der EMail-Adresse notwendig."), QStringLiteral("EMail-Adresse"), true))
        return false;
    if (!regel(leer(r.eLoc_s) && (lokart(cr.ZweitRSTs) || lokart(cr.DrittRSTs)), S, "eLoc",
               QStringLiteral("Angabe des Standortlocators notwendig."), QStringLiteral("Standort-Locator"), true))
        return false;
    // Asked only when multiplier bit 4 is set without bits 8 and 17, the type is not one of the
    // canton types, and the dialog is not the end-of-contest form. In collecting mode a question
    // is recorded like any other entry.
    if (!frage(leer(r.edok_s) && cr.MultiSet.test(4) && !cr.MultiSet.test(8) && !mit17 && typ() != 'z' &&
                   typ() != T16 && !amEnde,
               S, "eDOK", QStringLiteral("Kein DOK angegeben. Trotzdem weiter?"), QStringLiteral("DOK"), false))
        return false;
    if (!frage(leer(r.edok_s) && (typ() == 'z' || typ() == T16) && rz.rZusatz21_c && !amEnde, S, "eDOK",
               QStringLiteral("Kein Kanton angegeben. Trotzdem weiter?"), QStringLiteral("Kanton"), true))
        return false;
    if (!frage(leer(r.edok_s) && (typ() == 'A' || mit17), S, "eDOK",
               QStringLiteral("Kein LDK angegeben. Trotzdem weiter?"), QStringLiteral("LDK"), true))
        return false;
    // An empty call passes when an SWL number is given.
    if (!regel(leer(r.eCall_s) && leer(r.eSWL_s), true, "eCall_", QStringLiteral("Eingabe des Rufzeichens notwendig."),
               QStringLiteral("Rufzeichen"), true))
        return false;
    // Dr is part of the condition here, so these three rules apply only when checking for print,
    // in both modes. In collecting mode an empty town can then be listed twice, by this rule and
    // by the earlier one.
    if (!regel(Dr && leer(r.ecname_s), true, "ecname", QStringLiteral("Eingabe des Namens notwendig."),
               QStringLiteral("Name"), true))
        return false;
    if (!regel(Dr && leer(r.estrasse_s), true, "eStrasse", QStringLiteral("Eingabe der Straße notwendig."),
               QStringLiteral("Straße"), true))
        return false;
    if (!regel(Dr && leer(r.eort_s), true, "eOrt", QStringLiteral("Angabe des Ortes notwendig."), QStringLiteral("Ort"),
               true))
        return false;
    if (!regel(leer(r.edatumvon_s), true, "eDatumvon", QStringLiteral("Eingabe eines Contest-Datums notwendig."),
               QStringLiteral("Contest-Datum (von)"), true))
        return false;
    if (!regel(leer(r.edatumbis_s), true, "eDatumbis", QStringLiteral("Eingabe eines Contest-Datums notwendig."),
               QStringLiteral("Contest-Datum (bis)"), true))
        return false;
    // Texts that are there but cannot be read would be stored as invalid dates and times.
    if (!regel(!leer(r.edatumvon_s) && !istDatum(r.edatumvon_s), true, "eDatumvon",
               QStringLiteral("Das Contest-Datum (von) ist kein gültiges Datum (TT.MM.JJJJ)."),
               QStringLiteral("Contest-Datum (von)"), true))
        return false;
    if (!regel(!leer(r.edatumbis_s) && !istDatum(r.edatumbis_s), true, "eDatumbis",
               QStringLiteral("Das Contest-Datum (bis) ist kein gültiges Datum (TT.MM.JJJJ)."),
               QStringLiteral("Contest-Datum (bis)"), true))
        return false;
    if (!regel(!istZeit(r.ezeitvon_s), true, "eZeitvon",
               QStringLiteral("Die Zeit (von) ist keine gültige Uhrzeit (hh:mm)."), QStringLiteral("UTC (von)"), true))
        return false;
    if (!regel(!istZeit(r.ezeitbis_s), true, "eZeitbis",
               QStringLiteral("Die Zeit (bis) ist keine gültige Uhrzeit (hh:mm)."), QStringLiteral("UTC (bis)"), true))
        return false;
    if (!regel(!r.rZeitOrt_c && !r.rZeitUTC_c, true, "grouputc",
               QStringLiteral("Es wurde nicht bestimmt, ob der Computer mit Ortszeit läuft."),
               QStringLiteral("PC-Zeitzone"), true))
        return false;
    // Only an enabled category choice with nothing chosen fails. Immediate mode marks the group
    // and focuses the list control, whose names differ from the collected entry's.
    if (r.eTeilnahmeart_i == -1 && r.eTeilnahmeart_e) {
        if (sammeln) {
            Fehler.push_back({QStringLiteral("ScrollBoxTeilnahmeart"), QStringLiteral("Teilnahmeart"), true});
        } else {
            if (Form) Form->markiere(QStringLiteral("groupteilnahmeart"));
            msg()->hpAchtung(msg()->caEingabe, QStringLiteral("Sie haben keine Teilnahmeart angegeben."));
            if (Form) Form->fokussiere(QStringLiteral("eteilnahmeart"));
            return false;
        }
    }
    // A serial number typed by hand must be a number from 0 to 9999.
    if (!r.clfdnummerauto_c) {
        int nr = 0;
        if (!regel(!lfdNummerLesen(r.elfdnummer_s, nr), true, "elfdNummer",
                   QStringLiteral("Die nächste laufende Nummer muss eine Zahl von 0 bis 9999 sein."),
                   QStringLiteral("lfd. Nummer"), true))
            return false;
    }
    // The DSW question judges what the dialog holds: the chosen category and the number typed.
    if (!sammeln && vonStart && typ() == 'p' && r.eTeilnahmeart_i + 1 != 0 && r.eTeilnahmeart_i + 1 != 4 &&
        leer(rz.ejahre_s)) {
        if (!msg()->hpJaNeinFrage(
                QStringLiteral("Contest"), msg()->caEingabe,
                QStringLiteral("Sie haben keine DSW- bzw. Paddel-Nummer eingegeben. Trotzdem fortsetzen?"), true)) {
            if (Form) Form->fokussiere(QStringLiteral("eJahre"));
            return false;
        }
    }
    return true;
}

// Checks at most one rule, chosen by type. In immediate mode hinweis shows its message and returns
// ergebnis: true only warns and lets the dialog go on, false also marks the field and stops.
// abbruchNeu decides whether the collected entry blocks. For example, type 'P' stops and blocks,
// while type '6' only warns.
bool TEingContStdCtrl::CheckEingabeZusatz(const TEingContStdCtrlRec& r, const TEingContStdCtrlZusatzRec& rz)
{
    const uint8_t t = typ();
    const bool leer = rz.ejahre_s.trimmed().isEmpty();
    auto hinweis = [&](bool bedingung, const QString& text, const QString& caption, bool abbruchNeu, bool ergebnis,
                       const char* control = "eJahre") {
        if (!bedingung) return true;
        if (sammeln) {
            Fehler.push_back({QString::fromLatin1(control), caption, abbruchNeu});
            return true;
        }
        if (!ergebnis && Form) Form->markiere(QString::fromLatin1(control));
        msg()->hpAchtung(msg()->caEingabe, text);
        if (Form) Form->fokussiere(QString::fromLatin1(control));
        return ergebnis;
    };
    const QString alter = QStringLiteral("Sie haben keine Angabe über Ihr Lebensalter getätigt.");
    auto mitglied = [](const char* club) {
        return QStringLiteral("Sie haben keine Angabe über die ") + QString::fromLatin1(club) +
               QStringLiteral("-Mitgliedschaft getätigt.");
    };
    auto mcap = [](const char* club) { return QString::fromLatin1(club) + QStringLiteral("-Mitgliedschaft"); };
    // For T11 the placeholder "99" counts as empty too.
    if (t == T11)
        return hinweis(leer || rz.ejahre_s.trimmed() == QLatin1String("99"), alter, QStringLiteral("Lebensalter"),
                       false, true);
    if (t == '.' || t == 'q') return hinweis(leer, alter, QStringLiteral("Lebensalter"), false, true);
    if (t == 'P')
        return hinweis(leer, QStringLiteral("Sie haben keine Angabe über Ihr DARC-Alter getätigt."),
                       QStringLiteral("DARC-Alter"), true, false);
    if (t == T10)
        return hinweis(
            leer,
            QStringLiteral("Sie haben nicht das Jahr angegeben, seit dem Sie erstmalig eine halbautomatische Taste "
                           "gemeistert haben."),
            QStringLiteral("Jahr, seit dem Sie erstmalig eine halbautomatische Taste gemeistert haben"), true, true);
    if (t == '6') return hinweis(leer, mitglied("HSC"), mcap("HSC"), false, true);
    if (t == '7') return hinweis(leer, mitglied("DIG"), mcap("DIG"), false, true);
    if (t == 'f' || t == 'w') return hinweis(leer, mitglied("AGCW"), mcap("AGCW"), false, true);
    if (t == '4') return hinweis(leer, mitglied("RTC"), mcap("RTC"), false, true);
    // For type 'i' the question is skipped for category index 4.
    if (t == 'i') return hinweis(leer && r.eTeilnahmeart_i != 4, mitglied("Naval"), mcap("Naval"), false, true);
    if (t == 'm')
        return hinweis(leer, QStringLiteral("Sie haben keine Teilnehmernummer eingegeben."),
                       QStringLiteral("Teilnehmernummer"), false, true);
    if (t == 'b' || t == 'j' || t == 'v')
        return hinweis(rz.memogroupzusatz3_s.trimmed().isEmpty(),
                       QStringLiteral("Sie haben keine Angaben zur Station getätigt."),
                       QStringLiteral("Angaben zur Station"), true, false, "memogroupzusatz3");
    return true;
}

// Marks every collected field and shows one message listing their captions in the order collected.
// The result is true when any entry blocks. An empty list shows no message and gives false.
bool TEingContStdCtrl::ZeigeFehler()
{
    QStringList captions;
    bool abbruch = false;
    for (const TFehlerRec& f : Fehler) {
        if (Form) Form->markiere(f.c);
        captions << f.s;
        abbruch = abbruch || f.abbruch;
    }
    const QString text = captions.join(QStringLiteral(", "));
    if (!text.isEmpty())
        msg()->hpAchtung(msg()->caEingabe, QStringLiteral("Eingabe in folgende Felder notwendig:\r\n") + text);
    return abbruch;
}

// ---- small forwarders ---------------------------------------------------------------------------------------------

void TEingContStdCtrl::HinweisWebabfrage()
{
    // Shown at most once per dialog run; execute resets the flag.
    if (webhinweis) return;
    webhinweis = true;
    contestdienste::HinweisWebAbfrage();
}

void TEingContStdCtrl::zeigecontestregeln(uint8_t teilnahmeart)
{
    contestdienste::ZeigeContestRegeln(typ(), teilnahmeart, false);
}

QString TEingContStdCtrl::getDOKBezeichnung(const QString& call) const
{
    return contestdienste::getDOKBezeichnung(call);
}

// ---- header import --------------------------------------------------------------------------------------------

void TEingContStdCtrl::InitDatenRecAusImportDatei(TEingContStdCtrlRec& r)
{
    // A recognised file fills the station and period texts; EDI files keep the e-mail typed in.
    // For any file name, the automatic options are switched off, the RST and double-QSO boxes and
    // the automatic serial number are ticked, local time is chosen (which satisfies the clock
    // rule), and the memo shows the file.
    const QString datei = m_k.importDateiname;
    const KopfImportArt art = kopfImportArt(datei);
    if (art != KopfImportArt::Keine) {
        const TKopfImportWerte w = leseKopfImport(art, contestdienste::ladeTextDatei(datei));
        r.eName_s = w.name;
        r.ecname_s = w.cname;
        r.estrasse_s = w.strasse;
        r.eplz_s = w.plz;
        r.eort_s = w.ort;
        if (art != KopfImportArt::EDI) r.eemail_s = w.email;
        r.edok_s = w.dok;
        r.edatumvon_s = w.datumvon;
        r.ezeitvon_s = w.zeitvon;
        r.edatumbis_s = w.datumbis;
        r.ezeitbis_s = w.zeitbis;
    }
    r.edatumauto_c = r.ezeitauto_c = r.eaktrsts_c = r.eaktrstr_c = r.eBandauto_c = r.cPrefixmenue_c = false;
    r.cwebabfrageLoc_c = r.cwebabfrageName_c = false;
    r.crstsnichtsperren_c = r.cdoppelqso_c = r.clfdnummerauto_c = true;
    r.groupProgramm_notv = r.rZeitOrt_c = r.grouputc_notv = true;
    r.memoimportdatei_v = true;
    r.memoimportdatei_datei = datei;
    r.memoimportdatei_left = Form ? Form->importMemoLeft() : 0;
    r.memoimportdatei_top = Form ? Form->importMemoTop() : 0;
    r.btnstart_s = QStringLiteral("Contest importieren");
}

// ---- the dialog run --------------------------------------------------------------------------------------------

std::unique_ptr<IEingContStdForm> klassischeEingContestForm(TEingContStdCtrl& ctrl, uint8_t wie, bool beimEnde);
std::unique_ptr<IEingContStdForm> neueEingContestForm(TEingContStdCtrl& ctrl, uint8_t wie, bool beimEnde);

// Runs the dialog. wie and beimEnde are set before the form is made, because InitDatenRec and the
// form read them. The result is true only when the save succeeded and the form returned 1. A
// return of 6 also saves but gives false.
bool TEingContStdCtrl::execute(uint8_t w, bool amEnde)
{
    wie = w;
    beimEnde = amEnde;
    webhinweis = false;
    bool ergebnis = false;
    neuesLayout = setups().pv7erlaubt;
    // The newer dialog lists every missing entry at once.
    if (neuesLayout) sammeln = true;
    // A set formFabrik replaces both built-in forms.
    std::unique_ptr<IEingContStdForm> form = formFabrik    ? formFabrik(*this)
                                             : neuesLayout ? neueEingContestForm(*this, wie, beimEnde)
                                                           : klassischeEingContestForm(*this, wie, beimEnde);
    Form = form.get();
    TEingContStdCtrlRec r;
    TEingContStdCtrlZusatzRec rz;
    try {
        InitDatenRec(r);
        InitDatenRecZusatz(rz);
        // The import runs after the two inits, so its values overwrite those taken from the
        // header.
        if (!m_k.importDateiname.isEmpty()) InitDatenRecAusImportDatei(r);
        Form->DatenInForm(r);
        Form->DatenInFormZusatz(rz);
        // While the dialog waits for the operator, the pages of the contest database are brought into the
        // program's memory in its idle time, a few at a time: the log opened from it reads them at once.
        SeitenVorwaermen vorwaermen(oSQLiteDriverListe ? oSQLiteDriverListe->connection(eTreiberTabUserContest)
                                                       : SqlConnectionPtr());
        // A zero-interval timer fires whenever the event loop of the modal dialog is idle. It
        // stops itself when schritt reports nothing left, and it is stopped after the dialog so it
        // never fires once the warm-up object is gone.
        QTimer takt;
        QObject::connect(&takt, &QTimer::timeout, [&] {
            if (!vorwaermen.schritt()) takt.stop();
        });
        takt.start(0);
        const int mr = Form->zeigeModal();
        takt.stop();
        // Results 1 and 6 read the form back and save; every other result discards the dialog.
        if (mr == 1 || mr == 6) {
            Form->DatenAusForm(r);
            Form->DatenAusFormZusatz(rz);
            const bool gespeichert = speichereInEinemSchritt(r, rz);
            // What the operator confirmed (own station data, clock, serial numbers) goes to disk now, not at
            // the program's end: a crash in the log window must not take it.
            if (gespeichert && setupsHooks::schreibeSetups) setupsHooks::schreibeSetups();
            ergebnis = gespeichert && mr == 1;
        }
    } catch (const std::exception& e) {
        msg()->hpFehler(QStringLiteral("Die Contest-Daten konnten nicht gespeichert werden: ") +
                        QString::fromLocal8Bit(e.what()));
        ergebnis = false;
    }
    FreigebenDatenRec(r);
    // Form points into the form owned by the local unique_ptr, which ends here. It is reset so no
    // later call reaches a destroyed form.
    Form = nullptr;
    return ergebnis;
}

bool TEingContStdCtrl::speichereInEinemSchritt(const TEingContStdCtrlRec& r, const TEingContStdCtrlZusatzRec& rz)
{
    // The header, its extension and the rules record's write-back of one save are one transaction: one commit
    // (one set of disk syncs) for all, and a kill leaves either the old header or the new one, never the new
    // call with the old work mark. What was written is committed also when a later part failed (that part
    // has told the operator), as the writes one by one kept it.
    std::unique_ptr<contestdienste::ContestTransaktion> tx;
    try {
        tx = std::make_unique<contestdienste::ContestTransaktion>();
    } catch (const std::exception&) {
        tx.reset(); // no transaction to be had: every write commits on its own
    }
    // The extra fields are saved only when the main save succeeded.
    bool gespeichert = SpeichereDatenRec(r) && SpeichereDatenRecZusatz(rz);
    // A failed commit turns the result to false even when every part reported success.
    if (tx && !tx->commit()) {
        msg()->hpFehler(QStringLiteral("Die Contest-Daten konnten nicht gespeichert werden."));
        gespeichert = false;
    }
    return gespeichert;
}

// Newer look only: saves without closing and reloads the dialog from the stored records, so it
// shows counts and captions as stored. A failed save leaves the form as typed.
void TEingContStdCtrl::SpeichernUndInit()
{
    if (!Form || !neuesLayout) return;
    TEingContStdCtrlRec r;
    TEingContStdCtrlZusatzRec rz;
    Form->DatenAusForm(r);
    Form->DatenAusFormZusatz(rz);
    if (!speichereInEinemSchritt(r, rz)) return;
    FreigebenDatenRec(r);
    InitDatenRec(r);
    InitDatenRecZusatz(rz);
    Form->DatenInForm(r);
    Form->DatenInFormZusatz(rz);
    FreigebenDatenRec(r);
}

// ---- print and export ------------------------------------------------------------------------------------------

void TEingContStdCtrl::DruckeContest(enumDruckContest was, QChar ukwband)
{
    using E = enumDruckContest;
    const TContestRec& cr = rec();
    int zv1 = 0, zb1 = 0;
    // Every output claims the score the log window shows: a stale summary is counted again before it is read.
    kopfsumme::aktuell(cr, *m_k.aktdbContestKopf, m_k.aktdbContestKopfZus);
    const TContestKopf kopf = m_k.aktdbContestKopf->getRecKopf();
    TContestKopfZus zus;
    m_k.aktdbContestKopfZus->getRecKopfZus(zus);
    // For type 'E' with a best-hour lookup, its start and end become the times passed to every
    // output. Otherwise both stay 0.
    if (typ() == 'E' && besteStunde) {
        QString von, bis;
        if (besteStunde(kopf.Nummer(), von, bis)) {
            zv1 = D().TimeStringToTime(von, kZeitSek);
            zb1 = D().TimeStringToTime(bis, kZeitSek);
        }
    }
    std::unique_ptr<IContestAusgabe> a = ausgabeFabrik ? ausgabeFabrik() : standardContestAusgabe();
    // A print is named after the log (its PDF file is proposed under this name).
    vcl::Printer().setTitle(kopf.Name().trimmed().isEmpty() ? QStringLiteral("Contest-Log") : kopf.Name().trimmed());
    // The cleanup object exists only after both inits succeeded; an early return here skips
    // Entferne_Drucker and Entferne_Datei.
    if (!a->InitDrucker(was)) return;
    if (!a->InitDatei(was, kopf, cr, ukwband)) return;
    // English output for every language setting other than 1.
    a->setEnglisch(GlobSprache != 1);
    // On any way out of the function, including an exception, the printer is released first and
    // the file second.
    struct Abschluss
    {
        IContestAusgabe& a;
        const TContestRec& cr;
        ~Abschluss()
        {
            a.Entferne_Drucker();
            a.Entferne_Datei(cr);
        }
    } abschluss{*a, cr};
    // The finished message is shown when Liste returns false and mitMeldung is set.
    auto liste = [&](bool mitMeldung) {
        const bool weiter = a->Liste(cr, kopf, zus, zv1, zb1);
        if (mitMeldung && !weiter) a->FertigMeldung();
    };
    switch (was) {
    case E::eDruckContest_PapierDeckblatt:
    case E::eDruckContest_ELogDeckblatt:
        a->Deckblatt(cr, kopf, zus, zv1, zb1);
        break;
    case E::eDruckContest_PapierMultiListe:
        a->MultiCheckliste(cr, kopf);
        break;
    case E::eDruckContest_PapierBandliste:
        a->Bandliste(cr, kopf, zus, zv1, zb1);
        break;
    case E::eDruckContest_PapierListe:
        a->Liste(cr, kopf, zus, zv1, zb1);
        break;
    // The complete paper form starts a new page only after the cover sheet.
    case E::eDruckContest_PapierKomplett:
        a->Deckblatt(cr, kopf, zus, zv1, zb1);
        a->neueSeite();
        a->MultiCheckliste(cr, kopf);
        a->Bandliste(cr, kopf, zus, zv1, zb1);
        a->Liste(cr, kopf, zus, zv1, zb1);
        break;
    case E::eDruckContest_EListe:
    case E::eDruckContest_STF:
    case E::eDruckContest_ADIF:
    case E::eDruckContest_Cabrillo:
    case E::eDruckContest_CSV:
    case E::eDruckContest_EDI:
    case E::eDruckContest_CSV_UKW:
        liste(true);
        break;
    case E::eDruckContest_EBandliste:
        if (!a->Bandliste(cr, kopf, zus, zv1, zb1)) a->FertigMeldung();
        break;
    case E::eDruckContest_EMultiListe:
        if (!a->MultiCheckliste(cr, kopf)) a->FertigMeldung();
        break;
    case E::eDruckContest_EGesamt:
        a->Deckblatt(cr, kopf, zus, zv1, zb1);
        // Type 'i' exports its band list instead of the QSO list after the cover.
        if (typ() == 'i') {
            if (!a->Bandliste(cr, kopf, zus, zv1, zb1)) a->FertigMeldung();
        } else {
            liste(true);
        }
        break;
    // These two kinds produce nothing here; only the inits and the cleanup run.
    case E::eDruckContest_PapierDuplikatListe:
    case E::eDruckContest_EGesamtFunkertag:
        break;
    }
}
