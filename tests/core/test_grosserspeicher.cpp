// Memory for large arrays: blocks of every size keep what is written to them, large ones are mapped on their
// own (aligned for huge pages), and a vector on it keeps its elements across growth and
// leaves new bytes to the caller.
#include "core/GrosserSpeicher.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <iterator>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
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

// A large block given back teaches the C heap its size, as the heap learns it from a large block it frees
// itself: a block of half that size then comes from the heap and stays there when freed, instead of being mapped
// and given back to the system (and faulted in again) each time. Only where glibc's heap serves malloc.
TEST(GrosserSpeicher, AfterALargeBlockTheHeapServesSmallerOnesItself)
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "malloc is not glibc's heap here";
#else
    const size_t gross = size_t(24) << 20, halb = gross / 2;
    grossspeicher::gib(grossspeicher::hole(gross), gross);
    const size_t gemappt = mallinfo2().hblks;
    void* volatile p = std::malloc(halb);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(mallinfo2().hblks, gemappt) << "a block of half the size was mapped on its own";
    std::free(p);
#endif
}

// The pages of a large block taken on a second thread while the block is filled: every byte written stays, the
// pages the caller did not write are there too once the object has ended (zeros, as a fault brings them), and
// a block from the heap starts no thread.
TEST(GrosserSpeicher, PagesTakenBesideTheFillingKeepWhatIsWritten)
{
#if !defined(MADV_POPULATE_WRITE)
    GTEST_SKIP() << "the system cannot take pages ahead here";
#else
    {
        // A kernel older than the call (Linux 5.14) answers it with an error.
        void* probe = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(probe, MAP_FAILED);
        const bool kann = madvise(probe, 4096, MADV_POPULATE_WRITE) == 0;
        munmap(probe, 4096);
        if (!kann) GTEST_SKIP() << "the kernel cannot take pages ahead";
    }
    const size_t n = (size_t(6) << 20) + 100, geschrieben = n / 2;
    void* p = grossspeicher::hole(n);
    ASSERT_TRUE(grossspeicher::eigeneAbbildung(p, n));
    auto* b = static_cast<unsigned char*>(p);
    {
        const grossspeicher::Vorbelegung v(p, n);
        EXPECT_TRUE(v.laeuft());
        for (size_t i = 0; i < geschrieben; ++i)
            b[i] = muster(3, i);
    }
    const long seite = sysconf(_SC_PAGESIZE);
    const auto anfang = reinterpret_cast<uintptr_t>(b) / uintptr_t(seite) * uintptr_t(seite);
    const size_t laenge = reinterpret_cast<uintptr_t>(b) + n - anfang;
    std::vector<unsigned char> da((laenge + size_t(seite) - 1) / size_t(seite));
    ASSERT_EQ(mincore(reinterpret_cast<void*>(anfang), laenge, da.data()), 0);
    size_t fehlend = 0;
    for (unsigned char d : da)
        if (!(d & 1)) ++fehlend;
    EXPECT_EQ(fehlend, 0u) << "of " << da.size() << " pages";
    size_t falsch = 0;
    for (size_t i = 0; i < n; ++i)
        if (b[i] != (i < geschrieben ? muster(3, i) : 0)) ++falsch;
    EXPECT_EQ(falsch, 0u);
    grossspeicher::gib(p, n);

    void* klein = grossspeicher::hole(4096);
    {
        const grossspeicher::Vorbelegung v(klein, 4096);
        EXPECT_FALSE(v.laeuft());
    }
    grossspeicher::gib(klein, 4096);
#endif
}

} // namespace
