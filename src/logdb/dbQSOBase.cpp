/*
 * Implements the base table object, which reaches one logbook table kind through the global
 * registry oDatQSO. The constructor opens the kind only when the registry has no driver for it
 * yet, and it records that in mitopendb so the destructor closes only what this object opened.
 * Reads land in the current copy that matches Typ. Edits go into the new copy. Change and Add put
 * the new copy's image into the driver buffer, write it, and then make the current copies equal to
 * the new copies. For logbook kinds, only the stored length is written.
 */
#include "logdb/dbQSOBase.h"

#include "core/ToStrings.h"
#include "storage/dbProject.h"

bool TdbQSOBase::istLogbuchArt(enumQSO t)
{
    // These kinds share the TLogbuchHl record. eQSOLB6 is not among them, though Clear also clears
    // the logbook copies for it.
    return t == eQSOLPV3 || t == eQSOQPV3 || t == eQSOLPv3_2 || t == eQSOLDXAW || t == eQSOLUndo || t == eQSOQPv3_2;
}

TdbQSOBase::TdbQSOBase(TdbProject* p, enumQSO Typ_, const QString&, enumTreiberTyp TreiberTyp_, bool keinTest)
    : TdbBase(TreiberTyp_), Typ(Typ_), keintest(keinTest), dbProjectFest(p)
{
    // The flag is raised only for the first driver probe and the open, and it is lowered again
    // right after.
    ohnegetDBMeldung = true;
    // A kind is opened only when no driver is found yet. mitopendb then pairs this open with the
    // Close in the destructor.
    if (!getDB() && oDatQSO) mitopendb = oDatQSO->Open(dbProjectFest, {Typ}, TreiberLocal, TreiberTyp);
    ohnegetDBMeldung = false;
}

