// The QSO list for paper, the E-Log list files and the plain CSV list: the head (title with call or listener
// number and, on paper, the page number; a blank line; the column head), one line per QSO and the score block
// right-aligned to the longest QSO line.
#include "output/LogListe.h"

#include "contest/ContestFkt.h"
#include "output/AusgabeHilfen.h"

using namespace ausgabe;
using P = enumPrinterContest;

namespace {

// Only the CSV driver counts as CSV here; the paper and E-Log drivers share every other path of
// this writer.
bool istCsv(const TAlleRout& w)
{
    return w.Drucker == P::ePrinterContest_CSV;
}
QString trenner(const TAlleRout& w)
{
    // The CSV list separates fields with a semicolon and every other list with one blank, so one
    // piece of column code builds both forms.
    return istCsv(w) ? QStringLiteral(";") : QStringLiteral(" ");
}

// First three characters padded to 3, a blank, characters 4 to 20 padded to breite - 4.
QString austausch(const QString& s, int breite)
{
    // Example: for "59 001" with breite 10, characters 1 to 3 give "59 " (already 3 wide), then a
    // blank, then characters 4 to 20 give "001" padded to 6, which yields "59  001   " of exactly
    // breite characters.
    return padCut(teil(s, 1, 3), 3) + QLatin1Char(' ') + padCut(teil(s, 4, 20), breite - 4);
}

bool callZugelassen(const TContestRec& r, const QString& call)
{
    // Only the part before the first slash is compared, so "DL1ABC/P" is checked as "DL1ABC".
    const int p = int(call.indexOf(QLatin1Char('/')));
    const QString basis = p >= 0 ? call.left(p) : call;
    // An empty first entry means there is no list at all, so every call passes even if later
    // entries are filled; otherwise the base must equal one non-empty entry.
    if (r.CallMultiErlaubtArray[0].isEmpty()) return true;
    for (const QString& c : r.CallMultiErlaubtArray)
        if (!c.isEmpty() && c == basis) return true;
    return false;
}

} // namespace

QString TListenSchreiberPapier::bandSpalte(const TAlleRout& w, QChar code)
{
    QString b = baender().Code2BandName(code, false);
    // The last character of the band name is dropped before it is fitted into the four columns.
    b.chop(1);
    b = w.FS(b, 4);
    const int c = int(b.indexOf(QLatin1Char('c')));
    // Removing the "c" and appending a blank keeps the column at its width of 4.
    if (c >= 0) b = b.remove(c, 1) + QLatin1Char(' ');
    return b;
}

QStringList TListenSchreiberPapier::kopfZeilen(const TAlleRout& w, const TContestRec& r, const TContestKopf& kopf,
                                               QChar band)
{
    const QString t = trenner(w);
    QString titel = r.Druckcaption + QStringLiteral("  -  ") +
                    (band.isNull() ? QStringLiteral("QSO-Liste")
                                   : QStringLiteral("Band-Log ") + baender().Code2BandName(band, false));
    // A listener log shows the listener number from the own station data instead of the contest
    // call.
    titel = r.SWLMode ? titel + QStringLiteral("     SWL : ") + eigeneDaten().SWLNr
                      : titel + QStringLiteral("     CALL: ") + trim(kopf.Call());
    // The title is cut or padded to 77 characters, so on paper the page number always starts in
    // the same column.
    titel = padCut(titel, 77);
    if (w.Drucker == P::ePrinterContest_Papier) titel += QStringLiteral("Page :") + QString::number(w.seite());
    QString k;
    // The running-number column exists only outside CSV, matching zeileText, which writes no
    // number into a CSV line.
    if (w.Drucker != P::ePrinterContest_CSV) k = QStringLiteral("Nr   ") + t;
    k += QStringLiteral("DATE  ") + t + QStringLiteral("UTC ") + t + padCut(QStringLiteral("CALL "), w.MaxCall) + t +
         QStringLiteral("BAND") + t + QStringLiteral("MODE  ") + t + padCut(QStringLiteral("SENT  "), w.MaxRSTs) + t;
    // In SWL mode the received column gives way to the second call and the second exchange;
    // zeileText writes the values in the same order with the same widths, so head and lines stay
    // aligned.
    if (r.SWLMode)
        k += QStringLiteral("CALL2    ") + t + padCut(QStringLiteral("SENT2 "), w.MaxRSTr) + t;
    else
        k += padCut(QStringLiteral("RCVD  "), w.MaxRSTr) + t;
    // A multiplier column appears only when the contest names it; zeileText tests the same names,
    // so head and lines keep the same number of fields.
    if (!r.cMultiName.isEmpty()) k += padCut(r.cMultiName, w.MaxCMulti) + t;
    if (!r.cmulti2name.isEmpty()) k += padCut(r.cmulti2name, w.MaxCMulti2) + t;
    if (!r.cmulti3name.isEmpty()) k += padCut(r.cmulti3name, w.MaxCMulti3) + t;
    // A point column narrower than 3 gets just "P", so the head fits the right-aligned width
    // MaxPkt.
    k += S().LeftPad(w.MaxPkt < 3 ? QStringLiteral("P") : QStringLiteral("Pkt"), w.MaxPkt);
    const QChar ty = typ(kopf);
    if (ty == QLatin1Char('I') || ty == QLatin1Char('l'))
        k += t + QStringLiteral("Name/QTH");
    else if (ty == QLatin1Char('0'))
        k += t + QStringLiteral("Loc");
    // CSV gets only the column head; kopf uses the three-line form to print the title in bold.
    if (istCsv(w)) return {k};
    return {titel, QStringLiteral(" "), k};
}

