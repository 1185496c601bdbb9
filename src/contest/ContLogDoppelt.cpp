// The duplicate rules of the contests: six checks that together cover the 16 rule values. Each check searches
// the log's own QSO cursor, beeps on a duplicate and shows the warning itself; marking the QSO is the caller's.
#include "contest/ContLogAlle.h"

#include "core/Cp1252.h"
#include "core/ProgrammFkt.h"
#include "core/ToDates.h"
#include "core/ToStrings.h"
#include "refdata/Prefixe.h"
#include "refdata/ToBaender.h"

#include <utility>

using CB = enumCallBegrenzung;

namespace {

bool istEiner(CB r, std::initializer_list<CB> werte)
{
    for (CB w : werte)
        if (r == w) return true;
    return false;
}

// The three mode groups of the mode-group check: CW, phone, everything else.
int modeGruppe(const QString& m)
{
    if (m == QLatin1String("CW")) return 0;
    if (m == QLatin1String("SSB") || m == QLatin1String("USB") || m == QLatin1String("LSB") || m == QLatin1String("FM"))
        return 1;
    return 2;
}

QString datumText(int32_t d)
{
    return contestdb::datumText(d);
}
QString zeitText(int32_t z)
{
    return contestdb::zeitText(z);
}

// The QSO being entered in the window's table.
const TContLog& aktQSO(TdbContestBase& dbContestQSO)
{
    return dbContestQSO.neuRecContestQSO;
}

// True when the stored QSO is the one being edited (a QSO never duplicates itself).
bool istSelbst(qint64 gespeichert, TdbContestBase& dbContestQSO)
{
    const int32_t nr = aktQSO(dbContestQSO).Nummer();
    return nr > 0 && gespeichert == nr;
}

} // namespace

// ---- the look-ups of the checks: the log's QSO table, reading only the key columns; the whole record of a
// duplicate is then read by its number (for the warning) ---------------------------------------------------

uint8_t TContLogAlle::antwort(enumCallBegrenzung r, enumCallBegrenzung abweisen, enumCallBegrenzung stumm,
                              const QString& de, const QString& en, const QString& Call, const TContLog& frueher,
                              TdbContestBase& dbContestQSO)
{
    if (beep) beep();
    if (r == abweisen) {
        warnung(de, en, basisCall(Call), frueher);
        return doppelt::Abweisen;
    }
    if (r == stumm) return doppelt::Markieren;
    // Warned once: only while the QSO being entered is not yet marked as a duplicate.
    if (!aktQSO(dbContestQSO).istdoppelt()) warnung(de, en, basisCall(Call), frueher);
    return doppelt::MarkierenMeldung;
}

ContestQSOTabelle TContLogAlle::qsoTabelle() const
{
    return ContestQSOTabelle(dbcontestLogintern->GetLogNummer());
}

bool TContLogAlle::lade(qint64 nr, TContLog& q)
{
    return qsoTabelle().lade(nr, q);
}

void TContLogAlle::warnung(const QString& de, const QString& en, const QString& basis, const TContLog& frueher)
{
    const QString zeile1 = GlobSprache == 1 ? de + QStringLiteral(": ") + basis : en;
    const QString band = oBaender ? oBaender->Code2BandName(QChar(frueher.Bandcode()), false) : QString();
    const QString zeile2 = frueher.CALL() + QLatin1Char(' ') + datumText(frueher.Datum()) + QLatin1Char(' ') +
                           zeitText(frueher.Zeit()) + QLatin1Char(' ') + band + QLatin1Char(' ') + frueher.Mode();
    m_warnungen << zeile1 + QStringLiteral("\r\n") + zeile2;
}

QStringList TContLogAlle::nimmWarnungen()
{
    return std::exchange(m_warnungen, QStringList());
}

