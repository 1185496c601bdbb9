/*
 * Keeps one contest table kind's two record copies in step with the driver's buffer. reload_ fills
 * the current copy, and optionally the new one, from the buffer after navigation. Adding and
 * changing write the new copy's bytes into the buffer and call the storage primitive; only on
 * success does the current copy become the new copy. Every record-specific step switches on Typ,
 * and the three QSO kinds share one pair of TContLog copies, which is why istQSOArt groups them.
 * The constructor opens the kind through oDatContest only when no driver exists yet and records
 * that in mitopendb, so the destructor closes only what this object opened.
 */
#include "logdb/dbContestBase.h"
#include "core/Kurz.h"
#include "storage/StorageHooks.h"

#include "core/ToStrings.h"

namespace {
using kurz::strings;
} // namespace

TdbContestBase::TdbContestBase(enumContest Typ_, int Nr, enumTreiberTyp TreiberTyp_)
    : TdbBase(TreiberTyp_), Typ(Typ_), LogNummer(Nr)
{
    // mitopendb takes Open's result, so a failed open leaves it false and the destructor will not
    // close a kind that another object holds open.
    if (!getDB() && oDatContest) mitopendb = oDatContest->Open({Typ}, Nr, TreiberLocal, TreiberTyp);
}

TdbContestBase::~TdbContestBase()
{
    if (mitopendb && oDatContest) oDatContest->Close({Typ}, false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbContestBase::getDB()
{
    return oDatContest ? oDatContest->GetDB(Typ, TreiberTyp, TreiberLocal) : nullptr;
}

bool TdbContestBase::istQSOArt() const
{
    return Typ == enumContest::eContestQSO || Typ == enumContest::eContestQSO2 || Typ == enumContest::eContestQSOTemp;
}

void TdbContestBase::reload_(bool updateNeuRec, bool, bool erzwingen)
{
    ByteRecord* b = getPRec(erzwingen);
    // Without a buffer both copies keep their previous contents.
    if (!b) return;
    // The record classes fit any image to their size: a short one is zero-filled, a long one cut.
    switch (Typ) {
    case enumContest::eContestKopf:
        iRecContestKopf.assign(b->bytes());
        if (updateNeuRec) neuRecContestKopf = iRecContestKopf;
        break;
    case enumContest::eContestKopfZus:
        iRecContestKopfZus.assign(b->bytes());
        if (updateNeuRec) neuRecContestKopfZus = iRecContestKopfZus;
        break;
    case enumContest::eContestQSO:
    case enumContest::eContestQSO2:
    case enumContest::eContestQSOTemp:
        iRecContestQSO.assign(b->bytes());
        if (updateNeuRec) neuRecContestQSO = iRecContestQSO;
        break;
    case enumContest::eContestQSO99:
        iRecContestQSO99.assign(b->bytes());
        if (updateNeuRec) neuRecContestQSO99 = iRecContestQSO99;
        break;
    }
}

// Reads the current copy, not the new one, so an edited but unwritten number never changes which
// row the main key names; the default branch serves all three QSO kinds.
int32_t TdbContestBase::aktuelleNummer() const
{
    switch (Typ) {
    case enumContest::eContestKopf:
        return iRecContestKopf.Nummer();
    case enumContest::eContestKopfZus:
        return iRecContestKopfZus.Nummer();
    case enumContest::eContestQSO99:
        return iRecContestQSO99.Nummer();
    default:
        return iRecContestQSO.Nummer();
    }
}

QString TdbContestBase::getHauptKeyStr()
{
    // The key text comes from aktuelleNummer, so it always names the row last read or last set.
    return strings().link2KeyStr(aktuelleNummer(), istIsam());
}

uint8_t TdbContestBase::getHauptKeyNr()
{
    return uint8_t(contestdb::hauptSchluessel(Typ));
}

QByteArray TdbContestBase::neuBild() const
{
    switch (Typ) {
    case enumContest::eContestKopf:
        return neuRecContestKopf.bytes();
    case enumContest::eContestKopfZus:
        return neuRecContestKopfZus.bytes();
    case enumContest::eContestQSO99:
        return neuRecContestQSO99.bytes();
    default:
        return neuRecContestQSO.bytes();
    }
}

void TdbContestBase::setNeuNummer(int32_t n)
{
    switch (Typ) {
    case enumContest::eContestKopf:
        neuRecContestKopf.setNummer(n);
        break;
    case enumContest::eContestKopfZus:
        neuRecContestKopfZus.setNummer(n);
        break;
    case enumContest::eContestQSO99:
        neuRecContestQSO99.setNummer(n);
        break;
    default:
        neuRecContestQSO.setNummer(n);
        break;
    }
}

void TdbContestBase::neuWirdAktuell()
{
    switch (Typ) {
    case enumContest::eContestKopf:
        iRecContestKopf = neuRecContestKopf;
        break;
    case enumContest::eContestKopfZus:
        iRecContestKopfZus = neuRecContestKopfZus;
        break;
    case enumContest::eContestQSO99:
        iRecContestQSO99 = neuRecContestQSO99;
        break;
    default:
        iRecContestQSO = neuRecContestQSO;
        break;
    }
}

bool TdbContestBase::Change(enumDBChangeTyp Fast)
{
    const TSpeicherErgebnis e = aendern(Fast);
    storage::fehlerAbgeben(e);
    return e.ok();
}

// The driver, the current row and the buffer must all be present; if any is missing, nothing is
// written and NichtGeschrieben comes back.
TSpeicherErgebnis TdbContestBase::aendern(enumDBChangeTyp Fast)
{
    const TSpeicherErgebnis nichts{TSpeicherErgebnis::Code::NichtGeschrieben, QString()};
    if (!getDB()) return nichts;
    if (!FindeAktuell(false)) return nichts;
    ByteRecord* b = getPRec(false);
    if (!b) return nichts;
    // The whole new image replaces the buffer, including its number field, before the primitive
    // writes it.
    b->assign(neuBild());
    const TSpeicherErgebnis e = aendernPrim(Fast, 0);
    // On failure the current copy is left as it was, so it still describes the row in the table.
    if (!e.ok()) return e;
    neuWirdAktuell();
    return e;
}

TSpeicherErgebnis TdbContestBase::Add(enumDBAddTyp)
{
    return hinzufuegen();
}

TSpeicherErgebnis TdbContestBase::loeschen()
{
    return loeschenPrim();
}

TSpeicherErgebnis TdbContestBase::hinzufuegen()
{
    const TSpeicherErgebnis nichts{TSpeicherErgebnis::Code::NichtGeschrieben, QString()};
    // The buffer is cleared before the driver check, so it is emptied even when the add cannot be
    // written.
    ClearPrim();
    if (!getDB()) return nichts;
    ByteRecord* b = getPRec(false);
    if (!b) return nichts;
    b->assign(neuBild());
    const TSpeicherErgebnis e = hinzufuegenPrim(0);
    if (!e.ok()) return e;
    // The new row's number is the number the table gave it: the row id with SQLite, the auto number the
    // engine put into the buffer with ISAM. The extension rows keep the header number the caller set.
    // Without this a new contest would keep the number 0 and write its QSOs into the table of contest 0.
    if (Typ != enumContest::eContestKopfZus) {
        if (istIsam()) {
            // The number is read from the 32-bit field at byte offset 4 of the buffer after the
            // write.
            if (ByteRecord* nb = getPRec(false)) setNeuNummer(nb->i32(4));
        } else {
            setNeuNummer(int32_t(getWorkRefNr()));
        }
    }
    // Copying only after the number is set makes both copies carry the table's number; for
    // example, a header added as number 0 that gets row id 7 is 7 in both copies afterwards.
    neuWirdAktuell();
    return e;
}

namespace {

// An empty record of a kind, shared: clearing a record takes its bytes instead of zeroing a copy of its own
// (the entry logic clears the QSO record before each record it sets, several times per QSO).
template <class R> const R& leer()
{
    static const R r;
    return r;
}

} // namespace

// Only the copies of this object's kind are reset; the records of the other kinds keep whatever
// they held.
void TdbContestBase::Clear()
{
    ClearPrim();
    switch (Typ) {
    case enumContest::eContestKopf:
        iRecContestKopf = neuRecContestKopf = leer<TContestKopf>();
        break;
    case enumContest::eContestKopfZus:
        iRecContestKopfZus = neuRecContestKopfZus = leer<TContestKopfZus>();
        break;
    case enumContest::eContestQSO99:
        iRecContestQSO99 = neuRecContestQSO99 = leer<TContLog99>();
        break;
    default:
        iRecContestQSO = neuRecContestQSO = leer<TContLog>();
        break;
    }
}

uint8_t TdbContestBase::BandCode() const
{
    // Asked of a header object, this gives band code 0 even if neuRecContestQSO holds data from an
    // earlier setRec or copy.
    return istQSOArt() ? neuRecContestQSO.Bandcode() : 0;
}
QString TdbContestBase::Mode() const
{
    return istQSOArt() ? neuRecContestQSO.Mode() : QString();
}
QString TdbContestBase::Call() const
{
    return istQSOArt() ? neuRecContestQSO.CALL() : QString();
}

void TdbContestBase::getRecKopf(TContestKopf& r) const
{
    if (Typ == enumContest::eContestKopf) r = neuRecContestKopf;
}

void TdbContestBase::getRecKopfZus(TContestKopfZus& r) const
{
    if (Typ == enumContest::eContestKopfZus) r = neuRecContestKopfZus;
}

void TdbContestBase::getRecQSO(TContLog& r) const
{
    if (istQSOArt()) r = neuRecContestQSO;
}

void TdbContestBase::getRecQSO99(TContLog99& r) const
{
    if (Typ == enumContest::eContestQSO99) r = neuRecContestQSO99;
}

TContestKopf TdbContestBase::getRecKopf() const
{
    // The new copy shares its bytes.
    return kopfRec();
}

const TContestKopf& TdbContestBase::kopfRec() const
{
    // The static empty header outlives every object, so the returned reference stays valid for
    // objects of any kind.
    static const TContestKopf leer;
    return Typ == enumContest::eContestKopf ? neuRecContestKopf : leer;
}

void TdbContestBase::setRec(const TContestKopf& r)
{
    // Setting both copies means aktuelleNummer and the main key text give r's number from now on,
    // without a reload.
    if (Typ != enumContest::eContestKopf) return;
    neuRecContestKopf = r;
    iRecContestKopf = r;
}

void TdbContestBase::setRec(const TContestKopfZus& r)
{
    if (Typ != enumContest::eContestKopfZus) return;
    neuRecContestKopfZus = r;
    iRecContestKopfZus = r;
}

void TdbContestBase::setRec(const TContLog& r)
{
    // All three QSO kinds accept a TContLog; a QSO99 object ignores it and needs the TContLog99
    // overload.
    if (!istQSOArt()) return;
    neuRecContestQSO = r;
    iRecContestQSO = r;
}

void TdbContestBase::setRec(const TContLog99& r)
{
    if (Typ != enumContest::eContestQSO99) return;
    neuRecContestQSO99 = r;
    iRecContestQSO99 = r;
}
