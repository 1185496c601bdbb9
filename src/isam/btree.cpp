// The B-tree of every key: search, sequential steps through the search path, insertion with redistribution into
// a sibling before a split, deletion with borrowing and merging. Pages are copied out of the page pool and put
// back, so that no operation holds a buffer while another page is fetched. Every page link is checked on the
// way: a tree deeper than the search path can hold is a defective index.

#include "isam/bytes.h"
#include "isam/engine.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace tavrel::isam {

// State of one insertion or deletion on key k of fb, handed through the recursive steps.
// keyOpBegin sets m (page capacity) and n (minimum fill, half of m) from the key's header. grow
// and u carry an item pushed up to the caller after a split. inserted and found report whether the
// pair was new or was present. logged holds the pages whose before-image went to the log in this
// operation. image is the key header as it stood at the start.
struct IsamEngine::KeyOp
{
    IsamFileBlock* fb = nullptr;
    int k = 0;
    // The reference stored with the key. Deletion replaces it with the reference of the entry it
    // removed.
    int32_t ref = 0;
    std::string key;
    bool dup = false;
    int m = MaxPageItems; // items per page
    int n = MaxPageItems / 2;
    // Set when u must still be placed in the page above; the top-level caller turns a remaining
    // grow into a new root.
    bool grow = false;
    bool inserted = true;
    bool found = true;
    PageItem u;
    std::set<int32_t> logged;
    bool headerLogged = false;
    std::array<uint8_t, KeyHeaderSize> image{};
    int32_t firstLink = NoSlotLink; // the link logged for the first page taken from the free chain
};

namespace {

// Compares as unsigned bytes, with a shorter prefix sorting first: "ab" < "abc" < "b".
int compareBytes(const std::string& a, const uint8_t* b, int blen)
{
    const size_t common = std::min<size_t>(a.size(), size_t(blen));
    for (size_t i = 0; i < common; ++i) {
        const uint8_t x = static_cast<uint8_t>(a[i]);
        if (x != b[i]) return x < b[i] ? -1 : 1;
    }
    if (a.size() == size_t(blen)) return 0;
    return a.size() < size_t(blen) ? -1 : 1;
}

int compareEntry(const std::string& key, int32_t ref, const PageItem& it, bool useRef)
{
    int c = compareBytes(key, it.Key.data(), it.Len);
    // With useRef (duplicate keys allowed), equal keys are ordered by reference, so each
    // key/reference pair has exactly one place in the tree.
    if (c == 0 && useRef) c = ref < it.Ref ? -1 : (ref > it.Ref ? 1 : 0); // the sign only: no overflow
    return c;
}

struct SearchResult
{
    bool found = false;
    int mid = 0;
    int hi = 0;
};

SearchResult searchPage(const IsamPage& p, const std::string& key, int32_t ref, bool useRef)
{
    // Binary search over items 1..Count, which are 1-based. On a hit, lo - hi ends at 2 and mid is
    // the matching item. On a miss, hi is the number of items below the key (0..Count) and selects
    // the child to descend into. Example: items "b","d" with key "c" end with hi 1, so the child
    // is the Right link of item 1.
    int lo = 1, hi = p.Count, mid = 0;
    while (lo <= hi) {
        mid = (lo + hi) / 2;
        const int c = compareEntry(key, ref, p.Items[size_t(mid - 1)], useRef);
        if (c <= 0) hi = mid - 1;
        if (c >= 0) lo = mid + 1;
    }
    return {lo - hi >= 2, mid, hi};
}

int32_t childLeftOf(const IsamPage& p, int item)
{
    // The child to the left of 1-based item `item`: Left for the first item, otherwise the Right
    // link of the item before it.
    return item <= 1 ? p.Left : p.Items[size_t(item - 2)].Right;
}

int32_t childAt(const IsamPage& p, int hi)
{
    // The child after hi items: hi 0 gives Left, otherwise the Right link of item hi.
    return hi == 0 ? p.Left : p.Items[size_t(hi - 1)].Right;
}

std::string keyOf(const PageItem& it)
{
    return std::string(reinterpret_cast<const char*>(it.Key.data()), it.Len);
}

PageItem makeItem(int32_t ref, const std::string& key)
{
    PageItem it;
    it.Ref = ref;
    it.Right = 0;
    it.Len = static_cast<uint8_t>(key.size());
    // Expects a key that fits the item's key array; callers cut keys to MaxKeyLength first.
    std::memcpy(it.Key.data(), key.data(), key.size());
    return it;
}

} // namespace

int IsamEngine::IsamCompareKeys(const std::string& a, const std::string& b)
{
    // Uses the same ordering as the tree pages.
    return compareBytes(a, reinterpret_cast<const uint8_t*>(b.data()), int(b.size()));
}

// ---- Page access within one key operation

bool IsamEngine::loadPage(KeyOp& op, int32_t nr, IsamPage& out)
{
    PageBuffer* b = IsamGetPage(op.fb, nr, op.k);
    if (!b) return false;
    // The caller works on a copy, so later fetches that reuse this buffer cannot change what it
    // holds.
    out = b->Page;
    return true;
}

bool IsamEngine::storePage(KeyOp& op, int32_t nr, const IsamPage& in)
{
    PageBuffer* b = IsamGetPage(op.fb, nr, op.k);
    if (!b) return false;
    // With SaveFB, the page's image before its first change in this operation is logged once.
    // Later stores of the same page in the same operation log nothing more.
    if (op.fb->SaveFB && !op.logged.count(nr)) {
        IsamLogPage(b); // the image before the operation's first change
        if (!IsamSuccess) return false;
        op.logged.insert(nr);
    }
    b->Page = in;
    b->Changed = true;
    return true;
}

