#pragma once
// The four stored records of the contest database: the contest header (PVKK), its extension (PVKZ), the contest
// QSO (PVLKnnnn, PVLKTEMP) and the QSO of the older import logs (QUMKnnnn). Each is a byte image of fixed size
// with typed accessors at fixed offsets; bytes no accessor touches keep what was read.
#include "core/ByteRecord.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

// Accessor helpers: one getter and one setter per field.
#define TAV_REC_I32(N, O) \
    int32_t N() const { return m_rec.i32(O); } \
    void set##N(int32_t v) { m_rec.setI32(O, v); }
#define TAV_REC_I16(N, O) \
    int16_t N() const { return m_rec.i16(O); } \
    void set##N(int16_t v) { m_rec.setI16(O, v); }
#define TAV_REC_U16(N, O) \
    uint16_t N() const { return m_rec.u16(O); } \
    void set##N(uint16_t v) { m_rec.setU16(O, v); }
#define TAV_REC_U8(N, O) \
    uint8_t N() const { return m_rec.u8(O); } \
    void set##N(uint8_t v) { m_rec.setU8(O, v); }
#define TAV_REC_BOOL(N, O) \
    bool N() const { return m_rec.boolean(O); } \
    void set##N(bool v) { m_rec.setBoolean(O, v); }
#define TAV_REC_STR(N, O, CAP) \
    QString N() const { return m_rec.shortString(O, CAP); } \
    void set##N(const QString& v) { m_rec.setShortString(O, CAP, v); }
#define TAV_REC_BLOCK(N, O, LEN) \
    QByteArray N() const { return m_rec.raw(O, LEN); } \
    void set##N(const QByteArray& v) { m_rec.setRaw(O, v.left(LEN)); }

// Base of the four records: the image and the delete word every stored record begins with.
template <int SIZE>
class TContestRecordBase
{
public:
    static constexpr int Size = SIZE;
    TContestRecordBase() : m_rec(SIZE) {}
    // A stored image: a short one is zero-filled, a long one cut to the record size.
    explicit TContestRecordBase(const QByteArray& image) : m_rec(image, SIZE) {}

    const QByteArray& bytes() const { return m_rec.bytes(); }
    void assign(const QByteArray& image) { m_rec.assign(image); }
    void clear() { m_rec.clear(); }
    ByteRecord& rec() { return m_rec; }
    const ByteRecord& rec() const { return m_rec; }
    bool operator==(const TContestRecordBase& o) const { return m_rec == o.m_rec; }

    TAV_REC_I32(Dele, 0)
    TAV_REC_I32(Nummer, 4)

protected:
    ByteRecord m_rec;
};

// Contest header, 379 bytes (table PVKK).
class TContestKopf : public TContestRecordBase<379>
{
public:
    using TContestRecordBase::TContestRecordBase;

