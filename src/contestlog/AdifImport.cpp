#include "contestlog/AdifImport.h"
#include "core/Kurz.h"

#include "contest/ContLogAlle.h"
#include "contest/ContestDienste.h"
#include "contest/ContestFkt.h"
#include "contestlog/EntryModel.h"
#include "core/Cp1252.h"
#include "core/Messages.h"
#include "core/ProgrammFkt.h"
#include "core/ToDates.h"
#include "logdb/dbContest.h"
#include "refdata/ToBaender.h"

#include "logdb/ContestQSOTabelle.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <optional>

namespace {

using kurz::D;

bool istLeer(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// A value as text: UTF-8 when the bytes are valid UTF-8, Windows-1252 otherwise. nurAscii tells whether every
// byte is ASCII (then every character is one of Windows-1252).
QString alsText(QByteArrayView b, bool& nurAscii)
{
    nurAscii = std::all_of(b.begin(), b.end(), [](char c) { return uchar(c) < 0x80; });
    if (nurAscii) return QString::fromLatin1(b);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = utf8.decode(b);
    if (!utf8.hasError()) return s;
    return cp1252::decode(b.data(), b.size());
}

bool inCp1252(const QString& s)
{
    for (QChar c : s) {
        bool ok = false;
        cp1252::fromChar(c, &ok);
        if (!ok) return false;
    }
    return true;
}

} // namespace

QString AdifDatensatz::wert(const QString& name) const
{
    for (const AdifFeld& f : felder)
        if (f.name == name) return f.wert;
    return QString();
}

namespace {

// The reader: one pass over the data, each byte looked at a few times at most (the counter shows it).
class AdifLeser
{
public:
    explicit AdifLeser(const QByteArray& d) : d(d), n(d.size()) {}

    AdifDatei lies();

private:
    char at(qsizetype i)
    {
        ++schritte;
        return d[i];
    }
    // A short piece of the data from p for a reason text: control characters shown as "?".
    QString stueck(qsizetype p, qsizetype bis = -1) const
    {
        constexpr qsizetype kLaenge = 24;
        qsizetype e = bis < 0 ? p + kLaenge : std::min(bis, p + kLaenge);
        e = std::min(e, n);
        QString s = cp1252::decode(d.mid(p, e - p));
        for (QChar& c : s)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = QLatin1Char('?');
        return e < n && (bis < 0 || e < bis) ? s.trimmed() + QStringLiteral("…") : s.trimmed();
    }
    static bool nameOk(QByteArrayView name)
    {
        if (name.isEmpty()) return false;
        for (char c : name) {
            const uchar u = uchar(c);
            if (u <= 0x20 || u >= 0x7f || c == ',' || c == ':' || c == '<' || c == '>' || c == '{' || c == '}')
                return false;
        }
        return true;
    }
    // Whether the value d[von, bis) holds a whole field or end mark of its own ("<NAME:4>", "<EOR>"): then the
    // length of its tag reaches over the next field. Its text is returned.
    QString eingeschlossenesFeld(qsizetype von, qsizetype bis);
    // The record's first fault is its reason; the text is made only for that one.
    template <class Text> void fehler(Text&& text)
    {
        if (satz.fehler.isEmpty()) satz.fehler = text();
    }
    void feld(const QString& name, const QString& wert);
    void satzEnde(bool mitEOR);
    void neuerSatz();

