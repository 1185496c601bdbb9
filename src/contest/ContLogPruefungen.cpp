// The exchange checks of the entry line: callsign form, German station, DOKs with the special DOKs and the
// Swiss cantons, Holyland areas, US states, district letters, and the split and join of an exchange text.
// They need nothing but the contest type code.
#include "contest/ContLogAlle.h"

#include <QSet>

namespace {

// Only ASCII capitals count as letters here; lower-case letters and umlauts do not.
bool istBuchstabe(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}
bool istZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QSet<QString> textMenge(const char* liste)
{
    QSet<QString> r;
    for (const QString& s : QString::fromLatin1(liste).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        r.insert(s);
    return r;
}

// Two-character DOKs that DOKokalle admits; a DOK of three or more characters needs no list.
const QSet<QString>& sonderDOKs()
{
    static const QSet<QString> m =
        textMenge("BN BS BY CW DC DN DW DX FA FM IM IW JK JL JR KA MF MH ND RP SD SH SQ WN XX YL VO "
                  "1N 2N 3N 4N 5N 6N 7N 8N 9N");
    return m;
}

const QSet<QString>& kantone()
{
    static const QSet<QString> m =
        textMenge("AG AI AR BE BL BS FR GE GL GR JU LU NE NW OW SG SH SO SZ TG TI UR VD VS ZG ZH");
    return m;
}

const QSet<QString>& holylandGebiete()
{
    static const QSet<QString> m = textMenge("AK AS AZ BL BS HB HD HF HG HS JN JS KT PT RA RH RM SM TA TK YN YZ ZF");
    return m;
}

const QSet<QString>& usStaaten()
{
    static const QSet<QString> m =
        textMenge("AK AL AR AZ CA CO CT DC DE FL GA HI IA ID IL IN KS KY LA MA MD ME MI MN MO MS MT NC ND NE "
                  "NH NJ NM NV NY OH OK OR PA RI SC SD TN TX UT VA VT WA WI WV WY");
    return m;
}

// The Swiss contests check cantons instead of DOKs; these contests treat every station as German.
bool schweizTyp(uint8_t typ)
{
    return typ == 'z' || typ == 16;
}

} // namespace

uint8_t TContLogAlle::Callok(const QString& s0)
{
    // Gives 1 for a base call under three characters and 2 for one that begins with two digits or
    // three letters; a call holding STAYHOME is 0 at once. So "DL1AB" gives 0 and "ABC1" gives 2.
    const QString s = basisCall(s0.trimmed());
    if (s.size() < 3) return 1;
    if (s.contains(QLatin1String("STAYHOME"))) return 0;
    if (istZiffer(s[0]) && istZiffer(s[1])) return 2;
    if (istBuchstabe(s[0]) && istBuchstabe(s[1]) && istBuchstabe(s[2])) return 2;
    return 0;
}

bool TContLogAlle::IstDLCall(const QString& s, uint8_t typ)
{
    // Types 'K', 'B' and the Swiss types treat every call as German. Otherwise the call needs D
    // and then a letter A to H or J to R: "DL1AB" passes and "DI1AB" fails.
    if (typ == 'K' || typ == 'B' || schweizTyp(typ)) return true;
    if (s.size() < 2 || s[0] != QLatin1Char('D')) return false;
    const QChar z = s[1];
    return (z >= QLatin1Char('A') && z <= QLatin1Char('H')) || (z >= QLatin1Char('J') && z <= QLatin1Char('R'));
}

bool TContLogAlle::DOKokalle(const QString& s, uint8_t typ)
{
    // The checks run in order: at least two characters, not one of the three excluded M DOKs, and
    // at least one letter. Then the Swiss types need a canton. Otherwise three or more characters
    // always pass, "NM" passes only in type '1', and other two-character DOKs need the special
    // list.
    if (s.size() < 2) return false;
    if (s.size() == 3 && (s == QLatin1String("M26") || s == QLatin1String("M29") || s == QLatin1String("M36")))
        return false;
    bool buchstabe = false;
    for (QChar c : s)
        buchstabe = buchstabe || istBuchstabe(c);
    if (!buchstabe) return false;
    if (schweizTyp(typ)) return kantone().contains(s);
    if (s.size() >= 3) return true;
    if (s == QLatin1String("NM")) return typ == '1';
    return sonderDOKs().contains(s);
}

bool TContLogAlle::dokokholyland(const QString& s)
{
    // Five characters: a letter, two digits and a listed area, for example "A12TA".
    return s.size() == 5 && istBuchstabe(s[0]) && istZiffer(s[1]) && istZiffer(s[2]) &&
           holylandGebiete().contains(s.mid(3, 2));
}

bool TContLogAlle::DOKok(const QString& s, uint8_t typ)
{
    return typ == 'H' ? dokokholyland(s) : DOKokalle(s, typ);
}

QString TContLogAlle::USStaatok(const QString& s)
{
    return usStaaten().contains(s) ? s : QString();
}

QString TContLogAlle::GetDistriktBuchstabe(const QString& s, const TContestRec& Contestrec)
{
    const QChar c = distriktZeichen(s, Contestrec);
    return c.isNull() ? QString() : QString(c);
}

QChar TContLogAlle::distriktZeichen(const QString& s, const TContestRec& Contestrec)
{
    if (s.isEmpty() || s == QLatin1String("NM")) return QChar();
    // Without free districts only the first character is read, so "12A" gives no letter; with the
    // option it gives "A". A lower-case letter is returned upper-case.
    const int bis = Contestrec.MultiSet.test(eMultiDistriktFrei) ? int(s.size()) : 1;
    for (int i = 0; i < bis; ++i) {
        const QChar c = s[i];
        if (istBuchstabe(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))) return c.toUpper();
    }
    return QChar();
}

void TContLogAlle::ZerlegeRST(const QString& s, QString& s1, QString& s2, QString& s3, QString& s4)
{
    // Each part is made once from its place in the text (a text of fewer than three characters has no rest). The
    // text is held: it may be one of the parts.
    const QString text = s;
    s1 = text.left(3);
    s3.clear();
    s4.clear();
    // Under three characters, s1 holds the whole text and every other part is empty.
    if (text.size() < 3) {
        s2 = QString();
        return;
    }
    const QStringView rest = QStringView(text).mid(3);
    // Only the first two slashes split; any further slash stays inside s4. So "59912/AB/C/D" gives
    // "599", "12", "AB" and "C/D".
    const qsizetype p = rest.indexOf(QLatin1Char('/'));
    if (p < 0) {
        s2 = rest.toString();
        return;
    }
    s2 = rest.left(p).toString();
    const QStringView nach = rest.mid(p + 1);
    const qsizetype q = nach.indexOf(QLatin1Char('/'));
    if (q < 0) {
        s3 = nach.toString();
        return;
    }
    s3 = nach.left(q).toString();
    s4 = nach.mid(q + 1).toString();
}

QString TContLogAlle::ErstelleRST(const QString& s1, const QString& s2, const QString& s3, const QString& s4)
{
    // s1 is cut or blank-padded to three characters. A slash for s3 is added whenever s3 or s4 is
    // set, so an empty s3 with s4 "X" gives "59912//X".
    QString r = s1.left(3).leftJustified(3, QLatin1Char(' ')) + s2;
    if (!s3.isEmpty() || !s4.isEmpty()) r += QLatin1Char('/') + s3;
    if (!s4.isEmpty()) r += QLatin1Char('/') + s4;
    return r;
}