    TAV_REC_I32(DatumVon, 8)
    TAV_REC_I32(DatumBis, 12)
    TAV_REC_I32(ZeitVon, 16)
    TAV_REC_I32(ZeitBis, 20)
    TAV_REC_STR(Name, 24, 25)
    TAV_REC_STR(MLOC, 50, 6)
    TAV_REC_STR(DOK, 57, 6)
    TAV_REC_STR(BandS, 64, 6)
    TAV_REC_BOOL(EinMann, 71)
    TAV_REC_U8(PunktepKm, 72)
    TAV_REC_STR(TRX, 73, 30)
    TAV_REC_STR(PWR, 104, 10)
    TAV_REC_STR(ANT, 115, 30)
    TAV_REC_I16(HoeheGrund, 146)
    TAV_REC_I16(HoeheNN, 148)
    TAV_REC_U16(GrossF, 150)
    TAV_REC_U16(Laender, 152)
    TAV_REC_U16(PunktepQSO, 154)
    TAV_REC_U16(Verbindg, 156)
    TAV_REC_I32(ODX, 158)
    TAV_REC_I32(dummy, 162)
    TAV_REC_STR(Call, 166, 12)
    TAV_REC_I32(GesKm, 179)
    TAV_REC_STR(ODXLoc, 183, 6)
    TAV_REC_U8(_InArbeit, 190)
    // The contest type code: a raw byte (some codes are control characters), compared case-sensitively.
    TAV_REC_U8(typ, 191)
    TAV_REC_BOOL(DatumAuto, 192)
    TAV_REC_BOOL(ZeitAuto, 193)
    TAV_REC_U8(Kategorie, 194)
    TAV_REC_BOOL(stdInsideDL_ukwndlDOK, 195)
    TAV_REC_BLOCK(wagKopf1, 196, 30)
    TAV_REC_BLOCK(wagKopf2, 226, 20)
    TAV_REC_BOOL(RSTs_vorgeben, 246)
    TAV_REC_BOOL(RSTr_vorgeben, 247)
    TAV_REC_BOOL(nurCall, 248)
    TAV_REC_U8(kqslw, 249)
    TAV_REC_U8(kqslr, 250)
    TAV_REC_U8(Teilnahmeart, 251)
    TAV_REC_BOOL(locsperren, 252)
    TAV_REC_I16(notiztop, 253)
    TAV_REC_I16(notizleft, 255)
    TAV_REC_I16(notizwidth, 257)
    TAV_REC_I16(notizheight, 259)
    TAV_REC_BLOCK(zcmultiKopf1, 261, 10)
    TAV_REC_BLOCK(zsonderkennerKopf, 271, 10)
    TAV_REC_BLOCK(zcmultiKopf2, 281, 10)
    // Bytes with two uses: the std meaning in the standard contests, the ukw meaning in the VHF/UHF contests.
    TAV_REC_U8(stdlastcontestband_ukwmodesperren, 291)
    TAV_REC_U8(stdlastcontestmode_ukwdoksperren, 292)
    TAV_REC_BOOL(stdBandauto_ukwlocmulti, 293)
    TAV_REC_STR(stdPLZ_ukwmodevorgabe, 294, 5)
    TAV_REC_BOOL(stdeigenbau_ukwrstsnichtsperren, 300)
    TAV_REC_BLOCK(KopfSpalten_, 301, 40)
    TAV_REC_U16(wagKopf1_6_1, 341)
    TAV_REC_U16(wagKopf1_6_2, 343)
    TAV_REC_I32(wagKopf2_6, 345)
    TAV_REC_I16(zcmultiKopf1_6, 349)
    TAV_REC_I16(zsonderkennerKopf_6, 351)
    TAV_REC_I16(zcmultiKopf2_6, 353)
    TAV_REC_U16(wagKopf1_7_1, 355)
    TAV_REC_U16(wagKopf1_7_2, 357)
    TAV_REC_I32(wagKopf2_7, 359)
    TAV_REC_I16(zcmultiKopf1_7, 363)
    TAV_REC_I16(zsonderkennerKopf_7, 365)
    TAV_REC_I16(zcmultiKopf2_7, 367)
    TAV_REC_BOOL(NutzeZus, 369)
    TAV_REC_STR(LDK, 370, 3)
    TAV_REC_U8(DatumZeitFest, 374)
    TAV_REC_BOOL(MitPrefixMenue, 375)
    TAV_REC_U8(FreqAnzeigen, 376)
    TAV_REC_U8(doppelqso, 377)
    TAV_REC_U8(dummy2, 378)
};

// Header extension, 11,608 bytes (table PVKZ): per-slot statistics and later settings.
class TContestKopfZus : public TContestRecordBase<11608>
{
public:
    using TContestRecordBase::TContestRecordBase;
    static constexpr int Slots = 100;

    // Slot i counts from 1 to 100; a slot outside reads 0 and is not written.
    int32_t datzusQSO(int i) const { return slotOk(i) ? m_rec.i32(8 + (i - 1) * 4) : 0; }
    void setdatzusQSO(int i, int32_t v) { if (slotOk(i)) m_rec.setI32(8 + (i - 1) * 4, v); }
    int32_t datzusMulti(int i) const { return slotOk(i) ? m_rec.i32(408 + (i - 1) * 4) : 0; }
    void setdatzusMulti(int i, int32_t v) { if (slotOk(i)) m_rec.setI32(408 + (i - 1) * 4, v); }
    int32_t datzusPunkte(int i) const { return slotOk(i) ? m_rec.i32(808 + (i - 1) * 4) : 0; }
    void setdatzusPunkte(int i, int32_t v) { if (slotOk(i)) m_rec.setI32(808 + (i - 1) * 4, v); }
    int16_t datzuscmulti1(int i) const { return slotOk(i) ? m_rec.i16(1208 + (i - 1) * 2) : 0; }
    void setdatzuscmulti1(int i, int16_t v) { if (slotOk(i)) m_rec.setI16(1208 + (i - 1) * 2, v); }
    int16_t datzuscmulti2(int i) const { return slotOk(i) ? m_rec.i16(1408 + (i - 1) * 2) : 0; }
    void setdatzuscmulti2(int i, int16_t v) { if (slotOk(i)) m_rec.setI16(1408 + (i - 1) * 2, v); }
    int16_t datzuscmulti3(int i) const { return slotOk(i) ? m_rec.i16(1608 + (i - 1) * 2) : 0; }
    void setdatzuscmulti3(int i, int16_t v) { if (slotOk(i)) m_rec.setI16(1608 + (i - 1) * 2, v); }

