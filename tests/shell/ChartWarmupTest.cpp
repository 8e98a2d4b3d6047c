/*
 * Drives the chart warm-up with fake timers, so its wait ends when the test fires it and not by
 * the clock. The tests cover the wait and its cancelling, the picture that is drawn, and the
 * shell's part in starting it.
 */
#include "ShellFakeTimers.h"

#include "shell/AuthenticatedShell.h"
#include "shell/ChartWarmup.h"

#include <gtest/gtest.h>

namespace fenlark::shell {
namespace {

TEST(ChartWarmupTest, RendersOnceAfterTheWaitAndNotAfterACancel)
{
    auto timers = std::make_shared<testing::FakeTimers>();
    std::atomic<bool> once{false};
    {
        ChartWarmup dropped(timers, &once);
        dropped.start();
        EXPECT_EQ(timers->pending(), std::vector<std::chrono::milliseconds>{ChartWarmup::kDelay});
    }
    EXPECT_EQ(timers->fireAll(), 0) << "dropping the window cancels the wait";
    ChartWarmup cancelled(timers, &once);
    cancelled.start();
    cancelled.cancel();
    EXPECT_EQ(timers->fireAll(), 0);
    EXPECT_FALSE(once.load());

    ChartWarmup first(timers, &once);
    // Both objects share one flag, yet each gets its own wait: the flag is still down when they
    // start and rises once the timers fire.
    ChartWarmup second(timers, &once);
    first.start();
    first.start(); // one wait, not two
    second.start();
    EXPECT_EQ(timers->pending().size(), 2u);
    timers->fireAll();
    EXPECT_TRUE(once.load()) << "the process-wide flag is up";
}

TEST(ChartWarmupTest, TheContentIsALineMarkAtTheOriginAndABarAtOneOne)
{
    const ChartWarmup::Content content = ChartWarmup::content();
    EXPECT_EQ(content.line, QList<QPointF>{QPointF(0, 0)});
    EXPECT_EQ(content.bars, QList<QPointF>{QPointF(1, 1)});
    const QImage image = ChartWarmup::render();
    ASSERT_EQ(image.size(), QSize(32, 32));
    // The bar at x 1 reaches the top right corner of the square.
    EXPECT_GT(qAlpha(image.pixel(30, 2)), 0);
    // This pixel lies up and left of the centre, clear of both marks, so it must stay fully
    // transparent.
    EXPECT_EQ(qAlpha(image.pixel(12, 12)), 0);
}

TEST(ChartWarmupTest, TheShellStartsItWhenItsWindowComesOnScreen)
{
    AuthenticatedShell::Dependencies deps;
    auto timers = std::make_shared<testing::FakeTimers>();
    deps.timers = timers;
    AuthenticatedShell shell(std::move(deps));
    // The shell may have set waits of its own while being built, so the count is compared with
    // this one and not with zero.
    const auto before = timers->pending().size();
    shell.startChartWarmup();
    EXPECT_TRUE(shell.isChartWarmupWaiting());
    EXPECT_EQ(timers->pending().size(), before + 1);
}

} // namespace
} // namespace fenlark::shell
