// Program entry of Tavrel.
#include "core/Services.h"
#include "ui/UiStart.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrel"));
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

    // The forms and look services put their instances into their slots of the start-up order.
    uiDiensteRegistrieren();
    startServices();
    // There is no main window yet: the services start and stop in their order, and the program ends.
    stopServices();
    return 0;
}
