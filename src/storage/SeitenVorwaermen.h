#pragma once
// A connection reads its database file through a mapping of it (see SqlConnection::open). The first time a
// process touches a page of that mapping it takes a page fault, and on a virtual machine such a fault can cost
// microseconds: the opening of a large log, which reads most of the file, then waits as long for the faults as
// for the reading. SeitenVorwaermen touches the pages of the mapping beforehand, a few at a time, while the
// program waits for the operator (see schritt), so that the opening finds them in place. It touches only pages
// the system holds in memory already: it never makes the program wait for the disk.
//
// Each step holds a read transaction of its own while it touches its pages: no connection can shrink the file
// under it meanwhile. Between steps it holds nothing, so that writes of the program or of other programs go on as
// before. A mapping the connection makes anew (after the file has grown) is touched from where the steps stand.
#include "storage/Sqlite.h"

#include <cstddef>

class SeitenVorwaermen
{
public:
    explicit SeitenVorwaermen(SqlConnectionPtr con) : m_con(std::move(con)) {}

    // Touches the next kSeitenProSchritt pages of the mapping, on the thread that uses the connection. Answers
    // false once every page is touched, or where there is nothing to touch (no connection, a file that is not
    // mapped); every later step then does nothing.
    bool schritt();
    bool fertig() const { return m_fertig; }
    // Pages passed so far (touched where the system held them), and the mapping as the last step found it (its
    // start and bytes).
    std::size_t beruehrt() const { return m_naechste; }
    const void* abbild() const { return m_abbild; }
    std::size_t laenge() const { return m_laenge; }

    // About a millisecond's work where every page faults: a step does not hold up the operator's input.
    static constexpr std::size_t kSeitenProSchritt = 128;

private:
    bool ende()
    {
        m_fertig = true;
        return false;
    }

    SqlConnectionPtr m_con;
    std::size_t m_naechste = 0;
    const void* m_abbild = nullptr;
    std::size_t m_laenge = 0;
    bool m_fertig = false;
};
