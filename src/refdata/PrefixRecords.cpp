/*
 * Maps a prefix-table kind to its record size and reads and writes one-byte character fields
 * through the Windows-1252 code page, with byte 0 standing for the null character in both
 * directions; uGroup sorts a row mark into one of three groups.
 */
#include "refdata/PrefixRecords.h"

#include "core/Cp1252.h"

namespace prefixrec {

int recordSize(enumPrefix kind)
{
    switch (kind) {
    case ePrefixPos:
        return SizePrefixPos;
    case ePrefixADIFFarbe:
        return SizeADIF;
    default:
        return SizePrefix;
    }
}

QChar charField(const ByteRecord& r, int off)
{
    const uint8_t b = r.u8(off);
    return b == 0 ? QChar(0) : cp1252::toChar(b);
}

void setCharField(ByteRecord& r, int off, QChar c)
{
    r.setU8(off, c.isNull() ? 0 : cp1252::fromChar(c));
}

int uGroup(QChar sel)
{
    if (sel == QLatin1Char('*')) return 2;
    if (sel.unicode() < 'J') return 0;
    return 1;
}

} // namespace prefixrec
