#pragma once
// Puts a value into a global (a service pointer, a hook, a setting) for the life of a scope and gives the global
// its previous value back when the scope ends, also when an assertion leaves the test early.
#include <utility>

template <class T> class ScopedGlobal
{
public:
    ScopedGlobal(T& global, T value) : m_global(global), m_vorher(std::exchange(global, std::move(value))) {}
    ~ScopedGlobal() { m_global = std::move(m_vorher); }
    ScopedGlobal(const ScopedGlobal&) = delete;
    ScopedGlobal& operator=(const ScopedGlobal&) = delete;

    // The value the global had before.
    const T& vorher() const { return m_vorher; }

private:
    T& m_global;
    T m_vorher;
};
