// The key browser: walking the key into a page, moving the page, building its rows.
#include "browse/KBrowser.h"
#include "browse/KBrowserIsam.h"
#include "storage/DbTreiber.h"

#include <algorithm>
#include <deque>

namespace {
// The row text a slot gets in CompleteThisPage when its record cannot be read; its status is then
// -1.
const QString kNichtLesbar = QStringLiteral(" ***** Datensatz nicht lesbar *****");
// In BuildFirstPage the read lock is briefly released and taken again after every 64th filter call
// during the walk.
constexpr int kFilterProSperre = 64;
} // namespace

TKBrowser::TKBrowser(TdbTreiber* drv, int anzahl, int keyNr, const QString& lowKey, const QString& highKey,
                     TKBrowserIsamZugang* isam)
    : m_drv(drv), m_isam(isam)
{
    // A key number of 0 or less falls back to key 1.
    KeyNr = keyNr > 0 ? keyNr : 1;
    LowKey_ = lowKey;
    HighKey_ = highKey;
    if (!m_drv) throw EConstructorInvalid(QStringLiteral("Datenbank kann nicht geöffnet werden!"));
    if (m_drv->isam() && !m_isam) {
        // Without a given access, a table on the legacy engine gets one of its own, owned through
        // m_eigenIsam; a given access is not owned.
        m_eigenIsam = std::make_unique<TKBrowserIsamTreiber>(m_drv->isam(), KeyNr);
        m_isam = m_eigenIsam.get();
    }
    // The page holds 1 to 255 slots: 250 asked gives 250, 0 gives 1, 1000 gives 255. All of them
    // are visible at first.
    BSA.resize(static_cast<std::size_t>(qBound(1, anzahl, 255)));
    m_rows = int(BSA.size());
    // Pages are built under a read lock only on the legacy engine in network mode, and only with
    // an access.
    UseReadLock = m_isam && m_drv->isam() && m_isam->netzwerkModus();
}

void TKBrowser::setTreiber(TdbTreiber* drv)
{
    // A null driver leaves the old driver and access in place.
    if (!drv) return;
    m_drv = drv;
    // An own access belongs to the old driver and is dropped; a given access stays and serves the
    // new driver.
    if (m_eigenIsam) {
        m_eigenIsam.reset();
        m_isam = nullptr;
    }
    if (m_drv->isam() && !m_isam) {
        m_eigenIsam = std::make_unique<TKBrowserIsamTreiber>(m_drv->isam(), KeyNr);
        m_isam = m_eigenIsam.get();
    }
    UseReadLock = m_isam && m_drv->isam() && m_isam->netzwerkModus();
    // False until the next page is built over the new driver.
    StatusOK = false;
}

bool TKBrowser::KeyInRange(const QString& k) const
{
    // Ordinal comparison of the leading characters: a prefix of the range's keys is within it.
    if (!LowKey_.isEmpty() && k.left(LowKey_.size()) < LowKey_) return false;
    // Empty bounds leave that side open. With HighKey_ "MUE", "MUELLER" is in range (its first
    // three characters equal it) and "MUF" is not.
    if (!HighKey_.isEmpty() && k.left(HighKey_.size()) > HighKey_) return false;
    return true;
}

void TKBrowser::leeren(int ab)
{
    // Slots are 1-based and ab below 1 counts as 1. Slots past m_rows are cleared as well, up to
    // the whole allocation.
    for (size_t i = size_t(qMax(1, ab) - 1); i < BSA.size(); ++i)
        BSA[i] = RowRec{};
}

int TKBrowser::LastDSRow() const
{
    // 0 when no visible slot holds an entry.
    for (int s = m_rows; s >= 1; --s)
        if (BSA[size_t(s - 1)].Ref != 0) return s;
    return 0;
}

int TKBrowser::FirstDSRow() const
{
    for (int s = 1; s <= m_rows; ++s)
        if (BSA[size_t(s - 1)].Ref != 0) return s;
    // m_rows + 1 on an empty page.
    return m_rows + 1;
}

void TKBrowser::SetNrOfDSRows(int n)
{
    // A count of 0 or less, or one beyond the allocation, takes all allocated slots. The slots
    // past the new count are then emptied and the cursor is clamped again.
    if (n <= 0 || n > AllocNrOfDSRows()) n = AllocNrOfDSRows();
    m_rows = n;
    leeren(n + 1);
    SetCurDSRow(m_cur);
}

