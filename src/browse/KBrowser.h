#pragma once
// The key browser: one page of consecutive entries of one key of a table, within a key range, moved through
// the key (first and last page, forward and back by some rows, rebuilt around a given entry). It walks the
// key with the driver holder's key calls, so it runs over both drivers; rows are formatted by the caller's
// row builder after the walk, and only rows not built yet are built.
//
// What exists only on the legacy file engine (read locks of the file block while a page is built, silent
// record reads with retries, the saved driver position, approximate positions from the engine's index
// pages) is reached through TKBrowserIsamZugang. For a table on that engine the key browser takes its
// driver's access (TKBrowserIsamTreiber) unless it is given one.
#include "browse/BrowTypes.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TdbTreiber;

// The engine's part of the key browser for a table on the legacy file engine.
class TKBrowserIsamZugang
{
public:
    virtual ~TKBrowserIsamZugang() = default;
    // Whether the engine works in network mode (pages are then built under a read lock).
    virtual bool netzwerkModus() = 0;
    // Read lock of the whole file block, its release, and whether this station holds a lock on it.
    virtual int leseSperre() = 0;
    virtual int entsperre() = 0;
    virtual bool haeltSperre() = 0;
    // Reads a record by reference: retries lock conflicts (retries, base delay in ms) and, unless
    // fragen, never asks the user. Answers the engine's error class.
    virtual int satzLesen(qint64 ref, bool fragen, int retries, int delayMs) = 0;
    // Saves and restores the driver's position around a page completion.
    virtual void positionSichern() = 0;
    virtual void positionZurueck() = 0;
    // The relative position (0..scale) of an entry, and the entry at a relative position.
    virtual int relPos(int keyNr, const QString& key, qint64 ref, int scale) = 0;
    virtual bool keyAnRelPos(int keyNr, int relPos, int scale, QString& key, qint64& ref) = 0;
};

class TKBrowser
{
public:
    // Error classes of the operations.
    enum { kOk = 0, kEnde = 1, kSperre = 2 };

    // Raises EConstructorInvalid ("Datenbank kann nicht geöffnet werden!") without a driver holder.
    TKBrowser(TdbTreiber* drv, int anzahl, int keyNr, const QString& lowKey, const QString& highKey,
              TKBrowserIsamZugang* isam = nullptr);

    // The caller's row builder (the text of a row from its record) and filter (false drops an entry).
    std::function<void(RowRec&)> BuildRow;
    std::function<bool(RowRec&)> PerformFilter;

    int BuildFirstPage();
    int BuildLastPage();
    // Moves the page by n entries forward or back; moved tells how many it moved.
    int BuildNextPage(int n, int& moved);
    int BuildPrevPage(int n, int& moved);
    // A new page around the entry (key, ref): the entry, or the next one after it, in slot curSlot.
    int BuildNewPage(const QString& key, qint64 ref, int curSlot);
    // Builds the rows of the page that are not built yet; a record that cannot be read gets status -1.
    int CompleteThisPage();

    void SetNrOfDSRows(int n);
    int NrOfDSRows() const { return m_rows; }
    int AllocNrOfDSRows() const { return int(BSA.size()); }
    void SetCurDSRow(int slot);
    int CurDSRow() const { return m_cur; }
    int LastDSRow() const;
    int FirstDSRow() const;
    const RowRec& row(int slot) const { return BSA[size_t(slot - 1)]; }
    QString GetCurrentKeyStr() const;
    qint64 GetCurrentDatRef() const;
    bool KeyInRange(const QString& k) const;
    bool StatusOK = false;
    bool UseReadLock = false;
    // The relative position of the current entry on a scale, and the entry at a relative position:
    // from the engine on the legacy engine, else counted along the key.
    int HGetApprRelPos(int scale);
    bool HGetApprKeyAndRef(int relPos, int scale, QString& key, qint64& ref);
    int KeyNr = 1;
    QString LowKey_, HighKey_;
    TdbTreiber* treiber() const { return m_drv; }
    // Another driver holder of the same table (the legacy engine's access follows it).
    void setTreiber(TdbTreiber* drv);
    // Set by the panel after a record was taken over: the display then ignores mouse clicks.
    bool SperreNachUebernahme = false;

private:
    bool naechster(RowRec& rr, bool vorwaerts);
    bool finde(RowRec& rr, int richtung);
    void leeren(int ab);
    int mitSperre(const std::function<int()>& f);

    TdbTreiber* m_drv;
    std::unique_ptr<TKBrowserIsamZugang> m_eigenIsam; // the driver's access, when none was given
    TKBrowserIsamZugang* m_isam;
    std::vector<RowRec> BSA;
    int m_rows = 1;
    int m_cur = 1;
};
