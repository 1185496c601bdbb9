// Converting an old contest log of 100,000 QSOs (216-byte records, written as the old data file) into its SQLite
// table through the table layer's conversion, beside the floor: reading the same data file sequentially and
// inserting its rows with raw sqlite3 in one transaction into a table of the same layout with the same indexes
// (the statements that made the converted table, read from its database). The ratio of the two is printed at
// the end (goal: 1.5).
//
// The old file is read through the legacy engine by a small driver over its record calls (record-number order,
// as the conversion reads), so that the time covers the engine's reads, the copy into the table's record, the
// column mapping and the inserts.
#include "core/Cp1252.h"
#include "isam/engine.h"
#include "storage/Altdaten.h"
#include "storage/DbTreiber.h"
#include "storage/IsamSchnittstelle.h"
#include "storage/SqliteConnections.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

constexpr int kQsos = 100000;
constexpr int kSize = 216;

// The fields the table keeps as columns: QSO number at 4, call string[14] at 8, date at 23, time at 27, band at
// 31, mode at 32, sent and received number at 33 and 37, received exchange string[10] at 41; the rest is the
// record's other fields.
QByteArray qso(int i)
{
    // For example, i = 5 gives QSO number 5, call "DL5ÄÖ", date 150000 + 0, time 35, band 6, mode
    // 2, sent number 5, received number 65 and exchange "JO5". Bytes 0 to 3 stay zero, which is
    // what the driver's sequential read takes as a slot in use. The % 99991 keeps the call number
    // at five digits or fewer, well within the 14 characters of the call field.
    ByteRecord b(kSize);
    b.setI32(4, i);
    b.setShortString(8, 14, QStringLiteral("DL%1ÄÖ").arg(i % 99991));
    // The date rises by one every 1,000 QSOs: QSO 100,000 gets 150100.
    b.setI32(23, 150000 + i / 1000);
    b.setI32(27, (i * 7) % 86400);
    b.bytes()[31] = char(1 + i % 12);
    b.bytes()[32] = char(i % 3);
    b.setI32(33, i);
    b.setI32(37, (i * 13) % 5000);
    b.setShortString(41, 10, QStringLiteral("JO%1").arg(i % 90));
    // Fills the bytes after the exchange with a pattern, so the blob column gets varied bytes;
    // e.g. QSO 1, byte 52 holds 53.
    for (int k = 52; k < kSize; ++k)
        b.bytes()[k] = char((i + k) & 0x7F);
    return b.bytes();
}

// The old data file: header slot (free head -1, no free slots, highest slot, slot length, no keys, clean),
// then one slot per record.
void schreibeDat(const QString& path)
{
    // Slot 0 is the header. The slot length of kSize and the highest slot of kQsos must match what
    // the driver's read loop uses as its bounds.
    QByteArray dat(kSize, '\0');
    auto put = [&](int at, int32_t v) { std::memcpy(dat.data() + at, &v, 4); };
    put(0, -1);
    put(4, 0);
    put(8, kQsos);
    put(12, kSize);
    put(16, 0);
    // Reserves the whole file at once: 216 bytes times 100,001 slots is 21,600,216 bytes.
    dat.reserve(qsizetype(kSize) * (kQsos + 1));
    // Slot i holds QSO i, so the QSO number equals the slot number.
    for (int i = 1; i <= kQsos; ++i)
        dat += qso(i);
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(dat);
}

// Each entry gives name:type, and sometimes a third part after a further colon; Nummer and Call
// carry KEY. The floor's INSERT lists the same ten names in this order.
const QStringList kSpalten = {QStringLiteral("Nummer:longint:KEY"), QStringLiteral("Call:string[14]:KEY"),
                              QStringLiteral("Datum:longint"),      QStringLiteral("Zeit:longint"),
                              QStringLiteral("Band:byte"),          QStringLiteral("Mode:byte"),
                              QStringLiteral("NrS:longint"),        QStringLiteral("NrE:longint"),
                              QStringLiteral("ZusE:string[10]"),    QStringLiteral("Rec:BLOB:")};

