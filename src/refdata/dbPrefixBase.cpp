/*
 * Implements the record object over a PrefixStore opened through the global oDatPrefix. Each
 * successful move in the store (finde, search, Erste, Naechste) copies the store's current row
 * into both byte images, so the read copy and the edit copy start out equal. Field accessors read
 * and write only the edit copy and pick the layout by table type: prefix and all tables (isT), own
 * and special tables (isE), the position table, and the ADIF colour table. For a field the type
 * lacks, a getter returns an empty or zero value and a setter does nothing. Change writes the edit
 * copy to the current row and Add appends it; on success each then makes the edit copy the read
 * copy as well.
 */
#include "refdata/dbPrefixBase.h"

#include "refdata/dbPrefixDat.h"

using namespace prefixrec;

TdbPrefixBase::TdbPrefixBase(enumPrefix Typ, enumTreiberTyp TreiberTyp)
    : m_typ(Typ), m_treiberTyp(TreiberTyp), m_iRec(recordSize(Typ)), m_neuRec(recordSize(Typ))
{
    // When oDatPrefix is null, m_store stays empty. From then on every store call below returns
    // false and Zaehle returns 0.
    if (oDatPrefix) m_store = oDatPrefix->Open(Typ, TreiberTyp);
}

TdbPrefixBase::~TdbPrefixBase() = default;

void TdbPrefixBase::reload_(bool updateNeuRec)
{
    // With no current row, both images keep their previous contents. Otherwise the image is built
    // with the record size of the type, so it keeps the same length as in the constructor.
    if (!m_store || !m_store->hasRow()) return;
    m_iRec = ByteRecord(m_store->row().bytes(), recordSize(m_typ));
    if (updateNeuRec) m_neuRec = m_iRec;
}

void TdbPrefixBase::setRecords(const ByteRecord& image)
{
    // setRecords takes an outside image at this type's record size and overwrites both copies, so
    // any pending edits in the edit copy are lost.
    m_iRec = ByteRecord(image.bytes(), recordSize(m_typ));
    m_neuRec = m_iRec;
}

bool TdbPrefixBase::finde(int keyNr, const QStringList& parts, const PrefixFilter* f)
{
    // On a failed look-up the images are not reloaded, so the getters still show whatever row was
    // loaded before.
    if (!m_store || !m_store->finde(keyNr, parts, f)) return false;
    reload_(true);
    return true;
}

bool TdbPrefixBase::search(int keyNr, const QStringList& parts, enumDBLimitTyp limit, const PrefixFilter* f)
{
    if (!m_store || !m_store->search(keyNr, parts, limit, f)) return false;
    reload_(true);
    return true;
}

bool TdbPrefixBase::Erste(int index, enumDBLimitTyp dbLimit, const PrefixFilter* zusatz)
{
    Q_UNUSED(dbLimit);
    // Index 0 maps to the type's main key from prefixkeys::mainKey; any other value is passed to
    // the store as a key number. dbLimit is ignored here.
    const int key = index == 0 ? getHauptKeyNr() : index;
    if (!m_store || !m_store->erste(key, zusatz)) return false;
    reload_(true);
    return true;
}

bool TdbPrefixBase::Naechste(bool mitFindeIntern, bool mitFuelleRec)
{
    Q_UNUSED(mitFindeIntern);
    if (!m_store || !m_store->naechste()) return false;
    // With mitFuelleRec false the store advances but both images stay on the earlier row. The
    // getters then describe that earlier row until something reloads.
    if (mitFuelleRec) reload_(true);
    return true;
}

bool TdbPrefixBase::Change(enumDBChangeTyp Fast)
{
    Q_UNUSED(Fast);
    if (!m_store || !m_store->hasRow()) return false;
    // The read copy is only replaced after the store accepts the write. On failure the edit copy
    // keeps its changes and iRec still holds the old row.
    if (!m_store->change(m_neuRec)) return false;
    m_iRec = m_neuRec;
    return true;
}

bool TdbPrefixBase::Add(enumDBAddTyp Fast)
{
    Q_UNUSED(Fast);
    if (!m_store) return false;
    int a = 0;
    // The store returns the new row's number in a. It is then written into the edit copy's autore
    // slot: PosOffAutore for the position table, OffAutore for the others, and nowhere for the
    // ADIF colour table.
    if (!m_store->add(m_neuRec, a)) return false;
    if (m_typ == ePrefixPos)
        m_neuRec.setI32(PosOffAutore, a);
    else if (m_typ != ePrefixADIFFarbe)
        m_neuRec.setI32(OffAutore, a);
    m_iRec = m_neuRec;
    return true;
}

bool TdbPrefixBase::Loesche()
{
    // Deleting does not touch either image, so the deleted row's data stays readable until the
    // next move or Clear.
    if (!m_store || !m_store->hasRow()) return false;
    return m_store->loesche();
}

void TdbPrefixBase::Clear()
{
    // Only the two in-memory images are emptied; the store and its current row are left as they
    // are.
    m_iRec.clear();
    m_neuRec.clear();
}

