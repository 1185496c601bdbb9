/*
 * Reads and writes the fields of call-table records held as byte images, mainly the tagged area of
 * the CallDat and TCallbuch shapes. That area is a run of entries filling its first used bytes.
 * Each entry is a length byte that counts itself, a tag byte, and the text. The used length sits
 * at offset 19. loadVariable clamps it to the stored bytes, getFeld and setFeld walk the entries
 * through findTag, and storedLength gives how many bytes to write back.
 */
#include "refdata/CallRecords.h"

#include "core/Cp1252.h"
#include "core/ToStrings.h"

#include <cstring>

namespace callrec {

int recordSize(enumCall kind)
{
    switch (kind) {
    case eCallCBNotiz:
        return SizeNotiz;
    case eCallCBPv2:
        return SizeA2000;
    case eCallHGPv2:
        return SizePv2;
    case eCallContLoc:
        return SizeContLoc;
    default:
        return SizeCallDat;
    }
}

bool hasTaggedArea(enumCall kind)
{
    return kind == eCallHG || kind == eCallCB || kind == eCallHG2 || kind == eCallCB2 || kind == eCallHGUpd;
}

QString trimText(const QString& s)
{
    return ToStrings::current().trim(s);
}

static int usedLength(const ByteRecord& rec)
{
    const int u = rec.i32(OffLaenge);
    if (u < 0) return 0;
    return u > AreaSize ? AreaSize : u;
}

ByteRecord loadVariable(const QByteArray& stored)
{
    ByteRecord rec(stored, SizeCallDat);
    // Example: 523 stored bytes hold 500 bytes of the area, so a used length of 800 is clamped to
    // 500 and written back. A length that needs no change leaves the record untouched.
    const int loaded = qMax(0, int(stored.size()) - FixedPart);
    const int u = rec.i32(OffLaenge);
    int clamped = u < 0 ? 0 : u;
    if (clamped > AreaSize) clamped = AreaSize;
    if (clamped > loaded) clamped = loaded;
    if (clamped != u) rec.setI32(OffLaenge, clamped);
    return rec;
}

int storedLength(const ByteRecord& rec)
{
    return FixedPart + usedLength(rec);
}

namespace {

// Walks the area from the first entry and returns the 1-based position of the entry with the tag, or 0.
// Every entry, the first one included, must have a sane length and lie inside the used length; the walk
// ends at the first one that does not.
int findTag(const unsigned char* area, int used, uint8_t tag, int* lenOut)
{
    int p = 1;
    while (p <= used) {
        const int len = area[p - 1];
        // A length below 2 stops the walk, which also keeps it from looping on a zero byte. An
        // entry running past the used length ends the walk as well.
        if (len < 2 || p + len - 1 > used) return 0;
        if (area[p] == tag) {
            *lenOut = len;
            return p;
        }
        p += len;
    }
    return 0;
}

} // namespace

QString getFeld(uint8_t tag, const ByteRecord& rec)
{
    const int used = usedLength(rec);
    if (used == 0 || rec.size() < SizeCallDat) return QString();
    const auto* area = reinterpret_cast<const unsigned char*>(rec.data() + OffDaten);
    int len = 0;
    const int p = findTag(area, used, tag, &len);
    if (p == 0) return QString();
    // The text starts after the length and tag bytes and is len - 2 bytes long.
    return trimText(cp1252::decode(reinterpret_cast<const char*>(area + p + 1), len - 2));
}

void setFeld(uint8_t tag, const QString& text, ByteRecord& rec)
{
    if (rec.size() < SizeCallDat) return;
    QString t = trimText(text);
    t.replace(QLatin1Char(';'), QLatin1Char(','));
    // The text is cut to at most 253 bytes, so that the entry length (text plus 2) still fits its
    // length byte, which holds at most 255.
    QByteArray bytes = cp1252::encodeLeft(t, 253);

    int used = rec.i32(OffLaenge);
    if (used < 0) used = 0;
    if (used > AreaSize) {
        used = AreaSize;
        rec.setI32(OffLaenge, used);
    }
    auto* area = reinterpret_cast<unsigned char*>(rec.data() + OffDaten);
    int oldLen = 0;
    const int p = findTag(area, used, tag, &oldLen);
    const int newLen = bytes.isEmpty() ? 0 : int(bytes.size()) + 2;

    // The new area is built in a zeroed buffer and then copied over a zeroed area, so every byte
    // beyond the new used length is 0.
    unsigned char work[AreaSize];
    std::memset(work, 0, sizeof work);
    int newUsed = 0;
    if (p == 0) {
        if (bytes.isEmpty()) return;
        // A new entry is appended after the last one. An empty text for a missing tag, or a text
        // that does not fit, leaves the record as it was.
        if (used + newLen > AreaSize) return;
        std::memcpy(work, area, size_t(used));
        work[used] = uint8_t(newLen);
        work[used + 1] = tag;
        std::memcpy(work + used + 2, bytes.constData(), size_t(bytes.size()));
        newUsed = used + newLen;
    } else {
        // Example: with used 30, an entry at p 11 of length 8 is replaced by 3 bytes of text, so
        // newLen is 5 and newUsed is 27. The first 10 bytes are kept, the new entry fills bytes 10
        // to 14, and the 12 bytes from 18 move to 15. An empty text gives newLen 0 and removes the
        // entry.
        newUsed = used - oldLen + newLen;
        if (newUsed > AreaSize) return;
        const int before = p - 1;
        std::memcpy(work, area, size_t(before));
        int w = before;
        if (newLen > 0) {
            work[w] = uint8_t(newLen);
            work[w + 1] = tag;
            std::memcpy(work + w + 2, bytes.constData(), size_t(bytes.size()));
            w += newLen;
        }
        const int restFrom = before + oldLen;
        std::memcpy(work + w, area + restFrom, size_t(used - restFrom));
    }
    std::memset(area, 0, AreaSize);
    std::memcpy(area, work, size_t(newUsed));
    rec.setI32(OffLaenge, newUsed);
}

QString birthdayKey(const QString& gebDatum)
{
    QString t = gebDatum;
    // These two values count as no date and give the blank key of four spaces.
    if (t == QLatin1String("01.01.1600") || t == QLatin1String("2000")) t.clear();
    t = trimText(t.left(6));
    // A date without a year and with a one-digit part is padded: "24.3." becomes "24.03." and
    // "1.12." becomes "01.12.". "24.12.1980" is cut to "24.12." and gives "1224".
    if (t.size() == 5 && t.at(4) == QLatin1Char('.')) {
        if (t.at(2) == QLatin1Char('.'))
            t = t.left(3) + QLatin1Char('0') + t.at(3) + QLatin1Char('.');
        else if (t.at(1) == QLatin1Char('.'))
            t = QLatin1Char('0') + t;
    }
    QString key = t.mid(3, 2) + t.mid(0, 2);
    key = key.left(4);
    while (key.size() < 4)
        key += QLatin1Char(' ');
    return key;
}

QString getNotiz(const ByteRecord& rec)
{
    QByteArray out;
    for (int i = 0; i < NotizNoteLen; ++i) {
        const uint8_t b = rec.u8(NotizOffNote + i);
        // Byte 26 ends the note as well as byte 0, matching the end byte that setNotiz writes.
        if (b == 0 || b == 26) break;
        out.append(char(b));
    }
    return cp1252::decode(out);
}

void setNotiz(const QString& text, ByteRecord& rec)
{
    const QString t = text.left(NotizNoteLen);
    QByteArray bytes = cp1252::encode(t);
    // A character the code page cannot hold, or a control character that would end the note early,
    // is stored as "?" so that the rest of the note is not lost.
    for (int i = 0; i < bytes.size(); ++i) {
        const uint8_t b = uint8_t(bytes[i]);
        if (b == 0 || b == 26) bytes[i] = '?';
    }
    for (int i = 0; i < bytes.size(); ++i)
        rec.setU8(NotizOffNote + i, uint8_t(bytes[i]));
    // The end byte is written only when the note is shorter than 282 bytes. Bytes after it keep
    // their old values, since reading stops at the end byte.
    if (bytes.size() < NotizNoteLen) rec.setU8(NotizOffNote + int(bytes.size()), 26);
}

} // namespace callrec