// Maps record to columns only. When inBuffer is set, the call returns without touching the record.
// It sets the nine typed columns from the offsets qso() writes, as strings, and does not name Rec.
void zuordnen(ByteRecord& b, TSqliteFelder& f, bool inBuffer, TSqLiteDriver*)
{
    if (inBuffer) return;
    f.SetWert(QStringLiteral("Nummer"), QString::number(b.i32(4)));
    f.SetWert(QStringLiteral("Call"), b.shortString(8, 14));
    f.SetWert(QStringLiteral("Datum"), QString::number(b.i32(23)));
    f.SetWert(QStringLiteral("Zeit"), QString::number(b.i32(27)));
    f.SetWert(QStringLiteral("Band"), QString::number(uint8_t(b.data()[31])));
    f.SetWert(QStringLiteral("Mode"), QString::number(uint8_t(b.data()[32])));
    f.SetWert(QStringLiteral("NrS"), QString::number(b.i32(33)));
    f.SetWert(QStringLiteral("NrE"), QString::number(b.i32(37)));
    f.SetWert(QStringLiteral("ZusE"), b.shortString(41, 10));
}

// A driver over the engine's record calls: enough for the conversion's sequential read.
class SeqTreiber : public IFDriver
{
public:
    // Only the sequential reads and the record count are implemented. Every keyed, positioned or
    // writing call sets fehler to 1, so a conversion that tried one would see an error. fehler is
    // the value BenchEngine reports as the error for the driver it made last.
    explicit SeqTreiber(tavrel::isam::IsamEngine& e) : m_e(e) {}
    ~SeqTreiber() override
    {
        if (m_fb) m_e.IsamCloseFileBlock(m_fb);
    }
    int32_t fehler = 0;
    bool InitEMS(std::unique_ptr<IFDriver>*, const QString&, const QString& datei, bool, bool, bool, bool, uint16_t,
                 uint16_t, int bufferSize, FuncBuildKey, uint16_t) override
    {
        // The work buffer gets the buffer size passed in, and each sequential read fills it.
        m_work = ByteRecord(bufferSize);
        m_e.IsamOpenFileBlock(m_fb, QFile::encodeName(datei).toStdString(), true, false, false, false, false);
        fehler = m_e.IsamSuccess ? 0 : m_e.IsamErrorNr;
        return m_e.IsamSuccess;
    }
    void IFDDefineKey(uint16_t, uint16_t, bool) override {}
    void IFDSetReXUserProc(ReXUserProc) override {}
    ByteRecord& IFDGetWorkBufferAddress() override { return m_work; }
    void IFDSetAutoKey(uint16_t, int) override {}
    void IFDSetFlushAfterWrite(bool) override {}
    bool IFDGetFlushAfterWrite() const override { return false; }
    // Reports an error if InitEMS left no open file block.
    void IFDOpenFile() override { fehler = m_fb ? 0 : 9903; }
    void IFDFirstRec(uint16_t) override { fehler = 1; }
    void IFDLastRec(uint16_t) override { fehler = 1; }
    void IFDNextRec(uint16_t) override { fehler = 1; }
    void IFDPrevRec(uint16_t) override { fehler = 1; }
    void IFDFindRec(uint16_t, const IFDKeyStr&) override { fehler = 1; }
    void IFDSearchRec(uint16_t, const IFDKeyStr&) override { fehler = 1; }
    void IFDGetRecByRefNr(int32_t) override { fehler = 1; }
    // The first read starts at slot 1, just past the header. The next read starts one slot after
    // the record last found.
    void IFDGetFirstSequRec() override { lies(1); }
    void IFDGetNextSequRec() override { lies(m_ref + 1); }
    void IFDSetReadWorkLen(uint16_t) override {}
    void IFDSetWriteWorkLen(uint16_t) override {}
    void IFDChangeRec() override { fehler = 1; }
    void IFDAddRec() override { fehler = 1; }
    void IFDDeleteRec(IFDPositions) override { fehler = 1; }
    void IFDClearWorkBuffer() override { m_work.clear(); }
    void IFDDeleteFile() override { fehler = 1; }
    // Takes the record count from the engine and sets fehler from the engine's state right after
    // the call.
    int32_t IFDUsedRecs() override
    {
        const int32_t n = m_e.IsamUsedRecs(m_fb);
        fehler = m_e.IsamSuccess ? 0 : m_e.IsamErrorNr;
        return n;
    }
    int32_t IFDUsedKeys(uint16_t) override { return 0; }
    int32_t IFDGetWorkRefNr() override { return m_ref; }
    void IFDNextKey(uint16_t, int32_t&, IFDKeyStr&) override { fehler = 1; }
    void IFDPrevKey(uint16_t, int32_t&, IFDKeyStr&) override { fehler = 1; }
    void IFDFindKeyandRef(uint16_t, int32_t&, IFDKeyStr&, int) override { fehler = 1; }
    IFDKeyStr IFDBuildKeyWithNumber(uint16_t) override { return {}; }
    void IFDLockFileBlock() override {}
    void IFDReadLockFileBlock() override {}
    void IFDUnLockFileBlock() override {}
    void IFDGetLockRetries(uint16_t&, FuncUserYesNo&) override {}
    void IFDSetLockRetries(uint16_t, FuncUserYesNo) override {}
    void IFDSaveDriverStatus(uint16_t, DStat&) override {}
    void IFDRestoreDriverStatus(DStat&, IFDStatusRestoreOption) override {}
    void IFDGetApprKeyAndRef(uint16_t, uint16_t, uint16_t, IFDKeyStr&, int32_t&) override { fehler = 1; }
    void IFDGetApprRelPos(uint16_t, uint16_t&, uint16_t, const IFDKeyStr&, int32_t) override { fehler = 1; }
    bool IsNet() const override { return false; }
    int biSearchKey(uint16_t, int32_t&, IFDKeyStr&) override { return 1; }
    int biNextKey(uint16_t, int32_t&, IFDKeyStr&) override { return 1; }
    bool biFileBlockIsReadLocked(bool) override { return false; }
    bool biFileBlockIsLocked(bool) override { return false; }
    bool VarRec() const override { return false; }

private:
    // Reads slots from ab up to the file's highest slot and stops at the first slot whose first
    // int is zero. It skips the others. For example, with m_ref at 7 the next read tries 8, and
    // moves on to 9 if slot 8's first int is nonzero. An engine failure stops the scan with that
    // error. Running past the highest slot sets NoFurtherSequRec.
    void lies(int32_t ab)
    {
        const int32_t hoechster = m_fb->DID[0].HighestSlot;
        for (int32_t r = ab; r <= hoechster; ++r) {
            m_e.IsamGetRec(m_fb, r, m_work.data(), true);
            if (!m_e.IsamSuccess) {
                fehler = m_e.IsamErrorNr;
                return;
            }
            if (m_work.i32(0) != 0) continue; // a free slot
            m_ref = r;
            fehler = 0;
            return;
        }
        fehler = isamerr::NoFurtherSequRec;
    }
    tavrel::isam::IsamEngine& m_e;
    tavrel::isam::IsamFileBlock* m_fb = nullptr;
    ByteRecord m_work{0};
    int32_t m_ref = 0;
};

