// The key browser over the test table on the SQLite driver: pages from the start and the end of a key and of
// a key range, moves that build only the new rows, a page around an entry, the filter, and the relative
// positions of a scroll bar; and the access of a key browser to a table on the legacy engine.
#include "browse/KBrowser.h"
#include "browse/KBrowserIsam.h"
#include "browse_fixture.h"
#include "storage/altdaten_fixture.h"
#include "support/ScopedGlobal.h"

namespace {
std::vector<qint64> refs(const TKBrowser& kb)
{
    std::vector<qint64> r;
    for (int s = 1; s <= kb.LastDSRow(); ++s)
        r.push_back(kb.row(s).Ref);
    return r;
}
std::vector<qint64> folge(qint64 von, qint64 bis, qint64 schritt = 1)
{
    std::vector<qint64> r;
    for (qint64 i = von; schritt > 0 ? i <= bis : i >= bis; i += schritt)
        r.push_back(i);
    return r;
}
} // namespace

class KBrowser : public BrowseFixture
{
protected:
    std::unique_ptr<TKBrowser> neu(int anzahl, const QString& lo = QString(), const QString& hi = QString())
    {
        auto kb = std::make_unique<TKBrowser>(&treiber, anzahl, 2, lo, hi);
        kb->BuildRow = [this](RowRec& r) {
            ++gebaut;
            r.Row = QStringLiteral("Zeile %1").arg(r.Ref);
        };
        return kb;
    }
    int gebaut = 0;
};

TEST_F(KBrowser, PagesThroughAKeyBuildingOnlyNewRows)
{
    fuelle(300);
    auto kb = neu(20);
    ASSERT_EQ(kb->BuildFirstPage(), TKBrowser::kOk);
    EXPECT_EQ(refs(*kb), folge(1, 20));
    EXPECT_EQ(kb->row(7).Row, QStringLiteral("Zeile 7"));
    EXPECT_TRUE(kb->row(7).RowBuilt);
    EXPECT_EQ(gebaut, 20);
    kb->SetCurDSRow(4);
    int moved = 0;
    gebaut = 0;
    ASSERT_EQ(kb->BuildNextPage(5, moved), TKBrowser::kOk);
    EXPECT_EQ(moved, 5);
    EXPECT_EQ(refs(*kb), folge(6, 25));
    EXPECT_EQ(gebaut, 5); // the rows that stayed are not built again
    EXPECT_EQ(kb->CurDSRow(), 4);
    EXPECT_EQ(kb->GetCurrentDatRef(), 9);
    ASSERT_EQ(kb->BuildPrevPage(10, moved), TKBrowser::kOk);
    EXPECT_EQ(moved, 5); // only five entries lie before the page
    EXPECT_EQ(refs(*kb), folge(1, 20));
    ASSERT_EQ(kb->BuildLastPage(), TKBrowser::kOk);
    EXPECT_EQ(refs(*kb), folge(281, 300));
    EXPECT_EQ(kb->GetCurrentDatRef(), 300);
    // At the end nothing moves and the cursor goes to the last row.
    kb->SetCurDSRow(3);
    ASSERT_EQ(kb->BuildNextPage(20, moved), TKBrowser::kOk);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(kb->CurDSRow(), 20);
}

TEST_F(KBrowser, StaysWithinTheKeyRange)
{
    fuelle(300);
    // Calls DL00100 .. DL00119.
    auto kb = neu(30, QStringLiteral("DL0010"), QStringLiteral("DL0011"));
    ASSERT_EQ(kb->BuildFirstPage(), TKBrowser::kOk);
    EXPECT_EQ(refs(*kb), folge(100, 119));
    ASSERT_EQ(kb->BuildLastPage(), TKBrowser::kOk);
    EXPECT_EQ(refs(*kb), folge(100, 119));
    int moved = -1;
    ASSERT_EQ(kb->BuildNextPage(5, moved), TKBrowser::kOk);
    EXPECT_EQ(moved, 0);
    EXPECT_TRUE(kb->KeyInRange(QStringLiteral("DL00105||105")));
    EXPECT_FALSE(kb->KeyInRange(QStringLiteral("DL00120||120")));
    EXPECT_FALSE(kb->KeyInRange(QStringLiteral("DL00099||99")));
    // A range whose high key no entry starts with (a typed prefix): the last page ends before the first entry
    // after the range, also on a page higher than the range.
    auto prefix = neu(30, QStringLiteral("DL0001"), QStringLiteral("DL0001zzz"));
    ASSERT_EQ(prefix->BuildLastPage(), TKBrowser::kOk);
    EXPECT_EQ(refs(*prefix), folge(10, 19));
    EXPECT_EQ(prefix->GetCurrentDatRef(), 19);
    // A range with no entry gives an empty page, not an error.
    auto leer = neu(10, QStringLiteral("XX"), QStringLiteral("XY"));
    EXPECT_EQ(leer->BuildFirstPage(), TKBrowser::kEnde);
    EXPECT_EQ(leer->LastDSRow(), 0);
    EXPECT_EQ(leer->GetCurrentDatRef(), 0);
    EXPECT_EQ(leer->BuildLastPage(), TKBrowser::kEnde);
}

