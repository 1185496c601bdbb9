// The semicolon VHF list and the ADIF export file.
#include "contest/ContestFkt.h"
#include "core/Cp1252.h"
#include "logdb/dbContest.h"
#include "output/AlleRout.h"
#include "output/AusgabeHilfen.h"
#include "refdata/ToModi.h"
#include "refdata/dbPrefix.h"

#include <QHash>
#include <charconv>

using namespace ausgabe;

std::function<QString(const QString&)> TAlleRout::adifNummerVonDXCC = [](const QString& dxcc) {
    TdbPrefix tabelle(ePrefix);
    return tabelle._FindeADIFNr(dxcc);
};

// ---- semicolon VHF list ----------------------------------------------------------------------------------------

void TAlleRout::Liste_DruckeKopf_CSV_UKW(const TContestRec&, const TContestKopf& kopf, bool schweiz)
{
    if (schweiz) StrOut(kopf.Call() + QStringLiteral("   ") + kopf.ODXLoc());
}

QString TAlleRout::Liste_GetZeile_CSV_UKW(const TContestRec&, const TContestKopf&, const TContLog& q,
                                          bool schweiz) const
{
    // The fields are separated by ";": no value brings one of its own.
    auto teilFeld = [schweiz, &q](const QString& e) {
        QString t = ohneTrenner(teil(e, 1, 3), &q) + (schweiz ? QString() : QStringLiteral(";")) +
                    ohneTrenner(teil(e, 4, 7), &q);
        if (t.endsWith(QLatin1Char('/'))) t.chop(1);
        return t;
    };
    const QString rcv = teilFeld(TContestFkt::GetRSTr(q));
    const QString snt = teilFeld(TContestFkt::GetRSTs(q));
    const QString loc = schweiz ? QString() : ohneTrenner(q.LOC_(), &q) + QLatin1Char(';');
    QString z = datum(q.Datum(), QStringLiteral("dd.mm.yyyy")) + QLatin1Char(';') +
                zeit(q.Zeit(), QStringLiteral("hh:mm")) + QLatin1Char(';') + ohneTrenner(trim(q.CALL()), &q) +
                QLatin1Char(';') + baender().BandCode2Freqname(QChar(char16_t(q.Bandcode()))) + QLatin1Char(';') +
                ohneTrenner(q.Mode(), &q) + QLatin1Char(';') + snt + QLatin1Char(';') + rcv + QLatin1Char(';') + loc +
                QString::number(q.km()) + QLatin1Char(';') + ohneTrenner(q.DOK1() + q.DOK2(), &q);
    return S().EntferneStrichNull(z);
}

// ---- ADIF ------------------------------------------------------------------------------------------------------

namespace {
QString feld(const char* name, const QString& wert)
{
    return S().StrADIFs(QString::fromLatin1(name), wert, QString());
}

// Adds a field to a record as feld writes it ("<NAME:length>value ", the value trimmed of the characters up to
// the blank at both ends), without a text of its own.
void feldAn(QString& z, const char* name, const QString& wert)
{
    qsizetype b = 0, e = wert.size();
    while (b < e && wert.at(b).unicode() <= 32)
        ++b;
    while (e > b && wert.at(e - 1).unicode() <= 32)
        --e;
    char laenge[16];
    const auto n = std::to_chars(laenge, laenge + sizeof laenge, e - b).ptr - laenge;
    z += QLatin1Char('<');
    z += QLatin1String(name);
    z += QLatin1Char(':');
    z += QLatin1String(laenge, n);
    z += QLatin1Char('>');
    z += QStringView(wert).mid(b, e - b);
    z += QLatin1Char(' ');
}
} // namespace

QString TAlleRout::adifProgrammId()
{
    return QStringLiteral("Quenmark Tavrel");
}

