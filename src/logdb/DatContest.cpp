/*
 * Builds the contest-table registry and the per-kind adapters the storage layer needs: column
 * mappers that move record bytes to and from table columns, key builders that form the old ISAM
 * key strings, and each kind's data group and conversion mode. ToDatContest keeps one shared
 * driver holder per kind, reached through holder(). oeffneArt gathers a kind's key definitions,
 * name, folder, record size, mapper and key builder and passes them to initTreiber. Open, Close
 * and the destructor walk kReihenfolge, so kinds are always handled in the same order. The single
 * instance lives in oDatContest, made by createDatContest and removed by destroyDatContest.
 */
#include "logdb/DatContest.h"

#include "core/Cp1252.h"
#include "core/OOPShell.h"
#include "core/ToSetups.h"
#include "refdata/Prefixe.h"
#include "refdata/ToModi.h"

#include <memory>
#include <type_traits>
#include <vector>

// The registry's one instance; null before createDatContest and after destroyDatContest.
ToDatContest* oDatContest = nullptr;

void createDatContest()
{
    // A second call keeps the existing instance, so holders it has already opened survive.
    if (!oDatContest) oDatContest = new ToDatContest();
}

void destroyDatContest()
{
    delete oDatContest;
    // Reset so that a later createDatContest builds a fresh instance instead of finding the
    // deleted one.
    oDatContest = nullptr;
}

namespace contestdb {

namespace {

// ---------------------------------------------------------------------------------------------------------
// Column mappers

// Where the columns a mapper reads and writes stand in a table's column list, worked out once per list (its
// stand) instead of looking every name up on every row.
struct SpaltenPlaetze
{
    // The column-list stand the cached positions belong to; a different stand makes pruefe
    // recompute them.
    quint64 stand = 0;
    std::vector<int> schreiben; // per entry of the written list, in its order
    // Read-direction positions of the Nummer and DatumS columns, filled by the one-argument
    // pruefe.
    int nummer = 0, datumS = 0;

