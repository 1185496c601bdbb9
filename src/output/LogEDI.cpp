/*
 * Writes a contest log as a REG1TEST (EDI) file: a header block of key=value lines, a remarks
 * section, then one semicolon-separated record per QSO. TEDISchreiber::kopf runs first. It counts
 * locators, exchanges, DXCC and the best-distance QSO in zaehle, works out the claimed score, and
 * fills station defaults in fuelle. It then shows the station dialog and writes the header lines
 * from kopfZeilen. After that, zeile is called per QSO and builds each record with record, using
 * the DOK choice kopf stored in the run. The six dialog fields that are not kept in the
 * own-station setup are carried between runs in a small text file in the temp folder.
 */
#include "output/LogEDI.h"

#include "contest/ContestFkt.h"
#include "contest/ContestPunkte.h"
#include "contest/ContestRec.h"
#include "output/AusgabeHilfen.h"
#include "output/AusgabeUI.h"
#include "output/ToolsMemo.h"
#include "ui/Layout.h"
#include "ui/hpBitBtn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <set>

using namespace ausgabe;

namespace {

QString editempDatei()
{
    // Without setups the bare file name is returned, so the file is then looked up relative to the
    // current directory.
    return (oSetups ? ordnerMitTrenner(oSetups->getDirs().DirTemp) : QString()) + QStringLiteral("editemp.txt");
}

// "599" + ";" + "012" from a report of up to 3 and a number of up to 4 characters; cut before a "/".
QString rapportUndNummer(const QString& r)
{
    // The '/' is searched in the joined text, so a '/' inside the report part also drops the
    // separator and the number.
    QString s = trim(teil(r, 1, 3)) + QLatin1Char(';') + trim(teil(r, 4, 7));
    const int p = int(s.indexOf(QLatin1Char('/')));
    if (p >= 0) s = s.left(p);
    return trim(s);
}

// Exact, case-sensitive match of the log's mode text to the one-digit EDI mode code; any mode not
// listed, including an empty one, yields "0".
QString modusCode(const QString& m)
{
    if (m == QLatin1String("SSB")) return QStringLiteral("1");
    if (m == QLatin1String("CW")) return QStringLiteral("2");
    if (m == QLatin1String("AM")) return QStringLiteral("5");
    if (m == QLatin1String("FM")) return QStringLiteral("6");
    // Every digital mode in this list shares the one code.
    static const QStringList digital{QStringLiteral("RTTY"), QStringLiteral("FT4"),    QStringLiteral("FT8"),
                                     QStringLiteral("MGM"),  QStringLiteral("FSK441"), QStringLiteral("ISCAT"),
                                     QStringLiteral("JT65"), QStringLiteral("PSK")};
    if (digital.contains(m)) return QStringLiteral("7");
    if (m == QLatin1String("SSTV")) return QStringLiteral("8");
    if (m == QLatin1String("ATV")) return QStringLiteral("9");
    return QStringLiteral("0");
}

QString dokText(const TContLog& q)
{
    // Both DOK parts are trimmed and joined before the 8-character cap.
    return (trim(q.DOK1()) + trim(q.DOK2())).left(8);
}

} // namespace

// ---- dialog -----------------------------------------------------------------------------------------------------

