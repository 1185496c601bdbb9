// Bad files for the header import of a new contest log: damaged copies of a Cabrillo, an STF and an EDI log,
// read as the configuration dialog reads them, end in empty fields or in values taken from the file without its
// control characters (dates and times only when they are real ones), never in a crash, a hang or a memory error.
#include "app/KopfImport.h"
#include "contest/ContestDienste.h"
#include "support/Mutator.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>

namespace {

QByteArray datei(const char* name)
{
    QFile f(QStringLiteral(TAVREL_TESTDATA "/app/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What is wrong with the values read from a file whose upper-cased text is text; empty when they are sane.
QString pruefeWerte(const TKopfImportWerte& v, const QString& text)
{
    const std::pair<const char*, QString> datum[] = {{"datumvon", v.datumvon}, {"datumbis", v.datumbis}};
    for (const auto& [name, d] : datum)
        if (!d.isEmpty() && !QDate::fromString(d, QStringLiteral("dd.MM.yyyy")).isValid())
            return QStringLiteral("%1 is no date: %2").arg(QLatin1String(name), d);
    const std::pair<const char*, QString> zeit[] = {{"zeitvon", v.zeitvon}, {"zeitbis", v.zeitbis}};
    for (const auto& [name, z] : zeit)
        if (!z.isEmpty() && !QTime::fromString(z, QStringLiteral("hh:mm")).isValid())
            return QStringLiteral("%1 is no time: %2").arg(QLatin1String(name), z);
    const std::pair<const char*, QString> texte[] = {{"name", v.name}, {"cname", v.cname}, {"strasse", v.strasse},
                                                     {"plz", v.plz},   {"ort", v.ort},     {"email", v.email},
                                                     {"dok", v.dok}};
    for (const auto& [name, t] : texte) {
        for (QChar c : t) {
            if (c.toUpper() != c) return QStringLiteral("%1 not in capitals: %2").arg(QLatin1String(name), t);
            if (c.category() == QChar::Other_Control)
                return QStringLiteral("%1 holds a control character: %2").arg(QLatin1String(name), t);
        }
        // Every value is text of the file, cleaned of its control characters (the name joins two of them with a
        // blank).
        for (const QString& teil : QString(t).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (!text.contains(teil))
                return QStringLiteral("%1 holds text not in the file: %2").arg(QLatin1String(name), teil);
    }
    return QString();
}

} // namespace

TEST(MutationApp, HeaderImportOfCabrilloStfAndEdi)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char* datei;
        const char* name;
        uint32_t seed;
    } formate[] = {{"log1.cbr", "log.cbr", 3301}, {"log2.stf", "log.stf", 3302}, {"log3.edi", "log.edi", 3303}};
    for (const auto& f : formate) {
        SCOPED_TRACE(f.name);
        const QByteArray gut = datei(f.datei);
        ASSERT_FALSE(gut.isEmpty());
        const QString pfad = dir.filePath(QString::fromLatin1(f.name));
        const KopfImportArt art = kopfImportArt(pfad);
        ASSERT_NE(art, KopfImportArt::Keine);
        int mitDatum = 0, mitName = 0;
        mutationsLauf(gut, f.seed, 10000, art == KopfImportArt::EDI ? ';' : ' ',
                      [&](const QByteArray& e, int) -> QString {
                          QFile out(pfad);
                          if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(e) != e.size())
                              return QStringLiteral("cannot write");
                          out.close();
                          const QStringList zeilen = contestdienste::ladeTextDatei(pfad);
                          const TKopfImportWerte v = leseKopfImport(art, zeilen);
                          mitDatum += !v.datumvon.isEmpty();
                          mitName += !v.cname.isEmpty();
                          QStringList sauber;
                          for (const QString& z : zeilen)
                              sauber << ohneSteuerzeichen(z);
                          return pruefeWerte(v, sauber.join(QLatin1Char('\n')).toUpper());
                      });
        // Most damages leave the header readable.
        EXPECT_GT(mitDatum, 5000);
        EXPECT_GT(mitName, 5000);
    }
}
