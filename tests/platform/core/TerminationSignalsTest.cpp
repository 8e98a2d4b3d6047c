/*
 * Raises real SIGTERM and SIGINT in the test process and checks that a watcher hands each one to
 * the Qt event loop, that without a callback it ends the application's loop with code 0, and that
 * a second watcher stays uninstalled while the first lives.
 */
#include "platform/core/TerminationSignals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <csignal>

namespace {

TEST(TerminationSignalsTest, SigtermAndSigintReachTheEventLoop)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        std::vector<int> received;
        // Goes away at the end of each round, which leaves the SIGINT round free to install its
        // own.
        fenlark::TerminationSignals watcher([&](int s) { received.push_back(s); });
        ASSERT_TRUE(watcher.isInstalled());
        std::raise(signal);
        // The handler itself only wrote to the pipe: nothing ran yet.
        EXPECT_TRUE(received.empty());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }, 15000));
        EXPECT_EQ(received, std::vector<int>{signal});
    }
}

TEST(TerminationSignalsTest, ByDefaultTheApplicationQuitsItsLoopNormally)
{
    const fenlark::TerminationSignals watcher;
    // The zero timer fires only once exec() runs, so the signal meets a running loop.
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST(TerminationSignalsTest, OnlyOneIsInstalledAtATime)
{
    const fenlark::TerminationSignals first([](int) {});
    const fenlark::TerminationSignals second([](int) {});
    EXPECT_TRUE(first.isInstalled());
    EXPECT_FALSE(second.isInstalled());
}

} // namespace