void TAlleRout::Liste_DruckeKopf_ADIF(const TContestRec& r)
{
    StrOut(QStringLiteral("#ADIF-Export generated with Quenmark ") + r.Progname + QLatin1Char(' ') + webAdresse());
    // The header fields every ADIF file should carry: the version of the format and the writing program.
    StrOut(trim(feld("ADIF_VER", QStringLiteral("3.1.4"))));
    StrOut(trim(feld("PROGRAMID", adifProgrammId())));
    StrOut(QStringLiteral("<EOH>"));
}

namespace {

// The serial fields of one exchange: a number into the number field, any other text into the text field.
void serienFelder(QString& z, const QString& e, const char* nummer, const char* text)
{
    if (e.length() <= 3) return;
    const QString r = e.mid(3);
    const int p = r.indexOf(QLatin1Char('/'));
    if (p < 0) return feldAn(z, S().IstZahl(r, false) ? nummer : text, r);
    if (S().IstZahl(r.left(p), false)) feldAn(z, nummer, r.left(p));
    feldAn(z, text, r);
}

QString qslZeichen(uint8_t c)
{
    if (c == 'J' || c == 'j') return QStringLiteral("Y");
    return QString(QChar(char16_t(c)));
}

// The mode and submode of ADIF's enumeration that a logged mode stands for.
struct AdifModus
{
    QString mode, submode;
};

// ADIF's modes, the submodes a mode field of six characters can hold (with the mode they belong to), and the other
// names the program's mode table knows for a mode.
const QHash<QString, AdifModus>& adifModi()
{
    static const QHash<QString, AdifModus> tabelle = [] {
        QHash<QString, AdifModus> t;
        for (const char* m :
             {"AM",    "ARDOP", "ATV",    "CHIP", "CLO",    "CONTESTI", "CW",  "DIGITALVOICE", "DOMINO", "DYNAMIC",
              "FAX",   "FM",    "FSK441", "FT8",  "HELL",   "ISCAT",    "JT4", "JT6M",         "JT9",    "JT44",
              "JT65",  "MFSK",  "MSK144", "MT63", "OLIVIA", "OPERA",    "PAC", "PAX",          "PKT",    "PSK",
              "PSK2K", "Q15",   "QRA64",  "ROS",  "RTTY",   "RTTYM",    "SSB", "SSTV",         "T10",    "THOR",
              "THRB",  "TOR",   "V4",     "VOI",  "WINMOR", "WSPR"})
            t.insert(QString::fromLatin1(m), {QString::fromLatin1(m), QString()});
        const auto unter = [&t](const char* mode, std::initializer_list<const char*> submodes) {
            for (const char* s : submodes)
                t.insert(QString::fromLatin1(s), {QString::fromLatin1(mode), QString::fromLatin1(s)});
        };
        unter("SSB", {"USB", "LSB"});
        unter("MFSK", {"FT4", "FST4", "FST4W", "JS8", "Q65", "MFSK4", "MFSK8", "MFSK11", "MFSK16", "MFSK22", "MFSK31",
                       "MFSK32", "MFSK64"});
        unter("PSK", {"PSK31", "PSK63", "PSK63F", "PSK125", "PSK250", "PSK500", "BPSK31", "BPSK63", "QPSK31", "QPSK63",
                      "PSK10", "FSK31"});
        unter("DIGITALVOICE", {"C4FM", "DMR", "DSTAR", "FREEDV", "M17"});
        unter("RTTY", {"ASCI"});
        unter("JT65", {"JT65A", "JT65B", "JT65B2", "JT65C", "JT65C2"});
        unter("JT4", {"JT4A", "JT4B", "JT4C", "JT4D", "JT4E", "JT4F", "JT4G"});
        unter("JT9", {"JT9-1", "JT9-2", "JT9-5", "JT9A", "JT9B", "JT9C", "JT9D", "JT9E", "JT9F", "JT9G", "JT9H"});
        unter("HELL", {"FMHELL", "HELL80", "HFSK", "PSKHEL", "SLOWHL"});
        unter("PAC", {"PAC2", "PAC3", "PAC4"});
        unter("TOR", {"GTOR"});
        unter("THRB", {"THRBX"});
        unter("CW", {"PCW"});
        const auto name = [&t](const char* anderer, const char* mode) {
            t.insert(QString::fromLatin1(anderer), {QString::fromLatin1(mode), QString()});
        };
        for (const char* cw : {"A1A", "A1"})
            name(cw, "CW");
        for (const char* ssb : {"J3E", "A3J", "PHONE", "VOICE"})
            name(ssb, "SSB");
        for (const char* am : {"A3E", "A3"})
            name(am, "AM");
        for (const char* fm : {"F3E", "F3"})
            name(fm, "FM");
        for (const char* rtty : {"RY", "FSK"})
            name(rtty, "RTTY");
        name("PACKET", "PKT");
        name("PACTOR", "PAC");
        name("AMTOR", "TOR");
        name("THROB", "THRB");
        name("BPSK", "PSK");
        name("QPSK", "PSK");
        t.insert(QStringLiteral("PSK-31"), {QStringLiteral("PSK"), QStringLiteral("PSK31")});
        return t;
    }();
    return tabelle;
}

// The ADIF mode of a mode code of the program's mode table (the groups its alias lists sort a mode into).
QString adifModeVonCode(QChar code)
{
    switch (code.unicode()) {
    case 'a':
        return QStringLiteral("CW");
    case 'b':
        return QStringLiteral("SSB");
    case 'c':
        return QStringLiteral("AM");
    case 'd':
        return QStringLiteral("FM");
    case 'e':
        return QStringLiteral("RTTY");
    case 'f':
        return QStringLiteral("TOR");
    case 'g':
        return QStringLiteral("PAC");
    case 'h':
        return QStringLiteral("FAX");
    case 'i':
        return QStringLiteral("ATV");
    case 'j':
        return QStringLiteral("SSTV");
    case 'l':
        return QStringLiteral("PSK");
    case 'm':
        return QStringLiteral("PKT");
    default:
        return QString();
    }
}

// The entries of a contest's mode list that stand for its digital modes as a group, as the log stores them (the
// mode field keeps six characters).
bool digitalGruppe(const QString& m)
{
    return m == QLatin1String("DIGITA") || m == QLatin1String("DIGITAL") || m == QLatin1String("DIGI") ||
           m == QLatin1String("MGM");
}

// The ADIF mode of a logged mode. A reader knows only ADIF's enumeration: a submode goes with its mode, another name
// of the program's mode table with the mode it names, and the group entry of the digital modes with the contest's
// concrete digital mode, or without one with RTTY (the digital code of the mode table, RY in Cabrillo). A text that
// names no mode of the enumeration gives an empty mode.
AdifModus adifModus(const QString& gespeichert, const QString& digimode)
{
    QString m = cp1252::upper(trim(gespeichert));
    m.remove(QLatin1Char(' '));
    if (digitalGruppe(m)) {
        QString d = cp1252::upper(trim(digimode));
        d.remove(QLatin1Char(' '));
        m = d.isEmpty() || digitalGruppe(d) ? QStringLiteral("RTTY") : d;
    }
    if (m == QLatin1String("PR")) return {QStringLiteral("PKT"), QString()};
    // The program logs FT4 under the name of its ADIF mode.
    if (m == QLatin1String("MFSK")) return {QStringLiteral("MFSK"), QStringLiteral("FT4")};
    const auto it = adifModi().constFind(m);
    if (it != adifModi().cend()) return *it;
    return {adifModeVonCode(modi().GetModeCode(m)), QString()};
}
} // namespace