bool IsamEngine::newPage(KeyOp& op, int32_t& nr)
{
    std::array<uint8_t, KeyHeaderSize> before{};
    // The header is captured before IsamNewPage changes it; it is needed for the log entry of a
    // second page taken from the free chain.
    if (op.fb->SaveFB) before = IsamHeaderImage(op.fb, op.k);
    PageBuffer* b = IsamNewPage(op.fb, op.k, nr);
    if (!b) return false;
    b->Page = IsamPage{};
    b->Changed = true;
    op.logged.insert(nr); // nothing of it to put back
    if (!op.fb->SaveFB) return true;
    const IsamDIDRec& d = op.fb->DID[size_t(op.k)];
    // link is read from FreeHead after IsamNewPage has taken the page, when the page came from the
    // free chain.
    const int32_t link = d.SlotReused ? d.FreeHead : NoSlotLink;
    // Taken for the first header entry of the operation, or for the first reused page after the
    // header was already logged without a link.
    if (!op.headerLogged || (d.SlotReused && op.firstLink == NoSlotLink)) {
        // The header as it was, with the link of the first page taken from the free chain.
        IsamLogHeader(op.fb, op.k, op.image, link);
        if (!IsamSuccess) return false;
        op.headerLogged = true;
        op.firstLink = link;
    } else if (d.SlotReused) {
        // A further page from the free chain: its link is put back through a header entry of the chain as it
        // stood before this page was taken; a second entry of the original header then restores the header and
        // the first page's link, since the replay leaves the header of the last entry.
        IsamLogHeaderPair(op.fb, op.k, before, link, op.image, op.firstLink);
        if (!IsamSuccess) return false;
    }
    // The reused page's link lives only in the log now: the log reaches the disk before the page does.
    if (d.SlotReused) b->Logged = true;
    return true;
}

bool IsamEngine::freePage(KeyOp& op, int32_t nr)
{
    PageBuffer* b = IsamGetPage(op.fb, nr, op.k);
    if (!b) return false;
    // The outcome is whatever IsamFreePage leaves in IsamSuccess.
    IsamFreePage(b);
    return IsamSuccess;
}

// ---- Search and sequential access

bool IsamEngine::searchPath(IsamFileBlock* fb, int k, int32_t& refNr, const std::string& key)
{
    IsamDIDRec& d = fb->DID[size_t(k)];
    // Records the root-to-leaf path in d.Path. Each entry holds the page and the item index
    // reached: the matching item on a hit, hi on a miss. refNr is the reference compared for
    // duplicate keys, and on a hit it is replaced by the stored one.
    d.PathValid = false;
    d.PathDepth = 0;
    int32_t page = d.RootPage;
    bool found = false;
    while (page != 0 && !found) {
        // A path deeper than MaxPathDepth can only come from cyclic or broken links, so it is
        // reported as a defective index.
        if (d.PathDepth >= MaxPathDepth) {
            fail(err::IndexDefective);
            d.PathDepth = 0;
            return false;
        }
        PageBuffer* b = IsamGetPage(fb, page, k);
        if (!b) {
            d.PathDepth = 0;
            return false;
        }
        const IsamPage& p = b->Page;
        SearchResult r = searchPage(p, key, refNr, d.DupKeys);
        PathEntry& e = d.Path[d.PathDepth++];
        e.Page = page;
        if (r.found) {
            e.Index = static_cast<uint8_t>(r.mid);
            refNr = p.Items[size_t(r.mid - 1)].Ref;
            found = true;
        } else {
            e.Index = static_cast<uint8_t>(r.hi);
            page = childAt(p, r.hi);
        }
    }
    // After a miss, trailing entries with index 0 have no item below the key, so they are dropped.
    // The last entry left points at the nearest item below the key, which is the position
    // nextKeyPrim steps from; when no item is below, the path is empty.
    if (!found)
        while (d.PathDepth > 0 && d.Path[d.PathDepth - 1].Index == 0)
            --d.PathDepth;
    d.PathValid = true;
    return found;
}

void IsamEngine::nextKeyPrim(IsamFileBlock* fb, int k, int32_t& refNr, std::string& key)
{
    IsamDIDRec& d = fb->DID[size_t(k)];
    if (!d.PathValid) {
        int32_t r = refNr;
        searchPath(fb, k, r, key);
        if (!IsamSuccess) return;
        IsamResetError();
    }
    // The path is marked invalid while the steps run, so an early return leaves it to be rebuilt
    // on the next call.
    d.PathValid = false;
    int32_t page;
    if (d.PathDepth > 0) {
        const PathEntry& e = d.Path[d.PathDepth - 1];
        PageBuffer* b = IsamGetPage(fb, e.Page, k);
        if (!b) return;
        // The index may equal Count; childAt then gives the Right link of the last item.
        if (e.Index > b->Page.Count) {
            fail(err::IndexDefective);
            return;
        }
        page = childAt(b->Page, e.Index);
    } else {
        page = d.RootPage;
    }
    while (page != 0) {
        if (d.PathDepth >= MaxPathDepth) {
            fail(err::IndexDefective);
            d.PathDepth = 0;
            return;
        }
        PageBuffer* b = IsamGetPage(fb, page, k);
        if (!b) return;
        // Index 0 means no item of that page has been passed yet.
        d.Path[d.PathDepth++] = PathEntry{page, 0};
        page = b->Page.Left;
    }
    for (;;) {
        if (d.PathDepth == 0) break;
        PathEntry& e = d.Path[d.PathDepth - 1];
        PageBuffer* b = IsamGetPage(fb, e.Page, k);
        if (!b) return;
        if (e.Index < b->Page.Count) {
            ++e.Index;
            const PageItem& it = b->Page.Items[size_t(e.Index - 1)];
            refNr = it.Ref;
            key = keyOf(it);
            d.PathValid = true;
            return;
        }
        // The root entry is never popped: when the root has no item left either, the walk has
        // reached the end.
        if (d.PathDepth < 2) break;
        --d.PathDepth;
    }
    d.PathDepth = 0;
    d.PathValid = true;
    fail(err::NoNextKey);
}

