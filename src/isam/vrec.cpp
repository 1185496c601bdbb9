// Variable-length records as chains of fixed slots. A chain must stay inside the slots of the file and pass no
// section twice, and every byte count is checked against the section it comes from: a damaged chain is
// err::ChainDamaged.

#include "isam/bytes.h"
#include "isam/engine.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace tavrel::isam {

// The buffer only grows, and growing discards its old contents. A larger size is refused when it
// is not positive or exceeds a non-negative allocLimit.
bool IsamEngine::ensureSectionBuffer(int32_t size)
{
    if (sectionBufferSize() >= size) return true;
    if (size <= 0 || (allocLimit >= 0 && size > allocLimit)) return false;
    sectionBuffer_.assign(size_t(size), 0);
    return true;
}

bool IsamEngine::CreateSectionBuffer(int32_t size)
{
    if (!IsamEnter(nullptr, 0, true)) return false;
    // Clearing first means the buffer is allocated anew at the requested size.
    sectionBuffer_.clear();
    return ensureSectionBuffer(size);
}

void IsamEngine::ReleaseSectionBuffer()
{
    if (IsamEnter(nullptr, 0, true)) {
        sectionBuffer_.clear();
        // shrink_to_fit hands the memory back, not just the length.
        sectionBuffer_.shrink_to_fit();
    }
}

bool IsamEngine::SetSectionBufferSize(int32_t size)
{
    if (!IsamEnter(nullptr, 0, true)) return false;
    return ensureSectionBuffer(size);
}

void IsamEngine::writeSections(IsamFileBlock* fb, int32_t& firstRef, const uint8_t* data, int32_t len)
{
    // A continuation section holds the byte 1 at 0, data from byte 1, a 16-bit count at s-6 and
    // the next link at s-4. That leaves c = s-7 bytes of data per section.
    const int32_t s = fb->DID[0].SlotLength;
    const int32_t c = s - 7;
    const int32_t n = (len + c - 1) / c;
    int32_t next = 0;
    // Pieces are written from the tail backwards, so each section already knows the slot of the
    // one after it. addRecPrim hands back in next the slot it used. Example: s=32, c=25, len=60
    // gives n=3, writing bytes 50..59, then 25..49, then 0..24.
    int32_t off = (n - 1) * c;
    uint8_t* b = sectionBuffer_.data();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t count = i == 0 ? len - off : c;
        std::memset(b, 0, size_t(s));
        b[0] = 1;
        std::memcpy(b + 1, data + off, size_t(count));
        putU16(b + s - 6, static_cast<uint16_t>(count));
        putI32(b + s - 4, next);
        addRecPrim(fb, next, b);
        if (!IsamSuccess) return;
        off -= c;
    }
    firstRef = next;
}

bool IsamEngine::buildFirstSection(IsamFileBlock* fb, const uint8_t* data, int32_t len, int32_t& chain)
{
    const int32_t s = fb->DID[0].SlotLength;
    chain = 0;
    // The first section has no marker byte, so it carries up to s-6 bytes. Example: s=32 and
    // len=60 keep 26 bytes here and chain 34 bytes in two sections.
    const int32_t first = std::min(len, s - 6);
    if (len > s - 6) {
        writeSections(fb, chain, data + (s - 6), len - (s - 6));
        if (!IsamSuccess) return false;
    }
    // The first section is built after writeSections because both use sectionBuffer_. The caller
    // writes it.
    uint8_t* b = sectionBuffer_.data();
    std::memset(b, 0, size_t(s));
    if (first > 0) std::memcpy(b, data, size_t(first));
    putU16(b + s - 6, static_cast<uint16_t>(first));
    putI32(b + s - 4, chain);
    return true;
}

void IsamEngine::AddVariableRec(IsamFileBlock* fb, int32_t& refNr, const void* data, int32_t len)
{
    if (IsamEnter(fb, frame::Writes | frame::WriteLock)) {
        if (len < 0 || len > 65535) {
            fail(err::IoError);
        } else if (!ensureSectionBuffer(fb->DID[0].SlotLength)) {
            fail(err::NoSectionBuffer);
        } else {
            int32_t chain = 0;
            if (buildFirstSection(fb, static_cast<const uint8_t*>(data), len, chain)) {
                int32_t nr = 0;
                // The first section is added last, so refNr names it and the record is complete
                // once it exists.
                addRecPrim(fb, nr, sectionBuffer_.data());
                if (IsamSuccess) refNr = nr;
            }
        }
    }
    IsamLeave(fb);
}

void IsamEngine::PutVariableRec(IsamFileBlock* fb, int32_t refNr, const void* data, int32_t len)
{
    if (IsamEnter(fb, frame::Writes | frame::WriteLock)) {
        const int32_t s = fb->DID[0].SlotLength;
        if (len < 0 || len > 65535) {
            fail(err::IoError);
        } else if (!ensureSectionBuffer(s)) {
            fail(err::NoSectionBuffer);
        } else if (refNr < 1 || refNr > fb->DID[0].HighestSlot) {
            fail(err::PutRecordZero);
        } else {
            // The new chain and the first section are written before the old chain is freed: until the first
            // section is overwritten the record reads in its old form.
            uint8_t old[4];
            // Only the old first section's link is needed. A failed read leaves the record
            // untouched.
            IsamReadAt(fb->DatF, int64_t(refNr) * s + s - 4, 4, old);
            int32_t chain = 0;
            if (IsamSuccess && buildFirstSection(fb, static_cast<const uint8_t*>(data), len, chain)) {
                const int32_t oldNext = getI32(old);
                // The first section is rewritten in place, so refNr stays the record's number.
                IsamWriteAt(fb->DatF, int64_t(refNr) * s, s, sectionBuffer_.data());
                bool flushed = false;
                if (IsamSuccess && fb->SaveFB) IsamFlushFile(fb->DatF, flushed, false);
                if (IsamSuccess && oldNext != 0) deleteSectionChain(fb, oldNext);
            }
        }
    }
    IsamLeave(fb);
}

