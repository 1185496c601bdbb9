#include "core/GrosserSpeicher.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>

namespace grossspeicher {
namespace {

constexpr std::size_t kGrosseSeite = std::size_t(2) << 20;

// A large block starts with this record; the caller's bytes follow it (at kKopf, which keeps every alignment
// the heap gives). It tells gib how the block was made.
enum class Art : std::uint32_t { Heap = 0x48454150u, Abbildung = 0x4d415050u };
struct Kopf
{
    Art art;
    bool grosseSeiten;
    std::size_t laenge; // of the mapping, or of the heap block
};
constexpr std::size_t kKopf = 64;
static_assert(sizeof(Kopf) <= kKopf && kKopf % alignof(std::max_align_t) == 0);

std::size_t aufgerundet(std::size_t n, std::size_t auf)
{
    return (n + auf - 1) / auf * auf;
}

const Kopf* kopfVon(const void* p)
{
    return reinterpret_cast<const Kopf*>(static_cast<const char*>(p) - kKopf);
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
    if (n > std::size_t(-1) - kKopf - 2 * kGrosseSeite) throw std::bad_alloc();
    const std::size_t laenge = aufgerundet(n + kKopf, kGrosseSeite);
    char* b = abbildung(laenge);
    Kopf k{Art::Abbildung, false, laenge};
    if (b) {
#ifdef MADV_HUGEPAGE
        k.grosseSeiten = ::madvise(b, laenge, MADV_HUGEPAGE) == 0;
#endif
    } else {
        // No mapping: the heap gives the block (in whatever pages it has).
        k = Kopf{Art::Heap, false, n + kKopf};
        b = static_cast<char*>(::operator new(k.laenge));
    }
    *reinterpret_cast<Kopf*>(b) = k;
    return b + kKopf;
}

void gib(void* p, std::size_t n) noexcept
{
    if (!p) return;
    if (n < kAbBytes) {
        ::operator delete(p);
        return;
    }
    char* const b = static_cast<char*>(p) - kKopf;
    const Kopf k = *reinterpret_cast<const Kopf*>(b);
    if (k.art == Art::Abbildung) {
        ::munmap(b, k.laenge);
        heapLerntGroesse(n);
    } else
        ::operator delete(b);
}

bool eigeneAbbildung(const void* p, std::size_t n) noexcept
{
    // Only a block of at least kAbBytes carries the record.
    return p && n >= kAbBytes && kopfVon(p)->art == Art::Abbildung;
}

bool grosseSeiten(const void* p, std::size_t n) noexcept
{
    return eigeneAbbildung(p, n) && kopfVon(p)->grosseSeiten;
}

} // namespace grossspeicher