void IsamEngine::prevKeyPrim(IsamFileBlock* fb, int k, int32_t& refNr, std::string& key)
{
    IsamDIDRec& d = fb->DID[size_t(k)];
    if (!d.PathValid) {
        int32_t r = refNr;
        std::string kk = key;
        // Without a valid path, the exact pair is searched first. If it has vanished, the entry
        // before its place is returned directly.
        findKeyAndRefPrim(fb, k, r, kk, 0);
        if (!IsamSuccess) {
            if (IsamErrorNr != err::KeyAndRefGone) return;
            IsamResetError();
            findKeyAndRefPrim(fb, k, refNr, key, -1); // the entry before the vanished one
            return;
        }
    }
    d.PathValid = false;
    int32_t page;
    if (d.PathDepth > 0) {
        PathEntry& e = d.Path[d.PathDepth - 1];
        PageBuffer* b = IsamGetPage(fb, e.Page, k);
        if (!b) return;
        if (e.Index < 1 || e.Index > b->Page.Count) {
            fail(err::IndexDefective);
            return;
        }
        page = childLeftOf(b->Page, e.Index);
        // The index now counts the items of this page that still lie before the position.
        --e.Index;
    } else {
        page = d.RootPage;
    }
    while (page != 0) {
        if (d.PathDepth >= MaxPathDepth) {
            fail(err::IndexDefective);
            d.PathDepth = 0;
            return;
        }
        PageBuffer* b = IsamGetPage(fb, page, k);
        if (!b) return;
        const IsamPage& p = b->Page;
        d.Path[d.PathDepth++] = PathEntry{page, static_cast<uint8_t>(p.Count)};
        page = p.Count > 0 ? p.Items[size_t(p.Count - 1)].Right : p.Left;
    }
    // Pages with no items left before the position are popped, keeping the root so the test below
    // can see that nothing is left.
    while (d.PathDepth >= 2 && d.Path[d.PathDepth - 1].Index == 0)
        --d.PathDepth;
    if (d.PathDepth > 0 && d.Path[d.PathDepth - 1].Index > 0) {
        const PathEntry& e = d.Path[d.PathDepth - 1];
        PageBuffer* b = IsamGetPage(fb, e.Page, k);
        if (!b) return;
        const PageItem& it = b->Page.Items[size_t(e.Index - 1)];
        refNr = it.Ref;
        key = keyOf(it);
        d.PathValid = true;
        return;
    }
    d.PathDepth = 0;
    d.PathValid = true;
    fail(err::NoPrevKey);
}

void IsamEngine::findKeyAndRefPrim(IsamFileBlock* fb, int k, int32_t& refNr, std::string& key, int dir)
{
    int32_t r = refNr;
    if (searchPath(fb, k, r, key)) {
        refNr = r;
        return;
    }
    if (!IsamSuccess) return;
    if (dir > 0) {
        nextKeyPrim(fb, k, refNr, key);
        return;
    }
    if (dir < 0) {
        IsamDIDRec& d = fb->DID[size_t(k)];
        if (d.PathDepth == 0) {
            fail(err::NoPrevKey);
            return;
        }
        const PathEntry& e = d.Path[d.PathDepth - 1];
        PageBuffer* b = IsamGetPage(fb, e.Page, k);
        if (!b) return;
        if (e.Index < 1 || e.Index > b->Page.Count) {
            fail(err::IndexDefective);
            return;
        }
        const PageItem& it = b->Page.Items[size_t(e.Index - 1)];
        refNr = it.Ref;
        key = keyOf(it);
        return;
    }
    fail(err::KeyAndRefGone);
}

void IsamEngine::searchKeyPrim(IsamFileBlock* fb, int k, int32_t& refNr, std::string& key)
{
    int32_t r = 0;
    if (searchPath(fb, k, r, key)) {
        refNr = r;
        return;
    }
    if (IsamSuccess) {
        r = 0;
        std::string kk = key;
        nextKeyPrim(fb, k, r, kk);
        if (IsamSuccess) {
            refNr = r;
            key = kk;
            return;
        }
    }
    // A not-found error, or a miss that left no error code, becomes NoKeyAtOrAfter; any other
    // error passes through unchanged.
    if (IsamErrorNr == 0 || (IsamErrorNr >= err::NotFoundFirst && IsamErrorNr <= err::NotFoundLast))
        fail(err::NoKeyAtOrAfter);
}

// ---- Public key operations

namespace {
std::string cut(const std::string& key)
{
    // Keys longer than MaxKeyLength are searched and stored by their first MaxKeyLength bytes
    // only.
    return key.size() > size_t(MaxKeyLength) ? key.substr(0, MaxKeyLength) : key;
}
uint16_t keyFlags(uint16_t base, int k)
{
    // The operation code goes in the upper bits and the key number in the low byte for IsamEnter.
    // In this file the reading operations pass 0x600 and the changing ones 0xD00.
    return static_cast<uint16_t>(base | (k & 0xFF));
}
} // namespace

void IsamEngine::IsamFindKey(IsamFileBlock* fb, int keyNr, int32_t& refNr, const std::string& key)
{
    if (IsamEnter(fb, keyFlags(0x600, keyNr))) {
        const std::string kk = cut(key);
        int32_t r = 0;
        bool found = searchPath(fb, keyNr, r, kk);
        if (!found && IsamSuccess && fb->DID[size_t(keyNr)].DupKeys) {
            std::string got = kk;
            r = 0;
            nextKeyPrim(fb, keyNr, r, got);
            found = IsamSuccess && got == kk;
            if (!IsamSuccess && IsamErrorNr >= err::NotFoundFirst && IsamErrorNr <= err::NotFoundLast) IsamResetError();
        }
        if (found)
            refNr = r;
        else if (IsamSuccess)
            fail(err::KeyNotFound);
    }
    IsamLeave(fb);
}

void IsamEngine::IsamSearchKey(IsamFileBlock* fb, int keyNr, int32_t& refNr, std::string& key)
{
    if (IsamEnter(fb, keyFlags(0x600, keyNr))) {
        // The caller's key is replaced by the key that was found.
        key = cut(key);
        searchKeyPrim(fb, keyNr, refNr, key);
    }
    IsamLeave(fb);
}

void IsamEngine::IsamFindKeyAndRef(IsamFileBlock* fb, int keyNr, int32_t& refNr, std::string& key, int dir)
{
    if (IsamEnter(fb, keyFlags(0x600, keyNr))) {
        key = cut(key);
        findKeyAndRefPrim(fb, keyNr, refNr, key, dir);
    }
    IsamLeave(fb);
}

