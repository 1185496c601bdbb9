#pragma once
// Reading the station and period data from the header of a Cabrillo, STF or EDI log file into a new
// contest log. Only header data is taken; the QSO lines only give the period (first and last QSO).
#include <QString>
#include <QStringList>

enum class KopfImportArt { Keine, Cabrillo, STF, EDI };

struct TKopfImportWerte
{
    QString name, cname, strasse, plz, ort, email, dok;
    QString datumvon, zeitvon, datumbis, zeitbis; // "dd.mm.yyyy" and "hh:mm"; empty when not readable
};

// The kind by the extension text contained in the upper-cased file name.
KopfImportArt kopfImportArt(const QString& dateiname);
// The values of a file's lines; every text in capitals. Missing keys and lines give empty fields. A key counts
// at the start of a line only; CR, LF and CR LF each end a line, also inside an entry of zeilen.
TKopfImportWerte leseKopfImport(KopfImportArt art, const QStringList& zeilen);
// The value of one key (nr: which matching line; for the QSO keys 1 = date, 2 = time).
QString kopfImportWert(const QStringList& zeilen, const QString& key, int nr);

// s without control characters (a tab or line break inside becomes a blank).
QString ohneSteuerzeichen(const QString& s);
// Text before the first blank (empty when there is none) and after it (all of s when there is none).
QString vorErstemBlank(const QString& s);
QString nachErstemBlank(const QString& s);
