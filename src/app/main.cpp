// Program entry of Tavrel.
#include "app/ContestBrow.h"
#include "app/ContestLogFensterFabrik.h"
#include "app/KonfigurationAnschluss.h"
#include "app/ModulContestFkt.h"
#include "app/Programmstart.h"
#include "core/ProgrammFkt.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>
#include <exception>
#include <memory>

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
    // Qt's own dialogs (files, printing) speak the program's language.
    ladeQtUebersetzung(GlobSprache == 1);
    // New and Change of the main window open the contest configuration dialog.
    if (oModulContestFkt) oModulContestFkt->konfigurationFabrik = neueContestKonfiguration;
    // Start opens the contest log window.
    if (oModulContestFkt) registriereContestLogFenster(*oModulContestFkt);

    int ende = 0;
    std::unique_ptr<TContestBrow> fenster;
    try {
        fenster = std::make_unique<TContestBrow>();
    } catch (const std::exception& e) {
        // The list of contest logs could not be set up over its database: told once, and the program ends
        // cleanly, with every database closed.
        if (oMessages)
            oMessages->hpFehler(hpbrow::TextDE_EN(
                QStringLiteral("Die Liste der Contest-Logs kann nicht geöffnet werden:\n%1\n\nDas Programm wird "
                               "beendet. Prüfen Sie die Datei usercontest.db im Datenordner \"%2\".")
                    .arg(QString::fromLocal8Bit(e.what()), QDir::toNativeSeparators(dataDir)),
                QStringLiteral("The list of contest logs cannot be opened:\n%1\n\nThe program ends. Check the file "
                               "usercontest.db in the data folder \"%2\".")
                    .arg(QString::fromLocal8Bit(e.what()), QDir::toNativeSeparators(dataDir))));
        Programmende();
        return 1;
    }
    {
        // The main window: the list of contest logs. The program ends when it is closed.
        ProgrammendeMitHauptfenster(*fenster);
        fenster->starte();
        ende = app.exec();
        fenster.reset();
    }
    Programmende();
    return ende;
}