void IsamEngine::IsamSearchKeyAndRef(IsamFileBlock* fb, int keyNr, int32_t& refNr, std::string& key)
{
    if (IsamEnter(fb, keyFlags(0x600, keyNr))) {
        key = cut(key);
        findKeyAndRefPrim(fb, keyNr, refNr, key, 1);
        if (!IsamSuccess && IsamErrorNr == err::NoNextKey) {
            IsamResetError();
            prevKeyPrim(fb, keyNr, refNr, key);
        }
    }
    IsamLeave(fb);
}

void IsamEngine::IsamNextKey(IsamFileBlock* fb, int keyNr, int32_t& refNr, std::string& key)
{
    if (IsamEnter(fb, keyFlags(0x600, keyNr))) {
        IsamDIDRec& d = fb->DID[size_t(keyNr)];
        // An empty path is made valid, so the step starts from the root: nextKeyPrim goes to the
        // first entry and prevKeyPrim to the last.
        if (d.PathDepth == 0) d.PathValid = true;
        key = cut(key);
        nextKeyPrim(fb, keyNr, refNr, key);
    }
    IsamLeave(fb);
}

void IsamEngine::IsamPrevKey(IsamFileBlock* fb, int keyNr, int32_t& refNr, std::string& key)
{
    if (IsamEnter(fb, keyFlags(0x600, keyNr))) {
        IsamDIDRec& d = fb->DID[size_t(keyNr)];
        if (d.PathDepth == 0) d.PathValid = true;
        key = cut(key);
        prevKeyPrim(fb, keyNr, refNr, key);
    }
    IsamLeave(fb);
}

void IsamEngine::IsamNextDiffKey(IsamFileBlock* fb, int keyNr, int32_t& refNr, std::string& key)
{
    if (IsamEnter(fb, keyFlags(0x600, keyNr))) {
        IsamDIDRec& d = fb->DID[size_t(keyNr)];
        std::string next = cut(key);
        if (next.size() < d.KeyLength) {
            next.push_back('\0'); // the smallest longer key
        } else {
            // The smallest key above every key that starts with this one: the last byte that can grow grows,
            // the bytes after it are dropped (a wrapped byte would skip shorter keys).
            next.resize(d.KeyLength);
            while (!next.empty() && static_cast<uint8_t>(next.back()) == 0xFF)
                next.pop_back();
            if (next.empty()) {
                d.PathDepth = 0;
                d.PathValid = true;
                fail(err::NoNextDiffKey);
            } else {
                next.back() = static_cast<char>(static_cast<uint8_t>(next.back()) + 1);
            }
        }
        if (IsamSuccess) {
            searchKeyPrim(fb, keyNr, refNr, next);
            if (IsamSuccess)
                key = next;
            else if (IsamErrorNr == 0 || (IsamErrorNr >= err::NotFoundFirst && IsamErrorNr <= err::NotFoundLast))
                fail(err::NoNextDiffKey);
        }
    }
    IsamLeave(fb);
}

void IsamEngine::IsamPrevDiffKey(IsamFileBlock* fb, int keyNr, int32_t& refNr, std::string& key)
{
    if (IsamEnter(fb, keyFlags(0x600, keyNr))) {
        std::string k = cut(key);
        int32_t r = 0;
        searchKeyPrim(fb, keyNr, r, k);
        if (IsamSuccess || IsamErrorNr == 0 ||
            (IsamErrorNr >= err::NotFoundFirst && IsamErrorNr <= err::NotFoundLast)) {
            IsamResetError();
            prevKeyPrim(fb, keyNr, r, k);
            if (IsamSuccess) {
                refNr = r;
                key = k;
            } else if (IsamErrorNr == err::NoPrevKey) {
                fail(err::NoPrevDiffKey);
            }
        }
    }
    IsamLeave(fb);
}

void IsamEngine::IsamClearKey(IsamFileBlock* fb, int keyNr)
{
    if (IsamEnter(fb, keyFlags(0x600, keyNr))) {
        fb->DID[size_t(keyNr)].PathDepth = 0;
        fb->DID[size_t(keyNr)].PathValid = true;
    }
    IsamLeave(fb);
}

bool IsamEngine::IsamKeyExists(IsamFileBlock* fb, int keyNr, int32_t refNr, const std::string& key)
{
    bool found = false;
    if (IsamEnter(fb, keyFlags(0x600, keyNr))) {
        const std::string kk = cut(key);
        const IsamDIDRec& d = fb->DID[size_t(keyNr)];
        const bool useRef = refNr != 0 && d.DupKeys;
        int32_t page = d.RootPage;
        for (int level = 0; page != 0 && !found; ++level) {
            if (level >= MaxPathDepth) {
                fail(err::IndexDefective);
                break;
            }
            PageBuffer* b = IsamGetPage(fb, page, keyNr);
            if (!b) break;
            SearchResult r = searchPage(b->Page, kk, refNr, useRef);
            if (r.found) {
                found = true;
            } else {
                page = childAt(b->Page, r.hi);
            }
        }
    }
    IsamLeave(fb);
    return IsamSuccess && found;
}

int32_t IsamEngine::IsamUsedKeys(IsamFileBlock* fb, int keyNr)
{
    int32_t n = 0;
    if (IsamEnter(fb, keyFlags(0x600, keyNr))) n = fb->DID[size_t(keyNr)].KeyCount;
    IsamLeave(fb);
    // Any error gives 0.
    return IsamSuccess ? n : 0;
}

// ---- Approximate positions

