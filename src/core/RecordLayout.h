#pragma once
// One declaration per stored record layout. A layout is an X-macro list with one line per field:
//
//     X(name, Setter, offset, Kind, width)
//
// From that list the macros below make, without writing any offset a second time:
//   - the typed accessors name() / setSetter(v) (TAVREL_LAYOUT_ACCESSORS),
//   - the offsets Off::name and the descriptors Feld::name (offset, width, kind) (TAVREL_LAYOUT_OFFSETS),
//   - the field table for generic walks and the coverage check (TAVREL_LAYOUT_TABLE).
// The accessors work on whatever the class's layoutBytes() gives: the record's own image (ByteRecord) or a
// window into a larger image (ByteView), so a nested layout reads and writes inside its parent in place.
#include "core/ByteRecord.h"
#include "core/Cp1252.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <cstdint>
#include <span>

enum class FieldKind : std::uint8_t {
    Int8,
    UInt8,
    Bool8, // one byte, read as true when not 0, written as 0xFF / 0
    Char8, // one byte, one character of the 8-bit code page
    Int16,
    UInt16,
    Int32,
    Float64,
    String, // length byte plus width-1 characters of the 8-bit code page
    Bytes,  // not interpreted: arrays, reserved bytes, blocks
    Bool,   // one byte holding 0 or 1
    Record, // a nested layout, reached through its own accessors
    Float32,
};

struct RecordField
{
    const char* name;
    int offset;
    int size;
    FieldKind kind;
    int capacity; // characters of a short string, else 0
};

// A window of a byte image: offsets count from its start. A read-only window ignores every write.
class ByteView
{
public:
    ByteView() = default;
    ByteView(ByteRecord* rec, int base, int size) : m_rec(rec), m_crec(rec), m_base(base), m_size(size) {}
    ByteView(const ByteRecord* rec, int base, int size) : m_crec(rec), m_base(base), m_size(size) {}

    bool valid() const { return m_crec != nullptr; }
    bool readOnly() const { return m_rec == nullptr; }
    int size() const { return m_size; }
    ByteView& layoutBytes() { return *this; }
    const ByteView& layoutBytes() const { return *this; }
    // A window inside this one (offsets from this window's start); empty when it does not fit.
    ByteView unterfenster(int off, int size) const
    {
        if (!in(off, size)) return ByteView();
        ByteView v = *this;
        v.m_base += off;
        v.m_size = size;
        return v;
    }
    // The bytes of the window as a copy.
    QByteArray bytes() const { return raw(0, m_size); }
    void assign(const QByteArray& image)
    {
        QByteArray b = image.left(m_size);
        if (b.size() < m_size) b.append(QByteArray(m_size - b.size(), '\0'));
        setRaw(0, b);
    }

    uint8_t u8(int off) const { return in(off, 1) ? m_crec->u8(m_base + off) : 0; }
    int8_t i8(int off) const { return static_cast<int8_t>(u8(off)); }
    uint16_t u16(int off) const { return in(off, 2) ? m_crec->u16(m_base + off) : 0; }
    int16_t i16(int off) const { return static_cast<int16_t>(u16(off)); }
    uint32_t u32(int off) const { return in(off, 4) ? m_crec->u32(m_base + off) : 0; }
    int32_t i32(int off) const { return static_cast<int32_t>(u32(off)); }
    float f32(int off) const { return in(off, 4) ? m_crec->f32(m_base + off) : 0.0f; }
    double f64(int off) const { return in(off, 8) ? m_crec->f64(m_base + off) : 0.0; }
    bool boolean(int off) const { return u8(off) != 0; }
    QString shortString(int off, int cap) const
    {
        return in(off, cap + 1) ? m_crec->shortString(m_base + off, cap) : QString();
    }
    QByteArray raw(int off, int len) const { return in(off, len) ? m_crec->raw(m_base + off, len) : QByteArray(); }

