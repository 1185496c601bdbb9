// The duplicate rules of the contests: six checks that together cover the 16 rule values. Each check searches
// the log's own QSO cursor, beeps on a duplicate and shows the warning itself; marking the QSO is the caller's.
#include "contest/ContLogAlle.h"

#include "core/ProgrammFkt.h"
#include "core/ToDates.h"
#include "core/ToStrings.h"
#include "refdata/Prefixe.h"
#include "refdata/ToBaender.h"
#include "ui/Messages.h"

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
    if (m == QLatin1String("SSB") || m == QLatin1String("USB") || m == QLatin1String("LSB") || m == QLatin1String("FM")) return 1;
    return 2;
}

QString datumText(int32_t d) { return contestdb::datumText(d); }
QString zeitText(int32_t z) { return contestdb::zeitText(z); }

// The QSO being entered in the window's table.
const TContLog& aktQSO(TdbContestBase& dbContestQSO) { return dbContestQSO.neuRecContestQSO; }

// True when the stored QSO is the one being edited (a QSO never duplicates itself).
bool istSelbst(const TContLog& gespeichert, TdbContestBase& dbContestQSO)
{
    const int32_t nr = aktQSO(dbContestQSO).Nummer();
    return nr > 0 && gespeichert.Nummer() == nr;
}

} // namespace

void TContLogAlle::warnung(const QString& de, const QString& en, const QString& basis, const TContLog& frueher)
{
    const QString zeile1 = GlobSprache == 1 ? de + QStringLiteral(": ") + basis : en;
    const QString band = oBaender ? oBaender->Code2BandName(QChar(frueher.Bandcode()), false) : QString();
    const QString zeile2 = frueher.CALL() + QLatin1Char(' ') + datumText(frueher.Datum()) + QLatin1Char(' ') + zeitText(frueher.Zeit())
                           + QLatin1Char(' ') + band + QLatin1Char(' ') + frueher.Mode();
    if (oMessages) oMessages->hpAchtung(QString(), zeile1 + QStringLiteral("\r\n") + zeile2);
}

bool TContLogAlle::walkeBandBasisCall(const QString& Call, uint8_t aktBand, const std::function<bool(const TContLog&)>& accept)
{
    TdbContest& log = *dbcontestLogintern;
    const QString basis = basisCall(Call);
    // First from the entered call on (the calls of that form, e.g. the same "DL/OK1ABC"), then from its base
    // call on: the plain call and its suffixed forms ("OK1ABC", "OK1ABC/P") sort together from there.
    QStringList starts{Call};
    if (basis != Call) starts << basis;
    for (int lauf = 0; lauf < starts.size(); ++lauf) {
        const bool abBasis = starts[lauf] == basis;
        bool ok = log.SearchBCCall(aktBand, starts[lauf], eDBLimitAll, eDBSearchCheckedAlle);
        while (ok) {
            const TContLog& q = log.iRecContestQSO;
            if (q.Bandcode() != aktBand) break;
            if (abBasis) {
                // Every stored form that begins with the base call; other calls in between are passed over.
                if (!q.CALL().startsWith(basis)) break;
                if (basisCall(q.CALL()) == basis && accept(q)) return true;
            } else {
                if (basisCall(q.CALL()) != basis) break;
                if (accept(q)) return true;
            }
            ok = log.Naechste(false, true);
        }
    }
    return false;
}

uint8_t TContLogAlle::_prim_Check_CallBandMode_nvorhanden(const QString& Call, uint8_t aktBand, const QString& aktMode,
                                                          const TContestRec& contestRec, TdbContestBase& dbContestQSO)
{
    const CB r = contestRec.Callbegrenzung;
    if (!istEiner(r, {CB::CallBandMode, CB::CallBandModeHinweis, CB::CallBandModeNurMeldung})) return doppelt::NichtVorhanden;
    TdbContest& log = *dbcontestLogintern;
    if (!log.FindeBCCallMode(aktBand, Call, aktMode)) return doppelt::NichtVorhanden;
    if (beep) beep();
    const TContLog frueher = log.iRecContestQSO;
    const QString de = QStringLiteral("Call bereits auf Band/Mode vorhanden"), en = QStringLiteral("Call already exists on band/mode");
    if (r == CB::CallBandMode) {
        warnung(de, en, basisCall(Call), frueher);
        return doppelt::Abweisen;
    }
    if (r == CB::CallBandModeHinweis) return doppelt::Markieren;
    if (!aktQSO(dbContestQSO).istdoppelt()) warnung(de, en, basisCall(Call), frueher);
    return doppelt::MarkierenMeldung;
}

