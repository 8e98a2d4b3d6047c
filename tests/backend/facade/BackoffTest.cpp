/*
 * Checks the growing waits between retries on fake timers, so no real time passes. A failure is
 * reported by calling schedule, which counts it, works out the wait and sets one timer; firing the
 * timers runs the retry.
 */
#include "backend/facade/Backoff.h"

#include "support/FakeTimers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace fenlark::backend::testing {
namespace {

using namespace std::chrono_literals;
using fenlark::testing::FakeTimers;

// The waits of a loop failing `retries` times in a row, each retry failing again.
std::vector<long long> waits(Backoff::Rule rule, int retries)
{
    FakeTimers timers;
    Backoff backoff(rule);
    std::vector<long long> out;
    // The retry is the function itself, so firing a timer fails again and sets the next wait.
    // schedule returns false once the rule allows no more retries, and then no wait is noted.
    std::function<void()> fail = [&] {
        if (backoff.schedule(timers, fail))
            out.push_back(timers.pendingSeconds().at(0));
    };
    fail();
    // The body is empty because firing does the work. The first wait was made before the loop,
    // hence the start at 1, and the loop ends early when no timer is left to fire.
    for (int i = 1; i < retries && timers.fire() == 1; ++i) {
    }
    return out;
}

TEST(Backoff, EachRuleWaitsDoubleUpToItsCap)
{
    // A rule is the first wait, the cap and an optional limit on retries. With {2s, 16s, 5} the
    // fifth wait would be 32 and is cut to 16, and the sixth failure gets none, though 8 were
    // asked for.
    const struct
    {
        const char *name;
        Backoff::Rule rule;
        int retries;
        std::vector<long long> seconds;
    } cases[] = {
        {"live feed", Backoff::liveFeed, 8, {2, 4, 8, 16, 32, 60, 60, 60}},
        {"history page, five at most", Backoff::historyPage, 8, {1, 2, 4, 8, 8}},
        {"a cap of 16, five at most", {2s, 16s, 5}, 8, {2, 4, 8, 16, 16}},
        {"a cap of 30", {2s, 30s}, 6, {2, 4, 8, 16, 30, 30}},
        {"from 5 seconds", {5s, 60s}, 6, {5, 10, 20, 40, 60, 60}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(waits(c.rule, c.retries), c.seconds) << c.name;
}

TEST(Backoff, DelayNeverOverflowsAndCountsLowRetriesAsTheFirst)
{
    EXPECT_EQ(Backoff::delay(Backoff::liveFeed, 0), 2s);
    EXPECT_EQ(Backoff::delay(Backoff::liveFeed, -3), 2s);
    // A million doublings do not fit in an integer, so the result has to come from the cap.
    EXPECT_EQ(Backoff::delay(Backoff::liveFeed, 1'000'000), 60s);
}

TEST(Backoff, ANewFailureReplacesThePendingRetryAndResetStartsOver)
{
    FakeTimers timers;
    Backoff backoff;
    int runs = 0;
    backoff.schedule(timers, [&] { ++runs; });
    backoff.schedule(timers, [&] { runs += 10; });
    // The second call counts as a second failure, so the wait is 4 seconds rather than 2, and the
    // first timer is gone.
    EXPECT_EQ(timers.pendingSeconds(), std::vector<long long>{4});
    EXPECT_TRUE(backoff.isPending());
    timers.fire();
    EXPECT_EQ(runs, 10) << "only the newer retry runs";
    EXPECT_FALSE(backoff.isPending());
    EXPECT_EQ(backoff.attempts(), 2);

    backoff.schedule(timers, [&] { ++runs; });
    backoff.forgetFailures();
    EXPECT_TRUE(backoff.isPending()) << "forgetting the count keeps the wait";
    // Unlike forgetFailures, reset also cancels the waiting timer, so nothing fires and the next
    // wait starts from 2 seconds.
    backoff.reset();
    EXPECT_EQ(timers.fire(), 0);
    backoff.schedule(timers, [] {});
    EXPECT_EQ(timers.pendingSeconds(), std::vector<long long>{2});
}

TEST(Backoff, DestroyingTheLoopCancelsItsRetry)
{
    FakeTimers timers;
    int runs = 0;
    {
        Backoff backoff;
        // The timers outlive the loop here, so its destructor has to cancel the callback.
        backoff.schedule(timers, [&] { ++runs; });
    }
    EXPECT_EQ(timers.fire(), 0);
    EXPECT_EQ(runs, 0);

    // A retry may destroy the loop that ran it.
    auto owned = std::make_unique<Backoff>();
    // The retry goes on using its captures after it has destroyed its owner. The running callback
    // must therefore not live inside the Backoff, and the Backoff must not touch its own members
    // after the call.
    owned->schedule(timers, [&] { owned.reset(); ++runs; });
    timers.fire();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(owned, nullptr);
}

} // namespace
} // namespace fenlark::backend::testing