void TListenSchreiberPapier::kopf(TAlleRout& w, TListenLauf& lauf, QChar band)
{
    const QStringList l = kopfZeilen(w, *lauf.rec, *lauf.kopf, band);
    // Three lines mean a non-CSV head: the title is bold, and the blank and column lines are
    // normal.
    if (l.size() == 3) {
        w.setBold();
        w.StrOut(l[0]);
        w.setNormal();
        w.StrOut(l[1]);
        w.StrOut(l[2]);
    } else {
        w.StrOut(l[0]);
    }
}

QString TListenSchreiberPapier::zeileText(const TAlleRout& w, int lfdnr, const TContestRec& r, const TContestKopf& kopf,
                                          const TContLog& q)
{
    const QString t = trenner(w);
    const bool csv = istCsv(w);
    // In a CSV list no value brings a separator of its own (every field would shift after it).
    const auto v = [csv, &q](const QString& s) { return csv ? ohneTrenner(s, &q) : s; };
    const QChar ty = typ(kopf);
    // A date below 1 counts as missing and becomes six blanks, the width of the ddmmyy form.
    QString datum_ = q.Datum() < 1 ? QStringLiteral("      ")
                                   : datum(q.Datum(), csv ? QStringLiteral("dd.mm.yyyy") : QStringLiteral("ddmmyy"));
    if (!csv) datum_ = w.FS(datum_, 6);
    const QString zeit_ = zeit(q.Zeit(), csv ? QStringLiteral("hh:mm") : QStringLiteral("hhmm"));
    QString rcvd = v(TContestFkt::GetRSTr(q));
    if (ty == QLatin1Char('z')) rcvd.remove(QLatin1Char('/'));
    const QString sent = v(TContestFkt::GetRSTs(q));
    QString z;
    // The running number is right-aligned in 5 characters and followed by a blank and the
    // separator.
    if (!csv) z = rechts(lfdnr, 5) + QLatin1Char(' ') + t;
    z += datum_ + t + zeit_ + t + padCut(v(q.CALL()), w.MaxCall) + t + bandSpalte(w, QChar(q.Bandcode())) + t +
         w.FS(v(q.Mode()), 6) + t;
    if (r.SWLMode)
        z += austausch(rcvd, w.MaxRSTr) + t + w.FS(v(q.Call2()), 9) + t + austausch(sent, w.MaxRSTs) + t;
    else
        z += austausch(sent, w.MaxRSTs) + t + austausch(rcvd, w.MaxRSTr) + t;
    if (!r.cMultiName.isEmpty()) z += padCut(v(q.CMulti()), w.MaxCMulti) + t;
    if (!r.cmulti2name.isEmpty()) z += padCut(v(q.cmulti2()), w.MaxCMulti2) + t;
    if (!r.cmulti3name.isEmpty()) {
        // For type 'k' the third multiplier column shows the call itself, but only when
        // callZugelassen admits it; otherwise blanks of the same width keep the columns in line.
        if (ty == QLatin1Char('k'))
            z += (callZugelassen(r, q.CALL()) ? padCut(v(q.CALL()), w.MaxCMulti3)
                                              : QString(w.MaxCMulti3, QLatin1Char(' '))) +
                 t;
        else
            z += padCut(v(q.Call2()), w.MaxCMulti3) + t;
    }
    z += rechts(q.Pkt(), w.MaxPkt);
    if (ty == QLatin1Char('I') || ty == QLatin1Char('l')) {
        const QString nq = q.NameQTH();
        // A NameQTH of just ";" adds no field at all. Text without a semicolon gives an empty name
        // and QTH, so only the separator is appended.
        if (trim(nq) != QLatin1String(";")) {
            const int p = int(nq.indexOf(QLatin1Char(';')));
            const QString name = v(p >= 0 ? nq.left(p) : QString());
            const QString qth = v(p >= 0 ? nq.mid(p + 1) : QString());
            z += t + name;
            // "Hans;Berlin" gives "Hans/Berlin" and "Hans;" gives "Hans"; ";Berlin" gives an empty
            // field, because the QTH is shown only together with a name.
            if (!name.isEmpty() && !qth.isEmpty()) z += QLatin1Char('/') + qth;
        }
    } else if (ty == QLatin1Char('0')) {
        z += t + v(q.LOC_());
    }
    return S().EntferneStrichNull(z);
}

