/*
 * Checks when a token runs its cancel action and when it must not, first for a lone Cancellable
 * and then for a CancellableBag. The tests share counting(), whose tokens add one to an int, so
 * the count shows how often actions ran. The counter is captured by reference and declared ahead
 * of the tokens, because destroying a token may still write to it.
 */
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/CancellableBag.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace fenlark::rx {
namespace {

Cancellable counting(int &count)
{
    return Cancellable([&count] { ++count; });
}

TEST(CancellableTest, RunsItsActionExactlyOnceWhicheverWayItEnds)
{
    const std::vector<std::pair<const char *, std::function<void(Cancellable &)>>> endings = {
        {"cancel", [](Cancellable &c) { c.cancel(); }},
        {"cancel twice", [](Cancellable &c) { c.cancel(); c.cancel(); }},
        {"replaced by assignment", [](Cancellable &c) { c = Cancellable(); }},
        {"destroyed", [](Cancellable &) {}},
    };
    for (const auto &[name, end] : endings) {
        SCOPED_TRACE(name);
        int count = 0;
        {
            auto token = counting(count);
            EXPECT_FALSE(token.isEmpty());
            end(token);
        }
        // Read after the inner scope closes, so the destructor has run too: following an explicit
        // cancel it must add nothing, and in the last case it provides the one count.
        EXPECT_EQ(count, 1);
    }
}

TEST(CancellableTest, MovingHandsOverWithoutCancelling)
{
    int count = 0;
    auto first = counting(count);
    Cancellable second(std::move(first));
    EXPECT_TRUE(first.isEmpty());
    Cancellable third;
    third = std::move(second);
    EXPECT_EQ(count, 0);
    third.cancel();
    EXPECT_EQ(count, 1);
}

TEST(CancellableTest, AnEmptyTokenCancelsNothing)
{
    Cancellable token;
    EXPECT_TRUE(token.isEmpty());
    token.cancel();
    EXPECT_TRUE(token.isEmpty());
}

TEST(CancellableTest, AnActionMayReachItsOwnTokenAgain)
{
    int count = 0;
    Cancellable token;
    // The first cancel adds 1, the nested cancel finds nothing left to run, and the token stored
    // from inside must survive the outer cancel unrun, so a second cancel brings the count to 2.
    token = Cancellable([&] {
        ++count;
        token.cancel();
        token = counting(count);
    });
    token.cancel();
    EXPECT_EQ(count, 1);
    token.cancel();
    EXPECT_EQ(count, 2);
}

TEST(CancellableBagTest, CancelsEverythingItHoldsOnCancelAndOnDestruction)
{
    int count = 0;
    {
        CancellableBag bag;
        bag.add(counting(count));
        bag.add(counting(count));
        bag.add(Cancellable());
        bag.cancel();
        EXPECT_EQ(count, 2);
        EXPECT_TRUE(bag.isEmpty());
        bag.add(counting(count));
    }
    EXPECT_EQ(count, 3);
}

TEST(CancellableBagTest, ATokenAddedWhileCancellingIsKeptForLater)
{
    int count = 0;
    CancellableBag bag;
    // Cancelling covers the tokens held when it starts; one added by a running action waits for
    // the next cancel, so the count goes 0, then 1.
    bag.add(Cancellable([&] { bag.add(counting(count)); }));
    bag.cancel();
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(bag.isEmpty());
    bag.cancel();
    EXPECT_EQ(count, 1);
}

TEST(CancellableBagTest, AssigningCancelsWhatTheBagHeldBefore)
{
    int before = 0;
    int after = 0;
    CancellableBag bag;
    bag.add(counting(before));
    CancellableBag other;
    other.add(counting(after));
    bag = std::move(other);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    bag.cancel();
    EXPECT_EQ(after, 1);
}

} // namespace
} // namespace fenlark::rx