    // Write direction: recomputes when the stand changed or the written list's length differs from
    // the cache. The names are not compared, because a mapper's list always names the same columns
    // in the same order.
    void pruefe(const TSqliteFelder& f, const Spalten& s)
    {
        if (stand == f.stand() && schreiben.size() == size_t(s.size())) return;
        schreiben.clear();
        for (const auto& p : s)
            schreiben.push_back(f.indexOf(p.first));
        stand = f.stand();
    }
    void pruefe(const TSqliteFelder& f)
    {
        // A zero nummer counts as not yet computed, so the lookup is repeated for as long as it
        // stays 0.
        if (stand == f.stand() && nummer != 0) return;
        schreiben.clear();
        nummer = f.indexOf(QStringLiteral("Nummer"));
        datumS = f.indexOf(QStringLiteral("DatumS"));
        stand = f.stand();
    }
};

// The row's column values the read direction needs.
Spalten leseSpalten(const TSqliteFelder& f, const SpaltenPlaetze& p, bool mitDatumS)
{
    // Nummer always comes first; DatumS is added only for the kinds mapped with mitDatumS.
    Spalten s{{QStringLiteral("Nummer"), f.getWert(p.nummer)}};
    if (mitDatumS) s.append({QStringLiteral("DatumS"), f.getWert(p.datumS)});
    return s;
}

// Returns the storage layer's callback for record type R. With inBuffer set it copies row values
// into the record buffer; otherwise it fills the row's columns from the record via schreiben. Each
// returned callback owns its position caches, and copies of it share them through shared_ptr.
template <class R, class SchreibenFn, class LesenFn>
FelderZuordnenProc mapper(SchreibenFn schreiben, LesenFn lesen, bool mitDatumS)
{
    // A written list always names the same columns in the same order, so positions found once stay valid
    // for as long as the table's column list is the same.
    auto lesePlaetze = std::make_shared<SpaltenPlaetze>();
    // Kept apart from the read cache because both are keyed by the same stand but hold different
    // position sets.
    auto schreibPlaetze = std::make_shared<SpaltenPlaetze>();
    return [schreiben, lesen, mitDatumS, lesePlaetze, schreibPlaetze](ByteRecord& buf, TSqliteFelder& f, bool inBuffer,
                                                                      TSqLiteDriver* drv) {
        // Read direction: row into buffer.
        if (inBuffer) {
            lesePlaetze->pruefe(f);
            if constexpr (std::is_same_v<R, TContLog>) {
                // The QSO of a walk: its number, and its day when the image has none, set in the buffer itself.
                // Only these two columns are read of the row: the others stay owed by the field list.
                auto wert = [&](int i) { return drv ? drv->feldWert(i) : f.getWert(i); };
                bool ok = false;
                // A Nummer that is not a number after trimming leaves the buffer's Nummer as it
                // was.
                const int n = wert(lesePlaetze->nummer).trimmed().toInt(&ok);
                if (ok) buf.setI32(TContLog::Off::Nummer, n);
                // The date is filled from DatumS only while the record's own date is 0, so a
                // stored date is never overwritten.
                if (mitDatumS && buf.i32(TContLog::Off::Datum) == 0) {
                    const QString ds = wert(lesePlaetze->datumS);
                    // An empty DatumS leaves the date at 0.
                    if (!ds.isEmpty()) buf.setI32(TContLog::Off::Datum, datumAusText(ds));
                }
            } else {
                // Other record types: lesen updates a copy built from the buffer's bytes, and
                // those bytes then replace the buffer's content.
                R r(buf.bytes());
                lesen(r, leseSpalten(f, *lesePlaetze, mitDatumS));
                buf.assign(r.bytes());
            }
        } else {
            // Write direction: schreiben yields name/value pairs in a fixed order, and each value
            // goes to the position cached for its index.
            const R r(buf.bytes());
            const Spalten s = schreiben(r);
            schreibPlaetze->pruefe(f, s);
            for (qsizetype i = 0; i < s.size(); ++i)
                f.SetWert(schreibPlaetze->schreiben[size_t(i)], s[i].second);
        }
    };
}

// ---------------------------------------------------------------------------------------------------------
// ISAM key strings

QByteArray pad(QByteArray b, int n)
{
    // Fixed width: longer input is cut to n bytes and shorter input is blank-padded, e.g.
    // pad("AB", 4) gives "AB  ".
    if (b.size() >= n) return b.left(n);
    return b + QByteArray(n - b.size(), ' ');
}

QByteArray zeichen(uint8_t c)
{
    // One raw byte, so a code value becomes a one-character key part.
    return QByteArray(1, char(c));
}
QByteArray nummer(int32_t v)
{
    return OOPShell::LinkToKey(v);
}

// Date and time keys: the four bytes of the value, most significant first.
QByteArray sortBytes(int32_t v)
{
    // The value is reinterpreted as unsigned before shifting, so for non-negative values a
    // bytewise key comparison follows numeric order; e.g. 0x01020304 gives the bytes 01 02 03 04.
    const uint32_t u = uint32_t(v);
    QByteArray b(4, '\0');
    b[0] = char((u >> 24) & 0xFF);
    b[1] = char((u >> 16) & 0xFF);
    b[2] = char((u >> 8) & 0xFF);
    b[3] = char(u & 0xFF);
    return b;
}

// The call without portable and country additions, as the old files keyed it.
QByteArray heimatCall(const QString& call)
{
    // Without the prefix table the call is used unchanged. The result is CP1252 bytes cut or
    // padded to 14.
    const QString h = oPrefix ? oPrefix->CallAusCall(call, false) : call;
    return pad(cp1252::encode(h), 14);
}

QByteArray modeCode(const QString& mode)
{
    // Without the mode table the code is a blank.
    const QChar c = oModi ? oModi->GetModeCode(mode) : QChar(QLatin1Char(' '));
    return zeichen(uint8_t(cp1252::fromChar(c)));
}

// Subtracted from rising counters so that the keyed value falls as the counter rises: counter 5
// gives 99999994 and counter 6 gives 99999993.
constexpr int32_t kAbsteigend = 99999999;

// Keys 1 to 18 are common to the contest log and the older import log; the accessors differ only in names.
template <class Q> IFDKeyStr logKey(const Q& q, int keyNr, const QByteArray& loc, int32_t bandNrIntern)
{
    // Date and time are computed up front, although only keys 1 to 3 use them.
    const QByteArray datum = sortBytes(q.Datum()), zeit = sortBytes(q.Zeit());
    const uint8_t bc = q.Bandcode();
    // Used only by key 18: DOK1 followed by DOK2, padded or cut to 8 bytes.
    const QByteArray dok =
        pad(recordlayout::kurzBytes<typename Q::Feld::DOK1>(q) + recordlayout::kurzBytes<typename Q::Feld::DOK2>(q), 8);
    // Keys 1 to 3 put date and time last, so entries with the same leading part sort
    // chronologically.
    switch (keyNr) {
    case 1:
        return datum + zeit;
    case 2:
        return heimatCall(q.CALL()) + datum + zeit;
    case 3:
        return pad(loc, 6) + datum + zeit;
    case 4:
        return nummer(q.Nummer());
    case 5:
        return pad(recordlayout::kurzBytes<typename Q::Feld::DXCC>(q), 6);
    case 6:
        return heimatCall(q.CALL());
    case 7:
        // Selected records key as "1", all others as a blank.
        return q.selektiert() == 1 ? QByteArray("1") : QByteArray(" ");
    case 8:
        return zeichen(bc) + nummer(bandNrIntern);
    case 9:
        return zeichen(bc) + heimatCall(q.CALL()) + pad(recordlayout::kurzBytes<typename Q::Feld::Mode>(q), 6);
    case 10:
        return zeichen(bc) + pad(recordlayout::kurzBytes<typename Q::Feld::DXCC>(q), 6);
    case 11:
        // Descending by the per-band counter within each band code.
        return zeichen(bc) + nummer(kAbsteigend - q.NrAufBand());
    case 12:
        return zeichen(bc) + nummer(kAbsteigend - bandNrIntern);
    case 13:
        return nummer(q.lfdNummer());
    case 14:
        return zeichen(bc) + zeichen(q.District());
    case 15:
        return zeichen(bc) + zeichen(q.SDOK());
    case 16:
        return zeichen(q.District()) + zeichen(q.SDOK());
    case 17:
        return zeichen(bc) + zeichen(sdZeichen(q.District(), q.SDOK()));
    case 18:
        return dok;
    default:
        // Key numbers outside 1 to 18 give an empty key.
        return {};
    }
}

} // namespace

// Kinds that share a record type share a mapper, and only the TContLog kinds repair the date from
// DatumS. A value outside the switch yields an empty function.
FelderZuordnenProc spaltenZuordnung(enumContest art)
{
    switch (art) {
    case enumContest::eContestKopf:
        return mapper<TContestKopf>(kopfSpaltenSchreiben, kopfSpaltenLesen, false);
    case enumContest::eContestKopfZus:
        return mapper<TContestKopfZus>(kopfZusSpaltenSchreiben, kopfZusSpaltenLesen, false);
    case enumContest::eContestQSO:
    case enumContest::eContestQSO2:
    case enumContest::eContestQSOTemp:
        return mapper<TContLog>(contLogSpaltenSchreiben, contLogSpaltenLesen, true);
    case enumContest::eContestQSO99:
        return mapper<TContLog99>(contLog99SpaltenSchreiben, contLog99SpaltenLesen, false);
    }
    return {};
}

IFDKeyStr kopfIsamKey(const TContestKopf& k, int keyNr)
{
    // The name part is always 25 bytes, so keys 1 and 5 have a fixed length.
    const QByteArray name = pad(recordlayout::kurzBytes<TContestKopf::Feld::Name>(k), 25);
    switch (keyNr) {
    case 1:
        return zeichen(k.typ()) + name;
    case 2:
        return zeichen(k.typ()) + sortBytes(k.DatumVon());
    case 3:
        return nummer(k.Nummer());
    case 4:
        return zeichen(k._InArbeit());
    case 5:
        return name;
    default:
        return {};
    }
}

IFDKeyStr kopfZusIsamKey(const TContestKopfZus& z, int keyNr)
{
    // Extensions have only key 1, the header number.
    return keyNr == 1 ? nummer(z.Nummer()) : IFDKeyStr();
}

IFDKeyStr contLogIsamKey(const TContLog& q, int keyNr)
{
    // Keys 1 to 18 are the common set, with LOC_ as the locator and the old internal band number;
    // keys 19 to 28 exist only for contest QSOs.
    if (keyNr <= 18) return logKey(q, keyNr, recordlayout::kurzBytes<TContLog::Feld::LOC_>(q), q.wagBandNrIntern_alt());
    const uint8_t bc = q.Bandcode();
    const QByteArray dok =
        pad(recordlayout::kurzBytes<TContLog::Feld::DOK1>(q) + recordlayout::kurzBytes<TContLog::Feld::DOK2>(q), 8);
    switch (keyNr) {
    case 19:
        return pad(recordlayout::kurzBytes<TContLog::Feld::CMulti>(q), 6);
    case 20:
        // Call2 is cut to 6 bytes before padding, so longer values key on their first six bytes.
        return pad(recordlayout::kurzBytes<TContLog::Feld::Call2>(q).left(6), 6);
    case 21:
        return zeichen(bc) + dok;
    case 22:
        return zeichen(bc) + pad(recordlayout::kurzBytes<TContLog::Feld::Prefix>(q), 6);
    case 23:
        return zeichen(bc) + pad(recordlayout::kurzBytes<TContLog::Feld::LOC_>(q), 6);
    case 24:
        // The mode's one-character code, then a descending per-mode counter.
        return modeCode(q.Mode()) + nummer(kAbsteigend - q.NrAufMode());
    case 25:
        return zeichen(bc) + pad(recordlayout::kurzBytes<TContLog::Feld::WAZ_USStaat>(q), 2);
    case 26:
        return pad(recordlayout::kurzBytes<TContLog::Feld::WAZ_USStaat>(q), 2);
    case 27:
        return zeichen(bc) + pad(recordlayout::kurzBytes<TContLog::Feld::Call2>(q).left(6), 6);
    case 28:
        return pad(recordlayout::kurzBytes<TContLog::Feld::Prefix>(q), 6);
    default:
        return {};
    }
}

IFDKeyStr contLogTempIsamKey(const TContLog& q, int keyNr)
{
    // The in-memory table has only key 1, the QSO number.
    return keyNr == 1 ? nummer(q.Nummer()) : IFDKeyStr();
}

IFDKeyStr contLog99IsamKey(const TContLog99& q, int keyNr)
{
    // The import log supports only the common keys; 19 and above give an empty key.
    return keyNr >= 1 && keyNr <= 18
               ? logKey(q, keyNr, recordlayout::kurzBytes<TContLog99::Feld::LOC>(q), q.wagBandNrIntern())
               : IFDKeyStr();
}

// Each builder rebuilds the typed record from the buffer's bytes on every call. QSO and QSO2 share
// the full contest key set, while the temp kind gets the number-only builder.
FuncBuildKey isamSchluessel(enumContest art)
{
    switch (art) {
    case enumContest::eContestKopf:
        return [](const ByteRecord& r, uint16_t k) { return kopfIsamKey(TContestKopf(r.bytes()), k); };
    case enumContest::eContestKopfZus:
        return [](const ByteRecord& r, uint16_t k) { return kopfZusIsamKey(TContestKopfZus(r.bytes()), k); };
    case enumContest::eContestQSO:
    case enumContest::eContestQSO2:
        return [](const ByteRecord& r, uint16_t k) { return contLogIsamKey(TContLog(r.bytes()), k); };
    case enumContest::eContestQSOTemp:
        return [](const ByteRecord& r, uint16_t k) { return contLogTempIsamKey(TContLog(r.bytes()), k); };
    case enumContest::eContestQSO99:
        return [](const ByteRecord& r, uint16_t k) { return contLog99IsamKey(TContLog99(r.bytes()), k); };
    }
    return {};
}

// Import logs and the in-memory table have their own groups; every other kind is a contest table.
enumTreiberTabelleGruppe tabellenGruppe(enumContest art)
{
    switch (art) {
    case enumContest::eContestQSO99:
        return eTreiberTabUserImport;
    case enumContest::eContestQSOTemp:
        return eTreiberTabUserTempMem;
    default:
        return eTreiberTabUserContest;
    }
}

// Headers and extensions convert with an auto key, QSO and import logs with the standard
// conversion; QSO2 and the temp table are not converted.
enumDBKonvertTyp konvertTyp(enumContest art)
{
    switch (art) {
    case enumContest::eContestKopf:
    case enumContest::eContestKopfZus:
        return eTreiberKonvertAutokey;
    case enumContest::eContestQSO:
    case enumContest::eContestQSO99:
        return eTreiberKonvertStd;
    default:
        return eTreiberKonvertNo;
    }
}

} // namespace contestdb

