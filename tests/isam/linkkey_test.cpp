/*
 * Tests LinkToKey and KeyToLink: fixed values in both directions, round trips over a spread of
 * numbers, and that keys compared as unsigned bytes sort the same way the numbers do.
 */
#include "isam/linkkey.h"

#include <gtest/gtest.h>

#include <climits>

using namespace tavrel::isam;

namespace {
// Builds a string from byte values; each int is narrowed to char, which keeps the bit pattern of
// values above 127.
std::string bytes(std::initializer_list<int> b)
{
    std::string s;
    for (int c : b)
        s.push_back(static_cast<char>(c));
    return s;
}
} // namespace

TEST(LinkKey, EncodesTheTableValues)
{
    struct Case
    {
        int32_t n;
        std::string key;
    };
    const Case cases[] = {
        {0, bytes({0x81, 0x80, 0x80, 0x80, 0x80})},       {1, bytes({0x81, 0x80, 0x80, 0x80, 0x81})},
        {-1, bytes({0x71, 0xFF, 0xFF, 0xFF, 0xFF})},      {INT_MAX, bytes({0xF1, 0xFF, 0xFF, 0xFF, 0xFF})},
        {INT_MIN, bytes({0x01, 0x80, 0x80, 0x80, 0x80})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinkToKey(c.n), c.key) << c.n;
        EXPECT_EQ(KeyToLink(c.key), c.n) << c.n;
    }
}

TEST(LinkKey, RoundTripsAndSortsLikeTheNumbers)
{
    // A spread of numbers over the whole range, including every power of two and its neighbours.
    std::vector<int32_t> ns = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
    for (int b = 0; b < 31; ++b) {
        int32_t p = int32_t(1) << b;
        for (int32_t v : {p - 1, p, p + 1, -p, -p - 1, -p + 1})
            ns.push_back(v);
    }
    // A fixed multiplicative step fills the list up to 5000 numbers, the same ones on every run.
    for (uint32_t x = 12345; ns.size() < 5000; x = x * 1103515245u + 12345u)
        ns.push_back(static_cast<int32_t>(x));
    for (int32_t a : ns) {
        ASSERT_EQ(KeyToLink(LinkToKey(a)), a);
        // Each number is compared with the extremes, zero, plus and minus one, and a partner
        // picked from the list by its own value.
        for (int32_t b : {INT_MIN, -1, 0, 1, INT_MAX, ns[size_t(uint32_t(a)) % ns.size()]}) {
            std::string ka = LinkToKey(a), kb = LinkToKey(b);
            // unsigned byte order of the keys equals the order of the numbers
            int c = std::char_traits<char>::compare(ka.data(), kb.data(), 5);
            // The comparator casts to uint8_t because plain char may be signed, which would sort
            // bytes above 127 first.
            bool less = std::lexicographical_compare(ka.begin(), ka.end(), kb.begin(), kb.end(),
                                                     [](char x, char y) { return uint8_t(x) < uint8_t(y); });
            ASSERT_EQ(less, a < b) << a << " " << b;
            (void)c;
        }
    }
    // Strings one byte shorter and one byte longer than a key decode to no value.
    EXPECT_FALSE(KeyToLink("1234").has_value());
    EXPECT_FALSE(KeyToLink("123456").has_value());
}
