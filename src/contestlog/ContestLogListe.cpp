/*
 * Turns the QSO records of a contest log into the texts the log list shows, and loads those
 * records from the log's table. logAnzeigeWert formats each named field, and the row text, the
 * column values of the newer list and the call cell all build on it, so a format changed there
 * shows in every view. The shared context decides the layout: the rules record's multiplier names
 * add or drop multiplier cells, and SWL mode swaps the report columns and leaves out name, QTH and
 * frequency. Column widths are sized from the exchange kinds of the rules record and stored as
 * 16-bit values, either in the contest header or in one of three areas of the layout settings.
 */
#include "contestlog/ContestLogListe.h"

#include "contest/ContestFkt.h"
#include "core/ProgrammFkt.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "logdb/ContestQSOTabelle.h"
#include "refdata/ToBaender.h"

#include <algorithm>
#include <cmath>

namespace {

QString teileNachDrei(const QString& s)
{
    // Puts a blank after the third character, e.g. "59912" gives "599 12"; a text of three
    // characters or fewer just gets a trailing blank ("59" gives "59 ").
    return s.left(3) + QLatin1Char(' ') + s.mid(3);
}

QString markeOderBlank(uint8_t c)
{
    // A zero byte means no mark and shows as one blank, so the cell keeps its width.
    return c == 0 ? QStringLiteral(" ") : QString(QChar(c));
}

bool swl(const LogListeKontext& k)
{
    // SWL mode needs a rules record; without one the list is laid out as a normal log.
    return k.rec && k.rec->SWLMode;
}

// The rules record of the list, or an empty one. The empty record is made once: a rules record is large, and
// every cell of the list asks for it.
const TContestRec& regelnVon(const LogListeKontext& k)
{
    static const TContestRec leer;
    return k.rec ? *k.rec : leer;
}

} // namespace

QString logZeitZelle(int32_t zeit)
{
    // An invalid time gives 5 blanks, the width of "hh:mm", so the columns of the row text stay
    // aligned.
    if (!qsoZeitGueltig(zeit)) return QString(5, QLatin1Char(' '));
    return ToDates().TimeToTimeString(zeit, QStringLiteral("hh:mm"));
}

QString logDatumZelle(int32_t datum)
{
    if (datum < 1) return QString(8, QLatin1Char(' '));
    return ToDates().DateToDateString(datum, QStringLiteral("dd.mm.yy"));
}

QString logAnzeigeWert(const QString& name, const TContLog& q, const LogListeKontext& k)
{
    const TContestRec& r = regelnVon(k);
    if (name == QLatin1String("RSTs")) {
        const QString s = TContestFkt::GetRSTs(q);
        // In SWL mode the sent report is shown whole; otherwise it is split after the report part.
        return swl(k) ? s : teileNachDrei(s);
    }
    if (name == QLatin1String("RSTr")) {
        QString s = TContestFkt::GetRSTr(q);
        if (!swl(k)) s = teileNachDrei(s);
        // For type 'z' the slashes are dropped after the split.
        if (k.typ == u'z') s.remove(QLatin1Char('/'));
        return s;
    }
    if (name == QLatin1String("Band")) {
        const QChar c(q.Bandcode());
        // The context's band function takes precedence; without it the global band table is used,
        // and without that the cell is empty.
        if (k.bandName) return k.bandName(c);
        return oBaender ? oBaender->Code2BandName(c, false) : QString();
    }
    if (name == QLatin1String("Pkt")) return QString::number(q.Pkt());
    if (name == QLatin1String("Call2")) return q.Call2();
    if (name == QLatin1String("Nr")) return QString::number(q.Nummer()).rightJustified(6, QLatin1Char(' '));
    // Both names give the same cell: the sent mark, then a blank and the received mark, or two
    // blanks; e.g. sent 'Y' and nothing received gives "Y  ".
    if (name == QLatin1String("sQr") || name == QLatin1String("QSLs"))
        return markeOderBlank(q.qsls()) +
               (q.QSLr() == 0 ? QStringLiteral("  ") : QLatin1Char(' ') + QString(QChar(q.QSLr())));
    if (name == QLatin1String("QSLr")) return markeOderBlank(q.QSLr());
    // Name and QTH share one text, split at the first ';': "Hans;Berlin" gives the name "Hans" and
    // the QTH "Berlin". Without a ';' the name is empty and the whole text is the QTH.
    const QString nq = q.NameQTH();
    const int semi = nq.indexOf(QLatin1Char(';'));
    if (name == QLatin1String("Name")) return semi < 0 ? QString() : nq.left(semi);
    if (name == QLatin1String("QTH")) return semi < 0 ? nq : nq.mid(semi + 1);
    if (name == QLatin1String("Datum"))
        return q.Datum() < 1 ? QString() : ToDates().DateToDateString(q.Datum(), QStringLiteral("dd.mm.yyyy"));
    // Three decimals with a comma as the decimal sign, padded on the left to at least 5
    // characters, e.g. 14.025 gives "14,025".
    if (name == QLatin1String("Freq"))
        return QString::number(double(q.freq()), 'f', 3)
            .replace(QLatin1Char('.'), QLatin1Char(','))
            .rightJustified(5, QLatin1Char(' '));
    if (name == QLatin1String("Multi1")) {
        // An empty value here makes logZeilenText skip the cell. A named multiplier with no value
        // gives one blank, so its cell is kept.
        if (r.cMultiName.isEmpty()) return {};
        return q.CMulti().isEmpty() ? QStringLiteral(" ") : q.CMulti();
    }
    if (name == QLatin1String("Multi2")) {
        if (r.cmulti2name.isEmpty()) return {};
        return q.cmulti2().isEmpty() ? QStringLiteral(" ") : q.cmulti2();
    }
    if (name == QLatin1String("Multi3")) {
        if (r.cmulti3name.isEmpty()) return {};
        // For type 'k' multiplier 3 is the call itself, shown only when callMulti says that call
        // counts.
        if (k.typ == u'k') return k.callMulti && k.callMulti(q.CALL()) ? q.CALL() : QStringLiteral(" ");
        return q.Call2().isEmpty() ? QStringLiteral(" ") : q.Call2();
    }
    return {};
}

