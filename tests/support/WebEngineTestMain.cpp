#include "support/TestNow.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTranslator>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <unistd.h>

// The shared test main's settings (time zone, locale, offscreen, test-mode paths, the low
// password cost, the English plural forms), with the web engine set up before the application
// object, as the app's own main does, for the programs that show the bank-link sheet. Chromium
// refuses to run as root inside its sandbox; CI's containers run as root, so there alone it runs
// without.
int main(int argc, char **argv)
{
    setenv("TZ", "UTC", 1);
    tzset();
    // A mistyped moment would quietly run at the default one.
    if (QString reason; !fenlark::testing::testNowIsValid(&reason)) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 2;
    }
    setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "C.UTF-8");
    setenv("FENLARK_TEST_LOW_PASSWORD_COST", "1", 1);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --no-sandbox").trimmed());
    QStandardPaths::setTestModeEnabled(true);
    // Offscreen there is no GPU for the web engine's pages: the window draws with the software
    // renderer, as the view tests do, which the web engine reads as it sets up.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("FenlarkTests"));
    QGuiApplication::setApplicationName(QStringLiteral("fenlark-tests"));
    QTranslator english;
    if (english.load(QStringLiteral(":/i18n/fenlark_en.qm")))
        QCoreApplication::installTranslator(&english);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