void TKBrowser::SetCurDSRow(int slot)
{
    if (slot < 1) slot = 1;
    // On an empty page the cursor stays at slot 1; otherwise it is kept within the filled rows and
    // then within the visible ones.
    if (slot > LastDSRow()) slot = qMax(1, LastDSRow());
    if (slot > m_rows) slot = m_rows;
    m_cur = slot;
}

QString TKBrowser::GetCurrentKeyStr() const
{
    // Empty when the cursor stands past the last filled row.
    return m_cur >= 1 && m_cur <= LastDSRow() ? QString::fromLatin1(BSA[size_t(m_cur - 1)].IKS) : QString();
}

qint64 TKBrowser::GetCurrentDatRef() const
{
    return m_cur >= 1 && m_cur <= LastDSRow() ? BSA[size_t(m_cur - 1)].Ref : 0;
}

int TKBrowser::mitSperre(const std::function<int()>& f)
{
    // Without read locks, f runs directly. A lock already held by this station is neither taken
    // nor released here.
    if (!UseReadLock) return f();
    const bool gehalten = m_isam->haeltSperre();
    if (!gehalten)
        if (const int k = m_isam->leseSperre(); k != kOk) return k;
    const int r = f();
    const int e = gehalten ? kOk : m_isam->entsperre();
    // An error of f wins over an error of the release.
    return r != kOk ? r : e;
}

// The entry rr (key and reference) put into the driver's position: the entry itself, or with richtung +1 / -1
// the next / previous one when it is gone. False when there is none.
bool TKBrowser::finde(RowRec& rr, int richtung)
{
    qint64 ref = rr.Ref;
    QString ks = QString::fromLatin1(rr.IKS);
    // A record that is gone is looked for by its key alone.
    if (ref > 0 && !m_drv->trFindByRef(ref)) ref = 0;
    // Success needs a positive reference as well as a true answer from the driver.
    bool ok = m_drv->trFindKeyAndRef(KeyNr, ref, ks, richtung) && ref > 0;
    // Landing on another record than the one asked for also counts as the entry being gone.
    if (!ok || (rr.Ref > 0 && ref != rr.Ref)) {
        // The entry is gone: the first one at or after its key's leading part (the driver compares a key of
        // several parts part by part).
        ref = 0;
        // For example, "MEIER||0042" is looked for again as "MEIER" with reference 0.
        ks = QString::fromLatin1(rr.IKS).section(QStringLiteral("||"), 0, 0);
        ok = m_drv->trFindKeyAndRef(KeyNr, ref, ks, richtung) && ref > 0;
    }
    if (!ok) return false;
    // The reference is narrowed to 32 bits, and the key keeps at most 50 characters, as on the
    // page.
    rr.Ref = int32_t(ref);
    rr.IKS = ks.left(50).toLatin1();
    return true;
}

bool TKBrowser::naechster(RowRec& rr, bool vorwaerts)
{
    qint64 ref = rr.Ref;
    QString ks = QString::fromLatin1(rr.IKS);
    // At the key's end, or on a non-positive reference, rr is left as it was.
    if (!(vorwaerts ? m_drv->trNextKey(KeyNr, ref, ks) : m_drv->trPrevKey(KeyNr, ref, ks)) || ref <= 0) return false;
    rr.Ref = int32_t(ref);
    rr.IKS = ks.left(50).toLatin1();
    return true;
}

namespace {
// Walks from the driver's position (on start, which is taken when take is set) in one direction and collects
// up to n entries that lie in the range and pass the filter. The walk ends at the range's end.
template <class Naechster, class Passt, class ImBereich>
std::deque<RowRec> sammle(RowRec start, bool take, int n, Naechster naechster, Passt passt, ImBereich imBereich)
{
    std::deque<RowRec> r;
    RowRec e = start;
    // With take set, the start itself is the first candidate; otherwise the walk begins with the
    // entry after it.
    bool hat = take || naechster(e);
    while (hat && int(r.size()) < n) {
        // The first entry out of range ends the walk, whether or not it would pass the filter.
        if (!imBereich(e)) break;
        RowRec neu;
        neu.IKS = e.IKS;
        neu.Ref = e.Ref;
        // The filter gets only key and reference. Whatever it changes in its argument is what the
        // page stores.
        if (passt(neu)) r.push_back(neu);
        // With n of 0 or less, nothing is collected, because the loop condition fails at once.
        if (int(r.size()) >= n) break;
        hat = naechster(e);
    }
    return r;
}
} // namespace