// Puts the engine interface over one real engine, which every SeqTreiber it makes shares. The
// error calls report the fehler of the driver made last, or 0 before any; error kind and class
// collapse that value to 0 or 1.
class BenchEngine : public IsamEngine
{
public:
    tavrel::isam::IsamEngine e;
    SeqTreiber* letzter = nullptr;
    bool SpecialDebugStackInit() override { return true; }
    void SetErrorFileName(const QString&) override {}
    // Ignores its arguments and always starts the engine with 0 and 160.
    void IFDInitIsam(int, int, int) override { e.IsamInitEngine(0, 160); }
    void IFDExitIsam(QString&) override { e.IsamExitEngine(); }
    bool IsamInitialized() const override { return e.IsamEngineStarted(); }
    std::unique_ptr<IFDriver>* IFDFindDriver(const QString&) override { return nullptr; }
    void SetYesNoRequest(FuncUserYesNo) override {}
    std::unique_ptr<IFDriver> neuerTreiber() override
    {
        auto d = std::make_unique<SeqTreiber>(e);
        letzter = d.get();
        return d;
    }
    int32_t IFDError() const override { return letzter ? letzter->fehler : 0; }
    void setIFDError(int32_t f) override
    {
        if (letzter) letzter->fehler = f;
    }
    int32_t IFDLowError() const override { return IFDError(); }
    int IFDErrorKind() const override { return IFDError() == 0 ? 0 : 1; }
    bool IFDFunctionActive() const override { return false; }
    void setIFDForcedExit(bool) override {}
    int IFDErrorClass() const override { return IFDError() == 0 ? 0 : 1; }
};