TdbQSOBase::~TdbQSOBase()
{
    if (mitopendb && oDatQSO) oDatQSO->Close(dbProjectFest, {Typ}, false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbQSOBase::getDB()
{
    return oDatQSO ? oDatQSO->getDB(dbProjectFest, Typ, TreiberTyp, TreiberLocal) : nullptr;
}

void TdbQSOBase::reload_(bool updateNeuRec, bool, bool erzwingen)
{
    // Without a buffer, both copies keep their old values.
    ByteRecord* b = getPRec(erzwingen);
    if (!b) return;
    if (istLogbuchArt(Typ)) {
        // When updateNeuRec is false, the new copy keeps pending edits while the current copy
        // follows the row.
        iRecPv3.uebernehmeGespeichert(b->bytes());
        if (updateNeuRec) neuRecPv3 = iRecPv3;
    } else if (Typ == eQSOLA2000 || Typ == eQSOQA2000) {
        iRecA2000.assign(b->bytes());
        if (updateNeuRec) neuRecA2000 = iRecA2000;
    } else if (Typ == eQSOQSLviaPv2) {
        iRecQSLviaPv2.assign(b->bytes());
        if (updateNeuRec) neuRecQSLviaPv2 = iRecQSLviaPv2;
    } else if (Typ == eQSOLogNotiz) {
        iRecLognotiz.assign(b->bytes());
        if (updateNeuRec) neuRecLognotiz = iRecLognotiz;
    }
}

QString TdbQSOBase::getHauptKeyStr()
{
    const ToStrings& s = ToStrings::current();
    const bool isam = TreiberTyp == eTreiberIsam;
    // Logbook kinds key on the record number autore. The ISAM driver gets its own link format.
    if (istLogbuchArt(Typ)) return s.link2KeyStr(iRecPv3.autore(), isam);
    if (Typ == eQSOLA2000 || Typ == eQSOQA2000)
        return QString::number(iRecA2000.amDatum()) + sqlTrenner() + QString::number(iRecA2000.amUTCf());
    if (Typ == eQSOQSLviaPv2)
        return iRecQSLviaPv2.qvCall() + sqlTrenner() + QString::number(iRecQSLviaPv2.qvDatum()) + sqlTrenner() +
               QString::number(iRecQSLviaPv2.qvZeit());
    if (Typ == eQSOLogNotiz)
        return QString::number(iRecLognotiz.lnLogB()) + sqlTrenner() + QString::number(iRecLognotiz.lnDate()) +
               sqlTrenner() + QString::number(iRecLognotiz.lnTime());
    return QString();
}

uint8_t TdbQSOBase::getHauptKeyNr()
{
    // The older-generation kinds use key 2 as their main key. Every other kind uses key 1.
    return Typ == eQSOLA2000 || Typ == eQSOQA2000 ? 2 : 1;
}

namespace {
// The image and the stored length of the kind's new copy (0: the whole record).
bool neuesBild(const TdbQSOBase& q, QByteArray& bild, int& laenge)
{
    // A length of 0 tells ChangePrim and AddPrim to store the whole record.
    laenge = 0;
    if (TdbQSOBase::istLogbuchArt(q.Typ)) {
        bild = q.neuRecPv3.bytes();
        // Only the logbook kinds give a length: the header plus the used part of the field block.
        laenge = q.neuRecPv3.gespeicherteLaenge();
        return true;
    }
    switch (q.Typ) {
    case eQSOLA2000:
    case eQSOQA2000:
        bild = q.neuRecA2000.bytes();
        return true;
    case eQSOQSLviaPv2:
        bild = q.neuRecQSLviaPv2.bytes();
        return true;
    case eQSOLogNotiz:
        bild = q.neuRecLognotiz.bytes();
        return true;
    default:
        // Kinds without record copies make Change and Add return false before the table is
        // touched.
        return false;
    }
}
} // namespace

bool TdbQSOBase::Change(enumDBChangeTyp Fast)
{
    QByteArray bild;
    int laenge;
    if (!getDB() || !neuesBild(*this, bild, laenge)) return false;
    // This positions the driver on the current row. Without it, ChangePrim would write wherever
    // the driver last stood.
    if (!FindeAktuell(false)) return false;
    ByteRecord* b = getPRec(false);
    if (!b) return false;
    b->assign(bild);
    if (!ChangePrim(Fast, laenge)) return false;
    // After a successful write, all four current copies are set from their new copies, not only
    // the active kind's.
    iRecPv3 = neuRecPv3;
    iRecA2000 = neuRecA2000;
    iRecQSLviaPv2 = neuRecQSLviaPv2;
    iRecLognotiz = neuRecLognotiz;
    return true;
}

bool TdbQSOBase::Add(enumDBAddTyp Fast)
{
    QByteArray bild;
    int laenge;
    if (!neuesBild(*this, bild, laenge)) return false;
    // The buffer is cleared first, so fields of an earlier row cannot be written with the new
    // record.
    ClearPrim();
    if (!getDB()) return false;
    ByteRecord* b = getPRec(false);
    if (!b) return false;
    b->assign(bild);
    if (!AddPrim(Fast, laenge)) return false;
    // The new row's number goes back into the logbook record. ISAM reads it from the buffer at the
    // autore offset, and the other drivers take the absolute value of the work reference number.
    if (istLogbuchArt(Typ)) {
        if (TreiberTyp == eTreiberIsam) {
            if (ByteRecord* nb = getPRec(false)) neuRecPv3.setAutore(nb->i32(TLogbuchHl::Off::autore));
        } else {
            neuRecPv3.setAutore(int32_t(qAbs(getWorkRefNr())));
        }
    }
    iRecPv3 = neuRecPv3;
    iRecA2000 = neuRecA2000;
    iRecQSLviaPv2 = neuRecQSLviaPv2;
    iRecLognotiz = neuRecLognotiz;
    return true;
}

void TdbQSOBase::Clear()
{
    ClearPrim();
    // Import kinds and kinds after eQSOQPv3_2 keep their copies. Only the driver buffer is
    // cleared.
    if (Typ == eQSOImportA98 || Typ > eQSOQPv3_2) return;
    if (istLogbuchArt(Typ) || Typ == eQSOLB6) {
        iRecPv3.clear();
        neuRecPv3.clear();
    } else if (Typ == eQSOLA2000 || Typ == eQSOQA2000) {
        iRecA2000.clear();
        neuRecA2000.clear();
    } else if (Typ == eQSOQSLviaPv2) {
        iRecQSLviaPv2.clear();
        neuRecQSLviaPv2.clear();
    } else if (Typ == eQSOLogNotiz) {
        iRecLognotiz.clear();
        neuRecLognotiz.clear();
    }
}

void TdbQSOBase::setRec(const TLogbuchHl& r)
{
    // Both copies are set, so the record does not count as edited.
    neuRecPv3 = r;
    iRecPv3 = r;
}

void TdbQSOBase::setRec(const TLogBuchA2000& r)
{
    neuRecA2000 = r;
    iRecA2000 = r;
}

QChar TdbQSOBase::Abgleich() const
{
    // Kinds that are not logbook kinds answer QChar(0).
    return istLogbuchArt(Typ) ? QChar(neuRecPv3.abgleich()) : QChar(0);
}

void TdbQSOBase::setAbgleich(QChar c)
{
    // Only the low byte of the character is kept.
    if (istLogbuchArt(Typ)) neuRecPv3.setAbgleich(uint8_t(c.unicode() & 0xFF));
}

QString TdbQSOBase::getLogNotiz() const
{
    // Every kind other than the log notes answers an empty string.
    return Typ == eQSOLogNotiz ? neuRecLognotiz.notizText() : QString();
}