int TKBrowser::BuildFirstPage()
{
    const int k = mitSperre([this] {
        leeren(1);
        RowRec start;
        // The walk starts at the low key; an empty low key starts at the key's first entry.
        start.IKS = LowKey_.toLatin1();
        int zaehler = 0;
        const auto passt = [this, &zaehler](RowRec& r) {
            if (UseReadLock && ++zaehler % kFilterProSperre == 0) {
                m_isam->entsperre();
                m_isam->leseSperre();
            }
            return !PerformFilter || PerformFilter(r);
        };
        const auto im = [this](const RowRec& r) { return KeyInRange(QString::fromLatin1(r.IKS)); };
        // No entry at or after the low key leaves the page empty with kEnde. A first entry beyond
        // the high key leaves sammle empty, which also gives kEnde.
        if (!finde(start, 1)) return int(kEnde);
        const auto e = sammle(
            start, true, m_rows, [this](RowRec& r) { return naechster(r, true); }, passt, im);
        for (size_t i = 0; i < e.size(); ++i)
            BSA[i] = e[i];
        return e.empty() ? int(kEnde) : int(kOk);
    });
    // Rows are built only after the lock is released, and only for a page that was found.
    m_cur = 1;
    const int c = k == kOk ? CompleteThisPage() : k;
    StatusOK = c == kOk;
    return c;
}

int TKBrowser::BuildLastPage()
{
    const int k = mitSperre([this] {
        leeren(1);
        RowRec ende;
        bool gefunden = false;
        if (!HighKey_.isEmpty()) {
            // The first entry at or after the high key, then forward while still within the range.
            ende.IKS = HighKey_.toLatin1();
            if (finde(ende, 1)) {
                RowRec e = ende;
                RowRec letzte;
                bool weiter = true;
                // letzte ends as the last entry that still lies within the range.
                while (weiter && KeyInRange(QString::fromLatin1(e.IKS))) {
                    letzte = e;
                    weiter = naechster(e, true);
                }
                if (letzte.Ref != 0) {
                    ende = letzte;
                    // The driver is put back on that last entry before the backward walk begins.
                    gefunden = finde(ende, -1);
                } else {
                    // The first entry after the range: the one before it is the last one within (the driver is put
                    // on that entry itself first, so that it steps back in the key's whole order).
                    RowRec danach = e;
                    gefunden = finde(danach, 1) && naechster(danach, false);
                    ende = danach;
                }
            }
        }
        if (!gefunden) {
            // Without a high key, or when the search found nothing, the walk starts from the key's
            // last entry.
            if (!m_drv->trLetzte(KeyNr, eDBLimitAll)) return int(kEnde);
            ende.Ref = int32_t(m_drv->trGetWorkRefNr());
            ende.IKS = m_drv->trBuildkeywithnumber(KeyNr).left(50).toLatin1();
            if (ende.Ref <= 0) return int(kEnde);
        }
        const auto passt = [this](RowRec& r) { return !PerformFilter || PerformFilter(r); };
        const auto im = [this](const RowRec& r) {
            const QString k = QString::fromLatin1(r.IKS);
            // Going backwards, only the low bound can end the range.
            return LowKey_.isEmpty() || k.left(LowKey_.size()) >= LowKey_;
        };
        auto e = sammle(
            ende, true, m_rows, [this](RowRec& r) { return naechster(r, false); }, passt, im);
        // The walk collected the entries backwards; reversing puts the smallest key in slot 1.
        std::reverse(e.begin(), e.end());
        for (size_t i = 0; i < e.size(); ++i)
            BSA[i] = e[i];
        return e.empty() ? int(kEnde) : int(kOk);
    });
    // The cursor goes to the last filled row.
    m_cur = qMax(1, LastDSRow());
    const int c = k == kOk ? CompleteThisPage() : k;
    StatusOK = c == kOk;
    return c;
}

int TKBrowser::BuildNextPage(int n, int& moved)
{
    moved = 0;
    const int last = LastDSRow();
    // An empty page is built as the first page.
    if (last == 0) return BuildFirstPage();
    const int slot = m_cur;
    const int k = mitSperre([&] {
        RowRec von = BSA[size_t(last - 1)];
        // The driver is put on the page's last entry. If that entry is gone, the search fails with
        // kEnde and the page stays unchanged.
        if (!finde(von, 1)) return int(kEnde);
        const auto passt = [this](RowRec& r) { return !PerformFilter || PerformFilter(r); };
        const auto im = [this](const RowRec& r) { return KeyInRange(QString::fromLatin1(r.IKS)); };
        // take is false, so the last row is not repeated.
        const auto e = sammle(
            von, false, n, [this](RowRec& r) { return naechster(r, true); }, passt, im);
        std::deque<RowRec> seite(BSA.begin(), BSA.begin() + last);
        seite.insert(seite.end(), e.begin(), e.end());
        // A page that was not full takes the new rows below; then the top rows drop out.
        const int weg = qMax(0, int(seite.size()) - m_rows);
        moved = weg;
        leeren(1);
        for (int i = weg; i < int(seite.size()); ++i)
            BSA[size_t(i - weg)] = seite[size_t(i)];
        if (weg == 0) moved = int(e.size());
        return int(kOk);
    });
    // When nothing moved, the cursor goes to the last row; otherwise it keeps its slot within the
    // filled rows.
    m_cur = moved == 0 ? qMax(1, LastDSRow()) : qMin(slot, qMax(1, LastDSRow()));
    const int c = k == kOk ? CompleteThisPage() : k;
    StatusOK = c == kOk;
    return c;
}