Tuhfteilnehmer::Tuhfteilnehmer(QWidget* parent) : ThpForm(parent)
{
    BorderStyle = TFormBorderStyle::bsDialog;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(640, 560);
    // Helper that creates a titled group box at absolute coordinates inside the fixed-size dialog.
    const auto gruppe = [&](const QString& t, int x, int y, int w, int h) {
        auto* g = Create<QGroupBox>(this);
        g->setTitle(t);
        g->setGeometry(x, y, w, h);
        return g;
    };
    // Label of width lw at x, with the line edit placed directly to its right; both are 22 pixels
    // high.
    const auto feld = [&](QWidget* g, const QString& label, int x, int y, int lw, int ew) {
        auto* l = Create<QLabel>(g);
        l->setText(label);
        l->setWordWrap(true);
        l->setGeometry(x, y, lw, 22);
        auto* e = Create<QLineEdit>(g);
        e->setGeometry(x + lw, y, ew, 22);
        return e;
    };
    const auto kombi = [&](QWidget* g, const QString& label, int x, int y, int lw, int ew) {
        auto* l = Create<QLabel>(g);
        l->setText(label);
        l->setWordWrap(true);
        // The label is taller and starts 5 pixels higher, so a label that wraps onto two lines
        // stays beside its single-line combo box.
        l->setGeometry(x, y - 5, lw - 4, 32);
        auto* c = Create<QComboBox>(g);
        // Editable, so a section or band not in the list can still be typed.
        c->setEditable(true);
        c->setGeometry(x + lw, y, ew, 22);
        return c;
    };
    QGroupBox* t = gruppe(QStringLiteral("Teilnehmer"), 8, 8, 308, 300);
    pcall = feld(t, QStringLiteral("Call"), 10, 24, 100, 188);
    ploc = feld(t, QStringLiteral("Locator"), 10, 52, 100, 188);
    padr1 = feld(t, QStringLiteral("Adresszeile 1"), 10, 80, 100, 188);
    padr2 = feld(t, QStringLiteral("Adresszeile 2"), 10, 108, 100, 188);
    psect = kombi(t, QStringLiteral("Wertungs- gruppe:"), 10, 136, 100, 188);
    pband = kombi(t, QStringLiteral("Band"), 10, 164, 100, 188);
    pclub1 = feld(t, QStringLiteral("Club"), 10, 192, 100, 188);
    pclub2 = feld(t, QStringLiteral("DOK"), 10, 220, 100, 188);
    remail = feld(t, QStringLiteral("EMail"), 10, 248, 100, 188);
    QGroupBox* r = gruppe(QStringLiteral("zuständiger Funkamateur"), 324, 8, 308, 216);
    rname = feld(r, QStringLiteral("Name"), 10, 24, 100, 188);
    radr1 = feld(r, QStringLiteral("Adresszeile 1"), 10, 52, 100, 188);
    radr2 = feld(r, QStringLiteral("Adresszeile 2"), 10, 80, 100, 188);
    rpoco = feld(r, QStringLiteral("PLZ"), 10, 108, 100, 188);
    rcity = feld(r, QStringLiteral("Stadt"), 10, 136, 100, 188);
    rcoun = feld(r, QStringLiteral("Land"), 10, 164, 100, 188);
    QGroupBox* m = gruppe(QStringLiteral("Mehrmann"), 324, 228, 308, 80);
    auto* lm = Create<QLabel>(m);
    lm->setText(QStringLiteral("Teilnehmer (Rufzeichen mit ; trennen)"));
    lm->setGeometry(10, 20, 288, 18);
    // Two edits for the operator list; their texts go to MOpe1 and MOpe2 unchanged.
    mope1 = Create<QLineEdit>(m);
    mope1->setGeometry(10, 40, 140, 22);
    mope2 = Create<QLineEdit>(m);
    mope2->setGeometry(158, 40, 140, 22);
    QGroupBox* s = gruppe(QStringLiteral("Station"), 8, 312, 624, 56);
    rtrx = feld(s, QStringLiteral("TRX"), 10, 24, 40, 150);
    rant = feld(s, QStringLiteral("Ant."), 210, 24, 40, 150);
    rpower = feld(s, QStringLiteral("Power"), 410, 24, 50, 150);
    auto* lr = Create<QLabel>(this);
    lr->setText(QStringLiteral("Bemerkungen, Ausrüstung"));
    lr->setGeometry(10, 374, 300, 18);
    rremarks = Create<QPlainTextEdit>(this);
    rremarks->setGeometry(8, 394, 624, 70);
    cspeichern = Create<QCheckBox>(this);
    cspeichern->setText(QStringLiteral("Adresse als eigene Standardadresse speichern"));
    cspeichern->setGeometry(10, 470, 400, 22);
    CheckBoxDOK = Create<QCheckBox>(this);
    CheckBoxDOK->setText(
        QStringLiteral("evtl. eingetragenen DOK in Datei übernehmen (wenn in Ausschreibung verlangt)"));
    CheckBoxDOK->setGeometry(10, 494, 525, 40);
    btnok = Create<ThpBitBtn>(this);
    btnok->sethpKind(bkOK);
    btnok->setCaption(QStringLiteral("OK"));
    btnok->setGeometry(537, 516, 95, 36);
    if (oLayout) oLayout->FormPv4(this, false, true, true, nullptr);
}

