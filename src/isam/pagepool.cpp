// The page buffer pool shared by every open fileblock (least recently used first), the disk and memory forms of
// an index page, the save log and its replay.

#include "isam/bytes.h"
#include "isam/engine.h"

#include <cstring>
#include <vector>

namespace tavrel::isam {

// ---- Ring of buffer nodes

int IsamEngine::IsamAllocBuffers(int count)
{
    // bufferLimit caps the count when it is not negative. A negative result becomes 0, which
    // leaves an empty pool.
    int n = bufferLimit < 0 ? count : std::min(count, bufferLimit);
    if (n < 0) n = 0;
    buffers_.assign(size_t(n), PageBuffer{});
    // The nodes form a circular doubly linked list by index; with 3 nodes, node 0 has Prev 2 and
    // Next 1.
    for (int i = 0; i < n; ++i) {
        buffers_[size_t(i)].Prev = (i + n - 1) % n;
        buffers_[size_t(i)].Next = (i + 1) % n;
    }
    // head_ is the least recently used node, which takeLruNode takes first; the node just before
    // it is the most recently used.
    head_ = 0;
    return n;
}

void IsamEngine::IsamFreeBuffers()
{
    buffers_.clear();
    head_ = 0;
}

// Unlinking leaves the node's own links stale; insertBeforeHead or the ring order overwrites them.
void IsamEngine::unlinkNode(int i)
{
    PageBuffer& b = buffers_[size_t(i)];
    buffers_[size_t(b.Prev)].Next = b.Next;
    buffers_[size_t(b.Next)].Prev = b.Prev;
}

void IsamEngine::insertBeforeHead(int i)
{
    PageBuffer& b = buffers_[size_t(i)];
    // Inserting just before the head puts the node at the most recently used end.
    int tail = buffers_[size_t(head_)].Prev;
    b.Prev = tail;
    b.Next = head_;
    buffers_[size_t(tail)].Next = i;
    buffers_[size_t(head_)].Prev = i;
}

void IsamEngine::makeMru(int i)
{
    // With 0 or 1 nodes there is no order to change.
    if (buffers_.size() < 2) return;
    if (i == head_) {
        head_ = buffers_[size_t(i)].Next; // the ring turns: i is now just before the head
        return;
    }
    // A node already at the most recently used end stays where it is.
    if (buffers_[size_t(head_)].Prev == i) return;
    unlinkNode(i);
    insertBeforeHead(i);
}

void IsamEngine::freeNode(int i)
{
    PageBuffer& b = buffers_[size_t(i)];
    // A null FB marks a free node. Its page contents remain but are never matched.
    b.FB = nullptr;
    b.PageNr = 0;
    b.KeyNr = 0;
    b.Changed = false;
    b.Logged = false;
}

std::vector<int> IsamEngine::bufferOrder() const
{
    std::vector<int> order;
    if (buffers_.empty()) return order;
    int i = head_;
    // Visits each node once, from least to most recently used.
    do {
        order.push_back(i);
        i = buffers_[size_t(i)].Next;
    } while (i != head_);
    return order;
}

void IsamEngine::IsamReorderBuffers()
{
    if (buffers_.size() < 2) return;
    std::vector<int> order = bufferOrder();
    std::vector<int> arranged;
    arranged.reserve(order.size());
    // Free nodes move to the least recently used end, keeping their relative order, and used nodes
    // follow in their old order. For example, order A B C with B free becomes B A C, so B is taken
    // next.
    for (int i : order)
        if (!buffers_[size_t(i)].FB) arranged.push_back(i);
    for (int i : order)
        if (buffers_[size_t(i)].FB) arranged.push_back(i);
    const size_t n = arranged.size();
    for (size_t j = 0; j < n; ++j) {
        buffers_[size_t(arranged[j])].Next = arranged[(j + 1) % n];
        buffers_[size_t(arranged[j])].Prev = arranged[(j + n - 1) % n];
    }
    // arranged holds every node, so it is not empty here.
    head_ = arranged[0];
}

int IsamEngine::takeLruNode()
{
    if (buffers_.empty()) {
        fail(err::FewBuffers);
        return -1;
    }
    int i = head_;
    PageBuffer& b = buffers_[size_t(i)];
    // A changed page is written back before its node is reused. If that fails, the node keeps its
    // page and -1 is returned.
    if (b.FB && b.Changed) {
        IsamWritePage(&b, true);
        if (!IsamSuccess) return -1;
    }
    freeNode(i);
    return i;
}

// ---- Disk and memory form of a page

bool IsamEngine::IsamExpandPage(const IsamFileBlock* fb, int keyNr, const uint8_t* disk, IsamPage& page) const
{
    const IsamDIDRec& d = fb->DID[size_t(keyNr)];
    const int kl = d.KeyLength;
    const int32_t highest = d.HighestSlot;
    // Disk layout: item count (2 bytes), left page (4), then for each item the record reference
    // (4), right page (4), key length (1) and KeyLength key bytes. With KeyLength 10, item i
    // starts at 6 + 19 * i.
    const int count = getU16(disk);
    if (count > d.PageItems || count > MaxPageItems) return false;
    const int32_t left = getI32(disk + 2);
    // A left page of 0 marks a leaf; any other value must be a page of this key.
    if (left < 0 || left > highest) return false;
    page.Count = static_cast<uint16_t>(count);
    page.Left = left;
    for (int i = 0; i < count; ++i) {
        const uint8_t* p = disk + 6 + i * (kl + 9);
        PageItem& it = page.Items[size_t(i)];
        it.Ref = getI32(p);
        it.Right = getI32(p + 4);
        it.Len = p[8];
        // A key longer than the key's length, a link out of range or a leaf item under an inner page cannot
        // belong to a valid tree.
        if (it.Len > kl || it.Right < 0 || it.Right > highest || (it.Right == 0) != (left == 0)) return false;
        // Key bytes beyond KeyLength are zeroed, so nothing from an earlier page remains in the
        // buffer.
        it.Key.fill(0);
        std::memcpy(it.Key.data(), p + 9, size_t(kl));
    }
    return true;
}

int32_t IsamEngine::IsamCompressPage(const IsamFileBlock* fb, int keyNr, const IsamPage& page, uint8_t* disk) const
{
    const int kl = fb->DID[size_t(keyNr)].KeyLength;
    putU16(disk, page.Count);
    putI32(disk + 2, page.Left);
    for (int i = 0; i < page.Count; ++i) {
        uint8_t* p = disk + 6 + i * (kl + 9);
        const PageItem& it = page.Items[size_t(i)];
        putI32(p, it.Ref);
        putI32(p + 4, it.Right);
        p[8] = it.Len;
        std::memcpy(p + 9, it.Key.data(), size_t(kl));
    }
    // The disk length: with 3 items and KeyLength 10 it is 6 + 3 * 19 = 63 bytes.
    return 6 + page.Count * (kl + 9);
}

// ---- Pages

PageBuffer* IsamEngine::IsamGetPage(IsamFileBlock* fb, int32_t pageNr, int keyNr)
{
    const IsamDIDRec& d = fb->DID[size_t(keyNr)];
    ++pageAccesses_;
    // Page numbers start at 1 and may not exceed either the key's highest slot or the fileblock's
    // page limit.
    if (pageNr < 1 || pageNr > d.HighestSlot || pageNr > fb->MaxPages) {
        fail(err::IndexDefective);
        return nullptr;
    }
    if (!buffers_.empty()) {
        // The search starts at the most recently used node and moves toward older ones, so a page
        // used again soon is found early.
        int i = buffers_[size_t(head_)].Prev;
        for (size_t n = 0; n < buffers_.size(); ++n) {
            PageBuffer& b = buffers_[size_t(i)];
            if (b.FB == fb && b.PageNr == pageNr && b.KeyNr == keyNr) {
                makeMru(i);
                return &b;
            }
            i = b.Prev;
        }
    }
    int i = takeLruNode();
    if (i < 0) return nullptr;
    std::vector<uint8_t> disk(size_t(d.SlotLength));
    // The node was freed before the read, so a failed read or a failed check leaves it free.
    IsamReadAt(fb->IndF, slotPosition(fb, keyNr, pageNr), d.SlotLength, disk.data());
    if (!IsamSuccess) return nullptr;
    ++pageReads_;
    PageBuffer& b = buffers_[size_t(i)];
    if (!IsamExpandPage(fb, keyNr, disk.data(), b.Page)) {
        fail(err::IndexDefective);
        return nullptr;
    }
    b.FB = fb;
    b.PageNr = pageNr;
    b.KeyNr = static_cast<uint16_t>(keyNr);
    b.Changed = false;
    b.Logged = false;
    makeMru(i);
    return &b;
}

PageBuffer* IsamEngine::IsamNewPage(IsamFileBlock* fb, int keyNr, int32_t& pageNr)
{
    // The buffer is obtained before the slot, so a failed write-back in a full pool allocates no
    // slot.
    IsamResetError();
    int i = takeLruNode();
    if (i < 0) return nullptr;
    IsamAllocSlot(fb, keyNr, pageNr);
    if (!IsamSuccess) return nullptr;
    PageBuffer& b = buffers_[size_t(i)];
    b.FB = fb;
    b.PageNr = pageNr;
    b.KeyNr = static_cast<uint16_t>(keyNr);
    b.Changed = false;
    b.Logged = false;
    makeMru(i);
    return &b;
}

void IsamEngine::IsamFreePage(PageBuffer* page)
{
    IsamFreeSlot(page->FB, page->PageNr, page->KeyNr);
    // The node's index is the buffer's offset in buffers_. Reordering makes that node the next one
    // taken.
    freeNode(static_cast<int>(page - buffers_.data()));
    IsamReorderBuffers();
}

void IsamEngine::IsamWritePage(PageBuffer* page, bool keepCompressed)
{
    (void)keepCompressed; // the disk form is built in a separate buffer; the page stays expanded
    IsamFileBlock* fb = page->FB;
    if (fb->SaveFB && page->Logged) {
        // Write-ahead: the log is on disk before the page is overwritten.
        IsamFlushDialog(fb, true);
        if (!IsamSuccess) return;
        // The flush makes every logged page safe, so the marks of all buffers are cleared, not
        // only this one's.
        IsamClearLogMarks();
    }
    const IsamDIDRec& d = fb->DID[page->KeyNr];
    // The buffer is sized for a full page; the item count decides how much of it is used.
    std::vector<uint8_t> disk(size_t(6 + MaxPageItems * (d.KeyLength + 9)));
    int32_t used = IsamCompressPage(fb, page->KeyNr, page->Page, disk.data());
    // Changed is cleared before the write and set again if the write fails, so the page is written
    // again later.
    page->Changed = false;
    IsamWriteAt(fb->IndF, slotPosition(fb, page->KeyNr, page->PageNr), used, disk.data());
    if (!IsamSuccess) page->Changed = true;
}

void IsamEngine::IsamFlushPages(IsamFileBlock* fb, bool drop)
{
    IsamResetError();
    // Pages are written in least-recently-used order. The first failure stops the flush, leaving
    // later pages unwritten.
    for (int i : bufferOrder()) {
        PageBuffer& b = buffers_[size_t(i)];
        if (b.FB != fb) continue;
        if (b.Changed) {
            IsamWritePage(&b, drop);
            if (!IsamSuccess) return;
        }
        if (drop) freeNode(i);
    }
    // Dropped nodes are gathered at the least recently used end.
    if (drop) IsamReorderBuffers();
}

void IsamEngine::IsamWriteAllChanges(IsamFileBlock* fb, bool drop)
{
    IsamFlushPages(fb, drop);
    // Key 0's header is not written here. Keys 1 to NrOfKeys with a modified header are written
    // and marked HeaderWritten, which the change set reports to other stations.
    for (int k = 1; IsamSuccess && k <= fb->NrOfKeys; ++k) {
        IsamDIDRec& d = fb->DID[size_t(k)];
        if (!d.HeaderModified) continue;
        d.HeaderModified = false;
        d.HeaderWritten = true;
        IsamWriteHeader(fb, k, 0);
    }
}

void IsamEngine::IsamDropPages(IsamFileBlock* fb)
{
    // Changed pages are discarded without being written; recovery and change sets rely on
    // rereading the disk state.
    for (size_t i = 0; i < buffers_.size(); ++i)
        if (buffers_[i].FB == fb) freeNode(int(i));
}

void IsamEngine::IsamDropKeyPages(IsamFileBlock* fb, int keyNr)
{
    for (size_t i = 0; i < buffers_.size(); ++i)
        if (buffers_[i].FB == fb && buffers_[i].KeyNr == keyNr) freeNode(int(i));
}

void IsamEngine::IsamClearLogMarks()
{
    for (auto& b : buffers_)
        b.Logged = false;
}

// ---- Save log

void IsamEngine::IsamLogPage(PageBuffer* page)
{
    IsamFileBlock* fb = page->FB;
    const int kl = fb->DID[page->KeyNr].KeyLength;
    // Room for a full page plus the 8 trailing bytes that hold the page number and the left page
    // number.
    std::vector<uint8_t> entry(size_t(6 + MaxPageItems * (kl + 9) + 8));
    int32_t used = IsamCompressPage(fb, page->KeyNr, page->Page, entry.data());
    // The entry starts like the page (its count is the tag); the key number and the upper half of the left page
    // number take the place of the left page; page and left page numbers follow the items.
    putU16(entry.data() + 2, page->KeyNr);
    putU16(entry.data() + 4, static_cast<uint16_t>(static_cast<uint32_t>(page->Page.Left) >> 16));
    // With 3 items and KeyLength 10 the entry is 63 + 8 = 71 bytes.
    putI32(entry.data() + used, page->PageNr);
    putI32(entry.data() + used + 4, page->Page.Left);
    IsamWriteHere(fb->DiaF, entry.data(), used + 8);
    // Logged makes IsamWritePage flush the dialog file before this page reaches the index file.
    if (IsamSuccess) page->Logged = true;
}

void IsamEngine::IsamLogHeader(IsamFileBlock* fb, int keyNr, const std::array<uint8_t, KeyHeaderSize>& image,
                               int32_t slotLink)
{
    uint8_t entry[36];
    // Tag 1000 marks a header entry: key number, header image, then the slot link at byte 32, 36
    // bytes in all.
    putU16(entry, 1000);
    putU16(entry + 2, static_cast<uint16_t>(keyNr));
    std::memcpy(entry + 4, image.data(), KeyHeaderSize);
    putI32(entry + 32, slotLink);
    IsamWriteHere(fb->DiaF, entry, sizeof entry);
}

void IsamEngine::IsamLogHeaderPair(IsamFileBlock* fb, int keyNr, const std::array<uint8_t, KeyHeaderSize>& first,
                                   int32_t firstLink, const std::array<uint8_t, KeyHeaderSize>& second,
                                   int32_t secondLink)
{
    // One write for both entries: a log cut between them would leave the first page out of the free chain.
    uint8_t entry[72];
    // The two entries have the same layout as IsamLogHeader, placed back to back.
    putU16(entry, 1000);
    putU16(entry + 2, static_cast<uint16_t>(keyNr));
    std::memcpy(entry + 4, first.data(), KeyHeaderSize);
    putI32(entry + 32, firstLink);
    putU16(entry + 36, 1000);
    putU16(entry + 38, static_cast<uint16_t>(keyNr));
    std::memcpy(entry + 40, second.data(), KeyHeaderSize);
    putI32(entry + 68, secondLink);
    IsamWriteHere(fb->DiaF, entry, sizeof entry);
}

void IsamEngine::IsamStartNewLog(IsamFileBlock* fb)
{
    // The log starts again at offset 1 through an empty write there, flushed at once. Recovery
    // reads its tags from the same offset.
    IsamWriteAt(fb->DiaF, 1, 0, nullptr);
    if (IsamSuccess) IsamFlushDialog(fb, true);
}

void IsamEngine::IsamRecoverFileBlock(IsamFileBlock* fb)
{
    // A read-only fileblock cannot be written, so its log cannot be replayed.
    if (fb->ReadOnlyFB) {
        fail(err::ReadOnlyRepair);
        return;
    }
    IsamResetError();
    // Cached pages are discarded unwritten, since the log puts back an older disk state.
    IsamDropPages(fb);
    const uint8_t zero = 0;
    IsamWriteAt(fb->DiaF, 0, 1, &zero);
    if (!IsamSuccess) {
        fail(err::LogNotReplayable);
        return;
    }
    int32_t dataSize = 0;
    IsamFileSize(fb->DatF, dataSize);
    if (!IsamSuccess) {
        fail(err::LogNotReplayable);
        return;
    }
    // Example: a 1000-byte data file with slot length 100 has 10 slots, so a key-0 image may name
    // at most slot 9.
    const int32_t dataSlots = dataSize / fb->DID[0].SlotLength;

    bool ended = false; // tag 2000
    for (;;) {
        uint8_t tagBytes[2];
        IsamReadHere(fb->DiaF, tagBytes, 2);
        if (!IsamSuccess) break;
        const int tag = getU16(tagBytes);
        // A tag from 1 to MaxPageItems is a page entry, and the tag is its item count.
        if (tag >= 1 && tag <= MaxPageItems) {
            uint8_t head[4];
            IsamReadHere(fb->DiaF, head, 4);
            if (!IsamSuccess) break;
            // The upper half of the left page at head + 2 is not used, since the full left page
            // follows the items.
            const int k = getU16(head);
            if (k < 1 || k > fb->NrOfKeys || tag > fb->DID[size_t(k)].PageItems) {
                fail(err::LogNotReplayable);
                return;
            }
            const IsamDIDRec& d = fb->DID[size_t(k)];
            const int32_t items = tag * (d.KeyLength + 9);
            std::vector<uint8_t> disk(size_t(6 + items + 8));
            IsamReadHere(fb->DiaF, disk.data() + 6, items + 8);
            if (!IsamSuccess) break;
            const int32_t pageNr = getI32(disk.data() + 6 + items);
            const int32_t left = getI32(disk.data() + 6 + items + 4);
            // The page is rebuilt in its disk form by putting the count and left page in front of
            // the items read.
            putU16(disk.data(), static_cast<uint16_t>(tag));
            putI32(disk.data() + 2, left);
            // The page must lie inside the index file; its links are checked against the whole file, since
            // the key's header may yet be restored to an older state.
            IsamDIDRec bounds = d;
            bounds.HighestSlot = fb->MaxPages;
            IsamFileBlock probe;
            probe.DID.assign(size_t(k) + 1, IsamDIDRec{});
            probe.DID[size_t(k)] = bounds;
            // The page passes through a buffer node to be written, and the node is freed right
            // after.
            int i = takeLruNode();
            if (i < 0) break;
            PageBuffer& b = buffers_[size_t(i)];
            if (pageNr < 1 || pageNr > fb->MaxPages || !IsamExpandPage(&probe, k, disk.data(), b.Page)) {
                fail(err::LogNotReplayable);
                return;
            }
            b.FB = fb;
            b.PageNr = pageNr;
            b.KeyNr = static_cast<uint16_t>(k);
            b.Changed = true;
            b.Logged = false;
            // Logged is false, so IsamWritePage writes the page without flushing the dialog file
            // first.
            IsamWritePage(&b, true);
            freeNode(i);
            if (!IsamSuccess) break;
        } else if (tag == 1000) {
            uint8_t e[34];
            IsamReadHere(fb->DiaF, e, sizeof e);
            if (!IsamSuccess) break;
            // Key number 0 is checked against the data file's slot count; the other keys are
            // checked against the index page limit.
            const int k = getU16(e);
            if (k > fb->NrOfKeys) {
                fail(err::LogNotReplayable);
                return;
            }
            const uint8_t* img = e + 2;
            const int32_t link = getI32(e + 30);
            IsamDIDRec& d = fb->DID[size_t(k)];
            // Image layout: free head at 0, free count at 4, highest slot at 8, slot length at 12,
            // root page (for key 0, the number of keys) at 16, the duplicate flag at byte 20 and
            // the key count at 22.
            const int32_t freeHead = getI32(img + 0);
            const int32_t freeCount = getI32(img + 4);
            const int32_t highest = getI32(img + 8);
            const int32_t slotLength = getI32(img + 12);
            const int32_t fifth = getI32(img + 16);
            const int32_t limit = k == 0 ? dataSlots - 1 : fb->MaxPages;
            // The image must describe this fileblock: same slot length, same number of keys, counts and
            // links inside the files. A link of the data file may be any 4 bytes: when a deletion is undone it
            // is what the slot held before (a record's in-use mark 0, or the byte 1 and the first record bytes
            // of a continuation section).
            bool sound =
                slotLength == d.SlotLength && highest >= 0 && highest <= limit && freeCount >= 0 &&
                freeCount <= highest && (freeHead == -1 || (freeHead >= 1 && freeHead <= highest)) &&
                (link == NoSlotLink || (freeHead >= 1 && (k == 0 || link == -1 || (link >= 1 && link <= highest))));
            if (k == 0)
                sound = sound && fifth == fb->NrOfKeys;
            else
                sound = sound && fifth >= 0 && fifth <= highest && getI32(img + 22) >= 0;
            if (!sound) {
                fail(err::LogNotReplayable);
                return;
            }
            // With a link, FreeHead is set to it before the image's free-head slot is freed, which
            // writes the logged link back into that slot. The header fields are then taken from
            // the image.
            if (link != NoSlotLink) {
                d.FreeHead = link;
                IsamFreeSlot(fb, freeHead, k);
                if (!IsamSuccess) break;
            }
            d.FreeHead = freeHead;
            d.FreeCount = freeCount;
            d.HighestSlot = highest;
            if (k > 0) {
                d.RootPage = fifth;
                d.DupKeys = img[20] != 0;
                d.KeyCount = getI32(img + 22);
                d.PathValid = false;
                d.PathDepth = 0;
            }
            // The restored header goes to disk at once and is no longer counted as modified.
            IsamWriteHeader(fb, k, 0);
            if (!IsamSuccess) break;
            d.HeaderModified = false;
        } else if (tag == 2000) {
            ended = true;
            break;
        } else {
            fail(err::LogNotReplayable);
            return;
        }
    }
    if (!IsamSuccess) {
        // Only a short read counts as the end of the log; any other error makes the log
        // unreplayable.
        if (IsamErrorNr != err::ShortRead) {
            fail(err::LogNotReplayable);
            return;
        }
        IsamResetError(); // the log ended (possibly inside an entry written when the program stopped)
    }
    (void)ended;
    // What was put back is on disk before the log is emptied.
    IsamFlushData(fb);
    if (IsamSuccess) IsamFlushIndex(fb);
    if (!IsamSuccess) {
        fail(err::LogNotReplayable);
        return;
    }
    // The log starts afresh only after data and index are on disk, so a failure before this point
    // leaves the log to be replayed again.
    IsamStartNewLog(fb);
}

} // namespace tavrel::isam
