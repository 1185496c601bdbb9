// Memory for large arrays: blocks of every size keep what is written to them, large ones are mapped on their
// own (aligned for huge pages behind their record), and a vector on it keeps its elements across growth and
// leaves new bytes to the caller.
#include "core/GrosserSpeicher.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A byte pattern that differs from block to block and from byte to byte.
unsigned char muster(size_t block, size_t i)
{
    return static_cast<unsigned char>((i * 131 + block * 17 + (i >> 12)) & 0xFF);
}

TEST(GrosserSpeicher, BlocksOfEverySizeKeepWhatIsWrittenAndGoBack)
{
    const size_t k = grossspeicher::kAbBytes;
    const struct
    {
        size_t n;
        bool abgebildet;
    } faelle[] = {{0, false},
                  {1, false},
                  {4096, false},
                  {k - 1, false},
                  {k, true},
                  {k + 1, true},
                  {(size_t(2) << 20) - 64, true},
                  {size_t(2) << 20, true},
                  {(size_t(5) << 20) + 3, true},
                  {size_t(24) << 20, true}};
    // All blocks live at the same time: one block's bytes must not reach into another's.
    std::vector<unsigned char*> bloecke;
    for (size_t b = 0; b < std::size(faelle); ++b) {
        auto* p = static_cast<unsigned char*>(grossspeicher::hole(faelle[b].n));
        ASSERT_NE(p, nullptr) << faelle[b].n;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u) << faelle[b].n;
        EXPECT_EQ(grossspeicher::eigeneAbbildung(p, faelle[b].n), faelle[b].abgebildet) << faelle[b].n;
        if (!faelle[b].abgebildet) EXPECT_FALSE(grossspeicher::grosseSeiten(p, faelle[b].n)) << faelle[b].n;
        for (size_t i = 0; i < faelle[b].n; ++i)
            p[i] = muster(b, i);
        bloecke.push_back(p);
    }
    for (size_t b = 0; b < std::size(faelle); ++b) {
        size_t falsch = 0;
        for (size_t i = 0; i < faelle[b].n; ++i)
            falsch += bloecke[b][i] != muster(b, i);
        EXPECT_EQ(falsch, 0u) << faelle[b].n;
        grossspeicher::gib(bloecke[b], faelle[b].n);
    }
    grossspeicher::gib(nullptr, k);
}

TEST(GrosserSpeicher, AVectorKeepsItsElementsAcrossGrowthAndLeavesNewBytesToTheCaller)
{
    // From a few bytes to past the size that is mapped on its own, and on past a second mapping.
    std::vector<char, GrossAllocator<char>> v;
    const size_t bis = 3 * grossspeicher::kAbBytes + 12345;
    for (size_t i = 0; i < bis; ++i)
        v.push_back(char(muster(0, i)));
    ASSERT_EQ(v.size(), bis);
    EXPECT_TRUE(grossspeicher::eigeneAbbildung(v.data(), v.capacity()));
    size_t falsch = 0;
    for (size_t i = 0; i < bis; ++i)
        falsch += static_cast<unsigned char>(v[i]) != muster(0, i);
    EXPECT_EQ(falsch, 0u);

    // A resize keeps the bytes written before it; what it adds is written by the caller.
    v.resize(10);
    v.resize(20);
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(static_cast<unsigned char>(v[i]), muster(0, i)) << i;
    std::memset(v.data() + 10, 'x', 10);
    EXPECT_EQ(std::string(v.data() + 10, 10), std::string(10, 'x'));

    // Elements with a value of their own are made with it; a vector taken over keeps them.
    std::vector<int64_t, GrossAllocator<int64_t>> w(grossspeicher::kAbBytes / sizeof(int64_t) + 7, -5);
    EXPECT_EQ(w.front(), -5);
    EXPECT_EQ(w.back(), -5);
    w.back() = 42;
    const auto x = std::move(w);
    EXPECT_EQ(x.back(), 42);
    EXPECT_TRUE(grossspeicher::eigeneAbbildung(x.data(), x.capacity() * sizeof(int64_t)));
}

} // namespace
