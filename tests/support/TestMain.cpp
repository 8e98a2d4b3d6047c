#include "support/TestNow.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTranslator>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// Every test runs in the same time zone and locale, offscreen, with its own standard paths,
// and reads the moment it is pinned to from FENLARK_TEST_NOW, so results never depend on the
// machine or the day that runs them. Accounts signed up against the embedded
// backend get the lowest password-hash cost: the interactive one would be paid on every sign-up.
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
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("FenlarkTests"));
    QGuiApplication::setApplicationName(QStringLiteral("fenlark-tests"));
    // The English plural forms of the "%n" texts, in every program that links the design kit.
    QTranslator english;
    if (english.load(QStringLiteral(":/i18n/fenlark_en.qm")))
        QCoreApplication::installTranslator(&english);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
