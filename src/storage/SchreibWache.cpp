#include "storage/SchreibWache.h"

#include <sqlite3.h>

#include <atomic>
#include <cstddef>
#include <mutex>

namespace storage {

namespace {

std::atomic<VorSchreiben> g_vorSchreiben{nullptr};
// Moves with each schreibWacheNeuerStand; a handle asks the watcher once per value (0: never asked).
std::atomic<unsigned> g_stand{1};

sqlite3_vfs* g_echt = nullptr; // the file access the layer hands every call on to
sqlite3_vfs g_wache{};

// One open file: the layer's part, followed in the same memory by the file of the file access below.
struct WachDatei
{
    sqlite3_file basis;
    sqlite3_file* echt;
    const char* name; // the full name SQLite opened it with (valid until the file is closed); null for a temporary
    bool hauptDatei;  // a database file itself (not a journal, a temporary file or the like)
    unsigned gefragt; // the value of g_stand for which the watcher let it write
};
constexpr int kWachGroesse = int((sizeof(WachDatei) + 7) & ~std::size_t(7));

WachDatei* wd(sqlite3_file* f)
{
    return reinterpret_cast<WachDatei*>(f);
}
sqlite3_file* echt(sqlite3_file* f)
{
    return wd(f)->echt;
}

// Before a change of the database file itself: the watcher is asked once per value of g_stand. A transaction's
// journal (or write-ahead log) is written before the file; one left behind by a crash is found beside the file.
bool darfSchreiben(WachDatei* w)
{
    if (!w->hauptDatei || !w->name) return true;
    const unsigned stand = g_stand.load(std::memory_order_acquire);
    if (w->gefragt == stand) return true;
    const VorSchreiben f = g_vorSchreiben.load(std::memory_order_acquire);
    if (f && !f(QString::fromUtf8(w->name))) return false;
    w->gefragt = stand;
    return true;
}

int xClose(sqlite3_file* f)
{
    sqlite3_file* e = echt(f);
    const int rc = e->pMethods ? e->pMethods->xClose(e) : SQLITE_OK;
    e->pMethods = nullptr;
    return rc;
}
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 ab)
{
    return echt(f)->pMethods->xRead(echt(f), p, n, ab);
}
int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 ab)
{
    if (!darfSchreiben(wd(f))) return SQLITE_IOERR_WRITE;
    return echt(f)->pMethods->xWrite(echt(f), p, n, ab);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 n)
{
    if (!darfSchreiben(wd(f))) return SQLITE_IOERR_TRUNCATE;
    return echt(f)->pMethods->xTruncate(echt(f), n);
}
int xSync(sqlite3_file* f, int flags)
{
    return echt(f)->pMethods->xSync(echt(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* n)
{
    return echt(f)->pMethods->xFileSize(echt(f), n);
}
int xLock(sqlite3_file* f, int stufe)
{
    return echt(f)->pMethods->xLock(echt(f), stufe);
}
int xUnlock(sqlite3_file* f, int stufe)
{
    return echt(f)->pMethods->xUnlock(echt(f), stufe);
}
int xCheckReservedLock(sqlite3_file* f, int* aus)
{
    return echt(f)->pMethods->xCheckReservedLock(echt(f), aus);
}
int xFileControl(sqlite3_file* f, int op, void* arg)
{
    return echt(f)->pMethods->xFileControl(echt(f), op, arg);
}
int xSectorSize(sqlite3_file* f)
{
    return echt(f)->pMethods->xSectorSize(echt(f));
}
int xDeviceCharacteristics(sqlite3_file* f)
{
    return echt(f)->pMethods->xDeviceCharacteristics(echt(f));
}
int xShmMap(sqlite3_file* f, int i, int n, int schreiben, void volatile** p)
{
    return echt(f)->pMethods->xShmMap(echt(f), i, n, schreiben, p);
}
int xShmLock(sqlite3_file* f, int ab, int n, int flags)
{
    return echt(f)->pMethods->xShmLock(echt(f), ab, n, flags);
}
void xShmBarrier(sqlite3_file* f)
{
    echt(f)->pMethods->xShmBarrier(echt(f));
}
int xShmUnmap(sqlite3_file* f, int loeschen)
{
    return echt(f)->pMethods->xShmUnmap(echt(f), loeschen);
}
int xFetch(sqlite3_file* f, sqlite3_int64 ab, int n, void** p)
{
    return echt(f)->pMethods->xFetch(echt(f), ab, n, p);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 ab, void* p)
{
    return echt(f)->pMethods->xUnfetch(echt(f), ab, p);
}

// The layer's methods for a file access of the given version: the first has no shared memory and no mapping,
// the second no mapping; the layer offers no more than the file access below it.
constexpr sqlite3_io_methods methoden(int version)
{
    return {version,
            xClose,
            xRead,
            xWrite,
            xTruncate,
            xSync,
            xFileSize,
            xLock,
            xUnlock,
            xCheckReservedLock,
            xFileControl,
            xSectorSize,
            xDeviceCharacteristics,
            version >= 2 ? xShmMap : nullptr,
            version >= 2 ? xShmLock : nullptr,
            version >= 2 ? xShmBarrier : nullptr,
            version >= 2 ? xShmUnmap : nullptr,
            version >= 3 ? xFetch : nullptr,
            version >= 3 ? xUnfetch : nullptr};
}
const sqlite3_io_methods kMethodenV1 = methoden(1);
const sqlite3_io_methods kMethodenV2 = methoden(2);
const sqlite3_io_methods kMethodenV3 = methoden(3);

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* ausFlags)
{
    WachDatei* w = wd(f);
    w->echt = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + kWachGroesse);
    w->echt->pMethods = nullptr;
    w->name = name;
    w->hauptDatei = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    w->gefragt = 0;
    const int rc = g_echt->xOpen(g_echt, name, w->echt, flags, ausFlags);
    const sqlite3_io_methods* m = w->echt->pMethods;
    if (!m) {
        f->pMethods = nullptr;
        return rc;
    }
    f->pMethods = m->iVersion >= 3 ? &kMethodenV3 : m->iVersion == 2 ? &kMethodenV2 : &kMethodenV1;
    return rc;
}