QString logZeilenText(const TContLog& q, const LogListeKontext& k)
{
    auto w = [&](const char* n) { return logAnzeigeWert(QLatin1String(n), q, k); };
    QString sent, recv;
    if (!swl(k)) {
        sent = teileNachDrei(w("RSTs"));
        recv = teileNachDrei(w("RSTr"));
    } else {
        sent = w("RSTr");
        recv = q.Call2() + kLogZellenTrenner + w("RSTs");
    }
    QString z;
    for (const QString& c :
         {w("Nr"), logDatumZelle(q.Datum()), logZeitZelle(q.Zeit()), q.CALL(), w("Band"), q.Mode(), sent, recv})
        z += c + kLogZellenTrenner;
    for (const char* m : {"Multi1", "Multi2", "Multi3"}) {
        const QString v = w(m);
        if (!v.isEmpty()) z += v + kLogZellenTrenner;
    }
    z += w("Pkt") + kLogZellenTrenner + w("sQr");
    if (!swl(k)) {
        z += kLogZellenTrenner + w("Name") + kLogZellenTrenner + w("QTH") + kLogZellenTrenner + w("Freq");
        // Only the normal log is upper-cased; SWL rows keep their case.
        z = ToStrings().AnsiUpperCase(z);
    }
    // Character 1 in front marks a selected row.
    if (q.selektiert() == 1) z.prepend(QChar(1));
    return z;
}

QList<LogListenFeld> logListenFelder(const LogListeKontext& k)
{
    const TContestRec& r = regelnVon(k);
    // The numbers are column numbers; logListenBreite and logListenWert key on the same values, so
    // all three must change together.
    QList<LogListenFeld> f{{QStringLiteral("Nr"), 21},   {QStringLiteral("Datum"), 22}, {QStringLiteral("UTC"), 23},
                           {QStringLiteral("Call"), 24}, {QStringLiteral("Band"), 25},  {QStringLiteral("Mode"), 26}};
    // In SWL mode the columns 27, 28 and 29 take the place of the sent and received exchange
    // columns 40 and 30.
    if (swl(k))
        f << LogListenFeld{QStringLiteral("RSTsent"), 27} << LogListenFeld{QStringLiteral("Call2"), 28}
          << LogListenFeld{QStringLiteral("RSTsent2"), 29};
    else
        f << LogListenFeld{QStringLiteral("RSTsent"), 40} << LogListenFeld{QStringLiteral("RSTrcvd"), 30};
    if (!r.cMultiName.isEmpty()) f << LogListenFeld{QStringLiteral("Multi 1"), 31};
    if (!r.cmulti2name.isEmpty()) f << LogListenFeld{QStringLiteral("Multi 2"), 32};
    if (!r.cmulti3name.isEmpty()) f << LogListenFeld{QStringLiteral("Multi 3"), 33};
    f << LogListenFeld{QStringLiteral("Punkte"), 39};
    if (!swl(k)) f << LogListenFeld{QStringLiteral("Name"), 36} << LogListenFeld{QStringLiteral("QTH"), 37};
    return f;
}

