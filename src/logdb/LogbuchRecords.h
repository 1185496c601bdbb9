#pragma once
// The records of the general logbook: the QSO record with its 8,000-byte field block, the QSL-via entry and
// the log note, each a byte image declared field by field in LogbuchRecordFields.h. The QSO record also holds
// the codec of the suite's own layout of the field block: a run of entries (length byte L = value length + 2,
// global column number, L - 2 value bytes in the 8-bit code page).
#include "core/RecordLayout.h"
#include "logdb/LogbuchRecordFields.h"
#include "storage/ProjectRecords.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#define TAVREL_LOGBUCH_RECORD(NAME, LIST, SIZE)                                                                        \
public:                                                                                                                \
    using FixedRecord<SIZE>::FixedRecord;                                                                              \
    TAVREL_LAYOUT_OFFSETS(LIST)                                                                                        \
    TAVREL_LAYOUT_TABLE(LIST)                                                                                          \
    TAVREL_LAYOUT_ACCESSORS(LIST)

class TLogbuchHl : public FixedRecord<8023>
{
    TAVREL_LOGBUCH_RECORD(TLogbuchHl, TLOGBUCHHL_FIELDS, 8023)

public:
    static constexpr int KopfLaenge = 23;
    static constexpr int BlockLaenge = 8000;
    static constexpr int MaxWertLaenge = 253;

    // The used length of the block, clamped to 0..8000 (a stored value outside cannot be trusted).
    int LBLaenge() const;
    void setLBLaenge(int n) { setLBLaengeRoh(n); }
    // The bytes a row stores: the header and the used part of the block.
    int gespeicherteLaenge() const { return KopfLaenge + LBLaenge(); }
    // Takes a stored image: bytes beyond the stored used length are zero (a short image is zero-filled, a
    // used length beyond the block is clamped).
    void uebernehmeGespeichert(const QByteArray& image);

    // Block byte at 1-based position p (0 outside the block).
    uint8_t blockByte(int p) const { return p >= 1 && p <= BlockLaenge ? u8(KopfLaenge + p - 1) : 0; }

    // The own layout: the position (1-based) and length byte of the entry of a column; false when the block
    // has none. The walk ends at a length byte 0, at an entry length below 2 (no valid entry is that short),
    // and where an entry would reach beyond the used length or the block.
    bool findeEintrag(uint8_t spalte, int& pos, int& laenge) const;
    // The value of a column's entry (empty without one).
    QString eintragWert(uint8_t spalte) const;
    bool hatEintrag(uint8_t spalte) const
    {
        int p, l;
        return findeEintrag(spalte, p, l);
    }
    // Stores a column: a value longer than 253 characters is cut; an empty value removes the entry. False
    // when the value could not be stored (the block would grow beyond 8,000 bytes) and the block is unchanged.
    bool setzeEintrag(uint8_t spalte, const QString& wert);
};

class TQSLvia : public FixedRecord<63>
{
    TAVREL_LOGBUCH_RECORD(TQSLvia, TQSLVIA_FIELDS, 63)
};

class TLogNotiz : public FixedRecord<314>
{
    TAVREL_LOGBUCH_RECORD(TLogNotiz, TLOGNOTIZ_FIELDS, 314)

public:
    // The note text: up to the first byte 0 or 26, at most 282 characters, each byte as its character code.
    QString notizText() const;
};

#undef TAVREL_LOGBUCH_RECORD

static_assert(recordlayout::lueckenlos(TLogbuchHl::kFelder, TLogbuchHl::Size));
static_assert(recordlayout::lueckenlos(TQSLvia::kFelder, TQSLvia::Size));
static_assert(recordlayout::lueckenlos(TLogNotiz::kFelder, TLogNotiz::Size));

namespace logbuch {
// The old six-byte real (1 byte biased exponent, 39-bit mantissa, sign bit) of the A2000 frequencies.
double real48ZuDouble(const std::array<uint8_t, 6>& b);
std::array<uint8_t, 6> doubleZuReal48(double d);
double amFreq1(const TLogBuchA2000& r);
double amFreq2(const TLogBuchA2000& r);
} // namespace logbuch