void IsamEngine::IsamGetApprRelPos(IsamFileBlock* fb, int keyNr, int32_t& relPos, int32_t refNr, const std::string& key,
                                   int32_t scale)
{
    // Estimates the position from at most two levels: i0 in the root and i1 in the child below it.
    // Each child is assumed to hold f items, three quarters of a full page. Example: PageItems 20
    // gives f 15. With a root of 3 items, the key after root item 1 and at 8 of the child's 10
    // items, t = 256/10 = 25, position = 13 + 16 = 29, total = 64, and scale 100 gives 29*101/64 =
    // 45.
    if (IsamEnter(fb, keyFlags(0x600, keyNr))) {
        const IsamDIDRec& d = fb->DID[size_t(keyNr)];
        const std::string kk = cut(key);
        if (scale <= 0) {
            fail(err::ApprScaleZero);
        } else if (d.RootPage == 0) {
            fail(err::ApprPosEmpty);
        } else {
            const int64_t f = d.PageItems - d.PageItems / 4;
            int64_t i0 = 0, r = 0, i1 = 0, c1 = f;
            PageBuffer* b = IsamGetPage(fb, d.RootPage, keyNr);
            if (b) {
                SearchResult s0 = searchPage(b->Page, kk, refNr, d.DupKeys);
                i0 = s0.found ? s0.mid : s0.hi;
                r = b->Page.Count;
                // A hit in the root needs no child; i1 stays 0 and c1 stays f.
                const int32_t child = s0.found ? 0 : childAt(b->Page, s0.hi);
                if (child != 0) {
                    PageBuffer* c = IsamGetPage(fb, child, keyNr);
                    if (c) {
                        SearchResult s1 = searchPage(c->Page, kk, refNr, d.DupKeys);
                        i1 = s1.found ? s1.mid : s1.hi;
                        c1 = std::max<int64_t>(1, c->Page.Count);
                    }
                }
            }
            if (IsamSuccess) {
                const int64_t total = (f + 1) * (r + 1);
                int64_t position;
                // A key at the first item of the leftmost child gets position 1 rather than the
                // rounded estimate.
                if (i0 == 0 && i1 == 1) {
                    position = 1;
                } else {
                    const int64_t t = (i1 * (f + 1) * 2) / c1;
                    position = (t - t / 2) + (f + 1) * i0;
                }
                // Capped at scale, so the last slot cannot pass it.
                relPos = static_cast<int32_t>(std::min<int64_t>(position * (scale + 1) / total, scale));
            }
        }
    }
    IsamLeave(fb);
}

void IsamEngine::IsamGetApprKeyAndRef(IsamFileBlock* fb, int keyNr, int32_t relPos, int32_t& refNr, std::string& key,
                                      int32_t scale)
{
    if (IsamEnter(fb, keyFlags(0x600, keyNr))) {
        // Works as the inverse of IsamGetApprRelPos on the same grid. Slot n splits into i0 (the
        // root slot) and i1 (the place within the child), and i1 0 selects root item i0. Example:
        // f 15, root Count 3, total 64, scale 100, relPos 45: n = 28, i0 = 1, i1 = 13. In a child
        // of 10 items, t = 260/15 = 17 and l = 9.
        const IsamDIDRec& d = fb->DID[size_t(keyNr)];
        if (scale <= 0 || relPos < 0 || relPos > scale) {
            fail(err::ApprPosOutOfScale);
        } else if (d.RootPage == 0) {
            fail(err::ApprKeyEmpty);
        } else if (PageBuffer* b = IsamGetPage(fb, d.RootPage, keyNr)) {
            const IsamPage root = b->Page;
            // A root without children gets f 0, so the grid holds only the root's own slots.
            const int64_t f = root.Left == 0 ? 0 : d.PageItems - d.PageItems / 4;
            const int64_t total = (f + 1) * (root.Count + 1);
            // The added half step centres n within its slot; when total is below scale it adds
            // nothing.
            int64_t n = total * relPos / (scale + 1) + (total / scale) - (total / scale) / 2;
            if (n >= total) n = total - 1;
            const int64_t i0 = n / (f + 1), i1 = n % (f + 1);
            if (root.Left != 0 && i1 > 0) {
                if (PageBuffer* c = IsamGetPage(fb, childAt(root, int(i0)), keyNr)) {
                    int64_t l;
                    if (i1 == 2 && i0 == 0) {
                        l = 2;
                    } else {
                        const int64_t t = (i1 * c->Page.Count * 2) / f;
                        l = t - t / 2;
                    }
                    // Keeps l inside the child's items, whatever its count.
                    l = std::clamp<int64_t>(l, 1, std::max<int64_t>(1, c->Page.Count));
                    if (c->Page.Count == 0) {
                        fail(err::IndexDefective);
                    } else {
                        refNr = c->Page.Items[size_t(l - 1)].Ref;
                        key = keyOf(c->Page.Items[size_t(l - 1)]);
                    }
                }
            } else if (i0 > 0 && i0 <= root.Count) {
                refNr = root.Items[size_t(i0 - 1)].Ref;
                key = keyOf(root.Items[size_t(i0 - 1)]);
            } else {
                // Slot 0 of the root with no child item chosen lies before the first entry, so it
                // gives reference 0 and an empty key.
                refNr = 0;
                key.clear();
            }
        }
    }
    IsamLeave(fb);
}

// ---- Insertion

void IsamEngine::keyOpBegin(KeyOp& op)
{
    IsamDIDRec& d = op.fb->DID[size_t(op.k)];
    op.dup = d.DupKeys;
    // The capacity is capped by MaxPageItems, and the minimum fill n is half of it.
    op.m = std::min<int>(d.PageItems, MaxPageItems);
    op.n = op.m / 2;
    IsamMarkDirty(op.fb);
    if (op.fb->SaveFB) op.image = IsamHeaderImage(op.fb, op.k);
    // The tree is about to change, so the saved path is invalidated.
    d.PathValid = false;
    op.logged.clear();
    op.headerLogged = false;
}