namespace {

// What one part of the received exchange adds to the exchange column (minimum, optimum).
std::pair<int, int> austauschZuschlag(int art)
{
    // Exchange kinds not listed add nothing to the width.
    switch (art) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 9:
    case 14:
    case 16:
        return {3, 5};
    case 5:
        return {4, 5};
    case 6:
        return {5, 7};
    case 7:
    case 8:
        return {3, 7};
    case 10:
        return {6, 14};
    case 11:
    case 13:
    case 17:
        return {2, 4};
    case 12:
    case 15:
        return {2, 3};
    case 18:
        return {1, 2};
    case 19:
    case 99:
        return {4, 7};
    case 20:
        return {6, 15};
    case 21:
    case 22:
        return {3, 3};
    default:
        return {0, 0};
    }
}

} // namespace

// Example: received column 30 with ZweitRSTr 10, DrittRSTr 5 and ViertRSTr 0 gives
// (5,6)+(6,14)+(4,5)+(0,0), a minimum of 15 and an optimum of 25.
LogListenBreite logListenBreite(int nummer, const TContestRec* rec)
{
    LogListenBreite b;
    const auto setze = [&b](int mi, int op) {
        b.minimum = mi;
        b.optimal = op;
    };
    switch (nummer) {
    case 21:
        setze(3, 4);
        b.rechts = true;
        break;
    case 22:
        setze(6, 10);
        break;
    case 23:
        setze(5, 5);
        break;
    case 24:
    case 28:
        setze(8, 14);
        break;
    case 25:
        setze(5, 6);
        break;
    case 26:
        setze(5, 8);
        break;
    case 27:
    case 29:
        setze(7, 14);
        break;
    case 31:
        setze(4, 8);
        b.kurz = QStringLiteral("Multi");
        break;
    case 32:
        setze(5, 8);
        b.kurz = QStringLiteral("Multi2");
        break;
    case 33:
        setze(5, 8);
        b.kurz = QStringLiteral("Multi3");
        break;
    case 39:
        setze(3, 6);
        b.kurz = QStringLiteral("Pkt");
        b.mitte = true;
        break;
    case 36:
    case 37:
        setze(9, 20);
        break;
    case 30:
    case 40:
        setze(5, 6);
        if (rec)
            for (int art : {rec->ZweitRSTr, rec->DrittRSTr, rec->ViertRSTr}) {
                const auto [mi, op] = austauschZuschlag(art);
                b.minimum += mi;
                b.optimal += op;
            }
        break;
    default:
        break;
    }
    // Unknown column numbers stay at (0,0); this keeps the optimum from falling below 1 while the
    // minimum is higher.
    if (b.optimal < 1) b.optimal = b.minimum;
    return b;
}

QString logListenWert(int nummer, const TContLog& q, const LogListeKontext& k)
{
    const auto w = [&](const char* n) { return logAnzeigeWert(QLatin1String(n), q, k); };
    switch (nummer) {
    case 21:
        return w("Nr");
    case 22:
        return w("Datum");
    case 23:
        return logZeitZelle(q.Zeit());
    case 24:
        return q.CALL();
    case 25:
        return w("Band");
    case 26:
        return q.Mode();
    case 27:
        return w("RSTs");
    case 28:
        return q.Call2();
    case 29:
        return w("RSTr");
    case 30:
        return teileNachDrei(w("RSTr"));
    case 40:
        return teileNachDrei(w("RSTs"));
    case 31:
        return w("Multi1");
    case 32:
        return w("Multi2");
    case 33:
        return w("Multi3");
    case 34:
        return w("QSLs");
    case 35:
        return w("QSLr");
    case 36:
        return w("Name");
    case 37:
        return w("QTH");
    case 38:
        return w("Freq");
    case 39:
        return w("Pkt");
    default:
        return {};
    }
}

QString logKopfzeile(const LogListeKontext& k)
{
    const TContestRec& r = regelnVon(k);
    QStringList zellen;
    zellen << hpbrow::TextDE_EN(QStringLiteral("Nr "), QStringLiteral("No "))
           << hpbrow::TextDE_EN(QStringLiteral(" Datum    "), QStringLiteral("  Date    ")) << QStringLiteral(" UTC ")
           << QStringLiteral(" Call    ") << QStringLiteral("Band ") << QStringLiteral("Mode ")
           << QStringLiteral(" RSTsent      ");
    if (swl(k))
        zellen << QStringLiteral("Call2  ") << QStringLiteral("RSTsent2 ");
    else
        zellen << QStringLiteral(" RSTrcvd      ");
    // Only named multipliers get a header cell, padded to at least 6 characters, matching the
    // cells logZeilenText adds.
    for (const QString& m : {r.cMultiName, r.cmulti2name, r.cmulti3name})
        if (!m.isEmpty()) zellen << m.leftJustified(6, QLatin1Char(' '));
    zellen << QStringLiteral("Pkt") << QStringLiteral("sQr");
    if (!swl(k))
        zellen << QStringLiteral("Name").leftJustified(10) << QStringLiteral("QTH").leftJustified(10)
               << QStringLiteral("Freq.");
    // The 200 blanks after the joined cells pad the header line out.
    return zellen.join(QLatin1Char(';')) + QString(200, QLatin1Char(' '));
}

