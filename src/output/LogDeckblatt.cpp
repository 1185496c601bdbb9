// The cover sheet's own sections: address, title, numbers line, category, further header data (the station block
// of the VHF contest), the band table, the extras by contest type and the German or English declaration with its
// line breaks. The totals, scoring windows and final score come from the writer itself.
#include "output/LogDeckblatt.h"

#include "core/Cp1252.h"
#include "core/ProgrammFkt.h"
#include "core/ToDates.h"
#include "logdb/dbContest.h"
#include "output/AusgabeHilfen.h"
#include "output/ToolsMemo.h"

#include <QFile>

using namespace ausgabe;
using P = enumPrinterContest;

namespace {

QString pad(const QString& s, int n)
{
    return padCut(s, n);
}
// This is the ten-blank indent of the band table's lines and of the type '8' extras.
QString zehn()
{
    return QString(10, QLatin1Char(' '));
}
// Only the paper printer gets the signature lines of the declaration; other targets get the
// declaration without them.
bool papier(const TAlleRout& w)
{
    return w.Drucker == P::ePrinterContest_Papier;
}
// Both texts are UTF-8 literals, since the German labels hold umlauts.
QString de_en(const char* de, const char* en)
{
    return hpbrow::TextDE_EN(QString::fromUtf8(de), QString::fromUtf8(en));
}

// One little-endian number of `breite` bytes, the n-th (1-based) of a stored block.
int32_t blockWert(const QByteArray& b, int n, int breite)
{
    // Out-of-range or negative positions give 0. Bytes are read from last to first, so with width
    // 2 and n = 3 the value is b[5]*256 + b[4]. Width 2 is sign-extended through int16_t, so the
    // bytes FF FF give -1.
    const int off = (n - 1) * breite;
    if (off < 0 || off + breite > b.size()) return 0;
    uint32_t v = 0;
    for (int i = breite - 1; i >= 0; --i)
        v = (v << 8) | uint8_t(b[off + i]);
    return breite == 2 ? int32_t(int16_t(v)) : int32_t(v);
}

// The widest lines of the sheet (the lines of the station block): what fits on the printed page.
constexpr int kZeilenbreite = 75;

QString heute()
{
    return ToDates::current().DateToDateString(ToDates::current().Today(), QStringLiteral("dd.mm.yyyy"));
}

} // namespace

// kopfZeilen returns plain strings in which "\x01" and "\x02" stand for bold on and bold off. Only
// here do they become writer calls; every other line goes out through StrOut.
void TDeckblattLayout::kopfteil(TAlleRout& w, Lauf& l)
{
    for (const QString& z : kopfZeilen(w, *l.rec, *l.kopf)) {
        if (z == QLatin1String("\x01"))
            w.setBold();
        else if (z == QLatin1String("\x02"))
            w.setNormal();
        else
            w.StrOut(z);
    }
}

