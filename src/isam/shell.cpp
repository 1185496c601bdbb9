// Program-wide driver state: engine start and stop, the registry of drivers, the open list that keeps the file
// handles within their budget, and the frame of the engine-level calls.
#include "isam/driver.h"

#include <algorithm>

namespace tavrel::isam {

// Makes the shell's own DebugStack the active one and installs the default yes/no handler. It also
// reseeds the engine's random generator from the clock, which RandomDelay draws from.
IsamShell::IsamShell(IsamEngine& engine) : e_(engine)
{
    ownStack_ = std::make_unique<DebugStack>(*this);
    ActiveDebugStack = ownStack_.get();
    YesNoRequestProc = &IsamShell::DefaultYesNoRequest;
    e_.random().reseed(e_.clock().seed());
}

// Drivers are not freed or taken out of Drivers here. Each one only gets a zero Signature and
// ShellAlive cleared.
IsamShell::~IsamShell()
{
    for (IFDriver* d : Drivers) {
        d->Signature = 0;
        d->ShellAlive = false;
    }
}

// The special stack becomes the active one while ownStack_ stays owned by the shell. This always
// reports success.
bool IsamShell::SpecialDebugStackInit()
{
    specialStack_ = std::make_unique<SpecialDebugStack>(*this);
    ActiveDebugStack = specialStack_.get();
    return true;
}

// The null test comes first, so a null pointer never reaches the search or IFDValid. A driver
// counts only if it is both listed in Drivers and passes IFDValid.
bool IsamShell::isRegistered(const IFDriver* d) const
{
    return d && std::find(Drivers.begin(), Drivers.end(), d) != Drivers.end() && d->IFDValid();
}

// Builds the form in which driver names are compared. ASCII a..z lose 32 and become upper case,
// two further single byte values are swapped for two others, and every other byte stays.
std::string IsamShell::NormalizeDriverName(const std::string& name)
{
    std::string s = name;
    for (char& c : s) {
        const auto b = static_cast<uint8_t>(c);
        if (b >= 'a' && b <= 'z')
            c = static_cast<char>(b - 32);
        else if (b == 0x84)
            c = static_cast<char>(0x8E);
        else if (b == 0x94)
            c = static_cast<char>(0x99);
    }
    return s;
}

void IsamShell::RandomDelay(int percent)
{
    // A negative percent uses LockDelayBase as the base, any other uses three times it. With
    // LockDelayBase 10 and percent 0 the base is 30 and the wait is 30 minus next(30). A base of
    // zero or less means no wait at all.
    const int base = percent >= 0 ? 3 * LockDelayBase : LockDelayBase;
    if (base <= 0) return;
    e_.clock().delay(base - static_cast<int>(e_.random().next(static_cast<uint32_t>(base))));
}

// Error class 0 gives 0 and class 2 or higher gives 1. For class 1 the first error on the stack
// picks 3..9, and any other error gives 2. For example, class 1 with KeyExists first yields 3.
uint8_t IsamShell::IFDErrorKind() const
{
    if (IFDErrorClass == 0) return 0;
    if (IFDErrorClass >= 2) return 1;
    switch (ActiveDebugStack->GetFirstError()) {
    case err::KeyExists:
        return 3;
    case err::RecordChanged:
        return 4;
    case err::RecordDeleted:
        return 5;
    case err::LinkedRecordMissing:
        return 6;
    case err::LinkedRecordLocked:
        return 7;
    case err::DataFileMissing:
    case err::CreateRefused:
        return 8;
    case err::DependentRecordsExist:
        return 9;
    default:
        return 2;
    }
}

// ---- Engine-level call frame

bool IsamShell::InitUnitFunction(int actFunc)
{
    // MaxLinkResult is reset even for a call that is then refused.
    MaxLinkResult = 0;
    if (IFDCallActive) {
        // A call from inside a running one (a callback): refused without touching the running call's state.
        ++NestedCallsRefused;
        return false;
    }
    DebugStack& st = *ActiveDebugStack;
    st.ActiveSubFunction = 0;
    st.ActiveFunction = static_cast<uint16_t>(actFunc);
    st.InitErrorEnv();
    // Only function 38 (IFDInitIsam) may run before the engine is started. Every other call gets
    // EngineNotStarted pushed at once.
    if (!IsamInitDone && actFunc != 38) st.PushError(nullptr, -1, err::EngineNotStarted, 0, 0, 1);
    // Callers must hand this result to ExitUnitFunction so that the flag is cleared again.
    IFDCallActive = true;
    return true;
}

void IsamShell::ExitUnitFunction(bool entered)
{
    // A refused nested call leaves here at once, so it cannot clear the running call's
    // IFDCallActive.
    if (!entered) return;
    ActiveDebugStack->ActiveSubFunction = 0;
    // The flag is cleared before the throw, so calls after an IsamProgramEnd are not refused as
    // nested.
    IFDCallActive = false;
    if (IFDErrorClass > 2) {
        // GetMaxErrorIndex is 1-based and 0 means no entry, which makes the thrown number 0.
        const uint8_t i = ActiveDebugStack->GetMaxErrorIndex();
        throw IsamProgramEnd(i ? ShortErrorNr(ActiveDebugStack->ErrorStack[i - 1].Error) : 0);
    }
}

// ---- Start, stop, registry

void IsamShell::IFDInitIsam(uint8_t netMode, int pageBuffers, uint16_t handles)
{
    // The checks run in a fixed order: already started, then version text, then at least 7
    // handles, then the engine start. Only the first that fails is pushed.
    const bool entered = InitUnitFunction(38);
    if (entered && IFDErrorClass == 0) {
        DebugStack& st = *ActiveDebugStack;
        const uint16_t old = st.SetSubFunction(191);
        if (IsamInitDone) {
            st.PushError(nullptr, -1, err::AlreadyStartedDriver, 0, 0, 1);
        } else if (VersionText != EngineVersion) {
            st.PushError(nullptr, -1, err::VersionDiffers, 0, 0, 2);
        } else if (handles < 7) {
            st.PushError(nullptr, -1, err::StartFewHandles, 0, 0, 3);
        } else {
            e_.IsamInitEngine(netMode, pageBuffers);
            if (!e_.IsamSuccess) {
                if (e_.IsamErrorNr == err::UnknownLockMode)
                    st.PushError(nullptr, -1, err::StartRefusedLockMode, 0, 0, 5);
                else
                    st.PushError(nullptr, -1, err::StartRefused, 0, 0, 6);
            } else {
                IFDMaxHandles = handles;
                IFDUsedHandles = 0;
                // Without an open list the engine is stopped again, so the shell stays not
                // started.
                if (!CreateOpenList()) {
                    st.PushError(nullptr, -1, err::StartNoOpenList, 0, 0, 7);
                    e_.IsamExitEngine();
                } else {
                    st.MakeErrorFileName();
                    // The start counts as done only once every step has succeeded.
                    IsamInitDone = true;
                }
            }
        }
        st.ResetSubFunction(old);
    }
    ExitUnitFunction(entered);
}

void IsamShell::IFDExitIsam(std::string& fileName)
{
    const bool entered = InitUnitFunction(96);
    if (entered && IFDErrorClass == 0) {
        fileName.clear();
        // With drivers still registered, the stop is refused unless IFDForceExit is set. A forced
        // stop reports the first driver's file name in fileName and goes on.
        if (!Drivers.empty() && IFDForceExit) fileName = Drivers.front()->FileName;
        if (!Drivers.empty() && !IFDForceExit) {
            ActiveDebugStack->PushError(Drivers.front(), -1, err::StopWithDrivers, 0, 0, 1);
        } else {
            IsamInitDone = false;
            FreeOpenList();
            e_.ReleaseSectionBuffer();
            e_.IsamExitEngine();
            // The engine has closed and freed every fileblock; the drivers must not reach for them again.
            for (IFDriver* d : Drivers) {
                d->FileBlockPtr = nullptr;
                d->ActiveKeyNr = 0;
            }
        }
    }
    ExitUnitFunction(entered);
}

void IsamShell::IFDCloseAllFiles()
{
    const bool entered = InitUnitFunction(68);
    if (entered && IFDErrorClass == 0) CloseAllOpenFiles();
    ExitUnitFunction(entered);
}

IFDriver* IsamShell::IFDFindDriver(const std::string& name)
{
    const bool entered = InitUnitFunction(101);
    IFDriver* result = nullptr;
    if (entered && IFDErrorClass == 0) {
        // Only the first 40 bytes of the wanted name are compared, while registered names are
        // normalised whole. The first match wins.
        const std::string want = NormalizeDriverName(name.substr(0, 40));
        for (IFDriver* d : Drivers)
            if (NormalizeDriverName(d->DriverName) == want) {
                result = d;
                break;
            }
        if (!result) ActiveDebugStack->PushError(nullptr, -1, err::DriverNotFound, 0, 0, 1);
    }
    ExitUnitFunction(entered);
    return result;
}

void IsamShell::ExitProc()
{
    // Unlike the other calls, this runs without a call frame. The error stack is dumped, then each
    // fileblock still held is closed while the engine runs.
    if (ActiveDebugStack) ActiveDebugStack->ErrorDump(true, true);
    for (IFDriver* d : Drivers)
        if (d->FileBlockPtr && e_.IsamEngineStarted()) {
            e_.IsamCloseFileBlock(d->FileBlockPtr);
            d->FileBlockPtr = nullptr;
            // An index that is negative or beyond the list is ignored by ReleaseOpenEntry.
            ReleaseOpenEntry(d->IsInOpenList());
        }
}

// ---- Open list

bool IsamShell::CreateOpenList()
{
    // The open list is a ring of indices with one entry per allowed handle. For 3 handles, Next is
    // 1,2,0 and Prev is 2,0,1. The head is the oldest entry and its Prev is the newest. Zero
    // handles give no ring and false.
    OpenList.assign(IFDMaxHandles, OpenEntry{});
    const int n = static_cast<int>(OpenList.size());
    if (n == 0) {
        OpenListHead = -1;
        return false;
    }
    for (int i = 0; i < n; ++i) {
        OpenList[size_t(i)].Next = (i + 1) % n;
        OpenList[size_t(i)].Prev = (i + n - 1) % n;
    }
    OpenListHead = 0;
    return true;
}

void IsamShell::FreeOpenList()
{
    OpenList.clear();
    OpenListHead = -1;
    IFDUsedHandles = 0;
    LastRoomDriver = nullptr;
}

void IsamShell::MarkOpenEntryUsed(int entry)
{
    if (OpenListHead < 0) return;
    OpenEntry& h = OpenList[size_t(OpenListHead)];
    // An entry that is already the newest is left as it is.
    if (entry == h.Prev) return;
    // For the head, moving the head on makes it the newest without any relinking.
    if (entry == OpenListHead) {
        OpenListHead = h.Next;
        return;
    }
    OpenEntry& x = OpenList[size_t(entry)];
    // In any other case the entry is unlinked and put back just before the head. Example: in ring
    // 0,1,2 with head 0, marking 1 gives 0,2,1 with 1 the newest.
    OpenList[size_t(x.Prev)].Next = x.Next;
    OpenList[size_t(x.Next)].Prev = x.Prev;
    const int newest = OpenList[size_t(OpenListHead)].Prev;
    x.Prev = newest;
    x.Next = OpenListHead;
    OpenList[size_t(newest)].Next = entry;
    OpenList[size_t(OpenListHead)].Prev = entry;
}

void IsamShell::ReleaseOpenEntry(int entry)
{
    if (entry < 0 || entry >= static_cast<int>(OpenList.size())) return;
    OpenEntry& x = OpenList[size_t(entry)];
    // The entry keeps its place in the ring. Only its handles leave the count and its driver is
    // cleared.
    IFDUsedHandles = static_cast<uint16_t>(IFDUsedHandles - x.UsedHandles);
    x.UsedHandles = 0;
    x.DPtr_ = nullptr;
}

void IsamShell::CloseAllOpenFiles()
{
    if (OpenListHead < 0) return;
    DebugStack& st = *ActiveDebugStack;
    const uint16_t old = st.SetSubFunction(211);
    int i = OpenListHead;
    // The ring is walked once, from the oldest entry to the newest. The walk stops at the first
    // driver whose check or close leaves an error class.
    do {
        IFDriver* d = OpenList[size_t(i)].DPtr_;
        if (d) {
            d->CheckIFD(1);
            if (IFDErrorClass == 0) d->CloseFilePrim(i);
            if (IFDErrorClass > 0) break;
        }
        i = OpenList[size_t(i)].Next;
    } while (i != OpenListHead);
    st.ResetSubFunction(old);
}

std::vector<IFDriver*> IsamShell::openOrder() const
{
    std::vector<IFDriver*> out;
    if (OpenListHead < 0) return out;
    int i = OpenListHead;
    do {
        // Entries without a driver are skipped, so the result lists the open drivers from oldest
        // to newest.
        if (OpenList[size_t(i)].DPtr_) out.push_back(OpenList[size_t(i)].DPtr_);
        i = OpenList[size_t(i)].Next;
    } while (i != OpenListHead);
    return out;
}

} // namespace tavrel::isam