uint8_t TContLogAlle::_prim_Check_CallBand_nvorhanden(const QString& Call, uint8_t aktBand, const TContestRec& contestRec,
                                                      TdbContestBase& dbContestQSO, uint8_t typ, QString& meldung)
{
    const CB r = contestRec.Callbegrenzung;
    if (!istEiner(r, {CB::CallBand, CB::CallBandNurMeldung, CB::CallBandKeineMeldung})) return doppelt::NichtVorhanden;
    // In contest '9' the same base call with another country part is another station.
    const QString prefix = oPrefix ? oPrefix->PrefAusCall(Call) : QString();
    TContLog frueher;
    const bool gefunden = walkeBandBasisCall(Call, aktBand, [&](const TContLog& q) {
        if (typ == '9' && oPrefix && oPrefix->PrefAusCall(q.CALL()) != prefix) return false;
        if (istSelbst(q, dbContestQSO)) return false;
        frueher = q;
        return true;
    });
    if (!gefunden) return doppelt::NichtVorhanden;
    if (beep) beep();
    const QString de = QStringLiteral("Call bereits auf Band vorhanden"), en = QStringLiteral("Call already exists on band");
    if (r == CB::CallBand) {
        warnung(de, en, basisCall(Call), frueher);
        return doppelt::Abweisen;
    }
    if (r == CB::CallBandNurMeldung) {
        if (!aktQSO(dbContestQSO).istdoppelt()) warnung(de, en, basisCall(Call), frueher);
        return doppelt::MarkierenMeldung;
    }
    if (!aktQSO(dbContestQSO).istdoppelt()) meldung = datumText(frueher.Datum()) + QLatin1Char(' ') + zeitText(frueher.Zeit());
    return doppelt::MarkierenMeldung;
}

namespace {

// The first QSO of exactly this call on a day, optionally only in one mode (key call, date, time).
bool sucheCallTag(TdbContest& log, const QString& call, int datum, const QString& mode)
{
    if (mode.isEmpty()) return log.SearchCallTag(call, datum, 0, QString());
    const bool isam = log.getTreiberTyp() == eTreiberIsam;
    const ToStrings& s = ToStrings::current();
    const QString tag = ToDates::current().DateToSortString(datum, isam);
    const QString bedingung = QStringLiteral("(Datum = ") + s.QuotedStr(tag) + QStringLiteral(") AND (Mode=") + s.QuotedStr(mode)
                              + QLatin1Char(')');
    bool ok = log.Search(s.PadCut(call, 14, isam) + log.sqlTrenner() + tag, 2, eDBLimitAll, eDBSearchGleich, bedingung);
    // Without SQL conditions (the old files) the walk itself must match call, day and mode.
    while (ok) {
        const TContLog& q = log.iRecContestQSO;
        if (q.CALL() != call || q.Datum() != datum) return false;
        if (q.Mode() == mode) return true;
        ok = log.Naechste(false, true);
    }
    return false;
}

} // namespace