// Builds the header as data: three blank lines, the bold address block, the centred title, the
// numbers line, the category and the further data, ending in normal weight. The English layout
// drops the "Ort:" label but still indents the town by 12 columns. It also adds a country line
// where the German layout leaves a blank line.
QStringList TDeckblattLayout::kopfZeilen(const TAlleRout& w, const TContestRec& r, const TContestKopf& kopf)
{
    const QString FETT = QStringLiteral("\x01"), NORMAL = QStringLiteral("\x02"), B = QStringLiteral(" ");
    const ToSetupEigDaten e = eigeneDaten();
    const bool en = w.englisch;
    const QChar t = typ(kopf);
    QStringList l{B, B, B, FETT};
    // 1. Address.
    l << pad(QStringLiteral("Name:"), 12) + e.Name_;
    l << (en ? pad(QStringLiteral("Address:"), 12) : pad(QStringLiteral("Anschrift:"), 12)) + trim(e.VStrasse);
    l << (en ? QString(12, QLatin1Char(' ')) : pad(QStringLiteral("Ort:"), 12)) + trim(e.VOrt);
    l << B << NORMAL;
    l << (en ? pad(QStringLiteral("Country:"), 12) + trim(e.VLand) : B);
    l << B;
    // 2. Title.
    l << FETT << S().Center(r.Druckcaption, 60) << B;
    // 3. Numbers (bold stays on until the further header data).
    QString n;
    // English shows the call in 20 columns and no DOK. German uses 13 columns for the call and
    // adds the DOK, or the LDK for type 'A'. In SWL mode both languages show the SWL number in 20
    // columns instead of the call.
    if (en)
        n = r.SWLMode ? pad(QStringLiteral("SWL:"), 10) + pad(e.SWLNr, 20)
                      : pad(QStringLiteral("Callsign:"), 10) + pad(kopf.Call(), 20);
    else {
        n = r.SWLMode ? pad(QStringLiteral("SWL:"), 6) + pad(e.SWLNr, 20)
                      : pad(QStringLiteral("Call:"), 6) + pad(kopf.Call(), 13);
        n += t == QLatin1Char('A') ? pad(QStringLiteral("LDK:"), 5) + pad(kopf.LDK(), 13)
                                   : pad(QStringLiteral("DOK:"), 5) + pad(kopf.DOK(), 13);
    }
    if (!e.EigLoc.isEmpty()) n += pad(QStringLiteral("Loc:"), 5) + pad(e.EigLoc, 9);
    // The label is always added, but the number only when ODX is positive, zero-filled to four
    // digits, so ODX 42 prints "0042".
    const auto nummer = [&](const QString& label) {
        n += label;
        if (kopf.ODX() > 0) n += QString::number(kopf.ODX()).rightJustified(4, QLatin1Char('0'));
    };
    if (t == QLatin1Char('7'))
        nummer(QStringLiteral("DIG: "));
    else if (t == QLatin1Char('m'))
        nummer(QStringLiteral("Teiln.-Nr: "));
    else if (t == QLatin1Char('4'))
        nummer(QStringLiteral("RTC: "));
    if (t == QLatin1Char('0')) n += QStringLiteral("Band: ") + TdbContest::GetKopfBand(kopf, true);
    l << n << QString();
    // 4. Category.
    const int art = kopf.Teilnahmeart();
    // Teilnahmeart 1 to 20 picks Kategorien[0] to [19]; any other value, or an empty entry, leaves
    // an empty line.
    const QString kat = art >= 1 && art <= 20 ? r.Kategorien[art - 1].s : QString();
    l << (kat.isEmpty() ? QString()
                        : (en ? pad(QStringLiteral("Category:"), 10) : pad(QStringLiteral("Teilnahmeart:"), 14)) + kat);
    l << QString();
    // 5. Further header data.
    if (t == QLatin1Char('P'))
        l << QStringLiteral("Lebensalter: ") + (kopf.ODX() == -1 ? QStringLiteral("XX") : QString::number(kopf.ODX()));
    // Bold, switched on before the title, ends here, so the membership, group and station lines
    // below are printed in normal weight.
    l << NORMAL << B;
    if (t == QLatin1Char('Z'))
        l << QStringLiteral("IPARC-Mitglied: ") +
                 (kopf.stdeigenbau_ukwrstsnichtsperren() ? QStringLiteral("Ja") : QStringLiteral("Nein"))
          << B;
    if (t == QLatin1Char('Y')) {
        const int g = kopf.ODX();
        // ODX 0, 1 and 2 pick the group text; any other value leaves the label without one.
        l << QStringLiteral("Wertungsgruppe: ") + (g == 0   ? QStringLiteral("Marevo")
                                                   : g == 1 ? QStringLiteral("Gäste")
                                                   : g == 2 ? QStringLiteral("SWL")
                                                            : QString())
          << B;
    }
    // Type '0' gets this station block in place of the band table, with its TRX, ANT and PWR lines
    // cut to 51, 51 and 31 characters. The total multiplies points per km by total km in 64 bits.
    if (t == QLatin1Char('0')) {
        const QString strich(75, QLatin1Char('-'));
        l << de_en("Einmann/Mehrmann   : ", "one/several op.s   : ") +
                 (kopf.EinMann() ? QStringLiteral("E") : QStringLiteral("M"));
        l << de_en("Punkte pro km      : ", "points per km      : ") + QString::number(kopf.PunktepKm());
        l << strich << de_en("Angaben zur Station:", "station : ") << strich;
        l << (QStringLiteral("TRX                : ") + kopf.TRX()).left(51);
        l << (QStringLiteral("PWR                : ") + kopf.PWR()).left(31);
        l << (QStringLiteral("ANT                : ") + kopf.ANT()).left(51);
        l << de_en("Höhe über Grund    : ", "Height             : ") + QString::number(kopf.HoeheGrund()) +
                 QStringLiteral(" mtr");
        l << de_en("Höhe über NN       : ", "NN                 : ") + QString::number(kopf.HoeheNN()) +
                 QStringLiteral(" mtr");
        l << strich;
        l << de_en("Gearb.Größtfelder  : ", "worked squares     : ") + QString::number(kopf.GrossF());
        l << de_en("Gearb.Länder       : ", "worked countries   : ") + QString::number(kopf.Laender());
        l << de_en("Punkte pro QSO     : ", "points per QSO     : ") + QString::number(kopf.PunktepQSO());
        l << de_en("Gültige Verbind.   : ", "valid QSO          : ") + QString::number(kopf.Verbindg());
        l << QStringLiteral("ODX                : ") + QString::number(kopf.ODX());
        l << de_en("Gesamtpunktzahl    : ", "points             : ") +
                 QString::number(qint64(kopf.PunktepKm()) * kopf.GesKm());
    }
    return l;
}