TEST_F(KBrowser, BuildsAPageAroundAnEntryAndFilters)
{
    fuelle(300);
    auto kb = neu(20);
    ASSERT_EQ(kb->BuildNewPage(QStringLiteral("DL00150||150"), 150, 5), TKBrowser::kOk);
    EXPECT_EQ(kb->CurDSRow(), 5);
    EXPECT_EQ(kb->GetCurrentDatRef(), 150);
    EXPECT_EQ(refs(*kb), folge(146, 165));
    // Near the end the page fills upwards, also when the entry is wanted in the first slot.
    for (int slot : {3, 1}) {
        ASSERT_EQ(kb->BuildNewPage(QStringLiteral("DL00299||299"), 299, slot), TKBrowser::kOk);
        EXPECT_EQ(refs(*kb), folge(281, 300)) << slot;
        EXPECT_EQ(kb->GetCurrentDatRef(), 299) << slot;
        EXPECT_EQ(kb->CurDSRow(), 19) << slot;
    }
    // An entry that is gone: the next one after its key.
    sql(QStringLiteral("DELETE FROM LISTE WHERE Nr = 150"));
    ASSERT_EQ(kb->BuildNewPage(QStringLiteral("DL00150||150"), 150, 1), TKBrowser::kOk);
    EXPECT_EQ(kb->GetCurrentDatRef(), 151);
    // The filter drops entries from the page.
    auto gerade = neu(10);
    gerade->PerformFilter = [](RowRec& r) { return r.Ref % 2 == 0; };
    ASSERT_EQ(gerade->BuildFirstPage(), TKBrowser::kOk);
    EXPECT_EQ(refs(*gerade), folge(2, 20, 2));
}

TEST_F(KBrowser, RelativePositionsForTheScrollBar)
{
    fuelle(300);
    auto kb = neu(20);
    ASSERT_EQ(kb->BuildNewPage(QStringLiteral("DL00150||150"), 150, 1), TKBrowser::kOk);
    EXPECT_EQ(kb->HGetApprRelPos(247), 149 * 247 / 299);
    QString key;
    qint64 ref = 0;
    ASSERT_TRUE(kb->HGetApprKeyAndRef(0, 247, key, ref));
    EXPECT_EQ(ref, 1);
    ASSERT_TRUE(kb->HGetApprKeyAndRef(247, 247, key, ref));
    EXPECT_EQ(ref, 300);
    EXPECT_TRUE(key.startsWith(QStringLiteral("DL00300")));
    // An empty table: position 0 and no entry.
    sql(QStringLiteral("DELETE FROM LISTE"));
    auto leer = neu(20);
    EXPECT_EQ(leer->BuildFirstPage(), TKBrowser::kEnde);
    EXPECT_EQ(leer->HGetApprRelPos(247), 0);
    EXPECT_FALSE(leer->HGetApprKeyAndRef(10, 247, key, ref));
}

TEST_F(KBrowser, RefusesToStartWithoutADriver)
{
    EXPECT_THROW(TKBrowser(nullptr, 20, 1, QString(), QString()), EConstructorInvalid);
}

// ---- the access to a table on the legacy engine ---------------------------------------------------------------