void IsamEngine::keyOpEnd(KeyOp& op, bool changed, int32_t repairedError)
{
    IsamFileBlock* fb = op.fb;
    IsamDIDRec& d = fb->DID[size_t(op.k)];
    if (IsamSuccess && fb->SaveFB) {
        if (!op.headerLogged) {
            IsamLogHeader(fb, op.k, op.image, NoSlotLink);
            op.headerLogged = IsamSuccess;
        }
        if (IsamSuccess) IsamFlushDialog(fb, true);
        if (IsamSuccess) IsamClearLogMarks();
    }
    if (IsamSuccess && changed) {
        d.HeaderModified = true;
    }
    if (IsamSuccess && fb->SaveFB) {
        IsamWriteAllChanges(fb, false);
        if (IsamSuccess) IsamFlushIndex(fb);
    }
    if (fb->SaveFB) {
        if (IsamSuccess) {
            IsamStartNewLog(fb);
        } else {
            IsamErrorSnapshot s = IsamSaveError();
            if (!op.headerLogged) {
                // The operation failed before its header image reached the log: the replay cannot put the key's
                // header back, so it is taken back here from the image (the disk still holds it).
                d.FreeHead = getI32(op.image.data() + 0);
                d.FreeCount = getI32(op.image.data() + 4);
                d.HighestSlot = getI32(op.image.data() + 8);
                d.RootPage = getI32(op.image.data() + 16);
                d.KeyCount = getI32(op.image.data() + 22);
                d.HeaderModified = false;
            }
            IsamRecoverFileBlock(fb);
            // After a successful recovery the caller sees repairedError. If recovery fails and
            // leaves no error code, the saved original error is restored.
            if (IsamSuccess)
                fail(repairedError);
            else if (IsamErrorNr == 0)
                IsamRestoreError(s);
        }
    }
}

void IsamEngine::insertInto(KeyOp& op, int32_t page, int32_t parent, int descent, int level)
{
    if (page == 0) {
        op.grow = true;
        op.u = makeItem(op.ref, op.key);
        return;
    }
    if (level >= MaxPathDepth) {
        fail(err::IndexDefective);
        return;
    }
    // The descent only searches: the page is read in its buffer, nothing else is fetched meanwhile.
    PageBuffer* b = IsamGetPage(op.fb, page, op.k);
    if (!b) return;
    SearchResult r = searchPage(b->Page, op.key, op.ref, op.dup);
    if (r.found) {
        op.inserted = false;
        op.grow = false;
        return;
    }
    insertInto(op, childAt(b->Page, r.hi), page, r.hi, level + 1);
    if (!IsamSuccess || !op.grow) return;
    const int hi = r.hi;
    // The buffer from before the recursion may no longer hold this page, so the page is fetched
    // again.
    b = IsamGetPage(op.fb, page, op.k);
    if (!b) return;
    if (b->Page.Count > op.m) {
        fail(err::IndexDefective);
        return;
    }
    if (b->Page.Count < op.m) {
        // Room in the page: the item goes in place.
        if (op.fb->SaveFB && !op.logged.count(page)) {
            // The buffer is changed in place here rather than through storePage, so the
            // before-image is logged the same way storePage would.
            IsamLogPage(b);
            if (!IsamSuccess) return;
            op.logged.insert(page);
        }
        IsamPage& q = b->Page;
        // Items past position hi move up by one, and u becomes item hi+1, right after the hi items
        // below the key.
        for (int i = q.Count; i > hi; --i)
            q.Items[size_t(i)] = q.Items[size_t(i - 1)];
        q.Items[size_t(hi)] = op.u;
        ++q.Count;
        b->Changed = true;
        op.grow = false;
        return;
    }
    IsamPage p = b->Page;
    // The page's items with U after item hi: M + 1 items in order.
    std::vector<PageItem> seqP(p.Items.begin(), p.Items.begin() + p.Count);
    seqP.insert(seqP.begin() + hi, op.u);

    // The root has no parent and so no sibling; it always splits.
    if (parent != 0) {
        IsamPage q, s;
        if (!loadPage(op, parent, q)) return;
        if (descent > q.Count) {
            fail(err::IndexDefective);
            return;
        }
        // The right sibling is preferred; only the parent's last child uses its left sibling. The
        // separator of the pair is parent item sepIdx.
        const bool right = descent < q.Count;
        const int sepIdx = right ? descent + 1 : descent;
        const int32_t sib = right ? q.Items[size_t(descent)].Right : childLeftOf(q, descent);
        if (sib == 0 || sib == page) {
            fail(err::IndexDefective);
            return;
        }
        if (!loadPage(op, sib, s)) return;
        if (s.Count < op.m) {
            // The M+1 items, the separator and the sibling's items are laid out in order and cut
            // around one item that goes up as the new separator. Example: m 4 and a sibling of 2
            // give total 7 and 8 items in seq; 4 stay, the 5th goes up, 3 go to the sibling.
            const int total = op.m + 1 + s.Count;
            const int keep = (total + 1) / 2; // the page that overflowed
            const int give = total / 2;       // the sibling
            PageItem sep = q.Items[size_t(sepIdx - 1)];
            std::vector<PageItem> seq;
            if (right) {
                // The separator comes down with the sibling's Left as its right link, which keeps
                // the subtrees in order.
                sep.Right = s.Left;
                seq = seqP;
                seq.push_back(sep);
                seq.insert(seq.end(), s.Items.begin(), s.Items.begin() + s.Count);
                std::copy(seq.begin(), seq.begin() + keep, p.Items.begin());
                p.Count = static_cast<uint16_t>(keep);
                PageItem up = seq[size_t(keep)];
                // The new separator's right subtree becomes the sibling's Left, and its own Right
                // points at the sibling.
                s.Left = up.Right;
                std::copy(seq.begin() + keep + 1, seq.end(), s.Items.begin());
                s.Count = static_cast<uint16_t>(give);
                up.Right = sib;
                q.Items[size_t(sepIdx - 1)] = up;
            } else {
                sep.Right = p.Left;
                seq.assign(s.Items.begin(), s.Items.begin() + s.Count);
                seq.push_back(sep);
                seq.insert(seq.end(), seqP.begin(), seqP.end());
                std::copy(seq.begin(), seq.begin() + give, s.Items.begin());
                s.Count = static_cast<uint16_t>(give);
                PageItem up = seq[size_t(give)];
                p.Left = up.Right;
                std::copy(seq.begin() + give + 1, seq.end(), p.Items.begin());
                p.Count = static_cast<uint16_t>(keep);
                up.Right = page;
                q.Items[size_t(sepIdx - 1)] = up;
            }
            // The sibling has absorbed the overflow, so nothing more goes up.
            op.grow = false;
            if (storePage(op, page, p) && storePage(op, sib, s)) storePage(op, parent, q);
            return;
        }
    }
    // Split: items 1 .. n stay, item n + 1 goes up, the rest moves to a new page.
    int32_t nr = 0;
    if (!newPage(op, nr)) return;
    IsamPage np;
    const int n = op.n;
    std::copy(seqP.begin(), seqP.begin() + n, p.Items.begin());
    p.Count = static_cast<uint16_t>(n);
    PageItem mid = seqP[size_t(n)];
    np.Left = mid.Right;
    std::copy(seqP.begin() + n + 1, seqP.end(), np.Items.begin());
    // The new page gets m - n items. With m 4 and n 2, 2 items stay, 1 goes up and 2 move.
    np.Count = static_cast<uint16_t>(seqP.size() - size_t(n) - 1);
    // The middle item goes up pointing at the new page; its former right child has become np.Left.
    mid.Right = nr;
    op.u = mid;
    op.grow = true;
    if (storePage(op, page, p)) storePage(op, nr, np);
}