// -------------------------------------------------------------------------------------------------------------
// ToDatContest

namespace {

// The fixed order in which Open, Close and the destructor walk the kinds.
const enumContest kReihenfolge[] = {enumContest::eContestKopf,    enumContest::eContestKopfZus,
                                    enumContest::eContestQSO,     enumContest::eContestQSO2,
                                    enumContest::eContestQSOTemp, enumContest::eContestQSO99};

QString ordner(enumContest art)
{
    // Without setups every kind gets an empty folder, so the path is just the table name.
    if (!oSetups) return QString();
    const ToSetupDirs d = oSetups->getDirs();
    switch (art) {
    case enumContest::eContestQSO99:
        return d.DirImport;
    case enumContest::eContestQSOTemp:
        return d.DirTemp;
    default:
        return d.DirContest;
    }
}

} // namespace

ToDatContest::~ToDatContest()
{
    // Each holder that exists is closed as ISAM with a throwaway local holder, then deleted and
    // reset to null.
    for (enumContest e : kReihenfolge) {
        TdbTreiber** h = holder(e);
        TdbTreiber* keinLokaler = nullptr;
        if (*h) CloseTreiber(eTreiberIsam, *h, true, keinLokaler);
        delete *h;
        *h = nullptr;
    }
}

// Returns the address of the kind's member, so callers can create, replace or reset the holder in
// place; null for a value outside the enum.
TdbTreiber** ToDatContest::holder(enumContest was)
{
    switch (was) {
    case enumContest::eContestKopf:
        return &dbTreiberContestKopf;
    case enumContest::eContestKopfZus:
        return &dbTreiberContestKopfZus;
    case enumContest::eContestQSO:
        return &dbTreiberContLog;
    case enumContest::eContestQSO2:
        return &dbTreiberContLog2;
    case enumContest::eContestQSOTemp:
        return &dbTreiberContLogTemp;
    case enumContest::eContestQSO99:
        return &dbTreiberContLog99;
    }
    return nullptr;
}