namespace {

// A driver of the in-memory engine that records the calls of the key browser's access and answers them.
class IsamProbe : public altdatentest::AltTreiber
{
public:
    explicit IsamProbe(altdatentest::AltEngine& e) : AltTreiber(e), m_engine(e) {}
    void IFDReadLockFileBlock() override
    {
        protokoll << QStringLiteral("lock");
        leseGesperrt = true;
    }
    void IFDUnLockFileBlock() override
    {
        protokoll << QStringLiteral("unlock");
        leseGesperrt = false;
    }
    bool biFileBlockIsReadLocked(bool) override { return leseGesperrt; }
    bool IsNet() const override { return netz; }
    void IFDGetLockRetries(uint16_t& n, FuncUserYesNo& f) override
    {
        n = retries;
        f = frage;
    }
    void IFDSetLockRetries(uint16_t n, FuncUserYesNo f) override
    {
        retries = n;
        frage = std::move(f);
    }
    void IFDGetRecByRefNr(int32_t ref) override
    {
        // A lock conflict: the question decides whether to go on; the engine reports class 2 when it gave up.
        gelesen = ref;
        gefragtBeimLesen = frage && frage(QStringLiteral("LOG"), IULockRec);
        retriesBeimLesen = retries;
        m_engine.fehler = ref == 13 ? 2 : 0;
    }
    void IFDSaveDriverStatus(uint16_t k, DStat& ds) override
    {
        ds.SaveSKeyNr = k;
        ds.SaveSRefNr = 77;
        protokoll << QStringLiteral("save %1").arg(k);
    }
    void IFDRestoreDriverStatus(DStat& ds, IFDStatusRestoreOption) override
    {
        protokoll << QStringLiteral("restore %1").arg(ds.SaveSRefNr);
    }
    void IFDGetApprRelPos(uint16_t k, uint16_t& pos, uint16_t scale, const IFDKeyStr& key, int32_t ref) override
    {
        pos = uint16_t(scale / 2);
        protokoll << QStringLiteral("relpos %1 %2 %3").arg(k).arg(QString::fromLatin1(key)).arg(ref);
        m_engine.fehler = 0;
    }
    void IFDGetApprKeyAndRef(uint16_t, uint16_t pos, uint16_t, IFDKeyStr& key, int32_t& ref) override
    {
        key = "DL" + QByteArray::number(pos);
        ref = pos + 1;
        m_engine.fehler = 0;
    }

    QStringList protokoll;
    bool leseGesperrt = false, netz = true, gefragtBeimLesen = false;
    uint16_t retries = 3, retriesBeimLesen = 0;
    FuncUserYesNo frage = [](const QString&, IFDUserMsgType) { return true; };
    int32_t gelesen = 0;

private:
    altdatentest::AltEngine& m_engine;
};

} // namespace

TEST(KBrowserIsam, TheDriversAccessLocksReadsSilentlyAndEstimatesPositions)
{
    altdatentest::AltEngine engine;
    ScopedGlobal<IsamEngine*> engineGlobal(oIsamEngine, &engine);
    std::unique_ptr<IFDriver> zelle = std::make_unique<IsamProbe>(engine);
    auto* probe = static_cast<IsamProbe*>(zelle.get());
    TdbTreiber treiber;
    treiber.IsamTreiber = &zelle;
    {
        // The key browser over a table on the engine takes the driver's access: network mode reads under a lock.
        TKBrowser kb(&treiber, 20, 3, QString(), QString());
        EXPECT_TRUE(kb.UseReadLock);
        probe->netz = false;
        TKBrowser ohneNetz(&treiber, 20, 3, QString(), QString());
        EXPECT_FALSE(ohneNetz.UseReadLock);
    }
    TKBrowserIsamTreiber z(probe, 3);
    EXPECT_EQ(z.leseSperre(), 0);
    EXPECT_TRUE(z.haeltSperre());
    EXPECT_EQ(z.entsperre(), 0);
    EXPECT_FALSE(z.haeltSperre());
    // A silent read: the user is not asked, the given retries apply, the driver's own come back afterwards.
    EXPECT_EQ(z.satzLesen(12, false, 6, 6), 0);
    EXPECT_EQ(probe->gelesen, 12);
    EXPECT_FALSE(probe->gefragtBeimLesen);
    EXPECT_EQ(probe->retriesBeimLesen, 6);
    EXPECT_EQ(probe->retries, 3);
    ASSERT_TRUE(probe->frage);
    EXPECT_TRUE(probe->frage(QString(), IULockRec));
    const int k = z.satzLesen(13, true, 2, 6); // asked, and the engine's error class
    EXPECT_NE(engine.IFDErrorClass(), 0);
    EXPECT_EQ(k, engine.IFDErrorClass());
    EXPECT_TRUE(probe->gefragtBeimLesen);
    // The position around a page completion, for the key given.
    z.positionSichern();
    z.positionZurueck();
    z.positionZurueck(); // nothing saved any more
    EXPECT_EQ(probe->protokoll.mid(2), (QStringList{QStringLiteral("save 3"), QStringLiteral("restore 77")}));
    EXPECT_EQ(z.relPos(3, QStringLiteral("DL1"), 5, 247), 123);
    EXPECT_EQ(probe->protokoll.last(), QStringLiteral("relpos 3 DL1 5"));
    EXPECT_EQ(z.relPos(3, QStringLiteral("DL1"), 5, 0), 0);
    QString key;
    qint64 ref = 0;
    ASSERT_TRUE(z.keyAnRelPos(3, 40, 247, key, ref));
    EXPECT_EQ(key, QStringLiteral("DL40"));
    EXPECT_EQ(ref, 41);
    EXPECT_FALSE(z.keyAnRelPos(3, 40, 0, key, ref));
    treiber.IsamTreiber = nullptr;
}
