/*
 * Walks one key's B-tree inside an index file image and checks it against that key's header,
 * returning an IxReport whose error stays empty when every check passes. checkIndex first derives
 * the block length and the key's offset inside each block, then reads the header from block 0. It
 * walks the tree depth first from the root, collecting entries in tree order and item counts per
 * page. After the walk it compares the entry count with KeyCount, follows the free chain, and
 * requires tree pages and free pages together to cover pages 1 to highest once each.
 */
#pragma once
// Invariant checker over the bytes of an index file (shares no code with the engine): page fill, order,
// equal leaf depth, KeyCount, the free chain, and every page either in the tree or free.

#include "isam_fixture.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace isamtest {

// An empty error means the index passed; depth counts levels, and is 0 for an empty tree.
struct IxReport
{
    std::string error;
    std::vector<std::pair<std::string, int32_t>> entries; // in tree order
    std::map<int32_t, int> counts;                        // page -> item count
    int depth = 0;
};

// Orders entries by key bytes compared as unsigned, with a shorter prefix first; equal keys count
// as ordered only when duplicates are allowed and the record numbers rise, so an equal key without
// dup is reported as broken order.
inline bool entryLess(const std::pair<std::string, int32_t>& a, const std::pair<std::string, int32_t>& b, bool dup)
{
    const auto ua = reinterpret_cast<const unsigned char*>(a.first.data());
    const auto ub = reinterpret_cast<const unsigned char*>(b.first.data());
    if (std::lexicographical_compare(ua, ua + a.first.size(), ub, ub + b.first.size())) return true;
    if (a.first != b.first) return false;
    return dup && a.second < b.second;
}

inline IxReport broken(const std::string& why)
{
    IxReport r;
    r.error = why;
    return r;
}

inline IxReport checkIndex(const Bytes& ix, const std::vector<int>& keyLengths, int keyNr)
{
    IxReport rep;
    int32_t blockLen = 0, off = 0;
    for (size_t i = 0; i < keyLengths.size(); ++i) {
        if (int(i) + 1 == keyNr) off = blockLen;
        // Each block holds one node area per key: 6 bytes of count and left link, then 62 items of
        // record number, right link, length byte and kl key bytes; keys {5, 10} give 874 + 1184 =
        // 2058 bytes, and key 2 starts at 874.
        blockLen += 62 * (keyLengths[i] + 9) + 6;
    }
    const int kl = keyLengths[size_t(keyNr - 1)];
    const int32_t freeHead = rd32(ix, size_t(off)), freeCount = rd32(ix, size_t(off) + 4);
    const int32_t highest = rd32(ix, size_t(off) + 8), root = rd32(ix, size_t(off) + 16);
    const bool dup = ix[size_t(off) + 20] != 0;
    const int32_t keyCount = rd32(ix, size_t(off) + 22);
    // Pages run from 1 to highest after header block 0, so highest 3 with 874-byte blocks needs at
    // least 3496 bytes.
    if (ix.size() < size_t(highest + 1) * size_t(blockLen)) return broken("file shorter than its pages");
    std::set<int32_t> seen;
    int leafDepth = -1;
    std::function<void(int32_t, int, bool)> walk = [&](int32_t page, int level, bool isRoot) {
        if (!rep.error.empty()) return;
        if (page < 1 || page > highest) {
            rep.error = "page out of range " + std::to_string(page);
            return;
        }
        if (!seen.insert(page).second) {
            rep.error = "page reached twice " + std::to_string(page);
            return;
        }
        const size_t at = size_t(page) * size_t(blockLen) + size_t(off);
        const int count = rd16(ix, at);
        rep.counts[page] = count;
        // The root may hold a single item; every other page must be at least half full.
        if (count > 62 || count < (isRoot ? 1 : 31)) {
            rep.error = "page " + std::to_string(page) + " holds " + std::to_string(count);
            return;
        }
        const int32_t left = rd32(ix, at + 2);
        auto child = [&](int32_t c) {
            if (c != 0) walk(c, level + 1, false);
        };
        // The first leaf reached fixes the depth that all later leaves must share.
        if (left == 0) {
            if (leafDepth < 0) leafDepth = level;
            if (leafDepth != level) rep.error = "leaves at different depths";
        }
        child(left);
        for (int i = 0; i < count && rep.error.empty(); ++i) {
            const size_t it = at + 6 + size_t(i) * size_t(kl + 9);
            const int len = ix[it + 8];
            if (len > kl) {
                rep.error = "key too long";
                return;
            }
            const int32_t right = rd32(ix, it + 4);
            // Every item's right link must be zero exactly when the page's left link is, so a page
            // is wholly leaf or wholly inner.
            if ((right == 0) != (left == 0)) {
                rep.error = "mixed leaf and inner links";
                return;
            }
            std::pair<std::string, int32_t> e{std::string(reinterpret_cast<const char*>(&ix[it + 9]), size_t(len)),
                                              rd32(ix, it)};
            if (e.second < 1) rep.error = "record number below 1";
            // Visiting the left child, then each item followed by its right child, yields keys in
            // sorted order, so each entry must follow the one collected before it.
            if (!rep.entries.empty() && !entryLess(rep.entries.back(), e, dup)) rep.error = "order broken";
            rep.entries.push_back(e);
            child(right);
        }
    };
    if (root != 0) walk(root, 0, true);
    if (!rep.error.empty()) return rep;
    // An empty tree leaves leafDepth at -1 and so gives depth 0.
    rep.depth = leafDepth + 1;
    if (int32_t(rep.entries.size()) != keyCount)
        return broken("KeyCount " + std::to_string(keyCount) + " for " + std::to_string(rep.entries.size()) +
                      " entries");
    std::set<int32_t> freePages;
    // Each free page keeps the next free page in the first four bytes of this key's area, and -1
    // ends the chain; a page out of range, already in the tree or met twice stops the walk, so a
    // cycle cannot loop forever.
    for (int32_t f = freeHead; f != -1;) {
        if (f < 1 || f > highest || seen.count(f) || !freePages.insert(f).second) return broken("free chain broken");
        f = rd32(ix, size_t(f) * size_t(blockLen) + size_t(off));
    }
    if (int32_t(freePages.size()) != freeCount) return broken("FreeCount does not match the chain");
    // Both sets lie within 1..highest and share no page, so their sizes add up to highest only if
    // every page is accounted for.
    if (int32_t(seen.size() + freePages.size()) != highest) return broken("pages neither in the tree nor free");
    return rep;
}

} // namespace isamtest
