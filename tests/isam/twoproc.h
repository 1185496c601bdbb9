#pragma once
// Two processes in one test: a child made with fork runs a body and reports through its exit status; the two
// go step by step through pipes, never by waiting.

#include <gtest/gtest.h>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace isamtest {

// One direction of talk between the two processes.
struct Channel
{
    int fd[2] = {-1, -1};
    Channel() { EXPECT_EQ(::pipe(fd), 0); }
    ~Channel()
    {
        for (int f : fd)
            if (f >= 0) ::close(f);
    }
    void send(char c) { EXPECT_EQ(::write(fd[1], &c, 1), 1); }
    // The reading side lets go of its writing end, so it sees the end of the pipe when the other side dies.
    void onlyRead()
    {
        if (fd[1] >= 0) ::close(fd[1]);
        fd[1] = -1;
    }
    char receive()
    {
        char c = 0;
        return ::read(fd[0], &c, 1) == 1 ? c : '\0';
    }
};

// Runs body in a child process; its result is the child's exit status (0: every check held there).
inline pid_t spawn(const std::function<int()>& body)
{
    const pid_t p = ::fork();
    if (p == 0) {
        int rc = 99;
        try {
            rc = body();
        } catch (...) {
            rc = 98;
        }
        ::_exit(rc);
    }
    return p;
}

inline int join(pid_t p)
{
    int status = 0;
    if (::waitpid(p, &status, 0) != p) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

} // namespace isamtest
