#include "app/KopfImport.h"

#include <QDate>
#include <QRegularExpression>

namespace {

QStringList felderBlank(const QString& zeile)
{
    static const QRegularExpression ws(QStringLiteral("\\s+"));
    return zeile.trimmed().split(ws, Qt::SkipEmptyParts);
}

QString feld(const QStringList& f, int i)
{
    return i >= 0 && i < f.size() ? f.at(i).trimmed() : QString();
}

bool nurZiffern(const QString& s, int n)
{
    if (s.size() != n) return false;
    for (QChar c : s)
        if (!c.isDigit()) return false;
    return true;
}

QString datumText(int y, int m, int d)
{
    const QDate q(y, m, d);
    return q.isValid() ? q.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// "yyyymmdd", "yyyy-mm-dd" and "yymmdd" (years 2000-2099) as "dd.mm.yyyy".
QString datumYYYYMMDD(const QString& s)
{
    return nurZiffern(s, 8) ? datumText(s.left(4).toInt(), s.mid(4, 2).toInt(), s.mid(6, 2).toInt()) : QString();
}
QString datumISO(const QString& s)
{
    if (s.size() != 10 || s.at(4) != QLatin1Char('-') || s.at(7) != QLatin1Char('-')) return {};
    return datumYYYYMMDD(s.left(4) + s.mid(5, 2) + s.mid(8, 2));
}
QString datumYYMMDD(const QString& s)
{
    return nurZiffern(s, 6) ? datumText(2000 + s.left(2).toInt(), s.mid(2, 2).toInt(), s.mid(4, 2).toInt()) : QString();
}
// "hhmm" as "hh:mm".
QString zeitHHMM(const QString& s)
{
    if (!nurZiffern(s, 4)) return {};
    const int h = s.left(2).toInt(), m = s.mid(2, 2).toInt();
    if (h > 23 || m > 59) return {};
    return s.left(2) + QLatin1Char(':') + s.mid(2, 2);
}

QString stfWert(const QString& zeile, int nr)
{
    const QStringList f = felderBlank(zeile);
    return nr == 1 ? datumYYYYMMDD(feld(f, 0)) : zeitHHMM(feld(f, 1));
}
QString cabrilloWert(const QString& zeile, int nr)
{
    const QStringList f = felderBlank(zeile);
    if (feld(f, 0) != QLatin1String("QSO:")) return {};
    return nr == 1 ? datumISO(feld(f, 3)) : zeitHHMM(feld(f, 4));
}
QString ediWert(const QString& zeile, int nr)
{
    const QStringList f = zeile.split(QLatin1Char(';'));
    return nr == 1 ? datumYYMMDD(feld(f, 0)) : zeitHHMM(feld(f, 1));
}
bool istEdiQSO(const QString& zeile)
{
    return !ediWert(zeile, 1).isEmpty() && !ediWert(zeile, 2).isEmpty();
}

} // namespace

QString ohneSteuerzeichen(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        if (c.category() != QChar::Other_Control)
            r += c;
        else if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\v') ||
                 c == QLatin1Char('\f'))
            r += QLatin1Char(' '); // a line break or tab inside a value separates words
    }
    return r;
}

QString vorErstemBlank(const QString& s)
{
    const int p = int(s.indexOf(QLatin1Char(' ')));
    return p < 0 ? QString() : s.left(p);
}
QString nachErstemBlank(const QString& s)
{
    const int p = int(s.indexOf(QLatin1Char(' ')));
    return p < 0 ? s : s.mid(p + 1);
}

KopfImportArt kopfImportArt(const QString& dateiname)
{
    const QString d = dateiname.toUpper();
    if (d.contains(QLatin1String(".CBR"))) return KopfImportArt::Cabrillo;
    if (d.contains(QLatin1String(".STF"))) return KopfImportArt::STF;
    if (d.contains(QLatin1String(".EDI"))) return KopfImportArt::EDI;
    return KopfImportArt::Keine;
}

namespace {

// Where the value of key begins when the line begins with it (after blanks indenting it); -1 otherwise.
qsizetype schluesselAm(const QString& z, const QString& key)
{
    qsizetype pos = 0;
    while (pos < z.size() && (z.at(pos) == QLatin1Char(' ') || z.at(pos) == QLatin1Char('\t')))
        ++pos;
    return QStringView(z).mid(pos).startsWith(key) ? pos : -1;
}

// The value of one key in lines already in capitals.
QString wertInGrossZeilen(const QStringList& zeilen, const QString& key, int nr)
{
    QString result;
    if (key == QLatin1String("LASTQSO")) {
        // The period end of an EDI file: the last QSO record before the end tag (lines after the records,
        // such as "[END; ...]" or blank lines, are skipped).
        int ende = int(zeilen.size());
        for (int i = 0; i < zeilen.size(); ++i)
            if (zeilen.at(i).trimmed().startsWith(QLatin1String("[END"))) {
                ende = i;
                break;
            }
        for (int i = ende - 1; i >= 0; --i) {
            const QString& z = zeilen.at(i);
            if (z.trimmed().startsWith(QLatin1Char('['))) break;
            if (istEdiQSO(z)) return ediWert(z, nr);
        }
        return {};
    }
    // The next and the previous line that holds anything (a file whose lines end with two CRs has an empty one
    // between each two); empty where there is none.
    auto nachbar = [&](int i, int schritt) {
        for (i += schritt; i >= 0 && i < zeilen.size(); i += schritt)
            if (!zeilen.at(i).trimmed().isEmpty()) return zeilen.at(i);
        return QString();
    };
    int treffer = 0;
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString& z = zeilen.at(i);
        // A key counts at the start of its line only (after blanks indenting it): "SOAPBOX: CLUB: ..." is no club
        // and "X-CALLSIGN:" no call sign.
        const qsizetype pos = schluesselAm(z, key);
        if (pos < 0) continue;
        const QString naechste = nachbar(i, 1);
        const QString vorige = nachbar(i, -1);
        if (key == QLatin1String("QSOLIST")) return stfWert(naechste, nr);
        if (key == QLatin1String("ENDQSOLIST")) return stfWert(vorige, nr);
        if (key == QLatin1String("QSO:")) return cabrilloWert(z, nr);
        if (key == QLatin1String("END-OF-LOG:")) {
            // The last QSO line before the end tag (an ignored "X-QSO:" line may stand between).
            for (int j = i - 1; j >= 0; --j)
                if (schluesselAm(zeilen.at(j), QStringLiteral("QSO:")) >= 0) return cabrilloWert(zeilen.at(j), nr);
            return {};
        }
        if (key == QLatin1String("[QSORECORDS")) return ediWert(naechste, nr);
        result = ohneSteuerzeichen(z.mid(pos + key.size())).trimmed();
        if (++treffer == nr) break;
    }
    return result;
}

