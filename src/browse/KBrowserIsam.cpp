/*
 * Implements the key browser's legacy-engine access over an IFDriver. Each lock, read and
 * approximate-position call goes to the driver and then answers the engine's error class, read
 * from oIsamEngine right after the call. Without a driver, the lock and read calls answer
 * TKBrowser::kSperre and the other calls do nothing, 0 or false. positionSichern has to come
 * before positionZurueck; a restore without a save does nothing, and each save is restored at most
 * once.
 */
#include "browse/KBrowserIsam.h"

#include <QtGlobal>

int TKBrowserIsamTreiber::klasse() const
{
    // Without an engine object, every call counts as successful (class 0).
    return oIsamEngine ? oIsamEngine->IFDErrorClass() : 0;
}

bool TKBrowserIsamTreiber::netzwerkModus()
{
    return m_drv && m_drv->IsNet();
}

int TKBrowserIsamTreiber::leseSperre()
{
    if (!m_drv) return TKBrowser::kSperre;
    m_drv->IFDReadLockFileBlock();
    return klasse();
}

int TKBrowserIsamTreiber::entsperre()
{
    if (!m_drv) return TKBrowser::kSperre;
    m_drv->IFDUnLockFileBlock();
    return klasse();
}

bool TKBrowserIsamTreiber::haeltSperre()
{
    // A read lock or a full lock of the file block both count as held, so mitSperre neither takes
    // nor releases its own lock then.
    return m_drv && (m_drv->biFileBlockIsReadLocked(true) || m_drv->biFileBlockIsLocked(true));
}

int TKBrowserIsamTreiber::satzLesen(qint64 ref, bool fragen, int retries, int delayMs)
{
    Q_UNUSED(delayMs); // the engine waits between its retries itself
    if (!m_drv) return TKBrowser::kSperre;
    uint16_t vorherRetries = 0;
    FuncUserYesNo vorherFrage;
    m_drv->IFDGetLockRetries(vorherRetries, vorherFrage);
    // When the user is not to be asked, a handler that always answers false replaces the driver's
    // question for this one read.
    FuncUserYesNo frage = fragen ? vorherFrage : FuncUserYesNo([](const QString&, IFDUserMsgType) { return false; });
    m_drv->IFDSetLockRetries(uint16_t(qBound(0, retries, 65535)), frage);
    m_drv->IFDGetRecByRefNr(int32_t(ref));
    const int k = klasse();
    // The driver's own retries and question are put back whatever the read's class was.
    m_drv->IFDSetLockRetries(vorherRetries, vorherFrage);
    return k;
}

void TKBrowserIsamTreiber::positionSichern()
{
    if (!m_drv) return;
    // The status is emptied before each save, so nothing of an earlier save is carried over.
    m_status = DStat{};
    m_drv->IFDSaveDriverStatus(uint16_t(m_keyNr), m_status);
    m_gesichert = true;
}

void TKBrowserIsamTreiber::positionZurueck()
{
    if (!m_drv || !m_gesichert) return;
    m_drv->IFDRestoreDriverStatus(m_status, ISNoAlternativ);
    m_gesichert = false;
}

int TKBrowserIsamTreiber::relPos(int keyNr, const QString& key, qint64 ref, int scale)
{
    if (!m_drv || scale <= 0) return 0;
    uint16_t pos = 0;
    m_drv->IFDGetApprRelPos(uint16_t(keyNr), pos, uint16_t(qBound(1, scale, 65535)), key.toLatin1(), int32_t(ref));
    // A failed call answers 0; a successful one is clamped to 0..scale.
    return klasse() == 0 ? qBound(0, int(pos), scale) : 0;
}

bool TKBrowserIsamTreiber::keyAnRelPos(int keyNr, int relPos, int scale, QString& key, qint64& ref)
{
    if (!m_drv || scale <= 0) return false;
    IFDKeyStr k;
    int32_t r = 0;
    // The scale is clamped to 1..65535 for the 16-bit call, and relPos to 0..scale.
    m_drv->IFDGetApprKeyAndRef(uint16_t(keyNr), uint16_t(qBound(0, relPos, scale)), uint16_t(qBound(1, scale, 65535)),
                               k, r);
    if (klasse() != 0 || r <= 0) return false;
    key = QString::fromLatin1(k);
    ref = r;
    return true;
}
