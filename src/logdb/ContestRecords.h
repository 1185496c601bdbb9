#pragma once
// The four stored records of the contest database: the contest header (PVKK), its extension (PVKZ), the contest
// QSO (PVLKnnnn, PVLKTEMP) and the QSO of the older import logs (QUMKnnnn). Each is a byte image of fixed size
// with typed accessors at fixed offsets; bytes no accessor touches keep what was read.
#include "core/RecordLayout.h"
#include "logdb/ContestRecordFields.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

// Base of the four records: the image, declared field by field in ContestRecordFields.h.
template <int SIZE> class TContestRecordBase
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
    ByteRecord& layoutBytes() { return m_rec; }
    const ByteRecord& layoutBytes() const { return m_rec; }
    bool operator==(const TContestRecordBase& o) const { return m_rec == o.m_rec; }

protected:
    ByteRecord m_rec;
};

// The declarations of a record class: offsets, field table and accessors of its list.
#define TAVREL_CONTEST_RECORD(NAME, LIST)                                                                              \
public:                                                                                                                \
    using TContestRecordBase::TContestRecordBase;                                                                      \
    TAVREL_LAYOUT_OFFSETS(LIST)                                                                                        \
    TAVREL_LAYOUT_TABLE(LIST)                                                                                          \
    TAVREL_LAYOUT_ACCESSORS(LIST)

// Contest header, 379 bytes (table PVKK).
class TContestKopf : public TContestRecordBase<379>
{
    TAVREL_CONTEST_RECORD(TContestKopf, TCONTESTKOPF_FIELDS)
};

// Header extension, 11,608 bytes (table PVKZ): per-slot statistics and later settings.
class TContestKopfZus : public TContestRecordBase<11608>
{
    TAVREL_CONTEST_RECORD(TContestKopfZus, TCONTESTKOPFZUS_FIELDS)
    static constexpr int Slots = 100;

    // Slot i counts from 1 to 100; a slot outside reads 0 and is not written.
    int32_t datzusQSO(int i) const { return slotOk(i) ? m_rec.i32(Off::datzusQSO_ + (i - 1) * 4) : 0; }
    void setdatzusQSO(int i, int32_t v)
    {
        if (slotOk(i)) m_rec.setI32(Off::datzusQSO_ + (i - 1) * 4, v);
    }
    int32_t datzusMulti(int i) const { return slotOk(i) ? m_rec.i32(Off::datzusMulti_ + (i - 1) * 4) : 0; }
    void setdatzusMulti(int i, int32_t v)
    {
        if (slotOk(i)) m_rec.setI32(Off::datzusMulti_ + (i - 1) * 4, v);
    }
    int32_t datzusPunkte(int i) const { return slotOk(i) ? m_rec.i32(Off::datzusPunkte_ + (i - 1) * 4) : 0; }
    void setdatzusPunkte(int i, int32_t v)
    {
        if (slotOk(i)) m_rec.setI32(Off::datzusPunkte_ + (i - 1) * 4, v);
    }
    int16_t datzuscmulti1(int i) const { return slotOk(i) ? m_rec.i16(Off::datzuscmulti1_ + (i - 1) * 2) : 0; }
    void setdatzuscmulti1(int i, int16_t v)
    {
        if (slotOk(i)) m_rec.setI16(Off::datzuscmulti1_ + (i - 1) * 2, v);
    }
    int16_t datzuscmulti2(int i) const { return slotOk(i) ? m_rec.i16(Off::datzuscmulti2_ + (i - 1) * 2) : 0; }
    void setdatzuscmulti2(int i, int16_t v)
    {
        if (slotOk(i)) m_rec.setI16(Off::datzuscmulti2_ + (i - 1) * 2, v);
    }
    int16_t datzuscmulti3(int i) const { return slotOk(i) ? m_rec.i16(Off::datzuscmulti3_ + (i - 1) * 2) : 0; }
    void setdatzuscmulti3(int i, int16_t v)
    {
        if (slotOk(i)) m_rec.setI16(Off::datzuscmulti3_ + (i - 1) * 2, v);
    }

private:
    static bool slotOk(int i) { return i >= 1 && i <= Slots; }
};

// Contest QSO, 216 bytes (tables PVLKnnnn and PVLKTEMP).
class TContLog : public TContestRecordBase<216>
{
    TAVREL_CONTEST_RECORD(TContLog, TCONTLOG_FIELDS)
};

// QSO of the older import logs, 215 bytes (tables QUMKnnnn).
class TContLog99 : public TContestRecordBase<215>
{
    TAVREL_CONTEST_RECORD(TContLog99, TCONTLOG99_FIELDS)
};

#undef TAVREL_CONTEST_RECORD

static_assert(recordlayout::lueckenlos(TContestKopf::kFelder, TContestKopf::Size));
static_assert(recordlayout::lueckenlos(TContestKopfZus::kFelder, TContestKopfZus::Size));
static_assert(recordlayout::lueckenlos(TContLog::kFelder, TContLog::Size));
static_assert(recordlayout::lueckenlos(TContLog99::kFelder, TContLog99::Size));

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
    // The columns the expression names, in order (a column ordered downwards with its direction).
    QStringList spalten() const;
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
