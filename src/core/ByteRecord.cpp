/*
 * Holds a record image as a fixed-size byte array and reads and writes typed values at byte
 * offsets, low byte first. The range-checked calls never write past the end: an out-of-range
 * setter changes nothing. Short strings are one length byte followed by up to capacity CP1252
 * bytes. A stored length above the capacity is reported to the innermost Kappungen scope of the
 * current thread, if one is open.
 */
#include "core/ByteRecord.h"
#include "core/Cp1252.h"

#include <QtGlobal>
#include <cstring>
#include <utility>

// The buffer starts as size zero bytes, so any part the image does not cover stays zero.
ByteRecord::ByteRecord(const QByteArray& image, int size) : m_bytes(size, '\0')
{
    assign(image);
}

void ByteRecord::resize(int size)
{
    const int old = int(m_bytes.size());
    m_bytes.resize(size);
    // Growing fills the new tail with zeros: 10 to 14 bytes zeroes bytes 10 to 13.
    if (size > old) std::memset(m_bytes.data() + old, 0, size_t(size - old));
}

int64_t ByteRecord::i64(int off) const
{
    // All 8 bytes must fit, otherwise 0 rather than half a value; the word at off is the low half.
    if (!inRange(off, 8)) return 0;
    return static_cast<int64_t>(uint64_t(u32(off)) | (uint64_t(u32(off + 4)) << 32));
}

float ByteRecord::f32(int off) const
{
    const uint32_t bits = u32(off);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

double ByteRecord::f64(int off) const
{
    const uint64_t bits = static_cast<uint64_t>(i64(off));
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
}

std::array<uint8_t, 6> ByteRecord::real48(int off) const
{
    std::array<uint8_t, 6> r{};
    // The six bytes are copied unchanged, not converted to a number.
    for (int i = 0; i < 6; ++i)
        r[i] = u8(off + i);
    return r;
}

void ByteRecord::setU8(int off, uint8_t v)
{
    if (inRange(off, 1)) m_bytes[off] = static_cast<char>(v);
}

// The multi-byte setters take the bytes once (one check whether they are shared) and write them through it.
void ByteRecord::setU16(int off, uint16_t v)
{
    if (!inRange(off, 2)) return;
    char* p = m_bytes.data() + off;
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}

void ByteRecord::setU32(int off, uint32_t v)
{
    if (inRange(off, 4)) schreibeU32LE(m_bytes.data() + off, v);
}

void ByteRecord::setI64(int off, int64_t v)
{
    // Checked as a whole first, so a value that fits only partly writes nothing.
    if (!inRange(off, 8)) return;
    const uint64_t u = static_cast<uint64_t>(v);
    setU32(off, uint32_t(u & 0xFFFFFFFFu));
    setU32(off + 4, uint32_t(u >> 32));
}

void ByteRecord::setF32(int off, float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    setU32(off, bits);
}

void ByteRecord::setF64(int off, double v)
{
    int64_t bits;
    std::memcpy(&bits, &v, 8);
    setI64(off, bits);
}

void ByteRecord::setReal48(int off, const std::array<uint8_t, 6>& raw)
{
    for (int i = 0; i < 6; ++i)
        setU8(off + i, raw[i]);
}

QByteArray ByteRecord::shortBytes(int off, int capacity) const
{
    if (!inRange(off, 1)) return {};
    const int angegeben = u8(off);
    // Example: length byte 30, capacity 20, 40-byte record, off 24 gives min(30,20)=20, then
    // min(20,15)=15 bytes, and a report because 30 > 20.
    int len = qMin(angegeben, capacity);
    len = qMin(len, int(m_bytes.size()) - off - 1);
    QByteArray r = len > 0 ? m_bytes.mid(off + 1, len) : QByteArray();
    if (angegeben > capacity) [[unlikely]]
        Kappungen::notiere(off, angegeben, capacity, cp1252::decode(r.constData(), int(r.size())));
    return r;
}

void ByteRecord::setShortBytes(int off, int capacity, QByteArrayView raw)
{
    if (!inRange(off, 1) || capacity < 0) return;
    // Capped at 255 because the length must fit its one byte.
    int len = int(qMin<qsizetype>(raw.size(), qMin(capacity, 255)));
    len = qMin(len, int(m_bytes.size()) - off - 1);
    // The length byte is written even for 0, so empty input clears the field.
    m_bytes[off] = char(len);
    if (len > 0) std::memcpy(m_bytes.data() + off + 1, raw.data(), size_t(len));
}

QString ByteRecord::shortString(int off, int capacity) const
{
    // Decoded in place: the same bytes as shortBytes(), without a copy of them.
    if (!inRange(off, 1)) return cp1252::decode("", 0);
    const int angegeben = u8(off);
    int len = qMin(angegeben, capacity);
    len = qMin(len, int(m_bytes.size()) - off - 1);
    if (angegeben > capacity) [[unlikely]] {
        QString r = cp1252::decode(m_bytes.constData() + off + 1, qMax(len, 0));
        Kappungen::notiere(off, angegeben, capacity, r);
        return r;
    }
    return cp1252::decodeGemerkt(m_bytes.constData() + off + 1, len);
}

int ByteRecord::shortLength(int off, int capacity, bool& gekappt) const
{
    gekappt = false;
    if (!inRange(off, 1)) return 0;
    const int angegeben = u8(off);
    // Set from the stored length alone, before clipping to the record's end.
    gekappt = angegeben > capacity;
    return qMax(0, qMin(qMin(angegeben, capacity), int(m_bytes.size()) - off - 1));
}

void ByteRecord::setShortString(int off, int capacity, const QString& text)
{
    // Encoded in place: the bytes of the text's start are the record's, without a byte array between.
    if (!inRange(off, 1) || capacity < 0) return;
    const int platz = qMin(qMin(capacity, 255), int(m_bytes.size()) - off - 1);
    char* d = m_bytes.data();
    // The number of bytes encodeInto wrote becomes the length byte.
    d[off] = char(cp1252::encodeInto(text, qMax(platz, 0), d + off + 1));
}

QByteArray ByteRecord::raw(int off, int len) const
{
    // A tail running past the end is clipped, not rejected.
    if (off < 0 || len <= 0 || off >= m_bytes.size()) return {};
    return m_bytes.mid(off, qMin<qsizetype>(len, m_bytes.size() - off));
}

void ByteRecord::setRaw(int off, const QByteArray& raw)
{
    if (off < 0 || off >= m_bytes.size()) return;
    // Bytes beyond the end are dropped; the record never grows.
    const int n = int(qMin<qsizetype>(raw.size(), m_bytes.size() - off));
    std::memcpy(m_bytes.data() + off, raw.constData(), size_t(n));
}

// ---------------------------------------------------------------------------------------------------------
// Kappungen

namespace {
thread_local Kappungen* t_kappungen = nullptr;
}

// Each new scope becomes the current one and remembers the previous; the destructor restores it,
// so scopes must end in reverse order.
Kappungen::Kappungen() : m_vorher(std::exchange(t_kappungen, this)) {}

Kappungen::~Kappungen()
{
    t_kappungen = m_vorher;
}

void Kappungen::notiere(int offset, int angegeben, int kapazitaet, const QString& text)
{
    // Without an open scope the report is dropped.
    if (t_kappungen) t_kappungen->eintraege.push_back({offset, angegeben, kapazitaet, text});
}