// This is the rule under the table: the ten-blank indent and 47 underscores, or 55 when
// MultiMalPunkteProBand adds the Gesamt column.
QString TDeckblattLayout::unterstrich(const TContestRec& r)
{
    return zehn() + QString(47 + (r.MultiMalPunkteProBand ? 8 : 0), QLatin1Char('_'));
}

// Band rows come from one of three sources: the per-band totals of zus when the header uses them,
// the run's per-band arrays for type 'i', or the packed header blocks for the first seven bands.
// Type '0' gets only the rule lines.
QStringList TDeckblattLayout::tabellenZeilen(const TAlleRout& w, const Lauf& l)
{
    const TContestRec& r = *l.rec;
    const TContestKopf& kopf = *l.kopf;
    const TContestKopfZus& zus = *l.zus;
    const bool typ0 = typ(kopf) == QLatin1Char('0');
    const QString multi[3] = {r.cMultiName, r.cmulti2name, r.cmulti3name};
    QStringList z;
    if (!typ0) {
        QString t = zehn() + pad(QStringLiteral("Band"), 8) + QStringLiteral("    QSO  ") +
                    (w.englisch ? QStringLiteral(" Points  ") : QStringLiteral(" Punkte  "));
        for (int k = 0; k < 3; ++k)
            if (!multi[k].isEmpty()) t += S().LeftPad(multi[k], k == 0 ? 8 : 10);
        if (r.MultiMalPunkteProBand) t += QStringLiteral("    Gesamt");
        z << t;
        // At most 100 band entries are read, and a null code marks an unused slot that produces no
        // line.
        for (int i = 1; i <= int(r.BandArray.size()) && i <= 100; ++i) {
            const QChar code = r.BandArray[i - 1];
            if (code.isNull()) continue;
            QString b = zehn();
            if (kopf.NutzeZus()) {
                b += pad(baender().Code2BandName(code, false), 8);
                if (typ(kopf) == QLatin1Char('i')) {
                    // The run's arrays are indexed by the low byte of the band code.
                    const int c = code.unicode() & 0xFF;
                    b += rechts(l.arrqsoanz[c], 7) + QStringLiteral("  ") + rechts(l.arrpts[c], 7) +
                         QStringLiteral("  ") + rechts(l.arrmulti[c], 7) + QStringLiteral("   ");
                } else {
                    b += rechts(zus.datzusQSO(i), 7) + QStringLiteral("  ") + rechts(zus.datzusPunkte(i), 7) +
                         QStringLiteral("  ");
                    const int32_t zc[3] = {zus.datzuscmulti1(i), zus.datzuscmulti2(i), zus.datzuscmulti3(i)};
                    for (int k = 0; k < 3; ++k)
                        if (!multi[k].isEmpty()) b += rechts(zc[k], 7) + QStringLiteral("   ");
                    if (r.MultiMalPunkteProBand)
                        b += QStringLiteral("  ") + rechts(qint64(zus.datzusMulti(i)) * zus.datzusPunkte(i), 6);
                }
            } else if (i <= 7) {
                b += pad(baender().Code2BandName(code, false), 8);
                int32_t q, p, m1, m2;
                // Bands 1 to 5 read the packed blocks, with 2-byte QSO counts and multipliers and
                // 4-byte points. Bands 6 and 7 have fields of their own. Only the first two
                // multipliers exist in this form.
                if (i <= 5) {
                    q = blockWert(kopf.wagKopf1(), i, 2);
                    p = blockWert(kopf.wagKopf2(), i, 4);
                    m1 = blockWert(kopf.zcmultiKopf1(), i, 2);
                    m2 = blockWert(kopf.zcmultiKopf2(), i, 2);
                } else if (i == 6) {
                    q = kopf.wagKopf1_6_1();
                    p = kopf.wagKopf2_6();
                    m1 = kopf.zcmultiKopf1_6();
                    m2 = kopf.zcmultiKopf2_6();
                } else {
                    q = kopf.wagKopf1_7_1();
                    p = kopf.wagKopf2_7();
                    m1 = kopf.zcmultiKopf1_7();
                    m2 = kopf.zcmultiKopf2_7();
                }
                b += rechts(q, 7) + QStringLiteral("  ") + rechts(p, 7) + QStringLiteral("  ");
                if (!multi[0].isEmpty()) b += rechts(m1, 7) + QStringLiteral("   ");
                if (!multi[1].isEmpty()) b += rechts(m2, 7) + QStringLiteral("   ");
            }
            z << b;
        }
    }
    z << unterstrich(r);
    // The Summe row and the second rule appear only without per-band multiplication, and the Summe
    // row is also left out for type '0'. Its figures are the writer's own totals.
    if (!r.MultiMalPunkteProBand) {
        if (!typ0) {
            QString s = zehn() + pad(QStringLiteral("Summe"), 8) + rechts(w.qsoges, 7) + QStringLiteral("  ") +
                        rechts(w.pktges, 7) + QStringLiteral("  ");
            const int32_t ges[3] = {w.zcmultiges, w.zcmulti2ges, w.zcmulti3ges};
            for (int k = 0; k < 3; ++k)
                if (!multi[k].isEmpty()) s += rechts(ges[k], 7) + QStringLiteral("   ");
            z << s;
        }
        z << unterstrich(r);
    }
    return z;
}