QString TAlleRout::Liste_GetZeile_ADIF(bool _vollrst, const TContestRec& r, const TContestKopf& kopf,
                                       const TContLog& q) const
{
    const QString mode = q.Mode();
    const bool digital = mode == QLatin1String("FT8") || mode == QLatin1String("FT4") || mode == QLatin1String("MFSK");
    const bool nurRst = _vollrst && !digital;
    const QString sent = TContestFkt::GetRSTs(q), recv = TContestFkt::GetRSTr(q);
    const QChar t = typ(kopf);
    QString z;
    z.reserve(320);
    if (q.Datum() > 0) {
        const QString d = datum(q.Datum(), QStringLiteral("yyyymmdd"));
        feldAn(z, "QSO_DATE", d);
        if (digital) feldAn(z, "QSO_DATE_OFF", d);
    }
    const QString zt = zeit(q.Zeit(), QStringLiteral("hhmm"));
    feldAn(z, "TIME_ON", zt);
    if (digital) feldAn(z, "TIME_OFF", zt);
    feldAn(z, "CALL", q.CALL());
    if (r.SWLMode) {
        feldAn(z, "RST_SENT", nurRst ? recv.left(3) : recv);
        feldAn(z, "WKD", q.Call2());
        feldAn(z, "RSTWKD", sent.left(3));
    } else if (nurRst) {
        feldAn(z, "RST_SENT", sent.left(3));
        feldAn(z, "RST_RCVD", recv.left(3));
        serienFelder(z, sent, "STX", "STX_STRING");
        serienFelder(z, recv, "SRX", "SRX_STRING");
    } else {
        feldAn(z, "RST_SENT", sent);
        feldAn(z, "RST_RCVD", recv);
    }
    const bool ldkAusRst = t == QLatin1Char('A') && recv.length() > 3;
    if (ldkAusRst) feldAn(z, "LDK", recv.mid(3));
    QString b = trim(baender().Code2BandName(QChar(char16_t(q.Bandcode())), true));
    if (b == QLatin1String("???") && t == QLatin1Char('0')) {
        b = TdbContest::GetKopfBand(kopf, true);
        const QString n = baender().FreqName2BandName(b);
        if (!n.isEmpty()) b = n;
        const QString a = baender().Freq2BandName(b, enumBandname::eBandnameADIF);
        if (!a.isEmpty()) b = a;
    }
    const int blank = b.indexOf(QLatin1Char(' '));
    if (blank >= 0) b.remove(blank, 1);
    feldAn(z, "BAND", b);
    const AdifModus am = adifModus(mode, r.Digimode);
    feldAn(z, "MODE", am.mode);
    if (!am.submode.isEmpty()) feldAn(z, "SUBMODE", am.submode);
    feldAn(z, "PTS", QString::number(q.Pkt()));
    const QString dok = TContestFkt::GetDOK(q);
    if (r.MultiSet.test(8)) feldAn(z, "AREA", dok);
    // One LDK field per record: the one taken from the exchange wins over the DOK columns.
    else if (r.MultiSet.test(17)) {
        if (!ldkAusRst) feldAn(z, "LDK", dok);
    } else
        feldAn(z, "DARC_DOK", dok);
    feldAn(z, "GRIDSQUARE", q.LOC_());
    if (!q.DXCC().isEmpty()) {
        feldAn(z, "DXCC", adifNummer(q.DXCC()));
        feldAn(z, "DXCC_PFX", q.DXCC());
    }
    if (q.freq() > 0) feldAn(z, "FREQ", QString::number(double(q.freq()), 'f', 4));
    if (t != QLatin1Char('0')) {
        const QString nq = q.NameQTH();
        const int p = nq.indexOf(QLatin1Char(';'));
        const QString name = p >= 0 ? nq.left(p) : QString();
        const QString qth = p >= 0 ? nq.mid(p + 1) : nq;
        if (!name.isEmpty()) feldAn(z, "NAME", name);
        if (!qth.isEmpty()) feldAn(z, "QTH", qth);
    }
    if (q.qsls() != 0 && q.qsls() != ' ') feldAn(z, "QSL_SENT", qslZeichen(q.qsls()));
    if (q.QSLr() != 0 && q.QSLr() != ' ') feldAn(z, "QSL_RCVD", qslZeichen(q.QSLr()));
    feldAn(z, "STATION_CALLSIGN", eigenesCallKurz());
    feldAn(z, "MY_GRIDSQUARE", eigenerLocator());
    z += QStringLiteral("<EOR>");
    return S().EntferneStrichNull(z);
}