// The lines in capitals. CR, LF and CR LF each end a line, also inside an entry of the list (a file whose lines
// end with CR alone arrives as one entry).
QStringList inGross(const QStringList& zeilen)
{
    QStringList r;
    r.reserve(zeilen.size());
    for (const QString& z : zeilen) {
        qsizetype anfang = 0;
        for (qsizetype i = 0; i < z.size(); ++i) {
            const QChar c = z.at(i);
            if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
            r << z.mid(anfang, i - anfang).toUpper();
            if (c == QLatin1Char('\r') && i + 1 < z.size() && z.at(i + 1) == QLatin1Char('\n')) ++i;
            anfang = i + 1;
        }
        if (anfang < z.size() || anfang == 0) r << z.mid(anfang).toUpper();
    }
    return r;
}

} // namespace

QString kopfImportWert(const QStringList& zeilen, const QString& key, int nr)
{
    return wertInGrossZeilen(inGross(zeilen), key, nr);
}

TKopfImportWerte leseKopfImport(KopfImportArt art, const QStringList& zeilen)
{
    // Every key is looked for in the lines in capitals: they are made once.
    const QStringList gross = inGross(zeilen);
    auto w = [&](const char* key, int nr = 1) { return wertInGrossZeilen(gross, QString::fromLatin1(key), nr); };
    const auto vor = vorErstemBlank;
    const auto nach = nachErstemBlank;
    TKopfImportWerte v;
    switch (art) {
    case KopfImportArt::Cabrillo: {
        v.name = w("CALLSIGN:") + QLatin1Char(' ') + w("CONTEST:");
        v.cname = w("NAME:");
        v.strasse = w("ADDRESS:", 1);
        const QString a2 = w("ADDRESS:", 2);
        v.plz = vor(a2);
        v.ort = nach(a2);
        v.email = w("EMAIL:");
        v.dok = w("CLUB:");
        v.datumvon = w("QSO:", 1);
        v.zeitvon = w("QSO:", 2);
        v.datumbis = w("END-OF-LOG:", 1);
        v.zeitbis = w("END-OF-LOG:", 2);
        break;
    }
    case KopfImportArt::STF:
        v.name = w("MYCALL ") + QLatin1Char(' ') + w("CONTEST ");
        v.cname = w("MAILADDRESS", 1);
        v.strasse = w("MAILADDRESS ", 2);
        v.ort = w("MAILADDRESS ", 3);
        v.plz = w("MAILADDRESS ", 4);
        v.email = w("EMAIL ");
        v.dok = w("SPECIFIC ");
        v.datumvon = w("QSOLIST", 1);
        v.zeitvon = w("QSOLIST", 2);
        v.datumbis = w("ENDQSOLIST", 1);
        v.zeitbis = w("ENDQSOLIST", 2);
        break;
    case KopfImportArt::EDI: {
        v.name = w("RCALL=") + QLatin1Char(' ') + w("TNAME=");
        v.cname = w("RNAME=");
        v.strasse = w("RADR1=");
        if (v.strasse.isEmpty()) v.strasse = w("PADR1=");
        const QString padr2 = w("PADR2=");
        v.ort = w("RCITY=");
        if (v.ort.isEmpty()) v.ort = nach(padr2);
        v.plz = w("RPOCO=");
        if (v.plz.isEmpty()) v.plz = vor(padr2);
        v.dok = w("PCLUB=");
        v.datumvon = w("[QSORECORDS", 1);
        v.zeitvon = w("[QSORECORDS", 2);
        v.datumbis = w("LASTQSO", 1);
        v.zeitbis = w("LASTQSO", 2);
        break;
    }
    case KopfImportArt::Keine:
        break;
    }
    // The values go into one-line edits: nothing of a damaged file's control characters comes with them.
    for (QString* f : {&v.name, &v.cname, &v.strasse, &v.plz, &v.ort, &v.email, &v.dok, &v.datumvon, &v.zeitvon,
                       &v.datumbis, &v.zeitbis})
        *f = ohneSteuerzeichen(*f);
    return v;
}