    void setU8(int off, uint8_t v)
    {
        if (w(off, 1)) m_rec->setU8(m_base + off, v);
    }
    void setI8(int off, int8_t v) { setU8(off, static_cast<uint8_t>(v)); }
    void setU16(int off, uint16_t v)
    {
        if (w(off, 2)) m_rec->setU16(m_base + off, v);
    }
    void setI16(int off, int16_t v) { setU16(off, static_cast<uint16_t>(v)); }
    void setU32(int off, uint32_t v)
    {
        if (w(off, 4)) m_rec->setU32(m_base + off, v);
    }
    void setI32(int off, int32_t v) { setU32(off, static_cast<uint32_t>(v)); }
    void setF32(int off, float v)
    {
        if (w(off, 4)) m_rec->setF32(m_base + off, v);
    }
    void setF64(int off, double v)
    {
        if (w(off, 8)) m_rec->setF64(m_base + off, v);
    }
    void setBoolean(int off, bool v) { setU8(off, v ? 0xFF : 0x00); }
    void setShortString(int off, int cap, const QString& t)
    {
        if (w(off, cap + 1)) m_rec->setShortString(m_base + off, cap, t);
    }
    void setRaw(int off, const QByteArray& b)
    {
        if (w(off, int(b.size()))) m_rec->setRaw(m_base + off, b);
    }

private:
    bool in(int off, int len) const { return m_crec && off >= 0 && len >= 0 && off + len <= m_size; }
    bool w(int off, int len) const { return m_rec && in(off, len); }
    ByteRecord* m_rec = nullptr;
    const ByteRecord* m_crec = nullptr;
    int m_base = 0;
    int m_size = 0;
};

// A record that owns its image of a fixed size.
template <int SIZE> class FixedRecord : public ByteRecord
{
public:
    static constexpr int Size = SIZE;
    FixedRecord() : ByteRecord(SIZE) {}
    explicit FixedRecord(const QByteArray& image) : ByteRecord(image, SIZE) {}
    ByteRecord& layoutBytes() { return *this; }
    const ByteRecord& layoutBytes() const { return *this; }
};

namespace recordlayout {

template <FieldKind K> struct Access;

#define TAVREL_LAYOUT_SIMPLE(K, T, GET, SET)                                                                           \
    template <> struct Access<FieldKind::K>                                                                            \
    {                                                                                                                  \
        using Type = T;                                                                                                \
        using Arg = T;                                                                                                 \
        template <class R> static Type get(const R& r, int off, int) { return r.GET(off); }                            \
        template <class R> static void set(R& r, int off, int, Arg v) { r.SET(off, v); }                               \
    };
TAVREL_LAYOUT_SIMPLE(Int8, std::int8_t, i8, setI8)
TAVREL_LAYOUT_SIMPLE(UInt8, std::uint8_t, u8, setU8)
TAVREL_LAYOUT_SIMPLE(Bool8, bool, boolean, setBoolean)
TAVREL_LAYOUT_SIMPLE(Int16, std::int16_t, i16, setI16)
TAVREL_LAYOUT_SIMPLE(UInt16, std::uint16_t, u16, setU16)
TAVREL_LAYOUT_SIMPLE(Int32, std::int32_t, i32, setI32)
TAVREL_LAYOUT_SIMPLE(Float64, double, f64, setF64)
TAVREL_LAYOUT_SIMPLE(Float32, float, f32, setF32)
#undef TAVREL_LAYOUT_SIMPLE

template <> struct Access<FieldKind::Bool>
{
    using Type = bool;
    using Arg = bool;
    template <class R> static bool get(const R& r, int off, int) { return r.u8(off) != 0; }
    template <class R> static void set(R& r, int off, int, bool v) { r.setU8(off, v ? 1 : 0); }
};

// One character through the 8-bit code page; a character outside it is stored as '?'.
template <> struct Access<FieldKind::Char8>
{
    using Type = QChar;
    using Arg = QChar;
    template <class R> static QChar get(const R& r, int off, int) { return cp1252::toChar(r.u8(off)); }
    template <class R> static void set(R& r, int off, int, QChar c) { r.setU8(off, cp1252::fromChar(c)); }
};

template <> struct Access<FieldKind::String>
{
    using Type = QString;
    using Arg = const QString&;
    template <class R> static QString get(const R& r, int off, int width) { return r.shortString(off, width - 1); }
    template <class R> static void set(R& r, int off, int width, const QString& v)
    {
        r.setShortString(off, width - 1, v);
    }
};

template <> struct Access<FieldKind::Bytes>
{
    using Type = QByteArray;
    using Arg = const QByteArray&;
    template <class R> static QByteArray get(const R& r, int off, int width) { return r.raw(off, width); }
    template <class R> static void set(R& r, int off, int width, const QByteArray& v) { r.setRaw(off, v.left(width)); }
};

// A nested layout as raw bytes; its own class gives the typed view.
template <> struct Access<FieldKind::Record> : Access<FieldKind::Bytes>
{
};

// The raw bytes of a short-string field D (keys and other bytes that must not pass the code page).
template <class D, class R> QByteArray kurzBytes(const R& r)
{
    static_assert(D::kind_ == FieldKind::String, "a short-string field");
    return r.layoutBytes().shortBytes(D::offset, D::width_ - 1);
}
// The number of characters the short-string field D reads as, without reading its text; gekappt tells whether its
// length byte claims more than the field holds.
template <class D, class R> int kurzLaenge(const R& r, bool& gekappt)
{
    static_assert(D::kind_ == FieldKind::String, "a short-string field");
    return r.layoutBytes().shortLength(D::offset, D::width_ - 1, gekappt);
}
template <class D, class R> void setKurzBytes(R& r, QByteArrayView b)
{
    static_assert(D::kind_ == FieldKind::String, "a short-string field");
    r.layoutBytes().setShortBytes(D::offset, D::width_ - 1, b);
}

constexpr int capacity(FieldKind k, int width)
{
    return k == FieldKind::String ? width - 1 : 0;
}

// True when the fields follow each other without gap or overlap from byte 0 and end exactly at size.
constexpr bool lueckenlos(std::span<const RecordField> f, int size)
{
    int pos = 0;
    for (const RecordField& x : f) {
        if (x.offset != pos || x.size <= 0) return false;
        pos += x.size;
    }
    return pos == size;
}

} // namespace recordlayout