int TKBrowser::BuildPrevPage(int n, int& moved)
{
    moved = 0;
    const int last = LastDSRow();
    if (last == 0) return BuildFirstPage();
    const int slot = m_cur;
    const int k = mitSperre([&] {
        RowRec von = BSA[size_t(FirstDSRow() - 1)];
        // Searching backwards, a first entry that is gone is replaced by the one before it.
        if (!finde(von, -1)) return int(kEnde);
        const auto passt = [this](RowRec& r) { return !PerformFilter || PerformFilter(r); };
        const auto im = [this](const RowRec& r) {
            const QString k = QString::fromLatin1(r.IKS);
            return LowKey_.isEmpty() || k.left(LowKey_.size()) >= LowKey_;
        };
        auto e = sammle(
            von, false, n, [this](RowRec& r) { return naechster(r, false); }, passt, im);
        std::reverse(e.begin(), e.end());
        moved = int(e.size());
        std::deque<RowRec> seite(e.begin(), e.end());
        seite.insert(seite.end(), BSA.begin(), BSA.begin() + last);
        leeren(1);
        // The old rows that no longer fit drop out at the bottom. With 10 full rows and 4 new
        // entries, slots 1-4 are new and slots 5-10 hold old rows 1-6.
        for (int i = 0; i < int(seite.size()) && i < m_rows; ++i)
            BSA[size_t(i)] = seite[size_t(i)];
        return int(kOk);
    });
    // When nothing moved, the cursor goes to the first row.
    m_cur = moved == 0 ? 1 : qMin(slot, qMax(1, LastDSRow()));
    const int c = k == kOk ? CompleteThisPage() : k;
    StatusOK = c == kOk;
    return c;
}

int TKBrowser::BuildNewPage(const QString& key, qint64 ref, int curSlot)
{
    // A key outside the range is taken to its nearer end.
    QString k = key;
    if (!KeyInRange(k)) {
        // A key below the low bound gives the first page; any other key outside the range gives
        // the last page.
        if (!LowKey_.isEmpty() && k.left(LowKey_.size()) < LowKey_) return BuildFirstPage();
        return BuildLastPage();
    }
    curSlot = std::clamp(curSlot, 1, m_rows);
    int vorne = 0;
    const int c0 = mitSperre([&] {
        RowRec mitte;
        mitte.IKS = k.left(50).toLatin1();
        mitte.Ref = int32_t(ref);
        // The entry, or the next one after it, has to lie within the range; otherwise the last
        // page is built instead.
        if (!finde(mitte, 1) || !KeyInRange(QString::fromLatin1(mitte.IKS))) return int(kEnde);
        const auto passt = [this](RowRec& r) { return !PerformFilter || PerformFilter(r); };
        const auto vor = [this](const RowRec& r) {
            return LowKey_.isEmpty() || QString::fromLatin1(r.IKS).left(LowKey_.size()) >= LowKey_;
        };
        const auto nach = [this](const RowRec& r) { return KeyInRange(QString::fromLatin1(r.IKS)); };
        auto davor = sammle(
            mitte, false, curSlot - 1, [this](RowRec& r) { return naechster(r, false); }, passt, vor);
        std::reverse(davor.begin(), davor.end());
        RowRec m2 = mitte;
        // The backward walk moved the driver, so it is put on the middle entry again.
        if (!finde(m2, 1)) return int(kEnde);
        auto ab = sammle(
            m2, true, m_rows - int(davor.size()), [this](RowRec& r) { return naechster(r, true); }, passt, nach);
        if (int(davor.size() + ab.size()) < m_rows && !(davor.empty() && ab.empty())) {
            // Near the end of the range the page fills upwards (from the entry itself when it is wanted on top).
            RowRec erste = davor.empty() ? ab.front() : davor.front();
            // With 10 rows, curSlot 3, 2 entries before and 5 from the entry to the range's end, 3
            // more are collected above. The entry then stands in slot 6.
            if (finde(erste, -1)) {
                auto mehr = sammle(
                    erste, false, m_rows - int(davor.size() + ab.size()),
                    [this](RowRec& r) { return naechster(r, false); }, passt, vor);
                for (const RowRec& r : mehr)
                    davor.push_front(r);
            }
        }
        vorne = int(davor.size());
        leeren(1);
        size_t i = 0;
        for (const RowRec& r : davor)
            BSA[i++] = r;
        for (const RowRec& r : ab)
            if (i < size_t(m_rows)) BSA[i++] = r;
        return ab.empty() ? int(kEnde) : int(kOk);
    });
    if (c0 != kOk) return BuildLastPage();
    // The cursor stands on the entry itself, just below the rows collected before it.
    m_cur = vorne + 1;
    const int c = CompleteThisPage();
    StatusOK = c == kOk;
    return c;
}

