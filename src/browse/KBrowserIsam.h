#pragma once
// The key browser's access to a table on the legacy file engine: the read lock of the table's file block while a
// page is built (in network mode), silent record reads with lock retries, the driver's position saved around a
// page completion, and the engine's approximate positions of the key's index pages.
#include "browse/KBrowser.h"
#include "storage/IsamSchnittstelle.h"

class TdbTreiber;

class TKBrowserIsamTreiber : public TKBrowserIsamZugang
{
public:
    // The driver of the table (TdbTreiber::isam()); keyNr is the key whose position is saved.
    TKBrowserIsamTreiber(IFDriver* drv, int keyNr) : m_drv(drv), m_keyNr(keyNr) {}

    bool netzwerkModus() override;
    int leseSperre() override;
    int entsperre() override;
    bool haeltSperre() override;
    // The record by reference with these retries; unless fragen, a lock conflict is never put to the user (it
    // answers "do not retry"). The driver's own retries and question are restored afterwards.
    int satzLesen(qint64 ref, bool fragen, int retries, int delayMs) override;
    void positionSichern() override;
    void positionZurueck() override;
    int relPos(int keyNr, const QString& key, qint64 ref, int scale) override;
    bool keyAnRelPos(int keyNr, int relPos, int scale, QString& key, qint64& ref) override;

private:
    int klasse() const;

    IFDriver* m_drv;
    int m_keyNr;
    DStat m_status;
    bool m_gesichert = false;
};
