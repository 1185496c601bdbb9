// The STF1 log file: format tag, comments, keyed header lines, the QSO list and its end.
#include "contest/ContestFkt.h"
#include "core/Cp1252.h"
#include "output/AlleRout.h"
#include "output/AusgabeHilfen.h"
#include "output/LogSpalten.h"

#include <QFile>

using namespace ausgabe;

std::function<QString()> TAlleRout::programmOrdner = [] {
    // The folder comes from the running contest functions object when there is one, otherwise from
    // the environment built from the setups. The result is joined directly to a file name in
    // Liste_DruckeKopf_STF, so the text is expected to end with its separator.
    return oContestFkt ? oContestFkt->umgebung().programmVerzeichnis : contestUmgebungAusSetups().programmVerzeichnis;
};

namespace {
// Header key padded to 13 characters, then the value.
QString key(const char* k, const QString& wert = QString())
{
    // padCut pads a short key to 13 characters and also cuts a longer one, so every value starts
    // in column 14.
    return padCut(QString::fromLatin1(k), 13) + wert;
}

// The lines of a station description file (none when it does not exist).
QStringList stationsZeilen(const QString& pfad)
{
    QFile f(pfad);
    // A missing or unreadable file gives no lines, and the caller then writes an empty line.
    if (!f.open(QIODevice::ReadOnly)) return {};
    // The file is read as Windows-1252 text and split at line feeds; a trailing carriage return is
    // removed from each line, so CRLF and LF files read alike.
    QStringList z = cp1252::decode(f.readAll()).split(QLatin1Char('\n'));
    for (QString& s : z)
        if (s.endsWith(QLatin1Char('\r'))) s.chop(1);
    // A final line end does not start another line.
    if (!z.isEmpty() && z.last().isEmpty()) z.removeLast();
    return z;
}

QString qsoOrder(const TContestKopf& kopf)
{
    const QChar t = typ(kopf);
    const char* s = "Date Time Band Mode Call SRst Sent RRst Rcvd";
    // The order describes the columns of Liste_GetZeile_STF for the same type. J, G, 1 and B carry
    // a second part in each exchange, X and t add two multipliers and points, W puts the call
    // first and adds a second call for participation 9, and l adds name and QTH to each side.
    if (t == QLatin1Char('J') || t == QLatin1Char('G') || t == QLatin1Char('1') || t == QLatin1Char('B'))
        s = "Date Time Band Mode Call SRst Sent Sent2 RRst Rcvd Rcvd2";
    else if (t == QLatin1Char('X') || t == QLatin1Char('t'))
        s = "Date Time Band Mode Call SRst Sent RRst Rcvd Mult Mult2 Pts";
    else if (t == QLatin1Char('W'))
        s = kopf.Teilnahmeart() == 9 ? "Date Time Call RRst Rcvd Band Mode Call2 RRst2 Rcvd2 Pts Mult"
                                     : "Date Time Call SRst Sent RRst Rcvd Band Mode Pts Mult";
    else if (t == QLatin1Char('l'))
        s = "Date Time Band Mode Call SRst Sent Name QTH RRst Rcvd Name QTH";
    return key("QsoOrder", QString::fromLatin1(s));
}

// Two texts split at the first separator, each padded or cut to 25 characters and preceded by a blank.
QString nameQth(const QString& s, QChar trenner)
{
    // Missing parts become "-": without a separator the whole text is the first part, and an empty
    // text gives "-" twice. Example with ';': "Hans;Berlin" gives " Hans" and " Berlin", each
    // padded to 26 characters including the leading blank.
    QString a = QStringLiteral("-"), b = QStringLiteral("-");
    const int p = s.indexOf(trenner);
    if (p >= 0) {
        a = s.left(p);
        b = s.mid(p + 1);
    } else if (!s.isEmpty()) {
        a = s;
    }
    return QLatin1Char(' ') + padCut(a, 25) + QLatin1Char(' ') + padCut(b, 25);
}
} // namespace