// The rest of the file access is handed on as it is.
int xDelete(sqlite3_vfs*, const char* name, int sync)
{
    return g_echt->xDelete(g_echt, name, sync);
}
int xAccess(sqlite3_vfs*, const char* name, int flags, int* aus)
{
    return g_echt->xAccess(g_echt, name, flags, aus);
}
int xFullPathname(sqlite3_vfs*, const char* name, int n, char* aus)
{
    return g_echt->xFullPathname(g_echt, name, n, aus);
}
void* xDlOpen(sqlite3_vfs*, const char* name)
{
    return g_echt->xDlOpen(g_echt, name);
}
void xDlError(sqlite3_vfs*, int n, char* aus)
{
    g_echt->xDlError(g_echt, n, aus);
}
void (*xDlSym(sqlite3_vfs*, void* p, const char* name))(void)
{
    return g_echt->xDlSym(g_echt, p, name);
}
void xDlClose(sqlite3_vfs*, void* p)
{
    g_echt->xDlClose(g_echt, p);
}
int xRandomness(sqlite3_vfs*, int n, char* aus)
{
    return g_echt->xRandomness(g_echt, n, aus);
}
int xSleep(sqlite3_vfs*, int us)
{
    return g_echt->xSleep(g_echt, us);
}
int xCurrentTime(sqlite3_vfs*, double* t)
{
    return g_echt->xCurrentTime(g_echt, t);
}
int xGetLastError(sqlite3_vfs*, int n, char* aus)
{
    return g_echt->xGetLastError(g_echt, n, aus);
}
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t)
{
    return g_echt->xCurrentTimeInt64(g_echt, t);
}
int xSetSystemCall(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr p)
{
    return g_echt->xSetSystemCall(g_echt, name, p);
}
sqlite3_syscall_ptr xGetSystemCall(sqlite3_vfs*, const char* name)
{
    return g_echt->xGetSystemCall(g_echt, name);
}
const char* xNextSystemCall(sqlite3_vfs*, const char* name)
{
    return g_echt->xNextSystemCall(g_echt, name);
}

} // namespace

void richteSchreibWacheEin()
{
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        sqlite3_initialize();
        g_echt = sqlite3_vfs_find(nullptr);
        if (!g_echt) return;
        g_wache.iVersion = g_echt->iVersion < 3 ? g_echt->iVersion : 3;
        g_wache.szOsFile = kWachGroesse + g_echt->szOsFile;
        g_wache.mxPathname = g_echt->mxPathname;
        g_wache.zName = "tavrel-wache";
        g_wache.xOpen = xOpen;
        g_wache.xDelete = xDelete;
        g_wache.xAccess = xAccess;
        g_wache.xFullPathname = xFullPathname;
        g_wache.xDlOpen = g_echt->xDlOpen ? xDlOpen : nullptr;
        g_wache.xDlError = g_echt->xDlError ? xDlError : nullptr;
        g_wache.xDlSym = g_echt->xDlSym ? xDlSym : nullptr;
        g_wache.xDlClose = g_echt->xDlClose ? xDlClose : nullptr;
        g_wache.xRandomness = xRandomness;
        g_wache.xSleep = xSleep;
        g_wache.xCurrentTime = xCurrentTime;
        g_wache.xGetLastError = g_echt->xGetLastError ? xGetLastError : nullptr;
        if (g_wache.iVersion >= 2) g_wache.xCurrentTimeInt64 = g_echt->xCurrentTimeInt64 ? xCurrentTimeInt64 : nullptr;
        if (g_wache.iVersion >= 3) {
            g_wache.xSetSystemCall = g_echt->xSetSystemCall ? xSetSystemCall : nullptr;
            g_wache.xGetSystemCall = g_echt->xGetSystemCall ? xGetSystemCall : nullptr;
            g_wache.xNextSystemCall = g_echt->xNextSystemCall ? xNextSystemCall : nullptr;
        }
        // The default from now on: every connection, also one opened by name alone, goes through the layer.
        sqlite3_vfs_register(&g_wache, 1);
    });
}

void setzeVorSchreiben(VorSchreiben f)
{
    g_vorSchreiben.store(f, std::memory_order_release);
    schreibWacheNeuerStand();
}

void schreibWacheNeuerStand()
{
    // 0 stays the value of a handle never asked.
    unsigned neu = g_stand.fetch_add(1, std::memory_order_acq_rel) + 1;
    if (neu == 0) g_stand.fetch_add(1, std::memory_order_acq_rel);
}

} // namespace storage
