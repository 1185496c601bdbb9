#include "core/GrosserSpeicher.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <sys/mman.h>
#include <vector>

namespace grossspeicher {
namespace {

constexpr std::size_t kGrosseSeite = std::size_t(2) << 20;

// What is known of a large block, kept beside it (not in it: a record in the block would take its first page, a
// whole huge page, at once, before the caller writes a byte).
struct Block
{
    const void* anfang;
    bool abgebildet;    // mapped on its own, else from the heap
    bool grosseSeiten;  // asked for in huge pages
    std::size_t laenge; // of the mapping
};

// The large blocks alive: few at a time, so a list. Made once and never taken down, so that a block given back
// while the program ends still finds it.
struct Bloecke
{
    std::mutex sperre;
    std::vector<Block> liste;
};
Bloecke& bloecke()
{
    static Bloecke* b = new Bloecke;
    return *b;
}

bool finde(const void* p, Block& gefunden)
{
    Bloecke& b = bloecke();
    const std::lock_guard<std::mutex> l(b.sperre);
    for (const Block& x : b.liste)
        if (x.anfang == p) {
            gefunden = x;
            return true;
        }
    return false;
}

std::size_t aufgerundet(std::size_t n, std::size_t auf)
{
    return (n + auf - 1) / auf * auf;
}

// A mapping of laenge bytes (a multiple of 2 MiB) that starts on a 2 MiB boundary, so that all of it can be
// held in huge pages; nullptr where the system gives none.
char* abbildung(std::size_t laenge)
{
    const std::size_t mitRand = laenge + kGrosseSeite;
    void* roh = ::mmap(nullptr, mitRand, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (roh == MAP_FAILED) return nullptr;
    char* const r = static_cast<char*>(roh);
    char* const b = reinterpret_cast<char*>(aufgerundet(reinterpret_cast<std::uintptr_t>(r), kGrosseSeite));
    // The margin before the boundary and after the block goes back.
    if (b > r) ::munmap(r, std::size_t(b - r));
    if (r + mitRand > b + laenge) ::munmap(b + laenge, std::size_t(r + mitRand - (b + laenge)));
    return b;
}

// The C heap of glibc raises its own thresholds when it frees a large block it had mapped itself: blocks up to
// that size then come from its heap, and it keeps up to twice that much free at the top of its heap instead of
// giving it back to the system. The blocks mapped here it never sees: without them it would give back the top
// of its heap after every step that needed a few hundred kilobytes and take (and fault in) the same pages
// again at the next, as the opening of a log does with its lists. So the heap frees a block of the size of the
// largest one given back here once itself, as it did when it held these arrays.
void heapLerntGroesse(std::size_t n) noexcept
{
#if defined(__GLIBC__)
    // The largest block whose freeing raises glibc's thresholds (its limit on 64-bit systems).
    constexpr std::size_t kHeapGrenze = std::size_t(32) << 20;
    static std::atomic<std::size_t> gelernt{0};
    if (n > kHeapGrenze) n = kHeapGrenze;
    std::size_t bisher = gelernt.load(std::memory_order_relaxed);
    do {
        if (n <= bisher) return;
    } while (!gelernt.compare_exchange_weak(bisher, n, std::memory_order_relaxed));
    // Held in a volatile pointer, so that the compiler does not drop the pair. Only the block's first page is
    // written (by the heap's own record).
    void* volatile p = std::malloc(n);
    std::free(p);
#else
    (void)n;
#endif
}

} // namespace

void* hole(std::size_t n)
{
    if (n < kAbBytes) return ::operator new(n == 0 ? 1 : n);
    if (n > std::size_t(-1) - 2 * kGrosseSeite) throw std::bad_alloc();
    const std::size_t laenge = aufgerundet(n, kGrosseSeite);
    Block k{nullptr, true, false, laenge};
    char* b = abbildung(laenge);
    if (b) {
#ifdef MADV_HUGEPAGE
        k.grosseSeiten = ::madvise(b, laenge, MADV_HUGEPAGE) == 0;
#endif
    } else {
        // No mapping: the heap gives the block (in whatever pages it has).
        b = static_cast<char*>(::operator new(n));
        k.abgebildet = false;
    }
    k.anfang = b;
    try {
        Bloecke& alle = bloecke();
        const std::lock_guard<std::mutex> l(alle.sperre);
        alle.liste.push_back(k);
    } catch (...) {
        if (k.abgebildet)
            ::munmap(b, laenge);
        else
            ::operator delete(b);
        throw std::bad_alloc();
    }
    return b;
}

void gib(void* p, std::size_t n) noexcept
{
    if (!p) return;
    if (n < kAbBytes) {
        ::operator delete(p);
        return;
    }
    Block k{};
    {
        Bloecke& alle = bloecke();
        const std::lock_guard<std::mutex> l(alle.sperre);
        for (auto it = alle.liste.begin(); it != alle.liste.end(); ++it)
            if (it->anfang == p) {
                k = *it;
                alle.liste.erase(it);
                break;
            }
    }
    if (!k.anfang) return;
    if (k.abgebildet) {
        ::munmap(p, k.laenge);
        heapLerntGroesse(n);
    } else
        ::operator delete(p);
}

bool eigeneAbbildung(const void* p, std::size_t n) noexcept
{
    Block k{};
    return p && n >= kAbBytes && finde(p, k) && k.abgebildet;
}

bool grosseSeiten(const void* p, std::size_t n) noexcept
{
    Block k{};
    return p && n >= kAbBytes && finde(p, k) && k.abgebildet && k.grosseSeiten;
}

Vorbelegung::Vorbelegung(void* p, std::size_t n) noexcept
{
#if defined(MADV_POPULATE_WRITE)
    Block k{};
    if (!p || n < kAbBytes || !finde(p, k) || !k.abgebildet) return;
    // The whole mapping: it starts on a page boundary and is a whole number of pages.
    char* const b = static_cast<char*>(p);
    const std::size_t laenge = k.laenge;
    try {
        // The system writes no byte of a page already there; a page it brings is zeros, as the fault would
        // bring it. A system without the call answers with an error, which changes nothing.
        m_faden = std::thread([b, laenge] { ::madvise(b, laenge, MADV_POPULATE_WRITE); });
    } catch (...) {
        // No thread to be had: the caller takes the pages itself, as it would without this.
    }
#else
    (void)p;
    (void)n;
#endif
}

Vorbelegung::~Vorbelegung()
{
    if (m_faden.joinable()) m_faden.join();
}

} // namespace grossspeicher