uint8_t TContLogAlle::_prim_Check_CallTag_nvorhanden(const QString& Call, int datum, const TContestRec& contestRec,
                                                     TdbContestBase& dbContestQSO, uint8_t typ)
{
    Q_UNUSED(typ);
    const CB r = contestRec.Callbegrenzung;
    if (!istEiner(r, {CB::CallTag, CB::CallTagHinweis, CB::CallTagNurMeldung, CB::CallModeTagNurMeldung})) return doppelt::NichtVorhanden;
    TdbContest& log = *dbcontestLogintern;
    const QString mode = r == CB::CallModeTagNurMeldung ? aktQSO(dbContestQSO).Mode() : QString();
    if (!sucheCallTag(log, Call, datum, mode)) return doppelt::NichtVorhanden;
    if (beep) beep();
    const TContLog frueher = log.iRecContestQSO;
    const QString de = r == CB::CallModeTagNurMeldung ? QStringLiteral("Call bereits an diesem Tag in gleicher Betriebsart vorhanden")
                                                      : QStringLiteral("Call bereits an diesem Tag vorhanden");
    const QString en = QStringLiteral("Call already exists on day");
    if (r == CB::CallTag) {
        warnung(de, en, basisCall(Call), frueher);
        return doppelt::Abweisen;
    }
    if (r == CB::CallTagHinweis) return doppelt::Markieren;
    if (!aktQSO(dbContestQSO).istdoppelt()) warnung(de, en, basisCall(Call), frueher);
    return doppelt::MarkierenMeldung;
}

bool TContLogAlle::_prim_Check_CallModeCWSSBDigi_nvorhanden(const QString& Call, const QString& aMode, const TContestRec& contestRec,
                                                            TdbContestBase& dbContestQSO)
{
    Q_UNUSED(dbContestQSO);
    if (contestRec.Callbegrenzung != CB::CallModeCWSSBDigi) return true;
    TdbContest& log = *dbcontestLogintern;
    const QString basis = basisCall(Call);
    const int gruppe = modeGruppe(aMode);
    bool ok = log.SearchCall(Call, eDBLimitAll, eDBSearchCheckedGleich);
    while (ok) {
        const TContLog q = log.iRecContestQSO;
        if (basisCall(q.CALL()) != basis) break;
        if (modeGruppe(q.Mode()) == gruppe) {
            if (beep) beep();
            warnung(QStringLiteral("Call bereits in Betriebsart vorhanden"), QStringLiteral("Call already exists on mode"), basisCall(q.CALL()), q);
            return false;
        }
        ok = log.Naechste(false, true);
    }
    return true;
}

bool TContLogAlle::_prim_Check_CallSpecial_Tavrel_nvorhanden(const QString& Call, uint8_t aktband, int datum, const TContestRec& contestRec,
                                                             TdbContestBase& dbContestQSO, uint8_t typ)
{
    if (typ != 'o' || contestRec.Callbegrenzung != CB::CallSpecial) return true;
    TContLog frueher;
    const bool gefunden = walkeBandBasisCall(Call, aktband, [&](const TContLog& q) {
        if (q.Datum() != datum || istSelbst(q, dbContestQSO)) return false;
        frueher = q;
        return true;
    });
    if (!gefunden) return true;
    if (beep) beep();
    warnung(QStringLiteral("Call bereits in Band und Tag vorhanden"), QStringLiteral("Call already exists on band and day"), basisCall(Call),
            frueher);
    return false;
}

uint8_t TContLogAlle::_prim_Check_CallDoppelt_nvorhanden(const QString& Call, const TContestRec& contestRec, TdbContestBase& dbContestQSO)
{
    const CB r = contestRec.Callbegrenzung;
    if (r != CB::CallNichtDoppelt && r != CB::CallNichtDoppeltNurMeldung) return doppelt::NichtVorhanden;
    TdbContest& log = *dbcontestLogintern;
    if (!log.FindeCall(Call)) return doppelt::NichtVorhanden;
    if (beep) beep();
    const TContLog frueher = log.iRecContestQSO;
    const QString de = QStringLiteral("Call bereits vorhanden"), en = QStringLiteral("Call already exists");
    if (r == CB::CallNichtDoppelt) {
        warnung(de, en, basisCall(Call), frueher);
        return doppelt::Abweisen;
    }
    if (!aktQSO(dbContestQSO).istdoppelt()) warnung(de, en, basisCall(Call), frueher);
    return doppelt::MarkierenMeldung;
}