void TAlleRout::Liste_DruckeKopf_STF(const QString& steilnahmeart, const TContestRec& r, const TContestKopf& kopf,
                                     const TContestKopfZus& zus, const TQsoFolge& qsos)
{
    const ToSetupEigDaten eig = eigeneDaten();
    const QChar t = typ(kopf);
    StrOut(QStringLiteral("STF1"));
    StrOut(QStringLiteral("#Data written \"") + D().TodayString(QStringLiteral("dd.mm.yyyy")) + QStringLiteral("  ") +
           D().CurrentTimeString(QStringLiteral("hh:mm")) + QLatin1Char('"'));
    StrOut(QStringLiteral("#STF-Export generated with Quenmark ") + r.Progname + QLatin1Char(' ') + webAdresse());
    StrOut(QStringLiteral("Header"));
    // The Christmas and Easter contests get fixed contest names instead of the name in the contest
    // header.
    if (t == QLatin1Char('X'))
        StrOut(key("Contest", QStringLiteral("DARC-XMAS")));
    else if (t == QLatin1Char('t'))
        StrOut(key("Contest", QStringLiteral("Ostercontest")));
    else
        StrOut(key("Contest", trim(kopf.Name())));
    // MyCall becomes the listener number in SWL mode, while Operators always uses the contest
    // call.
    StrOut(key("MyCall", r.SWLMode ? eig.SWLNr : kopf.Call()));
    StrOut(key("Operators", trim(kopf.Call())));
    QString kat = steilnahmeart;
    const int tn = kopf.Teilnahmeart();
    // An empty category from the caller falls back to the contest's text for participation 1 to
    // 20, which indexes Kategorien from 0; outside that range the line stays empty.
    if (kat.isEmpty() && tn >= 1 && tn <= 20) kat = r.Kategorien[tn - 1].s;
    StrOut(key("Category", kat));
    StrOut(key("MailAddress", trim(eig.Name_)));
    StrOut(key("MailAddress", trim(eig.VStrasse)));
    const QString ort = trim(eig.VOrt);
    // The place is split at its first blank, and the part after the blank is written first.
    // Example: "12345 Ort" gives "Ort" and then "12345"; without a blank the whole place is
    // written and the next line stays empty.
    const int blank = eig.VOrt.indexOf(QLatin1Char(' '));
    StrOut(key("MailAddress", blank >= 0 ? trim(eig.VOrt.mid(blank + 1)) : ort));
    StrOut(key("MailAddress", blank >= 0 ? trim(eig.VOrt.left(blank)) : QString()));
    // An empty country is written as Germany.
    StrOut(key("MailAddress", eig.VLand.isEmpty() ? QStringLiteral("Germany") : trim(eig.VLand)));
    StrOut(key("EMail", trim(eig.VEMail)));
    StrOut(key("ClaimedQSO", QString::number(qsoges)));
    StrOut(key("ClaimedPts", QString::number(pktges)));
    if (r.MultiSet.any()) {
        StrOut(key("ClaimedMult", QString::number(zcmultiges)));
        if (zcmulti2ges > 0) StrOut(key("ClaimedMult2", QString::number(zcmulti2ges)));
        if (zcmulti3ges > 0) StrOut(key("ClaimedMult3", QString::number(zcmulti3ges)));
    }
    // Score is computed for every type, but type 'P' writes no ClaimedScore line.
    const long long score = Score(r, kopf, zus, qsos);
    if (t != QLatin1Char('P')) StrOut(key("ClaimedScore", QString::number(score)));
    StrOut(QStringLiteral("Club"));
    StrOut(key("Specific", kopf.DOK()));
    // Types b and j add an Equipment line taken from a station file in the program folder, named
    // after the contest number padded to 6 characters.
    if (t == QLatin1Char('b') || t == QLatin1Char('j')) {
        QString satz;
        // For type b, the ODX value 3 or 2 selects a sentence placed before the file's lines;
        // other values add none.
        if (t == QLatin1Char('b') && kopf.ODX() == 3)
            satz =
                QStringLiteral("Im OQRPC habe ich auf dem 80/40/20m-Band mit einem individuellen Unikat teilgenommen.");
        else if (t == QLatin1Char('b') && kopf.ODX() == 2)
            satz = QStringLiteral(
                "Im OQRPC habe ich auf dem 80/40/20m-Band mit einem von mir selbstgebauten Bausatz teilgenommen.");
        const QString datei = programmOrdner() +
                              (t == QLatin1Char('b') ? QStringLiteral("OQRP") : QStringLiteral("mssprint")) +
                              S().LeftPad(QString::number(kopf.Nummer()), 6) + QStringLiteral(".STN");
        const QStringList zeilen = stationsZeilen(datei);
        // Without station lines an empty line takes the place of the Equipment line.
        if (zeilen.isEmpty()) {
            StrOut(QString());
        } else {
            // All lines of the file are joined with blanks into a single Equipment line.
            QString z = key("Equipment", t == QLatin1Char('b') ? satz + QLatin1Char(' ') : QString());
            for (const QString& l : zeilen)
                z += QLatin1Char(' ') + l;
            StrOut(z);
        }
    }
    StrOut(QStringLiteral("Power"));
    // For type W a positive ODX is taken as a date and written as the licence date after the first
    // Soapbox key.
    StrOut(QStringLiteral("Soapbox") +
           (t == QLatin1Char('W') && kopf.ODX() > 0
                ? QStringLiteral("      Lic.Date: ") + datum(kopf.ODX(), QStringLiteral("dd.mm.yyyy"))
                : QString()));
    StrOut(QStringLiteral("Soapbox"));
    StrOut(qsoOrder(kopf));
    StrOut(QStringLiteral("EndHeader"));
    StrOut(QString());
    StrOut(QStringLiteral("QsoList"));
}

