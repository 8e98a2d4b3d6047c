#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStandardPaths>

#include <clocale>
#include <cstdlib>
#include <ctime>

// Every test runs in the same time zone and locale, offscreen, with its own standard paths,
// so results never depend on the machine that runs them.
int main(int argc, char **argv)
{
    setenv("TZ", "UTC", 1);
    tzset();
    setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "C.UTF-8");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("FenlarkTests"));
    QGuiApplication::setApplicationName(QStringLiteral("fenlark-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
