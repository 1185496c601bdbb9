#pragma once
// Multiplier kinds and their admissibility: the value a stored QSO gives for a kind, whether a value is a
// multiplier of the contest for the current QSO, what a new multiplier is worth, and the validity tests
// behind these decisions. Pure functions of the rules record, the header and the QSO; the prefix look-up and
// the DSW member list come through MultiUmgebung.
#include "contest/ContestPunkte.h"
#include "contest/ContestRec.h"
#include "logdb/ContestRecords.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

struct MultiUmgebung
{
    std::function<QString(const QString& call)> dxccHeute;     // DXCC of a call today, no prefix menu
    std::function<bool(const QString& nummer)> istDSWMitglied; // the member list "dsw.csv"
    std::shared_ptr<const FesteStationen> stationen;           // club calls of 'p', the stay-home call
};

namespace multi {

// The value a stored QSO gives for a kind ("" for kinds without a value).
QString multiWert(uint8_t kind, const TContLog& q, const TContestRec& r);

// The fields of a QSO's image that multiWert reads for a kind, at most two (their offset and width); none for a
// kind without a value. Two QSOs whose bytes agree in them give the same value (under the same contest).
struct BildBereich
{
    int ab = 0;
    int breite = 0;
};
int multiWertFelder(uint8_t kind, std::array<BildBereich, 2>& bereiche);

// Whether a value of a kind can never be a multiplier of the contest in this QSO, whatever the log holds: any
// value of a QSO marked as a duplicate, the non-member "NM" and (in the contests whose exchange carries one) the
// "0" of a member or club number, a member number that is a club call of the call-multiplier list, the "NM" DOK,
// a DXCC outside the continents the contest counts, the DXCC beside a state in 'Z', a locator outside 2 m and
// 70 cm in 'J'. The entry, every count of the log and with them every output decide it here (TestMulti asks it
// first of its rules).
bool KeinMultiWert(uint8_t kind, const QString& wert, const TContestRec& r, const TContestKopf& kopf,
                   const TContLog& qso, const MultiUmgebung& u);

// Whether aMulti is a multiplier value of kind Multi for the QSO (altMulti does not count again; Modi holds the
// mode codes in which a DOK already counts; MitZaehlen: kinds 15, 16, 19 accept only the stored CMulti/cmulti2).
// mitAuslandRegel applies the rule of contest #8 that a foreign participant counts only German stations.
bool TestMulti(uint8_t Multi, const QString& aMulti, const QString& altMulti, const TContestRec& r, const QString& Modi,
               bool MitZaehlen, const TContestKopf& kopf, const TContLog& qso, const MultiUmgebung& u,
               bool mitAuslandRegel = true);
// True when the contest's name of multiplier Nr (1..3) is one of the names of the kind.
bool CheckMultiNamen(uint8_t multi, uint8_t Nr, const TContestRec& r);
// The extra worth of a new multiplier of the kind in the QSO (a new multiplier counts 1 + this).
int ZusatzMultiPunkte(uint8_t multi, const TContLog& q, const TContestKopf& kopf, const TContestRec& r,
                      const MultiUmgebung& u);

bool DOKMultiErlaubt(const QString& s, const TContestRec& r, const TContestKopf& kopf);
// s is the DOK text a district letter comes from (kind 18 tests the QSO's DOK1, not the letter itself).
bool DistriktMultiErlaubt(const QString& s, const TContestRec& r, const TContestKopf& kopf);
// Whether a DOK text beginning with c can pass DistriktMultiErlaubt at all: false means that none does.
bool DistriktAnfangErlaubt(QChar c, const TContestRec& r, const TContestKopf& kopf);
bool CallMultiErlaubt(const QString& s, const TContestRec& r, const TContestKopf& kopf,
                      const FesteStationen* stationen);

bool TestKennwortInRSTr(const TContestRec& r, const TContLog& q);
bool KennwortInRSTr_DaUndNichtErfuellt(const TContestRec& r, const TContLog& q);
bool KennwortInRSTr_LeerOderErfuellt(const TContestRec& r, const TContLog& q);

// Validity tests. Zones and region numbers must be 1 or 2 decimal digits after trimming; anything else is
// not a number (no error, no hex or separators).
bool IstCQZone(const QString& s);
bool IstITUZone(const QString& s);
bool IstITUZoneOderHQ(const QString& s);
bool IstEURegion(const QString& s);
bool IstUSStaat(const QString& s);
bool IstVEProvinz(const QString& s);
bool IstXEStaat(const QString& s);

} // namespace multi