    const QByteArray& d;
    const qsizetype n;
    qint64 schritte = 0;
    AdifDatei datei;
    QSet<QString> bekannt;            // the field names of datei.feldnamen
    QHash<QByteArray, QString> namen; // the upper-case text of each tag name met (one shared string per name)
    // The record being read.
    AdifDatensatz satz;
    bool offen = false;
    int naechsteNummer = 1;
    QString erstesFeld;
    QHash<QString, int> imSatz; // occurrences of each name in the record
    QString doppelt;            // the first name that came twice
    // Whether the record has a field that only a QSO carries (the header's own fields are not such): an end of
    // header after one lies inside a record.
    bool qsoFeld = false;
};

QString AdifLeser::eingeschlossenesFeld(qsizetype von, qsizetype bis)
{
    for (qsizetype p = von; p < bis; ++p) {
        if (at(p) != '<') continue;
        // Up to the next ">" of the value; a "<" before it starts the next candidate.
        qsizetype q = p + 1;
        while (q < bis) {
            const char c = at(q);
            if (c == '>' || c == '<') break;
            ++q;
        }
        if (q >= bis || d[q] == '<') {
            p = q - 1;
            continue;
        }
        const QByteArray tag = d.mid(p + 1, q - p - 1);
        const QByteArray oben = tag.toUpper();
        const QList<QByteArray> teile = tag.split(':');
        bool zahl = false;
        if (teile.size() >= 2) teile[1].toLongLong(&zahl);
        if (oben == "EOR" || oben == "EOH" || (zahl && nameOk(teile[0])))
            return QLatin1Char('<') + QString::fromLatin1(tag) + QLatin1Char('>');
        p = q;
    }
    return QString();
}

void AdifLeser::neuerSatz()
{
    satz = AdifDatensatz();
    satz.nummer = naechsteNummer;
    offen = false;
    erstesFeld.clear();
    imSatz.clear();
    doppelt.clear();
    qsoFeld = false;
}

namespace {

// The fields of an ADIF header (and those of the logbooks' own, which some write there as well).
bool kopfFeld(const QString& name)
{
    return name == QLatin1String("ADIF_VER") || name == QLatin1String("CREATED_TIMESTAMP") ||
           name == QLatin1String("PROGRAMID") || name == QLatin1String("PROGRAMVERSION") ||
           name.startsWith(QLatin1String("USERDEF")) || name.startsWith(QLatin1String("APP_"));
}

} // namespace

void AdifLeser::feld(const QString& name, const QString& wert)
{
    // A record is what ends with an end-of-record mark. A field that comes twice in it makes it unusable; when
    // that is its first field, an end-of-record mark between two QSOs may have been lost, which the reason says.
    // Either way it is one record of the file: it is counted once and the next keeps its number.
    if (erstesFeld.isEmpty()) erstesFeld = name;
    if (imSatz.value(name) > 0 && doppelt.isEmpty()) doppelt = name;
    ++imSatz[name];
    if (!qsoFeld && !kopfFeld(name)) qsoFeld = true;
    satz.felder.push_back({name, wert});
}

void AdifLeser::satzEnde(bool mitEOR)
{
    if (!doppelt.isEmpty()) {
        const QString text = doppelt == erstesFeld
                                 ? QStringLiteral("Feld %1 kommt %2-mal vor (fehlt ein <EOR> zwischen zwei QSOs?)")
                                       .arg(doppelt)
                                       .arg(imSatz.value(doppelt))
                                 : QStringLiteral("Feld %1 doppelt im Datensatz").arg(doppelt);
        satz.fehler = satz.fehler.isEmpty() ? text : text + QStringLiteral("; ") + satz.fehler;
    }
    for (const AdifFeld& f : satz.felder)
        if (!bekannt.contains(f.name)) {
            bekannt.insert(f.name);
            datei.feldnamen << f.name;
        }
    ++naechsteNummer;
    if (mitEOR) {
        datei.saetze.push_back(std::move(satz));
    } else {
        datei.letzterOhneEOR = true;
        datei.letzterOhneEORCall = satz.wert(QStringLiteral("CALL"));
        datei.letzterOhneEORNummer = satz.nummer;
    }
    neuerSatz();
}

AdifDatei AdifLeser::lies()
{
    qsizetype pos = 0;
    neuerSatz();
    qsizetype textAnfang = -1; // text outside the fields since the last tag
    while (pos < n) {
        const char c = at(pos);
        if (c != '<') {
            if (istLeer(c)) {
                ++pos;
            } else if (c == '#' && (pos == 0 || d[pos - 1] == '\n' || d[pos - 1] == '\r')) {
                // A comment line.
                while (pos < n && at(pos) != '\n')
                    ++pos;
            } else {
                if (textAnfang < 0) textAnfang = pos;
                ++pos;
            }
            continue;
        }
        if (textAnfang >= 0) {
            // Text outside a field belongs to no value: a tag lost its "<", or something was written between the
            // fields. The record it stands in is broken.
            offen = true;
            fehler([&] { return QStringLiteral("Text außerhalb eines Feldes: \"%1\"").arg(stueck(textAnfang, pos)); });
            textAnfang = -1;
        }
        const qsizetype lt = pos;
        qsizetype gt = lt + 1;
        while (gt < n) {
            const char k = at(gt);
            if (k == '>' || k == '<') break;
            ++gt;
        }
        if (gt >= n || d[gt] == '<') {
            offen = true;
            fehler([&] { return QStringLiteral("Tag ohne \">\": %1").arg(stueck(lt, gt)); });
            pos = gt;
            continue;
        }
        const QByteArrayView tag = QByteArrayView(d).sliced(lt + 1, gt - lt - 1);
        const qsizetype doppelpunkt = tag.indexOf(':');
        const QByteArrayView roh = (doppelpunkt < 0 ? tag : tag.first(doppelpunkt)).trimmed();
        const qsizetype start = gt + 1;
        if (!nameOk(roh)) {
            offen = true;
            fehler([&] { return QStringLiteral("Tag ungültig: %1").arg(stueck(lt, start)); });
            pos = start;
            continue;
        }
        // Looked up without a copy of the name; a new name is stored with its own bytes.
        auto it = namen.constFind(QByteArray::fromRawData(roh.data(), roh.size()));
        if (it == namen.cend()) it = namen.insert(roh.toByteArray(), QString::fromLatin1(roh).toUpper());
        const QString& name = *it;
        if (name == QLatin1String("EOR")) {
            if (offen) satzEnde(true);
            pos = start;
            continue;
        }
        if (name == QLatin1String("EOH")) {
            pos = start;
            if (qsoFeld) {
                // Inside a record: the mark belongs to no header. The record goes on to its end-of-record mark
                // and is refused whole; none of its fields is dropped without a word.
                fehler([&] {
                    return QStringLiteral("<EOH> mitten im Datensatz (nach Feld %1)").arg(satz.felder.back().name);
                });
                continue;
            }
            // Everything before it was the header (of the file, or of a second file appended to it).
            neuerSatz();
            continue;
        }
        offen = true;
        auto falsch = [&](auto&& warum) {
            fehler([&] { return QStringLiteral("Feld %1: %2").arg(name, warum()); });
            // Reading goes on at the next tag.
            qsizetype weiter = start;
            while (weiter < n && at(weiter) != '<')
                ++weiter;
            pos = weiter;
        };
        if (doppelpunkt < 0) {
            falsch([] { return QStringLiteral("ohne Längenangabe"); });
            continue;
        }
        // "<NAME:LENGTH>" or "<NAME:LENGTH:TYPE>"
        QByteArrayView laengeText = tag.sliced(doppelpunkt + 1);
        if (const qsizetype typ = laengeText.indexOf(':'); typ >= 0) laengeText = laengeText.first(typ);
        laengeText = laengeText.trimmed();
        bool zahl = false;
        const qlonglong laenge = laengeText.toLongLong(&zahl);
        if (!zahl || laenge < 0) {
            falsch([] { return QStringLiteral("Länge ungültig"); });
            continue;
        }
        if (laenge > n - start) {
            falsch([&] { return QStringLiteral("Länge %1 reicht über das Dateiende").arg(laenge); });
            continue;
        }
        const qsizetype ende = start + qsizetype(laenge);
        // After the value only blanks may come before the next tag; otherwise the length is wrong.
        qsizetype rest = ende;
        while (rest < n) {
            const char k = at(rest);
            if (k == '<' || !istLeer(k)) break;
            ++rest;
        }
        if (rest < n && d[rest] != '<') {
            falsch([&] { return QStringLiteral("Länge %1 passt nicht zum Wert").arg(laenge); });
            continue;
        }
        // A value that holds a field of its own: the length reaches over the next field.
        if (const QString drin = eingeschlossenesFeld(start, ende); !drin.isEmpty()) {
            falsch([&] { return QStringLiteral("Länge %1 schließt das Feld %2 ein").arg(laenge).arg(drin); });
            continue;
        }
        pos = ende;
        bool steuer = false;
        for (qsizetype i = start; i < ende && !steuer; ++i) {
            const uchar u = uchar(at(i));
            steuer = (u < 0x20 && u != '\t' && u != '\r' && u != '\n') || u == 0x7f;
        }
        if (steuer) {
            fehler([&] { return QStringLiteral("Feld %1: Steuerzeichen im Wert").arg(name); });
            continue;
        }
        bool nurAscii = false;
        const QString wert = alsText(QByteArrayView(d).sliced(start, ende - start), nurAscii).trimmed();
        if (!nurAscii && !inCp1252(wert)) {
            // Named once per record (a second field of the name makes the record unusable anyway).
            if (imSatz.value(name) == 0) satz.verworfen << name;
            feld(name, QString());
            continue;
        }
        feld(name, wert);
    }
    if (offen) satzEnde(false);
    datei.schritte = schritte;
    return std::move(datei);
}

} // namespace

AdifDatei adif::lese(const QByteArray& d)
{
    return AdifLeser(d).lies();
}

AdifDatei adif::leseDatei(const QString& pfad)
{
    AdifDatei leer;
    const QFileInfo info(pfad);
    if (!info.exists() || !info.isFile()) {
        leer.fehler = QStringLiteral("Datei existiert nicht");
        return leer;
    }
    if (info.size() > kMaxDateiBytes) {
        leer.fehler = QStringLiteral("Die Datei ist mit %1 MB zu groß für einen Import (höchstens %2 MB).")
                          .arg((info.size() + 512 * 1024) / (1024 * 1024))
                          .arg(kMaxDateiBytes / (1024 * 1024));
        return leer;
    }
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        leer.fehler = QStringLiteral("Die Datei kann nicht gelesen werden: ") + f.errorString();
        return leer;
    }
    // Read at most one byte more than allowed: a file that grew meanwhile is still refused.
    const QByteArray daten = f.read(kMaxDateiBytes + 1);
    if (daten.size() > kMaxDateiBytes) {
        leer.fehler = QStringLiteral("Die Datei ist zu groß für einen Import (höchstens %1 MB).")
                          .arg(kMaxDateiBytes / (1024 * 1024));
        return leer;
    }
    return lese(daten);
}

