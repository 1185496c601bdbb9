/*
 * Holds the simpler parts of the contest log rules object: the band slot of a counter, the call
 * and prefix tables opened on demand, the next serial numbers, the base call and the cached fixed
 * stations. Each table accessor makes its table on the first call and hands back that same object
 * afterwards, so a returned reference stays valid while the rules object lives. The serial numbers
 * are searched on the object's own contest cursor.
 */
#include "contest/ContLogAlle.h"

#include "contest/ContestDienste.h"

#include "core/Messages.h"
#include "core/ProgrammFkt.h"
#include "core/Signalton.h"
#include "core/ToDates.h"
#include "core/ToStrings.h"
#include "refdata/Prefixe.h"
#include "refdata/ToBaender.h"
#include "refdata/dbCall.h"
#include "refdata/dbPrefix.h"

#include <algorithm>

uint8_t GetZaehlBand(uint8_t aband, uint8_t MultiPro, uint8_t contesttyp, bool flag)
{
    Q_UNUSED(contesttyp);
    if (!flag) return aband;
    // With flag, MultiPro 1 puts every band into slot 1, while MultiPro 0 or 2 keeps the band
    // byte.
    return (MultiPro == 0 || MultiPro == 2) ? aband : uint8_t(1);
}

TContLogAlle::TContLogAlle(int LogNummer)
    : beep([] { signalton(); }), dbcontestLogintern(std::make_unique<TdbContest>(enumContest::eContestQSO, LogNummer))
{
}

TContLogAlle::~TContLogAlle() = default;

TdbCall& TContLogAlle::dbCallCB()
{
    // The first call opens the table, and later calls reuse it.
    if (!dbCallCBintern) dbCallCBintern = std::make_unique<TdbCall>(eCallCB, eTreiberSQLite, eDBFlushNein, QString());
    return *dbCallCBintern;
}

TdbCall& TContLogAlle::dbCallHG()
{
    if (!dbCallHGintern) dbCallHGintern = std::make_unique<TdbCall>(eCallHG, eTreiberSQLite, eDBFlushNein, QString());
    return *dbCallHGintern;
}

TdbPrefix& TContLogAlle::dbprefix()
{
    if (!dbprefixintern) dbprefixintern = std::make_unique<TdbPrefix>(ePrefix);
    return *dbprefixintern;
}

TdbPrefix& TContLogAlle::dbPrefixEig()
{
    if (!dbPrefixEigintern) dbPrefixEigintern = std::make_unique<TdbPrefix>(ePrefixEig);
    return *dbPrefixEigintern;
}

TdbPrefix& TContLogAlle::dbPrefixSpezial()
{
    if (!dbPrefixSpezialintern) dbPrefixSpezialintern = std::make_unique<TdbPrefix>(ePrefixSpecial);
    return *dbPrefixSpezialintern;
}

void TContLogAlle::_prim_get_Maxnummern(bool MitMaxNr, uint8_t aktband, const QString& aktmode, int& maxnr,
                                        int& NrAufBand, int& NrAufMode)
{
    TdbContest& log = *dbcontestLogintern;
    // An empty log starts at 1. Otherwise the number is the last record's number plus 1.
    if (MitMaxNr) maxnr = log.Letzte(13, eDBLimit1) ? log.iRecContestQSO.lfdNummer() + 1 : 1;
    // The highest number of the band, or a QSO of another band when the band has none yet.
    if (log.SearchBCNr_ESC(aktband, 0, eDBLimit1, eDBSearchCheckedAlle) && log.iRecContestQSO.Bandcode() == aktband)
        NrAufBand = log.iRecContestQSO.NrAufBand() + 1;
    else
        NrAufBand = 1;
    // This mirrors the band rule: a search that lands on another mode's QSO counts as no QSO in
    // this mode.
    if (log.SearchModeNr_ESC(aktmode, 0, eDBLimit1, eDBSearchCheckedAlle) && log.iRecContestQSO.Mode() == aktmode)
        NrAufMode = log.iRecContestQSO.NrAufMode() + 1;
    else
        NrAufMode = 1;
}

QString TContLogAlle::basisCall(const QString& call)
{
    // A call is mostly printable ASCII in capitals with nothing around it: it is then its own trimmed capital form,
    // and neither pass over the Unicode tables is made.
    const bool schonGross = std::all_of(call.begin(), call.end(), [](QChar ch) {
        const char16_t u = ch.unicode();
        // Only 0x21..0x7E without a-z pass. So "dl1abc " fails and becomes "DL1ABC" through
        // trimmed().toUpper().
        return u > u' ' && u < 0x7F && !(u >= u'a' && u <= u'z');
    });
    const QString c = schonGross ? call : call.trimmed().toUpper();
    // Without oPrefix the capitalised call itself is the result.
    return oPrefix ? oPrefix->CallAusCall(c) : c;
}

std::shared_ptr<const FesteStationen> TContLogAlle::feststationen()
{
    if (!m_stationen) {
        const auto& u = contestdienste::umgebung();
        // Without a dirContest function the folder is an empty path. A non-null result is kept for
        // later calls.
        m_stationen = FesteStationen::ausOrdner(u.dirContest ? u.dirContest() : QString());
    }
    return m_stationen;
}
