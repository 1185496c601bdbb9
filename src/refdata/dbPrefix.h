#pragma once
// The prefix look-up: resolves a call sign at a date to its prefix row (DXCC entity, zones, country),
// with the user's own and the special prefixes first, ranges, wildcards, history and redirections.
#include "refdata/dbPrefixBase.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QsoFieldSource;

class TdbPrefix : public TdbPrefixBase
{
public:
    explicit TdbPrefix(enumPrefix Typ, enumTreiberTyp TreiberTyp = eTreiberSQLite);
    ~TdbPrefix() override;

    // Record copies.
    void SetRecPrefix(const ByteRecord& TPref);
    ByteRecord GetRecPrefix() const;
    void CopyToEig(TdbPrefix& dbPrefixEig) const;
    void CopyFromEig(const TdbPrefix& dbPrefixEig);

    // Positioning look-ups.
    bool FindeNr(const QString& s);
    bool FindeAutore(int i);
    bool FindeADIF(int i);
    bool SearchADIF(int i);
    bool FindePrefixMenue(const QString& prefix, const QString& menue);
    bool SearchPrefixMenue(const QString& prefix, const QString& menue, enumDBLimitTyp dbLimit = eDBLimitAll,
                           enumDBSearch gleich = eDBSearchAlle);
    bool FindeDXCCPrefix(const QString& dxcc, const QString& prefix);
    bool SearchDXCC(const QString& dxcc, enumDBLimitTyp dbLimit = eDBLimit1, enumDBSearch gleich = eDBSearchAlle);
    bool FindeHauptDXCC(const QString& dxcc);
    bool SearchHauptDXCC(const QString& dxcc, enumDBLimitTyp dbLimit = eDBLimitAll,
                         enumDBSearch gleich = eDBSearchAlle);
    bool FindeWAEPrim(const QString& wae);
    bool SearchWAEPrim(const QString& wae, enumDBLimitTyp dbLimit = eDBLimitAll, enumDBSearch gleich = eDBSearchAlle);
    bool SearchWiePref(const QString& wiepref, enumDBLimitTyp dbLimit = eDBLimitAll,
                       enumDBSearch gleich = eDBSearchAlle);
    bool SearchUPrefixPrim(const QString& pref, enumDBLimitTyp dbLimit = eDBLimitAll,
                           enumDBSearch gleich = eDBSearchAlle);
    bool FindeCountry(const QString& country);
    bool FindePrefixPrim(const QString& pref);
    bool SearchPrefixPrim(const QString& pref, enumDBLimitTyp dbLimit, bool auchnachfolgende,
                          enumDBSearch gleich = eDBSearchAlle);

    // Main look-ups. Result 0 found (valid at the date), 1 not found, 2 found but not valid at the date.
    uint8_t FindePrefix(const QString& Call, int Datum, const QsoFieldSource* qso, bool& MMenue, TdbPrefix* dbPrefixEig,
                        TdbPrefix* dbPrefixSpec, bool MitEigSpec);
    uint8_t FindePrefixHeute(const QString& Call, bool Menue, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec,
                             bool MitEigSpec);
    uint8_t FindePrefixEigSpec(const QString& Call, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec);
    uint8_t FindeDXCC(const QString& aDXCC, bool CacheErlaubt);
    bool FindeWAE(const QString& wae);
    QString GetPref(int Dat);
    QString GetPrefDXCC(int Dat);
    QString _FindeADIFNr(const QString& amDXCC);
    QString _FindeADIFNrCache(const QString& amDXCC);
    QString FindeCountryCache(const QString& amDXCC);
    QString GetQSLBureau(const QString& acall, const QString& aqslvia, const QString& adxcc, bool FuerSortierung,
                         TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec);
    bool IstDeleted() const;
    void Korrektur();
    void InitPrefixCache(bool i);
    void LastLoeschen();

    // How many candidate strings the last FindePrefix tried (diagnostics for tests).
    int letzteVersuche() const { return m_versuche; }

private:
    struct Ctx
    {
        const QsoFieldSource* qso = nullptr;
        bool heute = false;
        bool mmenue = false;
        int c2 = 0, c4 = 0;
    };
    uint8_t suchePrefixKandidaten(const QString& s, int n, Ctx& ctx);
    bool pruefePrefix(QString s, QChar& w, bool entityMode);
    uint8_t pruefePrefixGueltig(const QString& s, const QString& call, int n, bool f, Ctx& ctx);
    bool prefixMenueWahl(int n, Ctx& ctx);
    void rebuildMerged();
    void saveLast();
    void restoreLast();

    std::unique_ptr<std::vector<QString>> tscache;
    int cachedummy = 0;
    QString LastFkt, LastCall, LastDXCC, LastPrefix, LastMenue;
    int LastDatum = 0;
    bool LastPMenue = false;
    int LastResultI = 0;
    bool LastResultB = false;
    ByteRecord LastIRec, LastNeuRec; // the row the cached answer stood on
    QString cachecountrydxcc, cachecountryname, cacheadifdxcc, cacheadifnr;
    int m_versuche = 0;
};

// The DXCC choice among the entities of an ambiguous prefix (rows with the same prefix and different menu
// codes). It may put dbPrefix on the chosen row and tells whether it decided the entity.
using DxccChooser = std::function<bool(TdbPrefix& dbPrefix, const QString& aCall, const QString& aName,
                                       bool alleKandidaten, int aDatum, const QString& aDXCC, const QString& aQTH)>;
void setDxccChooser(DxccChooser chooser);
const DxccChooser& dxccChooser();