QString logFusszeile()
{
    return hpbrow::TextDE_EN(QStringLiteral("alle -Nr"), QStringLiteral(" all - No"));
}

QString callSuchMuster(const QString& term)
{
    QString t;
    for (QChar c : term) {
        // Escaping makes the LIKE search treat "\", "%" and "_" as plain characters, e.g. "DL_1"
        // gives "%DL\_1%".
        if (c == u'\\' || c == u'%' || c == u'_') t += QLatin1Char('\\');
        t += c;
    }
    return QLatin1Char('%') + t + QLatin1Char('%');
}

bool ladeLogQSOs(int nummer, const QString& suchterm, QList<TContLog>& qsos, qint64 abNummer)
{
    // The list is cleared first, so a log whose table does not open returns false with an empty
    // list.
    qsos.clear();
    ContestQSOTabelle tab(nummer);
    if (!tab.offen()) return false;
    // A one-character term gives no pattern, so the whole log is loaded.
    const QString muster = suchterm.size() >= 2 ? callSuchMuster(suchterm) : QString();
    return tab.abNummer(abNummer, muster, [&](TContLog&& q) { qsos << std::move(q); });
}

namespace logspalten {

namespace {

// The area and the byte offset of a width in the layout settings; nullptr when outside.
uint8_t* stelle(QChar code, int keyNr, int i, ToSetupLayoutSpalten& l)
{
    // Sort keys and column numbers count from 1.
    if (keyNr < 1 || i < 1 || i > kSpaltenJeSchluessel) return nullptr;
    uint8_t* anfang = nullptr;
    size_t groesse = 0;
    if (code == QChar(u'W')) {
        anfang = l.WAGSpalten.data();
        groesse = l.WAGSpalten.size();
    } else if (code.unicode() == 255) {
        anfang = l.ClusterWAGSpalten.data();
        groesse = l.ClusterWAGSpalten.size();
    } else {
        anfang = l.XMASSpalten.data();
        groesse = l.XMASSpalten.size();
    }
    // Two bytes per width, 10 per sort key: keyNr 2, column 3 gives ((1*10)+2)*2 = 24. The place
    // counts as outside unless both bytes fit in the area.
    const size_t off = (size_t(keyNr - 1) * kSpaltenJeSchluessel + size_t(i - 1)) * 2;
    return off + 2 <= groesse ? anfang + off : nullptr;
}

int kopfOffset(int i)
{
    // Header column i sits two bytes per column after KopfSpalten_; the sort key plays no part.
    return TContestKopf::Off::KopfSpalten_ + (i - 1) * 2;
}

} // namespace

int gespeichert(QChar code, int keyNr, int i, const ToSetupLayoutSpalten& l, const TContestKopf& k)
{
    // Code 0 reads the header, and columns outside 1 to 20 read as 0.
    if (code.isNull()) return i >= 1 && i <= kKopfSpalten ? k.layoutBytes().i16(kopfOffset(i)) : 0;
    // stelle hands out a writable pointer for speichere as well; here the bytes are only read.
    const uint8_t* p = stelle(code, keyNr, i, const_cast<ToSetupLayoutSpalten&>(l));
    // Low byte first, read as a signed 16-bit value.
    return p ? int16_t(uint16_t(p[0]) | uint16_t(p[1]) << 8) : 0;
}

bool speichere(QChar code, int keyNr, int i, int breite, ToSetupLayoutSpalten& l, TContestKopf& k)
{
    // The clamp keeps a negative width at 0 and stops widths above 32767 from wrapping.
    const int16_t w = int16_t(std::clamp(breite, 0, 32767));
    if (code.isNull()) {
        if (i < 1 || i > kKopfSpalten) return false;
        k.layoutBytes().setI16(kopfOffset(i), w);
        return true;
    }
    uint8_t* p = stelle(code, keyNr, i, l);
    if (!p) return false;
    // Written low byte first, the order gespeichert reads.
    p[0] = uint8_t(uint16_t(w) & 0xFF);
    p[1] = uint8_t(uint16_t(w) >> 8);
    return true;
}

int schirmBreite(int gespeichert, double scale, const std::function<int(int)>& wert2Screen)
{
    const int s = wert2Screen ? wert2Screen(gespeichert) : gespeichert;
    // A scale of 0 or below counts as 1; e.g. stored 50 at scale 1.5 gives 75.
    const int b = int(std::lround(s * (scale > 0 ? scale : 1.0)));
    // A stored 0 (no width kept) comes out at 0, so the column falls back to 100.
    return b <= 1 ? 100 : b;
}

} // namespace logspalten
