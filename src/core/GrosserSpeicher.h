#pragma once
// Memory for large arrays that are filled once, right after they are made (the log held in memory for the
// counts: megabytes of record images written at the opening of a log). Every 4 KiB page a process touches for
// the first time costs it a page fault, and on a virtual machine a fault can cost tens of microseconds: a
// megabyte of fresh pages then takes milliseconds. A block of at least kAbBytes is therefore mapped on its own
// and asked for in 2 MiB pages (on Linux, where transparent huge pages are allowed for such a mapping), so that
// one fault brings 2 MiB. Pages not touched are never taken, so a block may be sized generously. Where the
// mapping fails, the block comes from the ordinary heap; where huge pages are not allowed, from 4 KiB pages.
//
// GrossAllocator makes a std::vector use it. Its resize leaves new elements of a trivial type uninitialized
// (the caller writes them), so that a buffer is not zeroed once before it is written.
#include <cstddef>
#include <memory>
#include <new>
#include <thread>
#include <type_traits>
#include <utility>

namespace grossspeicher {

// Blocks from this size on are mapped on their own.
inline constexpr std::size_t kAbBytes = std::size_t(1) << 20;

// A block of n bytes, aligned to at least alignof(std::max_align_t); throws std::bad_alloc when there is no
// memory. gib takes it back with the same n.
void* hole(std::size_t n);
void gib(void* p, std::size_t n) noexcept;

// Whether the block of n bytes at p (from hole) was mapped on its own, and whether it was asked for in huge
// pages (the system may still give 4 KiB pages where it has no huge page free).
bool eigeneAbbildung(const void* p, std::size_t n) noexcept;
bool grosseSeiten(const void* p, std::size_t n) noexcept;

// Takes the pages of a block mapped on its own (see eigeneAbbildung) from the system on a second thread, while
// the caller fills the block from its start: where a page fault is slow (the first touch of memory on a virtual
// machine can cost milliseconds per megabyte), the caller then finds most pages ready instead of waiting for
// each in turn. The object waits for the thread when it ends, so it must end before the block goes back. Does
// nothing for any other block, or where the system cannot do it.
class Vorbelegung
{
public:
    Vorbelegung(void* p, std::size_t n) noexcept;
    ~Vorbelegung();
    Vorbelegung(const Vorbelegung&) = delete;
    Vorbelegung& operator=(const Vorbelegung&) = delete;
    // Whether a thread was started for the block.
    bool laeuft() const { return m_faden.joinable(); }

private:
    std::thread m_faden;
};

} // namespace grossspeicher

template <class T> struct GrossAllocator
{
    using value_type = T;
    GrossAllocator() noexcept = default;
    template <class U> GrossAllocator(const GrossAllocator<U>&) noexcept {}
    T* allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(grossspeicher::hole(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { grossspeicher::gib(p, n * sizeof(T)); }
    // An element made without a value is default-initialized: a byte or a number is left as it is.
    template <class U> void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A> void construct(U* p, A&&... a)
    {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    template <class U> bool operator==(const GrossAllocator<U>&) const noexcept { return true; }
};
