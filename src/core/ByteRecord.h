#pragma once
// A stored record as the byte image the suite's files hold. Every field is read and written at its offset,
// little-endian; bytes that no field maps keep what was read. No packed structs are cast over the bytes.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

// A 32-bit little-endian field read or written in place: in a record's bytes, and in an image held outside one.
inline uint32_t leseU32LE(const char* p)
{
    const auto* d = reinterpret_cast<const uint8_t*>(p);
    return uint32_t(d[0]) | (uint32_t(d[1]) << 8) | (uint32_t(d[2]) << 16) | (uint32_t(d[3]) << 24);
}
inline void schreibeU32LE(char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}

// A short string whose length byte claims more characters than its field holds, read only as far as the field
// goes.
struct Kappung
{
    int offset = 0;     // of the length byte in the record
    int angegeben = 0;  // what the length byte claims
    int kapazitaet = 0; // what the field holds
    QString text;       // what was read (the whole field)
};

// While an object of this class lives, the clamped short-string reads of its thread are noted in it (the
// conversion of old data files names them); objects nest, the innermost one notes.
class Kappungen
{
public:
    Kappungen();
    ~Kappungen();
    Kappungen(const Kappungen&) = delete;
    Kappungen& operator=(const Kappungen&) = delete;

    std::vector<Kappung> eintraege;
    // Notes a clamped read in the innermost object of the thread, when there is one.
    static void notiere(int offset, int angegeben, int kapazitaet, const QString& text);

private:
    Kappungen* m_vorher;
};

class ByteRecord
{
public:
    ByteRecord() = default;
    explicit ByteRecord(int size) : m_bytes(size, '\0') {}
    // Takes a stored image; a short image is zero-filled up to size, a long one is cut.
    ByteRecord(const QByteArray& image, int size);

    int size() const { return int(m_bytes.size()); }
    void resize(int size); // new bytes are 0
    void clear() { m_bytes.fill('\0'); }
    const QByteArray& bytes() const { return m_bytes; }
    QByteArray& bytes() { return m_bytes; }
    const char* data() const { return m_bytes.constData(); }
    char* data() { return m_bytes.data(); }
    // Replaces the image; a short image is zero-filled up to the current size, a long one is cut. Inline: the walks
    // of a count copy every record they step on.
    void assign(const QByteArray& image)
    {
        const qsizetype n = qMin(image.size(), m_bytes.size());
        char* ziel = m_bytes.data();
        std::memcpy(ziel, image.constData(), size_t(n));
        if (n < m_bytes.size()) std::memset(ziel + n, 0, size_t(m_bytes.size() - n));
    }

    // The small readers are inline: every field read of every record of a count goes through them.
    uint8_t u8(int off) const { return inRange(off, 1) ? static_cast<uint8_t>(m_bytes.constData()[off]) : uint8_t(0); }
    int8_t i8(int off) const { return static_cast<int8_t>(u8(off)); }
    uint16_t u16(int off) const
    {
        if (!inRange(off, 2)) return 0;
        const auto* p = reinterpret_cast<const uint8_t*>(m_bytes.constData() + off);
        return uint16_t(p[0] | (p[1] << 8));
    }
    int16_t i16(int off) const { return static_cast<int16_t>(u16(off)); }
    uint32_t u32(int off) const { return inRange(off, 4) ? leseU32LE(m_bytes.constData() + off) : 0; }
    int32_t i32(int off) const { return static_cast<int32_t>(u32(off)); }
    int64_t i64(int off) const;
    float f32(int off) const;
    double f64(int off) const;
    // Delphi ByteBool: any non-zero byte is true.
    bool boolean(int off) const { return u8(off) != 0; }
    // Real48, kept as its six raw bytes.
    std::array<uint8_t, 6> real48(int off) const;

    void setU8(int off, uint8_t v);
    void setI8(int off, int8_t v) { setU8(off, static_cast<uint8_t>(v)); }
    void setU16(int off, uint16_t v);
    void setI16(int off, int16_t v) { setU16(off, static_cast<uint16_t>(v)); }
    void setU32(int off, uint32_t v);
    void setI32(int off, int32_t v) { setU32(off, static_cast<uint32_t>(v)); }
    void setI64(int off, int64_t v);
    void setF32(int off, float v);
    void setF64(int off, double v);
    // ByteBool is written as 0xFF for true, as the suite's other programs do.
    void setBoolean(int off, bool v) { setU8(off, v ? 0xFF : 0x00); }
    void setReal48(int off, const std::array<uint8_t, 6>& raw);

    // Short string string[capacity]: a length byte at off, then capacity bytes of cp1252 text.
    // Reading clamps the stored length to the capacity (a clamped read is noted in the Kappungen of the thread,
    // when some are kept); writing cuts the text to the capacity and keeps the bytes behind the text as they were.
    QString shortString(int off, int capacity) const;
    void setShortString(int off, int capacity, const QString& text);
    // The number of characters shortString(off, capacity) gives (a byte each), without reading the text; gekappt
    // tells whether the length byte claims more than the field holds (the read of the text then notes it).
    int shortLength(int off, int capacity, bool& gekappt) const;
    // The same with raw bytes (keys and other bytes that must not pass a code page).
    QByteArray shortBytes(int off, int capacity) const;
    void setShortBytes(int off, int capacity, QByteArrayView raw);

    // Raw byte ranges (opaque blocks).
    QByteArray raw(int off, int len) const;
    void setRaw(int off, const QByteArray& raw);

    bool operator==(const ByteRecord& o) const { return m_bytes == o.m_bytes; }

private:
    bool inRange(int off, int len) const { return off >= 0 && len >= 0 && off + len <= m_bytes.size(); }
    QByteArray m_bytes;
};