int TKBrowser::CompleteThisPage()
{
    // Reading the records moves the driver, so its position is saved here and restored after the
    // loop.
    if (m_isam && m_drv->isam()) m_isam->positionSichern();
    int r = kOk;
    const int last = LastDSRow();
    for (int s = 1; s <= last; ++s) {
        RowRec& rr = BSA[size_t(s - 1)];
        // Rows already built, empty slots and rows with status -10 or lower are skipped.
        if (rr.RowBuilt || rr.Ref <= 0 || rr.Status <= -10) continue;
        const int k = m_isam && m_drv->isam() ? m_isam->satzLesen(rr.Ref, false, 6, 6)
                                              : (m_drv->trFindByRef(rr.Ref) ? int(kOk) : int(kEnde));
        // A class above kSperre stops the completion and leaves the later rows unbuilt. kEnde and
        // kSperre only mark the row as unreadable.
        if (k > kSperre) {
            r = k;
            break;
        }
        const QString alt = rr.Row;
        if (k == kOk) {
            rr.Status = 0;
            // The builder works on a copy with an empty row; only its row text is taken over.
            RowRec neu = rr;
            neu.Row.clear();
            if (BuildRow) BuildRow(neu);
            rr.Row = neu.Row;
        } else {
            rr.Status = -1;
            rr.Row = kNichtLesbar;
        }
        rr.RowBuilt = true;
        // RowModified tells the display whether the text differs from what the slot showed before.
        rr.RowModified = rr.Row != alt;
    }
    if (m_isam && m_drv->isam()) m_isam->positionZurueck();
    return r;
}

int TKBrowser::HGetApprRelPos(int scale)
{
    const qint64 ref = GetCurrentDatRef();
    // A scale of 0 or less, or no current entry, gives 0.
    if (scale <= 0 || ref == 0) return 0;
    if (m_isam && m_drv->isam()) return m_isam->relPos(KeyNr, GetCurrentKeyStr(), ref, scale);
    // Counted along the key: the entries before the current one against all of the range.
    RowRec e;
    e.IKS = LowKey_.toLatin1();
    if (!finde(e, 1)) return 0;
    int vor = -1, alle = 0;
    do {
        if (!KeyInRange(QString::fromLatin1(e.IKS))) break;
        // For example, with 5 entries in range and the current one third, vor is 2; at scale 100
        // this gives 2*100/4 = 50.
        if (e.Ref == ref) vor = alle;
        ++alle;
    } while (naechster(e, true));
    // A range of one entry, or a current entry outside the range, gives 0.
    if (alle <= 1 || vor < 0) return 0;
    return int(qint64(vor) * scale / (alle - 1));
}

bool TKBrowser::HGetApprKeyAndRef(int relPos, int scale, QString& key, qint64& ref)
{
    if (m_isam && m_drv->isam()) return m_isam->keyAnRelPos(KeyNr, relPos, scale, key, ref);
    RowRec e;
    e.IKS = LowKey_.toLatin1();
    if (!finde(e, 1) || scale <= 0) return false;
    std::vector<RowRec> alle;
    do {
        if (!KeyInRange(QString::fromLatin1(e.IKS))) break;
        alle.push_back(e);
    } while (naechster(e, true));
    if (alle.empty()) return false;
    // The result rounds down. At scale 100 and relPos 50, with 5 entries, the index is 50*4/100 =
    // 2, the third entry.
    const size_t i = size_t(qint64(std::clamp(relPos, 0, scale)) * qint64(alle.size() - 1) / scale);
    key = QString::fromLatin1(alle[i].IKS);
    ref = alle[i].Ref;
    return true;
}