    TAV_REC_BOOL(stdshowRSTs, 1808)
    TAV_REC_U8(doppelqso_raus, 1809)
    TAV_REC_STR(keyer_cq, 1810, 10)
    TAV_REC_BOOL(ukwmitbandnr, 1821)
    TAV_REC_BOOL(nDLDOK_alt, 1822)
    TAV_REC_U8(Kartemodus, 1823)

private:
    static bool slotOk(int i) { return i >= 1 && i <= Slots; }
};

// Contest QSO, 216 bytes (tables PVLKnnnn and PVLKTEMP).
class TContLog : public TContestRecordBase<216>
{
public:
    using TContestRecordBase::TContestRecordBase;

    TAV_REC_STR(CALL, 8, 12)
    TAV_REC_STR(LOC_, 21, 6)
    TAV_REC_I32(Datum, 28)
    TAV_REC_I32(Zeit, 32)
    TAV_REC_STR(Mode, 36, 6)
    TAV_REC_STR(RSTs, 43, 7)
    TAV_REC_STR(RSTr, 51, 7)
    TAV_REC_STR(cmulti2, 59, 6)
    TAV_REC_I32(km, 66)
    TAV_REC_STR(Prefix, 70, 6)
    TAV_REC_STR(DXCC, 77, 6)
    TAV_REC_STR(NameQTH, 84, 25)
    TAV_REC_STR(wrstrZus3, 110, 4)
    TAV_REC_U8(selektiert, 115)
    TAV_REC_STR(WAZ_USStaat, 116, 2)
    TAV_REC_STR(ITU, 119, 2)
    TAV_REC_STR(Cont, 122, 2)
    TAV_REC_STR(DOK1, 125, 6)
    TAV_REC_U8(Bandcode, 132)
    TAV_REC_I32(NrAufBand, 133)
    TAV_REC_U16(Pkt, 137)
    TAV_REC_U8(QSLr, 139)
    TAV_REC_STR(Call2, 140, 12)
    TAV_REC_STR(CMulti, 153, 6)
    TAV_REC_I32(wagBandNrIntern_alt, 160)
    TAV_REC_BOOL(DXCCfest, 164)
    TAV_REC_U8(ZuBand_alt, 165)
    TAV_REC_I32(lfdNummer, 166)
    TAV_REC_U8(District, 170)
    TAV_REC_U8(SDOK, 171)
    TAV_REC_BOOL(WAE, 172)
    TAV_REC_STR(_wrsts, 173, 9)
    TAV_REC_STR(_wrstr, 183, 9)
    TAV_REC_U8(qsls, 193)
    TAV_REC_STR(DOK2, 194, 2)
    TAV_REC_STR(wrstrZus, 197, 2)
    TAV_REC_STR(wrstsZus, 200, 2)
    float freq() const { return m_rec.f32(203); }
    void setfreq(float v) { m_rec.setF32(203, v); }
    TAV_REC_STR(wrstrZus2, 207, 2)
    TAV_REC_STR(wrstsZus2, 210, 2)
    TAV_REC_U16(NrAufMode, 213)
    TAV_REC_BOOL(istdoppelt, 215)
};

// QSO of the older import logs, 215 bytes (tables QUMKnnnn).
class TContLog99 : public TContestRecordBase<215>
{
public:
    using TContestRecordBase::TContestRecordBase;

