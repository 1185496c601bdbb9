// Program entry of Tavrel.
#include "app/Programmstart.h"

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

    const int rc = Programmstart();
    if (rc != 0) return rc;
    // There is no main window yet: the program starts, loads its settings, saves them and ends.
    Programmende();
    return 0;
}