void IsamEngine::IsamAddKey(IsamFileBlock* fb, int keyNr, int32_t refNr, const std::string& key)
{
    if (IsamEnter(fb, keyFlags(0xD00, keyNr))) {
        IsamDIDRec& d = fb->DID[size_t(keyNr)];
        const std::string kk = cut(key);
        if (kk.size() > d.KeyLength) {
            fail(err::KeyTooLong);
        } else {
            KeyOp op;
            op.fb = fb;
            op.k = keyNr;
            op.ref = refNr;
            op.key = kk;
            keyOpBegin(op);
            if (IsamSuccess) insertInto(op, d.RootPage, 0, 0, 0);
            if (IsamSuccess && op.grow) {
                int32_t nr = 0;
                if (newPage(op, nr)) {
                    IsamPage root;
                    root.Count = 1;
                    root.Left = d.RootPage;
                    root.Items[0] = op.u;
                    if (storePage(op, nr, root)) d.RootPage = nr;
                }
            }
            if (IsamSuccess && op.inserted) d.KeyCount += 1;
            keyOpEnd(op, op.inserted, err::AddKeyRepaired);
            // Reported only after keyOpEnd, so the operation still closes and writes normally.
            if (IsamSuccess && !op.inserted) fail(err::KeyExists);
        }
    }
    IsamLeave(fb);
}

// ---- Deletion

bool IsamEngine::balance(KeyOp& op, int32_t parent, int s)
{
    // Fixes an underfilled child s of parent using its neighbour: the right one, or the left one
    // for the last child. If the neighbour has more than n items, k items move through the
    // separator. Otherwise the pair merges with the separator into the left page, and the right
    // page is freed. Returns true when the parent falls below n items, so the caller balances one
    // level up.
    IsamPage p, a, b;
    if (!loadPage(op, parent, p)) return false;
    if (s > p.Count || p.Count == 0) {
        fail(err::IndexDefective);
        return false;
    }
    const int32_t an = childAt(p, s);
    const bool right = s < p.Count;
    const int sepIdx = right ? s + 1 : s;
    const int32_t bn = right ? p.Items[size_t(s)].Right : childLeftOf(p, s);
    if (an == 0 || bn == 0 || an == bn) {
        fail(err::IndexDefective);
        return false;
    }
    if (!loadPage(op, an, a) || !loadPage(op, bn, b)) return false;
    const int n = op.n;
    // k is half the neighbour's surplus over n-1, rounded down: n 2 with a neighbour of 5 gives k
    // 2. A neighbour of exactly n items gives k 0, which means a merge.
    const int k = (b.Count - n + 1) / 2;
    if (k > 0) {
        if (a.Count + k > op.m) {
            fail(err::IndexDefective);
            return false;
        }
        PageItem sep = p.Items[size_t(sepIdx - 1)];
        if (right) {
            sep.Right = b.Left;
            // The separator comes down to the end of a, b's first k-1 items follow it, and b's
            // item k goes up as the new separator.
            a.Items[a.Count++] = sep;
            for (int i = 0; i < k - 1; ++i)
                a.Items[a.Count++] = b.Items[size_t(i)];
            PageItem up = b.Items[size_t(k - 1)];
            b.Left = up.Right;
            up.Right = bn;
            std::copy(b.Items.begin() + k, b.Items.begin() + b.Count, b.Items.begin());
            b.Count = static_cast<uint16_t>(b.Count - k);
            p.Items[size_t(sepIdx - 1)] = up;
        } else {
            sep.Right = a.Left;
            // For a left neighbour, a's items shift right by k to make room in front for b's last
            // k-1 items and the separator.
            std::copy_backward(a.Items.begin(), a.Items.begin() + a.Count, a.Items.begin() + a.Count + k);
            a.Items[size_t(k - 1)] = sep;
            for (int i = 0; i < k - 1; ++i)
                a.Items[size_t(i)] = b.Items[size_t(b.Count - (k - 1) + i)];
            PageItem up = b.Items[size_t(b.Count - k)];
            a.Left = up.Right;
            up.Right = an;
            a.Count = static_cast<uint16_t>(a.Count + k);
            b.Count = static_cast<uint16_t>(b.Count - k);
            p.Items[size_t(sepIdx - 1)] = up;
        }
        if (storePage(op, an, a) && storePage(op, bn, b)) storePage(op, parent, p);
        // Borrowing leaves the parent's item count unchanged, so no underflow passes upward.
        return false;
    }
    // Merge into the left page of the pair; the right one is freed.
    const int32_t ln = right ? an : bn;
    const int32_t rn = right ? bn : an;
    IsamPage& l = right ? a : b;
    const IsamPage& r = right ? b : a;
    if (l.Count + 1 + r.Count > op.m) {
        fail(err::IndexDefective);
        return false;
    }
    PageItem sep = p.Items[size_t(sepIdx - 1)];
    sep.Right = r.Left;
    l.Items[l.Count++] = sep;
    for (int i = 0; i < r.Count; ++i)
        l.Items[l.Count++] = r.Items[size_t(i)];
    std::copy(p.Items.begin() + sepIdx, p.Items.begin() + p.Count, p.Items.begin() + sepIdx - 1);
    --p.Count;
    if (!storePage(op, ln, l) || !storePage(op, parent, p)) return false;
    if (!storePage(op, rn, r)) return false; // logged before it is freed
    if (!freePage(op, rn)) return false;
    // The parent lost its separator, so it may now be underfilled.
    return p.Count < n;
}