// --- field accessors -------------------------------------------------------------------------------------

namespace {
QString str(const ByteRecord& r, int off, int cap)
{
    return r.shortString(off, cap);
}
} // namespace

QString TdbPrefixBase::Prefix() const
{
    if (isT()) return str(m_neuRec, OffPrefix, CapPrefix);
    // Own and special tables spread the prefix over two fields. The first CapPrefix characters are
    // in the prefix field and the rest is in the QSL bureau field, and the getter joins them back
    // together.
    if (isE()) return str(m_neuRec, OffPrefix, CapPrefix) + str(m_neuRec, OffQSLBureau, CapQSLBureau);
    if (m_typ == ePrefixPos) return str(m_neuRec, PosOffPrefix, 6);
    return QString();
}

void TdbPrefixBase::SetPrefix(const QString& s)
{
    if (isT()) {
        m_neuRec.setShortString(OffPrefix, CapPrefix, s.left(CapPrefix));
    } else if (isE()) {
        m_neuRec.setShortString(OffPrefix, CapPrefix, s.left(CapPrefix));
        // The text past CapPrefix goes into the bureau field, up to CapQSLBureau more characters;
        // anything longer is dropped.
        m_neuRec.setShortString(OffQSLBureau, CapQSLBureau, s.mid(CapPrefix, CapQSLBureau));
    } else if (m_typ == ePrefixPos) {
        // The position table holds the prefix in a fixed six-character field, so longer input is
        // cut to six.
        m_neuRec.setShortString(PosOffPrefix, 6, s.left(6));
    }
}

QString TdbPrefixBase::DXCC() const
{
    if (isT() || isE()) return str(m_neuRec, OffDXCC, CapDXCC);
    if (m_typ == ePrefixPos) return str(m_neuRec, PosOffDXCC, 6);
    return QString();
}

void TdbPrefixBase::SetDXCC(const QString& s)
{
    if (isT() || isE())
        m_neuRec.setShortString(OffDXCC, CapDXCC, s.left(CapDXCC));
    else if (m_typ == ePrefixPos)
        m_neuRec.setShortString(PosOffDXCC, 6, s.left(6));
}

// Generates a getter and setter pair for a text field that exists only in the T and E layouts.
// Setters cut the input to the field's capacity.
#define PREFIX_TEXT_FIELD(getter, setter, off, cap)                                                                    \
    QString TdbPrefixBase::getter() const                                                                              \
    {                                                                                                                  \
        return (isT() || isE()) ? str(m_neuRec, off, cap) : QString();                                                 \
    }                                                                                                                  \
    void TdbPrefixBase::setter(const QString& s)                                                                       \
    {                                                                                                                  \
        if (isT() || isE()) m_neuRec.setShortString(off, cap, s.left(cap));                                            \
    }

PREFIX_TEXT_FIELD(DXCC2, SetDXCC2, OffDXCC2, CapDXCC2)
PREFIX_TEXT_FIELD(DXCC3, SetDXCC3, OffDXCC3, CapDXCC3)
PREFIX_TEXT_FIELD(wiePref, SetwiePref, OffWiePref, CapWiePref)
PREFIX_TEXT_FIELD(WAE, SetWAE, OffWAE, CapWAE)
PREFIX_TEXT_FIELD(Loc, SetLoc, OffLOC, CapLOC)
PREFIX_TEXT_FIELD(Menue, SetMenue, OffMenue, CapMenue)
PREFIX_TEXT_FIELD(WAZ, SetWAZ, OffWAZ, CapWAZ)
PREFIX_TEXT_FIELD(ITU, SetITU, OffITU, CapITU)
PREFIX_TEXT_FIELD(Continent, SetContinent, OffContinent, CapContinent)
PREFIX_TEXT_FIELD(Country, SetCountry, OffCountry, CapCountry)
PREFIX_TEXT_FIELD(Bemerk, SetBemerk, OffBemerk, CapBemerk)
#undef PREFIX_TEXT_FIELD

QString TdbPrefixBase::QSLBureau() const
{
    // Only T tables have a real bureau field here. In E tables that space holds the end of the
    // prefix, so this getter returns empty and the setter does nothing.
    return isT() ? str(m_neuRec, OffQSLBureau, CapQSLBureau) : QString();
}
void TdbPrefixBase::SetQSLBureau(const QString& s)
{
    if (isT()) m_neuRec.setShortString(OffQSLBureau, CapQSLBureau, s.left(CapQSLBureau));
}

// Generates getter and setter pairs for one-character fields. For other table types the getter
// returns QChar(0).
#define PREFIX_CHAR_FIELD(getter, setter, off)                                                                         \
    QChar TdbPrefixBase::getter() const                                                                                \
    {                                                                                                                  \
        return (isT() || isE()) ? charField(m_neuRec, off) : QChar(0);                                                 \
    }                                                                                                                  \
    void TdbPrefixBase::setter(QChar c)                                                                                \
    {                                                                                                                  \
        if (isT() || isE()) setCharField(m_neuRec, off, c);                                                            \
    }
