// Link keys of the ISAM engine, key strings and the key counter.
#include "core/OOPShell.h"
#include "core/ToStrings.h"
#include "support/Strings.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace {

// Turns a hex literal into the bytes a key image is compared with.
QByteArray hex(const char* h)
{
    return QByteArray::fromHex(h);
}

// Orders byte arrays by unsigned bytes with a shorter prefix first, which is the order stored keys
// must sort in.
int byteCompare(const QByteArray& a, const QByteArray& b)
{
    const int c = std::memcmp(a.constData(), b.constData(), size_t(qMin(a.size(), b.size())));
    if (c != 0) return c < 0 ? -1 : 1;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int sign(long long v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

} // namespace

TEST(LinkToKey, KnownKeys)
{
    struct Case
    {
        int32_t a;
        const char* want;
    };
    // Each number is paired with its expected five key bytes, written in hex.
    const Case cases[] = {
        {0, "8180808080"},           {-1, "71ffffffff"},          {INT_MIN, "0180808080"}, {INT_MAX, "f1ffffffff"},
        {1, "8180808081"},           {127, "81808080ff"},         {128, "8180808180"},     {0x10000000, "9180808080"},
        {-0x10000000, "7180808080"}, {-0x10000001, "61ffffffff"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OOPShell::LinkToKey(c.a).toHex(), QByteArray(c.want)) << c.a;
}

TEST(LinkToKey, KeysSortLikeTheNumbers)
{
    // Extremes, the edges around byte and 0x10000000 boundaries, and a sweep through small
    // numbers. Once sorted, no key may sort after the next one, and distinct numbers must give
    // strictly ordered keys.
    std::vector<int32_t> values{INT_MIN, INT_MIN + 1, -0x10000001, -0x10000000, -129,       -128,        -2,     -1, 0,
                                1,       127,         128,         0x0FFFFFFF,  0x10000000, INT_MAX - 1, INT_MAX};
    for (int32_t v = -3000; v <= 3000; v += 7)
        values.push_back(v);
    std::sort(values.begin(), values.end());
    for (size_t i = 1; i < values.size(); ++i) {
        const QByteArray a = OOPShell::LinkToKey(values[i - 1]);
        const QByteArray b = OOPShell::LinkToKey(values[i]);
        ASSERT_EQ(a.size(), 5);
        ASSERT_LE(byteCompare(a, b), 0) << values[i - 1] << " vs " << values[i];
        if (values[i - 1] != values[i]) {
            ASSERT_LT(byteCompare(a, b), 0) << values[i - 1] << " vs " << values[i];
        }
    }

    // A fixed seed makes a failing pair reproducible.
    std::mt19937 rng(20240305);
    std::uniform_int_distribution<int32_t> any(INT_MIN, INT_MAX);
    for (int n = 0; n < 20000; ++n) {
        const int32_t x = any(rng), y = any(rng);
        // The difference is taken in long long because, for example, INT_MAX minus INT_MIN would
        // overflow int32_t.
        const int want = sign(static_cast<long long>(x) - static_cast<long long>(y));
        ASSERT_EQ(byteCompare(OOPShell::LinkToKey(x), OOPShell::LinkToKey(y)), want) << x << " vs " << y;
        // The same order holds after the key went through its text form and a key string.
        ASSERT_EQ(S.strCmp(S.Str2KeyStr(S.int2link(x, true)), S.Str2KeyStr(S.int2link(y, true))), want)
            << x << " vs " << y;
    }
}

TEST(Keys, Int2LinkKeepsKeyBytesRaw)
{
    // With the second argument false the link is the decimal number; with true it is the five key
    // bytes.
    EXPECT_EQ(S.int2link(0, false), QStringLiteral("0"));
    EXPECT_EQ(S.int2link(-42, false), QStringLiteral("-42"));
    EXPECT_EQ(S.link2KeyStr(17, false), QStringLiteral("17"));
    EXPECT_EQ(S.int2link(0, true).length(), 5);
    // Bytes 0x80 to 0x9F must come back as themselves, not as a code page's characters.
    for (int32_t v : {0, -1, 0x80, 0x95, 0x99, 0x1F, INT_MIN, INT_MAX, 12345678}) {
        // Str2KeyStr must take back each character's low byte, so the bytes equal LinkToKey's.
        const TKeyStr k = S.Str2KeyStr(S.int2link(v, true));
        EXPECT_EQ(k.bytes(), OOPShell::LinkToKey(v)) << v;
        EXPECT_EQ(k.laenge, 5);
    }
    EXPECT_LT(S.strCmp(S.Str2KeyStr(S.int2link(-1, true)), S.Str2KeyStr(S.int2link(0, true))), 0);
    EXPECT_EQ(S.link2KeyStr(99, true), S.int2link(99, true));
}

TEST(Keys, Str2KeyStrRoundTripAndClamping)
{
    const TKeyStr ab = S.Str2KeyStr("AB");
    EXPECT_EQ(ab.laenge, 2);
    EXPECT_EQ(S.KeyStr2Str(ab), QStringLiteral("AB"));
    // The zeros past the used length are what make the stored image's tail all zero below.
    for (int i = 2; i < TKeyStr::kMaxLen; ++i)
        ASSERT_EQ(ab.s[size_t(i)], 0) << i;

    // Low byte of each character, no code page.
    const TKeyStr low = S.Str2KeyStr(QString(QChar(0x20AC)) + QChar(0xE4));
    EXPECT_EQ(low.bytes(), hex("ace4"));
    EXPECT_EQ(S.Str2KeyStr(QByteArray("\x80\x9f", 2)).bytes(), hex("809f"));

    // More than 200 characters: the key holds the first 200.
    const TKeyStr big = S.Str2KeyStr(QString(250, 'x'));
    EXPECT_EQ(big.laenge, 200);
    EXPECT_EQ(S.KeyStr2Str(big), QString(200, 'x'));
    EXPECT_EQ(S.Str2KeyStr(QByteArray(300, 'y')).laenge, 200);

    // A stored length outside 0..200 is clamped when the key is read.
    TKeyStr bad = S.Str2KeyStr("abc");
    // 5000 reads as 200 characters, and -7 below reads as none.
    bad.laenge = 5000;
    EXPECT_EQ(S.KeyStr2Str(bad).length(), 200);
    bad.laenge = -7;
    EXPECT_EQ(S.KeyStr2Str(bad), QString());
    // A negative length compares like an empty key.
    EXPECT_EQ(S.strCmp(bad, S.Str2KeyStr("")), 0);
}

TEST(Keys, StoredImage)
{
    const TKeyStr k = S.Str2KeyStr("DL");
    const QByteArray img = k.image();
    ASSERT_EQ(img.size(), 204);
    // A four-byte length, least significant byte first, then the key bytes D and L, followed by
    // zeros up to 204 bytes.
    EXPECT_EQ(img.left(6), hex("02000000444c"));
    EXPECT_EQ(img.mid(6), QByteArray(198, '\0'));
    EXPECT_EQ(TKeyStr::fromImage(img), k);

    QByteArray hostile = img;
    hostile[3] = char(0x7F); // laenge 0x7F000002
    const TKeyStr h = TKeyStr::fromImage(hostile);
    // usedLength is clamped to 200 while the bytes are kept, so the key still starts with DL.
    EXPECT_EQ(h.usedLength(), 200);
    EXPECT_EQ(S.KeyStr2Str(h).left(2), QStringLiteral("DL"));
    // An image shorter than 204 bytes is read as far as it goes.
    EXPECT_EQ(TKeyStr::fromImage(QByteArray("\x01\0\0\0Z", 5)).bytes(), QByteArray("Z")); // short image
}

TEST(Keys, CompareKeyStrings)
{
    EXPECT_EQ(S.strCmp(S.Str2KeyStr("A"), S.Str2KeyStr("B")), -1);
    EXPECT_EQ(S.strCmp(S.Str2KeyStr("B"), S.Str2KeyStr("A")), 1);
    EXPECT_EQ(S.strCmp(S.Str2KeyStr("AB"), S.Str2KeyStr("AB")), 0);
    // A key that is a prefix of another sorts first.
    EXPECT_EQ(S.strCmp(S.Str2KeyStr("A"), S.Str2KeyStr("AB")), -1);
    // Bytes compare as unsigned, so 0x7F sorts before 0x80.
    EXPECT_EQ(S.strCmp(S.Str2KeyStr(QByteArray("\x7f", 1)), S.Str2KeyStr(QByteArray("\x80", 1))), -1);
}

TEST(Keys, IncStrCountsThroughDigitsAndLetters)
{
    struct Case
    {
        const char* s;
        int b;
        char leer;
        const char* want;
    };
    // Each case gives an input, the place count, the pad character and the expected result. An
    // empty result means the count ran past its last value.
    const Case cases[] = {
        {"a9z", 3, ' ', "aA0"}, {"azz", 3, ' ', "b00"}, {"zzz", 3, ' ', ""},     {"000", 3, ' ', "001"},
        {"009", 3, ' ', "00A"}, {"00Z", 3, ' ', "00a"}, {"0zz", 3, ' ', "100"},  {"Zzz", 3, ' ', "a00"},
        {"a", 3, ' ', "a 0"},   {"a", 3, '0', "a01"},   {"abcd", 3, ' ', "abd"}, {"9", 1, ' ', "A"},
        {"z", 1, ' ', ""},      {"az", 2, ' ', "b0"},   {"", 2, ' ', " 0"},      {"", 0, ' ', ""},
        {"a!z", 3, ' ', "a00"}, {"a:z", 3, ' ', "a;0"}, {"a z", 3, ' ', "a00"},  {"azzz", 4, ' ', "b00z"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S.IncStr(c.s, c.b, QChar(c.leer)), QString::fromLatin1(c.want)) << c.s << " " << c.b;

    // Three places count through 62^3 keys, each after the one before.
    QString k = "000";
    int n = 1;
    for (;;) {
        const QString next = S.IncStr(k, 3, ' ');
        if (next.isEmpty()) break;
        ASSERT_LT(S.strCmp(k, next), 0) << k.toStdString();
        k = next;
        ++n;
    }
    EXPECT_EQ(k, QStringLiteral("zzz"));
    // 62 × 62 × 62 = 238328 keys, counting the starting 000.
    EXPECT_EQ(n, 62 * 62 * 62);
}