QString TAlleRout::stfRST(const TContestRec& r, const TContestKopf& kopf, const TContLog& qso, bool gesendet) const
{
    const QChar t = typ(kopf);
    QString R, X;
    // The own exchange is checked against the own short call and the received one against the
    // partner's call ("-" when blank); in rstTeile this decides whether a serial number of a
    // German station is dropped for types X and t.
    logspalten::rstTeile(gesendet ? TContestFkt::GetRSTs(qso) : TContestFkt::GetRSTr(qso), t,
                         gesendet ? eigenesCallKurz() : (trim(qso.CALL()).isEmpty() ? QStringLiteral("-") : qso.CALL()),
                         R, X);
    logspalten::rstLeer(R, X);
    // For these types the rest is written as two blank-separated parts. "12/AB" gives "12 AB",
    // "/AB" gives "-   AB", "12" gives "12 -", and the placeholder from rstLeer becomes "-   -".
    if (t == QLatin1Char('J') || t == QLatin1Char('G') || t == QLatin1Char('B') || t == QLatin1Char('1')) {
        const int p = X.indexOf(QLatin1Char('/'));
        if (p == 0)
            X = QStringLiteral("-   ") + X.mid(1);
        else if (p > 0)
            X[p] = QLatin1Char(' ');
        else if (trim(X) == QLatin1String("-") || trim(X).isEmpty())
            X = QStringLiteral("-   -");
        else
            X += QStringLiteral(" -");
    }
    // The sent rest is fitted to 17 characters and the received rest to 22, so each exchange
    // column keeps a fixed width.
    QString e = R + QLatin1Char(' ') + padCut(X, gesendet ? 17 : 22);
    // Type l appends name and QTH: the own ones from sDrittRSTs split at a blank, the partner's
    // from NameQTH split at the semicolon.
    if (t == QLatin1Char('l')) {
        if (gesendet)
            e += nameQth(r.sDrittRSTs, QLatin1Char(' '));
        else
            e += nameQth(qso.NameQTH(), QLatin1Char(';'));
    }
    return e;
}

QString TAlleRout::Liste_GetZeile_STF(const TContestRec& r, const TContestKopf& kopf, const TContLog& q) const
{
    const QChar t = typ(kopf);
    // A missing date is written as "    -   ", eight characters like the yyyymmdd form.
    const QString dat = q.Datum() < 1 ? QStringLiteral("    -   ") : datum(q.Datum(), QStringLiteral("yyyymmdd"));
    const QString zt = zeit(q.Zeit(), QStringLiteral("hhmm"));
    const QString call = padCut(trim(q.CALL()).isEmpty() ? QStringLiteral("-") : q.CALL(), MaxCall);
    const QString sent = stfRST(r, kopf, q, true);
    const QString recv = stfRST(r, kopf, q, false);
    const QString mode = FS(trim(q.Mode()).isEmpty() ? QStringLiteral(" - ") : q.Mode(), 6);
    QString n = baender().Code2BandName(QChar(char16_t(q.Bandcode())), false);
    n.chop(1);
    QString band = FS(n, 4);
    // A column of "6 c " is written as "5   "; in other names the "c" is removed and a blank
    // appended, which keeps the width at 4.
    if (band == QLatin1String("6 c ")) band = QStringLiteral("5   ");
    const int c = band.indexOf(QLatin1Char('c'));
    if (c >= 0) {
        band.remove(c, 1);
        band += QLatin1Char(' ');
    }
    const QString x2 = FS(q.Call2(), 9);
    // Points are written as a blank, the number left-padded to 3, then two blanks.
    const QString pts = QLatin1Char(' ') + S().LeftPad(QString::number(q.Pkt()), 3) + QStringLiteral("  ");
    // An empty multiplier is written as "-", so no field of the line is empty.
    auto oderStrich = [this](const QString& v, int b) { return FS(trim(v).isEmpty() ? QStringLiteral("-") : v, b); };
    QStringList f;
    // The field order follows the QsoOrder header written for the same type.
    if (t == QLatin1Char('W') && kopf.Teilnahmeart() == 9)
        f = {dat, zt, call, sent, band, mode, x2, recv, pts, oderStrich(q.CMulti(), 6)};
    else if (t == QLatin1Char('W'))
        f = {dat, zt, call, sent, recv, band, mode, pts, oderStrich(q.CMulti(), 6)};
    else if (t == QLatin1Char('X') || t == QLatin1Char('t'))
        f = {dat, zt, band, mode, call, sent, recv, oderStrich(q.CMulti(), 9), oderStrich(q.cmulti2(), 5), pts};
    else if (r.SWLMode)
        f = {dat, zt, band, mode, call, recv, x2, sent};
    else
        f = {dat, zt, band, mode, call, sent, recv};
    return S().EntferneStrichNull(f.join(QLatin1Char(' ')));
}

void TAlleRout::Liste_DruckeEnde_STF()
{
    StrOut(QStringLiteral("EndQSOList"));
}