QString ToDatContest::GetDatName(enumContest was)
{
    switch (was) {
    case enumContest::eContestKopf:
        return QStringLiteral("PVKK");
    case enumContest::eContestKopfZus:
        return QStringLiteral("PVKZ");
    default:
        return QString();
    }
}

// Builds the key list from schluessel, creates the kind's holder on first use and passes
// everything to initTreiber. Only initTreiber's code 2 is reported as failure; other non-zero
// codes still count as opened but skip the auto key and flush setup.
bool ToDatContest::oeffneArt(enumContest was, int Nr, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp)
{
    TdbTreiber** h = holder(was);
    if (!h) return false;
    ToKeys keys;
    const QList<contestdb::KeyDef> defs = contestdb::schluessel(was);
    for (const contestdb::KeyDef& k : defs)
        keys.add(uint8_t(k.isamLaenge), k.duplikate, QString::fromLatin1(k.ausdruck));
    if (!*h) *h = new TdbTreiber();
    const QString name = contestdb::tabellenName(was, Nr);
    const int size = contestdb::satzGroesse(was);
    // The record size is passed for both sizes; the file path is the kind's folder followed by the
    // table name.
    const uint8_t r = initTreiber(TreiberTyp, *h, size, size, name, ordner(was) + name, int(defs.size()),
                                  contestdb::isamSchluessel(was), false, contestdb::tabellenGruppe(was),
                                  contestdb::konvertTyp(was), contestdb::spaltenListe(was),
                                  contestdb::spaltenZuordnung(was), TreiberLocal, nullptr, &keys, nullptr);
    if (r == 0) {
        // Extensions never get an auto key, and only ISAM drivers get one.
        if (TreiberTyp == eTreiberIsam && was != enumContest::eContestKopfZus) {
            // The auto number lives in the record's Nummer at offset 4.
            SetAutoKey_(*h, uint8_t(contestdb::hauptSchluessel(was)), 4, TreiberTyp);
        }
        InitFlush(*h, true, TreiberTyp);
    }
    return r != 2;
}

bool ToDatContest::Open(enumsetContest was, int Nr, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp)
{
    // Kinds opened before a failing one stay open; nothing is rolled back.
    for (enumContest e : kReihenfolge)
        if (was.contains(e) && !oeffneArt(e, Nr, TreiberLocal, TreiberTyp)) return false;
    return true;
}

void ToDatContest::Close(enumsetContest was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp)
{
    // Every kind in the set is passed to CloseTreiber, whether or not it was opened.
    for (enumContest e : kReihenfolge)
        if (was.contains(e)) CloseTreiber(TreiberTyp, *holder(e), closekomplett, TreiberLocal);
}

TdbTreiber* ToDatContest::GetDB(enumContest was, enumTreiberTyp TreiberTyp, TdbTreiber*& TreiberLocal)
{
    TdbTreiber* t = nullptr;
    // SQLite tables live in the caller's local holder, ISAM ones in the kind's shared holder.
    if (TreiberTyp == eTreiberSQLite) {
        t = TreiberLocal;
    } else {
        TdbTreiber** h = holder(was);
        t = h ? *h : nullptr;
    }
    // A holder that carries another driver type counts as absent.
    return t && t->trCheckTreiberTyp(TreiberTyp) ? t : nullptr;
}