void Tuhfteilnehmer::DatenInForm(const TUhfTeilnehmerDaten& d)
{
    setWindowTitle(d.caption);
    pcall->setText(d.pcall);
    ploc->setText(d.ploc);
    padr1->setText(d.padr1);
    padr2->setText(d.padr2);
    // The items are added before the edit text is set: filling an empty editable combo selects its
    // first item, which would otherwise replace the stored value.
    psect->clear();
    psect->addItems(d.psectItems);
    psect->setEditText(d.psect);
    pband->clear();
    pband->addItems(d.pbandItems);
    pband->setEditText(d.pband);
    pclub1->setText(d.pclub1);
    pclub2->setText(d.pclub2);
    remail->setText(d.remail);
    rname->setText(d.rname);
    radr1->setText(d.radr1);
    radr2->setText(d.radr2);
    rpoco->setText(d.rpoco);
    rcity->setText(d.rcity);
    rcoun->setText(d.rcoun);
    mope1->setText(d.mope1);
    mope2->setText(d.mope2);
    rtrx->setText(d.rtrx);
    rant->setText(d.rant);
    rpower->setText(d.rpower);
    rremarks->setPlainText(d.rremarks);
    cspeichern->setChecked(d.cspeichern);
    CheckBoxDOK->setChecked(d.CheckBoxDOK);
}

void Tuhfteilnehmer::DatenAusForm(TUhfTeilnehmerDaten& d) const
{
    d.pcall = pcall->text();
    d.ploc = ploc->text();
    d.padr1 = padr1->text();
    d.padr2 = padr2->text();
    // currentText returns whatever is in the edit field, so a typed value that is not one of the
    // items is kept.
    d.psect = psect->currentText();
    d.pband = pband->currentText();
    d.pclub1 = pclub1->text();
    d.pclub2 = pclub2->text();
    d.remail = remail->text();
    d.rname = rname->text();
    d.radr1 = radr1->text();
    d.radr2 = radr2->text();
    d.rpoco = rpoco->text();
    d.rcity = rcity->text();
    d.rcoun = rcoun->text();
    d.mope1 = mope1->text();
    d.mope2 = mope2->text();
    d.rtrx = rtrx->text();
    d.rant = rant->text();
    d.rpower = rpower->text();
    d.rremarks = rremarks->toPlainText();
    d.cspeichern = cspeichern->isChecked();
    d.CheckBoxDOK = CheckBoxDOK->isChecked();
}

bool zeigeStationsDialog(TUhfTeilnehmerDaten& d)
{
    Tuhfteilnehmer f;
    f.DatenInForm(d);
    // The form is read back into d whether the dialog was confirmed or not; only the return value
    // tells the two cases apart.
    const bool ok = f.ShowTransparentModal() == vcl::mrOk;
    f.DatenAusForm(d);
    return ok;
}

// ---- writer -----------------------------------------------------------------------------------------------------

TEDISchreiber::Zaehlung TEDISchreiber::zaehle(TAlleRout& w, const TContestKopf& kopf, const TQsoFolge& qsos,
                                              QChar bandlogband)
{
    Zaehlung z;
    // Type '0' sums points into w.pktges here. Other types count either the whole log's QSOs up
    // front or, for a single-band file, start bandPunkte at 0. A value of 0 or more is what makes
    // kopf choose the per-band score.
    const bool typ0 = typ(kopf) == QLatin1Char('0');
    if (typ0)
        w.pktges = 0;
    else if (bandlogband.isNull())
        z.qsos = int(qsos.size());
    else
        z.bandPunkte = 0;
    std::set<QString> dxcc, loc, exch;
    long long best = 0;
    for (const TContLog& q : qsos) {
        // For a single-band file, QSOs on other bands add nothing to any count.
        if (!bandlogband.isNull() && q.Bandcode() != bandlogband.unicode()) continue;
        dxcc.insert(q.DXCC());
        // Only the first four characters of a non-blank locator are counted, so QSOs in the same
        // big square count once.
        if (!trim(q.LOC_()).isEmpty()) loc.insert(q.LOC_().left(4));
        if (!q.DOK1().isEmpty()) exch.insert(dokText(q));
        // The best QSO is judged by points for type '0' and by distance for the others.
        const long long wert = typ0 ? q.Pkt() : q.km();
        if (typ0) w.pktges += q.Pkt();
        if (z.bandPunkte >= 0) z.bandPunkte += q.Pkt();
        // The file of one band counts that band's QSOs alone.
        if (typ0 || !bandlogband.isNull()) ++z.qsos;
        // Strict comparison: with equal values the earliest QSO stays the ODX. If no value exceeds
        // 0, odx keeps its initial value.
        if (wert > best) {
            best = wert;
            // ODX text is "CALL;LOC;value", e.g. "CALL;LOC;523" for a best value of 523, with any
            // separator characters removed from call and locator.
            z.odx = ohneTrenner(trim(q.CALL()), &q) + QLatin1Char(';') + ohneTrenner(trim(q.LOC_()), &q) +
                    QLatin1Char(';') + QString::number(wert);
        }
    }
    z.loc = int(loc.size());
    z.exch = int(exch.size());
    z.dxcc = int(dxcc.size());
    return z;
}