namespace {

// The number of n decimal digits of t from ab (all digits, checked before).
int adifZahl(const QString& t, qsizetype ab, qsizetype n)
{
    int v = 0;
    for (qsizetype i = ab; i < ab + n; ++i)
        v = v * 10 + (t[i].unicode() - u'0');
    return v;
}

// "aa<t>bb<t>c..c": two two-digit groups and a last one of n digits (0 <= each < 10^its width), with leading
// zeros, made in one text without a copy per group.
QString dreiGruppen(int a, int b, int c, int n, char16_t trenner)
{
    QString r(6 + n, Qt::Uninitialized);
    QChar* o = r.data();
    auto ziffern = [](QChar* ziel, int v, int breite) {
        for (int i = breite - 1; i >= 0; --i, v /= 10)
            ziel[i] = QChar(char16_t(u'0' + v % 10));
    };
    ziffern(o, a, 2);
    o[2] = trenner;
    ziffern(o + 3, b, 2);
    o[5] = trenner;
    ziffern(o + 6, c, n);
    return r;
}

} // namespace

QString adif::datum(const QString& w)
{
    const QString t = w.trimmed();
    if ((t.size() != 8 && t.size() != 6) ||
        !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return QString();
    int jahr = 0, monat = 0, tag = 0;
    if (t.size() == 8) {
        jahr = adifZahl(t, 0, 4);
        monat = adifZahl(t, 4, 2);
        tag = adifZahl(t, 6, 2);
    } else {
        // Two-digit years: 80..99 are the last century.
        const int jj = adifZahl(t, 0, 2);
        jahr = jj >= 80 ? 1900 + jj : 2000 + jj;
        monat = adifZahl(t, 2, 2);
        tag = adifZahl(t, 4, 2);
    }
    if (!QDate::isValid(jahr, monat, tag) || jahr < 1900) return QString();
    // dd.mm.yyyy
    return dreiGruppen(tag, monat, jahr, 4, u'.');
}

QString adif::zeit(const QString& w)
{
    const QString t = w.trimmed();
    if ((t.size() != 4 && t.size() != 6) ||
        !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return QString();
    const int h = adifZahl(t, 0, 2), mi = adifZahl(t, 2, 2), s = t.size() == 6 ? adifZahl(t, 4, 2) : 0;
    if (h > 23 || mi > 59 || s > 59) return QString();
    // hh:mm:ss
    return dreiGruppen(h, mi, s, 2, u':');
}

void adif::teileDrei(const QString& text, QString& a, QString& b, QString& c)
{
    const int p = int(text.indexOf(QLatin1Char('/')));
    if (p < 0) {
        a = text;
        return;
    }
    a = text.left(p);
    const QString rest = text.mid(p + 1);
    const int q = int(rest.indexOf(QLatin1Char('/')));
    if (q < 0) {
        b = rest;
        return;
    }
    b = rest.left(q);
    c = rest.mid(q + 1);
}

bool adif::frequenz(const QString& text, double& mhz)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    mhz = t.toDouble(&ok);
    return ok && mhz > 0 && std::isfinite(mhz);
}

// ---- mapping -----------------------------------------------------------------------------------------------

namespace {

// Whether the entry of the log's field list is "NAME (adifName)": the file field adifName is mapped onto it.
bool zugeordnetAls(const QString& eintrag, const QString& adifName)
{
    const qsizetype n = adifName.size(), e = eintrag.size();
    return e >= n + 2 && eintrag[e - 1] == QLatin1Char(')') && eintrag[e - n - 2] == QLatin1Char('(') &&
           QStringView(eintrag).sliced(e - n - 1, n) == adifName;
}

} // namespace

QStringList AdifZuordnung::logFelder(const TContestRec& r)
{
    QStringList l{QStringLiteral("CALL"),     QStringLiteral("QSO_DATE"), QStringLiteral("TIME_ON"),
                  QStringLiteral("RST_SENT"), QStringLiteral("RST_RCVD"), QStringLiteral("BAND"),
                  QStringLiteral("FREQ"),     QStringLiteral("MODE")};
    for (const QString& c : {r.RST2caption, r.RST3caption, r.RST4caption})
        if (!c.trimmed().isEmpty() && !l.contains(c.trimmed())) l << c.trimmed();
    for (const char* n : {"SRX", "SRX_STRING", "STX", "STX_STRING"})
        if (!l.contains(QLatin1String(n))) l << QLatin1String(n);
    return l;
}

bool AdifZuordnung::nichtAngeboten(const QString& name)
{
    static const QStringList nie{QStringLiteral("EOR"),           QStringLiteral("QSO_DATE_OFF"),
                                 QStringLiteral("TIME_OFF"),      QStringLiteral("STATION_CALLSIGN"),
                                 QStringLiteral("MY_GRIDSQUARE"), QStringLiteral("COMMENT")};
    return nie.contains(name);
}

QString AdifZuordnung::logFeldName(const QString& eintrag)
{
    const int p = int(eintrag.indexOf(QStringLiteral(" (")));
    return p < 0 ? eintrag : eintrag.left(p);
}

bool AdifZuordnung::lade(const TContestRec& r, const QStringList& feldnamen, bool automatisch)
{
    rechts = logFelder(r);
    links.clear();
    bool automatischZugeordnet = false;
    // A file may bring very many names: each is looked up once, and no text is made for a name that is not mapped.
    QSet<QString> frei;
    // The names a log field is mapped onto ("NAME (name)"), and the first log field of each text that is still
    // free: a name is looked up in them instead of being compared with every log field.
    QSet<QString> zugeordnet;
    auto merkeZugeordnet = [&](const QString& e) {
        if (!e.endsWith(QLatin1Char(')'))) return;
        for (qsizetype p = 0; p + 1 < e.size(); ++p)
            if (e[p] == QLatin1Char('(')) zugeordnet.insert(e.mid(p + 1, e.size() - p - 2));
    };
    QHash<QString, qsizetype> ziel;
    for (qsizetype i = rechts.size() - 1; i >= 0; --i) {
        merkeZugeordnet(rechts[i]);
        if (!rechts[i].contains(QLatin1Char('('))) ziel.insert(rechts[i], i);
    }
    for (const QString& name : feldnamen) {
        if (nichtAngeboten(name) || frei.contains(name)) continue;
        if (automatisch) {
            if (zugeordnet.contains(name)) continue;
            // The first free log field of the name; a "DOK" field takes the DARC_DOK, a "LOC" field the GRIDSQUARE.
            qsizetype i = ziel.value(name, -1);
            auto auch = [&](const char* feld) {
                const qsizetype k = ziel.value(QString::fromLatin1(feld), -1);
                if (k >= 0 && (i < 0 || k < i)) i = k;
            };
            if (name == QLatin1String("DARC_DOK")) auch("DOK");
            if (name == QLatin1String("GRIDSQUARE")) auch("LOC");
            if (i >= 0) {
                const QString feld = rechts[i];
                rechts[i] += QStringLiteral(" (") + name + QLatin1Char(')');
                merkeZugeordnet(rechts[i]);
                ziel.remove(feld);
                for (qsizetype k = i + 1; k < rechts.size(); ++k)
                    if (rechts[k] == feld) {
                        ziel.insert(feld, k);
                        break;
                    }
                automatischZugeordnet = true;
                continue;
            }
        }
        links << name;
        frei.insert(name);
    }
    return automatischZugeordnet;
}

bool AdifZuordnung::ordneZu(int zeile, const QString& adifName)
{
    if (zeile < 0 || zeile >= rechts.size() || rechts[zeile].contains(QLatin1Char('(')) || !links.contains(adifName))
        return false;
    rechts[zeile] += QStringLiteral(" (") + adifName + QLatin1Char(')');
    links.removeAll(adifName);
    return true;
}

bool AdifZuordnung::zugeordnet() const
{
    return std::any_of(rechts.begin(), rechts.end(), [](const QString& e) { return e.contains(QLatin1Char('(')); });
}

QString AdifZuordnung::adifFeld(const QString& logFeld) const
{
    for (const QString& e : rechts) {
        if (logFeldName(e) != logFeld) continue;
        const int a = int(e.indexOf(QLatin1Char('('))), b = int(e.lastIndexOf(QLatin1Char(')')));
        return a < 0 || b < a ? QString() : e.mid(a + 1, b - a - 1);
    }
    // A field the list does not offer is read under its own name.
    return logFeld;
}

bool AdifZuordnung::gelesen(const QString& adifName) const
{
    if (adifName == QLatin1String("NAME") || adifName == QLatin1String("QTH") ||
        adifName == QLatin1String("GRIDSQUARE"))
        return !std::any_of(rechts.begin(), rechts.end(), [&](const QString& e) {
            return logFeldName(e) == adifName;
        }) || adifFeld(adifName) == adifName;
    return std::any_of(rechts.begin(), rechts.end(), [&](const QString& e) { return zugeordnetAls(e, adifName); });
}

// ---- report ------------------------------------------------------------------------------------------------

QString AdifImportBericht::text() const
{
    if (abgebrochen) {
        QString t = QStringLiteral("Import abgebrochen: kein QSO übernommen.");
        if (abbruchBei > 0)
            t += QStringLiteral("\r\nAbgebrochen bei Datensatz %1 von %2: die %3 bis dahin importierten QSOs wurden "
                                "zurückgenommen, das Log ist unverändert.")
                     .arg(abbruchBei)
                     .arg(abbruchVon)
                     .arg(vorAbbruch);
        return t + (fehler.isEmpty() ? QString() : QStringLiteral("\r\n") + fehler);
    }
    QString t = QStringLiteral("%1 Datensätze gelesen, %2 importiert").arg(gelesen).arg(uebernommen);
    if (abgewieseneAnzahl() > 0) t += QStringLiteral(", %1 abgewiesen").arg(abgewieseneAnzahl());
    const std::pair<Grund, const char*> gruende[] = {
        {Doppelt, "Calls doppelt"},
        {Call, "fehlende oder ungültige Calls"},
        {Band, "fehlende oder falsche Bandangaben"},
        {Mode, "fehlende oder falsche Modeangaben"},
        {Zeit, "fehlende oder falsche Zeitangaben"},
        {Abgewiesen, "von den Contestregeln abgewiesen"},
        {Fehlerhaft, "mit fehlerhaften ADIF-Feldern"},
        {ZuLang, "mit Werten, die nicht ins Log passen"},
        {Unvollstaendig, "unvollständig (ohne <EOR>)"},
    };
    for (const auto& [g, wort] : gruende)
        if (anzahl[g] > 0) t += QStringLiteral("\r\n%1 %2").arg(anzahl[g]).arg(QString::fromUtf8(wort));
    constexpr int kZeilen = 20;
    for (int i = 0; i < abgewiesen.size() && i < kZeilen; ++i)
        t += QStringLiteral("\r\n  ") + abgewiesen[i];
    if (abgewiesen.size() > kZeilen) t += QStringLiteral("\r\n  ... (%1 weitere)").arg(abgewiesen.size() - kZeilen);
    if (!gekuerzt.isEmpty()) t += QStringLiteral("\r\nGekürzt übernommen:");
    for (int i = 0; i < gekuerzt.size() && i < kZeilen; ++i)
        t += QStringLiteral("\r\n  ") + gekuerzt[i];
    if (gekuerzt.size() > kZeilen) t += QStringLiteral("\r\n  ... (%1 weitere)").arg(gekuerzt.size() - kZeilen);
    if (!verworfeneFelder.isEmpty())
        t += QStringLiteral("\r\nFelder mit Zeichen außerhalb von Windows-1252 (nicht übernommen): ") +
             verworfeneFelder.join(QStringLiteral(", "));
    if (!nichtZugeordnet.isEmpty())
        t += QStringLiteral("\r\nNicht zugeordnete Felder (nicht übernommen): ") +
             nichtZugeordnet.join(QStringLiteral(", "));
    return t;
}

// ---- checks ------------------------------------------------------------------------------------------------

bool AdifImport::modeOK(const TContestRec& r, const QString& mode)
{
    const bool klassisch = mode == QLatin1String("CW") || mode == QLatin1String("SSB") || mode == QLatin1String("FM");
    for (const QString& m : r.ModeArray) {
        if (m.isEmpty()) continue;
        if (m == mode) return true;
        if ((m == QLatin1String("DIGITAL") || m == QLatin1String("MGM")) && !klassisch) return true;
    }
    return false;
}

bool AdifImport::bandOK(const TContestRec& r, QChar code)
{
    if (code.isNull() || code == QLatin1Char(' ')) return false;
    return std::any_of(r.BandArray.begin(), r.BandArray.end(), [&](QChar b) { return !b.isNull() && b == code; });
}

bool AdifImport::datumZeitOK(const TContestRec& r, int datum, int zeit)
{
    const QString von = r.DatumVon.trimmed(), bis = r.Datumbis.trimmed();
    if (von.isEmpty() && bis.isEmpty()) return true;
    auto tag = [](const QString& s) { return D().DateStringToDate(s, QStringLiteral("dd.mm.yyyy")); };
    auto sek = [](QString s) {
        s = s.trimmed();
        if (s.isEmpty()) return -1;
        if (s.size() == 5) s += QStringLiteral(":00");
        return D().TimeStringToTime(s, QStringLiteral("hh:mm:ss"));
    };
    // A contest with only one of its dates lasts that one day.
    const int v = tag(von.isEmpty() ? bis : von), b = tag(bis.isEmpty() ? von : bis);
    const int zv = sek(r.zeitvon), zb = sek(r.zeitbis);
    if (v > 0 && (datum < v || (datum == v && zv >= 0 && zeit < zv))) return false;
    if (b > 0 && (datum > b || (datum == b && zb >= 0 && zeit > zb))) return false;
    return true;
}

// ---- the run -------------------------------------------------------------------------------------------------

AdifLauf::AdifLauf(EntryModel& m) : m(m)
{
    m.setzeLauf(this);
}

AdifLauf::~AdifLauf()
{
    m.setzeLauf(nullptr);
}

void AdifLauf::gespeichert(const TContLog& q)
{
    ++m_zeilen;
    if (m_callsLog >= 0) callMerken(q.CALL());
}

void AdifLauf::callMerken(const QString& call)
{
    m_calls.insert(call.trimmed().toUpper());
    m_calls.insert(TContLogAlle::basisCall(call));
}

bool AdifLauf::keinFrueheresQSO(int logNummer, const QString& call)
{
    // The calls are read once per run and the run's own saves add theirs; any other write since makes them be
    // read again.
    const qint64 stand = contestdienste::eigeneAenderungen();
    if (m_callsLog != logNummer || stand - m_callsStand != m_zeilen - m_callsZeilen) {
        m_callsLog = -1;
        m_calls.clear();
        ContestQSOTabelle tab(logNummer);
        const bool gelesen = tab.alle([this](TContLog& q) {
            callMerken(q.CALL());
            return true;
        });
        if (!gelesen) return false;
        m_callsLog = logNummer;
        m_callsStand = stand;
        m_callsZeilen = m_zeilen;
        m_callGefragtZeilen = -1;
    }
    if (m_callGefragtZeilen == m_zeilen && m_callGefragt == call) return m_callAntwort;
    const QString basis = TContLogAlle::basisCall(call);
    m_callAntwort = !m_calls.contains(call.trimmed().toUpper()) && !m_calls.contains(basis) &&
                    !m_calls.contains(basis.trimmed().toUpper());
    m_callGefragt = call;
    m_callGefragtZeilen = m_zeilen;
    return m_callAntwort;
}

bool AdifLauf::multiGearbeitet(const MultiFrage& frage, const std::function<bool()>& suche)
{
    // When the run's own saves are all that was written since the answers were found (the count of changed rows
    // went up by exactly as many), a value found worked is still found: the search asks whether any QSO of the
    // value counts, and QSOs were only added. A value not found may have come with an added QSO and is searched
    // again. Any other write (a changed or deleted row) forgets every answer.
    if (const qint64 stand = contestdienste::eigeneAenderungen(); stand != m_antwortStand) {
        if (m_antwortStand < 0 || stand - m_antwortStand != m_zeilen - m_antwortZeilen) m_gearbeitet.clear();
        m_nicht.clear();
        m_antwortStand = stand;
        m_antwortZeilen = m_zeilen;
    }
    if (m_gearbeitet.contains(frage)) return true;
    if (m_nicht.contains(frage)) return false;
    const bool gearbeitet = suche();
    QSet<MultiFrage>& antworten = gearbeitet ? m_gearbeitet : m_nicht;
    if (antworten.size() >= 4096) antworten.clear();
    antworten.insert(frage);
    return gearbeitet;
}

// ---- import --------------------------------------------------------------------------------------------------

QString AdifImport::wert(const AdifDatensatz& d, const AdifZuordnung* z, const QString& logFeld) const
{
    if (logFeld.isEmpty()) return QString();
    if (!z) return feldWert(d, logFeld.toUpper());
    QString name;
    if (z == m_feldVon) {
        // Within one run the mapping stands: each log field's file field is looked up once.
        auto it = m_feld.constFind(logFeld);
        if (it == m_feld.cend()) it = m_feld.insert(logFeld, z->adifFeld(logFeld));
        name = *it;
    } else {
        name = z->adifFeld(logFeld);
    }
    return name.isEmpty() ? QString() : feldWert(d, name);
}

QString AdifImport::feldWert(const AdifDatensatz& d, const QString& name) const
{
    QString v = d.wert(name);
    m_zuletztGelesen = name;
    if (m_umbruchIn.isEmpty() &&
        std::any_of(v.cbegin(), v.cend(), [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }))
        m_umbruchIn = name;
    return v;
}

QString AdifImport::wert(const AdifDatensatz& d, const AdifZuordnung* z, const char* logFeld) const
{
    if (!z || z != m_feldVon) return wert(d, z, QString::fromLatin1(logFeld));
    for (const auto& [literal, name] : m_feldLiteral)
        if (literal == logFeld) return name.isEmpty() ? QString() : feldWert(d, name);
    const QString name = z->adifFeld(QString::fromLatin1(logFeld));
    m_feldLiteral.emplace_back(logFeld, name);
    return name.isEmpty() ? QString() : feldWert(d, name);
}

namespace {

// The first value of the exchange that the QSO q, made from the entry f, does not hold whole: the file field, its
// value and what of it would stay; empty when every value fits. quelle* name the file field of each part of the
// sent and received exchange (empty for a part the file did not give).
QString zuLangesAustauschfeld(const TContestRec& r, const TContLog& q, const EntryFelder& f,
                              const std::array<QString, 5>& quelleS, const std::array<QString, 5>& quelleE,
                              const AdifDatensatz& d)
{
    auto text = [&](const QString& feld, const QString& bliebe) {
        return QStringLiteral("Feld %1 \"%2\" passt nicht ins Log (es bliebe \"%3\")").arg(feld, d.wert(feld), bliebe);
    };
    // In a listener log the sides are swapped: the received parts are stored as the sent exchange.
    const auto& gesendet = r.SWLMode ? f.eRSTr : f.eRSTs;
    const auto& empfangen = r.SWLMode ? f.eRSTs : f.eRSTr;
    const auto& quelleGesendet = r.SWLMode ? quelleE : quelleS;
    const auto& quelleEmpfangen = r.SWLMode ? quelleS : quelleE;
    // The packed exchange of a side: each part after the report as the entry gives it, and as the log stores it.
    auto seite = [&](const std::array<QString, 5>& t, const std::array<QString, 5>& quelle,
                     const QString& gespeichert) -> QString {
        // Stored as the entry gives it: every part is held whole.
        const QString gegeben = TContLogAlle::ErstelleRST(t[1], t[2], t[3], t[4]);
        if (gegeben == gespeichert) return QString();
        std::array<QString, 5> soll, ist;
        TContLogAlle::ZerlegeRST(gegeben, soll[1], soll[2], soll[3], soll[4]);
        TContLogAlle::ZerlegeRST(gespeichert, ist[1], ist[2], ist[3], ist[4]);
        for (size_t i = 2; i <= 4; ++i) {
            if (soll[i] == ist[i]) continue;
            // The part's own field, or the field whose parts it follows.
            for (size_t k = i; k >= 2; --k)
                if (!quelle[k].isEmpty()) return text(quelle[k], ist[i]);
            return QStringLiteral("Austausch \"%1\" passt nicht ins Log (es bliebe \"%2\")").arg(soll[i], ist[i]);
        }
        return QString();
    };
    if (QString t = seite(gesendet, quelleGesendet, TContestFkt::GetRSTs(q)); !t.isEmpty()) return t;
    if (QString t = seite(empfangen, quelleEmpfangen, TContestFkt::GetRSTr(q)); !t.isEmpty()) return t;
    // The exchange parts that go into fields of their own (a DOK, a zone, a member number): a stored value that is
    // only the beginning of the part was cut to the field.
    const std::array<int, 3> arten{r.ZweitRSTr, r.DrittRSTr, r.ViertRSTr};
    for (size_t n = 2; n <= 4; ++n) {
        const QString& p = empfangen[n];
        if (p.isEmpty() || quelleEmpfangen[n].isEmpty()) continue;
        QString gespeichert;
        switch (arten[n - 2]) {
        case 4:
        case 7:
        case 8:
        case 17:
            gespeichert = q.DOK1().isEmpty() ? QString() : q.DOK1() + q.DOK2();
            break;
        case 15:
            gespeichert = q.WAZ_USStaat();
            break;
        case 16:
        case 19:
            gespeichert = q.Call2();
            break;
        default:
            break;
        }
        if (!gespeichert.isEmpty() && gespeichert.size() < p.size() && p.startsWith(gespeichert))
            return text(quelleEmpfangen[n], gespeichert);
    }
    return QString();
}

} // namespace

AdifImportBericht::Grund AdifImport::importiereEinen(const AdifDatensatz& d, const AdifZuordnung* z,
                                                     const AdifImportOptionen& opt, QString& grund, bool& schreibFehler,
                                                     QStringList* gekuerzt)
{
    using B = AdifImportBericht;
    schreibFehler = false;
    if (gekuerzt) gekuerzt->clear();
    m_umbruchIn.clear();
    auto w = [&](const char* n) { return wert(d, z, n); };
    if (!d.fehler.isEmpty()) {
        grund = d.fehler;
        return B::Fehlerhaft;
    }
    // Mode: the record's, or the current one when it has none.
    QString mode = w("MODE").toUpper();
    if (mode.isEmpty()) mode = m.stand().aktMode;
    if (opt.modeBandCheck && !modeOK(r, mode)) {
        grund = QStringLiteral("Mode %1 nicht im Contest").arg(mode);
        return B::Mode;
    }
    // Band: by the frequency when there is one, else by the band's name; the current band when neither.
    const QString freqText = w("FREQ"), bandText = w("BAND");
    double mhz = 0;
    QChar band = m.stand().aktBand;
    if (!freqText.isEmpty()) {
        if (!adif::frequenz(freqText, mhz)) {
            grund = QStringLiteral("Frequenz %1 ist keine Zahl").arg(freqText);
            return B::Band;
        }
        band = oBaender ? oBaender->Freq2Code(double(float(mhz))) : QChar();
    } else if (!bandText.isEmpty()) {
        // Within one run the band table and the contest's bands stand: each band name is looked up once.
        const auto bekannt = m_bandVonName.constFind(bandText);
        if (m_imLauf && bekannt != m_bandVonName.cend()) {
            band = *bekannt;
        } else {
            band = oBaender ? oBaender->BandName2Code(bandText) : QChar();
            if ((band.isNull() || band == QLatin1Char(' ')) && oBaender)
                for (QChar c : r.BandArray)
                    if (!c.isNull() && (oBaender->Code2BandName(c, true).compare(bandText, Qt::CaseInsensitive) == 0 ||
                                        oBaender->Code2BandName(c, false).compare(bandText, Qt::CaseInsensitive) == 0))
                        band = c;
            if (m_imLauf && m_bandVonName.size() < 256) m_bandVonName.insert(bandText, band);
        }
    }
    if (band.isNull() || band == QLatin1Char(' ')) {
        grund = QStringLiteral("Band unbekannt (%1)").arg(freqText.isEmpty() ? bandText : freqText);
        return B::Band;
    }
    if (opt.modeBandCheck && !bandOK(r, band)) {
        grund = QStringLiteral("Band %1 nicht im Contest").arg(bandText.isEmpty() ? freqText : bandText);
        return B::Band;
    }
    // Date and time must be in the record: the last QSO's never stand in for them.
    const QString datum = adif::datum(w("QSO_DATE")), zeit = adif::zeit(w("TIME_ON"));
    if (datum.isEmpty() || zeit.isEmpty()) {
        grund = datum.isEmpty() ? QStringLiteral("Datum fehlt oder ungültig (%1)").arg(w("QSO_DATE"))
                                : QStringLiteral("Uhrzeit fehlt oder ungültig (%1)").arg(w("TIME_ON"));
        return B::Zeit;
    }
    if (opt.datumZeitCheck && !datumZeitOK(r, D().DateStringToDate(datum, QStringLiteral("dd.mm.yyyy")),
                                           D().TimeStringToTime(zeit, QStringLiteral("hh:mm:ss")))) {
        grund = QStringLiteral("%1 %2 außerhalb der Contestzeit").arg(datum, zeit.left(5));
        return B::Zeit;
    }
    const QString call = w("CALL").toUpper();
    const QString normal = EntryModel::normalisiereCall(call);
    if (call.isEmpty() || TContLogAlle::Callok(normal) != 0 || !EntryModel::falschesCallZeichen(normal).isEmpty()) {
        grund = call.isEmpty() ? QStringLiteral("kein Call") : QStringLiteral("Call %1 ungültig").arg(call);
        return B::Call;
    }

    // The record goes into the entry as the operator would type it: band and mode first, then the fields. The
    // entry comes freshly prepared, its edits showing it; after a change of band or mode they show the entry of
    // the new band and mode.
    const bool wechsel = band != m.stand().aktBand || mode.left(6) != m.stand().aktMode;
    if (band != m.stand().aktBand) m.WechsleBand(band);
    if (mode.left(6) != m.stand().aktMode) m.WechsleMode(mode);
    if (wechsel) m.QSOinEditor();
    m.setzeFeld(EntryFeld::emode, mode);
    if (mhz > 0) m.setzeFeld(EntryFeld::eFreq, QString::number(mhz, 'f', 4));
    m.setzeFeld(EntryFeld::eDatum, datum);
    m.setzeFeld(EntryFeld::eZeit, zeit);
    m.setzeFeld(EntryFeld::eCall, call);
    const QString loc = w("GRIDSQUARE");
    for (int n = 2; n <= 4; ++n) {
        const int art = n == 2 ? r.ZweitRSTr : n == 3 ? r.DrittRSTr : r.ViertRSTr;
        if ((art == 5 || art == 6) && !loc.isEmpty()) m.setzeFeld(rstrFeld(n), loc);
    }
    m.setzeFokus(EntryFeld::eCall);
    m.eCallExit(false);
    if (m.eintrag().CALL().isEmpty()) {
        // A duplicate rule refused the call (its warning is in the entry line's notice).
        grund = m.anzeige().hinweis.isEmpty() ? QStringLiteral("Call doppelt") : m.anzeige().hinweis;
        grund.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return B::Doppelt;
    }
    // The entry shows the record's date and time again (the call check may have shown the buffer).
    m.setzeFeld(EntryFeld::eDatum, datum);
    m.setzeFeld(EntryFeld::eZeit, zeit);
    const QString name = w("NAME"), qth = w("QTH");
    m.uebernimmNameQTH(name, qth);

    // Sent exchange: the report, then its parts (a long RST_SENT carries them, or STX_STRING / STX). Beside each
    // part the file field it came from.
    EntryFelder felder = m.felder();
    auto& s = felder.eRSTs;
    std::array<QString, 5> quelleS, quelleE;
    auto teile = [](const QString& text, std::array<QString, 5>& t, std::array<QString, 5>& quelle,
                    const QString& feld) {
        adif::teileDrei(text, t[2], t[3], t[4]);
        const int striche = int(text.count(QLatin1Char('/')));
        for (int i = 2; i <= std::min(4, 2 + striche); ++i)
            quelle[size_t(i)] = feld;
    };
    const QString rs = w("RST_SENT");
    const QString rsFeld = m_zuletztGelesen;
    if (rs.size() < 4) {
        if (!rs.isEmpty()) s[1] = rs;
        QString x = w("STX_STRING");
        if (x.isEmpty()) x = w("STX");
        if (!x.isEmpty()) teile(x, s, quelleS, m_zuletztGelesen);
    } else {
        s[1] = rs.left(3);
        teile(rs.mid(3), s, quelleS, rsFeld);
    }
    // Received exchange likewise; fields the contest captions are read from the fields mapped onto them.
    auto& e = felder.eRSTr;
    QString captionFeld;
    auto captionWert = [&](const QString& caption) {
        const QString c = caption.trimmed();
        captionFeld.clear();
        if (c.isEmpty()) return QString();
        const int p = int(c.indexOf(QLatin1Char('/')));
        QString v = wert(d, z, p < 0 ? c : c.left(p).trimmed());
        if (v.isEmpty() && p >= 0) v = wert(d, z, c.mid(p + 1).trimmed());
        if (!v.isEmpty()) captionFeld = m_zuletztGelesen;
        return v;
    };
    const QString rr = w("RST_RCVD");
    const QString rrFeld = m_zuletztGelesen;
    if (rr.size() < 4) {
        if (!rr.isEmpty()) e[1] = rr;
        QString x = w("SRX_STRING");
        if (x.isEmpty()) x = w("SRX");
        bool geteilt = false;
        if (!x.isEmpty()) {
            e[2].clear();
            teile(x, e, quelleE, m_zuletztGelesen);
            geteilt = true;
        }
        if (!geteilt) {
            auto setze = [&](size_t i, const QString& v) {
                if (v.isEmpty()) return;
                e[i] = v;
                quelleE[i] = captionFeld;
            };
            setze(2, captionWert(r.RST2caption));
            setze(3, captionWert(r.RST3caption));
            setze(4, captionWert(r.RST4caption));
        }
    } else {
        e[1] = rr.left(3);
        const QString rest = rr.mid(3);
        const int p = int(rest.indexOf(QLatin1Char('/')));
        e[2] = p < 0 ? rest : rest.left(p);
        quelleE[2] = rrFeld;
        if (p >= 0) {
            e[3] = rest.mid(p + 1);
            quelleE[3] = rrFeld;
        }
        auto setze = [&](size_t i, const QString& v) {
            e[i] = v;
            quelleE[i] = captionFeld;
        };
        if (e[2].isEmpty()) setze(2, captionWert(r.RST2caption));
        if (e[3].isEmpty()) setze(3, captionWert(r.RST3caption));
        if (const QString v = captionWert(r.RST4caption); !v.isEmpty()) setze(4, v);
    }
    // A value the entry takes is one line: a line break inside one would carry the rest of the line into the
    // exchange in place of the fields that belong there.
    if (!m_umbruchIn.isEmpty()) {
        grund = QStringLiteral("Feld %1: Zeilenumbruch im Wert").arg(m_umbruchIn);
        return B::Fehlerhaft;
    }
    m.setzeFelder(felder);
    // As when the last edit of the line is left with Enter.
    m.setzeFokus(EntryFeld::eRSTr2);
    m.EditorInQSO();
    // What the log stores of the values: an exchange it cannot hold whole refuses the record (a part cut or run
    // into the next field would count for something else); a name or QTH stored shorter is named in the report.
    const TContLog& q = m.eintrag();
    if (const QString zuLang = zuLangesAustauschfeld(r, q, felder, quelleS, quelleE, d); !zuLang.isEmpty()) {
        grund = zuLang;
        return B::ZuLang;
    }
    if (gekuerzt) {
        const QString nq = q.NameQTH();
        const int semi = int(nq.indexOf(QLatin1Char(';')));
        const QString gespeichertName = semi < 0 ? nq : nq.left(semi),
                      gespeichertQTH = semi < 0 ? QString() : nq.mid(semi + 1);
        auto pruefe = [&](const char* feld, const QString& wert, const QString& gespeichert) {
            if (!wert.isEmpty() && gespeichert != wert)
                *gekuerzt
                    << QStringLiteral("%1 \"%2\" gespeichert als \"%3\"").arg(QLatin1String(feld), wert, gespeichert);
        };
        pruefe("NAME", name, gespeichertName);
        pruefe("QTH", qth, gespeichertQTH);
    }
    m.CheckMulti();
    if (!m.QSOok()) {
        grund = m.anzeige().hinweis;
        grund.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (grund.contains(QLatin1String("bereits")) || grund.contains(QLatin1String("already"))) return B::Doppelt;
        if (grund.isEmpty()) grund = QStringLiteral("von den Contestregeln abgewiesen");
        return B::Abgewiesen;
    }
    if (!m.speichern(true)) {
        schreibFehler = true;
        grund = m.anzeige().hinweis;
    }
    return B::Ok;
}

AdifImportBericht AdifImport::importiere(const AdifDatei& datei, const AdifZuordnung* z, const AdifImportOptionen& opt)
{
    AdifImportBericht b;
    if (!datei.fehler.isEmpty()) {
        b.abgebrochen = true;
        b.fehler = datei.fehler;
        return b;
    }
    const int n = int(datei.saetze.size());
    // Every record of the file: those with their end-of-record mark and an incomplete last one.
    b.gelesen = n + (datei.letzterOhneEOR ? 1 : 0);
    // The progress display, closed whichever way the run ends.
    struct Anzeige
    {
        ToFortschritt* f = fortschrittsAnzeige();
        ~Anzeige()
        {
            if (f) f->ende();
        }
    } anzeige;
    if (anzeige.f) anzeige.f->beginne(QStringLiteral("ADIF-Import"), QString(), n, true);
    const int schritt = std::max(1, n / 200);
    // The file fields of the mapping, looked up once per run.
    m_feld.clear();
    m_feldLiteral.clear();
    m_bandVonName.clear();
    m_imLauf = true;
    m_feldVon = z;
    // The score and multiplier texts of the entry are made once, when the run has ended.
    // The run that holds the log: set up once the write lock is held, ended before the counts are made again.
    std::optional<AdifLauf> lauf;
    struct Ende
    {
        AdifImport& i;
        std::optional<AdifLauf>& lauf;
        ~Ende()
        {
            i.m_feldVon = nullptr;
            i.m_imLauf = false;
            lauf.reset();
            i.m.anzeigeRuhen(false);
        }
    } ende{*this, lauf};
    m.anzeigeRuhen(true);
    // The whole run is one transaction: the log holds all of its QSOs or none.
    std::unique_ptr<contestdienste::ContestTransaktion> tx;
    try {
        tx = std::make_unique<contestdienste::ContestTransaktion>();
    } catch (const std::exception& ex) {
        b.abgebrochen = true;
        b.fehler = QStringLiteral("Das Log kann nicht geschrieben werden: ") + QString::fromUtf8(ex.what());
        return b;
    }
    // The entry goes back to the operator's band and mode afterwards.
    const QChar band0 = m.stand().aktBand;
    const QString mode0 = m.stand().aktMode;
    // After a saved last record the entry is already the next one, prepared by that save with the counts it
    // left current; after a refused one (or none taken, or a run ended early) it is prepared afresh.
    auto zurueckAufBandMode = [&](bool eintragFrisch) {
        const bool wechsel = m.stand().aktBand != band0 || m.stand().aktMode != mode0;
        if (m.stand().aktBand != band0) m.WechsleBand(band0);
        if (m.stand().aktMode != mode0) m.WechsleMode(mode0);
        if (wechsel || !eintragFrisch) m.preeingabe();
    };
    auto zurueck = [&](const QString& warum, int bei) {
        tx.reset();
        lauf.reset();
        m.nachLogAenderung();
        zurueckAufBandMode(false);
        AdifImportBericht a;
        a.gelesen = b.gelesen;
        a.abgebrochen = true;
        a.fehler = warum;
        a.abbruchBei = bei;
        a.abbruchVon = b.gelesen;
        a.vorAbbruch = b.uebernommen;
        return a;
    };
    // The calls of a record.
    auto calls = [](const AdifDatensatz& d) {
        QStringList l;
        for (const AdifFeld& f : d.felder)
            if (f.name == QLatin1String("CALL") && !f.wert.isEmpty()) l << f.wert;
        return l.isEmpty() ? QString() : QStringLiteral(" (") + l.join(QStringLiteral(", ")) + QLatin1Char(')');
    };
    // The serial numbers are searched again now that the run holds the write lock; its saves carry them on.
    // Nothing but the run writes to the log until it ends.
    m.nummernNeuSuchen();
    lauf.emplace(m);
    m.preeingabe();
    bool frisch = true;
    // The dropped fields named so far: a file may bring very many names.
    QSet<QString> verworfen;
    for (int i = 0; i < n; ++i) {
        const AdifDatensatz& d = datei.saetze[size_t(i)];
        // A refused record leaves its values in the entry: the next record starts from a fresh one.
        if (!frisch) m.preeingabe();
        QString grund;
        bool schreibFehler = false;
        AdifImportBericht::Grund g = AdifImportBericht::Ok;
        QStringList gekuerzt;
        try {
            g = importiereEinen(d, z, opt, grund, schreibFehler, &gekuerzt);
        } catch (const std::exception& ex) {
            return zurueck(QStringLiteral("Datensatz %1: %2").arg(d.nummer).arg(QString::fromUtf8(ex.what())),
                           d.nummer);
        }
        if (schreibFehler) return zurueck(QStringLiteral("Datensatz %1: %2").arg(d.nummer).arg(grund), d.nummer);
        frisch = g == AdifImportBericht::Ok;
        if (frisch) {
            ++b.uebernommen;
            for (const QString& k : gekuerzt)
                b.gekuerzt << QStringLiteral("Datensatz %1%2: %3").arg(QString::number(d.nummer), calls(d), k);
        } else {
            ++b.anzahl[g];
            b.abgewiesen << QStringLiteral("Datensatz %1%2: %3").arg(QString::number(d.nummer), calls(d), grund);
        }
        for (const QString& f : d.verworfen)
            if (!verworfen.contains(f)) {
                verworfen.insert(f);
                b.verworfeneFelder << f;
            }
        const bool zeigen = anzeige.f && ((i + 1) % schritt == 0 || i + 1 == n);
        if ((zeigen &&
             anzeige.f->zeige(QStringLiteral("Datensatz %1 von %2").arg(d.nummer).arg(b.gelesen), i + 1, n)) ||
            (fortschritt && fortschritt(i + 1, n)))
            return zurueck(QStringLiteral("Vom Benutzer abgebrochen."), d.nummer);
    }
    if (datei.letzterOhneEOR) {
        const int nummer = datei.letzterOhneEORNummer > 0 ? datei.letzterOhneEORNummer : b.gelesen;
        ++b.anzahl[AdifImportBericht::Unvollstaendig];
        b.abgewiesen << QStringLiteral("Datensatz %1%2: die Datei endet ohne <EOR>")
                            .arg(nummer)
                            .arg(datei.letzterOhneEORCall.isEmpty()
                                     ? QString()
                                     : QStringLiteral(" (") + datei.letzterOhneEORCall + QLatin1Char(')'));
    }
    if (!tx->commit()) return zurueck(QStringLiteral("Das Log konnte nicht gespeichert werden."), 0);
    lauf.reset();
    zurueckAufBandMode(frisch && b.uebernommen > 0);
    // The fields of the file whose values went nowhere.
    AdifZuordnung ohne;
    ohne.rechts = AdifZuordnung::logFelder(r);
    for (QString& e : ohne.rechts)
        e += QStringLiteral(" (") + e + QLatin1Char(')');
    for (const QString& f : datei.feldnamen)
        if (!AdifZuordnung::nichtAngeboten(f) && !(z ? *z : ohne).gelesen(f)) b.nichtZugeordnet << f;
    return b;
}
