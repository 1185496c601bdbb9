// The Cabrillo 3.0 log file: tagged header lines, one "QSO:" line per QSO and the end tag.
#include "contest/ContestFkt.h"
#include "output/AlleRout.h"
#include "output/AusgabeHilfen.h"
#include "output/LogSpalten.h"

using namespace ausgabe;

namespace {
// An empty category field of the contest record falls back to the given default, e.g. an empty
// CabrilloBand gives "ALL".
QString oderVorgabe(const QString& s, const char* vorgabe)
{
    return s.isEmpty() ? QString::fromLatin1(vorgabe) : s;
}
} // namespace

void TAlleRout::Liste_DruckeKopf_Cabrillo(const QString&, const TContestRec& r, const TContestKopf& kopf,
                                          const TContestKopfZus& zus, const TQsoFolge& qsos)
{
    const ToSetupEigDaten eig = eigeneDaten();
    // In SWL mode the own SWL number replaces the header call in CALLSIGN and OPERATORS, while
    // CATEGORY-STATION still reads the header call.
    const QString call = r.SWLMode ? eig.SWLNr : kopf.Call();
    StrOut(QStringLiteral("START-OF-LOG: 3.0"));
    StrOut(QStringLiteral("CONTEST: ") +
           (r.CabrilloName.isEmpty() ? cp1252::upper(trim(kopf.Name())) : r.CabrilloName));
    StrOut(QStringLiteral("CALLSIGN: ") + call);
    StrOut(QStringLiteral("CATEGORY-OPERATOR: ") + oderVorgabe(r.CabrilloOperator, "SINGLE-OP"));
    StrOut(QStringLiteral("CATEGORY-BAND: ") + oderVorgabe(r.CabrilloBand, "ALL"));
    StrOut(QStringLiteral("CATEGORY-MODE: ") + oderVorgabe(r.CabrilloMode, "MIXED"));
    StrOut(QStringLiteral("CATEGORY-POWER: ") + oderVorgabe(r.CabrilloPower, "HIGH"));
    const QString eigen = kopf.Call();
    // "/P" is tested before "/M", so a call holding both counts as PORTABLE; a call with neither
    // is FIXED.
    StrOut(QStringLiteral("CATEGORY-STATION: ") + (eigen.contains(QLatin1String("/P"))   ? QStringLiteral("PORTABLE")
                                                   : eigen.contains(QLatin1String("/M")) ? QStringLiteral("MOBILE")
                                                                                         : QStringLiteral("FIXED")));
    StrOut(QStringLiteral("CATEGORY-TRANSMITTER: ") +
           (r.SWLMode ? QStringLiteral("SWL") : oderVorgabe(r.CabrilloTransmitter, "ONE")));
    if (!r.CabrilloTime.isEmpty()) StrOut(QStringLiteral("CATEGORY-TIME: ") + r.CabrilloTime);
    StrOut(QStringLiteral("CATEGORY-ASSISTED: ") + oderVorgabe(r.CabrilloAssi, "NON-ASSISTED"));
    StrOut(QStringLiteral("LOCATION: DX"));
    StrOut(QStringLiteral("CLAIMED-SCORE: ") + QString::number(Score(r, kopf, zus, qsos)));
    StrOut(QStringLiteral("CREATED-BY: ") + r.Progname);
    StrOut(QStringLiteral("NAME: ") + trim(eig.Name_));
    // A CLUB line is written only when the header carries a DOK.
    if (!kopf.DOK().isEmpty()) StrOut(QStringLiteral("CLUB: DARC"));
    StrOut(QStringLiteral("ADDRESS: ") + trim(eig.VStrasse));
    StrOut(QStringLiteral("ADDRESS: ") + trim(eig.VOrt));
    StrOut(eig.VLand.isEmpty() ? QStringLiteral("ADDRESS: Germany") : QStringLiteral("ADDRESS: ") + trim(eig.VLand));
    StrOut(QStringLiteral("EMAIL: ") + trim(eig.VEMail));
    StrOut(QStringLiteral("OPERATORS: ") + call);
    QString extra;
    // The first SOAPBOX line carries a licence date for type 'W' or an age for header type 11,
    // each only when ODX is positive. Otherwise it stays bare, and a second bare SOAPBOX line
    // always follows.
    if (typ(kopf) == QLatin1Char('W') && kopf.ODX() > 0)
        extra = QStringLiteral("LIC.DATE: ") + datum(kopf.ODX(), QStringLiteral("dd.mm.yyyy"));
    else if (kopf.typ() == 11 && kopf.ODX() > 0)
        extra = QStringLiteral("AGE: ") + QString::number(kopf.ODX());
    StrOut(QStringLiteral("SOAPBOX: ") + extra);
    StrOut(QStringLiteral("SOAPBOX: "));
}

