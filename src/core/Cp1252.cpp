#include "core/Cp1252.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace cp1252 {
namespace {
// 0x80..0x9F; 0 marks a byte without a character (passes through as the C1 control code).
const char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
} // namespace

QChar toChar(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F) {
        const char16_t c = kHigh[b - 0x80];
        return c ? QChar(c) : QChar(char16_t(b));
    }
    return QChar(char16_t(b));
}

unsigned char fromChar(QChar c, bool* ok)
{
    const char16_t u = c.unicode();
    if (ok) *ok = true;
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == u) return static_cast<unsigned char>(0x80 + i);
        if (kHigh[i] == 0 && u == 0x80 + i) return static_cast<unsigned char>(u);
    }
    if (ok) *ok = false;
    return '?';
}

QString decode(const char* data, qsizetype len)
{
    // Bytes outside 0x80..0x9F are the Latin-1 characters of the same number: most texts are only those.
    const bool latin1 = std::none_of(data, data + len, [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x80 && b <= 0x9F;
    });
    if (latin1) return QString::fromLatin1(data, len);
    QString out(len, Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < len; ++i)
        d[i] = toChar(static_cast<unsigned char>(data[i]));
    return out;
}

namespace {

// The short texts decoded last on this thread, by their bytes.
class GemerkteTexte
{
public:
    static constexpr qsizetype kLaenge = 40;
    // A text of 1 to kLaenge bytes.
    QString text(const char* p, qsizetype n)
    {
        // The place is picked by the length and the first and the last eight bytes.
        uint64_t a = 0, b = 0;
        if (n >= 8) {
            std::memcpy(&a, p, 8);
            std::memcpy(&b, p + n - 8, 8);
        } else {
            for (qsizetype i = 0; i < n; ++i)
                a = (a << 8) | uint8_t(p[i]);
        }
        const uint64_t h = (a ^ (b * 0x9E3779B97F4A7C15ull) ^ uint64_t(n)) * 0xFF51AFD7ED558CCDull;
        Platz& pl = m_plaetze[h >> 57];
        if (pl.laenge != n || std::memcmp(pl.bytes, p, size_t(n)) != 0) {
            pl.text = decode(p, n);
            pl.laenge = n;
            std::memcpy(pl.bytes, p, size_t(n));
        }
        return pl.text;
    }

private:
    static constexpr qsizetype kPlaetze = 128; // 2^7 places: the hash's top seven bits
    struct Platz
    {
        qsizetype laenge = 0;
        char bytes[kLaenge];
        QString text;
    };
    Platz m_plaetze[kPlaetze];
};

} // namespace

QString decodeGemerkt(const char* data, qsizetype len)
{
    if (len <= 0) {
        // The empty text as decode gives it (empty, not null), shared.
        static const QString leer = decode("", 0);
        return leer;
    }
    if (len > GemerkteTexte::kLaenge) return decode(data, len);
    static thread_local GemerkteTexte gemerkt;
    return gemerkt.text(data, len);
}

QString decode(const QByteArray& bytes)
{
    return decode(bytes.constData(), bytes.size());
}

QByteArray encode(const QString& text)
{
    return encodeLeft(text, text.size());
}

bool darstellbar(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) continue;
        // Everything else has its byte only in the table of 0x80..0x9F (a half of a pair never does).
        bool ok = false;
        fromChar(c, &ok);
        if (!ok) return false;
    }
    return true;
}

QByteArray encodeLeft(const QString& text, qsizetype n)
{
    QByteArray out(qMax<qsizetype>(0, qMin(text.size(), n)), Qt::Uninitialized);
    out.truncate(encodeInto(text, n, out.data()));
    return out;
}

qsizetype encodeInto(const QString& text, qsizetype n, char* o)
{
    const qsizetype groesse = qMax<qsizetype>(0, qMin(text.size(), n));
    const QChar* t = text.constData();
    qsizetype k = 0;
    for (qsizetype i = 0; i < text.size() && k < groesse; ++i) {
        const QChar c = t[i];
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            o[k++] = static_cast<char>(u);
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < text.size() && t[i + 1].isLowSurrogate()) {
            // A character outside the Basic Multilingual Plane is one character: one '?'.
            o[k++] = '?';
            ++i;
            continue;
        }
        o[k++] = static_cast<char>(fromChar(c));
    }
    return k;
}

QChar upperChar(QChar c)
{
    // ASCII, the text of almost every line written, without the Unicode tables.
    if (c.unicode() < 0x80) return c.unicode() >= u'a' && c.unicode() <= u'z' ? QChar(char16_t(c.unicode() - 0x20)) : c;
    if (c.unicode() == 0x00DF || c.unicode() == 0x00FF) {
        // ß has no single upper-case character; ÿ goes to Ÿ (U+0178), which cp1252 holds.
        return c.unicode() == 0x00FF ? QChar(char16_t(0x0178)) : c;
    }
    return c.toUpper();
}

QChar lowerChar(QChar c)
{
    return c.toLower();
}

QString upper(const QString& s)
{
    QString r(s);
    for (QChar& c : r)
        c = upperChar(c);
    return r;
}

QString lower(const QString& s)
{
    QString r(s);
    for (QChar& c : r)
        c = lowerChar(c);
    return r;
}

} // namespace cp1252
