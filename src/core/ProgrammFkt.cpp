/*
 * Holds the program facade pointer and the text language, and implements the protocol file, the
 * German/English text choice and the rounded number comparison. Whether the protocol is on is
 * decided once, at the first line, and kept in a file-local flag that ProtokollNeuEntscheiden
 * resets. Each protocol line opens the file in append mode and closes it again.
 */
#include "core/ProgrammFkt.h"
#include "core/Cp1252.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"

#include <QDateTime>
#include <QFile>

TProgrammFkt* oProgrammFkt = nullptr;
std::uint8_t GlobSprache = 1;

namespace hpbrow {

namespace {
const char* const kProtokollDatei = "protokoll.dat";
// 0 not decided yet, 1 protocol on, 2 protocol off.
int protokollZustand = 0;
} // namespace

void ProtokollNeuEntscheiden()
{
    protokollZustand = 0;
}

void ProtokollZeile(const QString& s)
{
    if (!oSetups) return;
    if (protokollZustand == 0) {
        // A protocol file present at the first line switches the protocol on. Deleting it means
        // this run's lines start a fresh file through append.
        if (QFile::exists(QString::fromLatin1(kProtokollDatei))) {
            protokollZustand = 1;
            QFile::remove(QString::fromLatin1(kProtokollDatei));
        } else {
            protokollZustand = 2;
        }
    }
    // Lines are dropped while the state is 2, and the file is not checked again until
    // ProtokollNeuEntscheiden resets the state.
    if (protokollZustand != 1) return;

    QFile f(QString::fromLatin1(kProtokollDatei));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    // Day and month, then the time, from the date helpers when they exist (they may run on an injected clock).
    QString datum, zeit;
    if (oDates) {
        datum = oDates->TodayString(QStringLiteral("dd.mm"));
        zeit = oDates->CurrentTimeString(QStringLiteral("hh:mm:ss"));
    } else {
        // In Qt's format, MM is the month and HH the 24-hour hour; mm would be the minutes.
        const QDateTime now = QDateTime::currentDateTime();
        datum = now.toString(QStringLiteral("dd.MM"));
        zeit = now.toString(QStringLiteral("HH:mm:ss"));
    }
    const QString line = QLatin1Char(' ') + datum + QLatin1Char(' ') + zeit + QLatin1Char(' ') + s;
    // A text file of the suite: 8-bit Windows-1252 text, lines ended by CR LF.
    f.write(cp1252::encode(line) + "\r\n");
    f.close();
}

void ProtokollLeer(const QString& kategorie, const QString& s) {}

QString TextDE_EN(const QString& de, const QString& en)
{
    return GlobSprache == 1 ? de : en;
}

bool VergleicheGerundet(std::uint8_t vorkomma, std::uint8_t nachkomma, QChar op, double a, double b)
{
    // With vorkomma 3 and nachkomma 2 the picture is "@@@,@@". Two values whose pictures give the
    // same text compare as equal.
    QString mask(int(vorkomma), QLatin1Char('@'));
    if (nachkomma > 0) mask += QLatin1Char(',') + QString(int(nachkomma), QLatin1Char('@'));
    const ToStrings str;
    const QString sa = str.__Form(mask, a);
    const QString sb = str.__Form(mask, b);
    // The comparison is ordinal on the formatted texts, by UTF-16 code units, not on the numbers.
    const int c = QString::compare(sa, sb, Qt::CaseSensitive);
    switch (op.unicode()) {
    case '!':
        return c != 0;
    case '<':
        return c < 0;
    case '=':
        return c == 0;
    case '>':
        return c > 0;
    default:
        return false;
    }
}

} // namespace hpbrow
