#pragma once
// The call-sign service: splits a call as an operator writes it into the home call and the part that
// decides the DXCC entity, knows the portable suffixes, the special "/" entities, the ADIF entity numbers,
// the German country words and the WPX prefix of a call.
#include "core/ByteRecord.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class TdbPrefix;

// One portable suffix: the text (at most 3 characters) and the code the split reports for it
// (255 = no code). Stored inside the setup records as 7 bytes.
struct TCallSuffix
{
    QString C;
    uint8_t D = 255;

    static constexpr int Size = 7;
    QByteArray toBytes() const; // string[3], code, two zero bytes
    static TCallSuffix fromBytes(const QByteArray& b);
    bool operator==(const TCallSuffix& o) const { return C == o.C && D == o.D; }
};

// Read access to a logbook QSO's fields by global column number (1 date, 2 call, 3 DXCC, 19 name, 20 QTH).
class QsoFieldSource
{
public:
    virtual ~QsoFieldSource() = default;
    virtual QString lbGet(int globCol) const = 0;
};

class ToPrefix
{
public:
    static constexpr int AnzAdif = 522;
    static constexpr int AnzSuffix = 18;

    ToPrefix();
    ~ToPrefix();
    ToPrefix(const ToPrefix&) = delete;
    ToPrefix& operator=(const ToPrefix&) = delete;

    // Home call and prefix-deciding part of a call.
    QString CallAusCall(const QString& s, bool abfrageerlaubt = false, const QsoFieldSource* dbQSO = nullptr);
    QString PrefAusCall(const QString& s, bool abfrageerlaubt = false, const QsoFieldSource* dbQSO = nullptr);
    bool CallhatPrefix(const QString& s);
    uint8_t GetCallSuffixNoStat(const QString& c);

    bool SpecialCall(const QString& c1, const QString& c2, int& Laenge, bool vorne) const;
    QString HolePrefixAusCall(const QString& Call, bool wpxkonform) const;
    QString GetCallA98(const QString& c, bool Haupt) const;

    void setCallSuffix(int i, const TCallSuffix& cs);
    TCallSuffix getCallSuffix(int i) const;
    void resetCallSuffix();

    void InitSpecialCalls();

    int DXCC2ADIFNr(const QString& dxcc) const;
    QString ADIFNr2DXCC(const QString& Nr) const;
    QString ADIFNrInt2DXCC(int b) const;
    const QString& adifEntry(int n) const { return AdifNr[size_t(n - 1)]; }

    QString PrefixDeutsch(const QString& PrefName) const;
    // The English-German country-word pairs behind PrefixDeutsch, in their order.
    static int anzahlLandWoerter();
    static QString landWortEnglisch(int i);
    static QString landWortDeutsch(int i);
    bool HatStateCounty(const QString& dxcc) const;

    // Entity lists (one line per DXCC or WAE entity: code;country;mark).
    void getPrefixListe(QStringList& ts, bool mitDel, bool dxcc_wae, bool mitLand, bool mitDelKennung);
    bool FindeInPrefixListe(const QString& name, const QStringList& tsprefixe, bool mitDel, int& prefindex) const;
    void KorrekturPrefixDateiPV();

    // The order of the sorted entity lists: letter case ignored (ASCII), byte order of the code page otherwise.
    static int compareListText(const QString& a, const QString& b);

    // State shared with the prefix look-up.
    bool GlobPrefixMenue = true;
    ByteRecord PrefixDL, PrefixDLDM, PrefixDMY2;
    // Entity -> (ADIF number in 3 places, country): the cache behind the ADIF and country look-ups.
    QHash<QString, QPair<QString, QString>> TSCacheAdifCountry;
    bool nutzeDictDXCC = false;
    QHash<QString, ByteRecord> DictDXCC;

    // Surroundings the service needs. The defaults suit the running program; tests replace them.
    // Default: the global settings (newer layout switch, data folder). Questions go to the message service.
    std::function<bool()> pv7erlaubt;
    std::function<QString()> dirDaten;

    const QStringList* specialCalls() const { return TSSpecialCalls.get(); }
    const QStringList* prefixListeOhneDel() const { return PrefixListeOhneDel.get(); }

private:
    enum Side { Home, Pref };
    QString zerlegeCall(const QString& s, Side side, bool abfrageerlaubt, const QsoFieldSource* dbQSO, uint8_t& code);
    bool isCallSuffix(const QString& part, uint8_t& code) const;
    // The rows of SpecialCall that name an entity by the call's own prefix ("SV" with "A", "FO" with "M").
    bool benanntesGebiet(const QString& c1, QChar c2, int& Laenge) const;
    // SpecialCall for the split: a portable suffix of the table is no special part unless it names an entity.
    bool sonderTeil(const QString& c1, const QString& c2, int& Laenge, bool vorne) const;
    void entscheideCallPrefix(QString& A, QString& B) const;
    void klassifiziereTeile(const QString& A, const QString& B, QString& home, QString& pref, const QString& whole,
                            bool abfrage, const QsoFieldSource* dbQSO);
    bool ortskennerFrage(const QString& B, const QString& whole, bool abfrage, const QsoFieldSource* dbQSO);
    bool isAdifEntity(const QString& s) const;
    void saveSpecialCalls();

    std::array<TCallSuffix, AnzSuffix> CallSuffixe;
    std::array<QString, AnzAdif> AdifNr;
    std::unique_ptr<QStringList> TSSpecialCalls;
    std::unique_ptr<QStringList> PrefixListeOhneDel, PrefixListeMitDel;
};

extern ToPrefix* oPrefix;

// The file of location-suffix decisions in the data folder.
inline constexpr const char* SpecialCallsFile = "specialcalls.txt";
