/*
 * Checks the typed view over a stream of shared, type-erased values, and the store feeds that keep
 * such streams alive for an owner. A receiver gets its own string: it may be moved out when no one
 * else holds the shared value and must be copied otherwise. Kept streams belong to the generation
 * in which they were added, and advancing it silences them. The subjects deliver during send, so
 * results are checked without running an event loop.
 */
#include "backend/facade/StoreFeeds.h"
#include "platform/reactive/PassthroughSubject.h"

#include <gtest/gtest.h>

#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace fenlark::backend::testing {
namespace {

using realtime::ClientError;
using records::AnyValue;
using Decoded = rx::PassthroughSubject<AnyValue, ClientError>;
using Texts = DecodedStream<std::string, ClientError>;

// The stored type must be the one the stream is declared with, here std::string, because the
// erased pointer is cast back to it.
AnyValue decoded(std::string text)
{
    return std::make_shared<std::string>(std::move(text));
}

struct Owner : QObject
{
    void received(std::string value) { values.push_back(std::move(value)); }
    // Counts failures alone; a stream that finishes normally leaves the number unchanged.
    void ended(const rx::Completion<ClientError> &completion) { failures += completion.isFailure() ? 1 : 0; }

    StoreFeeds feeds;
    std::vector<std::string> values;
    int failures = 0;
};

TEST(DecodedStream, AKeptStreamDeliversOnlyWhileItsGenerationIsCurrent)
{
    Owner owner;
    Decoded old, current;
    owner.feeds.keep(owner, Texts(old.publisher()), &Owner::received, &Owner::ended);
    old.send(decoded("first"));
    // From here on the first stream is of an older generation, so both its value and its failure
    // are dropped. The one failure counted at the end is that of the second stream.
    owner.feeds.advance();
    owner.feeds.keep(owner, Texts(current.publisher()), &Owner::received, &Owner::ended);
    old.send(decoded("late"));
    old.send(rx::Completion<ClientError>::failure(ClientError::serverError("late")));
    current.send(decoded("now"));
    current.send(rx::Completion<ClientError>::failure(ClientError::serverError("now")));
    EXPECT_EQ(owner.values, (std::vector<std::string>{"first", "now"}));
    EXPECT_EQ(owner.failures, 1);
}

// A value the snapshot cache still holds is copied for the receiver; taking it must leave the
// held one whole, on every path a typed call's values take.
TEST(DecodedStream, AValueHeldElsewhereIsCopiedAndLeftWhole)
{
    struct Path
    {
        const char *name;
        std::function<rx::Cancellable(Texts, std::vector<std::string> &)> subscribe;
    };
    // Each entry takes the values out by a different route, and the loop below puts all of them
    // through the same two sends.
    Owner owner;
    const std::vector<Path> paths = {
        {"kept by a store",
         [&owner](Texts values, std::vector<std::string> &seen) {
             owner.feeds.reset();
             owner.feeds.keep(
                 owner, std::move(values), [&seen](Owner &, std::string value) { seen.push_back(std::move(value)); },
                 StoreFeeds::ignoreEnd);
             // The subscription is held by the feeds of the owner, so there is nothing for the
             // caller to cancel and an empty token is returned.
             return rx::Cancellable();
         }},
        {"subscribed", [](Texts values, std::vector<std::string> &seen) {
             return values.subscribe([&seen](std::string value) { seen.push_back(std::move(value)); });
         }},
        {"mapped", [](Texts values, std::vector<std::string> &seen) {
             return values.map([](std::string value) { return value + "!"; }).subscribe([&seen](std::string value) {
                 seen.push_back(std::move(value));
             });
         }},
        {"as a typed stream", [](Texts values, std::vector<std::string> &seen) {
             // The conversion to a plain typed publisher is a route of its own, where the value is
             // taken out before the subscriber sees it.
             rx::Publisher<std::string, ClientError> typed = values;
             return typed.subscribe([&seen](std::string value) { seen.push_back(std::move(value)); });
         }},
    };
    for (const Path &path : paths) {
        SCOPED_TRACE(path.name);
        Decoded subject;
        std::vector<std::string> seen;
        const rx::Cancellable token = path.subscribe(Texts(subject.publisher()), seen);
        // This variable is the second holder, in the place of the cache. The value sent after it
        // is a temporary with no other holder.
        const AnyValue held = decoded("a remembered value that is long enough to live on the heap");
        subject.send(held);
        subject.send(decoded("a value no one else holds"));
        // Read after both sends: had the receiver moved the string out, the held one would no
        // longer have its text.
        EXPECT_EQ(*static_cast<const std::string *>(held.get()), "a remembered value that is long enough to live on the heap");
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].substr(0, 10), "a remember");
        EXPECT_EQ(seen[1].substr(0, 10), "a value no");
    }
}

TEST(DecodedStream, AnEndIsDeliveredWithoutAValueHandler)
{
    Decoded subject;
    int ends = 0;
    // The empty braces pass no value handler. A value that arrives must then be skipped without a
    // call, and the end must still be reported.
    const rx::Cancellable token = Texts(subject.publisher()).subscribe({}, [&ends](rx::Completion<ClientError> completion) {
        ends += completion.isFinished() ? 1 : 0;
    });
    subject.send(decoded("ignored"));
    subject.send(rx::Completion<ClientError>::finished());
    EXPECT_EQ(ends, 1);
}

TEST(DecodedStream, FirstAndMappedErrorsStayDecodedUntilTaken)
{
    Decoded subject;
    std::vector<std::string> seen;
    std::vector<std::string> errors;
    const rx::Cancellable token =
        Texts(subject.publisher())
            .mapError([](const ClientError &error) { return error.message; })
            .first()
            .subscribe([&seen](std::string value) { seen.push_back(std::move(value)); },
                       [&errors](rx::Completion<std::string> completion) { errors.push_back(completion.isFailure() ? completion.error() : "finished"); });
    subject.send(decoded("one"));
    // first() has already ended the stream after "one", so this value reaches no one and the
    // completion is reported a single time, as finished.
    subject.send(decoded("two"));
    EXPECT_EQ(seen, (std::vector<std::string>{"one"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"finished"}));
}

} // namespace
} // namespace fenlark::backend::testing