void IsamEngine::deleteSectionChain(IsamFileBlock* fb, int32_t refNr)
{
    const int32_t s = fb->DID[0].SlotLength;
    // A chain has at most as many sections as the file has slots.
    for (int64_t steps = 0; refNr != 0; ++steps) {
        // More steps than the file has slots can only mean a loop.
        if (steps > fb->DID[0].HighestSlot) {
            fail(err::ChainDamaged);
            return;
        }
        uint8_t b[4];
        // The link is read while the slot still belongs to the chain, before deleteRecPrim frees
        // it.
        IsamReadAt(fb->DatF, int64_t(refNr) * s + s - 4, 4, b);
        if (!IsamSuccess) return;
        deleteRecPrim(fb, refNr);
        if (!IsamSuccess) return;
        refNr = getI32(b);
    }
}

void IsamEngine::DeleteVariableRec(IsamFileBlock* fb, int32_t refNr)
{
    if (IsamEnter(fb, frame::Writes | frame::WriteLock)) deleteSectionChain(fb, refNr);
    IsamLeave(fb);
}

void IsamEngine::getVariable(IsamFileBlock* fb, int32_t refNr, void* data, int32_t& len, bool locked)
{
    // On entry len is the room in data; on return it is the number of bytes copied. Bytes beyond
    // the room are skipped while the chain is still checked.
    int32_t remaining = len;
    len = 0;
    if (!IsamEnter(fb, frame::ReadLock)) {
        IsamLeave(fb);
        return;
    }
    const int32_t s = fb->DID[0].SlotLength;
    if (!ensureSectionBuffer(s)) {
        fail(err::NoSectionBuffer);
        IsamLeave(fb);
        return;
    }
    uint8_t* b = sectionBuffer_.data();
    auto* out = static_cast<uint8_t*>(data);
    int32_t pos = 0;
    int32_t next = refNr;
    bool lockedFirst = false;
    // The whole chain is walked, also past the bytes wanted: a chain that comes back to a section it passed,
    // leaves the slots of the file or holds more than a record can is a damaged record, not data.
    std::vector<int32_t> passed;
    std::unordered_set<int32_t> passedMany;
    int64_t total = 0;
    for (int64_t section = 0; next != 0; ++section) {
        if (section > 0) {
            if (next < 0 || next > fb->DID[0].HighestSlot) {
                fail(err::ChainDamaged);
                break;
            }
            if (section == 1) passed.push_back(refNr);
            bool again = false;
            // The first 32 sections are checked by a linear search. From then on a hash set holds
            // them all, which keeps long chains from costing quadratic time.
            if (passed.size() < 32) {
                again = std::find(passed.begin(), passed.end(), next) != passed.end();
                passed.push_back(next);
                if (passed.size() == 32) passedMany.insert(passed.begin(), passed.end());
            } else {
                again = !passedMany.insert(next).second;
            }
            if (again) {
                fail(err::ChainDamaged);
                break;
            }
        }
        IsamReadAt(fb->DatF, int64_t(next) * s, s, b);
        // In a locked read, an IoError on the first section is taken as another station's lock on
        // its first 4 bytes. The rest is read again with those 4 bytes zeroed, and RecordLocked is
        // reported with the data still returned.
        if (!IsamSuccess && locked && section == 0 && IsamErrorNr == err::IoError) {
            IsamResetError();
            IsamReadAt(fb->DatF, int64_t(next) * s + 4, s - 4, b + 4);
            std::memset(b, 0, 4);
            lockedFirst = IsamSuccess;
        }
        if (!IsamSuccess) break;
        const int32_t count = getU16(b + s - 6);
        const int32_t room = section == 0 ? s - 6 : s - 7;
        total += count;
        // A continuation starts with the byte 1 and carries bytes; no section holds more than its room.
        if (count > room || (section > 0 && (b[0] != 1 || count == 0)) || total > 65535) {
            fail(err::ChainDamaged);
            break;
        }
        const int32_t d = std::min(count, remaining);
        if (d > 0) std::memcpy(out + pos, b + (section == 0 ? 0 : 1), size_t(d));
        pos += d;
        remaining -= d;
        next = getI32(b + s - 4);
    }
    if (IsamSuccess) {
        len = pos;
        if (lockedFirst) fail(err::RecordLocked);
    } else {
        len = 0;
    }
    IsamLeave(fb);
}

void IsamEngine::GetVariableRec(IsamFileBlock* fb, int32_t refNr, void* data, int32_t& len)
{
    getVariable(fb, refNr, data, len, false);
}

void IsamEngine::GetVariableRecLocked(IsamFileBlock* fb, int32_t refNr, void* data, int32_t& len)
{
    getVariable(fb, refNr, data, len, true);
}

} // namespace tavrel::isam
