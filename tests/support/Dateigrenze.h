#pragma once
// A full disk for the length of a scope, without a file system of its own: the file size limit of the process
// is lowered to n bytes, so every write past byte n of any file fails (the signal such a write raises is ignored,
// the write returns an error as on a full disk). The earlier limit and signal handling come back at the end.
#include <csignal>
#include <sys/resource.h>

class Dateigrenze
{
public:
    explicit Dateigrenze(rlim_t n)
    {
        getrlimit(RLIMIT_FSIZE, &m_vorher);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = m_vorher;
        r.rlim_cur = n;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~Dateigrenze()
    {
        setrlimit(RLIMIT_FSIZE, &m_vorher);
        std::signal(SIGXFSZ, m_signal);
    }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

private:
    rlimit m_vorher{};
    void (*m_signal)(int) = SIG_DFL;
};
