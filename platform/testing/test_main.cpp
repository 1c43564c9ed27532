// Test entry point: Qt runs offscreen so window tests need no display.
#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // every test process of this build shares one Firebird lock folder of its own,
    // so a stale lock left on the machine by another program cannot stall the run
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        qputenv("FIREBIRD_LOCK", KORVANE_BUILD_DIR "/firebird-lock");
    // the template databases too: another checkout's tests, with their own lock
    // folder, would hold the same file under an engine instance incompatible with ours
    if (qEnvironmentVariableIsEmpty("KORVANE_TEST_CACHE"))
        qputenv("KORVANE_TEST_CACHE", KORVANE_BUILD_DIR "/test-cache");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Korvane"));
    // as the program does at start-up, whatever the machine's locale
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