PREFIX_CHAR_FIELD(VonChar, SetVonChar, OffVonChar)
PREFIX_CHAR_FIELD(IstPref, SetIstPref, OffIstPref)
PREFIX_CHAR_FIELD(Sel, SetSel, OffSel)
#undef PREFIX_CHAR_FIELD

bool TdbPrefixBase::InOff() const
{
    return (isT() || isE()) && m_neuRec.boolean(OffInoff);
}
void TdbPrefixBase::SetInOff(bool b)
{
    if (isT() || isE()) m_neuRec.setBoolean(OffInoff, b);
}

// Generates 32-bit integer field pairs for T and E tables; the getters return 0 for any other
// type.
#define PREFIX_INT_FIELD(getter, setter, off)                                                                          \
    int TdbPrefixBase::getter() const                                                                                  \
    {                                                                                                                  \
        return (isT() || isE()) ? m_neuRec.i32(off) : 0;                                                               \
    }                                                                                                                  \
    void TdbPrefixBase::setter(int v)                                                                                  \
    {                                                                                                                  \
        if (isT() || isE()) m_neuRec.setI32(off, v);                                                                   \
    }
PREFIX_INT_FIELD(seit, SetSeit, OffSeit)
PREFIX_INT_FIELD(bis, SetBis, OffBis)
PREFIX_INT_FIELD(DXCC2bis, SetDXCC2Bis, OffDXCC2bis)
PREFIX_INT_FIELD(DXCC3bis, SetDXCC3Bis, OffDXCC3bis)
PREFIX_INT_FIELD(autore, setAutore, OffAutore)
#undef PREFIX_INT_FIELD

int TdbPrefixBase::ADIFNr() const
{
    // T and E tables store the ADIF number as 16 bits, while the position and colour tables use 32
    // bits. SetADIFNr casts to int16_t for T and E, so values outside that range wrap there.
    if (isT() || isE()) return m_neuRec.i16(OffADIFNr);
    if (m_typ == ePrefixPos) return m_neuRec.i32(PosOffAdif);
    if (m_typ == ePrefixADIFFarbe) return m_neuRec.i32(AdifOffNr);
    return 0;
}

void TdbPrefixBase::SetADIFNr(int n)
{
    if (isT() || isE())
        m_neuRec.setI16(OffADIFNr, int16_t(n));
    else if (m_typ == ePrefixPos)
        m_neuRec.setI32(PosOffAdif, n);
    else if (m_typ == ePrefixADIFFarbe)
        m_neuRec.setI32(AdifOffNr, n);
}

uint8_t TdbPrefixBase::Farbe() const
{
    // Only the ADIF colour table has a colour byte; every other type reads 0.
    return m_typ == ePrefixADIFFarbe ? m_neuRec.u8(AdifOffFarbe) : 0;
}
void TdbPrefixBase::SetFarbe(uint8_t f)
{
    if (m_typ == ePrefixADIFFarbe) m_neuRec.setU8(AdifOffFarbe, f);
}

#define POS_INT_FIELD(getter, setter, off)                                                                             \
    int TdbPrefixBase::getter() const                                                                                  \
    {                                                                                                                  \
        return m_typ == ePrefixPos ? m_neuRec.i32(off) : 0;                                                            \
    }                                                                                                                  \
    void TdbPrefixBase::setter(int v)                                                                                  \
    {                                                                                                                  \
        if (m_typ == ePrefixPos) m_neuRec.setI32(off, v);                                                              \
    }
// Generates integer field pairs that exist only in the position table.
POS_INT_FIELD(PosOffsetX, SetPosOffsetX, PosOffOffsetX)
POS_INT_FIELD(PosOffsetY, SetPosOffsetY, PosOffOffsetY)
POS_INT_FIELD(Groesse, SetGroesse, PosOffGroesse)
#undef POS_INT_FIELD

double TdbPrefixBase::Long() const
{
    // Coordinates are stored as 32-bit floats, so SetLong and SetLat keep only float precision.
    return m_typ == ePrefixPos ? double(m_neuRec.f32(PosOffLong)) : 0.0;
}
void TdbPrefixBase::SetLong(double v)
{
    if (m_typ == ePrefixPos) m_neuRec.setF32(PosOffLong, float(v));
}
double TdbPrefixBase::Lat() const
{
    return m_typ == ePrefixPos ? double(m_neuRec.f32(PosOffLat)) : 0.0;
}
void TdbPrefixBase::SetLat(double v)
{
    if (m_typ == ePrefixPos) m_neuRec.setF32(PosOffLat, float(v));
}
int TdbPrefixBase::Nummer() const
{
    // Reads the same PosOffAutore slot that Add fills for the position table. Right after a
    // successful add, this returns the store's new row number.
    return m_typ == ePrefixPos ? m_neuRec.i32(PosOffAutore) : 0;
}