void TEDISchreiber::fuelle(TUhfTeilnehmerDaten& d, const TContestRec& rec, const TContestKopf& kopf,
                           const TListenLauf& lauf, QChar bandlogband)
{
    const QChar t = typ(kopf);
    // Only type '8' offers section choices; for other types the list stays empty.
    if (t == QLatin1Char('8')) d.psectItems = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    baender().getListeFreqnamen(d.pbandItems);
    d.caption = rec.Progname;
    const ToSetupEigDaten e = eigeneDaten();
    d.pcall = trim(kopf.Call());
    // A blank locator in the log header falls back to the station's own locator.
    d.ploc = trim(kopf.MLOC()).isEmpty() ? e.EigLoc : kopf.MLOC();
    d.rname = e.Name_;
    // The place text is split at its first blank into postcode and city. "12345 Town" gives
    // "12345" and "Town"; with no blank, the postcode is empty and the city is the whole text.
    const int blank = int(e.VOrt.indexOf(QLatin1Char(' ')));
    d.rpoco = blank >= 0 ? e.VOrt.left(blank) : QString();
    d.padr2 = e.VOrt;
    d.rcity = blank >= 0 ? e.VOrt.mid(blank + 1) : e.VOrt;
    d.padr1 = e.VStrasse;
    d.radr1 = e.VStrasse;
    d.rcoun = e.VLand;
    d.pclub2 = e.VDOK;
    d.remail = e.VEMail;
    const int art = kopf.Teilnahmeart();
    // Teilnahmeart is a 1-based index into the categories; 0 or a value past the end leaves
    // section and band at their defaults.
    if (art >= 1 && art <= int(rec.Kategorien.size())) {
        const QString s = rec.Kategorien[art - 1].s;
        if (!s.isEmpty()) d.psect = s.left(1);
        // Takes the band-list entry whose band code matches; with several matches the last one
        // wins.
        const auto waehleBand = [&](QChar code) {
            for (const QString& f : d.pbandItems)
                if (baender().BandName2Code(baender().FreqName2BandName(f)) == code) d.pband = f;
        };
        if (s.contains(QLatin1String("2m"))) waehleBand(QLatin1Char('k'));
        // Checked after "2m", so a category naming both bands ends on the 70cm entry.
        if (s.contains(QLatin1String("70cm"))) waehleBand(QLatin1Char('l'));
    }
    QFile f(editempDatei());
    // Opening only tests that the file is there; a failed read is ignored.
    if (f.open(QIODevice::ReadOnly)) {
        QStringList l;
        try {
            l = leseAnsiZeilen(editempDatei());
        } catch (const std::exception&) {
        }
        // Only a file of exactly six lines is used, in the order kopf writes them; any other count
        // leaves the defaults above.
        if (l.size() == 6) {
            d.pclub1 = l[0];
            d.pclub2 = l[1];
            d.remail = l[2];
            d.rpower = l[3];
            d.rtrx = l[4];
            d.rant = l[5];
        }
    }
    if (t == QLatin1Char('e')) d.CheckBoxDOK = true;
    // For type '0' the run's stored values replace the defaults and the file's values. A
    // single-band file shows its own band instead of the stored one.
    if (t == QLatin1Char('0')) {
        d.pclub2 = lauf.edoktext;
        d.pband = bandlogband.isNull() ? lauf.ebandtext : baender().BandCode2Freqname(bandlogband);
        d.rpower = lauf.epwrtext;
        d.rtrx = lauf.etrxtext;
        d.rant = lauf.eanttext;
        // value() yields an empty section when the stored index is outside the list.
        d.psect = d.psectItems.value(lauf.eeinmannitemindex);
    }
}