void TDeckblattLayout::tabelle(TAlleRout& w, Lauf& l)
{
    for (const QString& z : tabellenZeilen(w, l))
        w.StrOut(z);
}

void TDeckblattLayout::linie(TAlleRout& w, Lauf& l)
{
    w.StrOut(unterstrich(*l.rec));
}

// Adds the extra lines for each contest type, and each block ends with a blank line.
QStringList TDeckblattLayout::zusatzZeilen(const Lauf& l)
{
    const TContestKopf& kopf = *l.kopf;
    const QChar t = typ(kopf);
    QStringList z;
    if (t == QLatin1Char('8')) {
        z << zehn() + QStringLiteral("Anzahl gearbeiteter DXCC: ") + QString::number(l.gesdxcc)
          << zehn() + QStringLiteral("Anzahl gearbeiteter Loc : ") + QString::number(l.gesloc)
          << zehn() + QStringLiteral("ODX                     : ") + l.gesodxs << QStringLiteral(" ");
    }
    if (t == QLatin1Char('b') && (kopf.ODX() == 2 || kopf.ODX() == 3)) {
        z << QStringLiteral("Im OQRPC habe ich auf dem 80/40/20m-Band")
          << (kopf.ODX() == 2 ? QStringLiteral("mit einem von mir selbstgebauten Bausatz teilgenommen.")
                              : QStringLiteral("mit einem individuellen Unikat teilgenommen."))
          << QStringLiteral(" ");
    }
    if (t == QLatin1Char('b') || t == QLatin1Char('j')) {
        // The station file sits in the program folder. Its name is the prefix, then the header
        // number left-padded to six characters, then ".STN".
        const QString name = (t == QLatin1Char('b') ? QStringLiteral("OQRP") : QStringLiteral("mssprint")) +
                             S().LeftPad(QString::number(kopf.Nummer()), 6) + QStringLiteral(".STN");
        QStringList datei;
        // A file that can't be read counts like an empty one: the station heading is skipped and
        // only the blank line follows.
        try {
            datei = leseAnsiZeilen(TAlleRout::programmOrdner() + name);
        } catch (const std::exception&) {
        }
        if (!datei.isEmpty()) z << QStringLiteral(" ") << QStringLiteral("Angaben zur Station:") << datei;
        z << QStringLiteral(" ");
    }
    if (t == QLatin1Char('o')) {
        // The worked multipliers of the contest's multiplier column, under the sheet's label for them. Every one the
        // score counts is listed: the values run on over as many lines as they need, no line wider than the sheet's
        // widest (a longer line would run off the printed page), the lines after the first set under the first value.
        const QString anfang = QStringLiteral("Z-DOK: ");
        QString zeile = anfang;
        for (const QString& wert : l.sdokk.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A new line starts only when the current one already holds a value, so a value wider
            // than the limit still goes out. With kZeilenbreite 75, a 70-character line and a
            // 5-character value give 70 + 5 + 1 = 76 > 75. The value therefore opens the next
            // line, indented by seven blanks.
            if (zeile.size() > anfang.size() && zeile.size() + wert.size() + 1 > kZeilenbreite) {
                z << zeile;
                zeile = QString(anfang.size(), QLatin1Char(' '));
            }
            zeile += wert + QLatin1Char(' ');
        }
        z << zeile << QStringLiteral(" ");
    }
    return z;
}