bool TContLogAlle::walkeBandBasisCall(const QString& Call, uint8_t aktBand,
                                      const std::function<bool(const TContLogZeile&)>& accept)
{
    ContestQSOTabelle tab = qsoTabelle();
    const QString basis = basisCall(Call);
    // The base call of a stored call; the split is only needed when the call is neither form of the entered one.
    auto gleicheBasis = [&](const QString& c) { return c == Call || c == basis || basisCall(c) == basis; };
    // First from the entered call on (the calls of that form, e.g. the same "DL/OK1ABC"), then from its base
    // call on: the plain call and its suffixed forms ("OK1ABC", "OK1ABC/P") sort together from there.
    bool ende = false;
    auto abCall = [&](const TContLogZeile& z) {
        if (!gleicheBasis(z.call)) return ende = true;
        return accept(z);
    };
    if (tab.bandAbCall(aktBand, Call, abCall) && !ende) return true;
    if (basis != Call) {
        ende = false;
        // Every stored form that begins with the base call; other calls in between are passed over.
        auto abBasis = [&](const TContLogZeile& z) {
            if (!z.call.startsWith(basis)) return ende = true;
            return gleicheBasis(z.call) && accept(z);
        };
        if (tab.bandAbCall(aktBand, basis, abBasis) && !ende) return true;
    }
    // A form with an added country prefix ("DL/OK1ABC", "F/OK1ABC/P") sorts under that prefix, away from the
    // base call: it is found by what stands after its first "/", through an index of the log over exactly that
    // (only the QSOs whose call holds a "/" after its first character are in it), so the look-up stays a
    // range read however long the log grows. "0" follows "/" in the order: the range holds the base call and
    // every form of it with a suffix.
    tab.pruefeNachPrefixIndex();
    return tab.bandNachPrefix(aktBand, basis, basis + QLatin1Char('0'), [&](const TContLogZeile& z) {
        return z.call != Call && gleicheBasis(z.call) && accept(z);
    });
}

uint8_t TContLogAlle::_prim_Check_CallBandMode_nvorhanden(const QString& Call, uint8_t aktBand, const QString& aktMode,
                                                          const TContestRec& contestRec, TdbContestBase& dbContestQSO)
{
    const CB r = contestRec.Callbegrenzung;
    if (!istEiner(r, {CB::CallBandMode, CB::CallBandModeHinweis, CB::CallBandModeNurMeldung}))
        return doppelt::NichtVorhanden;
    qint64 nr = 0;
    const bool gefunden =
        qsoTabelle().bandCallMode(aktBand, Call, aktMode, [&](const TContLogZeile& z) { return nr = z.nr, true; });
    TContLog frueher;
    if (!gefunden || !lade(nr, frueher)) return doppelt::NichtVorhanden;
    return antwort(r, CB::CallBandMode, CB::CallBandModeHinweis, QStringLiteral("Call bereits auf Band/Mode vorhanden"),
                   QStringLiteral("Call already exists on band/mode"), Call, frueher, dbContestQSO);
}

uint8_t TContLogAlle::_prim_Check_CallBand_nvorhanden(const QString& Call, uint8_t aktBand,
                                                      const TContestRec& contestRec, TdbContestBase& dbContestQSO,
                                                      uint8_t typ, QString& meldung)
{
    const CB r = contestRec.Callbegrenzung;
    if (!istEiner(r, {CB::CallBand, CB::CallBandNurMeldung, CB::CallBandKeineMeldung})) return doppelt::NichtVorhanden;
    // In contest '9' the same base call with another country part is another station.
    const QString prefix = typ == '9' && oPrefix ? oPrefix->PrefAusCall(Call) : QString();
    qint64 nr = 0;
    const bool gefunden = walkeBandBasisCall(Call, aktBand, [&](const TContLogZeile& z) {
        if (typ == '9' && oPrefix && oPrefix->PrefAusCall(z.call) != prefix) return false;
        if (istSelbst(z.nr, dbContestQSO)) return false;
        nr = z.nr;
        return true;
    });
    TContLog frueher;
    if (!gefunden || !lade(nr, frueher)) return doppelt::NichtVorhanden;
    if (r == CB::CallBandKeineMeldung) {
        // No box: the earlier QSO's date and time are handed back while the QSO is not yet marked.
        if (beep) beep();
        if (!aktQSO(dbContestQSO).istdoppelt())
            meldung = datumText(frueher.Datum()) + QLatin1Char(' ') + zeitText(frueher.Zeit());
        return doppelt::MarkierenMeldung;
    }
    return antwort(r, CB::CallBand, CB::CallBegrenzungKeine, QStringLiteral("Call bereits auf Band vorhanden"),
                   QStringLiteral("Call already exists on band"), Call, frueher, dbContestQSO);
}

