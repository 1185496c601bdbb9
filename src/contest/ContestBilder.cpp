/*
 * Finds a contest picture: a readable file at the given path comes first, otherwise the built-in
 * picture of the same file name under :/contest/. The picture resource is registered once, on
 * first use.
 */
#include "contest/ContestBilder.h"

#include <QFile>
#include <QFileInfo>

// The pictures live in a static library: their resource must be registered once before the first use.
static bool bilderRegistrieren()
{
    Q_INIT_RESOURCE(contest_bilder);
    return true;
}

namespace {
void ressourcenLaden()
{
    // A function-local static runs the registration only on the first call.
    static const bool geladen = bilderRegistrieren();
    Q_UNUSED(geladen);
}

QString dateiNameAus(const QString& pfad)
{
    // Takes the later of the last slash or backslash; with neither, p is -1 and the whole path is
    // kept.
    const int p = qMax(pfad.lastIndexOf(QLatin1Char('/')), pfad.lastIndexOf(QLatin1Char('\\')));
    return pfad.mid(p + 1);
}
} // namespace

bool contestBildEingebaut(const QString& dateiName)
{
    ressourcenLaden();
    return !dateiName.isEmpty() && QFile::exists(QStringLiteral(":/contest/") + dateiName);
}

QImage contestBild(const QString& pfad)
{
    if (pfad.isEmpty()) return {};
    if (QFileInfo(pfad).isFile()) {
        QImage bild(pfad);
        if (!bild.isNull()) return bild;
    }
    const QString name = dateiNameAus(pfad);
    if (!contestBildEingebaut(name)) return {};
    return QImage(QStringLiteral(":/contest/") + name);
}