// Builds the closing declaration in German or English. umbruch pushes the line built so far and a
// blank line, so any part that would make the line too long starts a new one.
QStringList TDeckblattLayout::erklaerungZeilen(const TAlleRout& w, const TContestRec& r, const TContestKopf& kopf)
{
    const QString FETT = QStringLiteral("\x01"), NORMAL = QStringLiteral("\x02"), B = QStringLiteral(" ");
    const ToSetupEigDaten e = eigeneDaten();
    const bool aufPapier = papier(w);
    QStringList z;
    QString zeile;
    const auto umbruch = [&] { z << zeile << B; };
    if (w.englisch) {
        z << QStringLiteral("I affirm that I have observed all rules of ") + r.Druckcaption + QLatin1Char('.') << B;
        zeile = QStringLiteral(" City:") + trim(e.VOrt);
        // For example, " City:" plus a 10-letter town is 16 characters, and 16 + 16 < 80, so the
        // date joins that line.
        if (zeile.size() + 16 < 80)
            zeile += QStringLiteral(" Date ") + heute();
        else {
            umbruch();
            zeile = QStringLiteral("Date ") + heute();
        }
        const QString label = r.SWLMode ? QStringLiteral(" SWL  ") : QStringLiteral(" Call ");
        const QString wert = r.SWLMode ? trim(e.SWLNr) : trim(kopf.Call());
        if (zeile.size() + 6 + wert.size() < 80)
            zeile += label + wert;
        else {
            umbruch();
            zeile = label + wert;
        }
        // The signature goes at column 50 only when the line is under 50 characters; otherwise it
        // gets a line of its own after two blank lines.
        if (zeile.size() + 20 < 70)
            zeile = pad(zeile, 50) + (aufPapier ? QStringLiteral("Sign _______________") : QString());
        else {
            z << zeile << B << B;
            zeile = aufPapier ? QStringLiteral("Sign _______________") : QString();
        }
        // The last line is printed bold: either the city, date and call line with the signature
        // beside it, or the signature line alone.
        z << FETT << zeile << NORMAL << B << B;
        z << QStringLiteral("Printed with Polvane ") + TAlleRout::webAdresse();
        return z;
    }
    z << QStringLiteral("Ich erkläre, dass ich die Regeln für \"") + r.Druckcaption + QLatin1Char('"')
      << QStringLiteral("beachtet und die Lizenzbestimmungen meines Landes eingehalten habe.")
      << QStringLiteral("Die Angaben des Logs entsprechen der Wahrheit.") << B;
    zeile = QStringLiteral("Ort: ") + trim(e.VOrt);
    if (zeile.size() + 18 < 80)
        zeile += QStringLiteral("     Datum: ") + heute();
    else {
        umbruch();
        zeile = QStringLiteral("Datum: ") + heute();
    }
    // For Teilnahmeart 4 the SWL number takes the place of the call.
    if (kopf.Teilnahmeart() == 4) {
        const QString swl = trim(e.SWLNr);
        if (zeile.size() + 6 + swl.size() < 80)
            zeile += QStringLiteral("     SWL :") + swl;
        else {
            umbruch();
            zeile = QStringLiteral("SWL :") + swl;
        }
    } else {
        const QString call = trim(kopf.Call());
        if (zeile.size() + 9 + call.size() < 80)
            zeile += QStringLiteral("   Call: ") + call;
        else {
            umbruch();
            zeile = QStringLiteral(" Call: ") + call;
        }
    }
    // German places the signature at column 43 when the line is under 43 characters. Otherwise the
    // signature moves to its own line, which holds a single blank when not printing on paper.
    if (zeile.size() + 27 < 70)
        zeile = pad(zeile, 43) + (aufPapier ? QStringLiteral("Unterschrift _______________") : QString());
    else {
        umbruch();
        zeile = aufPapier ? QStringLiteral("Unterschrift _______________") : B;
    }
    z << zeile;
    if (aufPapier) z << B;
    z << QStringLiteral("Dieses ContestLog wurde mit ") + r.Progname + QStringLiteral(" erstellt. (") +
             TAlleRout::webAdresse() + QLatin1Char(')')
      << B << B << B;
    return z;
}

// The extras come before the declaration, and both go through the same bold and normal markers as
// the header.
void TDeckblattLayout::schluss(TAlleRout& w, Lauf& l)
{
    QStringList z = zusatzZeilen(l);
    z << erklaerungZeilen(w, *l.rec, *l.kopf);
    for (const QString& s : z) {
        if (s == QLatin1String("\x01"))
            w.setBold();
        else if (s == QLatin1String("\x02"))
            w.setNormal();
        else
            w.StrOut(s);
    }
}

void installiereDeckblattLayout()
{
    // A static instance lives for the whole program, so the pointer handed to stdrout stays valid,
    // and repeated calls register the same object.
    static TDeckblattLayout layout;
    stdrout::setDeckblattLayout(&layout);
}
