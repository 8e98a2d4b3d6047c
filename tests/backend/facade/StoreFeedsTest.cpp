/*
 * Checks when a store's subscriptions may still reach it. A feed is tied to the generation in
 * which it was opened and to the life of its owner; once either is over, its values and its end
 * are dropped. Kept feeds are closed by the StoreFeeds object, while watched ones are handed to
 * the caller as a handle. The last test covers the texts shown for failures.
 */
#include "backend/facade/StoreFeeds.h"
#include "platform/reactive/PassthroughSubject.h"

#include <gtest/gtest.h>

#include <QObject>

#include <memory>
#include <vector>

namespace fenlark::backend::testing {
namespace {

using realtime::ClientError;
using Values = rx::PassthroughSubject<int, ClientError>;

// A store in miniature: what its feeds delivered, and how they ended.
struct Owner : QObject
{
    void received(int value) { values.push_back(value); }
    // A normal finish leaves the count alone, so it tells failed ends from plain ones.
    void ended(const rx::Completion<ClientError> &completion) { failures += completion.isFailure() ? 1 : 0; }

    StoreFeeds feeds;
    std::vector<int> values;
    int failures = 0;
};

TEST(StoreFeeds, AFeedOfAnEarlierGenerationDeliversNothing)
{
    Owner owner;
    Values old, current;
    owner.feeds.keep(owner, old.publisher(), &Owner::received, &Owner::ended);
    old.send(1);
    // The first feed was kept under the generation just before the returned one, which is why
    // generation - 1 must no longer be current.
    const auto generation = owner.feeds.advance();
    EXPECT_FALSE(owner.feeds.isCurrent(generation - 1));
    owner.feeds.keep(owner, current.publisher(), &Owner::received, &Owner::ended);
    old.send(2);
    // The end of a retired feed is dropped like its values; otherwise failures would reach 2.
    old.send(rx::Completion<ClientError>::failure(ClientError::serverError("late")));
    current.send(3);
    current.send(rx::Completion<ClientError>::failure(ClientError::serverError("now")));
    EXPECT_EQ(owner.values, (std::vector{1, 3}));
    EXPECT_EQ(owner.failures, 1) << "only the current feed's end counts";
}

TEST(StoreFeeds, ResetClosesTheKeptFeedsAndCloseKeepsTheGeneration)
{
    Owner owner;
    Values kept, watched;
    owner.feeds.keep(owner, kept.publisher(), &Owner::received, StoreFeeds::ignoreEnd);
    // The handle must stay alive for the whole test, since a watched feed lasts no longer than its
    // holder keeps it.
    const rx::Cancellable handle = owner.feeds.watch(owner, watched.publisher(), &Owner::received, StoreFeeds::ignoreEnd);
    EXPECT_TRUE(owner.feeds.isOpen());

    owner.feeds.close();
    // Only kept feeds decide this: the watched one is still delivering when it turns false.
    EXPECT_FALSE(owner.feeds.isOpen());
    kept.send(1);
    watched.send(2);
    EXPECT_EQ(owner.values, (std::vector{2})) << "a watched feed is its holder's to end";

    owner.feeds.reset();
    watched.send(3);
    EXPECT_EQ(owner.values, (std::vector{2})) << "a new generation retires it all the same";
}

TEST(StoreFeeds, AGoneOwnerHearsNothing)
{
    // Held by pointer so that the owner can be destroyed while the subject and the handle live on.
    auto owner = std::make_unique<Owner>();
    Values values;
    int calls = 0;
    // One generic callable takes both values and ends. It counts outside the owner, so a call
    // after the owner's death would still be seen.
    const auto count = [&calls](Owner &, const auto &) { ++calls; };
    const rx::Cancellable handle = owner->feeds.watch(*owner, values.publisher(), count, count);
    values.send(1);
    owner.reset();
    values.send(2);
    values.send(rx::Completion<ClientError>::failure(ClientError::serverError("gone")));
    EXPECT_EQ(calls, 1);
}

TEST(StoreFeeds, FailureTexts)
{
    struct Case
    {
        ClientError error;
        const char *expected;
    };
    // An empty message yields the caller's fallback, also when the function error carries data
    // without a message in it.
    for (const Case &c : {Case{ClientError::serverError("Server down"), "Server down"},
                          Case{ClientError::internalError(""), "Couldn't load."},
                          Case{ClientError::functionError("", "{}"), "Couldn't load."}})
        EXPECT_EQ(StoreFeeds::failureText(c.error, "Couldn't load."), c.expected) << c.error.message;
    EXPECT_EQ(StoreFeeds::failureText(OneShotFailure(ClientError::serverError("Nope"))), "Nope");
    // A query that ends without a value has no server message, so the text is built from its name
    // and needs no fallback.
    EXPECT_EQ(StoreFeeds::failureText(OneShotFailure(OneShotQueryError{"debts:getDebtById"})),
              "The query debts:getDebtById completed without returning a value.");
}

} // namespace
} // namespace fenlark::backend::testing