// Adds the driver pointer that the benchmark passes to initTreiber and then to CloseTreiber.
class ToDatLog : public ToDatBase
{
public:
    TdbTreiber* isam = nullptr;
};

// One temporary folder for the whole process. It holds K.DAT, F.DAT, contest.db and boden.db.
QTemporaryDir& ordner()
{
    static QTemporaryDir d;
    return d;
}

// The wall times of every run (with --benchmark_repetitions, the median is compared).
std::vector<double> konvertierungMs, bodenMs;
// The QSO count and row count of the last run of each benchmark; the checks and main's report use
// them.
int konvertiert = 0, bodenZeilen = 0;

// The statements that made the converted table and its indexes (the floor makes its table with them).
std::vector<std::string> schema;

void leseSchema(const QString& db)
{
    sqlite3* s = nullptr;
    // If the database cannot be opened, schema keeps whatever an earlier run left in it.
    if (sqlite3_open_v2(QFile::encodeName(db).constData(), &s, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(s);
        return;
    }
    sqlite3_stmt* st = nullptr;
    // Takes the statements of table K, whatever the case of its name, and skips entries without
    // SQL. The table comes first, because type = 'index' sorts false before true, and the indexes
    // follow by name. That order lets the floor replay them into an empty file.
    sqlite3_prepare_v2(s,
                       "SELECT sql FROM sqlite_master WHERE tbl_name = 'K' COLLATE NOCASE AND sql IS NOT NULL "
                       "ORDER BY type = 'index', name",
                       -1, &st, nullptr);
    schema.clear();
    while (sqlite3_step(st) == SQLITE_ROW)
        schema.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(s);
}

void BM_Konvertierung(benchmark::State& state)
{
    const QString pfad = ordner().filePath(QStringLiteral("K"));
    for (auto _ : state) {
        state.PauseTiming();
        // Each run writes a fresh K.DAT and removes contest.db, so every conversion starts from an
        // empty database with the full old file in place.
        schreibeDat(pfad + QStringLiteral(".DAT"));
        QFile::remove(ordner().filePath(QStringLiteral("contest.db")));
        ToSQLiteDriverListe liste;
        // The globals must point at this run's driver list and engine before initTreiber and be
        // cleared after the close, since both objects live only for this iteration.
        oSQLiteDriverListe = &liste;
        BenchEngine engine;
        engine.IFDInitIsam(2, 160, 32);
        oIsamEngine = &engine;
        ToDatLog def;
        ToKeys keys;
        keys.add(5, false, QStringLiteral("Nummer"));
        keys.add(15, true, QStringLiteral("Call"));
        TdbTreiber* local = nullptr;
        state.ResumeTiming();
        // Only the initTreiber call is inside t0 to t1. The writing of the file, the close and the
        // reading of the schema are excluded.
        const auto t0 = std::chrono::steady_clock::now();
        // The table opens empty; the conversion check finds K.DAT and copies it.
        def.initTreiber(eTreiberSQLite, def.isam, kSize, kSize, QStringLiteral("K"), pfad, 2, nullptr, false,
                        eTreiberTabContest, eTreiberKonvertStd, kSpalten, zuordnen, local, nullptr, &keys, nullptr);
        const auto t1 = std::chrono::steady_clock::now();
        state.PauseTiming();
        konvertierungMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        // The record count of the converted table, or 0 when initTreiber returned no driver.
        konvertiert = local ? local->trUsedRecs() : 0;
        def.CloseTreiber(eTreiberSQLite, def.isam, true, local);
        delete local;
        oIsamEngine = nullptr;
        oSQLiteDriverListe = nullptr;
        // Read after the close, so the floor replays the table and indexes that this run's
        // conversion made.
        leseSchema(ordner().filePath(QStringLiteral("contest.db")));
        // Removes this folder after every run, so each run starts with the same folder contents.
        QDir(ordner().filePath(QStringLiteral("PVOLD"))).removeRecursively();
        state.ResumeTiming();
    }
    // Checks only the count of the last run.
    if (konvertiert != kQsos) state.SkipWithError("records missing");
}

// Depends on schema, which BM_Konvertierung fills; Google Benchmark runs benchmarks in the order
// they are registered. If the conversion is filtered out, schema is empty, the statements fail and
// the run is marked as an error. The timed part covers opening the file, creating the schema, all
// the inserts in one transaction, the commit and the close.
void BM_Boden(benchmark::State& state)
{
    const QString pfad = ordner().filePath(QStringLiteral("F.DAT"));
    const std::string db = ordner().filePath(QStringLiteral("boden.db")).toStdString();
    for (auto _ : state) {
        state.PauseTiming();
        schreibeDat(pfad);
        QFile::remove(QString::fromStdString(db));
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        sqlite3* s = nullptr;
        sqlite3_open(db.c_str(), &s);
        for (const std::string& sql : schema)
            sqlite3_exec(s, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_exec(s, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(s,
                           "INSERT INTO K (Nummer, Call, Datum, Zeit, Band, Mode, NrS, NrE, ZusE, Rec) "
                           "VALUES (?,?,?,?,?,?,?,?,?,?)",
                           -1, &st, nullptr);
        FILE* f = std::fopen(QFile::encodeName(pfad).constData(), "rb");
        std::vector<char> slot(kSize);
        // Skips the header slot, as the driver's first read starting at slot 1 does.
        std::fseek(f, kSize, SEEK_SET);
        int n = 0;
        while (std::fread(slot.data(), 1, kSize, f) == size_t(kSize)) {
            const ByteRecord b(QByteArray(slot.data(), kSize), kSize);
            // Parses the same offsets as zuordnen, so both sides insert the same values.
            const QByteArray call = b.shortString(8, 14).toUtf8(), zus = b.shortString(41, 10).toUtf8();
            sqlite3_bind_int(st, 1, b.i32(4));
            sqlite3_bind_text(st, 2, call.constData(), int(call.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 3, b.i32(23));
            sqlite3_bind_int(st, 4, b.i32(27));
            sqlite3_bind_int(st, 5, uint8_t(b.data()[31]));
            sqlite3_bind_int(st, 6, uint8_t(b.data()[32]));
            sqlite3_bind_int(st, 7, b.i32(33));
            sqlite3_bind_int(st, 8, b.i32(37));
            sqlite3_bind_text(st, 9, zus.constData(), int(zus.size()), SQLITE_TRANSIENT);
            // The whole 216-byte slot goes into Rec. SQLITE_TRANSIENT copies it, because the next
            // fread overwrites the buffer.
            sqlite3_bind_blob(st, 10, slot.data(), kSize, SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
            ++n;
        }
        std::fclose(f);
        sqlite3_finalize(st);
        sqlite3_exec(s, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(s);
        const auto t1 = std::chrono::steady_clock::now();
        bodenMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        bodenZeilen = n;
    }
    // Both checks may fire in one run; each marks the benchmark as an error.
    if (schema.empty()) state.SkipWithError("the converted table's layout is missing: run BM_Konvertierung first");
    if (bodenZeilen != kQsos) state.SkipWithError("rows missing");
}

} // namespace

BENCHMARK(BM_Konvertierung)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Boden)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    altdaten::installiere([](const altdaten::Meldung&) {}); // the benchmark reads its rows, not the report
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Takes a copy and sorts it. For example, {120, 100, 110} gives 110, and {100, 110, 120, 130}
    // gives 115. An empty list gives 0.
    auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    const double k = median(konvertierungMs), b = median(bodenMs);
    // Conversion time over floor time, e.g. 1800 ms over 1400 ms gives 1.29, which is within the
    // goal. A missing floor gives 0.
    const double ratio = b > 0 ? k / b : 0;
    std::printf("\nconversion of %d QSOs: %.0f ms; floor (sequential read + raw sqlite3 insert, same table and "
                "indexes): %.0f ms; ratio %.2f (goal <= 1.5) %s (wall, median of %zu)\n",
                konvertiert, k, b, ratio, ratio <= 1.5 ? "ok" : "MISSED", bodenMs.size());
    return 0;
}