QString TListenSchreiberPapier::zeile(TAlleRout& w, TListenLauf& lauf, const TContLog& qso)
{
    return zeileText(w, lauf.lfdnr, *lauf.rec, *lauf.kopf, qso);
}

QStringList TListenSchreiberPapier::endeZeilen(TAlleRout& w, int MaxZeilenlaenge, const TContestRec& r,
                                               const TContestKopf& kopf, const TContestKopfZus& zus,
                                               const TQsoFolge& qsos)
{
    // Blanks are added on the left so each line ends at MaxZeilenlaenge; a line that is already as
    // long or longer stays unchanged.
    const auto ausrichten = [&](const QString& s) {
        return QString(std::max(0, MaxZeilenlaenge - int(s.size())), QLatin1Char(' ')) + s;
    };
    QStringList l{ausrichten(QStringLiteral(" "))};
    const long long pkt = w.pktges;
    // In these cases only the score line is printed; otherwise a formula line of multipliers times
    // points comes before it.
    const bool ohneMulti = r.MultiSet.none() || r.nMultiMal || r.MultiMalPunkteProBand || r.MultiSindPunkte;
    if (ohneMulti) {
        // The log's one score (see TAlleRout::Score).
        l << ausrichten(rechts(w.Score(r, kopf, zus, qsos), 7) + QStringLiteral(" Punkte"));
    } else {
        // multges is read before Score because Score may change it; 0 before and 1 after is the
        // case handled on the next lines.
        const int32_t vorher = w.multges;
        const long long score = w.Score(r, kopf, zus, qsos);
        // The score counts a log without multipliers as one multiplier: no multiplier to show then.
        const int32_t multis = vorher == 0 && w.multges == 1 ? 0 : w.multges;
        // The multipliers of the score: per multiplier column where the columns hold them all, otherwise (a
        // multiplier without a column, the band weights of a contest) their total.
        QString formel = QStringLiteral(" ");
        QStringList teile;
        long long spalten = 0;
        // Example: column totals 12 and 5 with 17 multipliers give "(   12 +     5)"; with 20
        // multipliers the columns do not add up, and only "(   20)" is shown.
        for (int32_t zc : {w.zcmultiges, w.zcmulti2ges, w.zcmulti3ges})
            if (zc > 0) {
                teile << rechts(zc, 5);
                spalten += zc;
            }
        if (multis > 0 && spalten != multis) teile = QStringList{rechts(multis, 5)};
        if (!teile.isEmpty()) formel += QLatin1Char('(') + teile.join(QStringLiteral(" + ")) + QLatin1Char(')');
        formel += QStringLiteral(" x ") + rechts(pkt, 7);
        l << ausrichten(formel) << ausrichten(QStringLiteral(" "))
          << ausrichten(rechts(score, 7) + QStringLiteral(" Punkte"));
    }
    // Type '5' adds the multiplier total as a count of postal code areas.
    if (typ(kopf) == QLatin1Char('5')) l << ausrichten(rechts(w.multges, 7) + QStringLiteral(" PLZ-Bereiche"));
    return l;
}

void TListenSchreiberPapier::ende(TAlleRout& w, TListenLauf& lauf)
{
    // A CSV list ends after its last QSO line, without a score block.
    if (istCsv(w)) return;
    for (const QString& z : endeZeilen(w, lauf.MaxZeilenlaenge, *lauf.rec, *lauf.kopf, *lauf.zus, *lauf.qsos))
        w.StrOut(z);
}

void installiereListenSchreiber()
{
    // One static writer serves all three drivers; its class holds no fields, and every call takes
    // its state from the TListenLauf passed in.
    static TListenSchreiberPapier liste;
    stdrout::setListenSchreiber(P::ePrinterContest_Papier, &liste);
    stdrout::setListenSchreiber(P::ePrinterContest_ELog, &liste);
    stdrout::setListenSchreiber(P::ePrinterContest_CSV, &liste);
}