    TAV_REC_STR(CALL, 8, 12)
    TAV_REC_STR(LOC, 21, 6)
    TAV_REC_I32(Datum, 28)
    TAV_REC_I32(Zeit, 32)
    TAV_REC_STR(Mode, 36, 6)
    TAV_REC_STR(RSTs, 43, 7)
    TAV_REC_STR(RSTr, 51, 7)
    TAV_REC_STR(MyLOC, 59, 6)
    TAV_REC_I32(km, 66)
    TAV_REC_STR(Prefix, 70, 6)
    TAV_REC_STR(DXCC, 77, 6)
    TAV_REC_STR(Land, 84, 30)
    TAV_REC_U8(selektiert, 115)
    TAV_REC_STR(WAZ, 116, 2)
    TAV_REC_STR(ITU, 119, 2)
    TAV_REC_STR(Cont, 122, 2)
    TAV_REC_STR(DOK1, 125, 6)
    TAV_REC_U8(Bandcode, 132)
    TAV_REC_I32(NrAufBand, 133)
    TAV_REC_U16(Pkt, 137)
    TAV_REC_U8(QSLr, 139)
    TAV_REC_STR(Call2, 140, 12)
    TAV_REC_BLOCK(dummy2, 153, 7)
    TAV_REC_I32(wagBandNrIntern, 160)
    TAV_REC_BOOL(DXCCfest, 164)
    TAV_REC_U8(ZuBand_alt, 165)
    TAV_REC_I32(lfdNummer, 166)
    TAV_REC_U8(District, 170)
    TAV_REC_U8(SDOK, 171)
    TAV_REC_BOOL(WAE, 172)
    TAV_REC_STR(wrsts, 173, 9)
    TAV_REC_STR(wrstr, 183, 9)
    TAV_REC_U8(qsls, 193)
    TAV_REC_STR(DOK2, 194, 2)
    TAV_REC_BLOCK(dummy, 197, 18)
};

#undef TAV_REC_I32
#undef TAV_REC_I16
#undef TAV_REC_U16
#undef TAV_REC_U8
#undef TAV_REC_BOOL
#undef TAV_REC_STR
#undef TAV_REC_BLOCK

// The kinds of contest table.
enum class enumContest : uint8_t {
    eContestKopf = 0,
    eContestKopfZus = 1,
    eContestQSO = 2,
    eContestQSO99 = 3,
    eContestQSO2 = 4,
    eContestQSOTemp = 5,
};

namespace contestdb {

// One key of a table: its expression over column names, the key length of the old ISAM files and whether
// several rows may share a key value.
struct KeyDef
{
    const char* ausdruck;
    int isamLaenge;
    bool duplikate;
};

// Table names: "PVKK", "PVKZ", "PVLK" + four-digit contest number, "QUMK" + number, "PVLKTEMP".
QString tabellenName(enumContest art, int nummer);
// The record size of a kind (379, 11,608, 216 or 215).
int satzGroesse(enumContest art);
// The column list handed to the table layer ("Name:type[:KEY]", the record image in "Rec:BLOB:" last).
QStringList spaltenListe(enumContest art);
// The keys of a kind, in key-number order (key number = index + 1).
QList<KeyDef> schluessel(enumContest art);
// The key number that identifies one row of a kind (its auto key, or "Nummer" for PVKZ).
int hauptSchluessel(enumContest art);

// Column values beside the record image: (column name, text) in the order of the column list.
using Spalten = QList<QPair<QString, QString>>;
QString spalte(const Spalten& s, const QString& name);

// Column mappers. "Schreiben" gives the column texts written beside a record; "Lesen" completes a record
// read from its image with what the row's columns say (the row id is the authoritative number).
Spalten kopfSpaltenSchreiben(const TContestKopf& k);
void kopfSpaltenLesen(TContestKopf& k, const Spalten& s);
Spalten kopfZusSpaltenSchreiben(const TContestKopfZus& z);
void kopfZusSpaltenLesen(TContestKopfZus& z, const Spalten& s);
Spalten contLogSpaltenSchreiben(const TContLog& q);
void contLogSpaltenLesen(TContLog& q, const Spalten& s);
Spalten contLog99SpaltenSchreiben(const TContLog99& q);
void contLog99SpaltenLesen(TContLog99& q, const Spalten& s);

// The SD column of a QSO: the district when it is not #0 (a blank counts), else SDOK when it is neither #0
// nor a blank, else none (0).
uint8_t sdZeichen(uint8_t district, uint8_t sdok);

// Day numbers (days since 1 January 1600 = day 0; -1 invalid) and times (seconds since midnight) as the
// texts of the DatumS and ZeitS columns.
QString datumText(int32_t tag);
int32_t datumAusText(const QString& s);
QString zeitText(int32_t sekunden);

} // namespace contestdb
