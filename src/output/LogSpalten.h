#pragma once
// Small column rules shared by the log file writers.
#include "output/AusgabeHilfen.h"

#include <QString>

namespace logspalten {

// True when s holds only the digits 0 to 9 (an empty text counts as such).
inline bool nurZiffern(const QString& s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// Report (characters 1 to 3) and rest (characters 4 to 20) of an exchange. In the Christmas and Easter
// contests ('X', 't') a plain serial number is dropped when the station it belongs to (pruefCall) is German.
inline void rstTeile(const QString& s, QChar typ, const QString& pruefCall, QString& R, QString& X)
{
    R = ausgabe::teil(s, 1, 3);
    X = ausgabe::teil(s, 4, 20);
    if ((typ == QLatin1Char('X') || typ == QLatin1Char('t')) && nurZiffern(ausgabe::trim(X)) &&
        pruefCall.startsWith(QLatin1Char('D')))
        X.clear();
}

// Empty parts as " - " and " -" with blanks; the report cut or padded to 3 characters.
inline void rstLeer(QString& R, QString& X)
{
    if (ausgabe::trim(R).isEmpty()) R = QStringLiteral(" - ");
    if (ausgabe::trim(X).isEmpty()) X = QStringLiteral(" -") + QString(15, QLatin1Char(' '));
    R = ausgabe::padCut(R, 3);
}

} // namespace logspalten