QStringList TEDISchreiber::kopfZeilen(const TAlleRout& w, const TUhfTeilnehmerDaten& d, const TContestRec& rec,
                                      const TContestKopf& kopf, const Zaehlung& z, int anzahlRecords)
{
    const bool typ0 = typ(kopf) == QLatin1Char('0');
    QString call = trim(kopf.Call());
    const int schraeg = int(call.indexOf(QLatin1Char('/')));
    // A '/' at index 3 or later cuts the suffix, e.g. "AB1CD/P" becomes "AB1CD". A prefix form
    // such as "F/AB1CD" has its '/' at index 1 and is kept whole.
    if (schraeg >= 3) // at position 4 or later
        call = call.left(schraeg);
    // If either contest date is unset (below 1), both dates are written as 0.
    const QString tdate = kopf.DatumVon() < 1 || kopf.DatumBis() < 1
                              ? QStringLiteral("0;0")
                              : datum(kopf.DatumVon(), QStringLiteral("yyyymmdd")) + QLatin1Char(';') +
                                    datum(kopf.DatumBis(), QStringLiteral("yyyymmdd"));
    // With the locator multiplier, type '0' claims points times locators, e.g. 1200 points and 15
    // locators give 18000. A score worked out in kopf replaces this for other types.
    long long score = typ0 && kopf.stdBandauto_ukwlocmulti() ? (long long)w.pktges * z.loc : w.pktges;
    if (!typ0 && z.score >= 0) score = z.score;
    QStringList l{
        QStringLiteral("[REG1TEST;1]"),
        QStringLiteral("TName=") + (typ0 ? trim(kopf.Name()) : rec.Druckcaption),
        QStringLiteral("TDate=") + tdate,
        QStringLiteral("PCall=") + d.pcall,
        QStringLiteral("PWWLo=") + d.ploc,
        QStringLiteral("PExch="),
        QStringLiteral("PAdr1=") + d.padr1,
        QStringLiteral("PAdr2=") + d.padr2,
        QStringLiteral("PSect=") + d.psect,
        QStringLiteral("PBand=") + d.pband,
        QStringLiteral("PClub=") + (d.pclub2.isEmpty() ? d.pclub1 : d.pclub2),
        QStringLiteral("RName=") + d.rname,
        QStringLiteral("RCall=") + call,
        QStringLiteral("RAdr1=") + d.radr1,
        QStringLiteral("RAdr2=") + d.radr2,
        QStringLiteral("RPoCo=") + d.rpoco,
        QStringLiteral("RCity=") + d.rcity,
        QStringLiteral("RCoun=") + d.rcoun,
        QStringLiteral("RPhon="),
        QStringLiteral("RHBBS=") + d.remail,
        QStringLiteral("MOpe1=") + d.mope1,
        QStringLiteral("MOpe2=") + d.mope2,
        QStringLiteral("STXEq=") + trim(kopf.TRX()),
        QStringLiteral("SPowe=") + d.rpower,
        QStringLiteral("SRXEq=") + d.rtrx,
        QStringLiteral("SAnte=") + d.rant,
        QStringLiteral("SAntH=") +
            (typ0 ? QString::number(kopf.HoeheGrund()) + QLatin1Char(';') + QString::number(kopf.HoeheNN())
                  : QStringLiteral("0;0")),
        QStringLiteral("CQSOs=") + QString::number(z.qsos) + QStringLiteral(";1"),
        QStringLiteral("CQSOP=") + QString::number(w.pktges),
        QStringLiteral("CWWLs=") + QString::number(z.loc) + QStringLiteral(";0;1"),
        QStringLiteral("CWWLB=0"),
        QStringLiteral("CExcs=") + QString::number(z.exch) + QStringLiteral(";0;1"),
        QStringLiteral("CExcB="),
        QStringLiteral("CDXCs=") + QString::number(z.dxcc) + QStringLiteral(";0;1"),
        QStringLiteral("CDXCB=0"),
        QStringLiteral("CToSc=") + QString::number(score),
        QStringLiteral("CODXC=") + z.odx,
        QStringLiteral("[Remarks]"),
    };
    // The remarks as typed: each memo line its own file line.
    l << d.rremarks.split(QLatin1Char('\n'));
    // The count must match the records zeile writes afterwards, so kopf passes the band's QSO
    // count for a single-band file.
    l << QStringLiteral("[QSORecords;") + QString::number(anzahlRecords) + QLatin1Char(']');
    return l;
}

