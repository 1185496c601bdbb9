#include "storage/SeitenVorwaermen.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <sys/mman.h>
#include <unistd.h>

bool SeitenVorwaermen::schritt()
{
    if (m_fertig) return false;
    sqlite3* const db = m_con ? m_con->handle() : nullptr;
    if (!db) return ende();
    sqlite3_int64 grenze = -1; // asks for the limit of the mapping without changing it
    sqlite3_file* f = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_MMAP_SIZE, &grenze) != SQLITE_OK || grenze <= 0) return ende();
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods ||
        f->pMethods->iVersion < 3 || !f->pMethods->xFetch || !f->pMethods->xUnfetch)
        return ende();
    // A statement stopped on its row keeps the read transaction it began until it is finalized.
    sqlite3_stmt* lesen = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA schema_version", -1, &lesen, nullptr) != SQLITE_OK || !lesen ||
        sqlite3_step(lesen) != SQLITE_ROW) {
        sqlite3_finalize(lesen);
        return ende();
    }
    sqlite3_int64 groesse = 0;
    if (f->pMethods->xFileSize(f, &groesse) != SQLITE_OK) groesse = 0;
    const sqlite3_int64 n = std::min({groesse, grenze, sqlite3_int64(INT_MAX)});
    void* p = nullptr;
    // The pointer to the mapping's start keeps the mapping where it is until it is given back below.
    if (n <= 0 || f->pMethods->xFetch(f, 0, int(n), &p) != SQLITE_OK || !p) {
        sqlite3_finalize(lesen);
        return ende();
    }
    const long s = ::sysconf(_SC_PAGESIZE);
    const std::size_t seite = s > 0 ? std::size_t(s) : std::size_t(4096);
    const std::size_t seiten = (std::size_t(n) + seite - 1) / seite;
    const std::size_t bis = std::min(seiten, m_naechste + kSeitenProSchritt);
    if (bis > m_naechste) {
        // Only pages the system holds in memory already: a page it would have to read from the disk is left to
        // the reading that needs it, so that the steps cost no waiting for the disk.
        char* const ab = static_cast<char*>(p) + m_naechste * seite;
        unsigned char da[kSeitenProSchritt];
        const bool bekannt =
            ::mincore(ab, std::min((bis - m_naechste) * seite, std::size_t(n) - m_naechste * seite), da) == 0;
        for (std::size_t k = m_naechste; k < bis; ++k)
            if (bekannt && (da[k - m_naechste] & 1))
                static_cast<void>(*(static_cast<const volatile char*>(p) + k * seite));
    }
    m_naechste = std::max(m_naechste, bis);
    m_abbild = p;
    m_laenge = std::size_t(n);
    f->pMethods->xUnfetch(f, 0, p);
    sqlite3_finalize(lesen);
    return m_naechste < seiten ? true : ende();
}
