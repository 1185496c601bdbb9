/*
 * Keeps the variable block of a logbook record in order and converts the older generation's
 * six-byte reals. Behind the header, the block is a chain of entries, each a length byte, a column
 * byte and the value, filling the block up to the used length. Lookup walks this chain, and
 * writing rebuilds it and pads the rest with zeros. Loading a stored image clamps the used length
 * before anything reads the block.
 */
#include "logdb/LogbuchRecords.h"

#include "core/Cp1252.h"

#include <cmath>

int TLogbuchHl::LBLaenge() const
{
    // A raw length below 0 or above BlockLaenge is clamped into that range.
    const int n = LBLaengeRoh();
    return n < 0 ? 0 : n > BlockLaenge ? BlockLaenge : n;
}

void TLogbuchHl::uebernehmeGespeichert(const QByteArray& image)
{
    assign(image);
    const int n = LBLaenge();
    setLBLaengeRoh(n);
    // Whatever lies behind the used length is not part of the row.
    setRaw(KopfLaenge + n, QByteArray(BlockLaenge - n, '\0'));
}

// Entries start at block position 1, and the length byte counts itself and the column byte. For
// example, with used 9, entries 05 01 a b c and 04 02 x y give column 2 at pos 6, length 4. A
// length below 2 or an entry past the used length ends the search.
bool TLogbuchHl::findeEintrag(uint8_t spalte, int& pos, int& laenge) const
{
    const int used = LBLaenge();
    if (used <= 0) return false;
    int p = 1;
    while (true) {
        const int l = blockByte(p);
        if (l < 2 || p + l - 1 > used || p + l > BlockLaenge + 1) return false;
        if (blockByte(p + 1) == spalte) {
            pos = p;
            laenge = l;
            return true;
        }
        p += l;
        if (p > used) return false;
    }
}

QString TLogbuchHl::eintragWert(uint8_t spalte) const
{
    int p, l;
    if (!findeEintrag(spalte, p, l)) return QString();
    return cp1252::decode(raw(KopfLaenge + p + 1, l - 2));
}

bool TLogbuchHl::setzeEintrag(uint8_t spalte, const QString& wert)
{
    // The value is cut to MaxWertLaenge bytes. An empty value removes the entry, and a block over
    // BlockLaenge returns false and leaves the record unchanged.
    const QByteArray v = cp1252::encodeLeft(wert, MaxWertLaenge);
    const int used = LBLaenge();
    QByteArray block = raw(KopfLaenge, used);
    QByteArray eintrag;
    if (!v.isEmpty()) {
        eintrag.append(char(v.size() + 2));
        eintrag.append(char(spalte));
        eintrag.append(v);
    }
    int p, l;
    if (findeEintrag(spalte, p, l)) {
        block = block.left(p - 1) + eintrag + block.mid(p - 1 + l);
    } else {
        // Removing a column that is not stored succeeds without a change.
        if (v.isEmpty()) return true;
        block.append(eintrag);
    }
    if (block.size() > BlockLaenge) return false;
    setRaw(KopfLaenge, block + QByteArray(BlockLaenge - block.size(), '\0'));
    setLBLaengeRoh(int(block.size()));
    return true;
}

QString TLogNotiz::notizText() const
{
    const QByteArray b = lnNote();
    QString r;
    for (char c : b) {
        const uint8_t u = uint8_t(c);
        // Byte 0 or 26 ends the note, and each byte becomes the code point of its value.
        if (u == 0 || u == 26) break;
        r.append(QChar(u));
    }
    return r;
}

namespace logbuch {

double real48ZuDouble(const std::array<uint8_t, 6>& b)
{
    // Exponent byte 0 means zero; otherwise the value is (1 + mant/2^39) * 2^(b0-129), so 81 00 00
    // 00 00 00 gives 1.0.
    if (b[0] == 0) return 0.0;
    double mant = 0.0;
    // Bytes 1..5 hold the mantissa, least significant first; bit 7 of byte 5 is the sign.
    for (int i = 1; i <= 5; ++i) {
        const int v = i == 5 ? (b[size_t(i)] & 0x7F) : b[size_t(i)];
        mant += v * std::ldexp(1.0, 8 * (i - 1));
    }
    const double r = std::ldexp(1.0 + mant / std::ldexp(1.0, 39), int(b[0]) - 129);
    return (b[5] & 0x80) ? -r : r;
}

std::array<uint8_t, 6> doubleZuReal48(double d)
{
    std::array<uint8_t, 6> b{};
    if (d == 0.0 || !std::isfinite(d)) return b;
    const bool neg = d < 0;
    int e = 0;
    const double f = std::frexp(std::fabs(d), &e); // f in [0.5, 1)
    // For 1.0, frexp gives f 0.5 and e 1, so exp is 129 with mantissa 0. An exponent out of 1..255
    // yields all zero bytes.
    const int exp = e - 1 + 129;
    if (exp <= 0) return b;
    if (exp > 255) return b;
    auto mant = static_cast<uint64_t>(std::llround((f * 2.0 - 1.0) * std::ldexp(1.0, 39)));
    // Rounding can reach 2^39, which would spill into the sign bit, so it is held just below.
    if (mant >= (uint64_t(1) << 39)) mant = (uint64_t(1) << 39) - 1;
    b[0] = uint8_t(exp);
    for (int i = 1; i <= 5; ++i)
        b[size_t(i)] = uint8_t((mant >> (8 * (i - 1))) & 0xFF);
    if (neg) b[5] |= 0x80;
    return b;
}

namespace {
std::array<uint8_t, 6> sechs(const QByteArray& q)
{
    std::array<uint8_t, 6> b{};
    // A shorter input leaves the remaining bytes zero.
    for (int i = 0; i < 6 && i < q.size(); ++i)
        b[size_t(i)] = uint8_t(q[i]);
    return b;
}
} // namespace

double amFreq1(const TLogBuchA2000& r)
{
    return real48ZuDouble(sechs(r.amFreq1_r48()));
}
double amFreq2(const TLogBuchA2000& r)
{
    return real48ZuDouble(sechs(r.amFreq2_r48()));
}

} // namespace logbuch
