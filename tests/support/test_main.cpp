// Test entry: one QApplication for the whole program (widget tests need it), offscreen unless told otherwise.
// The program's settings (the user's configuration folder) live in a temporary folder of the run, so that no
// test reads what an earlier run or the operator's own program stored, and none writes there.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir konfiguration;
    if (konfiguration.isValid()) qputenv("XDG_CONFIG_HOME", konfiguration.path().toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
