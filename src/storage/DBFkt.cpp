/*
 * Starts and stops the storage layer around one global ToDBFkt object. Initialisiere_Datenbanken
 * starts the ISAM engine only when one exists. Engine errors go to HP.ERR while it initialises and
 * to IFD.ERR after that, and UserYesNo becomes the engine's question callback.
 * Schliesse_Datenbanken stops a running engine first and then closes the SQLite connections. The
 * constructor builds a dummy driver holder, which the destructor deletes.
 */
#include "storage/DBFkt.h"
#include "storage/SqliteConnections.h"
#include "storage/StorageHooks.h"

ToDBFkt* oDBFkt = nullptr;

ToDBFkt::ToDBFkt()
{
    DummyTreiber = new TdbTreiber();
    // Marking the holder as a dummy lets users test istDummy before they search it, as the project
    // tables' start steps do.
    DummyTreiber->istDummy = true;
}

ToDBFkt::~ToDBFkt()
{
    delete DummyTreiber;
}

bool ToDBFkt::Initialisiere_Datenbanken()
{
    // Without an engine there are no old files to read; the databases themselves need nothing started.
    if (!oIsamEngine) return true;
    // An exception from the debug stack set-up counts as a failed start, the same as a false
    // return.
    try {
        if (!oIsamEngine->SpecialDebugStackInit()) return false;
    } catch (...) {
        return false;
    }
    oIsamEngine->SetErrorFileName(QStringLiteral("HP.ERR"));
    // Whether this start worked is read afterwards from IFDError, where any nonzero value is a
    // failure that is reported to the user before returning false.
    oIsamEngine->IFDInitIsam(2, 160, 32);
    if (oIsamEngine->IFDError() != 0) {
        storage::fehlerAbgeben({TSpeicherErgebnis::Code::Anderer,
                                storage::textDeEn(QStringLiteral("Dateiverwaltung konnte nicht initialisiert werden"),
                                                  QStringLiteral("Error initializing file manager"))});
        return false;
    }
    oIsamEngine->SetErrorFileName(QStringLiteral("IFD.ERR"));
    // The callback is registered last, after a successful start, so from here on the engine asks
    // its lock and retry questions through UserYesNo.
    oIsamEngine->SetYesNoRequest(&ToDBFkt::UserYesNo);
    return true;
}

void ToDBFkt::Schliesse_Datenbanken(QString& openfilename)
{
    // The name is cleared first, so a caller gets an empty text when no engine runs; a running
    // engine gets it by reference in IFDExitIsam.
    openfilename.clear();
    // The main window closes the databases and the program's end closes them again: a stopped engine stays as it is.
    if (oIsamEngine && oIsamEngine->IsamInitialized()) {
        oIsamEngine->setIFDForcedExit(true);
        oIsamEngine->IFDExitIsam(openfilename);
    }
    // This runs whether or not the engine existed, so a run without ISAM still closes its SQLite
    // connections.
    if (oSQLiteDriverListe) oSQLiteDriverListe->SchliesseConnections(false);
}

bool ToDBFkt::UserYesNo(const QString& DrName, IFDUserMsgType Msg)
{
    QString de, en;
    switch (Msg) {
    case IUIndexDefect:
    case IUFileNotExist:
        // These two are answered yes at once, with no dialog shown.
        return true;
    case IULockViolation:
        de = QStringLiteral(" Record oder Datei gelockt. Noch einmal versuchen? ");
        en = QStringLiteral(" Record or file locked. Retry ? ");
        break;
    case IULockRec:
        de = QStringLiteral(" LockRec gescheitert. Noch einmal versuchen? ");
        en = QStringLiteral(" LockRec failed. Retry ? ");
        break;
    case IULockFile:
        de = QStringLiteral(" LockFileBlock gescheitert. Noch einmal versuchen? ");
        en = QStringLiteral(" LockFileBlock failed. Retry ? ");
        break;
    case IURecDeleted:
        de = QStringLiteral(" Satz bereits gelöscht. Neuanlegen? ");
        en = QStringLiteral(" Record already deleted. New add ? ");
        break;
    case IUDriveNotReady:
        de = QStringLiteral(" Laufwerk nicht bereit. Noch einmal versuchen? ");
        en = QStringLiteral(" Drive not ready. Retry ? ");
        break;
    default:
        de = QStringLiteral(" undefinierter Fehler. Noch einmal versuchen? ");
        en = QStringLiteral(" undefined Error. Retry ? ");
        break;
    }
    // Example: driver name PV6PRO with IULockRec gives "PV6PRO: " and the lock text in the
    // language textDeEn picks; a longer name is cut to kIFDriverNameMax characters first.
    const QString text = DrName.left(kIFDriverNameMax) + QStringLiteral(": ") + storage::textDeEn(de, en);
    // The user's answer goes straight back to the engine as the callback's result.
    return storage::jaNein(text, true);
}
