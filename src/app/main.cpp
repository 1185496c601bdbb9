// Program entry of Tavrel.
#include "app/ContestBrow.h"
#include "app/ContestLogFensterFabrik.h"
#include "app/KonfigurationAnschluss.h"
#include "app/ModulContestFkt.h"
#include "app/Programmstart.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavrel"));
    QApplication::setOrganizationName(QStringLiteral("Quenmark"));

    // Every file the program keeps (databases, settings, protocol, exports) is named relative to the current
    // folder, so the program works in one per-user data folder, whatever folder it was started from.
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dataDir.isEmpty() || !QDir().mkpath(dataDir) || !QDir::setCurrent(dataDir)) {
        QMessageBox::critical(nullptr, QStringLiteral("Tavrel"),
                              QStringLiteral("Der Datenordner \"%1\" kann nicht angelegt oder geöffnet werden.")
                                  .arg(QDir::toNativeSeparators(dataDir)));
        return 1;
    }

    // Services, databases and settings; without the file management the program ends with exit code 1.
    const int rc = Programmstart();
    if (rc != 0) return rc;
    // New and Change of the main window open the contest configuration dialog.
    if (oModulContestFkt) oModulContestFkt->konfigurationFabrik = neueContestKonfiguration;
    // Start opens the contest log window.
    if (oModulContestFkt) registriereContestLogFenster(*oModulContestFkt);

    int ende = 0;
    {
        // The main window: the list of contest logs. The program ends when it is closed.
        TContestBrow fenster;
        QObject::connect(&fenster, &QDialog::finished, &app, &QCoreApplication::quit);
        fenster.starte();
        ende = app.exec();
    }
    Programmende();
    return ende;
}