bool IsamEngine::deletePredecessor(KeyOp& op, int32_t page, int32_t target, int targetIndex, int level)
{
    if (level >= MaxPathDepth) {
        fail(err::IndexDefective);
        return false;
    }
    IsamPage x;
    if (!loadPage(op, page, x)) return false;
    if (x.Count == 0) {
        fail(err::IndexDefective);
        return false;
    }
    const int32_t right = x.Items[size_t(x.Count - 1)].Right;
    if (right != 0) {
        const bool under = deletePredecessor(op, right, target, targetIndex, level + 1);
        if (!IsamSuccess || !under) return false;
        // x.Count is the index of the last child here, so balance pairs it with its left sibling.
        return balance(op, page, x.Count);
    }
    const PageItem last = x.Items[size_t(x.Count - 1)];
    --x.Count;
    if (!storePage(op, page, x)) return false;
    IsamPage t;
    if (!loadPage(op, target, t)) return false;
    // Only the key and reference are copied; the target item keeps its own Right link.
    PageItem& it = t.Items[size_t(targetIndex - 1)];
    it.Ref = last.Ref;
    it.Len = last.Len;
    it.Key = last.Key;
    if (!storePage(op, target, t)) return false;
    return x.Count < op.n;
}

bool IsamEngine::deleteFrom(KeyOp& op, int32_t page, int level)
{
    if (page == 0) {
        op.found = false;
        return false;
    }
    if (level >= MaxPathDepth) {
        fail(err::IndexDefective);
        return false;
    }
    IsamPage p;
    if (!loadPage(op, page, p)) return false;
    SearchResult r = searchPage(p, op.key, op.ref, op.dup);
    if (!r.found) {
        const bool under = deleteFrom(op, childAt(p, r.hi), level + 1);
        if (!IsamSuccess || !under) return false;
        return balance(op, page, r.hi);
    }
    const int k = r.mid;
    // The stored reference replaces op.ref, so IsamDeleteKey can return the deleted entry's
    // reference.
    op.ref = p.Items[size_t(k - 1)].Ref;
    const int32_t sub = childLeftOf(p, k);
    if (sub == 0) {
        std::copy(p.Items.begin() + k, p.Items.begin() + p.Count, p.Items.begin() + k - 1);
        --p.Count;
        if (!storePage(op, page, p)) return false;
        return p.Count < op.n;
    }
    const bool under = deletePredecessor(op, sub, page, k, level + 1);
    if (!IsamSuccess || !under) return false;
    // The predecessor came from child k-1, the child left of item k.
    return balance(op, page, k - 1);
}

void IsamEngine::IsamDeleteKey(IsamFileBlock* fb, int keyNr, int32_t& refNr, const std::string& key)
{
    if (IsamEnter(fb, keyFlags(0xD00, keyNr))) {
        IsamDIDRec& d = fb->DID[size_t(keyNr)];
        KeyOp op;
        op.fb = fb;
        op.k = keyNr;
        op.ref = refNr;
        op.key = cut(key);
        keyOpBegin(op);
        if (IsamSuccess && fb->SaveFB) {
            // The header image is logged at once here; in insertion, newPage may log it later
            // together with a free-chain link.
            IsamLogHeader(fb, keyNr, op.image, NoSlotLink);
            op.headerLogged = IsamSuccess;
        }
        if (IsamSuccess) {
            const int32_t root = d.RootPage;
            const bool under = deleteFrom(op, root, 0);
            if (IsamSuccess && under) {
                IsamPage rp;
                // When merges have emptied the root, its Left child becomes the new root. A root
                // that was a leaf gives RootPage 0, an empty tree. The page is stored before it is
                // freed so that its image reaches the log.
                if (loadPage(op, root, rp) && rp.Count == 0) {
                    if (storePage(op, root, rp) && freePage(op, root)) d.RootPage = rp.Left;
                }
            }
        }
        if (IsamSuccess && op.found) {
            d.KeyCount -= 1;
            // refNr is changed only when the entry was found.
            refNr = op.ref;
        }
        keyOpEnd(op, op.found, err::DeleteKeyRepaired);
        if (IsamSuccess && !op.found) fail(err::DeleteKeyNotFound);
    }
    IsamLeave(fb);
}

void IsamEngine::IsamDeleteAllKeys(IsamFileBlock* fb, int keyNr)
{
    if (IsamEnter(fb, keyFlags(0xD00, keyNr))) {
        IsamDIDRec& d = fb->DID[size_t(keyNr)];
        IsamMarkDirty(fb);
        if (IsamSuccess && fb->SaveFB) {
            IsamLogHeader(fb, keyNr, IsamHeaderImage(fb, keyNr), NoSlotLink);
            if (IsamSuccess) IsamFlushDialog(fb, true);
        }
        if (IsamSuccess) {
            IsamDropKeyPages(fb, keyNr);
            d.KeyCount = 0;
            d.FreeHead = -1;
            d.FreeCount = 0;
            d.HighestSlot = 0;
            d.RootPage = 0;
            d.PathDepth = 0;
            d.HeaderModified = true;
            if (fb->SaveFB) {
                d.HeaderModified = false;
                d.HeaderWritten = true;
                IsamWriteHeader(fb, keyNr, 0);
                if (IsamSuccess) IsamFlushIndex(fb);
            }
        }
        if (fb->SaveFB) {
            if (IsamSuccess) {
                IsamStartNewLog(fb);
            } else {
                IsamRecoverFileBlock(fb);
                if (IsamSuccess) fail(err::DeleteAllKeysRepaired);
            }
        }
    }
    IsamLeave(fb);
}

} // namespace tavrel::isam