// Builds one exchange column of a QSO line. rstTeile splits the exchange into the report R and the
// rest X, using the own short call for the sent side and the worked call for the received side.
QString TAlleRout::cabrilloRST(const TContestRec& r, const TContestKopf& kopf, const TContLog& qso, bool gesendet,
                               const QString& gearbeitetesCall) const
{
    const QChar t = typ(kopf);
    const bool zehn = kopf.typ() == 15, a = t == QLatin1Char('a');
    QString R, X;
    logspalten::rstTeile(gesendet ? TContestFkt::GetRSTs(qso) : TContestFkt::GetRSTr(qso), t,
                         gesendet ? eigenesCallKurz() : gearbeitetesCall, R, X);
    // For type 'F' with Teilnahmeart 3 or 4, the header DOK goes into the sent rest. An empty rest
    // becomes the DOK, "/7" becomes DOK + "/7", and "12/7", which is numeric before the slash,
    // also becomes DOK + "/7".
    if (gesendet && t == QLatin1Char('F') && (kopf.Teilnahmeart() == 3 || kopf.Teilnahmeart() == 4)) {
        const QString dok = kopf.DOK();
        const int p = X.indexOf(QLatin1Char('/'));
        if (X.isEmpty())
            X = dok;
        else if (X.startsWith(QLatin1Char('/')))
            X = dok + X;
        else if (p > 0 && S().IstZahl(X.left(p), false))
            X = dok + X.mid(p);
    }
    logspalten::rstLeer(R, X);
    // Split columns show the rest as two fields. "001/ABC" becomes "001  ABC", and header type 15
    // keeps only "ABC". A leading slash gets "-    " in front, an empty or "-" rest becomes "-
    // -", and a rest without a slash gets "  -" appended except for type 15.
    const bool split = t == QLatin1Char('J') || t == QLatin1Char('B') || t == QLatin1Char('1') ||
                       t == QLatin1Char('4') || (gesendet ? r.DrittRSTs : r.DrittRSTr) != 0;
    if (split) {
        const int p = X.indexOf(QLatin1Char('/'));
        if (p == 0) {
            X = zehn ? X.mid(1) : QStringLiteral("-    ") + X.mid(1);
        } else if (p > 0) {
            X = zehn ? X.mid(p + 1) : QString(X).replace(QLatin1String("/"), QLatin1String("  "));
        } else if (trim(X) == QLatin1String("-") || trim(X).isEmpty()) {
            X = QStringLiteral("-    -");
        } else if (!zehn) {
            X += QStringLiteral("  -");
        }
    }
    if (X.startsWith(QLatin1Char('/'))) X.remove(0, 1);
    // Header type 15 and type 'a' narrow the rest to 6 characters; otherwise the sent side takes
    // 17 and the received side 22.
    const int breite = (zehn || a) ? 6 : (gesendet ? 17 : 22);
    return R + QLatin1Char(' ') + padCut(X, breite);
}

QString TAlleRout::Liste_GetZeile_Cabrillo(const TContestRec& r, const TContestKopf& kopf, const TContLog& q) const
{
    const QChar t = typ(kopf);
    const bool zehn = kopf.typ() == 15, a = t == QLatin1Char('a');
    const QString dat = datum(q.Datum(), QStringLiteral("yyyy-mm-dd"));
    const QString zt = zeit(q.Zeit(), QStringLiteral("hhmm"));
    // A blank call is written as "-", so the joined line has no empty field there.
    QString call = trim(q.CALL()).isEmpty() ? QStringLiteral("-") : q.CALL();
    call = padCut(call, (zehn || a) ? 13 : MaxCall);
    QString gesendet = cabrilloRST(r, kopf, q, true, call);
    const QString empfangen = cabrilloRST(r, kopf, q, false, call);
    QString mode = cabrilloModus(q.Mode());
    if (mode.isEmpty()) mode = QStringLiteral("- ");
    mode = FS(mode, 2);
    const QString freq = padCut(baender().Code2CabName(QChar(char16_t(q.Bandcode())), true), a ? 4 : 5);
    const QString call2 = FS(q.Call2(), zehn ? 13 : 9);
    const QString eigen = padCut(kopf.Call(), 13);
    // Type '1' widens the worked call and the sent column to 13 and 15 characters after the
    // exchange columns have been built from the narrower call.
    if (t == QLatin1Char('1')) {
        call = padCut(call, 13);
        gesendet = padCut(gesendet, 15);
    }
    // The normal order is frequency, mode, date, time, own call, sent, worked call, received. In
    // SWL mode the heard call and its received exchange come first, then Call2 and the sent
    // exchange, and the own call is left out.
    const QStringList felder = r.SWLMode ? QStringList{freq, mode, dat, zt, call, empfangen, call2, gesendet}
                                         : QStringList{freq, mode, dat, zt, eigen, gesendet, call, empfangen};
    QString z = felder.join(QLatin1Char(' '));
    // Type 'a' gets a trailing 0 or 1 for whether the QSO has a multiplier, plus an extra blank
    // after "QSO:".
    if (a) z += q.CMulti().isEmpty() ? QStringLiteral(" 0") : QStringLiteral(" 1");
    z = (a ? QStringLiteral("QSO:  ") : QStringLiteral("QSO: ")) + z;
    return S().EntferneStrichNull(z);
}

void TAlleRout::Liste_DruckeEnde_Cabrillo()
{
    StrOut(QStringLiteral("END-OF-LOG:"));
}