void TEDISchreiber::kopf(TAlleRout& w, TListenLauf& lauf, QChar band)
{
    const TContestKopf& kopf = *lauf.kopf;
    // Counting must come first: for type '0' it sets w.pktges, which kopfZeilen writes as the QSO
    // points.
    Zaehlung z = zaehle(w, kopf, *lauf.qsos, band);
    // The score the other outputs and the log window claim: with multipliers it is not the points alone. The file
    // of one band claims that band's points and score, not the log's.
    if (typ(kopf) != QLatin1Char('0') && lauf.rec && lauf.zus) {
        // bandScore also overwrites w.pktges and w.multges with the band's values, which then feed
        // the header.
        if (z.bandPunkte >= 0)
            z.score = bandScore(w, *lauf.rec, kopf, *lauf.zus, *lauf.qsos, band, z.bandPunkte);
        else
            z.score = w.Score(*lauf.rec, kopf, *lauf.zus, *lauf.qsos);
    }
    TUhfTeilnehmerDaten d;
    fuelle(d, *lauf.rec, kopf, lauf, band);
    // The header below is written with the dialog's values even when the dialog was not confirmed.
    // Only the DOK choice and the saved address depend on confirmation.
    const bool ok = ausgabeUI().stationsDialog(d);
    if (ok && typ(kopf) == QLatin1Char('0')) {
        // Stored in the run so that every later record call knows whether to write the DOK.
        lauf.mitdok = d.CheckBoxDOK;
        if (d.cspeichern && oSetups) {
            ToSetupEigDaten e = *oSetups->getEigDaten();
            // Each saved text is cut to 50 characters. The place text is rebuilt as "postcode
            // city", the same form fuelle splits again.
            e.VStrasse = d.radr1.left(50);
            e.Name_ = d.rname;
            e.VEMail = d.remail.left(50);
            e.VOrt = (d.rpoco + QLatin1Char(' ') + d.rcity).left(50);
            oSetups->setEigDaten(e);
        }
    }
    // The records that follow: every QSO, or those of the file's band.
    int anzahl = int(lauf.qsos->size());
    if (!band.isNull())
        anzahl = int(std::count_if(lauf.qsos->begin(), lauf.qsos->end(),
                                   [band](const TContLog& q) { return q.Bandcode() == band.unicode(); }));
    for (const QString& zeile : kopfZeilen(w, d, *lauf.rec, kopf, z, anzahl))
        w.StrOut(zeile);
    // Saves the six fields fuelle reads back next time, in the same order. A failure is reported,
    // but the header has already been written.
    if (!schreibeAnsiZeilen(editempDatei(), {d.pclub1, d.pclub2, d.remail, d.rpower, d.rtrx, d.rant}))
        ausgabeUI().fehler(QStringLiteral("Die Datei konnte nicht erstellt werden: ") + editempDatei());
}

long long TEDISchreiber::bandScore(TAlleRout& w, const TContestRec& rec, const TContestKopf& kopf,
                                   const TContestKopfZus& zus, const TQsoFolge& qsos, QChar band, long long bandPunkte)
{
    // The band's slot of the log's per-band rows (a band the contest does not list has none).
    int slot = 0;
    // Takes the first position of the band in the contest's band list as a 1-based slot; 0 means
    // the contest does not list the band.
    for (int i = 0; i < int(rec.BandArray.size()) && slot == 0; ++i)
        if (rec.BandArray[size_t(i)] == band) slot = i + 1;
    const std::vector<BandErgebnis> zeilen = bandErgebnisse(kopf, zus);
    // The band's multipliers come from the per-band result row of the same slot; without a
    // matching row they are 0.
    const long long multi = slot >= 1 && slot <= int(zeilen.size()) ? zeilen[size_t(slot - 1)].multis : 0;
    // The log as if it held this band alone: its one slot, its QSOs, its points and multipliers (weighted by slot
    // where the contest weights them), scored by the rule every output uses.
    TContestKopf k = kopf;
    // The copied header is switched to use the extra per-band data, so Score reads the one filled
    // slot below instead of the full log.
    k.setNutzeZus(true);
    TContestKopfZus z;
    std::vector<long long> multis(TContestKopfZus::Slots, 0);
    // A slot outside the extra data's capacity leaves every slot at zero.
    if (slot >= 1 && slot <= TContestKopfZus::Slots) {
        z.setdatzusPunkte(slot, int32_t(bandPunkte));
        z.setdatzusMulti(slot, int32_t(multi));
        multis[size_t(slot - 1)] = multi;
    }
    TQsoListe nurBand;
    for (const TContLog& q : qsos)
        if (q.Bandcode() == band.unicode()) nurBand.push_back(q);
    // Set before Score so that it, and the header written afterwards, see the band's points and
    // multipliers rather than the log's.
    w.pktges = int32_t(bandPunkte);
    w.multges = int32_t(multiplikatorenGesamt(kopf.typ(), multis));
    return w.Score(rec, k, z, TQsoFolge(std::move(nurBand)));
}