uint8_t TContLogAlle::_prim_Check_CallTag_nvorhanden(const QString& Call, int datum, const TContestRec& contestRec,
                                                     TdbContestBase& dbContestQSO, uint8_t typ)
{
    Q_UNUSED(typ);
    const CB r = contestRec.Callbegrenzung;
    if (!istEiner(r, {CB::CallTag, CB::CallTagHinweis, CB::CallTagNurMeldung, CB::CallModeTagNurMeldung}))
        return doppelt::NichtVorhanden;
    // Rule 14 also wants the mode of the QSO being entered.
    const QString mode = r == CB::CallModeTagNurMeldung ? aktQSO(dbContestQSO).Mode() : QString();
    qint64 nr = 0;
    const bool gefunden = qsoTabelle().callAmTag(Call, datum, [&](const TContLogZeile& z) {
        if (!mode.isEmpty() && z.mode != mode) return false;
        nr = z.nr;
        return true;
    });
    TContLog frueher;
    if (!gefunden || !lade(nr, frueher)) return doppelt::NichtVorhanden;
    const QString de = r == CB::CallModeTagNurMeldung
                           ? QStringLiteral("Call bereits an diesem Tag in gleicher Betriebsart vorhanden")
                           : QStringLiteral("Call bereits an diesem Tag vorhanden");
    return antwort(r, CB::CallTag, CB::CallTagHinweis, de, QStringLiteral("Call already exists on day"), Call, frueher,
                   dbContestQSO);
}

bool TContLogAlle::_prim_Check_CallModeCWSSBDigi_nvorhanden(const QString& Call, const QString& aMode,
                                                            const TContestRec& contestRec, TdbContestBase& dbContestQSO)
{
    Q_UNUSED(dbContestQSO);
    if (contestRec.Callbegrenzung != CB::CallModeCWSSBDigi) return true;
    const int gruppe = modeGruppe(aMode);
    qint64 nr = 0;
    const bool gefunden = qsoTabelle().call(Call, [&](const TContLogZeile& z) {
        if (modeGruppe(z.mode) != gruppe) return false;
        nr = z.nr;
        return true;
    });
    TContLog frueher;
    if (!gefunden || !lade(nr, frueher)) return true;
    if (beep) beep();
    warnung(QStringLiteral("Call bereits in Betriebsart vorhanden"), QStringLiteral("Call already exists on mode"),
            basisCall(frueher.CALL()), frueher);
    return false;
}

bool TContLogAlle::_prim_Check_CallSpecial_Tavrel_nvorhanden(const QString& Call, uint8_t aktband, int datum,
                                                             const TContestRec& contestRec,
                                                             TdbContestBase& dbContestQSO, uint8_t typ)
{
    if (typ != 'o' || contestRec.Callbegrenzung != CB::CallSpecial) return true;
    qint64 nr = 0;
    const bool gefunden = walkeBandBasisCall(Call, aktband, [&](const TContLogZeile& z) {
        if (z.datum != datum || istSelbst(z.nr, dbContestQSO)) return false;
        nr = z.nr;
        return true;
    });
    TContLog frueher;
    if (!gefunden || !lade(nr, frueher)) return true;
    if (beep) beep();
    warnung(QStringLiteral("Call bereits in Band und Tag vorhanden"),
            QStringLiteral("Call already exists on band and day"), basisCall(Call), frueher);
    return false;
}

uint8_t TContLogAlle::_prim_Check_CallDoppelt_nvorhanden(const QString& Call, const TContestRec& contestRec,
                                                         TdbContestBase& dbContestQSO)
{
    const CB r = contestRec.Callbegrenzung;
    if (r != CB::CallNichtDoppelt && r != CB::CallNichtDoppeltNurMeldung) return doppelt::NichtVorhanden;
    qint64 nr = 0;
    const bool gefunden = qsoTabelle().einCall(Call, [&](const TContLogZeile& z) { return nr = z.nr, true; });
    TContLog frueher;
    if (!gefunden || !lade(nr, frueher)) return doppelt::NichtVorhanden;
    return antwort(r, CB::CallNichtDoppelt, CB::CallBegrenzungKeine, QStringLiteral("Call bereits vorhanden"),
                   QStringLiteral("Call already exists"), Call, frueher, dbContestQSO);
}
