// The driver: set-up and release, the call frame, the base operations with their lock retries, opening within
// the handle budget, and the file operations.
#include "isam/driver.h"

#include "isam/reorg.h"

#include <algorithm>
#include <cstring>

namespace tavrel::isam {

namespace {
// Reads the first four bytes as a little-endian signed value; a buffer shorter than four bytes
// gives 0. biGetRec treats a record whose value here is nonzero as deleted.
int32_t first4(const std::vector<uint8_t>& b)
{
    if (b.size() < 4) return 0;
    return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}

// Sets the success flag and the error number together, so 0 always means success and any other
// number means failure.
void setEngineError(IsamEngine& e, int32_t n)
{
    e.IsamSuccess = n == 0;
    e.IsamErrorNr = n;
}
} // namespace

IFDriver::IFDriver(IsamShell& shell) : sh_(shell), e_(shell.engine()) {}

IFDriver::~IFDriver()
{
    // A driver freed without Destroy (or after a refused one) must not stay reachable.
    if (!ShellAlive) return;
    auto& v = sh_.Drivers;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    for (auto& o : sh_.OpenList)
        if (o.DPtr_ == this) {
            // Takes the handles counted for this driver's entry out of the shared total, so later
            // opens are budgeted against handles that are really in use.
            sh_.IFDUsedHandles = static_cast<uint16_t>(sh_.IFDUsedHandles - o.UsedHandles);
            o.DPtr_ = nullptr;
            o.UsedHandles = 0;
        }
    if (sh_.LastRoomDriver == this) sh_.LastRoomDriver = nullptr;
    if (sh_.ActiveDebugStack && sh_.ActiveDebugStack->InitialDriver == this)
        sh_.ActiveDebugStack->InitialDriver = nullptr;
    // Clears the mark Init set, so this object no longer carries the valid signature.
    Signature = 0;
}

// ---- Call frame

IFDriver::Frame::Frame(IFDriver& d, int actFunc) : d_(d)
{
    // The high four bits of actFunc choose the set-up: group 0 only starts the frame; 0x1000 also
    // checks the driver; 0x2000 also opens the files; 0x3000 also notes the caller's locks; 0x4000
    // and above also reset every driver's last link operation. Init uses 39 (group 0), so an
    // unregistered driver is not checked; Destroy uses 0x1028 (group 0x1000), so it is checked but
    // not opened.
    IsamShell& sh = d.sh_;
    if (sh.IFDCallActive) {
        // Called from inside a running call (a callback): refused, and the running call keeps its error
        // stack, its class and its running mark.
        nested_ = true;
        ++sh.NestedCallsRefused;
        return;
    }
    DebugStack& st = *sh.ActiveDebugStack;
    st.ActiveSubFunction = 0;
    st.ActiveFunction = static_cast<uint16_t>(actFunc);
    st.InitErrorEnv();
    st.SetInitialDriver(&d);
    d.ExternLock = d.ExternReadLock = false;
    sh.IFDCallActive = true;
    const int group = actFunc & 0xF000;
    if (group == 0) return;
    // The check is pushed at place 2, 3, 4 or 5 for groups 0x1000, 0x2000, 0x3000 and any higher
    // group.
    const int place = group == 0x1000 ? 2 : group == 0x2000 ? 3 : group == 0x3000 ? 4 : 5;
    d.CheckIFD(place);
    // The caller's locks are noted before the files are opened: a driver whose files were closed holds none.
    if (group >= 0x3000 && sh.IFDErrorClass == 0) d.SetExternLockData();
    // Opening runs only while no error class is set, so a failed check or lock note stops the call
    // before any file is touched.
    if (group >= 0x2000 && sh.IFDErrorClass == 0) d.OpenIFD(false);
    if (group >= 0x4000) {
        for (IFDriver* x : sh.Drivers)
            x->LastLinkOp = LinkUnDef;
        sh.MaxLinkResult = 0;
    }
}

// Covers a frame left without exit, such as by an exception: the running mark is cleared so later
// calls are not refused as nested. A nested frame set nothing, so it must not clear the mark of
// the call it sits in.
IFDriver::Frame::~Frame()
{
    if (!exited_ && !nested_) {
        d_.sh_.IFDCallActive = false;
        d_.sh_.ActiveDebugStack->InitialDriver = nullptr;
        d_.sh_.ActiveDebugStack->ActiveSubFunction = 0;
    }
}

// Runs at most once per frame. It clears the running mark and, for an error class above 2, throws.
void IFDriver::Frame::exit(bool linkReq)
{
    if (exited_) return;
    exited_ = true;
    if (nested_) return;
    IsamShell& sh = d_.sh_;
    DebugStack& st = *sh.ActiveDebugStack;
    if (d_.IFDValid()) d_.ResetExternLockData();
    auto leave = [&] {
        st.InitialDriver = nullptr;
        st.ActiveSubFunction = 0;
        sh.IFDCallActive = false;
    };
    // leave runs before the throw, so the shell accepts calls again after the exception. The
    // message is the short number of the top entry on the error stack, or empty when the stack
    // holds none.
    if (sh.IFDErrorClass > 2) {
        leave();
        const uint8_t i = st.GetMaxErrorIndex();
        const std::string err = i ? std::to_string(ShortErrorNr(st.ErrorStack[i - 1].Error)) : std::string();
        throw EDBError(sh.IFDErrorClass, err, d_.DriverName);
    }
    // The master records of the record just reached follow it, along the automatic relations.
    if (sh.IFDErrorClass == 0 && linkReq && sh.IFDAutoLink && d_.IFDValid()) {
        // An exception from following the relations still clears the running mark before it is
        // passed on.
        try {
            d_.GetRelationData();
        } catch (...) {
            leave();
            throw;
        }
    }
    leave();
}

void IFDriver::push(int32_t err, int32_t subNr, int32_t keyNr, int32_t refNr, int32_t cls)
{
    sh_.ActiveDebugStack->PushError(this, cls, err, keyNr, refNr, subNr);
}

void IFDriver::pushEngine(int32_t subNr, int32_t keyNr, int32_t refNr, int32_t cls)
{
    // Pushes whatever error number the engine holds at this moment, so it must be called before
    // the engine's error is reset.
    push(e_.IsamErrorNr, subNr, keyNr, refNr, cls);
}

bool IFDriver::CheckIFD(int32_t subNr)
{
    // Valid only if the driver passes IFDValid and is also still listed in the shell; otherwise
    // DriverInvalid is pushed at subNr.
    if (IFDValid() && sh_.isRegistered(this)) return true;
    push(err::DriverInvalid, subNr);
    return false;
}

// ---- Set-up and release

bool IFDriver::Init(const std::string& driverName, const std::string& fileName, bool save, bool net, bool varRec,
                    bool createOnFail, uint16_t datSLen, uint16_t nrOfKeys, uint16_t bufferSize, FuncBuildKey keyBuild,
                    uint16_t retries)
{
    ifdAnzahl = 0;
    // Group 0 frame: the driver is not checked, because it is not registered yet.
    Frame f(*this, 39);
    bool ok = false;
    if (f.run()) {
        const uint16_t old = sh_.ActiveDebugStack->SetSubFunction(197);
        // The name is cut to 40 characters. Uniqueness is compared on normalized names, so two
        // names that normalize alike are refused as taken.
        const std::string name = driverName.substr(0, 40);
        DriverName = name; // named in the error of a refused set-up
        int32_t err = 0;
        int32_t place = 2;
        if (!sh_.IsamInitDone) {
            err = err::EngineNotStarted;
            place = 1;
        } else if (name.empty()) {
            err = err::NoDriverName;
        } else if (std::any_of(sh_.Drivers.begin(), sh_.Drivers.end(), [&](IFDriver* d) {
                       return IsamShell::NormalizeDriverName(d->DriverName) == IsamShell::NormalizeDriverName(name);
                   })) {
            err = err::DriverNameTaken;
        } else if (fileName.empty()) {
            err = err::NoFileName;
        } else if (datSLen < 21) {
            err = err::RecordLengthTooSmall;
        } else if (nrOfKeys > MaxKeys) {
            err = err::TooManyDriverKeys;
        } else if (nrOfKeys > 0 && !keyBuild) {
            err = err::NoKeyFunction;
        } else if (varRec && datSLen >= bufferSize) {
            err = err::VariableLengthTooLarge;
        } else if (!varRec && datSLen != bufferSize) {
            err = err::FixedLengthMismatch;
        }
        // The engine's shared section buffer is grown to datSLen when it is smaller; a refusal is
        // reported at place 7.
        if (err == 0 && varRec && e_.sectionBufferSize() < datSLen && !e_.SetSectionBufferSize(datSLen)) {
            err = err::NoSectionMemory;
            place = 7;
        }
        if (err != 0) {
            push(err, place);
        } else {
            WorkBuffer.assign(bufferSize, 0);
            SaveBuffer.assign(bufferSize, 0);
            TempBuffer.assign(bufferSize, 0);
            NrOfKeys = nrOfKeys;
            KeyDescr.assign(nrOfKeys, KeyDescriptorDef{});
            sh_.Drivers.push_back(this);
            Signature = ValidSignature;
            FileBlockPtr = nullptr;
            FileName = fileName;
            ExternLock = false;
            ActiveKeyNr = 0;
            LastUserKey.clear();
            LastKeyRef = 0;
            // From here on the stored name is the normalized one; the raw name was kept above only
            // for the error of a refused set-up.
            DriverName = IsamShell::NormalizeDriverName(name);
            Save = save;
            Net = net;
            ReadOnly = AllReadOnly = false;
            VarRec = varRec;
            CreateOnFail = createOnFail;
            BufferSize = bufferSize;
            DatSLen = datSLen;
            // -1 marks that no record is held in the work, temp or save buffer.
            WorkRefNr = TempRefNr = SaveRefNr = -1;
            ResetUserWorkLen();
            WorkLen = TempLen = SaveLen = varRec ? 0 : bufferSize;
            UserBuildKey = std::move(keyBuild);
            FuncYesNoRequest = sh_.YesNoRequestProc;
            ActBuffersOnDataChange = true;
            FlushAfterWrite = false;
            Retries = retries;
            ProcCompBuffers = nullptr;
            ProcReXUser = nullptr;
            LastLinkOp = LinkUnDef;
            ok = true;
        }
        sh_.ActiveDebugStack->ResetSubFunction(old);
    }
    f.exit(false);
    return ok;
}

bool IFDriver::InitEMS(const std::string& driverName, const std::string& fileName, bool save, bool net, bool varRec,
                       bool createOnFail, uint16_t datSLen, uint16_t nrOfKeys, uint16_t bufferSize,
                       FuncBuildKey keyBuild, uint16_t retries)
{
    // A data file left empty by an interrupted reorganisation is replaced by its backup; the index is then
    // rebuilt by the first open.
    if (!fileName.empty()) {
        // The base is the name up to the first ".DAT", or the whole name if it has none. Both
        // "CUST.DAT" and "CUST" give "CUST".
        const size_t p = fileName.find(".DAT");
        const std::string base = p == std::string::npos ? fileName : fileName.substr(0, p);
        FileSystem& fs = e_.fs();
        const std::string dat = e_.IsamResolveName(base + ".DAT");
        bool isDir = false;
        // Only a regular file whose size was read as exactly 0 is removed; if it cannot be opened
        // or sized, size stays -1 and the file is kept.
        if (fs.stat(dat, isDir) == 0 && !isDir) {
            int fd = -1;
            int64_t size = -1;
            if (fs.open(dat, false, false, fd) == 0) {
                if (fs.size(fd, size) != 0) size = -1;
                fs.close(fd);
            }
            if (size == 0) fs.remove(dat);
        }
        // Runs when the .DAT was missing or was just removed. A .ALT backup is renamed into its
        // place and the .IX index is deleted, so it is rebuilt later.
        if (fs.stat(dat, isDir) != 0) {
            const std::string alt = e_.IsamResolveName(base + ".ALT");
            if (fs.stat(alt, isDir) == 0 && !isDir && fs.rename(alt, base + ".DAT") == 0)
                fs.remove(e_.IsamResolveName(base + ".IX"));
        }
    }
    std::string full = fileName;
    // A name not starting with '/' is taken relative to the program path.
    if (!full.empty() && full.front() != '/') full = sh_.ProgramPath + full;
    return Init(driverName, full, save, net, varRec, createOnFail, datSLen, nrOfKeys, bufferSize, std::move(keyBuild),
                retries);
}

bool IFDriver::Destroy()
{
    // Group 0x1000: the driver is checked, but its files are not opened.
    Frame f(*this, 0x1028);
    bool done = false;
    if (f.run()) {
        const uint16_t old = sh_.ActiveDebugStack->SetSubFunction(198);
        // If the close fails, an error class is set and the driver stays registered with its
        // buffers intact.
        CloseFilePrim(-1);
        if (sh_.IFDErrorClass == 0 && DriverIsRelationDriver()) {
            push(err::DriverStillRelated, 1); // another driver still points to this one
        } else if (sh_.IFDErrorClass == 0) {
            RelationList.clear();
            auto& v = sh_.Drivers;
            v.erase(std::remove(v.begin(), v.end(), this), v.end());
            // The section buffer is shrunk to the largest record length among the remaining
            // variable-length drivers. With 300 and 500 left and a buffer of 800, it is recreated
            // at 500; with none left, it is only released.
            if (VarRec) {
                int32_t largest = 0;
                for (IFDriver* d : v)
                    if (d->VarRec) largest = std::max<int32_t>(largest, d->DatSLen);
                if (largest < e_.sectionBufferSize()) {
                    e_.ReleaseSectionBuffer();
                    if (largest > 0) e_.CreateSectionBuffer(largest);
                }
            }
            KeyDescr.clear();
            WorkBuffer.clear();
            SaveBuffer.clear();
            TempBuffer.clear();
            Signature = 0;
            FileName.clear();
            done = true;
        }
        sh_.ActiveDebugStack->ResetSubFunction(old);
    }
    f.exit(false);
    return done;
}

int32_t IFDriver::CheckIFDriver() const
{
    // Returns the first failed condition, in this order, or 0. DatSLen must be above 21 here.
    if (FileName.empty()) return err::NoFileName;
    if (WorkBuffer.empty()) return err::NoWorkBuffer;
    if (TempBuffer.empty()) return err::NoTempBuffer;
    if (SaveBuffer.empty()) return err::NoSaveBuffer;
    if (DatSLen <= 21) return err::RecordLengthTooSmall;
    if (NrOfKeys > MaxKeys) return err::TooManyDriverKeys;
    for (const KeyDescriptorDef& k : KeyDescr) {
        if (!k.Initialized) return err::KeyNotDefined;
        if (k.KeyLen == 0) return err::KeyLengthZero;
        if (k.KeyLen > MaxKeyLength) return err::KeyLengthTooLarge;
    }
    return 0;
}

uint16_t IFDriver::HandlesNeeded() const
{
    // Counts 1, or 2 with keys, plus 1 for a writable network driver or a writable local saving
    // one. With keys, not Net, Save and not ReadOnly, that is 3.
    uint16_t n = NrOfKeys > 0 ? 2 : 1;
    if ((Net && !AllReadOnly) || (!Net && Save && !ReadOnly)) ++n;
    return n;
}

// ---- Lock retries

bool IFDriver::IsLockError()
{
    // True means try the call again. Only class 2 errors are retried; with Retries at 65535 the
    // counter is never raised.
    if (e_.IsamSuccess) return false;
    if (Retries != 65535) ++sh_.RetryCount;
    const int32_t n = e_.IsamErrorNr;
    if (ResultClass(n) != 2) return false;
    // A write refused in memory mode stays refused until the driver switches back: no waiting, no question.
    if (n == err::ReadOnlyWrite && MitMem) return false;
    IFDUserMsgType kind = IULockViolation;
    // Drive and path errors set the counter to the limit, so the user is asked at once, without
    // further waiting.
    if (n == err::DriveNotReady) {
        kind = IUDriveNotReady;
        sh_.RetryCount = Retries;
    } else if (n == err::PathNotFound) {
        kind = IUNoPathOrDriveNotReady;
        sh_.RetryCount = Retries;
    } else if (n == err::RecordLockBusy) {
        kind = IULockRec;
    } else if (n == err::WriteLockBusy || n == err::ReadLockBusy) {
        kind = IULockFile;
    }
    // The delay argument shrinks as the count grows. With Retries 10 it is (10-2)*100/10 = 80 at
    // count 1, 0 at count 5 and -60 at count 8.
    if (Retries > 0) sh_.RandomDelay((int(Retries) - 2 * int(sh_.RetryCount)) * 100 / int(Retries));
    if (sh_.RetryCount >= Retries) {
        // A station that holds locks itself does not wait on the user: the other station may be waiting on it.
        if (kind != IUDriveNotReady && kind != IUNoPathOrDriveNotReady) {
            for (const auto& o : sh_.OpenList)
                if (o.DPtr_ && o.DPtr_->LockIsLeft()) return false;
        }
        // A yes starts a new round of retries from 0; no answer function, or a no, ends the
        // retries with the error kept.
        if (FuncYesNoRequest && FuncYesNoRequest(DriverName, kind)) {
            sh_.RetryCount = 0;
            return true;
        }
        return false;
    }
    return true;
}

int IFDriver::retry(const std::function<void()>& call, bool lockOp)
{
    // Lock operations start close to the limit: with Retries 16 the count starts at 14, so only a
    // few attempts pass before the user is asked. Other operations start at 0. The result is the
    // class of the last attempt.
    sh_.RetryCount = lockOp ? static_cast<uint16_t>(Retries - Retries / 8) : 0;
    do
        call();
    while (IsLockError());
    return resultClass();
}

int IFDriver::resultClass() const
{
    return e_.IsamSuccess ? 0 : ResultClass(e_.IsamErrorNr);
}

// ---- Base operations

int IFDriver::biGetRec(int32_t refNr)
{
    // The reference is stored before the read, so TempRefNr names the record even when the read
    // fails.
    TempRefNr = refNr;
    int r = retry([&] {
        if (VarRec) {
            // Reads no more than both the caller's read length and the buffer allow; a negative
            // length from the engine is stored as 0.
            int32_t len = std::min<int32_t>(ReadWorkLen, BufferSize);
            e_.GetVariableRec(FileBlockPtr, refNr, TempBuffer.data(), len);
            TempLen = static_cast<uint16_t>(std::max<int32_t>(len, 0));
        } else {
            e_.IsamGetRec(FileBlockPtr, refNr, TempBuffer.data(), false);
        }
    });
    // A record locked elsewhere is taken as a success with its first four bytes zeroed, so the
    // deleted test below passes it.
    if (!e_.IsamSuccess && e_.IsamErrorNr == err::RecordLocked) {
        e_.IsamResetError();
        std::memset(TempBuffer.data(), 0, 4);
        r = 0;
    }
    // WorkRefNr follows any successful read, even one that turns out to be deleted. A nonzero
    // first long int then gives RecordDeleted with class 1.
    if (r == 0) {
        WorkRefNr = TempRefNr;
        if (first4(TempBuffer) != 0) {
            setEngineError(e_, err::RecordDeleted);
            r = 1;
        }
    }
    return r;
}

int IFDriver::hbiGetRec(int32_t refNr)
{
    const int r = biGetRec(refNr);
    // A secondary link fetch leaves the work and save buffers untouched. The flag is cleared after
    // each call, so it affects one read only.
    if (r == 0 && !sh_.SecondaryLinkFetch) CopyTempBuffer();
    ResetUserWorkLen();
    sh_.SecondaryLinkFetch = false;
    return r;
}

void IFDriver::CopyTempBuffer()
{
    // Variable-length records copy TempLen bytes and fixed ones DatSLen bytes, into both the work
    // and the save buffer.
    const size_t len = VarRec ? TempLen : DatSLen;
    if (VarRec) WorkLen = SaveLen = TempLen;
    WorkRefNr = SaveRefNr = TempRefNr;
    std::memcpy(WorkBuffer.data(), TempBuffer.data(), len);
    std::memcpy(SaveBuffer.data(), TempBuffer.data(), len);
}

void IFDriver::SaveWorkBuffer()
{
    SaveRefNr = WorkRefNr;
    size_t len = DatSLen;
    if (VarRec) {
        SaveLen = WorkLen;
        len = WorkLen;
    }
    // The copy is capped at the save buffer's size.
    std::memcpy(SaveBuffer.data(), WorkBuffer.data(), std::min(len, SaveBuffer.size()));
}

int IFDriver::biAddRec()
{
    const int r = retry([&] {
        if (!VarRec) {
            e_.IsamAddRec(FileBlockPtr, WorkRefNr, WorkBuffer.data());
        } else if (WriteWorkLen != 0) {
            e_.AddVariableRec(FileBlockPtr, WorkRefNr, WorkBuffer.data(), WriteWorkLen);
            WorkLen = WriteWorkLen;
        } else {
            setEngineError(e_, err::NoWriteLength);
        }
    });
    // A failed add leaves no reference, so the work buffer no longer names a record. The write
    // length is reset after every write, so each write must set a new one.
    if (r > 0) WorkRefNr = -1;
    ResetUserWorkLen();
    return r;
}

int IFDriver::biPutRec()
{
    const int r = retry([&] {
        if (!VarRec) {
            e_.IsamPutRec(FileBlockPtr, WorkRefNr, WorkBuffer.data(), false);
        } else if (WriteWorkLen != 0) {
            e_.PutVariableRec(FileBlockPtr, WorkRefNr, WorkBuffer.data(), WriteWorkLen);
            WorkLen = WriteWorkLen;
        } else {
            setEngineError(e_, err::NoWriteLength);
        }
    });
    ResetUserWorkLen();
    return r;
}

int IFDriver::biDeleteRec()
{
    const int r = retry([&] {
        if (VarRec)
            e_.DeleteVariableRec(FileBlockPtr, WorkRefNr);
        else
            e_.IsamDeleteRec(FileBlockPtr, WorkRefNr);
    });
    ResetUserWorkLen();
    return r;
}

int IFDriver::biOpenFileBlock()
{
    // The driver's own set-up is checked before the engine is called, and its error is reported as
    // an engine error.
    if (const int32_t c = CheckIFDriver()) {
        setEngineError(e_, c);
        return ResultClass(c);
    }
    const int r =
        retry([&] { e_.IsamOpenFileBlock(FileBlockPtr, FileName, ReadOnly, AllReadOnly, Save, Net, MitMem); }, true);
    if (r != 0) {
        FileBlockPtr = nullptr;
        return r;
    }
    int32_t mismatch = 0;
    // The file's layout must match the driver: DID[0] holds the slot length, and DID[k] is
    // compared with KeyDescr[k-1] on key length and on duplicate keys. Any difference closes the
    // file again.
    if (FileBlockPtr->DID[0].SlotLength != DatSLen) {
        mismatch = err::RecordLengthDiffers;
    } else if (FileBlockPtr->NrOfKeys != NrOfKeys) {
        mismatch = err::KeyLayoutDiffers;
    } else {
        for (uint16_t k = 1; k <= NrOfKeys; ++k) {
            const IsamDIDRec& d = FileBlockPtr->DID[k];
            if (d.KeyLength != KeyDescr[k - 1].KeyLen || d.DupKeys != KeyDescr[k - 1].AllowDupKey)
                mismatch = err::KeyLayoutDiffers;
        }
    }
    if (mismatch == 0) return 0;
    e_.IsamCloseFileBlock(FileBlockPtr);
    // If that close fails, its failure replaces the layout error.
    const int32_t n = e_.IsamSuccess ? mismatch : err::LayoutCloseFailed;
    FileBlockPtr = nullptr;
    setEngineError(e_, n);
    return ResultClass(n);
}

int IFDriver::biCreateFileBlock()
{
    if (const int32_t c = CheckIFDriver()) {
        setEngineError(e_, c);
        return ResultClass(c);
    }
    std::vector<IsamKeyDef> keys;
    // Keys are passed in KeyDescr order, so key k of the file is KeyDescr[k-1].
    for (const KeyDescriptorDef& k : KeyDescr)
        keys.push_back({k.KeyLen, k.AllowDupKey});
    return retry([&] { e_.IsamCreateFileBlock(FileName, DatSLen, NrOfKeys, keys); });
}

void IFDriver::biRebuild()
{
    std::vector<IsamKeyDef> keys;
    for (const KeyDescriptorDef& k : KeyDescr)
        keys.push_back({k.KeyLen, k.AllowDupKey});
    const ReXUserProc rex = ProcReXUser;
    const std::string name = DriverName;
    // ReXFirst comes before the rebuild and ReXFinal after it, even when the rebuild fails.
    // Progress is forwarded only when a callback is set, with the length cut to 16 bits.
    if (rex) rex(name, ReXFirst, 0, 0, 0, WorkBuffer.data(), 0);
    IsamReorg reorg(e_);
    // Key records of the rebuild are sized by the driver's buffer size.
    reorg.keyRecordSize = BufferSize;
    if (rex)
        reorg.progress = [&](int keyNr, int32_t read, int32_t done, const uint8_t* rec, int32_t len) {
            rex(name, ReXPerform, keyNr, read, done, rec, static_cast<uint16_t>(len));
        };
    const ReorgBuildKey build = [this](const uint8_t* rec, int k) { return BuildKey(rec, uint16_t(k)); };
    retry([&] {
        if (VarRec)
            reorg.RebuildVarFile(FileName, DatSLen, NrOfKeys, build, keys);
        else
            reorg.RebuildFile(FileName, DatSLen, NrOfKeys, build, keys);
    });
    if (rex) rex(name, ReXFinal, 0, 0, 0, WorkBuffer.data(), 0);
}

int IFDriver::biCloseFileBlock()
{
    return retry([&] { e_.IsamCloseFileBlock(FileBlockPtr); });
}

std::string IFDriver::BuildKey(const uint8_t* rec, uint16_t keyNr) const
{
    if (!UserBuildKey) return {};
    std::string k = UserBuildKey(rec, keyNr);
    // Keys are cut to 50 bytes; with no key function every key is empty.
    if (k.size() > 50) k.resize(50);
    return k;
}

int32_t IFDriver::iGetStartingLongInt(int32_t refNr, int32_t& buf)
{
    // A short read is cleared in the engine but still returned, so a scan can tell the file's end
    // from other failures.
    retry([&] { e_.IsamGetRecStart(FileBlockPtr, refNr, buf); });
    const int32_t n = e_.IsamSuccess ? 0 : e_.IsamErrorNr;
    if (n == err::ShortRead) e_.IsamResetError();
    return n;
}

bool IFDriver::iThisRecIsValid(int32_t ref)
{
    e_.IsamResetError();
    // Starts at -1, so a failed read is never taken for a valid record.
    int32_t b = -1;
    return iGetStartingLongInt(ref, b) == 0 && b == 0;
}

bool IFDriver::iFindNextValidRec(int32_t& ref)
{
    e_.IsamResetError();
    for (;;) {
        // The scan starts at ref+1 and stops at the first valid slot or the first failed read. The
        // failure is kept in ScanError for pushSequStop.
        ++ref;
        int32_t b = -1;
        ScanError = iGetStartingLongInt(ref, b);
        if (ScanError != 0) return false;
        if (b == 0) return true;
    }
}

void IFDriver::pushSequStop(int32_t ref, int32_t subNr)
{
    // A read that failed for another reason than the end of the file is that failure, not the end.
    if (ScanError != err::ShortRead) {
        pushEngine(subNr, 0, ref);
        return;
    }
    // The file ends before the slots its header counts: it was cut short, and the records past the cut are
    // missing, not absent.
    const int32_t fl = FileLenPrim();
    // If the file length cannot be read, nothing is pushed here.
    if (fl < 0) return;
    // A scan stopped at slot 40 of a 100-slot length is a cut file (ShortRead); one stopped at 100
    // or beyond has simply reached the end.
    if (ref < fl)
        push(err::ShortRead, subNr, 0, ref);
    else
        push(err::NoFurtherSequRec, subNr);
}

bool IFDriver::iFindPrevValidRec(int32_t& ref)
{
    e_.IsamResetError();
    // Unlike the forward scan, ref itself is tested first: with 5 invalid and 4 valid, ref ends at
    // 4. The scan never goes below 1.
    if (ref <= 0) return false;
    for (;;) {
        int32_t b = -1;
        if (iGetStartingLongInt(ref, b) != 0) return false;
        if (b == 0) return true;
        if (--ref <= 0) return false;
    }
}

bool IFDriver::buffersEqual(const std::vector<uint8_t>& a, uint16_t lenA, const std::vector<uint8_t>& b,
                            uint16_t lenB) const
{
    uint16_t n = DatSLen;
    if (VarRec) {
        // Variable-length records of different lengths are unequal without comparing bytes. The
        // compared length is capped by both buffer sizes, and a set compare function replaces the
        // byte compare.
        if (lenA != lenB) return false;
        n = lenA;
    }
    n = static_cast<uint16_t>(std::min<size_t>({n, a.size(), b.size()}));
    if (ProcCompBuffers) return ProcCompBuffers(a.data(), b.data(), n);
    return std::memcmp(a.data(), b.data(), n) == 0;
}

// ---- Opening within the handle budget

int IFDriver::IsInOpenList() const
{
    // A negative head means the engine is stopped. The list is circular: the walk starts at the
    // head's Prev and follows Prev until it returns to its start.
    if (sh_.OpenListHead < 0) return -1;
    const int start = sh_.OpenList[size_t(sh_.OpenListHead)].Prev;
    int i = start;
    do {
        if (sh_.OpenList[size_t(i)].DPtr_ == this) return i;
        i = sh_.OpenList[size_t(i)].Prev;
    } while (i != start);
    return -1;
}

void IFDriver::OpenIFD(bool relink)
{
    DebugStack& st = *sh_.ActiveDebugStack;
    const uint16_t old = st.SetSubFunction(192);
    if (sh_.OpenListHead < 0) {
        // The engine is stopped: nothing can be opened.
        push(err::EngineNotStarted, 1);
        st.ResetSubFunction(old);
        return;
    }
    // A driver already in the list is only marked as used again.
    int entry = IsInOpenList();
    if (entry < 0) {
        const uint16_t need = HandlesNeeded();
        // Handles above the budget, with one handle of the maximum kept back. Used 8, need 3 and
        // max 10 give 8+3-9 = 2, so entries holding at least 2 handles must be closed.
        const int excess = int(sh_.IFDUsedHandles) + need - (int(sh_.IFDMaxHandles) - 1);
        auto& L = sh_.OpenList;
        // Within budget, the first entry without a driver, searched forward from the head, is
        // taken.
        if (excess <= 0) {
            int i = sh_.OpenListHead;
            do {
                if (!L[size_t(i)].DPtr_) {
                    entry = i;
                    break;
                }
                i = L[size_t(i)].Next;
            } while (i != sh_.OpenListHead);
        } else {
            // A new open by another driver restarts the search for room forward.
            if (!relink && sh_.LastRoomDriver != this) {
                sh_.LastRoomDriver = this;
                sh_.RoomSearchBackward = false;
            }
            std::vector<int> victims;
            int freed = 0;
            bool again = true;
            while (again) {
                again = false;
                victims.clear();
                freed = 0;
                const int start = sh_.RoomSearchBackward ? L[size_t(sh_.OpenListHead)].Prev : sh_.OpenListHead;
                int i = start;
                do {
                    IsamShell::OpenEntry& o = L[size_t(i)];
                    // A driver that holds locks is never closed.
                    if (o.DPtr_ && o.UsedHandles > 0 && !o.DPtr_->LockIsLeft()) {
                        // When a relink reaches the driver that last made room, the search is
                        // restarted backward from the tail.
                        if (o.DPtr_ == sh_.LastRoomDriver && relink && !sh_.RoomSearchBackward) {
                            sh_.RoomSearchBackward = true;
                            again = true;
                            break;
                        }
                        victims.push_back(i);
                        freed += o.UsedHandles;
                    }
                    i = sh_.RoomSearchBackward ? o.Prev : o.Next;
                } while (freed < excess && i != start);
            }
            if (freed < excess) {
                push(err::NoHandlesFree, 1);
                st.ResetSubFunction(old);
                return;
            }
            for (int v : victims) {
                IFDriver* d = L[size_t(v)].DPtr_;
                // A victim whose close fails keeps its entry; the open stops there, with that
                // close's error pushed.
                d->CloseFilePrim(v);
                if (L[size_t(v)].DPtr_) {
                    st.ResetSubFunction(old);
                    return;
                }
            }
            // The first victim's freed entry is reused for this driver.
            entry = victims.front();
        }
        // The entry is taken before opening. If the open fails, it is released again only if it
        // still names this driver.
        sh_.OpenList[size_t(entry)].DPtr_ = this;
        OpenFilePrim();
        if (!FileBlockPtr) {
            if (sh_.OpenList[size_t(entry)].DPtr_ == this) sh_.OpenList[size_t(entry)].DPtr_ = nullptr;
            st.ResetSubFunction(old);
            return;
        }
        // A rebuild during the open closes every open entry, this one too: it is taken again here.
        sh_.OpenList[size_t(entry)].DPtr_ = this;
        sh_.OpenList[size_t(entry)].UsedHandles = need;
        // Handles are added to the total only after a successful open.
        sh_.IFDUsedHandles = static_cast<uint16_t>(sh_.IFDUsedHandles + need);
    }
    sh_.MarkOpenEntryUsed(entry);
    st.ResetSubFunction(old);
}

void IFDriver::OpenFilePrim()
{
    DebugStack& st = *sh_.ActiveDebugStack;
    const uint16_t old = st.SetSubFunction(189);
    // Each repair is tried once: a file that is still refused after it is reported, not repaired forever.
    bool rebuilt = false;
    bool created = false;
    while (sh_.IFDErrorClass == 0) {
        const int r = biOpenFileBlock();
        if (r == 0) break;
        // Class 2 ends the attempts, with the engine's error pushed.
        if (r == 2) {
            pushEngine(1);
            break;
        }
        const int32_t n = e_.IsamErrorNr;
        // A defective index can be rebuilt only when the file is writable and the user agrees.
        // Otherwise it is reported, with class 4 when not read-only.
        if (n == err::IndexDefective || n == err::PageSizeNotMultiple || n == err::KeyLayoutDiffers) {
            if (ReadOnly) {
                push(err::IndexDefectiveReadOnly, 2);
            } else if (!rebuilt && FuncYesNoRequest && FuncYesNoRequest(DriverName, IUIndexDefect)) {
                rebuilt = true;
                RebuildPrim();
                continue;
            } else {
                push(n, 3, 0, 0, 4);
            }
            break;
        }
        // A missing file is created only when the driver allows it and the user agrees.
        if (n == err::FileNotFound) {
            if (!CreateOnFail) {
                push(err::DataFileMissing, 4);
            } else if (!created && FuncYesNoRequest && FuncYesNoRequest(DriverName, IUFileNotExist)) {
                created = true;
                CreateFilePrim();
                continue;
            } else {
                push(err::CreateRefused, 5);
            }
            break;
        }
        pushEngine(6);
        break;
    }
    st.ResetSubFunction(old);
}

void IFDriver::CloseFilePrim(int entry)
{
    DebugStack& st = *sh_.ActiveDebugStack;
    const uint16_t old = st.SetSubFunction(190);
    if (FileBlockPtr) {
        if (biCloseFileBlock() > 0) {
            pushEngine(1);
            // An incomplete close still releases the entry; any other failure keeps the file block
            // and the entry.
            if (e_.IsamErrorNr != err::CloseIncomplete) {
                st.ResetSubFunction(old);
                return;
            }
        }
        FileBlockPtr = nullptr;
    }
    // With -1 the driver's own entry is looked up.
    sh_.ReleaseOpenEntry(entry >= 0 ? entry : IsInOpenList());
    ActiveKeyNr = 0;
    st.ResetSubFunction(old);
}

void IFDriver::CreateFilePrim()
{
    DebugStack& st = *sh_.ActiveDebugStack;
    const uint16_t old = st.SetSubFunction(187);
    // The file is closed first; it is created only while no error class is set.
    CloseFilePrim(-1);
    if (sh_.IFDErrorClass <= 0 && biCreateFileBlock() > 0) pushEngine(1);
    st.ResetSubFunction(old);
}

void IFDriver::DeleteFilePrim()
{
    DebugStack& st = *sh_.ActiveDebugStack;
    const uint16_t old = st.SetSubFunction(203);
    if (const int32_t c = CheckIFDriver()) {
        push(c, 1);
    } else {
        if (FileBlockPtr) CloseFilePrim(-1);
        // The file is deleted only if the close left no error class.
        if (sh_.IFDErrorClass == 0 && retry([&] { e_.IsamDeleteFileBlock(FileName); }) > 0) pushEngine(2);
    }
    st.ResetSubFunction(old);
}

void IFDriver::RebuildPrim()
{
    DebugStack& st = *sh_.ActiveDebugStack;
    const uint16_t old = st.SetSubFunction(188);
    if (const int32_t c = CheckIFDriver()) {
        push(c, 1);
    } else {
        // Every open file of the shell is closed before the rebuild, including this driver's.
        // OpenIFD takes its entry again afterwards.
        sh_.CloseAllOpenFiles();
        if (sh_.IFDErrorClass <= 0) {
            biRebuild();
            if (!e_.IsamSuccess) pushEngine(2);
        }
    }
    st.ResetSubFunction(old);
}

} // namespace tavrel::isam