QString TEDISchreiber::record(const TContestKopf& kopf, const TContLog& q, bool mitDOK)
{
    // The record's fields are separated by ";": no value brings one of its own.
    const QString R = ohneTrenner(TContestFkt::GetRSTr(q), &q), S_ = ohneTrenner(TContestFkt::GetRSTs(q), &q);
    const QString call = ohneTrenner(trim(q.CALL()), &q), loc = ohneTrenner(trim(padCut(q.LOC_(), 6)), &q);
    const QString empf = rapportUndNummer(R), gesendet = rapportUndNummer(S_);
    const QChar t = typ(kopf);
    QString E;
    // The exchange is the part of the received report after its first '/'. With "RPT/EX1/EX2" it
    // is "EX1/EX2"; type '8' keeps only "EX1".
    const int p = int(R.indexOf(QLatin1Char('/')));
    if (p >= 0) E = R.mid(p + 1);
    if (t == QLatin1Char('8')) {
        const int p2 = int(E.indexOf(QLatin1Char('/')));
        if (p2 >= 0) E = E.left(p2);
    } else if (E.isEmpty()) {
        // Other types fall back to the QSO's DOK text when the report carries no exchange.
        E = ohneTrenner(dokText(q), &q);
    }
    // Record start: date, time, call, mode code, then sent and received reports, each written as
    // "report;number".
    const QString anfang = datum(q.Datum(), QStringLiteral("yymmdd")) + QLatin1Char(';') +
                           zeit(q.Zeit(), QStringLiteral("hhmm")) + QLatin1Char(';') + call + QLatin1Char(';') +
                           modusCode(q.Mode()) + QLatin1Char(';') + gesendet + QLatin1Char(';') + empf +
                           QLatin1Char(';');
    // The QSO points, then the marks of a new exchange, locator and DXCC (not written) and of a duplicate.
    const bool doppelt = q.istdoppelt();
    // A duplicate gets 0 points and a trailing "D".
    const QString ende = doppelt ? QStringLiteral(";;;D") : QStringLiteral(";;;");
    QString z;
    if (t == QLatin1Char('e')) {
        // Type 'e' always writes the DOK (first part padded or cut to 6, second to 2) and scores
        // by points.
        z = anfang + ohneTrenner(trim(padCut(q.DOK1(), 6) + padCut(q.DOK2(), 2)), &q) + QLatin1Char(';') + loc +
            QLatin1Char(';') + QString::number(doppelt ? 0 : q.Pkt()) + QLatin1Char(';') + ende;
    } else {
        // Other types drop the exchange unless the DOK option was chosen in kopf, except type '8',
        // which always keeps it. These types score by distance.
        if (!mitDOK && t != QLatin1Char('8')) E.clear();
        z = anfang + trim(E) + QLatin1Char(';') + loc + QLatin1Char(';') + QString::number(doppelt ? 0 : q.km()) +
            QLatin1Char(';') + ende;
    }
    return S().EntferneStrichNull(z);
}

QString TEDISchreiber::zeile(TAlleRout&, TListenLauf& lauf, const TContLog& qso)
{
    // Relies on kopf having set mitdok for this run; records written before kopf would use the
    // run's earlier value.
    return record(*lauf.kopf, qso, lauf.mitdok);
}

void installiereEDISchreiber()
{
    // A single static writer that lives for the whole program; the registration keeps only its
    // address.
    static TEDISchreiber edi;
    stdrout::setListenSchreiber(enumPrinterContest::ePrinterContest_EDI, &edi);
    // Points the UI's station-dialog hook at the modal dialog above, so kopf's stationsDialog call
    // can show the dialog.
    TAusgabeUI::stationsDialogHook = [](TUhfTeilnehmerDaten& d) { return zeigeStationsDialog(d); };
}