// Typed accessors name() / setSetter(v) on layoutBytes().
#define TAVREL_LAYOUT_ACCESSOR(name, Setter, off, kind, width)                                                         \
    recordlayout::Access<FieldKind::kind>::Type name() const                                                           \
    {                                                                                                                  \
        return recordlayout::Access<FieldKind::kind>::get(this->layoutBytes(), off, width);                            \
    }                                                                                                                  \
    void set##Setter(recordlayout::Access<FieldKind::kind>::Arg v)                                                     \
    {                                                                                                                  \
        recordlayout::Access<FieldKind::kind>::set(this->layoutBytes(), off, width, v);                                \
    }
#define TAVREL_LAYOUT_OFFSET(name, Setter, off, kind, width) static constexpr int name = off;
#define TAVREL_LAYOUT_DESCRIPTOR(name, Setter, off, kind, width)                                                       \
    struct name                                                                                                        \
    {                                                                                                                  \
        static constexpr int offset = off;                                                                             \
        static constexpr int width_ = width;                                                                           \
        static constexpr FieldKind kind_ = FieldKind::kind;                                                            \
    };
#define TAVREL_LAYOUT_ROW(name, Setter, off, kind, width)                                                              \
    {#name, off, width, FieldKind::kind, recordlayout::capacity(FieldKind::kind, width)},

// Inside a class: the accessors of a list.
#define TAVREL_LAYOUT_ACCESSORS(LIST) LIST(TAVREL_LAYOUT_ACCESSOR)
// Inside a class: Off::name and Feld::name.
#define TAVREL_LAYOUT_OFFSETS(LIST)                                                                                    \
    struct Off                                                                                                         \
    {                                                                                                                  \
        LIST(TAVREL_LAYOUT_OFFSET)                                                                                     \
    };                                                                                                                 \
    struct Feld                                                                                                        \
    {                                                                                                                  \
        LIST(TAVREL_LAYOUT_DESCRIPTOR)                                                                                 \
    };
// Inside a class: the field table, fields() over it.
#define TAVREL_LAYOUT_TABLE(LIST)                                                                                      \
    static constexpr RecordField kFelder[] = {LIST(TAVREL_LAYOUT_ROW)};                                                \
    static std::span<const RecordField> fields()                                                                       \
    {                                                                                                                  \
        return kFelder;                                                                                                \
    }
