#pragma once
// Small helpers the log writers share: the program's string and date helpers, the band and mode tables,
// the own call and station data.
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "logdb/ContestRecords.h"
#include "refdata/ToBaender.h"
#include "refdata/ToModi.h"

namespace ausgabe {

inline const ToStrings& S()
{
    return ToStrings::current();
}
inline const ToDates& D()
{
    return ToDates::current();
}
// The band and mode tables (a private table while the program's own one does not exist).
const ToBaender& baender();
const ToModi& modi();
// The station's own call, trimmed; with dateiname "/", "\" and ":" become "_".
QString eigenesCall(bool dateiname = false);
// The own station data (empty values while no settings exist).
ToSetupEigDaten eigeneDaten();
// The contest type code of a header as a character.
inline QChar typ(const TContestKopf& k)
{
    return QChar(char16_t(k.typ()));
}
// Characters i1..i2 (1-based, inclusive) of s; nothing where s is shorter.
inline QString teil(const QString& s, int i1, int i2)
{
    return S().strCopy1(s, i1, i2 - i1 + 1);
}
// Fixed width: cut to n characters or padded with blanks on the right.
inline QString padCut(const QString& s, int n)
{
    return S().PadCut(s, n, true);
}
inline QString trim(const QString& s)
{
    return S().trim(s);
}
// A number right-aligned in n places.
inline QString rechts(long long v, int n)
{
    return S().LeftPad(QString::number(v), n);
}
// Day number as "dd.mm.yyyy" and the like.
// A day number below 1 gives the picture with its letters blanked.
inline QString datum(int32_t tag, const QString& bild)
{
    return D().DateToDateString(tag < 1 ? -1 : tag, bild);
}
inline QString zeit(int32_t sek, const QString& bild)
{
    return D().TimeToTimeString(sek, bild);
}

// A value for a file whose fields are separated by ";" (EDI records, the CSV lists): a ";" inside the value
// becomes ",", a control character (a line break would end the record) a blank, so every record keeps its
// number of fields. The length stays the same. A changed value is noted with its QSO (qso, or the QSO whose line
// is being written) for the notice of the written file (TAlleRout::wertFuerDatei).
QString ohneTrenner(const QString& s, const TContLog* qso = nullptr);

} // namespace ausgabe
