/*
 * Converts the lines of a country file into rows of the prefix update's two tables, in two passes
 * over the lines. The first pass parses and checks every line into an entity record and stops at
 * the first bad line. The result is assigned only after all lines were read, so a failure leaves
 * it untouched. This pass also notes the name of each DXCC entity per ADIF number. The second pass
 * writes one prefix row per prefix and one special row per exact call, using helpers that read a
 * token's overrides, format numbers, compute the locator and translate the country name.
 */
#include "web/Laenderdatei.h"

#include "refdata/Prefixe.h"
#include "refdata/ToLocator.h"

#include <QFile>
#include <QHash>
#include <cmath>

namespace laenderdatei {

namespace {

// A position with its zones and continent: the entity's values, copied for each token and then
// changed by the token's own overrides.
struct Ort
{
    QString waz, itu, kontinent;
    double breite = 0, laenge = 0; // north and east positive
    double zeitzone = 0;           // hours, west positive (as the file writes it)
};

// The overrides a prefix carries behind its text.
QString leseZusaetze(const QString& token, Ort& o)
{
    // The prefix text ends at the first of the five opening signs. For example, "K6(3)[6]" gives
    // ende 2, WAZ "3", ITU "6" and the returned prefix "K6"; a token without any opener is all
    // prefix.
    int ende = int(token.size());
    for (const QChar c : {QLatin1Char('('), QLatin1Char('['), QLatin1Char('<'), QLatin1Char('{'), QLatin1Char('~')}) {
        const int p = int(token.indexOf(c));
        if (p >= 0 && p < ende) ende = p;
    }
    // Each override is searched from ende, so the first of its kind after the prefix text counts;
    // a missing closing sign leaves that field as it was.
    auto zwischen = [&](QChar a, QChar b) -> QString {
        const int p = int(token.indexOf(a, ende));
        if (p < 0) return QString();
        const int q = int(token.indexOf(b, p + 1));
        return q < 0 ? QString() : token.mid(p + 1, q - p - 1);
    };
    if (const QString v = zwischen(QLatin1Char('('), QLatin1Char(')')); !v.isEmpty()) o.waz = v;
    if (const QString v = zwischen(QLatin1Char('['), QLatin1Char(']')); !v.isEmpty()) o.itu = v;
    if (const QString v = zwischen(QLatin1Char('{'), QLatin1Char('}')); !v.isEmpty()) o.kontinent = v;
    // Only two values separated by "/" are taken; the longitude is negated because the file writes
    // west positive and the rows want east positive.
    if (const QString v = zwischen(QLatin1Char('<'), QLatin1Char('>')); !v.isEmpty()) {
        const QStringList ll = v.split(QLatin1Char('/'));
        if (ll.size() == 2) {
            o.breite = ll[0].toDouble();
            o.laenge = -ll[1].toDouble();
        }
    }
    if (const QString v = zwischen(QLatin1Char('~'), QLatin1Char('~')); !v.isEmpty()) o.zeitzone = v.toDouble();
    return token.left(ende).toUpper();
}

QString zahl(double v)
{
    return QString::number(v, 'f', 2);
}

// The fields as one line of the update files: a ";" inside a field (a damaged file can put one into a name
// or a prefix) is written as ",", so that the line always reads back with its number of fields.
QString zeileAus(QStringList f)
{
    for (QString& v : f)
        v.replace(QLatin1Char(';'), QLatin1Char(','));
    return f.join(QLatin1Char(';'));
}

QString locator(const Ort& o)
{
    // The global locator service when there is one, otherwise a calculator of this function's own;
    // Grad2Loc is given the longitude before the latitude.
    static const ToLocator rechner;
    return (oLocator ? oLocator : &rechner)->Grad2Loc(o.laenge, o.breite);
}

QString deutsch(const QString& name)
{
    // The file's long form of a name the German table knows by its short form.
    static const QHash<QString, QString> kurz{{QStringLiteral("Fed. Rep. of Germany"), QStringLiteral("Germany")}};
    // The short form is looked up before the German name table, so the table gets a name it knows;
    // without the prefix service the file's name stays.
    const QString n = kurz.value(name, name);
    return oPrefix ? oPrefix->PrefixDeutsch(n) : n;
}

} // namespace

bool konvertiere(const QStringList& zeilen, Ergebnis& ergebnis, QString& fehler)
{
    struct Entitaet
    {
        QString code, name, dxcc, wae;
        int adif = 0;
        bool stern = false;
        Ort ort;
        QStringList tokens;
    };
    // All entities are read before any row is written, so a "*" entity can take the name of its
    // DXCC entity even when that entity's line comes later.
    std::vector<Entitaet> liste;
    QHash<int, QString> nameDerAdif; // the DXCC entity's name per ADIF number
    int nr = 0;
    for (const QString& roh : zeilen) {
        // Counted before empty lines are skipped, so the number in an error message is the line's
        // position in the file.
        ++nr;
        const QString zeile = roh.trimmed();
        if (zeile.isEmpty()) continue;
        const QStringList f = zeile.split(QLatin1Char(','));
        bool ok1 = false, ok2 = false, ok3 = false, ok4 = false, ok5 = false;
        Entitaet e;
        // A line without exactly ten comma-separated fields leaves the ok flags false and so fails
        // the check below.
        if (f.size() == 10) {
            e.stern = f[0].startsWith(QLatin1Char('*'));
            e.code = (e.stern ? f[0].mid(1) : f[0]).trimmed().toUpper();
            e.name = f[1].trimmed();
            e.adif = f[2].toInt(&ok1);
            e.ort.kontinent = f[3].trimmed();
            // The zones go through toInt and back, so "05" becomes "5"; a zone that is no number
            // fails the line.
            e.ort.waz = QString::number(f[4].toInt(&ok2));
            e.ort.itu = QString::number(f[5].toInt(&ok3));
            e.ort.breite = f[6].toDouble(&ok4);
            e.ort.laenge = -f[7].toDouble(&ok5);
            bool ok6 = false;
            e.ort.zeitzone = f[8].toDouble(&ok6);
            ok5 = ok5 && ok6;
            QString p = f[9].trimmed();
            // The prefix list is closed by ";" and its tokens are separated by blanks; repeated
            // blanks give no empty tokens.
            if (p.endsWith(QLatin1Char(';'))) p.chop(1);
            e.tokens = p.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        if (!(ok1 && ok2 && ok3 && ok4 && ok5) || e.code.isEmpty() || e.ort.kontinent.size() != 2) {
            fehler = QStringLiteral("Die Länderdatei ist in Zeile %1 fehlerhaft.").arg(nr);
            return false;
        }
        QString dxcc = oPrefix ? oPrefix->ADIFNrInt2DXCC(e.adif).trimmed() : QString();
        // Without an entity code from the prefix service, the primary prefix is used without "/"
        // and cut to six characters. For example, "3D2/C" gives "3D2C".
        if (dxcc.isEmpty()) dxcc = QString(e.code).remove(QLatin1Char('/')).left(6);
        e.dxcc = dxcc;
        // A "*" entity is its own WAE entity, a European DXCC entity uses its DXCC code, and any
        // other entity gets no WAE entity.
        if (e.stern)
            e.wae = QString(e.code).remove(QLatin1Char('/')).left(6);
        else if (e.ort.kontinent == QLatin1String("EU"))
            e.wae = e.dxcc;
        // The first non-star entity of an ADIF number gives the name; later ones never replace it.
        if (!e.stern && !nameDerAdif.contains(e.adif)) nameDerAdif.insert(e.adif, e.name);
        liste.push_back(std::move(e));
    }

    Ergebnis r;
    for (const Entitaet& e : liste) {
        ++r.entitaeten;
        // A "*" entity shows its DXCC entity's name, falling back to its own, while its own name
        // goes into the remark.
        const QString land = deutsch(e.stern ? nameDerAdif.value(e.adif, e.name) : e.name);
        const QString bemerk = e.stern ? e.name.left(24) : QString();
        // Only the first prefix row of a non-star entity gets "H"; a "*" entity never gets a main
        // row.
        bool hauptZeile = !e.stern;
        auto prefixZeile = [&](const QString& prefix, const Ort& o) {
            const QString sel = hauptZeile ? QStringLiteral("H") : QString();
            hauptZeile = false;
            // The time zone goes into minutes as qRound(hours * 60). For example, Germany's -1
            // gives -60.
            const QStringList f{prefix,
                                e.dxcc,
                                QString(),
                                o.waz,
                                o.itu,
                                o.kontinent,
                                land.left(30),
                                QString(),
                                locator(o),
                                QStringLiteral("0"),
                                QStringLiteral("0"),
                                QStringLiteral("0"),
                                QStringLiteral("0"),
                                QStringLiteral("0"),
                                zahl(o.laenge),
                                QString(),
                                zahl(o.breite),
                                QString(),
                                QString::number(e.adif),
                                QString(),
                                QString(),
                                QString::number(qRound(o.zeitzone * 60)),
                                bemerk,
                                QStringLiteral("0"),
                                QString(),
                                e.wae,
                                sel,
                                QString()};
            r.prefixZeilen << zeileAus(f);
        };
        bool hatPrefix = false;
        for (const QString& t : e.tokens)
            if (!t.startsWith(QLatin1Char('='))) hatPrefix = true;
        // An entity with exact calls only gets a main row under its primary prefix, written before
        // its tokens so that this row takes the "H".
        if (!hatPrefix && !e.stern) prefixZeile(e.code.left(6), e.ort);
        for (const QString& t : e.tokens) {
            // Each token starts from the entity's values, so one token's overrides never carry
            // over to the next.
            Ort o = e.ort;
            if (t.startsWith(QLatin1Char('='))) {
                const QString call = leseZusaetze(t.mid(1), o);
                // An exact call is dropped when it is empty or longer than fourteen characters.
                if (call.isEmpty() || call.size() > 14) continue; // longer than the table's prefix
                const QStringList f{call,       e.dxcc, o.waz,     o.itu,  o.kontinent, land.left(30),
                                    locator(o), bemerk, QString(), bemerk, e.wae};
                r.specialZeilen << zeileAus(f);
            } else {
                const QString prefix = leseZusaetze(t, o);
                // A prefix longer than six characters is dropped without a message, as is a token
                // with nothing before its overrides.
                if (!prefix.isEmpty() && prefix.size() <= 6) prefixZeile(prefix, o);
            }
        }
    }
    // ergebnis is replaced only here, after every line passed.
    ergebnis = std::move(r);
    return true;
}

bool konvertiereDatei(const QString& pfad, Ergebnis& ergebnis, QString& fehler)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Die Länderdatei %1 kann nicht gelesen werden: %2").arg(pfad, f.errorString());
        return false;
    }
    // The whole file is read at once; an empty file is an error rather than a conversion without
    // entities.
    const QByteArray daten = f.readAll();
    if (daten.isEmpty()) {
        fehler = QStringLiteral("Die Länderdatei %1 ist leer.").arg(pfad);
        return false;
    }
    // The text is split at "\n" only; the "\r" of Windows line ends goes with the trim in
    // konvertiere.
    return konvertiere(QString::fromUtf8(daten).split(QLatin1Char('\n')), ergebnis, fehler);
}

} // namespace laenderdatei
