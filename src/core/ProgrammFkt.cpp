#include "core/ProgrammFkt.h"
#include "core/Cp1252.h"
#include "core/ToSetups.h"

#include <QDateTime>
#include <QFile>

TProgrammFkt* oProgrammFkt = nullptr;
std::uint8_t GlobSprache = 1;

namespace hpbrow {

std::function<QString(const QString&, double)> BildFormat;

namespace {
const char* const kProtokollDatei = "protokoll.dat";
// 0 not decided yet, 1 protocol on, 2 protocol off.
int protokollZustand = 0;
} // namespace

void ProtokollNeuEntscheiden() { protokollZustand = 0; }

void ProtokollZeile(const QString& s)
{
    if (!oSetups) return;
    if (protokollZustand == 0) {
        if (QFile::exists(QString::fromLatin1(kProtokollDatei))) {
            protokollZustand = 1;
            QFile::remove(QString::fromLatin1(kProtokollDatei));
        } else {
            protokollZustand = 2;
        }
    }
    if (protokollZustand != 1) return;

    QFile f(QString::fromLatin1(kProtokollDatei));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    const QDateTime now = QDateTime::currentDateTime();
    const QString line = QLatin1Char(' ') + now.toString(QStringLiteral("dd.MM")) + QLatin1Char(' ') +
                         now.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') + s;
    // A text file of the suite: 8-bit Windows-1252 text, lines ended by CR LF.
    f.write(cp1252::encode(line) + "\r\n");
    f.close();
}

void ProtokollLeer(const QString& kategorie, const QString& s) {}

QString TextDE_EN(const QString& de, const QString& en) { return GlobSprache == 1 ? de : en; }

bool VergleicheGerundet(std::uint8_t vorkomma, std::uint8_t nachkomma, QChar op, double a, double b)
{
    QString mask(int(vorkomma), QLatin1Char('@'));
    if (nachkomma > 0) mask += QLatin1Char(',') + QString(int(nachkomma), QLatin1Char('@'));
    if (!BildFormat) return false;
    const QString sa = BildFormat(mask, a);
    const QString sb = BildFormat(mask, b);
    const int c = QString::compare(sa, sb, Qt::CaseSensitive);
    switch (op.unicode()) {
    case '!': return c != 0;
    case '<': return c < 0;
    case '=': return c == 0;
    case '>': return c > 0;
    default: return false;
    }
}

} // namespace hpbrow
